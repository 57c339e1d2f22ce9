// Importing a bill of materials of 100,000 lines into a new collection the
// way the import dialog does it (bytes to rows, cells to numbers, the item
// list added in one call inside a save point), against a plain
// prepared-statement insert of the same rows in one transaction on a
// connection of its own, into tables of the data set's own definitions
// (and, for comparison, into a bare table). Three rounds; the medians are
// compared. Also reads 20,000 lines into the import dialog's grid. Prints
// the times, the rates and their ratio. Run by hand in a Release build
// under xvfb-run.

#include "benchHulp.h"
#include "importeerbombestand.h"
#include "morvikImportLezer.h"
#include "morvikOpdrachtSavepoint.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/frame.h>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace benchHulp;

namespace
{
    // Each round's import is checked against this count, so maakBom must write exactly this many
    // lines besides its header.
    const int REGELS = 100000;
    const int DIALOOG_REGELS = 20000;

    std::string maakBom(int regels)
    {
        static const char* const behuizingen[] = {"0402", "0603", "0805", "1206", "SOT-23", "SOIC-8", "DIP-8",
                                                  "TO-92", "TO-220", "QFN-32"};
        std::string tekst = "\"Refs\",\"Value\",\"Footprint\",\"Qty\",\"Price\"\n";
        char regel[200];
        for (int i = 0; i < regels; ++i)
        {
            // The part number is padded to six digits and differs on every line, so no two lines
            // describe the same part. snprintf would cut a line that outgrew the buffer rather
            // than write past it; the longest line here stays well under 200 characters.
            std::snprintf(regel, sizeof regel, "\"R%d,R%d\",\"P%06d\",\"%s\",\"%d\",\"$%d.%03d\"\n", 2 * i, 2 * i + 1, i,
                          behuizingen[i % 10], 1 + i % 50, i % 7, i % 1000);
            tekst += regel;
        }
        return tekst;
    }

