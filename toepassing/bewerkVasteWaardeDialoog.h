#ifndef BEWERKVASTEWAARDEDIALOOG_H
#define BEWERKVASTEWAARDEDIALOOG_H

// The descriptor editor: one package, manufacturer or location with its
// name, the collection type that may use it, a URL, a summary and a
// picture. It edits its own copy of the record and never touches the
// database; the caller reads the copy back with geefVasteWaarde after
// wxID_OK and stores it. A picture the user did not replace or clear comes
// back as it was handed in: the 400-pixel copy is only what the dialog shows.

#include "morvikTypes.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

class MorvikApplikatie;
class MorvikVensterHaak;
class wxButton;
class wxChoice;
class wxPanel;
class wxTextCtrl;
class wxCommandEvent;
class wxUpdateUIEvent;

// The picture of the dialog: a window of its own, painted, so that it can
// take drops (GTK gives a static bitmap no window). A tall picture scrolls
// rather than pushing the dialog off an 800 x 600 screen.
class VasteWaardePlaatje : public wxScrolledCanvas
{
public:
    VasteWaardePlaatje(wxWindow* ouder, wxWindowID id, const wxBitmap& bitmap);
    void zetBitmap(const wxBitmap& nieuw);
    const wxBitmap& geefBitmap() const { return bitmap; }

    static constexpr int MAXIMALE_HOOGTE = 240;

private:
    void OnDraw(wxDC& dc) override;
    wxBitmap bitmap;
};

class BewerkVasteWaardeDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(BewerkVasteWaardeDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    BewerkVasteWaardeDialoog();
    BewerkVasteWaardeDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, MorvikVensterHaak* hoofdVenster,
                             const VasteWaarde& waarde, wxWindowID id = 10000,
                             const wxString& titel = wxEmptyString, const wxPoint& positie = wxDefaultPosition,
                             const wxSize& grootte = wxSize(400, 300),
                             long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~BewerkVasteWaardeDialoog() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();
    static wxBitmap GetBitmapResource(const wxString& naam);

    // The edited record; meaningful after wxID_OK.
    VasteWaarde geefVasteWaarde() const { return vasteWaarde; }
    // Takes a loaded picture (a drop) as the descriptor's picture; false
    // for an image that is not valid.
    bool laadAfbeelding(const wxImage& afbeelding);

    // Scales a picture in place to the shown width (400 pixels, height by
    // the aspect ratio); 2 when it cannot be (a height of 0, or more pixels
    // than a picture may have).
    static int schaalNaarPlaatjesBreedte(wxImage& afbeelding);
    static constexpr int PLAATJES_BREEDTE = 400;

    void OnVeldGewijzigd(wxCommandEvent& event);
    void OnFindClick(wxCommandEvent& event);
    void OnFindUpdate(wxUpdateUIEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnOpenUpdate(wxUpdateUIEvent& event);
    void OnSaveasClick(wxCommandEvent& event);
    void OnSaveasUpdate(wxUpdateUIEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnClearUpdate(wxUpdateUIEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);

protected:
    void vulDialoog();
    bool isSchrijfbaar() const;
    // Shows a scaled picture as the user's new one.
    void toonNieuweAfbeelding(const wxImage& geschaald);

    wxPanel* paneel = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxChoice* soortKeuze = nullptr;
    wxTextCtrl* urlVeld = nullptr;
    wxTextCtrl* beschrijvingVeld = nullptr;
    wxButton* openKnop = nullptr;
    wxButton* wisKnop = nullptr;
    VasteWaardePlaatje* plaatje = nullptr;
    MorvikVensterHaak* hoofdVenster = nullptr;
    MorvikApplikatie* applikatie = nullptr;
    VasteWaarde vasteWaarde;
    int afbeeldingAanwezig = 0;
    bool gewijzigd = false;
    // Set by Open, a drop or Clear: only then does OK replace the record's
    // picture, with nieuweAfbeelding (none after Clear).
    bool afbeeldingVeranderd = false;
    wxImage nieuweAfbeelding;
};

class BewerkVasteWaardeDialoogPlaatjesDropping : public wxFileDropTarget
{
public:
    explicit BewerkVasteWaardeDialoogPlaatjesDropping(BewerkVasteWaardeDialoog* dialoog) : dialoog(dialoog) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;

private:
    BewerkVasteWaardeDialoog* dialoog;
};

#endif
