// The copy of the user's supplier list that a data set can carry: one row
// per supplier with its search URL and the day the copy was saved.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // Keeps a copy of a supplier list in one database table and reads it back. Saving replaces the
    // whole content: inside one save point the table is made if it is absent, emptied and filled
    // again, so the stored rows are not merged with the new ones. The column list built here
    // serves both the table's creation and the insert text, so its order also decides which bind
    // number belongs to which column.
    void leverancierParen(wxArrayString& namen, wxArrayString& typen)
    {
        namen.Add(wxS("id"));
        typen.Add(wxS("integer primary key"));
        namen.Add(wxS("leverancier"));
        typen.Add(wxS("text not null"));
        namen.Add(wxS("url"));
        typen.Add(wxS("text not null default ") +
                  SQLite3Basis::maakTekstLiteraal(wxS("Please define the search URL of this supplier")));
        namen.Add(wxS("datumveld"));
        typen.Add(wxS("text"));
    }
}

bool MorvikApplikatie::bestaatLeverancierURLTabel()
{
    return bestaatTabel(MorvikSchema::leverancierURLTabel, wxEmptyString);
}

int MorvikApplikatie::slaOpLeveranciersEnURLs(const wxArrayString& leveranciers, const wxArrayString& urls)
{
    const wxString herkomst = wxS("MorvikApplikatie::slaOpLeveranciersEnURLs");
    // The insert loop uses one index for both lists: with three suppliers and two URLs it would
    // read urls[2], past the end. Unequal lists therefore end here with 5, before the database is
    // touched.
    if (leveranciers.size() != urls.size())
    {
        DLOG_FOUT(herkomst)("%s", _("The supplier list was not saved: it holds a different number of suppliers and URLs."));
        return 5;
    }
    if (!isOpen())
        return 2;

    wxArrayString namen, typen;
    leverancierParen(namen, typen);
    const wxString insertTekst = wxS("insert into ") + MorvikSchema::leverancierURLTabel + maakInsert(namen, false);
    DLOG_TRACE("(voeg toe) sql : %s", insertTekst);
    const wxString vandaag = wxDateTime::Today().Format(wxS("%Y-%m-%d"));

    // Ends the previous command's transaction; the save point below makes
    // the delete and the inserts one change.
    int resultaat = beginTransaktie();
    if (resultaat != 0)
        return resultaat;
    wxString fout;
    int foutKode = 0;
    resultaat = binnenSavepoint(wxS("slaOpLeveranciersEnURLs"), [&]() -> int {
        if (!bestaatLeverancierURLTabel())
        {
            int gemaakt = maakTabel(MorvikSchema::leverancierURLTabel, namen, typen, wxArrayString(), false, false, false);
            if (gemaakt != 0)
                return gemaakt;
        }
        int geleegd = leegTabel(MorvikSchema::leverancierURLTabel);
        if (geleegd != 0)
            return geleegd;
        try
        {
            for (size_t i = 0; i < leveranciers.size(); ++i)
            {
                wxSQLite3Statement statement = PrepareStatement(insertTekst);
                // Parameter 1 is the supplier, not id, so the insert text has to leave id out and
                // SQLite numbers the rows itself.
                statement.Bind(1, leveranciers[i]);
                statement.Bind(2, urls[i]);
                statement.Bind(3, vandaag);
                statement.ExecuteUpdate();
                statement.Finalize();
            }
        }
        catch (const wxSQLite3Exception& e)
        {
            // The text and code are kept outside the lambda, because the error is reported only
            // after the save point has ended.
            fout = SQLite3Basis::foutTekst(e);
            foutKode = e.GetErrorCode();
            return 2;
        }
        return 0;
    });
    if (resultaat != 0)
    {
        // Empty when a step other than the inserts failed; then only its code is passed on.
        if (!fout.empty())
        {
            DLOG_FOUT(herkomst)("%s", fout);
            SQLite3FoutSoort::merkFout(*this, foutKode);
        }
        return resultaat;
    }
    zetGewijzigd();
    // Only a 2 from the commit counts as failure; any other code becomes 0.
    return commitTransaktie() == 2 ? 2 : 0;
}

int MorvikApplikatie::geefLeveranciersEnURLs(wxArrayString& leveranciers, wxArrayString& urls)
{
    wxArrayString kolommen;
    kolommen.Add(wxS("leverancier"));
    kolommen.Add(wxS("url"));
    wxSQLite3Table tabel;
    if (leesTabel(MorvikSchema::leverancierURLTabel, kolommen, wxEmptyString, 1, wxS("leverancier"), tabel) != 0)
        return 2;
    // An empty table also gives 0 but leaves both lists as the caller passed them, so 0 does not
    // prove that they were filled.
    if (tabel.GetRowCount() == 0)
        return 0;
    leveranciers.Clear();
    urls.Clear();
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        tabel.SetRow(rij);
        leveranciers.Add(tabel.GetString(0));
        urls.Add(tabel.GetString(1));
    }
    return 0;
}
