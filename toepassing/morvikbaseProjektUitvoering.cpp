// Executing a project line, or every line of a project, against the stock.
// An execution takes stock, raises the cumulative use and writes its log
// row together or not at all.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikSchema.h"

#include <cstdint>
#include <limits>
#include <map>

int MorvikApplikatie::voerUitProjektOnderdeel(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voerUitProjektOnderdeel";
    if (hoeveelheid == std::numeric_limits<int32_t>::min())
    {
        DLOG_FOUT(herkomst)("%s", _("Error while modifying the item quantity."));
        return 2;
    }
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    Komponent komponent(lijn);
    komponent.verzameling = verzamelingTabel;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Stock and cumulative use move together: no units are counted as used
    // that did not leave the stock, and none leave it uncounted.
    const int resultaat = binnenSavepoint(wxS("voerUitProjektOnderdeel"), [&]() -> int {
        if (veranderAantal(komponent, -hoeveelheid, 0) != 0)
            return 2;
        return veranderKumulatiefGebruikt(lijn, hoeveelheid, 0) != 0 ? 2 : 0;
    });
    if (resultaat != 0)
        return 2;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

namespace
{
    // The two changes of every line of one collection, prepared once per
    // execution: a project draws its lines from a few collections only.
    struct VerzamelingStappen
    {
        wxSQLite3Statement voorraad;
        wxSQLite3Statement gebruik;
        wxString voorraadTelling;
        wxString gebruikTelling;
    };
}

int MorvikApplikatie::voerUitProjekt(const wxString& projektLabel, int32_t eenheden, const wxString& beschrijving, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voerUitProjekt";
    const wxString nietUitgevoerd =
        _("Project") + DesktopFunkties::tussenAanhalingstekens(projektLabel, true) +
        _("was not executed. The stock, the use counts and the execution log were left as they were.");
    if (eenheden < 0)
    {
        DLOG_FOUT(herkomst)("%s", nietUitgevoerd);
        return 2;
    }
    ProjektOnderdeelLijst lijnen;
    if (geefAlleProjektOnderdelen(projektLabel, lijnen, wxS("onderdeel"), 5, 1) != 0)
        return 2;
    if (lijnen.IsEmpty())
        return 1;
    const wxString projektNaam = lijnen[0].naam;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // One save point for the whole run: every line and the log row, or none.
    const int resultaat = binnenSavepoint(wxS("voerUitProjekt"), [&]() -> int {
        std::map<wxString, VerzamelingStappen> stappen;
        try
        {
            for (const ProjektOnderdeel& lijn : lijnen)
            {
                // In 64 bits without wrapping: a line's use per unit may be
                // anything another program stored.
                int64_t hoeveelheid = 0;
                if (__builtin_mul_overflow(static_cast<int64_t>(eenheden), lijn.gebruikt, &hoeveelheid) || hoeveelheid < 0)
                {
                    DLOG_FOUT(herkomst)
                    ("%s", _("The quantity of") + DesktopFunkties::tussenAanhalingstekens(lijn.onderdeel, true) +
                               _("cannot be lowered by") + wxS(" ") + MorvikKomponentHulp::aantalTekst(eenheden) + wxS(" x ") +
                               MorvikKomponentHulp::aantalTekst(lijn.gebruikt) + wxS(": ") +
                               _("that is more than a quantity can hold."));
                    return 2;
                }
                const wxString sleutel = (lijn.verzamelingIsLabel ? wxS("L") : wxS("N")) + lijn.verzameling;
                auto gevonden = stappen.find(sleutel);
                if (gevonden == stappen.end())
                {
                    wxString tabel;
                    if (!geefRegelVerzamelingTabel(lijn, tabel, herkomst))
                        return 2;
                    const wxString verpakking = wxS("(select id from ") + MorvikSchema::verpakkingenTabel + wxS(" where naam==?3)");
                    VerzamelingStappen nieuw;
                    // Stock and cumulative use move together: no units are
                    // counted as used that did not leave the stock, and none
                    // leave it uncounted.
                    nieuw.voorraad = PrepareStatement(wxS("update ") + tabel + wxS(" set aantal=aantal+?1 where naam==?2 and verpakking==") +
                                                      verpakking);
                    nieuw.gebruik = PrepareStatement(
                        wxS("update ") + projektNaam +
                        wxS(" set kumulatiefGebruiktAantal=kumulatiefGebruiktAantal+?4 where verzameling==(select id from ") +
                        MorvikSchema::verzamelingenTotaalZicht + wxS(" where naam==") + maakTekstLiteraal(tabel) +
                        wxS(") and onderdeel==(select comp_id from ") + tabel + wxS(" where naam==?2 and verpakking==") + verpakking +
                        wxS(")"));
                    // The stock and the cumulative use of a line, read before
                    // they change.
                    nieuw.voorraadTelling = wxS("select aantal from ") + tabel + wxS(" where naam==");
                    nieuw.gebruikTelling = wxS("select kumulatiefGebruiktAantal from ") + projektNaam +
                                           wxS(" where verzameling==(select id from ") + MorvikSchema::verzamelingenTotaalZicht +
                                           wxS(" where naam==") + maakTekstLiteraal(tabel) + wxS(") and onderdeel==(select comp_id from ") +
                                           tabel + wxS(" where naam==");
                    gevonden = stappen.emplace(sleutel, nieuw).first;
                }
                VerzamelingStappen& stap = gevonden->second;
                const wxString item = maakTekstLiteraal(lijn.onderdeel) + wxS(" and verpakking==(select id from ") +
                                      MorvikSchema::verpakkingenTabel + wxS(" where naam==") + maakTekstLiteraal(lijn.verpakking) +
                                      wxS(")");
                // The same rules as every other step: no stock below 0, and
                // none and no use left past the largest count.
                if (controleerAantalStap(stap.voorraadTelling + item, lijn.onderdeel, -hoeveelheid, herkomst, true) != 0 ||
                    controleerAantalStap(stap.gebruikTelling + item + wxS(")"), lijn.onderdeel, hoeveelheid, herkomst, false,
                                         _("The cumulative use in this project of")) != 0)
                    return 2;
                stap.voorraad.Bind(1, wxLongLong(-hoeveelheid));
                stap.voorraad.Bind(2, lijn.onderdeel);
                stap.voorraad.Bind(3, lijn.verpakking);
                const int voorraadRijen = stap.voorraad.ExecuteUpdate();
                stap.voorraad.Reset();
                if (voorraadRijen != 1)
                {
                    MorvikKomponentHulp::meldNietGevonden(lijn.onderdeel, lijn.verpakking, herkomst);
                    DLOG_FOUT(herkomst)("%s", _("Error while modifying the item quantity."));
                    return 2;
                }
                stap.gebruik.Bind(2, lijn.onderdeel);
                stap.gebruik.Bind(3, lijn.verpakking);
                stap.gebruik.Bind(4, wxLongLong(hoeveelheid));
                const int gebruikRijen = stap.gebruik.ExecuteUpdate();
                stap.gebruik.Reset();
                if (gebruikRijen != 1)
                {
                    if (gebruikRijen == 0)
                        MorvikKomponentHulp::meldRegelNietGevonden(lijn, herkomst);
                    DLOG_FOUT(herkomst)("%s", _("Database error : update the project item usage count was not possible."));
                    return 2;
                }
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
            return 2;
        }
        return voegToe(projektNaam, eenheden, beschrijving, 0);
    });
    if (resultaat != 0)
    {
        DLOG_FOUT(herkomst)("%s", nietUitgevoerd);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}
