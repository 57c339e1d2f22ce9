/*
 * Takes text, bitmaps and files dropped on a rich text control and puts their content into it.
 * OnDrop fetches the data into a composite object and chooses a handler by the format received.
 * Images from either route pass the same size question and are then embedded as encoded blocks,
 * while text from a file replaces the content after a question if the field is not empty. Each
 * handler notes the state of the Ctrl key, from which OnData reports a copy or a move. The text
 * control is borrowed and must outlive the drop target.
 */
#include "desktopRichTekst.h"
#include "desktopBeeldGrens.h"
#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <string>

namespace
{
    // Only regular files: a fifo or device would block or never end.
    bool isLeesbaarBestand(const wxString& pad)
    {
        // The type is checked before opening, because opening a fifo would already block. The
        // trial open then shows whether the user may really read the file; wxLogNull keeps
        // wxWidgets from reporting a failure.
        struct stat info;
        if (stat(pad.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        wxFile bestand;
        wxLogNull stil;
        return bestand.Open(pad, wxFile::read);
    }

    // Reads a plain text file: no NUL bytes and valid UTF-8, line ends made
    // "\n". False for anything else (a binary file would fill the field
    // with rubbish).
    bool leesTekstBestand(const wxString& pad, wxString& tekst)
    {
        wxFile bestand;
        wxLogNull stil;
        if (!bestand.Open(pad, wxFile::read))
            return false;
        const wxFileOffset lengte = bestand.Length();
        // Checked before the memory is reserved, so a huge file costs nothing. Length() is
        // negative when the size cannot be determined.
        if (lengte < 0 || lengte > ZembrelRichDropping::MAXIMALE_BESTANDSGROOTTE)
            return false;
        std::string inhoud(static_cast<size_t>(lengte), '\0');
        if (lengte > 0 && bestand.Read(&inhoud[0], static_cast<size_t>(lengte)) != static_cast<ssize_t>(lengte))
            return false;
        // A NUL byte is valid UTF-8, so the conversion below would not reject it.
        if (inhoud.find('\0') != std::string::npos)
            return false;
        // FromUTF8 gives an empty string for invalid bytes. Empty text from a non-empty file
        // therefore means failure, while an empty file is accepted as empty text.
        tekst = wxString::FromUTF8(inhoud.data(), inhoud.size());
        if (tekst.empty() && !inhoud.empty())
            return false;
        // The pair must go first: with the lone "\r" replaced first, "a\r\nb" would get two line
        // ends instead of one.
        tekst.Replace(wxS("\r\n"), NIEUWE_REGEL);
        tekst.Replace(wxS("\r"), NIEUWE_REGEL);
        return true;
    }
}

ZembrelRichDropping::ZembrelRichDropping(wxRichTextCtrl* tekstVeld_, const wxSize& maximaleGrootte_)
    : tekstVeld(tekstVeld_), maximaleGrootte(maximaleGrootte_)
{
    // The composite takes ownership of the three objects and the drop target that of the
    // composite. The members are only used to reach the data and must not be deleted here.
    bestandenData = new wxFileDataObject;
    tekstData = new wxTextDataObject(wxEmptyString);
    plaatjeData = new wxBitmapDataObject(wxNullBitmap);
    samengesteldeData = new wxDataObjectComposite;
    // Order decides what wins when a drag offers several kinds.
    samengesteldeData->Add(bestandenData);
    samengesteldeData->Add(tekstData, true);
    samengesteldeData->Add(plaatjeData);
    SetDataObject(samengesteldeData);
}

bool ZembrelRichDropping::OnDrop(wxCoord x, wxCoord y)
{
    // Fills the matching object inside the composite; only after this does GetReceivedFormat()
    // tell which of the three holds the data.
    if (!GetData())
        return false;

    const wxDataFormat formaat = samengesteldeData->GetReceivedFormat();
    switch (formaat.GetType())
    {
    case wxDF_TEXT:
    case wxDF_OEMTEXT:
    case wxDF_UNICODETEXT:
        // Noted at the moment of the drop, since the key may be released before OnData uses it.
        ctrlIngedrukt = wxGetKeyState(WXK_CONTROL);
        // Where it was dropped does not matter: text goes at the end.
        tekstVeld->AppendText(tekstData->GetText());
        return true;
    case wxDF_BITMAP:
    case wxDF_DIB:
    {
        wxBitmap bitmap = plaatjeData->GetBitmap();
        return OnDropBitmap(x, y, bitmap);
    }
    case wxDF_FILENAME:
    {
        wxArrayString bestanden = bestandenData->GetFilenames();
        return OnDropFiles(x, y, bestanden);
    }
    default:
        DLOG_FOUT("ZembrelRichDropping::OnDrop")("%s", _("An unsupported data object was dropped on the control."));
        return false;
    }
}

wxDragResult ZembrelRichDropping::OnData(wxCoord WXUNUSED(x), wxCoord WXUNUSED(y), wxDragResult WXUNUSED(standaard))
{
    if (!GetData())
        return wxDragError;
    // Uses the key state noted by the drop handlers: with Ctrl the source is told it was a copy,
    // without it a move.
    return ctrlIngedrukt ? wxDragCopy : wxDragMove;
}

// Returns 2 when the caller must leave the image out, and 0 when it may go on: the image fits, the
// user declined, or it was scaled in place. A declined image is inserted at full size.
int ZembrelRichDropping::vraagOmTeSchalen(wxImage& afbeelding, const char* herkomst)
{
    // Unsigned, so a limit of -1 never makes an image large.
    const unsigned int breedte = static_cast<unsigned int>(afbeelding.GetWidth());
    const unsigned int hoogte = static_cast<unsigned int>(afbeelding.GetHeight());
    const unsigned int maxBreedte = static_cast<unsigned int>(maximaleGrootte.GetWidth());
    const unsigned int maxHoogte = static_cast<unsigned int>(maximaleGrootte.GetHeight());
    if (breedte <= maxBreedte && hoogte <= maxHoogte)
        return 0;

    const wxString bericht = _("Your image exceeds this size:") +
                             wxString::Format(" %dx%d ", maximaleGrootte.GetWidth(), maximaleGrootte.GetHeight()) +
                             _("pixels.") + NIEUWE_REGEL +
                             _("It is recommended to scale the image to this size. Do you want to do this?");
    if (!DesktopFunkties::vraagJa(bericht, _("The dropped image is large."), wxYES_NO | wxICON_QUESTION | wxCENTRE,
                                  tekstVeld))
        return 0;

    // Fit inside the limit with the aspect ratio kept: the side that
    // overshoots most decides, the other follows.
    wxSize doel;
    // With a limit of 800x600, an image of 4000x1000 gives 0.2 for the width and 0.6 for the
    // height, so the width decides and doel is (800, 0). An image of 1000x3000 gives 0.8 and 0.2,
    // so doel is (0, 600). On equal ratios the width decides.
    const bool breedteBeslist =
        breedte > maxBreedte &&
        (hoogte <= maxHoogte || double(maxBreedte) / breedte <= double(maxHoogte) / hoogte);
    if (breedteBeslist)
        doel = wxSize(maximaleGrootte.GetWidth(), 0);
    else
        doel = wxSize(0, maximaleGrootte.GetHeight());

    const int resultaat = DesktopFunkties::schaalAfbeelding(afbeelding, doel, true);
    if (resultaat == 0)
        return 0;
    DLOG_FOUT(herkomst)("%s", _("Scaling of the inserted image was not possible."));
    // Scaling failed. Only result 2 makes the callers drop the image; after another failure it is
    // still inserted.
    return resultaat == 2 ? 2 : 0;
}

// The image is stored in the document in encoded form, in the format of type. The 80 is the JPEG
// quality and does not matter for PNG. False when encoding or inserting fails.
bool ZembrelRichDropping::voegAfbeeldingIn(wxImage& afbeelding, wxBitmapType type)
{
    wxRichTextImageBlock blok;
    if (!blok.MakeImageBlock(afbeelding, type, 80))
        return false;
    return tekstVeld->WriteImage(blok, wxRichTextAttr());
}

bool ZembrelRichDropping::OnDropBitmap(wxCoord WXUNUSED(x), wxCoord WXUNUSED(y), wxBitmap& bitmap)
{
    // An invalid bitmap must not be converted; the empty image takes it to the same message as a
    // failed conversion.
    wxImage afbeelding = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    if (!afbeelding.IsOk())
    {
        DLOG_WAARSCHUWING("ZembrelRichDropping::OnDropBitmap")(
            "%s", _("The dropped image cannot be processed by the application."));
        return false;
    }
    ctrlIngedrukt = wxGetKeyState(WXK_CONTROL);
    if (vraagOmTeSchalen(afbeelding, "ZembrelRichDropping::OnDropBitmap") == 2)
        return false;
    // A bitmap carries no file format of its own; PNG stores it without loss.
    return voegAfbeeldingIn(afbeelding, wxBITMAP_TYPE_PNG);
}

void ZembrelRichDropping::meldOnbruikbaarBestand(const wxString& pad)
{
    // The path is text of the user's: never a format.
    const wxString bericht = _("The dropping of the file") + DesktopFunkties::tussenAanhalingstekens(pad, true) +
                             _("could not be processed by the dialog window.") + NIEUWE_REGEL +
                             _("Only image files (png,jpeg) or text files are supported.");
    DLOG_FOUT("ZembrelRichDropping::OnDropFiles")("%s", bericht);
}

// Handles the files one by one, in the order given. A file that cannot be used is skipped and the
// rest still get their turn, so content may have been inserted even when the result is false.
bool ZembrelRichDropping::OnDropFiles(wxCoord WXUNUSED(x), wxCoord WXUNUSED(y), wxArrayString& bestanden)
{
    ctrlIngedrukt = wxGetKeyState(WXK_CONTROL);
    bool resultaat = true;
    for (const wxString& pad : bestanden)
    {
        if (!isLeesbaarBestand(pad))
        {
            resultaat = false;
            continue;
        }
        bool isAfbeelding;
        {
            wxLogNull stil;
            // Looks at the content of the file, not at its extension, and recognises only formats
            // whose image handler is registered. What it does not recognise is tried as text
            // below.
            isAfbeelding = wxImage::CanRead(pad);
        }
        if (isAfbeelding)
        {
            // Bounded before decoding: a small file can claim a huge picture.
            if (!DesktopBeeldGrens::magLaden(pad))
            {
                DLOG_FOUT("ZembrelRichDropping::OnDropFiles")(
                    "%s", _("The image file is too large to be processed.") +
                              DesktopFunkties::tussenAanhalingstekens(pad, true));
                resultaat = false;
                continue;
            }
            wxImage afbeelding;
            bool geladen;
            {
                // A broken image file is skipped without a word.
                wxLogNull stil;
                geladen = afbeelding.LoadFile(pad, wxBITMAP_TYPE_ANY);
            }
            // The type is needed below to encode the image again, so an image without a definite
            // one cannot be inserted.
            if (!geladen || !afbeelding.IsOk() || afbeelding.GetType() == wxBITMAP_TYPE_INVALID ||
                afbeelding.GetType() == wxBITMAP_TYPE_ANY)
                continue;
            if (vraagOmTeSchalen(afbeelding, "ZembrelRichDropping::OnDropFiles") == 2)
                continue;
            // Encoded in the format it came in: a JPEG photo stays JPEG instead of growing into a
            // large PNG.
            voegAfbeeldingIn(afbeelding, afbeelding.GetType());
            continue;
        }

        // Anything else is taken for plain text. The text is read here as
        // UTF-8: the rich text control's own plain-text loader reads bytes as
        // Latin-1 and garbles every accented letter.
        wxString tekst;
        if (!leesTekstBestand(pad, tekst))
        {
            meldOnbruikbaarBestand(pad);
            resultaat = false;
            continue;
        }
        // Asked for each text file: when two are dropped, the second finds the text of the first
        // and asks again. "No" is the default button, so a hasty Enter erases nothing.
        if (tekstVeld->GetLastPosition() > 0)
        {
            const wxString vraag = _("The text entry field is not empty. The current content will be erased by the "
                                     "dropped file.") +
                                   NIEUWE_REGEL + _("Do you want to continue?");
            if (!DesktopFunkties::vraagJa(vraag, _("Contents will be erased."),
                                          wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION | wxCENTRE, tekstVeld))
                continue;
        }
        // Replaces the whole content, as loading a file does.
        tekstVeld->GetBuffer().ResetAndClearCommands();
        // The line above has also emptied the undo history, so the erased content cannot be
        // brought back with undo.
        tekstVeld->SetValue(tekst);
    }
    return resultaat;
}
