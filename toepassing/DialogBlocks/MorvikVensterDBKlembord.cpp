// Item texts to the clipboard and the batch list, the item clipboard (copy,
// cut, duplicate) and the cell clipboard (copy, cut, the item's image). The
// update rules read the clipboard's kind from a cache: asking GTK's
// clipboard synchronously runs a nested event loop, far too often at idle.

#include "MorvikVensterDB.h"
#include "applikatieOnderdeelBron.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace
{
    const wxString REGEL_EINDE = wxS("\n");


    // Several formats are often on offer at once, so the order of the tests decides and the first
    // match wins: HTML that also comes as plain text gives 3, not 0. Anything unrecognised, an
    // emptied clipboard included, gives 4. The copy commands below use a fifth code themselves, 5,
    // after putting an empty text on the clipboard.
    int soortVanFormaten(const wxClipboardEvent& event)
    {
        if (event.SupportsFormat(wxDataFormat(wxDF_FILENAME)))
            return 2;
        if (event.SupportsFormat(wxDataFormat(wxDF_BITMAP)))
            return 1;
        if (event.SupportsFormat(wxDataFormat(wxDF_HTML)))
            return 3;
        if (event.SupportsFormat(wxDataFormat(wxDF_UNICODETEXT)) || event.SupportsFormat(wxDataFormat(wxDF_TEXT)))
            return 0;
        return 4;
    }
}

// ------------------------------------------------------------ the clipboard's kind

namespace
{
    // The toolkit answers a question it was asked through the handler it
    // was given, also after the window that asked is gone: the answer goes
    // to this handler, which lives as long as the program, and on to the
    // window while it exists.
    class KlembordOntvanger : public wxEvtHandler
    {
    public:
        // The event is sent to the object that was named in the question, so the receiver binds
        // the handler on itself.
        KlembordOntvanger() { Bind(wxEVT_CLIPBOARD_CHANGED, &KlembordOntvanger::OnKlembord, this); }
        // A weak reference: it becomes null when the window is destroyed, and the test in
        // OnKlembord then drops the answer. It holds one window, the last that asked, so a late
        // answer to an earlier question goes to that one.
        wxWeakRef<MorvikVensterDB> venster;

    private:
        void OnKlembord(wxClipboardEvent& event)
        {
            if (venster)
                venster->OnKlembordGewijzigd(event);
        }
    };

    KlembordOntvanger& klembordOntvanger()
    {
        // Made on the first call and deliberately not deleted: an answer that arrives while the
        // program shuts down still finds a live handler.
        static KlembordOntvanger* ontvanger = new KlembordOntvanger;
        return *ontvanger;
    }
}

// Asks which formats the clipboard has and returns at once; the answer arrives later in
// OnKlembordGewijzigd. Until then klembordSoort keeps its previous value.
void MorvikVensterDB::vraagKlembordSoortOp()
{
    // Noted before the early return, so a question that could not be asked also counts for the
    // idle handler's one-second pause and is not retried on every pass.
    laatsteKlembordVraag = wxGetUTCTimeMillis();
    if (!wxTheClipboard || IsBeingDeleted())
        return;
    // The target is set before the question goes out, because the answer is handed to whichever
    // window is named here when it comes in.
    klembordOntvanger().venster = this;
    wxTheClipboard->IsSupportedAsync(&klembordOntvanger());
}

// The answer overwrites whatever the cache holds, including the kind a copy command of this window
// wrote there itself.
void MorvikVensterDB::OnKlembordGewijzigd(wxClipboardEvent& event)
{
    klembordSoort = soortVanFormaten(event);
}

void MorvikVensterDB::OnKlembordMenuGeopend(wxMenuEvent& event)
{
    // The answer comes asynchronously, so the menu's first update may still work with the cached
    // kind.
    vraagKlembordSoortOp();
    event.Skip();
}

void MorvikVensterDB::OnKlembordActivering(wxActivateEvent& event)
{
    if (event.GetActive())
        vraagKlembordSoortOp();
    event.Skip();
}

