// The main window's clipboards and deleting: item texts and the batch list,
// copy, cut, duplicate and paste of items, the cell clipboard, pasting into
// cells, deleting items. Driven through the window's commands under Xvfb,
// checked on the database file, the grid and the system clipboard (also
// with another program, xclip, owning it).

#include "MorvikStatusBar.h"
#include "../vensterOpdrachtProef.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "desktopFunkties.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include "guitest.h"
#include "../programmaProef.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Goes through UTF-8 so that results compare directly with plain string literals, and a
    // failing expectation prints readable text.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The main window with a few inherited members made reachable, so that a test can read the
    // batch list, use its pop-up menu as the source of an event, and set the immediate-delete
    // switch without going through the settings. The constructors are inherited unchanged, so
    // bouwEnStart creates it as it would the real window.
    class KlembordVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::batchLijst;
        using MorvikVensterDB::batchMenu;
        using MorvikVensterDB::genereerAutoOnderdeelNummer;
        using MorvikVensterDB::onmiddelijkeDelete;

        // Without a window manager no window is active: the test says which
        // window has the focus.
        wxWindow* focus = nullptr;

    protected:
        // Commands whose availability follows the focus see whatever the test stored here.
        // bouwEnStart stores the grid's inner window; CelInhoudKopieren swaps in the batch list to
        // check that copy and cut go off, then puts the grid back. Until bouwEnStart runs the
        // answer is null.
        wxWindow* geefFocusVenster() const override { return focus; }
    };

    // Dereferences without a check, so the application object must already have its configuration
    // when a test starts; the fixture's SetUp uses it as its very first step.
    ZembrelWxConfig& config()
    {
        return *morvikApp().geefConfig();
    }

    // Drops the stored settings groups so that what one test leaves behind, or an earlier run,
    // cannot change the next one. The flush writes the removal out at once instead of leaving it
    // for a later moment.
    void wisVoorkeuren()
    {
        config().SetPath(wxS("/"));
        config().DeleteGroup(wxS("/Voorkeuren"));
        config().DeleteGroup(wxS("/Operationeel"));
        config().DeleteGroup(wxS("/Gebruikersinstellingen/Venster"));
        config().Flush();
    }

    // Makes a picture in one colour. The tests tell pictures apart by their size, so callers pick
    // a different size wherever two pictures could be confused. An image built in memory has no
    // type of its own, hence the explicit PNG type.
    wxImage beeld(int breedte, int hoogte, unsigned char rood)
    {
        wxImage afbeelding(breedte, hoogte);
        afbeelding.SetRGB(wxRect(0, 0, breedte, hoogte), rood, 20, 30);
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
        return afbeelding;
    }

    // The CRC-32 that PNG puts after each chunk, computed bit by bit: start with all ones, shift
    // to the right, complement at the end. pngKop needs correct sums, because a decoder could
    // otherwise reject the file for its checksum before it ever looks at the declared size.
    uint32_t crc32(const std::string& data)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data)
        {
            crc ^= c;
            // Subtracting the low bit from zero gives a mask of all ones when that bit is 1 and
            // zero when it is 0, so the polynomial is mixed in only when a 1 is shifted out. With
            // crc = 3 the mask is 0xFFFFFFFF and the result is 1 ^ 0xEDB88320 = 0xEDB88321.
            for (int i = 0; i < 8; ++i)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // A PNG file of a few dozen bytes whose header declares the size.
    std::string pngKop(uint32_t breedte, uint32_t hoogte)
    {
        // PNG stores its numbers with the highest byte first. For 30000, which is 0x7530, this
        // gives the bytes 00 00 75 30.
        auto be = [](uint32_t n) { return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; };
        // The chunk's data is two sizes of four bytes plus five single bytes, 13 in all, which is
        // the length written in front of it. The type name IHDR does not count towards that length
        // but is covered by the checksum, so name and data are kept together in one string.
        const std::string ihdr = std::string("IHDR") + be(breedte) + be(hoogte) + std::string{8, 2, 0, 0, 0};
        // No image data follows: the header chunk is closed off directly by an empty IEND. That
        // makes 8 + 25 + 12 = 45 bytes, whatever size the header declares, so a huge picture can
        // be offered without making one.
        return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(crc32(ihdr)) + be(0) + "IEND" +
               be(crc32("IEND"));
    }

    // Each call writes into a folder obtained from nieuweMap and returns the full path. Binary
    // mode and an explicit length keep the bytes as given, which matters for the CR LF line ends
    // and for the zero bytes in the output of pngKop.
    wxString schrijf(const wxString& naam, const std::string& inhoud)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("klembord")) + wxS("/") + naam;
        wxFFile bestand(pad, wxS("wb"));
        bestand.Write(inhoud.data(), inhoud.size());
        return pad;
    }

    // ---- The system clipboard, in this process.
    void zetKlembordTekst(const wxString& tekst)
    {
        // SetData hands the data object to the clipboard, which deletes it, so it is created with
        // new and never freed here. The assertion leaves only this helper when the clipboard
        // cannot be opened; the calling test carries on with a failure recorded.
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(tekst));
        wxTheClipboard->Close();
    }

    void zetKlembordBitmap(const wxImage& afbeelding)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(afbeelding)));
        wxTheClipboard->Close();
    }

    // Offers the path, not the contents. The window therefore has to open and judge the file
    // itself when it pastes, which is how the tests reach its handling of files that are no
    // picture or declare too large a size.
    void zetKlembordBestand(const wxString& pad)
    {
        auto* bestanden = new wxFileDataObject;
        bestanden->AddFile(pad);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(bestanden);
        wxTheClipboard->Close();
    }

    // The clipboard's text; "<none>" when it offers no text.
    std::string klembordTekst()
    {
        // Keeps three outcomes apart that would otherwise look alike: the clipboard could not be
        // opened, it offers no text at all, or it offers a text that may be empty.
        if (!wxTheClipboard->Open())
            return "<closed>";
        std::string uit = "<none>";
        wxTextDataObject data;
        // The format is asked for first, so a clipboard holding just a picture or nothing yields
        // the marker instead of a failed read.
        if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_UNICODETEXT)) && wxTheClipboard->GetData(data))
            uit = s(data.GetText());
        wxTheClipboard->Close();
        return uit;
    }

    // ---- Another program owning or reading the clipboard.
    // Runs the command without blocking the event loop (the clipboard may
    // be ours, and xclip then waits for our answer).
    void voerUit(const std::vector<wxString>& argv)
    {
        // Fails when the command was cut short or its code is negative. An ordinary non-zero exit
        // code passes, so an xclip that finds nothing to deliver does not fail here; the caller
        // judges by what came out.
        const ProgrammaProef::Uitkomst uitkomst = ProgrammaProef::voerUit(ProgrammaProef::alsTekst(argv));
        ASSERT_FALSE(uitkomst.afgebroken);
        ASSERT_GE(uitkomst.kode, 0);
    }

    // xclip takes the clipboard with the file's bytes as the given type.
    void xclipNeemt(const wxString& type, const wxString& pad)
    {
        // Taking over the clipboard reaches the window as an event, so a short stretch of event
        // handling follows. Callers that depend on the kind of content still call wachtOpSoort,
        // because this stretch alone promises nothing.
        voerUit({wxS("xclip"), wxS("-selection"), wxS("clipboard"), wxS("-t"), type, wxS("-i"), pad});
        MorvikTest::verwerkEvents(100);
    }

    // The clipboard's PNG as xclip reads it; an invalid image when none.
    wxImage xclipPng()
    {
        const wxString uit = wxString::FromUTF8(MorvikTest::nieuweMap("xclip")) + wxS("/uit.png");
        // A shell is needed for the redirection to a file. The path is put between single quotes,
        // so it must not contain one itself.
        voerUit({wxS("sh"), wxS("-c"), wxS("xclip -selection clipboard -o -t image/png > '") + uit + wxS("'")});
        wxImage afbeelding;
        wxLogNull stil;
        // An empty file means xclip delivered no PNG. Loading is then skipped and the image stays
        // invalid; the log is silenced so that a failing load does not raise a message of its own.
        if (wxFileName::GetSize(uit) > 0)
            afbeelding.LoadFile(uit, wxBITMAP_TYPE_PNG);
        return afbeelding;
    }

    // ---- Answers to the choice dialogs.
    template <typename T>
    T* lijstIn(wxWindow* dialoog)
    {
        // Looks at the direct children only and returns the first of the asked type, or null when
        // there is none; the dialog hooks below check for that. A control nested in a panel would
        // not be found.
        for (wxWindow* kind : dialoog->GetChildren())
            if (auto* lijst = dynamic_cast<T*>(kind))
                return lijst;
        return nullptr;
    }

    // Answers a single-choice dialog: with OK it selects the entry named keuze, with another
    // answer it leaves the selection alone. OnInvoked is const, so what the dialog showed goes out
    // through a pointer, which may be null when the test does not care.
    class KiesEen : public wxExpectModalBase<wxSingleChoiceDialog, KiesEen>
    {
    public:
        KiesEen(const wxString& keuze, int antwoord = wxID_OK, wxString* voorgekozen = nullptr)
            : keuze(keuze), antwoord(antwoord), voorgekozen(voorgekozen)
        {
        }

    protected:
        int OnInvoked(wxSingleChoiceDialog* dialoog) const override
        {
            auto* lijst = lijstIn<wxListBox>(dialoog);
            // Read before the selection below replaces it; afterwards the entry that the window
            // had proposed could no longer be known.
            if (voorgekozen && lijst)
                *voorgekozen = lijst->GetStringSelection();
            // The label is matched with regard to case and has to be in the list: a missing one
            // gives wxNOT_FOUND, which is passed on as the selection.
            if (antwoord == wxID_OK && lijst)
                dialoog->SetSelection(lijst->FindString(keuze, true));
            return antwoord;
        }

    private:
        wxString keuze;
        int antwoord;
        wxString* voorgekozen;
    };

    // Answers a message box and keeps its text.
    class Antwoord : public wxExpectModalBase<wxMessageDialog, Antwoord>
    {
    public:
        // The string is written without a null check and must outlive the dialog, so pass the
        // address of a local of the test.
        Antwoord(int antwoord, wxString* tekst) : antwoord(antwoord), tekst(tekst) {}

    protected:
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            *tekst = dialoog->GetMessage();
            return antwoord;
        }

    private:
        int antwoord;
        wxString* tekst;
    };

    // Ticks every entry of a multiple choice and keeps the entries.
    class KiesAlles : public wxExpectModalBase<wxMultiChoiceDialog, KiesAlles>
    {
    public:
        explicit KiesAlles(wxArrayString* aangeboden) : aangeboden(aangeboden) {}

    protected:
        int OnInvoked(wxMultiChoiceDialog* dialoog) const override
        {
            // The entries are appended to the caller's array, so it has to be empty at the start
            // if the test compares it as a whole. Without a list in the dialog nothing is offered
            // and nothing is ticked, and the answer is still OK.
            auto* lijst = lijstIn<wxCheckListBox>(dialoog);
            wxArrayInt alle;
            if (lijst)
                for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                {
                    aangeboden->Add(lijst->GetString(i));
                    alle.Add(static_cast<int>(i));
                }
            dialoog->SetSelections(alle);
            return wxID_OK;
        }

    private:
        wxArrayString* aangeboden;
    };

    // Builds a database with known contents, closes it and opens it again; a test then calls
    // bouwEnStart to put the window on top. Parts holds R1, R2 and R3, all used by project Amp;
    // Other holds an R1 of its own; Many holds V00 to V14, used by no project; project Bar is
    // empty. Changes are checked through app on the database itself, apart from what the window
    // shows.
    class KlembordTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            // Comes before the base class's set-up, so that leftover settings are gone before
            // anything there can read them.
            wisVoorkeuren();
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            parts = Verzameling(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            other = Verzameling(wxS("Other"), wxS("Box"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(other, 1), 0);
            veel = Verzameling(wxS("Many"), wxS("Shelf"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(veel, 1), 0);

            // The pictures differ in size on purpose: 640 x 480 for R1, 320 x 240 for R2, none for
            // R3. A later size check thus tells both that a picture arrived and whose it was.
            Komponent r1 = item(parts, "R1", "0805", "P-R1", 1);
            r1.afbeelding = beeld(640, 480, 200);
            ASSERT_EQ(app.voegToe(r1, parts, 1), 0);
            Komponent r2 = item(parts, "R2", "0603", "P-R2", 2);
            r2.afbeelding = beeld(320, 240, 100);
            ASSERT_EQ(app.voegToe(r2, parts, 1), 0);
            ASSERT_EQ(app.voegToe(item(parts, "R3", "0402", "P-R3", 3), parts, 1), 0);
            // Same name and package as the R1 in Parts, but another number and a 50 x 50 picture.
            // Pasting the one next to the other forces a new name, and a picture taken from the
            // wrong R1 shows up by its size.
            Komponent d = item(other, "R1", "0805", "O-R1", 9);
            d.afbeelding = beeld(50, 50, 10);
            ASSERT_EQ(app.voegToe(d, other, 1), 0);
            // The zero-padded names make alphabetical order equal to numerical order, so V02 comes
            // before V10.
            for (int i = 0; i < 15; ++i)
                ASSERT_EQ(app.voegToe(item(veel, wxString::Format("V%02d", i).utf8_str(), "DIP", "", i), veel, 1), 0);

            Projekt amp(wxS("Amp"), wxS("loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(amp, 1, 1), 0);
            Projekt bar(wxS("Bar"), wxS("quiet"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(bar, 1, 1), 0);
            // Read back after storing, because its naam serves below as the name of the project's
            // own table in the queries.
            amp = app.geefProjekt(1, wxS("Amp"), 0);
            const wxDateTime dag(1, wxDateTime::Apr, 2024);
            // Each of the three items in Parts gets a line in Amp, with quantities 3, 1 and 2.
            // That is why cutting or deleting one of them brings up a question first, and why the
            // count of Amp's lines starts at 3.
            ASSERT_EQ(app.wijsToe(lees(parts, "R1"), amp, 3, wxS("a"), dag, 1), 0);
            ASSERT_EQ(app.wijsToe(lees(parts, "R2"), amp, 1, wxS("b"), dag, 1), 0);
            ASSERT_EQ(app.wijsToe(lees(parts, "R3"), amp, 2, wxS("c"), dag, 1), 0);
            // Committed and closed before the file is opened again, so the window starts from what
            // the file really holds and not from an open transaction.
            app.commitTransaktie();
            ampTabel = amp.naam;
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        void TearDown() override
        {
            // A test may have installed a listener that refers to its own locals, which no longer
            // exist here. It is removed before the events below can call it.
            MorvikVoortgang::luisteraar = nullptr;
            if (venster)
            {
                // Destroying a top-level window only marks it for deletion; the event handling
                // after it lets that happen while the database is still open for it.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            // Whatever owns the clipboard lets it go.
            if (wxTheClipboard->Open())
            {
                // Storing a text of our own takes the ownership from another program such as
                // xclip, after which Clear can empty it. The next test then does not start with
                // this one's contents.
                wxTheClipboard->SetData(new wxTextDataObject(wxS("-")));
                wxTheClipboard->Clear();
                wxTheClipboard->Close();
            }
            MorvikDBTest::TearDown();
            // Repeated after the base class has finished, so that settings stored while window and
            // application were closing are removed as well.
            wisVoorkeuren();
        }

        // Makes an item in memory; the caller still has to add it. The description is derived from
        // the name, R1 gives "d R1", and many expectations below rely on that. The dates are
        // fixed, so results do not depend on the day of the run.
        Komponent item(const Verzameling& v, const char* naam, const char* verpakking, const char* nummer, int aantal)
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            return Komponent(v.naam, wxString::FromUTF8(naam), wxString::FromUTF8(verpakking), wxS("Maker"),
                             wxS("d ") + wxString::FromUTF8(naam), wxS("https://example.org"),
                             wxString::FromUTF8(nummer), wxS("Drawer"), aantal, 0.5f, v.label, dag, dag);
        }

        // Reads one item by name straight from the database. The name must occur exactly once in
        // the collection: zero or two matches record a failure, after which an empty item or the
        // first match is returned so that the test can go on.
        Komponent lees(const Verzameling& v, const char* naam)
        {
            KomponentLijst lijst;
            app.geefKomponenten(v, lijst, wxS(" where naam==") + app.maakTekstLiteraal(wxString::FromUTF8(naam)));
            EXPECT_EQ(lijst.GetCount(), 1u) << naam;
            return lijst.IsEmpty() ? Komponent() : lijst.Item(0);
        }

        // The stored picture's size; (0, 0) when none is stored.
        wxSize afbeeldingVan(const Verzameling& v, const char* naam)
        {
            // Asks the database for the stored picture, not the grid, so a thumbnail on screen is
            // not mistaken for it. A failed query and an invalid image both count as no picture.
            Komponent k = lees(v, naam);
            wxImage afbeelding;
            if (app.queryAfbeelding(k, 0, afbeelding) != 0 || !afbeelding.IsOk())
                return wxSize(0, 0);
            return afbeelding.GetSize();
        }

        // Sorted by name, so expected lists do not depend on the order of insertion or of the
        // grid. It sees changes that are not committed yet; the tests that need the committed
        // state use bestandRijen instead.
        std::vector<std::string> namenIn(const Verzameling& v)
        {
            return rijen(wxS("select naam from ") + v.naam + wxS(" order by naam"));
        }

        // Creates and starts the window, with Parts shown and the grid holding the focus. A test
        // can prepare the database further before this call. A dialog during the start counts as a
        // failure.
        void bouwEnStart()
        {
            venster = new KlembordVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"),
                                          wxDefaultPosition, wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            MorvikTest::verwerkEvents(50);
            toon(parts);
            venster->focus = venster->geefGrid()->GetGridWindow();
        }

        // The user picks an entry of the collection or project choice.
        void kiesInKeuze(int plek, const wxString& label)
        {
            // Selecting an entry from code sends no event, so the event the user would cause is
            // built by hand with the same index and text and handed to the control. Passing
            // wxNOT_FOUND as plek looks the entry up by its label; otherwise plek decides and the
            // label is used only in the failure message.
            wxChoice* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
            ASSERT_TRUE(keuze);
            if (plek == wxNOT_FOUND)
                plek = keuze->FindString(label, true);
            ASSERT_NE(plek, wxNOT_FOUND) << label;
            keuze->SetSelection(plek);
            wxCommandEvent e(wxEVT_CHOICE, MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE);
            e.SetEventObject(keuze);
            e.SetInt(plek);
            e.SetString(keuze->GetString(static_cast<unsigned int>(plek)));
            keuze->GetEventHandler()->ProcessEvent(e);
            MorvikTest::verwerkEvents(30);
        }

        void toon(const Verzameling& v)
        {
            // The view is switched first, because the same choice control lists collections in one
            // view and projects in the other; the label would not be found in the wrong one.
            if (venster->geefGridBasis()->geefModus() != 0)
                venster->kiesView(0);
            kiesInKeuze(wxNOT_FOUND, v.label);
            ASSERT_EQ(venster->geefGridBasis()->geefModus(), 0);
        }

        // The choice's first entry: all collections together.
        void toonAlleVerzamelingen()
        {
            // Goes by position instead of label, then has the application confirm that the choice
            // really stands for the combined view.
            if (venster->geefGridBasis()->geefModus() != 0)
                venster->kiesView(0);
            kiesInKeuze(0, wxEmptyString);
            ASSERT_TRUE(app.zijnAlleVerzamelingenGekozen());
        }

        void toonProjekt(const char* label)
        {
            if (venster->geefGridBasis()->geefModus() != 1)
                venster->kiesView(1);
            kiesInKeuze(wxNOT_FOUND, wxString::FromUTF8(label));
            ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
            // Checks the application's current project as well as the view, since the commands
            // that follow act on that project.
            ASSERT_EQ(app.geefProjekt(0, wxEmptyString, 0).label, wxString::FromUTF8(label));
        }

        wxGrid* grid() { return venster->geefGrid(); }

        // The name is in column 1 of the collection view and in column 2 of the project view.
        // Returns the first match only, so entries with equal names need a loop of their own. Row
        // numbers hold until the next sort, refresh or change of view; ask again after those.
        int rij(const char* naam)
        {
            const int kolom = venster->geefGridBasis()->geefModus() == 0 ? 1 : 2;
            for (int r = 0; r < grid()->GetNumberRows(); ++r)
                if (venster->geefGridBasis()->GetValue(r, kolom) == wxString::FromUTF8(naam))
                    return r;
            ADD_FAILURE() << "no row " << naam;
            return -1;
        }

        // Replaces the selection; an empty list just clears it. The rows are added in the order
        // given, which lets tests choose them out of order and check that the window works through
        // them in ascending order.
        void selecteer(std::initializer_list<int> rijenLijst)
        {
            grid()->ClearSelection();
            for (int r : rijenLijst)
                grid()->SelectRow(r, true);
        }

        // Sends the command straight to the window without looking at whether it is enabled, so
        // tests can also check that a disabled command does nothing. It runs to its end within
        // this call, dialogs included, which is why calls are wrapped in a macro that answers or
        // forbids them.
        void opdracht(int id)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }

        // A real click on a cell, with Shift held when asked: the rows are
        // chosen as the user chooses them, and the grid takes the keys.
        void klikCel(int r, int kolom, bool shift = false)
        {
            // The cell must be scrolled into view before its place is computed. CellToRect gives a
            // position in the whole table, CalcScrolledPosition turns it into one within the
            // visible window, and ClientToScreen into the screen position the mouse needs; the
            // click goes to the middle of the cell.
            grid()->MakeCellVisible(r, kolom);
            MorvikTest::verwerkEvents(20);
            wxRect cel = grid()->CellToRect(r, kolom);
            cel.SetPosition(grid()->CalcScrolledPosition(cel.GetPosition()));
            wxUIActionSimulator sim;
            sim.MouseMove(grid()->GetGridWindow()->ClientToScreen(cel.GetPosition() + wxPoint(cel.width / 2, cel.height / 2)));
            MorvikTest::verwerkEvents(20);
            if (shift)
                sim.KeyDown(WXK_SHIFT);
            sim.MouseClick();
            if (shift)
                sim.KeyUp(WXK_SHIFT);
            // The click is handled later as an event, so the helper waits until the cursor has
            // arrived at the cell. Without the wait, the next step could still act on the previous
            // cell.
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return grid()->GetGridCursorRow() == r && grid()->GetGridCursorCol() == kolom; }));
        }

        void klikRijLabel(int r) { ASSERT_TRUE(DialoogProef::klikRijLabel(grid(), r)); }

        // A key with Ctrl, as the user presses it; waits until klaar holds.
        void ctrl(char toets, const std::function<bool()>& klaar)
        {
            // The message field is emptied first. Callers often wait for it to be non-empty, and
            // an older message would satisfy that before the key was handled.
            venster->geefStatusBar()->SetStatusText(wxEmptyString, 4);
            // The key goes to whatever has the keyboard, so a test first calls neemToetsenbord and
            // then clicks in the grid.
            wxUIActionSimulator().Char(toets, wxMOD_CONTROL);
            EXPECT_TRUE(MorvikTest::wachtTot(klaar)) << "Ctrl+" << toets;
        }

        // Waits until the window heard the clipboard's kind.
        bool wachtOpSoort(int soort)
        {
            // Asks again on every round, because the answer comes in through an event and the
            // content may have changed hands just before. The tests below use 0 for text, 1 for a
            // picture and 2 for a list of files. Command states follow this kind, so wait for it
            // before checking them.
            return MorvikTest::wachtTot([&] {
                venster->vraagKlembordSoortOp();
                MorvikTest::verwerkEvents(30);
                return venster->geefKlembordSoort() == soort;
            });
        }

        // Null until bouwEnStart and again after TearDown. It is never deleted directly: wxWidgets
        // frees it after Destroy.
        KlembordVenster* venster = nullptr;
        Verzameling parts;
        Verzameling other;
        Verzameling veel;
        wxString ampTabel;
    };
}

