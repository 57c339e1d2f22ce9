// The grid's output: the shown columns of the loaded rows as a ';'
// separated file or an HTML page, and printing through such a page.
// Every file is written to a temporary one first and takes the target's
// place only when it was written whole, so a failed or cancelled export
// leaves an older file as it was.

#include "morvikgrid.h"

#include "desktopApp.h"
#include "desktopFunkties.h"
#include "desktopHTML.h"
#include "desktopHtmlPrinter.h"
#include "desktopLog.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>

namespace
{
    using H = ZembrelDesktopHTML;

    // Lists this long get a progress dialog with Cancel.
    constexpr size_t VOORTGANG_VANAF = 2000;

    // A field that holds the separator, a quote or a line break is quoted,
    // its quotes doubled; others go as they are.
    wxString csvVeld(const wxString& tekst)
    {
        // Only these four characters force quotes, so a comma or a leading blank passes unquoted.
        if (tekst.find_first_of(wxS(";\"\r\n")) == wxString::npos)
            return tekst;
        wxString binnen(tekst);
        // The doubling comes before the outer quotes are added, or those would be doubled too:
        // a"b;c becomes "a""b;c".
        binnen.Replace(wxS("\""), wxS("\"\""));
        return wxS("\"") + binnen + wxS("\"");
    }

    // The description always stands between quotes.
    wxString csvGeciteerd(const wxString& tekst)
    {
        // Unlike csvVeld this has no plain way out, so an empty text gives a pair of quotes and
        // not an empty field.
        wxString binnen(tekst);
        binnen.Replace(wxS("\""), wxS("\"\""));
        return wxS("\"") + binnen + wxS("\"");
    }

    // The date in the locale's own form. An invalid date gives an empty text; it is tested first
    // because wxDateTime::Format asserts on an invalid value.
    wxString datum(const wxDateTime& waarde)
    {
        return waarde.IsValid() ? waarde.Format(wxS("%x")) : wxString();
    }

    // Two decimals, written by the shared helper. The CSV writers still pass the result through
    // csvVeld, so a ';' in it could not split the field.
    wxString geld(double waarde)
    {
        return DesktopFunkties::kommagetalNaarTekst(waarde, 2);
    }

    // Counts as the file holds them, past 32 bits too.
    wxString getal(int64_t waarde)
    {
        // int64_t is not the same type on every platform; the cast makes the argument match %lld.
        return wxString::Format(wxS("%lld"), static_cast<long long>(waarde));
    }

    // The target's temporary twin: written, then put in the target's place.
    class UitvoerBestand
    {
    public:
        // The text layer is made only when the temporary file could be opened, so tekst doubles as
        // the success flag that isOk reads. With wxEOL_DOS a "\n" written through it reaches the
        // file as CR LF, and the text is stored as UTF-8.
        explicit UitvoerBestand(const wxFileName& doel) : pad(doel.GetFullPath())
        {
            stroom = std::make_unique<wxTempFileOutputStream>(pad);
            if (stroom->IsOk())
                tekst = std::make_unique<wxTextOutputStream>(*stroom, wxEOL_DOS, wxConvUTF8);
        }
        // True only between a successful opening and the end: sluit and gooiWeg both drop tekst,
        // after which operator* must not be used any more.
        bool isOk() const { return tekst != nullptr; }
        wxTextOutputStream& operator*() { return *tekst; }
        // Ends the writing with success or failure. The text layer goes first because it writes
        // into stroom; then the stream's state tells whether an earlier write failed, and only a
        // good stream is committed. False means the target was not replaced, either after a failed
        // write or after a failed Commit.
        bool sluit()
        {
            tekst.reset();
            if (!stroom->IsOk())
            {
                stroom->Discard();
                return false;
            }
            // Puts the written file in the target's place.
            return stroom->Commit();
        }
        // The way out for Cancel: the temporary file is dropped and the target is never touched.
        // Call either this or sluit, not both.
        void gooiWeg()
        {
            tekst.reset();
            stroom->Discard();
        }

    private:
        wxString pad;
        std::unique_ptr<wxTempFileOutputStream> stroom;
        // Declared after stroom so that it is destroyed before it: the text layer holds a
        // reference to that stream. When neither sluit nor gooiWeg was called, the destructor of
        // wxTempFileOutputStream discards the temporary file.
        std::unique_ptr<wxTextOutputStream> tekst;
    };

    // Serves both the failed opening and the failed closing. herkomst is the name the log line
    // appears under, so callers pass their own.
    void meldSchrijfFout(const char* herkomst, const wxFileName& bestand)
    {
        DLOG_FOUT(herkomst)
        ("%s", _("The file could not be written:") + DesktopFunkties::tussenAanhalingstekens(bestand.GetFullPath(), true) +
                   _("An older file of that name is left as it was."));
    }

