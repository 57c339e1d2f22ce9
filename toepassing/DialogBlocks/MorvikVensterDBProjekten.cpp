// The project-assignment list beside the grid.

#include "MorvikVensterDB.h"

#include "morvikbase.h"

#include <wx/checklst.h>
#include <wx/hashmap.h>

#include <unordered_map>
#include <unordered_set>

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
        // A refill keeps the marks that stand (pending ones included).
        wxArrayString aan;
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            if (lijst->IsChecked(i))
                aan.Add(lijst->GetString(i));
        lijst->Clear();
        if (!labels.empty())
            lijst->Append(labels);
        for (const wxString& label : aan)
        {
            const int plek = lijst->FindString(label, true);
            if (plek != wxNOT_FOUND)
                lijst->Check(static_cast<unsigned int>(plek), true);
        }
    }
    else
    {
        // A set, not a search per label: a database may hold many projects.
        std::unordered_set<wxString, wxStringHash, wxStringEqual> aanwezig;
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            aanwezig.insert(lijst->GetString(i));
        wxArrayString nieuw;
        for (const wxString& label : labels)
            if (aanwezig.insert(label).second)
                nieuw.Add(label);
        if (!nieuw.empty())
            lijst->Append(nieuw);
    }

    // The projects the item is assigned to are checked (labels found
    // without regard to case, the first entry of a spelling).
    if (soort == 1 && !naam.empty() && !komponent.naam.empty())
    {
        if (lijst == projektToewijzingen)
            uitgevinkteToewijzingen.Clear();
        std::unordered_map<wxString, unsigned int, wxStringHash, wxStringEqual> plekken;
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
        {
            lijst->Check(i, false);
            plekken.emplace(lijst->GetString(i).Lower(), i);
        }
        for (const wxString& label : applikatie->queryOndereelInProjekt(komponent, 1))
        {
            const auto plek = plekken.find(label.Lower());
            if (plek != plekken.end())
                lijst->Check(plek->second, true);
        }
    }
    lijst->Thaw();
}
