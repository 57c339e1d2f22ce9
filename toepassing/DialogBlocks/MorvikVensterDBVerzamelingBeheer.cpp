// Adding, changing, deleting and wiping collections and projects. Each
// command's data work runs in one save point of its own: Cancel, No or a
// failed write takes all of it back, in the ordinary transactions and in
// the user's save-point mode alike.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "nieuweverzameling.h"
#include "nieuwprojekt.h"

#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
    const long VENSTER_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    const long KEUZE_STIJL = wxDEFAULT_DIALOG_STYLE | wxOK | wxCANCEL | wxCENTRE | wxRESIZE_BORDER;

    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // The ticked labels in list order; false when the list was not ended with OK.
    bool kiesLabels(wxWindow* ouder, const wxColour& kleur, const wxArrayString& labels, const wxString& bericht,
                    const wxString& titel, wxArrayString& gekozen)
    {
        // Cancel leaves before gekozen is touched, so the caller's array is filled only after OK.
        wxMultiChoiceDialog keuze(ouder, bericht, titel, labels, KEUZE_STIJL);
        keuze.SetBackgroundColour(kleur);
        if (keuze.ShowModal() != wxID_OK)
            return false;
        wxArrayInt plekken = keuze.GetSelections();
        std::sort(plekken.begin(), plekken.end());
        // The test for a negative number comes before the cast: as size_t, -1 would become a huge
        // index.
        for (int plek : plekken)
            if (plek >= 0 && static_cast<size_t>(plek) < labels.size())
                gekozen.Add(labels[static_cast<size_t>(plek)]);
        // OK with nothing ticked also returns true, with gekozen empty. Callers must cope with an
        // empty list themselves.
        return true;
    }
}

// ------------------------------------------------------------ adding

void MorvikVensterDB::voegToeVerzamelingHandler(wxCommandEvent&)
{
    queryTimer.Stop();
    // Both are read before the creation, which changes the current collection. Afterwards the
    // earlier choice could no longer be asked for.
    const wxString vorige = applikatie->geefHuidigeVerzamelingNaam();
    const bool vorigeWasAlle = applikatie->zijnAlleVerzamelingenGekozen();
    Verzameling verzameling;
    // Shown before the save point: the types the user kept in the type
    // manager opened from the dialog stay, whatever the dialog's end.
    {
        NieuweVerzameling dialoog(this, applikatie, false, 10000, _("Add a new collection "), wxDefaultPosition,
                                  wxDefaultSize, VENSTER_STIJL | wxSTAY_ON_TOP);
        if (dialoog.ShowModal() != wxID_OK)
            return;
        // Copied to the outer variable because the dialog is destroyed at the end of this block,
        // before the save point opens.
        verzameling = dialoog.geefVerzameling();
    }
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VoegToeVerzameling"), [&]() -> int {
        return applikatie->voegToeVerzameling(verzameling, 0);
    });
    if (resultaat != 0)
        return;
    // The creation made the new collection the application's current one,
    // but the window still shows the one before: that one is current again
    // while leaving the view stores its preferences; the switch then reads
    // the new one's.
    if (vorigeWasAlle)
        applikatie->kiesAlleVerzamelingen();
    else if (!vorige.empty())
        applikatie->selecteerVerzameling(0, vorige);
    // View 0 shows collections, view 1 projects. This call must follow the restoring above, as it
    // is the one that leaves the old view.
    kiesView(0);
    if (verzamelingProjektKeuze)
    {
        const int plek = verzamelingProjektKeuze->FindString(verzameling.label, false);
        // Setting a selection from code sends no event, so the choice only shows the new label.
        // The real switch is the call to wisselVerzameling below, and it has to come after this.
        if (plek != wxNOT_FOUND)
            verzamelingProjektKeuze->SetSelection(plek);
    }
    // Its columns are measured as a first view's, for its own titles, not
    // given the widths of the collection shown before.
    breedtenBewaard(0) = false;
    wisselVerzameling(true);
    // The new collection's own rows, not the previous one's under its name.
    voerQueryUit();
}

