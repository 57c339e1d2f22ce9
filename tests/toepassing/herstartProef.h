#ifndef HERSTARTPROEF_H
#define HERSTARTPROEF_H

// test_toepassing's application records a restart instead of doing it:
// the programs it would start and how often it would end the application.

#include <wx/string.h>

#include <vector>

namespace HerstartProef
{
    std::vector<wxString>& gestart();
    int& beeindigd();
}

#endif
