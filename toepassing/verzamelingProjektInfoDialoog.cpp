/*
 * Shows one collection or project in a window made in two steps: Create builds the controls with
 * neutral contents, then vul writes the record's values into them. Both record constructors take
 * this path, and vul takes loose fields instead of a record so that it can serve both types. The
 * order matters, because vul uses the control pointers without checking them. The number of items
 * is no field of the record; vul has the application count the rows of the record's view.
 */
#include "verzamelingProjektInfoDialoog.h"

#include "morvikAfbeeldingVeld.h"
#include "morvikLeesHulp.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(VerzamelingProjektInfoDialoog, wxDialog);

// Empty on purpose of having no handlers of its own: the OK button is served by wxDialog's
// standard handling.
wxBEGIN_EVENT_TABLE(VerzamelingProjektInfoDialoog, wxDialog)
wxEND_EVENT_TABLE()

namespace
{
    // The date in the locale's own notation, without the time. An invalid date gives an empty
    // text, since formatting one is an error in wxWidgets.
    wxString datumTekst(const wxDateTime& datum)
    {
        return datum.IsValid() ? datum.Format(wxS("%x")) : wxString();
    }
}

// Makes no window. Create has to follow, and the fields then keep their neutral contents, as only
// the record constructors call vul.
VerzamelingProjektInfoDialoog::VerzamelingProjektInfoDialoog() = default;

// The application pointer is set in the initialiser list because vul needs it for the colour and
// the count. The record is used only during construction.
VerzamelingProjektInfoDialoog::VerzamelingProjektInfoDialoog(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                             const Projekt& projekt, wxWindowID id, const wxString& titel,
                                                             const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    vul(projekt.label, projekt.beschrijving, projekt.maakDatum, projekt.modDatum, projekt.zicht, projekt.afbeelding);
}

VerzamelingProjektInfoDialoog::VerzamelingProjektInfoDialoog(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                             const Verzameling& verzameling, wxWindowID id,
                                                             const wxString& titel, const wxPoint& positie,
                                                             const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    vul(verzameling.label, verzameling.beschrijving, verzameling.maakDatum, verzameling.modDatum, verzameling.zicht,
        verzameling.afbeelding);
}

