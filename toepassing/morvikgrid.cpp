/*
 * Holds the rows, column titles, thumbnails, colours and filter settings behind a grid whose state
 * is modus: collection items (0), project lines (1) or nothing (2). A switch through zetModus puts
 * the old titles aside, empties the old row list and the picture bookkeeping, and leaves the shown
 * row count at zero until a query fills it. Row access is checked by controleerRij against the
 * list of the current mode. Image cells go through haalAfbeeldingOp, which answers from the row,
 * the placeholder or the application object and spreads costly decoding over later turns of the
 * event loop. That delayed work and the recomputed totals are queued by roepLaterAan and lapse
 * with the table.
 */
#include "morvikgrid.h"

#include "desktopLog.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"

#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include <algorithm>

// Points at the table constructed last; the destructor clears it only when it still points at the
// table being destroyed.
MorvikGridBasis* morvikGridTabel = nullptr;

namespace
{
    // Filler that brings a title list up to its full length before titles are written by index; it
    // is the visible word, not an empty string.
    const wxString leeg = wxS("leeg");

    // One column of a layout: the title is kept untranslated, the field is empty for picture
    // columns, and soort holds a KolomSoort value.
    struct KolomDefinitie
    {
        const char* titel;
        const char* veld;
        int32_t soort;
    };

    // Default titles are marked for translation here and translated when
    // the table is built.
    const KolomDefinitie verzamelingKolommen[MorvikGridBasis::VERZAMELING_KOLOMMEN] = {
        {wxTRANSLATE("Collection"), "verzameling", 2},
        {wxTRANSLATE("Name"), "naam", 1},
        {wxTRANSLATE("Packaging"), "verpakking", 1},
        {wxTRANSLATE("Image"), "", 3},
        {wxTRANSLATE("Manufacturer"), "fabrikant", 0},
        {wxTRANSLATE("Part Number"), "streepjeskode", 0},
        {wxTRANSLATE("Bar code"), "", 3},
        {wxTRANSLATE("Location"), "lokatie", 0},
        {wxTRANSLATE("Quantity"), "aantal", 0},
        {wxTRANSLATE("Unit Value"), "eenheidprijs", 0},
        {wxTRANSLATE("Total Value"), "waarde", 2},
        {wxTRANSLATE("Description"), "beschrijving", 0},
        {wxTRANSLATE("Hyperlink"), "url", 0},
        {wxTRANSLATE("Intro Date"), "maakDatum", 2},
    };

    // An entry's position is its column number, here and in the collection layout above. Later
    // code uses those numbers literally, such as 8 for the cost price and 9 to 11 for the
    // commentary columns, so moving an entry means changing them too.
    const KolomDefinitie projektKolommen[MorvikGridBasis::PROJEKT_KOLOMMEN] = {
        {wxTRANSLATE("Project"), "projektnaam", 2},
        {wxTRANSLATE("Collection"), "verzameling", 2},
        {wxTRANSLATE("Name"), "onderdeel", 2},
        {wxTRANSLATE("Secondary Descriptor"), "verpakking", 2},
        {wxTRANSLATE("Third descriptor"), "fabrikant", 2},
        {wxTRANSLATE("Fourth descriptor"), "lokatie", 2},
        {wxTRANSLATE("Quantity available"), "aantal", 2},
        {wxTRANSLATE("Quantity used"), "gebruikt", 0},
        {wxTRANSLATE("Cost price"), "gebruiktprijs", 2},
        {wxTRANSLATE("Commentary"), "kommentaar", 0},
        {wxTRANSLATE("Remark 1"), "kommentaar2", 0},
        {wxTRANSLATE("Remark 2"), "kommentaar3", 0},
        {wxTRANSLATE("Assignment Date"), "toewijzingDatum", 2},
        {wxTRANSLATE("Number of units"), "eenheden", 2},
        {wxTRANSLATE("Availability"), "beschikbaarheid", 2},
    };

    // The suffix of a price title, such as " (EUR)". The leading blank is put there whatever the
    // symbol is, so callers append the result directly to the title.
    wxString valutaTekst(const wxString& symbool)
    {
        return wxS(" ") + SQLite3Basis::plaatsTussenHaakjes(symbool);
    }

    // A type with fewer field names than the layout asks for gives an empty title instead of a
    // read past the end of the list.
    wxString vertaalVeldNaam(const ToepassingSoort& soort, size_t n)
    {
        return n < soort.veldNamen.size() ? wxGetTranslation(soort.veldNamen[n]) : wxString();
    }

    // The "no picture" placeholder of a cell size, drawn once.
    wxImage tekenPlaatsVervanger(int breedte, int hoogte)
    {
        wxBitmap bitmap(breedte, hoogte, 24);
        {
            // The inner block ends the life of the drawing context, which releases the bitmap
            // before it is converted to an image below.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(wxPen(wxColour(180, 180, 180), 1));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(2, 2, breedte - 4, hoogte - 4);
            wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
            font.SetPointSize(8);
            font.SetWeight(wxFONTWEIGHT_BOLD);
            dc.SetFont(font);
            dc.SetTextForeground(wxColour(140, 140, 140));
            // A cell more than twice as wide as it is high takes the text on one line: 100 by 40
            // does, 80 by 40 does not and gets two lines.
            const wxString tekst = breedte > 2 * hoogte ? wxString(wxS("NO IMAGE AVAILABLE"))
                                                        : wxString(wxS("NO IMAGE\nAVAILABLE"));
            dc.DrawLabel(tekst, wxRect(0, 0, breedte, hoogte), wxALIGN_CENTRE);
        }
        wxImage beeld = bitmap.ConvertToImage();
        // A drawn image has no file type of its own, as a loaded one would; this gives it one for
        // code that asks.
        beeld.SetType(wxBITMAP_TYPE_PNG);
        return beeld;
    }

