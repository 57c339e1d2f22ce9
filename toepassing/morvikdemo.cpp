// The demonstration database. The example rows live in fixed tables, one
// per collection; every change goes through the application's ordinary data
// operations, so the result is a database like any the user makes.

#include "morvikdemo.h"

#include "MorvikVensterDB.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikdemoIsbn.h"
#include "morvikdemoKunst.h"

#include <wx/intl.h>
#include <wx/mstream.h>

#include <vector>

namespace
{
    // Translatable texts are kept untranslated in the tables and looked up
    // when the demo is built, so a language chosen later applies.
    struct Rij
    {
        const char* naam;
        // In boekenRijen this field carries the author and fabrikant the genre, since all three
        // collections share the one row layout. Together with naam it is also the key by which
        // maakProjekten finds an item again.
        const char* verpakking;
        const char* fabrikant;
        // Kept as text, because the values hold letters, spaces and punctuation as well as digits,
        // such as "SKU : 760" or "9763a34".
        const char* streepjeskode;
        const char* lokatie;     // translated
        const char* beschrijving; // translated
        const char* url;
    };

    // Settings of one collection. The label does double duty: its translated form names the
    // collection when maakVerzameling adds it, and ProjektLijn points at the same text to find the
    // collection again.
    struct VerzamelingInstelling
    {
        const char* label; // translated
        // Stored as written through vast, like valuta, so neither follows the language of the
        // program.
        const char* soort;
        const char* valuta;
        // The two sentences are translated separately and then joined with a single space into the
        // summary of the collection.
        const char* zin1; // translated
        const char* zin2; // translated
    };

    // The position of a row matters: its zero-based index yields the quantity, the creation date
    // and the picture of the item. Moving a row changes all three, and a new row needs a picture
    // that MorvikDemoKunst::onderdeel can give for its index.
    const Rij onderdelenRijen[] = {
        {"MAX3232EETE+", "TQFN-16", "Maxim Integrated", "732-9294", wxTRANSLATE("SMD box 1"),
         wxTRANSLATE("The MAX3232E is a 3.0 V to 5.5 V powered RS-232 transceiver with two drivers and two "
                     "receivers. It needs only 1 mA of supply current in normal operation, runs at data rates of "
                     "up to 250 kbps and protects its RS-232 pins against electrostatic discharges of +/-15 kV."),
         "https://www.analog.com/en/products/max3232e.html"},
        {"BSN20", "sot-23", "Nexperia", "771-BSN20BKR", wxTRANSLATE("Tray 3"),
         wxTRANSLATE("N-channel enhancement mode field-effect transistor in a small plastic package using trench "
                     "MOSFET technology. Suited to relay drivers, high-speed line drivers and logic level "
                     "translators."),
         "https://www.nexperia.com/products/mosfets/small-signal-mosfets/BSN20.html"},
        {"STM32F207ZET6", "LQFP144", "STMicroelectronics", "511-STM32F207ZET6", wxTRANSLATE("SMD box 3"),
         wxTRANSLATE("120 MHz 32-bit ARM Cortex-M3 core, 512 KB Flash, 128 KB RAM, USB OTG, Ethernet, 14 timers, "
                     "I2C, SPI and USART buses, 3 ADCs, 2 DACs, 114 GPIOs and a camera interface."),
         "https://www.st.com/en/microcontrollers-microprocessors/stm32f207ze.html"},
        {"MSP430F5528IZQE", "80 BGA MICROSTAR JUNIOR", "Texas Instruments", "2325742", wxTRANSLATE("SMD box 2"),
         wxTRANSLATE("Ultra-low-power mixed-signal microcontroller with a full-speed USB 2.0 interface, four "
                     "16-bit timers, a 12-bit analog-to-digital converter and a real-time clock with alarms. It "
                     "wakes from standby in less than 5 microseconds."),
         "https://www.ti.com/product/MSP430F5528"},
        {"MSP430F2232TDA", "TSSOP38", "Texas Instruments", "1753288", wxTRANSLATE("SMD box 1"),
         wxTRANSLATE("16-bit Ultra-Low-Power Microcontroller, 8kB Flash, 512B RAM"),
         "https://www.ti.com/product/MSP430F2232"},
        {"ERJP03F1003V", "0603", "Panasonic Resistors", "1750700", wxTRANSLATE("Resistor tray 1"),
         wxTRANSLATE("SMD Chip Resistor, 100 kohm, ERJP03 Series, 150 V, Thick Film, 0603 [1608 Metric], 200 mW"),
         "https://www.farnell.com/search?st=ERJP03F1003V"},
        {"HIH8120-021-001", "SIP 4 Pin", "Honeywell", "480-5706-2-ND", wxTRANSLATE("Sensing SMD box"),
         wxTRANSLATE("Digital humidity sensor with temperature output. It measures relative humidity to within "
                     "+/-2.0 % and temperature to within +/-0.5 degrees Celsius, compensated and calibrated in "
                     "the factory, over an I2C interface."),
         "https://sps.honeywell.com/us/en/products/sensing-and-iot/sensors/humidity-sensors/hih8000-series"},
    };

