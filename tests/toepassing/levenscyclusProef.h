#ifndef LEVENSCYCLUSPROEF_H
#define LEVENSCYCLUSPROEF_H

// A started database with one collection of three items, for the tests of
// creating, changing and deleting collections and projects.

#include "lezersProef.h"

#include <algorithm>

namespace LevenscyclusProef
{
    inline Verzameling nieuweVerzameling(const char* label, const char* soort = "Electronic parts")
    {
        Verzameling v(LezersProef::w(label), LezersProef::w("What's in the drawers"), LezersProef::w(soort), wxS("EUR"), wxImage());
        v.toonKolommen = 7;
        v.sorteerKolom = 3;
        v.leverancier = wxS("Shop");
        v.zoekmachine = 4;
        return v;
    }

    inline Projekt nieuwProjekt(const char* label)
    {
        return Projekt(LezersProef::w(label), LezersProef::w("It's loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
    }
}

// A collection "Parts" (komponenten0) with three items and the unions.
class Levenscyclus : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        standaardVasteWaarden();
        verzameling(0, "Parts");
        item(0, "LM317", 1, 1, 1, 10, 0.5);
        item(0, "NE555", 2, 2, 2, 4, 0.25);
        item(0, "Bob's chip", 1, 1, 2, 1, 2.0);
        unies();
    }

    // Every object of the file and of the temporary schema with its text.
    LezersProef::Teksten schema()
    {
        LezersProef::Teksten alles = rijen(wxS("select type, name, sql from sqlite_master order by name"));
        for (const std::string& rij : rijen(wxS("select type, name, sql from sqlite_temp_master order by name")))
            alles.push_back("temp|" + rij);
        return alles;
    }

    // What only one of the two holds, for readable failures.
    static std::string verschil(const LezersProef::Teksten& a, const LezersProef::Teksten& b)
    {
        std::string uit;
        for (const std::string& r : a)
            if (std::find(b.begin(), b.end(), r) == b.end())
                uit += "- " + r + "\n";
        for (const std::string& r : b)
            if (std::find(a.begin(), a.end(), r) == a.end())
                uit += "+ " + r + "\n";
        return uit;
    }

    LezersProef::Teksten inhoud()
    {
        LezersProef::Teksten alles = rijen(wxS("select naam,label,zicht from verzamelingen order by id"));
        for (const std::string& rij : rijen(wxS("select naam,label,zicht from projekten order by id")))
            alles.push_back(rij);
        for (const std::string& rij : rijen(wxS("select naam,aantal from komponenten0 order by naam")))
            alles.push_back(rij);
        return alles;
    }
};

#endif
