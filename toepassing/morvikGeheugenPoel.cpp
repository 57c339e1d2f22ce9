#include "morvikGeheugenPoel.h"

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

    // The pieces come from regions of 2 MB mapped for the pool alone. Once
    // the records held fill a region, the next regions are offered to the
    // kernel as huge pages: the first load of a large collection then takes
    // a page fault per 2 MB instead of per 4 KB. A huge page is resident
    // whole from its first touch, so a small file's few records stay on
    // pages of 4 KB, and a huge page never holds more than the records
    // already do. Where the kernel keeps huge pages off the region is used
    // as it is.
    constexpr size_t GEBIED = 2 * 1024 * 1024;

    struct Poel
    {
        std::mutex slot;
        Klasse klassen[KLASSEN];
        char* gebiedVolgende = nullptr;
        char* gebiedEinde = nullptr;
        size_t inGebruik = 0;
        size_t gereserveerd = 0;
    };

    // A region of GEBIED bytes aligned to GEBIED, as huge pages need: twice
    // that is mapped and what lies outside the aligned part given back.
    char* nieuwGebied(bool grotePaginas)
    {
        constexpr size_t grootte = GEBIED;
        void* ruw = mmap(nullptr, grootte + GEBIED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (ruw == MAP_FAILED)
            throw std::bad_alloc();
        char* begin = static_cast<char*>(ruw);
        char* gebied = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(begin) + GEBIED - 1) & ~uintptr_t{GEBIED - 1});
        if (gebied > begin)
            munmap(begin, static_cast<size_t>(gebied - begin));
        char* einde = begin + grootte + GEBIED;
        if (gebied + grootte < einde)
            munmap(gebied + grootte, static_cast<size_t>(einde - (gebied + grootte)));
#ifdef MADV_HUGEPAGE
        if (grotePaginas)
            madvise(gebied, grootte, MADV_HUGEPAGE);
#else
        (void)grotePaginas;
#endif
        return gebied;
    }

    // A piece of BROK bytes; the caller holds the lock.
    char* neemBrok(Poel& p)
    {
        if (p.gebiedVolgende == p.gebiedEinde)
        {
            p.gebiedVolgende = nieuwGebied(p.inGebruik >= GEBIED);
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
