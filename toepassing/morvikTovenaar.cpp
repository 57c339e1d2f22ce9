/*
 * Shows an introduction wizard of seven chained pages, some of which let the user create a
 * database, a collection or a project on the spot. The wizard's constructor runs Create, which
 * runs CreateControls; that constructs each page, has it fill itself through a short-lived
 * Bladzijde and links the pages in reading order. The pages act on one shared application object,
 * which must be known before Create because the pages copy the pointer. Whether that object has a
 * database open decides which buttons work: the database page needs none open, the collection and
 * project pages need one. The outcome is left in a result code, set by the cancel and finish
 * events, and a separate demo flag, set by the database page.
 */
#include "morvikTovenaar.h"

#include "desktopLog.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikTovenaarPlaatjes.h"
#include "morvikbase.h"
#include "nieuweverzameling.h"
#include "nieuwprojekt.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace
{
    const char* const TOVENAAR_IKOON = "../../../grafisch/ikonen/32x32/icons8-wizard.png";

    // Long texts are wrapped to this width (device-independent pixels), so
    // that the largest page keeps the wizard inside 800 x 600.
    const int TEKST_BREEDTE = 660;

    // The kinds of text a page can hold. letter() turns each into a font, so a new kind needs a
    // case there too.
    enum class Letter
    {
        titel,
        aanhef,
        grootTekst,
        tekst,
        aktie,
        notitie
    };

    // The system's own face and size; the steps between the kinds keep the
    // proportions of the page design (24, 20, 18 and 16 points).
    wxFont letter(Letter soort)
    {
        // The factors are the design sizes divided by the 16 points of plain text: 24/16 = 1.5,
        // 20/16 = 1.25 and 18/16 = 1.125. With a 10-point system font a title therefore becomes 15
        // points.
        const wxFont basis = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        switch (soort)
        {
        case Letter::titel:
            return basis.Scaled(1.5f);
        case Letter::aanhef:
            return basis.Scaled(1.25f);
        case Letter::grootTekst:
            return basis.Scaled(1.125f);
        case Letter::tekst:
            return basis;
        case Letter::aktie:
        case Letter::notitie:
            return basis.Italic();
        }
        // Each kind returns from the switch; this gives the plain font for a value outside the
        // enumeration.
        return basis;
    }

    // Builds one page: a vertical sizer with the title, a line and the
    // page's items, each centred in its column with a border of 3.
    class Bladzijde
    {
    public:
        // A Bladzijde lives only as long as the CreateControls that declares it. It owns nothing:
        // the controls are children of the page and the sizers hang under the main column, so both
        // remain when it goes out of scope.
        Bladzijde(wxWizardPageSimple* pagina, const wxString& titel, int titelRand = 3)
            : pagina(pagina), hoofd(new wxBoxSizer(wxVERTICAL))
        {
            // The page takes ownership of the main column here. The title and the line are added
            // right after it, so they stand above whatever the caller adds.
            pagina->SetSizer(hoofd);
            tekst(titel, Letter::titel, true, titelRand);
            lijn();
        }

        // For callers of knop() and rij(), which have no default sizer and need the main column
        // itself.
        wxBoxSizer* geefSizer() const { return hoofd; }

        // Without a sizer the line goes into the main column. It grows to the column's width,
        // where the other items keep their own width.
        void lijn(wxSizer* in = nullptr)
        {
            (in ? in : hoofd)
                ->Add(new wxStaticLine(pagina, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                      wxGROW | wxALL, 3);
        }

        // A picture in a control of the given size; an unknown name leaves
        // the control empty at that size.
        wxStaticBitmap* plaatje(const wxString& naam, const wxSize& grootte)
        {
            // The control is sized in the window's own pixels, while the bundle is asked for with
            // the unconverted size. Where one device-independent pixel is two real ones, 250 x 178
            // gives a control of 500 x 356.
            const wxSize maat = pagina->FromDIP(grootte);
            auto* beeld = new wxStaticBitmap(pagina, wxID_STATIC, MorvikTovenaarPlaatjes::geefBundel(naam, grootte),
                                             wxDefaultPosition, maat, 0);
            // With the minimum and maximum equal, the layout can neither shrink nor stretch the
            // picture, whatever the size of the bitmap in it.
            beeld->SetMinSize(maat);
            beeld->SetMaxSize(maat);
            hoofd->Add(beeld, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
            return beeld;
        }

        // The flag gecentreerd only aligns the lines within the label; the label as a block is
        // centred in its column either way. A left-aligned list thus keeps its lines flush while
        // standing in the middle of the page.
        wxStaticText* tekst(const wxString& inhoud, Letter soort, bool gecentreerd, int rand = 3,
                            wxSizer* in = nullptr)
        {
            auto* label = new wxStaticText(pagina, wxID_STATIC, inhoud, wxDefaultPosition, wxDefaultSize,
                                           gecentreerd ? wxALIGN_CENTRE_HORIZONTAL : 0);
            // The font must be set before Wrap, which measures the text in the label's current
            // font. Wrapped first, a title would be broken for the smaller default font and come
            // out wider than the limit.
            label->SetFont(letter(soort));
            label->Wrap(pagina->FromDIP(TEKST_BREEDTE));
            (in ? in : hoofd)->Add(label, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, rand);
            return label;
        }

        // Unlike tekst() and lijn(), this has no fallback to the main column: the sizer is used
        // unchecked and must not be null.
        wxButton* knop(wxWindowID id, const wxString& opschrift, wxSizer* in, int rand = 3)
        {
            auto* knop = new wxButton(pagina, id, opschrift);
            knop->SetFont(letter(Letter::aktie));
            in->Add(knop, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, rand);
            return knop;
        }

        // A vertical column of its own, centred on the page.
        wxBoxSizer* kolom(wxSizer* in = nullptr)
        {
            // Adding the new sizer hands it to its parent sizer, so the returned pointer is for
            // filling it and must not be deleted.
            auto* kolom = new wxBoxSizer(wxVERTICAL);
            (in ? in : hoofd)->Add(kolom, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
            return kolom;
        }

        // A horizontal row for items side by side. It needs an existing column, which then owns
        // it.
        wxBoxSizer* rij(wxSizer* in)
        {
            auto* rij = new wxBoxSizer(wxHORIZONTAL);
            in->Add(rij, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
            return rij;
        }

    private:
        wxWizardPageSimple* pagina;
        wxBoxSizer* hoofd;
    };

    // Shared by the dialogs for a new collection and a new project; the collection dialog adds
    // staying on top.
    const long DIALOOG_STIJL = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
}

// ------------------------------------------------------------ the pages

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage1, wxWizardPageSimple);
// The table has no entries, but the header declares one for the class, so it has to be defined
// here.
wxBEGIN_EVENT_TABLE(WizardPage1, wxWizardPageSimple)
wxEND_EVENT_TABLE()

WizardPage1::WizardPage1(wxWizard* ouder) : wxWizardPageSimple(ouder) {}

// The constructors only make the bare page. The wizard calls this once, after construction, to
// fill it; a second call would add a second set of controls.
void WizardPage1::CreateControls()
{
    Bladzijde blad(this, _("Welcome to the Morvik !"), 10);
    blad.plaatje(wxS("afbeeldingen/MorvikDoorzichtig.png"), wxSize(225, 320));
    blad.tekst(_("Morvik is an inventory database program designed to :"), Letter::aanhef, false);
    blad.tekst(_("- Keep track of items in collections"), Letter::grootTekst, false);
    blad.tekst(_("- Perform inventory calculations"), Letter::grootTekst, false);
    blad.tekst(_(" - Construct projects based on items in collections"), Letter::grootTekst, false);
}

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage2, wxWizardPageSimple);
wxBEGIN_EVENT_TABLE(WizardPage2, wxWizardPageSimple)
wxEND_EVENT_TABLE()

WizardPage2::WizardPage2(wxWizard* ouder) : wxWizardPageSimple(ouder) {}

// The second heading reuses the title font below a line, so the page reads as two parts.
void WizardPage2::CreateControls()
{
    Bladzijde blad(this, _("Can he find his stapler today?"), 8);
    blad.plaatje(wxS("afbeeldingen/puinhoop1.png"), wxSize(250, 178));
    blad.tekst(_("Keeping track of items is an essential task for everyone.\nIt is very hard be a productive company "
                 "when nobody knows where the assets are."),
               Letter::grootTekst, false, 10);
    blad.lijn();
    blad.tekst(_("How can Morvik help?"), Letter::titel, false);
    blad.tekst(_("Morvik provides the means to track many thousands of items in a simple and very fast way.\n \nMorvik "
                 "is intended for spreadsheet users that want to take the next step\n and start to use a professional "
                 "organizing tool for keeping track of collections and projects."),
               Letter::grootTekst, true);
}

// The class has no constructor with a parent and no controls, but its declared class information
// and event table still need these definitions. They also register the name with the toolkit's
// run-time class information.
wxIMPLEMENT_DYNAMIC_CLASS(WizardPage2A, wxWizardPageSimple);
wxBEGIN_EVENT_TABLE(WizardPage2A, wxWizardPageSimple)
wxEND_EVENT_TABLE()

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage3, wxWizardPageSimple);
// Both create buttons share one update handler, so they are enabled and greyed together. The
// toggle has its own, because it must stay usable while it is pressed.
wxBEGIN_EVENT_TABLE(WizardPage3, wxWizardPageSimple)
    EVT_BUTTON(ID_TOVENAAR_MAAKDATABASE, WizardPage3::OnTovenaarMaakDatabaseIDClick)
    EVT_UPDATE_UI(ID_TOVENAAR_MAAKDATABASE, WizardPage3::OnTovenaarMaakDatabaseIDUpdate)
    EVT_BUTTON(ID_TOVENAAR_MAAKMEMDATABASE, WizardPage3::OnTovenaarMaakMemDatabaseIDClick)
    EVT_UPDATE_UI(ID_TOVENAAR_MAAKMEMDATABASE, WizardPage3::OnTovenaarMaakDatabaseIDUpdate)
    EVT_TOGGLEBUTTON(ID_TOVENAAR_LAADDEMO, WizardPage3::OnTovenaarLaadDemoIDClick)
    EVT_UPDATE_UI(ID_TOVENAAR_LAADDEMO, WizardPage3::OnTovenaarLaadDemoIDUpdate)
wxEND_EVENT_TABLE()

WizardPage3::WizardPage3(wxWizard* ouder, MorvikTovenaar* tovenaar, MorvikApplikatie* applikatie)
    : wxWizardPageSimple(ouder), tovenaar(tovenaar), applikatie(applikatie)
{
}

void WizardPage3::CreateControls()
{
    Bladzijde blad(this, _("At the heart of the matter"));
    blad.tekst(_("Morvik is built on a relational database \nwhich has proven its worth in hundreds of millions of "
                 "applications :"),
               Letter::grootTekst, true);
    blad.plaatje(wxS("afbeeldingen/SQliteBanner.png"), wxSize(110, 51));
    blad.tekst(_("Data kept in SQLite are stored in a secure and reliable format that is easy to store, hide and pass "
                 "on. Morvik needs no internet, no remote web site and no outside support: a computer without a "
                 "network connection is all it takes.\nNo data entered into Morvik will ever \nbe sent over the "
                 "internet unless you explicitly do that yourself."),
               Letter::tekst, false);
    blad.tekst(_("Everything Morvik works on lives in one file, so a database must be created or opened before "
                 "anything else. A Morvik database file can either exist in memory or on disk. Both work the same, "
                 "but a database in memory is lost when the application quits unless it is saved to disk first. "
                 "Several files can be used, one at a time, with import and export between them."),
               Letter::tekst, false);
    blad.lijn();

    // The sizers are nested: the outer column holds the question, the inner column and the closing
    // note; the inner column holds the row of two buttons with the toggle beneath it.
    wxBoxSizer* kolom = blad.kolom();
    wxStaticText* vraag = blad.tekst(_("Would you like to start right away?"), Letter::grootTekst, false, 3, kolom);
    vraag->SetForegroundColour(*wxBLACK);
    wxBoxSizer* knoppen = blad.kolom(kolom);
    wxBoxSizer* rij = blad.rij(knoppen);
    blad.knop(ID_TOVENAAR_MAAKDATABASE, _("Create a new database in a file"), rij);
    blad.knop(ID_TOVENAAR_MAAKMEMDATABASE, _("Create a new database in memory"), rij);
    // Made by hand because knop() can only make a plain button. The pointer is kept in the page
    // since the click and update handlers read the toggle's state from it.
    laadDemoKnop = new wxToggleButton(this, ID_TOVENAAR_LAADDEMO, _("Load the demo database after this introduction"));
    laadDemoKnop->SetFont(letter(Letter::aktie));
    laadDemoKnop->SetValue(false);
    knoppen->Add(laadDemoKnop, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
    blad.tekst(_("In case a database is already active, no new database can be created now.\nA database can also be "
                 "created from the main application later."),
               Letter::notitie, false, 2, kolom);
}

// The database has already been opened, or not, by the time this runs, since the callers pass the
// result of that call as the first argument. Only a result of 0 leads to startDatabase; the other
// results just choose between a warning and an error.
void WizardPage3::startNieuweDatabase(int geopend, const char* herkomst, const wxString& nietTekst,
                                      const wxString& foutTekst)
{
    switch (geopend)
    {
    case 0:
        // An empty schema would leave the user a database nothing works on.
        if (applikatie->startDatabase() != 0)
            DLOG_FOUT(herkomst)("%s", _("The new database could not be started.") + wxS("\n") +
                                          _("Please close it and create a new one from the main application."));
        break;
    case 1:
        DLOG_WAARSCHUWING(herkomst)("%s", nietTekst);
        break;
    // Takes every result other than 0 and 1, negative ones included.
    default:
        DLOG_FOUT(herkomst)("%s", foutTekst);
        break;
    }
}

void WizardPage3::OnTovenaarMaakDatabaseIDClick(wxCommandEvent&)
{
    // 1: the save dialog was cancelled, or the file named is refused.
    startNieuweDatabase(applikatie->nieuweDB(wxEmptyString), "WizardPage3::OnTovenaarMaakDatabaseIDClick",
                        _("No new database was created."),
                        _("Error creating a new database.\nPlease terminate the application!"));
}

void WizardPage3::OnTovenaarMaakMemDatabaseIDClick(wxCommandEvent&)
{
    // Here 1 is reported as a database that already existed, where the file button reports the
    // same code as nothing created. That is why each handler brings its own texts.
    startNieuweDatabase(applikatie->openGeheugenDB(wxEmptyString), "WizardPage3::OnTovenaarMaakMemDatabaseIDClick",
                        _("A Database already existed.....No new one was created."),
                        _("Error creating a new memory database.\nPlease terminate the application!"));
}

void WizardPage3::OnTovenaarMaakDatabaseIDUpdate(wxUpdateUIEvent& event)
{
    // Creating a database and asking for the demo exclude each other: pressing the toggle greys
    // both create buttons, and releasing it brings them back as long as nothing is open. The
    // pointer test covers a page whose controls have not been made.
    event.Enable(!applikatie->isOpen() && !(laadDemoKnop && laadDemoKnop->GetValue()));
}

void WizardPage3::OnTovenaarLaadDemoIDClick(wxCommandEvent&)
{
    // Only records the wish; nothing is loaded here. The value is copied on each click, so
    // releasing the toggle withdraws the request. The wizard's field is private and reached
    // through its friend declaration.
    if (tovenaar && laadDemoKnop)
        tovenaar->demoGevraagd = laadDemoKnop->GetValue();
}

void WizardPage3::OnTovenaarLaadDemoIDUpdate(wxUpdateUIEvent& event)
{
    // The toggle's own state plays no part, or a pressed toggle would grey itself and could not be
    // released. Once a database is open the choice is fixed.
    event.Enable(!applikatie->isOpen());
}

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage4, wxWizardPageSimple);
wxBEGIN_EVENT_TABLE(WizardPage4, wxWizardPageSimple)
wxEND_EVENT_TABLE()

WizardPage4::WizardPage4(wxWizard* ouder) : wxWizardPageSimple(ouder) {}

void WizardPage4::CreateControls()
{
    Bladzijde blad(this, _("Collections (1)"));
    blad.plaatje(wxS("afbeeldingen/schoenen.jpg"), wxSize(200, 222));
    blad.tekst(_("A collection groups items that have something in common. The items of a collection are described "
                 "by common parameters, which are themselves identified by a type description. The shoes on these "
                 "shelves form a collection; each shoe is described by:\n- name\n- size\n- brand\n- colour\n- "
                 "type\nThese parameters together define the collection type Shoe collection."),
               Letter::tekst, false);
}

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage4A, wxWizardPageSimple);
// The button's click and update events travel up from the button to this page, so the wizard needs
// no entries for them.
wxBEGIN_EVENT_TABLE(WizardPage4A, wxWizardPageSimple)
    EVT_BUTTON(ID_TOVENAAR_MAAKVERZAMELING, WizardPage4A::OnTovenaarMaakVerzamelingIDClick)
    EVT_UPDATE_UI(ID_TOVENAAR_MAAKVERZAMELING, WizardPage4A::OnTovenaarMaakVerzamelingIDUpdate)
