// The window's menus: the row tables of the nine menus of the menu bar, the
// builder that makes every item from its row, the file history at the end
// of the Database menu, and the column-visibility items.

#include "MorvikVensterDB.h"

#include "MorvikVensterDBRijen.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include <wx/artprov.h>
#include <wx/control.h>
#include <wx/menu.h>

#include <algorithm>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace MorvikVensterDBRijen
{
    namespace
    {
        // Short names keep each table row on one or two lines. M is used by submenu() below, the
        // other three directly in the rows.
        constexpr Soort N = Soort::normaal;
        constexpr Soort C = Soort::check;
        constexpr Soort R = Soort::radio;
        constexpr Soort M = Soort::submenu;
        const char* const geen = nullptr;
        // Stands for "no text" in the help and label fields. It must be an empty string and not a
        // null pointer, because bouwMenu reads the first character of help without testing the
        // pointer.
        const char* const leeg = "";

        // Makes a row for a normal, check or radio item. The label is kept untranslated:
        // wxTRANSLATE in the tables just marks the text for the catalogue, since the tables are
        // filled before the program has set a language. bouwMenu does the lookup. plaatjeUit is
        // the second picture, for the off state; bouwMenu does not draw it.
        MenuRij item(int id, const char* label, Soort soort, const char* plaatje, const char* plaatjeUit = nullptr)
        {
            return {id, label, soort, plaatje, plaatjeUit, nullptr, leeg};
        }

        MenuRij scheiding()
        {
            return {wxID_SEPARATOR, leeg, Soort::scheiding, nullptr, nullptr, nullptr, leeg};
        }

        // Stores the address of the rows, not a copy, so the vector must live as long as the table
        // that refers to it. That holds for the constants here; a temporary vector would leave a
        // dangling pointer. It also means that an inner table has to be declared above the table
        // that uses it.
        MenuRij submenu(int id, const char* label, const std::vector<MenuRij>& rijen)
        {
            return {id, label, M, nullptr, nullptr, &rijen, leeg};
        }

        // ---- Database
        const std::vector<MenuRij> onderhoudRijen = {
            scheiding(),
            item(10101, wxTRANSLATE("Vacuum the database"), N, "icons8-housekeeper_male.png"),
            item(10102, wxTRANSLATE("Repair the database"), N, "icons8-watch_your_step.png"),
            item(10103, wxTRANSLATE("Employ the advanced and efficient database modification mechanism"), C,
                 "icons8-fast_track_female.png", "icons8-no_entry.png"),
            scheiding(),
            item(10106, wxTRANSLATE("Check for updates on the Zembrel FTP server now"), N, "icons8-software_installer.png"),
            item(10107, wxTRANSLATE("Check for updates on the Zembrel FTP server at startup"), C, "icons8-ask.png",
                 "icons8-no_entry.png"),
            scheiding(),
            item(wxID_ABOUT, wxTRANSLATE("About this programme"), N, "../../../grafisch/ikonen/Zembrel_zeerklein.jpg"),
        };

        // wxWidgets joins adjacent radio items into one group, so 10110 to 10113 exclude each
        // other. The separator closes the group, and check item 10114 can be on beside any of
        // them. A normal or check row put between the radio rows would split the group in two.
        const std::vector<MenuRij> schalingRijen = {
            item(10110, wxTRANSLATE("No resizing done"), R, "icons8-table_1.png"),
            item(10111, wxTRANSLATE("Automatic resizing of rows"), R, "icons8-row.png"),
            item(10112, wxTRANSLATE("Automatic resizing of columns"), R, "icons8-column.png"),
            item(10113, wxTRANSLATE("Automatic resizing of rows and columns (not recommended)"), R, "icons8-columns.png"),
            scheiding(),
            item(10114, wxTRANSLATE("Skip resizing very large columns"), C, "icons8-fast_forward.png",
                 "icons8-no_entry.png"),
        };

        // Each row names a picture for on and one for off, yet the menu shows neither: bouwMenu
        // gives pictures to normal items alone, and check items carry the mark that the toolkit
        // draws.
        const std::vector<MenuRij> invoerRijen = {
            item(wxID_STATIC, wxTRANSLATE("Static search"), C, "icons8-snail.png", "icons8-no_entry.png"),
            item(10116, wxTRANSLATE("Execute single delete immediately"), C, "icons8-cancel.png", "icons8-no_entry.png"),
            item(10117, wxTRANSLATE("Clear entry fields after addition"), C, "icons8-housekeeper_female.png",
                 "icons8-no_entry.png"),
            item(10118, wxTRANSLATE("Sort descriptors on popularity"), C, "icons8-filled_like.png",
                 "icons8-alphabetical_sorting.png"),
            item(10119, wxTRANSLATE("Use descriptors universally"), C, "icons8-university.png", "icons8-no_entry.png"),
            item(10120, wxTRANSLATE("Generate part number automatically when empty"), C, "icons8-light_automation.png",
                 "icons8-no_entry.png"),
            item(10121, wxTRANSLATE("Automatic entry of bar code items"), C, "icons8-barcode_scanner_2.png",
                 "icons8-no_entry.png"),
        };

        // One radio group of three, so exactly one of these can be marked. The pictures named here
        // do not reach the menu, because radio items are built without one.
        const std::vector<MenuRij> vbsOpzetRijen = {
            item(10123, wxTRANSLATE("No version control"), R, geen),
            item(10124, wxTRANSLATE("SVN version control"), R, "Subversion.png"),
            item(10125, wxTRANSLATE("Git version control"), R, "Git.png"),
        };

        // The menu follows the order of the rows, not of the ids: 10249 and 10250 stand among the
        // colour choices while 10131 comes after them. The text behind \t is the shortcut key and
        // belongs to the translatable label, so a translation has to carry it along.
        const std::vector<MenuRij> instellingenRijen = {
            submenu(10109, wxTRANSLATE("Grid column and row auto size action settings"), schalingRijen),
            submenu(10115, wxTRANSLATE("Data entry settings"), invoerRijen),
            submenu(10122, wxTRANSLATE("Version Control setup"), vbsOpzetRijen),
            item(10126, wxTRANSLATE("Set the interface language"), N, "icons8-language.png"),
            item(10127, wxTRANSLATE("Set the default currency unit"), N, "icons8-currency_exchange.png"),
            item(10128, wxTRANSLATE("Select font for grid data"), N, "icons8-lowercase.png"),
            item(10129, wxTRANSLATE("Select the grid background colour for collections"), N, "icons8-rgb_circle_1.png"),
            item(10130, wxTRANSLATE("Select the grid background colour for projects"), N, "icons8-rgb_circle_1.png"),
            item(10249, wxTRANSLATE("Select the background colour for the application"), N, "icons8-rgb_circle_1.png"),
            item(10250, wxTRANSLATE("Reset all colours to their default values"), N, "icons8-refresh.png"),
            item(10131, wxTRANSLATE("Rescale loaded images automatically"), C, "icons8-resize.png", "icons8-no_entry.png"),
            item(wxID_PRINT_SETUP, wxTRANSLATE("Print Setup"), N, "icons8-page_setup.png"),
            item(10132, wxTRANSLATE("Provide tooltips for help"), C, "icons8-about_us_female.png", "icons8-no_entry.png"),
            scheiding(),
            item(10133, wxTRANSLATE("Store current settings to disk\tCtrl+shift+S"), N, "icons8-save.png"),
        };

        // Quit has to stay the last row: bindMenuOpdrachten lets the file history add its entries
        // at the end of this menu, and a row placed after wxID_EXIT would come between the two.
        const std::vector<MenuRij> databaseRijen = {
            item(wxID_NEW, wxTRANSLATE("Create a new Database\tCtrl+N"), N, "icons8-new.png"),
            item(10093, wxTRANSLATE("Create a new Memory Database\tCtrl+Shift+N"), N, "icons8-new.png"),
            item(wxID_OPEN, wxTRANSLATE("Open a database\tCtrl+O"), N, "icons8-opened_folder.png"),
            item(10094, wxTRANSLATE("Open a database in read-only mode\tCtrl+Shift+O"), N, "icons8-telescope.png"),
            item(wxID_CLOSE, wxTRANSLATE("Close the database\tCtrl+D"), N, "icons8-close_sign.png"),
            item(10095, wxTRANSLATE("Change to read-only mode\tCtrl+L"), N, "icons8-key_exchange.png"),
            item(wxID_SAVEAS, wxTRANSLATE("Save a backup copy of the database"), N, "icons8-save_as.png"),
            item(10096, wxTRANSLATE("Database operating in safe mode"), C, "icons8-beach_umbrella.png",
                 "icons8-no_entry.png"),
            item(10097, wxTRANSLATE("Show Database Information"), N, "icons8-information.png"),
            scheiding(),
            item(10098, wxTRANSLATE("Run the Morvik Wizard"), N, "icons8-wizard.png"),
            item(10099, wxTRANSLATE("Demo database"), N, "icons8-training.png"),
            scheiding(),
            submenu(10100, wxTRANSLATE("Database maintenance and options"), onderhoudRijen),
            submenu(10108, wxTRANSLATE("Settings"), instellingenRijen),
            scheiding(),
            item(wxID_EXIT, wxTRANSLATE("Quit\tCtrl+Q"), N, "icons8-logout_rounded.png"),
        };

        // ---- Edit and extensive search
        const std::vector<MenuRij> bewerkRijen = {
            item(10134, wxTRANSLATE("Edit cell\tF2"), N, "icons8-edit_user.png"),
            item(10135, wxTRANSLATE("Edit cell in dialog\tShift+F2"), N, "icons8-edit_user.png"),
            item(wxID_COPY, wxTRANSLATE("Copy cell content\tCtrl+C"), N, "icons8-copy.png"),
            item(wxID_PASTE, wxTRANSLATE("Paste cell content\tCtrl+V"), N, "icons8-paste.png"),
            item(wxID_CUT, wxTRANSLATE("Cut cell content\tCtrl+X"), N, "icons8-cut.png"),
            item(wxID_REMOVE, wxTRANSLATE("Remove cell content\tCtrl+E"), N, "icons8-broomklein.png"),
            item(wxID_SELECTALL, wxTRANSLATE("Toggle selection of all cells\tCtrl+A"), N, "icons8-show_all_views.png"),
            item(10136, wxTRANSLATE("Grid column or row selection mode"), C, "icons8-select_column.png",
                 "icons8-select_row.png"),
            scheiding(),
            item(10038, wxTRANSLATE("Set Item\tCtrl+Shift+F2"), N, "icons8-running_rabbit.png"),
            item(10137, wxTRANSLATE("Copy item\tCtrl+Alt+C"), N, "icons8-running_rabbit.png"),
            item(10138, wxTRANSLATE("Paste item\tCtrl+Alt+V"), N, "icons8-running_rabbit.png"),
            item(10139, wxTRANSLATE("Cut item\tCtrl+Alt+X"), N, "icons8-running_rabbit.png"),
            item(wxID_DUPLICATE, wxTRANSLATE("Duplicate item\tCtrl+K"), N, "icons8-replicate_rows32.png"),
            item(wxID_DELETE, wxTRANSLATE("Delete item\tCtrl+W"), N, "icons8-delete.png"),
            item(10140, wxTRANSLATE("Move item\tCtrl+M"), N, "icons8-skateboarding.png"),
            item(10141, wxTRANSLATE("Clear all items from the clipboard"), N, "ikoon/icons8-broom.png"),
            scheiding(),
            item(wxID_UNDO, wxTRANSLATE("Undo the pending database change\tCtrl+Z"), N, "icons8-undo.png"),
            item(10142, wxTRANSLATE("Commit the pending database change\tCtrl+S"), N, "icons8-accept_database.png"),
            scheiding(),
            item(10143, wxTRANSLATE("Search text\tCtrl+F"), N, "icons8-credit_control.png"),
            item(wxID_REPLACE, wxTRANSLATE("Search and Replace\tCtrl+R"), N, "icons8-card_exchange.png"),
        };

        // The picture of wxID_FIND has a folder in its name, so plaatjeSleutel passes it on as it
        // stands, without the prefix of the 32x32 folder.
        const std::vector<MenuRij> uitgebreidZoekenRijen = {
            item(wxID_APPLY, wxTRANSLATE("Apply input\tF3"), N, "icons8-reviewer.png"),
            item(wxID_DUPLICATE, wxTRANSLATE("Copy item to Search and Add\tF4"), N, "icons8-insert_row_below.png"),
            item(wxID_FIND, wxTRANSLATE("Find an item on the internet\tF5"), N, "ikoon/icons8-duckduckgo.png"),
        };

        // ---- Collections
        const std::vector<MenuRij> descriptorBewerkRijen = {
            item(10157, wxTRANSLATE("Edit second field descriptor"), N, "icons8-edit_user.png"),
            item(10158, wxTRANSLATE("Edit third field descriptors"), N, "icons8-edit_user.png"),
            item(10159, wxTRANSLATE("Edit fourth field descriptors"), N, "icons8-edit_user.png"),
        };

        const std::vector<MenuRij> descriptorOpruimRijen = {
            item(10161, wxTRANSLATE("Clean up second field descriptors"), N, "icons8-housekeeper_female.png"),
            item(10162, wxTRANSLATE("Clean up third field descriptors"), N, "icons8-housekeeper_female.png"),
            item(10163, wxTRANSLATE("Clean up fourth field descriptors"), N, "icons8-housekeeper_female.png"),
        };

        const std::vector<MenuRij> verzamelingOptiesRijen = {
            item(10155, wxTRANSLATE("Edit collection types"), N, geen),
            submenu(10156, wxTRANSLATE("Edit"), descriptorBewerkRijen),
            submenu(10160, wxTRANSLATE("Clean up"), descriptorOpruimRijen),
        };

        // Nests up to three levels: this menu holds 10154, which holds 10156 and 10160 with the
        // descriptor rows. bouwMenu follows the sub pointers, so a further level needs no change
        // in the builder.
        const std::vector<MenuRij> verzamelingenRijen = {
            item(10144, wxTRANSLATE("Add a collection"), N, "icons8-add_list.png"),
            item(10145, wxTRANSLATE("Show collection statistics"), N, "icons8-statistics.png"),
            item(10146, wxTRANSLATE("Show a gallery with images from the collection"), N, "icons8-image.png"),
            scheiding(),
            item(10147, wxTRANSLATE("Import a collection from an external Morvik database"), N, "icons8-cargo_ship.png"),
            item(10148, wxTRANSLATE("Import or export items from or to an external Morvik database"), N,
                 "icons8-cargo_wagon.png"),
            item(10149, wxTRANSLATE("Import a Bill Of Materials (BOM) into the current collection."), N,
                 "icons8-import_csv.png"),
            item(10150, wxTRANSLATE("Import items based on a list of images into the current collection."), N,
                 "ikoon/importAfbeeldingenIkoon.jpg"),
            scheiding(),
            item(10151, wxTRANSLATE("Modify collections"), N, "icons8-change.png"),
            item(10152, wxTRANSLATE("Delete collections"), N, "icons8-delete.png"),
            item(10153, wxTRANSLATE("Duplicate a collection"), N, "icons8-clone.png"),
            scheiding(),
            item(wxID_RESET, wxTRANSLATE("Clear all items from one or more collections"), N, "icons8-delete.png"),
            submenu(10154, wxTRANSLATE("Options for the collections"), verzamelingOptiesRijen),
            item(wxID_CLEAR, wxTRANSLATE("Clear\tF2"), N, "icons8-clear_search.png"),
        };

        // ---- Data view
        const std::vector<MenuRij> kolomKeuzeRijen = {
            item(10185, wxTRANSLATE("Nothing"), N, geen),
        };

        // The one row under 10184 is a placeholder that maakMenuBalk removes again once the menu
        // stands. It looks up the sub-menu by id 10184 and the placeholder by id 10185, so a
        // change of either number has to be made there as well.
        const std::vector<MenuRij> kolomZichtbaarheidRijen = {
            item(10183, wxTRANSLATE("Show all columns"), N, geen),
            submenu(10184, wxTRANSLATE("Select which columns to display"), kolomKeuzeRijen),
        };

        // 10187 and 10189 are also copied into the grid's pop-up menus by vulGridMenus, with the
        // labels and pictures given here.
        const std::vector<MenuRij> gridMaatRijen = {
            item(10187, wxTRANSLATE("Resize current column"), N, "icons8-column.png"),
            item(10188, wxTRANSLATE("Resize all columns"), N, "icons8-columns.png"),
            scheiding(),
            item(10189, wxTRANSLATE("Resize currently selected rows"), N, "icons8-row.png"),
            item(10190, wxTRANSLATE("Resize all rows"), N, "icons8-rows.png"),
        };

        const std::vector<MenuRij> exportRijen = {
            item(10191, wxTRANSLATE("Export current view to a CSV file"), N, "icons8-export_csv.png"),
            item(10192, wxTRANSLATE("Export a selected view to a CSV file"), N, "icons8-export_csv.png"),
            item(10193, wxTRANSLATE("Export current view to an HTML file"), N, "icons8-html_filetype.png"),
            item(wxID_PRINT, wxTRANSLATE("Print\tCtrl+P"), N, "icons8-print.png"),
        };

        // item() leaves the help text empty and a table initialiser has no room for an assignment,
        // so this row is made by a function that fills in help afterwards. Other rows that need a
        // help text can follow the same pattern.
        MenuRij samenvoegItem()
        {
            MenuRij rij = item(10181, wxTRANSLATE("Merge selected items"), N, "icons8-merge.png");
            rij.help = wxTRANSLATE(
                "Merge two items. This can be done when they share the same name yet have different other attributes.");
            return rij;
        }

        // The first two rows form a radio group that the normal item 10166 ends. Many ids from
        // here return in the two lists of vulGridMenus, which finds them on the menu bar; an id
        // renumbered here and not there silently drops out of the pop-up menu.
        const std::vector<MenuRij> dataViewRijen = {
            item(10164, wxTRANSLATE("Show collections"), R, "icons8-book_shelf.png"),
            item(10165, wxTRANSLATE("Show projects"), R, "icons8-crane.png"),
            item(10166, wxTRANSLATE("Refresh the grid"), N, "icons8-refresh.png"),
            scheiding(),
            item(10167, wxTRANSLATE("Copy the item's name to clipboard"), N, "icons8-name_tag.png"),
            item(10168, wxTRANSLATE("Copy the item's part number to clipboard"), N, "icons8-barcode.png"),
            item(10169, wxTRANSLATE("Copy the item's part number to the selected project field."), N,
                 "icons8-barcode.png"),
            item(10170, wxTRANSLATE("Copy this item to extensive search and modification"), N,
                 "icons8-insert_row_below.png"),
            item(10171, wxTRANSLATE("Show or edit the item's description in a popup window\tCtrl+G"), N,
                 "icons8-gps_receiving.png"),
            item(10172, wxTRANSLATE("Load the item's URL in the web browser\tCtrl+T"), N, "icons8-download_2.png"),
            item(10173, wxTRANSLATE("Find the item's part number with the selected supplier"), N, "icons8-supplier.png"),
            scheiding(),
            item(10174, wxTRANSLATE("Copy the item's associated image"), N, "icons8-image.png"),
            item(10175, wxTRANSLATE("Paste an image into the item"), N, "icons8-ios_photos.png"),
            item(10176, wxTRANSLATE("Delete the item's associated image"), N, "icons8-remove_image.png"),
            item(10177, wxTRANSLATE("Crop the item's associated image to standard size"), N, "icons8-barbershop.png"),
            scheiding(),
            item(wxID_UP, wxTRANSLATE("Increase selected items with one\tCtrl+UP"), N, "icons8-greenplus.png"),
            item(wxID_DOWN, wxTRANSLATE("Decrease selected items with one\tCtrl+DOWN"), N, "icons8-minus.png"),
            item(10178, wxTRANSLATE("Increase selected items with ten\tCtrl+PAGEUP"), N, "icons8-keycap_10.png"),
            item(10179, wxTRANSLATE("Decrease selected items with ten\tCtrl+PAGEDOWN"), N, "icons8-keycap_10.png"),
            item(wxID_MORE, wxTRANSLATE("Change quantity of selected items\tCtrl+H"), N, "icons8-20.png"),
            scheiding(),
            item(10180, wxTRANSLATE("Auto generate part numbers"), N, "icons8-reflector_bulb.png"),
            samenvoegItem(),
            scheiding(),
            submenu(10182, wxTRANSLATE("Column visibility"), kolomZichtbaarheidRijen),
            submenu(10186, wxTRANSLATE("Grid column and row size actions"), gridMaatRijen),
            // A sub-menu of their own keeps the menu within a 768 pixel screen.
            submenu(10247, wxTRANSLATE("Export and print"), exportRijen),
        };

        // ---- Projects
        const std::vector<MenuRij> projektenRijen = {
            item(10194, wxTRANSLATE("Add a project"), N, "icons8-road_worker.png"),
            item(10195, wxTRANSLATE("Execute a project"), N, "icons8-worker_male.png"),
            item(10196, wxTRANSLATE("Manage assignment of collection items to projects"), N, "icons8-classroom.png"),
            item(10197, wxTRANSLATE("Show project statistics"), N, "icons8-statistics.png"),
            scheiding(),
            item(10198, wxTRANSLATE("Modify projects"), N, "icons8-change.png"),
            item(10199, wxTRANSLATE("Delete projects"), N, "icons8-delete.png"),
            item(10200, wxTRANSLATE("Duplicate a project"), N, "icons8-clone.png"),
            scheiding(),
            item(10201, wxTRANSLATE("Show executed projects history"), N, "icons8-historic_ship.png"),
        };

        // ---- Auxiliary windows, Internet settings, Version control
        const std::vector<MenuRij> hulpVenstersRijen = {
            item(10203, wxTRANSLATE("Show Web Browser"), C, "icons8-domain.png", "icons8-invisible.png"),
            item(10204, wxTRANSLATE("Show Image Viewer"), C, "icons8-panorama.png", "icons8-invisible.png"),
            item(10205, wxTRANSLATE("Show Bar Code Manager"), C, "icons8-refresh_barcode.png", "icons8-invisible.png"),
        };

        const std::vector<MenuRij> leverancierRijen = {
            item(10207, wxTRANSLATE("Edit supplier URL strings"), N, geen),
            item(10208, wxTRANSLATE("Backup supplier URL strings in current database"), N, geen),
            item(10209, wxTRANSLATE("Restore supplier URL strings from current database"), N, geen),
            item(10210, wxTRANSLATE("Reset suppliers to default values"), N, geen),
        };

        // The three engines must keep consecutive ids and this order: zoekMachineGekozenHandler
        // turns an id into an index by subtraction, and that index selects the name, template,
        // home page and picture. 10215 is a normal item and so falls outside the radio group.
        const std::vector<MenuRij> zoekMachineRijen = {
            item(10212, wxTRANSLATE("Google"), R, "icons8-google_logo.png"),
            item(10213, wxTRANSLATE("DuckDuckGo"), R, "icons8-duckduckgo.png"),
            item(10214, wxTRANSLATE("Yahoo"), R, "icons8-yahoo.png"),
            item(10215, wxTRANSLATE("Edit search engine url strings"), N, geen),
        };

        const std::vector<MenuRij> internetRijen = {
            submenu(10206, wxTRANSLATE("Supplier selection"), leverancierRijen),
            submenu(10211, wxTRANSLATE("Search Engine"), zoekMachineRijen),
            scheiding(),
            item(10216, wxTRANSLATE("Run the HTTP Server"), C, "icons8-nas.png"),
        };

        // The check rows here name no picture at all, which changes nothing in the menu, since
        // check items are built without one anyway.
        const std::vector<MenuRij> vbsRijen = {
            item(10217, wxTRANSLATE("Employ Version Control for this database"), C, geen),
            scheiding(),
            item(10218, wxTRANSLATE("Request status\tCtrl+Y"), N, "icons8-partly_cloudy_day.png"),
            item(10219, wxTRANSLATE("Request file information"), N, "icons8-information.png"),
            item(10220, wxTRANSLATE("Request a listing of the directory"), N, "icons8-todo_list.png"),
            item(10221, wxTRANSLATE("Update from version control\tCtrl+U"), N, "icons8-down_left_arrow.png"),
            item(10222, wxTRANSLATE("Commit to version control\tCtrl+I"), N, "icons8-checkmark.png"),
            item(10223, wxTRANSLATE("Revert from version control"), N, "icons8-return.png"),
            item(10224, wxTRANSLATE("Custom VBS command"), N, "icons8-customer_support.png"),
            scheiding(),
            item(10225, wxTRANSLATE("Update and commit without dialog"), C, geen),
            item(10226, wxTRANSLATE("Automatic update before opening a database"), C, geen),
            item(10227, wxTRANSLATE("Automatic commit after closing a database"), C, geen),
        };
    }

    // Gives the titles and row tables in the order of the bar. maakMenuBalk pairs this list by
    // position with its array of menu members, so moving, adding or removing an entry here
    // requires the same change there; otherwise a member such as dataViewMenu would point at
    // another menu.
    const std::vector<Menu>& menuBalkRijen()
    {
        // Built at the first call and kept for the rest of the run, so the returned reference
        // stays valid. The titles are catalogue keys and must match to the character, including
        // the space at the end of "Data view ".
        static const std::vector<Menu> balk = {
            {wxTRANSLATE("Database"), &databaseRijen},
            {wxTRANSLATE("Edit"), &bewerkRijen},
            {wxTRANSLATE("Extensive search and modification"), &uitgebreidZoekenRijen},
            {wxTRANSLATE("Collections"), &verzamelingenRijen},
            {wxTRANSLATE("Data view "), &dataViewRijen},
            {wxTRANSLATE("Projects"), &projektenRijen},
            {wxTRANSLATE("Auxiliary windows"), &hulpVenstersRijen},
            {wxTRANSLATE("Internet settings"), &internetRijen},
            {wxTRANSLATE("Version control"), &vbsRijen},
        };
        return balk;
    }

    // Turns the picture name of a row into the key for GetBitmapResource. A bare name gets the
    // folder of the 32x32 icons, so "icons8-new.png" becomes
    // "../../../grafisch/ikonen/32x32/icons8-new.png". A name with a slash, such as
    // "ikoon/icons8-broom.png", is taken as a complete key.
    wxString plaatjeSleutel(const char* plaatje)
    {
        // A null pointer becomes an empty name and comes back as an empty key, without the folder
        // in front of it.
        const wxString naam = wxString::FromUTF8(plaatje ? plaatje : "");
        if (naam.empty() || naam.Contains(wxS("/")))
            return naam;
        return wxS("../../../grafisch/ikonen/32x32/") + naam;
    }
}