    // The naam and verpakking of the rows that projektLijnen refers to must stay identical in both
    // tables. A spelling changed only here makes the lookup in maakProjekten find nothing, and
    // that project line is then skipped.
    const Rij zadenRijen[] = {
        {"Antirrhinum Brazilian Carnival", "Standard pack", "Flores do Brasil", "128524",
         wxTRANSLATE("Cabinet 1 drawer 1"),
         wxTRANSLATE("A blend of bi-coloured snapdragons in bright carnival shades, lovely in summer borders and "
                     "in pots.\nFlowers about 16 weeks after sowing."),
         "https://www.seedshop.example.com/antirrhinum-brazilian-carnival"},
        {"Lysimachia atropurpurea SKU : 0760", "Refrigerated pack", "Bloemenveiling Aalsmeer", "SKU : 760",
         wxTRANSLATE("Fridge bottom ledge"),
         wxTRANSLATE("A border perennial with silver-green foliage and spikes of almost black florets."),
         "https://www.seedshop.example.com/lysimachia-atropurpurea"},
        {"Delphinium consolida SKU : 0690", "Bulk carton", "English growers LTD", "SKU : 690",
         wxTRANSLATE("Cabinet 1 drawer 3"),
         wxTRANSLATE("A tall double white larkspur, grown for cutting.\nFlowers about 12 weeks after sowing."),
         "https://www.seedshop.example.com/larkspur-and-foxglove"},
        {"Digitalis purpurea SKU : 0490", "Standard pack", "New Zealand Nurseries", "SKU : 0490",
         wxTRANSLATE("Cabinet 1 drawer 2"), wxTRANSLATE("A white foxglove with a burgundy-speckled throat."),
         "https://www.seedshop.example.com/larkspur-and-foxglove"},
        {"Myosotis alpestris", "Combi pack", "Schweizer Blumen Export", "916", wxTRANSLATE("Bucket on fridge"),
         wxTRANSLATE("The alpine forget-me-not, for spring beds and edging.\nFlowers the spring after sowing."),
         "https://www.seedshop.example.com/myosotis-alpestris"},
        {"Zinnia Zinderella Peach Blush", "Combi pack", "American Flowers Inc", "9763a34",
         wxTRANSLATE("Top shelf on left side"),
         wxTRANSLATE("A double-flowered zinnia with lilac petals around a peach centre.\nFlowers about 10 weeks "
                     "after sowing."),
         "https://www.seedshop.example.com/zinnia-zinderella-peach-blush"},
    };

