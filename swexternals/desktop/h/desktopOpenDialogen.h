#ifndef DESKTOPOPENDIALOGEN_H
#define DESKTOPOPENDIALOGEN_H

// Ends every modal dialog that is open, for a program that must stop now
// (a stop signal): the toolkit's own native dialogs (message boxes, the
// file chooser, the assertion dialog), which run a loop of GTK's that no
// EndModal reaches, get the Cancel response; our own modal dialogs are
// ended with Cancel.

class DesktopOpenDialogen
{
public:
    // The number of dialogs ended.
    static int beeindigAlle();
};

#endif
