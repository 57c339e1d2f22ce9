#include "morvikGeheugenPoel.h"

#include <mutex>
#include <new>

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

    struct Poel
    {
        std::mutex slot;
        Klasse klassen[KLASSEN];
        size_t inGebruik = 0;
        size_t gereserveerd = 0;
    };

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
            k.volgende = static_cast<char*>(::operator new(BROK));
            k.einde = k.volgende + BROK;
            p.gereserveerd += BROK;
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
