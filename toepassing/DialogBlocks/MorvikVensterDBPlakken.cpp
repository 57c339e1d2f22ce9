// Pasting: the clipboard's text, picture or picture file into grid cells,
// the item clipboard's entries into a collection or projects, and the
// "paste an image into the item" command. Cell writes run in one save point
// and the grid is queried again only when the writing is done, so rows do
// not re-sort under the loop.

#include "MorvikVensterDB.h"
#include "desktopKeuzeDialoog.h"

#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choicdlg.h>
#include <wx/msgdlg.h>

namespace
{
    wxString aanhalingstekens(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // Finds the text with case taken into account and falls back to 0, so a dialog can preselect
    // the result directly. With the list A, B the text B gives 1 and the text C gives 0. The
    // callers rule out an empty list beforehand.
    int indexVan(const wxArrayString& lijst, const wxString& tekst)
    {
        const int index = lijst.Index(tekst, true);
        return index == wxNOT_FOUND ? 0 : index;
    }
}

// ------------------------------------------------------------ into cells

bool MorvikVensterDB::plakTekstInRijen(const std::vector<int>& rijen)
{
    wxString tekst;
    if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, false) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnPasteClick")("%s", _("Morvik was unable to paste text data from the clipboard."));
        return false;
    }
    // The column comes from the remembered cell and the rows from the caller, so one text goes
    // into the same column of every given row.
    const int kolom = huidigeCel.GetCol();
    if (kolom < 0 || kolom >= grid->GetNumberCols() || rijen.empty())
        return false;
    // All cells are collected first and handed over in one call, so that a single result covers
    // the whole paste.
    std::vector<wxGridCellCoords> cellen;
    for (int rij : rijen)
        cellen.emplace_back(rij, kolom);
    return schrijfCellen(cellen, tekst) == 0;
}

bool MorvikVensterDB::plakBitmapInRijen(const std::vector<int>& rijen)
{
    // Column 3 holds the picture. A bitmap has no meaning in another column, so the paste ends
    // before the clipboard is read.
    if (huidigeCel.GetCol() != 3)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnPasteClick")
        ("%s", _("You are trying to paste an image into a non-image cell. Please place the grid cursor on the image "
                 "column when pasting an image."));
        return false;
    }
    wxImage afbeelding;
    // The width is widened before the multiplication, because the product may not fit an int:
    // 50000 by 50000 is 2500000000, above the 32-bit limit of 2147483647. The IsOk() test comes
    // earlier in the chain, so the size is asked of a valid image only.
    if (DesktopFunkties::kopieerAfbeeldingVanKlipbord(afbeelding) != 0 || !afbeelding.IsOk() ||
        static_cast<long long>(afbeelding.GetWidth()) * afbeelding.GetHeight() > DesktopBeeldGrens::MAXIMALE_PIXELS)
    {
        DLOG_FOUT("MorvikVensterDB::OnPasteClick")("%s", _("Morvik was unable to paste image data from the clipboard."));
        return false;
    }
    if (rijen.empty())
        return false;
    // One new transaction for all rows, pending for Undo as the file-name
    // paste's is.
    gridBasis->zetBatchModus(true);
    // The first row that fails ends the loop with 2, and the paste as a whole then counts as
    // failed. Zero is returned only after every row has been handled.
    const int resultaat = applikatie->voerOpdrachtUit(wxS("PlakAfbeelding"), [&]() -> int {
        for (int rij : rijen)
        {
            if (gridBasis->controleerRij(rij) != 0)
                return 2;
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            if (applikatie->veranderAfbeelding(komponent, 0, afbeelding, 0) != 0)
            {
                DLOG_FOUT("MorvikVensterDB::OnPasteClick")("%s", _("The pasted image cannot be stored in the collection."));
                return 2;
            }
        }
        return 0;
    });
    // Batch mode is switched off before the result is looked at, so a failed paste does not leave
    // it on.
    gridBasis->zetBatchModus(false);
    return resultaat == 0;
}

