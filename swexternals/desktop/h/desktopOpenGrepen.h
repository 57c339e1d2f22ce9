#ifndef DESKTOPOPENGREPEN_H
#define DESKTOPOPENGREPEN_H

// Ends, for a program that must stop now, whatever holds the pointer: a
// menu shown (the menu bar's, a pop-up, a choice's list), a mouse capture of
// the toolkit's (a sash dragged), a drag under way, any other grab. A menu
// gets the cancel its Escape key gives; a capture is lost, as when GTK takes
// the pointer away; anything else first gets the Escape key itself, and
// when that does not end it, its grab is taken away. They are found through
// the toolkit, GTK and GDK alone, so that a new kind needs nothing of its
// own here.
namespace DesktopOpenGrepen
{
    enum class Stand
    {
        // Nothing holds the pointer.
        geen,
        // A menu was cancelled now: a step towards the end.
        beeindigd,
        // Ended or being ended; not gone yet.
        wacht,
        // What held the pointer let go on its Escape (its loop ended): a
        // step towards the end; nothing holds the pointer now.
        voorbij
    };

    Stand beeindigBinnenste();
}

#endif
