// Sizing the grid's columns and rows: the standing mode that every refresh
// applies, the switch and limit that keep very long columns of large
// grids out of "Resize all columns", and the four one-shot commands.
// Auto-sizing measures every cell of a column through Pango, so a large
// grid's long columns are only sized when their texts are short enough or
// the user asks for it.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikGetalVraag.h"
#include "morvikgrid.h"

#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
    // Above this many rows a long column is measured only when asked for.
    constexpr int VEEL_RIJEN = 100;
    // These bounds serve both the number prompt and the clamp on maxCelTekstLengte, so a
    // configured 0 counts as 1 and 5000 counts as 1000.
    constexpr uint32_t MIN_TEKSTLENGTE = 1;
    constexpr uint32_t MAX_TEKSTLENGTE = 1000;
    // The progress of the row loop is shown a few times a second.
    constexpr long VOORTGANG_INTERVAL_MS = 100;
    constexpr int VOORTGANG_STIJL = wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME;
    // First widths: room around a title and a cell text (DIP), the grid
    // width assumed before the window is laid out, and the rows measured
    // then.
    constexpr int TITEL_MARGE = 14;
    constexpr int CEL_MARGE = 8;
    // A grid window narrower than this counts as not laid out, and STANDAARD_GRID_BREEDTE is used
    // instead.
    constexpr int MIN_GRID_BREEDTE = 150;
    constexpr int STANDAARD_GRID_BREEDTE = 900;
    constexpr int EERSTE_SCHERM_RIJEN = 30;
    // Rows of text a row grows to at most when no picture shows.
    constexpr int MAX_TEKST_REGELS = 4;
}

// ------------------------------------------------------------ the standing mode

void MorvikVensterDB::OnGeenSchalingIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // 0 is the mode without sizing; the three handlers below set 1, 2 or 3 and refresh at once.
    // This one leaves the present sizes alone, so it needs no refresh.
    kolomAanpassing = 0;
    zetVinkje(ID_GEENSCHALING, true);
    // Stopped before the message because a modal dialog runs its own event loop, in which a
    // running timer still fires.
    queryTimer.Stop();
    wxMessageDialog melding(this, _("Automatic adjustment of rows was turned off."),
                            _("Automatic adjustment was turned off"), wxOK | wxCENTRE);
    melding.ShowModal();
}

void MorvikVensterDB::OnAutoRijSchalingIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    kolomAanpassing = 1;
    zetVinkje(ID_AUTORIJSCHALING, true);
    verversGrid(false);
}

void MorvikVensterDB::OnAutoKolomSchalingIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    kolomAanpassing = 2;
    zetVinkje(ID_AUTOKOLOMSCHALING, true);
    verversGrid(false);
}

void MorvikVensterDB::OnAutoRijKolomSchalingIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    kolomAanpassing = 3;
    zetVinkje(ID_AUTORIJKOLOMSCHALING, true);
    verversGrid(false);
}

void MorvikVensterDB::OnOverslaanGroteKolommenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // The switch changes before the prompt opens, so cancelling the prompt leaves it on with the
    // old limit. Switching it off asks nothing.
    const bool aan = autoOverslaanSchalingVanGroteKolommenRijen.wisselEnIsAan();
    zetVinkje(ID_OVERSLAANGROTEKOLOMMEN, aan);
    if (!aan)
        return;
    queryTimer.Stop();
    const long huidig = static_cast<long>(std::clamp(maxCelTekstLengte, MIN_TEKSTLENGTE, MAX_TEKSTLENGTE));
    long getal = 0;
    if (MorvikGetalVraag::vraag(this,
                                _("Please enter the maximum number of characters in\na column or row cell that will still "
                                  "be resized."),
                                _("Maximum :"), _("Specifiy the maximum string length."), huidig, MIN_TEKSTLENGTE,
                                MAX_TEKSTLENGTE, _("The maximum length"), getal, applikatie->geefPanelenAchtergrondKleur()))
        maxCelTekstLengte = static_cast<uint32_t>(getal);
}

// ------------------------------------------------------------ first widths, one row height

std::pair<int, int> MorvikVensterDB::zichtbareRijen() const
{
    const int rijen = grid->GetNumberRows();
    // An empty range, last before first: loops from first to last run zero times, and
    // pasRijHoogteAan tests for it.
    if (rijen <= 0)
        return {-1, -2};
    int x = 0, y = 0;
    // YToRow wants positions in the whole grid, not in the window, so the scroll offset is added
    // first. With rows of 20 pixels, scrolled down 100 in a window 400 high, the range runs from
    // row 5 to YToRow(500), row 25.
    grid->CalcUnscrolledPosition(0, 0, &x, &y);
    const int eerste = std::max(0, grid->YToRow(y, true));
    int laatste = grid->YToRow(y + grid->GetGridWindow()->GetClientSize().y, true);
    if (laatste < 0 || laatste >= rijen)
        laatste = rijen - 1;
    // A window not laid out yet shows nothing; a screenful is measured then.
    if (laatste < eerste)
        laatste = std::min(rijen - 1, eerste + EERSTE_SCHERM_RIJEN);
    return {eerste, laatste};
}

