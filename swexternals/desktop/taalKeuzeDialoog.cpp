/*
 * Shows the offered languages as flags with translated names and keeps the number of the one
 * picked. The constructor builds the controls, fills the image list from taalTabel and then has
 * vulTalenLijst insert the items. A selected or activated item goes through kiesItem, which finds
 * the language by the item's label and stores it in gekozenTaal; OK stays disabled while that is
 * wxLANGUAGE_UNKNOWN. The row number in taalTabel doubles as the image number, so both must keep
 * the same order.
 */
#include "taalKeuzeDialoog.h"
#include "desktopPlaatjes.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
    // One flag with the languages that share it. An initializer_list does not own its numbers, so
    // a row is meant to live in the static table and not to be built on the fly.
    struct TaalRij
    {
        // Only marked for translation here; the lookup happens when the name is shown.
        const char* naam;
        const char* vlag;
        std::initializer_list<int> talen;
    };

    // The numbers are wxWidgets 3.2's wxLanguage values; the locale stores
    // them, so they must stay as they are.
    const TaalRij taalTabel[TaalKeuzeDialoog::AANTAL_VLAGGEN] = {
        {wxTRANSLATE("Dutch"), "talen/vlaggen/24x24/netherlands.png", {161, 163}},
        {wxTRANSLATE("German"), "talen/vlaggen/24x24/germany.png", {373, 374, 378, 380}},
        {wxTRANSLATE("English"), "talen/vlaggen/24x24/great_britain.png", {175, 179, 191, 239, 276}},
        {wxTRANSLATE("French"), "talen/vlaggen/24x24/france.png", {301, 303, 308, 343}},
        {wxTRANSLATE("Spanish"), "talen/vlaggen/24x24/spain.png", {735, 736, 751}},
        {wxTRANSLATE("Portuguese"), "talen/vlaggen/24x24/portugal.png", {611, 613}},
        {wxTRANSLATE("Hebrew"), "talen/vlaggen/24x24/israel.png", {398, 399}},
        {wxTRANSLATE("Italian"), "talen/vlaggen/24x24/italy.png", {423, 426}},
        {wxTRANSLATE("Swedish"), "talen/vlaggen/24x24/sweden.png", {771, 774}},
        {wxTRANSLATE("Japanese"), "talen/vlaggen/24x24/japan.png", {428, 429}},
        {wxTRANSLATE("Chinese (China mainland)"), "talen/vlaggen/24x24/china.png", {129, 130}},
        {wxTRANSLATE("Chinese (Taiwan)"), "talen/vlaggen/24x24/taiwan.png", {137}},
        {wxTRANSLATE("Korean"), "talen/vlaggen/24x24/south_korea.png", {475, 476}},
        {wxTRANSLATE("Russian"), "talen/vlaggen/24x24/russia.png", {643, 649}},
    };
}

wxIMPLEMENT_DYNAMIC_CLASS(TaalKeuzeDialoog, wxDialog);

wxBEGIN_EVENT_TABLE(TaalKeuzeDialoog, wxDialog)
    EVT_LIST_ITEM_SELECTED(ID_TAALKEUZE_LIJST, TaalKeuzeDialoog::OnTaalGeselekteerd)
    EVT_LIST_ITEM_ACTIVATED(ID_TAALKEUZE_LIJST, TaalKeuzeDialoog::OnTaalGeactiveerd)
    EVT_UPDATE_UI(wxID_OK, TaalKeuzeDialoog::OnOKUpdate)
wxEND_EVENT_TABLE()

TaalKeuzeDialoog::TaalKeuzeDialoog()
{
}

