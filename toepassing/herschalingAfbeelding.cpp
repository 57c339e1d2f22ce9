/*
 * A dialog in which the user sets a horizontal and a vertical pixel limit for scaling images, with
 * a sample picture that shows the effect. The two sliders are where the limits live: zetLimieten
 * writes them, geefLimieten reads them, and a limit of 0 lets that side follow from the other.
 * Choosing a ratio sends the slider values through berekenLimieten and back, after which
 * toonVoorbeeld scales the sample to them. Create builds the sliders, so it has to run before the
 * limits are set or read. The update handlers enable the controls that the chosen ratio leaves
 * free.
 */
#include "herschalingAfbeelding.h"

#include "desktopPlaatjes.h"
#include "morvikGetalVraag.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/generic/statbmpg.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(HerschalingAfbeelding, wxDialog);

// A drag sends THUMBTRACK for each movement and THUMBRELEASE at its end: the first redraws the
// sample, the second recalculates limits from the ratio.
wxBEGIN_EVENT_TABLE(HerschalingAfbeelding, wxDialog)
    EVT_RADIOBOX(HerschalingAfbeelding::ID_BEELDVERHOUDING, HerschalingAfbeelding::OnBeeldverhoudingSelected)
    EVT_BUTTON(wxID_RESET, HerschalingAfbeelding::OnResetClick)
    EVT_BUTTON(HerschalingAfbeelding::ID_HANDMATIG, HerschalingAfbeelding::OnHandmatigeLimietClick)
    EVT_COMMAND_SCROLL_LINEUP(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalOmhoog)
    EVT_COMMAND_SCROLL_LINEDOWN(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalOmlaag)
    EVT_COMMAND_SCROLL_PAGEUP(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalPaginaOmhoog)
    EVT_COMMAND_SCROLL_PAGEDOWN(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalPaginaOmlaag)
    EVT_COMMAND_SCROLL_THUMBTRACK(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalSleep)
    EVT_COMMAND_SCROLL_THUMBRELEASE(HerschalingAfbeelding::ID_HORIZONTAAL,
                                    HerschalingAfbeelding::OnHorizontaalLosgelaten)
    EVT_COMMAND_SCROLL_LINEUP(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalOmhoog)
    EVT_COMMAND_SCROLL_LINEDOWN(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalOmlaag)
    EVT_COMMAND_SCROLL_PAGEUP(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalPaginaOmhoog)
    EVT_COMMAND_SCROLL_PAGEDOWN(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalPaginaOmlaag)
    EVT_COMMAND_SCROLL_THUMBTRACK(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalSleep)
    EVT_COMMAND_SCROLL_THUMBRELEASE(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalLosgelaten)
    EVT_UPDATE_UI(HerschalingAfbeelding::ID_HORIZONTAAL, HerschalingAfbeelding::OnHorizontaalUpdate)
    EVT_UPDATE_UI(HerschalingAfbeelding::ID_VERTIKAAL, HerschalingAfbeelding::OnVertikaalUpdate)
    EVT_UPDATE_UI(HerschalingAfbeelding::ID_HANDMATIG, HerschalingAfbeelding::OnHandmatigUpdate)
wxEND_EVENT_TABLE()

namespace
{
    // These names are keys that GetBitmapResource compares. The pictures are drawn from the SVG
    // texts below, not read from files with these names.
    const wxString VOORBEELD_NAAM = wxS("afbeeldingen/schaalAfbeelding.png");
    const wxString IKOON_NAAM = wxS("icons8-compress.png");

