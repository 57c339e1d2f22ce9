// Changing project lines: assigning items to one project or several, adding
// a list of lines, rewriting a line's comments and date, deleting lines and
// moving a line to another project. A line is found by its collection's id
// and its item's comp_id in that collection, never by comp_id alone: two
// collections may hold the same comp_id.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <cstdint>
#include <limits>

namespace
{
    // Callers pass true where the texts on either side bring no blanks of their own, and false
    // where they add a blank or punctuation themselves.
    wxString ta(const wxString& tekst, bool metSpaties)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, metSpaties);
    }
}

// ------------------------------------------------------------ helpers

bool MorvikApplikatie::geefRegelVerzamelingTabel(const ProjektOnderdeel& lijn, wxString& verzamelingTabel,
                                                 const char* herkomst)
{
    // Callers paste lijn.naam unquoted into their statements, so the project table name is checked
    // here before anything else is looked up.
    if (!MorvikSchema::isProjektTabelNaam(lijn.naam))
        return MorvikLeesHulp::meldVreemdeNaam(lijn.naam, herkomst);
    // A line holds its collection either as a label or as a table name, and verzamelingIsLabel
    // tells which. The result is written before it has been checked, so callers may use it only
    // when this method returns true.
    verzamelingTabel = lijn.verzamelingIsLabel ? geefVerzamelingNaam(lijn.verzameling, wxEmptyString) : lijn.verzameling;
    if (verzamelingTabel.empty())
    {
        DLOG_FOUT(herkomst)("%s", _("The collection") + ta(lijn.verzameling, true) + _("does not exist."));
        return false;
    }
    // A line that is not marked as a label brings its own table name. That name later stands
    // unquoted in a subselect, so it has to pass the same kind of test as the project table.
    if (!MorvikSchema::isVerzamelingTabelNaam(verzamelingTabel))
        return MorvikLeesHulp::meldVreemdeNaam(verzamelingTabel, herkomst);
    return true;
}

// Builds the where clause that finds a line's row. The subselects turn the names of collection,
// item and package into ids when the statement runs. A name that is not found gives NULL, and a
// comparison with NULL matches no row, so the statement then changes 0 rows instead of failing.
// verzamelingTabel goes in unquoted and must come from geefRegelVerzamelingTabel.
wxString MorvikApplikatie::maakRegelVoorwaarde(const ProjektOnderdeel& lijn, const wxString& verzamelingTabel)
{
    return wxS(" where verzameling==(select id from ") + MorvikSchema::verzamelingenTotaalZicht + wxS(" v where v.naam==") +
           maakTekstLiteraal(verzamelingTabel) + wxS(") and onderdeel==(select comp_id from ") + verzamelingTabel +
           wxS(" as k where k.naam==") + maakTekstLiteraal(lijn.onderdeel) + wxS(" and k.verpakking==(select id from ") +
           MorvikSchema::verpakkingenTabel + wxS(" as verp where verp.naam==") + maakTekstLiteraal(lijn.verpakking) +
           wxS("))");
}

// Returns the number of rows changed: 0 when the condition matched nothing, -1 when SQLite refused
// the statement. The error is already reported in that last case. The database is not marked as
// changed here; callers do that once they have judged the count.
int MorvikApplikatie::wijzigRijen(const wxString& sql)
{
    DLOG_TRACE("(MorvikApplikatie::wijzigRijen) : sql = %s", sql);
    try
    {
        // One prepared statement: quoted values never become SQL of their own.
        wxSQLite3Statement statement = PrepareStatement(sql);
        const int aantal = statement.ExecuteUpdate();
        statement.Finalize();
        return aantal;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return -1;
    }
}

// Looks a project up by its table name and hands its record back in projekt. The record is
// overwritten as soon as the name passes the first test, even if the project then turns out not to
// exist.
bool MorvikApplikatie::bestaatProjektTabel(const wxString& naam, Projekt& projekt, const char* herkomst)
{
    if (!MorvikSchema::isProjektTabelNaam(naam))
        return MorvikLeesHulp::meldVreemdeNaam(naam, herkomst);
    projekt = geefProjekt(0, naam, 0);
    // The lookup gives no error code here; a record whose name differs from the one asked for
    // means there is no such project.
    if (projekt.naam != naam)
    {
        DLOG_FOUT(herkomst)("%s", _("The project") + ta(naam, true) + _("does not exist."));
        return false;
    }
    return true;
}

