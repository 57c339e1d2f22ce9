// The collection/project choice of the tool bar and making the current
// project the shown one.

#include "MorvikVensterDB.h"

#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choice.h>
#include <wx/generic/statbmpg.h>
#include <wx/sizer.h>
#include <wx/utils.h>

// With samenvoegen the existing entries stay and only missing labels are added at the end, so
// labels that have disappeared are not removed; without it the list is rebuilt.
void MorvikVensterDB::vulVerzamelingProjektKeuze(int soort, bool samenvoegen, wxChoice* keuze)
{
    if (!keuze)
        return;
    // The combined entry has to stay first: wisselProjekt selects it by index 0.
    const wxString alles = soort == 1 ? _("All projects combined") : _("All collections together");
    wxArrayString namen(1, &alles);
    const wxArrayString labels =
        soort == 1 ? applikatie->geefProjektLabels(1) : applikatie->geefVerzamelingLabels(1, wxEmptyString);
    for (const wxString& label : labels)
        namen.Add(label);

    // Read before Clear, which would lose the selection.
    const wxString gekozen = keuze->GetStringSelection();
    keuze->Freeze();
    if (!samenvoegen)
    {
        keuze->Clear();
        keuze->Append(namen);
    }
    else
    {
        for (const wxString& naam : namen)
            if (keuze->FindString(naam, true) == wxNOT_FOUND)
                keuze->Append(naam);
    }
    // Falls back to the combined entry when nothing was selected or the label is gone.
    if (gekozen.empty() || !keuze->SetStringSelection(gekozen))
        keuze->SetSelection(0);
    keuze->Thaw();
}

void MorvikVensterDB::wisselProjekt(bool voorkeurenBewaard)
{
    // Storing the preferences of the project being left comes with the
    // project views.
    wxUnusedVar(voorkeurenBewaard);
    if (applikatie->geefAantalProjekten() == 0)
    {
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        return;
    }

    wxBusyCursor bezig;
    Projekt projekt;
    const wxString huidig = applikatie->geefHuidigProjektNaam();
    if (huidig == MorvikSchema::alleProjektTabellen)
    {
        applikatie->kiesAlleProjekten();
        projekt = applikatie->maakAlleProjektenRecord();
    }
    else
    {
        // An empty name or a failed selection falls back to the first project label. If that
        // cannot be selected either, the grid goes to mode 2, as it does without projects.
        if (huidig.empty() || applikatie->selecteerProjekt(0, huidig) != 0)
        {
            const wxArrayString labels = applikatie->geefProjektLabels(1);
            if (labels.empty() || applikatie->selecteerProjekt(1, labels[0]) != 0)
            {
                gridBasis->zetModus(2);
                zetNietsBezigStatus();
                return;
            }
        }
        projekt = applikatie->geefProjekt(0, wxEmptyString, 0);
        // The combined view skips this, so the last single project stays remembered.
        laatsteProjekt = projekt.label;
    }

    grid->Show();
    gridAfbeelding->Hide();
    if (gridBasis->geefModus() != 1)
        gridBasis->zetModus(1);
    // The grid reads the project's view, not its table, and needs mode 1 set first.
    gridBasis->zetTabelNaam(projekt.zicht);
    gridBasis->zetProjektKommentaarTitels(projekt);
    if (verzamelingProjektKeuze)
    {
        // The combined entry is chosen by position, so its record's label need not match the
        // translated text.
        if (huidig == MorvikSchema::alleProjektTabellen)
            verzamelingProjektKeuze->SetSelection(0);
        else
            verzamelingProjektKeuze->SetStringSelection(projekt.label);
    }
    SetTitle(_("Morvik is now used for project") + zetTussenAanhalingstekens(projekt.label, true));
    zetStatusTekst(wxS("\"") + projekt.label + wxS("\" ") + _("is active now."), 4);
    gridBasis->pasGridAan(grid);
    gridBasis->toonAchtergrondKleur(1, 3);
    // Showing the grid and hiding the picture changed what the sizer must divide its space over.
    gridKaderSizer->Layout();
}