void MorvikVensterDB::voegToeProjektHandler(wxCommandEvent&)
{
    // Tested before the timer stops and before a save point opens, so a refusal leaves the window
    // as it was.
    if (applikatie->geefAantalVerzamelingen() == 0)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::voegToeProjektHandler")
        ("%s", _("You cannot create a project without having created one ore more collections first.") + wxS("\n") +
                   _("Please create a collection first before creating a project."));
        return;
    }
    queryTimer.Stop();
    Projekt projekt;
    // Here the dialog runs inside the save point, unlike the one for a new collection. Cancel
    // returns 1, which takes back whatever was written while the dialog was open.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VoegToeProjekt"), [&]() -> int {
        NieuwProjekt dialoog(this, applikatie, false, 10000, _("Add a new project"), wxDefaultPosition,
                             wxSize(200, 150), VENSTER_STIJL);
        if (dialoog.ShowModal() != wxID_OK)
            return 1;
        projekt = dialoog.geefProjekt();
        return applikatie->voegToeProjekt(projekt, 1, 0);
    });
    if (resultaat != 0)
        return;
    // The order matters as it does for a new collection: first the view, then the label in the
    // choice, then the switch that uses it, and last the query for the rows.
    kiesView(1);
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->SetStringSelection(projekt.label);
    wisselProjekt(true);
    voerQueryUit();
    zetStatusTekst(_("Adding project") + wxS(" \"") + projekt.label + wxS("\" ") + _("was successful."), 4);
}

// ------------------------------------------------------------ changing

void MorvikVensterDB::veranderProjektHandler(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::veranderProjektHandler";
    queryTimer.Stop();
    wxArrayString gekozen;
    if (!kiesLabels(this, applikatie->geefPanelenAchtergrondKleur(), applikatie->geefProjektLabels(1),
                    _("Please select the projects of which you want to change the attributes."),
                    _("Please select one or more projects"), gekozen))
        return;
    kiesView(2);
    // Taken once for the whole run, so all projects changed in it get the same date, even when the
    // dialogs stay open past midnight.
    const wxDateTime vandaag = wxDateTime::Today();
    int gelukt = 0;
    // A failed write ends the run and takes all of it back: no later
    // dialog, no success text for changes that were undone.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VeranderProjekten"), [&]() -> int {
        for (const wxString& label : gekozen)
        {
            // Read inside the loop, after the writes for the labels before it. Each project is
            // written before the next dialog opens, so a later dialog already works with the
            // earlier changes.
            const Projekt opgeslagen = applikatie->geefProjekt(1, label, 1);
            NieuwProjekt dialoog(this, applikatie, true, wxID_ANY,
                                 _("Modify the project with label") + wxS(" \"") + label + wxS("\"."),
                                 wxDefaultPosition, wxSize(200, 150), VENSTER_STIJL);
            dialoog.zetProjekt(opgeslagen);
            // Cancel skips this project only. Changes written for earlier projects stay, and the
            // next dialog still opens.
            if (dialoog.ShowModal() != wxID_OK)
                continue;
            Projekt nieuw = dialoog.geefProjekt();
            // Name, view and creation date come from the stored project, whatever the dialog
            // returned for them. A change must keep these, above all the name, which stays the
            // same when the label changes.
            nieuw.naam = opgeslagen.naam;
            nieuw.zicht = opgeslagen.zicht;
            nieuw.maakDatum = opgeslagen.maakDatum;
            nieuw.modDatum = vandaag;
            if (applikatie->verander(nieuw, 0, 0) != 0)
            {
                DLOG_FOUT(herkomst)("%s", _("Project") + geciteerd(label) + _("could not be changed."));
                return 2;
            }
            ++gelukt;
        }
        return 0;
    });
    // Both tests are needed. If the second of three writes fails, gelukt is 1 but resultaat is 2
    // and nothing was kept. If every dialog was cancelled, or nothing was ticked, resultaat is 0
    // with gelukt 0.
    if (resultaat == 0 && gelukt > 0)
        zetStatusTekst(_("Modifying projects was successful."), 4);
}