    // A progress dialog only for long lists, updated a few times a second.
    class Voortgang
    {
    public:
        Voortgang(size_t aantal, wxWindow* ouder, const wxString& bericht) : aantal(aantal), bericht(bericht)
        {
            // With 1999 rows dialoog stays empty and werkBij keeps returning true, so a short
            // export cannot be cancelled; from 2000 rows on it can.
            if (aantal >= VOORTGANG_VANAF)
                dialoog = std::make_unique<MorvikVoortgang>(_("Export"), bericht, static_cast<int>(aantal), ouder,
                                                            wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE |
                                                                wxPD_ELAPSED_TIME);
        }
        // False when the user stopped it.
        bool werkBij(size_t rij)
        {
            // The stopwatch runs from construction, so without eerste the first update would also
            // wait 250 ms. After that, calls inside the interval return true without asking the
            // dialog, which means a press on Cancel is noticed at the next real update and not at
            // the next row.
            if (!dialoog || (!eerste && klok.Time() < 250))
                return true;
            eerste = false;
            klok.Start();
            // rij counts from 0, so for 2000 rows the highest value passed is 1999, below the
            // dialog's maximum. The dialog goes away when this object is destroyed.
            return dialoog->werkBij(static_cast<int>(rij), bericht);
        }

    private:
        size_t aantal;
        wxString bericht;
        wxStopWatch klok;
        bool eerste = true;
        std::unique_ptr<MorvikVoortgang> dialoog;
    };

    void meldAfgebroken(const char* herkomst)
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("The export was cancelled. An older file of that name is left as it was."));
    }

    // The window that owns the progress dialog; null when the grid has no view, and the dialog
    // then gets no parent.
    wxWindow* ouderVan(wxGrid* view)
    {
        return view ? wxGetTopLevelParent(view) : nullptr;
    }

    // Picture files of one page: item name and package (and the collection
    // in the combined view) name them, so items of one name keep their own;
    // a clash that remains after cleaning gets a number.
    class AfbeeldingNamen
    {
    public:
        // Builds the name in steps: join, lower case, clean, shorten, number. "BC 547" in "TO-92"
        // without a collection label gives bc_547_to-92afb.png; a second item of the same name and
        // package gets bc_547_to-92afb_2.png. The names come out the same on a next export as long
        // as the rows and their order are the same.
        wxString geef(const Komponent& k, bool streepjes)
        {
            wxString basis = wxString(k.naam) + wxS("_") + wxString(k.verpakking);
            if (!wxString(k.verzamelingLabel).empty())
                basis = wxString(k.verzamelingLabel) + wxS("_") + basis;
            // The two endings keep the item picture and the barcode picture of one row apart,
            // since the rest of their names is equal.
            basis += streepjes ? wxS("StrAfb") : wxS("Afb");
            wxString schoon;
            for (wxUniChar c : basis.Lower())
                schoon += (wxIsalnum(c) || c == wxS('-') || c == wxS('_') || c == wxS('.')) && c.IsAscii() ? c
                                                                                                         : wxUniChar('_');
            // A leading dot would hide the file.
            if (schoon.StartsWith(wxS(".")))
                schoon = wxS("_") + schoon.Mid(1);
            // After the cleaning a character is one byte, so this is a limit in bytes as well; the
            // number and ".png" come on top of it. The cut stands before the clash test because
            // two long names can become equal through it.
            if (schoon.length() > 150)
                schoon.Truncate(150);
            wxString naam = schoon + wxS(".png");
            // Numbering starts at 2, as the first holder of the name has no number, and goes on
            // until a free name is found.
            for (int n = 2; gebruikt.count(naam) != 0; ++n)
                naam = schoon + wxString::Format(wxS("_%d.png"), n);
            gebruikt.insert(naam);
            return naam;
        }

    private:
        // The names handed out so far by this object. naarHtml makes a new one for each page, so
        // an earlier export does not push the numbers up.
        std::set<wxString> gebruikt;
    };

    // The record heading a page: the combined entries have none of their own.
    Verzameling verzamelingVoor(MorvikApplikatie* applikatie, const wxString& naam)
    {
        if (naam == MorvikSchema::alleKompTabellen)
        {
            // Only the label is filled in; naarHtml reads nothing else from the record.
            Verzameling alle;
            alle.label = _("All collections combined");
            return alle;
        }
        return applikatie->geefVerzameling(1, naam, true);
    }

    Projekt projektVoor(MorvikApplikatie* applikatie, const wxString& naam)
    {
        if (naam == MorvikSchema::alleProjektTabellen)
        {
            // Only the label is filled in. projektNaarHtml shows it in the titles and also in the
            // label column of rows that have no label of their own.
            Projekt alle;
            alle.label = _("All projects combined");
            return alle;
        }
        return applikatie->geefProjekt(1, naam, 1);
    }
}

// For a web page the other overload decides; for files and printing the view itself is asked,
// where a column of width 0 counts as hidden. Without a view no column is visible, and a CSV file
// would then hold the index only.
bool MorvikGridBasis::isKolomZichtbaar(bool web, int kolom) const
{
    if (web)
        return isKolomZichtbaar(kolom);
    wxGrid* view = GetView();
    return view && kolom >= 0 && kolom < view->GetNumberCols() && view->GetColSize(kolom) != 0;
}

// ------------------------------------------------------------------ CSV

