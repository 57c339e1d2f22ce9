// HTML text builders.
#include "desktopHTML.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const wxString AANHALINGSTEKEN = wxS("\"");

    // One private folder per process for the PNG files of printed pages,
    // made with mkdtemp (0700) on first use and removed with its files when
    // the program ends.
    class TijdelijkeAfbeeldingen
    {
    public:
        // The files go first, because rmdir only removes an empty folder. An empty map means no
        // folder was ever made, so there is nothing to remove.
        ~TijdelijkeAfbeeldingen()
        {
            ruimOp();
            if (!map.empty())
                ::rmdir(map.c_str());
        }

        // Creates a new, empty file exclusively; -1 when that fails.
        int maakBestand(const std::string& voorvoegsel, std::string& pad)
        {
            // Held from the folder check to the listing of the new file, so two threads can't both
            // make a folder or change the list at the same time.
            std::lock_guard<std::mutex> slot(mutex);
            if (map.empty() && !maakMap())
                return -1;
            // mkstemps replaces the six X's in place, so it needs a writable buffer that ends in a
            // zero. The 4 is the length of ".png", which stays behind the unique part.
            std::string sjabloon = map + "/" + voorvoegsel + "XXXXXX.png";
            std::vector<char> naam(sjabloon.begin(), sjabloon.end());
            naam.push_back('\0');
            int fd = ::mkstemps(naam.data(), 4);
            if (fd < 0)
                return -1;
            pad.assign(naam.data());
            // Listed so that ruimOp can delete it later. The descriptor passes to the caller, who
            // has to close it.
            bestanden.push_back(pad);
            return fd;
        }

        // Deletes the files but keeps the folder and its name in map, so the next maakBestand uses
        // the same folder again. Pages that still point to these files lose their images.
        void ruimOp()
        {
            std::lock_guard<std::mutex> slot(mutex);
            for (const std::string& pad : bestanden)
                ::unlink(pad.c_str());
            bestanden.clear();
        }

    private:
        // Called with the mutex already held and must not lock it again, as std::mutex is not
        // recursive. map is set only after mkdtemp succeeds, so after a failure it stays empty and
        // the next maakBestand tries again.
        bool maakMap()
        {
            std::string basis;
            const char* runtime = std::getenv("XDG_RUNTIME_DIR");
            struct stat info;
            // The runtime folder counts only when the variable is set, not empty and names an
            // existing directory; otherwise the general temporary folder is the base.
            if (runtime && *runtime && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode))
                basis = runtime;
            else
                basis = std::string(wxFileName::GetTempDir().fn_str());
            std::string sjabloon = basis + "/morvik-html-XXXXXX";
            std::vector<char> naam(sjabloon.begin(), sjabloon.end());
            naam.push_back('\0');
            if (!::mkdtemp(naam.data()))
                return false;
            map.assign(naam.data());
            return true;
        }

        // Guards map and bestanden in maakBestand and ruimOp.
        std::mutex mutex;
        std::string map;
        std::vector<std::string> bestanden;
    };

    // Built at the first call, and destroyed at normal program exit, which is what removes the
    // folder.
    TijdelijkeAfbeeldingen& tijdelijkeAfbeeldingen()
    {
        static TijdelijkeAfbeeldingen afbeeldingen;
        return afbeeldingen;
    }

    // Swaps one character for one underscore, so the length stays the same: "a/b(1)" with "/()"
    // gives "a_b_1_".
    wxString vervangTekens(const wxString& tekst, const wxString& tekens)
    {
        wxString resultaat(tekst);
        for (wxUniChar teken : tekens)
            resultaat.Replace(wxString(teken), wxS("_"));
        return resultaat;
    }

    bool begintMetSchema(const wxString& adres, const wxString& schema)
    {
        return adres.Length() >= schema.Length() && adres.Left(schema.Length()).IsSameAs(schema, false);
    }

    // Anything without an http(s) scheme is taken as a host and path, so a
    // "javascript:" or "file:" address never becomes a live link.
    wxString veiligAdres(const wxString& adres)
    {
        if (begintMetSchema(adres, wxS("http://")) || begintMetSchema(adres, wxS("https://")))
            return adres;
        return wxS("http://") + adres;
    }
}

