#ifndef DATABASEINFORMATIEDIALOOG_H
#define DATABASEINFORMATIEDIALOOG_H

// Facts about the open database in a read-only sheet: name, path and size
// of the file, its journal and synchronisation mode, and from the daily log
// record the platform, version control, creator, dates and counts.

#include "morvikDBOverzicht.h"

#include <wx/propdlg.h>

#include <array>

class wxFlexGridSizer;
class wxPanel;
class wxTextCtrl;

class DatabaseInformatieDialoog : public wxPropertySheetDialog
{
    wxDECLARE_DYNAMIC_CLASS(DatabaseInformatieDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    DatabaseInformatieDialoog();
    DatabaseInformatieDialoog(wxWindow* ouder, const DBOverzicht& overzicht, wxWindowID id = 10000,
                              const wxString& titel = _("Information about the database"),
                              const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxDefaultSize,
                              long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP);

    void OnToonInFinderIDClick(wxCommandEvent& event);
    void OnToonInFinderIDUpdate(wxUpdateUIEvent& event);

    // The texts the fields show, for the table's rows in order.
    wxString geefVeldTekst(size_t rij) const;
    static constexpr size_t AANTAL_RIJEN = 12;
    // "Standard rollback in combination with Full synchronisation" and the
    // like; modes the program does not set are named as SQLite names them.
    static wxString geefModusTekst(int32_t journaal, int32_t synchroon);
    // Bytes as KBytes of 1000, rounded down.
    static wxString geefGrootteTekst(wxULongLong bytes);

    enum
    {
        ID_PANEEL = 10001,
        ID_TOON = 10040
    };

private:
    void maakControles();
    void vulVelden();

    wxPanel* paneel;
    wxFlexGridSizer* rooster;
    std::array<wxTextCtrl*, AANTAL_RIJEN> velden;
    DBOverzicht overzicht;
};

#endif
