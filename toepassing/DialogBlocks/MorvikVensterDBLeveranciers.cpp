// The supplier and search-engine lists of the "Internet settings" menu
// (10207-10210, 10212-10215): editing them as "[name]:[url]" entries,
// keeping a copy of the suppliers in the database, the current engine.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikVensterDBKonstanten.h"
#include "desktopLog.h"
#include "lijstEditDialoog.h"
#include "morvikbase.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>

using namespace MorvikVensterDBKonstanten;

// Keeps the engine index, the picture on the find tool and the radio mark in the menu in step. The
// index doubles as offset from ID_ZOEKMACHINE_GOOGLE and as position in the picture list, so 1
// means the second menu item and the second picture.
void MorvikVensterDB::zetZoekMachineIcoon(int32_t index)
{
    // An engine number from a file outside 0..2 is no engine of ours and
    // changes nothing.
    if (index < 0 || static_cast<size_t>(index) >= AANTAL_ZOEKMACHINES)
        return;
    // Stored before the tool bar is looked at, so the choice also holds when there is no entry
    // tool bar or it has no find tool.
    huidigeZoekMachine = index;
    if (invoerToolBar && invoerToolBar->FindById(wxID_FIND))
        invoerToolBar->SetToolNormalBitmap(wxID_FIND, GetBitmapResource(zoekMachinePlaatjes()[index]));
    zetVinkje(ID_ZOEKMACHINE_GOOGLE + index, true);
}

int MorvikVensterDB::geefZoekMachineIndex() const
{
    return huidigeZoekMachine;
}

// Gives the home page of the current engine from the fixed list, not its editable search template
// in zoekMachineURLs.
wxString MorvikVensterDB::geefZoekMachineURL() const
{
    // The clamp keeps the lookup within the list whatever the member holds: -1 gives entry 0 and 7
    // gives entry 2.
    const size_t index = static_cast<size_t>(std::clamp<int32_t>(huidigeZoekMachine, 0, AANTAL_ZOEKMACHINES - 1));
    return zoekMachineThuisPaginas()[index];
}

// Names live in the choice control and templates in leverancierURLs, paired by position alone.
// Both are replaced here together, so callers must pass lists of equal length.
void MorvikVensterDB::zetLeveranciers(const wxArrayString& namen, const wxArrayString& urls)
{
    leverancierURLs = urls;
    leverancierKeuze->Set(namen);
    // A selection made in the old list could point at another supplier in the new one, so none is
    // left selected.
    leverancierKeuze->SetSelection(wxNOT_FOUND);
}

// Lets the user edit both lists and returns true when the result is to be used. On Cancel the
// dialog path leaves the caller's lists as they were.
bool MorvikVensterDB::bewerkLijst(wxArrayString& labels, wxArrayString& waarden, const wxString& titel)
{
    // When set, this function answers in place of the modal dialog, and its result is passed on
    // unchanged.
    if (lijstEditNaad)
        return lijstEditNaad(labels, waarden, titel);
    LijstEditDialoog dialoog(this, labels, waarden, wxID_ANY, titel, wxDefaultPosition, wxSize(250, 150));
    if (dialoog.ShowModal() != wxID_OK)
        return false;
    labels = dialoog.labelLijst;
    waarden = dialoog.waardeLijst;
    return true;
}

void MorvikVensterDB::bewerkLeverancierURLsHandler(wxCommandEvent&)
{
    // Copies are edited, so a cancelled dialog or a result of unequal lengths leaves the current
    // suppliers alone.
    wxArrayString namen = leverancierKeuze->GetStrings();
    wxArrayString urls = leverancierURLs;
    if (!bewerkLijst(namen, urls,
                     _("Add or modify supplier search URL strings. Please follow the [name]:[url] notation that must "
                       "be adhered to")))
        return;
    // A list of bare values (no names) cannot pair names with templates.
    if (namen.size() != urls.size())
        return;
    zetLeveranciers(namen, urls);
}

