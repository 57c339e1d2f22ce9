// A quick-search keystroke in the main window on a collection of 100,000
// items: from the search timer firing to the grid holding the new rows,
// against the same statement stepped through the plain SQLite C API into
// plain structs in the same run. Prints the medians, their ratio and the
// search delay the window learned from the refreshes. Sizing mode 0.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/srchctrl.h>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 9;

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
    return metLus(argc, argv, false, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {
        const wxString pad = maakGevuldeDatabase(app, AANTAL_ITEMS, true);

        auto* venster = new BenchVenster(nullptr);
        venster->Show();
        if (venster->morvikStart(true, false, false) != 0)
            stop("the window did not start the database");
        venster->kolomAanpassing = 0;
        venster->zoekMethode = 0;
        verwerkEvents(lus);

        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pad.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        sqlite3_exec(db,
                     wxString::Format(wxS("pragma cache_size=%d; pragma mmap_size=%d;"),
                                      app.executeScalar(wxS("pragma cache_size")), app.executeScalar(wxS("pragma mmap_size")))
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
            std::vector<KaleRij> kaal;
            const double t2 = nu();
            leesKaal(db, sql.c_str(), kaal);
            const double t3 = nu();
            kaleRijen = kaal.size();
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
        verwerkEvents(lus);
    });
}
