#include "morvikLeesHulp.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

#include <wx/intl.h>

#include <cstdlib>
#include <cstring>

namespace MorvikLeesHulp
{
    namespace
    {
        bool cijfers(const char* p, int aantal, int& waarde)
        {
            waarde = 0;
            for (int i = 0; i < aantal; ++i)
            {
                if (p[i] < '0' || p[i] > '9')
                    return false;
                waarde = waarde * 10 + (p[i] - '0');
            }
            return true;
        }
    }

    wxDateTime leesDatum(const char* utf8)
    {
        if (!utf8 || !*utf8)
            return wxDateTime();
        // The form every date of a data set is stored in; the grid reads a
        // whole collection at a time, so it is parsed without wx's parser.
        int jaar, maand, dag;
        if (std::strlen(utf8) == 10 && utf8[4] == '-' && utf8[7] == '-' && cijfers(utf8, 4, jaar) &&
            cijfers(utf8 + 5, 2, maand) && cijfers(utf8 + 8, 2, dag))
        {
            if (maand >= 1 && maand <= 12 && dag >= 1 &&
                dag <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(maand - 1), jaar))
                return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(dag), static_cast<wxDateTime::Month>(maand - 1), jaar);
            return wxDateTime();
        }
        return leesDatum(wxString::FromUTF8(utf8));
    }

    wxDateTime leesDatum(const wxString& tekst)
    {
        if (tekst.empty())
            return wxDateTime();
        if (tekst.length() == 10)
        {
            wxScopedCharBuffer utf8 = tekst.utf8_str();
            if (utf8.data()[4] == '-' && utf8.data()[7] == '-')
                return leesDatum(utf8.data());
        }
        wxDateTime datum;
        wxString::const_iterator einde;
        if (!datum.ParseDate(tekst, &einde))
            return wxDateTime();
        return datum;
    }

    int leesInt(const char* utf8)
    {
        if (!utf8)
            return 0;
        return static_cast<int>(std::strtol(utf8, nullptr, 10));
    }

    double leesDouble(const char* utf8)
    {
        if (!utf8)
            return 0.0;
        return std::strtod(utf8, nullptr);
    }

    void splitsTerm(const wxString& term, wxString& alias, wxString& eigenlijk)
    {
        int laatste = term.Find('.', true);
        if (laatste == wxNOT_FOUND)
        {
            alias.clear();
            eigenlijk = term;
            return;
        }
        alias = term.Left(static_cast<size_t>(laatste));
        eigenlijk = term.Mid(static_cast<size_t>(term.Find('.')) + 1);
    }

    wxString metAlias(const wxString& alias, const wxString& naam)
    {
        return alias.empty() ? naam : alias + wxS(".") + naam;
    }

    bool controleerAlias(const wxString& alias, const char* herkomst)
    {
        if (alias.empty() || MorvikSchema::isGeldigeAlias(alias))
            return true;
        DLOG_FOUT(herkomst)("%s", _("Invalid database alias:") + DesktopFunkties::tussenAanhalingstekens(alias, true));
        return false;
    }

    bool controleerObjektNaam(const wxString& naam, const char* herkomst)
    {
        if (MorvikSchema::isEigenObjektNaamMetAlias(naam))
            return true;
        return meldVreemdeNaam(naam, herkomst);
    }

    bool meldVreemdeNaam(const wxString& naam, const char* herkomst)
    {
        DLOG_FOUT(herkomst)("%s", _("The database holds a table or view name that this program does not make:") +
                                      DesktopFunkties::tussenAanhalingstekens(naam, true));
        return false;
    }
}
