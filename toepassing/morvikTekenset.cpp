/*
 * Chooses a character set for the bytes of a page and turns them into a wxString. bepaal tries a
 * byte-order mark, then the label that gedeclareerd finds in a <meta> tag and normaliseer maps to
 * a standard name, and last the form of the bytes themselves. decodeer follows that choice and
 * falls back on alsCp1252 when it yields no text. No state is kept between calls.
 */
#include "morvikTekenset.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace
{
    // Bytes 0x80..0x9f of windows-1252; the five it leaves open stay the
    // control characters of the same number, as browsers read them.
    const wchar_t CP1252_HOOG[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

    wxString alsCp1252(const char* data, size_t lengte)
    {
        std::wstring uit;
        uit.reserve(lengte);
        for (size_t i = 0; i < lengte; ++i)
        {
            // Plain char may be signed, and a byte such as 0x85 would then be negative and miss
            // the range test. As unsigned it looks up entry 5, while bytes outside 0x80-0x9f, such
            // as 0xe9, keep their own number as the character code. Every byte gives one
            // character, so this reading cannot fail.
            const unsigned char c = static_cast<unsigned char>(data[i]);
            uit += (c >= 0x80 && c <= 0x9f) ? CP1252_HOOG[c - 0x80] : static_cast<wchar_t>(c);
        }
        return wxString(uit);
    }

    bool isUtf8(const char* data, size_t lengte)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        size_t i = 0;
        while (i < lengte)
        {
            // The first byte tells how many continuation bytes follow. 0x80-0xc1 cannot start a
            // character: they are continuation bytes or would begin an overlong form of ASCII.
            // Above 0xf4 the code would pass U+10FFFF.
            const unsigned char c = p[i];
            size_t volg = 0;
            if (c < 0x80)
                volg = 0;
            else if (c >= 0xc2 && c <= 0xdf)
                volg = 1;
            else if (c >= 0xe0 && c <= 0xef)
                volg = 2;
            else if (c >= 0xf0 && c <= 0xf4)
                volg = 3;
            else
                return false;
            for (size_t k = 1; k <= volg; ++k)
            {
                if (i + k >= lengte)
                    return true; // cut off at the end
                // Continuation bytes have the form 10xxxxxx. So c3 a9 passes, while c3 20 does
                // not, which is how most accented single-byte text is told apart.
                if ((p[i + k] & 0xc0) != 0x80)
                    return false;
            }
            i += volg + 1;
        }
        return true;
    }

    // The label as the web reads it.
    wxString normaliseer(const std::string& label)
    {
        // The comparison is exact and the list is in lower case, so the label must arrive in lower
        // case, as gedeclareerd delivers it.
        static const char* const LATIJN[] = {"iso-8859-1", "iso8859-1", "iso_8859-1", "iso88591", "latin1", "l1",
                                             "cp819", "ibm819", "csisolatin1", "iso-ir-100", "iso_8859-1:1987",
                                             "us-ascii", "ascii", "ansi_x3.4-1968", "cp1252", "windows-1252",
                                             "x-cp1252"};
        for (const char* l : LATIJN)
            if (label == l)
                return wxS("windows-1252");
        // A file of single bytes that says UTF-16 is wrong about itself.
        if (label == "utf-8" || label == "utf8" || label == "unicode-1-1-utf-8" || label.rfind("utf-16", 0) == 0)
            return wxS("UTF-8");
        // An unlisted label goes on as it is; whether a converter exists for it is settled in
        // decodeer.
        return wxString::FromAscii(label.c_str());
    }

    // The charset a <meta> tag near the top declares ("" when none does).
    wxString gedeclareerd(const char* data, size_t lengte)
    {
        // Only the first 4096 bytes are copied and searched, so a declaration further on is not
        // seen. Lower-casing by hand touches only A-Z and does not depend on the locale.
        std::string begin(data, std::min<size_t>(lengte, 4096));
        std::transform(begin.begin(), begin.end(), begin.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
        size_t plek = 0;
        while ((plek = begin.find("<meta", plek)) != std::string::npos)
        {
            const size_t eind = begin.find('>', plek);
            // A tag without its '>' runs to the end of the copied part, so one cut off by the
            // limit is still read.
            const std::string tag = begin.substr(plek, eind == std::string::npos ? std::string::npos : eind - plek);
            // Moves past this "<meta" before any continue, otherwise the loop would find the same
            // tag again for ever.
            plek += 5;
            // Searching the whole tag covers both <meta charset="utf-8"> and content="text/html;
            // charset=utf-8"; in the second the label ends at the closing quote.
            size_t c = tag.find("charset");
            if (c == std::string::npos)
                continue;
            c += 7;
            while (c < tag.size() && (tag[c] == ' ' || tag[c] == '\t' || tag[c] == '\n' || tag[c] == '\r'))
                ++c;
            if (c >= tag.size() || tag[c] != '=')
                continue;
            ++c;
            while (c < tag.size() && (tag[c] == ' ' || tag[c] == '"' || tag[c] == '\''))
                ++c;
            std::string label;
            while (c < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[c])) || tag[c] == '-' ||
                                      tag[c] == '_' || tag[c] == ':' || tag[c] == '.' || tag[c] == '+'))
                label += tag[c++];
            if (!label.empty())
                return normaliseer(label);
        }
        return wxString();
    }
}