// The time stamp is shared with the menu and activation handlers: after a question from either of
// them the idle handler also waits its full 1000 ms. At 999 ms nothing is asked, at 1000 ms it is.
void MorvikVensterDB::OnKlembordIdle(wxIdleEvent& event)
{
    // Another program can take the clipboard at any time; for the batch
    // page's button and the accelerators the answer is refreshed now and
    // then while the user works in this window. The toolkit takes one such
    // question at a time, so other windows are left their turn.
    if (IsActive() && wxGetUTCTimeMillis() - laatsteKlembordVraag >= 1000)
        vraagKlembordSoortOp();
    event.Skip();
}

// ------------------------------------------------------------ selection

bool MorvikVensterDB::isRijSelektie() const
{
    // This tells the selection mode, not whether a row is selected: it is true in row mode with an
    // empty selection. Callers treat false as working with columns or a single cell.
    return grid && grid->GetSelectionMode() == wxGrid::wxGridSelectRows;
}

// Gives the selected rows from top to bottom, each once, whatever order they were selected in: 7,
// 2, 7 becomes 2, 7. Without a grid the result is empty.
std::vector<int> MorvikVensterDB::geselekteerdeRijenOplopend() const
{
    std::vector<int> rijen;
    if (!grid)
        return rijen;
    for (int rij : grid->GetSelectedRows())
        rijen.push_back(rij);
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    return rijen;
}

// The counterpart for columns, from left to right. The cut relies on getting the same list here as
// the copy just before it.
std::vector<int> MorvikVensterDB::geselekteerdeKolommenOplopend() const
{
    std::vector<int> kolommen;
    if (!grid)
        return kolommen;
    for (int kolom : grid->GetSelectedCols())
        kolommen.push_back(kolom);
    std::sort(kolommen.begin(), kolommen.end());
    kolommen.erase(std::unique(kolommen.begin(), kolommen.end()), kolommen.end());
    return kolommen;
}

// soort names the condition on the number selected: 0 none, 1 at least one, 2 exactly one, 3 more
// than one; another value gives false. With three selected, 1 and 3 hold and 0 and 2 do not. With
// schrijven set, a read-only database fails whatever is selected.
bool MorvikVensterDB::toetsSelektie(int soort, bool schrijven) const
{
    if (!applikatie->isOpen() || (schrijven && applikatie->isAlleenLezen()))
        return false;
    // Counted from the selection's blocks (none without a grid): this runs
    // on every idle pass.
    const size_t aantal = telGeselekteerd();
    switch (soort)
    {
    case 0:
        return aantal == 0;
    case 1:
        return aantal >= 1;
    case 2:
        return aantal == 1;
    case 3:
        return aantal > 1;
    default:
        return false;
    }
}

// Gives the text as the user sees it. Positions outside the grid give an empty text, so a
// remembered cell of -1 or one beyond a shrunken grid does not reach the table.
wxString MorvikVensterDB::geefCelTekst(int rij, int kolom) const
{
    if (!gridBasis || !grid || rij < 0 || kolom < 0 || rij >= grid->GetNumberRows() || kolom >= grid->GetNumberCols())
        return wxString();
    wxString tekst = gridBasis->GetValue(rij, kolom);
    // The collection view pads its descriptor columns for the choice
    // editors; the user copies the value.
    const wxString& staart = MorvikGridBasis::deskriptorStaart();
    if (gridBasis->geefModus() == 0 && !staart.empty() && tekst.EndsWith(staart))
        tekst.RemoveLast(staart.length());
    return tekst;
}

// Identifies the database that item clipboard entries came from, as path, creation date and
// storage kind joined by "|". The date tells apart two databases that were at the same path one
// after the other; an invalid date leaves its part empty. Without an open database the key is
// empty.
wxString MorvikVensterDB::geefDatabaseSleutel() const
{
    if (!applikatie->isOpen())
        return wxString();
    const wxDateTime gemaakt = applikatie->geefDatabaseMaakDatum();
    return applikatie->geefBestandsNaam().GetFullPath() + wxS("|") +
           (gemaakt.IsValid() ? gemaakt.FormatISOCombined() : wxString()) + wxS("|") +
           (applikatie->isGeheugenDB() ? wxS("memory") : wxS("file"));
}

// ------------------------------------------------------------ item texts

