#ifndef DESKTOPVASTEKEUZEMAAT_H
#define DESKTOPVASTEKEUZEMAAT_H

// A choice filled from data (names, saved texts) keeps the size it was
// given, however long its items are: the toolkit's best size follows the
// longest item, and GTK's own request follows the text shown, so one long
// item widened the whole row it stands in and pushed the controls beside it
// out of the window. GTK cuts the shown text with an ellipsis; the tooltip
// holds the whole text of the selection.

class wxChoice;

class DesktopVasteKeuzeMaat
{
public:
    // breedte in pixels; the height is the choice's own for one line: call
    // it while the items are one line each, as the choice is made.
    static void zet(wxChoice* keuze, int breedte);
};

#endif
