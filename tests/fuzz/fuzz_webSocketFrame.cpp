// libFuzzer target: the WebSocket frame parser.
#include "fuzzDoelen.h"

#include <wx/log.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    return MorvikFuzz::webSocketFrames(data, grootte);
}
