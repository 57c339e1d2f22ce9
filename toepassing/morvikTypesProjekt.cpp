// Projekt and ProjektOnderdeel: constructors, comparison, the record checks
// and the look-up of a line's collection item.
#include "morvikTypes.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

// ----------------------------------------------------------------- Projekt

Projekt::Projekt()
    : label(MorvikSchema::ongeldig)
{
}

Projekt::Projekt(const wxString& naam, const wxString& zicht, const wxString& label,
                 const wxString& beschrijving, const wxString& kommentaarLabel,
                 const wxString& kommentaar2Label, const wxString& kommentaar3Label,
                 const wxDateTime& maakDatum, const wxDateTime& modDatum)
    : naam(naam), zicht(zicht), label(label), beschrijving(beschrijving),
      kommentaarLabel(kommentaarLabel), kommentaar2Label(kommentaar2Label),
      kommentaar3Label(kommentaar3Label), maakDatum(maakDatum), modDatum(modDatum)
{
}

Projekt::Projekt(const wxString& label, const wxString& beschrijving, const wxString& kommentaarLabel,
                 const wxString& kommentaar2Label, const wxString& kommentaar3Label,
                 const wxImage& afbeelding)
    : label(label), beschrijving(beschrijving), kommentaarLabel(kommentaarLabel),
      kommentaar2Label(kommentaar2Label), kommentaar3Label(kommentaar3Label), afbeelding(afbeelding)
{
}

// zicht is not passed in but worked out from the naam argument. ProjektOnderdeel uses this
// constructor for its project part when it has no whole Projekt to copy.
Projekt::Projekt(const wxString& naam, const wxString& label)
    : naam(naam), zicht(MorvikSchema::geefZichtNaam(1, 0, naam)), label(label)
{
}

namespace
{
    // Moves a text and leaves the source empty, whatever wxString's own move does.
    void neemOver(wxString& doel, wxString& bron)
    {
        doel = std::move(bron);
        bron.clear();
    }
}

// The source is left with empty texts, but its dates and picture stay. afbeelding is copied by
// reference count, so no pixels are duplicated.
Projekt::Projekt(Projekt&& bron) noexcept
    : afbeelding(bron.afbeelding), maakDatum(bron.maakDatum), modDatum(bron.modDatum)
{
    neemOver(naam, bron.naam);
    neemOver(zicht, bron.zicht);
    neemOver(label, bron.label);
    neemOver(beschrijving, bron.beschrijving);
    neemOver(kommentaarLabel, bron.kommentaarLabel);
    neemOver(kommentaar2Label, bron.kommentaar2Label);
    neemOver(kommentaar3Label, bron.kommentaar3Label);
}

Projekt& Projekt::operator=(Projekt&& bron) noexcept
{
    // neemOver clears its source, so assigning a project to itself would lose all seven texts
    // without this test.
    if (this != &bron)
    {
        neemOver(naam, bron.naam);
        neemOver(zicht, bron.zicht);
        neemOver(label, bron.label);
        neemOver(beschrijving, bron.beschrijving);
        neemOver(kommentaarLabel, bron.kommentaarLabel);
        neemOver(kommentaar2Label, bron.kommentaar2Label);
        neemOver(kommentaar3Label, bron.kommentaar3Label);
        afbeelding = bron.afbeelding;
        maakDatum = bron.maakDatum;
        modDatum = bron.modDatum;
    }
    return *this;
}

// The two dates are repaired apart from each other, and false reports that at least one was. The
// repaired value stays, so a second call answers true.
bool Projekt::controleer()
{
    bool goed = true;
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
    return goed;
}

// --------------------------------------------------------- ProjektOnderdeel

ProjektOnderdeel::ProjektOnderdeel()
    : Projekt(MorvikSchema::ongeldig, MorvikSchema::ongeldig),
      beschikbaarheid(MorvikSchema::geefBeschikbaarheidTekst(MorvikSchema::BESCHIKBAAR_ONBEKEND))
{
}

// The verzameling argument is taken as a label, which verzamelingIsLabel records for
// geefOnderdeel. toewijzingDatum and gebruiktprijs are stored unchecked; controleer is the step
// that corrects them.
ProjektOnderdeel::ProjektOnderdeel(const wxString& projektNaam, const wxString& verzameling,
                                   const wxString& onderdeel, const wxString& verpakking,
                                   const wxString& fabrikant, const wxString& lokatie,
                                   const wxString& projektLabel, int64_t aantal, int64_t gebruikt,
                                   double gebruiktprijs, const wxString& kommentaar,
                                   const wxString& kommentaar2, const wxString& kommentaar3,
                                   const wxDateTime& toewijzingDatum, int64_t eenheden,
                                   const wxString& beschikbaarheid)
    : Projekt(projektNaam, projektLabel), verzameling(verzameling), onderdeel(onderdeel),
      verpakking(verpakking), fabrikant(fabrikant), lokatie(lokatie), aantal(aantal),
      gebruikt(gebruikt), gebruiktprijs(gebruiktprijs), kommentaar(kommentaar),
      kommentaar2(kommentaar2), kommentaar3(kommentaar3), toewijzingDatum(toewijzingDatum),
      eenheden(eenheden), beschikbaarheid(beschikbaarheid), verzamelingIsLabel(true)
{
}

