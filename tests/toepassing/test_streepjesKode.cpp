// The bar-code picture: the coding-type table, pictures that a scanner
// reads back, zint's codes as the user hears of them, and that nothing is
// written to disk.

#include "streepjesKode.h"
#include "streepjesKodeProef.h"

#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <zint.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // One bar code made as the manager makes it: a fresh symbol for the
    // table position, the text, the picture.
    int maak(StreepjesKode& kode, int positie, const wxString& tekst)
    {
        // Each step runs only if the one before returned 0, and the first other result is handed
        // back. A warning therefore also stops before the picture is made, which the test on
        // errors and warnings relies on.
        int resultaat = kode.bereidSymboolVoor(StreepjesKode::geefZintNummer(positie));
        if (resultaat == 0)
            resultaat = kode.koder(tekst);
        if (resultaat == 0)
            resultaat = kode.maakAfbeelding(wxBITMAP_TYPE_PNG);
        return resultaat;
    }

    // Compares whole lines, so both the symbology prefix and the data must match, as in
    // "CODE-39:ABC-123".
    bool bevat(const std::vector<std::string>& regels, const std::string& regel)
    {
        return std::find(regels.begin(), regels.end(), regel) != regels.end();
    }

    // Joins the lines for the failure message, to show what the scanner did read.
    std::string samen(const std::vector<std::string>& regels)
    {
        std::string uit;
        for (const std::string& r : regels)
            uit += r + " | ";
        return uit;
    }

    // The files directly in a folder.
    wxArrayString bestanden(const wxString& map)
    {
        // A folder that does not exist gives an empty list. Without wxDIR_DIRS the search does not
        // go into subfolders.
        wxArrayString namen;
        if (wxDirExists(map))
            wxDir::GetAllFiles(map, &namen, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        // The order in which a folder is read is not fixed; sorting lets two listings be compared
        // with ==.
        namen.Sort();
        return namen;
    }
}

TEST(StreepjesKodeTabel, VolgordeEnNummers)
{
    StreepjesKode kode(StreepjesKode::CODE128);
    const wxArrayString& namen = kode.geefKoderingTypeNamen();
    const std::vector<int32_t>& nummers = kode.geefKoderingTypeNummers();
    ASSERT_EQ(namen.size(), 66u);
    ASSERT_EQ(nummers.size(), 66u);
    // The position is the stored format: fixed rows and their symbologies.
    const struct
    {
        int positie;
        const char* naam;
        int32_t nummer;
    } rijen[] = {{0, "Australia Post Redirect Code", 68},
                 {10, "Code 128 (ISO 15417)", 20},
                 {29, "European Article Number (EAN)", 13},
                 {34, "GS1 DataBar Expanded Stacked Omnidirectional", 81},
                 {37, "GS1 DataBar Stacked", 79},
                 {51, "Pharmacode", 51},
                 {52, "Pharmacode 2-track", 53},
                 {58, "Royal Mail 4-state Mailmark", 121},
                 {65, "USPS Intelligent Mail", 85}};
    for (const auto& rij : rijen)
    {
        EXPECT_EQ(s(namen[rij.positie]), rij.naam) << rij.positie;
        EXPECT_EQ(nummers[size_t(rij.positie)], rij.nummer) << rij.positie;
        EXPECT_EQ(StreepjesKode::geefZintNummer(rij.positie), rij.nummer) << rij.positie;
    }
    // The valid positions run from 0 to 65; one step outside at either end gives -1.
    EXPECT_EQ(StreepjesKode::geefZintNummer(-1), -1);
    EXPECT_EQ(StreepjesKode::geefZintNummer(66), -1);

    // Every number is a symbology this zint knows, and each only once.
    std::vector<int32_t> gesorteerd = nummers;
    // Sorting a copy brings equal numbers together for adjacent_find, while the table itself stays
    // in position order.
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(std::adjacent_find(gesorteerd.begin(), gesorteerd.end()), gesorteerd.end());
    for (int32_t nummer : nummers)
        EXPECT_NE(ZBarcode_ValidID(nummer), 0) << nummer;
}

