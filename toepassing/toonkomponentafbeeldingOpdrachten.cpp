// The image viewer's editing and transfer commands: fit, rotate, the size
// choice, reset, the size estimate, clear, print, open, save, copy, paste,
// the file drop and the drag of the shown picture to other programs.

#include "toonkomponentafbeelding.h"

#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopHTML.h"
#include "desktopLog.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikGetalVraag.h"
#include "morvikbase.h"
#include "toonKomponentAfbeeldingHaak.h"

#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/generic/statbmpg.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
    // The commands work on two pictures: the shown one and the original it came from. Rotating
    // starts from the shown picture, the size choice starts from the original, and reset puts the
    // original back. Each result goes to zetBitmap, where 0 means it was taken. Open, paste and
    // drop meet in neemAfbeeldingOp, which asks about an unsaved change before it replaces both
    // pictures. Print, save, copy and drag read the shown picture and leave afbeeldingGewijzigd as
    // it is.
    const float FAKTOREN[] = {0.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.1f};

    void meldSchaalFout()
    {
        DLOG_FOUT("ToonKomponentAfbeelding::OnVeranderAfbeeldingGrootteIDSelected")(
            "%s", _("An error occurred. It was not possible to resize the image."));
    }

    // Scaling results are bounded like decoded files: a picture of more
    // pixels than that is refused before anything is allocated.
    bool binnenGrens(long long breedte, long long hoogte)
    {
        // Both sides must be positive, so a side that was rounded down to 0 is refused as well.
        // The sides doelGrootte returns are at most 2^30, so their product stays within 2^60 and
        // cannot overflow a long long.
        return breedte > 0 && hoogte > 0 && breedte * hoogte <= DesktopBeeldGrens::MAXIMALE_PIXELS;
    }

    // The size schaalAfbeelding makes of the picture for these limits.
    wxSize doelGrootte(const wxImage& afbeelding, const wxSize& limieten)
    {
        // A limit of 0 on one side means that side follows the picture's proportions. An 800 x 600
        // picture with limits 400 and 0 becomes 400 x 300. The long long arithmetic keeps the
        // multiplication before the division from overflowing an int.
        long long breedte = limieten.x;
        long long hoogte = limieten.y;
        if (breedte == 0 && hoogte > 0)
            breedte = hoogte * afbeelding.GetWidth() / afbeelding.GetHeight();
        else if (hoogte == 0 && breedte > 0)
            hoogte = breedte * afbeelding.GetHeight() / afbeelding.GetWidth();
        // Integer division can end at 0 for a very flat picture: 2000 x 10 at width 100 gives a
        // height of 100 * 10 / 2000 = 0, which is raised to 1. The upper bound keeps the casts to
        // int within range.
        breedte = std::max(1LL, std::min(breedte, 1LL << 30));
        hoogte = std::max(1LL, std::min(hoogte, 1LL << 30));
        return wxSize(static_cast<int>(breedte), static_cast<int>(hoogte));
    }

    // A folder of our own (0700) for a printed page, gone with its files
    // when the page was printed.
    class PriveMap
    {
    public:
        PriveMap()
        {
            // mkdtemp replaces the six X characters in place, so it needs a writable string that
            // ends in them. When it fails, pad stays empty, and that is how the caller recognises
            // the failure.
            std::string sjabloon = std::string(wxFileName::GetTempDir().fn_str()) + "/MorvikAfdruk.XXXXXX";
            if (::mkdtemp(sjabloon.data()))
                pad = wxString(sjabloon.c_str(), wxConvFile);
        }
        // Deletes the folder with all it contains, so the object has to outlive every use of the
        // files in it. An empty pad is skipped because then no folder was made.
        ~PriveMap()
        {
            if (!pad.empty())
                wxFileName::Rmdir(pad, wxPATH_RMDIR_RECURSIVE);
        }
        const wxString& geefPad() const { return pad; }

    private:
        wxString pad;
    };
}

// ------------------------------------------------------------ tool bar

