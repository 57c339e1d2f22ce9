// The Settings menu's commands on the window's look and behaviour: the
// interface language, the currency, the grid font, the grid and panel
// colours, tool tips, two data-entry switches and storing all settings now.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"
#include "desktopKeuzeDialoog.h"

#include "MorvikStatusBar.h"
#include "MorvikVensterDBKonstanten.h"
#include "maakstreepjeskode.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "taalKeuzeDialoog.h"
#include "valutaKeuzeDialoog.h"
#include "zembrelWxConfig.h"

#include <wx/choicdlg.h>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace
{
    constexpr long DIALOOG_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
}

// ------------------------------------------------------------ language and currency

wxArrayInt MorvikVensterDB::geefTaalKodes()
{
    // Portuguese has a name and a flag in the dialog, but no translation
    // of this program: it is not offered.
    static const int talen[] = {wxLANGUAGE_GERMAN,         wxLANGUAGE_ENGLISH,      wxLANGUAGE_DUTCH,
                                wxLANGUAGE_SPANISH,        wxLANGUAGE_FRENCH,       wxLANGUAGE_CHINESE_TAIWAN,
                                wxLANGUAGE_CHINESE_CHINA,  wxLANGUAGE_JAPANESE_JAPAN, wxLANGUAGE_KOREAN_KOREA,
                                wxLANGUAGE_RUSSIAN,        wxLANGUAGE_ITALIAN,      wxLANGUAGE_HEBREW_ISRAEL,
                                wxLANGUAGE_SWEDISH_SWEDEN};
    // The table is fixed, but each call returns an array of its own. A language added to the table
    // is offered by the dialog at once, so its translation has to exist first.
    wxArrayInt kodes;
    for (int taal : talen)
        kodes.Add(taal);
    return kodes;
}

// An OK without a usable language counts as a cancel, so wxLANGUAGE_UNKNOWN does not reach the
// application.
void MorvikVensterDB::kiesTaal()
{
    TaalKeuzeDialoog dialoog(this, geefTaalKodes(), wxID_ANY, _("Please select the application language"),
                             wxDefaultPosition, wxSize(200, 150), DIALOOG_STIJL);
    dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (dialoog.ShowModal() != wxID_OK || dialoog.geefTaal() == wxLANGUAGE_UNKNOWN)
        return;
    applikatie->veranderTaalEnHerstart(dialoog.geefTaal());
    // The flag of the language in effect: a declined restart changed
    // nothing.
    if (statusBar)
        statusBar->zetTaalVlag(applikatie->geefTaal());
}

void MorvikVensterDB::OnKiesTaalIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    kiesTaal();
}

void MorvikVensterDB::OnKiesValutaIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // The dialog starts from the currency now in use, and that currency is only replaced after OK.
    ValutaKeuzeDialoog dialoog(this, applikatie->geefValuta(), konfiguratie, ID_MORVIKVENSTERDB, _("Currency selection"),
                               wxDefaultPosition, wxSize(400, 300), DIALOOG_STIJL);
    dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (dialoog.ShowModal() != wxID_OK)
        return;
    // Collections keep the currency they were made with.
    applikatie->zetValuta(dialoog.geefGekozenValuta());
}

// ------------------------------------------------------------ colours

void MorvikVensterDB::zetAchtergrondKleur(const wxColour& kleur)
{
    // Windows that do not exist are passed over. A new panel that should follow the panel colour
    // has to be added to this list. Nothing is redrawn here: that is left to the caller, as
    // pasPaneelKleurToe does with Refresh.
    wxWindow* vensters[] = {hoofdPaneel,        gridPaneel,   zoekPaneel,   simpelZoekenPagina,
                            batchPagina,        uitgebreidPagina, invoerScroll, zoekNotebook,
                            hoofdToolBar,       gridToolBar,  invoerToolBar};
    for (wxWindow* venster : vensters)
        if (venster)
            venster->SetBackgroundColour(kleur);
}

