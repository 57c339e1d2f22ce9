/*
 * Keeps the path and flags of the database connection between runs, answers questions about the
 * file's name and state, and sorts SQLite failures into damage, a lock or another error. The
 * constructor only restores the stored choice; the connection stays closed (status 4) until open
 * uses bestandsNaam and alleenLezen. The destructor stores them again and then closes.
 * bestandsNaam also carries two special names, one for a memory database and one for no file, so
 * its name part decides more than a location. Two flags shared by the whole process decide whether
 * the path and read-only flag are stored at all.
 */
#include "sqLite3AppBasis.h"
#include "sqLite3Journaal.h"
#include "sqLite3FoutSoort.h"
#include "sqLite3StartKeuze.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "zembrelWxConfig.h"

#include <wx/filefn.h>
#include <wx/platinfo.h>

#include <sqlite3.h>
#include <unistd.h>

namespace
{
    const wxString CONFIG_GROEP = wxS("/Configuratie/Database");
    const wxString GEHEUGEN_NAAM = wxS(":memory:");

    wxArrayString maakLijst(std::initializer_list<const char*> namen)
    {
        wxArrayString lijst;
        for (const char* naam : namen)
            lijst.Add(wxString::FromAscii(naam));
        return lijst;
    }
}

// A marker in the name part of bestandsNaam, set by zetGeenBestand; open compares against it and
// returns 1 without touching the disk.
const wxString SQLite3Basis::GeslotenGeenBestand = wxS("&^$#@GeslotenGeenBestand@#$^&");
// The position of a name is its mode number. The constructor's synchroonModus 2 is thus FULL,
// which agrees with SQLite's own numbering of the synchronous levels.
const wxArrayString SQLite3Basis::journaalModusNamen =
    maakLijst({"DELETE", "TRUNCATE", "PERSIST", "MEMORY", "WAL", "OFF"});
const wxArrayString SQLite3Basis::synchroonModusNamen = maakLijst({"OFF", "NORMAL", "FULL", "EXTRA"});

SQLite3Basis::SQLite3Basis(ZembrelWxConfig* configuratie_, const wxString& standaardExtensie_)
    : wxSQLite3Database(),
      standaardExtensie(standaardExtensie_),
      journaalModus(0),
      synchroonModus(2),
      configuratie(configuratie_),
      transaktieModus(0),
      status(4),
      transaktieOpen(false),
      hoofdletterGevoelig(true),
      exacteOvereenkomst(false),
      gewijzigd(false),
      alleenLezen(false),
      versleuteld(false)
{
    SQLite3Journaal::installeer();
    leesConfiguratie();
    // Whatever extension the stored path had, this program's files carry
    // its own.
    bestandsNaam.SetExt(standaardExtensie);
}

SQLite3Basis::~SQLite3Basis()
{
    schrijfConfiguratie();
    // Only our own part of closing: a derived class is already gone.
    sluitVerbinding();
}

void SQLite3Basis::leesConfiguratie()
{
    if (!configuratie)
        return;
    configuratie->SetPath(CONFIG_GROEP);
    wxString pad;
    configuratie->Read(wxS("DBPad"), &pad, GEHEUGEN_NAAM);
    // A read-only start (-ro) stays read-only whatever was stored.
    bool opgeslagenAlleenLezen = false;
    configuratie->Read(wxS("IsAlleenLezenDB"), &opgeslagenAlleenLezen, false);
    alleenLezen = alleenLezen || opgeslagenAlleenLezen;
    // The current value doubles as the default, so a missing key changes nothing.
    configuratie->Read(wxS("IsVersleuteldeDB"), &versleuteld, versleuteld);
    if (pad == GEHEUGEN_NAAM)
    {
        bestandsNaam.SetName(GEHEUGEN_NAAM);
        bestandsNaam.SetExt(standaardExtensie);
    }
    else
        bestandsNaam.Assign(pad, wxPATH_NATIVE);
}

