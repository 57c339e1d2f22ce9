// The main window's pictures: every name the menus, tool bars and buttons
// ask for decodes at its size, names match only in full, and the stock
// actions still have pictures when the icon theme has none.
#include "MorvikVensterPlaatjes.h"
#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The folder is part of the name, and the test uses it as plain text without opening anything
    // under it. The closing slash is needed because the bare file names are glued straight onto
    // it.
    const char* const MAP32 = "../../../grafisch/ikonen/32x32/";
    const char* const MAP24 = "../../../grafisch/ikonen/24x24/";
    const char* const MAP48 = "../../../grafisch/ikonen/48x48/";

    // Every bitmap name with its size, as the window's tables cite them.
    std::map<std::string, wxSize> verwachteBitmaps()
    {
        // Bare file names that get MAP32 in front further on. There are 117 here, 3 at 24, 7 at 48
        // and 6 with their own path, which makes the 133 that ElkeNaamOpZijnGrootte counts. Adding
        // a picture means changing that number too.
        const char* namen32[] = {
            "icons8-book_shelf.png", "icons8-crane.png", "icons8-information.png", "icons8-classroom.png",
            "icons8-eye.png", "icons8-print.png", "icons8-minus.png", "icons8-greenplus.png",
            "icons8-gps_receiving.png", "icons8-download_2.png", "icons8-lowercase.png", "icons8-james_bond.png",
            "icons8-undo.png", "icons8-accept_database.png", "icons8-beach_umbrella.png", "icons8-domain.png",
            "icons8-nas.png", "icons8-panorama.png", "icons8-refresh_barcode.png", "icons8-why_us_female.png",
            "icons8-training.png", "icons8-synchronize.png", "icons8-road_worker.png", "icons8-select_row.png",
            "icons8-select_column.png", "icons8-columns.png", "icons8-rows.png", "icons8-refresh.png",
            "icons8-insert_row_below.png", "icons8-wheelbarrow.png", "icons8-broomklein.png", "icons8-checkmark.png",
            "icons8-puzzle_matching.png", "icons8-twins.png", "icons8-search32.png", "icons8-manufacturing.png",
            "icons8-supplier.png", "icons8-duckduckgo.png", "icons8-university.png", "icons8-filled_like.png",
            "icons8-barcode_scanner_2.png", "icons8-light_automation.png", "icons8-housekeeper_female.png",
            "icons8-edit_user.png", "icons8-new.png", "icons8-opened_folder.png", "icons8-telescope.png",
            "icons8-close_sign.png", "icons8-key_exchange.png", "icons8-save_as.png", "icons8-no_entry.png",
            "icons8-wizard.png", "icons8-housekeeper_male.png", "icons8-watch_your_step.png",
            "icons8-fast_track_female.png", "icons8-diploma_1.png", "icons8-recurring_appointment.png",
            "icons8-software_installer.png", "icons8-ask.png", "icons8-table_1.png", "icons8-row.png",
            "icons8-column.png", "icons8-fast_forward.png", "icons8-snail.png", "icons8-cancel.png",
            "icons8-alphabetical_sorting.png", "Subversion.png", "Git.png", "icons8-language.png",
            "icons8-currency_exchange.png", "icons8-rgb_circle_1.png", "icons8-resize.png", "icons8-page_setup.png",
            "icons8-about_us_female.png", "icons8-save.png", "icons8-logout_rounded.png", "icons8-copy.png",
            "icons8-paste.png", "icons8-cut.png", "icons8-show_all_views.png", "icons8-running_rabbit.png",
            "icons8-replicate_rows32.png", "icons8-delete.png", "icons8-skateboarding.png",
            "icons8-credit_control.png", "icons8-card_exchange.png", "icons8-reviewer.png", "icons8-add_list.png",
            "icons8-statistics.png", "icons8-image.png", "icons8-cargo_ship.png", "icons8-cargo_wagon.png",
            "icons8-import_csv.png", "icons8-change.png", "icons8-clone.png", "icons8-clear_search.png",
            "icons8-name_tag.png", "icons8-barcode.png", "icons8-ios_photos.png", "icons8-remove_image.png",
            "icons8-barbershop.png", "icons8-keycap_10.png", "icons8-20.png", "icons8-reflector_bulb.png",
            "icons8-merge.png", "icons8-export_csv.png", "icons8-html_filetype.png", "icons8-worker_male.png",
            "icons8-historic_ship.png", "icons8-invisible.png", "icons8-google_logo.png", "icons8-yahoo.png",
            "icons8-partly_cloudy_day.png", "icons8-todo_list.png", "icons8-down_left_arrow.png",
            "icons8-return.png", "icons8-customer_support.png",
        };
        const char* namen24[] = {"icons8-search_24.png", "icons8-plus24x24.png", "icons8-minus24x24.png"};
        const char* namen48[] = {"icons8-unavailable.png", "icons8-add_user.png", "icons8-housekeeper_female48.png",
                                 "icons8-pin.png",         "icons8-search.png",   "icons8-plus_minus.png",
                                 "icons8-reviewer48.png"};
        // The key is the full path, because one file name can occur in two folders:
        // icons8-duckduckgo.png is both under MAP32 and under ikoon/.
        std::map<std::string, wxSize> uit;
        // Each loop first gives a name the size its folder suggests. The exceptions overwrite that
        // afterwards, so they have to stay below these loops.
        for (const char* n : namen32)
            uit[std::string(MAP32) + n] = wxSize(32, 32);
        for (const char* n : namen24)
            uit[std::string(MAP24) + n] = wxSize(24, 24);
        for (const char* n : namen48)
            uit[std::string(MAP48) + n] = wxSize(48, 48);
        // Nothing in these six paths tells the size, so it is written out for each name.
        uit["../../../grafisch/ikonen/Zembrel_zeerklein.jpg"] = wxSize(74, 23);
        uit["afbeeldingen/PhantomII_Geparkeerd.png"] = wxSize(1000, 574);
        uit["afbeeldingen/No_image_available_duimprint.png"] = wxSize(100, 100);
        uit["ikoon/icons8-broom.png"] = wxSize(40, 40);
        uit["ikoon/icons8-duckduckgo.png"] = wxSize(32, 32);
        uit["ikoon/importAfbeeldingenIkoon.jpg"] = wxSize(32, 32);

        // The sizes that differ from their folder's.
        uit[std::string(MAP32) + "icons8-fast_track_female.png"] = wxSize(48, 48);
        // This must replace an entry made above. A misspelt name would add a new key instead, and
        // the count of 133 would then come out at 134.
        uit[std::string(MAP48) + "icons8-housekeeper_female48.png"] = wxSize(40, 40);
        uit[std::string(MAP48) + "icons8-plus_minus.png"] = wxSize(50, 50);
        uit[std::string(MAP24) + "icons8-plus24x24.png"] = wxSize(25, 25);
        uit[std::string(MAP24) + "icons8-minus24x24.png"] = wxSize(25, 25);
        return uit;
    }

    // Icons are kept apart from the bitmaps: VierIkonen wants exactly these four from
    // geefIkoonNamen, and NamenPassenAlleenVolledig wants the first one refused as a bitmap.
    const char* const ikoonNamen[] = {"afbeeldingen/MorvikDoorzichtig.png", "../../../grafisch/ikonen/32x32/icons8-beach.png",
                                      "../../../grafisch/ikonen/32x32/icons8-crowd.png",
                                      "../../../grafisch/ikonen/32x32/icons8-work.png"};

    // The names that StockNamenZonderIkoonThema asks for while the icon theme is empty. Each must
    // also be in the bitmap table, as that test stops at the first one that gives no valid bitmap.
    const char* const stockNamen[] = {
        "../../../grafisch/ikonen/32x32/icons8-copy.png",      "../../../grafisch/ikonen/32x32/icons8-paste.png",
        "../../../grafisch/ikonen/32x32/icons8-cut.png",       "../../../grafisch/ikonen/32x32/icons8-undo.png",
        "../../../grafisch/ikonen/32x32/icons8-print.png",     "../../../grafisch/ikonen/32x32/icons8-new.png",
        "../../../grafisch/ikonen/32x32/icons8-opened_folder.png", "../../../grafisch/ikonen/32x32/icons8-save.png",
        "../../../grafisch/ikonen/32x32/icons8-save_as.png",   "../../../grafisch/ikonen/32x32/icons8-delete.png",
        "../../../grafisch/ikonen/32x32/icons8-search32.png",  "../../../grafisch/ikonen/32x32/icons8-logout_rounded.png",
        "../../../grafisch/ikonen/24x24/icons8-search_24.png", "../../../grafisch/ikonen/48x48/icons8-search.png",
    };

    // The share of pixels that are not (nearly) transparent.
    double bedekking(const wxImage& beeld)
    {
        // Without an alpha channel each pixel counts as covered, so such a picture passes any
        // minimum share.
        if (!beeld.HasAlpha())
            return 1.0;
        const int totaal = beeld.GetWidth() * beeld.GetHeight();
        int gedekt = 0;
        const unsigned char* alfa = beeld.GetAlpha();
        // An alpha of 32 or lower counts as see-through, so faint edges do not help a nearly empty
        // drawing over the limit. With 300 of the 1024 pixels of a 32x32 picture above 32 the
        // result is about 0.29.
        for (int i = 0; i < totaal; ++i)
            gedekt += alfa[i] > 32;
        return static_cast<double>(gedekt) / totaal;
    }

    // The pixels with their alpha, for comparing two pictures.
    std::string pixels(const wxImage& beeld)
    {
        // Width and height are not in the result, so a caller comparing pictures of different
        // shapes has to add them.
        const size_t aantal = static_cast<size_t>(beeld.GetWidth()) * beeld.GetHeight();
        // The length is passed explicitly because colour bytes may be zero, which would otherwise
        // end the string early. A 32x32 picture gives 3072 colour bytes, and 1024 more when it has
        // alpha.
        std::string uit(reinterpret_cast<const char*>(beeld.GetData()), aantal * 3);
        if (beeld.HasAlpha())
            uit.append(reinterpret_cast<const char*>(beeld.GetAlpha()), aantal);
        return uit;
    }

    // GTK's icon theme, reached through the loaded toolkit (its headers are
    // not on the test's include path). While it lives the default theme
    // searches one empty folder: no theme is left, only the few pictures
    // the toolkit carries itself.
    class LeegIkoonThema
    {
    public:
        // Saves the search path, replaces it and then empties the picture store. If one of the
        // four functions cannot be found, nothing is changed and thema stays null, which actief()
        // reports and the destructor checks.
        LeegIkoonThema()
        {
            // dlsym gives an untyped address, so the cast alone sets the signature. It must match
            // the C function exactly, as the compiler cannot check it.
            geefThema = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gtk_icon_theme_get_default"));
            leesPad = reinterpret_cast<void (*)(void*, char***, int*)>(dlsym(RTLD_DEFAULT, "gtk_icon_theme_get_search_path"));
            zetPad = reinterpret_cast<void (*)(void*, const char* const*, int)>(
                dlsym(RTLD_DEFAULT, "gtk_icon_theme_set_search_path"));
            vrij = reinterpret_cast<void (*)(char**)>(dlsym(RTLD_DEFAULT, "g_strfreev"));
            if (!geefThema || !leesPad || !zetPad || !vrij)
                return;
            // GTK keeps ownership of the default theme, so the pointer is only borrowed and is not
            // released here.
            thema = geefThema();
            char** oud = nullptr;
            int aantal = 0;
            leesPad(thema, &oud, &aantal);
            // The strings are copied before vrij releases the array, because the destructor needs
            // them much later.
            for (int i = 0; i < aantal; ++i)
                oudePad.emplace_back(oud[i]);
            vrij(oud);
            leeg = MorvikTest::nieuweMap("leeg_ikoonthema");
            const char* pad[] = {leeg.c_str()};
            // The count of 1 tells GTK how long the array is; there is no closing null pointer.
            zetPad(thema, pad, 1);
            // Has to come after the path change: pictures already made with the full theme would
            // otherwise be handed out again, and the test would not see the empty theme at all.
            MorvikVensterPlaatjes::vergeetPlaatjes();
        }
        // Runs as well when an ASSERT leaves the test early, so the tests after it get the old
        // search path back.
        ~LeegIkoonThema()
        {
            if (!thema)
                return;
            // The pointers refer to the strings in oudePad, which as a member still exists while
            // the destructor body runs.
            std::vector<const char*> pad;
            for (const std::string& p : oudePad)
                pad.push_back(p.c_str());
            zetPad(thema, pad.data(), static_cast<int>(pad.size()));
            // Drops the pictures made under the empty theme, so that later tests do not get them
            // from the store.
            MorvikVensterPlaatjes::vergeetPlaatjes();
        }
        // A test must assert this first; otherwise it could pass with the normal theme still in
        // place.
        bool actief() const { return thema != nullptr; }

    private:
        void* (*geefThema)() = nullptr;
        void (*leesPad)(void*, char***, int*) = nullptr;
        void (*zetPad)(void*, const char* const*, int) = nullptr;
        void (*vrij)(char**) = nullptr;
        // Null means that the search path was never touched and there is nothing to restore.
        void* thema = nullptr;
        std::vector<std::string> oudePad;
        std::string leeg;
    };
}