    // Inserts the rows of lijst into tabel of a new file made by ddl, in one
    // transaction through one prepared statement; the milliseconds taken.
    double kaleInvoeging(const std::string& pad, const std::string& ddl, const std::string& tabel,
                         const KomponentLijst& lijst)
    {
        sqlite3* db = nullptr;
        // Settings and tables are made before the clock starts, so the time holds the inserts and
        // the commit only. sqlite3_exec runs all the statements in ddl one after the other.
        if (sqlite3_open(pad.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            stop("the plain connection did not open");
        const double t = nu();
        // One explicit transaction holds the item rows and the descriptor rows; without it SQLite
        // would commit after every single insert and the measure would mostly show that.
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        // Fourteen columns but eleven parameters: the added total is a fixed 0 and both pictures
        // are null. The binding numbers below therefore follow the question marks, not the
        // columns, so maakDatum is parameter 10 although it is the eleventh column.
        const std::string sql = "insert into " + tabel +
                                "(naam,verpakking,fabrikant,beschrijving,url,streepjeskode,lokatie,aantal,eenheidprijs,"
                                "kumulatiefToegevoegdAantal,maakDatum,modDatum,afbeelding,streepjesAfbeelding) "
                                "values(?,?,?,?,?,?,?,?,?,0,?,?,null,null)";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            stop("the plain insert did not prepare");
        // The position in this array is the d that geefId takes, and it also picks the statement
        // and the map: 0 makers, 1 packages, 2 locations. Reordering it without changing the calls
        // below would store ids of the wrong table.
        static const char* const descriptorTabellen[3] = {"fabrikanten", "verpakkingen", "lokaties"};
        sqlite3_stmt* vst[3] = {};
        std::map<std::string, sqlite3_int64> ids[3];
        for (int d = 0; d < 3; ++d)
            sqlite3_prepare_v2(db, (std::string("insert into ") + descriptorTabellen[d] + "(naam) values(?)").c_str(), -1,
                               &vst[d], nullptr);
        // Gives the id of a descriptor name, inserting the name only the first time it is seen;
        // after that the map answers without touching the database. An empty name is handled like
        // any other and gets one row of its own. The rowid is read straight after the insert,
        // before another insert on this connection can replace it.
        const auto geefId = [&](int d, const std::string& naam) {
            auto plek = ids[d].find(naam);
            if (plek == ids[d].end())
            {
                sqlite3_bind_text(vst[d], 1, naam.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(vst[d]);
                sqlite3_reset(vst[d]);
                plek = ids[d].emplace(naam, sqlite3_last_insert_rowid(db)).first;
            }
            return plek->second;
        };
        for (size_t i = 0; i < lijst.GetCount(); ++i)
        {
            const Komponent& k = lijst.Item(i);
            // SQLITE_TRANSIENT has SQLite copy the text, so what utf8() returns needs to last only
            // for the call. The two dates below are literals that outlive the statement and go in
            // as SQLITE_STATIC, without a copy.
            sqlite3_bind_text(st, 1, k.naam.utf8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, geefId(1, k.verpakking.utf8()));
            sqlite3_bind_int64(st, 3, geefId(0, k.fabrikant.utf8()));
            sqlite3_bind_text(st, 4, k.beschrijving.utf8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, k.url.utf8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 6, k.streepjeskode.utf8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 7, geefId(2, k.lokatie.utf8()));
            sqlite3_bind_int(st, 8, k.aantal);
            sqlite3_bind_double(st, 9, k.eenheidprijs);
            sqlite3_bind_text(st, 10, "2024-01-01", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 11, "2024-01-01", -1, SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_DONE)
                stop("the plain insert failed");
            // A stepped statement must be reset before it can take new values. The old bindings
            // survive a reset, which does no harm as all eleven are bound again for the next row.
            sqlite3_reset(st);
        }
        // The statements go first, because sqlite3_close refuses a connection that still has
        // unfinalized ones.
        sqlite3_finalize(st);
        for (sqlite3_stmt* v : vst)
            sqlite3_finalize(v);
        // The commit belongs inside the measured time, since it is what makes the rows durable;
        // closing the connection falls outside it.
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        const double tijd = nu() - t;
        sqlite3_close(db);
        return tijd;
    }

    void schrijf(const wxString& pad, const std::string& tekst)
    {
        // The file is closed when uit goes out of scope, so a caller can open it for reading as
        // soon as this returns.
        wxFFile uit(pad, wxS("wb"));
        uit.Write(tekst.data(), tekst.size());
    }
}

int main(int argc, char** argv)
{
    // The same order as metLus, but without an event loop: home folder, toolkit, work, cleanup.
    // The inner block makes its locals go before sluitAf takes the toolkit and the application
    // object away.
    const std::string map = maakPriveThuis();
    startToolkit(argc, argv, false);
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString thuis = wxString::FromUTF8(map.c_str());
        maakLegeDatabase(app);
        const wxString bomPad = thuis + wxS("/bom.csv");
        schrijf(bomPad, maakBom(REGELS));

        // The plain connections run with the data set's own journal,
        // synchronous and cache settings.
        std::string instellingen;
        for (const char* pragma : {"journal_mode", "synchronous", "cache_size"})
        {
            wxSQLite3ResultSet rs = app.ExecuteQuery(wxS("pragma ") + wxString(pragma));
            if (rs.NextRow())
                instellingen += std::string("pragma ") + pragma + "=" + std::string(rs.GetAsString(0).utf8_str()) + ";";
        }
        std::printf("data set settings: %s\n", instellingen.c_str());

        // Rounds of: (a) the program's road into a new collection; (b) the
        // same parsed rows through one prepared insert in one transaction on
        // a connection of its own, descriptor ids looked up in maps of its
        // own, into tables made from the data set's own definitions of the
        // new collection and its descriptors (the target's measure); (c) the
        // same into a bare table, for comparison. Medians are compared: the
        // machine's noise hits single runs.
        const int RONDES = 3;
        std::vector<double> tijdenA, tijdenB, tijdenC, fasen[4];
        for (int ronde = 0; ronde < RONDES; ++ronde)
        {
            // This clock covers the whole road, with making the collection and ending the save
            // point included. The four phases time only the parts inside, so their sum is less
            // than the total.
            const double t0 = nu();
            Verzameling doel(wxString::Format(wxS("Imported %d"), ronde), wxS("BOM"), wxS("Electronic parts"), wxS("EUR"),
                             wxImage());
            // Declared outside the lambda because the plain inserts below read the same items, and
            // so that freeing the items and rows falls after the import's clock has stopped.
            KomponentLijst lijst;
            MorvikImportLezer::Rijen rijen;
            double fase[4] = {};
            // The lambda returns 0 when the work is done; a 2 leaves it early, and any result
            // other than 0 stops the benchmark below.
            const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
                if (app.voegToeVerzameling(doel, 0) != 0)
                    return 2;
                double t = nu();
                wxFFile in(bomPad, wxS("rb"));
                std::string bytes(static_cast<size_t>(in.Length()), '\0');
                in.Read(&bytes[0], bytes.size());
                fase[0] = nu() - t;
                t = nu();
                MorvikImportLezer::Uitslag uitslag;
                wxString fout;
                if (!MorvikImportLezer::leesRijen(bytes, wxUniChar(','), uitslag, fout))
                    return 2;
                rijen = std::move(uitslag.rijen);
                fase[1] = nu() - t;
                t = nu();
                const wxDateTime vandaag = wxDateTime::Today();
                // Row 0 is the header line, so counting starts at 1 and 100,001 rows give 100,000
                // items.
                for (size_t i = 1; i < rijen.size(); ++i)
                {
                    const auto r = rijen[i];
                    // Both start at 0 for every row, so a value can never carry over from the row
                    // before.
                    int32_t aantal = 0;
                    double prijs = 0;
                    MorvikImportLezer::leesAantal(r[3], aantal);
                    MorvikImportLezer::leesPrijs(r[4], wxUniChar('.'), wxUniChar(','), prijs);
                    lijst.Add(Komponent(doel.naam, r[1], r[2], wxEmptyString, r[0], wxEmptyString, wxEmptyString,
                                        wxEmptyString, aantal, static_cast<float>(prijs), doel.label, vandaag, vandaag));
                }
                fase[2] = nu() - t;
                t = nu();
                const int uit = app.voegToe(lijst, doel.naam, 0);
                fase[3] = nu() - t;
                return uit;
            });
            tijdenA.push_back(nu() - t0);
            if (resultaat != 0)
                stop("the import failed");
            const int geteld = app.executeScalar(wxS("select count(*) from ") + doel.naam);
            if (geteld != REGELS)
                stop("the import wrote another number of rows");
            for (int f = 0; f < 4; ++f)
                fasen[f].push_back(fase[f]);

            wxString ddl;
            {
                // Indexes come along because their tbl_name is the table they belong to. Those
                // SQLite makes itself for unique constraints have a null sql and are left out, as
                // the create table brings them back. Triggers are not selected, so the plain
                // insert runs without them.
                wxSQLite3ResultSet rs = app.ExecuteQuery(
                    wxS("select sql from sqlite_master where sql is not null and type in ('table','index') and tbl_name in "
                        "('gebruikerToepassingSoorten','verpakkingen','fabrikanten','lokaties','") + doel.naam + wxS("')"));
                while (rs.NextRow())
                    ddl += rs.GetString(0) + wxS(";\n");
            }
            tijdenB.push_back(kaleInvoeging(map + wxString::Format("/kaal%d.db", ronde).ToStdString(),
                                            instellingen + std::string(ddl.utf8_str()), std::string(doel.naam.utf8_str()),
                                            lijst));
            // Even this bare table keeps its unique constraints, so the plain insert still pays
            // for maintaining their indexes.
            tijdenC.push_back(kaleInvoeging(
                map + wxString::Format("/kaal%d-kaal.db", ronde).ToStdString(),
                instellingen + "create table fabrikanten(id integer primary key, naam text unique);"
                "create table verpakkingen(id integer primary key, naam text unique);"
                "create table lokaties(id integer primary key, naam text unique);"
                "create table komponenten(comp_id integer primary key, naam text, verpakking integer, fabrikant integer,"
                " beschrijving text, url text, streepjeskode text, lokatie integer, aantal integer, eenheidprijs real,"
                " kumulatiefToegevoegdAantal integer, maakDatum text, modDatum text, afbeelding blob,"
                " streepjesAfbeelding blob, unique(naam, verpakking));",
                "komponenten", lijst));
            std::printf("round %d: import %.0f ms (read %.0f, decode and split %.0f, items %.0f, add %.0f); "
                        "plain, same tables %.0f ms; plain, bare table %.0f ms\n",
                        ronde + 1, tijdenA.back(), fase[0], fase[1], fase[2], fase[3], tijdenB.back(), tijdenC.back());
        }
        // With three rounds the median is the middle one (index 3 / 2 = 1). The phase medians are
        // taken separately and may come from different rounds, so they need not add up to the
        // total's median.
        const double tijdA = mediaan(tijdenA), tijdB = mediaan(tijdenB), tijdC = mediaan(tijdenC);
        std::printf("BOM import, %d lines into a new collection (median of %d): %.0f ms (%.0f lines/s)\n", REGELS,
                    RONDES, tijdA, REGELS / (tijdA / 1000.0));
        std::printf("  read %.0f ms, decode and split %.0f ms, items %.0f ms, add %.0f ms\n", mediaan(fasen[0]),
                    mediaan(fasen[1]), mediaan(fasen[2]), mediaan(fasen[3]));
        std::printf("plain prepared insert, same table definitions: %.0f ms (%.0f rows/s)\n", tijdB,
                    REGELS / (tijdB / 1000.0));
        std::printf("plain prepared insert, bare table:             %.0f ms (%.0f rows/s)\n", tijdC,
                    REGELS / (tijdC / 1000.0));
        // Both roads handle the same number of rows, so the ratio of the rates is the inverse
        // ratio of the times: 600 ms plain against 800 ms for the import gives 0.75. The target is
        // only printed; missing it does not change the exit code.
        std::printf("rate ratio (import / plain, same table definitions): %.2f (target at least 0.50)\n",
                    tijdB / tijdA);
        std::printf("rate ratio (import / plain, bare table):             %.2f\n", tijdC / tijdA);

        // (c) the dialog's grid read of 20,000 lines, then (d) all its rows
        // through the dialog into a new collection, as the user carries
        // the import out.
        const wxString kleinPad = thuis + wxS("/bom20000.csv");
        schrijf(kleinPad, maakBom(DIALOOG_REGELS));
        Verzameling dialoogDoel(wxS("Dialog import"), wxS("BOM"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        // The collection is made before the dialog is opened, because its label is selected in the
        // dialog's choice further down.
        if (app.voegToeVerzameling(dialoogDoel, 1) != 0 || app.commitTransaktie() != 0)
            stop("the dialog's collection was not made");
        // Parent of the dialog. The dialog lives on the stack in the block below and is gone
        // before the frame is destroyed; otherwise the frame would delete a child it must not
        // free.
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"));
        {
            ImporteerBOMBestand dialoog(frame, &app);
            dialoog.geefBestandKiezer()->SetPath(kleinPad);
            dialoog.geefScheidingKeuze()->SetValue(wxS(","));
            const double t2 = nu();
            if (!dialoog.importeerBestandInGrid())
                stop("the dialog did not read the file");
            std::printf("import dialog, %d lines into the grid: %.0f ms (target about 1000 ms)\n", DIALOOG_REGELS + 1,
                        nu() - t2);

            // Refs, Value, Footprint, Qty, Price: a choice's entry 0 is "no column".
            const std::pair<ImporteerBOMBestand::Veld, int> keuzes[] = {
                {ImporteerBOMBestand::NAAM, 2},   {ImporteerBOMBestand::VERPAKKING, 3},
                {ImporteerBOMBestand::BESCHRIJVING, 1}, {ImporteerBOMBestand::AANTAL, 4},
                {ImporteerBOMBestand::EENHEIDPRIJS, 5}};
            for (const auto& [veld, kolom] : keuzes)
            {
                // Setting a choice from code sends no event, so the event a user's pick would
                // cause is built and handed over here. NAAM, for example, gets entry 2, the Value
                // column.
                wxChoice* keuze = dialoog.geefKolomKeuze(veld);
                keuze->SetSelection(kolom);
                wxCommandEvent gekozen(wxEVT_CHOICE, keuze->GetId());
                gekozen.SetInt(kolom);
                gekozen.SetEventObject(keuze);
                keuze->GetEventHandler()->ProcessEvent(gekozen);
            }
            dialoog.geefKompleteer()->SetValue(false);
            dialoog.geefVerzamelingKeuze()->SetStringSelection(dialoogDoel.label);
            wxGrid* grid = dialoog.geefGrid();
            // Grid row 0 holds the header line and stays unselected; rows 1 to 20,000, both
            // included, are the 20,000 lines of the file.
            grid->SelectBlock(1, 0, DIALOOG_REGELS, grid->GetNumberCols() - 1);
            const double t3 = nu();
            wxCommandEvent uitvoeren(wxEVT_BUTTON, ImporteerBOMBestand::ID_VOERIMPORTUIT);
            // ProcessEvent returns only when the button's handler is done, so the time covers the
            // handler's whole run although no event loop is turning.
            dialoog.GetEventHandler()->ProcessEvent(uitvoeren);
            const double tijdD = nu() - t3;
            if (app.executeScalar(wxS("select count(*) from ") + dialoogDoel.naam) != DIALOOG_REGELS)
                stop("the dialog imported another number of rows");
            std::printf("import dialog, %d selected rows into a new collection: %.0f ms\n", DIALOOG_REGELS, tijdD);
        }
        frame->Destroy();
        // The database is stopped and closed while the application object still exists, and before
        // sluitAf removes the folder its file is in.
        app.stopDatabase();
        app.sluit();
    }
    sluitAf();
    return 0;
}
