#ifndef LIJSTEDITDIALOOG_H
#define LIJSTEDITDIALOOG_H

// Edits a list of name and value pairs as entries "name:value" (the
// supplier and search-engine URL lists). The caller hands in the names and
// a parallel list of values; OK hands them back split in labelLijst and
// waardeLijst. Lists of unequal length are shown and returned as bare
// values. Nothing is stored here.

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/string.h>

class wxListBox;
class wxPanel;
class wxCommandEvent;

class LijstEditDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(LijstEditDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    LijstEditDialoog();
    LijstEditDialoog(wxWindow* ouder, const wxArrayString& namen, const wxArrayString& waarden, wxWindowID id,
                     const wxString& lijstNaam, const wxPoint& positie = wxDefaultPosition,
                     const wxSize& grootte = wxSize(250, 150),
                     long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~LijstEditDialoog() override;

    void CreateControls();

    void OnLijstDoubleClicked(wxCommandEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

    // Filled by OK only; untouched by any other end.
    wxArrayString labelLijst;
    wxArrayString waardeLijst;

protected:
    // Splits the entries; false (with the index of the first bad entry)
    // when an entry has no colon or nothing after its first colon.
    bool splitsRegels(wxArrayString& labels, wxArrayString& waarden, int& fouteRegel) const;

    wxPanel* paneel = nullptr;
    wxListBox* lijst = nullptr;
    wxString lijstNaam;
    bool gepaard = true;
};

#endif
