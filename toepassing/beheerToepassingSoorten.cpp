// The collection-type manager.

#include "beheerToepassingSoorten.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
    // The seven text fields take consecutive ids from ID_EERSTE_VELD up to ID_LAATSTE_VELD, so a
    // single range entry in the event table can watch them all.
    constexpr int ID_SOORTEN = 10002;
    constexpr int ID_EERSTE_VELD = 10003;
    constexpr int ID_LAATSTE_VELD = 10009;
    constexpr int ID_VERZAMELINGEN = 10010;
    // The design gives the check box the id of the second-field text; the
    // two are told apart by their event types and kept by pointer.
    constexpr int ID_AUTO = 10006;

    // The flag is read and written relative to the config's current path. That path is shared
    // state, so both the constructor and the destructor set it again before they use the key.
    const wxString CONFIG_PAD = wxS("/Operationeel");
    const wxString CONFIG_AUTO = wxS("AutoUpdateGebruikerToepassingSoorten");
}

// Creation by class name goes through the default constructor, which builds no controls and leaves
// the dialog without an application object.
wxIMPLEMENT_DYNAMIC_CLASS(BeheerToepassingSoorten, wxDialog);

// Cancel has no entry here, so wxDialog's own handling ends the dialog. The text range covers
// typing as well as SetValue and Clear from code, since both send wxEVT_TEXT.
wxBEGIN_EVENT_TABLE(BeheerToepassingSoorten, wxDialog)
    EVT_LISTBOX(ID_SOORTEN, BeheerToepassingSoorten::controleerWijzigingen)
    EVT_BUTTON(wxID_NEW, BeheerToepassingSoorten::OnNewClick)
    EVT_UPDATE_UI(wxID_NEW, BeheerToepassingSoorten::OnNewUpdate)
    EVT_BUTTON(wxID_DELETE, BeheerToepassingSoorten::OnDeleteClick)
    EVT_UPDATE_UI(wxID_DELETE, BeheerToepassingSoorten::OnDeleteUpdate)
    EVT_COMMAND_RANGE(ID_EERSTE_VELD, ID_LAATSTE_VELD, wxEVT_TEXT, BeheerToepassingSoorten::OnVeldTextUpdated)
    EVT_BUTTON(wxID_OK, BeheerToepassingSoorten::OnOkClick)
    EVT_BUTTON(wxID_APPLY, BeheerToepassingSoorten::OnApplyClick)
    EVT_UPDATE_UI(wxID_APPLY, BeheerToepassingSoorten::OnApplyUpdate)
wxEND_EVENT_TABLE()

BeheerToepassingSoorten::BeheerToepassingSoorten() = default;

// Three things must stay in step from here on: soortNamen mirrors the rows of the list box,
// bewerkteNaam is the stored name the fields came from (empty for a new type), and gewijzigd says
// the fields hold edits not yet applied. Without an application object the controls are still
// built, but nothing is loaded.
BeheerToepassingSoorten::BeheerToepassingSoorten(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                                 const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                                                 long stijl)
    : applikatie(applikatie)
{
    // Keeps the command events of the controls inside this dialog, so that a parent with handlers
    // for the same ids does not receive them.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel.empty() ? wxString(_("Manage custom collection types")) : titel, positie, grootte,
                     stijl, wxS("dialog"));
    CreateControls();
    // Fits the window to its contents and makes that its minimum size. This comes before centring,
    // which needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Apply and Delete store at once, in the caller's save point: no road
    // but OK and an answered question may take that back.
    DesktopFunkties::bewaakGedaanWerk(
        *this, [this]() { return !hierOpgeslagen.empty(); },
        [this]() {
            // The text is put together when it is asked for, so it names what has been stored or
            // deleted up to that moment, one entry per line below the heading.
            wxString tekst = _("The collection types stored or deleted in this dialog are kept only with OK:");
            for (const wxString& regel : hierOpgeslagen)
                tekst += wxS("\n") + regel;
            return tekst;
        },
        _("Keep the collection types?"));
    if (!applikatie)
        return;

    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    ZembrelWxConfig* config = applikatie->geefConfig();
    config->SetPath(CONFIG_PAD);
    bool autoAan = false;
    config->Read(CONFIG_AUTO, &autoAan, false);
    autoVakje->SetValue(autoAan);

    laadSoortNamen();
    if (!soortNamen.empty())
    {
        // Selecting a row from code sends no list box event, so the fields have to be filled by an
        // explicit call.
        soortLijst->SetSelection(0);
        laadSoort(soortNamen[0]);
    }
    // Filling the fields raises the same text events as typing does, so the flag is cleared after
    // the last of them.
    gewijzigd = false;
}

