// Clipboard helpers. GTK offers text, bitmaps, file lists (uri-list) and
// HTML; those are the only formats asked for, as GTK rejects the others.
#include "desktopFunkties.h"

#include "desktopConstanten.h"
#include "desktopLog.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
    // Files larger than this are not decoded from a pasted file name.
    const wxFileOffset MAX_AFBEELDING_BYTES = 256 * 1024 * 1024;

    // Closes the clipboard on every way out.
    class OpenKlembord
    {
    public:
        // Open can fail, so users of this class test isOpen before they touch the clipboard.
        OpenKlembord() : open(wxTheClipboard->Open()) {}
        ~OpenKlembord()
        {
            // Only an Open that succeeded is paired with a Close.
            if (open)
                wxTheClipboard->Close();
        }
        bool isOpen() const { return open; }

    private:
        bool open;
    };

    void meldPlakFout(const char* herkomst, const wxString& eersteRegel)
    {
        DLOG_FOUT(herkomst)("%s", eersteRegel + NIEUWE_REGEL + _("The pasting operation is aborted."));
    }
}

namespace DesktopFunkties
{
    // Returns 0 for text, 1 for a bitmap, 2 for files, 3 for HTML, 4 for none of these, and 5 when
    // the clipboard cannot be opened or its text is empty or unreadable. The order of the tests
    // decides when several formats are offered: HTML with a plain text version counts as 3, not 0.
    int geefKlipbordInhoudSoort()
    {
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 5;
        if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_FILENAME)))
            return 2;
        if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_BITMAP)))
            return 1;
        if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_HTML)))
            return 3;
        if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_UNICODETEXT))
            || wxTheClipboard->IsSupported(wxDataFormat(wxDF_TEXT)))
        {
            // IsSupported tells only that text is offered, so it is fetched here to find out
            // whether there is any.
            wxTextDataObject tekst;
            if (wxTheClipboard->GetData(tekst) && !tekst.GetText().empty())
                return 0;
            return 5;
        }
        return 4;
    }

    // False for a copied image file, which counts as kind 2, although kopieerAfbeeldingVanKlipbord
    // can load it.
    bool isAfbeeldingOpKlipbord()
    {
        return geefKlipbordInhoudSoort() == 1;
    }

    int kopieerTekstNaarKlipbord(const wxString& tekst)
    {
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 1;
        // The clipboard takes ownership of the data object, so it must be on the heap and is not
        // deleted here.
        return wxTheClipboard->SetData(new wxTextDataObject(tekst)) ? 0 : 2;
    }

    // Fills tekst only when it returns 0. With forceer the kind is ignored, so text offered next
    // to a file list or bitmap can be fetched too.
    int kopieerTekstVanKlipbord(wxString& tekst, bool forceer)
    {
        // Asked before OpenKlembord below, because this call opens and closes the same global
        // clipboard and opens do not nest.
        const int soort = geefKlipbordInhoudSoort();
        if (!forceer && soort != 0 && soort != 3)
            return 2;
        wxBusyCursor bezig;
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 1;
        wxTextDataObject data;
        // Needed even after the kind check: HTML may come without plain text, forceer skips that
        // check, and the clipboard was closed in between.
        if (!wxTheClipboard->IsSupported(wxDataFormat(wxDF_UNICODETEXT))
            && !wxTheClipboard->IsSupported(wxDataFormat(wxDF_TEXT)))
            return 5;
        if (!wxTheClipboard->GetData(data))
            return 5;
        if (data.GetText().empty())
        {
            meldPlakFout("DesktopFunkties::kopieerTekstVanKlipbord",
                         _("The clipboard contains text data that cannot be processed."));
            return 3;
        }
        tekst = data.GetText();
        return 0;
    }

    int kopieerAfbeeldingNaarKlipbord(const wxImage& afbeelding)
    {
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 1;
        if (!afbeelding.IsOk())
            return 5;
        // The clipboard takes a bitmap, not a wxImage, so the image is converted to the depth of
        // the display first.
        wxBitmap bitmap(afbeelding, wxDisplayDepth());
        if (!bitmap.IsOk())
            return 5;
        return wxTheClipboard->SetData(new wxBitmapDataObject(bitmap)) ? 0 : 2;
    }

    // Takes a bitmap directly, or loads the first file of a copied file list. Both ways decode
    // into a local image, so the caller's image is replaced only once there is a usable one.
    int kopieerAfbeeldingVanKlipbord(wxImage& afbeelding)
    {
        const int soort = geefKlipbordInhoudSoort();
        if (soort == 1)
        {
            wxBusyCursor bezig;
            OpenKlembord klembord;
            if (!klembord.isOpen())
                return 1;
            wxBitmapDataObject data;
            if (!wxTheClipboard->GetData(data))
                return 5;
            wxImage beeld;
            if (data.GetBitmap().IsOk())
                beeld = data.GetBitmap().ConvertToImage();
            if (!beeld.IsOk())
            {
                meldPlakFout("DesktopFunkties::kopieerAfbeeldingVanKlipbord",
                             _("The clipboard contains image data that cannot be processed."));
                return 3;
            }
            // A bitmap carries no file type; PNG gives kopieerBeeldNaarBuffer and
            // berekenAfbeeldingGrootte a format to write.
            if (beeld.GetType() == wxBITMAP_TYPE_INVALID)
                beeld.SetType(wxBITMAP_TYPE_PNG);
            afbeelding = beeld;
            return afbeelding.IsOk() ? 0 : 2;
        }
        if (soort == 2)
        {
            wxFileName bestand;
            // No OpenKlembord may be alive here, as this call opens the clipboard itself. Its
            // codes 1, 2 and 3 are passed on unchanged.
            const int status = kopieerBestandNaamVanKlipbord(bestand);
            if (status != 0)
                return status;
            wxBusyCursor bezig;
            const wxString pad = bestand.GetFullPath();
            const wxULongLong grootte = wxFileName::GetSize(pad);
            // Tested before decoding so that a huge file is never read into memory. A file of
            // exactly 268,435,456 bytes is still accepted.
            if (grootte == wxInvalidSize || grootte > wxULongLong(MAX_AFBEELDING_BYTES))
                return 2;
            // Any file can be on the clipboard; one that is no image is
            // simply not pasted.
            wxLogNull stil;
            wxImage beeld;
            if (!beeld.LoadFile(pad, wxBITMAP_TYPE_ANY) || !beeld.IsOk())
                return 2;
            if (beeld.GetType() == wxBITMAP_TYPE_INVALID)
                beeld.SetType(wxBITMAP_TYPE_PNG);
            afbeelding = beeld;
            return 0;
        }
        return 2;
    }

    // Gives the first file only, also when several were copied. The result is 1 when the clipboard
    // cannot be opened, 2 when it holds no files and 3 when the list or file is unusable; bestand
    // changes only on 0.
    int kopieerBestandNaamVanKlipbord(wxFileName& bestand)
    {
        if (geefKlipbordInhoudSoort() != 2)
            return 2;
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 1;
        wxFileDataObject data;
        // An empty list is as useless as one that cannot be read.
        if (!wxTheClipboard->GetData(data) || data.GetFilenames().empty())
        {
            meldPlakFout("DesktopFunkties::kopieerBestandNaamVanKlipbord",
                         _("The clipboard contains a file path that cannot be processed."));
            return 3;
        }
        const wxString eerste = data.GetFilenames()[0];
        // The list may name a file that was moved or deleted after the copy. A folder fails this
        // test as well.
        if (!wxFileName::FileExists(eerste))
        {
            meldPlakFout("DesktopFunkties::kopieerBestandNaamVanKlipbord",
                         _("The clipboard contains a file path that refers to a non-existing file."));
            return 3;
        }
        bestand.Assign(eerste);
        return 0;
    }

    // Here 2 means that the clipboard could not be opened, where the copy functions return 1 for
    // that.
    int leegKlipbord()
    {
        OpenKlembord klembord;
        if (!klembord.isOpen())
            return 2;
        wxTheClipboard->Clear();
        return 0;
    }
}
