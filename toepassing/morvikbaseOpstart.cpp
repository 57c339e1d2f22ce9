// The program's start-up: OnInit with its steps (command line, desktop
// checks, services, main window, read-only and terminal mode, the choice of
// the database), the splash picture, and the orderly stop on a signal.

#include "morvikbase.h"
#include "morvikAssertieMelding.h"

#include "MorvikVensterDB.h"
#include "desktopConstanten.h"
#include "desktopDialoogWeigeraar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopOpenDialogen.h"
#include "desktopSocket.h"
#include "desktopStopVerzoek.h"
#include "desktopVensterStapel.h"
#include "morvikLogDoel.h"
#include "morvikOpdrachtRegel.h"
#include "morvikNoodStop.h"
#include "sqLite3StartKeuze.h"
#include "valutaKeuzeDialoog.h"

#include <wx/bmpbndl.h>
#include <wx/cshelp.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/splash.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <pthread.h>

namespace
{
    const char* const HERKOMST = "MorvikApplikatie::OnInit";
    const wxString TOVENAAR_GETOOND_SLEUTEL = wxS("/Operationeel/EersteKeer/TovenaarGetoond");

    // Set by main when every dialog is answered for the user.
    bool zonderGebruiker = false;
    // A stop signal came; the main loop ends (or never starts).
    bool stopGevraagd = false;
    // The start could not do what the command line asked: the main loop
    // never starts and the program ends with this code.
    int startMislukt = 0;
    // What main does when the orderly stop after a signal hangs.
    void (*noodStop)() = nullptr;
    // The steps of the orderly stop done so far.
    std::atomic<unsigned> stopVoortgang{0};
    // The main loop has ended (or never ran).
    std::atomic<bool> lusGeeindigd{false};
    // The watchdog of the orderly stop looks at its steps once a tick. It
    // ends the program when STIL ticks in a row saw no step (a stop that
    // hangs still ends within 3 s), or after MAX ticks in all. A loaded
    // machine may take far longer over the whole stop, step by step, and a
    // stopped or starved process longer between two ticks: neither is a
    // hang, so ticks count and not the clock. What hangs a stop is a loop
    // that does not end (a dialog we cannot reach); once the main loop has
    // ended, quiet ticks no longer count: the clearing up after it has
    // stretches without a step that a busy machine makes seconds long.
    const auto NOODSTOP_TIK = std::chrono::milliseconds(100);
    const int NOODSTOP_STIL = 25;
    const int NOODSTOP_MAX = 600;
    // Its name among the process's threads (ps, a debugger).
    const char* const STOPDRAAD_NAAM = "morvik-stop";

    void waakOverStop()
    {
        pthread_setname_np(pthread_self(), STOPDRAAD_NAAM);
        unsigned gezien = stopVoortgang.load();
        int stil = 0;
        for (int tik = 0; tik < NOODSTOP_MAX && stil < NOODSTOP_STIL; ++tik)
        {
            std::this_thread::sleep_for(NOODSTOP_TIK);
            const unsigned nu = stopVoortgang.load();
            stil = nu == gezien && !lusGeeindigd.load() ? stil + 1 : 0;
            gezien = nu;
        }
        noodStop();
    }

    // An assertion of the toolkit in a run nobody watches, or in a release
    // build, must not stop the program with a dialog: it goes to standard
    // error, the log of a run without a window.
    void meldAssertie(const wxString& bestand, int regel, const wxString& functie, const wxString& voorwaarde,
                      const wxString& bericht)
    {
        std::fprintf(stderr, "Morvik: toolkit assertion \"%s\" failed in %s (%s:%d): %s\n",
                     static_cast<const char*>(voorwaarde.utf8_str()), static_cast<const char*>(functie.utf8_str()),
                     static_cast<const char*>(bestand.utf8_str()), regel, static_cast<const char*>(bericht.utf8_str()));
    }

