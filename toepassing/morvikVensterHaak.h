#ifndef MORVIKVENSTERHAAK_H
#define MORVIKVENSTERHAAK_H

// What the grid table and the dialogs ask of the main window. The main
// window implements it; tests give a small fake, so that each part can be
// built and tried on a plain frame.

#include <wx/string.h>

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

    // Links typed by the user (the descriptor editor's Find): 1 while the
    // web browser is in use, so the commands that open links may run.
    virtual int geefGebruikBrowser() { return 0; }
    virtual void openLink(const wxString&) {}

    // What the web browser window asks of the main window: the current
    // search engine (0 Google, 1 DuckDuckGo, 2 Yahoo) and its home page;
    // the five copy tools' targets; and the note that the window closes.
    virtual int geefZoekMachineIndex() const { return 1; }
    virtual wxString geefZoekMachineURL() const { return wxString(); }
    virtual void zetURLUitBrowser(const wxString&) {}
    virtual void zetNaamUitBrowser(const wxString&) {}
    virtual void zetVerpakkingUitBrowser(const wxString&) {}
    virtual void zetOnderdeelNummerUitBrowser(const wxString&) {}
    virtual void zetBeschrijvingUitBrowser(const wxString&) {}
    virtual void sluitWebBrowserAf() {}
    // What became of a download of the browser, for the status line.
    virtual void meldUitBrowser(const wxString&) {}
};

#endif
