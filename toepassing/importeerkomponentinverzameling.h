#ifndef IMPORTEERKOMPONENTINVERZAMELING_H
#define IMPORTEERKOMPONENTINVERZAMELING_H

// The dialog in which the user completes one item before it is imported:
// Import (wxID_OK), Skip (wxID_IGNORE) or Cancel the whole run. It never
// adds the item: the caller reads it back with geefKomponent. On Import it
// adds the package, manufacturer and location names to their descriptor
// tables, in the caller's transaction. Two forms: from an item record, or
// from a picture and a collection label. The same object may be shown
// again; its fields keep what the user left in them.

#include "morvikTypes.h"

#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/image.h>

#include <cstdint>
#include <functional>
#include <memory>

class MorvikApplikatie;
class wxBitmapButton;
class wxComboBox;
class wxMenu;
class wxPanel;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

#define SYMBOL_IMPORTEERKOMPONENTINVERZAMELING_STYLE \
    (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class ImporteerKomponentInVerzameling : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ImporteerKomponentInVerzameling);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_IMPORTEERKOMPONENT = 10000,
        ID_PANEEL = 10001,
        ID_NAAM = 10002,
        ID_LOKATIE = 10003,
        ID_OVERSLAAN = 10004,
        ID_VERPAKKING = 10005,
        ID_FABRIKANT = 10006,
        ID_STREEPJESKODE = 10007,
        ID_AANTAL = 10008,
        ID_BESCHRIJVING = 10009,
        ID_EENHEIDPRIJS = 10010,
        ID_URL = 10011,
        ID_TITEL = 10015,
        ID_IMPORTEER = 10016,
        ID_AFBEELDING = 10033,
        // Image menu; the ids are shared with controls, told apart by kind.
        ID_MENU_LAAD = 10005,
        ID_MENU_PLAK = 10006,
        ID_MENU_VERTONING = 10007,
        ID_MENU_WIS = 10008
    };
    static constexpr int MAXIMAAL_AANTAL = 1000000;

    ImporteerKomponentInVerzameling();
    // The item form.
    ImporteerKomponentInVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie, const Komponent& komponent,
                                    int nummer, int aantal, wxWindowID id = ID_IMPORTEERKOMPONENT,
                                    const wxString& titel = _("Import an item into a collection"),
                                    const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                                    long stijl = SYMBOL_IMPORTEERKOMPONENTINVERZAMELING_STYLE);
    // The image form.
    ImporteerKomponentInVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& verzamelingLabel,
                                    const wxImage& afbeelding, int nummer, int aantal,
                                    wxWindowID id = ID_IMPORTEERKOMPONENT,
                                    const wxString& titel = _("Import an item into a collection"),
                                    const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                                    long stijl = SYMBOL_IMPORTEERKOMPONENTINVERZAMELING_STYLE);
    ~ImporteerKomponentInVerzameling() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    Komponent geefKomponent() const { return komponent; }
    // What Import does before it ends the dialog: the fields into the item
    // and the descriptors added; false (after the validator's message) when
    // the price is not usable.
    bool neemOver();
    // Shows a valid picture (used by the drop target); false when invalid.
    bool laadAfbeelding(wxImage afbeelding);

    // For those who look at the dialog (tests).
    bool isAfbeeldingGewijzigd() const { return afbeeldingGewijzigd; }
    const wxImage& geefGetoondeAfbeelding() const { return getoondeAfbeelding; }
    wxMenu* geefAfbeeldingMenu() const { return afbeeldingMenu.get(); }

    void OnAfbeeldingIDClick(wxCommandEvent& event);
    void OnAfbeeldingRechts(wxMouseEvent& event);
    void OnVerpakkingIDSelected(wxCommandEvent& event);
    void OnLokatieIDEnter(wxCommandEvent& event);
    void OnImporteerIDClick(wxCommandEvent& event);
    void OnImporteerIDUpdate(wxUpdateUIEvent& event);
    void OnOverslaanIDClick(wxCommandEvent& event);

    void laadAfbeeldingHandler(wxCommandEvent& event);
    void kopieerClipboardAfbeeldingHandler(wxCommandEvent& event);
    void wisAfbeeldingHandler(wxCommandEvent& event);

    // The pop-up menu goes through here (GTK's pop-up menus block).
    std::function<void(wxMenu& menu)> popupNaad;

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

private:
    void Init();
    void vulLijsten();
    void zetVeldLabels(const Verzameling& verzameling);
    void zetTitel(int nummer, int aantal, const wxString& label);
    void vulVelden();
    void kiesOnthouden(wxComboBox* veld, const char* sleutel);
    void toonAfbeelding(const wxImage& afbeelding);
    void maakAfbeeldingMenu();
    // Adds the typed text to the field's list when missing, and selects it.
    static void voegToeAanLijst(wxComboBox* veld);

    std::unique_ptr<wxMenu> afbeeldingMenu;
    MorvikApplikatie* applikatie = nullptr;
    Komponent komponent;
    double eenheidPrijs = 0.0;
    bool afbeeldingGewijzigd = false;
    // The picture on the button, kept as an image so Import hands it over
    // unchanged (empty after Clear).
    wxImage getoondeAfbeelding;
    bool alleenLezen = false;

    wxPanel* paneel = nullptr;
    wxStaticText* titelTekst = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxTextCtrl* streepjesKodeVeld = nullptr;
    wxComboBox* fabrikantVeld = nullptr;
    wxSpinCtrl* aantalVeld = nullptr;
    wxTextCtrl* eenheidPrijsVeld = nullptr;
    wxTextCtrl* beschrijvingVeld = nullptr;
    wxBitmapButton* afbeeldingKnop = nullptr;
    wxComboBox* verpakkingVeld = nullptr;
    wxComboBox* lokatieVeld = nullptr;
    wxTextCtrl* urlVeld = nullptr;
    wxStaticText* naamLabel = nullptr;
    wxStaticText* verpakkingLabel = nullptr;
    wxStaticText* fabrikantLabel = nullptr;
    wxStaticText* lokatieLabel = nullptr;
    wxStaticText* streepjesKodeLabel = nullptr;
};

// One dropped image file for the item form.
class NieuweKomponentPlaatjesDropping : public wxFileDropTarget
{
public:
    explicit NieuweKomponentPlaatjesDropping(ImporteerKomponentInVerzameling* dialoog) : dialoog(dialoog) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;

private:
    ImporteerKomponentInVerzameling* dialoog;
};

#endif
