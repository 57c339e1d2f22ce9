// The window's controls: the main panel, the splitter with the grid, its
// picture, the project-assignment panel and the grid's tool row above, the
// search notebook below, and the status bar. The menu bar, the main tool
// bar, the notebook's pages and the entry form are made by their own steps
// at the places marked below.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "morvikgrid.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/generic/statbmpg.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cmath>

namespace
{
    // A sash default: the tab row's height before the notebook is laid
    // out, and the least height the grid keeps above a search page (DIP).
    constexpr int SASH_TABS = 44;
    constexpr int SASH_MIN_GRID = 180;
    // Either pane of the splitter at least (DIP).
    constexpr int MINIMALE_PANEEL_HOOGTE = 120;

    const wxString ikonen32 = wxS("../../../grafisch/ikonen/32x32/");

    wxBitmap plaatje32(const wxString& bestand)
    {
        return MorvikVensterDB::GetBitmapResource(ikonen32 + bestand);
    }

    // The statistics labels' texts and tips as the window starts.
    struct StatistiekVeld
    {
        const char* label;
        const char* tip;
        wxWindowID waardeId;
        long waardeStijl;
        int waardeProportie;
    };
}

void MorvikVensterDB::CreateControls()
{
    maakMenuBalk();
    maakHoofdPaneel();
    maakGridPaneel();
    maakZoekNotebook();
    sluitControlesAf();
}

void MorvikVensterDB::maakHoofdPaneel()
{
    frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);

    hoofdPaneel = new wxPanel(this, ID_HOOFDPANEEL, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    frameSizer->Add(hoofdPaneel, 1, wxGROW | wxALL, FromDIP(3));

    hoofdPaneelSizer = new wxBoxSizer(wxVERTICAL);
    hoofdPaneel->SetSizer(hoofdPaneelSizer);
    maakHoofdToolBar();
}

void MorvikVensterDB::maakGridPaneel()
{
    hoofdSplitter = new wxSplitterWindow(hoofdPaneel, ID_HOOFDSPLITTER, wxDefaultPosition, wxDefaultSize,
                                         wxSP_3D | wxSP_LIVE_UPDATE | wxNO_BORDER);
    hoofdSplitter->SetSashGravity(0.5);
    // A page without a kept sash follows the window's size with one that
    // shows the page whole, until the user moves the sash; only then is
    // the sash the user's.
    hoofdSplitter->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        pasSashAan();
    });
    // Only a drag sends "changing" (a resize moves the sash by its gravity
    // and reports it as changed).
    hoofdSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
        event.Skip();
        const int pagina = zoekNotebook ? zoekNotebook->GetSelection() : -1;
        if (pagina < 0 || pagina > 2 || event.GetSashPosition() < 0)
            return;
        sashBewaard[static_cast<size_t>(pagina)] = true;
        sashPosities[static_cast<size_t>(pagina)] = event.GetSashPosition();
        sashHoogten[static_cast<size_t>(pagina)] = hoofdSplitter->GetClientSize().y;
    });

    gridPaneel = new wxPanel(hoofdSplitter, ID_GRIDPANEEL, wxDefaultPosition, wxDefaultSize, wxNO_BORDER);
    gridPaneelSizer = new wxBoxSizer(wxVERTICAL);
    gridPaneel->SetSizer(gridPaneelSizer);

    auto* bovenRij = new wxBoxSizer(wxHORIZONTAL);
    gridPaneelSizer->Add(bovenRij, 1, wxGROW | wxALL, gridPaneel->FromDIP(2));

    gridKader = new wxPanel(gridPaneel, ID_GRIDKADER, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    gridKader->SetBackgroundColour(wxColour(246, 59, 61));
    bovenRij->Add(gridKader, 1, wxGROW, 0);

    gridKaderSizer = new wxBoxSizer(wxVERTICAL);
    gridKader->SetSizer(gridKaderSizer);
    auto* kaderRij = new wxBoxSizer(wxHORIZONTAL);
    gridKaderSizer->Add(kaderRij, 1, wxGROW | wxALL, gridKader->FromDIP(2));
    auto* gridKolom = new wxBoxSizer(wxVERTICAL);
    kaderRij->Add(gridKolom, 1, wxGROW | wxALL, gridKader->FromDIP(1));

    maakGrid(gridKader);
    gridKolom->Add(grid, 1, wxGROW | wxALL, 0);

    // The picture that stands in for the grid while no view is shown. It is
    // far larger than the pane, so it is scaled into whatever room the grid
    // leaves instead of asking for its own size.
    gridAfbeelding = new wxGenericStaticBitmap(gridKader, ID_GRIDAFBEELDING,
                                               GetBitmapResource(wxS("afbeeldingen/PhantomII_Geparkeerd.png")),
                                               wxDefaultPosition, wxDefaultSize, 0);
    gridAfbeelding->SetScaleMode(wxStaticBitmap::Scale_AspectFit);
    gridAfbeelding->SetMinSize(gridKader->FromDIP(wxSize(100, 57)));
    gridAfbeelding->Hide();
    gridKolom->Add(gridAfbeelding, 1, wxGROW, 0);

    maakToewijzingsPaneel(gridKader, kaderRij);
    maakGridToolRij(gridPaneel);
}