bool MorvikGridBasis::exporteerCSV(const wxString& naam, const wxFileName& bestand)
{
    // A web query may reload the rows meanwhile.
    wxCriticalSectionLocker slot(querySlot);
    // The list goes on by reference, not as a copy, so the lock has to stay held until the file is
    // finished. Modes other than 0 and 1 return false without a message.
    if (modus == 0)
        return exporteerVerzamelingCSV(naam, komponentRijen, bestand);
    if (modus == 1)
        return exporteerProjektCSV(naam, projektOnderdeelRijen, bestand);
    return false;
}

namespace
{
    // The frame both CSV files share: the two header lines, the titles of
    // the shown columns, then one line per row with its index and the cells
    // cel writes; through a temporary file, so a failure or Cancel leaves
    // any old file as it was.
    template <class Lijst, class Cel>
    bool schrijfCSV(const char* herkomst, const wxFileName& bestand, const wxString& titel, const wxString& naam,
                    const wxString& naTotaal, const Lijst& rijen, const std::vector<bool>& getoond,
                    const wxArrayString& titels, wxWindow* ouder, Cel cel)
    {
        // From here each return that does not pass through a successful sluit leaves the target
        // alone.
        UitvoerBestand uit(bestand);
        if (!uit.isOk())
        {
            meldSchrijfFout(herkomst, bestand);
            return false;
        }
        // Valid only until sluit or gooiWeg, since both destroy the stream behind it; nothing may
        // be written through it afterwards.
        wxTextOutputStream& t = *uit;
        const size_t n = rijen.GetCount();
        // The time of writing has a fixed form, unlike the date cells, which follow the locale.
        t << titel << DesktopFunkties::tussenAanhalingstekens(naam, true) << _("generated on") << wxS(" ")
          << wxDateTime::Now().Format(wxS("%Y-%m-%d %H:%M:%S")) << wxS("\n");
        // The total carries no line end of its own: naTotaal supplies it. The collection passes
        // one, the project two, which puts an empty line before the project's titles.
        t << wxString::Format(_("A total of %d items is exported."), static_cast<int>(n)) << naTotaal;

        // The ';' is part of the translated text. A translation has to keep it, or the first title
        // would run into the index title.
        wxString kop = _("Index;");
        for (size_t i = 0; i < getoond.size(); ++i)
            if (getoond[i] && i < titels.size())
                kop << csvVeld(MorvikGridBasis::zonderSorteerPijl(titels[i])) << wxS(";");
        // The second line end leaves an empty line between the titles and the rows; a program that
        // reads the file has to skip it.
        t << kop << wxS("\n\n");

        Voortgang voortgang(n, ouder, _("Writing the CSV file ..."));
        wxString regel;
        for (size_t j = 0; j < n; ++j)
        {
            regel.clear();
            // The index counts from 0 and each field ends with ';', the last one too. With only
            // columns 1 and 8 shown, a first row "R1" with count 10 becomes 0;R1;10;
            regel << j << wxS(";");
            for (size_t i = 0; i < getoond.size(); ++i)
            {
                // A hidden column writes no separator either, just as it has no title, so titles
                // and cells stay in line.
                if (!getoond[i])
                    continue;
                // cel only appends the cell's text and may append nothing, as for a picture
                // column; the separator after it still keeps the column's place.
                cel(regel, rijen[j], static_cast<int>(i));
                regel << wxS(";");
            }
            t << regel << wxS("\n");
            // The question comes after the row was written, so even a Cancel seen at the last row
            // throws the whole file away.
            if (!voortgang.werkBij(j))
            {
                uit.gooiWeg();
                meldAfgebroken(herkomst);
                return false;
            }
        }
        // The writes in the loop are not checked one by one; a full disk, for example, shows up
        // only here.
        if (!uit.sluit())
        {
            meldSchrijfFout(herkomst, bestand);
            return false;
        }
        return true;
    }

    // Takes the visibility of the columns once, before the writing starts, so the title line and
    // the rows use the same choice. aantal must cover the column numbers that the cell writer
    // knows.
    std::vector<bool> getoondeKolommen(const MorvikGridBasis& grid, int aantal)
    {
        std::vector<bool> getoond(static_cast<size_t>(aantal));
        for (int i = 0; i < aantal; ++i)
            getoond[static_cast<size_t>(i)] = grid.isKolomZichtbaar(false, i);
        return getoond;
    }
}