    // Packs row and kind into one map key, the kind in the lowest two bits: row 5 with kind 3
    // gives 5 * 4 + 3 = 23. The row is widened to 64 bits before the shift, so a high row number
    // cannot overflow.
    int64_t afbeeldingSleutel(int rij, int soort)
    {
        return (static_cast<int64_t>(rij) << 2) | (soort & 3);
    }

    // The bit of a kind in geenAfbeelding. Anything but 2 counts as the bar-code picture, the same
    // folding the picture methods apply to their argument.
    uint8_t afbeeldingBit(int soort)
    {
        return soort == 2 ? 1 : 2;
    }
}

// Starts in the empty mode and prepares only the default titles, fields and kinds; kolomTitels
// stays empty until zetModus picks a layout. The application may be null here. Both column masks
// start with all 16 bits set, enough to show the 14 and 15 columns of the layouts.
MorvikGridBasis::MorvikGridBasis(MorvikApplikatie* applikatie, MorvikVensterHaak* hoofdVenster)
    : SQLite3GridTableBase(applikatie, wxEmptyString),
      applikatie(applikatie),
      hoofdVenster(hoofdVenster),
      datumModus(0),
      aantalFilter1(0),
      aantalFilter2(0),
      aantalOperator1(0),
      aantalOperator2(0),
      aantalVerbinding(0),
      afbeeldingFilter(0),
      streepjesAfbeeldingFilter(0),
      verpakkingUitsluiten(false),
      fabrikantUitsluiten(false),
      lokatieUitsluiten(false),
      beschikbaarheidFilter(5),
      beschikbaarheidModus(0),
      modus(2),
      batchModus(false),
      gewijzigd(false),
      verzamelingKolommenMasker(0xFFFF),
      projektKolommenMasker(0xFFFF),
      querySlot(wxCRITSEC_DEFAULT),
      getoondeRijen(0),
      decodeerBeurt(0),
      beurtGepland(false),
      levend(std::make_shared<bool>(true)),
      beschikbaarheidAttributen{},
      celTypenGeregistreerd(false)
{
    totalen.wis();
    morvikGridTabel = this;

    const wxString valuta = valutaTekst(applikatie ? applikatie->geefValuta().geefSymbool() : wxString());
    for (const KolomDefinitie& kolom : verzamelingKolommen)
    {
        verzamelingKolomTitelsStandaard.Add(wxGetTranslation(kolom.titel));
        verzamelingKolomVelden.Add(wxString::FromUTF8(kolom.veld));
    }
    // Columns 9 and 10 are the unit and total value, so their default titles carry the currency;
    // column 8, the cost price, gets the same in the project layout below.
    verzamelingKolomTitelsStandaard[9] += valuta;
    verzamelingKolomTitelsStandaard[10] += valuta;
    for (const KolomDefinitie& kolom : projektKolommen)
    {
        projektKolomTitelsStandaard.Add(wxGetTranslation(kolom.titel));
        projektKolomVelden.Add(wxString::FromUTF8(kolom.veld));
    }
    projektKolomTitelsStandaard[8] += valuta;
    for (size_t i = 0; i < verzamelingKolomSoorten.size(); ++i)
        verzamelingKolomSoorten[i] = verzamelingKolommen[i].soort;
    for (size_t i = 0; i < projektKolomSoorten.size(); ++i)
        projektKolomSoorten[i] = projektKolommen[i].soort;

    // Runs from ample to too little; the order must stay, since the words are used by index.
    static const char* const woorden[5] = {"Abundant", "More than sufficient", "Satisfactory", "Just for one unit",
                                           "Insufficient"};
    for (size_t i = 0; i < beschikbaarheidWoorden.size(); ++i)
        beschikbaarheidWoorden[i] = wxGetTranslation(woorden[i]);
}

// Stops the server side and clears the print preview while the members they use still exist. The
// flag levend goes with the members afterwards, and that makes work still queued by roepLaterAan
// do nothing.
MorvikGridBasis::~MorvikGridBasis()
{
    ruimHTTPServerOp();
    ruimVoorbeeldOp();
    geefAttributenVrij();
    if (morvikGridTabel == this)
        morvikGridTabel = nullptr;
}

// ------------------------------------------------------------ wxGridTableBase

int MorvikGridBasis::GetNumberRows()
{
    // Gives the count the view was last told, not the size of the row list. wxGrid keeps a row
    // count of its own, and the two have to agree even while a list is being refilled.
    return modus == 2 ? 0 : getoondeRijen;
}

int MorvikGridBasis::GetNumberCols()
{
    return static_cast<int>(kolomTitels.size());
}

wxString MorvikGridBasis::GetColLabelValue(int col)
{
    return geefKolomTitel(col);
}

void MorvikGridBasis::SetColLabelValue(int col, const wxString& label)
{
    // A column outside the current titles is ignored, which in the empty mode without titles means
    // every column.
    if (col >= 0 && static_cast<size_t>(col) < kolomTitels.size())
        kolomTitels[static_cast<size_t>(col)] = label;
}

// wxGrid lets a long text run on into empty cells beside it, so a picture cell that called itself
// empty could be drawn over by its neighbour.
bool MorvikGridBasis::IsEmptyCell(int row, int col)
{
    // Image cells draw a picture even though they have no text.
    if (modus == 0 && (col == 3 || col == 6) && controleerRij(row) == 0)
        return false;
    return GetValue(row, col).empty();
}

// ---------------------------------------------------------- mode and titles

