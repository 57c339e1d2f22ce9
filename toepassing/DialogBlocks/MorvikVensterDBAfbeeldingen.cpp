// The image viewer as part of the main window: made once, hidden, at its
// stored place and size; shown at a database start while it is switched
// on; what it asks of the window (store or remove item pictures, hide
// itself, the rescaling limits).

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"
#include "zembrelWxConfig.h"

#include <wx/menu.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
    const wxString VERTONING_GROEP = wxS("/Operationeel/Afbeeldingvertoning");
    // Geometry keys of the viewer: a stored value outside these bounds is
    // not one this program wrote and is clamped.
    constexpr long GROOT = 100000;
    constexpr int MINIMALE_GROOTTE = 100;

    long leesBegrensd(ZembrelWxConfig& config, const wxString& sleutel, long standaard, long minimum, long maximum)
    {
        long waarde = standaard;
        if (!config.Read(VERTONING_GROEP + wxS("/") + sleutel, &waarde, standaard))
            return standaard;
        return std::clamp(waarde, minimum, maximum);
    }

    // The work inside a save point of its own, all of it or none; the
    // transaction mode found is left as it was.
    int inEigenSavepoint(MorvikApplikatie& applikatie, const wxString& naam, const std::function<int()>& werk)
    {
        const wxString savepoint = SQLite3Basis::maakNaamLiteraal(naam);
        int resultaat = applikatie.executeEnkel(wxS("savepoint ") + savepoint);
        if (resultaat != 0)
            return resultaat;
        resultaat = werk();
        if (resultaat == 0)
            resultaat = applikatie.executeEnkel(wxS("release ") + savepoint);
        if (resultaat != 0)
        {
            applikatie.executeEnkel(wxS("rollback to ") + savepoint);
            applikatie.executeEnkel(wxS("release ") + savepoint);
        }
        return resultaat;
    }
}

void MorvikVensterDB::maakAfbeeldingVertoning()
{
    afbeeldingVertoning = new ToonKomponentAfbeelding(this, applikatie, this, ToonKomponentAfbeelding::ID_AFBEELDINGVERTONING,
                                                      _("Display the associated image"), wxDefaultPosition,
                                                      wxDefaultSize,
                                                      wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                          wxMAXIMIZE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT |
                                                          wxTAB_TRAVERSAL);
}

void MorvikVensterDB::plaatsAfbeeldingVertoning()
{
    if (!afbeeldingVertoning)
        return;
    ZembrelWxConfig& config = *konfiguratie;
    const wxPoint hier = GetPosition();
    const wxSize grootte = GetSize();
    const wxPoint plek(
        static_cast<int>(leesBegrensd(config, wxS("afbeeldingVertoningXkoord"), hier.x, -GROOT, GROOT)),
        static_cast<int>(leesBegrensd(config, wxS("afbeeldingVertoningYkoord"), hier.y, -GROOT, GROOT)));
    const wxSize maat(
        static_cast<int>(leesBegrensd(config, wxS("afbeeldingVertoningXGrootte"), grootte.x, MINIMALE_GROOTTE, GROOT)),
        static_cast<int>(leesBegrensd(config, wxS("afbeeldingVertoningYGrootte"), grootte.y, MINIMALE_GROOTTE, GROOT)));
    bool gemaximaliseerd = false;
    config.Read(VERTONING_GROEP + wxS("/afbeeldingVertoningGemaximaliseerd"), &gemaximaliseerd, false);
    // The keeper brings it onto this screen, whole, and keeps the stored
    // place and size for storing.
    afbeeldingVertoningPlek.zet(wxRect(plek, maat), gemaximaliseerd);
    afbeeldingVertoningPlek.plaats(*afbeeldingVertoning);
    // It stays hidden until a database starts.
}

void MorvikVensterDB::bewaarAfbeeldingVertoningPlek()
{
    if (!afbeeldingVertoning)
        return;
    ZembrelWxConfig& config = *konfiguratie;
    // What it showed last, also once it is hidden.
    const wxRect rechthoek = afbeeldingVertoningPlek.geefPlek();
    config.Write(VERTONING_GROEP + wxS("/afbeeldingVertoningXkoord"), static_cast<long>(rechthoek.x));
    config.Write(VERTONING_GROEP + wxS("/afbeeldingVertoningYkoord"), static_cast<long>(rechthoek.y));
    config.Write(VERTONING_GROEP + wxS("/afbeeldingVertoningXGrootte"), static_cast<long>(rechthoek.width));
    config.Write(VERTONING_GROEP + wxS("/afbeeldingVertoningYGrootte"), static_cast<long>(rechthoek.height));
    config.Write(VERTONING_GROEP + wxS("/afbeeldingVertoningGemaximaliseerd"), afbeeldingVertoningPlek.isGemaximaliseerd());
}

void MorvikVensterDB::toonAfbeeldingVertoningBijStart()
{
    // Without a window nothing of ours is ever shown.
    if (afbeeldingVertoning && !terminalModus)
        afbeeldingVertoning->Show(gebruikAfbeeldingVertoning.isAan());
}

int MorvikVensterDB::veranderOnderdeelAfbeelding(const wxImage& afbeelding, const Komponent& komponent)
{
    int resultaat = applikatie->beginTransaktie();
    if (resultaat == 0)
        resultaat = inEigenSavepoint(*applikatie, wxS("AfbeeldingVeranderen"), [&] {
            return applikatie->veranderAfbeelding(komponent, 0, afbeelding, 0);
        });
    const wxString naam = DesktopFunkties::tussenAanhalingstekens(komponent.naam, true);
    if (resultaat == 0)
    {
        zetStatusTekst(_("Updated image for item") + naam, 4);
        return 0;
    }
    DLOG_FOUT("MorvikVensterDB::veranderOnderdeelAfbeelding")(
        "%s", _("Error changing the associated image for item") + naam + _("The change was aborted."));
    return resultaat;
}

void MorvikVensterDB::schakelAfbeeldingVertoning()
{
    // The window's show/hide command does the work as if the user chose it.
    if (heeftOpdrachtHandler(10204))
    {
        wxCommandEvent opdracht(wxEVT_MENU, 10204);
        opdracht.SetEventObject(this);
        ProcessWindowEvent(opdracht);
        return;
    }
    // Until that command exists, closing the viewer switches it off here.
    gebruikAfbeeldingVertoning.zetUit();
    zetVinkje(10204, false);
    if (afbeeldingVertoning)
        afbeeldingVertoning->Hide();
}

wxSize MorvikVensterDB::geefHerschalingGrootte() const
{
    if (!AfbeeldingAutoHerschaling.isAan())
        return wxSize(0, 0);
    return wxSize(herschalingBreedte, herschalingHoogte);
}
