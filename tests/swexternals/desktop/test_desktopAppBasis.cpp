/*
 * Checks the application base without the desktop application on top of it: start and stop
 * statistics, the last data folder, the checks before a start, restarting, and the chain that
 * settles the language. TestBasis replaces the calls that reach outside the object by fields a
 * test sets or reads, and opens the protected language chain. The application name picks the
 * configuration file, so a second object of the same name goes on from what the first one stored.
 * The constructor already reads that store and sets up a language, so stored values and catalogs
 * have to be in place before it runs. opSchijf then tells what reached the disk and LogVanger what
 * was reported.
 */
#include "desktopAppBasis.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stockitem.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The application base on its own, with the system seams replaced.
    class TestBasis : public DesktopAppBasis
    {
    public:
        using DesktopAppBasis::DesktopAppBasis;
        using DesktopAppBasis::startTaalKeten;

        void veranderTaalEnHerstart(int) override {}
        bool heeftBeeldscherm() override { return beeldscherm; }

        bool beeldscherm = true;
        // Large enough for the 800 x 600 minimum the tests ask for, so a test that is not about
        // the display passes that check.
        wxSize schermGrootte{1280, 1024};
        std::vector<wxString> gestart;
        int beeindigd = 0;

        // Goes past the override below to the real implementation, for the test that does run a
        // program.
        bool echtStarten(const wxString& programma) { return DesktopAppBasis::startProgramma(programma); }
        // The field itself, which can differ from what geefLokaliteitStatus() answers: with
        // English as the stored language the field holds 5 and the method answers 2.
        int geefLokaliteitStatusRuw() const { return lokaliteitStatus; }
        bool heeftLokaliteit() const { return lokaliteit != nullptr; }

    protected:
        wxSize geefBeeldschermGrootte() override { return schermGrootte; }
        // The path is noted, not run: on a restart it is the test program itself, which would
        // start all over.
        bool startProgramma(const wxString& programma) override
        {
            gestart.push_back(programma);
            return true;
        }
        void beeindigApplikatie() override { ++beeindigd; }
    };

    // What is on disk, read past the running store.
    wxString opSchijf(const wxString& app, const wxString& sleutel)
    {
        // A second reader on the same file, chosen by application name. It sees just what has been
        // written out, which is what a newly started instance would find.
        wxFileConfig schijf(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad(app), wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        return schijf.Read(sleutel, wxS("<geen>"));
    }

    // A minimal GNU message catalog, so that the tests do not depend on
    // installed translations.
    void schrijfMo(const wxString& pad, std::map<std::string, std::string> vertalingen)
    {
        // The entry with the empty key is the catalog's header, which names the character set. The
        // format wants the originals in sorted order; std::map keeps them so, and the empty key
        // comes first.
        vertalingen[""] = "Content-Type: text/plain; charset=UTF-8\n";
        const uint32_t n = static_cast<uint32_t>(vertalingen.size());
        // The header is seven words of four bytes, so the table of originals starts at 28, and
        // both tables take 8 bytes an entry. For n = 2 the translations' table is at 44 and the
        // texts start at 60. The hash table has size 0 and so takes no room.
        std::vector<uint32_t> kop = {0x950412de, 0, n, 28, 28 + 8 * n, 0, 28 + 16 * n};
        std::string tabellen, teksten;
        // Offset of the next text, counted from the start of the file and not from the start of
        // the texts.
        uint32_t plek = 28 + 16 * n;
        std::vector<uint32_t> orig, trans;
        for (const auto& [bron, doel] : vertalingen)
        {
            // The length leaves out the closing zero, while plek counts it: "Application" is
            // entered as 11 and the next text starts 12 bytes further.
            orig.push_back(uint32_t(bron.size()));
            orig.push_back(plek);
            teksten += bron + '\0';
            plek += uint32_t(bron.size() + 1);
        }
        // A loop of its own, since the translated texts follow after the originals; plek runs on
        // from the first loop. The order of adding to teksten must match the offsets, because the
        // texts are written in one piece.
        for (const auto& [bron, doel] : vertalingen)
        {
            trans.push_back(uint32_t(doel.size()));
            trans.push_back(plek);
            teksten += doel + '\0';
            plek += uint32_t(doel.size() + 1);
        }
        wxFileName::Mkdir(wxFileName(pad).GetPath(), 0700, wxPATH_MKDIR_FULL);
        wxFFile f(pad, "wb");
        // ASSERT_TRUE returns from the function it stands in, so this one has to return void, and
        // its caller goes on after a failure.
        ASSERT_TRUE(f.IsOpened());
        for (auto* lijst : {&kop, &orig, &trans})
            f.Write(lijst->data(), lijst->size() * 4);
        f.Write(teksten.data(), teksten.size());
    }

    // Catalogs for Dutch, Swedish and German below a private prefix; French
    // deliberately has none.
    const wxString& testKatalogi()
    {
        // Made once in a process. A second call gives the same folder back and does not add the
        // lookup prefix again.
        static wxString prefix;
        if (prefix.empty())
        {
            prefix = wxString::FromUTF8(MorvikTest::nieuweMap("katalogi"));
            const std::map<std::string, std::map<std::string, std::string>> inhoud = {
                {"nl", {{"Application", "Applicatie"}}},
                {"sv", {{"Application", "Applikation"}}},
                {"de", {{"Application", "Anwendung"}}},
            };
            for (const auto& [taal, vertaling] : inhoud)
            {
                const wxString map = prefix + "/" + taal + "/LC_MESSAGES/";
                schrijfMo(map + "wxstd.mo", {});
                schrijfMo(map + "Zembreldesktop.mo", vertaling);
                // The third file is the application's own catalog. In German it is named for an
                // application whose name starts with "Kat", in Dutch and Swedish for "TaalTest",
                // so these names decide which test finds a catalog.
                schrijfMo(map + (taal == "de" ? "Kat.mo" : "TaalTest.mo"), {});
            }
            wxFileTranslationsLoader::AddCatalogLookupPathPrefix(prefix);
        }
        return prefix;
    }

    // Gives the first record that contains the text, or null when there is none, so assert on the
    // result before reading its fields.
    const LogVanger::Regel* zoek(const LogVanger& log, const wxString& deel)
    {
        for (const LogVanger::Regel& r : log.regels())
            if (r.tekst.Contains(deel))
                return &r;
        return nullptr;
    }
}

