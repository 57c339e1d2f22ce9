#ifndef DESKTOPTAALSTATUS_H
#define DESKTOPTAALSTATUS_H

// Between the language set-up at construction and the start-up checks:
// the stored language when its locale could not be set at this start
// (another one is in use); removed once the stored one is set up.

#include <wx/string.h>

inline const wxString NIET_TOEGEPASTE_TAAL = wxS("/Operationeel/NietToegepasteTaal");

#endif
