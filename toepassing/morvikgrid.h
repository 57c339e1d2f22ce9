#ifndef MORVIKGRID_H
#define MORVIKGRID_H

// The one table behind the main window's grid. It shows the items of the
// current collection (mode 0), the lines of the current project (mode 1) or
// nothing (mode 2). Rows are records read by one query per refresh; cells
// are formatted from them when painted and written back through the
// application object's data operations. Sources: morvikgrid.cpp (modes,
// columns, rows, pictures, colours), morvikgridWaarde.cpp (cell texts and
// attributes), morvikgridQuery.cpp (quick search and filter query),
// morvikgridBewerken.cpp (cell editing).

#include "desktopSocket.h"
#include "fastGridCellChoiceEditor.h"
#include "morvikStatistiekSom.h"
#include "morvikTypes.h"
#include "schakelaar.h"
#include "sqLite3GridTableBase.h"

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class MorvikApplikatie;
class MorvikHTTPServer;
class MorvikVensterHaak;
struct MorvikQueryGegevens;
struct MorvikWebVraag;
struct MorvikWebLezing;
class wxGrid;
class wxGridCellAttr;

class MorvikGridBasis : public SQLite3GridTableBase
{
public:
    static constexpr int VERZAMELING_KOLOMMEN = 14;
    static constexpr int PROJEKT_KOLOMMEN = 15;
    // Column kinds: plain value, key text, computed or fixed, image, and the
    // answer for a column outside the layout.
    enum KolomSoort
    {
        KOLOM_WAARDE = 0,
        KOLOM_SLEUTEL = 1,
        KOLOM_VAST = 2,
        KOLOM_AFBEELDING = 3,
        KOLOM_GEEN = 6
    };
    // Thumbnails kept for painted rows; older ones are dropped and fetched
    // again from the thumbnail cache table when painted again.
    static constexpr size_t MAX_AFBEELDINGEN = 256;

    MorvikGridBasis(MorvikApplikatie* applikatie, MorvikVensterHaak* hoofdVenster);
    ~MorvikGridBasis() override;

    // ---- wxGridTableBase.
    // The rows last given to the view: no count(*) per call.
    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;
    bool IsEmptyCell(int row, int col) override;
    // Availability colours come from five shared attributes.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;
    wxString GetTypeName(int row, int col) override;

    // ---- Mode, columns and titles.
    int32_t geefModus() const { return modus; }
    void zetModus(int32_t nieuweModus);
    int geefKolomSoort(int kolom) const;
    wxString geefKolomTitel(int kolom) const;
    // A column title without the sort arrow the window puts behind it:
    // what exports, menus and the web page show.
    static wxString zonderSorteerPijl(wxString titel);
    void zetVerzamelingKolomTitels(const ToepassingSoort& soort);
    // A collection's titles of the type's fields and the currency over the
    // columns they name; the other titles stay as they are.
    static void vulVerzamelingKolomTitels(wxArrayString& titels, const ToepassingSoort& soort,
                                          const wxString& valutaSymbool);
    void zetKostprijsTitel(const wxString& symbool);
    // The project view's Cost price title names the currencies its items'
    // collections use: one as (EUR), several as ([EUR,$]), none without.
    void zetKostprijsValuta();
    void zetProjektKommentaarTitels(const Projekt& projekt);
    void herstelProjektKommentaarTitels();
    void zetKolommenBewerkbaar(bool bewerkbaar);
    void zetKolomBewerkbaar(int kolom, bool bewerkbaar);
    // The database field of a column of a mode; empty for the image columns
    // and for columns outside the layout.
    wxString geefKolomVeld(int32_t modus, int kolom) const;
    // The column-visibility masks: bit i set shows column i.
    uint16_t* geefVerzamelingKolommenMasker() { return &verzamelingKolommenMasker; }
    uint16_t* geefProjektKolommenMasker() { return &projektKolommenMasker; }
    // The tail of blanks that the collection and descriptor texts of the
    // collection view carry in their cells.
    static const wxString& deskriptorStaart();
    // Registers the grid's named cell types (renderers and editors) with
    // the view; until then every column is a plain text column.
    void registreerCelTypen(wxGrid* grid);
    // Fills the choice list of a choice column of the collection view:
    // 0 the collection labels, 2, 4 and 7 the packaging, manufacturer and
    // location names, after which "Add new ..." is put (the caller leaves
    // it out). False for any other column and before registreerCelTypen.
    bool zetKeuzeLijst(int kolom, const wxArrayString& keuzes);

