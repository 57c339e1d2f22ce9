// Text forms, search and replace on items and project lines, for the
// clipboard, the batch list and the grid's find and replace.
#include "morvikTypes.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"

#include <wx/intl.h>

#include <initializer_list>

namespace
{
    using DesktopFunkties::tussenAanhalingstekens;
    using DesktopFunkties::tussenBlokhaken;
    using DesktopFunkties::tussenHaakjes;
    using DesktopFunkties::tussenSpaties;

    // The characters a part number is often written with or without:
    // "BC-547", "BC 547" and "BC547" are the same part to a loose search.
    const wxArrayString& scheidingstekens()
    {
        static const wxArrayString lijst = [] {
            wxArrayString l;
            for (const char* s : {" ", "_", "-", ".", ","})
                l.Add(wxString::FromAscii(s));
            return l;
        }();
        return lijst;
    }

    // An optional sign and digits only, at most three characters; the empty
    // text counts. Such short texts would match far too much as substrings.
    bool isKortGetal(const wxString& tekst)
    {
        if (tekst.length() > 3)
            return false;
        size_t i = 0;
        if (!tekst.empty() && (tekst[0] == '+' || tekst[0] == '-'))
            i = 1;
        for (; i < tekst.length(); ++i)
            if (tekst[i] < '0' || tekst[i] > '9')
                return false;
        return true;
    }

    template <class Veld>
    bool gelijkAanEen(const wxString& tekst, std::initializer_list<const Veld*> velden)
    {
        for (const Veld* veld : velden)
            if (*veld == tekst)
                return true;
        return false;
    }

    template <class Veld>
    bool bevatIn(const wxString& tekst, std::initializer_list<const Veld*> velden, bool hoofdletters)
    {
        if (hoofdletters)
        {
            for (const Veld* veld : velden)
                if (veld->Contains(tekst))
                    return true;
            return false;
        }
        const wxString klein = tekst.Lower();
        for (const Veld* veld : velden)
            if (veld->Lower().Contains(klein))
                return true;
        return false;
    }

    // The loose step: separators in the search text stand for any one
    // character, and then texts and fields are compared with all separators
    // left out. Case always counts here.
    template <class Veld>
    bool losGevonden(const wxString& tekst, std::initializer_list<const Veld*> velden)
    {
        wxString patroon(tekst);
        for (const wxString& teken : scheidingstekens())
            patroon.Replace(teken, wxS("?"), true);
        patroon = wxS("*") + patroon + wxS("*");
        for (const Veld* veld : velden)
            if (wxMatchWild(patroon, *veld, false))
                return true;

        patroon.Replace(wxS("?"), wxEmptyString, true);
        for (const Veld* veld : velden)
        {
            wxString kaal(*veld);
            for (const wxString& teken : scheidingstekens())
                kaal.Replace(teken, wxEmptyString, true);
            kaal.Replace(wxS("?"), wxEmptyString, true);
            if (wxMatchWild(patroon, kaal, false))
                return true;
        }
        return false;
    }

    template <class Veld>
    bool zoekInVelden(const wxString& tekst, std::initializer_list<const Veld*> velden,
                      bool hoofdletters, bool heelVeld)
    {
        const wxString klein = hoofdletters ? wxString() : tekst.Lower();
        for (const Veld* veld : velden)
        {
            if (heelVeld && veld->length() != tekst.length())
                continue;
            if (hoofdletters ? veld->Contains(tekst) : veld->Lower().Contains(klein))
                return true;
        }
        return false;
    }

    // Replaces every occurrence, left to right without overlaps, keeping the
    // letter case of the rest of the field. True when the field changed.
    template <class Veld>
    bool vervangInVeld(Veld& doel, const wxString& tekst, const wxString& vervanging,
                       bool hoofdletters, bool heelVeld)
    {
        if (tekst.empty())
            return false;
        const wxString veld = doel;
        if (heelVeld && veld.length() != tekst.length())
            return false;
        // Lower() maps character for character, so positions carry over.
        const wxString doorzocht = hoofdletters ? veld : veld.Lower();
        const wxString gezocht = hoofdletters ? tekst : tekst.Lower();
        wxString resultaat;
        size_t van = 0;
        for (;;)
        {
            const size_t positie = doorzocht.find(gezocht, van);
            if (positie == wxString::npos)
                break;
            resultaat += veld.substr(van, positie - van);
            resultaat += vervanging;
            van = positie + gezocht.length();
        }
        if (van == 0)
            return false;
        resultaat += veld.substr(van);
        if (resultaat == veld)
            return false;
        doel = resultaat;
        return true;
    }

    wxString datumTekst(const wxDateTime& datum)
    {
        // An unknown date has no text; formatting it would be an error.
        return datum.IsValid() ? datum.Format(wxS("%x")) : wxString();
    }
}

// ---------------------------------------------------------------- Komponent