void MorvikGridBasis::zetModus(int32_t nieuweModus)
{
    // The rows go: an edit still open is ended while its row is there.
    sluitEditor(GetView());
    // Puts the titles of the mode being left aside as they stand, with anything the window or a
    // project added, so they return with the mode. Leaving the empty mode has nothing to save;
    // there the defaults fill whichever list was never set. This must come before kolomTitels is
    // cleared.
    switch (modus)
    {
    case 0:
        verzamelingKolomTitels = kolomTitels;
        komponentRijen.Clear();
        break;
    case 1:
        projektKolomTitels = kolomTitels;
        projektOnderdeelRijen.Clear();
        break;
    default:
        if (verzamelingKolomTitels.empty())
            verzamelingKolomTitels = verzamelingKolomTitelsStandaard;
        if (projektKolomTitels.empty())
            projektKolomTitels = projektKolomTitelsStandaard;
        break;
    }
    // The picture bookkeeping goes by row number, and the same numbers will soon mean other
    // records; a leftover entry would drop or mark the picture of the wrong row.
    vergeetAfbeeldingen();
    geenAfbeelding.clear();
    kolomTitels.Clear();

    // Index into the background colours: 1 for a database opened read-only, otherwise 0.
    const int leesIndex = applikatie && applikatie->isAlleenLezen() ? 1 : 0;
    switch (nieuweModus)
    {
    case 0:
        kolomTitels = verzamelingKolomTitels;
        zetViewAchtergrond(verzamelingAchtergrond[static_cast<size_t>(leesIndex)]);
        break;
    case 1:
        kolomTitels = projektKolomTitels;
        zetViewAchtergrond(projektAchtergrond[static_cast<size_t>(leesIndex)]);
        break;
    default:
        // For the empty mode the view is adjusted at once instead of at the next query, and both
        // row lists go, whichever mode was left.
        pasRijenAan(0);
        komponentRijen.Clear();
        projektOnderdeelRijen.Clear();
        break;
    }
    // The rows of the old mode are gone; the view learns it at the next query.
    getoondeRijen = 0;
    // Changed last, because the steps above, ending an open edit among them, still have to see the
    // old mode with its rows.
    modus = nieuweModus;
}

// Answers for the current mode only: column 14 is a fixed column in mode 1 but KOLOM_GEEN in mode
// 0, whose layout ends at 13. In the empty mode the answer is KOLOM_GEEN for any column.
int MorvikGridBasis::geefKolomSoort(int kolom) const
{
    if (kolom < 0)
        return KOLOM_GEEN;
    if (modus == 0 && kolom < VERZAMELING_KOLOMMEN)
        return verzamelingKolomSoorten[static_cast<size_t>(kolom)];
    if (modus == 1 && kolom < PROJEKT_KOLOMMEN)
        return projektKolomSoorten[static_cast<size_t>(kolom)];
    return KOLOM_GEEN;
}

wxString MorvikGridBasis::geefKolomTitel(int kolom) const
{
    if (kolom < 0 || static_cast<size_t>(kolom) >= kolomTitels.size())
        return wxString();
    return kolomTitels[static_cast<size_t>(kolom)];
}

// Works on its own copy of the title and removes the arrows wherever they stand. Nothing else is
// trimmed, so a blank in front of the arrow stays.
wxString MorvikGridBasis::zonderSorteerPijl(wxString titel)
{
    // The two sideways arrows are never part of a title either.
    static const wxString pijlen = wxString::FromUTF8("\u2193\u2191\u2190\u2192");
    for (const wxUniChar pijl : pijlen)
        titel.Replace(wxString(pijl), wxEmptyString);
    return titel;
}

wxString MorvikGridBasis::geefKolomVeld(int32_t welkeModus, int kolom) const
{
    // Any mode other than 0 picks the project list at first; the test that follows then turns away
    // modes outside 0 and 1, so the reference is harmless until it is read.
    const wxArrayString& velden = welkeModus == 0 ? verzamelingKolomVelden : projektKolomVelden;
    if (welkeModus < 0 || welkeModus > 1 || kolom < 0 || static_cast<size_t>(kolom) >= velden.size())
        return wxString();
    return velden[static_cast<size_t>(kolom)];
}

// The type's field names are not in column order: names 0, 1, 2, 4 and 3 go to columns 1, 2, 4, 5
// and 7. Columns 0, 3, 6, 8, 11 and 12 are left as they are. A short list is first filled up, so
// the writes by index stay inside it.
void MorvikGridBasis::vulVerzamelingKolomTitels(wxArrayString& titels, const ToepassingSoort& soort,
                                                const wxString& valutaSymbool)
{
    while (titels.size() < static_cast<size_t>(VERZAMELING_KOLOMMEN))
        titels.Add(leeg);
    const wxString valuta = valutaTekst(valutaSymbool);
    titels[1] = vertaalVeldNaam(soort, 0);
    titels[2] = vertaalVeldNaam(soort, 1);
    titels[4] = vertaalVeldNaam(soort, 2);
    titels[5] = vertaalVeldNaam(soort, 4);
    titels[7] = vertaalVeldNaam(soort, 3);
    titels[9] = _("Unit Price") + valuta;
    titels[10] = _("Total Value") + valuta;
    titels[13] = _("Intro Date");
}

