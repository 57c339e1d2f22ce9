#ifndef MORVIKBASE_H
#define MORVIKBASE_H

// The program's one application object: at once the toolkit application
// (DesktopApp), the configuration holder (DesktopAppBasis) and the open
// database (SQLite3Basis), joined by SQLite3App. On top of that it keeps
// what the data operations share: the currency, the panel colour, the
// descriptor table names, the schema's column lists and insert texts, the
// current collection and project with their column-index caches, and the
// terminal-mode flag. Its methods are spread over the morvikbase*.cpp files
// named after what they handle.
//
// Results of the changing operations: 0 done, 1 refused or done with a
// warning, 2 a reported failure (the change is undone), 5 invalid input.

#include "morvikDBOverzicht.h"
#include "morvikTypes.h"
#include "sqLite3App.h"
#include "valuta.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <set>
#include <deque>
#include <vector>

class DesktopVBS;
class MorvikVensterDB;
class wxFileHistory;
class wxHelpControllerHelpProvider;
class wxHtmlHelpController;
class wxLogStderr;

// The main window; empty until the start-up has made it.
extern MorvikVensterDB* hoofdVenster;

class MorvikApplikatie : public SQLite3App
{
    // Reads item views into records for query(KomponentLijst&).
    friend class MorvikKomponentLezer;

public:
    MorvikApplikatie();
    ~MorvikApplikatie() override;

    // Removes the help objects before the toolkit goes.
    int OnExit() override;

    // ---- Start-up (morvikbaseOpstart.cpp): the command line, the main
    // window and the database to start with; false ends the program.
    bool OnInit() override;
    // The main loop, not entered when a stop signal came during the start.
    int OnRun() override;
    void zetTerminalModus(bool waarde) { terminalModus = waarde; }
    // After SIGTERM, SIGINT or SIGHUP: stops the database and ends the loop.
    void stopNaSignaal();
    // Set by main when every dialog is answered for the user (a private
    // display nobody sees).
    static void zetZonderGebruiker(bool waarde);
    static bool isZonderGebruiker();
    // The splash picture, 500 x 154.
    static wxImage maakOpstartAfbeelding();

    // ---- Starting and stopping the work on an opened database.
    int startDatabase() override;
    int stopDatabase() override;
    void wisHuidigeVerzameling();
    void wisHuidigProjekt();
    // Commits, vacuums and writes the open stamp again; 0 done, else the
    // commit's or the vacuum's code.
    int stofzuigDatabase();
    // Compares two program versions number by number ("3.10.0" is newer
    // than "3.9.2"); a missing number counts as 0. -1, 0 or 1.
    static int vergelijkVersies(const wxString& a, const wxString& b);

    // ---- The daily overview of the data set. The table with its views
    // (0 done, 1 the table got columns, 2 failure), the most recent row
    // (a default record when there is none) and the day's row written at
    // the stop (0, or 2 with no database open).
    int maakOverzichtTabel();
    int maakOverzichtZichten(bool verwijderEerst);
    DBOverzicht leesDBOverzicht();
    unsigned int schrijfDBOverzicht();
    // The items over all collections; 0 before the union view exists.
    unsigned int geefAantalVerzamelingOverzichtRijen();
    // Version control of the file is the main window's business: it tells
    // the active kind (0 none, 1 SVN, 2 Git) and checks the kind stored in
    // the daily overview at the start. Without a window: kind 0, no check.
    void zetVBSKoppeling(std::function<int32_t()> actieveVBS, std::function<void(int32_t)> controleerInstelling);
    int32_t geefActieveVBS();

    // ---- Version control of the database file (morvikbaseVersiebeheer.cpp).
    // commit: 1 unchanged (without forceer), a memory database, no version
    // control or save-point mode; 2 failure, nothing committed;
    // NIET_TE_CONTROLEREN nothing committed, the file lies in no working
    // copy; 3 the tool could not be started; else the tool's result, 0
    // clears the changed mark.
    // The committed file holds no open stamp; the open one keeps its own,
    // unless sluitNa says that the file is closed right after.
    int commitDatabaseNaarVBS(DesktopVBS& vbs, bool forceer, bool sluitNa = false);
    // update and revert close the file, run the tool on it and open it
    // again in the given access mode (not started). 0 done; 1 a memory
    // database or none open; 2 failure (the file is open again unless the
    // reopen failed, whose result is given then); 3 the tool could not be
    // started; 5 declined; ANDER_HOUDT_BESTAND nothing done, another
    // program holds the file. The update
    // gives the up-to-date check's non-zero answer (1 up to date) as is.
    int updateDatabaseUitVBS(DesktopVBS& vbs, bool alleenLezen);
    int herstelDatabaseUitVBS(DesktopVBS& vbs, bool alleenLezen);
    // 2 no file, 1 no working copy, 3 (up to date only) the tool could not
    // be started, else the tool check's answer (1 unchanged or up to date,
    // 0 not). The up-to-date check gives 1 only when no version control is
    // chosen, and NIET_TE_CONTROLEREN when the file lies in no working copy
    // of the tool (or the tool could not read its status): nothing could
    // be looked for.
    static constexpr int NIET_TE_CONTROLEREN = 8;
    int isDatabaseOngewijzigdInVBS(DesktopVBS& vbs);
    int isDatabaseActueelInVBS(DesktopVBS& vbs);
    // Drops entries that name no readable and writable file (the open
    // database's own entry stays); true when one went.
    bool controleerGeschiedenisBestanden(wxFileHistory& geschiedenis);
    // True when a write-ahead log with pages or a journal still to be
    // played back lies beside the file.
    static bool heeftAchtergelatenLog(const wxFileName& bestand);
    // True when the file differs from the working copy's base only in what
    // every open writes (the open stamp, the change counter).
    bool isAlleenBoekhoudingGewijzigd(DesktopVBS& vbs, const wxFileName& bestand);
    // Every page of the write-ahead log into the file; 0, or 2 reported.
    int schrijfLogInBestand();
    // The tool's work on the closed file, which is opened again after: the
    // reopen's result. werkResultaat is -1 when the work was refused
    // because a log or journal was left beside the file (reported), and
    // ANDER_HOUDT_BESTAND when another program holds the file for writing:
    // then the file is not even closed (reported).
    static constexpr int ANDER_HOUDT_BESTAND = 6;
    // The file at the path is no longer the one this program opened:
    // nothing was handed to a tool, and the road that asked said so.
    static constexpr int BESTAND_VERVANGEN = 7;
    int werkOpGeslotenBestand(bool alleenLezen, const std::function<int()>& werk, int& werkResultaat);
    // Runs werk, which may clear the open stamp or close and reopen the
    // file for a tool, and writes the stamp the file held before back into
    // the open file, whatever werk gave, unless sluitNa (the file is closed
    // right after) or another program stamped the file meanwhile. werk's
    // result.
    int metEigenOpenStempel(bool sluitNa, const std::function<int()>& werk);

