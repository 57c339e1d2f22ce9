// The daily overview of a data set: its table and views, reading the most
// recent row back and writing the day's row when the database is stopped.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // Year, month and day in this order make text comparison agree with date order; the sorting in
    // the views and the removal of old rows lean on that.
    const wxString DATUM_FORMAAT = wxS("%Y-%m-%d");

    // Fills paren with names and types in turn, so its length is always even: 13 columns give 26
    // entries. A column added here also touches the expected column count in leesDBOverzicht and
    // the bound values in schrijfDBOverzicht.
    void overzichtDefinitie(wxArrayString& paren, wxArrayString& beperkingen)
    {
        const wxString typen[][2] = {
            {wxS("id"), wxS("integer primary key")},
            {wxS("gebruiker"), wxS("text")},
            {wxS("morvikversie"), wxS("text not null collate nocase")},
            {wxS("platform"), wxS("text")},
            {wxS("versieBeheer"), wxS("text not null default 'false'")},
            {wxS("versieBeheerSoort"), wxS("text not null default 'Geen'")},
            {wxS("maakdatum"), wxS("date default current_date")},
            {wxS("logdatum"), wxS("date default current_date")},
            {wxS("totaalAantalKomponenten"), wxS("integer")},
            {wxS("aantalVerzamelingen"), wxS("integer")},
            {wxS("aantalProjekten"), wxS("integer")},
            {wxS("LaatstGebruikteVerzameling"), wxS("text")},
            {wxS("LaatstGebruiktProjekt"), wxS("text")},
        };
        for (const auto& paar : typen)
        {
            paren.Add(paar[0]);
            paren.Add(paar[1]);
        }
        // Allows one row per day, and is what makes the "insert or ignore" of schrijfDBOverzicht
        // leave an existing row of that day alone.
        beperkingen.Add(wxS("unique(logdatum)"));
        // Only the words true and false are accepted, so the writer binds these texts and not a
        // number.
        beperkingen.Add(wxS("check(typeof(\"versieBeheer\") == \"text\" and \"versieBeheer\" in (\"true\",\"false\"))"));
    }

    // A date that is not known goes in as NULL: formatting it would fail
    // and cost the whole row.
    void bindDatum(wxSQLite3Statement& statement, int positie, const wxDateTime& datum)
    {
        // An explicitly bound NULL also sets aside the column's default of current_date, so an
        // unknown date stays unknown.
        if (datum.IsValid())
            statement.Bind(positie, datum.Format(DATUM_FORMAAT));
        else
            statement.BindNull(positie);
    }
}

int MorvikApplikatie::maakOverzichtTabel()
{
    const wxString& tabel = MorvikSchema::databaseOverzichtTabel;
    // Existence and column count have to be taken before maakInsert, because afterwards a new
    // table and a grown one can no longer be told from one that was left alone.
    const bool bestond = bestaatTabel(tabel, wxEmptyString);
    const unsigned int kolommen = bestond ? geefAantalKolommen(tabel, true) : 0;
    wxArrayString paren, beperkingen;
    overzichtDefinitie(paren, beperkingen);
    int resultaat = maakInsert(tabel, paren, beperkingen, insertTekstDBOverzicht, false, false, false);
    // The layer answers 0 also when it added columns; an older table that
    // grew is left for the next start, as a refused change is.
    if (resultaat == 0 && bestond && geefAantalKolommen(tabel, true) != kolommen)
        resultaat = 1;
    // Stops before the views and databaseMaakDatum are touched; the caller gets 1 after the
    // internal change has been reported.
    if (resultaat == 1)
    {
        meldInterneWijziging();
        return 1;
    }
    if (resultaat != 0)
        return resultaat;

    // The views must be in place before the next step, which reads the earlier creation date
    // through one of them.
    maakOverzichtZichten(true);
    wxDateTime maakDatum;
    if (bestond)
    {
        wxSQLite3ResultSet rij = executeQuery(wxS("select maakdatum from ") + MorvikSchema::databaseMeestRecentOverzichtZicht, false);
        try
        {
            if (rij.NextRow() && !rij.IsNull(0))
                maakDatum = DBOverzicht::leesDatum(rij.GetAsString(0));
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
        }
    }
    // The creation date is carried over from the most recent row. A new table, a NULL or an
    // unreadable date falls back on the present moment.
    databaseMaakDatum = maakDatum.IsValid() ? maakDatum : wxDateTime::Now();
    return 0;
}

