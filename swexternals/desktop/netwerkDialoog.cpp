/*
 * Lets the user choose the IPv4 address and port of a socket: all interfaces, localhost, or an
 * address typed by hand. zetAdres loads a stored address into the members and the controls, after
 * which OnInterfaceKeuzeSelected keeps the radio choice and the address field in step. When OK is
 * pressed, wxDialog calls TransferDataFromWindow, which checks both fields before adresTekst and
 * poort take the new values. The default constructor makes no controls, so the methods test the
 * control pointers for null before using them.
 */
#include "netwerkDialoog.h"

#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

namespace
{
    // Our own picture: a computer and a network switch joined by cables.
    wxString netwerkPlaatje()
    {
        wxString s;
        s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"200\" viewBox=\"0 0 384 200\">"
          << "<rect width=\"384\" height=\"200\" fill=\"#eaf2fb\"/>"
          // the switch
          << "<rect x=\"214\" y=\"118\" width=\"150\" height=\"44\" rx=\"6\" fill=\"#37474f\"/>";
        // Six ports at a pitch of 22: the first starts at x = 224 and the last at 224 + 5 * 22 =
        // 334, ending at 350, inside the switch that runs from 214 to 364. Even ports get a green
        // light, odd ones an amber one.
        for (int i = 0; i < 6; ++i)
            s << wxString::Format("<rect x=\"%d\" y=\"138\" width=\"16\" height=\"12\" fill=\"#cfd8dc\"/>", 224 + i * 22)
              << wxString::Format("<circle cx=\"%d\" cy=\"128\" r=\"3\" fill=\"%s\"/>", 232 + i * 22,
                                  i % 2 ? "#ffb300" : "#66bb6a");
        // the computer
        s << "<rect x=\"24\" y=\"28\" width=\"140\" height=\"96\" rx=\"6\" fill=\"#263238\"/>"
          << "<rect x=\"32\" y=\"36\" width=\"124\" height=\"78\" fill=\"#4fc3f7\"/>"
          << "<rect x=\"84\" y=\"124\" width=\"20\" height=\"18\" fill=\"#455a64\"/>"
          << "<rect x=\"56\" y=\"142\" width=\"76\" height=\"8\" rx=\"3\" fill=\"#455a64\"/>"
          // the globe on its screen
          << "<circle cx=\"94\" cy=\"75\" r=\"26\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\"/>"
          << "<ellipse cx=\"94\" cy=\"75\" rx=\"11\" ry=\"26\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\"/>"
          << "<line x1=\"68\" y1=\"75\" x2=\"120\" y2=\"75\" stroke=\"#ffffff\" stroke-width=\"2\"/>"
          // cables
          << "<path d=\"M132,150 C180,178 200,170 232,150\" fill=\"none\" stroke=\"#1e88e5\" stroke-width=\"4\"/>"
          << "<path d=\"M320,118 C330,80 350,60 370,40\" fill=\"none\" stroke=\"#1e88e5\" stroke-width=\"4\"/>"
          << "</svg>";
        return s;
    }

    bool isVierGetallen(const wxString& tekst)
    {
        // The '\0' turns off wxSplit's escape character, which is a backslash by default. Empty
        // parts are kept, so "1..2.3" gives four parts and is refused below for the empty one.
        const wxArrayString delen = wxSplit(tekst, '.', '\0');
        if (delen.size() != 4)
            return false;
        for (const wxString& deel : delen)
        {
            if (deel.empty() || deel.length() > 3)
                return false;
            // Digits are tested one by one because ToULong by itself also takes a sign or leading
            // blanks.
            for (wxUniChar c : deel)
                if (c < '0' || c > '9')
                    return false;
            unsigned long waarde = 0;
            if (!deel.ToULong(&waarde, 10) || waarde > 255)
                return false;
        }
        return true;
    }
}

wxIMPLEMENT_DYNAMIC_CLASS(NetwerkDialoog, wxDialog);

wxBEGIN_EVENT_TABLE(NetwerkDialoog, wxDialog)
    EVT_RADIOBOX(ID_NETWERK_KEUZE, NetwerkDialoog::OnInterfaceKeuzeSelected)
    EVT_UPDATE_UI(ID_NETWERK_ADRES, NetwerkDialoog::OnAdresVeldUpdate)
wxEND_EVENT_TABLE()

NetwerkDialoog::NetwerkDialoog()
{
    Init();
}

NetwerkDialoog::NetwerkDialoog(wxWindow* parent, const ZembrelDesktopIPv4Socket& adres, wxWindowID id,
                               const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    zetAdres(adres);
}

