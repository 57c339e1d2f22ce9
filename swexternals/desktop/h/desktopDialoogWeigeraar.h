#ifndef DESKTOPDIALOOGWEIGERAAR_H
#define DESKTOPDIALOOGWEIGERAAR_H

// Answers every modal dialog while it lives, for a program that runs on a
// display nobody looks at: No or Cancel where the dialog offers them, OK to
// a message that has nothing else. Each answer is written to standard
// error, so that the user learns what was asked and how it was answered.

#include <wx/modalhook.h>
#include <wx/string.h>

class wxDialog;

class DesktopDialoogWeigeraar : public wxModalDialogHook
{
public:
    // Registers itself.
    DesktopDialoogWeigeraar();
    ~DesktopDialoogWeigeraar() override;

    // The answer this hook gives the dialog (wxID_NO, wxID_CANCEL or wxID_OK).
    static int geefAntwoord(wxDialog* dialoog);
    // The line written for a dialog and its answer.
    static wxString maakRegel(wxDialog* dialoog, int antwoord);

    size_t geefAantalBeantwoord() const { return aantalBeantwoord; }

protected:
    int Enter(wxDialog* dialoog) override;
    // Writes one line; standard error unless a test catches it.
    virtual void meld(const wxString& regel);

private:
    size_t aantalBeantwoord = 0;
};

#endif
