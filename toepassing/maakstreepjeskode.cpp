/*
 * Shows a list of items and generates, previews, prints, saves or deletes bar-code pictures for
 * the selected ones. vulLijst takes the items in and marks which have a stored picture; selection
 * events then keep the preview and a count up to date, and the update handlers enable the buttons.
 * Each command reads the selected rows again into parallel lists of row numbers and item copies;
 * printing and saving also fetch the stored pictures anew. The flag bezig is up while code changes
 * the selection or works through the rows, so that list events and a new list arriving meanwhile
 * are ignored.
 */
#include "maakstreepjeskode.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopHTML.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"
#include "maakStreepjesKodeHaak.h"
#include "morvikbase.h"
#include "zembrelWxConfig.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/generic/statbmpg.h>
#include <wx/html/htmprint.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(MaakStreepjesKode, wxDialog);

// The EVT_UPDATE_UI handlers are called by the toolkit again and again, so no command has to
// enable or disable a button itself. Print and Save As share one rule.
wxBEGIN_EVENT_TABLE(MaakStreepjesKode, wxDialog)
    EVT_CLOSE(MaakStreepjesKode::OnCloseWindow)
    EVT_LIST_ITEM_SELECTED(MaakStreepjesKode::ID_LIJST, MaakStreepjesKode::OnListctrlSelected)
    EVT_LIST_ITEM_DESELECTED(MaakStreepjesKode::ID_LIJST, MaakStreepjesKode::OnListctrlDeselected)
    EVT_BUTTON(wxID_SELECTALL, MaakStreepjesKode::OnSelectallClick)
    EVT_BUTTON(wxID_CLEAR, MaakStreepjesKode::OnClearClick)
    EVT_RADIOBOX(MaakStreepjesKode::ID_BRON, MaakStreepjesKode::OnRadioboxSelected)
    EVT_UPDATE_UI(MaakStreepjesKode::ID_TEKST, MaakStreepjesKode::OnTekstUpdate)
    EVT_BUTTON(MaakStreepjesKode::ID_GENEREER, MaakStreepjesKode::genereer)
    EVT_UPDATE_UI(MaakStreepjesKode::ID_GENEREER, MaakStreepjesKode::OnGenereerUpdate)
    EVT_BUTTON(wxID_PRINT, MaakStreepjesKode::OnPRINTClick)
    EVT_UPDATE_UI(wxID_PRINT, MaakStreepjesKode::OnMetKodeUpdate)
    EVT_BUTTON(wxID_SAVEAS, MaakStreepjesKode::OnSaveasClick)
    EVT_UPDATE_UI(wxID_SAVEAS, MaakStreepjesKode::OnMetKodeUpdate)
    EVT_BUTTON(wxID_DELETE, MaakStreepjesKode::OnDeleteClick)
    EVT_UPDATE_UI(wxID_DELETE, MaakStreepjesKode::OnDeleteUpdate)
    EVT_BUTTON(wxID_CLOSE, MaakStreepjesKode::OnCloseClick)
wxEND_EVENT_TABLE()

namespace
{
    // These paths serve as keys: GetBitmapResource and GetIconResource compare them as text and
    // draw or look up the picture, so a changed path must change in one place only, here.
    const wxString OK_IKOON = wxS("ikoon/icons8-ok.png");
    const wxString GEEN_IKOON = wxS("ikoon/icons8-cancel.png");
    const wxString PLAATSVERVANGER = wxS("afbeeldingen/PhantomII_Geparkeerd_klein.png");
    const wxString VENSTER_IKOON = wxS("../../../grafisch/ikonen/32x32/icons8-refresh_barcode.png");

    const wxString CONFIG_GROEP = wxS("/Operationeel/Streepjeskode");
    const wxString CONFIG_KODERINGTYPE = wxS("koderingType");

    // The save filter of the image dialogs; GTK's patterns are
    // case-sensitive. The extensions in the same order, for a name typed
    // without one.
    const wxString OPSLAAN_FILTER = wxS("PNG files (*.png)|*.png;*.PNG|JPEG files (*.jpg)|*.jpg;*.JPG|"
                                        "JPEG files (*.jpeg)|*.jpeg;*.JPEG|TGA files (*.tga)|*.tga;*.TGA|"
                                        "TIFF files (*.tiff)|*.tiff;*.TIFF");
    // The position in this table is the filter index of the dialog: index 2 is the third filter,
    // "jpeg". A filter added or moved above must be added or moved here too.
    const char* const OPSLAAN_EXTENSIES[] = {"png", "jpg", "jpeg", "tga", "tiff"};

