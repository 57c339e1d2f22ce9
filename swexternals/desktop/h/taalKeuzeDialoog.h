#ifndef TAALKEUZEDIALOOG_H
#define TAALKEUZEDIALOOG_H

// The dialog in which the user picks the interface language from the
// languages the caller offers (wxLanguage identifiers), each shown with its
// flag. It gives back the chosen identifier and changes nothing itself.

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/hashmap.h>
#include <wx/imaglist.h>
#include <wx/intl.h>

class wxListCtrl;
class wxListEvent;

#define ID_TAALKEUZEDIALOOG 10000
#define ID_TAALKEUZE_PANEEL 10001
#define ID_TAALKEUZE_LIJST 10002
#define SYMBOL_TAALKEUZEDIALOOG_STYLE (wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL)
#define SYMBOL_TAALKEUZEDIALOOG_TITLE _("Please select the application language")
#define SYMBOL_TAALKEUZEDIALOOG_SIZE wxSize(200, 150)

WX_DECLARE_STRING_HASH_MAP(int, TaalPerNaamMap);

class TaalKeuzeDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(TaalKeuzeDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int AANTAL_VLAGGEN = 14;

    TaalKeuzeDialoog();
    TaalKeuzeDialoog(wxWindow* parent, const wxArrayInt& talen, wxWindowID id = ID_TAALKEUZEDIALOOG,
                     const wxString& caption = SYMBOL_TAALKEUZEDIALOOG_TITLE, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = SYMBOL_TAALKEUZEDIALOOG_SIZE, long style = SYMBOL_TAALKEUZEDIALOOG_STYLE);
    ~TaalKeuzeDialoog() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_TAALKEUZEDIALOOG,
                const wxString& caption = SYMBOL_TAALKEUZEDIALOOG_TITLE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = SYMBOL_TAALKEUZEDIALOOG_SIZE, long style = SYMBOL_TAALKEUZEDIALOOG_STYLE);
    void CreateControls();

    // wxLANGUAGE_UNKNOWN until an item was selected.
    int geefTaal() const { return gekozenTaal; }

    // The table's (untranslated) name of a language and the index of its
    // flag; an unknown language gives an empty name and AANTAL_VLAGGEN.
    static wxString geefTaalNaam(int taal, int* vlagIndex = nullptr);
    // The 24 x 24 flag of a language; the null bitmap when it has none.
    static wxBitmap geefVlag(int taal);

    void OnTaalGeselekteerd(wxListEvent& event);
    void OnTaalGeactiveerd(wxListEvent& event);
    void OnOKUpdate(wxUpdateUIEvent& event);

private:
    void vulTalenLijst();
    void kiesItem(long item);

    wxListCtrl* lijstCtrl = nullptr;
    wxImageList vlaggenLijst;
    TaalPerNaamMap taalPerNaam;
    int gekozenTaal = wxLANGUAGE_UNKNOWN;
    wxArrayInt aangebodenTalen;
};

#endif
