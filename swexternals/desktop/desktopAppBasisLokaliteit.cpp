// Interface language: the start-up chain, the locale, the catalogs and
// where they are looked for.
#include "desktopAppBasis.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/translation.h>

namespace
{
    // Generic languages that only exist as a country variant.
    int vervangTaal(int taal)
    {
        switch (taal)
        {
        case wxLANGUAGE_CHINESE: return wxLANGUAGE_CHINESE_TAIWAN;
        case wxLANGUAGE_HEBREW: return wxLANGUAGE_HEBREW_ISRAEL;
        case wxLANGUAGE_JAPANESE: return wxLANGUAGE_JAPANESE_JAPAN;
        case wxLANGUAGE_KOREAN: return wxLANGUAGE_KOREAN_KOREA;
        case wxLANGUAGE_SWEDISH: return wxLANGUAGE_SWEDISH_SWEDEN;
        default: return taal;
        }
    }
}

void DesktopAppBasis::startTaalKeten(int opgeslagenTaal, int systeemTaal)
{
    const wxString herkomst = wxS("DesktopAppBasis::DesktopAppBasis");
    if (initLokaliteit(opgeslagenTaal) == 0)
    {
        taal = vervangTaal(opgeslagenTaal);
        return;
    }
    DLOG_FOUT(herkomst)("%s", wxS("The application locale could not be set according to your preferences! A reset to the default system language will be attempted."));
    if (initLokaliteit(systeemTaal) == 0)
    {
        taal = vervangTaal(systeemTaal);
        return;
    }
    DLOG_FOUT(herkomst)("%s", wxS("The application locale could not be set according to the system language! The application will be reset to using the English language."));
    if (initLokaliteit(wxLANGUAGE_ENGLISH) == 0)
    {
        taal = wxLANGUAGE_ENGLISH;
        return;
    }
    DLOG_FOUT(herkomst)("%s", wxS("The application locale could not be set according to the English language! Is your computer configured properly?"));
}

wxArrayString DesktopAppBasis::geefKatalogusPrefixen() const
{
    wxArrayString prefixen;
    const wxString bronnen = standaardPaden.GetResourcesDir();
    const wxString programmaMap = wxFileName(standaardPaden.GetExecutablePath()).GetPath(wxPATH_GET_VOLUME);
    prefixen.Add(bronnen);

    const int os = platformInfo.GetOperatingSystemId();
    if (os & wxOS_WINDOWS)
    {
        prefixen.Add(programmaMap);
        prefixen.Add(programmaMap + wxS("\\share\\locale"));
        prefixen.Add(programmaMap + wxS("\\..\\share\\locale"));
    }
    else if (os & wxOS_UNIX)
    {
        prefixen.Add(bronnen + wxS("/Zembrel/") + applikatieNaam + wxS("/locale"));
        prefixen.Add(bronnen + wxS("/../Zembrel/") + applikatieNaam + wxS("/locale"));
        prefixen.Add(bronnen + wxS("/locale"));
        prefixen.Add(programmaMap + wxS("/../share/Zembrel/") + applikatieNaam + wxS("/locale"));
        // A program run from the build tree (build/ or build/tests/) finds
        // the catalogs made there.
        prefixen.Add(programmaMap + wxS("/locale"));
        prefixen.Add(programmaMap + wxS("/../locale"));
    }
    return prefixen;
}

void DesktopAppBasis::voegKatalogusPrefixenToe() const
{
    // wx ignores a prefix it already has.
    for (const wxString& prefix : geefKatalogusPrefixen())
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(prefix);
}

int DesktopAppBasis::initLokaliteit(int gevraagd)
{
    const wxString herkomst = wxS("DesktopAppBasis::initLokaliteit");
    const int nieuweTaal = vervangTaal(gevraagd);

    if (zetLokaliteit(nieuweTaal, false) != 0)
    {
        DLOG_FOUT(herkomst)("%s", wxS("Could not initialise the Internationalization Locale system for ")
                                      + DesktopFunkties::tussenAanhalingstekens(applikatieNaam, false) + wxS("."));
        lokaliteitStatus = 2;
        return 2;
    }
    voegKatalogusPrefixenToe();

    if (nieuweTaal == wxLANGUAGE_ENGLISH)
        return 0;

    const wxString taalNaam = wxLocale::GetLanguageName(nieuweTaal);
    int resultaat = 0;
    if (!vertalingen || !vertalingen->AddStdCatalog())
    {
        DLOG_FOUT(herkomst)("%s", wxS("Could not add the standard wxWidgets catalog for language ")
                                      + DesktopFunkties::tussenAanhalingstekens(taalNaam, false));
        lokaliteitStatus = 2;
        resultaat = 2;
    }
    if (!vertalingen || !vertalingen->AddCatalog(wxS("Zembreldesktop"), wxLANGUAGE_ENGLISH_US))
    {
        DLOG_FOUT(herkomst)("%s", wxS("Could not add Zembrel catalog for language ")
                                      + DesktopFunkties::tussenAanhalingstekens(taalNaam, false));
        lokaliteitStatus = 2;
        resultaat = 2;
    }

    wxArrayString kandidaten;
    kandidaten.Add(applikatieNaam);
    const int positie = applikatieNaam.Find(wxS("Applikatie"));
    if (positie > 1)
        kandidaten.Add(applikatieNaam.Left(positie));
    bool toegevoegd = false;
    for (const wxString& kandidaat : kandidaten)
    {
        if (vertalingen && vertalingen->AddCatalog(kandidaat, wxLANGUAGE_ENGLISH_US))
        {
            toegevoegd = true;
            break;
        }
    }
    if (toegevoegd)
        lokaliteitStatus = 0;
    else
    {
        DLOG_FOUT(herkomst)("%s", wxS("Could not add language catalogs for application") + SPATIE
                                      + DesktopFunkties::tussenAanhalingstekens(applikatieNaam, false) + SPATIE
                                      + wxS("and language") + SPATIE
                                      + DesktopFunkties::tussenAanhalingstekens(taalNaam, false) + SPATIE);
        resultaat = 2;
    }
    return resultaat;
}

int DesktopAppBasis::zetLokaliteit(int nieuweTaal, bool wegschrijven)
{
    delete lokaliteit;
    lokaliteit = nullptr;

    auto* nieuw = new wxLocale;
    // Init's own answer counts too: a language whose system locale is not
    // installed leaves a wxLocale that claims to be usable but is not.
    const bool gelukt = nieuw->Init(nieuweTaal, wxLOCALE_LOAD_DEFAULT);
    if (gelukt && nieuw->IsOk())
    {
        lokaliteit = nieuw;
        auto* nieuweVertalingen = new wxTranslations;
        nieuweVertalingen->SetLanguage(static_cast<wxLanguage>(nieuweTaal));
        // wx owns it from here and deletes the previous one.
        wxTranslations::Set(nieuweVertalingen);
        vertalingen = nieuweVertalingen;

        taalGekozen = true;
        config.Write(wxS("/Operationeel/EersteKeer/TaalGekozen"), true);
        taal = nieuweTaal;
        config.Write(wxS("/Gebruikersinstellingen/Encoding"), static_cast<long>(taal));
        if (wegschrijven)
            config.Flush();
        return 0;
    }

    DLOG_FOUT("DesktopAppBasis::zetLokaliteit")("%s", _("Could not initialise the Locale for") + SPATIE
                                                          + DesktopFunkties::tussenAanhalingstekens(wxLocale::GetLanguageName(nieuweTaal), false)
                                                          + SPATIE + wxS("."));
    delete nieuw;
    return 2;
}
