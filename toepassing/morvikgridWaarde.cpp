// Cell texts and the attributes the grid asks of its table. Both run for
// every painted cell, so they read the row's record in place and never ask
// the database.

#include "morvikgrid.h"

#include "desktopFunkties.h"
#include "fastGridCellChoiceEditor.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikTekstRenderer.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"
#include "zembrelGridCellChoiceRenderer.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/grid.h>

namespace
{
    // Counts as the file holds them, past 32 bits too.
    wxString geheelGetal(int64_t waarde)
    {
        // int64_t is not long long on every platform; the cast makes the argument match %lld,
        // which wxString::Format checks.
        return wxString::Format(wxS("%lld"), static_cast<long long>(waarde));
    }

    wxString geld(double waarde)
    {
        return DesktopFunkties::kommagetalNaarTekst(waarde, 2);
    }

    // wx asserts when an invalid date is formatted.
    wxString datum(const wxDateTime& waarde)
    {
        return waarde.IsValid() ? waarde.Format(wxS("%x")) : wxString();
    }
}

// GetValue puts this tail behind the texts of columns 0, 2, 4 and 7, and registreerCelTypen hands
// the same string to their editors, so a change here reaches both.
const wxString& MorvikGridBasis::deskriptorStaart()
{
    static const wxString staart = wxS("    ");
    return staart;
}

wxString MorvikGridBasis::GetValue(int row, int col)
{
    const wxString& staart = deskriptorStaart();
    // Any non-zero result ends here with an empty text, before row is cast to size_t and used as
    // an index in either list.
    if (controleerRij(row) != 0)
        return wxString();
    if (modus == 0)
    {
        const Komponent& k = komponentRijen[static_cast<size_t>(row)];
        // Columns 3 and 6 have no case and give an empty text: GetTypeName assigns them picture
        // renderers.
        switch (col)
        {
        case 0:
            // A side effect of reading the first cell, in the collection view only: each read of
            // row 0, column 0 asks the window to restore the selection.
            if (row == 0 && hoofdVenster)
                hoofdVenster->vraagSelektieHerstelAan();
            return wxString(k.verzamelingLabel) + staart;
        case 1:
            return k.naam;
        case 2:
            return wxString(k.verpakking) + staart;
        case 4:
            return wxString(k.fabrikant) + staart;
        case 5:
            return k.streepjeskode;
        case 7:
            return wxString(k.lokatie) + staart;
        case 8:
            return geheelGetal(k.aantal);
        case 9:
            return geld(k.eenheidprijs);
        case 10:
            // The cast comes first, so the product is made in floating point and can't overflow an
            // integer: 12 pieces at 0.25 give 3, shown with two decimals.
            return geld(static_cast<double>(k.aantal) * k.eenheidprijs);
        case 11:
            return k.beschrijving;
        case 12:
            return k.url;
        case 13:
            return datum(k.maakDatum);
        default:
            return wxString();
        }
    }
    const ProjektOnderdeel& p = projektOnderdeelRijen[static_cast<size_t>(row)];
    switch (col)
    {
    case 0:
        return p.label;
    case 1:
        return p.verzameling;
    case 2:
        return p.onderdeel;
    case 3:
        return p.verpakking;
    case 4:
        return p.fabrikant;
    case 5:
        return p.lokatie;
    case 6:
        return geheelGetal(p.aantal);
    case 7:
        return geheelGetal(p.gebruikt);
    case 8:
        return geld(p.gebruiktprijs);
    case 9:
        return p.kommentaar;
    case 10:
        return p.kommentaar2;
    case 11:
        return p.kommentaar3;
    case 12:
        return datum(p.toewijzingDatum);
    case 13:
        return geheelGetal(p.eenheden);
    case 14:
        // The record's word is translated on display; GetAttr translates it in the same way before
        // it picks a colour.
        return wxGetTranslation(p.beschikbaarheid);
    default:
        return wxString();
    }
}

wxGridCellAttr* MorvikGridBasis::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    // Only the combined look of a cell gets the shared colour: a caller that
    // asks for the cell's own attribute (to change it) must not get it.
    if (kind == wxGridCellAttr::Any && modus == 1 && col == 14 && controleerRij(row) == 0 && GetView())
    {
        const wxString tekst = wxGetTranslation(projektOnderdeelRijen[static_cast<size_t>(row)].beschikbaarheid);
        for (size_t i = 0; i < beschikbaarheidWoorden.size(); ++i)
        {
            // Compared after translation, so the list must hold the words in the language shown.
            // The index of the first match also picks the colour; without a match the base class
            // answers.
            if (tekst != beschikbaarheidWoorden[i])
                continue;
            maakBeschikbaarheidAttributen();
            // The grid releases the attribute it receives. Without this extra reference the
            // table's own would go, leaving a dangling pointer in the array.
            beschikbaarheidAttributen[i]->IncRef();
            return beschikbaarheidAttributen[i];
        }
    }
    return SQLite3GridTableBase::GetAttr(row, col, kind);
}

