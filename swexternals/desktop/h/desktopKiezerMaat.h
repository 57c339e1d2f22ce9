#ifndef DESKTOPKIEZERMAAT_H
#define DESKTOPKIEZERMAAT_H

// Keeps every file and folder chooser the program opens inside the free
// area of its screen. GTK's chooser takes the size it remembers in GTK's
// own settings, or one made from the font, and either may be larger than a
// small screen: its name field, Save and Cancel then lie off the screen.
// Our own dialogs are sized by their sizers; the choosers are GTK's, so
// they are fitted here, for all of them at once, as they come up.

#include <wx/modalhook.h>

class DesktopKiezerMaat : public wxModalDialogHook
{
public:
    // Registers itself.
    DesktopKiezerMaat();
    ~DesktopKiezerMaat() override;

protected:
    int Enter(wxDialog* dialoog) override;
    void Exit(wxDialog*) override {}
};

#endif