    // ---- Rows and records (list 0 the shown rows, 1 the web rows).
    int controleerRij(int rij) const;
    int geefAantalRijen(int lijst) const;
    void reserveerRijen(int lijst, int32_t modus, size_t n);
    void geefKomponent(Komponent& komponent, int rij) const;
    Komponent* geefKomponentPtr(int rij);
    void geefProjektOnderdeel(ProjektOnderdeel& lijn, int rij) const;
    ProjektOnderdeel* geefProjektOnderdeelPtr(int rij);
    void vervangKomponent(int rij, const Komponent& komponent);
    void vervangProjektOnderdeel(int rij, const ProjektOnderdeel& lijn);
    KomponentLijst* kopieerKomponentRijen() const;
    ProjektOnderdeelLijst* kopieerProjektRijen() const;
    int vindKomponent(const Komponent& komponent) const;
    Statistiek geefTotalen() const { return totalen; }
    // A row changed in place: the totals follow once the current command
    // has ended (one computation for a run of changed cells).
    void planTotalen();
    bool isGewijzigd() const { return gewijzigd; }
    void zetBatchModus(bool aan) { batchModus = aan; }
    bool isBatchModus() const { return batchModus; }

    // ---- Selection of the attached view (whole rows).
    bool heeftSelektie() const;
    KomponentLijst* geefGeselekteerdeKomponenten() const;
    ProjektOnderdeelLijst* geefGeselekteerdeProjektOnderdelen() const;
    void geefEersteGeselekteerdeKomponent(Komponent& komponent) const;

    // ---- Pictures of the rows (kind 2 item thumbnail, 3 bar-code thumbnail).
    // What an image cell draws: the row's thumbnail, or the shared
    // placeholder when none is stored; null for a row outside or a picture
    // that could not be read. Owned by the table. For a cell being painted
    // (tekenen) only a few thumbnails per paint are made from full
    // pictures; the others give null now and are made right after the
    // paint, a few at a time, and their cells drawn again.
    const wxImage* haalAfbeeldingOp(int rij, int soort, bool tekenen = false);
    // Thumbnails made from full pictures in one pass.
    static constexpr int DECODEER_PER_BEURT = 4;
    // 0 loaded or there, 1 none stored, 2 row outside, else the reader's code.
    int laadAfbeelding(int lijst, int rij, int soort, bool forceer);
    void wisAfbeelding(int rij, int soort);
    static const wxImage& geefPlaatsVervanger(int soort);

    // ---- Background colours (index 0 normal, 1 read-only, 2 save-point
    // mode; 3 picks by the database's state).
    void zetAchtergrondKleur(int32_t modus, const wxColour& kleur, int index);
    wxColour geefAchtergrondKleur(int32_t modus, int index) const;
    void toonAchtergrondKleur(int32_t modus, int index);

    // ---- Filter settings, read by the filter query.
    void zetNaamFilter(const wxString& tekst) { naamFilter = tekst; }
    void zetVerpakkingFilter(const wxString& tekst) { verpakkingFilter = tekst; }
    void zetFabrikantFilter(const wxString& tekst) { fabrikantFilter = tekst; }
    void zetLokatieFilter(const wxString& tekst) { lokatieFilter = tekst; }
    void zetBeschrijvingFilter(const wxString& tekst) { beschrijvingFilter = tekst; }
    void zetUrlFilter(const wxString& tekst) { urlFilter = tekst; }
    void zetStreepjesKodeFilter(const wxString& tekst) { streepjesKodeFilter = tekst; }
    void zetDatumFilter(const wxDateTime& datum, int32_t modus);
    void zetAantalFilter(int32_t n1, int32_t n2);
    void zetAantalOperatoren(int32_t operator1, int32_t operator2, int32_t verbinding);
    void zetAfbeeldingFilter(int32_t waarde) { afbeeldingFilter = waarde; }
    void zetStreepjesAfbeeldingFilter(int32_t waarde) { streepjesAfbeeldingFilter = waarde; }
    // The quantity and presence filters as last set.
    int32_t geefAantalFilter1() const { return aantalFilter1; }
    int32_t geefAantalOperator1() const { return aantalOperator1; }
    int32_t geefAfbeeldingFilter() const { return afbeeldingFilter; }
    int32_t geefStreepjesAfbeeldingFilter() const { return streepjesAfbeeldingFilter; }
    void zetStreepjesKodeExakt(int waarde) { streepjesKodeExakt.zet(waarde); }
    void zetOvereenkomstModi(bool verpakking, bool fabrikant, bool lokatie);
    void zetKommentaarFilter(const wxString& tekst, int32_t beschikbaarheid, int32_t modus);
    void zetHoofdletterGevoelig(int waarde);
    void zetExakteOvereenkomst(int waarde);

