// The search filters of the extensive search page, the search field's
// timer start (the timer itself is in MorvikVensterDBZoeken.cpp), and the update rules of the search pages and filters.
// Update rules run on every idle pass for every id: they only look at
// flags, never at SQL or the clipboard.

#include "MorvikVensterDB.h"
#include "MorvikStatusBar.h"

#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/font.h>
#include <wx/numformatter.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <limits>

namespace
{
    // The choice fonts: the program asks for its face; the system font
    // family stands in where it is missing.
    wxFont filterFont()
    {
        return wxFont(wxFontInfo(10).FaceName(wxS(".SF NS Text")));
    }

    wxArrayString vertaald(std::initializer_list<const char*> teksten)
    {
        wxArrayString lijst;
        for (const char* tekst : teksten)
            lijst.Add(wxGetTranslation(tekst));
        return lijst;
    }
}

// ------------------------------------------------------------ update rules

void MorvikVensterDB::OnNietResultaatModusUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridBasis->geefModus() != 2);
}

void MorvikVensterDB::OnAanwezigheidFilterUpdate(wxUpdateUIEvent& event)
{
    const bool verzamelingView = gridBasis && gridBasis->geefModus() == 0;
    event.Enable(verzamelingView &&
                 (applikatie->isVerzamelingGekozen() || applikatie->zijnAlleVerzamelingenGekozen()));
}

void MorvikVensterDB::OnAantalFilterWaardeIDUpdate(wxUpdateUIEvent& event)
{
    // No selection counts as a chosen operator.
    event.Enable(!aantalFilterKeuze || aantalFilterKeuze->GetSelection() != 0);
}

void MorvikVensterDB::OnAantalIDUpdate(wxUpdateUIEvent& event)
{
    const bool gekozen = applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen();
    // The label's place stays reserved (its sizer item keeps it), so the
    // fields beside it do not move.
    if (aantalLabel && aantalLabel->IsShown() != gekozen)
        aantalLabel->Show(gekozen);
    event.Enable(gekozen);
}

// ------------------------------------------------------------ the query timer

void MorvikVensterDB::OnSimpelZoekenTextUpdated(wxCommandEvent&)
{
    startQueryTimer();
}

// ------------------------------------------------------------ filter handlers

bool MorvikVensterDB::zetAantalFilterUitVelden(bool melden)
{
    if (!gridBasis || !aantalFilterKeuze || !aantalFilterWaarde)
        return false;
    const int keuze = aantalFilterKeuze->GetSelection();
    int32_t operator1 = keuze == wxNOT_FOUND ? 0 : keuze;
    // The text, never GTK's value: after a text it could not take, GTK
    // keeps an older number behind it.
    const wxString tekst = aantalFilterWaarde->GetTextValue();
    long getal = 0;
    const bool bruikbaar =
        DesktopGetalValidator::lees(tekst, aantalFilterWaarde->GetMin(), aantalFilterWaarde->GetMax(), getal);
    const bool geweigerd = operator1 != 0 && !bruikbaar;
    if (geweigerd)
        operator1 = 0;
    const int32_t waarde = bruikbaar ? static_cast<int32_t>(getal) : 0;

    const wxString weigering =
        geweigerd ? _("The quantity filter") + DesktopFunkties::tussenAanhalingstekens(tekst, true) + _("is not used:") +
                        wxS(" ") +
                        wxString::Format(_("not a whole number from %s to %s."),
                                         wxNumberFormatter::ToString(static_cast<long>(aantalFilterWaarde->GetMin()),
                                                                     wxNumberFormatter::Style_WithThousandsSep),
                                         wxNumberFormatter::ToString(static_cast<long>(aantalFilterWaarde->GetMax()),
                                                                     wxNumberFormatter::Style_WithThousandsSep))
                  : wxString();
    // An emptied box is being typed into: not filtered, and nothing to say.
    const bool leeg = wxString(tekst).Trim().Trim(false).empty();
    const bool melding = geweigerd && !leeg;
    const wxColour kleur = melding ? *wxRED : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    if (aantalFilterWaarde->GetForegroundColour() != kleur)
    {
        aantalFilterWaarde->SetForegroundColour(kleur);
        aantalFilterWaarde->Refresh();
    }
    const wxString tip = melding ? weigering : wxString(_("Set the quantity filter value."));
    if (ShowToolTips() && aantalFilterWaarde->GetToolTipText() != tip)
        aantalFilterWaarde->SetToolTip(tip);
    if (melden && melding)
    {
        zetStatusTekst(weigering, 4);
        aantalFilterWeigering = weigering;
    }
    else if (!melding && !aantalFilterWeigering.empty())
    {
        // "All quantities" or a number now: the refusal no longer holds.
        if (statusBar && statusBar->GetStatusText(4) == aantalFilterWeigering)
            zetStatusTekst(wxEmptyString, 4);
        aantalFilterWeigering.clear();
    }

    // One arrow click arrives as a spin and a text event: the second finds
    // the filter in force already and runs no second query.
    if (gridBasis->geefAantalOperator1() == operator1 && (operator1 == 0 || gridBasis->geefAantalFilter1() == waarde))
        return false;
    gridBasis->zetAantalOperatoren(operator1, 0, 0);
    gridBasis->zetAantalFilter(waarde, 0);
    return true;
}

