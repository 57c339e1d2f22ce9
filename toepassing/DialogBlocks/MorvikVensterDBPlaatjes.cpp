// The window's picture look-ups: every menu, tool, button and several other
// windows ask for their pictures by file name.

#include "MorvikVensterDB.h"

#include "MorvikVensterPlaatjes.h"

wxBitmap MorvikVensterDB::GetBitmapResource(const wxString& name)
{
    return MorvikVensterPlaatjes::geefBitmap(name);
}

wxIcon MorvikVensterDB::GetIconResource(const wxString& name)
{
    return MorvikVensterPlaatjes::geefIkoon(name);
}
