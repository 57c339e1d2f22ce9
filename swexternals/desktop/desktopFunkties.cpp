// Text, number and file-name helpers.
#include "desktopFunkties.h"
#include "desktopGetalVorm.h"

#include "desktopConstanten.h"
#include "desktopKindProces.h"
#include "desktopLog.h"

#include <wx/intl.h>
#include <wx/numformatter.h>
#include <wx/utils.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <mutex>

namespace DesktopFunkties
{
    // ---- Wrapping ----------------------------------------------------------

    wxString zetTussenBlokhaken(const wxString& tekst, bool metSpaties)
    {
        wxString resultaat = wxS("[") + tekst + wxS("]");
        // The blanks go outside the brackets, so the result can be glued between two words of a
        // sentence without further separators.
        return metSpaties ? SPATIE + resultaat + SPATIE : resultaat;
    }

    wxString zetTussenAanhalingstekens(const wxString& tekst, bool metSpaties)
    {
        wxString resultaat = wxS("\"") + tekst + wxS("\"");
        return metSpaties ? SPATIE + resultaat + SPATIE : resultaat;
    }

    wxString citeer(const wxString& tekst, bool metSpaties)
    {
        return zetTussenAanhalingstekens(tekst, metSpaties);
    }

    wxString zetTussenHaakjes(const wxString& tekst, bool metSpaties)
    {
        wxString resultaat = wxS("(") + tekst + wxS(")");
        return metSpaties ? SPATIE + resultaat + SPATIE : resultaat;
    }

    wxString zetTussenSpaties(const wxString& tekst)
    {
        return SPATIE + tekst + SPATIE;
    }

    wxString tussenBlokhaken(const wxString& tekst, bool metSpaties)
    {
        return zetTussenBlokhaken(tekst, metSpaties);
    }

    wxString tussenAanhalingstekens(const wxString& tekst, bool metSpaties)
    {
        return zetTussenAanhalingstekens(tekst, metSpaties);
    }

    wxString tussenHaakjes(const wxString& tekst, bool metSpaties)
    {
        return zetTussenHaakjes(tekst, metSpaties);
    }

    wxString tussenSpaties(const wxString& tekst)
    {
        return zetTussenSpaties(tekst);
    }

    // ---- Numbers -----------------------------------------------------------

    namespace
    {
        // Only the ten ASCII digits count. Digits of other scripts fail here, so what maakCanoniek
        // passes on is text the C-style conversions can read.
        bool isCijfer(wxChar c) { return c >= wxS('0') && c <= wxS('9'); }

