// Importing a bill of materials of 100,000 lines into a new collection the
// way the import dialog does it (bytes to text, text to rows, cells to
// numbers, the item list added in one call inside a save point), against a
// plain prepared-statement insert of the same rows in one transaction on a
// connection of its own. Also reads 20,000 lines into the import dialog's
// grid. Prints the times, the rates and their ratio. Run by hand in a
// Release build under xvfb-run.

#include "benchHulp.h"
#include "importeerbombestand.h"
#include "morvikImportLezer.h"
#include "morvikOpdrachtSavepoint.h"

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
            std::snprintf(regel, sizeof regel, "\"R%d,R%d\",\"P%06d\",\"%s\",\"%d\",\"$%d.%03d\"\n", 2 * i, 2 * i + 1, i,
                          behuizingen[i % 10], 1 + i % 50, i % 7, i % 1000);
            tekst += regel;
        }
        return tekst;
    }

    void schrijf(const wxString& pad, const std::string& tekst)
    {
        wxFFile uit(pad, wxS("wb"));
        uit.Write(tekst.data(), tekst.size());
    }
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    startToolkit(argc, argv, false);
    {
        MorvikApplikatie& app = wxGetApp();
        const wxString thuis = wxString::FromUTF8(map.c_str());
        const wxString pad = thuis + wxS("/bench.dbmk");
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        if (app.startDatabase() != 0)
            stop("the database did not start");
        const wxString bomPad = thuis + wxS("/bom.csv");
        schrijf(bomPad, maakBom(REGELS));

        // (a) the program's road into a new collection.
        const double t0 = nu();
        Verzameling doel(wxS("Imported"), wxS("BOM"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        KomponentLijst lijst;
        std::vector<MorvikImportLezer::Rij> rijen;
        const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
            if (app.voegToeVerzameling(doel, 0) != 0)
                return 2;
            wxFFile in(bomPad, wxS("rb"));
            std::string bytes(static_cast<size_t>(in.Length()), '\0');
            in.Read(&bytes[0], bytes.size());
            wxString tekst, fout;
            if (!MorvikImportLezer::decodeer(bytes, tekst, fout))
                return 2;
            rijen = MorvikImportLezer::splits(tekst, wxUniChar(',')).rijen;
            const wxDateTime vandaag = wxDateTime::Today();
            for (size_t i = 1; i < rijen.size(); ++i)
            {
                const auto& r = rijen[i];
                int32_t aantal = 0;
                double prijs = 0;
                MorvikImportLezer::leesAantal(r[3], aantal);
                MorvikImportLezer::leesPrijs(r[4], wxUniChar('.'), wxUniChar(','), prijs);
                lijst.Add(Komponent(doel.naam, r[1], r[2], wxEmptyString, r[0], wxEmptyString, wxEmptyString,
                                    wxEmptyString, aantal, static_cast<float>(prijs), doel.label, vandaag, vandaag));
            }
            return app.voegToe(lijst, doel.naam, 0);
        });
        const double tijdA = nu() - t0;
        if (resultaat != 0)
            stop("the import failed");
        const int geteld = app.executeScalar(wxS("select count(*) from ") + doel.naam);
        if (geteld != REGELS)
            stop("the import wrote another number of rows");

        // (b) plain: the same parsed rows through one prepared insert in one
        // transaction, descriptor ids looked up in a map of its own.
        sqlite3* db = nullptr;
        const std::string kaalPad = map + "/kaal.db";
        if (sqlite3_open(kaalPad.c_str(), &db) != SQLITE_OK)
            stop("the plain connection did not open");
        sqlite3_exec(db,
                     "create table verpakkingen(id integer primary key, naam text unique);"
                     "create table komponenten(comp_id integer primary key, naam text, verpakking integer, aantal integer,"
                     " eenheidprijs real, beschrijving text, maakDatum text, modDatum text, unique(naam, verpakking));",
                     nullptr, nullptr, nullptr);
        const double t1 = nu();
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_stmt* vst = nullptr;
        sqlite3_prepare_v2(db, "insert into komponenten(naam,verpakking,aantal,eenheidprijs,beschrijving,maakDatum,modDatum) "
                               "values(?,?,?,?,?,?,?)", -1, &st, nullptr);
        sqlite3_prepare_v2(db, "insert into verpakkingen(naam) values(?)", -1, &vst, nullptr);
        std::map<std::string, sqlite3_int64> ids;
        for (size_t i = 0; i < lijst.GetCount(); ++i)
        {
            const Komponent& k = lijst.Item(i);
            const std::string verpakking(wxString(k.verpakking).utf8_str());
            auto plek = ids.find(verpakking);
            if (plek == ids.end())
            {
                sqlite3_bind_text(vst, 1, verpakking.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(vst);
                sqlite3_reset(vst);
                plek = ids.emplace(verpakking, sqlite3_last_insert_rowid(db)).first;
            }
            const std::string naam(wxString(k.naam).utf8_str());
            const std::string beschrijving(wxString(k.beschrijving).utf8_str());
            sqlite3_bind_text(st, 1, naam.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, plek->second);
            sqlite3_bind_int(st, 3, k.aantal);
            sqlite3_bind_double(st, 4, k.eenheidprijs);
            sqlite3_bind_text(st, 5, beschrijving.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 6, "2024-01-01", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 7, "2024-01-01", -1, SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_DONE)
                stop("the plain insert failed");
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_finalize(vst);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        const double tijdB = nu() - t1;
        sqlite3_close(db);

        std::printf("BOM import, %d lines into a new collection: %.0f ms (%.0f lines/s)\n", REGELS, tijdA,
                    REGELS / (tijdA / 1000.0));
        std::printf("plain prepared insert of the same rows:      %.0f ms (%.0f rows/s)\n", tijdB,
                    REGELS / (tijdB / 1000.0));
        std::printf("rate ratio (import / plain): %.2f (target at least 0.50)\n", tijdB / tijdA);

        // (c) the dialog's grid read of 20,000 lines.
        const wxString kleinPad = thuis + wxS("/bom20000.csv");
        schrijf(kleinPad, maakBom(DIALOOG_REGELS));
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
        }
        frame->Destroy();
        app.stopDatabase();
        app.sluit();
    }
    sluitAf();
    return 0;
}
