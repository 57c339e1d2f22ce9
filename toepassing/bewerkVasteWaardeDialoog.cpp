// The descriptor editor and the drop target of its picture.

#include "bewerkVasteWaardeDialoog.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>

namespace
{
    // These ids tie CreateControls to the event table: a field created with another id would still
    // show, but its changes would no longer reach OnVeldGewijzigd and OK would stay off. The
    // buttons use the standard wxID_ values instead. ID_PANEEL and ID_PLAATJE have no table entry.
    constexpr int ID_PANEEL = 10001;
    constexpr int ID_NAAM = 10002;
    constexpr int ID_BESCHRIJVING = 10003;
    constexpr int ID_URL = 10004;
    constexpr int ID_SOORT = 10005;
    constexpr int ID_PLAATJE = 10029;

    // Serves as a key, not as a path to open: GetBitmapResource compares its argument with this
    // text and then draws the SVG below.
    const wxString GEEN_AFBEELDING = wxS("afbeeldingen/No_image_available_VerzamelingProjekt.png");
    const wxString IKOON = wxS("../../../grafisch/ikonen/32x32/icons8-edit_user.png");

    // Our own "no image" picture, 200 x 150.
    const char* const geenAfbeeldingSVG =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\" viewBox=\"0 0 200 150\">"
        "<rect width=\"200\" height=\"150\" fill=\"#f5f5f5\"/>"
        "<rect x=\"5\" y=\"5\" width=\"190\" height=\"140\" rx=\"8\" fill=\"none\" stroke=\"#bdbdbd\" "
        "stroke-width=\"2\" stroke-dasharray=\"8,5\"/>"
        "<rect x=\"60\" y=\"30\" width=\"80\" height=\"62\" rx=\"5\" fill=\"#e0e0e0\" stroke=\"#9e9e9e\" "
        "stroke-width=\"2.5\"/>"
        "<circle cx=\"120\" cy=\"46\" r=\"7\" fill=\"#bdbdbd\"/>"
        "<path d=\"M63,89 L86,60 L102,78 L110,69 L137,89 Z\" fill=\"#9e9e9e\"/>"
        "<path d=\"M55,100 L145,22\" stroke=\"#e57373\" stroke-width=\"5\" stroke-linecap=\"round\"/>"
        "</svg>";

    // The entry for verzamelingsoort -1. It is a function, so the text is translated at each call;
    // a constant at file scope would be set before the program could load a translation. Filling,
    // preselecting and reading back the choice compare against this same text.
    wxString alleTypen()
    {
        return _("All types");
    }
}

// ------------------------------------------------------------ the picture

VasteWaardePlaatje::VasteWaardePlaatje(wxWindow* ouder, wxWindowID id, const wxBitmap& bitmap)
    : wxScrolledCanvas(ouder, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_NONE)
{
    // Scrolls vertically only, in steps of 10 pixels; zetBitmap makes the canvas as wide as the
    // picture, so no horizontal scrolling is needed.
    SetScrollRate(0, 10);
    zetBitmap(bitmap);
}

// Replaces the picture and resizes the canvas around it. The surrounding dialog is not laid out
// again here: callers that change the picture later must call SetSizeHints themselves, as
// toonNieuweAfbeelding and OnClearClick do.
void VasteWaardePlaatje::zetBitmap(const wxBitmap& nieuw)
{
    bitmap = nieuw;
    // An invalid bitmap still gets an area of 200 x 150, the size of the placeholder, so the drop
    // area does not collapse.
    const wxSize grootte = bitmap.IsOk() ? bitmap.GetSize() : wxSize(200, 150);
    SetVirtualSize(grootte);
    // Room for the scroll bar always, so that the layout does not jump.
    const int balk = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // The virtual size above is the whole picture, this is the part in view. A picture no higher
    // than MAXIMALE_HOOGTE gets exactly its own size; a higher one is cut to that height and gets
    // the bar's width added, so that the bar does not cover its right edge.
    const wxSize zichtbaar(grootte.x + (grootte.y > MAXIMALE_HOOGTE ? balk : 0), std::min(grootte.y, MAXIMALE_HOOGTE));
    SetMinSize(zichtbaar);
    SetSize(zichtbaar);
    // Without this a new picture would open at the position to which the previous one was
    // scrolled.
    Scroll(0, 0);
    Refresh();
}

void VasteWaardePlaatje::OnDraw(wxDC& dc)
{
    // The scrolled canvas has already shifted the DC by the scroll position, so the picture is
    // drawn at 0,0 whatever part is in view.
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, 0, 0, true);
}