    // ---- The user's save-point mode (morvikbaseSafePoint.cpp). aan 1
    // opens the save point and remembers the current selection; any other
    // value releases it and returns to the ordinary transactions. The
    // result of the last database call (2 failure).
    int schakelSafePoint(int32_t aan);
    // Back to the moment the mode started, the selection included; 0 done,
    // else the database layer's code (nothing else changes).
    int rollTerugNaarSafePoint();

    // ---- Repair of a damaged database in place; leaves its outcome in
    // the status (0 mended, 2 refused or declined, 3 damage left).
    void repareerDeDatabase();

    // ---- Fixed tables and views. Each answers 0 when done; a non-zero
    // answer is what the start of a database returns at that step (2 a
    // table or view failed, 1 a change that needs the user's attention).
    int maakAlgemeneConfigTabel();
    int maakVasteWaardeTabellen();
    int maakVerzamelingenTabel();
    void maakAfbeeldingCacheTabel();
    int maakProjektenTabel();
    int maakUitgevoerdTabel();

    // ---- Collection types. Tables: 0 the built-in table, 1 the user table.
    void initToepassingSoortenTabel();
    void maakToepassingSoortenZicht(const wxString& zicht, bool metId, bool verwijderEerst);
    int voegToeToepassingSoort(int32_t tabel, const ToepassingSoort& soort, int32_t begin);
    // Type names sorted by their stored form; vertaal non-zero translates.
    wxArrayString geefAlleToepassingSoorten(int32_t vertaal, int32_t alleenGebruiker);
    ToepassingSoort geefToepassingSoort(const wxString& naam, int32_t vertaal);
    ToepassingSoort geefToepassingSoortVanId(uint32_t id, int32_t vertaal);
    ToepassingSoort geefToepassingSoortenZoeker(const wxString& voorwaarde, int32_t vertaal, int32_t metId);
    // 0 when no type has the name.
    int32_t geefToepassingSoortIdVanNaam(const wxString& naam);
    int32_t geefToepassingSoortId(const wxString& naam, int32_t vergelijkVertalingen, int32_t laatAllesWeg);
    // richting 1: to the interface language; otherwise back to the stored name.
    wxString vertaalToepassingSoortNaam(const wxString& tekst, int32_t richting);
    int veranderToepassingSoort(int32_t tabel, const wxString& oudeNaam, const ToepassingSoort& soort, int32_t begin);
    // keuze 1: by label, otherwise by table name. -1 when not found.
    int32_t geefVerzamelingSoort(int32_t keuze, const wxString& waarde);
    wxArrayString geefVerzamelingenMetDezeToepassingSoort(const wxString& naam, int32_t vertaal);
    // The 22 built-in types in their fixed order (id = index + 1), untranslated.
    static const std::vector<ToepassingSoort>& geefIngebouwdeSoorten();

    // ---- The copy of the supplier list kept in the database. The lists
    // are parallel: URL i belongs to name i.
    bool bestaatLeverancierURLTabel();
    // Replaces the stored copy, all of it or nothing. 0 saved, 1 refused
    // (read-only), 2 failure, 5 lists of different lengths.
    int slaOpLeveranciersEnURLs(const wxArrayString& leveranciers, const wxArrayString& urls);
    // 0 read (lists left alone when the copy is empty), 2 failure.
    int geefLeveranciersEnURLs(wxArrayString& leveranciers, wxArrayString& urls);

    // ---- Each collection's item table and each project's line table with
    // their triggers, index and views, and the views over all of them.
    // Table names must be the program's own (komponenten<n>, projekt<n>);
    // any other name is reported as damage and never reaches SQL.
    // Results: 0 done, 1 done with a warning, 2 a reported failure.
    void maakKomponentKolommen();
    void maakProjektKolommen();
    int maakVerzamelingTriggers(const wxString& tabel, bool beginTransaktie);
    int maakProjektTrigger(const wxString& tabel, bool unies, bool beginTransaktie);
    // Empties the collection's item table and takes the project lines of
    // its items with them (item ids are reused); all or nothing. 0 done
    // (also for an unknown label), 2 failure.
    int leegVerzameling(const wxString& label, bool beginTransaktie);
    // How many project lines refer to the collection's items.
    int telProjektLijnenVanVerzameling(const wxString& label);
    int maakKompZichten(const wxString& tabel, bool verwijderEerst, bool tijdelijk);
    int verwijderVerzamelingZichten(const Verzameling& verzameling);
    void vernieuwKompZicht();
    int maakProjektTotaalZicht(const wxString& tabel, bool verwijderEerst, bool tijdelijkTest, bool unies);
    void vernieuwProjektZichten();
    int maakAlleVerzamelingenZicht(bool verwijderEerst);
    int maakHitLijstZichten();
    int maakAlleProjektenZicht(bool verwijderEerst);
    int maakProjektGebruikZicht(bool verwijderEerst);
    // The start's share: the item insert text and every collection's table
    // (0, 1 a warning, 2 stop), then the line insert text and every
    // project's table (a failed project is reported and skipped).
    int startVerzamelingObjekten();
    void startProjektObjekten();

