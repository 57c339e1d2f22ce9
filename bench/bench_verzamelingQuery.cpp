// Reading a whole collection of 100,000 items the way the grid does it,
// against the same select stepped through the plain SQLite C API into
// plain structs, and a project's availability view of 200 lines. Prints
// the median of the runs of each, the ratio, the memory the held records
// take and the peak resident memory. Run by hand in a Release build; it
// needs a display (xvfb-run will do).

#include "benchHulp.h"
#include "morvikGeheugenPoel.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL_LIJNEN = 200;
    const int HERHALINGEN = 7;

    void vul(MorvikApplikatie& app)
    {
        startDatabase(app);
        app.beginTransaktie();
        vulVerzameling(app, AANTAL_ITEMS, false);

        app.executeEnkel(wxS("insert into projekten(naam,zicht,label,maakDatum,modDatum) values('projekt0','projektZicht0','Synth','2024-01-01','2024-01-01')"));
        app.maakAlleVerzamelingenZicht(true);
        if (app.maakProjektTrigger(wxS("projekt0"), true, false) != 0)
            stop("the project table was not made");
        for (int i = 0; i < AANTAL_LIJNEN; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into projekt0(verzameling,onderdeel,gebruiktAantal,kommentaar,toewijzingDatum) "
                                                  "values((select id from verzamelingen where naam=='komponenten0'),%d,%d,'line %d','2024-02-02')"),
                                              1 + i * 499, 1 + i % 7, i));
        app.maakAlleVerzamelingenZicht(true);
        app.maakHitLijstZichten();
        app.maakAlleProjektenZicht(true);
        app.commitTransaktie();
        // Both connections read the file itself, not a long write-ahead log.
        app.walCheckpoint();
    }
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    startToolkit(argc, argv, false);
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString pad = wxString::FromUTF8(map.c_str()) + wxS("/bench.dbmk");
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        const double begin = nu();
        vul(app);
        std::printf("database built: %d items, %d project lines in %.0f ms\n", AANTAL_ITEMS, AANTAL_LIJNEN, nu() - begin);

        if (app.selecteerVerzameling(1, wxS("Parts")) != 0 || app.selecteerProjekt(1, wxS("Synth")) != 0)
            stop("selection failed");
        const wxString select = wxS("select * from kompZicht0");

        // The same select through the C API into plain structs, on a
        // connection of its own with the page cache and memory map of ours,
        // so that both read from memory after the first run.
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        const wxString instellingen = wxString::Format(wxS("pragma cache_size=%d; pragma mmap_size=%d;"),
                                                       app.executeScalar(wxS("pragma cache_size")),
                                                       app.executeScalar(wxS("pragma mmap_size")));
        sqlite3_exec(db, instellingen.utf8_str(), nullptr, nullptr, nullptr);
        std::printf("page cache %d, memory map %d bytes on both connections\n", app.executeScalar(wxS("pragma cache_size")),
                    app.executeScalar(wxS("pragma mmap_size")));

        // (a) and (b) take turns, so that a busy machine slows both alike.
        // The first round warms the caches and builds the column map.
        std::vector<double> a, a2, b;
        size_t rijenA = 0, rijenB = 0;
        auto kaal = [&](int ronde) {
            std::vector<KaleRij> rijen;
            const double t0 = nu();
            leesKaal(db, "select * from kompZicht0", rijen);
            if (ronde > 0)
                b.push_back(nu() - t0);
            rijenB = rijen.size();
        };
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            {
                KomponentLijst lijst;
                const double t0 = nu();
                if (app.query(select, lijst, wxEmptyString) != 0)
                    stop("the item query failed");
                if (i > 0)
                    a.push_back(nu() - t0);
                rijenA = lijst.size();
            }
            kaal(i);
        }
        // (a2) reads again into one list kept between rounds, as the grid
        // does; its time includes deleting the rows read before.
        KomponentLijst gridLijst;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            const double t0 = nu();
            if (app.query(select, gridLijst, wxEmptyString) != 0)
                stop("the item query failed");
            if (i > 0)
                a2.push_back(nu() - t0);
            if (gridLijst.size() != rijenA)
                stop("the kept list read another number of rows");
            kaal(i);
        }
        gridLijst.Clear();

        // (c) the project's availability view through query.
        std::vector<double> c;
        size_t lijnen = 0;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            ProjektOnderdeelLijst lijst;
            const double t0 = nu();
            if (app.query(wxS("select * from projektZicht0"), lijst, wxEmptyString) != 0)
                stop("the project query failed");
            if (i > 0)
                c.push_back(nu() - t0);
            lijnen = lijst.size();
        }

        // Memory held per row: what the heap grew by, less what the record
        // pool took for slots it keeps, plus the pool's slots handed out.
        malloc_trim(0);
        long long perItem = 0, perRij = 0;
        {
            const long long voor = gehouden();
            KomponentLijst lijst;
            app.query(select, lijst, wxEmptyString);
            perItem = (gehouden() - voor) / static_cast<long long>(std::max<size_t>(lijst.size(), 1));
        }
        malloc_trim(0);
        {
            const long long voor = gehouden();
            std::vector<KaleRij> rijen;
            leesKaal(db, "select * from kompZicht0", rijen);
            perRij = (gehouden() - voor) / static_cast<long long>(std::max<size_t>(rijen.size(), 1));
        }
        sqlite3_close(db);
        struct rusage gebruik;
        getrusage(RUSAGE_SELF, &gebruik);

        const double ma = mediaan(a), ma2 = mediaan(a2), mb = mediaan(b), mc = mediaan(c);
        std::printf("(a) query into a new KomponentLijst:  %8.1f ms median of %d (%zu rows)\n", ma, HERHALINGEN, rijenA);
        std::printf("(a2) query again into the kept list:  %8.1f ms median of %d (old rows deleted)\n", ma2, HERHALINGEN);
        std::printf("(b) plain SQLite C API into structs:  %8.1f ms median of %zu (%zu rows)\n", mb, b.size(), rijenB);
        std::printf("(c) project availability view query:  %8.2f ms median of %d (%zu lines)\n", mc, HERHALINGEN, lijnen);
        std::printf("ratio a/b: %.2f, a2/b: %.2f (target at most 1.5, with the grid refresh on top)\n", ma / mb, ma2 / mb);
        std::printf("memory per item held: %lld bytes (target at most 1024; plain structs %lld)\n", perItem, perRij);
        std::printf("record pool: %zu KB reserved, %zu KB in use\n", MorvikGeheugenPoel::gereserveerd() / 1024,
                    MorvikGeheugenPoel::inGebruik() / 1024);
        std::printf("peak resident memory: %ld KB\n", gebruik.ru_maxrss);
        meldSanitizerGeheugen();

        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    }
    sluitAf();
    return 0;
}
