// The window's static event table: window events, then the commands of the
// menus and tools in menu-bar order. Run-time bindings (file history,
// column items, the row reselection) come first; after them this table in
// its order, where the first entry that does not skip ends the search.
//
// A command is listed here once its handler exists. Until then its item
// and tool stay greyed by the last entry, OnZonderHandlerUpdate.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "MorvikWebBrowser.h"
#include "maakstreepjeskode.h"
#include "morvikbase.h"
#include "toonkomponentafbeelding.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/fdrepdlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <iterator>

#include <memory>

// clang-format off
wxBEGIN_EVENT_TABLE(MorvikVensterDB, wxFrame)
    // ---- The window itself. Its own destroy event is bound at run time
    // and let go in the destructor.
    // The sizer of the frame only lays out when the size event goes on.
    // The frame's size goes to the status bar and on to its sizer.
    EVT_SIZE(MorvikVensterDB::OnVensterGrootte)
    EVT_CUSTOM(wxEVT_IDLE, wxID_ANY, MorvikVensterDB::slaEventOver)
    EVT_KEY_DOWN(MorvikVensterDB::OnKeyDown)
    // Keys GTK gives the focused grid first, sent to the window's commands.
    EVT_CHAR_HOOK(MorvikVensterDB::OnCharHook)

    // ---- The main tool bar's choice, the splitter and the grids.
    EVT_UPDATE_UI(ID_VERZAMELINGPROJEKTKEUZE, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_CUSTOM(wxEVT_SPLITTER_SASH_POS_CHANGED, ID_HOOFDSPLITTER, MorvikVensterDB::slaEventOver)
    EVT_CUSTOM(wxEVT_GRID_CELL_CHANGED, wxID_ANY, MorvikVensterDB::slaEventOver)
    EVT_GRID_CMD_CELL_RIGHT_CLICK(ID_GRID, MorvikVensterDB::dataRKlikHandler)
    EVT_CUSTOM(wxEVT_GRID_CELL_RIGHT_DCLICK, ID_GRID, MorvikVensterDB::slaEventOver)
    EVT_CUSTOM(wxEVT_GRID_ROW_SIZE, wxID_ANY, MorvikVensterDB::slaEventOver)

    // ==== Search pages, entry form and filters: the controls' own events.
    EVT_CUSTOM(wxEVT_SEARCH, ID_SIMPELZOEKEN, MorvikVensterDB::slaEventOver)
    EVT_CUSTOM(wxEVT_SEARCH_CANCEL, ID_SIMPELZOEKEN, MorvikVensterDB::slaEventOver)
    EVT_TEXT(ID_SIMPELZOEKEN, MorvikVensterDB::OnSimpelZoekenTextUpdated)
    EVT_UPDATE_UI(ID_SIMPELZOEKEN, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_UPDATE_UI(ID_BATCHTOEVOEGEN, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_CUSTOM(wxEVT_CHOICE, ID_LEVERANCIER, MorvikVensterDB::slaEventOver)
    EVT_UPDATE_UI(ID_DATUMFILTER, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_CHOICE(ID_STREEPJESFILTER, MorvikVensterDB::OnStreepjesFilterIDSelected)
    EVT_UPDATE_UI(ID_STREEPJESFILTER, MorvikVensterDB::OnAanwezigheidFilterUpdate)
    EVT_CHOICE(ID_AANTALFILTER, MorvikVensterDB::OnAantalFilterKeuzeIDSelected)
    EVT_UPDATE_UI(ID_AANTALFILTER, MorvikVensterDB::OnNietResultaatModusUpdate)
    // One arrow click on GTK's spin control sends both.
    EVT_COMMAND(ID_AANTALFILTERWAARDE, wxEVT_SPINCTRL, MorvikVensterDB::OnAantalFilterWaardeIDUpdated)
    EVT_TEXT(ID_AANTALFILTERWAARDE, MorvikVensterDB::OnAantalFilterWaardeIDUpdated)
    EVT_UPDATE_UI(ID_AANTALFILTERWAARDE, MorvikVensterDB::OnAantalFilterWaardeIDUpdate)
    EVT_CHOICE(ID_AFBEELDINGFILTER, MorvikVensterDB::OnAfbeeldingFilterIDSelected)
    EVT_UPDATE_UI(ID_AFBEELDINGFILTER, MorvikVensterDB::OnAanwezigheidFilterUpdate)
    EVT_CUSTOM(wxEVT_TEXT_ENTER, ID_KOMMENTAARFILTER, MorvikVensterDB::slaEventOver)
    EVT_CUSTOM(wxEVT_TEXT, ID_EENHEIDPRIJS, MorvikVensterDB::slaEventOver)
    EVT_UPDATE_UI(ID_AANTAL, MorvikVensterDB::OnAantalIDUpdate)
    EVT_CUSTOM(wxEVT_BUTTON, ID_AFBEELDING, MorvikVensterDB::afbeeldingMenuHandler)
    // ==== end of search pages, entry form and filters

    // ==== Entry form commands: Apply, Clear, the bar-code mode and its
    // scan, the fields' rules, copying an item into the form, the image
    // menu, the descriptor buttons, part numbers, executing projects.
    EVT_BUTTON(wxID_APPLY, MorvikVensterDB::OnApplyClick)
    EVT_MENU(wxID_APPLY, MorvikVensterDB::OnApplyClick)
    EVT_UPDATE_UI(wxID_APPLY, MorvikVensterDB::OnApplyUpdate)
    EVT_BUTTON(wxID_CLEAR, MorvikVensterDB::OnClearClick)
    EVT_MENU(wxID_CLEAR, MorvikVensterDB::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, MorvikVensterDB::OnClearUpdate)
    EVT_MENU(ID_AUTOSTREEPJESKODE, MorvikVensterDB::OnAutoStreepjesKodeInvoerIDClick)
    EVT_TEXT_ENTER(ID_STREEPJESKODE, MorvikVensterDB::OnStreepjesIngaveIDEnter)
    EVT_UPDATE_UI(ID_STREEPJESKODE, MorvikVensterDB::OnStreepjesKodeVeldUpdate)
    EVT_BUTTON(ID_POLARITEIT, MorvikVensterDB::OnPolariteitClick)
    EVT_UPDATE_UI(ID_POLARITEIT, MorvikVensterDB::OnPolariteitUpdate)
    EVT_UPDATE_UI(ID_NAAM, MorvikVensterDB::OnInvoerVeldUpdate)
    EVT_UPDATE_UI(ID_VERPAKKING, MorvikVensterDB::OnInvoerVeldUpdate)
    EVT_UPDATE_UI(ID_FABRIKANT, MorvikVensterDB::OnInvoerVeldUpdate)
    EVT_UPDATE_UI(ID_LOKATIE, MorvikVensterDB::OnInvoerVeldUpdate)
    EVT_UPDATE_UI(ID_EENHEIDPRIJS, MorvikVensterDB::OnEenheidPrijsIDUpdate)
    EVT_MENU(ID_KOPIEERITEMNAARUITGEBREIDZOEKEN, MorvikVensterDB::OnKopieerItemNaarUitgebreidZoekenIDClick)
    EVT_UPDATE_UI(ID_KOPIEERITEMNAARUITGEBREIDZOEKEN, MorvikVensterDB::OnKopieerItemNaarUitgebreidZoekenIDUpdate)
    EVT_UPDATE_UI(ID_AFBEELDING, MorvikVensterDB::OnAfbeeldingKnopUpdate)
    EVT_MENU(ID_AFBEELDINGLADEN, MorvikVensterDB::laadAfbeeldingHandler)
    EVT_MENU(ID_AFBEELDINGGALERIJ, MorvikVensterDB::vindEnGebruikAfbeeldingVoorToevoegenHandler)
    EVT_MENU(ID_AFBEELDINGKLIPBORD, MorvikVensterDB::kopieerClipboardAfbeeldingHandler)
    EVT_MENU(ID_AFBEELDINGWISSEN, MorvikVensterDB::wisAfbeeldingHandler)
    EVT_MENU(ID_AFBEELDINGVERTONING, MorvikVensterDB::plakViewerAfbeeldingHandler)
    EVT_UPDATE_UI_RANGE(ID_AFBEELDINGLADEN, ID_AFBEELDINGVERTONING, MorvikVensterDB::OnAfbeeldingMenuUpdate)
    EVT_BUTTON(ID_VERPAKKINGBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenClick)
    EVT_BUTTON(ID_FABRIKANTBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenClick)
    EVT_BUTTON(ID_LOKATIEBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenClick)
    EVT_UPDATE_UI(ID_VERPAKKINGBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenUpdate)
    EVT_UPDATE_UI(ID_FABRIKANTBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenUpdate)
    EVT_UPDATE_UI(ID_LOKATIEBEWERKEN, MorvikVensterDB::OnDeskriptorBewerkenUpdate)
    EVT_MENU(ID_AUTOGENEREERIDS, MorvikVensterDB::OnAutoGenereerOntbrekendeIDsClick)
    EVT_UPDATE_UI(ID_AUTOGENEREERIDS, MorvikVensterDB::OnGeselekteerdeRijenWijzigbaarUpdate)
    EVT_MENU(ID_VOERPROJEKTUIT, MorvikVensterDB::voerProjektUitHandler)
    EVT_UPDATE_UI(ID_VOERPROJEKTUIT, MorvikVensterDB::OnVoerProjektUitUpdate)
    EVT_MENU(ID_UITVOERINGSGESCHIEDENIS, MorvikVensterDB::toonUitgevoerdeProjektenHandler)
    // ==== end of entry form commands

    // ---- Database menu
    EVT_MENU(wxID_ABOUT, MorvikVensterDB::OnAboutClick)
    // ==== Update check, context help and about box.
    EVT_MENU(10106, MorvikVensterDB::OnControleerNieuweVersieNuIDClick)
    EVT_MENU(10107, MorvikVensterDB::OnAutoNieuweVersieControleIDClick)
    EVT_MENU(wxID_HELP, MorvikVensterDB::OnHelpClick)
    // ==== end of update check, context help and about box

    // ---- Database commands: life cycle of the open database, commit,
    // undo, save-point mode, journal mode, information, vacuum, repair.
    // Their shared enable rules are in the table of shared rules below.
    EVT_CLOSE(MorvikVensterDB::OnCloseWindow)
    EVT_MENU(wxID_NEW, MorvikVensterDB::OnNewClick)
    EVT_MENU(ID_NIEUWEGEHEUGENDB, MorvikVensterDB::OnNieuweMemDatabaseIDClick)
    EVT_MENU(wxID_OPEN, MorvikVensterDB::OnOpenClick)
    EVT_MENU(ID_OPENALLEENLEZEN, MorvikVensterDB::OnOpenClick)
    EVT_MENU(wxID_CLOSE, MorvikVensterDB::OnCloseClick)
    EVT_UPDATE_UI(wxID_CLOSE, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_MENU(ID_ALLEENLEZENMODUS, MorvikVensterDB::OnVeranderAlleenLezenModeIDClick)
    EVT_UPDATE_UI(ID_ALLEENLEZENMODUS, MorvikVensterDB::OnVeranderAlleenLezenModeUpdate)
    EVT_MENU(wxID_SAVEAS, MorvikVensterDB::slaGeheugenDBOp)
    EVT_MENU(ID_SAFEPOINT, MorvikVensterDB::OnSafePointStartStopIDClick)
    EVT_UPDATE_UI(ID_SAFEPOINT, MorvikVensterDB::OnSafePointUpdate)
    EVT_MENU(ID_DATABASEINFORMATIE, MorvikVensterDB::OnToonDatabaseInformatieIDClick)
    EVT_MENU(ID_STOFZUIGEN, MorvikVensterDB::stofzuigHandler)
    EVT_UPDATE_UI(ID_STOFZUIGEN, MorvikVensterDB::OnStofzuigUpdate)
    EVT_MENU(ID_REPAREREN, MorvikVensterDB::OnRepareerDeDBIDClick)
    EVT_UPDATE_UI(ID_REPAREREN, MorvikVensterDB::OnRepareerUpdate)
    EVT_MENU(ID_WALKEUZE, MorvikVensterDB::OnDatabaseMetWALKeuzeIDClick)
    EVT_UPDATE_UI(ID_WALKEUZE, MorvikVensterDB::OnDatabaseMetWALKeuzeUpdate)
    EVT_MENU(wxID_EXIT, MorvikVensterDB::OnExitClick)
    EVT_MENU(wxID_UNDO, MorvikVensterDB::OnUndoClick)
    EVT_MENU(ID_LEGVAST, MorvikVensterDB::dbCommitHandler)
    EVT_MENU(ID_LEGVASTKNOP, MorvikVensterDB::OnLegVastButtonIDClick)
    EVT_MENU(ID_ONMIDDELIJKEDELETE, MorvikVensterDB::OnOnmiddelijkeDeleteIDClick)

    // ---- Demonstration database (its update rule is the shared one below).
    EVT_MENU(10098, MorvikVensterDB::OnTovenaarIDClick)
    EVT_MENU(10099, MorvikVensterDB::runDemoDBHandler)

    // ---- Collections menu: the descriptor sub-menus open only on a
    // writable database.
    EVT_UPDATE_UI(10156, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10160, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)

    // ---- Auxiliary windows: without WebKit the browser item and tool
    // stay unchecked.
    EVT_UPDATE_UI(10203, MorvikVensterDB::OnToonWebBrowserUpdate)
    EVT_MENU(10203, MorvikVensterDB::OnToonWebBrowserIDClick)

    // ---- Links and internet searches: the item's link (10172), the link
    // field (its button 10088, its colour, its own link clicks), the
    // supplier searches (10075, 10173).
    EVT_MENU(10172, MorvikVensterDB::OnLaadItemURLIDClick)
    EVT_UPDATE_UI(10172, MorvikVensterDB::OnLaadItemURLUpdate)
    EVT_BUTTON(ID_URLOPENEN, MorvikVensterDB::OnOpenLinkIDClick)
    EVT_UPDATE_UI(ID_URLOPENEN, MorvikVensterDB::OnOpenLinkUpdate)
    EVT_TEXT(ID_URL, MorvikVensterDB::OnLinkVeldTextUpdated)
    EVT_TEXT_URL(ID_URL, MorvikVensterDB::linkVeldURLHandler)
    EVT_BUTTON(ID_LEVERANCIERZOEKEN, MorvikVensterDB::OnZoekBijLeverancierIDClick)
    EVT_MENU(ID_LEVERANCIERZOEKEN, MorvikVensterDB::OnZoekBijLeverancierIDClick)
    EVT_UPDATE_UI(ID_LEVERANCIERZOEKEN, MorvikVensterDB::OnZoekBijLeverancierUpdate)
    EVT_MENU(10173, MorvikVensterDB::zoekOnderdeelBijLeverancierHandler)
    EVT_UPDATE_UI(10173, MorvikVensterDB::OnZoekOnderdeelBijLeverancierUpdate)

    // ---- Internet settings: the supplier and search-engine lists.
    EVT_MENU(10207, MorvikVensterDB::bewerkLeverancierURLsHandler)
    EVT_MENU(10208, MorvikVensterDB::slaOpInDBLeverancierURLsHandler)
    EVT_UPDATE_UI(10208, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_MENU(10209, MorvikVensterDB::leesUitDBLeverancierURLsHandler)
    EVT_UPDATE_UI(10209, MorvikVensterDB::OnDatabaseOpenUpdate)
    EVT_MENU(10210, MorvikVensterDB::herstelStandaardLeveranciersHandler)
    EVT_MENU(10212, MorvikVensterDB::zoekMachineGekozenHandler)
    EVT_MENU(10213, MorvikVensterDB::zoekMachineGekozenHandler)
    EVT_MENU(10214, MorvikVensterDB::zoekMachineGekozenHandler)
    EVT_MENU(10215, MorvikVensterDB::bewerkZoekMachineURLsHandler)

    // ---- Query runs: the entry fields and filters restart the search
    // timer; static search; the grid's editors; pending assignments.
    EVT_TEXT(ID_KOMMENTAARFILTER, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_NAAM, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_VERPAKKING, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_COMBOBOX(ID_VERPAKKING, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_STREEPJESKODE, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_FABRIKANT, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_COMBOBOX(ID_FABRIKANT, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_LOKATIE, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_COMBOBOX(ID_LOKATIE, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_TEXT(ID_BESCHRIJVING, MorvikVensterDB::OnZoekVeldVeranderd)
    EVT_BUTTON(ID_STATISCHZOEKEN, MorvikVensterDB::OnStatischZoekenClick)
    EVT_UPDATE_UI(ID_STATISCHZOEKEN, MorvikVensterDB::OnStatischZoekenUpdate)
    EVT_MENU(wxID_STATIC, MorvikVensterDB::OnStatischeQueryClick)
    EVT_NOTEBOOK_PAGE_CHANGED(ID_ZOEKNOTEBOOK, MorvikVensterDB::OnZoekNotebookPaginaGewisseld)
    EVT_GRID_EDITOR_CREATED(MorvikVensterDB::OnGridEditorGemaakt)
    EVT_BUTTON(ID_TOEWIJZEN, MorvikVensterDB::OnRegistreerToewijzingenIDClick)
    EVT_CHECKLISTBOX(ID_PROJEKTTOEWIJZINGEN, MorvikVensterDB::OnProjektToewijzingGewisseld)

    // ==== Import commands.
    EVT_MENU(10147, MorvikVensterDB::OnImporteerExterneVerzamelingIDClick)
    EVT_MENU(10149, MorvikVensterDB::OnImporteerBOMBestandIDClick)
    EVT_UPDATE_UI(10149, MorvikVensterDB::OnImporteerBOMBestandIDUpdate)
    EVT_BUTTON(ID_VOEGTOEUITZOEKLIJST, MorvikVensterDB::OnVoegToeUitZoekLijstIDClick)
    EVT_UPDATE_UI(ID_VOEGTOEUITZOEKLIJST, MorvikVensterDB::OnVoegToeUitZoekLijstIDUpdate)
    EVT_BUTTON(ID_BATCHZOEKVERZAMELINGEN, MorvikVensterDB::OnControleerZoekLijstIDClick)
    EVT_UPDATE_UI(ID_BATCHZOEKVERZAMELINGEN, MorvikVensterDB::OnControleerZoekLijstIDUpdate)
    // ==== Built-in HTTP server.
    EVT_MENU(10216, MorvikVensterDB::OnStartStopHTTPServerIDClick)
    EVT_UPDATE_UI(10216, MorvikVensterDB::OnStartStopHTTPServerUpdate)
    // ==== end of built-in HTTP server
    // ==== Window state: the view command and the collection/project
    // choice, column items and sorting, universal descriptors, settings.
    EVT_MENU(ID_VERZAMELINGENTONEN, MorvikVensterDB::viewGekozenHandler)
    EVT_MENU(ID_PROJEKTENTONEN, MorvikVensterDB::viewGekozenHandler)
    EVT_MENU(ID_VERZAMELINGMODUS, MorvikVensterDB::viewGekozenHandler)
    EVT_MENU(ID_PROJEKTMODUS, MorvikVensterDB::viewGekozenHandler)
    EVT_UPDATE_UI(ID_VERZAMELINGENTONEN, MorvikVensterDB::OnViewMenuUpdate)
    EVT_UPDATE_UI(ID_PROJEKTENTONEN, MorvikVensterDB::OnViewMenuUpdate)
    EVT_CHOICE(ID_VERZAMELINGPROJEKTKEUZE, MorvikVensterDB::OnVerzamelingProjektKeuzeSelected)
    EVT_UPDATE_UI(ID_KOLOMZICHTBAARHEID, MorvikVensterDB::OnKolomZichtbaarheidUpdate)
    EVT_MENU(ID_ALLEKOLOMMEN, MorvikVensterDB::OnToonAlleKolommenClick)
    EVT_GRID_CMD_LABEL_LEFT_CLICK(ID_GRID, MorvikVensterDB::OnGridLabelLinksKlik)
    EVT_GRID_CMD_LABEL_RIGHT_CLICK(ID_GRID, MorvikVensterDB::OnGridLabelRechtsKlik)
    EVT_MENU(ID_UNIVERSEEL, MorvikVensterDB::OnUniverseelIDClick)
    EVT_UPDATE_UI(ID_UNIVERSEEL, MorvikVensterDB::OnUniverseelUpdate)
    EVT_MENU(ID_VELDENSCHOON, MorvikVensterDB::OnVeldenSchoonIDClick)
    EVT_MENU(ID_AUTOONDERDEELNUMMER, MorvikVensterDB::OnAutoOnderdeelNummerIDClick)
    EVT_MENU(ID_TAALKIEZEN, MorvikVensterDB::OnKiesTaalIDClick)
    EVT_MENU(ID_VALUTAKIEZEN, MorvikVensterDB::OnKiesValutaIDClick)
    EVT_MENU(ID_GRIDFONT, MorvikVensterDB::OnGridFontIDClick)
    EVT_MENU(ID_VERZAMELINGKLEUR, MorvikVensterDB::OnVerzamelingKleurIDClick)
    EVT_MENU(ID_PROJEKTKLEUR, MorvikVensterDB::OnProjektKleurIDClick)
    EVT_MENU(ID_APPLIKATIEKLEUR, MorvikVensterDB::OnApplikatieKleurIDClick)
    EVT_MENU(ID_KLEURENHERSTEL, MorvikVensterDB::OnKleurenHerstelIDClick)
    EVT_MENU(ID_TOOLTIPS, MorvikVensterDB::OnToolTipsIDClick)
    EVT_MENU(ID_INSTELLINGENOPSLAAN, MorvikVensterDB::OnInstellingenOpslaanIDClick)
    // ==== end of window state
    // ==== Bulk item commands, cell contents, item pictures, find and replace.
    EVT_MENU(10181, MorvikVensterDB::OnSamenvoegenIDClick)
    EVT_UPDATE_UI(10181, MorvikVensterDB::OnSamenvoegenIDUpdate)
    EVT_MENU(10038, MorvikVensterDB::OnZetItemIDClick)
    EVT_UPDATE_UI(10038, MorvikVensterDB::OnZetItemIDUpdate)
    EVT_MENU(10140, MorvikVensterDB::OnVerplaatsItemsIDClick)
    EVT_UPDATE_UI(10140, MorvikVensterDB::OnVerplaatsItemsIDUpdate)
    EVT_MENU(wxID_REMOVE, MorvikVensterDB::OnRemoveClick)
    EVT_UPDATE_UI(wxID_REMOVE, MorvikVensterDB::OnRemoveUpdate)
    EVT_MENU(10176, MorvikVensterDB::OnVerwijderAfbeeldingIDClick)
    EVT_UPDATE_UI(10176, MorvikVensterDB::OnVerwijderAfbeeldingIDUpdate)
    EVT_GRID_CELL_LEFT_DCLICK(MorvikVensterDB::dataLDubbelKlikHandler)
    EVT_MENU(10150, MorvikVensterDB::OnVerwerkImportVanFotoLijstIDClick)
    EVT_UPDATE_UI(10150, MorvikVensterDB::OnImporteerBOMBestandIDUpdate)
    EVT_MENU(10143, MorvikVensterDB::OnVindTekstIDClick)
    EVT_UPDATE_UI(10143, MorvikVensterDB::OnVindTekstIDUpdate)
    EVT_MENU(wxID_REPLACE, MorvikVensterDB::OnReplaceClick)
    EVT_UPDATE_UI(wxID_REPLACE, MorvikVensterDB::OnReplaceUpdate)
    EVT_FIND(wxID_ANY, MorvikVensterDB::vindTekstInGrid)
    EVT_FIND_NEXT(wxID_ANY, MorvikVensterDB::vindTekstInGrid)
    EVT_FIND_REPLACE(wxID_ANY, MorvikVensterDB::vervangTekstInGrid)
    EVT_FIND_REPLACE_ALL(wxID_ANY, MorvikVensterDB::vervangAlleTekstInGrid)
    EVT_FIND_CLOSE(wxID_ANY, MorvikVensterDB::OnVindDialoogSluiten)
    // ==== end of bulk item commands
    // ==== Search options and filters, the batch list and saved queries.
    EVT_MENU(10241, MorvikVensterDB::OnHoofdletterGevoeligIDClick)
    EVT_UPDATE_UI(10241, MorvikVensterDB::OnZoekOptieUpdate)
    EVT_MENU(10242, MorvikVensterDB::OnExacteOvereenkomstIDClick)
    EVT_UPDATE_UI(10242, MorvikVensterDB::OnZoekOptieUpdate)
    EVT_CHOICE(ID_DATUMFILTER, MorvikVensterDB::OnDatumFilterIDSelected)
    EVT_COMMAND(ID_DATUMFILTERWAARDE, wxEVT_DATE_CHANGED, MorvikVensterDB::OnDatumFilterIDSelected)
    EVT_UPDATE_UI(ID_KOMMENTAARFILTER, MorvikVensterDB::OnProjektFilterUpdate)
    EVT_CHOICE(ID_BESCHIKBAARHEIDFILTER, MorvikVensterDB::OnBeschikbaarheidFilterIDSelected)
    EVT_UPDATE_UI(ID_BESCHIKBAARHEIDFILTER, MorvikVensterDB::OnProjektFilterUpdate)
    EVT_CHOICE(ID_BESCHIKBAARHEIDMODUS, MorvikVensterDB::OnBeschikbaarheidFilterIDSelected)
    EVT_UPDATE_UI(ID_BESCHIKBAARHEIDMODUS, MorvikVensterDB::OnBeschikbaarheidModusIDUpdate)
    EVT_CHECKBOX(ID_VERPAKKINGUITSLUITEN, MorvikVensterDB::OnBeschikbaarheidFilterIDSelected)
    EVT_CHECKBOX(ID_FABRIKANTUITSLUITEN, MorvikVensterDB::OnBeschikbaarheidFilterIDSelected)
    EVT_CHECKBOX(ID_LOKATIEUITSLUITEN, MorvikVensterDB::OnBeschikbaarheidFilterIDSelected)
    EVT_MENU(wxID_FIND, MorvikVensterDB::OnFindClick)
    EVT_UPDATE_UI(wxID_FIND, MorvikVensterDB::OnFindUpdate)
    EVT_LISTBOX(ID_BATCHLIJST, MorvikVensterDB::OnBatchLijstSelected)
    EVT_LISTBOX_DCLICK(ID_BATCHLIJST, MorvikVensterDB::OnBatchLijstDubbelKlik)
    EVT_BUTTON(ID_BATCHVERWIJDER, MorvikVensterDB::OnBatchVerwijderClick)
    EVT_MENU(ID_BATCHVERWIJDER, MorvikVensterDB::OnBatchVerwijderClick)
    EVT_UPDATE_UI(ID_BATCHVERWIJDER, MorvikVensterDB::OnBatchVerwijderUpdate)
    EVT_BUTTON(ID_BATCHTOEVOEGEN, MorvikVensterDB::OnBatchToevoegenClick)
    EVT_MENU(ID_BATCHTOEVOEGEN, MorvikVensterDB::OnBatchToevoegenClick)
    EVT_BUTTON(ID_BATCHWISSEN, MorvikVensterDB::OnBatchWissenClick)
    EVT_MENU(ID_BATCHWISSEN, MorvikVensterDB::OnBatchWissenClick)
    EVT_UPDATE_UI(ID_BATCHWISSEN, MorvikVensterDB::OnBatchLijstNietLeegUpdate)
    EVT_BUTTON(ID_BATCHVINKEN, MorvikVensterDB::OnBatchVinkenClick)
    EVT_UPDATE_UI(ID_BATCHVINKEN, MorvikVensterDB::OnBatchLijstNietLeegUpdate)
    EVT_BUTTON(ID_BATCHVERGELIJKLIJST, MorvikVensterDB::OnBatchVergelijkLijstClick)
    EVT_MENU(ID_BATCHVERGELIJKLIJST, MorvikVensterDB::OnBatchVergelijkLijstClick)
    EVT_UPDATE_UI(ID_BATCHVERGELIJKLIJST, MorvikVensterDB::OnBatchLijstNietLeegUpdate)
    EVT_BUTTON(ID_BATCHVERGELIJKTABEL, MorvikVensterDB::OnBatchVergelijkTabelClick)
    EVT_MENU(ID_BATCHVERGELIJKTABEL, MorvikVensterDB::OnBatchVergelijkTabelClick)
    EVT_UPDATE_UI(ID_BATCHVERGELIJKTABEL, MorvikVensterDB::OnBatchLijstNietLeegUpdate)
    EVT_BUTTON(ID_BEWAARQUERY, MorvikVensterDB::OnBewaarQueryClick)
    EVT_MENU(ID_BEWAARQUERY, MorvikVensterDB::OnBewaarQueryClick)
    EVT_UPDATE_UI(ID_BEWAARQUERY, MorvikVensterDB::OnBewaarQueryUpdate)
    EVT_CHOICE(ID_OPGESLAGENQUERY, MorvikVensterDB::OnVoerOpgeslagenQueryUitClick)
    EVT_UPDATE_UI(ID_OPGESLAGENQUERY, MorvikVensterDB::OnOpgeslagenQueryUpdate)
    EVT_BUTTON(ID_VOEROPGESLAGENQUERYUIT, MorvikVensterDB::OnVoerOpgeslagenQueryUitClick)
    EVT_MENU(ID_VOEROPGESLAGENQUERYUIT, MorvikVensterDB::OnVoerOpgeslagenQueryUitClick)
    EVT_UPDATE_UI(ID_VOEROPGESLAGENQUERYUIT, MorvikVensterDB::OnOpgeslagenQueryUpdate)
    // ==== end of search options and filters, batch list, saved queries
    // ---- Version control: the set-up items, the menu "Version control"
    // and its switches.
    EVT_MENU(MorvikVensterDB::ID_VBSGEEN, MorvikVensterDB::vbsKeuzeHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSSVN, MorvikVensterDB::vbsKeuzeHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSGIT, MorvikVensterDB::vbsKeuzeHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSGEBRUIKEN, MorvikVensterDB::OnVBSGebruikIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSGEBRUIKEN, MorvikVensterDB::OnVBSGebruikUpdate)
    EVT_MENU(MorvikVensterDB::ID_VBSSTATUS, MorvikVensterDB::vbsStatusHandler)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSSTATUS, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSINFO, MorvikVensterDB::OnVBSInfoIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSINFO, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSLIJST, MorvikVensterDB::OnVBSListIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSLIJST, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSUPDATE, MorvikVensterDB::vbsUpdateHandler)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSUPDATE, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSCOMMIT, MorvikVensterDB::vbsCommitHandler)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSCOMMIT, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSHERSTEL, MorvikVensterDB::OnVBSRevertIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSHERSTEL, MorvikVensterDB::OnVBSRevertUpdate)
    EVT_MENU(MorvikVensterDB::ID_VBSCUSTOM, MorvikVensterDB::vbsCustomHandler)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSCUSTOM, MorvikVensterDB::vbsUIHandler)
    EVT_MENU(MorvikVensterDB::ID_VBSSTIL, MorvikVensterDB::OnVBSStilIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSSTIL, MorvikVensterDB::OnVBSSchakelaarUpdate)
    EVT_MENU(MorvikVensterDB::ID_VBSAUTOUPDATE, MorvikVensterDB::OnVBSAutoUpdateIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSAUTOUPDATE, MorvikVensterDB::OnVBSSchakelaarUpdate)
    EVT_MENU(MorvikVensterDB::ID_VBSAUTOCOMMIT, MorvikVensterDB::OnVBSAutoCommitIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_VBSAUTOCOMMIT, MorvikVensterDB::OnVBSSchakelaarUpdate)

    // ==== Grid interaction: selection, mouse, grid commands, sizing,
    // selection mode, cell and description editing. The shared rules of
    // the grid-wide commands are in the table of shared rules below.
    EVT_GRID_CMD_SELECT_CELL(ID_GRID, MorvikVensterDB::OnGridCelGekozen)
    EVT_GRID_CMD_CELL_LEFT_CLICK(ID_GRID, MorvikVensterDB::OnGridCelLinksKlik)
    EVT_GRID_CMD_COL_SIZE(ID_GRID, MorvikVensterDB::OnGridKolomMaat)
    EVT_HELP(wxID_ANY, MorvikVensterDB::OnHelpGebeurtenis)
    EVT_MENU(wxID_SELECTALL, MorvikVensterDB::OnSelectAllClick)
    EVT_MENU(ID_SELEKTIEMODUS, MorvikVensterDB::OnSelectieModusIDClick)
    EVT_MENU(ID_VERVERSGRID, MorvikVensterDB::OnVerversGridIDClick)
    EVT_MENU(wxID_PRINT_SETUP, MorvikVensterDB::OnPrintSetupClick)
    EVT_MENU(ID_GEENSCHALING, MorvikVensterDB::OnGeenSchalingIDClick)
    EVT_MENU(ID_AUTORIJSCHALING, MorvikVensterDB::OnAutoRijSchalingIDClick)
    EVT_MENU(ID_AUTOKOLOMSCHALING, MorvikVensterDB::OnAutoKolomSchalingIDClick)
    EVT_MENU(ID_AUTORIJKOLOMSCHALING, MorvikVensterDB::OnAutoRijKolomSchalingIDClick)
    EVT_MENU(ID_OVERSLAANGROTEKOLOMMEN, MorvikVensterDB::OnOverslaanGroteKolommenIDClick)
    EVT_MENU(ID_SCHAALHUIDIGEKOLOM, MorvikVensterDB::OnSchaalHuidigeKolomIDClick)
    EVT_UPDATE_UI(ID_SCHAALHUIDIGEKOLOM, MorvikVensterDB::OnSchaalHuidigeKolomIDUpdate)
    EVT_MENU(ID_SCHAALALLEKOLOMMEN, MorvikVensterDB::OnSchaalAlleKolommenIDClick)
    EVT_MENU(ID_SCHAALGEKOZENRIJEN, MorvikVensterDB::OnSchaalGekozenRijenIDClick)
    EVT_UPDATE_UI(ID_SCHAALGEKOZENRIJEN, MorvikVensterDB::OnSchaalGekozenRijenIDUpdate)
    EVT_MENU(ID_SCHAALALLERIJEN, MorvikVensterDB::OnSchaalAlleRijenIDClick)
    EVT_UPDATE_UI(ID_SCHAALALLERIJEN, MorvikVensterDB::OnSchaalAlleRijenIDUpdate)
    EVT_MENU(ID_EDITRASTER, MorvikVensterDB::OnEditRasterIDClick)
    EVT_UPDATE_UI(ID_EDITRASTER, MorvikVensterDB::OnEditRasterIDUpdate)
    EVT_MENU(ID_EDITCELEXTERN, MorvikVensterDB::OnEditCelExternIDClick)
    EVT_UPDATE_UI(ID_EDITCELEXTERN, MorvikVensterDB::OnEditRasterIDUpdate)
    EVT_BUTTON(ID_BEWERKBESCHRIJVING, MorvikVensterDB::OnBewerkBeschrijvingIDClick)
    EVT_UPDATE_UI(ID_BEWERKBESCHRIJVING, MorvikVensterDB::OnBewerkBeschrijvingIDUpdate)
    EVT_UPDATE_UI(ID_BESCHRIJVING, MorvikVensterDB::OnBewerkBeschrijvingIDUpdate)
    EVT_MENU(ID_TOONBESCHRIJVING, MorvikVensterDB::OnToonKomponentBeschrijvingInApartVensterIDClick)
    EVT_UPDATE_UI(ID_TOONBESCHRIJVING, MorvikVensterDB::OnGeselekteerdeRijenUpdate)
    // ==== end of grid interaction
    // ==== Collections and projects: windows, duplicating, adding,
    // changing, deleting, wiping; assignment panel; descriptor lists;
    // quantities of selected items.
    EVT_MENU(10197, MorvikVensterDB::OnProjektStatistiekIDClick)
    EVT_MENU(10145, MorvikVensterDB::OnVerzamelingStatistiekIDClick)
    EVT_MENU(10146, MorvikVensterDB::OnToonVerzamelingAfbeeldingenIDClick)
    EVT_UPDATE_UI(10146, MorvikVensterDB::OnMeerDanEenKeuzeUpdate)
    EVT_MENU(10234, MorvikVensterDB::OnToonInformatieIDClick)
    EVT_UPDATE_UI(10234, MorvikVensterDB::OnToonInformatieUpdate)
    EVT_MENU(10196, MorvikVensterDB::OnVoegOnderdelenAanProjektToeIDClick)
    EVT_UPDATE_UI(10196, MorvikVensterDB::OnVoegOnderdelenAanProjektToeUpdate)
    EVT_MENU(10169, MorvikVensterDB::OnKopieerOnderdeelNummerNaarProjektIDClick)
    EVT_UPDATE_UI(10169, MorvikVensterDB::OnKopieerOnderdeelNummerNaarProjektUpdate)
    EVT_MENU(10153, MorvikVensterDB::OnDupliceerVerzamelingIDClick)
    EVT_MENU(10200, MorvikVensterDB::OnDupliceerProjektIDClick)
    EVT_MENU(10144, MorvikVensterDB::voegToeVerzamelingHandler)
    EVT_MENU(10194, MorvikVensterDB::voegToeProjektHandler)
    EVT_MENU(10151, MorvikVensterDB::veranderVerzamelingHandler)
    EVT_MENU(10198, MorvikVensterDB::veranderProjektHandler)
    EVT_MENU(10199, MorvikVensterDB::verwijderProjektHandler)
    EVT_MENU(10152, MorvikVensterDB::verwijderVerzamelingHandler)
    EVT_MENU(wxID_RESET, MorvikVensterDB::leegVerzamelingenHandler)
    EVT_UPDATE_UI(ID_PROJEKTTOEWIJZINGEN, MorvikVensterDB::OnToewijzingsLijstUpdate)
    EVT_UPDATE_UI(ID_TOEWIJZEN, MorvikVensterDB::OnToewijzenUpdate)
    EVT_BUTTON(ID_ALLESONTWIJZEN, MorvikVensterDB::OnAllesOntwijzenIDClick)
    EVT_UPDATE_UI(ID_ALLESONTWIJZEN, MorvikVensterDB::OnAllesOntwijzenUpdate)
    EVT_BUTTON(ID_ALLESTOEWIJZEN, MorvikVensterDB::OnAllesToewijzenIDClick)
    EVT_UPDATE_UI(ID_ALLESTOEWIJZEN, MorvikVensterDB::OnAllesToewijzenUpdate)
    EVT_BUTTON(ID_TOEWIJZINGHERSTEL, MorvikVensterDB::OnToewijzingHerstelIDClick)
    EVT_UPDATE_UI(ID_TOEWIJZINGHERSTEL, MorvikVensterDB::OnToewijzingPaneelKnopUpdate)
    EVT_BUTTON(ID_TOEWIJZINGTONEN, MorvikVensterDB::OnToewijzingTonenIDClick)
    EVT_UPDATE_UI(ID_TOEWIJZINGTONEN, MorvikVensterDB::OnToewijzingTonenUpdate)
    EVT_UPDATE_UI(ID_AUTOTOEWIJZING, MorvikVensterDB::OnToewijzingPaneelKnopUpdate)
    EVT_MENU(10233, MorvikVensterDB::OnToonToewijzingsPaneelIDClick)
    EVT_UPDATE_UI(10233, MorvikVensterDB::OnToonToewijzingsPaneelUpdate)
    EVT_MENU(10157, MorvikVensterDB::OnBewerkVasteWaardenIDClick)
    EVT_MENU(10158, MorvikVensterDB::OnBewerkVasteWaardenIDClick)
    EVT_MENU(10159, MorvikVensterDB::OnBewerkVasteWaardenIDClick)
    EVT_MENU(10155, MorvikVensterDB::OnBewerkToepassingSoortenIDClick)
    EVT_MENU(10161, MorvikVensterDB::OnRuimVasteWaardenOpIDClick)
    EVT_MENU(10162, MorvikVensterDB::OnRuimVasteWaardenOpIDClick)
    EVT_MENU(10163, MorvikVensterDB::OnRuimVasteWaardenOpIDClick)
    EVT_MENU(10118, MorvikVensterDB::OnSorteerOpPopulariteitIDClick)
    EVT_MENU(wxID_MORE, MorvikVensterDB::veranderAantalHandler)
    EVT_MENU(wxID_UP, MorvikVensterDB::veranderAantalHandler)
    EVT_MENU(wxID_DOWN, MorvikVensterDB::veranderAantalHandler)
    EVT_MENU(10178, MorvikVensterDB::veranderAantalHandler)
    EVT_MENU(10179, MorvikVensterDB::veranderAantalHandler)
    EVT_UPDATE_UI(wxID_MORE, MorvikVensterDB::OnVeranderAantalUpdate)
    EVT_UPDATE_UI(wxID_UP, MorvikVensterDB::OnVeranderAantalUpdate)
    EVT_UPDATE_UI(wxID_DOWN, MorvikVensterDB::OnVeranderAantalUpdate)
    EVT_UPDATE_UI(10178, MorvikVensterDB::OnVeranderAantalUpdate)
    EVT_UPDATE_UI(10179, MorvikVensterDB::OnVeranderAantalUpdate)
    // ==== end of collections and projects
    // ==== Export, printing and transfer with another file.
    EVT_MENU(10191, MorvikVensterDB::OnExporteerViewNaarCSVIDClick)
    EVT_MENU(10192, MorvikVensterDB::OnExporteerGekozenKolommenNaarCSVIDClick)
    EVT_MENU(10193, MorvikVensterDB::OnExporteerViewNaarHTMLIDClick)
    EVT_UPDATE_UI(10191, MorvikVensterDB::OnExportUpdate)
    EVT_UPDATE_UI(10192, MorvikVensterDB::OnExportUpdate)
    EVT_UPDATE_UI(10193, MorvikVensterDB::OnExportUpdate)
    EVT_MENU(wxID_PRINT, MorvikVensterDB::OnPrintClick)
    EVT_UPDATE_UI(wxID_PRINT, MorvikVensterDB::OnExportUpdate)
    EVT_MENU(10148, MorvikVensterDB::OnImporteerExterneItemsIDClick)
    // ==== end of export, printing and transfer
    // ==== Viewer and manager toggles, trimming item pictures.
    EVT_MENU(10204, MorvikVensterDB::OnToonAfbeeldingVertoningIDClick)
    EVT_MENU(10205, MorvikVensterDB::OnToonMaakStreepjesKodeIDClick)
    EVT_UPDATE_UI(10205, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_MENU(10131, MorvikVensterDB::OnAfbeeldingAutoHerschalingIDClick)
    EVT_MENU(10177, MorvikVensterDB::OnHerschaalKomponentAfbeeldingIDClick)
    EVT_UPDATE_UI(10177, MorvikVensterDB::OnHerschaalKomponentAfbeeldingIDUpdate)
    // ==== end of viewer and manager toggles, trimming
    // ==== Clipboards, pasting and deleting items. The clipboard's kind is
    // asked without waiting when a menu opens, the window becomes active
    // and now and then at idle; the update rules read the answer.
    EVT_MENU_OPEN(MorvikVensterDB::OnKlembordMenuGeopend)
    EVT_ACTIVATE(MorvikVensterDB::OnKlembordActivering)
    EVT_IDLE(MorvikVensterDB::OnKlembordIdle)
    EVT_MENU(MorvikVensterDB::ID_KOPIEERITEMNAAM, MorvikVensterDB::OnKopieerItemNaamIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_KOPIEERITEMNAAM, MorvikVensterDB::OnGeselekteerdeRijenUpdate)
    EVT_MENU(MorvikVensterDB::ID_KOPIEERITEMNUMMER, MorvikVensterDB::OnKopieerItemNummerIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_KOPIEERITEMNUMMER, MorvikVensterDB::OnGeselekteerdeRijenUpdate)
    EVT_BUTTON(ID_LAADZOEKLIJST, MorvikVensterDB::OnLaadZoekLijstIDClick)
    EVT_MENU(ID_LAADZOEKLIJST, MorvikVensterDB::OnLaadZoekLijstIDClick)
    EVT_UPDATE_UI(ID_LAADZOEKLIJST, MorvikVensterDB::OnLaadZoekLijstIDUpdate)
    EVT_MENU(MorvikVensterDB::ID_KOPIEERITEM, MorvikVensterDB::OnKopieerItemIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_KOPIEERITEM, MorvikVensterDB::OnKopieerItemIDUpdate)
    EVT_MENU(MorvikVensterDB::ID_KNIPITEM, MorvikVensterDB::OnKnipItemIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_KNIPITEM, MorvikVensterDB::OnDeleteUpdate)
    EVT_MENU(MorvikVensterDB::ID_PLAKITEM, MorvikVensterDB::OnPlakItemIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_PLAKITEM, MorvikVensterDB::OnPlakItemIDUpdate)
    EVT_MENU(MorvikVensterDB::ID_WISITEMKLEMBORD, MorvikVensterDB::OnWisItemKlembordIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_WISITEMKLEMBORD, MorvikVensterDB::OnWisItemKlembordIDUpdate)
    EVT_MENU(wxID_DUPLICATE, MorvikVensterDB::OnDuplicateClick)
    EVT_UPDATE_UI(wxID_DUPLICATE, MorvikVensterDB::OnDuplicateUpdate)
    EVT_MENU(wxID_DELETE, MorvikVensterDB::OnDeleteClick)
    EVT_UPDATE_UI(wxID_DELETE, MorvikVensterDB::OnDeleteUpdate)
    EVT_MENU(wxID_COPY, MorvikVensterDB::OnCopyClick)
    EVT_UPDATE_UI(wxID_COPY, MorvikVensterDB::OnCopyUpdate)
    EVT_MENU(wxID_CUT, MorvikVensterDB::OnCutClick)
    EVT_UPDATE_UI(wxID_CUT, MorvikVensterDB::OnCutUpdate)
    EVT_MENU(MorvikVensterDB::ID_KOPIEERAFBEELDING, MorvikVensterDB::OnKopieerAfbeeldingIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_KOPIEERAFBEELDING, MorvikVensterDB::OnKopieerAfbeeldingIDUpdate)
    EVT_MENU(wxID_PASTE, MorvikVensterDB::OnPasteClick)
    EVT_UPDATE_UI(wxID_PASTE, MorvikVensterDB::OnPasteUpdate)
    EVT_MENU(MorvikVensterDB::ID_PLAKAFBEELDING, MorvikVensterDB::OnPlakAfbeeldingIDClick)
    EVT_UPDATE_UI(MorvikVensterDB::ID_PLAKAFBEELDING, MorvikVensterDB::OnPlakAfbeeldingIDUpdate)
    // ==== end of clipboards, pasting and deleting items

    // ---- Every item and tool without a handler yet: greyed.
    EVT_UPDATE_UI(wxID_ANY, MorvikVensterDB::OnZonderHandlerUpdate)

    // ---- The shared rules of the menu items and tools, reached only once
    // a command has its handler (the entry above lets those pass). A
    // command's own update entry above this point goes first.
    EVT_UPDATE_UI(wxID_NEW, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(10093, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(wxID_OPEN, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(10094, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(wxID_SAVEAS, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_UPDATE_UI(10097, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_UPDATE_UI(10098, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(10099, MorvikVensterDB::OnGeenDatabaseUpdate)
    EVT_UPDATE_UI(10121, MorvikVensterDB::OnDatabaseOpenUpdate)
    EVT_UPDATE_UI(10118, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_UPDATE_UI(wxID_UNDO, MorvikVensterDB::OnTransaktieOpenUpdate)
    EVT_UPDATE_UI(10142, MorvikVensterDB::OnLegVastUpdate)
    EVT_UPDATE_UI(10144, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10145, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_UPDATE_UI(10147, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10148, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10151, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10152, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10153, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(wxID_RESET, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10155, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10166, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_UPDATE_UI(10183, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_UPDATE_UI(10188, MorvikVensterDB::OnNietResultaatModusUpdate)
    EVT_UPDATE_UI(10194, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10197, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_UPDATE_UI(10198, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10199, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10200, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10201, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_UPDATE_UI(10204, MorvikVensterDB::OnDatabaseOpenUpdate)
    EVT_UPDATE_UI(10229, MorvikVensterDB::OnDatabaseOpenUpdate)
    EVT_UPDATE_UI(10230, MorvikVensterDB::OnDatabaseOpenUpdate)
    EVT_UPDATE_UI(10243, MorvikVensterDB::OnLegVastUpdate)
    // Grid-wide commands: a database open and rows in the grid.
    EVT_UPDATE_UI(wxID_SELECTALL, MorvikVensterDB::OnGridHeeftRijenUpdate)
    EVT_UPDATE_UI(ID_SELEKTIEMODUS, MorvikVensterDB::OnGridHeeftRijenUpdate)
    EVT_UPDATE_UI(wxID_PRINT, MorvikVensterDB::OnGridHeeftRijenUpdate)
    EVT_UPDATE_UI(10191, MorvikVensterDB::OnGridHeeftRijenUpdate)
    EVT_UPDATE_UI(10192, MorvikVensterDB::OnGridHeeftRijenUpdate)
    EVT_UPDATE_UI(10193, MorvikVensterDB::OnGridHeeftRijenUpdate)
wxEND_EVENT_TABLE()
// clang-format on

void MorvikVensterDB::OnOnmiddelijkeDeleteIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    onmiddelijkeDelete.wissel();
    if (GetMenuBar())
        GetMenuBar()->Check(ID_ONMIDDELIJKEDELETE, onmiddelijkeDelete.isAan());
}

bool MorvikVensterDB::TryBefore(wxEvent& event)
{
    // The kinds of event that come to the window from outside the grid and
    // may close, empty or rebuild it: a user's command (tools send menu
    // events; the controls take the keyboard when clicked, which ends the
    // edit by itself only once the loop is idle again), the window
    // manager's close and the window's timers.
    static const wxEventType opdrachten[] = {
        wxEVT_MENU,     wxEVT_BUTTON,       wxEVT_CHOICE,    wxEVT_COMBOBOX,     wxEVT_CHECKBOX, wxEVT_CHECKLISTBOX,
        wxEVT_LISTBOX,  wxEVT_TOGGLEBUTTON, wxEVT_TEXT_ENTER, wxEVT_CLOSE_WINDOW, wxEVT_TIMER};
    const wxEventType soort = event.GetEventType();
    if (grid && std::find(std::begin(opdrachten), std::end(opdrachten), soort) != std::end(opdrachten))
    {
        // The editor's own controls (a choice in a cell) are part of the edit.
        // (A menu is the source of a menu event: no plain cast to a window.)
        const auto* bron = dynamic_cast<const wxWindow*>(event.GetEventObject());
        bool inGrid = false;
        for (const wxWindow* venster = bron; venster && !inGrid; venster = venster->GetParent())
            inGrid = venster == grid;
        if (!inGrid)
        {
            // Undo takes back what is pending: the edit goes as Escape ends
            // it. Stored first, it would commit the change before it and be
            // all that is undone. The revert asks first and drops the edit
            // only when it goes ahead.
            const int id = event.GetId();
            if (soort == wxEVT_MENU && id == wxID_UNDO)
                verwerpCelBewerking();
            else if (soort != wxEVT_MENU || id != ID_VBSHERSTEL)
                beeindigCelBewerking();
        }
    }
    return wxFrame::TryBefore(event);
}

bool MorvikVensterDB::isGridFocus() const
{
    const wxWindow* focus = geefFocusVenster();
    return grid && focus &&
           (focus == grid || focus == grid->GetGridWindow() || focus == grid->GetGridRowLabelWindow() ||
            focus == grid->GetGridColLabelWindow() || focus == grid->GetGridCornerLabelWindow());
}

bool MorvikVensterDB::isInHulpVenster(const wxWindow* venster) const
{
    if (!venster)
        return false;
    const wxWindow* boven = wxGetTopLevelParent(const_cast<wxWindow*>(venster));
    if (!boven)
        return false;
    const wxWindow* const hulpVensters[] = {vindVervangDialoog, webBrowser, afbeeldingVertoning, streepjesKodeBeheer};
    return std::find(std::begin(hulpVensters), std::end(hulpVensters), boven) != std::end(hulpVensters);
}

namespace
{
    // The keys a text field edits or moves with while Ctrl is held.
    bool isTekstBewerkToets(int toets, int modifiers)
    {
        if (modifiers & wxMOD_ALT)
            return false;
        switch (toets)
        {
        case 'A':
        case 'C':
        case 'V':
        case 'X':
        case 'Y':
        case 'Z':
        case WXK_INSERT:
        case WXK_DELETE:
        case WXK_BACK:
        case WXK_LEFT:
        case WXK_RIGHT:
        case WXK_UP:
        case WXK_DOWN:
        case WXK_HOME:
        case WXK_END:
            return true;
        default:
            return false;
        }
    }
}

bool MorvikVensterDB::isOpdrachtAktief(int id)
{
    if (!heeftOpdrachtHandler(id))
        return false;
    wxUpdateUIEvent vraag(id);
    vraag.SetEventObject(GetMenuBar() ? static_cast<wxObject*>(GetMenuBar()->GetMenu(0)) : this);
    ProcessWindowEvent(vraag);
    return !vraag.GetSetEnabled() || vraag.GetEnabled();
}

namespace
{
    int zoekSneltoets(const wxMenu* menu, int toets, int modifiers)
    {
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSubMenu())
            {
                const int id = zoekSneltoets(item->GetSubMenu(), toets, modifiers);
                if (id != wxID_NONE)
                    return id;
                continue;
            }
            if (item->IsSeparator())
                continue;
            const std::unique_ptr<wxAcceleratorEntry> sneltoets(item->GetAccel());
            if (!sneltoets)
                continue;
            const int vlaggen = sneltoets->GetFlags();
            const int nodig = ((vlaggen & wxACCEL_CTRL) ? wxMOD_CONTROL : 0) | ((vlaggen & wxACCEL_ALT) ? wxMOD_ALT : 0) |
                              ((vlaggen & wxACCEL_SHIFT) ? wxMOD_SHIFT : 0);
            int code = sneltoets->GetKeyCode();
            if (code >= 'a' && code <= 'z')
                code -= 'a' - 'A';
            if (code == toets && nodig == modifiers)
                return item->GetId();
        }
        return wxID_NONE;
    }
}

int MorvikVensterDB::geefSneltoetsOpdracht(int toets, int modifiers) const
{
    const wxMenuBar* balk = GetMenuBar();
    if (!balk)
        return wxID_NONE;
    if (toets >= 'a' && toets <= 'z')
        toets -= 'a' - 'A';
    modifiers &= wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT;
    // F2 stands beside "Edit cell" and "Clear"; it edits the cell. The
    // Clear button keeps its own click.
    if (toets == WXK_F2 && modifiers == wxMOD_NONE)
        return ID_EDITRASTER;
    for (size_t m = 0; m < balk->GetMenuCount(); ++m)
    {
        const int id = zoekSneltoets(balk->GetMenu(m), toets, modifiers);
        if (id != wxID_NONE)
            return id;
    }
    return wxID_NONE;
}

void MorvikVensterDB::OnCharHook(wxKeyEvent& event)
{
    int id = wxID_NONE;
    const int toets = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (toets == WXK_F1 && modifiers == wxMOD_NONE)
    {
        // GTK raises no help event for F1: the focused control asks.
        if (wxWindow* focus = geefFocusVenster())
        {
            wxHelpEvent hulp(wxEVT_HELP, focus->GetId(), wxDefaultPosition, wxHelpEvent::Origin_Keyboard);
            hulp.SetEventObject(focus);
            focus->GetEventHandler()->ProcessEvent(hulp);
            return;
        }
    }
    if ((toets == WXK_F2 && modifiers == wxMOD_NONE) || isGridFocus())
    {
        // A focused grid sees keys before the menu bar does: it copies its
        // cells on Ctrl+C, takes F2 with any modifier and F3 to F5 for its
        // editor, and lets Ctrl+Alt+letter through as AltGr, opening the
        // editor with a control character in it. Every key the menus show
        // is their command here, as it is anywhere else.
        id = geefSneltoetsOpdracht(toets, modifiers);
    }
    else
    {
        // Without a window manager the keys go to the window under the
        // pointer while another window of ours has the focus.
        id = geefHulpVensterOpdracht(geefFocusVenster(), toets, modifiers);
    }
    if (id == wxID_NONE)
    {
        event.Skip();
        return;
    }
    voerSneltoetsUit(id);
}

int MorvikVensterDB::geefHulpVensterOpdracht(const wxWindow* venster, int toets, int modifiers) const
{
    if (!isInHulpVenster(venster))
        return wxID_NONE;
    const bool functieToets = toets >= WXK_F1 && toets <= WXK_F24;
    if (!functieToets && (!(modifiers & wxMOD_CONTROL) || isTekstBewerkToets(toets, modifiers)))
        return wxID_NONE;
    // The grid, its selection and the current cell are out of sight behind
    // such a window: a key typed there runs only commands that change no
    // item (storing what is pending, the find windows, the end). Every other
    // key stays with that window, a web page's keys with the page.
    static const int zonderItems[] = {ID_LEGVAST, 10143 /* Search text */, wxID_REPLACE, wxID_EXIT};
    const int id = geefSneltoetsOpdracht(toets, modifiers);
    if (std::find(std::begin(zonderItems), std::end(zonderItems), id) == std::end(zonderItems))
        return wxID_NONE;
    return id;
}

void MorvikVensterDB::voerSneltoetsUit(int id)
{
    // The key belongs to the command, also while it is greyed.
    if (!isOpdrachtAktief(id))
        return;
    wxCommandEvent opdracht(wxEVT_MENU, id);
    opdracht.SetEventObject(this);
    ProcessWindowEvent(opdracht);
}

void MorvikVensterDB::OnHulpVensterToets(wxKeyEvent& event)
{
    // The windows beside this one are top-level windows of their own: a
    // key typed in one reaches neither this window's hook nor its menu
    // bar. What their own keys and controls left alone comes here, and
    // the menus' keys are theirs there too. The command runs once the key
    // is done with, as it may close the window the key was typed in.
    event.Skip();
    const int id = geefHulpVensterOpdracht(dynamic_cast<const wxWindow*>(event.GetEventObject()), event.GetKeyCode(),
                                           event.GetModifiers());
    if (id == wxID_NONE)
        return;
    event.Skip(false);
    CallAfter([this, id] { voerSneltoetsUit(id); });
}

void MorvikVensterDB::OnGridTeken(wxKeyEvent& event)
{
    // A key with Ctrl gives a control character, and the grid lets
    // Ctrl+Alt ones through as AltGr: its editor would open with the
    // character in the cell and Enter would store it. Only Backspace and
    // Delete, as such, start the editor with one (to clear the cell).
    const int teken = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey()) : event.GetKeyCode();
    const bool wisToets = (teken == WXK_BACK || teken == WXK_DELETE) && !event.ControlDown() && !event.AltDown();
    if (!wisToets && ((teken > 0 && teken < 0x20) || (teken >= 0x7F && teken < 0xA0)))
        return;
    event.Skip();
}
