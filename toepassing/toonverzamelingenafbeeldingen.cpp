/*
 * Shows the pictures of one collection as a scrolling grid of thumbnails with names, and lets the
 * user pick one in a dialog. Choosing a label makes the dialog hand it to the list, which reads
 * the items, builds thumbnails, pictures and names under one shared index, and works out its rows.
 * Mouse and keyboard both end in one selection routine that sends list events up to the dialog,
 * which keeps the chosen index and uses it to hand out a copy of the picture. The list needs its
 * application object before it is given a label, since without one it loads nothing.
 */
#include "toonverzamelingenafbeeldingen.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
    // Pixels: a border around all entries, the gap between entries, the
    // margin around a thumbnail and under its name.
    constexpr int LIJST_RAND = 4;
    constexpr int TUSSENRUIMTE = 6;
    constexpr int ICOON_RAND = 4;
    constexpr int NAAM_RAND = 4;
    // The gallery shows this many entries across at its least width, and
    // two rows and a half down: the cut row says there is more.
    constexpr int KOLOMMEN = 3;
    // A fraction is allowed because geefMaatVoor multiplies before it truncates: with an entry 120
    // high, 2.5 rows give 4 + 2.5 * 126 = 319 pixels.
    constexpr double RIJEN = 2.5;
}

// ------------------------------------------------------------ the list

AfbeeldingListCtrl::AfbeeldingListCtrl(wxWindow* ouder, wxWindowID id, const wxPoint& positie, const wxSize& grootte,
                                       long stijl)
    : wxVScrolledWindow(ouder, id, positie, grootte, stijl | wxWANTS_CHARS)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style. It also stops the system from erasing
    // the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    SetRowCount(0);
    Bind(wxEVT_PAINT, &AfbeeldingListCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &AfbeeldingListCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &AfbeeldingListCtrl::OnLinks, this);
    Bind(wxEVT_LEFT_DCLICK, &AfbeeldingListCtrl::OnDubbel, this);
    // The wxWANTS_CHARS style set above goes with this binding: without it a dialog may use the
    // arrow keys and Enter for its own navigation before OnToets gets them.
    Bind(wxEVT_KEY_DOWN, &AfbeeldingListCtrl::OnToets, this);
}

AfbeeldingListCtrl::~AfbeeldingListCtrl()
{
    afbeeldingen.Clear();
}

namespace
{
    // The thumbnail of a picture, as the grid's picture cells show it; an
    // invalid bitmap when there is none to make.
    wxBitmap maakDuimnagel(const wxImage& afbeelding)
    {
        if (!afbeelding.IsOk())
            return wxNullBitmap;
        // Made on the first call and then shared by all later ones.
        static const MorvikKomponentAfbeeldingRenderer renderer;
        const wxImage duimnagel = schaalAfbeeldingNaarCel(renderer, afbeelding);
        if (!duimnagel.IsOk())
            return wxNullBitmap;
        return wxBitmap(duimnagel);
    }
}

