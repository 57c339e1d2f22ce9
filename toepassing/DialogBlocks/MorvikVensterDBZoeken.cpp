// Running the grid's query for the shown view and reporting it: the
// refresh with its statistics, columns and timing, the search timer that
// typing restarts, the adaptive delay, the query of the entry form with the
// entry-form mode it decides, and static search.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <tuple>

namespace
{
    constexpr uint16_t TRAAG_GEMIDDELDE = 2000;
    // Above this many rows the long-text column keeps its width: sizing it
    // would measure every description.
    constexpr int GROTE_KOLOM_RIJEN = 100;
    constexpr int GROTE_KOLOM = 11;
    // The project view's availability column and where it is shown.
    constexpr int BESCHIKBAARHEID_KOLOM = MorvikGridBasis::PROJEKT_KOLOMMEN - 1;
    constexpr int NA_NAAM_POSITIE = 3;

    int64_t systeemKlok()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Milliseconds as the average holds them: a longer time stays at the
    // largest value instead of wrapping to a short one.
    uint16_t alsMilliseconden(int64_t microseconden)
    {
        const int64_t ms = std::max<int64_t>(0, microseconden / 1000);
        return static_cast<uint16_t>(std::min<int64_t>(ms, std::numeric_limits<uint16_t>::max()));
    }

    wxString geld(const wxString& symbool, double waarde)
    {
        return symbool + DesktopFunkties::kommagetalNaarTekst(waarde, 2);
    }
}

// ------------------------------------------------------------ the refresh