void MorvikGridBasis::zetVerzamelingKolomTitels(const ToepassingSoort& soort)
{
    const size_t nodig = modus == 0 ? VERZAMELING_KOLOMMEN : PROJEKT_KOLOMMEN;
    while (kolomTitels.size() < nodig)
        kolomTitels.Add(leeg);
    const wxString symbool = applikatie ? applikatie->geefValutaSymbool(wxEmptyString) : wxString();
    const wxString valuta = valutaTekst(symbool);
    if (modus == 0)
        vulVerzamelingKolomTitels(kolomTitels, soort, symbool);
    else if (modus == 1)
    {
        // In the project layout the first four field names do follow the column order, 0 to 3 into
        // columns 2 to 5; the fifth has no column here.
        kolomTitels[2] = vertaalVeldNaam(soort, 0);
        kolomTitels[3] = vertaalVeldNaam(soort, 1);
        kolomTitels[4] = vertaalVeldNaam(soort, 2);
        kolomTitels[5] = vertaalVeldNaam(soort, 3);
        // Setting the bare title first drops whatever stood behind the old currency;
        // zetKostprijsTitel would otherwise carry that tail over into the new title.
        kolomTitels[8] = _("Cost price");
        zetKostprijsValuta();
    }
}

void MorvikGridBasis::zetKostprijsValuta()
{
    if (!applikatie)
        return;
    // With several symbols the join below passes a null escape character, so wxJoin puts no
    // backslash before a comma that is part of a symbol.
    const wxArrayString symbolen = applikatie->geefValutaSymbolen(wxEmptyString);
    if (symbolen.size() < 2)
    {
        zetKostprijsTitel(symbolen.empty() ? wxString() : symbolen[0]);
        return;
    }
    // Several: [EUR,$].
    zetKostprijsTitel(wxS("[") + wxJoin(symbolen, wxS(','), wxS('\0')) + wxS("]"));
}

// Replaces the currency and keeps what follows the first closing bracket, such as a sort mark:
// "Cost price (EUR) x" with the symbol $ becomes "Cost price ($) x". Without a bracket there is no
// tail to keep. Nothing happens while fewer than 12 titles are loaded, as in the empty mode at the
// start.
void MorvikGridBasis::zetKostprijsTitel(const wxString& symbool)
{
    if (kolomTitels.size() < 12)
        return;
    const wxString oud = kolomTitels[8];
    const int sluit = oud.Find(wxS(')'));
    const wxString staart = sluit == wxNOT_FOUND ? wxString() : oud.Mid(static_cast<size_t>(sluit) + 1);
    kolomTitels[8] = _("Cost price") + valutaTekst(symbool) + staart;
    while (projektKolomTitels.size() < PROJEKT_KOLOMMEN)
        projektKolomTitels.Add(leeg);
    // The saved project titles get the new text too, after being filled up so that index 8 exists.
    projektKolomTitels[8] = kolomTitels[8];
}

// Puts the project's own labels over the three commentary columns, then saves the whole title list
// so that they survive a change of mode.
void MorvikGridBasis::zetProjektKommentaarTitels(const Projekt& projekt)
{
    if (kolomTitels.size() < 12)
        return;
    kolomTitels[9] = projekt.kommentaarLabel;
    kolomTitels[10] = projekt.kommentaar2Label;
    kolomTitels[11] = projekt.kommentaar3Label;
    projektKolomTitels = kolomTitels;
}

// Undoes zetProjektKommentaarTitels: columns 9 to 11 get their default titles back, and other
// titles such as the cost price with its currency stay.
void MorvikGridBasis::herstelProjektKommentaarTitels()
{
    if (kolomTitels.size() < 12)
        return;
    for (size_t i = 9; i <= 11; ++i)
        kolomTitels[i] = projektKolomTitelsStandaard[i];
    projektKolomTitels = kolomTitels;
}

void MorvikGridBasis::zetKolommenBewerkbaar(bool bewerkbaar)
{
    for (size_t kolom = 0; kolom < kolomTitels.size(); ++kolom)
        zetKolomBewerkbaar(static_cast<int>(kolom), bewerkbaar);
}

// Does nothing while the current mode has no rows, so it has to be called again once a query has
// filled them.
void MorvikGridBasis::zetKolomBewerkbaar(int kolom, bool bewerkbaar)
{
    wxGrid* grid = GetView();
    if (!grid || aantalInModus() == 0 || kolom < 0 || static_cast<size_t>(kolom) >= kolomTitels.size())
        return;
    const wxFont standaard = grid->GetDefaultCellFont();
    // Asks the provider for the attribute set on the column alone, not for one merged from row,
    // cell and column. The result comes with a reference that must be released.
    wxGridCellAttr* attr = GetAttrProvider() ? GetAttrProvider()->GetAttr(0, kolom, wxGridCellAttr::Col) : nullptr;
    if (!attr)
    {
        attr = new wxGridCellAttr;
        // A new attribute starts with one reference and SetColAttr takes that one over; the extra
        // one is for this method. Found or new, exactly one reference is therefore left for the
        // DecRef at the end.
        attr->IncRef();
        grid->SetColAttr(kolom, attr);
    }
    attr->SetReadOnly(!bewerkbaar);
    if (bewerkbaar)
        attr->SetFont(standaard);
    else
    {
        // Changes a copy, so the grid's default font stays as it is; the light italic face tells
        // the user that a column cannot be edited.
        wxFont schuin = standaard;
        schuin.SetStyle(wxFONTSTYLE_ITALIC);
        schuin.SetNumericWeight(300);
        attr->SetFont(schuin);
    }
    attr->DecRef();
}

// -------------------------------------------------------------- rows, records

size_t MorvikGridBasis::aantalInModus() const
{
    // The real size of the row list, which can differ from getoondeRijen until the view has been
    // told.
    if (modus == 0)
        return komponentRijen.GetCount();
    if (modus == 1)
        return projektOnderdeelRijen.GetCount();
    return 0;
}

