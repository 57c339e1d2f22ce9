/*
 * Turns stored text into dates, numbers and strings, and splits, joins and checks the names of
 * tables and their aliases. A date in the form yyyy-mm-dd is read digit by digit and looked up
 * among the dates its thread met before; other texts go to wx's parser. Text that gives no date
 * comes back as an invalid wxDateTime. A name that MorvikSchema refuses is logged under the
 * caller's herkomst and answered with false.
 */
#include "morvikLeesHulp.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

#include <wx/intl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace MorvikLeesHulp
{
    namespace
    {
        // Takes exactly aantal ASCII digits and no sign or space, which strtol would let through;
        // p must hold that many characters.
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
        // Local midnight costs a time-zone look-up per call and a collection
        // holds few distinct dates, so they are kept: an open-addressed
        // table (no node per date, no division) as the grid reads a date or
        // two for every row. Key 0 marks a free place.
        class BekendeDatums
        {
        public:
            const wxDateTime* zoek(int sleutel) const
            {
                // Ends because bewaar keeps at least half the places free. The mask needs a size
                // that is a power of two, which 1024 and its doublings are. The pointer given
                // holds until the next bewaar, which may replace the table.
                for (size_t i = plaats(sleutel);; i = (i + 1) & (plekken.size() - 1))
                {
                    if (plekken[i].first == sleutel)
                        return &plekken[i].second;
                    if (plekken[i].first == 0)
                        return nullptr;
                }
            }
            void bewaar(int sleutel, const wxDateTime& datum)
            {
                // 1024 places take 512 dates; the 513th doubles the table and the old dates are
                // placed anew, as their places depend on the size. At 65536 places the 32769th
                // date starts an empty table of 1024 instead. The key must not be in the table
                // yet, as zet does not look for it.
                if (2 * (aantal + 1) > plekken.size())
                {
                    // Past the most dates worth keeping it starts afresh.
                    std::vector<std::pair<int, wxDateTime>> oud(plekken.size() >= GROOTSTE ? BEGIN : 2 * plekken.size());
                    oud.swap(plekken);
                    aantal = 0;
                    if (plekken.size() > oud.size())
                        for (const auto& plek : oud)
                            if (plek.first != 0)
                                zet(plek.first, plek.second);
                }
                zet(sleutel, datum);
            }

        private:
            static constexpr size_t BEGIN = 1024;
            static constexpr size_t GROOTSTE = 65536;

            size_t plaats(int sleutel) const
            {
                const uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(sleutel)) * 0x9E3779B97F4A7C15ull;
                return static_cast<size_t>(h >> 32) & (plekken.size() - 1);
            }
            void zet(int sleutel, const wxDateTime& datum)
            {
                size_t i = plaats(sleutel);
                while (plekken[i].first != 0)
                    i = (i + 1) & (plekken.size() - 1);
                plekken[i] = {sleutel, datum};
                ++aantal;
            }

            std::vector<std::pair<int, wxDateTime>> plekken = std::vector<std::pair<int, wxDateTime>>(BEGIN);
            size_t aantal = 0;
        };

        // The form every date of a data set is stored in; the grid reads a
        // whole collection at a time, so it is parsed without wx's parser.
        bool leesIsoDatum(const char* utf8, wxDateTime& datum)
        {
            // True means the text has this form, not that the date exists: 2024-13-01 gives true
            // with an invalid date, so the slower parser is not tried on it.
            int jaar, maand, dag;
            if (std::strlen(utf8) != 10 || utf8[4] != '-' || utf8[7] != '-' || !cijfers(utf8, 4, jaar) ||
                !cijfers(utf8 + 5, 2, maand) || !cijfers(utf8 + 8, 2, dag))
                return false;
            if (maand < 1 || maand > 12 || dag < 1)
            {
                datum = wxDateTime();
                return true;
            }
            thread_local BekendeDatums bekend;
            // Never 0: the month is at least 1.
            const int sleutel = jaar * 10000 + maand * 100 + dag;
            // 2024-03-05 has key 20240305. The look-up may come before the check against the
            // month's length, because only dates that passed it are kept.
            if (const wxDateTime* gevonden = bekend.zoek(sleutel))
            {
                datum = *gevonden;
                return true;
            }
            if (dag > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(maand - 1), jaar))
            {
                datum = wxDateTime();
                return true;
            }
            datum = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(dag), static_cast<wxDateTime::Month>(maand - 1), jaar);
            bekend.bewaar(sleutel, datum);
            return true;
        }

        wxDateTime leesAndereDatum(const wxString& tekst)
        {
            wxDateTime datum;
            wxString::const_iterator einde;
            // ParseDate stops where the date ends; einde is not looked at, so text after the date
            // is ignored.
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
        // Only ten characters can match the stored form; other texts are spared the conversion to
        // UTF-8.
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
        // A byte of 0x80 or above belongs to a multi-byte character and sends the whole text
        // through the UTF-8 decoder; plain ASCII does without it.
        for (size_t i = 0; i < lengte; ++i)
            if (static_cast<unsigned char>(utf8[i]) >= 0x80)
                return wxString::FromUTF8(utf8, lengte);
        return wxString::FromAscii(utf8, lengte);
    }

    int leesInt(const char* utf8)
    {
        if (!utf8)
            return 0;
        // Reads the leading number and ignores what follows: "12 pcs" gives 12, a text without one
        // gives 0.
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
            // Emptied so that no earlier value stays in the caller's alias. With a dot,
            // db2.komponenten1 gives alias db2 and name komponenten1.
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
        // An empty alias stands for a name without one and passes.
        if (alias.empty() || MorvikSchema::isGeldigeAlias(alias))
            return true;
        DLOG_FOUT(herkomst)("%s", _("Invalid database alias:") + DesktopFunkties::tussenAanhalingstekens(alias, true));
        return false;
    }

    bool controleerObjektNaam(const wxString& naam, const char* herkomst)
    {
        if (MorvikSchema::isEigenObjektNaamMetAlias(naam))
            return true;
        // The report returns false in every case, so a check can log and refuse in one return.
        return meldVreemdeNaam(naam, herkomst);
    }

    bool meldVreemdeNaam(const wxString& naam, const char* herkomst)
    {
        DLOG_FOUT(herkomst)("%s", _("The database holds a table or view name that this program does not make:") +
                                      DesktopFunkties::tussenAanhalingstekens(naam, true));
        return false;
    }
}
