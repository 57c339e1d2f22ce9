#ifndef MORVIKAFBEELDINGVELD_H
#define MORVIKAFBEELDINGVELD_H

// The picture field that the collection and the project dialog share: a
// painted picture window (it takes drops, which a static bitmap cannot),
// the flag "a picture is set", and the ways in and out: Open, Find, Paste,
// a dropped file, Save As and Clear. Every picture that comes in is fitted
// to the storage size (150 x 150) before it is shown; the placeholder is
// drawn, never handed out. Files are checked against the picture bounds
// before they are decoded. GUI thread only.

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <set>
#include <string>

class MorvikApplikatie;
class wxTextCtrl;

// The painted picture: the field's picture or the placeholder, fitted into
// the window.
class MorvikAfbeeldingPaneel : public wxWindow
{
public:
    MorvikAfbeeldingPaneel(wxWindow* ouder, wxWindowID id, const wxSize& grootte, const wxBitmap& plaatsHouder);

    void zetBitmap(const wxBitmap& bitmap);
    // What is painted now: the picture, or the placeholder when none is set.
    const wxBitmap& geefGetoondeBitmap() const { return bitmap.IsOk() ? bitmap : plaatsHouder; }
    bool toontPlaatsHouder() const { return !bitmap.IsOk(); }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap bitmap;
    wxBitmap plaatsHouder;
};

class MorvikAfbeeldingVeld
{
public:
    // klasse names the owning dialog in log records ("NieuweVerzameling");
    // eersteWoorden starts the resize failure message ("The image for
    // collection"); naamVeld is read for messages and the proposed file name.
    MorvikAfbeeldingVeld(wxWindow* dialoog, MorvikApplikatie* applikatie, const wxString& klasse,
                         const wxString& eersteWoorden);

    void zetPaneel(MorvikAfbeeldingPaneel* paneel) { this->paneel = paneel; }
    void zetNaamVeld(wxTextCtrl* veld) { naamVeld = veld; }
    // Open remembers the folder of a confirmed file also when it held no
    // usable picture (the project dialog), not only after showing it.
    void zetPadAltijdOnthouden(bool waarde) { padAltijdOnthouden = waarde; }

    int32_t geefAfbeeldingGezet() const { return afbeeldingGezet; }
    // The set picture with a file type (PNG when it has none); an invalid
    // image while none is set.
    wxImage geefAfbeelding() const;
    // A stored record's picture, shown as it is (no fitting); an invalid
    // one leaves the field as it was.
    void zetOpgeslagen(const wxImage& afbeelding);

    // The ways in. Each fits the picture first; a failure leaves the field
    // as it was. laadAfbeelding: false for an invalid picture.
    void open();
    void vind();
    void plak();
    bool laadAfbeelding(const wxImage& afbeelding);
    // A drop of file names; the result is the drop target's answer.
    bool verwerkDrop(const wxArrayString& bestanden, const wxString& dropKlasse);
    void bewaarAls();
    void wis();

    // Paste is offered while the clipboard holds a picture or file names.
    // The toolkit is asked in the background and the answer kept, so the
    // update-UI handler never opens the clipboard.
    bool isPlakbaar() const { return plakbaar; }
    void vraagKlembordOp();
    void OnKlembordAntwoord(wxClipboardEvent& event);

    // The pictures the two dialogs ask for by file name: the placeholder,
    // the Find button's picture and the window's own icons; the null bitmap
    // for any other name.
    static wxBitmap geefPlaatje(const wxString& naam);
    static const wxString PLAATSHOUDER;

    // The filters of the file dialogs; the patterns take every letter case.
    static wxString geefOpenFilter();
    static wxString geefBewaarFilter();

private:
    // Fits, shows and sets the flag; false (after the resize message) when
    // fitting failed.
    bool pasInEnToon(wxImage afbeelding);
    void meldSchaalFout(const char* herkomst);
    const char* geefHerkomst(const wxString& klasseNaam, const char* methode);
    wxString geefNaam() const;
    // False (after a message) when the file may not be decoded.
    bool magLaden(const wxString& pad, const char* herkomst) const;

    wxWindow* dialoog;
    MorvikApplikatie* applikatie;
    wxString klasse;
    wxString eersteWoorden;
    MorvikAfbeeldingPaneel* paneel = nullptr;
    wxTextCtrl* naamVeld = nullptr;
    wxImage afbeelding;
    int32_t afbeeldingGezet = 0;
    bool padAltijdOnthouden = false;
    bool plakbaar = false;
    std::set<std::string> herkomsten;
};

#endif