// Returns 0 for a row that exists and 2 for one that does not, so the result must be compared with
// 0 and not used as a truth value. In the empty mode no row exists.
int MorvikGridBasis::controleerRij(int rij) const
{
    return rij >= 0 && static_cast<size_t>(rij) < aantalInModus() ? 0 : 2;
}

wxString MorvikGridBasis::geefRijSleutel(int rij) const
{
    if (controleerRij(rij) != 0)
        return wxString();
    // Within a collection name and package are one record, within a
    // project one item of a collection is one line (all projects combined
    // show several). Each part with its length: no two keys run together.
    wxString sleutel;
    // "ab" and "c" give "2:ab1:c" while "a" and "bc" give "1:a2:bc"; simply joined, both would
    // read "abc".
    auto deel = [&sleutel](const wxString& tekst) { sleutel << tekst.length() << wxS(':') << tekst; };
    if (modus == 0)
    {
        const Komponent& k = komponentRijen[static_cast<size_t>(rij)];
        for (const wxString& tekst : {wxString(k.verzameling), wxString(k.naam), wxString(k.verpakking)})
            deel(tekst);
        return sleutel;
    }
    const ProjektOnderdeel& lijn = projektOnderdeelRijen[static_cast<size_t>(rij)];
    for (const wxString* tekst : {&lijn.naam, &lijn.label, &lijn.verzameling, &lijn.onderdeel, &lijn.verpakking})
        deel(*tekst);
    return sleutel;
}

int MorvikGridBasis::geefAantalRijen(int lijst) const
{
    if (modus == 0)
        return static_cast<int>(lijst == 0 ? komponentRijen.GetCount() : webKomponentRijen.GetCount());
    if (modus == 1)
        return static_cast<int>(lijst == 0 ? projektOnderdeelRijen.GetCount() : webProjektOnderdeelRijen.GetCount());
    return 0;
}

// Goes by the mode given and not by the one shown, so room can be made for either kind of row.
// Other list or mode numbers are ignored.
void MorvikGridBasis::reserveerRijen(int lijst, int32_t welkeModus, size_t n)
{
    if (welkeModus == 0 && (lijst == 0 || lijst == 1))
    {
        KomponentLijst& rijen = lijst == 0 ? komponentRijen : webKomponentRijen;
        rijen.Shrink();
        rijen.reserve(n);
    }
    else if (welkeModus == 1 && (lijst == 0 || lijst == 1))
    {
        ProjektOnderdeelLijst& rijen = lijst == 0 ? projektOnderdeelRijen : webProjektOnderdeelRijen;
        rijen.Shrink();
        rijen.reserve(n);
    }
}

// Without any row there is no record to give: the caller's stays as it was.
void MorvikGridBasis::geefKomponent(Komponent& komponent, int rij) const
{
    if (komponentRijen.IsEmpty())
        return;
    // A row outside the list yields the first record, not a failure; a caller that needs one exact
    // row has to ask controleerRij first.
    komponent = komponentRijen[controleerRij(rij) == 0 ? static_cast<size_t>(rij) : 0];
}

// The pointer leads into the row list itself, so changes through it change the shown row, and it
// must not be kept across a query or a change of mode. Null only when the list is empty; a row
// outside it gives the first record.
Komponent* MorvikGridBasis::geefKomponentPtr(int rij)
{
    if (komponentRijen.IsEmpty())
        return nullptr;
    return &komponentRijen[controleerRij(rij) == 0 ? static_cast<size_t>(rij) : 0];
}

void MorvikGridBasis::geefProjektOnderdeel(ProjektOnderdeel& lijn, int rij) const
{
    if (projektOnderdeelRijen.IsEmpty())
        return;
    lijn = projektOnderdeelRijen[controleerRij(rij) == 0 ? static_cast<size_t>(rij) : 0];
}

// Follows the same rules as geefKomponentPtr: a pointer into the live list, the first line for a
// row outside it, null for an empty list.
ProjektOnderdeel* MorvikGridBasis::geefProjektOnderdeelPtr(int rij)
{
    if (projektOnderdeelRijen.IsEmpty())
        return nullptr;
    return &projektOnderdeelRijen[controleerRij(rij) == 0 ? static_cast<size_t>(rij) : 0];
}

void MorvikGridBasis::vervangKomponent(int rij, const Komponent& komponent)
{
    if (modus != 0 || controleerRij(rij) != 0)
        return;
    Komponent& doel = komponentRijen[static_cast<size_t>(rij)];
    // The row keeps its thumbnails: the record given carries full pictures
    // or none, and neither belongs in the grid's cache.
    const wxImage afbeelding = doel.afbeelding;
    const wxImage streepjes = doel.streepjesAfbeelding;
    doel = komponent;
    doel.afbeelding = afbeelding;
    doel.streepjesAfbeelding = streepjes;
    planTotalen();
}

void MorvikGridBasis::vervangProjektOnderdeel(int rij, const ProjektOnderdeel& lijn)
{
    if (modus != 1 || controleerRij(rij) != 0)
        return;
    projektOnderdeelRijen[static_cast<size_t>(rij)] = lijn;
    planTotalen();
}

void MorvikGridBasis::planTotalen()
{
    if (totalenGepland)
        return;
    // Set before the work is handed over: without a view roepLaterAan runs it at once and the work
    // clears the flag, so setting it afterwards would block every later request.
    totalenGepland = true;
    // By the time this runs the database may be closed or the mode changed, so both are tested
    // again. The flag is cleared first, so a return on that test does not keep later changes from
    // being counted.
    roepLaterAan([this] {
        totalenGepland = false;
        if (!applikatie || !applikatie->isOpen() || (modus != 0 && modus != 1))
            return;
        totalen = modus == 0 ? applikatie->geefVerzamelingTotalen(komponentRijen, laatsteWaar, wxEmptyString)
                             : applikatie->geefProjektTotalen(projektOnderdeelRijen, laatsteWaar, wxEmptyString);
        if (hoofdVenster)
            hoofdVenster->toonTotalen();
    });
}

