#ifndef VENSTERSTART_H
#define VENSTERSTART_H

// The main window of a test's own class, built at 1024x768, shown and
// started on the open database as the program starts it.

#include "MorvikVensterDB.h"
#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"

#include <gtest/gtest.h>

template <class Venster>
void startVenster(Venster*& venster)
{
    venster = new Venster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                          wxSize(1024, 768));
    venster->Show();
    MorvikTest::verwerkEvents(100);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    MorvikTest::verwerkEvents(50);
}

#endif