// Goes over the source once, so the "&" of an entity just written is not escaped again. Text that
// was escaped before does change: "&lt;" becomes "&amp;lt;". So plain text passes through here
// exactly once, and finished markup goes to the ...MetOpmaak methods instead. Both kinds of quote
// are replaced, which makes the result fit for attribute values as well.
wxString ZembrelDesktopHTML::maskeer(const wxString& tekst)
{
    wxString resultaat;
    resultaat.reserve(tekst.length());
    for (wxUniChar teken : tekst)
    {
        switch (teken.GetValue())
        {
        case '&': resultaat += wxS("&amp;"); break;
        case '<': resultaat += wxS("&lt;"); break;
        case '>': resultaat += wxS("&gt;"); break;
        case '"': resultaat += wxS("&quot;"); break;
        case '\'': resultaat += wxS("&#39;"); break;
        default: resultaat += teken; break;
        }
    }
    return resultaat;
}

// Brings its own quotes, so callers write only the attribute's name and "=" before it.
wxString ZembrelDesktopHTML::citeer(const wxString& tekst)
{
    return AANHALINGSTEKEN + maskeer(tekst) + AANHALINGSTEKEN;
}

// Leaves the head element open, so the caller can add styles before closing it.
wxString ZembrelDesktopHTML::maakKop(const wxString& titel)
{
    return wxS("<!DOCTYPE html>\n<html lang=\"en-GB\">\n<head>\n <meta charset=\"UTF-8\">\n <title>")
           + maskeer(titel) + wxS("</title>\n");
}

// niveau goes into both tags unchecked; HTML has headings 1 to 6.
wxString ZembrelDesktopHTML::maakTitel(int niveau, const wxString& tekst)
{
    return wxString::Format(wxS("<h%d>"), niveau) + maskeer(tekst) + wxString::Format(wxS("</h%d>\n"), niveau);
}

// The tag is written as given, so it may carry attributes or a slash: "/table" gives "</table>".
wxString ZembrelDesktopHTML::maakTag(const wxString& tag)
{
    return wxS("<") + tag + wxS(">\n");
}

wxString ZembrelDesktopHTML::maakElement(const wxString& tag, const wxString& tekst)
{
    return maakElementMetOpmaak(tag, maskeer(tekst));
}

// tag also ends up in the closing tag, so it must be a bare name without attributes. opmaak is
// inserted unescaped and must be finished HTML.
wxString ZembrelDesktopHTML::maakElementMetOpmaak(const wxString& tag, const wxString& opmaak)
{
    return wxS("<") + tag + wxS(">") + opmaak + wxS("</") + tag + wxS(">\n");
}

wxString ZembrelDesktopHTML::maakLettergrootte(const wxString& tekst, int grootte)
{
    return wxString::Format(wxS("<font size=\"%d\">"), grootte) + maskeer(tekst) + wxS("</font>");
}

wxString ZembrelDesktopHTML::metRegelEinden(const wxString& opmaak, size_t aantal)
{
    wxString resultaat(opmaak);
    voegRegelEindenToe(resultaat, aantal);
    return resultaat;
}

void ZembrelDesktopHTML::voegRegelEindenToe(wxString& opmaak, size_t aantal)
{
    // Literals, not the fragment constants: those may not exist yet when a
    // static initialiser elsewhere builds a page.
    for (size_t i = 0; i < aantal; ++i)
        opmaak += wxS("<br>");
    // The newline comes even when aantal is 0; it only breaks the source line, not the shown text.
    opmaak += wxS("\n");
}

wxString ZembrelDesktopHTML::maakLink(const wxString& adres, const wxString& tekst, bool nieuwVenster)
{
    wxString resultaat = wxS("<a href=") + citeer(veiligAdres(adres));
    // noopener keeps the page in the new window from reaching this one through window.opener.
    if (nieuwVenster)
        resultaat += wxS(" target=\"_blank\" rel=\"noopener noreferrer\"");
    return resultaat + wxS(">") + maskeer(tekst) + wxS("</a>\n");
}

// Opens the table only; the caller adds the rows and the closing tag.
wxString ZembrelDesktopHTML::maakTabelBegin(const wxString& klasse)
{
    return wxS("<table class=") + citeer(klasse) + wxS(">\n");
}

