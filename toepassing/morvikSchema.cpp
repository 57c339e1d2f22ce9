/*
 * Makes the names of the database objects that belong to collections and projects, recognises such
 * names again, and supplies availability captions, file-dialog filters and two picture-type maps.
 * A name is built either from a number or by swapping the prefix of a table name through
 * vervangPrefix. The checks run the other way: isGenummerdeNaam strips a prefix and accepts only a
 * plain decimal number after it, and the other name checks build on it. Both directions use the
 * same prefix constants, so they stay in step. The two maps are the only data here that callers
 * can change.
 */
#include "morvikSchema.h"

#include <wx/intl.h>

#include <climits>

namespace MorvikSchema
{
    // The position is the code: entry n is the caption of value n of the Beschikbaarheid enum, so
    // neither order may change alone. wxTRANSLATE only marks the literals for the message
    // catalogue; they stay English until geefBeschikbaarheidTekst looks them up.
    const std::array<wxString, 6> beschikbaarheidTeksten = {
        wxTRANSLATE("Abundant"),
        wxTRANSLATE("More than sufficient"),
        wxTRANSLATE("Satisfactory"),
        wxTRANSLATE("Just for one unit"),
        wxTRANSLATE("Insufficient"),
        wxTRANSLATE("Unknown availability"),
    };

    const std::array<wxString, 4> afbeeldingKolommen = {
        wxS("afbeelding"),
        wxS("streepjesAfbeelding"),
        wxS("afbeelding"),
        wxS("streepjesAfbeelding"),
    };

    wxString geefBeschikbaarheidTekst(int index)
    {
        // The range is tested while index is still signed, since a negative value cast to size_t
        // would become a huge index. Both -1 and 6 end up as 5, the last entry.
        if (index < 0 || index >= static_cast<int>(beschikbaarheidTeksten.size()))
            index = BESCHIKBAAR_ONBEKEND;
        return wxGetTranslation(beschikbaarheidTeksten[static_cast<size_t>(index)]);
    }

    wxString geefAfbeeldingOpenFilter()
    {
        // A wxWidgets file dialog takes descriptions and patterns in turn, separated by '|'. Only
        // the descriptions are translated; the patterns stay outside the catalogue, so a
        // translation cannot change which files match.
        return _("Image files (*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif)")
            + wxS("|*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif|")
            + _("All files (*.*)") + wxS("|*.*");
    }

    wxString geefAfbeeldingBewaarFilter()
    {
        // Each extension has its own pair, jpg and jpeg included, so a chosen entry stands for
        // exactly one extension. The dialog reports the choice as a position in this list, so
        // reordering the pairs changes what a given filter index means.
        return _("PNG files (*.png)") + wxS("|*.png|")
            + _("JPEG files (*.jpg)") + wxS("|*.jpg|")
            + _("JPEG files (*.jpeg)") + wxS("|*.jpeg|")
            + _("TGA files (*.tga)") + wxS("|*.tga|")
            + _("TIFF files (*.tiff)") + wxS("|*.tiff");
    }

    AfbeeldingExtensieKaart& afbeeldingExtensies()
    {
        // A local static is built on the first call, so the map exists even for code that runs
        // during static initialisation. It starts empty, and every caller gets a reference to the
        // same map.
        static AfbeeldingExtensieKaart kaart;
        return kaart;
    }

    AfbeeldingTypeKaart& afbeeldingTypen()
    {
        static AfbeeldingTypeKaart kaart;
        return kaart;
    }

    namespace
    {
        wxString vervangPrefix(const wxString& naam, const wxString& oud, const wxString& nieuw)
        {
            // Replaces every occurrence of oud, wherever it stands, and is case-sensitive. For a
            // numbered name the prefix occurs once, at the front, so komponenten12 with
            // kompZichtPrefix gives kompZicht12. A name without oud comes back unchanged and no
            // error is reported.
            wxString resultaat(naam);
            resultaat.Replace(oud, nieuw, true);
            return resultaat;
        }
    }

    wxString maakTabelNaam(int soort, int nummer)
    {
        switch (soort)
        {
        case 0:
            return komponentenPrefix + wxString::Format(wxS("%d"), nummer);
        case 1:
            return projektPrefix + wxString::Format(wxS("%d"), nummer);
        default:
            return wxString();
        }
    }

