// The "Run the Morvik Wizard" command and the wizard run of the first start.

#include "MorvikVensterDB.h"

#include "morvikOpdrachtSavepoint.h"
#include "morvikTovenaar.h"
#include "morvikbase.h"

int MorvikVensterDB::voerTovenaarUit()
{
    queryTimer.Stop();
    int resultaat = 5;
    bool demoGevraagd = false;
    auto voerUit = [&]() -> int {
        MorvikTovenaar tovenaar(this, applikatie, ID_MORVIKTOVENAAR, wxDefaultPosition);
        tovenaar.Run();
        resultaat = tovenaar.geefResultaat();
        demoGevraagd = tovenaar.isDemoGevraagd();
        return resultaat;
    };
    // With a database open, everything the wizard adds to it goes back
    // unless it ends with 0; the transaction mode found is the mode after.
    // Without one, whatever the wizard opens and adds stays.
    if (applikatie->isOpen())
    {
        const int savepoint = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("TovenaarTransaktie"), voerUit);
        // The save point could not be opened: the wizard did not run.
        if (savepoint != resultaat)
            resultaat = savepoint;
    }
    else
        voerUit();

    if (demoGevraagd)
    {
        wxCommandEvent leeg;
        runDemoDBHandler(leeg);
    }
    return resultaat;
}

int MorvikVensterDB::tovenaarHandler(wxCommandEvent&)
{
    const int resultaat = voerTovenaarUit();
    if (resultaat != 0)
        return resultaat;
    // The wizard's database page already built the schema of the database
    // it made.
    maakInvoerLeeg();
    return morvikStart(false, true, true);
}

void MorvikVensterDB::OnTovenaarIDClick(wxCommandEvent& event)
{
    tovenaarHandler(event);
}