// ------------------------------------------------------------- the dialog

wxIMPLEMENT_DYNAMIC_CLASS(BewerkVasteWaardeDialoog, wxDialog);

// The controls are children of the panel; their command events travel up to the dialog and arrive
// here. The EVT_UPDATE_UI handlers are asked again and again while the program is idle, so other
// methods only change the state (gewijzigd, afbeeldingAanwezig) and the buttons follow. Cancel has
// no entry: wxDialog closes on it by itself.
wxBEGIN_EVENT_TABLE(BewerkVasteWaardeDialoog, wxDialog)
    EVT_TEXT(ID_NAAM, BewerkVasteWaardeDialoog::OnVeldGewijzigd)
    EVT_TEXT(ID_URL, BewerkVasteWaardeDialoog::OnVeldGewijzigd)
    EVT_TEXT(ID_BESCHRIJVING, BewerkVasteWaardeDialoog::OnVeldGewijzigd)
    EVT_CHOICE(ID_SOORT, BewerkVasteWaardeDialoog::OnVeldGewijzigd)
    EVT_BUTTON(wxID_FIND, BewerkVasteWaardeDialoog::OnFindClick)
    EVT_UPDATE_UI(wxID_FIND, BewerkVasteWaardeDialoog::OnFindUpdate)
    EVT_BUTTON(wxID_OPEN, BewerkVasteWaardeDialoog::OnOpenClick)
    EVT_UPDATE_UI(wxID_OPEN, BewerkVasteWaardeDialoog::OnOpenUpdate)
    EVT_BUTTON(wxID_SAVEAS, BewerkVasteWaardeDialoog::OnSaveasClick)
    EVT_UPDATE_UI(wxID_SAVEAS, BewerkVasteWaardeDialoog::OnSaveasUpdate)
    EVT_BUTTON(wxID_CLEAR, BewerkVasteWaardeDialoog::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, BewerkVasteWaardeDialoog::OnClearUpdate)
    EVT_BUTTON(wxID_OK, BewerkVasteWaardeDialoog::OnOkClick)
    EVT_UPDATE_UI(wxID_OK, BewerkVasteWaardeDialoog::OnOkUpdate)
wxEND_EVENT_TABLE()

BewerkVasteWaardeDialoog::BewerkVasteWaardeDialoog() = default;

// The members have to be set before the body runs: Create ends in vulDialoog, which reads both
// applikatie and vasteWaarde. The colour comes last because the panel exists only once Create has
// called CreateControls.
BewerkVasteWaardeDialoog::BewerkVasteWaardeDialoog(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                   MorvikVensterHaak* hoofdVenster, const VasteWaarde& waarde,
                                                   wxWindowID id, const wxString& titel, const wxPoint& positie,
                                                   const wxSize& grootte, long stijl)
    : hoofdVenster(hoofdVenster), applikatie(applikatie), vasteWaarde(waarde)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
}

BewerkVasteWaardeDialoog::~BewerkVasteWaardeDialoog() = default;

bool BewerkVasteWaardeDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                      const wxSize& grootte, long stijl)
{
    // Keeps command events inside the dialog; otherwise those not handled here could travel on to
    // the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    wxIcon ikoon;
    ikoon.CopyFromBitmap(MorvikVensterPlaatjes::geefBitmap(IKOON));
    SetIcon(ikoon);
    // Fits the dialog to the placeholder picture. vulDialoog repeats this when it shows the
    // record's own picture, which may be larger.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Must follow CreateControls, since it writes straight into the fields.
    vulDialoog();
    return true;
}

void BewerkVasteWaardeDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(sizer);

    auto* kop = new wxStaticText(paneel, wxID_STATIC, _("Edit a field type descriptor"));
    wxFont kopFont = kop->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 8);
    kop->SetFont(kopFont);
    sizer->Add(kop, 0, wxALL, 5);

    // Two columns, filled in order of adding: every row needs exactly two Add calls, first the
    // label, then its field. Leaving one out shifts all later rows. The second column takes the
    // spare width.
    auto* rooster = new wxFlexGridSizer(2, 10, 10);
    rooster->AddGrowableCol(1);
    sizer->Add(rooster, 1, wxEXPAND | wxALL, 5);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Name:")), 0, wxALIGN_CENTER_VERTICAL);
    naamVeld = new wxTextCtrl(paneel, ID_NAAM, wxEmptyString, wxDefaultPosition, wxSize(250, -1));
    rooster->Add(naamVeld, 1, wxEXPAND);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Can be used by collections of type:")), 0,
                 wxALIGN_CENTER_VERTICAL);
    // Holds only "All types" for now; vulDialoog replaces the entries with the real list when
    // there is an application object.
    soortKeuze = new wxChoice(paneel, ID_SOORT);
    soortKeuze->Append(alleTypen());
    soortKeuze->SetSelection(0);
    // The width is at least 150 device-independent pixels, or more if the entry present at this
    // moment needs it.
    DesktopVasteKeuzeMaat::zet(soortKeuze, std::max(FromDIP(150), soortKeuze->GetBestSize().x));
    rooster->Add(soortKeuze, 1, wxEXPAND);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("URL or identifier:")), 0, wxALIGN_CENTER_VERTICAL);
    auto* urlRij = new wxBoxSizer(wxHORIZONTAL);
    urlVeld = new wxTextCtrl(paneel, ID_URL);
    urlRij->Add(urlVeld, 1, wxALIGN_CENTER_VERTICAL);
    auto* zoekKnop = new wxButton(paneel, wxID_FIND, _("&Find"));
    zoekKnop->SetToolTip(_("Open the location URL in the internal browser"));
    urlRij->Add(zoekKnop, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    rooster->Add(urlRij, 1, wxEXPAND);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("A descriptive summary:")), 0, wxALIGN_TOP);
    beschrijvingVeld = new wxTextCtrl(paneel, ID_BESCHRIJVING, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                                      wxTE_MULTILINE);
    rooster->Add(beschrijvingVeld, 1, wxEXPAND);

    auto* plaatjeKolom = new wxBoxSizer(wxVERTICAL);
    plaatjeKolom->Add(new wxStaticText(paneel, wxID_STATIC, _("An associated image")), 0, wxBOTTOM, 5);
    // The Open and Clear buttons are kept in members because vulDialoog disables them for a
    // read-only database; Find and Save As are steered by their update handlers alone.
    openKnop = new wxButton(paneel, wxID_OPEN, _("&Open"));
    plaatjeKolom->Add(openKnop, 0, wxEXPAND | wxBOTTOM, 3);
    plaatjeKolom->Add(new wxButton(paneel, wxID_SAVEAS, _("Save &As...")), 0, wxEXPAND | wxBOTTOM, 3);
    wisKnop = new wxButton(paneel, wxID_CLEAR, _("&Clear"));
    plaatjeKolom->Add(wisKnop, 0, wxEXPAND);
    rooster->Add(plaatjeKolom, 0, wxALIGN_TOP);

    plaatje = new VasteWaardePlaatje(paneel, ID_PLAATJE, GetBitmapResource(GEEN_AFBEELDING));
    plaatje->SetToolTip(_("Drag an image file here, or use the load button to load an image."));
    rooster->Add(plaatje, 0, wxALIGN_LEFT | wxALIGN_TOP);

    auto* knoppen = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppen->AddButton(ok);
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    knoppen->Realize();
    sizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

// Knows a single name. Any other gives wxNullBitmap, which zetBitmap accepts and shows as an empty
// area.
wxBitmap BewerkVasteWaardeDialoog::GetBitmapResource(const wxString& naam)
{
    if (naam == GEEN_AFBEELDING)
        return wxBitmapBundle::FromSVG(geenAfbeeldingSVG, wxSize(200, 150)).GetBitmap(wxSize(200, 150));
    return wxNullBitmap;
}

// Scales the picture in place to PLAATJES_BREEDTE wide and returns 0, or 2 when it cannot be used.
// Callers that must keep the original have to pass a copy.
int BewerkVasteWaardeDialoog::schaalNaarPlaatjesBreedte(wxImage& afbeelding)
{
    if (!afbeelding.IsOk() || afbeelding.GetWidth() <= 0)
        return 2;
    // A picture built in memory carries no file type; it is marked as PNG so that it has a
    // definite one from here on.
    if (afbeelding.GetType() == wxBITMAP_TYPE_INVALID || afbeelding.GetType() == wxBITMAP_TYPE_ANY)
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
    // The height follows the width; a picture more than 400 times as wide
    // as high has none left, and a very tall one would become more pixels
    // than any picture may have.
    const int64_t hoogte = static_cast<int64_t>(afbeelding.GetHeight()) * PLAATJES_BREEDTE / afbeelding.GetWidth();
    // Calculated in 64 bits, so the product cannot overflow an int. A picture of 1000 x 500 gets a
    // height of half PLAATJES_BREEDTE; one of 10000 x 1 gets 0 by whole-number division, if
    // PLAATJES_BREEDTE is below 10000, and is refused.
    if (hoogte <= 0 || hoogte * PLAATJES_BREEDTE > DesktopBeeldGrens::MAXIMALE_PIXELS)
        return 2;
    return DesktopFunkties::schaalAfbeelding(afbeelding, wxSize(PLAATJES_BREEDTE, 0), false) == 0 ? 0 : 2;
}

