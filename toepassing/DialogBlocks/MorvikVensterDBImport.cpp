// The import commands: whole collections from another database file, a
// bill of materials from a separated text file, and new items from the
// checkmarked entries of the batch search list (and the check of those
// entries against all collections that leads there).

#include "MorvikVensterDB.h"
#include "desktopKeuzeDialoog.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "importeerbombestand.h"
#include "importeerkomponentinverzameling.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikKomponentHulp.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/valtext.h>

namespace
{
    const long DIALOOG_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    wxString aanhaling(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // The entry's name: its text up to the first TAB.
    wxString naamVanRegel(const wxString& regel)
    {
        // Without a TAB the whole text is the name: both "BC547\tTO-92" and "BC547" give "BC547".
        return regel.BeforeFirst(wxS('\t'));
    }

    // The name an imported collection arrives under follows the rule of
    // every collection name before its dialog ends; a name in use is no
    // refusal here: the items go into that collection.
    class ImportNaamValidator : public wxTextValidator
    {
    public:
        explicit ImportNaamValidator(MorvikApplikatie* applikatie) : wxTextValidator(wxFILTER_NONE), applikatie(applikatie) {}
        ImportNaamValidator(const ImportNaamValidator&) = default;
        // wxWidgets keeps a clone of the validator given to SetTextValidator, not the object
        // itself. The clone therefore has to be of this class, with the same application pointer,
        // or the rule below would not run.
        wxObject* Clone() const override { return new ImportNaamValidator(*this); }

        bool Validate(wxWindow*) override
        {
            auto* veld = wxDynamicCast(GetWindow(), wxTextCtrl);
            if (!veld)
                return false;
            wxString weigering;
            // Only two outcomes let the dialog close: the name is free, or it is taken by an
            // existing collection. Every other outcome logs the reason that toetsLabel put in
            // weigering, and returning false keeps the dialog open for another try.
            const MorvikApplikatie::LabelToets toets = applikatie->toetsLabel(0, veld->GetValue(), wxString(), {}, &weigering);
            if (toets == MorvikApplikatie::LABEL_VRIJ || toets == MorvikApplikatie::LABEL_BEZET)
                return true;
            DLOG_FOUT("MorvikVensterDB::OnImporteerExterneVerzamelingIDClick")("%s", weigering);
            DesktopFunkties::geefGeweigerdeTekstTerug(veld);
            return false;
        }

    private:
        // Borrowed and shared by all clones; it has to outlive the dialog that uses the validator.
        MorvikApplikatie* applikatie;
    };
}

// The positions are those of the moment of the call: once the list is cleared or refilled they no
// longer point at the same entries. Without a list the result is empty, so loops over it do not
// touch batchLijst.
wxArrayInt MorvikVensterDB::geefAangevinkteBatchRegels() const
{
    wxArrayInt aangevinkt;
    if (batchLijst)
        batchLijst->GetCheckedItems(aangevinkt);
    return aangevinkt;
}

// Stops at the first checkmark and builds no array, which suits the update handlers, as wxWidgets
// calls those again and again.
bool MorvikVensterDB::isBatchRegelAangevinkt() const
{
    if (!batchLijst)
        return false;
    for (unsigned int i = 0; i < batchLijst->GetCount(); ++i)
        if (batchLijst->IsChecked(i))
            return true;
    return false;
}

wxArrayString MorvikVensterDB::geefVerzamelingLabelsVanBestand(const wxString& alias)
{
    // The other file has no view of its labels (that is a temporary one of
    // the file it belongs to): its table is read.
    wxArrayString labels;
    try
    {
        // The alias is derived from a file name and can hold characters that plain SQL would not
        // take as a name, so it goes through maakNaamLiteraal before it is joined into the
        // statement.
        wxSQLite3ResultSet rijen = applikatie->ExecuteQuery(wxS("select label from ") + SQLite3Basis::maakNaamLiteraal(alias) +
                                                            wxS(".verzamelingen order by label asc"));
        while (rijen.NextRow())
            labels.Add(rijen.GetAsString(0));
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikVensterDB::geefVerzamelingLabelsVanBestand")("%s", SQLite3Basis::foutTekst(fout));
        // Rows read before the failure are dropped as well: the caller gets either the full list
        // or an empty one, not a part that looks complete.
        labels.Clear();
    }
    return labels;
}

// ------------------------------------------- a collection from another file

void MorvikVensterDB::OnImporteerExterneVerzamelingIDClick(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::OnImporteerExterneVerzamelingIDClick";
    const wxFileName start = applikatie->geefDataBestandNaam(wxEmptyString);
    wxFileDialog kies(this, _("Please select another Morvik database that has the collection you would like to import."),
                      start.GetPath(), wxEmptyString, applikatie->geefBestandFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                      wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (kies.ShowModal() != wxID_OK)
        return;
    const wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(kies);
    // The same file under another name (a link) is the same file.
    if (bestand.SameAs(applikatie->geefBestandsNaam()))
    {
        DLOG_FOUT(herkomst)("%s", _("You cannot import a collection from the current database into the current database."));
        return;
    }
    // Done after the check on the current file, so a refused choice leaves the remembered path
    // alone.
    applikatie->zetLaatsteDataPad(bestand);

    // A file is attached outside a transaction.
    applikatie->commitTransaktie();
    // GetName leaves out folder and extension: a file named voorraad.db gets the alias
    // TijdelijkeAanhaker_voorraad.
    wxString alias = wxS("TijdelijkeAanhaker_") + bestand.GetName();
    // Only result 2 is treated as a failure. The message is withheld when isAanhakenGestopt says
    // that attaching was stopped, but the command ends in both cases.
    if (applikatie->haakAan(bestand, alias) == 2)
    {
        if (!applikatie->isAanhakenGestopt())
            DLOG_FOUT(herkomst)("%s", _("The named database could not be attached to the current database."));
        return;
    }
    const wxArrayString labels = geefVerzamelingLabelsVanBestand(alias);
    wxMultiChoiceDialog keuze(this, _("Please select the collection(s) that you would like to import into the current database."),
                              _("Import one or multiple collections from database") + aanhaling(bestand.GetName()),
                              labels);
    keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (keuze.ShowModal() != wxID_OK)
        return;
    // These are positions in labels, which is why labels has to stay unchanged until the loop
    // below is done.
    const wxArrayInt gekozen = keuze.GetSelections();
    if (gekozen.empty())
        return;

    wxString eersteNaam;
    // The return value of the function decides for the whole run: 0 keeps what was imported, 1
    // gives up everything, including collections that already came in. All name dialogs are
    // therefore shown while the savepoint is open.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VerzamelingImport"), [&]() -> int {
        for (int index : gekozen)
        {
            const wxString bron = labels[static_cast<size_t>(index)];
            wxTextEntryDialog naamDialoog(
                this,
                _("The name for the imported collection") + aanhaling(bron) + wxS("\n") +
                    _("When a collection with this name already exists, then the imported items will be inserted into it.") +
                    wxS("\n") + _("Please enter the name") + wxS(":"),
                _("Please provide a name for the imported collection."), bron, wxOK | wxCANCEL | wxCENTRE);
            naamDialoog.SetTextValidator(ImportNaamValidator(applikatie));
            if (naamDialoog.ShowModal() != wxID_OK)
            {
                // Yes ends the run with 1 and so undoes the earlier collections too. No skips just
                // this collection and goes on with the next one.
                if (DesktopFunkties::vraagJa(
                        _("You cancelled the dialog for providing a new collection name. Do you want to abort the "
                          "import of the collection?"),
                        _("Abort importing collections."), wxYES_NO | wxICON_QUESTION, this))
                    return 1;
                continue;
            }
            const wxString naam = naamDialoog.GetValue();
            // A failed import leaves the loop, after which the function still returns 0:
            // collections imported earlier stay, and those not yet reached are not tried.
            if (applikatie->importExportVerzameling(bestand, bron, naam, 0, 0) != 0)
            {
                DLOG_FOUT(herkomst)
                ("%s", _("Error importing collection") + aanhaling(bron) + _("from database") + aanhaling(bestand.GetFullName()) +
                           _("as") + aanhaling(naam) + wxS("."));
                break;
            }
            // Of several imported collections the first one is opened afterwards. With A skipped
            // and B and C imported, that is B.
            if (eersteNaam.empty())
                eersteNaam = naam;
        }
        return 0;
    });
    if (resultaat != 0)
        return;
    // The chooser is filled again first, because SetStringSelection further on can only pick a
    // name that is in its list.
    vulVerzamelingProjektKeuze(0, false, verzamelingProjektKeuze);
    // Every name skipped: nothing to show.
    if (eersteNaam.empty())
        return;
    // Read before the collection is selected, so it tells which view was in use when the import
    // ended; wisselVerzameling needs to know whether that was another view than the collections.
    const bool andereView = geefViewModus() != 0;
    if (applikatie->selecteerVerzameling(1, eersteNaam) == 0)
    {
        if (verzamelingProjektKeuze)
            verzamelingProjektKeuze->SetStringSelection(eersteNaam);
        wisselVerzameling(andereView);
    }
    verversGridMetMelding(true);
}

