// Answers modal dialogs nobody can see.
#include "desktopDialoogWeigeraar.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <cstdio>

DesktopDialoogWeigeraar::DesktopDialoogWeigeraar()
{
    // From here on wxWidgets calls Enter before it shows a modal dialog.
    Register();
}

DesktopDialoogWeigeraar::~DesktopDialoogWeigeraar()
{
    Unregister();
}

// Picks the answer that commits to least: Cancel if offered, then No, then OK. A message with Yes,
// No and Cancel therefore gets wxID_CANCEL, and one with only Yes and No gets wxID_NO.
int DesktopDialoogWeigeraar::geefAntwoord(wxDialog* dialoog)
{
    if (auto* bericht = dynamic_cast<wxMessageDialogBase*>(dialoog))
    {
        const long stijl = bericht->GetMessageDialogStyle();
        if (stijl & wxCANCEL)
            return wxID_CANCEL;
        if (stijl & wxNO)
            return wxID_NO;
        // A message with only OK: there is nothing to decline.
        return wxID_OK;
    }
    // File and folder choosers and other dialogs end here, as does a null pointer, for which the
    // cast gives null.
    return wxID_CANCEL;
}

wxString DesktopDialoogWeigeraar::maakRegel(wxDialog* dialoog, int antwoord)
{
    const wxString naam = antwoord == wxID_NO ? wxString(wxS("No")) : antwoord == wxID_OK ? wxString(wxS("OK")) : wxString(wxS("Cancel"));
    wxString titel = dialoog ? dialoog->GetTitle() : wxString();
    // GTK's own file and folder choosers keep their title to themselves.
    if (auto* bestand = dynamic_cast<wxFileDialogBase*>(dialoog); bestand && titel.empty())
        titel = bestand->GetMessage();
    if (auto* map = dynamic_cast<wxDirDialogBase*>(dialoog); map && titel.empty())
        titel = map->GetMessage();
    wxString regel = wxS("Morvik: no display to ask on: the dialog \"") + titel + wxS("\"");
    if (auto* bericht = dynamic_cast<wxMessageDialogBase*>(dialoog))
    {
        wxString tekst = bericht->GetMessage();
        // Line breaks become blanks so that the report stays on one line.
        tekst.Replace(wxS("\n"), wxS(" "));
        tekst.Trim();
        if (!tekst.empty())
            regel += wxS(" (") + tekst + wxS(")");
    }
    return regel + wxS(" was answered ") + naam + wxS(".");
}

// Any result other than wxID_NONE makes ShowModal return it at once without showing the dialog, so
// the caller carries on as if the user had answered.
int DesktopDialoogWeigeraar::Enter(wxDialog* dialoog)
{
    const int antwoord = geefAntwoord(dialoog);
    ++aantalBeantwoord;
    meld(maakRegel(dialoog, antwoord));
    return antwoord;
}

void DesktopDialoogWeigeraar::meld(const wxString& regel)
{
    const wxScopedCharBuffer tekst = regel.utf8_str();
    std::fprintf(stderr, "%s\n", tekst.data());
    std::fflush(stderr);
}
