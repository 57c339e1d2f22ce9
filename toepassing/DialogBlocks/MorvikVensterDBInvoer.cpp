// The entry form: the third page of the search notebook, whose fields are
// at once the criteria of the full query and the values of the item that
// Apply adds or changes. Beside the fields: the page's tool bar, the saved
// queries, the filter grid and the Action box.

#include "MorvikVensterDB.h"
#include "MorvikPolariteit.h"

#include "MorvikVensterDBKonstanten.h"
#include "desktopGetalValidator.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikPrijsValidator.h"
#include "morvikVasteSoortAutoCompleter.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <limits>

namespace
{
    // The folders end in a slash because plaatje glues the file name straight on. They are
    // relative keys for GetBitmapResource, so a picture is found only if folder and file name
    // together match a key it accepts.
    const wxString ikonen24 = wxS("../../../grafisch/ikonen/24x24/");
    const wxString ikonen32 = wxS("../../../grafisch/ikonen/32x32/");
    const wxString ikonen48 = wxS("../../../grafisch/ikonen/48x48/");

    // Builds the key as folder plus name, so ikonen32 with "icons8-paste.png" gives
    // "../../../grafisch/ikonen/32x32/icons8-paste.png", and hands it to the static
    // GetBitmapResource. Pictures kept outside the three icon folders, such as the thumbnail
    // placeholder of the image button, go to GetBitmapResource directly.
    wxBitmap plaatje(const wxString& map, const char* bestand)
    {
        return MorvikVensterDB::GetBitmapResource(map + wxString::FromUTF8(bestand));
    }

    // GTK takes a changed font into a widget's style only when it next lays
    // it out, and the size the widget reports before that is the old
    // font's: a label sized by it is cut once the new font shows (at 800 x
    // 600 the form is laid out before that). The text measured in the new
    // font, with the margins the widget had around its old text, is its
    // real size.
    // Single-line fields and combo boxes at least ten characters wide in
    // their own font, with room for the frame and a combo box's button.
    void tienTekensBreed(wxWindow* ouder)
    {
        // Walks the window tree depth first. The recursion comes before the type tests, so a
        // container that is itself skipped by the continue still has its children handled. Call it
        // after the fonts are set, since the width is measured in the font each field has at that
        // moment.
        for (wxWindow* w : ouder->GetChildren())
        {
            tienTekensBreed(w);
            // Room beside the text in device pixels: 44 DIP for a combo box, which also has to fit
            // its drop button, and 16 DIP for a single-line text field. Multi-line fields, labels,
            // buttons and spin controls match neither test and keep their size.
            int rand = 0;
            if (dynamic_cast<wxComboBox*>(w))
                rand = w->FromDIP(44);
            else if (auto* t = dynamic_cast<wxTextCtrl*>(w); t && !t->IsMultiLine())
                rand = w->FromDIP(16);
            else
                continue;
            // Ten zeros stand for ten average characters. If they measure 80 pixels at 100%
            // scaling, a text field needs 80 + 16 = 96 and a combo box 80 + 44 = 124. The minimum
            // is only ever raised, so a field already set wider stays as it is, and its minimum
            // height is passed back unchanged.
            const int nodig = w->GetTextExtent(wxString(wxS('0'), 10)).x + rand;
            if (w->GetMinSize().x < nodig)
                w->SetMinSize(wxSize(nodig, w->GetMinSize().y));
        }
    }

    // Gives a labelled control a new font together with a minimum size that fits it. The label
    // must already be set, because the text is what gets measured; the minimum does not follow a
    // longer label set later, so after such a change it has to be worked out again.
    void zetFontMetMaat(wxWindow* venster, const wxFont& font)
    {
        // This must come before SetFont, as it needs the best size and the text extent in the
        // same, old font. With a best size of 60 x 20 and a text of 50 x 16 the margin is 10 x 4;
        // if the text measures 80 x 22 in the new font, the minimum becomes 90 x 26.
        wxSize rand = venster->GetBestSize() - venster->GetTextExtent(venster->GetLabel());
        // Should the best size be smaller than the measured text in either direction, the margin
        // counts as 0 there, so the minimum never falls below the text itself.
        rand.IncTo(wxSize(0, 0));
        venster->SetFont(font);
        venster->SetMinSize(venster->GetTextExtent(venster->GetLabel()) + rand);
    }

    // Bound by reference; if the function returns a temporary instead of a reference, the const
    // reference keeps it alive as long as the program needs it.
    const wxColour& labelKleur = MorvikVensterDBKonstanten::sleutelLabelKleur();
    // The key fields' tint, pale enough that they still look editable.
    const wxColour sleutelVeldKleur(243, 240, 250);
    // Used twice: as the panel's background and as the input from which the colour of the Exclude
    // boxes is chosen. Changing it here therefore keeps the two in step.
    const wxColour paneelKleur(195, 233, 141);
}

// The Apply button's help, assembled first and then translated whole, so a
// catalog entry for the names alone does not change it.
wxString applyHulpTekst()
{
    // The whole joined text is the lookup key, curly quotes and line breaks included. A change to
    // a single character in one of the pieces makes it a different key, and wxGetTranslation then
    // returns the English text until the catalog has the new one. The quotes are written as
    // escapes, so they do not depend on the encoding of the source file.
    const wxString tekst =
        wxString::FromUTF8(
            "When pressed, the current selection will be used to modify an existing entry in the database. \n\nWhen no "
            "single item in the collection matches the entered parameters, the item is loaded into the collection as a "
            "new item.\n\nWhen one item already exists that matches the item's key parameters, then the item in the "
            "collection is modified with the newly entered parameters. The item's quantity is either increased or "
            "decreased, based on the green or red selection on the right of this button.\n\nAny Apply action can be "
            "reverted to the original state using the \"Undo\" button in the menu or on the toolbar.\n\nThis button is "
            "unavailable when ") +
        wxString::FromUTF8("\u201C") + wxS("All collections") + wxString::FromUTF8("\u201D") + wxS(" or ") +
        wxString::FromUTF8("\u201C") + wxS("All projects") + wxString::FromUTF8("\u201D") + wxS(" are shown.");
    return wxGetTranslation(tekst);
}

