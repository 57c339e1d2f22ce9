// The operations on the file: commit, revert and update, the custom
// subcommand and the three requests that only report. Each runs one tool
// command (the git information request two) and shows what the tool wrote.

#include "desktopVBS.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/busyinfo.h>
#include <wx/cmdline.h>
#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <memory>

namespace
{
    // The permission bits a file has now, put back after a tool wrote it
    // anew (a private 0600 database must not come back 0644).
    class BestandsModus
    {
    public:
        // The bits are read here, so the object has to be made before the tool runs; made
        // afterwards it would record the tool's own mode and zetTerug would change nothing.
        explicit BestandsModus(const wxString& pad) : pad(pad)
        {
            struct stat info {};
            // When the file cannot be read, bekend stays false and zetTerug leaves the file alone;
            // the zero in bits then never reaches chmod, where it would take every permission
            // away.
            bekend = ::stat(pad.fn_str(), &info) == 0;
            // st_mode also holds the file type; the mask keeps the permission, setuid, setgid and
            // sticky bits. A regular file with 0100600 gives 0600.
            bits = info.st_mode & 07777;
        }
        void zetTerug() const
        {
            if (bekend)
                ::chmod(pad.fn_str(), bits);
        }

    private:
        wxString pad;
        bool bekend = false;
        mode_t bits = 0;
    };

    // The messages below join this result straight to their translated pieces and add no spaces of
    // their own at the joins.
    wxString gespatieerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // A path as one word of the custom command text (Unix splitting rules).
    wxString alsWoord(const wxString& pad)
    {
        wxString woord = pad;
        // Backslashes are doubled before the quotes are escaped. For a"b this gives a\"b; the
        // other way round the backslash put before the quote would itself be doubled, and the
        // quote would end the word early.
        woord.Replace(wxS("\\"), wxS("\\\\"));
        woord.Replace(wxS("\""), wxS("\\\""));
        return wxS("\"") + woord + wxS("\"");
    }
}

// Logs the lines that the last voerUitKommando left in foutRegels and uitvoerRegels, so it has to
// run before another command replaces them. Code 0 is success, 3 a tool that did not start, and
// every other code a failure. kopEerst chooses whether the heading comes before or after the
// lines.
void DesktopVBS::toonResultaat(int code, const wxString& kopFout, const wxString& kopResultaat, const char* herkomst,
                               bool kopEerst) const
{
    // Every line as it stands: a tool's "%" is text, never a format.
    if (code == 0)
    {
        if (kopEerst)
            DLOG_BERICHT(herkomst)("%s", kopResultaat);
        // A tool may write to its error stream and still succeed, so after code 0 those lines are
        // warnings and not errors.
        for (const wxString& regel : foutRegels)
            DLOG_WAARSCHUWING(herkomst)("%s", regel);
        for (const wxString& regel : uitvoerRegels)
            DLOG_BERICHT(herkomst)("%s", regel);
        if (!kopEerst)
            DLOG_BERICHT(herkomst)("%s", kopResultaat);
        return;
    }
    // A tool that could not start wrote nothing: the heading is followed
    // by that cause, the last record and so the one the user reads first.
    if (code == 3)
    {
        DLOG_FOUT(herkomst)("%s", kopFout);
        DLOG_FOUT(herkomst)("%s", geefNietGestartTekst());
        return;
    }
    // git writes some refusals ("nothing to commit") on its output stream.
    const wxArrayString& regels = foutRegels.empty() ? uitvoerRegels : foutRegels;
    // On a failure one stream is shown: with lines in both, those of the output stream are left
    // out, and with both empty the heading stands alone.
    if (kopEerst)
        DLOG_FOUT(herkomst)("%s", kopFout);
    for (const wxString& regel : regels)
        DLOG_FOUT(herkomst)("%s", regel);
    if (!kopEerst)
        DLOG_FOUT(herkomst)("%s", kopFout);
}

int DesktopVBS::commit(const wxFileName& bestand, bool stil)
{
    return wijzig(Wijziging::commit, bestand, stil, "DesktopVBS::commit");
}

int DesktopVBS::revert(const wxFileName& bestand, bool stil)
{
    return wijzig(Wijziging::revert, bestand, stil, "DesktopVBS::revert");
}

int DesktopVBS::update(const wxFileName& bestand, bool stil)
{
    return wijzig(Wijziging::update, bestand, stil, "DesktopVBS::update");
}