void ToonKomponentAfbeelding::OnPasVensterAanIDClick(wxCommandEvent&)
{
    pasVensterAan();
}

void ToonKomponentAfbeelding::OnRoteerIDClick(wxCommandEvent&)
{
    // Turns the shown picture clockwise by a quarter, so repeated clicks add up and four of them
    // bring it back to its first position. The original is untouched, which lets reset undo them
    // all.
    if (!getoondeAfbeelding.IsOk())
        return;
    wxImage gedraaid = getoondeAfbeelding.Rotate90(true);
    // The type is carried over explicitly because the rotated picture is a new image, and the type
    // later decides the format in which it is stored.
    gedraaid.SetType(getoondeAfbeelding.GetType());
    if (zetBitmap(gedraaid) != 0)
        return;
    // The change is marked only when it could be stored. With a read-only or closed database the
    // rotation is just a way of viewing, and the flag keeps its earlier value.
    if (isSchrijfbaar())
        afbeeldingGewijzigd = 1;
    toonAfbeeldingInformatie(getoondeAfbeelding);
}

// Scales a copy of the original, so choices do not compound: 50% followed by 25% gives a quarter
// of the original and not an eighth. Earlier rotations are dropped for the same reason.
void ToonKomponentAfbeelding::pasGrootteToe(int positie)
{
    if (positie == GROOTTE_100)
    {
        // Full size is the original itself, so nothing is scaled and nothing is left to store.
        afbeeldingGewijzigd = 0;
        zetBitmap(origineleAfbeelding);
        return;
    }
    // The scaling below works on this copy. Scaling origineleAfbeelding directly would lose the
    // picture that reset and the next size choice start from.
    wxImage kopie = origineleAfbeelding.IsOk() ? origineleAfbeelding.Copy() : wxImage();
    if (kopie.IsOk())
        kopie.SetType(origineleAfbeelding.GetType());
    // Starts as a failure, so each path that never reaches a scaling call, such as no picture or a
    // size beyond the bounds, ends in the same error message. Only a scaling call that returns 0
    // clears it.
    int resultaat = 2;
    if (positie == GROOTTE_AUTO)
    {
        // Without a main window the limits are 0 x 0, which is handled as automatic resizing being
        // switched off. Past the check below at least one limit is nonzero, as doelGrootte needs.
        const wxSize limieten = hoofdVenster ? hoofdVenster->geefHerschalingGrootte() : wxSize(0, 0);
        if (limieten.x == 0 && limieten.y == 0)
        {
            DLOG_WAARSCHUWING("ToonKomponentAfbeelding::OnVeranderAfbeeldingGrootteIDSelected")(
                "%s", _("Morvik automatic resizing has not been activated. You cannot use this option."));
            // Puts the choice back in its resting position. SetSelection sends no event, so this
            // does not run the handler again.
            grootteKeuze->SetSelection(GROOTTE_RUST);
            return;
        }
        if (kopie.IsOk())
        {
            // The resulting size is worked out beforehand, so that an oversized result is refused
            // before schaalAfbeelding allocates it.
            const wxSize doel = doelGrootte(kopie, limieten);
            if (binnenGrens(doel.x, doel.y))
                resultaat = DesktopFunkties::schaalAfbeelding(kopie, limieten, false);
        }
    }
    else
    {
        // Positions 2 to 5 take their factor from FAKTOREN, so position 3 gives 0.5; an own
        // percentage of 150 gives 1.5. A factor still 0 is refused below. So is one that rounds a
        // side to 0: a width of 4 at 0.1 gives 0.4, rounded to 0.
        float faktor = 0.0f;
        if (positie == GROOTTE_EIGEN)
        {
            long procent = 0;
            if (!MorvikGetalVraag::vraag(this, _("Please enter a scaling factor for resizing the image."),
                                         _("The scaling factor percentage:"), _("Set a custom scale factor."), 100, 1,
                                         1000, _("The scaling factor"), procent))
                return;
            faktor = static_cast<float>(procent) / 100.0f;
        }
        else if (positie > GROOTTE_100 && positie < GROOTTE_AUTO)
            faktor = FAKTOREN[positie];
        if (kopie.IsOk() && faktor > 0.0f &&
            binnenGrens(std::llround(kopie.GetWidth() * static_cast<double>(faktor)),
                        std::llround(kopie.GetHeight() * static_cast<double>(faktor))))
            resultaat = DesktopFunkties::schaalAfbeeldingMetFaktor(kopie, faktor);
    }
    if (resultaat != 0)
    {
        meldSchaalFout();
        return;
    }
    if (zetBitmap(kopie) == 0 && isSchrijfbaar())
        afbeeldingGewijzigd = 1;
}