bool MorvikVensterDB::plakAfbeeldingBestand()
{
    if (huidigeCel.GetCol() != 3)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnPasteClick")
        ("%s", _("Please place the grid cursor on the image column when pasting an image."));
        return false;
    }
    wxFileName bestand;
    if (DesktopFunkties::kopieerBestandNaamVanKlipbord(bestand) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnPasteClick")("%s", _("Morvik was unable to paste file path data from the clipboard."));
        return false;
    }
    // Only the remembered row's own item: never another row's.
    const int rij = huidigeCel.GetRow();
    // The row is tested before anything is loaded, since the remembered cell may point at a row
    // that the grid no longer has.
    if (gridBasis->controleerRij(rij) != 0)
        return false;
    wxImage afbeelding;
    // The loader has two kinds of failure: 1 ends the paste without a message from here, while
    // other non-zero values get the message below.
    const int geladen = MorvikAfbeeldingBestand::laad(bestand.GetFullPath(), afbeelding, "MorvikVensterDB::OnPasteClick");
    if (geladen == 1)
        return false;
    if (geladen != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnPasteClick")
        ("%s", _("The clipboard contains an image file that cannot be processed.") + wxS("\n") +
                   _("The pasting operation is aborted."));
        return false;
    }
    // An image that came without a type is marked as PNG, so that it is handed over with a usable
    // one.
    if (afbeelding.GetType() == wxBITMAP_TYPE_INVALID)
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
    Komponent komponent;
    gridBasis->geefKomponent(komponent, rij);
    if (applikatie->veranderAfbeelding(komponent, 0, afbeelding, 1) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnPasteClick")("%s", _("The pasted image cannot be stored in the collection."));
        return false;
    }
    return true;
}

void MorvikVensterDB::OnPasteClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid || !gridBasis || !applikatie->isOpen())
        return;
    // A waiting query could rebuild the grid, after which the row numbers collected below would
    // belong to other items.
    queryTimer.Stop();
    const bool rijSelektie = isRijSelektie();
    const wxArrayInt selektie = grid->GetSelectedRows();
    const std::vector<int> rijen(selektie.begin(), selektie.end());
    // The branches below show the kinds: 0 and 3 are pasted as text, 1 as a picture and 2 as a
    // picture file. The kind is also kept in klembordSoort, where the update handlers read it
    // without opening the clipboard.
    const int soort = DesktopFunkties::geefKlipbordInhoudSoort();
    klembordSoort = soort;
    const int32_t modus = gridBasis->geefModus();

    // This stays false when no branch fits the mode and the clipboard kind, for instance a picture
    // in mode 1, and the user then gets the same message as after a failed write.
    bool gelukt = false;
    if ((modus == 0 && (soort == 0 || soort == 3)) || (modus == 1 && soort == 0))
    {
        // The name and package are an item's key: one value in several rows
        // would make them clash. The column tested is the one written.
        if (modus == 0 && rijSelektie && rijen.size() > 1 &&
            gridBasis->geefKolomSoort(huidigeCel.GetCol()) == MorvikGridBasis::KOLOM_SLEUTEL)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::OnPasteClick")
            ("%s", _("Pasting one single value into more than one rows is not allowed in this column."));
            return;
        }
        // In column selection no row is selected as a whole: nothing is
        // written, and that is said.
        gelukt = rijSelektie && plakTekstInRijen(rijen);
    }
    else if (modus == 0 && soort == 1)
        gelukt = rijSelektie && plakBitmapInRijen(rijen);
    else if (modus == 0 && soort == 2)
        gelukt = plakAfbeeldingBestand();

    if (!gelukt)
    {
        zetStatusTekst(_("Nothing was pasted due to an error in processing the pasting request."), 4);
        return;
    }
    zetStatusTekst(_("The clipboard content was pasted into the current cell."), 4);
    // The text and picture file branches do not reset batch mode in this file, so it is switched
    // off here before the grid is queried again.
    gridBasis->zetBatchModus(false);
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnPasteUpdate(wxUpdateUIEvent& event)
{
    bool aan = grid && gridBasis && applikatie->isOpen() && !applikatie->isAlleenLezen() && isGridFocus();
    if (aan)
    {
        // The cursor may be at -1 when the grid has no current cell. The tests on row and column
        // therefore stand before IsReadOnly(), which needs a real cell.
        const int rij = grid->GetGridCursorRow();
        const int kolom = grid->GetGridCursorCol();
        const int soort = gridBasis->geefKolomSoort(kolom);
        aan = rij >= 0 && kolom >= 0 && !grid->IsCellEditControlEnabled() && !grid->IsReadOnly(rij, kolom) &&
              (soort == MorvikGridBasis::KOLOM_WAARDE || soort == MorvikGridBasis::KOLOM_AFBEELDING) &&
              (gridBasis->heeftSelektie() || !isRijSelektie());
    }
    if (aan)
    {
        const int32_t modus = gridBasis->geefModus();
        // The pairs of mode and kind match the branches of OnPasteClick: mode 0 takes kinds 0 to
        // 3, mode 1 takes plain text of kind 0 only.
        aan = (modus == 0 && klembordSoort >= 0 && klembordSoort <= 3) || (modus == 1 && klembordSoort == 0);
    }
    event.Enable(aan);
}

