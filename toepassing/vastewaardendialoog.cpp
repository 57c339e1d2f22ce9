// The descriptor list dialog.

#include "vastewaardendialoog.h"

#include "bewerkVasteWaardeDialoog.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
    constexpr int ID_PANEEL = 10001;
    constexpr int ID_LIJST = 10002;
    constexpr int ID_BEWERK = 10003;
    constexpr long EDITOR_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
}

// Creation by class name uses the default constructor, which makes no window: paneel and lijst
// stay null and applikatie stays null.
wxIMPLEMENT_DYNAMIC_CLASS(VasteWaardenDialoog, wxDialog);

// A double click in the list goes straight to bewerkVasteWaarde and the Edit button gets there
// through OnEditClick, so both ways of editing share one path. Cancel has no entry in this table.
wxBEGIN_EVENT_TABLE(VasteWaardenDialoog, wxDialog)
    EVT_LISTBOX_DCLICK(ID_LIJST, VasteWaardenDialoog::bewerkVasteWaarde)
    EVT_BUTTON(wxID_ADD, VasteWaardenDialoog::OnAddClick)
    EVT_BUTTON(ID_BEWERK, VasteWaardenDialoog::OnEditClick)
    EVT_UPDATE_UI(ID_BEWERK, VasteWaardenDialoog::OnEditUpdate)
    EVT_BUTTON(wxID_OK, VasteWaardenDialoog::OnOkClick)
wxEND_EVENT_TABLE()

VasteWaardenDialoog::VasteWaardenDialoog() = default;

// Builds the whole dialog, window first, then controls, then the names. Without an application
// object it stops after the layout: the list stays empty, and Add and Edit return at once.
VasteWaardenDialoog::VasteWaardenDialoog(wxWindow* ouder, int soort, MorvikApplikatie* applikatie, wxWindowID id,
                                         const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                         long stijl)
    : soort(soort), applikatie(applikatie)
{
    // Command events of the controls stop at this dialog and do not travel on to the parent
    // window, which could have handlers for the same standard ids, such as wxID_ADD.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, _("Extension or modification of") + DesktopFunkties::tussenAanhalingstekens(titel, true),
                     positie, grootte, stijl, wxS("dialog"));
    // Must come before anything below that uses paneel or lijst, as both are null until then.
    CreateControls();
    // Fits the window to its contents and makes that the smallest size, so the size passed in is
    // only a starting value.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    if (!applikatie)
        return;
    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // Only the names go into the list. The other fields are read again when an entry is edited, so
    // the list never serves as the source of a record.
    const VasteWaardeLijst waarden = applikatie->geefVasteWaarden(soort);
    for (const VasteWaarde& waarde : waarden)
        lijst->Append(waarde.naam);
    // Values stored here go back on any end but OK: never unasked.
    DesktopFunkties::bewaakGedaanWerk(
        *this, [this]() { return hierOpgeslagen; },
        []() { return _("The values added or changed in this dialog are kept only with OK."); },
        _("Keep the changes?"));
}

VasteWaardenDialoog::~VasteWaardenDialoog() = default;