TEST(DesktopAppBasis, EersteStartSchrijftStatistiekEnNeemtDocumentenMap)
{
    const wxString vandaag = wxDateTime::Today().Format("%Y-%m-%d");
    {
        // The inner scope ends the object's life before the disk is read, as the stop statistics
        // are written by its destructor.
        TestBasis basis("EersteStart", "dbmk");
        ZembrelWxConfig* config = basis.geefConfig();
        EXPECT_EQ(config->Read("/Statistiek/KonfigAangemaakt", wxString()), vandaag);
        EXPECT_EQ(config->Read("/Statistiek/StartDatum", wxString()), vandaag);
        wxDateTime tijd;
        // The time is only checked for its form; its value differs from run to run.
        EXPECT_TRUE(tijd.ParseFormat(config->Read("/Statistiek/StartTijd", wxString()), "%H:%M:%S"));
        EXPECT_EQ(basis.geefLaatsteDataPad(), wxStandardPaths::Get().GetDocumentsDir());
        // Shows that a stop date found on disk later comes from the end of this object and not
        // from its start.
        EXPECT_FALSE(config->Exists("/Statistiek/StopDatum"));
        EXPECT_EQ(basis.geefApplikatieNaam(), "EersteStart");
    }
    // The destructor writes the stop statistics and they reach the disk.
    EXPECT_EQ(opSchijf("EersteStart", "/Statistiek/StopDatum"), vandaag);
    EXPECT_NE(opSchijf("EersteStart", "/Statistiek/StopTijd"), "<geen>");
    EXPECT_EQ(opSchijf("EersteStart", "/Statistiek/OS"),
              wxString::Format("%d", int(wxPlatformInfo::Get().GetOperatingSystemId())));
    EXPECT_NE(opSchijf("EersteStart", "/Gebruikersinstellingen/Encoding"), "<geen>");
}

