/*
 * Builds the file dialog filters, turns a dialog's answer into a file name, and loads a chosen
 * picture. A save goes from the filter's entry number through opslaanExtensie to an extension, so
 * the filter and the extension table depend on each other's order. A load passes the size check
 * first, then decoding, and reports its outcome as a number.
 */
#include "morvikAfbeeldingBestand.h"

#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
    // Same order as the entries of afbeeldingenOpslaanFilter: index 2 is the "*.jpeg" entry and
    // gives "jpeg". An entry added to one goes at the same place in the other.
    const char* const opslaanExtensies[] = {"png", "jpg", "jpeg", "tga", "tiff"};
}

namespace MorvikAfbeeldingBestand
{
    const wxString& afbeeldingenOpenFilter()
    {
        static const wxString filter =
            wxString(_("Image files (*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif)")) +
            wxS("|*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif;*.PNG;*.JPG;*.JPEG;*.TGA;*.TIFF;*.GIF|") +
            _("All files (*.*)") + wxS("|*.*");
        return filter;
    }

    const wxString& afbeeldingenOpslaanFilter()
    {
        static const wxString filter = wxS("PNG files (*.png)|*.png;*.PNG|JPEG files (*.jpg)|*.jpg;*.JPG|"
                                           "JPEG files (*.jpeg)|*.jpeg;*.JPEG|TGA files (*.tga)|*.tga;*.TGA|"
                                           "TIFF files (*.tiff)|*.tiff;*.TIFF");
        return filter;
    }

    wxString opslaanExtensie(int filterIndex)
    {
        // An index outside 0 to 4, such as -1, gives "png".
        if (filterIndex < 0 || filterIndex >= static_cast<int>(sizeof opslaanExtensies / sizeof opslaanExtensies[0]))
            filterIndex = 0;
        return wxString::FromAscii(opslaanExtensies[filterIndex]);
    }

    wxFileName gekozenBestand(const wxFileDialog& dialoog)
    {
        const wxString pad = dialoog.GetPath();
        if (pad.empty())
            return wxFileName(dialoog.GetDirectory(), dialoog.GetFilename());
        return wxFileName(pad);
    }

    int laad(const wxString& pad, wxImage& afbeelding, const char* herkomst)
    {
        if (!DesktopBeeldGrens::magLaden(pad))
        {
            DLOG_FOUT(herkomst)("%s", _("The image file is too large to be processed.") +
                                          DesktopFunkties::tussenAanhalingstekens(pad, true));
            return 1;
        }
        wxImage gelezen;
        {
            // What is wrong with the file is told by the caller's message.
            wxLogNull stil;
            if (!gelezen.LoadFile(pad, wxBITMAP_TYPE_ANY) || !gelezen.IsOk())
                return 2;
        }
        if (gelezen.GetType() == wxBITMAP_TYPE_INVALID || gelezen.GetType() == wxBITMAP_TYPE_ANY)
            gelezen.SetType(wxBITMAP_TYPE_PNG);
        // Assigned only here, so on results 1 and 2 the caller's picture keeps its old contents.
        afbeelding = gelezen;
        return 0;
    }
}
