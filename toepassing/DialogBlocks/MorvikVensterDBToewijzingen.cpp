// Pending project assignments: the marks of the assignment list change
// nothing until they are registered, by the assign button or by the guard
// that runs before the current item changes.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/notifmsg.h>

namespace
{
    wxString geciteerd(const wxString& naam)
    {
        return DesktopFunkties::tussenAanhalingstekens(naam, true);
    }
}

// Keeps two things for later: the item the marks belong to, and which labels the user unticked.
// registreerToewijzingen needs both, and by then another row may be selected.
void MorvikVensterDB::OnProjektToewijzingGewisseld(wxCommandEvent& event)
{
    // A mark belongs to the item of the first selected row.
    if (gridBasis && gridBasis->geefModus() == 0 && gridBasis->heeftSelektie())
    {
        gridBasis->geefEersteGeselekteerdeKomponent(invoerKomponent);
        toewijzingenGewijzigd = true;
    }
    const int plek = event.GetInt();
    // The index comes from the event, so it is checked against the list before use.
    if (projektToewijzingen && plek >= 0 && static_cast<unsigned int>(plek) < projektToewijzingen->GetCount())
        onthoudVinkje(projektToewijzingen->GetString(static_cast<unsigned int>(plek)),
                      projektToewijzingen->IsChecked(static_cast<unsigned int>(plek)));
    event.Skip();
}

void MorvikVensterDB::OnRegistreerToewijzingenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    registreerToewijzingen();
}

// Returns true only when the changes were written. False means nothing was pending, the item was
// not found or an operation failed; in the last two cases the marks stay pending.
bool MorvikVensterDB::registreerToewijzingen()
{
    if (!toewijzingenGewijzigd || !projektToewijzingen)
        return false;
    wxArrayInt gemarkeerd;
    projektToewijzingen->GetCheckedItems(gemarkeerd);

    wxArrayString sleutel;
    sleutel.Add(invoerKomponent.verzameling);
    sleutel.Add(invoerKomponent.naam);
    sleutel.Add(invoerKomponent.verpakking);
    // An item that is gone (or no longer one row) gets nothing; the marks
    // stay pending.
    if (applikatie->geefOnderdeelIdVanSleutel(sleutel) == -1)
        return false;

    // The stored assignments are read afresh on each try. For example, with A and B stored, B and
    // C ticked and A unticked by the user, C is added, A is removed and B is not touched.
    const wxArrayString opgeslagen = applikatie->queryOndereelInProjekt(invoerKomponent, 1);
    wxArrayString gemarkeerdeLabels;
    for (int index : gemarkeerd)
        gemarkeerdeLabels.Add(projektToewijzingen->GetString(static_cast<unsigned int>(index)));
    // One moment is used for all additions and removals of this registration.
    const wxDateTime nu = wxDateTime::Now();

    int resultaat = 0;
    if (!gemarkeerdeLabels.empty())
    {
        ProjektLijst nieuw;
        for (const wxString& label : gemarkeerdeLabels)
            if (opgeslagen.Index(label, true) == wxNOT_FOUND)
                nieuw.Add(applikatie->geefProjekt(1, label, 0));
        resultaat = applikatie->wijsToeAanProjekten(invoerKomponent, nieuw, 1, wxEmptyString, nu, 1);
    }
    // Removal runs only after the additions succeeded, so a failure there leaves the stored
    // assignments in place.
    if (resultaat == 0 && !opgeslagen.empty())
    {
        // Only what the user unticked goes: marks lost on the way (a
        // refill, another row) never remove a line.
        ProjektOnderdeelLijst weg;
        for (const wxString& label : opgeslagen)
            if (gemarkeerdeLabels.Index(label, false) == wxNOT_FOUND &&
                uitgevinkteToewijzingen.Index(label.Lower(), true) != wxNOT_FOUND)
                weg.Add(ProjektOnderdeel(applikatie->geefProjekt(1, label, 0), invoerKomponent, 1, wxS("verwijdering"), nu));
        resultaat = applikatie->verwijder(weg, 1);
    }
    if (resultaat != 0)
    {
        // The data operation said what failed; the marks wait for another try.
        zetStatusTekst(_("The project assignments of") + geciteerd(invoerKomponent.naam) + _("could not be changed."), 4);
        return false;
    }

    // The flag and the unticked labels are cleared together. Labels left behind would count as
    // unticked for the next item.
    toewijzingenGewijzigd = false;
    uitgevinkteToewijzingen.Clear();
    zetStatusTekst(_("The project assignments of") + geciteerd(invoerKomponent.naam) + _("were changed automatically."), 4);
    return true;
}

