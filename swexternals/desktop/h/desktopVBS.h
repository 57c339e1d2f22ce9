#ifndef DESKTOPVBS_H
#define DESKTOPVBS_H

// Version control of one file with the svn or git command-line tools. The
// object never talks to a repository itself: it runs the tool the user
// located, on the file's folder, and shows what the tool wrote as log
// records. The main window owns one; its settings live in the group
// "/Configuratie/VBS" and are written back when it goes.
//
//   desktopVBS.cpp            settings, switches, locating the tools
//   desktopVBSKommando.cpp    running a tool, the working-copy checks
//   desktopVBSOperaties.cpp   commit, revert, update, custom, the requests
//
// Results: 0 done; 1 nothing to do (no version control, no working copy);
// 2 the tool failed; 3 the tool could not be run; 5 refused or unknown kind.
// Each operation gives its own meaning below.

#include "schakelaar.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>

class wxConfigBase;
class wxStatusBar;
class wxWindow;

class DesktopVBS
{
public:
    // Kinds of version control.
    enum
    {
        GEEN = 0,
        SVN = 1,
        GIT = 2
    };
    // A tool that runs longer than this is ended.
    static constexpr int STANDAARD_TIJDSLIMIET_MS = 120000;

    // Reads the settings; status texts go to the two fields of statusBalk
    // (which may be null).
    DesktopVBS(wxWindow* venster, wxConfigBase* configuratie, wxStatusBar* statusBalk, int32_t bestandVeld,
               int32_t meldingVeld);
    // Writes the settings back.
    ~DesktopVBS();
    DesktopVBS(const DesktopVBS&) = delete;
    DesktopVBS& operator=(const DesktopVBS&) = delete;

    // ---- Settings (desktopVBS.cpp).
    int32_t geefSoort() const { return soort; }
    // The display name of the current kind.
    wxString geefSoortTekst() const;
    // "No version control", "Subversion", "Git"; "unknown" for others.
    static wxString geefSoortNaam(int32_t soort);
    // Switch states: 0 off, 1 on, 3 undetermined.
    uint32_t isStilleUpdateCommit() const;
    uint32_t isAutoUpdate() const;
    uint32_t isAutoCommit() const;
    // 0 off, 1 on, 2 toggle, 3 undetermined, anything else off.
    void zetStilleUpdateCommit(int32_t waarde);
    void zetAutoUpdate(int32_t waarde);
    void zetAutoCommit(int32_t waarde);
    const wxString& geefSVNPad() const { return svnPad; }
    const wxString& geefSVNVersiePad() const { return svnVersiePad; }
    const wxString& geefGitPad() const { return gitPad; }
    const wxString& geefCustomKommando() const { return customKommando; }
    bool isSessieGestart() const { return sessieGestart.isAan(); }

    // Sets the kind; for SVN and Git the user locates the tools. 0 done,
    // 1 cancelled (kind now 0), 2 an unfit file was chosen, 3 unknown kind,
    // 5 svn located but svnversion not.
    int selekteer(int32_t gewenst);

    // ---- Running a tool and checking the file (desktopVBSKommando.cpp).
    // Runs the tool of the kind (svn for 1, git otherwise) with these
    // arguments in werkMap. 0 exit code 0 (lines on the error stream are
    // warnings then), 2 another exit code or the time ran out, 3 the tool
    // could not be started (reported).
    int voerUitKommando(const wxArrayString& argumenten, const wxString& werkMap,
                        const wxString& uitvoerBestand = wxEmptyString);
    // 0 the file exists and lies in a working copy of the kind; 1 kind 0;
    // 2 it does not exist (reported, no tool run) or lies in none; 3 the
    // tool could not be started; 5 an unknown kind.
    int controleerOpVBS(const wxFileName& bestand);
    // What result 3 means, in words: the tool of the kind, by its path,
    // could not be started.
    wxString geefNietGestartTekst() const;
    int controleerSVNFout(const wxFileName& bestand);
    int controleerGitFout(const wxFileName& bestand);
    // 1 unchanged, 0 modified, else the status request's code.
    int isOngewijzigd(const wxFileName& bestand);
    // 1 up to date, 0 a newer version waits in the repository (svn's
    // out-of-date mark; git: upstream commits touching the file, after a
    // fetch that may fail offline; no upstream is up to date), else the
    // status request's code.
    int isActueel(const wxFileName& bestand);
    // The file as the working copy's base (svn BASE, git HEAD) holds it,
    // written to doel; 0 written, else the run's code (5 kind 0 or unknown).
    int schrijfBasisVersie(const wxFileName& bestand, const wxString& doel);
    const wxArrayString& geefUitvoerRegels() const { return uitvoerRegels; }
    const wxArrayString& geefFoutRegels() const { return foutRegels; }
    void zetTijdslimiet(int milliseconden) { tijdslimietMs = milliseconden; }

