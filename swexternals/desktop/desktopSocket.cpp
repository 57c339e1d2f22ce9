#include "desktopSocket.h"

#include "blokBuffer.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace
{
    const wxString adresSleutelVast = wxS("HuidigeHTTPServerAdres");
    const wxString poortSleutelVast = wxS("HuidigeHTTPServerPoort");
    const uint32_t standaardNetmasker = maakIPv4Woord(0, 255, 255, 255); // 255.255.255.0, first octet lowest

    // Empty text gives false, so leesTekst takes it down the name path, where it is refused.
    bool alleenCijfersEnPunten(const wxString& tekst)
    {
        if (tekst.empty())
            return false;
        for (wxUniChar c : tekst)
            if (!(c == '.' || (c >= '0' && c <= '9')))
                return false;
        return true;
    }
}

ZembrelDesktopIPv4Socket::ZembrelDesktopIPv4Socket() : IPv4Adres(127, 0, 0, 1), netmasker(standaardNetmasker)
{
    vulTabellen();
}

ZembrelDesktopIPv4Socket::ZembrelDesktopIPv4Socket(const wxString& adresTekst, uint16_t poort)
    : IPv4Adres(127, 0, 0, 1), netmasker(standaardNetmasker)
{
    vulTabellen();
    leesTekst(adresTekst, poort);
}

ZembrelDesktopIPv4Socket::ZembrelDesktopIPv4Socket(const BlokBuffer& adresTekst, uint16_t poort)
    : IPv4Adres(127, 0, 0, 1), netmasker(standaardNetmasker)
{
    vulTabellen();
    leesTekst(wxString::FromUTF8(adresTekst.naarString()), poort);
}

ZembrelDesktopIPv4Socket::ZembrelDesktopIPv4Socket(wxConfigBase* config, const wxString& adresSleutel,
                                                   const wxString& poortSleutel)
    : IPv4Adres(127, 0, 0, 1), netmasker(standaardNetmasker)
{
    vulTabellen();
    leesKonfiguratie(config, adresSleutel, poortSleutel);
}

void ZembrelDesktopIPv4Socket::vulTabellen()
{
    metVoorloopNul.clear();
    zonderVoorloopNul.clear();
    for (int i = 1; i <= 9; ++i)
    {
        metVoorloopNul.Add(wxString::Format("0%d", i));
        zonderVoorloopNul.Add(wxString::Format("%d", i));
    }
}

void ZembrelDesktopIPv4Socket::leesTekst(const wxString& adresTekst, uint16_t poort)
{
    zetPoort(poort);
    netmasker = standaardNetmasker;
    wxString tekst = adresTekst;
    tekst.Trim(true).Trim(false);
    normaliseer(tekst);

    // Numbers and dots only: a dotted quad or nothing. Never handed to the
    // resolver, which would read "1.2.3" or "300.1.1.1" in its own ways.
    if (alleenCijfersEnPunten(tekst))
    {
        // Parsed into a local address first, so a half-read quad never reaches this object.
        IPv4Adres gelezen(127, 0, 0, 1);
        geldig = IPv4Adres::leesUitTekst(BlokBuffer(tekst), gelezen);
        kopieerAdres(geldig ? gelezen : IPv4Adres(127, 0, 0, 1));
        return;
    }

    wxIPV4address wx;
    // Blanks inside the text are refused before the resolver is asked. That lookup can block the
    // calling thread.
    if (!tekst.empty() && tekst.find_first_of(wxS(" \t\r\n")) == wxString::npos && wx.Hostname(tekst))
    {
        converteerWX(wx);
        // converteerWX took over the port of wx, which was never set here, so the caller's port
        // has to be put back.
        zetPoort(poort);
        geldig = true;
        return;
    }
    // Neither a dotted quad nor a name that resolves: refused.
    kopieerAdres(IPv4Adres(127, 0, 0, 1));
    geldig = false;
}

void ZembrelDesktopIPv4Socket::normaliseer(wxString& tekst)
{
    // The '\0' turns off wxSplit's escape character, so a backslash in the text stays an ordinary
    // character.
    wxArrayString delen = wxSplit(tekst, '.', '\0');
    for (wxString& deel : delen)
    {
        if (deel.empty() || deel.find_first_not_of(wxS("0123456789")) != wxString::npos)
            continue;
        size_t eerste = deel.find_first_not_of('0');
        deel = eerste == wxString::npos ? wxString(wxS("0")) : deel.Mid(eerste);
    }
    tekst = wxJoin(delen, '.', '\0');
}