void MorvikVensterDB::maakGrid(wxWindow* ouder)
{
    grid = new wxGrid(ouder, ID_GRID, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL | wxNO_BORDER);
    grid->SetHelpText(
        _("This grid contains the results of a collection query or a project query.\nA query is a refined search of "
          "the currently selected collection or the currently selected project using the entry fields below the "
          "grid.\nAfter the selection criteria have been entered in the fields, the query is executed and its results "
          "are shown in the grid.\n When the selection criteria are left empty, the grid will show all the items of the "
          "collection or all the items  assigned to a project.\nElements in the grid are fields related to the item. "
          "When in the Collection View, most elements can be modified from within the grid. When modifying an element "
          "of a choice type, the change can only be done to other defined choice values. Please press enter after a "
          "change, or select a different element to apply the change."));
    if (ShowToolTips())
        grid->SetToolTip(_("The grid shows the currently selected items in the currently selected collection or project."));

    const wxColour tekstKleur(0, 0, 160);
    grid->SetForegroundColour(tekstKleur);
    grid->SetBackgroundColour(*wxWHITE);
    const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    grid->SetFont(font);

    grid->SetDefaultColSize(grid->FromDIP(25), false);
    grid->SetColLabelSize(grid->FromDIP(12));
    grid->SetRowLabelSize(grid->FromDIP(25));
    grid->CreateGrid(1, 12, wxGrid::wxGridSelectRows);
    // No control character opens the cell editor.
    grid->Bind(wxEVT_CHAR, &MorvikVensterDB::OnGridTeken, this);

    // The cells take the grid's colours and font only through the default
    // cell attributes.
    grid->SetDefaultCellTextColour(tekstKleur);
    grid->SetDefaultCellBackgroundColour(*wxWHITE);
    grid->SetDefaultCellFont(font);
    DesktopFunkties::zetLeesbareSelektieKleuren(*grid);
    pasGridHoogtesAan();
}

void MorvikVensterDB::pasGridHoogtesAan()
{
    // Rows and labels 12 pixels high, unless the fonts need more: a 10-point
    // font is taller than that on most desktops.
    wxClientDC dc(grid);
    dc.SetFont(grid->GetDefaultCellFont());
    const int celRegel = dc.GetCharHeight();
    dc.SetFont(grid->GetLabelFont());
    const int labelRegel = dc.GetCharHeight();
    const int marge = grid->FromDIP(4);
    grid->SetDefaultRowSize(std::max(grid->FromDIP(12), celRegel + marge), true);
    grid->SetColLabelSize(std::max(grid->FromDIP(12), labelRegel + marge));
}

void MorvikVensterDB::pasSashAan()
{
    CallAfter([this] {
        if (!hoofdSplitter || !zoekNotebook)
            return;
        const int pagina = zoekNotebook->GetSelection();
        if (pagina < 0 || pagina > 2)
            return;
        // Worked out from the height, not from where the sash stands:
        // the sizes a window passes through while it is built and shown
        // would otherwise move the user's sash a little at every start.
        // A smaller window moves even the user's sash up as far as the
        // page needs, so the page in use stays whole.
        const int plek = std::min(geefSashPositie(pagina), geefPassendeSashPositie(pagina));
        if (plek != hoofdSplitter->GetSashPosition())
            hoofdSplitter->SetSashPosition(plek, true);
    });
}

int MorvikVensterDB::geefSashPositie(int pagina)
{
    pagina = std::clamp(pagina, 0, 2);
    const size_t i = static_cast<size_t>(pagina);
    if (!sashBewaard[i])
        return geefPassendeSashPositie(pagina);
    const int hoogte = hoofdSplitter->GetClientSize().y;
    if (sashHoogten[i] <= 0 || hoogte <= 0)
        return sashPosities[i];
    return sashPosities[i] + static_cast<int>(std::lround(hoofdSplitter->GetSashGravity() * (hoogte - sashHoogten[i])));
}

