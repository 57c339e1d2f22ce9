#ifndef MORVIKSCHEMA_H
#define MORVIKSCHEMA_H

// The names of every table, view, trigger and index of a data set, and the
// few operations that derive the names of a collection's or a project's own
// objects from its table name or number. Every statement of the program
// names its objects through these, so a name is spelled in one place only.
//
// A collection with table number n owns komponenten<n>, kompZicht<n>,
// kompAfbeeldingZicht<n>, projektKompZicht<n>, updateVerzamelingenTrigger<n>,
// maakAfbeeldingenCache<n>, deleteAfbeeldingenCache<n> and komponenten<n>Index;
// a project with number n owns projekt<n>, projektZicht<n>,
// projektTotaalZicht<n>, projektMinEenhedenZicht<n> and
// updateProjektenTrigger<n>. Only the table name and the main view name are
// stored; everything else is derived by replacing the prefix.

#include <wx/bitmap.h>
#include <wx/string.h>

#include <array>
#include <unordered_map>

namespace MorvikSchema
{
    // ---- Fixed tables.
    inline const wxString verzamelingenTabel = wxS("verzamelingen");
    inline const wxString projektenTabel = wxS("projekten");
    inline const wxString projektenUitgevoerdTabel = wxS("projektenUitgevoerd");
    inline const wxString verpakkingenTabel = wxS("verpakkingen");
    inline const wxString fabrikantenTabel = wxS("fabrikanten");
    inline const wxString lokatiesTabel = wxS("lokaties");
    inline const wxString vasteToepassingSoortenTabel = wxS("vasteToepassingSoorten");
    inline const wxString gebruikerToepassingSoortenTabel = wxS("gebruikerToepassingSoorten");
    inline const wxString databaseOverzichtTabel = wxS("databaseOverzicht");
    inline const wxString databaseAlgemeneConfigTabel = wxS("databaseAlgemeneConfig");
    inline const wxString leverancierURLTabel = wxS("LeverancierURLTabel");
    inline const wxString kompAfbeeldingCacheTabel = wxS("kompAfbeeldingCache");

    // ---- Fixed views.
    inline const wxString verzamelingenZicht = wxS("verzamelingenZicht");
    inline const wxString verzamelingenTotaalZicht = wxS("verzamelingenTotaalZicht");
    inline const wxString verzamelingTotaalOverZichtZicht = wxS("verzamelingTotaalOverZichtZicht");
    inline const wxString kompAfbeeldingCacheZicht = wxS("kompAfbeeldingCacheZicht");
    inline const wxString projektKompTotaalZicht = wxS("projektKompTotaalZicht");
    inline const wxString projektenZicht = wxS("projektenZicht");
    inline const wxString projektenTotaalZicht = wxS("projektenTotaalZicht");
    inline const wxString projektenUitgevoerdZicht = wxS("projektenUitgevoerdZicht");
    inline const wxString projektOverZichtZicht = wxS("projektOverZichtZicht");
    inline const wxString projektTotaalOverZichtZicht = wxS("projektTotaalOverZichtZicht");
    inline const wxString onderdelenInProjektenZicht = wxS("onderdelenInProjektenZicht");
    inline const wxString verpakkingenZicht = wxS("verpakkingenZicht");
    inline const wxString fabrikantenZicht = wxS("fabrikantenZicht");
    inline const wxString lokatiesZicht = wxS("lokatiesZicht");
    inline const wxString verpakkingenHitLijstZicht = wxS("verpakkingenHitLijstZicht");
    inline const wxString fabrikantenHitLijstZicht = wxS("fabrikantenHitLijstZicht");
    inline const wxString lokatiesHitLijstZicht = wxS("lokatiesHitLijstZicht");
    inline const wxString toepassingSoortenZicht = wxS("toepassingSoortenZicht");
    inline const wxString toepassingSoortenTotaalZicht = wxS("toepassingSoortenTotaalZicht");
    inline const wxString toepassingSoortenVasteTabelZicht = wxS("toepassingSoortenVasteTabelZicht");
    inline const wxString toepassingSoortenGebruikerZicht = wxS("toepassingSoortenGebruikerZicht");
    inline const wxString databaseOverzichtZicht = wxS("databaseOverzichtZicht");
    inline const wxString databaseMeestRecentOverzichtZicht = wxS("databaseMeestRecentOverzichtZicht");
    inline const wxString databaseOudsteOverzichtZicht = wxS("databaseOudsteOverzichtZicht");
    inline const wxString databaseAantalKomponentenZicht = wxS("databaseAantalKomponentenZicht");
    inline const wxString databaseAlgemeneConfigZicht = wxS("databaseAlgemeneConfigZicht");

    // ---- Prefixes of the numbered objects.
    inline const wxString komponentenPrefix = wxS("komponenten");
    inline const wxString kompZichtPrefix = wxS("kompZicht");
    inline const wxString kompAfbeeldingZichtPrefix = wxS("kompAfbeeldingZicht");
    inline const wxString projektKompZichtPrefix = wxS("projektKompZicht");
    inline const wxString projektPrefix = wxS("projekt");
    inline const wxString projektZichtPrefix = wxS("projektZicht");
    inline const wxString projektTotaalZichtPrefix = wxS("projektTotaalZicht");
    inline const wxString projektMinEenhedenZichtPrefix = wxS("projektMinEenhedenZicht");
    inline const wxString updateVerzamelingenTriggerPrefix = wxS("updateVerzamelingenTrigger");
    inline const wxString maakAfbeeldingenPrefix = wxS("maakAfbeeldingen");
    inline const wxString deleteAfbeeldingenPrefix = wxS("deleteAfbeeldingen");
    inline const wxString updateProjektenTriggerPrefix = wxS("updateProjektenTrigger");
    inline const wxString cacheAchtervoegsel = wxS("Cache");
    inline const wxString indexAchtervoegsel = wxS("Index");

