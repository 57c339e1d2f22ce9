// The first two pages of the search notebook: the simple search field,
// whose typing restarts the query timer, and the batch list with its
// buttons and their context menu.

#include "MorvikVensterDB.h"

#include <wx/bmpbuttn.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
    // The trailing slash matters: the file name of each button's picture is joined straight onto
    // this path.
    const wxString ikonen32 = wxS("../../../grafisch/ikonen/32x32/");

    // One row drives a button and, where it has a menu label, its menu item too. The texts are
    // only marked with wxTRANSLATE here, because the table is filled at program start;
    // wxGetTranslation looks them up when the controls are built, in the language active then.
    struct BatchKnop
    {
        // Serves three times: as the button's window id, as the menu command's id, and by its
        // numeric value to choose the box the button goes in.
        int id;
        // File name only; the folder is put in front when the bitmap is loaded.
        const char* plaatje;
        const char* tip;
        const char* menuLabel; // null: not in the context menu
    };

    // The buttons in their boxes' order; the context menu takes eight of
    // them, in the order of its own list below.
    const BatchKnop batchKnoppen[] = {
        {MorvikVensterDB::ID_BATCHVERWIJDER, "icons8-minus.png",
         wxTRANSLATE("Remove the currently selected entry from the batch list."),
         wxTRANSLATE("Remove an item from the batch list")},
        {MorvikVensterDB::ID_BATCHTOEVOEGEN, "icons8-greenplus.png", wxTRANSLATE("Add a new item to the batch list."),
         wxTRANSLATE("Add an item to the batch list")},
        {MorvikVensterDB::ID_LAADZOEKLIJST, "icons8-wheelbarrow.png",
         wxTRANSLATE("Paste from the clipboard a list of text values (each one on a new line) into the listbox.\nIf more "
                     "than one column of values is pasted (columns must be separated by tab values) the leftmost column "
                     "is leading and the other column values are shown in brackets."),
         wxTRANSLATE("Paste from the clipboard a batch list")},
        {MorvikVensterDB::ID_BATCHWISSEN, "icons8-broomklein.png", wxTRANSLATE("Clear all entries in the list."),
         wxTRANSLATE("Clear the current batch list")},
        {MorvikVensterDB::ID_BATCHVINKEN, "icons8-checkmark.png", wxTRANSLATE("Toggle all checkbox marks in the list."),
         nullptr},
        {MorvikVensterDB::ID_BATCHVERGELIJKLIJST, "icons8-puzzle_matching.png",
         wxTRANSLATE("Determine if the values in the list partially or completely match entries in the table above. If "
                     "there is no match then the value is checkmarked so that it can used for creating new components."),
         wxTRANSLATE("Match this list with above shown items")},
        {MorvikVensterDB::ID_BATCHVERGELIJKTABEL, "icons8-twins.png",
         wxTRANSLATE("Determine if the items in the table above partially or completely match the values shown in the "
                     "list. All matching items will be selected."),
         wxTRANSLATE("Match above shown items with this list")},
        {MorvikVensterDB::ID_BATCHZOEKVERZAMELINGEN, "icons8-search32.png",
         wxTRANSLATE("If one or more values have been checkmarked, determine if these values exist in any collection. The "
                     "outcome may lead to creating new items."),
         wxTRANSLATE("Check existence in collections")},
        {MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST, "icons8-manufacturing.png",
         wxTRANSLATE("The checkmarked items will be used to create one or more new components into a collection."),
         wxTRANSLATE("Make components from batch list")},
    };
}