    // ---- Item pictures and the grid thumbnails. Kinds: 0 picture, 1
    // bar-code picture (in the item's row), 2 and 3 their grid thumbnails
    // (in the temporary cache, one row per item of one collection, made
    // once from the stored picture and made again after it changed).
    // queryAfbeelding: 0 read, 1 none of that kind, 2 failure.
    int queryAfbeelding(const Komponent& komponent, int soort, wxImage& afbeelding);
    // The stored bytes of the picture (kind 0) or bar-code picture (1) as
    // its row holds them, undecoded: 0 read, 1 none stored, 2 failure.
    int leesAfbeeldingBytes(const Komponent& komponent, int soort, wxMemoryBuffer& bytes);
    // Puts the picture of the kind into the record (kind 1 into
    // streepjesAfbeelding, the others into afbeelding).
    int geefOnderdeelAfbeelding(Komponent& komponent, int soort);
    // The record with both its stored pictures (none where none is stored),
    // whatever it carried before: what verander(Komponent) must be given.
    // 0 done, 2 a picture could not be read.
    int geefVolledigeKomponent(Komponent& komponent);
    // 5 empty list, 1 stopped by the user, else the code of the last item.
    int queryAfbeeldingen(KomponentLijst& lijst, int soort);
    // 0 stored; 1 read-only (kinds 0, 1) or invalid thumbnail; 2 failure
    // (also when the item is not there); the encoder's code.
    int veranderAfbeelding(const Komponent& komponent, int soort, const wxImage& afbeelding, int32_t begin);
    // Stored at the storage size; the record gets the unscaled picture.
    // 0 stored, 1 invalid picture, 2 failure.
    int veranderAfbeelding(Verzameling& verzameling, const wxImage& afbeelding);
    int veranderAfbeelding(Projekt& projekt, const wxImage& afbeelding);
    // 0 removed (and 0 without a change when read-only), 2 failure.
    int verwijderAfbeelding(const Komponent& komponent, int soort, int32_t begin);
    // Kinds 2, 3. 0 stored, 1 invalid picture, 2 failure.
    int voegToeCacheAfbeelding(const Komponent& komponent, int soort, const wxImage& afbeelding, int32_t begin);

    // ---- Changing items. begin 1 begins (commits the previous command
    // first); 0 works inside the caller's transaction. Each is all or
    // nothing and fails (2) when the item's row was not changed.
    // eigenDatum 1 writes the record's modDatum (else today), maakDatumOok 1
    // also its maakDatum. Both pictures are written from the record: give
    // it one from geefVolledigeKomponent, never grid thumbnails.
    int verander(const Komponent& komponent, int32_t begin, int32_t eigenDatum, int32_t maakDatumOok);
    // 1 empty list, 0 all stored, 2 none stored.
    int veranderKomponenten(const KomponentLijst& lijst, int32_t eigenDatum, int32_t maakDatumOok);
    // New key and texts and stock; price, dates and pictures stay.
    int vervang(const Komponent& oud, const Komponent& nieuw, int32_t begin);
    // Adds the amount to the stock (a stock below 0 is refused); 3 after a
    // report when the sum passes the largest quantity.
    int veranderAantal(const Komponent& komponent, int32_t hoeveelheid, int32_t begin);
    // Sets the stock to the record's aantal.
    int veranderAantal(const Komponent& komponent, int32_t begin);
    // Sets the record's unit price, rounded to two decimals.
    int veranderPrijs(const Komponent& komponent, int32_t begin);
    // Links a copied row (found by name, creation date and url) to the ids
    // of its descriptors in the database of the alias; a row that would
    // clash with another item of the same name and package is reported.
    int zetVasteWaardeIds(const Komponent& komponent, int32_t begin, const wxString& databaseAlias);

    // ---- Adding items. One item: 0 added, 1 already present, 3 failure.
    int voegToe(const Komponent& komponent, const Verzameling& doel, int32_t begin);
    // To the current collection, or with all collections current to the
    // item's own.
    int voegToeKomponent(const Komponent& komponent, int32_t begin);
    // The whole list or nothing: 0 added, 2 nothing added.
    int voegToe(const KomponentLijst& lijst, const wxString& verzamelingNaam, int32_t begin);
    // To the current collection (as above), or with all collections current
    // each to its own: 0 added, 5 empty list, else nothing added and the
    // single item's code (1 or 3).
    int voegToe(const KomponentLijst& lijst, int32_t begin);
    // Writes "collection-package-manufacturer-nnnnn" into streepjeskode, a
    // text no row of the collection holds and not handed out before.
    // 0 made, 1 a key field is empty, 2 failure.
    int maakStreepjesKode(Komponent& komponent);

    // ---- Importing a collection from another database file and copying
    // items between collections (either may be in an attached file). Each
    // is all or nothing: a failure or refusal leaves the target as it was,
    // and the source is never written. importExportVerzameling: direction
    // 0 (into the open database) only; 0 done, 2 failure, 5 another one.
    // The item copies: 0 done, 1 refused (missing at the source, present in
    // the target), 2 failure; the list copy 5 for an empty list.
    int importExportVerzameling(const wxFileName& bestand, const wxString& bronLabel, const wxString& doelLabel,
                                int32_t richting, int32_t begin);
    // Before items of another file are stored: the rows of the collection
    // table ("alias.komponenten<n>") that match the condition (empty: all)
    // hold counts this program can hold. 0 yes; 1 no, reported naming the
    // item, the file and the road ("The transfer", "The import"); 2 failure.
    int controleerVreemdeAantallen(const wxString& bronTabel, const wxString& voorwaarde, const wxString& bestand,
                                   const wxString& weg);
    int kopieerTussenVerzamelingen(const Komponent& komponent, const Verzameling& bron, const Verzameling& doel,
                                   int32_t begin);
    int kopieerLijstTussenVerzamelingen(const KomponentLijst& lijst, const Verzameling& bron, const Verzameling& doel,
                                        int32_t begin);

