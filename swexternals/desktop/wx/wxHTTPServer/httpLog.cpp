/*
 * Turns a reported problem into one log line and holds back repeats of it. meld, which threads may
 * call at the same time, looks the problem up in a table of last report times. The table and the
 * replaceable output function sit in one shared state behind one mutex. The line itself is written
 * after the lock is released.
 */
#include "httpLog.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

namespace HttpLog
{
    namespace
    {
        using Klok = std::chrono::steady_clock;
        constexpr auto MINUUT = std::chrono::seconds(60);
        // A crowd of addresses must not grow the table without end.
        constexpr size_t MAX_GEMELD = 4096;

        struct Staat
        {
            std::mutex mutex;
            std::map<std::string, Klok::time_point> gemeld;
            std::function<void(const wxString&)> uitvoer;
        };

        Staat& staat()
        {
            static Staat* s = new Staat; // outlives every connection thread
            return *s;
        }
    }

    bool meld(const std::string& klant, const char* herkomst, const wxString& tekst)
    {
        Staat& s = staat();
        const wxString regel = wxString::FromUTF8(herkomst) + wxS(": ") + tekst + wxS(" (client ")
                               + wxString::FromUTF8(klant.c_str()) + wxS(")");
        std::function<void(const wxString&)> uitvoer;
        {
            std::lock_guard<std::mutex> slot(s.mutex);
            const Klok::time_point nu = Klok::now();
            // The line feeds keep the parts apart: without them "a" with "bc" and "ab" with "c"
            // would be the same problem.
            const std::string sleutel = klant + '\n' + herkomst + '\n' + std::string(tekst.utf8_str());
            auto it = s.gemeld.find(sleutel);
            // A held-back repeat does not renew the stored time. A client that reports every 10
            // seconds is therefore written at 0 and again at 60 seconds, not silenced for good.
            if (it != s.gemeld.end() && nu - it->second < MINUUT)
                return false;
            if (s.gemeld.size() >= MAX_GEMELD)
            {
                // Entries of a minute or older no longer hold anything back, so dropping them
                // changes no outcome.
                for (auto oud = s.gemeld.begin(); oud != s.gemeld.end();)
                    oud = nu - oud->second >= MINUUT ? s.gemeld.erase(oud) : std::next(oud);
                if (s.gemeld.size() >= MAX_GEMELD)
                    return false; // that many problems a minute: the rest are alike
            }
            s.gemeld[sleutel] = nu;
            // Copied under the lock and called outside it: zetUitvoer may replace the function
            // meanwhile, and an output function that itself calls meld does not deadlock.
            uitvoer = s.uitvoer;
        }
        if (uitvoer)
            uitvoer(regel);
        else
        {
            const wxScopedCharBuffer b = regel.utf8_str();
            std::fprintf(stderr, "%s\n", b.data());
            std::fflush(stderr);
        }
        return true;
    }

    void zetUitvoer(std::function<void(const wxString&)> uitvoer)
    {
        Staat& s = staat();
        std::lock_guard<std::mutex> slot(s.mutex);
        s.uitvoer = std::move(uitvoer);
    }

    void vergeet()
    {
        Staat& s = staat();
        std::lock_guard<std::mutex> slot(s.mutex);
        s.gemeld.clear();
    }
}