// Copies the record into the controls and then sets the read-only state. ChangeValue is used
// because, unlike SetValue, it sends no text event and so does not mark the dialog as changed.
void BewerkVasteWaardeDialoog::vulDialoog()
{
    naamVeld->ChangeValue(vasteWaarde.naam);
    urlVeld->ChangeValue(vasteWaarde.websiteurl);
    beschrijvingVeld->ChangeValue(vasteWaarde.beschrijving);

    if (applikatie)
    {
        wxArrayString namen = applikatie->geefAlleToepassingSoorten(1, 0);
        // The application's own "all" entry is taken out if present, as alleTypen stands for that
        // choice here; otherwise the list would offer it twice.
        const int alle = namen.Index(wxGetTranslation(wxS("All collections")), true);
        if (alle != wxNOT_FOUND)
            namen.RemoveAt(static_cast<size_t>(alle));
        // Added before sorting, so "All types" ends up at its alphabetical place and not
        // necessarily first. OnOkClick therefore looks it up by its text and not by a fixed index.
        namen.Add(alleTypen());
        namen.Sort();
        soortKeuze->Clear();
        soortKeuze->Append(namen);

        wxString gekozen = alleTypen();
        // Three cases: -1 selects "All types"; a lower value such as -2 gives an empty name and no
        // selection; 0 and up is looked up by id. A name that is not in the list also leaves the
        // choice without a selection, which OnOkClick relies on.
        if (vasteWaarde.verzamelingsoort != -1)
            gekozen = vasteWaarde.verzamelingsoort < 0
                          ? wxString()
                          : applikatie->geefToepassingSoortVanId(static_cast<uint32_t>(vasteWaarde.verzamelingsoort), 1).naam;
        const int index = gekozen.empty() ? wxNOT_FOUND : soortKeuze->FindString(gekozen, true);
        soortKeuze->SetSelection(index);
    }

    if (vasteWaarde.afbeelding.IsOk())
    {
        // Scaling changes the image in place, so it works on a copy; vasteWaarde keeps its picture
        // in full size. If scaling fails, the error is logged and the placeholder stays in view.
        wxImage getoond = vasteWaarde.afbeelding.Copy();
        if (schaalNaarPlaatjesBreedte(getoond) != 0)
            DLOG_FOUT("BewerkVasteWaardeDialoog::Create")
            ("%s", _("The image") + DesktopFunkties::tussenAanhalingstekens(vasteWaarde.naam, true) +
                       _("could not be rescaled. Please repair the image."));
        else
        {
            plaatje->zetBitmap(wxBitmap(getoond));
            afbeeldingAanwezig = 1;
            GetSizer()->SetSizeHints(this);
        }
    }

    // Filling the dialog is no edit: OK stays off until the user changes something.
    gewijzigd = false;

    // In read-only mode the texts can still be selected and copied, and the picture gets no drop
    // target. Otherwise the drop target is handed to plaatje, which owns and deletes it.
    if (!isSchrijfbaar())
    {
        naamVeld->SetEditable(false);
        urlVeld->SetEditable(false);
        beschrijvingVeld->SetEditable(false);
        openKnop->Disable();
        wisKnop->Disable();
    }
    else
        plaatje->SetDropTarget(new BewerkVasteWaardeDialoogPlaatjesDropping(this));
}

// Without an application object the dialog counts as read-only.
bool BewerkVasteWaardeDialoog::isSchrijfbaar() const
{
    return applikatie && !applikatie->isAlleenLezen();
}

// The shared end of loading by button and by dropping. Expects a picture already scaled: this copy
// is what OnOkClick will store, so a new picture is kept at display width and not in its original
// size.
void BewerkVasteWaardeDialoog::toonNieuweAfbeelding(const wxImage& geschaald)
{
    nieuweAfbeelding = geschaald;
    afbeeldingVeranderd = true;
    plaatje->zetBitmap(wxBitmap(geschaald));
    afbeeldingAanwezig = 1;
    gewijzigd = true;
    GetSizer()->SetSizeHints(this);
    Layout();
}

