// The menu "Version control" and the set-up items of version control: the
// window's DesktopVBS, the check that employs it for the open database,
// the requests, commit, update, revert and custom command, and the three
// switches. Update, revert and custom command work on the closed file and
// start the database again afterwards.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "desktopVBS.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace
{
    // The project-view tool beside the collection-view tool.
    constexpr int PROJEKT_VIEW_TOOL = 10230;
}

void MorvikVensterDB::maakVersiebeheer()
{
    // Fields 0 and 1 hold the language flag and the access lock: the texts
    // go where the window writes its own.
    vbs = new DesktopVBS(this, konfiguratie, statusBar, 3, 4);

    // The menu as the settings say.
    zetVBSKeuze();
    zetVinkje(ID_VBSSTIL, vbs->isStilleUpdateCommit() == 1);
    zetVinkje(ID_VBSAUTOUPDATE, vbs->isAutoUpdate() == 1);
    zetVinkje(ID_VBSAUTOCOMMIT, vbs->isAutoCommit() == 1);

    // The start and the stop reach the file through these.
    VBSKoppeling koppeling;
    koppeling.soort = [this] { return vbs ? vbs->geefSoort() : 0; };
    koppeling.isAutoUpdate = [this] { return vbs && vbs->isAutoUpdate() == 1; };
    koppeling.isAutoCommit = [this] { return vbs && vbs->isAutoCommit() == 1; };
    koppeling.isActueel = [this] { return vbs ? applikatie->isDatabaseActueelInVBS(*vbs) : 1; };
    koppeling.isOngewijzigd = [this] { return vbs ? applikatie->isDatabaseOngewijzigdInVBS(*vbs) : 1; };
    koppeling.update = [this](bool alleenLezen) { return vbs ? applikatie->updateDatabaseUitVBS(*vbs, alleenLezen) : 2; };
    koppeling.herstel = [this](bool alleenLezen) {
        return vbs ? applikatie->herstelDatabaseUitVBS(*vbs, alleenLezen) : 2;
    };
    // Only the stop commits through here, and the file is closed after it.
    koppeling.commit = [this] { return vbs ? applikatie->commitDatabaseNaarVBS(*vbs, false, true) : 1; };
    zetVBSKoppeling(koppeling);
    applikatie->zetVBSKoppeling([this] { return geefActieveVBS(); },
                                [this](int32_t soort) { controleerVBSInstelling(soort); });

    // Files that went away since the last run leave the history.
    if (applikatie->controleerGeschiedenisBestanden(bestandGeschiedenis))
    {
        konfiguratie->SetPath(wxS("/Operationeel/GekozenBestanden"));
        bestandGeschiedenis.Save(*konfiguratie);
        konfiguratie->SetPath(wxS("/"));
        konfiguratie->Flush();
    }
}

void MorvikVensterDB::ruimVersiebeheerOp()
{
    zetVBSKoppeling({});
    // Its destructor writes the settings.
    delete vbs;
    vbs = nullptr;
}

void MorvikVensterDB::zetVBSKeuze()
{
    wxMenuBar* balk = GetMenuBar();
    if (!balk || !vbs)
        return;
    const int32_t soort = vbs->geefSoort();
    const int id = soort == DesktopVBS::SVN ? ID_VBSSVN : soort == DesktopVBS::GIT ? ID_VBSGIT : ID_VBSGEEN;
    if (balk->FindItem(id))
        balk->Check(id, true);
}

bool MorvikVensterDB::isVBSGebruikt() const
{
    const wxMenuBar* balk = GetMenuBar();
    return balk && balk->FindItem(ID_VBSGEBRUIKEN) && balk->IsChecked(ID_VBSGEBRUIKEN);
}

void MorvikVensterDB::laatViewToolsLos()
{
    for (int id : {static_cast<int>(ID_VERZAMELINGMODUS), PROJEKT_VIEW_TOOL})
        if (hoofdToolBar && hoofdToolBar->FindById(id))
            hoofdToolBar->ToggleTool(id, false);
}

