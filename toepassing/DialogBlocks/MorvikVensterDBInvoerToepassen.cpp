// The entry form's commands: Apply in its three modes, adding the entered
// item, the polarity button and the fields' enabling, links from dropped
// files, Clear, the automatic bar-code mode with its scan, copying a grid
// item into the form, and the Projects menu's execution and history.

#include "MorvikVensterDB.h"
#include "MorvikVensterDBKonstanten.h"
#include "applikatieOnderdeelBron.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "MorvikPolariteit.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "projektuitvoering.h"
#include "toonUitgevoerdeProjekten.h"
#include "toonkomponentafbeelding.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/numformatter.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <functional>

namespace
{
    // The window's own handlers stay silent while the form is written, so
    // no field change restarts the search or marks anything as changed.
    class GebeurtenissenUit
    {
    public:
        explicit GebeurtenissenUit(wxEvtHandler* handler) : handler(handler), was(handler->GetEvtHandlerEnabled())
        {
            handler->SetEvtHandlerEnabled(false);
        }
        ~GebeurtenissenUit() { handler->SetEvtHandlerEnabled(was); }
        GebeurtenissenUit(const GebeurtenissenUit&) = delete;
        GebeurtenissenUit& operator=(const GebeurtenissenUit&) = delete;

    private:
        wxEvtHandler* handler;
        bool was;
    };

    const wxString polariteitPlaatje(bool positief)
    {
        return positief ? wxS("../../../grafisch/ikonen/24x24/icons8-plus24x24.png")
                        : wxS("../../../grafisch/ikonen/24x24/icons8-minus24x24.png");
    }

    const wxColour& streepjesKodeKleur()
    {
        static const wxColour kleur(95, 102, 253);
        return kleur;
    }

    // A line break or another control character in a dropped name would
    // split the link field into a second, unintended link.
    bool heeftStuurTeken(const wxString& tekst)
    {
        for (wxUniChar teken : tekst)
            if (teken.GetValue() < 0x20 || teken.GetValue() == 0x7f)
                return true;
        return false;
    }

}

void MorvikVensterDB::geefFocus(wxWindow* venster)
{
    focusVerzoek = venster;
    if (venster)
        venster->SetFocus();
}

wxString MorvikVensterDB::itemStatus(const wxString& naam, const wxString& verpakking) const
{
    // User text after the translated piece, never inside a format.
    return _("Item") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
           DesktopFunkties::tussenHaakjes(verpakking, true);
}

// ------------------------------------------------------------ Apply

int MorvikVensterDB::vindInvoerRij() const
{
    if (!gridBasis || gridBasis->geefModus() != 0)
        return -1;
    const int rijen = grid->GetNumberRows();
    if (AutoStreepjeskodeMode.isAan())
    {
        const wxString nummer = streepjesKodeVeld->GetValue();
        if (nummer.empty())
            return -1;
        const bool hoofdletters = applikatie->isHoofdletterGevoelig();
        for (int rij = 0; rij < rijen; ++rij)
        {
            const Komponent* k = gridBasis->geefKomponentPtr(rij);
            const wxString gevonden = k ? wxString(k->streepjeskode) : wxString();
            if (k && gevonden.length() == nummer.length() && gevonden.IsSameAs(nummer, hoofdletters))
                return rij;
        }
        return -1;
    }
    // The filters match parts of names ("R1" finds "R10"), and a refill
    // may order the rows otherwise: only the entered item itself counts.
    const wxString naam = naamVeld->GetValue();
    const wxString verpakking = verpakkingVeld->GetValue();
    for (int rij = 0; rij < rijen; ++rij)
    {
        const Komponent* k = gridBasis->geefKomponentPtr(rij);
        if (k && wxString(k->naam) == naam && wxString(k->verpakking) == verpakking)
            return rij;
    }
    return -1;
}

