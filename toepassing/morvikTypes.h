#ifndef MORVIKTYPES_H
#define MORVIKTYPES_H

// The value records that carry rows of a data set between the application
// object, the grid, the main window and the dialogs, with their owning
// lists. They are plain values: copies own their texts, pictures share
// their pixel data by wx's reference count (copy on write), and a date that
// is not known is wx's invalid date. None of them touches the database,
// except ProjektOnderdeel::geefOnderdeel, which goes through the narrow
// OnderdeelBron interface.

#include "morvikAfbeelding.h"
#include "morvikGeheugenPoel.h"
#include "morvikKompakteTekst.h"
#include "morvikLijst.h"
#include "morvikSchema.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class wxWindow;
class ProjektOnderdeel;
class Verzameling;

// The current local date at 00:00:00, as every record means "today".
wxDateTime morvikVandaag();

// ---------------------------------------------------------------- searching
// A search text made ready once for matching against many records: its
// lowered form and its loose patterns are built here, not per record.
class ZoekTekst
{
public:
    ZoekTekst(const wxString& tekst, bool hoofdletters);

private:
    friend class ZoekVelden;
    wxString tekst;
    wxString klein;
    wxString patroon;     // separators as "?", between "*"
    wxString kaalPatroon; // without separators; between "*" unless plain
    bool kaalIsDeeltekst; // kaalPatroon is plain text between its "*"
    bool kortGetal;
    bool hoofdletters;
};

// The text fields a record is searched in, lowered and stripped once. The
// first three (name, package, manufacturer) are also searched loosely.
class ZoekVelden
{
public:
    explicit ZoekVelden(std::vector<wxString> velden);
    // 1 when the text is found the way vindTekst of the record says, else 0.
    int vindt(const ZoekTekst& zoek, bool los) const;

private:
    std::vector<wxString> velden;
    std::vector<wxString> klein;
    std::vector<wxString> kaal;
};

// ---------------------------------------------------------------- Komponent
// One item of a collection. The grid holds whole collections of them, so
// the texts are kept compactly (see KompakteTekst) and read as wxString.
class Komponent
{
public:
    Komponent();
    Komponent(const wxString& verzameling, const wxString& naam, const wxString& verpakking,
              const wxString& fabrikant, const wxString& beschrijving, const wxString& url,
              const wxString& streepjeskode, const wxString& lokatie, int64_t aantal,
              double eenheidprijs, const wxString& verzamelingLabel,
              const wxDateTime& maakDatum, const wxDateTime& modDatum);
    // Placeholder item of a project line whose collection item is not at
    // hand: it carries the line's item identity only.
    explicit Komponent(const ProjektOnderdeel& projektOnderdeel);
    // For the item reader: collection and label shared by every row, the
    // other texts filled afterwards from the database's own bytes.
    Komponent(const KompakteTekst& verzameling, const KompakteTekst& verzamelingLabel, int64_t aantal,
              double eenheidprijs, const wxDateTime& maakDatum, const wxDateTime& modDatum);
    Komponent(const Komponent&) = default;
    Komponent& operator=(const Komponent&) = default;
    Komponent(Komponent&&) = default;
    Komponent& operator=(Komponent&&) = default;

    // Lists hold their records one by one; whole collections are reloaded
    // after every search, so they come from the record pool.
    static void* operator new(size_t grootte) { return MorvikGeheugenPoel::neem(grootte); }
    static void operator delete(void* plek, size_t grootte) noexcept { MorvikGeheugenPoel::geefTerug(plek, grootte); }

    // Equal when the eight identifying and descriptive texts are equal.
    bool operator==(const Komponent& ander) const;
    bool operator!=(const Komponent& ander) const;
    // Same collection, name and package; hoofdletters false ignores case.
    bool vergelijkSleutel(const Komponent& ander, bool hoofdletters) const;
    // 2 when the image is not valid (nothing changes), else 0.
    int zetAfbeelding(const wxImage& afbeelding);
    void zetVerzameling(const Verzameling& verzameling);