    // ---- Creating, changing and deleting collections, projects and
    // collection types; deleting, moving and comparing items. Every create,
    // delete and move is all or nothing. begin 1 begins (commits the
    // previous command first), 0 works inside the caller's transaction.
    // The first free table number; tabel and zicht get its names.
    int geefVrijeVerzamelingNaam(wxString& tabel, wxString& zicht, const wxString& alias);
    void geefVrijeProjektNaam(wxString& tabel, wxString& zicht, wxString& totaalZicht);
    // Fill in naam and zicht of the record. 0 added; 1 the label is in use,
    // nothing made; 2 failure (also when the label check failed).
    int voegToeVerzameling(Verzameling& verzameling, int32_t begin);
    int voegToeProjekt(Projekt& projekt, int32_t unies, int32_t begin);
    // maakDatumOok 1 also stores maakDatum. 0 stored, 2 failure.
    int verander(const Verzameling& verzameling, int32_t begin, int32_t maakDatumOok);
    int verander(const Projekt& projekt, int32_t begin, int32_t maakDatumOok);
    // An empty table name means the current one. 0 stored, 1 read-only, 2 failure.
    int zetProjektVoorkeuren(int32_t kolommen, int32_t sorteerKolom, const wxString& naam);
    int zetVerzamelingVoorkeuren(int32_t kolommen, int32_t sorteerKolom, const wxString& leverancier,
                                 int32_t zoekmachine, int32_t universeel, const wxString& naam);
    // 0 deleted, 1 refused because projects use it, 2 failure. begin 0
    // works inside the caller's transaction or save point.
    int verwijderVerzameling(const Verzameling& verzameling, int32_t begin);
    // beschadigd 1: the repair's form for a collection it could not mend.
    int verwijderVerzamelingMetLabel(const wxString& label, int32_t beschadigd, int32_t begin);
    // 1 the user declined, else the damaged deletion's result.
    int verwijderVerzamelingNaCrash(const wxString& label);
    // Deletes the (first) project with the label, and only that one.
    int verwijderProjekt(const wxString& label, int32_t begin);
    int verwijderProjektZichten(const Projekt& projekt);
    // soort 0: a built-in type, otherwise a user type.
    int verwijderToepassingSoort(int32_t soort, const wxString& naam, int32_t begin);
    // 0 deleted, 1 the user kept it (projects use it), 2 failure.
    int verwijder(const Komponent& komponent, int32_t begin);
    // 1 empty list, else 0 or the first non-zero result (earlier items stay
    // deleted). With behouden, an item the user kept in its projects is
    // added there and the list goes on.
    int verwijderKomponenten(const KomponentLijst& lijst, int32_t begin, KomponentLijst* behouden = nullptr);
    // 0 moved; else the copy's or the deletion's result, nothing moved.
    int verplaatsTussenVerzamelingen(const Komponent& komponent, const Verzameling& doel, int32_t begin);
    // Fills the list with the items of one side that have no identical row
    // on the other (richting 0: of the open database's collection).
    KomponentLijst& vergelijk(KomponentLijst& lijst, const wxString& bestand, const wxString& label,
                              const wxString& anderLabel, int32_t richting);
    // The same for a file the caller attached under the alias; it neither
    // commits nor detaches, so it may run inside the caller's save point.
    KomponentLijst& vergelijkAangehaakt(KomponentLijst& lijst, const wxString& alias, const wxString& label,
                                        const wxString& anderLabel, int32_t richting);
    // Detaches an alias that vergelijk (or a caller) attached; 1 while a
    // transaction still holds the file.
    int ontkoppel(const wxString& alias, const wxFileName& bestand);

    // ---- Current collection and project.
    wxString geefHuidigeVerzamelingNaam() const { return huidigeVerzamelingNaam; }
    wxString geefHuidigeVerzamelingZicht() const { return huidigeVerzamelingZicht; }
    wxString geefHuidigProjektNaam() const { return huidigProjektNaam; }
    wxString geefHuidigProjektZicht() const { return huidigProjektZicht; }
    void kiesAlleVerzamelingen();
    void kiesAlleProjekten();
    bool zijnAlleVerzamelingenGekozen() const;
    bool zijnAlleProjektenGekozen() const;
    bool isVerzamelingGekozen() const;
    bool isProjektGekozen() const;

    // ---- Settings and small accessors.
    bool isTerminalModus() const { return terminalModus; }
    wxColour geefPanelenAchtergrondKleur() const { return panelenAchtergrondKleur; }
    int zetPanelenAchtergrondKleur(const wxColour& kleur);
    void zetVasteWaardeSortering(int32_t sortering) { vasteWaardeSortering = sortering; }
    int32_t geefVasteWaardeSortering() const { return vasteWaardeSortering; }
    Valuta geefValuta() const { return valuta; }
    void zetValuta(const Valuta& nieuw);
    // Descriptors used universally (1): a new one is for all collection
    // types; off (0), while one collection is shown, for its type only.
    void zetUniverseleDeskriptoren(int toestand) { universeleDeskriptoren.zet(toestand); }
    bool zijnDeskriptorenUniverseel() const { return universeleDeskriptoren.isAan(); }
    wxDateTime geefDatabaseMaakDatum() const { return databaseMaakDatum; }
    int geefAantalProjekten();
    int geefAantalVerzamelingen();
    // The untranslated availability caption 0-5.
    static wxString geefBeschikbaarheidTekst(int index);
    // Extensions match whatever their case; unknown ones give
    // wxBITMAP_TYPE_INVALID, unknown types an empty text.
    static wxBitmapType geefAfbeeldingType(const wxString& extensie);
    static wxString geefAfbeeldingExtensie(wxBitmapType type);
    wxArrayString geefKompZichtKolommen() const { return kompZichtKolommen; }
    wxArrayString geefProjektZichtKolommen() const { return projektZichtKolommen; }
    wxString geefKompZichtKolomLijst(const wxString& scheiding) const;
    static wxSize geefGroteAfbeeldingGrootte() { return wxSize(400, 400); }
    static wxSize geefAfbeeldingOpslagGrootte() { return wxSize(150, 150); }
    // Writes the stop statistics and the database settings now.
    int slaOpInstellingen();

    // The descriptor table and kind names by kind (0 package, 1 manufacturer,
    // 2 location).
    const wxArrayString& geefVasteWaardeTabellen() const { return vasteWaardeTabellen; }
    const wxArrayString& geefVasteWaardeSoorten() const { return vasteWaardeSoorten; }

