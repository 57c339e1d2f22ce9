/*
 * Builds and runs the project dialog: it lays out the controls, copies a record into them and
 * reads them back into a new record. The constructor does the full setup, then zetProjekt may fill
 * the fields, and OnOkClick decides whether the dialog may close with wxID_OK. Picture work goes
 * to afbeeldingVeld, which the buttons, the drop targets and the clipboard events all reach
 * through thin handlers. The update handlers derive the state of the buttons from the fields and
 * afbeeldingVeld, so no handler has to enable or disable a button after a change.
 */
#include "nieuwprojekt.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikDialoogHaken.h"
#include "morvikbase.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

// Creation by class name uses the default constructor, which builds no controls: the pointers stay
// null until Create has run. That route also leaves applikatie null, so OnOkClick refuses whatever
// name is entered.
wxIMPLEMENT_DYNAMIC_CLASS(NieuwProjekt, wxDialog);

// Clear shares OnSaveasUpdate, since both buttons need a picture to work on. Cancel has no entry
// because wxDialog closes itself on wxID_CANCEL.
wxBEGIN_EVENT_TABLE(NieuwProjekt, wxDialog)
    EVT_BUTTON(wxID_OPEN, NieuwProjekt::OnOpenClick)
    EVT_UPDATE_UI(wxID_OPEN, NieuwProjekt::OnOpenUpdate)
    EVT_BUTTON(wxID_SAVEAS, NieuwProjekt::OnSaveasClick)
    EVT_UPDATE_UI(wxID_SAVEAS, NieuwProjekt::OnSaveasUpdate)
    EVT_BUTTON(wxID_PASTE, NieuwProjekt::OnPasteClick)
    EVT_UPDATE_UI(wxID_PASTE, NieuwProjekt::OnPasteUpdate)
    EVT_BUTTON(wxID_CLEAR, NieuwProjekt::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, NieuwProjekt::OnSaveasUpdate)
    EVT_BUTTON(wxID_FIND, NieuwProjekt::OnFindClick)
    EVT_UPDATE_UI(wxID_FIND, NieuwProjekt::OnFindUpdate)
    EVT_BUTTON(wxID_OK, NieuwProjekt::OnOkClick)
    EVT_UPDATE_UI(wxID_OK, NieuwProjekt::OnOkUpdate)
wxEND_EVENT_TABLE()

NieuwProjekt::NieuwProjekt() : afbeeldingVeld(this, nullptr, wxS("NieuwProjekt"), _("The image for project"))
{
}

NieuwProjekt::NieuwProjekt(wxWindow* ouder, MorvikApplikatie* applikatie, bool bewerken, wxWindowID id,
                           const wxString& titel, const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie), bewerken(bewerken),
      afbeeldingVeld(this, applikatie, wxS("NieuwProjekt"), _("The image for project"))
{
    // Set before Create, so the setting is in place before any control can start a picture action.
    afbeeldingVeld.zetPadAltijdOnthouden(true);
    // Create makes paneel and afbeeldingPaneel, which the lines below dereference.
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // A drop on the picture and a drop anywhere else do the same.
    afbeeldingPaneel->SetDropTarget(new NieuwProjektPlaatjesDropping(this));
    // A window owns and deletes its drop target, so each one gets its own object; sharing one
    // would delete it twice.
    SetDropTarget(new NieuwProjektPlaatjesDropping(this));
    Bind(wxEVT_ACTIVATE, &NieuwProjekt::OnActivate, this);
    Bind(wxEVT_CLIPBOARD_CHANGED, &NieuwProjekt::OnKlembord, this);
    // Asked only after OnKlembord is bound, because the answer comes back as a clipboard event and
    // would otherwise find no handler.
    afbeeldingVeld.vraagKlembordOp();
}