// ------------------------------------------------------------ item texts

TEST(ZoekLijstRegels, KolommenEnRegels)
{
    struct Geval
    {
        const char* invoer;
        std::vector<std::string> regels;
    };
    // The first column is kept as it is and later ones get parentheses. An empty column in the
    // middle stays as "()", a trailing one disappears. With plain LF an empty line inside the text
    // is kept and the final line end adds none; with CR LF the empty line between A and B is
    // dropped.
    const std::vector<Geval> gevallen = {
        {"R1\tC5\t0805", {"R1\t(C5)\t(0805)"}},
        {"\nA", {"", "A"}},
        {"A\n", {"A"}},
        {"A\n\n\nB", {"A", "", "B"}},
        {"A\t\tB", {"A\t()\t(B)"}},
        {"A\t", {"A"}},
        {"A\r\nB", {"A", "B"}},
        {"A\r\n\r\nB\r\n", {"A", "B"}},
    };
    for (const Geval& geval : gevallen)
    {
        std::vector<std::string> uit;
        for (const wxString& regel : MorvikVensterDB::maakZoekLijstRegels(wxString::FromUTF8(geval.invoer)))
            uit.push_back(s(regel));
        EXPECT_EQ(uit, geval.regels) << geval.invoer;
    }
}

TEST_F(KlembordTest, NamenEnNummersNaarHetKlembord)
{
    bouwEnStart();
    selecteer({rij("R1"), rij("R2"), rij("R3")});
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_KOPIEERITEMNAAM));
    opdracht(MorvikVensterDB::ID_KOPIEERITEMNAAM);
    // Names are joined with a line end between them and none after the last, unlike the column
    // copies further down, where every value gets its separator.
    EXPECT_EQ(klembordTekst(), "R1\nR2\nR3");
    EXPECT_EQ(veld(4), "3 item names were copied to the clipboard");
    opdracht(MorvikVensterDB::ID_KOPIEERITEMNUMMER);
    EXPECT_EQ(klembordTekst(), "P-R1\nP-R2\nP-R3");
    EXPECT_EQ(veld(4), "3 item numbers were copied to the clipboard");

    // Nothing selected: nothing copied, disabled.
    grid()->ClearSelection();
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_KOPIEERITEMNAAM));

    // The project view: names from its name column, numbers from the
    // collection items the lines refer to.
    toonProjekt("Amp");
    selecteer({rij("R2"), rij("R3")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEMNAAM);
    const std::string namen = klembordTekst();
    // The order of the project's lines in the grid is not fixed by this test, so both orders are
    // accepted.
    EXPECT_TRUE(namen == "R2\nR3" || namen == "R3\nR2") << namen;
    opdracht(MorvikVensterDB::ID_KOPIEERITEMNUMMER);
    const std::string nummers = klembordTekst();
    EXPECT_TRUE(nummers == "P-R2\nP-R3" || nummers == "P-R3\nP-R2") << nummers;
    EXPECT_EQ(veld(4), "2 item numbers were copied to the clipboard");
}

