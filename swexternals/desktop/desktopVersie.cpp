/*
 * Orders dotted version texts and tests whether a text has an acceptable form. The comparison
 * walks both texts part by part, and the first difference decides: the leading number first, then
 * what follows it. The two functions stand apart, so comparing does not check the form.
 */
#include "desktopVersie.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
    // The leading digits of a version part as a number (0 without any), and
    // what follows them.
    void splitsDeel(const wxString& deel, unsigned long long& getal, wxString& rest)
    {
        size_t i = 0;
        getal = 0;
        while (i < deel.length() && deel[i] >= '0' && deel[i] <= '9')
        {
            // A part too long to count is larger than any we write.
            if (getal > 1000000000000ULL)
                getal = 1000000000000ULL;
            else
                getal = getal * 10 + static_cast<unsigned long long>(deel[i] - '0');
            ++i;
        }
        rest = deel.Mid(i);
    }
}

int DesktopVersie::vergelijk(const wxString& a, const wxString& b)
{
    // Empty parts are kept so that later parts hold their position; an empty or absent part counts
    // as 0 without a rest, which makes 1.2 equal to 1.2.0.
    const wxArrayString delenA = wxStringTokenize(a.Strip(wxString::both), wxS("."), wxTOKEN_RET_EMPTY_ALL);
    const wxArrayString delenB = wxStringTokenize(b.Strip(wxString::both), wxS("."), wxTOKEN_RET_EMPTY_ALL);
    const size_t aantal = std::max(delenA.size(), delenB.size());
    for (size_t i = 0; i < aantal; ++i)
    {
        unsigned long long getalA = 0, getalB = 0;
        wxString restA, restB;
        if (i < delenA.size())
            splitsDeel(delenA[i], getalA, restA);
        if (i < delenB.size())
            splitsDeel(delenB[i], getalB, restB);
        // As numbers, 1.10 comes after 1.9; as text it would come before.
        if (getalA != getalB)
            return getalA < getalB ? -1 : 1;
        // Case counts here, and no rest sorts first: 1.2 comes before 1.2b.
        const int tekst = restA.Cmp(restB);
        if (tekst != 0)
            return tekst < 0 ? -1 : 1;
    }
    return 0;
}

bool DesktopVersie::isGeldig(const wxString& versie)
{
    // Only adjacent dots are refused; a single one may lead or end the text.
    if (versie.empty() || versie.length() > 32 || versie.Contains(wxS("..")))
        return false;
    for (wxUniChar teken : versie)
    {
        const bool goed = (teken >= '0' && teken <= '9') || (teken >= 'A' && teken <= 'Z') ||
                          (teken >= 'a' && teken <= 'z') || teken == '.' || teken == '_' || teken == '-';
        if (!goed)
            return false;
    }
    return true;
}
