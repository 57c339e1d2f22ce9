/*
 * Holds one picture for a dialog, shows it fitted in a panel, and moves it in and out through
 * files, the clipboard, the gallery and drops. New pictures from these ways in pass through
 * pasInEnToon, which scales to the storage size before replacing the held picture, its preview and
 * the afbeeldingGezet mark together; zetOpgeslagen skips the scaling. Opened and dropped files are
 * checked against the size bounds before they are decoded. Failures are logged under an origin
 * text that geefHerkomst keeps alive. Whether pasting is possible is learned asynchronously:
 * vraagKlembordOp asks and OnKlembordAntwoord stores the answer.
 */
#include "morvikAfbeeldingVeld.h"

#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"
#include "MorvikVensterPlaatjes.h"
#include "morvikDialoogHaken.h"
#include "morvikbase.h"

#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace
{
    // "*.[pP][nN][gG]": file dialog patterns on GTK are case-sensitive, and
    // a camera's "IMG_1.JPG" must be found as well as "scan.jpg".
    wxString elkeLetter(const wxString& extensie)
    {
        // Builds one bracket pair per letter: "jpg" becomes "*.[jJ][pP][gG]". A character without
        // case, such as a digit, is the same both ways and stays bare.
        wxString patroon = wxS("*.");
        for (wxUniChar teken : extensie)
        {
            const wxString klein = wxString(teken).Lower();
            const wxString groot = wxString(teken).Upper();
            patroon += klein == groot ? klein : wxS("[") + klein + groot + wxS("]");
        }
        return patroon;
    }

    const char* const OPEN_EXTENSIES[] = {"png", "jpg", "jpeg", "tga", "tiff", "tif", "gif"};
    // In the order of the save filter's entries.
    const char* const BEWAAR_EXTENSIES[] = {"png", "jpg", "jpeg", "tga", "tiff"};

    // GTK reports no path for a dialog answered without being shown; its
    // folder and name are kept all the same.
    wxString gekozenPad(const wxFileDialog& kiezer)
    {
        const wxString pad = kiezer.GetPath();
        if (!pad.empty())
            return pad;
        return wxFileName(kiezer.GetDirectory(), kiezer.GetFilename()).GetFullPath();
    }

    // The path with links and relative parts resolved, so two spellings of one file compare equal.
    // realpath fails for a file that does not exist, and the answer is then empty; two empty
    // answers are no match.
    wxString echtPad(const wxString& pad)
    {
        char* echt = realpath(pad.fn_str(), nullptr);
        if (!echt)
            return wxEmptyString;
        const wxString resultaat = wxString(echt, wxConvFile);
        free(echt);
        return resultaat;
    }
}

// A lookup key for geefPlaatje, which draws the picture from SVG text instead of reading a file of
// this name.
const wxString MorvikAfbeeldingVeld::PLAATSHOUDER = wxS("afbeeldingen/No_image_available_VerzamelingProjekt.png");