// Replaces the whole content. The items are read first, then thumbnails and pictures are added in
// pairs, and the names come last. Entry k is duimnagels[k], afbeeldingen[k] and namen[k], so
// whatever changes one of these must keep the others in step. The selection is dropped without an
// event.
void AfbeeldingListCtrl::zetVerzamelingKeuze(const wxString& label)
{
    static const char* const HERKOMST = "AfbeeldingListCtrl::zetVerzamelingKeuze";
    if (!applikatie)
        return;
    KomponentLijst komponenten;
    // Any result but 0 leaves here before something is cleared, so the previous entries stay on
    // show.
    if (applikatie->geefKomponentenVanLabel(label, komponenten, wxS(" order by 1 asc")) != 0)
    {
        DLOG_FOUT(HERKOMST)("%s", _("Collection image gallery: Error retrieving items from the database."));
        return;
    }
    const int aantal = static_cast<int>(komponenten.GetCount());
    // The range covers one step for the collection's own picture, one per item and one per name.
    // With 3 items that all have pictures the range is 8: the steps run 1, then 1 to 3, then 4 to
    // 7 for the four names.
    MorvikVoortgang voortgang(_("An image gallery for") + DesktopFunkties::citeer(label, true),
                              _("Generating the images, please wait."), 2 * aantal + 2, GetParent(),
                              wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);

    // Also sets the row count to zero, so a repaint while the progress window is up finds no
    // entries to draw from half-filled lists.
    DeleteAllItems();
    afbeeldingen.Clear();
    duimnagels.clear();

    // Adds to both lists or to neither. A picture without a usable thumbnail is left out
    // altogether, so an entry's index can differ from its item's place in komponenten.
    auto neemOp = [this](const wxString& naam, const wxImage& afbeelding) {
        const wxBitmap duimnagel = maakDuimnagel(afbeelding);
        if (!duimnagel.IsOk())
            return;
        duimnagels.push_back(duimnagel);
        afbeeldingen.Add(MorvikAfbeelding(naam, afbeelding));
    };

    // The collection's own picture comes first, under its label.
    const Verzameling verzameling = applikatie->geefVerzameling(1, label, true);
    neemOp(verzameling.label, verzameling.afbeelding);
    // werkBij returns false once the user has asked to stop; gestopt remembers that for the steps
    // below.
    bool gestopt = !voortgang.werkBij(1, wxEmptyString);

    // 1 stands for a stop and for a last item without a picture alike;
    // only 2 is a failed read. 5: no items.
    const int gelezen = gestopt || aantal == 0 ? 5 : applikatie->queryAfbeeldingen(komponenten, 0);
    if (gelezen == 2)
    {
        DLOG_FOUT(HERKOMST)("%s", _("Collection image gallery: Error retrieving items from the database."));
        return;
    }
    for (int j = 0; j < aantal && !gestopt; ++j)
    {
        const Komponent& komponent = komponenten[static_cast<size_t>(j)];
        neemOp(komponent.naam, komponent.afbeelding);
        if (!voortgang.werkBij(j + 1, wxEmptyString))
            gestopt = true;
    }
    // A stop stays a stop: the first entry is listed, the rest is not.
    // Names no wider than their thumbnail's entry.
    wxClientDC dc(this);
    // Ellipsize measures with the font of this dc, so it must be the font OnPaint draws with, or
    // names could overrun their entry.
    dc.SetFont(GetFont());
    const int getal = static_cast<int>(afbeeldingen.GetCount());
    for (int k = 0; k < getal; ++k)
    {
        // The entry is BREEDTE + 2 * 4 wide and 2 * 4 goes off again, so a name gets exactly the
        // width of a full thumbnail.
        namen.push_back(wxControl::Ellipsize(afbeeldingen[static_cast<size_t>(k)].geefNaam(), dc, wxELLIPSIZE_END,
                                             geefEntryMaat(this).x - 2 * NAAM_RAND));
        // Tested after the name is added, so a stop during the naming keeps the names made so far,
        // including this one.
        if (gestopt || !voortgang.werkBij(getal + k, wxEmptyString))
            break;
    }
    // After a stop there are fewer names than thumbnails. The surplus is cut from the end, so the
    // remaining indexes still match; afbeeldingen may stay longer, which does not shift them.
    duimnagels.resize(namen.size());
    pasRijenAan();
}

// Returns the name as drawn, which may have been shortened with an ellipsis. An index out of range
// gives an empty string.
wxString AfbeeldingListCtrl::GetItemText(long item) const
{
    return item >= 0 && item < GetItemCount() ? namen[static_cast<size_t>(item)] : wxString();
}

// Only the selected state is handled. A mask without it changes nothing and still returns true.
// Selecting an entry replaces the previous one, and deselecting has an effect only on the entry
// that is chosen now.
bool AfbeeldingListCtrl::SetItemState(long item, long toestand, long masker)
{
    if (item < 0 || item >= GetItemCount())
        return false;
    if (!(masker & wxLIST_STATE_SELECTED))
        return true;
    if (toestand & wxLIST_STATE_SELECTED)
        kies(item);
    else if (gekozen == item)
        kies(-1);
    return true;
}

// Empties what is drawn and drops the selection without sending a deselect event. The full
// pictures in afbeeldingen are not touched here; zetVerzamelingKeuze clears those itself.
void AfbeeldingListCtrl::DeleteAllItems()
{
    namen.clear();
    duimnagels.clear();
    gekozen = -1;
    pasRijenAan();
}