    // ---- Operations on the file (desktopVBSOperaties.cpp). stil skips the
    // question and the result records.
    // The three operations that change the file or the repository.
    enum class Wijziging
    {
        commit,
        revert,
        update
    };
    // The question the next change of this kind would ask, asked now (none
    // when it would ask none): false when the user declines. A yes answers
    // that change's own question, so that the caller keeps the file and
    // what the user has in hand as they are until the change is sure to
    // go ahead. vergeetBevestiging drops an answer no change used.
    bool bevestigVooraf(Wijziging wijziging, const wxFileName& bestand);
    void vergeetBevestiging();
    int commit(const wxFileName& bestand, bool stil);
    int revert(const wxFileName& bestand, bool stil);
    int update(const wxFileName& bestand, bool stil);
    // The working copy's base version back in place, nothing asked, shown
    // or counted as the run's first change: for housekeeping of our own.
    // 0 done, else the run's code (5 kind 0 or unknown).
    int herstelStil(const wxFileName& bestand);
    // Asks for a subcommand and runs it in the file's folder.
    int custom(const wxFileName& bestand);
    // The two halves of custom, so that the file can stay as it is while
    // the user types: asks for the subcommand (0 given, 1 kind 0, 2 an
    // unknown kind, 5 cancelled), then runs the one last given.
    int vraagKommando(const wxFileName& bestand);
    int voerKommandoUit(const wxFileName& bestand);
    int verzoekInfo(const wxFileName& bestand);
    int verzoekList(const wxFileName& bestand);
    int verzoekStatus(const wxFileName& bestand, bool stil);

private:
    int wijzig(Wijziging soortWijziging, const wxFileName& bestand, bool stil, const char* herkomst);
    wxArrayString revertArgumenten(const wxFileName& bestand) const;
    // Whether a change with this stil flag asks first.
    bool vraagtEerst(bool stil) const;
    // The question itself; true to go ahead.
    bool vraagDoorgaan(Wijziging wijziging, const wxFileName& bestand) const;
    // The tool's path of the current kind.
    const wxString& geefGereedschap() const;
    // Arguments naming the file (or folder) for the tool of the kind.
    wxString padArgument(const wxString& pad) const;
    // What the tool wrote as log records, with the headings of the
    // operation; kopEerst puts the heading before the lines.
    void toonResultaat(int code, const wxString& kopFout, const wxString& kopResultaat, const char* herkomst,
                       bool kopEerst) const;
    void zetStatus(const wxString& tekst, int32_t veld) const;
    // Locating one tool: the chosen path in gekozen; 0 chosen, 1 cancelled.
    int kiesBestand(const wxString& vraag, const wxString& startMap, const wxString& naam, wxString& gekozen) const;
    static bool isGeschikt(const wxString& pad, const wxString& naam);
    static wxString zoekInPad(const wxString& naam);

    wxString customKommando;
    Schakelaar stilleUpdateCommit;
    Schakelaar sessieGestart;
    Schakelaar autoUpdate;
    Schakelaar autoCommit;
    // A question answered ahead by bevestigVooraf, for the next change.
    std::optional<Wijziging> bevestigd;
    wxWindow* venster;
    wxConfigBase* configuratie;
    wxStatusBar* statusBalk;
    int32_t bestandVeld;
    int32_t meldingVeld;
    wxArrayString uitvoerRegels;
    wxArrayString foutRegels;
    int32_t soort;
    wxString svnPad;
    wxString svnVersiePad;
    wxString gitPad;
    int tijdslimietMs;
};

#endif
