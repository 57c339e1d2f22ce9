#include "morvikImportLezer.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <cfloat>
#include <cmath>
#include <cwctype>

namespace
{
    static_assert(sizeof(wchar_t) == 4, "wide characters hold whole code points here");

    // Windows-1252 at 0x80-0x9F; the five bytes it leaves undefined keep
    // their ISO-8859-1 meaning.
    const char32_t cp1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };

    char32_t enkeleByte(unsigned char b)
    {
        return (b >= 0x80 && b <= 0x9F) ? cp1252[b - 0x80] : char32_t(b);
    }

    bool isGeldig(char32_t c)
    {
        return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }

    // Length of the valid UTF-8 sequence at i, 0 when there is none.
    size_t utf8Reeks(const std::string& b, size_t i, char32_t& c)
    {
        const auto u = [&](size_t k) { return static_cast<unsigned char>(b[k]); };
        const unsigned char eerste = u(i);
        size_t lengte;
        char32_t minimum;
        if (eerste < 0x80)
        {
            c = eerste;
            return 1;
        }
        if ((eerste & 0xE0) == 0xC0)
        {
            lengte = 2;
            minimum = 0x80;
            c = eerste & 0x1F;
        }
        else if ((eerste & 0xF0) == 0xE0)
        {
            lengte = 3;
            minimum = 0x800;
            c = eerste & 0x0F;
        }
        else if ((eerste & 0xF8) == 0xF0)
        {
            lengte = 4;
            minimum = 0x10000;
            c = eerste & 0x07;
        }
        else
            return 0;
        if (i + lengte > b.size())
            return 0;
        for (size_t k = 1; k < lengte; ++k)
        {
            if ((u(i + k) & 0xC0) != 0x80)
                return 0;
            c = (c << 6) | (u(i + k) & 0x3F);
        }
        if (c < minimum || !isGeldig(c))
            return 0;
        return lengte;
    }

    bool decodeerUtf16(const std::string& b, size_t start, bool groot, std::wstring& uit, wxString& fout)
    {
        if ((b.size() - start) % 2 != 0)
        {
            fout = _("The UTF-16 text ends in the middle of a character.");
            return false;
        }
        const auto eenheid = [&](size_t k) -> char32_t {
            const unsigned char a = static_cast<unsigned char>(b[k]);
            const unsigned char c = static_cast<unsigned char>(b[k + 1]);
            return groot ? char32_t(a << 8 | c) : char32_t(c << 8 | a);
        };
        uit.reserve((b.size() - start) / 2);
        for (size_t i = start; i < b.size(); i += 2)
        {
            char32_t c = eenheid(i);
            if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size())
            {
                const char32_t laag = eenheid(i + 2);
                if (laag >= 0xDC00 && laag <= 0xDFFF)
                {
                    c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
                    i += 2;
                }
            }
            if (!isGeldig(c))
            {
                fout = _("The UTF-16 text holds a damaged character.");
                return false;
            }
            uit.push_back(static_cast<wchar_t>(c));
        }
        return true;
    }

    bool decodeerUtf32(const std::string& b, size_t start, bool groot, std::wstring& uit, wxString& fout)
    {
        if ((b.size() - start) % 4 != 0)
        {
            fout = _("The UTF-32 text ends in the middle of a character.");
            return false;
        }
        uit.reserve((b.size() - start) / 4);
        for (size_t i = start; i < b.size(); i += 4)
        {
            char32_t c = 0;
            for (size_t k = 0; k < 4; ++k)
            {
                const unsigned char byte = static_cast<unsigned char>(b[groot ? i + k : i + 3 - k]);
                c = (c << 8) | byte;
            }
            if (!isGeldig(c))
            {
                fout = _("The UTF-32 text holds a damaged character.");
                return false;
            }
            uit.push_back(static_cast<wchar_t>(c));
        }
        return true;
    }

    bool begintMet(const std::string& b, const char* merk, size_t lengte)
    {
        return b.size() >= lengte && b.compare(0, lengte, merk, lengte) == 0;
    }

    // A number at s[i]: an optional sign, digits (with thousands groups of
    // exactly three digits when duizendtal is given), an optional decimal
    // part. The characters it took (0 when no digit), its value in C form.
    size_t scanGetal(const std::wstring& s, size_t i, wchar_t decimaal, wchar_t duizendtal, std::string& getal)
    {
        const size_t begin = i;
        const auto cijfer = [&](size_t k) { return k < s.size() && s[k] >= L'0' && s[k] <= L'9'; };
        getal.clear();
        if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
            getal += static_cast<char>(s[i++]);
        size_t cijfers = 0;
        size_t eersteGroep = 0;
        while (cijfer(i))
        {
            getal += static_cast<char>(s[i++]);
            ++eersteGroep;
        }
        cijfers += eersteGroep;
        if (duizendtal && eersteGroep >= 1 && eersteGroep <= 3)
        {
            while (i + 3 < s.size() && s[i] == duizendtal && cijfer(i + 1) && cijfer(i + 2) && cijfer(i + 3) &&
                   !cijfer(i + 4))
            {
                getal.append(s.begin() + static_cast<std::ptrdiff_t>(i + 1), s.begin() + static_cast<std::ptrdiff_t>(i + 4));
                i += 4;
                cijfers += 3;
            }
        }
        if (i < s.size() && s[i] == decimaal && (cijfers > 0 || cijfer(i + 1)))
        {
            getal += '.';
            ++i;
            while (cijfer(i))
            {
                getal += static_cast<char>(s[i++]);
                ++cijfers;
            }
        }
        if (cijfers == 0)
        {
            getal.clear();
            return 0;
        }
        return i - begin;
    }

    bool bruikbaar(const std::string& getal, double& waarde)
    {
        // The scanner wrote the number in C form, whatever the locale.
        if (!wxString(getal).ToCDouble(&waarde))
            return false;
        return std::isfinite(waarde) && waarde >= 0.0 && waarde <= FLT_MAX;
    }
}