int MorvikVensterDB::verversGrid(bool herlaad)
{
    if (herlaad)
    {
        vindPositie = 0;
        vindLaatste = -1;
    }
    // A question inside a refresh runs a nested event loop; a timer or a
    // control event in it must not start a second refresh.
    if (!gridBasis || !gridGeinitialiseerd || gridBasis->geefModus() == 2 || bezigMetVerversen)
        return 0;
    bezigMetVerversen = true;

    controleerProjektToewijzingen();

    const int64_t begin = queryKlok ? queryKlok() : systeemKlok();
    wxBeginBusyCursor();
    if (grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
    grid->BeginBatch();
    if (ShowToolTips())
        grid->SetToolTip(wxEmptyString);

    if (herlaad)
    {
        // The query uses the quantity filter the box shows, whatever moved
        // it, or none while the box holds no number it takes.
        zetAantalFilterUitVelden(false);
        switch (zoekMethode)
        {
        case 0:
            gridBasis->query(simpelZoeken->GetValue());
            break;
        case 1:
            gridBasis->query(wxEmptyString);
            break;
        case 2:
            gridBasis->query();
            break;
        default:
            break;
        }
        vulStatistiek();
        // No rows at all and no selection event: the helper windows follow.
        if (grid->GetNumberRows() == 0)
            geefSelektieAanHulpVensters();
    }

    zetKolommen();
    if (kolomAanpassing == 1 || kolomAanpassing == 3)
        pasRijHoogteAan();
    if (kolomAanpassing != 0)
    {
        grid->SendSizeEvent();
        if (grid->GetParent())
            grid->GetParent()->PostSizeEvent();
    }
    grid->EndBatch();

    const int64_t einde = queryKlok ? queryKlok() : systeemKlok();
    const uint16_t tijd = alsMilliseconden(einde - begin);
    const uint16_t gemiddelde = queryTijdGemiddelde.voegToeGemiddeld(tijd);
    queryVertraging.zet(std::min<int32_t>(gemiddelde, queryVertraging.geefMaximum()));
    if (!vragenStil && gemiddelde > TRAAG_GEMIDDELDE)
        vraagTrageVerversing();

    wxEndBusyCursor();
    bezigMetVerversen = false;
    // The guard above cleared the marks; a row still selected (the same
    // item) shows its own again.
    toonToewijzingenVanSelektie();
    return tijd;
}

void MorvikVensterDB::verversGridMetMelding(bool herlaad)
{
    const int tijd = verversGrid(herlaad);
    zetStatusTekst(wxString::Format(_("The search resulted in %d items and took %d ms."), grid->GetNumberRows(), tijd), 3);
}

void MorvikVensterDB::verversGridEnLijsten()
{
    verversGrid(true);
    verversKeuzeLijsten(0);
}

void MorvikVensterDB::vulStatistiek()
{
    if (!gridBasis || !statistiekLabels[0])
        return;
    const Statistiek totalen = gridBasis->geefTotalen();
    std::array<wxString, 4> labels, waarden;
    const int32_t modus = gridBasis->geefModus();
    // Every refresh of a project view, whatever the figures, names the
    // currencies of what the view shows.
    if (modus == 1)
        gridBasis->zetKostprijsValuta();
    if (totalen.status == Statistiek::MEERDERE_VALUTAS)
    {
        labels[0] = _("More than one currency in use ....");
        labels[1] = _("No statistics possible.");
    }
    else if (totalen.status == Statistiek::BEREKEND && modus == 0)
    {
        const wxString symbool = applikatie->geefValutaSymbool(wxEmptyString);
        labels = {_("Average unit price:"), _("Std deviation of unit price :"), _("Sum of total values :"),
                  _("Average of total values :")};
        waarden = {geld(symbool, totalen.gemiddelde), geld(symbool, totalen.afwijking), geld(symbool, totalen.totaleWaarde),
                   geld(symbool, totalen.gemiddeldeWaarde)};
    }
    else if (totalen.status == Statistiek::BEREKEND && modus == 1)
    {
        const wxArrayString symbolen = applikatie->geefValutaSymbolen(wxEmptyString);
        const wxString symbool = symbolen.empty() ? wxString() : symbolen[0];
        labels = {_("Total number used :"), _("Average number used :"), _("Sum of cost prices :"),
                  _("Average of cost prices :")};
        waarden = {DesktopFunkties::geheelGetalNaarTekst(totalen.totaal),
                   DesktopFunkties::kommagetalNaarTekst(totalen.gemiddelde, 2), geld(symbool, totalen.totaleWaarde),
                   geld(symbool, totalen.gemiddeldeWaarde)};
    }
    for (size_t i = 0; i < labels.size(); ++i)
    {
        if (statistiekLabels[i])
            statistiekLabels[i]->SetLabel(labels[i]);
        if (statistiekWaarden[i])
            statistiekWaarden[i]->SetLabel(waarden[i]);
    }
    if (statistiekSizer)
        statistiekSizer->Layout();
    if (gridToolRij)
        gridToolRij->Layout();
}

void MorvikVensterDB::zetKolommen()
{
    const int32_t modus = gridBasis->geefModus();
    const bool verzameling = modus == 0;
    const uint16_t masker = verzameling ? *verzamelingKolommenMasker : *projektKolommenMasker;
    std::vector<int32_t>& breedten = verzameling ? verzamelingKolomBreedten : projektKolomBreedten;
    const int n = std::min(grid->GetNumberCols(),
                           verzameling ? MorvikGridBasis::VERZAMELING_KOLOMMEN : MorvikGridBasis::PROJEKT_KOLOMMEN);
    const int rijen = grid->GetNumberRows();

    // Widths from the rows on screen only (a large view is never measured
    // whole).
    const std::pair<int, int> zichtbaar = zichtbareRijen();
    const int eerste = zichtbaar.first;
    const int laatste = zichtbaar.second;
    bool& bewaard = breedtenBewaard(modus);
    wxClientDC dc(grid->GetGridWindow());
    auto pasAan = [&](int kolom) {
        dc.SetFont(grid->GetLabelFont());
        int breedte = dc.GetTextExtent(grid->GetColLabelValue(kolom)).x + grid->FromDIP(8);
        dc.SetFont(grid->GetDefaultCellFont());
        for (int rij = eerste; rij <= laatste && rij < rijen; ++rij)
            breedte = std::max(breedte, dc.GetMultiLineTextExtent(gridBasis->GetValue(rij, kolom)).x + grid->FromDIP(6));
        grid->SetColSize(kolom, std::max(breedte, grid->GetColMinimalAcceptableWidth()));
    };

    for (int kolom = 0; kolom < n; ++kolom)
    {
        if ((masker & (1u << kolom)) == 0)
            grid->HideCol(kolom);
        else if (kolomAanpassing == 2 || kolomAanpassing == 3)
        {
            if (rijen > GROTE_KOLOM_RIJEN && kolom == GROTE_KOLOM)
                continue;
            pasAan(kolom);
            grid->ShowCol(kolom);
        }
        else if (!bewaard && modus <= 1 && static_cast<size_t>(kolom) < breedten.size())
        {
            const int breedte = meetEersteKolomBreedte(dc, kolom, eerste, laatste);
            breedten[static_cast<size_t>(kolom)] = breedte;
            grid->SetColSize(kolom, breedte);
            grid->ShowCol(kolom);
        }
        else
        {
            if (static_cast<size_t>(kolom) < breedten.size())
                grid->SetColSize(kolom, breedten[static_cast<size_t>(kolom)]);
            grid->ShowCol(kolom);
        }
    }
    // Widths measured on rows are kept from now on; titles alone are not.
    if (!bewaard && modus <= 1 && rijen > 0 && (kolomAanpassing == 0 || kolomAanpassing == 1))
        bewaard = true;

    // The availability is what a project view is for: it is shown right
    // after the item's name, where no screen needs scrolling to reach it.
    // Only the order on screen changes; the table keeps its columns. Every
    // other view shows them in their own order: the grid keeps an order
    // from the view shown before.
    const int kolommen = grid->GetNumberCols();
    wxArrayInt volgorde;
    for (int kolom = 0; kolom < kolommen; ++kolom)
        volgorde.Add(kolom);
    if (modus == 1 && kolommen == MorvikGridBasis::PROJEKT_KOLOMMEN)
    {
        volgorde.RemoveAt(BESCHIKBAARHEID_KOLOM);
        volgorde.Insert(BESCHIKBAARHEID_KOLOM, NA_NAAM_POSITIE);
    }
    bool anders = false;
    for (int plek = 0; plek < kolommen && !anders; ++plek)
        anders = grid->GetColAt(plek) != volgorde[static_cast<size_t>(plek)];
    if (anders)
        grid->SetColumnsOrder(volgorde);
}

void MorvikVensterDB::vraagTrageVerversing()
{
    // Typing must not start another refresh while the question is open.
    queryTimer.Stop();
    const wxString eind = wxS("\n") + _("Sometimes this is very time consuming.") + wxS("\n");
    wxString bericht;
    if (kolomAanpassing != 0)
        bericht = _("Your grid refresh takes longer than") + wxS(" 2000 ") + _("milliseconds.") + wxS("\n") +
                  _("You have automatic sizing of rows and/or columns switched on.") + eind +
                  _("Would you like to turn it off?") + wxS("\n") +
                  _("(Selecting cancel will silence this question in the future)");
    else
        bericht = _("Your grid refresh takes longer than") + wxS(" 2000 ") + _("milliseconds.") + wxS("\n") +
                  _("Your queries are performed after each keystroke.") + eind +
                  _("Would you like to turn it off and select static search?") + wxS("\n") +
                  _("(Selecting cancel will silence this question in the future)");
    wxMessageDialog vraag(this, bericht, _("Grid refresh takes long"), wxYES_NO | wxCANCEL | wxCENTRE);
    vraag.SetYesNoCancelLabels(_("Yes, turn it off."), _("No, keep it for now."),
                               _("No and please do not ask again this session."));
    switch (DesktopFunkties::geefAntwoord(vraag))
    {
    case wxID_YES:
        if (kolomAanpassing != 0)
        {
            kolomAanpassing = 0;
            zetVinkje(10110, true);
        }
        else
        {
            statischeQuery.zetAan();
            zetVinkje(wxID_STATIC, true);
        }
        break;
    case wxID_CANCEL:
        vragenStil = true;
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ from a keystroke to the query

bool MorvikVensterDB::herstartQueryTimer()
{
    if (!applikatie->isOpen() || statischeQuery.isAan() || AutoStreepjeskodeMode.isAan())
        return false;
    zetStatusTekst(wxEmptyString, 3);
    // The read makes the automatic part number and writes it into its
    // field without an event of its own.
    if (genereerAutoOnderdeelNummer.isAan() && !applikatie->isAlleenLezen() &&
        !applikatie->zijnAlleVerzamelingenGekozen() && streepjesKodeVeld->IsEmpty())
        leesInvoerVelden(true);
    // One-shot: a timer still running starts over, so the query runs once
    // typing has paused for the whole delay.
    return queryTimer.StartOnce(std::max(1, queryVertraging.geefWaarde()));
}

void MorvikVensterDB::startQueryTimer()
{
    queryTimer.StartOnce(std::max(1, queryVertraging.geefWaarde()));
}

void MorvikVensterDB::OnZoekVeldVeranderd(wxCommandEvent& event)
{
    wxUnusedVar(event);
    herstartQueryTimer();
}

wxString MorvikVensterDB::zoekTermStatus(const wxString& voor, const wxString& naam, const wxString& tijdTekst)
{
    // The user's text goes after the formatted part, never into a format.
    return voor + DesktopFunkties::tussenAanhalingstekens(naam, true) + tijdTekst;
}

void MorvikVensterDB::queryTimerHandler(wxTimerEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || bezigMetVerversen)
        return;
    if (zoekMethode == 0)
    {
        const int tijd = verversGrid(true);
        zetStatusTekst(zoekTermStatus(_("Database query for term"), simpelZoeken->GetValue(),
                                      wxString::Format(_("resulted in %d items and took %d ms."), grid->GetNumberRows(),
                                                       tijd)),
                       3);
    }
    else if (!AutoStreepjeskodeMode.isAan())
        voerQueryUit();
}

// ------------------------------------------------------------ the query of the entry form

void MorvikVensterDB::voerQueryUit()
{
    if (!applikatie->isOpen() || !gridBasis)
        return;
    gridBasis->zetNaamFilter(naamVeld->GetValue());
    gridBasis->zetVerpakkingFilter(verpakkingVeld->GetValue());
    gridBasis->zetFabrikantFilter(fabrikantVeld->GetValue());
    gridBasis->zetBeschrijvingFilter(beschrijvingVeld->GetValue());
    gridBasis->zetUrlFilter(urlVeld->GetValue());
    gridBasis->zetStreepjesKodeFilter(streepjesKodeVeld->GetValue());
    gridBasis->zetLokatieFilter(lokatieVeld->GetValue());
    gridBasis->zetOvereenkomstModi(verpakkingUitsluiten->GetValue(), fabrikantUitsluiten->GetValue(),
                                   lokatieUitsluiten->GetValue());
    gridBasis->zetKommentaarFilter(kommentaarFilter->GetValue(), beschikbaarheidFilter->GetSelection(),
                                   beschikbaarheidModus->GetSelection());
    const bool streepjesAutomaat = invoerToolBar->GetToolState(10121);

    const int tijd = verversGrid(true);
    const int rijen = grid->GetNumberRows();
    const wxString resultaat = wxString::Format(_("resulted in %d items and took %d ms."), rijen, tijd);

    if (applikatie->zijnAlleVerzamelingenGekozen() || applikatie->isAlleenLezen() || gridBasis->geefModus() != 0)
    {
        zetStatusTekst(_("The query") + wxS(" ") + resultaat, 3);
        invoerModus = 0;
        toonInvoerModus();
        return;
    }

    const Komponent invoer = leesInvoerVelden(true);
    const wxString naam = invoer.naam;
    const wxString verpakking = invoer.verpakking;
    const wxString streepjesKode = streepjesKodeVeld->GetValue();
    Komponent eerste;
    if (rijen > 0)
        gridBasis->geefKomponent(eerste, 0);

    if (!naam.empty() && !verpakking.empty())
    {
        const bool enkel = rijen == 1 || applikatie->isKomponentEnkelAanwezig(invoer, applikatie->geefHuidigeVerzamelingZicht());
        // The filters match parts of names (R1 finds R10, which may come
        // first): only the entered item itself may be changed.
        bool zelfde = false;
        for (int rij = 0; rij < rijen && !zelfde; ++rij)
        {
            const Komponent* k = gridBasis->geefKomponentPtr(rij);
            zelfde = k && wxString(k->naam) == naam && wxString(k->verpakking) == verpakking;
        }
        zetStatusTekst(_("Database query for item") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                           DesktopFunkties::tussenHaakjes(verpakking, true) + resultaat,
                       3);
        if (rijen == 0 || !enkel || !zelfde)
            invoerModus = 1;
        else if (fabrikantVeld->GetValue().empty() || lokatieVeld->GetValue().empty())
            invoerModus = 2;
        else
            invoerModus = 3;
    }
    else if (streepjesKode.empty())
    {
        zetStatusTekst(_("The query") + wxS(" ") + resultaat, 3);
        invoerModus = 0;
    }
    else
    {
        zetStatusTekst(zoekTermStatus(_("Database query for item number"), streepjesKode, resultaat), 3);
        invoerModus = 0;
        if (rijen == 1 && streepjesAutomaat)
        {
            const wxString gevonden = eerste.streepjeskode;
            const bool gelijk = gevonden.length() == streepjesKode.length() &&
                                gevonden.IsSameAs(streepjesKode, applikatie->isHoofdletterGevoelig());
            if (gelijk)
                invoerModus = 2;
        }
    }
    toonInvoerModus();
}

void MorvikVensterDB::toonInvoerModus()
{
    struct Toon
    {
        const char* plaatje;
        const char* tip;
    };
    static const Toon tonen[4] = {
        {"icons8-unavailable.png", wxTRANSLATE("No entry is possible with the current input fields.")},
        {"icons8-add_user.png",
         wxTRANSLATE("Your input fields contain all necessary information to add a new component.")},
        {"icons8-plus_minus.png", wxTRANSLATE("Your input fields do not contain all necessary information to update the "
                                              "component. Only the number van be changed.")},
        {"icons8-reviewer48.png",
         wxTRANSLATE("Apply the current selection criteria. If no item matches these criteria, a new item will be added "
                     "to the current collection based on these criteria. If an item is found based on the current "
                     "criteria then the item will be modified with the new criteria. This button is disabled when in "
                     "project view or when the database is read-only.")},
    };
    if (!applyKnop || invoerModus < 0 || invoerModus > 3)
        return;
    const Toon& toon = tonen[invoerModus];
    applyKnop->SetBitmapLabel(GetBitmapResource(wxS("../../../grafisch/ikonen/48x48/") + wxString::FromUTF8(toon.plaatje)));
    if (ShowToolTips())
        applyKnop->SetToolTip(wxGetTranslation(toon.tip));
}

// ------------------------------------------------------------ static search

void MorvikVensterDB::OnStatischZoekenClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (statischeQuery.isAan())
        voerQueryUit();
}

void MorvikVensterDB::OnStatischZoekenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(statischeQuery.isAan());
}

