#ifndef APPLIKATIEONDERDEELBRON_H
#define APPLIKATIEONDERDEELBRON_H

// The application object as a project line's item look-up needs it, for
// the windows and dialogs that look lines up. Pictures are decoded only
// when asked for: most callers want the item's texts alone.

#include "morvikTypes.h"
#include "morvikbase.h"

#include <wx/image.h>

class ApplikatieOnderdeelBron : public OnderdeelBron
{
public:
    ApplikatieOnderdeelBron(MorvikApplikatie& applikatie, wxWindow* ouder, bool metAfbeeldingen = false)
        : applikatie(applikatie), ouder(ouder), metAfbeeldingen(metAfbeeldingen)
    {
    }

    Verzameling geefVerzameling(int soort, const wxString& naam, bool metAfbeelding) override
    {
        return applikatie.geefVerzameling(soort, naam, metAfbeelding);
    }
    int geefKomponentenMetNaamVerpakking(const wxString& label, const wxString& naam, const wxString& verpakking,
                                         KomponentLijst& lijst) override
    {
        return applikatie.geefKomponentenMetNaamVerpakking(label, naam, verpakking, lijst);
    }
    int geefOnderdeelAfbeelding(Komponent& komponent, int soort) override
    {
        if (!metAfbeeldingen)
            return 0;
        wxImage afbeelding;
        const int resultaat = applikatie.queryAfbeelding(komponent, soort, afbeelding);
        if (resultaat == 0)
            (soort == 0 ? komponent.afbeelding : komponent.streepjesAfbeelding) = afbeelding;
        return resultaat;
    }
    int verwijderProjektOnderdeel(const ProjektOnderdeel& lijn, bool begin) override
    {
        return applikatie.verwijderProjektOnderdeel(lijn, begin ? 1 : 0);
    }
    wxWindow* geefDialoogOuder() override { return ouder; }

private:
    MorvikApplikatie& applikatie;
    wxWindow* ouder;
    bool metAfbeeldingen;
};

#endif