    // ---- Descriptors (kind 0 package, 1 manufacturer, 2 location). Name
    // lists restricted (beperk 1) to the shown collection's type, in the
    // order of vasteWaardeSortering; the record form gives the placeholder
    // (kind 3) when there is none. Changes take a begin flag (1: begin a
    // transaction first) and answer 0 done, 1 exists already / refused,
    // 2 failure, 5 nothing to do. geefVasteWaardeID adds a missing name and
    // answers 0 only on failure: an item must never be stored with id 0.
    wxArrayString geefVasteWaarde(int32_t soort, int32_t beperk, const wxString& patroon);
    VasteWaarde geefVasteWaarde(int32_t soort, const wxString& naam, const wxString& databaseAlias);
    VasteWaardeLijst geefVasteWaarden(int32_t soort);
    bool bestaatVasteWaarde(int32_t soort, const wxString& naam, const wxString& databaseAlias);
    bool bestaatVasteWaardeRecord(const VasteWaarde& waarde);
    int32_t voegToeVasteWaarde(const VasteWaarde& waarde, int32_t begin);
    int32_t veranderVasteWaarde(const VasteWaarde& oud, const VasteWaarde& nieuw, int32_t begin);
    // Deletes only names that no item uses, whatever the caller was offered.
    int32_t verwijderVasteWaarden(int32_t soort, const wxArrayString& namen, int32_t begin);
    wxArrayString vindOngebruikteVTwaarden(int32_t soort);
    int32_t geefVasteWaardeID(int32_t soort, const wxString& naam, int32_t begin, const wxString& databaseAlias);
    int32_t geefVerpakkingID(const wxString& naam, int32_t begin);
    int32_t geefFabrikantID(const wxString& naam, int32_t begin);
    int32_t geefLokatieID(const wxString& naam, int32_t begin);
    wxString geefVasteWaardeNaam(int32_t soort, int32_t id);

    // ---- Collection readers. soort 1: the term is a label, 0: a table
    // name; an empty term or table name means the current collection; a
    // term "alias.name" reads an attached database. Failures give the
    // default record (label "NietGeldig"), an empty text or list.
    Verzameling maakAlleVerzamelingenRecord();
    Verzameling geefVerzameling(int soort, const wxString& term, bool metAfbeelding);
    // waar is complete SQL text beginning with a blank (" where label==...").
    Verzameling geefVerzamelingZoeker(const wxString& waar, bool metAfbeelding, const wxString& alias);
    void geefVerzamelingen(VerzamelingLijst& lijst, const wxString& alias);
    // richting: 0 as stored, 1 ascending, 2 descending.
    wxArrayString geefVerzamelingLabels(int richting, const wxString& alias);
    wxString geefVerzamelingLabel(const wxString& tabelNaam);
    wxString geefVerzamelingNaam(const wxString& label, const wxString& alias);
    // 0 when there is no such collection.
    int32_t geefVerzamelingId(const wxString& tabelNaam);
    wxString geefValutaSymbool(const wxString& tabelNaam);
    // 0 read; 2 no row or a failure (the outputs keep their values).
    int geefVerzamelingVoorkeuren(int32_t& toonKolommen, int32_t& sorteerKolom, wxString& leverancier, int32_t& zoekmachine,
                                  int32_t& universeel, const wxString& tabelNaam);
    Verzameling geefEersteVerzameling(bool metAfbeelding);
    wxArrayString geefVerzamelingNamen(const wxString& alias);
    bool bestaatVerzameling(int soort, const wxString& term);
    // soort 0/1: picture and bar-code picture of the item, 2/3 in the cache.
    bool heeftAfbeelding(const Komponent& komponent, int soort);
    wxArrayString geefVerzamelingenVanProjekt(const wxString& projektZicht);
    wxArrayString geefProjektenMetVerzameling(const wxString& label);
    // The picture of a collection's or project's row: 0 read, 1 none, 2 failure.
    int queryAfbeelding(Verzameling& verzameling);
    int queryAfbeelding(Projekt& projekt);

    // ---- Project readers. soort 1: by label, otherwise by table name.
    Projekt maakAlleProjektenRecord();
    Projekt geefProjekt(int soort, const wxString& term, int32_t metAfbeelding);
    // Appends; richting 0 none, 1 ascending, 2 descending by sorteerKolom.
    void geefProjekten(ProjektLijst& lijst, int richting, const wxString& sorteerKolom, int32_t metAfbeelding,
                       const wxString& alias);
    wxArrayString geefProjektLabels(int richting);
    wxArrayString geefProjektNamen();
    wxString geefProjektLabel(const wxString& naam);
    wxString geefProjektNaam(const wxString& label);
    // 0 read; 2 no row or a failure (the outputs keep their values).
    int geefProjektVoorkeuren(int32_t& toonKolommen, int32_t& sorteerKolom, const wxString& naam);
    bool bestaatProjekt(int soort, const wxString& term);

    // ---- Labels in use (morvikbaseLabels.cpp), for the collection and
    // project dialogs and the add operations: exact, case-sensitive, the
    // entry with table name eigenNaam (empty: none) left out. 0 free, 1 used
    // by another entry, 2 the check failed (reported).
    int zoekVerzamelingLabel(const wxString& label, const wxString& eigenNaam);
    int zoekProjektLabel(const wxString& label, const wxString& eigenNaam);
    void meldLabelFout(const wxSQLite3Exception& fout);

    enum LabelToets
    {
        LABEL_VRIJ = 0,
        LABEL_BEZET = 1,
        LABEL_NIET_GETOETST = 2,
        LABEL_LEEG = 3
    };
    // The one rule of every road that names a collection (soort 0) or a
    // project (1): a label holds more than blanks and no other entry has
    // it, stored or given earlier in the same command. The entry with table
    // name eigenNaam may keep the label it has stored. A refusal is not
    // reported: weigering gets its words.
    LabelToets toetsLabel(int soort, const wxString& label, const wxString& eigenNaam,
                          const std::vector<VoorlopigLabel>& voorlopig = {}, wxString* weigering = nullptr);
    static wxString geefProjektMinEenhedenZichtNaam(const wxString& zicht);

    // ---- Queries into records. 0 done; the database layer's code (3 an
    // SQLite error) when the statement failed, the list left as it was; 2
    // after a bad view (renewed for the next query) or a bad row. An empty
    // table name means the current collection or project.
    int query(const wxString& sql, wxSQLite3Table& tabel);
    // geenAfbeelding, when given, gets one mark per record read, from the
    // view's presence columns: bit 0 no item picture, bit 1 no bar-code
    // picture stored (the grid then draws the placeholder without asking).
    int query(const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam,
              std::vector<uint8_t>* geenAfbeelding = nullptr);
    int query(const wxString& sql, ProjektOnderdeelLijst& lijst, const wxString& projektNaam);

