// The HTML export of a 10,000-item collection view in which every item has
// a picture: the page and its picture folder written by the grid table as
// the export command does it. Prints the time, the pictures written and the
// growth of the peak resident memory during the export next to the size of
// all pictures together: a writer that holds one picture at a time grows
// by far less than their sum. Run by hand in a Release build under
// xvfb-run.

#include "benchHulp.h"
#include "morvikVensterHaak.h"
#include "morvikgrid.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace benchHulp;

namespace
{
    const int AANTAL = 10000;
    const int ZIJDE = 200;

    class StilHoofdVenster : public MorvikVensterHaak
    {
    public:
        void vraagSelektieHerstelAan() override {}
        void verversGridEnLijsten() override {}
        wxWindow* geefDialoogOuder() override { return nullptr; }
    };

    // The peak resident memory of this process so far, in kB.
    long long piekGeheugen()
    {
        std::ifstream status("/proc/self/status");
        std::string woord;
        while (status >> woord)
            if (woord == "VmHWM:")
            {
                long long kb = 0;
                status >> kb;
                return kb;
            }
        return 0;
    }
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    setenv("NO_AT_BRIDGE", "1", 1);
    startToolkit(argc, argv, true);
    {
        MorvikApplikatie& app = wxGetApp();
        maakGevuldeDatabase(app, AANTAL, false);

        KomponentLijst items;
        if (app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by 1 asc")) != 0)
            stop("the items were not read");
        long long afbeeldingBytes = 0;
        app.beginTransaktie();
        for (size_t i = 0; i < items.GetCount(); ++i)
        {
            wxImage beeld(ZIJDE, ZIJDE);
            unsigned char* p = beeld.GetData();
            for (int j = 0; j < ZIJDE * ZIJDE * 3; ++j)
                p[j] = static_cast<unsigned char>((j * 7 + static_cast<int>(i) * 13) & 0xFF);
            beeld.SetType(wxBITMAP_TYPE_PNG);
            afbeeldingBytes += ZIJDE * ZIJDE * 3;
            if (app.veranderAfbeelding(items[i], 0, beeld, 0) != 0)
                stop("a picture was not stored");
        }
        app.commitTransaktie();
        items.Clear();
        app.walCheckpoint();
        if (app.selecteerVerzameling(1, wxS("Parts")) != 0)
            stop("selection failed");

        wxGUIEventLoop lus;
        wxEventLoopBase::SetActive(&lus);
        StilHoofdVenster haak;
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Morvik"), wxPoint(0, 0), wxSize(1280, 1024));
        auto* tabel = new MorvikGridBasis(&app, &haak);
        auto* grid = new wxGrid(frame, wxID_ANY);
        grid->SetTable(tabel, true, wxGrid::wxGridSelectRows);
        frame->Show();
        tabel->zetModus(0);
        const Verzameling verzameling = app.geefVerzameling(0, wxEmptyString, false);
        tabel->zetTabelNaam(verzameling.zicht);
        tabel->zetVerzamelingKolomTitels(app.geefToepassingSoort(verzameling.soort, 1));
        tabel->pasGridAan(grid);
        for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
            grid->SetColSize(kolom, 100);
        tabel->query(wxEmptyString);
        verwerkEvents(lus);
        if (grid->GetNumberRows() != AANTAL)
            stop("the grid does not hold the collection");
        if (!tabel->isKolomZichtbaar(false, 3))
            stop("the picture column is not shown");

        const wxFileName pagina(wxString::FromUTF8(map.c_str()) + wxS("/export/stock.html"));
        wxFileName::Mkdir(pagina.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const long long piekVoor = piekGeheugen();
        const double t0 = nu();
        if (!tabel->exporteerHtml(wxS("Parts"), pagina))
            stop("the export failed");
        const double tijd = nu() - t0;
        const long long piekNa = piekGeheugen();
        wxArrayString geschreven;
        wxDir::GetAllFiles(pagina.GetPath() + wxS("/stock_Images"), &geschreven);

        std::printf("HTML export, %d rows with %dx%d pictures: %.0f ms, %zu picture files\n", AANTAL, ZIJDE, ZIJDE,
                    tijd, geschreven.size());
        std::printf("peak resident memory grew by %lld kB during the export; all pictures decoded: %lld kB\n",
                    piekNa - piekVoor, afbeeldingBytes / 1024);
        frame->Destroy();
        verwerkEvents(lus);
        wxEventLoopBase::SetActive(nullptr);
        app.stopDatabase();
        app.sluit();
    }
    sluitAf();
    return 0;
}