void MorvikVensterDB::OnApplyClick(wxCommandEvent& event)
{
    if (!applikatie->isOpen() || !gridBasis)
        return;
    // Static search: the mode follows what is entered now.
    if (statischeQuery.isAan())
        voerQueryUit();

    // A price that is not a number in the locale's form is refused whole,
    // never read by dropping what does not fit. In the modify mode a field
    // left as a copied item put it is the stored value, whatever it shows.
    if ((invoerModus == 1 || invoerModus == 3) && !(invoerModus == 3 && isOngewijzigdSindsKopie(PRIJS_VELD)))
    {
        wxValidator* prijsValidator = eenheidPrijsVeld->GetValidator();
        if (prijsValidator && !prijsValidator->Validate(this))
        {
            geefFocus(eenheidPrijsVeld);
            return;
        }
    }
    // A quantity typed past the field's range is refused in words, never
    // taken as the range's end.
    if (invoerModus >= 1 && invoerModus <= 3 && !(invoerModus == 3 && isOngewijzigdSindsKopie(AANTAL_VELD)))
    {
        long getal = 0;
        if (!DesktopGetalValidator::leesVeld(aantalVeld, getal))
        {
            geefFocus(aantalVeld);
            return;
        }
    }
    if (invoerModus == 1)
    {
        voegInvoerToe(event);
        return;
    }
    if (invoerModus == 2)
    {
        const int rij = vindInvoerRij();
        if (rij < 0)
        {
            wxLogWarning("%s", _("The entered item is not among the query results; nothing was changed."));
            return;
        }
        Komponent komponent;
        gridBasis->geefKomponent(komponent, rij);
        const int hoeveelheid = aantalVeld->GetValue();
        const int verandering = AutoInvoerStreepjesModeIsPositief.isAan() ? hoeveelheid : -hoeveelheid;
        int64_t som = 0;
        MorvikKomponentHulp::telAantalOp(komponent.aantal, verandering, som);
        if (som < 0)
        {
            wxLogError("%s", _("You are trying to remove more items from the collection than there are at this moment."));
            return;
        }
        // A quantity of 0 changes nothing: nothing is written, and the
        // status says so rather than reporting a change.
        if (verandering != 0 && applikatie->veranderAantal(komponent, verandering, 1) != 0)
            return;

        if (AutoStreepjeskodeMode.isAan())
        {
            verversGrid(true);
            streepjesKodeVeld->ChangeValue(wxEmptyString);
            geefFocus(streepjesKodeVeld);
        }
        else
        {
            if (veldenSchoonNaToevoeging.isAan())
                OnClearClick(event);
            else
                verversGrid(true);
            geefFocus(naamVeld);
        }
        if (selektieHerstelGeblokkeerd)
        {
            invoerKomponent = komponent;
            selektieHerstelGeblokkeerd = false;
        }
        const wxString uitkomst = verandering == 0  ? _("was not changed: the quantity is 0.")
                                  : verandering > 0 ? wxString::Format(_("was increased with %d items."), hoeveelheid)
                                                    : wxString::Format(_("was decreased with %d items."), hoeveelheid);
        zetStatusTekst(itemStatus(komponent.naam, komponent.verpakking) + uitkomst, 4);
        return;
    }
    if (invoerModus == 3)
    {
        Komponent komponent = leesInvoerVelden();
        // What the user did not change stays as the file holds it: a stock
        // past the quantity field's range is never written as its end.
        if (!neemOngewijzigdeVeldenOver(komponent))
            return;
        // Pictures the user neither took in nor cleared stay as stored.
        if (!invoerAfbeeldingGekozen || !invoerStreepjesAfbeeldingGekozen)
        {
            Komponent opgeslagen = komponent;
            if (applikatie->geefVolledigeKomponent(opgeslagen) != 0)
                return;
            if (!invoerAfbeeldingGekozen)
                komponent.afbeelding = opgeslagen.afbeelding;
            if (!invoerStreepjesAfbeeldingGekozen)
                komponent.streepjesAfbeelding = opgeslagen.streepjesAfbeelding;
        }
        if (applikatie->verander(komponent, 1, 0, 0) != 0)
            return;
        // The fields the user changed are what the file holds now.
        if (invoerKopie.geldig)
            onthoudInvoerKopie();
        if (veldenSchoonNaToevoeging.isAan())
            OnClearClick(event);
        else
            verversGrid(true);
        if (selektieHerstelGeblokkeerd)
        {
            invoerKomponent = komponent;
            selektieHerstelGeblokkeerd = false;
        }
        if (invoerToolBar->GetToolState(ID_AUTOSTREEPJESKODE))
        {
            streepjesKodeVeld->ChangeValue(wxEmptyString);
            geefFocus(streepjesKodeVeld);
        }
        else
            geefFocus(naamVeld);
        verversKeuzeLijsten(0);
        zetStatusTekst(itemStatus(komponent.naam, komponent.verpakking) + _("was altered in the collection."), 4);
    }
}

