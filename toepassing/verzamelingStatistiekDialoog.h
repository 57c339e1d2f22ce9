#ifndef VERZAMELINGSTATISTIEKDIALOOG_H
#define VERZAMELINGSTATISTIEKDIALOOG_H

// Statistics of one collection: its dates, its number of items, its
// picture, and the top tens of packages, manufacturers and locations.

#include "statistiekDialoog.h"

class VerzamelingStatistiekDialoog : public StatistiekDialoog
{
    wxDECLARE_DYNAMIC_CLASS(VerzamelingStatistiekDialoog);

public:
    VerzamelingStatistiekDialoog();
    VerzamelingStatistiekDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_STATISTIEKDIALOOG,
                                 const wxString& titel = _("Statistics on collections"),
                                 const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(200, 150),
                                 long stijl = SYMBOL_STATISTIEKDIALOOG_STYLE);

    static const Soort& geefSoort();
};

#endif