int MorvikVensterDB::meetEersteKolomBreedte(wxDC& dc, int kolom, int eerste, int laatste) const
{
    // The font has to be set before each kind of measurement: the title is drawn in the label
    // font, the cells in the default cell font.
    dc.SetFont(grid->GetLabelFont());
    // Room for the sort arrow too, which any column may get later.
    const wxString kaal = MorvikGridBasis::zonderSorteerPijl(grid->GetColLabelValue(kolom)) + wxString::FromUTF8("\u2193");
    const int titel = dc.GetMultiLineTextExtent(kaal).x + grid->FromDIP(TITEL_MARGE);
    int breedte = titel;
    if (gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_AFBEELDING)
    {
        // Pictures have a fixed width, so one row is enough to count it and no cell is read.
        // Column 6 matches the place of StreepjesAfbeeldingRenderer in verzamelingTypen; moving
        // that column means changing this test too.
        if (eerste <= laatste)
            breedte = std::max(breedte, (kolom == 6 ? MorvikStreepjesAfbeeldingRenderer::BREEDTE
                                                     : MorvikKomponentAfbeeldingRenderer::BREEDTE) +
                                            grid->FromDIP(CEL_MARGE));
    }
    else
    {
        dc.SetFont(grid->GetDefaultCellFont());
        for (int rij = eerste; rij <= laatste; ++rij)
        {
            // The descriptor columns carry a tail of blanks.
            wxString tekst = gridBasis->GetValue(rij, kolom);
            tekst.Trim();
            breedte = std::max(breedte, dc.GetMultiLineTextExtent(tekst).x + grid->FromDIP(CEL_MARGE));
        }
    }
    int gridBreedte = grid->GetGridWindow()->GetClientSize().x;
    if (gridBreedte < grid->FromDIP(MIN_GRID_BREEDTE))
        gridBreedte = grid->FromDIP(STANDAARD_GRID_BREEDTE);
    // Cells may claim at most a third of the grid, but the title always fits. With a grid of 900,
    // a title of 80 and a widest cell of 500 the result is 300; a title of 350 would give 350.
    return std::max(titel, std::min(breedte, gridBreedte / 3));
}

void MorvikVensterDB::pasRijHoogteAan()
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    const int regel = dc.GetCharHeight();
    const int marge = grid->FromDIP(4);
    int hoogte = std::max(grid->FromDIP(12), regel + marge);
    const auto [eerste, laatste] = zichtbareRijen();
    // Without rows the height is still set, as the default that rows added later will get.
    if (eerste > laatste)
    {
        grid->SetDefaultRowSize(hoogte, true);
        return;
    }
    const int kolommen = grid->GetNumberCols();
    bool plaatje = false;
    for (int kolom = 0; kolom < kolommen; ++kolom)
        if (grid->IsColShown(kolom) && gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_AFBEELDING)
            plaatje = true;
    const int plaatjeHoogte = MorvikKomponentAfbeeldingRenderer::HOOGTE + marge;
    // Text alone never makes a row taller than a picture row or a few lines.
    const int grens = std::max(plaatje ? plaatjeHoogte : 0, MAX_TEKST_REGELS * regel + marge);
    // When the picture is taller than the text limit, the height now equals grens and the loop
    // below measures no text at all.
    if (plaatje)
        hoogte = std::max(hoogte, plaatjeHoogte);
    for (int rij = eerste; rij <= laatste && hoogte < grens; ++rij)
        for (int kolom = 0; kolom < kolommen && hoogte < grens; ++kolom)
        {
            if (!grid->IsColShown(kolom) || gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_AFBEELDING)
                continue;
            // Lines of the text; a wrapping column breaks each at its width.
            const bool vouwt = gridBasis->GetTypeName(rij, kolom).EndsWith(wxS("Wrap"));
            // At least 1, because the line count divides by it and a very narrow column could
            // otherwise give zero or less.
            const int ruimte = std::max(1, grid->GetColSize(kolom) - marge);
            // Each part between newlines counts as its width divided by the room, rounded up: 250
            // pixels in a room of 100 gives (250 + 99) / 100 = 3 lines. An empty part still counts
            // as one. The 0 given to wxSplit turns off its escape character, so backslashes in a
            // text stay ordinary characters.
            int regels = 0;
            for (const wxString& deel : wxSplit(gridBasis->GetValue(rij, kolom), wxS('\n'), 0))
                regels += vouwt ? std::max(1, (dc.GetTextExtent(deel).x + ruimte - 1) / ruimte) : 1;
            // An empty text splits into no parts, hence the minimum of one line. With lines of 16
            // and a margin of 4, three lines ask for 52 pixels, and without pictures the limit is
            // 68.
            hoogte = std::max(hoogte, std::min(std::max(regels, 1) * regel + marge, grens));
        }
    // The true also resizes the existing rows, so heights set for single rows before are lost.
    grid->SetDefaultRowSize(hoogte, true);
}

