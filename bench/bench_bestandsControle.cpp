// The check that another database file is sound before it is attached
// (SQLite's quick check, on a thread of its own beside the event loop), on
// a file of 100,000 items, against a plain sequential
// read of the same file; warm (the file in the system's cache) and cold
// (its pages dropped from the cache before each run). Also the attach of
// the same file a second time, which finds it checked already.
// Run by hand in a Release build; it needs a display (xvfb-run will do).

#include "benchHulp.h"
#include "sqLite3BestandsControle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 5;

    // Drops the file's pages from the system's cache (clean pages need no
    // privileges), so that the next read comes from the disk.
    void vergeet(const wxString& pad)
    {
        const int fd = ::open(pad.utf8_str(), O_RDONLY);
        if (fd < 0)
            stop("the file did not open");
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }

    // The whole file read front to back in large blocks.
    long long leesKaal(const wxString& pad)
    {
        const int fd = ::open(pad.utf8_str(), O_RDONLY);
        if (fd < 0)
            stop("the file did not open");
        std::vector<char> blok(1 << 20);
        long long totaal = 0;
        ssize_t n;
        while ((n = ::read(fd, blok.data(), blok.size())) > 0)
            totaal += n;
        ::close(fd);
        return totaal;
    }

    void controleer(const wxString& pad)
    {
        wxString schade;
        if (SQLite3BestandsControle::controleer(pad, nullptr, schade) != SQLite3BestandsControle::Uitkomst::Gezond)
            stop("the file was not found sound");
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, false, [](wxEventLoopBase&, MorvikApplikatie& app, const std::string&) {
        const wxString pad = maakGevuldeDatabase(app, AANTAL_ITEMS, false);
        app.stopDatabase();
        app.sluit();
        const long long grootte = leesKaal(pad);
        std::printf("file of %d items: %.1f MB\n", AANTAL_ITEMS, grootte / 1e6);

        for (const bool koud : {false, true})
        {
            std::vector<double> controle, kaal;
            // Taking turns, so that a busy machine weighs on both alike.
            for (int r = 0; r < HERHALINGEN; ++r)
            {
                if (koud)
                    vergeet(pad);
                double begin = nu();
                controleer(pad);
                controle.push_back(nu() - begin);
                if (koud)
                    vergeet(pad);
                begin = nu();
                leesKaal(pad);
                kaal.push_back(nu() - begin);
            }
            const double c = mediaan(controle), k = mediaan(kaal);
            std::printf("%s: check median %.0f ms, plain sequential read %.0f ms, ratio %.2f (%d runs)\n",
                        koud ? "cold" : "warm", c, k, k > 0 ? c / k : 0.0, HERHALINGEN);
            std::fflush(stdout);
        }

        // Attached from another open file: the first attach checks, a
        // second finds the same file checked.
        maakLegeDatabase(app, wxS("open.dbmk"));
        app.commitTransaktie();
        for (int keer = 1; keer <= 2; ++keer)
        {
            wxString alias = wxString::Format(wxS("ander%d"), keer);
            const double begin = nu();
            if (app.haakAan(wxFileName(pad), alias) != 0)
                stop("the file was not attached");
            std::printf("attach %d: %.0f ms\n", keer, nu() - begin);
        }
        app.stopDatabase();
        app.sluit();
    });
}
