#ifndef BENCHHULP_H
#define BENCHHULP_H

// What the benchmark programs share: a private home for the run, the
// toolkit's start, a clock, the median, handling waiting events, the
// 100,000-item collection most of them read, the plain C API read they are
// measured against, the heap figure their memory per item comes from and a
// process's resident memory. Header only: each benchmark is one program of
// its own.

#include "morvikGeheugenPoel.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace benchHulp
{
    constexpr int AANTAL_ITEMS = 100000;

    // The folder of this run, removed again also when a benchmark stops.
    inline std::string& thuisMap()
    {
        static std::string map;
        return map;
    }

    inline void ruimThuisOp()
    {
        std::string& map = thuisMap();
        if (map.empty())
            return;
        std::error_code fout;
        std::filesystem::remove_all(map, fout);
        if (fout)
            std::fprintf(stderr, "bench: %s was not removed\n", map.c_str());
        map.clear();
    }

    [[noreturn]] inline void stop(const char* waarom)
    {
        std::fprintf(stderr, "bench: %s\n", waarom);
        ruimThuisOp();
        std::exit(1);
    }

    // Never the user's own settings: HOME, the XDG folders and TMPDIR point
    // at a folder of this run. Returns that folder.
    inline std::string maakPriveThuis()
    {
        char sjabloon[] = "/tmp/morvikbenchXXXXXX";
        const char* thuis = mkdtemp(sjabloon);
        if (!thuis)
            stop("no temporary folder");
        thuisMap() = thuis;
        for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            setenv(naam, thuis, 1);
        return thuisMap();
    }

    // Starts the toolkit (a display is needed: xvfb-run) with log records
    // on standard error; beelden also loads the image handlers.
    inline void startToolkit(int& argc, char** argv, bool beelden)
    {
        if (!wxEntryStart(argc, argv))
            stop("the GUI toolkit could not start (run under xvfb-run)");
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (beelden)
            wxInitAllImageHandlers();
    }

    // Ends the toolkit and removes the run's folder.
    inline void sluitAf()
    {
        wxEntryCleanup();
        ruimThuisOp();
    }

    // A benchmark's run: a private home, the toolkit and an active event
    // loop around werk(lus, app, home folder), then the loop, the toolkit
    // and the folder gone again. Returns main's exit code.
    template <typename Werk>
    int metLus(int& argc, char** argv, bool beelden, Werk werk)
    {
        const std::string map = maakPriveThuis();
        startToolkit(argc, argv, beelden);
        {
            wxGUIEventLoop lus;
            wxEventLoopBase::SetActive(&lus);
            werk(static_cast<wxEventLoopBase&>(lus), wxGetApp(), map);
            wxEventLoopBase::SetActive(nullptr);
        }
        sluitAf();
        return 0;
    }

    // Milliseconds on a steady clock.
    inline double nu()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    inline double mediaan(std::vector<double> tijden)
    {
        if (tijden.empty())
            return 0.0;
        std::sort(tijden.begin(), tijden.end());
        return tijden[tijden.size() / 2];
    }

    // Handles what is waiting, the idle pass included (that is when wx
    // deletes destroyed windows and runs work queued with CallAfter).
    inline void verwerkEvents(wxEventLoopBase& lus)
    {
        while (lus.Pending())
            lus.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // The collection "Parts" (komponenten0, view kompZicht0) with 50
    // packages, 20 makers, 30 locations and the items, inside the caller's
    // transaction on a started database. korteTeksten gives numbered makers,
    // short descriptions and one introduction date; otherwise makers have
    // names and descriptions and dates vary as in a real collection. The
    // same seed gives the same file every run.
    inline void vulVerzameling(MorvikApplikatie& app, int aantal, bool korteTeksten)
    {
        std::mt19937 kans(2024);
        const char* makers[] = {"Texas Instruments", "Analog Devices", "NXP", "Microchip", "STMicroelectronics", "Vishay",
                                "Murata", "TDK", "Bourns", "Yageo", "Kemet", "Infineon", "ON Semi", "Rohm", "Nexperia",
                                "Diodes Inc", "Panasonic", "Wurth", "Littelfuse", "Maxim"};
        const char* soorten[] = {"Resistor", "Capacitor", "Op-amp", "Voltage regulator", "MOSFET", "Diode", "Inductor",
                                 "Microcontroller", "Connector", "Crystal"};
        for (int i = 1; i <= 50; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into verpakkingen(id,naam,beschrijving) values(%d,'PKG-%02d','Package style %d')"), i, i, i));
        for (int i = 1; i <= 20; ++i)
        {
            const wxString maker = korteTeksten ? wxString::Format(wxS("Maker %02d"), i) : wxString::FromUTF8(makers[i - 1]);
            app.executeEnkel(wxString::Format(wxS("insert into fabrikanten(id,naam) values(%d,'%s')"), i, maker));
        }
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
        for (int i = 0; i < aantal; ++i)
        {
            const char* soort = soorten[kans() % 10];
            st.Bind(1, wxString::Format(wxS("%s-%06d"), soort, i));
            st.Bind(2, static_cast<int>(kans() % 50 + 1));
            st.Bind(3, static_cast<int>(kans() % 20 + 1));
            if (korteTeksten)
                st.Bind(4, wxString::Format(wxS("%s, lot %d"), soort, i % 997));
            else
                st.Bind(4, wxString::Format(wxS("%s, %d%% tolerance, rated %d V, lot %d"), soort, static_cast<int>(kans() % 10 + 1),
                                            static_cast<int>(kans() % 100 + 5), i % 997));
            st.Bind(5, wxString::Format(wxS("https://parts.example.com/p/%06d"), i));
            st.Bind(6, wxString::Format(wxS("%013lld"), 4006381000000LL + i));
            st.Bind(7, static_cast<int>(kans() % 30 + 1));
            st.Bind(8, static_cast<int>(kans() % 5000));
            st.Bind(9, static_cast<double>(kans() % 100000) / 1000.0);
            if (korteTeksten)
                st.Bind(10, wxS("2024-01-01"));
            else
                st.Bind(10, wxString::Format(wxS("20%02d-%02d-%02d"), 10 + static_cast<int>(kans() % 14), 1 + static_cast<int>(kans() % 12),
                                             1 + static_cast<int>(kans() % 28)));
            st.Bind(11, wxS("2024-06-01"));
            st.ExecuteUpdate();
            st.Reset();
        }
        st.Finalize();
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection triggers were not made again");
    }

    // The program's columns made and the open file's database started.
    inline void startDatabase(MorvikApplikatie& app)
    {
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        if (app.startDatabase() != 0)
            stop("the database did not start");
    }

    // A new, empty database file of this name in the run's folder, opened
    // and started; returns its path.
    inline wxString maakLegeDatabase(MorvikApplikatie& app, const wxString& naam = wxS("bench.dbmk"))
    {
        const wxString pad = wxString::FromUTF8(thuisMap().c_str()) + wxS("/") + naam;
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        startDatabase(app);
        return pad;
    }

    // A new database file "bench.dbmk" in the run's folder, opened and
    // started with its tables and filled with a collection "Parts" of
    // aantal items; returns its path.
    inline wxString maakGevuldeDatabase(MorvikApplikatie& app, int aantal, bool korteTeksten)
    {
        const wxString pad = maakLegeDatabase(app);
        app.beginTransaktie();
        vulVerzameling(app, aantal, korteTeksten);
        app.maakAlleVerzamelingenZicht(true);
        app.commitTransaktie();
        app.walCheckpoint();
        return pad;
    }

    // Gives each item a 150 x 150 picture (soorten 1) or a picture and a
    // bar-code picture (2), all different so that decoder and encoder do
    // real work, in one transaction; stops the run when one is not stored.
    inline void geefAfbeeldingen(MorvikApplikatie& app, KomponentLijst& items, int soorten)
    {
        app.beginTransaktie();
        for (size_t i = 0; i < items.GetCount(); ++i)
            for (int soort = 0; soort < soorten; ++soort)
            {
                wxImage beeld(150, 150);
                unsigned char* p = beeld.GetData();
                for (int j = 0; j < 150 * 150 * 3; ++j)
                    p[j] = static_cast<unsigned char>((j * (7 + soort) + static_cast<int>(i) * 13) & 0xFF);
                beeld.SetType(wxBITMAP_TYPE_PNG);
                if (app.veranderAfbeelding(items[i], soort, beeld, 0) != 0)
                    stop("a picture was not stored");
            }
        app.commitTransaktie();
    }

    // A row of the collection view as a plain program would hold it.
    struct KaleRij
    {
        std::string naam, verpakking, fabrikant, beschrijving, url, streepjeskode, lokatie, maakDatum, modDatum;
        int aantal = 0;
        double eenheidprijs = 0.0, waarde = 0.0;
        int afbeeldingAanwezig = 0, streepjesAfbeeldingAanwezig = 0;
    };

    inline std::string kolomTekst(sqlite3_stmt* st, int i)
    {
        const unsigned char* t = sqlite3_column_text(st, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }

    // The statement over the collection view stepped through the plain
    // SQLite C API, in its strongest form: room for every row at once.
    inline void leesKaal(sqlite3* db, const char* sql, std::vector<KaleRij>& rijen)
    {
        rijen.reserve(AANTAL_ITEMS);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            stop("the plain statement did not prepare");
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

    // AddressSanitizer has an allocator of its own, which mallinfo2 does
    // not see: the memory figures mean nothing in such a build.
    inline void meldSanitizerGeheugen()
    {
#if defined(__SANITIZE_ADDRESS__)
        std::printf("note: a sanitizer build; its memory figures are not the program's (use a Release build)\n");
#endif
    }

    // Bytes the program holds on the heap (the allocator's in-use figure)
    // plus the record pool's slots handed out (the pool maps its own
    // regions, outside the allocator): what a list of records holds, not
    // what the pool keeps warm for the next reload.
    inline long long gehouden()
    {
        struct mallinfo2 info = mallinfo2();
        return static_cast<long long>(info.uordblks + info.hblkhd) + static_cast<long long>(MorvikGeheugenPoel::inGebruik());
    }

    // A process's resident memory in KB (VmRSS) and the part of it in huge
    // pages (AnonHugePages); -1 where the kernel does not tell.
    struct Resident
    {
        long long kb = -1;
        long long grotePaginasKB = -1;
    };

    inline Resident residentVan(pid_t proces)
    {
        Resident r;
        const std::string map = "/proc/" + std::to_string(proces);
        std::string naam;
        long long waarde = 0;
        std::ifstream status(map + "/status");
        while (status >> naam)
            if (naam == "VmRSS:" && status >> waarde)
                r.kb = waarde;
        std::ifstream rollup(map + "/smaps_rollup");
        while (rollup >> naam)
            if (naam == "AnonHugePages:" && rollup >> waarde)
                r.grotePaginasKB = waarde;
        return r;
    }
}

#endif