    // Our own splash picture, 500 x 154: a word mark drawn in strokes (the
    // SVG renderer draws no text), a resistor and a collection grid.
    const char* const OPSTART_SVG = R"SVG(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="154" viewBox="0 0 500 154">
<defs>
<linearGradient id="achter" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#1f5573"/><stop offset="1" stop-color="#0c2332"/>
</linearGradient>
</defs>
<rect x="0" y="0" width="500" height="154" fill="url(#achter)"/>
<g fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">
<polyline points="26,92 26,44 45,72 64,44 64,92"/>
<ellipse cx="97" cy="68" rx="17" ry="24"/>
<path d="M130,92 L130,44 L145,44 A12,12 0 0 1 145,68 L130,68 M143,68 L158,92"/>
<polyline points="172,44 188,92 204,44"/>
<line x1="220" y1="44" x2="220" y2="92"/>
<line x1="238" y1="44" x2="238" y2="92"/>
<polyline points="266,44 240,69 266,92"/>
</g>
<line x1="26" y1="120" x2="266" y2="120" stroke="#b8c9d4" stroke-width="2.5"/>
<rect x="120" y="111" width="54" height="18" rx="7" fill="#e9cd95"/>
<rect x="130" y="111" width="5" height="18" fill="#7a4a1e"/>
<rect x="140" y="111" width="5" height="18" fill="#202020"/>
<rect x="150" y="111" width="5" height="18" fill="#c8302c"/>
<rect x="162" y="111" width="4" height="18" fill="#caa53a"/>
<rect x="298" y="20" width="180" height="114" rx="4" fill="#f4f8fb"/>
<rect x="298" y="20" width="180" height="19" rx="4" fill="#8de9c3"/>
<g stroke="#c3d3de" stroke-width="1">
<line x1="298" y1="58" x2="478" y2="58"/><line x1="298" y1="77" x2="478" y2="77"/>
<line x1="298" y1="96" x2="478" y2="96"/><line x1="298" y1="115" x2="478" y2="115"/>
<line x1="352" y1="39" x2="352" y2="134"/><line x1="420" y1="39" x2="420" y2="134"/>
</g>
<g fill="#0000a0">
<rect x="306" y="45" width="36" height="6" rx="2"/><rect x="360" y="45" width="44" height="6" rx="2"/><rect x="428" y="45" width="24" height="6" rx="2"/>
<rect x="306" y="64" width="30" height="6" rx="2"/><rect x="360" y="64" width="50" height="6" rx="2"/><rect x="428" y="64" width="34" height="6" rx="2"/>
<rect x="306" y="83" width="40" height="6" rx="2"/><rect x="360" y="83" width="38" height="6" rx="2"/><rect x="428" y="83" width="20" height="6" rx="2"/>
<rect x="306" y="102" width="26" height="6" rx="2"/><rect x="360" y="102" width="46" height="6" rx="2"/><rect x="428" y="102" width="30" height="6" rx="2"/>
<rect x="306" y="121" width="34" height="6" rx="2"/><rect x="360" y="121" width="30" height="6" rx="2"/><rect x="428" y="121" width="40" height="6" rx="2"/>
</g>
<g fill="#1f5573">
<rect x="310" y="25" width="30" height="8" rx="2"/><rect x="362" y="25" width="40" height="8" rx="2"/><rect x="430" y="25" width="30" height="8" rx="2"/>
</g>
</svg>)SVG";

    // Answers every dialog once the program is stopping.
    class StopWeigeraar : public wxModalDialogHook
    {
    protected:
        int Enter(wxDialog* dialoog) override { return DesktopDialoogWeigeraar::geefAntwoord(dialoog); }
    };

    // The modal dialogs open in this run, so that a stop can end them.
    DesktopOpenDialogen& openDialogen()
    {
        static DesktopOpenDialogen dialogen;
        return dialogen;
    }

    // After a stop signal: the open dialogs end from the inside out, one per
    // pass, each pass once the previous dialog's loop returned; then the
    // main loop. ExitMainLoop would do nothing while a dialog's loop runs
    // inside it, and a dialog's loop ends only while it is the active one.
    // The passes run from a timer, so that each loop gets back to GTK (and
    // can end) between them. (Before the main loop runs there is none: OnRun
    // then does not start it.)
    class StopStappen : public wxTimer
    {
    public:
        void Notify() override
        {
            const bool verder = openDialogen().beeindigBinnenste();
            if (const unsigned nu = openDialogen().geefVoortgang(); nu != gezien)
            {
                gezien = nu;
                MorvikNoodStop::voortgang();
            }
            if (verder)
            {
                StartOnce(STAP_MS);
                return;
            }
            if (wxEventLoopBase* hoofdLus = wxTheApp->GetMainLoop())
                hoofdLus->ScheduleExit(0);
        }

    private:
        static const int STAP_MS = 10;
        unsigned gezien = openDialogen().geefVoortgang();
    };
    std::unique_ptr<StopStappen> stopStappen;

    void stopOpSignaal(int)
    {
        if (auto* app = dynamic_cast<MorvikApplikatie*>(wxTheApp))
            app->stopNaSignaal();
    }

    template <typename Handler>
    void voegBeeldHandlerToe(wxBitmapType type)
    {
        if (!wxImage::FindHandler(type))
            wxImage::AddHandler(new Handler);
    }

    // The help book lies beside the program or in its data folder; never
    // in the folder the program happens to be started from.
    wxString zoekHulpBoek()
    {
        wxStandardPaths& paden = wxStandardPaths::Get();
        const wxString mappen[] = {wxFileName(paden.GetExecutablePath()).GetPath(), paden.GetDataDir()};
        for (const wxString& map : mappen)
        {
            const wxString basis = map + wxFILE_SEP_PATH + wxS("helpbestand");
            for (const wxChar* extensie : {wxS(".zip"), wxS(".htb"), wxS(".hhp")})
                if (wxFileName::FileExists(basis + extensie))
                    return basis;
        }
        return wxString();
    }
}

