// Interface language: the start-up chain, the locale, the catalogs and
// where they are looked for.
#include "desktopAppBasis.h"
#include "desktopTaalStatus.h"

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
    // The start routine tells the user when the chosen language was not
    // applied (a restart must not report it as a success).
    if (initLokaliteit(opgeslagenTaal) == 0)
    {
        taal = vervangTaal(opgeslagenTaal);
        config.DeleteEntry(NIET_TOEGEPASTE_TAAL, false);
        return;
    }
    config.Write(NIET_TOEGEPASTE_TAAL, static_cast<long>(opgeslagenTaal));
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

    // The locale is what makes a language work: dates, numbers and the
    // system's own texts. A catalog that is not there only leaves its
    // texts in English (no translation of the program's own texts
    // exists), so it is noted for the developer and the choice stands.
    const wxString taalNaam = wxLocale::GetLanguageName(nieuweTaal);
    if (!vertalingen || !vertalingen->AddStdCatalog())
        DLOG_TRACE("(DesktopAppBasis::initLokaliteit) : geen wxWidgets catalogus voor %s.", taalNaam);
    if (!vertalingen || !vertalingen->AddCatalog(wxS("Zembreldesktop"), wxLANGUAGE_ENGLISH_US))
        DLOG_TRACE("(DesktopAppBasis::initLokaliteit) : geen Zembreldesktop catalogus voor %s.", taalNaam);

    wxArrayString kandidaten;
    kandidaten.Add(applikatieNaam);
    const int positie = applikatieNaam.Find(wxS("Applikatie"));
    if (positie > 1)
        kandidaten.Add(applikatieNaam.Left(positie));
    for (const wxString& kandidaat : kandidaten)
    {
        if (vertalingen && vertalingen->AddCatalog(kandidaat, wxLANGUAGE_ENGLISH_US))
        {
            lokaliteitStatus = 0;
            return 0;
        }
    }
    DLOG_TRACE("(DesktopAppBasis::initLokaliteit) : geen catalogus van %s voor %s.", applikatieNaam, taalNaam);
    return 0;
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