using namespace MorvikVensterDBRijen;

namespace
{
    // The pictures are drawn for tool bars; in a menu they are shown at the
    // desktop's menu size, or the rows grow so tall that the Data view menu
    // needs scroll arrows on a 768 pixel screen.
    wxBitmap menuPlaatje(const wxBitmap& plaatje)
    {
        const wxSize maat = wxArtProvider::GetSizeHint(wxART_MENU);
        // The size hint can be -1 by -1 when the platform states no preference. In that case, and
        // for an invalid picture or one that already fits, the picture goes back untouched instead
        // of being scaled to a useless size.
        if (!plaatje.IsOk() || maat.x <= 0 || maat.y <= 0 || plaatje.GetSize() == maat)
            return plaatje;
        // Scaling is done on a wxImage, hence the conversion there and back. Width and height both
        // take the hint's values: with a hint of 16 by 16 a picture of 32 by 32 is halved, while
        // one that is not square is stretched to a square.
        return wxBitmap(plaatje.ConvertToImage().Scale(maat.x, maat.y, wxIMAGE_QUALITY_HIGH));
    }

    // GTK leaves menu pictures out unless the desktop's setting asks for
    // them (off by default); the window's items always show theirs. The
    // calls are looked up in the GTK that wxWidgets already loaded, so the
    // build needs no GTK headers of its own.
    void toonMenuPlaatjes(wxMenu* menu)
    {
#ifdef __WXGTK__
        using TypeFunktie = unsigned long (*)();
        using IsAFunktie = int (*)(void*, unsigned long);
        using ZetFunktie = void (*)(void*, int);
        // The static makes the lookup happen once, at the first menu. The function types above are
        // written out by hand and must agree with GTK's own declarations, because a cast from
        // dlsym is checked by nobody; the type number is taken as unsigned long here.
        static const auto geefType =
            reinterpret_cast<TypeFunktie>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_type"));
        static const auto isA = reinterpret_cast<IsAFunktie>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        static const auto zetAltijd =
            reinterpret_cast<ZetFunktie>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_set_always_show_image"));
        // A GTK without the image menu item lacks these functions. The menus then work as usual
        // and the desktop's setting decides about the pictures.
        if (!geefType || !isA || !zetAltijd)
            return;
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            // The function calls itself for each sub-menu, so one call on a top-level menu reaches
            // all levels below it.
            if (item->IsSubMenu())
                toonMenuPlaatjes(item->GetSubMenu());
            else if (item->GetBitmap().IsOk())
            {
                void* widget = item->GetMenuItem();
                // Not every menu item is an image item in GTK, and the setter accepts that type
                // alone, so the type is asked first. Setting the property again does no harm,
                // which allows toonPopupMenu to call this each time a menu opens.
                if (widget && isA(widget, geefType()))
                    zetAltijd(widget, 1);
            }
        }
#else
        wxUnusedVar(menu);
#endif
    }

    // The nine titles side by side are wider than 800 pixels, and GTK never
    // makes a window narrower than its menu bar: in a narrow window the
    // titles end in "..." instead.
    void laatTitelsInkorten(wxMenuBar* balk)
    {
#ifdef __WXGTK__
        using KindFunktie = void* (*)(void*);
        using TypeFunktie = unsigned long (*)();
        using IsAFunktie = int (*)(void*, unsigned long);
        using InkortFunktie = void (*)(void*, int);
        // Four functions are needed: one to reach the label inside the title, two to make sure
        // that it is a label, and one to set the shortening. If one is not found, the titles keep
        // their full width.
        static const auto kind = reinterpret_cast<KindFunktie>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
        static const auto labelType = reinterpret_cast<TypeFunktie>(dlsym(RTLD_DEFAULT, "gtk_label_get_type"));
        static const auto isA = reinterpret_cast<IsAFunktie>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        static const auto inkorten = reinterpret_cast<InkortFunktie>(dlsym(RTLD_DEFAULT, "gtk_label_set_ellipsize"));
        if (!kind || !labelType || !isA || !inkorten)
            return;
        // Pango numbers its modes none, start, middle, end from 0, so 3 cuts off the end of the
        // text. It is repeated here because the Pango headers are not included.
        constexpr int PANGO_INKORTEN_EIND = 3;
        for (size_t i = 0; i < balk->GetMenuCount(); ++i)
        {
            // In wxGTK, m_owner is the widget of the menu's title on the bar and is filled in when
            // the menu is appended. This function must therefore run after the Append calls; a
            // menu without such a widget is skipped.
            void* titel = balk->GetMenu(i)->m_owner;
            void* label = titel ? kind(titel) : nullptr;
            if (label && isA(label, labelType()))
                inkorten(label, PANGO_INKORTEN_EIND);
        }
#else
        wxUnusedVar(balk);
#endif
    }
}

