/*
 * Receives pictures, texts and files dropped on the window and passes them to MorvikVensterDB,
 * reporting an accepted move or link as a copy. For the grid and image button, wxWidgets calls
 * OnData, which fetches the data and lets neemOntvangen choose an OnDrop method by the format
 * received. That method checks the input, records position and Ctrl state, and returns the
 * window's verdict, which becomes wxDragCopy or wxDragNone. The link field, batch list and
 * description instead rely on their base class's OnData and adjust only its result.
 */
#include "MorvikVensterDroppers.h"

#include "MorvikVensterDB.h"
#include "desktopBeeldGrens.h"
#include "desktopLog.h"
#include "morvikAfbeeldingBestand.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace
{
    // Never "move": see the header.
    wxDragResult alsKopie(wxDragResult standaard)
    {
        // None, error and cancel pass through, so a refusal is not turned into a success; anything
        // else becomes a copy. For example, wxDragMove and wxDragLink both give wxDragCopy, while
        // wxDragNone stays wxDragNone.
        return standaard == wxDragNone || standaard == wxDragError || standaard == wxDragCancel ? standaard : wxDragCopy;
    }

    bool isBitmapFormaat(const wxDataFormat& formaat)
    {
        return formaat.GetType() == wxDF_BITMAP || formaat.GetType() == wxDF_DIB || formaat.GetType() == wxDF_PNG;
    }

    // A picture handed over decoded, bounded as one read from a file, as a
    // PNG picture; false (after a warning) when it cannot be used.
    bool alsAfbeelding(const wxBitmap& bitmap, wxImage& afbeelding, const char* herkomst)
    {
        // The product is computed in 64 bits because two int sides can overflow: 70000 x 70000 is
        // 4,900,000,000, beyond a 32-bit int. An oversized bitmap is never converted, which leaves
        // afbeelding as it came in. Callers must therefore pass an empty image, so that the IsOk
        // test below fails and the drop is refused.
        if (bitmap.IsOk() && static_cast<long long>(bitmap.GetWidth()) * bitmap.GetHeight() <= DesktopBeeldGrens::MAXIMALE_PIXELS)
            afbeelding = bitmap.ConvertToImage();
        if (!bitmap.IsOk() || !afbeelding.IsOk())
        {
            DLOG_WAARSCHUWING(herkomst)("%s", _("the dropped image cannot be processed by Morvik."));
            return false;
        }
        // This only labels the image; the pixels are not encoded here.
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
        return true;
    }
}

wxDragResult MorvikKopieDropping::OnEnter(wxCoord, wxCoord, wxDragResult standaard)
{
    return alsKopie(standaard);
}

wxDragResult MorvikKopieDropping::OnDragOver(wxCoord, wxCoord, wxDragResult standaard)
{
    return alsKopie(standaard);
}

wxDragResult MorvikKopieDropping::OnData(wxCoord x, wxCoord y, wxDragResult)
{
    // GetData fills the data object from the drag source, so it must come before the received
    // format or any contents are read.
    if (!GetData())
        return wxDragError;
    // The cast holds only because the constructors of the derived classes install a
    // wxDataObjectComposite. A new subclass must do the same.
    const wxDataFormat formaat = static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
    // Refused: the source keeps its data and learns nothing was taken.
    return neemOntvangen(x, y, formaat) ? wxDragCopy : wxDragNone;
}

void MorvikKopieDropping::onthoudDrop(wxCoord x, wxCoord y)
{
    dropX = x;
    dropY = y;
    // The key is sampled when this runs, after the data have arrived, not when the drag began.
    vlaggen = wxGetKeyState(WXK_CONTROL) ? 1 : 0;
}

MorvikGridDropping::MorvikGridDropping(MorvikVensterDB* venster)
    : venster(venster),
      bestanden(new wxFileDataObject),
      tekst(new wxTextDataObject(wxEmptyString)),
      bitmap(new wxBitmapDataObject)
{
    // The composite owns the objects added to it, and SetDataObject gives the composite to the
    // drop target. The member pointers are borrowed views for reading the data: never delete them,
    // and don't replace the data object while they are in use.
    auto* samen = new wxDataObjectComposite;
    samen->Add(bestanden);
    // Text is marked as the preferred format on the grid, whereas the image button prefers files.
    samen->Add(tekst, true);
    samen->Add(bitmap);
    SetDataObject(samen);
}

bool MorvikGridDropping::neemOntvangen(wxCoord x, wxCoord y, const wxDataFormat& formaat)
{
    if (formaat.GetType() == wxDF_TEXT || formaat.GetType() == wxDF_UNICODETEXT || formaat.GetType() == wxDF_OEMTEXT)
        return OnDropText(x, y, tekst->GetText());
    if (isBitmapFormaat(formaat))
        return OnDropBitmap(x, y, bitmap->GetBitmap());
    if (formaat.GetType() == wxDF_FILENAME)
        return OnDropFiles(x, y, bestanden->GetFilenames());
    DLOG_FOUT("MorvikGridDropping::OnData")("%s", _("an unsupported data object was dropped on Morvik"));
    return false;
}

bool MorvikGridDropping::OnDropText(wxCoord x, wxCoord y, const wxString& tekst)
{
    onthoudDrop(x, y);
    return venster->zetGridDropTekst(wxPoint(x, y), tekst);
}

