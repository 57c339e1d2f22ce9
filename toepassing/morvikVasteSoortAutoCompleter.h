#ifndef MORVIKVASTESOORTAUTOCOMPLETER_H
#define MORVIKVASTESOORTAUTOCOMPLETER_H

// Proposes descriptor names (packages, manufacturers or locations) while
// the user types in an entry field. The text field owns it.

#include <wx/arrstr.h>
#include <wx/textcompleter.h>

#include <cstdint>

class MorvikApplikatie;

class MorvikVasteSoortAutoCompleter : public wxTextCompleter
{
public:
    MorvikVasteSoortAutoCompleter(int32_t soort, MorvikApplikatie* applikatie);
    ~MorvikVasteSoortAutoCompleter() override;

    bool Start(const wxString& prefix) override;
    wxString GetNext() override;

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
