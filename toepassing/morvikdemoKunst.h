#ifndef MORVIKDEMOKUNST_H
#define MORVIKDEMOKUNST_H

// The demonstration database's pictures, encoded (JPEG or PNG) and compiled
// into the program; the build draws them (demokunst/maakDemoKunst.cpp).

#include <cstddef>

namespace MorvikDemoKunst
{
    struct Beeld
    {
        const unsigned char* data;
        size_t grootte;
    };
    // Collections: 0 parts, 1 seeds, 2 books. Projects: 0 and 1.
    Beeld verzameling(int i);
    Beeld projekt(int i);
    // Item pictures by row.
    Beeld onderdeel(int r);
    Beeld zaad(int r);
    Beeld boek(int r);
    // The books' bar-code pictures by row (PNG).
    Beeld streepjesKode(int r);
}

#endif
