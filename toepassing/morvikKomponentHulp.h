#ifndef MORVIKKOMPONENTHULP_H
#define MORVIKKOMPONENTHULP_H

// Small pieces shared by the item operations of the application object:
// checking the collection table an item record names, and the reports
// every changing operation gives the same way.

#include <wx/string.h>

#include <cstdint>

class ProjektOnderdeel;

namespace MorvikKomponentHulp
{
    // Splits "alias.komponenten<n>" or "komponenten<n>" into its alias
    // (empty without one) and table. False, after an error for the user,
    // when the name is not a collection table of the program or the alias
    // is not one it could have made: such a name never reaches SQL.
    bool splitsKomponentTabel(const wxString& tabelNaam, wxString& alias, wxString& tabel, const char* herkomst);

    // The table name as a statement uses it: alias and table, dot-joined.
    wxString tabelMetAlias(const wxString& alias, const wxString& tabel);

    // "(select id from [alias.]verpakkingen where naam=='...')".
    wxString verpakkingTerm(const wxString& alias, const wxString& verpakking);

    // Logs that no row of the collection has this item's name and package.
    void meldNietGevonden(const wxString& naam, const wxString& verpakking, const char* herkomst);
    // Logs that the project has no line for this line's item and package.
    void meldRegelNietGevonden(const ProjektOnderdeel& lijn, const char* herkomst);
    // Logs that a package, manufacturer or location could not be found or added.
    void meldVasteWaardeFout(const wxString& naam, const char* herkomst);

    // The largest stock or use a step of the program makes: the columns
    // take more, and a count another program stored past it is read and
    // shown as it is, but no step ends past it.
    constexpr int64_t grootsteAantal = 2147483647;
    // A count and a signed step, added without wrapping. False when the sum
    // passes the largest count (the step is then refused); a sum below 0 is
    // given as it is, for the caller to stop at 0.
    bool telAantalOp(int64_t aantal, int64_t stap, int64_t& som);
    // Logs that the step was refused and the item's count left as it was;
    // wat names a count other than the stock ("The cumulative use of").
    void meldAantalTeGroot(const wxString& naam, int64_t aantal, int64_t stap, const char* herkomst,
                           const wxString& wat = wxString());
    // Logs that a count in another file is no count this program holds;
    // the road says what was not done ("The transfer", "The import").
    void meldVreemdAantal(const wxString& naam, const wxString& waarde, const wxString& bestand, const wxString& weg,
                          const char* herkomst);
    // A number with the locale's thousands separators, for the reports.
    wxString aantalTekst(int64_t aantal);

    // A typed unit price as it is stored: whole cents, as a price change
    // writes them, so every field stores the same number for the same
    // typed price. A price the user did not type is stored as it is.
    double opslagPrijs(double prijs);
    // The unit price whole in the locale's form: two decimals, or as many
    // as another program stored, so that reading the text back gives the
    // same number.
    wxString prijsTekst(double prijs);
    // A typed unit price (empty: 0) in the locale's form; false when it is
    // no number or beyond the largest price taken.
    bool leesPrijs(const wxString& tekst, double& prijs);

    // A collection tells its items apart by name and package name, both
    // compared without case in SQLite's sense (ASCII letters only). The
    // text in that form, for keys of maps of items.
    wxString sleutelTekst(wxString tekst);
    // Whether the two name and package pairs are one item in a collection.
    bool isZelfdeItem(const wxString& naamA, const wxString& verpakkingA, const wxString& naamB,
                      const wxString& verpakkingB);
}

#endif
