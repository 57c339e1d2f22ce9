// The built-in HTTP server command (10216): the network dialog, the start
// and stop through the grid, and what the window shows of it; and the
// start of the -a option.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "desktopSocket.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "netwerkDialoog.h"
#include "zembrelWxConfig.h"

#include <wx/config.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace
{
    // The handler for command 10216 saves the address and port under these keys once a start has
    // succeeded, and reads them back when the grid has no address of its own yet.
    const wxString ADRES_SLEUTEL = wxS("HuidigeHTTPServerAdres");
    const wxString POORT_SLEUTEL = wxS("HuidigeHTTPServerPoort");
    const wxString VOORKEUREN = wxS("/Voorkeuren");

    // wxTRANSLATE only marks the text for the message catalogue, since no locale is set yet when
    // this constant is initialised; wxGetTranslation looks it up at the moment of use.
    const char* const STANDAARD_HULP = wxTRANSLATE("Click here to start the built-in HTTP server.");

    // The address for a browser: a scheme, and 127.0.0.1 for "all
    // interfaces", which is no address to go to.
    wxString maakServerURL(const ZembrelDesktopIPv4Socket& adres)
    {
        wxString host = adres.geefAdresTekst(false);
        if (host == wxS("0.0.0.0"))
            host = wxS("127.0.0.1");
        return wxS("http://") + host + wxString::Format(wxS(":%d"), static_cast<int>(adres.geefPoort()));
    }
}

void MorvikVensterDB::OnStartStopHTTPServerUpdate(wxUpdateUIEvent& event)
{
    // A running server can always be stopped; a start needs a collection view.
    event.Enable(webServerActief.isAan()
                 || (applikatie->isVerzamelingGekozen() && gridBasis && gridBasis->geefModus() == 0));
    event.Check(webServerActief.isAan());
}

int MorvikVensterDB::startHTTPServerOp(const ZembrelDesktopIPv4Socket& adres)
{
    // gridBasis is used unchecked, so it must exist before this call. A result other than 0 goes
    // straight back to the caller, with the flag and the check mark left as they were.
    const int resultaat = gridBasis->startStopHTTPServer(1, adres);
    if (resultaat != 0)
        return resultaat;
    webServerActief.zetAan();
    zetVinkje(10216, true);
    DLOG_BERICHT("MorvikVensterDB::startHTTPServerOp")
        ("%s", _("The HTTP server started listening on") + wxS(" [ ")
                   + gridBasis->geefHTTPServerAdres().geefAdresTekst(true) + wxS(" ]"));
    return 0;
}

void MorvikVensterDB::OnStartStopHTTPServerIDClick(wxCommandEvent&)
{
    wxToolBar* balk = dynamic_cast<wxToolBar*>(FindWindow(10228));
    auto zetKortHulp = [&](const wxString& tekst) {
        if (balk && balk->FindById(10216))
            balk->SetToolShortHelp(10216, tekst);
    };
    // Off in all three places, and nothing listening.
    auto zetUit = [&] {
        webServerActief.zetUit();
        zetVinkje(10216, false);
        gridBasis->startStopStandaardHTTPServer(0);
    };

    if (webServerActief.isAan())
    {
        webServerActief.zetUit();
        zetVinkje(10216, false);
        if (gridBasis->startStopStandaardHTTPServer(0) != 0)
        {
            DLOG_FOUT("MorvikVensterDB::OnStartStopHTTPServerIDClick")
                ("%s", _("The HTTP Server could not be stopped (is it still serving connections ?)."));
            return;
        }
        zetStatusTekst(_("The HTTP server stopped listening."), 4);
        zetKortHulp(wxGetTranslation(STANDAARD_HULP));
        return;
    }

    // The flag goes on before the dialog opens, because the update handler takes the check mark
    // from it while the dialog runs. Each way out below that does not end in a running server
    // therefore has to call zetUit.
    webServerActief.zetAan();
    zetVinkje(10216, true);

    // The address chosen last, else this computer only.
    ZembrelDesktopIPv4Socket huidig(wxS("127.0.0.1"), 2069);
    if (gridBasis->geefHTTPServerAdres().geefPoort() != 0)
        huidig = gridBasis->geefHTTPServerAdres();
    else if (konfiguratie)
    {
        // The trailing slash matters: wxConfigPathChanger enters the part before the last slash,
        // so without it the keys would be looked up in the root. The old path returns at the end
        // of the block.
        wxConfigPathChanger pad(konfiguratie, VOORKEUREN + wxS("/"));
        if (konfiguratie->HasEntry(ADRES_SLEUTEL))
            huidig = ZembrelDesktopIPv4Socket(konfiguratie, ADRES_SLEUTEL, POORT_SLEUTEL);
    }

    NetwerkDialoog dialoog(this, huidig, 10000, _("Network selection dialog"), wxDefaultPosition, wxDefaultSize,
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // When netwerkDialoogNaad is set, it supplies the answer and the dialog is not shown modally.
    const int antwoord = netwerkDialoogNaad ? netwerkDialoogNaad(dialoog) : dialoog.ShowModal();
    if (antwoord != wxID_OK)
    {
        zetUit();
        return;
    }

    // The dialog let only a valid address through.
    const ZembrelDesktopIPv4Socket adres(dialoog.geefAdresTekst(), static_cast<uint16_t>(dialoog.geefPoort() & 0xFFFF));
    // The order of the two tests keeps an invalid address from reaching the server.
    if (!adres.isGeldig() || gridBasis->startStopHTTPServer(1, adres) != 0)
    {
        zetUit();
        DLOG_FOUT("MorvikVensterDB::OnStartStopHTTPServerIDClick")
            ("%s", _("The HTTP Server could not be started (are the address and port available ?)."));
        return;
    }
    // Saved after the start has succeeded, so an address that failed does not become the next
    // proposal.
    if (konfiguratie)
    {
        wxConfigPathChanger pad(konfiguratie, VOORKEUREN + wxS("/"));
        adres.schrijfKonfiguratie(konfiguratie, ADRES_SLEUTEL, POORT_SLEUTEL);
    }

    // Read back from the grid, so the texts and the URL below show the address the grid reports.
    const ZembrelDesktopIPv4Socket& gestart = gridBasis->geefHTTPServerAdres();
    const wxString tekst = gestart.geefAdresTekst(true);
    const wxString status = _("The HTTP server started listening on") + wxS(" [ ") + tekst + wxS(" ]");
    zetStatusTekst(status, 4);
    const wxString url = maakServerURL(gestart);
    if (biedURLAanNaad)
        biedURLAanNaad(url, status);
    else if (!applikatie->isTerminalModus())
    {
        wxMessageDialog vraag(this, status + wxS("\n") + _("Do you want to open the url in your web browser?"),
                              _("HTTP server is running."), wxYES_NO | wxICON_QUESTION);
        if (DesktopFunkties::isJa(vraag))
            wxLaunchDefaultBrowser(url);
    }
    if (ShowToolTips())
        zetKortHulp(_("The HTTP server is listening on") + wxS(" [ ") + tekst + wxS(" ]"));
}