void MorvikVensterDB::bewerkZoekMachineURLsHandler(wxCommandEvent&)
{
    // The names serve to label the entries in the dialog; edited names are dropped afterwards and
    // the templates alone are kept.
    wxArrayString namen = MorvikVensterDBKonstanten::zoekMachineNamen();
    wxArrayString urls = zoekMachineURLs;
    if (!bewerkLijst(namen, urls,
                     _("Add or modify Search Engine URL strings. Please follow the [name]:[url] notation that must be "
                       "adhered to")))
        return;
    // Each of the three engines keeps a template: an entry taken away
    // gets its default back.
    for (size_t i = urls.size(); i < AANTAL_ZOEKMACHINES; ++i)
        urls.Add(standaardZoekMachineURLs()[i]);
    zoekMachineURLs = urls;
}

void MorvikVensterDB::slaOpInDBLeverancierURLsHandler(wxCommandEvent&)
{
    if (!applikatie->isOpen())
        return;
    // The question comes up when a copy is already there; without one the short-circuit goes
    // straight to storing.
    if (applikatie->bestaatLeverancierURLTabel() &&
        !DesktopFunkties::vraagJa(_("A backup copy of your supplier and URL strings already exists in this database.") +
                                      wxS("\n") + _("Do you want to replace it with the current set?"),
                                  _("Overwrite an existing backup copy of supplier and URL strings"),
                                  wxYES_NO | wxICON_WARNING, this))
        return;
    applikatie->slaOpLeveranciersEnURLs(leverancierKeuze->GetStrings(), leverancierURLs);
}

void MorvikVensterDB::leesUitDBLeverancierURLsHandler(wxCommandEvent&)
{
    if (!applikatie->isOpen())
        return;
    if (!applikatie->bestaatLeverancierURLTabel())
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::leesUitDBLeverancierURLsHandler")(
            "%s", _("No backup copy of supplier and URL strings was found in the current database.") + wxS("\n") +
                      _("No restoration will be executed."));
        return;
    }
    if (!DesktopFunkties::vraagJa(_("A backup copy of supplier and URL strings was found in this database.") +
                                      wxS("\n") + _("Do you want to replace the current set with this backup?"),
                                  _("Replace an existing set of supplier and URL strings"), wxYES_NO | wxICON_QUESTION,
                                  this))
        return;
    // The copy is read into local lists first, so a failed read (a result other than 0) changes
    // nothing in the window.
    wxArrayString namen;
    wxArrayString urls;
    if (applikatie->geefLeveranciersEnURLs(namen, urls) != 0)
        return;
    // The copy comes from a data file: only web addresses are taken.
    houdWebURLs(namen, urls);
    // Tested after the filter on purpose: houdWebURLs also clears both lists when their lengths
    // differ, so a copy that cannot be paired ends here too.
    if (namen.empty())
    {
        // An empty copy would leave names and templates apart.
        zetStatusTekst(_("The backup copy of supplier and URL strings in this database is empty; nothing was changed."),
                       3);
        return;
    }
    zetLeveranciers(namen, urls);
}

void MorvikVensterDB::herstelStandaardLeveranciersHandler(wxCommandEvent&)
{
    // No is the default button, so a hasty Enter keeps the user's list.
    wxMessageDialog vraag(this,
                          _("This will reset all supplier names and URLs to default values.") + wxS("\n") +
                              _("Any changes will be lost. Would you like to continue?"),
                          _("Reset of supplier list to default"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    if (!DesktopFunkties::isJa(vraag))
        return;
    zetLeveranciers(standaardLeveranciers(), standaardLeverancierURLs());
}

void MorvikVensterDB::zoekMachineGekozenHandler(wxCommandEvent&)
{
    wxMenuBar* balk = GetMenuBar();
    if (!balk)
        return;
    // The event is not consulted: the radio item that is checked tells which engine was chosen.
    // The three ids must stay consecutive, as the difference with the first one is the engine
    // index.
    for (int id = ID_ZOEKMACHINE_GOOGLE; id <= ID_ZOEKMACHINE_YAHOO; ++id)
    {
        if (balk->FindItem(id) && balk->IsChecked(id))
        {
            zetZoekMachineIcoon(id - ID_ZOEKMACHINE_GOOGLE);
            // Comes after zetZoekMachineIcoon, so that the new index is already in place when the
            // preferences are stored.
            slaOpVerzamelingVoorkeuren(wxEmptyString);
            return;
        }
    }
}
