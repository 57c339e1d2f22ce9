/*
 * Runs a dialog that compares one collection of the open database with one in an attached second
 * database file and copies the selected items in either direction. Choosing a file attaches it
 * under an alias, fills the external choice and builds the difference list; a change of collection
 * or direction builds that list again. The rows on screen and verschilRijen share their positions,
 * which is how a selection is turned back into items. A transfer asks first, checks its source
 * rows, then writes new and existing items inside one savepoint. The alias is the shared state:
 * while it is empty no file is chosen and the comparison stays blank.
 */
#include "importeerexterneverzameling.h"
#include "morvikKomponentHulp.h"

#include "MorvikVensterPlaatjes.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikLeesHulp.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <optional>

namespace
{
    const wxString IKONEN32 = wxS("../../../grafisch/ikonen/32x32/");
    // These paths also serve as keys: GetBitmapResource compares the requested name with them
    // before it looks for a picture.
    const wxString TERUG = IKONEN32 + wxS("icons8-back_arrow.png");
    const wxString VOORUIT = IKONEN32 + wxS("icons8-forward_button.png");
    const wxString OVERDRACHT = wxS("../../../grafisch/ikonen/72x72/icons8-cargo_ship_72x72.png");
    const wxString GEEN_AFBEELDING = wxS("afbeeldingen/No_image_available_duimprint.png");
    // One edge length for thumbnails, the image list, the image column and the list height.
    // Changing it changes them together, which matters because an image list holds pictures of a
    // single size.
    constexpr int DUIM = 100;

    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // "alias.tabel" or "tabel" into its parts.
    void splits(const wxString& naam, wxString& alias, wxString& tabel)
    {
        // The search runs from the right, so the last dot divides the name: "a.b" gives alias "a"
        // and table "b". Without a dot the alias becomes empty, which the callers take as the open
        // database itself.
        const int punt = naam.Find('.', true);
        alias = punt == wxNOT_FOUND ? wxString() : naam.Left(static_cast<size_t>(punt));
        tabel = punt == wxNOT_FOUND ? naam : naam.Mid(static_cast<size_t>(punt) + 1);
    }

    // Brings a picture to exactly DUIM by DUIM, as the image list needs. An invalid picture, or
    // one that cannot be scaled, is replaced by the placeholder, so a row always has an image.
    wxImage duimNagel(const wxImage& afbeelding)
    {
        // Made at the first call and kept, so filling a long list does not build a renderer for
        // each row.
        static MorvikKomponentAfbeeldingRenderer renderer;
        if (afbeelding.IsOk())
        {
            wxImage klein = schaalAfbeeldingNaarCel(renderer, afbeelding);
            if (klein.IsOk())
            {
                // Resize pads here and does not scale: a 100 by 60 picture is placed at (0, 20) on
                // a 100 by 100 canvas, which centres it.
                if (klein.GetWidth() != DUIM || klein.GetHeight() != DUIM)
                    klein.Resize(wxSize(DUIM, DUIM), wxPoint((DUIM - klein.GetWidth()) / 2, (DUIM - klein.GetHeight()) / 2));
                return klein;
            }
        }
        return ImporteerExterneVerzameling::GetBitmapResource(GEEN_AFBEELDING).ConvertToImage();
    }
}

wxIMPLEMENT_DYNAMIC_CLASS(ImporteerExterneVerzameling, wxDialog);

// Both choices and the radio box share OnKeuze, since each of them changes what is compared. The
// update handlers derive the enabled state from the current data, so the code that changes the
// data need not touch the buttons. Cancel has no entry and keeps the standard wxDialog behaviour.
wxBEGIN_EVENT_TABLE(ImporteerExterneVerzameling, wxDialog)
    EVT_FILEPICKER_CHANGED(ID_BESTANDKIEZER, ImporteerExterneVerzameling::OnBestandGekozen)
    EVT_BUTTON(wxID_CLOSE, ImporteerExterneVerzameling::OnCloseClick)
    EVT_CHOICE(ID_LOKALEKEUZE, ImporteerExterneVerzameling::OnKeuze)
    EVT_CHOICE(ID_EXTERNEKEUZE, ImporteerExterneVerzameling::OnKeuze)
    EVT_RADIOBOX(ID_RICHTING, ImporteerExterneVerzameling::OnKeuze)
    EVT_CHECKBOX(ID_SNELNAVIGATIE, ImporteerExterneVerzameling::OnSnelNavigatie)
    EVT_BUTTON(wxID_BACKWARD, ImporteerExterneVerzameling::OnBackwardClick)
    EVT_BUTTON(wxID_FORWARD, ImporteerExterneVerzameling::OnForwardClick)
    EVT_BUTTON(ID_OVERDRACHT, ImporteerExterneVerzameling::OnOverdrachtClick)
    EVT_BUTTON(ID_TOONLOG, ImporteerExterneVerzameling::OnToonTransfersLogIDClick)
    EVT_BUTTON(wxID_OK, ImporteerExterneVerzameling::OnOKClick)
    EVT_UPDATE_UI(ID_LOKALEKEUZE, ImporteerExterneVerzameling::OnBestandUpdate)
    EVT_UPDATE_UI(ID_EXTERNEKEUZE, ImporteerExterneVerzameling::OnBestandUpdate)
    EVT_UPDATE_UI(ID_RICHTING, ImporteerExterneVerzameling::OnBestandUpdate)
    EVT_UPDATE_UI(ID_SNELNAVIGATIE, ImporteerExterneVerzameling::OnBestandUpdate)
    EVT_UPDATE_UI(wxID_BACKWARD, ImporteerExterneVerzameling::OnBackwardUpdate)
    EVT_UPDATE_UI(wxID_FORWARD, ImporteerExterneVerzameling::OnForwardUpdate)
    EVT_UPDATE_UI(ID_OVERDRACHT, ImporteerExterneVerzameling::OnOverdrachtUpdate)
    EVT_UPDATE_UI(ID_TOONLOG, ImporteerExterneVerzameling::OnToonLogUpdate)
    EVT_UPDATE_UI(wxID_OK, ImporteerExterneVerzameling::OnOKUpdate)
