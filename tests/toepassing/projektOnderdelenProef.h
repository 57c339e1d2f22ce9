/*
 * Builds small parts databases step by step and reads them back as plain values that tests can
 * compare. SetUp starts the database and adds the packages, maker and location that later rows
 * refer to by id. A test then makes collections, projects and items by number, describes an item
 * as a Komponent, and assigns it to a project. Numbers become table names, so 1 stands for
 * komponenten1 or projekt1 in every helper.
 */
#ifndef PROJEKTONDERDELENPROEF_H
#define PROJEKTONDERDELENPROEF_H

// A started database with collections, projects, items and lines made to
// measure, and small readers of what the project tables hold.

#include "morvikTestApplikatie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Teksten = std::vector<std::string>;

namespace projektproef
{
    inline std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }
}

class ProjektOnderdelen : public MorvikDBTest
{
protected:
    void SetUp() override
    {
        // The base opens the file without starting it; the column lists are made before
        // startDatabase, and the inserts need the tables that exist after it.
        MorvikDBTest::SetUp();
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        ASSERT_EQ(app.startDatabase(), 0);
        // The second name is SO'8, with a quote in it, so that SQL built from a package name has
        // to cope with one.
        sql("insert into verpakkingen(id,naam) values(1,'DIP8'),(2,'SO''8')");
        sql("insert into fabrikanten(id,naam) values(1,'Maker A')");
        sql("insert into lokaties(id,naam) values(1,'Drawer 1')");
    }

    int sql(const wxString& tekst)
    {
        // Returns the result code, 0 on success; the caller has to check it.
        return app.executeEnkel(tekst);
    }

    // Collections first, then projects: a project's view joins the items of
    // every collection there is.
    void verzameling(int nummer, const wxString& label)
    {
        const wxString n = wxString::Format(wxS("%d"), nummer);
        ASSERT_EQ(sql(wxS("insert into verzamelingen(naam,zicht,label) values('komponenten") + n + wxS("','kompZicht") + n +
                      wxS("',") + SQLite3Basis::maakTekstLiteraal(label) + wxS(")")),
                  0);
        ASSERT_EQ(app.maakVerzamelingTriggers(wxS("komponenten") + n, true), 0);
        // Made again after each new collection, so that the joint view takes in the one just
        // added.
        ASSERT_EQ(app.maakAlleVerzamelingenZicht(true), 0);
    }

    void projekt(int nummer, const wxString& label)
    {
        const wxString n = wxString::Format(wxS("%d"), nummer);
        ASSERT_EQ(sql(wxS("insert into projekten(naam,zicht,label) values('projekt") + n + wxS("','projektZicht") + n +
                      wxS("',") + SQLite3Basis::maakTekstLiteraal(label) + wxS(")")),
                  0);
        ASSERT_EQ(app.maakProjektTrigger(wxS("projekt") + n, true, true), 0);
    }

    void item(int verzamelingNummer, const wxString& naam, int aantal, int verpakking = 1)
    {
        // The literal brings its own quotes, so %s stands bare. Maker and location are the rows
        // with id 1 from SetUp; price and date are fixed to keep results predictable.
        ASSERT_EQ(sql(wxString::Format(wxS("insert into komponenten%d(naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,"
                                           "maakDatum) values(%s,%d,1,1,%d,0.5,'2024-01-02')"),
                                       verzamelingNummer, SQLite3Basis::maakTekstLiteraal(naam), verpakking, aantal)),
                  0);
    }

    Komponent komponent(int verzamelingNummer, const wxString& naam, const wxString& verpakking = wxS("DIP8"))
    {
        // Only fills an object and stores nothing. Its package is a name where item takes an id:
        // an item made with verpakking 2 needs "SO'8" here. The label is looked up, so make the
        // collection first.
        Komponent k;
        k.verzameling = wxString::Format(wxS("komponenten%d"), verzamelingNummer);
        k.verzamelingLabel = app.geefVerzamelingLabel(k.verzameling);
        k.naam = naam;
        k.verpakking = verpakking;
        return k;
    }

    Projekt proj(int nummer)
    {
        return app.geefProjekt(0, wxString::Format(wxS("projekt%d"), nummer), 0);
    }

    // The line as the project view gives it (collection by label).
    ProjektOnderdeel lijn(int projektNummer, const Komponent& k)
    {
        ProjektOnderdeel uit;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The second
        // check catches a lookup that answers 0 without filling in the line.
        EXPECT_EQ(app.geefProjektOnderdeel(k, wxString::Format(wxS("projekt%d"), projektNummer), uit), 0);
        EXPECT_EQ(uit.onderdeel, k.naam) << "no line for " << projektproef::s(k.naam);
        return uit;
    }

    void wijsToe(int projektNummer, const Komponent& k, int gebruikt)
    {
        // The project is read anew for each call, so it reflects earlier assignments.
        ASSERT_EQ(app.wijsToe(k, proj(projektNummer), gebruikt, wxS("c"), wxDateTime(2, wxDateTime::Feb, 2025), 1), 0);
    }

    int voorraad(int verzamelingNummer, const wxString& naam)
    {
        // Looks by name alone, so a name should occur once in its collection, whatever the
        // package.
        return getal(wxString::Format(wxS("select aantal from komponenten%d where naam==%s"), verzamelingNummer,
                                      SQLite3Basis::maakTekstLiteraal(naam)));
    }

    // "gebruiktAantal|kumulatiefGebruiktAantal" of each row of the project table, by id.
    Teksten regels(int projektNummer)
    {
        // Each row has four parts: the collection and the part come before the two counts.
        return rijen(wxString::Format(wxS("select verzameling,onderdeel,gebruiktAantal,kumulatiefGebruiktAantal from "
                                          "projekt%d order by id"),
                                      projektNummer));
    }

    Teksten namen(const ProjektOnderdeelLijst& lijst)
    {
        // Keeps the list's order and its duplicates, so a test can check sorting too.
        Teksten uit;
        for (const ProjektOnderdeel& l : lijst)
            uit.push_back(projektproef::s(l.onderdeel));
        return uit;
    }
};

#endif
