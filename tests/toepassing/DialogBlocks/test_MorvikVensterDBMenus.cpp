// The main window's menus, tool bar and event table: the structure of every
// menu and of the main tool bar against the tables of the design, the
// pictures, the update rules, which commands run and which stay greyed, the
// key hook, the column items and the file history.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "MorvikVensterPlaatjes.h"
#include "../morvikTestApplikatie.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include "../programmaProef.h"
#include "../browserProef.h"
#include "MorvikWebBrowser.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/accel.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stockitem.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/webview.h>
#include <wx/weakref.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the text as UTF-8 bytes, so that it compares with the literals of the tables and gtest
    // prints it readably.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Opens protected members of the main window to the tests and replaces two of its virtual
    // steps. The window asks geefFocusVenster where the keyboard is and toonPopupMenu to show a
    // menu, so a test can name the focused window and look at the menus without a user at the
    // screen.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::GetEventTable;
        using MorvikVensterDB::bestandGeschiedenis;
        using MorvikVensterDB::dataViewMenu;
        using MorvikVensterDB::databaseMenu;
        using MorvikVensterDB::kolomMenuVerzameling;
        using MorvikVensterDB::kolomZichtbaarheidMenu;
        using MorvikVensterDB::onmiddelijkeDelete;
        using MorvikVensterDB::verzamelingKolommenMasker;

        using MorvikVensterDB::gridMenuProjekt;
        using MorvikVensterDB::gridMenuVerzameling;

        // The window reported as having the keyboard while echteFocus is false; null means none.
        // It is not owned: the tests set it back to null before they destroy the control it points
        // to.
        wxWindow* focus = nullptr;
        // Set by the test that sends real keys through the X server, where the true focus has to
        // decide.
        bool echteFocus = false;
        // The menus the window wanted to show, in order. They stay the window's property.
        std::vector<wxMenu*> getoond;

    protected:
        wxWindow* geefFocusVenster() const override
        {
            return echteFocus ? MorvikVensterDB::geefFocusVenster() : focus;
        }
        // Records the menu in place of showing it, since a real pop-up would wait for a choice.
        void toonPopupMenu(wxMenu* menu) override { getoond.push_back(menu); }
    };

    wxString schermafdrukPad(const char* naam)
    {
        // The folder is picked once, at the first call, so the pictures of one run end up
        // together. The environment variable goes first; when it is unset or empty a new test
        // folder is made.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // One row of a menu as the design lists it: depth below the menu bar
    // menu, kind (N normal, C check, R radio, M sub-menu, - separator), id,
    // label, accelerator and picture file.
    struct Verwacht
    {
        // 0 is an item directly in the menu; the items of a sub-menu count one more than the
        // sub-menu's own row.
        int diepte;
        char soort;
        int id;
        const char* label;
        // An empty text is a demand as well: the item may then have no accelerator.
        const char* sneltoets;
        // The name as the design writes it; sleutel() makes the picture key from it. It is
        // compared for kind N only, where an empty name means that the item may show no picture.
        const char* plaatje;
    };

    // One list per menu, in the order of the menu bar. The rows are compared by position, so a
    // sub-menu's rows come directly after its M row, as loop() visits them: 10108 at depth 0,
    // 10109 at depth 1, 10110 at depth 2, and later 10126 back at depth 1. A new menu item needs
    // its row at the same place here.
    const std::vector<std::vector<Verwacht>> verwachteMenus = {
    // Menu "Database" (stock ids under their wxWidgets names; pict
    {
        {0, 'N', 5002, "Create a new Database", "Ctrl+N", "icons8-new.png"},
        {0, 'N', 10093, "Create a new Memory Database", "Ctrl+Shift+N", "icons8-new.png"},
        {0, 'N', 5000, "Open a database", "Ctrl+O", "icons8-opened_folder.png"},
        {0, 'N', 10094, "Open a database in read-only mode", "Ctrl+Shift+O", "icons8-telescope.png"},
        {0, 'N', 5001, "Close the database", "Ctrl+D", "icons8-close_sign.png"},
        {0, 'N', 10095, "Change to read-only mode", "Ctrl+L", "icons8-key_exchange.png"},
        {0, 'N', 5004, "Save a backup copy of the database", "", "icons8-save_as.png"},
        {0, 'C', 10096, "Database operating in safe mode", "", "icons8-beach_umbrella.png"},
        {0, 'N', 10097, "Show Database Information", "", "icons8-information.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10098, "Run the Morvik Wizard", "", "icons8-wizard.png"},
        {0, 'N', 10099, "Demo database", "", "icons8-training.png"},
        {0, '-', 0, "", "", ""},
        {0, 'M', 10100, "Database maintenance and options", "", ""},
        {1, '-', 0, "", "", ""},
        {1, 'N', 10101, "Vacuum the database", "", "icons8-housekeeper_male.png"},
        {1, 'N', 10102, "Repair the database", "", "icons8-watch_your_step.png"},
        {1, 'C', 10103, "Employ the advanced and efficient database modification mechanism", "", "icons8-fast_track_female.png"},
        {1, '-', 0, "", "", ""},
        {1, 'N', 10106, "Check for updates on the Zembrel FTP server now", "", "icons8-software_installer.png"},
        {1, 'C', 10107, "Check for updates on the Zembrel FTP server at startup", "", "icons8-ask.png"},
        {1, '-', 0, "", "", ""},
        {1, 'N', 5014, "About this programme", "", "Zembrel_zeerklein.jpg"},
        {0, 'M', 10108, "Settings", "", ""},
        {1, 'M', 10109, "Grid column and row auto size action settings", "", ""},
        {2, 'R', 10110, "No resizing done", "", "icons8-table_1.png"},
        {2, 'R', 10111, "Automatic resizing of rows", "", "icons8-row.png"},
        {2, 'R', 10112, "Automatic resizing of columns", "", "icons8-column.png"},
        {2, 'R', 10113, "Automatic resizing of rows and columns (not recommended)", "", "icons8-columns.png"},
        {2, '-', 0, "", "", ""},
        {2, 'C', 10114, "Skip resizing very large columns", "", "icons8-fast_forward.png"},
        {1, 'M', 10115, "Data entry settings", "", ""},
        {2, 'C', 5105, "Static search", "", "icons8-snail.png"},
        {2, 'C', 10116, "Execute single delete immediately", "", "icons8-cancel.png"},
        {2, 'C', 10117, "Clear entry fields after addition", "", "icons8-housekeeper_female.png"},
        {2, 'C', 10118, "Sort descriptors on popularity", "", "icons8-filled_like.png"},
        {2, 'C', 10119, "Use descriptors universally", "", "icons8-university.png"},
        {2, 'C', 10120, "Generate part number automatically when empty", "", "icons8-light_automation.png"},
        {2, 'C', 10121, "Automatic entry of bar code items", "", "icons8-barcode_scanner_2.png"},
        {1, 'M', 10122, "Version Control setup", "", ""},
        {2, 'R', 10123, "No version control", "", ""},
        {2, 'R', 10124, "SVN version control", "", "Subversion.png"},
        {2, 'R', 10125, "Git version control", "", "Git.png"},
        {1, 'N', 10126, "Set the interface language", "", "icons8-language.png"},
        {1, 'N', 10127, "Set the default currency unit", "", "icons8-currency_exchange.png"},
        {1, 'N', 10128, "Select font for grid data", "", "icons8-lowercase.png"},
        {1, 'N', 10129, "Select the grid background colour for collections", "", "icons8-rgb_circle_1.png"},
        {1, 'N', 10130, "Select the grid background colour for projects", "", "icons8-rgb_circle_1.png"},
        {1, 'N', 10249, "Select the background colour for the application", "", "icons8-rgb_circle_1.png"},
        {1, 'N', 10250, "Reset all colours to their default values", "", "icons8-refresh.png"},
        {1, 'C', 10131, "Rescale loaded images automatically", "", "icons8-resize.png"},
        {1, 'N', 5011, "Print Setup", "", "icons8-page_setup.png"},
        {1, 'C', 10132, "Provide tooltips for help", "", "icons8-about_us_female.png"},
        {1, '-', 0, "", "", ""},
        {1, 'N', 10133, "Store current settings to disk", "Ctrl+shift+S", "icons8-save.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 5006, "Quit", "Ctrl+Q", "icons8-logout_rounded.png"},
    },
    // Edit menu (title "Edit"):
    {
        {0, 'N', 10134, "Edit cell", "F2", "icons8-edit_user.png"},
        {0, 'N', 10135, "Edit cell in dialog", "Shift+F2", "icons8-edit_user.png"},
        {0, 'N', 5032, "Copy cell content", "Ctrl+C", "icons8-copy.png"},
        {0, 'N', 5033, "Paste cell content", "Ctrl+V", "icons8-paste.png"},
        {0, 'N', 5031, "Cut cell content", "Ctrl+X", "icons8-cut.png"},
        {0, 'N', 5119, "Remove cell content", "Ctrl+E", "icons8-broomklein.png"},
        {0, 'N', 5037, "Toggle selection of all cells", "Ctrl+A", "icons8-show_all_views.png"},
        {0, 'C', 10136, "Grid column or row selection mode", "", "icons8-select_column.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10038, "Set Item", "Ctrl+Shift+F2", "icons8-running_rabbit.png"},
        {0, 'N', 10137, "Copy item", "Ctrl+Alt+C", "icons8-running_rabbit.png"},
        {0, 'N', 10138, "Paste item", "Ctrl+Alt+V", "icons8-running_rabbit.png"},
        {0, 'N', 10139, "Cut item", "Ctrl+Alt+X", "icons8-running_rabbit.png"},
        {0, 'N', 5036, "Duplicate item", "Ctrl+K", "icons8-replicate_rows32.png"},
        {0, 'N', 5038, "Delete item", "Ctrl+W", "icons8-delete.png"},
        {0, 'N', 10140, "Move item", "Ctrl+M", "icons8-skateboarding.png"},
        {0, 'N', 10141, "Clear all items from the clipboard", "", "ikoon/icons8-broom.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 5007, "Undo the pending database change", "Ctrl+Z", "icons8-undo.png"},
        {0, 'N', 10142, "Commit the pending database change", "Ctrl+S", "icons8-accept_database.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10143, "Search text", "Ctrl+F", "icons8-credit_control.png"},
        {0, 'N', 5039, "Search and Replace", "Ctrl+R", "icons8-card_exchange.png"},
    },
    // Extensive search menu (title "Extensive search and modificat
    {
        {0, 'N', 5102, "Apply input", "F3", "icons8-reviewer.png"},
        {0, 'N', 5036, "Copy item to Search and Add", "F4", "icons8-insert_row_below.png"},
        {0, 'N', 5035, "Find an item on the internet", "F5", "ikoon/icons8-duckduckgo.png"},
    },
    // Collections menu (title "Collections"):
    {
        {0, 'N', 10144, "Add a collection", "", "icons8-add_list.png"},
        {0, 'N', 10145, "Show collection statistics", "", "icons8-statistics.png"},
        {0, 'N', 10146, "Show a gallery with images from the collection", "", "icons8-image.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10147, "Import a collection from an external Morvik database", "", "icons8-cargo_ship.png"},
        {0, 'N', 10148, "Import or export items from or to an external Morvik database", "", "icons8-cargo_wagon.png"},
        {0, 'N', 10149, "Import a Bill Of Materials (BOM) into the current collection.", "", "icons8-import_csv.png"},
        {0, 'N', 10150, "Import items based on a list of images into the current collection.", "", "ikoon/importAfbeeldingenIkoon.jpg"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10151, "Modify collections", "", "icons8-change.png"},
        {0, 'N', 10152, "Delete collections", "", "icons8-delete.png"},
        {0, 'N', 10153, "Duplicate a collection", "", "icons8-clone.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 5111, "Clear all items from one or more collections", "", "icons8-delete.png"},
        {0, 'M', 10154, "Options for the collections", "", ""},
        {1, 'N', 10155, "Edit collection types", "", ""},
        {1, 'M', 10156, "Edit", "", ""},
        {2, 'N', 10157, "Edit second field descriptor", "", "icons8-edit_user.png"},
        {2, 'N', 10158, "Edit third field descriptors", "", "icons8-edit_user.png"},
        {2, 'N', 10159, "Edit fourth field descriptors", "", "icons8-edit_user.png"},
        {1, 'M', 10160, "Clean up", "", ""},
        {2, 'N', 10161, "Clean up second field descriptors", "", "icons8-housekeeper_female.png"},
        {2, 'N', 10162, "Clean up third field descriptors", "", "icons8-housekeeper_female.png"},
        {2, 'N', 10163, "Clean up fourth field descriptors", "", "icons8-housekeeper_female.png"},
        {0, 'N', 5034, "Clear", "F2", "icons8-clear_search.png"},
    },
    // Data view menu (title "Data view "):
    {
        {0, 'R', 10164, "Show collections", "", "icons8-book_shelf.png"},
        {0, 'R', 10165, "Show projects", "", "icons8-crane.png"},
        {0, 'N', 10166, "Refresh the grid", "", "icons8-refresh.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10167, "Copy the item's name to clipboard", "", "icons8-name_tag.png"},
        {0, 'N', 10168, "Copy the item's part number to clipboard", "", "icons8-barcode.png"},
        {0, 'N', 10169, "Copy the item's part number to the selected project field.", "", "icons8-barcode.png"},
        {0, 'N', 10170, "Copy this item to extensive search and modification", "", "icons8-insert_row_below.png"},
        {0, 'N', 10171, "Show or edit the item's description in a popup window", "Ctrl+G", "icons8-gps_receiving.png"},
        {0, 'N', 10172, "Load the item's URL in the web browser", "Ctrl+T", "icons8-download_2.png"},
        {0, 'N', 10173, "Find the item's part number with the selected supplier", "", "icons8-supplier.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10174, "Copy the item's associated image", "", "icons8-image.png"},
        {0, 'N', 10175, "Paste an image into the item", "", "icons8-ios_photos.png"},
        {0, 'N', 10176, "Delete the item's associated image", "", "icons8-remove_image.png"},
        {0, 'N', 10177, "Crop the item's associated image to standard size", "", "icons8-barbershop.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 5120, "Increase selected items with one", "Ctrl+UP", "icons8-greenplus.png"},
        {0, 'N', 5121, "Decrease selected items with one", "Ctrl+DOWN", "icons8-minus.png"},
        {0, 'N', 10178, "Increase selected items with ten", "Ctrl+PAGEUP", "icons8-keycap_10.png"},
        {0, 'N', 10179, "Decrease selected items with ten", "Ctrl+PAGEDOWN", "icons8-keycap_10.png"},
        {0, 'N', 5109, "Change quantity of selected items", "Ctrl+H", "icons8-20.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10180, "Auto generate part numbers", "", "icons8-reflector_bulb.png"},
        {0, 'N', 10181, "Merge selected items", "", "icons8-merge.png"},
        {0, '-', 0, "", "", ""},
        {0, 'M', 10182, "Column visibility", "", ""},
        {1, 'N', 10183, "Show all columns", "", ""},
        {1, 'M', 10184, "Select which columns to display", "", ""},
        {0, 'M', 10186, "Grid column and row size actions", "", ""},
        {1, 'N', 10187, "Resize current column", "", "icons8-column.png"},
        {1, 'N', 10188, "Resize all columns", "", "icons8-columns.png"},
        {1, '-', 0, "", "", ""},
        {1, 'N', 10189, "Resize currently selected rows", "", "icons8-row.png"},
        {1, 'N', 10190, "Resize all rows", "", "icons8-rows.png"},
        {0, 'M', 10247, "Export and print", "", ""},
        {1, 'N', 10191, "Export current view to a CSV file", "", "icons8-export_csv.png"},
        {1, 'N', 10192, "Export a selected view to a CSV file", "", "icons8-export_csv.png"},
        {1, 'N', 10193, "Export current view to an HTML file", "", "icons8-html_filetype.png"},
        {1, 'N', 5010, "Print", "Ctrl+P", "icons8-print.png"},
    },
    // Projects menu (title "Projects"):
    {
        {0, 'N', 10194, "Add a project", "", "icons8-road_worker.png"},
        {0, 'N', 10195, "Execute a project", "", "icons8-worker_male.png"},
        {0, 'N', 10196, "Manage assignment of collection items to projects", "", "icons8-classroom.png"},
        {0, 'N', 10197, "Show project statistics", "", "icons8-statistics.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10198, "Modify projects", "", "icons8-change.png"},
        {0, 'N', 10199, "Delete projects", "", "icons8-delete.png"},
        {0, 'N', 10200, "Duplicate a project", "", "icons8-clone.png"},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10201, "Show executed projects history", "", "icons8-historic_ship.png"},
    },
    // Auxiliary windows menu (title "Auxiliary windows"):
    {
        {0, 'C', 10203, "Show Web Browser", "", "icons8-domain.png"},
        {0, 'C', 10204, "Show Image Viewer", "", "icons8-panorama.png"},
        {0, 'C', 10205, "Show Bar Code Manager", "", "icons8-refresh_barcode.png"},
    },
    // Internet settings menu (title "Internet settings"):
    {
        {0, 'M', 10206, "Supplier selection", "", ""},
        {1, 'N', 10207, "Edit supplier URL strings", "", ""},
        {1, 'N', 10208, "Backup supplier URL strings in current database", "", ""},
        {1, 'N', 10209, "Restore supplier URL strings from current database", "", ""},
        {1, 'N', 10210, "Reset suppliers to default values", "", ""},
        {0, 'M', 10211, "Search Engine", "", ""},
        {1, 'R', 10212, "Google", "", "icons8-google_logo.png"},
        {1, 'R', 10213, "DuckDuckGo", "", "icons8-duckduckgo.png"},
        {1, 'R', 10214, "Yahoo", "", "icons8-yahoo.png"},
        {1, 'N', 10215, "Edit search engine url strings", "", ""},
        {0, '-', 0, "", "", ""},
        {0, 'C', 10216, "Run the HTTP Server", "", "icons8-nas.png"},
    },
    // Version control menu (title "Version control"):
    {
        {0, 'C', 10217, "Employ Version Control for this database", "", ""},
        {0, '-', 0, "", "", ""},
        {0, 'N', 10218, "Request status", "Ctrl+Y", "icons8-partly_cloudy_day.png"},
        {0, 'N', 10219, "Request file information", "", "icons8-information.png"},
        {0, 'N', 10220, "Request a listing of the directory", "", "icons8-todo_list.png"},
        {0, 'N', 10221, "Update from version control", "Ctrl+U", "icons8-down_left_arrow.png"},
        {0, 'N', 10222, "Commit to version control", "Ctrl+I", "icons8-checkmark.png"},
        {0, 'N', 10223, "Revert from version control", "", "icons8-return.png"},
        {0, 'N', 10224, "Custom VBS command", "", "icons8-customer_support.png"},
        {0, '-', 0, "", "", ""},
        {0, 'C', 10225, "Update and commit without dialog", "", ""},
        {0, 'C', 10226, "Automatic update before opening a database", "", ""},
        {0, 'C', 10227, "Automatic commit after closing a database", "", ""},
    },
    };

    // An item as loop() met it, with its depth. The item stays the property of its menu, so the
    // entry is valid only as long as the window lives.
    struct Gevonden
    {
        int diepte;
        wxMenuItem* item;
    };

    // Walks a menu depth first: the item itself is added before the items of its sub-menu, all
    // into the one list. That gives the same flat order as the rows of verwachteMenus.
    void loop(wxMenu* menu, int diepte, std::vector<Gevonden>& uit)
    {
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            uit.push_back({diepte, item});
            if (item->IsSubMenu())
                loop(item->GetSubMenu(), diepte + 1, uit);
        }
    }

    // Separators and sub-menus are asked for first because neither is a check or radio item:
    // without those two questions both would come out as 'N'.
    char soortVan(const wxMenuItem* item)
    {
        if (item->IsSeparator())
            return '-';
        if (item->IsSubMenu())
            return 'M';
        if (item->IsCheck())
            return 'C';
        if (item->IsRadio())
            return 'R';
        return 'N';
    }

    // The picture key of a file name as the design gives it.
    wxString sleutel(const std::string& plaatje)
    {
        // The logo lies one folder above the other pictures, names that begin with "ikoon/" are
        // keys already, and the rest get the folder of the 32x32 pictures in front.
        if (plaatje == "Zembrel_zeerklein.jpg")
            return wxS("../../../grafisch/ikonen/Zembrel_zeerklein.jpg");
        // rfind with position 0 looks at the start of the name only, so this asks whether the name
        // begins with "ikoon/".
        if (plaatje.rfind("ikoon/", 0) == 0)
            return wxString::FromUTF8(plaatje);
        return wxS("../../../grafisch/ikonen/32x32/") + wxString::FromUTF8(plaatje);
    }

    // Every id with a wxEVT_MENU entry in the window's static table.
    std::set<int> menuEntries(const wxEventTable* tabel)
    {
        std::set<int> ids;
        // The table has no length: an entry without a function ends it. Handlers added with Bind
        // are not in it, nor are those of the base classes, and of an entry for a range only the
        // first id is taken.
        for (const wxEventTableEntry* entry = tabel->entries; entry->m_fn; ++entry)
            if (entry->m_eventType == wxEVT_MENU)
                ids.insert(entry->m_id);
        return ids;
    }

    // Whether the update rules enable the id now, as a menu asks.
    bool ingeschakeld(wxFrame* venster, int id)
    {
        // Sends the question a menu would send, with a menu as the event object, because the
        // window's rules tell a menu that asks from a button with the same id.
        wxUpdateUIEvent vraag(id);
        vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
        venster->ProcessWindowEvent(vraag);
        // When no rule calls Enable the event has no answer, and wxWidgets then leaves the item as
        // it is. That counts as enabled here.
        return !vraag.GetSetEnabled() || vraag.GetEnabled();
    }

    // Counts the menu commands that reach the window, per id.
    struct Teller
    {
        // Bind keeps a copy of the function object it is given, so the tests pass
        // std::ref(teller); the counts would otherwise go into that copy. The operator does not
        // call Skip, and handlers added with Bind are asked before the static table, so a counted
        // command does not also run the window's own handler from the table.
        std::map<int, int> aantal;
        void operator()(wxCommandEvent& event) { ++aantal[event.GetId()]; }
    };

    // A shown main window without a database, which is the state in which commands that need a
    // database are greyed. Tests for the other states use MenuDBTest.
    class MenuTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A database left open by an earlier test would change what the update rules answer.
            ASSERT_FALSE(morvikApp().isOpen());
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            // Lets the events of showing the window, such as its first sizes, run out before a
            // test looks at it.
            MorvikTest::verwerkEvents(100);
        }

        void TearDown() override
        {
            // Null when the test closed the window itself or has not built one.
            if (venster)
            {
                // Destroy only marks a top-level window for deletion; it is deleted when events
                // are handled, so these are run before the next test.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
        }

        ProefVenster* venster = nullptr;
    };

    // Starts each test with a database file on disk that is closed again, and no window yet. The
    // test decides how the file is opened and when the window is built, so one file serves the
    // writable, read-only and no-database states.
    class MenuDBTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            // The columns for items and projects are made, the database is started once and the
            // result is committed, so that the file at pad can be opened like one from an earlier
            // session.
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
        }

        void TearDown() override
        {
            // The window goes first, while the application still has what the base class takes
            // down after it.
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // Opens the file before the window is built, then starts the window on it. The start is
        // expected to ask one question when the file can be written, and none when it is
        // read-only, because a collection could not be added there.
        void bouwEnStart(bool alleenLezen)
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), alleenLezen, wxEmptyString), 0);
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            // An empty file that can take one is offered a collection: No.
            if (alleenLezen)
            {
                GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0));
            }
            else
            {
                wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0), BeantwoordBericht(wxID_NO));
            }
            MorvikTest::verwerkEvents(50);
        }

        ProefVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ menu bar

TEST_F(MenuTest, MenuBalkEnElkMenuVolgensDeTabellen)
{
    wxMenuBar* balk = venster->GetMenuBar();
    ASSERT_NE(balk, nullptr);
    // The titles are compared to the letter: "Data view " ends in a space. Their order is also
    // that of the lists in verwachteMenus.
    const std::vector<std::string> titels = {"Database", "Edit", "Extensive search and modification", "Collections",
                                             "Data view ", "Projects", "Auxiliary windows", "Internet settings",
                                             "Version control"};
    // Both counts have to fit before the loop uses one index for the bar, the titles and the
    // tables.
    ASSERT_EQ(balk->GetMenuCount(), titels.size());
    ASSERT_EQ(verwachteMenus.size(), titels.size());
    for (size_t m = 0; m < titels.size(); ++m)
    {
        SCOPED_TRACE(titels[m]);
        EXPECT_EQ(s(balk->GetMenuLabel(m)), titels[m]);
        std::vector<Gevonden> items;
        loop(balk->GetMenu(m), 0, items);
        const std::vector<Verwacht>& verwacht = verwachteMenus[m];
        // A missing or extra item stops here. Going on would compare later rows with the wrong
        // items and could read past the shorter list.
        ASSERT_EQ(items.size(), verwacht.size());
        for (size_t i = 0; i < items.size(); ++i)
        {
            const Verwacht& v = verwacht[i];
            wxMenuItem* item = items[i].item;
            SCOPED_TRACE(std::to_string(v.id) + " " + v.label);
            EXPECT_EQ(items[i].diepte, v.diepte);
            EXPECT_EQ(soortVan(item), v.soort);
            // A separator has no id, label or key of its own to compare; its place and depth were
            // checked above.
            if (v.soort == '-')
                continue;
            EXPECT_EQ(item->GetId(), v.id);
            // GetItemLabelText leaves out the mnemonic mark and the accelerator behind the tab, so
            // the table can hold the plain label and list the key apart.
            EXPECT_EQ(s(item->GetItemLabelText()), v.label);
            // wxWidgets gives stock ids its own help text in place of an
            // empty one.
            const std::string help = v.id == 10181 ? "Merge two items. This can be done when they share the same "
                                                     "name yet have different other attributes."
                                                   : "";
            // Apart from the stock ids, item 10181 is the one with a help text; the other items
            // must have an empty one.
            if (!wxIsStockID(v.id))
            {
                EXPECT_EQ(s(item->GetHelp()), help);
            }
            // GetAccel returns a new object that the caller has to delete, or null when the label
            // names no key.
            std::unique_ptr<wxAcceleratorEntry> sneltoets(item->GetAccel());
            if (*v.sneltoets != '\0')
            {
                // The expected key is read by the same class as the menu's own, so flags and key
                // code are compared and not the spelling: "Ctrl+shift+S" means the same as
                // "Ctrl+Shift+S".
                wxAcceleratorEntry verwachteToets;
                ASSERT_TRUE(verwachteToets.FromString(wxString::FromUTF8(v.sneltoets)));
                ASSERT_NE(sneltoets, nullptr);
                EXPECT_EQ(sneltoets->GetFlags(), verwachteToets.GetFlags());
                EXPECT_EQ(sneltoets->GetKeyCode(), verwachteToets.GetKeyCode());
            }
            else
            {
                EXPECT_EQ(sneltoets, nullptr);
            }
            // Normal items show their picture at the desktop's menu size;
            // GTK draws check and radio items with its own mark.
            if (v.soort == 'N' && *v.plaatje)
            {
                const wxBitmap plaatje = item->GetBitmap();
                ASSERT_TRUE(plaatje.IsOk());
                EXPECT_EQ(plaatje.GetSize(), wxArtProvider::GetSizeHint(wxART_MENU));
                // The size found under the picture's key must have a width above zero, which ties
                // the name in the table to a picture the program knows.
                EXPECT_EQ(MorvikVensterPlaatjes::geefGrootte(sleutel(v.plaatje)).x > 0, true);
            }
            // Items such as 10155 have no picture in the design and may not get one by accident.
            if (v.soort == 'N' && !*v.plaatje)
            {
                EXPECT_FALSE(item->GetBitmap().IsOk());
            }
        }
    }

    // The two keys that differ only by Shift.
    std::unique_ptr<wxAcceleratorEntry> opslaan(balk->FindItem(10133)->GetAccel());
    std::unique_ptr<wxAcceleratorEntry> commit(balk->FindItem(10142)->GetAccel());
    ASSERT_TRUE(opslaan && commit);
    EXPECT_EQ(opslaan->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(opslaan->GetKeyCode(), 'S');
    EXPECT_EQ(commit->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(commit->GetKeyCode(), 'S');

    // Two items share wxID_DUPLICATE and answer one update rule.
    EXPECT_EQ(venster->GetMenuBar()->GetMenu(1)->FindChildItem(wxID_DUPLICATE) != nullptr, true);
    // FindChildItem looks in one menu at a time. The bar's own FindItem stops at the first item
    // with the id, so it would not reach this second one.
    EXPECT_EQ(venster->GetMenuBar()->GetMenu(2)->FindChildItem(wxID_DUPLICATE) != nullptr, true);

    // The creation's marks and the start states of the switches (the
    // sizing mode after the default preferences: 1, item 10111).
    EXPECT_TRUE(balk->IsChecked(10111));
    EXPECT_TRUE(balk->IsChecked(10164));
    for (int id : {10203, 10204, 10205, 10216, 10217, 10225, 10226, 10227, 10136})
        EXPECT_FALSE(balk->IsChecked(id)) << id;
    for (int id : {10123, 10124, 10125, 10212, 10213, 10214})
        EXPECT_TRUE(balk->FindItem(id)->IsRadio()) << id;
}

TEST_F(MenuTest, VertalingVeranderLabelEnSneltoetsSamen)
{
    // Labels are translated while the menus are built, so the English window of SetUp goes and a
    // new one is made with the catalog active.
    venster->Destroy();
    MorvikTest::verwerkEvents(50);
    // Cleared at once, so that TearDown does not touch the old window if the test stops before the
    // new one is there.
    venster = nullptr;
    {
        // The catalog is asked for the whole text, label, tab and key together. One entry can
        // therefore change both: "Open a database" with Ctrl+O becomes "Open een database" with
        // Ctrl+B. The second entry leaves out the tab and the key on purpose for the last check.
        TijdelijkeVertaling vertaling({{"Open a database\tCtrl+O", "Open een database\tCtrl+B"},
                                       {"Create a new Database", "Maak een nieuwe database"}});
        venster = new ProefVenster(nullptr);
        verversZonderTijd(venster);
    }
    // The catalog is gone by now; the menu keeps the texts it was built with.
    wxMenuItem* openen = venster->GetMenuBar()->FindItem(wxID_OPEN);
    EXPECT_EQ(s(openen->GetItemLabelText()), "Open een database");
    std::unique_ptr<wxAcceleratorEntry> toets(openen->GetAccel());
    ASSERT_NE(toets, nullptr);
    EXPECT_EQ(toets->GetKeyCode(), 'B');
    // A catalog entry for the label alone is not the text the menu asks for.
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(wxID_NEW)->GetItemLabelText()), "Create a new Database");
}

// ------------------------------------------------------------ main tool bar

TEST_F(MenuTest, HoofdToolBarVolgorde)
{
    wxToolBar* balk = venster->geefHoofdToolBar();
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->GetId(), 10228);
    // Id, kind (N normal, C check, - separator, K the choice) and picture.
    const std::vector<std::tuple<int, char, const char*>> verwacht = {
        {10229, 'C', "icons8-book_shelf.png"},   {10230, 'C', "icons8-crane.png"},
        {10234, 'N', "icons8-information.png"},  {10231, 'K', ""},
        {10196, 'N', "icons8-classroom.png"},    {10233, 'C', "icons8-eye.png"},
        {wxID_PRINT, 'N', "icons8-print.png"},   {-1, '-', ""},
        {wxID_DOWN, 'N', "icons8-minus.png"},    {wxID_UP, 'N', "icons8-greenplus.png"},
        {10171, 'N', "icons8-gps_receiving.png"}, {10172, 'N', "icons8-download_2.png"},
        {-1, '-', ""},                           {10241, 'C', "icons8-lowercase.png"},
        {10242, 'C', "icons8-james_bond.png"},   {-1, '-', ""},
        {wxID_UNDO, 'N', "icons8-undo.png"},     {10243, 'N', "icons8-accept_database.png"},
        {10096, 'C', "icons8-beach_umbrella.png"}, {-1, '-', ""},
        {10203, 'C', "icons8-domain.png"},       {10216, 'C', "icons8-nas.png"},
        {10204, 'C', "icons8-panorama.png"},     {10205, 'C', "icons8-refresh_barcode.png"},
        {wxID_HELP, 'N', "icons8-why_us_female.png"},
    };
    // The rows are read by position, so separators and the choice count as places too.
    ASSERT_EQ(balk->GetToolsCount(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i)
    {
        const auto& [id, soort, plaatje] = verwacht[i];
        const wxToolBarToolBase* tool = balk->GetToolByPos(static_cast<int>(i));
        SCOPED_TRACE("position " + std::to_string(i + 1));
        ASSERT_NE(tool, nullptr);
        switch (soort)
        {
        case '-':
            EXPECT_TRUE(tool->IsSeparator());
            break;
        // The choice is a control set into the bar. It has an id, but no picture and no pressed
        // state to compare.
        case 'K':
            EXPECT_TRUE(tool->IsControl());
            EXPECT_EQ(tool->GetId(), id);
            break;
        // The kinds N and C share these checks and differ in GetKind: a C row must be a tool that
        // stays pressed.
        default:
            EXPECT_EQ(tool->GetId(), id);
            EXPECT_EQ(tool->GetKind(), soort == 'C' ? wxITEM_CHECK : wxITEM_NORMAL);
            EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(32, 32));
            // Together with the line above: the picture is 32 by 32 and has the size of its
            // source, so it is shown unscaled.
            EXPECT_EQ(tool->GetNormalBitmap().GetSize(), MorvikVensterPlaatjes::geefGrootte(sleutel(plaatje)));
            EXPECT_FALSE(tool->GetShortHelp().empty());
            // No tool starts pressed.
            EXPECT_FALSE(tool->IsToggled());
            break;
        }
    }
    EXPECT_EQ(s(balk->FindById(10096)->GetLabel()), "Start Safe Operation");
    EXPECT_EQ(s(balk->FindById(wxID_HELP)->GetLongHelp()), "You got it!");
    EXPECT_EQ(s(balk->FindById(10216)->GetShortHelp()), "Click here to start the built-in HTTP server.");

    // dynamic_cast gives null for a control of another class as well as for a missing one, so the
    // next line covers both.
    auto* keuze = dynamic_cast<wxChoice*>(balk->FindControl(10231));
    ASSERT_NE(keuze, nullptr);
    // Without a database there are no collections to list, so the combined entry stands alone and
    // is already selected.
    ASSERT_EQ(keuze->GetCount(), 1u);
    EXPECT_EQ(s(keuze->GetStringSelection()), "All collections combined");

    // The two view tools are check tools: both can be pressed, as a start
    // and a view switch need.
    balk->ToggleTool(10229, true);
    // Were these radio tools, pressing the second would release the first and the next check would
    // fail.
    balk->ToggleTool(10230, true);
    EXPECT_TRUE(balk->GetToolState(10229));
    EXPECT_TRUE(balk->GetToolState(10230));
}

TEST_F(MenuTest, PlusEnMinToolsBereikenHetVensterMetHunId)
{
    Teller teller;
    // In wxWidgets a tool click and a menu choice are one event type, so this binding counts both.
    // The window's id is that of the tool, which is how the handler knows plus from minus.
    venster->Bind(wxEVT_MENU, std::ref(teller), wxID_UP);
    venster->Bind(wxEVT_MENU, std::ref(teller), wxID_DOWN);
    wxToolBar* balk = venster->geefHoofdToolBar();
    // Does what the tool bar does on a mouse click: it sends the command from the bar, and the
    // event travels up to the window where the counter is bound.
    balk->OnLeftClick(wxID_UP, false);
    EXPECT_EQ(teller.aantal[wxID_UP], 1);
    // Asking the map for an id that never came adds it with 0, so this reads as no command.
    EXPECT_EQ(teller.aantal[wxID_DOWN], 0);
    balk->OnLeftClick(wxID_DOWN, false);
    EXPECT_EQ(teller.aantal[wxID_DOWN], 1);

    // The menu items of the same ids reach the same place, once per choice.
    wxCommandEvent menu(wxEVT_MENU, wxID_UP);
    venster->ProcessWindowEvent(menu);
    // One from the tool and one from the menu event.
    EXPECT_EQ(teller.aantal[wxID_UP], 2);
}

// Apply, Clear and the supplier search are each a menu item or tool and a
// button of one id: every click reaches the window once, as a command of
// its own kind, so one handler per kind runs once.
TEST_F(MenuTest, KnopEnOpdrachtVanEenIdEenKeer)
{
    // Two counters, one for each kind of event, since the ids are the same and a single count
    // could not tell a click on the button from a menu choice.
    Teller menus;
    Teller knoppen;
    // The tool bar that holds 10075; its tool is clicked further down, while the other two ids are
    // chosen from the menu bar.
    auto* criteria = dynamic_cast<wxToolBar*>(wxWindow::FindWindowById(10044, venster));
    ASSERT_NE(criteria, nullptr);
    // The stock ids are enumeration values. The list needs elements of one type, hence the int().
    for (int id : {int(wxID_APPLY), int(wxID_CLEAR), 10075})
    {
        SCOPED_TRACE(id);
        venster->Bind(wxEVT_MENU, std::ref(menus), id);
        venster->Bind(wxEVT_BUTTON, std::ref(knoppen), id);
        auto* knop = dynamic_cast<wxButton*>(wxWindow::FindWindowById(id, venster));
        ASSERT_NE(knop, nullptr);
        // As GTK's click signal reports it.
        wxCommandEvent klik(wxEVT_BUTTON, id);
        klik.SetEventObject(knop);
        // Sent to the button itself, so that the event climbs through its parents as a real click
        // does. A handler on the way that sent it on as a menu command would show up in the menus
        // count.
        knop->ProcessWindowEvent(klik);
        EXPECT_EQ(knoppen.aantal[id], 1);
        EXPECT_EQ(menus.aantal[id], 0);
        if (id == 10075)
            criteria->OnLeftClick(id, false);
        else
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            // A real menu choice carries its menu as the event object, so this one does too.
            keuze.SetEventObject(venster->GetMenuBar()->FindItem(id)->GetMenu());
            venster->ProcessWindowEvent(keuze);
        }
        // Both counts are read again: the command must arrive once and must not add a button
        // click.
        EXPECT_EQ(menus.aantal[id], 1);
        EXPECT_EQ(knoppen.aantal[id], 1);
    }

    // The assignment manager is an item of Projects and a main tool: one
    // command each.
    venster->Bind(wxEVT_MENU, std::ref(menus), 10196);
    venster->geefHoofdToolBar()->OnLeftClick(10196, false);
    EXPECT_EQ(menus.aantal[10196], 1);
    wxCommandEvent keuze(wxEVT_MENU, 10196);
    keuze.SetEventObject(venster->GetMenuBar()->FindItem(10196)->GetMenu());
    venster->ProcessWindowEvent(keuze);
    // The tool gave the first command and the menu item the second.
    EXPECT_EQ(menus.aantal[10196], 2);
    EXPECT_EQ(knoppen.aantal[10196], 0);
}