wxString ZembrelDesktopHTML::maakKolomKop(const wxString& tekst)
{
    return wxS("<th scope=\"col\">") + maskeer(tekst) + wxS("</th>\n");
}

wxString ZembrelDesktopHTML::maakCel(const wxString& tekst)
{
    return maakCelMetOpmaak(maskeer(tekst));
}

wxString ZembrelDesktopHTML::maakCelMetOpmaak(const wxString& opmaak)
{
    return wxS("<td>") + opmaak + wxS("</td>\n");
}

// Saves the image under a cleaned name in the folder of afbeeldingBestand, and refers to it
// through mapTekst, the folder as the page should name it. A file already there is used as it is,
// without comparing it to afbeelding. The result is empty when saving fails.
wxString ZembrelDesktopHTML::maakAfbeeldingCel(const wxImage& afbeelding, const wxFileName& afbeeldingBestand,
                                               const wxString& mapTekst, const wxSize& weergaveGrootte,
                                               int randBreedte)
{
    // The same cleaned name serves for the file and for src, so the two keep matching: "Foo
    // (1).PNG" becomes "foo__1_.png".
    const wxString naam = vervangTekens(afbeeldingBestand.GetFullName().Lower(), wxS("/\\*?(),: "));
    wxFileName doel(afbeeldingBestand.GetPath(), naam);
    if (!doel.FileExists())
    {
        // A missing cell is the whole answer; wx's own save message would
        // only repeat it once per row.
        wxLogNull stil;
        // Without a type argument, wxImage picks the format from the file name's extension.
        if (!afbeelding.IsOk() || !afbeelding.SaveFile(doel.GetFullPath()))
            return wxEmptyString;
    }
    return wxString(wxS("<td><img src=")) + citeer(mapTekst + wxS("/") + naam) + wxS(" alt=\"\" ")
           + wxString::Format(wxS("border=%d "), randBreedte)
           + wxString::Format(wxS("height=%d width=%d"), weergaveGrootte.GetHeight(), weergaveGrootte.GetWidth())
           + wxS("></img>") + wxS("</td>\n");
}

wxString ZembrelDesktopHTML::maakKeuzeLijst(const wxString& naam, const wxArrayString& waarden,
                                            const wxArrayString& labels, const wxString& stijl,
                                            int64_t gekozenIndex)
{
    wxString resultaat = wxS("<select ");
    if (!stijl.empty())
        resultaat += wxS("style=") + citeer(stijl);
    resultaat += wxS(" name=") + citeer(naam) + wxS(">\n");
    for (size_t i = 0; i < waarden.size(); ++i)
    {
        // A short labels array falls back to the value instead of reading
        // past its end.
        const wxString& label = i < labels.size() ? labels[i] : waarden[i];
        // A negative gekozenIndex, or one past the last value, selects no option. The label is
        // translated before it is escaped, since the catalogue is searched for the raw text.
        resultaat += wxS("<option value=") + citeer(waarden[i])
                     + (gekozenIndex >= 0 && static_cast<uint64_t>(gekozenIndex) == i ? wxS(" selected>") : wxS(">"))
                     + maskeer(wxGetTranslation(label)) + wxS("</option>\n");
    }
    return resultaat + wxS("</select>\n");
}

// Callers pass the position in the table, so its order must stay: 1 is "_self". An index outside
// it gives an empty string; both results are static, so the reference stays valid after the call.
const wxString& ZembrelDesktopHTML::formDoel(int index)
{
    static const wxString doelen[] = {wxS("_blank"), wxS("_self"), wxS("_parent"), wxS("_top")};
    static const wxString leeg;
    const int aantal = static_cast<int>(sizeof(doelen) / sizeof(doelen[0]));
    return index >= 0 && index < aantal ? doelen[index] : leeg;
}

// Works like formDoel, and here too the order is fixed by the callers' numbers: 0 is "button", 18
// is "text".
const wxString& ZembrelDesktopHTML::invoerType(int index)
{
    static const wxString typen[] = {
        wxS("button"), wxS("checkbox"), wxS("color"), wxS("date"), wxS("datetime-local"), wxS("email"),
        wxS("file"), wxS("hidden"), wxS("image"), wxS("month"), wxS("number"), wxS("password"),
        wxS("radio"), wxS("range"), wxS("reset"), wxS("search"), wxS("submit"), wxS("tel"),
        wxS("text"), wxS("time"), wxS("url"), wxS("week")};
    static const wxString leeg;
    const int aantal = static_cast<int>(sizeof(typen) / sizeof(typen[0]));
    return index >= 0 && index < aantal ? typen[index] : leeg;
}