void MorvikNoodStop::zet(void (*functie)())
{
    noodStop = functie;
}

void MorvikNoodStop::lusVoorbij()
{
    lusGeeindigd = true;
}

void MorvikNoodStop::voortgang()
{
    ++stopVoortgang;
}

void MorvikApplikatie::zetZonderGebruiker(bool waarde)
{
    zonderGebruiker = waarde;
}

bool MorvikApplikatie::isZonderGebruiker()
{
    return zonderGebruiker;
}

wxImage MorvikApplikatie::maakOpstartAfbeelding()
{
    const wxSize grootte(500, 154);
    wxBitmapBundle bundel = wxBitmapBundle::FromSVG(OPSTART_SVG, grootte);
    return bundel.GetBitmap(grootte).ConvertToImage();
}

bool stuurAssertiesNaarLog(bool terminalModus)
{
#ifdef NDEBUG
    const bool naarLog = true;
    (void)terminalModus;
#else
    const bool naarLog = zonderGebruiker || terminalModus;
#endif
    if (naarLog)
        wxSetAssertHandler(meldAssertie);
    return naarLog;
}

bool MorvikApplikatie::OnInit()
{
#ifdef NDEBUG
    // The toolkit's own debug lines (focus bookkeeping and the like) are
    // for developers; a delivered program prints nothing it was not asked.
    wxLog::SetLogLevel(wxLOG_Info);
#endif
    // 1-3: the command line; -h, -v and errors end the start here.
    MorvikOpdrachtRegel regel;
    if (regel.lees(argc, static_cast<wchar_t**>(argv)) != MorvikOpdrachtRegel::DOORGAAN)
        return false;

    // Terminal mode logs to standard error from here on, so that nothing
    // of the start waits for a message box nobody sees.
    if (regel.isTerminalModus())
    {
        terminalLogDoel = new wxLogStderr;
        delete wxLog::SetActiveTarget(terminalLogDoel);
    }
    else if (wxLog* vorige = wxLog::SetActiveTarget(new MorvikLogDoel))
    {
        vorige->Flush();
        delete vorige;
    }

    stuurAssertiesNaarLog(regel.isTerminalModus());

    // What each window is kept over is weighed from the first window on:
    // the main window shows the windows kept beside it (the bar-code
    // manager, the image viewer) while it is being built, before it is
    // the main window.
    DesktopVensterStapel::volg();

    // A stop signal ends the program as the window would: the database
    // stopped and closed, the settings written.
    openDialogen();
    SetSignalHandler(SIGTERM, stopOpSignaal);
    SetSignalHandler(SIGINT, stopOpSignaal);
    SetSignalHandler(SIGHUP, stopOpSignaal);
    // main held them back until now.
    sigset_t stopSignalen;
    sigemptyset(&stopSignalen);
    for (int signaal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stopSignalen, signaal);
    pthread_sigmask(SIG_UNBLOCK, &stopSignalen, nullptr);

    // 4: the address option implies read-only and terminal mode, so it
    // runs beside a windowed instance just as -nw and -ro do.
    const bool weigerTweede = !regel.isTerminalModus() && !regel.isAlleenLezen();
    if (onInitRoutines(wxSize(800, 600), weigerTweede) != 0)
        return false;

    // 5, 6: services. (Web view emulation levels have no form on Linux.)
    registreerDiensten();
    maakHulp();

    // What the command line chose is for this run only.
    const bool altijdTijdelijk = regel.isAlleenLezen() || regel.isTerminalModus();
    if (altijdTijdelijk || regel.bestandGegeven)
        SQLite3StartKeuze::houdTijdelijk(altijdTijdelijk);

    // 9, 10 (the flags): the window reads them while it is built.
    if (regel.isAlleenLezen())
        zetAlleenLezenBijStart();
    terminalModus = regel.isTerminalModus();

    // 8: the main window.
    ::hoofdVenster = new MorvikVensterDB(nullptr, 10000, _("The Morvik collections and projects  database"),
                                       wxDefaultPosition, wxSize(1024, 768),
                                       wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE);
    wxSafeYield(::hoofdVenster, true);
    zetHoofdVenster(::hoofdVenster, true);

    // 10: terminal mode keeps the window hidden (its log is in place).
    bool resultaat;
    if (terminalModus)
    {
        ::hoofdVenster->Enable();
        ::hoofdVenster->Hide();
        DLOG_BERICHT(HERKOMST)("%s", _("Morvik start: Morvik is running in non-GUI mode."));
        resultaat = true;
    }
    else
        resultaat = ::hoofdVenster->Show();

    // 11: a new database; the address option is not served then.
    if (regel.geheugen)
    {
        DLOG_TRACE("(MorvikApplikatie::OnInit()) m optie : Een memory database wordt gestart.");
        openGeheugenDB(wxEmptyString);
        ::hoofdVenster->morvikStart(true, true, true);
        return resultaat;
    }
    if (regel.nieuw)
    {
        DLOG_TRACE("(MorvikApplikatie::OnInit()) n optie : Een standaard database wordt gestart.");
        nieuweDB(wxEmptyString);
        ::hoofdVenster->morvikStart(true, true, true);
        return resultaat;
    }

    // 12: the splash picture.
    if (!terminalModus)
        toonOpstartScherm(MorvikOpdrachtRegel::geefOpstartTekst(), maakOpstartAfbeelding(), 3000,
                          wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT);

    // 13, 14: the file named, or the last one (a first start offers one).
    if (regel.bestandGegeven)
    {
        // A server without its database would answer nothing but 404 and
        // look healthy to whoever started it: the reason is on standard
        // error, and the start ends there.
        if (!startMetBestand(regel.bestand) && regel.adresGegeven)
        {
            startMislukt = 1;
            return resultaat;
        }
    }
    else
        startZonderBestand();

    // 15: the server, on the address checked when the command line was read.
    if (regel.adresGegeven)
    {
        DLOG_BERICHT(HERKOMST)("%s", _("Morvik start: The address of the Morvik HTTP server is:") + wxS(" ")
                                         + MorvikOpdrachtRegel::geefAdresTekst(regel.serverAdres) + wxS("."));
        const IPv4Adres& a = regel.serverAdres;
        const ZembrelDesktopIPv4Socket adres(wxString::Format(wxS("%d.%d.%d.%d"), a.geefOktet(0), a.geefOktet(1),
                                                              a.geefOktet(2), a.geefOktet(3)),
                                             a.geefPoort());
        if (::hoofdVenster->startHTTPServerOp(adres) != 0)
        {
            DLOG_FOUT(HERKOMST)("%s", _("The HTTP Server could not be started (are the address and port available ?)."));
            // Serving was all that was asked: a server that serves nothing
            // would only wait for a signal.
            startMislukt = 1;
        }
    }
    return resultaat;
}

