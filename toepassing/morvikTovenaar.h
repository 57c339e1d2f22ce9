#ifndef MORVIKTOVENAAR_H
#define MORVIKTOVENAAR_H

// The setup wizard: seven pages that introduce the program and let the user
// take the first steps without the main window (a database in a file or in
// memory, the demonstration database, a first collection and project, the
// maker's web site). It only creates records through the application and
// reports two facts: its result code and whether the demonstration
// database was asked for. What it adds to a database that was open before
// it started, the caller keeps or rolls back by that result.

#include <wx/wizard.h>

#include <functional>

class MorvikApplikatie;
class MorvikTovenaar;
class wxToggleButton;

#define ID_MORVIKTOVENAAR 10000
#define ID_TOVENAAR_WEBSITE 10005
#define ID_TOVENAAR_MAAKDATABASE 10008
#define ID_TOVENAAR_MAAKMEMDATABASE 10009
#define ID_TOVENAAR_LAADDEMO 10010
#define ID_TOVENAAR_MAAKVERZAMELING 10013
#define ID_TOVENAAR_MAAKPROJEKT 10015

class WizardPage1 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage1);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage1() = default;
    explicit WizardPage1(wxWizard* ouder);
    void CreateControls();
};

class WizardPage2 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage2);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage2() = default;
    explicit WizardPage2(wxWizard* ouder);
    void CreateControls();
};

// Declared for its name only: never created or chained.
class WizardPage2A : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage2A);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage2A() = default;
};

// The database page: the two ways to a new database and the demo toggle.
class WizardPage3 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage3);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage3() = default;
    WizardPage3(wxWizard* ouder, MorvikTovenaar* tovenaar, MorvikApplikatie* applikatie);
    void CreateControls();

    void OnTovenaarMaakDatabaseIDClick(wxCommandEvent& event);
    void OnTovenaarMaakMemDatabaseIDClick(wxCommandEvent& event);
    void OnTovenaarMaakDatabaseIDUpdate(wxUpdateUIEvent& event);
    void OnTovenaarLaadDemoIDClick(wxCommandEvent& event);
    void OnTovenaarLaadDemoIDUpdate(wxUpdateUIEvent& event);

    wxToggleButton* laadDemoKnop = nullptr;
    MorvikTovenaar* tovenaar = nullptr;
    MorvikApplikatie* applikatie = nullptr;

private:
    // After a button's open (0 opened, 1 none made, else a failure): the
    // schema of the new database, or the report (nietTekst for 1).
    void startNieuweDatabase(int geopend, const char* herkomst, const wxString& nietTekst, const wxString& foutTekst);
};

class WizardPage4 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage4);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage4() = default;
    explicit WizardPage4(wxWizard* ouder);
    void CreateControls();
};

class WizardPage4A : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage4A);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage4A() = default;
    WizardPage4A(wxWizard* ouder, MorvikApplikatie* applikatie);
    void CreateControls();

    void OnTovenaarMaakVerzamelingIDClick(wxCommandEvent& event);
    void OnTovenaarMaakVerzamelingIDUpdate(wxUpdateUIEvent& event);

    MorvikApplikatie* applikatie = nullptr;
};

class WizardPage5 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage5);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage5() = default;
    WizardPage5(wxWizard* ouder, MorvikApplikatie* applikatie);
    void CreateControls();

    void OnTovenaarMaakProjektIDClick(wxCommandEvent& event);
    void OnTovenaarMaakProjektIDUpdate(wxUpdateUIEvent& event);

    MorvikApplikatie* applikatie = nullptr;
};

class WizardPage6 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(WizardPage6);
    wxDECLARE_EVENT_TABLE();

public:
    WizardPage6() = default;
    explicit WizardPage6(wxWizard* ouder);
    void CreateControls();

    void OnTovenaarWebsiteIDClick(wxCommandEvent& event);

    // The maker's web site in the default browser; tests put their own
    // opener here, so no browser starts.
    static std::function<bool(const wxString&)> browserNaad;
    static wxString geefWebAdres();
};

class MorvikTovenaar : public wxWizard
{
    wxDECLARE_DYNAMIC_CLASS(MorvikTovenaar);
    wxDECLARE_EVENT_TABLE();

public:
    MorvikTovenaar() = default;
    MorvikTovenaar(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_MORVIKTOVENAAR,
                   const wxPoint& positie = wxDefaultPosition);
    ~MorvikTovenaar() override = default;

    bool Create(wxWindow* ouder, wxWindowID id, const wxPoint& positie);
    void CreateControls();

    // Runs the wizard from its first page; the caller reads the result code.
    bool Run();
    // 0 finished with a database open; 1 cancelled, or finished without
    // one; 5 ended otherwise.
    int geefResultaat() const { return resultaat; }
    bool isDemoGevraagd() const { return demoGevraagd; }

    void OnWizardCancel(wxWizardEvent& event);
    void OnWizardFinished(wxWizardEvent& event);

    WizardPage1* pagina1 = nullptr;
    WizardPage2* pagina2 = nullptr;
    WizardPage3* pagina3 = nullptr;
    WizardPage4* pagina4 = nullptr;
    WizardPage4A* pagina4A = nullptr;
    WizardPage5* pagina5 = nullptr;
    WizardPage6* pagina6 = nullptr;

private:
    friend class WizardPage3;

    MorvikApplikatie* applikatie = nullptr;
    int resultaat = 5;
    bool demoGevraagd = false;
};

#endif
