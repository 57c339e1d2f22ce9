#ifndef TOONUITGEVOERDEPROJEKTEN_H
#define TOONUITGEVOERDEPROJEKTEN_H

// The execution log: one row per execution of a project, for all projects
// or for the one chosen, with Clear to delete the entries the choice
// selects (after a question). Clear begins its own transaction, as every
// changing command does.

#include <wx/dialog.h>

class MorvikApplikatie;
class wxChoice;
class wxListCtrl;
class wxPanel;

#define ID_TOONUITGEVOERDEPROJEKTEN 10000
#define ID_TOONUITGEVOERDEPROJEKTEN_PANEEL 10001
#define ID_TOONUITGEVOERDEPROJEKTEN_KEUZE 10002
#define ID_TOONUITGEVOERDEPROJEKTEN_LIJST 10004
#define SYMBOL_TOONUITGEVOERDEPROJEKTEN_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class ToonUitgevoerdeProjekten : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ToonUitgevoerdeProjekten);
    wxDECLARE_EVENT_TABLE();

public:
    ToonUitgevoerdeProjekten();
    ToonUitgevoerdeProjekten(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_TOONUITGEVOERDEPROJEKTEN,
                             const wxString& titel = _("Show project executions"),
                             const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                             long stijl = SYMBOL_TOONUITGEVOERDEPROJEKTEN_STYLE);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Lists the log of the chosen project, or all of it for "All projects".
    void vulLijst();
    void vulLijst(wxCommandEvent& event);
    void OnClearClick(wxCommandEvent& event);

    wxPanel* paneel = nullptr;
    wxChoice* projektKeuze = nullptr;
    wxListCtrl* lijst = nullptr;

private:
    // Empty for "All projects", else the chosen label.
    wxString gekozenLabel() const;

    MorvikApplikatie* applikatie = nullptr;
};

#endif