void MorvikVensterDB::OnKopieerItemNaamIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid)
        return;
    const wxArrayInt rijen = grid->GetSelectedRows();
    // The item's name is in column 1 in mode 0 and in column 2 otherwise.
    const int kolom = gridBasis && gridBasis->geefModus() == 0 ? 1 : 2;
    wxString tekst;
    for (size_t i = 0; i < rijen.size(); ++i)
    {
        // The line end goes between the names and not after the last, so three rows give two line
        // feeds.
        tekst += gridBasis ? gridBasis->GetValue(rijen[i], kolom) : wxString();
        if (i + 1 < rijen.size())
            tekst += REGEL_EINDE;
    }
    // With no row selected the clipboard is left as it was, since the copy is not even tried.
    if (rijen.empty() || DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
        return;
    // The cache is set directly instead of waiting for the clipboard's answer. An empty text gets
    // 5 and not 0, so that the rules that look for text, such as OnLaadZoekLijstIDUpdate, stay
    // off.
    klembordSoort = tekst.empty() ? 5 : 0;
    zetStatusTekst(wxString::Format(_("%d item names were copied to the clipboard"), static_cast<int>(rijen.size())), 4);
}

// In mode 0 the number is read straight from column 5. A project line has to be resolved to its
// item first, and the number is then that item's streepjeskode. Mode 2 has no numbers to copy.
void MorvikVensterDB::OnKopieerItemNummerIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid || !gridBasis || gridBasis->geefModus() == 2)
        return;
    const wxArrayInt rijen = grid->GetSelectedRows();
    wxArrayString nummers;
    if (gridBasis->geefModus() == 0)
    {
        for (int rij : rijen)
            nummers.Add(gridBasis->GetValue(rij, 5));
    }
    else
    {
        ApplikatieOnderdeelBron bron(*applikatie, this);
        for (int rij : rijen)
        {
            ProjektOnderdeel lijn;
            gridBasis->geefProjektOnderdeel(lijn, rij);
            Komponent komponent;
            // The look-up has told the user why it failed.
            if (lijn.geefOnderdeel(bron, komponent) != 0)
                break;
            nummers.Add(komponent.streepjeskode);
        }
    }
    // A failed look-up ends the list but not the command: if the third of five rows fails, the
    // first two numbers are still copied and the status reports 2. The '\0' switches off wxJoin's
    // escaping, so the numbers stay unchanged.
    const wxString tekst = wxJoin(nummers, '\n', '\0');
    if (rijen.empty() || DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
        return;
    klembordSoort = tekst.empty() ? 5 : 0;
    zetStatusTekst(wxString::Format(_("%d item numbers were copied to the clipboard"), static_cast<int>(nummers.size())),
                   4);
}

void MorvikVensterDB::OnGeselekteerdeRijenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(isRijSelektie() && toetsSelektie(1, false));
}

// Turns pasted text into batch list entries, one for each line. The first tab-separated column
// stays as it is and each later one goes through tussenHaakjes, with the tab kept in front of it.
wxArrayString MorvikVensterDB::maakZoekLijstRegels(const wxString& invoer)
{
    // Other X clients may end their lines with CR LF.
    wxString tekst;
    tekst.reserve(invoer.length());
    for (size_t i = 0; i < invoer.length(); ++i)
    {
        // Only a CR directly before a LF is dropped, so "A\r\nB" becomes "A\nB". A lone CR stays
        // in the text.
        if (invoer[i] == '\r' && i + 1 < invoer.length() && invoer[i + 1] == '\n')
            continue;
        tekst += invoer[i];
    }
    // One pass from the left: three line feeds in a row become two.
    tekst.Replace(wxS("\n\n"), wxS("\n"), true);

    wxArrayString regels;
    wxString rest = tekst;
    // The loop body runs at least once, so empty input gives one empty entry. A final line feed
    // adds none: "A\nB\n" gives A and B, because nothing is left after B.
    do
    {
        // BeforeFirst writes the remainder while it reads its own string, so it goes to a second
        // variable first and not straight into rest.
        wxString volgende;
        const wxString regel = rest.BeforeFirst('\n', &volgende);
        rest = volgende;

        wxString kolomRest;
        wxString regelTekst = regel.BeforeFirst('\t', &kolomRest);
        // An empty column in the middle still gets its tab and brackets, but a tab at the end of
        // the line adds nothing, because the remainder is then empty.
        while (!kolomRest.empty())
        {
            wxString daarna;
            const wxString kolom = kolomRest.BeforeFirst('\t', &daarna);
            regelTekst += wxS("\t") + DesktopFunkties::tussenHaakjes(kolom, false);
            kolomRest = daarna;
        }
        regels.Add(regelTekst);
    } while (!rest.empty());
    return regels;
}

