#ifndef MORVIK_GUITEST_H
#define MORVIK_GUITEST_H

#include <wx/app.h>
#include <wx/string.h>

#include <functional>

// The GUI test main creates the application object through this hook. A
// test program that needs its own application class (the program's own
// application object, say) sets the pointer from a static initialiser.
using MorvikTestAppFabriek = wxApp* (*)();
extern MorvikTestAppFabriek morvikTestAppFabriek;

namespace MorvikTest
{
    // Runs the pending events of the toolkit for a short while, so that
    // windows get realised, sized and painted.
    void verwerkEvents(int milliseconden = 50);
    // How long a test waits for a state unless it says otherwise: enough
    // for a loaded two-core machine. A wait ends as soon as its state holds,
    // so a quiet machine is not slowed down by it.
    constexpr int WACHTTIJD = 30000;
    // Runs the toolkit's events until the condition holds; false when it
    // still does not after the given time. The one way a test waits for a
    // state (a window shown, a size allocated, focus taken, a file written,
    // a child process ended): never a fixed number of event rounds.
    bool wachtTot(const std::function<bool()>& voorwaarde, int milliseconden = WACHTTIJD);
    // Types into a control as the user does: the pointer to its middle and
    // a click (without a window manager the keys go where the pointer is),
    // then the keys. True once the control has the focus and, for a text
    // control, shows the text at its end.
    bool typIn(class wxWindow* veld, const wxString& tekst);
    // Saves a PNG of a window's client area (for looking at what was built).
    bool bewaarSchermafdruk(class wxWindow* venster, const wxString& pad);
    // The pixels of a window's client area as drawn on the screen; of the
    // whole screen without a window. An invalid image when there is none.
    class wxImage schermBeeld(class wxWindow* venster);
}

#endif