namespace MorvikImportLezer
{
    bool decodeer(const std::string& bytes, wxString& tekst, wxString& fout)
    {
        std::wstring uit;
        fout.clear();
        bool gelukt = true;
        if (begintMet(bytes, "\xFF\xFE\x00\x00", 4))
            gelukt = decodeerUtf32(bytes, 4, false, uit, fout);
        else if (begintMet(bytes, "\x00\x00\xFE\xFF", 4))
            gelukt = decodeerUtf32(bytes, 4, true, uit, fout);
        else if (begintMet(bytes, "\xFF\xFE", 2))
            gelukt = decodeerUtf16(bytes, 2, false, uit, fout);
        else if (begintMet(bytes, "\xFE\xFF", 2))
            gelukt = decodeerUtf16(bytes, 2, true, uit, fout);
        else
        {
            size_t i = begintMet(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
            uit.reserve(bytes.size() - i);
            while (i < bytes.size())
            {
                char32_t c;
                const size_t lengte = utf8Reeks(bytes, i, c);
                if (lengte == 0)
                    break;
                uit.push_back(static_cast<wchar_t>(c));
                i += lengte;
            }
            // Not UTF-8 from here on: one byte is one character.
            for (; i < bytes.size(); ++i)
                uit.push_back(static_cast<wchar_t>(enkeleByte(static_cast<unsigned char>(bytes[i]))));
        }
        if (!gelukt)
            return false;
        tekst = wxString(uit);
        return true;
    }

    Uitslag splits(const wxString& tekstIn, wxUniChar scheidingTeken)
    {
        Uitslag uitslag;
        const std::wstring tekst = tekstIn.ToStdWstring();
        const wchar_t scheiding = static_cast<wchar_t>(scheidingTeken.GetValue());
        const size_t n = tekst.size();
        Rij rij;
        std::wstring veld;
        bool veldBegin = true;    // nothing of the field read yet
        bool veldAangehaald = false;
        bool binnenAanhaling = false;
        bool regelBezig = false;  // something of the current row read
        size_t regel = 1;
        size_t aanhalingRegel = 0;
        size_t rijLengte = 0;

        const auto sluitVeld = [&]() {
            rij.emplace_back(veld);
            veld.clear();
            veldBegin = true;
            veldAangehaald = false;
        };
        const auto sluitRij = [&]() {
            // A separator at the end of the line gives no trailing field.
            if (!(veldBegin && !veldAangehaald && !rij.empty()))
                sluitVeld();
            uitslag.rijen.push_back(std::move(rij));
            rij = Rij();
            veld.clear();
            veldBegin = true;
            veldAangehaald = false;
            regelBezig = false;
            rijLengte = 0;
        };

        for (size_t i = 0; i < n; ++i)
        {
            const wchar_t c = tekst[i];
            if (c == 0)
            {
                uitslag.nulRegel = regel;
                break;
            }
            if (++rijLengte > MAXIMALE_REGELLENGTE)
            {
                uitslag.teLangeRegel = binnenAanhaling ? aanhalingRegel : regel;
                uitslag.rijen.clear();
                return uitslag;
            }
            if (binnenAanhaling)
            {
                if (c == L'"')
                {
                    if (i + 1 < n && tekst[i + 1] == L'"')
                    {
                        veld.push_back(L'"');
                        ++i;
                    }
                    else
                        binnenAanhaling = false;
                }
                else if (c == L'\r' || c == L'\n')
                {
                    // A break inside a field is kept as one LF.
                    if (c == L'\r' && i + 1 < n && tekst[i + 1] == L'\n')
                        ++i;
                    veld.push_back(L'\n');
                    ++regel;
                }
                else
                    veld.push_back(c);
                continue;
            }
            if (c == L'\r' || c == L'\n')
            {
                if (c == L'\r' && i + 1 < n && tekst[i + 1] == L'\n')
                    ++i;
                sluitRij();
                ++regel;
                continue;
            }
            regelBezig = true;
            if (scheiding != 0 && c == scheiding)
            {
                sluitVeld();
                continue;
            }
            if (scheiding != 0 && c == L'"' && veldBegin)
            {
                binnenAanhaling = true;
                veldAangehaald = true;
                veldBegin = false;
                aanhalingRegel = regel;
                continue;
            }
            veld.push_back(c);
            veldBegin = false;
        }
        if (binnenAanhaling)
            uitslag.openAanhalingRegel = aanhalingRegel;
        if (regelBezig || binnenAanhaling || veldAangehaald)
            sluitRij();
        return uitslag;
    }

    wxUniChar geefScheiding(const wxString& keuze, const wxString& spatieNaam, const wxString& tabNaam)
    {
        if (keuze == wxS(";"))
            return wxUniChar(';');
        if (keuze == wxS(","))
            return wxUniChar(',');
        if (keuze == spatieNaam)
            return wxUniChar(' ');
        if (keuze == tabNaam)
            return wxUniChar('\t');
        if (keuze.empty())
            return wxUniChar(0);
        return keuze[0];
    }

    int leesAantal(const wxString& tekst, int32_t& waarde)
    {
        waarde = 0;
        if (tekst.empty())
            return 1;
        size_t i = 0;
        while (i < tekst.size() && wxIsspace(tekst[i]))
            ++i;
        if (i < tekst.size() && tekst[i] == '+')
            ++i;
        if (i == tekst.size())
            return 2;
        uint64_t getal = 0;
        for (; i < tekst.size(); ++i)
        {
            const wxUniChar c = tekst[i];
            if (c < '0' || c > '9')
                return 2;
            getal = getal * 10 + static_cast<uint64_t>(c.GetValue() - '0');
            if (getal > static_cast<uint64_t>(INT32_MAX))
                return 2;
        }
        waarde = static_cast<int32_t>(getal);
        return 0;
    }

    int leesPrijs(const wxString& tekstIn, wxUniChar decimaalTeken, wxUniChar duizendtalTeken, double& waarde)
    {
        waarde = 0.0;
        if (tekstIn.empty())
            return 1;
        const std::wstring tekst = tekstIn.ToStdWstring();
        const wchar_t decimaal = static_cast<wchar_t>(decimaalTeken.GetValue());
        const wchar_t duizendtal = static_cast<wchar_t>(duizendtalTeken.GetValue());

        // The text as a number, white space before it allowed.
        size_t begin = 0;
        while (begin < tekst.size() && std::iswspace(static_cast<wint_t>(tekst[begin])))
            ++begin;
        std::string getal;
        const size_t lengte = scanGetal(tekst, begin, decimaal, duizendtal, getal);
        double eerste = 0.0;
        const bool eersteBruikbaar = lengte > 0 && bruikbaar(getal, eerste);
        if (lengte > 0 && begin + lengte == tekst.size())
        {
            if (!eersteBruikbaar)
                return 2;
            waarde = eerste;
            return 0;
        }

        // From the first digit or sign on: a currency sign before the number.
        size_t start = 0;
        while (start < tekst.size() && !(std::iswdigit(static_cast<wint_t>(tekst[start])) || tekst[start] == L'+' ||
                                          tekst[start] == L'-'))
            ++start;
        if (start < tekst.size())
        {
            const size_t tweede = scanGetal(tekst, start, decimaal, duizendtal, getal);
            double waarde2 = 0.0;
            if (tweede > 0 && start + tweede == tekst.size())
            {
                if (!bruikbaar(getal, waarde2))
                    return 2;
                waarde = waarde2;
                return 0;
            }
        }
        waarde = eersteBruikbaar ? eerste : 0.0;
        return 2;
    }

    int leesPrijs(const wxString& tekst, double& waarde)
    {
        wxChar duizendtal = 0;
        if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&duizendtal))
            duizendtal = 0;
        return leesPrijs(tekst, wxNumberFormatter::GetDecimalSeparator(), duizendtal, waarde);
    }
}