void MorvikVensterDB::veranderVerzamelingHandler(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::veranderVerzamelingHandler";
    queryTimer.Stop();
    wxArrayString gekozen;
    if (!kiesLabels(this, applikatie->geefPanelenAchtergrondKleur(), applikatie->geefVerzamelingLabels(1, wxEmptyString),
                    _("Please select one or more collections of which you want to change the attributes."),
                    _("Please select a collection"), gekozen))
        return;
    kiesView(2);
    const wxDateTime vandaag = wxDateTime::Today();
    int gelukt = 0;
    // Every dialog first, outside the save point: the types the user kept in
    // the type manager opened from one of them stay, also when a write
    // below fails and takes the changes back.
    // The labels the dialogs gave count as taken in the dialogs after
    // them, as if stored already: one label never ends up twice.
    std::vector<std::pair<wxString, Verzameling>> veranderd;
    std::vector<VoorlopigLabel> voorlopig;
    for (const wxString& label : gekozen)
    {
        const Verzameling opgeslagen = applikatie->geefVerzameling(1, label, true);
        NieuweVerzameling dialoog(this, applikatie, true, wxID_ANY,
                                  _("Modify the collection with label") + wxS(" \"") + label + wxS("\"."),
                                  wxDefaultPosition, wxDefaultSize, VENSTER_STIJL | wxSTAY_ON_TOP);
        dialoog.zetVerzameling(opgeslagen);
        // The list grows with each confirmed dialog. If the first changes label A to B, the second
        // dialog gets one entry with that collection's name, A and B. A cancelled dialog adds
        // nothing.
        dialoog.zetVoorlopigeLabels(voorlopig);
        if (dialoog.ShowModal() != wxID_OK)
            continue;
        Verzameling nieuw = dialoog.geefVerzameling();
        nieuw.naam = opgeslagen.naam;
        nieuw.zicht = opgeslagen.zicht;
        nieuw.maakDatum = opgeslagen.maakDatum;
        nieuw.modDatum = vandaag;
        voorlopig.push_back({opgeslagen.naam, opgeslagen.label, nieuw.label});
        // The label ticked in the list is kept next to the new data, as nieuw.label may already
        // differ. The error text below then names the collection as the user knew it.
        veranderd.emplace_back(label, nieuw);
    }
    // With every dialog cancelled, or nothing ticked, no save point is opened at all.
    if (veranderd.empty())
        return;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VeranderVerzamelingen"), [&]() -> int {
        for (auto& [label, nieuw] : veranderd)
        {
            if (applikatie->verander(nieuw, 0, 0) != 0)
            {
                DLOG_FOUT(herkomst)("%s", _("Collection") + geciteerd(label) + _("could not be modified."));
                // The first failed write ends the loop, and the non-zero result takes back the
                // earlier ones too. The collections after it are not tried.
                return 2;
            }
            ++gelukt;
        }
        return 0;
    });
    if (resultaat == 0 && gelukt > 0)
        zetStatusTekst(_("Modifying collections was successful."), 4);
}

// ------------------------------------------------------------ deleting

void MorvikVensterDB::verwijderProjektHandler(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::verwijderProjektHandler";
    queryTimer.Stop();
    wxArrayString gekozen;
    if (!kiesLabels(this, applikatie->geefPanelenAchtergrondKleur(), applikatie->geefProjektLabels(1),
                    _("Please select one or more projects that must be removed from the database."),
                    _("Removing projects."), gekozen))
        return;
    kiesView(2);
    // Nothing ticked ends here, after the change of view but before a save point opens.
    if (gekozen.empty())
        return;
    // Lives outside the command because the reports are written after it. It holds only labels
    // whose deletion was accepted, and it stays filled after No.
    wxArrayString verwijderd;
    // Deleted first, asked after: No takes every deletion of the run back.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VerwijderProjekten"), [&]() -> int {
        for (const wxString& label : gekozen)
        {
            // A failure is logged and the loop goes on, unlike when changing, where the first one
            // ends the run. If one of three fails, the question covers the other two, and Yes
            // removes those.
            if (applikatie->verwijderProjekt(label, 0) == 2)
                DLOG_FOUT(herkomst)("%s", _("Project") + geciteerd(label) + _("could not be removed."));
            else
                verwijderd.Add(label);
        }
        // Nothing was deleted, so there is nothing to ask. The 0 is no success text: the test on
        // the empty list after the command ends the handler.
        if (verwijderd.empty())
            return 0;
        wxMessageDialog vraag(this, _("Do you really want to remove these projects?\nThis action cannot be undone."),
                              _("Removal of a project is final."), wxYES_NO | wxCENTRE | wxICON_EXCLAMATION);
        return DesktopFunkties::isJa(vraag) ? 0 : 1;
    });
    if (resultaat != 0 || verwijderd.empty())
        return;
    // Reported only after the save point has ended well. Logged inside the loop, these lines would
    // also speak of deletions that No then took back.
    for (const wxString& label : verwijderd)
        DLOG_BERICHT(herkomst)("%s", _("Project") + geciteerd(label) + _("was removed."));
    zetStatusTekst(_("Removing projects was successful."), 4);
}