// There is one follower for each key: a second call with the same key replaces the first, and an
// empty function removes it. A follower is not called when it is registered but at the next colour
// change, so whatever it captures has to live until it is removed.
void MorvikVensterDB::zetKleurVolger(int sleutel, std::function<void(const wxColour&)> volger)
{
    if (volger)
        kleurVolgers[sleutel] = std::move(volger);
    else
        kleurVolgers.erase(sleutel);
}

// The colour goes in as the dialog's starting value and comes out as the choice. After a cancelled
// dialog it is unchanged and the result is false.
bool MorvikVensterDB::kiesKleur(wxColour& kleur)
{
    // When this function is set it takes the place of the dialog completely, its return value
    // included.
    if (kleurDialoogNaad)
        return kleurDialoogNaad(kleur);
    wxColourData data;
    data.SetColour(kleur);
    wxColourDialog dialoog(this, &data);
    if (dialoog.ShowModal() != wxID_OK)
        return false;
    kleur = dialoog.GetColourData().GetColour();
    return true;
}

// Returns the position in the list, or -1 after a cancel. That position is used directly as the
// colour index of the grid: 0 for read and write, 1 for read-only, 2 for safe mode. The order of
// the texts below may therefore not change on its own.
int32_t MorvikVensterDB::kiesKleurIndex(const wxString& titel)
{
    // Translated once, at the first use.
    static const wxArrayString keuzes = [] {
        wxArrayString lijst;
        lijst.Add(_("Modification of background colour for Read+Write database access."));
        lijst.Add(_("Modification of background colour for Read-only database access."));
        lijst.Add(_("Modification of background colour for Safe Mode database access."));
        return lijst;
    }();
    wxSingleChoiceDialog dialoog(this, _("Please select the background colour you wish to modify:"), titel, keuzes,
                                 nullptr, wxCHOICEDLG_STYLE | wxRESIZE_BORDER);
    dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    DesktopKeuzeDialoog::geefLijstRuimte(dialoog);
    if (dialoog.ShowModal() != wxID_OK)
        return -1;
    return dialoog.GetSelection();
}

void MorvikVensterDB::OnVerzamelingKleurIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t index = kiesKleurIndex(_("Background colour selection for view of collections."));
    // Catches the -1 of a cancel and keeps the index within the three access states.
    if (index < 0 || index > 2)
        return;
    wxColour kleur = gridBasis->geefAchtergrondKleur(0, index);
    if (!kiesKleur(kleur))
        return;
    gridBasis->zetAchtergrondKleur(0, kleur, index);
    // The new colour is stored in every case, but only shown at once when the grid is in
    // collection mode. Otherwise the view on screen is left alone.
    if (gridBasis->geefModus() == 0)
    {
        gridBasis->toonAchtergrondKleur(0, 3);
        verversGrid(true);
    }
}

void MorvikVensterDB::OnProjektKleurIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t index = kiesKleurIndex(_("Background colour selection for view of projects."));
    if (index < 0 || index > 2)
        return;
    // Same course as for the collections, with 1 as the first argument to reach the project
    // colours. The dialog opens on the colour now stored for the chosen state.
    wxColour kleur = gridBasis->geefAchtergrondKleur(1, index);
    if (!kiesKleur(kleur))
        return;
    gridBasis->zetAchtergrondKleur(1, kleur, index);
    // The assignment box beside the grid takes the project colour,
    // whichever state it was chosen for.
    if (toewijzingsKader)
    {
        toewijzingsKader->SetBackgroundColour(kleur);
        toewijzingsKader->Refresh();
    }
    if (gridBasis->geefModus() == 1)
    {
        gridBasis->toonAchtergrondKleur(1, 3);
        verversGrid(true);
    }
}

