/*
 * Shows the dates, row count, picture and top-ten lists of one entry picked in a choice. The
 * constructor creates the controls, fills the choice through the Soort's labels function, fills
 * the fields and sizes the window last, when its contents are known. Each later choice event runs
 * the same fill, which reads one Gegevens through the Soort's lees function and spreads it over
 * the controls. The Soort is kept by address and must outlive the dialog; without an applikatie
 * nothing is read and the fields stay empty.
 */
#include "statistiekDialoog.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopGtkFunktie.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikLeesHulp.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// Registers the class for run-time type information without a way to create it by name: a
// constructor needs a Soort, which a derived class has to pass.
wxIMPLEMENT_CLASS(StatistiekDialoog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(StatistiekDialoog, wxDialog)
    EVT_CHOICE(ID_STATISTIEKDIALOOG_KEUZE, StatistiekDialoog::vulStatistiek)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
    // Doubles as a key: GetBitmapResource compares names with this exact text.
    const wxString IKOON = wxS("../../../grafisch/ikonen/32x32/icons8-statistics.png");

    // Both sizes are in device-independent pixels and pass through FromDIP before use. At 100%
    // scaling they leave 800 x 560 for the dialog.
    const wxSize KLEINSTE_SCHERM(800, 600);
    constexpr int TITELBALK = 40;

    // The least height GTK lays a control out in (its scroll bars whole);
    // 0 when GTK cannot say.
    int kleinsteHoogte(wxWindow* control)
    {
#ifdef __WXGTK__
        using DesktopGtk::gtk;
        // GTK fills in two heights; only the least one is used here.
        int kleinste = 0, gewenst = 0;
        // The function pointer can be empty, and a control has no handle before its window exists;
        // both cases fall through to 0, so the caller's own minimum decides.
        if (gtk().voorkeurHoogte && control->GetHandle())
        {
            gtk().voorkeurHoogte(control->GetHandle(), &kleinste, &gewenst);
            return kleinste;
        }
#endif
        wxUnusedVar(control);
        return 0;
    }

    // The locale's short date, or an empty text for a date that was never set, since wxDateTime
    // must not be formatted while invalid.
    wxString datumTekst(const wxDateTime& datum)
    {
        return datum.IsValid() ? datum.Format(wxS("%x")) : wxString();
    }
}

StatistiekDialoog::StatistiekDialoog(const Soort& soort, wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                     const wxString& titel, const wxPoint& positie, const wxSize& grootte, long stijl)
    : soort(&soort), applikatie(applikatie)
{
    // Creates the controls that the lines below use. The soort member is already set at this
    // point, which CreateControls needs for its captions.
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
    {
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        // The first label in ascending order, whichever entry is current.
        keuze->Clear();
        const wxArrayString labels = soort.labels(*applikatie);
        if (!labels.empty())
            keuze->Append(labels);
        // Selecting from code sends no choice event, so the fill has to be called by hand
        // afterwards.
        keuze->SetSelection(labels.empty() ? wxNOT_FOUND : 0);
        vulStatistiek();
    }
    // Comes after the fill, because the picture and the texts take part in the size that Fit works
    // out.
    pasInScherm();
}

void StatistiekDialoog::pasInScherm()
{
    // The top-ten lists give up height first: they scroll, and the rest of
    // the dialog, its OK button above all, stays whole on a small screen.
    Fit();
    // The free part of the screen, and never more than the smallest screen
    // the program runs on leaves with a title bar: the same dialog on every
    // screen.
    const wxRect ruimte = DesktopFunkties::schermRuimte(GetParent() ? GetParent() : this);
    // The smaller of the two bounds counts per direction: with 1366 x 500 free at 100% scaling the
    // limit is 800 x 500, and with 1920 x 1080 free it is 800 x 560.
    const wxSize grens(std::min(ruimte.width, FromDIP(KLEINSTE_SCHERM.x)),
                       std::min(ruimte.height, FromDIP(KLEINSTE_SCHERM.y - TITELBALK)));
    // The fitted size is remembered here because SetSizeHints below resizes the window to its new
    // minimum.
    const wxSize maat = GetSize();
    if (maat.x > grens.x || maat.y > grens.y)
    {
        // Two lines each, and no less than GTK needs for the list's scroll
        // bars; the lists share what is left.
        for (wxListBox* lijst : lijsten)
            lijst->SetMinSize(wxSize(-1, std::max(2 * lijst->GetCharHeight() + FromDIP(12), kleinsteHoogte(lijst))));
        // Create set a minimum size based on the full list heights. It has to be worked out again
        // from the lowered ones, or SetSize could not go below the old minimum.
        GetSizer()->SetSizeHints(this);
        // Shrinks just the direction that is too large: a fitted 700 x 900 against a limit of 800
        // x 560 becomes 700 x 560.
        SetSize(std::min(maat.x, grens.x), std::min(maat.y, grens.y));
    }
    CentreOnParent(wxBOTH);
    // Follows the centring, since centring on a parent near a screen edge can push part of the
    // dialog outside.
    DesktopFunkties::houdOpScherm(*this);
    DesktopFunkties::centreerNaTonen(*this);
}

