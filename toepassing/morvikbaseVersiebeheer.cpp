// The database file under version control: committing, updating and
// reverting it with the window's DesktopVBS, the state queries the start
// asks, and the clean-up of the recent-file history.
//
// A tool only ever sees a complete file: before a commit every page of the
// write-ahead log is in it, and an update or revert works on the closed
// file, never beside a log or journal of the old one, which SQLite would
// otherwise play into the new file at the next open.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVBS.h"

#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
    // SQLite's mark at the start of a journal that still has to be played
    // back; a journal without it (truncated or zeroed) is harmless.
    bool isLevendJournaal(const wxString& pad)
    {
        if (!wxFileName::FileExists(pad))
            return false;
        wxFileInputStream invoer(pad);
        unsigned char kop[8] = {};
        if (!invoer.IsOk() || !invoer.ReadAll(kop, sizeof kop))
            return false;
        static const unsigned char merk[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
        return std::equal(std::begin(kop), std::end(kop), std::begin(merk));
    }

    bool isNietLeeg(const wxString& pad)
    {
        return wxFileName::FileExists(pad) && wxFileName::GetSize(pad) != 0;
    }

    // Two database files that differ at most in what every open and close
    // writes into the header: the change counter (bytes 24-27), the open
    // stamp in user_version (60-63) and the counter's copy with the SQLite
    // version (92-99).
    bool verschiltAlleenInKop(const wxString& a, const wxString& b)
    {
        wxFileInputStream eerste(a);
        wxFileInputStream tweede(b);
        if (!eerste.IsOk() || !tweede.IsOk() || eerste.GetLength() != tweede.GetLength())
            return false;
        std::vector<char> x(65536);
        std::vector<char> y(65536);
        size_t positie = 0;
        for (;;)
        {
            eerste.Read(x.data(), x.size());
            tweede.Read(y.data(), y.size());
            const size_t n = eerste.LastRead();
            if (n != tweede.LastRead())
                return false;
            if (n == 0)
                return true;
            for (size_t i = 0; i < n; ++i)
            {
                const size_t p = positie + i;
                const bool boekhouding = (p >= 24 && p < 28) || (p >= 60 && p < 64) || (p >= 92 && p < 100);
                if (!boekhouding && x[i] != y[i])
                    return false;
            }
            positie += n;
        }
    }
}

bool MorvikApplikatie::isAlleenBoekhoudingGewijzigd(DesktopVBS& vbs, const wxFileName& bestand)
{
    const wxString basis = wxFileName::CreateTempFileName(wxS("morvikbasis"));
    if (basis.empty())
        return false;
    const bool alleenKop = vbs.schrijfBasisVersie(bestand, basis) == 0 && verschiltAlleenInKop(bestand.GetFullPath(), basis);
    wxRemoveFile(basis);
    return alleenKop;
}

bool MorvikApplikatie::heeftAchtergelatenLog(const wxFileName& bestand)
{
    const wxString pad = bestand.GetFullPath();
    return isNietLeeg(pad + wxS("-wal")) || isLevendJournaal(pad + wxS("-journal"));
}

int MorvikApplikatie::schrijfLogInBestand()
{
    if (!isOpen() || leesJournaalModus() != 4)
        return 0;
    int bezet = 1;
    int frames = -1;
    int geschreven = -2;
    {
        wxSQLite3ResultSet rij = executeQuery(wxS("pragma wal_checkpoint(TRUNCATE)"), true);
        try
        {
            if (rij.IsOk() && !rij.Eof())
            {
                bezet = rij.GetInt(0);
                frames = rij.GetInt(1);
                geschreven = rij.GetInt(2);
            }
            rij.Finalize();
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
        }
    }
    if (bezet == 0 && frames == geschreven)
        return 0;
    DLOG_FOUT("MorvikApplikatie::schrijfLogInBestand")
    ("%s", _("Not every change could be written from the write-ahead log into the database file.") + wxS(" ") +
               _("Another program may be reading the database."));
    return 2;
}

int MorvikApplikatie::metEigenOpenStempel(bool sluitNa, const std::function<int()>& werk)
{
    // The tool gets a file without an open stamp, but while we hold the
    // file it keeps the stamp it had: a second program started on it
    // during or after the tool's run must still be asked. Whatever the
    // tool did, unless the file is closed right after, which clears it.
    const bool schrijvend = isOpen() && !isAlleenLezen();
    const uint32_t stempel = schrijvend ? static_cast<uint32_t>(leesUserVersion()) : 0;
    const int resultaat = werk();
    // A stamp found now is another program's, which opened the file while
    // it was closed: its start is the one that asks.
    if (!sluitNa && stempel != 0 && isOpen() && !isAlleenLezen() && leesUserVersion() == 0)
        schrijfUserVersion(stempel);
    return resultaat;
}

