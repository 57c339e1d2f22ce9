// The user's handles on the pending transaction: commit it now, undo it,
// and the save-point mode, under which every change stays revocable until
// the user keeps or discards all of them.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikSchema.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

void MorvikVensterDB::dbCommitHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Save-point mode keeps its changes until the mode ends: nothing to commit.
    if (applikatie->isSavepointModus())
        return;
    // A refused or failed save said what failed and what was not stored;
    // the grid then shows what the database holds, without the change.
    if (applikatie->weigerVervangenBestand() || applikatie->commitTransaktie() != 0)
    {
        herhaalQueryNaDatabaseWerk();
        zetStatusTekst(_("The pending change was not saved."), 4);
        return;
    }
    toonViewOpnieuw(gridBasis->geefModus(), bewaarGridPlek());
    // After the view, which writes its own activity text.
    zetStatusTekst(_("Commit action executed on") + wxS(" ") + applikatie->geefDBNaam(false, false) + wxS("."), 4);
}

void MorvikVensterDB::OnLegVastButtonIDClick(wxCommandEvent& event)
{
    dbCommitHandler(event);
}

void MorvikVensterDB::OnUndoClick(wxCommandEvent& event)
{
    dbRollbackHandler(event);
    gridBasis->zetBatchModus(false);
}

void MorvikVensterDB::dbRollbackHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (applikatie->rollbackSavepoint(wxEmptyString) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::dbRollbackHandler")
        ("%s", _("Error in database rollback. Please save and exit the database now."));
        instellingenNietOpslaan = true;
        return;
    }
    // What the undo took away may be the collection or project shown.
    herstelNaDatabaseWijziging(gridBasis->geefModus());
    zetStatusTekst(_("Undo action executed on") + wxS(" ") + applikatie->geefDBNaam(false, false) + wxS("."), 4);
}

void MorvikVensterDB::OnSafePointStartStopIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // A file replaced under us: that is said, the work since the last save
    // is gone, and the mode ends (or does not start) without a question
    // about keeping what can no longer be kept.
    if (applikatie->weigerVervangenBestand())
    {
        savePointModus.zetUit();
        zetVinkje(ID_SAFEPOINT, false);
        savePointStart = wxDateTime();
        const wxString tekst = statusBar->GetStatusText(4);
        herstelNaDatabaseWijziging(gridBasis->geefModus());
        zetStatusTekst(tekst, 4);
    }
    else
    {
        const bool aan = savePointModus.wisselEnIsAan();
        zetVinkje(ID_SAFEPOINT, aan);
        const wxDateTime nu = wxDateTime::Now();
        const wxString nuTekst = nu.Format(wxS("%Y-%m-%d")) + wxS(" ") + nu.Format(wxS("%H:%M:%S"));
        auto schakel = [this](int32_t waarde) {
            return safePointNaad ? safePointNaad(waarde) : applikatie->schakelSafePoint(waarde);
        };

        if (aan)
        {
            if (schakel(1) == 2)
            {
                // No save point: the mode is not on, whatever the switch said,
                // and a later "discard" would discard nothing.
                savePointModus.zetUit();
                zetVinkje(ID_SAFEPOINT, false);
                DLOG_FOUT("MorvikVensterDB::OnSafePointStartStopIDClick")
                ("%s", _("Save point mode could not be started. Your changes are committed as usual."));
            }
            else
                savePointStart = nu;
        }
        else
        {
            wxMessageDialog vraag(this,
                                  _("Save point mode stops now.") + wxS("\n") +
                                      _("Would you like to retain (store permanently) all database changes "
                                        "committed since the start of save point mode?"),
                                  _("End of save point mode"), wxYES_NO | wxCENTRE);
            const bool behouden = DesktopFunkties::isJa(vraag);
            const wxString duur =
                savePointStart.IsValid() ? (nu - savePointStart).Format(wxS("%H:%M:%S")) : wxString(wxS("?"));
            DLOG_BERICHT("MorvikVensterDB::OnSafePointStartStopIDClick")
            ("%s", _("Save point mode was disabled on:") + wxS(" ") + nuTekst + wxS(".\n ") +
                       _("The mode was active for a period of:") + wxS(" ") + duur + wxS(" ."));
            // Kept only once the save point is really released into the file.
            bool vastgelegd = false;
            if (behouden)
                vastgelegd = schakel(0) == 0;
            else
            {
                if (applikatie->rollTerugNaarSafePoint() == 0)
                {
                    zetStatusTekst(_("Roll back action executed on") + wxS(" ") + applikatie->geefDBNaam(false, false) +
                                       wxS("."),
                                   4);
                    DLOG_BERICHT("MorvikVensterDB::OnSafePointStartStopIDClick")
                    ("%s", _("All database changes since the start of save point mode were nullified."));
                }
                schakel(0);
            }
            if (vastgelegd)
                DLOG_BERICHT("MorvikVensterDB::OnSafePointStartStopIDClick")
                ("%s", _("All database changes since the start of save point mode were committed to the database."));
            savePointStart = wxDateTime();
            if (!vastgelegd)
            {
                // The lists and the view from the restored data.
                const wxString tekst = statusBar->GetStatusText(4);
                herstelNaDatabaseWijziging(gridBasis->geefModus());
                zetStatusTekst(tekst, 4);
            }
        }
    }

    gridBasis->toonAchtergrondKleur(gridBasis->geefModus(), 3);
    if (grid->IsShown())
        grid->ForceRefresh();
    verversGrid(false);
}

void MorvikVensterDB::OnSafePointUpdate(wxUpdateUIEvent& event)
{
    // Only the command sets the check.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() &&
                 (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()));
}

void MorvikVensterDB::toonViewOpnieuw(int32_t modus, const GridPlek& plek)
{
    kiesView(modus);
    herstelGridPlek(plek);
}

void MorvikVensterDB::herstelNaDatabaseWijziging(int32_t modus)
{
    herstelNaDatabaseWijziging(modus, bewaarGridPlek());
}

void MorvikVensterDB::herstelNaDatabaseWijziging(int32_t modus, const GridPlek& plek)
{
    const wxString verzameling = applikatie->geefHuidigeVerzamelingNaam();
    if (!verzameling.empty() && verzameling != MorvikSchema::alleKompTabellen &&
        !applikatie->bestaatVerzameling(0, verzameling))
        applikatie->wisHuidigeVerzameling();
    const wxString projekt = applikatie->geefHuidigProjektNaam();
    if (!projekt.empty() && projekt != MorvikSchema::alleProjektTabellen && !applikatie->bestaatProjekt(0, projekt))
        applikatie->wisHuidigProjekt();

    verversKeuzeLijsten(0);
    vulVerzamelingProjektKeuze(modus == 1 ? 1 : 0, false, verzamelingProjektKeuze);
    toonViewOpnieuw(modus, plek);
}

void MorvikVensterDB::herhaalQueryNaDatabaseWerk()
{
    verversGridMetMelding(true);
}
