// Search options and filters of the window (case sensitivity, exact match,
// the date, availability and Exclude filters, the internet search built
// from the entry fields), the batch list of the batch search page, and the
// saved queries of the extensive search page.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopGetalVorm.h"
#include "morvikKomponentHulp.h"
#include "desktopLog.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/uri.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

// ------------------------------------------------------------ search options

void MorvikVensterDB::OnZoekOptieUpdate(wxUpdateUIEvent& event)
{
    // The search options need an open database and a chosen collection or project.
    event.Enable(applikatie->isOpen() && (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()));
}

void MorvikVensterDB::OnHoofdletterGevoeligIDClick(wxCommandEvent& event)
{
    const bool aan = event.IsChecked();
    // The setting is kept in two places: the grid's data and the application, which the batch
    // matching below reads. Both must be set before the query runs, or the two would disagree.
    gridBasis->zetHoofdletterGevoelig(aan ? 1 : 0);
    applikatie->zetHoofdletterGevoelig(aan);
    voerQueryUit();
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnExacteOvereenkomstIDClick(wxCommandEvent& event)
{
    const bool aan = event.IsChecked();
    // Kept twice, like the case setting. The batch matching turns the application's copy round:
    // not exact means that loose matching is passed on.
    gridBasis->zetExakteOvereenkomst(aan ? 1 : 0);
    applikatie->zetExacteOvereenkomst(aan);
    voerQueryUit();
}

void MorvikVensterDB::OnDatumFilterIDSelected(wxCommandEvent&)
{
    if (!gridBasis)
        return;
    const int keuze = datumFilterKeuze->GetSelection();
    // No selection (wxNOT_FOUND, which is -1) is passed on as choice 0, so the grid's data gets no
    // negative index.
    gridBasis->zetDatumFilter(datumFilterWaarde->GetValue(), keuze == wxNOT_FOUND ? 0 : keuze);
    // Before the grid is initialised the filter is just stored; there is nothing to refresh yet.
    if (gridGeinitialiseerd)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnBeschikbaarheidFilterIDSelected(wxCommandEvent&)
{
    // The query the timer starts reads the filters.
    herstartQueryTimer();
}

void MorvikVensterDB::OnProjektFilterUpdate(wxUpdateUIEvent& event)
{
    // Mode 1 is the project view and mode 0 the collection view; the handlers in this file treat
    // mode 2 as having nothing to search.
    event.Enable(gridBasis && gridBasis->geefModus() == 1);
}

void MorvikVensterDB::OnBeschikbaarheidModusIDUpdate(wxUpdateUIEvent& event)
{
    // The comparison is with the translated text, so the entry that stands for "no filter" must be
    // filled with this same message, or the control would be enabled for it too.
    event.Enable(gridBasis && gridBasis->geefModus() == 1 && beschikbaarheidFilter &&
                 beschikbaarheidFilter->GetStringSelection() != _("Set availability filtering"));
}

// ------------------------------------------------------------ internet search

wxString MorvikVensterDB::codeerZoekTekst(const wxString& stuk)
{
    // Percent-encoded as UTF-8, so "&", "#", "%" and "?" stay text of the
    // term; blanks become "+".
    wxString uit;
    // The loop counts UTF-8 bytes, not characters: "é" is two bytes and becomes %C3%A9, and "R&D
    // 5%" becomes R%26D+5%25.
    const wxScopedCharBuffer bytes = stuk.utf8_str();
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        // Unsigned, because a plain char may be signed: the byte C3 would then be negative and
        // come out of the format as FFFFFFC3.
        const unsigned char c = static_cast<unsigned char>(bytes.data()[i]);
        if (c == ' ')
            uit += wxS('+');
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~')
            uit += static_cast<wxChar>(c);
        else
            uit += wxString::Format(wxS("%%%02X"), c);
    }
    return uit;
}

wxString MorvikVensterDB::maakZoekTerm(const wxString& naam, const wxString& verpakking, const wxString& fabrikant,
                                       const wxString& onderdeelNummer)
{
    // Each piece encoded on its own; the joins between pieces are "+".
    const auto codeer = &MorvikVensterDB::codeerZoekTekst;
    // The part number counts only when the other three fields are empty. Name "LM 317" with
    // package "TO-220" and no manufacturer gives LM+317+TO-220, whatever the part number says.
    wxString term;
    if (naam.empty() && verpakking.empty() && fabrikant.empty())
        term = codeer(onderdeelNummer);
    else
    {
        term = codeer(naam);
        if (!verpakking.empty())
            term += wxS("+") + codeer(verpakking);
        if (!fabrikant.empty())
            term += wxS("+") + codeer(fabrikant);
    }
    // An empty name leaves the join in front, as in "+TO-220". A plus typed by the user is already
    // %2B here, so what is removed is a join or an encoded blank.
    if (term.StartsWith(wxS("+")))
        term.Remove(0, 1);
    if (term.EndsWith(wxS("+")))
        term.RemoveLast();
    return term;
}

wxString MorvikVensterDB::maakZoekURL(const wxArrayString& sjablonen, int32_t machine, const wxString& term)
{
    // Without templates the result is an empty address. Otherwise the term is put behind the
    // template, which must therefore end where the search term belongs. With three templates, both
    // -1 and 7 select the first one; the sign is tested before the cast, which would turn -1 into
    // a huge index.
    if (sjablonen.empty())
        return wxString();
    // The engine's index comes from the database: one outside the list is
    // the first engine.
    const size_t index = machine >= 0 && static_cast<size_t>(machine) < sjablonen.size() ? static_cast<size_t>(machine) : 0;
    return sjablonen[index] + term;
}

void MorvikVensterDB::OnFindUpdate(wxUpdateUIEvent& event)
{
    // Either a name or a bar code is enough to search with, since maakZoekTerm falls back on the
    // bar code field when name, package and manufacturer are all empty.
    event.Enable(gebruikBrowser.isAan() && naamVeld && streepjesKodeVeld &&
                 (!naamVeld->IsEmpty() || !streepjesKodeVeld->IsEmpty()));
}

void MorvikVensterDB::OnFindClick(wxCommandEvent&)
{
    const wxString url = maakZoekURL(zoekMachineURLs, huidigeZoekMachine,
                                     maakZoekTerm(naamVeld->GetValue(), verpakkingVeld->GetValue(),
                                                  fabrikantVeld->GetValue(), streepjesKodeVeld->GetValue()));
    // The templates are the user's own: anything but a web address is
    // opened only when the user agrees.
    const wxString schema = url.BeforeFirst(wxS(':')).Lower();
    // BeforeFirst returns the whole text when there is no colon, so an address without a scheme is
    // asked about as well. The scheme was lowered first, so "HTTP:" passes without a question.
    if (schema != wxS("http") && schema != wxS("https") &&
        !DesktopFunkties::vraagJa(_("The search address does not begin with http or https:") + wxS("\n") + url +
                                      wxS("\n") + _("Do you want to open it all the same?"),
                                  _("Find an item on the internet"),
                                  wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this))
        return;
    laadInBrowser(url);
}

// ------------------------------------------------------------ the batch list

namespace
{
    // An entry's key: its text up to the first TAB.
    wxString sleutelVan(const wxString& regel)
    {
        // Without a TAB the whole text is the key: "LM317\t10" and "LM317" both give LM317.
        return regel.BeforeFirst(wxS('\t'));
    }

    // Progress for long matching loops: a range that fits the gauge
    // however many comparisons there are, and an update every ~100 ms.
    class MatchVoortgang
    {
    public:
        // The scale keeps the gauge's range within an int. For 5,000,000,000 comparisons it is
        // 5,000,000,000 / 2,147,483,647 + 1 = 3, which makes the range 1,666,666,666; a total
        // below 2,147,483,647 keeps scale 1.
        MatchVoortgang(wxWindow* ouder, int64_t totaal)
            : schaal(std::max<int64_t>(1, totaal / std::numeric_limits<int32_t>::max() + 1)),
              voortgang(_("Progress of the matching process"),
                        DesktopFunkties::metGeheelGetal(_("Matching of %d cases"), totaal),
                        static_cast<int>(totaal / schaal), ouder,
                        wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ESTIMATED_TIME |
                            wxPD_REMAINING_TIME | wxPD_SMOOTH)
        {
        }
        // False when the user aborted.
        bool werkBij(int64_t waarde)
        {
            // The first call always reaches the dialog. Calls within 100 ms of the last update
            // return true without asking it, so an abort is noticed at the first update after
            // that.
            if (eerste || klok.Time() >= 100)
            {
                eerste = false;
                klok.Start();
                return voortgang.werkBij(static_cast<int>(waarde / schaal), wxEmptyString);
            }
            return true;
        }

    private:
        // Must stay declared before voortgang: members are initialised in the order of
        // declaration, and the dialog's range is computed from the scale.
        int64_t schaal;
        MorvikVoortgang voortgang;
        wxStopWatch klok;
        bool eerste = true;
    };
}

namespace
{
    // The rows' search fields for one match run: each row is lowered and
    // stripped once, the first time it is compared, instead of once for
    // every entry it is compared with.
    class ZoekRijen
    {
    public:
        // One empty slot per row; a negative count becomes 0 instead of a huge size. The object
        // keeps a reference to the grid's data and does not read a row twice, so it must not
        // outlive that data or a change of the rows.
        ZoekRijen(MorvikGridBasis& basis, int rijen, bool los)
            : basis(basis), velden(static_cast<size_t>(std::max(rijen, 0))), los(los)
        {
        }

        bool past(int rij, const ZoekTekst& zoek)
        {
            std::optional<ZoekVelden>& rijVelden = velden[static_cast<size_t>(rij)];
            // An empty optional means "not read yet". A row without an item gets empty search
            // fields instead, so it is not looked up again for the next key.
            if (!rijVelden)
            {
                if (basis.geefModus() == 0)
                {
                    const Komponent* item = basis.geefKomponentPtr(rij);
                    rijVelden = item ? item->zoekVelden(false) : ZoekVelden({});
                }
                else
                {
                    const ProjektOnderdeel* lijn = basis.geefProjektOnderdeelPtr(rij);
                    rijVelden = lijn ? lijn->zoekVelden(false) : ZoekVelden({});
                }
            }
            return rijVelden->vindt(zoek, los) != 0;
        }

    private:
        MorvikGridBasis& basis;
        std::vector<std::optional<ZoekVelden>> velden;
        bool los;
    };
}

bool MorvikVensterDB::rijPastBijSleutel(int rij, const wxString& sleutel) const
{
    // Does for a single key what ZoekRijen does for long runs, without keeping anything between
    // calls. Any mode but 0 is read as project lines, so callers must rule out mode 2 first. A row
    // without an item does not match.
    const bool los = !applikatie->isExacteOvereenkomst();
    const bool hoofdletters = applikatie->isHoofdletterGevoelig();
    if (gridBasis->geefModus() == 0)
    {
        const Komponent* item = gridBasis->geefKomponentPtr(rij);
        return item && item->vindTekst(sleutel, los, false, hoofdletters) != 0;
    }
    const ProjektOnderdeel* lijn = gridBasis->geefProjektOnderdeelPtr(rij);
    return lijn && lijn->vindTekst(sleutel, los, false, hoofdletters) != 0;
}

int MorvikVensterDB::vindRijVoorSleutel(const wxString& sleutel) const
{
    // -1 stands for "no row" to the caller. The rows are tried from the top, so the first match
    // wins when several fit.
    if (!gridBasis || gridBasis->geefModus() == 2)
        return -1;
    const int rijen = grid->GetNumberRows();
    for (int rij = 0; rij < rijen; ++rij)
        if (rijPastBijSleutel(rij, sleutel))
            return rij;
    return -1;
}

void MorvikVensterDB::zoekBatchRegel(unsigned int index)
{
    const int rij = vindRijVoorSleutel(sleutelVan(batchLijst->GetString(index)));
    if (rij >= 0)
    {
        toonGevondenRij(rij);
        // A check mark in the batch list means "not found": it goes off for an entry with a
        // matching row and on for one without.
        batchLijst->Check(index, false);
    }
    else
    {
        grid->ClearSelection();
        batchLijst->Check(index, true);
    }
}

void MorvikVensterDB::OnBatchLijstSelected(wxCommandEvent&)
{
    const int index = batchLijst->GetSelection();
    if (index != wxNOT_FOUND)
        zoekBatchRegel(static_cast<unsigned int>(index));
}

void MorvikVensterDB::OnBatchLijstDubbelKlik(wxCommandEvent&)
{
    const int index = batchLijst->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    // A pending query timer would still fire while the modal dialog is open and run its query
    // behind it.
    queryTimer.Stop();
    wxTextEntryDialog invoer(this, _("New value:"), _("Edit the list value"), batchLijst->GetString(static_cast<unsigned int>(index)),
                             wxOK | wxCANCEL | wxCENTRE);
    invoer.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (invoer.ShowModal() != wxID_OK)
        return;
    batchLijst->SetString(static_cast<unsigned int>(index), invoer.GetValue());
    // The old mark belonged to the old text; the search that follows sets it again when the new
    // text is not found.
    batchLijst->Check(static_cast<unsigned int>(index), false);
    zoekBatchRegel(static_cast<unsigned int>(index));
}

void MorvikVensterDB::OnBatchToevoegenClick(wxCommandEvent&)
{
    queryTimer.Stop();
    wxTextEntryDialog invoer(this, _("New value:"), _("Add a new batch list value"), wxEmptyString,
                             wxOK | wxCANCEL | wxCENTRE);
    invoer.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (invoer.ShowModal() != wxID_OK)
        return;
    const unsigned int index = static_cast<unsigned int>(batchLijst->Append(invoer.GetValue()));
    // Selecting from code sends no selection event, so the search has to be called here for the
    // new entry.
    batchLijst->SetSelection(static_cast<int>(index));
    batchLijst->Check(index, false);
    zoekBatchRegel(index);
}

void MorvikVensterDB::OnBatchVerwijderClick(wxCommandEvent&)
{
    const int index = batchLijst->GetSelection();
    if (index != wxNOT_FOUND)
        batchLijst->Delete(static_cast<unsigned int>(index));
}

void MorvikVensterDB::OnBatchVerwijderUpdate(wxUpdateUIEvent& event)
{
    event.Enable(batchLijst && !batchLijst->IsEmpty() && batchLijst->GetSelection() != wxNOT_FOUND);
}

void MorvikVensterDB::OnBatchLijstNietLeegUpdate(wxUpdateUIEvent& event)
{
    event.Enable(batchLijst && !batchLijst->IsEmpty());
}

void MorvikVensterDB::OnBatchWissenClick(wxCommandEvent&)
{
    batchLijst->Clear();
}

void MorvikVensterDB::OnBatchVinkenClick(wxCommandEvent&)
{
    // Marks that run unbroken from the first marked entry to the end are
    // cleared; any other pattern becomes all marked.
    enum
    {
        GEEN,
        ALLE,
        GEMENGD
    } toestand = GEEN;
    // One pass decides. Marks off-off-on-on end as ALLE and are all cleared; on-off-on turns to
    // GEMENGD at the second entry and stays so, and all are marked; no marks at all stays GEEN and
    // also gives all marked.
    const unsigned int n = batchLijst->GetCount();
    for (unsigned int i = 0; i < n; ++i)
    {
        const bool aan = batchLijst->IsChecked(i);
        if (aan && toestand == GEEN)
            toestand = ALLE;
        else if (!aan && toestand == ALLE)
            toestand = GEMENGD;
    }
    for (unsigned int i = 0; i < n; ++i)
        batchLijst->Check(i, toestand != ALLE);
}

void MorvikVensterDB::OnBatchVergelijkLijstClick(wxCommandEvent&)
{
    if (!gridBasis || batchLijst->IsEmpty())
        return;
    queryTimer.Stop();
    grid->ClearSelection();
    const int rijen = grid->GetNumberRows();
    const unsigned int n = batchLijst->GetCount();
    // In mode 2 no row is compared, so every entry that is handled ends up marked as not found.
    const bool vergelijkbaar = gridBasis->geefModus() != 2;
    const bool hoofdletters = applikatie->isHoofdletterGevoelig();
    ZoekRijen zoekRijen(*gridBasis, rijen, !applikatie->isExacteOvereenkomst());
    {
        // Widened before the multiplication: 100,000 rows times 50,000 entries is 5,000,000,000,
        // too much for 32 bits. The enclosing block closes the progress dialog before the grid
        // takes the focus.
        MatchVoortgang voortgang(this, static_cast<int64_t>(rijen) * n);
        int64_t gedaan = 0;
        for (unsigned int i = 0; i < n; ++i)
        {
            batchLijst->SetSelection(static_cast<int>(i));
            // The key is prepared once per entry, outside the loop over the rows.
            const ZoekTekst sleutel(sleutelVan(batchLijst->GetString(i)), hoofdletters);
            bool gevonden = false;
            bool afgebroken = false;
            for (int rij = 0; vergelijkbaar && rij < rijen; ++rij)
            {
                // Counts comparisons really made. A match ends the row loop early and the rows
                // skipped are not added, so the gauge may finish short of its range.
                ++gedaan;
                if (zoekRijen.past(rij, sleutel))
                {
                    // The second argument adds the row to the selection; without it the rows found
                    // for earlier entries would be lost.
                    grid->SelectRow(rij, true);
                    gevonden = true;
                    break;
                }
                if (!voortgang.werkBij(gedaan))
                {
                    afgebroken = true;
                    break;
                }
            }
            // The second test covers an entry whose first row matched, where the row loop never
            // got to ask about an abort. Aborting undoes the whole run: the selection and all
            // marks go, also those of entries already finished.
            if (afgebroken || !voortgang.werkBij(gedaan))
            {
                grid->ClearSelection();
                for (unsigned int j = 0; j < n; ++j)
                    batchLijst->Check(j, false);
                batchLijst->SetSelection(wxNOT_FOUND);
                break;
            }
            batchLijst->Check(i, !gevonden);
            batchLijst->Deselect(static_cast<int>(i));
        }
    }
    grid->SetFocus();
    verversGrid(false);
}

void MorvikVensterDB::OnBatchVergelijkTabelClick(wxCommandEvent&)
{
    if (!gridBasis || batchLijst->IsEmpty() || gridBasis->geefModus() == 2)
        return;
    queryTimer.Stop();
    grid->ClearSelection();
    const bool hoofdletters = applikatie->isHoofdletterGevoelig();
    // The keys are prepared once and used for all rows. An entry that is empty or begins with a
    // TAB has an empty key and takes no part.
    std::vector<ZoekTekst> sleutels;
    for (unsigned int i = 0; i < batchLijst->GetCount(); ++i)
        if (const wxString sleutel = sleutelVan(batchLijst->GetString(i)); !sleutel.empty())
            sleutels.emplace_back(sleutel, hoofdletters);
    const int rijen = grid->GetNumberRows();
    ZoekRijen zoekRijen(*gridBasis, rijen, !applikatie->isExacteOvereenkomst());
    int aantal = 0;
    bool afgebroken = false;
    {
        // Progress counts rows here, not comparisons, so an abort is looked for between rows and
        // not between the keys of one row.
        MatchVoortgang voortgang(this, rijen);
        for (int rij = 0; rij < rijen; ++rij)
        {
            if (!voortgang.werkBij(rij))
            {
                afgebroken = true;
                grid->ClearSelection();
                break;
            }
            for (const ZoekTekst& sleutel : sleutels)
                if (zoekRijen.past(rij, sleutel))
                {
                    grid->SelectRow(rij, true);
                    // Counts rows, not matching keys: the loop stops at the first key that fits,
                    // so a row that fits three entries adds 1.
                    ++aantal;
                    break;
                }
        }
    }
    // An aborted match asks nothing: its selection is gone, and No would
    // select every row.
    if (afgebroken || aantal == 0)
        return;
    wxMessageDialog vraag(this,
                          wxString::Format(_("In your current collection, %d items were found that matched the batch list."),
                                           aantal) +
                              wxS("\n") + _("Please select your course of action."),
                          _("Selection of the matched items or the not matched items"),
                          wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    vraag.SetYesNoLabels(_("View these items as selected"), _("See the items that were not matched as selected"));
    if (DesktopFunkties::isNee(vraag))
    {
        // The matches must be copied before the selection is cleared, as the selection is their
        // only record. With five rows and rows 1 and 3 matched, No selects 0, 2 and 4.
        const wxArrayInt gekozen = grid->GetSelectedRows();
        const std::set<int> gevonden(gekozen.begin(), gekozen.end());
        grid->ClearSelection();
        for (int rij = 0; rij < rijen; ++rij)
            if (gevonden.count(rij) == 0)
                grid->SelectRow(rij, true);
    }
    grid->SetFocus();
}

bool MorvikVensterDB::voegTekstToeAanZoekLijst(const wxString& tekst)
{
    wxString schoon = tekst;
    // Dropped text from other programs may end its lines with CR LF.
    schoon.Replace(wxS("\r\n"), wxS("\n"));
    // Has to follow the CR LF step: "A\r\n\r\nB" first becomes "A\n\nB" and then "A\nB". The other
    // way round the blank line would stay.
    schoon.Replace(wxS("\n\n"), wxS("\n"));
    wxArrayString regels;
    size_t van = 0;
    for (;;)
    {
        const size_t einde = schoon.find(wxS('\n'), van);
        if (einde == wxString::npos)
        {
            // The rest after the last line break is a line of its own, but a closing break adds no
            // empty entry: "A\nB\n" gives A and B. Text without any break is one line, even when
            // it is empty.
            if (van < schoon.length() || van == 0)
                regels.Add(schoon.substr(van));
            break;
        }
        regels.Add(schoon.substr(van, einde - van));
        van = einde + 1;
    }
    if (regels.empty())
        return false;
    batchLijst->Append(regels);
    return true;
}

// ------------------------------------------------------------ saved queries

void MorvikVensterDB::vulOpgeslagenQueryKeuze(int view)
{
    // Remembering the view stops the update handler from refilling the choice at every update
    // event. A view other than 0 or 1 leaves the choice empty.
    opgeslagenQueryView = view;
    opgeslagenQueryKeuze->Clear();
    if (view == 0 || view == 1)
    {
        opgeslagenQueryKeuze->Append(opgeslagenQueryTeksten[static_cast<size_t>(view)]);
        if (!opgeslagenQueryTeksten[static_cast<size_t>(view)].empty())
            opgeslagenQueryKeuze->SetSelection(0);
    }
}

void MorvikVensterDB::wisOpgeslagenQueries()
{
    // Queries and texts are cleared together, because an entry of the choice finds its query by
    // position and the two must stay equally long.
    for (size_t view = 0; view < 2; ++view)
    {
        opgeslagenQueries[view].Clear();
        opgeslagenQueryTeksten[view].Clear();
    }
    if (opgeslagenQueryKeuze)
        opgeslagenQueryKeuze->Clear();
}

void MorvikVensterDB::OnBewaarQueryUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridGeinitialiseerd && applikatie->isOpen() &&
                 (gridBasis->geefModus() == 0 || gridBasis->geefModus() == 1));
}