wxEND_EVENT_TABLE()

WizardPage4A::WizardPage4A(wxWizard* ouder, MorvikApplikatie* applikatie)
    : wxWizardPageSimple(ouder), applikatie(applikatie)
{
}

// The paragraphs are joined from separately translated strings with a blank between them, so each
// part must stay a complete text by itself in the translations.
void WizardPage4A::CreateControls()
{
    Bladzijde blad(this, _("Collections (2)"));
    blad.tekst(_("Each item in a Morvik collection is uniquely identified by \na set of two parameters.") + wxS(" ") +
                   _("Six more parameters may be entered for each item; they need not be unique. In the shoe "
                     "example the name and the size identify a shoe. Ten predefined collection types, from "
                     "electronic parts to plant seeds, can be chosen for a new collection, and users may define "
                     "types of their own."),
               Letter::tekst, false);
    blad.tekst(_("Morvik needs at least one collection for proper operation.") + wxS(" ") +
                   _("A database can hold many collections; the main application switches between them easily, and "
                     "items can be moved or copied from one collection to another."),
               Letter::tekst, false);
    blad.lijn();
    wxBoxSizer* kolom = blad.kolom();
    blad.tekst(_("Do you want to create a new collection now? \n(This can only be done if a database is active at the "
                 "present moment)."),
               Letter::aktie, true, 3, kolom);
    blad.knop(ID_TOVENAAR_MAAKVERZAMELING, _("Create a new collection"), blad.rij(kolom));
    blad.tekst(_("New collections can also be added in the main application later."), Letter::aktie, true, 3, kolom);
}