// All three conditions must hold. wijzig turns sessieGestart on once a change goes ahead, so with
// stilleUpdateCommit off and stil false the first commit runs unasked and the second one asks.
bool DesktopVBS::vraagtEerst(bool stil) const
{
    // The first change of a run asks nothing; later ones ask unless the
    // user chose silence or the caller did.
    return !stilleUpdateCommit.isAan() && sessieGestart != Schakelaar::UIT && !stil;
}

// Puts the modal question, with Yes as the default button, and changes no state. Both
// bevestigVooraf and wijzig use it, so the wording is the same whether the user is asked ahead or
// at the change itself.
bool DesktopVBS::vraagDoorgaan(Wijziging wijziging, const wxFileName& bestand) const
{
    const wxString naam = gespatieerd(bestand.GetFullName());
    wxString vraag;
    switch (wijziging)
    {
    case Wijziging::commit:
        vraag = _("Do you want to commit") + naam + _("to a version control repository?");
        break;
    case Wijziging::revert:
        vraag = _("Do you want to revert") + naam + _("from a version control repository?");
        break;
    case Wijziging::update:
        vraag = _("Do you want to update") + naam + _("from a version control repository?");
        break;
    }
    const wxString gevolg =
        _("The application might stall or behave unexpectedly if no version control is exercised over the file.");
    wxMessageDialog dialoog(venster, vraag + wxS("\n") + gevolg, _("Confirm"), wxYES_NO | wxYES_DEFAULT | wxICON_WARNING);
    return DesktopFunkties::isJa(dialoog);
}

// Lets a caller put the question before it prepares for the change. A yes is kept in bevestigd,
// and the next wijzig of the same kind uses it instead of asking again. True means go on, not that
// the user was asked: it is also the answer when there is nothing to ask.
bool DesktopVBS::bevestigVooraf(Wijziging wijziging, const wxFileName& bestand)
{
    // A second call for the same change finds the earlier yes and does not ask again.
    if (bevestigd == wijziging)
        return true;
    // An answer kept for another kind of change is dropped first, whatever follows: a yes to an
    // update must not remain when the user is now asked about a commit and refuses.
    bevestigd.reset();
    // Nothing to ask: the change itself decides.
    if (soort == GEEN || !vraagtEerst(false))
        return true;
    if (!vraagDoorgaan(wijziging, bestand))
        return false;
    // Only the kind of change is kept, not the file, so the answer has to be used or forgotten
    // before another file's turn comes.
    bevestigd = wijziging;
    return true;
}

// For a caller that got a yes from bevestigVooraf but does not go on to the change. Without this
// the kept yes would silence the question of the next change of the same kind.
void DesktopVBS::vergeetBevestiging()
{
    bevestigd.reset();
}

