#ifndef DESKTOPTOOLOVERLOOP_H
#define DESKTOPTOOLOVERLOOP_H

// A tool bar narrower than its tools puts the tools that do not fit behind
// an arrow, in a drop-down menu GTK makes from each tool. GTK gives a tool
// of ours a row without its picture, and a check tool one without any text:
// this gives every row the tool's picture and name (its label, else its
// short help as it was when the tool bar was made), a check mark for a
// check tool, and a click that works as a click on the tool.

class wxToolBar;

class DesktopToolOverloop
{
public:
    // After Realize(); again after tools were added.
    static void vulMenu(wxToolBar* balk);
};

#endif
