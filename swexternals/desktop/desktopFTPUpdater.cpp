#include "desktopFTPUpdater.h"

#include "desktopApp.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopStopVerzoek.h"

#include <wx/busyinfo.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>

#include <algorithm>

namespace
{
    const wxString NIEUWE_REGEL = wxS("\n");
}

ZembrelFTPUpdater::ZembrelFTPUpdater(DesktopApp* applikatie, const FTPToegang& toegang, const wxString& applikatieMap,
                                     bool stil, bool meldFouten)
    : applikatie(applikatie), toegang(toegang), gedeeld(std::make_shared<ZembrelFTPGedeeld>()),
      applikatieMap(applikatieMap), stil(stil), meldFouten(meldFouten), draad(nullptr), draadFout(wxTHREAD_NOT_RUNNING),
      status(0), totaalKB(0), totaalBytes(0)
{
}

ZembrelFTPUpdater::~ZembrelFTPUpdater()
{
    // A worker made but never started is ours; a started one is its own and
    // is only told to stop writing.
    delete draad;
    laatWerkerGaan();
    // The quit the user asked for while the check waited, now that the
    // command that ran the check can end first.
    if (afsluitenGevraagd && wxTheApp)
    {
        if (teSluiten)
        {
            wxWeakRef<wxWindow> venster = teSluiten;
            wxTheApp->CallAfter([venster] {
                if (venster)
                    venster->Close();
            });
        }
        else if (wxWindow* venster = geefVenster())
            venster->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wxID_EXIT));
    }
}

// Installed while a wait paints the windows: the user's input is taken
// from the toolkit and dropped (the window is busy), but a quit is kept
// for the updater, which ends its wait and carries it out afterwards.
class ZembrelFTPUpdater::AfsluitVanger : public wxEventFilter
{
public:
    explicit AfsluitVanger(ZembrelFTPUpdater& updater) : updater(updater)
    {
        // The quit command's key, as the main window's menu shows it.
        auto* frame = wxDynamicCast(updater.geefVenster(), wxFrame);
        wxMenuBar* balk = frame ? frame->GetMenuBar() : nullptr;
        wxMenuItem* item = balk ? balk->FindItem(wxID_EXIT) : nullptr;
        sneltoets.reset(item ? item->GetAccel() : nullptr);
        wxEvtHandler::AddFilter(this);
    }
    ~AfsluitVanger() override { wxEvtHandler::RemoveFilter(this); }
    AfsluitVanger(const AfsluitVanger&) = delete;
    AfsluitVanger& operator=(const AfsluitVanger&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType soort = event.GetEventType();
        if (soort == wxEVT_CLOSE_WINDOW)
        {
            wxWindow* venster = dynamic_cast<wxWindow*>(event.GetEventObject());
            // A close the program forces on a window beside the main one is
            // no input of the user's: the splash picture whose time ran out
            // while the check waited goes.
            if (venster != updater.geefVenster() && !static_cast<wxCloseEvent&>(event).CanVeto())
                return Event_Skip;
            // Only the main window's close is the user's quit; a window
            // beside it (the find window, the browser) stays, as any other
            // input the wait drops.
            if (venster && venster == updater.geefVenster() && !updater.afsluitenGevraagd)
            {
                updater.afsluitenGevraagd = true;
                updater.teSluiten = venster;
            }
            return Event_Processed;
        }
        if ((soort == wxEVT_MENU && event.GetId() == wxID_EXIT) ||
            (soort == wxEVT_CHAR_HOOK && isSneltoets(static_cast<wxKeyEvent&>(event))))
        {
            if (!updater.afsluitenGevraagd)
            {
                updater.afsluitenGevraagd = true;
                updater.teSluiten = nullptr;
            }
            return Event_Processed;
        }
        return event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT ? Event_Processed : Event_Skip;
    }

private:
    bool isSneltoets(const wxKeyEvent& toets) const
    {
        if (!sneltoets)
            return false;
        const int bits = wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT;
        int gevraagd = 0;
        if (sneltoets->GetFlags() & wxACCEL_ALT)
            gevraagd |= wxMOD_ALT;
        if (sneltoets->GetFlags() & wxACCEL_CTRL)
            gevraagd |= wxMOD_CONTROL;
        if (sneltoets->GetFlags() & wxACCEL_SHIFT)
            gevraagd |= wxMOD_SHIFT;
        return wxToupper(toets.GetKeyCode()) == wxToupper(sneltoets->GetKeyCode()) &&
               (toets.GetModifiers() & bits) == gevraagd;
    }

    ZembrelFTPUpdater& updater;
    std::unique_ptr<wxAcceleratorEntry> sneltoets;
};

wxString ZembrelFTPUpdater::geefVerbindTekst()
{
    return _("Connecting to the Zembrel Embedded Systemen FTP server, please wait.......");
}

