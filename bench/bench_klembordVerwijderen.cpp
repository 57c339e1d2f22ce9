// Two commands of the main window's clipboards: deleting 5,000 items of a
// 50,000-item collection as the delete command does it (one begin, one save
// point, the list deletion), and the batch list filled from a clipboard
// text of 10,000 lines (parsing and one append). Prints the median of the
// runs; the batch list's target is 1 s. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "morvikOpdrachtSavepoint.h"

#include <wx/checklst.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/wupdlock.h>

#include <cstdio>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL = 50000;
    const int WEG = 5000;
    const int REGELS = 10000;
    const int HERHALINGEN = 3;
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {

        // The batch list: parse and append, on a list in a shown frame.
        wxString tekst;
        for (int i = 0; i < REGELS; ++i)
            tekst += wxString::Format(wxS("R%d\t0805\tMaker %d\r\n"), i, i % 20);
        std::vector<double> lijstTijden;
        for (int i = 0; i < HERHALINGEN; ++i)
        {
            auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("batch"), wxDefaultPosition, wxSize(400, 300));
            auto* lijst = new wxCheckListBox(frame, wxID_ANY);
            frame->Show();
            verwerkEvents(lus);
            const double t0 = nu();
            const wxArrayString regels = MorvikVensterDB::maakZoekLijstRegels(tekst);
            {
                wxWindowUpdateLocker stil(lijst);
                lijst->Append(regels);
            }
            verwerkEvents(lus);
            lijstTijden.push_back(nu() - t0);
            if (lijst->GetCount() != static_cast<unsigned int>(REGELS))
                stop("the batch list was not filled");
            frame->Destroy();
            verwerkEvents(lus);
        }
        std::printf("batch list, %d lines:        %8.1f ms median of %d (target below 1000)\n", REGELS,
                    mediaan(lijstTijden), HERHALINGEN);

        std::vector<double> tijden;
        for (int i = 0; i < HERHALINGEN; ++i)
        {
            maakLegeDatabase(app, wxString::Format(wxS("bench%d.dbmk"), i));
            app.beginTransaktie();
            vulVerzameling(app, AANTAL, true);
            app.commitTransaktie();
            if (app.selecteerVerzameling(1, wxS("Parts")) != 0)
                stop("selection failed");
            KomponentLijst alle;
            if (app.geefKomponentenVanLabel(wxS("Parts"), alle, wxEmptyString) != 0 ||
                alle.GetCount() != static_cast<size_t>(AANTAL))
                stop("the items were not read");
            KomponentLijst lijst;
            for (int j = 0; j < WEG; ++j)
                lijst.Add(alle.Item(static_cast<size_t>(j) * (AANTAL / WEG)));

            const double t0 = nu();
            app.beginTransaktie();
            const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("VerwijderItems"), [&]() -> int {
                return app.verwijderKomponenten(lijst, 0);
            });
            app.commitTransaktie();
            tijden.push_back(nu() - t0);
            if (resultaat != 0 || app.ExecuteScalar(wxS("select count(*) from komponenten0")) != AANTAL - WEG)
                stop("the items were not deleted");
            app.stopDatabase();
            app.sluit();
        }
        std::printf("delete %d of %d items:     %8.1f ms median of %d\n", WEG, AANTAL, mediaan(tijden), HERHALINGEN);
    });
}