void MorvikVensterDB::OnStatischeQueryClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    statischeQuery.wissel();
    const bool aan = statischeQuery.isAan();
    if (statischZoekenKnop)
    {
        statischZoekenKnop->Show(aan);
        statischZoekenKnop->Enable(aan);
        // The Action box grows or shrinks with the button, and the form's
        // scrolled area with it.
        invoerScroll->Layout();
        invoerPaneel->Layout();
        invoerScroll->FitInside();
        statischZoekenKnop->Refresh();
    }
    zetVinkje(wxID_STATIC, aan);
}

void MorvikVensterDB::OnZoekNotebookPaginaGewisseld(wxBookCtrlEvent& event)
{
    event.Skip();
    // GTK reports a change while the pages are added (no page left yet).
    const int oud = event.GetOldSelection();
    const int nieuw = event.GetSelection();
    if (event.GetEventObject() != zoekNotebook || oud < 0 || nieuw < 0 || nieuw > 2)
        return;
    const bool verzamelingView = gridBasis && gridBasis->geefModus() == 0;

    // The item the user had selected comes back after the query below.
    if (verzamelingView && grid->IsSelection())
    {
        controleerProjektToewijzingen();
        if (selektieHerstelGeblokkeerd)
        {
            int eerste = -1;
            for (const wxGridBlockCoords& blok : grid->GetSelectedRowBlocks())
                eerste = eerste < 0 ? blok.GetTopRow() : std::min(eerste, blok.GetTopRow());
            if (eerste >= 0 && gridBasis->controleerRij(eerste) == 0)
            {
                Komponent komponent;
                gridBasis->geefKomponent(komponent, eerste);
                onthoudVoorSelektieHerstel(komponent);
            }
        }
    }

    // Each page keeps its own sash: the one the user dragged it to (kept
    // by the drag), else one that shows that page whole.
    hoofdSplitter->SetSashPosition(geefSashPositie(nieuw), true);

    // The page shown decides which query a refresh runs; the form starts
    // empty on it.
    zoekMethode = nieuw;
    wxCommandEvent wis;
    OnClearClick(wis);
    if (verzamelingView && !selektieHerstelGepost && !selektieHerstelGeblokkeerd)
        vraagSelektieHerstelAan();
    // A field of the page that went keeps no keyboard.
    zetToetsenbordInZicht(true);
}
