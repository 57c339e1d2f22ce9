// The one road by which a select's result reaches the rest of the program:
// any select into a table, and the rows of item views and project views
// into records. The columns are found by name once per column-index map
// and every row is then read by position.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikKomponentLezer.h"
#include "morvikSchema.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <memory>

// Adds a message for the user on top of what leesTabelMetQuery does, and hands its result code on
// unchanged; 0 means tabel was filled.
int MorvikApplikatie::query(const wxString& sql, wxSQLite3Table& tabel)
{
    int resultaat = leesTabelMetQuery(sql, tabel);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
    return resultaat;
}

// Opens a select whose rows are fetched one by one as the caller steps through them, unlike a
// wxSQLite3Table, which holds them all. The statement stays open as long as rijen does. Returns 0,
// or 3 when the statement could not be run.
int MorvikApplikatie::openQuery(const wxString& sql, wxSQLite3ResultSet& rijen)
{
    DLOG_TRACE("(MorvikApplikatie::openQuery) sql = %s", sql);
    try
    {
        rijen = ExecuteQuery(sql);
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
        return 3;
    }
}

int MorvikApplikatie::query(const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam,
                             std::vector<uint8_t>* geenAfbeelding)
{
    // The grid reads whole collections through here after every keystroke.
    DLOG_TRACE("(MorvikApplikatie::query) sql = %s", sql);
    return MorvikKomponentLezer::leesAlles(*this, sql, lijst, verzamelingNaam, geenAfbeelding, nullptr);
}

// Fills lijst with project lines from either a single project's view or the combined one. Returns
// 0 also for an empty result, 3 when the query did not open and 2 when reading failed. The list is
// cleared only once the query is open, so a 3 leaves its old lines in place.
int MorvikApplikatie::query(const wxString& sql, ProjektOnderdeelLijst& lijst, const wxString& projektNaam)
{
    wxSQLite3ResultSet rijen;
    int resultaat = openQuery(sql, rijen);
    if (resultaat != 0)
        return resultaat;
    lijst.Clear();
    const wxString projektLabel = geefProjektLabel(projektNaam);
    // The map belongs to this statement: the combined view has a column
    // more than a single project's view, and either may come next.
    std::vector<int32_t> p;
    try
    {
        // wxSQLite3 is already on the first row after ExecuteQuery, so Eof shows an empty result
        // here, and the first NextRow in the loop below does not skip a row.
        if (rijen.Eof())
            return 0;
        wxString fout;
        wxArrayString kolommen;
        for (int i = 0; i < rijen.GetColumnCount(); ++i)
            kolommen.Add(rijen.GetColumnName(i));
        if (!MorvikKolomIndex::bouw(kolommen, projektZichtKolommen, p, fout))
        {
            // The statement is closed before the views are renewed, so that it no longer reads
            // from one of them. The query is not tried again: the caller gets 2 and has to ask
            // anew.
            rijen.Finalize();
            DLOG_TRACE("Query error : %s", fout);
            DLOG_TRACE("ProjektZicht is niet goed => reset het huidige zicht. !");
            vernieuwProjektZichten();
            return 2;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }

    const int aantalKolommen = rijen.GetColumnCount();
    // A column count equal to the map size means a single project's view. With a map of 14
    // positions, 15 columns mean the combined view, whose column 0 is the project label.
    const bool gecombineerd = static_cast<size_t>(aantalKolommen) != p.size();
    wxString tabel = projektNaam.empty() ? huidigProjektNaam : projektNaam;
    wxString label = projektLabel;
    wxString vorigLabel;
    try
    {
        while (rijen.NextRow())
        {
            if (gecombineerd)
            {
                label = rijen.GetAsString(0);
                // Finding the table name costs a query, so it is done only when the label changes.
                // Rows labelled A, A, B need two lookups; A, B, A would need three, so rows
                // grouped by project read fastest.
                if (label != vorigLabel)
                {
                    tabel = geefProjektNaam(label);
                    vorigLabel = label;
                }
            }
            for (int32_t positie : p)
                MorvikKolomIndex::controleerPositie(positie, aantalKolommen);
            // The order of the positions in p must follow both projektZichtKolommen and the
            // constructor's parameters. NULL numbers are read as 0.
            lijst.Add(new ProjektOnderdeel(
                tabel, rijen.GetAsString(p[0]), rijen.GetAsString(p[1]), rijen.GetAsString(p[2]), rijen.GetAsString(p[3]),
                rijen.GetAsString(p[4]), label, rijen.GetInt64(p[5], 0).GetValue(), rijen.GetInt64(p[6], 0).GetValue(),
                rijen.GetDouble(p[7], 0.0), rijen.GetAsString(p[8]), rijen.GetAsString(p[9]),
                rijen.GetAsString(p[10]), MorvikLeesHulp::leesDatum(rijen.GetAsString(p[11])), rijen.GetInt64(p[12], 0).GetValue(),
                rijen.GetAsString(p[13])));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        // Lines added before the error stay in lijst, so a caller must go by the result code and
        // not by the list being filled.
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        DLOG_TRACE("Lezen van projektonderdeel uit query werkt niet goed ==> zoek uit. !");
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
    return 0;
}
