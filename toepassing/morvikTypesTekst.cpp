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

    wxString zonderScheidingstekens(wxString tekst)
    {
        for (const wxString& teken : scheidingstekens())
            tekst.Replace(teken, wxEmptyString, true);
        return tekst;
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

// ---------------------------------------------------------------- searching

ZoekTekst::ZoekTekst(const wxString& tekst_, bool hoofdletters_)
    : tekst(tekst_), klein(hoofdletters_ ? wxString() : tekst_.Lower()), kortGetal(isKortGetal(tekst_)),
      hoofdletters(hoofdletters_)
{
    // The loose step: separators in the search text stand for any one
    // character; then text and fields are compared with all separators left
    // out. Case always counts there, and the user's own "*" and "?" stay
    // wildcards.
    wxString kern(tekst);
    for (const wxString& teken : scheidingstekens())
        kern.Replace(teken, wxS("?"), true);
    patroon = wxS("*") + kern + wxS("*");
    kern.Replace(wxS("?"), wxEmptyString, true);
    // Without a "*" of the user's, the stripped pattern is a plain part.
    kaalIsDeeltekst = kern.find(wxS('*')) == wxString::npos;
    kaalPatroon = kaalIsDeeltekst ? kern : wxS("*") + kern + wxS("*");
}

ZoekVelden::ZoekVelden(std::vector<wxString> velden_) : velden(std::move(velden_))
{
    klein.reserve(velden.size());
    for (const wxString& veld : velden)
        klein.push_back(veld.Lower());
    for (size_t i = 0; i < velden.size() && i < 3; ++i)
    {
        wxString k = zonderScheidingstekens(velden[i]);
        k.Replace(wxS("?"), wxEmptyString, true);
        kaal.push_back(std::move(k));
    }
}

int ZoekVelden::vindt(const ZoekTekst& zoek, bool los) const
{
    // Short numbers would match far too much as parts of a text: only a
    // whole field counts.
    if (zoek.kortGetal)
    {
        for (const wxString& veld : velden)
            if (veld == zoek.tekst)
                return 1;
        return 0;
    }
    const std::vector<wxString>& doorzocht = zoek.hoofdletters ? velden : klein;
    const wxString& gezocht = zoek.hoofdletters ? zoek.tekst : zoek.klein;
    for (const wxString& veld : doorzocht)
        if (veld.find(gezocht) != wxString::npos)
            return 1;
    if (!los)
        return 0;
    for (size_t i = 0; i < kaal.size(); ++i)
        if (wxMatchWild(zoek.patroon, velden[i], false))
            return 1;
    for (const wxString& veld : kaal)
        if (zoek.kaalIsDeeltekst ? veld.find(zoek.kaalPatroon) != wxString::npos : wxMatchWild(zoek.kaalPatroon, veld, false))
            return 1;
    return 0;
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
    return zoekVelden(metBeschrijving).vindt(ZoekTekst(tekst, hoofdletters), los);
}

ZoekVelden Komponent::zoekVelden(bool metBeschrijving) const
{
    std::vector<wxString> velden{naam, verpakking, fabrikant, lokatie, url};
    if (metBeschrijving)
        velden.push_back(beschrijving);
    return ZoekVelden(std::move(velden));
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
    return zoekVelden(metKommentaar).vindt(ZoekTekst(tekst, hoofdletters), los);
}

ZoekVelden ProjektOnderdeel::zoekVelden(bool metKommentaar) const
{
    std::vector<wxString> velden{onderdeel, verpakking, fabrikant, lokatie};
    if (metKommentaar)
        velden.insert(velden.end(), {kommentaar, kommentaar2, kommentaar3});
    return ZoekVelden(std::move(velden));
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
