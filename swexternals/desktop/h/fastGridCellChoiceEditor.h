#ifndef FASTGRIDCELLCHOICEEDITOR_H
#define FASTGRIDCELLCHOICEEDITOR_H

// The choice editor of the grid's choice cells. Unlike the toolkit's own it
// never writes a value the user did not pick: the cell text is looked up
// without the tail its table pads it with, a text that is none of the
// choices starts the edit with nothing selected, and leaving the editor
// without picking changes nothing.

#include <wx/arrstr.h>
#include <wx/grid.h>

class wxFastGridCellChoiceEditor : public wxGridCellChoiceEditor
{
public:
    explicit wxFastGridCellChoiceEditor(size_t aantal = 0, const wxString keuzes[] = nullptr,
                                        bool andereWaarden = false);
    wxFastGridCellChoiceEditor(const wxFastGridCellChoiceEditor& ander) = default;

    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    void Reset() override;
    // A copy is an editor of this kind with the same choices.
    wxGridCellEditor* Clone() const override;

    // Replaces the choices, also in a combo box that already exists. (The
    // toolkit's SetParameters splits at commas, which values may hold.)
    void zetKeuzes(const wxArrayString& keuzes);
    const wxArrayString& geefKeuzes() const { return m_choices; }

    // The tail the table puts after each value in its cell texts (empty:
    // none); it is taken off before a cell text is looked up.
    void zetTekstStaart(const wxString& staart) { tekstStaart = staart; }
    const wxString& geefTekstStaart() const { return tekstStaart; }

    // The choice a cell text stands for (case-sensitive, the tail taken
    // off); wxNOT_FOUND when it is none of them.
    int zoekKeuze(const wxString& celTekst) const;

private:
    wxString tekstStaart;
    // What the combo box showed when the edit began: the cell's choice,
    // or nothing when the text is none of them (a free text when other
    // values are allowed).
    wxString beginWaarde;
};

#endif