void MorvikVensterDB::OnPlakAfbeeldingIDClick(wxCommandEvent& event)
{
    if (!grid || !gridBasis || gridBasis->geefModus() != 0)
        return;
    // The remembered cell comes first. If its row is not valid, a selected row replaces it, but
    // only when it is the single one: with two selected rows it would be unclear which item is
    // meant.
    int rij = huidigeCel.GetRow();
    if (gridBasis->controleerRij(rij) != 0)
    {
        const std::vector<int> rijen = geselekteerdeRijenOplopend();
        if (rijen.size() != 1 || gridBasis->controleerRij(rijen.front()) != 0)
            return;
        rij = rijen.front();
    }
    // The current row's item only, whatever else a Shift-click selected.
    huidigeCel.Set(rij, 3);
    grid->SetGridCursor(rij, 3);
    grid->ClearSelection();
    grid->SelectRow(rij);
    OnPasteClick(event);
}

void MorvikVensterDB::OnPlakAfbeeldingIDUpdate(wxUpdateUIEvent& event)
{
    // It relies on the clipboard kind noted last: 1 for a picture or 2 for a picture file.
    event.Enable(grid && gridBasis && gridBasis->geefModus() == 0 && applikatie->isOpen() &&
                 !applikatie->isAlleenLezen() && grid->GetSelectedRows().size() == 1 &&
                 (klembordSoort == 1 || klembordSoort == 2));
}

// ------------------------------------------------------------ items

