// Making a collection the one the grid shows, and the lists that follow the
// open database.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/generic/statbmpg.h>
#include <wx/sizer.h>
#include <wx/utils.h>

void MorvikVensterDB::wisselVerzameling(bool voorkeurenBewaard)
{
    if (applikatie->geefAantalVerzamelingen() == 0)
    {
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        return;
    }
    // Storing the view preferences of the collection being left comes with
    // the collection preferences.
    wxUnusedVar(voorkeurenBewaard);

    wxBusyCursor bezig;
    grid->Show();
    gridAfbeelding->Hide();
    if (gridBasis->geefModus() != 0)
        gridBasis->zetModus(0);

    Verzameling verzameling;
    ToepassingSoort soort;
    if (applikatie->geefHuidigeVerzamelingNaam() == MorvikSchema::alleKompTabellen)
    {
        applikatie->kiesAlleVerzamelingen();
        verzameling = applikatie->maakAlleVerzamelingenRecord();
        soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
        gridBasis->zetTabelNaam(verzameling.zicht);
        SetTitle(_("Morvik is now used for showing all collections."));
        zetStatusTekst(_("All collections are shown"), 4);
    }
    else
    {
        // The collection that was current when the file was last stopped,
        // or else the first one.
        const wxString huidige = applikatie->geefHuidigeVerzamelingNaam();
        if (huidige.empty() || applikatie->selecteerVerzameling(0, huidige) != 0)
        {
            const Verzameling eerste = applikatie->geefEersteVerzameling(false);
            if (eerste.naam.empty() || applikatie->selecteerVerzameling(0, eerste.naam) != 0)
            {
                gridBasis->zetModus(2);
                zetNietsBezigStatus();
                return;
            }
        }
        verzameling = applikatie->geefVerzameling(0, wxEmptyString, false);
        gridBasis->zetTabelNaam(verzameling.zicht);
        // No count(*) to reserve room first: on a large collection it costs
        // as much as the query itself, and the loader sizes the list anyway.
        soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
        SetTitle(_("Morvik is now used for keeping track of") + wxS(" ") + soort.naam);
        zetStatusTekst(wxS("\"") + verzameling.label + wxS("\" ") + _("is active now."), 4);
        laatsteVerzameling = verzameling.label;
        // The descriptor names follow the collection's type.
        verversKeuzeLijsten(0);
    }

    // The collection's stored view: its visible columns and its sort word
    // (column in bits 0 to 5, direction in bits 6 to 8).
    gridBasis->herstelSortering();
    int32_t kolommen = 0xFFFF;
    int32_t sorteerWoord = 0;
    wxString leverancier;
    int32_t zoekmachine = 0;
    int32_t universeel = 0;
    if (applikatie->geefVerzamelingVoorkeuren(kolommen, sorteerWoord, leverancier, zoekmachine, universeel,
                                              wxEmptyString) == 0)
    {
        *verzamelingKolommenMasker = static_cast<uint16_t>(kolommen & 0xFFFF);
        gridBasis->zetSorteerKolom(sorteerWoord & 0x3F);
        gridBasis->zetSorteerRichting((sorteerWoord >> 6) & 0x7);
    }

    gridBasis->zetVerzamelingKolomTitels(soort);
    gridBasis->pasGridAan(grid);
    gridBasis->toonAchtergrondKleur(0, 3);
    gridKaderSizer->Layout();
}

void MorvikVensterDB::verversKeuzeLijsten(int32_t samenvoegen)
{
    // The grid's choice columns: the collections an item can move to, and
    // the packaging, manufacturer and location names of the shown
    // collection's type. The entry form's descriptor lists join these once
    // the form exists.
    if (gridGeinitialiseerd)
    {
        gridBasis->zetKeuzeLijst(0, applikatie->geefVerzamelingLabels(1, wxEmptyString));
        const int kolommen[3] = {2, 4, 7};
        for (int soort = 0; soort < 3; ++soort)
            gridBasis->zetKeuzeLijst(kolommen[soort], applikatie->geefVasteWaarde(soort, 1, wxEmptyString));
    }
    vulToewijzingsLijst(1, samenvoegen != 0, projektToewijzingen, wxEmptyString, Komponent());
}