bool NieuwProjekt::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                          const wxSize& grootte, long stijl)
{
    // Keeps command events of this dialog from travelling on to the parent window, where common
    // ids such as wxID_OPEN or wxID_PASTE may have handlers of their own.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl);
    CreateControls();
    SetIcon(GetIconResource(wxS("../../../grafisch/ikonen/32x32/icons8-road_worker.png")));
    // Fits the window to its contents and makes that the minimum size, so a small requested size
    // such as the default 200 by 150 does not cut off controls. Centre follows because it needs
    // the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

// The controls are children of paneel, not of the dialog, and their order of creation is also the
// tab order.
void NieuwProjekt::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_NIEUWPROJEKT_PANEEL, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);
    // Six rows of two cells: five text rows made by rij and one for the picture. Only the second
    // column grows, so extra width goes to the fields and not to the captions.
    auto* rooster = new wxFlexGridSizer(6, 2, 0, 0);
    rooster->AddGrowableCol(1);
    paneelSizer->Add(rooster, 1, wxGROW | wxALL, 5);
    const int rand = 5;
    // Adds one caption and one field, which fill the next two cells of the grid. The order of the
    // calls therefore fixes the order of the rows, and a single extra Add in between would shift
    // all later cells.
    auto rij = [&](const wxString& label, wxWindowID id, const wxString& waarde, long stijl, const wxSize& grootte,
                   const wxValidator& validator) {
        rooster->Add(new wxStaticText(paneel, wxID_STATIC, label), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL,
                     rand);
        auto* veld = new wxTextCtrl(paneel, id, waarde, wxDefaultPosition, grootte, stijl, validator);
        rooster->Add(veld, 1, wxGROW | wxALL, rand);
        return veld;
    };

    // The filter only helps typing: pasted text is not filtered.
    naamVeld = rij(_("Name of the project"), ID_NIEUWPROJEKT_NAAM, wxEmptyString, 0, wxDefaultSize,
                   wxTextValidator(wxFILTER_ALPHANUMERIC | wxFILTER_SPACE, &naamTekst));
    beschrijvingVeld = rij(_("A descriptive summary of the project"), ID_NIEUWPROJEKT_BESCHRIJVING, wxEmptyString,
                           wxTE_MULTILINE, paneel->ConvertDialogToPixels(wxSize(125, 100)), wxDefaultValidator);
    kommentaarVeld = rij(_("Label for \"commentary\" field"), ID_NIEUWPROJEKT_KOMMENTAAR, _("Commentary"), 0,
                         wxDefaultSize, wxDefaultValidator);
    kommentaar2Veld = rij(_("Label for \"Remark 1\" field"), ID_NIEUWPROJEKT_KOMMENTAAR2, _("Remark 1"), 0,
                          wxDefaultSize, wxDefaultValidator);
    kommentaar3Veld = rij(_("Label for \"Remark 2\" field"), ID_NIEUWPROJEKT_KOMMENTAAR3, _("Remark 2"), 0,
                          wxDefaultSize, wxDefaultValidator);

    auto* afbeeldingLinks = new wxBoxSizer(wxVERTICAL);
    rooster->Add(afbeeldingLinks, 0, wxGROW | wxALL, 0);
    auto* uitleg = new wxStaticText(
        paneel, wxID_STATIC,
        _("An image associated with the project.\nDragging an image onto this dialog will also load the image."));
    // Dialog units follow the font, so the text wraps at a similar place with larger fonts; only
    // the width of the converted size is used.
    uitleg->Wrap(paneel->ConvertDialogToPixels(wxSize(160, 0)).x);
    afbeeldingLinks->Add(uitleg, 0, wxALIGN_LEFT | wxALL, rand);
    auto* knoppenRij = new wxBoxSizer(wxHORIZONTAL);
    afbeeldingLinks->Add(knoppenRij, 0, wxALIGN_LEFT | wxALL, 0);
    auto* knoppen = new wxGridSizer(2, 2, 2, 2);
    knoppenRij->Add(knoppen, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    auto* open = new wxButton(paneel, wxID_OPEN, _("&Open"));
    open->SetToolTip(_("Drag an image file here, or use the load button to load an image."));
    open->SetHelpText(_("Drag an image file here, or use the load button to load an image."));
    knoppen->Add(open, 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_SAVEAS, _("Save &As...")), 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_PASTE, _("&Paste")), 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_CLEAR, _("&Clear")), 0, wxGROW);
    vindKnop = new wxBitmapButton(paneel, wxID_FIND, GetBitmapResource(wxS("afbeeldingen/schaalAfbeeldingKlein.png")));
    vindKnop->SetToolTip(_("Find an image in in the collections."));
    knoppenRij->Add(vindKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    afbeeldingPaneel =
        new MorvikAfbeeldingPaneel(paneel, ID_NIEUWPROJEKT_AFBEELDING, paneel->ConvertDialogToPixels(wxSize(75, 75)),
                                   GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER));
    rooster->Add(afbeeldingPaneel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_LEFT | wxALL, rand);
    // afbeeldingVeld is constructed before any control exists, so it receives its panel and the
    // name field here.
    afbeeldingVeld.zetPaneel(afbeeldingPaneel);
    afbeeldingVeld.zetNaamVeld(naamVeld);

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    knoppenBalk->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Realize puts the buttons in the order the platform expects and must come after the last
    // AddButton.
    knoppenBalk->Realize();
    paneelSizer->Add(knoppenBalk, 0, wxALIGN_RIGHT | wxALL, rand);
}

// Only the three names used by this dialog are looked up; another name gives wxNullBitmap. A new
// picture must be added to this condition as well as to the place that uses it.
wxBitmap NieuwProjekt::GetBitmapResource(const wxString& naam)
{
    if (naam != MorvikAfbeeldingVeld::PLAATSHOUDER && naam != wxS("afbeeldingen/schaalAfbeeldingKlein.png") &&
        naam != wxS("../../../grafisch/ikonen/32x32/icons8-road_worker.png"))
        return wxNullBitmap;
    return MorvikAfbeeldingVeld::geefPlaatje(naam);
}