void MorvikVensterDB::stopVoorVBS(int32_t& modus, bool& alleenLezen)
{
    modus = gridBasis->geefModus();
    alleenLezen = applikatie->isAlleenLezen();
    plekVoorVBS = bewaarGridPlek();
    morvikStop(false);
    gridBasis->zetModus(2);
    laatViewToolsLos();
    zetNietsBezigStatus();
}

void MorvikVensterDB::toonGeslotenToestand()
{
    // A file that could not be opened again: the window says no database
    // is open, as after a close.
    if (!applikatie->isOpen())
        morvikStart(false, false, false);
}

void MorvikVensterDB::toonNaMisluktVBS(int32_t modus)
{
    // The file is open again after a failed command: shown as before, not
    // left without grid while it counts as open.
    if (applikatie->isOpen())
        startNaVBS(modus, false);
    else
        toonGeslotenToestand();
}

wxString MorvikVensterDB::vbsFoutTekst(const wxString& kop, int resultaat) const
{
    // A tool that could not be started is the cause, and its path the
    // first thing to look at.
    if (resultaat == 3 && vbs)
        return kop + wxS(" ") + vbs->geefNietGestartTekst();
    // Nothing could be asked of the repository: the file's folder is no
    // working copy of the tool, in the tool's own words where it gave some.
    if (resultaat == MorvikApplikatie::NIET_TE_CONTROLEREN && vbs)
    {
        wxString tekst = kop + wxS(" ") + _("The database file") +
                         zetTussenAanhalingstekens(applikatie->geefBestandsNaam().GetFullPath(), true) +
                         _("does not lie in a working copy of") + wxS(" ") + vbs->geefSoortTekst() + wxS(".");
        if (!vbs->geefFoutRegels().empty())
            tekst += wxS(" (") + vbs->geefFoutRegels()[0] + wxS(")");
        return tekst;
    }
    return kop;
}

bool MorvikVensterDB::startNaVBS(int32_t modus, bool metVBSControle)
{
    if (morvikStart(true, false, metVBSControle) != 0)
        return false;
    gridBasis->zetModus(modus);
    toonViewOpnieuw(modus, plekVoorVBS);
    plekVoorVBS = GridPlek();
    return true;
}

// ---------------------------------------------------------------- set-up

void MorvikVensterDB::vbsKeuzeHandler(wxCommandEvent& event)
{
    const int32_t gewenst = event.GetId() == ID_VBSGEEN  ? DesktopVBS::GEEN
                            : event.GetId() == ID_VBSSVN ? DesktopVBS::SVN
                                                         : DesktopVBS::GIT;
    const int resultaat = vbs->selekteer(gewenst);
    if (resultaat == 0 && gewenst == DesktopVBS::GEEN)
    {
        // Only the marks: the switches keep their values for later.
        zetVinkje(ID_VBSSTIL, false);
        zetVinkje(ID_VBSAUTOUPDATE, false);
        zetVinkje(ID_VBSAUTOCOMMIT, false);
    }
    // The kind in force: a cancel switched it off, an unfit file kept it.
    zetVBSKeuze();
}

void MorvikVensterDB::OnVBSStilIDClick(wxCommandEvent& event)
{
    vbs->zetStilleUpdateCommit(event.IsChecked() ? 1 : 0);
    zetVinkje(ID_VBSSTIL, vbs->isStilleUpdateCommit() == 1);
}

void MorvikVensterDB::OnVBSAutoUpdateIDClick(wxCommandEvent& event)
{
    vbs->zetAutoUpdate(event.IsChecked() ? 1 : 0);
    zetVinkje(ID_VBSAUTOUPDATE, vbs->isAutoUpdate() == 1);
}

void MorvikVensterDB::OnVBSAutoCommitIDClick(wxCommandEvent& event)
{
    vbs->zetAutoCommit(event.IsChecked() ? 1 : 0);
    zetVinkje(ID_VBSAUTOCOMMIT, vbs->isAutoCommit() == 1);
}

// ---------------------------------------------------------------- enabling

void MorvikVensterDB::OnVBSGebruikUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isGeheugenDB() && vbs && vbs->geefSoort() != DesktopVBS::GEEN);
}

void MorvikVensterDB::vbsUIHandler(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isGeheugenDB() && vbs && vbs->geefSoort() != DesktopVBS::GEEN &&
                 isVBSGebruikt());
}