int MorvikApplikatie::werkOpGeslotenBestand(bool alleenLezen, const std::function<int()>& werk, int& werkResultaat)
{
    werkResultaat = -1;
    const wxFileName bestand = geefBestandsNaam();
    // A file replaced under us is another program's, or nobody's: no tool
    // gets it from us, nor is it closed (the roads said so first).
    if (isBestandVervangen())
    {
        werkResultaat = BESTAND_VERVANGEN;
        return 0;
    }
    // Every tool's change of the file comes through here. Under a program
    // that still has the file open, the tool would replace or revert it
    // and that program's work would go: such a file is left alone.
    if (isInGebruikDoorAnder())
    {
        werkResultaat = ANDER_HOUDT_BESTAND;
        DLOG_FOUT("MorvikApplikatie::werkOpGeslotenBestand")
        ("%s", _("Another program holds the database file") +
                   DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true) +
                   _("for writing: version control neither updated nor reverted it, and ran no command on it.") +
                   wxS(" ") + _("Close the database in the other program, then close it here and open it again."));
        return 0;
    }
    return metEigenOpenStempel(false, [&] {
        if (!isAlleenLezen())
            schrijfLogInBestand();
        sluit();
        if (heeftAchtergelatenLog(bestand))
            DLOG_FOUT("MorvikApplikatie::werkOpGeslotenBestand")
            ("%s", _("The version control tool was not run: a write-ahead log or journal of the database is left beside") +
                       DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true) +
                       _("and would spoil the file the tool makes."));
        else
            werkResultaat = werk();
        return openDB(bestand, alleenLezen, wxEmptyString);
    });
}

int MorvikApplikatie::commitDatabaseNaarVBS(DesktopVBS& vbs, bool forceer, bool sluitNa)
{
    if ((!isGewijzigd() && !forceer) || isGeheugenDB())
        return 1;
    // The file now at the path is not the one we opened: it is never
    // handed to the tool from here (the road that asked said so).
    if (isBestandVervangen())
        return BESTAND_VERVANGEN;

    const bool schrijvend = isOpen() && !isAlleenLezen();
    if (schrijvend)
    {
        int resultaat = commitTransaktie();
        // After the stop the day's row is written already and no
        // collection or project is current: writing it again would lose
        // the selection the next start reopens.
        if (resultaat == 0 && (!huidigeVerzamelingNaam.empty() || !huidigProjektNaam.empty()))
            resultaat = static_cast<int>(schrijfDBOverzicht());
        if (resultaat == 0)
            resultaat = commitTransaktie();
        // In save-point mode the commit step gives 1: nothing to commit.
        if (resultaat != 0)
            return resultaat;
    }

    const wxFileName bestand = geefBestandsNaam();
    const wxString fout = _("Morvik encountered an error whilst committing the database") +
                          DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true) +
                          _("to the version control repository.");
    const int werkKopie = vbs.controleerOpVBS(bestand);
    if (werkKopie == 1)
        return 1;
    if (werkKopie != 0)
    {
        // Nothing was committed: never a success. A tool that could not be
        // started, or a file in no working copy, stays that cause.
        DLOG_FOUT("MorvikApplikatie::commitDatabaseNaarVBS")("%s", fout);
        return werkKopie == 3 ? 3 : werkKopie == 2 ? NIET_TE_CONTROLEREN : 2;
    }
    if (!wxFileName::FileExists(bestand.GetFullPath()))
        return 2;

    // The tool's question while the file still has its stamp: it may stay
    // open for a long time.
    if (!vbs.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand))
        return 5;
    const int resultaat = metEigenOpenStempel(sluitNa, [&] {
        if (schrijvend)
        {
            // The committed file is a closed one, without our stamp.
            schrijfUserVersion(0);
            int klaar = commitTransaktie();
            // The tool copies the file alone: every page must be in it.
            if (klaar == 0 && geefJournaalModus() == 4)
                klaar = schrijfLogInBestand();
            if (klaar != 0)
                return klaar;
        }
        const int gedaan = vbs.commit(bestand, false);
        if (gedaan == 0)
            wisGewijzigd();
        else if (gedaan != 1 && gedaan != 5)
            DLOG_FOUT("MorvikApplikatie::commitDatabaseNaarVBS")("%s", fout);
        return gedaan;
    });
    // An answer the tool never came to use is not the next commit's.
    vbs.vergeetBevestiging();
    return resultaat;
}

