/*
 * Gives reader tests a started database and short helpers that fill it through SQL. SetUp starts
 * the database and puts the selection and the sorting and case settings of app in a fixed state,
 * and TearDown does so again. The helpers build on each other's rows: descriptors, collections and
 * projects come first, then items, then project lines, which look up the ids of a collection and
 * an item by query. unies comes last, once the rows it has to cover are there. s and w convert
 * between wxString and UTF-8, so that results can be compared with plain literals.
 */
#ifndef LEZERSPROEF_H
#define LEZERSPROEF_H

// A started database with a few descriptors, collections, items and
// projects for the tests of the readers.

#include "morvikTestApplikatie.h"

#include "logvanger.h"
#include "morvikSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LezersProef
{
    using Teksten = std::vector<std::string>;

    // Gives UTF-8 whatever the locale is. The copy stops at the first null character in the text.
    inline std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    inline Teksten v(const wxArrayString& lijst)
    {
        Teksten uit;
        for (const wxString& t : lijst)
            uit.push_back(s(t));
        return uit;
    }

    inline wxString w(const char* t)
    {
        return wxString::FromUTF8(t);
    }
}

// A derived fixture calls this SetUp first and this TearDown last, as GridTest does around its
// frame.
class LezersTest : public MorvikDBTest
{
protected:
    void SetUp() override
    {
        MorvikDBTest::SetUp();
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        // ASSERT_EQ returns from this function only. The SetUp of a derived class carries on after
        // a failure here, although the test body is then skipped.
        ASSERT_EQ(app.startDatabase(), 0);
        app.wisHuidigeVerzameling();
        app.wisHuidigProjekt();
        app.komponentenKolomIndex.clear();
        app.zetVasteWaardeSortering(4);
        app.zetHoofdletterGevoelig(true);
    }

    void TearDown() override
    {
        // A derived fixture may have changed these settings, as GridTest does with the case
        // setting, so they go back before the base is torn down.
        app.wisHuidigeVerzameling();
        app.wisHuidigProjekt();
        app.komponentenKolomIndex.clear();
        app.zetVasteWaardeSortering(4);
        app.zetHoofdletterGevoelig(true);
        MorvikDBTest::TearDown();
    }

    // Runs one statement and prints its text on failure. The assertion leaves only this function,
    // so the calling helper goes on to its next step.
    void sql(const wxString& tekst)
    {
        ASSERT_EQ(app.executeEnkel(tekst), 0) << LezersProef::s(tekst);
    }

    // A collection komponenten<n> of a type (2: electronic parts).
    void verzameling(int nummer, const char* label, int soort = 2, const char* valuta = "EUR")
    {
        // The %s places have no quotes, because maakTekstLiteraal has to deliver a complete SQL
        // literal. This lets a label contain an apostrophe. Number 0 gives komponenten0 and
        // kompZicht0.
        sql(wxString::Format(wxS("insert into verzamelingen(naam,zicht,label,soort,valutasymbool) "
                                 "values('komponenten%d','kompZicht%d',%s,%d,%s)"),
                             nummer, nummer, SQLite3Basis::maakTekstLiteraal(LezersProef::w(label)), soort,
                             SQLite3Basis::maakTekstLiteraal(LezersProef::w(valuta))));
        ASSERT_EQ(app.maakVerzamelingTriggers(wxString::Format(wxS("komponenten%d"), nummer), false), 0);
    }

    void projekt(int nummer, const char* label)
    {
        sql(wxString::Format(wxS("insert into projekten(naam,zicht,label,maakDatum,modDatum) "
                                 "values('projekt%d','projektZicht%d',%s,'2024-03-04','2024-05-06')"),
                             nummer, nummer, SQLite3Basis::maakTekstLiteraal(LezersProef::w(label))));
        ASSERT_EQ(app.maakProjektTrigger(wxString::Format(wxS("projekt%d"), nummer), true, false), 0);
    }

    // Descriptor rows with fixed ids; soort -1 means every collection type.
    void vasteWaarde(const char* tabel, int id, const char* naam, int soort = -1)
    {
        // The id is set explicitly, so that item can refer to the row by a known number. The table
        // name goes in as it is.
        sql(wxString::Format(wxS("insert into %s(id,naam,verzamelingsoort) values(%d,%s,%d)"), tabel, id,
                             SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam)), soort));
    }

    void item(int verzameling, const char* naam, int verpakking, int fabrikant, int lokatie, int aantal, double prijs,
              const char* beschrijving = "")
    {
        // The price is written with four decimals: 0.25 becomes 0.2500, and finer differences are
        // lost. URL, barcode and dates are the same for each item.
        sql(wxString::Format(wxS("insert into komponenten%d(naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,"
                                 "beschrijving,url,streepjeskode,maakDatum,modDatum) values(%s,%d,%d,%d,%d,%.4f,%s,"
                                 "'https://example.org','1234','2024-01-02','2024-02-03')"),
                             verzameling, SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam)), verpakking, fabrikant,
                             lokatie, aantal, prijs, SQLite3Basis::maakTekstLiteraal(LezersProef::w(beschrijving))));
    }

    // Finds the item by its exact name, so a name should occur once in a collection if a test
    // relies on the id.
    int compId(int verzameling, const char* naam)
    {
        return getal(wxString::Format(wxS("select comp_id from komponenten%d where naam==%s"), verzameling,
                                      SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam))));
    }

    int verzamelingId(int nummer)
    {
        // The id in verzamelingen is separate from the number in the table name, so it is looked
        // up and not derived from it.
        return getal(wxString::Format(wxS("select id from verzamelingen where naam=='komponenten%d'"), nummer));
    }

    void lijn(int projekt, int verzameling, const char* naam, int gebruikt)
    {
        // The collection and the item must exist already. lijn(0, 0, "R1", 2) writes to projekt0
        // the id of komponenten0, the comp_id of R1 and a used count of 2.
        sql(wxString::Format(wxS("insert into projekt%d(verzameling,onderdeel,gebruiktAantal,kommentaar,toewijzingDatum) "
                                 "values(%d,%d,%d,'c1','2024-07-08')"),
                             projekt, verzamelingId(verzameling), compId(verzameling, naam), gebruikt));
    }

    // The unions, hit lists and project views over what was made so far.
    void unies()
    {
        // GridTest and Levenscyclus call this after their last insert.
        app.maakAlleVerzamelingenZicht(true);
        app.maakHitLijstZichten();
        app.maakAlleProjektenZicht(true);
        app.maakProjektGebruikZicht(true);
    }

    // Packages 1 DIP8, 2 SO8; manufacturers 1 Maker A, 2 Maker B; locations
    // 1 Drawer 1, 2 Drawer 2.
    void standaardVasteWaarden()
    {
        // These ids are what item expects: 1, 1, 1 means DIP8, Maker A and Drawer 1. A test that
        // needs a third package adds it itself, as GridTest does.
        vasteWaarde("verpakkingen", 1, "DIP8");
        vasteWaarde("verpakkingen", 2, "SO8");
        vasteWaarde("fabrikanten", 1, "Maker A");
        vasteWaarde("fabrikanten", 2, "Maker B");
        vasteWaarde("lokaties", 1, "Drawer 1");
        vasteWaarde("lokaties", 2, "Drawer 2");
    }
};

#endif
