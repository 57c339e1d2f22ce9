// Verzameling, VasteWaarde, ToepassingSoort, the log and limiting-item
// records, and the footer figures.
#include "morvikTypes.h"

#include <cmath>

namespace
{
    // The two must be different objects: with doel and bron the same, the clear at the end would
    // wipe the text. The move assignments below test for self-assignment for that reason.
    void neemOver(wxString& doel, wxString& bron)
    {
        doel = std::move(bron);
        bron.clear();
    }
}

// ------------------------------------------------------------- Verzameling

Verzameling::Verzameling()
    : label(MorvikSchema::ongeldig)
{
}

// Both dates are of one type and modDatum comes first here, the reverse of the Komponent and
// Projekt constructors, so swapped arguments would still compile. Neither date is checked; an
// invalid maakDatum waits for controleer.
Verzameling::Verzameling(const wxString& naam, const wxString& zicht, const wxString& label,
                         const wxString& beschrijving, const wxString& soort, const wxString& valutasymbool,
                         int toonKolommen, int sorteerKolom, const wxString& leverancier, int zoekmachine,
                         bool universeel, const wxDateTime& modDatum, const wxDateTime& maakDatum)
    : naam(naam), zicht(zicht), label(label), beschrijving(beschrijving), soort(soort),
      valutasymbool(valutasymbool), toonKolommen(toonKolommen), sorteerKolom(sorteerKolom),
      leverancier(leverancier), zoekmachine(zoekmachine), universeel(universeel),
      modDatum(modDatum), maakDatum(maakDatum)
{
}

// Sets neither naam nor zicht. maakDatum copies modDatum, so the class must declare modDatum
// first. The picture shares its pixels with the caller's wxImage by reference count.
Verzameling::Verzameling(const wxString& label, const wxString& beschrijving, const wxString& soort,
                         const wxString& valutasymbool, const wxImage& afbeelding)
    : label(label), beschrijving(beschrijving), soort(soort), valutasymbool(valutasymbool),
      afbeelding(afbeelding), modDatum(morvikVandaag()), maakDatum(modDatum)
{
}

// The texts start out empty and are filled in the body, so a new text member needs a line both
// here and in the move assignment. The source ends with empty texts but keeps its numbers, dates
// and picture. Being noexcept lets a std::vector move these records when it grows.
Verzameling::Verzameling(Verzameling&& bron) noexcept
    : toonKolommen(bron.toonKolommen), sorteerKolom(bron.sorteerKolom), zoekmachine(bron.zoekmachine),
      universeel(bron.universeel), afbeelding(bron.afbeelding), modDatum(bron.modDatum),
      maakDatum(bron.maakDatum)
{
    neemOver(naam, bron.naam);
    neemOver(zicht, bron.zicht);
    neemOver(label, bron.label);
    neemOver(beschrijving, bron.beschrijving);
    neemOver(soort, bron.soort);
    neemOver(valutasymbool, bron.valutasymbool);
    neemOver(leverancier, bron.leverancier);
}

Verzameling& Verzameling::operator=(Verzameling&& bron) noexcept
{
    // Without this test a self-assignment would empty all seven texts, as neemOver clears its
    // source.
    if (this != &bron)
    {
        neemOver(naam, bron.naam);
        neemOver(zicht, bron.zicht);
        neemOver(label, bron.label);
        neemOver(beschrijving, bron.beschrijving);
        neemOver(soort, bron.soort);
        neemOver(valutasymbool, bron.valutasymbool);
        neemOver(leverancier, bron.leverancier);
        toonKolommen = bron.toonKolommen;
        sorteerKolom = bron.sorteerKolom;
        zoekmachine = bron.zoekmachine;
        universeel = bron.universeel;
        afbeelding = bron.afbeelding;
        modDatum = bron.modDatum;
        maakDatum = bron.maakDatum;
    }
    return *this;
}

// Answers true only when nothing had to be changed. The repairs stay in the record, so a second
// call answers true, provided standaardSymbool itself has 1 to 5 characters; it is stored
// unchecked.
bool Verzameling::controleer(const wxString& standaardSymbool)
{
    bool goed = true;
    if (!maakDatum.IsValid())
    {
        maakDatum = morvikVandaag();
        goed = false;
    }
    if (valutasymbool.length() < 1 || valutasymbool.length() > 5)
    {
        valutasymbool = standaardSymbool;
        goed = false;
    }
    return goed;
}

// ------------------------------------------------------------- VasteWaarde

VasteWaarde::VasteWaarde() = default;

VasteWaarde::VasteWaarde(int soort, const wxString& naam, const wxString& beschrijving,
                         const wxString& websiteurl, const wxString& databaseAlias)
    : soort(soort), databaseAlias(databaseAlias), naam(naam), beschrijving(beschrijving),
      websiteurl(websiteurl)
{
}

VasteWaarde::VasteWaarde(VasteWaarde&& bron) noexcept
    : soort(bron.soort), afbeelding(bron.afbeelding), verzamelingsoort(bron.verzamelingsoort)
{
    neemOver(databaseAlias, bron.databaseAlias);
    neemOver(naam, bron.naam);
    neemOver(beschrijving, bron.beschrijving);
    neemOver(websiteurl, bron.websiteurl);
}

