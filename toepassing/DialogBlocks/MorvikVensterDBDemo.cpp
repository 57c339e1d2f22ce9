// The "Demo database" command: a new demonstration database in memory,
// shown in the window.

#include "MorvikVensterDB.h"

#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikdemo.h"
#include "morvikgrid.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>

MorvikDemo& MorvikVensterDB::geefDemo()
{
    if (!demo)
        demo = std::make_shared<MorvikDemo>(this, applikatie);
    return *demo;
}

void MorvikVensterDB::runDemoDBHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (geefDemo().startDemo() != 0)
    {
        DLOG_FOUT("MorvikVensterDB::runDemoDBHandler")
        ("%s", _("Error starting the demonstration.\nPlease terminate the application!"));
        zetStatusTekst(_("Error starting Morvik with a demo database."), 4);
        return;
    }

    maakInvoerLeeg();
    const wxString gelukt = _("New demonstration database successfully created.");
    zetStatusTekst(gelukt, 4);
    kolomAanpassing = 1;
    zetVinkje(10111, true);
    zetStatusTekst(applikatie->geefDBStatusTekst(true), 5);
    gridBasis->zetModus(0);

    // The entry form's descriptor boxes and the collection choice, refilled
    // from the new database (nothing of the old lists is kept).
    wxComboBox* vakken[3] = {verpakkingVeld, fabrikantVeld, lokatieVeld};
    for (int soort = 0; soort < 3; ++soort)
        if (vakken[soort])
            vakken[soort]->Set(applikatie->geefVasteWaarde(soort, 1, wxEmptyString));
    gekozenVerzamelingLabel = applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam());
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->Enable();
    vulVerzamelingProjektKeuze(0, false, verzamelingProjektKeuze);
    if (verzamelingProjektKeuze && verzamelingProjektKeuze->GetSelection() == wxNOT_FOUND &&
        verzamelingProjektKeuze->GetCount() > 1)
        verzamelingProjektKeuze->SetSelection(1);
    veldLabelSoort = GEEN_VELDLABELSOORT;

    wisselVerzameling(true);
    verversGridMetMelding(true);
    // The collection switch above writes its own text into the field; the
    // user is to read that the demonstration is there.
    zetStatusTekst(gelukt, 4);

    const wxString tekst =
        _("Morvik is now running a demonstration database in memory.") + wxS("\n\n") +
        _("The demo contains three collections and one project.") + wxS("\n") + _("The collections are :") +
        wxS("\n\n ") + _("- one collection for controlling the inventory of electronic components.") + wxS("\n ") +
        _("- a second collection for keeping track of plants.") + wxS("\n ") +
        _("- a third collection for managing books.") + wxS("\n\n") +
        _("In addition there is a project that combines elements from the electronic and plant collections.");
    wxMessageBox(tekst, _("Morvik demonstration mode"), wxOK | wxICON_INFORMATION, this);
}
