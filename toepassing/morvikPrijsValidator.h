#ifndef MORVIKPRIJSVALIDATOR_H
#define MORVIKPRIJSVALIDATOR_H

// The unit-price field of the entry form and of the item import dialog.
// Keys that cannot be part of a number are not taken; digits, signs and
// separators are, wherever they are typed, and the text stays as the user
// typed or pasted it (wxWidgets' own validator rewrites it on focus loss
// with a lax reading that drops separators: "1,5" became 15). It is read
// only by the reader the grid's price cells use, so one text gives one
// result however it came into the field.

#include <wx/string.h>
#include <wx/event.h>
#include <wx/valnum.h>

class MorvikPrijsValidator : public wxFloatingPointValidator<double>
{
public:
    // Bound to the price member, in double precision as the column holds
    // it; prices from minimum up to the largest the reader takes.
    // maxLengte: the characters the field takes (0: no limit), so that a
    // longer paste is refused with a word rather than dropped.
    MorvikPrijsValidator(double* prijs, double minimum, int maxLengte = 0);

    wxObject* Clone() const override { return new MorvikPrijsValidator(*this); }

    // False, after an error for the user naming the text and what is wrong
    // with it, when the field holds no price in range; an empty field is 0.
    bool Validate(wxWindow* ouder) override;
    // The price whole, as the record holds it.
    bool TransferToWindow() override;
    // A text the user left as it was shown keeps the price as it was; a
    // typed one is stored in whole cents.
    bool TransferFromWindow() override;

    // The text read as a price (empty: 0); false when it is not a number
    // in the locale's form or too large.
    static bool leesPrijs(const wxString& tekst, double& prijs);

protected:
    bool IsCharOk(const wxString& waarde, int plek, wxChar teken) const override;
    // A minus typed is kept too, so that a price below the minimum is
    // refused in words rather than turned into its positive.
    bool CanBeNegative() const override { return true; }
    // What was typed stays until it is judged.
    wxString NormalizeString(const wxString& tekst) const override { return tekst; }

private:
    void OnPlakken(wxClipboardTextEvent& event);

    int maxLengte;
    // What TransferToWindow put into the field.
    wxString getoond;
    bool isGetoond = false;

    wxDECLARE_EVENT_TABLE();
};

#endif