void MorvikApplikatie::registreerDiensten()
{
    voegBeeldHandlerToe<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    voegBeeldHandlerToe<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    voegBeeldHandlerToe<wxGIFHandler>(wxBITMAP_TYPE_GIF);
    voegBeeldHandlerToe<wxTGAHandler>(wxBITMAP_TYPE_TGA);
    voegBeeldHandlerToe<wxTIFFHandler>(wxBITMAP_TYPE_TIFF);
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler(wxS("XML"), wxS("xml"), wxRICHTEXT_TYPE_XML));
    static bool archiefHandler = false;
    if (!archiefHandler)
    {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archiefHandler = true;
    }
}

void MorvikApplikatie::maakHulp()
{
    if (hulpController)
        return;
    hulpController = new wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr);
    const wxString boek = zoekHulpBoek();
    if (boek.empty() || !hulpController->Initialize(boek))
        DLOG_TRACE("(MorvikApplikatie::OnInit()) : Het hulpbestand helpbestand is niet gevonden.");
    hulpAanbieder = new wxHelpControllerHelpProvider(hulpController);
    delete wxHelpProvider::Set(hulpAanbieder);
}

void MorvikApplikatie::zetAlleenLezenBijStart()
{
    if (!isOpen() || isAlleenLezen())
    {
        zetAlleenLezen(true);
        return;
    }
    sluit();
    open(true, wxEmptyString);
}

