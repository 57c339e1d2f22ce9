// A short, unguided run of the fuzz targets' bodies inside the test
// program: the seeds and many random changes of them. The guided runs are
// the libFuzzer programs of tests/fuzz.
#include "../../../../fuzz/fuzzDoelen.h"

#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::vector<std::string> zaden(const char* map)
    {
        std::vector<std::string> uit;
        // The seeds lie beside the fuzz programs' sources.
        const wxString pad = wxFileName(wxString::FromUTF8(__FILE__)).GetPath() + "/../../../../fuzz/zaad/" + map;
        wxArrayString bestanden;
        wxDir::GetAllFiles(pad, &bestanden);
        // The folder's order differs from clone to clone; the mutations
        // below must be the same on every one.
        bestanden.Sort();
        for (const wxString& b : bestanden)
        {
            std::ifstream in(b.utf8_string(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            uit.push_back(s.str());
        }
        return uit;
    }

    template <typename Doel>
    void muteer(const std::vector<std::string>& zaad, Doel doel, int rondes)
    {
        std::mt19937 kans(20261213);
        wxLogNull stil;
        for (const std::string& z : zaad)
            doel(reinterpret_cast<const uint8_t*>(z.data()), z.size());
        for (int r = 0; r < rondes; ++r)
        {
            std::string s = zaad[kans() % zaad.size()];
            const int wijzigingen = 1 + kans() % 8;
            for (int w = 0; w < wijzigingen; ++w)
            {
                const unsigned soort = kans() % 4;
                const size_t plek = s.empty() ? 0 : kans() % s.size();
                if (soort == 0 && !s.empty())
                    s[plek] = static_cast<char>(kans());
                else if (soort == 1)
                    s.insert(plek, 1, static_cast<char>(kans()));
                else if (soort == 2 && !s.empty())
                    s.erase(plek, 1 + kans() % 4);
                else
                    s += s.substr(plek, kans() % 64);
            }
            doel(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        }
    }
}

TEST(HttpFuzzKort, VerzoekEnFrames)
{
    const std::vector<std::string> verzoeken = zaden("verzoek");
    const std::vector<std::string> frames = zaden("frames");
    ASSERT_FALSE(verzoeken.empty());
    ASSERT_FALSE(frames.empty());
    muteer(verzoeken, MorvikFuzz::httpVerzoek, 6000);
    muteer(frames, MorvikFuzz::webSocketFrames, 6000);
}
}
