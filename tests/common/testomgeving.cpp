#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    std::string home;

    void morvikAssertHandler(const wxString& file, int line, const wxString& func,
                             const wxString& cond, const wxString& msg)
    {
        ADD_FAILURE_AT(file.utf8_str().data(), line)
            << "wx assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data()
            << (msg.empty() ? "" : " - ") << msg.utf8_str().data();
    }
}

namespace MorvikTest
{
    void maakTestOmgeving()
    {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "morviktest-XXXXXX").string();
        if (mkdtemp(sjabloon.data()) == nullptr)
            throw std::runtime_error("cannot create the test home folder");
        home = sjabloon;
        const char* sub[] = {"config", "data", "cache", "runtime", "tmp"};
        for (const char* s : sub)
            mkdir((home + "/" + s).c_str(), 0700);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        setenv("TMPDIR", (home + "/tmp").c_str(), 1);
        // Keep GTK from talking to a session bus or accessibility daemon.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GTK_A11Y", "none", 1);
        // The web engine's own processes as root on Xvfb.
        setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    }

    void ruimTestOmgevingOp()
    {
        if (home.empty())
            return;
        std::error_code fout;
        std::filesystem::remove_all(home, fout);
        home.clear();
    }

    const std::string& testHome()
    {
        return home;
    }

    std::string nieuweMap(const std::string& naam)
    {
        static int teller = 0;
        std::string pad = home + "/tmp/" + naam + "-" + std::to_string(++teller);
        std::filesystem::create_directories(pad);
        return pad;
    }

    void installeerAssertHandler()
    {
        wxSetAssertHandler(morvikAssertHandler);
    }
}
