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
#include <vector>

class MorvikVensterDB;
class wxHelpControllerHelpProvider;
class wxHtmlHelpController;
class wxLogStderr;

// The main window; empty until the start-up has made it.
extern MorvikVensterDB* hoofdVenster;

class MorvikApplikatie : public SQLite3App
{
public:
    MorvikApplikatie();
    ~MorvikApplikatie() override;

    // Removes the help objects before the toolkit goes.
    int OnExit() override;

    // ---- Starting and stopping the work on an opened database.
    int startDatabase() override;
    int stopDatabase() override;
    void wisHuidigeVerzameling();
    void wisHuidigProjekt();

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
    void leegVerzameling(const wxString& label, bool beginTransaktie);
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

    // The default colour of the panels: RGB(141, 233, 195).
    static constexpr long STANDAARD_PANEEL_KLEUR = 12839309;

protected:
    Valuta valuta;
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
    std::vector<int32_t> projektKomponentenKolomIndex;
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

private:
    // Logged when the start had to change the schema of the file.
    static void meldInterneWijziging();
    // Runs werk inside a save point of its own: all of it stays or none.
    // werk answers 0 to keep its changes.
    int binnenSavepoint(const wxString& naam, const std::function<int()>& werk);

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

    wxDECLARE_ABSTRACT_CLASS(MorvikApplikatie);
};

wxDECLARE_APP(MorvikApplikatie);

// The toolkit's creation function and its initializer live in
// morvikbase.cpp; the program's main must name wxCreateApp (or wxGetApp),
// or the linker leaves that object, and so the application, out.
wxAppConsole* wxCreateApp();

#endif