    // The sample photograph: a lake in the hills at noon, our own drawing.
    const wxString VOORBEELD_SVG = wxS(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"272\" viewBox=\"0 0 300 272\">"
        "<defs><linearGradient id=\"l\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#4f8fd8\"/><stop offset=\"1\" stop-color=\"#cfe6fb\"/></linearGradient>"
        "<linearGradient id=\"w\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#3d7fb8\"/><stop offset=\"1\" stop-color=\"#1d4f7a\"/></linearGradient></defs>"
        "<rect width=\"300\" height=\"272\" fill=\"url(#l)\"/>"
        "<circle cx=\"232\" cy=\"58\" r=\"26\" fill=\"#ffe08a\"/>"
        "<path d=\"M40,52 q14,-14 30,-2 q12,-10 24,2 q12,2 8,12 h-66 q-6,-10 4,-12z\" fill=\"#ffffff\" opacity=\"0.9\"/>"
        "<path d=\"M0,170 L60,92 L104,140 L150,78 L214,150 L252,112 L300,160 L300,190 L0,190z\" fill=\"#5d6f7e\"/>"
        "<path d=\"M150,78 L136,96 L146,94 L152,102 L160,92z M60,92 L50,106 L62,102 L70,106z\" fill=\"#f4f7fa\"/>"
        "<path d=\"M0,182 q70,-26 150,-6 q80,18 150,-8 L300,200 L0,200z\" fill=\"#4b8a3c\"/>"
        "<rect y=\"196\" width=\"300\" height=\"76\" fill=\"url(#w)\"/>"
        "<path d=\"M20,214 h60 M120,230 h80 M40,250 h50 M210,244 h60\" stroke=\"#a9d1f0\" stroke-width=\"3\" "
        "stroke-linecap=\"round\" opacity=\"0.7\"/>"
        "<rect x=\"36\" y=\"150\" width=\"8\" height=\"40\" fill=\"#6b4a2b\"/>"
        "<path d=\"M40,104 L18,160 L62,160z M40,124 L14,178 L66,178z\" fill=\"#2f6b2a\"/>"
        "<path d=\"M228,206 l34,0 l-6,10 l-24,0z M244,178 l0,28 l16,0z\" fill=\"#ffffff\"/>"
        "</svg>");

    const wxString IKOON_SVG = wxS(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
        "<rect x=\"3\" y=\"3\" width=\"26\" height=\"26\" rx=\"3\" fill=\"#e3f2fd\" stroke=\"#1e88e5\" stroke-width=\"2\"/>"
        "<path d=\"M6,6 L13,13 M13,8 v5 h-5 M26,26 L19,19 M19,24 v-5 h5\" stroke=\"#1565c0\" stroke-width=\"2.5\" "
        "fill=\"none\" stroke-linecap=\"round\"/></svg>");

    // The ten entries of the ratio choice, in their order.
    const char* const VERHOUDINGEN[] = {
        wxTRANSLATE("Variable"),
        wxTRANSLATE("Keep ratio with horizontal limit"),
        wxTRANSLATE("Keep ratio with vertical limit"),
        "1:1",
        "2:1",
        wxTRANSLATE("4:3 (Standard Television)"),
        wxTRANSLATE("16:9 (HD Television)"),
        wxTRANSLATE("21:9 (Movie)"),
        wxTRANSLATE("14:10 (IMax)"),
        wxTRANSLATE("19:10 (IMax Digital)"),
    };
    // Start position of both sliders, and also the fixed limit that the second and third ratio
    // choices set.
    constexpr int STANDAARD_LIMIET = 256;
}

// Lets wxWidgets create the dialog from its class information. It builds no controls, so Create
// has to follow.
HerschalingAfbeelding::HerschalingAfbeelding() = default;

// The colours come after Create because paneel does not exist before it. When the application
// object is not a MorvikApplikatie the cast gives null and the default colours stay.
HerschalingAfbeelding::HerschalingAfbeelding(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                             const wxPoint& positie, const wxSize& grootte, long stijl)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    if (wxTheApp)
        if (auto* applikatie = dynamic_cast<MorvikApplikatie*>(wxTheApp))
        {
            SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
            paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        }
}