void MorvikVensterDB::OnApplyUpdate(wxUpdateUIEvent& event)
{
    // With static search Apply runs the query itself, so a mode left at 0
    // by the last query does not hold it back.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && gridBasis && gridBasis->geefModus() == 0 &&
                 !verpakkingUitsluiten->GetValue() && !fabrikantUitsluiten->GetValue() &&
                 !lokatieUitsluiten->GetValue() && applikatie->isVerzamelingGekozen() &&
                 !applikatie->zijnAlleVerzamelingenGekozen() && (invoerModus != 0 || statischeQuery.isAan()) &&
                 // Bar-code mode applies to the scanned item: nothing scanned, or a
                 // code that was refused as it stands, nothing to apply.
                 !(AutoStreepjeskodeMode.isAan() && streepjesKodeVeld &&
                   (streepjesKodeVeld->IsEmpty() || streepjesKodeVeld->GetValue() == geweigerdeStreepjesKode)));
}

// ------------------------------------------------------------ adding the entered item

void MorvikVensterDB::voegInvoerToe(wxCommandEvent& event)
{
    const Komponent komponent = leesInvoerVelden();
    if (applikatie->voegToeKomponent(komponent, 1) != 0)
    {
        zetStatusTekst(_("Item") + wxS(" ") + wxString(komponent.naam) + wxS(" (") + wxString(komponent.verpakking) +
                           _(") could NOT be added to the database."),
                       4);
        return;
    }
    verversKeuzeLijsten(0);
    if (veldenSchoonNaToevoeging.isAan())
        OnClearClick(event);
    else
    {
        invoerModus = 3;
        toonInvoerModus();
        verpakkingVeld->SetValue(komponent.verpakking);
        fabrikantVeld->SetValue(komponent.fabrikant);
        lokatieVeld->SetValue(komponent.lokatie);
        verversGridMetMelding(true);
    }
    // The new row is chosen and brought into view once the refills ran.
    // It is found by the stored record: an existing package or name may
    // have been taken in its own case rather than as typed.
    invoerKomponent = komponent;
    const int id = applikatie->geefOnderdeelId(komponent.verzameling, komponent.naam, komponent.verpakking);
    Komponent opgeslagen;
    if (id >= 0 && applikatie->geefOnderdeelVanId(static_cast<uint32_t>(id), komponent.verzameling, 0, opgeslagen) == 0)
        invoerKomponent = opgeslagen;
    selektieHerstelGeblokkeerd = false;
    vraagSelektieHerstelAan();
    geefFocus(naamVeld);
    zetStatusTekst(_("Item") + wxS(" ") + wxString(komponent.naam) + wxS(" (") + wxString(komponent.verpakking) +
                       _(") added to the database."),
                   4);
}

void MorvikVensterDB::OnPolariteitClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    AutoInvoerStreepjesModeIsPositief.wissel();
    morvikToonPolariteit(polariteitKnop, AutoInvoerStreepjesModeIsPositief.isAan());
}

void morvikToonPolariteit(wxBitmapButton* knop, bool positief)
{
    if (!knop)
        return;
    const wxBitmap plaatje = MorvikVensterDB::GetBitmapResource(polariteitPlaatje(positief));
    knop->SetBitmapLabel(plaatje);
    knop->SetBitmapDisabled(plaatje);
}

void MorvikVensterDB::OnPolariteitUpdate(wxUpdateUIEvent& event)
{
    event.Enable(AutoStreepjeskodeMode.isAan() || invoerModus == 2);
}

void MorvikVensterDB::OnInvoerVeldUpdate(wxUpdateUIEvent& event)
{
    const bool aan = (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()) &&
                     !AutoStreepjeskodeMode.isAan();
    event.Enable(aan);
    wxWindow* metgezellen[2] = {nullptr, nullptr};
    switch (event.GetId())
    {
    case ID_NAAM:
        metgezellen[0] = naamLabel;
        break;
    case ID_VERPAKKING:
        metgezellen[0] = verpakkingLabel;
        metgezellen[1] = verpakkingUitsluiten;
        break;
    case ID_FABRIKANT:
        metgezellen[0] = fabrikantLabel;
        metgezellen[1] = fabrikantUitsluiten;
        break;
    case ID_LOKATIE:
        metgezellen[0] = lokatieLabel;
        metgezellen[1] = lokatieUitsluiten;
        break;
    default:
        break;
    }
    for (wxWindow* venster : metgezellen)
        if (venster && venster->IsEnabled() != aan)
            venster->Enable(aan);
}

