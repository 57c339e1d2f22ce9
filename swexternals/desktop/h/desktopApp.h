#ifndef DESKTOPAPP_H
#define DESKTOPAPP_H

// The toolkit application class of the desktop library: wxApp joined with
// DesktopAppBasis. Adds what needs the GUI: the main window with its stored
// geometry, the HTML printing object, the tooltip switch, the splash
// picture, the about box and the restart after a change of language.

#include "desktopAppBasis.h"
#include "desktopVensterPlek.h"
#include "schakelaar.h"

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/icon.h>
#include <wx/image.h>

class wxHtmlEasyPrinting;
class wxWindow;

class DesktopApp : public wxApp, public DesktopAppBasis
{
public:
    DesktopApp(const wxString& applikatieNaam, const wxString& extensie);
    ~DesktopApp() override;

    // Asks whether to restart; on yes closes the main window, records the
    // language and starts a new instance.
    void veranderTaalEnHerstart(int taal) override;
    bool heeftBeeldscherm() override { return true; }

    // Both bases have OnExit; this keeps wxApp's the one that runs.
    int OnExit() override { return wxApp::OnExit(); }

    // Brings the enabled state of the window's controls up to date before a
    // key that moves the keyboard or presses something (see the source).
    int FilterEvent(wxEvent& event) override;

    // Moves the keyboard off a control that idle time has just disabled
    // (see the source).
    bool ProcessIdle() override;

    void zetHoofdVenster(wxWindow* venster, bool maakPrinter);
    wxWindow* geefHoofdVenster() const { return hoofdVenster; }
    wxHtmlEasyPrinting* geefHtmlPrinter() const { return htmlPrinter; }
    void paginaInstellen();

    void zetVensterGeometrie();
    void slaVensterGeometrieOp();

    // 0 off, 1 on, 3 undetermined.
    int geefToolTipsAan() const { return toolTips.geefToestand(); }
    // 0 off, 1 on, 2 toggle.
    void zetToolTips(int toestand);

    void toonOpstartScherm(const wxString& tekst, const wxImage& afbeelding, uint16_t duur, long stijl);
    void toonOver(const wxString& webAdres, const wxIcon& icoon, const wxArrayString& vermeldingen);
    void vulWxWidgetsInfo(wxAboutDialogInfo& info, const wxString& beschrijving, const wxArrayString& vermeldingen);

protected:
    // Shows the box (wxAboutBox); a seam for tests.
    virtual void toonOverDialoog(const wxAboutDialogInfo& info);

    wxWindow* hoofdVenster;
    // The main window's place, size and maximised state, followed while it lives.
    DesktopVensterPlek hoofdVensterPlek;
    Schakelaar toolTips;
    wxHtmlEasyPrinting* htmlPrinter;
};

#endif
