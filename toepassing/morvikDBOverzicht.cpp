// The daily overview record: made from the live application state or from
// a stored row.

#include "morvikDBOverzicht.h"

#include "morvikbase.h"
#include "morvikSchema.h"

#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <array>

namespace
{
    // The position is the kind number and the text is what a stored row holds, for reading and
    // writing alike. Reordering the entries would change the meaning of rows already stored; a new
    // kind belongs at the end.
    const std::array<wxString, 3> VBS_SOORT_TEKSTEN = {wxS("Geen"), wxS("SVN"), wxS("Git")};

    wxDateTime vandaag()
    {
        return wxDateTime::Today();
    }

    // A NULL column reads as 0, so a row without a count looks the same as one that counted
    // nothing.
    int32_t leesGetal(wxSQLite3Table& tabel, const wxString& kolom)
    {
        return tabel.IsNull(kolom) ? 0 : tabel.GetInt(kolom, 0);
    }

    // NULL becomes the empty text, which leesDatum in turn reads as the invalid date.
    wxString leesTekst(wxSQLite3Table& tabel, const wxString& kolom)
    {
        return tabel.IsNull(kolom) ? wxString() : tabel.GetAsString(kolom);
    }
}

DBOverzicht::DBOverzicht()
    : gebruiker(wxGetUserName()),
      morvikversie(wxS("0.0")),
      logdatum(vandaag())
{
}

// The two counts are missing from the initialiser list on purpose of the table checks in the body:
// without its table a count keeps the 0 from its declaration.
DBOverzicht::DBOverzicht(MorvikApplikatie& applikatie)
    : gebruiker(wxGetUserName()),
      morvikversie(DesktopAppBasis::geefVersieTekst(false)),
      totaalAantalKomponenten(static_cast<int32_t>(applikatie.geefAantalVerzamelingOverzichtRijen())),
      platform(applikatie.geefPlatformTekst(false)),
      versieBeheerSoort(applikatie.geefActieveVBS()),
      LaatstGebruikteVerzameling(applikatie.geefHuidigeVerzamelingNaam()),
      LaatstGebruiktProjekt(applikatie.geefHuidigProjektNaam()),
      maakdatum(applikatie.geefDatabaseMaakDatum()),
      logdatum(vandaag())
{
    // A start that ended early may have left these tables out; a count of
    // a missing table would only be an error for the user.
    if (applikatie.bestaatTabel(MorvikSchema::verzamelingenTabel, wxEmptyString))
        aantalVerzamelingen = applikatie.geefAantalVerzamelingen();
    if (applikatie.bestaatTabel(MorvikSchema::projektenTabel, wxEmptyString))
        aantalProjekten = applikatie.geefAantalProjekten();
    leesVerbinding(applikatie);
}

// Takes each field from the row the table is positioned on, so the caller must have selected that
// row first. The kind can come out as -1 here, unlike the 0 to 2 that have a text.
DBOverzicht::DBOverzicht(MorvikApplikatie& applikatie, wxSQLite3Table& tabel)
    : gebruiker(leesTekst(tabel, wxS("gebruiker"))),
      morvikversie(leesTekst(tabel, wxS("morvikversie"))),
      totaalAantalKomponenten(leesGetal(tabel, wxS("totaalAantalKomponenten"))),
      platform(leesTekst(tabel, wxS("platform"))),
      versieBeheerSoort(leesVBSSoort(leesTekst(tabel, wxS("versieBeheer")), leesTekst(tabel, wxS("versieBeheerSoort")))),
      LaatstGebruikteVerzameling(leesTekst(tabel, wxS("LaatstGebruikteVerzameling"))),
      LaatstGebruiktProjekt(leesTekst(tabel, wxS("LaatstGebruiktProjekt"))),
      maakdatum(leesDatum(leesTekst(tabel, wxS("maakdatum")))),
      logdatum(leesDatum(leesTekst(tabel, wxS("logdatum")))),
      aantalVerzamelingen(leesGetal(tabel, wxS("aantalVerzamelingen"))),
      aantalProjekten(leesGetal(tabel, wxS("aantalProjekten")))
{
    leesVerbinding(applikatie);
}

// Without an open database bestandsNaam keeps its empty default; the other three facts are asked
// either way.
void DBOverzicht::leesVerbinding(MorvikApplikatie& applikatie)
{
    if (applikatie.isOpen())
        bestandsNaam = applikatie.geefBestandsNaam();
    geheugenDB = applikatie.isGeheugenDB();
    journaalModus = applikatie.geefJournaalModus();
    synchroonModus = applikatie.geefSynchroonModus();
}

// A field added to the row has to be added here as well, or a change in it goes unnoticed. The
// kinds are compared as numbers, so a row read with the unknown kind -1 differs from one with kind
// 0, although both are written as "Geen".
bool DBOverzicht::operator==(const DBOverzicht& ander) const
{
    return gebruiker == ander.gebruiker && morvikversie == ander.morvikversie &&
           totaalAantalKomponenten == ander.totaalAantalKomponenten && versieBeheerSoort == ander.versieBeheerSoort &&
           aantalVerzamelingen == ander.aantalVerzamelingen && aantalProjekten == ander.aantalProjekten &&
           LaatstGebruikteVerzameling == ander.LaatstGebruikteVerzameling &&
           LaatstGebruiktProjekt == ander.LaatstGebruiktProjekt;
}

const wxString& DBOverzicht::geefVBSSoortTekst(int32_t soort)
{
    // A kind we do not know is written as no version control.
    if (soort < 0 || soort >= static_cast<int32_t>(VBS_SOORT_TEKSTEN.size()))
        soort = 0;
    // The reference points into the constant array above, so it stays valid after the call.
    return VBS_SOORT_TEKSTEN[static_cast<size_t>(soort)];
}

// The texts must match exactly, case included. For example, "false" with "Git" gives 0, "true"
// with "Git" gives 2, and two empty texts give -1, because an empty versieBeheer is not "false".
int32_t DBOverzicht::leesVBSSoort(const wxString& versieBeheer, const wxString& soortTekst)
{
    if (versieBeheer == wxS("false"))
        return 0;
    for (size_t i = 0; i < VBS_SOORT_TEKSTEN.size(); ++i)
        if (VBS_SOORT_TEKSTEN[i] == soortTekst)
            return static_cast<int32_t>(i);
    return -1;
}

wxDateTime DBOverzicht::leesDatum(const wxString& tekst)
{
    wxDateTime datum;
    wxString::const_iterator einde;
    // ParseFormat accepts a text that merely begins with a date and reports where it stopped.
    // Comparing that position with the end rejects "2024-05-01 10:00", while "2024-05-01" passes.
    // The position is looked at last, once parsing has succeeded.
    if (tekst.empty() || !datum.ParseFormat(tekst, wxS("%Y-%m-%d"), wxDateTime::Today(), &einde) || einde != tekst.end())
        return wxDateTime();
    return datum;
}