void MorvikGridBasis::maakBeschikbaarheidAttributen()
{
    // The slots are filled together in one loop, so the first one tells for the whole array.
    if (beschikbaarheidAttributen[0])
        return;
    // Same order as beschikbaarheidWoorden: a match at index 2 gets KHAKI. Each attribute slot
    // needs a name here.
    static const char* const namen[5] = {"GREEN", "SPRING GREEN", "KHAKI", "ORANGE RED", "RED"};
    // A copy, so the italic and the weight don't touch the grid's default font. A later change of
    // that font shows only after geefAttributenVrij and a rebuild.
    wxFont schuin = GetView()->GetDefaultCellFont();
    schuin.SetStyle(wxFONTSTYLE_ITALIC);
    schuin.SetNumericWeight(300);
    for (size_t i = 0; i < beschikbaarheidAttributen.size(); ++i)
    {
        auto* attr = new wxGridCellAttr;
        attr->SetBackgroundColour(wxTheColourDatabase->Find(namen[i]));
        attr->SetReadOnly(true);
        attr->SetFont(schuin);
        beschikbaarheidAttributen[i] = attr;
    }
}

void MorvikGridBasis::geefAttributenVrij()
{
    for (wxGridCellAttr*& attr : beschikbaarheidAttributen)
    {
        // Drops only the table's reference; an attribute the grid still holds lives on until the
        // grid lets go.
        if (attr)
            attr->DecRef();
        // Makes a second call harmless and lets maakBeschikbaarheidAttributen build the set again.
        attr = nullptr;
    }
}

wxString MorvikGridBasis::GetTypeName(int row, int col)
{
    // The names below mean something to the grid only once registreerCelTypen has run; until then,
    // and in the project view, the base class decides.
    if (celTypenGeregistreerd && modus == 0)
    {
        switch (col)
        {
        case 0:
            return wxS("VerzamelingBox");
        case 2:
            return wxS("PackEdit");
        case 3:
            return wxS("AfbeeldingRenderer");
        case 4:
            return wxS("ManuEdit");
        case 6:
            return wxS("StreepjesAfbeeldingRenderer");
        case 7:
            return wxS("PlaatsEdit");
        default:
            break;
        }
    }
    return SQLite3GridTableBase::GetTypeName(row, col);
}

namespace
{
    // Choice columns of the collection view, in the order of keuzeEditors.
    const int keuzeKolommen[4] = {0, 2, 4, 7};
}

void MorvikGridBasis::registreerCelTypen(wxGrid* grid)
{
    if (!grid)
        return;
    const char* const namen[4] = {"VerzamelingBox", "PackEdit", "ManuEdit", "PlaatsEdit"};
    for (size_t i = 0; i < keuzeEditors.size(); ++i)
    {
        // The grid takes one reference to each worker, the table keeps its
        // own to fill the lists later.
        auto* editor = new wxFastGridCellChoiceEditor(0, nullptr, false);
        editor->zetTekstStaart(deskriptorStaart());
        // Needed because wxObjectDataPtr takes over a raw pointer without counting it.
        editor->IncRef();
        keuzeEditors[i] = wxObjectDataPtr<wxFastGridCellChoiceEditor>(editor);
        grid->RegisterDataType(namen[i], new wxZembrelGridCellChoiceRenderer(0), editor);
    }
    // Plain text cells, whatever the view, with the grid's own editor.
    grid->RegisterDataType(wxGRID_VALUE_STRING, new MorvikTekstRenderer, new wxGridCellTextEditor);
    grid->RegisterDataType(wxS("AfbeeldingRenderer"), new MorvikKomponentAfbeeldingRenderer, new wxGridCellTextEditor);
    grid->RegisterDataType(wxS("StreepjesAfbeeldingRenderer"), new MorvikStreepjesAfbeeldingRenderer,
                           new wxGridCellTextEditor);
    // Set last, so that GetTypeName gives out no name that is not registered yet.
    celTypenGeregistreerd = true;
}

bool MorvikGridBasis::zetKeuzeLijst(int kolom, const wxArrayString& keuzes)
{
    for (size_t i = 0; i < keuzeEditors.size(); ++i)
    {
        if (keuzeKolommen[i] != kolom)
            continue;
        // Still empty before registreerCelTypen has run; the caller gets false, as for a column
        // without a choice list.
        if (!keuzeEditors[i])
            return false;
        wxArrayString lijst = keuzes;
        if (kolom != 0)
        {
            const wxString nieuw = morvikNieuweWaardeKeuze();
            // Takes out every copy, searching afresh as each removal shifts the rest. With N as
            // the entry, A, N, B, N becomes A, B and then A, B, N: once, and last.
            for (int plek = lijst.Index(nieuw, true); plek != wxNOT_FOUND; plek = lijst.Index(nieuw, true))
                lijst.RemoveAt(static_cast<size_t>(plek));
            lijst.Add(nieuw);
        }
        keuzeEditors[i]->zetKeuzes(lijst);
        return true;
    }
    return false;
}