    wxString geefZichtNaam(int soort, int zichtSoort, const wxString& tabelNaam)
    {
        // The kind must match the table name: with kind 0 and "projekt5" the prefix is not found
        // and the name returns as it was. Combinations without a view of their own leave the
        // switch and reach the return of tabelNaam at the end.
        if (soort == 0)
        {
            switch (zichtSoort)
            {
            case 0:
                return vervangPrefix(tabelNaam, komponentenPrefix, kompZichtPrefix);
            case 1:
                return vervangPrefix(tabelNaam, komponentenPrefix, kompAfbeeldingZichtPrefix);
            default:
                break;
            }
        }
        else if (soort == 1)
        {
            switch (zichtSoort)
            {
            case 0:
                return vervangPrefix(tabelNaam, projektPrefix, projektZichtPrefix);
            case 2:
                return vervangPrefix(tabelNaam, projektPrefix, projektTotaalZichtPrefix);
            // This view covers all projects together, so its name carries no number and tabelNaam
            // plays no part.
            case 3:
                return projektTotaalOverZichtZicht;
            case 4:
                return vervangPrefix(tabelNaam, projektPrefix, projektMinEenhedenZichtPrefix);
            default:
                break;
            }
        }
        return tabelNaam;
    }

    wxString geefZichtNaamVanNummer(int soort, int zichtSoort, int nummer)
    {
        // Here an unknown combination gives an empty string, as there is no table name to fall
        // back on. Kind 0 with view 2 or 3 also differs from geefZichtNaam, which returns the
        // table name for those.
        const wxString getal = wxString::Format(wxS("%d"), nummer);
        if (soort == 0)
        {
            switch (zichtSoort)
            {
            case 0:
                return kompZichtPrefix + getal;
            case 1:
                return kompAfbeeldingZichtPrefix + getal;
            case 2:
                return verzamelingenZicht;
            case 3:
                return verzamelingTotaalOverZichtZicht;
            default:
                break;
            }
        }
        else if (soort == 1)
        {
            switch (zichtSoort)
            {
            case 0:
                return projektZichtPrefix + getal;
            case 2:
                return projektTotaalZichtPrefix + getal;
            case 3:
                return projektTotaalOverZichtZicht;
            case 4:
                return projektMinEenhedenZichtPrefix + getal;
            default:
                break;
            }
        }
        return wxString();
    }

    wxString geefProjektKompZichtNaam(const wxString& zichtNaam)
    {
        // Expects the view name, not the table name: kompZicht3 becomes projektKompZicht3, while
        // komponenten3 would pass through unchanged.
        return vervangPrefix(zichtNaam, kompZichtPrefix, projektKompZichtPrefix);
    }

    wxString geefUpdateTriggerNaam(int soort, const wxString& tabelNaam)
    {
        if (soort == 0)
            return vervangPrefix(tabelNaam, komponentenPrefix, updateVerzamelingenTriggerPrefix);
        if (soort == 1)
            return vervangPrefix(tabelNaam, projektPrefix, updateProjektenTriggerPrefix);
        return tabelNaam;
    }

    wxString geefMaakAfbeeldingenTriggerNaam(const wxString& tabelNaam)
    {
        // The new prefix is put together from two constants, so komponenten4 gives
        // maakAfbeeldingenCache4. isEigenObjektNaam joins the same two parts to recognise it.
        return vervangPrefix(tabelNaam, komponentenPrefix, maakAfbeeldingenPrefix + cacheAchtervoegsel);
    }

    wxString geefDeleteAfbeeldingenTriggerNaam(const wxString& tabelNaam)
    {
        return vervangPrefix(tabelNaam, komponentenPrefix, deleteAfbeeldingenPrefix + cacheAchtervoegsel);
    }

    wxString geefIndexNaam(const wxString& tabelNaam)
    {
        return tabelNaam + indexAchtervoegsel;
    }

    bool isGenummerdeNaam(const wxString& naam, const wxString& prefix, int* nummer)
    {
        // An empty prefix is refused, because every name starts with it and a bare number would
        // then pass.
        if (prefix.empty() || !naam.StartsWith(prefix))
            return false;
        const wxString cijfers = naam.Mid(prefix.length());
        // INT_MAX has ten digits on platforms with a 32-bit int, so longer input cannot be valid.
        // The limit also keeps waarde at 9999999999 or less, which a long long holds without
        // overflow.
        if (cijfers.empty() || cijfers.length() > 10)
            return false;
        // Each number has one spelling: "0" passes, "007" does not. Otherwise two different names
        // would yield the same number.
        if (cijfers.length() > 1 && cijfers[0] == '0')
            return false;
        long long waarde = 0;
        for (wxUniChar c : cijfers)
        {
            // This also separates prefixes that begin alike: projektZicht5 tested against
            // "projekt" leaves "Zicht5" and fails at the Z.
            if (c < '0' || c > '9')
                return false;
            waarde = waarde * 10 + (c.GetValue() - '0');
        }
        if (waarde > INT_MAX)
            return false;
        // Written only after all tests have passed, so on failure the caller's variable keeps its
        // old value.
        if (nummer)
            *nummer = static_cast<int>(waarde);
        return true;
    }

