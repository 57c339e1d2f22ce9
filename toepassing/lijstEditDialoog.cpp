// The list editor: one entry "name:value" per pair, Add and in-place edit
// through a text entry dialog, split again on OK.

#include "lijstEditDialoog.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <algorithm>

namespace
{
    constexpr int ID_PANEEL = 10001;
    constexpr int ID_LIJST = 10002;
    // Only the first one in an entry separates name from value, so a value may hold colons itself
    // while a name cannot.
    const wxString SCHEIDING = wxS(":");
}

wxIMPLEMENT_DYNAMIC_CLASS(LijstEditDialoog, wxDialog);

// wxID_CANCEL has no entry: wxDialog itself ends the dialog on it, which leaves labelLijst and
// waardeLijst as they were.
wxBEGIN_EVENT_TABLE(LijstEditDialoog, wxDialog)
    EVT_LISTBOX_DCLICK(ID_LIJST, LijstEditDialoog::OnLijstDoubleClicked)
    EVT_BUTTON(wxID_ADD, LijstEditDialoog::OnAddClick)
    EVT_BUTTON(wxID_OK, LijstEditDialoog::OnOkClick)
wxEND_EVENT_TABLE()

LijstEditDialoog::LijstEditDialoog() = default;

// Two-step creation: the window is made with wxDialog::Create, CreateControls then sets paneel and
// lijst, and only after that can the colour and the entries be filled in. gepaard is fixed here
// and decides for the dialog's whole life how entries are shown and split; two empty lists count
// as paired.
LijstEditDialoog::LijstEditDialoog(wxWindow* ouder, const wxArrayString& namen, const wxArrayString& waarden,
                                   wxWindowID id, const wxString& lijstNaam, const wxPoint& positie,
                                   const wxSize& grootte, long stijl)
    : lijstNaam(lijstNaam), gepaard(namen.size() == waarden.size())
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    const wxString titel = _("Extension or modification of") + DesktopFunkties::tussenAanhalingstekens(lijstNaam, true);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();

    // Under another application class the cast gives null and the panel keeps its default colour.
    if (auto* app = dynamic_cast<MorvikApplikatie*>(wxTheApp))
        paneel->SetBackgroundColour(app->geefPanelenAchtergrondKleur());

    // Names "A", "B" with values "1", "2" become "A:1" and "B:2". With unequal counts no pairing
    // is possible, so the names are left out.
    if (gepaard)
    {
        for (size_t i = 0; i < namen.size(); ++i)
            lijst->Append(namen[i] + SCHEIDING + waarden[i]);
    }
    else
        lijst->Append(waarden);

    // Sized with its entries in it, and placed at the size it shows at: long
    // addresses scroll in the list instead of pushing OK and Cancel past
    // the edge of the screen.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    const wxRect ruimte = DesktopFunkties::schermRuimte(ouder ? ouder : this);
    SetSize(wxSize(std::min(GetSize().x, ruimte.width), std::min(GetSize().y, ruimte.height)));
    Centre(wxBOTH);
    DesktopFunkties::centreerNaTonen(*this);
}

LijstEditDialoog::~LijstEditDialoog() = default;

