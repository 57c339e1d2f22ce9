// Transactions, save points, journal mode, synchronous level, vacuum and
// user_version of the connection.

#include "sqLite3AppBasis.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <sqlite3.h>

void SQLite3Basis::volgTransaktieStatus()
{
    // SQLite knows whether a transaction is open; our flag follows it, so a
    // failed commit (which leaves the transaction open) keeps the flag set.
    try
    {
        transaktieOpen = IsOpen() && !GetAutoCommit();
    }
    catch (const wxSQLite3Exception&)
    {
        transaktieOpen = false;
    }
}

void SQLite3Basis::verwijderVanStapel(const wxString& naam, bool ookDeNaam)
{
    // SQLite acts on the newest save point of a name and drops every newer
    // one with it (release) or cancels the newer ones (rollback to).
    for (size_t i = savepointStapel.size(); i-- > 0;)
    {
        if (savepointStapel[i] == naam)
        {
            size_t vanaf = ookDeNaam ? i : i + 1;
            if (vanaf < savepointStapel.size())
                savepointStapel.RemoveAt(vanaf, savepointStapel.size() - vanaf);
            return;
        }
    }
}

bool SQLite3Basis::isBestandVervangen()
{
    if (!IsOpen() || isGeheugenDB())
        return false;
    int verplaatst = 0;
    sqlite3* db = static_cast<sqlite3*>(GetDatabaseHandle());
    return db && sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &verplaatst) == SQLITE_OK && verplaatst != 0;
}

