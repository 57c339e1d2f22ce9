// The grid's set-up: its table and look, the named cell types and which
// column of each view gets which, and the editor controls the grid makes.

#include "MorvikVensterDB.h"

#include "morvikbase.h"
#include "morvikTekstRenderer.h"
#include "morvikgrid.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

namespace
{
    const char* const verzamelingTypen[MorvikGridBasis::VERZAMELING_KOLOMMEN] = {
        "VerzamelingBox", "Standaard", "PackEdit",   "AfbeeldingRenderer", "ManuEdit", "Standaard", "StreepjesAfbeeldingRenderer",
        "PlaatsEdit",     "AantalEdit", "EenheidPrijsEdit", "Standaard",   "DescrWrap", "HyperWrap", "Standaard"};
    const char* const projektTypen[MorvikGridBasis::PROJEKT_KOLOMMEN] = {
        "Standaard", "Standaard", "Standaard", "Standaard", "Standaard", "Standaard", "Standaard", "AantalEdit",
        "Standaard", "DescrWrap", "DescrWrap", "DescrWrap", "Standaard", "Standaard", "Standaard"};

    bool bevat(std::initializer_list<int> kolommen, int kolom)
    {
        return std::find(kolommen.begin(), kolommen.end(), kolom) != kolommen.end();
    }
}

void MorvikVensterDB::initialiseerGrid()
{
    // From here the grid owns its table.
    grid->SetTable(gridBasis, true, wxGrid::wxGridSelectRows);
    grid->EnableGridLines(true);
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    grid->SetGridLineColour(wxColour(53, 121, 255));
    grid->SetLabelBackgroundColour(wxColour(255, 127, 0));
    gridBasis->toonAchtergrondKleur(0, 3);

    grid->RegisterDataType(wxS("Standaard"), new MorvikTekstRenderer, new wxGridCellTextEditor);
    // The four choice types and the two picture types: the table keeps the
    // choice editors to fill their lists.
    gridBasis->registreerCelTypen(grid);
    grid->RegisterDataType(wxS("DescrWrap"), new MorvikOmslagRenderer, new wxGridCellTextEditor);
    grid->RegisterDataType(wxS("HyperWrap"), new MorvikOmslagRenderer, new wxGridCellTextEditor);
    // Numbers are typed into plain text editors: the toolkit's numeric
    // editors hand on "0" for letters or an empty cell, and read a decimal
    // comma their own way. The table reads and checks what was typed.
    grid->RegisterDataType(wxS("AantalEdit"), new MorvikGetalRenderer, new wxGridCellTextEditor);
    grid->RegisterDataType(wxS("EenheidPrijsEdit"), new MorvikGetalRenderer, new wxGridCellTextEditor);
    gridGeinitialiseerd = true;
}

void MorvikVensterDB::zetKolomTypen()
{
    if (!gridGeinitialiseerd)
        return;
    if (grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
    const int32_t modus = gridBasis->geefModus();
    const int n = modus == 0 ? MorvikGridBasis::VERZAMELING_KOLOMMEN : modus == 1 ? MorvikGridBasis::PROJEKT_KOLOMMEN : 0;
    // Asking makes the table's attribute store, where the column
    // attributes live.
    if (!gridBasis->CanHaveAttributes())
        return;
    wxGridCellAttrProvider* aanbieder = gridBasis->GetAttrProvider();
    for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
    {
        // The column's own attribute, which also holds its read-only state.
        wxGridCellAttr* attr = aanbieder->GetAttr(0, kolom, wxGridCellAttr::Col);
        if (kolom >= n)
        {
            // A column the view does not type keeps nothing of another view.
            if (attr)
            {
                attr->SetRenderer(nullptr);
                attr->SetEditor(nullptr);
                attr->DecRef();
            }
            continue;
        }
        if (!attr)
        {
            attr = new wxGridCellAttr;
            attr->IncRef();
            grid->SetColAttr(kolom, attr);
        }
        const wxString type = wxString::FromUTF8(modus == 0 ? verzamelingTypen[kolom] : projektTypen[kolom]);
        attr->SetRenderer(grid->GetDefaultRendererForType(type));
        attr->SetEditor(grid->GetDefaultEditorForType(type));
        attr->DecRef();
    }
}

void MorvikVensterDB::OnGridEditorGemaakt(wxGridEditorCreatedEvent& event)
{
    const int kolom = event.GetCol();
    wxWindow* control = event.GetWindow();
    // The toolkit's editor ends an edit at its control's focus loss, at idle
    // time. The loss that comes as Enter or Escape ends the edit (the focus
    // goes back to the grid) would then end the next edit, should the user's
    // keys have begun one first (typed ahead on a busy machine): its first
    // letters stored apart and then overwritten by the rest. An edit that
    // has ended already has nothing to end.
    if (control && control->GetEventHandler() != control)
        control->GetEventHandler()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& verlies) {
            if (grid && grid->IsCellEditControlEnabled())
                verlies.Skip();
        });
    switch (gridBasis ? gridBasis->geefModus() : 2)
    {
    case 0:
        if (kolom == 0)
        {
            // An item moves to a real collection: the collections only,
            // without "Add new ..." (the choice 10231's list also has the
            // combined entry).
            gridBasis->zetKeuzeLijst(0, applikatie->geefVerzamelingLabels(1, wxEmptyString));
            keuzeEditorControls.emplace_back(control);
        }
        else if (kolom == 2 || kolom == 4 || kolom == 7)
        {
            const int soort = kolom == 2 ? 0 : kolom == 4 ? 1 : 2;
            deskriptorEditorControls[static_cast<size_t>(soort)] = control;
            vulDeskriptorKeuzeEditor(soort, false, control);
            keuzeEditorControls.emplace_back(control);
        }
        else if (bevat({1, 3, 5, 6, 8, 9, 11, 12}, kolom))
            andereEditorControls.emplace_back(control);
        else
            event.Skip();
        break;
    case 1:
        if (bevat({7, 9, 10, 11}, kolom))
            andereEditorControls.emplace_back(control);
        else
            event.Skip();
        break;
    default:
        break;
    }
}

void MorvikVensterDB::beeindigCelBewerking()
{
    if (grid && gridGeinitialiseerd && grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
}

void MorvikVensterDB::verwerpCelBewerking()
{
    if (!grid || !gridGeinitialiseerd || !grid->IsCellEditControlEnabled())
        return;
    // As Escape: the editor takes back the cell's own value, and ending the
    // edit then stores nothing.
    if (wxGridCellEditor* editor = grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol()))
    {
        editor->Reset();
        editor->DecRef();
    }
    grid->DisableCellEditControl();
}

void MorvikVensterDB::laatEditorsLos()
{
    // An editor still shown when the rows go would be hidden for a row that
    // no longer exists.
    beeindigCelBewerking();
    // The grid owns the controls and destroys them with itself; the window
    // holds no handler of its own on them.
    keuzeEditorControls.clear();
    andereEditorControls.clear();
}

int32_t MorvikVensterDB::geefViewModus() const
{
    return gridBasis ? gridBasis->geefModus() : 2;
}

bool MorvikVensterDB::zetToewijzingsPaneel(bool inklappen)
{
    if (!toewijzingsSizer || !toewijzingsKader)
        return inklappen;
    if (!gridKaderSizer || !gridKaderSizer->Show(toewijzingsSizer, !inklappen, true))
        toewijzingsKader->Show(!inklappen);
    if (gridKaderSizer)
        gridKaderSizer->Layout();
    return inklappen;
}