TEST(DesktopAppBasis, LatereStartHoudtAanmaakDatumEnDataPad)
{
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("data"));
    {
        TestBasis basis("LatereStart", "dbmk");
        // A day in the past, so that the second start shows which date it renews: StartDatum
        // becomes today, KonfigAangemaakt stays at this value.
        basis.geefConfig()->Write("/Statistiek/KonfigAangemaakt", "2020-02-29");
        basis.geefConfig()->Write("/Statistiek/StartDatum", "2020-02-29");
        basis.zetLaatsteDataPad(wxFileName(map, "voorraad.dbmk"));
        // Stored on request, and again at the end: the later one wins.
        basis.schrijfAfsluitGegevens();
        EXPECT_EQ(opSchijf("LatereStart", "/Operationeel/LaatsteDataPad"), map);
        basis.zetLaatsteDataPad(wxFileName(map + "/sub", wxEmptyString));
    }
    TestBasis basis("LatereStart", "dbmk");
    EXPECT_EQ(basis.geefConfig()->Read("/Statistiek/KonfigAangemaakt", wxString()), "2020-02-29");
    EXPECT_EQ(basis.geefConfig()->Read("/Statistiek/StartDatum", wxString()), wxDateTime::Today().Format("%Y-%m-%d"));
    EXPECT_EQ(basis.geefLaatsteDataPad(), map + "/sub");
}

// The folder is taken from a full file name and then serves as the base for names without a
// folder. The paths need not exist, since the checks compare text.
TEST(DesktopAppBasis, DataPadEnBestandFilter)
{
    TestBasis basis("DataPad", "dbmk");
    basis.zetLaatsteDataPad(wxFileName("/home/iemand/data/voorraad.dbmk"));
    EXPECT_EQ(basis.geefLaatsteDataPad(), "/home/iemand/data");
    // A bare name lands in the last-used folder.
    EXPECT_EQ(basis.geefDataBestandNaam("nieuw.dbmk").GetFullPath(), "/home/iemand/data/nieuw.dbmk");
    EXPECT_EQ(basis.geefDataBestandNaam("").GetPath(), "/home/iemand/data");
    // Neither name nor extension: the whole path is the folder.
    basis.zetLaatsteDataPad(wxFileName("/home/iemand/archief/", ""));
    EXPECT_EQ(basis.geefLaatsteDataPad(), "/home/iemand/archief");
    EXPECT_EQ(basis.geefBestandFilter(), "DataPad (*.dbmk) |*.dbmk");
}

TEST(DesktopAppBasis, BeeldschermGrootte)
{
    struct Geval
    {
        wxSize scherm;
        bool heeftScherm;
        int verwacht;
    };
    // Measured against a minimum of 800 x 600, where equal is enough: one pixel less in either
    // direction gives 2, the answer for a refused start. Without a display even 640 x 480 gives 0.
    const Geval gevallen[] = {
        {{800, 600}, true, 0},  {{800, 599}, true, 2}, {{799, 600}, true, 2},
        {{1920, 1080}, true, 0}, {{640, 480}, false, 0}, // no display: no check
    };
    TestBasis basis("Beeldscherm", "dbmk");
    for (const Geval& g : gevallen)
    {
        // Made anew in each round, so an error from one row is not counted in the next.
        LogVanger log;
        basis.schermGrootte = g.scherm;
        basis.beeldscherm = g.heeftScherm;
        EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), g.verwacht) << g.scherm.x << "x" << g.scherm.y;
        if (g.verwacht == 2)
        {
            const LogVanger::Regel* r = zoek(log, "requires a minimum screen resolution of 800x600 pixels.");
            ASSERT_NE(r, nullptr) << log.alles();
            EXPECT_EQ(r->niveau, wxLOG_Error);
            EXPECT_EQ(r->herkomst, "DesktopAppBasis::onInitRoutines");
            EXPECT_EQ(r->tekst, " \"Morvik\" requires a minimum screen resolution of 800x600 pixels.\n"
                                "The starting of \"Morvik\" is cancelled.");
        }
        else
            EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
}

