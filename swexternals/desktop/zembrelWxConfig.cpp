/*
 * Keeps the program's settings in a file in the user's configuration folder, and adds typed
 * reading and writing of dates and fonts to wxFileConfig. bepaalLokaalBestand settles the path and
 * makes its folder before the base class receives it. leesFont and schrijfFont share one set of
 * keys below a group name, so a key changed in one must change in the other.
 */
#include "zembrelWxConfig.h"

#include "desktopLog.h"

#include <wx/fontdata.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/stdpaths.h>

namespace
{
    const wxString SLEUTEL_KONFIG_AANGEMAAKT = wxS("/Statistiek/KonfigAangemaakt");
    const wxString DATUM_FORMAAT = wxS("%Y-%m-%d");
}

// The base class is initialised before lokaalPad, so the path is worked out twice, from the same
// arguments.
ZembrelWxConfig::ZembrelWxConfig(const wxString& applikatieNaam, const wxString& leverancierNaam,
                                 const wxString& lokaalBestand)
    : wxFileConfig(applikatieNaam, leverancierNaam, bepaalLokaalBestand(applikatieNaam, lokaalBestand),
                   wxEmptyString, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE),
      lokaalPad(bepaalLokaalBestand(applikatieNaam, lokaalBestand))
{
    // The file may hold paths and names of the user's data: keep it private.
    SetUmask(0077);
    // Stored texts are the user's own: "A$HOME" must read back as written.
    SetExpandEnvVars(false);

    wxDateTime vandaag = wxDateTime::Today();
    // Rewritten when missing, unreadable or already today's: an older
    // creation date is kept.
    if (leesDatum(SLEUTEL_KONFIG_AANGEMAAKT) == vandaag)
        Write(SLEUTEL_KONFIG_AANGEMAAKT, vandaag.Format(DATUM_FORMAAT));
}

// Asking for the path also creates the folder when it is missing.
wxString ZembrelWxConfig::geefLokaalBestandPad(const wxString& applikatieNaam)
{
    return bepaalLokaalBestand(applikatieNaam, wxEmptyString);
}

wxString ZembrelWxConfig::bepaalLokaalBestand(const wxString& applikatieNaam, const wxString& lokaalBestand)
{
    // This object is shared by the whole process, so the layout set below also holds for other
    // code that asks for standard paths.
    wxStandardPaths& paden = wxStandardPaths::Get();
    // XDG places the user's file in $XDG_CONFIG_HOME (~/.config), not as a
    // dot file in the home folder.
    paden.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxFileName map(paden.GetUserConfigDir(), wxEmptyString);
    map.AppendDir(applikatieNaam);

    wxFileName bestand;
    if (lokaalBestand.empty())
        bestand = wxFileName(map.GetPath(), applikatieNaam, wxS("conf"));
    else
    {
        // A relative name lands in the application's folder: "proef.conf" for "Demo" becomes
        // Demo/proef.conf below the configuration folder. An absolute path is kept.
        bestand = wxFileName(lokaalBestand);
        if (bestand.IsRelative())
            bestand.MakeAbsolute(map.GetPath());
    }
    if (!wxFileName::DirExists(bestand.GetPath()) && !wxFileName::Mkdir(bestand.GetPath(), 0700, wxPATH_MKDIR_FULL))
        DLOG_FOUT("ZembrelWxConfig::ZembrelWxConfig")("%s", wxString::Format(_("Could not create the configuration folder %s."), bestand.GetPath()));
    return bestand.GetFullPath();
}

wxDateTime ZembrelWxConfig::leesDatum(const wxString& sleutel)
{
    wxDateTime vandaag = wxDateTime::Today();
    wxString tekst = Read(sleutel, vandaag.Format(DATUM_FORMAAT));
    wxDateTime datum;
    if (!datum.ParseDate(tekst) || !datum.IsValid())
        return vandaag;
    return datum;
}

// Returns 0 when the font was read, 1 when no usable description was found and 2 when fontData has
// no valid initial font to fall back on. After 1 or 2 fontData is unchanged.
int ZembrelWxConfig::leesFont(const wxString& groep, wxFontData& fontData)
{
    wxFont begin = fontData.GetInitialFont();
    if (!begin.IsOk())
        return 2;

    wxString beschrijving = Read(groep + wxS("/Font/") + wxS("InheemseBeschrijving"), begin.GetNativeFontInfoDesc());
    wxFont font;
    if (beschrijving.empty() || !font.SetNativeFontInfo(beschrijving) || !font.IsOk())
        return 1;
    fontData.SetChosenFont(font);

    long kodering = Read(groep + wxS("/Kodering"), static_cast<long>(begin.GetEncoding()));
    fontData.SetEncoding(static_cast<wxFontEncoding>(kodering));

    long kleur = Read(groep + wxS("/Kleur"), 0L);
    // Red is in the lowest byte: 33023 gives red 255, green 128 and blue 0. schrijfFont packs it
    // the same way, without alpha, so a colour reads back opaque.
    fontData.SetColour(wxColour(static_cast<unsigned char>(kleur & 0xFF),
                                static_cast<unsigned char>((kleur >> 8) & 0xFF),
                                static_cast<unsigned char>((kleur >> 16) & 0xFF), 255));
    return 0;
}

void ZembrelWxConfig::schrijfFont(const wxString& groep, const wxFontData& fontData)
{
    Write(groep + wxS("/Font/") + wxS("InheemseBeschrijving"), fontData.GetChosenFont().GetNativeFontInfoDesc());
    Write(groep + wxS("/Kodering"), static_cast<long>(fontData.GetEncoding()));
    const wxColour kleur = fontData.GetColour();
    // An invalid colour is stored as 0 and reads back as black.
    long waarde = 0;
    if (kleur.IsOk())
        waarde = long(kleur.Red()) | (long(kleur.Green()) << 8) | (long(kleur.Blue()) << 16);
    Write(groep + wxS("/Kleur"), waarde);
}