// Builds one menu from its rows and calls itself for each sub-menu row; Database, for example,
// goes by way of 10108 to 10109. The caller owns the result until it hands it to a menu bar or a
// parent menu. Labels are translated at this moment, so a menu that exists does not follow a later
// change of language.
wxMenu* MorvikVensterDB::bouwMenu(const std::vector<MenuRij>& rijen)
{
    auto* menu = new wxMenu;
    for (const MenuRij& rij : rijen)
    {
        const wxString label = wxGetTranslation(wxString::FromUTF8(rij.label));
        // The first character decides: an empty help text is not looked up and stays empty. The
        // pointer itself must not be null, which item(), submenu() and scheiding() see to by
        // filling in leeg.
        const wxString help = *rij.help ? wxGetTranslation(wxString::FromUTF8(rij.help)) : wxString();
        switch (rij.soort)
        {
        case Soort::scheiding:
            menu->AppendSeparator();
            break;
        case Soort::submenu:
            // The parent menu takes over the new sub-menu and deletes it with itself. A row of
            // this kind must have its sub pointer set, as it is followed without a test.
            menu->Append(rij.id, label, bouwMenu(*rij.sub), help);
            break;
        // A wxMenu has no place for a control, so a row of this kind is passed over and leaves no
        // gap.
        case Soort::control:
            break;
        default:
        {
            const wxItemKind soort =
                rij.soort == Soort::check ? wxITEM_CHECK : rij.soort == Soort::radio ? wxITEM_RADIO : wxITEM_NORMAL;
            auto* item = new wxMenuItem(menu, rij.id, label, help, soort);
            // GTK draws its own mark on check and radio items and no
            // picture beside it: only normal items get theirs.
            if (rij.plaatje && soort == wxITEM_NORMAL)
                item->SetBitmap(menuPlaatje(GetBitmapResource(plaatjeSleutel(rij.plaatje))));
            // Appended after its picture has been set, so that the native item is made with the
            // picture in place. From here on the menu owns the item.
            menu->Append(item);
            break;
        }
        }
    }
    return menu;
}

