#ifndef MORVIK_TESTOMGEVING_H
#define MORVIK_TESTOMGEVING_H

#include <string>

// Every test program runs in a private home: HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR and TMPDIR point into a
// fresh temporary folder that is removed at the end of the run.
namespace MorvikTest
{
    // Creates the folder and sets the environment; call before wx starts.
    void maakTestOmgeving();
    // Removes the folder again.
    void ruimTestOmgevingOp();
    // The private home folder of this run.
    const std::string& testHome();
    // A fresh, empty folder below the private home.
    std::string nieuweMap(const std::string& naam);
    // Makes wx assertions fail the running test instead of popping up a box.
    void installeerAssertHandler();
    // Collects every failed check of the run; herhaalFouten() prints them
    // again, short, after the program's own summary: a log cut in the
    // middle (as CI shows a long one) still says what failed.
    void verzamelFouten();
    void herhaalFouten();
}

#endif
