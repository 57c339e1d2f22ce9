#include "morvikVasteSoortAutoCompleter.h"

#include "desktopGtkFunktie.h"
#include "morvikbase.h"

#include <wx/combobox.h>

#include <cstddef>
#include <cstdint>

#ifdef __WXGTK__
namespace
{
    using DesktopGtk::gtk;

    constexpr int GDK_KNOP_INGEDRUKT = 4;
    constexpr int GDK_KNOP_LOS = 7;
    const char* const LIJST_BEWAAKT = "morvik-aanvullijst";

    // Without a model GTK closes the list and lets go of the pointer; the
    // next change of the text gives it a new one, as the toolkit does when
    // nothing matches.
    void sluitLijst(void* entry)
    {
        if (void* aanvulling = gtk().aanvulling(entry))
            gtk().zetModel(aanvulling, nullptr);
    }

    // GTK's GdkEventButton, whose place (window and position) a press
    // passed on gets anew; GTK 3 keeps this layout fixed.
    struct KnopGebeurtenis
    {
        int soort;
        void* venster;
        signed char verzonden;
        std::uint32_t tijd;
        double x;
        double y;
        double* assen;
        unsigned int staat;
        unsigned int knop;
        void* apparaat;
        double xScherm;
        double yScherm;
    };
    // Elsewhere a press outside the list only closes it, as GTK does.
    constexpr bool KAN_DOORSTUREN = sizeof(void*) == 8 && offsetof(KnopGebeurtenis, x) == 24 &&
                                    offsetof(KnopGebeurtenis, xScherm) == 64 && sizeof(KnopGebeurtenis) == 80;

    // The event as if it happened in this window, at this place in it.
    void stuurDoor(const void* gebeurtenis, void* doel, double x, double y)
    {
        const DesktopGtk::Functies& g = gtk();
        auto* kopie = static_cast<KnopGebeurtenis*>(g.kopieer(gebeurtenis));
        if (!kopie)
            return;
        g.houd(doel);
        g.laatLos(kopie->venster);
        kopie->venster = doel;
        kopie->x = x;
        kopie->y = y;
        double kx = -1.0, ky = -1.0;
        if (g.gebeurtenisVenster(kopie) == doel && g.plek(kopie, &kx, &ky) && kx == x && ky == y)
            g.verwerk(kopie);
        g.geefVrij(kopie);
    }

    // Where the last press outside a list went: its release follows it
    // (GDK sends the release to the window that had the press, the list).
    void* doorgestuurdNaar = nullptr;

    // Every event of the list's window, before the list's own handlers: a
    // press outside the list closes it and then goes to the window under
    // the pointer, where GTK would only have closed the list (the press
    // comes to the list's window while the list holds the pointer).
    int opLijstGebeurtenis(void* lijst, void* gebeurtenis, void* entry)
    {
        const DesktopGtk::Functies& g = gtk();
        const int soort = g.soort(gebeurtenis);
        if (soort == GDK_KNOP_LOS && doorgestuurdNaar)
        {
            void* doel = doorgestuurdNaar;
            doorgestuurdNaar = nullptr;
            double x = 0.0, y = 0.0;
            int links = 0, boven = 0;
            if (g.schermPlek(gebeurtenis, &x, &y))
            {
                g.oorsprong(doel, &links, &boven);
                stuurDoor(gebeurtenis, doel, x - links, y - boven);
            }
            g.laatLos(doel);
            return 1;
        }
        if (soort != GDK_KNOP_INGEDRUKT)
            return 0;
        void* lijstVenster = g.widgetVenster(lijst);
        double x = 0.0, y = 0.0;
        if (!lijstVenster || !g.schermPlek(gebeurtenis, &x, &y))
            return 0;
        int links = 0, boven = 0;
        g.oorsprong(lijstVenster, &links, &boven);
        // In the list: GTK's own way (a proposal chosen, a scroll).
        if (x >= links && y >= boven && x < links + g.breedte(lijstVenster) && y < boven + g.hoogte(lijstVenster))
            return 0;
        sluitLijst(entry);
        void* apparaat = g.apparaat(gebeurtenis);
        double vx = 0.0, vy = 0.0;
        void* doel = apparaat && KAN_DOORSTUREN ? g.vensterOnder(apparaat, &vx, &vy) : nullptr;
        // Outside the program's windows the press only closed the list.
        if (!doel || doel == lijstVenster)
            return 1;
        if (doorgestuurdNaar)
            g.laatLos(doorgestuurdNaar);
        doorgestuurdNaar = g.houd(doel);
        stuurDoor(gebeurtenis, doel, vx, vy);
        return 1;
    }

    // The list takes the grab of the field's window group when it opens;
    // the field hears of it here and watches the list's window once.
    void opGreep(void* entry, int wasGegrepen, void*)
    {
        const DesktopGtk::Functies& g = gtk();
        if (wasGegrepen || !g.heeftFocus(entry))
            return;
        void* top = g.topWidget(entry);
        void* lijst = top && g.isA(top, g.vensterType()) ? g.groepGreep(g.vensterGroep(top)) : nullptr;
        if (!lijst || lijst == top || !g.isA(lijst, g.vensterType()) || g.geefData(lijst, LIJST_BEWAAKT))
            return;
        g.zetData(lijst, LIJST_BEWAAKT, entry);
        g.verbind(lijst, "event", reinterpret_cast<void (*)()>(&opLijstGebeurtenis), entry, nullptr, 0);
    }
}
#endif

MorvikVasteSoortAutoCompleter::MorvikVasteSoortAutoCompleter(int32_t soort, MorvikApplikatie* applikatie)
    : positie(0), tabelBestaat(false), soort(soort), applikatie(applikatie)
{
}

MorvikVasteSoortAutoCompleter::~MorvikVasteSoortAutoCompleter() = default;

bool MorvikVasteSoortAutoCompleter::Start(const wxString& prefix)
{
    if (!applikatie || !applikatie->isOpen())
        return false;
    namen.Clear();
    if (tabelBestaat)
    {
        namen = applikatie->geefVasteWaarde(soort, 1, prefix);
        positie = 0;
        // A name typed in full leaves nothing to propose: no list then, or
        // it stays open over the next field and takes the next click.
        if (namen.size() == 1 && namen[0] == prefix)
            namen.Clear();
    }
    else if (soort >= 0 && soort < static_cast<int32_t>(applikatie->geefVasteWaardeTabellen().size()))
        tabelBestaat = applikatie->bestaatTabel(applikatie->geefVasteWaardeTabellen()[static_cast<size_t>(soort)],
                                                wxEmptyString);
    return !namen.empty();
}

wxString MorvikVasteSoortAutoCompleter::GetNext()
{
    if (positie >= namen.size())
        return wxEmptyString;
    return namen[static_cast<size_t>(positie++)];
}

bool MorvikVasteSoortAutoCompleter::zetOp(wxComboBox* veld, int32_t soort, MorvikApplikatie* applikatie)
{
    if (!veld->AutoComplete(new MorvikVasteSoortAutoCompleter(soort, applikatie)))
        return false;
#ifdef __WXGTK__
    const DesktopGtk::Functies& g = gtk();
    void* entry = veld->GetHandle();
    if (!g.isVolledig() || !entry)
        return true;
    if (g.isA(entry, g.comboType()))
        entry = g.kind(entry);
    if (entry && g.isA(entry, g.entryType()))
        g.verbind(entry, "grab-notify", reinterpret_cast<void (*)()>(&opGreep), nullptr, nullptr, 0);
#endif
    return true;
}
