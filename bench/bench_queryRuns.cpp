// A quick-search keystroke in the main window on a collection of 100,000
// items: from the search timer firing to the grid holding the new rows,
// against the same statement stepped through the plain SQLite C API into
// plain structs in the same run. Prints the medians, their ratio and the
// search delay the window learned from the refreshes. Sizing mode 0. Run by
// hand in a Release build under xvfb-run.

#include "MorvikVensterDB.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/srchctrl.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    const int AANTAL_ITEMS = 100000;
    const int HERHALINGEN = 9;

    double nu()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    double mediaan(std::vector<double> tijden)
    {
        std::sort(tijden.begin(), tijden.end());
        return tijden[tijden.size() / 2];
    }

    void stop(const char* waarom)
    {
        std::fprintf(stderr, "bench: %s\n", waarom);
        std::exit(1);
    }

    struct KaleRij
    {
        std::string tekst[9];
        int aantal = 0;
        double prijs = 0.0, waarde = 0.0;
        int beeld = 0, streepjes = 0;
    };

    size_t leesKaal(sqlite3* db, const std::string& sql)
    {
        std::vector<KaleRij> rijen;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            stop("the plain statement did not prepare");
        while (sqlite3_step(st) == SQLITE_ROW)
        {
            KaleRij r;
            for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 11})
            {
                const unsigned char* t = sqlite3_column_text(st, i);
                r.tekst[i < 7 ? i : i - 3] = t ? reinterpret_cast<const char*>(t) : "";
            }
            r.aantal = sqlite3_column_int(st, 7);
            r.prijs = sqlite3_column_double(st, 8);
            r.waarde = sqlite3_column_double(st, 9);
            r.beeld = sqlite3_column_int(st, 12);
            r.streepjes = sqlite3_column_int(st, 13);
            rijen.push_back(std::move(r));
        }
        sqlite3_finalize(st);
        return rijen.size();
    }

    void vul(MorvikApplikatie& app)
    {
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        if (app.startDatabase() != 0)
            stop("the database did not start");
        std::mt19937 kans(2024);
        const char* soorten[] = {"Resistor", "Capacitor", "Op-amp", "Regulator", "MOSFET",
                                 "Diode", "Inductor", "Microcontroller", "Connector", "Crystal"};
        app.beginTransaktie();
        for (int i = 1; i <= 50; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into verpakkingen(id,naam) values(%d,'PKG-%02d')"), i, i));
        for (int i = 1; i <= 20; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into fabrikanten(id,naam) values(%d,'Maker %02d')"), i, i));
        for (int i = 1; i <= 30; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into lokaties(id,naam) values(%d,'Drawer %02d')"), i, i));
        app.executeEnkel(wxS("insert into verzamelingen(naam,zicht,label,soort,valutasymbool) "
                             "values('komponenten0','kompZicht0','Parts',2,'EUR')"));
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection table was not made");
        app.executeEnkel(wxS("drop trigger if exists temp.maakAfbeeldingenCache0"));
        wxSQLite3Statement st = app.PrepareStatement(
            "insert into komponenten0(naam,verpakking,fabrikant,beschrijving,url,streepjeskode,lokatie,aantal,"
            "eenheidprijs,maakDatum,modDatum) values(?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < AANTAL_ITEMS; ++i)
        {
            const char* soort = soorten[kans() % 10];
            st.Bind(1, wxString::Format(wxS("%s-%06d"), soort, i));
            st.Bind(2, static_cast<int>(kans() % 50 + 1));
            st.Bind(3, static_cast<int>(kans() % 20 + 1));
            st.Bind(4, wxString::Format(wxS("%s, lot %d"), soort, i % 997));
            st.Bind(5, wxString::Format(wxS("https://parts.example.com/p/%06d"), i));
            st.Bind(6, wxString::Format(wxS("%013lld"), 4006381000000LL + i));
            st.Bind(7, static_cast<int>(kans() % 30 + 1));
            st.Bind(8, static_cast<int>(kans() % 5000));
            st.Bind(9, static_cast<double>(kans() % 100000) / 1000.0);
            st.Bind(10, wxS("2024-05-01"));
            st.Bind(11, wxS("2024-06-01"));
            st.ExecuteUpdate();
            st.Reset();
        }
        st.Finalize();
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection triggers were not made again");
        app.maakAlleVerzamelingenZicht(true);
        app.commitTransaktie();
        app.walCheckpoint();
    }

    class BenchVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::queryTimer;
        using MorvikVensterDB::queryVertraging;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::zoekMethode;
    };
}

int main(int argc, char** argv)
{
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
        wxGUIEventLoop lus;
        wxEventLoopBase::SetActive(&lus);
        MorvikApplikatie& app = wxGetApp();
        const wxString pad = wxString::FromUTF8(map.c_str()) + wxS("/bench.dbmk");
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        vul(app);

        auto* venster = new BenchVenster(nullptr);
        venster->Show();
        if (venster->morvikStart(true, false, false) != 0)
            stop("the window did not start the database");
        venster->kolomAanpassing = 0;
        venster->zoekMethode = 0;

        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        sqlite3_exec(db, wxString::Format(wxS("pragma cache_size=%d; pragma mmap_size=%d;"),
                                          app.executeScalar(wxS("pragma cache_size")),
                                          app.executeScalar(wxS("pragma mmap_size")))
                             .utf8_str(),
                     nullptr, nullptr, nullptr);

        // The term typed; a keystroke's query runs when the timer fires.
        // Both forms take turns, so a busy machine slows both alike; the
        // first round warms the caches.
        std::vector<double> vensterTijden, kaleTijden;
        int rijen = 0;
        size_t kaleRijen = 0;
        std::string sql;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            venster->simpelZoeken->ChangeValue(i % 2 ? wxS("resistor") : wxS("Resistor"));
            wxTimerEvent vuur(venster->queryTimer);
            const double t0 = nu();
            venster->queryTimerHandler(vuur);
            const double t1 = nu();
            rijen = venster->geefGrid()->GetNumberRows();
            sql = std::string(venster->geefGridBasis()->geefLaatsteQuery().utf8_str());
            const double t2 = nu();
            kaleRijen = leesKaal(db, sql);
            const double t3 = nu();
            if (i > 0)
            {
                vensterTijden.push_back(t1 - t0);
                kaleTijden.push_back(t3 - t2);
            }
        }
        sqlite3_close(db);
        const double mv = mediaan(vensterTijden), mk = mediaan(kaleTijden);
        std::printf("statement: %s\n", sql.c_str());
        std::printf("timer fired -> grid holds the rows: %8.1f ms median of %d (%d rows of %d)\n", mv, HERHALINGEN, rijen,
                    AANTAL_ITEMS);
        std::printf("plain LIKE scan, C API into structs: %8.1f ms median of %d (%zu rows)\n", mk, HERHALINGEN, kaleRijen);
        std::printf("ratio: %.2f (target at most 1.5)\n", mv / mk);
        std::printf("adaptive search delay after %d refreshes: %d ms\n", HERHALINGEN + 2,
                    venster->queryVertraging.geefWaarde());

        venster->Destroy();
        while (lus.Pending())
            lus.Dispatch();
        wxTheApp->ProcessIdle();
        wxEventLoopBase::SetActive(nullptr);
    }
    wxEntryCleanup();
    if (!wxFileName::Rmdir(wxString::FromUTF8(map.c_str()), wxPATH_RMDIR_RECURSIVE))
        std::fprintf(stderr, "bench: %s was not removed\n", map.c_str());
    return 0;
}
