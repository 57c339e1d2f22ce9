// The entry form's picture: taken in from a file, the clipboard, the image
// viewer, the collections' gallery or a drop; the thumbnail on the image
// button with its four information texts; the automatic rescaling every
// taken-in picture passes. Nothing here writes to the database: the
// picture reaches it through Apply.

#include "MorvikVensterDB.h"

#include <algorithm>

#include "desktopAppBasis.h"
#include "desktopFunkties.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"
#include "toonverzamelingenafbeeldingen.h"

#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
    // wxImage shares its pixel data between copies, so Copy() gives the form pixels of its own,
    // apart from the source's. The type is set on the copy explicitly, because the information
    // panel reads it back from there.
    wxImage diepeKopie(const wxImage& beeld)
    {
        wxImage kopie = beeld.Copy();
        kopie.SetType(beeld.GetType());
        return kopie;
    }

    // DirName reads the text as a folder, and GetPath returns it without a closing separator. A
    // folder written with and without that separator therefore compares equal, which the check for
    // the temporary folder in zetAfbeelding relies on.
    wxString mapVan(const wxString& pad)
    {
        return wxFileName::DirName(pad).GetPath(wxPATH_GET_VOLUME);
    }
}

namespace
{
    // A picture for the entry form's small picture button: the whole
    // picture scaled into the button, its shape kept. A larger bitmap is
    // cut to its middle by the toolkit.
    wxBitmap knopPlaatje(const wxImage& afbeelding, wxWindow* knop)
    {
        // This must come before the divisions below, since an invalid picture has no width or
        // height to divide by.
        if (!afbeelding.IsOk())
            return wxBitmap();
        const wxSize vak = knop->FromDIP(wxSize(40, 40));
        // The smaller of the two ratios makes both sides fit. With a box of 40 by 40, a picture of
        // 640 x 320 gives 0.0625 and 0.125, so it becomes 40 x 20. A picture smaller than the box
        // is enlarged the same way.
        const double schaal = std::min(static_cast<double>(vak.x) / afbeelding.GetWidth(),
                                       static_cast<double>(vak.y) / afbeelding.GetHeight());
        // At least one pixel is kept per side, as a very long picture would otherwise round down
        // to nothing: 2560 x 32 in a box of 40 gives a height of 0.5, cut to 0 and raised to 1.
        const int breedte = std::max(1, static_cast<int>(afbeelding.GetWidth() * schaal));
        const int hoogte = std::max(1, static_cast<int>(afbeelding.GetHeight() * schaal));
        return wxBitmap(afbeelding.Scale(breedte, hoogte, wxIMAGE_QUALITY_BILINEAR));
    }
}

// Works on the caller's picture in place. It returns 1, with the picture untouched, when the
// setting is off, and otherwise the result of the scaling call.
int MorvikVensterDB::pasAutoHerschalingToe(wxImage& afbeelding, bool alleenVerkleinen)
{
    if (!AfbeeldingAutoHerschaling.isAan())
        return 1;
    return DesktopFunkties::schaalAfbeelding(afbeelding, wxSize(herschalingBreedte, herschalingHoogte),
                                             alleenVerkleinen);
}

void MorvikVensterDB::toonAfbeeldingInformatie()
{
    // The state without a picture belongs to wisAfbeeldingInformatie, so here the button and texts
    // stay as they are.
    if (!invoerAfbeelding.IsOk())
        return;
    afbeeldingKnop->SetBitmapLabel(knopPlaatje(invoerAfbeelding, afbeeldingKnop));
    afbeeldingKnop->SetBitmapPosition(wxLEFT);
    afbeeldingInfo[0]->SetLabel(_("Image type:") + wxS(" ") +
                                MorvikApplikatie::geefAfbeeldingExtensie(invoerAfbeelding.GetType()));
    afbeeldingInfo[1]->SetLabel(_("Dimensions:") + wxS(" ") +
                                wxString::Format(_("%d x %d pixels"), invoerAfbeelding.GetWidth(),
                                                 invoerAfbeelding.GetHeight()));
    unsigned int kiloBytes = 0;
    // The number is used only when the calculation reports 0, its success value.
    if (DesktopFunkties::berekenAfbeeldingGrootte(invoerAfbeelding, kiloBytes) == 0)
        afbeeldingInfo[2]->SetLabel(_("Image size:") + wxS(" ") +
                                    wxString::Format(_("%d KBytes"), static_cast<int>(kiloBytes)));
    toonHerschalingStand();
    // The new texts can differ in width from the old ones, so the panel is laid out again.
    if (invoerPaneel)
        invoerPaneel->Layout();
}

void MorvikVensterDB::toonHerschalingStand()
{
    if (afbeeldingInfo[3])
        afbeeldingInfo[3]->SetLabel(_("Auto rescaling:") + wxS(" ") +
                                    (AfbeeldingAutoHerschaling.isAan() ? _("active") : _("inactive")));
}