TEST(MorvikVensterPlaatjes, ElkeNaamOpZijnGrootte)
{
    const auto verwacht = verwachteBitmaps();
    // A map keeps one entry per key, so a name listed twice above lowers the count and is noticed
    // here.
    ASSERT_EQ(verwacht.size(), 133u);

    // The table holds exactly these names.
    std::set<std::string> namen;
    for (const wxString& naam : MorvikVensterPlaatjes::geefBitmapNamen())
        namen.insert(naam.ToStdString());
    std::set<std::string> verwachteNamen;
    for (const auto& v : verwacht)
        verwachteNamen.insert(v.first);
    // Comparing sets ignores the order of the table, and reports both a name too many and a name
    // too few.
    EXPECT_EQ(namen, verwachteNamen);

    for (const auto& v : verwacht)
    {
        SCOPED_TRACE(v.first);
        EXPECT_EQ(MorvikVensterPlaatjes::geefGrootte(v.first), v.second);
        const wxBitmap bitmap = MorvikVensterPlaatjes::geefBitmap(v.first);
        // ASSERT ends the whole test at the first name without a valid bitmap, because asking an
        // invalid one for its size makes no sense. The EXPECT lines let the loop go on to the next
        // name.
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), v.second);
        // Our own drawing too (stock names may show the theme's), and it
        // draws something: a broken path would leave it empty.
        const wxBitmap eigen = MorvikVensterPlaatjes::geefEigenBitmap(v.first);
        ASSERT_TRUE(eigen.IsOk());
        EXPECT_EQ(eigen.GetSize(), v.second);
        // For a 32x32 picture more than 0.12 means at least 123 of the 1024 pixels.
        EXPECT_GT(bedekking(eigen.ConvertToImage()), 0.12);
    }
}

