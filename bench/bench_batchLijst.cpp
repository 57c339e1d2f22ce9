// The batch list's two matches on a collection of 10,000 items with 500
// entries that match none of them (so every entry meets every row): the
// list against the grid and the grid against the list, as their buttons run
// them in the main window. Prints the median of the runs and the time per
// comparison. Run by hand in a Release build under xvfb-run.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <cstdio>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL_RIJEN = 10000;
    const int AANTAL_REGELS = 500;
    const int HERHALINGEN = 3;

    double meet(wxEventLoopBase& lus, MorvikVensterDB& venster, int id)
    {
        wxCommandEvent klik(wxEVT_BUTTON, id);
        const double t0 = nu();
        venster.ProcessWindowEvent(klik);
        const double tijd = nu() - t0;
        verwerkEvents(lus);
        return tijd;
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {
        const wxString pad = maakGevuldeDatabase(app, AANTAL_RIJEN, false);
        app.stopDatabase();
        app.sluit();
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open again");

        auto* venster = new MorvikVensterDB(nullptr);
        venster->Show();
        verwerkEvents(lus);
        if (venster->morvikStart(true, false, false) != 0)
            stop("the window did not start on the database");
        verwerkEvents(lus);
        // The collection as the user picks it in the choice.
        auto* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
        const int plek = keuze ? keuze->FindString(wxS("Parts"), true) : wxNOT_FOUND;
        if (plek == wxNOT_FOUND)
            stop("the collection is not in the choice");
        keuze->SetSelection(plek);
        wxCommandEvent kies(wxEVT_CHOICE, MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE);
        kies.SetEventObject(keuze);
        kies.SetInt(plek);
        kies.SetString(wxS("Parts"));
        keuze->GetEventHandler()->ProcessEvent(kies);
        verwerkEvents(lus);
        if (venster->geefGrid()->GetNumberRows() != AANTAL_RIJEN)
            stop("the grid does not show the collection");

        wxArrayString regels;
        for (int i = 0; i < AANTAL_REGELS; ++i)
            regels.Add(wxString::Format(wxS("QX-%04d\t%d pcs"), i, 1 + i % 9));
        venster->geefBatchLijst()->Append(regels);

        std::vector<double> lijst, tabel;
        for (int i = 0; i < HERHALINGEN; ++i)
        {
            lijst.push_back(meet(lus, *venster, MorvikVensterDB::ID_BATCHVERGELIJKLIJST));
            tabel.push_back(meet(lus, *venster, MorvikVensterDB::ID_BATCHVERGELIJKTABEL));
        }
        wxCheckListBox* batch = venster->geefBatchLijst();
        for (unsigned int i = 0; i < batch->GetCount(); ++i)
            if (!batch->IsChecked(i))
                stop("an entry was found that should not be");

        const double vergelijkingen = static_cast<double>(AANTAL_RIJEN) * AANTAL_REGELS;
        const double ml = mediaan(lijst), mt = mediaan(tabel);
        std::printf("list with the grid, %d x %d: %8.0f ms median of %d (%.0f ns per comparison)\n", AANTAL_REGELS,
                    AANTAL_RIJEN, ml, HERHALINGEN, ml * 1e6 / vergelijkingen);
        std::printf("grid with the list, %d x %d: %8.0f ms median of %d (%.0f ns per comparison)\n", AANTAL_RIJEN,
                    AANTAL_REGELS, mt, HERHALINGEN, mt * 1e6 / vergelijkingen);
        venster->Destroy();
        verwerkEvents(lus);
        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    });
}