// ------------------------------------------------------------ all columns

long MorvikVensterDB::meetKolomTekst(int kolom, int rijen)
{
    wxGridTableBase* tabel = grid ? grid->GetTable() : nullptr;
    if (!tabel)
        return 0;
    // Counts characters only, which is far cheaper than measuring text. The result is the longest
    // length, 0 without rows, or -1 as soon as one cell holds a newline; the caller leaves such a
    // column at its width.
    size_t langste = 0;
    for (int rij = 0; rij < rijen; ++rij)
    {
        const wxString tekst = tabel->GetValue(rij, kolom);
        if (tekst.find(wxS('\n')) != wxString::npos)
            return -1;
        langste = std::max(langste, tekst.length());
    }
    return static_cast<long>(langste);
}

void MorvikVensterDB::OnSchaalAlleKolommenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Translated once, at the first use.
    static const wxString voorNummer = _("Resizing column %d [");
    static const wxString naLabel = _("] out of %d.");
    if (!gridBasis || gridBasis->geefModus() == 2)
        return;
    // Kept, with both counts, from before the progress dialog runs events: the counts are compared
    // after every update, and the mode picks the flag set at the end.
    const int32_t modus = gridBasis->geefModus();
    const int kolommen = grid->GetNumberCols();
    const int rijen = grid->GetNumberRows();
    if (kolommen <= 0)
        return;
    // The mode and the limit come from the configuration.
    const size_t grens = std::clamp(maxCelTekstLengte, MIN_TEKSTLENGTE, MAX_TEKSTLENGTE);
    // Bit n stands for column n, so column 3 is shown when the mask has 8 set. Columns from
    // gemaskerd on have no bit and depend on IsColShown alone.
    const uint16_t masker = modus == 0 ? *verzamelingKolommenMasker : *projektKolommenMasker;
    const int gemaskerd = modus == 0 ? MorvikGridBasis::VERZAMELING_KOLOMMEN : MorvikGridBasis::PROJEKT_KOLOMMEN;
    // The column label is joined on outside Format, so a percent sign in it is not read as a
    // format code.
    auto bericht = [&](int nummer, int kolom) {
        return wxString::Format(voorNummer, nummer) + grid->GetColLabelValue(kolom) + wxString::Format(naLabel, kolommen);
    };

    queryTimer.Stop();
    // Holds back repainting until EndBatch. Every way out from here needs its own EndBatch, or the
    // grid stays frozen.
    grid->BeginBatch();
    {
        MorvikVoortgang voortgang(_("Resizing all columns, please wait...."), bericht(0, 0), kolommen, this,
                                  VOORTGANG_STIJL);
        for (int kolom = 0; kolom < kolommen; ++kolom)
        {
            const bool door = voortgang.werkBij(kolom + 1, bericht(kolom + 1, kolom));
            // The dialog ran the event loop: the rows may be others now.
            if (!door || grid->GetNumberCols() != kolommen || grid->GetNumberRows() != rijen)
            {
                zetStatusTekst(_("Resizing the columns was aborted."), 4);
                // Columns sized so far keep their new width, but the view's widths are not marked
                // as kept.
                grid->EndBatch();
                return;
            }
            // A column the view hides stays hidden.
            if ((kolom < gemaskerd && (masker & (1u << kolom)) == 0) || !grid->IsColShown(kolom))
                continue;
            const long langste = meetKolomTekst(kolom, rijen);
            if (langste < 0)
                continue;
            // With a limit of 40, a grid of 80 rows has every column measured here sized. At 500
            // rows a longest text of 40 still passes, while 41 is skipped or put to the user.
            if (rijen <= VEEL_RIJEN || static_cast<size_t>(langste) <= grens)
            {
                // The false keeps the new width from becoming the column's minimum, so the user
                // can still make it narrower.
                grid->AutoSizeColumn(kolom, false);
                continue;
            }
            if (autoOverslaanSchalingVanGroteKolommenRijen.isAan())
                continue;
            wxMessageDialog vraag(this,
                                  _("Column") + DesktopFunkties::tussenAanhalingstekens(grid->GetColLabelValue(kolom), true) +
                                      _("has very long strings and more than 100 rows.\nResizing could take a long "
                                        "time.\nDo you want to skip this column?\nThis action can be set permanent in "
                                        "the options menu."),
                                  _("Resizing could take a long time for this column."),
                                  wxYES_NO | wxICON_WARNING | wxCENTRE);
            // The question is whether to skip, so only an answer other than yes sizes the column.
            if (!DesktopFunkties::isJa(vraag))
                grid->AutoSizeColumn(kolom, false);
        }
    }
    grid->EndBatch();
    breedtenBewaard(modus) = true;
    if (grid->GetParent())
        grid->GetParent()->PostSizeEvent();
}

