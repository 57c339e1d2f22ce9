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
    // Whatever the wizard's end, a database it left open is shown, as at
    // the first start: one cancelled after its database page would stay
    // open behind the idle picture. The database page already built the
    // schema of the database it made; after any other end the start does.
    if (!applikatie->isOpen())
        return resultaat;
    maakInvoerLeeg();
    const int gestart = morvikStart(resultaat != 0, true, true);
    return resultaat != 0 ? resultaat : gestart;
}

void MorvikVensterDB::OnTovenaarIDClick(wxCommandEvent& event)
{
    tovenaarHandler(event);
}
