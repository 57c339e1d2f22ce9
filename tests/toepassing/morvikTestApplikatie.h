#ifndef MORVIKTESTAPPLIKATIE_H
#define MORVIKTESTAPPLIKATIE_H

// The application object of test_toepassing: the program's own
// MorvikApplikatie, with its inner state open to the tests, a database
// fixture on fresh files and a translation catalog made in memory.

#include "morvikbase.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class MorvikTestApplikatie : public MorvikApplikatie
{
public:
    // The program's own start-up is not run: tests drive the object.
    bool OnInit() override;

    using MorvikApplikatie::hulpAanbieder;
    using MorvikApplikatie::hulpController;
    using MorvikApplikatie::komponentenKolomIndex;
    using MorvikApplikatie::kompZichtKolommen;
    using MorvikApplikatie::huidigeVerzamelingNaam;
    using MorvikApplikatie::huidigeVerzamelingZicht;
    using MorvikApplikatie::huidigProjektNaam;
    using MorvikApplikatie::huidigProjektZicht;
    using MorvikApplikatie::databaseMaakDatum;
    using MorvikApplikatie::toepassingSoortKolomNamen;
    using MorvikApplikatie::verzamelingenKolomNamen;
    using MorvikApplikatie::projektenKolomNamen;
    using MorvikApplikatie::uitgevoerdKolomNamen;
    using MorvikApplikatie::vasteWaardeKolomNamen;
    using MorvikApplikatie::insertTekstProjekt;
    using MorvikApplikatie::insertTekstVasteToepassingSoorten;
    using MorvikApplikatie::GetDatabaseHandle;
    using MorvikApplikatie::terminalModus;

    // While set, startDatabase answers through it (a test's result and
    // database status) instead of starting the database.
    std::function<int()> startVervanger;
    int startDatabase() override { return startVervanger ? startVervanger() : MorvikApplikatie::startDatabase(); }

    // After another application object came and went: takes the
    // process-wide services (translations, processor, scheduler) back.
    void herstelGlobaleDiensten();
};

// The running application object.
MorvikTestApplikatie& morvikApp();

// Makes a new application object beside the running one and lets it go
// again; the running one stays the toolkit's.
template <typename Werk>
void metTweedeApplikatie(Werk werk)
{
    wxAppConsole* echte = wxApp::GetInstance();
    auto* tweede = new MorvikApplikatie;
    wxApp::SetInstance(echte);
    werk(*tweede);
    delete tweede;
    wxApp::SetInstance(echte);
    morvikApp().herstelGlobaleDiensten();
}

// While it lives, wxGetTranslation answers from these pairs (UTF-8).
class TijdelijkeVertaling
{
public:
    using Paren = std::vector<std::pair<std::string, std::string>>;
    explicit TijdelijkeVertaling(const Paren& paren);
    ~TijdelijkeVertaling();
};

// A fresh database file, opened read-write and started by the test.
class MorvikDBTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the file and opens it again (read-only when asked), not started.
    void heropen(bool alleenLezen);
    // Starts the new file with its tables, lets vul fill it, commits, and
    // opens it again as a window finds a file (not started).
    void maakEnHeropen(const std::function<void()>& vul);

    // Small readers on the open connection.
    static int getal(const wxString& sql);
    static std::string tekst(const wxString& sql);
    // Every row of the query, its columns joined by "|".
    static std::vector<std::string> rijen(const wxString& sql);
    // The same from the file through a read-only connection of its own, as
    // another program sees it: only what was committed.
    std::vector<std::string> bestandRijen(const wxString& sql) const;
    // The names of the objects of a kind ("table", "view") in a master table.
    static std::vector<std::string> objekten(const wxString& master, const wxString& soort);

    MorvikTestApplikatie& app = morvikApp();
    wxString pad;
};

#endif