    // Checks the values a stored item must not hold; repairs the dates and
    // a negative price in place. False when anything was wrong.
    bool controleer();

    // Text form for the clipboard and logs; kort leaves out the description
    // and creation date.
    wxString geefTekst(bool kort) const;
    // 1 when the item matches the search text, else 0 (see the source for
    // the short-number, exact and loose steps).
    int vindTekst(const wxString& tekst, bool los, bool metBeschrijving, bool hoofdletters) const;
    // The fields vindTekst searches, ready for many texts.
    ZoekVelden zoekVelden(bool metBeschrijving) const;
    // True when one of the user-visible text fields contains the text (with
    // heelVeld: equals it).
    bool zoekTekst(const wxString& tekst, bool hoofdletters, bool heelVeld) const;
    // Replaces the text in the editable fields; 0 when anything changed, 2
    // when nothing did.
    int vervangTekst(const wxString& tekst, const wxString& vervanging, bool hoofdletters, bool heelVeld);

    KompakteTekst verzameling;
    KompakteTekst naam;
    KompakteTekst verpakking;
    KompakteTekst fabrikant;
    KompakteTekst beschrijving;
    KompakteTekst url;
    KompakteTekst streepjeskode;
    KompakteTekst lokatie;
    KompakteTekst verzamelingLabel;
    // As the file holds it: another program may have stored more than the
    // program itself ever lets a step reach.
    int64_t aantal = 0;
    double eenheidprijs = 0.0;
    double waarde = 0.0;
    wxDateTime maakDatum;
    wxDateTime modDatum;
    wxImage afbeelding;
    wxImage streepjesAfbeelding;
};

class KomponentLijst : public MorvikLijst<Komponent>
{
public:
    using MorvikLijst<Komponent>::MorvikLijst;
    using MorvikLijst<Komponent>::kopieerElement;
    using MorvikLijst<Komponent>::verwijderElement;
};

// ----------------------------------------------------------------- Projekt
class Projekt
{
public:
    Projekt();
    Projekt(const wxString& naam, const wxString& zicht, const wxString& label,
            const wxString& beschrijving, const wxString& kommentaarLabel,
            const wxString& kommentaar2Label, const wxString& kommentaar3Label,
            const wxDateTime& maakDatum, const wxDateTime& modDatum);
    // As the project dialog makes it: no table yet, dates unknown.
    Projekt(const wxString& label, const wxString& beschrijving, const wxString& kommentaarLabel,
            const wxString& kommentaar2Label, const wxString& kommentaar3Label,
            const wxImage& afbeelding);
    // The view name follows from the table name.
    Projekt(const wxString& naam, const wxString& label);
    Projekt(const Projekt&) = default;
    Projekt& operator=(const Projekt&) = default;
    // Takes over the texts and leaves the source's empty.
    Projekt(Projekt&& bron) noexcept;
    Projekt& operator=(Projekt&& bron) noexcept;

    // Invalid dates become today; false when one was.
    bool controleer();

    wxString naam;
    wxString zicht;
    wxString label;
    wxString beschrijving;
    wxString kommentaarLabel;
    wxString kommentaar2Label;
    wxString kommentaar3Label;
    wxImage afbeelding;
    wxDateTime maakDatum;
    wxDateTime modDatum;
};

class ProjektLijst : public MorvikLijst<Projekt>
{
public:
    using MorvikLijst<Projekt>::MorvikLijst;
    using MorvikLijst<Projekt>::kopieerElement;
    using MorvikLijst<Projekt>::verwijderElement;
};