// The shared course of commit, revert and update: ask, check the working copy, run the tool,
// report. Returns 0 when done, 1 without version control or when the folder is not under it, 2 for
// a kind not handled here or a tool that failed, 3 when the tool did not start and 5 when the user
// said no.
int DesktopVBS::wijzig(Wijziging wijziging, const wxFileName& bestand, bool stil, const char* herkomst)
{
    if (soort == GEEN)
        return 1;
    const wxString naam = gespatieerd(bestand.GetFullName());
    const wxString pad = bestand.GetFullPath();
    const wxString map = bestand.GetPath();

    // Has to be worked out before sessieGestart is turned on below, or the first change of a run
    // would count as a later one. It also decides further down whether results are shown, and
    // stays true when the answer was given ahead.
    const bool vragen = vraagtEerst(stil);
    // An answer given ahead holds for this change only.
    const bool alBevestigd = bevestigd == wijziging;
    bevestigd.reset();
    // A refusal leaves before sessieGestart, the status bar and the file are touched.
    if (vragen && !alBevestigd && !vraagDoorgaan(wijziging, bestand))
        return 5;

    // Kept at function level so that the message stays up until the return, through the check, the
    // tool and the log. The pointer may stay empty, as it does for a revert that asks nothing.
    std::unique_ptr<wxBusyInfo> bezig;
    switch (wijziging)
    {
    case Wijziging::commit:
        bezig = std::make_unique<wxBusyInfo>(_("The application is doing a version control commit, please wait....."));
        break;
    case Wijziging::revert:
        if (vragen)
            bezig = std::make_unique<wxBusyInfo>(
                _("The application is doing a version control reversion, please wait....."));
        break;
    case Wijziging::update:
        bezig = std::make_unique<wxBusyInfo>(_("The application is doing a version control update, please wait....."));
        break;
    }
    // Set before the outcome is known: a first change that fails still makes the next one ask.
    sessieGestart.zet(Schakelaar::AAN);

    // This becomes the commit message. It holds the local day without a time, so two commits on
    // one day carry the same message.
    const wxString datum = wxDateTime::Now().Format(wxS("%Y-%m-%d"));
    switch (wijziging)
    {
    case Wijziging::commit:
        zetStatus(_("Committing of") + naam + _("to version control"), meldingVeld);
        break;
    case Wijziging::revert:
        zetStatus(_("Reverting") + naam + _("to the latest repository version"), meldingVeld);
        break;
    case Wijziging::update:
        zetStatus(_("Updating of") + naam + _("from version control"), meldingVeld);
        break;
    }

    // This value remains for a kind that is neither SVN nor GIT: no tool runs, and the status bar
    // says that the change was not made.
    int resultaat = 2;
    if (soort == SVN || soort == GIT)
    {
        const bool svn = soort == SVN;
        // The folder is checked before the change is tried, so that a folder outside version
        // control gives a plain warning. Of the nonzero answers only 3 means that the tool itself
        // did not start.
        const int werkKopie = svn ? controleerSVNFout(bestand) : controleerGitFout(bestand);
        if (werkKopie == 3)
        {
            // The tool did not run at all: nothing is known of the folder.
            DLOG_FOUT(herkomst)("%s", geefNietGestartTekst());
            resultaat = 3;
        }
        else if (werkKopie != 0)
        {
            wxString waarschuwing;
            switch (wijziging)
            {
            case Wijziging::commit:
                waarschuwing = svn ? _("The directory you want to commit is not an SVN controlled directory.")
                                   : _("The directory you want to commit is not a Git controlled directory.");
                break;
            case Wijziging::revert:
                waarschuwing = svn ? _("The directory you want to revert is not an SVN controlled directory.")
                                   : _("The directory you want to revert is not a Git controlled directory.");
                break;
            case Wijziging::update:
                waarschuwing = svn ? _("The directory you want to update is not an SVN controlled directory.")
                                   : _("The directory you want to update is not a Git controlled directory.");
                break;
            }
            // Logged whatever vragen says, so a change made silently also leaves a trace of why
            // nothing happened.
            DLOG_WAARSCHUWING(herkomst)("%s", (svn ? _("Subversion warning :") : _("Git warning :")) + waarschuwing);
            resultaat = 1;
        }
        else
        {
            wxArrayString argumenten;
            wxString kopFout;
            wxString kopResultaat;
            switch (wijziging)
            {
            case Wijziging::commit:
                if (!svn)
                    argumenten.Add(wxS("--literal-pathspecs"));
                // The option above belongs to git itself and must stand before the subcommand. It
                // makes git take the file name literally: as a pattern, a[1].db would also match
                // a1.db. With a path named, git commits that file as it is in the working tree and
                // leaves out whatever else is staged.
                argumenten.Add(wxS("commit"));
                argumenten.Add(wxS("-m"));
                // Giving the message here keeps the tool from opening an editor and waiting for
                // it.
                argumenten.Add(datum);
                // Ends the options, so that a file name starting with a dash is read as a name.
                argumenten.Add(wxS("--"));
                // Subversion gets the full path, git the bare name. The bare name is right only
                // together with the folder passed to voerUitKommando below.
                argumenten.Add(svn ? padArgument(pad) : bestand.GetFullName());
                kopFout = svn ? _("The SVN commit request encountered the following errors:")
                              : _("The Git commit request encountered the following errors:");
                kopResultaat = svn ? _("The SVN commit request was executed with the following results:")
                                   : _("The Git commit request was executed with the following results:");
                break;
            case Wijziging::revert:
                argumenten = revertArgumenten(bestand);
                kopFout = svn ? _("The SVN revert request encountered the following errors:")
                              : _("The Git revert HEAD request encountered the following errors:");
                kopResultaat = svn ? _("The SVN revert request was executed with the following results:")
                                   : _("The Git revert HEAD request was executed with the following results:");
                break;
            case Wijziging::update:
                if (svn)
                {
                    argumenten.Add(wxS("update"));
                    argumenten.Add(wxS("--"));
                    argumenten.Add(padArgument(pad));
                }
                else
                {
                    // git pulls a branch, never one file; only a fast
                    // forward, so no merge commit of a binary file.
                    argumenten.Add(wxS("pull"));
                    // If the local and the remote branch each have commits that the other lacks,
                    // git refuses, and the update ends as a failure.
                    argumenten.Add(wxS("--ff-only"));
                }
                kopFout = svn ? _("The SVN update request encountered the following errors:")
                              : _("The Git pull request encountered the following errors:");
                kopResultaat = svn ? _("The SVN update request was executed with the following results:")
                                   : _("The Git pull request was executed with the following results:");
                break;
            }
            // Taken right before the command, while the file still has its old bits. A commit does
            // not need them back, since it leaves the working file as it is.
            const BestandsModus modus(pad);
            resultaat = voerUitKommando(argumenten, map);
            // The tool writes the file anew with its own default mode.
            if (resultaat == 0 && wijziging != Wijziging::commit)
                modus.zetTerug();
            // The results when the user was asked; a failure always, so that
            // its cause is not lost.
            if (vragen || resultaat == 2)
                toonResultaat(resultaat, kopFout, kopResultaat, herkomst, false);
        }
    }

    // Only 0 counts as done; 1, 2 and 3 all share the "was not" texts, and the log holds the
    // cause.
    if (resultaat == 0)
    {
        switch (wijziging)
        {
        case Wijziging::commit:
            zetStatus(naam + _("was committed to version control"), meldingVeld);
            break;
        case Wijziging::revert:
            zetStatus(naam + _("was reverted to the latest repository version"), meldingVeld);
            break;
        case Wijziging::update:
            zetStatus(naam + _("was updated from version control"), meldingVeld);
            break;
        }
    }
    else
    {
        switch (wijziging)
        {
        case Wijziging::commit:
            zetStatus(naam + _("was not committed to version control"), meldingVeld);
            break;
        case Wijziging::revert:
            zetStatus(naam + _("was not reverted to the latest repository version"), meldingVeld);
            break;
        case Wijziging::update:
            zetStatus(naam + _("was not updated from version control"), meldingVeld);
            break;
        }
    }
    zetStatus(_("File :") + wxS(" ") + pad, bestandVeld);
    return resultaat;
}

