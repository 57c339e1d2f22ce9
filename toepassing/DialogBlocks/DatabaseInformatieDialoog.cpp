/*
 * Shows the facts of one DBOverzicht as twelve rows of a label and a read-only text field. The
 * working constructor copies the facts, creates the sheet, builds the rows, lays them out and then
 * fills them, and each step needs the one before. A row number ties everything together: it
 * indexes the field ids, the labels and the text controls, and selects the text in geefVeldTekst.
 * The button in the path row works on the same stored file name and is greyed for a database in
 * memory.
 */
#include "DatabaseInformatieDialoog.h"

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "sqLite3AppBasis.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Creation by class name uses the default constructor, which is why that one must exist although
// it makes no window.
wxIMPLEMENT_DYNAMIC_CLASS(DatabaseInformatieDialoog, wxPropertySheetDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DatabaseInformatieDialoog, wxPropertySheetDialog)
    EVT_BUTTON(ID_TOON, DatabaseInformatieDialoog::OnToonInFinderIDClick)
    EVT_UPDATE_UI(ID_TOON, DatabaseInformatieDialoog::OnToonInFinderIDUpdate)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
    // Field ids of the rows, in their order.
    const int veldIds[DatabaseInformatieDialoog::AANTAL_RIJEN] = {10002, 10003, 10004, 10011, 10013, 10012,
                                                                  10009, 10005, 10010, 10006, 10007, 10008};
    // wxTRANSLATE only marks these texts for the catalogue. The array is initialised before a
    // language is chosen, so the translation itself happens in maakControles. The order must match
    // veldIds and the cases of geefVeldTekst.
    const char* const labels[DatabaseInformatieDialoog::AANTAL_RIJEN] = {
        wxTRANSLATE("Name"),
        wxTRANSLATE("File path"),
        wxTRANSLATE("Size (KBytes)"),
        wxTRANSLATE("Database operational mode"),
        wxTRANSLATE("Last platform used"),
        wxTRANSLATE("Version control"),
        wxTRANSLATE("Creator"),
        wxTRANSLATE("Creation date"),
        wxTRANSLATE("Last modification date"),
        wxTRANSLATE("Number of collections"),
        wxTRANSLATE("Number of projects"),
        wxTRANSLATE("Total number of items")};

    // Index 3 in a table of three names, or -1, gives "unknown" instead of a read outside the
    // array.
    wxString naamUitTabel(const wxArrayString& namen, int32_t index)
    {
        if (index < 0 || static_cast<size_t>(index) >= namen.size())
            return _("unknown");
        return namen[static_cast<size_t>(index)];
    }

    // An invalid date must not reach Format, which asserts on it, so its field stays empty. "%x"
    // is the date in the locale's own notation, without a time.
    wxString datumTekst(const wxDateTime& datum)
    {
        return datum.IsValid() ? datum.Format(wxS("%x")) : wxString();
    }
}

DatabaseInformatieDialoog::DatabaseInformatieDialoog() : paneel(nullptr), rooster(nullptr)
{
    // A std::array of pointers starts with indeterminate values; null lets vulVelden skip rows
    // that have no control.
    velden.fill(nullptr);
}

DatabaseInformatieDialoog::DatabaseInformatieDialoog(wxWindow* ouder, const DBOverzicht& overzichtIn, wxWindowID id,
                                                     const wxString& titel, const wxPoint& positie,
                                                     const wxSize& grootte, long stijl)
    : paneel(nullptr), rooster(nullptr), overzicht(overzichtIn)
{
    velden.fill(nullptr);
    // Keeps command events of the controls inside the dialog instead of passing them on to the
    // parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // Must come before Create, which makes the book control according to this style.
    SetSheetStyle(wxPROPSHEET_DEFAULT);
    Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateButtons(wxOK);
    // The page needs the book control that Create made, and LayoutDialog needs the finished page
    // to find the size of the sheet.
    maakControles();
    LayoutDialog(wxBOTH);
    vulVelden();
}