// Builds the whole bar and sets the menu members, which Init left null. It has to run before code
// that uses those members or looks up items on the bar, such as vulGridMenus and
// bindMenuOpdrachten.
void MorvikVensterDB::maakMenuBalk()
{
    auto* balk = new wxMenuBar;
    const std::vector<Menu>& menus = menuBalkRijen();
    // The addresses of the members in the order of menuBalkRijen: entry 4, for instance, pairs
    // "Data view " with dataViewMenu. The loop below runs to the length of that list and not of
    // this array, so a tenth menu there needs a tenth address here, or the write goes past the
    // end.
    std::array<wxMenu**, 9> leden = {&databaseMenu,      &bewerkMenu,     &uitgebreidZoekenMenu,
                                     &verzamelingenMenu, &dataViewMenu,   &projektenMenu,
                                     &hulpVenstersMenu,  &internetMenu,   &vbsMenu};
    for (size_t i = 0; i < menus.size(); ++i)
    {
        wxMenu* menu = bouwMenu(*menus[i].rijen);
        *leden[i] = menu;
        // Works on the native items, so it comes after the menu has been filled completely.
        toonMenuPlaatjes(menu);
        balk->Append(menu, wxGetTranslation(wxString::FromUTF8(menus[i].titel)));
    }
    // The creation's own marks; the preferences set the rest afterwards.
    balk->Check(10107, true);
    // Marks the first item of the resizing group, the choice without any resizing.
    balk->Check(10110, true);
    // The frame takes over the bar with its menus. The members are then plain pointers into it and
    // are not deleted separately.
    SetMenuBar(balk);
    laatTitelsInkorten(balk);

    // The columns of the shown view are listed in the sub-menu of 10184; it
    // is empty until a collection or project is shown.
    wxMenu* keuzeOuder = nullptr;
    // FindItem also searches the sub-menus, which is needed because 10184 lies below 10182. It
    // wants an address for the menu that holds the item; that result is not used further.
    if (wxMenuItem* kolomKeuze = dataViewMenu->FindItem(10184, &keuzeOuder))
        kolomZichtbaarheidMenu = kolomKeuze->GetSubMenu();
    // Destroy deletes the placeholder item, where Remove would merely detach it and leave it to
    // the caller.
    if (kolomZichtbaarheidMenu)
        kolomZichtbaarheidMenu->Destroy(10185);
}

