#ifndef DESKTOPHTML_H
#define DESKTOPHTML_H

// Builders for the HTML 5 pages the program writes (exports, print pages,
// the web query page). They only build text; callers join the pieces.
//
// Every text and attribute value passed in is escaped (& < > " '), so a
// caller hands over plain text. Where a builder takes markup that is
// already HTML, its name or its argument says "Opmaak".
//
// Safe to call from several threads at once.

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>

class ZembrelDesktopHTML
{
public:
    // & < > " ' as character references.
    static wxString maskeer(const wxString& tekst);
    // An attribute value: escaped and between double quotation marks.
    static wxString citeer(const wxString& tekst);

    // Document head up to the title; the caller closes it with kopEinde.
    static wxString maakKop(const wxString& titel);
    static wxString maakTitel(int niveau, const wxString& tekst);
    // "<tag>\n"; a closing tag is "/name". The tag is the program's own.
    static wxString maakTag(const wxString& tag);
    static wxString maakElement(const wxString& tag, const wxString& tekst);
    static wxString maakElementMetOpmaak(const wxString& tag, const wxString& opmaak);
    static wxString maakLettergrootte(const wxString& tekst, int grootte);
    // Line breaks after a piece of ready markup.
    static wxString metRegelEinden(const wxString& opmaak, size_t aantal);
    static void voegRegelEindenToe(wxString& opmaak, size_t aantal);
    // Only http and https links: an address without one of these schemes
    // gets "http://" in front.
    static wxString maakLink(const wxString& adres, const wxString& tekst, bool nieuwVenster);
    static wxString maakTabelBegin(const wxString& klasse);
    static wxString maakKolomKop(const wxString& tekst);
    static wxString maakCel(const wxString& tekst);
    static wxString maakCelMetOpmaak(const wxString& opmaak);
    // Writes the image as the cleaned file name in the file's folder when
    // it is not there yet and returns the cell showing it through
    // mapTekst/name; the empty text when the image cannot be written.
    static wxString maakAfbeeldingCel(const wxImage& afbeelding, const wxFileName& afbeeldingBestand,
                                      const wxString& mapTekst, const wxSize& weergaveGrootte,
                                      int randBreedte);
    // Labels are translated. An index matching no entry selects nothing.
    static wxString maakKeuzeLijst(const wxString& naam, const wxArrayString& waarden,
                                   const wxArrayString& labels, const wxString& stijl,
                                   int64_t gekozenIndex);
    // Target index 0..3 ("_blank", "_self", "_parent", "_top"), type index
    // 0..21 (button ... week). extraAttributenOpmaak goes in unchanged;
    // every other value is escaped.
    static wxString maakInvoerElement(const wxString& naam, const wxString& id, int doelIndex,
                                      int typeIndex, const wxString& stijl, const wxString& waarde,
                                      const wxString& naTekst, const wxString& extraAttributenOpmaak,
                                      const wxString& klikScript);
    // The image written as a PNG in the program's private temporary folder
    // (0700), wrapped in a link (http/https only, as maakLink). The files stay until ruimTijdelijkeAfbeeldingenOp
    // or the end of the program. Empty text on failure.
    static wxString plaatsAfbeeldingMetLink(const wxImage& afbeelding, const wxString& naamVoorvoegsel,
                                            const wxString& linkAdres, const wxString& alternatieveTekst);
    // Removes the temporary PNG files made so far (call when the page that
    // shows them is done).
    static void ruimTijdelijkeAfbeeldingenOp();

    static const wxString& formDoel(int index);
    static const wxString& invoerType(int index);
};

// Fragments every HTML-building source file needs.
inline const wxString bodyBegin = ZembrelDesktopHTML::maakTag(wxS("body"));
inline const wxString bodyEinde = ZembrelDesktopHTML::maakTag(wxS("/body"));
inline const wxString regelEinde = wxS("<br>");
inline const wxString kopEinde = ZembrelDesktopHTML::maakTag(wxS("/head"));
inline const wxString nieuweRegel = wxS("\n");
inline const wxString tabelEinde = wxS("</table>\n");
inline const wxString rijBegin = ZembrelDesktopHTML::maakTag(wxS("tr"));
inline const wxString rijEinde = ZembrelDesktopHTML::maakTag(wxS("/tr"));

#endif