// Call this before the current item changes, while invoerKomponent still names the item the marks
// belong to. Pending marks are written at once when automatic assignment is on, otherwise the user
// is asked. With nothing pending, the list is simply unticked.
void MorvikVensterDB::controleerProjektToewijzingen()
{
    if (!projektToewijzingen)
        return;
    if (toewijzingenGewijzigd && autoToewijzing && autoToewijzing->GetValue())
    {
        // The message takes its name from this copy, so it does not depend on what happens to
        // invoerKomponent while the marks are written.
        const Komponent kopie = invoerKomponent;
        // Said only when the marks really were written.
        if (registreerToewijzingen())
        {
            const wxString titel = _("Project assignments");
            const wxString bericht = _("Project assignments of") + geciteerd(kopie.naam) + _("were changed automatically.");
            // When a function is set here it receives the message in place of the desktop
            // notification.
            if (toonMelding)
                toonMelding(titel, bericht);
            else
            {
                // Made at first use and kept in a member, so later messages reuse the same
                // notification.
                if (!toewijzingMelding)
                    toewijzingMelding = std::make_shared<wxNotificationMessage>();
                toewijzingMelding->SetParent(this);
                toewijzingMelding->SetTitle(titel);
                toewijzingMelding->SetMessage(bericht);
                toewijzingMelding->Show(wxNotificationMessage::Timeout_Auto);
            }
        }
    }
    else if (toewijzingenGewijzigd)
    {
        // The question runs a nested event loop: no query meanwhile.
        queryTimer.Stop();
        wxMessageDialog vraag(this,
                              _("You changed project assignments for the item") + wxS("\n") + geciteerd(invoerKomponent.naam) +
                                  wxS("\n") + _("but you did not yet assign these changes to the item.") + wxS("\n") +
                                  _("Do you still want to assign these changes?"),
                              _("Project assignments were not registered."), wxYES_NO | wxICON_WARNING | wxCENTRE);
        if (DesktopFunkties::isJa(vraag))
            registreerToewijzingen();
        else
        {
            // Refusing drops the pending state, so the same question does not come back for these
            // marks.
            toewijzingenGewijzigd = false;
            uitgevinkteToewijzingen.Clear();
        }
    }
    else
    {
        for (unsigned int i = 0; i < projektToewijzingen->GetCount(); ++i)
            projektToewijzingen->Check(i, false);
    }
}

// Holds the labels whose last change was an untick, each at most once and in lower case, the form
// registreerToewijzingen looks them up in. Unticking a project and ticking it again leaves no
// trace.
void MorvikVensterDB::onthoudVinkje(const wxString& label, bool aan)
{
    const wxString sleutel = label.Lower();
    const int plek = uitgevinkteToewijzingen.Index(sleutel, true);
    if (!aan && plek == wxNOT_FOUND)
        uitgevinkteToewijzingen.Add(sleutel);
    else if (aan && plek != wxNOT_FOUND)
        uitgevinkteToewijzingen.RemoveAt(static_cast<size_t>(plek));
}

void MorvikVensterDB::herleesToewijzingsMarkeringen()
{
    // Pending marks must not be overwritten from the database, and the marks of one item make
    // sense only with exactly one row selected in the collection view.
    if (!projektToewijzingen || toewijzingenGewijzigd || !gridBasis || gridBasis->geefModus() != 0 ||
        !isEenRijGekozen())
        return;
    Komponent komponent;
    // A local item is filled, so invoerKomponent keeps the one the last change belonged to.
    gridBasis->geefEersteGeselekteerdeKomponent(komponent);
    if (!komponent.naam.empty())
        vulToewijzingsLijst(1, true, projektToewijzingen, komponent.verzamelingLabel, komponent);
}
