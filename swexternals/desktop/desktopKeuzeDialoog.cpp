/*
 * Gives short list boxes directly inside a dialog a minimum height that leaves room for a scroll
 * bar, then has the dialog's sizer fit the window around them.
 */
#include "desktopKeuzeDialoog.h"

#include <wx/dialog.h>
#include <wx/listbox.h>

#include <algorithm>

namespace DesktopKeuzeDialoog
{
    void geefLijstRuimte(wxDialog& dialoog)
    {
        // Room for the scroll bar's arrows and shortest slider, with margin.
        const int minimum = dialoog.FromDIP(100);
        bool veranderd = false;
        for (wxWindow* kind : dialoog.GetChildren())
        {
            auto* lijst = dynamic_cast<wxListBox*>(kind);
            if (!lijst || lijst->GetBestSize().y >= minimum)
                continue;
            // Only ever raises the minimum height; the minimum width stays.
            lijst->SetMinSize(wxSize(lijst->GetMinSize().x, std::max(lijst->GetMinSize().y, minimum)));
            veranderd = true;
        }
        if (veranderd && dialoog.GetSizer())
            dialoog.GetSizer()->SetSizeHints(&dialoog);
    }
}