wxBitmap MorvikAfbeeldingVeld::geefPlaatje(const wxString& naam)
{
    if (naam == PLAATSHOUDER)
    {
        static const wxBitmap plaatsHouder = DesktopPlaatjes::tekenSVG(
            wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"150\" viewBox=\"0 0 150 150\">"
                "<rect x=\"4\" y=\"4\" width=\"142\" height=\"142\" rx=\"10\" fill=\"#eceff1\" stroke=\"#90a4ae\" stroke-width=\"4\"/>"
                "<rect x=\"30\" y=\"40\" width=\"90\" height=\"70\" rx=\"4\" fill=\"#ffffff\" stroke=\"#78909c\" stroke-width=\"4\"/>"
                "<circle cx=\"55\" cy=\"62\" r=\"8\" fill=\"#ffca28\"/>"
                "<path d=\"M34,106 L62,78 L80,96 L92,84 L116,106 Z\" fill=\"#81c784\"/>"
                "<path d=\"M24,126 L126,24\" stroke=\"#e53935\" stroke-width=\"8\" stroke-linecap=\"round\"/></svg>"),
            wxSize(150, 150));
        return plaatsHouder;
    }
    if (naam == wxS("afbeeldingen/schaalAfbeeldingKlein.png"))
    {
        static const wxBitmap zoeken = DesktopPlaatjes::tekenSVG(
            wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                "<rect x=\"1.5\" y=\"3.5\" width=\"15\" height=\"12\" fill=\"#ffffff\" stroke=\"#1e88e5\" stroke-width=\"1.5\"/>"
                "<path d=\"M3,14 L7.5,8.5 L10.5,11.5 L12.5,9.5 L15,14 Z\" fill=\"#66bb6a\"/>"
                "<circle cx=\"16.5\" cy=\"16.5\" r=\"4\" fill=\"#e3f2fd\" fill-opacity=\"0.6\" stroke=\"#546e7a\" stroke-width=\"2\"/>"
                "<path d=\"M19.5,19.5 L23,23\" stroke=\"#546e7a\" stroke-width=\"2.5\" stroke-linecap=\"round\"/></svg>"),
            wxSize(24, 24));
        return zoeken;
    }
    // Names are compared whole, with this prefix; the same icon under another folder gives the
    // null bitmap.
    const wxString ikonen32 = wxS("../../../grafisch/ikonen/32x32/");
    for (const char* bekend : {"icons8-greenplus.png", "icons8-university.png", "icons8-add_list.png", "icons8-road_worker.png"})
        if (naam == ikonen32 + bekend)
            return MorvikVensterPlaatjes::geefBitmap(naam);
    return wxNullBitmap;
}

// ------------------------------------------------------------ picture window

MorvikAfbeeldingPaneel::MorvikAfbeeldingPaneel(wxWindow* ouder, wxWindowID id, const wxSize& grootte,
                                               const wxBitmap& plaatsHouder)
    : wxWindow(ouder, id, wxDefaultPosition, grootte, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, wxS("staticBitmap")),
      plaatsHouder(plaatsHouder)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also keeps the background from
    // being erased first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(grootte);
    Bind(wxEVT_PAINT, &MorvikAfbeeldingPaneel::OnPaint, this);
}

void MorvikAfbeeldingPaneel::zetBitmap(const wxBitmap& nieuw)
{
    bitmap = nieuw;
    Refresh();
}

void MorvikAfbeeldingPaneel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    const wxBitmap& getoond = geefGetoondeBitmap();
    if (!getoond.IsOk())
        return;
    const wxSize ruimte = GetClientSize();
    wxImage beeld = getoond.ConvertToImage();
    // Fitted into the window with its proportions; the stored picture is not touched.
    const double faktor = std::min(ruimte.x / double(beeld.GetWidth()), ruimte.y / double(beeld.GetHeight()));
    // With 150 x 150 to fill, a 400 x 200 picture has factor 0.375 and becomes 150 x 75, drawn at
    // (0, 37). The lower bound of 1 keeps a very flat picture drawable: 1000 x 2 would otherwise
    // get height 0, which Rescale does not accept.
    const int b = std::max(1, int(beeld.GetWidth() * faktor));
    const int h = std::max(1, int(beeld.GetHeight() * faktor));
    if (b != beeld.GetWidth() || h != beeld.GetHeight())
        beeld.Rescale(b, h, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(beeld), (ruimte.x - b) / 2, (ruimte.y - h) / 2, true);
}

// ------------------------------------------------------------ the field

const char* MorvikAfbeeldingVeld::geefHerkomst(const wxString& klasseNaam, const char* methode)
{
    // Log records keep the origin as a pointer: each text is made once and kept.
    const std::string sleutel = std::string(klasseNaam.utf8_str()) + methode;
    // insert gives back the entry already there for a repeated text, so a class and method pair
    // yields the same pointer each time.
    return herkomsten.insert(sleutel).first->c_str();
}

MorvikAfbeeldingVeld::MorvikAfbeeldingVeld(wxWindow* dialoog, MorvikApplikatie* applikatie, const wxString& klasse,
                                           const wxString& eersteWoorden)
    : dialoog(dialoog), applikatie(applikatie), klasse(klasse), eersteWoorden(eersteWoorden)
{
}

