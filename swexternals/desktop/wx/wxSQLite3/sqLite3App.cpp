#include "sqLite3App.h"
#include "desktopBesturingssysteem.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <cerrno>
#include <fstream>

#include <signal.h>
#include <sys/vfs.h>

namespace
{
    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // GTK reports no path for a dialog that was answered without being
    // shown (a test's answer); its folder and name are kept all the same.
    wxFileName gekozenBestand(const wxFileDialog& dialoog)
    {
        wxString pad = dialoog.GetPath();
        if (pad.empty())
            return wxFileName(dialoog.GetDirectory(), dialoog.GetFilename());
        return wxFileName(pad);
    }

    // A file system that other computers write to as well: a process id in
    // a stamp there may name a process of another computer.
    bool isGedeeld(const wxString& pad)
    {
        struct statfs systeem;
        if (::statfs(pad.utf8_str(), &systeem) != 0)
            return true;
        switch (static_cast<unsigned long>(systeem.f_type))
        {
        case 0x6969UL:     // NFS
        case 0x517BUL:     // SMB
        case 0xFF534D42UL: // CIFS
        case 0xFE534D42UL: // SMB2
        case 0x65735546UL: // FUSE (sshfs and the like)
        case 0x01021997UL: // 9P
        case 0x5346414FUL: // AFS
        case 0x00C36400UL: // Ceph
            return true;
        default:
            return false;
        }
    }

    // Whether a process other than this one, whose id ends in the bits a
    // stamp keeps, runs on this computer (another's thread counts too: it
    // may be that process; our own threads do not).
    bool draaitHier(uint32_t procesBits)
    {
        long grootste = 1L << 22;
        std::ifstream("/proc/sys/kernel/pid_max") >> grootste;
        for (long pid = procesBits; pid <= grootste && pid < (1L << 22); pid += 1L << 20)
        {
            if (pid <= 0 || wxFileName::DirExists(wxString::Format(wxS("/proc/self/task/%ld"), pid)))
                continue;
            if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)
                return true;
        }
        return false;
    }
}

SQLite3App::SQLite3App(const wxString& applikatieNaam, const wxString& extensie)
    : DesktopApp(applikatieNaam, extensie), SQLite3Basis(geefConfig(), extensie)
{
}

SQLite3App::~SQLite3App()
{
    // Our own stamp never stays behind in a file we close.
    if (isOpen())
        SQLite3App::sluit();
}

wxString SQLite3App::geefDatabaseWildcard() const
{
    const wxString patroon = wxS("*.") + geefExtensie();
    return applikatieNaam + wxS(" ") + _("files") + wxS(" (") + patroon + wxS(")|") + patroon;
}

wxString SQLite3App::geefStartMap() const
{
    return geefDataBestandNaam(wxEmptyString).GetPath(wxPATH_GET_VOLUME);
}

bool SQLite3App::vraagSluitenOpenDB()
{
    if (!isOpen())
        return true;
    wxMessageDialog vraag(geefHoofdVenster(),
                          _("A Database file is already opened and in use.\nDo you want to close it and proceed?"),
                          _("Database") + geciteerd(geefDBNaam(true, false)) + _("is already opened"),
                          wxYES_NO | wxICON_EXCLAMATION);
    if (!DesktopFunkties::isJa(vraag))
        return false;
    sluit();
    return true;
}