// The case numbers below are the grid's column numbers, the same ones SetValue works with. If a
// column moves, the titles, this switch, the one in naarHtml and the editing switch have to move
// together.
bool MorvikGridBasis::exporteerVerzamelingCSV(const wxString& naam, const KomponentLijst& rijen, const wxFileName& bestand)
{
    return schrijfCSV("MorvikGridBasis::exporteerVerzamelingCSV", bestand, _("Export file for collection"), naam, wxS("\n"),
                      rijen, getoondeKolommen(*this, VERZAMELING_KOLOMMEN), kolomTitels, ouderVan(GetView()),
                      [](wxString& regel, const Komponent& k, int i) {
                          switch (i)
                          {
                          case 0: regel << csvVeld(k.verzamelingLabel); break;
                          case 1: regel << csvVeld(k.naam); break;
                          case 2: regel << csvVeld(k.verpakking); break;
                          case 4: regel << csvVeld(k.fabrikant); break;
                          case 5: regel << csvVeld(k.streepjeskode); break;
                          case 7: regel << csvVeld(k.lokatie); break;
                          // getal gives digits and at most a minus sign, so this field needs no
                          // quoting.
                          case 8: regel << getal(k.aantal); break;
                          case 9: regel << csvVeld(geld(k.eenheidprijs)); break;
                          // The total is worked out here from count and price and is not a stored
                          // value: 3 pieces at 0.25 give 0.75. The count becomes a double first,
                          // so the product cannot overflow an integer.
                          case 10: regel << csvVeld(geld(static_cast<double>(k.aantal) * k.eenheidprijs)); break;
                          case 11: regel << csvGeciteerd(k.beschrijving); break;
                          case 12: regel << csvVeld(k.url); break;
                          case 13: regel << csvVeld(datum(k.maakDatum)); break;
                          default: break; // the two picture columns: an empty field
                          }
                      });
}

// Differs from the collection file in its texts, its columns and the extra empty line after the
// total. Column 0 holds the row's own label as it is, also when that is empty.
bool MorvikGridBasis::exporteerProjektCSV(const wxString& naam, const ProjektOnderdeelLijst& rijen, const wxFileName& bestand)
{
    return schrijfCSV("MorvikGridBasis::exporteerProjektCSV", bestand, _("Export file for project"), naam, wxS("\n\n"),
                      rijen, getoondeKolommen(*this, PROJEKT_KOLOMMEN), kolomTitels, ouderVan(GetView()),
                      [](wxString& regel, const ProjektOnderdeel& p, int i) {
                          switch (i)
                          {
                          case 0: regel << csvVeld(p.label); break;
                          case 1: regel << csvVeld(p.verzameling); break;
                          case 2: regel << csvVeld(p.onderdeel); break;
                          case 3: regel << csvVeld(p.verpakking); break;
                          case 4: regel << csvVeld(p.fabrikant); break;
                          case 5: regel << csvVeld(p.lokatie); break;
                          case 6: regel << getal(p.aantal); break;
                          case 7: regel << getal(p.gebruikt); break;
                          // The price of the used pieces is taken from the record, not multiplied
                          // out here as in the collection file.
                          case 8: regel << csvVeld(geld(p.gebruiktprijs)); break;
                          case 9: regel << csvVeld(p.kommentaar); break;
                          case 10: regel << csvVeld(p.kommentaar2); break;
                          case 11: regel << csvVeld(p.kommentaar3); break;
                          case 12: regel << csvVeld(datum(p.toewijzingDatum)); break;
                          case 13: regel << getal(p.eenheden); break;
                          // The stored text is translated only at output; wxGetTranslation returns
                          // it unchanged when the catalog has no entry for it.
                          case 14: regel << csvVeld(wxGetTranslation(p.beschikbaarheid)); break;
                          default: break;
                          }
                      });
}

// ----------------------------------------------------------------- HTML

namespace
{
    // Gives two style elements, one for th and one for td, both tied to klasse so that other
    // tables on the page keep their look. The two branches set the same values and differ only in
    // the order of border and color.
    wxString stijlRegels(const wxString& klasse, bool project)
    {
        wxString s;
        s << H::maakTag(wxS("style")) << wxS(".") << klasse << wxS(" th {\n");
        if (project)
            s << wxS("font-family:Arial,Verdana,sans-serif;\nfont-size:1.5em;\nborder:2px solid SlateBlue;\ncolor:Blue;\n"
                     "background-color:DodgerBlue;\n");
        else
            s << wxS("font-family:Arial,Verdana,sans-serif;\nfont-size:1.5em;\ncolor:Blue;\nborder:2px solid SlateBlue;\n"
                     "background-color:DodgerBlue;\n");
        s << wxS("}\n") << H::maakTag(wxS("/style"));
        s << H::maakTag(wxS("style")) << wxS(".") << klasse
          << wxS(" td {\nfont-family:Arial,Verdana,sans-serif;\nfont-size:0.5em;\nborder:1px solid SlateBlue;\ncolor:Black;\n}\n")
          << H::maakTag(wxS("/style"));
        return s;
    }

    // Each export writes its pictures anew (an old file may show a picture
    // that has changed since); an img element has no end tag.
    wxString afbeeldingCel(const wxImage& beeld, const wxFileName& doel, const wxString& linkBasis)
    {
        {
            // Keeps the toolkit's own error messages quiet while saving; the inner block ends that
            // before the rest of the function runs. The caller learns of a failure from the empty
            // text.
            wxLogNull stil;
            if (!beeld.SaveFile(doel.GetFullPath(), wxBITMAP_TYPE_PNG))
                return wxString();
        }
        // Returns the complete cell, td included, so callers must not wrap it again. The link is
        // made from linkBasis and the file's name, never from the path on disk, and the size comes
        // from the picture itself.
        return wxS("<td><img src=") + H::citeer(linkBasis + wxS("/") + doel.GetFullName()) +
               wxString::Format(wxS(" alt=\"\" border=3 height=%d width=%d></td>\n"), beeld.GetHeight(), beeld.GetWidth());
    }

