#ifndef DESKTOPFUNKTIES_H
#define DESKTOPFUNKTIES_H

// Free helpers used all over the program: wrapping texts for messages and
// SQL, reading and writing numbers the user typed, file-name escaping,
// showing a file in the file manager, the clipboard and images.
//
// Status results: 0 done; 1 nothing to do or the clipboard cannot be
// opened; 2 failure (or the wrong kind of clipboard content); 3 the
// clipboard content cannot be used (a message was logged); 5 invalid input
// or the clipboard failed to deliver.

#include <wx/bitmap.h>
#include <wx/buffer.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

class wxDialog;
class wxGrid;
class wxListCtrl;
class wxMessageDialog;
class wxTextCtrl;
class wxTopLevelWindow;
class wxWindow;

namespace DesktopFunkties
{
    // ---- Wrapping. With metSpaties one blank goes on each side. Nothing
    // inside the text is escaped.
    wxString zetTussenBlokhaken(const wxString& tekst, bool metSpaties);
    wxString zetTussenAanhalingstekens(const wxString& tekst, bool metSpaties);
    wxString citeer(const wxString& tekst, bool metSpaties);
    wxString zetTussenHaakjes(const wxString& tekst, bool metSpaties);
    wxString zetTussenSpaties(const wxString& tekst);

    wxString tussenBlokhaken(const wxString& tekst, bool metSpaties);
    wxString tussenAanhalingstekens(const wxString& tekst, bool metSpaties);
    wxString tussenHaakjes(const wxString& tekst, bool metSpaties);
    wxString tussenSpaties(const wxString& tekst);

    // ---- Numbers typed by the user, under the interface locale's
    // separators. An empty text reads as 0 without a message; a text that
    // cannot be read (or is out of range) logs an error and gives 0.
    float leesFloat(const wxString& tekst, bool& gelukt);
    // The same reading without the error message.
    float leesFloatStil(const wxString& tekst, bool& gelukt);
    // The same reading in double precision, values beyond grens refused:
    // a price typed with cents stays that price past float's 7 digits.
    double leesDoubleStil(const wxString& tekst, bool& gelukt, double grens);
    int leesInteger(const wxString& tekst);
    int leesSignedInteger(const wxString& tekst);

    // Wide enough for a sum of 32-bit counts.
    wxString geheelGetalNaarTekst(int64_t getal);
    // A translated text with one "%d", the count filled in however large it
    // is: wxString::Format would take only an int there.
    wxString metGeheelGetal(const wxString& formaat, int64_t getal);
    // Fixed number of decimals, locale decimal and thousands separators.
    wxString kommagetalNaarTekst(double getal, int decimalen);

    // ---- File names and labels.
    wxString maakVeiligeBestandsNaam(const wxString& tekst);
    wxString verdubbelProcent(const wxString& tekst);
    wxString maskeerProcent(const wxString& tekst);
    // "Description (*.ext) |*.ext"
    wxString maakBestandFilter(const wxString& extensie, const wxString& beschrijving);
    wxString verwijderSpecialeTekens(const wxString& tekst);

    // Shows the file selected in the desktop's file manager (D-Bus
    // org.freedesktop.FileManager1.ShowItems through gdbus); when that
    // cannot be done the file's folder is opened instead. 0 started,
    // 2 the file does not exist or nothing could be started.
    int toonInVerkenner(const wxFileName& bestand);

    // The ways toonInVerkenner reaches the desktop, replaceable so that
    // tests never start a real file manager.
    struct VerkennerDiensten
    {
        // Starts argv without a shell and without waiting; bijEinde gets
        // the exit code later. False when it could not be started.
        std::function<bool(const std::vector<wxString>& argv,
                           std::function<void(int)> bijEinde)> startProces;
        // Opens a folder in the default application.
        std::function<bool(const wxString& map)> openMap;
    };
    // Installs other services (empty members keep the real ones); returns
    // the previous set.
    VerkennerDiensten zetVerkennerDiensten(const VerkennerDiensten& diensten);
    // "file://" URI of an absolute path, every byte outside the unreserved
    // set and "/" percent-encoded.
    wxString maakBestandsUri(const wxString& pad);

    // Logs the text as an error exactly as given, whatever "%" it holds.
    void wxErrorVeilig(const wxString& tekst);

    // ---- Questions. Every question of the program is answered through
    // these. A question closed without an answer (its close button, Alt+F4,
    // Escape, a stop signal) was answered neither Yes nor No: its callers
    // take the safe answer then, never the one that goes on.
    // Shows the dialog; gives wxID_YES, wxID_NO or wxID_OK for the button
    // clicked, and wxID_CANCEL for its Cancel and for every question closed
    // without an answer (also one that shows no Cancel).
    int geefAntwoord(wxMessageDialog& vraag);
    // True only for an explicit Yes, or an explicit No.
    bool isJa(wxMessageDialog& vraag);
    bool isNee(wxMessageDialog& vraag);
    // A Yes/No question with the arguments of wxMessageBox (wxYES_NO is
    // added); true only for an explicit Yes.
    bool vraagJa(const wxString& tekst, const wxString& titel, long stijl, wxWindow* ouder = nullptr);