int SQLite3App::nieuweDB(const wxString& sleutel)
{
    if (!vraagSluitenOpenDB())
        return 1;
    wxFileDialog dialoog(geefHoofdVenster(), _("Please choose the storage path where the new database will be stored."),
                         geefStartMap(), wxEmptyString, geefDatabaseWildcard(),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialoog.ShowModal() != wxID_OK)
        return 1;
    wxFileName bestand = gekozenBestand(dialoog);
    // The GTK save dialog adds no extension; our files carry one.
    if (bestand.GetExt().empty())
        bestand.SetExt(geefExtensie());
    zetLaatsteDataPad(bestand);
    const wxString pad = bestand.GetFullPath();
    const bool bestond = wxFileName::FileExists(pad);
    if (bestond && wxFileName(pad).GetExt() == geefExtensie())
    {
        // Opening it would pass its old data off as a new database, and
        // replacing it would lose them: a new database gets a new file.
        DLOG_FOUT("SQLite3App::nieuweDB")("%s", _("The file") + geciteerd(pad) + _("already exists.") + wxS(" ") +
                                                   _("A new database is never made over an existing file; please choose another name."));
        return 1;
    }
    if (!sleutel.empty())
    {
        DLOG_FOUT("SQLite3App::nieuweDB")("%s", _("Encrypted databases are not supported by this program.") + wxS(" ") + _("The database was not created."));
        return 2;
    }
    try
    {
        Open(pad, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        zetSlotWacht();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    if (!isOpen())
    {
        DLOG_FOUT("SQLite3App::nieuweDB")("%s", (bestond ? _("Could not open the database:") : _("Could not create the database:")) + geciteerd(pad) + wxS("."));
        return 2;
    }
    // A new database is for writing, whatever the previous one was.
    zetAlleenLezen(false);
    zetBestandsNaam(bestand);
    houdBestandVast();
    // The stamp is the first write: a file that is no database, or that
    // cannot be written, fails here and is not kept open.
    if (schrijfUserVersion(geefOpenStempel()) != 0)
    {
        SQLite3Basis::sluit();
        DLOG_FOUT("SQLite3App::nieuweDB")("%s", (bestond ? _("Could not open the database:") : _("Could not create the database:")) + geciteerd(pad) + wxS("."));
        return 2;
    }
    zetStatus(0);
    return 0;
}

int SQLite3App::openDB(const wxFileName& bestand, bool alleenLezenVerzoek, const wxString& sleutel)
{
    if (!vraagSluitenOpenDB())
        return 1;
    const wxString pad = bestand.GetFullPath();
    if (!bestand.GetFullName().empty() && bestand.GetExt() == geefExtensie() && wxFileName::FileExists(pad) &&
        wxFileName::IsFileReadable(pad))
    {
        zetBestandsNaam(bestand);
        int resultaat = open(alleenLezenVerzoek, sleutel);
        zetLaatsteDataPad(bestand);
        return resultaat;
    }
    wxFileDialog dialoog(geefHoofdVenster(),
                         _("Select the") + DesktopFunkties::tussenSpaties(applikatieNaam) + _("database to be opened."),
                         geefStartMap(), wxEmptyString, geefDatabaseWildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                         wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialoog.ShowModal() != wxID_OK)
        return 1;
    wxFileName gekozen = gekozenBestand(dialoog);
    if (!controleerPad(gekozen, alleenLezenVerzoek))
        return 2;
    zetBestandsNaam(gekozen);
    int resultaat = open(alleenLezenVerzoek, sleutel);
    zetLaatsteDataPad(gekozen);
    return resultaat;
}

int SQLite3App::backupDBStandaard(bool maakStandaard)
{
    return backupDB(wxEmptyString, maakStandaard);
}

int SQLite3App::backupDB(const wxString& achtervoegsel, bool maakStandaard)
{
    if (!isOpen())
    {
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("You cannot backup the database, because no database is active."));
        return 2;
    }
    if (!wxSQLite3Database::HasBackupSupport())
    {
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("Your SQlite library with version") + DesktopFunkties::tussenSpaties(wxSQLite3Database::GetVersion()) + _("does not have backup/restore support.\nStoring the database does not work!"));
        return 2;
    }
    if (isSavepointModus())
    {
        // A copy taken by this connection while it writes would wait for
        // itself for ever, and releasing would keep work that may still be
        // cancelled.
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("The database cannot be backed up while save points are open.") + wxS(" ") + _("Release or undo the save points first."));
        return 2;
    }

    wxString voorstel;
    if (!isGeheugenDB())
    {
        voorstel = geefDBNaam(false, false);
        if (!achtervoegsel.empty())
            voorstel += wxS("_") + achtervoegsel;
        voorstel = DesktopFunkties::maakVeiligeBestandsNaam(voorstel).Left(24);
    }
    const wxString bericht = isGeheugenDB()
        ? _("Select the new path for storing the (temporary) database of the") + geciteerd(applikatieNaam) + _("application.")
        : _("Select the path for storing a backup copy of the") + geciteerd(applikatieNaam) + _("database.");
    wxFileDialog dialoog(geefHoofdVenster(), bericht, geefStartMap(), voorstel, geefDatabaseWildcard(),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    int antwoord = dialoog.ShowModal();
    if (antwoord == wxID_CANCEL)
        return 1;
    if (antwoord != wxID_OK)
        return 3;
    wxFileName doel = gekozenBestand(dialoog);
    if (doel.GetExt() != geefExtensie())
    {
        // The GTK save dialog adds no extension, and a file without ours is
        // one the program does not open; the dialog asked about the name as
        // typed, so the one with the extension is asked about here.
        doel.SetFullName(doel.GetFullName() + wxS(".") + geefExtensie());
        if (doel.FileExists())
        {
            wxMessageDialog vraag(geefHoofdVenster(),
                                  _("The file") + geciteerd(doel.GetFullName()) + _("already exists. Do you want to replace it?"),
                                  _("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (!DesktopFunkties::isJa(vraag))
                return 1;
        }
    }

    wxFileName huidig = geefBestandsNaam();
    if (!isGeheugenDB() && huidig.SameAs(doel))
    {
        wxMessageDialog fout(geefHoofdVenster(),
                             _("You cannot backup the database to the file your current database is based on.") + wxS("\n") + _("Please select an other file."),
                             _("Error writing a backup copy to current DB location"), wxOK | wxICON_ERROR);
        fout.ShowModal();
        return 1;
    }
    if (geefJournaalModus() == 4)
    {
        wxMessageDialog vraag(geefHoofdVenster(),
                              _("Your database is using an journalling mechanism that does not work on a network drive.") + wxS("\n") +
                                  _("In case you just selected a network path, you should break off this action!") + wxS("\n") +
                                  _("Do you wish to proceed?"),
                              _("Network drive storage will not work."), wxYES_NO | wxICON_EXCLAMATION);
        if (!DesktopFunkties::isJa(vraag))
            return 1;
    }

    commitTransaktie();
    bool schrijvend = false;
    try
    {
        schrijvend = !GetAutoCommit();
    }
    catch (const wxSQLite3Exception&)
    {
    }
    if (schrijvend)
    {
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("The database cannot be backed up while a transaction is open.") + wxS(" ") + _("No copy was made."));
        return 2;
    }

    // The copy is written beside the target and renamed when complete, so
    // a failed copy never leaves a half database under the chosen name.
    const wxString tijdelijk = wxFileName::CreateTempFileName(wxFileName(doel.GetPath(), wxS(".") + doel.GetName()).GetFullPath());
    if (tijdelijk.empty())
    {
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("The backup copy could not be written to") + geciteerd(doel.GetFullPath()) + _("No copy was made."));
        return 2;
    }
    try
    {
        Backup(tijdelijk, wxEmptyString, wxS("main"));
        // The copy is a closed file: our open stamp in it would make its
        // next opening ask about a program that never had it open.
        wxSQLite3Database kopie;
        kopie.Open(tijdelijk, wxEmptyString, WXSQLITE_OPEN_READWRITE);
        kopie.ExecuteUpdate(wxS("pragma user_version=0"));
        kopie.Close();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        wxRemoveFile(tijdelijk);
        return 2;
    }
    if (!wxRenameFile(tijdelijk, doel.GetFullPath(), true))
    {
        wxRemoveFile(tijdelijk);
        DLOG_FOUT("SQLite3App::backupDB")("%s", _("The backup copy could not be written to") + geciteerd(doel.GetFullPath()) + _("No copy was made."));
        return 2;
    }

    zetLaatsteDataPad(doel);
    wisGewijzigd();
    if (maakStandaard)
    {
        if (isGeheugenDB())
            zetBestandsNaam(doel);
        else
        {
            wxMessageDialog vraag(geefHoofdVenster(),
                                  _("Do you want to set this database location as the default database for this application?"),
                                  _("Database") + geciteerd(doel.GetName()), wxYES_NO | wxICON_QUESTION);
            if (DesktopFunkties::isJa(vraag))
                zetBestandsNaam(doel);
        }
    }
    return 0;
}