// A failure is only logged: the caller gets doel back either way and cannot tell from the result.
wxIPV4address& ZembrelDesktopIPv4Socket::converteer(wxIPV4address& doel) const
{
    wxString tekst = wxString::FromUTF8(naarTekst());
    normaliseer(tekst);
    if (!tekst.empty() && !doel.Hostname(tekst))
        DLOG_WAARSCHUWING("ZembrelDesktopIPv4Socket::converteer")
            ("%s", _("Unable to resolve") + DesktopFunkties::tussenAanhalingstekens(tekst, true) + _("to a domain name."));
    if (!doel.Service(geefPoort()))
        DLOG_WAARSCHUWING("ZembrelDesktopIPv4Socket::converteer")
            (_("Unable to resolve the given port (%d) to a service."), static_cast<int>(geefPoort()));
    return doel;
}

ZembrelDesktopIPv4Socket& ZembrelDesktopIPv4Socket::converteerWX(const wxIPV4address& bron)
{
    kopieerAdres(IPv4Adres(0, 0, 0, 0));
    netmasker = standaardNetmasker;
    zetPoort(bron.Service());
    wxArrayString delen = wxSplit(bron.IPAddress(), '.', '\0');
    bool fout = delen.size() != 4;
    for (size_t i = 0; i < 4 && i < delen.size(); ++i)
    {
        unsigned long getal = 0;
        if (delen[i].empty() || !delen[i].ToULong(&getal, 10) || getal > 255)
        {
            fout = true;
            continue;
        }
        zetOktet(static_cast<unsigned>(i), static_cast<uint8_t>(getal));
    }
    if (fout)
        DLOG_FOUT("ZembrelDesktopIPv4Socket::converteerWX")(_("Could not convert socket adres to numeric format."));
    geldig = !fout;
    return *this;
}

wxString ZembrelDesktopIPv4Socket::geefAdresTekst(bool metPoort) const
{
    wxString tekst = wxString::Format("%d.%d.%d.%d", geefOktet(0), geefOktet(1), geefOktet(2), geefOktet(3));
    if (metPoort)
        tekst += wxString::Format(":%d", static_cast<int>(geefPoort()));
    return tekst;
}

// Unlike geefAdresTekst this goes through the resolver, so it can be slow and its answer depends
// on the network.
wxString ZembrelDesktopIPv4Socket::geefHostTekst(bool metPoort) const
{
    wxIPV4address wx;
    converteer(wx);
    wxString tekst = wx.Hostname();
    if (metPoort)
        tekst += wxString::Format(":%d", static_cast<int>(geefPoort()));
    return tekst;
}

// Reads the same two fixed keys that schrijfKonfiguratie writes, whichever keys are passed.
// Without a configuration, or with values out of range, the defaults apply, and these count as
// valid.
void ZembrelDesktopIPv4Socket::leesKonfiguratie(wxConfigBase* config, const wxString&, const wxString&)
{
    netmasker = standaardNetmasker;
    geldig = true;
    const long standaardWoord = static_cast<long>(static_cast<int32_t>(IPv4Adres(127, 0, 0, 1).geefAdres()));
    long woord = standaardWoord;
    long poort = STANDAARD_POORT;
    if (config != nullptr)
    {
        woord = config->ReadLong(adresSleutelVast, standaardWoord);
        poort = config->ReadLong(poortSleutelVast, STANDAARD_POORT);
    }
    // Written as a signed 32-bit integer; a value outside that range is not
    // an address of ours.
    if (woord < INT32_MIN || woord > static_cast<long>(UINT32_MAX))
        woord = standaardWoord;
    // The cast undoes the signed storage: a stored -1 becomes 4294967295, which is
    // 255.255.255.255.
    zetAdres(static_cast<uint32_t>(woord));
    // The range is checked before narrowing; 70000 cast directly would silently become port 4464.
    zetPoort(poort >= 1 && poort <= 65535 ? static_cast<uint16_t>(poort) : STANDAARD_POORT);
}

void ZembrelDesktopIPv4Socket::schrijfKonfiguratie(wxConfigBase* config, const wxString&, const wxString&) const
{
    if (config == nullptr)
        return;
    // Words with the top bit set are written as negative numbers; leesKonfiguratie relies on the
    // same 32 bits coming back.
    config->Write(adresSleutelVast, static_cast<long>(static_cast<int32_t>(geefAdres())));
    config->Write(poortSleutelVast, static_cast<long>(geefPoort()));
}
