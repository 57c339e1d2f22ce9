// The assignment manager's life, controls and the handlers that only steer
// the view. Filling the lists is in beheerToewijzingenFilter.cpp, the
// writes in beheerToewijzingenSchrijven.cpp.

#include "beheerToewijzingen.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikbase.h"

#include <wx/bmpbuttn.h>
#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <algorithm>

// Lets the user assign collection items to a chosen project, or take them out again, with two
// lists, a search field and a batch list to find items. Construction copies the components, builds
// the controls, loads the projects and only then fills the lists. After that, a new project,
// search or cleared field leads to the same refill, while a click on a column header refills just
// the project's list. The choice control and projektLijst share one order, because the chosen
// project is looked up by position. Button states are not set by these actions: the update
// handlers derive them from the controls and lists.
wxIMPLEMENT_DYNAMIC_CLASS(BeheerToewijzingen, wxDialog);

// wxWidgets sends the update events repeatedly while idle, so those handlers must stay cheap and
// free of side effects. The case button goes to OnFindSearch, so switching it searches again at
// once. Four batch list buttons share OnZoekLijstGevuldUpdate because they need the same thing: a
// list with entries.
wxBEGIN_EVENT_TABLE(BeheerToewijzingen, wxDialog)
    EVT_BUTTON(wxID_APPLY, BeheerToewijzingen::OnApplyClick)
    EVT_UPDATE_UI(wxID_APPLY, BeheerToewijzingen::OnApplyUpdate)
    EVT_BUTTON(wxID_REMOVE, BeheerToewijzingen::OnRemoveClick)
    EVT_UPDATE_UI(wxID_REMOVE, BeheerToewijzingen::OnRemoveUpdate)
    EVT_BUTTON(wxID_RESET, BeheerToewijzingen::OnDraaiTerugClick)
    EVT_UPDATE_UI(wxID_RESET, BeheerToewijzingen::OnDraaiTerugUpdate)
    EVT_BUTTON(wxID_OK, BeheerToewijzingen::OnOkClick)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_AANTAL, BeheerToewijzingen::OnAantalIDUpdate)
    EVT_LIST_COL_CLICK(BeheerToewijzingen::ID_PROJEKTLIJST, BeheerToewijzingen::OnProjektLijstIDColClick)
    EVT_CHOICE(BeheerToewijzingen::ID_PROJEKTKEUZE, BeheerToewijzingen::OnProjektKeuzeIDSelected)
    EVT_BUTTON(wxID_SELECTALL, BeheerToewijzingen::OnSelectAllClick)
    EVT_BUTTON(BeheerToewijzingen::ID_WISSELEKTIE, BeheerToewijzingen::OnWisSelektieIDClick)
    EVT_SEARCH(wxID_FIND, BeheerToewijzingen::OnFindSearch)
    EVT_TEXT(wxID_FIND, BeheerToewijzingen::OnFindText)
    EVT_UPDATE_UI(wxID_FIND, BeheerToewijzingen::OnFindUpdate)
    EVT_TOGGLEBUTTON(BeheerToewijzingen::ID_HOOFDLETTERS, BeheerToewijzingen::OnFindSearch)
    EVT_BUTTON(wxID_CLEAR, BeheerToewijzingen::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, BeheerToewijzingen::OnClearUpdate)
    EVT_COLLAPSIBLEPANE_CHANGED(BeheerToewijzingen::ID_ZOEKLIJSTPANEEL, BeheerToewijzingen::OnZoekLijstPaneelIDChanged)
    EVT_LISTBOX(BeheerToewijzingen::ID_ZOEKLIJST, BeheerToewijzingen::OnZoekLijstIDSelected)
    EVT_LISTBOX_DCLICK(BeheerToewijzingen::ID_ZOEKLIJST, BeheerToewijzingen::OnZoekLijstIDDoubleClicked)
    EVT_BUTTON(BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD, BeheerToewijzingen::OnVerwijderZoekLijstVeldIDClick)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD, BeheerToewijzingen::OnVerwijderZoekLijstVeldIDUpdate)
    EVT_BUTTON(BeheerToewijzingen::ID_VOEGZOEKLIJSTVELDTOE, BeheerToewijzingen::OnVoegZoekLijstVeldToeIDClick)
    EVT_BUTTON(BeheerToewijzingen::ID_LAADZOEKLIJST, BeheerToewijzingen::OnLaadZoekLijstIDClick)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_LAADZOEKLIJST, BeheerToewijzingen::OnLaadZoekLijstIDUpdate)
    EVT_BUTTON(BeheerToewijzingen::ID_WISZOEKLIJST, BeheerToewijzingen::OnWisZoekLijstIDClick)
    EVT_BUTTON(BeheerToewijzingen::ID_WISSELVINKJES, BeheerToewijzingen::OnWisselVinkjesIDClick)
    EVT_BUTTON(BeheerToewijzingen::ID_VERGELIJKZOEKLIJST, BeheerToewijzingen::OnVergelijkZoekLijstIDClick)
    EVT_BUTTON(BeheerToewijzingen::ID_KOPIEERONGEMERKT, BeheerToewijzingen::OnKopieerOngemerkteZoekLijstVeldenIDClick)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_WISZOEKLIJST, BeheerToewijzingen::OnZoekLijstGevuldUpdate)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_WISSELVINKJES, BeheerToewijzingen::OnZoekLijstGevuldUpdate)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_VERGELIJKZOEKLIJST, BeheerToewijzingen::OnZoekLijstGevuldUpdate)
    EVT_UPDATE_UI(BeheerToewijzingen::ID_KOPIEERONGEMERKT, BeheerToewijzingen::OnZoekLijstGevuldUpdate)
    EVT_CLOSE(BeheerToewijzingen::OnCloseWindow)