TEST(MorvikVensterPlaatjes, GroottesDieAfwijkenVanHunMap)
{
    // The sizes are spelled out again, independent of verwachteBitmaps. Most rows differ from
    // their folder's size or have a folder that names none; icons8-search_24.png is the
    // counterexample, 24x24 beside two neighbours of 25x25.
    const struct
    {
        const char* naam;
        int breedte;
        int hoogte;
    } gevallen[] = {
        {"../../../grafisch/ikonen/32x32/icons8-fast_track_female.png", 48, 48},
        {"../../../grafisch/ikonen/48x48/icons8-housekeeper_female48.png", 40, 40},
        {"../../../grafisch/ikonen/48x48/icons8-plus_minus.png", 50, 50},
        {"../../../grafisch/ikonen/24x24/icons8-plus24x24.png", 25, 25},
        {"../../../grafisch/ikonen/24x24/icons8-minus24x24.png", 25, 25},
        {"../../../grafisch/ikonen/24x24/icons8-search_24.png", 24, 24},
        {"../../../grafisch/ikonen/Zembrel_zeerklein.jpg", 74, 23},
        {"afbeeldingen/PhantomII_Geparkeerd.png", 1000, 574},
        {"afbeeldingen/No_image_available_duimprint.png", 100, 100},
        {"ikoon/icons8-broom.png", 40, 40},
        {"ikoon/importAfbeeldingenIkoon.jpg", 32, 32},
    };
    for (const auto& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        const wxBitmap bitmap = MorvikVensterPlaatjes::geefBitmap(g.naam);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), g.breedte);
        EXPECT_EQ(bitmap.GetHeight(), g.hoogte);
    }
}