// Fills the two right-click menus of the grid. It appends without clearing first, so a second call
// would list everything twice; bindMenuOpdrachten calls it once, when the menu bar already exists.
void MorvikVensterDB::vulGridMenus()
{
    // Each entry copies the menu-bar item of its id: label (with its key)
    // and picture; a later relabelling of the menu bar does not reach it.
    const int scheiding = wxID_SEPARATOR;
    // The order of the ids is the order on the screen. wxID_SEPARATOR serves as the mark for a
    // dividing line, and as a negative number it cannot be mistaken for one of the commands.
    const std::vector<int> verzameling = {10167, 10168, 10170, 10174, 10175, 10176, 10177, scheiding,
                                          10135, 10171, 10172, 10173, scheiding, wxID_DOWN, wxID_UP, wxID_MORE,
                                          scheiding, wxID_DUPLICATE, wxID_DELETE, scheiding, 10187, 10189};
    // The project menu is shorter: it has no image commands and no duplicate, and adds 10169,
    // which copies the part number to the selected project field.
    const std::vector<int> projekt = {10135, 10171, 10167, 10168, 10169, scheiding, wxID_DOWN, wxID_UP,
                                      wxID_MORE, scheiding, wxID_DELETE, scheiding, 10187, 10189};
    wxMenuBar* balk = GetMenuBar();
    for (const auto& [menu, ids] : {std::pair{gridMenuVerzameling, &verzameling}, std::pair{gridMenuProjekt, &projekt}})
    {
        for (int id : *ids)
        {
            if (id == scheiding)
            {
                menu->AppendSeparator();
                continue;
            }
            // An id that is not on the menu bar is left out of the pop-up, without a message and
            // without an empty line.
            const wxMenuItem* bron = balk->FindItem(id);
            if (!bron)
                continue;
            // The copy carries the same id as its source, so a click arrives as the same menu
            // command and needs no handler of its own. Its kind is fixed as normal, so a check or
            // radio item added to the lists would appear without its mark.
            auto* kopie = new wxMenuItem(menu, id, bron->GetItemLabel(), wxEmptyString, wxITEM_NORMAL);
            // The picture has already been brought to menu size by bouwMenu, so it is reused
            // without scaling.
            if (bron->GetBitmap().IsOk())
                kopie->SetBitmap(bron->GetBitmap());
            menu->Append(kopie);
        }
        toonMenuPlaatjes(menu);
    }
}