wxEND_EVENT_TABLE()

namespace
{
    const wxString MAP32 = wxS("../../../grafisch/ikonen/32x32/");
    // These paths serve as keys too: GetBitmapResource compares names with them and draws the
    // picture, or takes another size, instead of loading the path. A changed path has to be
    // changed through the constant, or the comparison no longer matches.
    const wxString TERUG_PIJL = wxS("../../../grafisch/ikonen/96x96/icons8-back_arrow.png");
    const wxString VOORUIT_PIJL = wxS("../../../grafisch/ikonen/96x96/icons8-forward_button.png");
    const wxString SYNCHRONISEREN = wxS("../../../grafisch/ikonen/48x48/icons8-synchronize.png");
    // Must stay below MAP32: constants in one source file are initialised in the order they are
    // written, and this one is built from it.
    const wxString KLEMBORD_LIJST = MAP32 + wxS("icons8-clipboard_list.png");

    // Wraps drawing elements in a square SVG of grootte pixels. The view box is fixed at 48 units,
    // so inhoud uses coordinates from 0 to 48 whatever the size. At grootte 32 a unit is two
    // thirds of a pixel: a rectangle 30 units wide comes out 20 pixels wide.
    wxBitmap svg(int grootte, const wxString& inhoud)
    {
        const wxString n = wxString::Format(wxS("%d"), grootte);
        return DesktopPlaatjes::tekenSVG(wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + n +
                                             wxS("\" height=\"") + n + wxS("\" viewBox=\"0 0 48 48\">") + inhoud +
                                             wxS("</svg>"),
                                         wxSize(grootte, grootte));
    }

    // A round button with an arrow; links points the arrow to the left.
    wxBitmap pijl(bool links)
    {
        // The two paths mirror each other about the middle, x = 24: 30 becomes 18 and 16 becomes
        // 32. Move a point in one and its twin must move as well to keep the arrows a pair.
        const wxString pad = links ? wxS("M30,12 L16,24 L30,36") : wxS("M18,12 L32,24 L18,36");
        const wxString kleur = links ? wxS("#e53935") : wxS("#43a047");
        // The arrow comes after the circle in the text because SVG paints in document order; the
        // other way round the disc would cover it.
        return svg(48, wxS("<circle cx=\"24\" cy=\"24\" r=\"21\" fill=\"") + kleur +
                           wxS("\" stroke=\"#263238\" stroke-opacity=\"0.35\" stroke-width=\"2\"/><path d=\"") + pad +
                           wxS("\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"6\" stroke-linecap=\"round\" "
                               "stroke-linejoin=\"round\"/>"));
    }

    // A clipboard holding a short list.
    wxBitmap klembordLijst()
    {
        // Painted from back to front: board, paper, clip, then the lines. The single path draws
        // three rows at y 19, 26 and 33, each a short dash from 16 to 18 followed by a line from
        // 21 to 32.
        return svg(32, wxS("<rect x=\"9\" y=\"7\" width=\"30\" height=\"37\" rx=\"3\" fill=\"#a1887f\"/>"
                           "<rect x=\"13\" y=\"12\" width=\"22\" height=\"28\" fill=\"#ffffff\"/>"
                           "<rect x=\"17\" y=\"4\" width=\"14\" height=\"7\" rx=\"2\" fill=\"#546e7a\"/>"
                           "<path d=\"M16,19 H18 M21,19 H32 M16,26 H18 M21,26 H32 M16,33 H18 M21,33 H32\" "
                           "stroke=\"#1e88e5\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>"));
    }
}

// wxIMPLEMENT_DYNAMIC_CLASS needs a constructor without arguments. It creates no window; Create
// has to follow, and even then the columns, projects and rows are absent, since only the other
// constructor loads them.
BeheerToewijzingen::BeheerToewijzingen() = default;