void MorvikVensterDB::OnVBSRevertUpdate(wxUpdateUIEvent& event)
{
    vbsUIHandler(event);
}

void MorvikVensterDB::OnVBSSchakelaarUpdate(wxUpdateUIEvent& event)
{
    event.Enable(vbs && vbs->geefSoort() != DesktopVBS::GEEN && isVBSGebruikt());
}

// ---------------------------------------------------------------- employing

void MorvikVensterDB::OnVBSGebruikIDClick(wxCommandEvent& event)
{
    // The choice is stored with the file: on one replaced under us it is
    // refused in the one sentence, and the item stays as it was.
    if (applikatie->isOpen() && weigerVBSOpVervangenBestand())
    {
        if (wxMenuItem* item = GetMenuBar() ? GetMenuBar()->FindItem(ID_VBSGEBRUIKEN) : nullptr)
            item->Check(!event.IsChecked());
        return;
    }
    controleerVBSInstelling(event.IsChecked() && vbs ? vbs->geefSoort() : 0);
}

void MorvikVensterDB::controleerVBSInstelling(int32_t soort)
{
    wxMenuBar* balk = GetMenuBar();
    wxMenuItem* item = balk ? balk->FindItem(ID_VBSGEBRUIKEN) : nullptr;
    if (!item)
        return;
    const wxString standaard = _("Employ Version Control for this database");
    if (soort == 0)
    {
        item->SetItemLabel(standaard);
        item->Check(false);
        return;
    }

    // A kind the file records that we do not know counts as none.
    int32_t vastgelegd = applikatie->leesDBOverzicht().versieBeheerSoort;
    if (vastgelegd < 0 || vastgelegd > 2)
        vastgelegd = 0;
    if (soort == vastgelegd)
    {
        item->SetItemLabel(geefVBSNaam(vastgelegd) + wxS(" ") + _("is used for this database"));
        item->Check(true);
        return;
    }

    const wxString ingesteld = vbs ? vbs->geefSoortTekst() : geefVBSNaam(0);
    bool overstappen = true;
    if (vastgelegd != 0)
    {
        wxMessageDialog vraag(this,
                              _("Morvik is configured for using this VCS:") + wxS(" ") + ingesteld + wxS(" ") +
                                  _("but this database is controlled by") + wxS(" ") + geefVBSNaam(vastgelegd) +
                                  wxS(".") + _("Do you want to switch to") + wxS(" ") + ingesteld + wxS("?"),
                              _("VCS difference noticed between program and database."),
                              wxYES_NO | wxICON_QUESTION | wxCENTRE);
        overstappen = DesktopFunkties::isJa(vraag);
    }
    if (overstappen)
    {
        item->SetItemLabel(ingesteld + wxS(" ") + _("is used for this database"));
        item->Check(true);
    }
    else
    {
        item->SetItemLabel(standaard);
        item->Check(false);
    }
}

// ---------------------------------------------------------------- requests

void MorvikVensterDB::vbsStatusHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (applikatie->isOpen())
        vbs->verzoekStatus(applikatie->geefBestandsNaam(), false);
}

void MorvikVensterDB::OnVBSInfoIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (applikatie->isOpen())
        vbs->verzoekInfo(applikatie->geefBestandsNaam());
}

void MorvikVensterDB::OnVBSListIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (applikatie->isOpen())
        vbs->verzoekList(applikatie->geefBestandsNaam());
}

// ---------------------------------------------------------------- commit

bool MorvikVensterDB::weigerVBSOpVervangenBestand()
{
    // Said in one sentence; the window stays as it is.
    if (!applikatie->weigerVervangenBestand())
        return false;
    herhaalQueryNaDatabaseWerk();
    zetStatusTekst(_("Version control did not get the database file: it was replaced or deleted under this program."), 4);
    return true;
}