    // ---- The combined entries; never real tables.
    inline const wxString alleKompTabellen = wxS("AlleKompTabellen");
    inline const wxString alleProjektTabellen = wxS("AlleProjektTabellen");

    // ---- Other constants.
    // Availability captions of a project line, stored untranslated (the
    // project views write 0-4 into the database); 5 marks a line that was
    // not evaluated yet. Translate with wxGetTranslation when shown.
    enum Beschikbaarheid
    {
        BESCHIKBAAR_OVERVLOEDIG = 0,
        BESCHIKBAAR_MEER_DAN_GENOEG,
        BESCHIKBAAR_VOLDOENDE,
        BESCHIKBAAR_EEN_EENHEID,
        BESCHIKBAAR_ONVOLDOENDE,
        BESCHIKBAAR_ONBEKEND
    };
    extern const std::array<wxString, 6> beschikbaarheidTeksten;
    // The translated caption; indexes outside 0-5 give "Unknown availability".
    wxString geefBeschikbaarheidTekst(int index);

    // Image columns by image kind: 0/1 item and bar-code picture of an image
    // view, 2/3 the same columns in the image cache.
    extern const std::array<wxString, 4> afbeeldingKolommen;

    inline const wxString ongeldig = wxS("NietGeldig");
    inline const wxString nietBeschikbaar = wxS("Niet beschikbaar");
    inline const wxString safePointNaam = wxS("MorvikSafePoint");

    // File-dialog filters for loading and saving pictures (translated).
    wxString geefAfbeeldingOpenFilter();
    wxString geefAfbeeldingBewaarFilter();

    // Picture type <-> file extension, filled by the application object.
    using AfbeeldingExtensieKaart = std::unordered_map<int, wxString>;
    using AfbeeldingTypeKaart = std::unordered_map<wxString, wxBitmapType, wxStringHash, wxStringEqual>;
    AfbeeldingExtensieKaart& afbeeldingExtensies();
    AfbeeldingTypeKaart& afbeeldingTypen();

    // ---- Naming. Kind 0 is a collection, kind 1 a project.

    // "komponenten<n>" (kind 0) or "projekt<n>" (kind 1); other kinds give "".
    wxString maakTabelNaam(int soort, int nummer);
    // The table name with its kind's prefix replaced by that of the view:
    // kind 0: view 0 kompZicht, 1 kompAfbeeldingZicht;
    // kind 1: view 0 projektZicht, 2 projektTotaalZicht, 3 the fixed
    // all-projects union, 4 projektMinEenhedenZicht.
    // Other combinations give the table name unchanged.
    wxString geefZichtNaam(int soort, int zichtSoort, const wxString& tabelNaam);
    // The same names made from the number; kind 0 view 2 and 3 give the fixed
    // collection views. Other combinations give "".
    wxString geefZichtNaamVanNummer(int soort, int zichtSoort, int nummer);
    // kompZicht<n> -> projektKompZicht<n>.
    wxString geefProjektKompZichtNaam(const wxString& zichtNaam);

    // Derived trigger and index names of a collection (komponenten<n>) or a
    // project (projekt<n>) table.
    wxString geefUpdateTriggerNaam(int soort, const wxString& tabelNaam);
    wxString geefMaakAfbeeldingenTriggerNaam(const wxString& tabelNaam);
    wxString geefDeleteAfbeeldingenTriggerNaam(const wxString& tabelNaam);
    wxString geefIndexNaam(const wxString& tabelNaam);

    // ---- Checks for names read back from a database file. A name is the
    // program's own only when it is the prefix followed by a decimal number
    // 0..INT_MAX without leading zeros (or sign, blanks, anything else).
    // On success nummer (when given) receives the number.
    bool isGenummerdeNaam(const wxString& naam, const wxString& prefix, int* nummer = nullptr);
    bool isVerzamelingTabelNaam(const wxString& naam, int* nummer = nullptr); // komponenten<n>
    bool isVerzamelingZichtNaam(const wxString& naam, int* nummer = nullptr); // kompZicht<n>
    bool isProjektTabelNaam(const wxString& naam, int* nummer = nullptr);     // projekt<n>
    bool isProjektZichtNaam(const wxString& naam, int* nummer = nullptr);     // projektZicht<n>
    // Any table or view name the program makes: a fixed table or view, a
    // numbered object of any prefix above, or a numbered table's index.
    bool isEigenObjektNaam(const wxString& naam);
    // An alias the program may put in front of a name: [A-Za-z0-9_]+.
    bool isGeldigeAlias(const wxString& alias);
    // "alias.naam" or "naam": true when the alias part (if any) is a valid
    // alias and the rest is one of the program's own object names.
    bool isEigenObjektNaamMetAlias(const wxString& naam);
}

#endif