// Gives a new list that the caller has to delete; later changes to the grid's rows do not reach
// it.
KomponentLijst* MorvikGridBasis::kopieerKomponentRijen() const
{
    return new KomponentLijst(komponentRijen);
}

ProjektOnderdeelLijst* MorvikGridBasis::kopieerProjektRijen() const
{
    return new ProjektOnderdeelLijst(projektOnderdeelRijen);
}

// Walks the rows in order and gives the first whose key matches, or -1 when there is none.
int MorvikGridBasis::vindKomponent(const Komponent& komponent) const
{
    for (size_t i = 0; i < komponentRijen.GetCount(); ++i)
        if (komponentRijen[i].vergelijkSleutel(komponent, true))
            return static_cast<int>(i);
    return -1;
}

// ------------------------------------------------------------------ selection

bool MorvikGridBasis::heeftSelektie() const
{
    wxGrid* grid = GetView();
    return grid && !grid->GetSelectedRows().empty();
}

// Gives a new list owned by the caller, empty rather than null when nothing is selected. Each
// selected row is checked against the list itself, since the view may still mark rows that the
// list no longer has.
KomponentLijst* MorvikGridBasis::geefGeselekteerdeKomponenten() const
{
    auto* lijst = new KomponentLijst;
    if (wxGrid* grid = GetView())
        for (int rij : grid->GetSelectedRows())
            if (rij >= 0 && static_cast<size_t>(rij) < komponentRijen.GetCount())
                lijst->Add(komponentRijen[static_cast<size_t>(rij)]);
    return lijst;
}

ProjektOnderdeelLijst* MorvikGridBasis::geefGeselekteerdeProjektOnderdelen() const
{
    auto* lijst = new ProjektOnderdeelLijst;
    if (wxGrid* grid = GetView())
        for (int rij : grid->GetSelectedRows())
            if (rij >= 0 && static_cast<size_t>(rij) < projektOnderdeelRijen.GetCount())
                lijst->Add(projektOnderdeelRijen[static_cast<size_t>(rij)]);
    return lijst;
}

// Takes the first row in the order wxGrid reports them. Without a selection the caller's record
// stays as it was.
void MorvikGridBasis::geefEersteGeselekteerdeKomponent(Komponent& komponent) const
{
    std::unique_ptr<KomponentLijst> lijst(geefGeselekteerdeKomponenten());
    if (!lijst->IsEmpty())
        komponent = lijst->Item(0);
}

// ------------------------------------------------------------------- pictures

const wxImage& MorvikGridBasis::geefPlaatsVervanger(int soort)
{
    // Drawn at the first call and kept for the rest of the run, so that call has to come when the
    // toolkit can already draw.
    static const wxImage komponent =
        tekenPlaatsVervanger(MorvikKomponentAfbeeldingRenderer::BREEDTE, MorvikKomponentAfbeeldingRenderer::HOOGTE);
    static const wxImage streepjes =
        tekenPlaatsVervanger(MorvikStreepjesAfbeeldingRenderer::BREEDTE, MorvikStreepjesAfbeeldingRenderer::HOOGTE);
    return soort == 2 ? komponent : streepjes;
}

const wxImage* MorvikGridBasis::haalAfbeeldingOp(int rij, int soort, bool tekenen)
{
    if (modus != 0 || controleerRij(rij) != 0)
        return nullptr;
    Komponent& komponent = komponentRijen[static_cast<size_t>(rij)];
    wxImage& afbeelding = soort == 2 ? komponent.afbeelding : komponent.streepjesAfbeelding;
    const int afbeeldingSoort = soort == 2 ? 2 : 3;
    if (afbeelding.IsOk())
    {
        // Counts as a use: the picture moves to the recent end of the list and is dropped later
        // than the others.
        onthoudAfbeelding(rij, afbeeldingSoort);
        return &afbeelding;
    }
    // A picture known not to be stored is answered with the placeholder, without asking the
    // application again at every paint.
    if (geenAfbeelding.size() > static_cast<size_t>(rij) && (geenAfbeelding[static_cast<size_t>(rij)] & afbeeldingBit(afbeeldingSoort)))
        return &geefPlaatsVervanger(afbeeldingSoort);

    // A thumbnail the cache does not hold yet means decoding the full
    // picture: a paint does only a few, the rest follow right after it.
    if (tekenen && GetView() && !applikatie->heeftAfbeelding(komponent, afbeeldingSoort))
    {
        // With a limit of 4, the fifth undecoded cell of a paint is queued and gives null. A
        // queued cell is sure to get its turn, because the first decode that raised the counter
        // also planned the pass that resets it.
        if (decodeerBeurt >= DECODEER_PER_BEURT)
        {
            uitgesteldeAfbeeldingen.emplace_back(rij, afbeeldingSoort);
            return nullptr;
        }
        ++decodeerBeurt;
        if (!beurtGepland)
        {
            beurtGepland = true;
            roepLaterAan([this] { maakUitgesteldeAfbeeldingen(); });
        }
    }

    // The thumbnail cache makes a missing thumbnail once from the stored
    // picture; 1 means there is no picture of this kind at all.
    wxImage gelezen;
    const int resultaat = applikatie->queryAfbeelding(komponent, afbeeldingSoort, gelezen);
    if (resultaat == 0 && gelezen.IsOk())
    {
        afbeelding = gelezen;
        onthoudAfbeelding(rij, afbeeldingSoort);
        return &afbeelding;
    }
    if (resultaat == 1)
    {
        // Grown to the row count only when the first missing picture turns up, so other code has
        // to check the length before reading it.
        if (geenAfbeelding.size() < aantalInModus())
            geenAfbeelding.resize(aantalInModus(), 0);
        geenAfbeelding[static_cast<size_t>(rij)] |= afbeeldingBit(afbeeldingSoort);
        return &geefPlaatsVervanger(afbeeldingSoort);
    }
    // Any other outcome is not remembered, so the next paint of the cell tries again.
    return nullptr;
}

