#ifndef VOEGVALUTATOE_H
#define VOEGVALUTATOE_H

// The dialog in which the user edits the user-defined currency slots. It
// changes the entries of the list it is given in place; the caller hands in
// a copy and takes it over only after OK.

#include "valuta.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/intl.h>

class wxBitmapButton;
class wxListBox;
class wxTextCtrl;

#define ID_VOEGVALUTATOE 10000
#define ID_VOEGVALUTATOE_PANEEL 10001
#define ID_VOEGVALUTATOE_LIJST 10002
#define ID_VOEGVALUTATOE_KODE 10003
#define ID_VOEGVALUTATOE_BESCHRIJVING 10004
#define ID_VOEGVALUTATOE_SYMBOOL 10005
// The converter button shares its id with the description field; the event
// types tell them apart.
#define ID_VOEGVALUTATOE_OMREKENEN 10004
#define SYMBOL_VOEGVALUTATOE_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)
#define SYMBOL_VOEGVALUTATOE_TITLE _("Add Currency Unit")
#define SYMBOL_VOEGVALUTATOE_SIZE wxSize(400, 300)

class VoegValutaToe : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(VoegValutaToe);
    wxDECLARE_EVENT_TABLE();

public:
    // The page the converter button opens in the user's web browser.
    static const wxString OMREKEN_ADRES;

    VoegValutaToe();
    VoegValutaToe(wxWindow* parent, ValutaLijst* valutaLijst, wxWindowID id = ID_VOEGVALUTATOE,
                  const wxString& caption = SYMBOL_VOEGVALUTATOE_TITLE, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = SYMBOL_VOEGVALUTATOE_SIZE, long style = SYMBOL_VOEGVALUTATOE_STYLE);
    ~VoegValutaToe() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_VOEGVALUTATOE,
                const wxString& caption = SYMBOL_VOEGVALUTATOE_TITLE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = SYMBOL_VOEGVALUTATOE_SIZE, long style = SYMBOL_VOEGVALUTATOE_STYLE);
    void CreateControls();

    static wxBitmap GetBitmapResource(const wxString& name);

    void OnLijstSelektie(wxCommandEvent& event);
    void OnLijstDubbelklik(wxCommandEvent& event);
    void OnTekstGewijzigd(wxCommandEvent& event);
    void OnToepassenClick(wxCommandEvent& event);
    void OnToepassenUpdate(wxUpdateUIEvent& event);
    void OnOmrekenClick(wxCommandEvent& event);

private:
    // The entry of the selected line; nullptr when none is selected.
    Valuta* geselekteerdeValuta() const;

    wxListBox* lijst = nullptr;
    wxTextCtrl* kodeVeld = nullptr;
    wxTextCtrl* beschrijvingVeld = nullptr;
    wxTextCtrl* symboolVeld = nullptr;
    wxBitmapButton* toepassenKnop = nullptr;
    ValutaLijst* valutaLijst = nullptr;
    bool invoerGeldig = false;
};

#endif