// --------------------------------------------------- a bill of materials

void MorvikVensterDB::OnImporteerBOMBestandIDClick(wxCommandEvent&)
{
    // Everything the dialog writes stays only when it ends with OK.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("BOMImport"), [this]() -> int {
        // The dialog is made inside the function, so it is also destroyed before the savepoint is
        // closed.
        ImporteerBOMBestand dialoog(this, applikatie, 10000, _("Import a Bill Of Materials (BOM) file"),
                                    wxDefaultPosition, wxSize(200, 150), DIALOOG_STIJL);
        return dialoog.ShowModal() == wxID_OK ? 0 : 1;
    });
    if (resultaat == 0)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnImporteerBOMBestandIDUpdate(wxUpdateUIEvent& event)
{
    // Only the first entry of the chooser, position 0, blocks the command here. A missing chooser,
    // or one without a selection (-1), passes this test and is left to isVerzamelingGekozen.
    const bool keuzeGoed = !verzamelingProjektKeuze || verzamelingProjektKeuze->GetSelection() != 0;
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && keuzeGoed &&
                 applikatie->isVerzamelingGekozen());
}

// ------------------------------------------------ the batch search list

void MorvikVensterDB::OnVoegToeUitZoekLijstIDClick(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::OnVoegToeUitZoekLijstIDClick";
    const wxArrayString labels = applikatie->geefVerzamelingLabels(1, wxEmptyString);
    wxSingleChoiceDialog keuze(this, _("Please select the collection into which you want to import the selected new items."),
                               _("Please select a collection"), labels);
    keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    DesktopKeuzeDialoog::geefLijstRuimte(keuze);
    // The current collection is proposed. Its label is compared with regard to case, and when it
    // is not in the list the dialog keeps its own first selection.
    const int huidig = labels.Index(applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam()), true);
    if (huidig != wxNOT_FOUND)
        keuze.SetSelection(huidig);
    // The position is checked against both ends before it is used as an index; an empty list of
    // collections has nothing that could be picked.
    if (keuze.ShowModal() != wxID_OK || keuze.GetSelection() < 0 ||
        static_cast<size_t>(keuze.GetSelection()) >= labels.size())
        return;
    // The dialog gives a label, while the items need the collection's own name and view. An empty
    // name means that there is no collection to add to.
    const Verzameling doel = applikatie->geefVerzameling(1, labels[static_cast<size_t>(keuze.GetSelection())], false);
    if (doel.naam.empty())
        return;

    const wxArrayInt regels = geefAangevinkteBatchRegels();
    const int aantal = static_cast<int>(regels.size());
    const bool uitsluiten = verpakkingUitsluiten && verpakkingUitsluiten->GetValue();
    // Accepted items wait here and are written in one call after the last dialog. Cancelling at
    // the third of five entries therefore adds none of them.
    KomponentLijst wachtend;
    // Counts from 1 because k and aantal are also passed to the dialog as the position and the
    // total. With three entries k runs from 1 to 3 and reads regels[0] to regels[2].
    for (int k = 1; k <= aantal; ++k)
    {
        Komponent item;
        item.verzameling = KompakteTekst(doel.naam);
        item.verzamelingLabel = KompakteTekst(doel.label);
        item.naam = KompakteTekst(naamVanRegel(batchLijst->GetString(static_cast<unsigned int>(regels[k - 1]))));
        ImporteerKomponentInVerzameling dialoog(this, applikatie, item, k, aantal, 10000,
                                                _("Import an item into a collection"), wxDefaultPosition,
                                                wxSize(200, 150), DIALOOG_STIJL);
        // Repeats for one entry until it is unique, or until the user gives it up. The same dialog
        // object is shown again after a duplicate, and its item is read and tested anew.
        for (;;)
        {
            const int antwoord = dialoog.ShowModal();
            // Cancel ends the command for all entries and drops those already waiting. Any other
            // answer that is not OK only skips the current entry.
            if (antwoord == wxID_CANCEL)
            {
                DLOG_BERICHT(herkomst)("%s", _("Import of items was cancelled."));
                return;
            }
            if (antwoord != wxID_OK)
                break;
            const Komponent ingevuld = dialoog.geefKomponent();
            // Equal entries of this run count as well, in any case of
            // letters: one of them would make the whole list fail.
            bool dubbel = applikatie->isEnkelAanwezig(doel.zicht, ingevuld.naam, ingevuld.verpakking, uitsluiten);
            for (size_t i = 0; i < wachtend.GetCount() && !dubbel; ++i)
                dubbel = MorvikKomponentHulp::isZelfdeItem(wachtend.Item(i).naam, wachtend.Item(i).verpakking,
                                                           ingevuld.naam, ingevuld.verpakking);
            if (!dubbel)
            {
                wachtend.Add(ingevuld);
                break;
            }
            const wxString titel = _("Collection") + aanhaling(doel.label) + _("already contains item") +
                                   aanhaling(wxString(ingevuld.naam)) + wxS("[") + wxString(ingevuld.verpakking) + wxS("]");
            // No leaves the loop without adding the item to wachtend, so a duplicate that the user
            // does not want to change is passed over and the next entry gets its turn.
            if (!DesktopFunkties::vraagJa(
                    _("Do you want to modify the item to make it unique so it can be added to the collection?"), titel,
                    wxYES_NO | wxICON_QUESTION, this))
                break;
        }
    }
    applikatie->beginTransaktie();
    // An empty list is not offered to voegToe, and the grid is only read again when the items were
    // added.
    if (wachtend.GetCount() > 0 && applikatie->voegToe(wachtend, doel.naam, 0) == 0)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnVoegToeUitZoekLijstIDUpdate(wxUpdateUIEvent& event)
{
    // Needs view 0, the collections, whereas the check command below needs view 1. The two are
    // thus not enabled together.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && geefViewModus() == 0 &&
                 isBatchRegelAangevinkt());
}

