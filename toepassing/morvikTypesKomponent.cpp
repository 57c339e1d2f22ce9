// Komponent: constructors, comparison, pictures and the record check.
#include "morvikTypes.h"

// Today() is midnight of the current day, so records stamped on one day carry equal dates.
wxDateTime morvikVandaag()
{
    return wxDateTime::Today();
}

// Members are initialised in the order the class declares them, so maakDatum must stay declared
// before modDatum, which copies it.
Komponent::Komponent()
    : maakDatum(morvikVandaag()), modDatum(maakDatum)
{
}

// Inside the initialisers the bare names mean the parameters, so waarde comes from the arguments:
// 10 pieces at 0.25 give 2.5. An invalid modDatum becomes today, while an invalid maakDatum is
// kept as it is until controleer replaces it.
Komponent::Komponent(const wxString& verzameling, const wxString& naam, const wxString& verpakking,
                     const wxString& fabrikant, const wxString& beschrijving, const wxString& url,
                     const wxString& streepjeskode, const wxString& lokatie, int64_t aantal,
                     double eenheidprijs, const wxString& verzamelingLabel,
                     const wxDateTime& maakDatum, const wxDateTime& modDatum)
    : aantal(aantal), eenheidprijs(eenheidprijs), waarde(static_cast<double>(aantal) * eenheidprijs),
      maakDatum(maakDatum), modDatum(modDatum.IsValid() ? modDatum : morvikVandaag())
{
    // The texts of one record share one block.
    const KompakteTekst::WijdStuk stukken[] = {
        {&this->verzameling, &verzameling},   {&this->naam, &naam},
        {&this->verpakking, &verpakking},     {&this->fabrikant, &fabrikant},
        {&this->beschrijving, &beschrijving}, {&this->url, &url},
        {&this->streepjeskode, &streepjeskode}, {&this->lokatie, &lokatie},
        {&this->verzamelingLabel, &verzamelingLabel},
    };
    // Each row pairs a field with its source, and the count follows the table. A text left out of
    // the table is not filled by this constructor.
    KompakteTekst::vulSamen(stukken, sizeof stukken / sizeof stukken[0]);
}

Komponent::Komponent(const KompakteTekst& verzameling, const KompakteTekst& verzamelingLabel, int64_t aantal,
                     double eenheidprijs, const wxDateTime& maakDatum, const wxDateTime& modDatum)
    : verzameling(verzameling), verzamelingLabel(verzamelingLabel), aantal(aantal), eenheidprijs(eenheidprijs),
      waarde(static_cast<double>(aantal) * eenheidprijs), maakDatum(maakDatum),
      modDatum(modDatum.IsValid() ? modDatum : morvikVandaag())
{
}

// The collection text of a line goes to verzamelingLabel, and verzameling itself is marked as not
// available.
Komponent::Komponent(const ProjektOnderdeel& lijn)
    : verzameling(MorvikSchema::nietBeschikbaar), naam(lijn.onderdeel), verpakking(lijn.verpakking),
      fabrikant(lijn.fabrikant), beschrijving(MorvikSchema::nietBeschikbaar),
      url(MorvikSchema::nietBeschikbaar), lokatie(lijn.lokatie), verzamelingLabel(lijn.verzameling),
      aantal(lijn.aantal)
{
}

// Only texts count here. Records that differ in aantal, price, dates, picture or verzamelingLabel
// are still equal.
bool Komponent::operator==(const Komponent& ander) const
{
    return verzameling == ander.verzameling && naam == ander.naam && verpakking == ander.verpakking
        && fabrikant == ander.fabrikant && beschrijving == ander.beschrijving
        && streepjeskode == ander.streepjeskode && url == ander.url && lokatie == ander.lokatie;
}

bool Komponent::operator!=(const Komponent& ander) const
{
    return !(*this == ander);
}

namespace
{
    bool gelijk(const KompakteTekst& a, const KompakteTekst& b, bool hoofdletters)
    {
        if (hoofdletters)
            return a == b;
        // Different lengths settle it early: without case "BC547" equals "bc547", but "BC547" and
        // "BC547A" stop here.
        if (a.length() != b.length())
            return false;
        return a.CmpNoCase(b) == 0;
    }
}

bool Komponent::vergelijkSleutel(const Komponent& ander, bool hoofdletters) const
{
    return gelijk(verzameling, ander.verzameling, hoofdletters) && gelijk(naam, ander.naam, hoofdletters)
        && gelijk(verpakking, ander.verpakking, hoofdletters);
}

int Komponent::zetAfbeelding(const wxImage& nieuweAfbeelding)
{
    if (!nieuweAfbeelding.IsOk())
        return 2;
    afbeelding = nieuweAfbeelding.Copy();
    afbeelding.SetType(nieuweAfbeelding.GetType());
    return 0;
}

void Komponent::zetVerzameling(const Verzameling& v)
{
    verzameling = v.naam;
    verzamelingLabel = v.label;
}

// Repairs what it can and answers false when it had to, so a second call can answer true. An empty
// naam or verpakking is not repaired and keeps the answer false.
bool Komponent::controleer()
{
    bool goed = !naam.empty() && !verpakking.empty();
    if (!maakDatum.IsValid())
    {
        maakDatum = morvikVandaag();
        goed = false;
    }
    if (!modDatum.IsValid())
    {
        modDatum = morvikVandaag();
        goed = false;
    }
    if (eenheidprijs < 0.0)
    {
        eenheidprijs = 0.0;
        goed = false;
    }
    return goed;
}