wxString MorvikAfbeeldingVeld::geefOpenFilter()
{
    wxString patronen;
    for (const char* extensie : OPEN_EXTENSIES)
        patronen += (patronen.empty() ? wxS("") : wxS(";")) + elkeLetter(extensie);
    return _("Image files (*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif)") + wxS("|") + patronen + wxS("|") +
           _("All files (*.*)") + wxS("|*");
}

wxString MorvikAfbeeldingVeld::geefBewaarFilter()
{
    // Runs parallel to BEWAAR_EXTENSIES: namen[3] labels "tga". Both must change together, and
    // bewaarAls relies on the same order when it turns the chosen entry into an extension.
    const wxString namen[] = {wxS("PNG files (*.png)"), wxS("JPEG files (*.jpg)"), wxS("JPEG files (*.jpeg)"),
                              wxS("TGA files (*.tga)"), wxS("TIFF files (*.tiff)")};
    // Plain patterns: GTK's save dialog puts the chosen pattern's extension
    // into the typed name, and "name.[pP][nN][gG]" is no name to save under.
    wxString filter;
    for (size_t i = 0; i < WXSIZEOF(BEWAAR_EXTENSIES); ++i)
        filter += (i ? wxS("|") : wxS("")) + namen[i] + wxS("|*.") + wxString::FromUTF8(BEWAAR_EXTENSIES[i]);
    return filter;
}

// Answers an invalid image while no picture is set, so callers test IsOk. The copy is deep:
// changing it leaves the held picture alone. A picture without a type is handed out as PNG.
wxImage MorvikAfbeeldingVeld::geefAfbeelding() const
{
    if (afbeeldingGezet == 0 || !afbeelding.IsOk())
        return wxImage();
    wxImage kopie = afbeelding.Copy();
    if (kopie.GetType() == wxBITMAP_TYPE_INVALID)
        kopie.SetType(wxBITMAP_TYPE_PNG);
    return kopie;
}

// Takes the picture at its own size, without the scaling of pasInEnToon. An invalid image is
// ignored and leaves the current picture in place; clearing is done by wis.
void MorvikAfbeeldingVeld::zetOpgeslagen(const wxImage& opgeslagen)
{
    if (!opgeslagen.IsOk())
        return;
    afbeelding = opgeslagen.Copy();
    if (paneel)
        paneel->zetBitmap(wxBitmap(afbeelding));
    afbeeldingGezet = 1;
}

wxString MorvikAfbeeldingVeld::geefNaam() const
{
    return naamVeld ? naamVeld->GetValue() : wxString();
}

void MorvikAfbeeldingVeld::meldSchaalFout(const char* herkomst)
{
    DLOG_FOUT(herkomst)
    ("%s", eersteWoorden + DesktopFunkties::tussenAanhalingstekens(geefNaam(), true) +
               _("could not be rescaled. Please repair the image."));
}

// Works on its own image and touches the members only once scaling has succeeded, so after false
// the old picture, preview and mark still belong together. Reporting is left to the caller, which
// has the origin for the log.
bool MorvikAfbeeldingVeld::pasInEnToon(wxImage nieuw)
{
    if (DesktopFunkties::schaalAfbeelding(nieuw, MorvikApplikatie::geefAfbeeldingOpslagGrootte(), false) != 0 ||
        !nieuw.IsOk())
        return false;
    afbeelding = nieuw;
    if (paneel)
        paneel->zetBitmap(wxBitmap(afbeelding));
    afbeeldingGezet = 1;
    return true;
}

// Reports a refusal itself, so callers just stop. It has to run before LoadFile, as decoding is
// what takes the memory.
bool MorvikAfbeeldingVeld::magLaden(const wxString& pad, const char* herkomst) const
{
    if (DesktopBeeldGrens::magLaden(pad))
        return true;
    DLOG_FOUT(herkomst)
    ("%s", _("The image file") + DesktopFunkties::tussenAanhalingstekens(wxFileName(pad).GetFullName(), true) +
               _("is too large to be loaded."));
    return false;
}