void BewerkVasteWaardeDialoog::OnVeldGewijzigd(wxCommandEvent& event)
{
    gewijzigd = true;
    event.Skip();
}

void BewerkVasteWaardeDialoog::OnFindClick(wxCommandEvent&)
{
    if (hoofdVenster)
        hoofdVenster->openLink(urlVeld->GetValue());
}

void BewerkVasteWaardeDialoog::OnFindUpdate(wxUpdateUIEvent& event)
{
    // Find works only with a main window whose geefGebruikBrowser gives 1 and with text in the URL
    // field.
    event.Enable(hoofdVenster && hoofdVenster->geefGebruikBrowser() == 1 && !urlVeld->IsEmpty());
}

void BewerkVasteWaardeDialoog::OnOpenClick(wxCommandEvent&)
{
    const char* herkomst = "BewerkVasteWaardeDialoog::OnOpenClick";
    wxString map;
    if (applikatie)
        map = applikatie->geefDataBestandNaam(wxEmptyString).GetPath();
    wxFileDialog kies(this, _("Select an image file."), map, wxEmptyString,
                      MorvikAfbeeldingBestand::afbeeldingenOpenFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW,
                      wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (kies.ShowModal() != wxID_OK)
        return;
    const wxString pad = MorvikAfbeeldingBestand::gekozenBestand(kies).GetFullPath();
    wxImage afbeelding;
    const int gelezen = MorvikAfbeeldingBestand::laad(pad, afbeelding, herkomst);
    // Any result other than 0 ends here, before anything in the dialog has changed, so the present
    // picture stays.
    if (gelezen != 0)
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("The loaded image could not be used. Please try a different image."));
        return;
    }
    if (schaalNaarPlaatjesBreedte(afbeelding) != 0)
    {
        DLOG_FOUT(herkomst)("%s", _("The image for location") + DesktopFunkties::tussenAanhalingstekens(vasteWaarde.naam, true) +
                                      _("could not be rescaled. Please repair the image."));
        return;
    }
    toonNieuweAfbeelding(afbeelding);
    // The folder is remembered only after the picture has been accepted; a cancelled or failed
    // attempt leaves it as it was.
    if (applikatie)
        applikatie->zetLaatsteDataPad(wxFileName(pad));
}

void BewerkVasteWaardeDialoog::OnOpenUpdate(wxUpdateUIEvent& event)
{
    // Open is offered only while there is no picture, so the user clears the old one first.
    // Dropping a file does not have this condition and replaces the picture directly.
    event.Enable(afbeeldingAanwezig == 0 && isSchrijfbaar());
}

void BewerkVasteWaardeDialoog::OnSaveasClick(wxCommandEvent&)
{
    wxString map;
    if (applikatie)
        map = applikatie->geefDataBestandNaam(wxEmptyString).GetPath();
    wxFileDialog kies(this, _("Save this image in a file."), map, vasteWaarde.naam,
                      MorvikAfbeeldingBestand::afbeeldingenOpslaanFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                      wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (kies.ShowModal() != wxID_OK)
        return;
    // GTK adds no extension: a name typed without one gets the filter's.
    wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(kies);
    if (!bestand.HasExt())
        bestand.SetExt(MorvikAfbeeldingBestand::opslaanExtensie(kies.GetFilterIndex()));

    // Saves the picture as it is shown, thus at display width. OnSaveasUpdate keeps the button off
    // while only the placeholder is in view.
    wxImage afbeelding = plaatje->geefBitmap().ConvertToImage();
    // The extension decides the format. One that maps to no known type skips the writing and ends
    // in the error message below.
    const wxBitmapType type = MorvikApplikatie::geefAfbeeldingType(bestand.GetExt());
    bool gelukt = false;
    if (afbeelding.IsOk() && type != wxBITMAP_TYPE_INVALID)
    {
        afbeelding.SetType(type);
        // Silences wxWidgets' own messages while the file is written. It ends with this block, so
        // the report below is not suppressed.
        wxLogNull stil;
        gelukt = afbeelding.SaveFile(bestand.GetFullPath(), type);
    }
    if (!gelukt)
    {
        DLOG_FOUT("BewerkVasteWaardeDialoog::OnSaveasClick")
        ("%s", _("Saving the file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                   _("was not successful."));
        return;
    }
    if (applikatie)
        applikatie->zetLaatsteDataPad(bestand);
}

void BewerkVasteWaardeDialoog::OnSaveasUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingAanwezig == 1);
}

void BewerkVasteWaardeDialoog::OnClearClick(wxCommandEvent&)
{
    plaatje->zetBitmap(GetBitmapResource(GEEN_AFBEELDING));
    afbeeldingAanwezig = 0;
    afbeeldingVeranderd = true;
    // An empty image together with afbeeldingVeranderd tells OnOkClick to remove the record's
    // picture. With the flag alone left false, the old picture would survive the clearing.
    nieuweAfbeelding = wxImage();
    gewijzigd = true;
    GetSizer()->SetSizeHints(this);
    Layout();
}

void BewerkVasteWaardeDialoog::OnClearUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingAanwezig == 1 && isSchrijfbaar());
}