bool HerschalingAfbeelding::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                   const wxSize& grootte, long stijl)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    SetIcon(GetIconResource(IKOON_NAAM));
    // SetSizeHints fits the dialog to its contents and makes that the smallest size, so the
    // requested size gives way to it. Centring comes afterwards because it needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void HerschalingAfbeelding::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    paneelSizer->Add(new wxStaticText(paneel, wxID_STATIC, _("Settings for scaling imported images")), 0,
                     wxALIGN_LEFT | wxALL, 5);

    auto* midden = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(midden, 1, wxGROW | wxALL, 0);

    auto* links = new wxBoxSizer(wxVERTICAL);
    midden->Add(links, 0, wxGROW | wxALL, 0);
    // An entry's position is the selection number that berekenLimieten and the update handlers
    // test, so inserting one means renumbering those. wxTRANSLATE only marks a text for the
    // catalogue; the lookup happens here, while the dialog is being built.
    wxArrayString keuzes;
    for (const char* tekst : VERHOUDINGEN)
        keuzes.Add(wxGetTranslation(tekst));
    beeldverhouding = new wxRadioBox(paneel, ID_BEELDVERHOUDING, _("Aspect ratio"), wxDefaultPosition, wxDefaultSize,
                                     keuzes, 1, wxRA_SPECIFY_COLS);
    beeldverhouding->SetSelection(0);
    beeldverhouding->SetToolTip(
        _("Select a common aspect ratio. The horizontal value will be held when changing to a new ratio."));
    links->Add(beeldverhouding, 0, wxGROW | wxALL, 5);
    links->Add(new wxButton(paneel, wxID_RESET, _("Reset to default size")), 0, wxGROW | wxALL, 5);
    links->Add(new wxButton(paneel, ID_HANDMATIG, _("Enter value")), 0, wxGROW | wxALL, 5);

    // The grid fills row by row: sample, vertical slider, horizontal slider, and a spacer for the
    // empty corner. Only the sample's row and column grow, so it gets the extra room when the
    // dialog is enlarged.
    auto* rechts = new wxFlexGridSizer(2, 2, 0, 0);
    rechts->AddGrowableCol(0);
    rechts->AddGrowableRow(0);
    midden->Add(rechts, 1, wxGROW | wxALL, 0);

    voorbeeldGebied = new wxScrolledWindow(paneel, ID_VOORBEELDGEBIED, wxDefaultPosition, wxSize(320, 300),
                                           wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL);
    // One pixel per scroll unit. Without a scroll rate the area would not scroll, however large
    // its virtual size.
    voorbeeldGebied->SetScrollRate(1, 1);
    voorbeeldGebied->SetMinSize(wxSize(320, 300));
    voorbeeld = new wxGenericStaticBitmap(voorbeeldGebied, ID_VOORBEELD, GetBitmapResource(VOORBEELD_NAAM));
    voorbeeld->SetToolTip(_("Sample photograph: a lake in the hills, drawn for Morvik."));
    voorbeeldGebied->SetVirtualSize(voorbeeld->GetSize());
    rechts->Add(voorbeeldGebied, 1, wxGROW | wxALL, 5);

    // The range starts at 0 because 0 is a meaningful limit: the height then follows from the
    // width.
    vertikaal = new wxSlider(paneel, ID_VERTIKAAL, STANDAARD_LIMIET, 0, MAXIMUM, wxDefaultPosition, wxSize(-1, 300),
                             wxSL_VERTICAL | wxSL_AUTOTICKS | wxSL_LABELS | wxSL_MIN_MAX_LABELS | wxSL_VALUE_LABEL);
    vertikaal->SetToolTip(_("Vertical pixel limit"));
    rechts->Add(vertikaal, 0, wxGROW | wxALL, 5);

    horizontaal = new wxSlider(paneel, ID_HORIZONTAAL, STANDAARD_LIMIET, 0, MAXIMUM, wxDefaultPosition,
                               wxSize(320, -1),
                               wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS | wxSL_MIN_MAX_LABELS | wxSL_VALUE_LABEL);
    horizontaal->SetToolTip(_("Horizontal pixel limit"));
    rechts->Add(horizontaal, 0, wxGROW | wxALL, 5);
    rechts->AddSpacer(0);

    // Realize puts the buttons in the platform's order. wxDialog handles wxID_OK and wxID_CANCEL
    // itself, so the event table has no entries for them. Cancel does not put the sliders back, so
    // a caller has to look at the dialog's result before using the limits.
    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("&OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

// Draws a picture at the first request for it and returns the same one afterwards; toonVoorbeeld
// asks for the sample at each redraw. An unknown name gives wxNullBitmap, which callers can test
// with IsOk.
wxBitmap HerschalingAfbeelding::GetBitmapResource(const wxString& naam)
{
    if (naam == VOORBEELD_NAAM)
    {
        // A static inside the function is made at the first call, when the application is running;
        // a bitmap at namespace level would be made before wxWidgets has started.
        static const wxBitmap voorbeeld = DesktopPlaatjes::tekenSVG(VOORBEELD_SVG, wxSize(300, 272));
        return voorbeeld;
    }
    if (naam == IKOON_NAAM)
    {
        static const wxBitmap ikoon = DesktopPlaatjes::tekenSVG(IKOON_SVG, wxSize(32, 32));
        return ikoon;
    }
    return wxNullBitmap;
}

// Returns an empty icon when the name is unknown, because copying from an invalid bitmap is not
// allowed.
wxIcon HerschalingAfbeelding::GetIconResource(const wxString& naam)
{
    const wxBitmap bitmap = GetBitmapResource(naam);
    wxIcon ikoon;
    if (bitmap.IsOk())
        ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

// Takes the horizontal limit first, then the vertical, and pulls both into the sliders' range.
// SetValue sends no scroll event, so the sample is not redrawn; handlers that want that call
// toonVoorbeeld afterwards.
void HerschalingAfbeelding::zetLimieten(const Limieten& limieten)
{
    horizontaal->SetValue(std::clamp(limieten.first, 0, MAXIMUM));
    vertikaal->SetValue(std::clamp(limieten.second, 0, MAXIMUM));
}

HerschalingAfbeelding::Limieten HerschalingAfbeelding::geefLimieten() const
{
    return {horizontaal->GetValue(), vertikaal->GetValue()};
}

// Works out the limits that fit the chosen ratio without changing a slider. From choice 3 on the
// width leads and the height is derived, so the height never exceeds the width. The multiplication
// comes first because 9 / 16 alone would be 0 in whole numbers; the result is cut off. With h =
// 256, 16:9 gives 2304 / 16 = 144 and 21:9 gives 2304 / 21 = 109.
HerschalingAfbeelding::Limieten HerschalingAfbeelding::berekenLimieten() const
{
    const int h = horizontaal->GetValue();
    const int v = vertikaal->GetValue();
    switch (beeldverhouding->GetSelection())
    {
    // The 0 marks the side that is left free, so that the picture's own ratio is kept.
    case 1:
        return {STANDAARD_LIMIET, 0};
    case 2:
        return {0, STANDAARD_LIMIET};
    case 3:
        return {h, h};
    case 4:
        return {h, h / 2};
    case 5:
        return {h, h * 3 / 4};
    case 6:
        return {h, h * 9 / 16};
    case 7:
        return {h, h * 9 / 21};
    case 8:
        return {h, h * 10 / 14};
    case 9:
        return {h, h * 10 / 19};
    default:
        return {h, v};
    }
}

// Scales the sample to the slider values, so the sliders must be set before this is called.
void HerschalingAfbeelding::toonVoorbeeld()
{
    const int h = horizontaal->GetValue();
    const int v = vertikaal->GetValue();
    // With both sides free there is no size to work from, and the sample stays as it was last
    // shown.
    if (h == 0 && v == 0)
        return;
    // Each redraw starts from the original sample, not from the bitmap on show, so repeated
    // scaling does not wear down the quality.
    const wxImage monster = GetBitmapResource(VOORBEELD_NAAM).ConvertToImage();
    const int breedte = monster.GetWidth();
    const int hoogte = monster.GetHeight();
    int nieuweBreedte = h;
    int nieuweHoogte = v;
    // The free side follows the sample's own ratio. For a sample of 300 by 272, h = 150 gives 150
    // * 272 / 300 = 136, and the other way round v = 136 gives 150.
    if (v == 0)
        nieuweHoogte = h * hoogte / breedte;
    else if (h == 0)
        nieuweBreedte = v * breedte / hoogte;
    // A very flat result still keeps one row of pixels.
    nieuweBreedte = std::max(1, nieuweBreedte);
    // wxImage::Scale needs both sides above 0, and the division above can give 0: h = 1 leads to
    // 272 / 300 = 0.
    nieuweHoogte = std::max(1, nieuweHoogte);
    voorbeeld->SetBitmap(wxBitmap(monster.Scale(nieuweBreedte, nieuweHoogte, wxIMAGE_QUALITY_HIGH)));
    // The control and the virtual size have to follow the new bitmap, or the scroll bars would
    // still belong to the previous size.
    voorbeeld->SetSize(nieuweBreedte, nieuweHoogte);
    voorbeeldGebied->SetVirtualSize(nieuweBreedte, nieuweHoogte);
    voorbeeld->Refresh();
}

// Shared by the line and page handlers of both sliders; the sign gives the direction. From 4, a
// step of -10 ends at 0, not at -6.
void HerschalingAfbeelding::stap(wxSlider* slider, int stap)
{
    // The slider moved itself already; the step is added, within the range
    // (a limit below 0 would reach the scaling routine otherwise).
    slider->SetValue(std::clamp(slider->GetValue() + stap, slider->GetMin(), slider->GetMax()));
}

// The limits go first because toonVoorbeeld reads the sliders. Changing to 2:1 with the horizontal
// slider at 256 sets the vertical one to 128.
void HerschalingAfbeelding::OnBeeldverhoudingSelected(wxCommandEvent&)
{
    zetLimieten(berekenLimieten());
    toonVoorbeeld();
}

// The default size is that of the sample itself, not the sliders' start value. The choice goes
// back to the variable ratio, in which both sliders are free; SetSelection sends no event, so the
// selection handler does not run here.
void HerschalingAfbeelding::OnResetClick(wxCommandEvent&)
{
    beeldverhouding->SetSelection(0);
    const wxBitmap monster = GetBitmapResource(VOORBEELD_NAAM);
    zetLimieten({monster.GetWidth(), monster.GetHeight()});
    toonVoorbeeld();
}

// Works on the one limit that the choice leaves to the user. OnHandmatigUpdate enables the button
// only for choices 1 and 2, so the vertical branch stands for choice 2.
void HerschalingAfbeelding::OnHandmatigeLimietClick(wxCommandEvent&)
{
    wxSlider* doel = beeldverhouding->GetSelection() == 1 ? horizontaal : vertikaal;
    long getal = 0;
    // The lower bound passed is 1, not the slider's 0, since 0 would leave both sides free. On
    // false the slider and the sample stay as they are.
    if (!MorvikGetalVraag::vraag(this, _("Please enter the limit"), _("The limit will be (in pixels) :"),
                                 _("Setting the limit manually"), doel->GetValue(), 1, doel->GetMax(), _("The limit"),
                                 getal))
        return;
    doel->SetValue(static_cast<int>(getal));
    toonVoorbeeld();
}

// The step handlers change just the slider's value; they recalculate no limits and redraw nothing.
void HerschalingAfbeelding::OnHorizontaalOmhoog(wxScrollEvent&)
{
    stap(horizontaal, -1);
}

void HerschalingAfbeelding::OnHorizontaalOmlaag(wxScrollEvent&)
{
    stap(horizontaal, 1);
}

// A page step adds ten pixels to the slider's own movement, a line step adds one.
void HerschalingAfbeelding::OnHorizontaalPaginaOmhoog(wxScrollEvent&)
{
    stap(horizontaal, -10);
}

void HerschalingAfbeelding::OnHorizontaalPaginaOmlaag(wxScrollEvent&)
{
    stap(horizontaal, 10);
}

// Runs for each movement of the thumb, with the vertical limit as it stands; the ratio is applied
// on release.
void HerschalingAfbeelding::OnHorizontaalSleep(wxScrollEvent&)
{
    toonVoorbeeld();
}

// Only the vertical slider is written. For choice 1 berekenLimieten gives a fixed width, and
// writing that back would undo the drag. Released at 320 with 16:9, the vertical limit becomes
// 180; with the variable ratio it keeps its value.
void HerschalingAfbeelding::OnHorizontaalLosgelaten(wxScrollEvent&)
{
    vertikaal->SetValue(std::clamp(berekenLimieten().second, 0, MAXIMUM));
}

void HerschalingAfbeelding::OnVertikaalOmhoog(wxScrollEvent&)
{
    stap(vertikaal, -1);
}

void HerschalingAfbeelding::OnVertikaalOmlaag(wxScrollEvent&)
{
    stap(vertikaal, 1);
}

void HerschalingAfbeelding::OnVertikaalPaginaOmhoog(wxScrollEvent&)
{
    stap(vertikaal, -10);
}

void HerschalingAfbeelding::OnVertikaalPaginaOmlaag(wxScrollEvent&)
{
    stap(vertikaal, 10);
}

void HerschalingAfbeelding::OnVertikaalSleep(wxScrollEvent&)
{
    toonVoorbeeld();
}

void HerschalingAfbeelding::OnVertikaalLosgelaten(wxScrollEvent&)
{
    zetLimieten(berekenLimieten());
}

// Choice 2 leaves the width free at 0, so its slider is locked. wxWidgets sends update events when
// idle, which is why the selection handler enables nothing itself.
void HerschalingAfbeelding::OnHorizontaalUpdate(wxUpdateUIEvent& event)
{
    event.Enable(beeldverhouding->GetSelection() != 2);
}

// With the other choices the height is derived from the width, or free at 0 for choice 1, so the
// user cannot set it.
void HerschalingAfbeelding::OnVertikaalUpdate(wxUpdateUIEvent& event)
{
    const int keuze = beeldverhouding->GetSelection();
    event.Enable(keuze == 0 || keuze == 2);
}

// A typed value makes sense only where a single limit counts, which holds for the two choices that
// keep the picture's ratio.
void HerschalingAfbeelding::OnHandmatigUpdate(wxUpdateUIEvent& event)
{
    const int keuze = beeldverhouding->GetSelection();
    event.Enable(keuze == 1 || keuze == 2);
}
