#ifndef MAAKSTREEPJESKODEHAAK_H
#define MAAKSTREEPJESKODEHAAK_H

// What the bar-code manager asks of the main window. The main window
// implements it; tests give a small fake, so that the manager can be built
// and tried on a plain frame.

class MaakStreepjesKodeHaak
{
public:
    virtual ~MaakStreepjesKodeHaak() = default;
    // Runs the grid's current query again, after bar-code pictures changed.
    virtual void herlaadGrid() = 0;
    // The window's show/hide command of the manager: hides it when the
    // manager is closed by its own controls.
    virtual void schakelMaakStreepjesKode() = 0;
};

#endif
