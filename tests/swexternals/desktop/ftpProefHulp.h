#ifndef FTPPROEFHULP_H
#define FTPPROEFHULP_H

// Shared by the update check's tests: the server's folder tree, answers to
// the questions that record what they asked, and waiting for the workers.

#include "desktopFTP.h"
#include "ftpProefServer.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <fstream>
#include <random>
#include <string>

namespace FtpProef
{
    inline void schrijf(const std::string& pad, const std::string& inhoud)
    {
        wxFileName::Mkdir(wxFileName(wxString::FromUTF8(pad)).GetPath(), 0755, wxPATH_MKDIR_FULL);
        std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
        uit << inhoud;
    }

    inline std::string lees(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Bytes that do not repeat, so a shifted or short copy never matches.
    inline std::string willekeurig(size_t grootte, unsigned zaad)
    {
        std::mt19937 gen(zaad);
        std::string s(grootte, '\0');
        for (char& c : s)
            c = static_cast<char>(gen() & 0xFF);
        return s;
    }

    // The update server's folder: "LaatsteVersie" with this content and,
    // for each version given, its installer with the given bytes.
    inline void maakWortel(const std::string& wortel, const std::string& laatsteVersie)
    {
        schrijf(wortel + "/pub/Morvik/LaatsteVersie", laatsteVersie);
    }
    inline std::string maakInstallatie(const std::string& wortel, const std::string& versie, const std::string& inhoud)
    {
        const std::string naam =
            std::string(ZembrelFTPUpdateDraad::geefInstallatieNaam(wxS("Morvik"), wxString::FromUTF8(versie)).utf8_str());
        schrijf(wortel + "/pub/Morvik/Versie_" + versie + "/" + naam, inhoud);
        return naam;
    }

    // Waits until every update worker has ended (they end by themselves
    // once their server is gone); false after the time.
    inline bool wachtOpWerkers(int maxMs = 60000)
    {
        const wxLongLong begin = wxGetLocalTimeMillis();
        while (ZembrelDesktopFTPThread::geefAantalLopend() > 0)
        {
            if ((wxGetLocalTimeMillis() - begin).ToLong() > maxMs)
                return false;
            wxMilliSleep(5);
        }
        // Their log records reach the main thread's target here.
        wxLog::FlushActive();
        return true;
    }

    // A yes/no question, answered; records its text and caption.
    class Vraag : public wxExpectModalBase<wxMessageDialog, Vraag>
    {
    public:
        explicit Vraag(int antwoord, wxString* tekst = nullptr, wxString* titel = nullptr, long* stijl = nullptr)
            : antwoord(antwoord), tekst(tekst), titel(titel), stijl(stijl)
        {
        }

    protected:
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            if (tekst)
                *tekst = dialoog->GetMessage();
            if (titel)
                *titel = dialoog->GetTitle();
            if (stijl)
                *stijl = dialoog->GetMessageDialogStyle();
            return antwoord == wxYES ? wxID_YES : antwoord == wxNO ? wxID_NO : antwoord;
        }

    private:
        int antwoord;
        wxString* tekst;
        wxString* titel;
        long* stijl;
    };
}

#endif
