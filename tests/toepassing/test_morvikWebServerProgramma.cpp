// The program started with -a and no display: a read-only query server that
// answers curl, searches and sorts by the query keys and ends cleanly on
// SIGTERM; and the addresses -a listens on.
#include "morvikKindProces.h"
#include "morvikTestApplikatie.h"
#include "webProef.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/image.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <sys/stat.h>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string curl(uint16_t poort, const std::string& doel)
    {
        return WebProef::voerUitHier({"curl", "-s", "-S", "http://127.0.0.1:" + std::to_string(poort) + doel}).uit;
    }

    class WebServerProgramma : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (MorvikKindProces::programma().empty())
                GTEST_SKIP() << "the program was not built";
        }

        // A data file with two collections, made with the data operations;
        // with extra, that many more items in the first (copies of one).
        std::string maakBestand(bool metSchuineStreep = false, int extra = 0)
        {
            MorvikTestApplikatie& app = morvikApp();
            const std::string pad = MorvikTest::nieuweMap("webdemo") + "/demo.dbmk";
            EXPECT_FALSE(app.isOpen());
            EXPECT_TRUE(wxFile().Create(wxString::FromUTF8(pad), true));
            EXPECT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(pad)), false, wxEmptyString), 0);
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            EXPECT_EQ(app.startDatabase(), 0);
            Verzameling v(wxS("Chips"), wxS("The drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            EXPECT_EQ(app.voegToeVerzameling(v, 1), 0);
            const char* namen[][2] = {{"LM317", "Drawer 3"}, {"NE555", "Drawer 1"}, {"BC547", "Drawer 2"}};
            if (metSchuineStreep)
                namen[0][0] = "LM317/TO-220"; // text that would make a path
            int aantal = 10;
            for (const auto& n : namen)
            {
                Komponent k(v.naam, wxString::FromUTF8(n[0]), wxS("DIP"), wxS("Maker"), wxS("A part"),
                            wxS("https://example.org/part"), wxEmptyString, wxString::FromUTF8(n[1]), aantal, 0.35f,
                            v.label, wxDateTime(2, wxDateTime::Jan, 2024), wxDateTime(3, wxDateTime::Feb, 2024));
                aantal += 15;
                EXPECT_EQ(app.voegToe(k, v, 1), 0) << n[0];
            }
            if (extra > 0)
            {
                const wxString tabel = app.geefVerzameling(1, v.label, false).naam;
                EXPECT_EQ(app.executeEnkel(wxString::Format(
                              wxS("insert into %s(naam,verpakking,fabrikant,beschrijving,url,lokatie,aantal,eenheidprijs,"
                                  "maakDatum,modDatum) select 'Part '||r.n,k.verpakking,k.fabrikant,k.beschrijving,k.url,"
                                  "k.lokatie,r.n,k.eenheidprijs,k.maakDatum,k.modDatum from (with recursive t(n) as "
                                  "(select 1 union all select n+1 from t where n<%d) select n from t) r, "
                                  "(select * from %s limit 1) k"),
                              tabel, extra, tabel)),
                          0);
            }
            app.stopDatabase();
            app.sluit();
            return pad;
        }
    };

    TEST_F(WebServerProgramma, HeadlessQueryServerAnswersSearchesSortsAndEndsOnSigterm)
    {
        const std::string bestand = maakBestand();
        const std::string voor = WebProef::leesBestand(bestand);
        const uint16_t poort = WebProef::vrijePoort();
        ASSERT_NE(poort, 0);
        MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
        ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on [ 127.0.0.1:" + std::to_string(poort) + " ]"))
            << kind.alles();

        const std::string eerste = curl(poort, "/");
        EXPECT_NE(eerste.find("Morvik HTTP Server running on"), std::string::npos) << eerste.substr(0, 500);
        EXPECT_NE(eerste.find("Chips"), std::string::npos);

        const std::string gezocht = curl(poort, "/?voerin=Execute&zoekveld=NE5&toonKolomVelden=kol1&sorteerkeuze=kol1");
        EXPECT_NE(gezocht.find(">NE555<"), std::string::npos) << gezocht.substr(0, 500);
        EXPECT_EQ(gezocht.find(">LM317<"), std::string::npos);

        // By location: NE555 (Drawer 1), BC547 (Drawer 2), LM317 (Drawer 3).
        const std::string gesorteerd =
            curl(poort, "/?voerin=Execute&toonKolomVelden=kol1&toonKolomVelden=kol7&sorteerkeuze=kol7");
        const size_t a = gesorteerd.find(">NE555<"), b = gesorteerd.find(">BC547<"), c = gesorteerd.find(">LM317<");
        ASSERT_NE(c, std::string::npos) << gesorteerd.substr(0, 500);
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);

        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_EQ(WebProef::verbind(poort), -1);
        EXPECT_EQ(WebProef::leesBestand(bestand), voor);
        EXPECT_EQ(kind.fouten().find("rror"), std::string::npos) << kind.alles();
    }

    // A stock another program stored past 2,147,483,647 is on the query
    // page as the file holds it, read by a real client over a real socket.
    TEST_F(WebServerProgramma, ACountPastTheLimitStoredByAnotherProgramIsShownAsTheFileHoldsIt)
    {
        const std::string bestand = maakBestand();
        std::string tabel = WebProef::voerUitHier({"sqlite3", bestand, "select naam from verzamelingen where label='Chips'"}).uit;
        tabel.erase(tabel.find_last_not_of("\r\n") + 1);
        ASSERT_EQ(WebProef::voerUitHier({"sqlite3", bestand, "update " + tabel + " set aantal=3000000000 where naam='NE555'"}).kode,
                  0);
        const uint16_t poort = WebProef::vrijePoort();
        ASSERT_NE(poort, 0);
        MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
        ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on [ 127.0.0.1:" + std::to_string(poort) + " ]"))
            << kind.alles();
        const std::string pagina =
            curl(poort, "/?voerin=Execute&zoekveld=NE5&toonKolomVelden=kol1&toonKolomVelden=kol8&sorteerkeuze=kol1");
        EXPECT_NE(pagina.find(">NE555<"), std::string::npos) << pagina.substr(0, 500);
        EXPECT_NE(pagina.find(">3000000000<"), std::string::npos) << pagina.substr(0, 2000);
        EXPECT_EQ(pagina.find("-1294967296"), std::string::npos);
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    }

    TEST_F(WebServerProgramma, APictureQueryOfAnItemNamedLikeAPathNeitherHangsNorStaysBehind)
    {
        const std::string bestand = maakBestand(true);
        const uint16_t poort = WebProef::vrijePoort();
        ASSERT_NE(poort, 0);
        MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
        ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on")) << kind.alles();
        const std::string wortel = kind.geefHome() + "/runtime/MorvikHTTP_127_0_0_1_" + std::to_string(poort);
        EXPECT_EQ(::access(wortel.c_str(), F_OK), 0);

        // The picture query, and one without a sort key: both answered,
        // and the server answers on.
        const std::string met = curl(poort, "/?voerin=Execute&toonKolomVelden=kol1&toonKolomVelden=kol3&sorteerkeuze=kol1");
        EXPECT_NE(met.find("LM317/TO-220"), std::string::npos) << met.substr(0, 500);
        EXPECT_NE(met.find("<img src=\"/morvikhttpquery_Images/k"), std::string::npos);
        // A picture another program stores while the server runs is the
        // one the next page shows, whenever it was changed.
        const std::string rood = MorvikTest::nieuweMap("rood") + "/rood.png";
        wxImage roodBeeld(40, 40);
        roodBeeld.SetRGB(wxRect(0, 0, 40, 40), 255, 0, 0);
        ASSERT_TRUE(roodBeeld.SaveFile(wxString::FromUTF8(rood), wxBITMAP_TYPE_PNG));
        std::string tabel = WebProef::voerUitHier({"sqlite3", bestand, "select naam from verzamelingen where label='Chips'"}).uit;
        tabel.erase(tabel.find_last_not_of("\r\n") + 1);
        ASSERT_EQ(WebProef::voerUitHier({"sqlite3", bestand, "update " + tabel + " set afbeelding=readfile('" + rood
                                                                 + "') where naam='LM317/TO-220'"})
                      .kode,
                  0);
        const std::string na = curl(poort, "/?voerin=Execute&toonKolomVelden=kol1&toonKolomVelden=kol3&sorteerkeuze=kol1");
        const size_t rij = na.find("LM317/TO-220");
        const size_t bron = na.find("<img src=\"", rij);
        ASSERT_NE(bron, std::string::npos) << na.substr(0, 500);
        const std::string pad = na.substr(bron + 10, na.find('"', bron + 10) - bron - 10);
        const std::string plaatje = MorvikTest::nieuweMap("gehaald") + "/plaatje.png";
        WebProef::voerUitHier({"curl", "-s", "-o", plaatje, "http://127.0.0.1:" + std::to_string(poort) + pad});
        wxImage getoond;
        ASSERT_TRUE(getoond.LoadFile(wxString::FromUTF8(plaatje), wxBITMAP_TYPE_PNG)) << pad;
        EXPECT_EQ(getoond.GetRed(getoond.GetWidth() / 2, getoond.GetHeight() / 2), 255);
        EXPECT_EQ(getoond.GetGreen(getoond.GetWidth() / 2, getoond.GetHeight() / 2), 0);

        const std::string zonder = curl(poort, "/?voerin=Execute&toonKolomVelden=kol1&toonKolomVelden=kol6");
        EXPECT_NE(zonder.find(">NE555<"), std::string::npos) << zonder.substr(0, 500);
        const std::string ikoon = WebProef::voerUitHier({"curl", "-s", "-o", "/dev/null", "-w", "%{http_code}",
                                                        "http://127.0.0.1:" + std::to_string(poort) + "/favicon.ico"})
                                      .uit;
        EXPECT_EQ(ikoon, "200");

        // SIGTERM with several clients in flight: each hears something, the
        // program ends and leaves no web root behind.
        std::vector<std::thread> klanten;
        std::vector<std::string> antwoorden(8);
        for (size_t i = 0; i < antwoorden.size(); ++i)
            klanten.emplace_back([&, i] {
                antwoorden[i] = WebProef::vraagHier(poort, "GET /?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol3"
                                                           "&zoekveld=" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n\r\n",
                                                    nullptr, MorvikTest::WACHTTIJD);
            });
        // (How fast is the stop watchdog's business; here only that it ends,
        // cleanly, while a loaded machine may take its time.)
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        for (std::thread& k : klanten)
            k.join();
        for (const std::string& a : antwoorden)
        {
            const int kode = WebProef::statusKode(a);
            EXPECT_TRUE(kode == 200 || kode == 503 || a.empty()) << a.substr(0, 200);
        }
        EXPECT_NE(::access(wortel.c_str(), F_OK), 0) << "the web root went with the server";
        EXPECT_EQ(kind.fouten().find("rror"), std::string::npos) << kind.alles();
    }

    // Thousands of pictures in the web root (as a cold picture query over a
    // big collection leaves them) and a client that keeps a connection open
    // without asking anything: neither holds up the stop. The program ends
    // in order (its watchdog did not have to end it), the idle connection
    // is closed and the web root is gone. The clock is not asked: a busy
    // machine takes longer over the same stop.
    TEST_F(WebServerProgramma, ABigWebRootAndAnIdleConnectionDoNotHoldTheStop)
    {
        const std::string bestand = maakBestand();
        const uint16_t poort = WebProef::vrijePoort();
        ASSERT_NE(poort, 0);
        MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
        ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on")) << kind.alles();
        const std::string runtime = kind.geefHome() + "/runtime";
        const std::string wortel = runtime + "/MorvikHTTP_127_0_0_1_" + std::to_string(poort);
        ASSERT_EQ(::access(wortel.c_str(), F_OK), 0);
        const std::string plaatjes = wortel + "/morvikhttpquery_Images";
        ::mkdir(plaatjes.c_str(), 0700);
        for (int i = 0; i < 8000; ++i)
            std::ofstream(plaatjes + "/k1_" + std::to_string(i) + "_afb.png") << std::string(2000, 'x');

        const int stil = WebProef::verbind(poort);
        ASSERT_GE(stil, 0);
        const std::string pagina = curl(poort, "/");
        ASSERT_NE(pagina.find("Morvik HTTP Server running on"), std::string::npos) << pagina.substr(0, 300);

        kind.stuurSignaal(SIGTERM);
        // The program's own watchdog ends a stop that makes no progress
        // with code 1 and says so: code 0 is the stop done in order.
        EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        EXPECT_EQ(kind.fouten().find("took too long"), std::string::npos) << kind.alles();
        bool eof = false;
        WebProef::lees(stil, 10000, &eof);
        EXPECT_TRUE(eof) << "the idle connection was left open";
        ::close(stil);

        EXPECT_NE(::access(wortel.c_str(), F_OK), 0) << "the web root went with the server";
        // What the removal works on goes too, once it is done.
        auto webRoots = [&] {
            size_t aantal = 0;
            if (DIR* d = ::opendir(runtime.c_str()))
            {
                while (dirent* e = ::readdir(d))
                    aantal += std::string(e->d_name).rfind("MorvikHTTP_", 0) == 0;
                ::closedir(d);
            }
            return aantal;
        };
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return webRoots() == 0; }, 60000))
            << "pictures of the database stayed in the runtime folder";
    }

    // An answer with its whole body, as its head announced it; a status
    // answer without a length ends with its connection.
    bool isHeel(const std::string& antwoord)
    {
        const size_t kopEinde = antwoord.find("\r\n\r\n");
        if (kopEinde == std::string::npos)
            return false;
        const size_t lengte = antwoord.find("Content-Length: ");
        if (lengte == std::string::npos || lengte > kopEinde)
            return WebProef::statusKode(antwoord) == 503 && antwoord.size() == kopEinde + 4;
        return antwoord.size() - kopEinde - 4 == std::stoul(antwoord.substr(lengte + 16));
    }

    TEST_F(WebServerProgramma, EveryRequestTakenGetsAWholeAnswerAtSigterm)
    {
        const std::string bestand = maakBestand(false, 3000);
        const uint16_t poort = WebProef::vrijePoort();
        ASSERT_NE(poort, 0);
        MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
        ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on")) << kind.alles();

        std::mutex slot;
        std::condition_variable gehoord;
        size_t paginas = 0, ikonen = 0;
        std::vector<std::string> half;
        // One request on a fresh connection from bron, until the server is
        // gone (false): a refused connection was never taken.
        auto vraag = [&](const std::string& bron, const std::string& verzoek, size_t& teller) {
            const int fd = WebProef::verbind(poort, bron.c_str());
            if (fd < 0)
                return false;
            WebProef::stuur(fd, verzoek);
            // A page waits its turn behind the others: on a busy machine
            // longer than the usual wait. The program's end closes every
            // connection, so the read ends with the program at the latest.
            const std::string antwoord = WebProef::lees(fd, 10 * MorvikTest::WACHTTIJD);
            ::close(fd);
            std::lock_guard<std::mutex> s(slot);
            if (isHeel(antwoord))
                ++teller;
            else
                half.push_back(antwoord.substr(0, 100));
            gehoord.notify_all();
            return true;
        };
        auto wachtTot = [&](const size_t& teller, size_t aantal) {
            std::unique_lock<std::mutex> s(slot);
            return gehoord.wait_for(s, std::chrono::seconds(300), [&] { return teller >= aantal; });
        };
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(600);

        // 16 clients, each from its own address, ask pages of 3,000 rows
        // one after the other: at the signal most of them wait for a page.
        std::vector<std::thread> klanten;
        for (int i = 0; i < 16; ++i)
            klanten.emplace_back([&, i] {
                const std::string verzoek = "GET /?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol11&zoekveld="
                                            + std::to_string(i % 4) + " HTTP/1.1\r\nHost: x\r\n\r\n";
                for (int r = 0; r < 1000 && std::chrono::steady_clock::now() < einde; ++r)
                    if (!vraag("127.0.4." + std::to_string(1 + i), verzoek, paginas))
                        return;
            });
        EXPECT_TRUE(wachtTot(paginas, 32)) << kind.alles();
        // And 32 that ask the icon again as soon as they are answered: new
        // connections keep coming while the server stops.
        for (int i = 0; i < 32; ++i)
            klanten.emplace_back([&, i] {
                for (int r = 0; r < 100000 && std::chrono::steady_clock::now() < einde; ++r)
                    if (!vraag("127.0.5." + std::to_string(1 + i), "GET /favicon.ico HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                               ikonen))
                        return;
            });
        EXPECT_TRUE(wachtTot(ikonen, 64));

        kind.stuurSignaal(SIGTERM);
        // Its own watchdog ends a stop that makes no progress, with code 1;
        // answers in progress may take their clients' time, up to its bound.
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        for (std::thread& k : klanten)
            k.join();
        // Each request the server took was answered whole: its page, the
        // icon or 503.
        EXPECT_TRUE(half.empty()) << half.size() << " answers not whole, the first: \"" << half.front() << "\"";
    }

    // A client on a slow line downloads a file of 6 MB from the web root,
    // and the program gets SIGTERM a moment into the answer: the answer
    // goes on while the client takes its bytes, and the client gets all of
    // them before the program ends in order. (The kernel's buffers take
    // megabytes at once: the server's thread then waits without writing
    // while the client drains them, and the answer still moves.) A client
    // that stops reading holds nothing: the program ends in order all the
    // same.
    TEST_F(WebServerProgramma, AnAnswerBeingSentToASlowClientIsSentWholeAtSigterm)
    {
        const std::string bestand = maakBestand();
        std::string inhoud(6000000, '\0');
        for (size_t i = 0; i < inhoud.size(); ++i)
            inhoud[i] = static_cast<char>((i * 7919u) >> 8);
        const struct
        {
            const char* wat;
            bool leest;
        } gevallen[] = {{"a slow reader", true}, {"a client that stops reading", false}};
        for (const auto& geval : gevallen)
        {
            SCOPED_TRACE(geval.wat);
            const uint16_t poort = WebProef::vrijePoort();
            ASSERT_NE(poort, 0);
            MorvikKindProces kind({"-a", "127.0.0.1:" + std::to_string(poort), bestand}, MorvikKindProces::Instellingen{});
            ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on")) << kind.alles();
            const std::string wortel = kind.geefHome() + "/runtime/MorvikHTTP_127_0_0_1_" + std::to_string(poort);
            std::ofstream(wortel + "/groot.bin", std::ios::binary) << inhoud;

            // A small window, as a slow line gives it.
            const int fd = WebProef::verbind(poort, nullptr, 4096);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(WebProef::stuur(fd, "GET /groot.bin HTTP/1.1\r\nHost: x\r\n\r\n"));

            // The head is there: the server is writing the file.
            std::string antwoord;
            ASSERT_TRUE(WebProef::leesKop(fd, antwoord)) << antwoord.substr(0, 200);
            char blok[4096];
            ASSERT_EQ(WebProef::statusKode(antwoord), 200) << antwoord.substr(0, 200);
            kind.stuurSignaal(SIGTERM);
            if (geval.leest)
            {
                // The slow line itself: 4 KiB at a time, the file in about
                // five seconds (a pace, not a wait for a state).
                bool eof = false;
                for (;;)
                {
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, MorvikTest::WACHTTIJD) != 1)
                        break;
                    const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
                    if (n <= 0)
                    {
                        eof = n == 0;
                        break;
                    }
                    antwoord.append(blok, static_cast<size_t>(n));
                    std::this_thread::sleep_for(std::chrono::microseconds(5000000LL * n / 6000000));
                }
                EXPECT_TRUE(eof) << "the connection neither ended nor went on";
                EXPECT_TRUE(isHeel(antwoord)) << antwoord.size() << " bytes in all";
                EXPECT_TRUE(WebProef::lichaam(antwoord) == inhoud)
                    << WebProef::lichaam(antwoord).size() << " of " << inhoud.size() << " bytes of the file";
            }
            EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
            EXPECT_EQ(kind.fouten().find("took too long"), std::string::npos) << kind.alles();
            ::close(fd);
        }
    }

    TEST_F(WebServerProgramma, TheAddressOptionListensOnItsPort)
    {
        const std::string bestand = maakBestand();
        struct Geval
        {
            const char* adres;
            uint16_t poort;
        } gevallen[] = {{"127.0.0.1", 2069}, {"127.0.0.1:8080", 8080}};
        for (const Geval& g : gevallen)
        {
            SCOPED_TRACE(g.adres);
            if (WebProef::vrijePoort(g.poort) != g.poort)
            {
                ADD_FAILURE() << "port " << g.poort << " is held by another program";
                continue;
            }
            MorvikKindProces kind({"-a", g.adres, bestand}, MorvikKindProces::Instellingen{});
            ASSERT_TRUE(kind.wachtOpTekst("The HTTP server started listening on")) << kind.alles();
            const int fd = WebProef::verbind(g.poort);
            EXPECT_GE(fd, 0);
            if (fd >= 0)
                ::close(fd);
            kind.stuurSignaal(SIGTERM);
            EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        }
    }
    // A server that could serve nothing (a port another program listens
    // on, a file that is missing or is no database) ends the start with
    // code 1 and says why on standard error, instead of running on as if
    // it served.
    TEST_F(WebServerProgramma, AStartThatCannotServeEndsWithCodeOne)
    {
        const std::string bestand = maakBestand();
        const int bezet = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(bezet, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(bezet, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(bezet, 1), 0);
        socklen_t n = sizeof a;
        ASSERT_EQ(::getsockname(bezet, reinterpret_cast<sockaddr*>(&a), &n), 0);
        const std::string bezettePoort = std::to_string(ntohs(a.sin_port));

        const std::string map = MorvikTest::nieuweMap("geen-database");
        const std::string tekst = map + "/notes.dbmk";
        std::ofstream(tekst) << "These are my notes, not a database.\n";
        struct Geval
        {
            const char* naam;
            std::string poort;
            std::string bestand;
            const char* reden;
        };
        const Geval gevallen[] = {
            {"port in use", bezettePoort, bestand, "Unable to start the server on the specified port."},
            {"missing file", std::to_string(WebProef::vrijePoort()), map + "/missing.dbmk", "The presented path is not a readable file."},
            {"not a database", std::to_string(WebProef::vrijePoort()), tekst, "The presented file is not a Morvik database."},
        };
        for (const Geval& g : gevallen)
        {
            SCOPED_TRACE(g.naam);
            MorvikKindProces kind({"-a", "127.0.0.1:" + g.poort, g.bestand}, MorvikKindProces::Instellingen{});
            EXPECT_EQ(kind.wachtOpEinde(), 1) << kind.alles();
            EXPECT_NE(kind.fouten().find(g.reden), std::string::npos) << kind.alles();
            EXPECT_EQ(kind.fouten().find("started listening"), std::string::npos) << kind.alles();
        }
        ::close(bezet);
    }
}
}