    // ---- Queries. The quick search looks for the term in every text field
    // of a row; the filter query combines the filter settings. Failures are
    // reported to the user; the outcome shows in the rows and totals.
    void query(const wxString& zoekterm, bool web = false);
    void query();
    // The quantity condition of the filter query (may be empty).
    wxString maakAantalVoorwaarde(const wxString& kolom, const wxString& verbinding) const;
    // The where clause the filter query would use now (for the tests and
    // the footer), "" when nothing is set.
    wxString maakFilterVoorwaarde() const;
    wxString maakZoekVoorwaarde(const wxString& zoekterm) const;
    // The last statement a query ran.
    wxString geefLaatsteQuery() const { return laatsteQuery; }
    wxCriticalSection& geefQuerySlot() { return querySlot; }

    // ==== Web server and query page (morvikgridWeb.cpp). The server and
    // every query of the page run on the GUI thread; a connection thread
    // only gets the page's data back (morvikWebServer.h).
    // start non-zero: listen on the address (0 started, 2 failed); 0: stop
    // (0 stopped, 2 none was running).
    int startStopHTTPServer(int32_t start, const ZembrelDesktopIPv4Socket& adres);
    // The same on 127.0.0.1:2069 (only the stop uses it).
    int startStopStandaardHTTPServer(int32_t start);
    // 1 while the server listens.
    int32_t geefHTTPServerStatus() const;
    // Where it was last started (the port the system gave, after port 0).
    const ZembrelDesktopIPv4Socket& geefHTTPServerAdres() const { return httpServerAdres; }
    MorvikHTTPServer* geefHTTPServer() const { return httpServer; }
    // The web root of the last start; empty before.
    wxString geefWebRoot() const { return webRoot; }
    // One query of the page, with the request's keys: 200 with the page's
    // data, 503 when the grid shows no collection view (or no database).
    // Given a lezing, a page without picture columns gets its rows read
    // later: the statement is left open in the lezing, and the caller
    // reads it a slice at a time into the lezing's list, which becomes
    // the page's records. The request's collection and sort are put back
    // before the return either way.
    int query(const MorvikWebVraag& vraag, MorvikQueryGegevens& gegevens, MorvikWebLezing* lezing = nullptr);
    int query(const wxString& zoekterm, const wxString& verzamelingKeuze, const wxArrayString& kolommen,
              const wxString& sorteerKeuze, int32_t vanWeb, MorvikQueryGegevens& gegevens,
              MorvikWebLezing* lezing = nullptr);
    int maakQueryPagina(const wxString& zoekterm, const wxArrayString& kolommen, const wxString& sorteerKeuze,
                        MorvikQueryGegevens& gegevens, bool rijenLater = false);
    void schrijfQueryPagina(const Verzameling& verzameling, const KomponentLijst& rijen, const wxString& zoekterm,
                            const wxArrayString& kolommen, const wxString& sorteerKeuze,
                            MorvikQueryGegevens& gegevens);
    // The column test of the page: "kol<n>" among the requested columns.
    bool isKolomZichtbaar(int kolom) const;
    // The web root for an address: $XDG_RUNTIME_DIR/MorvikHTTP_<a_b_c_d_port>,
    // made 0700 when missing; empty when it is a link or not ours alone.
    // Web roots left by servers that did not stop are removed first. With
    // slot, the folder is locked for as long as that descriptor is open
    // (empty when another server holds it).
    static wxString maakWebRoot(const ZembrelDesktopIPv4Socket& adres, int* slot = nullptr);
    // The cell of a picture column (3 or 6) of the page for the item, its
    // file written into the web root when missing or older than the item.
    std::string maakWebAfbeeldingCel(const Komponent& komponent, int kolom);

private:
    void ruimHTTPServerOp();
    // Removes the web root with the page and pictures (server stopped).
    void verwijderWebRoot();
    int webRootSlot = -1;
    MorvikHTTPServer* httpServer = nullptr;
    ZembrelDesktopIPv4Socket httpServerAdres;
    wxString webRoot;
    wxString httpHostTekst;
    // ==== end of web server and query page

