// Creating collections and projects with all their database objects.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // The first number whose table name is neither in the list nor a table
    // of the file (a table a crash left without its row is not free: a new
    // collection would take over its rows).
    int zoekVrijNummer(SQLite3Basis& db, const wxArrayString& namen, const wxString& prefix, const wxString& alias)
    {
        // There is no upper limit: the loop ends at the first number that passes both tests. With
        // 0, 1 and 3 taken it gives 2, so gaps left by deleted collections are filled again.
        for (int k = 0;; ++k)
        {
            // The database is asked only for a name that the list does not hold.
            const wxString naam = prefix + wxString::Format(wxS("%d"), k);
            if (namen.Index(naam, true) == wxNOT_FOUND && !db.bestaatTabel(naam, alias))
                return k;
        }
    }
}

// Table and view name are made from one number, which is also the result. Nothing is reserved:
// until a row or table with the name exists, a second call gives the same names.
int MorvikApplikatie::geefVrijeVerzamelingNaam(wxString& tabel, wxString& zicht, const wxString& alias)
{
    tabel.clear();
    // The prefix given here must be the one that maakTabelNaam uses for kind 0, or the name that
    // was tested is not the name handed out.
    const int nummer = zoekVrijNummer(*this, geefVerzamelingNamen(alias), MorvikSchema::komponentenPrefix, alias);
    tabel = MorvikSchema::maakTabelNaam(0, nummer);
    zicht = MorvikSchema::geefZichtNaamVanNummer(0, 0, nummer);
    return nummer;
}

// The counterpart for projects, with a third name for the view of kind 2, which
// verwijderProjektZichten drops again.
void MorvikApplikatie::geefVrijeProjektNaam(wxString& tabel, wxString& zicht, wxString& totaalZicht)
{
    tabel.clear();
    const int nummer = zoekVrijNummer(*this, geefProjektNamen(), MorvikSchema::projektPrefix, wxEmptyString);
    tabel = MorvikSchema::maakTabelNaam(1, nummer);
    zicht = MorvikSchema::geefZichtNaamVanNummer(1, 0, nummer);
    totaalZicht = MorvikSchema::geefZichtNaamVanNummer(1, 2, nummer);
}

// Gives 0 when the collection was made, the code of toetsLabel when the label is in use or could
// not be checked, and 2 for any other failure. On success the record has received its naam and
// zicht and the new collection is selected.
int MorvikApplikatie::voegToeVerzameling(Verzameling& verzameling, int32_t begin)
{
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    // A label in use: nothing is made, the caller works with the collection
    // that has it. A check that failed (reported) makes nothing either, nor
    // does a label of blanks, whatever road it came by.
    wxString weigering;
    const LabelToets gebruik = toetsLabel(0, verzameling.label, wxEmptyString, {}, &weigering);
    if (gebruik == LABEL_LEEG)
    {
        DLOG_FOUT("MorvikApplikatie::voegToeVerzameling")("%s", _("Error while adding collection:") + wxS(" ") + weigering);
        return 2;
    }
    // The code is returned as it stands, so the values of LabelToets are part of what callers of
    // this method see.
    if (gebruik != LABEL_VRIJ)
        return gebruik;

    // The record carries the type as text but the row stores its id; 0 or less means that there is
    // no such type.
    const int32_t soortId = geefToepassingSoortIdVanNaam(verzameling.soort);
    if (soortId <= 0)
    {
        DLOG_FOUT("MorvikApplikatie::voegToeVerzameling")
        ("%s", _("Error while adding collection:") + _("The collection type") +
                   DesktopFunkties::tussenAanhalingstekens(verzameling.soort, true) + _("does not exist."));
        return 2;
    }

    wxString tabel, zicht;
    geefVrijeVerzamelingNaam(tabel, zicht, wxEmptyString);

    // A copy, so that the shared column list stays whole. The picture is left out of the insert
    // because veranderAfbeelding writes it once the row exists.
    wxArrayString kolommen(verzamelingenKolomNamen);
    kolommen.Remove(wxS("afbeelding"));
    kolommen.Remove(wxS("opmerking1"));
    kolommen.Remove(wxS("opmerking2"));
    const wxString sql = wxS("insert into ") + MorvikSchema::verzamelingenTabel + SQLite3Basis::maakInsert(kolommen, false);
    DLOG_TRACE("(MorvikApplikatie::voegToeVerzameling) : sql stat = %s", sql);

    // Row, table, triggers, index, views and unions stay together or not at
    // all: a half-made collection would be committed by the next command.
    const int resultaat = binnenSavepoint(wxS("VoegToeVerzameling"), [&]() -> int {
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            const wxDateTime vandaag = morvikVandaag();
            // SQLite numbers its parameters from 1, and column 0 gets no value here. So
            // kolommen[1] belongs to parameter 1, kolommen[2] to parameter 2, which holds as long
            // as maakInsert leaves out the first column.
            for (size_t i = 1; i < kolommen.size(); ++i)
            {
                const int p = static_cast<int>(i);
                // Values are chosen by column name, so the order of verzamelingenKolomNamen may
                // change freely. A new column without a branch of its own is stored as null.
                const wxString& k = kolommen[i];
                if (k == wxS("naam"))
                    statement.Bind(p, tabel);
                else if (k == wxS("label"))
                    statement.Bind(p, verzameling.label);
                else if (k == wxS("zicht"))
                    statement.Bind(p, zicht);
                else if (k == wxS("soort"))
                    statement.Bind(p, static_cast<int>(soortId));
                else if (k == wxS("beschrijving"))
                    statement.Bind(p, verzameling.beschrijving);
                else if (k == wxS("valutasymbool"))
                    statement.Bind(p, verzameling.valutasymbool);
                else if (k == wxS("toonKolommen"))
                    statement.Bind(p, 65535);
                else if (k == wxS("sorteerKolom"))
                    statement.Bind(p, 65);
                else if (k == wxS("universeel"))
                    statement.Bind(p, verzameling.universeel ? 1 : 0);
                else if (k == wxS("modDatum") || k == wxS("maakDatum"))
                    statement.BindDate(p, vandaag);
                else
                    statement.BindNull(p); // leverancier, zoekmachine
            }
            statement.ExecuteUpdate();
            statement.Finalize();
        }
        catch (const wxSQLite3Exception& fout)
        {
            // The exception is turned into a 2 inside the block, so that the save point sees an
            // ordinary failure code.
            DLOG_FOUT("MorvikApplikatie::voegToeVerzameling")("%s", _("Error while adding collection:") + SQLite3Basis::foutTekst(fout));
            return 2;
        }

        // The new names go into a copy first; the caller's record gets them only after the whole
        // block has succeeded.
        Verzameling kopie(verzameling);
        kopie.naam = tabel;
        kopie.zicht = zicht;
        if (veranderAfbeelding(kopie, verzameling.afbeelding) == 2)
            return 2;
        if (maakVerzamelingTriggers(tabel, false) == 2)
            return 2;
        // Renewed after the row and the collection's own objects are there. The first renewal that
        // gives 2 keeps the later ones from running.
        if (maakAlleVerzamelingenZicht(true) == 2 || maakAlleProjektenZicht(true) == 2 || maakProjektGebruikZicht(true) == 2)
            return 2;
        return 0;
    });
    // Every failure inside the block comes out as 2, so that a 1 from this method keeps meaning a
    // label in use.
    if (resultaat != 0)
        return 2;

    verzameling.naam = tabel;
    verzameling.zicht = zicht;
    meldWijziging();
    zetGewijzigd();
    selecteerVerzameling(0, tabel);
    return 0;
}