void DatabaseInformatieDialoog::maakControles()
{
    // The book control is the parent, as AddPage requires of a page.
    paneel = new wxPanel(GetBookCtrl(), ID_PANEEL);
    paneel->SetBackgroundColour(wxGetApp().geefPanelenAchtergrondKleur());
    rooster = new wxFlexGridSizer(static_cast<int>(AANTAL_RIJEN), 2, FromDIP(2), FromDIP(2));
    // Only the column of values takes extra width when the user widens the sheet; the labels keep
    // theirs.
    rooster->AddGrowableCol(1, 1);
    paneel->SetSizer(rooster);

    // The system font, a little larger than the rest, in place of a face
    // the desktop does not have.
    wxFont labelFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Fractional sizes keep the factor exact: 10 points become 12.5, where whole points would
    // round.
    labelFont.SetFractionalPointSize(labelFont.GetFractionalPointSize() * 1.25);
    for (size_t rij = 0; rij < AANTAL_RIJEN; ++rij)
    {
        auto* label = new wxStaticText(paneel, wxID_STATIC, wxGetTranslation(labels[rij]));
        label->SetFont(labelFont);
        rooster->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(2));
        // The path field asks for 400 units instead of 480, which leaves room for the button
        // beside it.
        velden[rij] = new wxTextCtrl(paneel, veldIds[rij], wxEmptyString, wxDefaultPosition,
                                     wxSize(FromDIP(rij == 1 ? 400 : 480), -1), wxTE_READONLY);
        if (rij == 1)
        {
            // The path and its button share one sizer, so the row still adds exactly two items to
            // the grid. A third item would shift all following rows by a column.
            auto* cel = new wxBoxSizer(wxHORIZONTAL);
            cel->Add(velden[rij], 1, wxALIGN_CENTER_VERTICAL);
            auto* toon = new wxButton(paneel, ID_TOON, _("Show"));
            toon->SetToolTip(_("Reveal the database file in the Finder or Explorer."));
            cel->Add(toon, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
            rooster->Add(cel, 1, wxGROW | wxALL, FromDIP(2));
        }
        else
            rooster->Add(velden[rij], 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(2));
    }
    GetBookCtrl()->AddPage(paneel, _("Information about the currently used database"));
}

// Journal 4 with synchronisation 1 gives "Write Ahead Logging (WAL) in combination with Normal
// synchronisation". Other numbers are looked up by index in the SQLite3Basis name tables, and one
// outside its table reads "unknown".
wxString DatabaseInformatieDialoog::geefModusTekst(int32_t journaal, int32_t synchroon)
{
    wxString journaalTekst;
    if (journaal == 0)
        journaalTekst = _("Standard rollback");
    else if (journaal == 4)
        journaalTekst = _("Write Ahead Logging (WAL)");
    else
        journaalTekst = naamUitTabel(SQLite3Basis::journaalModusNamen, journaal);
    wxString synchroonTekst;
    if (synchroon == 2)
        synchroonTekst = _("Full synchronisation");
    else if (synchroon == 1)
        synchroonTekst = _("Normal synchronisation");
    else
        synchroonTekst = naamUitTabel(SQLite3Basis::synchroonModusNamen, synchroon);
    return journaalTekst + wxS(" ") + _("in combination with") + wxS(" ") + synchroonTekst;
}

wxString DatabaseInformatieDialoog::geefGrootteTekst(wxULongLong bytes)
{
    // wxFileName::GetSize gives wxInvalidSize when the size cannot be read; without this test that
    // marker would show as a huge number. Ordinary sizes divide as integers: 1999 bytes read "1"
    // and 999 read "0".
    if (bytes == wxInvalidSize)
        return wxS("0");
    return (bytes / 1000).ToString();
}

// A new or moved row needs its case here, its label and its id changed together, and AANTAL_RIJEN
// kept equal to their number.
wxString DatabaseInformatieDialoog::geefVeldTekst(size_t rij) const
{
    const wxFileName& bestand = overzicht.bestandsNaam;
    switch (rij)
    {
    case 0:
        return bestand.GetName();
    case 1:
        return bestand.GetFullPath();
    case 2:
        // A database in memory has no file to measure, so its size is given as 0 without asking
        // the file system.
        return geefGrootteTekst(overzicht.geheugenDB ? wxULongLong(0) : bestand.GetSize());
    case 3:
        return geefModusTekst(overzicht.journaalModus, overzicht.synchroonModus);
    case 4:
        return overzicht.platform;
    case 5:
        return MorvikVensterDB::geefVBSNaam(overzicht.versieBeheerSoort);
    case 6:
        return overzicht.gebruiker;
    case 7:
        return datumTekst(overzicht.maakdatum);
    case 8:
        return datumTekst(overzicht.logdatum);
    case 9:
        return wxString::Format(wxS("%d"), static_cast<int>(overzicht.aantalVerzamelingen));
    case 10:
        return wxString::Format(wxS("%d"), static_cast<int>(overzicht.aantalProjekten));
    case 11:
        return wxString::Format(wxS("%d"), static_cast<int>(overzicht.totaalAantalKomponenten));
    // A row past the last one gives an empty text.
    default:
        return wxString();
    }
}

void DatabaseInformatieDialoog::vulVelden()
{
    // ChangeValue, unlike SetValue, sends no text event while the fields are filled.
    for (size_t rij = 0; rij < AANTAL_RIJEN; ++rij)
        if (velden[rij])
            velden[rij]->ChangeValue(geefVeldTekst(rij));
}

void DatabaseInformatieDialoog::OnToonInFinderIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Any result other than 0 counts as a failure and goes to the log; the dialog stays open.
    if (DesktopFunkties::toonInVerkenner(overzicht.bestandsNaam) != 0)
        DLOG_FOUT("DatabaseInformatieDialoog::OnToonInFinderIDClick")
        ("%s", _("Error opening the Finder/Explorer directory containing the database file."));
}

void DatabaseInformatieDialoog::OnToonInFinderIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!overzicht.geheugenDB);
}