void ToonKomponentAfbeelding::OnVeranderAfbeeldingGrootteIDSelected(wxCommandEvent&)
{
    // The position is read from the control and not from the event, so the control must already
    // show the wanted choice. In the resting position nothing is scaled, but the information and
    // the fit are still refreshed.
    const int positie = grootteKeuze->GetSelection();
    if (positie > GROOTTE_RUST)
        pasGrootteToe(positie);
    toonAfbeeldingInformatie(getoondeAfbeelding);
    if (afbeeldingGewijzigd == 1)
    {
        // The size estimate is the command behind wxID_ABOUT. It is called directly, so the label
        // is up to date before the picture is fitted.
        wxCommandEvent schatting(wxEVT_MENU, wxID_ABOUT);
        OnAboutClick(schatting);
    }
    pasVensterAan();
}

void ToonKomponentAfbeelding::OnHerschaalIDClick(wxCommandEvent&)
{
    // Applies the current choice once more through the same handler, for instance after the
    // automatic limits changed or to enter another own percentage.
    wxCommandEvent keuze(wxEVT_CHOICE, ID_GROOTTE);
    keuze.SetInt(grootteKeuze->GetSelection());
    OnVeranderAfbeeldingGrootteIDSelected(keuze);
}

void ToonKomponentAfbeelding::OnUndoClick(wxCommandEvent&)
{
    // Drops rotations and scaling together, since the original was never altered by them. Choosing
    // 100% does the same through pasGrootteToe.
    afbeeldingGewijzigd = 0;
    zetBitmap(origineleAfbeelding);
    toonAfbeeldingInformatie(getoondeAfbeelding);
}

void ToonKomponentAfbeelding::OnAboutClick(wxCommandEvent&)
{
    wxImage afbeelding;
    unsigned int kiloBytes = 0;
    if (leesBitmap(afbeelding) != 0 || berekenAfbeeldingGrootte(afbeelding, kiloBytes) != 0)
        return;
    gewijzigdeGrootte->SetLabel(_("Modified size:") + wxS(" ") + wxString::Format(_("%d KBytes."), kiloBytes));
    onderPaneel->Layout();
}

void ToonKomponentAfbeelding::OnClearClick(wxCommandEvent&)
{
    // The argument is zonderVraag: clearing does not ask whether a pending change should be
    // stored.
    toonGeenAfbeelding(true);
}

