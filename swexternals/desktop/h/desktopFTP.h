#ifndef DESKTOPFTP_H
#define DESKTOPFTP_H

// The update check's worker side: the FTP login record, the library's FTP
// thread and the update thread, which runs one task per thread object:
// read the server's latest version and compare it with ours (the version
// check), or fetch the installer of that version (the download). FTP itself
// is libcurl's, on one easy handle per thread: anonymous, passive (EPSV,
// then PASV, always to the control connection's own peer), binary.
//
// The worker never touches a window. It reports through a block it shares
// with its updater (status, version text, size, local file, flags and the
// signal object), held by both through a shared pointer: an updater that
// gave up waiting may be gone long before its worker ends, and the detached
// thread object deletes itself when its body returns, so neither ever
// points into the other.
//
// Nothing downloaded is ever run: the file arrives, mode 0600, under a
// temporary name in a private 0700 folder of the user's cache, and takes
// the installer's name only when its size is the server's.
//
// Status values: 0 success (the check: the server's version is newer);
// 1 the check found nothing newer, or a connection was already open;
// 2 failure; 5 a step still running, or (the download's end) the file's
// size is not the server's.

#include "desktopSignaal.h"

#include <wx/string.h>
#include <wx/thread.h>

#include <atomic>
#include <cstdint>
#include <memory>

class DesktopAppBasis;
class ZembrelFTPKlient;

// The FTP login: copied by value into each thread.
struct FTPToegang
{
    FTPToegang() = default;
    FTPToegang(const wxString& server, bool passief, bool binair, const wxString& gebruikersNaam,
               const wxString& wachtwoord);

    // Splits server, "host", "host:port", "[v6-address]" or
    // "[v6-address]:port", into its parts (port 21 when none is given; the
    // address without its brackets). False for an empty host or a port
    // outside 1-65535.
    bool geefHostEnPoort(wxString& host, uint16_t& poort) const;

    wxString server;
    wxString gebruikersNaam;
    wxString wachtwoord;
    // Data connections are always passive (the reply's port, on the control
    // connection's own peer address); the flag is kept for the login record.
    // binair false asks for ASCII transfers.
    bool passief = true;
    bool binair = true;
};

// What an update worker and its updater share.
class ZembrelFTPGedeeld
{
public:
    ZembrelFTPGedeeld() : signaal(0) {}
    ZembrelFTPGedeeld(const ZembrelFTPGedeeld&) = delete;
    ZembrelFTPGedeeld& operator=(const ZembrelFTPGedeeld&) = delete;

    ZembrelDesktopSignaal signaal;
    // The worker's points, each set once with signaal.zetEnSignaleer and
    // read with signaal.isGezet / wachtOp, so a signal given while nobody
    // waits is never lost.
    bool controleKlaar = false;   // the version check has ended
    bool grootteBekend = false;   // the download's size and local file are known
    bool overdrachtKlaar = false; // the download's transfer has ended
    bool beeindigd = false;       // the thread body has returned, on every road

    // Set by the GUI to cancel (or to give up after a time-out): the worker
    // reads it per block and then neither writes results nor signals.
    std::atomic<bool> gestopt{false};
    // Bytes written to the local file so far.
    std::atomic<uint64_t> gekopieerd{0};

    int32_t geefStatus();
    void zetStatus(int32_t waarde);
    wxString geefVersie();
    void zetVersie(const wxString& waarde);
    uint64_t geefGrootte();
    wxString geefDoelBestand();
    // The name the download is written under until it is whole.
    wxString geefTijdelijkBestand();
    void zetDoel(uint64_t grootte, const wxString& bestand, const wxString& tijdelijk);

private:
    wxMutex slot;
    int32_t status = 0;
    wxString versie;
    uint64_t grootte = 0;
    wxString doelBestand;
    wxString tijdelijkBestand;
};

