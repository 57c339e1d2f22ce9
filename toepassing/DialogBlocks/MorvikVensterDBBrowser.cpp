// The web browser window (10203), links of items and of the link field
// (10172, 10088, the field's own URL clicks and colour), the searches at a
// supplier (10075, 10173), and what the browser hands back to the entry
// fields.
//
// Links come from database files, which anyone may have written: a file
// link never starts a program, script or launcher and opens only after the
// user agreed; anything but http or https is loaded only after asking.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "MorvikVensterDBKonstanten.h"
#include "MorvikWebBrowser.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uri.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <algorithm>

namespace
{
    constexpr int BROWSER_KLEUR_VOLGER = 541;

    bool isWebSchema(const wxString& schema)
    {
        return schema.IsSameAs(wxS("http"), false) || schema.IsSameAs(wxS("https"), false);
    }
}

// ------------------------------------------------------------ the browser window

void MorvikVensterDB::OnToonWebBrowserIDClick(wxCommandEvent& event)
{
    if (!gebruikBrowser.isAan() && !isWebBrowserBeschikbaar())
    {
        zetVinkje(10203, false);
        DLOG_FOUT("MorvikVensterDB::OnToonWebBrowserIDClick")(
            "%s", _("The built-in web browser cannot run: no web engine (WebKit2GTK) was found."));
        return;
    }
    const bool aan = gebruikBrowser.wisselEnIsAan();
    zetVinkje(10203, aan);
    if (aan)
    {
        if (!webBrowser)
            webBrowser = new MorvikWebBrowser(this, applikatie, MorvikWebBrowser::ID_MORVIKWEBBROWSER,
                                              _("The Morvik Web Browser"), wxDefaultPosition, wxDefaultSize,
                                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX |
                                                  wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxDIALOG_NO_PARENT);
        // Where it was, as large as it was and maximised when it was; the
        // first time where the main window is.
        if (!webBrowserPlek.heeftPlaats())
            webBrowserPlek.zet(wxRect(GetPosition(), webBrowserPlek.geefPlek().GetSize()));
        webBrowserPlek.plaats(*webBrowser);
        zetKleurVolger(BROWSER_KLEUR_VOLGER, [this](const wxColour& kleur) {
            if (webBrowser)
                webBrowser->zetAchtergrondKleur(kleur);
        });
        if (!terminalModus)
            webBrowser->Show(true);
        return;
    }
    if (!webBrowser)
        return;
    webBrowserPlek.laatLos();
    zetKleurVolger(BROWSER_KLEUR_VOLGER, nullptr);
    // Integer 1: the browser closes itself and goes on its own.
    if (event.GetInt() == 0)
    {
        webBrowser->Hide();
        webBrowser->Destroy();
    }
    webBrowser = nullptr;
}

void MorvikVensterDB::sluitWebBrowserAf()
{
    wxCommandEvent sluiten(wxEVT_MENU, 10203);
    sluiten.SetInt(1);
    sluiten.SetEventObject(this);
    ProcessWindowEvent(sluiten);
}

void MorvikVensterDB::meldUitBrowser(const wxString& tekst)
{
    zetStatusTekst(tekst, 3);
}

int MorvikVensterDB::geefGebruikBrowser()
{
    return gebruikBrowser.isAan() ? 1 : 0;
}

MorvikWebBrowser* MorvikVensterDB::zetBrowserAan()
{
    if (!webBrowser)
    {
        // A link clicked while the browser is off switches it on.
        if (gebruikBrowser.isAan())
            gebruikBrowser.zet(0);
        wxCommandEvent aan(wxEVT_MENU, 10203);
        aan.SetEventObject(this);
        OnToonWebBrowserIDClick(aan);
    }
    return webBrowser;
}

void MorvikVensterDB::laadInBrowser(const wxString& url)
{
    if (laadURLNaad)
        laadURLNaad(url);
    else if (MorvikWebBrowser* browser = zetBrowserAan())
        browser->laadURL(url);
}

void MorvikVensterDB::toonPaginaInBrowser(const wxFileName& pagina, const wxString& basisUrl)
{
    if (toonExportPagina)
    {
        toonExportPagina(pagina, basisUrl);
        return;
    }
    // By its file's address: the page takes its own place in the history.
    if (pagina.FileExists())
        if (MorvikWebBrowser* browser = zetBrowserAan())
            browser->laadURL(basisUrl);
}

// ------------------------------------------------------------ links