// ------------------------------------------------------------ all rows

void MorvikVensterDB::OnSchaalAlleRijenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    static const wxString formaat = _("Resizing row %d out of %d.");
    if (!gridBasis || gridBasis->geefModus() == 2)
        return;
    const int rijen = grid->GetNumberRows();
    const int kolommen = grid->GetNumberCols();
    queryTimer.Stop();
    grid->BeginBatch();
    {
        MorvikVoortgang voortgang(_("Resizing all rows, please wait...."), wxString::Format(formaat, 0, rijen), rijen,
                                  this, VOORTGANG_STIJL);
        wxStopWatch klok;
        long vorige = -VOORTGANG_INTERVAL_MS;
        for (int rij = 0; rij < rijen; ++rij)
        {
            // A few updates a second: each one runs the event loop.
            const long nu = klok.Time();
            // The first and last rows are shown whatever the clock says, so the count ends at the
            // full number.
            if (rij == 0 || rij == rijen - 1 || nu - vorige >= VOORTGANG_INTERVAL_MS)
            {
                vorige = nu;
                const bool door = voortgang.werkBij(rij + 1, wxString::Format(formaat, rij + 1, rijen));
                // Checked only after an update, since that is when events run and the rows can
                // change under the loop.
                if (!door || grid->GetNumberRows() != rijen || grid->GetNumberCols() != kolommen)
                {
                    zetStatusTekst(_("Resizing the rows was aborted."), 4);
                    grid->EndBatch();
                    return;
                }
            }
            grid->AutoSizeRow(rij, false);
        }
    }
    grid->EndBatch();
    if (grid->GetParent())
        grid->GetParent()->PostSizeEvent();
}

// ------------------------------------------------------------ current column, selected rows

void MorvikVensterDB::OnSchaalHuidigeKolomIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int kolom = grid->GetGridCursorCol();
    if (kolom < 0 || kolom >= grid->GetNumberCols())
        return;
    wxBusyCursor bezig;
    // Unlike the command for all columns, the true makes the fitted width the column's minimum as
    // well.
    grid->AutoSizeColumn(kolom, true);
    // Only modes 0 and 1 have a flag for kept widths; a plain result is sized without being
    // remembered.
    if (gridBasis && (gridBasis->geefModus() == 0 || gridBasis->geefModus() == 1))
        breedtenBewaard(gridBasis->geefModus()) = true;
    if (grid->GetParent())
        grid->GetParent()->PostSizeEvent();
}

void MorvikVensterDB::OnSchaalGekozenRijenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const std::vector<int> rijen = geefGeselekteerdeRijen();
    if (rijen.empty())
        return;
    // The rows get their fitted height as minimum too, unlike in the command for all rows.
    wxBusyCursor bezig;
    for (int rij : rijen)
        grid->AutoSizeRow(rij, true);
    if (grid->GetParent())
        grid->GetParent()->PostSizeEvent();
}

// ------------------------------------------------------------ update rules

void MorvikVensterDB::OnSchaalAlleRijenIDUpdate(wxUpdateUIEvent& event)
{
    // The test of gridBasis comes first because the others need the table. Mode 2 is refused here
    // as in the handler.
    event.Enable(gridBasis && gridBasis->geefModus() != 2 && grid->GetNumberRows() > 0);
}

void MorvikVensterDB::OnSchaalHuidigeKolomIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridBasis->geefModus() != 2 && grid->GetNumberCols() > 0);
}

void MorvikVensterDB::OnSchaalGekozenRijenIDUpdate(wxUpdateUIEvent& event)
{
    // Offered only while the grid selects whole rows, with at least one selected.
    event.Enable(gridBasis && gridBasis->geefModus() != 2 && grid->GetSelectionMode() == wxGrid::wxGridSelectRows &&
                 telGeselekteerd() > 0);
}
