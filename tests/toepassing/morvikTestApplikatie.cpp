#include "morvikTestApplikatie.h"

#include "guitest.h"
#include "herstartProef.h"
#include "testomgeving.h"
#include "zembrelPlatform.h"

#include <wx/file.h>
#include <wx/image.h>

#include <cstdint>

std::vector<wxString>& HerstartProef::gestart()
{
    // A local static is made on first use, so it exists whatever order the source files initialise
    // in. It keeps growing over the whole run: a test clears it through the reference or compares
    // with what was there before.
    static std::vector<wxString> programmas;
    return programmas;
}

int& HerstartProef::beeindigd()
{
    static int keren = 0;
    return keren;
}

namespace
{
    // The program's own application class; a restart never starts another
    // test run nor ends this one.
    class ProefApplikatie : public MorvikTestApplikatie
    {
    protected:
        bool startProgramma(const wxString& programma) override
        {
            // Answering true lets the caller go on as if the program had started.
            HerstartProef::gestart().push_back(programma);
            return true;
        }
        void beeindigApplikatie() override { ++HerstartProef::beeindigd(); }
    };

    // The comma expression does the assignment during static initialisation; the constant exists
    // only to give it a place to run.
    const bool fabriekGezet = (morvikTestAppFabriek = []() -> wxApp* { return new ProefApplikatie; }, true);

    // Every test starts with the settings a first start finds: none. What
    // one test stored (a window's size, a switch) never decides another's
    // outcome, whatever order the tests run in.
    class LegeInstellingen : public ::testing::EmptyTestEventListener
    {
        void OnTestStart(const ::testing::TestInfo&) override
        {
            // This runs before the fixture's SetUp; both tests let it pass when there is no
            // application object or no configuration yet.
            if (auto* app = dynamic_cast<MorvikApplikatie*>(wxTheApp))
                if (ZembrelWxConfig* config = app->geefConfig())
                    config->DeleteAll();
        }
    };
    // The listener list takes ownership, so nothing here deletes the object.
    const bool luisteraarGezet = (::testing::UnitTest::GetInstance()->listeners().Append(new LegeInstellingen), true);

    class GeheugenLader : public wxTranslationsLoader
    {
    public:
        explicit GeheugenLader(std::string mo) : mo(std::move(mo)) {}
        wxMsgCatalog* LoadCatalog(const wxString& domein, const wxString&) override
        {
            // The buffer only points into mo, without copying; mo therefore has to live as long as
            // the loader, which keeps it as a member.
            return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(mo.data(), mo.size()), domein);
        }
        wxArrayString GetAvailableTranslations(const wxString&) const override
        {
            wxArrayString talen;
            // Has to be the language TijdelijkeVertaling sets, or the catalog would not be chosen.
            talen.Add(wxS("nl"));
            return talen;
        }

    private:
        std::string mo;
    };

    // A GNU .mo file: header, the table of originals and the table of
    // translations (length, offset), then the texts.
    std::string maakMo(TijdelijkeVertaling::Paren paren)
    {
        // The entry with the empty original is the catalog's header; its charset makes the toolkit
        // read the texts as UTF-8.
        paren.insert(paren.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
        const uint32_t aantal = static_cast<uint32_t>(paren.size());
        // Texts begin after 7 header words (28 bytes) and two tables of 8 bytes an entry. One pair
        // plus the header entry gives aantal 2: tables at 28 and 44, first text at 60.
        uint32_t plek = 28 + 16 * aantal;
        std::vector<uint32_t> woorden = {0x950412de, 0, aantal, 28, 28 + 8 * aantal, 0, plek};
        std::string teksten;
        for (int kant = 0; kant < 2; ++kant)
            for (const auto& paar : paren)
            {
                const std::string& s = kant == 0 ? paar.first : paar.second;
                woorden.push_back(static_cast<uint32_t>(s.size()));
                woorden.push_back(plek);
                teksten += s;
                teksten += '\0';
                // The stored length leaves out the closing zero byte, but the next offset has to
                // count it: the empty text at 60 puts the next one at 61.
                plek += static_cast<uint32_t>(s.size()) + 1;
            }
        std::string mo;
        for (uint32_t woord : woorden)
            mo.append(reinterpret_cast<const char*>(&woord), 4);
        return mo + teksten;
    }
}

bool MorvikTestApplikatie::OnInit()
{
    wxInitAllImageHandlers();
    return true;
}

