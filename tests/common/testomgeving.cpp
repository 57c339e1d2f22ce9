/*
 * Gives a test program a private home folder through the environment, and keeps its failed checks
 * for a short list at the end. The folder's path sits in one shared string, set by
 * maakTestOmgeving and emptied on removal; nieuweMap builds on it, so it needs the folder first.
 * Failures reach the list through a gtest listener, which must be added before the tests run. A wx
 * assertion is reported as a gtest failure and so lands in the same list.
 */
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
    std::string home;

    class FoutVerzamelaar : public ::testing::EmptyTestEventListener
    {
    public:
        std::vector<std::string> fouten;

    private:
        // gtest holds its lock while it hands on a result: the test's name
        // is kept from its start, not asked for then.
        std::string test = "(outside a test)";

        void OnTestStart(const ::testing::TestInfo& info) override
        {
            test = std::string(info.test_suite_name()) + "." + info.name();
        }
        // A failure between tests, as in a suite's set-up, is then not blamed on the test before
        // it.
        void OnTestEnd(const ::testing::TestInfo&) override { test = "(outside a test)"; }

        void OnTestPartResult(const ::testing::TestPartResult& uitslag) override
        {
            // Successes and skips come through here too; both fatal and non-fatal failures count
            // as failed.
            if (!uitslag.failed())
                return;
            std::string regel = test + " at " + (uitslag.file_name() ? uitslag.file_name() : "?") + ":" +
                     std::to_string(uitslag.line_number()) + ": ";
            std::string bericht = uitslag.message();
            // Keeps each failure on one line of the list.
            for (char& c : bericht)
                if (c == '\n')
                    c = '|';
            constexpr size_t grens = 700;
            if (bericht.size() > grens)
                bericht = bericht.substr(0, grens) + " [...]";
            fouten.push_back(regel + bericht);
        }
    };
    // gtest owns the listener once it is appended; this pointer only borrows it.
    FoutVerzamelaar* verzamelaar = nullptr;

    void morvikAssertHandler(const wxString& file, int line, const wxString& func,
                             const wxString& cond, const wxString& msg)
    {
        // Non-fatal, and placed at the assertion's own file and line: the test runs on after it.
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
        // mkdtemp fills in the X's in place, so sjabloon holds the real path afterwards.
        if (mkdtemp(sjabloon.data()) == nullptr)
            throw std::runtime_error("cannot create the test home folder");
        home = sjabloon;
        const char* sub[] = {"config", "data", "cache", "runtime", "tmp"};
        for (const char* s : sub)
            mkdir((home + "/" + s).c_str(), 0700);
        // The 1 overwrites values the user already had.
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
        // With an error code remove_all doesn't throw, so a failed removal leaves the test result
        // alone.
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
        // One counter serves all names: "a" and then "b" give a-1 and b-2.
        std::string pad = home + "/tmp/" + naam + "-" + std::to_string(++teller);
        std::filesystem::create_directories(pad);
        return pad;
    }

    void installeerAssertHandler()
    {
        wxSetAssertHandler(morvikAssertHandler);
    }

    void verzamelFouten()
    {
        if (verzamelaar)
            return;
        verzamelaar = new FoutVerzamelaar;
        ::testing::UnitTest::GetInstance()->listeners().Append(verzamelaar);
    }

    void herhaalFouten()
    {
        if (!verzamelaar || verzamelaar->fouten.empty())
            return;
        constexpr size_t hoogstens = 12;
        printf("\nFailed checks of this run, again (%zu):\n", verzamelaar->fouten.size());
        // With 15 failures the first 12 are printed, then "... and 3 more".
        for (size_t i = 0; i < verzamelaar->fouten.size() && i < hoogstens; ++i)
            printf("  %s\n", verzamelaar->fouten[i].c_str());
        if (verzamelaar->fouten.size() > hoogstens)
            printf("  ... and %zu more\n", verzamelaar->fouten.size() - hoogstens);
        fflush(stdout);
    }
}