void MorvikAfbeeldingVeld::open()
{
    const char* herkomst = geefHerkomst(klasse, "::OnOpenClick");
    const wxString map = applikatie ? applikatie->geefDataBestandNaam(wxEmptyString).GetPath(wxPATH_GET_VOLUME)
                                    : wxString();
    wxFileDialog kiezer(dialoog, _("Select an image file."), map, wxEmptyString, geefOpenFilter(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW, wxDefaultPosition, wxDefaultSize,
                        wxS("filedlg"));
    if (kiezer.ShowModal() != wxID_OK)
        return;
    const wxString pad = gekozenPad(kiezer);
    // With padAltijdOnthouden set the path is remembered as soon as a file is chosen, even when
    // loading then fails; otherwise only at the end, after the picture was taken in.
    if (padAltijdOnthouden && applikatie)
        applikatie->zetLaatsteDataPad(wxFileName(pad));
    if (!magLaden(pad, herkomst))
        return;
    wxImage nieuw;
    if (!nieuw.LoadFile(pad, wxBITMAP_TYPE_ANY) || !nieuw.IsOk())
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("The loaded image could not be used. Please try a different image."));
        return;
    }
    if (!pasInEnToon(nieuw))
    {
        meldSchaalFout(herkomst);
        return;
    }
    if (!padAltijdOnthouden && applikatie)
        applikatie->zetLaatsteDataPad(wxFileName(pad));
}

void MorvikAfbeeldingVeld::vind()
{
    const char* herkomst = geefHerkomst(klasse, "::OnFindClick");
    // The gallery is reached through a hook; without one, or without an application, the method
    // does nothing.
    const MorvikDialoogHaken::AfbeeldingenGalerij galerij = MorvikDialoogHaken::geefAfbeeldingenGalerij();
    if (!galerij || !applikatie)
        return;
    // The application's current collection, not the one in this dialog.
    const wxString label = applikatie->zijnAlleVerzamelingenGekozen()
                               ? applikatie->geefEersteVerzameling(false).label
                               : applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam());
    wxImage gekozen;
    if (galerij(dialoog, applikatie, label, gekozen) != wxID_OK || !gekozen.IsOk())
        return;
    if (!pasInEnToon(gekozen))
        meldSchaalFout(herkomst);
}

void MorvikAfbeeldingVeld::plak()
{
    const char* herkomst = geefHerkomst(klasse, "::OnPasteClick");
    // A copied file is decoded only within the picture bounds.
    if (DesktopFunkties::geefKlipbordInhoudSoort() == 2)
    {
        wxFileName bestand;
        // Stops only for a name that was read and then refused, which magLaden has already
        // reported. When the name cannot be read, the paste goes on and the copy below decides.
        if (DesktopFunkties::kopieerBestandNaamVanKlipbord(bestand) == 0 && !magLaden(bestand.GetFullPath(), herkomst))
            return;
    }
    wxImage nieuw;
    if (DesktopFunkties::kopieerAfbeeldingVanKlipbord(nieuw) != 0)
    {
        DLOG_FOUT(herkomst)("%s", _("Morvik was unable to paste image data from the clipboard."));
        return;
    }
    if (!pasInEnToon(nieuw))
        meldSchaalFout(herkomst);
}

bool MorvikAfbeeldingVeld::laadAfbeelding(const wxImage& nieuw)
{
    const char* herkomst = geefHerkomst(klasse, "::laadAfbeelding");
    if (!nieuw.IsOk())
    {
        DLOG_FOUT(herkomst)("%s", _("The provided image could not be used. Pleas select a different image."));
        return false;
    }
    if (!pasInEnToon(nieuw.Copy()))
        meldSchaalFout(herkomst);
    return true;
}

bool MorvikAfbeeldingVeld::verwerkDrop(const wxArrayString& bestanden, const wxString& dropKlasse)
{
    const char* herkomst = geefHerkomst(dropKlasse, "::OnDropFiles");
    if (bestanden.empty())
        return false;
    if (bestanden.size() > 1)
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    if (!magLaden(bestanden[0], herkomst))
        return false;
    // The content decides the format, not the extension.
    wxImage nieuw;
    // The result is not tested here: after a failed load nieuw stays invalid, and laadAfbeelding
    // reports that.
    nieuw.LoadFile(bestanden[0], wxBITMAP_TYPE_ANY);
    return laadAfbeelding(nieuw);
}

