// libFuzzer target: the request head reader and parser.
#include "fuzzDoelen.h"

#include <wx/log.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    return MorvikFuzz::httpVerzoek(data, grootte);
}