// ------------------------------------------------------------ event table

TEST_F(MenuTest, ElkeOpdrachtHeeftEenHandlerOfIsGrijs)
{
    // Taken from the static table alone. Commands that are bound at run time do not count here, so
    // a command moved from the table to Bind would be reported as an exception below.
    const std::set<int> inTabel = menuEntries(venster->GetEventTable());
    // The commands that run now.
    for (int id : {int(wxID_CLOSE), int(wxID_EXIT), int(wxID_ABOUT), 10116})
        EXPECT_TRUE(inTabel.count(id)) << id;

    // An id with its origin: true for a menu item, false for a tool. An id that is in both places
    // is listed twice.
    std::vector<std::pair<int, bool>> opdrachten;
    std::vector<Gevonden> items;
    wxMenuBar* balk = venster->GetMenuBar();
    for (size_t m = 0; m < balk->GetMenuCount(); ++m)
        loop(balk->GetMenu(m), 0, items);
    for (const Gevonden& g : items)
        if (!g.item->IsSeparator() && !g.item->IsSubMenu())
            opdrachten.emplace_back(g.item->GetId(), true);
    wxToolBar* tools = venster->geefHoofdToolBar();
    for (size_t i = 0; i < tools->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
        // IsButton leaves out the separators and the choice, which send no command of this kind.
        if (tool->IsButton())
            opdrachten.emplace_back(tool->GetId(), false);
    }

    // Counts the commands without a table entry. Each is checked for being greyed, and the total
    // then has to be 0, so a new item without a handler fails here even when its rule greys it
    // properly.
    size_t uitzonderingen = 0;
    for (const auto& [id, inMenu] : opdrachten)
    {
        if (inTabel.count(id))
            continue;
        // A command whose handler comes later is greyed by its rule, with
        // and without a database.
        ++uitzonderingen;
        EXPECT_FALSE(ingeschakeld(venster, id)) << id;
    }
    // Every command of the menus and tools is built.
    EXPECT_EQ(uitzonderingen, 0u);

    // A handler bound at run time counts too: the catch-all rule no longer
    // greys the item (its own rule, if any, then answers).
    int zonder = 0, ookZonder = 0;
    // Looks for two different menu commands without a table entry, to try the catch-all rule on.
    // When the table covers the whole menu both stay 0, and the parts that need them are passed
    // over.
    for (const auto& [id, inMenu] : opdrachten)
        if (inMenu && !inTabel.count(id))
        {
            if (zonder == 0)
                zonder = id;
            else if (ookZonder == 0 && id != zonder)
                ookZonder = id;
        }
    // (Only while some command still waits for its handler.)
    Teller teller;
    if (zonder != 0)
    {
        // Calls the catch-all rule directly and not through the window, so that a rule of the id's
        // own cannot answer in its place. Greyed means that the rule gave an answer and that the
        // answer was no.
        auto grijs = [&] {
            wxUpdateUIEvent vraag(zonder);
            vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
            venster->OnZonderHandlerUpdate(vraag);
            return vraag.GetSetEnabled() && !vraag.GetEnabled();
        };
        EXPECT_TRUE(grijs()) << zonder;
        // The same question before and after the binding: the handler is the one thing that
        // changes, so the difference in the answer comes from it.
        venster->Bind(wxEVT_MENU, std::ref(teller), zonder);
        EXPECT_FALSE(grijs()) << zonder;
    }

    // Items and tools follow the rules in the idle pass.
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // With no database open the help stays usable while the plus tool, which works on items, is
    // greyed.
    EXPECT_TRUE(tools->GetToolEnabled(wxID_HELP));
    // The browser switch may always be used (it says so where it cannot run).
    EXPECT_TRUE(tools->GetToolEnabled(10203));
    EXPECT_FALSE(tools->GetToolEnabled(wxID_UP));

    // A button that shares a command's id is left to its own rule.
    if (ookZonder == 0)
        return;
    // The button sends update questions with itself as the event object. That is what the
    // catch-all rule has to notice, so that it leaves the button enabled while it still greys the
    // menu item of the same id on the last check.
    auto* knop = new wxButton(venster->geefGrid()->GetParent(), ookZonder, wxS("Other"));
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(knop->IsEnabled()) << ookZonder;
    EXPECT_FALSE(ingeschakeld(venster, ookZonder)) << ookZonder;
    knop->Destroy();
}