// Works in three steps: the dialog collects the data, the application adds the record inside a
// named save point, and the result code picks the message. A cancelled dialog returns before the
// save point, so no collection is added.
void WizardPage4A::OnTovenaarMaakVerzamelingIDClick(wxCommandEvent&)
{
    const char* herkomst = "WizardPage4A::OnTovenaarMaakVerzamelingIDClick";
    // Shown before the save point: the types the user kept in the type
    // manager opened from the dialog stay, whatever the dialog's end.
    Verzameling verzameling;
    {
        // The inner block ends the dialog's life before the save point begins. Only the filled-in
        // record, taken out while the dialog still exists, goes on to the next step.
        NieuweVerzameling dialoog(this, applikatie, false, 10000, _("Add a new collection "), wxDefaultPosition,
                                  wxDefaultSize, DIALOOG_STIJL | wxSTAY_ON_TOP);
        if (dialoog.ShowModal() != wxID_OK)
            return;
        verzameling = dialoog.geefVerzameling();
    }
    // The result is read as 0 for added, 1 for a label already in use and anything else for a
    // failure.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(
        *applikatie, wxS("TovenaarVerzameling"), [&]() -> int { return applikatie->voegToeVerzameling(verzameling, 1); });
    // Success is silent; the user simply returns to the wizard page.
    if (resultaat == 0)
        return;
    if (resultaat == 1)
        DLOG_WAARSCHUWING(herkomst)
        ("%s", _("That label is already used by another collection.") + wxS("\n") + _("No collection was added."));
    else
        DLOG_FOUT(herkomst)("%s", _("Could not add a collection from within the Wizard."));
}