    // Book titles and authors are invented; the ISBNs are valid numbers
    // (their check digits hold), shared with the build step of the bar codes.
    const Rij boekenRijen[] = {
        {"Die Stille der Nordsee", "Hanna Keller", "Naval fiction", MorvikDemoIsbn::isbn[0],
         wxTRANSLATE("Bookshelf in bed room"),
         wxTRANSLATE("A young officer joins a weather ship in the North Sea in the winter of 1952. When the radio "
                     "goes silent, the crew must decide whom to trust."),
         "https://www.bookshop.example.com/isbn/9783161484100"},
        {"Routing Without Tears", "Peter Alden", "Network books", MorvikDemoIsbn::isbn[1],
         wxTRANSLATE("Bookshelf in bed room"),
         wxTRANSLATE("A practical guide to routing protocols for small and medium networks.\n\nEach chapter "
                     "starts from a working network and breaks it, so the reader learns to find the fault."),
         "https://www.bookshop.example.com/isbn/9780306406157"},
        {"Small Programs, Big Ideas", "Maria Lindqvist and Tom Becker", "Computer programming",
         MorvikDemoIsbn::isbn[2], wxTRANSLATE("Study room"),
         wxTRANSLATE("Forty short programs, each of them a page long, that show one idea of computing: recursion, "
                     "state machines, hashing, parsing and more."),
         "https://www.bookshop.example.com/isbn/9781861972712"},
        {"The Gardener's Year", "Alice Moorcroft", "Gardening", MorvikDemoIsbn::isbn[3], wxTRANSLATE("Living room"),
         wxTRANSLATE("Month by month through the flower garden: what to sow, what to cut back and what to simply "
                     "enjoy."),
         "https://www.bookshop.example.com/isbn/9780262033848"},
        {"Le Jardin des Horloges", "Claire Dumont", "Novel", MorvikDemoIsbn::isbn[4], wxTRANSLATE("Study room"),
         wxTRANSLATE("In a clockmaker's house in Lyon every clock shows another hour. A story of a family and of "
                     "the time it lost."),
         "https://www.bookshop.example.com/isbn/9782070360024"},
        {"\xe5\xb5\x8c\xe5\x85\xa5\xe5\xbc\x8f\xe7\xb3\xbb\xe7\xbb\x9f\xe5\x85\xa5\xe9\x97\xa8",
         "\xe7\x8e\x8b\xe6\x98\x8e (\xe8\x91\x97), \xe6\x9d\x8e\xe5\x8d\x8e (\xe8\xaf\x91), "
         "\xe5\xbc\xa0\xe4\xbc\x9f (\xe5\xae\xa1)",
         "Embedded systems", MorvikDemoIsbn::isbn[5], wxTRANSLATE("Next to my iMac"),
         wxTRANSLATE("An introduction to embedded systems: microcontrollers, sensors, real-time software and the "
                     "tools to build them."),
         "https://www.bookshop.example.com/isbn/9787111213826"},
        {"Patterns in C", "Robert Hale", "Computer programming", MorvikDemoIsbn::isbn[6],
         wxTRANSLATE("Book shelf 19"),
         wxTRANSLATE("Design patterns told in plain C for programmers of small devices.\n\nWith exercises and "
                     "worked answers."),
         "https://www.bookshop.example.com/isbn/9780131103627"},
        {"\xe9\x9d\x99\xe3\x81\x8b\xe3\x81\xaa\xe5\xba\xad", "\xe5\xb1\xb1\xe7\x94\xb0\xe8\x8a\xb1\xe5\xad\x90",
         "Essays", MorvikDemoIsbn::isbn[7], wxTRANSLATE("Book shelf 20"),
         wxTRANSLATE("Short essays on a small garden in Kyoto through four seasons."),
         "https://www.bookshop.example.com/isbn/9784101010014"},
        {"Letters on Patience", "Samuel Grey", "Philosophy", MorvikDemoIsbn::isbn[8],
         wxTRANSLATE("Therapy collection"),
         wxTRANSLATE("Twelve letters to a friend about waiting, worry and the calm that can follow them."),
         "https://www.bookshop.example.com/isbn/9780140449136"},
    };

