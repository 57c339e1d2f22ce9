/*
 * Supports changes to items in the collection tables: it takes apart and checks table names,
 * builds SQL terms, compares item keys, adds up quantities, rounds and prints prices, and words
 * the messages for refused changes. The functions keep no state between calls, and the reporting
 * ones write to the log without touching the database. Quantities and their messages share one
 * upper limit, grootsteAantal. Storing and showing a price both start from the shortest decimal
 * text that reads back as the same double, so that what was typed decides the cents.
 */
#include "morvikKomponentHulp.h"
#include "morvikWijzigMelding.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikTypes.h"
#include "sqLite3AppBasis.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <algorithm>
#include <limits>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>

namespace MorvikKomponentHulp
{
    bool splitsKomponentTabel(const wxString& tabelNaam, wxString& alias, wxString& tabel, const char* herkomst)
    {
        // Searches from the end, so the last dot divides: "a.b" gives alias "a" and table "b", and
        // a name without a dot gets an empty alias.
        const int punt = tabelNaam.Find('.', true);
        if (punt == wxNOT_FOUND)
        {
            alias.clear();
            tabel = tabelNaam;
        }
        else
        {
            alias = tabelNaam.Left(static_cast<size_t>(punt));
            tabel = tabelNaam.Mid(static_cast<size_t>(punt) + 1);
            // A name such as ".b" would otherwise look the same as one without an alias.
            if (alias.empty())
                return MorvikLeesHulp::meldVreemdeNaam(tabelNaam, herkomst);
        }
        // alias and tabel are already filled in when a check fails, so callers must go by the
        // result and not by these texts.
        if (!MorvikLeesHulp::controleerAlias(alias, herkomst))
            return false;
        if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
            return MorvikLeesHulp::meldVreemdeNaam(tabelNaam, herkomst);
        return true;
    }

    wxString tabelMetAlias(const wxString& alias, const wxString& tabel)
    {
        return MorvikLeesHulp::metAlias(alias, tabel);
    }

    wxString verpakkingTerm(const wxString& alias, const wxString& verpakking)
    {
        // The brackets make this a value inside a larger statement. A package name that is not in
        // the table gives NULL, not an error. The name goes in through maakTekstLiteraal, because
        // it is free text.
        return wxS("(select id from ") + MorvikLeesHulp::metAlias(alias, MorvikSchema::verpakkingenTabel) +
               wxS(" where naam==") + SQLite3Basis::maakTekstLiteraal(verpakking) + wxS(")");
    }

    void meldRegelNietGevonden(const ProjektOnderdeel& lijn, const char* herkomst)
    {
        // Shows the project's label, or its name when the label is empty.
        DLOG_FOUT(herkomst)
        ("%s", _("The project") + DesktopFunkties::tussenAanhalingstekens(lijn.label.empty() ? lijn.naam : lijn.label, true) +
                   _("has no line for the item") + DesktopFunkties::tussenAanhalingstekens(lijn.onderdeel, true) +
                   _("with package") + wxS(" ") + DesktopFunkties::tussenAanhalingstekens(lijn.verpakking, false) + wxS("."));
    }

    void meldNietGevonden(const wxString& naam, const wxString& verpakking, const char* herkomst)
    {
        DLOG_FOUT(herkomst)
        ("%s", _("The item") + DesktopFunkties::tussenAanhalingstekens(naam, true) + _("with package") +
                   DesktopFunkties::tussenAanhalingstekens(verpakking, true) +
                   _("was not found in its collection. Nothing was changed."));
    }

    // False means the sum is past grootsteAantal. Only that upper limit is tested: a sum below 0
    // also gives true, so a caller that minds must look at som.
    bool telAantalOp(int64_t aantal, int64_t stap, int64_t& som)
    {
        // Both may be anything 64 bits hold (a count another program
        // stored, a step of many units): a sum past them is past the
        // largest count too, never a wrapped one.
        if (__builtin_add_overflow(aantal, stap, &som))
        {
            // A sum can only overflow when both numbers have the same sign, so the sign of stap
            // tells which end was passed. The largest int64 plus 1 gives that largest value and
            // false; an overflow downwards gives the smallest value and true.
            som = stap < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
            return stap < 0;
        }
        return som <= grootsteAantal;
    }

    wxString aantalTekst(int64_t aantal)
    {
        return wxNumberFormatter::ToString(static_cast<wxLongLong_t>(aantal), wxNumberFormatter::Style_WithThousandsSep);
    }