wxString ZembrelDesktopHTML::maakInvoerElement(const wxString& naam, const wxString& id, int doelIndex,
                                               int typeIndex, const wxString& stijl, const wxString& waarde,
                                               const wxString& naTekst, const wxString& extraAttributenOpmaak,
                                               const wxString& klikScript)
{
    wxString resultaat = wxS("<input ");
    if (!naam.empty())
        resultaat += wxS("name=") + citeer(naam);
    // Style, formtarget, type and id are written even when empty, unlike name, value and onclick.
    resultaat += wxS(" style=") + citeer(stijl);
    resultaat += wxS(" formtarget=") + citeer(formDoel(doelIndex));
    resultaat += wxS(" type=") + citeer(invoerType(typeIndex));
    resultaat += wxS(" id=") + citeer(id);
    if (!waarde.empty())
        resultaat += wxS(" value=") + citeer(waarde);
    // The browser turns the entities back into characters before it runs the script, so quotes
    // inside it survive the escaping.
    if (!klikScript.empty())
        resultaat += wxS(" onclick=") + citeer(klikScript);
    // These attributes go in unescaped and must be finished markup.
    resultaat += wxS(" ") + extraAttributenOpmaak + wxS(">");
    return resultaat + maskeer(naTekst) + wxS("\n");
}

// Writes the image to a temporary PNG and returns a link around an img that points to it by file
// URI. The markup therefore shows its image only until ruimTijdelijkeAfbeeldingenOp or the end of
// the program. On failure it logs and returns an empty string.
wxString ZembrelDesktopHTML::plaatsAfbeeldingMetLink(const wxImage& afbeelding, const wxString& naamVoorvoegsel,
                                                     const wxString& linkAdres, const wxString& alternatieveTekst)
{
    if (!afbeelding.IsOk())
    {
        DLOG_FOUT("ZembrelDesktopHTML::plaatsAfbeeldingMetLink")(
            "%s", _("An error occurred when opening an embeddable HTML image."));
        return wxEmptyString;
    }
    // The prefix becomes part of a file name only: no separators, and short
    // enough to leave room for the unique part.
    wxString voorvoegsel = vervangTekens(naamVoorvoegsel, wxS("/\\*?()")).Left(64);
    std::string pad;
    int fd = tijdelijkeAfbeeldingen().maakBestand(std::string(voorvoegsel.utf8_str()), pad);
    bool bewaard = false;
    if (fd >= 0)
    {
        wxFileOutputStream strom(fd); // closes the descriptor when it goes
        // Closing is part of the test, as a write error may only show then. After an earlier
        // failure the stream's destructor closes the file.
        bewaard = strom.IsOk() && afbeelding.SaveFile(strom, wxBITMAP_TYPE_PNG) && strom.Close();
    }
    if (!bewaard)
    {
        DLOG_FOUT("ZembrelDesktopHTML::plaatsAfbeeldingMetLink")(
            "%s", _("An error occurred saving a temporary file containing an embeddable HTML image."));
        // fd only tells here that a file was made; the stream has already closed it. The path
        // stays listed, and a second unlink in ruimOp merely fails.
        if (fd >= 0)
            ::unlink(pad.c_str());
        return wxEmptyString;
    }
    return wxS("<a href=") + citeer(veiligAdres(linkAdres)) + wxS("><img class=\"aligncenter\" src=")
           + citeer(DesktopFunkties::maakBestandsUri(wxString::FromUTF8(pad.c_str()))) + wxS(" alt=")
           + citeer(alternatieveTekst)
           + wxString::Format(wxS(" width=\"%d\" height=\"%d\""), afbeelding.GetWidth(), afbeelding.GetHeight())
           + wxS("/></a>");
}

// Call this once no page in use needs its images any more; new ones can be placed afterwards.
void ZembrelDesktopHTML::ruimTijdelijkeAfbeeldingenOp()
{
    tijdelijkeAfbeeldingen().ruimOp();
}
