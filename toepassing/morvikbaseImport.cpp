// Importing a collection, with its items and pictures, from another
// database file. The other file is foreign input: it is attached under an
// alias of our own making, its names are used only when they are the
// program's own, and an import that fails leaves the open database as it
// was before it.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikBronBewaker.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"
#include "sqLite3BestandsControle.h"
#include "sqLite3FoutSoort.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

namespace
{
    const wxString aliasBegin = wxS("TijdelijkeAanhaker_");

    // The check of another file in per mille of what it is expected to
    // read: a file of gigabytes does not fit the gauge's int.
    class ControleVoortgang : public SQLite3Voortgang
    {
    public:
        explicit ControleVoortgang(const wxFileName& bestand)
            : bericht(_("Checking database") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                      _("before it is used.")),
              // Over the dialog the file was chosen in, which stays in front
              // when this one goes.
              voortgang(_("Checking a database file"), bericht, PROMILLE, ouderVenster(),
                        wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_CAN_ABORT)
        {
        }

        bool werkBij(long long gelezen, long long verwacht) override
        {
            const int waarde = verwacht > 0 ? static_cast<int>(gelezen * PROMILLE / verwacht) : 0;
            return voortgang.werkBij(waarde, bericht);
        }

    private:
        static wxWindow* ouderVenster()
        {
            wxWindow* focus = wxWindow::FindFocus();
            wxWindow* ouder = focus ? wxGetTopLevelParent(focus) : wxGetActiveWindow();
            return ouder ? ouder : wxTheApp->GetTopWindow();
        }

        static constexpr int PROMILLE = 1000;
        wxString bericht;
        MorvikVoortgang voortgang;
    };

    // Only [A-Za-z0-9_]: an alias goes into statements bare.
    wxString maakAliasTekens(const wxString& naam)
    {
        wxString alias = DesktopFunkties::maakVeiligeBestandsNaam(naam);
        for (size_t i = 0; i < alias.length(); ++i)
        {
            const wxUniChar c = alias[i];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                alias[i] = '_';
        }
        return alias;
    }

