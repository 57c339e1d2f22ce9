#ifndef SCRIPTDIALOOGPROEF_H
#define SCRIPTDIALOOGPROEF_H

// The web engine shows a page's alert, confirm and prompt inside its view,
// with buttons of GTK's own that no window of wx knows: a test finds the one
// it clicks here, to click it with the pointer as a user does.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWebView;

// Where the button of the page's dialog with this label (without its
// mnemonic mark) lies on the screen; an empty rectangle while there is none.
wxRect knopInScriptDialoog(wxWebView* web, const wxString& label);

#endif
