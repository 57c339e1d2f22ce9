// Deleting collections (also the repair's damaged form), projects with
// their views and execution log, and collection types.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

#include <wx/msgdlg.h>

namespace
{
    // Reports a table or view name that the schema check refused and does nothing else. The caller
    // decides what follows: verwijderVerzameling and verwijderProjektZichten stop with 2, while
    // verwijderVerzamelingMetLabel goes on and still deletes the row.
    void meldVreemdeNaam(const wxString& naam, const char* herkomst)
    {
        // Herkomst fills the place of the function name, so the log shows which method met the
        // name; file and line remain those of this helper.
        wxLogger(wxLOG_Error, __FILE__, __LINE__, herkomst, wxLOG_COMPONENT)
            .Log("%s", _("The database holds an invalid table or view name") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                           _("and is probably damaged. Please repair the database."));
    }
}

// Gives 0 when the collection is gone, 1 when projects still use it, and otherwise the code of the
// step that failed. With begin 1 a transaction is begun here, but this method does not commit it;
// that is left to the caller.
int MorvikApplikatie::verwijderVerzameling(const Verzameling& verzameling, int32_t begin)
{
    // Asked before a transaction is begun, so a refusal has changed nothing and has nothing to
    // undo.
    const wxArrayString projekten = geefProjektenMetVerzameling(verzameling.label);
    if (!projekten.empty())
    {
        wxString bericht = _("Collection") + DesktopFunkties::tussenAanhalingstekens(verzameling.label, true) +
                           _("cannot be deleted, because it is used by these projects:") + wxS("\n");
        for (size_t i = 0; i < projekten.size(); ++i)
        {
            // The separator goes in front of each label but the first, so three projects give two
            // separators and none trails.
            if (i > 0)
                bericht += wxS(" ,\n");
            bericht += DesktopFunkties::tussenAanhalingstekens(projekten[i], false);
        }
        DLOG_WAARSCHUWING("MorvikApplikatie::verwijderVerzameling")("%s", bericht);
        return 1;
    }
    // The name becomes part of a drop table statement, so a name that the schema would not make
    // stops the deletion here.
    if (!MorvikSchema::isVerzamelingTabelNaam(verzameling.naam))
    {
        meldVreemdeNaam(verzameling.naam, "MorvikApplikatie::verwijderVerzameling");
        return 2;
    }

    // Inside a caller's run (begin 0) the caller's transaction or save
    // point holds the deletion, so its No can still take it back.
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    // Must be read before the row is deleted: afterwards the look-up by name finds nothing and
    // gives 0, and the cached thumbnails would stay behind.
    const int32_t id = geefVerzamelingId(verzameling.naam);
    // Each step runs only when the one before it gave 0, and the first other code ends the block
    // as its result. The union is renewed last, when table and row are already gone.
    const int resultaat = binnenSavepoint(wxS("VerwijderVerzameling"), [&]() -> int {
        int r = verwijderVerzamelingZichten(verzameling);
        if (r != 0)
            return r;
        r = executeEnkel(wxS("drop table ") + maakNaamLiteraal(verzameling.naam));
        if (r != 0)
            return r;
        r = executeEnkel(wxS("delete from ") + MorvikSchema::verzamelingenTabel + wxS(" where naam==") +
                         maakTekstLiteraal(verzameling.naam));
        if (r != 0)
            return r;
        // The thumbnails of its items would otherwise wait for a collection
        // that gets the same id.
        if (id > 0)
        {
            r = executeEnkel(wxS("delete from ") + MorvikSchema::kompAfbeeldingCacheTabel +
                             wxString::Format(wxS(" where verzameling==%d"), static_cast<int>(id)));
            if (r != 0)
                return r;
        }
        // Only 2 counts as a failure of the renewal. Any other value becomes 0, because the test
        // on resultaat below takes every non-zero code for a failed deletion.
        return maakAlleVerzamelingenZicht(true) == 2 ? 2 : 0;
    });
    if (resultaat != 0)
        return resultaat;

    // Reached only when all steps gave 0, so a failed deletion leaves the selection alone.
    meldWijziging();
    zetGewijzigd();
    wisHuidigeVerzameling();
    return 0;
}