// The order matters: Create makes the controls that the rest fills, the columns come before the
// rows, and the project is chosen before the first refill, which depends on it. The two early
// returns leave a dialog that exists but has empty lists.
BeheerToewijzingen::BeheerToewijzingen(wxWindow* ouder, MorvikApplikatie* applikatie, const KomponentLijst& komponenten,
                                       wxWindowID id, const wxString& titel, const wxPoint& positie,
                                       const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    alleKomponenten.voegToeKopieen(komponenten);
    selekteerbareKomponenten.voegToeKopieen(komponenten);
    Create(ouder, id, titel, positie, grootte, stijl);
    // Without an application there is nothing to read from: the controls are there, but no
    // columns, projects or rows, and no question about unsaved work is set up.
    if (!applikatie)
        return;
    // Assignments written here go back on any end but OK: never unasked.
    DesktopFunkties::bewaakGedaanWerk(
        *this, [this]() { return hierGewijzigd; },
        []() { return _("The assignments changed in this dialog are kept only with OK."); }, _("Keep the changes?"));
    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());

    // Column headers: the current collection's type names the item fields.
    const Verzameling huidige = applikatie->geefVerzameling(0, wxEmptyString, false);
    const ToepassingSoort soort = applikatie->geefToepassingSoort(huidige.soort, 1);
    // A type with fewer than two field names gives empty captions instead of a read past the end.
    // With one name the headers are "Collection", that name and an empty one.
    const wxString koppen[3] = {_("Collection"), soort.veldNamen.size() > 0 ? soort.veldNamen[0] : wxString(),
                                soort.veldNamen.size() > 1 ? soort.veldNamen[1] : wxString()};
    // Both lists get the same three columns, numbered 0 to 2; OnProjektLijstIDColClick relies on
    // that range. Adding a column means changing both places.
    for (int i = 0; i < 3; ++i)
    {
        komponentLijst->InsertColumn(i, koppen[i]);
        // Fits the column to its caption, as there are no rows yet to measure.
        komponentLijst->SetColumnWidth(i, wxLIST_AUTOSIZE_USEHEADER);
        projektLijstVeld->InsertColumn(i, koppen[i]);
        projektLijstVeld->SetColumnWidth(i, wxLIST_AUTOSIZE_USEHEADER);
    }

    // The order in which the projects arrive here becomes the order of the choice entries, and
    // geefGekozenProjekt uses the selected position as an index into this list. Sorting or
    // refilling one without the other would assign items to the wrong project.
    applikatie->geefProjekten(projektLijst, 1, wxS("label"), 1, wxEmptyString);
    wxArrayString keuzes;
    // projektLabels and keuzes grow in step with projektLijst, so one index fits all three. The
    // bare labels are kept apart because the choice shows the label with a date, which could not
    // be matched with the current project's label.
    for (const Projekt& projekt : projektLijst)
    {
        projektLabels.Add(projekt.label);
        // An invalid date cannot be formatted, so it becomes empty text and the entry keeps its
        // sentence without a date. The format %x follows the date notation of the locale.
        const wxString datum = projekt.maakDatum.IsValid() ? projekt.maakDatum.Format(wxS("%x")) : wxString();
        keuzes.Add(projekt.label + _(", created on ") + datum + wxS("."));
    }
    projektKeuze->Clear();
    projektKeuze->Append(keuzes);
    if (projektLijst.IsEmpty())
    {
        // Every refill and write works on the chosen project: without one
        // the dialog shows nothing and writes nothing.
        DLOG_FOUT("BeheerToewijzingen::BeheerToewijzingen")
        ("%s", _("The projects could not be read. Nothing can be assigned in this dialog."));
        // No entry is selected at this point, so geefGekozenProjekt returns null and the update
        // handlers keep the assign and remove buttons disabled.
        return;
    }

    // Assigning needs one particular project. If the application has all of them chosen, the first
    // one is made current for as long as the dialog lives, and the flag tells the destructor to
    // put the choice back.
    if (applikatie->zijnAlleProjektenGekozen())
    {
        alleProjektenWasGekozen = true;
        applikatie->selecteerProjekt(1, projektLijst[0].label);
    }
    // Comes after the switch above, because it asks for the project that is current now. The
    // comparison is case-sensitive. A label at position 3 selects entry 3; one that is not found
    // gives -1 and selects entry 0, which exists because an empty list has already returned.
    const int index = projektLabels.Index(applikatie->geefProjektLabel(applikatie->geefHuidigProjektNaam()), true);
    projektKeuze->SetSelection(index == wxNOT_FOUND ? 0 : index);
    // Drops the size measured while the choice was still empty, so that the next layout measures
    // it with its entries.
    projektKeuze->InvalidateBestSize();

    wxBusyCursor bezig;
    vulBeideLijsten();
    // Create already sized the dialog, but with empty controls; the columns and project names
    // added since can need more room.
    pasGrootteAan();
}

// Restores the choice of all projects here rather than in the OK or Cancel handler, so that it
// happens however the dialog ends. The application therefore has to outlive the dialog.
BeheerToewijzingen::~BeheerToewijzingen()
{
    if (alleProjektenWasGekozen && applikatie)
        applikatie->kiesAlleProjekten();
}

// Builds the window in a fixed order: the extra style before the window exists, the controls once
// it can be their parent, then the size, and the centring last because it depends on the size. The
// extra style keeps command events of the controls from travelling on to the parent window.
bool BeheerToewijzingen::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                const wxSize& grootte, long stijl)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    pasGrootteAan();
    Centre(wxBOTH);
    DesktopFunkties::centreerNaTonen(*this);
    return true;
}

// Sets the smallest size the user can drag the dialog to as well as its present size. It runs from
// Create and again when the constructor has filled the controls.
void BeheerToewijzingen::pasGrootteAan()
{
    if (!GetSizer())
        return;
    // As large as the closed batch pane needs; opening it grows the dialog.
    GetSizer()->SetSizeHints(this);
}

