#ifndef MORVIKVENSTERDBKONSTANTEN_H
#define MORVIKVENSTERDBKONSTANTEN_H

// Fixed values of the main window: the default colours of the grid views
// and panels, the window's own re-selection event, and the default supplier
// and search-engine tables with the check that keeps those lists to web
// addresses.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/string.h>

#include <cstddef>

// Posted by the window to itself to select the remembered rows again once
// the grid has been refilled; command events with id
// MorvikVensterDBKonstanten::SELEKTIE_HERSTEL_ID.
wxDECLARE_EVENT(wxEVT_SELEKTIE_HERSTEL, wxCommandEvent);

namespace MorvikVensterDBKonstanten
{
    constexpr int SELEKTIE_HERSTEL_ID = 549;

    constexpr size_t AANTAL_LEVERANCIERS = 28;
    constexpr size_t AANTAL_ZOEKMACHINES = 3;

    // Defaults of the grid background preferences, by view and access mode.
    const wxColour& standaardVerzamelingAchtergrondKleur();          // read and write
    const wxColour& standaardVerzamelingSLAchtergrondKleur();        // read-only
    const wxColour& standaardVerzamelingSavePointAchtergrondKleur(); // save-point mode
    const wxColour& standaardProjektAchtergrondKleur();
    const wxColour& standaardProjektSLAchtergrondKleur();
    const wxColour& standaardProjektSavePointAchtergrondKleur();
    // The panels' default: the application's own (MorvikApplikatie::STANDAARD_PANEEL_KLEUR),
    // so that resetting the colours gives what a first start shows.
    const wxColour& standaardPaneelKleur();

    // A text colour that reads on the background (3:1 at least): the
    // design's where it does, else that colour taken towards black or
    // white, whichever stands out more (the bar-code mode's blue form hides
    // the design's blues).
    wxColour leesbareKleurOp(const wxColour& ontwerp, const wxColour& achtergrond);
    // The Exclude boxes' text: the design's blue, readable on the background.
    wxColour uitsluitKleurOp(const wxColour& achtergrond);
    // The link-style labels of the key fields (name and packaging).
    const wxColour& sleutelLabelKleur();

    // The three descriptor fields (package, manufacturer, location) while
    // descriptors are per collection.
    const wxColour& vasteWaardenEigenKleur();
    // While descriptors are universal: the package field, then the other two.
    const wxColour& verpakkingUniverseelKleur();
    const wxColour& vasteWaardenUniverseelKleur();

    // The default supplier table: parallel lists, template i belongs to
    // name i. A template ends where the (percent-encoded) search text goes.
    // The five "Custom" entries stay English: the user fills them in.
    const wxArrayString& standaardLeveranciers();
    const wxArrayString& standaardLeverancierURLs();

    // The search engines, in the order of the menu items 10212 to 10214.
    const wxArrayString& zoekMachineNamen();
    const wxArrayString& standaardZoekMachineURLs();
    // Their home pages (fixed) and the search tool's picture of each.
    const wxArrayString& zoekMachineThuisPaginas();
    const wxArrayString& zoekMachinePlaatjes();

    // True for an http or https address (scheme in any case) with something
    // after the scheme; anything else may not be opened as a search link.
    bool isWebURL(const wxString& sjabloon);

    // Keeps the pairs whose template is a web address (isWebURL) and drops
    // the others, for lists restored from a data file. The lists must be of
    // equal length; when they are not, both are cleared. Returns the number
    // of pairs dropped.
    size_t houdWebURLs(wxArrayString& namen, wxArrayString& urls);
}

#endif