TEST(MorvikVensterPlaatjes, NamenPassenAlleenVolledig)
{
    // Each entry is a near miss of a real name, so a lookup that ignores case, trims blanks or
    // looks only at the last part of the path fails on one of them.
    const char* onbekend[] = {
        "icons8-paste.png",                                    // without its folder
        "../../../grafisch/ikonen/32x32/icons8-Paste.png",     // other case
        "../../../GRAFISCH/ikonen/32x32/icons8-paste.png",
        "../../../grafisch/ikonen/24x24/icons8-paste.png",     // other folder
        "../../../grafisch/ikonen/32x32/icons8-paste.png ",    // trailing blank
        "",
        "afbeeldingen/MorvikDoorzichtig.png",                  // an icon, not a bitmap
    };
    for (const char* naam : onbekend)
    {
        SCOPED_TRACE(naam);
        // Both ways of asking must give an invalid bitmap for an unknown name, not some substitute
        // picture.
        EXPECT_FALSE(MorvikVensterPlaatjes::geefBitmap(naam).IsOk());
        EXPECT_FALSE(MorvikVensterPlaatjes::geefEigenBitmap(naam).IsOk());
    }
    // A bitmap name asked as an icon.
    EXPECT_FALSE(MorvikVensterPlaatjes::geefIkoon("../../../grafisch/ikonen/32x32/icons8-paste.png").IsOk());
    EXPECT_FALSE(MorvikVensterPlaatjes::geefIkoon("../../../grafisch/ikonen/32x32/icons8-Beach.png").IsOk());
    // wxDefaultSize is (-1, -1), so an unknown name cannot be confused with the size of a real
    // picture.
    EXPECT_EQ(MorvikVensterPlaatjes::geefGrootte("icons8-paste.png"), wxDefaultSize);
}