// With beschadigd 0 the label is resolved to a record and verwijderVerzameling does the work,
// including its check on projects. Any other value takes the road of the repair, which works from
// the bare table name and does not ask which projects use the collection.
int MorvikApplikatie::verwijderVerzamelingMetLabel(const wxString& label, int32_t beschadigd, int32_t begin)
{
    if (beschadigd == 0)
    {
        // The 1 makes it a search by label; the picture is not loaded, since deleting has no use
        // for it.
        const Verzameling verzameling = geefVerzameling(1, label, false);
        if (verzameling.naam.empty())
            return 2; // the look-up has said that it does not exist
        return verwijderVerzameling(verzameling, begin);
    }

    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Straight from the table: the views of a damaged collection may not work.
    const wxString tabel = leesTekstWaarde(MorvikSchema::verzamelingenTabel, wxS("naam"), wxS("label==") + maakTekstLiteraal(label),
                                           0, wxEmptyString);
    const int resultaat = binnenSavepoint(wxS("VerwijderBeschadigdeVerzameling"), [&]() -> int {
        // A name that is not ours is never dropped; its row still goes.
        if (MorvikSchema::isVerzamelingTabelNaam(tabel))
        {
            // The view names are derived from the table name that passed the check, not read from
            // the row. All three views go before the table, and a 2 on any of them ends the block
            // with the row still in place.
            const wxString zicht = MorvikSchema::geefZichtNaam(0, 0, tabel);
            for (const wxString& z : {zicht, MorvikSchema::geefProjektKompZichtNaam(zicht), MorvikSchema::geefZichtNaam(0, 1, tabel)})
                if (verwijderZicht(z, true) == 2)
                    return 2;
            if (verwijderTabel(tabel, true) == 2)
                return 2;
        }
        else if (!tabel.empty())
            meldVreemdeNaam(tabel, "MorvikApplikatie::verwijderVerzamelingMetLabel");
        // By label and not by name, because the name can be empty or strange here.
        return executeEnkel(wxS("delete from ") + MorvikSchema::verzamelingenTabel + wxS(" where label==") + maakTekstLiteraal(label));
    });
    // The union would go on naming the dropped view and fail every query
    // over all collections; in a damaged file it may fail to renew, which
    // the repair reports in its own time.
    if (resultaat == 0)
        maakAlleVerzamelingenZicht(true);
    // The outcome of the deletion alone; a union that could not be renewed does not change it.
    return resultaat;
}

// Gives 1 when the user does not agree, otherwise the result of the deletion. It passes begin 0,
// so no transaction is begun on this road and the save point alone brackets the work, unless the
// caller has one open.
int MorvikApplikatie::verwijderVerzamelingNaCrash(const wxString& label)
{
    const wxString tekst = _("Collection") + DesktopFunkties::tussenAanhalingstekens(label, true) +
                           _("had errors that could not be repaired.") + wxS("\n") +
                           _("You will probably need to delete the collection to keep a functioning database.") + wxS("\n") +
                           _("Do you want to delete it?");
    if (!DesktopFunkties::vraagJa(tekst, _("Unrecoverable error in collection"), wxYES_NO | wxICON_ERROR,
                                  geefHoofdVenster()))
        return 1;
    const int resultaat = verwijderVerzamelingMetLabel(label, 1, 0);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::verwijderVerzamelingNaCrash")
        ("%s", _("The deletion of") + DesktopFunkties::tussenAanhalingstekens(label, true) + _("ran into non-recoverable problems.") +
                   wxS("\n") + _("Your database is corrupt and cannot be recovered internally.") + wxS("\n") +
                   _("Please close the application as soon as possible."));
    return resultaat;
}

