#ifndef DBDIALOOGHAAK_H
#define DBDIALOOGHAAK_H

// Answers the modal dialogs of the database commands in tests. A dialog that
// no expectation answers fails the test and is cancelled instead of waiting
// for a click that never comes.

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class VeiligeDialoogHaak : public wxTestingModalHook
{
public:
    VeiligeDialoogHaak(const char* bestand = nullptr, int regel = 0, const char* funktie = nullptr)
        : wxTestingModalHook(bestand, regel, funktie)
    {
    }

protected:
    int Enter(wxDialog* dialoog) override
    {
        int antwoord = wxTestingModalHook::Enter(dialoog);
        return antwoord == wxID_NONE ? wxID_CANCEL : antwoord;
    }
};

#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS VeiligeDialoogHaak

// Code during which no dialog may appear.
#define GEEN_DIALOOG(code)                                                  \
    {                                                                       \
        VeiligeDialoogHaak geenDialoog(__FILE__, __LINE__, __WXFUNCTION__); \
        code;                                                               \
    }

// A file dialog answered with a path; remembers the file name it proposed
// and the message it showed.
class KiesBestand : public wxExpectModalBase<wxFileDialog>
{
public:
    explicit KiesBestand(const wxString& pad, int antwoord = wxID_OK, wxString* voorstel = nullptr,
                         wxString* bericht = nullptr)
        : pad(pad), antwoord(antwoord), voorstel(voorstel), bericht(bericht)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialoog) const override
    {
        if (voorstel)
            *voorstel = dialoog->GetFilename();
        if (bericht)
            *bericht = dialoog->GetMessage();
        dialoog->SetPath(pad);
        return antwoord;
    }

private:
    wxString pad;
    int antwoord;
    wxString* voorstel;
    wxString* bericht;
};

// A message box answered with a button; remembers its text.
class BeantwoordBericht : public wxExpectModalBase<wxMessageDialog>
{
public:
    explicit BeantwoordBericht(int antwoord, wxString* tekst = nullptr) : antwoord(antwoord), tekst(tekst) {}

protected:
    int OnInvoked(wxMessageDialog* dialoog) const override
    {
        if (tekst)
            *tekst = dialoog->GetMessage();
        return antwoord;
    }

private:
    int antwoord;
    wxString* tekst;
};

#endif
