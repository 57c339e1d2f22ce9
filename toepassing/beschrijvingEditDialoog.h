#ifndef BESCHRIJVINGEDITDIALOOG_H
#define BESCHRIJVINGEDITDIALOOG_H

// Shows one long text (an item's description, a grid cell, a project
// line's remark) under a heading in a roomy field and hands the edited text
// back. The caller fills komponentNaam and beschrijving before showing it,
// calls zetAlleenLezen for a read-only database and stores the text itself
// after wxID_OK.

#include <wx/dialog.h>
#include <wx/string.h>

class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;
class wxCommandEvent;

class BeschrijvingEditDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(BeschrijvingEditDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    BeschrijvingEditDialoog();
    BeschrijvingEditDialoog(wxWindow* ouder, wxWindowID id, const wxString& titel,
                            const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(400, 300),
                            long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~BeschrijvingEditDialoog() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // The text cannot be changed any more; it can still be selected and copied.
    void zetAlleenLezen();
    // The heading (shown as it is: an '&' is no mnemonic) and the text.
    void zetLabel(const wxString& label);
    void zetBeschrijving(const wxString& tekst);

    // Puts the texts into the controls and takes the field's own form of
    // the text as the unchanged one.
    bool TransferDataToWindow() override;

    void OnBeschrijvingTextUpdated(wxCommandEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);

    wxString beschrijving;
    wxString komponentNaam;

protected:
    wxPanel* paneel = nullptr;
    wxStaticText* kopTekst = nullptr;
    wxTextCtrl* tekstVeld = nullptr;
    // The text as the field gave it back right after it was filled: GTK
    // may hand back line ends in another form than the caller's.
    wxString getoondeTekst;
    bool gewijzigd = false;
};

#endif