// Builds the words and runs nothing; wijzig and herstelStil share it, so both revert in the same
// way. Every kind other than SVN gets the git words, so the caller must have ruled those kinds out
// first.
wxArrayString DesktopVBS::revertArgumenten(const wxFileName& bestand) const
{
    wxArrayString argumenten;
    if (soort == SVN)
    {
        argumenten.Add(wxS("revert"));
        argumenten.Add(wxS("--"));
        argumenten.Add(padArgument(bestand.GetFullPath()));
    }
    else
    {
        // The file as the last commit has it, in the index and in the
        // working tree; no revert commit is made.
        for (const char* argument : {"--literal-pathspecs", "restore", "--source=HEAD", "--staged", "--worktree", "--"})
            argumenten.Add(wxString::FromUTF8(argument));
        argumenten.Add(bestand.GetFullName());
    }
    return argumenten;
}

// Reverts without a question, a status text, a log record or a check of the working copy; the
// caller learns the outcome from the code alone. It leaves sessieGestart and bevestigd as they
// are, so it does not affect when the next change asks. 5 means that the kind is neither SVN nor
// GIT.
int DesktopVBS::herstelStil(const wxFileName& bestand)
{
    if (soort != SVN && soort != GIT)
        return 5;
    const BestandsModus modus(bestand.GetFullPath());
    const int resultaat = voerUitKommando(revertArgumenten(bestand), bestand.GetPath());
    if (resultaat == 0)
        modus.zetTerug();
    return resultaat;
}

// Runs the two halves in turn. Any code but 0 from the question, such as 5 for a cancel, is
// returned and nothing runs; customKommando carries the text from one half to the other.
int DesktopVBS::custom(const wxFileName& bestand)
{
    const int gevraagd = vraagKommando(bestand);
    return gevraagd != 0 ? gevraagd : voerKommandoUit(bestand);
}

