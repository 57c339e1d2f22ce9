#ifndef VALUTA_H
#define VALUTA_H

// A currency unit: three-letter code, description and symbol. Its one-line
// text form "code\t\tdescription\t\tsymbol" is what the currency lists show
// and what the user-defined currency slots store.

#include <wx/string.h>

#include <memory>
#include <vector>

class wxConfigBase;

class Valuta
{
public:
    static constexpr size_t KODE_LENGTE = 3;
    static constexpr size_t MAX_BESCHRIJVING_LENGTE = 48;
    static constexpr size_t MAX_SYMBOOL_LENGTE = 5;

    // The undefined currency: "ZZZ", "Undefined" (translated), "Undef".
    Valuta();
    // The fields as given, unchecked.
    Valuta(const wxString& kode, const wxString& beschrijving, const wxString& symbool);
    // Empty fields, then parse(tekst); a malformed line keeps what was read
    // up to the fault.
    explicit Valuta(const wxString& tekst);

    Valuta* kloon() const;

    wxString geefKode() const { return kode; }
    wxString geefBeschrijving() const { return beschrijving; }
    wxString geefSymbool() const { return symbool; }
    void zetKode(const wxString& tekst) { kode = tekst; }
    void zetBeschrijving(const wxString& tekst) { beschrijving = tekst; }
    void zetSymbool(const wxString& tekst) { symbool = tekst; }

    wxString naarTekst() const;
    // 0 when the line has the text form with valid lengths, 2 otherwise.
    int parse(const wxString& tekst);
    // Valid lengths and not the undefined currency in any field.
    bool isGeldig() const;

    // Entries groep + "/Valuta/kode", groep + "/Valuta/<kode>Data)/beschrijving"
    // and ".../symbool". Both return 0.
    int schrijfConfig(wxConfigBase* config, const wxString& groep) const;
    int leesConfig(wxConfigBase* config, const wxString& groep);

    static wxString ongedefinieerdeKode();
    static wxString ongedefinieerdeBeschrijving();
    static wxString ongedefinieerdSymbool();

private:
    wxString kode;
    wxString beschrijving;
    wxString symbool;
};

// An ordered list that owns its currencies.
class ValutaLijst
{
public:
    ValutaLijst() = default;
    ValutaLijst(const ValutaLijst& ander);
    ValutaLijst& operator=(const ValutaLijst& ander);
    ~ValutaLijst() = default;

    // Takes ownership.
    void voegToe(Valuta* valuta);
    void voegToe(const Valuta& valuta);
    // Appends a clone of every entry of the other list, in order.
    void voegKlonenToe(const ValutaLijst& ander);
    void leeg();

    size_t aantal() const { return valutas.size(); }
    bool isLeeg() const { return valutas.empty(); }
    // nullptr when the index is out of range.
    Valuta* geef(size_t index) const;

private:
    std::vector<std::unique_ptr<Valuta>> valutas;
};

#endif
