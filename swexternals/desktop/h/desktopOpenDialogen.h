#ifndef DESKTOPOPENDIALOGEN_H
#define DESKTOPOPENDIALOGEN_H

// Keeps the modal dialogs that are open, innermost last, and ends them for
// a program that must stop now (a stop signal). Each dialog runs an event
// loop inside the loop of the one that opened it, and a loop ends only
// while it is the active one: so they are ended one at a time, from the
// inside out, each once the loop of the one before has returned. The
// toolkit's own native dialogs (message boxes, the file chooser) and GTK's
// own get GTK's Cancel response, which no EndModal reaches; they are found
// in GTK's list of windows, so that a kind of dialog needs nothing of its
// own here. Our own get EndModal(Cancel). A menu, a drag or a held sash over
// them ends before them (DesktopOpenGrepen), and a progress dialog beside a loop
// of the program's own gets its Cancel.

#include <wx/modalhook.h>

#include <vector>

class wxDialog;

class DesktopOpenDialogen : public wxModalDialogHook
{
public:
    // Registers itself.
    DesktopOpenDialogen();
    ~DesktopOpenDialogen() override;

    // Ends the innermost open loop: whatever holds the pointer first (a
    // menu, a drag, a held sash), then a dialog,
    // ours or a GTK dialog (a message box, GTK's own), unless it was ended
    // already and its loop has not returned yet. Every progress dialog on
    // show is cancelled on the way. False when nothing is open any more.
    bool beeindigBinnenste();

    size_t geefAantalOpen() const { return open.size(); }
    // Counts each step towards the end: a dialog answered or ended, a
    // dialog's loop that returned, a menu cancelled and a grab that ended on
    // its Escape. A stop that hangs counts none: a key given again, or a
    // grab taken away, is no step.
    unsigned geefVoortgang() const { return voortgang; }

protected:
    int Enter(wxDialog* dialoog) override;
    void Exit(wxDialog* dialoog) override;

private:
    struct OpenDialoog
    {
        wxDialog* dialoog;
        // Its GTK widget when it came.
        void* widget;
    };

    // Still shown modally (or by GTK) and not yet destroyed.
    bool isOpen(const OpenDialoog& rij) const;
    // Cancel, once, for each progress dialog on show: the loop it stands
    // beside asks it after each step whether to go on.
    void annuleerVoortgang();

    std::vector<OpenDialoog> open;
    wxDialog* beeindigd = nullptr;
    std::vector<wxWindow*> geannuleerd;
    unsigned voortgang = 0;
};

#endif