void MorvikVensterDB::OnLaadZoekLijstIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!batchLijst)
        return;
    wxString tekst;
    if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, true) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnLaadZoekLijstIDClick")("%s", _("Error copying the text from the clipboard."));
        return;
    }
    const wxArrayString regels = maakZoekLijstRegels(tekst);
    // One insert for the whole list, without a repaint per entry.
    wxWindowUpdateLocker stil(batchLijst);
    batchLijst->Append(regels);
}

void MorvikVensterDB::OnLaadZoekLijstIDUpdate(wxUpdateUIEvent& event)
{
    // Uses the cached kind only: plain text or HTML enables the button, while an empty text (5)
    // and the other kinds do not. This rule may run often and must not ask the clipboard itself.
    event.Enable(gridBasis && gridBasis->geefModus() != 2 && (klembordSoort == 0 || klembordSoort == 3));
}

// ------------------------------------------------------------ the separator choice

bool MorvikVensterDB::kiesScheiding(const wxString& bericht, wxString& scheiding)
{
    // The dialogs below run their own event loop, in which the timer could still fire. It is
    // stopped first, and nothing here starts it again.
    queryTimer.Stop();
    wxMessageDialog vraag(this, bericht, _("Formatting of the copied cell fields."),
                          wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    vraag.SetYesNoCancelLabels(_("Separate the cell fields with a newline"),
                               _("Separate the cell fields with a custom format"), _("Skip formatting"));
    // False means the user backed out; scheiding is then unchanged and the callers copy nothing.
    switch (DesktopFunkties::geefAntwoord(vraag))
    {
    case wxID_YES:
        scheiding = REGEL_EINDE;
        return true;
    case wxID_NO:
    {
        wxTextEntryDialog invoer(this,
                                 _("Please enter the custom format that you want as a separator between the copied values."),
                                 _("Please enter a string."), wxS(","), wxOK | wxCANCEL | wxCENTRE);
        invoer.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        if (invoer.ShowModal() != wxID_OK)
            return false;
        // An empty answer is accepted too: the values are then joined without anything between
        // them.
        scheiding = invoer.GetValue();
        return true;
    }
    default:
        return false;
    }
}

// ------------------------------------------------------------ the item clipboard

void MorvikVensterDB::OnKopieerItemIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    wxBusyCursor bezig;
    if (!grid || !gridBasis)
        return;
    // Without row selection there are no items to take: the text of the columns is copied instead,
    // and the item clipboard keeps its earlier entries.
    if (!isRijSelektie())
    {
        kopieerKolomInhoud();
        return;
    }

    // The system clipboard is emptied first, so that text from an earlier copy cannot pass for
    // this one. Kind 4 stays in the cache unless a single row's text is put there further down.
    DesktopFunkties::leegKlipbord();
    klembordSoort = 4;
    const std::vector<int> rijen = geselekteerdeRijenOplopend();
    const int32_t modus = gridBasis->geefModus();
    wxString tekst;
    if (modus == 0)
    {
        itemKlembordKomponenten.Clear();
        for (int rij : rijen)
        {
            // A row the table refuses is skipped, so the item clipboard can hold fewer entries
            // than there are selected rows. The cut therefore counts the entries and not the rows.
            if (gridBasis->controleerRij(rij) != 0)
                continue;
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            // The rows hold thumbnails: the paste reads the source's own
            // pictures, a cut fills them in before it deletes.
            komponent.afbeelding = wxImage();
            komponent.streepjesAfbeelding = wxImage();
            itemKlembordKomponenten.Add(komponent);
        }
        if (itemKlembordKomponenten.GetCount() == 1)
            tekst = itemKlembordKomponenten.Item(0).geefTekst(false);
    }
    else if (modus == 1)
    {
        // Each mode fills its own list and leaves the other as it was.
        itemKlembordOnderdelen.Clear();
        for (int rij : rijen)
        {
            if (gridBasis->controleerRij(rij) != 0)
                continue;
            ProjektOnderdeel lijn;
            gridBasis->geefProjektOnderdeel(lijn, rij);
            itemKlembordOnderdelen.Add(lijn);
        }
        if (itemKlembordOnderdelen.GetCount() == 1)
            tekst = itemKlembordOnderdelen.Item(0).geefTekst();
    }
    else
        return;
    // The entries are tied to their source here. itemKlembordHeel is false because the pictures
    // were left out; only the cut sets it, once it has read them in full.
    itemKlembordBron = geefDatabaseSleutel();
    itemKlembordHeel = false;

    if (rijen.size() == 1)
    {
        if (DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
        {
            DLOG_FOUT("MorvikVensterDB::OnKopieerItemIDClick")("%s", _("Error copying the row to the clipboard."));
            return;
        }
        klembordSoort = 0;
        zetStatusTekst(_("The selected row was copied to the application clipboard as well as to the standard clipboard."),
                       4);
    }
    else
        zetStatusTekst(_("The selected rows were copied to the application clipboard."), 4);
}

// Returns 0 when the text is on the clipboard, 1 when the user cancelled or no column is selected,
// and 2 when the clipboard failed. The cut empties cells only after 0. The callers have checked
// that grid and gridBasis exist.
int MorvikVensterDB::kopieerKolomInhoud()
{
    const int aantalRijen = grid->GetNumberRows();
    wxString scheiding;
    if (aantalRijen > 1 &&
        !kiesScheiding(_("More than one cell fields will be copied to the clipboard.") + REGEL_EINDE +
                           _("Please select a formatting option:"),
                       scheiding))
        return 1;
    const std::vector<int> kolommen = geselekteerdeKolommenOplopend();
    if (kolommen.empty())
        return 1;
    wxString tekst;
    for (int kolom : kolommen)
    {
        if (aantalRijen > 1)
        {
            // The separator follows each value, the last one too: the rows a and b with "," give
            // "a,b,". Columns come one after the other, each from top to bottom.
            for (int rij = 0; rij < aantalRijen; ++rij)
                tekst += geefCelTekst(rij, kolom) + scheiding;
        }
        else if (aantalRijen == 1)
            tekst = geefCelTekst(huidigeCel.GetRow(), kolom);
    }
    if (DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnKopieerItemIDClick")("%s", _("Error copying the column content to the clipboard."));
        return 2;
    }
    klembordSoort = tekst.empty() ? 5 : 0;
    zetStatusTekst(_("Cells were copied to the clipboard from one or more columns."), 4);
    gridBasis->zetBatchModus(false);
    return 0;
}

// Lists the cells that kopieerKolomInhoud copies when the grid has several rows, in the same
// order: two columns of three rows give six cells. The caller has checked the grid.
std::vector<wxGridCellCoords> MorvikVensterDB::geefKolomCellen(const std::vector<int>& kolommen) const
{
    std::vector<wxGridCellCoords> cellen;
    const int aantalRijen = grid->GetNumberRows();
    // The lower bound of 0 keeps a negative row count from turning into a huge size_t in the
    // reservation.
    cellen.reserve(kolommen.size() * static_cast<size_t>(std::max(aantalRijen, 0)));
    for (int kolom : kolommen)
        for (int rij = 0; rij < aantalRijen; ++rij)
            cellen.emplace_back(rij, kolom);
    return cellen;
}

int MorvikVensterDB::schrijfCellen(const std::vector<wxGridCellCoords>& cellen, const wxString& tekst)
{
    queryTimer.Stop();
    // The previous command's work is committed first, as every changing
    // command does; the cells are written in one save point of their own
    // and stay pending for Undo. The batch flag keeps each cell's write from
    // committing by itself.
    gridBasis->zetBatchModus(true);
    const int resultaat = applikatie->voerOpdrachtUit(wxS("SchrijfCellen"), [&]() -> int {
        for (const wxGridCellCoords& cel : cellen)
        {
            // A cell that already shows the text is left alone.
            if (geefCelTekst(cel.GetRow(), cel.GetCol()) == tekst)
                continue;
            // SetCellValue returns nothing, so whether the write took is read from isGewijzigd
            // right after it. When it did not, code 2 ends the loop and the remaining cells are
            // not written.
            grid->SetCellValue(cel.GetRow(), cel.GetCol(), tekst);
            if (!gridBasis->isGewijzigd())
                return 2;
        }
        return 0;
    });
    // Reached after success and failure alike, since the returns above only leave the lambda.
    gridBasis->zetBatchModus(false);
    return resultaat;
}

// Columns are copied as text and then emptied; rows go to the item clipboard and are then deleted
// from the database. The choice lists and the grid are refreshed in both cases, also when nothing
// or only a part was cut.
void MorvikVensterDB::OnKnipItemIDClick(wxCommandEvent& event)
{
    if (!grid || !gridBasis)
        return;
    if (!isRijSelektie())
    {
        // Only what was copied is emptied.
        if (kopieerKolomInhoud() == 0)
            schrijfCellen(geefKolomCellen(geselekteerdeKolommenOplopend()), wxString());
        verversKeuzeLijsten(0);
        verversGridMetMelding(true);
        return;
    }

    // The copy returns no result, so its success is read from the lists it filled. The deletion
    // below works on those entries and no longer on the grid's selection.
    OnKopieerItemIDClick(event);
    const int32_t modus = gridBasis->geefModus();
    const size_t aantal = modus == 0 ? itemKlembordKomponenten.GetCount()
                          : modus == 1 ? itemKlembordOnderdelen.GetCount()
                                       : 0;
    // Starts as failed, so that a path that deletes nothing does not report a cut.
    int resultaat = 2;
    if (modus == 0 && aantal > 0)
    {
        // The entries outlive their items: they get the full pictures now,
        // and nothing is deleted whose pictures could not be read.
        bool gelezen = true;
        // Stops at the first item whose pictures cannot be read. The entries are filled in place,
        // so a later paste finds the pictures although the source items are gone.
        for (size_t i = 0; i < aantal && gelezen; ++i)
            gelezen = applikatie->geefVolledigeKomponent(itemKlembordKomponenten.Item(i)) == 0;
        itemKlembordHeel = gelezen;
        if (!gelezen)
            DLOG_FOUT("MorvikVensterDB::OnKnipItemIDClick")
            ("%s", _("The images of the items could not be read. Nothing was cut."));
        else if (applikatie->beginTransaktie() != 2)
        {
            // Kept outside the lambda because the savepoint sees 1 as success and keeps the
            // earlier deletions. Afterwards the 1 is put back into resultaat, so a cut the user
            // broke off gets no message that all items were cut.
            int verwijderd = 2;
            resultaat = applikatie->binnenSavepoint(wxS("KnipItems"), [&]() -> int {
                verwijderd = applikatie->verwijderKomponenten(itemKlembordKomponenten, 0);
                // An item the user kept ends the list; what went before it
                // stays deleted. A failure takes the whole cut back.
                return verwijderd == 1 ? 0 : verwijderd;
            });
            if (resultaat == 0)
                resultaat = verwijderd;
        }
    }
    else if (modus == 1 && aantal > 0)
        resultaat = applikatie->verwijder(itemKlembordOnderdelen, 1);
    else if ((modus == 0 || modus == 1) && heeftOpdrachtHandler(wxID_REMOVE))
    {
        // No row was copied: the cell under the cursor is removed instead.
        wxCommandEvent verwijder(wxEVT_MENU, wxID_REMOVE);
        verwijder.SetEventObject(this);
        // The handler runs to its end within this call, so the refresh below already sees its
        // result.
        ProcessWindowEvent(verwijder);
        zetStatusTekst(_("One cell was cut to the clipboard."), 4);
    }

    if (aantal > 0 && resultaat == 0)
    {
        if (aantal == 1)
            zetStatusTekst(_("One item was cut to the clipboard."), 4);
        else
            zetStatusTekst(wxString::Format(wxS("%d "), static_cast<int>(aantal)) + _("items were cut to the clipboard."),
                           4);
    }
    // With 0 the lists are built anew without merging the entries the controls had, so descriptors
    // that no longer exist drop out.
    verversKeuzeLijsten(0);
    verversGridMetMelding(true);
}

// In column mode a single unsuitable column switches the command off. The comparison relies on the
// order of the column kinds: a new kind placed after KOLOM_VAST is excluded from copying.
void MorvikVensterDB::OnKopieerItemIDUpdate(wxUpdateUIEvent& event)
{
    if (isRijSelektie())
    {
        event.Enable(toetsSelektie(1, false));
        return;
    }
    bool aan = gridBasis && toetsSelektie(1, false);
    if (aan)
        for (int kolom : grid->GetSelectedCols())
            aan = aan && gridBasis->geefKolomSoort(kolom) <= MorvikGridBasis::KOLOM_VAST;
    event.Enable(aan);
}

// Duplicating is a copy followed by a paste, so it replaces what the item clipboard held.
void MorvikVensterDB::OnDuplicateClick(wxCommandEvent& event)
{
    if (!grid || !gridBasis)
        return;
    const std::vector<int> rijen = geselekteerdeRijenOplopend();
    // Checked before the copy, which would skip a refused row and leave the paste without an
    // entry.
    if (rijen.size() != 1 || gridBasis->controleerRij(rijen.front()) != 0)
        return;
    OnKopieerItemIDClick(event);
    OnPlakItemIDClick(event);
}

void MorvikVensterDB::OnDuplicateUpdate(wxUpdateUIEvent& event)
{
    // toetsSelektie finds nothing selected without a grid, so its place before the last test
    // guards the use of grid there.
    event.Enable(gridBasis && gridBasis->geefModus() == 0 && toetsSelektie(1, true) &&
                 grid->GetSelectedRows().size() == 1);
}

// ------------------------------------------------------------ the cell clipboard

int MorvikVensterDB::kopieerCelInhoud()
{
    // Returns 0 when something was copied, 1 when there was nothing to copy or the user cancelled,
    // and 2 after an error. OnCutClick removes contents only after 0.
    if (!grid || !gridBasis)
        return 1;
    const bool rijSelektie = isRijSelektie();
    const std::vector<int> rijen = geselekteerdeRijenOplopend();
    // The number of cells to copy: in row mode the remembered column in each selected row,
    // otherwise just the remembered cell.
    const size_t z = rijSelektie ? rijen.size() : 1;
    const int rij = huidigeCel.GetRow();
    const int kolom = huidigeCel.GetCol();

    // In mode 0 columns 3 and 6 show pictures, which are copied as an image and not as text.
    // Column 3 asks for picture 0 and column 6 for picture 1.
    if (gridBasis->geefModus() == 0 && (kolom == 3 || kolom == 6))
    {
        if (z >= 2)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::OnCopyClick")
            ("%s", _("Cannot copy more than one image in one step. Please select only one image."));
            return 1;
        }
        // Only the remembered row's own item: never another row's picture.
        if (gridBasis->controleerRij(rij) != 0)
            return 1;
        Komponent komponent;
        gridBasis->geefKomponent(komponent, rij);
        wxImage afbeelding;
        // The picture is requested from the application because the row has only a thumbnail.
        // Result 1 ends the copy without a message; another nonzero result is reported as an
        // error.
        const int gelezen = applikatie->queryAfbeelding(komponent, kolom == 3 ? 0 : 1, afbeelding);
        if (gelezen == 1)
            return 1;
        if (gelezen != 0)
        {
            DLOG_FOUT("MorvikVensterDB::OnCopyClick")("%s", _("Error showing the associated image"));
            return 2;
        }
        if (DesktopFunkties::kopieerAfbeeldingNaarKlipbord(afbeelding) != 0)
        {
            DLOG_FOUT("MorvikVensterDB::OnCopyClick")("%s", _("Error copying the image to the clipboard."));
            return 2;
        }
        klembordSoort = 1;
        zetStatusTekst(wxS("One image was copied to the clipboard."), 4);
        return 0;
    }

    const wxString titel = DesktopFunkties::tussenAanhalingstekens(gridBasis->geefKolomTitel(kolom), true);
    wxString tekst;
    if (z == 1)
        tekst = geefCelTekst(rij, kolom);
    else if (z >= 2)
    {
        wxString scheiding;
        if (!kiesScheiding(_("From column") + titel + _("a number of cell fields will be copied to the clipboard.") +
                               REGEL_EINDE + _("Please select a formatting option:"),
                           scheiding))
            return 1;
        for (int geselekteerd : rijen)
            tekst += geefCelTekst(geselekteerd, kolom) + scheiding;
    }
    if (DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnCopyClick")("%s", _("Error copying the cell content to the clipboard."));
        return 2;
    }
    klembordSoort = tekst.empty() ? 5 : 0;
    zetStatusTekst(_("From column") + titel + _("one or more cells copied to the clipboard."), 4);
    gridBasis->zetBatchModus(false);
    return 0;
}