TEST_F(KlembordTest, ZoekLijstUitHetKlembord)
{
    bouwEnStart();
    zetKlembordTekst(wxS("R1\tC5\n\nR2"));
    ASSERT_TRUE(wachtOpSoort(0));
    // Updates the controls at once, so the button's state reflects the new clipboard kind without
    // waiting for idle time.
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* knop = venster->FindWindow(MorvikVensterDB::ID_LAADZOEKLIJST);
    ASSERT_TRUE(knop);
    EXPECT_TRUE(knop->IsEnabled());
    wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_LAADZOEKLIJST);
    klik.SetEventObject(knop);
    knop->GetEventHandler()->ProcessEvent(klik);
    // The batch list's pop-up item runs the same command: twice appends twice.
    wxCommandEvent menu(wxEVT_MENU, MorvikVensterDB::ID_LAADZOEKLIJST);
    menu.SetEventObject(venster->batchMenu);
    venster->ProcessWindowEvent(menu);
    // The text has two filled lines and an empty one. Loading it twice gives 2 x 2 = 4 entries, so
    // the empty line does not end up in the list, and the second load appends, with R1 again at
    // index 2.
    ASSERT_EQ(venster->batchLijst->GetCount(), 4u);
    EXPECT_EQ(s(venster->batchLijst->GetString(0)), "R1\t(C5)");
    EXPECT_EQ(s(venster->batchLijst->GetString(1)), "R2");
    EXPECT_EQ(s(venster->batchLijst->GetString(2)), "R1\t(C5)");

    // Another program's text with CR LF line ends.
    const wxString bestand = schrijf(wxS("regels.txt"), "X1\tY\r\nX2\r\n");
    xclipNeemt(wxS("UTF8_STRING"), bestand);
    ASSERT_TRUE(wachtOpSoort(0));
    knop->GetEventHandler()->ProcessEvent(klik);
    ASSERT_EQ(venster->batchLijst->GetCount(), 6u);
    EXPECT_EQ(s(venster->batchLijst->GetString(4)), "X1\t(Y)");
    EXPECT_EQ(s(venster->batchLijst->GetString(5)), "X2");

    // A picture on the clipboard, and the plain result table: disabled.
    zetKlembordBitmap(beeld(20, 20, 1));
    ASSERT_TRUE(wachtOpSoort(1));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_LAADZOEKLIJST));
    zetKlembordTekst(wxS("Z"));
    ASSERT_TRUE(wachtOpSoort(0));
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_LAADZOEKLIJST));
    // The clipboard still holds text here, so it is the view alone that switches the command off.
    venster->kiesView(2);
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_LAADZOEKLIJST));
}

