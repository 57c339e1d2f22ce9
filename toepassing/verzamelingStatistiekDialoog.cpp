/*
 * Supplies what StatistiekDialoog needs to show collections: captions, settings and two functions,
 * bundled by geefSoort and passed to the base class by both constructors. One function gives the
 * labels to choose from, the other reads the figures for one label.
 */
#include "verzamelingStatistiekDialoog.h"

#include "morvikbase.h"

#include <wx/listbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(VerzamelingStatistiekDialoog, StatistiekDialoog);

namespace
{
    wxArrayString labels(MorvikApplikatie& applikatie)
    {
        return applikatie.geefVerzamelingLabels(1, wxEmptyString);
    }

    // Gathers the data for one label. The label only finds the collection; the top lists are asked
    // for by the naam of the record found, with at most ten entries wanted for each.
    StatistiekDialoog::Gegevens lees(MorvikApplikatie& applikatie, const wxString& label)
    {
        const Verzameling verzameling = applikatie.geefVerzameling(1, label, true);
        StatistiekDialoog::Gegevens gegevens;
        gegevens.naam = verzameling.naam;
        gegevens.maakDatum = verzameling.maakDatum;
        gegevens.modDatum = verzameling.modDatum;
        gegevens.afbeelding = verzameling.afbeelding;
        // Packages, manufacturers, locations.
        for (int soort = 0; soort < 3; ++soort)
            gegevens.lijsten[static_cast<size_t>(soort)] = applikatie.geefTopLijst(verzameling.naam, soort, 10, true, true);
        return gegevens;
    }
}

const StatistiekDialoog::Soort& VerzamelingStatistiekDialoog::geefSoort()
{
    // Built once, at the first call, and alive until the program ends, so a reference to it stays
    // valid. wxTRANSLATE only marks the texts for the catalogue, so no language is fixed in them
    // here.
    static const Soort soort{wxTRANSLATE("Parts collection :"),
                             wxTRANSLATE("Number of parts :"),
                             {wxTRANSLATE("Top ten of packages used in this collection :"),
                              wxTRANSLATE("Top ten of manufacturers used in this collection :"),
                              wxTRANSLATE("Top ten of locations used in this collection :")},
                             true,
                             wxLB_ALWAYS_SB,
                             labels,
                             lees};
    return soort;
}

// geefSoort is static and can therefore be called before the base class, and with it this object,
// has been constructed.
VerzamelingStatistiekDialoog::VerzamelingStatistiekDialoog() : StatistiekDialoog(geefSoort())
{
}

VerzamelingStatistiekDialoog::VerzamelingStatistiekDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                                           const wxString& titel, const wxPoint& positie,
                                                           const wxSize& grootte, long stijl)
    : StatistiekDialoog(geefSoort(), ouder, applikatie, id, titel, positie, grootte, stijl)
{
}
