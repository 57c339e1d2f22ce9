/*
 * Holds a currency as code, description and symbol, and a list that owns such currencies. A
 * currency travels as one line of text, with two tabs between the fields, which naarTekst writes
 * and parse reads; it can also be kept in a wxConfig. ValutaLijst copies deeply, so changing one
 * list leaves its copies alone.
 */
#include "valuta.h"

#include <wx/config.h>
#include <wx/intl.h>

namespace
{
    const wxString VALUTA_GROEP = wxS("/Valuta/");
    const wxString KODE_SLEUTEL = wxS("kode");
    const wxString DATA_ACHTERVOEGSEL = wxS("Data)");
    const wxString BESCHRIJVING_SLEUTEL = wxS("/beschrijving");
    const wxString SYMBOOL_SLEUTEL = wxS("/symbool");
    const wxString TWEE_TABS = wxS("\t\t");
}

wxString Valuta::ongedefinieerdeKode()
{
    return wxS("ZZZ");
}

// Translated, unlike the undefined code and symbol, so isGeldig compares with the text in the
// current interface language.
wxString Valuta::ongedefinieerdeBeschrijving()
{
    return _("Undefined");
}

wxString Valuta::ongedefinieerdSymbool()
{
    return wxS("Undef");
}

Valuta::Valuta()
    : kode(ongedefinieerdeKode()), beschrijving(ongedefinieerdeBeschrijving()), symbool(ongedefinieerdSymbool())
{
}

Valuta::Valuta(const wxString& kode_, const wxString& beschrijving_, const wxString& symbool_)
    : kode(kode_), beschrijving(beschrijving_), symbool(symbool_)
{
}

Valuta::Valuta(const wxString& tekst)
{
    // A malformed line is not an error here; callers check isGeldig.
    parse(tekst);
}

// The caller owns the new object.
Valuta* Valuta::kloon() const
{
    return new Valuta(*this);
}

wxString Valuta::naarTekst() const
{
    return kode + TWEE_TABS + beschrijving + TWEE_TABS + symbool;
}

// Returns 0 on success and 2 otherwise; fields read before the failure keep their new values. From
// "CHF\t\t Swiss Franc \t\tCHF" come the code "CHF", the description " Swiss Franc " with its
// blanks, and the symbol "CHF". Keeping the blanks makes naarTekst give back the same line.
int Valuta::parse(const wxString& tekst)
{
    wxString rest;
    kode = tekst.BeforeFirst('\t', &rest);
    if (kode.length() != KODE_LENGTE)
        return 2;
    // BeforeFirst has used up the first tab of the pair; this takes the second. A line with a
    // single tab fails here.
    if (!rest.StartsWith(wxS("\t"), &rest))
        return 2;

    wxString naBeschrijving;
    beschrijving = rest.BeforeFirst('\t', &naBeschrijving);
    if (beschrijving.length() > MAX_BESCHRIJVING_LENGTE)
        return 2;
    if (!naBeschrijving.StartsWith(wxS("\t"), &rest))
        return 2;

    // The symbol is the whole remainder, further tabs included.
    symbool = rest;
    return symbool.length() <= MAX_SYMBOOL_LENGTE ? 0 : 2;
}

bool Valuta::isGeldig() const
{
    if (kode.length() != KODE_LENGTE || beschrijving.length() > MAX_BESCHRIJVING_LENGTE
        || symbool.length() > MAX_SYMBOOL_LENGTE)
        return false;
    return kode != ongedefinieerdeKode() && beschrijving != ongedefinieerdeBeschrijving()
        && symbool != ongedefinieerdSymbool();
}

// For the group "/A" and code EUR the keys are "/A/Valuta/kode", "/A/Valuta/EURData)/beschrijving"
// and "/A/Valuta/EURData)/symbool". leesConfig builds the same keys, so the two must change
// together.
int Valuta::schrijfConfig(wxConfigBase* config, const wxString& groep) const
{
    if (!config)
        return 0;
    const wxString basis = groep + VALUTA_GROEP;
    config->Write(basis + KODE_SLEUTEL, kode);
    config->Write(basis + kode + DATA_ACHTERVOEGSEL + BESCHRIJVING_SLEUTEL, beschrijving);
    config->Write(basis + kode + DATA_ACHTERVOEGSEL + SYMBOOL_SLEUTEL, symbool);
    return 0;
}

int Valuta::leesConfig(wxConfigBase* config, const wxString& groep)
{
    if (!config)
    {
        *this = Valuta();
        return 0;
    }
    const wxString basis = groep + VALUTA_GROEP;
    // The code is read first because it is part of the other two keys.
    kode = config->Read(basis + KODE_SLEUTEL, ongedefinieerdeKode());
    // The other two entries are kept per code.
    beschrijving = config->Read(basis + kode + DATA_ACHTERVOEGSEL + BESCHRIJVING_SLEUTEL,
                                ongedefinieerdeBeschrijving());
    symbool = config->Read(basis + kode + DATA_ACHTERVOEGSEL + SYMBOOL_SLEUTEL, ongedefinieerdSymbool());
    return 0;
}

// ---- ValutaLijst

ValutaLijst::ValutaLijst(const ValutaLijst& ander)
{
    voegKlonenToe(ander);
}

ValutaLijst& ValutaLijst::operator=(const ValutaLijst& ander)
{
    // Without this test, assigning a list to itself would empty it before the copying starts.
    if (this != &ander)
    {
        leeg();
        voegKlonenToe(ander);
    }
    return *this;
}

// Takes ownership of the pointer; null is ignored and adds no entry.
void ValutaLijst::voegToe(Valuta* valuta)
{
    if (valuta)
        valutas.emplace_back(valuta);
}

void ValutaLijst::voegToe(const Valuta& valuta)
{
    valutas.emplace_back(valuta.kloon());
}

void ValutaLijst::voegKlonenToe(const ValutaLijst& ander)
{
    // Count first: appending a list to itself must not run forever.
    const size_t n = ander.valutas.size();
    for (size_t i = 0; i < n; ++i)
        valutas.emplace_back(ander.valutas[i]->kloon());
}

// Deletes the currencies too, so pointers obtained from geef are no longer valid.
void ValutaLijst::leeg()
{
    valutas.clear();
}

// The list stays the owner of the result; an index past the end gives null.
Valuta* ValutaLijst::geef(size_t index) const
{
    return index < valutas.size() ? valutas[index].get() : nullptr;
}