    // The viewBox stays 24 by 24 whatever grootte is, so the shapes are drawn in coordinates 0 to
    // 24 and scale along. The content is joined on outside Format, so a percent sign in it is not
    // read as a format.
    wxString svg(int grootte, const wxString& inhoud)
    {
        return wxString::Format(wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                                    "viewBox=\"0 0 24 24\">"),
                                grootte, grootte) +
               inhoud + wxS("</svg>");
    }

    // The item as the messages, headings and file dialogs name it.
    wxString beschrijf(const Komponent& komponent)
    {
        // Name "BC547" in package "TO-92" gives "[BC547,TO-92]" behind the quoted collection
        // label.
        return DesktopFunkties::tussenAanhalingstekens(komponent.verzamelingLabel, false) + wxS(" : [") +
               wxString(komponent.naam) + wxS(",") + wxString(komponent.verpakking) + wxS("]");
    }

    // The picture made to fit the preview: large ones shrunk smoothly,
    // small ones enlarged by whole pixels so that the bars stay sharp.
    wxBitmap maakVoorbeeld(const wxImage& afbeelding)
    {
        const wxSize ruimte = MaakStreepjesKode::geefVoorbeeldGrootte();
        wxImage beeld = afbeelding;
        const int breedte = beeld.GetWidth();
        const int hoogte = beeld.GetHeight();
        // One side too large is enough to shrink; enlarging is tried only when both sides fit.
        if (breedte > ruimte.x || hoogte > ruimte.y)
        {
            // The smaller factor keeps the proportions and makes both sides fit: 800 by 300 in a
            // space of 400 by 230 gives 0.5 and 0.77, so 400 by 150. The lower bound of 1 keeps a
            // very flat picture from rounding to nothing: 4000 by 5 at 0.1 would have height 0.
            const double faktor = std::min(double(ruimte.x) / breedte, double(ruimte.y) / hoogte);
            beeld = beeld.Scale(std::max(1, int(breedte * faktor)), std::max(1, int(hoogte * faktor)),
                                wxIMAGE_QUALITY_HIGH);
        }
        else
        {
            // Whole division rounds down: 150 by 50 in 400 by 230 gives 2 and 4, so the picture
            // becomes 300 by 100. At factor 1 it stays as it is.
            const int faktor = std::min(ruimte.x / breedte, ruimte.y / hoogte);
            if (faktor > 1)
                beeld = beeld.Scale(breedte * faktor, hoogte * faktor, wxIMAGE_QUALITY_NEAREST);
        }
        return wxBitmap(beeld);
    }
}

// Required for creation by class name. It builds no window; the null pointers from Init make the
// destructor skip its configuration write.
MaakStreepjesKode::MaakStreepjesKode() : streepjesKode(StreepjesKode::CODE128)
{
    Init();
}

MaakStreepjesKode::MaakStreepjesKode(wxWindow* ouder, MorvikApplikatie* applikatie, MaakStreepjesKodeHaak* haak,
                                     wxWindowID id, const wxString& titel, const wxPoint& positie,
                                     const wxSize& grootte, long stijl)
    : streepjesKode(StreepjesKode::CODE128)
{
    // Must come before the two assignments, because Init sets applikatie and haak to null.
    Init();
    this->applikatie = applikatie;
    this->haak = haak;
    Create(ouder, id, titel, positie, grootte, stijl);

    if (applikatie)
        zetAchtergrondKleur(applikatie->geefPanelenAchtergrondKleur());

    // The order of adding fixes the image numbers, which have to agree with IKOON_OK and
    // IKOON_GEEN as zetRijStatus uses them.
    auto* ikonen = new wxImageList(24, 24, true, 2);
    ikonen->Add(GetBitmapResource(OK_IKOON));
    ikonen->Add(GetBitmapResource(GEEN_IKOON));
    // Assign, not Set: the list control becomes the owner and deletes the image list.
    lijst->AssignImageList(ikonen, wxIMAGE_LIST_SMALL);

    koderingTypeKeuze->Clear();
    // The names stand in table order, so a position in this choice can go straight to
    // geefZintNummer, here and in genereer.
    koderingTypeKeuze->Append(streepjesKode.geefKoderingTypeNamen());

    // A position outside the table (a hand-edited file) is the first row.
    long gekozen = 0;
    if (applikatie)
    {
        ZembrelWxConfig* config = applikatie->geefConfig();
        // Sets the current group of the shared configuration object; the read below is relative to
        // it.
        config->SetPath(CONFIG_GROEP);
        config->Read(CONFIG_KODERINGTYPE, &gekozen, 0L);
    }
    if (gekozen < 0 || gekozen >= StreepjesKode::AANTAL_KODERINGTYPEN)
        gekozen = 0;
    koderingTypeKeuze->SetSelection(static_cast<int>(gekozen));
    streepjesKode.bereidSymboolVoor(StreepjesKode::geefZintNummer(static_cast<int>(gekozen)));
}

// Remembers the chosen type by its position in the choice. The controls still exist here, as the
// base class destroys the children later; the application and its configuration must outlive this
// dialog.
MaakStreepjesKode::~MaakStreepjesKode()
{
    if (applikatie && koderingTypeKeuze && koderingTypeKeuze->GetSelection() != wxNOT_FOUND)
    {
        ZembrelWxConfig* config = applikatie->geefConfig();
        config->SetPath(CONFIG_GROEP);
        config->Write(CONFIG_KODERINGTYPE, static_cast<long>(koderingTypeKeuze->GetSelection()));
    }
}

