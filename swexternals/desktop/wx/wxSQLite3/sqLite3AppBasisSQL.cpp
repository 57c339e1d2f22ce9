// The SQL text builders of the connection.

#include "sqLite3AppBasis.h"

#include "desktopLog.h"

#include <sqlite3.h>

namespace
{
    // Builds pieces of SQL text from column names, values and search words; nothing here runs a
    // statement. Names are quoted by maakNaamLiteraal, and text values get their apostrophes
    // doubled by verdubbelApostroffen. voegSamen joins the columns for the select, insert and
    // update builders, while aantalGenoemd follows the same rule about the key column so that
    // placeholders and names stay equal in number. Several results begin or end with a space,
    // ready to be glued to the rest of a statement.
    const wxString KOMMA = wxS(",");

    // The listed columns: all of them, or all but the key column.
    wxString voegSamen(const wxArrayString& kolommen, bool metEerste, const wxString& achterElke)
    {
        wxString tekst;
        for (size_t i = metEerste ? 0 : 1; i < kolommen.size(); ++i)
        {
            if (!tekst.empty())
                tekst += KOMMA;
            tekst += SQLite3Basis::maakNaamLiteraal(kolommen[i]) + achterElke;
        }
        return tekst;
    }

    size_t aantalGenoemd(const wxArrayString& kolommen, bool metEerste)
    {
        // Must count exactly what voegSamen lists. The check for an empty list keeps the unsigned
        // size from wrapping around at 0 - 1.
        if (metEerste)
            return kolommen.size();
        return kolommen.empty() ? 0 : kolommen.size() - 1;
    }

    bool isGewoneNaam(const wxString& naam)
    {
        if (naam.empty())
            return false;
        for (size_t i = 0; i < naam.length(); ++i)
        {
            wxUniChar c = naam[i];
            bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            bool cijfer = c >= '0' && c <= '9';
            if (!(letter || (cijfer && i > 0)))
                return false;
        }
        // Past the loop the name is pure ASCII. A keyword such as "order" still has to be quoted,
        // and SQLite's own list decides which words those are.
        wxScopedCharBuffer utf8 = naam.utf8_str();
        return sqlite3_keyword_check(utf8.data(), static_cast<int>(utf8.length())) == 0;
    }
}

wxString SQLite3Basis::verdubbelApostroffen(const wxString& tekst)
{
    wxString kopie(tekst);
    kopie.Replace(wxS("'"), wxS("''"));
    return kopie;
}

wxString SQLite3Basis::maakTekstLiteraal(const wxString& tekst)
{
    return wxS("'") + verdubbelApostroffen(tekst) + wxS("'");
}

// A plain name comes back bare; anything else is put in double quotes with inner quotes doubled,
// so a"b becomes "a""b". An empty name becomes "", so the result is never empty.
wxString SQLite3Basis::maakNaamLiteraal(const wxString& naam)
{
    if (isGewoneNaam(naam))
        return naam;
    wxString kopie(naam);
    kopie.Replace(wxS("\""), wxS("\"\""));
    return wxS("\"") + kopie + wxS("\"");
}

wxString SQLite3Basis::maakTabelVerwijzing(const wxString& naam)
{
    // Only the first dot separates schema and table: a.b.c becomes a."b.c". A table with a dot in
    // its own name therefore needs its schema in front.
    int punt = naam.Find('.');
    if (punt == wxNOT_FOUND)
        return maakNaamLiteraal(naam);
    return maakNaamLiteraal(naam.Left(punt)) + wxS(".") + maakNaamLiteraal(naam.Mid(punt + 1));
}

wxString SQLite3Basis::maakKolomLijst(const wxArrayString& kolommen, bool metEerste, bool metHaakjes)
{
    wxString lijst = voegSamen(kolommen, metEerste, wxEmptyString);
    return metHaakjes ? wxS(" (") + lijst + wxS(")") : lijst;
}

wxString SQLite3Basis::maakQuery(const wxArrayString& kolommen, bool metEerste)
{
    wxString tekst = voegSamen(kolommen, metEerste, wxEmptyString) + wxS(" ");
    DLOG_TRACE("(SQLite3Basis::maakQuery) querystring = %s", tekst);
    return tekst;
}

wxString SQLite3Basis::maakInsert(const wxArrayString& kolommen, bool metEerste)
{
    wxString vraagtekens;
    // With the columns id, naam, prijs and metEerste false this gives " (naam,prijs) values
    // (?,?)".
    for (size_t i = 0; i < aantalGenoemd(kolommen, metEerste); ++i)
        vraagtekens += (i ? wxS(",?") : wxS("?"));
    wxString tekst = maakKolomLijst(kolommen, metEerste, true) + wxS(" values (") + vraagtekens + wxS(")");
    DLOG_TRACE("(SQLite3Basis::maakInsert) insertstring = %s", tekst);
    return tekst;
}