// ------------------------------------------------------------ item clipboard

TEST_F(KlembordTest, KopieerItemsInRijen)
{
    bouwEnStart();
    toonProjekt("Amp");
    // Fills the list of project lines first, so that it can be seen later that copying collection
    // items leaves it alone: the two lists exist side by side.
    selecteer({rij("R1")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    ASSERT_EQ(venster->geefItemKlembordOnderdelen().GetCount(), 1u);

    toon(parts);
    selecteer({rij("R3"), rij("R1"), rij("R2")});
    zetKlembordTekst(wxS("old"));
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    // A reference to the window's own list, so after the second copy below it shows the new
    // contents without being fetched again.
    const KomponentLijst& lijst = venster->geefItemKlembordKomponenten();
    ASSERT_EQ(lijst.GetCount(), 3u);
    // Ascending rows; the system clipboard emptied; the project lines kept.
    std::vector<int> rijenVan;
    for (size_t i = 0; i < lijst.GetCount(); ++i)
        rijenVan.push_back(rij(wxString(lijst.Item(i).naam).utf8_str()));
    // The rows were chosen as R3, R1, R2; translating the copied names back into row numbers shows
    // that the window sorted them. With several rows the standard clipboard ends up without text,
    // which the earlier "old" makes visible.
    EXPECT_TRUE(std::is_sorted(rijenVan.begin(), rijenVan.end()));
    EXPECT_EQ(klembordTekst(), "<none>");
    EXPECT_EQ(veld(4), "The selected rows were copied to the application clipboard.");
    EXPECT_EQ(venster->geefItemKlembordOnderdelen().GetCount(), 1u);
    // No thumbnail rides along.
    EXPECT_FALSE(lijst.Item(0).afbeelding.IsOk());

    selecteer({rij("R2")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    ASSERT_EQ(lijst.GetCount(), 1u);
    // A single row is also offered to other programs as text, in the form that the item itself
    // produces.
    EXPECT_EQ(klembordTekst(), s(lijst.Item(0).geefTekst(false)));
    EXPECT_EQ(veld(4), "The selected row was copied to the application clipboard as well as to the standard clipboard.");

    // Clear empties both lists.
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_WISITEMKLEMBORD));
    opdracht(MorvikVensterDB::ID_WISITEMKLEMBORD);
    EXPECT_TRUE(venster->geefItemKlembordKomponenten().IsEmpty());
    EXPECT_TRUE(venster->geefItemKlembordOnderdelen().IsEmpty());
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_WISITEMKLEMBORD));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_PLAKITEM));
}

TEST_F(KlembordTest, KolommenKopierenEnKnippen)
{
    bouwEnStart();
    grid()->SetSelectionMode(wxGrid::wxGridSelectColumns);
    // Column 12 is chosen before 11, yet the descriptions of column 11 come out first: columns are
    // handled from left to right, and each value, the last included, is followed by the separator.
    grid()->SelectCol(12);
    grid()->SelectCol(11, true);
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_KOPIEERITEM));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KOPIEERITEM), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(klembordTekst(), "d R1\nd R2\nd R3\nhttps://example.org\nhttps://example.org\nhttps://example.org\n");
    EXPECT_EQ(veld(4), "Cells were copied to the clipboard from one or more columns.");
    // Yes to the question means one value per line. No leads to a second dialog for a separator,
    // here a semicolon, and Cancel, used further down, gives up the copy.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KOPIEERITEM), wxExpectModal<wxMessageDialog>(wxID_NO),
                  TypTekst(wxS(";")));
    EXPECT_EQ(klembordTekst(), "d R1;d R2;d R3;https://example.org;https://example.org;https://example.org;");

    // "Skip formatting" in a cut: nothing copied, nothing emptied.
    zetKlembordTekst(wxS("keep"));
    grid()->ClearSelection();
    grid()->SelectCol(11);
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_KNIPITEM));
    // The cut must not empty the column when its copy was cancelled, since the values would then
    // exist nowhere else. Both the clipboard text and the stored descriptions are checked for that
    // reason.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(klembordTekst(), "keep");
    EXPECT_EQ(rijen(wxS("select beschrijving from ") + parts.naam + wxS(" order by naam")),
              (std::vector<std::string>{"d R1", "d R2", "d R3"}));
    // A cut that copied empties the column in the file.
    grid()->SelectCol(11);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(klembordTekst(), "d R1\nd R2\nd R3\n");
    EXPECT_EQ(rijen(wxS("select beschrijving from ") + parts.naam + wxS(" order by naam")),
              (std::vector<std::string>{"", "", ""}));

    // One grid row: the last column's value at the remembered cell's row.
    toon(other);
    grid()->SetSelectionMode(wxGrid::wxGridSelectColumns);
    grid()->SelectCol(5);
    grid()->SelectCol(1, true);
    // Columns 5 and 1 are selected and the result is the number from column 5, the rightmost one,
    // though the remembered cell is in column 1. That cell supplies just the row. With a single
    // value there is no separator and no question.
    venster->zetHuidigeCel(wxGridCellCoords(0, 1));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_KOPIEERITEM));
    EXPECT_EQ(klembordTekst(), "O-R1");
}

TEST_F(KlembordTest, KnipEnPlakHoudtHetVolleBeeld)
{
    bouwEnStart();
    selecteer({rij("R1")});
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_KNIPITEM));
    // A project uses R1: the deletion asks first.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(veld(4), "One item was cut to the clipboard.");
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R2", "R3"}));
    // Its project line went with it.
    EXPECT_EQ(getal(wxS("select count(*) from ") + ampTabel), 2);

    selecteer({rij("R2")});
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_PLAKITEM));
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKITEM));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    EXPECT_EQ(veld(4), "One item was pasted to the current view.");
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));
    // The source was deleted by the cut, so the full 640 x 480 picture can only come from the
    // entry on the item clipboard.
    EXPECT_EQ(afbeeldingVan(parts, "R1"), wxSize(640, 480));
    EXPECT_EQ(s(lees(parts, "R1").streepjeskode), "P-R1");

    // Two items of which the user keeps the first: no "cut" is reported,
    // only the copy that was made.
    selecteer({rij("R2"), rij("R3")});
    // Both items are used by a project, but one dialog is expected: No to the first ends the run,
    // so R3 is not asked about and stays too.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(veld(4), "The selected rows were copied to the application clipboard.");
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));
    selecteer({rij("R2"), rij("R3")});
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxYES),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(veld(4), "2 items were cut to the clipboard.");
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1"}));
}

