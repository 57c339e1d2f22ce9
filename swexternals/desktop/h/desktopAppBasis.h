#ifndef DESKTOPAPPBASIS_H
#define DESKTOPAPPBASIS_H

// The part of the one application object that needs no GUI: configuration
// store, application name and data-file extension, platform description,
// standard paths, the portable scheduler and processor, the single-instance
// check, the interface language and the start and stop statistics. It is
// the second base of DesktopApp; every settings reader and writer of the
// program takes the store from geefConfig().

#include "intelProcessor.h"
#include "simpelRTOS.h"
#include "zembrelWxConfig.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/platinfo.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/string.h>

#include <memory>

class wxLocale;
class wxTranslations;

// The maker's name: vendor of the configuration store and of the toolkit application.
inline const wxString ZEMBREL_LEVERANCIER = wxS("Zembrel Embedded Systemen");

class DesktopAppBasis
{
public:
    DesktopAppBasis(const wxString& applikatieNaam, const wxString& extensie);

    // The user chose another interface language.
    virtual void veranderTaalEnHerstart(int taal) = 0;
    // True when the program runs with a display (the size check applies).
    virtual bool heeftBeeldscherm() = 0;
    virtual ~DesktopAppBasis();
    // Same name and signature as wxApp's exit hook, so that one override in
    // the application class serves both bases.
    virtual int OnExit();

    ZembrelWxConfig* geefConfig() { return &config; }
    wxString geefApplikatieNaam() const { return applikatieNaam; }
    wxStandardPaths& geefStandaardPaden() { return standaardPaden; }
    const wxPlatformInfo& geefPlatformInfo() const { return platformInfo; }

    // The file name placed in the last-used data folder.
    wxFileName geefDataBestandNaam(const wxString& bestandNaam) const;
    void zetLaatsteDataPad(const wxFileName& pad);
    wxString geefLaatsteDataPad() const { return laatsteDataPad; }
    // File-dialog wildcard of the data files: "Name (*.ext) |*.ext".
    wxString geefBestandFilter() const;
    // Interface language, stop date and time, OS; flushed to disk.
    void schrijfAfsluitGegevens();

    // ---- Start-up checks and self-restart.
    // 0 the start may go on, 2 it must stop (second instance, small display).
    int onInitRoutines(const wxSize& minimum, bool weigerTweedeInstantie);
    // Starts a new instance of this program; ends this one when asked.
    void herstart(bool afsluiten);

    // ---- Interface language. Results 0 success, 2 failure.
    int initLokaliteit(int taal);
    int zetLokaliteit(int taal, bool wegschrijven);
    // 0 when an application catalog was added and nothing failed since, else 2.
    int geefLokaliteitStatus() const { return lokaliteitStatus == 0 ? 0 : 2; }
    int geefTaal() const { return taal; }
    bool isTaalGekozen() const { return taalGekozen; }
    // The folders below which catalogs are looked up, in search order.
    wxArrayString geefKatalogusPrefixen() const;

    // ---- Open stamp of a database file held read-write: the operating-
    // system id in bits 20 to 31, the process id in bits 0 to 19.
    uint32_t geefOpenStempel() const;
    uint32_t geefBesturingssysteemUitStempel(uint32_t stempel) const;
    static uint32_t geefProcesIdUitStempel(uint32_t stempel);
    static unsigned long geefProcesId();

    // ---- Platform and version texts.
    wxString geefPlatformTekst(bool metToolkit) const;
    static wxString geefVersieTekst(bool releaseVorm);

    // The language of the user's environment, determined once per process.
    static int geefSysteemTaal();

protected:
    // Start-up chain: the stored language, the system language, English.
    void startTaalKeten(int opgeslagenTaal, int systeemTaal);

    // Seams towards the system, replaced by tests.
    virtual wxSize geefBeeldschermGrootte();
    // Starts the program without arguments and without waiting.
    virtual bool startProgramma(const wxString& programma);
    // Ends the application (its main loop).
    virtual void beeindigApplikatie();

    // Folder for the single-instance mark: $XDG_RUNTIME_DIR, else a private
    // folder of our own. Empty when neither can be had safely.
    static wxString geefRuntimeMap(const wxString& applikatieNaam);

    wxString applikatieNaam;
    ZembrelWxConfig config;
    bool taalGekozen;
    wxTranslations* vertalingen;
    int32_t taal;
    int32_t lokaliteitStatus;
    wxPlatformInfo platformInfo;
    wxStandardPaths& standaardPaden;
    SimpelRTOS rtos;
    IntelProcessor processor;
    wxLocale* lokaliteit;
    wxString laatsteDataPad;
    wxArrayString bestandExtensies;
    wxArrayString bestandBeschrijvingen;
    // Created once: a checker cannot be created a second time after a failure.
    std::unique_ptr<wxSingleInstanceChecker> enkeleInstantieControle;

private:
    bool maakInstantieControle(const wxString& naam);
    void voegKatalogusPrefixenToe() const;
};

#endif