TEST_F(MenuTest, ToetsOpHetVensterZelfDoetNietsEnGaatNietVerder)
{
    wxKeyEvent toets(wxEVT_KEY_DOWN);
    toets.m_keyCode = 'X';
    toets.SetId(venster->GetId());
    toets.SetEventObject(venster);
    // True says that a handler took the key, and the missing Skip that it goes no further. The
    // window has nothing to do with a bare 'X', so swallowing it is all that can be seen.
    EXPECT_TRUE(venster->ProcessWindowEvent(toets));
    EXPECT_FALSE(toets.GetSkipped());

    // The size event goes on, so that the frame's sizer lays it out.
    venster->SetSize(900, 700);
    MorvikTest::verwerkEvents(100);
    // The status bar is as wide as the client area only when the layout ran after the new size.
    // Had the window's own size handler kept the event, the bar would still have its old width.
    EXPECT_EQ(venster->geefStatusBar()->GetSize().x, venster->GetClientSize().x);
    // A second size shows that the bar keeps following and did not fit the first time by chance.
    venster->SetSize(1000, 740);
    MorvikTest::verwerkEvents(100);
    EXPECT_EQ(venster->geefStatusBar()->GetSize().x, venster->GetClientSize().x);
}

TEST_F(MenuTest, GridToetsenGaanNaarDeOpdrachtenTekstveldHoudtZe)
{
    Teller teller;
    for (int id : {10134, int(wxID_SELECTALL), int(wxID_UP), int(wxID_COPY)})
    {
        venster->Bind(wxEVT_MENU, std::ref(teller), id);
        // No database is open, so the window's own rules would grey these commands, and a greyed
        // command takes its key without running. This rule is bound later than theirs, is asked
        // first and enables the id.
        venster->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
    }
    // Hands the window a key as wxWidgets offers it before any control gets it. The result tells
    // who has it: true means skipped, so the focused control may use it; false means the window
    // took it. Of the modifiers only Control is passed on.
    auto stuur = [&](int toets, int modifiers) {
        wxKeyEvent hook(wxEVT_CHAR_HOOK);
        hook.m_keyCode = toets;
        hook.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        hook.SetEventObject(venster);
        venster->ProcessWindowEvent(hook);
        return hook.GetSkipped();
    };

    // The grid is made of several windows. The one with the cells has the keyboard when a user
    // types, so that is the one to name here.
    venster->focus = venster->geefGrid()->GetGridWindow();
    EXPECT_FALSE(stuur(WXK_F2, wxMOD_NONE));
    EXPECT_EQ(teller.aantal[10134], 1);
    EXPECT_FALSE(stuur('A', wxMOD_CONTROL));
    EXPECT_EQ(teller.aantal[wxID_SELECTALL], 1);
    EXPECT_FALSE(stuur(WXK_UP, wxMOD_CONTROL));
    EXPECT_EQ(teller.aantal[wxID_UP], 1);
    // Other keys stay the grid's.
    EXPECT_TRUE(stuur(WXK_RIGHT, wxMOD_NONE));
    // Ctrl+B is not the key of any menu item, so even a combination with Control goes back to the
    // grid when nobody asks for it.
    EXPECT_TRUE(stuur('B', wxMOD_CONTROL));

    // A text field keeps Ctrl+A and Ctrl+C.
    auto* tekst = new wxTextCtrl(venster, wxID_ANY, wxS("some text"));
    venster->focus = tekst;
    EXPECT_TRUE(stuur('A', wxMOD_CONTROL));
    EXPECT_TRUE(stuur('C', wxMOD_CONTROL));
    // Still the 1 from the grid part above: the key in the text field added nothing.
    EXPECT_EQ(teller.aantal[wxID_SELECTALL], 1);
    EXPECT_EQ(teller.aantal[wxID_COPY], 0);
    venster->focus = nullptr;
    tekst->Destroy();

    // A greyed command takes its key without running.
    venster->focus = venster->geefGrid()->GetGridWindow();
    // 10178 got no enabling rule above, so without a database it is greyed, which is what the next
    // line needs.
    EXPECT_FALSE(ingeschakeld(venster, 10178));
    EXPECT_FALSE(stuur(WXK_PAGEUP, wxMOD_CONTROL));
    venster->focus = nullptr;
}

