// The thread signal: waits that time out, wake on a signal given after they
// began, and never report a signal nobody gave.
#include "desktopSignaal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using Klok = std::chrono::steady_clock;
    long long msSinds(Klok::time_point begin)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Klok::now() - begin).count();
    }

    // Runs fn on a thread once the delay has passed, unless stopped first.
    class Later
    {
    public:
        Later(int ms, std::function<void()> fn)
            : draad([this, ms, fn] {
                  std::unique_lock<std::mutex> slot(m);
                  if (!cv.wait_for(slot, std::chrono::milliseconds(ms), [this] { return stop; }))
                      fn();
              })
        {
        }
        ~Later()
        {
            {
                std::lock_guard<std::mutex> slot(m);
                stop = true;
            }
            cv.notify_all();
            draad.join();
        }

    private:
        std::mutex m;
        std::condition_variable cv;
        bool stop = false;
        std::thread draad;
    };

    // Waits (without sleeping) until n threads wait on the signal.
    bool wachtOpWachters(ZembrelDesktopSignaal& s, size_t n)
    {
        const auto begin = Klok::now();
        while (s.geefAantalWachters() < n)
        {
            if (msSinds(begin) > 5000)
                return false;
            std::this_thread::yield();
        }
        return true;
    }
}

TEST(ZembrelDesktopSignaal, WachtTabel)
{
    struct Geval
    {
        const char* naam;
        int signaalNaMs; // -1: signalled before the wait begins
        uint16_t wachtMs;
        int32_t verwacht;
        long long minMs, maxMs;
    };
    const Geval gevallen[] = {
        {"signal after 100 ms, wait 2000", 100, 2000, 0, 90, 1500},
        {"signal before the wait, wait 300 (lost)", -1, 300, 1, 290, 2000},
        {"wait without limit, signal after 200 ms", 200, 0, 0, 190, 5000},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        ZembrelDesktopSignaal signaal(7);
        if (g.signaalNaMs < 0)
        {
            EXPECT_EQ(signaal.signaleer(true), 0) << "a signal nobody waits for is no error";
        }
        const auto begin = Klok::now();
        int32_t resultaat = -1;
        {
            std::unique_ptr<Later> later;
            if (g.signaalNaMs >= 0)
                later = std::make_unique<Later>(g.signaalNaMs, [&] { signaal.signaleer(true); });
            resultaat = signaal.wacht(g.wachtMs);
        }
        const long long duur = msSinds(begin);
        EXPECT_EQ(resultaat, g.verwacht);
        EXPECT_GE(duur, g.minMs);
        EXPECT_LE(duur, g.maxMs);
    }
}

TEST(ZembrelDesktopSignaal, IedereenOfPreciesEen)
{
    ZembrelDesktopSignaal signaal(3);
    // Both waiters freed by one broadcast.
    {
        std::atomic<int> nul{0};
        std::thread a([&] { nul += signaal.wacht(5000) == 0; });
        std::thread b([&] { nul += signaal.wacht(5000) == 0; });
        ASSERT_TRUE(wachtOpWachters(signaal, 2));
        EXPECT_EQ(signaal.signaleer(true), 0);
        a.join();
        b.join();
        EXPECT_EQ(nul.load(), 2);
    }
    // One signal frees exactly one: each waiter notes how many signals had
    // been given when it returned.
    {
        std::atomic<int> gegeven{0};
        std::atomic<int> zag[2] = {{-1}, {-1}};
        std::atomic<int> klaar{0};
        auto wachter = [&](int i) {
            const int32_t r = signaal.wacht(10000);
            zag[i] = r == 0 ? gegeven.load() : -100;
            ++klaar;
        };
        std::thread a(wachter, 0);
        std::thread b(wachter, 1);
        ASSERT_TRUE(wachtOpWachters(signaal, 2));
        gegeven = 1;
        EXPECT_EQ(signaal.signaleer(false), 0);
        ASSERT_TRUE(wachtOpWachters(signaal, 1)); // still one waiting...
        const auto begin = Klok::now();
        while (klaar.load() < 1 && msSinds(begin) < 5000)
            std::this_thread::yield();
        EXPECT_EQ(klaar.load(), 1);
        EXPECT_EQ(signaal.geefAantalWachters(), 1u) << "the second waiter must keep waiting";
        gegeven = 2;
        EXPECT_EQ(signaal.signaleer(false), 0);
        a.join();
        b.join();
        EXPECT_EQ(std::min(zag[0].load(), zag[1].load()), 1);
        EXPECT_EQ(std::max(zag[0].load(), zag[1].load()), 2) << "the second one returned only after the second signal";
    }
}

TEST(ZembrelDesktopSignaal, WaardeVastOokTijdensWachten)
{
    ZembrelDesktopSignaal signaal(-42);
    std::thread wachter([&] { EXPECT_EQ(signaal.wacht(5000), 0); });
    ASSERT_TRUE(wachtOpWachters(signaal, 1));
    EXPECT_EQ(signaal.geefWaarde(), -42);
    signaal.signaleer(true);
    wachter.join();
    EXPECT_EQ(signaal.geefWaarde(), -42);
}

TEST(ZembrelDesktopSignaal, VlagOnthoudtWatHetSignaalVergeet)
{
    // The end of a worker that came before the wait: the flag keeps it.
    ZembrelDesktopSignaal signaal(0);
    bool klaar = false;
    EXPECT_EQ(signaal.wachtOp(klaar, 50), 1);
    signaal.zetEnSignaleer(klaar);
    const auto begin = Klok::now();
    EXPECT_EQ(signaal.wachtOp(klaar, 2000), 0);
    EXPECT_LT(msSinds(begin), 1000);
    EXPECT_TRUE(signaal.isGezet(klaar));

    // And a flag set while another thread waits on it wakes that thread.
    bool later = false;
    std::thread draad([&] { EXPECT_EQ(signaal.wachtOp(later, 0), 0); });
    ASSERT_TRUE(wachtOpWachters(signaal, 1));
    signaal.zetEnSignaleer(later);
    draad.join();
}
}
