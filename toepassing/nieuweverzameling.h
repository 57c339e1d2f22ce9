#ifndef NIEUWEVERZAMELING_H
#define NIEUWEVERZAMELING_H

// The dialog for one collection: its name (label), type, currency, summary,
// picture and whether its descriptors are universal. One dialog serves new,
// duplicate (new mode, filled from a copy without table name and label) and
// edit. It stores nothing: after wxID_OK the caller reads geefVerzameling
// and stores the record. A label of blanks or used by another collection is
// refused in both modes; a check that could not run refuses the name as well.

#include "morvikAfbeeldingVeld.h"
#include "morvikTypes.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dnd.h>

#include <cstdint>
#include <vector>

class MorvikApplikatie;
class wxBitmapButton;
class wxChoice;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxToggleButton;
class wxBoxSizer;

#define ID_NIEUWEVERZAMELING 10000
#define ID_NIEUWEVERZAMELING_PANEEL 10001
#define ID_NIEUWEVERZAMELING_NAAM 10002
#define ID_NIEUWEVERZAMELING_BESCHRIJVING 10003
#define ID_NIEUWEVERZAMELING_SOORT 10004
#define ID_KIESVALUTA 10005
#define ID_NIEUWEVERZAMELING_UNIVERSEEL 10007
#define ID_NIEUWEVERZAMELING_AFBEELDING 10029
#define ID_NIEUWEVERZAMELING_VALUTA 10031
#define SYMBOL_NIEUWEVERZAMELING_STYLE \
    (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL | wxSTAY_ON_TOP)

class NieuweVerzameling : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(NieuweVerzameling);
    wxDECLARE_EVENT_TABLE();

public:
    NieuweVerzameling();
    NieuweVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie, bool bewerken,
                      wxWindowID id = ID_NIEUWEVERZAMELING, const wxString& titel = wxEmptyString,
                      const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxDefaultSize,
                      long stijl = SYMBOL_NIEUWEVERZAMELING_STYLE);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Fills the dialog from a record (before ShowModal). In edit mode the
    // record's table name marks its own label as allowed.
    void zetVerzameling(const Verzameling& verzameling);
    // Labels the earlier dialogs of the same command gave and that are not
    // stored yet: OK refuses them as it refuses a stored one.
    void zetVoorlopigeLabels(const std::vector<VoorlopigLabel>& labels) { voorlopig = labels; }
    // The entered collection; naam and zicht are left for the caller.
    Verzameling geefVerzameling() const;
    // The selected type: the stored name, or its translation.
    wxString geefGekozenSoort(bool vertaald) const;

    // Called by the drop target with a decoded file.
    bool laadAfbeelding(const wxImage& afbeelding);
    int32_t geefAfbeeldingGezet() const { return afbeeldingVeld.geefAfbeeldingGezet(); }
    MorvikAfbeeldingVeld& geefAfbeeldingVeld() { return afbeeldingVeld; }

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    void OnAddClick(wxCommandEvent& event);
    void OnAddUpdate(wxUpdateUIEvent& event);
    void OnKiesValutaIDClick(wxCommandEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnOpenUpdate(wxUpdateUIEvent& event);
    void OnSaveasClick(wxCommandEvent& event);
    void OnSaveasUpdate(wxUpdateUIEvent& event);
    void OnPasteClick(wxCommandEvent& event);
    void OnPasteUpdate(wxUpdateUIEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnFindClick(wxCommandEvent& event);
    void OnFindUpdate(wxUpdateUIEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);

    // Controls, owned by the window hierarchy.
    wxPanel* paneel = nullptr;
    wxBoxSizer* paneelSizer = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxChoice* soortKeuze = nullptr;
    wxStaticText* valutaLabel = nullptr;
    wxTextCtrl* beschrijvingVeld = nullptr;
    wxButton* openKnop = nullptr;
    wxBitmapButton* vindKnop = nullptr;
    MorvikAfbeeldingPaneel* afbeeldingPaneel = nullptr;
    wxToggleButton* universeelKnop = nullptr;

private:
    void vulSoorten();
    void OnActivate(wxActivateEvent& event);
    void OnKlembord(wxClipboardEvent& event);

    wxString naamTekst;
    MorvikApplikatie* applikatie = nullptr;
    bool bewerken = false;
    // Edit mode: the table name and label of the collection being changed.
    wxString eigenNaam;
    wxString eigenLabel;
    std::vector<VoorlopigLabel> voorlopig;
    MorvikAfbeeldingVeld afbeeldingVeld;
    wxArrayString opgeslagenSoorten;
};

class NieuweVerzamelingPlaatjesDropping : public wxFileDropTarget
{
public:
    explicit NieuweVerzamelingPlaatjesDropping(NieuweVerzameling* dialoog) : dialoog(dialoog) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;

private:
    NieuweVerzameling* dialoog;
};

#endif
