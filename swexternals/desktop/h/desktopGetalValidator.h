#ifndef DESKTOPGETALVALIDATOR_H
#define DESKTOPGETALVALIDATOR_H

// The validator of every whole-number field (a spin control) whose number
// is taken by a button: OK of a number dialog, Apply of the entry form.
// GTK's spin button puts the nearest end of its range in place of a number
// typed past it, and its last value in place of text it cannot read, as
// soon as the field loses the focus or takes Return; the number taken was
// then another than the one typed, without a word. A field with this
// validator keeps what was typed until it is judged, and Validate refuses
// anything but a whole number inside the field's range in words naming
// that range, so the dialog or form stays open with the text to mend.

#include <wx/string.h>
#include <wx/validate.h>

#include <cstdint>

class wxSpinCtrl;

class DesktopGetalValidator : public wxValidator
{
public:
    // naam: what the field holds, as the message begins ("The quantity");
    // waarde: a number the dialog's transfers fill the field from and take
    // it back into, when there is one.
    explicit DesktopGetalValidator(const wxString& naam, int* waarde = nullptr);

    wxObject* Clone() const override { return new DesktopGetalValidator(*this); }
    void SetWindow(wxWindow* venster) override;

    // False, after an error for the user naming the typed text and the
    // field's range, when the field holds no whole number in its range.
    bool Validate(wxWindow* ouder) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // The typed text read as a whole number in the locale's form; false
    // when it is none or lies outside minimum..maximum.
    static bool lees(const wxString& tekst, long minimum, long maximum, long& getal);
    // The field's number, or false after the error of Validate. For a
    // field that has no validator of this kind, its number as it stands.
    static bool leesVeld(wxSpinCtrl* veld, long& getal);
    // "is not a whole number from -100,000 to 100,000."
    static wxString bereikTekst(long minimum, long maximum);
    // Shows a stored number as it is: inside the field's range as its
    // value, outside it as the text of the number, which the field keeps
    // until it is judged (and then refused in words), never the range's end.
    // Every number the program puts into such a field goes in here: the
    // field's own SetValue leaves such a text, or a refused one, standing
    // when the value is the one the field holds already.
    static void toonGetal(wxSpinCtrl* veld, int64_t getal);

private:
    wxString naam;
    int* waarde;
};

#endif
