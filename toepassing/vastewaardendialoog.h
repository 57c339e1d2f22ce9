#ifndef VASTEWAARDENDIALOOG_H
#define VASTEWAARDENDIALOOG_H

// Lists the descriptors of one kind (0 package, 1 manufacturer, 2
// location) by name; Add and Edit open the descriptor editor and store its
// result without a transaction of their own, so that the caller's
// transaction or save point keeps or undoes everything done here.

#include <wx/dialog.h>

class MorvikApplikatie;
class wxListBox;
class wxPanel;
class wxCommandEvent;
class wxUpdateUIEvent;

class VasteWaardenDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(VasteWaardenDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    VasteWaardenDialoog();
    VasteWaardenDialoog(wxWindow* ouder, int soort, MorvikApplikatie* applikatie, wxWindowID id,
                        const wxString& titel, const wxPoint& positie = wxDefaultPosition,
                        const wxSize& grootte = wxSize(250, 150),
                        long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~VasteWaardenDialoog() override;

    void CreateControls();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void bewerkVasteWaarde(wxCommandEvent& event);
    void OnEditUpdate(wxUpdateUIEvent& event);
    void OnOkClick(wxCommandEvent& event);

protected:
    wxPanel* paneel = nullptr;
    wxListBox* lijst = nullptr;
    int soort = 3;
    MorvikApplikatie* applikatie = nullptr;
    // Set once a value was added or changed here: only OK keeps it.
    bool hierOpgeslagen = false;
};

#endif
