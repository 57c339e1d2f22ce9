#ifndef MORVIKIMPORTLEZER_H
#define MORVIKIMPORTLEZER_H

// Reading a separated text file (a bill of materials) without a window: the
// bytes to text, the text to rows of fields, and the quantity and unit price
// cells to numbers. The import dialog shows what these give; they hold no
// state and touch no database.

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

namespace MorvikImportLezer
{
    // Files larger than this are refused before they are read.
    constexpr uint64_t MAXIMALE_BESTANDSGROOTTE = 64ULL * 1024 * 1024;
    // A line longer than this (in characters) is refused: no BOM has one,
    // and a grid cell of megabytes would stall the window.
    constexpr size_t MAXIMALE_REGELLENGTE = 64 * 1024;

    // The rows of fields of a text, kept compactly: the characters of all
    // fields one after another, and where each field and row begins. A
    // field is handed out as a wxString of its own.
    class Rijen
    {
        // Walks the rows of a Rijen, or the fields of a row: Maak gives the
        // value at a position.
        template <class Waarde, Waarde (*Maak)(const Rijen&, size_t)>
        class Loper
        {
        public:
            Loper(const Rijen* bron, size_t positie) : bron(bron), positie(positie) {}
            Waarde operator*() const { return Maak(*bron, positie); }
            Loper& operator++()
            {
                ++positie;
                return *this;
            }
            bool operator!=(const Loper& ander) const { return positie != ander.positie; }
            bool operator==(const Loper& ander) const { return positie == ander.positie; }

        private:
            const Rijen* bron;
            size_t positie;
        };
        static wxString maakVeld(const Rijen& rijen, size_t veld) { return rijen.veld(veld); }

    public:
        // One row, as a view into its Rijen.
        class Rij
        {
        public:
            Rij(const Rijen& bron, size_t rij) : bron(&bron), eerste(bron.rijBegin[rij]), aantal(bron.rijBegin[rij + 1] - eerste) {}
            size_t size() const { return aantal; }
            bool empty() const { return aantal == 0; }
            wxString operator[](size_t veld) const { return bron->veld(eerste + veld); }

            using iterator = Loper<wxString, &Rijen::maakVeld>;
            iterator begin() const { return iterator(bron, eerste); }
            iterator end() const { return iterator(bron, eerste + aantal); }

        private:
            const Rijen* bron;
            size_t eerste;
            size_t aantal;
        };

        size_t size() const { return rijBegin.size() - 1; }
        bool empty() const { return size() == 0; }
        Rij operator[](size_t rij) const { return Rij(*this, rij); }
        void clear();

    private:
        static Rij maakRij(const Rijen& rijen, size_t rij) { return Rij(rijen, rij); }

    public:
        using iterator = Loper<Rij, &Rijen::maakRij>;
        iterator begin() const { return iterator(this, 0); }
        iterator end() const { return iterator(this, size()); }

        // Building, character by character: a field's characters, the end of
        // the field, the end of its row. reserveer makes room for a text of
        // this many characters.
        void reserveer(size_t aantalTekens) { tekens.reserve(aantalTekens); }
        void voegTekenToe(wchar_t teken) { tekens.push_back(teken); }
        void sluitVeld();
        void sluitRij();

    private:
        wxString veld(size_t index) const;

        std::wstring tekens;
        // Where each field begins in tekens, and after the last one its end.
        std::vector<uint32_t> veldBegin{0};
        // Which field each row begins with, and after the last row the count.
        std::vector<size_t> rijBegin{0};
    };

    // The text of a file's bytes. A byte-order mark picks UTF-8, UTF-16 or
    // UTF-32 (either order) and is skipped. Without one the bytes are UTF-8
    // up to the first sequence that is not, and single bytes from there on:
    // 0x80-0x9F as Windows-1252 (what Windows exports mean there), the rest
    // as ISO-8859-1. False, with a reason in fout, when a marked text is
    // damaged (odd length, a lone surrogate, a code point out of range).
    bool decodeer(const std::string& bytes, wxString& tekst, wxString& fout);

    // The rows of a text. Lines end at LF, CR LF or CR; a break at the very
    // end adds no row; an empty line is one empty field. A line is cut at
    // every scheiding; a separator at the end of a line gives no trailing
    // field. A field that begins with a double quote is a quoted field: the
    // separator and line breaks inside belong to it, "" is one quote, and
    // the quotes themselves are dropped. A quote inside an unquoted field
    // stays. scheiding 0 leaves every line whole (no quoting). A NUL ends
    // the text: the part of its line before it is the last row.
    struct Uitslag
    {
        Rijen rijen;
        // 1-based line of the NUL that ended the text, 0 when none.
        size_t nulRegel = 0;
        // 1-based line that was too long (nothing is read then), 0 when none.
        size_t teLangeRegel = 0;
        // Line where a quoted field was still open at the end, 0 when none.
        size_t openAanhalingRegel = 0;
    };
    Uitslag splits(const wxString& tekst, wxUniChar scheiding);

    // decodeer and splits in one pass over a file's bytes, without the
    // whole text in between: the same rows. False, with the reason in
    // fout, where decodeer is false.
    bool leesRijen(const std::string& bytes, wxUniChar scheiding, Uitslag& uitslag, wxString& fout);

    // The separator a text of the separator box stands for: ";" "," and the
    // two named entries (as shown, translated) map to their character;
    // another text gives its first character, an empty one 0.
    wxUniChar geefScheiding(const wxString& keuze, const wxString& spatieNaam, const wxString& tabNaam);

    // Quantity: leading white space, an optional "+" and digits, 0 up to
    // the int32 maximum. 0 read, 1 empty text (waarde 0, no message),
    // 2 not such a number (waarde 0).
    int leesAantal(const wxString& tekst, int32_t& waarde);

    // Unit price, with the locale's decimal and thousands separators
    // (duizendtal 0: none). First the text as a number with thousands
    // separators only between groups of three digits; then from its first
    // digit, sign or separator on (a currency sign before it), as a plain
    // number; a leading decimal separator is read as "0.". 0 read, 1 empty
    // text (0), 2 not usable (0): the whole rest of the text must be the
    // number. Negative, infinite and out-of-range prices are not usable.
    int leesPrijs(const wxString& tekst, wxUniChar decimaal, wxUniChar duizendtal, double& waarde);
    // The same under the separators of the current locale.
    int leesPrijs(const wxString& tekst, double& waarde);
}

#endif