void MorvikVensterDB::OnCopyClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    kopieerCelInhoud();
}

void MorvikVensterDB::OnCopyUpdate(wxUpdateUIEvent& event)
{
    // The grid gives -1 for a cursor that is nowhere, so both coordinates are tested. The focus
    // test leaves Copy to other controls while the user types in them.
    event.Enable(grid && isGridFocus() && grid->GetGridCursorRow() >= 0 && grid->GetGridCursorCol() >= 0);
}

void MorvikVensterDB::OnCutClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!grid || !gridBasis)
        return;
    const size_t z = isRijSelektie() ? grid->GetSelectedRows().size() : 1;
    const int cursorKolom = grid->GetGridCursorCol();
    // Refused before the copy starts, so the clipboard keeps its contents.
    if (gridBasis->geefKolomSoort(cursorKolom) == MorvikGridBasis::KOLOM_AFBEELDING && z >= 2)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnCutClick")
        ("%s", _("Cutting more than one image to the clipboard is not possible.") + REGEL_EINDE +
                   _("Please select only one item in this case."));
        return;
    }
    queryTimer.Stop();
    // Only what reached the clipboard is removed: a cut whose copy was
    // cancelled or failed would otherwise lose the cells' contents.
    if (kopieerCelInhoud() != 0 || applikatie->beginTransaktie() != 0)
        return;
    // Set before the removal, so that the cell writes do not each commit by themselves.
    gridBasis->zetBatchModus(true);
    // The removal under the cut's id works inside this transaction.
    wxCommandEvent verwijder(wxEVT_MENU, wxID_CUT);
    // The event carries wxID_CUT and not wxID_REMOVE: the id is how OnRemoveClick can tell this
    // call from a plain removal.
    verwijder.SetEventObject(this);
    OnRemoveClick(verwijder);
    // Left set: the next command that writes cells on its own clears it.
    gridBasis->zetBatchModus(true);
}

