#ifndef NIEUWPROJEKT_H
#define NIEUWPROJEKT_H

// The dialog for one project: its name (label), summary, the captions of
// its three comment columns and its picture. The twin of the collection
// dialog: new, duplicate and edit; it stores nothing, the caller reads
// geefProjekt after wxID_OK. A label used by another project is refused in
// both modes (exact, letter case counts); a check that could not run
// refuses the name as well.

#include "morvikAfbeeldingVeld.h"
#include "morvikTypes.h"

#include <wx/dialog.h>
#include <wx/dnd.h>

#include <cstdint>

class MorvikApplikatie;
class wxBitmapButton;
class wxPanel;
class wxTextCtrl;

#define ID_NIEUWPROJEKT 10000
#define ID_NIEUWPROJEKT_PANEEL 10001
#define ID_NIEUWPROJEKT_NAAM 10002
#define ID_NIEUWPROJEKT_BESCHRIJVING 10003
#define ID_NIEUWPROJEKT_KOMMENTAAR 10004
#define ID_NIEUWPROJEKT_KOMMENTAAR2 10005
#define ID_NIEUWPROJEKT_KOMMENTAAR3 10006
#define ID_NIEUWPROJEKT_AFBEELDING 10030
#define SYMBOL_NIEUWPROJEKT_STYLE (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL)

class NieuwProjekt : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(NieuwProjekt);
    wxDECLARE_EVENT_TABLE();

public:
    NieuwProjekt();
    NieuwProjekt(wxWindow* ouder, MorvikApplikatie* applikatie, bool bewerken, wxWindowID id = ID_NIEUWPROJEKT,
                 const wxString& titel = wxEmptyString, const wxPoint& positie = wxDefaultPosition,
                 const wxSize& grootte = wxSize(200, 150), long stijl = SYMBOL_NIEUWPROJEKT_STYLE);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Fills the dialog from a record (before ShowModal). In edit mode the
    // record's table name marks its own label as allowed.
    void zetProjekt(const Projekt& projekt);
    // The entered project; naam, zicht and the dates are left for the
    // caller. No picture chosen (or cleared): an invalid image.
    Projekt geefProjekt() const;

    bool laadAfbeelding(const wxImage& afbeelding);
    int32_t geefAfbeeldingGezet() const { return afbeeldingVeld.geefAfbeeldingGezet(); }
    MorvikAfbeeldingVeld& geefAfbeeldingVeld() { return afbeeldingVeld; }

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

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

    wxPanel* paneel = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxTextCtrl* beschrijvingVeld = nullptr;
    wxTextCtrl* kommentaarVeld = nullptr;
    wxTextCtrl* kommentaar2Veld = nullptr;
    wxTextCtrl* kommentaar3Veld = nullptr;
    wxBitmapButton* vindKnop = nullptr;
    MorvikAfbeeldingPaneel* afbeeldingPaneel = nullptr;

private:
    void OnActivate(wxActivateEvent& event);
    void OnKlembord(wxClipboardEvent& event);

    wxString naamTekst;
    MorvikApplikatie* applikatie = nullptr;
    bool bewerken = false;
    wxString eigenNaam;
    wxString eigenLabel;
    MorvikAfbeeldingVeld afbeeldingVeld;
};

class NieuwProjektPlaatjesDropping : public wxFileDropTarget
{
public:
    explicit NieuwProjektPlaatjesDropping(NieuwProjekt* dialoog) : dialoog(dialoog) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;

private:
    NieuwProjekt* dialoog;
};

#endif
