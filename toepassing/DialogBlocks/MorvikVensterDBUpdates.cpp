// The update check against the update server (now, and at start when the
// user switched that on), the context help and the about box.

#include "MorvikVensterDB.h"

#include "desktopFTPUpdater.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "zembrelWxConfig.h"

#include <wx/cshelp.h>
#include <wx/menu.h>

// Must keep the form "/group/key": the hint in controleerOpUpdate cuts it at the slashes into
// "Operationeel" and "UpdateServer".
const wxString MorvikVensterDB::updateServerSleutel = wxS("/Operationeel/UpdateServer");
const wxString MorvikVensterDB::updateMap = wxS("/pub/Morvik");

// Without a configuration or a stored value the result is empty. Blanks at both ends are removed,
// so a value of only spaces also counts as empty.
wxString MorvikVensterDB::geefUpdateServer() const
{
    wxString server;
    if (konfiguratie)
        konfiguratie->Read(updateServerSleutel, &server, wxEmptyString);
    return server.Strip(wxString::both);
}

// Both the start check and the menu command come through here; they differ only in the time value
// and in the two flags for silence and error messages.
int MorvikVensterDB::controleerOpUpdate(uint16_t tijd, bool stil, bool meldFouten)
{
    const FTPToegang toegang(geefUpdateServer(), true, true, wxS("anonymous"), wxEmptyString);
    ZembrelFTPUpdater updater(applikatie, toegang, updateMap, stil, meldFouten);
    if (konfiguratie)
    {
        // The hint tells the user where the server is set: BeforeLast leaves "/Operationeel" and
        // AfterFirst then removes the leading slash.
        const wxString groep = updateServerSleutel.BeforeLast('/').AfterFirst('/');
        updater.serverInstelling = _("Set the key") + wxS(" \"") + updateServerSleutel.AfterLast('/') + wxS("\" ") +
                                   _("in the group") + wxS(" [") + groep + wxS("] ") + _("of") + wxS(" ") +
                                   konfiguratie->geefLokaalPad() + wxS(".");
    }
    // Called after the updater is filled in and before it runs, so whatever the hook changes on it
    // counts for this run.
    if (updaterNaad)
        updaterNaad(updater);
    const int resultaat = updater.ga(tijd);
    // Can be read only after ga. Each check overwrites the flag, so a request to close from an
    // earlier check does not linger.
    afsluitenNaUpdate = updater.isAfsluitenGevraagd();
    return resultaat;
}

// Returns 1 without creating an updater when the switch is off. Otherwise the check runs silently,
// without error messages, and with half the time value of the manual one.
int MorvikVensterDB::controleerUpdateBijStart()
{
    if (!autoNieuweVersieControle.isAan())
        return 1;
    return controleerOpUpdate(5000, true, false);
}

void MorvikVensterDB::OnControleerNieuweVersieNuIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    controleerOpUpdate(10000, false, true);
}

void MorvikVensterDB::OnAutoNieuweVersieControleIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    autoNieuweVersieControle.wissel();
    // Set from the switch: a command that did not come from the menu
    // leaves the check mark as it was.
    zetVinkje(10107, autoNieuweVersieControle.isAan());
}

// With true the constructor itself starts the help mode and returns when that mode ends, so a
// local object is enough.
void MorvikVensterDB::OnHelpClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // The next click on a control shows its help text.
    wxContextHelp hulp(this, true);
}

// The static table holds untranslated texts; they are translated at each call, so the list follows
// the language in force at that moment.
wxArrayString MorvikVensterDB::geefVermeldingen()
{
    struct Vermelding
    {
        const char* tekst;
        const char* adres;
    };
    static const Vermelding vermeldingen[] = {
        {wxTRANSLATE("The SQLite3 self contained embeddable database."), "https://www.sqlite.org"},
        {wxTRANSLATE("The PNG and ZLib libraries."), "http://www.libpng.org"},
        {wxTRANSLATE("The Zint barcode generator project."), "https://www.zint.org.uk"},
        {wxTRANSLATE("Icons8. All the Icons you need. Guaranteed."), "https://icons8.com"},
        {wxTRANSLATE("The McDonnell F4 Phantom-II aircraft at the St Louis assembly plant."),
         "https://commons.wikimedia.org"},
        {wxTRANSLATE("The McDonnell F4 Phantom-II aircraft on the USS Ranger."), "https://commons.wikimedia.org"},
    };
    wxArrayString regels;
    for (const Vermelding& v : vermeldingen)
        regels.Add(wxGetTranslation(wxString::FromUTF8(v.tekst)) +
                   DesktopFunkties::tussenHaakjes(wxString::FromUTF8(v.adres), true));
    return regels;
}

void MorvikVensterDB::OnAboutClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // The box's picture at 200 x 266.
    wxIcon icoon;
    // If the picture cannot be loaded or converted, icoon stays empty and the box is still shown.
    const wxIcon groot = GetIconResource(wxS("afbeeldingen/MorvikDoorzichtig.png"));
    wxBitmap bitmap;
    if (groot.IsOk() && bitmap.CopyFromIcon(groot))
    {
        wxImage beeld = bitmap.ConvertToImage();
        // Both sizes are fixed, so a source with another ratio than 200 to 266 is stretched.
        beeld.Rescale(200, 266, wxIMAGE_QUALITY_HIGH);
        icoon.CopyFromBitmap(wxBitmap(beeld));
    }
    const wxString webAdres = wxS("https://www.zembrel.example");
    if (overNaad)
        overNaad(webAdres, icoon, geefVermeldingen());
    else
        applikatie->toonOver(webAdres, icoon, geefVermeldingen());
}