TEST(MorvikVensterPlaatjes, VierIkonen)
{
    std::set<std::string> namen;
    for (const wxString& naam : MorvikVensterPlaatjes::geefIkoonNamen())
        namen.insert(naam.ToStdString());
    // The set is built from std::string, so the names are compared by content and not by pointer.
    EXPECT_EQ(namen, std::set<std::string>(std::begin(ikoonNamen), std::end(ikoonNamen)));
    for (const char* naam : ikoonNamen)
    {
        SCOPED_TRACE(naam);
        const wxIcon ikoon = MorvikVensterPlaatjes::geefIkoon(naam);
        ASSERT_TRUE(ikoon.IsOk());
        // No icon sizes are written down in this test; it only checks that the icon and
        // geefGrootte agree.
        EXPECT_EQ(wxSize(ikoon.GetWidth(), ikoon.GetHeight()), MorvikVensterPlaatjes::geefGrootte(naam));
    }
    // The program's icon is see-through around its drawing.
    wxBitmap programma;
    // wxIcon offers no direct way to its pixels here, so the icon goes through a bitmap to become
    // a wxImage.
    programma.CopyFromIcon(MorvikVensterPlaatjes::geefIkoon("afbeeldingen/MorvikDoorzichtig.png"));
    const wxImage beeld = programma.ConvertToImage();
    // Reading alpha at a point is only valid when the image has an alpha channel, hence ASSERT.
    ASSERT_TRUE(beeld.HasAlpha());
    EXPECT_EQ(beeld.GetAlpha(2, 2), 0);
    // A point inside the drawing, which must be fully opaque. It also requires an icon of at least
    // 226 by 401 pixels; with a smaller one these coordinates lie outside the image.
    EXPECT_EQ(beeld.GetAlpha(225, 400), 255);
}