// What ProjektOnderdeel::geefOnderdeel needs of the application object to
// find the item a project line refers to. The application object
// implements it; tests give their own.
class OnderdeelBron
{
public:
    virtual ~OnderdeelBron() = default;
    // The collection record by label (soort 1) or table name (soort 0); the
    // invalid record when there is none.
    virtual Verzameling geefVerzameling(int soort, const wxString& naam, bool metAfbeelding) = 0;
    // The items of the labelled collection with this name and package; 0 on success.
    virtual int geefKomponentenMetNaamVerpakking(const wxString& verzamelingLabel, const wxString& naam,
                                                 const wxString& verpakking, KomponentLijst& lijst) = 0;
    // Loads the item's stored picture (soort 0) or bar-code picture (soort 1).
    virtual int geefOnderdeelAfbeelding(Komponent& komponent, int soort) = 0;
    // Deletes the line from its project; 0 on success.
    virtual int verwijderProjektOnderdeel(const ProjektOnderdeel& lijn, bool beginTransaktie) = 0;
    // Parent of the question asked when the item is gone.
    virtual wxWindow* geefDialoogOuder() = 0;
};

// --------------------------------------------------------- ProjektOnderdeel
// One item line of a project, as the project view shows it.
class ProjektOnderdeel : public Projekt
{
public:
    ProjektOnderdeel();
    ProjektOnderdeel(const wxString& projektNaam, const wxString& verzameling, const wxString& onderdeel,
                     const wxString& verpakking, const wxString& fabrikant, const wxString& lokatie,
                     const wxString& projektLabel, int64_t aantal, int64_t gebruikt, double gebruiktprijs,
                     const wxString& kommentaar, const wxString& kommentaar2, const wxString& kommentaar3,
                     const wxDateTime& toewijzingDatum, int64_t eenheden, const wxString& beschikbaarheid);
    // A new line of the project for a collection item.
    ProjektOnderdeel(const Projekt& projekt, const Komponent& komponent, int gebruikt,
                     const wxString& kommentaar, const wxDateTime& toewijzingDatum);
    ProjektOnderdeel(const ProjektOnderdeel&) = default;
    ProjektOnderdeel& operator=(const ProjektOnderdeel&) = default;

    // True when project, collection, package, manufacturer, first comment
    // or location differ.
    bool operator!=(const ProjektOnderdeel& ander) const;

    // Finds the collection item of this line and fills komponent with it.
    // 0 found and filled; 3 the item is not unique (the line is deleted);
    // 2 the item is gone and the user had the line deleted; 1 the item is
    // gone and the user kept the line; another code when the item query
    // failed and the line was kept. komponent is filled only on 0.
    int geefOnderdeel(OnderdeelBron& bron, Komponent& komponent) const;

    // Invalid allocation date becomes today, a negative price 0; false when
    // anything was corrected.
    bool controleer();

    wxString geefTekst() const;
    int vindTekst(const wxString& tekst, bool los, bool metKommentaar, bool hoofdletters) const;
    ZoekVelden zoekVelden(bool metKommentaar) const;
    bool zoekTekst(const wxString& tekst, bool hoofdletters, bool heelVeld) const;
    bool zoekTekst(const wxString& tekst, bool hoofdletters) const;
    int vervangTekst(const wxString& tekst, const wxString& vervanging, bool hoofdletters, bool heelVeld);

    wxString verzameling;
    wxString onderdeel;
    wxString verpakking;
    wxString fabrikant;
    wxString lokatie;
    // As the file holds them (see Komponent::aantal).
    int64_t aantal = 0;
    int64_t gebruikt = 0;
    double gebruiktprijs = 0.0;
    wxString kommentaar;
    wxString kommentaar2;
    wxString kommentaar3;
    wxDateTime toewijzingDatum;
    int64_t eenheden = 0;
    wxString beschikbaarheid;
    bool verzamelingIsLabel = true;
};

class ProjektOnderdeelLijst : public MorvikLijst<ProjektOnderdeel>
{
public:
    using MorvikLijst<ProjektOnderdeel>::MorvikLijst;
    using MorvikLijst<ProjektOnderdeel>::kopieerElement;
    using MorvikLijst<ProjektOnderdeel>::verwijderElement;
};

