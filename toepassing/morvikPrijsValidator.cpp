#include "morvikPrijsValidator.h"

#include "desktopFunkties.h"
#include "desktopGetalVorm.h"
#include "morvikKomponentHulp.h"

#include <wx/log.h>
#include <wx/numformatter.h>
#include <wx/textentry.h>

#include <cfloat>

wxBEGIN_EVENT_TABLE(MorvikPrijsValidator, wxFloatingPointValidator<double>)
    EVT_TEXT_PASTE(wxID_ANY, MorvikPrijsValidator::OnPlakken)
wxEND_EVENT_TABLE()

namespace
{
    wxString prijsTekst(const wxString& tekst)
    {
        return _("The unit price") + DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }
}

MorvikPrijsValidator::MorvikPrijsValidator(double* prijs, double minimum, int maxLengte)
    : wxFloatingPointValidator<double>(6, prijs, wxNUM_VAL_THOUSANDS_SEPARATOR | wxNUM_VAL_NO_TRAILING_ZEROES),
      maxLengte(maxLengte)
{
    SetRange(minimum, FLT_MAX);
}

bool MorvikPrijsValidator::leesPrijs(const wxString& tekst, double& prijs)
{
    return MorvikKomponentHulp::leesPrijs(tekst, prijs);
}

bool MorvikPrijsValidator::Validate(wxWindow*)
{
    const wxTextEntry* veld = GetTextEntry();
    if (!veld)
        return true;
    const wxString tekst = veld->GetValue();
    double prijs = 0.0;
    if (!leesPrijs(tekst, prijs))
    {
        wxLogError("%s", prijsTekst(tekst) + _("is not a number.") + wxS(" ") + DesktopFunkties::geefGetalVorm(true) +
                             wxS(" ") + _("Nothing was stored."));
        return false;
    }
    // Refused here, in words, rather than by the table's check at the write.
    if (prijs < GetMin())
    {
        wxLogError("%s", prijsTekst(tekst) +
                             wxString::Format(_("is less than %s."),
                                              wxNumberFormatter::ToString(GetMin(), 2,
                                                                          wxNumberFormatter::Style_NoTrailingZeroes)) +
                             wxS(" ") + _("Nothing was stored."));
        return false;
    }
    return true;
}

bool MorvikPrijsValidator::TransferToWindow()
{
    wxTextEntry* veld = GetTextEntry();
    if (!veld || !m_value)
        return false;
    getoond = MorvikKomponentHulp::prijsTekst(*m_value);
    isGetoond = true;
    veld->ChangeValue(getoond);
    return true;
}

bool MorvikPrijsValidator::TransferFromWindow()
{
    const wxTextEntry* veld = GetTextEntry();
    if (veld && isGetoond && veld->GetValue() == getoond)
        return true;
    double prijs = 0.0;
    if (!veld || !leesPrijs(veld->GetValue(), prijs) || !IsInRange(prijs))
        return false;
    if (m_value)
        *m_value = MorvikKomponentHulp::opslagPrijs(prijs);
    return true;
}

// Letters and other signs are not taken. What can be part of a number is,
// wherever it is typed: a dropped separator would turn the typed text into
// another number without a word ("1.234,5" into 1.2345 in English), where
// the same text pasted or typed into a grid cell is refused. The reader
// judges the whole text when the price is used.
bool MorvikPrijsValidator::IsCharOk(const wxString&, int, wxChar teken) const
{
    if ((teken >= wxS('0') && teken <= wxS('9')) || teken == wxS('-') || teken == wxS('+') || teken == wxS('.') ||
        teken == wxS(','))
        return true;
    if (teken == wxNumberFormatter::GetDecimalSeparator())
        return true;
    wxChar scheiding = 0;
    return wxNumberFormatter::GetThousandsSeparatorIfUsed(&scheiding) && teken == scheiding;
}

// A paste that would not fit is refused with a word; the toolkit would
// drop it silently (after taking out the selected text).
void MorvikPrijsValidator::OnPlakken(wxClipboardTextEvent& event)
{
    wxTextEntry* veld = GetTextEntry();
    wxString geplakt;
    if (maxLengte <= 0 || !veld || DesktopFunkties::kopieerTekstVanKlipbord(geplakt, false) != 0)
    {
        event.Skip();
        return;
    }
    long van = 0;
    long tot = 0;
    veld->GetSelection(&van, &tot);
    const wxString waarde = veld->GetValue();
    const wxString nieuw = waarde.Left(static_cast<size_t>(van)) + geplakt + waarde.Mid(static_cast<size_t>(tot));
    if (static_cast<int>(nieuw.length()) <= maxLengte)
    {
        event.Skip();
        return;
    }
    wxLogError("%s", prijsTekst(nieuw) + wxString::Format(_("is longer than the %d characters the field takes."), maxLengte) +
                         wxS(" ") + _("Nothing was pasted."));
}