// A window kept open beside the main window is a top-level window of its
// own: a key its controls left alone comes to the menus' command by way of
// the application, once the key is done with. A text field there keeps its
// editing keys, and another dialog of the window gets no menu keys.
TEST_F(MenuTest, ToetsenUitEenVensterErnaastGaanNaarDeOpdrachten)
{
    // The counter is bound on the main window although the keys go to other windows, because the
    // commands have to come out there.
    Teller teller;
    for (int id : {10142, int(wxID_REPLACE), int(wxID_APPLY), int(wxID_COPY), int(wxID_SELECTALL)})
    {
        venster->Bind(wxEVT_MENU, std::ref(teller), id);
        venster->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
    }
    // Differs from the helper in the test above: the key is sent to a control in another top-level
    // window. A key hook event climbs through the parents up to that window, which is where it has
    // to be noticed and passed on.
    auto stuur = [](wxWindow* doel, int toets, int modifiers) {
        wxKeyEvent hook(wxEVT_CHAR_HOOK);
        hook.m_keyCode = toets;
        hook.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        hook.SetEventObject(doel);
        doel->HandleWindowEvent(hook);
        return hook.GetSkipped();
    };
    // The image viewer serves as the window beside the main one and becomes the parent of the text
    // field, so it must exist first.
    ASSERT_TRUE(venster->geefAfbeeldingVertoning());
    auto* tekst = new wxTextCtrl(venster->geefAfbeeldingVertoning(), wxID_ANY, wxS("some text"));
    EXPECT_FALSE(stuur(tekst, 'S', wxMOD_CONTROL));
    EXPECT_FALSE(stuur(tekst, 'R', wxMOD_CONTROL));
    // Apply input works on the grid out of sight: the key stays here.
    EXPECT_TRUE(stuur(tekst, WXK_F3, wxMOD_NONE));
    // Not while the key is handled: the command may close its window.
    EXPECT_TRUE(teller.aantal.empty());
    // The command is queued and comes later, so the test waits for it. Ctrl+S was sent before
    // Ctrl+R, so its command must have arrived by then as well. These lookups come after the test
    // for an empty map, because looking up an id adds it.
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return teller.aantal[wxID_REPLACE] == 1; }));
    EXPECT_EQ(teller.aantal[10142], 1);
    EXPECT_EQ(teller.aantal[wxID_REPLACE], 1);
    EXPECT_TRUE(stuur(tekst, 'C', wxMOD_CONTROL));
    EXPECT_TRUE(stuur(tekst, 'A', wxMOD_CONTROL));
    // A key no menu shows.
    EXPECT_TRUE(stuur(tekst, 'B', wxMOD_CONTROL));
    tekst->Destroy();

    // An ordinary dialog with the main window as its parent: being a child of it is not enough to
    // receive the menu keys.
    auto* ander = new wxDialog(venster, wxID_ANY, wxS("Other"));
    auto* anderTekst = new wxTextCtrl(ander, wxID_ANY);
    EXPECT_TRUE(stuur(anderTekst, 'S', wxMOD_CONTROL));
    EXPECT_TRUE(stuur(anderTekst, WXK_F3, wxMOD_NONE));
    ander->Destroy();
    // Gives a command that was queued by mistake the time to arrive; only then do the unchanged
    // counts prove that none was.
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(teller.aantal[10142], 1);
    EXPECT_EQ(teller.aantal[wxID_APPLY], 0);
    EXPECT_EQ(teller.aantal[wxID_COPY], 0);
    EXPECT_EQ(teller.aantal[wxID_SELECTALL], 0);

    // A web page in the browser has the keys first, wherever in the page
    // they are typed and also when the view was given the keyboard as a
    // window: one that handles Ctrl+S, Ctrl+F and Ctrl+Q keeps them,
    // one that leaves them alone gives Ctrl+F and Ctrl+Q to the commands
    // (Ctrl+S is the browser's own). Ctrl+R, left alone by both, comes
    // last: its command means the keys before it were answered. Real keys,
    // as the engine hands back only what it was really given.
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        return;
    // The counter also stands in for the Quit command here. As it does not skip the event, Ctrl+Q
    // is counted and the window stays open for the next case.
    for (int id : {10143, int(wxID_EXIT)})
    {
        venster->Bind(wxEVT_MENU, std::ref(teller), id);
        venster->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
    }
    // The page notes each Ctrl key in window.toetsen, followed by the first letter of the active
    // element's tag. Its listener runs in the capture phase, before the element itself gets the
    // key. With "?houd" in the address it calls preventDefault for s, f and q, which is how a page
    // keeps a key; r is left alone in both forms.
    ProefWebServer web(std::map<std::string, std::string>{
        {"/toetsen.html",
         "<html><head><title>Keys</title><script>window.toetsen='';document.addEventListener('keydown',function(e){"
         "if(!e.ctrlKey||e.key.length!=1)return;var k=e.key.toLowerCase();window.toetsen+=k+document.activeElement.tagName.charAt(0);"
         "if(location.search=='?houd'&&/^[sfq]$/.test(k))e.preventDefault();},true);</script></head>"
         "<body style='margin:0'><textarea id='veld' style='position:absolute;top:0;height:30%;width:100%'></textarea>"
         "<div id='bewerk' contenteditable='true' style='position:absolute;top:35%;height:25%;width:100%'>edit</div>"
         "<p id='lijf' style='position:absolute;top:75%'>body</p></body></html>"}});
    // The browser opens on the page, never on its default home out there.
    const wxString thuis = wxS("/Operationeel/Webbrowser/thuisbladzijde");
    morvikApp().geefConfig()->Write(thuis, wxString::FromUTF8(web.url("/toetsen.html")));
    // The browser reads its home page while it is being opened, so the setting is written just
    // before this call and removed right after it, which keeps it out of later tests.
    MorvikWebBrowser* browser = venster->zetBrowserAan();
    morvikApp().geefConfig()->DeleteEntry(thuis);
    ASSERT_NE(browser, nullptr);
    wxWebView* pagina = browser->geefWebView();
    // Runs a script in the page and gives its result as text. A script that failed gives an empty
    // text, so a caller that waits for a value simply keeps waiting.
    const auto script = [&](const char* code) {
        wxString uit;
        return pagina->RunScript(wxString::FromUTF8(code), &uit) ? std::string(uit.utf8_str()) : std::string();
    };
    struct PaginaGeval
    {
        const char* element; // clicked; none: the window gives the view the keyboard
        char tag;            // the first letter of the element that has the keys
        // Selects the address with "?houd" and with that the expected counts.
        bool houdt;
    };
    // Four places for the keyboard, each with a page that keeps the keys and one that leaves them.
    // The tags are T for the text area, D for the editable block and B for the body; when the view
    // merely gets the focus, the body is the active element.
    const PaginaGeval paginaGevallen[] = {
        {"veld", 'T', true},  {"veld", 'T', false}, {"bewerk", 'D', true}, {"bewerk", 'D', false},
        {"lijf", 'B', true},  {"lijf", 'B', false}, {nullptr, 'B', true},  {nullptr, 'B', false},
    };
    // Sends mouse moves and keys through the system and not to a chosen window, so the browser
    // must be in front and the focus right before it is used.
    wxUIActionSimulator toetsen;
    for (const PaginaGeval& g : paginaGevallen)
    {
        SCOPED_TRACE(std::string(g.element ? g.element : "given") + (g.houdt ? " keeps" : " leaves"));
        const std::string adres = web.url(g.houdt ? "/toetsen.html?houd" : "/toetsen.html");
        browser->laadURL(wxString::FromUTF8(adres));
        // Each page has the same title, so the title alone could still be that of the previous
        // case. The new address, the finished loading and an empty key log together show that the
        // new page is there.
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return std::string(pagina->GetCurrentURL().utf8_str()) == adres && !pagina->IsBusy() &&
                   pagina->GetCurrentTitle() == wxS("Keys") && script("window.toetsen") == "";
        }));
        // A real click in the element, or the keyboard given to the view as
        // the window gives it back: the page and the element get the keys.
        const std::string vraag = "(function(){var r=document.getElementById('" +
                                  std::string(g.element ? g.element : "lijf") +
                                  "').getBoundingClientRect();return Math.round(r.left+10)+','+Math.round(r.top+r.height/2);})()";
        // The script answers with two whole numbers, such as "10,230": ten pixels in from the
        // element's left edge and half-way down its height, measured within the page.
        const wxString plek = wxString::FromUTF8(script(vraag.c_str()));
        long x = -1, y = -1;
        ASSERT_TRUE(plek.BeforeFirst(',').ToLong(&x) && plek.AfterFirst(',').ToLong(&y)) << plek;
        browser->Raise();
        // The position within the page plus the view's place on the screen gives the point for the
        // mouse.
        toetsen.MouseMove(pagina->GetScreenPosition() + wxPoint(int(x), int(y)));
        if (g.element)
            toetsen.MouseClick();
        else
            pagina->SetFocus();
        // The click and SetFocus take effect in the page some time later. Keys sent before that
        // would go to another element or be lost, so the test waits for the page to have the focus
        // and for the right element to be active.
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return script("document.hasFocus()") == "true" &&
                   script("document.activeElement.tagName").substr(0, 1) == std::string(1, g.tag);
        })) << script("document.activeElement.tagName");
        // The counts run on from one case to the next, and the wait below looks for exactly one
        // Ctrl+R.
        teller.aantal.clear();
        for (char toets : {'s', 'f', 'q', 'r'})
            toetsen.Char(toets, wxMOD_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return teller.aantal[wxID_REPLACE] == 1; })) << script("window.toetsen");
        const std::string t(1, g.tag);
        // In the text area the log must read "sTfTqTrT": each key reached the page once, in order
        // and in the right element, also those that afterwards became commands.
        EXPECT_EQ(script("window.toetsen"), "s" + t + "f" + t + "q" + t + "r" + t);
        // 0 when the page kept Ctrl+F, 1 when it let it go; the same holds for Ctrl+Q on the next
        // line.
        EXPECT_EQ(teller.aantal[10143], g.houdt ? 0 : 1);
        EXPECT_EQ(teller.aantal[wxID_EXIT], g.houdt ? 0 : 1);
        EXPECT_EQ(teller.aantal[10142], 0);
    }
    // Closes the browser while the test's web server, which lives until the end of this function,
    // can still answer it.
    venster->sluitWebBrowserAf();
}

