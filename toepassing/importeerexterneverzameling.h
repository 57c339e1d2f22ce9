#ifndef IMPORTEEREXTERNEVERZAMELING_H
#define IMPORTEEREXTERNEVERZAMELING_H

// The dialog that compares a collection of the open database with one of
// another database file of the program and copies chosen items across,
// either way: new items are added, items the destination holds already
// (same name and package) get all attributes of the source. The other file
// is attached under an alias of the dialog's making; the dialog begins,
// commits and rolls back nothing: its caller runs it inside a save point,
// keeps the work on OK only, and detaches the aliases (geefAliassen) once
// that save point has ended.

#include "morvikTypes.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/filename.h>

class MorvikApplikatie;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxFileDirPickerEvent;
class wxFilePickerCtrl;
class wxImageList;
class wxListCtrl;
class wxRadioBox;

#define SYMBOL_IMPORTEEREXTERNEVERZAMELING_STYLE \
    (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class ImporteerExterneVerzameling : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ImporteerExterneVerzameling);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_IMPORTEEREXTERNEVERZAMELING = 10000,
        ID_PANEEL = 10001,
        ID_EXTERNEKEUZE = 10002,
        ID_OVERDRACHT = 10003,
        ID_VERSCHILLIJST = 10004,
        ID_TOONLOG = 10005,
        ID_BESTANDKIEZER = 10006,
        ID_LOKALEKEUZE = 10007,
        ID_RICHTING = 10008,
        ID_SNELNAVIGATIE = 10009
    };

    ImporteerExterneVerzameling();
    ImporteerExterneVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie,
                                wxWindowID id = ID_IMPORTEEREXTERNEVERZAMELING,
                                const wxString& titel = _("Import items from and external collection"),
                                const wxPoint& plaats = wxDefaultPosition, const wxSize& grootte = wxSize(400, 400),
                                long stijl = SYMBOL_IMPORTEEREXTERNEVERZAMELING_STYLE);
    ~ImporteerExterneVerzameling() override;

    // Every alias this dialog attached, for detaching after the caller's
    // save point has ended.
    const wxArrayString& geefAliassen() const { return aliassen; }
    const wxString& geefAlias() const { return alias; }
    const wxArrayString& geefTransferLog() const { return transferLog; }
    bool isOverdrachtGedaan() const { return overdrachtGedaan; }
    wxListCtrl* geefVerschilLijst() const { return verschilLijst; }
    const KomponentLijst& geefVerschilRijen() const { return verschilRijen; }

    // Takes the file as if it was chosen in the picker.
    void kiesBestand(const wxString& pad);
    void vulVerschillenLijst();
    void voerOverdrachtUit();
    // Forgets the other file (its alias stays attached until the caller
    // detaches it).
    void reset();

    static wxBitmap GetBitmapResource(const wxString& naam);

private:
    void CreateControls();
    void vulExterneKeuze();
    // The other file's collection by label, read from its own table; the
    // empty record when it has none or names a table not ours.
    Verzameling leesExterneVerzameling(const wxString& label);
    // Rows of the item (name and package) in the collection's table; -1
    // after a reported failure.
    int telInVerzameling(const Verzameling& verzameling, const Komponent& komponent);
    wxString leesModDatum(const Verzameling& verzameling, const Komponent& komponent);
    void verzamelSelectie();
    wxString maakAlias(const wxFileName& bestand);

    void OnBestandGekozen(wxFileDirPickerEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnKeuze(wxCommandEvent& event);
    void OnSnelNavigatie(wxCommandEvent& event);
    void OnBackwardClick(wxCommandEvent& event);
    void OnForwardClick(wxCommandEvent& event);
    void OnOverdrachtClick(wxCommandEvent& event);
    void OnToonTransfersLogIDClick(wxCommandEvent& event);
    void OnBestandUpdate(wxUpdateUIEvent& event);
    void OnBackwardUpdate(wxUpdateUIEvent& event);
    void OnForwardUpdate(wxUpdateUIEvent& event);
    void OnOverdrachtUpdate(wxUpdateUIEvent& event);
    void OnToonLogUpdate(wxUpdateUIEvent& event);
    void OnOKUpdate(wxUpdateUIEvent& event);
    void OnOKClick(wxCommandEvent& event);

    MorvikApplikatie* applikatie = nullptr;
    wxImageList* beeldLijst = nullptr;
    KomponentLijst verschilRijen;
    KomponentLijst geselekteerd;
    wxArrayString transferLog;
    wxString alias;
    wxArrayString aliassen;
    wxFileName anderBestand;
    bool overdrachtGedaan = false;

    wxFilePickerCtrl* bestandKiezer = nullptr;
    wxChoice* lokaleKeuze = nullptr;
    wxChoice* externeKeuze = nullptr;
    wxCheckBox* snelNavigatie = nullptr;
    wxRadioBox* richting = nullptr;
    wxBitmapButton* overdrachtKnop = nullptr;
    wxListCtrl* verschilLijst = nullptr;
};

#endif