void WizardPage4A::OnTovenaarMaakVerzamelingIDUpdate(wxUpdateUIEvent& event)
{
    // Evaluated again at each update event, so the button comes alive when the user goes back,
    // creates a database on the earlier page and returns.
    event.Enable(applikatie->isOpen());
}

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage5, wxWizardPageSimple);
wxBEGIN_EVENT_TABLE(WizardPage5, wxWizardPageSimple)
    EVT_BUTTON(ID_TOVENAAR_MAAKPROJEKT, WizardPage5::OnTovenaarMaakProjektIDClick)
    EVT_UPDATE_UI(ID_TOVENAAR_MAAKPROJEKT, WizardPage5::OnTovenaarMaakProjektIDUpdate)
wxEND_EVENT_TABLE()

WizardPage5::WizardPage5(wxWizard* ouder, MorvikApplikatie* applikatie)
    : wxWizardPageSimple(ouder), applikatie(applikatie)
{
}

void WizardPage5::CreateControls()
{
    Bladzijde blad(this, _("Projects (1)"));
    blad.plaatje(wxS("afbeeldingen/BouwPhantomII_StLouis.png"), wxSize(250, 125));
    blad.tekst(_("A project can be defined as :\nthe grouping of one or more items with the intent of carrying out a "
                 "task that relies on those items.") +
                   wxS("\n") +
                   _("Unlike a collection, a project does not group items because they have something in common. "
                     "Building a jet aircraft, for example, takes rivets, spars, cables, hydraulic lines, adhesives "
                     "and lubricants, drawn from several collections."),
               Letter::tekst, false);
    blad.lijn();
    blad.tekst(_("Do you want to create a project now? \nThis can only be done if a database is active at the present "
                 "moment.\nIf you wish to do this later, projects can also be created in the main application."),
               Letter::aktie, true);
    // Placed straight in the main column, under the question, without a column of its own.
    blad.knop(ID_TOVENAAR_MAAKPROJEKT, _("Create a project"), blad.geefSizer());
}