    // The three settings objects stand above projektLijnen because that table copies their label
    // pointers in its initialiser.
    const VerzamelingInstelling onderdelenInstelling = {
        wxTRANSLATE("My electronics parts"), "Electronic parts", "NZ$",
        wxTRANSLATE("This is an example of an electronic components collection."),
        wxTRANSLATE("It shows how an inventory of electronic parts could look like.")};
    const VerzamelingInstelling zadenInstelling = {
        wxTRANSLATE("My plant seeds"), "Plant seeds", "SEK",
        wxTRANSLATE("This is an example of a plant seeds collection."),
        wxTRANSLATE("All the seeds in store in your green house are listed here.")};
    const VerzamelingInstelling boekenInstelling = {
        wxTRANSLATE("A book collection"), "Books and magazines", "US$",
        wxTRANSLATE("This is an example of a book collection."),
        wxTRANSLATE("Keeping an overview of your books is easy!")};

    // Texts of one example project. Every string here goes through vertaald in maakProjekten, so
    // new entries need wxTRANSLATE to be picked up for translation.
    struct ProjektInstelling
    {
        const char* label;
        const char* beschrijving;
        const char* kommentaarLabel;
        const char* kommentaar2Label;
        const char* kommentaar3Label;
        // Handed to voegToeProjekt as an argument of its own, next to the Projekt object and not
        // as part of it.
        int32_t unies;
    };

    // The index in this array is the project number: it selects the picture and is matched against
    // ProjektLijn::projekt. The size is repeated as the loop bound in maakProjekten, so a third
    // project means changing both.
    const ProjektInstelling projektInstellingen[2] = {
        {wxTRANSLATE("My first embedded project"),
         wxTRANSLATE("A project for building a plant humidity measurement system"), wxTRANSLATE("Description"),
         wxTRANSLATE("Requirerement detail"), wxTRANSLATE("Implementation allocation"), 0},
        {wxTRANSLATE("A green project"), wxTRANSLATE("A green project makes me happy because I love flowers!"),
         wxTRANSLATE("Plant seed detail"), wxTRANSLATE("Needs regular watering"), wxTRANSLATE("Toxicity"), 1},
    };

    // One use of a collection item in a project. The item is named by collection label, name and
    // packaging instead of by a pointer or row number, because it is looked up in the database
    // after the collections have been built.
    struct ProjektLijn
    {
        // Index into projektInstellingen, so 0 or 1; a line with another value would match no
        // project and be passed over.
        int projekt;
        const char* verzamelingLabel; // translated
        const char* naam;
        const char* verpakking;
        // Kept well under the quantity that the builders give the item. ERJP03F1003V is row 5 of
        // its table and gets 1000 - 50 * 5 = 750, of which 25 are used here; Digitalis is row 3 of
        // the seeds and gets 200 + 10 * 3 = 230, of which 35 are used.
        int32_t gebruikt;
        const char* kommentaar; // translated
    };

    // An item may serve both projects: Antirrhinum Brazilian Carnival is used once in project 0
    // and 12 times in project 1, together 13 of the 200 that seed row 0 gets. Within a project the
    // lines are assigned in the order of this table.
    const ProjektLijn projektLijnen[] = {
        {0, onderdelenInstelling.label, "STM32F207ZET6", "LQFP144", 1, wxTRANSLATE("The processor for the project")},
        {0, onderdelenInstelling.label, "ERJP03F1003V", "0603", 25, wxTRANSLATE("We do need resistors")},
        {0, onderdelenInstelling.label, "HIH8120-021-001", "SIP 4 Pin", 2,
         wxTRANSLATE("For measuring temperature and humidity")},
        {0, zadenInstelling.label, "Antirrhinum Brazilian Carnival", "Standard pack", 1,
         wxTRANSLATE("This plant will be used for measuring the humidity of")},
        {1, zadenInstelling.label, "Lysimachia atropurpurea SKU : 0760", "Refrigerated pack", 23,
         wxTRANSLATE("We need Lysimachia for the stylish colours.")},
        {1, zadenInstelling.label, "Digitalis purpurea SKU : 0490", "Standard pack", 35,
         wxTRANSLATE("This is my favourite bi-annual plant.")},
        {1, zadenInstelling.label, "Antirrhinum Brazilian Carnival", "Standard pack", 12,
         wxTRANSLATE("To fill the parts in between the Lysimachina and the Digitalis")},
    };