// Everything sits on one panel that fills the dialog, so that its background colour covers the
// whole window. The controls belong to their parent windows, which delete them.
void VasteWaardenDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(sizer);

    auto* kop = new wxStaticText(paneel, wxID_STATIC, _("Select a field type descriptor"));
    wxFont kopFont = kop->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 6);
    kop->SetFont(kopFont);
    sizer->Add(kop, 0, wxALL, 5);

    // Single selection is what lets GetSelection give one index or wxNOT_FOUND. The list is not
    // sorted, so a row keeps its index when its text changes.
    lijst = new wxListBox(paneel, ID_LIJST, wxDefaultPosition, wxSize(-1, 200), 0, nullptr, wxLB_SINGLE);
    lijst->SetToolTip(_("Double click an entry in order to edit it."));
    sizer->Add(lijst, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // The design's font is a macOS face; the small system font stands in.
    auto* hint = new wxStaticText(paneel, wxID_STATIC, _("For editing, double click an item."));
    hint->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    sizer->Add(hint, 0, wxALL, 5);

    auto* rij = new wxBoxSizer(wxHORIZONTAL);
    rij->Add(new wxButton(paneel, wxID_ADD, _("Add")), 1, wxALL, 5);
    auto* bewerk = new wxButton(paneel, ID_BEWERK, _("Edit"));
    // Enter thus edits the selected entry. While nothing is selected, OnEditUpdate keeps the
    // button disabled.
    bewerk->SetDefault();
    rij->Add(bewerk, 0, wxALL, 5);
    sizer->Add(rij, 0, wxEXPAND);

    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("&OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Puts the added buttons in the platform's usual order; without this call they would not be
    // laid out.
    knoppen->Realize();
    sizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

void VasteWaardenDialoog::OnAddClick(wxCommandEvent&)
{
    if (!applikatie)
        return;
    // A draft of the dialog's own kind, with only a name filled in. It exists in memory alone
    // until the editor ends with OK.
    VasteWaarde nieuw(soort, _("New"), wxEmptyString, wxEmptyString, wxEmptyString);
    // The cast gives null when the main window does not implement MorvikVensterHaak, and the
    // editor is then handed that null.
    BewerkVasteWaardeDialoog editor(this, applikatie, dynamic_cast<MorvikVensterHaak*>(applikatie->geefHoofdVenster()),
                                    nieuw, 10000, _("Show or edit  information parameters"), wxDefaultPosition,
                                    wxSize(400, 300), EDITOR_STIJL);
    if (editor.ShowModal() != wxID_OK)
        return;
    // Zero means stored. Only then is hierOpgeslagen set, so a failed addition does not by itself
    // make the dialog ask about keeping changes.
    if (applikatie->voegToeVasteWaarde(editor.geefVasteWaarde(), 0) != 0)
        DLOG_FOUT("VasteWaardenDialoog::OnAddClick")("%s", _("The new descriptor could not be added."));
    else
        hierOpgeslagen = true;
}

void VasteWaardenDialoog::OnEditClick(wxCommandEvent& event)
{
    bewerkVasteWaarde(event);
}

void VasteWaardenDialoog::bewerkVasteWaarde(wxCommandEvent&)
{
    // Read once, before the editor opens, and used again afterwards to update the same row.
    const int index = lijst->GetSelection();
    // The list can be empty or have no selection, and GetString needs a valid index.
    if (!applikatie || index == wxNOT_FOUND)
        return;
    // The row's text is the key: kind and name together find the record.
    const VasteWaarde opgeslagen = applikatie->geefVasteWaarde(soort, lijst->GetString(static_cast<unsigned int>(index)),
                                                               wxEmptyString);
    // The name may have gone from the database meanwhile: the reader
    // reported it, and there is nothing to edit.
    if (opgeslagen.soort != soort)
        return;
    BewerkVasteWaardeDialoog editor(this, applikatie, dynamic_cast<MorvikVensterHaak*>(applikatie->geefHoofdVenster()),
                                    opgeslagen, 10000, _("Show or edit  information parameters"), wxDefaultPosition,
                                    wxSize(400, 300), EDITOR_STIJL);
    if (editor.ShowModal() != wxID_OK)
        return;
    const VasteWaarde bewerkt = editor.geefVasteWaarde();
    // Gets both the record as it was read and the edited one, since the name itself may have
    // changed. On failure the row keeps its old text and the flag stays as it was.
    if (applikatie->veranderVasteWaarde(opgeslagen, bewerkt, 0) == 0)
    {
        hierOpgeslagen = true;
        // The row's text is the key for the next edit, so it has to follow a rename: after A
        // becomes B, a second double click must look for B.
        lijst->SetString(static_cast<unsigned int>(index), bewerkt.naam);
    }
}

// wxWidgets calls this repeatedly while idle, so the button follows the selection without the list
// having to report changes.
void VasteWaardenDialoog::OnEditUpdate(wxUpdateUIEvent& event)
{
    event.Enable(lijst->GetSelection() != wxNOT_FOUND);
}

void VasteWaardenDialoog::OnOkClick(wxCommandEvent&)
{
    // The caller sees wxID_OK from ShowModal as the sign to keep what was stored here. EndModal is
    // valid only for a dialog shown with ShowModal.
    EndModal(wxID_OK);
}
