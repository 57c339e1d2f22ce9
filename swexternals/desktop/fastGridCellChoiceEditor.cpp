/*
 * Edits a grid cell through a list of choices and reports a change only when the value differs
 * from the one editing began with. Reset looks the cell text up in the choices and stores that
 * starting value; EndEdit compares the control with it. Both need the control to exist.
 */
#include "fastGridCellChoiceEditor.h"

#include <wx/combobox.h>

wxFastGridCellChoiceEditor::wxFastGridCellChoiceEditor(size_t aantal, const wxString keuzes[], bool andereWaarden)
    : wxGridCellChoiceEditor(aantal, keuzes, andereWaarden)
{
}

wxGridCellEditor* wxFastGridCellChoiceEditor::Clone() const
{
    // Starts without choices because the constructor takes a plain array, while the list held here
    // is a wxArrayString.
    auto* kopie = new wxFastGridCellChoiceEditor(0, nullptr, m_allowOthers);
    kopie->m_choices = m_choices;
    kopie->tekstStaart = tekstStaart;
    return kopie;
}

void wxFastGridCellChoiceEditor::zetKeuzes(const wxArrayString& keuzes)
{
    m_choices = keuzes;
    if (m_control)
        Combo()->Set(m_choices);
}

int wxFastGridCellChoiceEditor::zoekKeuze(const wxString& celTekst) const
{
    wxString tekst = celTekst;
    // With the tail " kg", the cell text "5 kg" finds the choice "5"; without a tail the text must
    // match whole.
    if (!tekstStaart.empty() && tekst.EndsWith(tekstStaart))
        tekst.RemoveLast(tekstStaart.length());
    return m_choices.Index(tekst, true);
}

// The toolkit's BeginEdit reads the cell text into m_value and calls this.
void wxFastGridCellChoiceEditor::Reset()
{
    const int plek = zoekKeuze(m_value);
    if (m_allowOthers)
    {
        beginWaarde = plek == wxNOT_FOUND ? m_value : m_choices[static_cast<size_t>(plek)];
        Combo()->SetValue(beginWaarde);
        Combo()->SetInsertionPointEnd();
        return;
    }
    // An empty start for unlisted text makes picking any non-empty choice count as a change.
    beginWaarde = plek == wxNOT_FOUND ? wxString() : m_choices[static_cast<size_t>(plek)];
    // The toolkit selects the first choice here when the text is none of
    // them, and leaving the editor would then write that choice.
    Combo()->SetSelection(plek);
}

bool wxFastGridCellChoiceEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newval)
{
    wxString waarde;
    if (m_allowOthers)
    {
        waarde = Combo()->GetValue();
        if (waarde == beginWaarde)
            return false;
    }
    else
    {
        const int plek = Combo()->GetSelection();
        if (plek == wxNOT_FOUND)
            return false; // nothing picked
        waarde = Combo()->GetString(static_cast<unsigned int>(plek));
        if (waarde == beginWaarde)
            return false;
    }
    // The toolkit's ApplyEdit writes m_value to the table, so it must be set before returning
    // true.
    m_value = waarde;
    beginWaarde = waarde;
    if (newval)
        *newval = waarde;
    return true;
}