int MorvikVensterDB::maakURL(wxString& link, wxURI& url, wxString* bestand)
{
    link.Trim(true);
    link.Replace(wxS("\n"), wxEmptyString);
    link.Replace(wxS("\r"), wxEmptyString);
    link.Replace(wxS("\t"), wxEmptyString);
    url = wxURI(link);
    if (!url.HasScheme())
    {
        url = wxURI(maakZoekURL(zoekMachineURLs, huidigeZoekMachine, codeerZoekTekst(link)));
        return 1;
    }
    if (url.GetScheme() == wxS("file"))
    {
        const wxString pad = MorvikWebBrowser::bestandsPadVan(link);
        if (pad.empty())
            return 2;
        wxString gevonden;
        if (wxFileName(pad).IsAbsolute())
        {
            if (wxFileName::FileExists(pad))
                gevonden = pad;
        }
        else if (applikatie->isOpen())
        {
            // Relative to the database file's path taken as a folder.
            wxFileName naast(applikatie->geefBestandsNaam().GetFullPath() + wxFileName::GetPathSeparator() + pad);
            if (naast.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE) &&
                naast.FileExists())
                gevonden = naast.GetFullPath();
        }
        if (gevonden.empty())
            return 2;
        if (bestand)
            *bestand = gevonden;
        return 0;
    }
    return url.HasServer() ? 0 : 2;
}

bool MorvikVensterDB::magBestandOpenen(const wxString& pad)
{
    struct stat info {};
    bool veilig = ::stat(pad.fn_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                  (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0 &&
                  !wxFileName(pad).GetExt().IsSameAs(wxS("desktop"), false);
    if (veilig)
    {
        // A script runs whatever its first line names.
        wxFFile bestand(pad, wxS("rb"));
        char begin[2] = {0, 0};
        veilig = bestand.IsOpened() && !(bestand.Read(begin, 2) == 2 && begin[0] == '#' && begin[1] == '!');
    }
    if (!veilig)
    {
        wxMessageBox(_("This link names a program, a script, a launcher or no regular file:") + wxS("\n") + pad +
                         wxS("\n") + _("Morvik does not open it."),
                     _("Open a link"), wxOK | wxICON_WARNING | wxCENTRE, this);
        return false;
    }
    return DesktopFunkties::vraagJa(_("Open this file with its default application?") + wxS("\n") + pad,
                                    _("Open a link"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this);
}

void MorvikVensterDB::openGemaakteLink(int resultaat, const wxURI& url, const wxString& bestand,
                                       const wxString& zoekURL)
{
    if (resultaat == 2)
        return;
    if (resultaat == 0 && url.GetScheme() == wxS("file"))
    {
        if (!magBestandOpenen(bestand))
            return;
        if (standaardApplikatieNaad)
            standaardApplikatieNaad(bestand);
        else
        {
            wxLogNull stil;
            wxLaunchDefaultApplication(bestand);
        }
        return;
    }
    const wxString adres = resultaat == 1 ? zoekURL : url.BuildURI();
    if (!isWebSchema(wxURI(adres).GetScheme()) &&
        !DesktopFunkties::vraagJa(_("This link is no web address (http or https):") + wxS("\n") + adres + wxS("\n") +
                                      _("Do you want to open it all the same?"),
                                  _("Open a link"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this))
        return;
    laadInBrowser(adres);
}

void MorvikVensterDB::openLink(const wxString& link)
{
    wxString tekst = link;
    wxURI url;
    wxString bestand;
    const int resultaat = maakURL(tekst, url, &bestand);
    openGemaakteLink(resultaat, url, bestand, url.BuildURI());
}

void MorvikVensterDB::linkVeldURLHandler(wxTextUrlEvent& event)
{
    // A left click on a link shown in the field.
    if (!event.GetMouseEvent().LeftUp())
    {
        event.Skip();
        return;
    }
    wxString tekst = urlVeld->GetValue();
    wxURI url;
    wxString bestand;
    // A text that only became a search is no link to follow.
    if (maakURL(tekst, url, &bestand) == 0)
        openGemaakteLink(0, url, bestand, wxString());
}

void MorvikVensterDB::OnLinkVeldTextUpdated(wxCommandEvent&)
{
    wxString tekst = urlVeld->GetValue();
    wxURI url;
    const bool goed = maakURL(tekst, url) == 0;
    const wxColour kleur = wxTheColourDatabase->Find(goed ? wxS("GREEN") : wxS("RED"));
    urlVeld->SetForegroundColour(kleur);
    // GTK's multi-line field gives a new colour only to text written after
    // it: the text already there is coloured as a whole.
    urlVeld->SetStyle(0, urlVeld->GetLastPosition(), wxTextAttr(kleur));
    urlVeld->SetDefaultStyle(wxTextAttr(kleur));
    urlVeld->Refresh();
    // The colour says whether the text opens as a link; as a criterion the
    // text is used as it stands, like every other field of the form, so
    // the grid never keeps filtering on a link the field no longer shows.
    // An emptied field is no criterion at once, also for a refresh before
    // the query comes.
    if (tekst.empty() && gridBasis)
        gridBasis->zetUrlFilter(wxEmptyString);
    herstartQueryTimer();
}

void MorvikVensterDB::OnOpenLinkIDClick(wxCommandEvent&)
{
    openLink(urlVeld->GetValue());
}

void MorvikVensterDB::OnOpenLinkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gebruikBrowser.isAan() && urlVeld && !urlVeld->IsEmpty());
}

void MorvikVensterDB::OnLaadItemURLIDClick(wxCommandEvent&)
{
    const std::vector<int> rijen = geefGeselekteerdeRijen();
    if (rijen.size() != 1 || !grid->GetTable())
        return;
    openLink(grid->GetTable()->GetValue(rijen[0], 12));
}

void MorvikVensterDB::OnLaadItemURLUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && gridBasis && gridBasis->geefModus() == 0 &&
                 grid->GetSelectionMode() == wxGrid::wxGridSelectRows && telGeselekteerd() == 1 &&
                 gebruikBrowser.isAan());
}