// Size of one entry including its margins: the thumbnail box with one text line below it. The
// height follows the window's font, so painting, hit testing and row heights all have to ask for
// it here.
wxSize AfbeeldingListCtrl::geefEntryMaat(const wxWindow* venster)
{
    return wxSize(MorvikKomponentAfbeeldingRenderer::BREEDTE + 2 * ICOON_RAND,
                  MorvikKomponentAfbeeldingRenderer::HOOGTE + 2 * ICOON_RAND + venster->GetCharHeight() + 2 * NAAM_RAND);
}

// Number of entries that fit across. n entries have only n - 1 gaps, so one gap is added to the
// width before dividing. With entries 100 wide and a client width of 320: (320 - 8 + 6) / 106 = 3.
// The minimum of 1 keeps a very narrow window from causing a division by zero in the callers.
int AfbeeldingListCtrl::geefPerRij() const
{
    const int breedte = GetClientSize().x - 2 * LIJST_RAND + TUSSENRUIMTE;
    return std::max(1, breedte / (geefEntryMaat(this).x + TUSSENRUIMTE));
}

// The reverse of geefPerRij: the size needed for so many columns and rows. Three entries of 100
// wide take 8 + 3 * 106 - 6 = 320 pixels, plus the width of the vertical scrollbar.
wxSize AfbeeldingListCtrl::geefMaatVoor(int kolommen, double rijen) const
{
    const wxSize entry = geefEntryMaat(this);
    return wxSize(2 * LIJST_RAND + kolommen * (entry.x + TUSSENRUIMTE) - TUSSENRUIMTE +
                      wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                  LIJST_RAND + static_cast<int>(rijen * (entry.y + TUSSENRUIMTE)));
}

wxCoord AfbeeldingListCtrl::OnGetRowHeight(size_t rij) const
{
    // The first row carries the border above all entries.
    return geefEntryMaat(this).y + TUSSENRUIMTE + (rij == 0 ? LIJST_RAND : 0);
}

// Must run after a change in the number of names or in the width, since both decide the number of
// rows.
void AfbeeldingListCtrl::pasRijenAan()
{
    const size_t perRij = static_cast<size_t>(geefPerRij());
    // Rounds up, so a partly filled last row counts: 7 names at 3 per row give (7 + 2) / 3 = 3
    // rows.
    const size_t rijen = (namen.size() + perRij - 1) / perRij;
    if (rijen != GetRowCount())
        SetRowCount(rijen);
    Refresh();
}

// Gives the rectangle of an entry in window coordinates, so it moves with scrolling and may lie
// outside the window. The code selects the thumbnail box or the name strip; any other value gives
// the whole entry. For an index out of range it returns false and leaves vak alone.
bool AfbeeldingListCtrl::GetItemRect(long item, wxRect& vak, int code) const
{
    if (item < 0 || item >= GetItemCount())
        return false;
    const int perRij = geefPerRij();
    const size_t rij = static_cast<size_t>(item / perRij);
    const size_t eerste = GetVisibleRowsBegin();
    // Rows above the first one shown lie above the window.
    int y = 0;
    // Heights are summed row by row because row 0 is higher than the others. With row 1 at the
    // top, row 3 starts at the heights of rows 1 and 2 together, and row 0 starts at minus its own
    // height.
    if (rij >= eerste)
        for (size_t r = eerste; r < rij; ++r)
            y += OnGetRowHeight(r);
    else
        for (size_t r = rij; r < eerste; ++r)
            y -= OnGetRowHeight(r);
    if (rij == 0)
        y += LIJST_RAND;
    const wxSize entry = geefEntryMaat(this);
    vak = wxRect(LIJST_RAND + static_cast<int>(item % perRij) * (entry.x + TUSSENRUIMTE), y, entry.x, entry.y);
    if (code == wxLIST_RECT_ICON)
        vak = wxRect(vak.x + ICOON_RAND, vak.y + ICOON_RAND, MorvikKomponentAfbeeldingRenderer::BREEDTE,
                     MorvikKomponentAfbeeldingRenderer::HOOGTE);
    else if (code == wxLIST_RECT_LABEL)
        vak = wxRect(vak.x, vak.y + MorvikKomponentAfbeeldingRenderer::HOOGTE + 2 * ICOON_RAND, vak.width,
                     vak.height - MorvikKomponentAfbeeldingRenderer::HOOGTE - 2 * ICOON_RAND);
    return true;
}

