#ifndef TOONVERZAMELINGENAFBEELDINGEN_H
#define TOONVERZAMELINGENAFBEELDINGEN_H

// The collection picture gallery: a modal dialog that shows, as 100 x 100
// thumbnails, a collection's own picture and the pictures of its items,
// lets the user switch collections and pick one entry. The caller takes
// the full picture of the pick (geefAfbeelding) after wxID_OK. Nothing is
// written to the database or the configuration.

#include "morvikAfbeelding.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>

class MorvikApplikatie;
class wxChoice;
class wxPanel;

// The gallery list: an icon-mode list that keeps the full picture behind
// each entry. Entry k shows thumbnail k and stands for picture k.
class AfbeeldingListCtrl : public wxListCtrl
{
public:
    AfbeeldingListCtrl() = default;
    AfbeeldingListCtrl(wxWindow* ouder, wxWindowID id, const wxPoint& positie, const wxSize& grootte, long stijl);
    ~AfbeeldingListCtrl() override;

    void zetApplikatie(MorvikApplikatie* app) { applikatie = app; }
    void zetBeeldLijst(wxImageList* lijst) { beeldLijst = lijst; }
    // Fills the gallery for the collection with that label; on a failed
    // read of the items it keeps what it showed.
    void zetVerzamelingKeuze(const wxString& label);

    const AfbeeldingLijst& geefAfbeeldingen() const { return afbeeldingen; }

private:
    MorvikApplikatie* applikatie = nullptr;
    AfbeeldingLijst afbeeldingen;
    wxImageList* beeldLijst = nullptr;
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
