#ifndef MORVIKKINDPROCES_H
#define MORVIKKINDPROCES_H

// The program itself run as a child process: its own private home and XDG
// folders, the display taken away or kept, its standard output and error
// caught, and waits that end on what it writes or on its exit (with a
// generous limit that kills it, so that a hang fails the test instead of
// stopping the run).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class MorvikKindProces
{
public:
    struct Instellingen
    {
        // Empty: a fresh private home below the test home.
        std::string home;
        bool metBeeldscherm = false;
        // Replaces PATH when set.
        std::optional<std::string> pad;
        std::map<std::string, std::string> extra;
        // Another program to run in the same way (xdotool, import).
        std::string programma;
        // Starts it with SIGTERM, SIGINT and SIGHUP held back, so that a
        // signal sent at once is certain to wait for the program's handler.
        bool stopSignalenUitgesteld = false;
    };

    // The path of the built program.
    static std::string programma();

    MorvikKindProces(const std::vector<std::string>& argumenten, const Instellingen& instellingen);
    // Kills and reaps the child when it still runs.
    ~MorvikKindProces();
    MorvikKindProces(const MorvikKindProces&) = delete;
    MorvikKindProces& operator=(const MorvikKindProces&) = delete;

    // Reads output until standard error or output holds the text; false
    // when the child ended or the time ran out first.
    bool wachtOpTekst(const std::string& tekst, int milliseconden = 120000);
    // The exit code, 128 + n after signal n; -1 when it had to be killed.
    int wachtOpEinde(int milliseconden = 120000);
    void stuurSignaal(int signaal);

    pid_t geefPid() const { return pid; }
    const std::string& geefHome() const { return home; }
    const std::string& uitvoer() const { return standaardUit; }
    const std::string& fouten() const { return standaardFout; }
    // Both, for failure messages.
    std::string alles() const { return "--- stdout:\n" + standaardUit + "--- stderr:\n" + standaardFout; }

    // The processes whose parent is ouder and whose name is naam.
    static std::vector<pid_t> kinderen(pid_t ouder, const std::string& naam);
    static bool leeft(pid_t pid);

private:
    // Reads what is there, waiting at most the time; false at the end of both streams.
    bool lees(int milliseconden);

    pid_t pid = -1;
    int uitFd = -1;
    int foutFd = -1;
    int eindCode = -1;
    bool geeindigd = false;
    std::string home;
    std::string standaardUit;
    std::string standaardFout;
};

#endif
