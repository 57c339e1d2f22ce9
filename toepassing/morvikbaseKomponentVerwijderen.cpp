// Deleting items (with their project lines), moving an item to another
// collection, and comparing a collection with one of another database file.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"
#include "sqLite3FoutSoort.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace
{
    void meldVreemdeNaam(const wxString& naam, const char* herkomst)
    {
        wxLogger(wxLOG_Error, __FILE__, __LINE__, herkomst, wxLOG_COMPONENT)
            .Log("%s", _("The database holds an invalid table or view name") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                           _("and is probably damaged. Please repair the database."));
    }
}

int MorvikApplikatie::verwijder(const Komponent& komponent, int32_t begin)
{
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    Komponent item(komponent);
    if (item.verzameling.empty())
        item.verzameling = huidigeVerzamelingNaam;
    if (!MorvikSchema::isVerzamelingTabelNaam(item.verzameling))
    {
        meldVreemdeNaam(item.verzameling, "MorvikApplikatie::verwijder(Komponent)");
        return 2;
    }
    // The project views name the collection by label.
    item.verzamelingLabel = geefVerzamelingLabel(item.verzameling);

    const wxString naam = DesktopFunkties::tussenAanhalingstekens(item.naam, true);
    const ProjektOnderdeelLijst lijnen = geefToewijzingenVanOnderdeel(item);
    const size_t aantal = lijnen.size();
    if (aantal > 0)
    {
        const wxString tekst = _("Item") + naam + wxString::Format(_("is used in %d projects."), static_cast<int>(aantal)) +
                               wxS("\n") +
                               _("Deletion of the item will result in removal of the item from the concerned projects as well.") +
                               wxS("\n") + _("Do you want to proceed?");
        if (!DesktopFunkties::vraagJa(tekst, _("Item") + naam + _("is used in projects"),
                                      wxYES_NO | wxNO_DEFAULT | wxCENTRE, geefHoofdVenster()))
            return 1;
    }

    // The lines and the item go together: an item whose lines stayed would
    // leave them pointing at nothing, or at a later item with its id.
    bool lijnenFout = false;
    const int resultaat = binnenSavepoint(wxS("VerwijderKomponent"), [&]() -> int {
        if (aantal > 0 && verwijder(lijnen, 0) != 0)
        {
            lijnenFout = true;
            return 2;
        }
        return executeEnkel(wxS("delete from ") + maakNaamLiteraal(item.verzameling) + wxS(" where naam==") +
                            maakTekstLiteraal(item.naam) + wxS(" and verpakking==(select id from ") +
                            MorvikSchema::verpakkingenTabel + wxS(" where naam==") + maakTekstLiteraal(item.verpakking) + wxS(")"));
    });
    if (resultaat != 0)
    {
        if (lijnenFout)
            DLOG_FOUT("MorvikApplikatie::verwijder(Komponent)")("%s", _("Error removing item") + naam + _("from projects."));
        else
            DLOG_FOUT("MorvikApplikatie::verwijder(Komponent)")("%s", _("Error removing item") + naam + wxS("."));
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::verwijderKomponenten(const KomponentLijst& lijst, int32_t begin, KomponentLijst* behouden)
{
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    if (lijst.empty())
        return 1;
    for (const Komponent& komponent : lijst)
    {
        Komponent kopie(komponent);
        if (!kopie.verzamelingLabel.empty())
        {
            const Verzameling verzameling = geefVerzameling(1, kopie.verzamelingLabel, false);
            // Never the current collection in its place.
            if (verzameling.naam.empty())
                return 2;
            kopie.verzameling = verzameling.naam;
        }
        const int resultaat = verwijder(kopie, 0);
        if (resultaat == 1 && behouden)
        {
            behouden->Add(komponent);
            continue;
        }
        if (resultaat != 0)
            return resultaat;
    }
    return 0;
}

int MorvikApplikatie::verplaatsTussenVerzamelingen(const Komponent& komponent, const Verzameling& doel, int32_t begin)
{
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    Komponent item(komponent);
    if (item.verzameling.empty())
        item.verzameling = huidigeVerzamelingNaam;
    const Verzameling bron = geefVerzameling(0, item.verzameling, false);
    const wxString naam = DesktopFunkties::tussenAanhalingstekens(item.naam, true);

    // Copy and deletion together: a move that cannot finish leaves the item
    // where it was, never in both collections.
    int kopieResultaat = 0;
    const int resultaat = binnenSavepoint(wxS("VerplaatsKomponent"), [&]() -> int {
        kopieResultaat = kopieerTussenVerzamelingen(item, bron, doel, 0);
        if (kopieResultaat != 0)
            return kopieResultaat;
        return verwijder(item, 0);
    });
    if (kopieResultaat != 0)
    {
        DLOG_FOUT("MorvikApplikatie::verplaatsTussenVerzamelingen")
        ("%s", wxS("Error copying") + naam + _("to destination collection."));
        return kopieResultaat;
    }
    if (resultaat == 2)
        DLOG_FOUT("MorvikApplikatie::verplaatsTussenVerzamelingen")
        ("%s", wxS("Error removing") + naam + _("from the source collection.") + wxS(" ") + _("The item was not moved."));
    return resultaat;
}

KomponentLijst& MorvikApplikatie::vergelijk(KomponentLijst& lijst, const wxString& bestand, const wxString& label,
                                            const wxString& anderLabel, int32_t richting)
{
    lijst.Clear();
    const wxFileName pad(bestand);

    // A file read inside an open transaction stays locked until that
    // transaction ends and cannot be detached before: the previous
    // command's work is committed first, as the next command would do.
    if (heeftOpenTransaktie() && commitTransaktie() != 0)
        return lijst;

    wxString alias = wxS("TijdelijkeAanhaker_") + pad.GetName();
    const int aangehaakt = haakAan(pad, alias);
    if (aangehaakt == 2)
    {
        if (!isAanhakenGestopt())
            DLOG_FOUT("MorvikApplikatie::vergelijk")("%s", _("The external database could not be attached to the current database."));
        return lijst;
    }

    vergelijkAangehaakt(lijst, alias, label, anderLabel, richting);

    // Only what we attached ourselves goes again.
    if (aangehaakt == 0)
        ontkoppel(alias, pad);
    return lijst;
}

KomponentLijst& MorvikApplikatie::vergelijkAangehaakt(KomponentLijst& lijst, const wxString& alias, const wxString& label,
                                                      const wxString& anderLabel, int32_t richting)
{
    lijst.Clear();
    const Verzameling eigen = geefVerzameling(1, label, false);
    // What fails here is taken as the other file's failure.
    const SQLite3FoutSoort::AnderBestand ander;
    // The other file's collection straight from its table: the views of
    // collections are the program's temporary ones, which that file lacks.
    const wxString anderTabel = leesTekstWaarde(alias + wxS(".") + MorvikSchema::verzamelingenTabel, wxS("naam"),
                                                wxS("label==") + maakTekstLiteraal(anderLabel), 0, wxEmptyString);
    if (anderTabel.empty())
        DLOG_FOUT("MorvikApplikatie::vergelijk")
        ("%s", _("The collection with search term") + DesktopFunkties::tussenAanhalingstekens(anderLabel, true) + _("does not exist!"));
    else if (!MorvikSchema::isVerzamelingTabelNaam(anderTabel))
        meldVreemdeNaam(anderTabel, "MorvikApplikatie::vergelijk");
    else if (!eigen.naam.empty())
    {
        if (!MorvikSchema::isVerzamelingZichtNaam(eigen.zicht))
            meldVreemdeNaam(eigen.zicht, "MorvikApplikatie::vergelijk");
        else
        {
            const wxString anderNaam = alias + wxS(".") + anderTabel;
            const wxString a = maakNaamLiteraal(eigen.zicht);
            const wxString b = maakNaamLiteraal(alias) + wxS(".") + MorvikSchema::geefZichtNaam(0, 0, anderTabel) + wxS(" as andereKant");
            const wxString sql = richting == 0 ? wxS("select * from ") + a + wxS(" except select * from ") + b
                                               : wxS("select * from ") + b + wxS(" except select * from ") + a;
            DLOG_TRACE("(MorvikApplikatie::vergelijk) : sql = %s", sql);
            if (query(sql, lijst, richting == 0 ? eigen.naam : anderNaam) == 0 && !lijst.empty())
            {
                queryAfbeeldingen(lijst, 0);
                queryAfbeeldingen(lijst, 1);
            }
        }
    }

    return lijst;
}

int MorvikApplikatie::ontkoppel(const wxString& alias, const wxFileName& bestand)
{
    // Inside a transaction (save points of the user) the file is locked
    // until it ends; it then stays attached until the database closes.
    bool inTransaktie = true;
    try
    {
        inTransaktie = !GetAutoCommit();
    }
    catch (const wxSQLite3Exception&)
    {
    }
    if (inTransaktie)
    {
        DLOG_TRACE("(MorvikApplikatie::ontkoppel) : %s blijft aangehaakt tot het einde van de transaktie.", alias);
        return 1;
    }
    const int resultaat = executeEnkel(wxS("detach database ") + maakNaamLiteraal(alias));
    if (resultaat == 0)
    {
        const wxString sleutel = bestand.GetFullPath() + wxS("_HA_") + alias;
        for (size_t i = aangehaakteBestanden.size(); i-- > 0;)
            if (aangehaakteBestanden[i] == sleutel || aangehaakteBestanden[i].EndsWith(wxS("_HA_") + alias))
                aangehaakteBestanden.RemoveAt(i);
    }
    return resultaat;
}