    // ---- Item look-ups, the execution log and the limiting items.
    // Counters give -1 after a database error; an empty view means the
    // current collection's view.
    int aanwezigheidNaamVerpakkingTeller(const wxString& naam, const wxString& verpakking, bool ongelijk,
                                         const wxString& zicht);
    int aanwezigheidStreepjesKodeTeller(const wxString& streepjeskode, const wxString& zicht);
    bool bestaatCacheAfbeelding(const Komponent& komponent);
    wxString geefVerzamelingZichtVanLabel(const wxString& label);
    // -1 unless exactly one item matches.
    int geefOnderdeelId(const wxString& tabelNaam, const wxString& naam, const wxString& verpakking);
    // sleutel: table name, item name, package name.
    int geefOnderdeelIdVanSleutel(const wxArrayString& sleutel);
    // 0 found; 1 none; 2 several; or the query's code. The record changes only on 0.
    int geefOnderdeelVanId(uint32_t id, const wxString& tabelNaam, int32_t metAfbeeldingen, Komponent& komponent);
    UitgevoerdProjektLijst geefLijstUitgevoerdeProjekten(const wxString& label);
    // The units of the project the stock allows; -1 after a database error.
    int64_t geefMinstBeschikbareProjektOnderdelen(const wxString& projektNaam, ProjektMinEenhedenLijst& lijst);
    // The fewest units one execution of the project must take so that no
    // stock is left past the largest count (each step is refused that
    // would): 0 when any number will do, INT64_MAX when a stock past it
    // cannot be lowered at all, -1 when it could not be read.
    int64_t geefMinsteProjektEenheden(const wxString& projektNaam);
    // The most units one execution of the project may take so that no
    // line's cumulative use passes the largest count (each step is refused
    // that would), with the item of the line that sets it: INT64_MAX when
    // the uses set no bound, -1 when it could not be read.
    int64_t geefMeesteProjektEenhedenVoorGebruik(const wxString& projektNaam, wxString& onderdeel);

    // ---- Current collection and project, items of a collection, totals.
    // 0 when there is no such item.
    int32_t queryOnderdeelID(const wxString& label, const wxString& naam, const wxString& verpakking);
    Statistiek geefVerzamelingTotalen(const KomponentLijst& komponenten, const wxString& filter, const wxString& zicht);
    Statistiek geefProjektTotalen(const ProjektOnderdeelLijst& lijnen, const wxString& filter, const wxString& zicht);
    // staart is appended as it is (" order by 1 asc").
    int geefKomponenten(const Verzameling& verzameling, KomponentLijst& lijst, const wxString& staart);
    int geefKomponentenVanLabel(const wxString& label, KomponentLijst& lijst, const wxString& staart);
    int geefKomponentenMetNaamVerpakking(const wxString& label, const wxString& naam, const wxString& verpakking,
                                         KomponentLijst& lijst);
    bool isKomponentEnkelAanwezig(const Komponent& komponent, const wxString& zicht);
    bool isEnkelAanwezig(const wxString& zicht, const wxString& naam, const wxString& verpakking, bool ongelijk);
    // 0 selected, 2 no such collection or project (nothing changes).
    int selecteerVerzameling(int soort, const wxString& term);
    int selecteerProjekt(int soort, const wxString& term);

    // ---- Top lists (display lines) and currency symbols. Project kinds:
    // 0 collections, 1 items by use, 2 items by price; descriptor kinds as above.
    wxArrayString geefTopLijst(const Projekt& projekt, int soort, uint32_t limiet, bool genummerd, bool aflopend);
    wxArrayString geefTopLijst(const wxString& verzamelingNaam, int soort, uint32_t limiet, bool genummerd, bool aflopend);
    wxArrayString geefValutaSymbolen(const wxString& projektZicht);
    // -1 after a database error.
    int32_t geefAantalValutaSymbolen(const wxString& projektZicht);

    // ---- Project lines. A line names its collection by label
    // (verzamelingIsLabel) or by table name; its naam is its project's table.
    // The projects using the item: labels with modus 1, else table names.
    wxArrayString queryOndereelInProjekt(const Komponent& komponent, int modus);
    // The item's line in every project that uses it.
    ProjektOnderdeelLijst geefToewijzingenVanOnderdeel(const Komponent& komponent);
    // Fills lijn only when the project has the item; 0 when the query ran.
    int geefProjektOnderdeel(const Komponent& komponent, const wxString& projektNaam, ProjektOnderdeel& lijn);
    // Appends the lines. voorwaarde is the caller's own " where ...";
    // beschikbaarheid 0-4 one class, 5 all; richting 1 ascending, else descending.
    int geefProjektOnderdelen(const wxString& projektLabel, const wxString& voorwaarde, ProjektOnderdeelLijst& lijst,
                              const wxString& sorteerKolom, int beschikbaarheid, int richting);
    int geefAlleProjektOnderdelen(const wxString& projektLabel, ProjektOnderdeelLijst& lijst,
                                  const wxString& sorteerKolom, int beschikbaarheid, int richting);
    // Also true when the count fails, so a line is never added twice.
    bool isToegewezen(const ProjektOnderdeel& lijn);