namespace
{
    // Shared by choosing and by resetting the panel colour, so that both reach the same receivers:
    // the panels of this window, the bar-code manager if there is one, and the registered
    // followers.
    void pasPaneelKleurToe(MorvikVensterDB& venster, MaakStreepjesKode* beheer,
                           const std::map<int, std::function<void(const wxColour&)>>& volgers, const wxColour& kleur)
    {
        venster.zetAchtergrondKleur(kleur);
        venster.Refresh();
        if (beheer)
            beheer->zetAchtergrondKleur(kleur);
        // Followers are called in ascending order of their key. A follower may not remove its own
        // key from here, because that would erase the map element this loop is standing on.
        for (const auto& volger : volgers)
            volger.second(kleur);
    }
}

void MorvikVensterDB::OnApplikatieKleurIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    wxColour kleur = applikatie->geefPanelenAchtergrondKleur();
    if (!kiesKleur(kleur))
        return;
    // The application is given the colour as well, because the dialogs ask it for their background
    // each time they are made.
    applikatie->zetPanelenAchtergrondKleur(kleur);
    pasPaneelKleurToe(*this, streepjesKodeBeheer, kleurVolgers, kleur);
}

void MorvikVensterDB::OnKleurenHerstelIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    using namespace MorvikVensterDBKonstanten;
    wxMessageDialog vraag(this,
                          _("All application colours will be reset to their default values.\nDo you want to proceed?"),
                          _("Resetting all colours to their default values"), wxYES_NO | wxICON_QUESTION | wxCENTRE);
    if (!DesktopFunkties::isJa(vraag))
        return;
    // The first index is the grid mode, with collections 0 and projects 1; the second is the
    // access state in the order of kiesKleurIndex. So standaard[1][2] is the project colour for
    // safe mode. The table holds addresses, which requires that these functions return references
    // to lasting objects.
    const wxColour* standaard[2][3] = {
        {&standaardVerzamelingAchtergrondKleur(), &standaardVerzamelingSLAchtergrondKleur(),
         &standaardVerzamelingSavePointAchtergrondKleur()},
        {&standaardProjektAchtergrondKleur(), &standaardProjektSLAchtergrondKleur(),
         &standaardProjektSavePointAchtergrondKleur()}};
    // Writes all six colours, whichever view or access state is in use now.
    for (int modus = 0; modus < 2; ++modus)
        for (int index = 0; index < 3; ++index)
            gridBasis->zetAchtergrondKleur(modus, *standaard[modus][index], index);
    if (toewijzingsKader)
        toewijzingsKader->SetBackgroundColour(standaardProjektAchtergrondKleur());
    // The table has rows for modes 0 and 1 only, so in mode 2 no grid colour is applied.
    if (gridBasis->geefModus() != 2)
        gridBasis->toonAchtergrondKleur(gridBasis->geefModus(), 3);
    verversGrid(true);

    // The panels as on a first start: the application's own default.
    applikatie->zetPanelenAchtergrondKleur(standaardPaneelKleur());
    // The same spreading as for a chosen colour, so followers and the bar-code manager are reset
    // too.
    pasPaneelKleurToe(*this, streepjesKodeBeheer, kleurVolgers, standaardPaneelKleur());
}

// ------------------------------------------------------------ grid font

void MorvikVensterDB::OnGridFontIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    wxFont font = grid->GetDefaultCellFont();
    // GTK's font chooser has no colour: the text colour stays as it is
    // unless a caller of the seam gives another.
    wxColour kleur = grid->GetDefaultCellTextColour();
    // Stays false when the dialog is cancelled, and then neither font nor colour of the grid is
    // touched.
    bool gekozen = false;
    if (fontDialoogNaad)
        gekozen = fontDialoogNaad(font, kleur);
    else
    {
        wxFontData data;
        data.SetInitialFont(font);
        data.SetColour(kleur);
        wxFontDialog dialoog(this, data);
        dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        if (dialoog.ShowModal() == wxID_OK)
        {
            font = dialoog.GetFontData().GetChosenFont();
            // An OK with a font that is not valid counts as no choice, which keeps such a font out
            // of the grid.
            gekozen = font.IsOk();
        }
    }
    if (!gekozen)
        return;
    grid->SetDefaultCellFont(font);
    grid->SetDefaultCellTextColour(kleur);
    // Comes after the new font is set, so that the heights are fitted to that font and not to the
    // old one.
    pasGridHoogtesAan();
    verversGrid(true);
}