int MorvikVensterDB::plakItemsInVerzameling()
{
    const Verzameling huidig = applikatie->geefVerzameling(0, wxEmptyString, false);
    const bool alle = applikatie->zijnAlleVerzamelingenGekozen();
    applikatie->beginTransaktie();
    // Cut entries carry their pictures: their items are gone. Copied ones
    // take their source items' pictures, and only while that database is
    // open: in another one an item of the same name is another item.
    const bool bronLezen = !itemKlembordHeel && !itemKlembordBron.empty() && itemKlembordBron == geefDatabaseSleutel();
    const wxArrayString labels = alle ? applikatie->geefVerzamelingLabels(1, wxEmptyString) : wxArrayString();
    // One time is taken for the whole paste, so all new items carry the same creation and
    // modification date.
    const wxDateTime nu = wxDateTime::Now();

    // Items are only collected in the loop and written by one call at the end. The database
    // therefore does not know the names chosen earlier in this paste, and namen keeps them for the
    // duplicate test.
    KomponentLijst toeTeVoegen;
    wxArrayString namen;
    for (size_t i = 0; i < itemKlembordKomponenten.GetCount(); ++i)
    {
        const Komponent& ingang = itemKlembordKomponenten.Item(i);
        Komponent komponent(ingang);
        komponent.maakDatum = nu;
        komponent.modDatum = nu;

        // Read before the entry is pointed at its destination, where an item
        // of the same name and package would be another one. A source the
        // user deleted since has no picture to give; that is no failure.
        if (bronLezen)
        {
            // The look-up works on a copy without a picture, which leaves the clipboard entry as
            // it was for a next paste.
            Komponent bron(ingang);
            bron.afbeelding = wxImage();
            wxImage bronAfbeelding;
            // The view belongs to the entry's own collection, not the current one, because the
            // source item is there. If the item or its picture is not found, the entry's own
            // picture stays in place.
            const wxString bronZicht = MorvikSchema::geefZichtNaam(0, 0, bron.verzameling);
            if (applikatie->isKomponentEnkelAanwezig(bron, bronZicht) &&
                applikatie->queryAfbeelding(bron, 0, bronAfbeelding) == 0)
                komponent.afbeelding = bronAfbeelding;
        }

        if (alle)
        {
            if (labels.empty())
                continue;
            wxSingleChoiceDialog keuze(this,
                                       _("You cannot copy to") + aanhalingstekens(_("All collections")) + wxS(".\n") +
                                           _("Select a collection from this list as a destination."),
                                       _("A destination collection list for the copied item"), labels);
            keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
            DesktopKeuzeDialoog::geefLijstRuimte(keuze);
            // The entry's old collection is preselected, or the first in the list if that label is
            // gone.
            keuze.SetSelection(indexVan(labels, ingang.verzamelingLabel));
            // Cancel skips this entry only. The next one gets its own question, and the entries
            // accepted before are still added.
            if (keuze.ShowModal() != wxID_OK)
                continue;
            const int gekozen = keuze.GetSelection();
            // The selection can be negative when nothing is chosen, so it is tested before the
            // cast to an unsigned index.
            if (gekozen < 0 || static_cast<size_t>(gekozen) >= labels.size())
                continue;
            komponent.verzamelingLabel = labels[static_cast<size_t>(gekozen)];
            komponent.verzameling = applikatie->geefVerzamelingNaam(labels[static_cast<size_t>(gekozen)], wxEmptyString);
        }
        else
        {
            komponent.verzameling = huidig.naam;
            komponent.verzamelingLabel = huidig.label;
        }

        bool nieuwNummer = false;
        // A number is made only for an item without one, and only while the automatic setting is
        // on. An existing bar code is copied unchanged.
        if (komponent.streepjeskode.empty() && genereerAutoOnderdeelNummer.isAan())
        {
            const int gemaakt = applikatie->maakStreepjesKode(komponent);
            nieuwNummer = gemaakt == 0;
            // Result 0 means a number was made, and 1 passes without a message. Any other value is
            // reported, but the item is still pasted, without a new number.
            if (gemaakt != 0 && gemaakt != 1)
                DLOG_FOUT("MorvikVensterDB::OnPlakItemIDClick")
                ("%s", _("Automatically adding a number/bar code for item") + wxS(" ") +
                           DesktopFunkties::tussenAanhalingstekens(komponent.naam, false) + wxS(" ") + _("failed."));
        }

        // A bar-code picture shows the old number, not a new one.
        if (nieuwNummer)
            komponent.streepjesAfbeelding = wxImage();

        const wxString zicht = alle ? MorvikSchema::geefZichtNaam(0, 0, komponent.verzameling) : huidig.zicht;
        // Each attempt starts from the original name, so suffixes do not pile up: if Bolt exists,
        // Bolt_copy0 is tried, then Bolt_copy1, and not Bolt_copy0_copy1. The word in the middle
        // is translated and follows the user's language.
        const wxString basis = komponent.naam;
        for (int n = 0;; ++n)
        {
            // The list of names looks at the name alone. Two entries called R1 with different
            // packages therefore become R1 and R1_copy0 in one paste, even if the database could
            // hold both.
            if (namen.Index(komponent.naam, true) == wxNOT_FOUND &&
                !applikatie->isKomponentEnkelAanwezig(komponent, zicht))
                break;
            komponent.naam = basis + wxS("_") + _("copy") + wxString::Format(wxS("%d"), n);
        }
        namen.Add(komponent.naam);
        toeTeVoegen.Add(komponent);
    }
    // The result goes back to the click handler, where zero counts as success.
    return applikatie->voegToe(toeTeVoegen, 0);
}

