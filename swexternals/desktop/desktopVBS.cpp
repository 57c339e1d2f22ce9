// The version-control object's settings and switches, and locating the svn
// and git tools.

#include "desktopVBS.h"

#include "desktopLog.h"

#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/statusbr.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const wxString GROEP = wxS("/Configuratie/VBS");
}

// Without a configuration the object works with no version control chosen. The stored kind is
// taken as it is read, without a range check; geefSoortNaam and selekteer have a default branch
// for unknown values.
DesktopVBS::DesktopVBS(wxWindow* venster, wxConfigBase* configuratie, wxStatusBar* statusBalk, int32_t bestandVeld,
                       int32_t meldingVeld)
    : venster(venster),
      configuratie(configuratie),
      statusBalk(statusBalk),
      bestandVeld(bestandVeld),
      meldingVeld(meldingVeld),
      soort(GEEN),
      tijdslimietMs(STANDAARD_TIJDSLIMIET_MS)
{
    if (!configuratie)
        return;
    // SetPath moves the current group of the configuration object itself and is not undone here,
    // so other users of that object have to set their own path.
    configuratie->SetPath(GROEP);
    soort = static_cast<int32_t>(configuratie->ReadLong(wxS("VBSSoort"), 0));
    svnPad = configuratie->Read(wxS("VBS_SVNPad"), wxEmptyString);
    svnVersiePad = configuratie->Read(wxS("VBS_SVNVersionPad"), wxEmptyString);
    gitPad = configuratie->Read(wxS("VBS_GitPad"), wxEmptyString);
    customKommando = configuratie->Read(wxS("VBS_customcommando"), wxEmptyString);
    stilleUpdateCommit.zetToestand(configuratie->ReadBool(wxS("VBS_StilleUpdateCommit"), false) ? 1 : 0);
    autoUpdate.zetToestand(configuratie->ReadBool(wxS("VBS_AutoUpdate"), false) ? 1 : 0);
    autoCommit.zetToestand(configuratie->ReadBool(wxS("VBS_AutoCommit"), false) ? 1 : 0);
}

// The settings are saved here and not when they change, so the configuration object must outlive
// this one. Changes made by selekteer or the setters reach it only at this point.
DesktopVBS::~DesktopVBS()
{
    if (!configuratie)
        return;
    // Set again because other code may have moved the current group since the constructor.
    configuratie->SetPath(GROEP);
    configuratie->Write(wxS("VBSSoort"), static_cast<long>(soort));
    configuratie->Write(wxS("VBS_SVNPad"), svnPad);
    configuratie->Write(wxS("VBS_SVNVersionPad"), svnVersiePad);
    configuratie->Write(wxS("VBS_GitPad"), gitPad);
    configuratie->Write(wxS("VBS_customcommando"), customKommando);
    configuratie->Write(wxS("VBS_StilleUpdateCommit"), stilleUpdateCommit.isAan());
    configuratie->Write(wxS("VBS_AutoUpdate"), autoUpdate.isAan());
    configuratie->Write(wxS("VBS_AutoCommit"), autoCommit.isAan());
    configuratie->Flush();
}

wxString DesktopVBS::geefSoortNaam(int32_t soort)
{
    switch (soort)
    {
    case GEEN:
        return _("No version control");
    case SVN:
        return wxS("Subversion");
    case GIT:
        return wxS("Git");
    default:
        return _("unknown");
    }
}

wxString DesktopVBS::geefSoortTekst() const
{
    return geefSoortNaam(soort);
}

uint32_t DesktopVBS::isStilleUpdateCommit() const
{
    return static_cast<uint32_t>(stilleUpdateCommit.geefToestand());
}

uint32_t DesktopVBS::isAutoUpdate() const
{
    return static_cast<uint32_t>(autoUpdate.geefToestand());
}

uint32_t DesktopVBS::isAutoCommit() const
{
    return static_cast<uint32_t>(autoCommit.geefToestand());
}

void DesktopVBS::zetStilleUpdateCommit(int32_t waarde)
{
    stilleUpdateCommit.zet(waarde);
}

void DesktopVBS::zetAutoUpdate(int32_t waarde)
{
    autoUpdate.zet(waarde);
}

void DesktopVBS::zetAutoCommit(int32_t waarde)
{
    autoCommit.zet(waarde);
}

// Used both for search path candidates and for files picked in a dialog, so the two are held to
// the same test.
bool DesktopVBS::isGeschikt(const wxString& pad, const wxString& naam)
{
    // The tool's own name, letter case as it is, and a regular file we may
    // execute.
    if (wxFileName(pad).GetFullName() != naam)
        return false;
    // stat follows symbolic links, so a link to an executable passes. The regular file test is
    // needed because a folder named "svn" can also pass the X_OK check.
    struct stat info;
    const wxCharBuffer pad8 = pad.fn_str();
    return ::stat(pad8.data(), &info) == 0 && S_ISREG(info.st_mode) && ::access(pad8.data(), X_OK) == 0;
}