void ToonKomponentAfbeelding::OnPrintClick(wxCommandEvent&)
{
    static const char* const HERKOMST = "ToonKomponentAfbeelding::OnPrintClick";
    if (!getoondeAfbeelding.IsOk())
        return;
    // Lives until the handler returns, so the page file still exists while the printer reads it
    // and is removed on every way out, errors and cancel included.
    PriveMap map;
    if (map.geefPad().empty())
    {
        DLOG_FOUT(HERKOMST)("%s", _("Printing error.No print output generated."));
        return;
    }
    // The caption has the collection label on the first line and the name on the second, followed
    // by the packaging in brackets only when there is one, as in "name [packaging]".
    wxString onderschrift = wxString(komponent.verzamelingLabel) + wxS("\n") + wxString(komponent.naam);
    if (!wxString(komponent.verpakking).empty())
        onderschrift += wxS(" [") + wxString(komponent.verpakking) + wxS("]");
    const wxString plaatje = ZembrelDesktopHTML::plaatsAfbeeldingMetLink(getoondeAfbeelding, wxS("MorvikAfbeelding"),
                                                                        wxEmptyString, onderschrift);
    if (plaatje.empty())
        return;
    const wxString pagina =
        ZembrelDesktopHTML::maakKop(_("Morvik printed image")) + kopEinde + bodyBegin + plaatje + bodyEinde +
        wxS("</html>\n");
    const wxString bestand = map.geefPad() + wxS("/MorvikAfbeelding.html");
    {
        // WriteAll and Close are both checked, so a page that was cut short, by a full disk for
        // instance, is reported and not printed. The block ends the stream before the printer
        // opens the file.
        wxFileOutputStream strom(bestand);
        const wxScopedCharBuffer tekst = pagina.utf8_str();
        if (!strom.IsOk() || !strom.WriteAll(tekst.data(), tekst.length()) || !strom.Close())
        {
            DLOG_FOUT(HERKOMST)("%s", _("Printing error.No print output generated."));
            return;
        }
    }
    // Stays false when there is neither a test seam nor a printer, so that case is reported as a
    // printing error too.
    bool gedrukt = false;
    if (drukAfNaad)
        gedrukt = drukAfNaad(bestand);
    else if (wxHtmlEasyPrinting* printer = applikatie ? applikatie->geefHtmlPrinter() : nullptr)
    {
        gedrukt = printer->PrintFile(bestand);
        // The user's cancel in the print dialog is no failure.
        if (!gedrukt && wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
            return;
    }
    if (!gedrukt)
        DLOG_FOUT(HERKOMST)("%s", _("Printing error.No print output generated."));
}

// ------------------------------------------------------------ files and clipboard

bool ToonKomponentAfbeelding::neemAfbeeldingOp(const wxImage& afbeelding)
{
    // Must come first: once zetBitmap has replaced the shown picture, the pending change it asks
    // about would be gone.
    vraagOpslaanGewijzigdeAfbeelding();
    // A picture without a file type is a PNG; the caller's stays as it is.
    wxImage beeld = afbeelding.IsOk() ? afbeelding.Copy() : wxImage();
    if (beeld.IsOk())
        beeld.SetType(afbeelding.GetType() == wxBITMAP_TYPE_INVALID || afbeelding.GetType() == wxBITMAP_TYPE_ANY
                          ? wxBITMAP_TYPE_PNG
                          : afbeelding.GetType());
    if (zetBitmap(beeld) != 0)
        return false;
    // The viewer's state changes only after zetBitmap took the picture, so a refused one leaves
    // the original and the modified flag as they were.
    geenAfbeelding = false;
    origineleAfbeelding = beeld;
    afbeeldingGewijzigd = 1;
    toonAfbeeldingInformatie(getoondeAfbeelding);
    return true;
}

void ToonKomponentAfbeelding::OnOpenClick(wxCommandEvent&)
{
    static const char* const HERKOMST = "ToonKomponentAfbeelding::OnOpenClick";
    wxFileDialog dialoog(this, _("Select an image file."), laatstGeladenPad.GetPath(wxPATH_GET_VOLUME),
                         laatstGeladenPad.GetFullName(), MorvikAfbeeldingBestand::afbeeldingenOpenFilter(),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW, wxDefaultPosition, wxDefaultSize,
                         wxS("filedlg"));
    if (dialoog.ShowModal() != wxID_OK)
        return;
    const wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(dialoog);
    wxImage afbeelding;
    // The result is 0 for a loaded picture, 1 for a file that is too large, which laad has already
    // reported, and 2 for an unsupported format, which is reported here.
    const int geladen = MorvikAfbeeldingBestand::laad(bestand.GetFullPath(), afbeelding, HERKOMST);
    if (geladen == 2)
        DLOG_FOUT(HERKOMST)("%s", _("The image format is unsupported") +
                                      DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true));
    if (geladen != 0)
        return;
    if (!neemAfbeeldingOp(afbeelding))
        return;
    const wxULongLong grootte = bestand.GetSize();
    // An unreadable size counts as 0. The label counts 1000 bytes to the kB and rounds down:
    // 2560999 bytes show as 2560 and 999 bytes as 0.
    const unsigned long long bytes = grootte == wxInvalidSize ? 0 : grootte.GetValue();
    origineleGrootte->SetLabel(_("Original size:") + wxS(" ") +
                               wxString::Format(_("%d KBytes."), static_cast<int>(bytes / 1000)));
    origineelInfo->SetToolTip(bestand.GetFullPath());
    // Remembered only after the picture was taken, so a cancelled or failed open leaves the
    // dialog's next starting folder alone.
    laatstGeladenPad = bestand;
    onderPaneel->Layout();
}