wxString Komponent::geefTekst(bool kort) const
{
    wxString tekst = naam + tussenBlokhaken(verpakking, true) + tussenHaakjes(fabrikant, true)
        + tussenHaakjes(lokatie, true);
    if (kort)
        return tekst;
    tekst += wxS(":") + NIEUWE_REGEL;
    tekst += _("Description");
    tekst += tussenAanhalingstekens(beschrijving, true);
    tekst += tussenSpaties(_("inserted on"));
    tekst += datumTekst(maakDatum);
    return tekst;
}

int Komponent::vindTekst(const wxString& tekst, bool los, bool metBeschrijving, bool hoofdletters) const
{
    if (isKortGetal(tekst))
    {
        if (gelijkAanEen(tekst, {&naam, &verpakking, &fabrikant, &lokatie, &url}))
            return 1;
        return metBeschrijving && beschrijving == tekst ? 1 : 0;
    }
    if (bevatIn(tekst, {&naam, &verpakking, &fabrikant, &lokatie, &url}, hoofdletters))
        return 1;
    if (metBeschrijving && bevatIn(tekst, {&beschrijving}, hoofdletters))
        return 1;
    if (los && losGevonden(tekst, {&naam, &verpakking, &fabrikant}))
        return 1;
    return 0;
}

bool Komponent::zoekTekst(const wxString& tekst, bool hoofdletters, bool heelVeld) const
{
    return zoekInVelden(tekst,
                        {&naam, &verpakking, &fabrikant, &beschrijving, &url, &streepjeskode, &lokatie,
                         &verzamelingLabel},
                        hoofdletters, heelVeld);
}

int Komponent::vervangTekst(const wxString& tekst, const wxString& vervanging, bool hoofdletters, bool heelVeld)
{
    bool veranderd = false;
    for (KompakteTekst* veld : {&naam, &verpakking, &fabrikant, &beschrijving, &url, &streepjeskode, &lokatie})
        veranderd |= vervangInVeld(*veld, tekst, vervanging, hoofdletters, heelVeld);
    return veranderd ? 0 : 2;
}

// --------------------------------------------------------- ProjektOnderdeel

wxString ProjektOnderdeel::geefTekst() const
{
    wxString tekst = onderdeel + tussenBlokhaken(verpakking, true) + tussenHaakjes(fabrikant, true)
        + tussenHaakjes(lokatie, true);
    tekst += wxS(":") + NIEUWE_REGEL;
    const wxString* kommentaren[] = {&kommentaar, &kommentaar2, &kommentaar3};
    const wxChar* nummers[] = {wxS("1 = "), wxS("2 = "), wxS("3 = ")};
    for (size_t i = 0; i < 3; ++i)
    {
        tekst += _("Remark");
        tekst += nummers[i];
        tekst += tussenAanhalingstekens(*kommentaren[i], true);
        tekst += NIEUWE_REGEL;
    }
    tekst += _("allocated on");
    tekst += SPATIE + datumTekst(toewijzingDatum) + SPATIE;
    return tekst;
}

int ProjektOnderdeel::vindTekst(const wxString& tekst, bool los, bool metKommentaar, bool hoofdletters) const
{
    if (isKortGetal(tekst))
    {
        if (gelijkAanEen(tekst, {&onderdeel, &verpakking, &fabrikant, &lokatie}))
            return 1;
        return metKommentaar && gelijkAanEen(tekst, {&kommentaar, &kommentaar2, &kommentaar3}) ? 1 : 0;
    }
    if (bevatIn(tekst, {&onderdeel, &verpakking, &fabrikant, &lokatie}, hoofdletters))
        return 1;
    if (metKommentaar && bevatIn(tekst, {&kommentaar, &kommentaar2, &kommentaar3}, hoofdletters))
        return 1;
    if (los && losGevonden(tekst, {&onderdeel, &verpakking, &fabrikant}))
        return 1;
    return 0;
}

bool ProjektOnderdeel::zoekTekst(const wxString& tekst, bool hoofdletters, bool heelVeld) const
{
    return zoekInVelden(tekst,
                        {&verzameling, &onderdeel, &verpakking, &fabrikant, &lokatie, &label, &kommentaar,
                         &kommentaar2, &kommentaar3, &beschikbaarheid},
                        hoofdletters, heelVeld);
}

bool ProjektOnderdeel::zoekTekst(const wxString& tekst, bool hoofdletters) const
{
    return zoekTekst(tekst, hoofdletters, false);
}

int ProjektOnderdeel::vervangTekst(const wxString& tekst, const wxString& vervanging, bool hoofdletters,
                                   bool heelVeld)
{
    bool veranderd = false;
    for (wxString* veld : {&kommentaar, &kommentaar2, &kommentaar3})
        veranderd |= vervangInVeld(*veld, tekst, vervanging, hoofdletters, heelVeld);
    return veranderd ? 0 : 2;
}