    // For table texts that stay the same in every language. The tables contain UTF-8 bytes written
    // as escapes, so the conversion names the encoding explicitly and does not depend on the
    // locale of the user.
    wxString vast(const char* tekst)
    {
        return wxString::FromUTF8(tekst);
    }

    // For texts marked with wxTRANSLATE, which only marks them for extraction and leaves the
    // literal unchanged. The lookup happens here, at run time, and gives back the original English
    // text when the catalogue has no entry.
    wxString vertaald(const char* tekst)
    {
        return wxGetTranslation(wxString::FromUTF8(tekst));
    }

    // Turns an embedded picture into a wxImage. The stream reads the bytes in place without
    // copying them, so beeld.data must stay valid until the image has been constructed; after that
    // the image holds its own pixels.
    wxImage decodeer(MorvikDemoKunst::Beeld beeld)
    {
        wxMemoryInputStream invoer(beeld.data, beeld.grootte);
        // The format is detected from the data by trying the registered image handlers, so the
        // handler for the embedded format must have been registered before the demo is built.
        return wxImage(invoer, wxBITMAP_TYPE_ANY);
    }

    wxDateTime vandaag()
    {
        return wxDateTime::Today();
    }

    // The per-collection rules for quantity, price and creation date.
    struct Regels
    {
        // Each of the three functions takes the zero-based row index and is called once per row,
        // so the values follow from the position in the table.
        std::function<int(int)> aantal;
        std::function<wxDateTime(int)> maakDatum;
        std::function<MorvikDemoKunst::Beeld(int)> afbeelding;
        // Set only for the books, where row r also gets the picture that streepjesKode(r) gives.
        bool metStreepjesAfbeelding;
    };

    // Shared path of the three collection builders: add the collection, select it, then build all
    // items in a list and add them in one go. It returns 2 when adding or selecting fails, before
    // any item is made. The row count is a separate argument because the array arrives here as a
    // plain pointer.
    int maakVerzameling(MorvikApplikatie& applikatie, const VerzamelingInstelling& instelling, int tekenNummer,
                        const Rij* rijen, int aantalRijen, const Regels& regels)
    {
        // Translated once and reused for adding, selecting and labelling the items, so all of them
        // work with exactly the same text.
        const wxString label = vertaald(instelling.label);
        const wxImage afbeelding = decodeer(MorvikDemoKunst::verzameling(tekenNummer));
        const wxString samenvatting = vertaald(instelling.zin1) + wxS(" ") + vertaald(instelling.zin2);
        Verzameling verzameling(label, samenvatting, vast(instelling.soort), vast(instelling.valuta), afbeelding);
        if (applikatie.voegToeVerzameling(verzameling, 1) != 0)
            return 2;
        // Comes after the add, since the collection has to exist under this label before it can be
        // selected.
        if (applikatie.selecteerVerzameling(1, label) != 0)
            return 2;
        // Asked for only now that the collection exists; the result goes into every item as its
        // first argument.
        const wxString tabel = applikatie.geefVerzamelingNaam(label, wxEmptyString);
        // Taken once before the loop, so all items of a collection share one modification date
        // even if midnight passes while the pictures are decoded.
        const wxDateTime modDatum = vandaag();

        KomponentLijst lijst;
        for (int r = 0; r < aantalRijen; ++r)
        {
            const Rij& rij = rijen[r];
            // Name, packaging, maker, link and code are stored as they stand, while description
            // and location are translated. The number after the quantity does not come from
            // Regels: it is the row number counted from one, so row 0 gets 1.0 and row 6 gets 7.0.
            Komponent komponent(tabel, vast(rij.naam), vast(rij.verpakking), vast(rij.fabrikant),
                                vertaald(rij.beschrijving), vast(rij.url), vast(rij.streepjeskode),
                                vertaald(rij.lokatie), regels.aantal(r), static_cast<double>(r + 1), label,
                                regels.maakDatum(r), modDatum);
            komponent.zetAfbeelding(decodeer(regels.afbeelding(r)));
            // The picture index is the row index, and row r of boekenRijen holds isbn[r].
            // Reordering the books without reordering the ISBN list would therefore put the wrong
            // bar code picture beside a number.
            if (regels.metStreepjesAfbeelding)
                komponent.streepjesAfbeelding = decodeer(MorvikDemoKunst::streepjesKode(r));
            lijst.Add(komponent);
        }
        // A failed or cancelled bulk add is reported by the operation
        // itself; the demo goes on with what there is.
        applikatie.voegToe(lijst, 1);
        // Success here means that the collection was added and selected, not that every item went
        // in. maakProjekten copes with that by skipping lines whose item it can't find.
        return 0;
    }