void MorvikVensterDB::OnStreepjesKodeVeldUpdate(wxUpdateUIEvent& event)
{
    const bool aan = applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen();
    event.Enable(aan);
    if (streepjesKodeLabel && streepjesKodeLabel->IsEnabled() != aan)
        streepjesKodeLabel->Enable(aan);
}

bool MorvikVensterDB::voegBestandsLinksToe(const wxArrayString& bestanden)
{
    if (!applikatie->isOpen() || applikatie->isGeheugenDB())
        return false;
    wxMessageDialog vraag(this,
                          _("You dropped one or more files links onto the URL field.\nHow would you like to insert these "
                            "links?"),
                          _("File links were provided"), wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    vraag.SetYesNoLabels(_("As absolute paths"), _("As relative paths"));
    const int antwoord = DesktopFunkties::geefAntwoord(vraag);
    if (antwoord != wxID_YES && antwoord != wxID_NO)
        return false;
    const bool absoluut = antwoord == wxID_YES;
    // Relative to the database file's path taken as a folder, as the link
    // opener resolves them.
    const wxString basis = wxFileName::DirName(applikatie->geefBestandsNaam().GetFullPath()).GetFullPath();

    wxString tekst = wxS("\n");
    for (const wxString& naam : bestanden)
    {
        if (naam.empty() || heeftStuurTeken(naam))
            continue;
        wxFileName bestand(naam);
        if (!bestand.IsOk())
            continue;
        bestand.MakeAbsolute();
        const wxString volledig = bestand.GetFullPath();
        wxString pad = volledig;
        if (!absoluut)
        {
            wxFileName relatief(volledig);
            if (relatief.MakeRelativeTo(basis))
                pad = relatief.GetFullPath();
            else
            {
                wxMessageDialog andersom(this,
                                         _("It is not possible to store the path") +
                                             DesktopFunkties::tussenAanhalingstekens(volledig, true) +
                                             _("as a relative path.\nWould you like to insert this link as an absolute "
                                               "path instead?"),
                                         _("Relative path not possible"), wxYES_NO | wxICON_EXCLAMATION | wxCENTRE);
                if (!DesktopFunkties::isJa(andersom))
                    continue;
            }
        }
        tekst += wxS("file://") + pad + wxS("\n");
    }
    urlVeld->SetValue(tekst);
    return true;
}

// ------------------------------------------------------------ Clear

void MorvikVensterDB::maakInvoerLeeg()
{
    if (!naamVeld || !gridBasis)
        return;
    {
        GebeurtenissenUit stil(this);
        naamVeld->ChangeValue(wxEmptyString);
        beschrijvingVeld->ChangeValue(wxEmptyString);
        urlVeld->ChangeValue(wxEmptyString);
        streepjesKodeVeld->ChangeValue(wxEmptyString);
        DesktopGetalValidator::toonGetal(aantalVeld, 1);
        eenheidPrijsVeld->SetMaxLength(MAXIMALE_PRIJS_LENGTE);
        eenheidPrijsVeld->ChangeValue(wxNumberFormatter::ToString(0.0, 4, wxNumberFormatter::Style_NoTrailingZeroes));
        eenheidPrijs = 0.0;
        invoerKopie = InvoerKopie();
        verpakkingVeld->ChangeValue(wxEmptyString);
        fabrikantVeld->ChangeValue(wxEmptyString);
        lokatieVeld->ChangeValue(wxEmptyString);

        gridBasis->zetNaamFilter(wxEmptyString);
        gridBasis->zetVerpakkingFilter(wxEmptyString);
        gridBasis->zetFabrikantFilter(wxEmptyString);
        gridBasis->zetBeschrijvingFilter(wxEmptyString);
        gridBasis->zetLokatieFilter(wxEmptyString);
        gridBasis->zetUrlFilter(wxEmptyString);
        // The box shows what the filter uses.
        DesktopGetalValidator::toonGetal(aantalFilterWaarde, 0);
        zetAantalFilterUitVelden(false);

        wisAfbeeldingInformatie();
        // The bar-code picture goes too: it would otherwise go with the
        // next item added.
        invoerStreepjesAfbeelding = wxImage();
        invoerAfbeeldingGekozen = false;
        invoerStreepjesAfbeeldingGekozen = false;
        simpelZoeken->ChangeValue(wxEmptyString);
        invoerModus = 0;
        toonInvoerModus();
    }
    if (afbeeldingVertoning)
    {
        afbeeldingVertoning->zetKomponentGeselekteerd(false);
        // Without a database a changed picture has nowhere to go.
        afbeeldingVertoning->toonGeenAfbeelding(!applikatie->isOpen());
    }
}

void MorvikVensterDB::OnClearClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isVerzamelingGekozen())
        return;
    maakInvoerLeeg();
    {
        GebeurtenissenUit stil(this);
        vulToewijzingsLijst(1, false, projektToewijzingen, wxEmptyString, Komponent());
        if (gridBasis->geefModus() == 0 && grid->GetNumberRows() > 0 && selektieHerstelGeblokkeerd)
        {
            gridBasis->geefKomponent(invoerKomponent, 0);
            selektieHerstelGeblokkeerd = false;
        }
        grid->ClearSelection();
        zetStatusTekst(wxEmptyString, 4);
    }
    voerQueryUit();
}

