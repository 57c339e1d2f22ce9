#include "projektuitvoering.h"

#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(ProjektUitvoering, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ProjektUitvoering, wxDialog)
    EVT_CHOICE(ID_PROJEKTUITVOERING_KEUZE, ProjektUitvoering::verversLijst)
    EVT_BUTTON(wxID_APPLY, ProjektUitvoering::OnApplyClick)
    EVT_UPDATE_UI(wxID_APPLY, ProjektUitvoering::OnApplyUpdate)
    EVT_UPDATE_UI(wxID_OK, ProjektUitvoering::OnOkUpdate)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
    wxStaticText* kop(wxWindow* ouder, const wxString& tekst, int extraPunten)
    {
        auto* label = new wxStaticText(ouder, wxID_STATIC, tekst, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
        wxFont font = label->GetFont();
        font.SetPointSize(font.GetPointSize() + extraPunten);
        label->SetFont(font);
        return label;
    }
}

ProjektUitvoering::ProjektUitvoering() = default;

ProjektUitvoering::ProjektUitvoering(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id, const wxString& titel,
                                     const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    if (!applikatie)
        return;
    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    projektKeuze->Clear();
    const wxArrayString labels = applikatie->geefProjektLabels(1);
    if (!labels.empty())
    {
        projektKeuze->Append(labels);
        // The project the window works on, when one is chosen: the first
        // label in the list is another project whenever the user chose any
        // but that one.
        int plek = 0;
        if (applikatie->isProjektGekozen() && !applikatie->zijnAlleProjektenGekozen())
            plek = projektKeuze->FindString(applikatie->geefProjekt(0, wxEmptyString, 0).label, true);
        projektKeuze->SetSelection(plek == wxNOT_FOUND ? 0 : plek);
    }

    // The field captions of the type that stands for every collection.
    const ToepassingSoort alle = applikatie->geefToepassingSoort(wxS("All collections"), 1);
    const wxString naamKop = alle.veldNamen.size() > 0 ? alle.veldNamen[0] : _("Item name");
    const wxString soortKop = alle.veldNamen.size() > 1 ? alle.veldNamen[1] : _("Item Descriptor");
    lijst->AppendColumn(_("Collection"));
    lijst->AppendColumn(naamKop);
    lijst->AppendColumn(soortKop);
    lijst->AppendColumn(_("Units possible"));
    verversLijst();

    // Apply said "was executed": no road but OK and an answered question
    // may take that back.
    DesktopFunkties::bewaakGedaanWerk(
        *this, [this]() { return !uitgevoerd.empty(); },
        [this]() {
            wxString tekst = _("The executions done in this dialog are kept only with OK:");
            for (const wxString& regel : uitgevoerd)
                tekst += wxS("\n") + regel;
            return tekst;
        },
        _("Keep the executions?"));
}