    // With wat empty the message speaks of an item's quantity; otherwise wat opens the sentence
    // and the wording changes to a count. A step of -3 on a count 10 past the limit names the
    // result, still 7 past it, while a step up names only the step.
    void meldAantalTeGroot(const wxString& naam, int64_t aantal, int64_t stap, const char* herkomst, const wxString& wat)
    {
        // A count another program stored past the largest is left there by a
        // step down that does not reach the largest either.
        const wxString stapTekst = stap < 0 ? _("cannot be lowered by") + wxS(" ") + aantalTekst(-stap) + wxS(" ") + _("to") +
                                                  wxS(" ") + aantalTekst(aantal + stap)
                                            : _("cannot be raised by") + wxS(" ") + aantalTekst(stap);
        DLOG_FOUT(herkomst)
        ("%s", (wat.empty() ? _("The quantity of") : wat) + DesktopFunkties::tussenAanhalingstekens(naam, true) + stapTekst +
                   wxS(": ") + aantalTekst(grootsteAantal) + wxS(" ") +
                   (wat.empty() ? _("is the largest quantity an item can hold. It was left at")
                                : _("is the largest count it can hold. It was left at")) +
                   wxS(" ") + aantalTekst(aantal) + wxS("."));
    }

    void meldVreemdAantal(const wxString& naam, const wxString& waarde, const wxString& bestand, const wxString& weg,
                          const char* herkomst)
    {
        // weg opens the sentence as the thing that was refused. waarde is a text because what was
        // found may not be a number at all.
        DLOG_FOUT(herkomst)
        ("%s", weg + wxS(" ") + _("was refused: item") + DesktopFunkties::tussenAanhalingstekens(naam, true) + _("in") +
                   DesktopFunkties::tussenAanhalingstekens(bestand, true) + _("has the quantity") +
                   DesktopFunkties::tussenAanhalingstekens(waarde, true) + _("which is no quantity from 0 to") + wxS(" ") +
                   aantalTekst(grootsteAantal) + wxS(". ") + _("Nothing was stored."));
    }