TEST(StreepjesKodeTabel, SymboolHeeftRandstrepenEnGeenProgrammeerKode)
{
    // One object serves the three positions, so preparing a symbol must also replace what the
    // previous one had set.
    StreepjesKode kode(StreepjesKode::CODE128);
    for (int positie : {10, 23, 50})
    {
        ASSERT_EQ(kode.bereidSymboolVoor(StreepjesKode::geefZintNummer(positie)), 0);
        const zint_symbol* symbool = kode.geefSymbool();
        ASSERT_NE(symbool, nullptr);
        EXPECT_EQ(symbool->symbology, StreepjesKode::geefZintNummer(positie));
        // The mask picks out two bits and the comparison demands that the first is set and the
        // second clear. Other output options are left out of it.
        EXPECT_EQ(symbool->output_options & (BARCODE_BIND | READER_INIT), BARCODE_BIND);
        // The input is read as UTF-8 and backslash sequences are interpreted, which is why a
        // literal backslash has to be doubled.
        EXPECT_EQ(symbool->input_mode, UNICODE_MODE | ESCAPE_MODE);
    }
}

// A scanner reads back what was encoded, for the common symbologies.
TEST(StreepjesKodeAfbeelding, ScannerLeestTerug)
{
    // The expected text is what the reader reports, not always what went in. For 590123412345 the
    // sum is 17 + 3 x 22 = 83, so check digit 7 is added. UPC-A comes back as EAN-13 with a 0 in
    // front, and UPC-E 01234565 is expanded to 012345000065 first. The brackets around a GS1
    // identifier are not part of the data.
    const struct
    {
        int positie;
        const char* tekst;
        const char* gelezen;
    } gevallen[] = {
        {10, "RC0805FR-0710KL", "CODE-128:RC0805FR-0710KL"},
        {10, "A\\\\B", "CODE-128:A\\B"}, // a doubled backslash is one
        {18, "ABC-123", "CODE-39:ABC-123"},
        {18, "CODE39", "CODE-39:CODE39"},
        {21, "ABC-123", "CODE-93:ABC-123"},
        {56, "ABC-123", "QR-Code:ABC-123"},
        {56, "10uF 10% X7R 0805", "QR-Code:10uF 10% X7R 0805"},
        {7, "A123456B", "Codabar:A123456B"},
        {15, "12345678", "I2/5:12345678"},
        {29, "590123412345", "EAN-13:5901234123457"},
        {29, "5901234123457", "EAN-13:5901234123457"},
        {29, "4006381333931", "EAN-13:4006381333931"},
        {63, "036000291452", "EAN-13:0036000291452"},
        {64, "01234565", "EAN-13:0012345000065"},
        {41, "9780201379624", "EAN-13:9780201379624"},
        {40, "1234567890123", "I2/5:12345678901231"},
        {33, "[01]98898765432106", "DataBar-Exp:0198898765432106"},
    };
    StreepjesKode kode(StreepjesKode::CODE128);
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.tekst) + " at " + std::to_string(geval.positie));
        // A new catcher for each case, so that a message is charged to the text that caused it.
        LogVanger log;
        ASSERT_EQ(maak(kode, geval.positie, wxString::FromUTF8(geval.tekst)), 0);
        EXPECT_TRUE(log.regels().empty()) << log.alles();
        EXPECT_EQ(kode.GetType(), wxBITMAP_TYPE_PNG);
        // The text is kept as entered, with the backslash still doubled, although the bars hold a
        // single one.
        EXPECT_EQ(s(kode.geefTekst()), geval.tekst);
        const std::vector<std::string> gelezen = StreepjesKodeProef::leesTerug(kode);
        EXPECT_TRUE(bevat(gelezen, geval.gelezen)) << samen(gelezen);
    }
}

// What zbarimg cannot read is at least a picture of zint's size.
TEST(StreepjesKodeAfbeelding, OnleesbareSoortenGevenEenBeeldVanZintsGrootte)
{
    StreepjesKode kode(StreepjesKode::CODE128);
    for (int positie : {23, 50, 4})
    {
        SCOPED_TRACE(positie);
        ASSERT_EQ(maak(kode, positie, wxS("RC0805FR-0710KL")), 0);
        const zint_symbol* symbool = kode.geefSymbool();
        EXPECT_EQ(kode.GetWidth(), symbool->bitmap_width);
        EXPECT_EQ(kode.GetHeight(), symbool->bitmap_height);
        // Equal sizes alone would also hold for an empty picture, so a lower limit is set as well.
        EXPECT_GT(kode.GetWidth(), 10);
        EXPECT_GT(kode.GetHeight(), 10);
        EXPECT_TRUE(StreepjesKodeProef::heeftStrepen(kode));
    }
}