int MorvikApplikatie::maakOverzichtZichten(bool verwijderEerst)
{
    const wxString& tabel = MorvikSchema::databaseOverzichtTabel;
    // The three views below select from this one, so it comes first, and status 2 here ends the
    // work.
    int resultaat = maakStdZicht(tabel, MorvikSchema::databaseOverzichtZicht, geefKolomNamen(tabel, true), wxArrayString(),
                                 false, true, verwijderEerst);
    if (resultaat == 2)
        return 2;
    // Newest and oldest differ only in the sort direction on logdatum. The base view's name is
    // written out in these texts, so renaming it means changing them too.
    const wxString zichten[][2] = {
        {MorvikSchema::databaseAantalKomponentenZicht,
         wxS("select totaalAantalKomponenten from databaseOverzichtZicht as dot order by dot.logdatum desc limit 1")},
        {MorvikSchema::databaseMeestRecentOverzichtZicht,
         wxS("select * from databaseOverzichtZicht as dot order by dot.logdatum desc limit 1")},
        {MorvikSchema::databaseOudsteOverzichtZicht,
         wxS("select * from databaseOverzichtZicht as dot order by dot.logdatum asc limit 1")},
    };
    for (const auto& zicht : zichten)
        resultaat = maakZicht(zicht[0], zicht[1], true, verwijderEerst);
    return resultaat;
}

