#ifndef MORVIKDBOVERZICHT_H
#define MORVIKDBOVERZICHT_H

// One row of a data set's daily overview (who worked on it, with which
// version and platform, under which version control, how much it held and
// what was current), together with the facts of the open connection that
// the database information dialog shows beside it.

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>

class MorvikApplikatie;
class wxSQLite3Table;

class DBOverzicht
{
public:
    // Version "0.0", nothing counted or current, kind 0, no creation date,
    // logged today, no connection facts.
    DBOverzicht();
    // The live state of the application object and its open database.
    explicit DBOverzicht(MorvikApplikatie& applikatie);
    // The current row of a read overview table; the connection facts are
    // those of the open database.
    DBOverzicht(MorvikApplikatie& applikatie, wxSQLite3Table& tabel);
    DBOverzicht(const DBOverzicht&) = default;
    DBOverzicht& operator=(const DBOverzicht&) = default;
    DBOverzicht(DBOverzicht&&) = default;
    DBOverzicht& operator=(DBOverzicht&&) = default;

    // Platform, the dates and the connection facts are left out: a day's
    // row is only renewed when what it tells about the data changed.
    bool operator==(const DBOverzicht& ander) const;
    bool operator!=(const DBOverzicht& ander) const { return !(*this == ander); }

    // The stored kind texts by kind (0 none, 1 SVN, 2 Git).
    static const wxString& geefVBSSoortTekst(int32_t soort);
    // The kind of a stored pair: 0 when versieBeheer is "false", else the
    // position of the kind text, -1 when it is none of them.
    static int32_t leesVBSSoort(const wxString& versieBeheer, const wxString& soortTekst);
    // A stored "%Y-%m-%d" text; anything else is the invalid date.
    static wxDateTime leesDatum(const wxString& tekst);

    wxString gebruiker;
    wxString morvikversie;
    int32_t totaalAantalKomponenten = 0;
    wxString platform;
    int32_t versieBeheerSoort = 0;
    wxString LaatstGebruikteVerzameling;
    wxString LaatstGebruiktProjekt;
    wxDateTime maakdatum;
    wxDateTime logdatum;
    wxFileName bestandsNaam;
    bool geheugenDB = false;
    int32_t journaalModus = 0;
    int32_t synchroonModus = 2;
    int32_t aantalVerzamelingen = 0;
    int32_t aantalProjekten = 0;

private:
    void leesVerbinding(MorvikApplikatie& applikatie);
};

#endif
