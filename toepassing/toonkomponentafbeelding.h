#ifndef TOONKOMPONENTAFBEELDING_H
#define TOONKOMPONENTAFBEELDING_H

// The image viewer and editor: a modeless window beside the main window
// that shows the picture of the item selected in the grid and lets the
// user fit, rotate, rescale, reset, estimate, clear, print, open, save,
// copy, paste, drop and drag it, and store it as the item's picture. The
// main window builds it once, hidden, and feeds it (toonAfbeelding,
// zetKomponent, toonGeenAfbeelding, zetKomponentGeselekteerd); closing it
// only hides it. Its commands are in toonkomponentafbeeldingOpdrachten.cpp.
// GUI thread only.

#include "morvikTypes.h"

#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdint>
#include <functional>

class MorvikApplikatie;
class ToonKomponentAfbeelding;
class ToonKomponentAfbeeldingHaak;
class wxBoxSizer;
class wxChoice;
class wxGenericStaticBitmap;
class wxPanel;
class wxScrolledWindow;
class wxSplitterWindow;
class wxStaticText;
class wxToolBar;

// Files dropped on the picture: exactly one is taken.
class ToonKomponentPlaatjesDropping : public wxFileDropTarget
{
public:
    explicit ToonKomponentPlaatjesDropping(ToonKomponentAfbeelding* vertoning) : vertoning(vertoning) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;

private:
    ToonKomponentAfbeelding* vertoning;
};

class ToonKomponentAfbeelding : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ToonKomponentAfbeelding);
    wxDECLARE_EVENT_TABLE();
    friend class ToonKomponentPlaatjesDropping;