wxString SQLite3App::geefBesturingssysteemNaam(uint32_t stempel) const
{
    return DesktopBesturingssysteem::geefNaam(geefBesturingssysteemUitStempel(stempel));
}

uint32_t SQLite3App::maakStempel(pid_t proces) const
{
    return (geefOpenStempel() & 0xFFF00000u) | (static_cast<uint32_t>(proces) & 0xFFFFFu);
}

bool SQLite3App::kanNogHouden(uint32_t stempel) const
{
    if (geefBesturingssysteemUitStempel(stempel) != geefBesturingssysteemUitStempel(geefOpenStempel()))
        return true;
    return isGedeeld(geefBestandsNaam().GetFullPath()) || draaitHier(geefProcesIdUitStempel(stempel));
}

SQLite3App::Gebruik SQLite3App::geefGebruik(uint32_t* stempel)
{
    uint32_t gevonden = 0;
    Gebruik gebruik = Gebruik::vrij;
    if (isOpen() && !isGeheugenDB())
    {
        const uint32_t eigen = geefOpenStempel();
        const uint32_t opgeslagen = static_cast<uint32_t>(leesUserVersion());
        const pid_t houder = geefAndereHouder();
        if (houder != 0)
        {
            // The system knows it is held: named by the stamp in the file
            // when that is the holder's.
            gebruik = Gebruik::ander;
            gevonden = houder < 0 ? opgeslagen : maakStempel(houder);
            if (houder > 0 && opgeslagen != 0 && opgeslagen != eigen &&
                geefProcesIdUitStempel(opgeslagen) == geefProcesIdUitStempel(gevonden))
                gevonden = opgeslagen;
        }
        else
        {
            // No hold: a stamp speaks for a program that keeps none, as
            // long as that program may still have the file.
            for (uint32_t vreemd : {opgeslagen, overgenomenStempel})
            {
                if (vreemd != 0 && vreemd != eigen && kanNogHouden(vreemd))
                {
                    gebruik = Gebruik::ander;
                    gevonden = vreemd;
                    break;
                }
            }
            if (gebruik == Gebruik::vrij && opgeslagen != 0 && opgeslagen != eigen)
            {
                gebruik = Gebruik::beeindigd;
                gevonden = opgeslagen;
            }
        }
    }
    if (stempel)
        *stempel = gevonden;
    return gebruik;
}

