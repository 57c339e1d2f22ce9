// Descriptors (packages, manufacturers, locations): name lists for the
// entry fields, one descriptor or all of a kind, existence, adding,
// changing and deleting, the unused ones, and names to ids and back.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    // The position is the descriptor kind: 0 packages, 1 manufacturers, 2 locations. The get-id
    // methods at the end pass these same numbers, and vasteWaardeTabellen and vasteWaardeSoorten
    // are indexed with them too, so the order may only change everywhere at once. Pointers are
    // kept because an address is fixed before the strings themselves are constructed at start-up.
    const wxString* const ZICHTEN[3] = {&MorvikSchema::verpakkingenZicht, &MorvikSchema::fabrikantenZicht,
                                        &MorvikSchema::lokatiesZicht};
    // Same order of kinds as ZICHTEN, since one index picks from either array.
    const wxString* const HITLIJSTEN[3] = {&MorvikSchema::verpakkingenHitLijstZicht,
                                           &MorvikSchema::fabrikantenHitLijstZicht,
                                           &MorvikSchema::lokatiesHitLijstZicht};

    // Guards every array that is indexed by kind; 3 is the length of the two arrays above. Public
    // methods call it before they index, while maakGebruikteVasteWaardenSelect leaves the check to
    // its callers.
    bool isGeldigeSoort(int32_t soort)
    {
        return soort >= 0 && soort < 3;
    }

    // Only the lowest byte counts: 1 and 257 (0x101) give true, 0, 2 and 256 give false.
    bool vlag(int32_t waarde)
    {
        return (waarde & 0xFF) == 1;
    }

    // Needs a result set that already stands on a row. Columns are fetched by name, so the same
    // code reads a view of this connection and a table of an attached file. It catches nothing:
    // both callers run it inside their own try block.
    VasteWaarde leesVasteWaardeRij(wxSQLite3ResultSet& rij, int32_t soort, const wxString& alias)
    {
        // The kind and the alias come from the caller, not from the row, so that a later call with
        // this record goes to the same table of the same database.
        VasteWaarde waarde(soort, rij.GetAsString(wxS("naam")), rij.GetAsString(wxS("beschrijving")),
                           rij.GetAsString(wxS("websiteurl")), alias);
        // A null becomes 0, which is not the same as -1, the value that the filter in
        // geefVasteWaarde accepts for every collection.
        waarde.verzamelingsoort = rij.GetInt(wxS("verzamelingsoort"), 0);
        wxImage afbeelding;
        // A missing or unreadable picture does not spoil the record: it is returned with its texts
        // and without an image.
        if (SQLite3Basis::leesAfbeeldingUitBlob(rij, wxS("afbeelding"), afbeelding) == 0 && afbeelding.IsOk())
            waarde.zetAfbeelding(afbeelding);
        return waarde;
    }

    // Gives the inside of an SQL "in (...)": two names become two quoted literals with one comma
    // between them, an empty array an empty string. Each name passes through maakTekstLiteraal, so
    // a quote in a name cannot end the literal.
    wxString namenLijst(const wxArrayString& namen)
    {
        wxString lijst;
        for (size_t i = 0; i < namen.size(); ++i)
            lijst += wxString(i ? wxS(",") : wxS("")) + SQLite3Basis::maakTekstLiteraal(namen[i]);
        return lijst;
    }
}