    // With stijl the text first gets a font tag, so it has to go into the cell by the function
    // that accepts markup; without it the plain cell function takes the bare text.
    wxString tekstCel(const wxString& tekst, bool stijl)
    {
        return stijl ? H::maakCelMetOpmaak(H::maakLettergrootte(tekst, 1)) : H::maakCel(tekst);
    }

    // Used for the project page only; the collection page writes its titles with maakKolomKop,
    // whatever stijl says.
    wxString kopCel(const wxString& tekst, bool stijl)
    {
        return stijl ? wxS("<th scope=\"col\">") + H::maakLettergrootte(tekst, 1) + wxS("</th>\n") : H::maakKolomKop(tekst);
    }

    // The tags are written out by hand here, so both texts go through maskeer separately before
    // they are put between them.
    wxString hoofdTitel(const wxString& soortTekst)
    {
        return wxS("<h1>") + H::maskeer(soortTekst) + wxS(" <i>") + H::maskeer(_("Morvik inventory management")) +
               wxS("</i></h1>\n");
    }

    wxString voet()
    {
        return wxS("<h6>") + H::maakLink(wxS("https://www.zembrel.example"), _("(C) 2013-2024 Zembrel Embedded Systemen"), true) +
               wxS("</h6>\n");
    }

    // The page's head and titles up to its table: the same frame for a
    // collection and a project, with their own texts.
    struct PaginaKop
    {
        wxString naamTekst;   // "Collection name :"
        // Must be the same class that is given to maakTabelBegin, otherwise the style rules match
        // no table.
        wxString tabelKlasse; // the table's style class
        // Chooses the branch in stijlRegels.
        bool projekt;
        wxString soortTekst;  // the main title's text
        int datumNiveau;      // heading level of the export date
    };

    // The order matters: page title, style rules, end of the head, then the visible titles, which
    // places the rules inside the head. With web the head and body tags are left out, while the
    // style rules still follow stijl.
    void schrijfPaginaKop(wxTextOutputStream& t, const PaginaKop& kop, const wxString& label, const wxString& dbNaam,
                          bool stijl, bool web)
    {
        if (!web)
            t << H::maakKop(kop.naamTekst + wxS(" ") + label);
        if (stijl)
            t << stijlRegels(kop.tabelKlasse, kop.projekt);
        if (!web)
            t << kopEinde << bodyBegin;
        t << hoofdTitel(kop.soortTekst) << wxS("\n");
        t << H::maakTitel(3, _("Exported data from database") + DesktopFunkties::tussenAanhalingstekens(dbNaam, true) +
                                 wxS(":") + DesktopFunkties::tussenAanhalingstekens(label, true) + wxS(".\n"));
        t << H::maakTitel(kop.datumNiveau, _("Export Date :") + wxS(" ") + wxDateTime::Now().Format(wxS("%x"))) << wxS("\n");
    }
}

bool MorvikGridBasis::exporteerHtml(const wxString& naam, const wxFileName& bestand)
{
    wxCriticalSectionLocker slot(querySlot);
    // The record for the heading is looked up here, because the rows alone do not say which
    // collection or project was asked for.
    if (modus == 0)
    {
        return naarHtml(verzamelingVoor(applikatie, naam), komponentRijen, bestand, true, false);
    }
    if (modus == 1)
    {
        return projektNaarHtml(projektVoor(applikatie, naam), projektOnderdeelRijen, bestand, true, false);
    }
    return false;
}