void MorvikTestApplikatie::herstelGlobaleDiensten()
{
    // wxTranslations::Set deletes the previous object, so a pointer kept from before it would
    // dangle.
    vertalingen = wxTranslations::Get();
    zetHuidigeProcessor(&processor);
    zetHuidigeRTOS(&rtos);
}

MorvikTestApplikatie& morvikApp()
{
    // Valid only while wxTheApp is the object made by the factory above.
    return *dynamic_cast<MorvikTestApplikatie*>(wxTheApp);
}

TijdelijkeVertaling::TijdelijkeVertaling(const Paren& paren)
{
    auto* vertalingen = new wxTranslations;
    vertalingen->SetLoader(new GeheugenLader(maakMo(paren)));
    vertalingen->SetLanguage(wxS("nl"));
    wxTranslations::Set(vertalingen);
    vertalingen->AddCatalog(wxS("proef"));
    morvikApp().herstelGlobaleDiensten();
}

TijdelijkeVertaling::~TijdelijkeVertaling()
{
    // The new object gets no catalog, so lookups give the source texts again. Pairs of an outer
    // TijdelijkeVertaling do not come back either: use one at a time.
    auto* vertalingen = new wxTranslations;
    vertalingen->SetLanguage(static_cast<wxLanguage>(morvikApp().geefTaal()));
    wxTranslations::Set(vertalingen);
    morvikApp().herstelGlobaleDiensten();
}

void MorvikDBTest::SetUp()
{
    ASSERT_FALSE(app.isOpen());
    pad = wxString::FromUTF8(MorvikTest::nieuweMap("db")) + wxS("/proef.dbmk");
    // An empty file is an empty database; a missing one would be asked about.
    ASSERT_TRUE(wxFile().Create(pad, true));
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
}

void MorvikDBTest::TearDown()
{
    // The application object outlives the test, so a replacement left set would answer the next
    // test's start. TearDown also runs after a failed SetUp, hence the check on isOpen.
    app.startVervanger = nullptr;
    if (app.isOpen())
    {
        app.stopDatabase();
        app.sluit();
    }
}

void MorvikDBTest::heropen(bool alleenLezen)
{
    app.stopDatabase();
    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), alleenLezen, wxEmptyString), 0);
}

void MorvikDBTest::maakEnHeropen(const std::function<void()>& vul)
{
    app.maakKomponentKolommen();
    app.maakProjektKolommen();
    ASSERT_EQ(app.startDatabase(), 0);
    vul();
    // SQLite rolls back an open transaction when its connection closes, so the commit has to come
    // before the reopening. A failed ASSERT leaves only this function, not the calling test.
    app.commitTransaktie();
    ASSERT_EQ(app.stopDatabase(), 0);
    heropen(false);
}

int MorvikDBTest::getal(const wxString& sql)
{
    return morvikApp().ExecuteScalar(sql);
}

std::string MorvikDBTest::tekst(const wxString& sql)
{
    wxSQLite3ResultSet rij = morvikApp().ExecuteQuery(sql);
    // The marker tells a query without rows from a row whose first column is empty.
    return rij.NextRow() ? std::string(rij.GetAsString(0).utf8_str()) : std::string("<geen rij>");
}

namespace
{
    std::vector<std::string> alleRijen(wxSQLite3ResultSet& rij)
    {
        std::vector<std::string> uit;
        while (rij.NextRow())
        {
            wxString regel;
            // A row of 1, NULL and 'a' becomes "1|<null>|a", so NULL and empty text stay apart.
            for (int k = 0; k < rij.GetColumnCount(); ++k)
                regel += (k ? wxS("|") : wxS("")) + (rij.IsNull(k) ? wxString(wxS("<null>")) : rij.GetAsString(k));
            uit.push_back(std::string(regel.utf8_str()));
        }
        return uit;
    }
}

std::vector<std::string> MorvikDBTest::rijen(const wxString& sql)
{
    wxSQLite3ResultSet rij = morvikApp().ExecuteQuery(sql);
    return alleRijen(rij);
}

std::vector<std::string> MorvikDBTest::bestandRijen(const wxString& sql) const
{
    wxSQLite3Database db;
    db.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
    std::vector<std::string> uit;
    {
        wxSQLite3ResultSet rij = db.ExecuteQuery(sql);
        uit = alleRijen(rij);
        // SQLite does not close a connection that still has an open statement, so the result set
        // ends before Close.
        rij.Finalize();
    }
    db.Close();
    return uit;
}

std::vector<std::string> MorvikDBTest::objekten(const wxString& master, const wxString& soort)
{
    return rijen(wxS("select name from ") + master + wxS(" where type=='") + soort + wxS("' order by name"));
}