void MorvikVensterDB::OnClearUpdate(wxUpdateUIEvent& event)
{
    static const wxString onbekend = _("Image type: unknown");
    const bool leeg = naamVeld->IsEmpty() && beschrijvingVeld->GetLastPosition() == 0 && urlVeld->IsEmpty() &&
                      streepjesKodeVeld->IsEmpty() && verpakkingVeld->GetLastPosition() == 0 &&
                      fabrikantVeld->GetLastPosition() == 0 && lokatieVeld->GetLastPosition() == 0 &&
                      afbeeldingInfo[0]->GetLabel() == onbekend;
    event.Enable(!leeg);
}

// ------------------------------------------------------------ automatic bar-code entry

void MorvikVensterDB::OnAutoStreepjesKodeInvoerIDClick(wxCommandEvent& event)
{
    AutoStreepjeskodeMode.wissel();
    OnClearClick(event);
    zetAutoStreepjesKodeMode();
}

void MorvikVensterDB::zetAutoStreepjesKodeMode()
{
    const bool aan = AutoStreepjeskodeMode.isAan();
    zetVinkje(ID_AUTOSTREEPJESKODE, aan);
    if (gridBasis)
        gridBasis->zetStreepjesKodeExakt(aan ? 1 : 0);
    if (aan)
    {
        geefFocus(streepjesKodeVeld);
        invoerPaneel->SetBackgroundColour(streepjesKodeKleur());
        invoerModus = 3;
    }
    else
    {
        invoerPaneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        geefFocus(naamVeld);
        invoerModus = 0;
    }
    kleurFormulierTeksten();
    morvikToonPolariteit(polariteitKnop, AutoInvoerStreepjesModeIsPositief.isAan());
    toonInvoerModus();
    invoerPaneel->Refresh(true);
}

void MorvikVensterDB::kleurFormulierTeksten()
{
    if (!invoerPaneel)
        return;
    const wxColour achtergrond = invoerPaneel->GetBackgroundColour();
    for (wxCheckBox* box : {verpakkingUitsluiten, fabrikantUitsluiten, lokatieUitsluiten})
        if (box)
            box->SetForegroundColour(MorvikVensterDBKonstanten::uitsluitKleurOp(achtergrond));
    // Every label of the form, those of fields that are off and those of
    // the frames ("Action") too.
    const wxColour gewoon = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    std::function<void(wxWindow*)> kleur = [&](wxWindow* ouder) {
        for (wxWindow* kind : ouder->GetChildren())
        {
            if (auto* label = dynamic_cast<wxStaticText*>(kind))
            {
                const bool sleutel = label == naamLabel || label == verpakkingLabel;
                label->SetForegroundColour(MorvikVensterDBKonstanten::leesbareKleurOp(
                    sleutel ? MorvikVensterDBKonstanten::sleutelLabelKleur() : gewoon, achtergrond));
            }
            else if (auto* kader = dynamic_cast<wxStaticBox*>(kind))
                kader->SetForegroundColour(MorvikVensterDBKonstanten::leesbareKleurOp(gewoon, achtergrond));
            kleur(kind);
        }
    };
    kleur(invoerPaneel);
}

