// Selecting in the main window's grid over a collection of 100,000 items:
// toggling the selection of all rows from nothing (Ctrl+A), inverting a
// selection of scattered runs, a Shift range from the first to the last
// row, and the text scan of "Resize all columns" (every cell of the 14
// columns read as the command reads them; the toolkit's own auto-size is
// not timed). Prints the medians and the targets.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/file.h>
#include <wx/filename.h>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 5;

    class BenchVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::kolomAanpassing;
    };

    void klik(wxGrid* grid, int rij, bool shift, bool control = false)
    {
        wxGridEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_CLICK, grid, rij, 1, -1, -1, true,
                      wxKeyboardState(control, shift, false, false));
        grid->ProcessWindowEvent(e);
    }

    // A selection with a history: Control clicks on scattered rows, every
    // third one clicked again (deselected), as a user builds one by hand.
    void maakGeschiedenis(wxGrid* grid, int rijen, int klikken)
    {
        grid->ClearSelection();
        for (int i = 0; i < klikken; ++i)
        {
            const int rij = static_cast<int>((static_cast<long long>(i) * 7919) % rijen);
            klik(grid, rij, false, true);
            if (i % 3 == 2)
                klik(grid, rij, false, true);
        }
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, false, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {
        maakGevuldeDatabase(app, AANTAL_ITEMS, false);

        auto* venster = new BenchVenster(nullptr);
        venster->Show();
        if (venster->morvikStart(true, false, false) != 0)
            stop("the window did not start the database");
        venster->kolomAanpassing = 0;
        venster->verversGrid(true);
        verwerkEvents(lus);
        wxGrid* grid = venster->geefGrid();
        const int rijen = grid->GetNumberRows();
        if (rijen < AANTAL_ITEMS)
            stop("the grid does not hold the collection");

        std::vector<double> alles, omkeren, shift, scan, allesNaGeschiedenis, shiftNaGeschiedenis;
        size_t gekozen = 0, omgekeerd = 0, bereik = 0, naGeschiedenis = 0;
        const int KLIKKEN = 3000;
        long langste = 0;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            // Ctrl+A from nothing selected: every row.
            grid->ClearSelection();
            wxCommandEvent ctrlA(wxEVT_MENU, wxID_SELECTALL);
            double t0 = nu();
            venster->ProcessWindowEvent(ctrlA);
            double t1 = nu();
            gekozen = venster->telGeselekteerd();
            if (i > 0)
                alles.push_back(t1 - t0);

            // A selection of 100 scattered runs, inverted.
            grid->ClearSelection();
            std::vector<int> verspreid;
            for (int run = 0; run < 100; ++run)
                for (int r = 0; r < 50; ++r)
                    verspreid.push_back(run * (rijen / 100) + r);
            venster->selekteerRijen(verspreid);
            t0 = nu();
            venster->keerSelektieOm();
            t1 = nu();
            omgekeerd = venster->telGeselekteerd();
            if (i > 0)
                omkeren.push_back(t1 - t0);

            // Row 0, then Shift on the last row.
            grid->ClearSelection();
            klik(grid, 0, false);
            t0 = nu();
            klik(grid, rijen - 1, true);
            t1 = nu();
            bereik = venster->telGeselekteerd();
            if (i > 0)
                shift.push_back(t1 - t0);

            // Ctrl+A and a Shift range on a selection built by hand: the
            // work must not grow with the clicks that came before.
            maakGeschiedenis(grid, rijen, KLIKKEN);
            t0 = nu();
            venster->ProcessWindowEvent(ctrlA);
            t1 = nu();
            naGeschiedenis = venster->telGeselekteerd();
            if (i > 0)
                allesNaGeschiedenis.push_back(t1 - t0);
            maakGeschiedenis(grid, rijen, KLIKKEN);
            t0 = nu();
            klik(grid, rijen - 1, true);
            t1 = nu();
            if (i > 0)
                shiftNaGeschiedenis.push_back(t1 - t0);

            // The scan of "Resize all columns".
            t0 = nu();
            for (int kolom = 0; kolom < MorvikGridBasis::VERZAMELING_KOLOMMEN; ++kolom)
                langste = std::max(langste, venster->meetKolomTekst(kolom, rijen));
            t1 = nu();
            if (i > 0)
                scan.push_back(t1 - t0);
        }
        std::printf("Ctrl+A from none over %d rows: %8.1f ms median of %d (%zu selected; target 20,000 rows under 1 s)\n",
                    rijen, mediaan(alles), HERHALINGEN, gekozen);
        std::printf("invert 100 scattered runs over %d rows: %8.1f ms median of %d (%zu selected)\n", rijen,
                    mediaan(omkeren), HERHALINGEN, omgekeerd);
        std::printf("Shift range row 0 to %d: %8.1f ms median of %d (%zu selected)\n", rijen - 1, mediaan(shift),
                    HERHALINGEN, bereik);
        std::printf("after %d Control clicks: Ctrl+A %8.1f ms (%zu selected), Shift range %8.1f ms, median of %d\n",
                    KLIKKEN, mediaan(allesNaGeschiedenis), naGeschiedenis, mediaan(shiftNaGeschiedenis), HERHALINGEN);
        std::printf("resize-all text scan, %d rows x %d columns: %8.1f ms median of %d (longest %ld; target under 2000 ms)\n",
                    rijen, MorvikGridBasis::VERZAMELING_KOLOMMEN, mediaan(scan), HERHALINGEN, langste);

        venster->Destroy();
        verwerkEvents(lus);
    });
}
