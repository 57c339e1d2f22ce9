// The lists the window fills from the open database (the collection or
// project choice, the entry form's descriptor boxes, the grid's descriptor
// editors) and the view preferences stored per collection and project.
//
// Every refill goes the same way: the new list, optionally with the
// entries the control has already; the control's events kept from the
// window while it changes; the previous selection kept when it is still
// listed.

#include "MorvikVensterDB.h"

#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/hashmap.h>

#include <unordered_set>

namespace
{
    using TekstSet = std::unordered_set<wxString, wxStringHash, wxStringEqual>;

    // Appends the entries of the control that the list lacks (exact,
    // case-sensitive), in the control's order. A set: the lists are
    // refilled on every switch and may be long.
    void voegBestaandeToe(wxArrayString& lijst, const wxItemContainerImmutable& control)
    {
        TekstSet bekend(lijst.begin(), lijst.end());
        const unsigned int aantal = control.GetCount();
        for (unsigned int i = 0; i < aantal; ++i)
        {
            const wxString tekst = control.GetString(i);
            if (bekend.insert(tekst).second)
                lijst.Add(tekst);
        }
    }

    // Keeps the window's own handlers away from the events a control sends
    // while it is refilled (a combo box reports its text anew). GTK sends
    // them to the control first; the window sees them only through its own
    // handler, which is off for the while.
    class StilleVuller
    {
    public:
        StilleVuller(wxEvtHandler* venster, wxWindow* control) : venster(venster), control(control)
        {
            was = venster->GetEvtHandlerEnabled();
            venster->SetEvtHandlerEnabled(false);
            control->Freeze();
        }
        ~StilleVuller()
        {
            control->Thaw();
            venster->SetEvtHandlerEnabled(was);
        }
        StilleVuller(const StilleVuller&) = delete;
        StilleVuller& operator=(const StilleVuller&) = delete;

    private:
        wxEvtHandler* venster;
        wxWindow* control;
        bool was = true;
    };
}

void MorvikVensterDB::vulVerzamelingProjektKeuze(int soort, bool samenvoegen, wxChoice* keuze)
{
    if (!keuze)
        return;
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    wxArrayString lijst;
    if (soort == 0)
    {
        lijst.Add(_("All collections together"));
        const wxArrayString labels = applikatie->geefVerzamelingLabels(1, wxEmptyString);
        lijst.insert(lijst.end(), labels.begin(), labels.end());
    }
    else if (soort == 1)
    {
        lijst.Add(_("All projects combined"));
        const wxArrayString labels = applikatie->geefProjektLabels(1);
        lijst.insert(lijst.end(), labels.begin(), labels.end());
    }
    if (samenvoegen)
        voegBestaandeToe(lijst, *keuze);

    // The entry the view had when it was left; none when it is gone, and
    // the caller then takes the combined entry.
    const wxString& gekozen = modus != 0 ? gekozenProjektLabel : gekozenVerzamelingLabel;
    StilleVuller stil(this, keuze);
    keuze->Set(lijst);
    keuze->SetSelection(gekozen.empty() ? wxNOT_FOUND : lijst.Index(gekozen, true));
}

void MorvikVensterDB::vulDeskriptorKeuze(int soort, int32_t samenvoegen, wxComboBox* box)
{
    if (!box || soort < 0 || soort > 2)
        return;
    wxArrayString lijst = applikatie->geefVasteWaarde(soort, 1, wxEmptyString);
    if (samenvoegen == 1)
        voegBestaandeToe(lijst, *box);
    if (lijst.Index(wxEmptyString, true) == wxNOT_FOUND)
        lijst.Add(wxEmptyString);

    // A typed text that names no descriptor is not kept.
    const wxString tekst = box->GetValue();
    StilleVuller stil(this, box);
    box->Set(lijst);
    const int plek = lijst.Index(tekst, true);
    box->SetSelection(plek != wxNOT_FOUND ? plek : lijst.Index(wxEmptyString, true));
    box->Refresh();
}