int DesktopVBS::vraagKommando(const wxFileName& bestand)
{
    if (soort == GEEN)
        return 1;
    zetStatus(_("Execute a custom version control command"), meldingVeld);
    if (soort != SVN && soort != GIT)
        return 2;
    const wxString pad = bestand.GetFullPath();
    // Only an empty command is filled in, so text typed earlier comes back even for another file.
    // For /data/a b.db this gives info "/data/a b.db", which later splits into two words because
    // of the quotes. Git starts with an empty field.
    if (soort == SVN && customKommando.empty())
        customKommando = wxS("info ") + alsWoord(pad);

    const bool svn = soort == SVN;
    const wxString vraag = (svn ? _("Please enter the svn subcommand field, e.g \"revert\" or \"cleanup\".")
                                : _("Please enter the git subcommand field, e.g \"grep\" or \"tag\".")) +
                           wxS("\n") + _("File path is :") + pad;
    wxTextEntryDialog dialoog(venster, vraag, svn ? _("SVN custom command") : _("Git custom command"), customKommando,
                              wxOK | wxCANCEL | wxCENTRE);
    // Cancel leaves customKommando as it was shown in the dialog at the start, not as the user
    // edited it.
    if (dialoog.ShowModal() != wxID_OK)
        return 5;
    customKommando = dialoog.GetValue();
    return 0;
}

// Runs what customKommando holds without asking, so vraagKommando normally comes first. The kind
// is checked again because this half can be called by itself; the codes 1 and 2 mean the same in
// both halves.
int DesktopVBS::voerKommandoUit(const wxFileName& bestand)
{
    if (soort != SVN && soort != GIT)
        return soort == GEEN ? 1 : 2;
    const bool svn = soort == SVN;
    wxBusyCursor bezig;
    // The user's words are split as a Unix shell would, but no shell runs:
    // they reach the user's own tool and nothing else.
    const wxArrayString argumenten = wxCmdLineParser::ConvertStringToArgs(customKommando, wxCMD_LINE_SPLIT_UNIX);
    // The file serves only to give the folder: its name is not added to the command, so the user
    // has to type it where the subcommand needs one.
    const int resultaat = voerUitKommando(argumenten, bestand.GetPath());
    const wxString tekst = gespatieerd(customKommando);
    toonResultaat(resultaat,
                  (svn ? _("The SVN command") : _("The Git command")) + tekst + _("encountered the following errors:"),
                  (svn ? _("The SVN command") : _("The Git command")) + tekst +
                      _("was executed with the following results:"),
                  "DesktopVBS::custom", false);
    return resultaat;
}

// Returns the tool's code, with 5 for a kind not handled here. A 3 stands for no version control
// as well as for a tool that did not start; only in the second case is something logged.
int DesktopVBS::verzoekInfo(const wxFileName& bestand)
{
    if (soort == GEEN)
        return 3;
    wxBusyCursor cursor;
    zetStatus(_("Requesting the information on") + gespatieerd(bestand.GetFullName()) + wxS("from version control"),
              meldingVeld);
    wxBusyInfo bezig(_("The version control information request is being executed, please wait."));
    if (soort != SVN && soort != GIT)
        return 5;

    int resultaat;
    if (soort == SVN)
    {
        wxArrayString argumenten;
        argumenten.Add(wxS("info"));
        argumenten.Add(wxS("--"));
        argumenten.Add(padArgument(bestand.GetFullPath()));
        resultaat = voerUitKommando(argumenten, bestand.GetPath());
        toonResultaat(resultaat, _("The SVN info request encountered the following errors:"),
                      _("The SVN info request was executed with the following results:"), "DesktopVBS::verzoekInfo",
                      false);
        return resultaat;
    }
    // The last commit of the file and what the repository holds of it: the
    // file itself is binary and stays out of the log.
    wxArrayString log;
    for (const char* argument : {"--literal-pathspecs", "log", "-1", "--"})
        log.Add(wxString::FromUTF8(argument));
    log.Add(bestand.GetFullName());
    resultaat = voerUitKommando(log, bestand.GetPath());
    if (resultaat == 0)
    {
        // The next command fills the same two members again, so the lines of the log request are
        // copied first.
        const wxArrayString eerste = uitvoerRegels;
        const wxArrayString eersteFouten = foutRegels;
        wxArrayString boom;
        for (const char* argument : {"--literal-pathspecs", "ls-tree", "-l", "HEAD", "--"})
            boom.Add(wxString::FromUTF8(argument));
        boom.Add(bestand.GetFullName());
        resultaat = voerUitKommando(boom, bestand.GetPath());
        // When the second request fails, the copied log lines are not put back, and the log shows
        // only the lines of the request that failed.
        if (resultaat == 0)
        {
            // Puts the earlier lines in front, so both requests read as one result: five lines of
            // log and one of the tree give six, the tree line last.
            WX_PREPEND_ARRAY(uitvoerRegels, eerste);
            WX_PREPEND_ARRAY(foutRegels, eersteFouten);
        }
    }
    toonResultaat(resultaat, _("The Git info request encountered the following errors:"),
                  _("The Git info request was executed with the following results:"), "DesktopVBS::verzoekInfo",
                  false);
    return resultaat;
}