// Empties the picture but leaves invoerAfbeeldingGekozen alone; the caller decides what the empty
// picture means. wisAfbeeldingHandler sets the flag, so Apply's modify mode stores the item
// without a picture; maakInvoerLeeg and kopieerItemNaarInvoerVelden reset it, so the stored
// picture stays.
void MorvikVensterDB::wisAfbeeldingInformatie()
{
    afbeeldingKnop->SetBitmapLabel(knopPlaatje(
        GetBitmapResource(wxS("afbeeldingen/No_image_available_duimprint.png")).ConvertToImage(), afbeeldingKnop));
    afbeeldingKnop->SetBitmapPosition(wxLEFT);
    invoerAfbeelding = wxImage();
    // OnClearUpdate compares this label with the same text to tell whether the form holds a
    // picture. Change both together, or Clear is enabled on an empty form.
    afbeeldingInfo[0]->SetLabel(_("Image type: unknown"));
    afbeeldingInfo[1]->SetLabel(_("Dimensions: unknown"));
    afbeeldingInfo[2]->SetLabel(_("Image size: unknown"));
    toonHerschalingStand();
    if (invoerPaneel)
        invoerPaneel->Layout();
}

// With soort 0 the result tells whether the form holds a valid picture afterwards, not whether
// this file was taken in: a refused or unreadable file still gives true when an earlier picture
// remains. With soort 1 it tells whether the bar-code picture was loaded; any other value gives
// false.
bool MorvikVensterDB::zetAfbeelding(const wxFileName& bestand, int soort, bool vraag)
{
    const wxString pad = bestand.GetFullPath();
    if (soort == 1)
    {
        // Whether the bar-code picture itself was loaded.
        wxImage beeld;
        if (!bestand.FileExists() || MorvikAfbeeldingBestand::laad(pad, beeld, "MorvikVensterDB::zetAfbeelding") != 0)
            return false;
        invoerStreepjesAfbeelding = beeld;
        invoerStreepjesAfbeeldingGekozen = true;
        return true;
    }
    if (soort != 0)
        return false;
    if (!bestand.FileExists() && !bestand.DirExists())
        return invoerAfbeelding.IsOk();

    const wxULongLong grootte = bestand.GetSize();
    // Tested before the division, which would turn this marker value into an ordinary-looking,
    // very large size.
    if (grootte == wxInvalidSize)
    {
        wxLogError("%s", _("The selected file has a size that cannot be determined.\nAddition is aborted."));
        return invoerAfbeelding.IsOk();
    }
    // Whole thousands of bytes, rounded down: a file of 256999 bytes counts as 256 and passes
    // without a question, one of 257000 counts as 257 and is asked about. With automatic rescaling
    // on, no size leads to the question.
    const wxULongLong kiloBytes = grootte / 1000;
    if (vraag && !AfbeeldingAutoHerschaling.isAan() && kiloBytes > 256)
    {
        // Only a file directly in the temporary folder gets the general description; one in a
        // subfolder of it is shown under its own name.
        const wxString naam = mapVan(bestand.GetPath(wxPATH_GET_VOLUME)) == mapVan(wxFileName::GetTempDir())
                                  ? wxS("\"") + _("Temporary image file") + wxS("\"")
                                  : bestand.GetName();
        const wxString bericht = wxString::Format(_("The selected file has a size of %d KBytes."),
                                                  static_cast<int>(kiloBytes.GetLo())) +
                                 wxS("\n") + _("Adding large images will bloat the database file.") + wxS("\n") +
                                 _("Do you want to proceed?");
        wxMessageDialog vraagDialoog(this, bericht, _("Question about image") + wxS(" ") + naam,
                                     wxYES_NO | wxICON_QUESTION | wxCENTRE);
        if (!DesktopFunkties::isJa(vraagDialoog))
            return invoerAfbeelding.IsOk();
    }

    // Loaded into a local picture first, so a failed load leaves the form's present picture and
    // its flag as they were.
    wxImage beeld;
    const int geladen = MorvikAfbeeldingBestand::laad(pad, beeld, "MorvikVensterDB::zetAfbeelding");
    if (geladen == 0 && beeld.IsOk())
    {
        invoerAfbeelding = beeld;
        // This flag makes Apply's modify mode write the form's picture; without it the stored one
        // is read back and kept.
        invoerAfbeeldingGekozen = true;
        // The panel describes the file as it was loaded; the picture is
        // rescaled afterwards.
        toonAfbeeldingInformatie();
        pasAutoHerschalingToe(invoerAfbeelding, true);
    }
    else if (geladen != 1)
        wxLogError("%s", _("The selected file cannot be loaded as an image."));
    return invoerAfbeelding.IsOk();
}

// False means the form was not touched. Unlike zetAfbeelding, the picture is rescaled before it is
// shown, so the panel describes the rescaled one.
bool MorvikVensterDB::zetDropAfbeelding(const wxImage& afbeelding)
{
    if (!afbeelding.IsOk())
        return false;
    invoerAfbeelding = diepeKopie(afbeelding);
    invoerAfbeeldingGekozen = true;
    if (invoerAfbeelding.IsOk())
    {
        pasAutoHerschalingToe(invoerAfbeelding, true);
        toonAfbeeldingInformatie();
    }
    else
    {
        wxLogWarning("%s", _("The provided image could not be read without errors."));
        wisAfbeeldingInformatie();
    }
    return true;
}

