#ifndef TOONVERZAMELINGENAFBEELDINGEN_H
#define TOONVERZAMELINGENAFBEELDINGEN_H

// The collection picture gallery: a modal dialog that shows, as 100 x 100
// thumbnails, a collection's own picture and the pictures of its items,
// lets the user switch collections and pick one entry. The caller takes
// the full picture of the pick (geefAfbeelding) after wxID_OK. Nothing is
// written to the database or the configuration.

#include "morvikAfbeelding.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/vscroll.h>

#include <vector>

class MorvikApplikatie;
class wxChoice;
class wxPanel;

// The gallery: the thumbnails in rows as wide as the pane, the rows going
// down, so that the wheel scrolls them and a row cut by the bottom edge
// shows there is more. It keeps the full picture behind each entry: entry
// k shows thumbnail k and stands for picture k. A click or the arrow keys
// select (wxEVT_LIST_ITEM_SELECTED / _DESELECTED with the entry's index),
// a double click or Enter activates (wxEVT_LIST_ITEM_ACTIVATED); the names
// of the few list calls it answers are a list control's.
class AfbeeldingListCtrl : public wxVScrolledWindow
{
public:
    AfbeeldingListCtrl() = default;
    AfbeeldingListCtrl(wxWindow* ouder, wxWindowID id, const wxPoint& positie, const wxSize& grootte, long stijl);
    ~AfbeeldingListCtrl() override;

    void zetApplikatie(MorvikApplikatie* app) { applikatie = app; }
    // Fills the gallery for the collection with that label; on a failed
    // read of the items it keeps what it showed.
    void zetVerzamelingKeuze(const wxString& label);

    const AfbeeldingLijst& geefAfbeeldingen() const { return afbeeldingen; }

    long GetItemCount() const { return static_cast<long>(namen.size()); }
    wxString GetItemText(long item) const;
    // Only wxLIST_STATE_SELECTED counts; a change is reported as a click's.
    bool SetItemState(long item, long toestand, long masker);
    int GetSelectedItemCount() const { return gekozen >= 0 ? 1 : 0; }
    // In the window's own coordinates: the entry (wxLIST_RECT_BOUNDS), its
    // thumbnail (wxLIST_RECT_ICON) or its name (wxLIST_RECT_LABEL).
    bool GetItemRect(long item, wxRect& vak, int code = wxLIST_RECT_BOUNDS) const;
    void DeleteAllItems();

    // Entries in a row at the window's width, and the size of one entry.
    int geefPerRij() const;
    static wxSize geefEntryMaat(const wxWindow* venster);
    // Room for the given number of entries across and rows down.
    wxSize geefMaatVoor(int kolommen, double rijen) const;

protected:
    wxCoord OnGetRowHeight(size_t rij) const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLinks(wxMouseEvent& event);
    void OnDubbel(wxMouseEvent& event);
    void OnToets(wxKeyEvent& event);
    // The entry under a point of the window, -1 when none.
    long entryOp(const wxPoint& punt) const;
    void kies(long item);
    void meld(wxEventType soort, long item);
    void pasRijenAan();

    MorvikApplikatie* applikatie = nullptr;
    AfbeeldingLijst afbeeldingen;
    std::vector<wxBitmap> duimnagels;
    std::vector<wxString> namen;
    long gekozen = -1;
};

class ToonVerzamelingenAfbeeldingenDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ToonVerzamelingenAfbeeldingenDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TOONVERZAMELINGENAFBEELDINGEN = 10000,
        ID_AFBEELDINGENLIJST = 10001,
        ID_PANEEL = 10002,
        ID_VERZAMELINGKEUZE = 142
    };

    ToonVerzamelingenAfbeeldingenDialoog();
    ToonVerzamelingenAfbeeldingenDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& label,
                                         wxWindowID id = ID_TOONVERZAMELINGENAFBEELDINGEN,
                                         const wxString& titel = _("Display collection images"),
                                         const wxPoint& positie = wxDefaultPosition,
                                         const wxSize& grootte = wxSize(400, 300),
                                         long stijl = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                      wxTAB_TRAVERSAL);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // A deep copy, with its type, of the full picture of the selected
    // entry; an invalid image while none is selected.
    wxImage geefAfbeelding() const;

    void OnVerzamelingKeuzeIDSelected(wxCommandEvent& event);
    void OnAfbeeldingenLijstIDSelected(wxListEvent& event);
    void OnAfbeeldingenLijstIDDeselected(wxListEvent& event);
    void OnAfbeeldingenLijstIDActivated(wxListEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);

    // For those who look in.
    wxChoice* geefVerzamelingKeuze() const { return verzamelingKeuze; }
    AfbeeldingListCtrl* geefAfbeeldingenLijst() const { return afbeeldingenLijst; }
    int32_t geefGeselekteerdeIndex() const { return geselekteerdeIndex; }

private:
    void vulVerzamelingKeuze(const wxString& label);

    MorvikApplikatie* applikatie = nullptr;
    wxPanel* paneel = nullptr;
    wxChoice* verzamelingKeuze = nullptr;
    AfbeeldingListCtrl* afbeeldingenLijst = nullptr;
    int32_t geselekteerdeIndex = -1;
};

#endif
