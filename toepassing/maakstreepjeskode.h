#ifndef MAAKSTREEPJESKODE_H
#define MAAKSTREEPJESKODE_H

// The bar-code manager: a modeless window of the main window that lists the
// items handed to it and makes, shows, prints, saves and deletes their
// bar-code pictures. The main window builds it once, hidden, shows and
// hides it, and hands it the items selected in the grid (vulLijst). Closing
// it only hides it. The chosen coding type is kept in the configuration
// ("/Operationeel/Streepjeskode" "koderingType").

#include "morvikTypes.h"
#include "streepjesKode.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>

#include <functional>
#include <vector>

class MaakStreepjesKodeHaak;
class MorvikApplikatie;
class wxButton;
class wxChoice;
class wxGenericStaticBitmap;
class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxRadioBox;
class wxTextCtrl;

class MaakStreepjesKode : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(MaakStreepjesKode);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_MAAKSTREEPJESKODE = 10000,
        ID_PANEEL = 10001,
        ID_GENEREER = 10002,
        ID_TEKST = 10003,
        ID_LIJST = 10004,
        ID_KODERINGTYPE = 10005,
        ID_BRON = 10008,
        ID_VOORBEELD = 10018
    };
    // Where the encoding source control stands.
    enum
    {
        BRON_NAAM = 0,
        BRON_NUMMER = 1
    };
    // Icons of the list rows, shown in the status column.
    enum
    {
        IKOON_OK = 0,
        IKOON_GEEN = 1,
        KOLOM_STATUS = 4
    };
    // The size the preview shows pictures in (they are scaled to fit).
    static wxSize geefVoorbeeldGrootte() { return wxSize(240, 138); }

    MaakStreepjesKode();
    MaakStreepjesKode(wxWindow* ouder, MorvikApplikatie* applikatie, MaakStreepjesKodeHaak* haak,
                      wxWindowID id = ID_MAAKSTREEPJESKODE, const wxString& titel = _("Manage bar codes"),
                      const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                      long stijl = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~MaakStreepjesKode() override;

    bool Create(wxWindow* ouder, wxWindowID id = ID_MAAKSTREEPJESKODE, const wxString& titel = _("Manage bar codes"),
                const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                long stijl = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    // Lists copies of the items (the caller keeps its list). Ignored while
    // the manager is working through its own list.
    void vulLijst(const KomponentLijst& komponenten);
    void zetAchtergrondKleur(const wxColour& kleur);
    // The selected rows, ascending, and copies of their items.
    void leesSelektie();
    // Reads the bar-code pictures of the selected items from the database
    // and keeps the items that have one.
    void haalStreepjesAfbeeldingenOp();
    // Empties the list control and the selections; the placeholder shows.
    void wisLijst();

    // Pictures compiled into the program, by name; the null bitmap for any
    // other name.
    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    // Handlers.
    void OnCloseWindow(wxCloseEvent& event);
    void OnListctrlSelected(wxListEvent& event);
    void OnListctrlDeselected(wxListEvent& event);
    void OnSelectallClick(wxCommandEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnRadioboxSelected(wxCommandEvent& event);
    void genereer(wxCommandEvent& event);
    void OnPRINTClick(wxCommandEvent& event);
    void OnSaveasClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnTekstUpdate(wxUpdateUIEvent& event);
    void OnGenereerUpdate(wxUpdateUIEvent& event);
    void OnMetKodeUpdate(wxUpdateUIEvent& event);
    void OnDeleteUpdate(wxUpdateUIEvent& event);

    // Printing shows the toolkit's print dialog; a test puts a recorder of
    // the page here. It answers false when nothing was printed.
    std::function<bool(const wxString& pagina)> drukAfNaad;

    // For those who look in.
    const KomponentLijst& geefKomponenten() const { return komponenten; }
    const KomponentLijst& geefGeselekteerdeKomponenten() const { return geselekteerdeKomponenten; }
    const KomponentLijst& geefKomponentenMetKode() const { return komponentenMetKode; }
    StreepjesKode& geefStreepjesKode() { return streepjesKode; }
    wxListCtrl* geefLijst() const { return lijst; }

protected:
    void Init();
    // The text of the item for the encoding source.
    wxString geefBronTekst(const Komponent& komponent, int bron) const;
    // Shows the picture (or the placeholder when it is not valid).
    void toonVoorbeeld(const wxImage& afbeelding);
    // Gives the row its icon and remembers whether its item has a picture.
    void zetRijStatus(long rij, bool metKode);
    // Counts again the selected rows whose item has a picture.
    void telSelektie();
    // The row selected last, -1 with none.
    void toonRij(long rij);
    // The save dialog's chosen path, with the filter's extension when none
    // was typed; empty when the user cancelled.
    wxString vraagBestandsNaam(const wxString& bericht, const wxString& map, const wxString& voorstel);

    MorvikApplikatie* applikatie;
    MaakStreepjesKodeHaak* haak;

    wxPanel* paneel;
    wxListCtrl* lijst;
    wxRadioBox* bronKeuze;
    wxTextCtrl* tekstVeld;
    wxChoice* koderingTypeKeuze;
    wxGenericStaticBitmap* voorbeeld;

    KomponentLijst komponenten;
    std::vector<long> geselekteerdeRijen;
    KomponentLijst geselekteerdeKomponenten;
    KomponentLijst komponentenMetKode;
    StreepjesKode streepjesKode;
    uint32_t huidigeRij;
    int32_t bron;

    // Per listed row: whether its item has a stored bar-code picture.
    std::vector<bool> rijMetKode;
    // Kept up to date from the selection events: what the update rules read.
    int aantalGeselekteerdMetKode;
    // While the manager walks its own list (generate, delete, select all):
    // lists handed in meanwhile and row events are let be.
    bool bezig;
};

#endif
