// The command line: table, reading, -h and -v, and the server address.
#include "morvikOpdrachtRegel.h"

#include "desktopAppBasis.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include <cstdio>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace
{
    // Catches what the parser writes, so that the error reaches standard
    // error whatever message output the toolkit would have chosen.
    class UitvoerVanger : public wxMessageOutput
    {
    public:
        // Set returns the output that was active, and the destructor puts it back, so nested
        // catchers must end in reverse order of their creation.
        UitvoerVanger() : vorige(wxMessageOutput::Set(this)) {}
        ~UitvoerVanger() override { wxMessageOutput::Set(vorige); }
        void Output(const wxString& tekst) override { gevangen += tekst; }
        wxString gevangen;

    private:
        wxMessageOutput* vorige;
    };

    void schrijf(FILE* stroom, const wxString& tekst)
    {
        // The named buffer keeps the UTF-8 bytes alive until fputs has written them.
        const wxScopedCharBuffer utf8 = tekst.utf8_str();
        std::fputs(utf8.data(), stroom);
        // Usage texts may already end in a newline; adding one only when it is missing avoids a
        // blank line.
        if (!tekst.EndsWith(wxS("\n")))
            std::fputc('\n', stroom);
        std::fflush(stroom);
    }

    // Accepts ASCII digits only. A sign, a space or an empty text fails here, whereas a
    // strtoul-style conversion would skip leading spaces and take "-1" as a huge value.
    bool isDecimaal(const wxString& tekst)
    {
        if (tekst.empty())
            return false;
        for (wxUniChar c : tekst)
            if (c < '0' || c > '9')
                return false;
        return true;
    }
}