TEST(DesktopAppBasis, EchteBeeldschermGrootteVanXvfb)
{
    // The seam's default asks the real display (1280 x 1024 under test.sh).
    struct EchtScherm : DesktopAppBasis
    {
        using DesktopAppBasis::DesktopAppBasis;
        void veranderTaalEnHerstart(int) override {}
        bool heeftBeeldscherm() override { return true; }
    } basis("EchtScherm", "dbmk");
    // The measured size itself serves as the minimum, so the test holds on a display of another
    // size too: exactly this passes, one pixel more in width is refused.
    const wxSize scherm = wxGetDisplaySize();
    EXPECT_EQ(basis.onInitRoutines(wxSize(scherm.x, scherm.y), true), 0);
    LogVanger log;
    EXPECT_EQ(basis.onInitRoutines(wxSize(scherm.x + 1, 600), true), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
}

TEST(DesktopAppBasis, TweedeInstantie)
{
    // Another live process holds the mark: the lock file carries its pid.
    const wxString naam = "TweedeInstantie";
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    // The mark is a file in this folder, so without the variable there is no place to put it.
    ASSERT_NE(runtime, nullptr);
    const wxString slot = wxString::FromUTF8(runtime) + "/" + naam + "-" + wxGetUserId();
    {
        wxFFile f(slot, "w");
        ASSERT_TRUE(f.IsOpened());
        // The parent process lives as long as this test waits on it and has another pid than ours,
        // so the mark counts as held by a running instance.
        f.Write(wxString::Format("%d\n", int(getppid())));
    }
    // The toolkit's check for a single instance wants its lock file to be open to the owner alone.
    chmod(slot.fn_str(), 0600);

    {
        TestBasis basis(naam, "dbmk");
        LogVanger log;
        EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), 2);
        const LogVanger::Regel* r = zoek(log, "A running instance of this application was detected.");
        ASSERT_NE(r, nullptr) << log.alles();
        EXPECT_EQ(r->tekst, "A running instance of this application was detected.\nThe starting of \"Morvik\" is cancelled.");
        EXPECT_EQ(r->herkomst, "DesktopAppBasis::onInitRoutines");
        // A refused start must not leave the restart flag set, or the next start would get past
        // the check for a running instance.
        EXPECT_FALSE(basis.geefConfig()->ReadBool("/Operationeel/EigenHerstart", false));

        // "nw" and "ro" starts do not refuse.
        log.wis();
        // With false as second argument the running instance is accepted, though the mark is still
        // there.
        EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), false), 0);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u);

        // After a restart the old instance may still be there: no refusal,
        // the restart is reported and the flag cleared on disk.
        basis.geefConfig()->Write("/Operationeel/EigenHerstart", true);
        EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), 0);
        EXPECT_TRUE(log.bevat("Application \"Morvik\" was restarted successfully.")) << log.alles();
        EXPECT_EQ(opSchijf(naam, "/Operationeel/EigenHerstart"), "0");
        // The display is checked in that case as well.
        basis.schermGrootte = wxSize(800, 599);
        // Set again, because the start before this one has cleared it. The result of 2 then comes
        // from the display alone.
        basis.geefConfig()->Write("/Operationeel/EigenHerstart", true);
        EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), 2);
    }
    // The foreign mark is left alone.
    EXPECT_TRUE(wxFileName::FileExists(slot));
    // Left in place, it would make the base below find a running instance again.
    wxRemoveFile(slot);

    // Our own mark does not count as another instance.
    TestBasis alleen(naam, "dbmk");
    EXPECT_EQ(alleen.onInitRoutines(wxSize(800, 600), true), 0);
}

