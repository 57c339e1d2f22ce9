#ifndef PROJEKTUITVOERING_H
#define PROJEKTUITVOERING_H

// Executing a project against the stock: the user picks a project, sees how
// many units the stock allows and which items limit it, and applies a
// number of units with a log text. Each Apply takes every line's share out
// of the stock, counts it as used and writes the log row, all of it or
// nothing. The dialog begins and commits nothing: its caller brackets it,
// keeping the work on OK and taking it back on any other end.

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <cstdint>

class MorvikApplikatie;
class wxButton;
class wxChoice;
class wxListCtrl;
class wxPanel;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

#define ID_PROJEKTUITVOERING 10000
#define ID_PROJEKTUITVOERING_PANEEL 10001
#define ID_PROJEKTUITVOERING_KEUZE 10002
#define ID_PROJEKTUITVOERING_LOGTEKST 10003
#define ID_PROJEKTUITVOERING_LIJST 10004
#define ID_PROJEKTUITVOERING_EENHEDEN 10005
#define ID_PROJEKTUITVOERING_EENHEDENLABEL 10017
#define SYMBOL_PROJEKTUITVOERING_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class ProjektUitvoering : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ProjektUitvoering);
    wxDECLARE_EVENT_TABLE();

public:
    ProjektUitvoering();
    ProjektUitvoering(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_PROJEKTUITVOERING,
                      const wxString& titel = _("Execute a project"), const wxPoint& positie = wxDefaultPosition,
                      const wxSize& grootte = wxSize(200, 150), long stijl = SYMBOL_PROJEKTUITVOERING_STYLE);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Shows the limiting items and the maximum of the chosen project and
    // bounds the units by it.
    void verversLijst();
    void verversLijst(wxCommandEvent& event);

    void OnApplyClick(wxCommandEvent& event);
    void OnApplyUpdate(wxUpdateUIEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);

    // The units the stock allows for the chosen project, as last shown.
    int64_t geefMaximum() const { return maximum; }
    // What Apply reported as executed since the dialog opened.
    const wxArrayString& geefUitgevoerd() const { return uitgevoerd; }

    wxPanel* paneel = nullptr;
    wxChoice* projektKeuze = nullptr;
    wxListCtrl* lijst = nullptr;
    wxStaticText* eenhedenLabel = nullptr;
    // Why the maximum is what it is, when a count sets a bound: under the
    // units' row, wrapped, so the row stays narrow enough for a small screen.
    wxStaticText* eenhedenUitleg = nullptr;
    wxSpinCtrl* eenheden = nullptr;
    wxTextCtrl* logTekst = nullptr;
    wxButton* toepasKnop = nullptr;
    wxButton* annuleerKnop = nullptr;

private:
    MorvikApplikatie* applikatie = nullptr;
    int64_t maximum = 0;
    wxArrayString uitgevoerd;
};

#endif
