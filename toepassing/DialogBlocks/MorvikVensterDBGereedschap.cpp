// The main tool bar above the splitter: the view switch, the collection or
// project choice and the tools that mirror menu commands. Every tool runs
// the command of its id through the event table, like its menu item.

#include "MorvikVensterDB.h"

#include "MorvikVensterDBRijen.h"
#include "desktopToolOverloop.h"
#include "desktopVasteKeuzeMaat.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace MorvikVensterDBRijen
{
    namespace
    {
    // wxTRANSLATE only marks a literal for the message extractor and yields it unchanged, so L1 to
    // L12 hold the English source text. The lookup happens later, when maakHoofdToolBar passes
    // each one to wxGetTranslation. The complete literal is the catalogue key, including double
    // spaces and \n\n breaks: changing one character makes the lookup miss, and the English text
    // appears until the translations are updated.
    const char* const L1 = wxTRANSLATE("This button selects the \"Collections View\" mode.  In the Collection View mode, the collections are shown.\n\nOne collection or all collections combined will be shown in the grid . \n\nNew items can be added through either the selections criteria fields, imported from a CSV file or from a list of images.\n\nExisting items can be searched and shown in the collection, modified or deleted.\nThe collection items that are shown are the result or the query that is executed with the selection criteria parameters. The entire collection will be shown when no parameters are enterered.\n\nWhen in Collection View mode, items can be selected for incorporation into a project.");
    const char* const L2 = wxTRANSLATE("This button selects the \"Project View\" mode.  In the Project View mode, the projects are shown.\n\nOne project or all projects combined will be shown in the grid . \n\nNo new items can be added through either the selections criteria fields, because this is done in Collection View mode.\n\nExisting items can be searched and shown in the collection, modified or deleted.\nThe project items that are shown are the result or the query that is executed with the selection criteria parameters. The entire project will be shown when no parameters are enterered.");
    // The restriction to Collection View named in this text is not carried by the table. A row has
    // no enabled state, and maakHoofdToolBar adds the tool the same way as the others.
    const char* const L3 = wxTRANSLATE("Collection items can be assigned to a project, where they are part of the project. Their origins still lie in a collection, but in a project items are active members that are used to execute the project.\nThis button leads to the showing of the assignment dialog, where collection items can be assigned to one or more projects. In the dialog, the assignment consists of selecting collection items and stating the quantity that the project needs of each item. \n\nThis button is only available in Collection View mode.");
    // L4 and L5 differ only in their last sentence, for wxID_DOWN and wxID_UP. Each is a separate
    // key, so a change to the shared paragraph has to be made in both texts and in both
    // translations.
    const char* const L4 = wxTRANSLATE("When one or more items are selected in the grid, the quantity field (when the Collection View mode is active) or the used quantity field (when the Project View mode is active) can be altered.\n\nThis button decreases the quantity of the selected item(s) with one unit.");
    const char* const L5 = wxTRANSLATE("When one or more items are selected in the grid, the quantity field (when the Collection View mode is active) or the used quantity field (when the Project View mode is active) can be altered.\n\nThis button increases the quantity of the selected item(s) with one unit.");
    // L6, L7 and L8 open with the same sentence, and L6 and L7 share their second paragraph too. A
    // catalogue matches complete texts, not paragraphs, so rewording the shared part means
    // changing three entries.
    const char* const L6 = wxTRANSLATE("The database has a mechanism to prevent erroneous or unwanted changes to become permanent.\n\nEvery change in the database is temporary until the next change is applied. The database stores the changes in a temporary place and releases it when a new change is applied or when the change is committed explicitly with the Commit button.\n\nThis button will revert the last change made to the database.");
    const char* const L7 = wxTRANSLATE("The database has a mechanism to prevent erroneous or unwanted changes to become permanent.\n\nEvery change in the database is temporary until the next change is applied. The database stores the changes in a temporary place and releases it when a new change is applied or when the change is committed explicitly with the Commit button.\n\nThis button will commit the last change made to the database.");
    const char* const L8 = wxTRANSLATE("The database has a mechanism to prevent erroneous or unwanted changes to become permanent.\n\nIn addition the standard \"revert the last change\" mechanism, a more powerful mechanism can be activated that is called \"safe point mode\".\n When \"safe point\" is active, all consecutive changes made to the database are temporary. They are stored in a special temporary place until the user leaves \"safe point\" mode.\n\nWhen leaving safe point mode, the user is presented with the question whether or not he or she wants to commit all changes entered since entering \"safe point\" mode .\nWhen this is answered with \"Yes\", alle changes become committed and permanent. \nWhen answered \"No\", all changes are discarded and the database returns to the state where it was when safe point mode was started.\nSafe point mode can be recognised by the yellow colour in the datagrid.");
    const char* const L9 = wxTRANSLATE("Morvik has a built-in web browser that helps in finding information on items in the collections.\n\nItems can be found quickly using the dedicated search buttons in the Selection criteria field. \n\nThe browser remains on as long as the user keeps the current option activated.");
    const char* const L10 = wxTRANSLATE("Morvik will act as a (simple) HTTP server, showing the contents of the grid with a simple query method in any web browser that opens the IP address and port number that the user has provided.\nDo not expect a great performance, though. Serving a large grid with many items may take a substantial time. Morvik is no Firefox and lacks the tools to serve large pages.");
    const char* const L11 = wxTRANSLATE("Morvik has a built-in image viewer that shows images associaed with items in the collections.\n\nImages can also be imported into the collection through the viewer.\n\nThe viewer remains on as long as the user keeps the current option activated.");
    const char* const L12 = wxTRANSLATE("Morvik has a built-in bar code manager that facilitates storing and tracking items in the collections.\n\nThe bar code creator enables the user to create, modify or delete a bar code for an item.\n\nThe bar code manager remains on as long as the user keeps the current option activated.");

        // The texts must be string literals or otherwise outlive the table, because a row keeps
        // only the pointers. An omitted long help becomes "" and not a null pointer, since the
        // builder reads its first character to see whether there is any text. The label also
        // starts as "", and hoofdToolBarRijen fills it in afterwards where one is wanted.
        ToolRij tool(int id, Soort soort, const char* plaatje, const char* kort, const char* lang = "")
        {
            return {id, soort, plaatje, kort, lang, ""};
        }

        // Only the picture may be null here, because the separator branch never reads it. The
        // texts have to be real empty strings: maakHoofdToolBar handles the short and long help of
        // every row before it looks at the kind.
        ToolRij scheiding()
        {
            return {wxID_SEPARATOR, Soort::scheiding, nullptr, "", "", ""};
        }
    }

    // The order of the rows is the order on the bar from start to end. The table stays
    // untranslated, so the language in force when the bar is built decides the texts, not the one
    // at the first call of this function. The returned reference stays valid until the program's
    // static objects are destroyed.
    const std::vector<ToolRij>& hoofdToolBarRijen()
    {
        // The lambda below can use N and C without capturing them because they are constexpr and
        // are only passed by value. Were tool() to take its kind by reference, they would need a
        // capture.
        constexpr Soort N = Soort::normaal;
        constexpr Soort C = Soort::check;
        // The lambda runs once, at the first call, and later calls return the same vector. It
        // exists so that a row can still be adjusted while the vector is writable, before the
        // result becomes const.
        static const std::vector<ToolRij> rijen = [] {
            std::vector<ToolRij> r = {
                // The two view tools are check tools: GTK cannot leave a
                // radio group with none pressed, and a database start or
                // view switch sets both; the view command keeps them apart.
                tool(10229, C, "icons8-book_shelf.png", wxTRANSLATE("Go to collection view mode"), L1),
                tool(10230, C, "icons8-crane.png", wxTRANSLATE("Go to project view mode"), L2),
                tool(10234, N, "icons8-information.png",
                     wxTRANSLATE("Show general information about this collection or this project.")),
                {10231, Soort::control, nullptr, "", "", ""},
                tool(10196, N, "icons8-classroom.png",
                     wxTRANSLATE("Organize the assignment of collection items in your projects."), L3),
                tool(10233, C, "icons8-eye.png", wxTRANSLATE("Enable or disable the project assignments window.")),
                tool(wxID_PRINT, N, "icons8-print.png", wxTRANSLATE("Print the currently presented items."),
                     wxTRANSLATE("This button will send the current items in the grid to a printer device.")),
                scheiding(),
                tool(wxID_DOWN, N, "icons8-minus.png", wxTRANSLATE("Decrease the selected item quantity."), L4),
                tool(wxID_UP, N, "icons8-greenplus.png", wxTRANSLATE("Increase the selected item quantity."), L5),
                tool(10171, N, "icons8-gps_receiving.png",
                     wxTRANSLATE("Show or edit the item's description in a popup window."),
                     wxTRANSLATE("Show or edit the item's description in a popup window.")),
                tool(10172, N, "icons8-download_2.png", wxTRANSLATE("Load the item's URL in the web browser"),
                     wxTRANSLATE("When the built-in browser is opened, then the URL associated with the selected item "
                                 "will be loaded and the browser will display the web page linked to the URL.")),
                scheiding(),
                tool(10241, C, "icons8-lowercase.png", wxTRANSLATE("Switch on or off lower case sensitivity in queries."),
                     wxTRANSLATE("Entered selection criteria parameters are used in the query in either a case "
                                 "insensitive mode (this option was off) or case sensitive mode (this option was "
                                 "activated).")),
                tool(10242, C, "icons8-james_bond.png",
                     wxTRANSLATE("Switch on or off the requirement of an exact match of the search criteria. On means "
                                 "that the search terms must be found in the database with a complete match. Off means "
                                 "that the search terms are used as a wildcard in the search.")),
                scheiding(),
                tool(wxID_UNDO, N, "icons8-undo.png", wxTRANSLATE("Undo the last database action."), L6),
                tool(10243, N, "icons8-accept_database.png", wxTRANSLATE("Commit the last database action."), L7),
                tool(10096, C, "icons8-beach_umbrella.png",
                     wxTRANSLATE("Switch on or off database save point mode, which makes it possible to discard a "
                                 "large number of changes easily when necessary. Use this when you want to experiment "
                                 "and still be able to return to a valid set of data without problems. Your "
                                 "experimental changes can be stored permanently too, of course."),
                     L8),
                scheiding(),
                tool(10203, C, "icons8-domain.png", wxTRANSLATE("Switch on or off the built-in web browser."), L9),
                tool(10216, C, "icons8-nas.png", wxTRANSLATE("Click here to start the built-in HTTP server."), L10),
                tool(10204, C, "icons8-panorama.png", wxTRANSLATE("Switch on or off the built-in image viewer."), L11),
                tool(10205, C, "icons8-refresh_barcode.png", wxTRANSLATE("Switch on or off the built-in bar code manager."),
                     L12),
                tool(wxID_HELP, N, "icons8-why_us_female.png",
                     wxTRANSLATE("This will provide context help for all the controls in this application."),
                     wxTRANSLATE("You got it!")),
            };
            // Finding the row by id and not by position keeps this correct when rows are added or
            // moved. The label is still only marked for translation here; the other rows keep "",
            // so their tools are added with an empty label.
            for (ToolRij& rij : r)
                if (rij.id == 10096)
                    rij.label = wxTRANSLATE("Start Safe Operation");
            return r;
        }();
        return rijen;
    }
}