// A restart whose language the system cannot set up (glibc has no Latin)
// says so, and never that it succeeded.
TEST(DesktopAppBasis, HerstartMetOnbruikbareTaalMeldtDat)
{
    {
        // The store is filled and closed in a scope of its own, so the language is on disk before
        // the constructor below reads it.
        ZembrelWxConfig config("OnbruikbareTaal", ZEMBREL_LEVERANCIER, wxEmptyString);
        config.Write("/Gebruikersinstellingen/Encoding", long(wxLANGUAGE_LATIN));
        config.Write("/Operationeel/EigenHerstart", true);
    }
    // Catching starts before the base is made, since its constructor already tries the stored
    // language and may report on it.
    LogVanger log;
    TestBasis basis("OnbruikbareTaal", "dbmk");
    EXPECT_NE(basis.geefTaal(), wxLANGUAGE_LATIN);
    // The start still goes on: a language that cannot be set up is a warning, not a reason to
    // refuse.
    EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), 0);
    EXPECT_FALSE(log.bevat("restarted successfully")) << log.alles();
    const LogVanger::Regel* r = zoek(log, "was restarted, but the chosen language \"Latin\" could not be set up");
    ASSERT_NE(r, nullptr) << log.alles();
    EXPECT_EQ(r->niveau, wxLOG_Warning);
}

TEST(DesktopAppBasis, HerstartSchrijftVlagEnStartProgramma)
{
    TestBasis basis("Herstart", "dbmk");
    basis.herstart(false);
    EXPECT_EQ(opSchijf("Herstart", "/Operationeel/EigenHerstart"), "1") << "the flag must be on disk before the new instance reads it";
    ASSERT_EQ(basis.gestart.size(), 1u);
    EXPECT_EQ(basis.gestart[0], wxStandardPaths::Get().GetExecutablePath());
    EXPECT_EQ(basis.beeindigd, 0);

    // With true the running application is also asked to end, after the new one has been started;
    // with false it only starts another.
    basis.herstart(true);
    EXPECT_EQ(basis.gestart.size(), 2u);
    EXPECT_EQ(basis.beeindigd, 1);
    EXPECT_EQ(opSchijf("Herstart", "/Operationeel/EigenHerstart"), "1");

    // The next start acknowledges it.
    LogVanger log;
    // The restart is acknowledged by clearing the flag on disk, so the start after this one counts
    // as an ordinary one again.
    EXPECT_EQ(basis.onInitRoutines(wxSize(800, 600), true), 0);
    EXPECT_EQ(opSchijf("Herstart", "/Operationeel/EigenHerstart"), "0");
}

