#ifndef IMPORTEERBOMBESTAND_H
#define IMPORTEERBOMBESTAND_H

// The dialog that brings a bill of materials (any separated text file) into
// a collection: the file's lines land in an editable grid, nine choices say
// which grid column feeds which item field (storable as named templates
// under "/Voorkeuren/ImportKolommen"), and the selected rows are imported
// into the chosen collection, as often as the user likes, before OK. The
// caller runs the whole dialog inside a save point and keeps its work on
// OK only.

#include "desktopVensterPlek.h"
#include "morvikTypes.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/grid.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class MorvikApplikatie;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxFileDirPickerEvent;
class wxFilePickerCtrl;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

#define SYMBOL_IMPORTEERBOMBESTAND_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class ImporteerBOMBestand : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ImporteerBOMBestand);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_IMPORTEERBOMBESTAND = 10000,
        ID_PANEEL = 10001,
        ID_IMPORTGRID = 10002,
        ID_BESTANDKIEZER = 10003,
        ID_SCHEIDING = 10004,
        ID_KOLOMNAAM = 10005,
        ID_VERZAMELINGKEUZE = 10006,
        ID_WISSELEKTIE = 10006,
        ID_KOLOMFABRIKANT = 10007,
        ID_VOERIMPORTUIT = 10008,
        ID_KOLOMAANTAL = 10009,
        ID_KOLOMBESCHRIJVING = 10010,
        ID_KOLOMONDERDEELNUMMER = 10011,
        ID_SCHEIDINGKADER = 10012,
        ID_AANTALGESELEKTEERD = 10013,
        ID_SJABLOON = 10014,
        ID_KOLOMEENHEIDPRIJS = 10015,
        ID_KOLOMVERPAKKING = 10016,
        ID_KOLOMURL = 10017,
        ID_KOLOMLOKATIE = 10018,
        ID_KOMPLETEER = 10019,
        ID_GEBRUIKSJABLOON = 10020,
        ID_VERZAMELINGAFBEELDING = 10034
    };

    // The nine fields, in the order of the dialog's rows.
    enum Veld
    {
        NAAM,
        VERPAKKING,
        ONDERDEELNUMMER,
        FABRIKANT,
        LOKATIE,
        AANTAL,
        BESCHRIJVING,
        EENHEIDPRIJS,
        URL,
        AANTAL_VELDEN
    };

    ImporteerBOMBestand();
    ImporteerBOMBestand(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_IMPORTEERBOMBESTAND,
                        const wxString& titel = _("Import a Bill Of Materials (BOM) file"),
                        const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                        long stijl = SYMBOL_IMPORTEERBOMBESTAND_STYLE);
    ~ImporteerBOMBestand() override;

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // ---- The file and the column templates.
    // False (after the message) when the file could not be read; grid,
    // choices and stage stay as they were then.
    bool importeerBestandInGrid();
    uint64_t leesKolomVoorkeuren();
    void zetKolomVoorkeuren(uint64_t woord);
    void OnVastSjabloonVoorImportIDEnter(wxCommandEvent& event);
    void OnVastSjabloonVoorImportIDSelected(wxCommandEvent& event);
    void OnGebruikSjabloonIDClick(wxCommandEvent& event);

    // ---- Rows into the collection.
    void importGridInVerzameling(wxCommandEvent& event);
    wxString leesGridTekst(wxChoice* keuze, int rij) const;
    int32_t leesGridWaarde(wxChoice* keuze, int rij) const;
    double leesGridDouble(wxChoice* keuze, int rij) const;

    // ---- The window.
    void zetKolomLabel(int32_t keuze, wxChoice* kolomKeuze, const wxString& veldLabel);
    void selekteerNietGevondenRijen(wxCommandEvent& event);
    void vulVerzamelingKeuze();

    void OnCellLeftClick(wxGridEvent& event);
    void OnRangeSelect(wxGridRangeSelectEvent& event);
    void OnGridToets(wxKeyEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnCutClick(wxCommandEvent& event);
    void OnPasteClick(wxCommandEvent& event);
    void OnFindUpdate(wxUpdateUIEvent& event);
    void OnSelectAllClick(wxCommandEvent& event);
    void OnWisSelektieIDClick(wxCommandEvent& event);
    void OnWisSelektieIDUpdate(wxUpdateUIEvent& event);
    void OnAantalGeselekteerdIDUpdate(wxUpdateUIEvent& event);
    void OnVoerImportUitIDClick(wxCommandEvent& event);
    void OnVoerImportUitIDUpdate(wxUpdateUIEvent& event);
    void OnBestandGekozen(wxFileDirPickerEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnOpenUpdate(wxUpdateUIEvent& event);
    void OnNaInlezenUpdate(wxUpdateUIEvent& event);
    void OnKolomGekozen(wxCommandEvent& event);
    void OnVerzamelingKeuzeIDSelected(wxCommandEvent& event);
    void OnKompleteerIDUpdate(wxUpdateUIEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnOkUpdate(wxUpdateUIEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnCancelUpdate(wxUpdateUIEvent& event);

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    // ---- For those who drive or look at the dialog (tests).
    int32_t geefImportStap() const { return importStap; }
    bool isHierGeschreven() const { return hierGeschreven; }
    wxGrid* geefGrid() const { return grid; }
    wxChoice* geefKolomKeuze(Veld veld) const { return kolomKeuzes[veld]; }
    wxStaticText* geefKolomLabelTekst(Veld veld) const { return kolomLabelTeksten[veld]; }
    wxFilePickerCtrl* geefBestandKiezer() const { return bestandKiezer; }
    wxComboBox* geefScheidingKeuze() const { return scheidingKeuze; }
    wxComboBox* geefSjabloonKeuze() const { return sjabloonKeuze; }
    wxChoice* geefVerzamelingKeuze() const { return verzamelingKeuze; }
    wxCheckBox* geefKompleteer() const { return kompleteer; }
    const wxArrayString& geefSjabloonNamen() const { return sjabloonNamen; }
    const std::vector<uint64_t>& geefSjabloonOpbouwen() const { return sjabloonOpbouwen; }
    int geefAantalGeselekteerd() const { return aantalGeselekteerd; }
    // The item dialog of one row goes through here when set (a test's
    // answer): the record, its number and the count; it answers the modal
    // result and may change the record as the user would.
    std::function<int(Komponent& komponent, int nummer, int aantal)> itemDialoogNaad;

private:
    void Init();
    void leesSjablonen();
    void schrijfSjablonen();
    void vulKolomKeuzes();
    void pasKolomBreedtesAan();
    void telSelektie();
    // Every (name, packaging) of a view with its count, read in one query;
    // false after a reported failure.
    bool leesAanwezigheid(const wxString& zicht, std::map<std::pair<wxString, wxString>, int>& tellers);
    // 1 when the user declined to add the quantity, else 0. wachtend holds
    // the place in nieuw of every (name, packaging) queued there.
    int controleerBestaandKomponent(const Komponent& komponent, bool bestaatEnkel, KomponentLijst& nieuw,
                                    std::map<std::pair<wxString, wxString>, size_t>& wachtend, KomponentLijst& aantallen);
    // A Yes/No question; true only for an explicit Yes.
    bool vraagJa(const wxString& tekst, const wxString& titel, long stijl);
    // What Cancel, Escape or a close would end in: wxID_CANCEL once the
    // user confirmed the loss (or there is none), wxID_NONE to stay.
    int vraagBijAnnuleren();

    MorvikApplikatie* applikatie = nullptr;
    int32_t importStap = 0;
    // Set once an import wrote here: OK stays available and Cancel asks.
    bool hierGeschreven = false;
    int aantalGeselekteerd = 0;
    wxArrayString kolomLabels;
    wxArrayString sjabloonNamen;
    std::vector<uint64_t> sjabloonOpbouwen;

    wxGrid* grid = nullptr;
    wxFilePickerCtrl* bestandKiezer = nullptr;
    wxComboBox* scheidingKeuze = nullptr;
    wxComboBox* sjabloonKeuze = nullptr;
    std::array<wxChoice*, AANTAL_VELDEN> kolomKeuzes{};
    std::array<wxStaticText*, AANTAL_VELDEN> kolomLabelTeksten{};
    wxStaticBitmap* verzamelingAfbeelding = nullptr;
    wxChoice* verzamelingKeuze = nullptr;
    wxCheckBox* kompleteer = nullptr;
    wxTextCtrl* aantalVeld = nullptr;
    wxButton* voerUitKnop = nullptr;
    wxButton* okKnop = nullptr;
    wxButton* annuleerKnop = nullptr;
    // The path last read when it was typed, so a path is read once.
    wxString gelezenPad;
    // The size the user left it at (its place is where it opens).
    DesktopVensterPlek plek;
};

#endif