void SQLite3Basis::schrijfConfiguratie()
{
    if (!configuratie)
        return;
    configuratie->SetPath(CONFIG_GROEP);
    // For a temporary start choice the path and read-only flag stored earlier stay as they were,
    // while the keys below are still written.
    if (!SQLite3StartKeuze::isTijdelijk())
    {
        // The memory name goes out bare: GetFullPath would append the extension, and
        // leesConfiguratie would no longer recognise it by its exact comparison.
        configuratie->Write(wxS("DBPad"), isGeheugenDB() ? GEHEUGEN_NAAM : bestandsNaam.GetFullPath(wxPATH_NATIVE));
        configuratie->Write(wxS("IsAlleenLezenDB"), alleenLezen);
    }
    configuratie->Write(wxS("SQlite3Versie"), wxSQLite3Database::GetVersion());
    configuratie->Write(wxS("wxSQlite3Versie"), wxSQLite3Database::GetWrapperVersion());
    configuratie->Write(wxS("IsVersleuteldeDB"), versleuteld);
    configuratie->Flush();
}

// Looks at the disk only and needs no connection. Reading rights are enough for read-only use. The
// folder is not tested here; open does that itself and falls back to read-only.
bool SQLite3Basis::controleerPad(const wxFileName& bestand, bool alleenLezenGebruik)
{
    const wxString pad = bestand.GetFullPath();
    if (!wxFileName::FileExists(pad) || !wxFileName::IsFileReadable(pad))
    {
        DLOG_FOUT("SQLite3Basis::controleerPad")("%s", _("The given DB path:") + DesktopFunkties::tussenAanhalingstekens(pad, true) + _("is not readable."));
        return false;
    }
    if (alleenLezenGebruik)
        return true;
    if (wxFileName::IsFileWritable(pad))
        return true;
    DLOG_FOUT("SQLite3Basis::controleerPad")("%s", _("The given DB path:") + DesktopFunkties::tussenAanhalingstekens(pad, true) + _("is not writable."));
    return false;
}

wxString SQLite3Basis::geefExtensie() const
{
    wxString extensie = bestandsNaam.GetExt();
    return extensie.empty() ? standaardExtensie : extensie;
}

// With both arguments true, a file data.db opened read-only gives "data.db [read-only mode]"; a
// name without an extension gets no dot.
wxString SQLite3Basis::geefDBNaam(bool metExtensie, bool metAlleenLezenNotitie) const
{
    wxString naam = bestandsNaam.GetName();
    if (metExtensie && bestandsNaam.HasExt())
        naam += wxS(".") + bestandsNaam.GetExt();
    if (alleenLezen && metAlleenLezenNotitie)
        naam += wxS(" ") + _("[read-only mode]");
    return naam;
}

wxString SQLite3Basis::geefDBStatusTekst(bool metAlleenLezenNotitie) const
{
    // This test must come first: isGeheugenDB looks at the name alone and can be true while
    // nothing is open.
    if (!IsOpen())
        return _("No database present");
    if (isGeheugenDB())
        return _("A memory database");
    return geefDBNaam(false, metAlleenLezenNotitie);
}

wxFileName SQLite3Basis::geefBestandsNaam() const
{
    // When closed the result is an empty wxFileName, which haakAan recognises with IsOk, although
    // bestandsNaam itself may still hold a path.
    return IsOpen() ? bestandsNaam : wxFileName();
}

bool SQLite3Basis::isOpenEnSchrijfbaar(bool vereisSchrijfbaar) const
{
    return IsOpen() && !(vereisSchrijfbaar && alleenLezen);
}

bool SQLite3Basis::isGeheugenDB() const
{
    return bestandsNaam.GetName() == GEHEUGEN_NAAM;
}

uint32_t SQLite3Basis::geefProcesStempel() const
{
    // The stamp gives the process id 20 bits; a larger id is cut so that it
    // never spills into the operating-system field.
    uint32_t systeem = static_cast<uint32_t>(wxPlatformInfo::Get().GetOperatingSystemId());
    // Process 1048577 becomes 1 here, so equal stamps do not prove that the process is the same.
    uint32_t proces = static_cast<uint32_t>(getpid()) & 0xFFFFFu;
    return (systeem << 20) | proces;
}