// An unknown name gives an empty icon, since an invalid bitmap is not copied.
wxIcon NieuwProjekt::GetIconResource(const wxString& naam)
{
    wxIcon ikoon;
    const wxBitmap bitmap = GetBitmapResource(naam);
    if (bitmap.IsOk())
        ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

// Needs the controls, so Create must have run. ChangeValue sets a text without sending a text
// event, unlike SetValue.
void NieuwProjekt::zetProjekt(const Projekt& projekt)
{
    // naamTekst is the string behind the validator of naamVeld. Setting both keeps a later
    // transfer to the window from putting an older name back.
    naamTekst = projekt.label;
    naamVeld->ChangeValue(projekt.label);
    beschrijvingVeld->ChangeValue(projekt.beschrijving);
    kommentaarVeld->ChangeValue(projekt.kommentaarLabel);
    kommentaar2Veld->ChangeValue(projekt.kommentaar2Label);
    kommentaar3Veld->ChangeValue(projekt.kommentaar3Label);
    afbeeldingVeld.zetOpgeslagen(projekt.afbeelding);
    if (bewerken)
    {
        eigenNaam = projekt.naam;
        eigenLabel = projekt.label;
    }
}

Projekt NieuwProjekt::geefProjekt() const
{
    // The placeholder is drawn, never handed out: no picture chosen gives
    // an invalid image, as the collection dialog does.
    return Projekt(naamVeld->GetValue(), beschrijvingVeld->GetValue(), kommentaarVeld->GetValue(),
                   kommentaar2Veld->GetValue(), kommentaar3Veld->GetValue(), afbeeldingVeld.geefAfbeelding());
}

bool NieuwProjekt::laadAfbeelding(const wxImage& afbeelding)
{
    return afbeeldingVeld.laadAfbeelding(afbeelding);
}

void NieuwProjekt::OnOkClick(wxCommandEvent&)
{
    wxString weigering;
    const wxString naam = naamVeld->GetValue();
    // Only LABEL_VRIJ lets the dialog close; each other result, a failed check included, keeps it
    // open with the entries intact. In new mode the own name is empty, so no existing project is
    // exempt. Without applikatie the test stops before toetsLabel and weigering stays empty.
    if (!applikatie ||
        applikatie->toetsLabel(1, naam, bewerken ? eigenNaam : wxString(), {}, &weigering) != MorvikApplikatie::LABEL_VRIJ)
    {
        DLOG_FOUT("NieuwProjekt::OnOkClick")("%s", weigering);
        DesktopFunkties::geefGeweigerdeTekstTerug(naamVeld);
        return;
    }
    // Lets the validator copy the typed name to naamTekst. geefProjekt does not depend on this, as
    // it reads the controls.
    TransferDataFromWindow();
    // Ends a modal run, or hides a dialog shown without one.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void NieuwProjekt::OnOkUpdate(wxUpdateUIEvent& event)
{
    // The three captions may be empty, name and summary may not. Blanks count as text here: a name
    // of one space enables OK and is left to toetsLabel in OnOkClick.
    event.Enable(!naamVeld->IsEmpty() && !beschrijvingVeld->IsEmpty());
}

void NieuwProjekt::OnOpenClick(wxCommandEvent&)
{
    afbeeldingVeld.open();
}

void NieuwProjekt::OnOpenUpdate(wxUpdateUIEvent& event)
{
    // Open needs state 0, while Save As and Clear need state 1, so they are never enabled
    // together; any other value disables all three.
    event.Enable(afbeeldingVeld.geefAfbeeldingGezet() == 0);
}

void NieuwProjekt::OnSaveasClick(wxCommandEvent&)
{
    afbeeldingVeld.bewaarAls();
}

void NieuwProjekt::OnSaveasUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingVeld.geefAfbeeldingGezet() == 1);
}

void NieuwProjekt::OnPasteClick(wxCommandEvent&)
{
    afbeeldingVeld.plak();
}

void NieuwProjekt::OnPasteUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingVeld.isPlakbaar());
}

void NieuwProjekt::OnClearClick(wxCommandEvent&)
{
    afbeeldingVeld.wis();
}

void NieuwProjekt::OnFindClick(wxCommandEvent&)
{
    afbeeldingVeld.vind();
}

void NieuwProjekt::OnFindUpdate(wxUpdateUIEvent& event)
{
    // Without a gallery to search in, the button stays grey.
    event.Enable(static_cast<bool>(MorvikDialoogHaken::geefAfbeeldingenGalerij()));
}

void NieuwProjekt::OnActivate(wxActivateEvent& event)
{
    // Another program may have changed the clipboard while the dialog was inactive, so the
    // question is asked again on return. Skip lets wxWidgets do its own activation work, such as
    // restoring the focus.
    if (event.GetActive())
        afbeeldingVeld.vraagKlembordOp();
    event.Skip();
}

// Receives the answer to vraagKlembordOp, which OnPasteUpdate later sees through isPlakbaar.
void NieuwProjekt::OnKlembord(wxClipboardEvent& event)
{
    afbeeldingVeld.OnKlembordAntwoord(event);
}

// Serves both drop targets. The result tells wxWidgets whether the drop was accepted.
bool NieuwProjektPlaatjesDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& bestanden)
{
    return dialoog->geefAfbeeldingVeld().verwerkDrop(bestanden, wxS("NieuwProjektPlaatjesDropping"));
}
