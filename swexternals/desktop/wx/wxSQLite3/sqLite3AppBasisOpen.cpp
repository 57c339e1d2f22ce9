// Opening, closing and attaching database files.

#include "sqLite3AppBasis.h"
#include "sqLite3BestandsControle.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <sqlite3.h>

#include <sys/stat.h>

namespace
{
    const wxString GEHEUGEN_NAAM = wxS(":memory:");

    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    bool isBestand(const wxString& pad)
    {
        return wxFileName::FileExists(pad);
    }

    void meldAlleenLezenGeopend(const wxString& naam)
    {
        DLOG_WAARSCHUWING("SQLite3Basis::open")("%s", _("Database") + geciteerd(naam) + _("cannot be written.") + wxS(" ") + _("It is opened in read-only mode."));
    }

    // A file as it lies on disk: the same path, size and modification time
    // is taken as the same contents. Empty when it cannot be read.
    wxString identiteitVan(const wxString& pad)
    {
        struct stat gegevens;
        if (::stat(pad.utf8_str(), &gegevens) != 0)
            return wxString();
        return pad + wxString::Format(wxS("|%lld|%lld.%09ld"), static_cast<long long>(gegevens.st_size),
                                      static_cast<long long>(gegevens.st_mtim.tv_sec), static_cast<long>(gegevens.st_mtim.tv_nsec));
    }

    // Made only of [A-Za-z0-9_]; everything else becomes "_".
    wxString maakAlias(const wxString& voorstel)
    {
        wxString alias = DesktopFunkties::maakVeiligeBestandsNaam(voorstel);
        for (size_t i = 0; i < alias.length(); ++i)
        {
            wxUniChar c = alias[i];
            bool toegestaan = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            if (!toegestaan)
                alias[i] = '_';
        }
        return alias.empty() ? wxString(wxS("_")) : alias;
    }
}

int SQLite3Basis::open(bool alleenLezenVerzoek, const wxString& sleutel)
{
    if (bestandsNaam.GetName() == GeslotenGeenBestand)
        return 1;

    if (!sleutel.empty())
    {
        // This SQLite has no cipher: a key would silently be ignored and the
        // file written unencrypted.
        DLOG_FOUT("SQLite3Basis::open")("%s", _("Encrypted databases are not supported by this program.") + wxS(" ") + _("The database was not opened."));
        return 2;
    }

    wxString naam;
    int modus;
    bool bestaat = false;
    try
    {
        if (isGeheugenDB())
        {
            alleenLezen = false;
            naam = GEHEUGEN_NAAM;
            modus = WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE;
        }
        else
        {
            alleenLezen = alleenLezenVerzoek;
            naam = bestandsNaam.GetFullPath();
            bestaat = isBestand(naam);
            if (alleenLezen && !bestaat)
            {
                DLOG_FOUT("SQLite3Basis::open")("%s", _("Database") + geciteerd(bestandsNaam.GetFullName()) + _("does not exist. Therefore, it cannot be opened in read only fashion."));
                return 2;
            }
            if (!alleenLezen && bestaat &&
                (!wxFileName::IsFileWritable(naam) || !wxFileName::IsDirWritable(bestandsNaam.GetPath())))
            {
                // Writing needs the file and its folder (journal and WAL
                // files): without them the database is opened read-only, and
                // the user is told.
                alleenLezen = true;
                meldAlleenLezenGeopend(naam);
            }
            if (alleenLezen)
                modus = WXSQLITE_OPEN_READONLY;
            else if (bestaat)
                modus = WXSQLITE_OPEN_READWRITE;
            else
            {
                wxMessageDialog vraag(nullptr,
                                      _("Database") + geciteerd(naam) + _("does not exist. What would you like to do?"),
                                      _("The database file does not exist."),
                                      wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_EXCLAMATION | wxCENTRE);
                vraag.SetYesNoCancelLabels(_("Create a new database on disk"), _("Create a new memory database"),
                                           _("Cancel"));
                int antwoord = DesktopFunkties::geefAntwoord(vraag);
                if (antwoord == wxID_YES)
                    modus = WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE;
                else if (antwoord == wxID_CANCEL)
                {
                    zetGeenBestand();
                    return 1;
                }
                else if (antwoord == wxID_NO)
                {
                    zetGeenBestand();
                    if (IsOpen())
                        return 1;
                    bestandsNaam.SetName(GEHEUGEN_NAAM);
                    return open(false, sleutel);
                }
                else
                    return 5;
            }
        }

        Open(naam, wxEmptyString, modus);
        if (!IsOpen())
        {
            DLOG_FOUT("SQLite3Basis::open")("%s", (bestaat ? _("Could not open the database:") : _("Could not create the database:")) + geciteerd(naam) + wxS("."));
            return 2;
        }
        zetSlotWacht();
        try
        {
            // SQLite reads the file only when it is first used: a file that is
            // no database is found out here, before anything is written to it.
            ExecuteScalar(wxS("select count(*) from sqlite_master"));
        }
        catch (const wxSQLite3Exception& fout)
        {
            Close();
            // A file another program is writing cannot be read now: it is
            // whole, and said to be locked, never damaged.
            if (SQLite3FoutSoort::isSlot(fout.GetExtendedErrorCode()))
                DLOG_FOUT("SQLite3Basis::open")("%s", _("Database") + geciteerd(naam) + _("is locked by another program, which is writing to it: it was not opened.") + wxS(" ") + _("Open it again once the other program has saved its changes or closed the file."));
            else
                DLOG_FOUT("SQLite3Basis::open")("%s", _("Database") + geciteerd(naam) + _("is not an SQLite database or is damaged.") + wxS(" ") + _("It was not opened.") + wxS(" (") + fout.GetMessage() + wxS(")"));
            return 2;
        }
        if (!alleenLezen && !isGeheugenDB() && IsReadOnly())
        {
            // SQLite fell back to reading only (a write-protected file or
            // folder); say so rather than fail at the first change.
            alleenLezen = true;
            meldAlleenLezenGeopend(naam);
        }
        houdBestandVast();
        status = 0;
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        return 2;
    }
}