// Chooses the pop-up by the mode of the grid: 0 opens the collection menu, 1 the project menu. In
// another mode the click is skipped, so that the grid's further handling still gets it.
void MorvikVensterDB::dataRKlikHandler(wxGridEvent& event)
{
    // Without a grid base the mode counts as 2, which matches neither menu and so ends in Skip.
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    if (modus == 0)
        toonPopupMenu(gridMenuVerzameling);
    else if (modus == 1)
        toonPopupMenu(gridMenuProjekt);
    else
        event.Skip();
}

// Shows a menu at the mouse position. The menu stays the property of the caller, so the same one
// can be shown again at the next click.
void MorvikVensterDB::toonPopupMenu(wxMenu* menu)
{
    // Every pop-up shows its pictures, also those of the entry form.
    toonMenuPlaatjes(menu);
    PopupMenu(menu);
}

// Switches five entries of the Edit menu between their wording for rows and for columns. The ids
// and keys stay the same, so the same commands arrive in both modes.
void MorvikVensterDB::zetSelektieModusLabels(bool kolomModus)
{
    // Labels with their keys, translated as one text each, so the keys stay.
    struct Label
    {
        int id;
        const char* rij;
        const char* kolom;
    };
    // The texts for rows repeat those in bewerkRijen, because they are put back when the selection
    // returns to rows. A label changed in that table must be changed here too, or the menu shows
    // the old wording after the first switch.
    static const Label labels[] = {
        {10038, wxTRANSLATE("Set Item\tCtrl+Shift+F2"), wxTRANSLATE("Set value in column\tCtrl+Shift+F2")},
        {10137, wxTRANSLATE("Copy item\tCtrl+Alt+C"), wxTRANSLATE("Copy text from column\tCtrl+Alt+C")},
        {10138, wxTRANSLATE("Paste item\tCtrl+Alt+V"), wxTRANSLATE("Paste text in column\tCtrl+Alt+V")},
        {10139, wxTRANSLATE("Cut item\tCtrl+Alt+X"), wxTRANSLATE("Cut text in column\tCtrl+Alt+X")},
        {wxID_DELETE, wxTRANSLATE("Delete item\tCtrl+W"), wxTRANSLATE("Delete text in column\tCtrl+W")},
    };
    // The menu is null from Init until maakMenuBalk has run, and a call in that time has nothing
    // to relabel.
    if (!bewerkMenu)
        return;
    // SetLabel replaces the whole label including the part behind \t, so a text without its key
    // would take the shortcut away.
    for (const Label& label : labels)
        bewerkMenu->SetLabel(label.id, wxGetTranslation(wxString::FromUTF8(kolomModus ? label.kolom : label.rij)));
}

