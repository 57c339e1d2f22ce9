#ifndef MORVIKAFBEELDINGCACHETRIGGERS_H
#define MORVIKAFBEELDINGCACHETRIGGERS_H

#include <wx/string.h>

class MorvikApplikatie;

// The thumbnail cache's two temporary triggers on a collection table, made
// anew; any left in the file itself are removed first (see the .cpp).
// 0 made, 2 failed.
int maakAfbeeldingCacheTriggers(MorvikApplikatie& app, const wxString& tabel);

#endif
