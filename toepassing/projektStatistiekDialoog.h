#ifndef PROJEKTSTATISTIEKDIALOOG_H
#define PROJEKTSTATISTIEKDIALOOG_H

// Statistics of one project: its dates, its number of item lines, its
// picture, and the top tens of collections drawn from, items by quantity
// used and items by price.

#include "statistiekDialoog.h"

class ProjektStatistiekDialoog : public StatistiekDialoog
{
    wxDECLARE_DYNAMIC_CLASS(ProjektStatistiekDialoog);

public:
    ProjektStatistiekDialoog();
    ProjektStatistiekDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id = ID_STATISTIEKDIALOOG,
                             const wxString& titel = _("Project Statistics"), const wxPoint& positie = wxDefaultPosition,
                             const wxSize& grootte = wxSize(200, 150), long stijl = SYMBOL_STATISTIEKDIALOOG_STYLE);

    static const Soort& geefSoort();
};

#endif
