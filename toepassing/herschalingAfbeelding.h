#ifndef HERSCHALINGAFBEELDING_H
#define HERSCHALINGAFBEELDING_H

// The image-scaling settings: a small modal dialog in which the user sets
// the pixel-limit pair (horizontal, vertical) by which pictures taken into
// the database are scaled: an aspect-ratio choice, two sliders, a manual
// entry and a preview of a sample photograph scaled by the pair. It keeps
// nothing itself: the caller hands a pair in and reads it back.

#include <wx/dialog.h>

#include <utility>

class wxButton;
class wxGenericStaticBitmap;
class wxPanel;
class wxRadioBox;
class wxScrolledWindow;
class wxScrollEvent;
class wxSlider;

class HerschalingAfbeelding : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(HerschalingAfbeelding);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_HERSCHALINGAFBEELDING = 10000,
        ID_PANEEL = 10001,
        ID_VERTIKAAL = 10002,
        ID_HORIZONTAAL = 10003,
        ID_VOORBEELDGEBIED = 10004,
        ID_BEELDVERHOUDING = 10005,
        ID_HANDMATIG = 10007,
        ID_VOORBEELD = 10022
    };
    // The slider range.
    static constexpr int MAXIMUM = 1000;

    using Limieten = std::pair<int, int>;

    HerschalingAfbeelding();
    HerschalingAfbeelding(wxWindow* ouder, wxWindowID id = ID_HERSCHALINGAFBEELDING,
                          const wxString& titel = _("Rescale parameters"), const wxPoint& positie = wxDefaultPosition,
                          const wxSize& grootte = wxDefaultSize,
                          long stijl = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // Sets the sliders; neither the ratio entry nor the preview changes.
    void zetLimieten(const Limieten& limieten);
    Limieten geefLimieten() const;
    // The pair the selected ratio entry gives for the sliders' values.
    Limieten berekenLimieten() const;
    // Scales the sample by the sliders' pair; with 0, 0 it keeps its picture.
    void toonVoorbeeld();

    static wxBitmap GetBitmapResource(const wxString& naam);
    static wxIcon GetIconResource(const wxString& naam);

    void OnBeeldverhoudingSelected(wxCommandEvent& event);
    void OnResetClick(wxCommandEvent& event);
    void OnHandmatigeLimietClick(wxCommandEvent& event);
    void OnHorizontaalOmhoog(wxScrollEvent& event);
    void OnHorizontaalOmlaag(wxScrollEvent& event);
    void OnHorizontaalPaginaOmhoog(wxScrollEvent& event);
    void OnHorizontaalPaginaOmlaag(wxScrollEvent& event);
    void OnHorizontaalSleep(wxScrollEvent& event);
    void OnHorizontaalLosgelaten(wxScrollEvent& event);
    void OnVertikaalOmhoog(wxScrollEvent& event);
    void OnVertikaalOmlaag(wxScrollEvent& event);
    void OnVertikaalPaginaOmhoog(wxScrollEvent& event);
    void OnVertikaalPaginaOmlaag(wxScrollEvent& event);
    void OnVertikaalSleep(wxScrollEvent& event);
    void OnVertikaalLosgelaten(wxScrollEvent& event);
    void OnHorizontaalUpdate(wxUpdateUIEvent& event);
    void OnVertikaalUpdate(wxUpdateUIEvent& event);
    void OnHandmatigUpdate(wxUpdateUIEvent& event);

    // For those who look in.
    wxRadioBox* geefBeeldverhouding() const { return beeldverhouding; }
    wxSlider* geefHorizontaal() const { return horizontaal; }
    wxSlider* geefVertikaal() const { return vertikaal; }
    wxGenericStaticBitmap* geefVoorbeeld() const { return voorbeeld; }

private:
    // Adds a step to a slider, kept inside its range.
    static void stap(wxSlider* slider, int stap);

    wxPanel* paneel = nullptr;
    wxRadioBox* beeldverhouding = nullptr;
    wxScrolledWindow* voorbeeldGebied = nullptr;
    wxGenericStaticBitmap* voorbeeld = nullptr;
    wxSlider* vertikaal = nullptr;
    wxSlider* horizontaal = nullptr;
};

#endif
