// Opening the collection picture gallery on 2,000 items that each have a
// 150 x 150 picture: the time the dialog takes to read, decode and make
// its thumbnails, and the peak resident memory. Run by hand in a Release
// build; it needs a display (xvfb-run will do).

#include "benchHulp.h"
#include "toonverzamelingenafbeeldingen.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL = 2000;
    const int HERHALINGEN = 3;
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    startToolkit(argc, argv, true);
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString pad = maakGevuldeDatabase(app, AANTAL, true);

        KomponentLijst items;
        if (app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by 1 asc")) != 0)
            stop("the items were not read");
        const double begin = nu();
        geefAfbeeldingen(app, items, 1);
        items.Clear();
        std::printf("database built: %d items with 150 x 150 pictures in %.0f ms\n", AANTAL, nu() - begin);

        std::vector<double> tijden;
        long entries = 0;
        for (int i = 0; i < HERHALINGEN; ++i)
        {
            const double t0 = nu();
            auto* galerij = new ToonVerzamelingenAfbeeldingenDialoog(nullptr, &app, wxS("Parts"));
            tijden.push_back(nu() - t0);
            entries = galerij->geefAfbeeldingenLijst()->GetItemCount();
            galerij->Destroy();
            wxTheApp->ProcessIdle();
        }
        struct rusage gebruik;
        getrusage(RUSAGE_SELF, &gebruik);
        std::printf("gallery opened on %ld entries: %.0f ms median of %d (target: a few seconds)\n", entries,
                    mediaan(tijden), HERHALINGEN);
        std::printf("peak resident memory: %ld KB (target: a few hundred MB)\n", gebruik.ru_maxrss);
        meldSanitizerGeheugen();

        app.stopDatabase();
        app.sluit();
        wxRemoveFile(pad);
    }
    sluitAf();
    return 0;
}