using namespace MorvikVensterDBRijen;

// Needs hoofdPaneel and hoofdPaneelSizer to exist already, and leaves hoofdToolBar and
// verzamelingProjektKeuze set for the rest of the window. The order matters: first the bar's
// metrics, then the tools, then Realize, and only after that the overflow menu and the minimum
// size, which depend on the finished bar. The panel owns the bar as its parent, and the bar owns
// the choice.
void MorvikVensterDB::maakHoofdToolBar()
{
    hoofdToolBar = new wxToolBar(hoofdPaneel, ID_HOOFDTOOLBAR, wxDefaultPosition, wxDefaultSize,
                                 wxTB_FLAT | wxTB_DOCKABLE | wxTB_HORIZONTAL | wxNO_BORDER, wxS("toolbar"));
    // Spacing, margins and bitmap size are set before the first tool is added, so that the tools
    // are laid out with them from the start.
    hoofdToolBar->SetToolSeparation(0);
    hoofdToolBar->SetToolPacking(0);
    hoofdToolBar->SetMargins(1, 2);
    // FromDIP scales the size with the display: where wxWidgets counts in physical pixels, 32
    // becomes 48 at 150 percent scaling.
    hoofdToolBar->SetToolBitmapSize(hoofdPaneel->FromDIP(wxSize(32, 32)));

    for (const ToolRij& rij : hoofdToolBarRijen())
    {
        const wxString kort = wxGetTranslation(wxString::FromUTF8(rij.korteHulp));
        // The dereference tests for an empty text, not for a null pointer. An empty text skips the
        // lookup, since the empty key in a gettext catalogue is reserved for its header.
        const wxString lang = *rij.langeHulp ? wxGetTranslation(wxString::FromUTF8(rij.langeHulp)) : wxString();
        switch (rij.soort)
        {
        case Soort::scheiding:
            hoofdToolBar->AddSeparator();
            break;
        case Soort::control:
        {
            // This is the only entry while the width is measured below, so the width is the larger
            // of 190 scaled pixels and what this translated text needs. At 100 percent, a best
            // width of 150 gives 190 and one of 230 stays 230.
            const wxString alles = _("All collections combined");
            verzamelingProjektKeuze = new wxChoice(hoofdToolBar, rij.id, wxDefaultPosition, wxDefaultSize,
                                                   wxArrayString(1, &alles), 0, wxDefaultValidator, wxS("choice"));
            // A new wxChoice starts with nothing selected, and the 0 in the constructor is the
            // style, not an index. Without this call the field would be blank.
            verzamelingProjektKeuze->SetStringSelection(alles);
            verzamelingProjektKeuze->SetHelpText(
                _("This field identifies the collection or the project that is shown in the grid below. \nIt is also "
                  "possible to show all collections together or all projects together in the grid."));
            // The setting is read once, while the bar is built. It governs the tip of this field
            // only; the tools below always receive their short help.
            if (ShowToolTips())
                verzamelingProjektKeuze->SetToolTip(_("Select the collection or project that you would like to work on."));
            // Collection and project labels are the user's: a long one is cut,
            // not given the tools' room.
            DesktopVasteKeuzeMaat::zet(verzamelingProjektKeuze,
                                       std::max(hoofdToolBar->FromDIP(190), verzamelingProjektKeuze->GetBestSize().x));
            // AddControl requires the control to be a child of this tool bar, which is why the
            // choice was created with hoofdToolBar as its parent and not the panel.
            hoofdToolBar->AddControl(verzamelingProjektKeuze, wxEmptyString);
            break;
        }
        // Normal and check tools both end up here. A row of any further kind would as well, and
        // would then need a picture name, because rij.plaatje is used without a test.
        default:
        {
            const wxString label = *rij.label ? wxGetTranslation(wxString::FromUTF8(rij.label)) : wxString();
            // The null bitmap leaves the picture for the disabled state to wxWidgets, which
            // derives it from the normal one. The short help becomes the tool tip, and the long
            // help is the text meant for the status bar.
            hoofdToolBar->AddTool(rij.id, label, GetBitmapResource(plaatjeSleutel(rij.plaatje)), wxNullBitmap,
                                  rij.soort == Soort::check ? wxITEM_CHECK : wxITEM_NORMAL, kort, lang);
            break;
        }
        }
    }
    // Tools added before this call only become part of the layout here, so it has to follow the
    // loop and precede the measurement of the best size.
    hoofdToolBar->Realize();
    // All tools side by side are wider than 800 pixels; the window must
    // still fit there, and GTK puts the tools that do not fit behind the
    // tool bar's arrow, each with its picture and name.
    DesktopToolOverloop::vulMenu(hoofdToolBar);
    // Only the height comes from the best size. Taking the width from there too would make the
    // full row of tools the minimum, and the sizer would pass that on to the window.
    hoofdToolBar->SetMinSize(wxSize(hoofdPaneel->FromDIP(300), hoofdToolBar->GetBestSize().y));
    // Proportion 0 gives the bar no share of spare room in the sizer's own direction, while wxGROW
    // stretches it across the other one.
    hoofdPaneelSizer->Add(hoofdToolBar, 0, wxGROW | wxALL, hoofdPaneel->FromDIP(1));
}