TEST(DesktopAppBasis, TaalKeten)
{
    // Comes before the base is made, because its constructor sets up a language and looks for
    // catalogs while doing so.
    testKatalogi();
    TestBasis basis("TaalTest", "dbmk");
    // The chain takes the stored language first and the system's second, and falls back to
    // English. After a step that works it stops, so the log shows how far it came.
    LogVanger log;

    // Stored language works: used as is.
    basis.startTaalKeten(wxLANGUAGE_DUTCH, wxLANGUAGE_GERMAN);
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_DUTCH);
    EXPECT_EQ(basis.geefLokaliteitStatus(), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // A translated text proves that the catalog was really loaded, where the language number alone
    // would not.
    EXPECT_EQ(wxString(_("Application")), "Applicatie");

    // Stored language unknown: one error, then the system language.
    log.wis();
    basis.startTaalKeten(99999, wxLANGUAGE_DUTCH);
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_DUTCH);
    EXPECT_TRUE(log.bevat("according to your preferences!")) << log.alles();
    EXPECT_FALSE(log.bevat("according to the system language!"));
    // The failed candidate set 2, the catalog of the next one set 0 again.
    EXPECT_EQ(basis.geefLokaliteitStatus(), 0);

    // A language wx knows but the system has no locale for (no Latin in
    // glibc): refused, logged, and the system language follows.
    log.wis();
    basis.startTaalKeten(wxLANGUAGE_LATIN, wxLANGUAGE_DUTCH);
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_DUTCH);
    // The wish that could not be met is kept apart from the language in use, so that a later start
    // can tell the user about it.
    EXPECT_EQ(basis.geefConfig()->Read("/Operationeel/NietToegepasteTaal", -1L), long(wxLANGUAGE_LATIN));
    EXPECT_TRUE(log.bevat("Could not initialise the Locale for \"Latin\" .")) << log.alles();
    EXPECT_TRUE(log.bevat("according to your preferences!"));

    // Neither works (system locale missing): English, every step logged.
    log.wis();
    basis.startTaalKeten(99999, 99998);
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_ENGLISH);
    EXPECT_TRUE(log.bevat("according to your preferences!"));
    EXPECT_TRUE(log.bevat("according to the system language!"));
    // The English step works, so no complaint about it may appear; the two before it do complain.
    EXPECT_FALSE(log.bevat("according to the English language!"));
    const LogVanger::Regel* r = zoek(log, "according to the system language!");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->herkomst, "DesktopAppBasis::DesktopAppBasis");
    EXPECT_TRUE(log.bevat("Could not initialise the Internationalization Locale system for \"TaalTest\"."));
    EXPECT_EQ(basis.geefConfig()->Read("/Gebruikersinstellingen/Encoding", 0L), long(wxLANGUAGE_ENGLISH));

    // Of the two that failed, the user's choice is recorded and not the system language 99998.
    EXPECT_EQ(basis.geefConfig()->Read("/Operationeel/NietToegepasteTaal", -1L), 99999);

    // A language with a locale and the toolkit's catalog (installed with
    // the program) but none of ours: the choice stands, the toolkit speaks
    // it, and nothing alarming is said.
    log.wis();
    basis.startTaalKeten(wxLANGUAGE_FRENCH, wxLANGUAGE_DUTCH);
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_FRENCH);
    // The default of -1 coming back means that the note about the earlier failure is gone now that
    // a choice was met.
    EXPECT_EQ(basis.geefConfig()->Read("/Operationeel/NietToegepasteTaal", -1L), -1);
    EXPECT_EQ(log.aantal(wxLOG_Error) + log.aantal(wxLOG_Warning), 0u) << log.alles();
    // This label comes from the toolkit's own French catalog, as the test folder has no French at
    // all.
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Annuler");
    EXPECT_EQ(basis.geefConfig()->Read("/Gebruikersinstellingen/Encoding", 0L), long(wxLANGUAGE_FRENCH));
    basis.startTaalKeten(wxLANGUAGE_DUTCH, wxLANGUAGE_DUTCH);
}

TEST(DesktopAppBasis, InitLokaliteitGevallen)
{
    testKatalogi();
    TestBasis basis("TaalTest", "dbmk");
    LogVanger log;

    // Swedish is set up as Swedish (Sweden) and recorded so.
    EXPECT_EQ(basis.initLokaliteit(wxLANGUAGE_SWEDISH), 0) << log.alles();
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_SWEDISH_SWEDEN);
    EXPECT_EQ(basis.geefConfig()->Read("/Gebruikersinstellingen/Encoding", 0L), long(wxLANGUAGE_SWEDISH_SWEDEN));
    EXPECT_EQ(wxString(_("Application")), "Applikation");

    // English needs no catalog and leaves the status alone.
    TestBasis engels("EngelsTest", "dbmk");
    // Set to false first, so that finding true afterwards proves that initLokaliteit wrote it.
    engels.geefConfig()->Write("/Operationeel/EersteKeer/TaalGekozen", false);
    // The status is compared with its own earlier value, as the constructor has already given it
    // one.
    const int status = engels.geefLokaliteitStatusRuw();
    EXPECT_EQ(engels.initLokaliteit(wxLANGUAGE_ENGLISH), 0);
    EXPECT_EQ(engels.geefLokaliteitStatusRuw(), status);
    EXPECT_TRUE(engels.geefConfig()->ReadBool("/Operationeel/EersteKeer/TaalGekozen", false));
}