    bool isVerzamelingTabelNaam(const wxString& naam, int* nummer)
    {
        return isGenummerdeNaam(naam, komponentenPrefix, nummer);
    }

    bool isVerzamelingZichtNaam(const wxString& naam, int* nummer)
    {
        return isGenummerdeNaam(naam, kompZichtPrefix, nummer);
    }

    bool isProjektTabelNaam(const wxString& naam, int* nummer)
    {
        return isGenummerdeNaam(naam, projektPrefix, nummer);
    }

    bool isProjektZichtNaam(const wxString& naam, int* nummer)
    {
        return isGenummerdeNaam(naam, projektZichtPrefix, nummer);
    }

    bool isEigenObjektNaam(const wxString& naam)
    {
        // Pointers avoid copying the strings. A new fixed table or view must be added here as
        // well, or its name is refused. The combined entries alleKompTabellen and
        // alleProjektTabellen are absent, so they do not count as object names.
        static const wxString* const vasteNamen[] = {
            &verzamelingenTabel, &projektenTabel, &projektenUitgevoerdTabel,
            &verpakkingenTabel, &fabrikantenTabel, &lokatiesTabel,
            &vasteToepassingSoortenTabel, &gebruikerToepassingSoortenTabel,
            &databaseOverzichtTabel, &databaseAlgemeneConfigTabel,
            &leverancierURLTabel, &kompAfbeeldingCacheTabel,
            &verzamelingenZicht, &verzamelingenTotaalZicht, &verzamelingTotaalOverZichtZicht,
            &kompAfbeeldingCacheZicht, &projektKompTotaalZicht, &projektenZicht,
            &projektenTotaalZicht, &projektenUitgevoerdZicht, &projektOverZichtZicht,
            &projektTotaalOverZichtZicht, &onderdelenInProjektenZicht,
            &verpakkingenZicht, &fabrikantenZicht, &lokatiesZicht,
            &verpakkingenHitLijstZicht, &fabrikantenHitLijstZicht, &lokatiesHitLijstZicht,
            &toepassingSoortenZicht, &toepassingSoortenTotaalZicht,
            &toepassingSoortenVasteTabelZicht, &toepassingSoortenGebruikerZicht,
            &databaseOverzichtZicht, &databaseMeestRecentOverzichtZicht,
            &databaseOudsteOverzichtZicht, &databaseAantalKomponentenZicht,
            &databaseAlgemeneConfigZicht,
        };
        for (const wxString* vast : vasteNamen)
            if (naam == *vast)
                return true;

        static const wxString* const prefixen[] = {
            &komponentenPrefix, &kompZichtPrefix, &kompAfbeeldingZichtPrefix,
            &projektKompZichtPrefix, &projektPrefix, &projektZichtPrefix,
            &projektTotaalZichtPrefix, &projektMinEenhedenZichtPrefix,
            &updateVerzamelingenTriggerPrefix, &updateProjektenTriggerPrefix,
        };
        for (const wxString* prefix : prefixen)
            if (isGenummerdeNaam(naam, *prefix))
                return true;

        // The cache triggers have a two-part prefix, so they are tested apart from the list above;
        // maakAfbeeldingen5 without "Cache" is not accepted.
        const wxString maakCache = maakAfbeeldingenPrefix + cacheAchtervoegsel;
        const wxString deleteCache = deleteAfbeeldingenPrefix + cacheAchtervoegsel;
        if (isGenummerdeNaam(naam, maakCache) || isGenummerdeNaam(naam, deleteCache))
            return true;

        // EndsWith leaves the part before the suffix in tabel: komponenten7Index gives
        // komponenten7, which passes. Only collection tables are tried, so projekt7Index is
        // refused.
        wxString tabel;
        if (naam.EndsWith(indexAchtervoegsel, &tabel) && isVerzamelingTabelNaam(tabel))
            return true;
        return false;
    }

    bool isGeldigeAlias(const wxString& alias)
    {
        if (alias.empty())
            return false;
        for (wxUniChar c : alias)
        {
            // The ranges are written out so that letters outside ASCII are refused whatever the
            // locale.
            const bool goed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                || (c >= '0' && c <= '9') || c == '_';
            if (!goed)
                return false;
        }
        return true;
    }

    bool isEigenObjektNaamMetAlias(const wxString& naam)
    {
        // The split is at the first dot. "a.b.projekt1" leaves "b.projekt1" as the object name and
        // is refused, and ".projekt1" is refused for its empty alias.
        const int punt = naam.Find('.');
        if (punt == wxNOT_FOUND)
            return isEigenObjektNaam(naam);
        return isGeldigeAlias(naam.Left(static_cast<size_t>(punt)))
            && isEigenObjektNaam(naam.Mid(static_cast<size_t>(punt) + 1));
    }
}