int MorvikVensterDB::plakItemsInProjekt()
{
    const Projekt huidig = applikatie->geefProjekt(0, wxEmptyString, 0);
    const bool alle = applikatie->zijnAlleProjektenGekozen();
    const wxArrayString labels = applikatie->geefProjektLabels(1);

    ProjektOnderdeelLijst toeTeVoegen;
    for (size_t i = 0; i < itemKlembordOnderdelen.GetCount(); ++i)
    {
        ProjektOnderdeel lijn(itemKlembordOnderdelen.Item(i));
        // Only the project part of the line is replaced through the base class reference. The
        // item's own data in the line stays as it was copied.
        if (!alle)
            static_cast<Projekt&>(lijn) = huidig;
        else
        {
            if (labels.empty())
                continue;
            wxSingleChoiceDialog keuze(this,
                                       _("You cannot copy to") + aanhalingstekens(_("All projects")) + wxS(".\n") +
                                           _("Select a project from this list as a destination."),
                                       _("A destination project list for the copied item"), labels);
            keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
            DesktopKeuzeDialoog::geefLijstRuimte(keuze);
            keuze.SetSelection(indexVan(labels, lijn.label));
            if (keuze.ShowModal() != wxID_OK)
                continue;
            const int gekozen = keuze.GetSelection();
            if (gekozen < 0 || static_cast<size_t>(gekozen) >= labels.size())
                continue;
            static_cast<Projekt&>(lijn) = applikatie->geefProjekt(1, labels[static_cast<size_t>(gekozen)], 0);
        }

        // A line that is not yet in the target project is accepted at once. The rest of the loop
        // body deals only with items that the project already holds.
        if (!applikatie->isToegewezen(lijn))
        {
            toeTeVoegen.Add(lijn);
            continue;
        }
        const wxString vraag = _("Item") + wxS(" ") + aanhalingstekens(lijn.onderdeel) + wxS(" ") + _("from collection") +
                               wxS(" ") + aanhalingstekens(lijn.verzameling) + wxS(" ") +
                               _("already exists in this project") + DesktopFunkties::tussenHaakjes(lijn.label, true) +
                               wxS(".") + wxS("\n") + _("Do you want to select another project as a destination?");
        if (!DesktopFunkties::vraagJa(vraag, _("Item is already present in the project."),
                                      wxYES_NO | wxICON_QUESTION | wxCENTRE, this))
            continue;

        // The other projects that do not hold the item yet.
        wxArrayString andere;
        for (const wxString& label : labels)
        {
            if (label == lijn.label)
                continue;
            // A trial copy is pointed at each other project in turn, so lijn keeps its own project
            // while the candidates are tested.
            ProjektOnderdeel proef(lijn);
            static_cast<Projekt&>(proef) = applikatie->geefProjekt(1, label, 0);
            if (!applikatie->isToegewezen(proef))
                andere.Add(label);
        }
        wxMultiChoiceDialog keuze(this, _("Select one or more projects from this list."),
                                  _("A destination project list for the copied project item"), andere);
        keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        if (keuze.ShowModal() != wxID_OK)
            continue;
        // The ticks as the list shows them.
        keuze.TransferDataFromWindow();
        // One entry can yield several lines here, one for each ticked project. The indexes refer
        // to andere, not to labels, because the dialog showed the shorter list.
        for (int index : keuze.GetSelections())
        {
            if (index < 0 || static_cast<size_t>(index) >= andere.size())
                continue;
            ProjektOnderdeel kopie(lijn);
            static_cast<Projekt&>(kopie) = applikatie->geefProjekt(1, andere[static_cast<size_t>(index)], 0);
            if (!applikatie->isToegewezen(kopie))
                toeTeVoegen.Add(kopie);
        }
    }
    return applikatie->voegToeProjektOnderdelen(toeTeVoegen, 1);
}

