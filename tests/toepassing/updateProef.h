#ifndef UPDATEPROEF_H
#define UPDATEPROEF_H

// What the update check's tests of the program give its update server and
// its settings.

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <string>

namespace UpdateProef
{
    // The update server's folder: "LaatsteVersie" naming a newer version,
    // and its installer of 200 KB.
    inline void maakUpdateWortel(const std::string& wortel)
    {
        const std::string map = wortel + "/pub/Morvik/Versie_99.0";
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(map), 0755, wxPATH_MKDIR_FULL));
        std::ofstream(wortel + "/pub/Morvik/LaatsteVersie") << "Morvik:99.0\n";
        std::ofstream(map + "/Morvik_99.0_Linux_x86_64.tar.gz", std::ios::binary) << std::string(200 * 1000, 'M');
    }

    // The settings of a user who has started before: the wizard done, a
    // currency chosen, the file as the last database, the check at start
    // switched on against this update server; voorkeuren holds more lines
    // of the [Voorkeuren] group, meer more groups.
    inline std::string startInstellingen(const std::string& bestand, const std::string& server,
                                         const std::string& voorkeuren = "", const std::string& meer = "")
    {
        return "[Configuratie/Database]\nDBPad=" + bestand + "\n[Operationeel]\nUpdateServer=" + server +
               "\n[Operationeel/EersteKeer]\nTovenaarGetoond=1\n[Voorkeuren]\nautoNieuweVersieControle=1\n" + voorkeuren +
               "[Voorkeuren/Valuta]\nkode=EUR\n[Voorkeuren/Valuta/EURData)]\nbeschrijving=Euro\nsymbool=EUR\n" + meer;
    }
}

#endif
