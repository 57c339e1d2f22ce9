// A printout over wxHtmlDCRenderer that lays the page out at the printer's
// scale and, when the widest table does not fit, lays it out as wide as it
// needs and draws it smaller, so that it fills the page's width.

#include "desktopHtmlPrinter.h"

#include <wx/dc.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
    // wxHtml's idea of a screen: the scale at which a page prints as it
    // shows.
    constexpr double SCHERM_DPI = 96.0;

    class PassendeAfdruk : public wxHtmlPrintout
    {
    public:
        PassendeAfdruk(const wxString& titel, const wxString& html, const wxString& basis,
                       const wxPageSetupDialogData& instelling)
            : wxHtmlPrintout(titel), html(html), basis(basis)
        {
            const wxPoint linksBoven = instelling.GetMarginTopLeft();
            const wxPoint rechtsOnder = instelling.GetMarginBottomRight();
            margeLinks = linksBoven.x;
            margeBoven = linksBoven.y;
            margeRechts = rechtsOnder.x;
            margeOnder = rechtsOnder.y;
        }

        void OnPreparePrinting() override
        {
            wxDC* dc = GetDC();
            int paginaB = 0, paginaH = 0, mmB = 0, mmH = 0;
            GetPageSizePixels(&paginaB, &paginaH);
            GetPageSizeMM(&mmB, &mmH);
            if (!dc || paginaB <= 0 || paginaH <= 0 || mmB <= 0 || mmH <= 0)
                return;
            krimp = 1.0;
            zetSchaal(*dc);
            zetRenderer(*dc);
            const double perMmB = double(paginaB) / mmB;
            const double perMmH = double(paginaH) / mmH;
            const int breedte = std::max(1, int(perMmB * (mmB - margeLinks - margeRechts)));
            const int hoogte = std::max(1, int(perMmH * (mmH - margeBoven - margeOnder)));
            links = int(perMmB * margeLinks);
            boven = int(perMmH * margeBoven);

            // A table wider than the page (the toolkit would cut it off at
            // the right edge) gets the width it needs; the page is then drawn
            // smaller by as much, and each page holds as much more height.
            renderer.SetSize(breedte, hoogte);
            renderer.SetHtmlText(html, basis, true);
            for (int poging = 0; poging < 3 && renderer.GetTotalWidth() > int(breedte / krimp); ++poging)
            {
                krimp = double(breedte) / renderer.GetTotalWidth();
                renderer.SetSize(int(breedte / krimp), int(hoogte / krimp));
                renderer.SetHtmlText(html, basis, true);
            }

            breuken.assign(1, 0);
            for (int positie = 0; positie < renderer.GetTotalHeight();)
            {
                const int volgende = renderer.FindNextPageBreak(positie);
                if (volgende <= positie)
                    break;
                breuken.push_back(volgende);
                positie = volgende;
            }
            if (breuken.size() < 2)
                breuken.push_back(renderer.GetTotalHeight());
        }

        bool HasPage(int pagina) override { return pagina >= 1 && size_t(pagina) < breuken.size(); }

        // No page chosen: the dialog offers them all (the toolkit's own
        // printout names page 1 before it has counted any).
        void GetPageInfo(int* eerste, int* laatste, int* van, int* tot) override
        {
            *eerste = 1;
            *laatste = breuken.size() < 2 ? 0 : int(breuken.size()) - 1;
            *van = 0;
            *tot = 0;
        }

        // The page was laid out in OnPreparePrinting already: the toolkit's
        // own start would lay it out again at page width and ask whether to
        // print a table that does not fit.
        bool OnBeginDocument(int beginPagina, int eindPagina) override
        {
            return wxPrintout::OnBeginDocument(beginPagina, eindPagina);
        }

        bool OnPrintPage(int pagina) override
        {
            wxDC* dc = GetDC();
            if (!dc || !dc->IsOk())
                return false;
            if (!HasPage(pagina))
                return true;
            zetSchaal(*dc);
            zetRenderer(*dc);
            dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            renderer.Render(int(links / krimp), int(boven / krimp), breuken[size_t(pagina) - 1], breuken[size_t(pagina)]);
            return true;
        }

    private:
        // Page pixels onto the device's, as the preview and the printer
        // differ in size, and smaller by the table's shrink.
        void zetSchaal(wxDC& dc)
        {
            int paginaB = 0, paginaH = 0, dcB = 0, dcH = 0;
            GetPageSizePixels(&paginaB, &paginaH);
            dc.GetSize(&dcB, &dcH);
            if (paginaB > 0 && paginaH > 0)
                dc.SetUserScale(krimp * dcB / paginaB, krimp * dcH / paginaH);
        }

        void zetRenderer(wxDC& dc)
        {
            int printerX = 0, printerY = 0, schermX = 0, schermY = 0;
            GetPPIPrinter(&printerX, &printerY);
            GetPPIScreen(&schermX, &schermY);
            if (schermY <= 0)
                schermY = int(SCHERM_DPI);
            renderer.SetDC(&dc, printerY / SCHERM_DPI, double(printerY) / schermY);
        }

        wxString html;
        wxString basis;
        int margeLinks = 0, margeBoven = 0, margeRechts = 0, margeOnder = 0;
        int links = 0, boven = 0;
        double krimp = 1.0;
        wxHtmlDCRenderer renderer;
        std::vector<int> breuken;
    };
}

DesktopHtmlPrinter::DesktopHtmlPrinter(const wxString& naam, wxWindow* ouder) : wxHtmlEasyPrinting(naam, ouder) {}

wxHtmlPrintout* DesktopHtmlPrinter::maakPassendeAfdruk(const wxString& html, const wxString& basisMap)
{
    return new PassendeAfdruk(GetName(), html, basisMap, *GetPageSetupData());
}

bool DesktopHtmlPrinter::drukAf(const wxString& html, const wxString& basisMap, bool voorbeeld)
{
    if (voorbeeld)
        return DoPreview(maakPassendeAfdruk(html, basisMap), maakPassendeAfdruk(html, basisMap));
    std::unique_ptr<wxHtmlPrintout> afdruk(maakPassendeAfdruk(html, basisMap));
    return DoPrint(afdruk.get());
}
