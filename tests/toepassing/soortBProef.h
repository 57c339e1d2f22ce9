#ifndef SOORTBPROEF_H
#define SOORTBPROEF_H

// The collection-type manager's tests store a type B with Apply and then
// end the manager on some road: what the file and the question show of B.

#include "lezersProef.h"

#include <gtest/gtest.h>

#include <string>

class SoortBTest : public LezersTest
{
protected:
    // In the open transaction, and as another connection reads the file.
    int aantalB() { return getal(wxS("select count(*) from gebruikerToepassingSoorten where naam=='B'")); }
    LezersProef::Teksten bInBestand()
    {
        return bestandRijen(wxS("select naam from gebruikerToepassingSoorten where naam=='B'"));
    }
    void verwijderB()
    {
        app.ExecuteUpdate(wxS("delete from gebruikerToepassingSoorten where naam=='B'"));
        app.commitTransaktie();
    }

    // After an end that asked: the command kept B (0) or took it back (1)
    // as answered, the question named B, and the file holds B only when it
    // was kept. B is taken out again for the next case.
    void controleerEindeMetB(int resultaat, bool bewaard, const std::string& vraagTekst)
    {
        EXPECT_EQ(resultaat, bewaard ? 0 : 1);
        EXPECT_NE(vraagTekst.find("The collection types stored or deleted in this dialog are kept only with OK:\nStored: B"),
                  std::string::npos)
            << vraagTekst;
        app.commitTransaktie();
        EXPECT_EQ(bInBestand(), bewaard ? LezersProef::Teksten{"B"} : LezersProef::Teksten{});
        verwijderB();
        ASSERT_EQ(bInBestand(), LezersProef::Teksten{});
    }
};

#endif
