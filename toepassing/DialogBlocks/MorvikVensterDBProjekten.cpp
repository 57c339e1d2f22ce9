// The project-assignment list beside the grid.

#include "MorvikVensterDB.h"

#include "morvikbase.h"

#include <wx/checklst.h>

void MorvikVensterDB::vulToewijzingsLijst(int soort, bool samenvoegen, wxCheckListBox* lijst, const wxString& naam,
                                          const Komponent& komponent)
{
    if (!lijst)
        return;
    const wxArrayString labels =
        soort == 1 ? applikatie->geefProjektLabels(1) : applikatie->geefVerzamelingLabels(1, wxEmptyString);

    lijst->Freeze();
    if (!samenvoegen)
    {
        lijst->Clear();
        if (!labels.empty())
            lijst->Append(labels);
    }
    else
    {
        for (const wxString& label : labels)
            if (lijst->FindString(label, true) == wxNOT_FOUND)
                lijst->Append(label);
    }

    // The projects the item is assigned to are checked.
    if (soort == 1 && !naam.empty() && !komponent.naam.empty())
    {
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            lijst->Check(i, false);
        for (const wxString& label : applikatie->queryOndereelInProjekt(komponent, 1))
        {
            const int plek = lijst->FindString(label, false);
            if (plek != wxNOT_FOUND)
                lijst->Check(static_cast<unsigned int>(plek), true);
        }
    }
    lijst->Thaw();
}