// Finds the entry under a point by trying the rows in view, and returns -1 for a gap, the border
// or the empty part of the last row.
long AfbeeldingListCtrl::entryOp(const wxPoint& punt) const
{
    const size_t begin = GetVisibleRowsBegin();
    const size_t eind = std::min(GetVisibleRowsEnd() + 1, GetRowCount());
    const long perRij = geefPerRij();
    for (size_t rij = begin; rij < eind; ++rij)
        for (long k = static_cast<long>(rij) * perRij; k < std::min(GetItemCount(), static_cast<long>(rij + 1) * perRij); ++k)
        {
            wxRect vak;
            if (GetItemRect(k, vak) && vak.Contains(punt))
                return k;
        }
    return -1;
}

// Sends a list event from this window. It is handled before this returns, and as a command event
// it travels up through the panel to the dialog's event table.
void AfbeeldingListCtrl::meld(wxEventType soort, long item)
{
    wxListEvent melding(soort, GetId());
    melding.SetEventObject(this);
    melding.m_itemIndex = item;
    melding.m_item.SetId(item);
    ProcessWindowEvent(melding);
}

// The one place where a selection changes and is reported; -1 means no entry. Choosing the current
// entry again sends nothing.
void AfbeeldingListCtrl::kies(long item)
{
    if (item == gekozen)
        return;
    const long vorige = gekozen;
    // Set before the events go out, so that a handler asking the list sees the new selection.
    gekozen = item;
    Refresh();
    // The deselect event has to go first. The dialog sets its index to -1 on it, so from entry 2
    // to 5 the index runs 2, -1, 5; in the other order it would end at -1.
    if (vorige >= 0)
        meld(wxEVT_LIST_ITEM_DESELECTED, vorige);
    if (item >= 0)
    {
        // The chosen entry whole in sight.
        const size_t rij = static_cast<size_t>(item / geefPerRij());
        if (rij < GetVisibleRowsBegin())
            ScrollToRow(rij);
        wxRect vak;
        // Scrolls down a row at a time until the bottom of the entry is in view. It stops once the
        // entry's row is the top one, so a window lower than one entry does not scroll past it;
        // the count of steps bounds the loop as well.
        for (size_t stap = 0; stap < GetRowCount() && GetItemRect(item, vak) && vak.GetBottom() >= GetClientSize().y &&
                              GetVisibleRowsBegin() < rij;
             ++stap)
            ScrollToRow(GetVisibleRowsBegin() + 1);
        meld(wxEVT_LIST_ITEM_SELECTED, item);
    }
}

void AfbeeldingListCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    const long perRij = geefPerRij();
    // Goes one row beyond the visible end, limited to the rows there are, so a cut row at the
    // bottom is drawn too.
    const size_t eind = std::min(GetVisibleRowsEnd() + 1, GetRowCount());
    for (size_t rij = GetVisibleRowsBegin(); rij < eind; ++rij)
        for (long k = static_cast<long>(rij) * perRij; k < std::min(GetItemCount(), static_cast<long>(rij + 1) * perRij); ++k)
        {
            wxRect vak;
            wxRect icoon;
            wxRect naam;
            GetItemRect(k, vak, wxLIST_RECT_BOUNDS);
            GetItemRect(k, icoon, wxLIST_RECT_ICON);
            GetItemRect(k, naam, wxLIST_RECT_LABEL);
            const bool geselekteerd = k == gekozen;
            if (geselekteerd)
            {
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
                dc.DrawRectangle(vak);
            }
            const wxBitmap& duimnagel = duimnagels[static_cast<size_t>(k)];
            if (duimnagel.IsOk())
                dc.DrawBitmap(duimnagel, icoon.x + (icoon.width - duimnagel.GetWidth()) / 2,
                              icoon.y + (icoon.height - duimnagel.GetHeight()) / 2, true);
            dc.SetTextForeground(wxSystemSettings::GetColour(geselekteerd ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                           : wxSYS_COLOUR_LISTBOXTEXT));
            dc.DrawLabel(namen[static_cast<size_t>(k)], naam, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
        }
}