// Gives the most recent stored row, or a default DBOverzicht when the database is closed,
// something is missing, the column count differs or reading fails. The caller gets no separate
// error status.
DBOverzicht MorvikApplikatie::leesDBOverzicht()
{
    if (!isOpen() || !bestaatTabel(MorvikSchema::databaseOverzichtTabel, wxEmptyString))
        return DBOverzicht();
    const wxString& zicht = MorvikSchema::databaseMeestRecentOverzichtZicht;
    // A missing view is made on the spot, with verwijderEerst off; only status 2 counts as
    // failure.
    if (!bestaatZicht(zicht, true, wxEmptyString) && maakOverzichtZichten(false) == 2)
        return DBOverzicht();
    // Twelve is the table's thirteen columns less the id. A view with another shape is not read at
    // all.
    if (geefAantalKolommen(zicht, true) != 12)
        return DBOverzicht();

    wxSQLite3Table tabel;
    if (leesTabelMetQuery(wxS("select * from ") + zicht, tabel) != 0)
        return DBOverzicht();
    try
    {
        if (tabel.GetRowCount() < 1)
            return DBOverzicht();
        tabel.SetRow(0);
        DBOverzicht overzicht(*this, tabel);
        // A side effect on the shared state: a valid stored date replaces databaseMaakDatum, an
        // invalid one leaves it as it was.
        if (overzicht.maakdatum.IsValid())
            databaseMaakDatum = overzicht.maakdatum;
        return overzicht;
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::leesDBOverzicht")
        ("%s", _("Error while reading Database information :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return DBOverzicht();
    }
}

// Returns 2 without an open database, 0 when there is nothing to write to, and otherwise the
// result of the final clean-up. An exception during the insert is logged but does not show in the
// return value.
unsigned int MorvikApplikatie::schrijfDBOverzicht()
{
    if (!isOpen())
    {
        DLOG_TRACE("(MorvikApplikatie::schrijfDBOverzicht) Geen DB open ==> overzicht kan niet worden geschreven.");
        return 2;
    }
    // A refused change (status 1) is no damage.
    if (geefStatus() >= 2)
        DLOG_WAARSCHUWING("MorvikApplikatie::schrijfDBOverzicht")
        ("%s", _("The database is in a faulty state. Please repair the database at your earliest convenience."));
    if (isGeheugenDB() || isAlleenLezen())
        return 0;
    if (!bestaatTabel(MorvikSchema::databaseOverzichtTabel, wxEmptyString) ||
        !bestaatZicht(MorvikSchema::databaseMeestRecentOverzichtZicht, true, wxEmptyString))
        return 0;

    // Read the stored row before building the live one: leesDBOverzicht may update
    // databaseMaakDatum on this same object.
    const DBOverzicht opgeslagen = leesDBOverzicht();
    const DBOverzicht live(*this);
    // Today's row stays as it is unless something it tells changed; then the
    // most recent row makes room for it, whatever its day.
    if (opgeslagen != live && opgeslagen.logdatum.IsValid())
        executeEnkel(wxS("delete from databaseOverzicht where logdatum==") +
                     maakTekstLiteraal(opgeslagen.logdatum.Format(DATUM_FORMAAT)));

    const wxString sql = wxS("insert or ignore into databaseOverzicht") + insertTekstDBOverzicht;
    DLOG_TRACE("sql stat = %s", sql);
    try
    {
        // The twelve positions follow the table's column order after id, so the column list in
        // insertTekstDBOverzicht has to keep that order.
        wxSQLite3Statement statement = PrepareStatement(sql);
        statement.Bind(1, live.gebruiker);
        statement.Bind(2, live.morvikversie);
        statement.Bind(3, geefPlatformTekst(false));
        // Kinds 1 and 2 become "true"; 0, negative values and 3 or higher become "false", which
        // keeps the text within the table's check.
        statement.Bind(4, live.versieBeheerSoort > 0 && live.versieBeheerSoort <= 2 ? wxS("true") : wxS("false"));
        statement.Bind(5, DBOverzicht::geefVBSSoortTekst(live.versieBeheerSoort));
        bindDatum(statement, 6, live.maakdatum);
        bindDatum(statement, 7, live.logdatum);
        statement.Bind(8, live.totaalAantalKomponenten);
        statement.Bind(9, live.aantalVerzamelingen);
        statement.Bind(10, live.aantalProjekten);
        statement.Bind(11, live.LaatstGebruikteVerzameling);
        statement.Bind(12, live.LaatstGebruiktProjekt);
        statement.ExecuteUpdate();
        statement.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::schrijfDBOverzicht")
        ("%s", _("Error while adding Database information :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
    }

    // Subtract changes the object it is called on, so it works on a copy. The comparison is
    // strict: a row of exactly five years old stays, and a row with a NULL logdatum is not
    // matched.
    wxDateTime grens = live.logdatum;
    grens.Subtract(wxDateSpan::Years(5));
    return static_cast<unsigned int>(
        executeEnkel(wxS("delete from databaseOverzicht where logdatum<") + maakTekstLiteraal(grens.Format(DATUM_FORMAAT))));
}

// A closed database, a missing table or view and an empty table all give 0.
unsigned int MorvikApplikatie::geefAantalVerzamelingOverzichtRijen()
{
    if (!isOpen() || !bestaatTabel(MorvikSchema::verzamelingenTabel, wxEmptyString) ||
        geefAantalRijen(MorvikSchema::verzamelingenTabel) <= 0)
        return 0;
    if (!bestaatZicht(MorvikSchema::verzamelingTotaalOverZichtZicht, true, wxEmptyString))
        return 0;
    const int aantal = geefAantalRijen(MorvikSchema::verzamelingTotaalOverZichtZicht);
    // A negative count must not reach the cast: -1 would turn into a huge unsigned number.
    return aantal > 0 ? static_cast<unsigned int>(aantal) : 0;
}

// Without a connected function the answer is 0; calling an empty std::function would throw.
int32_t MorvikApplikatie::geefActieveVBS()
{
    return actieveVBSVraag ? actieveVBSVraag() : 0;
}

// Both functions are kept in this object, so whatever they capture must stay valid for as long as
// they are connected. Passing an empty first function makes geefActieveVBS answer 0 again.
void MorvikApplikatie::zetVBSKoppeling(std::function<int32_t()> actieveVBS, std::function<void(int32_t)> controleerInstelling)
{
    actieveVBSVraag = std::move(actieveVBS);
    vbsInstellingControle = std::move(controleerInstelling);
}
