// Start-up checks (restart flag, second instance, display size) and the
// self-restart.
#include "desktopAppBasis.h"
#include "desktopTaalStatus.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

// Returns the folder for the instance mark, or an empty string when no suitable one exists;
// maakInstantieControle then creates no checker.
wxString DesktopAppBasis::geefRuntimeMap(const wxString& naam)
{
    // The mark belongs in the user's own runtime folder, not in the shared
    // /tmp where anybody could plant or remove it.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && wxFileName::DirExists(wxString::FromUTF8(runtime)))
        return wxString::FromUTF8(runtime);

    wxString map = wxFileName::GetTempDir() + wxFILE_SEP_PATH + naam + wxS("-") + wxGetUserId();
    const wxCharBuffer pad = map.fn_str();
    // An existing folder is accepted here because an earlier run may have made it. Its owner and
    // mode are still unknown, which is why the test below follows.
    if (::mkdir(pad, 0700) != 0 && errno != EEXIST)
        return wxString();
    // Use it only when it is really ours and closed to others.
    struct stat st;
    // lstat does not follow a symbolic link, so a link fails the directory test. The mask covers
    // group and others: 0700 & 0077 is 0 and passes, while 0755 & 0077 is 0055 and is refused.
    if (::lstat(pad, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0077) != 0)
        return wxString();
    return map;
}

bool DesktopAppBasis::maakInstantieControle(const wxString& naam)
{
    const wxString map = geefRuntimeMap(applikatieNaam);
    if (map.empty())
        return false;
    // The checker stays local until Create succeeds, so a filled enkeleInstantieControle has
    // always been created properly.
    auto controle = std::make_unique<wxSingleInstanceChecker>();
    if (!controle->Create(naam, map))
        return false;
    enkeleInstantieControle = std::move(controle);
    return true;
}

// Returns 0 when the start may go on and 2 when it must be cancelled, after logging the reason.
int DesktopAppBasis::onInitRoutines(const wxSize& minimum, bool weigerTweedeInstantie)
{
    const wxString herkomst = wxS("DesktopAppBasis::onInitRoutines");
    const wxString product = DesktopFunkties::tussenAanhalingstekens(wxS("Morvik"), true);

    // This flag was left in the settings by herstart in the previous process.
    bool eigenHerstart = false;
    config.Read(wxS("/Operationeel/EigenHerstart"), &eigenHerstart, false);

    bool andereInstantie = false;
    // Second chance when the constructor got no checker, now using the name wx holds. If this
    // fails too, andereInstantie stays false and the start continues without the check.
    if (!enkeleInstantieControle && wxTheApp)
        maakInstantieControle(wxTheApp->GetAppName() + wxS("-") + wxGetUserId());
    if (enkeleInstantieControle)
        andereInstantie = enkeleInstantieControle->IsAnotherRunning();

    // Tested before the second-instance branch, so a restarted program is not refused because of
    // its predecessor. Clearing the flag at once makes the next ordinary start subject to that
    // check again.
    if (eigenHerstart)
    {
        // The old instance may still hold the mark while it shuts down.
        config.Write(wxS("/Operationeel/EigenHerstart"), false);
        config.Flush();
        // A restart is for a language change: one that could not be set up
        // is never reported as a success.
        const long nietToegepast = config.Read(NIET_TOEGEPASTE_TAAL, static_cast<long>(wxLANGUAGE_UNKNOWN));
        // startTaalKeten writes this entry when the stored language fails and deletes it when it
        // succeeds; wxLANGUAGE_UNKNOWN therefore means that nothing was noted.
        if (nietToegepast != wxLANGUAGE_UNKNOWN)
            DLOG_WAARSCHUWING(herkomst)("%s", _("Application") + product + _("was restarted, but the chosen language")
                                                  + DesktopFunkties::tussenAanhalingstekens(
                                                        wxLocale::GetLanguageName(static_cast<int>(nietToegepast)), true)
                                                  + _("could not be set up on this system; it was not applied."));
        else
            DLOG_BERICHT(herkomst)("%s", _("Application") + product + _("was restarted successfully."));
    }
    else if (andereInstantie && weigerTweedeInstantie)
    {
        DLOG_FOUT(herkomst)("%s", _("A running instance of this application was detected.") + NIEUWE_REGEL
                                      + _("The starting of") + product + _("is cancelled."));
        return 2;
    }

    if (heeftBeeldscherm())
    {
        const wxSize scherm = geefBeeldschermGrootte();
        // Either dimension being too small is enough: with a minimum of 1024x768, a 1280x720
        // screen is refused on its height.
        if (scherm.GetWidth() < minimum.GetWidth() || scherm.GetHeight() < minimum.GetHeight())
        {
            DLOG_FOUT(herkomst)("%s", product
                                          + wxString::Format(_("requires a minimum screen resolution of %dx%d pixels."),
                                                             minimum.GetWidth(), minimum.GetHeight())
                                          + NIEUWE_REGEL + _("The starting of") + product + _("is cancelled."));
            return 2;
        }
    }
    return 0;
}

void DesktopAppBasis::herstart(bool afsluiten)
{
    // The flag has to be flushed before the new process starts, because that process reads it in
    // onInitRoutines to recognise a restart.
    config.Write(wxS("/Operationeel/EigenHerstart"), true);
    if (!config.Flush())
        DLOG_FOUT("DesktopAppBasis::herstart")("%s", _("The settings could not be saved."));

    if (!startProgramma(standaardPaden.GetExecutablePath()))
        DLOG_TRACE("(DesktopAppBasis::herstart) : nieuwe instantie kon niet gestart worden.");
    if (afsluiten)
        beeindigApplikatie();
}

wxSize DesktopAppBasis::geefBeeldschermGrootte()
{
    return wxGetDisplaySize();
}

bool DesktopAppBasis::startProgramma(const wxString& programma)
{
    // The argv form: the path is never seen by a shell.
    const wxCharBuffer pad = programma.utf8_str();
    // The array must end in nullptr, and pad must stay alive during the call because argv only
    // points into its buffer.
    const char* argv[] = {pad.data(), nullptr};
    // An asynchronous wxExecute returns the process id at once, and 0 when the program could not
    // be started.
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}

void DesktopAppBasis::beeindigApplikatie()
{
    wxExit();
}
