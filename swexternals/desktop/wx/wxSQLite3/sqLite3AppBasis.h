#ifndef SQLITE3APPBASIS_H
#define SQLITE3APPBASIS_H

// The program's one database connection: wxSQLite3's connection plus what we
// keep about it (file, journal and synchronous settings, transaction mode and
// save-point stack, status, read-only and changed flags), the SQL text
// builders, the statement wrappers that turn every SQLite failure into a
// reported error and a return value, and the image-in-blob helpers.
//
// Results: 0 success; 1 refused on a read-only database or nothing done;
// 2 a reported failure; 3 a request that does not fit the transaction mode.

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "sqLite3Houder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class SQLite3Voortgang;
class ZembrelWxConfig;

// 4 no database, 0 open, 1 a change was refused (read-only), 2 an SQLite
// error was caught.
typedef int DBStatus;

class SQLite3Basis : public wxSQLite3Database
{
public:
    SQLite3Basis(ZembrelWxConfig* configuratie, const wxString& standaardExtensie);
    virtual ~SQLite3Basis();

    // ---- Connection settings and state.
    void leesConfiguratie();
    void schrijfConfiguratie();
    static bool controleerPad(const wxFileName& bestand, bool alleenLezenGebruik);

    wxString geefExtensie() const;
    wxString geefDBNaam(bool metExtensie, bool metAlleenLezenNotitie) const;
    wxString geefDBStatusTekst(bool metAlleenLezenNotitie) const;
    wxFileName geefBestandsNaam() const;
    void zetBestandsNaam(const wxFileName& naam) { bestandsNaam = naam; }

    DBStatus geefStatus() const { return status; }
    void zetStatus(DBStatus nieuw) { status = nieuw; }
    int geefJournaalModus() const { return journaalModus; }
    int geefSynchroonModus() const { return synchroonModus; }

    bool isOpen() const { return IsOpen(); }
    bool isOpenEnSchrijfbaar(bool vereisSchrijfbaar) const;
    bool isAlleenLezen() const { return alleenLezen; }
    void zetAlleenLezen(bool waarde) { alleenLezen = waarde; }
    bool isGeheugenDB() const;
    bool isGewijzigd() const { return gewijzigd; }
    void zetGewijzigd() { gewijzigd = true; }
    void wisGewijzigd() { gewijzigd = false; }
    bool isHoofdletterGevoelig() const { return hoofdletterGevoelig; }
    void zetHoofdletterGevoelig(bool waarde) { hoofdletterGevoelig = waarde; }
    bool isExacteOvereenkomst() const { return exacteOvereenkomst; }
    void zetExacteOvereenkomst(bool waarde) { exacteOvereenkomst = waarde; }

    // ---- SQL text builders. Values go in as literals; names of tables,
    // views, columns and schemas go through maakNaamLiteraal.
    static wxString verdubbelApostroffen(const wxString& tekst);
    static wxString maakTekstLiteraal(const wxString& tekst);
    // A plain name ([A-Za-z_][A-Za-z0-9_]*, no SQL keyword) as it is, any
    // other name between double quotes with its double quotes doubled.
    static wxString maakNaamLiteraal(const wxString& naam);
    // "schema.tabel" with each part through maakNaamLiteraal.
    static wxString maakTabelVerwijzing(const wxString& naam);
    static wxString maakKolomLijst(const wxArrayString& kolommen, bool metEerste, bool metHaakjes);
    static wxString maakQuery(const wxArrayString& kolommen, bool metEerste);
    static wxString maakInsert(const wxArrayString& kolommen, bool metEerste);
    static wxString maakInsertMetWaarden(const wxArrayString& kolommen, const wxArrayString& waarden,
                                         bool metEerste);
    static wxString maakUpdateSet(const wxArrayString& kolommen, bool metEerste);
    static void splitsParen(const wxArrayString& paren, wxArrayString& namen, wxArrayString& types);
    // richting: 0 none, 1 ascending, 2 descending.
    static wxString maakOrderBy(const wxString& kolom, int richting);
    static wxString maakGlobPatroon(const wxString& zoekTekst);
    static wxString maakLikePatroon(const wxString& zoekTekst);
    wxString maakVergelijking(const wxString& zoekWaarde, bool negatie) const;
    static wxString maakXorExpressie(const wxString& a, const wxString& b);

    // ---- Statement execution. No wxSQLite3Exception leaves these.
    // After a failure the result set is a valid one without rows.
    wxSQLite3ResultSet executeQuery(const wxString& sql, bool trace);
    int executeQueryExternResultaat(const wxString& sql, wxSQLite3ResultSet& resultaat);
    int executeScalar(const wxString& sql);
    // Runs every statement of the text (for our own fixed texts).
    int execute(const wxString& sql, int verwachtAantal = -1);
    // Runs only the first statement of the text: for statements that carry
    // names or values from outside.
    int executeEnkel(const wxString& sql);
    // A read whose statement stays open between turns of the event loop
    // leaves its stop here (one at a time; an empty function clears it).
    // A statement run through execute or executeEnkel, or closing the
    // connection, calls it first: a drop, a vacuum or a journal-mode
    // change fails beside an open statement, and a close would finalise it
    // under its owner.
    void zetOpenLezer(std::function<void()> stop) { openLezer = std::move(stop); }
    void stopOpenLezer();
    static wxString maakFloatTekst(double waarde, const wxString& formaat);
    // What a failure says after the caller's own words: SQLite's message,
    // or for a file another program keeps locked, that lock in words.
    static wxString foutTekst(const wxSQLite3Exception& fout);

