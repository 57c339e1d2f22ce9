#ifndef MORVIK_VBSPROEF_H
#define MORVIK_VBSPROEF_H

// Real git and subversion repositories in the private test home, for the
// version-control tests: a git repository with a bare origin and clones,
// an svn repository made with svnadmin and checked out over file://, and
// small file helpers. The fixtures' own shell lines carry only paths the
// test made itself.

#include "guitest.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/string.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace VBSProef
{
    // Who commits, and no system or user configuration that could differ
    // between machines.
    inline void zetGitOmgeving()
    {
        wxSetEnv(wxS("GIT_AUTHOR_NAME"), wxS("Morvik Test"));
        wxSetEnv(wxS("GIT_AUTHOR_EMAIL"), wxS("test@example.org"));
        wxSetEnv(wxS("GIT_COMMITTER_NAME"), wxS("Morvik Test"));
        wxSetEnv(wxS("GIT_COMMITTER_EMAIL"), wxS("test@example.org"));
        wxSetEnv(wxS("GIT_CONFIG_NOSYSTEM"), wxS("1"));
    }

    // Runs a fixture line in a folder; its exit code. Output goes to
    // standard error, for the test log.
    inline int sh(const std::string& map, const std::string& regel)
    {
        const std::string opdracht = "cd '" + map + "' && (" + regel + ") 1>&2";
        return std::system(opdracht.c_str());
    }

    // The first line a fixture line writes.
    inline std::string uitvoer(const std::string& map, const std::string& regel)
    {
        const std::string opdracht = "cd '" + map + "' && " + regel + " 2>/dev/null";
        std::string tekst;
        if (FILE* pijp = ::popen(opdracht.c_str(), "r"))
        {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0)
                tekst.append(buffer, n);
            ::pclose(pijp);
        }
        while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == '\r'))
            tekst.pop_back();
        return tekst;
    }

    inline std::string lees(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    inline void schrijf(const std::string& pad, const std::string& tekst)
    {
        std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
        uit << tekst;
    }

    inline bool bestaat(const std::string& pad)
    {
        struct stat info;
        return ::stat(pad.c_str(), &info) == 0;
    }

    // A script standing in for a tool: writes its arguments one a line to
    // <map>/argumenten, its working folder to <map>/map, then runs lijf.
    inline std::string maakScript(const std::string& map, const std::string& naam, const std::string& lijf)
    {
        const std::string pad = map + "/" + naam;
        schrijf(pad, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + map +
                         "/argumenten'\npwd > '" + map + "/map'\n" + lijf + "\n");
        ::chmod(pad.c_str(), 0755);
        return pad;
    }

    // A bare origin, a working clone "werk" with one committed file, and
    // the folder of everything; werk/<naam> holds inhoud.
    inline bool maakGit(const std::string& map, const std::string& naam, const std::string& inhoud)
    {
        zetGitOmgeving();
        if (sh(map, "git init -q --bare -b main origin.git && git clone -q origin.git werk") != 0)
            return false;
        schrijf(map + "/werk/" + naam, inhoud);
        return sh(map + "/werk", "git add -- '" + naam + "' && git commit -q -m begin && git push -q origin main") == 0;
    }

    // A second clone of the origin, for commits made elsewhere.
    inline bool kloon(const std::string& map, const std::string& doel)
    {
        return sh(map, "git clone -q origin.git '" + doel + "'") == 0;
    }

    // An svn repository "repo", a working copy "werk" with one committed
    // file.
    inline bool maakSvn(const std::string& map, const std::string& naam, const std::string& inhoud)
    {
        if (sh(map, "svnadmin create repo && svn checkout -q 'file://" + map + "/repo' werk") != 0)
            return false;
        schrijf(map + "/werk/" + naam, inhoud);
        // svn reads "a@b" as a revision of "a" unless an "@" ends it.
        const std::string pad = naam.find('@') == std::string::npos ? naam : naam + "@";
        return sh(map + "/werk", "svn add -q -- '" + pad + "' && svn commit -q -m begin -- '" + pad + "'") == 0;
    }

    inline bool svnKloon(const std::string& map, const std::string& doel)
    {
        return sh(map, "svn checkout -q 'file://" + map + "/repo' '" + doel + "'") == 0;
    }

    inline wxString wx(const std::string& tekst)
    {
        return wxString::FromUTF8(tekst);
    }

    // An open-file dialog answered with a file; notes the folder it began
    // in. GTK's chooser takes the file once it has read its folder.
    class KiesGereedschap : public wxExpectModalBase<wxFileDialog>
    {
    public:
        KiesGereedschap(const wxString& pad, int antwoord = wxID_OK, wxString* startMap = nullptr)
            : pad(pad), antwoord(antwoord), startMap(startMap)
        {
        }

    protected:
        int OnInvoked(wxFileDialog* dialoog) const override
        {
            if (startMap)
                *startMap = dialoog->GetDirectory();
            dialoog->SetPath(pad);
            if (!pad.empty())
                MorvikTest::wachtTot([&] { return dialoog->GetPath() == pad; });
            return antwoord;
        }

    private:
        wxString pad;
        int antwoord;
        wxString* startMap;
    };
}

#endif
