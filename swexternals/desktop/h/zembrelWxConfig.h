#ifndef ZEMBRELWXCONFIG_H
#define ZEMBRELWXCONFIG_H

// The program's one configuration store. A file store below the user's
// XDG configuration folder ($XDG_CONFIG_HOME/<application>/<application>.conf),
// with a machine-wide file in /etc as fallback for reading. Colours are kept
// as one integer 0x00BBGGRR, booleans as 0 and 1.

#include <wx/datetime.h>
#include <wx/fileconf.h>
#include <wx/string.h>

class wxFontData;

class ZembrelWxConfig : public wxFileConfig
{
public:
    // An empty local file name takes the standard file of the application.
    ZembrelWxConfig(const wxString& applikatieNaam, const wxString& leverancierNaam,
                    const wxString& lokaalBestand);

    // The date stored under the key, or today (at midnight) when there is
    // none or it is not a date.
    wxDateTime leesDatum(const wxString& sleutel);

    // 0 read, 1 stored description not usable, 2 no valid initial font.
    int leesFont(const wxString& groep, wxFontData& fontData);
    void schrijfFont(const wxString& groep, const wxFontData& fontData);

    // The full path of the user's file of this application.
    static wxString geefLokaalBestandPad(const wxString& applikatieNaam);
    // The user's file this store reads and writes.
    const wxString& geefLokaalPad() const { return lokaalPad; }

private:
    wxString lokaalPad;
    static wxString bepaalLokaalBestand(const wxString& applikatieNaam, const wxString& lokaalBestand);
};

#endif
