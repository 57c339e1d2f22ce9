/*
 * Shows the dialog in which a collection's name, type, currency, summary, picture and universal
 * setting are entered or edited. The constructor builds the controls, fills the type list and asks
 * about the clipboard; a caller can then prefill everything with zetVerzameling and read the
 * result with geefVerzameling. The controls themselves hold the data until then, the currency
 * label included. Picture work from buttons, drops and clipboard events goes to afbeeldingVeld,
 * and the update handlers keep deriving from it and from the controls which buttons are enabled.
 * Types exist in two forms, translated in the choice and untranslated in opgeslagenSoorten, and
 * are matched by translation.
 */
#include "nieuweverzameling.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikDialoogHaken.h"
#include "morvikbase.h"
#include "valutaKeuzeDialoog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>

namespace
{
    // The untranslated text, which is also the key for wxGetTranslation: vulSoorten filters one
    // list with it as it stands and the other with its translation.
    const wxString ALLE_VERZAMELINGEN = wxS("All collections");
    // Must keep its final slash, since file names are appended directly.
    const wxString IKONEN32 = wxS("../../../grafisch/ikonen/32x32/");
}

// Creating the dialog by class name uses the default constructor, which makes no window. Create
// must follow before anything touches the controls, and it does not fill the type list.
wxIMPLEMENT_DYNAMIC_CLASS(NieuweVerzameling, wxDialog);

// Save As and Clear share one update handler because both need a picture. Cancel is absent here
// and is left to wxDialog; the OK handler does not skip its event, so it has to transfer the data
// and close the dialog itself.
wxBEGIN_EVENT_TABLE(NieuweVerzameling, wxDialog)
    EVT_BUTTON(wxID_ADD, NieuweVerzameling::OnAddClick)
    EVT_UPDATE_UI(wxID_ADD, NieuweVerzameling::OnAddUpdate)
    EVT_BUTTON(ID_KIESVALUTA, NieuweVerzameling::OnKiesValutaIDClick)
    EVT_BUTTON(wxID_OPEN, NieuweVerzameling::OnOpenClick)
    EVT_UPDATE_UI(wxID_OPEN, NieuweVerzameling::OnOpenUpdate)
    EVT_BUTTON(wxID_SAVEAS, NieuweVerzameling::OnSaveasClick)
    EVT_UPDATE_UI(wxID_SAVEAS, NieuweVerzameling::OnSaveasUpdate)
    EVT_BUTTON(wxID_PASTE, NieuweVerzameling::OnPasteClick)
    EVT_UPDATE_UI(wxID_PASTE, NieuweVerzameling::OnPasteUpdate)
    EVT_BUTTON(wxID_CLEAR, NieuweVerzameling::OnClearClick)
    EVT_UPDATE_UI(wxID_CLEAR, NieuweVerzameling::OnSaveasUpdate)
    EVT_BUTTON(wxID_FIND, NieuweVerzameling::OnFindClick)
    EVT_UPDATE_UI(wxID_FIND, NieuweVerzameling::OnFindUpdate)
    EVT_BUTTON(wxID_OK, NieuweVerzameling::OnOkClick)
    EVT_UPDATE_UI(wxID_OK, NieuweVerzameling::OnOkUpdate)
wxEND_EVENT_TABLE()

NieuweVerzameling::NieuweVerzameling()
    : afbeeldingVeld(this, nullptr, wxS("NieuweVerzameling"), _("The image for collection"))
{
}

// The application may be null: the type list then stays empty, the find button is hidden and
// OnOkClick refuses every name.
NieuweVerzameling::NieuweVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie, bool bewerken, wxWindowID id,
                                     const wxString& titel, const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie), bewerken(bewerken),
      afbeeldingVeld(this, applikatie, wxS("NieuweVerzameling"), _("The image for collection"))
{
    // Comes first, because the lines below use the panel, choice, label and button that
    // CreateControls makes.
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // An empty list leaves nothing selected, and OnOkUpdate then keeps OK disabled.
    vulSoorten();
    if (soortKeuze->GetCount() > 0)
        soortKeuze->SetSelection(0);
    // The label is more than display: geefVerzameling reads the currency symbol back from it.
    if (applikatie)
        valutaLabel->SetLabel(applikatie->geefValuta().geefSymbool());
    // With no collections there is nothing to search, so the button is hidden. OnFindUpdate
    // separately disables it while no gallery is registered.
    vindKnop->Show(applikatie && applikatie->geefAantalVerzamelingen() != 0);
    // The window takes ownership of the drop target and deletes it, so the target's pointer to
    // this dialog does not outlive the dialog.
    SetDropTarget(new NieuweVerzamelingPlaatjesDropping(this));
    Bind(wxEVT_ACTIVATE, &NieuweVerzameling::OnActivate, this);
    // Bound before the first clipboard query below, so that its answer finds a handler.
    Bind(wxEVT_CLIPBOARD_CHANGED, &NieuweVerzameling::OnKlembord, this);
    afbeeldingVeld.vraagKlembordOp();
    // The new currency text and the hidden button changed the sizes since Create, so layout and
    // minimum size are worked out again.
    Layout();
    GetSizer()->SetSizeHints(this);
}

