// Generating part numbers for 1,000 selected items of a 20,000-item
// collection the way the window's command does it: each record completed
// with its stored pictures, a number made for it (free in the table and
// not handed out earlier in the run) and all of them stored in one
// transaction. Prints the median of the whole run and its cost per item,
// next to a plain read of the same 1,000 rows through the SQLite C API.
// Run by hand in a Release build; it needs a display (xvfb-run will do).

#include "benchHulp.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL_IN_VERZAMELING = 20000;
    const int AANTAL_NUMMERS = 1000;
    const int HERHALINGEN = 5;

    // One run of the command: returns false when something was refused.
    bool nummer(MorvikApplikatie& app, const KomponentLijst& gekozen)
    {
        KomponentLijst lijst;
        for (size_t i = 0; i < gekozen.size(); ++i)
        {
            Komponent komponent(gekozen.Item(i));
            if (app.geefVolledigeKomponent(komponent) != 0 || app.maakStreepjesKode(komponent) != 0)
                return false;
            lijst.Add(komponent);
        }
        return app.veranderKomponenten(lijst, 0, 0) == 0;
    }
}

int main(int argc, char** argv)
{
    maakPriveThuis();
    startToolkit(argc, argv, false);
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString pad = maakGevuldeDatabase(app, AANTAL_IN_VERZAMELING, false);

        KomponentLijst alle;
        if (app.geefKomponentenVanLabel(wxS("Parts"), alle, wxS(" order by 1 asc")) != 0 ||
            static_cast<int>(alle.size()) != AANTAL_IN_VERZAMELING)
            stop("the collection did not read back");
        // Every twentieth item, spread over the table as a user's selection.
        KomponentLijst gekozen;
        for (int i = 0; i < AANTAL_NUMMERS; ++i)
            gekozen.Add(alle.Item(static_cast<size_t>(i) * (AANTAL_IN_VERZAMELING / AANTAL_NUMMERS)));

        std::vector<double> tijden;
        for (int r = 0; r < HERHALINGEN; ++r)
        {
            const double begin = nu();
            if (!nummer(app, gekozen))
                stop("generating part numbers failed");
            tijden.push_back(nu() - begin);
        }

        const double m = mediaan(tijden);
        std::printf("part numbers for %d of %d items: median %.0f ms (%.3f ms per item), %d runs\n", AANTAL_NUMMERS,
                    AANTAL_IN_VERZAMELING, m, m / AANTAL_NUMMERS, HERHALINGEN);
        std::fflush(stdout);

        // The window keeps a transaction open between commands.
        app.commitTransaktie();

        // The plain side: the same rows read by id on a connection of its own.
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        sqlite3_busy_timeout(db, 5000);
        std::vector<double> kaal;
        for (int r = 0; r < HERHALINGEN; ++r)
        {
            const double begin = nu();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select * from komponenten0 where comp_id=?", -1, &st, nullptr) != SQLITE_OK)
            {
                std::fprintf(stderr, "bench: %s\n", sqlite3_errmsg(db));
                stop("the plain statement did not prepare");
            }
            for (int i = 0; i < AANTAL_NUMMERS; ++i)
            {
                sqlite3_bind_int(st, 1, 1 + i * (AANTAL_IN_VERZAMELING / AANTAL_NUMMERS));
                while (sqlite3_step(st) == SQLITE_ROW)
                {
                }
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            kaal.push_back(nu() - begin);
        }
        sqlite3_close(db);

        std::printf("plain read of the same rows: median %.1f ms\n", mediaan(kaal));
        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    }
    sluitAf();
    return 0;
}