void ToonKomponentAfbeelding::OnSaveasClick(wxCommandEvent&)
{
    wxFileDialog dialoog(this, _("Save this image in a file."), laatstGeladenPad.GetPath(wxPATH_GET_VOLUME),
                         wxString(komponent.naam), MorvikAfbeeldingBestand::afbeeldingenOpslaanFilter(),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialoog.ShowModal() != wxID_OK)
        return;
    wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(dialoog);
    if (!bestand.HasExt())
    {
        // The toolkit adds no extension and asked about the name as typed:
        // the one with the filter's extension is asked about here.
        bestand.SetExt(MorvikAfbeeldingBestand::opslaanExtensie(dialoog.GetFilterIndex()));
        if (bestand.FileExists())
        {
            wxMessageDialog vraag(this,
                                  _("The file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                                      _("already exists. Do you want to replace it?"),
                                  _("Save this image in a file."), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (!DesktopFunkties::isJa(vraag))
                return;
        }
    }
    // SaveFile without a type derives the format from the extension, which is why a missing one is
    // filled in above. The modified flag stays set, because writing a file does not store the
    // picture with the item.
    if (getoondeAfbeelding.IsOk() && getoondeAfbeelding.SaveFile(bestand.GetFullPath()))
    {
        laatstGeladenPad = bestand;
        if (applikatie)
            applikatie->zetLaatsteDataPad(bestand);
        return;
    }
    DLOG_FOUT("ToonKomponentAfbeelding::OnSaveasClick")(
        "%s", _("Saving the file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                  _("was not successful."));
}

void ToonKomponentAfbeelding::OnCopyClick(wxCommandEvent&)
{
    if (getoondeAfbeelding.IsOk())
        DesktopFunkties::kopieerAfbeeldingNaarKlipbord(getoondeAfbeelding);
    // Asks again what the clipboard holds, so that paste becomes available for the picture just
    // copied.
    vraagKlembordOp();
}

void ToonKomponentAfbeelding::OnPasteClick(wxCommandEvent&)
{
    static const char* const HERKOMST = "ToonKomponentAfbeelding::OnPasteClick";
    // A copied file is decoded only within the picture bounds.
    if (DesktopFunkties::geefKlipbordInhoudSoort() == 2)
    {
        wxFileName bestand;
        if (DesktopFunkties::kopieerBestandNaamVanKlipbord(bestand) == 0 &&
            !DesktopBeeldGrens::magLaden(bestand.GetFullPath()))
        {
            DLOG_FOUT(HERKOMST)("%s", _("The image file is too large to be processed.") +
                                          DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true));
            return;
        }
    }
    wxImage afbeelding;
    if (DesktopFunkties::kopieerAfbeeldingVanKlipbord(afbeelding) != 0)
        return;
    if (!binnenGrens(afbeelding.GetWidth(), afbeelding.GetHeight()))
    {
        meldSchaalFout();
        return;
    }
    neemAfbeeldingOp(afbeelding);
}

bool ToonKomponentPlaatjesDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& bestanden)
{
    static const char* const HERKOMST = "ToonKomponentPlaatjesDropping::OnDropFiles";
    if (bestanden.empty() || !vertoning)
        return false;
    if (bestanden.size() > 1)
    {
        // Several files are refused as a whole instead of taking the first, and returning false
        // tells the toolkit that the drop was not accepted.
        DLOG_WAARSCHUWING(HERKOMST)("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    wxImage afbeelding;
    // Too large: already reported, and nothing is decoded.
    if (MorvikAfbeeldingBestand::laad(bestanden[0], afbeelding, HERKOMST) == 1)
        return true;
    // neemAfbeeldingOp is protected; the friend declaration in the viewer class is what allows
    // this call.
    vertoning->neemAfbeeldingOp(afbeelding);
    return true;
}

// ------------------------------------------------------------ drag

void ToonKomponentAfbeelding::OnLeftDown(wxMouseEvent& event)
{
    // A plain click is no drag: it starts once the pointer moved past the
    // toolkit's drag threshold with the button held.
    sleepKlaar = !geenAfbeelding && event.GetId() == ID_AFBEELDING;
    sleepBegin = event.GetPosition();
    event.Skip();
}

void ToonKomponentAfbeelding::OnLeftUp(wxMouseEvent& event)
{
    sleepKlaar = false;
    event.Skip();
}

void ToonKomponentAfbeelding::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    // The button may have been released outside the window, where OnLeftUp does not see it. The
    // button state in the motion event then ends the prepared drag.
    if (!sleepKlaar || !event.LeftIsDown())
    {
        sleepKlaar = false;
        return;
    }
    // GetMetric returns -1 for a metric the platform does not know. The minimum of 1 keeps a drag
    // from starting without any movement.
    const int drempelX = std::max(1, wxSystemSettings::GetMetric(wxSYS_DRAG_X, this));
    const int drempelY = std::max(1, wxSystemSettings::GetMetric(wxSYS_DRAG_Y, this));
    const wxPoint verschil = event.GetPosition() - sleepBegin;
    // Passing the threshold on one axis is enough: with a threshold of 8 on both, a move of (5, 3)
    // waits and (9, 0) starts the drag.
    if (std::abs(verschil.x) < drempelX && std::abs(verschil.y) < drempelY)
        return;
    // Cleared before the drag, because the modal drag loop can swallow the button release and a
    // later motion event would then start a second drag.
    sleepKlaar = false;
    startSleep();
}

void ToonKomponentAfbeelding::startSleep()
{
    static const char* const HERKOMST = "ToonKomponentAfbeelding::OnLeftDown";
    if (geenAfbeelding || !getoondeAfbeelding.IsOk())
        return;
    // The data object must exist until DoDragDrop returns, since the drop source only refers to
    // it. The drag is modal, so a local object is enough.
    wxBitmapDataObject data{wxBitmap(getoondeAfbeelding)};
    wxDragResult resultaat;
    if (sleepNaad)
        resultaat = sleepNaad(data);
    else
    {
        wxDropSource bron(data, this);
        // Only copying is offered, so a target that answers with a move did something that was not
        // proposed, and that is reported below.
        resultaat = bron.DoDragDrop(wxDrag_CopyOnly);
    }
    const wxString dragDrop = DesktopFunkties::tussenAanhalingstekens(wxS("drag and drop"), false);
    switch (resultaat)
    {
    case wxDragCopy:
        break;
    case wxDragNone:
        DLOG_FOUT(HERKOMST)("%s", _("The drop target did not accept the data"));
        break;
    case wxDragError:
        DLOG_FOUT(HERKOMST)("%s", _("Error when copying the image through") + wxS(" ") + dragDrop);
        break;
    case wxDragMove:
        // A bitmap drag leaves no file of ours behind: nothing to remove.
        DLOG_FOUT(HERKOMST)("%s", _("Could not complete") + wxS(" ") + dragDrop + wxS(" ") + _("move operation."));
        break;
    default:
        DLOG_FOUT(HERKOMST)("%s", _("Unknown behaviour encountered in") + wxS(" ") + dragDrop);
        break;
    }
}