void SQLite3Basis::houdBestandVast()
{
    if (IsOpen() && !isGeheugenDB())
        houder.neem(bestandsNaam.GetFullPath(), !alleenLezen);
}

int SQLite3Basis::openGeheugenDB(const wxString& sleutel)
{
    if (IsOpen())
        return 1;
    bestandsNaam.SetName(GEHEUGEN_NAAM);
    return open(false, sleutel);
}

int SQLite3Basis::openDBBestand(const wxFileName& bestand, bool alleenLezenVerzoek, const wxString& sleutel)
{
    if (bestand.GetExt() != bestandsNaam.GetExt())
        return 2;
    alleenLezen = alleenLezenVerzoek;
    bestandsNaam = bestand;
    return open(alleenLezen, sleutel);
}

int SQLite3Basis::haakAan(const wxFileName& bestand, wxString& alias)
{
    const wxString pad = bestand.GetFullPath();
    if (!isBestand(pad))
    {
        DLOG_FOUT("SQLite3Basis::haakAan")("%s", _("This database could not be attached becasue the path is not valid:") + geciteerd(bestand.GetFullName()));
        return 2;
    }
    wxFileName huidig = geefBestandsNaam();
    if (huidig.IsOk() && !isGeheugenDB() && huidig.SameAs(bestand))
    {
        DLOG_FOUT("SQLite3Basis::haakAan")("%s", _("You cannot attach the current database to itself."));
        return 2;
    }
    alias = maakAlias(alias);
    const wxString sleutel = pad + wxS("_HA_") + alias;
    if (aangehaakteBestanden.Index(sleutel, true) != wxNOT_FOUND)
        return 1;
    if (controleerAnderBestand(bestand) != 0)
        return 2;
    // The other file's schema is not ours: its views and triggers may not
    // call functions with side effects.
    execute(wxS("pragma trusted_schema=off"));
    stopOpenLezer();
    try
    {
        PrepareStatement(wxS("attach database ") + maakTekstLiteraal(pad) + wxS(" as ") + maakNaamLiteraal(alias))
            .ExecuteUpdate();
    }
    catch (const wxSQLite3Exception& fout)
    {
        // The failure is the other file's: the user learns which file and
        // why, and the open database is not marked faulty by it.
        if (SQLite3FoutSoort::isBeschadiging(fout.GetExtendedErrorCode()))
            DLOG_FOUT("SQLite3Basis::haakAan")("%s", _("Database") + geciteerd(bestand.GetFullName()) + _("is not an SQLite database or is damaged.") + wxS(" (") + fout.GetMessage() + wxS(")"));
        else
            meldSQLiteFout(fout);
        return 2;
    }
    aangehaakteBestanden.Add(sleutel);
    return 0;
}

