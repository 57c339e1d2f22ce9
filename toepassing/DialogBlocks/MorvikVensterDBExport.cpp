// The export commands of the "Data view" menu (the view as a CSV file,
// chosen columns as a CSV file, the view as an HTML page) and printing the
// view. The files themselves are the grid table's writers.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/filesys.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <vector>

namespace
{
    // The search timer waits while an export reads the rows: a refill
    // under a progress dialog would change them mid-loop.
    class ZoekPauze
    {
    public:
        // The initialiser notes whether the timer runs before the body stops it. The other way
        // round liep would always be false and the destructor would never restart a waiting
        // search.
        explicit ZoekPauze(wxTimer& timer) : timer(timer), liep(timer.IsRunning())
        {
            timer.Stop();
        }
        ~ZoekPauze()
        {
            // A timer that was idle stays idle. StartOnce without an argument reuses the last
            // interval, so an interrupted search waits its full time again.
            if (liep)
                timer.StartOnce();
        }

    private:
        // Held by reference, so the timer must outlive the pause.
        wxTimer& timer;
        bool liep;
    };

    // A label as a file name: no folder separators in it.
    wxString alsBestandsNaam(const wxString& label)
    {
        wxString naam(label);
        naam.Replace(wxS("/"), wxS("_"));
        naam.Replace(wxS("\\"), wxS("_"));
        // These two names mean folders, not files. An empty label passes through unchanged.
        if (naam == wxS(".") || naam == wxS(".."))
            naam = wxS("_");
        return naam;
    }
}

// Gives two names for the current view: voorstel for the file dialog and schrijfNaam for the
// writer. Only voorstel is cleaned of separators, so a collection labelled "R/C" gives "R_C" and
// "R/C". In a mode other than 0 or 1, or without a grid table, both stay empty.
void MorvikVensterDB::geefExportNamen(wxString& voorstel, wxString& schrijfNaam)
{
    voorstel.clear();
    schrijfNaam.clear();
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    if (modus == 0)
    {
        if (applikatie->zijnAlleVerzamelingenGekozen())
        {
            voorstel = _("All collections");
            // The suggestion is translated for the user, but the writer gets the schema's own
            // name, which does not go through the translation.
            schrijfNaam = MorvikSchema::alleKompTabellen;
        }
        else
            voorstel = schrijfNaam = applikatie->geefVerzameling(1, wxEmptyString, false).label;
    }
    else if (modus == 1)
    {
        if (applikatie->zijnAlleProjektenGekozen())
        {
            voorstel = _("All projects");
            schrijfNaam = MorvikSchema::alleProjektTabellen;
        }
        else
            voorstel = schrijfNaam = applikatie->geefProjekt(1, wxEmptyString, 0).label;
    }
    voorstel = alsBestandsNaam(voorstel);
}