// Changes the height when the batch pane opens or closes. The growth really given is remembered in
// paneelGroei, so closing takes back that amount and not a newly measured one, which could differ
// by then.
void BeheerToewijzingen::pasHoogteAanPaneel(bool open)
{
    // The lists keep their height: the dialog grows by what the open pane
    // shows, as far as the screen allows, and gives it back on closing.
    const wxSize grootte = GetSize();
    if (open)
    {
        // The height the pane's contents ask for, with a small margin that scales with the
        // screen's resolution.
        const int nodig = zoekLijstPaneel->GetPane()->GetBestSize().y + zoekLijstPaneel->FromDIP(4);
        // The growth is limited to what is left under the maximum height and is never negative. If
        // the pane needs 180 pixels and 150 are left, it grows 150; if the dialog is already
        // higher than the maximum, it grows 0 instead of shrinking.
        paneelGroei = std::max(0, std::min(nodig, FromDIP(MAX_DIALOOG_HOOGTE) - grootte.y));
        // It grows about its middle, as it was centred, and stays on screen.
        SetSize(GetPosition().x, GetPosition().y - paneelGroei / 2, grootte.x, grootte.y + paneelGroei);
    }
    else
    {
        // The mirror of opening: after a growth of 150 the top went up 75 and now comes down 75.
        // An odd growth is halved the same way both times, so no pixel is lost.
        SetSize(GetPosition().x, GetPosition().y + paneelGroei / 2, grootte.x, grootte.y - paneelGroei);
        // With the growth back at zero, another closing event would leave the size alone.
        paneelGroei = 0;
    }
    // Comes last, since either branch can have moved or enlarged the dialog past an edge of the
    // screen.
    DesktopFunkties::houdOpScherm(*this);
}

