#ifndef DESKTOPPLAATJESKEUZE_H
#define DESKTOPPLAATJESKEUZE_H

// A read-only drop-down list with a picture before each line, drawn by
// wxWidgets itself. GTK's own list with pictures (wxBitmapComboBox without
// a text field) is a combo box without an entry that wxWidgets treats as
// one with: every key printed GTK warnings, Return opened the list instead
// of pressing the dialog's default button, and Tab never left it. This one
// is an ordinary window to the toolkit: Tab moves on, Return reaches the
// dialog, the arrows and letters choose a line, Alt+Down or F4 opens it.

#include <wx/bitmap.h>
#include <wx/odcombo.h>

#include <vector>

class DesktopPlaatjesKeuze : public wxOwnerDrawnComboBox
{
public:
    DesktopPlaatjesKeuze(wxWindow* ouder, wxWindowID id, const wxArrayString& regels);

    using wxOwnerDrawnComboBox::Append;
    int Append(const wxString& regel, const wxBitmap& plaatje);
    void SetItemBitmap(unsigned int n, const wxBitmap& plaatje);
    wxBitmap GetItemBitmap(unsigned int n) const;
    // The chosen line (not a selected part of the text shown).
    wxString GetStringSelection() const override { return wxItemContainer::GetStringSelection(); }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& vak, int item, int vlaggen) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    wxCoord OnMeasureItemWidth(size_t item) const override;

    // The pictures follow the lines through every change of the list.
    int DoInsertItems(const wxArrayStringsAdapter& regels, unsigned int plek, void** data,
                      wxClientDataType soort) override;
    void DoDeleteOneItem(unsigned int n) override;
    void DoClear() override;

private:
    wxSize plaatjeMaat() const;

    std::vector<wxBitmap> plaatjes;
};

#endif
