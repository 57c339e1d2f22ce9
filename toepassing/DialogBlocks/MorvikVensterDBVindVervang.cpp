// Find and replace in the grid: the modeless find dialog and the walk over
// the rows of the shown view. The walk tests the records behind the rows
// (every row of the view, whatever is selected), in place, one row at a
// time from the remembered start row; replacements are written through the
// application object and into the row, in the transaction the replace
// dialog began.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVensterStapel.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/fdrepdlg.h>

#include <functional>
#include <type_traits>

namespace
{
    wxString aanhaling(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }
}

void MorvikVensterDB::OnVindTekstIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridGeinitialiseerd && applikatie->isOpen() && gridBasis->geefModus() != 2 &&
                 gridBasis->geefAantalRijen(0) > 0);
}

void MorvikVensterDB::OnReplaceUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridGeinitialiseerd && applikatie->isOpen() && !applikatie->isAlleenLezen() &&
                 gridBasis->geefModus() != 2 && gridBasis->geefAantalRijen(0) > 0);
}

namespace
{
    // An empty find text starts from the clipboard's text, else from the
    // cell under the grid's cursor as the user sees it (celTekst).
    void vulZoekTekst(wxFindReplaceData& data, wxGrid* grid, const std::function<wxString(int, int)>& celTekst)
    {
        if (!data.GetFindString().empty())
            return;
        wxString tekst;
        if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, false) == 0 && !tekst.empty())
        {
            data.SetFindString(tekst);
            return;
        }
        const int rij = grid->GetGridCursorRow();
        const int kolom = grid->GetGridCursorCol();
        if (rij >= 0 && kolom >= 0 && rij < grid->GetNumberRows())
            data.SetFindString(celTekst(rij, kolom));
    }
}

void MorvikVensterDB::OnVindTekstIDClick(wxCommandEvent&)
{
    if (vindVervangDialoog)
    {
        vindVervangDialoog->Raise();
        vindVervangDialoog->SetFocus();
        return;
    }
    if (!gridBasis)
        return;
    vulZoekTekst(vindData, grid, [this](int rij, int kolom) { return geefCelTekst(rij, kolom); });
    vindData.SetReplaceString(wxEmptyString);
    vorigeVindData = vindData;
    vindVervangDialoog = new wxFindReplaceDialog(this, &vindData, _("Find text data"), 0);
    DesktopVensterStapel::houdBovenEigenaar(*vindVervangDialoog);
    vindVervangDialoog->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    vindVervangDialoog->Show();
}

void MorvikVensterDB::OnReplaceClick(wxCommandEvent&)
{
    if (vindVervangDialoog)
    {
        vindVervangDialoog->SetFocus();
        return;
    }
    if (!gridBasis)
        return;
    vulZoekTekst(vindData, grid, [this](int rij, int kolom) { return geefCelTekst(rij, kolom); });
    if (vindData.GetReplaceString().empty())
        vindData.SetReplaceString(vindData.GetFindString());
    vorigeVindData = vindData;
    applikatie->beginTransaktie();
    vindVervangDialoog = new wxFindReplaceDialog(this, &vindData, _("Find and replace text data"), wxFR_REPLACEDIALOG);
    DesktopVensterStapel::houdBovenEigenaar(*vindVervangDialoog);
    vindVervangDialoog->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    vindVervangDialoog->Show();
}

void MorvikVensterDB::OnVindDialoogSluiten(wxFindDialogEvent&)
{
    if (vindVervangDialoog)
        vindVervangDialoog->Destroy();
    vindVervangDialoog = nullptr;
}

void MorvikVensterDB::vervangTekstInGrid(wxFindDialogEvent& event)
{
    const wxString zoek = vindData.GetFindString();
    if (zoek.length() == vindData.GetReplaceString().length() && zoek == vindData.GetReplaceString())
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::vervangTekstInGrid")
        ("%s", _("The search term is the same as the replace term. No replace action will be performed."));
        return;
    }
    vindTekstInGrid(event);
}

void MorvikVensterDB::vervangAlleTekstInGrid(wxFindDialogEvent& event)
{
    vervangTekstInGrid(event);
}

