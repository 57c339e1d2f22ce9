#include "morvikVasteSoortAutoCompleter.h"

#include "morvikbase.h"

MorvikVasteSoortAutoCompleter::MorvikVasteSoortAutoCompleter(int32_t soort, MorvikApplikatie* applikatie)
    : positie(0), tabelBestaat(false), soort(soort), applikatie(applikatie)
{
}

MorvikVasteSoortAutoCompleter::~MorvikVasteSoortAutoCompleter() = default;

bool MorvikVasteSoortAutoCompleter::Start(const wxString& prefix)
{
    if (!applikatie || !applikatie->isOpen())
        return false;
    namen.Clear();
    if (tabelBestaat)
    {
        namen = applikatie->geefVasteWaarde(soort, 1, prefix);
        positie = 0;
    }
    else if (soort >= 0 && soort < static_cast<int32_t>(applikatie->geefVasteWaardeTabellen().size()))
        tabelBestaat = applikatie->bestaatTabel(applikatie->geefVasteWaardeTabellen()[static_cast<size_t>(soort)],
                                                wxEmptyString);
    return !namen.empty();
}

wxString MorvikVasteSoortAutoCompleter::GetNext()
{
    if (positie >= namen.size())
        return wxEmptyString;
    return namen[static_cast<size_t>(positie++)];
}