namespace MorvikTekenset
{
    wxString bepaal(const char* data, size_t lengte)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        // The marks come first because they outrank a declaration in the page. Each test checks
        // lengte before it reads a byte, so very short input is allowed.
        if (lengte >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf)
            return wxS("UTF-8");
        if (lengte >= 2 && p[0] == 0xfe && p[1] == 0xff)
            return wxS("UTF-16BE");
        if (lengte >= 2 && p[0] == 0xff && p[1] == 0xfe)
            return wxS("UTF-16LE");
        const wxString verklaard = gedeclareerd(data, lengte);
        if (!verklaard.empty())
            return verklaard;
        return isUtf8(data, lengte) ? wxString(wxS("UTF-8")) : wxString(wxS("windows-1252"));
    }

    wxString decodeer(const char* data, size_t lengte)
    {
        if (lengte == 0)
            return wxString();
        // The names UTF-16LE and UTF-16BE can come only from a byte-order mark, since normaliseer
        // turns a declared utf-16 into UTF-8. That is why those branches can skip two bytes
        // without testing them.
        const wxString tekenset = bepaal(data, lengte);
        wxString tekst;
        if (tekenset == wxS("windows-1252"))
            return alsCp1252(data, lengte);
        if (tekenset == wxS("UTF-8"))
        {
            const size_t bom = (lengte >= 3 && static_cast<unsigned char>(data[0]) == 0xef) ? 3 : 0;
            // A page may declare UTF-8 and hold other bytes; tekst then stays empty and the last
            // line decides.
            if (isUtf8(data + bom, lengte - bom))
                tekst = wxString::FromUTF8(data + bom, lengte - bom);
        }
        else if (tekenset == wxS("UTF-16LE"))
            tekst = wxString(data + 2, wxMBConvUTF16LE(), lengte - 2);
        else if (tekenset == wxS("UTF-16BE"))
            tekst = wxString(data + 2, wxMBConvUTF16BE(), lengte - 2);
        else
        {
            // The label comes from the page and may name a set for which no converter exists,
            // hence the test before use.
            const wxCSConv omzetter(tekenset);
            if (omzetter.IsOk())
                tekst = wxString(data, omzetter, lengte);
        }
        // An unknown set or a failed conversion also leaves tekst empty, and the whole input is
        // then read byte by byte.
        return tekst.empty() ? alsCp1252(data, lengte) : tekst;
    }
}