wxString SQLite3Basis::maakInsertMetWaarden(const wxArrayString& kolommen, const wxArrayString& waarden,
                                            bool metEerste)
{
    wxString lijst;
    // The values are taken from index 0 whatever metEerste says, so without the key column waarden
    // must not hold a value for it either.
    for (size_t i = 0; i < waarden.size(); ++i)
    {
        if (i)
            lijst += KOMMA;
        lijst += maakTekstLiteraal(waarden[i]);
    }
    return maakKolomLijst(kolommen, metEerste, true) + wxS(" values (") + lijst + wxS(")");
}

wxString SQLite3Basis::maakUpdateSet(const wxArrayString& kolommen, bool metEerste)
{
    return wxS(" set ") + voegSamen(kolommen, metEerste, wxS("=?"));
}

void SQLite3Basis::splitsParen(const wxArrayString& paren, wxArrayString& namen, wxArrayString& types)
{
    // The outputs are emptied before paren is read, so neither may be the same array as paren. A
    // last name without a type is dropped: five entries give two pairs.
    namen.Clear();
    types.Clear();
    for (size_t i = 0; i + 1 < paren.size(); i += 2)
    {
        namen.Add(paren[i]);
        types.Add(paren[i + 1]);
    }
}

wxString SQLite3Basis::maakOrderBy(const wxString& kolom, int richting)
{
    static const wxString richtingen[3] = {wxEmptyString, wxS("asc"), wxS("desc")};
    // 1 sorts ascending and 2 descending; any other value, or no column, gives no clause at all.
    if (kolom.empty() || richting <= 0 || richting > 2)
        return wxEmptyString;
    return wxS(" order by ") + maakNaamLiteraal(kolom) + wxS(" ") + richtingen[richting];
}

wxString SQLite3Basis::maakGlobPatroon(const wxString& zoekTekst)
{
    // Glob characters in the search text keep their meaning on purpose.
    if (zoekTekst.empty())
        return wxS("'*'");
    return wxS("'*") + verdubbelApostroffen(zoekTekst) + wxS("*'");
}

wxString SQLite3Basis::maakLikePatroon(const wxString& zoekTekst)
{
    if (zoekTekst.empty())
        return maakTekstLiteraal(wxS("%%"));
    // Without % or _ no escape clause is added, and a backslash in the text is then an ordinary
    // character to SQLite. With them, 5%_a becomes '%%5\%\_a%%' escape '\'.
    bool ontsnappen = zoekTekst.Contains(wxS("%")) || zoekTekst.Contains(wxS("_"));
    wxString tekst(zoekTekst);
    if (ontsnappen)
    {
        // The escape character itself first, or a backslash typed by the
        // user would swallow the next character.
        tekst.Replace(wxS("\\"), wxS("\\\\"));
        tekst.Replace(wxS("%"), wxS("\\%"));
        tekst.Replace(wxS("_"), wxS("\\_"));
    }
    wxString patroon = maakTekstLiteraal(wxS("%%") + tekst + wxS("%%"));
    if (ontsnappen)
        patroon += wxS(" escape ") + maakTekstLiteraal(wxS("\\"));
    return patroon;
}

wxString SQLite3Basis::maakVergelijking(const wxString& zoekWaarde, bool negatie) const
{
    // An empty search value yields no comparison, so the caller must cope with an empty string.
    // Otherwise an exact match goes before case sensitivity: glob minds case, like by default
    // ignores it for ASCII letters.
    if (zoekWaarde.empty())
        return wxEmptyString;
    if (exacteOvereenkomst)
        return (negatie ? wxS(" != ") : wxS(" == ")) + maakTekstLiteraal(zoekWaarde);
    if (hoofdletterGevoelig)
        return (negatie ? wxS(" not glob ") : wxS(" glob ")) + maakGlobPatroon(zoekWaarde);
    return (negatie ? wxS(" not like ") : wxS(" like ")) + maakLikePatroon(zoekWaarde);
}

wxString SQLite3Basis::maakXorExpressie(const wxString& a, const wxString& b)
{
    wxString aa = wxS("(") + a + wxS(")");
    wxString bb = wxS("(") + b + wxS(")");
    // SQLite has no xor operator, so it is written as ~(a&b)&(a|b): 6 and 3 give ~2&7 = 5. Both
    // operands appear twice in the text, and the whole has no outer brackets, so a larger
    // expression must add its own.
    return wxS("(~(") + aa + wxS("&") + bb + wxS("))&(") + aa + wxS("|") + bb + wxS(")");
}