// Unlike the collection handler, this one opens no save point and does not look at a result.
void WizardPage5::OnTovenaarMaakProjektIDClick(wxCommandEvent&)
{
    NieuwProjekt dialoog(this, applikatie, false, 10000, _("Add a new project"), wxDefaultPosition, wxSize(200, 150),
                         DIALOOG_STIJL);
    if (dialoog.ShowModal() != wxID_OK)
        return;
    // The project is fetched only after OK and while the dialog still exists.
    Projekt projekt = dialoog.geefProjekt();
    // The application reports its own failures.
    applikatie->voegToeProjekt(projekt, 1, 1);
}

void WizardPage5::OnTovenaarMaakProjektIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen());
}

wxIMPLEMENT_DYNAMIC_CLASS(WizardPage6, wxWizardPageSimple);
wxBEGIN_EVENT_TABLE(WizardPage6, wxWizardPageSimple)
    EVT_BUTTON(ID_TOVENAAR_WEBSITE, WizardPage6::OnTovenaarWebsiteIDClick)
wxEND_EVENT_TABLE()

std::function<bool(const wxString&)> WizardPage6::browserNaad;

WizardPage6::WizardPage6(wxWizard* ouder) : wxWizardPageSimple(ouder) {}

void WizardPage6::CreateControls()
{
    Bladzijde blad(this, _("Introduction is completed"));
    // plaatje() returns its control, so the tooltip can be set without keeping a pointer.
    blad.plaatje(wxS("afbeeldingen/PhantomII_Start.png"), wxSize(250, 175))->SetToolTip(_("Ready to go!"));
    blad.tekst(_("Now you know everything you need to perform a safe take-off !\n\nIn summary, Morvik is an "
                 "application to manage items stored in\nmultiple collections, and the allocation of those items in "
                 "\nmultiple projects. "),
               Letter::tekst, false);
    blad.lijn();
    blad.knop(ID_TOVENAAR_WEBSITE, _("Go to the Zembrel Embedded Systemen website"), blad.kolom(), 5);
}