// Makes the row first and then the project's objects, all in one save point. The label test, the
// names and the statement text come before the transaction, so a refused label leaves none open.
// Unies other than 0 is passed on to maakProjektTrigger.
int MorvikApplikatie::voegToeProjekt(Projekt& projekt, int32_t unies, int32_t begin)
{
    // Every by-label choice and delete hits one of two projects with one
    // label: a used label (1) or a check that failed (2) makes nothing, nor
    // does a label of blanks.
    wxString weigering;
    const LabelToets gebruik = toetsLabel(1, projekt.label, wxEmptyString, {}, &weigering);
    if (gebruik == LABEL_LEEG)
    {
        DLOG_FOUT("MorvikApplikatie::voegToeProjekt")
        ("%s", _("Error while adding project") + DesktopFunkties::tussenAanhalingstekens(projekt.label, true) + weigering);
        return 2;
    }
    if (gebruik != LABEL_VRIJ)
        return gebruik;
    wxString tabel, zicht, totaalZicht;
    geefVrijeProjektNaam(tabel, zicht, totaalZicht);

    // Values and columns are matched by position, nine of each. A column added to
    // projektenKolomNamen needs a value at the same place here or has to be removed below. The
    // last two are the dates, both today.
    wxArrayString waarden;
    const wxString vandaag = morvikVandaag().Format(wxS("%Y-%m-%d"));
    for (const wxString& waarde : {tabel, zicht, projekt.label, projekt.beschrijving, projekt.kommentaarLabel,
                                   projekt.kommentaar2Label, projekt.kommentaar3Label, vandaag, vandaag})
        waarden.Add(waarde);
    // The columns taken out are not named in the insert, so a new row gets the table's defaults
    // for them.
    wxArrayString kolommen(projektenKolomNamen);
    for (const wxChar* weg : {wxS("toonKolommen"), wxS("sorteerKolom"), wxS("afbeelding"), wxS("opmerking1"), wxS("opmerking2")})
        kolommen.Remove(weg);
    const wxString sql = wxS("insert or ignore into ") + MorvikSchema::projektenTabel +
                         SQLite3Basis::maakInsertMetWaarden(kolommen, waarden, false);
    DLOG_TRACE("(MorvikApplikatie::voegToeProjekt) : sql stat = %s", sql);

    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const int resultaat = binnenSavepoint(wxS("VoegToeProjekt"), [&]() -> int {
        int r = executeEnkel(sql);
        if (r != 0)
            return r;
        // An ignored insert made no project: the table must not be made
        // without its row.
        if (executeScalar(wxS("select count(*) from ") + MorvikSchema::projektenTabel + wxS(" where naam==") +
                          maakTekstLiteraal(tabel)) != 1)
        {
            // "Or ignore" passes over a constraint conflict without an error, so executeEnkel gave
            // 0 and this is the first place where the failure can be told.
            DLOG_FOUT("MorvikApplikatie::voegToeProjekt")
            ("%s", _("Error while adding project") + DesktopFunkties::tussenAanhalingstekens(projekt.label, true));
            return 2;
        }
        r = maakProjektTrigger(tabel, unies != 0, false);
        if (r != 0)
            return r;
        if (projekt.afbeelding.IsOk())
        {
            // The caller's record has not received its new name yet, so the picture is stored
            // through a record that has it.
            Projekt metAfbeelding;
            metAfbeelding.naam = tabel;
            if (veranderAfbeelding(metAfbeelding, projekt.afbeelding) == 2)
                return 2;
        }
        return 0;
    });
    if (resultaat != 0)
        return resultaat;

    // Filled in only now: after a failure the caller's record is as it was.
    projekt.naam = tabel;
    projekt.zicht = zicht;
    return 0;
}
