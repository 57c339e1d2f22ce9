#ifndef MORVIKGEHEUGENPOEL_H
#define MORVIKGEHEUGENPOEL_H

// Storage for the many small records the grid reloads after every search
// keystroke: items and the text blocks of their fields. Each size (in steps of
// 16 bytes, up to 512) is carved from 64 KB pieces of 2 MB regions the pool
// maps for itself (as huge pages, where the kernel allows, once the records
// fill a region), and a freed slot is kept for the next record of its size. The general allocator coalesces the
// freed rows of a whole collection and hands them back to the system, and the
// next reload then pays a page fault per 4 KB again; kept slots are reused
// warm and carry no allocator head. Memory stays with the pool up to the most
// records held at once. Thread-safe. In builds with AddressSanitizer every
// request goes to the general allocator, so that the sanitizer still sees each
// record.

#include <cstddef>

class MorvikGeheugenPoel
{
public:
    // grootte bytes, 16-byte aligned; never null (std::bad_alloc).
    static void* neem(size_t grootte);
    // Returns what neem gave for the same grootte.
    static void geefTerug(void* plek, size_t grootte) noexcept;

    // Bytes in slots handed out and not returned, and bytes of pieces
    // carved for slots (mapped by the pool, outside the general allocator).
    static size_t inGebruik() noexcept;
    static size_t gereserveerd() noexcept;

    static constexpr size_t GROOTSTE = 512;
};

#endif