// The one source of the address, used for the real browser and for a replacement opener alike. The
// string is built at the first call and kept from then on.
wxString WizardPage6::geefWebAdres()
{
    static const wxString adres = wxS("https://www.zembrel.example");
    return adres;
}

void WizardPage6::OnTovenaarWebsiteIDClick(wxCommandEvent&)
{
    // Shows the busy cursor until the handler returns, when its destructor restores the normal
    // one.
    wxBusyCursor bezig;
    // A browser that does not start is not reported: the user sees nothing
    // open and the address is on the about box too.
    if (browserNaad)
        browserNaad(geefWebAdres());
    else
        wxLaunchDefaultBrowser(geefWebAdres());
}

// ------------------------------------------------------------ the wizard

wxIMPLEMENT_DYNAMIC_CLASS(MorvikTovenaar, wxWizard);
// The wizard's events carry the window's id, and these entries match only ID_MORVIKTOVENAAR. A
// wizard constructed with another id would never reach the two handlers, and its result would stay
// at the initial 5.
wxBEGIN_EVENT_TABLE(MorvikTovenaar, wxWizard)
    EVT_WIZARD_CANCEL(ID_MORVIKTOVENAAR, MorvikTovenaar::OnWizardCancel)
    EVT_WIZARD_FINISHED(ID_MORVIKTOVENAAR, MorvikTovenaar::OnWizardFinished)
