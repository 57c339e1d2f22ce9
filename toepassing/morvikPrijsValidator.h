#ifndef MORVIKPRIJSVALIDATOR_H
#define MORVIKPRIJSVALIDATOR_H

// The unit-price field of the entry form and of the item import dialog.
// Only a number can be typed, in the locale's form; the text stays as the
// user typed it (wxWidgets' own validator rewrites it on focus loss with
// a lax reading that drops separators: "1,5" became 15), and is read only
// by the reader the grid's price cells use.

#include <wx/string.h>
#include <wx/valnum.h>

class MorvikPrijsValidator : public wxFloatingPointValidator<float>
{
public:
    // Bound to the price member; prices from minimum up to float's largest.
    MorvikPrijsValidator(float* prijs, float minimum);

    wxObject* Clone() const override { return new MorvikPrijsValidator(*this); }

    // False, after an error for the user naming the text and the form
    // expected, when the field holds no price; an empty field is 0.
    bool Validate(wxWindow* ouder) override;
    bool TransferFromWindow() override;

    // The text read as a price (empty: 0); false when it is not a number
    // in the locale's form or too large for a float.
    static bool leesPrijs(const wxString& tekst, float& prijs);

protected:
    bool IsCharOk(const wxString& waarde, int plek, wxChar teken) const override;
    // What was typed stays until it is judged.
    wxString NormalizeString(const wxString& tekst) const override { return tekst; }
};

#endif
