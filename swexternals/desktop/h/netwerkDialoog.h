#ifndef NETWERKDIALOOG_H
#define NETWERKDIALOOG_H

// The dialog in which the user chooses the interface and port the web
// server listens on: all interfaces, only this computer (127.0.0.1), or an
// address the user types. OK accepts only four numbers 0 to 255 or a host
// name that resolves; anything else is reported and the dialog stays open.

#include "desktopSocket.h"

#include <wx/dialog.h>
#include <wx/intl.h>

class wxRadioBox;
class wxSpinCtrl;
class wxTextCtrl;

#define ID_NETWERKDIALOOG 10000
#define ID_NETWERK_PANEEL 10001
#define ID_NETWERK_ADRES 10002
#define ID_NETWERK_KEUZE 10003
#define ID_NETWERK_PLAATJE 10004
#define ID_NETWERK_POORT 10005
#define SYMBOL_NETWERKDIALOOG_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class NetwerkDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(NetwerkDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    NetwerkDialoog();
    NetwerkDialoog(wxWindow* parent, const ZembrelDesktopIPv4Socket& adres, wxWindowID id = ID_NETWERKDIALOOG,
                   const wxString& caption = _("Network selection dialog"), const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = SYMBOL_NETWERKDIALOOG_STYLE);

    void Init();
    void CreateControls();
    void zetAdres(const ZembrelDesktopIPv4Socket& adres);

    void OnInterfaceKeuzeSelected(wxCommandEvent& event);
    void OnAdresVeldUpdate(wxUpdateUIEvent& event);

    bool TransferDataToWindow() override;
    // Refuses (with an error) an address that is neither four numbers 0 to
    // 255 nor a host name that resolves.
    bool TransferDataFromWindow() override;

    // Four decimal numbers 0 to 255 separated by dots, or a host name (not
    // only digits and dots) that the system resolves.
    static bool isGeldigAdres(const wxString& tekst);
    // This computer's first IPv4 address of an interface that is up and not
    // the loopback; the host name's address when there is none.
    static wxString geefEigenAdres();

    wxString geefAdresTekst() const { return adresTekst; }
    int32_t geefPoort() const { return poort; }

    wxRadioBox* interfaceKeuze;
    wxTextCtrl* adresVeld;
    wxSpinCtrl* poortVeld;
    int32_t poort;
    wxString adresTekst;
    wxString specifiekAdres;
    wxArrayString vasteAdressen;
};

#endif