bool ProjektUitvoering::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                               const wxSize& grootte, long stijl)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ProjektUitvoering::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PROJEKTUITVOERING_PANEEL, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    paneel->SetBackgroundColour(wxColour(195, 233, 141));
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    paneelSizer->Add(kop(paneel, _("Execute a project"), 8), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    paneelSizer->Add(kop(paneel, _("The project items will be taken from the collections"), 3), 0,
                     wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* projektRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(projektRij, 0, wxALIGN_LEFT | wxALL, 5);
    projektRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Project name : ")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    projektKeuze = new wxChoice(paneel, ID_PROJEKTUITVOERING_KEUZE);
    DesktopVasteKeuzeMaat::zet(projektKeuze, FromDIP(200));
    projektRij->Add(projektKeuze, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* lijstDoos = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Least available items required for this project"));
    paneelSizer->Add(lijstDoos, 1, wxGROW | wxALL, 5);
    lijst = new wxListCtrl(lijstDoos->GetStaticBox(), ID_PROJEKTUITVOERING_LIJST, wxDefaultPosition, wxSize(-1, 125),
                           wxLC_REPORT | wxBORDER_THEME);
    lijstDoos->Add(lijst, 1, wxGROW | wxALL, 5);

    auto* uitvoerRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(uitvoerRij, 0, wxGROW | wxALL, 5);
    auto* rooster = new wxFlexGridSizer(2, 2, 0, 0);
    rooster->AddGrowableCol(1);
    uitvoerRij->Add(rooster, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    eenhedenLabel = new wxStaticText(paneel, ID_PROJEKTUITVOERING_EENHEDENLABEL,
                                     _("Number of project units (maximum = 0) to be produced : "));
    rooster->Add(eenhedenLabel, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    eenheden = new wxSpinCtrl(paneel, ID_PROJEKTUITVOERING_EENHEDEN, wxS("0"), wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, 0, 100, 0);
    eenheden->SetValidator(DesktopGetalValidator(_("The number of project units")));
    rooster->Add(eenheden, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Log entry for this execution :")), 0,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    logTekst = new wxTextCtrl(paneel, ID_PROJEKTUITVOERING_LOGTEKST, wxEmptyString);
    rooster->Add(logTekst, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    toepasKnop = new wxButton(paneel, wxID_APPLY, _("&Apply"));
    toepasKnop->SetToolTip(_("Execute the project with the given number of units. "));
    uitvoerRij->Add(toepasKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    eenhedenUitleg = new wxStaticText(paneel, wxID_ANY, wxEmptyString);
    eenhedenUitleg->Hide();
    paneelSizer->Add(eenhedenUitleg, 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    annuleerKnop = new wxButton(paneel, wxID_CANCEL, _("&Cancel"));
    knoppenBalk->AddButton(annuleerKnop);
    knoppenBalk->Realize();
    paneelSizer->Add(knoppenBalk, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void ProjektUitvoering::verversLijst(wxCommandEvent&)
{
    verversLijst();
}

void ProjektUitvoering::verversLijst()
{
    if (!applikatie)
        return;
    const wxString label = projektKeuze->GetStringSelection();
    const wxString naam = label.empty() ? wxString() : applikatie->geefProjektNaam(label);
    ProjektMinEenhedenLijst beperkend;
    maximum = 0;
    // Without a project there is nothing to read and nothing to execute.
    if (!label.empty())
    {
        maximum = applikatie->geefMinstBeschikbareProjektOnderdelen(naam, beperkend);
        if (maximum < 0)
        {
            // Nothing may be executed on a figure that could not be read.
            DLOG_FOUT("ProjektUitvoering::verversLijst")
            ("%s", _("The number of units that the stock allows for project") +
                       DesktopFunkties::tussenAanhalingstekens(label, true) + _("could not be read."));
            maximum = 0;
        }
    }
    // A line's cumulative use may not pass the largest count either: the
    // units that would take it past are refused, so they are not offered.
    wxString gebruikOnderdeel;
    const int64_t gebruikGrens =
        maximum > 0 ? applikatie->geefMeesteProjektEenhedenVoorGebruik(naam, gebruikOnderdeel) : std::numeric_limits<int64_t>::max();
    const bool doorGebruik = gebruikGrens < maximum;
    if (doorGebruik)
        maximum = std::max<int64_t>(gebruikGrens, 0);
    // The field holds an int: a stock another program stored past that
    // allows more units than one Apply can take, and the label says both.
    int veldMaximum = static_cast<int>(std::min<int64_t>(maximum, std::numeric_limits<int>::max()));
    // A stock past the largest count must come down to it in one step:
    // fewer units are refused, and when not even the most one Apply takes
    // will do, nothing can be executed, so nothing is offered.
    const int64_t minste = maximum > 0 ? applikatie->geefMinsteProjektEenheden(naam) : 0;
    const bool niets = minste < 0 || minste > veldMaximum;
    if (niets)
    {
        maximum = 0;
        veldMaximum = 0;
    }
    eenheden->SetRange(0, veldMaximum);
    // Both texts wrapped, so that a long maximum and its reasons leave the
    // units' row narrow enough for a small screen.
    eenhedenLabel->SetLabel(
        DesktopFunkties::metGeheelGetal(_("Number of project units (maximum=%d) to be produced :"), maximum));
    eenhedenLabel->Wrap(FromDIP(300));
    wxArrayString uitleg;
    if (maximum > veldMaximum)
        uitleg.Add(DesktopFunkties::metGeheelGetal(_("At most %d units can be executed at a time."), veldMaximum));
    const wxString grootste = DesktopFunkties::geheelGetalNaarTekst(MorvikKomponentHulp::grootsteAantal);
    // When no number will do for a stock, that alone is said.
    if (doorGebruik && gebruikGrens >= 0 && !niets)
        uitleg.Add((gebruikGrens == 0 ? _("No unit can be executed: the cumulative use of")
                                      : _("More units would bring the cumulative use of")) +
                   DesktopFunkties::tussenAanhalingstekens(gebruikOnderdeel, true) +
                   (gebruikGrens == 0 ? _("would pass") : _("past")) + wxS(" ") + grootste + wxS("."));
    if (niets && minste != 0)
        uitleg.Add(_("No unit can be executed: one execution cannot bring a stock past") + wxS(" ") + grootste + wxS(" ") +
                   _("down to it."));
    else if (minste > 1)
        uitleg.Add(
            DesktopFunkties::metGeheelGetal(_("At least %d units must be executed at a time: fewer leave a stock past"),
                                            minste) +
            wxS(" ") + grootste + wxS("."));
    // An item's name is text, never a mnemonic.
    eenhedenUitleg->SetLabelText(wxJoin(uitleg, wxS('\n'), wxS('\0')));
    eenhedenUitleg->Wrap(FromDIP(440));
    eenhedenUitleg->Show(!uitleg.empty());

    lijst->DeleteAllItems();
    for (const ProjektMinEenheden& regel : beperkend)
    {
        const long rij = lijst->InsertItem(lijst->GetItemCount(), regel.verzameling);
        lijst->SetItem(rij, 1, regel.onderdeel);
        lijst->SetItem(rij, 2, regel.verpakking);
        lijst->SetItem(rij, 3, DesktopFunkties::geheelGetalNaarTekst(regel.eenheden));
    }
    // Contents decide the widths; a column never gets narrower than its
    // header, so an empty list still shows what it will hold.
    for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
    {
        lijst->SetColumnWidth(kolom, wxLIST_AUTOSIZE);
        const int inhoud = lijst->GetColumnWidth(kolom);
        lijst->SetColumnWidth(kolom, wxLIST_AUTOSIZE_USEHEADER);
        lijst->SetColumnWidth(kolom, std::max(inhoud, lijst->GetColumnWidth(kolom)));
    }
    lijst->InvalidateBestSize();
    paneel->Layout();
    Fit();
}

void ProjektUitvoering::OnApplyClick(wxCommandEvent&)
{
    const wxString label = projektKeuze->GetStringSelection();
    if (!applikatie || label.empty())
        return;
    // A number typed past the maximum shown is refused in words, never
    // taken as the maximum.
    long getal = 0;
    if (!DesktopGetalValidator::leesVeld(eenheden, getal))
        return;
    const int aantal = static_cast<int>(getal);
    if (aantal <= 0)
        return;
    // Every line and the log row, or nothing; the data layer says why it
    // refused, so there is nothing to add here on failure.
    const int resultaat = applikatie->voerUitProjekt(label, aantal, logTekst->GetValue(), 0);
    verversLijst();
    if (resultaat != 0)
        return;
    DesktopGetalValidator::toonGetal(eenheden, 0);
    // The label is the user's text: it stays out of the format.
    const wxString melding = _("Project") + DesktopFunkties::tussenAanhalingstekens(label, true) +
                             wxString::Format(_("was executed for a production of %d units."), aantal);
    uitgevoerd.Add(melding);
    DLOG_BERICHT("ProjektUitvoering::OnApplyClick")("%s", melding);
}

void ProjektUitvoering::OnApplyUpdate(wxUpdateUIEvent& event)
{
    const bool aan = eenheden && eenheden->GetValue() > 0 && !logTekst->IsEmpty() && projektKeuze->GetSelection() != wxNOT_FOUND;
    event.Enable(aan);
    // Enter applies while Apply can; otherwise it cancels, never OK.
    wxButton* standaard = aan ? toepasKnop : annuleerKnop;
    if (standaard && GetDefaultItem() != standaard)
        standaard->SetDefault();
}

void ProjektUitvoering::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(eenheden && eenheden->GetValue() == 0);
}