// F4 (extensive search) and Ctrl+K (Edit) are one command: both items carry
// wxID_DUPLICATE and follow one rule.
TEST_F(MenuTest, F4EnCtrlKZijnEenOpdracht)
{
    wxMenuBar* balk = venster->GetMenuBar();
    wxMenuItem* bewerk = balk->GetMenu(1)->FindChildItem(wxID_DUPLICATE);
    wxMenuItem* zoeken = balk->GetMenu(2)->FindChildItem(wxID_DUPLICATE);
    ASSERT_TRUE(bewerk && zoeken);
    // Both accelerators are new objects that belong to the test.
    std::unique_ptr<wxAcceleratorEntry> ctrlK(bewerk->GetAccel());
    std::unique_ptr<wxAcceleratorEntry> f4(zoeken->GetAccel());
    ASSERT_TRUE(ctrlK && f4);
    // Flags and key are compared as a pair, so a failure prints both. The casts make the types of
    // the two pairs equal.
    EXPECT_EQ(std::make_pair(ctrlK->GetFlags(), ctrlK->GetKeyCode()), std::make_pair(int(wxACCEL_CTRL), int('K')));
    EXPECT_EQ(std::make_pair(f4->GetFlags(), f4->GetKeyCode()), std::make_pair(int(wxACCEL_NORMAL), int(WXK_F4)));

    // Lets both menus ask their update rules, as happens before a menu is shown, and returns the
    // states of the two items together.
    auto beide = [&] {
        for (size_t m : {1u, 2u})
            balk->GetMenu(m)->UpdateUI(venster);
        return std::make_pair(bewerk->IsEnabled(), zoeken->IsEnabled());
    };
    // One rule answers for both: without a database both are greyed.
    EXPECT_EQ(beide(), std::make_pair(false, false));
    Teller teller;
    venster->Bind(wxEVT_MENU, std::ref(teller), wxID_DUPLICATE);
    // A command event carries the id and not the item it came from, so the choice in the search
    // menu cannot be told from the one in Edit. One handler has to serve both.
    wxCommandEvent keuze(wxEVT_MENU, zoeken->GetId());
    venster->ProcessWindowEvent(keuze);
    EXPECT_EQ(teller.aantal[wxID_DUPLICATE], 1);
}