void MorvikVensterDB::vulDeskriptorKeuzeEditor(int soort, bool samenvoegen, wxWindow* control)
{
    static const int kolommen[3] = {2, 4, 7};
    if (soort < 0 || soort > 2 || !control || !gridBasis)
        return;
    auto* combo = dynamic_cast<wxComboBox*>(control);
    const wxString nieuw = morvikNieuweWaardeKeuze();
    wxArrayString lijst = applikatie->geefVasteWaarde(soort, 1, wxEmptyString);
    if (samenvoegen && combo)
    {
        voegBestaandeToe(lijst, *combo);
        lijst.Remove(nieuw);
    }
    wxString gekozen = combo ? combo->GetStringSelection() : wxString();
    if (gekozen.empty())
        gekozen = nieuw;

    // The table's editor holds the list and its "Add new ..." entry (once,
    // also when a descriptor has that name).
    StilleVuller stil(this, control);
    gridBasis->zetKeuzeLijst(kolommen[soort], lijst);
    if (combo)
    {
        int plek = combo->FindString(gekozen, true);
        if (plek == wxNOT_FOUND)
            plek = combo->FindString(nieuw, true);
        combo->SetSelection(plek);
        combo->Refresh();
    }
}

void MorvikVensterDB::verversKeuzeLijsten(int32_t samenvoegen)
{
    vulDeskriptorKeuze(0, samenvoegen, verpakkingVeld);
    vulDeskriptorKeuze(1, samenvoegen, fabrikantVeld);
    vulDeskriptorKeuze(2, samenvoegen, lokatieVeld);
    if (gridGeinitialiseerd)
    {
        // The collections an item can move to.
        gridBasis->zetKeuzeLijst(0, applikatie->geefVerzamelingLabels(1, wxEmptyString));
        // The descriptor editors' lists; a choice control the grid never
        // made is not touched (it is made from the list when it is needed).
        static const int kolommen[3] = {2, 4, 7};
        for (int soort = 0; soort < 3; ++soort)
        {
            if (wxWindow* control = deskriptorEditorControls[static_cast<size_t>(soort)].get())
                vulDeskriptorKeuzeEditor(soort, false, control);
            else
                gridBasis->zetKeuzeLijst(kolommen[soort], applikatie->geefVasteWaarde(soort, 1, wxEmptyString));
        }
    }
    vulToewijzingsLijst(1, samenvoegen == 1, projektToewijzingen, wxEmptyString, Komponent());
    herleesToewijzingsMarkeringen();
}

// ------------------------------------------------------------ stored view preferences

void MorvikVensterDB::slaOpVerzamelingVoorkeuren(const wxString& naam)
{
    if (!applikatie->isOpen() || applikatie->isAlleenLezen())
        return;
    if (naam.empty() && applikatie->geefHuidigeVerzamelingNaam().empty())
        return;
    const wxString leverancier = leverancierKeuze ? leverancierKeuze->GetStringSelection() : wxString();
    applikatie->zetVerzamelingVoorkeuren(*verzamelingKolommenMasker, verzamelingViewOpties, leverancier,
                                         huidigeZoekMachine, applikatie->zijnDeskriptorenUniverseel() ? 1 : 0, naam);
}

void MorvikVensterDB::leesVerzamelingVoorkeuren(const wxString& naam)
{
    int32_t kolommen = *verzamelingKolommenMasker;
    int32_t woord = verzamelingViewOpties;
    wxString leverancier;
    int32_t zoekMachine = huidigeZoekMachine;
    int32_t universeel = applikatie->zijnDeskriptorenUniverseel() ? 1 : 0;
    if (applikatie->geefVerzamelingVoorkeuren(kolommen, woord, leverancier, zoekMachine, universeel, naam) == 0)
    {
        *verzamelingKolommenMasker = static_cast<uint16_t>(kolommen & 0xFFFF);
        verzamelingViewOpties = woord;
        if (!leverancier.empty() && leverancierKeuze)
        {
            const int plek = leverancierKeuze->FindString(leverancier, true);
            if (plek != wxNOT_FOUND)
            {
                leverancierKeuze->SetSelection(plek);
                huidigeLeverancier = plek;
            }
        }
        zetZoekMachineIcoon(zoekMachine);
        zetUniverseleDeskriptoren(universeel != 0 ? 1 : 0);
    }
    pasVoorkeurWoordToe(verzamelingViewOpties, 0);
}

void MorvikVensterDB::leesProjektVoorkeuren(const wxString& naam)
{
    int32_t kolommen = *projektKolommenMasker;
    int32_t woord = projektViewOpties;
    if (applikatie->geefProjektVoorkeuren(kolommen, woord, naam) == 0)
    {
        *projektKolommenMasker = static_cast<uint16_t>(kolommen & 0xFFFF);
        projektViewOpties = woord;
    }
    pasVoorkeurWoordToe(projektViewOpties, 1);
}
