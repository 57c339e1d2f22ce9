// Storing the changed attributes of collections and projects and their
// grid preferences.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // Dates of a record that are not known are written as today.
    wxDateTime ofVandaag(const wxDateTime& datum)
    {
        return datum.IsValid() ? datum : morvikVandaag();
    }
}

// Writes the descriptive attributes to the row with the record's naam; the view name and the grid
// preferences stay as they are. Gives 0, or 2 after a reported failure. The creation date is
// written only when maakDatumOok is 1.
int MorvikApplikatie::verander(const Verzameling& verzameling, int32_t begin, int32_t maakDatumOok)
{
    // However many dialogs a command showed, no label ends up twice.
    wxString weigering;
    // The collection's own naam goes along so that its present label does not count as taken;
    // without it, saving with an unchanged label would be refused.
    if (toetsLabel(0, verzameling.label, verzameling.naam, {}, &weigering) != LABEL_VRIJ)
    {
        DLOG_FOUT("MorvikApplikatie::verander(Verzameling)")
        ("%s", _("Error while modifying collection attributes :") + wxS(" ") + weigering);
        return 2;
    }
    // The row holds the id of the type, not its text, so an unknown type cannot be stored.
    const int32_t soortId = geefToepassingSoortIdVanNaam(verzameling.soort);
    if (soortId <= 0)
    {
        DLOG_FOUT("MorvikApplikatie::verander(Verzameling)")
        ("%s", _("Error while modifying collection attributes :") + wxS(" ") + _("The collection type") +
                   DesktopFunkties::tussenAanhalingstekens(verzameling.soort, true) + _("does not exist."));
        return 2;
    }

    // This order fixes the parameter numbers bound below: label is 1, soort 2, up to modDatum 6.
    // The optional maakDatum comes last as 7, so that leaving it out shifts no other number.
    wxArrayString kolommen;
    for (const wxChar* k : {wxS("label"), wxS("soort"), wxS("beschrijving"), wxS("afbeelding"), wxS("valutasymbool"), wxS("modDatum")})
        kolommen.Add(k);
    if (maakDatumOok == 1)
        kolommen.Add(wxS("maakDatum"));
    const wxString sql = wxS("update ") + MorvikSchema::verzamelingenTabel + SQLite3Basis::maakUpdateSet(kolommen, true) +
                         wxS(" where naam==") + maakTekstLiteraal(verzameling.naam);
    DLOG_TRACE("(MorvikApplikatie::verander) : update (verander) stat = %s", sql);

    // The 1024 is only the starting size; a wxMemoryBuffer grows as data is added.
    wxMemoryBuffer beeld(1024);
    bool metBeeld = false;
    if (verzameling.afbeelding.IsOk())
    {
        // The record is const, so a copy is handed over. Copying a wxImage is cheap, as copies
        // share their pixels by reference count.
        wxImage kopie = verzameling.afbeelding;
        metBeeld = DesktopFunkties::kopieerBeeldNaarBuffer(kopie, beeld) == 0;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, verzameling.label);
        statement.Bind(2, static_cast<int>(soortId));
        statement.Bind(3, verzameling.beschrijving);
        // A record without a picture writes null and so clears the stored one. A caller that read
        // the record with metAfbeelding false must load the picture before it comes here, or the
        // row loses it.
        if (metBeeld)
            statement.Bind(4, beeld);
        else
            statement.BindNull(4);
        statement.Bind(5, verzameling.valutasymbool);
        statement.BindDate(6, ofVandaag(verzameling.modDatum));
        if (maakDatumOok == 1)
            statement.BindDate(7, ofVandaag(verzameling.maakDatum));
        const int gewijzigd = statement.ExecuteUpdate();
        statement.Finalize();
        // An update that matches no row is no error to SQLite; only the count shows that no
        // collection has this naam.
        if (gewijzigd != 1)
        {
            DLOG_FOUT("MorvikApplikatie::verander(Verzameling)")
            ("%s", _("Error while modifying collection attributes :") + wxS(" ") + _("The collection does not exist.") +
                       DesktopFunkties::tussenAanhalingstekens(verzameling.naam, true));
            return 2;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        // The one statement changed nothing; only a transaction begun here
        // is ours to roll back.
        if (begin == 1)
            rollbackTransaktie();
        DLOG_FOUT("MorvikApplikatie::verander(Verzameling)")
        ("%s", _("Error while modifying collection attributes :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

// Works as its twin for collections, without a type to look up, and marks the database as changed
// on success. Gives 0, or 2 after a reported failure.
int MorvikApplikatie::verander(const Projekt& projekt, int32_t begin, int32_t maakDatumOok)
{
    wxString weigering;
    // Its own naam goes along here too, so that the project's unchanged label is not taken for a
    // duplicate.
    if (toetsLabel(1, projekt.label, projekt.naam, {}, &weigering) != LABEL_VRIJ)
    {
        DLOG_FOUT("MorvikApplikatie::verander(Projekt)")
        ("%s", _("Error while modifying project attributes :") + wxS(" ") + weigering);
        return 2;
    }
    // The order gives the parameter numbers: label is 1, the three comment labels are 3 to 5,
    // afbeelding is 6 and modDatum 7. The optional maakDatum closes the list as 8.
    wxArrayString kolommen;
    for (const wxChar* k : {wxS("label"), wxS("beschrijving"), wxS("kommentaarLabel"), wxS("kommentaar2Label"),
                            wxS("kommentaar3Label"), wxS("afbeelding"), wxS("modDatum")})
        kolommen.Add(k);
    if (maakDatumOok == 1)
        kolommen.Add(wxS("maakDatum"));
    const wxString sql = wxS("update ") + MorvikSchema::projektenTabel + SQLite3Basis::maakUpdateSet(kolommen, true) +
                         wxS(" where naam==") + maakTekstLiteraal(projekt.naam);
    DLOG_TRACE("(MorvikApplikatie::verander) : update (verander) stat = %s", sql);

    wxMemoryBuffer beeld(1024);
    bool metBeeld = false;
    // Here too a record without a picture ends up as null in the row, which removes the stored
    // picture.
    if (projekt.afbeelding.IsOk())
    {
        wxImage kopie = projekt.afbeelding;
        metBeeld = DesktopFunkties::kopieerBeeldNaarBuffer(kopie, beeld) == 0;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, projekt.label);
        statement.Bind(2, projekt.beschrijving);
        statement.Bind(3, projekt.kommentaarLabel);
        statement.Bind(4, projekt.kommentaar2Label);
        statement.Bind(5, projekt.kommentaar3Label);
        if (metBeeld)
            statement.Bind(6, beeld);
        else
            statement.BindNull(6);
        statement.BindDate(7, ofVandaag(projekt.modDatum));
        if (maakDatumOok == 1)
            statement.BindDate(8, ofVandaag(projekt.maakDatum));
        const int gewijzigd = statement.ExecuteUpdate();
        statement.Finalize();
        // A count of 0 means that no row has this naam, which SQLite itself does not report.
        if (gewijzigd != 1)
        {
            DLOG_FOUT("MorvikApplikatie::verander(Projekt)")
            ("%s", _("Error while modifying project attributes :") + _("The project does not exist.") +
                       DesktopFunkties::tussenAanhalingstekens(projekt.naam, true));
            return 2;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        // A transaction that the caller began is left for the caller to end.
        if (begin == 1)
            rollbackTransaktie();
        DLOG_FOUT("MorvikApplikatie::verander(Projekt)")
        ("%s", _("Error while modifying project attributes :") + DesktopFunkties::tussenAanhalingstekens(SQLite3Basis::foutTekst(fout), true));
        return 2;
    }
    // Reached only when exactly one row was updated.
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Asks the application's own state first and SQLite only after that; "main" is SQLite's name for
// the database the connection was opened with. If the question itself fails the answer is true, so
// that the callers do not try to write.
bool MorvikApplikatie::isHoofdDatabaseAlleenLezen()
{
    if (isAlleenLezen())
        return true;
    try
    {
        return IsReadOnly(wxS("main"));
    }
    catch (const wxSQLite3Exception&)
    {
        return true;
    }
}

// An empty naam stands for the current project. Gives 1 without a message when the database cannot
// be written, so that merely changing the grid in a read-only file raises no error; otherwise the
// result of the update.
int MorvikApplikatie::zetProjektVoorkeuren(int32_t kolommen, int32_t sorteerKolom, const wxString& naam)
{
    const wxString tabel = naam.empty() ? huidigProjektNaam : naam;
    if (isHoofdDatabaseAlleenLezen())
        return 1;
    wxString sql;
    // The combined list is no project and has no row of its own; its preferences are kept in the
    // general configuration, in the row with id 1.
    if (tabel == MorvikSchema::alleProjektTabellen)
        sql = wxS("update ") + MorvikSchema::databaseAlgemeneConfigTabel +
              wxString::Format(wxS(" set toonAlleProjektenKolommen=%d,alleProjektenSorteerKolom=%d where id==1"), kolommen,
                               sorteerKolom);
    else
        sql = wxS("update ") + MorvikSchema::projektenTabel +
              wxString::Format(wxS(" set toonKolommen=%d,sorteerKolom=%d"), kolommen, sorteerKolom) + wxS(" where naam==") +
              maakTekstLiteraal(tabel);
    // For a project shown with 65535 and 65 the statement sets toonKolommen=65535,sorteerKolom=65
    // in the one row with that table name.
    const int resultaat = executeEnkel(sql);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::zetProjektVoorkeuren")("%s", _("Error storing the column view preferences"));
    return resultaat;
}

// The same for collections, with an empty naam for the current one and 1 for a read-only database.
// A single collection also keeps its supplier, search engine and universeel.
int MorvikApplikatie::zetVerzamelingVoorkeuren(int32_t kolommen, int32_t sorteerKolom, const wxString& leverancier,
                                               int32_t zoekmachine, int32_t universeel, const wxString& naam)
{
    const wxString tabel = naam.empty() ? huidigeVerzamelingNaam : naam;
    if (isHoofdDatabaseAlleenLezen())
        return 1;
    wxString sql;
    // For the combined list only columns and sort order are stored. The other three arguments are
    // dropped, and geefVerzamelingVoorkeuren answers with fixed values for them.
    if (tabel == MorvikSchema::alleKompTabellen)
        sql = wxS("update ") + MorvikSchema::databaseAlgemeneConfigTabel +
              wxString::Format(wxS(" set toonAlleVerzamelingenKolommen=%d,alleVerzamelingenSorteerKolom=%d where id==1"),
                               kolommen, sorteerKolom);
    else
        sql = wxS("update ") + MorvikSchema::verzamelingenTabel +
              wxString::Format(wxS(" set toonKolommen=%d,sorteerKolom=%d,"), kolommen, sorteerKolom) + wxS("leverancier=") +
              maakTekstLiteraal(leverancier) + wxString::Format(wxS(",zoekmachine=%d,universeel=%d"), zoekmachine, universeel) +
              wxS(" where naam==") + maakTekstLiteraal(tabel);
    const int resultaat = executeEnkel(sql);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::zetVerzamelingVoorkeuren")("%s", _("Error storing the column view preferences."));
    return resultaat;
}