VasteWaarde& VasteWaarde::operator=(VasteWaarde&& bron) noexcept
{
    if (this != &bron)
    {
        soort = bron.soort;
        neemOver(databaseAlias, bron.databaseAlias);
        neemOver(naam, bron.naam);
        neemOver(beschrijving, bron.beschrijving);
        neemOver(websiteurl, bron.websiteurl);
        afbeelding = bron.afbeelding;
        verzamelingsoort = bron.verzamelingsoort;
    }
    return *this;
}

void VasteWaarde::zetAfbeelding(const wxImage& nieuweAfbeelding)
{
    // An invalid picture leaves the old one in place, so this method cannot be used to remove a
    // picture. Unlike Komponent::zetAfbeelding it gives the caller no sign of that.
    if (!nieuweAfbeelding.IsOk())
        return;
    afbeelding = nieuweAfbeelding.Copy();
    afbeelding.SetType(nieuweAfbeelding.GetType());
}

// --------------------------------------------------------- ToepassingSoort

ToepassingSoort::ToepassingSoort(const wxString& naam, const wxArrayString& veldNamen,
                                 const wxString& beschrijving)
    : naam(naam), veldNamen(veldNamen), beschrijving(beschrijving)
{
}

// veldNamen is copied, not moved, so the source keeps its list of fields while naam and
// beschrijving become empty there.
ToepassingSoort::ToepassingSoort(ToepassingSoort&& bron) noexcept
    : veldNamen(bron.veldNamen), type(bron.type)
{
    neemOver(naam, bron.naam);
    neemOver(beschrijving, bron.beschrijving);
}

ToepassingSoort& ToepassingSoort::operator=(ToepassingSoort&& bron) noexcept
{
    if (this != &bron)
    {
        neemOver(naam, bron.naam);
        neemOver(beschrijving, bron.beschrijving);
        veldNamen = bron.veldNamen;
        type = bron.type;
    }
    return *this;
}

// ------------------------------------------- UitgevoerdProjekt, MinEenheden

UitgevoerdProjekt::UitgevoerdProjekt(const wxString& naam, int64_t eenheden, const wxString& beschrijving,
                                     const wxDateTime& uitgevoerdDatum)
    : naam(naam), eenheden(eenheden), beschrijving(beschrijving), uitgevoerdDatum(uitgevoerdDatum)
{
}

ProjektMinEenheden::ProjektMinEenheden(const wxString& projekt, const wxString& verzameling,
                                       const wxString& onderdeel, const wxString& verpakking, int64_t eenheden)
    : projekt(projekt), verzameling(verzameling), onderdeel(onderdeel), verpakking(verpakking),
      eenheden(eenheden)
{
}

// -------------------------------------------------------------- Statistiek

namespace
{
    // Sample standard deviation around a mean given by the database.
    template <class Lijst, class Waarde>
    double afwijkingVan(const Lijst& lijst, double gemiddelde, Waarde waarde)
    {
        const size_t n = lijst.GetCount();
        // The divisor is n - 1: one row would divide by zero, and with no rows the unsigned count
        // would wrap round to a huge number. Both cases give 0.
        if (n < 2)
            return 0.0;
        double som = 0.0;
        for (const auto& element : lijst)
        {
            const double verschil = waarde(element) - gemiddelde;
            som += verschil * verschil;
        }
        // Values 2, 4 and 6 around a mean of 4 give squares 4, 0 and 4, so som is 8, 8 / 2 is 4
        // and the root is 2. The mean is not recomputed, so it has to belong to the same rows as
        // the list.
        return std::sqrt(som / static_cast<double>(n - 1));
    }
}

Statistiek::Statistiek(const KomponentLijst& komponenten, AantalSom totaal, double gemiddelde,
                       double totaleWaarde, double gemiddeldeWaarde)
    : totaal(totaal), gemiddelde(gemiddelde), totaleWaarde(totaleWaarde),
      gemiddeldeWaarde(gemiddeldeWaarde), status(BEREKEND)
{
    afwijking = afwijkingVan(komponenten, gemiddelde,
                             [](const Komponent& k) { return k.eenheidprijs; });
    // The product is formed anew and k.waarde is not read, so a later change of aantal or
    // eenheidprijs counts.
    afwijkingWaarde = afwijkingVan(komponenten, gemiddeldeWaarde,
                                   [](const Komponent& k) { return static_cast<double>(k.aantal) * k.eenheidprijs; });
}

// Here gemiddelde has to be the mean of gebruikt, a quantity, where the constructor for items
// takes a mean price. gebruiktprijs is used as it stands, without multiplying by gebruikt.
Statistiek::Statistiek(const ProjektOnderdeelLijst& lijnen, AantalSom totaal, double gemiddelde,
                       double totaleWaarde, double gemiddeldeWaarde)
    : totaal(totaal), gemiddelde(gemiddelde), totaleWaarde(totaleWaarde),
      gemiddeldeWaarde(gemiddeldeWaarde), status(BEREKEND)
{
    afwijking = afwijkingVan(lijnen, gemiddelde,
                             [](const ProjektOnderdeel& p) { return static_cast<double>(p.gebruikt); });
    afwijkingWaarde = afwijkingVan(lijnen, gemiddeldeWaarde,
                                   [](const ProjektOnderdeel& p) { return p.gebruiktprijs; });
}

void Statistiek::wis()
{
    totaal = 0;
    gemiddelde = 0.0;
    afwijking = 0.0;
    totaleWaarde = 0.0;
    gemiddeldeWaarde = 0.0;
    afwijkingWaarde = 0.0;
    // The status goes back too, otherwise the zeros would still pass for calculated figures.
    status = GEEN_CIJFERS;
}