// Makes the picture folder, then the page, row by row, saving pictures as their cells come up. It
// takes no lock itself: exporteerHtml and drukAf hold querySlot around it, and another caller that
// passes the grid's own rows needs the same.
bool MorvikGridBasis::naarHtml(const Verzameling& verzameling, const KomponentLijst& rijen, const wxFileName& bestand,
                               bool stijl, bool web)
{
    const char* herkomst = "MorvikGridBasis::naarHtml";
    // Dots in the name become underscores for the folder: lijst.v2.html gets its pictures in
    // lijst_v2_Images next to it.
    wxString paginaNaam = bestand.GetName();
    paginaNaam.Replace(wxS("."), wxS("_"));
    const wxString mapNaam = paginaNaam + wxS("_Images");
    const wxString afbeeldingMap = bestand.GetPathWithSep() + mapNaam;
    // A relative link, so the page and its folder can be moved together; a web page gets the
    // server's address instead.
    wxString linkBasis = wxS("./") + mapNaam;
    if (web)
        linkBasis = wxS("http://") + geefHTTPServerAdres().geefAdresTekst(true) + wxS("/") + mapNaam;

    // Pictures only when a picture column shows.
    const bool metAfbeeldingen = isKolomZichtbaar(web, 3) || isKolomZichtbaar(web, 6);
    // Done before the page is opened, so a failure here leaves nothing half written. An existing
    // folder is used again.
    if (metAfbeeldingen && !wxDirExists(afbeeldingMap) && !wxFileName::Mkdir(afbeeldingMap, 0777, wxPATH_MKDIR_FULL))
    {
        DLOG_FOUT(herkomst)
        ("%s", _("Unable to create a directory for output of HTML file") +
                   DesktopFunkties::tussenAanhalingstekens(bestand.GetFullName(), true));
        return false;
    }

    UitvoerBestand uit(bestand);
    if (!uit.isOk())
    {
        meldSchrijfFout(herkomst, bestand);
        return false;
    }
    wxTextOutputStream& t = *uit;
    schrijfPaginaKop(t,
                     {_("Collection name :"), wxS("verzamelingtabel"), false, _("HTML collection output from"), 3},
                     verzameling.label, applikatie->geefDBNaam(true, false), stijl, web);

    // Filled once in the title loop and read for each row, so a row has the same columns as the
    // titles.
    bool getoond[VERZAMELING_KOLOMMEN];
    t << H::maakTabelBegin(wxS("verzamelingtabel")) << wxS("\n") << rijBegin << H::maakKolomKop(_("Index"));
    for (int i = 0; i < VERZAMELING_KOLOMMEN; ++i)
    {
        getoond[i] = isKolomZichtbaar(web, i);
        if (getoond[i] && static_cast<size_t>(i) < kolomTitels.size())
            t << H::maakKolomKop(zonderSorteerPijl(kolomTitels[static_cast<size_t>(i)]));
    }
    t << rijEinde;

    // The rows' own pictures only when the rows are the grid's (the
    // thumbnails are fetched row by row and not all kept).
    const bool eigenRijen = &rijen == &komponentRijen;
    AfbeeldingNamen namen;
    // Every row without a picture links to one shared placeholder file.
    // The generated names are lower case, so these cannot clash with them.
    std::map<int, wxString> vervangerCellen;
    Voortgang voortgang(rijen.GetCount(), ouderVan(GetView()), _("Writing the HTML file ..."));
    wxString regel;
    for (size_t j = 0; j < rijen.GetCount(); ++j)
    {
        const Komponent& k = rijen[j];
        regel.clear();
        regel << rijBegin << H::maakCel(wxString::Format(wxS("%zu"), j));
        for (int i = 0; i < VERZAMELING_KOLOMMEN; ++i)
        {
            if (!getoond[i])
                continue;
            switch (i)
            {
            case 0: regel << tekstCel(k.verzamelingLabel, stijl); break;
            case 1: regel << tekstCel(k.naam, stijl); break;
            case 2: regel << tekstCel(k.verpakking, stijl); break;
            case 4: regel << tekstCel(k.fabrikant, stijl); break;
            case 5: regel << tekstCel(k.streepjeskode, stijl); break;
            case 7: regel << tekstCel(k.lokatie, stijl); break;
            case 8: regel << tekstCel(DesktopFunkties::geheelGetalNaarTekst(k.aantal), stijl); break;
            case 9: regel << tekstCel(geld(k.eenheidprijs), stijl); break;
            case 10: regel << tekstCel(geld(static_cast<double>(k.aantal) * k.eenheidprijs), stijl); break;
            case 11: regel << tekstCel(k.beschrijving, stijl); break;
            // The address is both target and text of the link. The cell is built the same way with
            // and without stijl.
            case 12: regel << H::maakCelMetOpmaak(H::maakLink(k.url, k.url, true)) << wxS("\n"); break;
            case 13: regel << tekstCel(datum(k.maakDatum), stijl); break;
            case 3:
            case 6:
            {
                // Column 3, the item's picture, is kind 2; column 6, the barcode, is kind 3. The
                // placeholder and haalAfbeeldingOp use the same kind numbers.
                const int soort = i == 3 ? 2 : 3;
                const wxImage* beeld = nullptr;
                // haalAfbeeldingOp takes a row number of the grid, which would point at another
                // item if rijen were a different list. eigenRijen compares addresses, so a copy
                // with equal contents counts as foreign and uses the pictures in its own records.
                if (eigenRijen)
                    beeld = haalAfbeeldingOp(static_cast<int>(j), soort);
                else
                {
                    const wxImage& eigen = i == 3 ? k.afbeelding : k.streepjesAfbeelding;
                    beeld = eigen.IsOk() ? &eigen : &geefPlaatsVervanger(soort);
                }
                wxString cel;
                // Compared by address and not by contents; this needs geefPlaatsVervanger to
                // return the same object for a kind on each call.
                if (beeld == &geefPlaatsVervanger(soort))
                {
                    // The first row without a picture writes the placeholder file, later ones
                    // reuse the finished cell text. An empty text after a failed save is kept as
                    // well, so the save is not tried again for each row.
                    auto plaats = vervangerCellen.find(soort);
                    if (plaats == vervangerCellen.end())
                        plaats = vervangerCellen
                                     .emplace(soort, afbeeldingCel(*beeld,
                                                                   wxFileName(afbeeldingMap, soort == 2 ? wxS("GeenAfbeelding.png")
                                                                                                        : wxS("GeenStreepjesKode.png")),
                                                                   linkBasis))
                                     .first;
                    cel = plaats->second;
                }
                else if (beeld && beeld->IsOk())
                    cel = afbeeldingCel(*beeld, wxFileName(afbeeldingMap, namen.geef(k, i == 6)), linkBasis);
                // A picture that cannot be written leaves its cell empty,
                // never the row's later cells out of their columns.
                regel << (cel.empty() ? H::maakCel(wxString()) : cel);
                break;
            }
            default: break;
            }
        }
        regel << rijEinde;
        t << regel;
        if (!voortgang.werkBij(j))
        {
            uit.gooiWeg();
            meldAfgebroken(herkomst);
            return false;
        }
    }
    t << tabelEinde << wxS("\n\n");
    t << voet() << wxS("\n");
    // Closes what schrijfPaginaKop opened; both depend on web and have to change together.
    if (!web)
        t << bodyEinde << H::maakTag(wxS("/html"));
    if (!uit.sluit())
    {
        meldSchrijfFout(herkomst, bestand);
        return false;
    }
    return true;
}

