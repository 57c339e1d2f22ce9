// What follows the shown collection or project besides the rows: the
// column items with which the user hides and shows grid columns, the
// captions of the entry form and of the descriptor items (they follow the
// collection's type), and the universal-descriptor state.

#include "MorvikVensterDB.h"

#include "MorvikVensterDBKonstanten.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/control.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
    // A caption from the file in a menu or label: its "&" stays a letter
    // and a TAB, which would start an accelerator, becomes a blank.
    wxString alsMenuTekst(wxString tekst)
    {
        tekst.Replace(wxS("\t"), wxS(" "));
        return wxControl::EscapeMnemonics(tekst);
    }
}

void MorvikVensterDB::herbouwKolomMenus(int32_t view)
{
    if (!gridBasis || (view != 0 && view != 1))
        return;
    // The shared submenu holds the items of the shown view only.
    if (kolomZichtbaarheidMenu)
        while (kolomZichtbaarheidMenu->GetMenuItemCount() > 0)
            kolomZichtbaarheidMenu->Destroy(kolomZichtbaarheidMenu->FindItemByPosition(0));
    const wxArrayString titels = gridBasis->geefKolomTitels();
    voegKolomZichtbaarheidItemToe(titels, view == 0 ? kolomMenuVerzameling : kolomMenuProjekt);
    voegKolomZichtbaarheidItemToe(titels, kolomZichtbaarheidMenu);
}

void MorvikVensterDB::voegKolomZichtbaarheidItemToe(const wxArrayString& titels, wxMenu* menu)
{
    if (!menu || !gridBasis)
        return;
    const int32_t modus = gridBasis->geefModus();
    if (modus != 0 && modus != 1)
        return;
    const bool verzameling = modus == 0;
    const int basis = verzameling ? KOLOM_VERZAMELING_ID : KOLOM_PROJEKT_ID;
    const uint16_t masker = verzameling ? *verzamelingKolommenMasker : *projektKolommenMasker;
    const size_t aantal = std::min<size_t>(titels.size(), KOLOM_IDS);
    for (size_t i = 0; i < aantal; ++i)
    {
        const int id = basis + static_cast<int>(i);
        if (menu->FindChildItem(id))
            menu->Destroy(id);
        // The handler of these ids was bound once, for the whole range.
        const wxString label = _("Show column") + wxS(" ") +
                               DesktopFunkties::tussenAanhalingstekens(alsMenuTekst(MorvikGridBasis::zonderSorteerPijl(titels[i])), false);
        menu->AppendCheckItem(id, label, _("Check this value to see the column"));
        // A column number of 16 or more has no bit: hidden.
        const bool zichtbaar = i < 16 && (masker & (1u << i)) != 0;
        menu->Check(id, zichtbaar);
        if (grid && gridGeinitialiseerd && static_cast<int>(i) < grid->GetNumberCols())
        {
            // One way of hiding for every road: width 0 through HideCol. A
            // column already shown keeps its width.
            if (!zichtbaar)
                grid->HideCol(static_cast<int>(i));
            else if (!grid->IsColShown(static_cast<int>(i)))
                grid->ShowCol(static_cast<int>(i));
        }
    }
}

void MorvikVensterDB::wisselKolomZichtbaarheid(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool verzameling = id < KOLOM_PROJEKT_ID;
    const int bit = id - (verzameling ? KOLOM_VERZAMELING_ID : KOLOM_PROJEKT_ID);
    uint16_t* masker = verzameling ? verzamelingKolommenMasker : projektKolommenMasker;
    if (!masker || bit < 0 || bit >= 16)
        return;
    *masker = static_cast<uint16_t>(*masker ^ (1u << bit));
    const bool zichtbaar = (*masker & (1u << bit)) != 0;
    for (wxMenu* menu : {verzameling ? kolomMenuVerzameling : kolomMenuProjekt, kolomZichtbaarheidMenu})
        if (menu && menu->FindChildItem(id))
            menu->Check(id, zichtbaar);
    verversGrid(false);
}

void MorvikVensterDB::OnToonAlleKolommenClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t modus = gridBasis->geefModus();
    *(modus == 0 ? verzamelingKolommenMasker : projektKolommenMasker) = 0xFFFF;
    herbouwKolomMenus(modus == 0 ? 0 : 1);
    verversGridMetMelding(false);
}

void MorvikVensterDB::OnGridLabelRechtsKlik(wxGridEvent& event)
{
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    if (event.GetCol() < 0 || event.GetRow() >= 0 || modus == 2 || !applikatie->isOpen() || applikatie->isAlleenLezen())
    {
        event.Skip();
        return;
    }
    toonPopupMenu(modus == 0 ? kolomMenuVerzameling : kolomMenuProjekt);
}

void MorvikVensterDB::zetVeldLabels(const ToepassingSoort& soort)
{
    const int32_t id = applikatie->geefToepassingSoortId(soort.naam, 1, 0);
    if (id == veldLabelSoort)
        return;
    veldLabelSoort = id;

    // Name, package, manufacturer, location and part number, in the order
    // of the type's captions.
    wxStaticText* labels[5] = {naamLabel, verpakkingLabel, fabrikantLabel, lokatieLabel, streepjesKodeLabel};
    wxString getoond[5];
    for (size_t i = 0; i < 5; ++i)
    {
        wxString tekst = i < soort.veldNamen.size() ? wxGetTranslation(soort.veldNamen[i]) : wxString();
        tekst.Replace(wxS("\t"), wxS(" "));
        getoond[i] = tekst;
        if (labels[i])
        {
            // The labels carry a minimum made for their first text in
            // their own font: it follows the new text, margins kept.
            const wxSize rand = labels[i]->GetMinSize() - labels[i]->GetTextExtent(labels[i]->GetLabelText());
            labels[i]->SetLabelText(tekst);
            if (labels[i]->GetMinSize().x > 0)
                labels[i]->SetMinSize(labels[i]->GetTextExtent(tekst) + wxSize(std::max(rand.x, 0), std::max(rand.y, 0)));
        }
    }

    wxMenuBar* balk = GetMenuBar();
    if (balk)
    {
        const int opruimen[3] = {10161, 10162, 10163};
        const int bewerken[3] = {10157, 10158, 10159};
        for (size_t i = 0; i < 3; ++i)
        {
            const wxString naam = DesktopFunkties::tussenAanhalingstekens(getoond[i + 1], true);
            if (balk->FindItem(opruimen[i]))
                balk->SetLabel(opruimen[i], alsMenuTekst(_("Clean up") + naam + _("descriptors")));
            if (balk->FindItem(bewerken[i]))
                balk->SetLabel(bewerken[i], alsMenuTekst(_("Edit") + naam + _("descriptors")));
        }
    }
    gridBasis->zetVerzamelingKolomTitels(soort);
    if (invoerPaneel)
        invoerPaneel->Layout();
}

void MorvikVensterDB::zetUniverseleDeskriptoren(int toestand)
{
    const bool aan = toestand == 1;
    // The menu item and the search tool bar's tool of the same id.
    zetVinkje(ID_UNIVERSEEL, aan);
    applikatie->zetUniverseleDeskriptoren(aan ? 1 : 0);
}

void MorvikVensterDB::OnUniverseelIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const bool aan = !applikatie->zijnDeskriptorenUniverseel();
    zetUniverseleDeskriptoren(aan ? 1 : 0);
    zetVasteWaardenKleuren(aan);
}
