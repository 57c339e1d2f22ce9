/*
 * Draws the text of wxGrid cells for plain strings, numbers and wrapped text. Each Draw handles
 * the ordinary case itself, with the DesktopCelTekst helpers, and hands the cell to its wxWidgets
 * base renderer when isEenRegel refuses the text or a special case arises. Plain strings and
 * numbers end in tekenCel; the wrapping renderer breaks the text into lines and places each one.
 * Colours and font are set on the device context before a text is measured, since widths depend on
 * the font.
 */
#include "morvikTekstRenderer.h"

#include "desktopCelTekst.h"

#include <wx/dc.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace
{
    // The box the toolkit draws a cell's text in.
    wxRect tekstVak(const wxRect& cel)
    {
        // Inflating by -1 takes one pixel off each side: a cell of 100 by 20 leaves a box of 98 by
        // 18, moved one pixel right and down.
        wxRect vak = cel;
        vak.Inflate(-1);
        return vak;
    }

    // The cell's background, then its one line in the toolkit's text box.
    void tekenCel(wxGridCellRenderer& renderer, wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                  int col, bool isSelected, const wxString& tekst, int hAlign, int vAlign, int breedte = -1, int hoogte = -1)
    {
        // The qualified name calls the base version directly. A virtual call would land in the
        // Draw that called this helper and never end.
        renderer.wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        DesktopCelTekst::zetKleurenEnFont(grid, attr, dc, isSelected);
        DesktopCelTekst::tekenRegel(dc, tekst, tekstVak(rect), hAlign, vAlign, breedte, hoogte);
    }
}

void MorvikTekstRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool isSelected)
{
    const wxString tekst = grid.GetCellValue(row, col);
    int breedte = -1, hoogte = -1;
    if (!DesktopCelTekst::isEenRegel(tekst))
    {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // A text may run on into empty cells to its right only where it is wider
    // than its own: then the toolkit draws it, over them.
    if (!tekst.empty() && attr.CanOverflow() && col + 1 < grid.GetNumberCols() && grid.GetTable() &&
        grid.GetTable()->IsEmptyCell(row, col + 1))
    {
        // The font has to be set before GetTextExtent, or the width would be that of whatever font
        // the context last held.
        DesktopCelTekst::zetKleurenEnFont(grid, attr, dc, isSelected);
        dc.GetTextExtent(tekst, &breedte, &hoogte);
        // The final 2 stands for the pixel tekstVak takes off on each side, so this compares the
        // text with the box less both margins. A text that fits is drawn below, and its measured
        // size goes along.
        if (breedte > rect.width - 2 * DesktopCelTekst::MARGE - 2)
        {
            wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
            return;
        }
    }
    int hAlign = wxALIGN_LEFT, vAlign = wxALIGN_TOP;
    attr.GetAlignment(&hAlign, &vAlign);
    tekenCel(*this, grid, attr, dc, rect, row, col, isSelected, tekst, hAlign, vAlign, breedte, hoogte);
}

void MorvikGetalRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool isSelected)
{
    // GetString gives the number as the toolkit's number renderer formats it, not the raw cell
    // value, so both ways of drawing show the same text.
    const wxString tekst = GetString(grid, row, col);
    if (!DesktopCelTekst::isEenRegel(tekst))
    {
        wxGridCellNumberRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    int hAlign = wxALIGN_RIGHT, vAlign = wxALIGN_TOP;
    // Replaces the values set above only where the attribute has an alignment of its own;
    // otherwise numbers stay at the right. GetAlignment would bring in the grid's default instead.
    attr.GetNonDefaultAlignment(&hAlign, &vAlign);
    tekenCel(*this, grid, attr, dc, rect, row, col, isSelected, tekst, hAlign, vAlign);
}

void MorvikOmslagRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                                bool isSelected)
{
    const wxString tekst = grid.GetCellValue(row, col);
    const wxRect vak = tekstVak(rect);
    if (!DesktopCelTekst::isEenRegel(tekst) || vak.width <= 0)
    {
        wxGridCellAutoWrapStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (tekst.empty())
        return;
    int hAlign = wxALIGN_LEFT, vAlign = wxALIGN_TOP;
    attr.GetAlignment(&hAlign, &vAlign);
    DesktopCelTekst::zetKleurenEnFont(grid, attr, dc, isSelected);

    // The widths of every prefix, in one measurement.
    wxArrayInt posities;
    // The code below uses one position per character as an index, so a list of any other length
    // cannot be used and the toolkit draws the cell.
    if (!dc.GetPartialTextExtents(tekst, posities) || posities.size() != tekst.length())
    {
        wxGridCellAutoWrapStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // The width of the half-open range [van, tot), as the difference of two prefix widths. With
    // posities 7, 15, 22 the range 1 to 3 gives 22 - 7 = 15. An empty range is 0, which also keeps
    // tot - 1 from wrapping round.
    auto breedteVan = [&](size_t van, size_t tot) {
        if (tot <= van)
            return 0;
        return posities[tot - 1] - (van > 0 ? posities[van - 1] : 0);
    };
    const int maxBreedte = vak.width;
    // Lines as the toolkit breaks them: words with their trailing blank,
    // a word wider than the box broken between characters.
    std::vector<std::pair<size_t, size_t>> regels;
    const int regelHoogte = dc.GetCharHeight();
    // From the top only the lines that reach into the box are needed.
    const bool vanBoven = vAlign != wxALIGN_BOTTOM && vAlign != wxALIGN_CENTRE_VERTICAL;
    // One line more than fits whole, for the one cut off below: height 40 and line height 15 give
    // 2 + 1 = 3. Bottom and centred text needs every line, because the starting height follows
    // from the total.
    const size_t zichtbaar =
        vanBoven ? static_cast<size_t>(vak.height / std::max(1, regelHoogte) + 1) : std::numeric_limits<size_t>::max();
    if (breedteVan(0, tekst.length()) <= maxBreedte)
        regels.emplace_back(0, tekst.length());
    else
    {
        size_t begin = 0, eind = 0;
        int regelBreedte = 0;
        size_t i = 0;
        // begin and eind bound the line being filled, regelBreedte is its width and i the next
        // word. With a box of 50 and words of 20, 25 and 30, the first two share a line (45) and
        // the third starts a new one.
        while (i < tekst.length() && regels.size() < zichtbaar)
        {
            size_t woordEind = i;
            while (woordEind < tekst.length() && tekst[woordEind] != wxS(' ') && tekst[woordEind] != wxS('\t'))
                ++woordEind;
            if (woordEind < tekst.length())
                ++woordEind;
            const int woordBreedte = breedteVan(i, woordEind);
            if (regelBreedte + woordBreedte < maxBreedte)
            {
                eind = woordEind;
                regelBreedte += woordBreedte;
            }
            else if (woordBreedte < maxBreedte)
            {
                regels.emplace_back(begin, eind);
                begin = i;
                eind = woordEind;
                regelBreedte = woordBreedte;
            }
            else
            {
                // A word as wide as the box or wider starts on a fresh line, so the line being
                // filled is closed first, unless it is empty.
                if (eind > begin)
                    regels.emplace_back(begin, eind);
                // Character by character, at least one a line.
                size_t stuk = i;
                while (breedteVan(stuk, woordEind) > maxBreedte && regels.size() < zichtbaar)
                {
                    // n starts one past stuk, so each round takes at least a character and the
                    // loop ends even if the box is narrower than that. Eight characters of 10 in a
                    // box of 35 give lines of three and three.
                    size_t n = stuk + 1;
                    while (n < woordEind && breedteVan(stuk, n + 1) <= maxBreedte)
                        ++n;
                    regels.emplace_back(stuk, n);
                    stuk = n;
                }
                // The last piece stays open as the current line, so following words can still join
                // it.
                begin = stuk;
                eind = woordEind;
                regelBreedte = breedteVan(stuk, woordEind);
            }
            i = woordEind;
        }
        // The loop only closes a line when a next one begins, so the last is added here.
        if (eind > begin && regels.size() < zichtbaar)
            regels.emplace_back(begin, eind);
    }

    // Clips to the box until the function returns, so lines partly outside it are cut off at its
    // edge.
    wxDCClipper klem(dc, vak);
    const int totaleHoogte = static_cast<int>(regels.size()) * regelHoogte;
    int y = vak.y + DesktopCelTekst::MARGE;
    // With more lines than fit, y starts above the box for bottom and centred text: four lines of
    // 15 centred in 40 start 10 pixels above it.
    if (vAlign == wxALIGN_BOTTOM)
        y = vak.y + vak.height - totaleHoogte - DesktopCelTekst::MARGE;
    else if (vAlign == wxALIGN_CENTRE_VERTICAL)
        y = vak.y + (vak.height - totaleHoogte) / 2;
    for (const auto& regel : regels)
    {
        if (y >= vak.y + vak.height)
            break;
        const int breedte = breedteVan(regel.first, regel.second);
        int x = vak.x + DesktopCelTekst::MARGE;
        if (hAlign == wxALIGN_RIGHT)
            x = vak.x + vak.width - breedte - DesktopCelTekst::MARGE;
        else if (hAlign == wxALIGN_CENTRE_HORIZONTAL)
            x = vak.x + (vak.width - breedte) / 2;
        // Lines wholly above the box are skipped but still move y, so the later ones keep their
        // place.
        if (y + regelHoogte > vak.y)
            DesktopCelTekst::tekenTekst(dc, tekst.substr(regel.first, regel.second - regel.first), x, y);
        y += regelHoogte;
    }
}
