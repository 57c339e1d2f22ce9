#ifndef MORVIKVENSTERHAAK_H
#define MORVIKVENSTERHAAK_H

// What the grid table and the dialogs ask of the main window. The main
// window implements it; tests give a small fake, so that each part can be
// built and tried on a plain frame.

class wxString;
class wxWindow;

class MorvikVensterHaak
{
public:
    virtual ~MorvikVensterHaak() = default;
    // Asks, once until it has been handled, for the deferred re-selection of
    // the remembered row after the grid has been filled.
    virtual void vraagSelektieHerstelAan() = 0;
    // Runs the current query again and refills the choice lists (the grid's
    // descriptor editors included).
    virtual void verversGridEnLijsten() = 0;
    // The totals under the grid were computed again (a row changed in
    // place or the rows were read again).
    virtual void toonTotalen() {}
    // The parent of the dialogs the grid opens.
    virtual wxWindow* geefDialoogOuder() = 0;

    // Links typed by the user (the descriptor editor's Find). Until the
    // window has its web browser, links are not opened here: 0 says the
    // browser is not in use, so the commands that would open one stay off.
    virtual int geefGebruikBrowser() { return 0; }
    virtual void openLink(const wxString&) {}
};

#endif
