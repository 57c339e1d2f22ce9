/*
 * Turns a picture name into a wxBitmap or wxIcon. A bitmap request looks in the buffer first, then
 * looks up the name in the drawing table, tries the icon theme when the entry carries a stock id,
 * and falls back on rendering the entry's own SVG. Icons and geefEigenBitmap skip the theme. The
 * two buffers are shared state: the lookups fill them, and vergeetPlaatjes and the module's exit
 * empty them. An unknown name gives a null object and leaves the buffers untouched.
 */
#include "MorvikVensterPlaatjes.h"

#include "MorvikVensterTekeningen.h"
#include "desktopPlaatjes.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/module.h>

#include <map>

namespace
{
    // The static lives inside a function so that it is built on first use, whatever order the
    // source files are initialised in.
    std::map<wxString, wxBitmap>& bitmapBuffer()
    {
        static std::map<wxString, wxBitmap> buffer;
        return buffer;
    }

    std::map<wxString, wxIcon>& ikoonBuffer()
    {
        static std::map<wxString, wxIcon> buffer;
        return buffer;
    }

    wxBitmap teken(const VensterTekening& tekening)
    {
        return DesktopPlaatjes::tekenSVG(tekening.svg, wxSize(tekening.breedte, tekening.hoogte));
    }

    // The theme's picture of a stock action at the wanted size, or nothing.
    wxBitmap vanThema(const wxArtID& stock, const wxSize& grootte)
    {
        if (stock.empty())
            return wxNullBitmap;
        wxBitmap bitmap = wxArtProvider::GetBitmap(stock, wxART_OTHER, grootte);
        if (!bitmap.IsOk())
            return wxNullBitmap;
        // A theme may answer with another size than the one asked for. A 24 x 24 answer to a 32 x
        // 32 request is stretched here, so the result has the size that geefGrootte reports.
        if (bitmap.GetSize() != grootte)
        {
            wxImage beeld = bitmap.ConvertToImage();
            if (!beeld.IsOk())
                return wxNullBitmap;
            bitmap = wxBitmap(beeld.Scale(grootte.x, grootte.y, wxIMAGE_QUALITY_HIGH));
        }
        return bitmap;
    }

    // The kept pictures go before the toolkit does, not at process exit.
    class PlaatjesModule : public wxModule
    {
    public:
        bool OnInit() override { return true; }
        void OnExit() override
        {
            bitmapBuffer().clear();
            ikoonBuffer().clear();
        }

    private:
        wxDECLARE_DYNAMIC_CLASS(PlaatjesModule);
    };

    wxArrayString namen(const std::map<wxString, VensterTekening>& tabel)
    {
        wxArrayString uit;
        for (const auto& invoer : tabel)
            uit.Add(invoer.first);
        return uit;
    }
}

wxIMPLEMENT_DYNAMIC_CLASS(PlaatjesModule, wxModule);

wxBitmap MorvikVensterPlaatjes::geefBitmap(const wxString& naam)
{
    auto& buffer = bitmapBuffer();
    const auto bewaard = buffer.find(naam);
    if (bewaard != buffer.end())
        return bewaard->second;

    const auto& tabel = MorvikVensterTekeningen::bitmaps();
    const auto gevonden = tabel.find(naam);
    if (gevonden == tabel.end())
        return wxNullBitmap;
    const VensterTekening& tekening = gevonden->second;
    wxBitmap bitmap = vanThema(tekening.stock, wxSize(tekening.breedte, tekening.hoogte));
    if (!bitmap.IsOk())
        bitmap = teken(tekening);
    // A failed rendering is not kept, so the next request for the name tries again.
    if (bitmap.IsOk())
        buffer[naam] = bitmap;
    return bitmap;
}

// Renders anew on every call and leaves the buffer alone, which may hold the theme's picture under
// the same name.
wxBitmap MorvikVensterPlaatjes::geefEigenBitmap(const wxString& naam)
{
    const auto& tabel = MorvikVensterTekeningen::bitmaps();
    const auto gevonden = tabel.find(naam);
    if (gevonden == tabel.end())
        return wxNullBitmap;
    return teken(gevonden->second);
}

wxIcon MorvikVensterPlaatjes::geefIkoon(const wxString& naam)
{
    auto& buffer = ikoonBuffer();
    const auto bewaard = buffer.find(naam);
    if (bewaard != buffer.end())
        return bewaard->second;

    const auto& tabel = MorvikVensterTekeningen::ikonen();
    const auto gevonden = tabel.find(naam);
    if (gevonden == tabel.end())
        return wxNullIcon;
    const wxBitmap bitmap = teken(gevonden->second);
    if (!bitmap.IsOk())
        return wxNullIcon;
    wxIcon ikoon;
    ikoon.CopyFromBitmap(bitmap);
    buffer[naam] = ikoon;
    return ikoon;
}

wxSize MorvikVensterPlaatjes::geefGrootte(const wxString& naam)
{
    // Bitmaps are searched first, so their size wins if a name stands in both tables.
    for (const auto* tabel : {&MorvikVensterTekeningen::bitmaps(), &MorvikVensterTekeningen::ikonen()})
    {
        const auto gevonden = tabel->find(naam);
        if (gevonden != tabel->end())
            return wxSize(gevonden->second.breedte, gevonden->second.hoogte);
    }
    return wxDefaultSize;
}

wxArrayString MorvikVensterPlaatjes::geefBitmapNamen()
{
    return namen(MorvikVensterTekeningen::bitmaps());
}

wxArrayString MorvikVensterPlaatjes::geefIkoonNamen()
{
    return namen(MorvikVensterTekeningen::ikonen());
}

void MorvikVensterPlaatjes::vergeetPlaatjes()
{
    bitmapBuffer().clear();
    ikoonBuffer().clear();
    // The toolkit keeps theme pictures too; adding or removing a provider
    // is the one way to empty that cache.
    wxArtProvider::Push(new wxArtProvider);
    // Pop also deletes the provider pushed above, so the chain of providers ends as it began.
    wxArtProvider::Pop();
}