wxEND_EVENT_TABLE()

ImporteerExterneVerzameling::ImporteerExterneVerzameling() = default;

// The application pointer is stored before the body runs because CreateControls already asks it
// for the column titles. The controls must exist before the choice is filled and the picker gets
// its folder.
ImporteerExterneVerzameling::ImporteerExterneVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id,
                                                         const wxString& titel, const wxPoint& plaats,
                                                         const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    // This only makes the window; the controls come from the next call, and the size hints can be
    // computed only once their sizer is in place.
    Create(ouder, id, titel, plaats, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    DesktopFunkties::centreerNaTonen(*this);
    if (wxWindow* paneel = FindWindow(ID_PANEEL))
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());

    lokaleKeuze->Append(applikatie->geefVerzamelingLabels(1, wxEmptyString));
    // While all collections are shown there is no entry to select: the
    // comparison waits for the user's choice.
    lokaleKeuze->SetStringSelection(applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam()));

    const wxFileName laatste = applikatie->geefDataBestandNaam(wxEmptyString);
    bestandKiezer->SetInitialDirectory(laatste.GetPath());

    // A transfer performed after its confirmation is taken back only by an
    // answer, never by a close alone.
    DesktopFunkties::bewaakGedaanWerk(
        *this, [this]() { return overdrachtGedaan; },
        []() { return _("The transfers performed in this dialog are kept only with OK."); }, _("Keep the transfers?"));
}

ImporteerExterneVerzameling::~ImporteerExterneVerzameling() = default;

// Finds a picture by its path constant. The placeholder has its own branch, the three button
// pictures fall back on stock art, and an unknown name gives wxNullBitmap.
wxBitmap ImporteerExterneVerzameling::GetBitmapResource(const wxString& naam)
{
    if (naam == GEEN_AFBEELDING)
    {
        const wxBitmap plaatje = MorvikAfbeeldingVeld::geefPlaatje(MorvikAfbeeldingVeld::PLAATSHOUDER);
        if (plaatje.IsOk())
            return wxBitmap(plaatje.ConvertToImage().Scale(DUIM, DUIM, wxIMAGE_QUALITY_HIGH));
        // A bitmap of the right size even without a placeholder picture, so that duimNagel can
        // still convert it to an image for the list.
        return wxBitmap(DUIM, DUIM);
    }
    struct Plaatje
    {
        // A reference is enough: it is bound to the path constants above, which outlive this
        // table.
        const wxString& naam;
        wxArtID stok;
    } const plaatjes[] = {{TERUG, wxART_GO_BACK}, {VOORUIT, wxART_GO_FORWARD}, {OVERDRACHT, wxART_GOTO_LAST}};
    for (const Plaatje& p : plaatjes)
        if (naam == p.naam)
        {
            wxBitmap eigen = MorvikVensterPlaatjes::geefBitmap(naam);
            if (eigen.IsOk())
                return eigen;
            // The stock art is requested at the size its button expects: 48 pixels for the
            // transfer button and 32 for the two arrows.
            return wxArtProvider::GetBitmap(p.stok, wxART_BUTTON, naam == OVERDRACHT ? wxSize(48, 48) : wxSize(32, 32));
        }
    return wxNullBitmap;
}