int SQLite3App::controleerGelijktijdigGebruik()
{
    if (isAlleenLezen())
    {
        zetStatus(0);
        return 0;
    }
    const uint32_t eigen = geefOpenStempel();
    // Our own mark: this opening has the file already (taken over at the
    // question, or nobody else had it), and is not asked again.
    if (static_cast<uint32_t>(leesUserVersion()) == eigen)
    {
        zetStatus(0);
        return 0;
    }
    uint32_t vreemd = 0;
    const Gebruik gebruik = geefGebruik(&vreemd);
    if (gebruik == Gebruik::vrij)
    {
        if (static_cast<uint32_t>(leesUserVersion()) != eigen)
            schrijfUserVersion(eigen);
        zetStatus(0);
        return 0;
    }

    const wxString naam = geciteerd(geefDBNaam(true, false));
    const wxString systeem = DesktopFunkties::tussenSpaties(geefBesturingssysteemNaam(vreemd));
    const wxString proces = DesktopFunkties::tussenSpaties(wxString::Format(wxS("%u"), geefProcesIdUitStempel(vreemd)));
    wxString bericht;
    if (gebruik == Gebruik::ander)
        bericht = _("Database") + naam + _("is already opened in read-write mode on another computer running") + systeem +
                  _("with process ID") + proces + wxS(".") + wxS("\n") +
                  _("This could lead to temporary lock-ups for you or the other process.");
    else
        bericht = _("Database") + naam + _("is marked as already opened in read-write mode by a program on this computer running") +
                  systeem + _("with process ID") + proces + wxS(".") + wxS("\n") +
                  _("That mark was left by a program that has ended: no program holds the file now.");
    bericht += wxS("\n\n") + _("What would you like to do?");
    wxMessageDialog vraag(geefHoofdVenster(), bericht, _("The database file is already opened in read-write mode."),
                          wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION | wxCENTRE);
    vraag.SetYesNoCancelLabels(_("Prevent lock-ups and open in read-only mode"), _("Continue opening in read-write mode"),
                               wxID_CANCEL);
    switch (DesktopFunkties::geefAntwoord(vraag))
    {
    case wxID_YES:
        sluit();
        return open(true, wxEmptyString) == 0 ? 1 : 2;
    case wxID_NO:
        // Our stamp goes over the other program's. One that keeps no hold
        // of its own still has the file under it: remembered, so that its
        // file stays its own while it runs, and marked again as ours goes.
        overgenomenStempel = gebruik == Gebruik::ander && geefAndereHouder() == 0 ? vreemd : 0;
        // Another program's lock keeps our mark out (said in words): the
        // file is not ours to write, and the start, which would only ask
        // again, does not go on.
        if (schrijfUserVersion(eigen) != 0)
        {
            overgenomenStempel = 0;
            return NIET_GEOPEND;
        }
        zetStatus(0);
        return 1;
    default:
        // The user's choice not to open the file, no failure.
        return NIET_GEOPEND;
    }
}

void SQLite3App::sluit()
{
    // A file replaced under us never had our stamp, and gets nothing of ours.
    if (isOpen() && !isAlleenLezen() && !isBestandVervangen() && !isSlotOpgegeven())
    {
        const uint32_t eigen = geefOpenStempel();
        const uint32_t opgeslagen = static_cast<uint32_t>(leesUserVersion());
        const pid_t houder = geefAndereHouder();
        // The file stays marked while anyone still holds it, whoever opened
        // it first: with the stamp of one who does.
        uint32_t blijft = opgeslagen;
        if (houder != 0)
        {
            if (opgeslagen == 0 || opgeslagen == eigen)
                blijft = houder > 0 ? maakStempel(houder) : eigen;
        }
        else if (opgeslagen == eigen)
            blijft = overgenomenStempel != 0 && kanNogHouden(overgenomenStempel) ? overgenomenStempel : 0;
        if (blijft != opgeslagen)
            schrijfUserVersion(blijft);
    }
    overgenomenStempel = 0;
    SQLite3Basis::sluit();
}

void SQLite3App::meldWijziging()
{
    wijzigingGemeld(isTransaktieOpen());
}

void SQLite3App::wijzigingGemeld(bool)
{
}
