// Statement execution, readers and table utilities of the connection. Every
// wxSQLite3Exception ends here: it is reported once and turned into a
// return value.

#include "sqLite3AppBasis.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <algorithm>
#include <climits>

namespace
{
    // The condition goes into the statement as plain SQL, without its own "where". An empty one
    // gives an empty text, so callers can append the result unconditionally; "id = 3" becomes "
    // where id = 3", with the blank that separates it from the table name.
    wxString waarClausule(const wxString& voorwaarde)
    {
        return voorwaarde.empty() ? wxString() : wxS(" where ") + voorwaarde;
    }

    // The text without blanks and semicolons at its end.
    wxString zonderSlot(const wxString& sql)
    {
        // Blanks at the start go too, so two texts that differ only in their edges compare as
        // equal: "  select 1 ; " and "select 1" both end as "select 1".
        wxString tekst(sql);
        while (!tekst.empty() && (wxIsspace(tekst.Last()) || tekst.Last() == ';'))
            tekst.RemoveLast();
        return tekst.Trim(false);
    }

    // The number of fields of a result set, 0 when it holds no statement.
    int aantalVelden(wxSQLite3ResultSet& resultaat)
    {
        return resultaat.IsOk() ? resultaat.GetColumnCount() : 0;
    }
}

// A failure is reported but not passed on as a code: the caller gets a result set without rows,
// just as for a query that finds nothing. Use executeQueryExternResultaat where the two must be
// told apart.
wxSQLite3ResultSet SQLite3Basis::executeQuery(const wxString& sql, bool trace)
{
    if (trace)
        DLOG_TRACE("(SQLite3Basis::executeQuery) sql commando = %s", sql);
    try
    {
        return ExecuteQuery(sql);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    // A result set without a statement throws on every use; one without
    // rows can be stepped and read by any caller.
    try
    {
        // The substitute has one column and no rows. Its own failure is swallowed below, since the
        // error that matters has been reported already.
        if (IsOpen())
            return ExecuteQuery(wxS("select null where 0"));
    }
    catch (const wxSQLite3Exception&)
    {
    }
    // Reached when the connection is closed or the substitute failed too; this set holds no
    // statement, so IsOk() must be asked before it is used.
    return wxSQLite3ResultSet();
}

// Returns 0, or 2 after an error, in which case resultaat keeps what it held. wxSQLite3 runs the
// query up to its first row here, so Eof() is meaningful straight away. Later rows are fetched by
// NextRow(), which can still throw; that is why the readers below have a try block of their own.
int SQLite3Basis::executeQueryExternResultaat(const wxString& sql, wxSQLite3ResultSet& resultaat)
{
    DLOG_TRACE("(SQLite3Basis::executeQueryExternResultaat) sql commando = \"%s\"",
               DesktopFunkties::maskeerProcent(sql));
    try
    {
        resultaat = ExecuteQuery(sql);
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
}

// Returns -1 after an error, which a caller can't tell from a query whose value really is -1. A
// query without rows counts as an error too, because wxSQLite3 throws on it.
int SQLite3Basis::executeScalar(const wxString& sql)
{
    try
    {
        return ExecuteScalar(sql);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return -1;
    }
}

void SQLite3Basis::stopOpenLezer()
{
    if (!openLezer)
        return;
    // Cleared before the call: the stop may itself run statements.
    const std::function<void()> stop = std::move(openLezer);
    // A moved-from std::function may still hold something, so it is emptied explicitly. If the
    // stop calls execute(), the nested stopOpenLezer() then finds nothing and returns instead of
    // calling the stop again.
    openLezer = nullptr;
    stop();
}

// Returns 0 on success, 1 when the number of changed rows differs from verwachtAantal, and 2 after
// an error. A negative verwachtAantal switches the count check off. With 1 expected and 0 rows
// changed the result is 1; nothing is rolled back, so undoing the change is up to the caller.
int SQLite3Basis::execute(const wxString& sql, int verwachtAantal)
{
    stopOpenLezer();
    try
    {
        int aantal = ExecuteUpdate(sql);
        if (verwachtAantal >= 0 && aantal != verwachtAantal)
        {
            // The statement ran; the caller is told it did not do what was
            // expected.
            DLOG_TRACE("(SQLite3Basis::execute) : %d rijen gewijzigd, %d verwacht.", aantal, verwachtAantal);
            return 1;
        }
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
}

// Returns 0 or 2 like execute(), but without a row count. Meant for text built from parts such as
// a condition, where a semicolon could otherwise start another statement.
int SQLite3Basis::executeEnkel(const wxString& sql)
{
    stopOpenLezer();
    try
    {
        // A prepared statement holds the first statement of the text only;
        // anything after it is never run.
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.ExecuteUpdate();
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
}

// Formatting follows the decimal sign of the locale, while SQL needs a point and reads a comma as
// a separator. With "%.2f", 2.5 may come out as "2,50" and is returned as "2.50". Every comma is
// replaced, also one that stands in formaat itself.
wxString SQLite3Basis::maakFloatTekst(double waarde, const wxString& formaat)
{
    wxString tekst = wxString::Format(formaat, waarde);
    tekst.Replace(wxS(","), wxS("."));
    return tekst;
}

// Gives the names in table order, without the first one when metEerste is false. A table that does
// not exist gives no rows rather than an error, so an empty array can mean that as well as a
// failed query.
wxArrayString SQLite3Basis::geefKolomNamen(const wxString& tabel, bool metEerste)
{
    wxArrayString namen;
    wxString sql;
    // Split at the first point: "archief.klant" asks for table klant in schema archief. A table
    // name that itself contains a point would therefore be taken for a schema and a table.
    int punt = tabel.Find('.');
    if (punt == wxNOT_FOUND)
        sql = wxS("select name from pragma_table_info(") + maakTekstLiteraal(tabel) + wxS(")");
    else
        // The schema as the function's second argument: a "schema." prefix
        // on the function still finds a table of that name in main first.
        sql = wxS("select name from pragma_table_info(") + maakTekstLiteraal(tabel.Mid(punt + 1)) + wxS(",") +
              maakTekstLiteraal(tabel.Left(punt)) + wxS(")");
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return namen;
    try
    {
        bool eerste = true;
        while (resultaat.NextRow())
        {
            if (eerste && !metEerste)
            {
                eerste = false;
                continue;
            }
            eerste = false;
            namen.Add(resultaat.GetAsString(0));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
    }
    return namen;
}

// 0 can mean an unknown table or a failed query, as geefKolomNamen returns an empty array for
// both.
unsigned int SQLite3Basis::geefAantalKolommen(const wxString& tabel, bool metEerste)
{
    unsigned int aantal = static_cast<unsigned int>(geefKolomNamen(tabel, metEerste).size());
    DLOG_TRACE("Aantal kolommen in tabel \"%s\" : %u", tabel, aantal);
    return aantal;
}

int SQLite3Basis::geefAantalRijen(const wxString& tabel)
{
    wxString sql = wxS("select count(*) from ") + maakTabelVerwijzing(tabel);
    DLOG_TRACE("(SQLite3Basis::geefAantalRijen) sql commando = %s", sql);
    return executeScalar(sql);
}

// Returns the lowest and highest value, {0, 0} for a table without rows and {-1, 1} after an
// error. Both special pairs can also be real ranges, so they are no certain sign.
std::pair<int, int> SQLite3Basis::geefIntKolomBereik(const wxString& kolom, const wxString& tabel)
{
    wxString k = maakNaamLiteraal(kolom);
    wxString sql = wxS("select min(") + k + wxS("),max(") + k + wxS(") from ") + maakTabelVerwijzing(tabel);
    DLOG_TRACE("(SQLite3Basis::geefIntKolomBereik) sql commando = %s", sql);
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return {-1, 1};
    try
    {
        // An aggregate without "group by" yields a row even for an empty table, with nulls in it.
        // The null value 0 passed to GetInt64 below then gives the same {0, 0}.
        if (resultaat.Eof())
            return {0, 0};
        // Counts are read as the file holds them; one past the range of an
        // int (another program may store one) bounds the range at its end
        // rather than wrapping into a range that ends below its start.
        auto alsInt = [](wxLongLong waarde) {
            // With 5 and 3000000000 in the column the range becomes {5, 2147483647}; a plain cast
            // would typically make the upper end -1294967296.
            return static_cast<int>(std::clamp<wxLongLong_t>(waarde.GetValue(), INT_MIN, INT_MAX));
        };
        return {alsInt(resultaat.GetInt64(0, 0)), alsInt(resultaat.GetInt64(1, 0))};
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return {-1, 1};
    }
}

// The column names are read from bron and used for both tables, so doel must have columns of the
// same names. The first column is taken to be the key and is not copied. Returns 0, or 2 when the
// names are lacking or the insert fails.
int SQLite3Basis::kopieerRijen(const wxString& bron, const wxString& doel, const wxString& voorwaarde)
{
    wxArrayString namen = geefKolomNamen(bron, true);
    if (namen.size() < 2)
    {
        // No columns besides the key (or the names could not be read): an
        // insert without columns is no copy.
        DLOG_FOUT("SQLite3Basis::kopieerRijen")("%s", _("The rows could not be copied from table") + DesktopFunkties::tussenAanhalingstekens(bron, true) + _("because its columns could not be read."));
        return 2;
    }
    wxString sql = wxS("insert into ") + maakTabelVerwijzing(doel) + maakKolomLijst(namen, false, true) +
                   wxS(" select ") + maakKolomLijst(namen, false, false) + wxS(" from ") +
                   maakTabelVerwijzing(bron) + waarClausule(voorwaarde);
    // The condition is pasted in as text, hence the call that runs a single statement.
    return executeEnkel(sql);
}

int SQLite3Basis::kopieerAlleRijen(const wxString& bron, const wxString& doel)
{
    return kopieerRijen(bron, doel, wxEmptyString);
}

// Returns 0 for equal row counts, 1 when tabelA has extra rows, whose values are then added to
// lijst, 2 when the column counts do not fit, and 3 when tabelA has fewer rows or reading fails.
// lijst is appended to, not cleared first.
int SQLite3Basis::vergelijkTabellen(const wxString& tabelA, const wxString& tabelB, const wxString& selectA,
                                    const wxString& selectB, wxArrayString& lijst,
                                    unsigned int toegestaanVerschil)
{
    // tabelA must have exactly toegestaanVerschil columns more than tabelB: with 5 columns in
    // tabelB and a difference of 1, only 6 will do.
    if (geefAantalKolommen(tabelA, true) != geefAantalKolommen(tabelB, true) + toegestaanVerschil)
        return 2;
    int rijenA = geefAantalRijen(tabelA);
    int rijenB = geefAantalRijen(tabelB);
    // Row counts alone decide here; the contents are not compared and lijst stays as it was.
    if (rijenA == rijenB)
        return 0;
    if (static_cast<unsigned int>(rijenA) < static_cast<unsigned int>(rijenB))
        return 3;

    wxSQLite3Table tabelInhoudA, tabelInhoudB;
    int resultaat = leesTabelMetQuery(wxS("select ") + selectA + wxS(" from ") + maakTabelVerwijzing(tabelA), tabelInhoudA);
    if (resultaat != 0)
        return resultaat;
    resultaat = leesTabelMetQuery(wxS("select ") + selectB + wxS(" from ") + maakTabelVerwijzing(tabelB), tabelInhoudB);
    if (resultaat != 0)
        return resultaat;

    try
    {
        wxArrayString waardenB;
        for (int rij = 0; rij < tabelInhoudB.GetRowCount(); ++rij)
        {
            tabelInhoudB.SetRow(rij);
            waardenB.Add(tabelInhoudB.GetAsString(0));
        }
        // Both lists are walked once, and positie moves on only at a match. A = 1, 2, 3, 4 and B =
        // 1, 3 put 2 and 4 in lijst. This relies on both selects giving their shared values in the
        // same order; no sorting is added here, and only the first field of each row counts.
        size_t positie = 0;
        for (int rij = 0; rij < tabelInhoudA.GetRowCount(); ++rij)
        {
            tabelInhoudA.SetRow(rij);
            wxString waarde = tabelInhoudA.GetAsString(0);
            if (positie < waardenB.size() && waardenB[positie] == waarde)
                ++positie;
            else
                lijst.Add(waarde);
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 3;
    }
    return 1;
}

// The values are sorted by the column itself, and a null is read as 0. An empty array means no
// rows or an error.
wxArrayInt SQLite3Basis::leesIntKolom(const wxString& tabel, const wxString& kolom, const wxString& voorwaarde,
                                      int richting, bool distinct)
{
    wxArrayInt waarden;
    wxString sql = (distinct ? wxS("select distinct ") : wxS("select ")) + maakNaamLiteraal(kolom) + wxS(" from ") +
                   maakTabelVerwijzing(tabel) + waarClausule(voorwaarde) + maakOrderBy(kolom, richting);
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return waarden;
    try
    {
        while (resultaat.NextRow())
            waarden.Add(resultaat.GetInt(0, 0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        // A half-read list would look like a complete one to the caller, so it is dropped.
        waarden.Clear();
    }
    return waarden;
}

// The text counterpart of leesIntKolom, with the same rules; a null becomes an empty text.
wxArrayString SQLite3Basis::leesTekstKolom(const wxString& tabel, const wxString& kolom,
                                           const wxString& voorwaarde, int richting, bool distinct)
{
    wxArrayString waarden;
    wxString sql = (distinct ? wxS("select distinct ") : wxS("select ")) + maakNaamLiteraal(kolom) + wxS(" from ") +
                   maakTabelVerwijzing(tabel) + waarClausule(voorwaarde) + maakOrderBy(kolom, richting);
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return waarden;
    try
    {
        while (resultaat.NextRow())
            waarden.Add(resultaat.GetAsString(0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        waarden.Clear();
    }
    return waarden;
}

// Takes the first row in the order of sorteerKolom and richting, so the sorting decides which
// value is returned when several rows match. An empty text stands for an error, no row, or an
// empty value alike.
wxString SQLite3Basis::leesTekstWaarde(const wxString& tabel, const wxString& kolom, const wxString& voorwaarde,
                                       int richting, const wxString& sorteerKolom)
{
    wxArrayString kolommen;
    kolommen.Add(kolom);
    wxSQLite3Table inhoud;
    if (leesTabel(tabel, kolommen, voorwaarde, richting, sorteerKolom, inhoud) != 0)
        return wxEmptyString;
    try
    {
        if (inhoud.GetRowCount() < 1 || inhoud.GetColumnCount() < 1)
            return wxEmptyString;
        inhoud.SetRow(0);
        return inhoud.GetAsString(0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return wxEmptyString;
    }
}

// Gives one number for each selected field of the first row. Without a matching row these are
// zeros, so three fields give 0, 0, 0; an empty array therefore points to an error.
wxArrayInt SQLite3Basis::leesIntRij(const wxString& tabel, const wxString& selectLijst, const wxString& voorwaarde)
{
    wxArrayInt waarden;
    wxString sql = wxS("select ") + selectLijst + wxS(" from ") + maakTabelVerwijzing(tabel) + waarClausule(voorwaarde);
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return waarden;
    try
    {
        int velden = aantalVelden(resultaat);
        // No NextRow() is needed: the query already stands on its first row, if there is one.
        bool rij = !resultaat.Eof();
        for (int i = 0; i < velden; ++i)
            waarden.Add(rij ? resultaat.GetInt(i, 0) : 0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        waarden.Clear();
    }
    return waarden;
}

// Works like leesIntRij, with empty texts where no row matches. Here voorwaarde must not be empty,
// because "where" is always written.
wxArrayString SQLite3Basis::leesTekstRij(const wxString& tabel, const wxString& selectLijst,
                                         const wxString& voorwaarde)
{
    wxArrayString waarden;
    wxString sql = wxS("select ") + selectLijst + wxS(" from ") + maakTabelVerwijzing(tabel) + wxS(" where ") + voorwaarde;
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(sql, resultaat) != 0)
        return waarden;
    try
    {
        int velden = aantalVelden(resultaat);
        bool rij = !resultaat.Eof();
        for (int i = 0; i < velden; ++i)
            waarden.Add(rij ? resultaat.GetAsString(i) : wxString());
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        waarden.Clear();
    }
    return waarden;
}

int SQLite3Basis::leesTabel(const wxString& tabel, const wxArrayString& kolommen, const wxString& voorwaarde,
                            int richting, const wxString& sorteerKolom, wxSQLite3Table& resultaat)
{
    wxString sql = wxS("select ") + maakKolomLijst(kolommen, true, false) + wxS(" from ") + maakTabelVerwijzing(tabel) +
                   waarClausule(voorwaarde) + maakOrderBy(sorteerKolom, richting);
    return leesTabelMetQuery(sql, resultaat);
}

// Returns 0, or 3 after an error, with resultaat then left as it was. The whole result is loaded
// into memory, so the table can be read without a statement staying open.
int SQLite3Basis::leesTabelMetQuery(const wxString& sql, wxSQLite3Table& resultaat)
{
    DLOG_TRACE("(SQLite3Basis::leesTabelMetQuery) sql kommando = \"%s\"", sql);
    try
    {
        // Prepared first: wxSQLite3's table call does not free SQLite's
        // error text when the statement is wrong, and it would run every
        // statement of the text where a query is one.
        wxSQLite3Statement eerste = PrepareStatement(sql);
        // GetSQL() returns just the statement that was prepared, so a difference means that more
        // text follows. "select 1;" passes, as both sides become "select 1"; "select 1; select 2"
        // does not, and neither does a comment after the semicolon. The exception is caught below
        // and reported like an error of SQLite itself.
        if (zonderSlot(eerste.GetSQL()) != zonderSlot(sql))
            throw wxSQLite3Exception(WXSQLITE_ERROR, _("A query may hold only one statement."));
        // This statement served the check alone and was never stepped; GetTable compiles the text
        // again.
        eerste.Finalize();
        resultaat = GetTable(sql);
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 3;
    }
}
