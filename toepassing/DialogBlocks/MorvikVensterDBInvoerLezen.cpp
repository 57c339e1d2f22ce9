// Reading the entry form into one item record: the one routine through
// which Apply, adding an item and the query runs see the form; and what a
// copy of a stored item put into the form, for Apply to tell what the user
// changed.

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"

#include <wx/combobox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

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
    else if (!voorQuery)
        prijs = MorvikKomponentHulp::opslagPrijs(prijs);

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

// ------------------------------------------------------------ the copy of a stored item

std::array<wxString, MorvikVensterDB::INVOER_VELDEN> MorvikVensterDB::leesInvoerTeksten() const
{
    std::array<wxString, INVOER_VELDEN> teksten;
    teksten[FABRIKANT_VELD] = fabrikantVeld->GetValue();
    teksten[BESCHRIJVING_VELD] = beschrijvingVeld->GetValue();
    teksten[URL_VELD] = urlVeld->GetValue();
    teksten[STREEPJESKODE_VELD] = streepjesKodeVeld->GetValue();
    teksten[LOKATIE_VELD] = lokatieVeld->GetValue();
    // The text, never GTK's number: a stock past the range stays text.
    teksten[AANTAL_VELD] = aantalVeld->GetTextValue();
    teksten[PRIJS_VELD] = eenheidPrijsVeld->GetValue();
    return teksten;
}

void MorvikVensterDB::onthoudInvoerKopie()
{
    invoerKopie.geldig = true;
    invoerKopie.verzameling = applikatie->geefHuidigeVerzamelingNaam();
    invoerKopie.naam = naamVeld->GetValue();
    invoerKopie.verpakking = verpakkingVeld->GetValue();
    // As the fields hold them now: whatever a field made of its text
    // counts as what it showed.
    invoerKopie.teksten = leesInvoerTeksten();
}

bool MorvikVensterDB::isOngewijzigdSindsKopie(InvoerVeld veld) const
{
    if (!invoerKopie.geldig || invoerKopie.verzameling != applikatie->geefHuidigeVerzamelingNaam() ||
        invoerKopie.naam != naamVeld->GetValue() || invoerKopie.verpakking != verpakkingVeld->GetValue())
        return false;
    return leesInvoerTeksten()[veld] == invoerKopie.teksten[veld];
}

bool MorvikVensterDB::neemOngewijzigdeVeldenOver(Komponent& komponent)
{
    std::array<bool, INVOER_VELDEN> ongewijzigd{};
    for (size_t veld = 0; veld < ongewijzigd.size(); ++veld)
        ongewijzigd[veld] = isOngewijzigdSindsKopie(static_cast<InvoerVeld>(veld));
    if (std::none_of(ongewijzigd.begin(), ongewijzigd.end(), [](bool b) { return b; }))
        return true;
    // The file as it is now: a step taken on the item since the copy stays.
    KomponentLijst opgeslagen;
    const wxString label = applikatie->geefVerzamelingLabel(wxString(komponent.verzameling));
    if (applikatie->geefKomponentenMetNaamVerpakking(label, komponent.naam, komponent.verpakking, opgeslagen) != 0 ||
        opgeslagen.GetCount() != 1)
    {
        DLOG_FOUT("MorvikVensterDB::neemOngewijzigdeVeldenOver")
        ("%s", itemStatus(komponent.naam, komponent.verpakking) + _("could not be read back; nothing was changed."));
        return false;
    }
    const Komponent& bestand = opgeslagen[0];
    if (ongewijzigd[FABRIKANT_VELD])
        komponent.fabrikant = bestand.fabrikant;
    if (ongewijzigd[BESCHRIJVING_VELD])
        komponent.beschrijving = bestand.beschrijving;
    if (ongewijzigd[URL_VELD])
        komponent.url = bestand.url;
    if (ongewijzigd[STREEPJESKODE_VELD])
        komponent.streepjeskode = bestand.streepjeskode;
    if (ongewijzigd[LOKATIE_VELD])
        komponent.lokatie = bestand.lokatie;
    if (ongewijzigd[AANTAL_VELD])
        komponent.aantal = bestand.aantal;
    if (ongewijzigd[PRIJS_VELD])
        komponent.eenheidprijs = bestand.eenheidprijs;
    return true;
}

void MorvikVensterDB::toonInvoerGetallen(const Komponent& komponent)
{
    DesktopGetalValidator::toonGetal(aantalVeld, komponent.aantal);
    // Whole, as the file holds it: a price another program stored with more
    // decimals shows them all, and one longer than the field takes
    // lengthens the field for it rather than losing its end.
    const double prijs = komponent.eenheidprijs;
    const wxString tekst = MorvikKomponentHulp::prijsTekst(prijs);
    eenheidPrijsVeld->SetMaxLength(std::max<unsigned long>(MAXIMALE_PRIJS_LENGTE, tekst.length()));
    eenheidPrijsVeld->ChangeValue(tekst);
    eenheidPrijs = prijs;
}