TEST(DesktopAppBasis, LokaliteitStatusNaAlleenEngels)
{
    // A store whose language is English: set up without a catalog, so the
    // status says the catalogs are not there.
    {
        ZembrelWxConfig config("AlleenEngels", ZEMBREL_LEVERANCIER, wxEmptyString);
        config.Write("/Gebruikersinstellingen/Encoding", long(wxLANGUAGE_ENGLISH));
    }
    TestBasis basis("AlleenEngels", "dbmk");
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_ENGLISH);
    // 5 is kept in the field, while callers get 2 from geefLokaliteitStatus(); the two must not be
    // mixed up when the status is tested.
    EXPECT_EQ(basis.geefLokaliteitStatusRuw(), 5);
    EXPECT_EQ(basis.geefLokaliteitStatus(), 2);
    // The store above holds just a language number, and that is enough for the language to count
    // as chosen.
    EXPECT_TRUE(basis.isTaalGekozen());
}

TEST(DesktopAppBasis, OpgeslagenTaalBijStart)
{
    testKatalogi();
    {
        ZembrelWxConfig config("TaalTest", ZEMBREL_LEVERANCIER, wxEmptyString);
        config.Write("/Gebruikersinstellingen/Encoding", long(wxLANGUAGE_DUTCH));
    }
    TestBasis basis("TaalTest", "dbmk");
    EXPECT_EQ(basis.geefTaal(), wxLANGUAGE_DUTCH);
    EXPECT_EQ(basis.geefLokaliteitStatus(), 0);
    EXPECT_TRUE(basis.isTaalGekozen());
}

TEST(DesktopAppBasis, ApplikatieKatalogusKandidaten)
{
    testKatalogi();
    LogVanger log;
    // "Kat" in front of "Applikatie": its catalog is found.
    TestBasis met("KatApplikatie", "dbmk");
    // The catalog is found under "Kat", the part of the name in front of "Applikatie". German is
    // used because that is the language the test folder has a Kat.mo for.
    EXPECT_EQ(met.initLokaliteit(wxLANGUAGE_GERMAN), 0) << log.alles();
    EXPECT_EQ(met.geefLokaliteitStatus(), 0);

    // One letter in front is not enough: no catalog of its own, which
    // leaves its texts English but the language set up.
    TestBasis kort("KApplikatie", "dbmk");
    // Cleared after the constructor, so the count below covers the German set-up alone.
    log.wis();
    EXPECT_EQ(kort.initLokaliteit(wxLANGUAGE_GERMAN), 0);
    EXPECT_EQ(kort.geefTaal(), wxLANGUAGE_GERMAN);
    EXPECT_EQ(log.aantal(wxLOG_Error) + log.aantal(wxLOG_Warning), 0u) << log.alles();
}

TEST(DesktopAppBasis, MislukteZetLokaliteitRaaktNietsAan)
{
    TestBasis basis("MisLokaliteit", "dbmk");
    // A number the failing call would not write itself, with the chosen flag set to false: a write
    // to either key would show. The running language is remembered for the same reason.
    basis.geefConfig()->Write("/Gebruikersinstellingen/Encoding", 4242L);
    basis.geefConfig()->Write("/Operationeel/EersteKeer/TaalGekozen", false);
    const int taal = basis.geefTaal();
    LogVanger log;
    EXPECT_EQ(basis.zetLokaliteit(99999, true), 2);
    EXPECT_FALSE(basis.heeftLokaliteit());
    EXPECT_EQ(basis.geefTaal(), taal);
    EXPECT_EQ(basis.geefConfig()->Read("/Gebruikersinstellingen/Encoding", 0L), 4242);
    EXPECT_FALSE(basis.geefConfig()->ReadBool("/Operationeel/EersteKeer/TaalGekozen", true));
    const LogVanger::Regel* r = zoek(log, "Could not initialise the Locale for");
    ASSERT_NE(r, nullptr) << log.alles();
    // The record names zetLokaliteit as its origin, the method that refused, and not the
    // constructor as in the language chain.
    EXPECT_EQ(r->herkomst, "DesktopAppBasis::zetLokaliteit");

    // A successful choice reaches the disk at once.
    EXPECT_EQ(basis.zetLokaliteit(wxLANGUAGE_ENGLISH, true), 0);
    EXPECT_EQ(opSchijf("MisLokaliteit", "/Gebruikersinstellingen/Encoding"), wxString::Format("%d", int(wxLANGUAGE_ENGLISH)));
    EXPECT_EQ(opSchijf("MisLokaliteit", "/Operationeel/EersteKeer/TaalGekozen"), "1");
}

