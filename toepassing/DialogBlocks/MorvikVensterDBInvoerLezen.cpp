// Reading the entry form into one item record: the one routine through
// which Apply, adding an item and the query runs see the form.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"

#include <wx/combobox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace
{
    // A deep copy that keeps the picture's file type, so it is stored
    // encoded as it came.
    wxImage diepeKopie(const wxImage& beeld)
    {
        wxImage kopie = beeld.Copy();
        kopie.SetType(beeld.GetType());
        return kopie;
    }
}

Komponent MorvikVensterDB::leesInvoerVelden(bool voorQuery)
{
    const Verzameling verzameling = applikatie->geefVerzameling(0, wxEmptyString, false);
    const wxString tabel = applikatie->geefVerzamelingNaam(verzameling.label, wxEmptyString);

    const wxString streepjesKode = streepjesKodeVeld->GetValue();
    // The price in the user's locale; an unreadable one counts as 0,
    // without a message: the form is read on every keystroke.
    bool gelezen = false;
    double prijs = 0.0;
    gelezen = MorvikKomponentHulp::leesPrijs(eenheidPrijsVeld->GetValue(), prijs);
    if (!gelezen)
        prijs = 0.0;

    const wxDateTime vandaag = wxDateTime::Today();
    Komponent komponent(tabel, naamVeld->GetValue(), verpakkingVeld->GetValue(), fabrikantVeld->GetValue(),
                        beschrijvingVeld->GetValue(), urlVeld->GetValue(), streepjesKode, lokatieVeld->GetValue(),
                        aantalVeld->GetValue(), prijs, verzameling.label, vandaag, vandaag);

    if (streepjesKode.empty() && genereerAutoOnderdeelNummer.isAan())
    {
        // Making the number adds a missing package or manufacturer. While
        // the user types, those would be the half-typed names: a query only
        // numbers items whose descriptors are there already.
        const bool magNummeren = !voorQuery || (applikatie->bestaatVasteWaarde(0, komponent.verpakking, wxEmptyString) &&
                                                applikatie->bestaatVasteWaarde(1, komponent.fabrikant, wxEmptyString));
        if (magNummeren && applikatie->maakStreepjesKode(komponent) == 0)
            streepjesKodeVeld->ChangeValue(komponent.streepjeskode);
    }

    if (invoerAfbeelding.IsOk())
        komponent.afbeelding = diepeKopie(invoerAfbeelding);
    if (invoerStreepjesAfbeelding.IsOk())
        komponent.streepjesAfbeelding = diepeKopie(invoerStreepjesAfbeelding);
    return komponent;
}
