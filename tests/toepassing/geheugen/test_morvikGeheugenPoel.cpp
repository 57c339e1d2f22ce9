// The record pool as the Release program runs it: this program is built
// without the sanitizers (which send every request to the general
// allocator), so the pool's own regions are what is measured here.

#include "morvikGeheugenPoel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
    // Resident memory of this process in KB, and how much of it lies in
    // huge pages.
    struct Resident
    {
        long long totaal = 0;
        long long grotePaginas = 0;
    };

    Resident resident()
    {
        Resident r;
        std::ifstream rollup("/proc/self/smaps_rollup");
        std::string naam;
        long long kb = 0;
        while (rollup >> naam)
        {
            if (naam == "Rss:" && rollup >> kb)
                r.totaal = kb;
            else if (naam == "AnonHugePages:" && rollup >> kb)
                r.grotePaginas = kb;
        }
        return r;
    }

    // What reading a collection of n items leaves in the pool: per item its
    // record and the block of its texts, whose size varies with the texts;
    // every 64th block is longer than the pool serves (the general allocator
    // takes it), and the pool's largest size comes up too.
    std::vector<std::pair<unsigned char*, size_t>> laad(int items)
    {
        std::vector<std::pair<unsigned char*, size_t>> blokken;
        blokken.reserve(static_cast<size_t>(items) * 2);
        uint32_t kans = 2024;
        for (int i = 0; i < items; ++i)
        {
            kans = kans * 1664525u + 1013904223u;
            size_t tekst = 40 + (kans >> 8) % 400;
            if (i % 64 == 63)
                tekst = MorvikGeheugenPoel::GROOTSTE + 1 + i % 300;
            else if (i % 64 == 31)
                tekst = MorvikGeheugenPoel::GROOTSTE;
            for (size_t grootte : {size_t{176}, tekst})
            {
                auto* plek = static_cast<unsigned char*>(MorvikGeheugenPoel::neem(grootte));
                std::memset(plek, static_cast<int>(blokken.size() & 0xff), grootte);
                blokken.emplace_back(plek, grootte);
            }
        }
        return blokken;
    }

    // Every block still holds what was written to it: no two overlap, also
    // where a piece or a region ends.
    bool heel(const std::vector<std::pair<unsigned char*, size_t>>& blokken)
    {
        for (size_t i = 0; i < blokken.size(); ++i)
        {
            const auto& [plek, grootte] = blokken[i];
            if (reinterpret_cast<uintptr_t>(plek) % 16 != 0)
                return false;
            for (size_t b = 0; b < grootte; ++b)
                if (plek[b] != static_cast<unsigned char>(i & 0xff))
                    return false;
        }
        return true;
    }

    void geefTerug(const std::vector<std::pair<unsigned char*, size_t>>& blokken)
    {
        for (const auto& [plek, grootte] : blokken)
            MorvikGeheugenPoel::geefTerug(plek, grootte);
    }

    size_t bytes(const std::vector<std::pair<unsigned char*, size_t>>& blokken)
    {
        size_t som = 0;
        for (const auto& blok : blokken)
            som += blok.second;
        return som;
    }

    // Memory grows with the data: a small file's records take pages of
    // their own and no huge page, a large one's at most about twice what
    // they hold; a second read of the same file takes the slots the first
    // gave back. In one order, as a program meets them: the pool only grows.
    TEST(MorvikGeheugenPoel, GroeitMetDeGegevens)
    {
        struct Geval
        {
            const char* naam;
            int items;
        };
        const Geval gevallen[] = {{"empty file", 0}, {"demo", 30}, {"a few thousand", 3000}, {"100,000 items", 100000}};
        for (const Geval& geval : gevallen)
        {
            SCOPED_TRACE(geval.naam);
            const size_t inGebruik = MorvikGeheugenPoel::inGebruik();
            const Resident voor = resident();
            auto blokken = laad(geval.items);
            const Resident na = resident();
            ASSERT_TRUE(heel(blokken));
            const long long gegevensKB = static_cast<long long>(bytes(blokken) / 1024);
            const long long groeiKB = na.totaal - voor.totaal;
            const long long lijstKB = static_cast<long long>(blokken.capacity() * sizeof blokken[0] / 1024);
            if (gegevensKB < 2048)
            {
                // Pages of 4 KB as the records fill them: no more than one
                // partly used page for each size.
                EXPECT_EQ(na.grotePaginas, voor.grotePaginas);
                EXPECT_LE(groeiKB, gegevensKB + lijstKB + 32 * 4 + 64);
            }
            else
            {
                EXPECT_LE(groeiKB, 2 * gegevensKB + lijstKB + 2048 + 256);
                EXPECT_LE(groeiKB * 1024 / geval.items, 1024);
            }

            const size_t gereserveerd = MorvikGeheugenPoel::gereserveerd();
            geefTerug(blokken);
            EXPECT_EQ(MorvikGeheugenPoel::inGebruik(), inGebruik);
            blokken = laad(geval.items);
            EXPECT_TRUE(heel(blokken));
            EXPECT_EQ(MorvikGeheugenPoel::gereserveerd(), gereserveerd);
            geefTerug(blokken);
            EXPECT_EQ(MorvikGeheugenPoel::inGebruik(), inGebruik);
        }
    }
}
