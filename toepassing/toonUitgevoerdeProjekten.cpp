/*
 * Shows log entries read through MorvikApplikatie in a report list, and lets the user filter and
 * delete them. The full constructor runs Create, which builds the controls, then fills the choice
 * and the columns, and only then calls vulLijst for the first time. After that both the choice
 * event and Clear come back to vulLijst, which reads the log anew, so the list is a view and holds
 * no data to keep in step. gekozenLabel turns the selection into the filter that listing, counting
 * and deleting share. Without an applikatie the dialog opens with an empty choice and list.
 */
#include "toonUitgevoerdeProjekten.h"
#include "desktopFunkties.h"

#include "desktopVasteKeuzeMaat.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(ToonUitgevoerdeProjekten, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ToonUitgevoerdeProjekten, wxDialog)
    EVT_CHOICE(ID_TOONUITGEVOERDEPROJEKTEN_KEUZE, ToonUitgevoerdeProjekten::vulLijst)
    EVT_BUTTON(wxID_CLEAR, ToonUitgevoerdeProjekten::OnClearClick)
wxEND_EVENT_TABLE()
// clang-format on

ToonUitgevoerdeProjekten::ToonUitgevoerdeProjekten() = default;

ToonUitgevoerdeProjekten::ToonUitgevoerdeProjekten(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                                   const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                                   long stijl)
    : applikatie(applikatie)
{
    // Create has to come first: it makes paneel, projektKeuze and lijst, which the lines below use
    // without a null check.
    Create(ouder, id, titel, positie, grootte, stijl);
    if (!applikatie)
        return;
    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    projektKeuze->Insert(_("All projects"), 0);
    // The labels go in from position 1, so position 0 stays "All projects"; gekozenLabel relies on
    // that position, not on the translated text.
    const wxArrayString labels = applikatie->geefProjektLabels(1);
    if (!labels.empty())
        projektKeuze->Insert(labels, 1);
    projektKeuze->SetSelection(0);
    lijst->AppendColumn(_("Project name"));
    lijst->AppendColumn(_("Number of units"));
    lijst->AppendColumn(_("Log commentary"));
    lijst->AppendColumn(_("Date of execution"));
    // The columns must exist by now, because vulLijst fills columns 1 to 3 by index and then sizes
    // every column there is.
    vulLijst();
}