// Returns an empty wxFileName when the user cancels, gives no name or refuses a replacement.
// Callers must test IsOk before they write.
wxFileName MorvikVensterDB::kiesExportBestand(const wxString& bericht, const wxString& voorstel, const wxString& filter,
                                              const wxString& extensie)
{
    wxFileDialog kies(this, bericht, wxEmptyString, voorstel, filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition,
                      wxDefaultSize, wxS("filedlg"));
    kies.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (kies.ShowModal() != wxID_OK)
        return wxFileName();
    wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(kies);
    if (!bestand.HasName())
        return wxFileName();
    // The comparison ignores case, so "list.CSV" is kept. Another extension is added to, not
    // replaced: "list.v2" becomes "list.v2.csv", a name the file dialog never asked about, hence
    // the second question below.
    if (!bestand.GetExt().IsSameAs(extensie, false))
    {
        // The toolkit adds no extension and asked about the name as typed.
        bestand.SetFullName(bestand.GetFullName() + wxS(".") + extensie);
        if (bestand.FileExists())
        {
            wxMessageDialog vraag(this,
                                  _("The file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                                      _("already exists. Do you want to replace it?"),
                                  _("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (!DesktopFunkties::isJa(vraag))
                return wxFileName();
        }
    }
    return bestand;
}

void MorvikVensterDB::OnExporteerViewNaarCSVIDClick(wxCommandEvent&)
{
    wxString voorstel, schrijfNaam;
    geefExportNamen(voorstel, schrijfNaam);
    const wxFileName bestand =
        kiesExportBestand(_("Please select the CSV file to which the parts collection view will be exported"), voorstel,
                          _("CSV Files") + wxS(" (*.csv)|*.csv;*.CSV"), wxS("csv"));
    if (!bestand.IsOk())
        return;
    bool gelukt = false;
    {
        wxBusyCursor bezig;
        // The pause lasts to the end of this block, so a waiting search resumes only after the
        // rows have been written.
        ZoekPauze pauze(queryTimer);
        gelukt = gridBasis && gridBasis->exporteerCSV(schrijfNaam, bestand);
    }
    if (gelukt)
        zetStatusTekst(_("Generation of the requested CSV output was completed successfully."), 4);
}

// Shows just the chosen columns for the length of one ordinary CSV export, then puts the user's
// columns back. Cancelling the column choice returns before anything is touched.
void MorvikVensterDB::OnExporteerGekozenKolommenNaarCSVIDClick(wxCommandEvent& event)
{
    if (!gridBasis || !grid)
        return;
    const wxArrayString titels = gridBasis->geefKolomTitels();
    wxMultiChoiceDialog keuze(this, _("Please select the columns you want to export") + wxS(":"),
                              _("Column selection for CSV export."), titels);
    keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (keuze.ShowModal() != wxID_OK)
        return;
    const wxArrayInt gekozen = keuze.GetSelections();

    // No column event of the window may store the export's widths as the
    // user's: the window hears nothing until the columns are back.
    struct Stil
    {
        wxEvtHandler* venster;
        ~Stil() { venster->SetEvtHandlerEnabled(true); }
    } stil{this};
    // Locals are destroyed in reverse order: herstel restores the columns first, and only then
    // does stil switch the events on again. Swapping the two declarations would let the restoring
    // column events reach the window.
    SetEvtHandlerEnabled(false);

    const int aantal = grid->GetNumberCols();
    std::vector<bool> getoond(static_cast<size_t>(std::max(aantal, 0)));
    // A width of 0 marks a hidden column. This must be noted before the loop below changes the
    // widths.
    for (int i = 0; i < aantal; ++i)
        getoond[static_cast<size_t>(i)] = grid->GetColSize(i) != 0;
    struct Herstel
    {
        wxGrid* grid;
        // A reference to the vector above, which therefore has to be declared before herstel.
        const std::vector<bool>& getoond;
        ~Herstel()
        {
            // The second bound keeps the indices valid should the grid have fewer columns by now.
            for (size_t i = 0; i < getoond.size() && static_cast<int>(i) < grid->GetNumberCols(); ++i)
            {
                if (getoond[i])
                    grid->ShowCol(static_cast<int>(i));
                else
                    grid->HideCol(static_cast<int>(i));
            }
        }
    } herstel{grid, getoond};
    for (int i = 0; i < aantal; ++i)
    {
        // The choice holds positions in titels and is used here as column numbers, so the titles
        // must come in grid column order. With 0 and 2 chosen out of four, columns 1 and 3 are
        // hidden, and a chosen column the user had hidden is shown for the export.
        if (gekozen.Index(i) != wxNOT_FOUND)
            grid->ShowCol(i);
        else
            grid->HideCol(i);
    }
    // Asks for the file as well. Whether that is cancelled or the export fails, the destructors
    // above still restore the columns and the events.
    OnExporteerViewNaarCSVIDClick(event);
}

void MorvikVensterDB::OnExporteerViewNaarHTMLIDClick(wxCommandEvent&)
{
    wxString voorstel, schrijfNaam;
    geefExportNamen(voorstel, schrijfNaam);
    const int32_t modus = gridBasis ? gridBasis->geefModus() : 2;
    const wxString viewWoord = modus == 0 ? wxS(" ") + wxString(_("collection")) + wxS(" ")
                               : modus == 1 ? wxS(" ") + wxString(_("project")) + wxS(" ")
                                            : wxString();
    const wxFileName bestand = kiesExportBestand(_("Please select the HTML file to which the parts") + viewWoord +
                                                     _("view will be exported"),
                                                 voorstel, _("HTML Files") + wxS("(*.html)|*.html;*.HTML"), wxS("html"));
    if (!bestand.IsOk())
        return;
    bool gelukt = false;
    {
        wxBusyCursor bezig;
        ZoekPauze pauze(queryTimer);
        gelukt = gridBasis && gridBasis->exporteerHtml(schrijfNaam, bestand);
    }
    // A failed export leaves before the browser is opened, so no incomplete page is shown and no
    // success is reported.
    if (!gelukt)
        return;
    // The page's relative picture links resolve against its own URL.
    if (gebruikBrowser.isAan())
        toonPaginaInBrowser(bestand, wxFileSystem::FileNameToURL(bestand));
    zetStatusTekst(_("Generation of the requested HTML output was completed successfully."), 4);
}

void MorvikVensterDB::OnExportUpdate(wxUpdateUIEvent& event)
{
    // The order of the tests matters: the grid pointer is checked before its rows are counted. A
    // view without rows disables the command.
    event.Enable(applikatie->isOpen() && grid && grid->GetNumberRows() != 0);
}

void MorvikVensterDB::OnPrintClick(wxCommandEvent&)
{
    if (!gridBasis)
        return;
    // The page is headed by the collection or project the view shows.
    wxString voorstel, titel;
    // Only the second name is used. It is the label as it stands, separators included, since no
    // file is named after it.
    geefExportNamen(voorstel, titel);
    // Lives until the method returns, so the rows are not refilled by the timer while drukAf is at
    // work.
    ZoekPauze pauze(queryTimer);
    gridBasis->drukAf(titel, false);
}