// ------------------------------------------------------------- Verzameling
// One collection.
class Verzameling
{
public:
    Verzameling();
    Verzameling(const wxString& naam, const wxString& zicht, const wxString& label,
                const wxString& beschrijving, const wxString& soort, const wxString& valutasymbool,
                int toonKolommen, int sorteerKolom, const wxString& leverancier, int zoekmachine,
                bool universeel, const wxDateTime& modDatum, const wxDateTime& maakDatum);
    // As the collection dialog makes it: no table yet, dated today.
    Verzameling(const wxString& label, const wxString& beschrijving, const wxString& soort,
                const wxString& valutasymbool, const wxImage& afbeelding);
    Verzameling(const Verzameling&) = default;
    Verzameling& operator=(const Verzameling&) = default;
    Verzameling(Verzameling&& bron) noexcept;
    Verzameling& operator=(Verzameling&& bron) noexcept;

    // Invalid creation date becomes today; a symbol of 0 or more than 5
    // characters becomes standaardSymbool. False when anything was corrected.
    bool controleer(const wxString& standaardSymbool);

    wxString naam;
    wxString zicht;
    wxString label;
    wxString beschrijving;
    wxString soort;
    wxString valutasymbool;
    int toonKolommen = 0xFFFF;
    int sorteerKolom = 65;
    wxString leverancier;
    int zoekmachine = 1;
    bool universeel = false;
    wxImage afbeelding;
    wxDateTime modDatum;
    wxDateTime maakDatum;
};

class VerzamelingLijst : public MorvikLijst<Verzameling>
{
public:
    using MorvikLijst<Verzameling>::MorvikLijst;
    using MorvikLijst<Verzameling>::kopieerElement;
    using MorvikLijst<Verzameling>::verwijderElement;
};

// A label that an earlier dialog of the same command gave a collection or
// project (table name naam, stored label oudLabel) and that is not stored
// yet: the later dialogs of the command hold it as taken.
struct VoorlopigLabel
{
    wxString naam;
    wxString oudLabel;
    wxString label;
};

// ------------------------------------------------------------- VasteWaarde
// One descriptor: a package (soort 0), manufacturer (1) or location (2).
class VasteWaarde
{
public:
    // The placeholder for a descriptor that cannot be found: soort 3.
    VasteWaarde();
    VasteWaarde(int soort, const wxString& naam, const wxString& beschrijving,
                const wxString& websiteurl, const wxString& databaseAlias);
    VasteWaarde(const VasteWaarde&) = default;
    VasteWaarde& operator=(const VasteWaarde&) = default;
    VasteWaarde(VasteWaarde&& bron) noexcept;
    VasteWaarde& operator=(VasteWaarde&& bron) noexcept;

    // A deep copy of a valid picture; an invalid one changes nothing.
    void zetAfbeelding(const wxImage& nieuweAfbeelding);

    static constexpr int ONBEKEND = 3;

    int soort = ONBEKEND;
    wxString databaseAlias;
    wxString naam;
    wxString beschrijving;
    wxString websiteurl;
    wxImage afbeelding;
    int verzamelingsoort = -1;
};

class VasteWaardeLijst : public MorvikLijst<VasteWaarde>
{
public:
    using MorvikLijst<VasteWaarde>::MorvikLijst;
    using MorvikLijst<VasteWaarde>::kopieerElement;
    using MorvikLijst<VasteWaarde>::verwijderElement;
};

// --------------------------------------------------------- ToepassingSoort
// One collection type: its name, the captions of the five item fields and
// a description.
class ToepassingSoort
{
public:
    ToepassingSoort() = default;
    ToepassingSoort(const wxString& naam, const wxArrayString& veldNamen, const wxString& beschrijving);
    ToepassingSoort(const ToepassingSoort&) = default;
    ToepassingSoort& operator=(const ToepassingSoort&) = default;
    ToepassingSoort(ToepassingSoort&& bron) noexcept;
    ToepassingSoort& operator=(ToepassingSoort&& bron) noexcept;