// Cut (or copied and its source deleted since) with the keys, another
// collection chosen, pasted with the keys: the item arrives with the picture
// its entry carries, and nothing is reported, with a picture or without.
TEST_F(KlembordTest, GeknipteItemsInEenAndereVerzamelingZonderFoutmelding)
{
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    struct Geval
    {
        const char* naam;
        bool knip;
        const char* geplakt;
        wxSize afbeelding;
    };
    // Other holds an R1/0805 of its own: the pasted one is renamed. A copy
    // carries no picture; its source's is gone with the source.
    const Geval gevallen[] = {
        {"R1", true, "R1_copy0", wxSize(640, 480)},
        {"R3", true, "R3", wxSize(0, 0)},
        {"R2", false, "R2", wxSize(0, 0)},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        toon(parts);
        klikRijLabel(rij(geval.naam));
        // Started before the cut or copy and read after the paste, so a message from any step in
        // between is caught.
        LogVanger log;
        venster->geefStatusBar()->SetStatusText(wxEmptyString, 4);
        // The wait for the status stays inside the dialog macro: the question appears only while
        // events are being handled, so it has to be answered before the macro ends.
        if (geval.knip)
        {
            // A project uses the item: the deletion asks first.
            wxTEST_DIALOG(
                {
                    wxUIActionSimulator().Char('x', wxMOD_CONTROL | wxMOD_ALT);
                    EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld(4) == "One item was cut to the clipboard."; }))
                        << veld(4);
                },
                wxExpectModal<wxMessageDialog>(wxYES));
        }
        else
        {
            wxUIActionSimulator().Char('c', wxMOD_CONTROL | wxMOD_ALT);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !veld(4).empty(); }));
            ASSERT_EQ(venster->geefItemKlembordKomponenten().GetCount(), 1u);
            // The source goes, and with it its project line.
            int weg = 2;
            // The variable starts at a value other than the 0 that means success, so the check
            // after it cannot pass unless the deletion really ran.
            wxTEST_DIALOG(weg = app.verwijder(lees(parts, geval.naam), 1), wxExpectModal<wxMessageDialog>(wxYES));
            ASSERT_EQ(weg, 0);
            app.commitTransaktie();
        }
        const std::vector<std::string> over = namenIn(parts);
        EXPECT_EQ(std::count(over.begin(), over.end(), std::string(geval.naam)), 0);

        toon(other);
        // A real click gives the grid the keyboard; without it the paste keys would go to the
        // control used last.
        klikCel(0, 1);
        GEEN_DIALOOG({
            venster->geefStatusBar()->SetStatusText(wxEmptyString, 4);
            wxUIActionSimulator().Char('v', wxMOD_CONTROL | wxMOD_ALT);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld(4) == "One item was pasted to the current view."; }))
                << veld(4);
        });
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(log.aantal(wxLOG_Warning), 0u) << log.alles();
        const std::vector<std::string> namen = namenIn(other);
        EXPECT_EQ(std::count(namen.begin(), namen.end(), std::string(geval.geplakt)), 1);
        EXPECT_EQ(afbeeldingVan(other, geval.geplakt), geval.afbeelding);
    }
    // The collection's own R1 still has its 50 x 50 picture, so the pasted R1 was stored beside it
    // and did not overwrite it.
    EXPECT_EQ(afbeeldingVan(other, "R1"), wxSize(50, 50));
}

TEST_F(KlembordTest, DupliceerEnPlakNamen)
{
    bouwEnStart();
    selecteer({rij("R1"), rij("R2")});
    // Duplicating takes exactly one row. The command is also sent directly, to show that it does
    // nothing with two rows even when the disabled state is passed by.
    EXPECT_FALSE(ingeschakeld(wxID_DUPLICATE));
    GEEN_DIALOOG(opdracht(wxID_DUPLICATE));
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));

    // The second round finds R1_copy0 taken and moves on to R1_copy1, both made from the same
    // source.
    for (int keer = 0; keer < 2; ++keer)
    {
        selecteer({rij("R1")});
        ASSERT_TRUE(ingeschakeld(wxID_DUPLICATE));
        GEEN_DIALOOG(opdracht(wxID_DUPLICATE));
    }
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R1_copy0", "R1_copy1", "R2", "R3"}));
    EXPECT_EQ(afbeeldingVan(parts, "R1_copy0"), wxSize(640, 480));
    EXPECT_EQ(afbeeldingVan(parts, "R1_copy1"), wxSize(640, 480));
    EXPECT_EQ(s(lees(parts, "R1_copy1").streepjeskode), "P-R1");

    // Into another collection holding an R1/0805 of its own: the source's
    // picture, not that item's.
    selecteer({rij("R1")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    toon(other);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKITEM));
    EXPECT_EQ(namenIn(other), (std::vector<std::string>{"R1", "R1_copy0"}));
    EXPECT_EQ(afbeeldingVan(other, "R1_copy0"), wxSize(640, 480));
    EXPECT_EQ(afbeeldingVan(other, "R1"), wxSize(50, 50));

    // Two entries of one name in one run: the second is renamed.
    toon(parts);
    // Two items may share a name when their packages differ. Neither is in Many yet, so the first
    // keeps its name Q; the second meets it during the same run and becomes Q_copy0, despite its
    // other package.
    ASSERT_EQ(app.voegToe(item(parts, "Q", "SOT23", "", 1), parts, 1), 0);
    ASSERT_EQ(app.voegToe(item(parts, "Q", "TO92", "", 1), parts, 1), 0);
    app.commitTransaktie();
    // The items were added behind the window's back, so the grid has to read the collection again
    // before they can be selected.
    venster->verversGrid(true);
    selecteer({rij("Q")});
    // rij finds just the first Q, so the loop adds every row with that name to the selection.
    for (int r = 0; r < grid()->GetNumberRows(); ++r)
        if (venster->geefGridBasis()->GetValue(r, 1) == wxS("Q"))
            grid()->SelectRow(r, true);
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    ASSERT_EQ(venster->geefItemKlembordKomponenten().GetCount(), 2u);
    toon(veel);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKITEM));
    EXPECT_EQ(veld(4), "2items were pasted tot the current view.");
    const std::vector<std::string> namen = namenIn(veel);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Q"), 1);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Q_copy0"), 1);
}

TEST_F(KlembordTest, PlakkenInAlleVerzamelingen)
{
    bouwEnStart();
    selecteer({rij("R1"), rij("R2"), rij("R3")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    toonAlleVerzamelingen();
    wxString voorgekozen;
    // One question per entry, in row order: R1 goes to Other, where its name is taken, R2 is
    // cancelled and R3 goes to Many. Cancelling skips that one entry and does not end the run.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PLAKITEM), KiesEen(wxS("Other"), wxID_OK, &voorgekozen),
                  KiesEen(wxS("Other"), wxID_CANCEL), KiesEen(wxS("Many")));
    // Each entry's own collection is offered first.
    EXPECT_EQ(s(voorgekozen), "Parts");
    EXPECT_EQ(veld(4), "3items were pasted tot the current view.");
    EXPECT_EQ(namenIn(other), (std::vector<std::string>{"R1", "R1_copy0"}));
    const std::vector<std::string> namen = namenIn(veel);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "R3"), 1);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "R2"), 0);
}

TEST_F(KlembordTest, PlakkenNaEenAndereDatabase)
{
    // The same file under another name: another database with the same items.
    const wxString tweede = wxFileName(pad).GetPath() + wxS("/tweede.dbmk");
    // Copied before the window starts, so both files hold the same items with the same names. Only
    // a check on the database itself can then keep the two apart.
    ASSERT_TRUE(wxCopyFile(pad, tweede));
    bouwEnStart();
    // Switches databases under a window that stays alive: its work is stopped, the other file
    // opened, and it starts again. The item clipboard belongs to the window and so survives the
    // switch, which is what this test is about.
    auto open = [&](const wxString& bestand) {
        ASSERT_EQ(venster->morvikStop(false), 0);
        app.sluit();
        ASSERT_EQ(app.openDBBestand(wxFileName(bestand), false, wxEmptyString), 0);
        GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        toon(parts);
    };

    // Copied: its picture is read from its own database only.
    selecteer({rij("R1")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    open(tweede);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKITEM));
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R1_copy0", "R2", "R3"}));
    // This database has an R1 with a picture too. The copy still arrives without one, because a
    // copied entry does not carry its picture and must not borrow it from an item that merely has
    // the same name.
    EXPECT_EQ(afbeeldingVan(parts, "R1_copy0"), wxSize(0, 0));

    // Cut: the entry carries its full picture; this database's R2 has none.
    open(pad);
    selecteer({rij("R2")});
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KNIPITEM), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R3"}));
    open(tweede);
    // With the picture of the local R2 removed, the 320 x 240 found after the paste can only have
    // come from the cut entry.
    ASSERT_EQ(app.verwijderAfbeelding(lees(parts, "R2"), 0, 1), 0);
    app.commitTransaktie();
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKITEM));
    EXPECT_EQ(afbeeldingVan(parts, "R2_copy0"), wxSize(320, 240));
    EXPECT_EQ(afbeeldingVan(parts, "R2"), wxSize(0, 0));
}