void MorvikOpdrachtRegel::vulTabel(wxCmdLineParser& parser)
{
    parser.AddSwitch(wxS("m"), wxS("memory"), _("Start the application with a new memory database."));
    parser.AddSwitch(wxS("n"), wxS("new"), _("Start the application with a new standard database."));
    parser.AddSwitch(wxS("ro"), wxS("readonly"), _("Open a database in read-only mode."));
    parser.AddSwitch(wxS("nw"), wxS("nowindow"), _("The application will run in terminal mode and will not start the GUI."));
    parser.AddOption(wxS("a"), wxS("address"),
                     _("Start HTTP server listening on the given address address:port. Implies readonly and terminal mode. When no port is given, the socket listens on port 2069"),
                     wxCMD_LINE_VAL_STRING);
    parser.AddOption(wxS("p"), wxS("port"),
                     _("Checked to be a number, but it does not set the port: the HTTP server listens on the port given "
                       "with -a address:port (2069 when none is given)."),
                     wxCMD_LINE_VAL_NUMBER);
    parser.AddSwitch(wxS("v"), wxS("version"), _("Show the application copyright and version."));
    // Added without wxCMD_LINE_OPTION_HELP, so Parse treats it as an ordinary switch and returns 0
    // for it; verwerk then answers it itself.
    parser.AddSwitch(wxS("h"), wxS("help"), _("Show all command line options."));
    parser.AddParam(_("Morvik file (*.dbmk)"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

wxString MorvikOpdrachtRegel::geefGebruik()
{
    // The usage line names the program from the first argument; -h is
    // answered before the application object exists, so it is given here.
    char naam[] = "morvik";
    // An argument array of one name, closed by a null pointer as argv is. This parser never parses
    // anything; it only carries the table for the usage text.
    char* argumenten[] = {naam, nullptr};
    wxCmdLineParser parser(1, argumenten);
    vulTabel(parser);
    // Keeps what follows the first underscore of the version text; without an underscore
    // AfterFirst gives an empty text.
    parser.SetLogo(wxS("Morvik ") + DesktopAppBasis::geefVersieTekst(true).AfterFirst(wxS('_')));
    return parser.GetUsageString();
}

wxArrayString MorvikOpdrachtRegel::geefVersieRegels()
{
    wxArrayString regels;
    regels.Add(_("(C) 2013-2024 Zembrel Embedded Systemen"));
    regels.Add(_("Release date and version :") + wxS(" ") + DesktopAppBasis::geefVersieTekst(true));
    return regels;
}

void MorvikOpdrachtRegel::toonVersie()
{
    // Two plain lines, no time stamps: someone reads them in a terminal.
    wxLog::DisableTimestamp();
    // SetActiveTarget hands back the previous target, which the caller then owns and must delete.
    // The new one stays active after this method returns.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    for (const wxString& regel : geefVersieRegels())
        DLOG_BERICHT("MorvikApplikatie::OnInit")("%s", regel);
    wxLog::FlushActive();
}

const wxString& MorvikOpdrachtRegel::geefOpstartTekst()
{
    // Built once, at the first call, so the translated words are those of the language active at
    // that moment; a later change of language does not alter them.
    static const wxString tekst = wxString(wxS("Morvik ")) + _("version") + wxS(" ")
                                  + DesktopAppBasis::geefVersieTekst(true).AfterFirst(wxS('_')) + wxS(". ")
                                  + _("(C) 2013-2024 Zembrel Embedded Systemen");
    return tekst;
}

wxString MorvikOpdrachtRegel::geefAdresTekst(const IPv4Adres& adres)
{
    return wxString::Format(wxS("%d.%d.%d.%d:%d"), adres.geefOktet(0), adres.geefOktet(1), adres.geefOktet(2),
                            adres.geefOktet(3), static_cast<int>(adres.geefPoort()));
}

bool MorvikOpdrachtRegel::leesAdres(const wxString& tekst, IPv4Adres& adres, wxString& fout)
{
    wxString host = tekst;
    unsigned long poortWaarde = STANDAARD_POORT;
    // "localhost:8080" splits into "localhost" and "8080", and ":8080" into an empty host and
    // "8080". A text without a colon stays whole as the host and keeps port 2069.
    const size_t scheiding = tekst.rfind(wxS(':'));
    if (scheiding != wxString::npos)
    {
        host = tekst.substr(0, scheiding);
        // Not trimmed, unlike the host, so "host: 80" is refused, as is "host:" with nothing after
        // the colon. The length limit keeps the conversion far from overflow: "65536" still
        // reaches the range check and fails there, while "000080" fails on its six characters.
        const wxString poortTekst = tekst.substr(scheiding + 1);
        // Port 0 would have the system pick a port nobody knows; a value
        // above 65535 would wrap to another port.
        if (!isDecimaal(poortTekst) || poortTekst.length() > 5 || !poortTekst.ToULong(&poortWaarde, 10)
            || poortWaarde < 1 || poortWaarde > 65535)
        {
            fout = _("The port") + DesktopFunkties::tussenAanhalingstekens(poortTekst, true)
                   + _("is not a number from 1 to 65535.");
            return false;
        }
    }
    // Trimmed before the test for empty, so a host of only spaces also becomes the loopback
    // address and is reachable from this machine alone.
    host.Trim(true).Trim(false);
    if (host.empty())
        host = wxS("127.0.0.1");
    // 253 characters is the longest host name DNS allows in text form.
    if (host.length() > 253)
    {
        fout = _("The host name is too long.");
        return false;
    }

    addrinfo hints{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid; the socket type
    // keeps the same address from being listed once per protocol.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* resultaat = nullptr;
    const wxScopedCharBuffer hostUtf8 = host.utf8_str();
    const int code = ::getaddrinfo(hostUtf8.data(), nullptr, &hints, &resultaat);
    if (code != 0 || !resultaat)
    {
        // Never fall back to 0.0.0.0: that would serve on every interface.
        fout = _("The host") + DesktopFunkties::tussenAanhalingstekens(host, true)
               + _("cannot be resolved to an IPv4 address:") + wxS(" ") + wxString::FromUTF8(::gai_strerror(code));
        if (resultaat)
            ::freeaddrinfo(resultaat);
        return false;
    }
    // Only the first address of the list is used. Its value is copied out before the list is
    // freed, because ip points into that list.
    const auto* ip = reinterpret_cast<const sockaddr_in*>(resultaat->ai_addr);
    const uint32_t netwerk = ntohl(ip->sin_addr.s_addr);
    ::freeaddrinfo(resultaat);

    IPv4Adres gelezen(static_cast<uint8_t>(netwerk >> 24), static_cast<uint8_t>(netwerk >> 16),
                      static_cast<uint8_t>(netwerk >> 8), static_cast<uint8_t>(netwerk));
    // The cast loses nothing: the value is either the default or has passed the check against
    // 65535.
    gelezen.zetPoort(static_cast<uint16_t>(poortWaarde));
    adres = gelezen;
    return true;
}

MorvikOpdrachtRegel::Uitkomst MorvikOpdrachtRegel::lees(int argc, char** argv)
{
    wxCmdLineParser parser(argc, argv);
    return verwerk(parser);
}

MorvikOpdrachtRegel::Uitkomst MorvikOpdrachtRegel::lees(int argc, wchar_t** argv)
{
    wxCmdLineParser parser(argc, argv);
    return verwerk(parser);
}

// Shared by both forms of lees. A parse error returns before any field is set, so the fields then
// keep their earlier values. After that the order decides: -h goes before -v, and both go before
// the address check, so "-h" with an unusable address still shows the help.
MorvikOpdrachtRegel::Uitkomst MorvikOpdrachtRegel::verwerk(wxCmdLineParser& parser)
{
    vulTabel(parser);
    int resultaat;
    wxString foutTekst;
    {
        // Both objects work only inside this block: log messages are silenced and the parser's
        // output is collected. They must be gone before the error is reported below, and the text
        // is copied out because the catcher ends with the block.
        wxLogNull stil;
        UitvoerVanger vanger;
        resultaat = parser.Parse(false);
        foutTekst = vanger.gevangen;
    }
    if (resultaat != 0)
    {
        foutTekst.Trim();
        schrijf(stderr, wxS("Morvik: ") + foutTekst);
        schrijf(stderr, geefGebruik());
        return FOUT;
    }

    geheugen = parser.Found(wxS("m"));
    nieuw = parser.Found(wxS("n"));
    alleenLezen = parser.Found(wxS("ro"));
    geenVenster = parser.Found(wxS("nw"));
    hulp = parser.Found(wxS("h"));
    versie = parser.Found(wxS("v"));
    // Found writes the value only when the option was given, so poort stays 0 and adresTekst empty
    // on a fresh object without them.
    poortGegeven = parser.Found(wxS("p"), &poort);
    adresGegeven = parser.Found(wxS("a"), &adresTekst);
    bestandGegeven = parser.GetParamCount() > 0;
    if (bestandGegeven)
        bestand = parser.GetParam(0);

    if (hulp)
    {
        schrijf(stdout, geefGebruik());
        return BEANTWOORD;
    }
    if (versie)
    {
        toonVersie();
        return BEANTWOORD;
    }
    // Done last and only with -a, since resolving a host name can wait on the network.
    if (adresGegeven)
    {
        wxString fout;
        if (!leesAdres(adresTekst, serverAdres, fout))
        {
            schrijf(stderr, wxS("Morvik: ") + _("The address") + DesktopFunkties::tussenAanhalingstekens(adresTekst, true)
                                + _("cannot be used.") + wxS(" ") + fout);
            return FOUT;
        }
    }
    return DOORGAAN;
}