    // Gives midnight at the start of the day. The day is cast to an unsigned type, so callers must
    // keep it within the month: a zero or negative day from a row formula would not be a valid
    // date.
    wxDateTime datum(int dag, wxDateTime::Month maand, int jaar)
    {
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(dag), maand, jaar, 0, 0, 0);
    }
}

// Both pointers are borrowed: the class never deletes them, so the objects must outlive it. Unlike
// the window, the application must not be null, because startDemo and the builders use it without
// a check.
MorvikDemo::MorvikDemo(MorvikVensterDB* venster_, MorvikApplikatie* applikatie_)
    : venster(venster_), applikatie(applikatie_)
{
}

// Picks one of three ways to start, in fixed order: the hook if one is set, else the window, else
// the application alone. The hook wins even when there is a window. Whichever runs, its result
// goes back unchanged and startDemo treats any non-zero value as failure.
int MorvikDemo::start()
{
    if (startHaak)
        return startHaak();
    if (venster)
        return venster->morvikStart(true, false, false);
    return applikatie->startDatabase();
}

// Runs in strict order: open the memory database, start it, then fill it. The builders add to
// whatever database the application has open, so they may only run after the first two steps have
// succeeded.
int MorvikDemo::startDemo()
{
    if (applikatie->openGeheugenDB(wxEmptyString) != 0)
    {
        DLOG_FOUT("MorvikDemo::startDemo")("%s", _("Error creating a new memory database.\nPlease terminate the application!"));
        return 2;
    }
    const int gestart = start();
    if (gestart != 0)
    {
        // A memory database that never started is of no use to anyone, and
        // left open it would keep the demo command greyed.
        if (applikatie->isOpen())
            applikatie->sluit();
        // Passes on the code of the start routine itself, so a caller can tell its outcomes apart;
        // it is not turned into 2.
        return gestart;
    }
    // The projects come last because they look up items of the parts and seeds collections, which
    // must be in the database by then. The first builder that fails ends the loop; the database
    // stays open with what was built before it.
    for (int (MorvikDemo::*bouwer)() : {&MorvikDemo::maakOnderdelenVerzameling, &MorvikDemo::maakZadenVerzameling,
                                         &MorvikDemo::maakBoekenVerzameling, &MorvikDemo::maakProjekten})
    {
        const int resultaat = (this->*bouwer)();
        if (resultaat != 0)
            return resultaat;
    }
    return 0;
}