// Builds one query from optional pieces: the source, the typed beginning, the limit to a
// collection type and the order. An invalid kind gives an empty list; after a database error the
// names read so far are returned.
wxArrayString MorvikApplikatie::geefVasteWaarde(int32_t soort, int32_t beperk, const wxString& patroon)
{
    wxArrayString namen;
    if (!isGeldigeSoort(soort))
        return namen;
    // From sort mode 3 on, the hit list view supplies the rows and no "order by" is added below,
    // so the order is the view's own.
    wxString sql = wxS("select naam from ") + (vasteWaardeSortering >= 3 ? *HITLIJSTEN[soort] : *ZICHTEN[soort]);
    // The text is matched as a beginning: "ab" becomes glob 'ab*' or like 'ab%'. In SQLite glob
    // distinguishes case, while like by default ignores it for ASCII letters.
    if (!patroon.empty())
    {
        // The typed text keeps its wildcards: the user may type them on purpose.
        if (isHoofdletterGevoelig())
            sql += wxS(" where naam glob ") + maakTekstLiteraal(patroon + wxS("*"));
        else
            sql += wxS(" where naam like ") + maakTekstLiteraal(patroon + wxS("%"));
    }
    // Only exactly 1 limits the list, unlike the flags read through vlag. While the table of all
    // components is shown there is no single collection type to limit to.
    if (beperk == 1 && huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
    {
        // The first condition needs "where", a second one "and". The outer brackets that follow
        // are required because "and" binds tighter than "or": without them every name of the
        // collection's type would appear, whatever was typed.
        sql += patroon.empty() ? wxS(" where ") : wxS(" and ");
        sql += wxS("((verzamelingSoort==-1)");
        // Without a current collection, or when its table does not exist, only the descriptors
        // with type -1 remain.
        if (!huidigeVerzamelingNaam.empty() && bestaatTabel(huidigeVerzamelingNaam, wxEmptyString))
            sql += wxString::Format(wxS(" or (verzamelingsoort==%d)"), geefVerzamelingSoort(0, huidigeVerzamelingNaam));
        sql += wxS(")");
    }
    if (vasteWaardeSortering == 1)
        sql += wxS(" order by naam asc");
    else if (vasteWaardeSortering == 2)
        sql += wxS(" order by naam desc");

    try
    {
        wxSQLite3ResultSet rijen = ExecuteQuery(sql);
        while (rijen.NextRow())
            namen.Add(rijen.GetAsString(0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefVasteWaarde")
            ("%s", _("Error while querying fixed values from database :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        SQLite3FoutSoort::merkFout(*this, fout);
    }
    return namen;
}

// A default VasteWaarde comes back for an invalid kind or alias, a failed query, an unknown name
// and a read error alike; only the log tells these apart.
VasteWaarde MorvikApplikatie::geefVasteWaarde(int32_t soort, const wxString& naam, const wxString& databaseAlias)
{
    if (!isGeldigeSoort(soort) || !MorvikLeesHulp::controleerAlias(databaseAlias, "MorvikApplikatie::geefVasteWaarde"))
        return VasteWaarde();
    // The descriptor views are temporary objects of this connection; an
    // attached file has only its tables, with the same columns.
    const wxString bron = databaseAlias.empty() ? *ZICHTEN[soort]
                                                : MorvikLeesHulp::metAlias(databaseAlias, vasteWaardeTabellen[soort]);
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(wxS("select * from ") + bron + wxS(" where naam==") + maakTekstLiteraal(naam), rij) != 0)
    {
        DLOG_FOUT("MorvikApplikatie::geefVasteWaarde")
            ("%s", _("Error retrieving the descriptor with this name:") + DesktopFunkties::tussenAanhalingstekens(naam, true));
        return VasteWaarde();
    }
    try
    {
        if (!rij.NextRow())
        {
            DLOG_FOUT("MorvikApplikatie::geefVasteWaarde")
                ("%s", _("No descriptor exists with this name:") + DesktopFunkties::tussenAanhalingstekens(naam, true));
            return VasteWaarde();
        }
        return leesVasteWaardeRij(rij, soort, databaseAlias);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return VasteWaarde();
    }
}

// Rows read before an error stay in the list, so a short or empty list does not prove that there
// are no more descriptors.
VasteWaardeLijst MorvikApplikatie::geefVasteWaarden(int32_t soort)
{
    VasteWaardeLijst lijst;
    if (!isGeldigeSoort(soort))
        return lijst;
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(wxS("select * from ") + *ZICHTEN[soort] + wxS(" order by naam asc"), rijen) != 0)
    {
        DLOG_FOUT("MorvikApplikatie::geefVasteWaarden")("%s", _("Error retrieving descriptors"));
        return lijst;
    }
    try
    {
        while (rijen.NextRow())
            lijst.Add(new VasteWaarde(leesVasteWaardeRij(rijen, soort, wxEmptyString)));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
    }
    return lijst;
}

// False also covers an invalid kind or alias and a failed count, so it means "not found", not
// "certainly absent".
bool MorvikApplikatie::bestaatVasteWaarde(int32_t soort, const wxString& naam, const wxString& databaseAlias)
{
    if (!isGeldigeSoort(soort) || !MorvikLeesHulp::controleerAlias(databaseAlias, "MorvikApplikatie::bestaatVasteWaarde"))
        return false;
    const wxString bron = databaseAlias.empty() ? *ZICHTEN[soort]
                                                : MorvikLeesHulp::metAlias(databaseAlias, vasteWaardeTabellen[soort]);
    // A failed count (-1, reported by the database layer) is no answer, so
    // it never counts as "exists".
    return executeScalar(wxS("select count(*) from ") + bron + wxS(" where naam==") + maakTekstLiteraal(naam)) > 0;
}

bool MorvikApplikatie::bestaatVasteWaardeRecord(const VasteWaarde& waarde)
{
    return bestaatVasteWaarde(waarde.soort, waarde.naam, waarde.databaseAlias);
}

// Gives 0 when added, 1 when the name already exists and 2 for invalid input or a failed insert. A
// transaction started here is still open after a 0, for the caller to finish.
int32_t MorvikApplikatie::voegToeVasteWaarde(const VasteWaarde& waarde, int32_t begin)
{
    if (!isGeldigeSoort(waarde.soort) ||
        !MorvikLeesHulp::controleerAlias(waarde.databaseAlias, "MorvikApplikatie::voegToeVasteWaarde"))
        return 2;
    if (bestaatVasteWaarde(waarde.soort, waarde.naam, waarde.databaseAlias))
        return 1;
    // The transaction starts only after the checks above, so their early returns leave none open.
    const bool begonnen = vlag(begin);
    if (begonnen)
        beginTransaktie();

    // The bindings below look up their positions in this list, so it must hold exactly the
    // expected columns; with any other count the fixed list replaces it.
    wxArrayString kolommen = vasteWaardeKolomNamen[static_cast<size_t>(waarde.soort)];
    if (kolommen.size() != 6)
    {
        kolommen.Clear();
        for (const char* naam : {"id", "naam", "websiteurl", "beschrijving", "afbeelding", "verzamelingsoort"})
            kolommen.Add(naam);
    }
    const wxString sql = wxS("insert or ignore into ") +
                         MorvikLeesHulp::metAlias(waarde.databaseAlias, vasteWaardeTabellen[waarde.soort]) +
                         SQLite3Basis::maakInsert(kolommen, false);
    DLOG_TRACE("(Vaste Waarde voeg toe sql = %s", sql);

    // Added while one collection is shown and descriptors are not used
    // universally, a descriptor belongs to that collection's type.
    int verzamelingsoort = waarde.verzamelingsoort;
    // This replaces the type in the record itself. With no current collection it becomes -1, so
    // that the descriptor is offered for every collection.
    if (!universeleDeskriptoren.isAan() && huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
        verzamelingsoort = huidigeVerzamelingNaam.empty() ? -1 : geefVerzamelingSoort(0, huidigeVerzamelingNaam);

    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        // Index counts from 0 and wxSQLite3 parameters from 1. In the fixed list id stands at 0
        // and naam at 1, so naam binds to parameter 1. This relies on id being first and taking no
        // parameter of its own.
        auto positie = [&kolommen](const char* naam) { return kolommen.Index(naam); };
        statement.Bind(positie("naam"), waarde.naam);
        statement.Bind(positie("websiteurl"), waarde.websiteurl);
        statement.Bind(positie("beschrijving"), waarde.beschrijving);
        // An unbound parameter is null in SQLite, so a descriptor without a picture is stored with
        // a null there.
        if (waarde.afbeelding.IsOk())
            zetAfbeeldingInBlob(statement, positie("afbeelding"), waarde.afbeelding);
        statement.Bind(positie("verzamelingsoort"), verzamelingsoort);
        statement.ExecuteUpdate();
        statement.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        // One statement failed and changed nothing; only a transaction of
        // our own is taken back.
        if (begonnen)
            rollbackTransaktie();
        DLOG_FOUT("MorvikApplikatie::voegToeVasteWaarde")
            ("%s", _("Error while adding descriptor :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Gives 0 on success, 1 when the database is closed or read-only and 2 for an invalid kind or a
// failed update. The old record picks the table and the row, the new one only supplies values. The
// id is not among the columns, so items that refer to it keep their descriptor after a rename.
int32_t MorvikApplikatie::veranderVasteWaarde(const VasteWaarde& oud, const VasteWaarde& nieuw, int32_t begin)
{
    if (!isOpenEnSchrijfbaar(true))
    {
        DLOG_FOUT("MorvikApplikatie::veranderVasteWaarde")
            ("%s", _("Error while trying to change descriptor information. The DB is either not open or not writable."));
        return 1;
    }
    if (!isGeldigeSoort(oud.soort))
        return 2;
    // The order is fixed: the bindings below use the numbers 1 to 5 for these columns from left to
    // right.
    wxArrayString kolommen;
    for (const char* naam : {"naam", "beschrijving", "websiteurl", "afbeelding", "verzamelingsoort"})
        kolommen.Add(naam);
    const wxString sql = wxS("update ") + vasteWaardeTabellen[oud.soort] + SQLite3Basis::maakUpdateSet(kolommen, true) +
                         wxS(" where naam==") + maakTekstLiteraal(oud.naam);
    DLOG_TRACE("(MorvikApplikatie::verander vaste waarde) : sql = %s", sql);
    const bool begonnen = vlag(begin);
    if (begonnen)
        beginTransaktie();
    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, nieuw.naam);
        statement.Bind(2, nieuw.beschrijving);
        statement.Bind(3, nieuw.websiteurl);
        // Left unbound, the stored picture becomes null: a new record
        // without a picture removes it.
        if (!nieuw.afbeelding.IsOk() || zetAfbeeldingInBlob(statement, 4, nieuw.afbeelding) != 0)
            DLOG_TRACE("(MorvikApplikatie::veranderVasteWaarde) Error while binding image to update statement.");
        // Stored as the record gives it; the current collection has no influence here, unlike when
        // adding.
        statement.Bind(5, nieuw.verzamelingsoort);
        statement.ExecuteUpdate();
        statement.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        if (begonnen)
            rollbackTransaktie();
        DLOG_FOUT("MorvikApplikatie::veranderVasteWaarde")
            ("%s", _("Error while changing descriptor information:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Collects the ids in use as one SQL select over the collection tables. True with an empty select
// means that no collection table exists, so nothing is in use; false means that the use is
// unknown, and then nothing may be deleted. The caller must have checked the kind.
bool MorvikApplikatie::maakGebruikteVasteWaardenSelect(int32_t soort, wxString& select)
{
    select.clear();
    // From the table itself: a collection that the collections view leaves
    // out (an unknown type, say) still has items that use descriptors.
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(wxS("select naam from ") + MorvikSchema::verzamelingenTabel, rijen) != 0)
        return false;
    wxArrayString tabellen;
    try
    {
        while (rijen.NextRow())
            tabellen.Add(rijen.GetAsString(0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return false;
    }
    const wxString& kolom = vasteWaardeSoorten[soort];
    for (const wxString& tabel : tabellen)
    {
        // The name goes into the SQL without quotes, so it must have the form of a collection
        // table. A strange name ends the work instead of being passed over, since descriptors used
        // in a skipped table would look unused.
        if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
        {
            return MorvikLeesHulp::meldVreemdeNaam(tabel, "MorvikApplikatie::vindOngebruikteVTwaarden");
        }
        // A listed collection without a table has no items, and naming it would make the whole
        // union fail.
        if (!bestaatTabel(tabel, wxEmptyString))
            continue;
        // Tests the text, not a loop position, because the first tables may have been skipped.
        // Tables a and b with column k give "select k from a where k is not null union select k
        // from b where k is not null".
        if (!select.empty())
            select += wxS(" union ");
        // Without the nulls: one item without this descriptor would make
        // "not in" false for every row.
        select += wxS("select ") + kolom + wxS(" from ") + tabel + wxS(" where ") + kolom + wxS(" is not null");
    }
    return true;
}

// Gives 5 for an empty name list, 2 for an invalid kind or when the use cannot be determined, and
// otherwise the result of the delete statement, 0 being success. Names still in use are left out
// without changing that result: of A and B with B in use, A goes, B is named in a warning and the
// result can still be 0.
int32_t MorvikApplikatie::verwijderVasteWaarden(int32_t soort, const wxArrayString& namen, int32_t begin)
{
    if (!isGeldigeSoort(soort))
        return 2;
    if (namen.empty())
        return 5;
    wxString gebruikt;
    if (!maakGebruikteVasteWaardenSelect(soort, gebruikt))
    {
        DLOG_FOUT("MorvikApplikatie::verwijderVasteWaarden")("%s", _("Database error : deleting a fixed item table was not possible."));
        return 2;
    }
    const wxString& tabel = vasteWaardeTabellen[soort];
    const wxString waar = wxS(" where naam in (") + namenLijst(namen) + wxS(")");
    // This condition in the delete itself protects the descriptors in use. With no collection
    // table it is empty, and all the named ones may go.
    const wxString nogGebruikt = gebruikt.empty() ? wxString() : wxS(" and id not in (") + gebruikt + wxS(")");

    if (!gebruikt.empty())
    {
        // A name may have come into use since the list was offered; such a
        // descriptor stays, so that no item loses it.
        wxArrayString bezet;
        wxSQLite3ResultSet rijen;
        // This query only serves the warning: if it fails, the message is missing but the delete
        // still spares what is in use.
        if (executeQueryExternResultaat(wxS("select naam from ") + tabel + waar + wxS(" and id in (") + gebruikt + wxS(")"), rijen) == 0)
        {
            try
            {
                while (rijen.NextRow())
                    bezet.Add(rijen.GetAsString(0));
            }
            catch (const wxSQLite3Exception& fout)
            {
                meldSQLiteFout(fout);
            }
        }
        if (!bezet.empty())
            DLOG_WAARSCHUWING("MorvikApplikatie::verwijderVasteWaarden")
                ("%s", _("These descriptors are used by items and were not deleted:") +
                           DesktopFunkties::tussenAanhalingstekens(wxJoin(bezet, ','), true));
    }

    const wxString sql = wxS("delete from ") + tabel + waar + nogGebruikt;
    DLOG_TRACE("verwijderVasteWaarden sql stat = %s", sql);
    if (vlag(begin))
        beginTransaktie();
    int resultaat = executeEnkel(sql);
    if (resultaat == 0)
    {
        meldWijziging();
        zetGewijzigd();
    }
    else
        DLOG_FOUT("MorvikApplikatie::verwijderVasteWaarden")("%s", _("Database error : deleting a fixed item table was not possible."));
    return resultaat;
}

// An empty list can mean that all are in use, but also an invalid kind or a database error.
wxArrayString MorvikApplikatie::vindOngebruikteVTwaarden(int32_t soort)
{
    wxArrayString namen;
    wxString gebruikt;
    if (!isGeldigeSoort(soort) || !maakGebruikteVasteWaardenSelect(soort, gebruikt))
        return namen;
    wxString sql = wxS("select distinct naam from ") + vasteWaardeTabellen[soort];
    // Without any collection table the condition is dropped and every descriptor of the kind
    // counts as unused.
    if (!gebruikt.empty())
        sql += wxS(" where id not in (") + gebruikt + wxS(")");
    DLOG_TRACE("vindOngebruikteVTwaarden sql stat = %s", sql);
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(sql, rijen) != 0)
        return namen;
    try
    {
        while (rijen.NextRow())
            namen.Add(rijen.GetAsString(0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        // A half-read list is thrown away, so the caller gets either the full answer or none.
        namen.Clear();
    }
    return namen;
}

// Looks the name up and adds it when it is not found, so asking for an id can change the database.
// 0 means that no id could be had. The begin flag only matters when something is added, as it is
// passed on to voegToeVasteWaarde.
int32_t MorvikApplikatie::geefVasteWaardeID(int32_t soort, const wxString& naam, int32_t begin, const wxString& databaseAlias)
{
    if (!isGeldigeSoort(soort) || !MorvikLeesHulp::controleerAlias(databaseAlias, "MorvikApplikatie::geefVasteWaardeID"))
        return 0;
    const wxString sql = wxS("select id from ") + MorvikLeesHulp::metAlias(databaseAlias, vasteWaardeTabellen[soort]) +
                         wxS(" where naam==") + maakTekstLiteraal(naam);
    // Run once before and once after adding. The flag gevonden separates a row that was found from
    // a 0 that stands for "no row" or an error.
    auto zoek = [&](bool& gevonden) -> int32_t {
        gevonden = false;
        wxSQLite3ResultSet rij;
        if (executeQueryExternResultaat(sql, rij) != 0)
            return 0;
        try
        {
            if (!rij.NextRow())
                return 0;
            gevonden = true;
            return rij.GetInt(0, 0);
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
            return 0;
        }
    };
    bool gevonden;
    int32_t id = zoek(gevonden);
    if (gevonden)
        return id;
    if (!isOpen())
        return 0;
    VasteWaarde nieuw(soort, naam, wxEmptyString, wxEmptyString, databaseAlias);
    // Only a starting value: voegToeVasteWaarde replaces it with the type of the current
    // collection when descriptors are not universal.
    nieuw.verzamelingsoort = -1;
    // 1 (it exists after all) is as good as added: look it up again.
    int32_t resultaat = voegToeVasteWaarde(nieuw, begin);
    if (resultaat != 0 && resultaat != 1)
        return 0;
    // Adding returns a status and not an id, so the new row has to be read back.
    return zoek(gevonden);
}

// This and the next two methods fix the kind and use the open database itself, without an alias. A
// name that is not there yet is added.
int32_t MorvikApplikatie::geefVerpakkingID(const wxString& naam, int32_t begin)
{
    return geefVasteWaardeID(0, naam, begin, wxEmptyString);
}

int32_t MorvikApplikatie::geefFabrikantID(const wxString& naam, int32_t begin)
{
    return geefVasteWaardeID(1, naam, begin, wxEmptyString);
}

int32_t MorvikApplikatie::geefLokatieID(const wxString& naam, int32_t begin)
{
    return geefVasteWaardeID(2, naam, begin, wxEmptyString);
}

// The way back from id to name, without adding anything. It reads the open database's own table,
// so an id from an attached file does not belong here: the same number may be another descriptor.
wxString MorvikApplikatie::geefVasteWaardeNaam(int32_t soort, int32_t id)
{
    if (!isGeldigeSoort(soort))
        return wxEmptyString;
    return leesTekstWaarde(vasteWaardeTabellen[soort], wxS("naam"), wxString::Format(wxS("id==%d"), id), 0, wxEmptyString);
}