void MorvikVensterDB::OnAantalFilterWaardeIDUpdated(wxCommandEvent&)
{
    // The filter searches at every key: a number the box cannot take is
    // said in the status bar, where it does not interrupt the typing.
    if (zetAantalFilterUitVelden(true) && gridGeinitialiseerd)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnAantalFilterKeuzeIDSelected(wxCommandEvent&)
{
    if (zetAantalFilterUitVelden(true) && gridGeinitialiseerd)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnAfbeeldingFilterIDSelected(wxCommandEvent&)
{
    const int keuze = afbeeldingFilter->GetSelection();
    gridBasis->zetAfbeeldingFilter(keuze == wxNOT_FOUND ? 0 : keuze);
    herstartQueryTimer();
}

void MorvikVensterDB::OnStreepjesFilterIDSelected(wxCommandEvent&)
{
    const int keuze = streepjesFilter->GetSelection();
    gridBasis->zetStreepjesAfbeeldingFilter(keuze == wxNOT_FOUND ? 0 : keuze);
    herstartQueryTimer();
}

// ------------------------------------------------------------ the filter grid

wxFlexGridSizer* MorvikVensterDB::maakFilters(wxWindow* ouder)
{
    auto* rooster = new wxFlexGridSizer(3, 3, ouder->FromDIP(1), ouder->FromDIP(1));
    const int vlag = wxGROW | wxALIGN_CENTER_VERTICAL;
    auto tips = [this](wxWindow* venster, const char* tip, const char* hulp) {
        venster->SetHelpText(wxGetTranslation(hulp));
        if (ShowToolTips())
            venster->SetToolTip(wxGetTranslation(tip));
    };

    datumFilterKeuze = new wxChoice(ouder, ID_DATUMFILTER, wxDefaultPosition, wxDefaultSize,
                                    vertaald({wxTRANSLATE("All dates"), wxTRANSLATE("Before this date"),
                                              wxTRANSLATE("On this date"), wxTRANSLATE("After this date")}));
    datumFilterKeuze->SetSelection(0);
    tips(datumFilterKeuze, wxTRANSLATE("Set the date filter criterium."),
         wxTRANSLATE("Normally, in a query the creation date is not a criterium for searching. Using this choice you can "
                     "select items with a particual date prior, on or after the entered date (next to this choice)."));
    rooster->Add(datumFilterKeuze, 0, vlag, 0);

    datumFilterWaarde = new wxDatePickerCtrl(ouder, ID_DATUMFILTERWAARDE, wxDateTime::Today(), wxDefaultPosition,
                                             wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxBORDER_SIMPLE);
    tips(datumFilterWaarde, wxTRANSLATE("Set the date filter value."),
         wxTRANSLATE("When performing a query with a date criterium, this will set the date."));
    rooster->Add(datumFilterWaarde, 0, vlag, 0);

    streepjesFilter = new wxChoice(ouder, ID_STREEPJESFILTER, wxDefaultPosition, wxDefaultSize,
                                   vertaald({wxTRANSLATE("Bar code options"), wxTRANSLATE("Items without bar code"),
                                             wxTRANSLATE("Items with bar code")}));
    streepjesFilter->SetFont(filterFont());
    streepjesFilter->SetSelection(0);
    tips(streepjesFilter, wxTRANSLATE("Filter the grid based on presence of bar codes."),
         wxTRANSLATE("This choice helps to filter out those items that either have a bar code image, or not. You can use "
                     "this to quickly view which items still need to have a bar code generated."));
    rooster->Add(streepjesFilter, 0, vlag, 0);

    aantalFilterKeuze = new wxChoice(ouder, ID_AANTALFILTER, wxDefaultPosition, wxDefaultSize,
                                     vertaald({wxTRANSLATE("All quantities"), wxTRANSLATE("Smaller than (<)"),
                                               wxTRANSLATE("Equal to (=)"), wxTRANSLATE("Larger than (>)")}));
    aantalFilterKeuze->SetSelection(0);
    tips(aantalFilterKeuze, wxTRANSLATE("Set the quantity filter criterium."),
         wxTRANSLATE("Normally, in a query the quantity is not a criterium for searching. Using this choice you can select "
                     "items with a particular quantity that is smaller tha, equal to or larger than the entered quantity "
                     "on the right."));
    rooster->Add(aantalFilterKeuze, 0, vlag, 0);

    // Every count the box can hold, whatever the view holds: "< 400" has
    // its plain meaning in a view whose largest stock is 100.
    aantalFilterWaarde = new wxSpinCtrl(ouder, ID_AANTALFILTERWAARDE, wxS("0"), wxDefaultPosition,
                                        wxSize(ouder->FromDIP(100), -1), wxSP_ARROW_KEYS | wxBORDER_SIMPLE, 0,
                                        std::numeric_limits<int>::max(), 0);
    // Never below what GTK needs for the field and its two buttons: a
    // smaller allocation makes GTK complain at every layout.
    aantalFilterWaarde->SetMinSize(wxSize(std::max(ouder->FromDIP(100), aantalFilterWaarde->GetBestSize().x), -1));
    aantalFilterWaarde->SetValidator(DesktopGetalValidator(_("The quantity filter")));
    tips(aantalFilterWaarde, wxTRANSLATE("Set the quantity filter value."),
         wxTRANSLATE("When performing a query with a quantity criterium, this will set the quantity."));
    rooster->Add(aantalFilterWaarde, 0, vlag, 0);

    afbeeldingFilter = new wxChoice(ouder, ID_AFBEELDINGFILTER, wxDefaultPosition, wxDefaultSize,
                                    vertaald({wxTRANSLATE("Image options"), wxTRANSLATE("Items without image"),
                                              wxTRANSLATE("Items with image")}));
    afbeeldingFilter->SetFont(filterFont());
    afbeeldingFilter->SetSelection(0);
    tips(afbeeldingFilter, wxTRANSLATE("Filter the grid based on presence of images."),
         wxTRANSLATE("This choice helps to filter out those items that either have a image, or not. You can use this to "
                     "quickly view which items still need an associated image."));
    rooster->Add(afbeeldingFilter, 0, vlag, 0);

    kommentaarFilter = new wxTextCtrl(ouder, ID_KOMMENTAARFILTER, wxEmptyString, wxDefaultPosition,
                                      wxSize(ouder->FromDIP(60), -1), 0);
    kommentaarFilter->SetMaxLength(24);
    tips(kommentaarFilter, wxTRANSLATE("Use this field to search for specific entries in the project commentaries fields."),
         wxTRANSLATE("Use this field to search for specific entries in the project commentaries fields."));
    rooster->Add(kommentaarFilter, 0, wxGROW, 0);

    beschikbaarheidFilter = new wxChoice(
        ouder, ID_BESCHIKBAARHEIDFILTER, wxDefaultPosition, wxDefaultSize,
        vertaald({wxTRANSLATE("Abundantly available"), wxTRANSLATE("Sufficiently available"),
                  wxTRANSLATE("Satisfactorily available"), wxTRANSLATE("Available for just one unit"),
                  wxTRANSLATE("Insufficiently available"), wxTRANSLATE("Set availability filtering")}));
    beschikbaarheidFilter->SetFont(filterFont());
    beschikbaarheidFilter->SetSelection(5);
    tips(beschikbaarheidFilter, wxTRANSLATE("Filter the grid based on the availability of items."),
         wxTRANSLATE("This choice helps to filter out items based on their computed availability."));
    rooster->Add(beschikbaarheidFilter, 0, vlag, 0);

    beschikbaarheidModus = new wxChoice(ouder, ID_BESCHIKBAARHEIDMODUS, wxDefaultPosition, wxDefaultSize,
                                        vertaald({wxTRANSLATE("only"), wxTRANSLATE("and better"),
                                                  wxTRANSLATE("and worse"), wxTRANSLATE("excluded")}));
    beschikbaarheidModus->SetFont(filterFont());
    beschikbaarheidModus->SetSelection(0);
    tips(beschikbaarheidModus, wxTRANSLATE("Filter the grid based on the availability of items."),
         wxTRANSLATE("This choice helps to filter out items based on their computed availability."));
    rooster->Add(beschikbaarheidModus, 0, vlag, 0);

    return rooster;
}