int MorvikApplikatie::updateDatabaseUitVBS(DesktopVBS& vbs, bool alleenLezen)
{
    if (!isOpen() || isGeheugenDB())
        return 1;
    const wxFileName bestand = geefBestandsNaam();
    if (!wxFileName::FileExists(bestand.GetFullPath()))
        return 2;
    const int werkKopie = vbs.controleerOpVBS(bestand);
    if (werkKopie != 0)
        return werkKopie == 3 ? 3 : 5;
    const int actueel = vbs.isActueel(bestand);
    if (actueel != 0)
        return actueel;

    // Asked while the file is still ours, with its stamp: closed, it could
    // be taken by another program while the question is open.
    if (!vbs.bevestigVooraf(DesktopVBS::Wijziging::update, bestand))
        return 5;
    int bijgewerkt = -1;
    const int heropend = werkOpGeslotenBestand(
        alleenLezen,
        [&] {
            // A file changed since its last commit would meet the newer one
            // in a conflict svn leaves behind and git refuses: only our own
            // open stamp and change counter may be given up for the update.
            if (vbs.isOngewijzigd(bestand) == 0)
            {
                if (!isAlleenBoekhoudingGewijzigd(vbs, bestand))
                {
                    DLOG_FOUT("MorvikApplikatie::updateDatabaseUitVBS")
                    ("%s", _("The database file has changes that are not in the repository.") + wxS(" ") +
                               _("Commit or revert them before you update."));
                    return 2;
                }
                if (vbs.herstelStil(bestand) != 0)
                    return 2;
            }
            return vbs.update(bestand, false);
        },
        bijgewerkt);
    vbs.vergeetBevestiging();
    if (bijgewerkt == 2 || bijgewerkt == 3)
        DLOG_FOUT("MorvikApplikatie::updateDatabaseUitVBS")
        ("%s", _("Morvik encountered an error whilst updating the database") +
                   DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true) +
                   _("from the version control repository."));
    if (heropend != 0)
        return heropend;
    // The file is open again in every case; the result says whether it is
    // the repository's.
    switch (bijgewerkt)
    {
    case 0:
    case 3:
    case 5:
    case ANDER_HOUDT_BESTAND:
    case BESTAND_VERVANGEN:
        return bijgewerkt;
    default:
        return 2;
    }
}

int MorvikApplikatie::herstelDatabaseUitVBS(DesktopVBS& vbs, bool alleenLezen)
{
    if (!isOpen() || isGeheugenDB())
        return 1;
    const wxFileName bestand = geefBestandsNaam();
    if (!wxFileName::FileExists(bestand.GetFullPath()))
        return 2;

    // As the update: asked while the file is still ours.
    if (!vbs.bevestigVooraf(DesktopVBS::Wijziging::revert, bestand))
        return 5;
    int hersteld = -1;
    const int heropend = werkOpGeslotenBestand(alleenLezen, [&] { return vbs.revert(bestand, false); }, hersteld);
    vbs.vergeetBevestiging();
    if (heropend != 0)
        return heropend;
    switch (hersteld)
    {
    case 0:
    case 3:
    case 5:
    case ANDER_HOUDT_BESTAND:
    case BESTAND_VERVANGEN:
        return hersteld;
    default:
        // No working copy, a failed tool, or not run at all: the file was
        // not reverted.
        return 2;
    }
}

int MorvikApplikatie::isDatabaseOngewijzigdInVBS(DesktopVBS& vbs)
{
    const wxFileName bestand = geefBestandsNaam();
    if (!wxFileName::FileExists(bestand.GetFullPath()))
        return 2;
    if (vbs.controleerOpVBS(bestand) != 0)
        return 1;
    const int ongewijzigd = vbs.isOngewijzigd(bestand);
    // Our own open stamp and change counter are no local change.
    if (ongewijzigd == 0 && isAlleenBoekhoudingGewijzigd(vbs, bestand))
        return 1;
    return ongewijzigd;
}

int MorvikApplikatie::isDatabaseActueelInVBS(DesktopVBS& vbs)
{
    const wxFileName bestand = geefBestandsNaam();
    if (!wxFileName::FileExists(bestand.GetFullPath()))
        return 2;
    // A tool that could not be started knows nothing of a newer version,
    // nor does one outside a working copy: neither is "up to date".
    const int werkKopie = vbs.controleerOpVBS(bestand);
    if (werkKopie == 3 || werkKopie == 1)
        return werkKopie;
    if (werkKopie != 0)
        return NIET_TE_CONTROLEREN;
    return vbs.isActueel(bestand);
}

bool MorvikApplikatie::controleerGeschiedenisBestanden(wxFileHistory& geschiedenis)
{
    wxArrayString kopie;
    for (size_t i = 0; i < geschiedenis.GetCount(); ++i)
        kopie.Add(geschiedenis.GetHistoryFile(i));
    const wxFileName open = isOpen() ? geefBestandsNaam() : wxFileName();

    bool verwijderd = false;
    for (const wxString& pad : kopie)
    {
        if (open.IsOk() && wxFileName(pad).SameAs(open))
        {
            DLOG_TRACE("(MorvikApplikatie::controleerGeschiedenisBestanden) : %s is de open database.", pad);
            continue;
        }
        if (wxFileName::FileExists(pad) && wxFileName::IsFileReadable(pad) && wxFileName::IsFileWritable(pad))
        {
            DLOG_TRACE("(MorvikApplikatie::controleerGeschiedenisBestanden) : %s blijft.", pad);
            continue;
        }
        // Where the entry stands now, looked up by its exact text.
        for (size_t i = 0; i < geschiedenis.GetCount(); ++i)
        {
            if (geschiedenis.GetHistoryFile(i) == pad)
            {
                geschiedenis.RemoveFileFromHistory(i);
                verwijderd = true;
                DLOG_TRACE("(MorvikApplikatie::controleerGeschiedenisBestanden) : %s verwijderd.", pad);
                break;
            }
        }
    }
    return verwijderd;
}