// ------------------------------------------------------------ tool tips

void MorvikVensterDB::zetToolBarToolTips()
{
    // GTK takes the no-tips style only when a tool bar is made: each tool's
    // short help is cleared instead, and given back from what it was.
    wxToolBar* balken[] = {hoofdToolBar, gridToolBar, invoerToolBar};
    // The texts are gathered only while the store is empty, before the first clearing. Gathering
    // them again after the tips were switched off would store empty texts, and the real ones would
    // be lost. The store keeps plain pointers to the tools, so a tool may not be deleted or made
    // anew after this.
    if (toolTips.empty())
        for (wxToolBar* balk : balken)
            if (balk)
                for (size_t i = 0; i < balk->GetToolsCount(); ++i)
                {
                    wxToolBarToolBase* tool = const_cast<wxToolBarToolBase*>(balk->GetToolByPos(static_cast<int>(i)));
                    if (tool && !tool->IsSeparator() && !tool->IsControl())
                        toolTips.emplace_back(tool, tool->GetShortHelp());
                }
    const bool aan = applikatie->geefToolTipsAan() == Schakelaar::AAN;
    // Each tool is reached through its own tool bar: on gives back the stored text, off sets an
    // empty one.
    for (const auto& [tool, tekst] : toolTips)
        tool->GetToolBar()->SetToolShortHelp(tool->GetId(), aan ? tekst : wxString());
    for (wxToolBar* balk : balken)
        if (balk)
            balk->Refresh(true);
}

void MorvikVensterDB::OnToolTipsIDClick(wxCommandEvent& event)
{
    wxMenuBar* balk = GetMenuBar();
    // The menu item's checkmark decides when there is one. Only without a menu bar or that item
    // does the state in the event count.
    const bool aan = balk && balk->FindItem(ID_TOOLTIPS) ? balk->IsChecked(ID_TOOLTIPS) : event.IsChecked();
    // Has to be set before the next call, because zetToolBarToolTips reads the state back from the
    // application.
    applikatie->zetToolTips(aan ? 1 : 0);
    zetToolBarToolTips();
}

// ------------------------------------------------------------ store settings now

void MorvikVensterDB::OnInstellingenOpslaanIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Shows the busy cursor until the method returns.
    wxBusyCursor bezig;
    applikatie->slaOpInstellingen();
    slaOpInstellingen();
    bewaarAfbeeldingVertoningPlek();
    // Flush comes after the three storing calls, so that what they put in the configuration is
    // written out along with the rest.
    konfiguratie->Flush();
    zetStatusTekst(_("Current settings were saved successfully."), 4);
}

// ------------------------------------------------------------ data-entry switches

void MorvikVensterDB::OnVeldenSchoonIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Any state but off becomes off; menu and tool follow the switch.
    if (veldenSchoonNaToevoeging != Schakelaar::UIT)
        veldenSchoonNaToevoeging.zetUit();
    else
        veldenSchoonNaToevoeging.zetAan();
    // The tick mark is read back from the switch and not flipped by itself, so the two cannot
    // drift apart.
    zetVinkje(ID_VELDENSCHOON, veldenSchoonNaToevoeging.isAan());
}

void MorvikVensterDB::OnAutoOnderdeelNummerIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Treats a state that is neither on nor off like on: the first click turns it off, the second
    // turns it on.
    if (genereerAutoOnderdeelNummer != Schakelaar::UIT)
        genereerAutoOnderdeelNummer.zetUit();
    else
        genereerAutoOnderdeelNummer.zetAan();
    zetVinkje(ID_AUTOONDERDEELNUMMER, genereerAutoOnderdeelNummer.isAan());
}
