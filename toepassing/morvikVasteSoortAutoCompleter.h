#ifndef MORVIKVASTESOORTAUTOCOMPLETER_H
#define MORVIKVASTESOORTAUTOCOMPLETER_H

// Proposes descriptor names (packages, manufacturers or locations) while
// the user types in an entry field. The text field owns it.

#include <wx/arrstr.h>
#include <wx/textcompleter.h>

#include <cstdint>

class MorvikApplikatie;
class wxComboBox;

class MorvikVasteSoortAutoCompleter : public wxTextCompleter
{
public:
    MorvikVasteSoortAutoCompleter(int32_t soort, MorvikApplikatie* applikatie);
    ~MorvikVasteSoortAutoCompleter() override;

    bool Start(const wxString& prefix) override;
    wxString GetNext() override;

    // Gives the field a completer of this kind. A press outside its list
    // of proposals closes the list and reaches the control under the
    // pointer: GTK keeps the list open over the form while the field has
    // the focus, and a click elsewhere only closed it, so the text typed
    // next still went into this field. False when the field takes no
    // completer.
    static bool zetOp(wxComboBox* veld, int32_t soort, MorvikApplikatie* applikatie);

protected:
    wxArrayString namen;
    uint64_t positie;
    // Until the table has been seen, a call only looks for it: a field
    // made before any database is open proposes nothing at first.
    bool tabelBestaat;
    int32_t soort;
    MorvikApplikatie* applikatie;
};

#endif