namespace
{
    bool startKeuzeTijdelijk = false;
    bool startKeuzeAltijdTijdelijk = false;
}

bool SQLite3FoutSoort::isBeschadiging(int sqliteFout)
{
    // The wrapper's own code is 1000 exactly; SQLite's extended codes (an
    // I/O error of fsync is 1034) are judged by their primary code, the low
    // byte.
    if (sqliteFout <= 0 || sqliteFout == WXSQLITE_ERROR)
        return false;
    // For 1034 the low byte is 10, SQLITE_IOERR, so a failed read or write counts as damage too.
    const int basis = sqliteFout & 0xff;
    return basis == SQLITE_CORRUPT || basis == SQLITE_NOTADB || basis == SQLITE_IOERR;
}

bool SQLite3FoutSoort::isSlot(int sqliteFout)
{
    if (sqliteFout <= 0 || sqliteFout == WXSQLITE_ERROR)
        return false;
    // SQLite's extended code 517, a busy snapshot, has low byte 5, SQLITE_BUSY, and so counts as a
    // lock.
    const int basis = sqliteFout & 0xff;
    return basis == SQLITE_BUSY || basis == SQLITE_LOCKED;
}

wxString SQLite3FoutSoort::slotTekst()
{
    return _("The database file is locked by another program, which is writing to it or holds changes in it that it "
             "has not saved yet (another Morvik, or an sqlite3 shell with a transaction open, for one).") +
           wxS(" ") + _("This step was not carried out and nothing of it was stored.") + wxS(" ") +
           _("Try again once the other program has saved its changes or closed the file.");
}

void SQLite3Basis::zetSlotWacht()
{
    // SQLite's wrapper waits a minute for a lock by default, with the
    // window frozen all that time; the holder of such a lock keeps it
    // until its user saves, so waiting longer than a save takes helps
    // nobody: the step is refused in words instead.
    try
    {
        // open calls this before its first query, so that query already has the short wait. If
        // setting it fails, the failure is reported and the connection stays open.
        if (IsOpen())
            SetBusyTimeout(SLOT_WACHTTIJD_MS);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
}

void SQLite3StartKeuze::houdTijdelijk(bool altijd)
{
    startKeuzeTijdelijk = true;
    startKeuzeAltijdTijdelijk = altijd;
}

void SQLite3StartKeuze::gebruikerKoos()
{
    // After houdTijdelijk(false) the user's own choice ends the temporary state and is stored from
    // then on; after houdTijdelijk(true) the state remains.
    startKeuzeTijdelijk = startKeuzeAltijdTijdelijk;
}

bool SQLite3StartKeuze::isTijdelijk()
{
    return startKeuzeTijdelijk;
}

// Only builds the text for a caller that reports in its own words; meldSQLiteFout is the one that
// shows a message.
wxString SQLite3Basis::foutTekst(const wxSQLite3Exception& fout)
{
    return SQLite3FoutSoort::isSlot(fout.GetExtendedErrorCode()) ? SQLite3FoutSoort::slotTekst() : fout.GetMessage();
}

void SQLite3Basis::meldSQLiteFout(const wxSQLite3Exception& fout)
{
    // SQLite's own message for a lock goes to the trace only. Being static, this method leaves
    // status alone, so a caller that wants the failure recorded must do so itself, as open does
    // with merkFout.
    if (SQLite3FoutSoort::isSlot(fout.GetExtendedErrorCode()))
    {
        DLOG_TRACE("(SQLite3Basis::meldSQLiteFout) : %s", fout.GetMessage());
        DesktopFunkties::wxErrorVeilig(SQLite3FoutSoort::slotTekst());
        return;
    }
    wxString bericht = _("SQLite3 error:") + DesktopFunkties::tussenAanhalingstekens(fout.GetMessage(), true);
    DLOG_TRACE("(SQLite3Basis::meldSQLiteFout) : %s", bericht);
    DesktopFunkties::wxErrorVeilig(bericht);
}