// Builds the controls and their layout once; Create calls it when the window exists. A single
// panel fills the dialog, and its column holds three rows: lists with assignment fields, search
// with project choice, and the closing buttons. Controls inside a titled group have the group's
// static box as parent, not the panel. They are tied to their handlers by id through the event
// table, so nothing is bound here.
void BeheerToewijzingen::CreateControls()
{
    const int rand = 2;
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    // A starting colour; the constructor replaces it with the application's panel colour.
    paneel->SetBackgroundColour(wxColour(195, 233, 141));
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    auto* kolom = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(kolom);

    const wxString lijstTip = _("Hold Ctrl/CMD or Shift keys to select multiple items or a range of items.");
    // Room for a few rows in each list; the open batch pane takes its room
    // from them only on a low screen.
    const wxSize lijstGrootte(200, 120);

    // ---- Row 1: the two lists, one above the other, and the assignment
    // fields beside them. Side by side, two lists of three columns of long
    // names did not fit a screen.
    auto* rij1 = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(rij1, 1, wxGROW | wxALL, rand);
    auto* lijsten = new wxBoxSizer(wxVERTICAL);
    rij1->Add(lijsten, 1, wxGROW | wxALL, 0);

    auto* links = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Selectable items"));
    lijsten->Add(links, 1, wxGROW | wxALL, rand);
    // Without the single selection style the list accepts several selected rows, which Select All
    // and the tooltip depend on.
    komponentLijst = new wxListCtrl(links->GetStaticBox(), ID_KOMPONENTLIJST, wxDefaultPosition, lijstGrootte,
                                    wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    komponentLijst->SetToolTip(lijstTip);
    links->Add(komponentLijst, 1, wxGROW | wxALL, rand);

    auto* midden = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 keeps this column at its own width, so extra width goes to the lists.
    rij1->Add(midden, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    // Group titles are not part of a group's minimum width here: the column
    // is made as wide as its longest title.
    int middenBreedte = 0;
    // Measures the translated titles, so the width follows the language; titles 90, 60 and 140
    // pixels wide give 164. The texts repeat the three group titles below, and a title changed
    // there has to be changed here too.
    for (const wxString& titel : {_("Quantity that will be assigned"), _("Timestamp"), _("Commentary on assignment")})
        middenBreedte = std::max(middenBreedte, paneel->GetTextExtent(titel).x + 24);
    // The height of -1 leaves the vertical size to the contents.
    midden->SetMinSize(wxSize(middenBreedte, -1));
    auto* aantalGroep = new wxStaticBoxSizer(wxHORIZONTAL, paneel, _("Quantity that will be assigned"));
    midden->Add(aantalGroep, 0, wxGROW | wxALL, rand);
    // The arrows and the control's range run from 1 to 10000, so an assignment of zero items
    // cannot be chosen; 1 is also the value OnOkClick puts back.
    aantalVeld = new wxSpinCtrl(aantalGroep->GetStaticBox(), ID_AANTAL, wxS("1"), wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 1, 10000, 1);
    aantalVeld->SetToolTip(_("The number of items that will be used from the collection in the project."));
    aantalVeld->SetValidator(DesktopGetalValidator(_("The quantity")));
    aantalGroep->Add(aantalVeld, 1, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    stickyVakje = new wxCheckBox(aantalGroep->GetStaticBox(), ID_STICKY, _("Sticky"));
    stickyVakje->SetValue(false);
    stickyVakje->SetToolTip(_("When on, the value will remain after an assignment."));
    aantalGroep->Add(stickyVakje, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    auto* datumGroep = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Timestamp"));
    midden->Add(datumGroep, 0, wxGROW | wxALL, rand);
    // Starts at today. The style that permits an empty date is not set, so the control holds a
    // valid date at all times.
    datumVeld = new wxDatePickerCtrl(datumGroep->GetStaticBox(), ID_DATUM, wxDateTime::Today(), wxDefaultPosition,
                                     wxDefaultSize, wxDP_DEFAULT | wxDP_SHOWCENTURY);
    datumVeld->SetToolTip(_("The assignment date will be entered in the project"));
    datumGroep->Add(datumVeld, 0, wxGROW | wxALL, rand);

    auto* kommentaarGroep = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Commentary on assignment"));
    midden->Add(kommentaarGroep, 0, wxGROW | wxALL, rand);
    kommentaarVeld = new wxTextCtrl(kommentaarGroep->GetStaticBox(), ID_KOMMENTAAR, wxEmptyString, wxDefaultPosition,
                                    wxSize(100, 34), wxTE_MULTILINE);
    kommentaarGroep->Add(kommentaarVeld, 0, wxGROW | wxALL, rand);

    midden->Add(new wxStaticLine(paneel, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                wxGROW | wxALL, rand);
    auto* pijlen = new wxBoxSizer(wxHORIZONTAL);
    midden->Add(pijlen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    // The curly quotes are written as UTF-8 bytes and decoded explicitly, so they do not depend on
    // the encoding the compiler assumes for the source.
    const wxString aanhaling = wxString::FromUTF8("\xE2\x80\x9C") + wxS("cancel") + wxString::FromUTF8("\xE2\x80\x9D");
    auto* verwijderKnop = new wxBitmapButton(paneel, wxID_REMOVE, GetBitmapResource(TERUG_PIJL));
    // The joined text, quotes included, is the key looked up in the translations. Changing any
    // piece of it changes the key, and the tooltip then falls back to the untranslated text. The
    // assign button's tooltip works the same way.
    verwijderKnop->SetToolTip(wxGetTranslation(wxS("Remove items from the project.\nThe removal will be (temporarily) "
                                                   "applied. Evoking ") +
                                               aanhaling + wxS(" will revert the removal.")));
    pijlen->Add(verwijderKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    toewijsKnop = new wxBitmapButton(paneel, wxID_APPLY, GetBitmapResource(VOORUIT_PIJL));
    toewijsKnop->SetDefault();
    toewijsKnop->SetToolTip(wxGetTranslation(wxS("Assign items to the project.\nThe assignment will be (temporarily) "
                                                 "applied. Evoking ") +
                                             aanhaling + wxS(" will revert the assignment.")));
    pijlen->Add(toewijsKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // The long title is wrapped inside its frame: as the frame's title it
    // held the list wider than its columns, and the other list too narrow
    // for its own on an 800 pixel screen.
    auto* rechts = new wxStaticBoxSizer(wxVERTICAL, paneel, wxEmptyString);
    // The same proportion as the group above it, so the two lists divide extra height evenly.
    lijsten->Add(rechts, 1, wxGROW | wxALL, rand);
    auto* rechtsTitel = new wxStaticText(rechts->GetStaticBox(), wxID_STATIC,
                                         _("Items that are or will be assigned to this project"));
    rechtsTitel->Wrap(lijstGrootte.x);
    rechts->Add(rechtsTitel, 0, wxALIGN_LEFT | wxLEFT | wxRIGHT, rand);
    projektLijstVeld = new wxListCtrl(rechts->GetStaticBox(), ID_PROJEKTLIJST, wxDefaultPosition, lijstGrootte,
                                      wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    projektLijstVeld->SetToolTip(lijstTip);
    rechts->Add(projektLijstVeld, 1, wxGROW | wxALL, rand);

    // ---- Row 2: searching, and the project to assign to.
    auto* rij2 = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(rij2, 0, wxGROW | wxALL, rand);
    auto* zoekGroep = new wxStaticBoxSizer(wxHORIZONTAL, paneel, _("Refine the list of selectable items"));
    rij2->Add(zoekGroep, 1, wxGROW | wxALL, rand);
    wxWindow* zoekDoos = zoekGroep->GetStaticBox();
    auto* zoekKolom = new wxBoxSizer(wxVERTICAL);
    zoekGroep->Add(zoekKolom, 1, wxGROW | wxALL, 0);
    auto* zoekRij = new wxBoxSizer(wxHORIZONTAL);
    zoekKolom->Add(zoekRij, 0, wxGROW | wxALL, 0);
    auto* zoekVelden = new wxBoxSizer(wxVERTICAL);
    zoekRij->Add(zoekVelden, 1, wxGROW | wxALL, 0);
    auto* veldRij = new wxBoxSizer(wxHORIZONTAL);
    zoekVelden->Add(veldRij, 0, wxGROW | wxALL, 0);
    // The Enter style lets the key arrive as a search event instead of pressing the dialog's
    // default button. Since typing alone does not search, this is how a search starts from the
    // keyboard.
    zoekVeld = new wxSearchCtrl(zoekDoos, wxID_FIND, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                                wxTE_PROCESS_ENTER);
    veldRij->Add(zoekVeld, 1, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    veldRij->Add(new wxButton(zoekDoos, wxID_CLEAR, _("&Clear")), 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // The last style stops the pane from resizing the dialog by itself; pasHoogteAanPaneel does
    // that with a limit for the screen. Without the style both would change the height.
    zoekLijstPaneel = new wxCollapsiblePane(zoekDoos, ID_ZOEKLIJSTPANEEL, _("Multi item list search"), wxDefaultPosition,
                                            wxDefaultSize, wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    zoekVelden->Add(zoekLijstPaneel, 0, wxGROW | wxALL, rand);
    // The contents belong to this inner window; children of the collapsible pane itself would not
    // fold away with it.
    wxWindow* binnen = zoekLijstPaneel->GetPane();
    zoekLijstPaneelSizer = new wxBoxSizer(wxHORIZONTAL);
    binnen->SetSizer(zoekLijstPaneelSizer);
    // The long title is wrapped above the list; as a group title it would be cut.
    auto* lijstGroep = new wxBoxSizer(wxVERTICAL);
    zoekLijstPaneelSizer->Add(lijstGroep, 1, wxGROW | wxALL, rand);
    auto* lijstTitel =
        new wxStaticText(binnen, wxID_STATIC, _("Batch list. A checkmark means the item is found in the above table."));
    // Three lines beside the taller button column cost no height, and
    // leave the dialog room for the project's picture on 800 pixels.
    lijstTitel->Wrap(200);
    lijstGroep->Add(lijstTitel, 0, wxALIGN_LEFT | wxALL, rand);
    // Selection and check marks are separate here: one row at most can be selected, for the remove
    // button, while any number can carry a mark.
    zoekLijst = new wxCheckListBox(binnen, ID_ZOEKLIJST, wxDefaultPosition, wxSize(200, 100), wxArrayString(),
                                   wxLB_SINGLE);
    lijstGroep->Add(zoekLijst, 1, wxGROW | wxALL, rand);
    auto* knoppenKolom = new wxBoxSizer(wxVERTICAL);
    zoekLijstPaneelSizer->Add(knoppenKolom, 0, wxALIGN_TOP | wxALL, 0);
    auto* invoerGroep = new wxStaticBoxSizer(wxVERTICAL, binnen, _("Input"));
    knoppenKolom->Add(invoerGroep, 0, wxGROW | wxALL, rand);
    // Two rows of three keep the open pane low enough for an 800 x 600 screen.
    auto* invoerRooster = new wxGridSizer(2, 3, 0, 0);
    invoerGroep->Add(invoerRooster, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    // Makes a picture button, gives it a tooltip and adds it to the sizer. The parent and the
    // sizer are passed separately because the grid's buttons sit in a nested sizer but still need
    // the group's static box as parent. The picture goes through GetBitmapResource, so drawn
    // pictures work here too.
    auto knop = [&](wxWindow* ouder, wxSizer* sizer, int id, const wxString& plaatje, const wxString& tip) {
        auto* nieuw = new wxBitmapButton(ouder, id, GetBitmapResource(plaatje), wxDefaultPosition, wxDefaultSize,
                                         wxBU_EXACTFIT);
        nieuw->SetToolTip(tip);
        sizer->Add(nieuw, 0, wxALIGN_CENTER | wxALL, 1);
        return nieuw;
    };
    wxWindow* invoerDoos = invoerGroep->GetStaticBox();
    knop(invoerDoos, invoerRooster, ID_VERWIJDERZOEKLIJSTVELD, MAP32 + wxS("icons8-minus.png"),
         _("Remove the currently selected entry from the batch list."));
    knop(invoerDoos, invoerRooster, ID_VOEGZOEKLIJSTVELDTOE, MAP32 + wxS("icons8-greenplus.png"),
         _("Add a new item to the batch list."));
    knop(invoerDoos, invoerRooster, ID_LAADZOEKLIJST, MAP32 + wxS("icons8-wheelbarrow.png"),
         _("Paste from the clipboard a list of text values (each one on a new line) into the listbox."));
    knop(invoerDoos, invoerRooster, ID_WISZOEKLIJST, MAP32 + wxS("icons8-broomklein.png"),
         _("Clear all entries in the list."));
    knop(invoerDoos, invoerRooster, ID_WISSELVINKJES, MAP32 + wxS("icons8-checkmark.png"),
         _("Toggle all checkbox marks in the list."));
    auto* zoekKopieGroep = new wxStaticBoxSizer(wxHORIZONTAL, binnen, _("Search and copy"));
    knoppenKolom->Add(zoekKopieGroep, 0, wxGROW | wxALL, rand);
    wxWindow* zoekKopieDoos = zoekKopieGroep->GetStaticBox();
    knop(zoekKopieDoos, zoekKopieGroep, ID_VERGELIJKZOEKLIJST, MAP32 + wxS("icons8-puzzle_matching.png"),
         _("Determine if the values in the list partially or completely match entries in the table above. If there is "
           "no match then the value is checkmarked so that it can used for creating new components."));
    knop(zoekKopieDoos, zoekKopieGroep, ID_KOPIEERONGEMERKT, KLEMBORD_LIJST, _("Copy all unchecked items to the clipboaard."));
    // The pane is as wide as its contents from the start, collapsed or
    // not: opening it does not widen the dialog.
    zoekLijstPaneel->SetMinSize(wxSize(zoekLijstPaneelSizer->GetMinSize().x + 2 * rand, -1));

    // Shown in the row of the search field but created after the batch pane. The Tab key follows
    // the order of creation, so it reaches this button after the pane.
    hoofdletterKnop = new wxBitmapToggleButton(zoekDoos, ID_HOOFDLETTERS, GetBitmapResource(MAP32 + wxS("icons8-lowercase.png")));
    hoofdletterKnop->SetToolTip(_("When active, the search will be done in a case-sensitive way."));
    hoofdletterKnop->SetValue(false);
    veldRij->Add(hoofdletterKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    auto* selektieRij = new wxBoxSizer(wxHORIZONTAL);
    zoekKolom->Add(selektieRij, 0, wxALIGN_LEFT | wxALL, 0);
    selektieRij->Add(new wxButton(zoekDoos, wxID_SELECTALL, _("Select All")), 0, wxALL, rand);
    selektieRij->Add(new wxButton(zoekDoos, ID_WISSELEKTIE, _("Clear selection")), 0, wxALL, rand);

    auto* projektGroep = new wxStaticBoxSizer(wxHORIZONTAL, paneel, _("Assign the items to this project"));
    rij2->Add(projektGroep, 0, wxALIGN_TOP | wxALL, rand);
    wxWindow* projektDoos = projektGroep->GetStaticBox();
    auto* keuzeKolom = new wxBoxSizer(wxVERTICAL);
    projektGroep->Add(keuzeKolom, 0, wxALIGN_TOP | wxALL, 0);
    projektKeuze = new wxChoice(projektDoos, ID_PROJEKTKEUZE);
    DesktopVasteKeuzeMaat::zet(projektKeuze, FromDIP(280));
    keuzeKolom->Add(projektKeuze, 0, wxGROW | wxALL, rand);
    // The project's picture beside the reset button, below the choice: beside
    // the choice it made the dialog wider than an 800 pixel screen.
    auto* knopRij = new wxBoxSizer(wxHORIZONTAL);
    keuzeKolom->Add(knopRij, 0, wxGROW | wxALL, 0);
    auto* terugKnop = new wxBitmapButton(projektDoos, wxID_RESET, GetBitmapResource(SYNCHRONISEREN));
    terugKnop->SetToolTip(_("Erase all modifications. This will wipe out all changes that have been made in this dialogue."));
    knopRij->Add(terugKnop, 0, wxALIGN_TOP | wxALL, rand);
    knopRij->AddStretchSpacer();
    // The placeholder is scaled to 50 by 50. If it has no usable image, scaling is skipped and an
    // empty bitmap of the same size takes its place, so the layout does not change.
    wxImage plaatsHouder = GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER).ConvertToImage();
    if (plaatsHouder.IsOk())
        plaatsHouder.Rescale(50, 50, wxIMAGE_QUALITY_NORMAL);
    projektAfbeelding = new wxStaticBitmap(projektDoos, ID_PROJEKTAFBEELDING,
                                           plaatsHouder.IsOk() ? wxBitmap(plaatsHouder) : wxBitmap(50, 50));
    knopRij->Add(projektAfbeelding, 0, wxALIGN_TOP | wxALL, rand);

    // ---- Row 3: OK and Cancel.
    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    knoppenBalk->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Has to follow both AddButton calls: it puts the buttons in the order the platform expects,
    // recognising them by their standard ids.
    knoppenBalk->Realize();
    kolom->Add(knoppenBalk, 0, wxALIGN_RIGHT | wxALL, rand);
}

// Turns a picture's name into a bitmap. The names with a drawing of their own are handled first,
// and other names go on to MorvikVensterPlaatjes.
wxBitmap BeheerToewijzingen::GetBitmapResource(const wxString& naam)
{
    if (naam == MorvikAfbeeldingVeld::PLAATSHOUDER)
        return MorvikAfbeeldingVeld::geefPlaatje(naam);
    if (naam == TERUG_PIJL || naam == VOORUIT_PIJL)
    {
        // Drawn on first use and then kept for later dialogs. They are static inside the function,
        // not at file level, because bitmaps cannot be made before wxWidgets has started.
        static const wxBitmap terug = pijl(true);
        static const wxBitmap vooruit = pijl(false);
        return naam == TERUG_PIJL ? terug : vooruit;
    }
    if (naam == KLEMBORD_LIJST)
    {
        static const wxBitmap klembord = klembordLijst();
        return klembord;
    }
    // Asked for under its 48 pixel name but served from the 32 pixel folder, so the button is
    // smaller than the path suggests.
    if (naam == SYNCHRONISEREN)
        return MorvikVensterPlaatjes::geefBitmap(MAP32 + wxS("icons8-synchronize.png"));
    return MorvikVensterPlaatjes::geefBitmap(naam);
}

// Returns null if the choice does not exist yet, has no selection, or points past the list;
// callers must test for that. The pointer refers to an element of projektLijst and is valid only
// until that list changes.
const Projekt* BeheerToewijzingen::geefGekozenProjekt() const
{
    const int keuze = projektKeuze ? projektKeuze->GetSelection() : wxNOT_FOUND;
    if (keuze < 0 || static_cast<size_t>(keuze) >= projektLijst.GetCount())
        return nullptr;
    return &projektLijst[static_cast<size_t>(keuze)];
}

// The common refill after a change of project or search text: first the project's own list, then
// the comparison with the search texts. Use it whenever both can be affected; sorting needs only
// the first step.
void BeheerToewijzingen::vulBeideLijsten()
{
    vulProjektAanwezigLijst();
    vergelijkZoekLijst();
}

// ------------------------------------------------------------ handlers

void BeheerToewijzingen::OnOkClick(wxCommandEvent&)
{
    {
        // The inner block ends the busy cursor before the dialog closes.
        wxBusyCursor bezig;
        // When the work is refused or fails, the dialog stays open with the quantity untouched, so
        // the user can correct it and press OK again.
        if (!verwerkToewijzingen())
            return;
        // Only after success does the quantity go back to 1, and not when Sticky is on. This
        // matters if the same dialog object is shown again.
        if (!stickyVakje->GetValue())
            DesktopGetalValidator::toonGetal(aantalVeld, 1);
    }
    // Ends a modal run, or hides a dialog shown without one.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

// The window's close box counts as Cancel. The event is not skipped, so the default close handling
// does not run after this.
void BeheerToewijzingen::OnCloseWindow(wxCloseEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}

// The quantity has a meaning only for a chosen project; with nothing selected the text is empty
// and the field is disabled.
void BeheerToewijzingen::OnAantalIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!projektKeuze->GetStringSelection().empty());
}

// Needs a valid project as well as a selected row among the selectable items. OnRemoveUpdate
// mirrors this with the rows of the project's list.
void BeheerToewijzingen::OnApplyUpdate(wxUpdateUIEvent& event)
{
    event.Enable(geefGekozenProjekt() && komponentLijst->GetSelectedItemCount() > 0);
}

void BeheerToewijzingen::OnRemoveUpdate(wxUpdateUIEvent& event)
{
    event.Enable(geefGekozenProjekt() && projektLijstVeld->GetSelectedItemCount() > 0);
}

// The undo button follows the list of recently added parts: once that is empty there is nothing to
// take back.
void BeheerToewijzingen::OnDraaiTerugUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!laatstToegevoegdeOnderdelen.IsEmpty());
}

void BeheerToewijzingen::OnSelectAllClick(wxCommandEvent&)
{
    for (long i = 0; i < komponentLijst->GetItemCount(); ++i)
        komponentLijst->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Clears the selected rows one by one. Each search starts after the row just handled, so clearing
// it does not disturb the loop: with rows 2 and 5 selected, rij runs -1, 2, 5, -1. The mask limits
// the change to the selection, and the focus stays where it was.
void BeheerToewijzingen::OnWisSelektieIDClick(wxCommandEvent&)
{
    long rij = -1;
    while ((rij = komponentLijst->GetNextItem(rij, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        komponentLijst->SetItemState(rij, 0, wxLIST_STATE_SELECTED);
}

// Sorts the project's list by the clicked column. A second click on the same column switches the
// direction between 1 and 2; another column keeps the present direction. From column 0 with
// direction 1, clicking 0 gives direction 2, and then clicking 1 sorts column 1, still with
// direction 2.
void BeheerToewijzingen::OnProjektLijstIDColClick(wxListEvent& event)
{
    const int kolom = event.GetColumn();
    // A click beside the columns reports -1, which would become a large number in the unsigned
    // sorteerKolom.
    if (kolom < 0 || kolom > 2)
        return;
    if (kolom == sorteerKolom)
        sorteerRichting = sorteerRichting == 1 ? 2 : 1;
    else
        sorteerKolom = static_cast<uint16_t>(kolom);
    vulProjektAanwezigLijst();
}

void BeheerToewijzingen::OnProjektKeuzeIDSelected(wxCommandEvent&)
{
    wxBusyCursor bezig;
    vulBeideLijsten();
}

// Serves the search event and the case button alike, so it may run with an empty search field.
void BeheerToewijzingen::OnFindSearch(wxCommandEvent&)
{
    vulBeideLijsten();
}

void BeheerToewijzingen::OnFindText(wxCommandEvent&)
{
    // Typing narrows nothing until the search itself; an emptied field
    // shows everything again at once.
    if (zoekVeld->GetValue().empty())
        vulBeideLijsten();
}

// While the batch pane is open its entries are the search texts, so typing here is blocked.
void BeheerToewijzingen::OnFindUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!isZoekLijstOpen());
}

// ChangeValue sets the text without sending a text event. SetValue would send one, OnFindText
// would see the empty field, and the lists would be filled twice.
void BeheerToewijzingen::OnClearClick(wxCommandEvent&)
{
    // One refill, whether or not the field held text.
    zoekVeld->ChangeValue(wxEmptyString);
    vulBeideLijsten();
}

void BeheerToewijzingen::OnClearUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!zoekVeld->GetValue().empty() && !isZoekLijstOpen());
}

// Only opening refills the lists; closing leaves the rows as they are until the next search or
// project change. The field is emptied first because it is disabled while the pane is open, and
// old text could not be removed by hand.
void BeheerToewijzingen::OnZoekLijstPaneelIDChanged(wxCollapsiblePaneEvent& event)
{
    if (!event.GetCollapsed())
    {
        // From now on the batch list gives the search texts.
        zoekVeld->ChangeValue(wxEmptyString);
        vulBeideLijsten();
    }
    pasHoogteAanPaneel(!event.GetCollapsed());
    // The pane does not arrange its surroundings by itself. This call is needed even if the height
    // stayed the same, as when the screen left no room to grow.
    paneel->Layout();
}

// An entry must be selected, because a check mark alone does not tell which one to remove.
void BeheerToewijzingen::OnVerwijderZoekLijstVeldIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(zoekLijst->GetCount() > 0 && zoekLijst->GetSelection() != wxNOT_FOUND);
}

// Pasting is offered whatever the clipboard holds; its contents are not inspected at every idle
// update.
void BeheerToewijzingen::OnLaadZoekLijstIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void BeheerToewijzingen::OnZoekLijstGevuldUpdate(wxUpdateUIEvent& event)
{
    event.Enable(zoekLijst->GetCount() > 0);
}

// Decides whether the batch list or the search field supplies the search texts. It answers false
// while the pane has not been created, so it can be called early.
bool BeheerToewijzingen::isZoekLijstOpen() const
{
    return zoekLijstPaneel && zoekLijstPaneel->IsExpanded();
}

// Also false before the button exists; a search then ignores case, just as with the button's
// starting state.
bool BeheerToewijzingen::isHoofdletterGevoelig() const
{
    return hoofdletterKnop && hoofdletterKnop->GetValue();
}
