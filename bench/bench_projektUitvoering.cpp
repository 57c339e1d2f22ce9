// Executing a project of 200 lines against a 100,000-item collection, the
// way the execution dialog's Apply does it (every line and the log row, or
// nothing, committed after), against the same stock updates, use counts
// and log insert done with plain SQL through the SQLite C API in one
// transaction on a connection of its own. The two take turns; prints the
// medians and their ratio. Run by hand in a Release build; it needs a
// display (xvfb-run will do).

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
    const int AANTAL_LIJNEN = 200;
    const int HERHALINGEN = 9;

    void vul(MorvikApplikatie& app)
    {
        startDatabase(app);
        app.beginTransaktie();
        vulVerzameling(app, AANTAL_ITEMS, false);
        // Enough stock for every round of both sides.
        app.executeEnkel(wxS("update komponenten0 set aantal=aantal+1000000"));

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
        app.walCheckpoint();
    }

    sqlite3_stmt* bereid(sqlite3* db, const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            stop("a plain statement did not prepare");
        return st;
    }

    bool voer(sqlite3* db, const char* sql)
    {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The plain program: the project's lines read, each line's stock taken
    // and its use counted, the log row written, in one transaction that is
    // rolled back when any step fails.
    bool voerUitKaal(sqlite3* db, int eenheden)
    {
        if (!voer(db, "begin immediate"))
            return false;
        sqlite3_stmt* lijnen = bereid(db, "select id,onderdeel,gebruiktAantal from projekt0 order by id");
        sqlite3_stmt* voorraad = bereid(db, "update komponenten0 set aantal=aantal-? where comp_id=?");
        sqlite3_stmt* gebruik = bereid(db, "update projekt0 set kumulatiefGebruiktAantal=kumulatiefGebruiktAantal+? where id=?");
        sqlite3_stmt* log = bereid(db, "insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) "
                                       "values((select id from projekten where naam=='projekt0'),?,?,date('now'))");
        bool goed = true;
        while (goed && sqlite3_step(lijnen) == SQLITE_ROW)
        {
            const int hoeveel = eenheden * sqlite3_column_int(lijnen, 2);
            sqlite3_bind_int(voorraad, 1, hoeveel);
            sqlite3_bind_int(voorraad, 2, sqlite3_column_int(lijnen, 1));
            goed = sqlite3_step(voorraad) == SQLITE_DONE && sqlite3_changes(db) == 1;
            sqlite3_reset(voorraad);
            sqlite3_bind_int(gebruik, 1, hoeveel);
            sqlite3_bind_int(gebruik, 2, sqlite3_column_int(lijnen, 0));
            goed = goed && sqlite3_step(gebruik) == SQLITE_DONE && sqlite3_changes(db) == 1;
            sqlite3_reset(gebruik);
        }
        sqlite3_bind_int(log, 1, eenheden);
        sqlite3_bind_text(log, 2, "plain run", -1, SQLITE_STATIC);
        goed = goed && sqlite3_step(log) == SQLITE_DONE;
        for (sqlite3_stmt* st : {lijnen, voorraad, gebruik, log})
            sqlite3_finalize(st);
        return voer(db, goed ? "commit" : "rollback") && goed;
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

        // The plain side on a connection of its own, with our page cache,
        // memory map and synchronous level.
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        sqlite3_busy_timeout(db, 5000);
        const wxString instellingen = wxString::Format(wxS("pragma cache_size=%d; pragma mmap_size=%d; pragma synchronous=%d;"),
                                                       app.executeScalar(wxS("pragma cache_size")),
                                                       app.executeScalar(wxS("pragma mmap_size")),
                                                       app.executeScalar(wxS("pragma synchronous")));
        voer(db, instellingen.utf8_str());
        std::printf("journal mode %s, synchronous %d on both connections\n",
                    static_cast<const char*>(app.ExecuteQuery(wxS("pragma journal_mode")).GetAsString(0).utf8_str()),
                    app.executeScalar(wxS("pragma synchronous")));

        const int eersteVoor = app.executeScalar(wxS("select aantal from komponenten0 where comp_id==1"));
        std::vector<double> a, b;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            double t0 = nu();
            if (app.voerUitProjekt(wxS("Synth"), 1, wxS("bench run"), 1) != 0 || app.commitTransaktie() != 0)
                stop("the execution failed");
            if (i > 0)
                a.push_back(nu() - t0);

            t0 = nu();
            if (!voerUitKaal(db, 1))
                stop("the plain execution failed");
            if (i > 0)
                b.push_back(nu() - t0);
        }
        sqlite3_close(db);

        // Both sides did the same work: line 0 is used once a unit.
        const int rondes = 2 * (HERHALINGEN + 1);
        const int eersteNa = app.executeScalar(wxS("select aantal from komponenten0 where comp_id==1"));
        const int logRijen = app.executeScalar(wxS("select count(*) from projektenUitgevoerd"));
        const int gebruikt = app.executeScalar(wxS("select kumulatiefGebruiktAantal from projekt0 where onderdeel==1"));
        if (eersteVoor - eersteNa != rondes || logRijen != rondes || gebruikt != rondes)
            stop("the two sides did not do the same work");

        const double ma = mediaan(a), mb = mediaan(b);
        std::printf("(a) voerUitProjekt, 200 lines, committed: %8.2f ms median of %d\n", ma, HERHALINGEN);
        std::printf("(b) plain SQL, one transaction:          %8.2f ms median of %d\n", mb, HERHALINGEN);
        std::printf("ratio a/b: %.2f (target at most 2)\n", ma / mb);

        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    }
    sluitAf();
    return 0;
}