// A detached thread with an FTP client of its own, made and connected in
// the thread itself (libcurl's global set-up is done by the constructor, on
// the thread that makes the worker).
class ZembrelDesktopFTPThread : public wxThread
{
public:
    ZembrelDesktopFTPThread(const FTPToegang& toegang, std::shared_ptr<ZembrelFTPGedeeld> gedeeld, bool meldFouten);
    ~ZembrelDesktopFTPThread() override;

    // 1 connects and logs in: 0 connected, 1 already connected, 2 failed.
    // 0 disconnects.
    int verbind(int richting);
    // Asks the transfer to stop; safe from any thread. The transfer ends at
    // the client's next look (within a second, also while nothing arrives),
    // as it does at a stop of the program.
    void stopDownload();
    // The whole work may take this long (ms, 0: no limit); set before Run.
    void zetTijdGrens(uint32_t milliseconden) { tijdGrens = milliseconden; }

    // Threads of this kind that still work: made, and neither ended nor
    // left behind by wachtOpEinde.
    static int geefAantalLopend();
    // The end of the program: waits until every worker has ended, at most
    // this long (ms). Those still working then are left behind: true when
    // none was. One left behind touches nothing once its work is done (its
    // thread stays out of the toolkit, which is being taken down, and ends
    // with the process).
    static bool wachtOpEinde(uint32_t milliseconden);
    // Client time-out in seconds: a server that sends nothing for this long
    // (no connection, no reply, no byte of a transfer) ends the work.
    static constexpr int klientTijd = 30;
    // The time-out used, klientTijd unless changed (tests make it short).
    static void zetStilstandTijd(int seconden);
    static int geefStilstandTijd();

protected:
    // Writes the status unless the work was cancelled.
    void zetStatus(int32_t waarde);
    bool isGestopt() const { return gedeeld->gestopt.load(); }
    // The last thing Entry does: its connections closed, the thread
    // returns into the toolkit, or stays out of it for good when the
    // program has left it behind.
    void vertrekOfBlijf();

    std::unique_ptr<ZembrelFTPKlient> ftp;
    FTPToegang toegang;
    std::shared_ptr<ZembrelFTPGedeeld> gedeeld;
    bool meldFouten;
    uint32_t tijdGrens = 0;

private:
    static std::atomic<int> aantalLopend;
    static std::atomic<int> stilstandTijd;
    // In the order made; the end of the program leaves behind by number.
    uint64_t nummer = 0;
    bool vertrokken = false;
};

class ZembrelFTPUpdateDraad : public ZembrelDesktopFTPThread
{
public:
    // versie empty: the version check; else the download of that version.
    // The application gives the product name, our own version and the
    // user's cache folder, which holds the private download folder.
    ZembrelFTPUpdateDraad(DesktopAppBasis* applikatie, const FTPToegang& toegang,
                          std::shared_ptr<ZembrelFTPGedeeld> gedeeld, const wxString& applikatieMap,
                          const wxString& versie, bool meldFouten);
    ~ZembrelFTPUpdateDraad() override;

    int zoekUpdate();
    int zetPaden();
    int bepaalGrootte();
    int laadUpdate();

    int32_t geefTaak() const { return taak; }

    // "x86_64" (as built) and "_Linux_" + that + ".tar.gz".
    static const wxString platformTekst;
    static const wxString installatieAchtervoegsel;
    // The installer's file name for a version.
    static wxString geefInstallatieNaam(const wxString& product, const wxString& versie);
    // The private download folder below a cache folder.
    static wxString geefDoelMap(const wxString& cacheMap, const wxString& product);

protected:
    ExitCode Entry() override;

private:
    void voerTaakUit();

    wxString product;
    wxString eigenVersie;
    wxString applikatieMap;
    wxString versie;
    wxString doelMap;
    uint64_t bestandsGrootte = 0;
    wxString bronMap;
    wxString installatieNaam;
    wxString doelBestand;
    wxString tijdelijkBestand;
    int32_t taak;
};

#endif