void MorvikVensterDB::verwijderVerzamelingHandler(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::verwijderVerzamelingHandler";
    queryTimer.Stop();
    wxArrayString gekozen;
    if (!kiesLabels(this, applikatie->geefPanelenAchtergrondKleur(), applikatie->geefVerzamelingLabels(1, wxEmptyString),
                    _("Please select one or more collections that will be removed from the database."),
                    _("Removing parts collections."), gekozen))
        return;
    kiesView(2);
    if (gekozen.empty())
        return;
    wxArrayString verwijderd;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VerwijderVerzamelingen"), [&]() -> int {
        for (const wxString& label : gekozen)
        {
            // Every result other than 0 counts as not removed. Such a collection is left out of
            // the list, the question and the later reports, while the rest of the run continues.
            if (applikatie->verwijderVerzamelingMetLabel(label, 0, 0) != 0)
                DLOG_FOUT(herkomst)("%s", _("Collection") + geciteerd(label) + _("could not be removed."));
            else
                verwijderd.Add(label);
        }
        if (verwijderd.empty())
            return 0;
        wxMessageDialog vraag(this,
                              _("Do you really want to remove these collections?\nThis action cannot be undone."),
                              _("Removal of a collection is final."), wxYES_NO | wxCENTRE | wxICON_EXCLAMATION);
        // The answer is the command's result: Yes gives 0 and keeps the deletions, No gives 1 and
        // takes them back. The question therefore has to stay inside the save point.
        return DesktopFunkties::isJa(vraag) ? 0 : 1;
    });
    // The result is tested as well as the list, because after No the list still names collections
    // that are back in the database.
    if (resultaat != 0 || verwijderd.empty())
        return;
    for (const wxString& label : verwijderd)
        DLOG_BERICHT(herkomst)("%s", _("Collection") + geciteerd(label) + _("was removed."));
    zetStatusTekst(_("Removing collections was successful."), 4);
}

// ------------------------------------------------------------ wiping

void MorvikVensterDB::leegVerzamelingenHandler(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::leegVerzamelingenHandler";
    queryTimer.Stop();
    // Decides once what is wiped. The same labels then serve the count, the question and the
    // wiping, so the user agrees to exactly what is done.
    const bool alle = applikatie->zijnAlleVerzamelingenGekozen();
    wxArrayString labels;
    wxString bericht;
    wxString titel;
    if (alle)
    {
        labels = applikatie->geefVerzamelingLabels(0, wxEmptyString);
        bericht = _("This will remove all entries in ALL collections.") + wxS("\n") +
                  _("Are your certain you want to proceed?");
        titel = _("All collections will be wiped clean");
    }
    else
    {
        const wxString label = applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam());
        // No label for the current collection means there is nothing to wipe, so the handler ends
        // without a question.
        if (label.empty())
            return;
        labels.Add(label);
        bericht = _("This will remove all entries in collection") + wxS(" \"") + label + wxS("\"") +
                  _(".\nAre your certain you want to proceed?");
        titel = _("The current collection will be wiped clean");
    }
    // Project lines on these items go with them: the question says so.
    int lijnen = 0;
    // Summed over the collections: 2 lines in one and 3 in another give "5 project lines". With 0
    // the sentence is left out, and 1 takes the singular form.
    for (const wxString& label : labels)
        lijnen += applikatie->telProjektLijnenVanVerzameling(label);
    if (lijnen > 0)
        bericht += wxS("\n") +
                   wxString::Format(wxPLURAL("%d project line that uses these items will be removed as well.",
                                             "%d project lines that use these items will be removed as well.", lijnen),
                                    lijnen);
    wxMessageDialog vraag(this, bericht, titel, wxYES_NO | wxICON_EXCLAMATION | wxICON_QUESTION);
    vraag.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // Asked before the save point opens, the other way round from deleting, so No has nothing to
    // take back.
    if (!DesktopFunkties::isJa(vraag))
        return;

    // Created after the question, so that dialog keeps its normal cursor. It lasts until the
    // handler returns and so covers the refresh too.
    wxBusyCursor bezig;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("LeegVerzamelingen"), [&]() -> int {
        for (const wxString& label : labels)
        {
            const int r = applikatie->leegVerzameling(label, false);
            // The first failure stops the loop and its code becomes the command's result, which
            // also takes back the collections already wiped.
            if (r != 0)
                return r;
        }
        return 0;
    });
    if (resultaat != 0)
        DLOG_FOUT(herkomst)("%s", _("The items could not be removed; nothing was changed."));
    else
        toewijzingenGewijzigd = false;
    // The entry form and its search terms emptied, as its Clear does.
    wxCommandEvent wis(wxEVT_MENU, wxID_CLEAR);
    // The handler is called directly instead of through a posted event, so the form and its search
    // terms are empty before the grid is refreshed. This also happens after a failed wipe.
    wis.SetEventObject(this);
    OnClearClick(wis);
    verversGrid(true);
}