void MorvikVensterDB::vbsCommitHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || weigerVBSOpVervangenBestand())
        return;
    bool forceer = false;
    if (!applikatie->isGewijzigd())
    {
        wxMessageDialog vraag(this,
                              _("The database was not altered. However, you could proceed with the commit. Would you "
                                "like to commit anyway?"),
                              _("Database was not altered"), wxYES_NO | wxNO_DEFAULT | wxCENTRE);
        forceer = DesktopFunkties::isJa(vraag);
    }

    wxBusyCursor bezig;
    const int resultaat = applikatie->commitDatabaseNaarVBS(*vbs, forceer);
    wxString tekst;
    switch (resultaat)
    {
    case 0:
        tekst = _("The database commit to version control was executed successfully.");
        break;
    case 1:
        if (applikatie->isSavepointModus())
            tekst = _("The database commit to version control was not carried out, because save point mode is active.");
        else if (applikatie->isGeheugenDB())
            tekst =
                _("The database commit to version control was not carried out, because the database is a memory database!");
        else if (!applikatie->isGewijzigd())
            tekst = _("The database commit to version control was not carried out, because the database was not altered.");
        else
            tekst = _("The database commit to version control was not carried out, because no version control is "
                      "chosen.");
        DLOG_WAARSCHUWING("MorvikVensterDB::vbsCommitHandler")("%s", tekst);
        break;
    case 5:
        // The user said No to the tool's own question: nothing to report.
        tekst = _("The database commit to version control was not carried out.");
        break;
    default:
        tekst = vbsFoutTekst(_("Error when committing the database to version control."), resultaat);
        DLOG_FOUT("MorvikVensterDB::vbsCommitHandler")("%s", tekst);
        break;
    }
    zetStatusTekst(tekst, 4);
}

// ---------------------------------------------------------------- update

void MorvikVensterDB::vbsUpdateHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || weigerVBSOpVervangenBestand())
        return;
    wxBusyCursor bezig;
    wxString tekst;
    const int actueel = applikatie->isDatabaseActueelInVBS(*vbs);
    if (actueel == MorvikApplikatie::NIET_TE_CONTROLEREN)
    {
        // Never "no newer version": nothing was looked for.
        tekst = vbsFoutTekst(_("Update result: whether the repository holds a newer version could not be checked, and "
                               "the database was not updated."),
                             actueel);
        DLOG_FOUT("MorvikVensterDB::vbsUpdateHandler")("%s", tekst);
        zetStatusTekst(tekst, 4);
        return;
    }
    if (actueel == 1)
    {
        tekst = _("Update result: no newer version was found in the repository.");
        DLOG_BERICHT("MorvikVensterDB::vbsUpdateHandler")("%s", tekst);
        zetStatusTekst(tekst, 4);
        return;
    }
    if (actueel != 0)
    {
        tekst = vbsFoutTekst(_("Error when updating the database from version control."), actueel);
        DLOG_FOUT("MorvikVensterDB::vbsUpdateHandler")("%s", tekst);
        zetStatusTekst(tekst, 4);
        return;
    }

    if (applikatie->isGewijzigd())
    {
        wxMessageDialog vraag(this,
                              _("You requested an update from the version control repository.") + wxS("\n") +
                                  _("You have local changes, therefore an update might result in a version control "
                                    "conflict situation .") +
                                  wxS("\n") + _("Do you want to proceed?"),
                              _("You will lose local changes when you proceed."),
                              wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE);
        if (!DesktopFunkties::isJa(vraag))
            return;
    }

    int32_t modus = 2;
    bool alleenLezen = false;
    stopVoorVBS(modus, alleenLezen);
    kiesView(2);
    const int resultaat = applikatie->updateDatabaseUitVBS(*vbs, alleenLezen);
    switch (resultaat)
    {
    case 0:
        tekst = _("The database update from version control was executed successfully.");
        startNaVBS(modus, false);
        break;
    case 1:
        tekst = _("The database update from version control was not carried out, because the database was not open.");
        DLOG_WAARSCHUWING("MorvikVensterDB::vbsUpdateHandler")("%s", tekst);
        break;
    case 5:
    case MorvikApplikatie::ANDER_HOUDT_BESTAND:
        // Declined at the tool's own question, or left to the program that
        // holds it (said): the file is as it was.
        startNaVBS(modus, false);
        tekst = _("The database update from version control was not carried out.");
        break;
    default:
        tekst = vbsFoutTekst(_("Error when updating the database from version control."), resultaat);
        DLOG_FOUT("MorvikVensterDB::vbsUpdateHandler")("%s", tekst);
        toonNaMisluktVBS(modus);
        break;
    }
    zetStatusTekst(tekst, 4);
}

