#ifndef MORVIKVENSTERDB_H
#define MORVIKVENSTERDB_H

// The program's one main window: the grid of the shown collection or
// project with its assignment panel and tool row, the search notebook below
// it and the status bar. It owns the grid's table (through the grid) and
// answers the table's and the dialogs' requests (MorvikVensterHaak).
//
// Its code is spread by area:
//   MorvikVensterDBLeven.cpp        construction, destruction, run-time bindings
//   MorvikVensterDBPlaatjes.cpp     the picture look-ups
//   MorvikVensterDBWerkgebied.cpp   control creation: splitter, grid, panel, notebook
//   MorvikVensterDBGrid.cpp         grid events and the row reselection
//   MorvikVensterDBSelektie.cpp     selecting by clicks and keys, the selection test, selection mode
//   MorvikVensterDBGridMuis.cpp     the mouse on cells and labels, column widths, refresh, print set-up
//   MorvikVensterDBGridMaat.cpp     sizing columns and rows
//   MorvikVensterDBBeschrijving.cpp editing a cell, the description editor
//   MorvikVensterDBZoeken.cpp       running the grid's query, the adaptive delay
//   MorvikVensterDBInvoerLezen.cpp  reading the entry fields into an item
//   MorvikVensterDBGridOpzet.cpp    grid set-up and cell types
//   MorvikVensterDBToewijzingen.cpp registering pending project assignments
//   MorvikVensterDBDatabase.cpp     starting and stopping the open database
//   MorvikVensterDBOpenen.cpp       new and open commands
//   MorvikVensterDBSluiten.cpp      closing the database and the window
//   MorvikVensterDBTransakties.cpp  commit, undo, save-point mode, re-sync
//   MorvikVensterDBOnderhoud.cpp    journal mode, information, vacuum, repair
//   MorvikVensterDBStaat.cpp        the view command, current collection and project
//   MorvikVensterDBKeuzeLijsten.cpp choice lists, stored view preferences
//   MorvikVensterDBKolommen.cpp     column items, field labels, universal descriptors
//   MorvikVensterDBInstellingen.cpp language, currency, colours, settings commands
//   MorvikVensterDBProjekten.cpp    the project-assignment list
//   MorvikVensterDBMenus.cpp        menu bar, menu rows, column items
//   MorvikVensterDBGereedschap.cpp  the main tool bar
//   MorvikVensterDBGebeurtenissen.cpp  the static event table, key hook
//   MorvikVensterDBUpdateUI.cpp     shared update rules
//   MorvikVensterDBZoekPaginas.cpp  the simple and batch search pages
//   MorvikVensterDBInvoer.cpp       the entry form (extensive search page)
//   MorvikVensterDBFilters.cpp      the search filters and their update rules
//   MorvikVensterDBVoorkeuren.cpp   the preferences: key table, reader, writer
//   MorvikVensterDBStreepjesKodes.cpp  the bar-code manager window
//   MorvikVensterDBAfbeeldingen.cpp the image viewer window
//   MorvikVensterDBDemo.cpp         the demonstration-database command
//   MorvikVensterDBTovenaar.cpp     the setup wizard command
//   MorvikVensterDBImport.cpp       the import commands
//   MorvikVensterDBUpdates.cpp      the update check, context help, about box
//   MorvikVensterDBVersiebeheer.cpp version control of the database file
//   MorvikVensterDBKlembord.cpp     item texts, the item and cell clipboards
//   MorvikVensterDBPlakken.cpp      pasting into cells and pasting items
//   MorvikVensterDBVerwijderen.cpp  deleting items

#include "begrensdeWaarde.h"
#include "desktopTipSluiter.h"
#include "desktopVensterPlek.h"
#include "lopendGemiddelde.h"
#include "maakStreepjesKodeHaak.h"
#include "morvikTypes.h"
#include "morvikVensterHaak.h"
#include "schakelaar.h"
#include "toonKomponentAfbeeldingHaak.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/dnd.h>
#include <wx/fdrepdlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/bookctrl.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "MorvikVensterDBRijen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class MorvikApplikatie;
class MorvikDemo;
class MorvikGridBasis;
class MorvikStatusBar;
class NetwerkDialoog;
class ZembrelDesktopIPv4Socket;
class ZembrelWxConfig;
class wxBoxSizer;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxDatePickerCtrl;
class wxRichTextCtrl;
class wxScrolledWindow;
class wxSearchCtrl;
class wxSpinCtrl;
class wxTextCtrl;
class wxBitmapButton;
class wxButton;
class wxFlexGridSizer;
class wxStaticBoxSizer;
class wxGenericStaticBitmap;
class wxMenu;
class wxNotebook;
class wxPanel;
class wxSplitterWindow;
class wxStaticBox;
class wxStaticText;
class wxToolBar;
class wxToolBarToolBase;
class wxWindowDestroyEvent;
class wxTextUrlEvent;
class wxURI;
class wxNotificationMessage;

// Windows of later parts of the window, held as null pointers until they exist.
class DesktopVBS;
class MaakStreepjesKode;
class MorvikWebBrowser;
class ToonKomponentAfbeelding;