    // ---- Changing project lines: 0 done, 1 refused (the project already
    // has the item), 2 failure with nothing changed. A line is written only
    // for an item found once in its collection; a line that is not there
    // cannot be rewritten or deleted.
    int voegToe(const ProjektOnderdeel& lijn, int32_t begin);
    int wijsToe(const Komponent& komponent, const Projekt& projekt, int32_t gebruikt, const wxString& kommentaar,
                const wxDateTime& datum, int32_t begin);
    // 0 for an empty list, else the last project's result; a failure takes
    // back every line of the call.
    int wijsToeAanProjekten(const Komponent& komponent, const ProjektLijst& projekten, int32_t gebruikt,
                            const wxString& kommentaar, const wxDateTime& datum, int32_t begin);
    // 1 for an empty list. begin 1: the whole list or nothing; otherwise
    // every line is a command of its own. Else the last line's result.
    int voegToeProjektOnderdelen(const ProjektOnderdeelLijst& lijst, int32_t begin);
    // Rewrites the old line's row with the new line's comments and date; a
    // new line naming another item moves the row to that item.
    int vervang(const ProjektOnderdeel& oud, const ProjektOnderdeel& nieuw, int32_t begin);
    int vervangToewijzing(const ProjektOnderdeel& lijn, int32_t begin);
    // Every line of van becomes a line of naar; where the project already
    // has one for naar, that line takes both used quantities and keeps its
    // comments (counted in samengevoegd). All lines or none.
    int herwijsToewijzingen(const Komponent& van, const Komponent& naar, int32_t begin, int* samengevoegd = nullptr);
    int verwijderProjektOnderdeel(const ProjektOnderdeel& lijn, int32_t begin);
    // 0 all removed (also an empty list), else nothing removed and the code
    // of the last line that failed.
    int verwijder(const ProjektOnderdeelLijst& lijst, int32_t begin);
    // A copy of the line with the target's project part and today's date.
    int kopieerTussenProjekten(const ProjektOnderdeel& lijn, const Projekt& doel, int32_t begin);
    // Copy and delete together, or nothing moves.
    int verplaatsTussenProjekten(const ProjektOnderdeel& lijn, const Projekt& doel, int32_t begin);

    // ---- Used quantities and executions: 0 done, 2 failure with nothing changed.
    // Adds hoeveelheid to the quantity used per unit.
    int veranderGebruikt(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin);
    // Sets the quantity used per unit to the line's gebruikt.
    int veranderGebruikt(const ProjektOnderdeel& lijn, int32_t begin);
    int veranderKumulatiefGebruikt(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin);
    // Takes hoeveelheid out of the item's stock and adds it to the line's
    // cumulative use, both or neither.
    int voerUitProjektOnderdeel(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin);
    // One row of the execution log for the project (table name), dated today.
    int voegToe(const wxString& projektNaam, int32_t eenheden, const wxString& beschrijving, int32_t begin);
    int voegToe(const Projekt& projekt, int32_t eenheden, const wxString& beschrijving, int32_t begin);
    // Executes every line for the units and logs it, all or nothing; 1 when
    // the project has no lines (nothing done).
    int voerUitProjekt(const wxString& projektLabel, int32_t eenheden, const wxString& beschrijving, int32_t begin);
    // Clears the log of the labelled project, or all of it for an empty label.
    int verwijderProjektUitvoeringen(const wxString& label, int32_t begin);

    // Runs werk inside a save point of its own: all of it stays or none.
    // werk answers 0 to keep its changes.
    int binnenSavepoint(const wxString& naam, const std::function<int()>& werk);
    // A changing command of the window: begins its transaction (which
    // commits the previous command's work) and runs werk in a save point in
    // it. What werk did stays pending, so Undo takes it back and the next
    // command commits it; a failure takes all of it back.
    int voerOpdrachtUit(const wxString& naam, const std::function<int()>& werk);

    // The default colour of the panels: RGB(141, 233, 195).
    static constexpr long STANDAARD_PANEEL_KLEUR = 12839309;
    // The most a started database's page cache grows to, in KB.
    static constexpr long long PAGINA_CACHE_GRENS_KB = 64 * 1024;

protected:
    // The check of another file before it is attached, in the program's
    // progress dialog with Cancel.
    std::unique_ptr<SQLite3Voortgang> maakControleVoortgang(const wxFileName& bestand) override;
    // The currency and the panel colour into the configuration.
    void schrijfVoorkeuren();
    Valuta valuta;
    Schakelaar universeleDeskriptoren;
    wxHtmlHelpController* hulpController;
    wxHelpControllerHelpProvider* hulpAanbieder;
    int32_t vasteWaardeSortering;
    wxArrayString vasteWaardeTabellen;
    wxArrayString vasteWaardeSoorten;
    std::array<wxArrayString, 3> vasteWaardeKolomNamen;
    std::array<wxArrayString, 3> vasteWaardeKolomTypen;
    std::array<wxArrayString, 3> vasteWaardeBeperkingen;
    wxString insertTekstAlgemeneConfig;
    wxString insertTekstDBOverzicht;
    wxString insertTekstVasteToepassingSoorten;
    wxString insertTekstGebruikerToepassingSoorten;
    wxString insertTekstKomponent;
    wxString insertTekstProjekt;
    wxString insertTekstProjektOnderdeel;
    wxString insertTekstUitgevoerdProjekt;
    wxArrayString toepassingSoortKolomNamen;
    wxArrayString projektenKolomNamen;
    wxArrayString uitgevoerdKolomNamen;
    wxArrayString verzamelingenKolomNamen;
    wxArrayString komponentKolomNamen;
    wxArrayString komponentKolomTypen;
    wxArrayString komponentTabelBeperkingen;
    wxArrayString kompZichtKolommen;
    wxArrayString projektKolomNamen;
    wxArrayString projektKolomTypen;
    wxArrayString projektTabelBeperkingen;
    wxArrayString projektZichtKolommen;
    std::vector<int32_t> komponentenKolomIndex;
    wxString huidigeVerzamelingNaam;
    wxString huidigeVerzamelingZicht;
    wxString huidigProjektNaam;
    wxString huidigProjektZicht;
    wxColour panelenAchtergrondKleur;
    wxDateTime databaseMaakDatum;
    wxArrayString safePointSelektie;
    // Installed in terminal mode; the toolkit's log owns it, not we.
    wxLogStderr* terminalLogDoel;
    bool terminalModus;
    // Set by the main window (zetVBSKoppeling).
    std::function<int32_t()> actieveVBSVraag;
    std::function<void(int32_t)> vbsInstellingControle;

private:
    // ---- Readers' helpers.
    // The used ids of a descriptor kind over every collection table, as a
    // union of selects (empty without collections); false when a stored
    // table name is not the program's own.
    bool maakGebruikteVasteWaardenSelect(int32_t soort, wxString& select);
    // Runs a select for stepping; 3 (after the messages) when it fails.
    int openQuery(const wxString& sql, wxSQLite3ResultSet& rijen);
    void leesOnderdeelAfbeeldingen(Komponent& komponent);
    bool leesTotalen(const wxString& sql, AantalSom& totaal, double waarden[3]);

