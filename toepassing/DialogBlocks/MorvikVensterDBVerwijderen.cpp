// Deleting the selected items or project lines, and in column selection
// emptying the selected columns. Every item goes with its project lines or
// stays with them (the data operation sees to that); several rows go in one
// save point, so a failure takes the whole command back.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/msgdlg.h>
#include <wx/progdlg.h>

namespace
{
    wxString aanhalingstekens(const wxString& tekst, bool metSpaties)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, metSpaties);
    }
}

// Ends both row deletions, of one row and of several. The selection is cleared because it holds
// row numbers: after the deletion the same numbers would point at other items, and a second Delete
// would take those.
void MorvikVensterDB::verversNaVerwijderen()
{
    verversKeuzeLijsten(0);
    if (grid)
        grid->ClearSelection();
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnDeleteClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid || !gridBasis || !applikatie->isOpen())
        return;
    // Stopped before a question opens: a modal dialog runs its own event loop, in which timer
    // events still arrive and could act between the question and the deletion.
    queryTimer.Stop();

    if (!isRijSelektie())
    {
        // Every row of the grid, not only the visible ones; no question.
        const std::vector<int> kolommen = geselekteerdeKolommenOplopend();
        if (kolommen.empty())
            applikatie->beginTransaktie();
        else
            schrijfCellen(geefKolomCellen(kolommen), wxString());
        verversKeuzeLijsten(0);
        verversGridMetMelding(true);
        return;
    }

    const std::vector<int> rijen = geselekteerdeRijenOplopend();
    const int32_t modus = gridBasis->geefModus();
    // Mode 0 holds items and mode 1 project lines. Other modes end here, so each later test on
    // mode 0 may treat its else branch as project lines.
    if (rijen.empty() || (modus != 0 && modus != 1))
        return;

    if (rijen.size() == 1)
    {
        const int rij = rijen.front();
        if (gridBasis->controleerRij(rij) != 0)
            return;
        wxString naam;
        wxString vraag;
        wxString melding;
        Komponent komponent;
        ProjektOnderdeel lijn;
        // Both texts are built from the row's data now, because the row is gone by the time the
        // status text is shown.
        if (modus == 0)
        {
            gridBasis->geefKomponent(komponent, rij);
            naam = komponent.naam;
            vraag = _("Do you really want to delete item") + wxS(" ") + naam + wxS(" (") + komponent.verpakking +
                    wxS(") from collection") + wxS(" ") + aanhalingstekens(komponent.verzameling, false);
            melding = _("Item") + wxS(" ") + naam + wxS(" (") + komponent.verpakking + wxS(") deleted from collection") +
                      wxS(" ") + aanhalingstekens(komponent.verzameling, false);
        }
        else
        {
            gridBasis->geefProjektOnderdeel(lijn, rij);
            naam = lijn.onderdeel;
            vraag = _("Do you really want to delete item") + wxS(" ") + naam + wxS(" (") + lijn.verpakking +
                    wxS(") from project") + wxS(" ") + aanhalingstekens(lijn.label, false);
            melding = _("Item") + wxS(" ") + naam + wxS(" (") + lijn.verpakking + wxS(") deleted from the project") +
                      wxS(" ") + aanhalingstekens(lijn.naam, false);
        }
        // With onmiddelijkeDelete on, the test stops at its first half and no question appears.
        // The deletion of several rows below does not look at this setting and asks each time.
        if (!onmiddelijkeDelete.isAan() &&
            !DesktopFunkties::vraagJa(vraag, _("Deletion of item"), wxYES_NO | wxICON_QUESTION, this))
            return;

        // 0 deleted, 1 the user kept the item (projects use it), 2 failure.
        const int resultaat =
            modus == 0 ? applikatie->verwijder(komponent, 1) : applikatie->verwijderProjektOnderdeel(lijn, 1);
        // A failure leaves without a refresh, so the row stays selected. Result 1 passes this test
        // and the next: no status text, but still the refresh.
        if (resultaat == 2)
        {
            DLOG_FOUT("MorvikVensterDB::OnDeleteClick")
            ("%s", _("There was an error deleting the item") + aanhalingstekens(naam, true) + wxS("."));
            return;
        }
        if (resultaat == 0)
            zetStatusTekst(melding, 4);
        verversNaVerwijderen();
        return;
    }

    // Rows count from 0 in the code and from 1 for the user. The range may have gaps: rows 2, 5
    // and 6 give "from rows 3 through to 7" with aantal 3.
    const int eerste = rijen.front() + 1;
    const int laatste = rijen.back() + 1;
    const int aantal = static_cast<int>(rijen.size());
    if (!DesktopFunkties::vraagJa(_("Do you really want to delete multiple items") + wxS(" ") +
                                      wxString::Format(_("from rows %d through to %d"), eerste, laatste),
                                  _("Deletion of items"), wxYES_NO | wxICON_QUESTION, this))
        return;

    // This and behouden are declared outside the block because they are read after it. The block's
    // end destroys the progress dialog, so the status text and the refresh come when it is gone.
    int resultaat = 2;
    KomponentLijst behouden;
    {
        // The deletion is one call: the dialog only shows that work goes on.
        // Nothing polls it, so it offers no Abort.
        MorvikVoortgang voortgang(wxString::Format(_("Deletion of %d items"), aantal), _("Deletion progress"), aantal,
                                  this, wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_SMOOTH);
        voortgang.werkBij(0, _("Deletion progress"));
        // A new transaction that the next changing command commits: Undo
        // takes the deletion back until then. A failure takes it all back;
        // an item the user kept in its projects only stays itself.
        if (modus == 0)
        {
            KomponentLijst lijst;
            for (int rij : rijen)
            {
                Komponent komponent;
                gridBasis->geefKomponent(komponent, rij);
                // The list keeps a copy of each selected item until the command returns, so the
                // copies drop their pictures to save memory. Only this local copy loses them.
                komponent.afbeelding = wxImage();
                komponent.streepjesAfbeelding = wxImage();
                lijst.Add(komponent);
            }
            resultaat = applikatie->voerOpdrachtUit(wxS("VerwijderItems"), [&]() -> int {
                return applikatie->verwijderKomponenten(lijst, 0, &behouden);
            });
        }
        else
        {
            ProjektOnderdeelLijst lijst;
            for (int rij : rijen)
            {
                ProjektOnderdeel lijn;
                gridBasis->geefProjektOnderdeel(lijn, rij);
                lijst.Add(lijn);
            }
            resultaat = applikatie->voerOpdrachtUit(wxS("VerwijderItems"),
                                                    [&]() -> int { return applikatie->verwijder(lijst, 0); });
        }
    }
    // An item kept by the user is no failure, so result 0 alone does not mean that everything
    // went. Project lines never fill behouden and take this first text. Another result shows no
    // status text here, yet the refresh below still runs.
    if (resultaat == 0 && behouden.empty())
        zetStatusTekst(wxString::Format(_("Items from rows %d through to %d were deleted."), eerste, laatste), 4);
    else if (resultaat == 0)
    {
        wxString namen;
        for (const Komponent& k : behouden)
            namen += (namen.empty() ? wxString() : wxString(wxS(", "))) + aanhalingstekens(k.naam, false) + wxS(" (") +
                     k.verpakking + wxS(")");
        // With rows 2, 5 and 6 selected and one item kept this reads "2 of the items from rows 3
        // through to 7 were deleted."
        zetStatusTekst(wxString::Format(_("%d of the items from rows %d through to %d were deleted."),
                                        aantal - static_cast<int>(behouden.size()), eerste, laatste) +
                           wxS(" ") + _("Kept because projects use them:") + wxS(" ") + namen,
                       4);
    }
    verversNaVerwijderen();
}

void MorvikVensterDB::OnDeleteUpdate(wxUpdateUIEvent& event)
{
    // Read-only is tested here, in the update handler, which disables the command before it can be
    // chosen.
    if (!grid || !gridBasis || !applikatie->isOpen() || applikatie->isAlleenLezen())
    {
        event.Enable(false);
        return;
    }
    if (isRijSelektie())
    {
        event.Enable(!grid->GetSelectedRows().empty());
        return;
    }
    // One selected column of another kind than KOLOM_WAARDE is enough to disable the command,
    // since emptying works on whole columns.
    bool aan = true;
    for (int kolom : grid->GetSelectedCols())
        aan = aan && gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_WAARDE;
    event.Enable(aan);
}