class MorvikVensterDB : public wxFrame,
                        public MorvikVensterHaak,
                        public MaakStreepjesKodeHaak,
                        public ToonKomponentAfbeeldingHaak
{
    wxDECLARE_CLASS(MorvikVensterDB);
    wxDECLARE_EVENT_TABLE();

public:
    // Ids of the window and of its work area.
    enum
    {
        ID_MORVIKVENSTERDB = 10000,
        ID_HOOFDPANEEL = 10001,
        ID_STATUSBAR = 10001,
        ID_HOOFDSPLITTER = 10004,
        ID_GRIDPANEEL = 10005,
        ID_GRIDKADER = 10006,
        ID_GRID = 10007,
        ID_GRIDAFBEELDING = 10008,
        ID_PROJEKTTOEWIJZINGEN = 10009,
        ID_TOEWIJZEN = 10010,
        ID_ALLESONTWIJZEN = 10011,
        ID_ALLESTOEWIJZEN = 10012,
        ID_TOEWIJZINGHERSTEL = 10013,
        ID_TOEWIJZINGTONEN = 10014,
        ID_AUTOTOEWIJZING = 10015,
        ID_GEMIDDELDEPRIJS = 10016,
        ID_PRIJSAFWIJKING = 10017,
        ID_TOTALEWAARDE = 10018,
        ID_GEMIDDELDEWAARDE = 10019,
        ID_ZOEKPANEEL = 10020,
        ID_ZOEKNOTEBOOK = 10021,
        ID_GRIDTOOLBAR = 10036,
        ID_SELEKTIEMODUS = 10136,
        ID_SCHAALALLEKOLOMMEN = 10188,
        ID_SCHAALALLERIJEN = 10190,
        ID_VERVERSGRID = 10166,
        ID_KOPIEERITEMNAARUITGEBREIDZOEKEN = 10170,
        ID_QUERYTIMER = 548
    };

    // ==== Menus, tool bars, event table (MorvikVensterDBMenus.cpp,
    // MorvikVensterDBGereedschap.cpp, MorvikVensterDBGebeurtenissen.cpp,
    // MorvikVensterDBUpdateUI.cpp).
    enum
    {
        ID_ONMIDDELIJKEDELETE = 10116,
        ID_HOOFDTOOLBAR = 10228,
        ID_VERZAMELINGPROJEKTKEUZE = 10231,
        // Column-visibility items: 700 + column in the collection view,
        // 720 + column in the project view.
        KOLOM_VERZAMELING_ID = 700,
        KOLOM_PROJEKT_ID = 720,
        KOLOM_IDS = 20
    };
    // Fills a column menu with one check item per column title, after the
    // shown view's mask; items of these ids already in it are replaced.
    void voegKolomZichtbaarheidItemToe(const wxArrayString& titels, wxMenu* menu);
    void OnExitClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnAboutClick(wxCommandEvent& event);
    void OnOnmiddelijkeDeleteIDClick(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnGridTeken(wxKeyEvent& event);
    // Update rules shared by many items and tools.
    void OnGeenDatabaseUpdate(wxUpdateUIEvent& event);
    void OnDatabaseOpenUpdate(wxUpdateUIEvent& event);
    void OnDatabaseOpenAlgemeenUpdate(wxUpdateUIEvent& event);
    void OnDatabaseSchrijfbaarUpdate(wxUpdateUIEvent& event);
    void OnTransaktieOpenUpdate(wxUpdateUIEvent& event);
    // Commit: a pending transaction or a cell being edited.
    void OnLegVastUpdate(wxUpdateUIEvent& event);
    // Greys an item or tool whose command has no handler.
    void OnZonderHandlerUpdate(wxUpdateUIEvent& event);
    bool heeftOpdrachtHandler(int id) const;
    // The right click on a grid cell: the context menu of the shown view.
    void dataRKlikHandler(wxGridEvent& event);
    // The five Edit items that act on columns in column selection.
    void zetSelektieModusLabels(bool kolomModus);
    wxToolBar* geefHoofdToolBar() const { return hoofdToolBar; }
    // Whether the web browser can run here (WebKit2GTK present at run
    // time). A test can put an answer of its own in webBrowserNaad.
    static bool isWebBrowserBeschikbaar();
    static std::function<bool()> webBrowserNaad;
    // 10203 stays unchecked where the browser cannot run.
    void OnToonWebBrowserUpdate(wxUpdateUIEvent& event);
    // ==== end of menus, tool bars, event table

    // The window as the application builds it: no parent, id 10000.
    MorvikVensterDB(wxWindow* parent, wxWindowID id = ID_MORVIKVENSTERDB, const wxString& caption = _("Morvik"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1024, 768),
                    long style = wxDEFAULT_FRAME_STYLE);
    ~MorvikVensterDB() override;
    // Hides the window and its tool windows at once, then destroys it as
    // the toolkit does (when the loop is next idle).
    bool Destroy() override;

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Pictures compiled into the program, by key; null for an unknown key.
    static wxBitmap GetBitmapResource(const wxString& name);
    static wxIcon GetIconResource(const wxString& name);
    // True until a database start completed, then the user's tool-tip setting.
    bool ShowToolTips();

    // ---- The open database in the window. morvikStart: 0 started and
    // shown; 1 no database open, or the start failed and closed it; else the
    // failure. morvikStop: 1 when no database is open, else the stop's result.
    int morvikStart(bool startDB, bool biedVerzamelingAan, bool metVBSControle);
    int morvikStop(bool metVBSCommit);
    // The state without a view: the grid's picture in place of the grid and
    // the idle texts.
    void zetNietsBezigStatus();
    // The keyboard to a widget the user sees: the name field when the form
    // shows, else the grid, else the first field of the search page shown.
    // Keys go to the focused widget before the menu's shortcuts, and one
    // that is not shown takes them all. With alleenAlsVerborgen, a focus
    // the user can see stays where it is.
    void zetToetsenbordInZicht(bool alleenAlsVerborgen);
    // Shown on screen, and not on a search page other than the one shown.
    bool isInZicht(wxWindow* venster) const;
    // The form's labels and Exclude boxes in colours that read on the
    // form's background of the moment.
    void kleurFormulierTeksten();
    // The version-control kind employed for the open database (0 none).
    int32_t geefActieveVBS() const;

    // ---- Showing the current collection and running its query.
    void wisselVerzameling(bool voorkeurenBewaard);
    // Re-runs the query of the shown view; the time it took in ms.
    int verversGrid(bool zoekPositieTerug);
    void verversGridMetMelding(bool zoekPositieTerug);
    void verversKeuzeLijsten(int32_t samenvoegen);
    // soort 1 the project labels, 0 the collection labels.
    void vulToewijzingsLijst(int soort, bool samenvoegen, wxCheckListBox* lijst, const wxString& naam,
                             const Komponent& komponent);

    // ---- MorvikVensterHaak.
    void vraagSelektieHerstelAan() override;
    void verversGridEnLijsten() override;
    void toonTotalen() override { vulStatistiek(); }
    wxWindow* geefDialoogOuder() override { return this; }

    // ---- Handlers.
    void slaEventOver(wxEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void selektieHerstelHandler(wxCommandEvent& event);

    // ---- Editor controls on which the window pushed a handler of its own;
    // the destructor takes each handler off again (when the control still
    // exists) and deletes it.
    void onthoudGekoppeldVenster(wxWindow* venster, wxEvtHandler* handler);

    // ==== Search pages, entry form, filters and preferences ====
    enum
    {
        ID_SIMPELZOEKENPAGINA = 10022,
        ID_SIMPELZOEKEN = 10023,
        ID_BATCHPAGINA = 10024,
        ID_BATCHLIJST = 10025,
        ID_BATCHVERWIJDER = 10026,
        ID_BATCHTOEVOEGEN = 10027,
        ID_LAADZOEKLIJST = 10028,
        ID_BATCHWISSEN = 10029,
        ID_BATCHVINKEN = 10030,
        ID_BATCHVERGELIJKLIJST = 10031,
        ID_BATCHVERGELIJKTABEL = 10032,
        ID_BATCHZOEKVERZAMELINGEN = 10033,
        ID_VOEGTOEUITZOEKLIJST = 10034,
        ID_UITGEBREIDPAGINA = 10035,
        ID_BEWERKBESCHRIJVING = 10037,
        ID_OPGESLAGENQUERY = 10039,
        ID_VOEROPGESLAGENQUERYUIT = 10040,
        ID_BEWAARQUERY = 10041,
        ID_INVOERSCROLL = 10042,
        ID_INVOERPANEEL = 10043,
        ID_INVOERTOOLBAR = 10044,
        ID_LEVERANCIER = 10050,
        ID_DATUMFILTER = 10051,
        ID_DATUMFILTERWAARDE = 10052,
        ID_STREEPJESFILTER = 10053,
        ID_AANTALFILTER = 10054,
        ID_AANTALFILTERWAARDE = 10055,
        ID_AFBEELDINGFILTER = 10056,
        ID_KOMMENTAARFILTER = 10058,
        ID_BESCHIKBAARHEIDFILTER = 10059,
        ID_BESCHIKBAARHEIDMODUS = 10060,
        ID_NAAMLABEL = 10061,
        ID_NAAM = 10062,
        ID_VERPAKKINGLABEL = 10063,
        ID_VERPAKKINGUITSLUITEN = 10064,
        ID_VERPAKKING = 10065,
        ID_VERPAKKINGBEWERKEN = 10066,
        ID_EENHEIDPRIJSLABEL = 10067,
        ID_AANTALLABEL = 10068,
        ID_VALUTA = 10069,
        ID_EENHEIDPRIJS = 10070,
        ID_AANTAL = 10071,
        ID_POLARITEIT = 10072,
        ID_STREEPJESKODELABEL = 10073,
        ID_STREEPJESKODE = 10074,
        ID_LEVERANCIERZOEKEN = 10075,
        ID_FABRIKANTLABEL = 10076,
        ID_FABRIKANTUITSLUITEN = 10077,
        ID_FABRIKANT = 10078,
        ID_FABRIKANTBEWERKEN = 10079,
        ID_LOKATIELABEL = 10080,
        ID_LOKATIEUITSLUITEN = 10081,
        ID_LOKATIE = 10082,
        ID_LOKATIEBEWERKEN = 10083,
        ID_BESCHRIJVING = 10085,
        ID_URLLABEL = 10086,
        ID_URL = 10087,
        ID_URLOPENEN = 10088,
        ID_DROPHINT = 10089,
        ID_AFBEELDING = 10090,
        ID_STATISCHZOEKEN = 10091,
        ID_EERSTE_LEVERANCIER = 503,
        ID_LAATSTE_LEVERANCIER = 530,
        ID_ZOEKMACHINE_GOOGLE = 10212,
        ID_ZOEKMACHINE_YAHOO = 10214
    };

    // Update rules of the search pages and filters; O(1), no SQL.
    void OnNietResultaatModusUpdate(wxUpdateUIEvent& event);
    void OnAanwezigheidFilterUpdate(wxUpdateUIEvent& event);
    void OnAantalFilterWaardeIDUpdate(wxUpdateUIEvent& event);
    void OnAantalIDUpdate(wxUpdateUIEvent& event);

    // Filter and search handlers.
    void OnSimpelZoekenTextUpdated(wxCommandEvent& event);
    void OnAantalFilterWaardeIDUpdated(wxCommandEvent& event);
    void OnAantalFilterKeuzeIDSelected(wxCommandEvent& event);
    // Hands the quantity filter to the grid table as its choice and box
    // show it. A box text that is no number the box takes is no criterion:
    // the grid is not filtered on the quantity, the box says so, and with
    // melden the status bar too. True when the grid's filter changed.
    bool zetAantalFilterUitVelden(bool melden);
    void OnAfbeeldingFilterIDSelected(wxCommandEvent& event);
    void OnStreepjesFilterIDSelected(wxCommandEvent& event);
    void queryTimerHandler(wxTimerEvent& event);
    // Pop-up menus of the entry form and the batch list.
    void afbeeldingMenuHandler(wxEvent& event);
    void batchMenuHandler(wxContextMenuEvent& event);

    // Preferences: read by the constructor, written by the destructor and
    // the store-settings command.
    void leesInstellingen();
    void slaOpInstellingen();

    // Pop-up menus go through here; a test can put a recorder in place of
    // the blocking native pop-up.
    std::function<void(wxMenu& menu, wxWindow* bij)> popupNaad;
    // ==== end of search pages, entry form, filters and preferences ====

    // ==== Database commands: start, stop and reopen, new and open, close,
    // commit, undo and save-point mode, journal mode, information, repair
    // (MorvikVensterDBDatabase.cpp, MorvikVensterDBOpenen.cpp,
    // MorvikVensterDBSluiten.cpp, MorvikVensterDBTransakties.cpp,
    // MorvikVensterDBOnderhoud.cpp).
    // Version control of the file as the start and the stop use it. Empty
    // functions mean none is employed; the version-control commands fill
    // them with the application's operations on the window's DesktopVBS.
    struct VBSKoppeling
    {
        std::function<int32_t()> soort;     // 0 none, 1 SVN, 2 Git
        std::function<bool()> isAutoUpdate; // update at the start without asking
        std::function<bool()> isAutoCommit; // commit at the stop
        std::function<int()> isActueel;     // non-zero: up to date, no working copy or no file
        std::function<int()> isOngewijzigd; // non-zero: no local changes
        std::function<int(bool)> update;    // update and reopen (read-only flag)
        std::function<int(bool)> herstel;   // revert and reopen (read-only flag)
        std::function<int()> commit;        // commit the file
    };
    void zetVBSKoppeling(const VBSKoppeling& koppeling) { vbsKoppeling = koppeling; }

    enum
    {
        ID_ALLEENLEZENMODUS = 10095,
        ID_NIEUWEGEHEUGENDB = 10093,
        ID_OPENALLEENLEZEN = 10094,
        ID_SAFEPOINT = 10096,
        ID_DATABASEINFORMATIE = 10097,
        ID_STOFZUIGEN = 10101,
        ID_REPAREREN = 10102,
        ID_WALKEUZE = 10103,
        ID_LEGVAST = 10142,
        ID_LEGVASTKNOP = 10243,
        ID_VERZAMELINGENTONEN = 10164,
        ID_VERZAMELINGMODUS = 10229,
        ID_VBSGEBRUIKEN = 10217
    };

    // The close road. bereidSluitenVoor: 0 no database, 2 the close must
    // stop (the database stays open), else morvikStop's result.
    // sluitDatabase: true when the database was closed (or none was open).
    int bereidSluitenVoor(wxCommandEvent& event);
    // Another program's lock on the file, met before a close writes
    // anything: said once, and with vragen the user keeps the database
    // open (false, a pending change still pending) or closes it anyway
    // (true: the change dropped, nothing more written). Without vragen (a
    // stop signal) the close goes on, said on the log.
    bool sluitNaastSlot(bool vragen);
    bool sluitDatabase(bool geenBestand);
    void slaGeheugenDBOp(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void sluitAfVoorInstallatie();
    // The text in double quotes, with a blank before and after when asked.
    static wxString zetTussenAanhalingstekens(const wxString& tekst, bool metSpaties);

    void OnNewClick(wxCommandEvent& event);
    void OnNieuweMemDatabaseIDClick(wxCommandEvent& event);
    void OnVeranderAlleenLezenModeIDClick(wxCommandEvent& event);
    void OnVeranderAlleenLezenModeUpdate(wxUpdateUIEvent& event);

    void dbCommitHandler(wxCommandEvent& event);
    void OnLegVastButtonIDClick(wxCommandEvent& event);
    void OnUndoClick(wxCommandEvent& event);
    void dbRollbackHandler(wxCommandEvent& event);
    void OnSafePointStartStopIDClick(wxCommandEvent& event);
    void OnSafePointUpdate(wxUpdateUIEvent& event);
    bool isSafePointModus() const { return savePointModus.isAan(); }

    void OnDatabaseMetWALKeuzeIDClick(wxCommandEvent& event);
    void OnDatabaseMetWALKeuzeUpdate(wxUpdateUIEvent& event);
    void OnToonDatabaseInformatieIDClick(wxCommandEvent& event);
    void OnStofzuigUpdate(wxUpdateUIEvent& event);
    void OnRepareerDeDBIDClick(wxCommandEvent& event);
    void OnRepareerUpdate(wxUpdateUIEvent& event);

    // The collection/project choice 10231: soort 0 the collections, 1 the
    // projects, after the entry for all of them.
    void vulVerzamelingProjektKeuze(int soort, bool samenvoegen, wxChoice* keuze);
    // Makes the current project (or all projects) the shown one.
    void wisselProjekt(bool voorkeurenBewaard);
    // Shows the view of the grid mode again: 0 collection, 1 project, 2 none.
    void kiesView(int32_t modus);

    // The name of a version-control kind: 0 none, 1 Subversion, 2 Git.
    static wxString geefVBSNaam(int32_t soort);
    void stofzuigHandler(wxCommandEvent& event);

    // The save-point switch goes through here; a test can make it fail.
    std::function<int(int32_t)> safePointNaad;
    // ==== end of database commands

    // ---- For those who work with the window.
    MorvikGridBasis* geefGridBasis() const { return gridBasis; }
    wxGrid* geefGrid() const { return grid; }
    MorvikStatusBar* geefStatusBar() const { return statusBar; }
    bool isDatabaseGestart() const { return databaseGestart; }
    bool geefInstellingenNietOpslaan() const { return instellingenNietOpslaan; }
    void zetInstellingenNietOpslaan(bool waarde) { instellingenNietOpslaan = waarde; }

    // ==== Version control of the database file (MorvikVensterDBVersiebeheer.cpp):
    // the window's DesktopVBS, the menu "Version control" and the set-up items.
    enum
    {
        ID_VBSGEEN = 10123,
        ID_VBSSVN = 10124,
        ID_VBSGIT = 10125,
        ID_VBSSTATUS = 10218,
        ID_VBSINFO = 10219,
        ID_VBSLIJST = 10220,
        ID_VBSUPDATE = 10221,
        ID_VBSCOMMIT = 10222,
        ID_VBSHERSTEL = 10223,
        ID_VBSCUSTOM = 10224,
        ID_VBSSTIL = 10225,
        ID_VBSAUTOUPDATE = 10226,
        ID_VBSAUTOCOMMIT = 10227
    };
    void vbsKeuzeHandler(wxCommandEvent& event);
    void OnVBSGebruikIDClick(wxCommandEvent& event);
    void OnVBSGebruikUpdate(wxUpdateUIEvent& event);
    void vbsUIHandler(wxUpdateUIEvent& event);
    void OnVBSRevertUpdate(wxUpdateUIEvent& event);
    void OnVBSSchakelaarUpdate(wxUpdateUIEvent& event);
    void vbsStatusHandler(wxCommandEvent& event);
    void OnVBSInfoIDClick(wxCommandEvent& event);
    void OnVBSListIDClick(wxCommandEvent& event);
    void vbsUpdateHandler(wxCommandEvent& event);
    void vbsCommitHandler(wxCommandEvent& event);
    void OnVBSRevertIDClick(wxCommandEvent& event);
    void vbsCustomHandler(wxCommandEvent& event);
    void OnVBSStilIDClick(wxCommandEvent& event);
    void OnVBSAutoUpdateIDClick(wxCommandEvent& event);
    void OnVBSAutoCommitIDClick(wxCommandEvent& event);
    // Employs the kind for the open database (0: none) and labels 10217.
    void controleerVBSInstelling(int32_t soort);
    DesktopVBS* geefVBS() const { return vbs; }

protected:
    // Made by the constructor, gone with the destructor (after the last stop).
    void maakVersiebeheer();
    void ruimVersiebeheerOp();
    void zetVBSKeuze();
    bool isVBSGebruikt() const;
    void laatViewToolsLos();
    // Before and after the tool works on the closed file.
    void stopVoorVBS(int32_t& modus, bool& alleenLezen);
    bool startNaVBS(int32_t modus, bool metVBSControle);
    void toonGeslotenToestand();
    void toonNaMisluktVBS(int32_t modus);

public:
    // ==== end of version control

    // ==== Demonstration database (MorvikVensterDBDemo.cpp): command 10099
    // and the window's demo builder, made at its first use.
    void runDemoDBHandler(wxCommandEvent& event);
    MorvikDemo& geefDemo();
    // ==== end of demonstration database

    // ==== Setup wizard (MorvikVensterDBTovenaar.cpp): command 10098.
    // voerTovenaarUit runs the wizard; what it adds to a database that was
    // open before goes back unless it ends with 0, its result. Then the
    // demonstration database when the wizard's box asked for it.
    int voerTovenaarUit();
    // Starts the window on the database the wizard left open, whatever its
    // end; the wizard's result when not 0, else the start's.
    int tovenaarHandler(wxCommandEvent& event);
    void OnTovenaarIDClick(wxCommandEvent& event);
    // ==== end of setup wizard

    // ==== Built-in HTTP server (MorvikVensterDBWebServer.cpp): command
    // 10216 with the network dialog, and the start of the -a option.
    void OnStartStopHTTPServerIDClick(wxCommandEvent& event);
    void OnStartStopHTTPServerUpdate(wxUpdateUIEvent& event);
    // Starts the grid's server on the address: 0, or the start's failure
    // code with nothing switched on.
    int startHTTPServerOp(const ZembrelDesktopIPv4Socket& adres);
    bool isWebServerActief() const { return webServerActief.isAan(); }
    // Seams: the modal network dialog (returns its end code) and the offer
    // of the server's address to the default browser.
    std::function<int(NetwerkDialoog& dialoog)> netwerkDialoogNaad;
    std::function<void(const wxString& url, const wxString& status)> biedURLAanNaad;
    // ==== end of built-in HTTP server
    // ==== Update check, context help and about box (MorvikVensterDBUpdates.cpp).
    // One check against the update server: tijd in ms for the worker's
    // answer, stil keeps quiet unless a newer version is found, meldFouten
    // lets the worker report its own failures. The updater's result.
    int controleerOpUpdate(uint16_t tijd, bool stil, bool meldFouten);
    // At start, when the user switched it on: 5000 ms, silent. 1 when off.
    int controleerUpdateBijStart();
    // The user quit while the last check waited: the quit comes from the
    // main loop, and the start opens nothing under it.
    bool isAfsluitenNaUpdate() const { return afsluitenNaUpdate; }
    void OnControleerNieuweVersieNuIDClick(wxCommandEvent& event);
    void OnAutoNieuweVersieControleIDClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    bool isAutoNieuweVersieControle() const { return autoNieuweVersieControle.isAan(); }
    // The update server, "host[:port]" from the configuration; empty: none.
    wxString geefUpdateServer() const;
    static const wxString updateServerSleutel;
    static const wxString updateMap;
    // The about box's credit lines, in order.
    static wxArrayString geefVermeldingen();
    // Sees each updater before it runs (a test sets its progress seam).
    std::function<void(class ZembrelFTPUpdater&)> updaterNaad;
    // The about box goes through here when set (GTK's box is native).
    std::function<void(const wxString& webAdres, const wxIcon& icoon, const wxArrayString& vermeldingen)> overNaad;
    // ==== end of update check, context help and about box

    // ==== Collections and projects: their windows, duplicating, adding,
    // changing, deleting and wiping; the assignment panel; the descriptor
    // lists; the quantity of selected items (MorvikVensterDBVerzamelingen.cpp,
    // MorvikVensterDBVerzamelingBeheer.cpp, MorvikVensterDBPaneel.cpp,
    // MorvikVensterDBDeskriptoren.cpp, MorvikVensterDBAantallen.cpp).
    void OnProjektStatistiekIDClick(wxCommandEvent& event);
    void OnVerzamelingStatistiekIDClick(wxCommandEvent& event);
    void OnToonVerzamelingAfbeeldingenIDClick(wxCommandEvent& event);
    void OnToonInformatieIDClick(wxCommandEvent& event);
    void OnToonInformatieUpdate(wxUpdateUIEvent& event);
    void OnVoegOnderdelenAanProjektToeIDClick(wxCommandEvent& event);
    void OnVoegOnderdelenAanProjektToeUpdate(wxUpdateUIEvent& event);
    void OnMeerDanEenKeuzeUpdate(wxUpdateUIEvent& event);
    void OnKopieerOnderdeelNummerNaarProjektIDClick(wxCommandEvent& event);
    void OnKopieerOnderdeelNummerNaarProjektUpdate(wxUpdateUIEvent& event);
    void OnDupliceerVerzamelingIDClick(wxCommandEvent& event);
    void OnDupliceerProjektIDClick(wxCommandEvent& event);
    void voegToeVerzamelingHandler(wxCommandEvent& event);
    void voegToeProjektHandler(wxCommandEvent& event);
    void veranderVerzamelingHandler(wxCommandEvent& event);
    void veranderProjektHandler(wxCommandEvent& event);
    void verwijderProjektHandler(wxCommandEvent& event);
    void verwijderVerzamelingHandler(wxCommandEvent& event);
    void leegVerzamelingenHandler(wxCommandEvent& event);
    // The assignment panel beside the grid.
    void OnAllesOntwijzenIDClick(wxCommandEvent& event);
    void OnAllesToewijzenIDClick(wxCommandEvent& event);
    void OnToewijzingHerstelIDClick(wxCommandEvent& event);
    void OnToewijzingTonenIDClick(wxCommandEvent& event);
    void OnToonToewijzingsPaneelIDClick(wxCommandEvent& event);
    void OnToewijzingsLijstUpdate(wxUpdateUIEvent& event);
    void OnToewijzenUpdate(wxUpdateUIEvent& event);
    void OnAllesOntwijzenUpdate(wxUpdateUIEvent& event);
    void OnAllesToewijzenUpdate(wxUpdateUIEvent& event);
    void OnToewijzingPaneelKnopUpdate(wxUpdateUIEvent& event);
    void OnToewijzingTonenUpdate(wxUpdateUIEvent& event);
    void OnToonToewijzingsPaneelUpdate(wxUpdateUIEvent& event);
    // The descriptor lists and collection types.
    void OnBewerkVasteWaardenIDClick(wxCommandEvent& event);
    void OnBewerkToepassingSoortenIDClick(wxCommandEvent& event);
    void OnRuimVasteWaardenOpIDClick(wxCommandEvent& event);
    void OnSorteerOpPopulariteitIDClick(wxCommandEvent& event);
    // Stock (collection view) or use (project view) of the selected rows.
    void veranderAantalHandler(wxCommandEvent& event);
    void OnVeranderAantalUpdate(wxUpdateUIEvent& event);
    bool isPaneelZichtbaar() const { return ToonProjektToevoegingPaneel.isAan(); }

protected:
    // One row selected, whole rows, without walking the selection.
    bool isEenRijGekozen() const;
    bool isPaneelBruikbaar() const;
    void dupliceer(bool projekt);
    void zetAlleToewijzingen(bool aan);
    // ==== end of collections and projects
public:

protected:
    // ---- Control creation, in the order of CreateControls.
    void maakHoofdPaneel();
    void maakGridPaneel();
    void maakGrid(wxWindow* ouder);
    void maakToewijzingsPaneel(wxWindow* ouder, wxBoxSizer* rij);
    void maakGridToolRij(wxWindow* ouder);
    void maakZoekNotebook();
    void sluitControlesAf();
    // Row and label heights that fit the grid's fonts.
    void pasGridHoogtesAan();

    // The grid gets its table at the first database start.
    void initialiseerGrid();
    void zetStatusTekst(const wxString& tekst, int veld);

    // ---- Members, in the order the window keeps them.
    MorvikApplikatie* applikatie;
    MorvikGridBasis* gridBasis;
    ZembrelWxConfig* konfiguratie;
    DesktopVBS* vbs;
    wxString exportPad;
    int32_t klembordSoort;
    bool gridDropVlag;
    wxPoint gridDropPunt;
    KomponentLijst itemKlembordKomponenten;
    ProjektOnderdeelLijst itemKlembordOnderdelen;
    wxMenu* gridMenuVerzameling;
    wxMenu* kolomMenuVerzameling;
    wxMenu* kolomZichtbaarheidMenu;
    wxMenu* kolomMenuProjekt;
    wxMenu* gridMenuProjekt;
    wxMenu* afbeeldingMenu;
    wxMenu* batchMenu;
    struct GekoppeldVenster
    {
        wxWeakRef<wxWindow> venster;
        wxEvtHandler* handler;
    };
    std::vector<GekoppeldVenster> gekoppeldeVensters;
    MorvikWebBrowser* webBrowser;
    ToonKomponentAfbeelding* afbeeldingVertoning;
    MaakStreepjesKode* streepjesKodeBeheer;
    wxFindReplaceDialog* vindVervangDialoog;
    wxFindReplaceData vindData;
    wxFindReplaceData vorigeVindData;
    int64_t vindPositie;
    int64_t vindLaatste;
    bool databaseGestart;
    bool instellingenNietOpslaan;
    // Set once the grid has its table (the first database start).
    bool gridGeinitialiseerd;
    // Without a window nothing of ours is ever shown (viewer, bar-code
    // manager, browser); read once, at construction.
    bool terminalModus;
    int32_t zoekMethode;
    std::array<int32_t, 3> sashPosities;
    // The splitter's height when the user placed a page's sash (0: not
    // known); the sash keeps its share of later changes of the height.
    std::array<int32_t, 3> sashHoogten{};
    // Whether the user placed a page's sash (a drag, in this run or an
    // earlier one); the others get one that shows the whole page.
    std::array<bool, 3> sashBewaard{};
    int32_t invoerModus;
    Schakelaar gebruikBrowser;
    Schakelaar gebruikAfbeeldingVertoning;
    Schakelaar gebruikMaakStreepjeskode;
    Schakelaar veldenSchoonNaToevoeging;
    Schakelaar AutoStreepjeskodeMode;
    Schakelaar AutoInvoerStreepjesModeIsPositief;
    Schakelaar savePointModus;
    Schakelaar AfbeeldingAutoHerschaling;
    Schakelaar genereerAutoOnderdeelNummer;
    Schakelaar onmiddelijkeDelete;
    Schakelaar sorteerOpPopulariteit;
    Schakelaar webServerActief;
    Schakelaar ToonProjektToevoegingPaneel;
    wxDateTime savePointStart;
    int32_t kolomAanpassing;
    Schakelaar autoNieuweVersieControle;
    bool afsluitenNaUpdate = false;
    Schakelaar statischeQuery;
    Schakelaar autoOverslaanSchalingVanGroteKolommenRijen;
    uint32_t maxCelTekstLengte;
    // The browser's place, size and maximised state: kept while it is
    // closed, followed while it is open.
    DesktopVensterPlek webBrowserPlek;
    wxArrayString leverancierURLs;
    wxArrayString zoekMachineNamen;
    wxArrayString zoekMachineURLs;
    int32_t huidigeZoekMachine;
    int32_t herschalingBreedte;
    int32_t herschalingHoogte;
    Komponent invoerKomponent;
    ProjektOnderdeel vindOnderdeel;
    bool selektieHerstelGepost;
    bool selektieHerstelGeblokkeerd;
    bool gridGebeurtenisVlag;
    wxGridCellCoords huidigeCel;
    wxImage invoerAfbeelding;
    wxImage vertoningAfbeelding;
    bool queryGedaan;
    wxFileHistory bestandGeschiedenis;
    uint16_t* verzamelingKolommenMasker;
    uint16_t* projektKolommenMasker;
    int32_t verzamelingViewOpties;
    int32_t projektViewOpties;
    std::vector<int32_t> verzamelingKolomBreedten;
    std::vector<int32_t> projektKolomBreedten;
    // Whether the widths above were stored, sized by the user or measured
    // on shown rows; until then each refresh measures them anew.
    bool verzamelingBreedtenBewaard = false;
    bool projektBreedtenBewaard = false;
    wxTimer queryTimer;
    BegrensdeWaarde queryVertraging;
    LopendGemiddelde<uint16_t, uint32_t, 16> queryTijdGemiddelde;

    // ---- Controls (null until CreateControls made them).
    wxBoxSizer* frameSizer;
    wxPanel* hoofdPaneel;
    wxBoxSizer* hoofdPaneelSizer;
    wxSplitterWindow* hoofdSplitter;
    wxPanel* gridPaneel;
    wxBoxSizer* gridPaneelSizer;
    wxPanel* gridKader;
    wxBoxSizer* gridKaderSizer;
    wxGrid* grid;
    wxGenericStaticBitmap* gridAfbeelding;
    wxStaticBox* toewijzingsKader;
    wxBoxSizer* toewijzingsSizer;
    wxCheckListBox* projektToewijzingen;
    wxCheckBox* autoToewijzing;
    wxBoxSizer* gridToolRij;
    wxToolBar* gridToolBar;
    wxBoxSizer* statistiekSizer;
    std::array<wxStaticText*, 4> statistiekLabels;
    std::array<wxStaticText*, 4> statistiekWaarden;
    wxPanel* zoekPaneel;
    wxBoxSizer* zoekPaneelSizer;
    wxNotebook* zoekNotebook;
    MorvikStatusBar* statusBar;

    // ==== Menus, tool bars, event table.
    void maakMenuBalk();
    wxMenu* bouwMenu(const std::vector<MorvikVensterDBRijen::MenuRij>& rijen);
    void bindMenuOpdrachten();
    void maakHoofdToolBar();
    bool isGridFocus() const;
    // Whether the window lies in one of the windows kept open beside this
    // one: the find window, the browser, the image viewer, the bar-code
    // manager.
    bool isInHulpVenster(const wxWindow* venster) const;
    // The menus' command for a key typed in one of those windows, or
    // wxID_NONE: the keys with Ctrl that a text field does not use, and the
    // function keys.
    int geefHulpVensterOpdracht(const wxWindow* venster, int toets, int modifiers) const;
    // Runs the command of a key, if its update rule lets it run now.
    void voerSneltoetsUit(int id);
    // A key that a window beside this one left alone: the application
    // object sees it last.
    void OnHulpVensterToets(wxKeyEvent& event);
    // The menu bar's command whose accelerator is this key and these
    // modifiers (Ctrl, Alt, Shift), or wxID_NONE.
    int geefSneltoetsOpdracht(int toets, int modifiers) const;
    void vulGridMenus();
    // Shows a pop-up menu (a seam: GTK's pop-up menus block).
    virtual void toonPopupMenu(wxMenu* menu);
    // The window with the keyboard focus (a seam: without a window manager
    // no window is ever active).
    virtual wxWindow* geefFocusVenster() const { return wxWindow::FindFocus(); }
    // Asks the command's update rule whether it may run now.
    bool isOpdrachtAktief(int id);
    wxMenu* databaseMenu;
    wxMenu* bewerkMenu;
    wxMenu* uitgebreidZoekenMenu;
    wxMenu* verzamelingenMenu;
    wxMenu* dataViewMenu;
    wxMenu* projektenMenu;
    wxMenu* hulpVenstersMenu;
    wxMenu* internetMenu;
    wxMenu* vbsMenu;
    wxToolBar* hoofdToolBar;
    wxChoice* verzamelingProjektKeuze;
    // ==== end of menus, tool bars, event table

    // ==== Database commands.
    // Whether the file could be written after a reopen: the file and its
    // folder (for the journal) writable. A seam: root writes everything.
    virtual bool kanSchrijvendHeropenen(const wxFileName& bestand) const;
    // Where the user was in the grid, by the records' keys: the view shown
    // and its first row in sight, the selected rows, the current cell.
    struct GridPlek
    {
        int32_t modus = 2;
        wxString tabel;
        wxString bovenste;
        int bovensteY = 0;
        int beginX = 0;
        int beginY = 0;
        std::vector<wxString> selektie;
        wxString cursor;
        int cursorKolom = -1;
    };
    GridPlek bewaarGridPlek() const;
    // The same view again: the same records in sight, selected and current
    // where they still exist. Another view is left as it is.
    void herstelGridPlek(const GridPlek& plek);
    // The view of the mode shown again, where the user was in it.
    void toonViewOpnieuw(int32_t modus, const GridPlek& plek);
    // The one re-sync after the data changed underneath the window: the
    // current collection and project still exist, the lists are refilled
    // and the view of the mode is shown again, where the user was in it
    // (plek, when taken before the grid was emptied for the work).
    void herstelNaDatabaseWijziging(int32_t modus);
    void herstelNaDatabaseWijziging(int32_t modus, const GridPlek& plek);
    // Where the user was when the version-control tool took the file.
    GridPlek plekVoorVBS;
    // Re-runs the entered query once the database work is done.
    void herhaalQueryNaDatabaseWerk();
    // Steps of morvikStart. A file another program holds is asked about
    // first and left to version control untouched: the answer of
    // controleerGelijktijdigGebruik.
    int vraagGebruikVoorVBS();
    // On a file replaced under the program: said, nothing handed to the
    // tool, the view shown again; true then.
    bool weigerVBSOpVervangenBestand();
    // A version-control failure's text, with the cause when the tool could
    // not be started (result 3).
    wxString vbsFoutTekst(const wxString& kop, int resultaat) const;
    int controleerVBSBijStart();
    int vraagHeropenenOfReparatie(int startResultaat);
    void richtVensterIn(bool biedVerzamelingAan);
    void zetToegangsModusTeksten();
    VBSKoppeling vbsKoppeling;
    // ==== end of database commands

    // ==== Search pages, entry form, filters and preferences ====
    void maakZoekPaginas();
    void maakInvoerPagina();
    wxFlexGridSizer* maakFilters(wxWindow* ouder);
    void maakAfbeeldingMenu();
    void maakBatchMenu();
    void sluitInvoerAf();
    void toonPopup(wxMenu& menu, wxWindow* bij);
    void startQueryTimer();
    // A check item anywhere in the menu bar and the same id's tool in the
    // main and criteria tool bars, where they exist.
    void zetVinkje(int id, bool aan);
    void zetVasteWaardenKleuren(bool universeel);

    wxPanel* simpelZoekenPagina = nullptr;
    wxBoxSizer* simpelZoekenSizer = nullptr;
    wxSearchCtrl* simpelZoeken = nullptr;
    wxPanel* batchPagina = nullptr;
    wxBoxSizer* batchSizer = nullptr;
    wxCheckListBox* batchLijst = nullptr;

    wxPanel* uitgebreidPagina = nullptr;
    wxBoxSizer* uitgebreidSizer = nullptr;
    wxScrolledWindow* invoerScroll = nullptr;
    wxPanel* invoerPaneel = nullptr;
    wxToolBar* invoerToolBar = nullptr;
    wxChoice* leverancierKeuze = nullptr;
    wxChoice* opgeslagenQueryKeuze = nullptr;
    wxChoice* datumFilterKeuze = nullptr;
    wxDatePickerCtrl* datumFilterWaarde = nullptr;
    wxChoice* streepjesFilter = nullptr;
    wxChoice* aantalFilterKeuze = nullptr;
    wxSpinCtrl* aantalFilterWaarde = nullptr;
    // The quantity filter's refusal as the status bar shows it, taken away
    // there once the filter no longer refuses.
    wxString aantalFilterWeigering;
    wxChoice* afbeeldingFilter = nullptr;
    wxTextCtrl* kommentaarFilter = nullptr;
    wxChoice* beschikbaarheidFilter = nullptr;
    wxChoice* beschikbaarheidModus = nullptr;
    wxStaticText* naamLabel = nullptr;
    wxStaticText* verpakkingLabel = nullptr;
    wxStaticText* eenheidPrijsLabel = nullptr;
    wxStaticText* aantalLabel = nullptr;
    wxStaticText* streepjesKodeLabel = nullptr;
    wxStaticText* fabrikantLabel = nullptr;
    wxStaticText* lokatieLabel = nullptr;
    wxStaticText* urlLabel = nullptr;
    wxStaticText* valutaTekst = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxComboBox* verpakkingVeld = nullptr;
    wxComboBox* fabrikantVeld = nullptr;
    wxComboBox* lokatieVeld = nullptr;
    wxTextCtrl* streepjesKodeVeld = nullptr;
    wxTextCtrl* eenheidPrijsVeld = nullptr;
    // The characters the unit-price field takes.
    static constexpr int MAXIMALE_PRIJS_LENGTE = 10;
    wxSpinCtrl* aantalVeld = nullptr;
    wxRichTextCtrl* beschrijvingVeld = nullptr;
    wxTextCtrl* urlVeld = nullptr;
    wxCheckBox* verpakkingUitsluiten = nullptr;
    wxCheckBox* fabrikantUitsluiten = nullptr;
    wxCheckBox* lokatieUitsluiten = nullptr;
    wxBitmapButton* polariteitKnop = nullptr;
    wxBoxSizer* urlKolomSizer = nullptr;
    wxBoxSizer* afbeeldingRijSizer = nullptr;
    wxBitmapButton* afbeeldingKnop = nullptr;
    std::array<wxStaticText*, 4> afbeeldingInfo{};
    wxStaticBox* actieKader = nullptr;
    wxBitmapButton* applyKnop = nullptr;
    wxBitmapButton* statischZoekenKnop = nullptr;
    // The unit price as the validator of its field keeps it.
    double eenheidPrijs = 0.0;
    // The supplier entry last chosen, 0 for 503.
    int32_t huidigeLeverancier = 3;
    // The query delay as last stored (the bounded value wraps at 1000).
    int32_t opgeslagenQueryVertraging = 400;
    // ==== end of search pages, entry form, filters and preferences ====

    // ==== Bar-code manager (MorvikVensterDBStreepjesKodes.cpp).
public:
    void herlaadGrid() override;
    void schakelMaakStreepjesKode() override;
    MaakStreepjesKode* geefStreepjesKodeBeheer() const { return streepjesKodeBeheer; }

protected:
    // Made once, hidden; placed and shown after the preferences were read.
    void maakStreepjesKodeBeheer();
    void plaatsStreepjesKodeBeheer();
    // Where the manager stands now (the place read at start until it exists).
    wxPoint geefStreepjesKodeBeheerPositie() const;
    DesktopVensterPlek streepjesKodeBeheerPlek;
    // ==== end of bar-code manager

    // ==== Image viewer (MorvikVensterDBAfbeeldingen.cpp).
public:
    int veranderOnderdeelAfbeelding(const wxImage& afbeelding, const Komponent& komponent) override;
    int verwijderAfbeeldingInHuidigeSelektie() override;
    void schakelAfbeeldingVertoning() override;
    wxSize geefHerschalingGrootte() const override;
    ToonKomponentAfbeelding* geefAfbeeldingVertoning() const { return afbeeldingVertoning; }

protected:
    // Made once, hidden, at its stored place and size; shown at a database
    // start while it is switched on; its place stored at exit.
    void maakAfbeeldingVertoning();
    void plaatsAfbeeldingVertoning();
    void toonAfbeeldingVertoningBijStart();
    void bewaarAfbeeldingVertoningPlek();
    DesktopVensterPlek afbeeldingVertoningPlek;
    // ==== end of image viewer

    // ==== Demonstration database: shared_ptr, as the builder's type is
    // known only where it is made.
    std::shared_ptr<MorvikDemo> demo;
    // ==== end of demonstration database

public:
    // ==== Import commands (MorvikVensterDBImport.cpp): 10147, 10149, 10034, 10033.
    void OnImporteerExterneVerzamelingIDClick(wxCommandEvent& event);
    void OnImporteerBOMBestandIDClick(wxCommandEvent& event);
    void OnImporteerBOMBestandIDUpdate(wxUpdateUIEvent& event);
    void OnVoegToeUitZoekLijstIDClick(wxCommandEvent& event);
    void OnVoegToeUitZoekLijstIDUpdate(wxUpdateUIEvent& event);
    void OnControleerZoekLijstIDClick(wxCommandEvent& event);
    void OnControleerZoekLijstIDUpdate(wxUpdateUIEvent& event);
    wxCheckListBox* geefBatchLijst() const { return batchLijst; }

protected:
    wxArrayInt geefAangevinkteBatchRegels() const;
    bool isBatchRegelAangevinkt() const;
    // The collection labels of an attached file, read from its table.
    wxArrayString geefVerzamelingLabelsVanBestand(const wxString& alias);
    // ==== end of import commands

public:
    // ==== Query runs, entry fields, grid set-up, pending project assignments
    // (MorvikVensterDBZoeken.cpp, MorvikVensterDBInvoerLezen.cpp,
    // MorvikVensterDBGridOpzet.cpp, MorvikVensterDBToewijzingen.cpp).
    // Restarts the search timer after an entry field changed; whether it
    // was started.
    bool herstartQueryTimer();
    // The query of the entry form; decides the entry-form mode.
    void voerQueryUit();
    void OnZoekVeldVeranderd(wxCommandEvent& event);
    void OnStatischZoekenClick(wxCommandEvent& event);
    void OnStatischZoekenUpdate(wxUpdateUIEvent& event);
    void OnStatischeQueryClick(wxCommandEvent& event);
    void OnZoekNotebookPaginaGewisseld(wxBookCtrlEvent& event);
    // The entry fields as one item. For a query the automatic part number
    // is made only when its package and manufacturer exist already, so
    // that typing never stores half-typed descriptors.
    Komponent leesInvoerVelden(bool voorQuery = false);
    void zetKolomTypen();
    void OnGridEditorGemaakt(wxGridEditorCreatedEvent& event);
    int32_t geefViewModus() const;
    bool zetToewijzingsPaneel(bool inklappen);
    void vulDeskriptorKeuzeEditor(int soort, bool samenvoegen, wxWindow* control);
    void OnRegistreerToewijzingenIDClick(wxCommandEvent& event);
    void OnProjektToewijzingGewisseld(wxCommandEvent& event);
    void controleerProjektToewijzingen();
    int32_t geefInvoerModus() const { return invoerModus; }
    bool zijnToewijzingenGewijzigd() const { return toewijzingenGewijzigd; }
    // Seams: the clock that times a refresh (microseconds) and the desktop
    // notification, which needs a notification daemon.
    std::function<int64_t()> queryKlok;
    std::function<void(const wxString& titel, const wxString& bericht)> toonMelding;

protected:
    bool registreerToewijzingen();
    // Ends an open cell edit and forgets the editor controls, before the
    // rows and columns go with the database.
    void laatEditorsLos();
    // Ends an open cell edit as Enter does, its text stored.
    void beeindigCelBewerking();
    // Ends an open cell edit as Escape does, nothing stored.
    void verwerpCelBewerking();
    // A command (a menu item, its key, a tool, a control outside the grid),
    // the window manager's close and a timer first end an open cell edit as
    // Enter would (Undo and the revert as Escape would): they may empty,
    // reload or rebuild the grid, and a row taken away under a shown editor
    // crashes the toolkit. Here, so that no road can forget it.
    bool TryBefore(wxEvent& event) override;
    void vulStatistiek();
    void zetKolommen();
    // The sash position for a search page: the user's, moved by the
    // splitter's gravity from the height it was placed at, else one that
    // shows the whole page below the grid.
    int geefSashPositie(int pagina);
    // The one that shows the whole page, kept or not.
    int geefPassendeSashPositie(int pagina);
    // The sash moved to geefSashPositie's, as far as the page in use needs,
    // once the sizes it reads have settled.
    void pasSashAan();
    // The first and last row on screen (-1, -2 without rows).
    std::pair<int, int> zichtbareRijen() const;
    // A first width for a column that has none stored: its title and the
    // rows on screen, at least the title, at most a third of the grid.
    int meetEersteKolomBreedte(wxDC& dc, int kolom, int eerste, int laatste) const;
    // One row height for all rows: the tallest content of the rows on
    // screen (pictures only when a picture column shows).
    void pasRijHoogteAan();
    bool& breedtenBewaard(int32_t modus) { return modus == 0 ? verzamelingBreedtenBewaard : projektBreedtenBewaard; }
    void vraagTrageVerversing();
    void toonInvoerModus();
    wxString zoekTermStatus(const wxString& voor, const wxString& naam, const wxString& tijdTekst);
    // Editor controls the grid made, by kind; weak, the grid owns them.
    std::vector<wxWeakRef<wxWindow>> keuzeEditorControls;
    std::vector<wxWeakRef<wxWindow>> andereEditorControls;
    bool vragenStil = false;
    bool bezigMetVerversen = false;
    bool toewijzingenGewijzigd = false;
    // Projects (lower case) the user unticked since the marks were read:
    // only these lines are removed when the marks are registered.
    wxArrayString uitgevinkteToewijzingen;
    // The marks of the first selected row read again (nothing pending), or
    // kept as they stand (pending marks).
    void herleesToewijzingsMarkeringen();
    void onthoudVinkje(const wxString& label, bool aan);
    // The entry form's bar-code picture (its item picture is invoerAfbeelding).
    wxImage invoerStreepjesAfbeelding;
    // Shown when marks were registered automatically (made at first use).
    std::shared_ptr<wxNotificationMessage> toewijzingMelding;
    // ==== end of query runs, entry fields, grid set-up, assignments ====
public:
    // ==== Entry form commands: Apply, adding an item, Clear, the bar-code
    // mode, copying an item into the form, its picture, the descriptor
    // buttons, part numbers, project execution and its history
    // (MorvikVensterDBInvoerToepassen.cpp, MorvikVensterDBInvoerAfbeelding.cpp,
    // MorvikVensterDBOnderdeelNummers.cpp).
    enum
    {
        ID_AUTOSTREEPJESKODE = 10121,
        ID_AUTOGENEREERIDS = 10180,
        ID_VOERPROJEKTUIT = 10195,
        ID_UITVOERINGSGESCHIEDENIS = 10201,
        ID_AFBEELDINGLADEN = 543,
        ID_AFBEELDINGGALERIJ = 544,
        ID_AFBEELDINGKLIPBORD = 545,
        ID_AFBEELDINGWISSEN = 546,
        ID_AFBEELDINGVERTONING = 547
    };
    void OnApplyClick(wxCommandEvent& event);
    void OnApplyUpdate(wxUpdateUIEvent& event);
    void voegInvoerToe(wxCommandEvent& event);
    void OnPolariteitClick(wxCommandEvent& event);
    void OnPolariteitUpdate(wxUpdateUIEvent& event);
    // Name, packaging, manufacturer and location with their companions.
    void OnInvoerVeldUpdate(wxUpdateUIEvent& event);
    void OnStreepjesKodeVeldUpdate(wxUpdateUIEvent& event);
    // Files dropped on the link field: true when links were written.
    bool voegBestandsLinksToe(const wxArrayString& bestanden);
    void OnClearClick(wxCommandEvent& event);
    // The entry form as Clear leaves it: fields, filters and pictures
    // empty; no query.
    void maakInvoerLeeg();
    void OnClearUpdate(wxUpdateUIEvent& event);
    void OnAutoStreepjesKodeInvoerIDClick(wxCommandEvent& event);
    void zetAutoStreepjesKodeMode();
    void OnStreepjesIngaveIDEnter(wxCommandEvent& event);
    void OnKopieerItemNaarUitgebreidZoekenIDClick(wxCommandEvent& event);
    void OnKopieerItemNaarUitgebreidZoekenIDUpdate(wxUpdateUIEvent& event);
    void OnEenheidPrijsIDUpdate(wxUpdateUIEvent& event);
    void kopieerItemNaarInvoerVelden(const Komponent& komponent);
    void voerProjektUitHandler(wxCommandEvent& event);
    void OnVoerProjektUitUpdate(wxUpdateUIEvent& event);
    void toonUitgevoerdeProjektenHandler(wxCommandEvent& event);
    // The entry picture: kind 0 the item's, 1 its bar-code picture.
    bool zetAfbeelding(const wxFileName& bestand, int soort, bool vraag);
    bool zetDropAfbeelding(const wxImage& afbeelding);
    void toonAfbeeldingInformatie();
    void wisAfbeeldingInformatie();
    // "Auto rescaling:" with the switch's state, from the start on.
    void toonHerschalingStand();
    // 1 while automatic rescaling is off, else the scaler's code.
    int pasAutoHerschalingToe(wxImage& afbeelding, bool alleenVerkleinen);
    void laadAfbeeldingHandler(wxCommandEvent& event);
    void vindEnGebruikAfbeeldingVoorToevoegenHandler(wxCommandEvent& event);
    void kopieerClipboardAfbeeldingHandler(wxCommandEvent& event);
    void wisAfbeeldingHandler(wxCommandEvent& event);
    void plakViewerAfbeeldingHandler(wxCommandEvent& event);
    void OnAfbeeldingMenuUpdate(wxUpdateUIEvent& event);
    void OnAfbeeldingKnopUpdate(wxUpdateUIEvent& event);
    void OnDeskriptorBewerkenClick(wxCommandEvent& event);
    void OnDeskriptorBewerkenUpdate(wxUpdateUIEvent& event);
    void OnAutoGenereerOntbrekendeIDsClick(wxCommandEvent& event);
    void OnGeselekteerdeRijenWijzigbaarUpdate(wxUpdateUIEvent& event);
    const wxImage& geefInvoerAfbeelding() const { return invoerAfbeelding; }
    const wxImage& geefInvoerStreepjesAfbeelding() const { return invoerStreepjesAfbeelding; }
    // The window last given the keyboard focus by these commands (GTK
    // under Xvfb gives no reliable focus to ask for).
    wxWindow* geefFocusVerzoek() const { return focusVerzoek; }

protected:
    void geefFocus(wxWindow* venster);
    // The grid row of the item the entry form names: by name and package,
    // in automatic bar-code mode by part number; -1 when no row is it.
    int vindInvoerRij() const;
    wxString itemStatus(const wxString& naam, const wxString& verpakking) const;
    wxWindow* focusVerzoek = nullptr;
    // Whether the user took in or cleared the entry pictures since the
    // form was last filled; an untouched picture stays as stored.
    bool invoerAfbeeldingGekozen = false;
    bool invoerStreepjesAfbeeldingGekozen = false;
    // What the last copy of a stored item put into the form: its key and
    // each value field's text as the field showed it. A field the user left
    // as the copy put it stands for what the file holds, and Apply in the
    // modify mode takes that from the file, also where the field cannot
    // show it (a stock past its range, a price longer than it takes).
    enum InvoerVeld
    {
        FABRIKANT_VELD,
        BESCHRIJVING_VELD,
        URL_VELD,
        STREEPJESKODE_VELD,
        LOKATIE_VELD,
        AANTAL_VELD,
        PRIJS_VELD,
        INVOER_VELDEN
    };
    struct InvoerKopie
    {
        bool geldig = false;
        wxString verzameling;
        wxString naam;
        wxString verpakking;
        std::array<wxString, INVOER_VELDEN> teksten;
    };
    InvoerKopie invoerKopie;
    std::array<wxString, INVOER_VELDEN> leesInvoerTeksten() const;
    // Remembers the form as it stands as the copy of its item.
    void onthoudInvoerKopie();
    // The form still names the copied item and the field shows what the
    // copy put there.
    bool isOngewijzigdSindsKopie(InvoerVeld veld) const;
    // The fields left as copied take the stored item's values; false when
    // the item could not be read (reported).
    bool neemOngewijzigdeVeldenOver(Komponent& komponent);
    // Stock and unit price into their fields, as the file holds them.
    void toonInvoerGetallen(const Komponent& komponent);
    // ==== end of entry form commands

public:
    // ==== Window state: the view switch and the current collection or
    // project, choice lists and stored view preferences, idle state, column
    // visibility, field labels, universal descriptors, language, currency,
    // colours and the settings commands (MorvikVensterDBStaat.cpp,
    // MorvikVensterDBKeuzeLijsten.cpp, MorvikVensterDBKolommen.cpp,
    // MorvikVensterDBInstellingen.cpp).
    enum
    {
        ID_PROJEKTENTONEN = 10165,
        ID_PROJEKTMODUS = 10230,
        ID_KOLOMZICHTBAARHEID = 10182,
        ID_ALLEKOLOMMEN = 10183,
        ID_UNIVERSEEL = 10119,
        ID_VELDENSCHOON = 10117,
        ID_AUTOONDERDEELNUMMER = 10120,
        ID_TAALKIEZEN = 10126,
        ID_VALUTAKIEZEN = 10127,
        ID_GRIDFONT = 10128,
        ID_VERZAMELINGKLEUR = 10129,
        ID_PROJEKTKLEUR = 10130,
        ID_TOOLTIPS = 10132,
        ID_INSTELLINGENOPSLAAN = 10133,
        ID_APPLIKATIEKLEUR = 10249,
        ID_KLEURENHERSTEL = 10250,
        // veldLabelSoort after a view switch: no type has this id, so the
        // next collection relabels the form.
        GEEN_VELDLABELSOORT = 100000
    };
    // The view command of 10164, 10165, 10229 and 10230.
    void viewGekozenHandler(wxCommandEvent& event);
    // The collection/project choice 10231.
    void OnVerzamelingProjektKeuzeSelected(wxCommandEvent& event);
    void OnViewMenuUpdate(wxUpdateUIEvent& event);
    void OnKolomZichtbaarheidUpdate(wxUpdateUIEvent& event);
    void OnUniverseelUpdate(wxUpdateUIEvent& event);
    void OnUniverseelIDClick(wxCommandEvent& event);
    // Sorts by a column where the view allows it and marks its label; the
    // column and direction go into bits 0-8 of the view's preference word.
    void zetSorteerKolom(int kolom, bool wissel);
    void OnGridLabelLinksKlik(wxGridEvent& event);
    void OnGridLabelRechtsKlik(wxGridEvent& event);
    void OnToonAlleKolommenClick(wxCommandEvent& event);

    // Choice lists; samenvoegen 1 keeps the entries the control has.
    void vulDeskriptorKeuze(int soort, int32_t samenvoegen, wxComboBox* box);
    // The stored view preferences: empty name the current entry.
    void slaOpVerzamelingVoorkeuren(const wxString& naam);
    void leesVerzamelingVoorkeuren(const wxString& naam);
    void leesProjektVoorkeuren(const wxString& naam);

    // Column items of a view (0 collections, 1 projects), rebuilt after a
    // switch; wisselKolomZichtbaarheid is their one command handler.
    void herbouwKolomMenus(int32_t view);
    void wisselKolomZichtbaarheid(wxCommandEvent& event);
    void zetVeldLabels(const ToepassingSoort& soort);
    void zetUniverseleDeskriptoren(int toestand);

    // Settings.
    void zetToolBarToolTips();
    void kiesTaal();
    void OnKiesTaalIDClick(wxCommandEvent& event);
    void OnKiesValutaIDClick(wxCommandEvent& event);
    void zetAchtergrondKleur(const wxColour& kleur);
    static wxArrayInt geefTaalKodes();
    void OnGridFontIDClick(wxCommandEvent& event);
    void OnVerzamelingKleurIDClick(wxCommandEvent& event);
    void OnProjektKleurIDClick(wxCommandEvent& event);
    void OnApplikatieKleurIDClick(wxCommandEvent& event);
    void OnKleurenHerstelIDClick(wxCommandEvent& event);
    void OnToolTipsIDClick(wxCommandEvent& event);
    void OnInstellingenOpslaanIDClick(wxCommandEvent& event);
    void OnVeldenSchoonIDClick(wxCommandEvent& event);
    void OnAutoOnderdeelNummerIDClick(wxCommandEvent& event);
    // GTK's colour and font choosers are native and answer no modal hook:
    // a test puts its answer here (false: cancelled).
    std::function<bool(wxColour& kleur)> kleurDialoogNaad;
    std::function<bool(wxFont& font, wxColour& kleur)> fontDialoogNaad;
    // Windows beside the main window that take the panel colour (browser,
    // image viewer) register a setter here when they exist.
    void zetKleurVolger(int sleutel, std::function<void(const wxColour&)> volger);

protected:
    void kiesViewModus(int32_t modus);
    void toonSorteerPijl();
    // The sort word of a view applied to the grid table; a column outside
    // the view or a direction above 2 means unsorted.
    void pasVoorkeurWoordToe(int32_t woord, int32_t view);
    bool kiesKleur(wxColour& kleur);
    int32_t kiesKleurIndex(const wxString& titel);
    wxString gekozenVerzamelingLabel;
    wxString gekozenProjektLabel;
    int32_t veldLabelSoort = GEEN_VELDLABELSOORT;
    // Tool short helps as made, restored when tips are switched on again.
    std::vector<std::pair<wxToolBarToolBase*, wxString>> toolTips;
    // While the window lives, a dialog that opens closes the tip that is up.
    DesktopTipSluiter tipSluiter;
    // The grid's descriptor editors by kind, once the grid made them.
    std::array<wxWeakRef<wxWindow>, 3> deskriptorEditorControls;
    std::map<int, std::function<void(const wxColour&)>> kleurVolgers;
    // ==== end of window state
public:
    // ==== Grid interaction: selection and reselection, the mouse on cells
    // and labels, grid commands, sizing, the selection mode, cell and
    // description editing (MorvikVensterDBSelektie.cpp,
    // MorvikVensterDBGridMuis.cpp, MorvikVensterDBGridMaat.cpp,
    // MorvikVensterDBBeschrijving.cpp).
    enum
    {
        ID_GEENSCHALING = 10110,
        ID_AUTORIJSCHALING = 10111,
        ID_AUTOKOLOMSCHALING = 10112,
        ID_AUTORIJKOLOMSCHALING = 10113,
        ID_OVERSLAANGROTEKOLOMMEN = 10114,
        ID_EDITRASTER = 10134,
        ID_EDITCELEXTERN = 10135,
        ID_TOONBESCHRIJVING = 10171,
        ID_SCHAALHUIDIGEKOLOM = 10187,
        ID_SCHAALGEKOZENRIJEN = 10189
    };
    // The grid's current cell is to change (click or key).
    void OnGridCelGekozen(wxGridEvent& event);
    // Status text, tool tip, viewer and assignment list after the
    // selection changed.
    void verwerkGridSelektie();
    // The assignment list marks the stored projects of the one selected
    // item, whoever selected it; pending marks and a hidden list stay.
    void toonToewijzingenVanSelektie();
    // 5037: inverts the selection of rows (or columns in column mode).
    void OnSelectAllClick(wxCommandEvent& event);
    void keerSelektieOm();
    // Selection test of the update rules: kind 0 none, 1 any, 2 exactly one,
    // 3 more than one selected; false without a database, or read-only when
    // write access is needed. InModus: false unless the grid is in the
    // given mode (1 rows, 2 columns).
    bool controleerSelektie(int soort, bool schrijfToegang);
    bool controleerSelektieInModus(int soort, bool schrijfToegang, int selektieModus);
    int geefGebruikBrowser() override;
    // Selects this row alone and scrolls it to the third line.
    void selekteerRij(int rij);
    // A row a find or lookup came to: selected alone and in sight, with
    // the cell cursor on it (in the cursor's column), so that keys typed
    // next edit that row and no other.
    void toonGevondenRij(int rij);
    // Arms the reselection of this item after the next reload; while armed
    // a later call keeps the first item.
    void onthoudVoorSelektieHerstel(const Komponent& komponent);
    // The selected rows (row mode) or columns (column mode), ascending,
    // from the grid's blocks; their number without expanding them.
    std::vector<int> geefGeselekteerdeRijen() const;
    std::vector<int> geefGeselekteerdeKolommen() const;
    size_t telGeselekteerd() const;
    // Selects these rows (ascending) in addition, each run as one block.
    void selekteerRijen(const std::vector<int>& rijen);

    // Mouse and small grid commands.
    void OnGridCelLinksKlik(wxGridEvent& event);
    void OnGridKolomMaat(wxGridSizeEvent& event);
    void OnVerversGridIDClick(wxCommandEvent& event);
    void OnPrintSetupClick(wxCommandEvent& event);
    void OnVensterGrootte(wxSizeEvent& event);
    void OnHelpGebeurtenis(wxHelpEvent& event);

    // Selection mode (10136) and the rule of the grid-wide commands.
    void OnSelectieModusIDClick(wxCommandEvent& event);
    void OnGridHeeftRijenUpdate(wxUpdateUIEvent& event);

    // Sizing.
    void OnGeenSchalingIDClick(wxCommandEvent& event);
    void OnAutoRijSchalingIDClick(wxCommandEvent& event);
    void OnAutoKolomSchalingIDClick(wxCommandEvent& event);
    void OnAutoRijKolomSchalingIDClick(wxCommandEvent& event);
    void OnOverslaanGroteKolommenIDClick(wxCommandEvent& event);
    void OnSchaalHuidigeKolomIDClick(wxCommandEvent& event);
    void OnSchaalHuidigeKolomIDUpdate(wxUpdateUIEvent& event);
    void OnSchaalAlleKolommenIDClick(wxCommandEvent& event);
    void OnSchaalGekozenRijenIDClick(wxCommandEvent& event);
    void OnSchaalGekozenRijenIDUpdate(wxUpdateUIEvent& event);
    void OnSchaalAlleRijenIDClick(wxCommandEvent& event);
    void OnSchaalAlleRijenIDUpdate(wxUpdateUIEvent& event);
    // The longest cell text of a column over the first rijen rows, in
    // characters; -1 when a cell holds a line feed.
    long meetKolomTekst(int kolom, int rijen);
    int32_t geefKolomAanpassing() const { return kolomAanpassing; }
    uint32_t geefMaxCelTekstLengte() const { return maxCelTekstLengte; }

    // Cell and description editing.
    void OnEditRasterIDClick(wxCommandEvent& event);
    void OnEditCelExternIDClick(wxCommandEvent& event);
    void OnEditRasterIDUpdate(wxUpdateUIEvent& event);
    void OnBewerkBeschrijvingIDClick(wxCommandEvent& event);
    void OnBewerkBeschrijvingIDUpdate(wxUpdateUIEvent& event);
    void OnToonKomponentBeschrijvingInApartVensterIDClick(wxCommandEvent& event);
    // Seam: the page set-up dialog is GTK's own.
    std::function<void()> printOpzetNaad;

protected:
    // The modifiers of the last left click on a cell or row label, and
    // whether the cell change now under way comes from such a click.
    bool klikShift = false;
    bool klikControl = false;
    bool klikBezig = false;
    // The viewer and manager get the selection once the current event is
    // done: a project line's look-up may ask a question.
    bool hulpVenstersGepland = false;
    // The last scanned code that named no item or more than one.
    wxString geweigerdeStreepjesKode;
    void werkHulpVenstersBij(int32_t modus, size_t aantal);
    // The frame's size as last reported.
    wxSize laatsteVensterGrootte = wxDefaultSize;
    // The selection rules for a cell that becomes current.
    void verwerkCelKeuze(int rij, int kolom, bool shift, bool control);
    // Makes a clicked cell current with the click's modifiers.
    void kiesCel(int rij, int kolom);
    // A row label, or a column label in column mode, selects like a click
    // on a cell of it; true when the click was taken.
    bool kiesLabelCel(wxGridEvent& event);
    // Selects cells of the grid in rows or columns as the mode says.
    void selekteerLijn(int lijn, bool toevoegen);
    void deselekteerLijn(int lijn);
    bool isLijnGeselekteerd(int lijn) const;
    // A column sized by hand keeps that width in the view's list.
    void onthoudKolomBreedte(int kolom, int breedte);
    // ==== end of grid interaction

public:
    // ==== Export, printing and transfer with another file
    // (MorvikVensterDBExport.cpp, MorvikVensterDBOverdracht.cpp): 10191-10193,
    // wxID_PRINT, 10148.
    void OnExporteerViewNaarCSVIDClick(wxCommandEvent& event);
    void OnExporteerGekozenKolommenNaarCSVIDClick(wxCommandEvent& event);
    void OnExporteerViewNaarHTMLIDClick(wxCommandEvent& event);
    void OnExportUpdate(wxUpdateUIEvent& event);
    void OnPrintClick(wxCommandEvent& event);
    void OnImporteerExterneItemsIDClick(wxCommandEvent& event);
    // The proposed file name and the name the writers get, by the view.
    void geefExportNamen(wxString& voorstel, wxString& schrijfNaam);
    // Receives the written page in place of the browser, for tests.
    std::function<void(const wxFileName& pagina, const wxString& basisUrl)> toonExportPagina;

protected:
    // The save dialog of an export: the chosen file with the filter's
    // extension added, the overwrite asked about; empty on Cancel.
    wxFileName kiesExportBestand(const wxString& bericht, const wxString& voorstel, const wxString& filter,
                                 const wxString& extensie);
    // ==== end of export, printing and transfer

public:
    // ==== Image viewer and bar-code manager toggles, trimming item
    // pictures, drops (MorvikVensterDBHulpVensters.cpp,
    // MorvikVensterDBTrimmen.cpp, MorvikVensterDBDrops.cpp): 10204, 10205,
    // 10131, 10177.
    void OnToonAfbeeldingVertoningIDClick(wxCommandEvent& event);
    void OnToonMaakStreepjesKodeIDClick(wxCommandEvent& event);
    // The item's picture in the viewer (its placeholder when it has none).
    void toonKomponentInVertoning(const Komponent& komponent);
    // The grid's selection to the viewer and the manager that are shown.
    void geefSelektieAanHulpVensters();
    // A double click on the picture cell opens the viewer, on the bar-code
    // cell the manager; true when the click was one of these.
    bool openHulpVensterVoorCel(int rij, int kolom);
    void OnAfbeeldingAutoHerschalingIDClick(wxCommandEvent& event);
    void OnHerschaalKomponentAfbeeldingIDClick(wxCommandEvent& event);
    void OnHerschaalKomponentAfbeeldingIDUpdate(wxUpdateUIEvent& event);
    // 0 scaled to the limits, 1 nothing to do (switch off, no limits, or
    // small enough when only shrinking), another code on failure.
    int herschaalAfbeelding(wxImage& afbeelding, bool alleenVerkleinen) const;
    // "[300x200].", "[x=256]." or "[y=256].".
    static wxString geefLimietTekst(int breedte, int hoogte);
    // Drops on the grid, in the grid window's coordinates.
    bool geefDropCel(const wxPoint& punt, int& rij, int& kolom) const;
    bool zetGridDropAfbeelding(const wxPoint& punt, const wxImage& afbeelding);
    bool zetGridDropTekst(const wxPoint& punt, const wxString& tekst);
    wxDropTarget* geefGridDropDoel() const;

protected:
    void maakDropDoelen();
    // ==== end of viewer and manager toggles, trimming, drops

public:
    // ==== Clipboards, pasting and deleting items: item texts and the batch
    // list, the item clipboard, the cell clipboard, pasting into cells and
    // items, deleting (MorvikVensterDBKlembord.cpp, MorvikVensterDBPlakken.cpp,
    // MorvikVensterDBVerwijderen.cpp).
    enum
    {
        ID_KOPIEERITEM = 10137,
        ID_PLAKITEM = 10138,
        ID_KNIPITEM = 10139,
        ID_WISITEMKLEMBORD = 10141,
        ID_KOPIEERITEMNAAM = 10167,
        ID_KOPIEERITEMNUMMER = 10168,
        ID_KOPIEERAFBEELDING = 10174,
        ID_PLAKAFBEELDING = 10175
    };
    // The batch list's entries made from a clipboard text: one per line
    // (a pair of line feeds counts as one), every column after the first
    // as a tab and the column between parentheses.
    static wxArrayString maakZoekLijstRegels(const wxString& tekst);
    void OnKopieerItemNaamIDClick(wxCommandEvent& event);
    void OnKopieerItemNummerIDClick(wxCommandEvent& event);
    void OnGeselekteerdeRijenUpdate(wxUpdateUIEvent& event);
    void OnLaadZoekLijstIDClick(wxCommandEvent& event);
    void OnLaadZoekLijstIDUpdate(wxUpdateUIEvent& event);
    void OnKopieerItemIDClick(wxCommandEvent& event);
    void OnKopieerItemIDUpdate(wxUpdateUIEvent& event);
    void OnKnipItemIDClick(wxCommandEvent& event);
    void OnDuplicateClick(wxCommandEvent& event);
    void OnDuplicateUpdate(wxUpdateUIEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnDeleteUpdate(wxUpdateUIEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnCopyUpdate(wxUpdateUIEvent& event);
    void OnCutClick(wxCommandEvent& event);
    void OnCutUpdate(wxUpdateUIEvent& event);
    void OnKopieerAfbeeldingIDClick(wxCommandEvent& event);
    void OnKopieerAfbeeldingIDUpdate(wxUpdateUIEvent& event);
    void OnPasteClick(wxCommandEvent& event);
    void OnPasteUpdate(wxUpdateUIEvent& event);
    void OnPlakItemIDClick(wxCommandEvent& event);
    void OnPlakItemIDUpdate(wxUpdateUIEvent& event);
    void OnWisItemKlembordIDClick(wxCommandEvent& event);
    void OnWisItemKlembordIDUpdate(wxUpdateUIEvent& event);
    void OnPlakAfbeeldingIDClick(wxCommandEvent& event);
    void OnPlakAfbeeldingIDUpdate(wxUpdateUIEvent& event);
    // The clipboard's kind as last heard (the kinds of
    // DesktopFunkties::geefKlipbordInhoudSoort); update rules read only
    // this. vraagKlembordSoortOp asks again without waiting: the answer
    // comes as wxEVT_CLIPBOARD_CHANGED.
    int32_t geefKlembordSoort() const { return klembordSoort; }
    void vraagKlembordSoortOp();
    void OnKlembordGewijzigd(wxClipboardEvent& event);
    void OnKlembordMenuGeopend(wxMenuEvent& event);
    void OnKlembordActivering(wxActivateEvent& event);
    void OnKlembordIdle(wxIdleEvent& event);
    const KomponentLijst& geefItemKlembordKomponenten() const { return itemKlembordKomponenten; }
    const ProjektOnderdeelLijst& geefItemKlembordOnderdelen() const { return itemKlembordOnderdelen; }
    wxGridCellCoords geefHuidigeCel() const { return huidigeCel; }
    void zetHuidigeCel(const wxGridCellCoords& cel) { huidigeCel = cel; }

protected:
    // The selection as these commands read it: whole rows and whole
    // columns in ascending order; the count test of the update rules
    // (0 none, 1 some, 2 one, 3 more than one; rows in row selection,
    // whole columns otherwise).
    bool isRijSelektie() const;
    std::vector<int> geselekteerdeRijenOplopend() const;
    std::vector<int> geselekteerdeKolommenOplopend() const;
    bool toetsSelektie(int soort, bool schrijven) const;
    // A cell's text as the user sees it, without the blanks the table puts
    // after descriptors; empty outside the rows and columns.
    wxString geefCelTekst(int rij, int kolom) const;
    // Asks for the separator of copied cells; false when the user ended
    // the command.
    bool kiesScheiding(const wxString& bericht, wxString& scheiding);
    // The copies: 0 on the clipboard, 1 nothing to copy or ended by the
    // user, 2 the clipboard failed.
    int kopieerCelInhoud();
    int kopieerKolomInhoud();
    // Writes the text into the cells through the grid, in one save point:
    // stops at the first cell the table refuses and takes the others back
    // (0 written, 2 refused).
    int schrijfCellen(const std::vector<wxGridCellCoords>& cellen, const wxString& tekst);
    std::vector<wxGridCellCoords> geefKolomCellen(const std::vector<int>& kolommen) const;
    // The open database as the item clipboard remembers where its entries
    // came from; empty when none is open.
    wxString geefDatabaseSleutel() const;
    int plakItemsInVerzameling();
    int plakItemsInProjekt();
    void plakTekstInKolommen();
    bool plakTekstInRijen(const std::vector<int>& rijen);
    bool plakBitmapInRijen(const std::vector<int>& rijen);
    bool plakAfbeeldingBestand();
    void verversNaVerwijderen();
    wxString itemKlembordBron;
    // The item entries carry their items' full pictures (a cut read them
    // before it deleted); copied entries carry none.
    bool itemKlembordHeel = false;
    wxLongLong laatsteKlembordVraag = 0;
    // ==== end of clipboards, pasting and deleting items

public:
    // ==== Bulk item commands (MorvikVensterDBBulk.cpp): merging items 10181,
    // Set Item 10038, moving items 10140, cell contents (wxID_REMOVE and the
    // cut wxID_CUT), item pictures 10176 and the double click, items from a
    // list of picture files 10150; find and replace in the grid 10143 and
    // wxID_REPLACE (MorvikVensterDBVindVervang.cpp).
    void OnSamenvoegenIDClick(wxCommandEvent& event);
    void OnSamenvoegenIDUpdate(wxUpdateUIEvent& event);
    void OnZetItemIDClick(wxCommandEvent& event);
    void OnZetItemIDUpdate(wxUpdateUIEvent& event);
    void OnVerplaatsItemsIDClick(wxCommandEvent& event);
    void OnVerplaatsItemsIDUpdate(wxUpdateUIEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnRemoveUpdate(wxUpdateUIEvent& event);
    void OnVerwijderAfbeeldingIDClick(wxCommandEvent& event);
    void OnVerwijderAfbeeldingIDUpdate(wxUpdateUIEvent& event);
    void dataLDubbelKlikHandler(wxGridEvent& event);
    void OnVerwerkImportVanFotoLijstIDClick(wxCommandEvent& event);
    void OnVindTekstIDClick(wxCommandEvent& event);
    void OnVindTekstIDUpdate(wxUpdateUIEvent& event);
    void OnReplaceClick(wxCommandEvent& event);
    void OnReplaceUpdate(wxUpdateUIEvent& event);
    void vindTekstInGrid(wxFindDialogEvent& event);
    void vervangTekstInGrid(wxFindDialogEvent& event);
    void vervangAlleTekstInGrid(wxFindDialogEvent& event);
    void OnVindDialoogSluiten(wxFindDialogEvent& event);
    wxFindReplaceDialog* geefVindVervangDialoog() const { return vindVervangDialoog; }
    // The picture files of 10150 come through here when set (GTK's file
    // dialog reports no paths for a dialog that was never shown); false
    // means cancelled.
    std::function<bool(wxArrayString& paden)> fotoLijstNaad;

protected:
    // The cell a cell command works on: the grid's cursor, else the last
    // clicked cell.
    wxGridCellCoords geefWerkCel() const;
    bool isRijSelektieModus() const;
    // Removes the item or bar-code pictures (soort 0, 1) of the rows, all
    // of them or none; binnenKnip: inside the cut's transaction.
    int verwijderAfbeeldingenVanRijen(const wxArrayInt& rijen, int soort, bool binnenKnip);
    // Fills the entry fields from an item (Set Item in row selection).
    void vulInvoerMetItem(const Komponent& komponent);
    // ==== end of bulk item commands

public:
    // ==== Search options and filters, the batch list and saved queries
    // (MorvikVensterDBZoekOpties.cpp).
    void OnZoekOptieUpdate(wxUpdateUIEvent& event);
    void OnHoofdletterGevoeligIDClick(wxCommandEvent& event);
    void OnExacteOvereenkomstIDClick(wxCommandEvent& event);
    void OnDatumFilterIDSelected(wxCommandEvent& event);
    void OnBeschikbaarheidFilterIDSelected(wxCommandEvent& event);
    void OnProjektFilterUpdate(wxUpdateUIEvent& event);
    void OnBeschikbaarheidModusIDUpdate(wxUpdateUIEvent& event);
    void OnFindClick(wxCommandEvent& event);
    void OnFindUpdate(wxUpdateUIEvent& event);
    // The internet search's term from the entry fields, each piece
    // percent-encoded, and the address for the chosen engine.
    static wxString maakZoekTerm(const wxString& naam, const wxString& verpakking, const wxString& fabrikant,
                                 const wxString& onderdeelNummer);
    static wxString maakZoekURL(const wxArrayString& sjablonen, int32_t machine, const wxString& term);
    // One piece of a search term: UTF-8 percent-encoded, blank as "+".
    static wxString codeerZoekTekst(const wxString& stuk);
    void OnBatchLijstSelected(wxCommandEvent& event);
    void OnBatchLijstDubbelKlik(wxCommandEvent& event);
    void OnBatchToevoegenClick(wxCommandEvent& event);
    void OnBatchVerwijderClick(wxCommandEvent& event);
    void OnBatchVerwijderUpdate(wxUpdateUIEvent& event);
    void OnBatchLijstNietLeegUpdate(wxUpdateUIEvent& event);
    void OnBatchWissenClick(wxCommandEvent& event);
    void OnBatchVinkenClick(wxCommandEvent& event);
    void OnBatchVergelijkLijstClick(wxCommandEvent& event);
    void OnBatchVergelijkTabelClick(wxCommandEvent& event);
    // Appends the lines of a dropped text; true when anything was added.
    bool voegTekstToeAanZoekLijst(const wxString& tekst);
    void OnBewaarQueryClick(wxCommandEvent& event);
    void OnBewaarQueryUpdate(wxUpdateUIEvent& event);
    void OnOpgeslagenQueryUpdate(wxUpdateUIEvent& event);
    void OnVoerOpgeslagenQueryUitClick(wxCommandEvent& event);
    // The saved queries go with the database that is closed.
    void wisOpgeslagenQueries();

protected:
    bool rijPastBijSleutel(int rij, const wxString& sleutel) const;
    int vindRijVoorSleutel(const wxString& sleutel) const;
    void zoekBatchRegel(unsigned int index);
    void vulOpgeslagenQueryKeuze(int view);
    // Per view (0 collections, 1 projects): the saved records, oldest
    // first, and their texts, newest first, as the choice shows them.
    std::array<KomponentLijst, 2> opgeslagenQueries;
    std::array<wxArrayString, 2> opgeslagenQueryTeksten;
    int opgeslagenQueryView = -1;
    // ==== end of search options and filters, batch list, saved queries
public:
    // ==== Web browser, links and the supplier and search-engine lists
    // (MorvikVensterDBBrowser.cpp, MorvikVensterDBLeveranciers.cpp): 10203,
    // 10172, 10173, 10075, 10088, the link field 10087, 10207-10215.
    void OnToonWebBrowserIDClick(wxCommandEvent& event);
    void OnLaadItemURLIDClick(wxCommandEvent& event);
    void OnLaadItemURLUpdate(wxUpdateUIEvent& event);
    void OnOpenLinkIDClick(wxCommandEvent& event);
    void OnOpenLinkUpdate(wxUpdateUIEvent& event);
    void OnLinkVeldTextUpdated(wxCommandEvent& event);
    void linkVeldURLHandler(wxTextUrlEvent& event);
    void OnZoekBijLeverancierIDClick(wxCommandEvent& event);
    void OnZoekBijLeverancierUpdate(wxUpdateUIEvent& event);
    void zoekOnderdeelBijLeverancierHandler(wxCommandEvent& event);
    void OnZoekOnderdeelBijLeverancierUpdate(wxUpdateUIEvent& event);
    // A link text as a URL, the text cleaned in place: 0 usable (a server,
    // or an existing file, whose checked path goes to bestand), 1 no URL
    // and made a search at the current engine, 2 unusable.
    int maakURL(wxString& link, wxURI& url, wxString* bestand = nullptr);
    // Opens a link: a file with its default application after the checks
    // and the user's yes, anything else in the browser.
    void openLink(const wxString& link) override;
    int geefZoekMachineIndex() const override;
    wxString geefZoekMachineURL() const override;
    void zetURLUitBrowser(const wxString& tekst) override;
    void zetNaamUitBrowser(const wxString& tekst) override;
    void zetVerpakkingUitBrowser(const wxString& tekst) override;
    void zetOnderdeelNummerUitBrowser(const wxString& tekst) override;
    void zetBeschrijvingUitBrowser(const wxString& tekst) override;
    void sluitWebBrowserAf() override;
    void meldUitBrowser(const wxString& tekst) override;
    // Loads a page in the browser, switching the browser on first.
    void laadInBrowser(const wxString& url);
    // Tests that only look at the address put a receiver here in place of
    // the browser.
    std::function<void(const wxString& url)> laadURLNaad;
    // Shows a written page (the HTML export's) in the browser.
    void toonPaginaInBrowser(const wxFileName& pagina, const wxString& basisUrl);
    // The browser window, made and shown when it was off.
    MorvikWebBrowser* zetBrowserAan();
    MorvikWebBrowser* geefWebBrowser() const { return webBrowser; }
    // The engine (0 Google, 1 DuckDuckGo, 2 Yahoo): its picture on the
    // search tool, its menu item checked.
    void zetZoekMachineIcoon(int32_t index);
    void bewerkLeverancierURLsHandler(wxCommandEvent& event);
    void slaOpInDBLeverancierURLsHandler(wxCommandEvent& event);
    void leesUitDBLeverancierURLsHandler(wxCommandEvent& event);
    void herstelStandaardLeveranciersHandler(wxCommandEvent& event);
    void zoekMachineGekozenHandler(wxCommandEvent& event);
    void bewerkZoekMachineURLsHandler(wxCommandEvent& event);
    // The desktop's default application for a file, and the list editor:
    // both native or modal, so tests put their answers here.
    std::function<void(const wxString& pad)> standaardApplikatieNaad;
    std::function<bool(wxArrayString& labels, wxArrayString& waarden, const wxString& titel)> lijstEditNaad;

protected:
    // Opens a link that maakURL gave resultaat for (file path in bestand).
    void openGemaakteLink(int resultaat, const wxURI& url, const wxString& bestand, const wxString& zoekURL);
    // A file from a link opens only when it is a regular file that runs
    // nothing (no program, script or launcher); the user is asked first.
    bool magBestandOpenen(const wxString& pad);
    void zetBrowserTekst(wxWindow* veld, const wxString& tekst);
    // The chosen supplier's template; false (and why, in the status bar)
    // without a chosen supplier or a web address.
    bool geefLeverancierSjabloon(wxString& sjabloon);
    // The supplier choice and templates refilled; no supplier selected.
    void zetLeveranciers(const wxArrayString& namen, const wxArrayString& urls);
    bool bewerkLijst(wxArrayString& labels, wxArrayString& waarden, const wxString& titel);
    // ==== end of web browser, links and lists
};


#endif