// Fills in no record. The size set here is measured with empty labels, which is why vul fits the
// window again.
bool VerzamelingProjektInfoDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                           const wxPoint& positie, const wxSize& grootte, long stijl)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void VerzamelingProjektInfoDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_VERZAMELINGPROJEKTINFODIALOOG_PANEEL, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_THEME | wxTAB_TRAVERSAL);
    // A fixed colour for the time being; vul replaces it when there is an application object,
    // otherwise it stays.
    paneel->SetBackgroundColour(wxColour(195, 233, 141));
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    binnenSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(binnenSizer);

    kop = new wxStaticText(paneel, ID_VERZAMELINGPROJEKTINFODIALOOG_KOP, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SIMPLE);
    wxFont kopFont = kop->GetFont();
    kopFont.SetPointSize(kopFont.GetPointSize() + 5);
    kopFont.SetStyle(wxFONTSTYLE_ITALIC);
    kop->SetFont(kopFont);
    binnenSizer->Add(kop, 0, wxGROW | wxALL, 5);

    binnenSizer->Add(new wxStaticText(paneel, wxID_STATIC, _("Description :")), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    // The size is given in dialog units and converted to pixels, so it grows with the panel's
    // font. Being read-only, the text can still be selected and copied.
    beschrijving = new wxTextCtrl(paneel, ID_VERZAMELINGPROJEKTINFODIALOOG_BESCHRIJVING, _("Nothing"), wxDefaultPosition,
                                  paneel->ConvertDialogToPixels(wxSize(125, 100)),
                                  wxTE_MULTILINE | wxTE_READONLY | wxBORDER_SIMPLE);
    wxFont beschrijvingFont = beschrijving->GetFont();
    beschrijvingFont.SetPointSize(beschrijvingFont.GetPointSize() + 1);
    beschrijvingFont.SetStyle(wxFONTSTYLE_ITALIC);
    beschrijving->SetFont(beschrijvingFont);
    binnenSizer->Add(beschrijving, 1, wxGROW | wxALL, 5);

    // Adds one row of caption and value to binnenSizer. The value control is always handed back
    // through waarde; label2 may be null when the caller has no use for the caption.
    auto rij = [&](const wxString& label, wxWindowID id, wxStaticText** label2, wxStaticText** waarde) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        binnenSizer->Add(sizer, 0, wxALIGN_LEFT | wxALL, 0);
        auto* voor = new wxStaticText(paneel, wxID_STATIC, label);
        sizer->Add(voor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        *waarde = new wxStaticText(paneel, id, wxEmptyString);
        sizer->Add(*waarde, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        if (label2)
            *label2 = voor;
    };
    rij(_("Creation date :"), ID_VERZAMELINGPROJEKTINFODIALOOG_MAAKDATUM, nullptr, &maakDatum);
    rij(_("Last modified :"), ID_VERZAMELINGPROJEKTINFODIALOOG_MODDATUM, nullptr, &modDatum);
    // The only row whose caption is kept, in totaalLabel; the captions of the two dates are not
    // reachable afterwards.
    rij(_("Total  :"), ID_VERZAMELINGPROJEKTINFODIALOOG_AANTAL, &totaalLabel, &aantal);

    // Starts with the placeholder, so the control has a valid bitmap even if vul never runs.
    afbeelding = new wxStaticBitmap(paneel, ID_VERZAMELINGPROJEKTINFODIALOOG_AFBEELDING,
                                    GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER), wxDefaultPosition,
                                    paneel->ConvertDialogToPixels(wxSize(75, 75)), wxBORDER_THEME);
    binnenSizer->Add(afbeelding, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    knoppenBalk->Realize();
    binnenSizer->Add(knoppenBalk, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// Compares the name first, so that only the placeholder's name reaches geefPlaatje.
wxBitmap VerzamelingProjektInfoDialoog::GetBitmapResource(const wxString& naam)
{
    if (naam != MorvikAfbeeldingVeld::PLAATSHOUDER)
        return wxNullBitmap;
    return MorvikAfbeeldingVeld::geefPlaatje(naam);
}

// Needs the controls of CreateControls. A null application is allowed: the panel keeps its first
// colour and the count stays -1.
void VerzamelingProjektInfoDialoog::vul(const wxString& label, const wxString& beschrijvingTekst,
                                        const wxDateTime& gemaakt, const wxDateTime& veranderd, const wxString& zicht,
                                        const wxImage& beeld)
{
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // The label goes through the message catalogue, so a label with a translation is shown
    // translated and one without is shown as it is.
    kop->SetLabel(wxGetTranslation(label));
    // Also an empty description replaces the text the control was made with.
    beschrijving->ChangeValue(beschrijvingTekst);
    maakDatum->SetLabel(datumTekst(gemaakt));
    modDatum->SetLabel(datumTekst(veranderd));
    // A view name the program does not make is not counted: -1, as for a
    // count that fails.
    int rijen = -1;
    // The order of the tests matters: the view name is checked before it is handed on for
    // counting, and without an application neither happens. With 12 rows the text becomes "12
    // items", with a refused name "-1 items".
    if (applikatie && MorvikLeesHulp::controleerObjektNaam(zicht, "VerzamelingProjektInfoDialoog::vul"))
        rijen = applikatie->geefAantalRijen(zicht);
    aantal->SetLabel(wxString::Format(wxS("%d "), rijen) + _("items"));
    // Scale returns a new image and leaves the record's own untouched. Proportions are not kept: a
    // picture of 300 x 100 also becomes 150 x 150.
    if (beeld.IsOk())
        afbeelding->SetBitmap(wxBitmap(beeld.Scale(150, 150, wxIMAGE_QUALITY_NORMAL)));
    else
        afbeelding->SetBitmap(GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER));
    // The picture is shown whole, not squeezed into the size it was made with.
    afbeelding->SetMinSize(afbeelding->GetBitmap().GetSize());
    // The texts and the picture have changed size since Create, so the window is fitted to them
    // first and the controls are then placed within it.
    Fit();
    Layout();
}