TEST_F(KlembordTest, ProjektRegelsPlakken)
{
    bouwEnStart();
    toonProjekt("Amp");
    selecteer({rij("R1")});
    opdracht(MorvikVensterDB::ID_KOPIEERITEM);
    // The project already holds the item: No drops the entry.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PLAKITEM), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(veld(4), "No items were pasted due to an error in processing the pasting request.");
    EXPECT_EQ(getal(wxS("select count(*) from ") + ampTabel), 3);

    // Yes offers the projects that do not hold it yet.
    wxArrayString aangeboden;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PLAKITEM), wxExpectModal<wxMessageDialog>(wxYES),
                  KiesAlles(&aangeboden));
    // Amp already holds the item, so Bar is the sole project offered.
    EXPECT_EQ(aangeboden, wxArrayString(1, wxS("Bar")));
    EXPECT_EQ(veld(4), "One item was pasted to the current view.");
    const wxString barTabel = app.geefProjekt(1, wxS("Bar"), 0).naam;
    // The used quantity of 3 travels with the line, while Amp keeps its own three lines.
    EXPECT_EQ(rijen(wxS("select gebruiktAantal from ") + barTabel), std::vector<std::string>{"3"});
    EXPECT_EQ(getal(wxS("select count(*) from ") + ampTabel), 3);
}

// ------------------------------------------------------------ deleting

TEST_F(KlembordTest, EnkelVerwijderenVraagtNaarDeSchakelaar)
{
    bouwEnStart();
    toon(veel);
    struct Geval
    {
        bool onmiddelijk;
        int rijen;
        bool gevraagd;
    };
    // The switch spares the question for a single row only; two rows are asked about in both
    // settings. The collection shrinks from 15 to 14, 13, 11 and 9, which is why each round counts
    // afresh before deleting.
    for (const Geval& geval : {Geval{true, 1, false}, Geval{false, 1, true}, Geval{true, 2, true}, Geval{false, 2, true}})
    {
        venster->onmiddelijkeDelete.zet(geval.onmiddelijk ? 1 : 0);
        selecteer({});
        for (int r = 0; r < geval.rijen; ++r)
            grid()->SelectRow(r, true);
        const int voor = getal(wxS("select count(*) from ") + veel.naam);
        if (geval.gevraagd)
        {
            wxTEST_DIALOG(opdracht(wxID_DELETE), wxExpectModal<wxMessageDialog>(wxYES));
        }
        else
            GEEN_DIALOOG(opdracht(wxID_DELETE));
        EXPECT_EQ(getal(wxS("select count(*) from ") + veel.naam), voor - geval.rijen) << geval.onmiddelijk;
    }
}

TEST_F(KlembordTest, MeerdereRijenVerwijderen)
{
    bouwEnStart();
    toon(veel);
    ASSERT_EQ(grid()->GetNumberRows(), 15);
    std::vector<std::string> weg;
    // The names are noted first, because row numbers say nothing about the same items once rows
    // have gone.
    for (int r : {3, 7, 12})
        weg.push_back(s(venster->geefGridBasis()->GetValue(r, 1)));
    std::vector<std::string> titels;
    MorvikVoortgang::luisteraar = [&](const wxString& titel, int, const wxString&) {
        if (!titel.empty())
            titels.push_back(s(titel));
        return true;
    };

    // No: nothing changes.
    selecteer({3, 7, 12});
    const std::string status = veld(4);
    wxTEST_DIALOG(opdracht(wxID_DELETE), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(getal(wxS("select count(*) from ") + veel.naam), 15);
    EXPECT_EQ(veld(4), status);

    selecteer({12, 3, 7});
    wxTEST_DIALOG(opdracht(wxID_DELETE), wxExpectModal<wxMessageDialog>(wxYES));
    // One title after both runs: the refused one never got as far as showing progress, and the
    // accepted one announced the three items once.
    EXPECT_EQ(titels, std::vector<std::string>{"Deletion of 3 items"});
    // Rows count from 0 in the code and from 1 in the message, so 3 to 12 is reported as 4 through
    // 13. The message gives the outer rows, whichever was selected first.
    EXPECT_EQ(veld(4), "Items from rows 4 through to 13 were deleted.");
    const std::vector<std::string> over = namenIn(veel);
    EXPECT_EQ(over.size(), 12u);
    for (const std::string& naam : weg)
        EXPECT_EQ(std::count(over.begin(), over.end(), naam), 0) << naam;
    EXPECT_EQ(grid()->GetNumberRows(), 12);
    EXPECT_TRUE(grid()->GetSelectedRows().empty());
    EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("na_verwijderen.png")).empty());
}

TEST_F(KlembordTest, VerwijderenVanGebruiktItemEnProjektRegel)
{
    bouwEnStart();
    venster->onmiddelijkeDelete.zet(1);
    // A project uses R1: the user keeps it.
    selecteer({rij("R1")});
    const std::string status = veld(4);
    // The switch is on, so the window's own question is skipped, but the one about use in a
    // project still comes; No leaves the item and the status as they were.
    wxTEST_DIALOG(opdracht(wxID_DELETE), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(veld(4), status);

    // The project view: the question names the project's label, the
    // status its table.
    venster->onmiddelijkeDelete.zet(0);
    toonProjekt("Amp");
    selecteer({rij("R2")});
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_DELETE), Antwoord(wxID_YES, &vraag));
    EXPECT_EQ(s(vraag), "Do you really want to delete item R2 (0603) from project \"Amp\"");
    EXPECT_EQ(veld(4), "Item R2 (0603) deleted from the project \"" + s(ampTabel) + "\"");
    EXPECT_EQ(getal(wxS("select count(*) from ") + ampTabel), 2);
    // Deleting a line in the project view takes away the use of the item, not the item in its
    // collection.
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));

    // Column selection: every row of the column emptied, no question.
    toon(parts);
    grid()->SetSelectionMode(wxGrid::wxGridSelectColumns);
    grid()->SelectCol(12);
    ASSERT_TRUE(ingeschakeld(wxID_DELETE));
    GEEN_DIALOOG(opdracht(wxID_DELETE));
    EXPECT_EQ(rijen(wxS("select url from ") + parts.naam), (std::vector<std::string>{"", "", ""}));
    // Column 1 holds the name, by which items are found, so it cannot be emptied as the address
    // column was.
    grid()->SelectCol(1);
    EXPECT_FALSE(ingeschakeld(wxID_DELETE));
}

// ------------------------------------------------------------ cell clipboard