// Builds both pages bottom-up as children of zoekNotebook, which must already exist, and adds them
// as tabs once they are filled. It has to run before maakBatchMenu, which binds to batchLijst and
// takes its pictures from the buttons made here.
void MorvikVensterDB::maakZoekPaginas()
{
    // Page 1: the simple search.
    simpelZoekenPagina = new wxPanel(zoekNotebook, ID_SIMPELZOEKENPAGINA, wxDefaultPosition, wxDefaultSize,
                                     wxNO_BORDER, wxS("panel"));
    if (ShowToolTips())
        simpelZoekenPagina->SetToolTip(_("Do an easy and quick search of all items in the database."));
    auto* paginaSizer1 = new wxBoxSizer(wxVERTICAL);
    simpelZoekenPagina->SetSizer(paginaSizer1);
    simpelZoekenSizer = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 0 in a vertical sizer keeps the row at its own height, while wxGROW stretches it
    // across the page.
    paginaSizer1->Add(simpelZoekenSizer, 0, wxGROW | wxALL, simpelZoekenPagina->FromDIP(2));
    auto* zoekLabel = new wxStaticText(simpelZoekenPagina, wxID_STATIC, _("Search term :"));
    simpelZoekenSizer->Add(zoekLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, simpelZoekenPagina->FromDIP(2));
    simpelZoeken = new wxSearchCtrl(simpelZoekenPagina, ID_SIMPELZOEKEN, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, wxS("searchCtrl"));
    // The only item in this row with a proportion, so the field takes all the width the label
    // leaves.
    simpelZoekenSizer->Add(simpelZoeken, 1, wxALIGN_CENTER_VERTICAL | wxALL, simpelZoekenPagina->FromDIP(2));

    // Typing restarts the timer (the event table); the search and cancel
    // buttons only pass their events on: the clear icon empties the field,
    // and that text change is what restarts the query.

    // Page 2: the batch list and its buttons.
    batchPagina = new wxPanel(zoekNotebook, ID_BATCHPAGINA, wxDefaultPosition, wxDefaultSize,
                              wxNO_BORDER | wxTAB_TRAVERSAL, wxS("panel"));
    auto* paginaSizer2 = new wxBoxSizer(wxVERTICAL);
    batchPagina->SetSizer(paginaSizer2);
    batchSizer = new wxBoxSizer(wxHORIZONTAL);
    paginaSizer2->Add(batchSizer, 0, wxGROW | wxALL, batchPagina->FromDIP(2));

    auto* lijstKader = new wxStaticBox(batchPagina, wxID_ANY,
                                       _("Batch list. A checkmark means the item is not found in the above table."));
    // The sizer lays out the inside of the box, so the controls it holds are created with the box
    // as parent, not the page.
    auto* lijstSizer = new wxStaticBoxSizer(lijstKader, wxHORIZONTAL);
    // The box is as wide as its title, which GTK does not wrap; the list
    // inside keeps its own width.
    lijstSizer->SetMinSize(wxSize(lijstKader->GetTextExtent(lijstKader->GetLabel()).x + batchPagina->FromDIP(20), -1));
    batchSizer->Add(lijstSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, batchPagina->FromDIP(2));
    // No proportion anywhere on its way up: the list keeps 250 x 100.
    batchLijst = new wxCheckListBox(lijstKader, ID_BATCHLIJST, wxDefaultPosition, lijstKader->FromDIP(wxSize(250, 100)),
                                    0, nullptr, wxLB_SINGLE, wxDefaultValidator, wxS("listBox"));
    lijstSizer->Add(batchLijst, 0, wxGROW | wxALL, 0);

    // Right of the list: the Input box on top, with the Search and Action boxes side by side in a
    // row below it.
    auto* knoppenKolom = new wxBoxSizer(wxVERTICAL);
    batchSizer->Add(knoppenKolom, 0, wxALIGN_CENTER_VERTICAL | wxALL, batchPagina->FromDIP(2));
    auto* invoerKader = new wxStaticBox(batchPagina, wxID_ANY, _("Input"));
    auto* invoerSizer = new wxStaticBoxSizer(invoerKader, wxHORIZONTAL);
    knoppenKolom->Add(invoerSizer, 0, wxALL, batchPagina->FromDIP(1));
    auto* zoekActieRij = new wxBoxSizer(wxHORIZONTAL);
    knoppenKolom->Add(zoekActieRij, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, batchPagina->FromDIP(3));
    auto* zoekKader = new wxStaticBox(batchPagina, wxID_ANY, _("Search"));
    auto* zoekSizer = new wxStaticBoxSizer(zoekKader, wxHORIZONTAL);
    zoekActieRij->Add(zoekSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, batchPagina->FromDIP(1));
    auto* actieKaderBatch = new wxStaticBox(batchPagina, wxID_ANY, _("Action"));
    auto* actieSizer = new wxStaticBoxSizer(actieKaderBatch, wxHORIZONTAL);
    zoekActieRij->Add(actieSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, batchPagina->FromDIP(1));

    for (const BatchKnop& knop : batchKnoppen)
    {
        // The box follows from the numeric order of the ids, not from the row's place in the
        // table. Each bound is inclusive: ID_BATCHVINKEN itself still lands in Input. A new button
        // therefore needs an id within the range of its box; its place in the table only sets the
        // order inside that box.
        wxStaticBox* kader = knop.id <= ID_BATCHVINKEN ? invoerKader
                             : knop.id <= ID_BATCHZOEKVERZAMELINGEN ? zoekKader
                                                                    : actieKaderBatch;
        // Repeats the tests above and must change together with them: a button's parent box and
        // the sizer that places it have to belong together.
        wxStaticBoxSizer* sizer = knop.id <= ID_BATCHVINKEN ? invoerSizer
                                  : knop.id <= ID_BATCHZOEKVERZAMELINGEN ? zoekSizer
                                                                         : actieSizer;
        auto* button = new wxBitmapButton(kader, knop.id, GetBitmapResource(ikonen32 + wxString::FromUTF8(knop.plaatje)),
                                          wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                          knop.id == ID_LAADZOEKLIJST ? wxS("dadida") : wxS("button"));
        // Decided once, while building: a button made with tooltips off gets no text here.
        if (ShowToolTips())
            button->SetToolTip(wxGetTranslation(knop.tip));
        sizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, kader->FromDIP(2));
    }

    // The tab order carries meaning. The page-change handler copies the new index into
    // zoekMethode, and verversGrid then queries with the text of simpelZoeken for 0 and with an
    // empty text for 1. Swapping these two calls would tie each page to the other's query.
    zoekNotebook->AddPage(simpelZoekenPagina, _("Simple search"), false, 0);
    zoekNotebook->AddPage(batchPagina, _("Batch search"), false, 1);
}