    // ==== CSV and HTML export, printing (morvikgridExport.cpp). The writers
    // write shown columns only, from the rows the grid holds, into a
    // temporary file that replaces the target only when all of it was
    // written: false (reported to the user) leaves an old file as it was.
public:
    bool exporteerCSV(const wxString& naam, const wxFileName& bestand);
    bool exporteerVerzamelingCSV(const wxString& naam, const KomponentLijst& rijen, const wxFileName& bestand);
    bool exporteerProjektCSV(const wxString& naam, const ProjektOnderdeelLijst& rijen, const wxFileName& bestand);
    bool exporteerHtml(const wxString& naam, const wxFileName& bestand);
    // The collection page writes its pictures into "<page>_Images" beside it.
    bool naarHtml(const Verzameling& verzameling, const KomponentLijst& rijen, const wxFileName& bestand, bool stijl,
                  bool web);
    bool projektNaarHtml(const Projekt& projekt, const ProjektOnderdeelLijst& rijen, const wxFileName& bestand,
                         bool stijl, bool web);
    // web: the query page's requested columns; else a width other than 0.
    bool isKolomZichtbaar(bool web, int kolom) const;
    // Prints (or previews) the view through a page in a private temporary
    // folder, removed afterwards; false when nothing could be printed.
    bool drukAf(const wxString& titel, bool voorbeeld);
    bool drukVerzamelingAf(const wxString& titel, const KomponentLijst& rijen, bool voorbeeld);
    bool drukProjektAf(const wxString& titel, const ProjektOnderdeelLijst& rijen, bool voorbeeld);
    // What prints a written page (the printer's dialog and pages, or the
    // preview); tests put their own here. The page's folder lives until it
    // returns, a preview's until the next print or the table's end.
    std::function<bool(const wxString& pagina, bool voorbeeld)> drukNaad;

private:
    bool drukPagina(const wxString& titel, bool voorbeeld, const std::function<bool(const wxFileName&)>& schrijf);
    void ruimVoorbeeldOp();
    wxString voorbeeldMap;
    // ==== end of export and printing

public:

private:
    // The frame shared by both queries; waar is "" or begins with " where ".
    void voerQueryUit(const wxString& waar, bool web, bool filter);
    // The statement of a query over the shown view.
    wxString maakQuerySql(const wxString& waar);
    bool magQuery() const;
    // The quick search's conditions on the grid and its view.
    bool magZoeken();
    wxString maakSorteerClausule();
    void zetAttributenNaQuery(bool filter);
    size_t aantalInModus() const;
    // Collection, name and package of a row: one record of the view.
    wxString geefRijSleutel(int rij) const override;
    wxString vergelijking(const wxString& tekst, bool uitsluiten) const;
    wxString datumWaarde() const;
    static wxString operatorTekst(int32_t code);
    void onthoudAfbeelding(int rij, int soort);
    // Runs work once the toolkit has finished what it is doing (ending an
    // edit, painting); nothing when the table is gone by then.
    void roepLaterAan(std::function<void()> werk);
    void maakUitgesteldeAfbeeldingen();
    void vergeetAfbeeldingen();
    void maakBeschikbaarheidAttributen();
    void zetViewAchtergrond(const wxColour& kleur);
    void geefAttributenVrij();
    // Cell editing's helpers (morvikgridBewerken.cpp).
    void bewerkVerzamelingCel(int rij, int kolom, const wxString& tekst);
    void bewerkProjektCel(int rij, int kolom, const wxString& tekst);
    void meldNietVeranderbaar(int rij, int kolom, const wxString& tekst);
    void meldNietWisbaar(int rij, int kolom);
    bool leesAantalCel(int rij, int kolom, const wxString& tekst, int64_t huidig, int64_t& waarde);