wxWindow* ZembrelFTPUpdater::geefVenster() const
{
    return applikatie ? applikatie->geefHoofdVenster() : nullptr;
}

void ZembrelFTPUpdater::laatWerkerGaan()
{
    if (gedeeld)
        gedeeld->gestopt = true;
}

int ZembrelFTPUpdater::maakDraad()
{
    delete draad;
    draad = nullptr;
    // A fresh block per worker: a check worker that is still closing its
    // session keeps its own.
    laatWerkerGaan();
    gedeeld = std::make_shared<ZembrelFTPGedeeld>();
    draad = new ZembrelFTPUpdateDraad(applikatie, toegang, gedeeld, applikatieMap, versie, meldFouten);
    draadFout = draad->Create();
    if (draadFout != wxTHREAD_NO_ERROR)
    {
        delete draad;
        draad = nullptr;
        status = 2;
        return status;
    }
    status = gedeeld->geefStatus();
    return status;
}

bool ZembrelFTPUpdater::isStopGevraagd() const
{
    // The toolkit hands a stop signal to the program from its event loop;
    // this wait runs none (or one for painting only), so it is looked for
    // here, and the program's stop then begins as it would in the loop.
    if (wxTheApp && wxThread::IsMain())
        wxTheApp->CheckSignal();
    return DesktopStopVerzoek::isGezet() || afsluitenGevraagd;
}

int ZembrelFTPUpdater::wachtOp(const bool& vlag, uint32_t milliseconden, bool verf)
{
    std::unique_ptr<AfsluitVanger> vanger;
    if (verf)
        vanger = std::make_unique<AfsluitVanger>(*this);
    wxStopWatch klok;
    while (true)
    {
        if (isStopGevraagd())
            return GESTOPT;
        if (gedeeld->signaal.isGezet(vlag))
            return GESIGNALEERD;
        if (gedeeld->signaal.isGezet(gedeeld->beeindigd))
            return gedeeld->signaal.isGezet(vlag) ? GESIGNALEERD : GEEINDIGD;
        uint32_t stuk = 100;
        if (milliseconden != 0)
        {
            const long verstreken = klok.Time();
            if (verstreken >= static_cast<long>(milliseconden))
                return TIJD_OM;
            stuk = std::min<uint32_t>(stuk, milliseconden - static_cast<uint32_t>(verstreken));
        }
        if (gedeeld->signaal.wachtOp(vlag, static_cast<uint16_t>(std::max<uint32_t>(stuk, 1))) == 2)
            return FOUT;
        if (verf)
            if (wxEventLoopBase* lus = wxEventLoopBase::GetActive())
                lus->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    }
}