// Splits the checkmarked entries into those found in some collection and those found in none, and
// offers one group. Found entries go first: with 2 of 5 found, the list is cut down to those 2 and
// the other 3 are dropped from it. The missing ones are only offered when nothing was found, so
// that group then holds all checkmarked entries.
void MorvikVensterDB::OnControleerZoekLijstIDClick(wxCommandEvent& event)
{
    const wxArrayInt regels = geefAangevinkteBatchRegels();
    wxArrayString aanwezig, afwezig;
    for (int regel : regels)
    {
        const wxString tekst = batchLijst->GetString(static_cast<unsigned int>(regel));
        if (applikatie->isEnkelAanwezig(MorvikSchema::verzamelingTotaalOverZichtZicht, tekst, wxEmptyString, true))
            aanwezig.Add(tekst);
        else
            afwezig.Add(tekst);
    }
    const int totaal = static_cast<int>(regels.size());
    // Clears the list and puts back only the given texts, all checkmarked. The texts were copied
    // out beforehand, so Clear does not lose them, and Append returns the position that Check
    // needs.
    const auto vulLijst = [this](const wxArrayString& regels) {
        batchLijst->Clear();
        for (const wxString& r : regels)
            batchLijst->Check(static_cast<unsigned int>(batchLijst->Append(r)));
    };
    if (!aanwezig.empty())
    {
        const wxString tekst = wxString::Format(
            _("Some checkmarked items (%d of %d) are not present in this project, but they are present in one or more "
              "collections.Do you want to switch to collection view mode for adding them ?"),
            static_cast<int>(aanwezig.size()), totaal);
        // Refusing leaves the list, its checkmarks and the view as they were; the list is only
        // rewritten after a yes.
        if (!DesktopFunkties::vraagJa(tekst, _("Some items are present and can be added to this project."),
                                      wxYES_NO | wxICON_QUESTION, this))
            return;
        vulLijst(aanwezig);
        kiesView(0);
        return;
    }
    const wxString tekst = wxString::Format(
        _("Some checkmarked items (%d of %d) are not present in this project nor do they exist in any collection.Do you "
          "want to switch to collection view mode for adding these missing items ?"),
        static_cast<int>(afwezig.size()), totaal);
    if (!DesktopFunkties::vraagJa(tekst, _("Some items are not present and do not exist in any collection."),
                                  wxYES_NO | wxICON_QUESTION, this))
        return;
    // The refill has to come before the add command, which reads the checkmarked entries afresh:
    // at that point they are exactly the missing ones. The view is switched first as well, since
    // adding belongs to view 0.
    vulLijst(afwezig);
    kiesView(0);
    OnVoegToeUitZoekLijstIDClick(event);
}

void MorvikVensterDB::OnControleerZoekLijstIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && geefViewModus() == 1 && isBatchRegelAangevinkt());
}
