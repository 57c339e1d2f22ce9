/*
 * Lets the user load a CSV file into a grid, say which column feeds which item field, pick rows
 * and write them as items into a chosen collection. Data runs from the file through the import
 * reader into the grid table, from there through the nine column choices into item records, and
 * finally to the database inside one savepoint. The steps share importStap, which rises from file
 * read to template applied, rows selected and rows written; the update handlers use it to enable
 * buttons and move the default button. Column layouts are packed into 64-bit words and kept as
 * named templates in the configuration, read by the constructor and written by the destructor.
 * hierGeschreven remembers that something was written, even after importStap falls back, so that
 * OK stays available and cancelling asks first.
 */
#include "importeerbombestand.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "importeerkomponentinverzameling.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikImportLezer.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "zembrelWxConfig.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

// Copy, cut and paste are bound twice because the accelerators set in the constructor arrive as
// menu events, while the buttons send button events. The column choices share one handler, which
// finds its field by the event's id.
wxIMPLEMENT_DYNAMIC_CLASS(ImporteerBOMBestand, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ImporteerBOMBestand, wxDialog)
    EVT_GRID_CELL_LEFT_CLICK(ImporteerBOMBestand::OnCellLeftClick)
    EVT_GRID_RANGE_SELECTED(ImporteerBOMBestand::OnRangeSelect)
    EVT_BUTTON(wxID_COPY, ImporteerBOMBestand::OnCopyClick)
    EVT_MENU(wxID_COPY, ImporteerBOMBestand::OnCopyClick)
    EVT_BUTTON(wxID_CUT, ImporteerBOMBestand::OnCutClick)
    EVT_MENU(wxID_CUT, ImporteerBOMBestand::OnCutClick)
    EVT_BUTTON(wxID_PASTE, ImporteerBOMBestand::OnPasteClick)
    EVT_MENU(wxID_PASTE, ImporteerBOMBestand::OnPasteClick)
    EVT_BUTTON(wxID_FIND, ImporteerBOMBestand::selekteerNietGevondenRijen)
    EVT_UPDATE_UI(wxID_FIND, ImporteerBOMBestand::OnFindUpdate)
    EVT_BUTTON(wxID_SELECTALL, ImporteerBOMBestand::OnSelectAllClick)
    EVT_BUTTON(ID_WISSELEKTIE, ImporteerBOMBestand::OnWisSelektieIDClick)
    EVT_UPDATE_UI(ID_WISSELEKTIE, ImporteerBOMBestand::OnWisSelektieIDUpdate)
    EVT_UPDATE_UI(ID_AANTALGESELEKTEERD, ImporteerBOMBestand::OnAantalGeselekteerdIDUpdate)
    EVT_BUTTON(ID_VOERIMPORTUIT, ImporteerBOMBestand::OnVoerImportUitIDClick)
    EVT_UPDATE_UI(ID_VOERIMPORTUIT, ImporteerBOMBestand::OnVoerImportUitIDUpdate)
    EVT_FILEPICKER_CHANGED(ID_BESTANDKIEZER, ImporteerBOMBestand::OnBestandGekozen)
    EVT_BUTTON(wxID_OPEN, ImporteerBOMBestand::OnOpenClick)
    EVT_UPDATE_UI(wxID_OPEN, ImporteerBOMBestand::OnOpenUpdate)
    EVT_COMBOBOX(ID_SJABLOON, ImporteerBOMBestand::OnVastSjabloonVoorImportIDSelected)
    EVT_TEXT_ENTER(ID_SJABLOON, ImporteerBOMBestand::OnVastSjabloonVoorImportIDEnter)
    EVT_UPDATE_UI(ID_SJABLOON, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_BUTTON(ID_GEBRUIKSJABLOON, ImporteerBOMBestand::OnGebruikSjabloonIDClick)
    EVT_UPDATE_UI(ID_GEBRUIKSJABLOON, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_CHOICE(ID_KOLOMNAAM, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMVERPAKKING, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMONDERDEELNUMMER, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMFABRIKANT, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMLOKATIE, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMAANTAL, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMBESCHRIJVING, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMEENHEIDPRIJS, ImporteerBOMBestand::OnKolomGekozen)
    EVT_CHOICE(ID_KOLOMURL, ImporteerBOMBestand::OnKolomGekozen)
    EVT_UPDATE_UI(ID_KOLOMNAAM, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMVERPAKKING, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMONDERDEELNUMMER, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMFABRIKANT, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMLOKATIE, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMAANTAL, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMBESCHRIJVING, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMEENHEIDPRIJS, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_UPDATE_UI(ID_KOLOMURL, ImporteerBOMBestand::OnNaInlezenUpdate)
    EVT_CHOICE(ID_VERZAMELINGKEUZE, ImporteerBOMBestand::OnVerzamelingKeuzeIDSelected)
    EVT_UPDATE_UI(ID_KOMPLETEER, ImporteerBOMBestand::OnKompleteerIDUpdate)
    EVT_BUTTON(wxID_OK, ImporteerBOMBestand::OnOkClick)
    EVT_UPDATE_UI(wxID_OK, ImporteerBOMBestand::OnOkUpdate)
    EVT_UPDATE_UI(wxID_CANCEL, ImporteerBOMBestand::OnCancelUpdate)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    // Name and package as the item table tells items apart.
    std::pair<wxString, wxString> itemSleutel(const wxString& naam, const wxString& verpakking)
    {
        // Rows counted in the collection, rows of the grid and rows waiting to be inserted are all
        // compared by this key. A lookup that built its key another way would miss matches.
        return {MorvikKomponentHulp::sleutelTekst(naam), MorvikKomponentHulp::sleutelTekst(verpakking)};
    }

    // One row of the column assignments. The position in the table is the Veld value, so velden,
    // kolomKeuzes and kolomLabelTeksten can be walked with one index.
    struct VeldInfo
    {
        int id;
        // Kept untranslated; wxTRANSLATE only marks the text, and CreateControls looks up the
        // translation when it makes the label.
        const char* label;
        // Decides the text of the choice's first entry. That a row really has a name and a
        // packaging is looked after elsewhere, by OnKompleteerIDUpdate and by the item dialog for
        // incomplete rows.
        bool verplicht;
        // Where the field's four bits begin in the layout word. Stored templates depend on these
        // positions: moving one makes every saved layout assign the wrong columns. Positions from
        // 32 up land in the second stored half.
        int bit;
    };

    // In the order of the dialog's rows (ImporteerBOMBestand::Veld).
    const VeldInfo velden[ImporteerBOMBestand::AANTAL_VELDEN] = {
        {ImporteerBOMBestand::ID_KOLOMNAAM, wxTRANSLATE("Name"), true, 0},
        {ImporteerBOMBestand::ID_KOLOMVERPAKKING, wxTRANSLATE("Packaging"), true, 24},
        {ImporteerBOMBestand::ID_KOLOMONDERDEELNUMMER, wxTRANSLATE("Part number or bar code"), false, 4},
        {ImporteerBOMBestand::ID_KOLOMFABRIKANT, wxTRANSLATE("Manufacturer"), false, 8},
        {ImporteerBOMBestand::ID_KOLOMLOKATIE, wxTRANSLATE("Location"), false, 32},
        {ImporteerBOMBestand::ID_KOLOMAANTAL, wxTRANSLATE("Quantity"), false, 12},
        {ImporteerBOMBestand::ID_KOLOMBESCHRIJVING, wxTRANSLATE("Description"), false, 16},
        {ImporteerBOMBestand::ID_KOLOMEENHEIDPRIJS, wxTRANSLATE("Unit price"), false, 20},
        {ImporteerBOMBestand::ID_KOLOMURL, wxTRANSLATE("Internet or contact link"), false, 36},
    };

    // The order in which a template's fields are marked on the grid.
    const ImporteerBOMBestand::Veld sjabloonVolgorde[ImporteerBOMBestand::AANTAL_VELDEN] = {
        ImporteerBOMBestand::NAAM,         ImporteerBOMBestand::AANTAL,
        ImporteerBOMBestand::BESCHRIJVING, ImporteerBOMBestand::FABRIKANT,
        ImporteerBOMBestand::EENHEIDPRIJS, ImporteerBOMBestand::ONDERDEELNUMMER,
        ImporteerBOMBestand::VERPAKKING,   ImporteerBOMBestand::LOKATIE,
        ImporteerBOMBestand::URL,
    };

    // Part of the name by which GetBitmapResource and GetIconResource recognise a picture, so a
    // picture's name has to start with exactly this text.
    const wxString IKONEN32 = wxS("../../../grafisch/ikonen/32x32/");
    const wxString GROEP = wxS("/Voorkeuren/ImportKolommen/");
    // Stands in for either half of a layout word that the configuration does not hold.
    constexpr long STANDAARD_OPBOUW = 1985229328;
    // More templates than this in the configuration file are not read.
    constexpr long MAXIMAAL_SJABLONEN = 1000;
    // Columns whose widths are measured: the first rows tell enough.
    constexpr int MEETRIJEN = 200;
    // Room beside a column label or text (its sort mark, the grid lines).
    constexpr int LABEL_MARGE = 16;

    // Gives the full configuration key: "Aantal" becomes "/Voorkeuren/ImportKolommen/Aantal".
    wxString sleutel(const wxString& naam)
    {
        return GROEP + naam;
    }

    wxString aanhaling(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // The date of the run's first import, at midnight: every import of the
    // run carries it.
    const wxDateTime& geefImportDatum()
    {
        // Set at the first call and not at program start; later calls return the same value, also
        // when the day has changed meanwhile.
        static const wxDateTime datum = wxDateTime::Today();
        return datum;
    }

    wxString regelTekst(int rij)
    {
        return wxString::Format(_("Line %d:"), rij + 1) + wxS(" ");
    }
}

ImporteerBOMBestand::ImporteerBOMBestand()
{
    // Without an application there is nothing to read from or write to, and the destructor skips
    // storing for that reason.
    Init();
}

ImporteerBOMBestand::ImporteerBOMBestand(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                         const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                         long stijl)
{
    // The order matters: Init sets applikatie to null, so the real pointer is stored after it, and
    // the collection choice can be filled only once Create has made the controls.
    Init();
    this->applikatie = applikatie;
    Create(ouder, id, titel, positie, grootte, stijl);
    vulVerzamelingKeuze();
    for (wxWindow* kind : GetChildren())
        kind->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());

    const wxFileName dataMap = applikatie->geefDataBestandNaam(wxEmptyString);
    wxString laatstePad;
    // A first run has no stored path and starts in the folder of the data file.
    applikatie->geefConfig()->Read(sleutel(wxS("LaatstePad")), &laatstePad, dataMap.GetPath());
    bestandKiezer->SetPath(laatstePad);

    wxAcceleratorEntry toetsen[3];
    toetsen[0].Set(wxACCEL_CTRL, 'C', wxID_COPY);
    toetsen[1].Set(wxACCEL_CTRL, 'V', wxID_PASTE);
    toetsen[2].Set(wxACCEL_CTRL, 'X', wxID_CUT);
    SetAcceleratorTable(wxAcceleratorTable(3, toetsen));
    // Has to follow Create, because it fills the template list and may reset the column choices.
    // It selects the last template but does not apply it; that waits until a file gives the
    // choices their columns.
    leesSjablonen();

    // The size the user left it at, never below what its controls need; the
    // place keeper fits it to this screen and keeps the stored size for
    // storing while the user leaves the one this screen gave.
    long breedte = 0, hoogte = 0;
    applikatie->geefConfig()->Read(sleutel(wxS("DialoogBreedte")), &breedte, 0L);
    applikatie->geefConfig()->Read(sleutel(wxS("DialoogHoogte")), &hoogte, 0L);
    // Both measures must be positive to count as stored. The cap of 100000 comes before the
    // narrowing from long to int, so a damaged value such as 5000000000 becomes 100000 instead of
    // wrapping round.
    const bool bewaard = breedte > 0 && hoogte > 0;
    plek.zet(wxRect(wxDefaultPosition, bewaard ? wxSize(static_cast<int>(std::min(breedte, 100000L)),
                                                        static_cast<int>(std::min(hoogte, 100000L)))
                                               : wxSize()));
    plek.plaats(*this);
    Centre();
    // Cancel, Escape and the window manager's close ask the same
    // question, also while an open cell editor greys Cancel.
    DesktopFunkties::bewaakAnnuleren(*this, [this]() { return vraagBijAnnuleren(); });
}

// Stores templates, last path and dialog size whichever way the dialog was closed, so a cancelled
// import still keeps a template made in it.
ImporteerBOMBestand::~ImporteerBOMBestand()
{
    if (applikatie && grid)
    {
        // Reads the column choices and the file picker, so it must run while the child controls
        // still exist; they do here, since the base class destroys them after this body.
        schrijfSjablonen();
        const wxSize maat = plek.geefPlek().GetSize();
        applikatie->geefConfig()->Write(sleutel(wxS("DialoogBreedte")), static_cast<long>(maat.x));
        applikatie->geefConfig()->Write(sleutel(wxS("DialoogHoogte")), static_cast<long>(maat.y));
    }
    plek.laatLos();
}

void ImporteerBOMBestand::Init()
{
    applikatie = nullptr;
    // The steps: 0 nothing read, 1 file in the grid, 2 template applied, 3 selection touched, 4
    // rows written. The value can fall as well as rise: opening another file after an import sets
    // it back to 1.
    importStap = 0;
    // Unlike importStap this is never set back once an import has succeeded, so it tells for the
    // rest of the dialog's life that there is something to lose.
    hierGeschreven = false;
    aantalGeselekteerd = 0;
}

bool ImporteerBOMBestand::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                                 const wxSize& grootte, long stijl)
{
    // Command events of the controls stop at this dialog and do not travel on to the parent
    // window, which may use the same standard ids.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    SetName(wxS("dialog"));
    if (!wxDialog::Create(ouder, id, titel, positie, grootte, stijl))
        return false;
    CreateControls();
    SetIcon(GetIconResource(IKONEN32 + wxS("icons8-import_csv.png")));
    // Fits the window to its contents and makes that its smallest size. The constructor applies
    // the size the user left afterwards.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void ImporteerBOMBestand::CreateControls()
{
    auto* buiten = new wxBoxSizer(wxVERTICAL);
    SetSizer(buiten);
    auto* paneel = new wxPanel(this, ID_PANEEL);
    buiten->Add(paneel, 1, wxEXPAND);
    auto* kolom = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(kolom);

    grid = new wxGrid(paneel, ID_IMPORTGRID, wxDefaultPosition, wxSize(700, 140), wxSUNKEN_BORDER | wxWANTS_CHARS);
    // A blank grid to start with. Reading a file adds rows and columns where needed but takes none
    // away, so five by five is also the smallest it gets.
    grid->CreateGrid(5, 5, wxGrid::wxGridSelectCells);
    DesktopFunkties::zetLeesbareSelektieKleuren(*grid);
    grid->SetDefaultColSize(90);
    grid->SetRowLabelSize(44);
    grid->SetToolTip(_("Please select one or more lines in the import grid that must be imported."));
    // Bound on the grid itself, because a focused grid sees Ctrl+C, Ctrl+X and Ctrl+V before the
    // dialog does.
    grid->Bind(wxEVT_KEY_DOWN, &ImporteerBOMBestand::OnGridToets, this);
    kolom->Add(grid, 1, wxEXPAND | wxALL, 4);

    auto* gereedschap = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(gereedschap, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    const struct
    {
        int id;
        const char* plaatje;
        const char* tip;
    } klembord[] = {
        {wxID_COPY, "icons8-copy.png", wxTRANSLATE("Copy content to the clipboard.")},
        {wxID_CUT, "icons8-cut.png", wxTRANSLATE("Cut content to the clipboard.")},
        {wxID_PASTE, "icons8-paste.png", wxTRANSLATE("Paste content from the clipboard.")},
    };
    for (const auto& k : klembord)
    {
        auto* knop = new wxBitmapButton(paneel, k.id, GetBitmapResource(IKONEN32 + wxString::FromUTF8(k.plaatje)));
        knop->SetToolTip(wxGetTranslation(k.tip));
        // The buttons exist but are not shown; the commands are reached by their keys.
        knop->Hide();
        gereedschap->Add(knop, 0, wxALL, 2);
    }
    gereedschap->Add(new wxStaticLine(paneel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                     wxEXPAND | wxALL, 4);
    auto* vind = new wxBitmapButton(paneel, wxID_FIND, GetBitmapResource(IKONEN32 + wxS("icons8-running_rabbit.png")));
    vind->SetToolTip(_("Select all components that were not found in the selected collection"));
    gereedschap->Add(vind, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    gereedschap->Add(new wxButton(paneel, wxID_SELECTALL, _("Select All")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    gereedschap->Add(new wxButton(paneel, ID_WISSELEKTIE, _("Clear selection")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    gereedschap->Add(new wxStaticText(paneel, wxID_STATIC, _("Number of items selected")), 0,
                     wxALL | wxALIGN_CENTER_VERTICAL, 4);
    // Holds no count of its own: OnAantalGeselekteerdIDUpdate keeps writing aantalGeselekteerd
    // into it.
    aantalVeld = new wxTextCtrl(paneel, ID_AANTALGESELEKTEERD, wxS("0"), wxDefaultPosition, wxSize(60, -1),
                                wxTE_READONLY | wxTE_CENTRE);
    aantalVeld->SetMaxLength(4);
    aantalVeld->SetToolTip(_("Please select one or more lines in the import grid that must be imported."));
    gereedschap->Add(aantalVeld, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    gereedschap->Add(new wxStaticLine(paneel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                     wxEXPAND | wxALL, 4);
    voerUitKnop = new wxButton(paneel, ID_VOERIMPORTUIT, _("Carry out"));
    voerUitKnop->SetToolTip(_("Execute the import action"));
    gereedschap->Add(voerUitKnop, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);

    auto* groepen = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(groepen, 0, wxEXPAND | wxALL, 2);

    // File, separator and templates.
    auto* bestandGroep = new wxStaticBoxSizer(wxVERTICAL, paneel, _("File Import settings"));
    // Only the column assignments stretch: two stretching groups were held
    // as wide as each other, which is wider than an 800 pixel screen.
    groepen->Add(bestandGroep, 0, wxEXPAND | wxALL, 1);
    // No wxFLP_CHANGE_DIR: the process's working folder is not ours to move.
    bestandKiezer = new wxFilePickerCtrl(bestandGroep->GetStaticBox(), ID_BESTANDKIEZER, wxEmptyString,
                                         _("Load a CSV file"), _("CSV files (*.csv)|*.csv;*.CSV"), wxDefaultPosition,
                                         wxSize(120, -1), wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL);
    bestandKiezer->SetToolTip(_("Import a CSV file with data separated by the selected separation symbol"));
    bestandGroep->Add(bestandKiezer, 0, wxEXPAND | wxALL, 2);
    bestandGroep->Add(new wxButton(bestandGroep->GetStaticBox(), wxID_OPEN, _("&Open")), 0, wxALL, 2);
    auto* scheidingGroep =
        new wxStaticBoxSizer(new wxStaticBox(bestandGroep->GetStaticBox(), ID_SCHEIDINGKADER, _("Data separation symbol")),
                             wxVERTICAL);
    bestandGroep->Add(scheidingGroep, 0, wxEXPAND | wxALL, 2);
    // The words for space and tab are translated, so the file reader is handed the same
    // translations to compare the entry with. The box can be typed in, so another separator than
    // these four can be entered.
    const wxString scheidingen[] = {wxS(";"), wxS(","), _("space"), _("tab")};
    scheidingKeuze = new wxComboBox(scheidingGroep->GetStaticBox(), ID_SCHEIDING, wxS(";"), wxDefaultPosition,
                                    wxDefaultSize, 4, scheidingen, wxCB_DROPDOWN);
    scheidingKeuze->SetSelection(0);
    // The entry's natural width held the settings column wider than the
    // room an 800 pixel screen leaves; it stretches to the column, which
    // stays as wide as its frame's title.
    scheidingKeuze->SetMinSize(
        wxSize(std::max(FromDIP(90), GetTextExtent(_("Data separation symbol")).x + FromDIP(12)), -1));
    scheidingGroep->Add(scheidingKeuze, 0, wxEXPAND | wxALL, 2);
    // The long titles are wrapped texts inside their frames: as frame titles
    // they would hold the three groups wider than the screen.
    auto* sjabloonGroep = new wxStaticBoxSizer(wxVERTICAL, bestandGroep->GetStaticBox(), wxEmptyString);
    bestandGroep->Add(sjabloonGroep, 0, wxEXPAND | wxALL, 2);
    auto* sjabloonTitel =
        new wxStaticText(sjabloonGroep->GetStaticBox(), wxID_STATIC, _("Select or store a defined import templates"));
    sjabloonTitel->Wrap(FromDIP(120));
    sjabloonGroep->Add(sjabloonTitel, 0, wxALL, 2);
    // wxTE_PROCESS_ENTER is needed for Enter to reach OnVastSjabloonVoorImportIDEnter; without it
    // the key would go to the dialog's default button and no template would be stored.
    sjabloonKeuze = new wxComboBox(sjabloonGroep->GetStaticBox(), ID_SJABLOON, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    sjabloonKeuze->SetToolTip(
        _("When a new descriptor template name has been entered, press Enter in order to store the setting."));
    sjabloonKeuze->SetMinSize(wxSize(FromDIP(90), -1));
    sjabloonGroep->Add(sjabloonKeuze, 0, wxEXPAND | wxALL, 2);
    sjabloonGroep->Add(new wxButton(sjabloonGroep->GetStaticBox(), ID_GEBRUIKSJABLOON, _("Use")), 0, wxALL, 2);

    // The nine column choices.
    auto* kolomGroep = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Column assignments"));
    groepen->Add(kolomGroep, 1, wxEXPAND | wxALL, 1);
    auto* kolomRaster = new wxFlexGridSizer(2, 2, 2);
    kolomRaster->AddGrowableCol(1);
    kolomGroep->Add(kolomRaster, 1, wxEXPAND | wxALL, 2);
    for (int v = 0; v < AANTAL_VELDEN; ++v)
    {
        kolomLabelTeksten[v] = new wxStaticText(kolomGroep->GetStaticBox(), wxID_STATIC, wxGetTranslation(velden[v].label));
        kolomRaster->Add(kolomLabelTeksten[v], 0, wxALIGN_CENTER_VERTICAL);
        kolomKeuzes[v] = new wxChoice(kolomGroep->GetStaticBox(), velden[v].id, wxDefaultPosition, wxSize(95, -1));
        // Entry 0 means that no column is assigned. After a file is read, entry k stands for grid
        // column k - 1, a shift that leesGridTekst and zetKolomLabel undo.
        kolomKeuzes[v]->Append(velden[v].verplicht ? _("Mandatory") : _("Optional"));
        kolomKeuzes[v]->SetSelection(0);
        // "Mandatory" shown whole, not cut to "Manda...".
        // The file's column names come later: the longest must not widen the dialog.
        DesktopVasteKeuzeMaat::zet(kolomKeuzes[v], std::max(kolomKeuzes[v]->GetBestSize().x, FromDIP(95)));
        kolomRaster->Add(kolomKeuzes[v], 1, wxEXPAND);
    }

    // The target collection.
    auto* doelGroep = new wxStaticBoxSizer(wxVERTICAL, paneel, wxEmptyString);
    groepen->Add(doelGroep, 0, wxEXPAND | wxALL, 1);
    auto* doelTitel =
        new wxStaticText(doelGroep->GetStaticBox(), wxID_STATIC, _("Import and assignment to location and projects"));
    doelTitel->Wrap(FromDIP(150));
    doelGroep->Add(doelTitel, 0, wxALL, 2);
    auto* verzamelingGroep =
        new wxStaticBoxSizer(wxVERTICAL, doelGroep->GetStaticBox(), _("Import into collection :"));
    doelGroep->Add(verzamelingGroep, 0, wxEXPAND | wxALL, 2);
    // The picture area is 75 by 75 from the start, the size OnVerzamelingKeuzeIDSelected scales
    // to, so changing the collection does not move the layout.
    verzamelingAfbeelding = new wxStaticBitmap(verzamelingGroep->GetStaticBox(), ID_VERZAMELINGAFBEELDING,
                                               wxBitmap(GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER)
                                                            .ConvertToImage()
                                                            .Scale(75, 75, wxIMAGE_QUALITY_HIGH)),
                                               wxDefaultPosition, wxSize(75, 75));
    verzamelingGroep->Add(verzamelingAfbeelding, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    verzamelingKeuze = new wxChoice(verzamelingGroep->GetStaticBox(), ID_VERZAMELINGKEUZE, wxDefaultPosition,
                                    wxSize(120, -1));
    DesktopVasteKeuzeMaat::zet(verzamelingKeuze, FromDIP(120));
    verzamelingGroep->Add(verzamelingKeuze, 0, wxEXPAND | wxALL, 2);
    // OnKompleteerIDUpdate ticks and greys this box as long as the name or the packaging has no
    // column.
    kompleteer = new wxCheckBox(doelGroep->GetStaticBox(), ID_KOMPLETEER, _("Complete or edit each imported item"));
    kompleteer->SetToolTip(_("When the two mandatory fields are missing, completion is mandatory. When the mandatory "
                             "fields have been assigned a column, completion is not required anymore but editing can "
                             "still be selected."));
    doelGroep->Add(kompleteer, 0, wxALL, 2);

    auto* knoppen = new wxStdDialogButtonSizer();
    okKnop = new wxButton(paneel, wxID_OK, _("OK"));
    annuleerKnop = new wxButton(paneel, wxID_CANCEL, _("Cancel"));
    knoppen->AddButton(okKnop);
    knoppen->AddButton(annuleerKnop);
    // Must come after both AddButton calls: it is the step that puts the buttons in the order of
    // the platform.
    knoppen->Realize();
    kolom->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 4);
    // Until rows are selected there is nothing to carry out, so Enter means Cancel. OnOkUpdate
    // moves the default as the import proceeds.
    annuleerKnop->SetDefault();
}

// ------------------------------------------------------------ the templates

void ImporteerBOMBestand::leesSjablonen()
{
    // Fills sjabloonNamen and sjabloonOpbouwen, two lists in which the same index means the same
    // template. The combo box is given the names in that order too, so its selection can be used
    // as an index into the layouts.
    ZembrelWxConfig* config = applikatie->geefConfig();
    long aantal = 0;
    config->Read(sleutel(wxS("Aantal")), &aantal, 0L);
    // A damaged or foreign file must not make us read without end.
    aantal = std::clamp(aantal, 0L, MAXIMAAL_SJABLONEN);
    if (aantal == 0)
        return;
    for (long k = 0; k < aantal; ++k)
    {
        wxString naam;
        long laag = STANDAARD_OPBOUW, hoog = STANDAARD_OPBOUW;
        config->Read(sleutel(wxString::Format(wxS("Sjabloon%ld"), k)), &naam, wxEmptyString);
        config->Read(sleutel(wxString::Format(wxS("Opbouw%ld"), k)), &laag, STANDAARD_OPBOUW);
        config->Read(sleutel(wxString::Format(wxS("Opbouw2%ld"), k)), &hoog, STANDAARD_OPBOUW);
        // Each half is stored as a signed 32-bit number. The cast to uint32_t drops the sign
        // extension before the halves are joined; without it a low half read as -1 would set all
        // the upper bits as well.
        const uint64_t woord = (static_cast<uint64_t>(static_cast<uint32_t>(hoog)) << 32) |
                               static_cast<uint64_t>(static_cast<uint32_t>(laag));
        sjabloonNamen.Add(naam);
        sjabloonOpbouwen.push_back(woord);
    }
    sjabloonKeuze->Clear();
    sjabloonKeuze->Append(sjabloonNamen);
    // A stored -1 (no template chosen) or a number past the end selects nothing. A valid one only
    // shows its name: the layout refers to columns that the choices do not have before a file is
    // read.
    long laatste = 0;
    config->Read(sleutel(wxS("LaatsteSjabloon")), &laatste, 0L);
    if (laatste >= 0 && laatste < aantal)
        sjabloonKeuze->SetSelection(static_cast<int>(laatste));
    else
        for (wxChoice* keuze : kolomKeuzes)
            keuze->SetSelection(0);
}

void ImporteerBOMBestand::schrijfSjablonen()
{
    // Called from the destructor, and the place where templates made or changed in the dialog
    // reach the configuration; until then they live in memory alone.
    ZembrelWxConfig* config = applikatie->geefConfig();
    config->Write(sleutel(wxS("LaatstePad")), bestandKiezer->GetPath());
    config->Write(sleutel(wxS("Aantal")), static_cast<long>(sjabloonNamen.size()));
    if (!sjabloonNamen.empty())
    {
        const int gekozen = sjabloonKeuze->GetSelection();
        if (gekozen != wxNOT_FOUND)
        {
            // The template in use takes over the layout in force now.
            const int plek = sjabloonNamen.Index(sjabloonKeuze->GetString(gekozen), true);
            // A zero word means that no column is assigned, as when no file was opened, or that
            // the grid has too many columns. The stored layout is then left alone instead of being
            // overwritten with nothing.
            if (plek != wxNOT_FOUND)
                if (const uint64_t woord = leesKolomVoorkeuren(); woord != 0)
                    sjabloonOpbouwen[static_cast<size_t>(plek)] = woord;
        }
        // The keys must match those in leesSjablonen: template 0 is held in Sjabloon0, Opbouw0 for
        // the lower 32 bits and Opbouw20 for the upper 32 bits.
        for (size_t k = 0; k < sjabloonNamen.size(); ++k)
        {
            config->Write(sleutel(wxString::Format(wxS("Sjabloon%zu"), k)), sjabloonNamen[k]);
            config->Write(sleutel(wxString::Format(wxS("Opbouw%zu"), k)),
                          static_cast<long>(static_cast<int32_t>(sjabloonOpbouwen[k] & 0xFFFFFFFFu)));
            config->Write(sleutel(wxString::Format(wxS("Opbouw2%zu"), k)),
                          static_cast<long>(static_cast<int32_t>(sjabloonOpbouwen[k] >> 32)));
        }
        // May be -1 when the box holds no listed entry; leesSjablonen takes that as no selection.
        config->Write(sleutel(wxS("LaatsteSjabloon")), static_cast<long>(gekozen));
    }
    config->Flush();
}

// Packs the nine choices into one word, four bits each at the field's own position. Name in the
// first column (choice 1, bit 0), Quantity in the fourth (choice 4, bit 12) and Packaging in the
// third (choice 3, bit 24) give 0x03004001. Returns 0 when nothing is assigned or the layout does
// not fit; callers take 0 as nothing to store.
uint64_t ImporteerBOMBestand::leesKolomVoorkeuren()
{
    // Four bits hold 0 to 15 and 0 is taken by "no column", so fifteen columns is the most that
    // fits. Choice 16 would become 16 % 16 = 0 and lose its column unnoticed.
    if (grid->GetNumberCols() > 15)
    {
        DLOG_FOUT("ImporteerBOMBestand::leesKolomVoorkeuren")("%s", _("A template cannot store this information."));
        return 0;
    }
    uint64_t woord = 0;
    for (int v = 0; v < AANTAL_VELDEN; ++v)
    {
        // A choice without a selection names no column.
        const int keuze = kolomKeuzes[v]->GetSelection();
        // Without the test for wxNOT_FOUND its value -1 would turn into a huge unsigned number
        // whose remainder is 15, and the template would name the fifteenth column.
        const uint64_t waarde = keuze == wxNOT_FOUND ? 0 : static_cast<uint64_t>(keuze) % 16;
        woord |= waarde << velden[v].bit;
    }
    return woord;
}

// The reverse of leesKolomVoorkeuren. A column the present grid lacks leaves its choice without a
// selection: with five columns there are entries 0 to 5, so a stored 7 selects nothing. The column
// labels on the grid are not changed here.
void ImporteerBOMBestand::zetKolomVoorkeuren(uint64_t woord)
{
    for (int v = 0; v < AANTAL_VELDEN; ++v)
    {
        const unsigned int waarde = static_cast<unsigned int>((woord >> velden[v].bit) & 0xF);
        kolomKeuzes[v]->SetSelection(waarde < kolomKeuzes[v]->GetCount() ? static_cast<int>(waarde) : wxNOT_FOUND);
    }
}

// Stores the present column choices under the typed name, as a new template or over the one of
// that name. Nothing happens for an empty name or for a layout that gives 0.
void ImporteerBOMBestand::OnVastSjabloonVoorImportIDEnter(wxCommandEvent&)
{
    const wxString naam = sjabloonKeuze->GetValue();
    if (naam.empty())
        return;
    const uint64_t woord = leesKolomVoorkeuren();
    if (woord == 0)
        return;
    // The comparison minds upper and lower case, so "Board" and "board" are two templates.
    const int plek = sjabloonNamen.Index(naam, true);
    if (plek == wxNOT_FOUND)
    {
        // The box, the names and the layouts grow together; leaving one out would make a selection
        // point at another template's layout.
        sjabloonKeuze->Append(naam);
        sjabloonNamen.Add(naam);
        sjabloonOpbouwen.push_back(woord);
        DLOG_BERICHT("ImporteerBOMBestand::OnVastSjabloonVoorImportIDEnter")
        ("%s", _("Template named") + aanhaling(naam) + _("was added to the template list."));
    }
    else
    {
        sjabloonOpbouwen[static_cast<size_t>(plek)] = woord;
        DLOG_BERICHT("ImporteerBOMBestand::OnVastSjabloonVoorImportIDEnter")
        ("%s", _("Template named") + aanhaling(naam) + _("was modified."));
    }
}

// Serves both a pick from the list and the Use button. A typed name that is no list entry has no
// selection and is stored as a template first; a listed one has its layout put into the column
// choices. In both cases the grid is then marked again from the choices as they stand.
void ImporteerBOMBestand::OnVastSjabloonVoorImportIDSelected(wxCommandEvent& event)
{
    const int gekozen = sjabloonKeuze->GetSelection();
    if (gekozen == wxNOT_FOUND)
        OnVastSjabloonVoorImportIDEnter(event);
    else if (static_cast<size_t>(gekozen) < sjabloonOpbouwen.size())
        zetKolomVoorkeuren(sjabloonOpbouwen[static_cast<size_t>(gekozen)]);
    // Fits the columns first, because zetKolomLabel only widens a column when its new label asks
    // for it; the other way round the fitting would set the width a second time.
    pasKolomBreedtesAan();
    for (Veld veld : sjabloonVolgorde)
        zetKolomLabel(kolomKeuzes[veld]->GetSelection(), kolomKeuzes[veld], kolomLabelTeksten[veld]->GetLabel());
    // Also a step back after a selection or an import: Carry out is greyed until the selection is
    // touched again, while OK stays available if something was written.
    importStap = 2;
}

void ImporteerBOMBestand::OnGebruikSjabloonIDClick(wxCommandEvent& event)
{
    OnVastSjabloonVoorImportIDSelected(event);
}

// ------------------------------------------------------------ reading a file

bool ImporteerBOMBestand::importeerBestandInGrid()
{
    // Reads the chosen file and puts it in the grid. Every refusal comes before the grid is
    // touched, so after false the former contents, choices and step still stand. A NUL character
    // or an unclosed quote only gives a warning, and the rows that were parsed are shown.
    const char* herkomst = "ImporteerBOMBestand::importeerBestandInGrid";
    // Made absolute because a typed path may be relative, and because gelezenPad is compared with
    // the absolute form in OnBestandGekozen.
    wxFileName bestand(bestandKiezer->GetPath());
    bestand.MakeAbsolute();
    const wxString pad = bestand.GetFullPath();
    const wxString nietOpen = _("Unable to open the file on path") + wxS("\n") + aanhaling(pad);

    // Regular files only (a FIFO or a device would never end), and bounded.
    struct stat info;
    if (::stat(pad.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        DLOG_FOUT(herkomst)("%s", nietOpen);
        return false;
    }
    // Tested on the reported size, before a buffer of that size is taken.
    if (static_cast<uint64_t>(info.st_size) > MorvikImportLezer::MAXIMALE_BESTANDSGROOTTE)
    {
        DLOG_FOUT(herkomst)("%s", nietOpen + wxS("\n") +
                                      wxString::Format(_("The file is larger than %llu MB."),
                                                       static_cast<unsigned long long>(
                                                           MorvikImportLezer::MAXIMALE_BESTANDSGROOTTE / (1024 * 1024))));
        return false;
    }
    wxFFile invoer;
    if (!invoer.Open(pad, wxS("rb")))
    {
        DLOG_FOUT(herkomst)("%s", nietOpen);
        return false;
    }
    std::string bytes;
    // The buffer gets the size reported above and is cut to what was really read, so a file that
    // shrank in between leaves no zero bytes at the end.
    bytes.resize(static_cast<size_t>(info.st_size));
    const size_t gelezen = bytes.empty() ? 0 : invoer.Read(&bytes[0], bytes.size());
    bytes.resize(gelezen);
    invoer.Close();

    // The same translated words that fill the separator box go along, so that "space" and "tab"
    // are recognised in the user's language.
    const wxUniChar scheiding =
        MorvikImportLezer::geefScheiding(scheidingKeuze->GetValue(), _("space"), _("tab"));
    MorvikImportLezer::Uitslag uitslag;
    wxString fout;
    if (!MorvikImportLezer::leesRijen(bytes, scheiding, uitslag, fout))
    {
        DLOG_FOUT(herkomst)("%s", _("The file cannot be read as text:") + aanhaling(pad) + wxS("\n") + fout);
        return false;
    }
    if (uitslag.teLangeRegel != 0)
    {
        DLOG_FOUT(herkomst)("%s", wxString::Format(_("Line %zu of the file is too long to import."), uitslag.teLangeRegel) +
                                      aanhaling(pad));
        return false;
    }
    if (uitslag.nulRegel != 0)
        DLOG_WAARSCHUWING(herkomst)
        ("%s", wxString::Format(_("Line %zu of the file holds a NUL character: reading stopped there."), uitslag.nulRegel));
    if (uitslag.openAanhalingRegel != 0)
        DLOG_WAARSCHUWING(herkomst)
        ("%s", wxString::Format(_("The quoted field that begins on line %zu is not closed: it takes the rest of the file."),
                                uitslag.openAanhalingRegel));

    // Rows may differ in length; the longest one decides how many columns are needed and the
    // shorter ones leave their last cells empty.
    size_t breedste = 0;
    for (const auto& rij : uitslag.rijen)
        breedste = std::max(breedste, rij.size());
    if (breedste > 10000)
    {
        DLOG_FOUT(herkomst)("%s", _("The file has more columns than can be shown.") + aanhaling(pad));
        return false;
    }

    grid->BeginBatch();
    // Empties the cells but keeps the grid's size. A file of three columns read after one of eight
    // leaves eight columns, the last five of them empty.
    grid->ClearGrid();
    if (static_cast<int>(breedste) > grid->GetNumberCols())
        grid->AppendCols(static_cast<int>(breedste) - grid->GetNumberCols());
    if (static_cast<int>(uitslag.rijen.size()) > grid->GetNumberRows())
        grid->AppendRows(static_cast<int>(uitslag.rijen.size()) - grid->GetNumberRows());
    // Values go straight into the table, without the grid's own work for each changed cell;
    // ForceRefresh at the end paints them together.
    wxGridTableBase* tabel = grid->GetTable();
    for (size_t i = 0; i < uitslag.rijen.size(); ++i)
        for (size_t j = 0; j < uitslag.rijen[i].size(); ++j)
            tabel->SetValue(static_cast<int>(i), static_cast<int>(j), uitslag.rijen[i][j]);
    grid->EndBatch();
    pasKolomBreedtesAan();

    // Remembers the labels as they are at this point. vulKolomKeuzes offers them as entries and
    // zetKolomLabel puts them back when a mark is taken away.
    kolomLabels.Clear();
    for (int c = 0; c < grid->GetNumberCols(); ++c)
        kolomLabels.Add(grid->GetColLabelValue(c));
    vulKolomKeuzes();
    // Set only after a successful read, so OnBestandGekozen skips this file from now on but tries
    // a refused one again.
    gelezenPad = pad;
    importStap = 1;
    grid->ForceRefresh();
    return true;
}

// Rebuilds each choice as its "Mandatory" or "Optional" entry followed by the column labels, which
// gives column c the entry c + 1. All assignments fall back to entry 0, so a template must be
// applied after this call and not before.
void ImporteerBOMBestand::vulKolomKeuzes()
{
    for (int v = 0; v < AANTAL_VELDEN; ++v)
    {
        wxChoice* keuze = kolomKeuzes[v];
        keuze->Freeze();
        keuze->Clear();
        keuze->Append(velden[v].verplicht ? _("Mandatory") : _("Optional"));
        keuze->Append(kolomLabels);
        keuze->SetSelection(0);
        keuze->Thaw();
    }
}

void ImporteerBOMBestand::pasKolomBreedtesAan()
{
    // Widths from the label and the first rows: measuring every row of a
    // long file would stall the window.
    const wxFont celFont = grid->GetDefaultCellFont();
    const wxFont labelFont = grid->GetLabelFont();
    const auto breedteVan = [this](const wxString& tekst, const wxFont& font) {
        int breedte = 0, hoogte = 0;
        // Only the first line and at most 200 characters are measured, so one huge cell cannot
        // slow the fitting down; the width is capped further on anyway.
        grid->GetTextExtent(tekst.BeforeFirst(wxS('\n')).Left(200), &breedte, &hoogte, nullptr, nullptr, &font);
        return breedte;
    };
    const int rijen = std::min(grid->GetNumberRows(), MEETRIJEN);
    grid->BeginBatch();
    for (int c = 0; c < grid->GetNumberCols(); ++c)
    {
        int breedte = breedteVan(grid->GetColLabelValue(c), labelFont);
        for (int r = 0; r < rijen; ++r)
        {
            const wxString waarde = grid->GetCellValue(r, c);
            if (!waarde.empty())
                breedte = std::max(breedte, breedteVan(waarde, celFont));
        }
        // Keeps columns between 40 and 400 pixels, margin included: a text of 10 gives 26 and
        // becomes 40, one of 100 gives 116, one of 600 becomes 400.
        breedte = std::clamp(breedte + LABEL_MARGE, 40, 400);
        // The fitted width is also the smallest, so the user can drag a column wider but not
        // narrower.
        grid->SetColMinimalWidth(c, breedte);
        grid->SetColSize(c, breedte);
    }
    grid->EndBatch();
}

void ImporteerBOMBestand::OnBestandGekozen(wxFileDirPickerEvent&)
{
    // The picker reports every keystroke of a typed path: read it once it
    // names a regular file, and only once.
    const wxString pad = bestandKiezer->GetPath();
    wxFileName bestand(pad);
    bestand.MakeAbsolute();
    struct stat info;
    // The test against gelezenPad keeps a repeated event for the same file from reading it again,
    // which would throw away edits, column choices and the selection.
    if (pad.empty() || bestand.GetFullPath() == gelezenPad || ::stat(bestand.GetFullPath().fn_str(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return;
    // OnOpenClick does not look at its event; an empty one is enough to call it.
    wxCommandEvent leeg;
    OnOpenClick(leeg);
}

// Reads the file even when it is the one already shown, which lets the user start again from the
// file after editing cells.
void ImporteerBOMBestand::OnOpenClick(wxCommandEvent&)
{
    if (!importeerBestandInGrid())
        return;
    // Reading has just reset all the choices and given them this file's columns, so only now can
    // the selected template be applied.
    const int gekozen = sjabloonKeuze->GetSelection();
    if (gekozen != wxNOT_FOUND && static_cast<size_t>(gekozen) < sjabloonOpbouwen.size())
    {
        zetKolomVoorkeuren(sjabloonOpbouwen[static_cast<size_t>(gekozen)]);
        pasKolomBreedtesAan();
    }
}

void ImporteerBOMBestand::OnOpenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(wxFileName::FileExists(bestandKiezer->GetPath()));
}

// Shared by the template controls and the column choices: without a file they have no columns to
// offer.
void ImporteerBOMBestand::OnNaInlezenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(importStap > 0);
}

// --------------------------------------------------------- column marks

void ImporteerBOMBestand::OnKolomGekozen(wxCommandEvent& event)
{
    // The event's id tells which field was changed. Its position in velden gives the matching
    // choice and label.
    for (int v = 0; v < AANTAL_VELDEN; ++v)
        if (velden[v].id == event.GetId())
            zetKolomLabel(kolomKeuzes[v]->GetSelection(), kolomKeuzes[v], kolomLabelTeksten[v]->GetLabel());
}

// Shows on the grid which field a column feeds, by putting a colon and the field's label behind
// the column's own label, and keeps two fields from claiming one column. If Name moves from A to B
// while B is marked "B:Quantity", A gets its plain label back, the Quantity choice returns to
// entry 0 and B becomes "B:Name".
void ImporteerBOMBestand::zetKolomLabel(int32_t keuze, wxChoice* kolomKeuze, const wxString& veldLabel)
{
    const wxString merk = wxS(":") + veldLabel;
    // The label without marks: the one remembered when the file was read or, before that, the
    // table's default. The call names wxGridTableBase because the virtual one would return the
    // label with its mark.
    const auto basis = [this](int c) {
        return static_cast<size_t>(c) < kolomLabels.size() ? kolomLabels[static_cast<size_t>(c)]
                                                           : grid->GetTable()->wxGridTableBase::GetColLabelValue(c);
    };
    // Takes away this field's old mark, found by its text because the former choice is no longer
    // known here. The search stops at the first column that carries it.
    const auto wisMerk = [&]() {
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            if (grid->GetColLabelValue(c).Contains(merk))
            {
                grid->SetColLabelValue(c, basis(c));
                break;
            }
    };
    // Covers both entry 0 and wxNOT_FOUND (-1), which a template leaves for a column the grid does
    // not have.
    if (keuze <= 0)
    {
        wisMerk();
        return;
    }
    const int kolom = keuze - 1;
    if (kolom >= grid->GetNumberCols())
        return;
    // Read before the old mark is wiped, so that it shows how the column was marked when this
    // choice was made. A colon in it is the sign that another choice may still point here.
    const wxString oud = grid->GetColLabelValue(kolom);
    wisMerk();
    if (oud.Contains(wxS(":")))
        for (wxChoice* ander : kolomKeuzes)
            if (ander != kolomKeuze && ander->GetSelection() == keuze)
            {
                ander->SetSelection(0);
                break;
            }
    // Built from the plain label and not from the shown one, so marks replace each other and do
    // not pile up.
    grid->SetColLabelValue(kolom, basis(kolom) + wxS(":") + veldLabel);
    // The longer label stays readable.
    int breedte = 0;
    const wxFont font = grid->GetLabelFont();
    grid->GetTextExtent(grid->GetColLabelValue(kolom), &breedte, nullptr, nullptr, nullptr, &font);
    breedte += LABEL_MARGE;
    // Widens only; a column that is already broad enough keeps the width its contents or the user
    // gave it.
    if (grid->GetColSize(kolom) < breedte)
    {
        grid->SetColMinimalWidth(kolom, breedte);
        grid->SetColSize(kolom, breedte);
    }
}

// ------------------------------------------------------- the collection

void ImporteerBOMBestand::vulVerzamelingKeuze()
{
    verzamelingKeuze->Clear();
    const wxArrayString labels = applikatie->geefVerzamelingLabels(1, wxEmptyString);
    if (!labels.empty())
        verzamelingKeuze->Append(labels);
    // The collection the window shows, else the first one.
    int plek = wxNOT_FOUND;
    // With all collections shown at once there is no single one to take over, so the first of the
    // list is used.
    if (applikatie->isVerzamelingGekozen() && !applikatie->zijnAlleVerzamelingenGekozen())
        plek = labels.Index(applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam()), true);
    verzamelingKeuze->SetSelection(labels.empty() ? wxNOT_FOUND : (plek == wxNOT_FOUND ? 0 : plek));
    // SetSelection sends no event, so the handler is called by hand to fetch the picture and the
    // field names for the collection chosen here.
    wxCommandEvent keuze(wxEVT_CHOICE, ID_VERZAMELINGKEUZE);
    OnVerzamelingKeuzeIDSelected(keuze);
}

// Shows the picture of the chosen collection and names the fields the way its kind of application
// does. It runs at the start as well as on each pick by the user.
void ImporteerBOMBestand::OnVerzamelingKeuzeIDSelected(wxCommandEvent&)
{
    const wxString label = verzamelingKeuze->GetStringSelection();
    if (label.empty())
        return;
    const Verzameling verzameling = applikatie->geefVerzameling(1, label, true);
    const ToepassingSoort soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
    wxImage beeld = verzameling.afbeelding.IsOk() ? verzameling.afbeelding
                                                  : GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER).ConvertToImage();
    verzamelingAfbeelding->SetBitmap(wxBitmap(beeld.Scale(75, 75, wxIMAGE_QUALITY_HIGH)));
    // The names are replaced as a set, from the first five of the list. With fewer than five the
    // labels stay as they were.
    if (soort.veldNamen.size() >= 5)
    {
        // Pairs each field with its place in veldNamen, which has another order than Veld:
        // Location is name 3 there but row 4 of the dialog.
        const std::pair<Veld, size_t> plaatsen[] = {
            {NAAM, 0}, {VERPAKKING, 1}, {FABRIKANT, 2}, {LOKATIE, 3}, {ONDERDEELNUMMER, 4}};
        for (const auto& [veld, index] : plaatsen)
            kolomLabelTeksten[veld]->SetLabel(wxGetTranslation(soort.veldNamen[index]));
    }
    Layout();
}

// ------------------------------------------------------------ selecting rows

void ImporteerBOMBestand::telSelektie()
{
    // Counts rows that are selected as a whole; a few selected cells do not count. The import
    // takes its rows from the same call, so the number shown is the number that will be handled.
    aantalGeselekteerd = static_cast<int>(grid->GetSelectedRows().size());
}

// Makes a click select whole rows. A plain click selects just that row, with Ctrl it is added to
// the others, and a click on a selected row takes that one out. With Shift the block between the
// one selected row and the clicked one is selected: row 7 selected and row 3 clicked gives rows 3
// to 7.
void ImporteerBOMBestand::OnCellLeftClick(wxGridEvent& event)
{
    const int rij = event.GetRow();
    // The event is not passed on, so the grid would not move its cursor itself. Copy, cut and
    // paste work on the cursor cell and need it here.
    grid->SetGridCursor(rij < 0 ? 0 : rij, std::max(0, event.GetCol()));
    if (rij < 0)
        return;
    if (event.ShiftDown())
    {
        const wxArrayInt gekozen = grid->GetSelectedRows();
        // A block needs one clear starting row. With none or several selected, a Shift click
        // leaves the selection as it is.
        if (gekozen.size() == 1)
        {
            const int van = std::min(gekozen[0], rij), tot = std::max(gekozen[0], rij);
            grid->SelectBlock(van, 0, tot, grid->GetNumberCols() - 1, true);
        }
    }
    else if (grid->IsInSelection(rij, 0))
        grid->DeselectRow(rij);
    else
        grid->SelectRow(rij, event.ControlDown());
    importStap = 3;
    telSelektie();
    // Consumed: no cell selection and no editor from this click.
}

// Catches selections made in other ways than by a click on a cell, such as dragging or the
// keyboard. Skip leaves the event to other handlers too.
void ImporteerBOMBestand::OnRangeSelect(wxGridRangeSelectEvent& event)
{
    importStap = 3;
    telSelektie();
    event.Skip();
}

void ImporteerBOMBestand::OnSelectAllClick(wxCommandEvent&)
{
    grid->SelectAll();
    importStap = 3;
    telSelektie();
}

// Clearing counts as touching the selection, so the step becomes 3 here as well; the import itself
// returns at once when no row is selected.
void ImporteerBOMBestand::OnWisSelektieIDClick(wxCommandEvent&)
{
    grid->ClearSelection();
    importStap = 3;
    telSelektie();
}

void ImporteerBOMBestand::OnWisSelektieIDUpdate(wxUpdateUIEvent& event)
{
    // The collection choice shares the id; it is always available.
    if (event.GetEventObject() == verzamelingKeuze)
    {
        event.Enable(true);
        return;
    }
    event.Enable(aantalGeselekteerd > 0);
}

void ImporteerBOMBestand::OnAantalGeselekteerdIDUpdate(wxUpdateUIEvent& event)
{
    event.SetText(wxString::Format(wxS("%d"), aantalGeselekteerd));
}

void ImporteerBOMBestand::OnFindUpdate(wxUpdateUIEvent& event)
{
    event.Enable(importStap > 1);
}

// Counts how often each name and packaging pair occurs in the collection's view. The callers need
// the count and not just the presence, because they look for pairs that occur exactly once. On
// failure it returns false and the map is empty.
bool ImporteerBOMBestand::leesAanwezigheid(const wxString& zicht, std::map<std::pair<wxString, wxString>, int>& tellers)
{
    const char* herkomst = "ImporteerBOMBestand::leesAanwezigheid";
    tellers.clear();
    // The view's name goes into the statement as an identifier, which cannot be bound as a
    // parameter, so it is checked before it is put between the quotes.
    if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, herkomst))
        return false;
    try
    {
        wxSQLite3ResultSet rijen =
            applikatie->ExecuteQuery(wxS("select naam, verpakking from \"") + zicht + wxS("\""));
        while (rijen.NextRow())
            ++tellers[itemSleutel(rijen.GetAsString(0), rijen.GetAsString(1))];
        rijen.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT(herkomst)("%s", SQLite3Basis::foutTekst(fout));
        // An error halfway may leave part of the counts; half a count would call present items
        // absent, so all are dropped.
        tellers.clear();
        return false;
    }
    return true;
}

// Selects the grid rows whose name and packaging do not occur exactly once in the chosen
// collection: a pair that is absent is selected, and so is one that occurs twice. Rows without a
// name or a packaging are passed over, so with either column unassigned nothing is selected.
void ImporteerBOMBestand::selekteerNietGevondenRijen(wxCommandEvent&)
{
    wxBusyCursor bezig;
    grid->ClearSelection();
    const Verzameling verzameling = applikatie->geefVerzameling(1, verzamelingKeuze->GetStringSelection(), false);
    std::map<std::pair<wxString, wxString>, int> tellers;
    leesAanwezigheid(verzameling.zicht, tellers);
    std::vector<int> rijen;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
    {
        const wxString naam = leesGridTekst(kolomKeuzes[NAAM], r);
        const wxString verpakking = leesGridTekst(kolomKeuzes[VERPAKKING], r);
        if (naam.empty() || verpakking.empty())
            continue;
        const auto plek = tellers.find(itemSleutel(naam, verpakking));
        if (plek == tellers.end() || plek->second != 1)
            rijen.push_back(r);
    }
    // Selecting is done in one batch after all rows have been compared, so the grid is not
    // repainted for each row.
    grid->BeginBatch();
    for (int r : rijen)
        grid->SelectRow(r, true);
    grid->EndBatch();
    grid->SetFocus();
    importStap = 3;
    telSelektie();
}

// ------------------------------------------------------------ the clipboard

void ImporteerBOMBestand::OnGridToets(wxKeyEvent& event)
{
    // The focused grid gets these keys before the dialog's accelerators.
    if (event.GetModifiers() == wxMOD_CONTROL && !grid->IsCellEditControlShown())
    {
        wxCommandEvent opdracht(wxEVT_MENU);
        // Key-down events report letters as capitals whatever Shift does. The modifier test above
        // asks for Ctrl alone, so Ctrl+Shift+C is passed on.
        switch (event.GetKeyCode())
        {
        case 'C':
            OnCopyClick(opdracht);
            return;
        case 'X':
            OnCutClick(opdracht);
            return;
        case 'V':
            OnPasteClick(opdracht);
            return;
        default:
            break;
        }
    }
    event.Skip();
}

void ImporteerBOMBestand::OnCopyClick(wxCommandEvent&)
{
    // Works on the one cell under the grid cursor and not on the selected rows. OnCellLeftClick
    // keeps that cursor on the clicked cell.
    const int rij = grid->GetGridCursorRow(), kolom = grid->GetGridCursorCol();
    if (rij < 0 || kolom < 0)
        return;
    const wxString tekst = grid->GetTable() ? grid->GetTable()->GetValue(rij, kolom) : wxString();
    if (DesktopFunkties::kopieerTekstNaarKlipbord(tekst) != 0)
        DLOG_FOUT("ImporteerBOMBestand::OnCopyClick")("%s", _("Error copying the cell content to the clipboard."));
}

void ImporteerBOMBestand::OnCutClick(wxCommandEvent& event)
{
    const int rij = grid->GetGridCursorRow(), kolom = grid->GetGridCursorCol();
    if (rij < 0 || kolom < 0)
        return;
    // The text is copied before the cell is emptied, since afterwards it would be gone. Only the
    // grid changes; the file on disk is not written.
    OnCopyClick(event);
    grid->SetCellValue(rij, kolom, wxEmptyString);
}

void ImporteerBOMBestand::OnPasteClick(wxCommandEvent&)
{
    const int rij = grid->GetGridCursorRow(), kolom = grid->GetGridCursorCol();
    if (rij < 0 || kolom < 0)
        return;
    wxString tekst;
    if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, false) != 0)
    {
        DLOG_FOUT("ImporteerBOMBestand::OnPasteClick")("%s", _("Morvik was unable to paste text data from the clipboard."));
        return;
    }
    // Reached only when the clipboard gave text; otherwise the cell keeps what it had.
    grid->SetCellValue(rij, kolom, tekst);
}

// ---------------------------------------------------------- reading cells

wxString ImporteerBOMBestand::leesGridTekst(wxChoice* keuze, int rij) const
{
    // Gives the text of the column assigned to a field, here turning choice k into column k - 1.
    // An unassigned field or a row or column outside the grid gives an empty text, so callers need
    // not tell "no column" from "empty cell".
    const int gekozen = keuze->GetSelection();
    if (gekozen == wxNOT_FOUND || gekozen == 0)
        return wxEmptyString;
    const int kolom = gekozen - 1;
    if (kolom >= grid->GetNumberCols() || rij < 0 || rij >= grid->GetNumberRows())
        return wxEmptyString;
    return grid->GetTable()->GetValue(rij, kolom);
}

int32_t ImporteerBOMBestand::leesGridWaarde(wxChoice* keuze, int rij) const
{
    // Starts at 0, which is what an unassigned quantity gives unless the reader sets something
    // else. Only result 2 is reported, with the line and the name from the same row so the user
    // can find it.
    int32_t waarde = 0;
    if (MorvikImportLezer::leesAantal(leesGridTekst(keuze, rij), waarde) == 2)
        DLOG_FOUT("ImporteerBOMBestand::leesGridWaarde")
        ("%s", regelTekst(rij) + _("Import of item with name") + aanhaling(leesGridTekst(kolomKeuzes[NAAM], rij)) +
                   _("failed, because the quantity field did not contain a useable number."));
    return waarde;
}

double ImporteerBOMBestand::leesGridDouble(wxChoice* keuze, int rij) const
{
    // Works like leesGridWaarde, but for the price; the refused text is repeated in the message
    // because the item is imported without it.
    double waarde = 0.0;
    const wxString tekst = leesGridTekst(keuze, rij);
    if (MorvikImportLezer::leesPrijs(tekst, waarde) == 2)
        DLOG_FOUT("ImporteerBOMBestand::leesGridDouble")
        ("%s", regelTekst(rij) + _("The unit price of item") + aanhaling(leesGridTekst(kolomKeuzes[NAAM], rij)) +
                   _("is not a useable number:") + aanhaling(tekst) + _("no price was taken."));
    return waarde;
}

// ------------------------------------------------- rows into the collection

bool ImporteerBOMBestand::vraagJa(const wxString& tekst, const wxString& titel, long stijl)
{
    return DesktopFunkties::vraagJa(tekst, titel, stijl | wxCENTRE, this);
}

// Decides where one item goes: into nieuw as an insert, onto an item already waiting there, or
// into aantallen as an addition to a stored item. The last two ask the user first. Returns 0 when
// the item was taken in and 1 when the user said no or the sum is too large; nothing is written to
// the database here.
int ImporteerBOMBestand::controleerBestaandKomponent(const Komponent& komponent, bool bestaatEnkel,
                                                     KomponentLijst& nieuw,
                                                     std::map<std::pair<wxString, wxString>, size_t>& wachtendeRijen,
                                                     KomponentLijst& aantallen)
{
    // A name and package already queued as new counts as present too: the
    // second row adds its quantity to the first, never a second insert.
    const std::pair<wxString, wxString> sleutel = itemSleutel(komponent.naam, komponent.verpakking);
    const auto plek = wachtendeRijen.find(sleutel);
    const int wachtend = plek == wachtendeRijen.end() ? wxNOT_FOUND : static_cast<int>(plek->second);
    if (!bestaatEnkel && wachtend == wxNOT_FOUND)
    {
        // The position is taken before Add, when the count is still the index the item is about to
        // get. wachtendeRijen therefore points into nieuw, whose order must not change during the
        // import.
        wachtendeRijen.emplace(sleutel, nieuw.GetCount());
        nieuw.Add(komponent);
        return 0;
    }
    static const wxString vraag = _("Do you want to add the BOM quantity to the existing item quantity?");
    const wxString titel = _("Collection") + aanhaling(wxString(komponent.verzamelingLabel)) +
                           _("already contains BOM item") + aanhaling(wxString(komponent.naam)) + wxS("[") +
                           wxString(komponent.verpakking) + wxS("].");
    if (!vraagJa(vraag, titel, wxICON_QUESTION))
        return 1;
    if (wachtend != wxNOT_FOUND)
    {
        Komponent& eerder = nieuw.Item(static_cast<size_t>(wachtend));
        // Added in 64 bits, so that 2147483647 + 1 is seen as too large instead of overflowing.
        const int64_t som = int64_t(eerder.aantal) + komponent.aantal;
        if (som > INT32_MAX)
        {
            DLOG_FOUT("ImporteerBOMBestand::controleerBestaandKomponent")
            ("%s", _("The quantities of item") + aanhaling(wxString(komponent.naam)) + _("add up to more than can be stored."));
            return 1;
        }
        eerder.aantal = static_cast<int>(som);
        // The value follows the new quantity at the price of the first row: 10 waiting and 5 added
        // at 0.50 gives 15 and 7.50. The later row's own price and other fields are not used.
        eerder.waarde = static_cast<double>(eerder.aantal) * eerder.eenheidprijs;
    }
    else
        aantallen.Add(komponent);
    return 0;
}

// Carries out the import in three stages: the selected rows are first sorted into new items and
// quantity additions, then all of them are written in one savepoint, and last the imported cells
// are emptied. Stopping during the first stage therefore leaves the database as it was.
void ImporteerBOMBestand::importGridInVerzameling(wxCommandEvent&)
{
    const char* herkomst = "ImporteerBOMBestand::importGridInVerzameling";
    const bool bewerken = kompleteer->GetValue();
    wxArrayInt rijen = grid->GetSelectedRows();
    // The grid need not report rows in order; sorted, they are queued and numbered from top to
    // bottom.
    std::sort(rijen.begin(), rijen.end());
    const int n = static_cast<int>(rijen.size());
    const wxString label = verzamelingKeuze->GetStringSelection();
    const Verzameling verzameling = applikatie->geefVerzameling(1, label, false);
    if (n == 0 || verzameling.naam.empty())
        return;
    std::map<std::pair<wxString, wxString>, int> tellers;
    leesAanwezigheid(verzameling.zicht, tellers);
    // True for a pair that occurs exactly once in the collection, since then it is clear which
    // item gets the quantity. A pair that is absent or occurs several times is queued as new.
    const auto bestaatEnkel = [&tellers](const Komponent& k) {
        const auto plek = tellers.find(itemSleutel(k.naam, k.verpakking));
        return plek != tellers.end() && plek->second == 1;
    };

    // Not made when each item is edited: the item dialogs show their own count.
    std::unique_ptr<MorvikVoortgang> voortgang;
    if (!bewerken)
        voortgang = std::make_unique<MorvikVoortgang>(
            _("Importing items into") + aanhaling(label), wxString::Format(_("Import item #%d of #%d"), 1, n), n, this,
            wxPD_APP_MODAL | wxPD_AUTO_HIDE);

    KomponentLijst nieuw, aantallen;
    std::map<std::pair<wxString, wxString>, size_t> wachtend;
    const wxDateTime& datum = geefImportDatum();
    for (int k = 1; k <= n; ++k)
    {
        // k counts from 1 because it is also the number shown to the user; the list starts at 0.
        const int rij = rijen[static_cast<size_t>(k - 1)];
        Komponent komponent(verzameling.naam, leesGridTekst(kolomKeuzes[NAAM], rij),
                            leesGridTekst(kolomKeuzes[VERPAKKING], rij), leesGridTekst(kolomKeuzes[FABRIKANT], rij),
                            leesGridTekst(kolomKeuzes[BESCHRIJVING], rij), leesGridTekst(kolomKeuzes[URL], rij),
                            leesGridTekst(kolomKeuzes[ONDERDEELNUMMER], rij), leesGridTekst(kolomKeuzes[LOKATIE], rij),
                            leesGridWaarde(kolomKeuzes[AANTAL], rij),
                            leesGridDouble(kolomKeuzes[EENHEIDPRIJS], rij), label, datum, datum);
        // The quick way needs both key fields. A row that lacks one goes to the dialog below, even
        // when the user did not ask to edit each item.
        if (!bewerken && !wxString(komponent.naam).empty() && !wxString(komponent.verpakking).empty())
        {
            controleerBestaandKomponent(komponent, bestaatEnkel(komponent), nieuw, wachtend, aantallen);
            // wilBijwerking decides whether this row is worth an update, so long imports do not
            // spend their time on the progress window.
            if (voortgang && voortgang->wilBijwerking(k) &&
                !voortgang->werkBij(k, wxString::Format(_("Import item #%d of #%d"), k, n)))
            {
                DLOG_BERICHT(herkomst)("%s", _("Import of items was cancelled."));
                return;
            }
            continue;
        }

        // Made when first needed and kept while the same row is asked for again, so what the user
        // typed is still there when the dialog returns.
        std::unique_ptr<ImporteerKomponentInVerzameling> dialoog;
        int resultaat;
        // Shows the same row again after OK when it was not taken in, so the user can change the
        // name, packaging or quantity. Any result but OK ends the loop; of those, wxID_CANCEL
        // stops the whole import and another one skips just this row.
        for (;;)
        {
            // When this hook is set it takes the dialog's place, and it may change komponent
            // itself.
            if (itemDialoogNaad)
                resultaat = itemDialoogNaad(komponent, k, n);
            else
            {
                if (!dialoog)
                    dialoog = std::make_unique<ImporteerKomponentInVerzameling>(this, applikatie, komponent, k, n);
                resultaat = dialoog->ShowModal();
                if (resultaat == wxID_OK)
                    komponent = dialoog->geefKomponent();
            }
            if (resultaat != wxID_OK || controleerBestaandKomponent(komponent, bestaatEnkel(komponent), nieuw, wachtend, aantallen) == 0)
                break;
        }
        if (resultaat == wxID_CANCEL)
        {
            DLOG_BERICHT(herkomst)("%s", _("Import of items was cancelled."));
            return;
        }
    }
    // Closes the progress window before writing, so that it does not stand in front of a message
    // that follows.
    voortgang.reset();
    // Every row was declined or skipped: nothing is written, and the rows stay in the grid with
    // their selection.
    if (nieuw.GetCount() == 0 && aantallen.GetCount() == 0)
        return;

    // All rows or none: a failed step takes the earlier ones back, and the
    // rows stay for another try.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("BOMImportUitvoering"), [&]() -> int {
        if (nieuw.GetCount() > 0 && applikatie->voegToe(nieuw, verzameling.naam, 0) != 0)
            return 2;
        for (size_t i = 0; i < aantallen.GetCount(); ++i)
            if (applikatie->veranderAantal(aantallen.Item(i), aantallen.Item(i).aantal, 0) != 0)
                return 2;
        return 0;
    });
    if (resultaat != 0)
    {
        DLOG_FOUT(herkomst)("%s", _("The selected rows could not be imported; nothing of them was written."));
        return;
    }
    // The rows are emptied and not deleted, so the numbers in rijen stay right during the loop.
    // Without a name and packaging such a row is no longer picked up by
    // selekteerNietGevondenRijen.
    grid->BeginBatch();
    for (int rij : rijen)
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            grid->GetTable()->SetValue(rij, c, wxEmptyString);
    grid->ClearSelection();
    grid->EndBatch();
    grid->ForceRefresh();
    telSelektie();
    // Set after ClearSelection, whose range event can reach OnRangeSelect and put the step at 3;
    // the other way round the dialog would not see the import as done.
    importStap = 4;
    hierGeschreven = true;
}

void ImporteerBOMBestand::OnVoerImportUitIDClick(wxCommandEvent& event)
{
    importGridInVerzameling(event);
}

void ImporteerBOMBestand::OnVoerImportUitIDUpdate(wxUpdateUIEvent& event)
{
    // Needs a touched selection as well as a database that may be written to.
    event.Enable(importStap > 2 && !applikatie->isAlleenLezen());
}

// ------------------------------------------------------------------ closing

void ImporteerBOMBestand::OnKompleteerIDUpdate(wxUpdateUIEvent& event)
{
    // A test for 0 or less also covers a choice without a selection. The tick stays when both
    // columns have been assigned, but from then on the user can take it away.
    if (kolomKeuzes[NAAM]->GetSelection() <= 0 || kolomKeuzes[VERPAKKING]->GetSelection() <= 0)
    {
        kompleteer->SetValue(true);
        event.Enable(false);
    }
    else
        event.Enable(true);
}

void ImporteerBOMBestand::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(importStap == 4 || hierGeschreven);
    // Enter follows the progress: Carry out once rows are selected, OK after the import, and
    // Cancel in the other steps.
    wxButton* standaard = importStap == 3 ? voerUitKnop : (importStap == 4 ? okKnop : annuleerKnop);
    // Update events keep coming while the program is idle, so the default is set only when it
    // changes.
    if (GetDefaultItem() != standaard)
        standaard->SetDefault();
}

void ImporteerBOMBestand::OnOkClick(wxCommandEvent&)
{
    // Rows still selected have not been imported, since a successful import clears the selection.
    // No is the default answer, so a hasty Enter keeps the dialog open.
    if (aantalGeselekteerd > 0)
    {
        const wxString tekst = _("You selected rows for import that have not been imported yet.") + wxS("\n") +
                               _("Continuing now will result in losing this selection.") + wxS("\n") +
                               _("Do you want to proceed?");
        if (!vraagJa(tekst, _("Losing the selection"), wxNO_DEFAULT))
            return;
    }
    EndModal(wxID_OK);
}

void ImporteerBOMBestand::OnCancelUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!grid->IsCellEditControlShown());
}

void ImporteerBOMBestand::OnCancelClick(wxCommandEvent&)
{
    if (vraagBijAnnuleren() == wxID_CANCEL)
        EndModal(wxID_CANCEL);
}

// Returns wxID_CANCEL when the dialog may close and wxID_NONE when it must stay. Up to step 2
// there is only a file that can be read again, so no question is asked.
int ImporteerBOMBestand::vraagBijAnnuleren()
{
    // Imports made here would be lost: ask, whatever happened since. Only
    // an explicit Yes leaves; the question closed keeps the dialog.
    if (hierGeschreven || importStap == 4)
    {
        const wxString tekst = _("You have imported items into a buffer that will be lost when you cancel now.") +
                               wxS("\n") + _("Do you really want to cancel the import action now?");
        if (!vraagJa(tekst, _("Leaving the import dialogue"), wxNO_DEFAULT | wxICON_WARNING))
            return wxID_NONE;
    }
    else if (importStap == 3)
    {
        // Reached only when nothing was written in this dialog; after an import the heavier
        // question above comes first, even if new rows have been selected since.
        const wxString tekst = _("You selected rows from a file for importing.") + wxS("\n") +
                               _("Do you really want to cancel the import action now?");
        if (!vraagJa(tekst, _("Leaving the import dialogue"), wxNO_DEFAULT | wxICON_QUESTION))
            return wxID_NONE;
    }
    return wxID_CANCEL;
}

// Gives pictures for the listed names only; another name gives wxNullBitmap. A new button picture
// must be added to the list as well, or its button stays blank.
wxBitmap ImporteerBOMBestand::GetBitmapResource(const wxString& naam)
{
    if (naam == MorvikAfbeeldingVeld::PLAATSHOUDER)
        return MorvikAfbeeldingVeld::geefPlaatje(naam);
    static const wxString bekend[] = {IKONEN32 + wxS("icons8-copy.png"), IKONEN32 + wxS("icons8-cut.png"),
                                      IKONEN32 + wxS("icons8-paste.png"), IKONEN32 + wxS("icons8-running_rabbit.png")};
    for (const wxString& b : bekend)
        if (naam == b)
            return MorvikVensterPlaatjes::geefBitmap(naam);
    return wxNullBitmap;
}

// Knows just the dialog's own icon and makes it from the bitmap, as the pictures are kept in that
// form; other names give wxNullIcon.
wxIcon ImporteerBOMBestand::GetIconResource(const wxString& naam)
{
    if (naam != IKONEN32 + wxS("icons8-import_csv.png"))
        return wxNullIcon;
    wxIcon ikoon;
    ikoon.CopyFromBitmap(MorvikVensterPlaatjes::geefBitmap(naam));
    return ikoon;
}
