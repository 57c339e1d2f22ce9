#include "morvikLeesHulp.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

#include <wx/intl.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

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

    namespace
    {
        // The form every date of a data set is stored in; the grid reads a
        // whole collection at a time, so it is parsed without wx's parser.
        bool leesIsoDatum(const char* utf8, wxDateTime& datum)
        {
            int jaar, maand, dag;
            if (std::strlen(utf8) != 10 || utf8[4] != '-' || utf8[7] != '-' || !cijfers(utf8, 4, jaar) ||
                !cijfers(utf8 + 5, 2, maand) || !cijfers(utf8 + 8, 2, dag))
                return false;
            if (maand < 1 || maand > 12 || dag < 1 ||
                dag > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(maand - 1), jaar))
            {
                datum = wxDateTime();
                return true;
            }
            // Local midnight costs a time-zone look-up per call; a
            // collection holds few distinct dates, so they are kept.
            thread_local std::unordered_map<int, wxDateTime> bekend;
            const int sleutel = jaar * 10000 + maand * 100 + dag;
            auto gevonden = bekend.find(sleutel);
            if (gevonden != bekend.end())
            {
                datum = gevonden->second;
                return true;
            }
            if (bekend.size() > 20000)
                bekend.clear();
            datum = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(dag), static_cast<wxDateTime::Month>(maand - 1), jaar);
            bekend.emplace(sleutel, datum);
            return true;
        }

        wxDateTime leesAndereDatum(const wxString& tekst)
        {
            wxDateTime datum;
            wxString::const_iterator einde;
            if (tekst.empty() || !datum.ParseDate(tekst, &einde))
                return wxDateTime();
            return datum;
        }
    }

    wxDateTime leesDatum(const char* utf8)
    {
        if (!utf8 || !*utf8)
            return wxDateTime();
        wxDateTime datum;
        if (leesIsoDatum(utf8, datum))
            return datum;
        return leesAndereDatum(wxString::FromUTF8(utf8));
    }

    wxDateTime leesDatum(const wxString& tekst)
    {
        if (tekst.length() == 10)
        {
            wxDateTime datum;
            if (leesIsoDatum(tekst.utf8_str().data(), datum))
                return datum;
        }
        return leesAndereDatum(tekst);
    }

    wxString tekstUitUtf8(const char* utf8, size_t lengte)
    {
        if (!utf8 || lengte == 0)
            return wxString();
        for (size_t i = 0; i < lengte; ++i)
            if (static_cast<unsigned char>(utf8[i]) >= 0x80)
                return wxString::FromUTF8(utf8, lengte);
        return wxString::FromAscii(utf8, lengte);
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