// ------------------------------------------------------------ pop-up menus

TEST_F(MenuTest, GridContextMenusKopierenDeMenuBalk)
{
    // Writes a menu as a list of ids with -1 for a separator, so that the content and the grouping
    // are compared in one go.
    auto inhoud = [](wxMenu* menu) {
        std::vector<int> ids;
        for (const wxMenuItem* item : menu->GetMenuItems())
            ids.push_back(item->IsSeparator() ? -1 : item->GetId());
        return ids;
    };
    EXPECT_EQ(inhoud(venster->gridMenuVerzameling),
              (std::vector<int>{10167, 10168, 10170, 10174, 10175, 10176, 10177, -1, 10135, 10171, 10172, 10173, -1,
                                wxID_DOWN, wxID_UP, wxID_MORE, -1, wxID_DUPLICATE, wxID_DELETE, -1, 10187, 10189}));
    EXPECT_EQ(inhoud(venster->gridMenuProjekt),
              (std::vector<int>{10135, 10171, 10167, 10168, 10169, -1, wxID_DOWN, wxID_UP, wxID_MORE, -1, wxID_DELETE,
                                -1, 10187, 10189}));
    wxMenuBar* balk = venster->GetMenuBar();
    for (wxMenu* menu : {venster->gridMenuVerzameling, venster->gridMenuProjekt})
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSeparator())
                continue;
            // For wxID_DUPLICATE the bar returns the first item it finds, the one in Edit. The
            // copy must therefore read "Duplicate item" with Ctrl+K, and not carry the text of the
            // search menu.
            const wxMenuItem* bron = balk->FindItem(item->GetId());
            // GetItemLabel is the full text with the accelerator, so the copy has to show the same
            // key as well.
            EXPECT_EQ(s(item->GetItemLabel()), s(bron->GetItemLabel())) << item->GetId();
            EXPECT_EQ(item->GetBitmap().GetSize(), wxArtProvider::GetSizeHint(wxART_MENU)) << item->GetId();
            EXPECT_TRUE(item->GetHelp().empty() || wxIsStockID(item->GetId())) << item->GetId();
        }

    // The right click shows the menu of the view; with no view none.
    wxGridEvent klik(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_RIGHT_CLICK, venster->geefGrid(), 0, 0);
    venster->geefGrid()->ProcessWindowEvent(klik);
    EXPECT_TRUE(venster->getoond.empty());
    // In mode 0 the right click must bring the menu for collections, in mode 1 the one for
    // projects. The list compared below holds both in that order, and the click made before any
    // mode was set added nothing to it.
    venster->geefGridBasis()->zetModus(0);
    venster->geefGrid()->ProcessWindowEvent(klik);
    venster->geefGridBasis()->zetModus(1);
    venster->geefGrid()->ProcessWindowEvent(klik);
    EXPECT_EQ(venster->getoond, (std::vector<wxMenu*>{venster->gridMenuVerzameling, venster->gridMenuProjekt}));
    venster->geefGridBasis()->zetModus(2);
}

