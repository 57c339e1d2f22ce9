// The assignment manager's writes: assigning the selected items to the
// chosen project, removing the selected lines and taking the last
// assignment back. Each goes to the database at once, inside the caller's
// save point; the application object's list operations are all or nothing.

#include "beheerToewijzingen.h"

#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "morvikbase.h"

#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <unordered_set>

void BeheerToewijzingen::leesGeselekteerdeKomponenten()
{
    laatstToegewezenKomponenten.Clear();
    long rij = -1;
    while ((rij = komponentLijst->GetNextItem(rij, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        if (static_cast<size_t>(rij) < selekteerbareKomponenten.GetCount())
            laatstToegewezenKomponenten.Add(Komponent(selekteerbareKomponenten[static_cast<size_t>(rij)]));
}

void BeheerToewijzingen::leesGeselekteerdeProjektOnderdelen()
{
    teVerwijderenProjektOnderdelen.Clear();
    long rij = -1;
    while ((rij = projektLijstVeld->GetNextItem(rij, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        if (static_cast<size_t>(rij) < getoondeProjektOnderdelen.GetCount())
            teVerwijderenProjektOnderdelen.Add(ProjektOnderdeel(getoondeProjektOnderdelen[static_cast<size_t>(rij)]));
}

bool BeheerToewijzingen::verwerkToewijzingen()
{
    leesGeselekteerdeKomponenten();
    const Projekt* gekozen = geefGekozenProjekt();
    if (laatstToegewezenKomponenten.IsEmpty() || !gekozen || !applikatie)
        return true;
    // A quantity typed past the field's range is refused in words, never
    // taken as the range's end.
    long getal = 0;
    if (!DesktopGetalValidator::leesVeld(aantalVeld, getal))
        return false;
    // A new assignment: what an earlier one added stays.
    laatstToegevoegdeOnderdelen.Clear();
    const Projekt projekt(*gekozen);
    const int aantal = static_cast<int>(getal);
    const wxString kommentaar = kommentaarVeld->GetValue();
    const wxDateTime datum = datumVeld->GetValue();

    std::unordered_set<wxString> toegewezen;
    if (!leesProjektSleutels(projekt, toegewezen))
    {
        DLOG_FOUT("BeheerToewijzingen::verwerkToewijzingen")("%s", _("There was an error applying the requested modifications."));
        return true;
    }
    ProjektOnderdeelLijst nieuw;
    for (const Komponent& komponent : laatstToegewezenKomponenten)
        // A key added once in this list counts as held: never two lines for one item.
        if (toegewezen.insert(geefSleutel(komponent)).second)
            nieuw.Add(ProjektOnderdeel(projekt, komponent, aantal, kommentaar, datum));
    if (nieuw.IsEmpty())
        return true;
    if (applikatie->voegToeProjektOnderdelen(nieuw, 1) != 0)
    {
        DLOG_FOUT("BeheerToewijzingen::verwerkToewijzingen")("%s", _("There was an error applying the requested modifications."));
        return true;
    }
    hierGewijzigd = true;
    laatstToegewezenProjekt = projekt;
    laatstToegevoegdeOnderdelen.voegToeKopieen(nieuw);
    vulProjektAanwezigLijst();
    vergelijkZoekLijst();
    return true;
}

void BeheerToewijzingen::draaiTerugToewijzingen()
{
    if (laatstToegevoegdeOnderdelen.IsEmpty() || !applikatie)
        return;
    // Exactly the lines the last assignment added, in the project it added
    // them to, and of those only the ones still there (one may have been
    // removed since).
    ProjektOnderdeelLijst weg;
    for (const ProjektOnderdeel& lijn : laatstToegevoegdeOnderdelen)
        if (applikatie->isToegewezen(lijn))
            weg.Add(ProjektOnderdeel(lijn));
    if (!weg.IsEmpty() && applikatie->verwijder(weg, 1) != 0)
    {
        DLOG_FOUT("BeheerToewijzingen::draaiTerugToewijzingen")("%s", _("There was an error undoing the recent modifications."));
        return;
    }
    hierGewijzigd = true;
    laatstToegewezenKomponenten.Clear();
    laatstToegevoegdeOnderdelen.Clear();
    vulProjektAanwezigLijst();
    vergelijkZoekLijst();
}

void BeheerToewijzingen::OnApplyClick(wxCommandEvent&)
{
    wxBusyCursor bezig;
    if (verwerkToewijzingen() && !stickyVakje->GetValue())
        DesktopGetalValidator::toonGetal(aantalVeld, 1);
}

void BeheerToewijzingen::OnRemoveClick(wxCommandEvent&)
{
    wxBusyCursor bezig;
    leesGeselekteerdeProjektOnderdelen();
    if (teVerwijderenProjektOnderdelen.IsEmpty() || !applikatie)
        return;
    // The application object reports its own failures; the refill shows
    // what is really stored.
    if (applikatie->verwijder(teVerwijderenProjektOnderdelen, 0) == 0)
        hierGewijzigd = true;
    vulProjektAanwezigLijst();
    vergelijkZoekLijst();
}

void BeheerToewijzingen::OnDraaiTerugClick(wxCommandEvent&)
{
    wxMessageDialog vraag(this, _("You chose to revert the last modifications you carried out. Do you want to proceed?"),
                          _("The last modifications will be reverted."), wxYES_NO | wxCENTRE | wxICON_WARNING);
    if (DesktopFunkties::isJa(vraag))
        draaiTerugToewijzingen();
}