int ZembrelFTPUpdater::ga(uint16_t tijd)
{
    versie.clear();
    if (toegang.server.Strip(wxString::both).empty())
    {
        // Nothing to ask: no connection is made.
        if (!stil)
            DLOG_WAARSCHUWING("ZembrelFTPUpdater::ga")
            ("%s", _("No update server is configured.") + (serverInstelling.empty() ? wxString() : wxS(" ") + serverInstelling));
        status = 2;
        return status;
    }
    status = maakDraad();
    if (status != 0)
        return status;
    // The check's worker ends by itself when its time is up.
    draad->zetTijdGrens(tijd);

    wxWindow* venster = geefVenster();
    // The waits paint the windows and take the user's quit, the start-up
    // check's too, which runs before the main loop: a short-lived loop
    // stands in for it.
    std::unique_ptr<wxEventLoop> eigenLus;
    std::unique_ptr<wxEventLoopActivator> eigenLusAktief;
    if (!wxEventLoopBase::GetActive())
    {
        eigenLus = std::make_unique<wxEventLoop>();
        eigenLusAktief = std::make_unique<wxEventLoopActivator>(eigenLus.get());
    }
    std::unique_ptr<wxBusyInfo> bezig;
    if (!stil)
        bezig = std::make_unique<wxBusyInfo>(geefVerbindTekst(), venster);

    ZembrelFTPUpdateDraad* werker = draad;
    draadFout = werker->Run();
    if (draadFout != wxTHREAD_NO_ERROR)
    {
        bezig.reset();
        status = 2;
        return status;
    }
    draad = nullptr;

    const int wacht = wachtOp(gedeeld->controleKlaar, tijd, true);
    bezig.reset();

    if (wacht == GESTOPT)
    {
        // The program stops: the check ends as a cancel does, unsaid.
        laatWerkerGaan();
        status = 1;
        return status;
    }
    if (wacht == TIJD_OM || wacht == FOUT)
    {
        laatWerkerGaan();
        status = wacht == TIJD_OM ? 1 : 2;
        if (!stil)
        {
            if (wacht == TIJD_OM)
                DLOG_WAARSCHUWING("ZembrelFTPUpdater::ga")
            ("%s", _("Checking for a new version could not be carried out properly."));
            else
                DLOG_FOUT("ZembrelFTPUpdater::ga")("%s", _("Checking for a new version could not be carried out properly."));
        }
        return status;
    }

    status = gedeeld->geefStatus();
    versie = gedeeld->geefVersie();
    // A worker that ended without its verdict failed (the connection, as a
    // rule): what it left is no verdict.
    if (wacht == GEEINDIGD && status != 2)
        status = 2;

    const wxString eigen = DesktopAppBasis::geefVersieTekst(false);
    if (status == 0)
    {
        const wxString vraag = _("You are using version") + DesktopFunkties::tussenHaakjes(eigen, true) + wxS(".") +
                               NIEUWE_REGEL + _("A newer version") + DesktopFunkties::tussenHaakjes(versie, true) +
                               _("is available for download.") + NIEUWE_REGEL + _("Would you like to download it?");
        status = DesktopFunkties::vraagJa(vraag, _("A newer version is available !"),
                                          wxYES_NO | wxICON_QUESTION | wxCENTRE, nullptr)
                     ? 0
                     : 1;
    }
    else if (status == 1)
    {
        if (!stil)
        {
            const wxString vraag = _("You are already using the latest version:") +
                                   DesktopFunkties::tussenHaakjes(eigen, true) + wxS(".") + NIEUWE_REGEL +
                                   _("However, you can download the installer again if you want that.");
            status = DesktopFunkties::vraagJa(vraag, _("Would you like to download the installer again?"),
                                              wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, venster)
                         ? 0
                         : 1;
        }
    }
    else
    {
        status = 2;
        if (!stil)
            DLOG_WAARSCHUWING("ZembrelFTPUpdater::ga")
        ("%s", _("Checking for a new version could not be carried out properly."));
    }
    if (status != 0 || versie.empty())
        return status;

    // ---- The download.
    status = maakDraad();
    if (status != 0)
        return status;
    totaalKB = 0;
    totaalBytes = 0;
    werker = draad;
    draadFout = werker->Run();
    if (draadFout != wxTHREAD_NO_ERROR)
    {
        status = 2;
        return status;
    }
    draad = nullptr;

    // Without a size there is no progress to show and nothing to check the
    // file against: that is a failure, and the worker is let go.
    const int grootteWacht = wachtOp(gedeeld->grootteBekend, tijd, true);
    if (grootteWacht == GESTOPT)
    {
        laatWerkerGaan();
        verwijderDeel();
        status = 1;
        return status;
    }
    if (grootteWacht != GESIGNALEERD)
    {
        laatWerkerGaan();
        verwijderDeel();
        DLOG_FOUT("ZembrelFTPUpdater::ga")("%s", _("FTP : Error whilst downloading the installer."));
        status = 2;
        return status;
    }
    totaalBytes = gedeeld->geefGrootte();
    totaalKB = static_cast<uint32_t>(totaalBytes / 1000);
    lokaalBestand = wxFileName(gedeeld->geefDoelBestand());

    const wxString product = applikatie ? applikatie->geefApplikatieNaam() : wxString(wxS("Morvik"));
    const wxString bericht = _("Progress of the download:");
    // The range is never 0 (such a dialog would finish at its first update)
    // and the end is reached only when the transfer has ended.
    const int bereik = static_cast<int>(std::max<uint32_t>(totaalKB, 1));
    {
        wxProgressDialog voortgang(_("Download of") + DesktopFunkties::tussenSpaties(product) + _("version") +
                                       DesktopFunkties::tussenSpaties(versie),
                                   bericht, bereik, venster,
                                   wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME |
                                       wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME);
        voortgang.Show();
        while (true)
        {
            const int wacht = wachtOp(gedeeld->overdrachtKlaar, 200, false);
            if (wacht == GESIGNALEERD)
            {
                voortgang.Update(bereik);
                const int32_t uitkomst = gedeeld->geefStatus();
                if (uitkomst == 0)
                    installeer();
                else if (uitkomst == 5)
                {
                    verwijderDeel();
                    DLOG_FOUT("ZembrelFTPUpdater::ga")
                    ("%s", _("FTP : The downloaded file size does not match the original size."));
                    status = 5;
                }
                else
                {
                    verwijderDeel();
                    DLOG_FOUT("ZembrelFTPUpdater::ga")("%s", _("FTP : Error whilst downloading the installer."));
                    status = 2;
                }
                break;
            }
            if (wacht == GEEINDIGD)
            {
                verwijderDeel();
                DLOG_FOUT("ZembrelFTPUpdater::ga")("%s", _("FTP : Error whilst downloading the installer."));
                status = 2;
                break;
            }
            if (wacht == FOUT)
            {
                laatWerkerGaan();
                verwijderDeel();
                DLOG_FOUT("ZembrelFTPUpdater::ga")("%s", _("FTP : Error whilst downloading the installer."));
                status = 3;
                break;
            }
            const uint64_t kb = gedeeld->gekopieerd.load() / 1000;
            const int waarde = static_cast<int>(std::min<uint64_t>(kb <= totaalKB ? kb : 0, bereik - 1));
            const bool verder = voortgang.Update(
                waarde, bericht + wxS(" ") + wxString::Format(_("%d of %d KBytes"), waarde, static_cast<int>(totaalKB)));
            if (voortgangNaad)
                voortgangNaad(voortgang);
            // A stop of the program ends the download as Cancel does.
            if (!verder || voortgang.WasCancelled() || wacht == GESTOPT || isStopGevraagd())
            {
                laatWerkerGaan();
                verwijderDeel();
                status = 1;
                break;
            }
        }
    }
    return status;
}

