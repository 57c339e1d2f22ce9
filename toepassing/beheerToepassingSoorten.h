#ifndef BEHEERTOEPASSINGSOORTEN_H
#define BEHEERTOEPASSINGSOORTEN_H

// The manager of the user's own collection types: a name, a description
// and the captions of the five item fields. It lists, adds, changes and
// deletes rows of the user type table only, in whatever transaction or
// save point its caller opened (the menu command keeps the work on OK and
// rolls it back otherwise). Types are found by their stored names.

#include "morvikTypes.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <array>

class MorvikApplikatie;
class wxButton;
class wxCheckBox;
class wxListBox;
class wxPanel;
class wxTextCtrl;
class wxCommandEvent;
class wxUpdateUIEvent;

class BeheerToepassingSoorten : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(BeheerToepassingSoorten);
    wxDECLARE_EVENT_TABLE();

public:
    BeheerToepassingSoorten();
    BeheerToepassingSoorten(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = 10000,
                            const wxString& titel = wxEmptyString, const wxPoint& positie = wxDefaultPosition,
                            const wxSize& grootte = wxSize(200, 150),
                            long stijl = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // Stores the Auto setting, whatever the dialog's result.
    ~BeheerToepassingSoorten() override;

    void CreateControls();

    // The type as the fields show it (type number 0).
    ToepassingSoort geefToepassingSoort() const;
    // Fills the seven fields; raises the changed flag like typing does.
    void zetToepassingSoort(const ToepassingSoort& soort);

    void controleerWijzigingen(wxCommandEvent& event);
    void OnNewClick(wxCommandEvent& event);
    void OnNewUpdate(wxUpdateUIEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnDeleteUpdate(wxUpdateUIEvent& event);
    void OnVeldTextUpdated(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnApplyClick(wxCommandEvent& event);
    void OnApplyUpdate(wxUpdateUIEvent& event);

protected:
    enum Veld
    {
        NAAM,
        BESCHRIJVING,
        NAAM_VELD,
        TWEEDE_VELD,
        MAKER_VELD,
        LOKATIE_VELD,
        NUMMER_VELD,
        AANTAL_VELDEN
    };

    void laadSoortNamen();
    void laadSoort(const wxString& naam);
    void vulVerzamelingen(const wxString& naam);
    void wisVelden();
    bool zijnVeldenCompleet() const;
    // Runs Apply as its button would; false when it refused the name.
    bool pasToe();
    // A new type's name: more than blanks, and no other type's, stored or
    // as the list shows it translated (collections find their type by its
    // name: the later of two would never be used). Else the refusal's words.
    bool isNieuweNaamVrij(const wxString& naam, wxString& weigering) const;

    wxPanel* paneel = nullptr;
    wxListBox* soortLijst = nullptr;
    wxListBox* verzamelingenLijst = nullptr;
    wxButton* applyKnop = nullptr;
    wxCheckBox* autoVakje = nullptr;
    std::array<wxTextCtrl*, AANTAL_VELDEN> velden{};
    bool gewijzigd = false;
    bool compleet = false;
    bool nieuweInvoer = false;
    // Set by an Apply that refused the name.
    bool naamGeweigerd = false;
    MorvikApplikatie* applikatie = nullptr;
    // The stored name of the type the fields hold; empty for a new one.
    wxString bewerkteNaam;
    // The stored names as last loaded, in the order the type list shows them.
    wxArrayString soortNamen;
    // What was stored or deleted here, a line each: only OK keeps it, and
    // every other end asks first.
    wxArrayString hierOpgeslagen;
    void meldOpgeslagen(const wxString& regel);
};

#endif
