// The user's save-point mode: every change from the moment it is switched
// on stays under one named save point until the user keeps or discards it.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // " 2024-03-03 14:05:09."
    wxString tijdTekst()
    {
        const wxDateTime nu = wxDateTime::Now();
        return wxS(" ") + nu.Format(wxS("%Y-%m-%d")) + wxS(" ") + nu.Format(wxS("%H:%M:%S")) + wxS(".");
    }
}

int MorvikApplikatie::schakelSafePoint(int32_t aan)
{
    if (aan == 1)
    {
        const int resultaat = zetSavepoint(1, MorvikSchema::safePointNaam);
        if (resultaat != 2)
        {
            safePointSelektie.Clear();
            safePointSelektie.Add(huidigeVerzamelingNaam);
            safePointSelektie.Add(huidigeVerzamelingZicht);
            safePointSelektie.Add(huidigProjektNaam);
            safePointSelektie.Add(huidigProjektZicht);
            DLOG_BERICHT("MorvikApplikatie::schakelSafePoint")("%s", _("Save point mode was enabled on:") + tijdTekst());
        }
        return resultaat;
    }

    int resultaat = zetSavepoint(0, MorvikSchema::safePointNaam);
    if (resultaat != 2)
    {
        resultaat = zetSavepoint(1, wxEmptyString);
        // Said only when the ordinary transactions are really back.
        if (resultaat == 0)
            DLOG_BERICHT("MorvikApplikatie::schakelSafePoint")("%s", _("Save point mode was disabled on:") + tijdTekst());
    }
    return resultaat;
}

int MorvikApplikatie::rollTerugNaarSafePoint()
{
    const int resultaat = rollbackSavepoint(MorvikSchema::safePointNaam);
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikApplikatie::rollTerugNaarSafePoint")
        ("%s", _("Error in database save point rollback. Please save and exit the database now."));
        return resultaat;
    }
    // The selection as it was when the mode started, to match the data.
    if (safePointSelektie.size() == 4)
    {
        huidigeVerzamelingNaam = safePointSelektie[0];
        huidigeVerzamelingZicht = safePointSelektie[1];
        huidigProjektNaam = safePointSelektie[2];
        huidigProjektZicht = safePointSelektie[3];
    }
    return 0;
}