    MorvikApplikatie* applikatie;
    MorvikVensterHaak* hoofdVenster;
    wxString naamFilter;
    wxString verpakkingFilter;
    wxString fabrikantFilter;
    wxString beschrijvingFilter;
    wxString urlFilter;
    wxString streepjesKodeFilter;
    wxString lokatieFilter;
    wxDateTime datumFilter;
    int32_t datumModus;
    int32_t aantalFilter1;
    int32_t aantalFilter2;
    int32_t aantalOperator1;
    int32_t aantalOperator2;
    int32_t aantalVerbinding;
    int32_t afbeeldingFilter;
    int32_t streepjesAfbeeldingFilter;
    Schakelaar streepjesKodeExakt;
    bool verpakkingUitsluiten;
    bool fabrikantUitsluiten;
    bool lokatieUitsluiten;
    wxString kommentaarFilter;
    int32_t beschikbaarheidFilter;
    int32_t beschikbaarheidModus;
    KomponentLijst komponentRijen;
    Statistiek totalen;
    // The sums of the last read of the shown rows, and whether it read the
    // whole view.
    ProjektOnderdeelLijst projektOnderdeelRijen;
    KomponentLijst webKomponentRijen;
    ProjektOnderdeelLijst webProjektOnderdeelRijen;
    wxArrayString webKolommen;
    int32_t modus;
    bool batchModus;
    bool gewijzigd;
    wxArrayString verzamelingKolomTitels;
    wxArrayString projektKolomTitels;
    wxArrayString verzamelingKolomVelden;
    wxArrayString verzamelingKolomTitelsStandaard;
    wxArrayString projektKolomTitelsStandaard;
    wxArrayString projektKolomVelden;
    std::array<int32_t, VERZAMELING_KOLOMMEN> verzamelingKolomSoorten;
    std::array<int32_t, PROJEKT_KOLOMMEN> projektKolomSoorten;
    std::array<wxColour, 3> verzamelingAchtergrond;
    std::array<wxColour, 3> projektAchtergrond;
    uint16_t verzamelingKolommenMasker;
    uint16_t projektKolommenMasker;
    wxCriticalSection querySlot;

    // The rows the view was last told about.
    int getoondeRijen;
    // Rows whose picture of a kind is known not to be stored (bit 0 item
    // picture, bit 1 bar-code picture); cleared by every load.
    std::vector<uint8_t> geenAfbeelding;
    // Rows holding a thumbnail, oldest first, for dropping the least
    // recently painted ones.
    std::list<std::pair<int, int>> afbeeldingVolgorde;
    std::unordered_map<int64_t, std::list<std::pair<int, int>>::iterator> afbeeldingPlaats;
    // Thumbnails made from full pictures since the last pass, and the cells
    // (row, kind) waiting for theirs.
    int decodeerBeurt;
    bool beurtGepland;
    std::vector<std::pair<int, int>> uitgesteldeAfbeeldingen;
    // Queued work holds a weak copy: it lapses with the table.
    std::shared_ptr<bool> levend;
    // The condition of the last query, for totals computed again.
    wxString laatsteWaar;
    bool totalenGepland = false;
    // Shared attributes of the availability cells, by level.
    std::array<wxGridCellAttr*, 5> beschikbaarheidAttributen;
    std::array<wxString, 5> beschikbaarheidWoorden;
    bool celTypenGeregistreerd;
    // The choice editors of columns 0, 2, 4 and 7, in that order.
    std::array<wxObjectDataPtr<wxFastGridCellChoiceEditor>, 4> keuzeEditors;
    wxString laatsteQuery;
    // The columns of the last view sorted by its collection or project
    // column, which only the views over all of them have.
    wxString sorteerKolomCacheTabel;
    wxArrayString sorteerKolomCache;
};

// "Add new ...", the entry of the descriptor editors that asks for a new
// value (translated once, at first use).
const wxString& morvikNieuweWaardeKeuze();

// The one grid table of the program; null when there is none.
extern MorvikGridBasis* morvikGridTabel;

#endif