bool SQLite3Basis::weigerVervangenBestand()
{
    if (!isBestandVervangen())
        return false;
    vervangenGezien = true;
    // Our work cannot reach the file now at the path, and its journal lies
    // beside that file under the name the next program to open it would
    // play back into it: the work goes, in words.
    try
    {
        if (!GetAutoCommit())
            ExecuteUpdate(wxS("rollback"));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    volgTransaktieStatus();
    // The rollback took every save point with it.
    savepointStapel.Clear();
    if (transaktieModus == 2)
        transaktieModus = 1;
    DLOG_FOUT("SQLite3Basis::weigerVervangenBestand")
    ("%s", _("The database file") + DesktopFunkties::tussenAanhalingstekens(bestandsNaam.GetFullPath(), true) +
               _("was replaced or deleted by another program while it was open here.") + wxS(" ") +
               _("Nothing more is written to it or handed to version control: the changes since the last save "
                 "were not stored.") +
               wxS(" ") + _("Open the file again to go on working on it."));
    return true;
}

int SQLite3Basis::legVast(const wxString& sql)
{
    stopOpenLezer();
    try
    {
        ExecuteUpdate(sql);
        volgTransaktieStatus();
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldMisluktOpslaan(fout);
        return 2;
    }
}

void SQLite3Basis::meldMisluktOpslaan(const wxSQLite3Exception& fout)
{
    SQLite3FoutSoort::merkFout(*this, fout);
    volgTransaktieStatus();
    // What failed, and where the work to be stored is now: SQLite may
    // have rolled it back (a full disk does), or it is still pending.
    // Another program's lock is no lack of room: it is named, and
    // the save can simply be repeated once that program lets go.
    const bool slot = SQLite3FoutSoort::isSlot(fout.GetExtendedErrorCode());
    const wxString wat = _("The pending change could not be saved in the database file") +
                         DesktopFunkties::tussenAanhalingstekens(bestandsNaam.GetFullPath(), true) +
                         (slot ? _(": another program is reading or writing it and keeps it locked.")
                               : wxS("(") + fout.GetMessage() + wxS(")."));
    const wxString waar =
        !transaktieOpen ? _("It was undone and is not in the file: the file holds what was saved before it.")
        : slot ? _("It is still pending: save again once the other program has saved its changes or closed the "
                   "file, or undo it.")
               : _("It is still pending: make room or undo it, then save again.");
    DLOG_FOUT("SQLite3Basis::commitTransaktie")("%s", wat + wxS(" ") + waar);
}

bool SQLite3Basis::isGeblokkeerdDoorSlot()
{
    if (!IsOpen() || alleenLezen || isGeheugenDB() || transaktieModus == 2 || slotOpgegeven || isBestandVervangen())
        return false;
    stopOpenLezer();
    volgTransaktieStatus();
    const bool inBehandeling = transaktieOpen;
    try
    {
        // The pending change saved; without one, the lock every write of
        // the close needs taken and let go at once.
        if (inBehandeling)
            ExecuteUpdate(wxS("commit transaction"));
        else
        {
            ExecuteUpdate(wxS("begin exclusive"));
            ExecuteUpdate(wxS("rollback"));
        }
        volgTransaktieStatus();
        return false;
    }
    catch (const wxSQLite3Exception& fout)
    {
        const bool slot = SQLite3FoutSoort::isSlot(fout.GetExtendedErrorCode());
        if (inBehandeling && !slot)
        {
            meldMisluktOpslaan(fout);
            return false;
        }
        try
        {
            if (!inBehandeling && !GetAutoCommit())
                ExecuteUpdate(wxS("rollback"));
        }
        catch (const wxSQLite3Exception&)
        {
        }
        volgTransaktieStatus();
        return slot;
    }
}

void SQLite3Basis::geefOpVoorSlot()
{
    slotOpgegeven = true;
    try
    {
        if (IsOpen() && !GetAutoCommit())
            ExecuteUpdate(wxS("rollback"));
    }
    catch (const wxSQLite3Exception&)
    {
    }
    volgTransaktieStatus();
    savepointStapel.Clear();
}

int SQLite3Basis::beginTransaktie()
{
    if (transaktieModus == 0 || transaktieModus == 2)
        return 0;
    if (transaktieModus != 1)
        return 3;
    volgTransaktieStatus();
    // The command is refused at its begin: SQLite would refuse each of its
    // writes to a moved file in its own words.
    if (weigerVervangenBestand())
        return 2;
    if (transaktieOpen && legVast(wxS("commit transaction")) != 0)
        return 2;
    int resultaat = execute(wxS("begin transaction"));
    volgTransaktieStatus();
    return resultaat;
}

int SQLite3Basis::commitTransaktie()
{
    switch (transaktieModus)
    {
    case 0:
        return 0;
    case 1:
    {
        volgTransaktieStatus();
        if (!transaktieOpen)
            return 0;
        if (weigerVervangenBestand())
            return 2;
        return legVast(wxS("commit transaction"));
    }
    case 2:
        return 1;
    default:
        return 3;
    }
}

void SQLite3Basis::rollbackTransaktie()
{
    if (transaktieModus == 1)
        volgTransaktieStatus();
    if (!transaktieOpen)
        return;
    execute(wxS("rollback"));
    volgTransaktieStatus();
}

int SQLite3Basis::rollbackSavepoint(const wxString& naam)
{
    if (transaktieModus == 1)
    {
        volgTransaktieStatus();
        if (!transaktieOpen)
            return 2;
        int resultaat = execute(wxS("rollback"));
        volgTransaktieStatus();
        DLOG_TRACE("TransaktieStatus : handmatig rollback gedaan.");
        return resultaat;
    }
    if (transaktieModus == 2)
    {
        int resultaat = executeEnkel(wxS("rollback transaction to ") + maakNaamLiteraal(naam));
        if (resultaat == 0)
            verwijderVanStapel(naam, false);
        DLOG_TRACE("TransaktieStatus : savepoint rollback [%s] gedaan.", naam);
        return resultaat;
    }
    return 3;
}

int SQLite3Basis::zetSavepoint(int aan, const wxString& naam)
{
    if (naam.empty())
    {
        // Switches the continuous transactions on or off.
        if (transaktieModus == 2)
            return 2;
        if (aan == 1)
        {
            int resultaat = commitTransaktie();
            transaktieModus = 1;
            return resultaat;
        }
        if (aan == 0)
        {
            int resultaat = commitTransaktie();
            // A transaction that would not commit stays in the continuous
            // mode, where the next begin or commit still reaches it.
            if (resultaat == 0)
                transaktieModus = 0;
            return resultaat;
        }
        return 3;
    }

    if (aan == 1)
    {
        if (transaktieModus == 1)
        {
            // A save point inside a transaction we could not commit would
            // leave that transaction open after its release.
            int resultaat = commitTransaktie();
            if (resultaat != 0)
                return resultaat;
        }
        int resultaat = executeEnkel(wxS("savepoint ") + maakNaamLiteraal(naam));
        if (resultaat == 0)
        {
            savepointStapel.Add(naam);
            transaktieModus = 2;
        }
        return resultaat;
    }
    if (aan == 0)
    {
        if (transaktieModus == 0 || transaktieModus == 1)
            return 3;
        if (transaktieModus != 2)
            return 2;
        if (weigerVervangenBestand())
            return 2;
        int resultaat = executeEnkel(wxS("release ") + maakNaamLiteraal(naam));
        if (resultaat == 0)
        {
            verwijderVanStapel(naam, true);
            if (savepointStapel.empty())
                transaktieModus = 0;
        }
        return resultaat;
    }
    return 2;
}

void SQLite3Basis::geefAlleSavepointsVrij()
{
    if (transaktieModus == 1)
        commitTransaktie();
    else
    {
        for (size_t i = savepointStapel.size(); i-- > 0;)
            executeEnkel(wxS("release ") + maakNaamLiteraal(savepointStapel[i]));
        savepointStapel.Clear();
    }
    transaktieModus = 0;
    volgTransaktieStatus();
}

int SQLite3Basis::zetPragmaModi(int journaalIndex, int synchroonIndex)
{
    const int modusBijIngang = transaktieModus;
    const bool journaalAnders = journaalIndex != journaalModus;
    const bool synchroonAnders = synchroonIndex != synchroonModus;
    if (!journaalAnders && !synchroonAnders)
        return 5;
    if ((journaalAnders && (journaalIndex < 0 || journaalIndex >= static_cast<int>(journaalModusNamen.size()))) ||
        (synchroonAnders && (synchroonIndex < 0 || synchroonIndex >= static_cast<int>(synchroonModusNamen.size()))))
        return 2;
    if (transaktieModus == 2)
    {
        // SQLite refuses or ignores these changes inside a transaction, and
        // releasing would commit work the user may still cancel.
        DLOG_FOUT("SQLite3Basis::zetPragmaModi")("%s", _("The journal mode and the synchronous level cannot be changed while save points are open.") + wxS(" ") + _("Release or undo the save points first."));
        return 2;
    }
    if (transaktieModus == 1)
        volgTransaktieStatus();
    if (transaktieOpen)
        geefAlleSavepointsVrij();
    volgTransaktieStatus();
    if (transaktieOpen)
    {
        // The commit failed (and was reported); nothing can change now.
        transaktieModus = modusBijIngang;
        return 2;
    }

    int resultaat = 5;
    bool fout = false;
    if (journaalAnders)
    {
        if (journaalModus == 4)
            execute(wxS("pragma wal_checkpoint"));
        resultaat = execute(wxS("pragma journal_mode=") + maakTekstLiteraal(journaalModusNamen[journaalIndex]));
        if (resultaat == 0)
        {
            int gelezen = leesJournaalModus();
            if (gelezen != journaalIndex)
            {
                // An in-memory database, for one, keeps its own journal.
                wxString nu = gelezen >= 0 ? journaalModusNamen[gelezen] : wxString(wxS("?"));
                DLOG_WAARSCHUWING("SQLite3Basis::zetPragmaModi")("%s", _("The journal mode could not be set to") + DesktopFunkties::tussenAanhalingstekens(journaalModusNamen[journaalIndex], true) + _("The database keeps the journal mode") + DesktopFunkties::tussenAanhalingstekens(nu, true));
                resultaat = 2;
            }
        }
        fout = resultaat != 0;
    }
    if (synchroonAnders)
    {
        resultaat = execute(wxS("pragma synchronous=") + maakTekstLiteraal(synchroonModusNamen[synchroonIndex]));
        if (resultaat == 0)
        {
            if (leesSynchroonModus() != synchroonIndex)
            {
                DLOG_WAARSCHUWING("SQLite3Basis::zetPragmaModi")("%s", _("The synchronous level could not be set to") + DesktopFunkties::tussenAanhalingstekens(synchroonModusNamen[synchroonIndex], true));
                resultaat = 2;
            }
        }
        fout = fout || resultaat != 0;
    }
    // Back to the mode the caller had; the next begin opens a transaction.
    transaktieModus = modusBijIngang;
    return fout ? 2 : resultaat;
}

int SQLite3Basis::leesJournaalModus()
{
    wxSQLite3ResultSet resultaat = executeQuery(wxS("pragma journal_mode"), true);
    wxString naam;
    try
    {
        if (resultaat.IsOk() && !resultaat.Eof())
            naam = resultaat.GetAsString(0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    naam.MakeUpper();
    int index = journaalModusNamen.Index(naam, true);
    journaalModus = index == wxNOT_FOUND ? -1 : index;
    return journaalModus;
}

int SQLite3Basis::leesSynchroonModus()
{
    wxSQLite3ResultSet resultaat = executeQuery(wxS("pragma synchronous"), true);
    wxString tekst;
    bool gelezen = false;
    try
    {
        if (resultaat.IsOk() && !resultaat.Eof())
        {
            tekst = resultaat.GetAsString(0);
            gelezen = true;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    if (!gelezen)
        return synchroonModus; // the failure was reported; keep what we knew
    int niveau = DesktopFunkties::leesInteger(tekst);
    if (niveau < 0 || niveau >= static_cast<int>(synchroonModusNamen.size()))
        return -1;
    synchroonModus = niveau;
    return synchroonModus;
}

int SQLite3Basis::controleerSynchroonModus()
{
    int journaal = leesJournaalModus();
    int synchroon = leesSynchroonModus();
    int vereist = journaal == 4 ? 1 : 2;
    if (synchroon == vereist)
        return 0;
    return zetPragmaModi(journaal, vereist);
}

int SQLite3Basis::walCheckpoint()
{
    return execute(wxS("pragma wal_checkpoint"));
}

int SQLite3Basis::stofzuig()
{
    if (alleenLezen)
        return 1;
    if (weigerVervangenBestand())
        return 2;
    const int resultaat = execute(wxS("vacuum"));
    schrijfUserVersion(geefProcesStempel());
    zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::schrijfUserVersion(uint32_t waarde)
{
    // Every stamp and every clearing of one is for the file we opened: the
    // file now at its path is another program's, and gets nothing of ours
    // (SQLite would refuse it and say no more than "readonly").
    if (isBestandVervangen() || slotOpgegeven)
        return 2;
    return execute(wxString::Format(wxS("pragma user_version=%d"), static_cast<int>(static_cast<int32_t>(waarde))));
}
