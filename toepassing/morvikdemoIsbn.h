#ifndef MORVIKDEMOISBN_H
#define MORVIKDEMOISBN_H

// The ISBNs of the demonstration books, shared by the book table and the
// build step that draws their bar codes, so the two can never differ. Rows
// 0, 4 and 7 carry a square code (QR), the others a linear one (EAN-13).

namespace MorvikDemoIsbn
{
    constexpr int aantal = 9;
    constexpr const char* isbn[aantal] = {
        "9783161484100", "9780306406157", "9781861972712", "9780262033848", "9782070360024",
        "9787111213826", "9780131103627", "9784101010014", "9780140449136",
    };
    constexpr bool vierkant[aantal] = {true, false, false, false, true, false, false, true, false};
    // Side of the square pictures, in their row order.
    constexpr int vierkantZijde[3] = {28, 30, 42};
}

#endif