int SQLite3Basis::controleerAnderBestand(const wxFileName& bestand)
{
    aanhakenGestopt = false;
    const wxString pad = bestand.GetFullPath();
    // Read whole once per file: choosing it again, or comparing again,
    // finds it as it was.
    const wxString identiteit = identiteitVan(pad);
    if (!identiteit.empty() && gezondeBestanden.Index(identiteit, true) != wxNOT_FOUND)
        return 0;
    wxString schade;
    SQLite3BestandsControle::Uitkomst uitkomst;
    {
        const std::unique_ptr<SQLite3Voortgang> voortgang = maakControleVoortgang(bestand);
        uitkomst = SQLite3BestandsControle::controleer(pad, voortgang.get(), schade);
    }
    if (uitkomst == SQLite3BestandsControle::Uitkomst::Gestopt)
    {
        aanhakenGestopt = true;
        DLOG_BERICHT("SQLite3Basis::haakAan")("%s", _("The check of database") + geciteerd(bestand.GetFullName()) + _("was stopped.") + wxS(" ") + _("The file was not attached."));
        return 2;
    }
    if (uitkomst == SQLite3BestandsControle::Uitkomst::Vergrendeld)
    {
        DLOG_FOUT("SQLite3Basis::haakAan")("%s", _("Database") + geciteerd(bestand.GetFullName()) + _("is locked by another program, which is writing to it: it was not attached.") + wxS(" ") + _("Try again once the other program has saved its changes or closed the file."));
        return 2;
    }
    if (uitkomst == SQLite3BestandsControle::Uitkomst::Beschadigd)
    {
        DLOG_FOUT("SQLite3Basis::haakAan")("%s", _("Database") + geciteerd(bestand.GetFullName()) + _("is not an SQLite database or is damaged.") + wxS(" (") + schade + wxS(")"));
        return 2;
    }
    // Taken as it was when the check began: a file changed meanwhile is
    // checked again next time.
    if (!identiteit.empty() && identiteitVan(pad) == identiteit)
        gezondeBestanden.Add(identiteit);
    return 0;
}

std::unique_ptr<SQLite3Voortgang> SQLite3Basis::maakControleVoortgang(const wxFileName&)
{
    return nullptr;
}

int SQLite3Basis::leesUserVersion()
{
    wxSQLite3ResultSet resultaat = executeQuery(wxS("pragma user_version"), false);
    wxString tekst;
    try
    {
        if (resultaat.IsOk() && !resultaat.Eof())
            tekst = resultaat.GetAsString(0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    // Unreadable: taken as a file that no process holds.
    return tekst.empty() ? 0 : DesktopFunkties::leesSignedInteger(tekst);
}

wxString SQLite3Basis::plaatsTussenHaakjes(const wxString& tekst)
{
    return wxS("(") + tekst + wxS(")");
}

void SQLite3Basis::sluit()
{
    sluitVerbinding();
}

void SQLite3Basis::sluitVerbinding()
{
    stopOpenLezer();
    if (!IsOpen())
        return;
    geefAlleSavepointsVrij();
    try
    {
        Close();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    // Only once the connection is gone: closing our handle would take its
    // locks on the file with it.
    if (!IsOpen())
    {
        houder.laatLos();
        vervangenGezien = false;
        slotOpgegeven = false;
    }
    aangehaakteBestanden.Clear();
    gewijzigd = false;
    transaktieOpen = false;
    status = 4;
}

void SQLite3Basis::sluitBestand()
{
    sluit();
    zetGeenBestand();
}

void SQLite3Basis::zetGeenBestand()
{
    bestandsNaam.SetName(GeslotenGeenBestand);
    if (bestandsNaam.GetExt().empty())
        bestandsNaam.SetExt(standaardExtensie);
}