// Code 128 comes out exactly as zint draws it with boundary bars only.
TEST(StreepjesKodeAfbeelding, Code128IsZintsUitvoerMetAlleenRandstrepen)
{
    StreepjesKode kode(StreepjesKode::CODE128);
    ASSERT_EQ(maak(kode, 10, wxS("RC0805FR-0710KL")), 0);

    // A reference symbol drawn by zint directly, with the same symbology, options and input mode
    // as the class should use. A changed default in the class shows up as a difference in pixels.
    zint_symbol* eigen = ZBarcode_Create();
    eigen->symbology = BARCODE_CODE128;
    eigen->output_options = BARCODE_BIND;
    eigen->input_mode = UNICODE_MODE | ESCAPE_MODE;
    const char tekst[] = "RC0805FR-0710KL";
    ASSERT_EQ(ZBarcode_Encode_and_Buffer(eigen, reinterpret_cast<const unsigned char*>(tekst), int(strlen(tekst)), 0), 0);
    // The sizes are asserted first, since memcmp would otherwise read past the end of the smaller
    // picture. Both buffers hold three bytes a pixel without padding between rows.
    ASSERT_EQ(kode.GetWidth(), eigen->bitmap_width);
    ASSERT_EQ(kode.GetHeight(), eigen->bitmap_height);
    EXPECT_EQ(std::memcmp(kode.GetData(), eigen->bitmap, size_t(eigen->bitmap_width) * eigen->bitmap_height * 3), 0);
    // This also frees the bitmap inside the symbol, so it comes after the comparison.
    ZBarcode_Delete(eigen);
}

// zint's refusals and warnings: the user is told, the picture stays.
TEST(StreepjesKodeAfbeelding, FoutenEnWaarschuwingenLatenHetBeeldStaan)
{
    const struct
    {
        int positie;
        // Some literals are split in two because a hex escape takes in every hex digit that
        // follows: "\xB5F" would be read as one character, not as a micro sign's last byte and an
        // F.
        const char* tekst;
        // Here 1 goes with the ECI warning, 2 with refused input and 3 with a picture that could
        // not be made. The second case is the valid 4006381333931 with its check digit changed
        // from 1 to 2.
        int resultaat;
        wxLogLevel niveau;
        const char* bericht;
    } gevallen[] = {
        {10, "", 2, wxLOG_Error, "Bar code generation for \"\" : The entered data is invalid."},
        {29, "4006381333932", 2, wxLOG_Error,
         "Bar code generation for \"4006381333932\" : Checking the entered data resulted in an error."},
        {10, "A\\qB", 2, wxLOG_Error, "Bar code generation for \"A\\qB\" : The entered data is invalid."},
        {56, "10\xC2\xB5" "F \xC2\xB1" "10% \xCE\xA9", 1, wxLOG_Warning,
         "Bar code generation for \"10\xC2\xB5" "F \xC2\xB1" "10% \xCE\xA9\" : Uses ECI."},
        // Not up to the standard (zint 4): no table row of its own.
        {56, "10k\xCE\xA9", 3, wxLOG_Warning,
         "Bar code generation for \"10k\xCE\xA9\" : The bar code picture could not be made."},
        {29, "12345678901234567890", 2, wxLOG_Error,
         "Bar code generation for \"12345678901234567890\" : The entered string is too long."},
    };
    StreepjesKode kode(StreepjesKode::CODE128);
    ASSERT_EQ(maak(kode, 10, wxS("eerst")), 0);
    // Copy duplicates the pixels. Plain assignment of a wxImage shares them by reference counting
    // and would not give an independent picture to compare with.
    const wxImage voor = kode.Copy();
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(geval.tekst);
        LogVanger log;
        EXPECT_EQ(maak(kode, geval.positie, wxString::FromUTF8(geval.tekst)), geval.resultaat);
        // Exactly one message a case: a failure must not be reported again by a later step.
        ASSERT_EQ(log.regels().size(), 1u) << log.alles();
        EXPECT_EQ(log.regels()[0].niveau, geval.niveau);
        EXPECT_EQ(s(log.regels()[0].tekst), geval.bericht);
        EXPECT_EQ(s(log.regels()[0].herkomst), "StreepjesKode::controleerZintRetcode");
        ASSERT_EQ(kode.GetWidth(), voor.GetWidth());
        ASSERT_EQ(kode.GetHeight(), voor.GetHeight());
        EXPECT_EQ(std::memcmp(kode.GetData(), voor.GetData(), size_t(voor.GetWidth()) * voor.GetHeight() * 3), 0);
    }
}

