// Test main for programs that need wxBase only.
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    MorvikTest::maakTestOmgeving();
    ::testing::InitGoogleTest(&argc, argv);
    MorvikTest::verzamelFouten();
    int resultaat = 1;
    {
        // wx lives only inside this block: its destructor runs at the closing brace, so after a
        // normal run wx has cleaned up before the private home, where its paths point, is removed.
        wxInitializer wx;
        if (!wx.IsOk())
        {
            fprintf(stderr, "wxWidgets could not be initialised\n");
            MorvikTest::ruimTestOmgevingOp();
            return 1;
        }
        MorvikTest::installeerAssertHandler();
        resultaat = RUN_ALL_TESTS();
        MorvikTest::herhaalFouten();
    }
    MorvikTest::ruimTestOmgevingOp();
    return resultaat;
}