int MorvikGridBasis::laadAfbeelding(int lijst, int rij, int soort, bool forceer)
{
    KomponentLijst& rijen = lijst == 0 ? komponentRijen : webKomponentRijen;
    if (rij < 0 || static_cast<size_t>(rij) >= rijen.GetCount())
        return 2;
    Komponent& komponent = rijen[static_cast<size_t>(rij)];
    const int afbeeldingSoort = soort == 2 ? 2 : 3;
    wxImage& afbeelding = afbeeldingSoort == 2 ? komponent.afbeelding : komponent.streepjesAfbeelding;
    // A thumbnail already held is kept unless the caller forces a new one.
    if (afbeelding.IsOk() && !forceer)
        return 0;
    wxImage volledig;
    // Kinds 2 and 3 are the thumbnails; two less, 0 and 1, asks for the full picture of the same
    // sort. It is scaled to its cell and then stored under the thumbnail kind.
    int resultaat = applikatie->queryAfbeelding(komponent, afbeeldingSoort - 2, volledig);
    if (resultaat == 0)
    {
        static MorvikKomponentAfbeeldingRenderer komponentRenderer;
        static MorvikStreepjesAfbeeldingRenderer streepjesRenderer;
        const wxImageGridCellRenderer& renderer = afbeeldingSoort == 2
                                                      ? static_cast<const wxImageGridCellRenderer&>(komponentRenderer)
                                                      : static_cast<const wxImageGridCellRenderer&>(streepjesRenderer);
        afbeelding = schaalAfbeeldingNaarCel(renderer, volledig);
        if (afbeelding.IsOk())
            resultaat = applikatie->veranderAfbeelding(komponent, afbeeldingSoort, afbeelding, 0);
        // Only shown rows are entered, because the bookkeeping goes by their row numbers; row 3 of
        // the web list is a different record.
        if (lijst == 0)
            onthoudAfbeelding(rij, afbeeldingSoort);
    }
    else if (resultaat != 1)
        afbeelding = wxImage();
    return resultaat;
}

// Forgets the picture in all three places: the row, the mark for a picture not stored, and the
// list of recent ones. The next paint then asks the application again, which makes this the call
// to use after a stored picture has changed.
void MorvikGridBasis::wisAfbeelding(int rij, int soort)
{
    if (modus != 0 || controleerRij(rij) != 0)
        return;
    Komponent& komponent = komponentRijen[static_cast<size_t>(rij)];
    const int afbeeldingSoort = soort == 2 ? 2 : 3;
    (afbeeldingSoort == 2 ? komponent.afbeelding : komponent.streepjesAfbeelding) = wxImage();
    if (static_cast<size_t>(rij) < geenAfbeelding.size())
        geenAfbeelding[static_cast<size_t>(rij)] &= static_cast<uint8_t>(~afbeeldingBit(afbeeldingSoort));
    auto plaats = afbeeldingPlaats.find(afbeeldingSleutel(rij, afbeeldingSoort));
    if (plaats != afbeeldingPlaats.end())
    {
        afbeeldingVolgorde.erase(plaats->second);
        afbeeldingPlaats.erase(plaats);
    }
}

// Keeps the list in order of last use, with a map from key to list position so that a repeated use
// needs no search. An old entry is removed before the new one goes to the end. List iterators stay
// valid when other entries are erased, and the map depends on that.
void MorvikGridBasis::onthoudAfbeelding(int rij, int soort)
{
    const int64_t sleutel = afbeeldingSleutel(rij, soort);
    auto plaats = afbeeldingPlaats.find(sleutel);
    if (plaats != afbeeldingPlaats.end())
        afbeeldingVolgorde.erase(plaats->second);
    afbeeldingVolgorde.emplace_back(rij, soort);
    afbeeldingPlaats[sleutel] = std::prev(afbeeldingVolgorde.end());
    // The 257th thumbnail pushes out the one used longest ago. Its image is cleared in the row as
    // well, since that is what frees the memory. The picture just added stands at the end and is
    // never the one dropped.
    while (afbeeldingVolgorde.size() > MAX_AFBEELDINGEN)
    {
        const auto oudste = afbeeldingVolgorde.front();
        afbeeldingVolgorde.pop_front();
        afbeeldingPlaats.erase(afbeeldingSleutel(oudste.first, oudste.second));
        if (modus == 0 && controleerRij(oudste.first) == 0)
        {
            Komponent& komponent = komponentRijen[static_cast<size_t>(oudste.first)];
            (oudste.second == 2 ? komponent.afbeelding : komponent.streepjesAfbeelding) = wxImage();
        }
    }
}

// Empties the bookkeeping only. Thumbnails inside the rows and the marks in geenAfbeelding stay,
// so a caller that replaces the rows has to deal with those itself.
void MorvikGridBasis::vergeetAfbeeldingen()
{
    afbeeldingVolgorde.clear();
    afbeeldingPlaats.clear();
    uitgesteldeAfbeeldingen.clear();
}

