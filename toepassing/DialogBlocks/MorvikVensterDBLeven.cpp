// The main window's life: what it holds after construction, the order in
// which it builds itself, the handlers it binds at run time, and what it
// leaves behind when it goes.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "MorvikVensterDBKonstanten.h"
#include "MorvikWebBrowser.h"
#include "maakstreepjeskode.h"
#include "morvikNoodStop.h"
#include "toonkomponentafbeelding.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include <wx/display.h>
#include <wx/generic/statbmpg.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbox.h>

#include <algorithm>

wxIMPLEMENT_CLASS(MorvikVensterDB, wxFrame);

namespace
{
    // What a first start (an empty configuration) gives; the preference
    // reader replaces them by the stored values.
    constexpr int32_t STANDAARD_ZOEKMETHODE = 1;
    constexpr int32_t STANDAARD_SASH = 550;
    constexpr int32_t STANDAARD_KOLOMBREEDTE = 100;
    constexpr int32_t STANDAARD_QUERYVERTRAGING = 400;
}

MorvikVensterDB::MorvikVensterDB(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxFrame(),
      applikatie(&wxGetApp()),
      gridBasis(new MorvikGridBasis(applikatie, this)),
      konfiguratie(applikatie->geefConfig()),
      vbs(nullptr),
      klembordSoort(4),
      gridDropVlag(false),
      gridDropPunt(-1, -1),
      gridMenuVerzameling(new wxMenu),
      kolomMenuVerzameling(new wxMenu),
      kolomZichtbaarheidMenu(nullptr),
      kolomMenuProjekt(new wxMenu),
      gridMenuProjekt(new wxMenu),
      afbeeldingMenu(new wxMenu),
      batchMenu(new wxMenu),
      webBrowser(nullptr),
      afbeeldingVertoning(nullptr),
      streepjesKodeBeheer(nullptr),
      vindVervangDialoog(nullptr),
      vindData(wxFR_DOWN),
      vorigeVindData(0),
      vindPositie(0),
      vindLaatste(-1),
      databaseGestart(false),
      instellingenNietOpslaan(false),
      gridGeinitialiseerd(false),
      terminalModus(applikatie->isTerminalModus()),
      zoekMethode(STANDAARD_ZOEKMETHODE),
      sashPosities{STANDAARD_SASH, STANDAARD_SASH, STANDAARD_SASH},
      invoerModus(0),
      veldenSchoonNaToevoeging(true),
      genereerAutoOnderdeelNummer(true),
      onmiddelijkeDelete(true),
      kolomAanpassing(1),
      autoOverslaanSchalingVanGroteKolommenRijen(true),
      maxCelTekstLengte(100),
      leverancierURLs(MorvikVensterDBKonstanten::standaardLeverancierURLs()),
      zoekMachineURLs(MorvikVensterDBKonstanten::standaardZoekMachineURLs()),
      huidigeZoekMachine(1),
      herschalingBreedte(256),
      herschalingHoogte(256),
      selektieHerstelGepost(false),
      selektieHerstelGeblokkeerd(true),
      gridGebeurtenisVlag(false),
      huidigeCel(-1, -1),
      queryGedaan(false),
      bestandGeschiedenis(9, wxID_FILE1),
      verzamelingKolommenMasker(gridBasis->geefVerzamelingKolommenMasker()),
      projektKolommenMasker(gridBasis->geefProjektKolommenMasker()),
      verzamelingViewOpties(0),
      projektViewOpties(0),
      verzamelingKolomBreedten(MorvikGridBasis::VERZAMELING_KOLOMMEN, STANDAARD_KOLOMBREEDTE),
      projektKolomBreedten(MorvikGridBasis::PROJEKT_KOLOMMEN, STANDAARD_KOLOMBREEDTE),
      queryTimer(this, ID_QUERYTIMER),
      queryVertraging(BegrensdeWaarde::maakMilliseconden(STANDAARD_QUERYVERTRAGING))
{
    queryTijdGemiddelde.initialiseer(static_cast<uint16_t>(queryVertraging.geefWaarde()));

    Init();
    Create(parent, id, caption, pos, size, style);
    maakStreepjesKodeBeheer();
    maakAfbeeldingVertoning();
    maakDropDoelen();

    // The grid-pane picture was set when it was made; it only gets its tip.
    if (ShowToolTips())
        gridAfbeelding->SetToolTip(_("Just waiting for your to take off ....."));

    // The stored preferences: switches, colours, font, suppliers, search
    // page, sashes and column widths.
    leesInstellingen();
    // A window stored in automatic bar-code mode starts in it.
    if (AutoStreepjeskodeMode.isAan())
        zetAutoStreepjesKodeMode();

    // A browser stored as in use opens once the window runs: the switch
    // goes off here and the queued command switches it on again. In
    // terminal mode nothing of ours is shown and the stored choice stays.
    if (gebruikBrowser.isAan() && !terminalModus)
    {
        gebruikBrowser.zet(0);
        zetVinkje(10203, false);
        QueueEvent(new wxCommandEvent(wxEVT_MENU, 10203));
    }
    plaatsStreepjesKodeBeheer();
    plaatsAfbeeldingVertoning();

    // The search page in use and the sash position kept for it (a page
    // number outside the three pages counts as the last one).
    zoekMethode = std::clamp<int32_t>(zoekMethode, 0, 2);
    if (static_cast<size_t>(zoekMethode) < zoekNotebook->GetPageCount())
        zoekNotebook->ChangeSelection(static_cast<size_t>(zoekMethode)); // not a user's page change
    hoofdSplitter->SetSashPosition(geefSashPositie(zoekMethode), true);
    hoofdSplitter->UpdateSize();

    grid->DisableDragCell();

    bindMenuOpdrachten();
    // The keys typed in the windows beside this one that they left alone.
    applikatie->Bind(wxEVT_CHAR_HOOK, &MorvikVensterDB::OnHulpVensterToets, this);
    GetMenuBar()->Check(ID_ONMIDDELIJKEDELETE, onmiddelijkeDelete.isAan());

    Bind(wxEVT_SELEKTIE_HERSTEL, &MorvikVensterDB::selektieHerstelHandler, this,
         MorvikVensterDBKonstanten::SELEKTIE_HERSTEL_ID);
    Bind(wxEVT_TIMER, &MorvikVensterDB::queryTimerHandler, this, ID_QUERYTIMER);

    statusBar->zetTaalVlag(applikatie->geefTaal());
    zetToolBarToolTips();
    zetAchtergrondKleur(applikatie->geefPanelenAchtergrondKleur());

    // The application's start-up and its dialogs find the window from here.
    hoofdVenster = this;
    applikatie->zetHoofdVenster(this, true);
    maakVersiebeheer();
}

MorvikVensterDB::~MorvikVensterDB()
{
    // The frame's own destroy event comes when this object is gone.
    Unbind(wxEVT_DESTROY, &MorvikVensterDB::slaEventOver, this, GetId());
    applikatie->Unbind(wxEVT_CHAR_HOOK, &MorvikVensterDB::OnHulpVensterToets, this);
    queryTimer.Stop();
    laatEditorsLos();

    // The browser's place goes with the preferences (its keeper followed
    // it); the switch stays as it is, so that the browser opens again at
    // the next start.
    if (!instellingenNietOpslaan)
    {
        // A stop signal asks nothing: beside another program's lock the
        // log says what was not stored.
        sluitNaastSlot(false);
        slaOpInstellingen();
        // Each a step of a stop after a signal, which may take its time on
        // a busy machine (the server lets answers in progress finish).
        MorvikNoodStop::voortgang();
        morvikStop(true);
        MorvikNoodStop::voortgang();
    }
    else
    {
        // After a failed start, commit or rollback nothing of this run is
        // stored: the next start finds the preferences of the last normal
        // exit, without the browser opening by itself.
        konfiguratie->SetPath(wxS("/Operationeel"));
        konfiguratie->SetPath(wxS("/Voorkeuren"));
        konfiguratie->Write(wxS("gebruikBrowser"), false);
        konfiguratie->Flush();
        applikatie->sluitBestand();
    }

    // The viewer's place with the preferences; its own destructor stores
    // its fit switch and last file.
    if (!instellingenNietOpslaan)
        bewaarAfbeeldingVertoningPlek();
    delete afbeeldingVertoning;
    afbeeldingVertoning = nullptr;
    // Its own destructor stores the home page.
    delete webBrowser;
    webBrowser = nullptr;
    // Its own destructor stores the chosen coding type.
    delete streepjesKodeBeheer;
    streepjesKodeBeheer = nullptr;
    delete gridMenuVerzameling;
    delete kolomMenuVerzameling;
    delete kolomMenuProjekt;
    delete gridMenuProjekt;
    delete afbeeldingMenu;
    delete batchMenu;

    // Our handlers on editor controls: taken off the controls that still
    // exist (and only ours, whatever was pushed after them), then deleted.
    for (GekoppeldVenster& gekoppeld : gekoppeldeVensters)
    {
        if (gekoppeld.venster)
            gekoppeld.venster->RemoveEventHandler(gekoppeld.handler);
        else
        {
            // Its neighbours in the chain went with the control.
            gekoppeld.handler->SetNextHandler(nullptr);
            gekoppeld.handler->SetPreviousHandler(nullptr);
        }
        delete gekoppeld.handler;
    }
    gekoppeldeVensters.clear();

    // Once attached, the grid owns its table and deletes it with itself.
    if (!gridGeinitialiseerd)
        delete gridBasis;
    gridBasis = nullptr;

    ruimVersiebeheerOp();
    applikatie->zetVBSKoppeling({}, {});
    if (hoofdVenster == this)
        hoofdVenster = nullptr;
}

bool MorvikVensterDB::Destroy()
{
    // What the end still does takes its time out of sight: web clients
    // take the rest of the answers they were given, for up to their bound,
    // and a window left on the screen meanwhile would paint nothing and
    // take no input. The tool windows go with it.
    for (wxWindow* kind : GetChildren())
        if (kind->IsTopLevel() && kind->IsShown())
            kind->Hide();
    Hide();
    return wxFrame::Destroy();
}

void MorvikVensterDB::Init()
{
    frameSizer = nullptr;
    hoofdPaneel = nullptr;
    hoofdPaneelSizer = nullptr;
    hoofdSplitter = nullptr;
    gridPaneel = nullptr;
    gridPaneelSizer = nullptr;
    gridKader = nullptr;
    gridKaderSizer = nullptr;
    grid = nullptr;
    gridAfbeelding = nullptr;
    toewijzingsKader = nullptr;
    toewijzingsSizer = nullptr;
    projektToewijzingen = nullptr;
    autoToewijzing = nullptr;
    gridToolRij = nullptr;
    gridToolBar = nullptr;
    statistiekSizer = nullptr;
    statistiekLabels.fill(nullptr);
    statistiekWaarden.fill(nullptr);
    zoekPaneel = nullptr;
    zoekPaneelSizer = nullptr;
    zoekNotebook = nullptr;
    statusBar = nullptr;
    databaseMenu = nullptr;
    bewerkMenu = nullptr;
    uitgebreidZoekenMenu = nullptr;
    verzamelingenMenu = nullptr;
    dataViewMenu = nullptr;
    projektenMenu = nullptr;
    hulpVenstersMenu = nullptr;
    internetMenu = nullptr;
    vbsMenu = nullptr;
    hoofdToolBar = nullptr;
    verzamelingProjektKeuze = nullptr;
}

bool MorvikVensterDB::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // A size that was asked for is kept, as far as the display holds it;
    // without one the frame takes its controls' size.
    wxSize grootte = size;
    if (size != wxDefaultSize)
        grootte.DecTo(wxDisplay(0u).GetClientArea().GetSize());
    wxFrame::Create(parent, id, caption, pos, grootte, style, wxS("frame"));
    CreateControls();
    SetIcon(GetIconResource(wxS("afbeeldingen/MorvikDoorzichtig.png")));
    if (GetSizer())
    {
        if (size == wxDefaultSize)
            GetSizer()->SetSizeHints(this);
        else
        {
            // The controls' size as the minimum, without shrinking the
            // frame to it first: the splitter then gets its sash at its
            // real size.
            SetMinClientSize(GetSizer()->GetMinSize());
            grootte.IncTo(GetMinSize());
            SetSize(grootte);
            Layout();
        }
        // The splitter was split before it had a size of its own, and its
        // gravity moved the sash while it grew: the sash starts at 100.
        hoofdSplitter->SetSashPosition(hoofdPaneel->FromDIP(100));
    }
    return true;
}

bool MorvikVensterDB::ShowToolTips()
{
    return !databaseGestart || applikatie->geefToolTipsAan() == Schakelaar::AAN;
}

void MorvikVensterDB::zetStatusTekst(const wxString& tekst, int veld)
{
    if (statusBar)
        statusBar->zetVeldTekst(veld, tekst);
}

void MorvikVensterDB::onthoudGekoppeldVenster(wxWindow* venster, wxEvtHandler* handler)
{
    if (!venster || !handler)
        return;
    gekoppeldeVensters.push_back({venster, handler});
}

void MorvikVensterDB::slaEventOver(wxEvent& event)
{
    event.Skip();
}
