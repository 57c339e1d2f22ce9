/*
 * Lets threads sleep until another thread wakes one or all of them. A waiter puts its own record
 * in wachters and sleeps until that record is marked or its flag is true; the signalling side sets
 * marks or a flag and then broadcasts. One mutex guards the records and the flags, so a flag has
 * to be set and read through this object while threads wait on it.
 */
#include "desktopSignaal.h"

#include <wx/stopwatch.h>

ZembrelDesktopSignaal::ZembrelDesktopSignaal(int32_t waarde) : mutex(wxMUTEX_DEFAULT), conditie(mutex), waarde(waarde)
{
}

ZembrelDesktopSignaal::~ZembrelDesktopSignaal() = default;

// Picks the first waiter not yet marked, so two quick signals wake two waiters even if the first
// has not run yet. With nobody waiting the signal is not remembered.
int32_t ZembrelDesktopSignaal::signaleer(bool iedereen)
{
    wxMutexLocker slot(mutex);
    if (!slot.IsOk())
        return 2;
    for (Wachter* w : wachters)
    {
        if (w->gewekt)
            continue;
        w->gewekt = true;
        if (!iedereen)
            break;
    }
    // Broadcast also for one: the marked waiter must wake, whichever thread
    // the condition would have picked; the others see no mark and sleep on.
    return conditie.Broadcast() == wxCOND_NO_ERROR ? 0 : 2;
}

int32_t ZembrelDesktopSignaal::zetEnSignaleer(bool& vlag)
{
    wxMutexLocker slot(mutex);
    if (!slot.IsOk())
        return 2;
    vlag = true;
    for (Wachter* w : wachters)
        w->gewekt = true;
    return conditie.Broadcast() == wxCOND_NO_ERROR ? 0 : 2;
}

bool ZembrelDesktopSignaal::isGezet(const bool& vlag)
{
    wxMutexLocker slot(mutex);
    return vlag;
}

size_t ZembrelDesktopSignaal::geefAantalWachters()
{
    wxMutexLocker slot(mutex);
    return wachters.size();
}

int32_t ZembrelDesktopSignaal::wacht(uint16_t milliseconden)
{
    return wachtIntern(nullptr, milliseconden);
}

int32_t ZembrelDesktopSignaal::wachtOp(const bool& vlag, uint16_t milliseconden)
{
    return wachtIntern(&vlag, milliseconden);
}

int32_t ZembrelDesktopSignaal::wachtIntern(const bool* vlag, uint16_t milliseconden)
{
    wxMutexLocker slot(mutex);
    if (!slot.IsOk())
        return 2;
    if (vlag != nullptr && *vlag)
        return 0;

    // The record lives on this stack, so it must be out of the list before the return. The
    // iterator is kept while other threads add and remove theirs.
    Wachter ik;
    wachters.push_back(&ik);
    const auto it = std::prev(wachters.end());
    int32_t resultaat = 0;
    wxStopWatch klok;
    while (!ik.gewekt && !(vlag != nullptr && *vlag))
    {
        wxCondError fout;
        if (milliseconden == 0)
            fout = conditie.Wait();
        else
        {
            // Broadcasts meant for others also end a wait, so only the rest is waited for: 500 ms,
            // woken at 200, leaves 300.
            const long over = static_cast<long>(milliseconden) - klok.Time();
            if (over <= 0)
            {
                resultaat = 1;
                break;
            }
            fout = conditie.WaitTimeout(static_cast<unsigned long>(over));
        }
        if (fout == wxCOND_TIMEOUT)
            continue; // the loop checks the mark once more and the clock
        if (fout != wxCOND_NO_ERROR)
        {
            resultaat = 2;
            break;
        }
    }
    // A mark that came together with a timeout or an error still counts, else that signal would be
    // lost.
    if (ik.gewekt || (vlag != nullptr && *vlag))
        resultaat = 0;
    wachters.erase(it);
    return resultaat;
}
