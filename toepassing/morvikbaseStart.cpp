// Starting and stopping the application's work on an opened database.

#include "morvikbase.h"

#include "desktopLog.h"

int MorvikApplikatie::startDatabase()
{
    if (!isOpen())
    {
        DLOG_BERICHT("MorvikApplikatie::startDatabase")("%s", _("No database was opened."));
        return 2;
    }
    if (controleerGelijktijdigGebruik() == 2)
        return 2;

    int resultaat = maakAlgemeneConfigTabel();
    if (resultaat != 0)
        return resultaat;

    initToepassingSoortenTabel();

    if (maakVasteWaardeTabellen() == 2)
        return 2;
    if (maakVerzamelingenTabel() == 2)
        return 2;
    maakAfbeeldingCacheTabel();
    if (maakProjektenTabel() == 2)
        return 2;
    resultaat = maakUitgevoerdTabel();
    if (resultaat != 0)
        return resultaat;

    controleerSynchroonModus();
    // From here every command's work is committed when the next one begins.
    zetSavepoint(1, wxEmptyString);
    return 0;
}

int MorvikApplikatie::stopDatabase()
{
    if (!isOpen())
    {
        DLOG_TRACE("(MorvikApplikatie::stopDatabase) : geen database open.");
        return 2;
    }
    wisHuidigeVerzameling();
    wisHuidigProjekt();
    geefAlleSavepointsVrij();
    return 0;
}