    // Guards a modal dialog whose work only OK keeps: every road that would
    // end it otherwise (its Cancel button, Escape, the window manager's
    // close, also while Cancel is greyed) first calls beslis, which asks
    // what the dialog needs asked and gives wxID_CANCEL (end as Cancel),
    // wxID_OK (end as OK, the work kept) or wxID_NONE (stay open). A stop
    // signal, which ends the dialog itself, asks nothing.
    void bewaakAnnuleren(wxDialog& dialoog, std::function<int()> beslis);
    // The question of such a dialog once it has done work that it told the
    // user about (tekst says what): Keep ends it as OK would, Undo as Cancel
    // would, and Back (or the question closed without an answer) returns
    // to the dialog, which keeps both choices open.
    int vraagBehouden(wxWindow* ouder, const wxString& tekst, const wxString& titel);
    // Both for a dialog: from the moment gedaan() holds, an end other than
    // OK asks vraagBehouden with tekst().
    void bewaakGedaanWerk(wxDialog& dialoog, std::function<bool()> gedaan, std::function<wxString()> tekst,
                          const wxString& titel);

    // A text refused in words after the user's OK stays in its field, for
    // the user to correct or type over: the words (logged just before) are
    // shown now, and only then is the text chosen whole and the keyboard
    // given back. Chosen before, the message box took the choice away (its
    // text claims the selection) and the user's keys joined the refused text.
    void geefGeweigerdeTekstTerug(wxTextCtrl* veld);

    // ---- Clipboard. Kinds: 0 text, 1 bitmap, 2 file names, 3 HTML,
    // 4 none of these, 5 cannot be opened or empty text.
    int geefKlipbordInhoudSoort();
    bool isAfbeeldingOpKlipbord();
    int kopieerTekstNaarKlipbord(const wxString& tekst);
    int kopieerTekstVanKlipbord(wxString& tekst, bool forceer);
    int kopieerAfbeeldingNaarKlipbord(const wxImage& afbeelding);
    int kopieerAfbeeldingVanKlipbord(wxImage& afbeelding);
    int kopieerBestandNaamVanKlipbord(wxFileName& bestand);
    int leegKlipbord();

    // ---- Images. A component 0 of the target size follows from the
    // aspect ratio. The image keeps its file type.
    int schaalAfbeelding(wxImage& afbeelding, const wxSize& doelGrootte, bool alleenVerkleinen);
    int schaalAfbeeldingMetFaktor(wxImage& afbeelding, float faktor);
    // The complete bytes of an image file in the image's own type (PNG
    // when it has none).
    int kopieerBeeldNaarBuffer(const wxImage& afbeelding, wxMemoryBuffer& buffer);
    int kopieerBufferNaarBeeld(const wxMemoryBuffer& buffer, wxImage& afbeelding);
    // Encoded size in kilobytes of 1000 bytes, rounded down.
    int berekenAfbeeldingGrootte(const wxImage& afbeelding, unsigned int& kiloBytes);

    // ---- Colours. The WCAG contrast ratio of two colours (1 to 21).
    double kontrast(const wxColour& een, const wxColour& ander);
    // Gives a grid selection colours whose text stays readable, with the
    // grid focused (its selection background) and without (the toolkit
    // draws a button shadow then): the theme's pair where it reads, else
    // black or white text, else a light selection with black text.
    void zetLeesbareSelektieKleuren(wxGrid& grid);
    // Report-list columns from the given one on: as wide as their title
    // and their widest text, never narrower than the title.
    void pasLijstKolommenAan(wxListCtrl& lijst, int vanKolom = 0);

    // ---- Screen. The free area of the screen the window is on (the first
    // screen when it is on none).
    wxRect schermRuimte(const wxWindow* venster);
    // Moves a top-level window that grew past an edge of its screen back
    // onto it, as little as needed (the top left corner stays on screen
    // when the window is larger than the screen).
    void houdOpScherm(wxTopLevelWindow& venster);
    // The rectangle shrunk to the area where it is larger, then moved as
    // little as needed to lie whole inside it.
    wxRect binnenRuimte(wxRect plek, const wxRect& ruimte);
    // A place and size kept from an earlier start made whole on a screen of
    // this one: the screen the place's middle lies on, else the window's
    // own, else the first (a place kept from a larger or a second screen
    // would leave the window out of reach). zetOpScherm gives it the window.
    wxRect opScherm(const wxWindow& venster, const wxRect& plek);
    void zetOpScherm(wxWindow& venster, const wxRect& plek);
    // Centres the window on its parent once more at the size it gets when
    // it is first shown: GTK may give it more than its sizer asked for (a
    // label that wraps onto another line), which would reach past the
    // edge of a screen it just fitted.
    void centreerNaTonen(wxTopLevelWindow& venster);
}

#endif