void MorvikVensterDB::vindTekstInGrid(wxFindDialogEvent& event)
{
    const char* herkomst = "MorvikVensterDB::vindTekstInGrid";
    const wxString zoek = vindData.GetFindString();
    const wxString vervanging = vindData.GetReplaceString();
    const int vlaggen = vindData.GetFlags();
    const bool hoofdletters = (vlaggen & wxFR_MATCHCASE) != 0;
    const bool heelWoord = (vlaggen & wxFR_WHOLEWORD) != 0;
    const bool omhoog = (vlaggen & wxFR_DOWN) == 0;
    const wxEventType soort = event.GetEventType();
    const bool alles = soort == wxEVT_FIND_REPLACE_ALL;
    const bool vervang = alles || soort == wxEVT_FIND_REPLACE;

    const int rijen = gridBasis ? gridBasis->geefAantalRijen(0) : 0;
    if (zoek != vorigeVindData.GetFindString())
        vindPositie = omhoog ? rijen - 1 : 0;
    vorigeVindData = vindData;

    // The row a find or a replacement marked is the one a refill brings
    // back, whatever was remembered before: the reselection of a find made
    // further down waits until the grid draws its first row, and would then
    // mark that older match in place of the one just found (at a wrap to the
    // first match, the last one again).
    const auto onthoudGevonden = [this](const auto& gevondenRij) {
        if constexpr (std::is_same_v<std::decay_t<decltype(gevondenRij)>, Komponent>)
            invoerKomponent = gevondenRij;
        else
            vindOnderdeel = gevondenRij;
        selektieHerstelGeblokkeerd = false;
    };

    bool gevonden = false;
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    if (modus == 0 || modus == 1)
    {
        grid->ClearSelection();
        // The rows are read in place; the bounds are tested before a row is
        // read, so an emptied view or a start above the first row finds
        // nothing.
        for (int64_t r = vindPositie; r >= 0 && r < rijen && (alles || !gevonden); r += omhoog ? -1 : 1)
        {
            const int rij = static_cast<int>(r);
            bool treffer = false;
            if (modus == 0)
            {
                const Komponent* item = gridBasis->geefKomponentPtr(rij);
                treffer = item && item->zoekTekst(zoek, hoofdletters, heelWoord);
            }
            else
            {
                const ProjektOnderdeel* lijn = gridBasis->geefProjektOnderdeelPtr(rij);
                treffer = lijn && lijn->zoekTekst(zoek, hoofdletters, heelWoord);
            }
            if (!treffer)
            {
                vindLaatste = -1;
                continue;
            }
            if (!vervang)
            {
                if (r != vindLaatste)
                {
                    vindPositie = vindLaatste = r;
                    gevonden = true;
                    if (modus == 0)
                        onthoudGevonden(*gridBasis->geefKomponentPtr(rij));
                    else
                        onthoudGevonden(*gridBasis->geefProjektOnderdeelPtr(rij));
                }
            }
            else
            {
                int veranderd = 2;
                int geschreven = 2;
                if (modus == 0)
                {
                    const Komponent oud = *gridBasis->geefKomponentPtr(rij);
                    Komponent nieuw = oud;
                    veranderd = nieuw.vervangTekst(zoek, vervanging, hoofdletters, heelWoord);
                    if (veranderd == 0)
                    {
                        if (!applikatie->isTransaktieOpen())
                            applikatie->beginTransaktie();
                        geschreven = applikatie->vervang(oud, nieuw, 0);
                        if (geschreven == 0)
                        {
                            gridBasis->vervangKomponent(rij, nieuw);
                            onthoudGevonden(nieuw);
                        }
                    }
                }
                else
                {
                    const ProjektOnderdeel oud = *gridBasis->geefProjektOnderdeelPtr(rij);
                    ProjektOnderdeel nieuw = oud;
                    veranderd = nieuw.vervangTekst(zoek, vervanging, hoofdletters, heelWoord);
                    if (veranderd == 0)
                    {
                        if (!applikatie->isTransaktieOpen())
                            applikatie->beginTransaktie();
                        geschreven = applikatie->vervang(oud, nieuw, 0);
                        if (geschreven == 0)
                        {
                            gridBasis->vervangProjektOnderdeel(rij, nieuw);
                            onthoudGevonden(nieuw);
                        }
                    }
                }
                if (veranderd != 0)
                {
                    DLOG_WAARSCHUWING(herkomst)("%s", _("The term was found but could not be changed. Is it a read-only term?"));
                    continue;
                }
                if (geschreven != 0)
                    continue;
                vindPositie = vindLaatste = r;
                gevonden = true;
            }
            // Replace All selects once, at the end.
            if (!alles)
            {
                toonGevondenRij(rij);
                grid->SetFocus();
            }
        }
        if (alles && gevonden && vindLaatste >= 0 && vindLaatste < rijen)
        {
            toonGevondenRij(static_cast<int>(vindLaatste));
            grid->SetFocus();
        }
    }

    if (gevonden)
    {
        if (alles)
            zetStatusTekst(_("Replaced all text occurrences of") + aanhaling(zoek) + wxS("with") + aanhaling(vervanging), 3);
        else if (vervang)
            zetStatusTekst(_("Replaced a text occurrence of") + aanhaling(zoek) + wxS("with") + aanhaling(vervanging), 3);
        else
            zetStatusTekst(_("Found an occurrence of") + aanhaling(zoek), 3);
        verversGrid(false);
        return;
    }
    if (vindPositie != 0)
        zetStatusTekst(_("No more occurrences of") + aanhaling(zoek) + _("were found in the selection"), 3);
    else
        zetStatusTekst(aanhaling(zoek) + _("was not found in the selection"), 3);
    vindPositie = omhoog ? rijen - 1 : 0;
}