TEST_F(MenuTest, KolomModusLabelsHoudenHunSneltoets)
{
    wxMenuBar* balk = venster->GetMenuBar();
    // The id, its label while rows are selected and its label while columns are selected.
    const std::vector<std::tuple<int, const char*, const char*>> tabel = {
        {10038, "Set Item", "Set value in column"},  {10137, "Copy item", "Copy text from column"},
        {10138, "Paste item", "Paste text in column"}, {10139, "Cut item", "Cut text in column"},
        {wxID_DELETE, "Delete item", "Delete text in column"},
    };
    // The keys as they were before any change of label, to compare with after each switch.
    std::map<int, std::pair<int, int>> toetsen;
    for (const auto& [id, rij, kolom] : tabel)
    {
        std::unique_ptr<wxAcceleratorEntry> toets(balk->FindItem(id)->GetAccel());
        ASSERT_NE(toets, nullptr);
        toetsen[id] = {toets->GetFlags(), toets->GetKeyCode()};
    }
    // First to the column labels and then back, so the way back is tested from a changed state.
    for (bool kolomModus : {true, false})
    {
        venster->zetSelektieModusLabels(kolomModus);
        for (const auto& [id, rij, kolom] : tabel)
        {
            wxMenuItem* item = balk->FindItem(id);
            EXPECT_EQ(s(item->GetItemLabelText()), kolomModus ? kolom : rij);
            std::unique_ptr<wxAcceleratorEntry> toets(item->GetAccel());
            ASSERT_NE(toets, nullptr);
            // wxWidgets takes an item's key from the text behind the tab in its label. A new label
            // set without that part would remove the key, so the switch has to put it back each
            // time.
            EXPECT_EQ(std::make_pair(toets->GetFlags(), toets->GetKeyCode()), toetsen[id]) << id;
        }
    }
    // The copies in the grid's context menus keep the item texts.
    venster->zetSelektieModusLabels(true);
    EXPECT_EQ(s(venster->gridMenuVerzameling->FindItem(wxID_DELETE)->GetItemLabelText()), "Delete item");
    std::unique_ptr<wxAcceleratorEntry> zet(balk->FindItem(10038)->GetAccel());
    EXPECT_EQ(zet->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(zet->GetKeyCode(), WXK_F2);
}

// ------------------------------------------------------------ column items

TEST_F(MenuTest, KolomItemsHonderdKeerToegevoegd)
{
    // In mode 0 the column items work on the mask of the collections. Bit i stands for column i:
    // 0xFFFF without bit 2 is 0xFFFB, so the third title, "Tab\there", starts hidden and the other
    // three visible.
    venster->geefGridBasis()->zetModus(0);
    *venster->verzamelingKolommenMasker = 0xFFFF & ~(1u << 2);
    wxMenu* menu = venster->kolomMenuVerzameling;
    // An item that is none of the column items; adding those again and again must leave it where
    // it is.
    menu->Append(600, wxS("Other"));
    wxArrayString titels;
    // Two titles hold characters with a meaning in a menu label: "&" marks a mnemonic and a tab
    // starts the accelerator.
    for (const char* titel : {"Name", "A&B", "Tab\there", "Quantity"})
        titels.Add(wxString::FromUTF8(titel));

    // Empty titles leave the menu as it is.
    venster->voegKolomZichtbaarheidItemToe(wxArrayString(), menu);
    EXPECT_EQ(menu->GetMenuItemCount(), 1u);

    for (int keer = 0; keer < 100; ++keer)
    {
        // Each call has to replace the items of the call before. Adding them without removing the
        // old ones would give 400 items here and not 4.
        venster->voegKolomZichtbaarheidItemToe(titels, menu);
        venster->voegKolomZichtbaarheidItemToe(titels, venster->kolomZichtbaarheidMenu);
    }
    for (wxMenu* m : {menu, venster->kolomZichtbaarheidMenu})
    {
        const wxMenuItemList& items = m->GetMenuItems();
        // In the first menu the item "Other" comes before the column items, so these start one
        // place further.
        const size_t begin = m == menu ? 1 : 0;
        ASSERT_EQ(items.size(), begin + 4);
        for (size_t i = 0; i < 4; ++i)
        {
            const wxMenuItem* item = items[begin + i];
            // The id is 700 plus the column number, which is how a choice leads back to its
            // column.
            EXPECT_EQ(item->GetId(), 700 + static_cast<int>(i));
            EXPECT_TRUE(item->IsCheck());
            EXPECT_EQ(item->IsChecked(), i != 2);
            EXPECT_EQ(s(item->GetHelp()), "Check this value to see the column");
        }
        EXPECT_EQ(s(items[begin + 1]->GetItemLabelText()), "Show column \"A&B\"");
        EXPECT_EQ(s(items[begin + 2]->GetItemLabelText()), "Show column \"Tab here\"");
        // Had the tab stayed in the title, the text after it could have been read as a key; it has
        // become a space.
        EXPECT_EQ(items[begin + 2]->GetAccel(), nullptr);
    }
    EXPECT_EQ(s(menu->GetMenuItems()[0]->GetItemLabelText()), "Other");

    // Bound once: one choice flips the column once and marks both menus.
    wxCommandEvent keuze(wxEVT_MENU, 701);
    venster->ProcessWindowEvent(keuze);
    // 701 is column 1, so bit 1 goes off: 0xFFFB becomes 0xFFF9.
    EXPECT_EQ(*venster->verzamelingKolommenMasker & (1u << 1), 0u);
    EXPECT_FALSE(menu->IsChecked(701));
    EXPECT_FALSE(venster->kolomZichtbaarheidMenu->IsChecked(701));
    // The second choice puts the bit back. The first alone would not show that the item works in
    // both directions.
    venster->ProcessWindowEvent(keuze);
    EXPECT_NE(*venster->verzamelingKolommenMasker & (1u << 1), 0u);
    EXPECT_TRUE(menu->IsChecked(701));
}

// ------------------------------------------------------------ Database menu

TEST_F(MenuTest, GeschiedenisAanHetEindeVanHetDatabaseMenu)
{
    wxMenu* menu = venster->databaseMenu;
    // With an empty history Quit is the last item, without a loose separator after it.
    EXPECT_EQ(menu->GetMenuItems().back()->GetId(), wxID_EXIT);

    venster->bestandGeschiedenis.AddFileToHistory(wxS("/tmp/een & twee.dbmk"));
    venster->bestandGeschiedenis.AddFileToHistory(wxS("/tmp/drie.dbmk"));
    const wxMenuItemList& items = menu->GetMenuItems();
    // The positions below count back from the end, n - 4 at the most, so there must be four items.
    ASSERT_GE(items.size(), 4u);
    const size_t n = items.size();
    // The tail is now Quit, separator, first file, second file: the separator came along with the
    // entries.
    EXPECT_EQ(items[n - 4]->GetId(), wxID_EXIT);
    EXPECT_TRUE(items[n - 3]->IsSeparator());
    EXPECT_EQ(items[n - 2]->GetId(), wxID_FILE1);
    EXPECT_EQ(items[n - 1]->GetId(), wxID_FILE2);
    // The newest file goes to the top, so the one added first has moved to the second place. Its
    // "&" has to be visible as a character and not be taken for a mnemonic.
    EXPECT_NE(s(items[n - 1]->GetItemLabelText()).find("een & twee.dbmk"), std::string::npos);
    // Entries open only while no database is open.
    EXPECT_TRUE(ingeschakeld(venster, wxID_FILE1));
}

// The setting and the mark in the menu are kept apart, so both are read after each choice. One of
// them alone could be right while the other lags behind.
TEST_F(MenuTest, DirekteVerwijderingWisseltSchakelaarEnVinkje)
{
    ASSERT_TRUE(venster->onmiddelijkeDelete.isAan());
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10116));
    wxCommandEvent keuze(wxEVT_MENU, 10116);
    venster->ProcessWindowEvent(keuze);
    EXPECT_FALSE(venster->onmiddelijkeDelete.isAan());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10116));
    // The same event once more: the handler has to turn the present state round and not set a
    // fixed one.
    venster->ProcessWindowEvent(keuze);
    EXPECT_TRUE(venster->onmiddelijkeDelete.isAan());
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10116));
}

TEST_F(MenuTest, QuitSluitHetVenster)
{
    // A weak reference turns null when its window is deleted, so it can be asked afterwards, which
    // the plain pointer cannot.
    wxWeakRef<wxWindow> ref(venster);
    wxCommandEvent keuze(wxEVT_MENU, wxID_EXIT);
    venster->ProcessWindowEvent(keuze);
    // Closing only marks the window for deletion; it really goes while events are handled.
    MorvikTest::verwerkEvents(50);
    EXPECT_FALSE(ref);
    // The window is gone, and TearDown must not destroy it a second time.
    venster = nullptr;
}

