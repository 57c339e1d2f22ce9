#ifndef DESKTOPSIGNAAL_H
#define DESKTOPSIGNAAL_H

// A mutex, a condition and a fixed integer tag, by which a worker thread
// wakes a waiting thread (as a rule the GUI thread).
//
// wacht returns 0 only for a signal given after the wait began: condition
// waits may wake without anyone signalling, so every waiter keeps its own
// "woken" mark. A signal given while nobody waits is lost; a user that needs
// a memory keeps its own flag and changes and waits on it through
// zetEnSignaleer and wachtOp, which read it under the same mutex.

#include <wx/thread.h>

#include <cstdint>
#include <list>

class ZembrelDesktopSignaal
{
public:
    explicit ZembrelDesktopSignaal(int32_t waarde);
    ~ZembrelDesktopSignaal();
    ZembrelDesktopSignaal(const ZembrelDesktopSignaal&) = delete;
    ZembrelDesktopSignaal& operator=(const ZembrelDesktopSignaal&) = delete;

    // The tag given at construction; no lock needed, it never changes.
    int32_t geefWaarde() const { return waarde; }

    // Wakes every waiting thread (iedereen) or exactly one of them.
    // 0 done, 2 the condition reported an error.
    int32_t signaleer(bool iedereen);

    // Waits at most this many milliseconds; 0 waits without a limit.
    // 0 signalled, 1 time ran out, 2 the condition reported an error.
    int32_t wacht(uint16_t milliseconden);

    // Sets the caller's flag under the mutex and wakes every waiter.
    int32_t zetEnSignaleer(bool& vlag);
    // Returns 0 at once when the flag is set, else waits until a
    // zetEnSignaleer sets it (0), the time runs out (1) or an error (2).
    // 0 milliseconds waits without a limit.
    int32_t wachtOp(const bool& vlag, uint16_t milliseconden);
    // Reads the flag under the mutex.
    bool isGezet(const bool& vlag);
    // Threads waiting right now (for tests and traces).
    size_t geefAantalWachters();

private:
    struct Wachter
    {
        bool gewekt = false;
    };

    int32_t wachtIntern(const bool* vlag, uint16_t milliseconden);

    wxMutex mutex;
    wxCondition conditie;
    const int32_t waarde;
    std::list<Wachter*> wachters;
};

#endif