void MorvikGridBasis::roepLaterAan(std::function<void()> werk)
{
    wxGrid* grid = GetView();
    // Without a view there is no event loop to wait for, so the work runs before this returns;
    // callers must have set their own flags by then.
    if (!grid)
    {
        werk();
        return;
    }
    // The queued call may outlive the table. The weak copy expires with it, and only then is it
    // certain that the captured this must not be touched.
    std::weak_ptr<bool> teken = levend;
    grid->CallAfter([teken, werk = std::move(werk)] {
        if (teken.lock())
            werk();
    });
}

void MorvikGridBasis::maakUitgesteldeAfbeeldingen()
{
    // Both are reset before the early return; a counter left at its limit would make every later
    // paint put its cells off.
    beurtGepland = false;
    decodeerBeurt = 0;
    wxGrid* grid = GetView();
    if (!grid || uitgesteldeAfbeeldingen.empty())
        return;
    // The earliest first; a cell painted twice while waiting is made once.
    const size_t n = std::min(uitgesteldeAfbeeldingen.size(), static_cast<size_t>(DECODEER_PER_BEURT));
    std::vector<std::pair<int, int>> nu(uitgesteldeAfbeeldingen.begin(), uitgesteldeAfbeeldingen.begin() + n);
    // The batch leaves the queue before any picture is made, so cells added in the meantime simply
    // join the end.
    uitgesteldeAfbeeldingen.erase(uitgesteldeAfbeeldingen.begin(), uitgesteldeAfbeeldingen.begin() + n);
    for (const auto& [rij, soort] : nu)
    {
        // Passing false leaves the limit per paint out of it, so these pictures are made now. One
        // that cannot be read gives null, and its cell is not drawn again.
        if (!haalAfbeeldingOp(rij, soort, false))
            continue;
        const int kolom = soort == 2 ? 3 : 6;
        grid->RefreshBlock(rij, kolom, rij, kolom);
    }
    // Ten waiting cells take three passes, of 4, 4 and 2, and the grid can handle other events in
    // between.
    if (!uitgesteldeAfbeeldingen.empty() && !beurtGepland)
    {
        beurtGepland = true;
        roepLaterAan([this] { maakUitgesteldeAfbeeldingen(); });
    }
}

// -------------------------------------------------------------------- colours

void MorvikGridBasis::zetAchtergrondKleur(int32_t welkeModus, const wxColour& kleur, int index)
{
    // Only stores the colour; toonAchtergrondKleur brings it to the grid. Any mode but 0 means the
    // project colours.
    if (index < 0 || index > 2)
        return;
    (welkeModus == 0 ? verzamelingAchtergrond : projektAchtergrond)[static_cast<size_t>(index)] = kleur;
}

wxColour MorvikGridBasis::geefAchtergrondKleur(int32_t welkeModus, int index) const
{
    if (index == 3)
    {
        // Save-point mode is tested first, so its colour wins when the database is read-only as
        // well.
        if (applikatie && applikatie->isSavepointModus())
            index = 2;
        else if (applikatie && applikatie->isAlleenLezen())
            index = 1;
        else
            index = 0;
    }
    if (index < 0 || index > 2)
        return wxColour();
    return (welkeModus == 0 ? verzamelingAchtergrond : projektAchtergrond)[static_cast<size_t>(index)];
}

void MorvikGridBasis::toonAchtergrondKleur(int32_t welkeModus, int index)
{
    // A colour for a mode that is not on screen is left for zetModus, which applies the stored one
    // when that mode is entered.
    if (welkeModus != modus || !GetView())
        return;
    zetViewAchtergrond(geefAchtergrondKleur(welkeModus, index));
    GetView()->ForceRefresh();
}

// A colour the window never stored leaves the grid's own background: an
// unset colour would leave the grid without a default cell colour.
void MorvikGridBasis::zetViewAchtergrond(const wxColour& kleur)
{
    if (GetView() && kleur.IsOk())
        GetView()->SetDefaultCellBackgroundColour(kleur);
}

// ------------------------------------------------------------- filter setters

void MorvikGridBasis::zetDatumFilter(const wxDateTime& datum, int32_t welkeModus)
{
    // Like the other filter setters this stores the values and starts no query; the rows change
    // when the next filter query reads them.
    datumFilter = datum;
    datumModus = welkeModus;
}

void MorvikGridBasis::zetAantalFilter(int32_t n1, int32_t n2)
{
    aantalFilter1 = n1;
    aantalFilter2 = n2;
}

void MorvikGridBasis::zetAantalOperatoren(int32_t operator1, int32_t operator2, int32_t verbinding)
{
    aantalOperator1 = operator1;
    aantalOperator2 = operator2;
    aantalVerbinding = verbinding;
}

void MorvikGridBasis::zetOvereenkomstModi(bool verpakking, bool fabrikant, bool lokatie)
{
    verpakkingUitsluiten = verpakking;
    fabrikantUitsluiten = fabrikant;
    lokatieUitsluiten = lokatie;
}

void MorvikGridBasis::zetKommentaarFilter(const wxString& tekst, int32_t beschikbaarheid, int32_t welkeModus)
{
    kommentaarFilter = tekst;
    beschikbaarheidFilter = beschikbaarheid;
    beschikbaarheidModus = welkeModus;
}

void MorvikGridBasis::zetHoofdletterGevoelig(int waarde)
{
    // Case sensitivity, like exact matching below, is kept by the application object and not in
    // this table, so it outlives the table and is lost when there is no application.
    if (applikatie)
        applikatie->zetHoofdletterGevoelig(waarde != 0);
}

void MorvikGridBasis::zetExakteOvereenkomst(int waarde)
{
    if (applikatie)
        applikatie->zetExacteOvereenkomst(waarde != 0);
}
