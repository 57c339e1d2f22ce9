#ifndef DESKTOPHTMLPRINTER_H
#define DESKTOPHTMLPRINTER_H

// The program's HTML printing: wxHtmlEasyPrinting that can also print a page
// through a printout of its own, which prints a table wider than the page
// whole, scaled down to the page width (the toolkit's own cuts it off at the
// right edge), and lets the print dialog offer every page. That page is given
// as text, so that it is read as the UTF-8 it was written in.

#include <wx/html/htmprint.h>

class DesktopHtmlPrinter : public wxHtmlEasyPrinting
{
public:
    DesktopHtmlPrinter(const wxString& naam, wxWindow* ouder);

    // Prints the page, or shows it in a preview frame; its pictures are
    // looked up from basisMap. False when nothing was printed or shown.
    bool drukAf(const wxString& html, const wxString& basisMap, bool voorbeeld);

    // A printout of the page as drukAf prints it.
    wxHtmlPrintout* maakPassendeAfdruk(const wxString& html, const wxString& basisMap);
};

#endif