int MorvikVensterDB::geefPassendeSashPositie(int pagina)
{
    pagina = std::clamp(pagina, 0, 2);
    wxWindow* paginaVenster = static_cast<size_t>(pagina) < zoekNotebook->GetPageCount()
                                  ? zoekNotebook->GetPage(static_cast<size_t>(pagina))
                                  : nullptr;
    const int hoogte = hoofdSplitter->GetClientSize().y;
    if (!paginaVenster || hoogte <= 0)
        return sashPosities[static_cast<size_t>(pagina)];
    // Only from sizes that do not depend on the layout now: the toolkit
    // lays the notebook's pages out after the splitter has its new size, so
    // the sizes shown may still be the old ones (after a restore from
    // maximised, the old page in the new notebook read as a frame the
    // height of the change: a band under the form, the grid that much
    // shorter, or one row high).
    // What the page needs: the whole form on the third page (its scrolled
    // window would settle for far less), the controls on the others.
    int nodig = paginaVenster->GetBestSize().y;
    if (paginaVenster == uitgebreidPagina && invoerPaneel && invoerScroll)
    {
        const wxSizerItem* scrollItem = uitgebreidSizer ? uitgebreidSizer->GetItem(invoerScroll) : nullptr;
        nodig = std::max(nodig, invoerPaneel->GetBestSize().y + invoerScroll->FromDIP(4) +
                                    (scrollItem ? 2 * scrollItem->GetBorder() : 0));
    }
    // The tabs and frame around a page, and the pane's margins.
    int rand = zoekNotebook->CalcSizeFromPage(wxSize(0, 0)).y;
    if (rand <= 0)
        rand = zoekNotebook->FromDIP(SASH_TABS);
    rand += zoekPaneel->FromDIP(6);
    // The grid keeps room for a few rows whatever the page needs.
    const int minimumGrid = std::min(hoogte / 2, hoofdSplitter->FromDIP(SASH_MIN_GRID));
    return std::max(minimumGrid, hoogte - hoofdSplitter->GetSashSize() - nodig - rand);
}