// The shared rules by database state, for the ids the design names. A
// command whose handler comes later is greyed whatever the state; once a
// handler is there (a test binding stands in for it), its rule decides.
TEST_F(MenuDBTest, UpdateRegelsPerToestand)
{
    // What a command needs: geen is enabled only while no database is open, algemeen with any open
    // one, schrijfbaar with one that can be written, and transaktie while a transaction is open.
    enum Regel
    {
        geen,
        algemeen,
        schrijfbaar,
        transaktie
    };
    // The ids with their rule. A command that gets another rule in the window has to move to that
    // rule here as well.
    const std::vector<std::pair<int, Regel>> ids = {
        {wxID_NEW, geen},          {10093, geen},          {wxID_OPEN, geen},         {10094, geen},
        {10098, geen},             {10099, geen},          {wxID_CLOSE, algemeen},    {wxID_SAVEAS, algemeen},
        {10097, algemeen},         {10145, algemeen},      {10197, algemeen},         {10201, algemeen},
        {10121, algemeen},         {10204, algemeen},      {10229, algemeen},         {10230, algemeen},
        {10144, schrijfbaar},      {10147, schrijfbaar},   {10148, schrijfbaar},      {10151, schrijfbaar},
        {10152, schrijfbaar},      {10153, schrijfbaar},   {wxID_RESET, schrijfbaar}, {10155, schrijfbaar},
        {10156, schrijfbaar},      {10160, schrijfbaar},   {10194, schrijfbaar},      {10198, schrijfbaar},
        {10199, schrijfbaar},      {10200, schrijfbaar},   {wxID_UNDO, transaktie},   {10142, transaktie},
        {10243, transaktie},
    };
    // Expected per state: no database, open, read-only, transaction open.
    const std::map<Regel, std::array<bool, 4>> tabel = {
        {geen, {true, false, false, false}},
        {algemeen, {false, true, true, true}},
        {schrijfbaar, {false, true, false, true}},
        {transaktie, {false, false, false, true}},
    };
    // Sub-menus and the commands that run already need no stand-in.
    const std::set<int> zonderHandler = {10156,       10160,        wxID_CLOSE, wxID_NEW,  10093, wxID_OPEN,
                                         10094,       wxID_SAVEAS,  10097,      wxID_UNDO, 10142, 10243,
                                         10229,       10230,        10147,     10148, 10204, 10121, 10201,
                                         10145,       10197,        10144,     10151, 10152, 10153, wxID_RESET,
                                         10155,       10194,        10198,     10199, 10200};

    bouwEnStart(false);
    // The state "open" is meant without a transaction, so one left by the start is committed
    // first; otherwise the rules for undo and commit would already enable their commands.
    app.commitTransaktie();
    ASSERT_FALSE(app.heeftOpenTransaktie());
    // Before a handler: greyed while the database would allow it.
    for (const auto& [id, regel] : ids)
        if (!zonderHandler.count(id) && tabel.at(regel)[1]) {
            // Only ids whose rule would allow them in this state tell something here: greyed must
            // then come from the missing handler and not from the rule.
            EXPECT_FALSE(ingeschakeld(venster, id)) << "no handler " << id;
        }
    Teller teller;
    // Now these commands have a handler, so the rest of the test sees their own rules.
    for (const auto& [id, regel] : ids)
        if (!zonderHandler.count(id))
            venster->Bind(wxEVT_MENU, std::ref(teller), id);
    // The two Projects commands with rules of their own stay greyed.
    for (int id : {10195, 10196})
        EXPECT_FALSE(ingeschakeld(venster, id)) << id;

    // toestand is the column in tabel: 0 without a database, 1 open, 2 read-only, 3 with a
    // transaction. For example, 10144 is schrijfbaar, so it must be enabled in 1 and 3 and greyed
    // in 0 and 2.
    auto controleer = [&](size_t toestand, const char* naam) {
        for (const auto& [id, regel] : ids)
            EXPECT_EQ(ingeschakeld(venster, id), tabel.at(regel)[toestand]) << naam << " " << id;
    };
    controleer(1, "open");
    EXPECT_FALSE(ingeschakeld(venster, wxID_FILE1));
    // 10154 holds the descriptor sub-menus and always opens.
    EXPECT_TRUE(ingeschakeld(venster, 10154));

    ASSERT_EQ(app.beginTransaktie(), 0);
    ASSERT_TRUE(app.heeftOpenTransaktie());
    controleer(3, "transaction");
    // The tools follow the same rules in the idle pass.
    wxToolBar* tools = venster->geefHoofdToolBar();
    // The tools do not ask by themselves while the test runs straight on, so the idle pass is run
    // by hand before their state is read.
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(tools->GetToolEnabled(wxID_UNDO));
    EXPECT_TRUE(tools->GetToolEnabled(10243));
    EXPECT_TRUE(tools->GetToolEnabled(10229));
    // The commit ends the transaction, and with the next pass undo has to be greyed again although
    // the database stays open.
    app.commitTransaktie();
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(tools->GetToolEnabled(wxID_UNDO));

    // Close the database through its menu command.
    wxCommandEvent sluit(wxEVT_MENU, wxID_CLOSE);
    venster->ProcessWindowEvent(sluit);
    ASSERT_FALSE(app.isOpen());
    // Without data there is nothing to show, so closing has to hide the grid too.
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    controleer(0, "none");
    EXPECT_TRUE(ingeschakeld(venster, 10154));
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(tools->GetToolEnabled(10229));

    // Opened through the application alone, without starting the window on it. The rules have to
    // follow the state of the database itself and not what the window remembers.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    ASSERT_TRUE(app.isAlleenLezen());
    controleer(2, "read-only");
    EXPECT_TRUE(ingeschakeld(venster, 10154));
    app.sluitBestand();
}

// Needs the database file of MenuDBTest, but starts with it closed, because a history entry can be
// chosen only then.
TEST_F(MenuDBTest, GeschiedenisOpentHaarBestandBijEenKlik)
{
    venster = new ProefVenster(nullptr);
    verversZonderTijd(venster);
    venster->Show();
    MorvikTest::verwerkEvents(50);
    venster->bestandGeschiedenis.AddFileToHistory(pad);
    ASSERT_FALSE(app.isOpen());
    wxCommandEvent keuze(wxEVT_MENU, wxID_FILE1);
    // Asked for the access mode: read-write; then offered a collection: No.
    wxTEST_DIALOG(venster->ProcessWindowEvent(keuze), BeantwoordBericht(wxID_NO), BeantwoordBericht(wxID_NO));
    MorvikTest::verwerkEvents(50);
    EXPECT_TRUE(app.isOpen());
    // It is not enough that the file is open: the window must also have been started on it, as
    // with the Open command.
    EXPECT_TRUE(venster->isDatabaseGestart());
    // With the database open the entry that opened it is greyed.
    EXPECT_FALSE(ingeschakeld(venster, wxID_FILE1));
}

// ------------------------------------------------------------ on the screen

namespace
{
    // Runs an outside program with its arguments and gives its exit code; the tests take 0 as
    // success. Where a call ignores the result, the checks that follow have to show whether the
    // keys arrived.
    int voerUit(const std::vector<std::string>& argumenten)
    {
        return ProgrammaProef::kode(argumenten);
    }
}

// The whole screen with the window, its menu bar and tool bar, and then
// with the Database menu opened by F10 as a user would.
TEST_F(MenuTest, SchermafdrukMetMenuBalkEnGeopendMenu)
{
    // xdotool finds the window by this title, so it has to differ from that of the other windows
    // on the screen.
    venster->SetTitle(wxS("Morvik menu proef"));
    venster->SetSize(0, 0, 1024, 768);
    MorvikTest::verwerkEvents(300);
    const std::string root = s(schermafdrukPad("menus_scherm"));
    ASSERT_EQ(voerUit({"import", "-window", "root", root}), 0) << "imagemagick's import is needed";
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("menus_venster")));

    // The search waits until a window with the title exists and the focus step until it has the
    // keyboard. F10 sent earlier could go to another window.
    ASSERT_EQ(voerUit({"xdotool", "search", "--sync", "--name", "Morvik menu proef", "windowfocus", "--sync", "key", "F10"}), 0)
        << "xdotool is needed";
    // The key comes in as an event and the menu needs time to be drawn, so events are handled
    // before the picture is taken.
    MorvikTest::verwerkEvents(500);
    EXPECT_EQ(voerUit({"import", "-window", "root", s(schermafdrukPad("menus_database_open"))}), 0);
    // Down to the Projects menu: five times right.
    voerUit({"xdotool", "key", "Right", "Right", "Right", "Right", "Right"});
    MorvikTest::verwerkEvents(500);
    // The steps go from Database over Edit, Extensive search, Collections and Data view to
    // Projects.
    EXPECT_EQ(voerUit({"import", "-window", "root", s(schermafdrukPad("menus_projects_open"))}), 0);
    // Closes the open menu and leaves the menu bar, so that the resize below works on a window at
    // rest.
    voerUit({"xdotool", "key", "Escape", "Escape"});
    MorvikTest::verwerkEvents(200);

    // At 800 x 600 the window keeps that size; titles and tools give way.
    venster->SetSize(0, 0, 800, 600);
    MorvikTest::verwerkEvents(300);
    EXPECT_EQ(venster->GetSize(), wxSize(800, 600));
    // The cut is 20 pixels wider and higher than the window, so its right and lower edges are in
    // the picture.
    EXPECT_EQ(voerUit({"import", "-window", "root", "-crop", "820x620+0+0", s(schermafdrukPad("menus_800x600"))}), 0);
}

// Real keys through the X server: the grid's Ctrl+A and Ctrl+Up reach the
// window's commands, a text field keeps its Ctrl+A.
TEST_F(MenuTest, EchteToetsenOpGridEnTekstveld)
{
    // The keys are real here, so the window must ask for the true focus and not for the pointer
    // the other tests set.
    venster->echteFocus = true;
    venster->SetTitle(wxS("Morvik toetsen proef"));
    // Placed beside the grid under the same parent, so the keys for both pass through the same
    // window.
    auto* tekst = new wxTextCtrl(venster->geefGrid()->GetParent(), wxID_ANY, wxS("some text"));
    MorvikTest::verwerkEvents(200);
    ASSERT_EQ(voerUit({"xdotool", "search", "--sync", "--name", "Morvik toetsen proef", "windowfocus", "--sync"}), 0)
        << "xdotool is needed";
    MorvikTest::verwerkEvents(200);

    Teller teller;
    for (int id : {int(wxID_SELECTALL), int(wxID_UP)})
    {
        venster->Bind(wxEVT_MENU, std::ref(teller), id);
        // As no database is open, the rules would grey both commands and their keys would be taken
        // without effect.
        venster->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
    }
    venster->geefGrid()->SetFocus();
    MorvikTest::verwerkEvents(200);
    wxWindow* focus = wxWindow::FindFocus();
    // The grid may hand the keyboard on to its inner window with the cells, so either of the two
    // is right. The message names the class that has it otherwise.
    ASSERT_TRUE(focus == venster->geefGrid() || focus == venster->geefGrid()->GetGridWindow())
        << (focus ? s(focus->GetClassInfo()->GetClassName()) : std::string("none"));
    // The key goes through the X server and returns as an event, so each one is followed by a
    // round of event handling before the next is sent.
    voerUit({"xdotool", "key", "ctrl+a"});
    MorvikTest::verwerkEvents(200);
    voerUit({"xdotool", "key", "ctrl+Up"});
    MorvikTest::verwerkEvents(200);
    EXPECT_EQ(teller.aantal[wxID_SELECTALL], 1);
    EXPECT_EQ(teller.aantal[wxID_UP], 1);

    tekst->SetFocus();
    // Getting the focus may select the text by itself. Putting the cursor at the start drops that
    // selection, so what is found below was made by the key.
    tekst->SetInsertionPoint(0);
    MorvikTest::verwerkEvents(200);
    ASSERT_EQ(wxWindow::FindFocus(), tekst);
    voerUit({"xdotool", "key", "ctrl+a"});
    MorvikTest::verwerkEvents(200);
    long van = 0, tot = 0;
    tekst->GetSelection(&van, &tot);
    EXPECT_EQ(van, 0);
    // The selection runs from 0 to 9, the length of "some text": the field did its own select all.
    EXPECT_EQ(tot, static_cast<long>(tekst->GetValue().length()));
    // Still the 1 from the grid, so the key did not also run the window's command.
    EXPECT_EQ(teller.aantal[wxID_SELECTALL], 1);
    tekst->Destroy();
}
}