TEST(DesktopAppBasis, PlatformEnVersieTekst)
{
    TestBasis basis("Platform", "dbmk");
    const wxVersionInfo versie = wxGetLibraryVersionInfo();
    const wxString metToolkit = basis.geefPlatformTekst(true);
    const wxString zonder = basis.geefPlatformTekst(false);
    EXPECT_TRUE(metToolkit.StartsWith("wxWidgets (")) << metToolkit;
    EXPECT_TRUE(metToolkit.Contains(wxString::Format(") %d.%d.%d ", versie.GetMajor(), versie.GetMinor(), versie.GetMicro())))
        << metToolkit;
    // The text with the toolkit is the plain platform text with the toolkit's name and version in
    // front.
    EXPECT_TRUE(metToolkit.EndsWith(zonder));
    EXPECT_TRUE(zonder.Contains(" Unix (")) << zonder;
    EXPECT_TRUE(zonder.EndsWith(" - " + wxPlatformInfo::Get().GetBitnessName() + ")")) << zonder;
    // The short form is the three numbers in the middle of the long one, without the part before
    // the underscore and the closing letter.
    EXPECT_EQ(DesktopAppBasis::geefVersieTekst(true), "14.12.2024_3.9.2.a");
    EXPECT_EQ(DesktopAppBasis::geefVersieTekst(false), "3.9.2");
}

TEST(DesktopAppBasis, KatalogusPrefixenBevattenBouwMap)
{
    TestBasis basis("Prefix", "dbmk");
    const wxArrayString prefixen = basis.geefKatalogusPrefixen();
    ASSERT_FALSE(prefixen.empty());
    // The position matters here: the resources folder comes first, while for the two folders near
    // the program being in the list is enough.
    EXPECT_EQ(prefixen[0], wxStandardPaths::Get().GetResourcesDir());
    const wxString programmaMap = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    EXPECT_NE(prefixen.Index(programmaMap + "/locale"), wxNOT_FOUND);
    EXPECT_NE(prefixen.Index(programmaMap + "/../locale"), wxNOT_FOUND);
}

TEST(DesktopAppBasis, ProgrammaStartZonderShell)
{
    // A path that a shell would split and run in two parts.
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("met spatie;echo fout"));
    // The space, the semicolon and the literal $HOME would each be treated specially by a shell;
    // the program is found only when the path is passed on as it stands.
    const wxString programma = map + "/herstart $HOME";
    const wxString merk = map + "/gestart";
    {
        wxFFile f(programma, "w");
        ASSERT_TRUE(f.IsOpened());
        // The script writes the number of its arguments to a file in its own folder. A path cut at
        // its spaces would fail to start or give a number other than 0.
        f.Write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/gestart\"\n");
    }
    // Done after the scope above has closed the file, since Linux refuses to run a file that is
    // still open for writing.
    chmod(programma.fn_str(), 0700);
    TestBasis basis("ProgrammaStart", "dbmk");
    ASSERT_TRUE(basis.echtStarten(programma));
    // The started program runs beside the test, so its mark has to be waited for.
    MorvikTest::wachtTot([&] { return wxFileName::FileExists(merk); });
    ASSERT_TRUE(wxFileName::FileExists(merk));
    wxString inhoud;
    wxFFile(merk).ReadAll(&inhoud);
    // Trim() takes off the line end that echo adds.
    EXPECT_EQ(inhoud.Trim(), "0") << "started without arguments";
}
}