namespace
{
    // Whether the file begins as every SQLite database file does.
    bool isSQLiteBestand(const wxString& pad)
    {
        static const char kop[] = "SQLite format 3";
        char gelezen[sizeof kop] = {};
        wxFFile bestand(pad, wxS("rb"));
        return bestand.IsOpened() && bestand.Read(gelezen, sizeof kop) == sizeof kop &&
               std::memcmp(gelezen, kop, sizeof kop) == 0;
    }
}

bool MorvikApplikatie::startMetBestand(const wxString& pad)
{
    // Made absolute, so that the path stored as the last database still
    // means this file at the next start from another folder.
    wxFileName bestand(pad);
    bestand.MakeAbsolute();
    const wxString volledig = bestand.GetFullPath();
    if (!wxFileName::FileExists(volledig) || !wxFileName::IsFileReadable(volledig))
    {
        DLOG_FOUT(HERKOMST)("%s", _("The presented path is not a readable file."));
        return false;
    }
    DLOG_TRACE("(MorvikApplikatie::OnInit()) : Het bestand %s wordt ingeladen.", volledig);
    sluit();
    if (openDBBestand(bestand, isAlleenLezen(), wxEmptyString) != 0)
    {
        // A file of SQLite's own (locked by another program, damaged, or
        // a question answered) was judged by the open itself, in its own
        // words: only a file that is no database at all is called so.
        if (!isSQLiteBestand(volledig))
            DLOG_FOUT(HERKOMST)("%s", _("The presented file is not a Morvik database.\nLoading the file was cancelled."));
        return false;
    }
    DLOG_TRACE("(MorvikApplikatie::OnInit()) : Het bestand %s is ingeladen.", volledig);
    // 1: no database open at the user's word, which the start reported.
    const int gestart = ::hoofdVenster->morvikStart(true, true, true);
    if (gestart > 1)
        DLOG_FOUT(HERKOMST)("%s", _("Morvik start: failed to start the database."));
    return gestart == 0;
}

