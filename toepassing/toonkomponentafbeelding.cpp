// The image viewer's window: its controls, state, enabling rules, the
// routines its commands share, the link to the database (store, remove)
// and the entry points of the main window.

#include "toonkomponentafbeelding.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"
#include "morvikbase.h"
#include "toonKomponentAfbeeldingHaak.h"
#include "zembrelWxConfig.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/generic/statbmpg.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstring>
#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(ToonKomponentAfbeelding, wxDialog);

// Tools arrive as menu events, the buttons of the lower pane as button events. Each EVT_UPDATE_UI
// line ties a control to the rule that enables it, so the handlers never switch controls
// themselves. wxID_OPEN has no such line and stays enabled, because a picture can be opened
// whatever is shown.
wxBEGIN_EVENT_TABLE(ToonKomponentAfbeelding, wxDialog)
    EVT_CLOSE(ToonKomponentAfbeelding::OnCloseWindow)
    EVT_SIZE(ToonKomponentAfbeelding::OnSize)
    EVT_MENU(ToonKomponentAfbeelding::ID_PASVENSTERAAN, ToonKomponentAfbeelding::OnPasVensterAanIDClick)
    EVT_UPDATE_UI(ToonKomponentAfbeelding::ID_PASVENSTERAAN, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_MENU(ToonKomponentAfbeelding::ID_ROTEER, ToonKomponentAfbeelding::OnRoteerIDClick)
    EVT_UPDATE_UI(ToonKomponentAfbeelding::ID_ROTEER, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_CHOICE(ToonKomponentAfbeelding::ID_GROOTTE, ToonKomponentAfbeelding::OnVeranderAfbeeldingGrootteIDSelected)
    EVT_UPDATE_UI(ToonKomponentAfbeelding::ID_GROOTTE, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_MENU(ToonKomponentAfbeelding::ID_HERSCHAAL, ToonKomponentAfbeelding::OnHerschaalIDClick)
    EVT_UPDATE_UI(ToonKomponentAfbeelding::ID_HERSCHAAL, ToonKomponentAfbeelding::OnHerschaalUpdate)
    EVT_MENU(wxID_UNDO, ToonKomponentAfbeelding::OnUndoClick)
    EVT_UPDATE_UI(wxID_UNDO, ToonKomponentAfbeelding::OnUndoUpdate)
    EVT_MENU(wxID_ABOUT, ToonKomponentAfbeelding::OnAboutClick)
    EVT_UPDATE_UI(wxID_ABOUT, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_MENU(wxID_CLEAR, ToonKomponentAfbeelding::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_MENU(wxID_PRINT, ToonKomponentAfbeelding::OnPrintClick)
    EVT_UPDATE_UI(wxID_PRINT, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_BUTTON(ToonKomponentAfbeelding::ID_IMPORTEER, ToonKomponentAfbeelding::OnImporteerAfbeeldingIDClick)
    EVT_UPDATE_UI(ToonKomponentAfbeelding::ID_IMPORTEER, ToonKomponentAfbeelding::OnImporteerAfbeeldingUpdate)
    EVT_BUTTON(wxID_REMOVE, ToonKomponentAfbeelding::OnRemoveClick)
    EVT_UPDATE_UI(wxID_REMOVE, ToonKomponentAfbeelding::OnRemoveUpdate)
    EVT_BUTTON(wxID_OPEN, ToonKomponentAfbeelding::OnOpenClick)
    EVT_BUTTON(wxID_SAVEAS, ToonKomponentAfbeelding::OnSaveasClick)
    EVT_UPDATE_UI(wxID_SAVEAS, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_BUTTON(wxID_COPY, ToonKomponentAfbeelding::OnCopyClick)
    EVT_UPDATE_UI(wxID_COPY, ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate)
    EVT_BUTTON(wxID_PASTE, ToonKomponentAfbeelding::OnPasteClick)
    EVT_UPDATE_UI(wxID_PASTE, ToonKomponentAfbeelding::OnPasteUpdate)
wxEND_EVENT_TABLE()

namespace
{
    // The picture names below serve as lookup keys for GetBitmapResource; a name must match its
    // key in tekeningen() or one of the special cases there exactly, or the result is an empty
    // bitmap.
    const wxString CONFIG_GROEP = wxS("/Operationeel/Afbeeldingvertoning");
    const wxString PLAATSHOUDER = wxS("afbeeldingen/No_image_available.png");
    const wxString VENSTER_IKOON = wxS("../../../grafisch/ikonen/32x32/icons8-panorama.png");
    const wxString IKONEN32 = wxS("../../../grafisch/ikonen/32x32/");

    // Wraps drawing elements in an SVG of the wanted pixel size. The view box stays 32 by 32, so
    // the drawings use one coordinate system: at size 20 the scale is 0.625 and x = 16 lands on
    // pixel 10. Only the opening tag goes through Format, so a percent sign in inhoud would do no
    // harm.
    wxString svg(int grootte, const wxString& inhoud)
    {
        return wxString::Format(wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                                    "viewBox=\"0 0 32 32\">"),
                                grootte, grootte) +
               inhoud + wxS("</svg>");
    }

    // One drawing: the side of the square bitmap in pixels, and the SVG elements in coordinates
    // from 0 to 32.
    struct Tekening
    {
        int grootte;
        wxString inhoud;
    };

    // Our own drawings, for the names the main window's pictures lack.
    const std::map<wxString, Tekening>& tekeningen()
    {
        // Built at the first call and kept for the rest of the run; callers get a reference to
        // this one table.
        static const std::map<wxString, Tekening> tabel = {
            {wxS("ikoon/icons8-fit_to_width.png"),
             {32, wxS("<rect x=\"8\" y=\"6\" width=\"16\" height=\"20\" fill=\"#e3f2fd\" stroke=\"#1e88e5\" "
                      "stroke-width=\"2\"/><path d=\"M2,16 h6 M5,13 l-3,3 l3,3 M30,16 h-6 M27,13 l3,3 l-3,3\" "
                      "stroke=\"#37474f\" stroke-width=\"2\" fill=\"none\"/>")}},
            {wxS("ikoon/icons8-rotate_right.png"),
             {32, wxS("<path d=\"M24,12 A10,10 0 1 0 26,20\" stroke=\"#1e88e5\" stroke-width=\"3\" fill=\"none\"/>"
                      "<path d=\"M20,11 L27,12 L26,5z\" fill=\"#1e88e5\"/>")}},
            {IKONEN32 + wxS("icons8-fighter_jet.png"),
             {32, wxS("<path d=\"M16,2 L19,14 L30,20 L30,23 L19,20 L18,26 L22,29 L22,30 L10,30 L10,29 L14,26 "
                      "L13,20 L2,23 L2,20 L13,14z\" fill=\"#78909c\" stroke=\"#37474f\" stroke-width=\"1\"/>")}},
            {IKONEN32 + wxS("icons8-short_hair_girl_question_mark.png"),
             {32, wxS("<circle cx=\"13\" cy=\"18\" r=\"8\" fill=\"#ffe0b2\"/><path d=\"M5,18 q0,-12 8,-12 "
                      "q8,0 8,12 q-2,-7 -8,-7 q-6,0 -8,7z\" fill=\"#5d4037\"/><text x=\"22\" y=\"14\" "
                      "font-size=\"14\" font-weight=\"bold\" fill=\"#1e88e5\">?</text>")}},
            {wxS("ikoon/icons8-send_to_printer.png"),
             {32, wxS("<rect x=\"9\" y=\"4\" width=\"14\" height=\"9\" fill=\"#ffffff\" stroke=\"#546e7a\"/>"
                      "<rect x=\"4\" y=\"12\" width=\"24\" height=\"11\" rx=\"2\" fill=\"#78909c\"/>"
                      "<rect x=\"9\" y=\"20\" width=\"14\" height=\"9\" fill=\"#ffffff\" stroke=\"#546e7a\"/>")}},
            {wxS("ikoon/icons8-database.png"),
             {20, wxS("<ellipse cx=\"16\" cy=\"7\" rx=\"11\" ry=\"4\" fill=\"#90caf9\" stroke=\"#1565c0\" "
                      "stroke-width=\"2\"/><path d=\"M5,7 v18 q11,8 22,0 v-18\" fill=\"#bbdefb\" "
                      "stroke=\"#1565c0\" stroke-width=\"2\"/>")}},
            {wxS("ikoon/icons8-windows_client.png"),
             {24, wxS("<rect x=\"3\" y=\"5\" width=\"26\" height=\"17\" rx=\"2\" fill=\"#e3f2fd\" "
                      "stroke=\"#37474f\" stroke-width=\"2\"/><path d=\"M11,28 h10 M16,22 v6\" stroke=\"#37474f\" "
                      "stroke-width=\"2\"/>")}},
            {IKONEN32 + wxS("icons8-undo.png"),
             {32, wxS("<path d=\"M8,14 h13 a6,6 0 0 1 0,12 h-9\" stroke=\"#1e88e5\" stroke-width=\"3\" "
                      "fill=\"none\"/><path d=\"M3,14 L10,8 L10,20z\" fill=\"#1e88e5\"/>")}},
        };
        return tabel;
    }

    // The placeholder while no picture is shown: a frame with "no image".
    const wxString PLAATSHOUDER_SVG = wxS(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"150\" viewBox=\"0 0 150 150\">"
        "<rect x=\"3\" y=\"3\" width=\"144\" height=\"144\" fill=\"#f5f5f5\" stroke=\"#b0bec5\" stroke-width=\"3\"/>"
        "<rect x=\"35\" y=\"35\" width=\"80\" height=\"60\" rx=\"4\" fill=\"#ffffff\" stroke=\"#90a4ae\" "
        "stroke-width=\"3\"/><circle cx=\"58\" cy=\"55\" r=\"7\" fill=\"#ffca28\"/>"
        "<path d=\"M39,91 L63,67 L79,83 L89,73 L111,91z\" fill=\"#a5d6a7\"/>"
        "<text x=\"75\" y=\"122\" font-size=\"14\" text-anchor=\"middle\" fill=\"#607d8b\">No image</text></svg>");

    // Compares what is visible: size, colours and alpha, not the file type. An invalid image
    // equals nothing, not even another invalid one, so toonAfbeelding never takes two failures for
    // an unchanged picture.
    bool zelfdeBeeld(const wxImage& a, const wxImage& b)
    {
        if (!a.IsOk() || !b.IsOk())
            return false;
        // Images that share their data are equal without looking at a single pixel.
        if (a.IsSameAs(b))
            return true;
        // This test also guards the memcmp calls below: both buffers must have the same length,
        // and an alpha buffer must exist in both or in neither.
        if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
            return false;
        // wxImage keeps three bytes of colour per pixel and alpha in a separate buffer of one
        // byte: 100 by 50 pixels means 15000 and 5000 bytes to compare.
        const size_t pixels = static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight());
        if (std::memcmp(a.GetData(), b.GetData(), pixels * 3) != 0)
            return false;
        return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0;
    }
}

// ------------------------------------------------------------ construction

ToonKomponentAfbeelding::ToonKomponentAfbeelding()
{
    // For creation in two steps: until Create has run every control pointer is null, and Init
    // makes that testable.
    Init();
}

ToonKomponentAfbeelding::ToonKomponentAfbeelding(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                 ToonKomponentAfbeeldingHaak* haak, wxWindowID id,
                                                 const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                                 long stijl)
{
    // Init sets hoofdVenster and applikatie to null, so it must run before they are assigned;
    // Create follows because it needs the other members in their starting state.
    Init();
    hoofdVenster = haak;
    this->applikatie = applikatie;
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        zetAchtergrondKleur(applikatie->geefPanelenAchtergrondKleur());

    if (applikatie)
    {
        ZembrelWxConfig* config = applikatie->geefConfig();
        config->SetPath(CONFIG_GROEP);
        bool pasAan = false;
        config->Read(wxS("AutoToewijzingAanProjekten"), &pasAan, false);
        // ToggleTool sends no event, so restoring the setting does not resize the window;
        // pasVensterAan reads the tool's state at the next picture.
        toolBar->ToggleTool(ID_PASVENSTERAAN, pasAan);
        // The data file's path is the default for the Read below; a path stored by an earlier
        // viewer replaces it.
        laatstGeladenPad = applikatie->geefDataBestandNaam(wxEmptyString);
        laatstGeladenPad = wxFileName(config->Read(wxS("LaatstGeladenPad"), laatstGeladenPad.GetFullPath()));
    }

    // The window takes ownership of the drop target and deletes it.
    afbeeldingControl->SetDropTarget(new ToonKomponentPlaatjesDropping(this));
    Bind(wxEVT_CLIPBOARD_CHANGED, &ToonKomponentAfbeelding::OnKlembord, this);
    Bind(wxEVT_ACTIVATE, &ToonKomponentAfbeelding::OnActivate, this);
    // Asks once at the start, so that Paste is right before the first activation or clipboard
    // change.
    vraagKlembordOp();

    // The order matters: the dialog gets its size first, then the lower pane its own height, and
    // zetSash derives the sash position from both.
    Fit();
    onderPaneel->Fit();
    zetSash();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
}

ToonKomponentAfbeelding::~ToonKomponentAfbeelding()
{
    // The child windows still exist here, since the base class destroys them after this body, so
    // the tool's state can be read. toolBar is null when Create never ran.
    if (applikatie && toolBar)
    {
        ZembrelWxConfig* config = applikatie->geefConfig();
        // The keys are relative to the path, and the config object is shared with the application,
        // so the path is set again before writing.
        config->SetPath(CONFIG_GROEP);
        config->Write(wxS("AutoToewijzingAanProjekten"), toolBar->GetToolState(ID_PASVENSTERAAN));
        config->Write(wxS("LaatstGeladenPad"), laatstGeladenPad.GetFullPath());
    }
}

// Gives every member a defined state before any window exists. The null pointers let zetSash,
// pasVensterAan and zetAchtergrondKleur skip controls that are not there yet, and geenAfbeelding
// with afbeeldingGewijzigd 0 means that there is nothing to ask about or to store.
void ToonKomponentAfbeelding::Init()
{
    hoofdVenster = nullptr;
    applikatie = nullptr;
    geenAfbeelding = true;
    komponentGeselekteerd = false;
    afbeeldingGewijzigd = 0;
    komponentGezet = false;
    staatTeller = 0;
    sleepKlaar = false;
    plakbaar = false;
    splitter = nullptr;
    bovenPaneel = nullptr;
    onderPaneel = nullptr;
    toolBar = nullptr;
    grootteKeuze = nullptr;
    scrolPaneel = nullptr;
    afbeeldingControl = nullptr;
    afbeeldingRij = nullptr;
    origineelInfo = nullptr;
    gewijzigdInfo = nullptr;
    origineleGrootte = nullptr;
    gewijzigdeGrootte = nullptr;
}

bool ToonKomponentAfbeelding::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                     const wxSize& grootte, long stijl)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    // The controls must exist before the size hints are set, as these come from the sizer that
    // CreateControls installs.
    CreateControls();
    SetIcon(GetIconResource(VENSTER_IKOON));
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void ToonKomponentAfbeelding::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    splitter = new wxSplitterWindow(this, ID_SPLITTER, wxDefaultPosition, wxSize(100, 100),
                                    wxSP_3DBORDER | wxSP_3DSASH | wxSP_LIVE_UPDATE | wxNO_BORDER);
    // A minimum above zero also keeps the user from dragging the sash to the edge, which would
    // close a pane.
    splitter->SetMinimumPaneSize(80);
    // The lower pane keeps its height; the picture takes every change.
    splitter->SetSashGravity(1.0);
    dialoogSizer->Add(splitter, 1, wxGROW, 0);

    // Upper pane: tools and the picture.
    bovenPaneel = new wxPanel(splitter, ID_BOVENPANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* bovenSizer = new wxBoxSizer(wxVERTICAL);
    bovenPaneel->SetSizer(bovenSizer);
    toolBar = new wxToolBar(bovenPaneel, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                            wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER);
    // Set before the tools are added; Realize further down must follow the last tool and the
    // choice control, or they do not appear properly.
    toolBar->SetToolBitmapSize(wxSize(32, 32));
    toolBar->AddCheckTool(ID_PASVENSTERAAN, _("Fit image"), GetBitmapResource(wxS("ikoon/icons8-fit_to_width.png")),
                          wxNullBitmap, _("Fit the viewer around the image"));
    toolBar->AddTool(ID_ROTEER, wxEmptyString, GetBitmapResource(wxS("ikoon/icons8-rotate_right.png")),
                     _("Rotate the image"));
    // The entries are judged by position, not by text: OnHerschaalUpdate compares the selection
    // with GROOTTE_RUST. Moving or inserting an entry therefore changes what a choice means.
    wxArrayString groottes;
    for (const wxString& tekst : {_("Resize"), wxString(wxS("100%")), wxString(wxS("75%")), wxString(wxS("50%")),
                                  wxString(wxS("25%")), wxString(wxS("10%")), _("Auto rescale"), _("Custom")})
        groottes.Add(tekst);
    grootteKeuze = new wxChoice(toolBar, ID_GROOTTE, wxDefaultPosition, wxDefaultSize, groottes);
    grootteKeuze->SetSelection(GROOTTE_RUST);
    grootteKeuze->SetToolTip(_("Resize the image to a smaller size"));
    toolBar->AddControl(grootteKeuze);
    toolBar->AddTool(ID_HERSCHAAL, wxEmptyString, GetBitmapResource(IKONEN32 + wxS("icons8-fighter_jet.png")),
                     _("Resize with the current setting"));
    toolBar->AddTool(wxID_UNDO, wxEmptyString, GetBitmapResource(IKONEN32 + wxS("icons8-undo.png")),
                     _("Reset the image to its original state."));
    toolBar->AddTool(wxID_ABOUT, wxEmptyString,
                     GetBitmapResource(IKONEN32 + wxS("icons8-short_hair_girl_question_mark.png")),
                     _("Obtain an estimate of the file size of the bitmap, if saved in the present form."));
    toolBar->AddTool(wxID_CLEAR, wxEmptyString, GetBitmapResource(wxS("ikoon/icons8-broom.png")),
                     _("Clear the image"));
    toolBar->AddTool(wxID_PRINT, wxEmptyString, GetBitmapResource(wxS("ikoon/icons8-send_to_printer.png")),
                     _("Print the image"));
    toolBar->Realize();
    bovenSizer->Add(toolBar, 0, wxGROW | wxALL, 0);

    afbeeldingRij = new wxBoxSizer(wxHORIZONTAL);
    bovenSizer->Add(afbeeldingRij, 1, wxGROW | wxALL, 0);
    // The picture control is in no sizer of its own: the scrolled window learns its extent from
    // SetVirtualSize, here for the placeholder and in zetBitmap for every later picture. A scroll
    // rate of 1 makes a step one pixel, so every part can be reached exactly.
    scrolPaneel = new wxScrolledWindow(bovenPaneel, ID_SCROLPANEEL, wxDefaultPosition, wxSize(160, 160),
                                       wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL);
    scrolPaneel->SetScrollRate(1, 1);
    afbeeldingRij->Add(scrolPaneel, 1, wxGROW | wxALL, 5);
    // The generic control is drawn by wxWidgets itself; the native one is on some platforms meant
    // only for small icons.
    afbeeldingControl = new wxGenericStaticBitmap(scrolPaneel, ID_AFBEELDING, GetBitmapResource(PLAATSHOUDER),
                                                  wxDefaultPosition, FromDIP(wxSize(150, 150)));
    afbeeldingControl->SetToolTip(
        _("The image can be dragged to a suitable dropping location (for example Microsoft Word)."));
    scrolPaneel->SetVirtualSize(afbeeldingControl->GetSize());
    // Mouse events do not travel up to the parent, so an event table entry of the dialog would not
    // see them; they are bound on the picture itself, with the dialog as receiver.
    afbeeldingControl->Bind(wxEVT_LEFT_DOWN, &ToonKomponentAfbeelding::OnLeftDown, this);
    afbeeldingControl->Bind(wxEVT_MOTION, &ToonKomponentAfbeelding::OnMotion, this);
    afbeeldingControl->Bind(wxEVT_LEFT_UP, &ToonKomponentAfbeelding::OnLeftUp, this);

    // Lower pane: the database row, the information texts, the file row.
    onderPaneel = new wxPanel(splitter, ID_ONDERPANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* onderSizer = new wxBoxSizer(wxVERTICAL);
    onderPaneel->SetSizer(onderSizer);
    onderSizer->Add(new wxStaticLine(onderPaneel, wxID_STATIC), 0, wxGROW | wxALL, 3);

    auto* databaseRij = new wxBoxSizer(wxHORIZONTAL);
    onderSizer->Add(databaseRij, 0, wxALIGN_LEFT | wxALL, 0);
    auto* databasePlaatje =
        new wxGenericStaticBitmap(onderPaneel, wxID_STATIC, GetBitmapResource(wxS("ikoon/icons8-database.png")));
    databasePlaatje->SetToolTip(_("Transfer the image to or from the database."));
    databaseRij->Add(databasePlaatje, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* importeer = new wxButton(onderPaneel, ID_IMPORTEER, _("Use as item image"));
    importeer->SetToolTip(_("Set this image in the collection in association with the currently selected items."));
    databaseRij->Add(importeer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* verwijder = new wxButton(onderPaneel, wxID_REMOVE, _("Remove"));
    verwijder->SetToolTip(_("Remove the image association from the currently  selected items."));
    databaseRij->Add(verwijder, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The grid fills row by row, so the order in the loop below puts the original's texts in the
    // left column and the modified picture's in the right one.
    auto* info = new wxFlexGridSizer(2, 2, 0, 10);
    info->AddGrowableCol(0);
    info->AddGrowableCol(1);
    onderSizer->Add(info, 0, wxGROW | wxALL, 5);
    origineelInfo = new wxStaticText(onderPaneel, ID_ORIGINEELINFO, _("No image present\nNo Information"));
    gewijzigdInfo = new wxStaticText(onderPaneel, ID_GEWIJZIGDINFO, wxEmptyString);
    origineleGrootte = new wxStaticText(onderPaneel, ID_ORIGINELEGROOTTE, _("No information available yet."));
    gewijzigdeGrootte = new wxStaticText(onderPaneel, ID_GEWIJZIGDEGROOTTE, _("No information available yet."));
    for (wxStaticText* tekst : {origineelInfo, gewijzigdInfo, origineleGrootte, gewijzigdeGrootte})
        info->Add(tekst, 0, wxALIGN_LEFT | wxALL, 3);

    auto* bestandRij = new wxBoxSizer(wxHORIZONTAL);
    onderSizer->Add(bestandRij, 0, wxALIGN_LEFT | wxALL, 0);
    auto* bestandPlaatje =
        new wxGenericStaticBitmap(onderPaneel, wxID_STATIC, GetBitmapResource(wxS("ikoon/icons8-windows_client.png")));
    bestandPlaatje->SetToolTip(_("Transfer the image to or from your computer"));
    bestandRij->Add(bestandPlaatje, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const struct
    {
        wxWindowID id;
        wxString tekst;
        wxString tip;
    } knoppen[] = {
        {wxID_OPEN, _("&Open"),
         _("Load an image from an external location into the viewer. Dragging and dropping is also supported.")},
        {wxID_SAVEAS, _("Save &As..."),
         _("Save the image to an external file. Saving can also be accomplished by dragging this button to a drop "
           "destination. In the latter case, the file will be saved with a temporary name.")},
        {wxID_COPY, _("&Copy"), _("Copy the image to the clipboard.")},
        {wxID_PASTE, _("&Paste"), _("Paste an image from the clipboard.")},
    };
    for (const auto& knop : knoppen)
    {
        auto* b = new wxButton(onderPaneel, knop.id, knop.tekst);
        b->SetToolTip(knop.tip);
        bestandRij->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    // A first position only; zetSash moves the sash once the real heights are known.
    splitter->SplitHorizontally(bovenPaneel, onderPaneel, FromDIP(400));
    // The splitter asks no size of its panes: both must fit.
    const wxSize boven = bovenPaneel->GetBestSize();
    const wxSize onder = onderPaneel->GetBestSize();
    // The width is that of the wider pane, the height the sum of both plus the sash. Panes of 300
    // by 250 and 420 by 180 with a sash of 5 need 420 by 435.
    splitter->SetMinSize(wxSize(std::max(boven.x, onder.x), boven.y + onder.y + splitter->GetSashSize()));
}

// Resolves a name in three steps: the placeholder, then our own drawings, then the two names that
// MorvikVensterPlaatjes supplies. Any other name gives wxNullBitmap, which callers must be able to
// handle.
wxBitmap ToonKomponentAfbeelding::GetBitmapResource(const wxString& naam)
{
    if (naam == PLAATSHOUDER)
    {
        // Drawn once, because the placeholder returns each time a picture is cleared; the drawings
        // from the table are rendered anew at each call.
        static const wxBitmap plaatsHouder = DesktopPlaatjes::tekenSVG(PLAATSHOUDER_SVG, wxSize(150, 150));
        return plaatsHouder;
    }
    const auto& tabel = tekeningen();
    const auto gevonden = tabel.find(naam);
    if (gevonden == tabel.end())
    {
        // The pictures the main window has as well.
        if (naam == VENSTER_IKOON || naam == wxS("ikoon/icons8-broom.png"))
            return MorvikVensterPlaatjes::geefBitmap(naam == VENSTER_IKOON ? wxString(wxS("icons8-panorama.png")) : naam);
        return wxNullBitmap;
    }
    const int grootte = gevonden->second.grootte;
    return DesktopPlaatjes::tekenSVG(svg(grootte, gevonden->second.inhoud), wxSize(grootte, grootte));
}

wxIcon ToonKomponentAfbeelding::GetIconResource(const wxString& naam)
{
    const wxBitmap bitmap = GetBitmapResource(naam);
    // Stays an empty icon when the name has no bitmap.
    wxIcon ikoon;
    if (bitmap.IsOk())
        ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

void ToonKomponentAfbeelding::zetAchtergrondKleur(const wxColour& kleur)
{
    for (wxWindow* venster : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(bovenPaneel),
                              static_cast<wxWindow*>(onderPaneel), static_cast<wxWindow*>(toolBar)})
        if (venster)
            venster->SetBackgroundColour(kleur);
    Layout();
    Refresh();
}

// ------------------------------------------------------------ shared routines

bool ToonKomponentAfbeelding::isSchrijfbaar() const
{
    // The order of the tests matters: isOpen and isAlleenLezen are asked only when there is an
    // applikatie.
    return applikatie && applikatie->isOpen() && !applikatie->isAlleenLezen();
}

bool ToonKomponentAfbeelding::isOpTeSlaan() const
{
    // The condition for the save question: a writable database, an item to store for, and a
    // picture changed since it was loaded or stored.
    return isSchrijfbaar() && komponentGezet && afbeeldingGewijzigd == 1;
}

// The file type in which a picture is stored: PNG, JPEG, TGA and TIFF stay as they are, and any
// other type, such as BMP or GIF, becomes PNG.
wxBitmapType ToonKomponentAfbeelding::opslagType(const wxImage& afbeelding)
{
    switch (afbeelding.GetType())
    {
    case wxBITMAP_TYPE_PNG:
    case wxBITMAP_TYPE_JPEG:
    case wxBITMAP_TYPE_TGA:
    case wxBITMAP_TYPE_TIFF:
        return afbeelding.GetType();
    default:
        return wxBITMAP_TYPE_PNG;
    }
}

// Shows a picture and sizes everything around it. An invalid image is logged and gives 2 with the
// viewer unchanged. geenAfbeelding, afbeeldingGewijzigd and origineleAfbeelding are left alone:
// whoever calls this must set them to match, since only the caller knows whether the picture is an
// original, an edit or the placeholder.
int ToonKomponentAfbeelding::zetBitmap(const wxImage& afbeelding)
{
    if (!afbeelding.IsOk())
    {
        DLOG_FOUT("ToonKomponentAfbeelding::zetBitmap")("%s", wxString(komponent.naam) + wxS(":") +
                                                                  _("The image format is unsupported"));
        return 2;
    }
    getoondeAfbeelding = afbeelding;
    afbeeldingControl->SetBitmap(wxBitmap(afbeelding));
    afbeeldingControl->SetSize(afbeelding.GetSize());
    afbeeldingControl->SetMinSize(afbeelding.GetSize());
    scrolPaneel->SetVirtualSize(afbeelding.GetSize());
    Layout();
    afbeeldingRij->Layout();
    // This can resize the whole dialog, which is why the layout runs both before it and after it.
    pasVensterAan();
    Layout();
    afbeeldingRij->Layout();
    afbeeldingControl->Refresh();
    // Marks that the viewer now shows something else; a store that is still waiting sees this in
    // staatTeller.
    nieuweStaat();
    return 0;
}

// Gives the caller a deep copy of the shown picture, so that later changes to either leave the
// other alone. On failure it returns 2 and leaves the argument untouched.
int ToonKomponentAfbeelding::leesBitmap(wxImage& afbeelding)
{
    wxImage beeld = getoondeAfbeelding.IsOk() ? getoondeAfbeelding.Copy() : wxImage();
    if (beeld.IsOk())
    {
        // The file type comes from the shown picture, else from the original, else it is PNG. An
        // edited picture without a type whose original was a JPEG thus counts as a JPEG again.
        if (getoondeAfbeelding.GetType() != wxBITMAP_TYPE_INVALID)
            beeld.SetType(getoondeAfbeelding.GetType());
        else if (origineleAfbeelding.IsOk() && origineleAfbeelding.GetType() != wxBITMAP_TYPE_INVALID)
            beeld.SetType(origineleAfbeelding.GetType());
        else
            beeld.SetType(wxBITMAP_TYPE_PNG);
    }
    if (!beeld.IsOk())
    {
        DLOG_FOUT("ToonKomponentAfbeelding::leesBitmap")("%s", _("Error converting the bitmap to an image format."));
        return 2;
    }
    afbeelding = beeld;
    return 0;
}

// Puts the size estimate in kiloBytes and returns 0 when that worked. For an invalid image it
// logs, returns 2 and does not touch kiloBytes, so the value may be used only after 0.
int ToonKomponentAfbeelding::berekenAfbeeldingGrootte(const wxImage& afbeelding, unsigned int& kiloBytes)
{
    if (!afbeelding.IsOk())
    {
        DLOG_FOUT("ToonKomponentAfbeelding::berekenAfbeeldingGrootte")(
            "%s", wxString(komponent.naam) + wxS(":") + _("The image format is unsupported"));
        return 2;
    }
    return DesktopFunkties::berekenAfbeeldingGrootte(afbeelding, kiloBytes);
}

void ToonKomponentAfbeelding::toonAfbeeldingInformatie(const wxImage& afbeelding)
{
    // An earlier size estimate belongs to an earlier state of the picture, so it is wiped on every
    // refresh.
    gewijzigdeGrootte->SetLabel(wxEmptyString);
    if (geenAfbeelding)
    {
        origineelInfo->SetLabel(_("No image present"));
        gewijzigdInfo->SetLabel(wxEmptyString);
    }
    else
    {
        // The original's size always comes from origineleAfbeelding; the argument is used only for
        // the modified size. Set geenAfbeelding, origineleAfbeelding and afbeeldingGewijzigd
        // before calling, as the texts follow them.
        origineelInfo->SetLabel(_("Original :") + wxS(" ") +
                                DesktopFunkties::tussenAanhalingstekens(komponent.naam, false) + wxS("\n") +
                                wxString::Format(_("Size : %d x %d pixels"), origineleAfbeelding.GetWidth(),
                                                 origineleAfbeelding.GetHeight()));
        if (afbeeldingGewijzigd == 1 && afbeelding.IsOk())
            gewijzigdInfo->SetLabel(_("Modified :") + wxS("\n") +
                                    wxString::Format(_("Size : %d x %d pixels"), afbeelding.GetWidth(),
                                                     afbeelding.GetHeight()));
        else
            gewijzigdInfo->SetLabel(_("Unmodified"));
    }
    onderPaneel->Layout();
}

void ToonKomponentAfbeelding::zetSash()
{
    if (!splitter || !onderPaneel || !splitter->IsSplit())
        return;
    // What the lower pane does not need goes to the picture: a splitter 600 high with a lower pane
    // of 180 gets its sash at 420. A result of zero or less means there is no room to divide, and
    // the sash stays put.
    const int positie = splitter->GetClientSize().y - onderPaneel->GetClientSize().y;
    if (positie > 0)
        splitter->SetSashPosition(positie, true);
}

// Fits the window to the picture while the check tool is on. Otherwise it only lifts the minimum
// size that an earlier fit has set.
void ToonKomponentAfbeelding::pasVensterAan()
{
    if (!toolBar || !scrolPaneel || !toolBar->GetToolState(ID_PASVENSTERAAN))
    {
        // Switched off the picture pane may be made small again.
        if (scrolPaneel)
            scrolPaneel->SetMinClientSize(wxSize(-1, -1));
        return;
    }
    // Around the picture, as far as the screen holds it.
    wxSize grootte = getoondeAfbeelding.IsOk() ? getoondeAfbeelding.GetSize() : FromDIP(wxSize(150, 150));
    const wxSize scherm = wxGetClientDisplayRect().GetSize();
    // Width and height are limited separately, for the pane only and not for the picture. On a
    // screen area of 1920 by 1040 the limit is 1440 by 520, so a picture of 3000 by 400 gets a
    // pane of 1440 by 400 with a scroll bar.
    grootte.DecTo(wxSize(scherm.x * 3 / 4, scherm.y / 2));
    scrolPaneel->SetMinClientSize(grootte);
    // The dialog must have its new size before zetSash, which computes from the splitter's height.
    SetSize(GetBestSize());
    onderPaneel->Fit();
    zetSash();
}

void ToonKomponentAfbeelding::OnSize(wxSizeEvent& event)
{
    // The splitter's gravity keeps the lower pane's height: the picture
    // takes every change, without a layout pass of our own per event.
    event.Skip();
}

// Asks whether to keep a changed picture, and does nothing when isOpTeSlaan says no. It must be
// called before komponent or the shown picture is replaced, because it takes both from the
// members.
void ToonKomponentAfbeelding::vraagOpslaanGewijzigdeAfbeelding()
{
    if (!isOpTeSlaan())
        return;
    wxMessageDialog vraag(this,
                          _("You have a modified image in this dialog window. Do you want to save the image in the "
                            "collection?"),
                          _("An unsaved image is present."), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    if (!DesktopFunkties::isJa(vraag))
        return;
    // The question may come inside the main window's reload: the store and
    // its reload run afterwards, for the item and picture shown now.
    wxImage afbeelding;
    if (leesBitmap(afbeelding) != 0)
        return;
    // Copies, because the caller goes on to overwrite komponent and the picture before the delayed
    // store runs. The counter is taken along so that the store can tell whether the viewer has
    // moved on.
    const Komponent voor = komponent;
    const uint64_t staat = staatTeller;
    CallAfter([this, voor, afbeelding, staat] { slaAfbeeldingOp(voor, afbeelding, staat); });
}

// Stores a picture for an item, either directly from the button or later through CallAfter. It
// therefore works on its arguments rather than on the members, and staat tells which state of the
// viewer they came from.
void ToonKomponentAfbeelding::slaAfbeeldingOp(const Komponent& voor, const wxImage& gegeven, uint64_t staat)
{
    // Tested again here, since the database may have been closed or the main window be absent by
    // the time a delayed call runs.
    if (!isSchrijfbaar() || !hoofdVenster)
        return;
    wxImage afbeelding = gegeven;
    // The type is settled before the estimate, because the size in a file depends on the format in
    // which it is saved.
    afbeelding.SetType(opslagType(gegeven));
    unsigned int kiloBytes = 0;
    if (berekenAfbeeldingGrootte(afbeelding, kiloBytes) != 0)
        return;
    // Above the limit the user has to confirm; No returns before anything is stored, and the
    // picture stays marked as modified.
    if (kiloBytes > GROTE_AFBEELDING_KB)
    {
        wxMessageDialog vraag(this,
                              wxString::Format(_("The shown image has a size of %d KBytes."), kiloBytes) + wxS("\n") +
                                  _("Adding large images will bloat the database file.") + wxS("\n") +
                                  _("Do you want to proceed?"),
                              _("Question about image size"), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
        if (!DesktopFunkties::isJa(vraag))
            return;
    }
    if (hoofdVenster->veranderOnderdeelAfbeelding(afbeelding, voor) != 0)
    {
        DLOG_FOUT("ToonKomponentAfbeelding::OnImporteerAfbeeldingIDClick")("%s", _("The image export was unsuccessful!"));
        return;
    }
    // Only while the viewer still shows what was stored is it unmodified.
    const bool nogGetoond = staat == staatTeller;
    // Cleared before the reload: the reload can come back into this viewer, and with the flag
    // still 1 it would ask about the picture just stored.
    if (nogGetoond)
        afbeeldingGewijzigd = 0;
    hoofdVenster->herlaadGrid();
    // The counter is compared a second time because herlaadGrid may itself have cleared or changed
    // the viewer; that newer content is not overwritten.
    if (nogGetoond && staat == staatTeller && zetBitmap(afbeelding) == 0)
        toonAfbeeldingInformatie(afbeelding);
}

void ToonKomponentAfbeelding::OnImporteerAfbeeldingIDClick(wxCommandEvent&)
{
    if (!komponentGezet)
        return;
    wxImage afbeelding;
    if (leesBitmap(afbeelding) != 0)
        return;
    // Runs at once with the current counter, so after a successful store the picture counts as
    // unmodified.
    slaAfbeeldingOp(komponent, afbeelding, staatTeller);
}

void ToonKomponentAfbeelding::OnRemoveClick(wxCommandEvent&)
{
    if (hoofdVenster)
        hoofdVenster->verwijderAfbeeldingInHuidigeSelektie();
}

void ToonKomponentAfbeelding::OnCloseWindow(wxCloseEvent& event)
{
    // A close that cannot be refused goes to the default handling, without a question that could
    // hold it up.
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    // The dialog is hidden, not destroyed. It keeps its state, and a store that the question below
    // has put off still finds its window alive.
    event.Veto();
    vraagOpslaanGewijzigdeAfbeelding();
    if (hoofdVenster)
        hoofdVenster->schakelAfbeeldingVertoning();
    else
        Hide();
}

// ------------------------------------------------------------ entry points

void ToonKomponentAfbeelding::toonAfbeelding(const wxImage& gegeven, const Komponent& nieuw)
{
    // A picture without a file type is a PNG.
    wxImage afbeelding = gegeven;
    // SetType acts on image data that wxImage objects may share, so the copy keeps the caller's
    // picture as it was.
    if (afbeelding.IsOk() && (afbeelding.GetType() == wxBITMAP_TYPE_INVALID || afbeelding.GetType() == wxBITMAP_TYPE_ANY))
    {
        afbeelding = gegeven.Copy();
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
    }
    // A refresh that hands in the same item and picture changes nothing:
    // no new estimate, no new question.
    if (komponentGezet && !geenAfbeelding && afbeeldingGewijzigd == 0 && nieuw.vergelijkSleutel(komponent, true) &&
        zelfdeBeeld(afbeelding, origineleAfbeelding) && zelfdeBeeld(getoondeAfbeelding, origineleAfbeelding))
        return;
    // Asked while komponent and the shown picture still belong together; after the next line the
    // old picture would be offered for the new item.
    vraagOpslaanGewijzigdeAfbeelding();
    komponent = nieuw;
    komponentGezet = true;
    // Needed apart from the call in zetBitmap, which an invalid picture never reaches: the item
    // has changed in that case too.
    nieuweStaat();
    if (!afbeelding.IsOk())
    {
        // Reported as unsupported; the new item shows the placeholder, so
        // nothing of the previous item can be stored for it.
        zetBitmap(afbeelding);
        // True, because the question has already been asked above.
        toonGeenAfbeelding(true);
        afbeeldingGewijzigd = 0;
        return;
    }
    if (zetBitmap(afbeelding) != 0)
        return;
    // The flag and the original must be set before toonAfbeeldingInformatie, which builds its
    // texts from them.
    geenAfbeelding = false;
    origineleAfbeelding = afbeelding;
    unsigned int kiloBytes = 0;
    if (berekenAfbeeldingGrootte(afbeelding, kiloBytes) == 0)
        origineleGrootte->SetLabel(_("Original size:") + wxS(" ") + wxString::Format(_("%d KBytes."), kiloBytes));
    origineelInfo->SetToolTip(komponent.verzamelingLabel);
    afbeeldingGewijzigd = 0;
    toonAfbeeldingInformatie(afbeelding);
}

// Switches to an item without a picture. The old item's changes are asked about first; with
// komponentGezet true a picture brought in later can be stored for the new item.
void ToonKomponentAfbeelding::zetKomponent(const Komponent& nieuw)
{
    vraagOpslaanGewijzigdeAfbeelding();
    komponent = nieuw;
    komponentGezet = true;
    nieuweStaat();
    toonGeenAfbeelding(true);
}

// Puts the placeholder in the viewer and forgets the original. zonderVraag is for callers that
// have already asked about unsaved changes. When no picture is shown it returns at once, and item
// and counter stay as they are.
void ToonKomponentAfbeelding::toonGeenAfbeelding(bool zonderVraag)
{
    if (!zonderVraag)
        vraagOpslaanGewijzigdeAfbeelding();
    if (geenAfbeelding)
        return;
    if (zetBitmap(GetBitmapResource(PLAATSHOUDER).ConvertToImage()) == 0)
    {
        // Without an original the placeholder cannot pass for a loaded picture, and with the flag
        // at 0 it is never offered for storing.
        origineleAfbeelding = wxImage();
        afbeeldingGewijzigd = 0;
    }
    geenAfbeelding = true;
    // The placeholder has no size of its own to tell.
    origineleGrootte->SetLabel(_("No information available yet."));
    toonAfbeeldingInformatie(getoondeAfbeelding);
}

// Returns a copy marked as PNG, whatever type the shown picture has; leesBitmap is the one that
// keeps the type. Before any picture was set it gives the placeholder, so the caller has something
// to draw.
wxImage ToonKomponentAfbeelding::geefAfbeelding() const
{
    wxImage beeld = getoondeAfbeelding.IsOk() ? getoondeAfbeelding.Copy()
                                               : GetBitmapResource(PLAATSHOUDER).ConvertToImage();
    if (beeld.IsOk())
        beeld.SetType(wxBITMAP_TYPE_PNG);
    return beeld;
}

// ------------------------------------------------------------ enabling rules

void ToonKomponentAfbeelding::OnAfbeeldingGetoondUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!geenAfbeelding);
}

void ToonKomponentAfbeelding::OnHerschaalUpdate(wxUpdateUIEvent& event)
{
    // Enabled only when a real size is chosen, that is, a position beyond the resting entry.
    event.Enable(grootteKeuze && grootteKeuze->GetSelection() > GROOTTE_RUST);
}

void ToonKomponentAfbeelding::OnUndoUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingGewijzigd == 1);
}

void ToonKomponentAfbeelding::OnImporteerAfbeeldingUpdate(wxUpdateUIEvent& event)
{
    // Stricter than isOpTeSlaan: the button also needs a selection in the grid and the collection
    // view (mode 0). An unmodified picture is not offered, as it is what the item already has.
    event.Enable(komponentGeselekteerd && komponentGezet && hoofdVenster && hoofdVenster->geefViewModus() == 0 &&
                 isSchrijfbaar() && afbeeldingGewijzigd == 1);
}

void ToonKomponentAfbeelding::OnRemoveUpdate(wxUpdateUIEvent& event)
{
    // Asks for a shown picture, not for a modified one: what goes is the stored picture of the
    // selected items, not the one in the viewer.
    event.Enable(komponentGeselekteerd && hoofdVenster && hoofdVenster->geefViewModus() == 0 && isSchrijfbaar() &&
                 !geenAfbeelding);
}

void ToonKomponentAfbeelding::OnPasteUpdate(wxUpdateUIEvent& event)
{
    // Update events come very often, so this reads a remembered answer instead of opening the
    // clipboard each time.
    event.Enable(plakbaar);
}

// Only sends the question; the answer arrives later as an event in OnKlembord, and until then
// plakbaar keeps its old value.
void ToonKomponentAfbeelding::vraagKlembordOp()
{
    if (wxTheClipboard)
        wxTheClipboard->IsSupportedAsync(this);
}

void ToonKomponentAfbeelding::OnKlembord(wxClipboardEvent& event)
{
    plakbaar = event.SupportsFormat(wxDataFormat(wxDF_BITMAP));
}

void ToonKomponentAfbeelding::OnActivate(wxActivateEvent& event)
{
    // Another program may have changed the clipboard meanwhile.
    if (event.GetActive())
        vraagKlembordOp();
    // Skip lets the default handling of activation run as well, which restores the keyboard focus.
    event.Skip();
}