// ------------------------------------------------------------ adding

int MorvikApplikatie::voegToe(const ProjektOnderdeel& lijn, int32_t begin)
{
    // Returns 0 when the line was added, 1 when it counts as already assigned and 2 on failure.
    // The list methods rely on the difference: a 2 makes them give up the whole list, a 1 lets
    // them go on. With begin 1 the insert starts a transaction; otherwise it runs in the caller's.
    const char* herkomst = "MorvikApplikatie::voegToe(ProjektOnderdeel)";
    Projekt projekt;
    wxString verzamelingTabel;
    if (!bestaatProjektTabel(lijn.naam, projekt, herkomst) || !geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    // isToegewezen also answers true when it finds no usable project view or its count fails, so
    // code 1 can also mean that the check itself could not be made.
    if (isToegewezen(lijn))
    {
        DLOG_FOUT(herkomst)("%s", _("The item was already assigned to") + ta(projekt.label, true));
        return 1;
    }
    const wxString foutBegin = _("Error while assigning item to") + wxS(" ") + ta(projekt.label, false) + wxS(" :") + wxS(" ");
    const int32_t verzamelingId = geefVerzamelingId(verzamelingTabel);
    const int onderdeelId = geefOnderdeelId(verzamelingTabel, lijn.onderdeel, lijn.verpakking);
    DLOG_TRACE("(MorvikApplikatie::voegToe) : verzameling %d, onderdeel %d.", verzamelingId, onderdeelId);
    // The two limits differ: a collection id must be above 0, while a comp_id of 0 is accepted and
    // only a negative one means the item was not found.
    if (verzamelingId <= 0 || onderdeelId < 0)
    {
        // A line must point at one real item; a dangling row would be stored but never shown.
        DLOG_FOUT(herkomst)
        ("%s", foutBegin + _("The item") + ta(lijn.onderdeel, true) + _("with package") + ta(lijn.verpakking, true) +
                   _("is not found exactly once in its collection."));
        return 2;
    }
    // Tested before the transaction starts, so a refused line leaves none open.
    if (!lijn.toewijzingDatum.IsValid())
    {
        DLOG_FOUT(herkomst)("%s", foutBegin + _("The assignment date is not valid."));
        return 2;
    }

    // The table name passed bestaatProjektTabel above. The values go in as parameters 1 to 8, so
    // the binds below must keep the order of insertTekstProjektOnderdeel.
    const wxString sql = wxS("insert into ") + lijn.naam + insertTekstProjektOnderdeel;
    DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, verzamelingId);
        statement.Bind(2, onderdeelId);
        // wxLongLong selects the 64-bit bind, so a large quantity is not cut to an int.
        statement.Bind(3, wxLongLong(lijn.gebruikt));
        statement.Bind(4, 0);
        statement.Bind(5, lijn.kommentaar);
        statement.Bind(6, lijn.kommentaar2);
        statement.Bind(7, lijn.kommentaar3);
        // BindDate stores only the date part, as year-month-day, the same form that vervang
        // writes.
        statement.BindDate(8, lijn.toewijzingDatum);
        statement.ExecuteUpdate();
        statement.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        // The failed insert left nothing behind; the caller's work stays as it was.
        DLOG_FOUT(herkomst)("%s", foutBegin + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Joins project and item into one line and leaves the checks to voegToe, whose codes 0, 1 and 2
// come back unchanged.
int MorvikApplikatie::wijsToe(const Komponent& komponent, const Projekt& projekt, int32_t gebruikt, const wxString& kommentaar,
                              const wxDateTime& datum, int32_t begin)
{
    return voegToe(ProjektOnderdeel(projekt, komponent, gebruikt, kommentaar, datum), begin);
}

// Assigns one item to several projects. A project that already has the item does not stop the
// others, but a 2 undoes them all. An empty list is a success and starts no transaction.
int MorvikApplikatie::wijsToeAanProjekten(const Komponent& komponent, const ProjektLijst& projekten, int32_t gebruikt,
                                          const wxString& kommentaar, const wxDateTime& datum, int32_t begin)
{
    if (projekten.IsEmpty())
        return 0;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Keeps the code of the last project only. With codes 0, 1, 0 the caller gets 0; with 0, 0, 1
    // it gets 1.
    int laatste = 0;
    // All the projects or none: a failure takes back the lines added before it.
    const int resultaat = binnenSavepoint(wxS("wijsToeAanProjekten"), [&]() -> int {
        for (const Projekt& projekt : projekten)
        {
            // Passes 0 because the work already runs inside the savepoint; voegToe must not start
            // a transaction of its own here.
            laatste = voegToe(ProjektOnderdeel(projekt, komponent, gebruikt, kommentaar, datum), 0);
            if (laatste == 2)
                return 2;
        }
        return 0;
    });
    return resultaat != 0 ? 2 : laatste;
}

// begin has its own meaning here. With 1 the whole list is one transaction that is kept or undone
// together; with another value each line starts its own transaction, and a failed line does not
// stop those after it.
int MorvikApplikatie::voegToeProjektOnderdelen(const ProjektOnderdeelLijst& lijst, int32_t begin)
{
    // An empty list gives 1, unlike wijsToeAanProjekten and verwijder, which answer 0.
    if (lijst.IsEmpty())
        return 1;
    int laatste = 0;
    if (begin != 1)
    {
        // Each line is a command of its own, committed when the next begins.
        for (const ProjektOnderdeel& lijn : lijst)
            laatste = voegToe(ProjektOnderdeel(lijn), 1);
        return laatste;
    }
    if (beginTransaktie() == 2)
        return 2;
    const int resultaat = binnenSavepoint(wxS("voegToeProjektOnderdelen"), [&]() -> int {
        for (const ProjektOnderdeel& lijn : lijst)
        {
            // Code 1, already assigned, passes this test: the line is skipped and the rest of the
            // list is still added.
            laatste = voegToe(ProjektOnderdeel(lijn), 0);
            if (laatste == 2)
                return 2;
        }
        return 0;
    });
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikApplikatie::voegToeProjektOnderdelen")("%s", _("No line of the list was added."));
        return 2;
    }
    return laatste;
}

// ------------------------------------------------------------ rewriting

int MorvikApplikatie::vervang(const ProjektOnderdeel& oud, const ProjektOnderdeel& nieuw, int32_t begin)
{
    // oud finds the row and nieuw supplies its new contents. The row stays in the table of oud;
    // nieuw.naam is only checked, so a line cannot change project here.
    const char* herkomst = "MorvikApplikatie::vervang(ProjektOnderdeel)";
    if (nieuw.onderdeel.empty() || nieuw.verpakking.empty())
    {
        DLOG_FOUT(herkomst)("%s", _("Your altered data contains empty strings in key fields. This is not allowed."));
        return 2;
    }
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(oud, verzamelingTabel, herkomst))
        return 2;
    // The used quantity is taken from oud, so a different one in nieuw is not stored.
    wxString set = wxString::Format(wxS(" set gebruiktAantal=%lld"), static_cast<long long>(oud.gebruikt)) + wxS(",kommentaar=") +
                   maakTekstLiteraal(nieuw.kommentaar) + wxS(",kommentaar2=") + maakTekstLiteraal(nieuw.kommentaar2) +
                   wxS(",kommentaar3=") + maakTekstLiteraal(nieuw.kommentaar3);
    // A line without a known date keeps the one it has.
    if (nieuw.toewijzingDatum.IsValid())
        set += wxS(",toewijzingDatum=") + maakTekstLiteraal(nieuw.toewijzingDatum.Format(wxS("%Y-%m-%d")));
    // A new line naming another item moves the row to that item, which
    // must be found once in its collection.
    wxString nieuweTabel;
    if (!geefRegelVerzamelingTabel(nieuw, nieuweTabel, herkomst))
        return 2;
    // The resolved table names are compared, not the verzameling fields, because one line may
    // carry a label and the other a table name for the same collection.
    if (nieuweTabel != verzamelingTabel || nieuw.onderdeel != oud.onderdeel || nieuw.verpakking != oud.verpakking)
    {
        const int32_t verzamelingId = geefVerzamelingId(nieuweTabel);
        const int onderdeelId = geefOnderdeelId(nieuweTabel, nieuw.onderdeel, nieuw.verpakking);
        if (verzamelingId <= 0 || onderdeelId < 0)
        {
            DLOG_FOUT(herkomst)
            ("%s", _("The item") + ta(nieuw.onderdeel, true) + _("with package") + ta(nieuw.verpakking, true) +
                       _("is not found exactly once in its collection."));
            return 2;
        }
        // Moving a line to collection 3 and comp_id 12 adds ",verzameling=3,onderdeel=12" to the
        // set part, while the where clause still looks for the old item. Whether the project
        // already has a line for the new item is not tested here; herwijsToewijzingen looks before
        // it calls.
        set += wxString::Format(wxS(",verzameling=%d,onderdeel=%d"), static_cast<int>(verzamelingId), onderdeelId);
    }
    const wxString sql = wxS("update ") + oud.naam + set + maakRegelVoorwaarde(oud, verzamelingTabel);
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int aantal = wijzigRijen(sql);
    // SQLite counts matched rows, so writing the same values again still gives 1. A 0 means the
    // line is gone, -1 an error that wijzigRijen has already reported, and more than 1 also counts
    // as a failure.
    if (aantal != 1)
    {
        if (aantal == 0)
            MorvikKomponentHulp::meldRegelNietGevonden(oud, herkomst);
        DLOG_FOUT(herkomst)("%s", _("Error while modifying a project assignement on :") + wxS(" ") + oud.onderdeel);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Uses the line as both old and new. The key therefore stays the same and no ids are rewritten,
// and the line's own used quantity is stored together with its comments and date.
int MorvikApplikatie::vervangToewijzing(const ProjektOnderdeel& lijn, int32_t begin)
{
    return vervang(ProjektOnderdeel(lijn), lijn, begin);
}

// Points the project lines of item van at item naar. Where a project has no line for naar the row
// is changed in place; where it has one, the two are joined and the line of van is deleted.
// samengevoegd may be null; otherwise it receives the number of joined lines.
int MorvikApplikatie::herwijsToewijzingen(const Komponent& van, const Komponent& naar, int32_t begin, int* samengevoegd)
{
    const char* herkomst = "MorvikApplikatie::herwijsToewijzingen";
    // Set at once so that early returns leave a defined value. The real count is written only
    // after the savepoint has succeeded, so a failure reports 0.
    if (samengevoegd)
        *samengevoegd = 0;
    // The project views name the collection by label; a row of all
    // collections together carries only its label.
    Komponent bron(van);
    Komponent doel(naar);
    // Gives both items a table name and a label. A label, when present, decides and its table is
    // looked up; without one the table name decides, or the current collection if that is empty
    // too. The view lookups below compare by label, so it has to be filled in.
    for (Komponent* k : {&bron, &doel})
    {
        if (!k->verzamelingLabel.empty())
            k->verzameling = geefVerzamelingNaam(k->verzamelingLabel, wxEmptyString);
        else
        {
            if (k->verzameling.empty())
                k->verzameling = huidigeVerzamelingNaam;
            k->verzamelingLabel = geefVerzamelingLabel(k->verzameling);
        }
    }
    // The lines are collected before the transaction starts, so the loop works through a fixed
    // list while the rows change, and an unused item opens no transaction.
    const ProjektOnderdeelLijst lijnen = geefToewijzingenVanOnderdeel(bron);
    if (lijnen.empty())
        return 0;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    int samen = 0;
    // Every project keeps the part, or no line changes.
    const int resultaat = binnenSavepoint(wxS("herwijsToewijzingen"), [&]() -> int {
        for (const ProjektOnderdeel& lijn : lijnen)
        {
            ProjektOnderdeel bestaand;
            // A lookup that finds no single row also returns 0 but leaves bestaand untouched. The
            // empty onderdeel tested next is therefore what tells that the project has no line for
            // the target.
            if (geefProjektOnderdeel(doel, lijn.naam, bestaand) != 0)
                return 2;
            if (bestaand.onderdeel.empty())
            {
                // The line itself goes over: its use, comments and date stay.
                ProjektOnderdeel nieuw(lijn);
                // Label and flag are set together, since geefRegelVerzamelingTabel reads
                // verzameling according to the flag.
                nieuw.verzameling = doel.verzamelingLabel;
                nieuw.verzamelingIsLabel = true;
                nieuw.onderdeel = doel.naam;
                nieuw.verpakking = doel.verpakking;
                if (vervang(lijn, nieuw, 0) != 0)
                    return 2;
                continue;
            }
            // The project has one line per item: the target's line takes
            // the use of both and keeps its own comments.
            // Either use may be anything another program stored: the sum
            // is judged without wrapping.
            int64_t samenGebruikt = 0;
            // With 30 used on the target and 12 on the source, the target gets 42. The builtin
            // returns true when the sum does not fit in 64 bits, and the second test then applies
            // the program's own limit.
            if (__builtin_add_overflow(bestaand.gebruikt, lijn.gebruikt, &samenGebruikt) ||
                samenGebruikt > MorvikKomponentHulp::grootsteAantal)
            {
                DLOG_FOUT(herkomst)
                ("%s", _("The joined used quantity of item") + ta(doel.naam, true) + _("in project") +
                           ta(lijn.label, true) + _("is larger than a quantity can be."));
                return 2;
            }
            // Source and target may lie in different collections, so each condition needs its own
            // table.
            wxString verzamelingTabel;
            wxString doelTabel;
            if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst) ||
                !geefRegelVerzamelingTabel(bestaand, doelTabel, herkomst))
                return 2;
            // The subselect reads the cumulative use from the source row, so that row must still
            // exist: the update has to come before the delete. The ifnull calls turn a missing
            // value into 0, because NULL plus a number would give NULL. With NULL on the target
            // and 5 on the source the result is 5.
            const wxString sql = wxS("update ") + lijn.naam +
                                 wxString::Format(wxS(" set gebruiktAantal=%lld"), static_cast<long long>(samenGebruikt)) +
                                 wxS(",kumulatiefGebruiktAantal=ifnull(kumulatiefGebruiktAantal,0)+ifnull((select kumulatiefGebruiktAantal from ") +
                                 lijn.naam + maakRegelVoorwaarde(lijn, verzamelingTabel) + wxS("),0)") +
                                 maakRegelVoorwaarde(bestaand, doelTabel);
            // The delete runs only if exactly one target row was updated. If either step fails,
            // the 2 takes back the earlier projects as well.
            if (wijzigRijen(sql) != 1 || verwijderProjektOnderdeel(lijn, 0) != 0)
            {
                DLOG_FOUT(herkomst)("%s", _("Error while modifying a project assignement on :") + wxS(" ") + doel.naam);
                return 2;
            }
            ++samen;
        }
        return 0;
    });
    if (resultaat != 0)
        return 2;
    if (samengevoegd)
        *samengevoegd = samen;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// ------------------------------------------------------------ deleting

int MorvikApplikatie::verwijderProjektOnderdeel(const ProjektOnderdeel& lijn, int32_t begin)
{
    // Deletes one row, found by collection id and comp_id as in maakRegelVoorwaarde, except that
    // the collection id is read from the collections table instead of the view. The unqualified
    // names in each subselect belong to the table in its own from part.
    const char* herkomst = "MorvikApplikatie::verwijderProjektOnderdeel";
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    const wxString qt = maakTekstLiteraal(verzamelingTabel);
    const wxString sql = wxS("delete from ") + lijn.naam + wxS(" where verzameling==(select id from ") +
                         MorvikSchema::verzamelingenTabel + wxS(" where naam==") + qt +
                         wxS(") and onderdeel==(select comp_id from ") + verzamelingTabel + wxS(" where naam==") +
                         maakTekstLiteraal(lijn.onderdeel) + wxS(" and verpakking==(select id from ") +
                         MorvikSchema::verpakkingenTabel + wxS(" where naam==") + maakTekstLiteraal(lijn.verpakking) +
                         wxS("))");
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int aantal = wijzigRijen(sql);
    if (aantal < 0)
        return 2;
    // A line that is not found is an error, not a silent success. Moving and joining lines depend
    // on this, because they must not go through when the source row was never removed.
    if (aantal == 0)
    {
        MorvikKomponentHulp::meldRegelNietGevonden(lijn, herkomst);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Removes a list of lines in one savepoint. An empty list gives 0 and starts no transaction.
int MorvikApplikatie::verwijder(const ProjektOnderdeelLijst& lijst, int32_t begin)
{
    if (lijst.IsEmpty())
        return 0;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Every line is tried, so each failure is named; then all or none stay removed.
    const int resultaat = binnenSavepoint(wxS("verwijderProjektOnderdelen"), [&]() -> int {
        // Holds the code of the last failure, and a later success does not clear it. Codes 0, 2, 0
        // give 2, so the two lines that were removed come back.
        int fout = 0;
        for (const ProjektOnderdeel& lijn : lijst)
        {
            const int code = verwijderProjektOnderdeel(ProjektOnderdeel(lijn), 0);
            if (code != 0)
            {
                DLOG_FOUT("MorvikApplikatie::verwijder(ProjektOnderdeelLijst)")
                ("%s", _("Error removing project item") + ta(lijn.onderdeel, true));
                fout = code;
            }
        }
        return fout;
    });
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::verwijder(ProjektOnderdeelLijst)")("%s", _("No line of the list was removed."));
    return resultaat;
}

// ------------------------------------------------------------ copying and moving

int MorvikApplikatie::kopieerTussenProjekten(const ProjektOnderdeel& lijn, const Projekt& doel, int32_t begin)
{
    ProjektOnderdeel kopie(lijn);
    // Replaces only the project part of the copy. Item, collection, used quantity and comments
    // stay those of the source line, while kopie.naam now names the target project's table.
    static_cast<Projekt&>(kopie) = doel;
    Projekt gevonden;
    if (!bestaatProjektTabel(kopie.naam, gevonden, "MorvikApplikatie::kopieerTussenProjekten"))
        return 2;
    // voegToe would refuse this line too; testing first gives a message about copying, with the
    // same code 1.
    if (isToegewezen(kopie))
    {
        DLOG_FOUT("MorvikApplikatie::kopieerTussenProjekten")
        ("%s", lijn.onderdeel + wxS(" ") + _("already exists in project") + wxS(" ") + ta(doel.label, false) + wxS(".\n") +
                   _("The copy action was aborted."));
        return 1;
    }
    // The copy gets today's date, so a source line without a valid date can still be copied,
    // although voegToe refuses such dates.
    kopie.toewijzingDatum = morvikVandaag();
    return voegToe(kopie, begin);
}

// Copies the line and then deletes the original. Since it goes through the copy, the moved line
// gets today's assignment date.
int MorvikApplikatie::verplaatsTussenProjekten(const ProjektOnderdeel& lijn, const Projekt& doel, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::verplaatsTussenProjekten";
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Copy and delete together: a line is never left in both projects, nor in neither.
    return binnenSavepoint(wxS("verplaatsTussenProjekten"), [&]() -> int {
        // Copying comes first, so a target that already has the item stops the move before
        // anything is deleted. Moving a line to its own project ends here as well, with code 1.
        const int kopie = kopieerTussenProjekten(lijn, doel, 0);
        if (kopie != 0)
        {
            DLOG_FOUT(herkomst)("%s", wxS("Error copying") + ta(lijn.onderdeel, true) + _("to destination collection."));
            return kopie;
        }
        // lijn still names the source project, as only the copy was given the target, so this
        // removes the original row.
        const int weg = verwijderProjektOnderdeel(ProjektOnderdeel(lijn), 0);
        if (weg != 0)
        {
            DLOG_FOUT(herkomst)
            ("%s", wxS("Error removing") + ta(lijn.onderdeel, true) + _("from the source project.") + wxS("\n") +
                       _("The line was not moved."));
            return 2;
        }
        return 0;
    });
}