void MorvikApplikatie::startZonderBestand()
{
    ZembrelWxConfig* instellingen = geefConfig();

    // The interface language is asked for with the language command, which
    // arrives with the settings; until then the start leaves it and its
    // flag alone.

    if (!valuta.isGeldig())
    {
        ValutaKeuzeDialoog dialoog(::hoofdVenster, valuta, instellingen, 10000, _("Currency selection"), wxDefaultPosition,
                                   wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        if (dialoog.ShowModal() == wxID_OK)
            zetValuta(dialoog.geefGekozenValuta());
    }

    bool getoond = false;
    instellingen->Read(TOVENAAR_GETOOND_SLEUTEL, &getoond, false);
    bool startStap = true;
    if (getoond)
    {
        leesConfiguratie();
        open(isAlleenLezen(), wxEmptyString);
    }
    else
    {
        // The wizard's database page builds the schema of the database it
        // makes; after any other end the start builds it.
        startStap = ::hoofdVenster->voerTovenaarUit() != 0;
        // Questions answered for nobody do not use up the first start, nor
        // does a wizard a stop signal ended: only the user's Finish or Cancel.
        if (!zonderGebruiker && !stopGevraagd)
        {
            instellingen->Write(TOVENAAR_GETOOND_SLEUTEL, true);
            instellingen->Flush();
        }
    }

    // The update check, when the user switched it on; silent unless a newer
    // version is there.
    ::hoofdVenster->controleerUpdateBijStart();
    // The user quit while it waited: the quit, carried out from the main
    // loop, ends the program. The database opened for the start is closed
    // again as it was found, never started.
    if (::hoofdVenster->isAfsluitenNaUpdate())
    {
        sluit();
        return;
    }

    // Nothing to start when nothing was opened.
    if (::hoofdVenster->morvikStart(startStap, true, true) > 1)
        DLOG_FOUT(HERKOMST)("%s", _("Morvik start: failed to start the database."));
}

void MorvikApplikatie::stopNaSignaal()
{
    if (stopGevraagd)
        return;
    stopGevraagd = true;
    DesktopStopVerzoek::zet();
    const wxString bericht = _("Morvik stops: a stop signal was received.");
    // The window's log would wait for a click on a message box.
    if (terminalModus)
        DLOG_BERICHT("MorvikApplikatie::stopNaSignaal")("%s", bericht);
    else
        std::fprintf(stderr, "%s\n", static_cast<const char*>(bericht.utf8_str()));

    // Should anything still hold the stop up, main ends the program all the
    // same once the stop has made no step for a short while; an open
    // transaction is then rolled back by SQLite's journal when the file is
    // next opened.
    if (noodStop)
        std::thread(waakOverStop).detach();

    // Nothing may hold the stop up: every open dialog, our own and the
    // toolkit's native ones, is cancelled, and later ones are answered No
    // or Cancel.
    static StopWeigeraar weigeraar;
    weigeraar.Register();
    stopStappen = std::make_unique<StopStappen>();
    stopStappen->Notify();
}

int MorvikApplikatie::OnRun()
{
    // A signal that came while the start still asked something.
    const bool zonderLus = stopGevraagd || startMislukt != 0;
    const int resultaat = zonderLus ? startMislukt : SQLite3App::OnRun();
    // What the end still says goes to standard error: no dialog is shown
    // once the loop is over.
    if (auto* log = dynamic_cast<MorvikLogDoel*>(wxLog::GetActiveTarget()))
        log->naarStandaardFout();
    MorvikNoodStop::lusVoorbij();
    MorvikNoodStop::voortgang();
    stopStappen.reset();
    // The window stops the open database when it goes (a stop signal left
    // it standing): it goes here, while our log still has what it says.
    // The toolkit's clearing up, which would delete it otherwise, first
    // drops this log for a default one that is never shown.
    if (::hoofdVenster)
    {
        ::hoofdVenster->Destroy();
        ::hoofdVenster = nullptr;
        DeletePendingObjects();
    }
    return resultaat;
}
