// A project line's used quantity per unit and its cumulative use, and the
// execution log: one row per execution, cleared per project or whole.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikSchema.h"

namespace
{
    // A function rather than a constant, so that the text is translated at the moment of use and
    // not before the language has been set.
    wxString gebruikFout()
    {
        return _("Database error : update the project item usage count was not possible.");
    }
}

// Returns the line's id, 0 when no line matches and -1 when the query or the reading fails;
// veranderGebruiktRij relies on that difference for its messages. lijn.naam serves as the table
// name.
int MorvikApplikatie::zoekProjektRegelId(const ProjektOnderdeel& lijn, const wxString& verzamelingTabel)
{
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(wxS("select id from ") + lijn.naam + maakRegelVoorwaarde(lijn, verzamelingTabel), rij) != 0)
        return -1;
    try
    {
        return rij.NextRow() ? rij.GetInt(0, 0) : 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return -1;
    }
}

// The shared route for both veranderGebruikt methods: find the collection table, find the line's
// id, run the optional check, open a transaction if asked, then run the statement that maakSql
// builds for that id. Returns 0 on success, 2 on failure, or the check's own nonzero status.
int MorvikApplikatie::veranderGebruiktRij(const ProjektOnderdeel& lijn, const std::function<wxString(int)>& maakSql,
                                          int32_t begin, const char* herkomst, const std::function<int(int)>& controle)
{
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    const int id = zoekProjektRegelId(lijn, verzamelingTabel);
    DLOG_TRACE("(%s) : regel id = %d", herkomst, id);
    // Only a line that was really not found gets this extra message; a failed query (-1) gets the
    // general one alone.
    if (id == 0)
        MorvikKomponentHulp::meldRegelNietGevonden(lijn, herkomst);
    if (id <= 0)
    {
        DLOG_FOUT(herkomst)("%s", gebruikFout());
        return 2;
    }
    // The check comes before beginTransaktie, so a refused change does not open a transaction.
    if (controle)
    {
        const int toegestaan = controle(id);
        if (toegestaan != 0)
            return toegestaan;
    }
    // A transaction opened here is not ended here, neither after success nor after a failed
    // update; that remains with the caller.
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Exactly one row must change. Any other count is treated as a failure, and the change is then
    // not reported.
    if (wijzigRijen(maakSql(id)) != 1)
    {
        DLOG_FOUT(herkomst)("%s", gebruikFout());
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Adds a step to the stored quantity, which may be negative: 3 with hoeveelheid -1 becomes 2. The
// starting value is read inside the update itself, so an outdated lijn.gebruikt has no influence.
int MorvikApplikatie::veranderGebruikt(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin)
{
    return veranderGebruiktRij(
        lijn,
        [&](int id) {
            return wxS("update ") + lijn.naam +
                   wxString::Format(wxS(" set gebruiktAantal=(%d+(select gebruiktAantal from "), hoeveelheid) + lijn.naam +
                   wxString::Format(wxS(" where id==%d)) where id==%d"), id, id);
        },
        begin, "MorvikApplikatie::veranderGebruikt",
        [&](int id) {
            // The check gets the query for the present value together with the step, so it can
            // judge the outcome before anything is written.
            return controleerAantalStap(wxS("select gebruiktAantal from ") + lijn.naam + wxString::Format(wxS(" where id==%d"), id),
                                        lijn.onderdeel, hoeveelheid, "MorvikApplikatie::veranderGebruikt", false,
                                        _("The use per project unit of"));
        });
}

// Sets the quantity to lijn.gebruikt instead of adding to it, and passes no check, so keeping the
// value within range is up to the caller.
int MorvikApplikatie::veranderGebruikt(const ProjektOnderdeel& lijn, int32_t begin)
{
    return veranderGebruiktRij(
        lijn,
        [&](int id) {
            return wxS("update ") + lijn.naam + wxString::Format(wxS(" set gebruiktAantal=%lld where id==%d"), static_cast<long long>(lijn.gebruikt), id);
        },
        begin, "MorvikApplikatie::veranderGebruikt");
}

// Adds a step to the cumulative use without looking up the line's id first; a missing line
// therefore shows only in the number of rows changed.
int MorvikApplikatie::veranderKumulatiefGebruikt(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::veranderKumulatiefGebruikt";
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    // The line's own collection in both places: the same comp_id in another
    // collection is another line.
    const wxString w = maakRegelVoorwaarde(lijn, verzamelingTabel);
    const wxString sql = wxS("update ") + lijn.naam +
                         wxString::Format(wxS(" set kumulatiefGebruiktAantal=%d+(select kumulatiefGebruiktAantal from "),
                                          hoeveelheid) +
                         lijn.naam + w + wxS(")") + w;
    // Runs before the transaction is opened, and its nonzero status goes to the caller unchanged.
    const int toegestaan = controleerAantalStap(wxS("select kumulatiefGebruiktAantal from ") + lijn.naam + w, lijn.onderdeel,
                                                hoeveelheid, herkomst, false, _("The cumulative use in this project of"));
    if (toegestaan != 0)
        return toegestaan;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int aantal = wijzigRijen(sql);
    if (aantal != 1)
    {
        // Zero rows means that the condition matched no line, which deserves its own message
        // besides the general one.
        if (aantal == 0)
            MorvikKomponentHulp::meldRegelNietGevonden(lijn, herkomst);
        DLOG_FOUT(herkomst)("%s", gebruikFout());
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::voegToe(const wxString& projektNaam, int32_t eenheden, const wxString& beschrijving, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voegToe(UitgevoerdProjekt)";
    const wxString foutBegin = _("Error while adding project execution log entry:") + wxS(" ");
    // A log row must belong to a project: the reference is only checked at commit.
    const wxArrayInt ids = MorvikSchema::isProjektTabelNaam(projektNaam)
                               ? leesIntKolom(MorvikSchema::projektenTabel, wxS("id"),
                                              wxS("naam==") + maakTekstLiteraal(projektNaam), 0, false)
                               : wxArrayInt();
    // Both no project and several with this name are refused, since the log row can refer to only
    // one id.
    if (ids.size() != 1)
    {
        DLOG_FOUT(herkomst)
        ("%s", foutBegin + _("The project") + DesktopFunkties::tussenAanhalingstekens(projektNaam, true) + _("does not exist."));
        return 2;
    }
    const wxString sql = wxS("insert into ") + MorvikSchema::projektenUitgevoerdTabel + maakInsert(uitgevoerdKolomNamen, false);
    DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    try
    {
        // The bound values must follow the order of uitgevoerdKolomNamen: project id, units,
        // description, date.
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, ids[0]);
        statement.Bind(2, eenheden);
        statement.Bind(3, beschrijving);
        statement.BindDate(4, morvikVandaag());
        statement.ExecuteUpdate();
        statement.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        // The failed insert left nothing behind; whatever else is open stays the caller's.
        DLOG_FOUT(herkomst)("%s", foutBegin + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Uses only the project's name; its id is looked up again in the database, whatever else projekt
// holds.
int MorvikApplikatie::voegToe(const Projekt& projekt, int32_t eenheden, const wxString& beschrijving, int32_t begin)
{
    return voegToe(projekt.naam, eenheden, beschrijving, begin);
}

int MorvikApplikatie::verwijderProjektUitvoeringen(const wxString& label, int32_t begin)
{
    // An empty label clears the whole log. With a label the project is searched by its label
    // column, not by naam; an unknown label makes the subquery NULL, so no row is deleted.
    wxString sql = wxS("delete from ") + MorvikSchema::projektenUitgevoerdTabel;
    if (!label.empty())
        sql += wxS(" where projektid=(select id from ") + MorvikSchema::projektenTabel + wxS(" where label==") +
               maakTekstLiteraal(label) + wxS(")");
    DLOG_TRACE("(MorvikApplikatie::verwijderProjektUitvoeringen) : sql = %s", sql);
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int resultaat = executeEnkel(sql);
    meldWijziging();
    zetGewijzigd();
    return resultaat;
}