// Both constructors call this first, so the pointers are null and the address and port have usable
// values before any control exists.
void NetwerkDialoog::Init()
{
    interfaceKeuze = nullptr;
    adresVeld = nullptr;
    poortVeld = nullptr;
    poort = 1024;
    adresTekst = wxS("0.0.0.0");
    specifiekAdres.clear();
    vasteAdressen.Clear();
    // The order matters: entry 0 and entry 1 belong to radio choices 0 and 1, and zetAdres and
    // OnInterfaceKeuzeSelected rely on that.
    vasteAdressen.Add(wxS("0.0.0.0"));
    vasteAdressen.Add(wxS("127.0.0.1"));
}

void NetwerkDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);

    auto* paneel = new wxPanel(this, ID_NETWERK_PANEEL, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND | wxALL, 2);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    // 256 x 169 dialog units, kept small enough for an 800 x 600 screen.
    wxSize maat = paneel->ConvertDialogToPixels(wxSize(256, 169));
    // One side over the limit is enough to replace both, so the picture then gets exactly the size
    // of its own drawing.
    if (maat.x > 384 || maat.y > 200)
        maat = wxSize(384, 200);
    auto* plaatje = new wxStaticBitmap(paneel, ID_NETWERK_PLAATJE, DesktopPlaatjes::tekenSVG(netwerkPlaatje(), maat));
    plaatje->SetToolTip(_("A gigabit ethernet network switch."));
    paneelSizer->Add(plaatje, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);

    auto* rij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(rij, 0, wxEXPAND | wxALL, 2);
    const wxString keuzes[] = {_("Use all network interfaces on this computer"),
                               _("Use the localhost interface (127.0.0.1)"), _("Specify the network interface address")};
    interfaceKeuze = new wxRadioBox(paneel, ID_NETWERK_KEUZE, _("Selection of the network interface"), wxDefaultPosition,
                                    wxDefaultSize, 3, keuzes, 1, wxRA_SPECIFY_COLS);
    interfaceKeuze->SetSelection(0);
    rij->Add(interfaceKeuze, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* rechts = new wxBoxSizer(wxVERTICAL);
    rij->Add(rechts, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    adresVeld = new wxTextCtrl(paneel, ID_NETWERK_ADRES, _("0.0.0.0"), wxDefaultPosition, wxDefaultSize, wxTE_CENTRE);
    adresVeld->SetToolTip(_("Specify a dotted IPv4 address here."));
    rechts->Add(adresVeld, 0, wxEXPAND | wxALL, 2);
    auto* poortRij = new wxBoxSizer(wxHORIZONTAL);
    rechts->Add(poortRij, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    poortRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Port :")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    poortVeld = new wxSpinCtrl(paneel, ID_NETWERK_POORT, wxS("1024"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               1024, 65535, 1024, wxS("wxSpinCtrl"));
    poortVeld->SetToolTip(_("A user assigned IPv4 port number can be specified in the range of 1024 to 65535."));
    poortRij->Add(poortVeld, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("&OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);

    // The validators work on the members themselves: the base class transfers copy adresTekst and
    // poort to the fields and back.
    adresVeld->SetValidator(wxTextValidator(wxFILTER_NONE, &adresTekst));
    poortVeld->SetValidator(DesktopGetalValidator(_("The port"), &poort));
}

void NetwerkDialoog::zetAdres(const ZembrelDesktopIPv4Socket& adres)
{
    adresTekst = adres.geefAdresTekst(false);
    // A stored port outside the spin control's range is brought inside it.
    poort = adres.geefPoort() < 1024 ? 1024 : adres.geefPoort();
    if (vasteAdressen.Index(adresTekst, true) != wxNOT_FOUND)
        specifiekAdres = geefEigenAdres();
    if (interfaceKeuze)
        interfaceKeuze->SetSelection(adresTekst == vasteAdressen[0] ? 0 : adresTekst == vasteAdressen[1] ? 1 : 2);
    if (adresVeld)
        adresVeld->ChangeValue(adresTekst);
    // Setting a selection from code sends no event, so the handler is called by hand. The field
    // must already hold adresTekst, because the handler reads it.
    wxCommandEvent leeg;
    OnInterfaceKeuzeSelected(leeg);
    if (poortVeld)
        DesktopGetalValidator::toonGetal(poortVeld, poort);
}

// Runs on a click in the radio box and from zetAdres; the event itself is not used.
void NetwerkDialoog::OnInterfaceKeuzeSelected(wxCommandEvent&)
{
    if (!interfaceKeuze || !adresVeld)
        return;
    const int keuze = interfaceKeuze->GetSelection();
    const wxString tekst = adresVeld->GetValue();
    // What the user typed is kept while a fixed choice is shown.
    if (vasteAdressen.Index(tekst, true) == wxNOT_FOUND)
        specifiekAdres = tekst;
    // ChangeValue, unlike SetValue, sends no text event. For choice 2 the field gets back the last
    // address that was not one of the fixed two, which may be empty.
    adresVeld->ChangeValue(keuze == 0 ? vasteAdressen[0] : keuze == 1 ? vasteAdressen[1] : specifiekAdres);
}

void NetwerkDialoog::OnAdresVeldUpdate(wxUpdateUIEvent& event)
{
    event.Enable(interfaceKeuze && interfaceKeuze->GetSelection() != 0);
}

bool NetwerkDialoog::TransferDataToWindow()
{
    return wxDialog::TransferDataToWindow();
}

// Returning false keeps the dialog open after OK. The order is address, port, then the base class,
// so a refused field is found before the validators write to the members.
bool NetwerkDialoog::TransferDataFromWindow()
{
    // Blanks around a pasted address are dropped before the check.
    const wxString tekst = adresVeld ? adresVeld->GetValue().Strip(wxString::both) : adresTekst;
    if (!isGeldigAdres(tekst))
    {
        DLOG_FOUT("NetwerkDialoog::TransferDataFromWindow")
            ("%s", _("The address") + wxS(" \"") + tekst + wxS("\" ")
                       + _("is neither a dotted IPv4 address (four numbers from 0 to 255) nor a host name that can be resolved."));
        return false;
    }
    // A port typed past the field's range is refused in words, never taken
    // as the range's end.
    long getal = 0;
    if (poortVeld && !DesktopGetalValidator::leesVeld(poortVeld, getal))
        return false;
    if (!wxDialog::TransferDataFromWindow())
        return false;
    if (poortVeld)
        poort = static_cast<int>(getal);
    // The base transfer has just copied the raw field text into adresTekst; the trimmed text that
    // was checked replaces it.
    adresTekst = tekst;
    return true;
}

// Accepts four dotted numbers or a host name with an IPv4 address. The name lookup can block the
// interface while the resolver waits for an answer.
bool NetwerkDialoog::isGeldigAdres(const wxString& tekst)
{
    if (tekst.empty())
        return false;
    // Text of digits and dots alone never reaches the resolver, which also takes short forms:
    // "127.1" would resolve there, but is refused here.
    bool alleenCijfersEnPunten = true;
    for (wxUniChar c : tekst)
        if (!((c >= '0' && c <= '9') || c == '.'))
            alleenCijfersEnPunten = false;
    if (alleenCijfersEnPunten)
        return isVierGetallen(tekst);
    // A host name: letters, digits, hyphens and dots only, and it resolves.
    for (wxUniChar c : tekst)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    // Only IPv4 results count, so a name with nothing but IPv6 addresses is refused. The socket
    // type saves getting each address once per type.
    addrinfo hint{};
    hint.ai_family = AF_INET;
    hint.ai_socktype = SOCK_STREAM;
    addrinfo* uitkomst = nullptr;
    if (::getaddrinfo(tekst.ToAscii().data(), nullptr, &hint, &uitkomst) != 0 || uitkomst == nullptr)
        return false;
    ::freeaddrinfo(uitkomst);
    return true;
}

// Gives the first IPv4 address of an interface that is up and not loopback, in the order the
// system lists them. If there is none, the full host name is looked up; if that fails too, the
// result is empty.
wxString NetwerkDialoog::geefEigenAdres()
{
    // The host name resolves to 127.0.1.1 on Debian: the interfaces first.
    ifaddrs* lijst = nullptr;
    wxString gevonden;
    if (::getifaddrs(&lijst) == 0)
    {
        for (ifaddrs* i = lijst; i != nullptr && gevonden.empty(); i = i->ifa_next)
        {
            // ifa_addr may be null for an interface without an address, so it is tested before the
            // family. The cast below is valid only for AF_INET entries.
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)
                || (i->ifa_flags & IFF_LOOPBACK))
                continue;
            char tekst[INET_ADDRSTRLEN] = {};
            const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
            if (::inet_ntop(AF_INET, &a->sin_addr, tekst, sizeof tekst))
                gevonden = wxString::FromAscii(tekst);
        }
        ::freeifaddrs(lijst);
    }
    if (gevonden.empty())
    {
        wxIPV4address adres;
        if (adres.Hostname(wxGetFullHostName()))
            gevonden = adres.IPAddress();
    }
    return gevonden;
}
