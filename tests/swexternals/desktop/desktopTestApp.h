#ifndef DESKTOPTESTAPP_H
#define DESKTOPTESTAPP_H

// The application object of test_desktop: a DesktopApp named "Morvik" whose
// contacts with the system (display size, process start, ending the
// application, the about box) are recorded instead of carried out.

#include "desktopApp.h"

#include <vector>

class DesktopTestApp : public DesktopApp
{
public:
    DesktopTestApp(const wxString& naam = wxS("Morvik"), const wxString& extensie = wxS("dbmk"));
    bool OnInit() override;

    // Empty: the real display.
    wxSize schermGrootte;
    std::vector<wxString> gestart;
    int beeindigd = 0;
    std::vector<wxAboutDialogInfo> overDialogen;

protected:
    wxSize geefBeeldschermGrootte() override;
    bool startProgramma(const wxString& programma) override;
    void beeindigApplikatie() override;
    void toonOverDialoog(const wxAboutDialogInfo& info) override;
};

// The running test application.
DesktopTestApp& desktopTestApp();

#endif