// Needs the dialog window to exist already, as the panel is its child. Buttons and list are
// children of the panel; their command events still reach the event table because they climb
// through the parents.
void LijstEditDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(sizer);

    auto* kop = new wxStaticText(paneel, wxID_STATIC, _("Select an item for editing"));
    wxFont kopFont = kop->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 6);
    kop->SetFont(kopFont);
    sizer->Add(kop, 0, wxALL, 5);

    lijst = new wxListBox(paneel, ID_LIJST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    // Room for a name and the start of its address; the rest scrolls.
    lijst->SetMinSize(FromDIP(wxSize(420, 150)));
    lijst->SetToolTip(_("Double click an entry in order to edit it."));
    sizer->Add(lijst, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* hint = new wxStaticText(paneel, wxID_STATIC, _("For editing, double click an item."));
    hint->SetFont(hint->GetFont().Smaller());
    // Its width as drawn in the smaller font.
    hint->SetMinSize(hint->GetTextExtent(hint->GetLabel()) + wxSize(FromDIP(4), 0));
    sizer->Add(hint, 0, wxALL, 5);

    auto* rij = new wxBoxSizer(wxHORIZONTAL);
    rij->Add(new wxButton(paneel, wxID_ADD, _("Add")), 1, wxALL, 5);
    sizer->Add(rij, 0, wxEXPAND);

    auto* knoppen = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppen->AddButton(ok);
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Puts the buttons in the platform's order, so it must come after the last AddButton.
    knoppen->Realize();
    sizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

void LijstEditDialoog::OnLijstDoubleClicked(wxCommandEvent& event)
{
    // The event carries the row; the selection stands in when it carries a negative number. With
    // neither, the range check below ends the handler.
    const int index = event.GetInt() >= 0 ? event.GetInt() : lijst->GetSelection();
    if (index < 0 || index >= static_cast<int>(lijst->GetCount()))
        return;
    const wxString regel = lijst->GetString(static_cast<unsigned int>(index));
    wxTextEntryDialog vraag(this, _("Modify the field entry :"),
                            _("Modify field") + DesktopFunkties::tussenAanhalingstekens(regel, true), regel,
                            wxOK | wxCANCEL);
    if (vraag.ShowModal() != wxID_OK)
        return;
    // The text goes in as typed; whether it still splits is checked for all entries together at
    // OK.
    lijst->SetString(static_cast<unsigned int>(index), vraag.GetValue());
    lijst->SetSelection(index);
}

void LijstEditDialoog::OnAddClick(wxCommandEvent&)
{
    wxTextEntryDialog vraag(this, _("Add a field value"),
                            _("Add a field string for") + DesktopFunkties::tussenAanhalingstekens(lijstNaam, true),
                            wxEmptyString, wxOK | wxCANCEL);
    if (vraag.ShowModal() != wxID_OK)
        return;
    const wxString tekst = vraag.GetValue();
    // The whole entry is compared, with case: "A:1" beside "A:2" or "a:1" is accepted, a second
    // "A:1" is refused.
    if (lijst->FindString(tekst, true) != wxNOT_FOUND)
    {
        DLOG_FOUT("LijstEditDialoog::OnAddClick")
        ("%s", _("Field value") + DesktopFunkties::tussenAanhalingstekens(tekst, true) + _("already exists in") +
                   DesktopFunkties::tussenAanhalingstekens(lijstNaam, true) + wxS(".\n") + _("You cannot add it again."));
        return;
    }
    lijst->Append(tekst);
}

// Walks the entries from the top and stops at the first bad one, so the arrays then hold only the
// entries before it; a caller must not use them on false. In paired mode both arrays grow together
// and keep equal length.
bool LijstEditDialoog::splitsRegels(wxArrayString& labels, wxArrayString& waarden, int& fouteRegel) const
{
    for (unsigned int i = 0; i < lijst->GetCount(); ++i)
    {
        const wxString regel = lijst->GetString(i);
        if (!gepaard)
        {
            waarden.Add(regel);
            continue;
        }
        const int dubbelePunt = regel.Find(SCHEIDING);
        // "shop:" has its colon at 4 and length 5, so 4 + 1 >= 5 rejects it; ":x" passes with an
        // empty name.
        if (dubbelePunt == wxNOT_FOUND || static_cast<size_t>(dubbelePunt) + 1 >= regel.length())
        {
            fouteRegel = static_cast<int>(i);
            return false;
        }
        // "shop:a:b" gives the name "shop" and the value "a:b".
        labels.Add(regel.Left(static_cast<size_t>(dubbelePunt)));
        waarden.Add(regel.Mid(static_cast<size_t>(dubbelePunt) + 1));
    }
    return true;
}

void LijstEditDialoog::OnOkClick(wxCommandEvent&)
{
    // A bad entry keeps the dialog open on that entry, so the user can
    // mend it instead of losing every edit; the output stays untouched.
    wxArrayString labels, waarden;
    int fouteRegel = -1;
    if (!splitsRegels(labels, waarden, fouteRegel))
    {
        DLOG_FOUT("LijstEditDialoog::OnOkClick")
        ("%s", _("Error reading values from the dialog. You must NOT remove the \":\" symbol in the edit field."));
        lijst->SetSelection(fouteRegel);
        return;
    }
    // For unpaired lists labels is empty here, so labelLijst is emptied too.
    labelLijst = labels;
    waardeLijst = waarden;
    EndModal(wxID_OK);
}