// The only place where the fields go back into vasteWaarde; cancelling leaves it untouched. The
// event is not skipped, so the standard OK handling of wxDialog does not run and an early return
// keeps the dialog open.
void BewerkVasteWaardeDialoog::OnOkClick(wxCommandEvent&)
{
    // Read-only: the update rule keeps OK off, and a stray click changes
    // nothing either.
    if (!gewijzigd || !isSchrijfbaar())
        return;
    vasteWaarde.naam = naamVeld->GetValue();
    vasteWaarde.websiteurl = urlVeld->GetValue();
    vasteWaarde.beschrijving = beschrijvingVeld->GetValue();

    const int keuze = soortKeuze->GetSelection();
    if (keuze != wxNOT_FOUND)
    {
        // Finds where sorting has put "All types". If it stands at index 3 and the user chose 3,
        // -1 is stored; any other index is turned into an id through its name.
        int alle = wxNOT_FOUND;
        for (unsigned int i = 0; i < soortKeuze->GetCount(); ++i)
            if (soortKeuze->GetString(i).IsSameAs(alleTypen(), false))
            {
                alle = static_cast<int>(i);
                break;
            }
        vasteWaarde.verzamelingsoort =
            keuze == alle ? -1 : (applikatie ? applikatie->geefToepassingSoortId(soortKeuze->GetString(keuze), 1, 1) : -1);
    }
    // No selection: the record's type was not among the known ones; it
    // is kept rather than replaced by a type that does not exist.

    // Only a picture the user replaced or cleared changes: the one handed
    // in comes back whole, never as the shown copy or the placeholder.
    if (afbeeldingVeranderd)
        vasteWaarde.afbeelding = nieuweAfbeelding;
    // Works only for a dialog shown with ShowModal.
    EndModal(wxID_OK);
}

void BewerkVasteWaardeDialoog::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gewijzigd && isSchrijfbaar());
}

// Takes a picture from outside, used by the drop target. Returns false only for an invalid image;
// a failed rescaling is logged and still gives true, so the result does not tell whether the
// picture is now shown.
bool BewerkVasteWaardeDialoog::laadAfbeelding(const wxImage& afbeelding)
{
    const char* herkomst = "BewerkVasteWaardeDialoog::laadAfbeelding";
    if (!afbeelding.IsOk())
    {
        DLOG_FOUT(herkomst)("%s", _("The provided image could not be used. Please select a different image."));
        return false;
    }
    // The caller's image must stay as it is, and scaling works in place.
    wxImage geschaald = afbeelding.Copy();
    if (schaalNaarPlaatjesBreedte(geschaald) != 0)
    {
        DLOG_FOUT(herkomst)("%s", _("The image for location") + DesktopFunkties::tussenAanhalingstekens(vasteWaarde.naam, true) +
                                      _("could not be rescaled. Please repair the image."));
        return true;
    }
    toonNieuweAfbeelding(geschaald);
    return true;
}

// ---------------------------------------------------------- the drop target

bool BewerkVasteWaardeDialoogPlaatjesDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& bestanden)
{
    // Several files at once are refused as a whole; the first one is not picked out. An empty list
    // is refused without a message.
    if (bestanden.size() > 1)
    {
        DLOG_WAARSCHUWING("BewerkVasteWaardeDialoogPlaatjesDropping::OnDropFiles")
        ("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    if (bestanden.empty() || !dialoog)
        return false;
    wxImage afbeelding;
    // A file that is too large was reported by the loader; one that is no
    // picture is reported by laadAfbeelding.
    if (MorvikAfbeeldingBestand::laad(bestanden[0], afbeelding,
                                      "BewerkVasteWaardeDialoogPlaatjesDropping::OnDropFiles") == 1)
        return false;
    // The result goes back to wxWidgets as the answer whether the drop was accepted.
    return dialoog->laadAfbeelding(afbeelding);
}