bool ToonUitgevoerdeProjekten::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                      const wxSize& grootte, long stijl)
{
    // Command events of the controls stop at this dialog instead of travelling on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ToonUitgevoerdeProjekten::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_TOONUITGEVOERDEPROJEKTEN_PANEEL, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    // A starting colour only: the constructor replaces it with the application's panel colour when
    // there is an applikatie.
    paneel->SetBackgroundColour(wxColour(195, 233, 141));
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    auto* kop = new wxStaticText(paneel, wxID_STATIC, _("All project executions"), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL);
    // GetFont returns a copy, so the larger size takes effect only through SetFont. A 9 point
    // default gives a heading of 17 points.
    wxFont kopFont = kop->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 8);
    kop->SetFont(kopFont);
    paneelSizer->Add(kop, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* projektRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(projektRij, 0, wxALIGN_LEFT | wxALL, 5);
    projektRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Project name : ")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    projektKeuze = new wxChoice(paneel, ID_TOONUITGEVOERDEPROJEKTEN_KEUZE);
    DesktopVasteKeuzeMaat::zet(projektKeuze, FromDIP(200));
    projektRij->Add(projektKeuze, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* lijstDoos = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Projects execution information"));
    paneelSizer->Add(lijstDoos, 1, wxGROW | wxALL, 5);
    // The list and the Clear button are children of the static box itself, the parent wxWidgets
    // advises for controls inside a wxStaticBoxSizer.
    lijst = new wxListCtrl(lijstDoos->GetStaticBox(), ID_TOONUITGEVOERDEPROJEKTEN_LIJST, wxDefaultPosition,
                           wxSize(-1, 125), wxLC_REPORT | wxBORDER_THEME);
    lijstDoos->Add(lijst, 1, wxGROW | wxALL, 5);
    lijstDoos->Add(new wxButton(lijstDoos->GetStaticBox(), wxID_CLEAR, _("&Clear")), 0,
                   wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    // Realize puts the buttons in the platform's order, so it has to follow the last AddButton.
    knoppenBalk->Realize();
    paneelSizer->Add(knoppenBalk, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

wxString ToonUitgevoerdeProjekten::gekozenLabel() const
{
    const int keuze = projektKeuze->GetSelection();
    // Both no selection (-1) and "All projects" (0) give the empty label; from position 1 on the
    // item text itself is the label.
    return keuze <= 0 ? wxString() : projektKeuze->GetString(static_cast<unsigned int>(keuze));
}

void ToonUitgevoerdeProjekten::vulLijst(wxCommandEvent&)
{
    vulLijst();
}

void ToonUitgevoerdeProjekten::vulLijst()
{
    if (!applikatie)
        return;
    lijst->DeleteAllItems();
    const UitgevoerdProjektLijst log = applikatie->geefLijstUitgevoerdeProjekten(gekozenLabel());
    for (const UitgevoerdProjekt& regel : log)
    {
        // Inserting at the current count appends: with three rows present the new one gets index
        // 3. The returned index is the row that the other columns are written to.
        const long rij = lijst->InsertItem(lijst->GetItemCount(), regel.naam);
        lijst->SetItem(rij, 1, DesktopFunkties::geheelGetalNaarTekst(regel.eenheden));
        lijst->SetItem(rij, 2, regel.beschrijving);
        // An invalid date leaves the cell empty, since wxDateTime may not format one; %x is the
        // date notation of the current locale.
        lijst->SetItem(rij, 3, regel.uitgevoerdDatum.IsValid() ? regel.uitgevoerdDatum.Format(wxS("%x")) : wxString());
    }
    // Contents decide the widths; no column gets narrower than its header,
    // so every heading stays readable.
    for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
    {
        // The width is set to fit the contents, measured, set to fit the header, and then the
        // larger one is kept: contents of 140 and a header of 95 pixels give 140.
        lijst->SetColumnWidth(kolom, wxLIST_AUTOSIZE);
        const int inhoud = lijst->GetColumnWidth(kolom);
        lijst->SetColumnWidth(kolom, wxLIST_AUTOSIZE_USEHEADER);
        lijst->SetColumnWidth(kolom, std::max(inhoud, lijst->GetColumnWidth(kolom)));
    }
    // The cached best size still belongs to the old column widths; without dropping it Fit would
    // size the dialog for the previous contents.
    lijst->InvalidateBestSize();
    paneel->Layout();
    Fit();
}

void ToonUitgevoerdeProjekten::OnClearClick(wxCommandEvent&)
{
    // Clear deletes what the project choice selects, never only the lines
    // highlighted: the question says how many entries of what go, and No
    // is its default.
    const wxString label = gekozenLabel();
    // Counted from the log at this moment, not from the rows on screen, and with the same label
    // that is later passed to the deletion, so the question and the deletion use one selection.
    const size_t aantal = applikatie ? applikatie->geefLijstUitgevoerdeProjekten(label).size() : 0;
    const wxString getal = DesktopFunkties::geheelGetalNaarTekst(static_cast<int64_t>(aantal));
    const wxString projekt = DesktopFunkties::tussenAanhalingstekens(label, true);
    wxString wat;
    if (aantal == 0)
        wat = label.empty() ? _("The execution log holds no entries.")
                            : _("The execution log holds no entries of project") + wxS(" ") +
                                  DesktopFunkties::tussenAanhalingstekens(label, false) + wxS(".");
    else if (label.empty())
        wat = aantal == 1 ? _("The one entry of the execution log, of all projects, will be deleted.")
                          : wxString::Format(_("All %s entries of the execution log, of all projects, will be deleted."), getal);
    else
        wat = (aantal == 1 ? _("The one entry of project") : wxString::Format(_("All %s entries of project"), getal)) +
              projekt + _("will be deleted from the execution log.");
    const int gemarkeerd = lijst->GetSelectedItemCount();
    // The extra line appears only when some but not all rows are highlighted: 2 of 5 gives the
    // warning, 0 or 5 of 5 does not, as there the highlight cannot suggest a smaller deletion.
    if (gemarkeerd > 0 && gemarkeerd < lijst->GetItemCount())
        wat += wxS("\n") + _("The highlighted lines do not limit what is deleted.");
    if (!DesktopFunkties::vraagJa(wat + wxS("\n") + wxPLURAL("Do you want to clear this entry?",
                                                             "Do you want to clear these entries?", aantal),
                                  _("Clearing entries from the execution log"),
                                  wxYES_NO | wxNO_DEFAULT | wxCENTRE | wxICON_QUESTION, this))
        return;
    if (applikatie)
        applikatie->verwijderProjektUitvoeringen(label, 1);
    // Reading the log again shows what is really left, whatever the deletion did.
    vulLijst();
}