    // "TijdelijkeAanhaker_" and the file's name, in characters an alias may
    // hold. Two files whose names differ only in other characters ("a.b",
    // "a_b") would want one alias: the later one gets a number.
    wxString maakImportAlias(MorvikApplikatie& app, const wxFileName& bestand)
    {
        const wxString basis = maakAliasTekens(aliasBegin + bestand.GetName());
        wxSQLite3ResultSet rijen;
        if (app.executeQueryExternResultaat(wxS("pragma database_list"), rijen) != 0)
            return basis;
        wxArrayString namen, bestanden;
        try
        {
            while (rijen.NextRow())
            {
                namen.Add(rijen.GetAsString(1));
                bestanden.Add(rijen.GetAsString(2));
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::importExportVerzameling")("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return basis;
        }
        for (int volgnummer = 1;; ++volgnummer)
        {
            const wxString alias = volgnummer == 1 ? basis : basis + wxString::Format(wxS("_%d"), volgnummer);
            int index = wxNOT_FOUND;
            for (size_t i = 0; i < namen.size() && index == wxNOT_FOUND; ++i)
                if (namen[i].IsSameAs(alias, false))
                    index = static_cast<int>(i);
            if (index == wxNOT_FOUND || wxFileName(bestanden[static_cast<size_t>(index)]).SameAs(bestand))
                return alias;
        }
    }
    // The other file's collection row and items are read from its own
    // tables, never through its views: those hold the other file's SQL, and
    // most views are temporary objects of the connection that made them, so
    // an attached file need not have them at all.
    struct BronVerzameling
    {
        Verzameling verzameling;
        wxString tabel;
    };

    // 0 read, 1 no collection has the label, 2 failure (reported).
    int leesBronVerzameling(MorvikApplikatie& app, const wxString& alias, const wxString& label, BronVerzameling& bron)
    {
        const char* herkomst = "MorvikApplikatie::importExportVerzameling";
        const SQLite3FoutSoort::AnderBestand ander;
        const wxString sql = wxS("select naam,beschrijving,valutasymbool,universeel,soort,afbeelding from ") + alias + wxS(".") +
                             MorvikSchema::verzamelingenTabel + wxS(" where label==") + SQLite3Basis::maakTekstLiteraal(label);
        wxSQLite3ResultSet rij;
        if (app.executeQueryExternResultaat(sql, rij) != 0)
            return 2;
        int soortId = 0;
        try
        {
            if (!rij.NextRow())
                return 1;
            bron.tabel = rij.GetAsString(0);
            if (!MorvikSchema::isVerzamelingTabelNaam(bron.tabel))
            {
                MorvikLeesHulp::meldVreemdeNaam(bron.tabel, herkomst);
                return 2;
            }
            Verzameling& v = bron.verzameling;
            v.naam = alias + wxS(".") + bron.tabel;
            v.zicht = alias + wxS(".") + MorvikSchema::geefZichtNaam(0, 0, bron.tabel);
            v.label = label;
            v.beschrijving = rij.GetAsString(1);
            v.valutasymbool = rij.GetAsString(2);
            v.universeel = rij.GetInt(3, 0) != 0;
            soortId = rij.GetInt(4, 0);
            wxImage afbeelding;
            if (!rij.IsNull(5) && SQLite3Basis::leesAfbeeldingUitBlob(rij, wxS("afbeelding"), afbeelding) == 0)
                v.afbeelding = afbeelding;
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return 2;
        }
        // The type by its name: ids differ from file to file. A file without
        // the type tables gives no name, and so the base type.
        wxSQLite3ResultSet soort;
        const wxString soortSql = wxString::Format(wxS("select naam from %s.%s where id==%d union all select naam from %s.%s where id==%d"),
                                                   alias, MorvikSchema::vasteToepassingSoortenTabel, soortId, alias,
                                                   MorvikSchema::gebruikerToepassingSoortenTabel, soortId);
        if (app.executeQueryExternResultaat(soortSql, soort) == 0)
        {
            try
            {
                if (soort.NextRow())
                    bron.verzameling.soort = soort.GetAsString(0);
            }
            catch (const wxSQLite3Exception& fout)
            {
                DLOG_FOUT(herkomst)("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            }
        }
        return 0;
    }

    // The items with their descriptor names and both pictures. 0 or 2.
    int leesBronKomponenten(MorvikApplikatie& app, const wxString& alias, const BronVerzameling& bron, KomponentLijst& lijst)
    {
        const SQLite3FoutSoort::AnderBestand ander;
        const wxString a = alias + wxS(".");
        const wxString sql = wxS("select k.naam,v.naam,f.naam,k.beschrijving,k.url,k.streepjeskode,l.naam,k.aantal,k.eenheidprijs,"
                                 "k.maakDatum,k.modDatum,k.afbeelding,k.streepjesAfbeelding from ") +
                             a + bron.tabel + wxS(" as k left join ") + a + MorvikSchema::verpakkingenTabel +
                             wxS(" as v on v.id==k.verpakking left join ") + a + MorvikSchema::fabrikantenTabel +
                             wxS(" as f on f.id==k.fabrikant left join ") + a + MorvikSchema::lokatiesTabel +
                             wxS(" as l on l.id==k.lokatie order by 1 asc");
        wxSQLite3ResultSet rij;
        if (app.executeQueryExternResultaat(sql, rij) != 0)
            return 2;
        try
        {
            while (rij.NextRow())
            {
                auto* komponent = new Komponent(bron.verzameling.naam, rij.GetAsString(0), rij.GetAsString(1), rij.GetAsString(2),
                                                rij.GetAsString(3), rij.GetAsString(4), rij.GetAsString(5), rij.GetAsString(6),
                                                rij.GetInt64(7, 0).GetValue(), rij.GetDouble(8, 0.0),
                                                bron.verzameling.label, MorvikLeesHulp::leesDatum(rij.GetAsString(9)),
                                                MorvikLeesHulp::leesDatum(rij.GetAsString(10)));
                lijst.Add(komponent);
                // A picture that cannot be decoded is left out; the item still comes.
                wxImage afbeelding;
                if (!rij.IsNull(11) && SQLite3Basis::leesAfbeeldingUitBlob(rij, wxS("afbeelding"), afbeelding) == 0)
                    komponent->afbeelding = afbeelding;
                wxImage streepjes;
                if (!rij.IsNull(12) && SQLite3Basis::leesAfbeeldingUitBlob(rij, wxS("streepjesAfbeelding"), streepjes) == 0)
                    komponent->streepjesAfbeelding = streepjes;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::importExportVerzameling")("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return 2;
        }
        return 0;
    }
}

int MorvikApplikatie::controleerVreemdeAantallen(const wxString& bronTabel, const wxString& voorwaarde, const wxString& bestand,
                                                 const wxString& weg)
{
    const char* herkomst = "MorvikApplikatie::controleerVreemdeAantallen";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(bronTabel, alias, tabel, herkomst))
        return 2;
    // Another program may have written any number, or text, into the
    // column: read as a count it would wrap, stored as it is it would show
    // wrapped. Such an item stops the whole road before anything is stored.
    const wxString sql = wxS("select naam,cast(aantal as text) from ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) +
                         wxS(" where (") + (voorwaarde.empty() ? wxString(wxS("1")) : voorwaarde) +
                         wxS(") and aantal is not null and (typeof(aantal)<>'integer' or aantal<0 or aantal>") +
                         wxString::Format(wxS("%lld"), static_cast<long long>(MorvikKomponentHulp::grootsteAantal)) +
                         wxS(") order by naam limit 1");
    const SQLite3FoutSoort::AnderBestand ander;
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(sql, rij) != 0)
        return 2;
    try
    {
        if (!rij.NextRow())
            return 0;
        MorvikKomponentHulp::meldVreemdAantal(rij.GetAsString(0), rij.GetAsString(1), bestand, weg, herkomst);
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT(herkomst)("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 1;
}

int MorvikApplikatie::importExportVerzameling(const wxFileName& bestand, const wxString& bronLabel, const wxString& doelLabel,
                                              int32_t richting, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::importExportVerzameling";
    // Writing into the other file is never asked for.
    if (richting != 0)
    {
        DLOG_TRACE("(MorvikApplikatie::importExportVerzameling) : richting %d wordt niet ondersteund.", richting);
        return 5;
    }

    wxString alias = maakImportAlias(*this, bestand);
    if (haakAan(bestand, alias) == 2)
    {
        if (!isAanhakenGestopt())
            DLOG_FOUT(herkomst)("%s", _("The named database could not be attached to the current database."));
        return 2;
    }
    const MorvikBronBewaker bewaker(*this, alias);
    const wxString bronTerm = alias + wxS(".") + bronLabel;
    BronVerzameling bron;
    if (leesBronVerzameling(*this, alias, bronLabel, bron) != 0)
        return 2;
    if (controleerVreemdeAantallen(alias + wxS(".") + bron.tabel, wxEmptyString, bestand.GetFullName(), _("The import")) != 0)
        return 2;

    Verzameling doel(bron.verzameling);
    doel.naam = bron.tabel;
    doel.zicht = MorvikSchema::geefZichtNaam(0, 0, bron.tabel);
    doel.label = doelLabel;

    const int bekend = executeScalar(wxS("select count(*) from ") + MorvikSchema::toepassingSoortenTotaalZicht + wxS(" where naam==") +
                                     maakTekstLiteraal(doel.soort));
    if (bekend == 0)
    {
        DLOG_WAARSCHUWING(herkomst)
        ("%s", _("Collection") + DesktopFunkties::tussenAanhalingstekens(bronTerm, true) +
                   _("is of unkown type. The type will be reset to the base type \"Electronic parts\"."));
        doel.soort = wxS("Electronic parts");
    }

    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    // The current collection as it was, for when the import is undone.
    const wxString vorigeNaam = huidigeVerzamelingNaam;
    const wxString vorigeZicht = huidigeVerzamelingZicht;
    bool nieuw = false;
    int fout = 0;
    const int resultaat = binnenSavepoint(wxS("importExportVerzameling"), [&]() -> int {
        // Inside our save point nothing may commit on its own: begin 0.
        const int gemaakt = voegToeVerzameling(doel, 0);
        if (gemaakt == 1)
        {
            const Verzameling bestaand = geefVerzameling(1, doelLabel, false);
            doel.naam = bestaand.naam;
            doel.zicht = bestaand.zicht;
            if (doel.naam.empty() || doel.zicht.empty())
                fout = 2;
        }
        else if (gemaakt != 0)
        {
            DLOG_FOUT(herkomst)("%s", _("The collection copy could not be initialized in the current database."));
            return 2;
        }
        nieuw = gemaakt == 0;

        if (fout == 0)
        {
            KomponentLijst lijst;
            fout = leesBronKomponenten(*this, alias, bron, lijst);
            if (fout == 0 && !lijst.empty())
                fout = voegToe(lijst, doel.naam, 0);
        }
        if (fout != 0)
        {
            DLOG_FOUT(herkomst)("%s", _("The transfer of data to the chosen collection was unsuccessful."));
            return fout;
        }
        return 0;
    });
    if (resultaat != 0)
    {
        huidigeVerzamelingNaam = vorigeNaam;
        huidigeVerzamelingZicht = vorigeZicht;
        komponentenKolomIndex.clear();
        return fout != 0 ? fout : 2;
    }

    const wxString bestandNaam = DesktopFunkties::tussenAanhalingstekens(bestand.GetName(), false);
    if (nieuw)
        DLOG_INFO(herkomst)
    ("%s", _("Collection") + DesktopFunkties::tussenAanhalingstekens(bronLabel, true) + DesktopFunkties::tussenSpaties(_("in database")) +
               bestandNaam + wxS(" ") + _("was copied successfully under the name") +
               DesktopFunkties::tussenAanhalingstekens(doelLabel, true) + wxS("."));
    else
        DLOG_INFO(herkomst)
    ("%s", _("Items from collection") + DesktopFunkties::tussenAanhalingstekens(bronLabel, true) +
               DesktopFunkties::tussenSpaties(_("in database")) + bestandNaam + wxS(" ") +
               _("were inserted successfully in the existing collection") + DesktopFunkties::tussenAanhalingstekens(doelLabel, true) +
               wxS("."));
    return 0;
}

std::unique_ptr<SQLite3Voortgang> MorvikApplikatie::maakControleVoortgang(const wxFileName& bestand)
{
    return std::make_unique<ControleVoortgang>(bestand);
}
