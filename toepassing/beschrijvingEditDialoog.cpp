// The description editor: a heading, a rule, a large text field, OK only
// while the text differs from the one handed in.

#include "beschrijvingEditDialoog.h"

#include "morvikbase.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

namespace
{
    constexpr int ID_PANEEL = 10001;
    constexpr int ID_KOP = 10036;
    constexpr int ID_TEKST = 10005;
}

wxIMPLEMENT_DYNAMIC_CLASS(BeschrijvingEditDialoog, wxDialog);

wxBEGIN_EVENT_TABLE(BeschrijvingEditDialoog, wxDialog)
    EVT_TEXT(ID_TEKST, BeschrijvingEditDialoog::OnBeschrijvingTextUpdated)
    EVT_UPDATE_UI(wxID_OK, BeschrijvingEditDialoog::OnOkUpdate)
wxEND_EVENT_TABLE()

BeschrijvingEditDialoog::BeschrijvingEditDialoog() = default;

BeschrijvingEditDialoog::BeschrijvingEditDialoog(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                                 const wxPoint& positie, const wxSize& grootte, long stijl)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    if (auto* app = dynamic_cast<MorvikApplikatie*>(wxTheApp))
        paneel->SetBackgroundColour(app->geefPanelenAchtergrondKleur());
}

BeschrijvingEditDialoog::~BeschrijvingEditDialoog() = default;

bool BeschrijvingEditDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                     const wxSize& grootte, long stijl)
{
    // The validators sit on the panel's controls: the transfers must descend.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
    {
        // Fitting gives the smallest size; the caller's size is the one to
        // open at when it is larger.
        GetSizer()->SetSizeHints(this);
        wxSize passend = GetSize();
        passend.IncTo(grootte);
        SetSize(passend);
    }
    Centre(wxBOTH);
    return true;
}

void BeschrijvingEditDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(sizer);

    kopTekst = new wxStaticText(paneel, ID_KOP, _("Item name for description"));
    wxFont kopFont = kopTekst->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 4);
    kopFont.SetStyle(wxFONTSTYLE_ITALIC);
    kopTekst->SetFont(kopFont);
    sizer->Add(kopTekst, 0, wxEXPAND | wxALL, 5);

    sizer->Add(new wxStaticLine(paneel, wxID_STATIC), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // wxTE_RICH has no meaning on GTK; the plain multi-line field keeps
    // every character the caller gave.
    tekstVeld = new wxTextCtrl(paneel, ID_TEKST, wxEmptyString, wxDefaultPosition, wxSize(200, 150),
                               wxTE_MULTILINE | wxTE_RICH);
    sizer->Add(tekstVeld, 1, wxEXPAND | wxALL, 5);

    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppen->AddButton(ok);
    knoppen->Realize();
    sizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);

    kopTekst->SetValidator(wxGenericValidator(&komponentNaam));
    tekstVeld->SetValidator(wxTextValidator(wxFILTER_NONE, &beschrijving));
}

bool BeschrijvingEditDialoog::TransferDataToWindow()
{
    const bool gedaan = wxDialog::TransferDataToWindow();
    // The validator sets the heading as a label, where '&' marks a key.
    kopTekst->SetLabelText(komponentNaam);
    // A heading may be long ("Edit ... field\nfor item ..."): the dialog
    // grows with it, but stays within the screen it was built for.
    kopTekst->Wrap(700);
    kopTekst->InvalidateBestSize();
    getoondeTekst = tekstVeld->GetValue();
    gewijzigd = false;
    if (GetSizer())
    {
        // Grow to the heading, never shrink below what the caller asked.
        const wxSize gevraagd = GetSize();
        GetSizer()->SetSizeHints(this);
        wxSize grootte = GetSize();
        grootte.IncTo(gevraagd);
        SetSize(grootte);
    }
    Layout();
    return gedaan;
}

void BeschrijvingEditDialoog::zetAlleenLezen()
{
    tekstVeld->SetEditable(false);
}

void BeschrijvingEditDialoog::zetLabel(const wxString& label)
{
    if (&label != &komponentNaam)
        komponentNaam = label;
}

void BeschrijvingEditDialoog::zetBeschrijving(const wxString& tekst)
{
    if (&tekst != &beschrijving)
        beschrijving = tekst;
}

void BeschrijvingEditDialoog::OnBeschrijvingTextUpdated(wxCommandEvent& event)
{
    gewijzigd = tekstVeld->GetValue() != getoondeTekst;
    event.Skip();
}

void BeschrijvingEditDialoog::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gewijzigd && tekstVeld->IsEditable());
}
