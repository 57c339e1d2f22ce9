/*
 * Feeds the general statistics dialog with project data. geefSoort bundles the captions with two
 * functions, one giving the labels to choose from and one reading the figures for a label; both
 * constructors hand that bundle to the base class, which does the rest.
 */
#include "projektStatistiekDialoog.h"

#include "morvikbase.h"

#include <wx/listbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(ProjektStatistiekDialoog, StatistiekDialoog);

namespace
{
    wxArrayString labels(MorvikApplikatie& applikatie)
    {
        return applikatie.geefProjektLabels(1);
    }

    // Finds the project by its label, not its table name, and copies its fields into the form the
    // base class takes.
    StatistiekDialoog::Gegevens lees(MorvikApplikatie& applikatie, const wxString& label)
    {
        const Projekt projekt = applikatie.geefProjekt(1, label, 1);
        StatistiekDialoog::Gegevens gegevens;
        gegevens.naam = projekt.naam;
        gegevens.maakDatum = projekt.maakDatum;
        gegevens.modDatum = projekt.modDatum;
        gegevens.afbeelding = projekt.afbeelding;
        // The index must match the order of the captions in geefSoort: 0 collections, 1 parts, 2
        // most expensive parts.
        for (int soort = 0; soort < 3; ++soort)
            gegevens.lijsten[static_cast<size_t>(soort)] = applikatie.geefTopLijst(projekt, soort, 10, true, true);
        return gegevens;
    }
}

const StatistiekDialoog::Soort& ProjektStatistiekDialoog::geefSoort()
{
    // Built once and kept until the program ends, so the returned reference stays valid.
    // wxTRANSLATE only marks the texts for the catalogue; the translation itself has to happen
    // where they are shown.
    static const Soort soort{wxTRANSLATE("Project :"),
                             wxTRANSLATE("Number of items :"),
                             {wxTRANSLATE("Top ten of collections used in this project :"),
                              wxTRANSLATE("Top ten of parts used in this project :"),
                              wxTRANSLATE("Top ten of most expensive parts in this project :")},
                             false,
                             wxLB_NEEDED_SB,
                             labels,
                             lees};
    return soort;
}

ProjektStatistiekDialoog::ProjektStatistiekDialoog() : StatistiekDialoog(geefSoort())
{
}

ProjektStatistiekDialoog::ProjektStatistiekDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                                   const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                                   long stijl)
    : StatistiekDialoog(geefSoort(), ouder, applikatie, id, titel, positie, grootte, stijl)
{
}