public:
    enum
    {
        ID_TOOLBAR = 10001,
        ID_SCROLPANEEL = 10002,
        ID_PASVENSTERAAN = 10003,
        ID_GEWIJZIGDINFO = 10004,
        ID_ROTEER = 10005,
        ID_GROOTTE = 10006,
        ID_ONDERPANEEL = 10007,
        ID_SPLITTER = 10008,
        ID_BOVENPANEEL = 10009,
        ID_GEWIJZIGDEGROOTTE = 10010,
        ID_ORIGINELEGROOTTE = 10011,
        ID_IMPORTEER = 10021,
        ID_AFBEELDING = 10022,
        ID_ORIGINEELINFO = 10032,
        ID_HERSCHAAL = 10035,
        ID_AFBEELDINGVERTONING = 542
    };
    // Positions of the size choice.
    enum
    {
        GROOTTE_RUST = 0,
        GROOTTE_100 = 1,
        GROOTTE_AUTO = 6,
        GROOTTE_EIGEN = 7
    };
    // Above this many kB the user is asked before the picture is stored.
    static constexpr unsigned int GROTE_AFBEELDING_KB = 256;

    ToonKomponentAfbeelding();
    ToonKomponentAfbeelding(wxWindow* ouder, MorvikApplikatie* applikatie, ToonKomponentAfbeeldingHaak* haak,
                            wxWindowID id = ID_AFBEELDINGVERTONING,
                            const wxString& titel = _("Display the associated image"),
                            const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxDefaultSize,
                            long stijl = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX |
                                         wxMINIMIZE_BOX | wxDIALOG_NO_PARENT | wxTAB_TRAVERSAL);
    ~ToonKomponentAfbeelding() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // ---- Entry points of the main window.
    void toonAfbeelding(const wxImage& afbeelding, const Komponent& komponent);
    void zetKomponent(const Komponent& komponent);
    void toonGeenAfbeelding(bool zonderVraag);
    void zetKomponentGeselekteerd(bool geselekteerd) { komponentGeselekteerd = geselekteerd; }
    bool heeftAfbeelding() const { return !geenAfbeelding; }
    // The shown picture typed PNG (the placeholder while none is shown).
    wxImage geefAfbeelding() const;
    void zetAchtergrondKleur(const wxColour& kleur);

    // ---- Shared by the commands.
    int zetBitmap(const wxImage& afbeelding);
    int leesBitmap(wxImage& afbeelding);
    int berekenAfbeeldingGrootte(const wxImage& afbeelding, unsigned int& kiloBytes);
    void toonAfbeeldingInformatie(const wxImage& afbeelding);
    void pasVensterAan();
    void vraagOpslaanGewijzigdeAfbeelding();

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    // ---- Handlers (this file).
    void OnCloseWindow(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnImporteerAfbeeldingIDClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnAfbeeldingGetoondUpdate(wxUpdateUIEvent& event);
    void OnHerschaalUpdate(wxUpdateUIEvent& event);
    void OnUndoUpdate(wxUpdateUIEvent& event);
    void OnImporteerAfbeeldingUpdate(wxUpdateUIEvent& event);
    void OnRemoveUpdate(wxUpdateUIEvent& event);
    void OnPasteUpdate(wxUpdateUIEvent& event);
    // Paste is offered while the clipboard holds a picture; the toolkit is
    // asked in the background and the answer kept, so that the update rule
    // never opens the clipboard.
    void vraagKlembordOp();
    void OnKlembord(wxClipboardEvent& event);
    void OnActivate(wxActivateEvent& event);
    // ---- Handlers of the commands (toonkomponentafbeeldingOpdrachten.cpp).
    void OnPasVensterAanIDClick(wxCommandEvent& event);
    void OnRoteerIDClick(wxCommandEvent& event);
    void OnVeranderAfbeeldingGrootteIDSelected(wxCommandEvent& event);
    void OnHerschaalIDClick(wxCommandEvent& event);
    void OnUndoClick(wxCommandEvent& event);
    void OnAboutClick(wxCommandEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnPrintClick(wxCommandEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnSaveasClick(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnPasteClick(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    // ---- Seams for what the toolkit makes native. Printing shows the
    // print dialog: a test records the page file (false: nothing printed).
    // A drag runs the platform's modal drag loop: a test answers it.
    std::function<bool(const wxString& paginaBestand)> drukAfNaad;
    std::function<wxDragResult(wxDataObject& data)> sleepNaad;

    // ---- For those who look in.
    int32_t isAfbeeldingGewijzigd() const { return afbeeldingGewijzigd; }
    bool isKomponentGeselekteerd() const { return komponentGeselekteerd; }
    const Komponent& geefKomponent() const { return komponent; }
    const wxImage& geefOrigineleAfbeelding() const { return origineleAfbeelding; }
    const wxImage& geefGetoondeAfbeelding() const { return getoondeAfbeelding; }
    const wxFileName& geefLaatstGeladenPad() const { return laatstGeladenPad; }
    wxChoice* geefGrootteKeuze() const { return grootteKeuze; }
    wxToolBar* geefToolBar() const { return toolBar; }
    wxSplitterWindow* geefSplitter() const { return splitter; }
    wxPanel* geefOnderPaneel() const { return onderPaneel; }

protected:
    void Init();
    // The picture in, from outside (open, paste, drop): the question
    // first, then shown as the new original, modified.
    bool neemAfbeeldingOp(const wxImage& afbeelding);
    // The store of "Use as item image" and of a Yes to the question.
    // uitgesteld: the item and picture as they were when Yes was answered;
    // the viewer's own state is touched only when it still shows them.
    void slaAfbeeldingOp(const Komponent& voor, const wxImage& afbeelding, uint64_t staat);
    // The size choice at that position, from the original.
    void pasGrootteToe(int positie);
    // Whether changes may be stored (a writable open database).
    bool isSchrijfbaar() const;
    bool isOpTeSlaan() const;
    // The format a picture is stored in: its own, or PNG for a format
    // whose writer is not one we store (GIF, say).
    static wxBitmapType opslagType(const wxImage& afbeelding);
    void zetSash();
    void startSleep();
    // Counts every change of item or shown picture, so that a deferred
    // store can tell whether the viewer still shows what it stored.
    void nieuweStaat() { ++staatTeller; }

    ToonKomponentAfbeeldingHaak* hoofdVenster;
    MorvikApplikatie* applikatie;
    bool geenAfbeelding;
    bool komponentGeselekteerd;
    int32_t afbeeldingGewijzigd;
    Komponent komponent;
    wxImage origineleAfbeelding;
    wxFileName laatstGeladenPad;
    // The picture the control shows, as it was handed to zetBitmap.
    wxImage getoondeAfbeelding;
    // Set once an item was handed in (toonAfbeelding, zetKomponent): the
    // empty item the window starts with is never stored to.
    bool komponentGezet;
    uint64_t staatTeller;
    // A press on the picture starts a drag once the pointer moved past
    // the drag threshold.
    bool sleepKlaar;
    wxPoint sleepBegin;
    bool plakbaar;

    wxSplitterWindow* splitter;
    wxPanel* bovenPaneel;
    wxPanel* onderPaneel;
    wxToolBar* toolBar;
    wxChoice* grootteKeuze;
    wxScrolledWindow* scrolPaneel;
    wxGenericStaticBitmap* afbeeldingControl;
    wxBoxSizer* afbeeldingRij;
    wxStaticText* origineelInfo;
    wxStaticText* gewijzigdInfo;
    wxStaticText* origineleGrootte;
    wxStaticText* gewijzigdeGrootte;
};

#endif