// Needs a writable database, the focus in the grid and a cursor on a cell that can be edited.
// Beyond that, one selected column that holds neither values nor pictures is enough to disable the
// cut.
void MorvikVensterDB::OnCutUpdate(wxUpdateUIEvent& event)
{
    bool aan = grid && gridBasis && applikatie->isOpen() && !applikatie->isAlleenLezen() && isGridFocus();
    if (aan)
    {
        const int rij = grid->GetGridCursorRow();
        const int kolom = grid->GetGridCursorCol();
        aan = rij >= 0 && kolom >= 0 && !grid->IsReadOnly(rij, kolom);
    }
    if (aan)
        for (int kolom : grid->GetSelectedCols())
        {
            const int soort = gridBasis->geefKolomSoort(kolom);
            aan = aan && (soort == MorvikGridBasis::KOLOM_WAARDE || soort == MorvikGridBasis::KOLOM_AFBEELDING);
        }
    event.Enable(aan);
}

// The remembered cell decides what is copied: an image in columns 3 and 6 of mode 0, otherwise the
// cell's text.
void MorvikVensterDB::OnKopieerAfbeeldingIDClick(wxCommandEvent& event)
{
    OnCopyClick(event);
}

void MorvikVensterDB::OnKopieerAfbeeldingIDUpdate(wxUpdateUIEvent& event)
{
    // Exactly one row, which matches the limit of one image at a time in kopieerCelInhoud.
    event.Enable(grid && applikatie->isOpen() && isRijSelektie() && grid->GetSelectedRows().size() == 1);
}
