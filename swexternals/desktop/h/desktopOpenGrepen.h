#ifndef DESKTOPOPENGREPEN_H
#define DESKTOPOPENGREPEN_H

// Ends, for a program that must stop now, the loops GTK runs while it holds
// the pointer: a menu shown (the menu bar's, a pop-up, a choice's list), a
// drag under way, whatever else grabs it. Each runs inside the loop that
// opened it and ends only as the user ends it, so it is ended that way: a
// menu gets the cancel its Escape key gives, anything else holding the
// pointer the Escape key itself. They are found through GTK and GDK alone,
// so that a new kind needs nothing of its own here.
namespace DesktopOpenGrepen
{
    enum class Stand
    {
        // Nothing holds the pointer.
        geen,
        // The innermost was ended now.
        beeindigd,
        // Ended already; its loop has not returned yet.
        wacht
    };

    Stand beeindigBinnenste();
}

#endif
