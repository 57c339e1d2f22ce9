#ifndef DESKTOPCONSTANTEN_H
#define DESKTOPCONSTANTEN_H

// The shared text constants with which the whole program joins message,
// SQL and file-dialog texts.

#include <wx/string.h>

inline const wxString SPATIE = wxS(" ");
inline const wxString TAB = wxS("\t");
inline const wxString NIEUWE_REGEL = wxS("\n");

#endif