void MorvikAfbeeldingVeld::bewaarAls()
{
    const char* herkomst = geefHerkomst(klasse, "::OnSaveasClick");
    if (afbeeldingGezet == 0 || !afbeelding.IsOk())
        return;
    const wxString map = applikatie ? applikatie->geefDataBestandNaam(wxEmptyString).GetPath(wxPATH_GET_VOLUME)
                                    : wxString();
    // The overwrite question is ours: the dialog cannot see the extension
    // added below.
    const wxString voorstel = geefNaam().empty() ? wxString() : geefNaam() + wxS(".") + BEWAAR_EXTENSIES[0];
    wxFileDialog kiezer(dialoog, _("Save this image in a file."), map, voorstel, geefBewaarFilter(), wxFD_SAVE,
                        wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (kiezer.ShowModal() != wxID_OK)
        return;
    wxFileName bestand(gekozenPad(kiezer));
    // An extension typed by the user wins over the filter. Without one, entry 1 turns "foto" into
    // "foto.jpg", and an index outside the table gives png. This precedes the existence test, so
    // that test sees the name really written.
    if (!bestand.HasExt())
    {
        const int index = kiezer.GetFilterIndex();
        bestand.SetExt(BEWAAR_EXTENSIES[index >= 0 && index < int(WXSIZEOF(BEWAAR_EXTENSIES)) ? index : 0]);
    }
    const wxString pad = bestand.GetFullPath();
    const wxString fout = _("Saving the file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                          _("was not successful.");

    if (bestand.FileExists())
    {
        // The open database is never written over by a picture.
        if (applikatie && applikatie->isOpen() && !applikatie->isGeheugenDB())
        {
            // Both sides are resolved, so the database is recognised through a link too. An empty
            // answer means its path could not be resolved and must not count as a match.
            const wxString database = echtPad(applikatie->geefBestandsNaam().GetFullPath());
            if (!database.empty() && database == echtPad(pad))
            {
                DLOG_FOUT(herkomst)
                ("%s", fout + wxS("\n") + _("The file is the open database."));
                return;
            }
        }
        wxMessageDialog vraag(dialoog,
                              _("The file") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true) +
                                  _("already exists.") + wxS("\n") + _("Do you want to replace it?"),
                              _("Save this image in a file."), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (!DesktopFunkties::isJa(vraag))
            return;
    }

    // The extension alone picks the format. One that no installed handler knows gives null, and
    // the save ends in the failure message without writing.
    wxImageHandler* handler = wxImage::FindHandler(bestand.GetExt().Lower(), wxBITMAP_TYPE_ANY);
    bool gelukt = false;
    if (handler)
    {
        wxImage uit = afbeelding.Copy();
        gelukt = uit.SaveFile(pad, handler->GetType());
    }
    if (!gelukt)
    {
        DLOG_FOUT(herkomst)("%s", fout);
        return;
    }
    // Reached only after a successful write, so a failed save does not change the remembered path.
    if (applikatie)
        applikatie->zetLaatsteDataPad(bestand);
}

// The mark is lowered along with the picture, as geefAfbeelding and bewaarAls test both. The name
// field is left as it is.
void MorvikAfbeeldingVeld::wis()
{
    afbeeldingGezet = 0;
    afbeelding = wxImage();
    if (paneel)
        paneel->zetBitmap(wxNullBitmap);
}

// The answer arrives later as a clipboard event sent to the dialog, so plakbaar keeps its previous
// value until then.
void MorvikAfbeeldingVeld::vraagKlembordOp()
{
    if (wxTheClipboard && dialoog)
        wxTheClipboard->IsSupportedAsync(dialoog);
}

void MorvikAfbeeldingVeld::OnKlembordAntwoord(wxClipboardEvent& event)
{
    // A bitmap or a copied file will do, as plak handles both.
    plakbaar = event.SupportsFormat(wxDataFormat(wxDF_BITMAP)) || event.SupportsFormat(wxDataFormat(wxDF_FILENAME));
}