// ------------------------------------------------------------ supplier searches

bool MorvikVensterDB::geefLeverancierSjabloon(wxString& sjabloon)
{
    // After the list was edited, reset or restored no supplier is chosen.
    const int keuze = leverancierKeuze->GetSelection();
    if (keuze < 0 || static_cast<size_t>(keuze) >= leverancierURLs.size())
    {
        zetStatusTekst(_("Choose a supplier in the supplier list first."), 3);
        return false;
    }
    sjabloon = leverancierURLs[static_cast<size_t>(keuze)];
    if (!MorvikVensterDBKonstanten::isWebURL(sjabloon))
    {
        zetStatusTekst(_("The supplier's search address is no web address (http or https)."), 3);
        return false;
    }
    return true;
}

void MorvikVensterDB::OnZoekBijLeverancierIDClick(wxCommandEvent&)
{
    wxString sjabloon;
    if (!geefLeverancierSjabloon(sjabloon))
        return;
    const wxString nummer = streepjesKodeVeld->GetValue();
    const wxString term = nummer.empty() ? maakZoekTerm(naamVeld->GetValue(), verpakkingVeld->GetValue(),
                                                        fabrikantVeld->GetValue(), wxString())
                                         : codeerZoekTekst(nummer);
    laadInBrowser(sjabloon + term);
}

void MorvikVensterDB::OnZoekBijLeverancierUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gebruikBrowser.isAan() && streepjesKodeVeld && naamVeld &&
                 (!streepjesKodeVeld->IsEmpty() || !naamVeld->IsEmpty()));
}

void MorvikVensterDB::zoekOnderdeelBijLeverancierHandler(wxCommandEvent&)
{
    if (!gridBasis || gridBasis->geefModus() != 0 || !grid->GetTable())
        return;
    const std::vector<int> rijen = geefGeselekteerdeRijen();
    if (rijen.size() != 1)
        return;
    const wxString nummer = grid->GetTable()->GetValue(rijen[0], 5);
    if (nummer.empty())
        return;
    wxString sjabloon;
    if (!geefLeverancierSjabloon(sjabloon))
        return;
    laadInBrowser(sjabloon + codeerZoekTekst(nummer));
}

void MorvikVensterDB::OnZoekOnderdeelBijLeverancierUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridBasis->geefModus() == 0 && controleerSelektie(2, false) && gebruikBrowser.isAan());
}

// ------------------------------------------------------------ from the browser

void MorvikVensterDB::zetBrowserTekst(wxWindow* veld, const wxString& tekst)
{
    wxString waarde = tekst;
    waarde.Trim(true).Trim(false);
    // Setting the value raises the field's text event, as typing does.
    if (zoekMethode != 2)
        simpelZoeken->SetValue(waarde);
    else if (auto* tekstVeld = wxDynamicCast(veld, wxTextCtrl))
        tekstVeld->SetValue(waarde);
    else if (auto* box = wxDynamicCast(veld, wxComboBox))
        box->SetValue(waarde);
    else if (auto* rijk = wxDynamicCast(veld, wxRichTextCtrl))
        rijk->SetValue(waarde);
}

void MorvikVensterDB::zetURLUitBrowser(const wxString& tekst)
{
    zetBrowserTekst(urlVeld, tekst);
}

void MorvikVensterDB::zetNaamUitBrowser(const wxString& tekst)
{
    zetBrowserTekst(naamVeld, tekst);
}

void MorvikVensterDB::zetVerpakkingUitBrowser(const wxString& tekst)
{
    zetBrowserTekst(verpakkingVeld, tekst);
}

void MorvikVensterDB::zetOnderdeelNummerUitBrowser(const wxString& tekst)
{
    zetBrowserTekst(streepjesKodeVeld, tekst);
}

void MorvikVensterDB::zetBeschrijvingUitBrowser(const wxString& tekst)
{
    zetBrowserTekst(beschrijvingVeld, tekst);
}