// Same course as naarHtml, but a project has no picture columns, so there is no folder to make and
// the page is the only file written. The caller holds the lock here too.
bool MorvikGridBasis::projektNaarHtml(const Projekt& projekt, const ProjektOnderdeelLijst& rijen, const wxFileName& bestand,
                                      bool stijl, bool web)
{
    const char* herkomst = "MorvikGridBasis::projektNaarHtml";
    UitvoerBestand uit(bestand);
    if (!uit.isOk())
    {
        meldSchrijfFout(herkomst, bestand);
        return false;
    }
    wxTextOutputStream& t = *uit;
    schrijfPaginaKop(t, {_("Project name :"), wxS("projekttabel"), true, _("HTML project output from"), 6},
                     projekt.label, applikatie->geefDBNaam(true, false), stijl, web);

    bool getoond[PROJEKT_KOLOMMEN];
    t << H::maakTabelBegin(wxS("projekttabel")) << wxS("\n") << rijBegin << kopCel(_("Index"), stijl);
    for (int i = 0; i < PROJEKT_KOLOMMEN; ++i)
    {
        getoond[i] = isKolomZichtbaar(web, i);
        if (getoond[i] && static_cast<size_t>(i) < kolomTitels.size())
            t << kopCel(zonderSorteerPijl(kolomTitels[static_cast<size_t>(i)]), stijl);
    }
    t << rijEinde;

    Voortgang voortgang(rijen.GetCount(), ouderVan(GetView()), _("Writing the HTML file ..."));
    wxString regel;
    for (size_t j = 0; j < rijen.GetCount(); ++j)
    {
        const ProjektOnderdeel& p = rijen[j];
        regel.clear();
        regel << rijBegin << H::maakCel(wxString::Format(wxS("%zu"), j));
        for (int i = 0; i < PROJEKT_KOLOMMEN; ++i)
        {
            if (!getoond[i])
                continue;
            // Starts empty, so a column the switch does not know still gets a cell and the cells
            // after it stay under their titles.
            wxString tekst;
            switch (i)
            {
            // A row without its own label shows that of the project on the page; the CSV file
            // leaves such a cell empty.
            case 0: tekst = p.label.empty() ? projekt.label : p.label; break;
            case 1: tekst = p.verzameling; break;
            case 2: tekst = p.onderdeel; break;
            case 3: tekst = p.verpakking; break;
            case 4: tekst = p.fabrikant; break;
            case 5: tekst = p.lokatie; break;
            case 6: tekst = getal(p.aantal); break;
            case 7: tekst = getal(p.gebruikt); break;
            case 8: tekst = geld(p.gebruiktprijs); break;
            case 9: tekst = p.kommentaar; break;
            case 10: tekst = p.kommentaar2; break;
            case 11: tekst = p.kommentaar3; break;
            case 12: tekst = datum(p.toewijzingDatum); break;
            case 13: tekst = getal(p.eenheden); break;
            case 14: tekst = wxGetTranslation(p.beschikbaarheid); break;
            default: break;
            }
            regel << tekstCel(tekst, stijl);
        }
        regel << rijEinde;
        t << regel;
        if (!voortgang.werkBij(j))
        {
            uit.gooiWeg();
            meldAfgebroken(herkomst);
            return false;
        }
    }
    t << tabelEinde << wxS("\n");
    t << voet() << wxS("\n");
    t << bodyEinde << H::maakTag(wxS("/html"));
    if (!uit.sluit())
    {
        meldSchrijfFout(herkomst, bestand);
        return false;
    }
    return true;
}

// ------------------------------------------------------------- printing

namespace
{
    // A private folder (0700) for a printed page and its pictures.
    wxString maakPriveMap()
    {
        // mkdtemp replaces the six X's in place and therefore needs a writable buffer, which
        // data() of a non-const string gives. It picks an unused name and creates the folder in
        // one step.
        std::string sjabloon = std::string(wxFileName::GetTempDir().fn_str()) + "/MorvikAfdruk.XXXXXX";
        if (::mkdtemp(sjabloon.data()) == nullptr)
            return wxString();
        // Back to wxString with the file name conversion, so a temporary path with letters outside
        // ASCII keeps pointing at the same folder. The empty text above is the sign of failure
        // that drukPagina tests.
        return wxString(sjabloon.c_str(), wxConvFile);
    }
}

