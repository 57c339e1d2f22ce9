#include "morvikPrijsValidator.h"

#include "desktopFunkties.h"
#include "desktopGetalVorm.h"

#include <wx/log.h>
#include <wx/numformatter.h>
#include <wx/textentry.h>

#include <cfloat>

MorvikPrijsValidator::MorvikPrijsValidator(float* prijs, float minimum)
    : wxFloatingPointValidator<float>(6, prijs, wxNUM_VAL_THOUSANDS_SEPARATOR | wxNUM_VAL_NO_TRAILING_ZEROES)
{
    SetRange(minimum, FLT_MAX);
}

bool MorvikPrijsValidator::leesPrijs(const wxString& tekst, float& prijs)
{
    bool gelukt = false;
    prijs = DesktopFunkties::leesFloatStil(tekst, gelukt);
    return gelukt;
}

bool MorvikPrijsValidator::Validate(wxWindow*)
{
    const wxTextEntry* veld = GetTextEntry();
    if (!veld)
        return true;
    const wxString tekst = veld->GetValue();
    float prijs = 0.0f;
    if (leesPrijs(tekst, prijs))
        return true;
    wxLogError("%s", _("The unit price") + DesktopFunkties::tussenAanhalingstekens(tekst, true) + _("is not a number.") +
                         wxS(" ") + DesktopFunkties::geefGetalVorm(true) + wxS(" ") + _("Nothing was stored."));
    return false;
}

bool MorvikPrijsValidator::TransferFromWindow()
{
    const wxTextEntry* veld = GetTextEntry();
    float prijs = 0.0f;
    if (!veld || !leesPrijs(veld->GetValue(), prijs) || !IsInRange(prijs))
        return false;
    if (m_value)
        *m_value = prijs;
    return true;
}

// wxWidgets' validator writes thousands separators but refuses them typed;
// this one also takes them where they can stand (before the decimal
// separator, never two in a row), so "1,234.5" in English and "1.234,5" in
// Dutch can be typed as they are shown.
bool MorvikPrijsValidator::IsCharOk(const wxString& waarde, int plek, wxChar teken) const
{
    wxChar scheiding = 0;
    if (!HasFlag(wxNUM_VAL_THOUSANDS_SEPARATOR) || !wxNumberFormatter::GetThousandsSeparatorIfUsed(&scheiding) ||
        teken != scheiding)
        return wxFloatingPointValidator<float>::IsCharOk(waarde, plek, teken);
    const size_t p = static_cast<size_t>(plek);
    const size_t decimaal = waarde.find(wxNumberFormatter::GetDecimalSeparator());
    if (decimaal != wxString::npos && p > decimaal)
        return false;
    // After a digit and before a digit or the end.
    if (p == 0 || p > waarde.length() || !wxIsdigit(waarde[p - 1]))
        return false;
    return p == waarde.length() || wxIsdigit(waarde[p]);
}
