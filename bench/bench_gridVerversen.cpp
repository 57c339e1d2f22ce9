// The grid's whole refresh of a 100,000-item collection: the quick search's
// statement read into the records through MorvikGridBasis, the view told
// its row count, and one paint of a full screen (1280x1024) of a real
// wxGrid set up as the main window sets it up; against the same statement
// stepped through the plain SQLite C API into plain structs. The two take
// turns, so that a busy machine slows both alike. Every statement run on the
// program's connection is counted: a repaint must run none. Prints the
// medians, the ratio (target at most 1.5), the memory held per item (target
// at most 1 KB, records and grid) and the statements of each step. Run by
// hand in a Release build under xvfb-run -s "-screen 0 1280x1024x24".

#include "benchHulp.h"
#include "morvikVensterHaak.h"
#include "morvikgrid.h"

#include <wx/dcclient.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 7;
    const int SCHERM_BREEDTE = 1280;
    const int SCHERM_HOOGTE = 1024;
    // The main window's column width before a collection stored its own.
    const int KOLOM_BREEDTE = 100;

    // The main window as the grid table sees it: the grid asks it nothing
    // that matters here.
    class StilHoofdVenster : public MorvikVensterHaak
    {
    public:
        void vraagSelektieHerstelAan() override {}
        void verversGridEnLijsten() override {}
        wxWindow* geefDialoogOuder() override { return nullptr; }
    };

    // Statements SQLite started on the program's connections: every
    // connection opened while the counter is registered counts.
    int statementen = 0;

    int telStatement(unsigned, void*, void*, void*)
    {
        ++statementen;
        return 0;
    }

    int telOpVerbinding(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &telStatement, nullptr);
        return SQLITE_OK;
    }

    // The statements since the last call.
    int neemStatementen()
    {
        const int n = statementen;
        statementen = 0;
        return n;
    }

    // Counts the paints of the grid's cell area.
    class VerfTeller : public wxEventFilter
    {
    public:
        explicit VerfTeller(wxWindow* cellen) : cellen(cellen) {}
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == cellen)
                ++aantal;
            return Event_Skip;
        }
        int aantal = 0;

    private:
        wxWindow* cellen;
    };

    // Resident memory of this process in bytes.
    long long residentGeheugen()
    {
        std::ifstream statm("/proc/self/statm");
        long long paginas = 0, resident = 0;
        statm >> paginas >> resident;
        return resident * sysconf(_SC_PAGESIZE);
    }

    void vul(MorvikApplikatie& app)
    {
        startDatabase(app);
        app.beginTransaktie();
        vulVerzameling(app, AANTAL_ITEMS, false);
        app.maakAlleVerzamelingenZicht(true);
        app.maakHitLijstZichten();
        app.maakAlleProjektenZicht(true);
        app.commitTransaktie();
        // Both connections read the file itself, not a long write-ahead log.
        app.walCheckpoint();
    }

    // The grid as the main window makes it: its colours and font through
    // the default cell attributes, rows as high as the font needs, whole
    // rows selected, the grid's cell types.
    wxGrid* maakGrid(wxFrame* frame, MorvikGridBasis* tabel)
    {
        auto* grid = new wxGrid(frame, wxID_ANY);
        const wxColour tekstKleur(0, 0, 160);
        grid->SetForegroundColour(tekstKleur);
        grid->SetBackgroundColour(*wxWHITE);
        const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
        grid->SetFont(font);
        grid->SetDefaultColSize(grid->FromDIP(25), false);
        grid->SetRowLabelSize(grid->FromDIP(25));
        grid->SetTable(tabel, true, wxGrid::wxGridSelectRows);
        tabel->registreerCelTypen(grid);
        grid->SetDefaultCellTextColour(tekstKleur);
        grid->SetDefaultCellBackgroundColour(*wxWHITE);
        grid->SetDefaultCellFont(font);
        wxClientDC dc(grid);
        dc.SetFont(grid->GetDefaultCellFont());
        const int celRegel = dc.GetCharHeight();
        dc.SetFont(grid->GetLabelFont());
        const int labelRegel = dc.GetCharHeight();
        const int marge = grid->FromDIP(4);
        grid->SetDefaultRowSize(std::max(grid->FromDIP(12), celRegel + marge), true);
        grid->SetColLabelSize(std::max(grid->FromDIP(12), labelRegel + marge));
        return grid;
    }

    // Shows the current collection as the main window does before its
    // first query: mode, view, sort, titles, choice lists, column widths.
    void toonVerzameling(MorvikApplikatie& app, MorvikGridBasis* tabel, wxGrid* grid)
    {
        tabel->zetModus(0);
        const Verzameling verzameling = app.geefVerzameling(0, wxEmptyString, false);
        tabel->zetTabelNaam(verzameling.zicht);
        tabel->zetKeuzeLijst(0, app.geefVerzamelingLabels(1, wxEmptyString));
        const int keuzeKolommen[3] = {2, 4, 7};
        for (int soort = 0; soort < 3; ++soort)
            tabel->zetKeuzeLijst(keuzeKolommen[soort], app.geefVasteWaarde(soort, 1, wxEmptyString));
        tabel->herstelSortering();
        tabel->zetVerzamelingKolomTitels(app.geefToepassingSoort(verzameling.soort, 1));
        tabel->pasGridAan(grid);
        for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
            grid->SetColSize(kolom, KOLOM_BREEDTE);
    }
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    setenv("NO_AT_BRIDGE", "1", 1);
    startToolkit(argc, argv, true);
    // SQLite calls this for every connection opened from here on: the
    // program's own get the statement counter.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&telOpVerbinding));
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString pad = wxString::FromUTF8(map.c_str()) + wxS("/bench.dbmk");
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        const double begin = nu();
        vul(app);
        std::printf("database built: %d items in %.0f ms\n", AANTAL_ITEMS, nu() - begin);
        if (app.selecteerVerzameling(1, wxS("Parts")) != 0)
            stop("selection failed");

        wxGUIEventLoop lus;
        wxEventLoopBase::SetActive(&lus);
        StilHoofdVenster haak;
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Morvik"), wxPoint(0, 0), wxSize(SCHERM_BREEDTE, SCHERM_HOOGTE));
        auto* tabel = new MorvikGridBasis(&app, &haak);
        wxGrid* grid = maakGrid(frame, tabel);
        frame->Show();
        verwerkEvents(lus);
        toonVerzameling(app, tabel, grid);
        verwerkEvents(lus);

        VerfTeller verven(grid->GetGridWindow());
        wxEvtHandler::AddFilter(&verven);

        // One whole refresh: the query with everything the grid does after
        // it, then the paint it asked for; the statements of each.
        struct Verversing
        {
            double query, verf;
            int queryStatements, verfStatements;
        };
        int nietGeverfd = 0;
        auto ververs = [&] {
            const int verfVoor = verven.aantal;
            neemStatementen();
            const double t0 = nu();
            tabel->query(wxEmptyString);
            const double t1 = nu();
            const int queryStatements = neemStatementen();
            grid->Update();
            const double t2 = nu();
            const int verfStatements = neemStatementen();
            if (verven.aantal == verfVoor)
                ++nietGeverfd;
            return Verversing{t1 - t0, t2 - t1, queryStatements, verfStatements};
        };

        // The first refresh on a cold grid, for the resident memory it
        // takes; the allocator figure follows below on a warm one.
        malloc_trim(0);
        const long long residentVoor = residentGeheugen();
        const Verversing koud = ververs();
        verwerkEvents(lus);
        const long long residentNa = residentGeheugen();
        const wxString statement = tabel->geefLaatsteQuery();
        const wxScopedCharBuffer statementUtf8 = statement.utf8_str();
        const int getoond = grid->GetNumberRows();
        if (getoond != AANTAL_ITEMS)
            stop("the grid does not show every item");

        // The plain program: its own connection (not counted) with our page
        // cache and memory map, so that both read from memory after the
        // first round.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&telOpVerbinding));
        if (koud.queryStatements == 0)
            stop("the statement counter does not see the program's connection");
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        const int cache = app.executeScalar(wxS("pragma cache_size"));
        const int mmap = app.executeScalar(wxS("pragma mmap_size"));
        const wxString instellingen = wxString::Format(wxS("pragma cache_size=%d; pragma mmap_size=%d;"), cache, mmap);
        sqlite3_exec(db, instellingen.utf8_str(), nullptr, nullptr, nullptr);
        neemStatementen();

        std::vector<double> a, query, verf, plaatjes, herverf, b, totalen;
        int statementsQuery = 0, statementsVerf = 0, statementsPlaatjes = 0, statementsHerverf = 0;
        size_t rijenB = 0;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            const bool meten = i > 0;
            // (a) the view starts empty, so that it is told the row count
            // as when a collection is shown; the old records are still
            // there and are replaced, as on every refresh (the program
            // frees them once the new rows are painted: in the passes
            // below, as the plain read's rows are freed after its clock).
            tabel->pasRijenAan(0);
            verwerkEvents(lus);
            const Verversing v = ververs();
            if (meten)
            {
                a.push_back(v.query + v.verf);
                query.push_back(v.query);
                verf.push_back(v.verf);
                statementsQuery = std::max(statementsQuery, v.queryStatements);
                statementsVerf = std::max(statementsVerf, v.verfStatements);
            }
            // The picture work that paint queued (a few cells a pass, each
            // pass drawing its cells again) and the old records freed, then
            // a repaint of the screen.
            neemStatementen();
            const double p0 = nu();
            for (int pas = 0; pas < 1000 && (lus.Pending() || wxTheApp->HasPendingEvents()); ++pas)
                verwerkEvents(lus);
            grid->Update();
            const double p1 = nu();
            if (meten)
            {
                plaatjes.push_back(p1 - p0);
                statementsPlaatjes = std::max(statementsPlaatjes, neemStatementen());
            }
            neemStatementen();
            grid->ForceRefresh();
            const double h0 = nu();
            grid->Update();
            const double h1 = nu();
            if (meten)
            {
                herverf.push_back(h1 - h0);
                statementsHerverf += neemStatementen();
            }
            verwerkEvents(lus);

            // (b) the same statement through the plain C API.
            {
                std::vector<KaleRij> rijen;
                const double t0 = nu();
                leesKaal(db, statementUtf8.data(), rijen);
                if (meten)
                    b.push_back(nu() - t0);
                rijenB = rijen.size();
            }

            // The footer totals through their own aggregate query, as they
            // were read before the rows' reader summed them (not in a).
            neemStatementen();
            const double t0 = nu();
            const Statistiek s = app.geefVerzamelingTotalen(KomponentLijst(), wxEmptyString, wxEmptyString);
            if (meten)
                totalen.push_back(nu() - t0);
            wxUnusedVar(s);
            neemStatementen();
        }
        // Memory held per item on a warm grid: everything emptied, then one
        // refresh with its paint; the records, the marks and whatever the
        // grid keeps per row.
        tabel->zetModus(2);
        tabel->pasGridAan(grid);
        verwerkEvents(lus);
        toonVerzameling(app, tabel, grid);
        verwerkEvents(lus);
        malloc_trim(0);
        const long long voor = gehouden();
        ververs();
        verwerkEvents(lus);
        const long long perItem = (gehouden() - voor) / AANTAL_ITEMS;
        malloc_trim(0);
        long long perRij = 0;
        {
            const long long kaalVoor = gehouden();
            std::vector<KaleRij> rijen;
            leesKaal(db, statementUtf8.data(), rijen);
            perRij = (gehouden() - kaalVoor) / static_cast<long long>(std::max<size_t>(rijen.size(), 1));
        }
        sqlite3_close(db);

        const wxSize cellen = grid->GetGridWindow()->GetClientSize();
        const int zichtbareRijen = (cellen.y + grid->GetDefaultRowSize() - 1) / std::max(1, grid->GetDefaultRowSize());
        int zichtbareKolommen = 0;
        for (int kolom = 0, x = 0; kolom < grid->GetNumberCols() && x < cellen.x; ++kolom, ++zichtbareKolommen)
            x += grid->GetColSize(kolom);
        struct rusage gebruik;
        getrusage(RUSAGE_SELF, &gebruik);

        const double ma = mediaan(a), mb = mediaan(b);
        std::printf("statement: %s\n", static_cast<const char*>(statementUtf8.data()));
        std::printf("screen %dx%d, cell area %dx%d: %d rows of %d columns painted\n", SCHERM_BREEDTE, SCHERM_HOOGTE, cellen.x,
                    cellen.y, zichtbareRijen, zichtbareKolommen);
        std::printf("(a) grid refresh, query to painted:   %8.1f ms median of %d (%d rows shown)\n", ma, HERHALINGEN, getoond);
        std::printf("    query, totals, row count:         %8.1f ms median\n", mediaan(query));
        std::printf("    first full-screen paint:          %8.1f ms median\n", mediaan(verf));
        std::printf("    (footer totals by their own query: %7.1f ms median, not in a: the read sums them)\n", mediaan(totalen));
        std::printf("(b) plain SQLite C API into structs:  %8.1f ms median of %d (%zu rows)\n", mb, HERHALINGEN, rijenB);
        std::printf("ratio a/b: %.2f (target at most 1.5)\n", ma / mb);
        std::printf("picture passes queued by the first paint, old records freed: %8.1f ms median (not in a)\n",
                mediaan(plaatjes));
        std::printf("full-screen repaint:                  %8.1f ms median of %d\n", mediaan(herverf), HERHALINGEN);
        std::printf("first refresh on a cold grid: %.1f ms query step, %.1f ms paint\n", koud.query, koud.verf);
        std::printf("SQL statements, most in one round: %d in the query step, %d in the first paint after it, %d in its "
                    "picture passes; %d in all %d repaints (target 0)\n",
                    statementsQuery, statementsVerf, statementsPlaatjes, statementsHerverf, HERHALINGEN);
        if (nietGeverfd > 0)
            std::printf("warning: %d refreshes ended without a paint of the cell area\n", nietGeverfd);
        std::printf("memory per item held, records and grid: %lld bytes (heap in use by the allocator, mallinfo2; target at "
                    "most 1024; plain structs %lld)\n",
                    perItem, perRij);
        std::printf("resident memory added by the first refresh: %lld bytes per item (with SQLite's page cache)\n",
                    (residentNa - residentVoor) / AANTAL_ITEMS);
        std::printf("page cache %d, memory map %d bytes on both connections; peak resident memory %ld KB\n", cache, mmap,
                    gebruik.ru_maxrss);
        meldSanitizerGeheugen();

        wxEvtHandler::RemoveFilter(&verven);
        frame->Destroy();
        verwerkEvents(lus);
        wxEventLoopBase::SetActive(nullptr);
        app.stopDatabase();
        app.sluit();
    }
    sluitAf();
    return 0;
}