void MorvikVensterDB::plakTekstInKolommen()
{
    wxString tekst;
    if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, false) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnPlakItemIDClick")("%s", _("Morvik was unable to paste text data from the clipboard."));
        return;
    }
    const std::vector<int> kolommen = geselekteerdeKolommenOplopend();
    // Without a selected column nothing is written. A transaction is still begun before the
    // return.
    if (kolommen.empty())
    {
        applikatie->beginTransaktie();
        return;
    }
    schrijfCellen(geefKolomCellen(kolommen), tekst);
    // The rows were written in place; the query runs again only now.
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnPlakItemIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid || !gridBasis || !applikatie->isOpen())
        return;
    queryTimer.Stop();
    // Without row selection the command pastes the clipboard's text into whole columns. The item
    // clipboard is used in row selection only.
    if (!isRijSelektie())
    {
        plakTekstInKolommen();
        return;
    }
    const int32_t modus = gridBasis->geefModus();
    size_t aantal = 0;
    // The start value 2 counts as failure, so a mode other than 0 or 1 ends with the error message
    // and without a refresh.
    int resultaat = 2;
    if (modus == 0)
    {
        aantal = itemKlembordKomponenten.GetCount();
        resultaat = plakItemsInVerzameling();
    }
    else if (modus == 1)
    {
        aantal = itemKlembordOnderdelen.GetCount();
        resultaat = plakItemsInProjekt();
    }
    if (resultaat != 0)
    {
        zetStatusTekst(_("No items were pasted due to an error in processing the pasting request."), 4);
        return;
    }
    if (aantal > 1)
        zetStatusTekst(wxString::Format(wxS("%d"), static_cast<int>(aantal)) + _("items were pasted tot the current view."),
                       4);
    else
        zetStatusTekst(_("One item was pasted to the current view."), 4);
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnPlakItemIDUpdate(wxUpdateUIEvent& event)
{
    if (!grid || !gridBasis || !applikatie->isOpen() || applikatie->isAlleenLezen())
    {
        event.Enable(false);
        return;
    }
    if (isRijSelektie())
    {
        // Each mode has its own list: items in mode 0 and project lines in mode 1. Items copied in
        // one view thus do not enable pasting in the other.
        const int32_t modus = gridBasis->geefModus();
        event.Enable((modus == 0 && !itemKlembordKomponenten.IsEmpty()) ||
                     (modus == 1 && !itemKlembordOnderdelen.IsEmpty()));
        return;
    }
    bool aan = klembordSoort == 0 || klembordSoort == 3;
    // Every selected column must be an ordinary value column. One key or picture column among them
    // disables the command, as one text would go into all of them.
    for (int kolom : grid->GetSelectedCols())
        aan = aan && gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_WAARDE;
    event.Enable(aan);
}

void MorvikVensterDB::OnWisItemKlembordIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Only the program's own item lists are emptied. The system clipboard and the kind noted in
    // klembordSoort stay as they are.
    itemKlembordKomponenten.Clear();
    itemKlembordOnderdelen.Clear();
}

void MorvikVensterDB::OnWisItemKlembordIDUpdate(wxUpdateUIEvent& event)
{
    // One filled list is enough, since the command empties both whatever the current mode is.
    event.Enable(!itemKlembordKomponenten.IsEmpty() || !itemKlembordOnderdelen.IsEmpty());
}