void MorvikVensterDB::OnStreepjesIngaveIDEnter(wxCommandEvent& event)
{
    const wxString code = streepjesKodeVeld->GetValue();
    if (code.empty() || !AutoStreepjeskodeMode.isAan() || !applikatie->isOpen())
        return;
    const int aantal = applikatie->aanwezigheidStreepjesKodeTeller(code, applikatie->geefHuidigeVerzamelingZicht());
    geweigerdeStreepjesKode = aantal == 1 ? wxString() : code;
    if (aantal == 1)
    {
        const int32_t modus = invoerModus;
        voerQueryUit();
        // Only a quantity change: the resting mode 3 would store the
        // emptied fields over the item.
        if (invoerModus == 2)
            OnApplyClick(event);
        invoerModus = modus;
        toonInvoerModus();
    }
    else if (aantal == 0)
        wxLogWarning("%s", _("The item with bar code") + DesktopFunkties::tussenAanhalingstekens(code, true) +
                               _("cannot be modified, because it doesn't exist in the current collection."));
    else if (aantal > 1)
        wxLogWarning("%s", _("The item with bar code") + DesktopFunkties::tussenAanhalingstekens(code, true) +
                               _("cannot be modified, because more than one item in the collection carry this bar "
                                 "code."));
}

// ------------------------------------------------------------ a grid item into the form

void MorvikVensterDB::OnKopieerItemNaarUitgebreidZoekenIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || !gridBasis)
        return;
    const int32_t modus = gridBasis->geefModus();
    if (modus != 0 && modus != 1)
        return;
    const wxArrayInt rijen = grid->GetSelectedRows();
    if (rijen.size() != 1 || gridBasis->controleerRij(rijen[0]) != 0)
        return;
    Komponent komponent;
    ProjektOnderdeel lijn;
    if (modus == 0)
        gridBasis->geefKomponent(komponent, rijen[0]);
    else
        gridBasis->geefProjektOnderdeel(lijn, rijen[0]);

    if (zoekMethode != 2)
    {
        const int oud = zoekNotebook->GetSelection();
        zoekNotebook->ChangeSelection(2);
        wxBookCtrlEvent wissel(wxEVT_NOTEBOOK_PAGE_CHANGED, ID_ZOEKNOTEBOOK, 2, oud);
        wissel.SetEventObject(zoekNotebook);
        ProcessWindowEvent(wissel);
    }
    if (modus == 0)
    {
        kopieerItemNaarInvoerVelden(komponent);
        return;
    }
    ApplikatieOnderdeelBron bron(*applikatie, this);
    Komponent item;
    if (lijn.geefOnderdeel(bron, item) != 0)
        return;
    // The item's own collection, not the project the line belongs to.
    const wxString label = item.verzamelingLabel;
    if (label.empty())
        return;
    if (wxMenuBar* balk = GetMenuBar())
        if (wxMenuItem* menuItem = balk->FindItem(ID_VERZAMELINGENTONEN); menuItem && menuItem->IsCheckable())
            menuItem->Check(true);
    wxCommandEvent view(wxEVT_MENU, ID_VERZAMELINGENTONEN);
    view.SetEventObject(this);
    viewGekozenHandler(view);
    if (!verzamelingProjektKeuze || !verzamelingProjektKeuze->SetStringSelection(label))
        return;
    wisselVerzameling(true);
    kopieerItemNaarInvoerVelden(item);
}

void MorvikVensterDB::OnKopieerItemNaarUitgebreidZoekenIDUpdate(wxUpdateUIEvent& event)
{
    // Counted over the selection's blocks, not its rows: this runs on every
    // idle pass, also with a whole large collection selected.
    bool een = false;
    if (applikatie->isOpen() && grid && grid->IsSelection())
    {
        const int laatsteKolom = grid->GetNumberCols() - 1;
        int rijen = 0;
        for (const wxGridBlockCoords& blok : grid->GetSelectedBlocks())
        {
            if (blok.GetLeftCol() > 0 || blok.GetRightCol() < laatsteKolom)
                continue;
            rijen += blok.GetBottomRow() - blok.GetTopRow() + 1;
            if (rijen > 1)
                break;
        }
        een = rijen == 1;
    }
    event.Enable(een);
}