// Builds the controls and stores the ones other methods need in members. The windows are owned by
// their parents, so nothing here is deleted by hand.
void ImporteerExterneVerzameling::CreateControls()
{
    auto* buiten = new wxBoxSizer(wxVERTICAL);
    SetSizer(buiten);
    // The controls are children of this panel and not of the dialog, so tab traversal works among
    // them. The constructor finds the panel again by its ID to colour it.
    auto* paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    buiten->Add(paneel, 1, wxEXPAND);
    auto* hoofd = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(hoofd);

    auto* titel = new wxStaticText(paneel, wxID_STATIC, _("Copy items between a local and an external collection"));
    wxFont groot = titel->GetFont();
    groot.SetPointSize(14);
    titel->SetFont(groot);
    hoofd->Add(titel, 0, wxALL, 5);

    auto* bestandRij = new wxBoxSizer(wxHORIZONTAL);
    bestandRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Database file:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bestandKiezer = new wxFilePickerCtrl(paneel, ID_BESTANDKIEZER, wxEmptyString, wxEmptyString,
                                         wxS("Morvik DB File (*.dbmk)|*.dbmk;*.DBMK"), wxDefaultPosition, wxDefaultSize,
                                         wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL);
    bestandRij->Add(bestandKiezer, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bestandRij->Add(new wxButton(paneel, wxID_CLOSE, _("&Close")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    hoofd->Add(bestandRij, 0, wxEXPAND);

    auto* middenRij = new wxBoxSizer(wxHORIZONTAL);
    auto* rooster = new wxFlexGridSizer(2, 5, 5);
    rooster->AddGrowableCol(1);
    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Local collection name")), 0, wxALIGN_CENTER_VERTICAL);
    lokaleKeuze = new wxChoice(paneel, ID_LOKALEKEUZE, wxDefaultPosition, FromDIP(wxSize(150, -1)));
    rooster->Add(lokaleKeuze, 0, wxEXPAND);
    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("External collection name")), 0, wxALIGN_CENTER_VERTICAL);
    externeKeuze = new wxChoice(paneel, ID_EXTERNEKEUZE, wxDefaultPosition, FromDIP(wxSize(150, -1)));
    DesktopVasteKeuzeMaat::zet(lokaleKeuze, FromDIP(150));
    DesktopVasteKeuzeMaat::zet(externeKeuze, FromDIP(150));
    rooster->Add(externeKeuze, 0, wxEXPAND);
    snelNavigatie = new wxCheckBox(paneel, ID_SNELNAVIGATIE, _("Use fast navigation"));
    rooster->Add(snelNavigatie, 0, wxALIGN_CENTER_VERTICAL);
    auto* pijlen = new wxBoxSizer(wxHORIZONTAL);
    pijlen->Add(new wxBitmapButton(paneel, wxID_BACKWARD, GetBitmapResource(TERUG)), 0, wxRIGHT, 4);
    pijlen->Add(new wxBitmapButton(paneel, wxID_FORWARD, GetBitmapResource(VOORUIT)), 0);
    rooster->Add(pijlen, 0);
    middenRij->Add(rooster, 1, wxALL, 5);

    const wxString keuzes[] = {_("Import external items that do not exist in the local collection"),
                               _("Export local items that do not exist in the external collection")};
    richting = new wxRadioBox(paneel, ID_RICHTING, _("Logical operation"), wxDefaultPosition, wxDefaultSize, 2, keuzes, 1,
                              wxRA_SPECIFY_COLS);
    // Entry 0 means import, the external collection being the source. The comparison and the
    // transfer both test for this index, so the order of the texts above must not change on its
    // own.
    richting->SetSelection(0);
    middenRij->Add(richting, 0, wxALL, 5);

    // Filled here but placed in the bottom row further down, once the standard buttons exist.
    auto* knoppen = new wxFlexGridSizer(4, 5, 5);
    overdrachtKnop = new wxBitmapButton(paneel, ID_OVERDRACHT, GetBitmapResource(OVERDRACHT));
    overdrachtKnop->SetToolTip(_("Modify the opposite database."));
    knoppen->Add(overdrachtKnop, 0);
    knoppen->Add(new wxStaticText(paneel, wxID_STATIC, _("Perform the transfer")), 0, wxALIGN_CENTER_VERTICAL);
    knoppen->Add(new wxStaticText(paneel, wxID_STATIC, _("Transfer")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    knoppen->Add(new wxButton(paneel, ID_TOONLOG, _("Show transfer log")), 0, wxALIGN_CENTER_VERTICAL);
    hoofd->Add(middenRij, 0, wxEXPAND);

    // Controls inside the frame take the static box as parent instead of the panel. The list
    // height is two rows of DUIM + 7, 214 pixels in all, plus 24 scaled pixels for the titles.
    auto* kader = new wxStaticBoxSizer(wxVERTICAL, paneel,
                                       _("Difference in items between the current collection and the external collection."));
    // Two rows of thumbnails below the column titles.
    verschilLijst = new wxListCtrl(kader->GetStaticBox(), ID_VERSCHILLIJST, wxDefaultPosition,
                                   wxSize(-1, 2 * (DUIM + 7) + FromDIP(24)), wxLC_REPORT | wxBORDER_THEME);
    kader->Add(verschilLijst, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* hint1 = new wxStaticText(kader->GetStaticBox(), wxID_STATIC,
                                   _("Please select one or more items (multiple selection is allowed) for transfer to the "
                                     "destination collection.."));
    auto* hint2 = new wxStaticText(kader->GetStaticBox(), wxID_STATIC,
                                   _("All attributes of items that already exist in the destination collection will be "
                                     "overwritten by the attributes of the source collection."));
    // One line each below the list, which takes the height.
    hint1->Wrap(FromDIP(740));
    hint2->Wrap(FromDIP(740));
    kader->Add(hint1, 0, wxLEFT | wxRIGHT, 5);
    kader->Add(hint2, 0, wxLEFT | wxRIGHT, 5);
    hoofd->Add(kader, 1, wxEXPAND | wxALL, 5);

    auto* standaard = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(paneel, wxID_OK, _("&OK"));
    ok->SetToolTip(_("Confirm all modifications. They can still be reverted afterwards, until they are permanently stored in "
                     "the database."));
    ok->SetDefault();
    auto* annuleer = new wxButton(paneel, wxID_CANCEL, _("&Cancel"));
    annuleer->SetToolTip(_("Discard all modifications"));
    standaard->AddButton(ok);
    standaard->AddButton(annuleer);
    // Realize puts the buttons in the order of the platform and must come after both have been
    // added.
    standaard->Realize();
    // The transfer and log buttons share the last row with OK and Cancel:
    // beside the collections and the radio box they made the dialog wider
    // than an 800 pixel screen.
    auto* onderRij = new wxBoxSizer(wxHORIZONTAL);
    onderRij->Add(knoppen, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    onderRij->AddStretchSpacer();
    onderRij->Add(standaard, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    hoofd->Add(onderRij, 0, wxEXPAND);

    beeldLijst = new wxImageList(DUIM, DUIM, true, 1);
    // AssignImageList hands ownership to the list control. The member stays usable for adding and
    // removing pictures but must not be deleted here.
    verschilLijst->AssignImageList(beeldLijst, wxIMAGE_LIST_SMALL);
    // The titles can come from the application's field names. Each missing or empty name falls
    // back separately on the standard title at the same position.
    const ToepassingSoort soort = applikatie->geefToepassingSoort(wxS("All collections"), 1);
    const wxString standaardKoppen[] = {_("Item name"), _("Item Descriptor"), _("Item Creator"), _("Location")};
    // The order of the columns is fixed by vulVerschillenLijst, which writes by number: 0 image, 1
    // name, 2 package, 3 manufacturer, 4 location, 5 status.
    verschilLijst->AppendColumn(_("Image"));
    for (size_t i = 0; i < 4; ++i)
        verschilLijst->AppendColumn(i < soort.veldNamen.size() && !soort.veldNamen[i].empty() ? soort.veldNamen[i]
                                                                                             : standaardKoppen[i]);
    verschilLijst->AppendColumn(_("Additional information."));
    verschilLijst->SetColumnWidth(0, DUIM + 8);
    DesktopFunkties::pasLijstKolommenAan(*verschilLijst, 1);
}

// ------------------------------------------------------------ the file

wxString ImporteerExterneVerzameling::maakAlias(const wxFileName& bestand)
{
    // Only [A-Za-z0-9_]: the alias goes into statements bare. A name that
    // another file already holds gets a number.
    wxString basis = wxS("TijdelijkeAanhaker_") + bestand.GetName();
    // Each other character becomes an underscore, the length staying equal: a file "my db-1.dbmk"
    // gives "TijdelijkeAanhaker_my_db_1". Different files can therefore end up with the same base
    // name, which the numbering below resolves.
    for (size_t i = 0; i < basis.length(); ++i)
    {
        const wxUniChar c = basis[i];
        if (!(c.IsAscii() && (wxIsalnum(c) || c == '_')))
            basis[i] = '_';
    }
    // Two parallel arrays: position i holds the name of an attached database and the file behind
    // it.
    wxArrayString namen, bestanden;
    wxSQLite3ResultSet rijen;
    if (applikatie->executeQueryExternResultaat(wxS("pragma database_list"), rijen) == 0)
    {
        try
        {
            while (rijen.NextRow())
            {
                namen.Add(rijen.GetAsString(1));
                bestanden.Add(rijen.GetAsString(2));
            }
        }
        catch (const wxSQLite3Exception&)
        {
        }
    }
    // Tries the base name first, then "_2", "_3" and so on. The loop ends because the list of
    // names in use is finite. If the query gave no rows, the base name is returned at once.
    for (int volgnummer = 1;; ++volgnummer)
    {
        const wxString kandidaat = volgnummer == 1 ? basis : basis + wxString::Format(wxS("_%d"), volgnummer);
        int index = wxNOT_FOUND;
        // Compared without regard to case, because SQLite treats schema names that way.
        for (size_t i = 0; i < namen.size() && index == wxNOT_FOUND; ++i)
            if (namen[i].IsSameAs(kandidaat, false))
                index = static_cast<int>(i);
        // A name is acceptable when it is free or when it already belongs to this very file.
        // Choosing the same file again thus yields its existing alias and not a second one.
        if (index == wxNOT_FOUND || wxFileName(bestanden[static_cast<size_t>(index)]).SameAs(bestand))
            return kandidaat;
    }
}

// Chooses a file from code. The path is shown in the picker and the handler is then called
// directly with an event made by hand, so this route passes the same checks as a choice by the
// user.
void ImporteerExterneVerzameling::kiesBestand(const wxString& pad)
{
    bestandKiezer->SetPath(pad);
    wxFileDirPickerEvent gekozen(wxEVT_FILEPICKER_CHANGED, bestandKiezer, ID_BESTANDKIEZER, pad);
    OnBestandGekozen(gekozen);
}

void ImporteerExterneVerzameling::OnBestandGekozen(wxFileDirPickerEvent& event)
{
    const char* herkomst = "ImporteerExterneVerzameling::OnZoekBestandPikkerIDFilePickerChanged";
    const wxFileName bestand(event.GetPath());
    // A path that does not exist is ignored without a message, and an earlier choice stays in
    // force. With a text field in the picker, half-typed paths can arrive here.
    if (!bestand.IsOk() || !bestand.FileExists())
        return;
    // The same file under another name (a link) is the same file.
    const wxFileName open = applikatie->geefBestandsNaam();
    // The open database is refused before anything is attached. The reset also drops an earlier
    // choice, so the lists do not show a file other than the one in the picker.
    if (open.IsOk() && bestand.SameAs(open))
    {
        DLOG_FOUT(herkomst)("%s", _("You cannot compare a collection from the current database with the current database."));
        reset();
        return;
    }
    applikatie->zetLaatsteDataPad(bestand);
    wxString nieuw = maakAlias(bestand);
    if (applikatie->haakAan(bestand, nieuw) == 2)
    {
        // Stopped by the user, who was told: the file is not chosen.
        if (applikatie->isAanhakenGestopt())
            bestandKiezer->SetPath(wxEmptyString);
        else
            DLOG_FOUT(herkomst)("%s", _("The named database could not be attached to the current database."));
        reset();
        return;
    }
    // aliassen keeps each alias once, also when a file is chosen again. It is separate from alias,
    // which names just the current file, and reset leaves it as it is.
    if (aliassen.Index(nieuw, false) == wxNOT_FOUND)
        aliassen.Add(nieuw);
    // Set only after the attaching succeeded, since a filled alias is what enables the choices. It
    // must come before the two calls below, which build their queries with it.
    alias = nieuw;
    anderBestand = bestand;
    vulExterneKeuze();
    vulVerschillenLijst();
}

void ImporteerExterneVerzameling::vulExterneKeuze()
{
    externeKeuze->Clear();
    // The other file's labels from its own table: the label views are the
    // temporary ones of the connection that made them.
    const SQLite3FoutSoort::AnderBestand ander;
    wxSQLite3ResultSet rijen;
    if (applikatie->executeQueryExternResultaat(wxS("select label from ") + SQLite3Basis::maakNaamLiteraal(alias) + wxS(".") +
                                                    MorvikSchema::verzamelingenTabel + wxS(" order by label asc"),
                                                rijen) == 0)
    {
        try
        {
            while (rijen.NextRow())
                externeKeuze->Append(rijen.GetAsString(0));
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("ImporteerExterneVerzameling::vulExterneKeuze")("%s", SQLite3Basis::foutTekst(fout));
        }
    }
    // Selecting from code sends no choice event, so the caller has to start the comparison itself.
    // With no labels read, nothing is selected and the comparison stays empty.
    if (externeKeuze->GetCount() > 0)
        externeKeuze->SetSelection(0);
}

// Returns to the state without a chosen file. List, images and row data are emptied together so
// they stay in step, and the transfer log goes too, which disables its button. The local choice
// keeps its selection.
void ImporteerExterneVerzameling::reset()
{
    verschilLijst->DeleteAllItems();
    if (beeldLijst)
        beeldLijst->RemoveAll();
    verschilRijen.Clear();
    geselekteerd.Clear();
    alias.clear();
    anderBestand.Clear();
    externeKeuze->Clear();
    transferLog.Clear();
}

// Lets go of the chosen file but keeps the dialog open: the event is not skipped, so no standard
// handling follows.
void ImporteerExterneVerzameling::OnCloseClick(wxCommandEvent&)
{
    reset();
}

// ------------------------------------------------------ the collections

Verzameling ImporteerExterneVerzameling::leesExterneVerzameling(const wxString& label)
{
    Verzameling verzameling;
    // An empty name is the sign of failure to the callers: each early return below hands back a
    // collection without one, and voerOverdrachtUit refuses to work with it.
    verzameling.naam.clear();
    if (alias.empty() || label.empty())
        return verzameling;
    const SQLite3FoutSoort::AnderBestand ander;
    // The user picks a label, but the statements need the table name, so it is looked up in the
    // other file's own table. An unknown label gives the empty default.
    const wxString tabel = applikatie->leesTekstWaarde(alias + wxS(".") + MorvikSchema::verzamelingenTabel, wxS("naam"),
                                                       wxS("label==") + SQLite3Basis::maakTekstLiteraal(label), 0,
                                                       wxEmptyString);
    // The name comes from another file and is put into statements as it is, so it must first have
    // the form of a collection table name. An empty result ends quietly; a name of another form is
    // reported.
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
    {
        if (!tabel.empty())
            MorvikLeesHulp::meldVreemdeNaam(tabel, "ImporteerExterneVerzameling::leesExterneVerzameling");
        return verzameling;
    }
    // The name carries the alias, as in "alias.tabel", and splits takes it apart again in the
    // methods that query it.
    verzameling.naam = alias + wxS(".") + tabel;
    verzameling.zicht = alias + wxS(".") + MorvikSchema::geefZichtNaam(0, 0, tabel);
    verzameling.label = label;
    return verzameling;
}

// Counts the rows with this item's name and package in a collection, or returns -1 if the table
// name or alias is refused. The callers take exactly 1 as "already there".
int ImporteerExterneVerzameling::telInVerzameling(const Verzameling& verzameling, const Komponent& komponent)
{
    wxString a, tabel;
    splits(verzameling.naam, a, tabel);
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel) || !MorvikLeesHulp::controleerAlias(a, "ImporteerExterneVerzameling"))
        return -1;
    // The object is made only for a table in an attached file, and it lives until the return, so
    // it spans the query.
    std::optional<SQLite3FoutSoort::AnderBestand> ander;
    if (!a.empty())
        ander.emplace();
    // The package is matched by name through the table in the same file, because an id from one
    // database means nothing in another. If the package is unknown there, the subquery gives null
    // and the count is 0.
    return applikatie->executeScalar(wxS("select count(*) from ") + MorvikLeesHulp::metAlias(a, tabel) + wxS(" where naam==") +
                                     SQLite3Basis::maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==(select id from ") +
                                     MorvikLeesHulp::metAlias(a, MorvikSchema::verpakkingenTabel) + wxS(" where naam==") +
                                     SQLite3Basis::maakTekstLiteraal(komponent.verpakking) + wxS(")"));
}

// Reads the modification date of the same row that telInVerzameling counts. A refused name, a
// failed query, a missing row and a null date all give an empty string.
wxString ImporteerExterneVerzameling::leesModDatum(const Verzameling& verzameling, const Komponent& komponent)
{
    wxString a, tabel;
    splits(verzameling.naam, a, tabel);
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel) || !MorvikLeesHulp::controleerAlias(a, "ImporteerExterneVerzameling"))
        return wxString();
    std::optional<SQLite3FoutSoort::AnderBestand> ander;
    if (!a.empty())
        ander.emplace();
    wxSQLite3ResultSet rij;
    const wxString sql = wxS("select modDatum from ") + MorvikLeesHulp::metAlias(a, tabel) + wxS(" where naam==") +
                         SQLite3Basis::maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==(select id from ") +
                         MorvikLeesHulp::metAlias(a, MorvikSchema::verpakkingenTabel) + wxS(" where naam==") +
                         SQLite3Basis::maakTekstLiteraal(komponent.verpakking) + wxS(")");
    if (applikatie->executeQueryExternResultaat(sql, rij) != 0)
        return wxString();
    try
    {
        if (rij.NextRow() && !rij.IsNull(0))
        {
            wxDateTime datum;
            // Only the first ten characters are parsed, so "2021-03-04 10:15:00" becomes
            // "2021-03-04". Text that is no ISO date is returned as it is stored.
            const wxString tekst = rij.GetAsString(0);
            if (datum.ParseISODate(tekst.Left(10)))
                return datum.Format(wxS("%Y-%m-%d"));
            return tekst;
        }
    }
    catch (const wxSQLite3Exception&)
    {
    }
    return wxString();
}

void ImporteerExterneVerzameling::OnKeuze(wxCommandEvent&)
{
    // Without an attached file there is nothing to compare, so the choice is simply kept until a
    // file is chosen.
    if (!alias.empty())
        vulVerschillenLijst();
}

void ImporteerExterneVerzameling::OnSnelNavigatie(wxCommandEvent&)
{
    if (!snelNavigatie->IsChecked())
        return;
    // Fast navigation moves both choices one step at a time, so both start at the first entry.
    // Switching it off leaves the selections alone.
    if (lokaleKeuze->GetCount() > 0)
        lokaleKeuze->SetSelection(0);
    if (externeKeuze->GetCount() > 0)
        externeKeuze->SetSelection(0);
    vulVerschillenLijst();
}

void ImporteerExterneVerzameling::OnBackwardClick(wxCommandEvent&)
{
    // No bounds check here: OnBackwardUpdate enables the button only while both selections are at
    // least 1.
    lokaleKeuze->SetSelection(lokaleKeuze->GetSelection() - 1);
    externeKeuze->SetSelection(externeKeuze->GetSelection() - 1);
    vulVerschillenLijst();
}

void ImporteerExterneVerzameling::OnForwardClick(wxCommandEvent&)
{
    // The upper bound is likewise kept by OnForwardUpdate, which requires a next entry in both
    // choices.
    lokaleKeuze->SetSelection(lokaleKeuze->GetSelection() + 1);
    externeKeuze->SetSelection(externeKeuze->GetSelection() + 1);
    vulVerschillenLijst();
}

// Builds the difference list anew from the two selected labels and the direction. It empties
// everything first, so an incomplete choice leaves an empty list and not an outdated one.
void ImporteerExterneVerzameling::vulVerschillenLijst()
{
    wxBusyCursor bezig;
    verschilLijst->DeleteAllItems();
    beeldLijst->RemoveAll();
    verschilRijen.Clear();
    const wxString lokaalLabel = lokaleKeuze->GetStringSelection();
    const wxString externLabel = externeKeuze->GetStringSelection();
    if (alias.empty() || lokaalLabel.empty() || externLabel.empty())
        return;
    // The direction decides which collection is source and which is target. From here on the code
    // uses bron and doel, so both directions share the same steps.
    const bool importeer = richting->GetSelection() == 0;

    KomponentLijst lijst;
    applikatie->vergelijkAangehaakt(lijst, alias, lokaalLabel, externLabel, importeer ? 1 : 0);
    const Verzameling lokaal = applikatie->geefVerzameling(1, lokaalLabel, false);
    const Verzameling extern_ = leesExterneVerzameling(externLabel);
    const Verzameling& bron = importeer ? extern_ : lokaal;
    const Verzameling& doel = importeer ? lokaal : extern_;

    long regel = 0;
    for (Komponent& k : lijst)
    {
        // Each item is marked with the collection it comes from, before it is stored for a later
        // transfer.
        k.verzameling = bron.naam;
        k.verzamelingLabel = bron.label;
        const bool bestaat = telInVerzameling(doel, k) == 1;
        // Add returns the picture's index in the image list, and the row refers to it by that
        // number.
        const int beeld = beeldLijst->Add(wxBitmap(duimNagel(k.afbeelding)));
        const long index = verschilLijst->InsertItem(regel, wxString(), beeld);
        verschilLijst->SetItem(index, 1, k.naam);
        verschilLijst->SetItem(index, 2, k.verpakking);
        verschilLijst->SetItem(index, 3, k.fabrikant);
        verschilLijst->SetItem(index, 4, k.lokatie);
        wxString status;
        if (!bestaat)
            status = _("New item in the target collection.");
        else
        {
            wxString doelDatum = leesModDatum(doel, k);
            const wxString eigenDatum = k.modDatum.IsValid() ? k.modDatum.Format(wxS("%Y-%m-%d")) : wxString();
            if (doelDatum.empty())
                doelDatum = eigenDatum;
            status = _("Already existing, last modified on") + wxS(" ") + doelDatum + wxS(" ") +
                     _("The source item was last modified on") + wxS(" ") + eigenDatum + wxS(".");
        }
        verschilLijst->SetItem(index, 5, status);
        // Added in the same order as the rows, so entry i belongs to row i. Sorting the list
        // control or skipping a row would break verzamelSelectie, which relies on this.
        verschilRijen.Add(k);
        ++regel;
    }
    verschilLijst->SetColumnWidth(0, DUIM + 8);
    DesktopFunkties::pasLijstKolommenAan(*verschilLijst, 1);
    Layout();
}

// ------------------------------------------------------------ transfer

void ImporteerExterneVerzameling::verzamelSelectie()
{
    // Copies the selected items out of verschilRijen. The search starts at -1 and continues after
    // each hit: with rows 0 and 2 selected it gives 0, 2 and then -1, which ends the loop.
    geselekteerd.Clear();
    for (long i = verschilLijst->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i != -1;
         i = verschilLijst->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (static_cast<size_t>(i) < verschilRijen.size())
            geselekteerd.Add(verschilRijen[static_cast<size_t>(i)]);
}

void ImporteerExterneVerzameling::OnOverdrachtClick(wxCommandEvent&)
{
    voerOverdrachtUit();
}

void ImporteerExterneVerzameling::voerOverdrachtUit()
{
    const char* herkomst = "ImporteerExterneVerzameling::voerOverdrachtUit";
    // The selection is copied before the question is asked, so the transfer works on these items
    // and not on the state of the list control.
    verzamelSelectie();
    if (geselekteerd.empty() || alias.empty())
        return;
    const bool importeer = richting->GetSelection() == 0;
    const wxString vraag = importeer ? _("This will import the selected items from the external database into the local "
                                         "database. Do you want to proceed?")
                                     : _("This will export the selected items from the local database into the external "
                                         "database. Do you want to proceed?");
    wxMessageDialog bevestig(this, vraag, _("Transfer of items is imminent."), wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    if (DesktopFunkties::geefAntwoord(bevestig) != wxID_OK)
        return;

    wxArrayString regels;
    regels.Add(vraag);
    const Verzameling lokaal = applikatie->geefVerzameling(1, lokaleKeuze->GetStringSelection(), false);
    const Verzameling extern_ = leesExterneVerzameling(externeKeuze->GetStringSelection());
    const Verzameling& bron = importeer ? extern_ : lokaal;
    const Verzameling& doel = importeer ? lokaal : extern_;
    regels.Add(_("Source:") + geciteerd(bron.label) + _("Destination:") + geciteerd(doel.label));
    // Without a usable source or target nothing is written. The question and the two labels still
    // go to the log.
    if (bron.naam.empty() || doel.naam.empty())
    {
        transferLog.insert(transferLog.end(), regels.begin(), regels.end());
        return;
    }

    // Every item is read from its source row as it stands there now: one
    // whose count this program cannot hold stops the transfer whole.
    const wxString bronBestand = importeer ? anderBestand.GetFullName() : applikatie->geefBestandsNaam().GetFullName();
    // For an import the alias is that of the attached file; for an export it is empty and the
    // package is looked up in the open database.
    wxString bronAlias, bronTabel;
    splits(bron.naam, bronAlias, bronTabel);
    // The whole selection is checked before the first write, so a refusal at the last item leaves
    // both databases unchanged.
    for (const Komponent& k : geselekteerd)
    {
        const wxString voorwaarde = wxS("naam==") + SQLite3Basis::maakTekstLiteraal(k.naam) + wxS(" and verpakking==") +
                                    MorvikKomponentHulp::verpakkingTerm(bronAlias, k.verpakking);
        if (applikatie->controleerVreemdeAantallen(bron.naam, voorwaarde, bronBestand, _("The transfer")) != 0)
        {
            regels.Add(_("The transfer could not be completed; none of its items were written."));
            transferLog.insert(transferLog.end(), regels.begin(), regels.end());
            return;
        }
    }

    // The selection is divided by what the target already holds: of three items with one already
    // there, two are copied as new and one is updated.
    KomponentLijst nieuw;
    KomponentLijst bijwerken;
    for (const Komponent& k : geselekteerd)
    {
        if (telInVerzameling(doel, k) == 1)
        {
            // The copy is pointed at the target collection, because the update must change the
            // target's row. New items keep their source collection, as the copying gets source and
            // target separately.
            Komponent kopie(k);
            kopie.verzameling = doel.naam;
            kopie.verzamelingLabel = doel.label;
            bijwerken.Add(kopie);
        }
        else
            nieuw.Add(k);
    }

    // One transfer is all or nothing: a refused copy or a failed update
    // takes the transfer's other rows out again.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("ItemOverdracht"), [&]() -> int {
        // New items go first. Result 5 does not stop the transfer and the updates still follow;
        // any other result but 0 ends the step, and the savepoint with it.
        const int kopie = applikatie->kopieerLijstTussenVerzamelingen(nieuw, bron, doel, 0);
        if (kopie != 0 && kopie != 5)
            return kopie;
        // The first failing update returns its code at once. The copies made before it are then
        // undone too.
        for (const Komponent& k : bijwerken)
        {
            const int veranderd = applikatie->verander(k, 0, 1, 1);
            if (veranderd != 0)
                return veranderd;
        }
        return 0;
    });
    if (resultaat != 0)
    {
        // At this point regels holds just the question and the two labels, so the log names no
        // item as transferred.
        DLOG_FOUT(herkomst)("%s", _("The transfer could not be completed; none of its items were written."));
        transferLog.insert(transferLog.end(), regels.begin(), regels.end());
        return;
    }
    // Only what was written is logged.
    for (size_t p = 0; p < nieuw.size(); ++p)
        regels.Add(_("Transfer") + wxString::Format(wxS(" [%zu]:"), p) + nieuw[p].geefTekst(true));
    for (size_t q = 0; q < bijwerken.size(); ++q)
        regels.Add(_("Update") + wxString::Format(wxS(" [%zu]:"), q) + bijwerken[q].geefTekst(true));
    regels.Add(_("End of transfer."));
    // Added to the end, so the log gathers several transfers until reset clears it.
    transferLog.insert(transferLog.end(), regels.begin(), regels.end());
    // The items now stand in the target, so the comparison is made again. This also clears the
    // selection, which disables the transfer button.
    vulVerschillenLijst();
    // Read by the guard set up in the constructor, which from now on asks before the dialog is
    // closed, and by OnOKUpdate.
    overdrachtGedaan = true;
}

void ImporteerExterneVerzameling::OnToonTransfersLogIDClick(wxCommandEvent&)
{
    // The lines are repeated in the program's log and kept, so a second click shows them again.
    for (const wxString& regel : transferLog)
        DLOG_BERICHT("ImporteerExterneVerzameling::OnToonTransfersLogIDClick")("%s", regel);
}

void ImporteerExterneVerzameling::OnOKClick(wxCommandEvent& event)
{
    // Skipping passes the click on to wxDialog, whose standard handling closes the dialog with
    // wxID_OK.
    event.Skip();
}

// ------------------------------------------------------------ update UI

void ImporteerExterneVerzameling::OnBestandUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!alias.empty());
}

void ImporteerExterneVerzameling::OnBackwardUpdate(wxUpdateUIEvent& event)
{
    event.Enable(snelNavigatie->IsChecked() && lokaleKeuze->GetSelection() >= 1 && externeKeuze->GetSelection() >= 1);
}

void ImporteerExterneVerzameling::OnForwardUpdate(wxUpdateUIEvent& event)
{
    // Both choices need a following entry: with three entries and selection 2, 3 < 3 fails and the
    // button is off. The shorter of the two lists therefore sets the limit.
    event.Enable(snelNavigatie->IsChecked() &&
                 lokaleKeuze->GetSelection() + 1 < static_cast<int>(lokaleKeuze->GetCount()) &&
                 externeKeuze->GetSelection() + 1 < static_cast<int>(externeKeuze->GetCount()));
}

void ImporteerExterneVerzameling::OnOverdrachtUpdate(wxUpdateUIEvent& event)
{
    // Needs at least one selected row; voerOverdrachtUit tests for an empty selection again, as
    // its own precondition.
    event.Enable(verschilLijst->GetSelectedItemCount() > 0);
}

void ImporteerExterneVerzameling::OnToonLogUpdate(wxUpdateUIEvent& event)
{
    // An attempt that was stopped after its confirmation also leaves lines, so the log can be
    // shown without a completed transfer.
    event.Enable(!transferLog.empty());
}

void ImporteerExterneVerzameling::OnOKUpdate(wxUpdateUIEvent& event)
{
    event.Enable(overdrachtGedaan && !alias.empty());
}