// The first suitable file in PATH order wins; the result is empty when PATH is not set or no
// folder has one.
wxString DesktopVBS::zoekInPad(const wxString& naam)
{
    wxString pad;
    if (!wxGetEnv(wxS("PATH"), &pad))
        return wxEmptyString;
    // This mode skips empty entries: "/usr/local/bin::/usr/bin" tries two folders and never "/svn"
    // in the root.
    wxStringTokenizer mappen(pad, wxS(":"), wxTOKEN_STRTOK);
    while (mappen.HasMoreTokens())
    {
        const wxString kandidaat = mappen.GetNextToken() + wxS("/") + naam;
        if (isGeschikt(kandidaat, naam))
            return kandidaat;
    }
    return wxEmptyString;
}

// Returns 0 with the path in gekozen, or 1 on cancel with gekozen untouched. The file is not
// judged here; the caller must put it through isGeschikt.
int DesktopVBS::kiesBestand(const wxString& vraag, const wxString& startMap, const wxString& naam,
                            wxString& gekozen) const
{
    wxFileDialog dialoog(venster, vraag, startMap, naam, wxFileSelectorDefaultWildcardStr,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialoog.ShowModal() != wxID_OK)
        return 1;
    gekozen = dialoog.GetPath();
    // GTK may leave the path to the folder and the name.
    if (gekozen.empty())
        gekozen = wxFileName(dialoog.GetDirectory(), dialoog.GetFilename()).GetFullPath();
    return 0;
}

// Returns 0 when set up, 1 when the first dialog is cancelled, 2 for an unsuitable file, 3 for an
// unknown kind and 5 when the svnversion dialog is cancelled. Cancelling the first dialog also
// switches version control off, while an unsuitable first file leaves the earlier kind and paths
// in force.
int DesktopVBS::selekteer(int32_t gewenst)
{
    // Where a dialog starts: the folder of the tool already chosen, else
    // that of the tool found on the search path.
    auto startMap = [](const wxString& bekend, const wxString& naam) {
        // The known path is compared with its own file name, so the name test passes by itself and
        // only the file's existence and execute right count. A tool that has since been removed
        // falls through to the search path, and then to /usr/bin.
        if (!bekend.empty() && isGeschikt(bekend, wxFileName(bekend).GetFullName()))
            return wxFileName(bekend).GetPath();
        const wxString gevonden = zoekInPad(naam);
        return gevonden.empty() ? wxString(wxS("/usr/bin")) : wxFileName(gevonden).GetPath();
    };

    switch (gewenst)
    {
    case GEEN:
        soort = GEEN;
        DLOG_BERICHT("DesktopVBS::selekteer")("%s", _("Version control mechanism disabled."));
        return 0;
    case SVN:
    {
        wxString gekozen;
        if (kiesBestand(_("Please find the path to the SVN executable file \"svn\"."), startMap(svnPad, wxS("svn")),
                        wxS("svn"), gekozen) != 0)
        {
            DLOG_FOUT("DesktopVBS::selekteer")("%s", _("Version Control setup was cancelled."));
            soort = GEEN;
            return 1;
        }
        // The dialog only suggests the name and the user may pick any existing file: one called
        // "svn-old" is refused here, even if it is executable.
        if (!isGeschikt(gekozen, wxS("svn")))
        {
            DLOG_FOUT("DesktopVBS::selekteer")
            ("%s", _("No valid SVN version binary found or selected. Please make sure you select the right file next "
                     "time."));
            return 2;
        }
        // Stored before the second question, because that dialog starts in the folder of svnPad.
        // If the second step ends with 5 or 2, SVN stays selected with the new svnPad and the
        // earlier svnVersiePad.
        soort = SVN;
        svnPad = gekozen;

        wxString versie;
        if (kiesBestand(_("Please find the path to the SVN executable file \"svnversion\"."),
                        wxFileName(svnPad).GetPath(), wxS("svnversion"), versie) != 0)
            return 5;
        if (!isGeschikt(versie, wxS("svnversion")))
        {
            DLOG_FOUT("DesktopVBS::selekteer")
            ("%s", _("No valid SVN version binary found or selected. Please make sure you select the right file next "
                     "time."));
            return 2;
        }
        svnVersiePad = versie;
        DLOG_BERICHT("DesktopVBS::selekteer")("%s", _("SVN version control located."));
        return 0;
    }
    case GIT:
    {
        wxString gekozen;
        if (kiesBestand(_("Please find the path to the Git Version Control executable file."),
                        startMap(gitPad, wxS("git")), wxS("git"), gekozen) != 0)
        {
            DLOG_FOUT("DesktopVBS::selekteer")("%s", _("Version Control setup was cancelled."));
            // Only the kind is reset; gitPad stays, so the next attempt can start in the same
            // folder.
            soort = GEEN;
            return 1;
        }
        if (!isGeschikt(gekozen, wxS("git")))
        {
            DLOG_FOUT("DesktopVBS::selekteer")
            ("%s", _("No valid Git version binary found or selected. Please make sure you select the right file next "
                     "time."));
            return 2;
        }
        soort = GIT;
        gitPad = gekozen;
        DLOG_BERICHT("DesktopVBS::selekteer")("%s", _("Git version control located."));
        return 0;
    }
    // An unknown kind changes nothing, not even the current choice.
    default:
        return 3;
    }
}

// Without a status bar, or with a field it does not have, the text is dropped silently. A bar with
// three fields takes 0 to 2, so -1 serves as no field.
void DesktopVBS::zetStatus(const wxString& tekst, int32_t veld) const
{
    if (statusBalk && veld >= 0 && veld < statusBalk->GetFieldsCount())
        statusBalk->SetStatusText(tekst, veld);
}