void MorvikVensterDB::OnOpgeslagenQueryUpdate(wxUpdateUIEvent& event)
{
    // Without grid data the view counts as mode 2, which has no saved queries.
    const int view = gridBasis ? gridBasis->geefModus() : 2;
    // The choice shows the saved queries of the view on screen.
    if (opgeslagenQueryKeuze && view != opgeslagenQueryView)
        vulOpgeslagenQueryKeuze(view);
    // The test on the view must come first: it guards the index into arrays that have a place for
    // views 0 and 1 alone.
    event.Enable((view == 0 || view == 1) && !opgeslagenQueries[static_cast<size_t>(view)].empty());
}

void MorvikVensterDB::OnBewaarQueryClick(wxCommandEvent&)
{
    const int view = gridBasis ? gridBasis->geefModus() : 2;
    if (view != 0 && view != 1)
        return;
    bool gelukt = true;
    double prijs = 0.0;
    // A price that cannot be read, or is not a number, is saved as 0, so an unfinished price field
    // does not block saving.
    gelukt = MorvikKomponentHulp::leesPrijs(eenheidPrijsVeld->GetValue(), prijs);
    if (!gelukt || std::isnan(prijs))
        prijs = 0.0;
    // The quantity as the field shows it: a stock copied in past its range
    // is kept as such, not as an older number GTK holds behind the text.
    int64_t aantal = 0;
    if (!DesktopFunkties::leesGeheelStil(aantalVeld->GetTextValue(), aantal))
        aantal = aantalVeld->GetValue();
    const wxDateTime vandaag = morvikVandaag();
    const Komponent query(wxEmptyString, naamVeld->GetValue(), verpakkingVeld->GetValue(), fabrikantVeld->GetValue(),
                          beschrijvingVeld->GetValue(), urlVeld->GetValue(), streepjesKodeVeld->GetValue(),
                          lokatieVeld->GetValue(), aantal, prijs,
                          verzamelingProjektKeuze ? verzamelingProjektKeuze->GetStringSelection() : wxString(), vandaag,
                          vandaag);
    KomponentLijst& lijst = opgeslagenQueries[static_cast<size_t>(view)];
    // A query equal to a saved one is not added again; the choice then stays as it is.
    for (const Komponent& bewaard : lijst)
        if (bewaard == query)
            return;
    // Queries are added at the back while their texts go in at the front, so the newest text
    // stands first in the choice. OnVoerOpgeslagenQueryUitClick relies on this reversed order.
    lijst.Add(query);
    // One line: the choice shows one line of each entry.
    wxString tekst = wxString(query.verzamelingLabel) + wxS(": ") + query.geefTekst(false) +
                     DesktopFunkties::tussenHaakjes(wxDateTime::Now().Format(wxS("%X")), true);
    tekst.Replace(wxS("\r"), wxS(" "));
    tekst.Replace(wxS("\n"), wxS(" "));
    opgeslagenQueryTeksten[static_cast<size_t>(view)].Insert(tekst, 0);
    // A refill already takes in the text inserted above, so the text is put into the choice by
    // hand only when the view is unchanged; doing both would show it twice.
    if (opgeslagenQueryView != view)
        vulOpgeslagenQueryKeuze(view);
    else
    {
        opgeslagenQueryKeuze->Insert(tekst, 0);
        opgeslagenQueryKeuze->SetSelection(0);
    }
    if (invoerPaneel)
        invoerPaneel->Layout();
}