// The constructor calls this once, after the controls have been made and the preferences read. It
// fills the pop-up menus, joins the file history to the Database menu and binds the handlers whose
// ids form a range.
void MorvikVensterDB::bindMenuOpdrachten()
{
    vulGridMenus();

    // The file history below "Quit": the entries open their file when
    // clicked, and only while no database is open.
    konfiguratie->SetPath(wxS("/Operationeel/GekozenBestanden"));
    // Load reads from the current path of the configuration, so the path is set just before it and
    // put back to the root just after, where it no longer affects later reads.
    bestandGeschiedenis.Load(*konfiguratie);
    konfiguratie->SetPath(wxS("/"));
    // UseMenu must come before AddFilesToMenu, which adds the loaded names to the menus that are
    // registered at that moment.
    bestandGeschiedenis.UseMenu(databaseMenu);
    bestandGeschiedenis.AddFilesToMenu();
    // The constructor gave the history nine entries starting at wxID_FILE1, which is exactly this
    // range. A longer history would need more ids here and in the update handler below.
    Bind(wxEVT_MENU, &MorvikVensterDB::OnOpenClick, this, wxID_FILE1, wxID_FILE9);
    Bind(wxEVT_UPDATE_UI, &MorvikVensterDB::OnGeenDatabaseUpdate, this, wxID_FILE1, wxID_FILE9);

    // The column-visibility items come and go with every view switch; their
    // ids are bound once here so that refilling the menus adds no handler.
    Bind(wxEVT_MENU, &MorvikVensterDB::wisselKolomZichtbaarheid, this, KOLOM_VERZAMELING_ID,
         KOLOM_VERZAMELING_ID + KOLOM_IDS - 1);
    // The last id of a Bind range is included, hence the minus 1: the range covers KOLOM_IDS ids.
    // Collections and projects each have a range of their own, with one handler for both, and the
    // two must not overlap.
    Bind(wxEVT_MENU, &MorvikVensterDB::wisselKolomZichtbaarheid, this, KOLOM_PROJEKT_ID,
         KOLOM_PROJEKT_ID + KOLOM_IDS - 1);
}