void MorvikVensterDB::maakToewijzingsPaneel(wxWindow* ouder, wxBoxSizer* rij)
{
    toewijzingsKader = new wxStaticBox(ouder, wxID_ANY, _("Assign to projects"));
    toewijzingsSizer = new wxStaticBoxSizer(toewijzingsKader, wxVERTICAL);
    rij->Add(toewijzingsSizer, 0, wxGROW | wxALL, 0);

    wxArrayString keuzes;
    keuzes.Add(_("Nothing"));
    projektToewijzingen = new wxCheckListBox(toewijzingsKader, ID_PROJEKTTOEWIJZINGEN, wxDefaultPosition, wxDefaultSize,
                                             keuzes, wxLB_SINGLE | wxNO_BORDER);
    projektToewijzingen->SetHelpText(_("A newly entered item can be assigned to one or more projects directly by "
                                       "checking one of these project names."));
    if (ShowToolTips())
        projektToewijzingen->SetToolTip(_("Associate the item with one or more projects in the database."));
    toewijzingsSizer->Add(projektToewijzingen, 1, wxGROW, 0);

    auto* knoppen = new wxFlexGridSizer(1, 6, 0, toewijzingsKader->FromDIP(1));
    toewijzingsSizer->Add(knoppen, 0, wxGROW | wxTOP | wxBOTTOM, toewijzingsKader->FromDIP(1));

    struct Knop
    {
        wxWindowID id;
        const char* plaatje;
        const char* tip;
    };
    const Knop knopLijst[] = {
        {ID_TOEWIJZEN, "icons8-training.png", wxTRANSLATE("Assign the current item to the selected projects.")},
        {ID_ALLESONTWIJZEN, "icons8-minus.png", wxTRANSLATE("Unassign from all listed projects.")},
        {ID_ALLESTOEWIJZEN, "icons8-greenplus.png", wxTRANSLATE("Assign to all listed projects.")},
        {ID_TOEWIJZINGHERSTEL, "icons8-synchronize.png", wxTRANSLATE("Reset the current assignments for this item.")},
        {ID_TOEWIJZINGTONEN, "icons8-road_worker.png", wxTRANSLATE("Show the assignment in the selected project")},
    };
    for (const Knop& knop : knopLijst)
    {
        auto* button = new wxBitmapButton(toewijzingsKader, knop.id, plaatje32(wxString::FromUTF8(knop.plaatje)),
                                          wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        if (ShowToolTips())
            button->SetToolTip(wxGetTranslation(knop.tip));
        knoppen->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 0);
        if (knop.id == ID_TOEWIJZEN)
        {
            auto* lijn = new wxStaticLine(toewijzingsKader, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
            knoppen->Add(lijn, 0, wxGROW | wxALL, toewijzingsKader->FromDIP(3));
        }
    }

    autoToewijzing = new wxCheckBox(toewijzingsKader, ID_AUTOTOEWIJZING, _("Active automatic assignment"));
    autoToewijzing->SetValue(false);
    if (ShowToolTips())
        autoToewijzing->SetToolTip(_("When an item has been temporarily assigned to a project and the item selection "
                                     "changes, then checking this will automatically complete the registration of the "
                                     "component to project assignment."));
    autoToewijzing->SetFont(wxFont(wxFontInfo(10)));
    toewijzingsSizer->Add(autoToewijzing, 0, wxLEFT | wxRIGHT | wxBOTTOM, toewijzingsKader->FromDIP(1));
}

void MorvikVensterDB::maakGridToolRij(wxWindow* ouder)
{
    gridToolRij = new wxBoxSizer(wxHORIZONTAL);
    gridPaneelSizer->Add(gridToolRij, 0, wxGROW, 0);

    gridToolBar = new wxToolBar(ouder, ID_GRIDTOOLBAR, wxDefaultPosition, wxDefaultSize,
                                wxTB_FLAT | wxTB_HORIZONTAL | wxBORDER_SIMPLE);
    gridToolBar->SetToolBitmapSize(ouder->FromDIP(wxSize(32, 32)));
    gridToolBar->AddTool(ID_SELEKTIEMODUS, wxEmptyString, plaatje32(wxS("icons8-select_row.png")),
                         plaatje32(wxS("icons8-select_column.png")), wxITEM_CHECK,
                         _("This button changes the grid selection mode from row (default) to column.\nIn row mode, "
                           "items are selected. In column mode, groups of item fields are selected.\n"),
                         wxEmptyString);
    gridToolBar->AddTool(ID_SCHAALALLEKOLOMMEN, wxEmptyString, plaatje32(wxS("icons8-columns.png")), wxNullBitmap,
                         wxITEM_NORMAL, _("Resize all columns to their optimal width."), wxEmptyString);
    gridToolBar->AddTool(ID_SCHAALALLERIJEN, wxEmptyString, plaatje32(wxS("icons8-rows.png")), wxNullBitmap,
                         wxITEM_NORMAL, _("Resize all rows to their optimal width."), wxEmptyString);
    gridToolBar->AddTool(ID_VERVERSGRID, wxEmptyString, plaatje32(wxS("icons8-refresh.png")), wxNullBitmap,
                         wxITEM_NORMAL, _("Refresh the grid and price summary fields."), wxEmptyString);
    gridToolBar->AddSeparator();
    gridToolBar->AddTool(ID_KOPIEERITEMNAARUITGEBREIDZOEKEN, wxEmptyString, plaatje32(wxS("icons8-insert_row_below.png")),
                         wxNullBitmap, wxITEM_NORMAL, _("Copy the selected item into the Selection Criteria fields."),
                         _("When exactly one item is selected in the grid, then the item can be copied to the selection "
                           "criteria fields. \nThe item parameters can be modified and put back into the collection, or "
                           "when either the primary or the secondary keyword was altered, a new item based on these "
                           "parameters is put into the collection."));
    gridToolBar->Realize();
    gridToolRij->Add(gridToolBar, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, ouder->FromDIP(2));

    auto* lijn = new wxStaticLine(ouder, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    gridToolRij->Add(lijn, 0, wxGROW | wxLEFT | wxRIGHT, ouder->FromDIP(2));

    statistiekSizer = new wxBoxSizer(wxHORIZONTAL);
    gridToolRij->Add(statistiekSizer, 0, wxALIGN_CENTER_VERTICAL, 0);

    const StatistiekVeld velden[4] = {
        {wxTRANSLATE("Average unit price:"),
         wxTRANSLATE("This is the average of all values in the \"Unit Price\" column listed in the current query."),
         ID_GEMIDDELDEPRIJS, 0, 0},
        {wxTRANSLATE("Std deviation of unit price :"),
         wxTRANSLATE("This is the standard deviation of all values in the \"Unit Price\" column listed in the current "
                     "query."),
         ID_PRIJSAFWIJKING, wxALIGN_CENTRE, 0},
        {wxTRANSLATE("Sum of total values :"),
         wxTRANSLATE("This is the summation of all values in the \"Total Value\" column listed in the current query."),
         ID_TOTALEWAARDE, 0, 1},
        {wxTRANSLATE("Average of total values :"),
         wxTRANSLATE("This is the average of all values in the \"Total Value\" column listed in the current query."),
         ID_GEMIDDELDEWAARDE, 0, 1},
    };
    const int rand = ouder->FromDIP(1);
    for (size_t kolom = 0; kolom < 2; ++kolom)
    {
        auto* kolomSizer = new wxBoxSizer(wxVERTICAL);
        if (kolom == 0)
            statistiekSizer->Add(kolomSizer, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, ouder->FromDIP(2));
        else
            statistiekSizer->Add(kolomSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
        for (size_t i = kolom * 2; i < kolom * 2 + 2; ++i)
        {
            const StatistiekVeld& veld = velden[i];
            auto* regel = new wxBoxSizer(wxHORIZONTAL);
            kolomSizer->Add(regel, 1, wxALL, rand);
            statistiekLabels[i] = new wxStaticText(ouder, wxID_STATIC, wxGetTranslation(veld.label));
            if (ShowToolTips())
                statistiekLabels[i]->SetToolTip(wxGetTranslation(veld.tip));
            regel->Add(statistiekLabels[i], 0, 0, 0);
            statistiekWaarden[i] = new wxStaticText(ouder, veld.waardeId, wxEmptyString, wxDefaultPosition,
                                                    wxDefaultSize, veld.waardeStijl);
            regel->Add(statistiekWaarden[i], veld.waardeProportie, 0, 0);
        }
    }
}

void MorvikVensterDB::maakZoekNotebook()
{
    zoekPaneel = new wxPanel(hoofdSplitter, ID_ZOEKPANEEL, wxDefaultPosition, wxDefaultSize,
                             wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    zoekPaneel->SetBackgroundColour(wxColour(195, 233, 141));
    zoekPaneelSizer = new wxBoxSizer(wxVERTICAL);
    zoekPaneel->SetSizer(zoekPaneelSizer);

    zoekNotebook = new wxNotebook(zoekPaneel, ID_ZOEKNOTEBOOK, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM | wxNO_BORDER);
    const wxSize ikoonGrootte = zoekPaneel->FromDIP(wxSize(32, 32));
    auto* ikonen = new wxImageList(ikoonGrootte.x, ikoonGrootte.y, true, 3);
    for (const char* bestand : {"icons8-beach.png", "icons8-crowd.png", "icons8-work.png"})
        ikonen->Add(GetIconResource(ikonen32 + wxString::FromUTF8(bestand)));
    zoekNotebook->AssignImageList(ikonen);
    maakZoekPaginas();
    maakInvoerPagina();
}

void MorvikVensterDB::sluitControlesAf()
{
    zoekPaneelSizer->Add(zoekNotebook, 1, wxGROW | wxALL | wxRESERVE_SPACE_EVEN_IF_HIDDEN, zoekPaneel->FromDIP(2));

    // Either pane at least what the tallest search page needs below its
    // tabs: the notebook lays out every page at the pane's size, hidden
    // ones too, and GTK complains at every start about controls (the
    // entry form's scroll bars, the batch page's groups) given less than
    // their own size.
    const int minimumPaneel =
        std::max(hoofdPaneel->FromDIP(MINIMALE_PANEEL_HOOGTE), zoekPaneel->GetBestSize().y);
    hoofdSplitter->SetMinimumPaneSize(minimumPaneel);
    // The grid's best size is all its columns, and a splitter asks for both
    // panes' best sizes: as the window's minimum that is wider than the
    // screen. The grid scrolls and the search pages fit their panes.
    hoofdSplitter->SetMinSize(wxSize(hoofdPaneel->FromDIP(400), 2 * minimumPaneel + hoofdSplitter->GetSashSize()));
    hoofdSplitter->SplitHorizontally(gridPaneel, zoekPaneel, hoofdPaneel->FromDIP(100));
    hoofdPaneelSizer->Add(hoofdSplitter, 1, wxGROW | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 0);

    statusBar = new MorvikStatusBar(this, ID_STATUSBAR, wxSTB_DEFAULT_STYLE | wxBORDER_SIMPLE);
    statusBar->SetFont(wxFont(wxFontInfo(10)));
    statusBar->zetVensterVeldBreedtes();
    // A status bar asks for its parent's whole width; in a sizer that would
    // make the frame's width its minimum.
    statusBar->SetMinSize(wxSize(FromDIP(300), -1));
    frameSizer->Add(statusBar, 0, wxGROW | wxTOP | wxBOTTOM, FromDIP(1));

    sluitInvoerAf();
    Bind(wxEVT_DESTROY, &MorvikVensterDB::slaEventOver, this, GetId());
    grid->Bind(wxEVT_KEY_DOWN, &MorvikVensterDB::OnKeyDown, this, ID_GRID);
}