TEST(MorvikVensterPlaatjes, BeideEendenGelijkEnAllesVerschillend)
{
    const wxImage map32 = MorvikVensterPlaatjes::geefBitmap("../../../grafisch/ikonen/32x32/icons8-duckduckgo.png").ConvertToImage();
    const wxImage ikoon = MorvikVensterPlaatjes::geefBitmap("ikoon/icons8-duckduckgo.png").ConvertToImage();
    ASSERT_TRUE(map32.IsOk());
    ASSERT_TRUE(ikoon.IsOk());
    // Equal bytes are enough here, since ElkeNaamOpZijnGrootte holds both names to 32x32.
    EXPECT_EQ(pixels(map32), pixels(ikoon));

    // Apart from those two, no two names of one size share a drawing: a
    // name pointing at the wrong drawing shows up here.
    std::map<std::string, std::string> gezien;
    for (const wxString& naam : MorvikVensterPlaatjes::geefBitmapNamen())
    {
        // Left out because it equals the MAP32 duck on purpose, as just checked, and would be
        // reported as a double.
        if (naam == "ikoon/icons8-duckduckgo.png")
            continue;
        // Uses the own drawing and not geefBitmap, so pictures from the icon theme have no
        // influence on the comparison.
        const wxImage beeld = MorvikVensterPlaatjes::geefEigenBitmap(naam).ConvertToImage();
        // The width goes in front because pixels() leaves the shape out. A name that occurs twice
        // in the table is caught as well, since its second drawing finds the first.
        const std::string sleutel = std::to_string(beeld.GetWidth()) + "x" + pixels(beeld);
        const auto eerder = gezien.find(sleutel);
        EXPECT_TRUE(eerder == gezien.end()) << naam << " draws the same as " << (eerder == gezien.end() ? "" : eerder->second);
        gezien[sleutel] = naam.ToStdString();
    }
}

TEST(MorvikVensterPlaatjes, EenmaalGetekendEnBewaard)
{
    const char* naam = "../../../grafisch/ikonen/32x32/icons8-statistics.png";
    const wxBitmap eerste = MorvikVensterPlaatjes::geefBitmap(naam);
    const wxBitmap tweede = MorvikVensterPlaatjes::geefBitmap(naam);
    ASSERT_TRUE(eerste.IsOk());
    // IsSameAs compares the shared data behind the two objects, not the pixels, so true means that
    // the second call gave back the stored bitmap.
    EXPECT_TRUE(eerste.IsSameAs(tweede));
    MorvikVensterPlaatjes::vergeetPlaatjes();
    const wxBitmap derde = MorvikVensterPlaatjes::geefBitmap(naam);
    // eerste still holds its own reference, so its data outlives the emptied store and the new
    // bitmap cannot end up at the same address.
    EXPECT_FALSE(eerste.IsSameAs(derde));
    // Drawing again must give the same result to the byte, alpha included.
    EXPECT_EQ(pixels(eerste.ConvertToImage()), pixels(derde.ConvertToImage()));
}

TEST(MorvikVensterPlaatjes, StockNamenZonderIkoonThema)
{
    // Must exist before the first geefBitmap call and stay alive through the loop, as its
    // destructor brings the theme back.
    LeegIkoonThema leeg;
    ASSERT_TRUE(leeg.actief());
    for (const char* naam : stockNamen)
    {
        SCOPED_TRACE(naam);
        const wxBitmap bitmap = MorvikVensterPlaatjes::geefBitmap(naam);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), MorvikVensterPlaatjes::geefGrootte(naam));
        EXPECT_GT(bedekking(bitmap.ConvertToImage()), 0.12);
    }
}