    // ---- Table utilities and readers. A table may carry a schema prefix
    // ("alias.tabel"); conditions and select lists are SQL text of the caller.
    wxArrayString geefKolomNamen(const wxString& tabel, bool metEerste);
    unsigned int geefAantalKolommen(const wxString& tabel, bool metEerste);
    int geefAantalRijen(const wxString& tabel);
    std::pair<int, int> geefIntKolomBereik(const wxString& kolom, const wxString& tabel);
    int kopieerRijen(const wxString& bron, const wxString& doel, const wxString& voorwaarde);
    int kopieerAlleRijen(const wxString& bron, const wxString& doel);
    int vergelijkTabellen(const wxString& tabelA, const wxString& tabelB, const wxString& selectA,
                          const wxString& selectB, wxArrayString& lijst, unsigned int toegestaanVerschil);
    wxArrayInt leesIntKolom(const wxString& tabel, const wxString& kolom, const wxString& voorwaarde,
                            int richting, bool distinct);
    wxArrayString leesTekstKolom(const wxString& tabel, const wxString& kolom, const wxString& voorwaarde,
                                 int richting, bool distinct);
    wxString leesTekstWaarde(const wxString& tabel, const wxString& kolom, const wxString& voorwaarde,
                             int richting, const wxString& sorteerKolom);
    wxArrayInt leesIntRij(const wxString& tabel, const wxString& selectLijst, const wxString& voorwaarde);
    wxArrayString leesTekstRij(const wxString& tabel, const wxString& selectLijst, const wxString& voorwaarde);
    int leesTabel(const wxString& tabel, const wxArrayString& kolommen, const wxString& voorwaarde,
                  int richting, const wxString& sorteerKolom, wxSQLite3Table& resultaat);
    int leesTabelMetQuery(const wxString& sql, wxSQLite3Table& resultaat);

    // ---- Transactions and save points. Modes: 0 none, 1 continuous
    // transaction, 2 save points.
    int beginTransaktie();
    int commitTransaktie();
    void rollbackTransaktie();
    int rollbackSavepoint(const wxString& naam);
    int zetSavepoint(int aan, const wxString& naam);
    void geefAlleSavepointsVrij();
    bool heeftOpenTransaktie() const { return transaktieModus == 1 && transaktieOpen; }
    bool isTransaktieOpen() const { return transaktieOpen; }
    // Whether the file at the path is no longer the one this connection
    // has open: renamed, deleted or replaced by another file since it was
    // opened (by a version-control tool, a copy, anyone).
    bool isBestandVervangen();
    // On a file replaced under us: rolls the open work back (the save
    // points with it) and says so in one sentence; true then. Every road
    // that saves, commits or closes asks it first.
    bool weigerVervangenBestand();
    // Whether that was found since the file was opened (no look at the
    // disk: for the enabling of commands).
    bool isVervangenGezien() const { return vervangenGezien; }
    // Whether another program's lock keeps this connection from writing
    // now, asked before a close writes anything: the pending change is
    // saved first where it can be (a failure other than the lock said as
    // every failed save is). True: the lock stopped it, and a pending
    // change is still pending. Says nothing of the lock itself.
    bool isGeblokkeerdDoorSlot();
    // The close goes on beside that lock: the pending change is dropped,
    // and nothing more is written to the file (no preferences, no row, no
    // clearing of the stamp), as each would only wait and fail.
    void geefOpVoorSlot();
    bool isSlotOpgegeven() const { return slotOpgegeven; }
    // The process id of another program that holds the open file for
    // writing (this program's own hold never counts): 0 when none does,
    // -1 when one does whose id is not known.
    pid_t geefAndereHouder() const { return houder.geefAndereHouder(); }
    bool isSavepointModus() const { return transaktieModus == 2; }
    int geefTransaktieModus() const { return transaktieModus; }
    const wxArrayString& geefSavepointStapel() const { return savepointStapel; }

    // ---- Journal mode, synchronous level, vacuum, user_version.
    int zetPragmaModi(int journaalIndex, int synchroonIndex);
    int leesJournaalModus();
    int leesSynchroonModus();
    int controleerSynchroonModus();
    int walCheckpoint();
    // 0 vacuumed, 1 read-only, 2 the vacuum failed (reported).
    int stofzuig();
    int schrijfUserVersion(uint32_t waarde);

