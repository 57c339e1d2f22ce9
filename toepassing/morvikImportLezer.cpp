/*
 * Turns the raw bytes of an import file into rows of text fields, and the text of a field into a
 * count or a price. leesRijen takes unmarked and UTF-8 bytes straight through Utf8Bron, while text
 * marked as UTF-16 or UTF-32 goes through decodeer and then splits, which reads it through
 * WijdeBron. Both roads end in splitsBron, which cuts the characters into a Rijen store: one run
 * of characters, with the bounds of fields and rows kept beside it as offsets. leesAantal and
 * leesPrijs stand apart from that and answer 0 for a number, 1 for empty text and 2 for text they
 * refuse.
 */
#include "morvikImportLezer.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <charconv>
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

    // Cannot fail: the table fills the gap 0x80-0x9F and other bytes are their own code point.
    // Byte 0x80 becomes cp1252[0], 0x20AC, and 0xE9 stays 0xE9.
    char32_t enkeleByte(unsigned char b)
    {
        return (b >= 0x80 && b <= 0x9F) ? cp1252[b - 0x80] : char32_t(b);
    }

    // Refuses surrogate halves as well as values past the end of Unicode. The UTF-16 decoder
    // relies on this to catch a half without its partner.
    bool isGeldig(char32_t c)
    {
        return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }

    // Length of the valid UTF-8 sequence at i, 0 when there is none.
    size_t utf8Reeks(const std::string& b, size_t i, char32_t& c)
    {
        // Where char is signed, a byte such as 0xC3 would be negative and pass the test for below
        // 0x80.
        const auto u = [&](size_t k) { return static_cast<unsigned char>(b[k]); };
        const unsigned char eerste = u(i);
        size_t lengte;
        char32_t minimum;
        if (eerste < 0x80)
        {
            c = eerste;
            return 1;
        }
        // The high bits of the first byte give the length, and its low bits start the value. For
        // C3 A9, c starts as 3 and the second byte makes it (3 << 6) | 0x29 = 0xE9. A byte that
        // fits no pattern, such as a lone continuation byte, gives 0.
        if ((eerste & 0xE0) == 0xC0)
        {
            lengte = 2;
            // The smallest value that needs this many bytes. It serves to refuse overlong forms:
            // C0 80 would decode to 0, which is below 0x80.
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
        // A sequence cut off by the end of the bytes counts as invalid, and the loop below may
        // then index without checks. After a return of 0, c can hold a partial value and must not
        // be used.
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
        // An even number of bytes lets eenheid read b[k + 1] without a check of its own.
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
            // A high half is joined with the unit after it when that unit is complete and a low
            // half. Otherwise c keeps the surrogate value and isGeldig refuses it below. D83D DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size())
            {
                const char32_t laag = eenheid(i + 2);
                if (laag >= 0xDC00 && laag <= 0xDFFF)
                {
                    c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
                    // Skips the low half; the loop itself steps over the high one.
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
                // Takes the most significant byte first in either order, so the same shift builds
                // the value. In little-endian text that is the byte at i + 3.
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

    // The length is passed because some marks hold zero bytes, at which a comparison of C strings
    // would stop.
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
        // The bounds test is part of the lambda, so the scan may look several places ahead, past
        // the end of the text.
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
        // Groups can follow only a first group of one to three digits. With a point for thousands,
        // "1234.567" stops after "1234", and leesPrijs refuses the text because characters remain.
        if (duizendtal && eersteGroep >= 1 && eersteGroep <= 3)
        {
            // The test on i + 4 keeps a group from being the start of a longer run of digits:
            // "1.2345" stops after "1". "1.234.567,50" takes two groups and becomes "1234567.50".
            while (i + 3 < s.size() && s[i] == duizendtal && cijfer(i + 1) && cijfer(i + 2) && cijfer(i + 3) &&
                   !cijfer(i + 4))
            {
                getal.append(s.begin() + static_cast<std::ptrdiff_t>(i + 1), s.begin() + static_cast<std::ptrdiff_t>(i + 4));
                i += 4;
                cijfers += 3;
            }
        }
        // A separator after digits is taken even when nothing follows it, so "5," is read whole.
        // Without digits before it, it needs one after it.
        if (i < s.size() && s[i] == decimaal && (cijfers > 0 || cijfer(i + 1)))
        {
            // ".05" is 0.05: the C form gets its whole part.
            if (cijfers == 0)
                getal += '0';
            getal += '.';
            ++i;
            while (cijfer(i))
            {
                getal += static_cast<char>(s[i++]);
                ++cijfers;
            }
        }
        // A sign alone, or no number at all, leaves nothing in getal for the caller.
        if (cijfers == 0)
        {
            getal.clear();
            return 0;
        }
        // Counts characters of s, which can differ from the length of getal: separators of
        // thousands are dropped and a leading 0 may be added.
        return i - begin;
    }

    // True for a finite value from 0 up to FLT_MAX, so it also fits a float. A refused number,
    // such as a negative one, may already be in waarde; leesPrijs puts that back to 0.0.
    bool bruikbaar(const std::string& getal, double& waarde)
    {
        // The scanner wrote the number in C form, whatever the locale.
        const char* begin = getal.data();
        const char* const einde = begin + getal.size();
        // from_chars accepts a minus sign but no plus sign.
        if (begin != einde && *begin == '+')
            ++begin;
        const std::from_chars_result gelezen = std::from_chars(begin, einde, waarde);
        if (gelezen.ec == std::errc::result_out_of_range)
        {
            // Too large or too small for a double: as the C library reads it.
            if (!wxString(getal).ToCDouble(&waarde))
                return false;
        }
        else if (gelezen.ec != std::errc() || gelezen.ptr != einde)
            return false;
        return std::isfinite(waarde) && waarde >= 0.0 && waarde <= FLT_MAX;
    }
    // The characters of a text one by one, with a look at the next one.
    struct WijdeBron
    {
        // Borrowed, not copied: the text must stay alive and unchanged while the source is read.
        const wchar_t* tekst;
        size_t n;
        size_t i = 0;

        bool volgende(wchar_t& c)
        {
            if (i >= n)
                return false;
            c = tekst[i++];
            return true;
        }
        bool isVolgende(wchar_t c) const { return i < n && tekst[i] == c; }
    };

    // The characters of a file's bytes as decodeer reads them: UTF-8 up to
    // the first sequence that is not, single bytes from there on.
    class Utf8Bron
    {
    public:
        Utf8Bron(const std::string& bytes, size_t begin) : bytes(bytes), i(begin) {}

        bool volgende(wchar_t& c)
        {
            if (i >= bytes.size())
                return false;
            // Passes the member itself, so once lees drops to single bytes the rest of the file is
            // read that way.
            i += lees(i, c, utf8);
            return true;
        }
        bool isVolgende(wchar_t c) const
        {
            if (i >= bytes.size())
                return false;
            // A copy, so that looking ahead moves neither the position nor the mode. The next call
            // of volgende decodes the character again and makes the switch itself.
            bool modus = utf8;
            wchar_t volgend;
            lees(i, volgend, modus);
            return volgend == c;
        }

    private:
        // The character at positie and its length; modus drops to single
        // bytes at the first byte that starts no valid sequence.
        size_t lees(size_t positie, wchar_t& c, bool& modus) const
        {
            const unsigned char b = static_cast<unsigned char>(bytes[positie]);
            if (modus)
            {
                if (b < 0x80)
                {
                    c = static_cast<wchar_t>(b);
                    return 1;
                }
                char32_t teken;
                const size_t lengte = utf8Reeks(bytes, positie, teken);
                if (lengte != 0)
                {
                    c = static_cast<wchar_t>(teken);
                    return lengte;
                }
                // The byte that failed is itself read as a single byte below. In 41 E9 42 the E9
                // asks for two more bytes that are not there, so it becomes character 0xE9 and 42
                // follows as usual. A valid pair C3 A9 later on would then give two characters.
                modus = false;
            }
            c = static_cast<wchar_t>(enkeleByte(b));
            return 1;
        }

        const std::string& bytes;
        size_t i;
        bool utf8 = true;
    };

    // Cuts the characters of a source into rows of fields (see splits).
    // Every character of a field goes straight into the rows' store.
    template <class Bron>
    MorvikImportLezer::Uitslag splitsBron(Bron& bron, wchar_t scheiding, size_t grootte)
    {
        using namespace MorvikImportLezer;
        Uitslag uitslag;
        Rijen& rijen = uitslag.rijen;
        // grootte is the number of characters or of bytes in the source. Each character takes at
        // least one byte, so it is enough in both cases.
        rijen.reserveer(grootte);
        bool rijLeeg = true;      // no field of the current row closed yet
        bool veldBegin = true;    // nothing of the field read yet
        // Tells a quoted empty field from no field at all: "" at the end of a row still counts.
        bool veldAangehaald = false;
        bool binnenAanhaling = false;
        bool regelBezig = false;  // something of the current row read
        size_t regel = 1;
        // The line on which the latest quoted field opened, kept because regel moves on with the
        // breaks inside it.
        size_t aanhalingRegel = 0;
        size_t rijLengte = 0;

        const auto sluitVeld = [&]() {
            rijen.sluitVeld();
            rijLeeg = false;
            veldBegin = true;
            veldAangehaald = false;
        };
        // The row "a;b;" gets two fields. An empty line still gets one empty field, because
        // rijLeeg is then true.
        const auto sluitRij = [&]() {
            // A separator at the end of the line gives no trailing field.
            if (!(veldBegin && !veldAangehaald && !rijLeeg))
                sluitVeld();
            rijen.sluitRij();
            rijLeeg = true;
            veldBegin = true;
            veldAangehaald = false;
            regelBezig = false;
            rijLengte = 0;
        };

        wchar_t c;
        while (bron.volgende(c))
        {
            // A NUL ends the reading. The rows before it are kept, and a row already begun is
            // closed after the loop.
            if (c == 0)
            {
                uitslag.nulRegel = regel;
                break;
            }
            // The count runs on over breaks inside quotes, so a quote left open can swallow many
            // lines. The line reported is then the one with that quote, where the trouble began.
            // No rows are returned in this case.
            if (++rijLengte > MAXIMALE_REGELLENGTE)
            {
                uitslag.teLangeRegel = binnenAanhaling ? aanhalingRegel : regel;
                rijen.clear();
                return uitslag;
            }
            if (binnenAanhaling)
            {
                if (c == L'"')
                {
                    wchar_t tweede;
                    // A doubled quote stands for one quote: "a""b" gives a"b. After a single one
                    // the field goes on unquoted until the separator or break, so "a"b gives ab.
                    if (bron.isVolgende(L'"'))
                    {
                        bron.volgende(tweede);
                        rijen.voegTekenToe(L'"');
                    }
                    else
                        binnenAanhaling = false;
                }
                else if (c == L'\r' || c == L'\n')
                {
                    // A break inside a field is kept as one LF.
                    wchar_t lf;
                    // CR LF is taken as one break, which keeps the line count right as well.
                    if (c == L'\r' && bron.isVolgende(L'\n'))
                        bron.volgende(lf);
                    rijen.voegTekenToe(L'\n');
                    ++regel;
                }
                else
                    rijen.voegTekenToe(c);
                continue;
            }
            if (c == L'\r' || c == L'\n')
            {
                wchar_t lf;
                if (c == L'\r' && bron.isVolgende(L'\n'))
                    bron.volgende(lf);
                sluitRij();
                ++regel;
                continue;
            }
            // Set after the test for a break, so a break at the end of the file adds no empty row.
            regelBezig = true;
            // With scheiding 0 neither separators nor quotes have a meaning, and each line becomes
            // one field.
            if (scheiding != 0 && c == scheiding)
            {
                sluitVeld();
                continue;
            }
            // A quote opens a quoted field only as its first character. Further on, as in 5" pipe,
            // it is plain text.
            if (scheiding != 0 && c == L'"' && veldBegin)
            {
                binnenAanhaling = true;
                veldAangehaald = true;
                veldBegin = false;
                aanhalingRegel = regel;
                continue;
            }
            rijen.voegTekenToe(c);
            veldBegin = false;
        }
        if (binnenAanhaling)
            uitslag.openAanhalingRegel = aanhalingRegel;
        // Closes a last row that has no break after it.
        if (regelBezig || binnenAanhaling || veldAangehaald)
            sluitRij();
        return uitslag;
    }
}

namespace MorvikImportLezer
{
    // Both lists of bounds start with one 0, so that n fields have n + 1 bounds and field i runs
    // from bound i to bound i + 1. Rows work the same way over the fields.
    void Rijen::clear()
    {
        tekens.clear();
        veldBegin.assign(1, 0);
        rijBegin.assign(1, 0);
    }

    void Rijen::sluitVeld()
    {
        // A file is at most MAXIMALE_BESTANDSGROOTTE bytes, so far fewer characters.
        veldBegin.push_back(static_cast<uint32_t>(tekens.size()));
    }

    // Call it after sluitVeld for the last field of the row. One row "a;bc" leaves tekens "abc",
    // veldBegin 0, 1, 3 and rijBegin 0, 2.
    void Rijen::sluitRij()
    {
        rijBegin.push_back(veldBegin.size() - 1);
    }

    // index counts fields over all rows, not within one row, and must be below the number of
    // closed fields; nothing is checked here.
    wxString Rijen::veld(size_t index) const
    {
        return wxString(tekens.data() + veldBegin[index], veldBegin[index + 1] - veldBegin[index]);
    }

    // The longer marks are tried first, because the little-endian UTF-32 mark begins with the
    // UTF-16 one. Only marked UTF-16 and UTF-32 can fail, and tekst then keeps what it held.
    // Unmarked bytes always give a text, by the same rules as Utf8Bron, so both roads read a file
    // alike.
    bool decodeer(const std::string& bytes, wxString& tekst, wxString& fout)
    {
        fout.clear();
        std::wstring uit;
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
            // Straight into the text a block at a time: a file of megabytes
            // is not held twice over as wide characters.
            tekst.clear();
            size_t i = begintMet(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
            // The number of bytes is an upper bound for the number of characters.
            tekst.reserve(bytes.size() - i);
            constexpr size_t BLOK = 16384;
            wchar_t blok[BLOK];
            size_t k = 0;
            const size_t n = bytes.size();
            const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
            bool utf8 = true;
            while (i < n)
            {
                if (k == BLOK)
                {
                    tekst.append(blok, k);
                    k = 0;
                }
                if (utf8)
                {
                    if (b[i] < 0x80)
                    {
                        blok[k++] = static_cast<wchar_t>(b[i++]);
                        continue;
                    }
                    char32_t c;
                    const size_t lengte = utf8Reeks(bytes, i, c);
                    if (lengte != 0)
                    {
                        blok[k++] = static_cast<wchar_t>(c);
                        i += lengte;
                        continue;
                    }
                    // Not UTF-8 from here on: one byte is one character.
                    utf8 = false;
                }
                blok[k++] = static_cast<wchar_t>(enkeleByte(b[i++]));
            }
            // The last block is added here, full or not; the loop empties a full block only when
            // another character follows.
            tekst.append(blok, k);
            return true;
        }
        if (!gelukt)
            return false;
        tekst = wxString(uit);
        return true;
    }

    Uitslag splits(const wxString& tekst, wxUniChar scheiding)
    {
        WijdeBron bron{tekst.wc_str(), tekst.length()};
        return splitsBron(bron, static_cast<wchar_t>(scheiding.GetValue()), tekst.length());
    }

    // True means that the bytes could be decoded, not that the rows are complete. The caller must
    // still look in uitslag for a NUL, a row that is too long or a quote left open. After false,
    // uitslag is empty.
    bool leesRijen(const std::string& bytes, wxUniChar scheiding, Uitslag& uitslag, wxString& fout)
    {
        fout.clear();
        uitslag = Uitslag();
        // The two-byte test for FF FE also catches little-endian UTF-32; decodeer tells the two
        // apart.
        if (begintMet(bytes, "\xFF\xFE", 2) || begintMet(bytes, "\xFE\xFF", 2) || begintMet(bytes, "\x00\x00\xFE\xFF", 4))
        {
            // Marked UTF-16 and UTF-32 are rare: read through the whole text.
            wxString tekst;
            if (!decodeer(bytes, tekst, fout))
                return false;
            uitslag = splits(tekst, scheiding);
            return true;
        }
        Utf8Bron bron(bytes, begintMet(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0);
        uitslag = splitsBron(bron, static_cast<wchar_t>(scheiding.GetValue()), bytes.size());
        return true;
    }

    wxUniChar geefScheiding(const wxString& keuze, const wxString& spatieNaam, const wxString& tabNaam)
    {
        if (keuze == wxS(";"))
            return wxUniChar(';');
        if (keuze == wxS(","))
            return wxUniChar(',');
        // The names must be compared before the first character is taken, or a letter of the name
        // would become the separator.
        if (keuze == spatieNaam)
            return wxUniChar(' ');
        if (keuze == tabNaam)
            return wxUniChar('\t');
        // No choice gives 0, which splitsBron takes as one field per line.
        if (keuze.empty())
            return wxUniChar(0);
        return keuze[0];
    }

    // waarde is 0 unless the answer is 0. White space is allowed before the number but not after
    // it, and text of white space alone gives 2, not 1. A minus sign is refused as a character
    // that is no digit.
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
            // Tested after every digit, so getal is at most INT32_MAX before the next
            // multiplication and cannot overflow. 2147483647 is accepted, 2147483648 is not.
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
        const std::wstring& tekst = tekstIn.ToStdWstring();
        const wchar_t decimaal = static_cast<wchar_t>(decimaalTeken.GetValue());
        const wchar_t duizendtal = static_cast<wchar_t>(duizendtalTeken.GetValue());

        // The text as a number, white space before it allowed.
        size_t begin = 0;
        while (begin < tekst.size() && std::iswspace(static_cast<wint_t>(tekst[begin])))
            ++begin;
        std::string getal;
        const size_t lengte = scanGetal(tekst, begin, decimaal, duizendtal, getal);
        // The number must reach the end of the text. If bruikbaar refuses it, the comma expression
        // clears waarde and answers 2.
        if (lengte > 0 && begin + lengte == tekst.size())
            return bruikbaar(getal, waarde) ? 0 : (waarde = 0.0, 2);

        // From the first digit, sign or separator on: a currency sign before
        // the number. A separator is never skipped as part of that sign:
        // ",05" read from its digits would be 5.
        size_t start = 0;
        // In "€ 1.234,50" this skips the sign and the space and stops at the 1. For "€-5" it stops
        // at the minus, so the number is read as negative and refused.
        while (start < tekst.size() && !(std::iswdigit(static_cast<wint_t>(tekst[start])) || tekst[start] == L'+' ||
                                          tekst[start] == L'-' || tekst[start] == decimaal ||
                                          (duizendtal && tekst[start] == duizendtal)))
            ++start;
        if (start < tekst.size())
        {
            // The same rule holds here, so a currency sign after the number, as in "12,50 €", is
            // refused.
            const size_t tweede = scanGetal(tekst, start, decimaal, duizendtal, getal);
            if (tweede > 0 && start + tweede == tekst.size())
                return bruikbaar(getal, waarde) ? 0 : (waarde = 0.0, 2);
        }
        // Never part of a number: "1.234,5" in an English file is no price.
        return 2;
    }

    // Reads with the separators of the current locale. Where it uses none for thousands, 0
    // switches the groups off in scanGetal.
    int leesPrijs(const wxString& tekst, double& waarde)
    {
        wxChar duizendtal = 0;
        if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&duizendtal))
            duizendtal = 0;
        return leesPrijs(tekst, wxNumberFormatter::GetDecimalSeparator(), duizendtal, waarde);
    }
}