TEST(MorvikVensterPlaatjes, Overzichtsblad)
{
    // Every bitmap and icon on one sheet, to look at.
    const wxArrayString namen = MorvikVensterPlaatjes::geefBitmapNamen();
    // A cell of 56 leaves a 48x48 picture a margin of 4 on each side.
    const int kolommen = 12, vak = 56;
    // Rounds up to whole rows, with 4 extra places for the icons. For 133 names this is (133 + 4 +
    // 11) / 12 = 12 rows.
    const int rijen = (static_cast<int>(namen.size()) + 4 + kolommen - 1) / kolommen;
    // The 300 extra pixels form a strip below the grid for the pictures too large for a cell. With
    // 12 rows the sheet is 672 by 972.
    wxBitmap blad(kolommen * vak, rijen * vak + 300);
    {
        // The inner block destroys the DC before the sheet is converted, so the bitmap is no
        // longer selected into it when its pixels are read.
        wxMemoryDC dc(blad);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        int i = 0;
        for (const wxString& naam : namen)
        {
            wxBitmap b = MorvikVensterPlaatjes::geefBitmap(naam);
            if (b.GetWidth() > vak)
            {
                // Drawn at half size, 500x287 from 1000x574, in the strip below the grid. The
                // counter still goes up, so its own cell stays blank.
                if (naam.Contains("Phantom"))
                    dc.DrawBitmap(wxBitmap(b.ConvertToImage().Scale(500, 287, wxIMAGE_QUALITY_HIGH)), 0, rijen * vak + 5, true);
                else
                    dc.DrawBitmap(wxBitmap(b.ConvertToImage().Scale(vak - 4, b.GetHeight() * (vak - 4) / b.GetWidth(),
                                                                    wxIMAGE_QUALITY_HIGH)),
                                  (i % kolommen) * vak + 2, (i / kolommen) * vak + 2, true);
            }
            else
                dc.DrawBitmap(b, (i % kolommen) * vak + (vak - b.GetWidth()) / 2, (i / kolommen) * vak + (vak - b.GetHeight()) / 2, true);
            // The counter runs on into the icon loop, which puts the icons in the cells right
            // after the bitmaps.
            ++i;
        }
        for (const wxString& naam : MorvikVensterPlaatjes::geefIkoonNamen())
        {
            wxBitmap b;
            b.CopyFromIcon(MorvikVensterPlaatjes::geefIkoon(naam));
            // A large icon is scaled to 210 wide, still more than a cell, so the next check sends
            // it to the strip beside the Phantom. Smaller icons are centred in a cell: a 32x32 one
            // at place 133 falls in column 1 of row 11, with 12 pixels around it.
            if (b.GetWidth() > vak)
                b = wxBitmap(b.ConvertToImage().Scale(210, 280, wxIMAGE_QUALITY_HIGH));
            if (b.GetWidth() > vak)
                dc.DrawBitmap(b, 520, rijen * vak + 5, true);
            else
                dc.DrawBitmap(b, (i % kolommen) * vak + (vak - b.GetWidth()) / 2, (i / kolommen) * vak + (vak - b.GetHeight()) / 2, true);
            ++i;
        }
    }
    const wxImage beeld = blad.ConvertToImage();
    // SaveFile returns false when wx has no PNG handler registered or the file cannot be written,
    // and either makes the test fail.
    EXPECT_TRUE(beeld.SaveFile(wxString::FromUTF8(MorvikTest::nieuweMap("plaatjes")) + "/overzicht.png", wxBITMAP_TYPE_PNG));
    // With this variable set, a second copy goes to the folder it names. The result of that save
    // is not checked, so it does not decide whether the test passes.
    if (const char* bewaar = getenv("MORVIK_SCHERMAFDRUK_MAP"))
        beeld.SaveFile(wxString::FromUTF8(bewaar) + "/vensterplaatjes.png", wxBITMAP_TYPE_PNG);
}
}
