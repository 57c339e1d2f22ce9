#include "morvikGeheugenPoel.h"

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define MORVIK_POEL_UIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVIK_POEL_UIT 1
#endif
#endif

#ifndef MORVIK_POEL_UIT
namespace
{
    constexpr size_t STAP = 16;
    constexpr size_t KLASSEN = MorvikGeheugenPoel::GROOTSTE / STAP;
    constexpr size_t BROK = 64 * 1024;

    struct Vrij
    {
        Vrij* volgende;
    };

    struct Klasse
    {
        Vrij* vrij = nullptr;
        char* volgende = nullptr;
        char* einde = nullptr;
    };

    // The pieces come from regions of 2 MB mapped for the pool alone and
    // offered to the kernel as huge pages: the first load of a large
    // collection then takes a page fault per 2 MB instead of per 4 KB.
    // Where the kernel keeps huge pages off the region is used as it is.
    constexpr size_t GEBIED = 2 * 1024 * 1024;
    constexpr int SQLITE_PAGINA = 4096;

    struct Poel
    {
        std::mutex slot;
        Klasse klassen[KLASSEN];
        char* gebiedVolgende = nullptr;
        char* gebiedEinde = nullptr;
        size_t inGebruik = 0;
        size_t gereserveerd = 0;
    };

    // A region of grootte bytes (a multiple of GEBIED) aligned to GEBIED, as
    // huge pages need: GEBIED more is mapped and what lies outside the
    // aligned part given back. Null when the system has no memory for it.
    char* brengGebiedIn(size_t grootte)
    {
        void* ruw = mmap(nullptr, grootte + GEBIED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (ruw == MAP_FAILED)
            return nullptr;
        char* begin = static_cast<char*>(ruw);
        char* gebied = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(begin) + GEBIED - 1) & ~uintptr_t{GEBIED - 1});
        if (gebied > begin)
            munmap(begin, static_cast<size_t>(gebied - begin));
        char* einde = begin + grootte + GEBIED;
        if (gebied + grootte < einde)
            munmap(gebied + grootte, static_cast<size_t>(einde - (gebied + grootte)));
#ifdef MADV_HUGEPAGE
        madvise(gebied, grootte, MADV_HUGEPAGE);
#endif
        return gebied;
    }

    char* nieuwGebied()
    {
        char* gebied = brengGebiedIn(GEBIED);
        if (!gebied)
            throw std::bad_alloc();
        return gebied;
    }

    // A piece of BROK bytes; the caller holds the lock.
    char* neemBrok(Poel& p)
    {
        if (p.gebiedVolgende == p.gebiedEinde)
        {
            p.gebiedVolgende = nieuwGebied();
            p.gebiedEinde = p.gebiedVolgende + GEBIED;
        }
        char* brok = p.gebiedVolgende;
        p.gebiedVolgende += BROK;
        p.gereserveerd += BROK;
        return brok;
    }

    // Never destroyed: records in static storage may be freed after the
    // pool would have been.
    Poel& poel()
    {
        static Poel* const p = new Poel;
        return *p;
    }

    size_t slotGrootte(size_t grootte)
    {
        return (grootte + STAP - 1) / STAP * STAP;
    }
}
#endif

void* MorvikGeheugenPoel::neem(size_t grootte)
{
#ifdef MORVIK_POEL_UIT
    return ::operator new(grootte);
#else
    if (grootte == 0 || grootte > GROOTSTE)
        return ::operator new(grootte);
    const size_t slot = slotGrootte(grootte);
    Poel& p = poel();
    std::lock_guard<std::mutex> slotje(p.slot);
    Klasse& k = p.klassen[slot / STAP - 1];
    void* plek;
    if (k.vrij)
    {
        plek = k.vrij;
        k.vrij = k.vrij->volgende;
    }
    else
    {
        if (static_cast<size_t>(k.einde - k.volgende) < slot)
        {
            k.volgende = neemBrok(p);
            k.einde = k.volgende + BROK;
        }
        plek = k.volgende;
        k.volgende += slot;
    }
    p.inGebruik += slot;
    return plek;
#endif
}

void MorvikGeheugenPoel::geefTerug(void* plek, size_t grootte) noexcept
{
    if (!plek)
        return;
#ifdef MORVIK_POEL_UIT
    (void)grootte;
    ::operator delete(plek);
#else
    if (grootte == 0 || grootte > GROOTSTE)
    {
        ::operator delete(plek);
        return;
    }
    const size_t slot = slotGrootte(grootte);
    Poel& p = poel();
    std::lock_guard<std::mutex> slotje(p.slot);
    Klasse& k = p.klassen[slot / STAP - 1];
    Vrij* vrij = new (plek) Vrij{k.vrij};
    k.vrij = vrij;
    p.inGebruik -= slot;
#endif
}

size_t MorvikGeheugenPoel::inGebruik() noexcept
{
#ifdef MORVIK_POEL_UIT
    return 0;
#else
    Poel& p = poel();
    std::lock_guard<std::mutex> slotje(p.slot);
    return p.inGebruik;
#endif
}

size_t MorvikGeheugenPoel::gereserveerd() noexcept
{
#ifdef MORVIK_POEL_UIT
    return 0;
#else
    Poel& p = poel();
    std::lock_guard<std::mutex> slotje(p.slot);
    return p.gereserveerd;
#endif
}

bool MorvikGeheugenPoel::geefSQLitePaginaGeheugen(size_t paginas)
{
#ifdef MORVIK_POEL_UIT
    (void)paginas;
    return false;
#else
    static bool gegeven = false;
    if (gegeven)
        return true;
    int kop = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &kop) != SQLITE_OK || kop <= 0)
        return false;
    // Slots for pages of the default size; larger pages use the allocator.
    const size_t slot = (static_cast<size_t>(SQLITE_PAGINA) + static_cast<size_t>(kop) + 7) / 8 * 8;
    const size_t grootte = (paginas * slot + GEBIED - 1) / GEBIED * GEBIED;
    char* gebied = brengGebiedIn(grootte);
    if (!gebied)
        return false;
    // Refused once SQLite runs (the first connection starts it): the
    // region then goes back and the allocator serves the pages as before.
    if (sqlite3_config(SQLITE_CONFIG_PAGECACHE, gebied, static_cast<int>(slot), static_cast<int>(grootte / slot)) !=
        SQLITE_OK)
    {
        munmap(gebied, grootte);
        return false;
    }
    gegeven = true;
    return true;
#endif
}