// ---------------------------------------------------------------- revert

void MorvikVensterDB::OnVBSRevertIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || weigerVBSOpVervangenBestand())
        return;
    wxMessageDialog vraag(this,
                          _("You requested a reversion from the version control repository.") + wxS("\n") +
                              _("All local changes will be discarded and lost.") + wxS("\n") +
                              _("Do you want to proceed?"),
                          _("Reversion will cause the loss of local changes."),
                          wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE);
    if (!DesktopFunkties::isJa(vraag))
        return;
    // The tool's own question too, before anything goes: what is typed in
    // a cell is a local change, and it goes unstored only with the revert.
    if (!vbs->bevestigVooraf(DesktopVBS::Wijziging::revert, applikatie->geefBestandsNaam()))
    {
        zetStatusTekst(_("The database reversion from the version control repository was not carried out."), 4);
        return;
    }
    verwerpCelBewerking();

    int32_t modus = 2;
    bool alleenLezen = false;
    stopVoorVBS(modus, alleenLezen);
    const int resultaat = applikatie->herstelDatabaseUitVBS(*vbs, alleenLezen);
    wxString tekst;
    switch (resultaat)
    {
    case 0:
        startNaVBS(modus, true);
        tekst = _("The database reversion from the version control repository was executed successfully.");
        break;
    case 1:
        startNaVBS(modus, true);
        tekst = _("The database reversion from the version control repository was not carried out, because it is a "
                  "memory database!");
        DLOG_WAARSCHUWING("MorvikVensterDB::OnVBSRevertIDClick")("%s", tekst);
        break;
    case 5:
        // Declined at the tool's own question: the file is as it was.
        startNaVBS(modus, true);
        tekst = _("The database reversion from the version control repository was not carried out.");
        break;
    case MorvikApplikatie::ANDER_HOUDT_BESTAND:
        // Left to the program that holds it (said): the start would only
        // say so again.
        startNaVBS(modus, false);
        tekst = _("The database reversion from the version control repository was not carried out.");
        break;
    default:
        tekst = vbsFoutTekst(_("Error when reverting the database from the version control repository."), resultaat);
        DLOG_FOUT("MorvikVensterDB::OnVBSRevertIDClick")("%s", tekst);
        toonNaMisluktVBS(modus);
        break;
    }
    // An answer the revert never came to use is not the next one's.
    vbs->vergeetBevestiging();
    zetStatusTekst(tekst, 4);
}

// ---------------------------------------------------------------- custom

void MorvikVensterDB::vbsCustomHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || weigerVBSOpVervangenBestand())
        return;
    // Typed while the file is still ours, with its stamp: closed, it could
    // be taken by another program meanwhile. Cancel changes nothing.
    const wxFileName bestand = applikatie->geefBestandsNaam();
    const int gevraagd = vbs->vraagKommando(bestand);
    if (gevraagd == 1 || gevraagd == 5)
        return;
    if (gevraagd != 0)
    {
        DLOG_FOUT("MorvikVensterDB::vbsCustomHandler")
        ("%s", _("Error when executing a custom command in version control."));
        return;
    }
    int32_t modus = 2;
    bool alleenLezen = false;
    stopVoorVBS(modus, alleenLezen);

    // The user's command may change the file: it runs on the closed file.
    int resultaat = -1;
    const int heropend =
        applikatie->werkOpGeslotenBestand(alleenLezen, [&] { return vbs->voerKommandoUit(bestand); }, resultaat);
    if (resultaat == 2 || resultaat == 3 || resultaat == -1)
    {
        DLOG_FOUT("MorvikVensterDB::vbsCustomHandler")
        ("%s", vbsFoutTekst(_("Error when executing a custom command in version control."), resultaat));
        toonNaMisluktVBS(modus);
        return;
    }
    if (heropend != 0)
    {
        toonGeslotenToestand();
        return;
    }
    // A file another program holds was left as it was (said).
    startNaVBS(modus, resultaat != MorvikApplikatie::ANDER_HOUDT_BESTAND);
}