// An item carries the table name of its collection, so verzamelingIsLabel has to be false here;
// with true, geefOnderdeel would look that name up as a label.
ProjektOnderdeel::ProjektOnderdeel(const Projekt& projekt, const Komponent& komponent, int gebruikt,
                                   const wxString& kommentaar, const wxDateTime& toewijzingDatum)
    : Projekt(projekt), verzameling(komponent.verzameling), onderdeel(komponent.naam),
      verpakking(komponent.verpakking), lokatie(komponent.lokatie), aantal(komponent.aantal),
      gebruikt(gebruikt), kommentaar(kommentaar), toewijzingDatum(toewijzingDatum),
      beschikbaarheid(MorvikSchema::geefBeschikbaarheidTekst(MorvikSchema::BESCHIKBAAR_ONBEKEND)),
      verzamelingIsLabel(false)
{
}

bool ProjektOnderdeel::operator!=(const ProjektOnderdeel& ander) const
{
    return naam != ander.naam || verzameling != ander.verzameling || verpakking != ander.verpakking
        || fabrikant != ander.fabrikant || kommentaar != ander.kommentaar || lokatie != ander.lokatie;
}

// Looks at the line's own fields and does not call Projekt::controleer, so the dates of the
// project part are left as they are. A price of exactly 0 is accepted.
bool ProjektOnderdeel::controleer()
{
    bool goed = true;
    if (!toewijzingDatum.IsValid())
    {
        toewijzingDatum = morvikVandaag();
        goed = false;
    }
    if (gebruiktprijs < 0.0)
    {
        gebruiktprijs = 0.0;
        goed = false;
    }
    return goed;
}

// The number of hits decides the outcome. One hit fills komponent and passes on the status of the
// search. More than one removes the line from the project without asking and gives 3. None asks
// the user: yes removes the line and gives 2, no keeps it and gives the search status, or 1 when
// that was 0. komponent is not written to unless there is exactly one hit.
int ProjektOnderdeel::geefOnderdeel(OnderdeelBron& bron, Komponent& komponent) const
{
    // A line read from a project view names its collection by label; one
    // made from an item by table name. No name at all means the current
    // collection, which the reader finds by the empty label.
    const int soort = (verzamelingIsLabel || verzameling.empty()) ? 1 : 0;
    // Whichever way the collection is found, by label or by table name, the search below goes by
    // verz.label.
    const Verzameling verz = bron.geefVerzameling(soort, verzameling, true);

    KomponentLijst gevonden;
    const int status = bron.geefKomponentenMetNaamVerpakking(verz.label, onderdeel, verpakking, gevonden);

    if (gevonden.GetCount() == 1)
    {
        komponent = gevonden[0];
        // The picture has to come after the assignment, which would overwrite it. No result of
        // this call is looked at, so the caller gets the status of the search alone.
        bron.geefOnderdeelAfbeelding(komponent, 0);
        return status;
    }
    if (gevonden.GetCount() > 1)
    {
        // The translated text goes in as an argument to "%s", so a percent sign in a translation
        // is not read as a format.
        DLOG_FOUT("ProjektOnderdeel::geefOnderdeel")
            ("%s", _("The item is not unique and exists in multiple collections. It is removed from this project."));
        bron.verwijderProjektOnderdeel(*this, true);
        return 3;
    }

    const wxString titel = _("The selected item exists in this project, but not anymore in the referred collection.");
    // label is the project's own label, inherited from Projekt, not that of the collection. titel
    // serves twice, as the caption and as the first line of the question.
    const wxString vraag = titel + wxS("\n") + _("Do you want to remove")
        + DesktopFunkties::tussenAanhalingstekens(onderdeel, true) + _("from project")
        + DesktopFunkties::tussenAanhalingstekens(label, true) + wxS("?");
    wxMessageDialog dialoog(bron.geefDialoogOuder(), vraag, titel, wxYES_NO | wxCENTRE);
    if (DesktopFunkties::isJa(dialoog))
    {
        bron.verwijderProjektOnderdeel(*this, true);
        return 2;
    }
    // Kept: never answer 0 here, callers take 0 as "item filled".
    return status != 0 ? status : 1;
}
