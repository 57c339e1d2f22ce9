#ifndef STATISTIEKDIALOOG_H
#define STATISTIEKDIALOOG_H

// What the project and the collection statistics dialogs share: one layout,
// one flow and one fill. A choice picks the project or collection (the
// first label in ascending order at opening); its dates, its number of
// lines or items, its picture and three top-ten lists are shown. The twins
// differ only in the texts, readers and two layout details of their Soort.
// The dialogs only read.

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <array>

class MorvikApplikatie;
class wxChoice;
class wxListBox;
class wxPanel;
class wxStaticBitmap;
class wxTextCtrl;

#define ID_STATISTIEKDIALOOG 10000
#define ID_STATISTIEKDIALOOG_PANEEL 10001
#define ID_STATISTIEKDIALOOG_KEUZE 10002
#define ID_STATISTIEKDIALOOG_MAAKDATUM 10003
#define ID_STATISTIEKDIALOOG_AANTAL 10004
#define ID_STATISTIEKDIALOOG_LIJST1 10005
#define ID_STATISTIEKDIALOOG_LIJST2 10006
#define ID_STATISTIEKDIALOOG_LIJST3 10007
#define ID_STATISTIEKDIALOOG_MODDATUM 10008
#define ID_STATISTIEKDIALOOG_AFBEELDING 27
#define SYMBOL_STATISTIEKDIALOOG_STYLE (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class StatistiekDialoog : public wxDialog
{
    wxDECLARE_CLASS(StatistiekDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    // What one entry shows: its table name (counted), dates, picture and
    // the three top-ten lists.
    struct Gegevens
    {
        wxString naam;
        wxDateTime maakDatum;
        wxDateTime modDatum;
        wxImage afbeelding;
        std::array<wxArrayString, 3> lijsten;
    };

    // The differences between the twins, as data.
    struct Soort
    {
        const char* keuzeLabel;
        const char* aantalLabel;
        std::array<const char*, 3> lijstKoppen;
        // The row with the fields and the picture: across the group with its
        // items at the left, or centred in it.
        bool rijGecentreerd;
        // wxLB_NEEDED_SB or wxLB_ALWAYS_SB.
        long lijstSchuifStijl;
        wxArrayString (*labels)(MorvikApplikatie& applikatie);
        Gegevens (*lees)(MorvikApplikatie& applikatie, const wxString& label);
    };

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Fills every field for the label the choice shows.
    void vulStatistiek();
    void vulStatistiek(wxCommandEvent& event);

    // The placeholder and the window icon by their resource names; an empty
    // bitmap for any other name.
    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    wxPanel* paneel = nullptr;
    wxChoice* keuze = nullptr;
    wxTextCtrl* maakDatum = nullptr;
    wxTextCtrl* modDatum = nullptr;
    wxTextCtrl* aantal = nullptr;
    wxStaticBitmap* afbeelding = nullptr;
    std::array<wxListBox*, 3> lijsten{};

protected:
    // Dynamic creation: no window yet.
    explicit StatistiekDialoog(const Soort& soort) : soort(&soort) {}
    StatistiekDialoog(const Soort& soort, wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                      const wxString& titel, const wxPoint& positie, const wxSize& grootte, long stijl);

private:
    // Its own size, no larger than the free part of the screen, centred on
    // its parent and kept on the screen.
    void pasInScherm();

    const Soort* soort = nullptr;
    MorvikApplikatie* applikatie = nullptr;
};

#endif