void MorvikVensterDB::OnVoerOpgeslagenQueryUitClick(wxCommandEvent&)
{
    const int view = gridBasis ? gridBasis->geefModus() : 2;
    if (view != 0 && view != 1)
        return;
    const KomponentLijst& lijst = opgeslagenQueries[static_cast<size_t>(view)];
    const int gekozen = opgeslagenQueryKeuze->GetSelection();
    const int aantal = static_cast<int>(opgeslagenQueryKeuze->GetCount());
    // Nothing selected would name the entry after the last.
    if (gekozen == wxNOT_FOUND || gekozen >= aantal || aantal != static_cast<int>(lijst.size()))
        return;
    // Turns the choice's newest-first position into the list's oldest-first one: with three
    // queries, position 0 is index 2 and position 2 is index 0. It is a copy, so it stays valid if
    // the switch below changes the list.
    const Komponent query = lijst[static_cast<size_t>(aantal - gekozen - 1)];
    const wxString label = query.verzamelingLabel;
    if (verzamelingProjektKeuze && label != verzamelingProjektKeuze->GetStringSelection())
    {
        // A collection or project deleted since: nothing switches.
        const bool bestaat = view == 0 ? applikatie->bestaatVerzameling(1, label) : applikatie->bestaatProjekt(1, label);
        // The name must be known to the application and also stand in the choice, in the same
        // case, or the selection below could not be set.
        if (!bestaat || verzamelingProjektKeuze->FindString(label, true) == wxNOT_FOUND)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::OnVoerOpgeslagenQueryUitClick")
            ("%s", (view == 0 ? _("The collection") : _("The project")) +
                       DesktopFunkties::tussenAanhalingstekens(label, true) +
                       _("of this saved query no longer exists."));
            return;
        }
        verzamelingProjektKeuze->SetStringSelection(label);
        // Setting the selection from code sends no event, so the switch itself has to be called
        // here.
        if (view == 0)
            wisselVerzameling(false);
        else
            wisselProjekt(false);
    }
    // Filled after the switch, so the saved values are what stands in the entry fields when the
    // query runs.
    vulInvoerMetItem(query);
    voerQueryUit();
}
