#ifndef VALUTAKEUZEDIALOOG_H
#define VALUTAKEUZEDIALOOG_H

// The dialog in which the user picks the currency unit for prices: 21
// built-in currencies and up to five of the user's own, which are kept in
// the configuration ("/Configuratie/EigenTalen/taal0" .. "taal4").

#include "valuta.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/hashmap.h>
#include <wx/intl.h>

class DesktopPlaatjesKeuze;
class wxConfigBase;

#define ID_VALUTAKEUZEDIALOOG 10000
#define ID_VALUTAKEUZE_PANEEL 10001
#define ID_VALUTAKEUZE_LIJST 10002
#define ID_VALUTAKEUZE_PAPIERGELD 10003
#define ID_VALUTAKEUZE_UIL 10006
#define SYMBOL_VALUTAKEUZEDIALOOG_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)
#define SYMBOL_VALUTAKEUZEDIALOOG_TITLE _("Currency selection")
#define SYMBOL_VALUTAKEUZEDIALOOG_SIZE wxSize(400, 300)

class ValutaKeuzeDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ValutaKeuzeDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int AANTAL_EIGEN_VALUTAS = 5;
    static constexpr int AANTAL_INGEBOUWDE_VALUTAS = 21;

    ValutaKeuzeDialoog();
    // huidigeValuta is preselected when the list holds its line; config may
    // be null (then no user-defined currencies are read or written).
    ValutaKeuzeDialoog(wxWindow* parent, const Valuta& huidigeValuta, wxConfigBase* config,
                       wxWindowID id = ID_VALUTAKEUZEDIALOOG, const wxString& caption = SYMBOL_VALUTAKEUZEDIALOOG_TITLE,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = SYMBOL_VALUTAKEUZEDIALOOG_SIZE,
                       long style = SYMBOL_VALUTAKEUZEDIALOOG_STYLE);
    // Writes the five user-defined slots back (after OK and Cancel alike).
    ~ValutaKeuzeDialoog() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_VALUTAKEUZEDIALOOG,
                const wxString& caption = SYMBOL_VALUTAKEUZEDIALOOG_TITLE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = SYMBOL_VALUTAKEUZEDIALOOG_SIZE, long style = SYMBOL_VALUTAKEUZEDIALOOG_STYLE);
    void CreateControls();

    // The currency of the selected line, its fields as they stand.
    Valuta geefGekozenValuta() const;

    // The compiled-in picture of one of the dialog's names; null otherwise.
    static wxBitmap GetBitmapResource(const wxString& name);

    // The built-in lines as the list shows them (translated), in order.
    static wxArrayString geefIngebouwdeRegels();

    void OnVoegValutaToeClick(wxCommandEvent& event);

private:
    void leesEigenValuta();
    void toonEigenValuta();

    DesktopPlaatjesKeuze* valutaKeuze = nullptr;
    ValutaLijst eigenValuta;
    wxStringToStringHashMap vlagPerValuta{100};
    wxConfigBase* config = nullptr;
};

#endif