// The order counts: the controls must exist before the image list is attached, and the images must
// be in the list before items refer to them by number. If the window can't be created, nothing
// further is set up.
TaalKeuzeDialoog::TaalKeuzeDialoog(wxWindow* parent, const wxArrayInt& talen, wxWindowID id,
                                   const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : vlaggenLijst(24, 24, true), aangebodenTalen(talen)
{
    if (!Create(parent, id, caption, pos, size, style))
        return;
    for (const TaalRij& rij : taalTabel)
        vlaggenLijst.Add(DesktopPlaatjes::geefBitmap(rij.vlag));
    // The dialog keeps the image list; the control only borrows it.
    lijstCtrl->SetImageList(&vlaggenLijst, wxIMAGE_LIST_NORMAL);
    vulTalenLijst();
}

// Members are destroyed before the base class deletes the child windows, so without this the
// control would for a moment hold a pointer to an image list that is gone.
TaalKeuzeDialoog::~TaalKeuzeDialoog()
{
    // The image list goes before the control does.
    if (lijstCtrl)
        lijstCtrl->SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
}

bool TaalKeuzeDialoog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateControls();
    // SetSizeHints fits the dialog to its contents and makes that the minimum size. Centring comes
    // after it, as the size has changed.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void TaalKeuzeDialoog::CreateControls()
{
    TaalKeuzeDialoog* dialoog = this;

    wxBoxSizer* hoofdSizer = new wxBoxSizer(wxVERTICAL);
    dialoog->SetSizer(hoofdSizer);

    wxPanel* paneel = new wxPanel(dialoog, ID_TAALKEUZE_PANEEL, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL | wxSUNKEN_BORDER);
    paneel->SetBackgroundColour(wxColour(196, 0, 196));
    hoofdSizer->Add(paneel, 1, wxGROW | wxALL, wxDLG_UNIT(dialoog, wxSize(3, -1)).x);

    wxBoxSizer* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);
    // Dialog units follow the font, so the margins grow with it. Only the width is converted and
    // used; the -1 leaves the height unspecified.
    const int rand = wxDLG_UNIT(paneel, wxSize(3, -1)).x;

    wxStaticText* kop = new wxStaticText(paneel, wxID_STATIC, _("Please select the application interface language"));
    kop->SetFont(wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                        wxS("Lucida Grande")));
    paneelSizer->Add(kop, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, rand);

    lijstCtrl = new wxListCtrl(paneel, ID_TAALKEUZE_LIJST, wxDefaultPosition, wxDLG_UNIT(paneel, wxSize(150, 150)),
                               wxLC_ICON | wxLC_SINGLE_SEL | wxLC_SORT_ASCENDING);
    paneelSizer->Add(lijstCtrl, 1, wxGROW | wxLEFT | wxRIGHT | wxTOP, rand);

    wxStdDialogButtonSizer* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("Cancel")));
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(10, -1)).x);
}

// Searches the table row by row and gives the untranslated name of the first match. Language 179
// is found in the third row: the result is "English" and *vlagIndex becomes 2. An unknown language
// gives an empty name and AANTAL_VLAGGEN as index, which callers must not use to index the table.
// vlagIndex may be null.
wxString TaalKeuzeDialoog::geefTaalNaam(int taal, int* vlagIndex)
{
    for (int i = 0; i < AANTAL_VLAGGEN; ++i)
    {
        for (int t : taalTabel[i].talen)
        {
            if (t == taal)
            {
                if (vlagIndex)
                    *vlagIndex = i;
                return taalTabel[i].naam;
            }
        }
    }
    if (vlagIndex)
        *vlagIndex = AANTAL_VLAGGEN;
    return wxString();
}

// Usable without a dialog's list: it takes the flag from the table row, and gives wxNullBitmap for
// a language that is not in the table.
wxBitmap TaalKeuzeDialoog::geefVlag(int taal)
{
    int vlag = AANTAL_VLAGGEN;
    geefTaalNaam(taal, &vlag);
    return vlag < AANTAL_VLAGGEN ? DesktopPlaatjes::geefBitmap(taalTabel[vlag].vlag) : wxNullBitmap;
}

// Inserts each language at its sorted place. With "Dutch" and "German" present, "English" passes
// the first, stops at the second and goes in at position 1. The comparison uses the translated
// names, so the order follows the interface language and ignores case.
void TaalKeuzeDialoog::vulTalenLijst()
{
    for (int taal : aangebodenTalen)
    {
        int vlag = AANTAL_VLAGGEN;
        const wxString naam = geefTaalNaam(taal, &vlag);
        const wxString getoond = naam.empty() ? wxString() : wxGetTranslation(naam);
        // The GTK list control does not keep itself sorted, so the item goes
        // straight to its place by name (after equal names).
        long plaats = 0;
        while (plaats < lijstCtrl->GetItemCount() && lijstCtrl->GetItemText(plaats).CmpNoCase(getoond) <= 0)
            ++plaats;
        // No image index for a language without a flag: an index past the
        // image list would trip the list's own checks.
        lijstCtrl->InsertItem(plaats, getoond, vlag < AANTAL_VLAGGEN ? vlag : -1);
        // The label is the key because positions are not stable: a later item inserted higher up
        // moves those below it.
        taalPerNaam[getoond] = taal;
    }
}

// An index outside the list, such as -1, or a label not in the map leaves the earlier choice as it
// was.
void TaalKeuzeDialoog::kiesItem(long item)
{
    if (!lijstCtrl || item < 0 || item >= lijstCtrl->GetItemCount())
        return;
    auto gevonden = taalPerNaam.find(lijstCtrl->GetItemText(item));
    if (gevonden != taalPerNaam.end())
        gekozenTaal = gevonden->second;
}

void TaalKeuzeDialoog::OnTaalGeselekteerd(wxListEvent& event)
{
    kiesItem(event.GetIndex());
}

// Reached by a double click or Enter on an item. The item is taken over first, so the test below
// sees the new choice.
void TaalKeuzeDialoog::OnTaalGeactiveerd(wxListEvent& event)
{
    kiesItem(event.GetIndex());
    // OK means a language was chosen.
    if (gekozenTaal == wxLANGUAGE_UNKNOWN)
        return;
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void TaalKeuzeDialoog::OnOKUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gekozenTaal != wxLANGUAGE_UNKNOWN);
}