// Gives the plain members a known state before a window exists. toonVoorbeeld, zetAchtergrondKleur
// and the destructor test some of these pointers for null. The value of bron must match the radio
// button that CreateControls selects.
void MaakStreepjesKode::Init()
{
    applikatie = nullptr;
    haak = nullptr;
    paneel = nullptr;
    lijst = nullptr;
    bronKeuze = nullptr;
    tekstVeld = nullptr;
    koderingTypeKeuze = nullptr;
    voorbeeld = nullptr;
    huidigeRij = 0;
    bron = BRON_NUMMER;
    aantalGeselekteerdMetKode = 0;
    bezig = false;
}

bool MaakStreepjesKode::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                               const wxSize& grootte, long stijl)
{
    // Command events not handled here stop at this dialog instead of climbing to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    SetIcon(GetIconResource(VENSTER_IKOON));
    // Fits the window to its controls and makes that the smallest size, so it has to follow
    // CreateControls.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

// Builds the window's contents but leaves two controls empty: the list gets its columns in
// vulLijst, and the choice of encoding types gets its names in the constructor. Needs the dialog
// window to exist.
void MaakStreepjesKode::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);

    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW, 0);
    auto* paneelSizer = new wxBoxSizer(wxHORIZONTAL);
    paneel->SetSizer(paneelSizer);

    // Left: the items and what to do with them.
    auto* links = new wxBoxSizer(wxVERTICAL);
    paneelSizer->Add(links, 1, wxGROW | wxALL, 5);

    // Without wxLC_SINGLE_SEL several rows can be selected, which the commands count on.
    lijst = new wxListCtrl(paneel, ID_LIJST, wxDefaultPosition, paneel->FromDIP(wxSize(480, 150)),
                           wxLC_REPORT | wxBORDER_THEME);
    links->Add(lijst, 1, wxGROW | wxALL, 5);

    auto* selektieRij = new wxBoxSizer(wxHORIZONTAL);
    links->Add(selektieRij, 0, wxGROW | wxLEFT | wxRIGHT, 5);
    selektieRij->Add(new wxButton(paneel, wxID_SELECTALL, _("Select all")), 1, wxGROW | wxRIGHT, 5);
    selektieRij->Add(new wxButton(paneel, wxID_CLEAR, _("&Clear")), 0, 0, 0);

    auto* koderingRij = new wxBoxSizer(wxHORIZONTAL);
    links->Add(koderingRij, 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
    // The order matters: the button's index is used as BRON_NAAM or BRON_NUMMER in geefBronTekst.
    const wxString bronnen[] = {_("&Name"), _("&Number")};
    bronKeuze = new wxRadioBox(paneel, ID_BRON, _("Encoding source"), wxDefaultPosition, wxDefaultSize, 2, bronnen, 1,
                               wxRA_SPECIFY_COLS);
    bronKeuze->SetSelection(BRON_NUMMER);
    koderingRij->Add(bronKeuze, 0, wxGROW | wxRIGHT, 5);

    auto* tekstKader = new wxStaticBoxSizer(wxVERTICAL, paneel, _("String to be encoded :"));
    koderingRij->Add(tekstKader, 1, wxALIGN_CENTER_VERTICAL, 0);
    // A control inside a static box sizer is made a child of the box itself, as the toolkit
    // advises.
    tekstVeld = new wxTextCtrl(tekstKader->GetStaticBox(), ID_TEKST, wxEmptyString);
    tekstKader->Add(tekstVeld, 0, wxGROW | wxALL, 3);

    auto* typeRij = new wxBoxSizer(wxHORIZONTAL);
    links->Add(typeRij, 0, wxGROW | wxALL, 5);
    typeRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Encoding type :")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    koderingTypeKeuze = new wxChoice(paneel, ID_KODERINGTYPE);
    // The longest names need not widen the window: the choice shows them
    // when it opens.
    koderingTypeKeuze->SetMinSize(wxSize(paneel->FromDIP(200), -1));
    typeRij->Add(koderingTypeKeuze, 1, wxALIGN_CENTER_VERTICAL, 0);

    auto* knoppen = new wxBoxSizer(wxHORIZONTAL);
    links->Add(knoppen, 0, wxGROW | wxALL, 5);
    auto* genereerKnop = new wxButton(paneel, ID_GENEREER, _("Generate"));
    genereerKnop->SetDefault();
    knoppen->Add(genereerKnop, 0, wxRIGHT, 5);
    knoppen->Add(new wxButton(paneel, wxID_PRINT, _("&Print")), 0, wxRIGHT, 5);
    auto* opslaanKnop = new wxButton(paneel, wxID_SAVEAS, _("Save &As..."));
    opslaanKnop->SetToolTip(_("Save the bar code picture of each selected item to an image file."));
    knoppen->Add(opslaanKnop, 0, wxRIGHT, 5);
    knoppen->Add(new wxStaticLine(paneel, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                 wxGROW | wxLEFT | wxRIGHT, 5);
    auto* verwijderKnop = new wxButton(paneel, wxID_DELETE, _("&Delete"));
    verwijderKnop->SetToolTip(_("Delete the generated bar code"));
    knoppen->Add(verwijderKnop, 0, 0, 0);

    // Right: the preview and the way out.
    auto* rechts = new wxBoxSizer(wxVERTICAL);
    paneelSizer->Add(rechts, 0, wxGROW | wxALL, 5);
    auto* voorbeeldKader = new wxStaticBoxSizer(wxVERTICAL, paneel, _("The generated bar code"));
    rechts->Add(voorbeeldKader, 1, wxGROW | wxALL, 5);
    // Starts with the placeholder. The fixed size and minimum size keep the window from shifting
    // when pictures of other sizes are shown later.
    voorbeeld = new wxGenericStaticBitmap(voorbeeldKader->GetStaticBox(), ID_VOORBEELD,
                                          maakVoorbeeld(GetBitmapResource(PLAATSVERVANGER).ConvertToImage()),
                                          wxDefaultPosition, geefVoorbeeldGrootte());
    voorbeeld->SetMinSize(geefVoorbeeldGrootte());
    voorbeeld->SetToolTip(_("The bar code picture of the selected item, or the one just generated."));
    voorbeeldKader->Add(voorbeeld, 1, wxALIGN_CENTER | wxALL, 5);
    rechts->Add(new wxButton(paneel, wxID_CLOSE, _("&Close")), 0, wxALIGN_RIGHT | wxALL, 5);
}

// Answers a fixed set of names and reads no file under the given path itself: the status icons are
// drawn from SVG text, the placeholder is a reduced copy of a larger picture. An unknown name
// gives wxNullBitmap, so a caller has to check IsOk if it passes another name.
wxBitmap MaakStreepjesKode::GetBitmapResource(const wxString& naam)
{
    if (naam == OK_IKOON)
        return DesktopPlaatjes::tekenSVG(
            svg(24, wxS("<circle cx=\"12\" cy=\"12\" r=\"11\" fill=\"#43a047\"/>"
                        "<path d=\"M6.5,12.5 L10.5,16.5 L17.5,8\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.8\" "
                        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>")),
            wxSize(24, 24));
    if (naam == GEEN_IKOON)
        return DesktopPlaatjes::tekenSVG(
            svg(24, wxS("<circle cx=\"12\" cy=\"12\" r=\"11\" fill=\"#e53935\"/>"
                        "<path d=\"M8,8 L16,16 M16,8 L8,16\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.8\" "
                        "stroke-linecap=\"round\"/>")),
            wxSize(24, 24));
    if (naam == PLAATSVERVANGER)
    {
        // The main window's parked-aircraft picture at 400 x 230.
        static const wxBitmap klein = [] {
            // Runs at the first request only; the static keeps the result, so the costly scaling
            // is done once.
            const wxBitmap groot = MorvikVensterPlaatjes::geefEigenBitmap(wxS("afbeeldingen/PhantomII_Geparkeerd.png"));
            if (!groot.IsOk())
                return wxBitmap();
            return wxBitmap(groot.ConvertToImage().Scale(400, 230, wxIMAGE_QUALITY_HIGH));
        }();
        return klein;
    }
    return wxNullBitmap;
}

wxIcon MaakStreepjesKode::GetIconResource(const wxString& naam)
{
    // Only the window's own icon is known here; any other name gives an empty icon.
    if (naam != VENSTER_IKOON)
        return wxNullIcon;
    wxIcon ikoon;
    ikoon.CopyFromBitmap(MorvikVensterPlaatjes::geefEigenBitmap(VENSTER_IKOON));
    return ikoon;
}

// ------------------------------------------------------------- the list

void MaakStreepjesKode::vulLijst(const KomponentLijst& nieuweKomponenten)
{
    // A grid reload while the manager works through its list must not take
    // that list away.
    if (bezig)
        return;
    // Done before the test for an empty list, so that handing in no items also empties the rows,
    // the columns and the preview.
    wisLijst();
    if (nieuweKomponenten.GetCount() == 0)
        return;

    // The captions of the current collection's name, package and number
    // fields; the usual words where the type has none.
    wxString titels[] = {_("Name"), _("Package"), _("Part Number")};
    if (applikatie)
    {
        const Verzameling verzameling = applikatie->geefVerzameling(0, wxEmptyString, false);
        const ToepassingSoort soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
        // Positions of the name, package and number fields in veldNamen. A position past its end,
        // or an empty caption, leaves the usual word: with only three captions, position 4 fails
        // the test and "Part Number" stays.
        const size_t velden[] = {0, 1, 4};
        for (size_t i = 0; i < 3; ++i)
            if (velden[i] < soort.veldNamen.GetCount() && !soort.veldNamen[velden[i]].empty())
                titels[i] = soort.veldNamen[velden[i]];
    }
    // Columns are inserted anew for each list because ClearAll in wisLijst removes them along with
    // the rows.
    lijst->InsertColumn(0, _("Collection"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    for (int i = 0; i < 3; ++i)
        lijst->InsertColumn(i + 1, titels[i], wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    lijst->InsertColumn(KOLOM_STATUS, _("Status"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);

    // From here row number, index in komponenten and index in rijMetKode are the same. Sorting the
    // control or deleting a row on its own would break the lookups in leesSelektie, toonRij and
    // telSelektie.
    komponenten = nieuweKomponenten;
    rijMetKode.assign(komponenten.GetCount(), false);
    for (size_t i = 0; i < komponenten.GetCount(); ++i)
    {
        const Komponent& komponent = komponenten[i];
        const long rij = lijst->InsertItem(static_cast<long>(i), komponent.verzamelingLabel, -1);
        lijst->SetItem(rij, 1, komponent.naam);
        lijst->SetItem(rij, 2, komponent.verpakking);
        lijst->SetItem(rij, 3, komponent.streepjeskode);
        // The argument 1 picks the bar-code picture in the application's picture calls, here and
        // in the other methods. Without an application the row is marked as having none.
        zetRijStatus(rij, applikatie && applikatie->heeftAfbeelding(komponent, 1));
    }
    for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
        lijst->SetColumnWidth(kolom, wxLIST_AUTOSIZE_USEHEADER);

    // A single item is selected for the user. With bezig up a selection event does nothing, and
    // the two calls afterwards do its work exactly once, whether or not the toolkit sends one.
    if (komponenten.GetCount() == 1)
    {
        bezig = true;
        lijst->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        bezig = false;
        telSelektie();
        toonRij(0);
    }
}

void MaakStreepjesKode::wisLijst()
{
    // Clearing the control may send events for rows that are going away; they must not start a
    // count or a preview.
    bezig = true;
    lijst->ClearAll();
    bezig = false;
    rijMetKode.clear();
    geselekteerdeRijen.clear();
    geselekteerdeKomponenten.Clear();
    komponentenMetKode.Clear();
    aantalGeselekteerdMetKode = 0;
    // An invalid image makes toonVoorbeeld fall back to the placeholder.
    toonVoorbeeld(wxImage());
    Layout();
}

void MaakStreepjesKode::zetAchtergrondKleur(const wxColour& kleur)
{
    SetBackgroundColour(kleur);
    // The panel covers the whole dialog, so colouring the dialog alone would not be seen. Before
    // CreateControls there is no panel yet.
    if (paneel)
        paneel->SetBackgroundColour(kleur);
    Layout();
    Refresh(true);
}

// Rebuilds the two parallel lists from the control: entry i of geselekteerdeRijen is the row of
// entry i in geselekteerdeKomponenten. The items are copies, so a picture put into them later does
// not reach komponenten. Call this before any work on the selection; the selection events do not
// refresh these lists.
void MaakStreepjesKode::leesSelektie()
{
    geselekteerdeRijen.clear();
    geselekteerdeKomponenten.Clear();
    // Starting at -1 includes row 0; the result -1 ends the walk.
    for (long rij = lijst->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); rij != -1;
         rij = lijst->GetNextItem(rij, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        // Skipped for both lists, so they keep the same length.
        if (static_cast<size_t>(rij) >= komponenten.GetCount())
            continue;
        geselekteerdeRijen.push_back(rij);
        geselekteerdeKomponenten.Add(komponenten[static_cast<size_t>(rij)]);
    }
}

// Call leesSelektie first, as this works on its result. All old pictures are wiped, one query
// fills in the stored ones, and only items that got a valid picture go to komponentenMetKode, in
// list order. With nothing selected that list is simply empty.
void MaakStreepjesKode::haalStreepjesAfbeeldingenOp()
{
    komponentenMetKode.Clear();
    if (!applikatie || geselekteerdeKomponenten.GetCount() == 0)
        return;
    // What a copy carried is not what the database holds now.
    for (size_t i = 0; i < geselekteerdeKomponenten.GetCount(); ++i)
        geselekteerdeKomponenten[i].streepjesAfbeelding = wxImage();
    applikatie->queryAfbeeldingen(geselekteerdeKomponenten, 1);
    for (size_t i = 0; i < geselekteerdeKomponenten.GetCount(); ++i)
        if (geselekteerdeKomponenten[i].streepjesAfbeelding.IsOk())
            komponentenMetKode.Add(geselekteerdeKomponenten[i]);
}

// Keeps the icon and the flag in rijMetKode in step. telSelektie reads the flag, so changing the
// icon alone does not change which buttons are enabled.
void MaakStreepjesKode::zetRijStatus(long rij, bool metKode)
{
    lijst->SetItemColumnImage(rij, KOLOM_STATUS, metKode ? IKOON_OK : IKOON_GEEN);
    if (static_cast<size_t>(rij) < rijMetKode.size())
        rijMetKode[static_cast<size_t>(rij)] = metKode;
}

// Counts from the flags in memory, without a query, so it can run at each selection event. With
// rows 0, 2 and 5 selected and flags set for 2 and 5 the count is 2.
void MaakStreepjesKode::telSelektie()
{
    int aantal = 0;
    for (long rij = lijst->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); rij != -1;
         rij = lijst->GetNextItem(rij, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (static_cast<size_t>(rij) < rijMetKode.size() && rijMetKode[static_cast<size_t>(rij)])
            ++aantal;
    aantalGeselekteerdMetKode = aantal;
}

wxString MaakStreepjesKode::geefBronTekst(const Komponent& komponent, int welke) const
{
    // Whatever is not BRON_NAAM counts as the number.
    return welke == BRON_NAAM ? wxString(komponent.naam) : wxString(komponent.streepjeskode);
}

void MaakStreepjesKode::toonVoorbeeld(const wxImage& afbeelding)
{
    if (!voorbeeld)
        return;
    if (afbeelding.IsOk())
        voorbeeld->SetBitmap(maakVoorbeeld(afbeelding));
    else
        voorbeeld->SetBitmap(maakVoorbeeld(GetBitmapResource(PLAATSVERVANGER).ConvertToImage()));
    voorbeeld->Refresh();
}

// Makes one row the current one: its text goes into the field and its stored picture into the
// preview. A row outside the list changes nothing. With several rows selected the most recently
// reported one is shown.
void MaakStreepjesKode::toonRij(long rij)
{
    if (rij < 0 || static_cast<size_t>(rij) >= komponenten.GetCount())
        return;
    // Kept so that OnRadioboxSelected knows which item to take the other text from.
    huidigeRij = static_cast<uint32_t>(rij);
    const Komponent& komponent = komponenten[static_cast<size_t>(rij)];
    // ChangeValue, unlike SetValue, sends no text event. Text the user typed for the previous row
    // is replaced.
    tekstVeld->ChangeValue(geefBronTekst(komponent, bron));
    wxImage afbeelding;
    // The query reports success with 0; any other result shows the placeholder.
    if (applikatie && applikatie->queryAfbeelding(komponent, 1, afbeelding) == 0)
        toonVoorbeeld(afbeelding);
    else
        toonVoorbeeld(wxImage());
    Layout();
}

// ------------------------------------------------------------- handlers

void MaakStreepjesKode::OnCloseWindow(wxCloseEvent& event)
{
    // A close that cannot be refused, as when the application ends, goes on to the default
    // handling.
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    // The window is kept for the next use, so the close is refused and the window only hidden.
    event.Veto();
    // The main window's command toggles, so it is called only while the manager is visible;
    // otherwise it would show it again. The list stays filled, unlike after the Close button.
    if (haak && IsShown())
        haak->schakelMaakStreepjesKode();
    else
        Hide();
}

void MaakStreepjesKode::OnListctrlSelected(wxListEvent& event)
{
    if (bezig)
        return;
    telSelektie();
    toonRij(event.GetIndex());
}

void MaakStreepjesKode::OnListctrlDeselected(wxListEvent&)
{
    // Only the count changes; the text and the preview stay on the row shown last.
    if (!bezig)
        telSelektie();
}

void MaakStreepjesKode::OnSelectallClick(wxCommandEvent&)
{
    const long aantal = lijst->GetItemCount();
    if (aantal == 0)
        return;
    // The toolkit may or may not report each selection made here: the rows
    // are read once, afterwards.
    bezig = true;
    for (long rij = 0; rij < aantal; ++rij)
        lijst->SetItemState(rij, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    bezig = false;
    // Comes after the loop, once all rows are selected; the count and the preview follow by hand
    // because the events were ignored.
    leesSelektie();
    telSelektie();
    toonRij(aantal - 1);
}

void MaakStreepjesKode::OnClearClick(wxCommandEvent&)
{
    // Spares a recount for each row; the lists and the count are reset at the end instead.
    bezig = true;
    for (long rij = 0; rij < lijst->GetItemCount(); ++rij)
        lijst->SetItemState(rij, 0, wxLIST_STATE_SELECTED);
    bezig = false;
    geselekteerdeRijen.clear();
    geselekteerdeKomponenten.Clear();
    komponentenMetKode.Clear();
    aantalGeselekteerdMetKode = 0;
}

void MaakStreepjesKode::OnRadioboxSelected(wxCommandEvent& event)
{
    if (huidigeRij >= komponenten.GetCount())
        return;
    // Switches the source and replaces the text field, typed changes included, with the current
    // item's name or number.
    bron = event.GetSelection();
    tekstVeld->ChangeValue(geefBronTekst(komponenten[huidigeRij], bron));
}

// Encodes, draws and stores a picture for each selected item in one transaction. A failing item
// does not stop the run; the next one is tried.
void MaakStreepjesKode::genereer(wxCommandEvent&)
{
    // Repeats the rule of the update handler, as the handler can also be called directly.
    if (!applikatie || applikatie->isAlleenLezen() || !applikatie->isOpen())
        return;
    leesSelektie();
    const size_t aantal = geselekteerdeKomponenten.GetCount();
    const int positie = koderingTypeKeuze->GetSelection();
    // Negative when the choice has no usable position; nothing is begun then.
    const int32_t zintNummer = StreepjesKode::geefZintNummer(positie);
    if (aantal == 0 || zintNummer < 0)
        return;

    // The previous command's work is committed first; when that fails,
    // nothing of this one is begun.
    if (applikatie->beginTransaktie() != 0)
        return;
    bezig = true;
    bool opgeslagen = false;
    for (size_t i = 0; i < aantal; ++i)
    {
        Komponent& komponent = geselekteerdeKomponenten[i];
        // One item takes the text in the field, which the user may have edited. With several, the
        // field belongs to just one of them, so each item gives its own name or number.
        const wxString tekst =
            aantal == 1 ? tekstVeld->GetValue() : geefBronTekst(komponent, bronKeuze->GetSelection());
        // The symbol is prepared again for each item. Each later step runs only while the result
        // is 0, so the first other value skips the rest, the store included.
        int resultaat = streepjesKode.bereidSymboolVoor(zintNummer);
        if (resultaat == 0)
            resultaat = streepjesKode.koder(tekst);
        if (resultaat == 0)
            resultaat = streepjesKode.maakAfbeelding(wxBITMAP_TYPE_PNG);
        if (resultaat == 0)
        {
            // streepjesKode converts itself to an image here; this is valid only after
            // maakAfbeelding succeeded.
            const wxImage beeld = streepjesKode;
            // With several items the preview is left alone, which avoids redrawing it for each of
            // them.
            if (aantal == 1)
                toonVoorbeeld(beeld);
            komponent.streepjesAfbeelding = beeld;
            resultaat = applikatie->veranderAfbeelding(komponent, 1, beeld, 0);
        }
        // Only a stored picture is a success: a warning, an unknown code or
        // a refused store leave the item as it was.
        const long rij = geselekteerdeRijen[i];
        if (resultaat == 0)
        {
            opgeslagen = true;
            zetRijStatus(rij, true);
        }
        else
        {
            komponent.streepjesAfbeelding = wxImage();
            lijst->SetItemColumnImage(rij, KOLOM_STATUS, IKOON_GEEN);
        }
    }
    // One reload for the whole run; it may hand the manager a new list,
    // which waits until the run is over.
    if (opgeslagen && haak)
        haak->herlaadGrid();
    // Lowered only after the reload: vulLijst returns at once while it is up, so the rows and
    // their selection survive and the count below still refers to them.
    bezig = false;
    telSelektie();
    Layout();
}

// Removes the stored pictures of the selected items in one transaction. Items whose removal fails
// keep their status, and the others are still handled.
void MaakStreepjesKode::OnDeleteClick(wxCommandEvent& event)
{
    if (!applikatie || applikatie->isAlleenLezen() || !applikatie->isOpen())
        return;
    leesSelektie();
    if (geselekteerdeKomponenten.GetCount() == 0)
        return;
    if (applikatie->beginTransaktie() != 0)
        return;
    bezig = true;
    for (size_t i = 0; i < geselekteerdeKomponenten.GetCount(); ++i)
    {
        Komponent& komponent = geselekteerdeKomponenten[i];
        // The result 2 alone is treated as a failure; every other result marks the row as being
        // without a picture.
        if (applikatie->verwijderAfbeelding(komponent, 1, 0) == 2)
        {
            DLOG_FOUT("MaakStreepjesKode::OnDeleteClick")("%s",
                                                          _("Error whilst removing bar code image from the collection."));
            continue;
        }
        zetRijStatus(geselekteerdeRijen[i], false);
        komponent.streepjesAfbeelding = wxImage();
    }
    if (haak)
        haak->herlaadGrid();
    bezig = false;
    wxCommandEvent leeg;
    // Must wait until the reload is done, because OnClearClick lowers bezig itself. The event
    // handed over is a dummy, since the handler does not look at it.
    OnClearClick(leeg);
    event.Skip();
}

void MaakStreepjesKode::OnPRINTClick(wxCommandEvent&)
{
    leesSelektie();
    // Prints what the database holds now, not what the preview shows.
    haalStreepjesAfbeeldingenOp();
    if (komponentenMetKode.GetCount() == 0)
        return;

    wxString pagina = ZembrelDesktopHTML::maakKop(wxS("Streepjeskodes")) + kopEinde + bodyBegin;
    for (size_t i = 0; i < komponentenMetKode.GetCount(); ++i)
    {
        const Komponent& komponent = komponentenMetKode[i];
        const wxString plaatje =
            ZembrelDesktopHTML::plaatsAfbeeldingMetLink(komponent.streepjesAfbeelding, wxS("Streepjes"), wxEmptyString,
                                                        wxEmptyString);
        // Leaves out the heading as well, so no title stands without a picture.
        if (plaatje.empty())
            continue;
        pagina += ZembrelDesktopHTML::maakTitel(3, beschrijf(komponent)) + plaatje + nieuweRegel;
    }
    pagina += bodyEinde + wxS("</html>\n");

    // Stays false when there is neither a drukAfNaad nor a printer, so that case also ends in the
    // message below. A drukAfNaad that is set takes the page in place of the printer.
    bool gedrukt = false;
    if (drukAfNaad)
        gedrukt = drukAfNaad(pagina);
    else if (wxHtmlEasyPrinting* printer = applikatie ? applikatie->geefHtmlPrinter() : nullptr)
    {
        gedrukt = printer->PrintText(pagina, wxEmptyString);
        // The user's cancel in the print dialog is no failure.
        if (!gedrukt && wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
            return;
    }
    if (!gedrukt)
        DLOG_FOUT("MaakStreepjesKode::OnPRINTClick")("%s", _("Printing error.No print output generated."));
}

// Returns the full path, or an empty string when the user cancels or declines to replace a file;
// the caller then passes over this one item.
wxString MaakStreepjesKode::vraagBestandsNaam(const wxString& bericht, const wxString& map, const wxString& voorstel)
{
    wxFileDialog dialoog(this, bericht, map, voorstel, OPSLAAN_FILTER, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                         wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialoog.ShowModal() != wxID_OK)
        return wxEmptyString;
    // GTK reports no path for a dialog answered without being shown.
    wxFileName bestand(dialoog.GetPath().empty() ? wxFileName(dialoog.GetDirectory(), dialoog.GetFilename())
                                                 : wxFileName(dialoog.GetPath()));
    // "code" typed with the second filter chosen becomes "code.jpg". A name that already has an
    // extension is kept, whichever filter is set.
    if (!bestand.HasExt())
    {
        // The toolkit adds no extension and asked about the name as typed:
        // the one with the filter's extension is asked about here.
        const int filter = dialoog.GetFilterIndex();
        // An index outside the table falls back to 0, "png".
        const size_t index = filter >= 0 && size_t(filter) < WXSIZEOF(OPSLAAN_EXTENSIES) ? size_t(filter) : 0;
        bestand.SetExt(wxString::FromUTF8(OPSLAAN_EXTENSIES[index]));
        if (bestand.FileExists())
        {
            wxMessageDialog vraag(this,
                                  _("The file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                                      _("already exists. Do you want to replace it?"),
                                  _("Save the barcode"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (!DesktopFunkties::isJa(vraag))
                return wxEmptyString;
        }
    }
    return bestand.GetFullPath();
}

// Asks for a file name per item that has a stored picture; cancelling one goes on to the next.
void MaakStreepjesKode::OnSaveasClick(wxCommandEvent&)
{
    if (!applikatie)
        return;
    leesSelektie();
    haalStreepjesAfbeeldingenOp();
    wxFileName bestand = applikatie->geefDataBestandNaam(wxEmptyString);
    for (size_t i = 0; i < komponentenMetKode.GetCount(); ++i)
    {
        const Komponent& komponent = komponentenMetKode[i];
        // A file name, whatever the item's name holds.
        wxString voorstel = wxString(komponent.naam) + wxS("_") + _("bar code");
        // An item "AC/DC 5" gets the proposal "AC_DC_5_bar_code" when the suffix is not
        // translated; a slash left in would be read as a folder.
        for (const wxChar* teken : {wxS(" "), wxS("/"), wxS("\\")})
            voorstel.Replace(teken, wxS("_"));
        const wxString bericht = _("Save the barcode for") +
                                 DesktopFunkties::tussenAanhalingstekens(beschrijf(komponent), true) +
                                 _("as an image file.");
        const wxString pad = vraagBestandsNaam(bericht, bestand.GetPath(wxPATH_GET_VOLUME), voorstel);
        if (pad.empty())
            continue;
        // The next dialog opens in the folder just chosen.
        bestand = wxFileName(pad);
        wxBitmapType type = MorvikApplikatie::geefAfbeeldingType(bestand.GetExt());
        // Second try for an extension the application does not know: an image handler registered
        // for it supplies the type. If that fails too, the message below appears and the loop goes
        // on.
        if (type == wxBITMAP_TYPE_INVALID)
            if (wxImageHandler* handler = wxImage::FindHandler(bestand.GetExt().Lower(), wxBITMAP_TYPE_ANY))
                type = handler->GetType();
        if (type == wxBITMAP_TYPE_INVALID || !komponent.streepjesAfbeelding.SaveFile(pad, type))
            DLOG_FOUT("MaakStreepjesKode::OnSaveasClick")("%s", _("Error saving the image file to disk."));
    }
    // Runs after the loop whatever was saved; with each dialog cancelled it hands back the name it
    // started with.
    applikatie->zetLaatsteDataPad(bestand);
}

void MaakStreepjesKode::OnCloseClick(wxCommandEvent&)
{
    // Must come before the hiding, so that the manager is empty when it is shown again, unlike
    // after closing by the window frame.
    wisLijst();
    if (haak && IsShown())
        haak->schakelMaakStreepjesKode();
    else
        Hide();
}

// ------------------------------------------------------------- update rules

namespace
{
    bool schrijfbaar(MorvikApplikatie* applikatie)
    {
        // The null test comes first, so the update rules also hold for a manager without an
        // application.
        return applikatie && applikatie->isOpen() && !applikatie->isAlleenLezen();
    }
}

void MaakStreepjesKode::OnTekstUpdate(wxUpdateUIEvent& event)
{
    // The typed text is used for a single item only, so with more rows the field is closed.
    event.Enable(schrijfbaar(applikatie) && lijst->GetSelectedItemCount() == 1);
}

void MaakStreepjesKode::OnGenereerUpdate(wxUpdateUIEvent& event)
{
    const int aantal = lijst->GetSelectedItemCount();
    // With several items the field is ignored, so an empty one does not matter; a single item
    // needs text to encode.
    event.Enable(schrijfbaar(applikatie) && (aantal > 1 || (aantal == 1 && !tekstVeld->IsEmpty())));
}

void MaakStreepjesKode::OnMetKodeUpdate(wxUpdateUIEvent& event)
{
    // Printing and saving only read, so a read-only collection is allowed. One selected row with a
    // picture is enough, as the others are filtered out by haalStreepjesAfbeeldingenOp.
    event.Enable(applikatie && applikatie->isOpen() && aantalGeselekteerdMetKode > 0);
}

void MaakStreepjesKode::OnDeleteUpdate(wxUpdateUIEvent& event)
{
    // Looks at the selection only, so Delete is also enabled for rows marked as having no picture.
    event.Enable(schrijfbaar(applikatie) && lijst->GetSelectedItemCount() > 0);
}
