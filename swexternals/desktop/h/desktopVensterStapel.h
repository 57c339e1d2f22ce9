#ifndef DESKTOPVENSTERSTAPEL_H
#define DESKTOPVENSTERSTAPEL_H

// Which of the program's windows lies on top under a window manager.
//
// A question (any modal dialog, ours or the toolkit's message boxes) lies
// over the window it was opened over and has the keyboard, also when that
// window comes on the screen after it. Under a window manager the toolkit
// shows a new top-level window only once the manager has told it the size
// of its frame, so a window shown before a question at a start may map
// after it: the manager then put that window over the question and gave it
// the keyboard (while the question blocks it), and never learnt that the
// question belongs to it. Whenever a window of ours maps while a question
// is open, the question is made the window's dialog again and brought to
// the front with the keyboard. Every question is kept over the window it
// blocks for the manager, which then hands a click on that window on to
// the question, and minimises and restores the two together.
//
// A question opened while another is open is the newest one's dialog, also
// where its caller named the main window as its parent: the newest question
// lies on top with the keyboard.
//
// A window kept open beside the main window (one the user works in next to
// it: no question) is a window of its own for the manager: not a dialog
// kept over the main window. A window manager minimises a window together
// with the windows kept over it and the one it is kept over, so a window
// beside the main window minimised on its own took the main window (and
// the others) along. Its parent in the toolkit stays: it closes with the
// main window, and its keys reach the main window's commands. Shown before
// the main window mapped, it comes over the main window once that has
// mapped. Both are decided at one point for every window of the program,
// before it first maps.
//
// When a question closes, the window beneath it gets the keyboard: the
// question it was opened from, else the window it was opened over (a
// manager may give it to a tool window beside that one). Without a window
// manager a click in any window of the program gives that window the
// keyboard, as nobody else does.

#include <wx/gdicmn.h>
#include <wx/modalhook.h>

class wxTopLevelWindow;

class DesktopVensterStapel : public wxModalDialogHook
{
public:
    // Registers itself.
    DesktopVensterStapel();
    ~DesktopVensterStapel() override;

    // Follows every window of the program from now on: at the start,
    // before any window is shown.
    static void volg();
    // A tool window (a find window) works on the window it was opened over:
    // it stays over that window while it is open, also after handing it the
    // keyboard, and is still minimised on its own. A window manager is told
    // so by the window's kind and keeps it there itself, in the layer the
    // user gave either window; the program never raises it in answer to the
    // manager's stacking, and the keyboard stays where the user put it.
    // Without one it is raised once each time its owner takes the keyboard.
    // Before it is shown.
    static void houdBovenEigenaar(wxTopLevelWindow& gereedschap);
    // Whether the window is one of its own, kept open beside the main window.
    static bool isZelfstandig(const wxTopLevelWindow& venster);
    // Whether a window manager frames, stacks and places the window.
    static bool isBeheerd(const wxTopLevelWindow& venster);
    // Where the window stands on the screen now, the window manager's frame
    // included, as the display has it: the toolkit's own rectangle of a
    // window the manager maximised or moved may lag behind. The toolkit's
    // while the window is not on the screen.
    static wxRect schermPlek(const wxTopLevelWindow& venster);

    // No window of the program lies over a question: the splash picture
    // goes when one comes (a dialog's loop, or a progress dialog shown).
    static void sluitOpstartScherm();

protected:
    int Enter(wxDialog* dialoog) override;
    void Exit(wxDialog* dialoog) override;
};

#endif