void ZembrelFTPUpdater::verwijderDeel()
{
    // Whatever is there of a download that did not end whole goes: the
    // worker removes its own file as it stops, this is for a worker that
    // is still waiting on the server, or a program that ends first.
    const wxString tijdelijk = gedeeld ? gedeeld->geefTijdelijkBestand() : wxString();
    if (!tijdelijk.empty() && wxFileName::FileExists(tijdelijk))
        wxRemoveFile(tijdelijk);
    if (lokaalBestand.IsOk() && lokaalBestand.FileExists())
        wxRemoveFile(lokaalBestand.GetFullPath());
}

void ZembrelFTPUpdater::installeer()
{
    status = 5;
    const wxULongLong grootte = lokaalBestand.GetSize();
    if (grootte == wxInvalidSize || grootte.GetValue() != totaalBytes)
    {
        // What arrived is not the installer: it does not stay under its name.
        if (lokaalBestand.FileExists())
            wxRemoveFile(lokaalBestand.GetFullPath());
        DLOG_FOUT("ZembrelFTPUpdater::installeer")("%s", _("FTP : The downloaded file size does not match the original size."));
        return;
    }

    wxWindow* venster = geefVenster();
    const wxString product = applikatie ? applikatie->geefApplikatieNaam() : wxString(wxS("Morvik"));
    const wxString pad = lokaalBestand.GetFullPath();
    // Nothing downloaded is run here: the user is told where it is.
    const wxString vraag = _("The installer was downloaded successfully.") + NIEUWE_REGEL + product +
                           DesktopFunkties::tussenHaakjes(versie, true) + _("was saved as:") + NIEUWE_REGEL + pad +
                           NIEUWE_REGEL + _("It is not started from here: install it yourself when you are ready.") +
                           NIEUWE_REGEL + _("Would you like to keep a copy in a folder of your choice?");
    if (!DesktopFunkties::vraagJa(vraag, _("Download completed successfully."), wxYES_NO | wxICON_QUESTION | wxCENTRE,
                                  venster))
    {
        status = 0;
        return;
    }

    wxString map;
    if (!kiesMap(venster, map))
    {
        status = wxRemoveFile(pad) ? 1 : 2;
        return;
    }
    // A choice that names no existing folder keeps the file where it is.
    if (!wxFileName::IsDirWritable(map) || !wxFileName(map).IsAbsolute())
    {
        status = 2;
        return;
    }
    wxFileName doel(map, lokaalBestand.GetFullName());
    doel.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName bron(lokaalBestand);
    bron.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    if (doel.SameAs(bron))
    {
        // The chosen folder is where the file already is.
        status = 0;
        return;
    }
    if (doel.FileExists() &&
        !DesktopFunkties::vraagJa(_("A file of this name is already in the chosen folder. Do you want to replace it?") +
                                      NIEUWE_REGEL + doel.GetFullPath(),
                                  _("Retain the installer executable."),
                                  wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE, venster))
    {
        status = 1;
        return;
    }
    if (!wxCopyFile(pad, doel.GetFullPath(), true))
    {
        status = 2;
        return;
    }
    status = wxRemoveFile(pad) ? 0 : 2;
    DLOG_BERICHT("ZembrelFTPUpdater::installeer")("%s", _("The installer was stored as:") + wxS(" ") + doel.GetFullPath());
}

bool ZembrelFTPUpdater::kiesMap(wxWindow* ouder, wxString& map)
{
    wxDirDialog keuze(ouder, _("Please select the path where the installer executable will be stored."),
                      applikatie ? applikatie->geefStandaardPaden().GetDocumentsDir() : wxString(),
                      wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (keuze.ShowModal() != wxID_OK)
        return false;
    map = keuze.GetPath();
    return true;
}