void MorvikVensterDB::OnEenheidPrijsIDUpdate(wxUpdateUIEvent& event)
{
    const bool aan =
        !AutoStreepjeskodeMode.isAan() && (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen());
    event.Enable(aan);
    for (wxWindow* venster : {static_cast<wxWindow*>(eenheidPrijsLabel), static_cast<wxWindow*>(valutaTekst)})
        if (venster && venster->IsEnabled() != aan)
            venster->Enable(aan);
}

void MorvikVensterDB::kopieerItemNaarInvoerVelden(const Komponent& komponent)
{
    // The stored pictures, whole: the grid's record holds thumbnails at
    // most. Read before the form changes, so nothing of the previous item
    // stays when this one has none.
    Komponent volledig = komponent;
    const bool gelezen = applikatie->geefVolledigeKomponent(volledig) == 0;
    {
        GebeurtenissenUit stil(this);
        naamVeld->ChangeValue(komponent.naam);
        verpakkingVeld->ChangeValue(komponent.verpakking);
        fabrikantVeld->ChangeValue(komponent.fabrikant);
        beschrijvingVeld->ChangeValue(komponent.beschrijving);
        urlVeld->ChangeValue(komponent.url);
        lokatieVeld->ChangeValue(komponent.lokatie);
        toonInvoerGetallen(komponent);
        streepjesKodeVeld->ChangeValue(komponent.streepjeskode);
        onthoudInvoerKopie();

        wisAfbeeldingInformatie();
        invoerStreepjesAfbeelding = wxImage();
        if (gelezen && volledig.afbeelding.IsOk())
        {
            invoerAfbeelding = volledig.afbeelding;
            toonAfbeeldingInformatie();
        }
        if (gelezen && volledig.streepjesAfbeelding.IsOk())
            invoerStreepjesAfbeelding = volledig.streepjesAfbeelding;
        invoerAfbeeldingGekozen = false;
        invoerStreepjesAfbeeldingGekozen = false;

        if (projektToewijzingen && projektToewijzingen->IsShownOnScreen())
        {
            vulToewijzingsLijst(1, true, projektToewijzingen, komponent.verzamelingLabel, komponent);
            toewijzingenGewijzigd = false;
        }
        zetStatusTekst(_("Item") + wxS(" ") + wxString(komponent.naam) + wxS(" (") + wxString(komponent.verpakking) +
                           _(") was copied to Search and Add."),
                       4);
    }
    voerQueryUit();
}

// ------------------------------------------------------------ executing a project, its history

void MorvikVensterDB::voerProjektUitHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || applikatie->isAlleenLezen())
        return;
    queryTimer.Stop();
    // Everything the dialog's Apply writes lands in this command's own save
    // point: OK keeps it, any other end takes it all out again, also in
    // the user's save-point mode.
    int einde = wxID_CANCEL;
    MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("ProjektUitvoering"), [&] {
        ProjektUitvoering dialoog(this, applikatie, ID_MORVIKVENSTERDB, _("Execute a project"), wxDefaultPosition,
                                  wxSize(200, 150),
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        einde = dialoog.ShowModal();
        return einde == wxID_OK ? 0 : 2;
    });
    if (einde == wxID_OK)
        verversGrid(true);
}

void MorvikVensterDB::OnVoerProjektUitUpdate(wxUpdateUIEvent& event)
{
    const bool schrijfbaar = applikatie->isOpen() && !applikatie->isAlleenLezen();
    event.Enable(schrijfbaar && ((gridBasis && gridBasis->geefModus() == 1) || applikatie->isProjektGekozen()));
}

void MorvikVensterDB::toonUitgevoerdeProjektenHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    if (applikatie->geefAantalProjekten() == 0)
    {
        wxLogWarning("%s", _("No projects were found in the current database, therefore no list of executed projects "
                             "can be shown."));
        return;
    }
    queryTimer.Stop();
    ToonUitgevoerdeProjekten dialoog(this, applikatie, ID_MORVIKVENSTERDB, _("Show project executions"),
                                     wxDefaultPosition, wxSize(200, 150),
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialoog.ShowModal();
}