        // The text as plain C digits ("-1234.5") when it is a number in the
        // locale's form: an optional sign, digits, and (with decimals) one
        // decimal separator followed by digits. The thousands separator is
        // taken only in a canonical grouping of the whole part (1-3 digits
        // not starting with 0, then groups of exactly three); a number is
        // never read by dropping characters it does not fit.
        bool maakCanoniek(const wxString& invoer, bool metDecimalen, wxString& uit)
        {
            // Leading blanks are allowed, as the C library allows them.
            wxString tekst(invoer);
            // Only the left side is trimmed. A trailing blank stays and fails the digit test
            // further on: " 12" is a number, "12 " is not.
            tekst.Trim(false);
            // The result is filled while the text is being checked, so after a false return it can
            // hold the first part of a rejected number. Callers may use it only after true.
            uit.clear();
            size_t i = 0;
            if (i < tekst.length() && (tekst[i] == wxS('-') || tekst[i] == wxS('+')))
                uit += tekst[i++];
            const wxChar decimaal = wxNumberFormatter::GetDecimalSeparator();
            // Zero stands for "this locale does not group". The grouping branch is then skipped,
            // and a separator typed anyway fails as a non-digit.
            wxChar duizend = 0;
            if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&duizend))
                duizend = 0;
            // Without decimals the whole rest of the text is the whole part. A decimal separator
            // in it is then refused by the digit test, not cut off or rounded away.
            size_t eindeGeheel = tekst.length();
            if (metDecimalen)
            {
                // The split is at the first decimal separator; a second one ends up in the
                // fraction, where the digit test refuses it. The same goes for a thousands
                // separator after the decimals began.
                const size_t plek = tekst.find(decimaal, i);
                if (plek != wxString::npos)
                    eindeGeheel = plek;
            }
            const wxString geheel = tekst.substr(i, eindeGeheel - i);
            // An empty whole part is accepted only when a decimal separator follows. Empty text
            // and a lone sign stop here, while ".5" goes on (with a point as separator).
            if (geheel.empty() && eindeGeheel == tekst.length())
                return false;
            if (duizend && geheel.find(duizend) != wxString::npos)
            {
                // Groups: first 1-3 digits, then separator + exactly three.
                const size_t eerste = geheel.find(duizend);
                if (eerste == 0 || eerste > 3 || geheel[0] == wxS('0'))
                    return false;
                for (size_t j = 0; j < geheel.length(); ++j)
                {
                    // Counted from the first separator, each fourth place must be a separator
                    // again and all others digits. In "12,345,678" with a comma for groups, eerste
                    // is 2, so places 2 and 6 must hold commas.
                    const bool scheidingsPlek = j >= eerste && (j - eerste) % 4 == 0;
                    if (scheidingsPlek ? geheel[j] != duizend : !isCijfer(geheel[j]))
                        return false;
                }
                // The loop above does not notice a short last group; the length does. "12,345"
                // leaves 6 - 2 = 4 and passes, "12,34" leaves 3 and is refused, as is a separator
                // at the very end.
                if ((geheel.length() - eerste) % 4 != 0)
                    return false;
                for (wxChar c : geheel)
                    if (c != duizend)
                        uit += c;
            }
            else
            {
                for (wxChar c : geheel)
                {
                    if (!isCijfer(c))
                        return false;
                    uit += c;
                }
            }
            if (eindeGeheel < tekst.length())
            {
                const wxString deel = tekst.substr(eindeGeheel + 1);
                // A separator needs digits on at least one side: "5." and ".5" pass, a lone "."
                // does not.
                if (deel.empty() && geheel.empty())
                    return false;
                // The point is written whatever separator the locale uses, because ToCDouble in
                // leesDoubleStil expects it.
                uit += wxS('.');
                for (wxChar c : deel)
                {
                    if (!isCijfer(c))
                        return false;
                    uit += c;
                }
            }
            return true;
        }

        // The flag metDecimalen must be the one the text was read with, so that the example from
        // geefGetalVorm shows a form the reader would have accepted.
        void meldLeesFout(const char* herkomst, const wxString& tekst, const wxString& slot, bool metDecimalen)
        {
            wxString bericht = _("Conversion of text") + tussenAanhalingstekens(tekst, true) + slot + wxS(" ") +
                               geefGetalVorm(metDecimalen);
            DLOG_FOUT(herkomst)("%s", bericht);
        }

        // The caller's number is written only on success. Empty text fails here, as maakCanoniek
        // finds no digits in it; leesGeheel handles that case before it calls.
        bool leesGeheelGetal(const wxString& tekst, int& getal)
        {
            wxString kopie;
            if (!maakCanoniek(tekst, false, kopie))
                return false;
            long waarde = 0;
            // Only base 10: ToLong with base 10 takes no "0x" prefix.
            if (kopie.empty() || !kopie.ToLong(&waarde, 10))
                return false;
            // A long can be wider than an int. With 64 and 32 bits, 3000000000 converts without
            // trouble above and is refused here, where the cast would otherwise change its value.
            if (waarde < INT_MIN || waarde > INT_MAX)
                return false;
            getal = static_cast<int>(waarde);
            return true;
        }

        int leesGeheel(const wxString& tekst, const char* herkomst)
        {
            // Empty text counts as 0 and is not logged. Text of blanks only is not empty at this
            // point, so it is reported as a failure. Both return 0, so a caller that must tell
            // them apart needs leesGeheelStil.
            if (tekst.empty())
                return 0;
            int getal = 0;
            if (leesGeheelGetal(tekst, getal))
                return getal;
            meldLeesFout(herkomst, tekst, _("to an integer value failed."), false);
            return 0;
        }
    }

    float leesFloat(const wxString& tekst, bool& gelukt)
    {
        const float waarde = leesFloatStil(tekst, gelukt);
        if (!gelukt)
            meldLeesFout("DesktopFunkties::leesFloat", tekst, _("to a floating point value failed."), true);
        return waarde;
    }

    float leesFloatStil(const wxString& tekst, bool& gelukt)
    {
        // The limit FLT_MAX makes a double that no float can hold a failed read, so the cast below
        // it stays within range and can only lose precision.
        return static_cast<float>(leesDoubleStil(tekst, gelukt, FLT_MAX));
    }

    double leesDoubleStil(const wxString& tekst, bool& gelukt, double grens)
    {
        // Empty text is a success with value 0.0, unlike in leesGeheelStil, which returns false
        // for it.
        gelukt = true;
        if (tekst.empty())
            return 0.0;

        wxString kopie;
        // Only signs, digits and separators get through, so "1e5", "inf" and "nan" are refused
        // here, although a C conversion would take them.
        if (!maakCanoniek(tekst, true, kopie))
        {
            gelukt = false;
            return 0.0;
        }
        // The limit holds for both signs and includes the limit itself.
        double waarde = 0.0;
        // ToCDouble reads with "." whatever the C locale says and must use
        // the whole text; a value beyond the range is refused rather than
        // turned into infinity.
        if (!kopie.empty() && kopie.ToCDouble(&waarde) && std::isfinite(waarde)
            && std::fabs(waarde) <= grens)
            return waarde;

        gelukt = false;
        return 0.0;
    }

    bool isGetal(const wxString& tekst, bool metDecimalen)
    {
        // Only the form is tested, not the range: a number of thirty digits passes here and still
        // fails in leesGeheelStil. Empty text is no number here, though leesDoubleStil reads it as
        // 0.
        wxString kopie;
        return maakCanoniek(tekst, metDecimalen, kopie);
    }

    bool leesGeheelStil(const wxString& tekst, int& getal)
    {
        return leesGeheelGetal(tekst, getal);
    }

    bool leesGeheelStil(const wxString& tekst, int64_t& getal)
    {
        // No range test follows as in the int version: the target is as wide as the converted
        // type, and ToLongLong itself fails on overflow. On failure the caller's number is left
        // alone.
        wxString kopie;
        wxLongLong_t waarde = 0;
        // Only base 10, as for an int.
        if (!maakCanoniek(tekst, false, kopie) || kopie.empty() || !kopie.ToLongLong(&waarde, 10))
            return false;
        getal = waarde;
        return true;
    }

    wxString geefGetalVorm(bool metDecimalen)
    {
        const wxString d(wxNumberFormatter::GetDecimalSeparator());
        wxChar duizend = 0;
        const bool gegroepeerd = wxNumberFormatter::GetThousandsSeparatorIfUsed(&duizend) && duizend;
        // With a comma for decimals and a point for groups the message offers "1234,56" or
        // "1.234,56"; without decimals "1234" or "1.234". maakCanoniek accepts each of these in
        // that locale.
        const wxString voorbeeld = metDecimalen ? wxS("1234") + d + wxS("56") : wxString(wxS("1234"));
        wxString vorm = _("Expected a number such as") + wxS(" ") + voorbeeld;
        if (gegroepeerd)
            vorm += wxS(" ") + _("or") + wxS(" 1") + wxString(duizend) + wxS("234") + (metDecimalen ? d + wxS("56") : wxString());
        return vorm + wxS(".");
    }

    int leesInteger(const wxString& tekst)
    {
        // Takes a sign just as leesSignedInteger does; the two differ only in the origin named in
        // the log.
        return leesGeheel(tekst, "DesktopFunkties::leesInteger");
    }

    int leesSignedInteger(const wxString& tekst)
    {
        return leesGeheel(tekst, "DesktopFunkties::leesSignedInteger");
    }

    wxString geheelGetalNaarTekst(int64_t getal)
    {
        // int64_t is a plain long on some platforms, so the cast is what makes the argument match
        // "%lld".
        return wxString::Format(wxS("%lld"), static_cast<long long>(getal));
    }

    wxString metGeheelGetal(const wxString& formaat, int64_t getal)
    {
        wxString tekst = formaat;
        // The text is searched, not used as a printf format, so other percent signs in it do no
        // harm and "%%" stays double. Only the first "%d" is filled in.
        tekst.Replace(wxS("%d"), geheelGetalNaarTekst(getal), false);
        return tekst;
    }

    wxString kommagetalNaarTekst(double getal, int decimalen)
    {
        if (decimalen < 0)
            decimalen = 0;
        // The number is rounded to the given decimals and keeps its trailing zeros: 1234.5 with
        // two decimals becomes "1,234.50" where the comma groups.
        return wxNumberFormatter::ToString(getal, decimalen,
                                           wxNumberFormatter::Style_WithThousandsSep);
    }

    // ---- File names and labels ----------------------------------------------

    wxString maakVeiligeBestandsNaam(const wxString& tekst)
    {
        // No replacement text contains a character that a later step looks for, so the order is
        // free. "R&D 50%" becomes "R_and_D_50_percent_". Different texts can end up the same: "a
        // b" and "a_b" both give "a_b".
        wxString resultaat(tekst);
        resultaat.Replace(wxS(" "), wxS("_"));
        resultaat.Replace(wxS("*"), wxS("_star_"));
        resultaat.Replace(wxS("?"), wxS("_qm_"));
        resultaat.Replace(wxS("&"), wxS("_and_"));
        resultaat.Replace(wxS("%"), wxS("_percent_"));
        return resultaat;
    }

    wxString verdubbelProcent(const wxString& tekst)
    {
        wxString resultaat(tekst);
        // Meant for text that passes through a printf-style format once, which turns each pair
        // back into one sign. Doubling twice would leave "%%" on screen.
        resultaat.Replace(wxS("%"), wxS("%%"));
        return resultaat;
    }

    wxString maskeerProcent(const wxString& tekst)
    {
        return verdubbelProcent(tekst);
    }

    wxString maakBestandFilter(const wxString& extensie, const wxString& beschrijving)
    {
        // The part before the bar is shown, the part after it is the pattern. The extension comes
        // without its point: "txt" gives "(*.txt)" and "*.txt".
        return beschrijving + SPATIE + wxS("(*.") + extensie + wxS(")") + SPATIE + wxS("|*.") + extensie;
    }

    wxString verwijderSpecialeTekens(const wxString& tekst)
    {
        // The point is in the table too, so "a.txt" becomes "atxt": pass a name without its
        // extension if that must survive. Blanks, hyphens and underscores stay.
        static const std::vector<wxString> tabel = {
            wxS("!"), wxS("@"), wxS("#"), wxS("$"), wxS("%"), wxS("^"), wxS("&"),
            wxS("*"), wxS("("), wxS(")"), wxS(","), wxS("."), wxS("`"), wxS("~"),
            wxS("<"), wxS(">"), wxS("?"), wxS("/"), wxS(":"), wxS(";"), wxS("\""),
            wxS("\\"), wxS("|"), wxS("{"), wxS("}"), wxS("["), wxS("]"), wxS("=")};
        wxString resultaat(tekst);
        for (const wxString& teken : tabel)
            resultaat.Replace(teken, wxEmptyString);
        return resultaat;
    }

    // ---- File manager ---------------------------------------------------------

    namespace
    {
        void meldMapNietGeopend(const wxString& map)
        {
            DLOG_FOUT("DesktopFunkties::toonInVerkenner")
            ("%s", _("No program on this desktop could open the folder") + wxS(" ") + map);
        }

        bool startEcht(const std::vector<wxString>& argv, std::function<void(int)> bijEinde)
        {
            wxArrayString argumenten;
            for (const wxString& a : argv)
                argumenten.Add(a);
            return DesktopKindProces::start(argumenten, std::move(bijEinde));
        }

        // xdg-open's own start says nothing: only its exit code tells
        // whether a program showed the folder.
        bool openMapEcht(const wxString& map)
        {
            wxArrayString argumenten;
            argumenten.Add(wxS("xdg-open"));
            argumenten.Add(map);
            // The folder is captured by copy, since the callback may run after this function has
            // returned. It reports a failed xdg-open itself, so a caller that got true must not
            // report again.
            return DesktopKindProces::start(argumenten, [map](int kode) {
                if (kode != 0)
                    meldMapNietGeopend(map);
            });
        }

        // Guards the set that diensten() returns. That function takes no lock itself, so its
        // callers hold this one while they read or change the set.
        std::mutex dienstenSlot;
        VerkennerDiensten& diensten()
        {
            static VerkennerDiensten d{startEcht, openMapEcht};
            return d;
        }
    }

    VerkennerDiensten zetVerkennerDiensten(const VerkennerDiensten& nieuw)
    {
        std::lock_guard<std::mutex> slot(dienstenSlot);
        VerkennerDiensten vorige = diensten();
        // An empty member is replaced by the real function, so passing an empty set restores
        // normal behaviour. The returned previous set lets the caller put back what was there.
        diensten().startProces = nieuw.startProces ? nieuw.startProces : startEcht;
        diensten().openMap = nieuw.openMap ? nieuw.openMap : openMapEcht;
        return vorige;
    }

    wxString maakBestandsUri(const wxString& pad)
    {
        static const char* hex = "0123456789ABCDEF";
        wxString uri = wxS("file://");
        // Encoding goes byte by byte over the UTF-8 form, so one character can give several codes:
        // "é" is C3 A9 and becomes "%C3%A9". A slash stays, as it separates the folders.
        const wxScopedCharBuffer utf8 = pad.utf8_str();
        for (const char* p = utf8.data(); *p; ++p)
        {
            // A plain char can be negative for bytes from 0x80 up, which would give an index
            // outside the hex table.
            unsigned char c = static_cast<unsigned char>(*p);
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                || c == '-' || c == '_' || c == '.' || c == '~' || c == '/')
                uri += wxUniChar(c);
            else
            {
                uri += wxS('%');
                uri += wxUniChar(hex[c >> 4]);
                uri += wxUniChar(hex[c & 0x0F]);
            }
        }
        return uri;
    }

    int toonInVerkenner(const wxFileName& bestand)
    {
        wxFileName volledig(bestand);
        volledig.MakeAbsolute();
        if (!wxFileName::FileExists(volledig.GetFullPath()) && !wxFileName::DirExists(volledig.GetFullPath()))
            return 2;

        const wxString pad = volledig.GetFullPath();
        const wxString map = volledig.GetPath();
        VerkennerDiensten d;
        {
            // The services are copied under the lock and called after it is released. A service
            // that itself calls zetVerkennerDiensten would otherwise block on the same mutex.
            std::lock_guard<std::mutex> slot(dienstenSlot);
            d = diensten();
        }

        // The URI is fully percent-encoded, so it cannot break out of the
        // quoted string of the GVariant text gdbus reads.
        const std::vector<wxString> argv = {
            wxS("gdbus"), wxS("call"), wxS("--session"),
            wxS("--dest"), wxS("org.freedesktop.FileManager1"),
            wxS("--object-path"), wxS("/org/freedesktop/FileManager1"),
            wxS("--method"), wxS("org.freedesktop.FileManager1.ShowItems"),
            wxS("--timeout"), wxS("10"),
            wxS("['") + maakBestandsUri(pad) + wxS("']"), wxS("''")};

        auto openMap = d.openMap;
        // The callback holds its own copies, because it can run after this function and its locals
        // are gone. gdbus gives up after the ten seconds set above, and its non-zero exit code
        // then leads to the fallback here.
        auto bijEinde = [openMap, map](int code)
        {
            // No file manager answers on the bus: the folder through the
            // desktop's default handler, and when none opens it the user
            // hears so, with the folder to go to.
            if (code != 0 && (!openMap || !openMap(map)))
                meldMapNietGeopend(map);
        };
        // 0 means that the request was started, not that a window appeared; a later failure is
        // handled in bijEinde.
        if (d.startProces && d.startProces(argv, bijEinde))
            return 0;
        // Reached when gdbus could not be started: the folder is then opened directly. Only if
        // that fails too is the user told here and 2 returned, whereas a missing path above
        // returns 2 without a message.
        if (openMap && openMap(map))
            return 0;
        meldMapNietGeopend(map);
        return 2;
    }

    // ---- Logging -----------------------------------------------------------

    void wxErrorVeilig(const wxString& tekst)
    {
        // The text goes in as an argument, never as the format, so any "%"
        // in it shows as written.
        DLOG_FOUT("DesktopFunkties::wxErrorVeilig")("%s", tekst);
    }
}