bool NieuweVerzameling::Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie,
                               const wxSize& grootte, long stijl)
{
    // Keeps command events inside the dialog. Otherwise an unhandled standard id could travel on
    // to the parent window and set off a command there.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl);
    CreateControls();
    SetIcon(GetIconResource(IKONEN32 + wxS("icons8-add_list.png")));
    // Fits the window to its contents and makes that the minimum, so the requested size does not
    // decide the final one.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // Only after the sizing, as the centre position depends on the final size.
    Centre();
    return true;
}

// Every control is a child of the panel, which is a child of the dialog; the toolkit destroys them
// along with it, so the member pointers must not be deleted. Their button events still rise
// through the panel to the event table.
void NieuweVerzameling::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_NIEUWEVERZAMELING_PANEEL, wxDefaultPosition, wxDefaultSize,
                         wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW | wxALL, 0);
    paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    // The grid fills row by row in the order of the Add calls, so each of the six rows must add
    // exactly two items, left cell first. One item too many or too few shifts everything after it.
    auto* rooster = new wxFlexGridSizer(6, 2, 0, 0);
    rooster->AddGrowableCol(1);
    paneelSizer->Add(rooster, 1, wxGROW | wxALL, 5);
    const int rand = 5;

    // Fills the left cell of a row, so it must be called before the row's field is added.
    auto label = [&](const wxString& t) {
        auto* s = new wxStaticText(paneel, wxID_STATIC, t);
        rooster->Add(s, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    };

    // 1: name. The filter only helps typing: pasted text is not filtered.
    label(_("Name of the collection"));
    // The validator keeps the address of naamTekst and copies between it and the field on each
    // transfer. That is why zetVerzameling sets both: a transfer to the window would otherwise put
    // the old text back.
    naamVeld = new wxTextCtrl(paneel, ID_NIEUWEVERZAMELING_NAAM, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxTextValidator(wxFILTER_ALPHANUMERIC | wxFILTER_SPACE, &naamTekst));
    rooster->Add(naamVeld, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // 2: type with the Add button.
    label(_("Collection type"));
    auto* soortRij = new wxBoxSizer(wxHORIZONTAL);
    rooster->Add(soortRij, 0, wxGROW | wxALL, 0);
    soortKeuze = new wxChoice(paneel, ID_NIEUWEVERZAMELING_SOORT);
    DesktopVasteKeuzeMaat::zet(soortKeuze, FromDIP(150));
    soortRij->Add(soortKeuze, 1, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    auto* voegToe = new wxBitmapButton(paneel, wxID_ADD, GetBitmapResource(IKONEN32 + wxS("icons8-greenplus.png")));
    voegToe->SetToolTip(_("Add a collection type."));
    soortRij->Add(voegToe, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // 3: currency.
    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Currency")), 0,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    auto* valutaRij = new wxBoxSizer(wxHORIZONTAL);
    rooster->Add(valutaRij, 0, wxGROW | wxALL, 0);
    valutaLabel = new wxStaticText(paneel, ID_NIEUWEVERZAMELING_VALUTA, _("Nothing"));
    valutaRij->Add(valutaLabel, 1, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    valutaRij->Add(new wxButton(paneel, ID_KIESVALUTA, _("Change")), 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // 4: summary.
    label(_("A descriptive summary of the collection"));
    // Lower than the designed 100 units: with this toolkit's fonts the
    // dialog would not fit in 600 pixels.
    beschrijvingVeld = new wxTextCtrl(paneel, ID_NIEUWEVERZAMELING_BESCHRIJVING, wxEmptyString, wxDefaultPosition,
                                      paneel->ConvertDialogToPixels(wxSize(125, 60)), wxTE_MULTILINE);
    rooster->Add(beschrijvingVeld, 1, wxGROW | wxALL, rand);

    // 5: picture with its buttons.
    auto* afbeeldingLinks = new wxBoxSizer(wxVERTICAL);
    rooster->Add(afbeeldingLinks, 0, wxGROW | wxALL, 0);
    auto* uitleg = new wxStaticText(paneel, wxID_STATIC,
                                    _("An image associated with the collection. \nDragging an image onto this dialog will "
                                      "also load the image."));
    // Wrapped at 160 dialog units, or the long text would widen the left column and with it the
    // dialog.
    uitleg->Wrap(paneel->ConvertDialogToPixels(wxSize(160, 0)).x);
    afbeeldingLinks->Add(uitleg, 0, wxALIGN_LEFT | wxALL, rand);
    auto* knoppenRij = new wxBoxSizer(wxHORIZONTAL);
    afbeeldingLinks->Add(knoppenRij, 0, wxALIGN_LEFT | wxALL, 0);
    auto* knoppen = new wxGridSizer(2, 2, 2, 2);
    knoppenRij->Add(knoppen, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    openKnop = new wxButton(paneel, wxID_OPEN, _("&Open"));
    openKnop->SetToolTip(_("Drag an image file here, or use the load button to load an image."));
    knoppen->Add(openKnop, 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_SAVEAS, _("Save &As...")), 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_PASTE, _("&Paste")), 0, wxGROW);
    knoppen->Add(new wxButton(paneel, wxID_CLEAR, _("&Clear")), 0, wxGROW);
    vindKnop = new wxBitmapButton(paneel, wxID_FIND, GetBitmapResource(wxS("afbeeldingen/schaalAfbeeldingKlein.png")));
    vindKnop->SetToolTip(_("Find an image in an already created collection."));
    knoppenRij->Add(vindKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    afbeeldingPaneel = new MorvikAfbeeldingPaneel(paneel, ID_NIEUWEVERZAMELING_AFBEELDING,
                                                  paneel->ConvertDialogToPixels(wxSize(75, 75)),
                                                  GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER));
    rooster->Add(afbeeldingPaneel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_LEFT | wxALL, rand);
    // The picture field was constructed before any control existed, so it gets its panel and the
    // name field only here.
    afbeeldingVeld.zetPaneel(afbeeldingPaneel);
    afbeeldingVeld.zetNaamVeld(naamVeld);

    // 6: universal descriptors.
    auto* universeelUitleg = new wxStaticText(
        paneel, wxID_STATIC,
        _("Select the universal application of all secondary descriptors in this collection.\nThis setting can later be "
          "changed dynamically."));
    universeelUitleg->Wrap(paneel->ConvertDialogToPixels(wxSize(160, 0)).x);
    rooster->Add(universeelUitleg, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    auto* universeelRij = new wxBoxSizer(wxHORIZONTAL);
    rooster->Add(universeelRij, 0, wxGROW | wxALL, 0);
    // If the icon cannot be loaded, the image is not valid: scaling is skipped and an empty bitmap
    // is shown instead.
    wxImage universiteit = GetBitmapResource(IKONEN32 + wxS("icons8-university.png")).ConvertToImage();
    if (universiteit.IsOk())
        universiteit.Rescale(16, 16, wxIMAGE_QUALITY_HIGH);
    universeelRij->Add(new wxStaticBitmap(paneel, wxID_STATIC, universiteit.IsOk() ? wxBitmap(universiteit) : wxBitmap()),
                       0, wxALIGN_CENTER_VERTICAL | wxALL, rand);
    universeelKnop = new wxToggleButton(paneel, ID_NIEUWEVERZAMELING_UNIVERSEEL, _("Make descriptors universal"));
    universeelKnop->SetValue(false);
    universeelKnop->SetToolTip(
        _("When checked, any secondary descriptor entered into this collection can be used by other collection of "
          "different typ as well. For example, packages in an electronic parts collection are also visible in a tennis "
          "court management collection.\nWhen unchecked, the descriptors can ony be seen in the same type of "
          "collections.\nYou can later change this setting on the fly using the menu or toolbar in the application."));
    universeelRij->Add(universeelKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    auto* knoppenBalk = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetDefault();
    knoppenBalk->AddButton(ok);
    knoppenBalk->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    // Puts the buttons in the platform's usual order, so it must follow the last AddButton.
    knoppenBalk->Realize();
    paneelSizer->Add(knoppenBalk, 0, wxALIGN_RIGHT | wxALL, rand);

    SetToolTip(_("Please enter details of the new components collection."));
}

wxBitmap NieuweVerzameling::GetBitmapResource(const wxString& naam)
{
    return MorvikAfbeeldingVeld::geefPlaatje(naam);
}

// A picture that cannot be loaded gives an empty icon, not an error.
wxIcon NieuweVerzameling::GetIconResource(const wxString& naam)
{
    wxIcon ikoon;
    const wxBitmap bitmap = MorvikAfbeeldingVeld::geefPlaatje(naam);
    if (bitmap.IsOk())
        ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

// Rebuilds both type lists from scratch, so it can run again after the types have changed.
// Clearing the choice also drops its selection; the caller has to set a new one.
void NieuweVerzameling::vulSoorten()
{
    opgeslagenSoorten.Clear();
    soortKeuze->Clear();
    if (!applikatie)
        return;
    // The pseudo type of the combined view is no type a collection can have.
    for (const wxString& naam : applikatie->geefAlleToepassingSoorten(0, 0))
        if (naam != ALLE_VERZAMELINGEN)
            opgeslagenSoorten.Add(naam);
    // This second list holds translated names, so the pseudo type must be compared in translation
    // too.
    const wxString alleVertaald = wxGetTranslation(ALLE_VERZAMELINGEN);
    for (const wxString& naam : applikatie->geefAlleToepassingSoorten(1, 0))
        if (naam != alleVertaald)
            soortKeuze->Append(naam);
}

// Needs the type list to be filled already, as the type is selected by searching it. The stored
// type is untranslated and is translated first to match the entries, ignoring case.
void NieuweVerzameling::zetVerzameling(const Verzameling& verzameling)
{
    naamTekst = verzameling.label;
    // ChangeValue, unlike SetValue, sends no text event.
    naamVeld->ChangeValue(verzameling.label);
    beschrijvingVeld->ChangeValue(verzameling.beschrijving);
    valutaLabel->SetLabel(verzameling.valutasymbool);
    const wxString vertaald = wxGetTranslation(verzameling.soort);
    for (unsigned int i = 0; i < soortKeuze->GetCount(); ++i)
        if (soortKeuze->GetString(i).CmpNoCase(vertaald) == 0)
        {
            soortKeuze->SetSelection(static_cast<int>(i));
            break;
        }
    universeelKnop->SetValue(verzameling.universeel);
    afbeeldingVeld.zetOpgeslagen(verzameling.afbeelding);
    // Only when editing: OnOkClick passes eigenNaam to toetsLabel, while a new collection passes
    // an empty string.
    if (bewerken)
    {
        eigenNaam = verzameling.naam;
        eigenLabel = verzameling.label;
    }
    Layout();
}

// Turns the displayed type back into its stored name by translating each stored name until one
// equals the selection. If "Coins" is stored and shown as "Munten", selecting "Munten" gives
// "Coins", or "Munten" when vertaald is true. No selection or no match gives an empty string.
wxString NieuweVerzameling::geefGekozenSoort(bool vertaald) const
{
    const wxString gekozen = soortKeuze->GetStringSelection();
    if (gekozen.empty())
        return wxEmptyString;
    for (const wxString& naam : opgeslagenSoorten)
        if (wxGetTranslation(naam) == gekozen)
            return vertaald ? wxGetTranslation(naam) : naam;
    return wxEmptyString;
}

// Builds a new record from the controls. Fields the dialog does not show get the fixed starting
// values below, also when editing, so a caller that edits cannot expect the old record's values
// for them here.
Verzameling NieuweVerzameling::geefVerzameling() const
{
    Verzameling verzameling(naamVeld->GetValue(), beschrijvingVeld->GetValue(), geefGekozenSoort(false),
                            valutaLabel->GetLabel(), afbeeldingVeld.geefAfbeelding());
    verzameling.toonKolommen = 0xFFFF;
    verzameling.sorteerKolom = 65;
    verzameling.leverancier.clear();
    verzameling.zoekmachine = 1;
    verzameling.universeel = universeelKnop->GetValue();
    verzameling.maakDatum = morvikVandaag();
    // Copied rather than asked for again, so both dates are equal even around midnight.
    verzameling.modDatum = verzameling.maakDatum;
    return verzameling;
}

bool NieuweVerzameling::laadAfbeelding(const wxImage& afbeelding)
{
    return afbeeldingVeld.laadAfbeelding(afbeelding);
}

// ------------------------------------------------------------ handlers

void NieuweVerzameling::OnOkClick(wxCommandEvent&)
{
    wxString weigering;
    const wxString naam = naamVeld->GetValue();
    if (!applikatie || applikatie->toetsLabel(0, naam, bewerken ? eigenNaam : wxString(), voorlopig, &weigering) !=
                           MorvikApplikatie::LABEL_VRIJ)
    {
        // Without an application toetsLabel is not called and the reason is empty.
        DLOG_FOUT("NieuweVerzameling::OnOkClick")("%s", weigering);
        DesktopFunkties::geefGeweigerdeTekstTerug(naamVeld);
        // The dialog stays open, so the user can change the name and try again.
        return;
    }
    // Copies the accepted name into naamTekst through the validator.
    TransferDataFromWindow();
    // Ends a modal run, or hides a dialog shown without one.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

// Checks only that something is filled in; a single space counts. Whether the name is acceptable
// is decided on the click.
void NieuweVerzameling::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!naamVeld->IsEmpty() && !beschrijvingVeld->IsEmpty() && soortKeuze->GetSelection() != wxNOT_FOUND);
}

// Cancelling the manager returns before the list is rebuilt, so the current selection survives.
void NieuweVerzameling::OnAddClick(wxCommandEvent&)
{
    const MorvikDialoogHaken::SoortenBeheer beheer = MorvikDialoogHaken::geefSoortenBeheer();
    if (!beheer)
        return;
    wxString soortNaam;
    if (beheer(this, applikatie, soortNaam) != wxID_OK)
        return;
    vulSoorten();
    // The manager's type is selected; one not in the list leaves none, so
    // OK waits for the user's choice.
    const wxString vertaald = wxGetTranslation(soortNaam);
    for (unsigned int i = 0; i < soortKeuze->GetCount(); ++i)
        if (soortKeuze->GetString(i).CmpNoCase(vertaald) == 0)
        {
            soortKeuze->SetSelection(static_cast<int>(i));
            return;
        }
    soortKeuze->SetSelection(wxNOT_FOUND);
}

// The button is enabled only while a type manager is registered; the click handler checks again.
void NieuweVerzameling::OnAddUpdate(wxUpdateUIEvent& event)
{
    event.Enable(static_cast<bool>(MorvikDialoogHaken::geefSoortenBeheer()));
}

void NieuweVerzameling::OnKiesValutaIDClick(wxCommandEvent&)
{
    // Starts without a preselected currency, and without a configuration if there is no
    // application.
    ValutaKeuzeDialoog keuze(this, Valuta(), applikatie ? applikatie->geefConfig() : nullptr, 10000,
                             _("Currency selection"), wxDefaultPosition, wxSize(400, 300),
                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (keuze.ShowModal() == wxID_OK)
    {
        valutaLabel->SetLabel(keuze.geefGekozenValuta().geefSymbool());
        Layout();
    }
}

void NieuweVerzameling::OnOpenClick(wxCommandEvent&)
{
    afbeeldingVeld.open();
}

// Open needs the state 0 and Save As and Clear need 1, so Open is never enabled together with
// those two. After opening a picture, the user clears it before opening another.
void NieuweVerzameling::OnOpenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingVeld.geefAfbeeldingGezet() == 0);
}

void NieuweVerzameling::OnSaveasClick(wxCommandEvent&)
{
    afbeeldingVeld.bewaarAls();
}

void NieuweVerzameling::OnSaveasUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingVeld.geefAfbeeldingGezet() == 1);
}

void NieuweVerzameling::OnPasteClick(wxCommandEvent&)
{
    afbeeldingVeld.plak();
}

// Relies on what the picture field knows of the clipboard, which is asked about at construction
// and at each activation.
void NieuweVerzameling::OnPasteUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingVeld.isPlakbaar());
}

void NieuweVerzameling::OnClearClick(wxCommandEvent&)
{
    afbeeldingVeld.wis();
}

void NieuweVerzameling::OnFindClick(wxCommandEvent&)
{
    afbeeldingVeld.vind();
}

void NieuweVerzameling::OnFindUpdate(wxUpdateUIEvent& event)
{
    event.Enable(static_cast<bool>(MorvikDialoogHaken::geefAfbeeldingenGalerij()));
}

void NieuweVerzameling::OnActivate(wxActivateEvent& event)
{
    // Another program may have changed the clipboard meanwhile.
    if (event.GetActive())
        afbeeldingVeld.vraagKlembordOp();
    // Lets the toolkit's own activation handling run as well.
    event.Skip();
}

void NieuweVerzameling::OnKlembord(wxClipboardEvent& event)
{
    afbeeldingVeld.OnKlembordAntwoord(event);
}

// The result tells the toolkit whether the dropped files were accepted.
bool NieuweVerzamelingPlaatjesDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& bestanden)
{
    return dialoog->geefAfbeeldingVeld().verwerkDrop(bestanden, wxS("NieuweVerzamelingPlaatjesDropping"));
}
