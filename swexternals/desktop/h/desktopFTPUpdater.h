#ifndef DESKTOPFTPUPDATER_H
#define DESKTOPFTPUPDATER_H

// The GUI side of the update check, made by its caller for one check: it
// starts the version check in a worker thread and waits for it, tells the
// user what was found and asks whether to download, shows the download's
// progress, and at the end names the downloaded file and offers to keep a
// copy in a folder of the user's choice. A download is never run.
//
// Results of ga: 0 the new version's file was downloaded, checked and
// kept; 1 nothing to do or nothing done (not newer, declined, timed out,
// cancelled, or the file was removed after the folder choice was
// cancelled); 2 failure (no server configured, a worker not made or not
// started, the check failed, the download failed, the copy or removal
// failed); 3 a wait failed during the download; 5 the downloaded file's
// size differs from the server's.

#include "desktopFTP.h"

#include <wx/filename.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <memory>

class DesktopApp;
class wxProgressDialog;

class ZembrelFTPUpdater
{
public:
    ZembrelFTPUpdater(DesktopApp* applikatie, const FTPToegang& toegang, const wxString& applikatieMap, bool stil,
                      bool meldFouten);
    virtual ~ZembrelFTPUpdater();
    ZembrelFTPUpdater(const ZembrelFTPUpdater&) = delete;
    ZembrelFTPUpdater& operator=(const ZembrelFTPUpdater&) = delete;

    // The whole check; tijd is the wait for the worker in ms (0: no limit).
    int ga(uint16_t tijd);
    // A worker for the task that versie selects (empty: the check); not
    // started. 0, or 2 when it could not be made.
    int maakDraad();
    // The end of a download: size check, then the file named and kept.
    void installeer();

    int32_t geefStatus() const { return status; }
    // The user quit during a wait: the quit is carried out (queued to the
    // main window) when the updater goes.
    bool isAfsluitenGevraagd() const { return afsluitenGevraagd; }
    const wxString& geefVersie() const { return versie; }
    const wxFileName& geefLokaalBestand() const { return lokaalBestand; }

    // Where the server is set, said when none is (empty: nothing said).
    wxString serverInstelling;

    // Called after each progress update of the download, so that a test
    // can look at the dialog and press its Cancel.
    std::function<void(wxProgressDialog&)> voortgangNaad;

    // The texts of the busy message, the progress and the questions.
    static wxString geefVerbindTekst();

protected:
    enum Wacht
    {
        GESIGNALEERD = 0, // the awaited point was reached
        TIJD_OM = 1,
        FOUT = 2,
        GEEINDIGD = 4, // the worker ended without reaching it
        GESTOPT = 6    // the program is asked to stop
    };
    // Waits for one of the worker's points in slices of at most 100 ms;
    // with verf the windows are painted between them and take no input,
    // except that the user's quit (the quit command, by menu or key, or the
    // main window's close button) ends the wait as a stop does and is
    // carried out once the check has ended.
    int wachtOp(const bool& vlag, uint32_t milliseconden, bool verf);
    // The folder for a copy of the download (GTK's folder choice is
    // native: a test answers here). False when cancelled.
    virtual bool kiesMap(wxWindow* ouder, wxString& map);
    // Tells the worker to stop and write nothing more.
    void laatWerkerGaan();
    // Removes what there is of a download that did not end whole.
    void verwijderDeel();
    // A stop signal arrived (it is handed to the program first), or the
    // user quit during a wait.
    bool isStopGevraagd() const;
    wxWindow* geefVenster() const;

    DesktopApp* applikatie;
    FTPToegang toegang;
    std::shared_ptr<ZembrelFTPGedeeld> gedeeld;
    wxString applikatieMap;
    bool stil;
    bool meldFouten;
    // The worker made last, until it runs: then it is its own.
    ZembrelFTPUpdateDraad* draad;
    int draadFout;
    wxString versie;
    int32_t status;
    uint32_t totaalKB;
    uint64_t totaalBytes;
    wxFileName lokaalBestand;

private:
    class AfsluitVanger;
    // The quit the user asked for during a wait, carried out when the
    // updater goes: the quit command, or the close of the main window.
    bool afsluitenGevraagd = false;
    wxWeakRef<wxWindow> teSluiten;
};

#endif
