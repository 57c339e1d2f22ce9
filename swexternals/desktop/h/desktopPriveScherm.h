#ifndef DESKTOPPRIVESCHERM_H
#define DESKTOPPRIVESCHERM_H

// A display of our own for a program that must run where nobody has one
// (a server started over ssh, a service). The GTK toolkit cannot start
// without an X display, so the program starts a private Xvfb: found on the
// PATH, started directly (no shell) without a TCP listener, guarded by a
// fresh authority cookie in a 0600 file inside a 0700 folder of its own,
// and ended with the process that started it (PR_SET_PDEATHSIG, stop(), the
// destructor). Plain POSIX: it runs before the toolkit exists.

#include <string>
#include <sys/types.h>

class DesktopPriveScherm
{
public:
    enum Resultaat
    {
        GESTART = 0,
        GEEN_XVFB = 1, // no Xvfb on the PATH
        MISLUKT = 2    // Xvfb did not come up; the reason is in fout
    };

    DesktopPriveScherm() = default;
    // A screen of the given size in pixels instead of 1280x1024.
    DesktopPriveScherm(int breedte, int hoogte);
    DesktopPriveScherm(const DesktopPriveScherm&) = delete;
    DesktopPriveScherm& operator=(const DesktopPriveScherm&) = delete;
    // Ends the server when it still runs.
    ~DesktopPriveScherm();

    // True when this process can reach a display: an X server at $DISPLAY
    // that lets us in, or a Wayland compositor's socket.
    static bool heeftBeeldscherm();
    // The full path of an executable Xvfb in an absolute folder of the
    // PATH; empty when there is none.
    static std::string zoekXvfb();

    // Starts the server; the display and the authority file are then known.
    // A second call while it runs changes nothing and answers GESTART.
    Resultaat start(std::string& fout);
    // Points this process's DISPLAY and XAUTHORITY at the server (and keeps
    // the toolkit from looking for Wayland). Call before the toolkit starts.
    void gebruik() const;
    // Ends the server (SIGTERM, SIGKILL when it lingers), waits for it and
    // removes the cookie and the folder. Safe to call more than once.
    void stop();

    bool isGestart() const { return pid > 0; }
    pid_t geefPid() const { return pid; }
    // ":N"
    const std::string& geefDisplay() const { return display; }
    const std::string& geefAutorisatieBestand() const { return autorisatieBestand; }
    const std::string& geefMap() const { return map; }

    // The authority file's entry for any host and display: the family
    // "wild", no address, no display number, MIT-MAGIC-COOKIE-1.
    static std::string maakAutorisatieRecord(const unsigned char* koekje, size_t lengte);

private:
    bool maakMap(std::string& fout);
    bool schrijfKoekje(std::string& fout);
    // The last lines Xvfb wrote, for the failure message.
    std::string leesLogStaart() const;
    void ruimMapOp();

    std::string grootte = "1280x1024x24";
    pid_t pid = -1;
    std::string display;
    std::string map;
    std::string autorisatieBestand;
    std::string logBestand;
};

#endif
