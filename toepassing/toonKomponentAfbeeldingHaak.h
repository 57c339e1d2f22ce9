#ifndef TOONKOMPONENTAFBEELDINGHAAK_H
#define TOONKOMPONENTAFBEELDINGHAAK_H

// What the image viewer asks of the main window. The main window
// implements it; tests give a small fake, so that the viewer can be built
// and tried on a plain frame.

#include <wx/gdicmn.h>

#include <cstdint>

class Komponent;
class wxImage;

class ToonKomponentAfbeeldingHaak
{
public:
    virtual ~ToonKomponentAfbeeldingHaak() = default;
    // Stores the picture as the item's picture; 0 when stored.
    virtual int veranderOnderdeelAfbeelding(const wxImage& afbeelding, const Komponent& komponent) = 0;
    // Removes the pictures of the items selected in the grid; 0 when done.
    virtual int verwijderAfbeeldingInHuidigeSelektie() = 0;
    // Runs the grid's current query again (which clears the viewer).
    virtual void herlaadGrid() = 0;
    // The window's show/hide command of the viewer: hides it when closed.
    virtual void schakelAfbeeldingVertoning() = 0;
    // 0 collection view, 1 project view, 2 plain result.
    virtual int32_t geefViewModus() const = 0;
    // The automatic rescaling limits; 0, 0 while rescaling is off.
    virtual wxSize geefHerschalingGrootte() const = 0;
};

#endif