wxEND_EVENT_TABLE()

MorvikTovenaar::MorvikTovenaar(wxWindow* ouder, MorvikApplikatie* applikatie, wxWindowID id, const wxPoint& positie)
    : applikatie(applikatie)
{
    // The application pointer is already set by the initialiser list; CreateControls, called from
    // here, passes it to three of the pages. It must not be null, as the next statement uses it
    // unchecked.
    Create(ouder, id, positie);
    const wxColour kleur = applikatie->geefPanelenAchtergrondKleur();
    SetBackgroundColour(kleur);
    // Has to follow Create, which fills the page pointers. Each page is a window of its own and
    // gets the colour separately from the wizard.
    for (wxWindow* pagina : std::initializer_list<wxWindow*>{pagina1, pagina2, pagina3, pagina4, pagina4A, pagina5,
                                                             pagina6})
        if (pagina)
            pagina->SetBackgroundColour(kleur);
    // The toolkit's wizard centres itself on the screen when its first page
    // is laid out; it belongs over the window that opened it.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // The event also comes when the wizard is hidden, and then nothing must move. Without a
        // parent the toolkit's own position stands.
        if (event.IsShown() && GetParent())
            CentreOnParent();
        event.Skip();
    });
    // A page with nothing to type into or press leaves the keyboard on the
    // Next (or Finish) button, so that space goes on as it does in any
    // wizard; the toolkit leaves it on the bare page, where keys do nothing.
    Bind(wxEVT_WIZARD_PAGE_SHOWN, [this](wxWizardEvent& event) {
        // Called first because the handler may return early; other handlers of the event must run
        // in both cases.
        event.Skip();
        wxWindow* pagina = GetCurrentPage();
        wxWindow* focus = wxWindow::FindFocus();
        // IsDescendant also counts the window itself, so the page has to be excluded separately.
        // Focus on a control inside the page, such as a create button, is left alone; focus on the
        // bare page moves on.
        if (pagina && focus && focus != pagina && pagina->IsDescendant(focus))
            return;
        if (wxWindow* verder = FindWindow(wxID_FORWARD))
            verder->SetFocus();
    });
}

