// The bill-of-materials import dialog under a window manager, closed by
// its title bar's close button while a cell of its grid is edited: the
// question "You have imported items into a buffer..." answered No leaves
// the dialog with a control that holds the keyboard, and a Return then
// carries out no line unseen. Without a window manager the dialog kept a
// control by itself; only under one did it stay without.
#include "guitest.h"
#include "gridCelProef.h"
#include "importeerBOMProef.h"
#include "sluitVraagProef.h"
#include "vensterBeheerder.h"
#include "vensterSluitenProef.h"

#include "morvikOpdrachtSavepoint.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{

class BOMImportOnderBeheerder : public ImporteerBOMTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VensterBeheerder::draait());
        ImporteerBOMTest::SetUp();
    }
};

TEST_F(BOMImportOnderBeheerder, naNeeOpDeSluitVraagHoudtEenControlHetToetsenbord)
{
    const wxString ingevoerd = wxS("select naam from komponenten0 where naam in ('Nieuw','Ander') order by naam");
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
        auto d = maakNaImport();
        return DialoogProef::toonModaal(*d, [&] {
                   const VensterBeheerder::XVenster x = VensterBeheerder::xVenster(d.get());
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return x && VensterBeheerder::actiefVenster() == x; }));
                   wxGrid* grid = d->geefGrid();
                   ASSERT_TRUE(GridCelProef::klikOpCel(grid, 1, 0));
                   ASSERT_TRUE(MorvikTest::wachtTot([&] {
                       wxWindow* fokus = wxWindow::FindFocus();
                       return grid->GetGridCursorRow() == 1 && fokus && (fokus == grid || fokus->GetParent() == grid);
                   })) << grid->GetGridCursorRow() << " " << wxWindow::FindFocus();
                   wxUIActionSimulator sim;
                   sim.Char(WXK_F2);
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid->IsCellEditControlShown(); }));

                   // The title bar's close; No pressed on the question by its
                   // key, as the window manager gave the question the keyboard.
                   auto vertrek = std::make_shared<SluitVraagProef::Vraag>();
                   new SluitVraagProef::Straks([&] {
                       void* vraag = nullptr;
                       ASSERT_TRUE(MorvikTest::wachtTot([&] {
                           vraag = VensterSluitenProef::getoondeVraag();
                           return vraag && VensterBeheerder::actiefVenster() == VensterSluitenProef::xVenster(vraag);
                       }));
                       vertrek->tekst = VensterSluitenProef::vraagTekst(vraag);
                       vertrek->gezien = true;
                       wxUIActionSimulator().Char('n', wxMOD_ALT);
                   });
                   ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), SluitVraagProef::Weg::sluitKnop));
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vertrek); }));
                   EXPECT_NE(vertrek->tekst.find("You have imported items into a buffer that will be lost"),
                             std::string::npos)
                       << vertrek->tekst;
                   naNeeHoudtEenControlHetToetsenbord(*d, [&] { return VensterBeheerder::actiefVenster() == x; });
               }) == wxID_OK
                   ? 0
                   : 1;
    });
    EXPECT_EQ(resultaat, 1);
    app.commitTransaktie();
    EXPECT_EQ(bestandRijen(ingevoerd), LezersProef::Teksten{});
}
}
