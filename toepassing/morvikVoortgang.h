#ifndef MORVIKVOORTGANG_H
#define MORVIKVOORTGANG_H

// The progress dialog of the long item loops, with one seam for tests: when
// a listener is set it hears every dialog and every update, and may answer
// that the user stopped the loop. The dialog itself appears only once a
// loop has run for a moment; a quick one shows none.

#include <wx/string.h>

#include <functional>
#include <memory>

class wxProgressDialog;
class wxWindow;

class MorvikVoortgang
{
public:
    MorvikVoortgang(const wxString& titel, const wxString& bericht, int maximum, wxWindow* ouder, int stijl);
    ~MorvikVoortgang();
    MorvikVoortgang(const MorvikVoortgang&) = delete;
    MorvikVoortgang& operator=(const MorvikVoortgang&) = delete;

    // False when the user stopped the loop, or the program is stopping. The
    // dialog itself is redrawn a
    // few times a second and at the end: every redraw runs the event loop,
    // which would cost a long loop more than its own work.
    bool werkBij(int waarde, const wxString& bericht);
    // False when an update of this value would change nothing anybody sees
    // or hears, so a loop may skip making its message.
    bool wilBijwerking(int waarde) const;

    // Tests: called with the title, message and maximum of each new dialog,
    // then with the value and message of each update (titel empty). The
    // answer false stops the loop as the user's Cancel would.
    using Luisteraar = std::function<bool(const wxString& titel, int waarde, const wxString& bericht)>;
    static Luisteraar luisteraar;

private:
    bool isRedrawTijd(int waarde) const;

    std::unique_ptr<wxProgressDialog> dialoog;
    int maximum;
    wxString titel;
    wxWindow* ouder;
    int stijl;
    long long begin;         // steady clock, milliseconds
    long long laatsteRedraw;
};

#endif