// Another width can mean another number of entries per row, so the rows are worked out again.
void AfbeeldingListCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
    pasRijenAan();
}

void AfbeeldingListCtrl::OnLinks(wxMouseEvent& event)
{
    event.Skip();
    // Takes the keyboard focus, so that the arrow keys work after a click.
    SetFocus();
    // A click beside the entries gives -1 and so clears the selection.
    kies(entryOp(event.GetPosition()));
}

void AfbeeldingListCtrl::OnDubbel(wxMouseEvent& event)
{
    const long item = entryOp(event.GetPosition());
    if (item < 0)
        return;
    // Selects before activating, so listeners have the selection first. Usually the first click of
    // the pair has done this already and kies returns at once.
    kies(item);
    meld(wxEVT_LIST_ITEM_ACTIVATED, item);
}

// Moves the selection by keyboard. With nothing chosen, an arrow key starts at the first entry.
// Enter activates the chosen entry and is consumed even when there is none; keys not listed are
// passed on.
void AfbeeldingListCtrl::OnToets(wxKeyEvent& event)
{
    const long perRij = geefPerRij();
    long item = gekozen;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT: item = gekozen < 0 ? 0 : gekozen - 1; break;
    case WXK_RIGHT: item = gekozen < 0 ? 0 : gekozen + 1; break;
    case WXK_UP: item = gekozen < 0 ? 0 : gekozen - perRij; break;
    case WXK_DOWN: item = gekozen < 0 ? 0 : gekozen + perRij; break;
    case WXK_HOME: item = 0; break;
    case WXK_END: item = GetItemCount() - 1; break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (gekozen >= 0)
            meld(wxEVT_LIST_ITEM_ACTIVATED, gekozen);
        return;
    default: event.Skip(); return;
    }
    // Keeps the target in range: with 7 entries at 3 per row, Down from 5 gives 8 and becomes 6,
    // and Up from 1 gives -2 and becomes 0. The test for an empty list is needed because
    // std::clamp is undefined when the upper bound is below the lower.
    if (GetItemCount() > 0)
        kies(std::clamp(item, 0L, GetItemCount() - 1));
}

// ------------------------------------------------------------ the dialog

wxIMPLEMENT_DYNAMIC_CLASS(ToonVerzamelingenAfbeeldingenDialoog, wxDialog);

// The handlers are tied to the window ids that CreateControls gives the controls, so the two must
// stay the same.
wxBEGIN_EVENT_TABLE(ToonVerzamelingenAfbeeldingenDialoog, wxDialog)
    EVT_CHOICE(ToonVerzamelingenAfbeeldingenDialoog::ID_VERZAMELINGKEUZE,
               ToonVerzamelingenAfbeeldingenDialoog::OnVerzamelingKeuzeIDSelected)
    EVT_LIST_ITEM_SELECTED(ToonVerzamelingenAfbeeldingenDialoog::ID_AFBEELDINGENLIJST,
                           ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDSelected)
    EVT_LIST_ITEM_DESELECTED(ToonVerzamelingenAfbeeldingenDialoog::ID_AFBEELDINGENLIJST,
                             ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDDeselected)
    EVT_LIST_ITEM_ACTIVATED(ToonVerzamelingenAfbeeldingenDialoog::ID_AFBEELDINGENLIJST,
                            ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDActivated)
    EVT_UPDATE_UI(wxID_OK, ToonVerzamelingenAfbeeldingenDialoog::OnOkUpdate)
wxEND_EVENT_TABLE()

ToonVerzamelingenAfbeeldingenDialoog::ToonVerzamelingenAfbeeldingenDialoog() = default;

ToonVerzamelingenAfbeeldingenDialoog::ToonVerzamelingenAfbeeldingenDialoog(
    wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& label, wxWindowID id, const wxString& titel,
    const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    // Comes first, because the lines below use the controls it makes.
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    vulVerzamelingKeuze(label);

    // Before the label is passed on, since zetVerzamelingKeuze returns at once when the list has
    // no application object.
    afbeeldingenLijst->zetApplikatie(applikatie);
    afbeeldingenLijst->zetVerzamelingKeuze(label);
}

bool ToonVerzamelingenAfbeeldingenDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                                  const wxPoint& positie, const wxSize& grootte, long stijl)
{
    // Keeps command events from the list and the choice from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ToonVerzamelingenAfbeeldingenDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    auto* keuzeRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(keuzeRij, 0, wxGROW | wxALL, 5);
    keuzeRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Collection")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    verzamelingKeuze = new wxChoice(paneel, ID_VERZAMELINGKEUZE);
    verzamelingKeuze->SetToolTip(_("Select the collection whose images will be displayed."));
    DesktopVasteKeuzeMaat::zet(verzamelingKeuze, FromDIP(200));
    keuzeRij->Add(verzamelingKeuze, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Needs a full repaint on resizing, because another width can move every entry to another
    // place.
    afbeeldingenLijst = new AfbeeldingListCtrl(paneel, ID_AFBEELDINGENLIJST, wxDefaultPosition, wxDefaultSize,
                                               wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE);
    // Three entries across and two rows and a half down at least; a larger
    // dialog shows more of both.
    afbeeldingenLijst->SetMinClientSize(afbeeldingenLijst->geefMaatVoor(KOLOMMEN, RIJEN));
    paneelSizer->Add(afbeeldingenLijst, 1, wxGROW | wxALL, 5);

    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("&OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Puts the buttons in the platform's usual order; it has to follow the last AddButton.
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

// Without an application object the choice stays empty.
void ToonVerzamelingenAfbeeldingenDialoog::vulVerzamelingKeuze(const wxString& label)
{
    verzamelingKeuze->Clear();
    if (!applikatie)
        return;
    verzamelingKeuze->Append(applikatie->geefVerzamelingLabels(1, wxEmptyString));
    // Exact and case-sensitive; no match selects nothing.
    for (unsigned int i = 0; i < verzamelingKeuze->GetCount(); ++i)
        if (verzamelingKeuze->GetString(i) == label)
        {
            // SetSelection sends no choice event, so the list is not loaded from here; the
            // constructor does that itself.
            verzamelingKeuze->SetSelection(static_cast<int>(i));
            break;
        }
}

// Returns a copy of the chosen picture in full, not its thumbnail, or an invalid image when the
// index points at no entry. The index fits afbeeldingen because the list adds pictures and
// thumbnails in pairs.
wxImage ToonVerzamelingenAfbeeldingenDialoog::geefAfbeelding() const
{
    const AfbeeldingLijst& afbeeldingen = afbeeldingenLijst->geefAfbeeldingen();
    if (geselekteerdeIndex < 0 || static_cast<size_t>(geselekteerdeIndex) >= afbeeldingen.GetCount())
        return wxImage();
    return afbeeldingen[static_cast<size_t>(geselekteerdeIndex)].geefKopie();
}

void ToonVerzamelingenAfbeeldingenDialoog::OnVerzamelingKeuzeIDSelected(wxCommandEvent&)
{
    // The index stays as it was: OK waits for a pick in the new content.
    afbeeldingenLijst->zetVerzamelingKeuze(verzamelingKeuze->GetStringSelection());
}

void ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDSelected(wxListEvent& event)
{
    geselekteerdeIndex = static_cast<int32_t>(event.GetIndex());
}

void ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDActivated(wxListEvent& event)
{
    // A double click picks as OK does.
    geselekteerdeIndex = static_cast<int32_t>(event.GetIndex());
    // EndModal may only be called on a dialog shown with ShowModal; otherwise just the index is
    // kept.
    if (IsModal())
        EndModal(wxID_OK);
}

void ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDDeselected(wxListEvent&)
{
    // When another entry is chosen, the select event follows directly and sets the new index. The
    // -1 remains only when the selection was cleared.
    geselekteerdeIndex = -1;
}

void ToonVerzamelingenAfbeeldingenDialoog::OnOkUpdate(wxUpdateUIEvent& event)
{
    // Asked again and again by wxWidgets' update events, so OK follows the selection without the
    // other handlers having to set it.
    event.Enable(afbeeldingenLijst && afbeeldingenLijst->GetSelectedItemCount() > 0);
}