bool StatistiekDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                               const wxSize& grootte, long stijl)
{
    // Keeps command events from travelling on to the parent window. Ids such as 10002 are also
    // used by other dialogs, so a handler there could otherwise react to them.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl);
    CreateControls();
    SetIcon(GetIconResource(IKOON));
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Builds the nesting from the outside in: the panel holds the choice row, the statistics group and
// the button bar, and the group holds the field row above the three lists. Needs soort, but no
// applikatie.
void StatistiekDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_STATISTIEKDIALOOG_PANEEL, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_SUNKEN | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 3);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    auto* keuzeRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(keuzeRij, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
    // The Soort holds plain untranslated texts; they are looked up when the controls are built, in
    // the language active at that moment.
    keuzeRij->Add(new wxStaticText(paneel, wxID_STATIC, wxGetTranslation(soort->keuzeLabel)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 3);
    keuze = new wxChoice(paneel, ID_STATISTIEKDIALOOG_KEUZE);
    DesktopVasteKeuzeMaat::zet(keuze, FromDIP(200));
    keuzeRij->Add(keuze, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* groep = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Statistics"));
    paneelSizer->Add(groep, 1, wxGROW | wxALL, 3);
    // Controls inside the group get the static box as their parent, not the panel, as wxWidgets
    // advises for a static box sizer.
    wxWindow* groepVenster = groep->GetStaticBox();

    auto* rij = new wxBoxSizer(wxHORIZONTAL);
    // The two flags come from different enumerations, so both are cast to int before the
    // conditional picks one.
    groep->Add(rij, 0, (soort->rijGecentreerd ? static_cast<int>(wxALIGN_CENTER_HORIZONTAL) : static_cast<int>(wxGROW)) | wxALL, 2);
    auto* rooster = new wxFlexGridSizer(3, 2, 0, 0);
    rooster->AddGrowableCol(1);
    rij->Add(rooster, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // Adds one caption and one read-only field to the grid and returns the field. The order of the
    // calls is the order of the rows, and three calls fill the 3 x 2 grid.
    auto veld = [&](const wxString& label, wxWindowID id) {
        rooster->Add(new wxStaticText(groepVenster, wxID_STATIC, label), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 3);
        // Wide enough for a four-digit year in every short date form.
        auto* tekst = new wxTextCtrl(groepVenster, id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(100, -1)),
                                     wxTE_READONLY | wxTE_CENTRE);
        rooster->Add(tekst, 1, wxGROW | wxALL, 3);
        return tekst;
    };
    maakDatum = veld(_("Generation date :"), ID_STATISTIEKDIALOOG_MAAKDATUM);
    modDatum = veld(_("Last modified :"), ID_STATISTIEKDIALOOG_MODDATUM);
    aantal = veld(wxGetTranslation(soort->aantalLabel), ID_STATISTIEKDIALOOG_AANTAL);
    rij->Add(FromDIP(5), FromDIP(5), 0, wxALL, 2);
    rij->Add(FromDIP(5), FromDIP(5), 0, wxALL, 2);
    afbeelding = new wxStaticBitmap(groepVenster, ID_STATISTIEKDIALOOG_AFBEELDING,
                                    GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER), wxDefaultPosition,
                                    FromDIP(wxSize(75, 75)), wxBORDER_THEME);
    rij->Add(afbeelding, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* kolom = new wxBoxSizer(wxVERTICAL);
    groep->Add(kolom, 1, wxGROW | wxALL, 3);
    // The index ties together the id, the heading in the Soort and the list in Gegevens, so all of
    // these must keep the same order and length of three.
    const int lijstIds[3] = {ID_STATISTIEKDIALOOG_LIJST1, ID_STATISTIEKDIALOOG_LIJST2, ID_STATISTIEKDIALOOG_LIJST3};
    for (size_t i = 0; i < lijsten.size(); ++i)
    {
        auto* lijstGroep = new wxStaticBoxSizer(wxVERTICAL, groepVenster, wxGetTranslation(soort->lijstKoppen[i]));
        kolom->Add(lijstGroep, 1, wxGROW | wxALL, 3);
        lijsten[i] = new wxListBox(lijstGroep->GetStaticBox(), lijstIds[i], wxDefaultPosition, FromDIP(wxSize(-1, 75)), 0,
                                   nullptr, wxLB_SINGLE | wxLB_HSCROLL | wxBORDER_SIMPLE | soort->lijstSchuifStijl);
        lijstGroep->Add(lijsten[i], 1, wxGROW | wxALL, 3);
    }

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("OK"));
    // Enter presses this button. No handler is needed in the event table: wxDialog itself closes
    // on wxID_OK.
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    knoppenBalk->Realize();
    paneelSizer->Add(knoppenBalk, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
}

wxBitmap StatistiekDialoog::GetBitmapResource(const wxString& naam)
{
    if (naam == MorvikAfbeeldingVeld::PLAATSHOUDER)
        return MorvikAfbeeldingVeld::geefPlaatje(naam);
    if (naam == IKOON)
        return MorvikVensterPlaatjes::geefBitmap(naam);
    return wxNullBitmap;
}

wxIcon StatistiekDialoog::GetIconResource(const wxString& naam)
{
    // Stays an empty icon when the name is unknown or the bitmap could not be loaded.
    wxIcon ikoon;
    const wxBitmap bitmap = GetBitmapResource(naam);
    if (bitmap.IsOk())
        ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

void StatistiekDialoog::vulStatistiek(wxCommandEvent&)
{
    vulStatistiek();
}

// Starts from an empty Gegevens and writes to each field, so nothing of the previously shown entry
// remains, even when the new one lacks a date, a picture or a list.
void StatistiekDialoog::vulStatistiek()
{
    if (!applikatie || !soort)
        return;
    const wxString label = keuze->GetStringSelection();
    // Without an entry an empty label would name the current one: show nothing.
    Gegevens gegevens;
    int rijen = 0;
    if (!label.empty())
    {
        gegevens = soort->lees(*applikatie, label);
        // The name becomes part of a row count only after it passes the check; a refused name
        // shows -1 as the count. Without a label the field is left blank rather than showing 0.
        rijen = MorvikLeesHulp::controleerObjektNaam(gegevens.naam, "StatistiekDialoog::vulStatistiek")
                    ? applikatie->geefAantalRijen(gegevens.naam)
                    : -1;
    }
    // ChangeValue, unlike SetValue, sends no text event.
    maakDatum->ChangeValue(datumTekst(gegevens.maakDatum));
    modDatum->ChangeValue(datumTekst(gegevens.modDatum));
    aantal->ChangeValue(label.empty() ? wxString() : wxString::Format(wxS("%d"), rijen));

    wxImage beeld = gegevens.afbeelding;
    if (beeld.IsOk())
    {
        // Stored pictures are 150 x 150; one from elsewhere that is larger is
        // shrunk into that square, so the dialog keeps its size.
        const wxSize opslag = MorvikApplikatie::geefAfbeeldingOpslagGrootte();
        if (beeld.GetWidth() > opslag.x || beeld.GetHeight() > opslag.y)
        {
            // One factor for both directions keeps the proportions: 300 x 200 gives 0.5 and 0.75,
            // so 0.5 is taken and the result is 150 x 100. The lower bound of 1 serves very flat
            // pictures: 1000 x 2 would otherwise get a height of 0.
            const double schaal = std::min(static_cast<double>(opslag.x) / beeld.GetWidth(),
                                           static_cast<double>(opslag.y) / beeld.GetHeight());
            beeld.Rescale(std::max(1, static_cast<int>(beeld.GetWidth() * schaal)),
                          std::max(1, static_cast<int>(beeld.GetHeight() * schaal)), wxIMAGE_QUALITY_HIGH);
        }
        afbeelding->SetBitmap(wxBitmap(beeld));
    }
    else
        afbeelding->SetBitmap(GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER));
    // The layout reserves the size of the picture now shown, which may differ from the previous
    // one.
    afbeelding->SetMinSize(afbeelding->GetBitmap().GetSize());

    for (size_t i = 0; i < lijsten.size(); ++i)
    {
        lijsten[i]->Clear();
        if (!gegevens.lijsten[i].empty())
            lijsten[i]->Append(gegevens.lijsten[i]);
    }
    // Places the controls again for the new picture size; the dialog itself keeps its size.
    paneel->Layout();
}
