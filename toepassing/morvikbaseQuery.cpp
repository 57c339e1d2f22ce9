// The one road by which a select's result reaches the rest of the program:
// any select into a table, and the rows of item views and project views
// into records. The columns are found by name once per column-index map
// and every row is then read by position.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    const wxString ONGELDIG_VELD = wxS("Invalid field name");

    // The map of the result's columns to the list's names; false (with the
    // missing name in fout) when the result lacks one of them.
    bool bouwKolomIndex(wxSQLite3ResultSet& rijen, const wxArrayString& namen, std::vector<int32_t>& index, wxString& fout)
    {
        const int aantal = rijen.GetColumnCount();
        wxArrayString kolommen;
        for (int i = 0; i < aantal; ++i)
            kolommen.Add(rijen.GetColumnName(i));
        for (const wxString& naam : namen)
        {
            const int positie = kolommen.Index(naam, true);
            if (positie == wxNOT_FOUND)
            {
                fout = ONGELDIG_VELD + wxS(" ") + naam;
                return false;
            }
            DLOG_TRACE("%s = index %d", naam, positie);
            index.push_back(positie);
        }
        return true;
    }

    // Reading by position: a position outside the result is an SQLite
    // exception like any other reading fault.
    void controleerPositie(int positie, int aantal)
    {
        if (positie < 0 || positie >= aantal)
            throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("Invalid field index"));
    }
}

int MorvikApplikatie::query(const wxString& sql, wxSQLite3Table& tabel)
{
    int resultaat = leesTabelMetQuery(sql, tabel);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
    return resultaat;
}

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
        zetStatus(2);
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
        return 3;
    }
}

int MorvikApplikatie::query(const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam)
{
    // The rows are stepped straight from the statement rather than copied
    // into a table first; on a bad view the statement is finalised before
    // the views are made again.
    wxSQLite3ResultSet rijen;
    int resultaat = openQuery(sql, rijen);
    if (resultaat != 0)
        return resultaat;
    try
    {
        if (rijen.Eof())
        {
            lijst.Clear();
            return 0;
        }
        if (komponentenKolomIndex.empty())
        {
            DLOG_TRACE("Komponenten Kolom Index word opnieuw gegenereerd.");
            wxString fout;
            if (!bouwKolomIndex(rijen, kompZichtKolommen, komponentenKolomIndex, fout))
            {
                rijen.Finalize();
                DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout);
                DLOG_TRACE("Kompzicht is niet goed => reset het huidige zicht. !");
                komponentenKolomIndex.clear();
                vernieuwKompZicht();
                komponentenKolomIndex.clear();
                zetStatus(2);
                lijst.Clear();
                return 2;
            }
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
        lijst.Clear();
        return 2;
    }

    const std::vector<int32_t>& k = komponentenKolomIndex;
    const int aantalKolommen = rijen.GetColumnCount();
    const bool gecombineerd = static_cast<size_t>(aantalKolommen) != k.size();
    wxString tabel, label;
    if (!gecombineerd)
    {
        tabel = verzamelingNaam.empty() ? huidigeVerzamelingNaam : verzamelingNaam;
        label = geefVerzamelingLabel(verzamelingNaam);
    }
    lijst.Clear();
    wxString vorigLabel;
    for (;;)
    {
        bool rijGelezen = false;
        try
        {
            if (!rijen.NextRow())
                break;
            rijGelezen = true;
            if (gecombineerd)
            {
                label = rijen.GetAsString(0);
                if (label != vorigLabel)
                {
                    tabel = geefVerzamelingNaam(label, wxEmptyString);
                    vorigLabel = label;
                }
            }
            for (int32_t positie : k)
                controleerPositie(positie, aantalKolommen);
            Komponent* komponent = new Komponent(tabel, wxString(), wxString(), wxString(), wxString(), wxString(), wxString(),
                                                 wxString(), rijen.GetInt(k[7], 0),
                                                 static_cast<float>(rijen.GetDouble(k[8], 0.0)), label,
                                                 MorvikLeesHulp::leesDatum(rijen.GetAsString(k[9])),
                                                 MorvikLeesHulp::leesDatum(rijen.GetAsString(k[10])));
            // Built empty and filled by swapping: the texts are not copied twice.
            wxString teksten[7];
            try
            {
                for (int i = 0; i < 7; ++i)
                    teksten[i] = rijen.GetAsString(k[static_cast<size_t>(i)]);
            }
            catch (...)
            {
                delete komponent;
                throw;
            }
            komponent->naam.swap(teksten[0]);
            komponent->verpakking.swap(teksten[1]);
            komponent->fabrikant.swap(teksten[2]);
            komponent->beschrijving.swap(teksten[3]);
            komponent->url.swap(teksten[4]);
            komponent->streepjeskode.swap(teksten[5]);
            komponent->lokatie.swap(teksten[6]);
            lijst.Add(komponent);
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
            DLOG_TRACE("Lezen van onderdeel uit query werkt niet goed ==> zoek uit. !");
            resultaat = 2;
            // A failing step cannot be stepped past.
            if (!rijGelezen)
                break;
        }
    }
    return resultaat;
}

int MorvikApplikatie::query(const wxString& sql, ProjektOnderdeelLijst& lijst, const wxString& projektNaam)
{
    wxSQLite3ResultSet rijen;
    int resultaat = openQuery(sql, rijen);
    if (resultaat != 0)
        return resultaat;
    lijst.Clear();
    const wxString projektLabel = geefProjektLabel(projektNaam);
    try
    {
        if (rijen.Eof())
            return 0;
        if (projektKomponentenKolomIndex.empty())
        {
            DLOG_TRACE("ProjektKomponenten Kolom Index word opnieuw gegenereerd.");
            wxString fout;
            if (!bouwKolomIndex(rijen, projektZichtKolommen, projektKomponentenKolomIndex, fout))
            {
                rijen.Finalize();
                DLOG_TRACE("Query error : %s", fout);
                DLOG_TRACE("ProjektZicht is niet goed => reset het huidige zicht. !");
                projektKomponentenKolomIndex.clear();
                vernieuwProjektZichten();
                projektKomponentenKolomIndex.clear();
                return 2;
            }
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
        return 2;
    }

    const std::vector<int32_t>& p = projektKomponentenKolomIndex;
    const int aantalKolommen = rijen.GetColumnCount();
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
                if (label != vorigLabel)
                {
                    tabel = geefProjektNaam(label);
                    vorigLabel = label;
                }
            }
            for (int32_t positie : p)
                controleerPositie(positie, aantalKolommen);
            lijst.Add(new ProjektOnderdeel(
                tabel, rijen.GetAsString(p[0]), rijen.GetAsString(p[1]), rijen.GetAsString(p[2]), rijen.GetAsString(p[3]),
                rijen.GetAsString(p[4]), label, rijen.GetInt(p[5], 0), rijen.GetInt(p[6], 0),
                static_cast<float>(rijen.GetDouble(p[7], 0.0)), rijen.GetAsString(p[8]), rijen.GetAsString(p[9]),
                rijen.GetAsString(p[10]), MorvikLeesHulp::leesDatum(rijen.GetAsString(p[11])), rijen.GetInt(p[12], 0),
                rijen.GetAsString(p[13])));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
        DLOG_TRACE("Lezen van projektonderdeel uit query werkt niet goed ==> zoek uit. !");
        zetStatus(2);
        return 2;
    }
    return 0;
}
