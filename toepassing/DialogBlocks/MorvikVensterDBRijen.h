#ifndef MORVIKVENSTERDBRIJEN_H
#define MORVIKVENSTERDBRIJEN_H

// The rows from which the main window builds its menu bar, its pop-up
// menus and its main tool bar: one row per item, separator, sub-menu or
// tool, in the order they appear. Labels carry their accelerator after a
// TAB and are translated whole, so a translation can change the key too.
// Picture keys are file names in the 32 x 32 folder unless they name a
// folder of their own ("ikoon/...", "../../../grafisch/ikonen/...").

#include <wx/string.h>

#include <vector>

namespace MorvikVensterDBRijen
{
    enum class Soort
    {
        normaal,
        check,
        radio,
        scheiding,
        submenu,
        // On the tool bar only: the collection or project choice.
        control
    };

    struct MenuRij
    {
        int id;
        // Label and accelerator as one text; empty for a separator.
        const char* label;
        Soort soort;
        // The picture; for a check item the one shown while checked.
        const char* plaatje;
        // A check item's picture while unchecked.
        const char* plaatjeUit;
        // The rows of a sub-menu.
        const std::vector<MenuRij>* sub;
        const char* help;
    };

    struct Menu
    {
        const char* titel;
        const std::vector<MenuRij>* rijen;
    };

    struct ToolRij
    {
        int id;
        Soort soort;
        const char* plaatje;
        const char* korteHulp;
        const char* langeHulp;
        const char* label;
    };

    // The nine menus of the menu bar, in order.
    const std::vector<Menu>& menuBalkRijen();
    // The main tool bar, in order.
    const std::vector<ToolRij>& hoofdToolBarRijen();

    // The key under which the window's picture look-up knows a file name.
    wxString plaatjeSleutel(const char* plaatje);
}

#endif
