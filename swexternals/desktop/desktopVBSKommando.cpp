// Running the svn or git tool and the checks on the file that stand on its
// status request.

#include "desktopVBS.h"

#include "desktopFunkties.h"
#include "desktopKindProces.h"
#include "desktopLog.h"

#include <wx/utils.h>

#include <cstring>

const wxString& DesktopVBS::geefGereedschap() const
{
    return soort == SVN ? svnPad : gitPad;
}

wxString DesktopVBS::padArgument(const wxString& pad) const
{
    // svn reads "name@rev" as a revision of the name: an "@" at the end
    // keeps a path with an "@" in it a plain path.
    if (soort == SVN && pad.Contains(wxS("@")))
        return pad + wxS("@");
    return pad;
}

int DesktopVBS::voerUitKommando(const wxArrayString& argumenten, const wxString& werkMap,
                                const wxString& uitvoerBestand)
{
    uitvoerRegels.Clear();
    foutRegels.Clear();

    wxArrayString opdracht;
    opdracht.Add(geefGereedschap());
    if (soort == SVN)
        opdracht.Add(wxS("--non-interactive"));
    else
    {
        // A folder's own configuration must not start programs of its own.
        opdracht.Add(wxS("-c"));
        opdracht.Add(wxS("core.fsmonitor=false"));
    }
    for (const wxString& argument : argumenten)
        opdracht.Add(argument);

    // English answers for the checks that read them, and no tool that
    // waits for a password nobody can type.
    const std::vector<std::pair<wxString, wxString>> omgeving = {
        {wxS("LC_ALL"), wxS("C")},
        {wxS("GIT_TERMINAL_PROMPT"), wxS("0")},
    };
    DesktopKindProces::Resultaat resultaat;
    {
        wxWindowDisabler uit;
        resultaat = DesktopKindProces::voerUit(opdracht, werkMap, omgeving, tijdslimietMs, uitvoerBestand);
    }
    if (!resultaat.gestart)
    {
        DLOG_FOUT("DesktopVBS::voerUitKommando")
        ("%s", _("Version Control Error: could not execute this command:") +
                   DesktopFunkties::tussenAanhalingstekens(DesktopKindProces::alsTekst(opdracht), false) + wxS(" (") +
                   wxString::FromUTF8(strerror(resultaat.foutNummer)) + wxS(")"));
        return 3;
    }
    uitvoerRegels = resultaat.uitvoer;
    foutRegels = resultaat.fouten;
    if (resultaat.afgebroken)
    {
        foutRegels.Add(wxString::Format(_("The command did not end within %d seconds and was stopped."),
                                        tijdslimietMs / 1000));
        return 2;
    }
    return resultaat.uitgangsKode == 0 ? 0 : 2;
}

int DesktopVBS::controleerOpVBS(const wxFileName& bestand)
{
    const wxString pad = bestand.GetFullPath();
    if (pad.empty() || !wxFileName::FileExists(pad))
    {
        DLOG_FOUT("DesktopVBS::controleerOpVBS")
        ("%s", _("The specified path") + DesktopFunkties::tussenAanhalingstekens(pad, true) + _("does not exist."));
        return 2;
    }
    switch (soort)
    {
    case GEEN:
        return 1;
    case SVN:
        return controleerSVNFout(bestand);
    case GIT:
        return controleerGitFout(bestand);
    default:
        return 5;
    }
}

wxString DesktopVBS::geefNietGestartTekst() const
{
    return _("The version control tool") + DesktopFunkties::tussenAanhalingstekens(geefGereedschap(), true) +
           _("could not be started.");
}

int DesktopVBS::controleerGitFout(const wxFileName& bestand)
{
    const int resultaat = verzoekStatus(bestand, true);
    // A failed status request is no working copy, whatever git wrote.
    if (resultaat != 0)
        return resultaat;
    if (foutRegels.empty())
        return 0;
    const wxString& eerste = foutRegels[0];
    return eerste.Contains(wxS("not a git repository")) || eerste.Contains(wxS("fatal")) ? 2 : 0;
}

int DesktopVBS::controleerSVNFout(const wxFileName& bestand)
{
    const int resultaat = verzoekStatus(bestand, true);
    if (resultaat != 0)
        return resultaat;
    if (foutRegels.empty())
        return 0;
    // svn says so on its error stream and still ends with 0.
    const wxString& eerste = foutRegels[0];
    return eerste.Contains(wxS("is not a working copy")) || eerste.Contains(wxS("W155007")) ? 2 : 0;
}

int DesktopVBS::isOngewijzigd(const wxFileName& bestand)
{
    const int resultaat = verzoekStatus(bestand, true);
    if (resultaat != 0)
        return resultaat;
    for (const wxString& regel : uitvoerRegels)
    {
        // svn: the first column; git's short status: changed in the index
        // or in the working tree.
        if (regel.StartsWith(wxS("M")))
            return 0;
        if (soort == GIT && regel.length() > 1 && regel[1] == 'M')
            return 0;
    }
    return 1;
}

int DesktopVBS::isActueel(const wxFileName& bestand)
{
    const int resultaat = verzoekStatus(bestand, true);
    if (resultaat != 0)
        return resultaat;
    if (soort != SVN)
    {
        // A branch without an upstream has nothing to receive.
        const wxString map = bestand.GetPath();
        auto argumenten = [](std::initializer_list<const char*> lijst) {
            wxArrayString uit;
            for (const char* argument : lijst)
                uit.Add(wxString::FromUTF8(argument));
            return uit;
        };
        if (voerUitKommando(argumenten({"rev-parse", "--abbrev-ref", "--symbolic-full-name", "@{u}"}), map) != 0)
            return 1;
        // What the remote has now; offline the last fetched state stands.
        voerUitKommando(argumenten({"fetch", "--quiet"}), map);
        // Newer means commits on the upstream, missing here, that touch
        // this file.
        wxArrayString telling = argumenten({"rev-list", "--count", "HEAD..@{upstream}", "--"});
        telling.Add(bestand.GetFullName());
        if (voerUitKommando(telling, map) != 0 || uitvoerRegels.empty())
            return 1;
        long aantal = 0;
        return uitvoerRegels[0].Trim().Trim(false).ToLong(&aantal) && aantal > 0 ? 0 : 1;
    }
    // The out-of-date mark of "status --show-updates" stands in column 9.
    for (const wxString& regel : uitvoerRegels)
        if (regel.length() > 8 && regel[8] == '*')
            return 0;
    return 1;
}

int DesktopVBS::schrijfBasisVersie(const wxFileName& bestand, const wxString& doel)
{
    wxArrayString argumenten;
    if (soort == SVN)
    {
        for (const char* argument : {"cat", "-r", "BASE", "--"})
            argumenten.Add(wxString::FromUTF8(argument));
        argumenten.Add(padArgument(bestand.GetFullPath()));
    }
    else if (soort == GIT)
    {
        // "./" makes the name relative to the working folder.
        argumenten.Add(wxS("cat-file"));
        argumenten.Add(wxS("blob"));
        argumenten.Add(wxS("HEAD:./") + bestand.GetFullName());
    }
    else
        return 5;
    return voerUitKommando(argumenten, bestand.GetPath(), doel);
}