// The label serves only to find the table name; from there on everything goes by that name.
int MorvikApplikatie::verwijderProjekt(const wxString& label, int32_t begin)
{
    // One project: the first with the label. Another project with the same
    // label keeps its row, table and log.
    const wxString tabel = leesTekstWaarde(MorvikSchema::projektenTabel, wxS("naam"), wxS("label==") + maakTekstLiteraal(label), 1,
                                           wxS("id"));
    // An empty name is not looked up at all. The comparison below refuses a record that was not
    // found as well as one that came back under another name.
    const Projekt projekt = tabel.empty() ? Projekt() : geefProjekt(0, tabel, 0);
    if (projekt.naam.empty() || projekt.naam != tabel)
    {
        DLOG_FOUT("MorvikApplikatie::verwijderProjekt")
        ("%s", _("Error removing project") + DesktopFunkties::tussenAanhalingstekens(label, true) + _("The project does not exist."));
        return 2;
    }

    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    // The order matters: verwijderProjektZichten finds the log rows through the id in the
    // project's row, so it has to run before that row is deleted.
    const int resultaat = binnenSavepoint(wxS("VerwijderProjekt"), [&]() -> int {
        int r = verwijderProjektZichten(projekt);
        if (r != 0)
            return r;
        // A project whose table is already missing can still be deleted, thanks to "if exists".
        r = executeEnkel(wxS("drop table if exists ") + maakNaamLiteraal(projekt.naam));
        if (r != 0)
            return r;
        r = executeEnkel(wxS("delete from ") + MorvikSchema::projektenTabel + wxS(" where naam==") + maakTekstLiteraal(projekt.naam));
        if (r != 0)
            return r;
        if (maakAlleProjektenZicht(true) == 2)
            return 2;
        return maakProjektGebruikZicht(true) == 2 ? 2 : 0;
    });
    if (resultaat != 0)
        return resultaat;

    meldWijziging();
    zetGewijzigd();
    // Deleting some other project leaves the current one selected.
    if (projekt.naam == huidigProjektNaam)
        wisHuidigProjekt();
    return 0;
}

// Drops the views of one project and its log rows, in a save point of its own that nests inside
// the one of verwijderProjekt. The project's row must still exist when this is called.
int MorvikApplikatie::verwijderProjektZichten(const Projekt& projekt)
{
    if (!MorvikSchema::isProjektTabelNaam(projekt.naam) || !MorvikSchema::isProjektZichtNaam(projekt.zicht))
    {
        // Names the table if that is the strange one, otherwise the view.
        meldVreemdeNaam(MorvikSchema::isProjektTabelNaam(projekt.naam) ? projekt.zicht : projekt.naam,
                        "MorvikApplikatie::verwijderProjektZichten");
        return 2;
    }
    return binnenSavepoint(wxS("VerwijderProjektZichten"), [&]() -> int {
        // The view names go into the statements without quotes, which relies on the name check
        // above.
        int r = executeEnkel(wxS("drop view if exists ") + projekt.zicht);
        if (r != 0)
            return r;
        r = executeEnkel(wxS("drop view if exists ") + MorvikSchema::geefZichtNaam(1, 2, projekt.naam));
        if (r != 0)
            return r;
        meldWijziging();
        zetGewijzigd();
        r = executeEnkel(wxS("drop view if exists ") + MorvikSchema::geefZichtNaam(1, 4, projekt.naam));
        if (r != 0)
            return r;
        // The log rows of this project only, found by its table name: a
        // project sharing the label keeps its log.
        return executeEnkel(wxS("delete from ") + MorvikSchema::projektenUitgevoerdTabel + wxS(" where projektid in (select id from ") +
                            MorvikSchema::projektenTabel + wxS(" where naam==") + maakTekstLiteraal(projekt.naam) + wxS(")"));
    });
}

// Soort 0 deletes from the fixed types, any other value from the user's own. A name that is not in
// the table matches no row, which SQL does not treat as an error.
int MorvikApplikatie::verwijderToepassingSoort(int32_t soort, const wxString& naam, int32_t begin)
{
    const wxString& tabel =
        soort != 0 ? MorvikSchema::gebruikerToepassingSoortenTabel : MorvikSchema::vasteToepassingSoortenTabel;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int resultaat = executeEnkel(wxS("delete from ") + tabel + wxS(" where naam==") + maakTekstLiteraal(naam));
    meldWijziging();
    zetGewijzigd();
    return resultaat;
}