    // ---- The repair's steps (repareerDeDatabase). Those with a result
    // give the value that decides the outcome.
    int repareerStappen(VerzamelingLijst& verzamelingen);
    void repareerVerzamelingLabels(VerzamelingLijst& verzamelingen);
    int repareerVerzamelingOverzicht();
    void repareerVerzamelingTabellen(VerzamelingLijst& verzamelingen);
    void repareerProjektTabellen(ProjektLijst& projekten);
    int verwijderProjektZichtenBehoudLog(const Projekt& projekt);
    int repareerVasteTabellenEnZichten();
    void repareerKomponenten(Verzameling& verzameling);
    void herstelOntbrekendeKomponenten(const Verzameling& verzameling, wxSQLite3Table& ruw, const KomponentLijst& komponenten);
    int repareerProjektOnderdelen(ProjektLijst& projekten);
    void verwijderWeesOnderdelen(const Projekt& projekt);

    // Start-up steps.
    void registreerDiensten();
    void maakHulp();
    void zetAlleenLezenBijStart();
    // False when the file could not be opened or its database not started.
    bool startMetBestand(const wxString& pad);
    void startZonderBestand();

    // Logged when the start had to change the schema of the file.
    static void meldInterneWijziging();


    // A collection's or project's row as the file holds it: only rows whose
    // table and view names are the program's own are given; the others are
    // reported as damage and counted in overgeslagen. 2 when the read failed.
    struct SchemaRij
    {
        int32_t id = -1;
        wxString naam;
        wxString zicht;
        wxString label;
    };
    int leesVerzamelingRijen(std::vector<SchemaRij>& rijen, int& overgeslagen);
    int leesProjektRijen(std::vector<SchemaRij>& rijen, int& overgeslagen);

    // Item operations' own helpers.
    bool geefCacheSleutel(const Komponent& komponent, int32_t& verzamelingId, int32_t& onderdeelId);
    int schrijfKomponentAfbeelding(const Komponent& komponent, int soort, const wxImage* afbeelding, int32_t begin);
    int schrijfRijAfbeelding(const wxString& tabel, const wxString& naam, const wxImage& afbeelding,
                             const wxString& foutTekst, bool foutTussenAanhalingstekens, const char* herkomst);
    int veranderKomponentWaarde(const Komponent& komponent,
                                const std::function<wxString(const wxString&, const wxString&)>& maakSet,
                                int32_t begin, const wxString& foutTekst, const char* herkomst,
                                const std::function<int(const wxString&, const wxString&)>& controle = nullptr);
    // A count plus a step as the stored count and the step give it; 0, or
    // 3 after a report when it passes the largest count, 2 on failure.
    // onderNul: a step that takes the count below 0 is refused too.
    // wat: the count as the report names it ("The cumulative use of"), a
    // stock when empty.
    int controleerAantalStap(const wxString& sql, const wxString& naam, int64_t stap, const char* herkomst,
                             bool onderNul = false, const wxString& wat = wxString());
    int zoekKomponentIds(const Komponent& komponent, const wxString& alias, int32_t ids[3], const char* herkomst);
    void bindKomponent(wxSQLite3Statement& statement, const Komponent& komponent, const int32_t ids[3]);
    Verzameling geefToevoegDoel(const Komponent& komponent) const;
    // Bar-code texts handed out in this run, so two calls never give one text.
    std::set<wxString> uitgegevenStreepjesKodes;
    // The stored bytes of the item pictures read last, each with the
    // picture made of them. A record that still shares that picture's data
    // is written back with these bytes: a field change never re-encodes
    // (and so alters) a picture. Holding the picture keeps its data from
    // being reused for another; the pixel checksum catches a change made
    // through the raw data, which does not unshare.
    struct GelezenAfbeelding
    {
        wxImage afbeelding;
        wxMemoryBuffer bytes;
        uint64_t controleSom;
    };
    std::deque<GelezenAfbeelding> gelezenAfbeeldingBytes;
    void onthoudAfbeeldingBytes(const wxImage& afbeelding, const wxMemoryBuffer& bytes);
    // The blob column of the first row of a statement: 0 read, 1 no row or
    // an empty blob, else the statement's failure code.
    int leesBlobKolom(const wxString& sql, const wxString& kolomNaam, wxMemoryBuffer& bytes);
    // Binds the stored bytes, a new encoding, or NULL for no picture.
    void bindKomponentAfbeelding(wxSQLite3Statement& statement, int positie, const wxImage& afbeelding);

    // Project lines' own helpers. The line's collection table (checked);
    // false after an error for the user.
    bool geefRegelVerzamelingTabel(const ProjektOnderdeel& lijn, wxString& verzamelingTabel, const char* herkomst);
    // " where ..." that finds the line's row by collection id and comp_id.
    static wxString maakRegelVoorwaarde(const ProjektOnderdeel& lijn, const wxString& verzamelingTabel);
    // Rows changed by one statement, -1 after a reported failure.
    int wijzigRijen(const wxString& sql);
    bool bestaatProjektTabel(const wxString& naam, Projekt& projekt, const char* herkomst);

    // The row id; 0 when there is none, -1 after a reported failure.
    int zoekProjektRegelId(const ProjektOnderdeel& lijn, const wxString& verzamelingTabel);
    int veranderGebruiktRij(const ProjektOnderdeel& lijn, const std::function<wxString(int)>& maakSql, int32_t begin,
                            const char* herkomst, const std::function<int(int)>& controle = nullptr);

    // Collection and project life-cycle helpers.
    bool isHoofdDatabaseAlleenLezen();

    wxDECLARE_ABSTRACT_CLASS(MorvikApplikatie);
};

wxDECLARE_APP(MorvikApplikatie);

// The toolkit's creation function and its initializer live in
// morvikbase.cpp; the program's main must name wxCreateApp (or wxGetApp),
// or the linker leaves that object, and so the application, out.
wxAppConsole* wxCreateApp();

#endif
