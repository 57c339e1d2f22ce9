// Reading a whole collection of 100,000 items the way the grid does it,
// against the same select stepped through the plain SQLite C API into
// plain structs, and a project's availability view of 200 lines. Prints
// the median of the runs of each, the ratio, the memory the held records
// take and the peak resident memory. Run by hand in a Release build; it
// needs a display (xvfb-run will do).

#include "morvikGeheugenPoel.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{
    const int AANTAL_ITEMS = 100000;
    const int AANTAL_LIJNEN = 200;
    const int HERHALINGEN = 7;

    struct KaleRij
    {
        std::string naam, verpakking, fabrikant, beschrijving, url, streepjeskode, lokatie, maakDatum, modDatum;
        int aantal = 0;
        double eenheidprijs = 0.0, waarde = 0.0;
        int afbeeldingAanwezig = 0, streepjesAfbeeldingAanwezig = 0;
    };

    std::string kolomTekst(sqlite3_stmt* st, int i)
    {
        const unsigned char* t = sqlite3_column_text(st, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }

    // The strongest plain form: room for every row at once.
    void leesKaal(sqlite3* db, std::vector<KaleRij>& rijen)
    {
        rijen.reserve(AANTAL_ITEMS);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select * from kompZicht0", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
        {
            KaleRij r;
            r.naam = kolomTekst(st, 0);
            r.verpakking = kolomTekst(st, 1);
            r.fabrikant = kolomTekst(st, 2);
            r.beschrijving = kolomTekst(st, 3);
            r.url = kolomTekst(st, 4);
            r.streepjeskode = kolomTekst(st, 5);
            r.lokatie = kolomTekst(st, 6);
            r.aantal = sqlite3_column_int(st, 7);
            r.eenheidprijs = sqlite3_column_double(st, 8);
            r.waarde = sqlite3_column_double(st, 9);
            r.maakDatum = kolomTekst(st, 10);
            r.modDatum = kolomTekst(st, 11);
            r.afbeeldingAanwezig = sqlite3_column_int(st, 12);
            r.streepjesAfbeeldingAanwezig = sqlite3_column_int(st, 13);
            rijen.push_back(std::move(r));
        }
        sqlite3_finalize(st);
    }

    double nu()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    double mediaan(std::vector<double> tijden)
    {
        std::sort(tijden.begin(), tijden.end());
        return tijden[tijden.size() / 2];
    }

    size_t heapInGebruik()
    {
        struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    void stop(const char* waarom)
    {
        std::fprintf(stderr, "bench: %s\n", waarom);
        std::exit(1);
    }

    void vul(MorvikApplikatie& app)
    {
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        if (app.startDatabase() != 0)
            stop("the database did not start");
        std::mt19937 kans(2024);
        const char* makers[] = {"Texas Instruments", "Analog Devices", "NXP", "Microchip", "STMicroelectronics", "Vishay",
                                "Murata", "TDK", "Bourns", "Yageo", "Kemet", "Infineon", "ON Semi", "Rohm", "Nexperia",
                                "Diodes Inc", "Panasonic", "Wurth", "Littelfuse", "Maxim"};
        const char* soorten[] = {"Resistor", "Capacitor", "Op-amp", "Voltage regulator", "MOSFET", "Diode", "Inductor",
                                 "Microcontroller", "Connector", "Crystal"};
        app.beginTransaktie();
        for (int i = 1; i <= 50; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into verpakkingen(id,naam,beschrijving) values(%d,'PKG-%02d','Package style %d')"), i, i, i));
        for (int i = 1; i <= 20; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into fabrikanten(id,naam) values(%d,'%s')"), i, makers[i - 1]));
        for (int i = 1; i <= 30; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into lokaties(id,naam) values(%d,'Cabinet %c drawer %02d')"), i, 'A' + i % 5, i));
        app.executeEnkel(wxS("insert into verzamelingen(naam,zicht,label,soort,valutasymbool) values('komponenten0','kompZicht0','Parts',2,'EUR')"));
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection table was not made");
        // A bulk load without the thumbnail-cache trigger, which looks the
        // whole cache through for every new item; made again afterwards.
        app.executeEnkel(wxS("drop trigger if exists temp.maakAfbeeldingenCache0"));

        wxSQLite3Statement st = app.PrepareStatement(
            "insert into komponenten0(naam,verpakking,fabrikant,beschrijving,url,streepjeskode,lokatie,aantal,eenheidprijs,maakDatum,modDatum) "
            "values(?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < AANTAL_ITEMS; ++i)
        {
            const char* soort = soorten[kans() % 10];
            st.Bind(1, wxString::Format(wxS("%s-%06d"), soort, i));
            st.Bind(2, static_cast<int>(kans() % 50 + 1));
            st.Bind(3, static_cast<int>(kans() % 20 + 1));
            st.Bind(4, wxString::Format(wxS("%s, %d%% tolerance, rated %d V, lot %d"), soort, static_cast<int>(kans() % 10 + 1),
                                        static_cast<int>(kans() % 100 + 5), i % 997));
            st.Bind(5, wxString::Format(wxS("https://parts.example.com/p/%06d"), i));
            st.Bind(6, wxString::Format(wxS("%013lld"), 4006381000000LL + i));
            st.Bind(7, static_cast<int>(kans() % 30 + 1));
            st.Bind(8, static_cast<int>(kans() % 5000));
            st.Bind(9, static_cast<double>(kans() % 100000) / 1000.0);
            st.Bind(10, wxString::Format(wxS("20%02d-%02d-%02d"), 10 + static_cast<int>(kans() % 14), 1 + static_cast<int>(kans() % 12),
                                         1 + static_cast<int>(kans() % 28)));
            st.Bind(11, wxS("2024-06-01"));
            st.ExecuteUpdate();
            st.Reset();
        }
        st.Finalize();
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection triggers were not made again");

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
    // Never the user's own settings: a private home for this run.
    char sjabloon[] = "/tmp/morvikbenchXXXXXX";
    const char* thuis = mkdtemp(sjabloon);
    if (!thuis)
        stop("no temporary folder");
    const std::string map(thuis);
    for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        setenv(naam, map.c_str(), 1);

    if (!wxEntryStart(argc, argv))
        stop("the GUI toolkit could not start (run under xvfb-run)");
    delete wxLog::SetActiveTarget(new wxLogStderr);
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
            leesKaal(db, rijen);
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
        auto gehouden = [] {
            return static_cast<long long>(heapInGebruik()) - static_cast<long long>(MorvikGeheugenPoel::gereserveerd())
                + static_cast<long long>(MorvikGeheugenPoel::inGebruik());
        };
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
            leesKaal(db, rijen);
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

        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    }
    wxEntryCleanup();
    if (!wxFileName::Rmdir(wxString::FromUTF8(map.c_str()), wxPATH_RMDIR_RECURSIVE))
        std::fprintf(stderr, "bench: %s was not removed\n", map.c_str());
    return 0;
}