// Second half of the two-step construction. The order is fixed: extra styles, then the window,
// then the pages that need it as their parent.
bool MorvikTovenaar::Create(wxWindow* ouder, wxWindowID id, const wxPoint& positie)
{
    // The help button is made while the wizard window is created, so this style would come too
    // late afterwards. Blocking events keeps the command events of the pages from travelling on to
    // the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWIZARD_EX_HELPBUTTON);
    wxWizard::Create(ouder, id, _("An easy introduction to Morvik"), wxBitmapBundle(), positie,
                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateControls();
    SetIcon(MorvikTovenaarPlaatjes::geefIkoon(wxString::FromUTF8(TOVENAAR_IKOON)));
    return true;
}

void MorvikTovenaar::CreateControls()
{
    // A generic lambda because CreateControls is not virtual: it has to be called on each page's
    // own type. The same type is returned, so the result fits the typed member without a cast.
    auto plaats = [this](auto* pagina) {
        pagina->CreateControls();
        if (pagina->GetSizer())
            pagina->GetSizer()->Fit(pagina);
        GetPageAreaSizer()->Add(pagina, 0, 0, 0);
        return pagina;
    };
    // The pages become children of the wizard in this order, and Run starts with the first page
    // among the children. Creating another page before this one would change where the wizard
    // begins.
    pagina1 = plaats(new WizardPage1(this));
    pagina2 = plaats(new WizardPage2(this));
    // The wizard is passed twice: as the parent window and as the object that receives the demo
    // request.
    pagina3 = plaats(new WizardPage3(this, this, applikatie));
    pagina4 = plaats(new WizardPage4(this));
    pagina4A = plaats(new WizardPage4A(this, applikatie));
    pagina5 = plaats(new WizardPage5(this, applikatie));
    pagina6 = plaats(new WizardPage6(this));

    // This order sets the path of Back and Next. A new page must be added here as well as created
    // above, or it cannot be reached.
    wxWizardPageSimple* keten[] = {pagina1, pagina2, pagina3, pagina4, pagina4A, pagina5, pagina6};
    // The page area takes the largest page whole, so no page is cut off.
    wxSize grootste;
    // IncTo raises width and height independently, so the area can exceed each single page: pages
    // of 600 x 300 and 500 x 400 give 600 x 400.
    for (wxWizardPageSimple* pagina : keten)
        if (pagina && pagina->GetSizer())
            grootste.IncTo(pagina->GetSizer()->GetMinSize());
    GetPageAreaSizer()->SetMinSize(grootste);
    // Stops one short of the end because each step links a page with its successor: seven pages
    // give six links, in both directions. The last page is left without a next one, which makes
    // the toolkit offer Finish there.
    for (size_t i = 0; i + 1 < sizeof(keten) / sizeof(keten[0]); ++i)
        if (keten[i] && keten[i + 1])
            wxWizardPageSimple::Chain(keten[i], keten[i + 1]);
}

bool MorvikTovenaar::Run()
{
    // The children also include the wizard's buttons and other controls, so the cast picks out the
    // pages. RunWizard blocks until the wizard ends and returns true only if it was finished. A
    // wizard made by the default constructor has no pages and gives false.
    for (wxWindow* kind : GetChildren())
        if (auto* pagina = dynamic_cast<wxWizardPage*>(kind))
            return RunWizard(pagina);
    return false;
}

void MorvikTovenaar::OnWizardCancel(wxWizardEvent&)
{
    // Replaces the initial 5, so the caller can tell a cancelled wizard from one that ended
    // without either event.
    resultaat = 1;
}

void MorvikTovenaar::OnWizardFinished(wxWizardEvent&)
{
    // A finished wizard can still give 1. If the user only presses the demo toggle and goes on to
    // the end, no database is open yet: the result is 1 while isDemoGevraagd() is true, so the
    // caller has to read both.
    resultaat = applikatie && applikatie->isOpen() ? 0 : 1;
}
