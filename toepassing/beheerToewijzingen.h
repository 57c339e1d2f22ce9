#ifndef BEHEERTOEWIJZINGEN_H
#define BEHEERTOEWIJZINGEN_H

// The assignment manager: the items the main window hands in on the left,
// the lines of the chosen project on the right, and the arrow buttons
// between them that assign and remove at once. Every write goes to the
// database straight away; the caller holds a save point around the whole
// dialog, releases it after wxID_OK and rolls back to it after wxID_CANCEL
// (the Cancel button, Escape, or the window manager closing the dialog).
//
// The search field, or the batch list in the collapsible pane, narrows both
// lists. The revert button takes back exactly the lines the last
// assignment added, from the project they were added to.

#include "morvikTypes.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MorvikApplikatie;
class wxBitmapButton;
class wxBitmapToggleButton;
class wxBoxSizer;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxDatePickerCtrl;
class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxSearchCtrl;
class wxSpinCtrl;
class wxStaticBitmap;
class wxTextCtrl;

#define SYMBOL_BEHEERTOEWIJZINGEN_STYLE \
    (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxSTAY_ON_TOP | wxTAB_TRAVERSAL)

class BeheerToewijzingen : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(BeheerToewijzingen);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_BEHEERTOEWIJZINGEN = 10000,
        ID_PANEEL = 10001,
        ID_STICKY = 10002,
        ID_PROJEKTKEUZE = 10003,
        ID_KOMPONENTLIJST = 10004,
        ID_PROJEKTLIJST = 10005,
        ID_WISSELEKTIE = 10006,
        ID_AANTAL = 10007,
        ID_DATUM = 10008,
        ID_KOMMENTAAR = 10009,
        ID_HOOFDLETTERS = 10010,
        ID_ZOEKLIJSTPANEEL = 10011,
        ID_KOPIEERONGEMERKT = 10012,
        ID_ZOEKLIJST = 10025,
        ID_LAADZOEKLIJST = 10026,
        ID_WISZOEKLIJST = 10027,
        ID_VERGELIJKZOEKLIJST = 10028,
        ID_PROJEKTAFBEELDING = 10030,
        ID_VOEGZOEKLIJSTVELDTOE = 10244,
        ID_VERWIJDERZOEKLIJSTVELD = 10245,
        ID_WISSELVINKJES = 10246
    };

    BeheerToewijzingen();
    BeheerToewijzingen(wxWindow* ouder, MorvikApplikatie* applikatie, const KomponentLijst& komponenten,
                       wxWindowID id = ID_BEHEERTOEWIJZINGEN, const wxString& titel = wxEmptyString,
                       const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxDefaultSize,
                       long stijl = SYMBOL_BEHEERTOEWIJZINGEN_STYLE);
    ~BeheerToewijzingen() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    static wxBitmap GetBitmapResource(const wxString& naam);

    // ---- Filling the two lists (beheerToewijzingenFilter.cpp).
    void vergelijkZoekLijst();
    void vulProjektAanwezigLijst();

    // ---- The writes (beheerToewijzingenSchrijven.cpp).
    // False, with the dialog left as it is, when the quantity typed is
    // refused; true otherwise (also when there was nothing to assign).
    bool verwerkToewijzingen();
    void draaiTerugToewijzingen();
    void leesGeselekteerdeKomponenten();
    void leesGeselekteerdeProjektOnderdelen();

    // The project the dialog works on; null when no project could be read.
    const Projekt* geefGekozenProjekt() const;

    // ---- Handlers.
    void OnApplyClick(wxCommandEvent& event);
    void OnApplyUpdate(wxUpdateUIEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnRemoveUpdate(wxUpdateUIEvent& event);
    void OnDraaiTerugClick(wxCommandEvent& event);
    void OnDraaiTerugUpdate(wxUpdateUIEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnAantalIDUpdate(wxUpdateUIEvent& event);
    void OnProjektLijstIDColClick(wxListEvent& event);
    void OnProjektKeuzeIDSelected(wxCommandEvent& event);
    void OnSelectAllClick(wxCommandEvent& event);
    void OnWisSelektieIDClick(wxCommandEvent& event);
    void OnFindSearch(wxCommandEvent& event);
    void OnFindText(wxCommandEvent& event);
    void OnFindUpdate(wxUpdateUIEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnClearUpdate(wxUpdateUIEvent& event);
    void OnZoekLijstPaneelIDChanged(wxCollapsiblePaneEvent& event);
    void OnZoekLijstIDSelected(wxCommandEvent& event);
    void OnZoekLijstIDDoubleClicked(wxCommandEvent& event);
    void OnVerwijderZoekLijstVeldIDClick(wxCommandEvent& event);
    void OnVerwijderZoekLijstVeldIDUpdate(wxUpdateUIEvent& event);
    void OnVoegZoekLijstVeldToeIDClick(wxCommandEvent& event);
    void OnLaadZoekLijstIDClick(wxCommandEvent& event);
    void OnLaadZoekLijstIDUpdate(wxUpdateUIEvent& event);
    void OnWisZoekLijstIDClick(wxCommandEvent& event);
    void OnWisselVinkjesIDClick(wxCommandEvent& event);
    void OnVergelijkZoekLijstIDClick(wxCommandEvent& event);
    void OnKopieerOngemerkteZoekLijstVeldenIDClick(wxCommandEvent& event);
    void OnZoekLijstGevuldUpdate(wxUpdateUIEvent& event);
    // Without a close box the window manager can still close the dialog:
    // that is a cancel, so the caller rolls back.
    void OnCloseWindow(wxCloseEvent& event);

    // Appends a pasted text to the batch list: one entry per line, a run of
    // blank lines counting as one empty entry, CR LF as a line break.
    void voegPlakTekstToe(const wxString& tekst);

    wxPanel* paneel = nullptr;
    wxListCtrl* komponentLijst = nullptr;
    wxSpinCtrl* aantalVeld = nullptr;
    wxCheckBox* stickyVakje = nullptr;
    wxDatePickerCtrl* datumVeld = nullptr;
    wxTextCtrl* kommentaarVeld = nullptr;
    wxBitmapButton* toewijsKnop = nullptr;
    wxListCtrl* projektLijstVeld = nullptr;
    wxSearchCtrl* zoekVeld = nullptr;
    wxCollapsiblePane* zoekLijstPaneel = nullptr;
    // What the dialog grew when the batch pane opened, given back when it closes.
    int paneelGroei = 0;
    // The largest the dialog grows to (DIP): an 800x600 screen.
    static constexpr int MAX_DIALOOG_BREEDTE = 800;
    static constexpr int MAX_DIALOOG_HOOGTE = 600;
    wxBoxSizer* zoekLijstPaneelSizer = nullptr;
    wxCheckListBox* zoekLijst = nullptr;
    wxBitmapToggleButton* hoofdletterKnop = nullptr;
    wxChoice* projektKeuze = nullptr;
    wxStaticBitmap* projektAfbeelding = nullptr;

    MorvikApplikatie* applikatie = nullptr;
    KomponentLijst alleKomponenten;
    KomponentLijst selekteerbareKomponenten;
    KomponentLijst laatstToegewezenKomponenten;
    ProjektOnderdeelLijst alleProjektOnderdelen;
    ProjektOnderdeelLijst getoondeProjektOnderdelen;
    ProjektOnderdeelLijst teVerwijderenProjektOnderdelen;
    ProjektLijst projektLijst;
    wxArrayString projektLabels;
    uint16_t sorteerKolom = 1;
    int32_t sorteerRichting = 1;
    bool alleProjektenWasGekozen = false;

    // What the revert takes back: the project of the last assignment and
    // the lines it added there (not the lines that were there before).
    Projekt laatstToegewezenProjekt;
    ProjektOnderdeelLijst laatstToegevoegdeOnderdelen;

private:
    // The search texts of a refill: the search field's text while the pane
    // is collapsed, else the batch entries (one empty text for none).
    wxArrayString geefZoekTeksten() const;
    bool isHoofdletterGevoelig() const;
    bool isZoekLijstOpen() const;
    // Sets the mark of the first batch entry that equals the text.
    void vinkZoekTekst(const wxString& tekst, bool hoofdletters);
    // Both lists again, the project's lines first.
    void vulBeideLijsten();
    // Fits the dialog to its contents with room for the open batch pane.
    void pasGrootteAan();
    void pasHoogteAanPaneel(bool open);
    // Column widths that show both the header and the longest text; the
    // list (and the dialog) grow so that its columns need no scrolling,
    // within what an 800x600 screen holds.
    void pasKolommenAan(wxListCtrl* lijst);

    // The project's items as "label|name|package" keys (name and package
    // folded as the database compares them), read in one query. False when
    // the read failed.
    bool leesProjektSleutels(const Projekt& projekt, std::unordered_set<wxString>& sleutels);
    wxString geefSleutel(const Komponent& komponent);
    static wxString geefSleutel(const wxString& label, const wxString& naam, const wxString& verpakking);
    // How many items of the labelled collection have this name and package
    // (folded); each collection is read once per chosen project.
    int telOnderdelen(const wxString& label, const wxString& naam, const wxString& verpakking);

    // Collection labels by table name, read once per dialog run.
    std::unordered_map<wxString, wxString> verzamelingLabels;
    // Per collection label: folded "name|package" -> number of items.
    std::unordered_map<wxString, std::unordered_map<wxString, int>> onderdeelTellingen;
    wxString getelProjekt;
    // Lines whose item is gone and which the user chose to keep: asked once.
    std::unordered_set<wxString> behoudenOntbrekend;
    // No refill starts while one runs (progress dialogs pump events).
    bool bezigMetVullen = false;
    // Set once an assignment, a removal or a revert was written here: only
    // OK keeps it, so every other end asks first.
    bool hierGewijzigd = false;
};

#endif
