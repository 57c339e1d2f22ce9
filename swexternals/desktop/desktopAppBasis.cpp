/*
 * Ties the lifetime of an application object to its settings store, interface language and
 * single-instance mark. The constructor reads the stored language and data folder from config,
 * starts the language chain and registers its processor and RTOS members with the portable
 * library. The destructor saves the settings and withdraws those registrations. In between, the
 * path methods work on laatsteDataPad, which is loaded at the start and written back at the end.
 */
#include "desktopAppBasis.h"
#include "desktopBesturingssysteem.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "zembrelPlatform.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/uilocale.h>
#include <wx/utils.h>
#include <wx/version.h>

DesktopAppBasis::DesktopAppBasis(const wxString& naam, const wxString& extensie)
    : applikatieNaam(naam),
      config(naam, ZEMBREL_LEVERANCIER, wxEmptyString),
      taalGekozen(false),
      vertalingen(nullptr),
      taal(wxLANGUAGE_UNKNOWN),
      lokaliteitStatus(5),
      platformInfo(wxPlatformInfo::Get()),
      standaardPaden(wxStandardPaths::Get()),
      rtos(0, 0),
      processor(&rtos),
      lokaliteit(nullptr)
{
    maakInstantieControle(applikatieNaam + wxS("-") + wxGetUserId());

    // One clock reading feeds both strings, so date and time cannot fall on different sides of
    // midnight.
    const wxDateTime nu = wxDateTime::Now();
    const wxString startDatum = nu.Format(wxS("%Y-%m-%d"));
    const wxString startTijd = nu.Format(wxS("%H:%M:%S"));

    // Everybody gets the store from geefConfig(); wx must not make one of
    // its own behind our back.
    wxConfigBase::DontCreateOnDemand();

    config.SetPath(wxS("/Gebruikersinstellingen"));
    const int systeemTaal = geefSysteemTaal();
    // Despite its key, Encoding holds a wx language number. Without a stored value the system
    // language is used. Read it before startTaalKeten, because zetLokaliteit overwrites the key
    // with each language it manages to set.
    const int opgeslagenTaal = static_cast<int>(config.Read(wxS("Encoding"), static_cast<long>(systeemTaal)));

    config.SetPath(wxS("/Operationeel"));
    laatsteDataPad = config.Read(wxS("LaatsteDataPad"), standaardPaden.GetDocumentsDir());

    config.SetPath(wxS("/Statistiek"));
    config.Write(wxS("StartDatum"), startDatum);
    config.Write(wxS("StartTijd"), startTijd);

    wxUILocale::UseDefault();
    startTaalKeten(opgeslagenTaal, systeemTaal);

    bestandExtensies.Add(extensie);
    bestandBeschrijvingen.Add(applikatieNaam);

    zetHuidigeProcessor(&processor);
    zetHuidigeRTOS(&rtos);
}

DesktopAppBasis::~DesktopAppBasis()
{
    // Saving comes first, while the locale still exists for a translated error message. The
    // wxTranslations object is not deleted here, since wx owns it after wxTranslations::Set.
    schrijfAfsluitGegevens();
    delete lokaliteit;
    lokaliteit = nullptr;
    enkeleInstantieControle.reset();
    // The portable library must not keep pointers to members that are going.
    if (geefHuidigeProcessor() == &processor)
        zetHuidigeProcessor(nullptr);
    // The comparison leaves an RTOS alone that was registered by someone else in the meantime.
    if (geefHuidigeRTOS() == &rtos)
        zetHuidigeRTOS(nullptr);
}

int DesktopAppBasis::OnExit()
{
    return 0;
}

int DesktopAppBasis::geefSysteemTaal()
{
    // The static keeps the first answer, so later calls return the same language even after the
    // locale has been changed.
    static const int systeemTaal = wxLocale::GetSystemLanguage();
    return systeemTaal;
}

wxFileName DesktopAppBasis::geefDataBestandNaam(const wxString& bestandNaam) const
{
    // Only name and extension survive: with laatsteDataPad "/data", "/old/run.txt" becomes
    // "/data/run.txt".
    wxFileName naam(bestandNaam);
    return wxFileName(laatsteDataPad, naam.GetName(), naam.GetExt(), wxPATH_NATIVE);
}

void DesktopAppBasis::zetLaatsteDataPad(const wxFileName& pad)
{
    // A path with a file part loses it: "/data/run.txt" gives "/data". A pure folder "/data/" only
    // loses its final separator, and the length test keeps a lone "/" intact.
    if (pad.HasName() || pad.HasExt())
        laatsteDataPad = pad.GetPath(wxPATH_GET_VOLUME);
    else
    {
        laatsteDataPad = pad.GetFullPath();
        if (laatsteDataPad.length() > 1 && laatsteDataPad.EndsWith(wxFILE_SEP_PATH))
            laatsteDataPad.RemoveLast();
    }
}

wxString DesktopAppBasis::geefBestandFilter() const
{
    wxString filter;
    for (size_t i = 0; i < bestandExtensies.GetCount(); ++i)
    {
        if (i > 0)
            filter += wxS("|");
        // The two arrays run in parallel by index; an extension without a description gets an
        // empty one instead of an out-of-range read.
        const wxString beschrijving = i < bestandBeschrijvingen.GetCount() ? bestandBeschrijvingen[i] : wxString();
        filter += DesktopFunkties::maakBestandFilter(bestandExtensies[i], beschrijving);
    }
    return filter;
}

void DesktopAppBasis::schrijfAfsluitGegevens()
{
    config.SetPath(wxS("/Gebruikersinstellingen"));
    config.Write(wxS("Encoding"), static_cast<long>(taal));
    config.SetPath(wxS("/Operationeel"));
    config.Write(wxS("LaatsteDataPad"), laatsteDataPad);

    const wxDateTime nu = wxDateTime::Now();
    config.SetPath(wxS("/Statistiek"));
    config.Write(wxS("StopDatum"), nu.Format(wxS("%Y-%m-%d")));
    config.Write(wxS("StopTijd"), nu.Format(wxS("%H:%M:%S")));
    config.Write(wxS("OS"), static_cast<long>(platformInfo.GetOperatingSystemId()));
    // Writes may stay in memory until Flush, so its result is what tells whether the settings were
    // stored.
    if (!config.Flush())
        DLOG_FOUT("DesktopAppBasis::schrijfAfsluitGegevens")("%s", _("The settings could not be saved."));
}

wxString DesktopAppBasis::geefPlatformTekst(bool metToolkit) const
{
    wxString tekst;
    if (metToolkit)
    {
        // The toolkit this program really runs on, not the one it was built for.
        const wxVersionInfo versie = wxGetLibraryVersionInfo();
        tekst << wxS("wxWidgets") << SPATIE << wxS("(") << platformInfo.GetPortIdName()
              << wxS(")") << SPATIE
              << wxString::Format(wxS("%d.%d.%d"), versie.GetMajor(), versie.GetMinor(), versie.GetMicro()) << SPATIE;
    }
    tekst << DesktopBesturingssysteem::geefNaam(static_cast<uint32_t>(platformInfo.GetOperatingSystemId())) << SPATIE << platformInfo.GetOperatingSystemFamilyName() << SPATIE
          << wxS("(") << platformInfo.GetCpuArchitectureName() << wxS(" - ") << platformInfo.GetBitnessName() << wxS(")");
    return tekst;
}

wxString DesktopAppBasis::geefVersieTekst(bool releaseVorm)
{
    // Nothing derives one literal from the other, so a version change has to be made in both.
    return releaseVorm ? wxS("14.12.2024_3.9.2.a") : wxS("3.9.2");
}
