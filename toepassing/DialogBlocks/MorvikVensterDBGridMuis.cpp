// The mouse on the grid's cells and labels, the widths the user gives the
// columns, and the small commands around the grid: refresh, print set-up,
// the window's size and the context help.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopApp.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/cshelp.h>
#include <wx/html/htmprint.h>

#include <algorithm>

// ------------------------------------------------------------ cells and labels

void MorvikVensterDB::OnGridCelLinksKlik(wxGridEvent& event)
{
    klikShift = event.ShiftDown();
    klikControl = event.ControlDown();
    // Consumed: the selection follows from the cell change alone. The
    // grid takes the focus the grid's own click would have given it, so
    // the keys and Paste reach it.
    grid->SetFocus();
    kiesCel(event.GetRow(), event.GetCol());
}

void MorvikVensterDB::kiesCel(int rij, int kolom)
{
    if (rij < 0 || kolom < 0 || rij >= grid->GetNumberRows() || kolom >= grid->GetNumberCols())
        return;
    if (grid->GetGridCursorRow() == rij && grid->GetGridCursorCol() == kolom)
    {
        // The cell is current already: the grid sends no change for it.
        verwerkCelKeuze(rij, kolom, klikShift, klikControl);
        return;
    }
    klikBezig = true;
    grid->SetGridCursor(rij, kolom);
    klikBezig = false;
}

bool MorvikVensterDB::kiesLabelCel(wxGridEvent& event)
{
    const bool kolomModus = grid->GetSelectionMode() == wxGrid::wxGridSelectColumns;
    const bool rijLabel = event.GetRow() >= 0 && event.GetCol() < 0;
    const bool kolomLabel = event.GetCol() >= 0 && event.GetRow() < 0;
    if (!(rijLabel && !kolomModus) && !(kolomLabel && kolomModus))
        return rijLabel;
    klikShift = event.ShiftDown();
    klikControl = event.ControlDown();
    grid->SetFocus();
    if (rijLabel)
    {
        // Without modifiers the row is the start of a later Shift range.
        if (!klikShift && !klikControl)
            huidigeCel.SetRow(event.GetRow());
        kiesCel(event.GetRow(), std::max(grid->GetGridCursorCol(), 0));
    }
    else
        kiesCel(std::max(grid->GetGridCursorRow(), 0), event.GetCol());
    return true;
}

void MorvikVensterDB::OnGridKolomMaat(wxGridSizeEvent& event)
{
    const int kolom = event.GetRowOrCol();
    if (kolom < 0 || !gridBasis)
    {
        event.Skip();
        return;
    }
    if (kolom < grid->GetNumberCols())
        onthoudKolomBreedte(kolom, grid->GetColSize(kolom));
}

void MorvikVensterDB::onthoudKolomBreedte(int kolom, int breedte)
{
    std::vector<int32_t>& breedten = gridBasis->geefModus() == 0 ? verzamelingKolomBreedten : projektKolomBreedten;
    // A plain result has more columns than a view remembers: those are
    // not kept.
    if (kolom < 0 || static_cast<size_t>(kolom) >= breedten.size())
        return;
    breedten[static_cast<size_t>(kolom)] = breedte;
    breedtenBewaard(gridBasis->geefModus()) = true;
}

// ------------------------------------------------------------ commands

void MorvikVensterDB::OnVerversGridIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    verversGridMetMelding(true);
    verversKeuzeLijsten(0);
}

void MorvikVensterDB::OnPrintSetupClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (printOpzetNaad)
    {
        printOpzetNaad();
        return;
    }
    if (wxHtmlEasyPrinting* printer = applikatie->geefHtmlPrinter())
    {
        queryTimer.Stop();
        printer->PageSetup();
    }
}

void MorvikVensterDB::OnVensterGrootte(wxSizeEvent& event)
{
    // The first size is the one the window was made with, not a resize.
    const wxSize grootte = event.GetSize();
    const bool veranderd = laatsteVensterGrootte != wxDefaultSize && grootte != laatsteVensterGrootte;
    laatsteVensterGrootte = grootte;
    if (statusBar && veranderd)
        zetStatusTekst(wxString::Format(_("The application was resized to %dx%d pixels."), event.GetSize().GetWidth(),
                                        event.GetSize().GetHeight()),
                       4);
    // The frame's sizer lays out only when the event goes on.
    event.Skip();
}

void MorvikVensterDB::OnHelpGebeurtenis(wxHelpEvent& event)
{
    wxWindow* venster = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!venster || venster == this)
        venster = FindWindow(event.GetId());
    wxHelpProvider* aanbieder = wxHelpProvider::Get();
    if (!venster || !aanbieder || !aanbieder->ShowHelp(venster))
        event.Skip();
}