// ------------------------------------------------------------ the image button's pop-up menu

void MorvikVensterDB::laadAfbeeldingHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const wxFileName laatste = applikatie->geefDataBestandNaam(wxEmptyString);
    wxFileDialog dialoog(this, _("Select an image file."), laatste.GetPath(), laatste.GetFullName(),
                         MorvikAfbeeldingBestand::afbeeldingenOpenFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                         wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    dialoog.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    if (dialoog.ShowModal() != wxID_OK)
        return;
    const wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(dialoog);
    zetAfbeelding(bestand, 0, true);
    // The folder is remembered whether or not the picture was taken in, also after a No to the
    // size question.
    applikatie->zetLaatsteDataPad(wxFileName::DirName(bestand.GetPath()));
}

void MorvikVensterDB::kopieerClipboardAfbeeldingHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    wxImage beeld;
    // Unlike a file that fails to load, an unreadable clipboard picture empties the form's picture
    // and marks that as the user's choice.
    if (DesktopFunkties::kopieerAfbeeldingVanKlipbord(beeld) != 0 || !beeld.IsOk())
    {
        wxLogWarning("%s", _("The provided image could not be read without errors."));
        wisAfbeeldingInformatie();
        invoerAfbeeldingGekozen = true;
        return;
    }
    invoerAfbeelding = diepeKopie(beeld);
    invoerAfbeeldingGekozen = true;
    pasAutoHerschalingToe(invoerAfbeelding, true);
    toonAfbeeldingInformatie();
}

void MorvikVensterDB::plakViewerAfbeeldingHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!afbeeldingVertoning)
        return;
    // Taken as the viewer gives it: no rescaling.
    const wxImage beeld = afbeeldingVertoning->geefAfbeelding();
    if (!beeld.IsOk())
        return;
    invoerAfbeelding = diepeKopie(beeld);
    invoerAfbeeldingGekozen = true;
    toonAfbeeldingInformatie();
}

void MorvikVensterDB::wisAfbeeldingHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    wisAfbeeldingInformatie();
    invoerAfbeeldingGekozen = true;
}

void MorvikVensterDB::vindEnGebruikAfbeeldingVoorToevoegenHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    // The gallery needs one collection to start with: the first one when all are chosen, otherwise
    // the current one.
    const wxString label = applikatie->zijnAlleVerzamelingenGekozen()
                               ? applikatie->geefEersteVerzameling(false).label
                               : applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam());
    // The modal dialog still handles timer events, so a pending search could otherwise run behind
    // it.
    queryTimer.Stop();
    ToonVerzamelingenAfbeeldingenDialoog dialoog(this, applikatie, label, ID_MORVIKVENSTERDB,
                                                 _("Display collection images"), wxDefaultPosition, wxSize(400, 300),
                                                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                                     wxTAB_TRAVERSAL);
    if (dialoog.ShowModal() != wxID_OK)
        return;
    wxImage beeld = dialoog.geefAfbeelding();
    if (!beeld.IsOk())
        return;
    // The gallery's picture is first brought to the storage size, with shrink-only off. This is
    // done on the local copy, so a failure leaves the form as it was. The automatic rescaling
    // further down comes on top of it, and only when it is switched on.
    if (DesktopFunkties::schaalAfbeelding(beeld, MorvikApplikatie::geefAfbeeldingOpslagGrootte(), false) != 0)
    {
        // The item name is typed text, so it goes in as an argument to "%s"; a percent sign in it
        // is then never read as a format.
        wxLogError("%s", _("The image for usage with item") +
                             DesktopFunkties::tussenAanhalingstekens(naamVeld->GetValue(), true) +
                             _("could not be rescaled. Please repair the image."));
        return;
    }
    invoerAfbeelding = diepeKopie(beeld);
    invoerAfbeeldingGekozen = true;
    pasAutoHerschalingToe(invoerAfbeelding, true);
    toonAfbeeldingInformatie();
}

void MorvikVensterDB::OnAfbeeldingMenuUpdate(wxUpdateUIEvent& event)
{
    // Asked when the pop-up opens, not on every idle pass.
    switch (event.GetId())
    {
    case ID_AFBEELDINGKLIPBORD:
        event.Enable(DesktopFunkties::isAfbeeldingOpKlipbord());
        break;
    case ID_AFBEELDINGWISSEN:
        event.Enable(invoerAfbeelding.IsOk());
        break;
    case ID_AFBEELDINGVERTONING:
        // The pointer is tested before the viewer is asked for its picture, as there may be no
        // viewer.
        event.Enable(gebruikAfbeeldingVertoning.isAan() && afbeeldingVertoning && afbeeldingVertoning->heeftAfbeelding());
        break;
    default:
        event.Enable(applikatie->isOpen());
        break;
    }
}

void MorvikVensterDB::OnAfbeeldingKnopUpdate(wxUpdateUIEvent& event)
{
    // The same condition as in OnInvoerVeldUpdate, so the button goes on and off together with the
    // form's text fields.
    event.Enable(!AutoStreepjeskodeMode.isAan() && (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()));
}