    void meldWijzigFout(const wxSQLite3Exception& fout, const wxString& naam, const wxString& verpakking,
                        const wxString& label, const char* herkomst)
    {
        // User and file texts are arguments, never the format.
        const wxString waar = label.empty() ? wxString(_("its collection"))
                                            : wxString::Format(_("the collection \"%s\""), label);
        wxString bericht;
        switch (fout.GetExtendedErrorCode())
        {
        // Both codes mean that the item's key is taken, so they share one message.
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            bericht = wxString::Format(_("The item \"%s\" with package \"%s\" already exists in %s. Nothing was changed."),
                                       naam, verpakking, waar);
            break;
        case SQLITE_CONSTRAINT_CHECK:
            bericht = wxString::Format(_("The item \"%s\" with package \"%s\" in %s cannot have a quantity or unit price "
                                         "below 0. Nothing was changed."),
                                       naam, verpakking, waar);
            break;
        default:
            // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_NOTNULL is
            // 1299, and 1299 & 0xff is 19, SQLITE_CONSTRAINT. Constraints without a case of their
            // own get this general message.
            if ((fout.GetExtendedErrorCode() & 0xff) == SQLITE_CONSTRAINT)
                bericht = wxString::Format(_("The change of the item \"%s\" with package \"%s\" in %s was refused. "
                                             "Nothing was changed."),
                                           naam, verpakking, waar);
            break;
        }
        // Still empty means the error was no constraint, so the database's text becomes the error
        // message itself.
        if (bericht.empty())
        {
            DLOG_FOUT(herkomst)("%s", _("Error while modifying an item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return;
        }
        // The database's own words, for whoever reads the log's details.
        DLOG_INFO(herkomst)("%s", _("Error while modifying an item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        DLOG_FOUT(herkomst)("%s", bericht);
    }

    void meldVasteWaardeFout(const wxString& naam, const char* herkomst)
    {
        DLOG_FOUT(herkomst)
        ("%s", _("The descriptor") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                   _("could not be found or added. Nothing was changed."));
    }

    wxString sleutelTekst(wxString tekst)
    {
        // Folds only A to Z, as SQLite's built-in NOCASE does, so "É" and "é" stay different. The
        // text is taken by value, which leaves the caller's own unchanged.
        for (wxString::iterator c = tekst.begin(); c != tekst.end(); ++c)
            if (*c >= 'A' && *c <= 'Z')
                *c = wxUniChar(static_cast<wxChar>((*c).GetValue() + ('a' - 'A')));
        return tekst;
    }

    bool isZelfdeItem(const wxString& naamA, const wxString& verpakkingA, const wxString& naamB,
                      const wxString& verpakkingB)
    {
        // Folding never changes a length, so unequal lengths settle it before any copies are made.
        return naamA.length() == naamB.length() && verpakkingA.length() == verpakkingB.length() &&
               sleutelTekst(naamA) == sleutelTekst(naamB) && sleutelTekst(verpakkingA) == sleutelTekst(verpakkingB);
    }

    double opslagPrijs(double prijs)
    {
        // Half a cent up, as typed. The binary value of a typed x.xx5 may lie
        // just below it (1.005 is held as 1.00499999...), so the decimal is
        // rounded, not the binary value: the shortest decimal that reads back
        // as this double is the text typed, for every text a double can hold.
        // Beyond 1e15 a double holds no cents any more.
        if (!std::isfinite(prijs) || std::fabs(prijs) >= 1e15)
            return prijs;
        // Fixed notation of the smallest double takes some 330 characters.
        char buffer[400];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, and it ignores the locale.
        const std::to_chars_result geschreven =
            std::to_chars(buffer, buffer + sizeof buffer, prijs, std::chars_format::fixed);
        if (geschreven.ec != std::errc())
            return std::round(prijs * 100.0) / 100.0;
        const std::string tekst(buffer, geschreven.ptr);
        const size_t punt = tekst.find('.');
        // The difference includes the dot: "2.25" gives 4 - 1 = 3, which is two decimals and needs
        // no rounding.
        if (punt == std::string::npos || tekst.size() - punt <= 3)
            return prijs;
        // Keeps two decimals, after which the third alone decides: 1.005 gives "1.00" and then a
        // 5, so it becomes 1.01.
        std::string centen = tekst.substr(0, punt + 3);
        if (tekst[punt + 3] >= '5')
        {
            // One cent more in the decimal text, carrying to the left.
            size_t plek = centen.size();
            bool overdracht = true;
            // Stops at a minus sign, so the digits of a negative price are raised too and -1.005
            // becomes -1.01, away from zero.
            while (overdracht && plek > 0 && centen[plek - 1] != '-')
            {
                char& cijfer = centen[--plek];
                if (cijfer == '.')
                    continue;
                // A 9 turns into 0 and passes the cent on; any other digit takes it and ends the
                // loop.
                overdracht = cijfer == '9';
                cijfer = overdracht ? '0' : static_cast<char>(cijfer + 1);
            }
            // Every digit was a 9: 9.995 is cut to "9.99", turns into "0.00" and gets a 1 in
            // front, "10.00". With a minus sign the 1 goes in just after it.
            if (overdracht)
                centen.insert(plek, 1, '1');
        }
        double afgerond = prijs;
        // Reads with a dot whatever the locale; should it fail, afgerond still holds prijs.
        std::from_chars(centen.data(), centen.data() + centen.size(), afgerond);
        return afgerond;
    }

    wxString prijsTekst(double prijs)
    {
        // The least number of decimals shown: 2.5 is printed with two, 0.0125 with the four it
        // needs.
        int decimalen = 2;
        char buffer[400];
        // An infinite or NaN price gets an error code here, which skips the counting and leaves
        // two decimals.
        const std::to_chars_result geschreven =
            std::isfinite(prijs) ? std::to_chars(buffer, buffer + sizeof buffer, prijs, std::chars_format::fixed)
                                 : std::to_chars_result{buffer, std::errc::value_too_large};
        if (geschreven.ec == std::errc())
        {
            // The shortest decimal that reads back as this double; printed
            // with its number of decimals it is that decimal.
            const std::string tekst(buffer, geschreven.ptr);
            const size_t punt = tekst.find('.');
            if (punt != std::string::npos)
                decimalen = std::max(decimalen, static_cast<int>(tekst.size() - punt - 1));
        }
        return DesktopFunkties::kommagetalNaarTekst(prijs, decimalen);
    }

    bool leesPrijs(const wxString& tekst, double& prijs)
    {
        bool gelukt = false;
        // Prices were always refused beyond float's largest; that stays.
        prijs = DesktopFunkties::leesDoubleStil(tekst, gelukt, FLT_MAX);
        return gelukt;
    }
}