TEST_F(KlembordTest, CelInhoudKopieren)
{
    bouwEnStart();
    const int r1 = rij("R1");
    const int r2 = rij("R2");
    const int r3 = rij("R3");
    struct Geval
    {
        std::vector<int> rijen;
        int antwoord; // of the separator question; 0 none asked
        const char* scheiding;
        std::string verwacht;
    };
    // The remembered cell decides the column and the selection decides the rows. The row of this
    // cell plays no part in the cases below, not even when no row is selected.
    venster->zetHuidigeCel(wxGridCellCoords(r2, 11));
    // One row gives the bare value without a question. Several rows bring up the separator
    // question, and every value is then followed by the separator, in ascending rows even when
    // chosen as R3, R1, R2. No row gives an empty text.
    const std::vector<Geval> gevallen = {
        {{r2}, 0, "", "d R2"},
        {{r1, r2, r3}, wxID_YES, "", "d R1\nd R2\nd R3\n"},
        {{r3, r1, r2}, wxID_NO, ";", "d R1;d R2;d R3;"},
        {{}, 0, "", ""},
    };
    for (const Geval& geval : gevallen)
    {
        grid()->ClearSelection();
        for (int r : geval.rijen)
            grid()->SelectRow(r, true);
        zetKlembordTekst(wxS("old"));
        if (geval.antwoord == wxID_YES)
        {
            wxTEST_DIALOG(opdracht(wxID_COPY), wxExpectModal<wxMessageDialog>(wxID_YES));
        }
        else if (geval.antwoord == wxID_NO)
        {
            wxTEST_DIALOG(opdracht(wxID_COPY), wxExpectModal<wxMessageDialog>(wxID_NO),
                          TypTekst(wxString::FromUTF8(geval.scheiding)));
        }
        else
            GEEN_DIALOOG(opdracht(wxID_COPY));
        const std::string tekst = klembordTekst();
        // An empty text may be offered as such or as no text at all; either will do, as long as
        // "old" is gone.
        EXPECT_TRUE(tekst == geval.verwacht || (geval.verwacht.empty() && tekst == "<none>")) << tekst;
        EXPECT_EQ(veld(4), "From column \"" + s(venster->geefGridBasis()->geefKolomTitel(11)) +
                               "\" one or more cells copied to the clipboard.");
    }

    // "Skip formatting": the clipboard stays as it was.
    zetKlembordTekst(wxS("old"));
    selecteer({r1, r2});
    wxTEST_DIALOG(opdracht(wxID_COPY), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(klembordTekst(), "old");

    // Before any click: an empty text and an empty quoted title.
    venster->zetHuidigeCel(wxGridCellCoords(-1, -1));
    selecteer({r1});
    GEEN_DIALOOG(opdracht(wxID_COPY));
    EXPECT_NE(klembordTekst(), "old");
    EXPECT_EQ(veld(4), "From column \"\" one or more cells copied to the clipboard.");

    // Enabled by the grid's focus and cursor.
    grid()->SetGridCursor(r1, 1);
    EXPECT_TRUE(ingeschakeld(wxID_COPY));
    // Moves the focus without touching the cursor, so the change in both commands comes from the
    // focus alone.
    venster->focus = venster->batchLijst;
    EXPECT_FALSE(ingeschakeld(wxID_COPY));
    // The cut follows the grid's focus as well.
    EXPECT_FALSE(ingeschakeld(wxID_CUT));
    venster->focus = grid()->GetGridWindow();
    EXPECT_TRUE(ingeschakeld(wxID_CUT));
}

TEST_F(KlembordTest, AfbeeldingKopierenVolleGrootte)
{
    bouwEnStart();
    const int r1 = rij("R1");
    // The cursor first, as a click puts it; then the selection.
    grid()->SetGridCursor(r1, 3);
    venster->zetHuidigeCel(wxGridCellCoords(r1, 3));
    selecteer({r1});
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_KOPIEERAFBEELDING));
    zetKlembordTekst(wxS("old"));

    // Ctrl+C in the grid reaches the command.
    wxKeyEvent toets(wxEVT_CHAR_HOOK);
    toets.m_keyCode = 'C';
    toets.m_controlDown = true;
    toets.SetEventObject(grid()->GetGridWindow());
    venster->ProcessWindowEvent(toets);
    EXPECT_EQ(veld(4), "One image was copied to the clipboard.");
    // Another program reads the picture here, which shows that the stored 640 x 480 original was
    // offered and not the grid's small version.
    EXPECT_EQ(xclipPng().GetSize(), wxSize(640, 480));

    // Two rows: a warning, the clipboard kept.
    zetKlembordTekst(wxS("old"));
    selecteer({r1, rij("R2")});
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_KOPIEERAFBEELDING));
        EXPECT_TRUE(log.bevat(wxS("Cannot copy more than one image in one step."))) << log.alles();
    }
    EXPECT_EQ(klembordTekst(), "old");

    // No picture, and a remembered row outside the rows: nothing.
    for (int rijNummer : {rij("R3"), -1, grid()->GetNumberRows()})
    {
        grid()->ClearSelection();
        venster->zetHuidigeCel(wxGridCellCoords(rijNummer, 3));
        LogVanger log;
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_KOPIEERAFBEELDING));
        EXPECT_EQ(klembordTekst(), "old") << rijNummer;
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
}

// ------------------------------------------------------------ pasting into cells

TEST_F(KlembordTest, TekstInCellenPlakken)
{
    bouwEnStart();
    const int r1 = rij("R1");
    const int r2 = rij("R2");
    const int r3 = rij("R3");
    zetKlembordTekst(wxS("new text"));
    ASSERT_TRUE(wachtOpSoort(0));
    selecteer({r1, r2, r3});
    venster->zetHuidigeCel(wxGridCellCoords(r1, 11));
    grid()->SetGridCursor(r1, 11);
    // Selected once more after the cursor was placed, so that three rows are certain to be
    // selected when the command runs.
    selecteer({r1, r2, r3});
    EXPECT_TRUE(ingeschakeld(wxID_PASTE));
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(veld(4), "The clipboard content was pasted into the current cell.");
    EXPECT_EQ(rijen(wxS("select beschrijving from ") + parts.naam),
              (std::vector<std::string>{"new text", "new text", "new text"}));

    // The name is a key: not one value into two rows. The column written
    // decides, not the cursor's.
    grid()->SetGridCursor(r1, 11);
    venster->zetHuidigeCel(wxGridCellCoords(r1, 1));
    selecteer({r1, r2});
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(wxID_PASTE));
        EXPECT_TRUE(log.bevat(wxS("Pasting one single value into more than one rows is not allowed in this column.")))
            << log.alles();
    }
    EXPECT_EQ(namenIn(parts), (std::vector<std::string>{"R1", "R2", "R3"}));

    // Column selection writes nothing and says so.
    venster->zetHuidigeCel(wxGridCellCoords(r1, 12));
    grid()->SetSelectionMode(wxGrid::wxGridSelectColumns);
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(veld(4), "Nothing was pasted due to an error in processing the pasting request.");
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where url=='new text'")), 0);
}

TEST_F(KlembordTest, GebruiktAantalInGesorteerdeRegels)
{
    bouwEnStart();
    toonProjekt("Amp");
    // Sorted on the very column that is written. Lines may change places as soon as one value
    // changes, so the paste must know its three lines beforehand; otherwise one could be written
    // twice and another skipped. The quantities 3, 1 and 2 must all become 5.
    venster->zetSorteerKolom(7, false);
    venster->verversGrid(true);
    zetKlembordTekst(wxS("5"));
    ASSERT_TRUE(wachtOpSoort(0));
    venster->zetHuidigeCel(wxGridCellCoords(0, 7));
    grid()->SetGridCursor(0, 7);
    selecteer({0, 1, 2});
    EXPECT_TRUE(ingeschakeld(wxID_PASTE));
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(veld(4), "The clipboard content was pasted into the current cell.");
    EXPECT_EQ(rijen(wxS("select gebruiktAantal from ") + ampTabel), (std::vector<std::string>{"5", "5", "5"}));
}

TEST_F(KlembordTest, AfbeeldingenInCellenPlakken)
{
    bouwEnStart();
    const int r2 = rij("R2");
    const int r3 = rij("R3");

    // A bitmap off the image column: a warning.
    zetKlembordBitmap(beeld(64, 48, 90));
    venster->zetHuidigeCel(wxGridCellCoords(r3, 11));
    selecteer({r3});
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(wxID_PASTE));
        EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
    }
    EXPECT_EQ(veld(4), "Nothing was pasted due to an error in processing the pasting request.");
    venster->zetHuidigeCel(wxGridCellCoords(r3, 3));
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(afbeeldingVan(parts, "R3"), wxSize(64, 48));

    // A file that is no picture: the two-line error.
    zetKlembordBestand(schrijf(wxS("tekst.png"), "not a picture"));
    venster->zetHuidigeCel(wxGridCellCoords(r2, 3));
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(wxID_PASTE));
        EXPECT_TRUE(log.bevat(wxS("The clipboard contains an image file that cannot be processed.\nThe pasting "
                                  "operation is aborted.")))
            << log.alles();
    }
    // The remembered row outside the rows: refused, row 0 unchanged.
    const wxSize eerste = afbeeldingVan(parts, s(venster->geefGridBasis()->GetValue(0, 1)).c_str());
    const wxString goed = wxString::FromUTF8(MorvikTest::nieuweMap("goed")) + wxS("/goed.png");
    ASSERT_TRUE(beeld(30, 20, 1).SaveFile(goed, wxBITMAP_TYPE_PNG));
    zetKlembordBestand(goed);
    venster->zetHuidigeCel(wxGridCellCoords(-1, 3));
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(veld(4), "Nothing was pasted due to an error in processing the pasting request.");
    EXPECT_EQ(afbeeldingVan(parts, s(venster->geefGridBasis()->GetValue(0, 1)).c_str()), eerste);
    // A PNG that declares 30000 x 30000 pixels is not decoded.
    zetKlembordBestand(schrijf(wxS("reus.png"), pngKop(30000, 30000)));
    venster->zetHuidigeCel(wxGridCellCoords(r2, 3));
    {
        LogVanger log;
        GEEN_DIALOOG(opdracht(wxID_PASTE));
        EXPECT_TRUE(log.bevat(wxS("is too large to be processed."))) << log.alles();
    }
    // Checked at the end, so it covers both refused files aimed at R2.
    EXPECT_EQ(afbeeldingVan(parts, "R2"), wxSize(320, 240));
}