    wxString naam;
    wxArrayString veldNamen;
    int type = 0;
    wxString beschrijving;
};

// ------------------------------------------------------- UitgevoerdProjekt
// One entry of the project execution log.
class UitgevoerdProjekt
{
public:
    UitgevoerdProjekt() = default;
    UitgevoerdProjekt(const wxString& naam, int64_t eenheden, const wxString& beschrijving,
                      const wxDateTime& uitgevoerdDatum);

    wxString naam;
    // As the file holds it (see Komponent::aantal).
    int64_t eenheden = 0;
    wxString beschrijving;
    wxDateTime uitgevoerdDatum;
};

class UitgevoerdProjektLijst : public MorvikLijst<UitgevoerdProjekt>
{
public:
    using MorvikLijst<UitgevoerdProjekt>::MorvikLijst;
    using MorvikLijst<UitgevoerdProjekt>::kopieerElement;
    using MorvikLijst<UitgevoerdProjekt>::verwijderElement;
};

// ------------------------------------------------------ ProjektMinEenheden
// One item of a project whose stock allows the fewest project units.
class ProjektMinEenheden
{
public:
    ProjektMinEenheden() = default;
    ProjektMinEenheden(const wxString& projekt, const wxString& verzameling, const wxString& onderdeel,
                       const wxString& verpakking, int64_t eenheden);

    wxString projekt;
    wxString verzameling;
    wxString onderdeel;
    wxString verpakking;
    // A stock another program stored past 32 bits allows as many units.
    int64_t eenheden = 0;
};

class ProjektMinEenhedenLijst : public MorvikLijst<ProjektMinEenheden>
{
public:
    using MorvikLijst<ProjektMinEenheden>::MorvikLijst;
    using MorvikLijst<ProjektMinEenheden>::kopieerElement;
    using MorvikLijst<ProjektMinEenheden>::verwijderElement;
};

// -------------------------------------------------------------- Statistiek
// A sum of quantities. Each fits 64 bits, their sum may not: it then stays
// at the end it passed, never wraps.
using AantalSom = int64_t;

// The grid footer figures of the loaded rows. The sums and means come from
// the database; the two sample standard deviations are computed here from
// the loaded records.
class Statistiek
{
public:
    enum Status
    {
        GEEN_CIJFERS = 0,
        MEERDERE_VALUTAS = 1,
        BEREKEND = 2
    };

    Statistiek() = default;
    // Items: sum of quantities, mean unit price, sum and mean of the item values.
    Statistiek(const KomponentLijst& komponenten, AantalSom totaal, double gemiddelde,
               double totaleWaarde, double gemiddeldeWaarde);
    // Project lines: sum and mean of used quantities, sum and mean of used prices.
    Statistiek(const ProjektOnderdeelLijst& projektOnderdelen, AantalSom totaal, double gemiddelde,
               double totaleWaarde, double gemiddeldeWaarde);

    // All figures 0, status 0.
    void wis();

    AantalSom totaal = 0;
    // Amounts of money in double, as the file holds them: a float shows
    // other cents from 131,072 on.
    double gemiddelde = 0.0;
    double afwijking = 0.0;
    double totaleWaarde = 0.0;
    double gemiddeldeWaarde = 0.0;
    double afwijkingWaarde = 0.0;
    int status = GEEN_CIJFERS;
};

// -------------------------------------------------------------- VensterLijst
// Window references of the main window and the collection-type manager.
// Emptying the list forgets the windows; it never destroys them.
class VensterLijst : public MorvikLijst<wxWindow*>
{
public:
    using MorvikLijst<wxWindow*>::MorvikLijst;
};

#endif