// Builds the whole form in one pass and stores in members the controls that other methods need;
// the rest can be reached by their id. zoekNotebook must exist already. sluitInvoerAf comes
// afterwards, as it sets validators and completers on the fields made here. The windows belong to
// their parents and the sizers to the window or sizer they are set on, so nothing is deleted by
// hand.
void MorvikVensterDB::maakInvoerPagina()
{
    const bool tips = ShowToolTips();
    // The setting is read once, while the form is built, so a later change of it does not reach
    // the tips set or left out here. The tools of the tool bar do not pass through this helper:
    // their texts go into AddTool and are present whatever the setting is.
    auto tip = [tips](wxWindow* venster, const wxString& tekst) {
        if (tips)
            venster->SetToolTip(tekst);
    };

    // 1-3: the page, its scrolled window and the criteria panel.
    uitgebreidPagina = new wxPanel(zoekNotebook, ID_UITGEBREIDPAGINA, wxDefaultPosition, wxDefaultSize,
                                   wxBORDER_NONE | wxTAB_TRAVERSAL);
    tip(uitgebreidPagina, _("Do an extensive search of all items in the database, or modify the database."));
    uitgebreidSizer = new wxBoxSizer(wxHORIZONTAL);
    uitgebreidPagina->SetSizer(uitgebreidSizer);

    // Born at its least size: the hidden page is allocated before its
    // sizer runs, and GTK's scroll bars do not fit the default 20 x 20.
    invoerScroll = new wxScrolledWindow(uitgebreidPagina, ID_INVOERSCROLL, wxDefaultPosition,
                                        uitgebreidPagina->FromDIP(wxSize(200, 60)),
                                        wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL);
    // Proportion 1 with wxGROW makes the scrolled window take all the room of the page, so
    // resizing the splitter changes the visible part of the form and not the form itself.
    uitgebreidSizer->Add(invoerScroll, 1, wxGROW | wxALL, uitgebreidPagina->FromDIP(3));
    // Scrolling goes in steps of one pixel. A rate of 0 in a direction would switch scrolling off
    // in that direction, and the lower part of the form could then not be reached in a small
    // window.
    invoerScroll->SetScrollRate(1, 1);
    // The form scrolls inside whatever room the splitter gives it; its
    // full size must not become the window's minimum.
    invoerScroll->SetMinSize(uitgebreidPagina->FromDIP(wxSize(200, 60)));
    auto* scrollSizer = new wxBoxSizer(wxVERTICAL);
    invoerScroll->SetSizer(scrollSizer);

    // The panel is the single child of the scrolled window's sizer. Its size is what FitInside
    // later turns into the scrollable area.
    invoerPaneel = new wxPanel(invoerScroll, ID_INVOERPANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    invoerPaneel->SetBackgroundColour(paneelKleur);
    scrollSizer->Add(invoerPaneel, 0, wxGROW | wxTOP | wxBOTTOM, invoerScroll->FromDIP(1));
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    invoerPaneel->SetSizer(paneelSizer);
    // The direct parent of the form's controls, except for the supplier list inside the tool bar
    // and the buttons of the Action box. Sizers only arrange windows and do not own them as
    // children, so the fields are siblings however deeply their sizers nest, and Tab visits them
    // in the order in which they are created below.
    wxWindow* p = invoerPaneel;
    // Turns design units into pixels for the panel's display: dip(100) is 100 at 100% scaling and
    // 150 at 150% where the platform works in physical pixels. Sizes and borders written as bare
    // numbers would shrink on such a screen.
    auto dip = [p](int n) { return p->FromDIP(n); };

    // 4: row 1, the tool bar and saved queries, then the filter grid.
    auto* rij1 = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(rij1, 0, wxGROW | wxLEFT | wxRIGHT, dip(2));
    auto* toolKolom = new wxBoxSizer(wxVERTICAL);
    rij1->Add(toolKolom, 0, wxALIGN_CENTER_VERTICAL | wxALL, dip(3));

    invoerToolBar = new wxToolBar(p, ID_INVOERTOOLBAR, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL);
    invoerToolBar->SetToolBitmapSize(p->FromDIP(wxSize(32, 32)));
    // The tool bar has to be the parent, since AddControl accepts only controls that are its own
    // children. The list is created with one entry, which gives SetSelection(0) something to
    // select and the width below something to measure.
    leverancierKeuze = new wxChoice(invoerToolBar, ID_LEVERANCIER, wxDefaultPosition, wxDefaultSize,
                                    wxArrayString(1, _("IMDB Movie Database")));
    leverancierKeuze->SetSelection(0);
    leverancierKeuze->SetHelpText(
        _("This is a list of well-known suppliers present on the internet. Use this list in conjunction with the search "
          "supplier button (on the left) to find items at their websites.\n\nThe list of suppliers can be modified in "
          "the menu."));
    // The width passed on next is the larger of 150 DIP and the best size with this one entry: at
    // 100% scaling a best size of 170 gives 170, and one of 120 gives 150. It is worked out before
    // the list goes into the bar.
    tip(leverancierKeuze, _("Select the supplier where you want to search for item  information."));
    // The supplier list is the user's: a long name must not widen the bar.
    DesktopVasteKeuzeMaat::zet(leverancierKeuze, std::max(p->FromDIP(150), leverancierKeuze->GetBestSize().x));
    invoerToolBar->AddControl(leverancierKeuze, wxEmptyString);
    // Carries the same id as the hidden supplier button in cell 4. Both help texts are empty here,
    // so the tool shows no tip of its own. The null bitmap leaves the disabled look to the
    // toolkit.
    invoerToolBar->AddTool(ID_LEVERANCIERZOEKEN, wxEmptyString, plaatje(ikonen32, "icons8-supplier.png"), wxNullBitmap,
                           wxITEM_NORMAL, wxEmptyString, wxEmptyString);
    invoerToolBar->AddTool(
        wxID_FIND, wxEmptyString, plaatje(ikonen32, "icons8-duckduckgo.png"), wxNullBitmap, wxITEM_NORMAL,
        wxEmptyString,
        _("Do an internet search with the entered values.\nThe button icon shows your current browser.\n\nThis button is "
          "only available when the browser window is active."));
    // This and the four tools after it are check tools that start unchecked, so a stored setting
    // has to be put on them with ToggleTool. Their ids are plain numbers, and code that handles or
    // toggles them must use exactly the same ones. The first of the two texts is the tip, the
    // second the long help.
    invoerToolBar->AddTool(
        10119, wxEmptyString, plaatje(ikonen32, "icons8-university.png"), wxNullBitmap, wxITEM_CHECK,
        _("This is the universal application of secondary descripts switch.\nIf checked, all secondary descriptors that "
          "are new and entered in the selection fields will be be shared among all collections. \n If NOT checked, then "
          "the descriptors will only be made available in collections of the same type."),
        _("Collections share three secondary descriptors. This option will limit the usage of those descriptors to "
          "collections of the same type (when disabled), or it will provide all descriptors to collections regardless of "
          "the type.\nThis option will help you avoid selecting from secondary descriptors that many not be relevant to "
          "certain collections. \nFor example, electronics package types may not be helpful when when selecting a book "
          "type, even though the electronics collection and the book collection are present in the same database."));
    invoerToolBar->AddTool(10118, wxEmptyString, plaatje(ikonen32, "icons8-filled_like.png"), wxNullBitmap, wxITEM_CHECK,
                           _("When selected, all descriptors are listed from most the popular one downward. Otherwise, "
                             "the selectors are sorted alphabetically."),
                           wxEmptyString);
    // The only tool here with a label. The bar is created without wxTB_TEXT, so the label is not
    // drawn beside the icon.
    invoerToolBar->AddTool(
        10121, _("Barcode auto apply"), plaatje(ikonen32, "icons8-barcode_scanner_2.png"), wxNullBitmap, wxITEM_CHECK,
        _("Switch on or off the automatic bar code entry mode."),
        _("Using a bar code scanner increases the processing speed.\n\nWhen this option is off, the bar code field in "
          "Selection Criteria is a regular field like the other fields.\n\nWhen this option is activated, the entry fields "
          "are put into Bar Code input mode.\nEvery time a bar code items is entered into the bar code field, an "
          "automatic addition or removal action is executed. \n\nThe choice to either add or remove the items is selected "
          "in the red and blue radio box next to the Apply button.\nThis only works when the scanned item is already "
          "present in the collection.\n\nThe mode can be recognised by the purple colour in the Selection Criteria area."));
    invoerToolBar->AddTool(10120, wxEmptyString, plaatje(ikonen32, "icons8-light_automation.png"), wxNullBitmap,
                           wxITEM_CHECK, _("Automatically generate the part number"), wxEmptyString);
    invoerToolBar->AddTool(
        10117, wxEmptyString, plaatje(ikonen32, "icons8-housekeeper_female.png"), wxNullBitmap, wxITEM_CHECK,
        _("Switch on or off automatic entry fields cleaning after the \"Apply\" action."),
        _("Sometimes many different items are to be entered into the collection after each other.\n\nWhen this option is "
          "off, the entry fields in Selection criteria remain the same after adding or modifying an item in the "
          "collection.\n \nWhen this option is activated, the entry fields in Selection criteria are cleared after each "
          "\"apply\" action."));
    // Must follow the last AddTool and AddControl: tools added to the bar after this call do not
    // appear until Realize is called again.
    invoerToolBar->Realize();
    // The flag keeps the bar's room when it is hidden, so the saved queries below it do not jump
    // up and the row keeps its height.
    toolKolom->Add(invoerToolBar, 0, wxGROW | wxALL | wxRESERVE_SPACE_EVEN_IF_HIDDEN, dip(2));

    // The row grows to the width of the column, which the tool bar normally sets. In it the choice
    // has proportion 1 and the button 0, so the choice takes whatever the button leaves.
    auto* queryRij = new wxBoxSizer(wxHORIZONTAL);
    toolKolom->Add(queryRij, 0, wxGROW | wxALL, 0);
    opgeslagenQueryKeuze = new wxChoice(p, ID_OPGESLAGENQUERY);
    // As wide as the tool bar above it, whatever the saved texts are.
    DesktopVasteKeuzeMaat::zet(opgeslagenQueryKeuze, dip(120));
    queryRij->Add(opgeslagenQueryKeuze, 1, wxALIGN_CENTER_VERTICAL | wxALL, dip(2));
    auto* voerUit = new wxBitmapButton(p, ID_VOEROPGESLAGENQUERYUIT, plaatje(ikonen24, "icons8-search_24.png"),
                                       wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    tip(voerUit, _("Execute the currently selected saved query.."));
    queryRij->Add(voerUit, 0, wxALIGN_CENTER_VERTICAL, 0);

    rij1->Add(maakFilters(p), 0, wxALIGN_CENTER_VERTICAL | wxALL, dip(1));

    // 5: row 2, the entry grid and the Action box.
    auto* rij2 = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(rij2, 0, wxALL, dip(2));
    auto* invoerKolom = new wxBoxSizer(wxVERTICAL);
    rij2->Add(invoerKolom, 0, wxALIGN_CENTER_VERTICAL | wxALL, dip(3));
    // Three rows of three, filled from left to right and then downwards in the order of the Add
    // calls. The nine cells below must thus stay in this order and each add exactly one item:
    // name, packaging, price; number, manufacturer, location; description, link, image. A tenth
    // item would not fit the fixed 3 x 3 grid. Since no row or column is marked growable, extra
    // room is not shared out among the cells.
    auto* invoerRooster = new wxFlexGridSizer(3, 3, 0, 0);
    invoerKolom->Add(invoerRooster, 1, 0, 0);

    // Bold and underlined marks the labels of the two key fields, name and packaging, which
    // together identify an item. The other labels use the plain bold or the Tahoma font. The sizes
    // are in points, so they need no DIP conversion.
    const wxFont sleutelFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Bold().Underlined());
    const wxFont vetFont(wxFontInfo(12).Bold());
    const wxFont tahomaFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Bold().FaceName(wxS("Tahoma")));
    const wxFont kleinFont(wxFontInfo(8));
    const wxString uitsluitTip =
        _("When selected, any item with this descriptor value will be excluded instead of included in the query result.");

    // Makes the box for one descriptor, unticked, so a fresh form includes and does not exclude.
    // The text colour is derived from the panel's background, to remain readable on it. The caller
    // keeps the pointer in a member.
    auto maakUitsluiten = [&](int id) {
        auto* box = new wxCheckBox(p, id, _("Exclude"));
        box->SetValue(false);
        box->SetForegroundColour(MorvikVensterDBKonstanten::uitsluitKleurOp(paneelKleur));
        tip(box, uitsluitTip);
        return box;
    };
    // The button is not kept in a member; the panel owns it, and a handler tells the three apart
    // by the id given here.
    auto maakBewerkKnop = [&](int id) {
        auto* knop = new wxBitmapButton(p, id, plaatje(ikonen32, "icons8-edit_user.png"), wxDefaultPosition,
                                        wxDefaultSize, wxBU_AUTODRAW);
        knop->SetHelpText(_("A number of attributes associated with the currently selected descriptor can be entered "
                            "here, when required."));
        tip(knop, _("Edit this descriptor."));
        return knop;
    };
    // A descriptor cell: label and Exclude box over the field, the edit
    // button beside them.
    auto descriptorCel = [&](wxStaticText* label, wxCheckBox* uitsluiten, wxComboBox* veld, wxBitmapButton* knop,
                             int kolomRand) {
        // Nests three sizers: a row holding a column and the button, and in the column a row with
        // label and box above the field. The label has proportion 1 and so pushes the box to the
        // right edge; the field grows to the column's width, which is the larger of its own and
        // that of label plus box. A kolomRand of 0 leaves the border out, dip(2) puts one on all
        // four sides.
        auto* cel = new wxBoxSizer(wxHORIZONTAL);
        auto* kolom = new wxBoxSizer(wxVERTICAL);
        cel->Add(kolom, 0, kolomRand ? wxALL : 0, kolomRand);
        auto* boven = new wxBoxSizer(wxHORIZONTAL);
        kolom->Add(boven, 0, wxGROW, 0);
        boven->Add(label, 1, wxALIGN_CENTER_VERTICAL, 0);
        boven->Add(uitsluiten, 0, wxALIGN_CENTER_VERTICAL, 0);
        kolom->Add(veld, 0, wxGROW | wxTOP | wxBOTTOM, dip(1));
        cel->Add(knop, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, dip(1));
        return cel;
    };

    // Cell 1: name.
    auto* naamCel = new wxBoxSizer(wxVERTICAL);
    // The label is given its font through zetFontMetMaat before it enters the sizer, here and in
    // the other cells, so that the first layout already uses the enlarged minimum.
    naamLabel = new wxStaticText(p, ID_NAAMLABEL, _("Name"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    zetFontMetMaat(naamLabel, sleutelFont);
    naamLabel->SetForegroundColour(labelKleur);
    tip(naamLabel, _("This field must be unique identifier in combination with the next field"));
    naamCel->Add(naamLabel, 0, wxTOP | wxBOTTOM | wxRESERVE_SPACE_EVEN_IF_HIDDEN, dip(3));
    naamVeld = new wxTextCtrl(p, ID_NAAM, wxEmptyString);
    // The starting tint of the key fields. zetVasteWaardenKleuren later replaces it on the
    // packaging field but does not touch the name field.
    naamVeld->SetBackgroundColour(sleutelVeldKleur);
    naamVeld->SetHelpText(
        _("This field is used for entering the primary keyword associated with the item that you want put into the "
          "collection, or that you want to search (query) in the collection.\nBoth the first and the second keyword are "
          "requitedd to identify an item uniquely."));
    tip(naamVeld, _("Enter the first identifier for the item."));
    naamCel->Add(naamVeld, 0, wxGROW | wxLEFT | wxRIGHT, dip(1));
    invoerRooster->Add(naamCel, 0, 0, 0);

    // Cell 2: packaging.
    verpakkingLabel = new wxStaticText(p, ID_VERPAKKINGLABEL, _("Packaging"), wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE);
    zetFontMetMaat(verpakkingLabel, sleutelFont);
    verpakkingLabel->SetForegroundColour(labelKleur);
    tip(verpakkingLabel, _("This field must be unique identifier in combination with the next field"));
    // Made before the field, so Tab goes from Exclude to the field and then to the edit button,
    // which is created last, in the call that fills the cell. The manufacturer and location cells
    // follow the same order.
    verpakkingUitsluiten = maakUitsluiten(ID_VERPAKKINGUITSLUITEN);
    // The list starts with one entry only. The width of 100 DIP is a starting value too:
    // tienTekensBreed raises the minimum if ten characters need more.
    verpakkingVeld = new wxComboBox(p, ID_VERPAKKING, wxEmptyString, wxDefaultPosition, wxSize(dip(100), -1),
                                    wxArrayString(1, _("Nothing")), 0);
    verpakkingVeld->SetBackgroundColour(sleutelVeldKleur);
    verpakkingVeld->SetHelpText(
        _("This field is used for entering the secondary keyword associated with the item that you want put into the "
          "collection, or that you want to search (query) in the collection.\nBoth the first and the second keyword are "
          "required to identify an item uniquely. The fields are marked in a green colour to highlight their specific "
          "role in the application."));
    tip(verpakkingVeld, _("Enter the second identifier for the item."));
    invoerRooster->Add(descriptorCel(verpakkingLabel, verpakkingUitsluiten, verpakkingVeld,
                                     maakBewerkKnop(ID_VERPAKKINGBEWERKEN), 0),
                       0, 0, 0);

    // Cell 3: price and quantity.
    auto* prijsRooster = new wxFlexGridSizer(2, 4, dip(2), dip(2));
    // Eight items fill two rows of four. The two empty spacers keep the headings over their
    // fields: the first stands above the currency, the second above the polarity button, which
    // leaves "Unit price" over the price and "Quantity" over the spin control. Leaving out a
    // spacer shifts all items after it by one column.
    prijsRooster->Add(dip(5), dip(5));
    eenheidPrijsLabel = new wxStaticText(p, ID_EENHEIDPRIJSLABEL, _("Unit price"));
    zetFontMetMaat(eenheidPrijsLabel, vetFont);
    prijsRooster->Add(eenheidPrijsLabel, 0, 0, 0);
    aantalLabel = new wxStaticText(p, ID_AANTALLABEL, _("Quantity"));
    // The sizer flag set next is what keeps the columns in place: without it a hidden label would
    // drop out of the grid, and the currency and fields after it would each move up one cell.
    zetFontMetMaat(aantalLabel, vetFont);
    // Hidden while nothing is chosen, with its place kept.
    prijsRooster->Add(aantalLabel, 0, wxRESERVE_SPACE_EVEN_IF_HIDDEN, 0);
    prijsRooster->Add(dip(5), dip(5));
    valutaTekst = new wxStaticText(p, ID_VALUTA, _("NZD$"));
    valutaTekst->SetHelpText(_("Every collection has a currency associated with the items in the collection.\nThe "
                               "currency is defined when the collection is created, or when the collection is altered.\n"
                               "A default currency for the application can be set in the Options menu."));
    tip(valutaTekst, _("This is the currency associated with the current collection."));
    prijsRooster->Add(valutaTekst, 0, wxALIGN_CENTER_VERTICAL, 0);
    eenheidPrijsVeld = new wxTextCtrl(p, ID_EENHEIDPRIJS, wxS("0"), wxDefaultPosition, wxSize(dip(40), -1), 0);
    // Stops typing at the same length that sluitInvoerAf gives to the price validator; both use
    // the one constant, so they cannot drift apart.
    eenheidPrijsVeld->SetMaxLength(MAXIMALE_PRIJS_LENGTE);
    eenheidPrijsVeld->SetHelpText(
        _("If applicable, you can enter a price tag for the item you are describing. The price should be the unit price "
          "which is the price that one unit would cost. The price should be given in the collection's currency unit."));
    tip(eenheidPrijsVeld, _("Enter the price in the given currency."));
    prijsRooster->Add(eenheidPrijsVeld, 0, wxALIGN_CENTER_VERTICAL, 0);
    // Runs from 0 to 1000000 and starts at 1. With wxSP_WRAP the arrows go round at the ends: one
    // step down from 0 gives 1000000, and one step up from 1000000 gives 0.
    aantalVeld = new wxSpinCtrl(p, ID_AANTAL, wxS("1"), wxDefaultPosition, wxSize(dip(110), -1), wxSP_ARROW_KEYS | wxSP_WRAP, 0,
                                1000000, 1);
    // GTK's own minimum for the field and its buttons, or it complains.
    aantalVeld->SetMinSize(wxSize(std::max(dip(110), aantalVeld->GetBestSize().x), -1));
    aantalVeld->SetHelpText(_("This field defines the number of new items you put in storage or it defines the change "
                              "in number of an existing item."));
    tip(aantalVeld, _("Enter the quantity of the item."));
    // SetValidator stores a clone, so passing a temporary is fine. The text names the field for
    // the validator's use.
    aantalVeld->SetValidator(DesktopGetalValidator(_("The quantity")));
    prijsRooster->Add(aantalVeld, 0, wxALIGN_CENTER_VERTICAL, 0);
    polariteitKnop = new wxBitmapButton(p, ID_POLARITEIT, plaatje(ikonen24, "icons8-plus24x24.png"), wxDefaultPosition,
                                        wxDefaultSize, wxBU_AUTODRAW);
    // The plus picture from the constructor is just a start. This call shows the state the setting
    // has now, so the button and the direction of the automatic entry agree from the first moment.
    morvikToonPolariteit(polariteitKnop, AutoInvoerStreepjesModeIsPositief.isAan());
    tip(polariteitKnop, _("This alters the polarity of change that the automatic bar code entry causes. A plus means that "
                          "a successful scan increases the amount, a minus means a decrease of the amount."));
    prijsRooster->Add(polariteitKnop, 0, wxALIGN_CENTER_VERTICAL, 0);
    invoerRooster->Add(prijsRooster, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, dip(2));

    // Cell 4: part number, and the form's supplier search (never shown:
    // the tool of the same id stands for it).
    auto* nummerCel = new wxBoxSizer(wxHORIZONTAL);
    auto* nummerKolom = new wxBoxSizer(wxVERTICAL);
    nummerCel->Add(nummerKolom, 0, 0, 0);
    streepjesKodeLabel = new wxStaticText(p, ID_STREEPJESKODELABEL, _("Part number or barcode"), wxDefaultPosition,
                                          wxDefaultSize, wxALIGN_CENTRE);
    zetFontMetMaat(streepjesKodeLabel, tahomaFont);
    nummerKolom->Add(streepjesKodeLabel, 0, 0, 0);
    // With wxTE_PROCESS_ENTER the field reports Enter as a text event of its own instead of
    // leaving it to dialog navigation. A scanner that closes its code with Enter can thus trigger
    // an action without a further key press.
    streepjesKodeVeld = new wxTextCtrl(p, ID_STREEPJESKODE, wxEmptyString, wxDefaultPosition, wxSize(dip(150), -1),
                                       wxTE_PROCESS_ENTER);
    streepjesKodeVeld->SetHelpText(
        _("You can enter a part number or supplier number here. This will help you to quickly find the item on external "
          "websites because they perform searches with a number identifier optimally.\n When a bar code scanners is in "
          "use at your computer, simply select this input control and scan a bar code into this field. The value can be "
          "used for entering an item into a collection or by querying an item from the collection. \nIn \"Automatic bar "
          "code\" input mode, the entries will only result in a successful query when the item number completely matches "
          "the number put into this field."));
    tip(streepjesKodeVeld, _("Enter the part number or bar code of the item."));
    nummerKolom->Add(streepjesKodeVeld, 0, wxGROW | wxTOP | wxBOTTOM, 0);
    auto* leverancierKnop = new wxBitmapButton(p, ID_LEVERANCIERZOEKEN, plaatje(ikonen32, "icons8-supplier.png"),
                                               wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    const wxString leverancierHulp =
        _("Morvik makes it easy to find items on websites of well-known suppliers and web shops.\n\nIn the toolbar, a "
          "supplier can be selected in the supplier choice field.\n\nWhen the user presses this button, a search will be "
          "triggered at the website of the selected supplier for all items that matches the entry fields in Selection "
          "Criteria.");
    leverancierKnop->SetHelpText(leverancierHulp);
    tip(leverancierKnop, leverancierHulp);
    nummerCel->Add(leverancierKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, dip(1));
    // Hidden without the flag that reserves room, so the sizer skips the button and the cell is no
    // wider than label and field.
    leverancierKnop->Hide();
    invoerRooster->Add(nummerCel, 0, 0, 0);

    // Cell 5: manufacturer.
    fabrikantLabel = new wxStaticText(p, ID_FABRIKANTLABEL, _("Manufacturer"), wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_CENTRE);
    zetFontMetMaat(fabrikantLabel, tahomaFont);
    fabrikantUitsluiten = maakUitsluiten(ID_FABRIKANTUITSLUITEN);
    // Filled and sized like the packaging field, and left with the default background until
    // zetVasteWaardenKleuren gives it one.
    fabrikantVeld = new wxComboBox(p, ID_FABRIKANT, wxEmptyString, wxDefaultPosition, wxSize(dip(100), -1),
                                   wxArrayString(1, wxS("Niets")), wxCB_DROPDOWN);
    fabrikantVeld->SetHelpText(
        _("This Combo Box contains a list of creators - manufacturers, writers, artists and more. \n The list is shared "
          "among all collections which gives you the opportunity to build a new collection quickly with existing "
          "creators."));
    tip(fabrikantVeld, _("Enter the creator of the item."));
    invoerRooster->Add(
        descriptorCel(fabrikantLabel, fabrikantUitsluiten, fabrikantVeld, maakBewerkKnop(ID_FABRIKANTBEWERKEN), 0), 0,
        wxGROW | wxLEFT | wxRIGHT, dip(1));

    // Cell 6: location.
    lokatieLabel = new wxStaticText(p, ID_LOKATIELABEL, _("Location"));
    zetFontMetMaat(lokatieLabel, vetFont);
    lokatieUitsluiten = maakUitsluiten(ID_LOKATIEUITSLUITEN);
    lokatieUitsluiten->SetHelpText(uitsluitTip);
    lokatieVeld = new wxComboBox(p, ID_LOKATIE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxArrayString(1, wxS("Niets")), 0);
    lokatieVeld->SetHelpText(
        _("A description or name of physcial location where your item is stored can be entered in this Combo Box."));
    tip(lokatieVeld, _("Enter the location of the item."));
    // The only descriptor cell with a border round its label and field, through the last argument
    // of descriptorCel.
    invoerRooster->Add(
        descriptorCel(lokatieLabel, lokatieUitsluiten, lokatieVeld, maakBewerkKnop(ID_LOKATIEBEWERKEN), dip(2)), 0,
        wxALIGN_CENTER_VERTICAL, 0);

    // Cell 7: description.
    auto* beschrijvingCel = new wxBoxSizer(wxVERTICAL);
    // The heading of this cell is a button, not a label, so the description can be opened from it.
    // wxBU_EXACTFIT keeps the margin round the text small, and zetFontMetMaat carries that small
    // margin over to the new font.
    auto* beschrijvingKnop = new wxButton(p, ID_BEWERKBESCHRIJVING, _("Description"), wxDefaultPosition, wxDefaultSize,
                                          wxBU_EXACTFIT);
    zetFontMetMaat(beschrijvingKnop, tahomaFont);
    beschrijvingCel->Add(beschrijvingKnop, 0, wxLEFT | wxRIGHT, dip(2));
    beschrijvingVeld = new wxRichTextCtrl(p, ID_BESCHRIJVING, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_SIMPLE);
    beschrijvingVeld->SetFont(kleinFont);
    beschrijvingVeld->SetHelpText(
        _("This field defines your description of the component. The description can be a summary that gives details "
          "about the item or any other information that is particular about this item."));
    tip(beschrijvingVeld, _("Enter a description of the item."));
    // Proportion 1 gives the text all the height left under the button. The cell grows to the
    // height of its row, so the tallest neighbour, link or image, decides how much of the
    // description is visible.
    beschrijvingCel->Add(beschrijvingVeld, 1, wxGROW, 0);
    invoerRooster->Add(beschrijvingCel, 1, wxGROW, 0);

    // Cell 8: link.
    urlKolomSizer = new wxBoxSizer(wxVERTICAL);
    urlLabel = new wxStaticText(p, ID_URLLABEL, _("Internet or contact link"));
    zetFontMetMaat(urlLabel, tahomaFont);
    urlLabel->SetHelpText(_("This can be a file location, a URL, a a telephone number or an email address."));
    tip(urlLabel, _("This can be a file location, a URL, a a telephone number or an email address."));
    urlKolomSizer->Add(urlLabel, 0, 0, 0);
    auto* urlRij = new wxBoxSizer(wxHORIZONTAL);
    urlKolomSizer->Add(urlRij, 0, wxGROW | wxALL, dip(1));
    // 40 DIP high for a few lines of links or paths. Being multi-line, it is passed over by
    // tienTekensBreed; its width comes from the row, where it has proportion 1 beside the button.
    urlVeld = new wxTextCtrl(p, ID_URL, wxEmptyString, wxDefaultPosition, wxSize(-1, dip(40)),
                             wxTE_MULTILINE | wxTE_AUTO_URL);
    urlVeld->SetFont(kleinFont);
    urlVeld->SetHelpText(
        _("Many items have an associated web page published on the internet or a file located on the computer. \nYou "
          "can enter the item's URL or file path here and see the web site through the view button to the left (when "
          "the web browser is active).\nanother way to obtain the URL is through the Morvik web browser.\nAfter finding "
          "the item on the internet, copy the URL using the URL link copy button on the web browser to this field.\n"
          "Files can be dropped onto this field to facilitate listing one or more file paths."));
    tip(urlVeld, _("Enter a path or URL of an associated file. A link will be created when a file is dragged and dropped "
                   "here."));
    urlRij->Add(urlVeld, 1, wxGROW, 0);
    auto* urlOpenen = new wxBitmapButton(p, ID_URLOPENEN, plaatje(ikonen32, "icons8-download_2.png"), wxDefaultPosition,
                                         wxDefaultSize, wxBU_AUTODRAW);
    const wxString urlOpenenHulp =
        _("Open the field \"path or URL\" in :\n- the default application (system dependent) when the term is an "
          "absolute or relative path on your computer.\n- The internal web browser when the term is identified as a "
          "URL.\nThis button will only be enabled when the web browser window is active.");
    urlOpenen->SetHelpText(urlOpenenHulp);
    tip(urlOpenen, urlOpenenHulp);
    urlRij->Add(urlOpenen, 0, wxALIGN_CENTER_VERTICAL | wxALL, dip(1));
    auto* dropHint = new wxStaticText(p, ID_DROPHINT, _("Drop files here to create a link"));
    zetFontMetMaat(dropHint, wxFont(wxFontInfo(9).Italic().FaceName(wxS("Lucida Grande"))));
    urlKolomSizer->Add(dropHint, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    invoerRooster->Add(urlKolomSizer, 0, wxGROW, 0);

    // Cell 9: image.
    afbeeldingRijSizer = new wxBoxSizer(wxHORIZONTAL);
    // Fixed at 50 x 50 DIP, so the button keeps its size whatever picture it shows later.
    afbeeldingKnop = new wxBitmapButton(p, ID_AFBEELDING, GetBitmapResource(wxS("afbeeldingen/No_image_available_duimprint.png")),
                                        wxDefaultPosition, p->FromDIP(wxSize(50, 50)), wxBU_AUTODRAW | wxBU_EXACTFIT);
    afbeeldingKnop->SetHelpText(
        _("An externally available image can be associated with an item through this button.  The item will be copied "
          "into the collection.\nImages can be of these types:\n\n- JPEG\n- PNG\n- TIF\n- TGA\n- GIF\n\nThe image size "
          "in the collection is either the same  as the original size, or it is rescaled to a maximum size set in the "
          "options field. The maximum size option will prevent very large images from increasing the size of the "
          "database file very rapidly.\n\nAn image can also be dragged onto the button, provided the file type is "
          "compatible.\n\nOnce an image has been loaded successfully, the image will be shown as a thumbprint in the "
          "button."));
    tip(afbeeldingKnop, _("Drop an image here, or click for the image menu."));
    afbeeldingRijSizer->Add(afbeeldingKnop, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, dip(1));
    auto* infoKolom = new wxBoxSizer(wxVERTICAL);
    afbeeldingRijSizer->Add(infoKolom, 0, wxALL, dip(2));
    // wxTRANSLATE only marks the strings for the catalog and leaves them as they are; the
    // translation happens in the loop, when the language is known.
    const char* infoTeksten[4] = {wxTRANSLATE("Image type: unknown"), wxTRANSLATE("Dimensions: unknown"),
                                  wxTRANSLATE("Image size: unknown"), wxTRANSLATE("Auto rescaling:")};
    // The bound is the size of afbeeldingInfo, while the texts are counted in the array above. The
    // member may not have more than the four elements the array has, or the loop would read past
    // its end.
    for (size_t i = 0; i < afbeeldingInfo.size(); ++i)
    {
        // The labels share the id wxID_STATIC and cannot be told apart by it, so the stored
        // pointers are the way to reach each line: type, dimensions, size and rescaling, in that
        // order.
        afbeeldingInfo[i] = new wxStaticText(p, wxID_STATIC, wxGetTranslation(infoTeksten[i]));
        infoKolom->Add(afbeeldingInfo[i], 0, wxALL, dip(2));
    }
    invoerRooster->Add(afbeeldingRijSizer, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 0);

    // 7: the Action box.
    actieKader = new wxStaticBox(p, wxID_ANY, _("Action"));
    // The sizer takes over the box it is given. The buttons that follow have the box as their
    // parent and not the panel, which is how wxWidgets wants the contents of a static box, and
    // they are laid out by this sizer.
    auto* actieSizer = new wxStaticBoxSizer(actieKader, wxVERTICAL);
    rij2->Add(actieSizer, 0, wxGROW, 0);
    wxWindow* k = actieKader;
    // The normal and the disabled picture are the same at first, so the button looks unavailable
    // even while it is enabled, until another normal bitmap is set. The pressed picture already
    // differs.
    applyKnop = new wxBitmapButton(k, wxID_APPLY, plaatje(ikonen48, "icons8-unavailable.png"), wxDefaultPosition,
                                   wxDefaultSize, wxBU_AUTODRAW);
    applyKnop->SetBitmapPressed(plaatje(ikonen48, "icons8-add_user.png"));
    applyKnop->SetBitmapDisabled(plaatje(ikonen48, "icons8-unavailable.png"));
    applyKnop->SetHelpText(applyHulpTekst());
    tip(applyKnop, _("Apply the current selection criteria. If no item matches these criteria, a new item will be added "
                     "to the current collection based on these criteria. If an item is found based on the current "
                     "criteria then the item will be modified with the new criteria. This button is disabled when in "
                     "project view or when the database is read-only."));
    actieSizer->Add(applyKnop, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, k->FromDIP(2));
    // Like the save button below, it is held in a local pointer only; its events are recognised by
    // the id.
    auto* wisKnop = new wxBitmapButton(k, wxID_CLEAR, plaatje(ikonen48, "icons8-housekeeper_female48.png"),
                                       wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    tip(wisKnop, _("Clear all entered criteria."));
    actieSizer->Add(wisKnop, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, k->FromDIP(2));
    auto* bewaarKnop = new wxBitmapButton(k, ID_BEWAARQUERY, plaatje(ikonen48, "icons8-pin.png"), wxDefaultPosition,
                                          wxDefaultSize, wxBU_AUTODRAW);
    tip(bewaarKnop, _("Save the current query for a later time."));
    actieSizer->Add(bewaarKnop, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, k->FromDIP(2));
    statischZoekenKnop = new wxBitmapButton(k, ID_STATISCHZOEKEN, plaatje(ikonen48, "icons8-search.png"),
                                            wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    statischZoekenKnop->SetHelpText(_("This will perform a static search when that option was selected.\nA static search "
                                      "does not perform a search after every keystroke, but when you want it."));
    tip(statischZoekenKnop, _("Perform a search in static search mode."));
    actieSizer->Add(statischZoekenKnop, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, k->FromDIP(2));

    // Every field shows at least ten characters in its own font.
    tienTekensBreed(invoerPaneel);
    // Comes after the last control is made and before the page is added, so the form's labels all
    // exist when they are coloured.
    kleurFormulierTeksten();

    // 8: the scrolled window takes its content's size; the page is third.
    invoerScroll->FitInside();
    // AddPage appends, so the page is third because two pages were added before it. The false
    // leaves the current page selected. The 2 is the index of the tab's picture and not a
    // position, so the notebook's images must have an entry with that index.
    zoekNotebook->AddPage(uitgebreidPagina, _("Extensive search and modification"), false, 2);
}

// The second half of the set-up, to be run once and after maakInvoerPagina: it uses the fields,
// the image button and the scrolled window without testing them for null. The price validator gets
// the address of the member eenheidPrijs, which is where the value is transferred to and from, so
// that member has to live as long as the field.
void MorvikVensterDB::sluitInvoerAf()
{
    // The unit price takes numbers only, in the locale's form; the item
    // tables refuse a price below 0, which Apply says before it writes.
    eenheidPrijsVeld->SetValidator(MorvikPrijsValidator(&eenheidPrijs, 0.0, MAXIMALE_PRIJS_LENGTE));
    // Bound on the button itself, so a right click elsewhere on the form does not open the image
    // menu.
    afbeeldingKnop->Bind(wxEVT_RIGHT_DOWN, &MorvikVensterDB::afbeeldingMenuHandler, this);

    // The descriptor fields propose the names of their lists.
    MorvikVasteSoortAutoCompleter::zetOp(verpakkingVeld, 0, applikatie);
    // The number picks the list: 0 for packaging, 1 for manufacturer, 2 for location, in the order
    // the fields have on the form. A swapped number would make a field propose names from another
    // descriptor's list.
    MorvikVasteSoortAutoCompleter::zetOp(fabrikantVeld, 1, applikatie);
    MorvikVasteSoortAutoCompleter::zetOp(lokatieVeld, 2, applikatie);

    // The form's final size, now that every control exists, is what the
    // scrolled window scrolls over.
    invoerScroll->FitInside();

    // The menu object itself must exist by now; the call only fills it.
    maakAfbeeldingMenu();
    maakBatchMenu();
}

// Fills the image menu from a table. It appends and does not clear first, so a second call would
// show the five entries twice.
void MorvikVensterDB::maakAfbeeldingMenu()
{
    struct Item
    {
        int id;
        const char* label;
        const char* plaatje;
    };
    // The order of the rows is the order in the menu; the ids do not run in sequence and must
    // match those the handlers use. Labels are only marked here and translated in the loop.
    const Item items[] = {
        {545, wxTRANSLATE("Paste an image from the clipboard for current item"), "icons8-paste.png"},
        {543, wxTRANSLATE("Load an image for the current item"), "icons8-opened_folder.png"},
        {544, wxTRANSLATE("Find and use an existing image for the current item"), "ikoon/importAfbeeldingenIkoon.jpg"},
        {547, wxTRANSLATE("Paste the image from the image viewer for current item"), "icons8-panorama.png"},
        {546, wxTRANSLATE("Clear the shown image"), "icons8-delete.png"},
    };
    for (const Item& item : items)
    {
        auto* menuItem = new wxMenuItem(afbeeldingMenu, item.id, wxGetTranslation(item.label), wxEmptyString);
        // The row with id 544 holds a key with its own folder,
        // "ikoon/importAfbeeldingenIkoon.jpg", and is used as it stands; the others hold a bare
        // file name and get the 32 x 32 folder in front. A new row with its own folder has to be
        // added to this test.
        const wxString sleutel = item.id == 544 ? wxString::FromUTF8(item.plaatje) : ikonen32 + wxString::FromUTF8(item.plaatje);
        // The bitmap is set before Append, because some platforms take a picture only from an item
        // that is not yet in the menu. After Append the menu owns the item.
        menuItem->SetBitmap(GetBitmapResource(sleutel));
        afbeeldingMenu->Append(menuItem);
    }
}

// Opens the image menu at the button. Without a grid, or with the grid in a mode other than 0, the
// click is swallowed and nothing opens. The parameter is a plain wxEvent because the handler needs
// nothing from the mouse event.
void MorvikVensterDB::afbeeldingMenuHandler(wxEvent&)
{
    // Not skipped: the press would otherwise go on to the button itself.
    // The entry picture belongs to an item of the collection view.
    if (gridBasis && gridBasis->geefModus() == 0)
        toonPopup(*afbeeldingMenu, afbeeldingKnop);
}

// Shows in the background of the three descriptor fields whether descriptors are shared among
// collections. When shared, packaging has a universal shade of its own and the other two have a
// common one; when not, all three get the same colour. The tint maakInvoerPagina gave the
// packaging field is lost with the first call.
void MorvikVensterDB::zetVasteWaardenKleuren(bool universeel)
{
    using namespace MorvikVensterDBKonstanten;
    // Lets the method be called before the form is built. One test serves for all three fields,
    // since maakInvoerPagina makes them in the same pass; it must not be called halfway through
    // that pass, when packaging exists and the others do not.
    if (!verpakkingVeld)
        return;
    verpakkingVeld->SetBackgroundColour(universeel ? verpakkingUniverseelKleur() : vasteWaardenEigenKleur());
    fabrikantVeld->SetBackgroundColour(universeel ? vasteWaardenUniverseelKleur() : vasteWaardenEigenKleur());
    lokatieVeld->SetBackgroundColour(universeel ? vasteWaardenUniverseelKleur() : vasteWaardenEigenKleur());
    // A new background colour is not painted at once on every platform, so each field is asked to
    // redraw itself.
    verpakkingVeld->Refresh();
    fabrikantVeld->Refresh();
    lokatieVeld->Refresh();
}