TEST(StreepjesKodeAfbeelding, RetcodeTabel)
{
    StreepjesKode kode(StreepjesKode::CODE128);
    // Maps zint's return codes to the class's own results. Codes 2 and 3 become 1, 5 to 9 and 11
    // become 2, and the others except 0 become 3, including 1 and the negative value.
    const struct
    {
        int zint;
        int resultaat;
    } rijen[] = {{0, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2},
                 {10, 3}, {11, 2}, {12, 3}, {13, 3}, {1, 3}, {-1, 3}};
    for (const auto& rij : rijen)
    {
        LogVanger log;
        EXPECT_EQ(kode.controleerZintRetcode(rij.zint), rij.resultaat) << rij.zint;
        // Every code but success is told to the user.
        EXPECT_EQ(log.regels().size(), rij.zint == 0 ? 0u : 1u) << rij.zint;
    }
}

TEST(StreepjesKodeAfbeelding, AndereBitmapSoortHoudtDeVorige)
{
    StreepjesKode kode(StreepjesKode::CODE128);
    // Encoding works straight after construction, without bereidSymboolVoor, and does not yet make
    // a picture; the IsOk check below depends on that.
    ASSERT_EQ(kode.koder(wxS("ABC")), 0);
    {
        // Before any rendering there is no type to keep.
        LogVanger log;
        EXPECT_EQ(kode.maakAfbeelding(wxBITMAP_TYPE_BMP), 2);
        EXPECT_TRUE(log.bevat(wxS(": An invalid option."))) << log.alles();
        EXPECT_FALSE(kode.IsOk());
    }
    ASSERT_EQ(kode.maakAfbeelding(wxBITMAP_TYPE_PNG), 0);
    ASSERT_EQ(kode.koder(wxS("DEF")), 0);
    // Now there is an earlier type, so the request for BMP succeeds but the picture is made as
    // PNG. Reading back DEF proves that it was drawn anew and is not the old ABC picture.
    EXPECT_EQ(kode.maakAfbeelding(wxBITMAP_TYPE_BMP), 0);
    EXPECT_EQ(kode.GetType(), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(bevat(StreepjesKodeProef::leesTerug(kode), "CODE-128:DEF"));
}

// zint renders into memory: no picture file appears anywhere we write.
TEST(StreepjesKodeAfbeelding, GeenBestandOpSchijf)
{
    // The temporary folder may itself be /tmp and is then checked twice, which does no harm.
    std::vector<wxString> mappen = {wxFileName::GetTempDir(), wxS("/tmp")};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        mappen.push_back(wxString::FromUTF8(runtime));
    // Runs parallel to mappen: voor[i] is the listing of mappen[i] before any bar code is made.
    std::vector<wxArrayString> voor;
    for (const wxString& map : mappen)
        voor.push_back(bestanden(map));
    const wxString werkMap = wxGetCwd();
    const wxArrayString werkVoor = bestanden(werkMap);
    {
        // The block ends the object's life before the second listing, so a file left behind by its
        // destructor would be found too.
        StreepjesKode kode(StreepjesKode::CODE128);
        ASSERT_EQ(maak(kode, 10, wxS("RC0805FR-0710KL")), 0);
        ASSERT_EQ(maak(kode, 56, wxS("ABC-123")), 0);
    }
    for (size_t i = 0; i < mappen.size(); ++i)
    {
        // Only new names count; a file that disappeared in the meantime is no failure.
        const wxArrayString na = bestanden(mappen[i]);
        for (const wxString& naam : na)
        {
            // Other programs use /tmp too: only our own names count there.
            if (mappen[i] == wxS("/tmp") && !wxFileName(naam).GetFullName().StartsWith(wxS("StreepjesKode")))
                continue;
            EXPECT_NE(voor[i].Index(naam), wxNOT_FOUND) << s(naam);
        }
    }
    // The working folder is compared as a whole, so here a file that vanished would fail the test
    // as well.
    EXPECT_EQ(bestanden(werkMap), werkVoor);
}
}