TEST_F(KlembordTest, AndermansKlembordPlakken)
{
    bouwEnStart();
    const int r2 = rij("R2");
    const int r3 = rij("R3");
    const wxString bron = wxString::FromUTF8(MorvikTest::nieuweMap("xclipbron"));
    const wxString png = bron + wxS("/x.png");
    ASSERT_TRUE(beeld(33, 22, 7).SaveFile(png, wxBITMAP_TYPE_PNG));
    // A URI list ends each line with CR LF, so the file is written that way for xclip to hand out
    // unchanged.
    const wxString lijst = schrijf(wxS("lijst.uri"), std::string(DesktopFunkties::maakBestandsUri(png).utf8_str()) + "\r\n");

    // A file list owned by xclip: kind 2; the image file pasted.
    xclipNeemt(wxS("text/uri-list"), lijst);
    ASSERT_TRUE(wachtOpSoort(2));
    venster->zetHuidigeCel(wxGridCellCoords(r2, 3));
    grid()->SetGridCursor(r2, 3);
    selecteer({r2});
    EXPECT_TRUE(ingeschakeld(wxID_PASTE));
    GEEN_DIALOOG(opdracht(wxID_PASTE));
    EXPECT_EQ(afbeeldingVan(parts, "R2"), wxSize(33, 22));

    // A PNG owned by xclip: kind 1; "Paste an image into the item" takes
    // only the current row, whatever a Shift-click selected besides.
    ASSERT_TRUE(beeld(44, 11, 7).SaveFile(png, wxBITMAP_TYPE_PNG));
    xclipNeemt(wxS("image/png"), png);
    ASSERT_TRUE(wachtOpSoort(1));
    selecteer({r3});
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_PLAKAFBEELDING));
    // The remembered cell is in the name column: unlike the ordinary paste, this command puts the
    // picture in the item whatever the column is.
    venster->zetHuidigeCel(wxGridCellCoords(r3, 1));
    selecteer({r2, r3});
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_PLAKAFBEELDING));
    // Two rows are selected and the command is disabled, yet it is sent anyway: only R3, the
    // remembered row, changes and R2 keeps its 33 x 22.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKAFBEELDING));
    EXPECT_EQ(afbeeldingVan(parts, "R3"), wxSize(44, 11));
    EXPECT_EQ(afbeeldingVan(parts, "R2"), wxSize(33, 22));
    EXPECT_EQ(veld(4), "The clipboard content was pasted into the current cell.");
    EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("na_plakken.png")).empty());
}

// ------------------------------------------------------------ deleting and pasting stay undoable

// Four rows chosen with real clicks, Ctrl+W, Yes to the question and No for
// the item a project uses: the other three go in a transaction of their own
// that Undo (Ctrl+Z) takes back; the status says what went and what stayed;
// the file holds the deletion only after Commit.
TEST_F(KlembordTest, VerwijderenMetEenBehoudenItemIsOngedaanTeMaken)
{
    // Gives V03 a line in Amp before the window opens, so that one of the four rows brings up the
    // question about use in a project. It is committed, so the later undo cannot take it back.
    app.beginTransaktie();
    ASSERT_EQ(app.wijsToe(lees(veel, "V03"), app.geefProjekt(1, wxS("Amp"), 0), 1, wxS("kept"),
                          wxDateTime(1, wxDateTime::Apr, 2024), 0),
              0);
    app.commitTransaktie();
    bouwEnStart();
    toon(veel);
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    const wxString aantalInBestand = wxS("select count(*) from ") + veel.naam;
    // The undone round comes first: it restores all 15 rows, so the committed round starts from
    // the same state.
    for (bool vastleggen : {false, true})
    {
        SCOPED_TRACE(vastleggen ? "committed" : "undone");
        klikCel(rij("V00"), 1);
        klikCel(rij("V03"), 1, true);
        ASSERT_EQ(grid()->GetSelectedRows().size(), 4u);
        // Two dialogs in this order: Yes to deleting the four rows, then No for V03. Unlike
        // refusing during a cut, this keeps one item and lets the others go.
        wxTEST_DIALOG(ctrl('w', [&] { return !veld(4).empty(); }), wxExpectModal<wxMessageDialog>(wxYES),
                      wxExpectModal<wxMessageDialog>(wxNO));
        EXPECT_EQ(veld(4), "3 of the items from rows 1 through to 4 were deleted. Kept because projects use them: "
                           "\"V03\" (DIP)");
        EXPECT_EQ(namenIn(veel).size(), 12u);
        EXPECT_EQ(getal(wxS("select count(*) from ") + veel.naam + wxS(" where naam=='V03'")), 1);
        // bestandRijen shows what has been committed to the file. It still says 15 while the query
        // through app already says 12, so the deletion is pending.
        EXPECT_EQ(bestandRijen(aantalInBestand), std::vector<std::string>{"15"}) << "not yet committed";
        ASSERT_TRUE(ingeschakeld(wxID_UNDO));
        if (!vastleggen)
        {
            ctrl('z', [&] { return namenIn(veel).size() == 15u; });
            EXPECT_EQ(grid()->GetNumberRows(), 15);
            continue;
        }
        ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_LEGVAST));
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
        EXPECT_EQ(bestandRijen(aantalInBestand), std::vector<std::string>{"12"});
    }
}

// Text of another program (xclip) pasted with Ctrl+V into one cell and
// into three: pending until Commit, and Undo takes it back.
TEST_F(KlembordTest, GeplakteTekstIsOngedaanTeMaken)
{
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    xclipNeemt(wxS("UTF8_STRING"), schrijf(wxS("tekst.txt"), "pasted text"));
    ASSERT_TRUE(wachtOpSoort(0));
    const wxString beschrijvingen = wxS("select beschrijving from ") + parts.naam + wxS(" order by naam");
    const std::vector<std::string> voor{"d R1", "d R2", "d R3"};
    struct Geval
    {
        const char* tot;
        std::vector<std::string> na;
    };
    // The first case pastes into one cell, the second from R1 down to R3 with a Shift-click. Each
    // runs twice, undone and then committed, and must leave the original texts behind for the
    // next.
    for (const Geval& geval : {Geval{"R1", {"pasted text", "d R2", "d R3"}},
                               Geval{"R3", {"pasted text", "pasted text", "pasted text"}}})
    {
        SCOPED_TRACE(geval.tot);
        for (bool vastleggen : {false, true})
        {
            // Another cell first: a click on the cursor's own cell opens its editor.
            klikCel(rij("R2"), 12);
            klikCel(rij("R1"), 11);
            if (std::string(geval.tot) != "R1")
                klikCel(rij(geval.tot), 11, true);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return ingeschakeld(wxID_PASTE); }));
            ctrl('v', [&] { return !veld(4).empty(); });
            EXPECT_EQ(veld(4), "The clipboard content was pasted into the current cell.");
            EXPECT_EQ(rijen(beschrijvingen), geval.na);
            EXPECT_EQ(bestandRijen(beschrijvingen), voor) << "not yet committed";
            ASSERT_TRUE(ingeschakeld(wxID_UNDO));
            if (vastleggen)
            {
                GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
                EXPECT_EQ(bestandRijen(beschrijvingen), geval.na);
                // Back to the start for the next case.
                app.beginTransaktie();
                // Written straight to the database and committed, because a commit cannot be
                // undone from the window. The grid knows nothing of it, hence the refresh after
                // it.
                for (const char* naam : {"R1", "R2", "R3"})
                    ASSERT_EQ(app.executeEnkel(wxS("update ") + parts.naam + wxS(" set beschrijving='d ") +
                                               wxString::FromUTF8(naam) + wxS("' where naam=='") +
                                               wxString::FromUTF8(naam) + wxS("'")),
                              0);
                app.commitTransaktie();
                venster->verversGrid(true);
            }
            else
                ctrl('z', [&] { return rijen(beschrijvingen) == voor; });
        }
    }
}

// A picture of another program pasted with "Paste an image into the item":
// pending until Commit, and Undo brings the old picture back.
TEST_F(KlembordTest, GeplaktBeeldIsOngedaanTeMaken)
{
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    const wxString png = wxString::FromUTF8(MorvikTest::nieuweMap("xclipbeeld")) + wxS("/b.png");
    ASSERT_TRUE(beeld(44, 11, 7).SaveFile(png, wxBITMAP_TYPE_PNG));
    xclipNeemt(wxS("image/png"), png);
    ASSERT_TRUE(wachtOpSoort(1));
    // The length of the stored bytes stands in for the picture. It is enough to see whether the
    // file changed, without decoding anything.
    const wxString beeldInBestand = wxS("select length(afbeelding) from ") + parts.naam + wxS(" where naam=='R2'");
    const std::vector<std::string> voor = bestandRijen(beeldInBestand);
    for (bool vastleggen : {false, true})
    {
        SCOPED_TRACE(vastleggen ? "committed" : "undone");
        // Another cell first: a click on the cursor's own cell opens its editor.
        klikCel(rij("R3"), 12);
        klikCel(rij("R2"), 1);
        ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_PLAKAFBEELDING));
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_PLAKAFBEELDING));
        EXPECT_EQ(veld(4), "The clipboard content was pasted into the current cell.");
        EXPECT_EQ(afbeeldingVan(parts, "R2"), wxSize(44, 11));
        EXPECT_EQ(bestandRijen(beeldInBestand), voor) << "not yet committed";
        ASSERT_TRUE(ingeschakeld(wxID_UNDO));
        if (vastleggen)
        {
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
            EXPECT_NE(bestandRijen(beeldInBestand), voor);
        }
        else
            ctrl('z', [&] { return afbeeldingVan(parts, "R2") == wxSize(320, 240); });
    }
}
}