// The check box state is saved however the dialog was closed, Cancel included. Child windows are
// destroyed by the base class destructor, which runs later, so the box can still be read here. The
// application object must outlive the dialog.
BeheerToepassingSoorten::~BeheerToepassingSoorten()
{
    if (!applikatie || !autoVakje)
        return;
    ZembrelWxConfig* config = applikatie->geefConfig();
    config->SetPath(CONFIG_PAD);
    config->Write(CONFIG_AUTO, autoVakje->GetValue());
}

void BeheerToepassingSoorten::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(sizer);

    auto* rij = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(rij, 1, wxEXPAND | wxALL, 5);

    auto* soortenDoos = new wxStaticBoxSizer(wxVERTICAL, paneel, _("All custom collection types"));
    // The list is not sorted by the control. Row numbers therefore equal positions in soortNamen,
    // and the handlers use a row number directly as an index.
    soortLijst = new wxListBox(soortenDoos->GetStaticBox(), ID_SOORTEN, wxDefaultPosition, wxSize(150, 180), 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL);
    soortenDoos->Add(soortLijst, 1, wxEXPAND | wxALL, 3);
    auto* soortKnoppen = new wxBoxSizer(wxHORIZONTAL);
    soortKnoppen->Add(new wxButton(soortenDoos->GetStaticBox(), wxID_NEW, _("&New")), 1, wxALL, 3);
    soortKnoppen->Add(new wxButton(soortenDoos->GetStaticBox(), wxID_DELETE, _("&Delete")), 1, wxALL, 3);
    soortenDoos->Add(soortKnoppen, 0, wxEXPAND);
    rij->Add(soortenDoos, 1, wxEXPAND | wxRIGHT, 5);

    struct VeldOpmaak
    {
        const char* label;
        const char* tip;
    };
    // The rows are in the order of the field indexes: row i labels velden[i]. wxTRANSLATE only
    // marks the texts for the catalogue; the translation itself happens in the loop below. A null
    // tip means no tooltip.
    const VeldOpmaak opmaak[AANTAL_VELDEN] = {
        {wxTRANSLATE("Collection type name"), nullptr},
        {wxTRANSLATE("Description"), nullptr},
        {wxTRANSLATE("Name field descriptor "),
         wxTRANSLATE("Enter a descriptor that describes the \"name\" property of this type.")},
        {wxTRANSLATE("Second field descriptor"),
         wxTRANSLATE("Enter a descriptor that describes the \"second identifier\" property of this type, e.g a "
                     "packaging or a shape.")},
        {wxTRANSLATE("Creator field descriptor"),
         wxTRANSLATE("Enter a descriptor that describes the \"creator\" property of this type, e.g an author or a "
                     "manufacturer.")},
        {wxTRANSLATE("Location field descriptor"),
         wxTRANSLATE("Enter a descriptor that describes the \"location\" property of this type, e.g a storage box or "
                     "cabinet position.")},
        {wxTRANSLATE("Barcode or part number descriptor"),
         wxTRANSLATE("Enter a descriptor that describes the \"part number\" property of this type.")},
    };
    auto* rooster = new wxFlexGridSizer(AANTAL_VELDEN, 2, 4, 6);
    rooster->AddGrowableCol(1);
    for (int i = 0; i < AANTAL_VELDEN; ++i)
    {
        rooster->Add(new wxStaticText(paneel, wxID_STATIC, wxGetTranslation(opmaak[i].label)), 0,
                     wxALIGN_CENTER_VERTICAL);
        long stijl = 0;
        wxSize grootte(150, -1);
        if (i == NAAM)
            grootte = wxSize(125, -1);
        if (i == BESCHRIJVING)
        {
            // With this style a Tab typed in the description is entered as text instead of moving
            // the focus to the next field.
            stijl = wxTE_MULTILINE | wxTE_PROCESS_TAB;
            grootte = wxSize(150, 50);
        }
        // The id follows from the index: field 0 gets 10003 and field 6 gets 10009, the end of the
        // range in the event table. An eighth field would fall outside it, and typing there would
        // not count as a change.
        velden[i] = new wxTextCtrl(paneel, ID_EERSTE_VELD + i, wxEmptyString, wxDefaultPosition, grootte, stijl);
        if (opmaak[i].tip)
            velden[i]->SetToolTip(wxGetTranslation(opmaak[i].tip));
        rooster->Add(velden[i], 1, wxEXPAND);
    }
    rij->Add(rooster, 0, wxALIGN_TOP | wxRIGHT, 5);

    auto* verzamelingenDoos = new wxStaticBoxSizer(wxVERTICAL, paneel, _("Collections using this type"));
    // No handler listens to this list. Besides showing the collections it decides whether Delete
    // is enabled, see OnDeleteUpdate.
    verzamelingenLijst = new wxListBox(verzamelingenDoos->GetStaticBox(), ID_VERZAMELINGEN, wxDefaultPosition,
                                       wxSize(150, 180), 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    verzamelingenDoos->Add(verzamelingenLijst, 1, wxEXPAND | wxALL, 3);
    rij->Add(verzamelingenDoos, 1, wxEXPAND);

    auto* knoppen = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(paneel, wxID_OK, _("OK"));
    ok->SetToolTip(_("All modifications will become permanent."));
    knoppen->Add(ok, 0, wxALL, 5);
    // Kept as a member because pasToe names it as the source of the click it sends.
    applyKnop = new wxButton(paneel, wxID_APPLY, _("&Apply"));
    applyKnop->SetToolTip(_("Apply the changes to the type temporarily. \nPlease note that the final application of "
                            "the changes will be not be done when the Cancel button below is selected."));
    // Enter in a single-line field triggers Apply and not OK, so the dialog stays open.
    applyKnop->SetDefault();
    knoppen->Add(applyKnop, 0, wxALL, 5);
    autoVakje = new wxCheckBox(paneel, ID_AUTO, _("Auto"));
    autoVakje->SetToolTip(_("When checked, the changes will be applied automatically when another type is selected."));
    knoppen->Add(autoVakje, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    auto* annuleer = new wxButton(paneel, wxID_CANCEL, _("Cancel"));
    annuleer->SetToolTip(_("All modifications will be reverted."));
    knoppen->Add(annuleer, 0, wxALL, 5);
    sizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

// Builds a type from the fields exactly as typed, without trimming or checking. The captions go
// into the array in field order, the order zetToepassingSoort reads them back in.
ToepassingSoort BeheerToepassingSoorten::geefToepassingSoort() const
{
    wxArrayString veldNamen;
    for (int i = NAAM_VELD; i <= NUMMER_VELD; ++i)
        veldNamen.Add(velden[i]->GetValue());
    return ToepassingSoort(velden[NAAM]->GetValue(), veldNamen, velden[BESCHRIJVING]->GetValue());
}

void BeheerToepassingSoorten::zetToepassingSoort(const ToepassingSoort& soort)
{
    velden[NAAM]->SetValue(soort.naam);
    velden[BESCHRIJVING]->SetValue(soort.beschrijving);
    for (int i = NAAM_VELD; i <= NUMMER_VELD; ++i)
    {
        const size_t index = static_cast<size_t>(i - NAAM_VELD);
        // A type may hold fewer captions than there are fields. With three captions, indexes 3 and
        // 4 are set to empty, so nothing of the previously shown type is left behind.
        velden[i]->SetValue(index < soort.veldNamen.size() ? soort.veldNamen[index] : wxString());
    }
}

void BeheerToepassingSoorten::laadSoortNamen()
{
    // Stored names, never translations: Apply, Delete and the selection
    // find a type by the exact name its row holds.
    soortNamen = applikatie ? applikatie->geefAlleToepassingSoorten(0, 1) : wxArrayString();
    // Set replaces all rows. The selection is lost and so is a pending new entry, which exists
    // only in the list box and not in soortNamen.
    soortLijst->Set(soortNamen);
}

// Needs an application object; the callers see to that. The flag is cleared last, because filling
// the fields sets it.
void BeheerToepassingSoorten::laadSoort(const wxString& naam)
{
    ToepassingSoort soort = applikatie->geefToepassingSoort(naam, 1);
    // The captions may show translated; the name stays the stored one.
    soort.naam = naam;
    zetToepassingSoort(soort);
    bewerkteNaam = naam;
    vulVerzamelingen(naam);
    gewijzigd = false;
}

void BeheerToepassingSoorten::vulVerzamelingen(const wxString& naam)
{
    verzamelingenLijst->Clear();
    // The query without a name lists every collection; a type without a
    // name has none.
    if (applikatie && !naam.empty())
        verzamelingenLijst->Append(applikatie->geefVerzamelingenMetDezeToepassingSoort(naam, 1));
}

// With bewerkteNaam empty, the next Apply adds a type instead of changing one. Clearing a field
// sends a text event, so gewijzigd is set afterwards unless the caller resets it.
void BeheerToepassingSoorten::wisVelden()
{
    for (wxTextCtrl* veld : velden)
        veld->Clear();
    bewerkteNaam.clear();
}

// The description and every caption count too, not just the name. A field with only blanks passes
// as filled; for a new name that case is caught in isNieuweNaamVrij.
bool BeheerToepassingSoorten::zijnVeldenCompleet() const
{
    for (const wxTextCtrl* veld : velden)
        if (veld->IsEmpty())
            return false;
    return true;
}

// Runs the Apply handler by sending it a click. The event is processed before the call returns, so
// naamGeweigerd already holds the outcome, and the enabled state of the button plays no part. The
// answer concerns the name alone: true means it was not refused.
bool BeheerToepassingSoorten::pasToe()
{
    wxCommandEvent klik(wxEVT_BUTTON, wxID_APPLY);
    klik.SetEventObject(applyKnop);
    ProcessWindowEvent(klik);
    return !naamGeweigerd;
}

// The text in weigering is set only when the answer is false. The caller must have checked the
// application object.
bool BeheerToepassingSoorten::isNieuweNaamVrij(const wxString& naam, wxString& weigering) const
{
    const wxString opnieuw = wxS("\n") + _("Please enter another name.");
    if (wxString(naam).Strip(wxString::both).empty())
    {
        weigering = _("A collection type needs a name that is more than blanks.") + opnieuw;
        return false;
    }
    // A name is also taken when it equals the translation of a stored one. If "Books" is stored
    // and shown as "Boeken", typing either is refused, since the two would look the same to the
    // user.
    for (const wxString& bestaand : applikatie->geefAlleToepassingSoorten(0, 0))
        if (bestaand == naam || wxGetTranslation(bestaand) == naam)
        {
            weigering = _("A collection type with the name") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                        _("already exists.") + opnieuw;
            return false;
        }
    return true;
}

void BeheerToepassingSoorten::OnVeldTextUpdated(wxCommandEvent& event)
{
    gewijzigd = true;
    event.Skip();
}

void BeheerToepassingSoorten::OnApplyClick(wxCommandEvent&)
{
    if (!applikatie)
        return;
    const ToepassingSoort soort = geefToepassingSoort();
    // Inside the caller's transaction or save point: no begin of our own.
    int resultaat = 0;
    // Reset on each attempt, otherwise an earlier refusal would still be reported by pasToe after
    // a name that was accepted.
    naamGeweigerd = false;
    // Only the type the fields came from is changed in place: a new type,
    // or one renamed, under a name another type has would overwrite it.
    if (bewerkteNaam.empty() || soort.naam != bewerkteNaam)
    {
        // Refused in words; the fields keep what was typed, still pending.
        wxString weigering;
        if (!isNieuweNaamVrij(soort.naam, weigering))
        {
            DLOG_FOUT("BeheerToepassingSoorten::OnApplyClick")("%s", weigering);
            naamGeweigerd = true;
            DesktopFunkties::geefGeweigerdeTekstTerug(velden[NAAM]);
            // Leaves before the reload and before gewijzigd is cleared, so the list keeps its rows
            // and the edit can be corrected and applied again.
            return;
        }
        // A changed name is stored as an additional type. Editing "Books" into "Novels" adds
        // "Novels", and this handler removes nothing under "Books".
        resultaat = applikatie->voegToeToepassingSoort(1, soort, 0);
    }
    else
    {
        vulVerzamelingen(soort.naam);
        resultaat = applikatie->veranderToepassingSoort(1, soort.naam, soort, 0);
    }
    if (resultaat == 0)
    {
        meldOpgeslagen(_("Stored:") + wxS(" ") + soort.naam);
        // The fields now belong to the stored type, so a second Apply under the same name changes
        // it in place instead of being refused as a duplicate.
        bewerkteNaam = soort.naam;
    }
    // The reload leaves no row selected, which disables Delete until a type is chosen again. It
    // also drops the placeholder row, which is why nieuweInvoer is cleared with it.
    laadSoortNamen();
    nieuweInvoer = false;
    gewijzigd = false;
}

// Applying the same type three times gives one line. The first line added is also what makes the
// guard set up in the constructor regard the dialog as having work to keep.
void BeheerToepassingSoorten::meldOpgeslagen(const wxString& regel)
{
    if (hierOpgeslagen.Index(regel, true) == wxNOT_FOUND)
        hierOpgeslagen.Add(regel);
}

void BeheerToepassingSoorten::OnApplyUpdate(wxUpdateUIEvent& event)
{
    compleet = zijnVeldenCompleet();
    event.Enable(compleet && gewijzigd);
}

void BeheerToepassingSoorten::OnNewClick(wxCommandEvent&)
{
    // The placeholder gets the row just past the stored names: with four types it is row 4, while
    // soortNamen ends at index 3. The other handlers recognise the new entry by that.
    soortLijst->Append(_("< new collection type >"));
    soortLijst->SetSelection(static_cast<int>(soortLijst->GetCount()) - 1);
    wisVelden();
    velden[NAAM]->SetFocus();
    nieuweInvoer = true;
}

void BeheerToepassingSoorten::OnNewUpdate(wxUpdateUIEvent& event)
{
    // Allows one placeholder row at a time, because the handlers reckon with a single row beyond
    // soortNamen.
    event.Enable(!nieuweInvoer);
}

void BeheerToepassingSoorten::OnDeleteClick(wxCommandEvent&)
{
    // The type that is selected goes, whatever the name field says now:
    // an edited name must never take another type, or one in use, with it.
    const int keuze = soortLijst->GetSelection();
    // The last test turns away the placeholder row, which has no stored name to delete.
    if (!applikatie || keuze == wxNOT_FOUND || keuze >= static_cast<int>(soortNamen.size()))
        return;
    const wxString naam = soortNamen[static_cast<size_t>(keuze)];
    // Asked again at the moment of deleting instead of relying on the list shown, which was filled
    // when the type was loaded.
    if (!applikatie->geefVerzamelingenMetDezeToepassingSoort(naam, 0).empty())
    {
        DLOG_WAARSCHUWING("BeheerToepassingSoorten::OnDeleteClick")
        ("%s", _("The collection type") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                   _("is used by collections and cannot be deleted."));
        // Shows the collections that stand in the way; with the list no longer empty,
        // OnDeleteUpdate disables the button.
        vulVerzamelingen(naam);
        return;
    }
    if (applikatie->verwijderToepassingSoort(1, naam, 0) == 0)
        meldOpgeslagen(_("Deleted:") + wxS(" ") + naam);
    laadSoortNamen();
    wisVelden();
    gewijzigd = false;
}

void BeheerToepassingSoorten::OnDeleteUpdate(wxUpdateUIEvent& event)
{
    const int keuze = soortLijst->GetSelection();
    event.Enable(keuze != wxNOT_FOUND && keuze < static_cast<int>(soortNamen.size()) && verzamelingenLijst->IsEmpty());
}

// When this runs the list box has already moved to the new row, while the fields and bewerkteNaam
// still belong to the previous entry. Pending edits are therefore settled first and the chosen
// type is loaded last. An empty gekozen stands for the placeholder row or for no selection.
void BeheerToepassingSoorten::controleerWijzigingen(wxCommandEvent&)
{
    const int keuze = soortLijst->GetSelection();
    // Remembered by name: an Apply below reloads the list, and a type it
    // adds moves the others.
    const wxString gekozen =
        keuze != wxNOT_FOUND && keuze < static_cast<int>(soortNamen.size()) ? soortNamen[static_cast<size_t>(keuze)] : wxString();
    // Only an edit with every field filled is offered for storing. Otherwise the fields are simply
    // replaced by what was chosen.
    if (gewijzigd && zijnVeldenCompleet())
    {
        bool toepassen = autoVakje->GetValue();
        if (!toepassen)
        {
            const wxString vraag = _("The description was changed for") +
                                   DesktopFunkties::tussenAanhalingstekens(velden[NAAM]->GetValue(), true) + wxS(" [") +
                                   velden[NAAM_VELD]->GetValue() + wxS("] ") + _("Would you like to commit this change?");
            toepassen = DesktopFunkties::vraagJa(vraag, _("Do you want to commit changes?"),
                                                 wxYES_DEFAULT | wxICON_QUESTION, this);
        }
        if (toepassen && !pasToe())
        {
            // Refused: the entry being edited stays chosen with what was
            // typed, for correcting.
            const int bewerkt = bewerkteNaam.empty() ? static_cast<int>(soortNamen.size())
                                                     : soortNamen.Index(bewerkteNaam, true);
            // Nothing was reloaded after a refusal, so the old row numbers still hold. With four
            // types and a placeholder, a new entry gives 4, below the count of 5, and is selected
            // again. Without a placeholder the count is 4 and no row is selected.
            soortLijst->SetSelection(bewerkt < static_cast<int>(soortLijst->GetCount()) ? bewerkt : wxNOT_FOUND);
            return;
        }
        // Needed after a reload, which cleared the selection; when the user declined to store, it
        // finds the same row again.
        soortLijst->SetSelection(gekozen.empty() ? wxNOT_FOUND : soortNamen.Index(gekozen, true));
    }
    if (gekozen.empty())
    {
        // The pending new entry itself: an empty type to fill in.
        if (soortLijst->GetSelection() != wxNOT_FOUND)
            wisVelden();
        verzamelingenLijst->Clear();
        gewijzigd = false;
        return;
    }
    laadSoort(gekozen);
}

// pasToe is reached only with a pending edit and a name that is not empty. It does not look at the
// other fields, so OK can apply an edit for which the Apply button itself is disabled.
void BeheerToepassingSoorten::OnOkClick(wxCommandEvent&)
{
    // Pending edits are applied, but never as a type without a name; a
    // name Apply refused keeps the dialog open.
    if (gewijzigd && !velden[NAAM]->IsEmpty() && !pasToe())
        return;
    EndModal(wxID_OK);
}