    // ---- Opening, closing and attaching files. open: 0 opened, 1 nothing
    // opened, 2 failure, 5 the question had another answer.
    int open(bool alleenLezenVerzoek, const wxString& sleutel);
    int openGeheugenDB(const wxString& sleutel);
    int openDBBestand(const wxFileName& bestand, bool alleenLezenVerzoek, const wxString& sleutel);
    // The alias is rewritten to the name it is attached under. A file is
    // attached only once it is found sound (see controleerAnderBestand).
    int haakAan(const wxFileName& bestand, wxString& alias);
    // Whether the last attach failed because the user stopped its check
    // (and was told so): the caller need not report a failure of its own.
    bool isAanhakenGestopt() const { return aanhakenGestopt; }
    int leesUserVersion();
    static wxString plaatsTussenHaakjes(const wxString& tekst);
    virtual void sluit();
    void sluitBestand();
    void zetGeenBestand();

    // ---- Tables and views. 0 done or nothing to do, 1 refused because the
    // database is read-only, 2 a reported failure.
    bool bestaatTabel(const wxString& tabel, const wxString& dbNaam);
    bool bestaatZicht(const wxString& zicht, bool metTijdelijk, const wxString& dbNaam);
    int maakTabel(const wxString& tabel, const wxArrayString& namen, const wxArrayString& types,
                  const wxArrayString& extra, bool tijdelijk, bool verwijderEerst, bool alsNietBestaat);
    int maakInsert(const wxString& tabel, const wxArrayString& paren, const wxArrayString& extra,
                   wxString& insertTekst, bool tijdelijk, bool verwijderEerst, bool metEerste);
    int maakStdZicht(const wxString& tabel, const wxString& zicht, const wxArrayString& kolommen,
                     const wxArrayString& extra, bool metEerste, bool tijdelijk, bool verwijderEerst);
    int maakZicht(const wxString& zicht, const wxString& selectTekst, bool tijdelijk, bool verwijderEerst);
    int herbouwTabel(const wxString& tabel, const wxArrayString& namen, const wxArrayString& types,
                     const wxArrayString& extra);
    int herbouwTabelMetParen(const wxString& tabel, const wxArrayString& paren, const wxArrayString& extra);
    int verwijderTabel(const wxString& tabel, bool alsBestaat);
    int verwijderZicht(const wxString& zicht, bool alsBestaat);
    int leegTabel(const wxString& tabel);

    // ---- Images in blob columns.
    static int leesAfbeeldingUitBlob(wxSQLite3ResultSet& resultaat, const wxString& kolom, wxImage& afbeelding);
    static int zetAfbeeldingInBlob(wxSQLite3Statement& statement, int parameter, const wxImage& afbeelding);

    static const wxString GeslotenGeenBestand;
    static const wxArrayString journaalModusNamen;
    static const wxArrayString synchroonModusNamen;

protected:
    // This process's open stamp (operating-system id << 20 | process id).
    virtual uint32_t geefProcesStempel() const;
    // The one way an SQLite failure reaches the user. A file another
    // program keeps locked is said as such, never as an SQLite error.
    static void meldSQLiteFout(const wxSQLite3Exception& fout);
    // How long a statement waits for another program's lock: as long as
    // another program's save takes, never as long as someone may keep a
    // change unsaved. Set on every connection just opened.
    static constexpr int SLOT_WACHTTIJD_MS = 300;
    void zetSlotWacht();
    // How the check of another file is shown and stopped; none here.
    virtual std::unique_ptr<SQLite3Voortgang> maakControleVoortgang(const wxFileName& bestand);

    wxFileName bestandsNaam;
    // Our hold on the open file, while we have it open for writing.
    SQLite3Houder houder;
    bool vervangenGezien = false;
    bool slotOpgegeven = false;
    // Takes the hold on the file just opened (a file opened read-only gets
    // a handle without a hold).
    void houdBestandVast();
    wxString standaardExtensie;
    wxArrayString aangehaakteBestanden;
    // Other files found sound, by identity (path, size, modification time).
    wxArrayString gezondeBestanden;
    bool aanhakenGestopt = false;
    int journaalModus;
    int synchroonModus;
    ZembrelWxConfig* configuratie;
    int transaktieModus;
    DBStatus status;
    bool transaktieOpen;
    wxArrayString savepointStapel;
    bool hoofdletterGevoelig;
    bool exacteOvereenkomst;
    bool gewijzigd;
    bool alleenLezen;
    bool versleuteld;

private:
    std::function<void()> openLezer;
    // 0 when the other file is sound or was found so before; 2 when it is
    // damaged or the user stopped the check (each reported).
    int controleerAnderBestand(const wxFileName& bestand);
    // The closing steps of this class, without the derived class's part.
    void sluitVerbinding();
    // The bare file name with the read-only note, quoted, for refusals.
    wxString geefNaamVoorMelding() const;
    // Logs "Database <name> is read-only." with a middle sentence.
    void meldAlleenLezen(const wxString& herkomst, const wxString& middenZin);
    // Keeps transaktieOpen in step with SQLite's own state.
    void volgTransaktieStatus();
    // Runs a commit or release; a failure is said in one sentence naming
    // what was not stored and where the work is now. 0 or 2.
    int legVast(const wxString& sql);
    void meldMisluktOpslaan(const wxSQLite3Exception& fout);
    // Drops the newest entry of the name and every newer one, as SQLite
    // does on release and rollback-to.
    void verwijderVanStapel(const wxString& naam, bool ookDeNaam);
};

#endif