bool MorvikGridDropping::OnDropBitmap(wxCoord x, wxCoord y, const wxBitmap& bitmap)
{
    wxImage afbeelding;
    // A bitmap that fails here returns before onthoudDrop, so the remembered position and key
    // state still belong to the earlier drop.
    if (!alsAfbeelding(bitmap, afbeelding, "MorvikGridDropping::OnDropBitmap"))
        return false;
    onthoudDrop(x, y);
    return venster->zetGridDropAfbeelding(wxPoint(x, y), afbeelding);
}

bool MorvikGridDropping::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& namen)
{
    const char* herkomst = "MorvikGridDropping::OnDropFiles";
    if (namen.empty())
        return false;
    // Several files are refused as a whole; the first is not picked out.
    if (namen.size() > 1)
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    onthoudDrop(x, y);
    // Bounded before it is decoded; the picture keeps the type found.
    wxImage afbeelding;
    // A non-zero result means loading failed. The image is then reset to an empty one and still
    // handed over with the drop point, so the window's return value decides the answer. The image
    // button instead refuses such a file itself.
    if (MorvikAfbeeldingBestand::laad(namen[0], afbeelding, herkomst) != 0)
        afbeelding = wxImage();
    return venster->zetGridDropAfbeelding(wxPoint(x, y), afbeelding);
}

// ------------------------------------------------------------ image button

AfbeeldingOpSelektiePaneelDropping::AfbeeldingOpSelektiePaneelDropping(MorvikVensterDB* venster)
    : venster(venster), bestanden(new wxFileDataObject), bitmap(new wxBitmapDataObject)
{
    auto* samen = new wxDataObjectComposite;
    // When a source offers both a file and a bitmap, the file is preferred.
    samen->Add(bestanden, true);
    samen->Add(bitmap);
    SetDataObject(samen);
}

bool AfbeeldingOpSelektiePaneelDropping::neemOntvangen(wxCoord x, wxCoord y, const wxDataFormat& formaat)
{
    if (formaat.GetType() == wxDF_FILENAME)
        return OnDropFiles(x, y, bestanden->GetFilenames());
    if (isBitmapFormaat(formaat))
        return OnDropBitmap(x, y, bitmap->GetBitmap());
    DLOG_FOUT("AfbeeldingOpSelektiePaneelDropping::OnData")("%s", _("an unsupported data object was dropped on Morvik"));
    return false;
}

bool AfbeeldingOpSelektiePaneelDropping::OnDropBitmap(wxCoord x, wxCoord y, const wxBitmap& gedropt)
{
    wxImage afbeelding;
    if (!alsAfbeelding(gedropt, afbeelding, "AfbeeldingOpSelektiePaneelDropping::OnDropBitmap"))
        return false;
    onthoudDrop(x, y);
    return venster->zetDropAfbeelding(afbeelding);
}

bool AfbeeldingOpSelektiePaneelDropping::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& namen)
{
    const char* herkomst = "AfbeeldingOpSelektiePaneelDropping::OnDropFiles";
    if (namen.empty())
        return false;
    if (namen.size() > 1)
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    // Checked separately so that a missing file gets its own warning, distinct from one that
    // exists but cannot be loaded.
    if (!wxFileExists(namen[0]))
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("The dropped image file cannot be found by Morvik."));
        return false;
    }
    // Bounded before it is decoded.
    wxImage afbeelding;
    if (MorvikAfbeeldingBestand::laad(namen[0], afbeelding, herkomst) != 0 || !afbeelding.IsOk())
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("The dropped image file cannot be processed by Morvik."));
        return false;
    }
    // Whatever type the file had, the image is marked as PNG here, unlike a file dropped on the
    // grid.
    afbeelding.SetType(wxBITMAP_TYPE_PNG);
    onthoudDrop(x, y);
    return venster->zetDropAfbeelding(afbeelding);
}

// ------------------------------------------------------------ link field

bool BestandOpHyperDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& namen)
{
    // Several files are accepted here and passed on together; an empty list is refused without
    // calling the window.
    return !namen.empty() && venster->voegBestandsLinksToe(namen);
}

wxDragResult BestandOpHyperDropping::OnData(wxCoord x, wxCoord y, wxDragResult standaard)
{
    // The base class fetches the data and calls OnDropFiles. A refusal comes back as wxDragNone
    // and stays so, while an accepted move is reported as a copy.
    return alsKopie(wxFileDropTarget::OnData(x, y, standaard));
}

// ------------------------------------------------------------ batch list

bool MorvikBatchDropping::OnDropText(wxCoord x, wxCoord y, const wxString& tekst)
{
    // This class derives from wxTextDropTarget, not MorvikKopieDropping, so it records the drop in
    // its own fields.
    dropX = x;
    dropY = y;
    vlaggen = wxGetKeyState(WXK_CONTROL) ? 1 : 0;
    return venster->voegTekstToeAanZoekLijst(tekst);
}

wxDragResult MorvikBatchDropping::OnData(wxCoord x, wxCoord y, wxDragResult standaard)
{
    return alsKopie(wxTextDropTarget::OnData(x, y, standaard));
}

// ------------------------------------------------------------ description

MorvikRichDropping::MorvikRichDropping(wxRichTextCtrl* tekstVeld, const wxSize& maximaleGrootte)
    : ZembrelRichDropping(tekstVeld, maximaleGrootte)
{
}

wxDragResult MorvikRichDropping::OnData(wxCoord x, wxCoord y, wxDragResult standaard)
{
    const wxDragResult resultaat = ZembrelRichDropping::OnData(x, y, standaard);
    // Only a move is changed; other results of the base class, a link included, are returned as
    // they are.
    return resultaat == wxDragMove ? wxDragCopy : resultaat;
}
