#ifndef DESKTOPKEUZEDIALOOG_H
#define DESKTOPKEUZEDIALOOG_H

class wxDialog;

namespace DesktopKeuzeDialoog
{
    // A choice dialog's list always shows its scroll bar; with a few rows it
    // is shorter than GTK lets a scroll bar be, and GTK complains on every
    // showing. The list gets the height the scroll bar needs, the dialog
    // its size again.
    void geefLijstRuimte(wxDialog& dialoog);
}

#endif