// Looks up each id of the list in batchKnoppen and appends an item for it to batchMenu, which must
// exist by then. Call it once: a second call would append every item again.
void MorvikVensterDB::maakBatchMenu()
{
    // The context menu's commands carry the buttons' ids, so they reach
    // the buttons' handlers; each item shows its button's picture.
    static const int volgorde[] = {ID_BATCHVERWIJDER,      ID_BATCHTOEVOEGEN,      ID_LAADZOEKLIJST,
                                   ID_BATCHWISSEN,         ID_BATCHVERGELIJKLIJST, ID_BATCHVERGELIJKTABEL,
                                   ID_BATCHZOEKVERZAMELINGEN, ID_VOEGTOEUITZOEKLIJST};
    for (int id : volgorde)
    {
        // Position in the table plays no part: ID_BATCHVERGELIJKLIJST is the sixth row but becomes
        // the fifth item, since ID_BATCHVINKEN is not in the list. An id without a matching row
        // gives no item and no message.
        for (const BatchKnop& knop : batchKnoppen)
        {
            // The null test also keeps a null label away from wxGetTranslation, should such an id
            // be added to the list.
            if (knop.id != id || !knop.menuLabel)
                continue;
            auto* item = new wxMenuItem(batchMenu, id, wxGetTranslation(knop.menuLabel), wxEmptyString);
            // The search stays within batchPagina, so a window elsewhere with the same id is not
            // picked up. If no bitmap button is found, the item simply has no picture.
            if (auto* button = dynamic_cast<wxBitmapButton*>(FindWindowById(id, batchPagina)))
                item->SetBitmap(button->GetBitmapLabel());
            // From here on the menu owns the item and deletes it.
            batchMenu->Append(item);
        }
    }
    // Bound to the list itself, so a right-click on a button or on the empty page does not open
    // this menu.
    batchLijst->Bind(wxEVT_CONTEXT_MENU, &MorvikVensterDB::batchMenuHandler, this);
}

// The event is not skipped, so handling ends here and no parent window sees the request.
void MorvikVensterDB::batchMenuHandler(wxContextMenuEvent&)
{
    toonPopup(*batchMenu, batchLijst);
}

// The one way out for showing a popup: popupNaad, when set, gets the menu and the window it
// belongs to and takes the place of the real popup.
void MorvikVensterDB::toonPopup(wxMenu& menu, wxWindow* bij)
{
    if (popupNaad)
    {
        popupNaad(menu, bij);
        return;
    }
    // Only popupNaad is told about the window; this path passes on just the menu.
    toonPopupMenu(&menu);
}