// Seven rows, with quantities falling from 1000 to 700 and dates running from 20 June 1969 back to
// 8 June 1963. The day formula 20 - 2 * r reaches 0 at row 10, so the table can't grow past ten
// rows without another formula.
int MorvikDemo::maakOnderdelenVerzameling()
{
    const Regels regels{[](int r) { return 1000 - 50 * r; },
                        [](int r) { return datum(20 - 2 * r, wxDateTime::Jun, 1969 - r); },
                        [](int r) { return MorvikDemoKunst::onderdeel(r); }, false};
    // WXSIZEOF has to be applied here, where the array type is still known; on the pointer inside
    // maakVerzameling it could not give the number of rows.
    return maakVerzameling(*applikatie, onderdelenInstelling, 0, onderdelenRijen,
                           static_cast<int>(WXSIZEOF(onderdelenRijen)), regels);
}

// Six rows, with quantities rising from 200 to 250 and dates from 15 August 1968 to 20 August
// 1983, three years apart. The day stays within August up to row 16.
int MorvikDemo::maakZadenVerzameling()
{
    const Regels regels{[](int r) { return 200 + 10 * r; },
                        [](int r) { return datum(15 + r, wxDateTime::Aug, 1968 + 3 * r); },
                        [](int r) { return MorvikDemoKunst::zaad(r); }, false};
    return maakVerzameling(*applikatie, zadenInstelling, 1, zadenRijen, static_cast<int>(WXSIZEOF(zadenRijen)),
                           regels);
}

// Nine rows, with quantities from 100 down to 44 and dates from 28 November 1991 to 12 November
// 1999. The day 28 - 2 * r reaches 0 at row 14 and the quantity turns negative at row 15, which
// limits how far the table can grow.
int MorvikDemo::maakBoekenVerzameling()
{
    const Regels regels{[](int r) { return 100 - 7 * r; },
                        [](int r) { return datum(28 - 2 * r, wxDateTime::Nov, 1991 + r); },
                        [](int r) { return MorvikDemoKunst::boek(r); }, true};
    return maakVerzameling(*applikatie, boekenInstelling, 2, boekenRijen, static_cast<int>(WXSIZEOF(boekenRijen)),
                           regels);
}

// Needs the parts and seeds collections to be there already. Called without them it still adds
// both projects, but every line is skipped for want of its item, and the result is still 0.
int MorvikDemo::maakProjekten()
{
    for (int p = 0; p < 2; ++p)
    {
        const ProjektInstelling& instelling = projektInstellingen[p];
        const wxString label = vertaald(instelling.label);
        Projekt nieuw(label, vertaald(instelling.beschrijving), vertaald(instelling.kommentaarLabel),
                      vertaald(instelling.kommentaar2Label), vertaald(instelling.kommentaar3Label),
                      decodeer(MorvikDemoKunst::projekt(p)));
        // A project that can't be added ends the whole builder, whereas a line that fails only
        // costs that line. When the second project fails, the first one and its lines are not
        // taken back.
        if (applikatie->voegToeProjekt(nieuw, instelling.unies, 1) != 0)
            return 2;
        // The lines are assigned to the project as the application gives it back under its label,
        // not to the local object that was passed in for adding.
        const Projekt projekt = applikatie->geefProjekt(1, label, 1);

        for (const ProjektLijn& lijn : projektLijnen)
        {
            // The table holds the lines of both projects together, so each pass walks all of it
            // and takes its own: four lines for project 0 and three for project 1.
            if (lijn.projekt != p)
                continue;
            KomponentLijst gevonden;
            // The label is translated again here and must give the same text as when the
            // collection was added, so the language may not change between the builders. The count
            // is checked after the result code, which guarantees that gevonden[0] exists below; if
            // several items match, the first is used.
            if (applikatie->geefKomponentenMetNaamVerpakking(vertaald(lijn.verzamelingLabel), vast(lijn.naam),
                                                             vast(lijn.verpakking), gevonden) != 0 ||
                gevonden.GetCount() == 0)
                continue;
            // A refused or failed line is reported by the operation; the
            // next lines still go in.
            applikatie->wijsToe(gevonden[0], projekt, lijn.gebruikt, vertaald(lijn.kommentaar), vandaag(), 1);
        }
    }
    return 0;
}
