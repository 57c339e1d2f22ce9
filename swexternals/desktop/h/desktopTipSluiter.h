#ifndef DESKTOPTIPSLUITER_H
#define DESKTOPTIPSLUITER_H

// Closes the tool tip that is up when a modal dialog opens. GTK hides a tip
// on the key press that comes before a dialog only once that key's handlers
// have returned; a dialog the key opens runs its loop inside them, and one
// the program opens by itself follows no event at all. Either way the tip
// would stay on top of the dialog until the dialog closed.

#include <wx/modalhook.h>

class DesktopTipSluiter : public wxModalDialogHook
{
public:
    // Registers itself; each dialog shown modally from then on, the
    // toolkit's own message boxes and file choosers too, closes the tip.
    DesktopTipSluiter();
    ~DesktopTipSluiter() override;

    // Hides the tip on show, if any; true when there was one. The next
    // hover shows tips again as before.
    static bool sluitTip();

protected:
    int Enter(wxDialog* dialoog) override;
    void Exit(wxDialog* dialoog) override;
};

#endif