// Removes the folder of the last preview, if there is one. The test keeps a recursive delete from
// being run on an empty path, and the clear makes a second call do nothing.
void MorvikGridBasis::ruimVoorbeeldOp()
{
    if (!voorbeeldMap.empty())
        wxFileName::Rmdir(voorbeeldMap, wxPATH_RMDIR_RECURSIVE);
    voorbeeldMap.clear();
}

bool MorvikGridBasis::drukAf(const wxString& titel, bool voorbeeld)
{
    // Held until the page is printed or the preview has been started, since the rows are read from
    // the grid's own lists.
    wxCriticalSectionLocker slot(querySlot);
    // An empty view has nothing to print.
    if (modus == 0)
        return drukVerzamelingAf(titel, komponentRijen, voorbeeld);
    if (modus == 1)
        return drukProjektAf(titel, projektOnderdeelRijen, voorbeeld);
    // Reached only when modus is neither 0 nor 1; a collection or project without rows still
    // prints a page with just its titles.
    DLOG_WAARSCHUWING("MorvikGridBasis::drukAf")("%s", _("There is nothing to print in this view."));
    return false;
}

bool MorvikGridBasis::drukVerzamelingAf(const wxString& titel, const KomponentLijst& rijen, bool voorbeeld)
{
    // titel does double duty: it names the print job and is the name by which the collection is
    // looked up, so it cannot be a free text. The lambda may capture by reference because
    // drukPagina calls it before it returns.
    return drukPagina(titel, voorbeeld, [&](const wxFileName& pagina) {
        return naarHtml(verzamelingVoor(applikatie, titel), rijen, pagina, false, false);
    });
}

bool MorvikGridBasis::drukProjektAf(const wxString& titel, const ProjektOnderdeelLijst& rijen, bool voorbeeld)
{
    return drukPagina(titel, voorbeeld, [&](const wxFileName& pagina) {
        return projektNaarHtml(projektVoor(applikatie, titel), rijen, pagina, false, false);
    });
}

// Writes the page into a new private folder, hands it to the printer and then decides who removes
// that folder. schrijf must return false when the page is not complete; it has then given its own
// message, and nothing is printed.
bool MorvikGridBasis::drukPagina(const wxString& titel, bool voorbeeld, const std::function<bool(const wxFileName&)>& schrijf)
{
    const char* herkomst = "MorvikGridBasis::drukAf";
    // A page shown in an earlier preview is done with now.
    ruimVoorbeeldOp();
    const wxString map = maakPriveMap();
    if (map.empty())
    {
        DLOG_FOUT(herkomst)("%s", _("No temporary folder could be made for the page to print."));
        return false;
    }
    // The name differs by mode only. naarHtml puts its picture folder beside the page, so inside
    // map, and removing map clears both.
    const wxFileName pagina(map, modus == 0 ? wxS("MorvikVerzamelingGridData.html") : wxS("MorvikProjektGridData.html"));
    // Stays false when schrijf fails, which leads to the clean-up at the end without a second
    // message.
    bool gedrukt = false;
    if (schrijf(pagina))
    {
        // When drukNaad is set it takes the place of the printer, and its result counts as the
        // outcome of the printing.
        if (drukNaad)
            gedrukt = drukNaad(pagina.GetFullPath(), voorbeeld);
        else if (auto* app = dynamic_cast<DesktopApp*>(wxTheApp);
                 app && dynamic_cast<DesktopHtmlPrinter*>(app->geefHtmlPrinter()))
        {
            // The condition above has already tested this type. When the application or its
            // printer is of another type, gedrukt stays false and the error below is reported.
            auto* printer = static_cast<DesktopHtmlPrinter*>(app->geefHtmlPrinter());
            printer->SetName(titel);
            printer->GetPrintData()->SetOrientation(wxLANDSCAPE);
            // The page as the UTF-8 it was written in: the toolkit reads a
            // file without an old-style charset header as Latin-1.
            wxString html;
            wxFile bestand(pagina.GetFullPath());
            // The folder goes along as the base for the page's relative "./" picture links. A file
            // that cannot be opened or decoded leaves gedrukt false.
            if (bestand.IsOpened() && bestand.ReadAll(&html, wxConvUTF8))
                gedrukt = printer->drukAf(html, map + wxS("/"), voorbeeld);
            // Cancel in the print dialog is a choice of the user, so it gives no error message.
            // This return skips the clean-up at the end, which is why the folder is removed here.
            if (!gedrukt && !voorbeeld && wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
            {
                wxFileName::Rmdir(map, wxPATH_RMDIR_RECURSIVE);
                return false;
            }
        }
        if (!gedrukt)
            DLOG_FOUT(herkomst)("%s", _("Printing error.No print output generated."));
    }
    // The preview frame reads the page and its pictures while it is open.
    if (voorbeeld && gedrukt)
        voorbeeldMap = map;
    else
        wxFileName::Rmdir(map, wxPATH_RMDIR_RECURSIVE);
    // By now the folder is either gone or held in voorbeeldMap, where the next drukPagina has
    // ruimVoorbeeldOp remove it.
    return gedrukt;
}