// The two tools answer differently: Subversion lists the whole folder of the file, git only the
// entry of the file itself in the last commit. The codes are those of verzoekInfo.
int DesktopVBS::verzoekList(const wxFileName& bestand)
{
    if (soort == GEEN)
        return 3;
    wxBusyCursor cursor;
    zetStatus(_("Requesting the information on") + gespatieerd(bestand.GetFullName()) + wxS("from version control"),
              meldingVeld);
    if (soort != SVN && soort != GIT)
        return 5;

    wxArrayString argumenten;
    if (soort == SVN)
    {
        for (const char* argument : {"list", "--verbose", "--"})
            argumenten.Add(wxString::FromUTF8(argument));
        argumenten.Add(padArgument(bestand.GetPath()));
    }
    else
    {
        for (const char* argument : {"--literal-pathspecs", "ls-tree", "-l", "HEAD", "--"})
            argumenten.Add(wxString::FromUTF8(argument));
        argumenten.Add(bestand.GetFullName());
    }
    const int resultaat = voerUitKommando(argumenten, bestand.GetPath());
    if (soort == SVN)
        toonResultaat(resultaat, _("The SVN list request encountered the following errors:"),
                      _("The SVN list request was executed with the following results:"), "DesktopVBS::verzoekList",
                      false);
    else
        toonResultaat(resultaat, _("The Git list request encountered the following errors:"),
                      _("The Git list request was executed with the following results:"), "DesktopVBS::verzoekList",
                      false);
    return resultaat;
}

// With stil nothing is shown or logged; the caller has the code, and the tool's lines stay in
// uitvoerRegels and foutRegels until the next command. The codes are those of verzoekInfo.
int DesktopVBS::verzoekStatus(const wxFileName& bestand, bool stil)
{
    if (soort == GEEN)
        return 3;
    const wxString naam = gespatieerd(bestand.GetFullName());
    std::unique_ptr<wxBusyInfo> bezig;
    if (!stil)
    {
        bezig = std::make_unique<wxBusyInfo>(_("The version control status request is being executed, please wait."));
        zetStatus(_("Requesting the status of") + naam + wxS("from version control"), meldingVeld);
    }

    int resultaat = 5;
    if (soort == SVN || soort == GIT)
    {
        wxArrayString argumenten;
        if (soort == SVN)
        {
            // --show-updates makes svn ask the repository for newer revisions, so this request
            // needs the server and can take a while. --verbose gives a line for an unchanged file
            // too.
            for (const char* argument : {"status", "--show-updates", "--verbose", "--"})
                argumenten.Add(wxString::FromUTF8(argument));
            argumenten.Add(padArgument(bestand.GetFullPath()));
        }
        else
        {
            // The stable short form: two status columns, then the name.
            for (const char* argument : {"--literal-pathspecs", "status", "--porcelain", "--"})
                argumenten.Add(wxString::FromUTF8(argument));
            argumenten.Add(bestand.GetFullName());
        }
        resultaat = voerUitKommando(argumenten, bestand.GetPath());
        if (!stil)
        {
            // For git the heading goes first, so that the status line is the last record; for an
            // unchanged file the heading is then all there is.
            if (soort == SVN)
                toonResultaat(resultaat, _("The SVN status request encountered the following errors:"),
                              _("The SVN status request was executed with the following results:"),
                              "DesktopVBS::verzoekStatus", false);
            else
                toonResultaat(resultaat, _("The Git status request encountered the following errors:"),
                              _("The Git status request was executed with the following results:"),
                              "DesktopVBS::verzoekStatus", true);
        }
    }
    if (!stil)
    {
        // Says only that the status was requested, and so appears whatever the code, also when no
        // tool ran.
        zetStatus(_("The Version control status of") + naam + _("was requested"), meldingVeld);
        zetStatus(_("File :") + wxS(" ") + bestand.GetFullPath(), bestandVeld);
    }
    return resultaat;
}
