// Collection types: the built-in and the user's type table, their views,
// the 22 built-in types, and reading, translating, adding and changing
// types. Built-in texts are stored in English and translated when shown.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

#include <wx/intl.h>

namespace
{
    // The first id a user type gets: the built-in ids stay below it.
    constexpr int EERSTE_GEBRUIKER_ID = 25;
    // Besides sizing the array, this number is the row count at which the built-in table is taken
    // as full: the start-up fill and voegToeToepassingSoort both compare with it. A type added to
    // the list below needs this number raised as well.
    constexpr int AANTAL_INGEBOUWD = 22;
    // The parameter numbers and column offsets further down (+3 in the insert, +2 in the update, c
    // + 6 and c + 7 when reading) assume five captions side by side between the name and the type
    // column. Changing this number means changing those, the column list and the number of
    // question marks in the insert.
    constexpr size_t AANTAL_VELDEN = 5;
    // Has to stay equal, letter for letter, to the name in the first row of the table below,
    // because geefToepassingSoortId finds that type by its stored text.
    const wxString ALLE_VERZAMELINGEN = wxS("All collections");

    // One row of the constant table. The texts are marked with wxTRANSLATE, which lets the catalog
    // tools find them but leaves the string as it is, so these pointers hold English whatever the
    // language of the program.
    struct IngebouwdeSoort
    {
        const char* naam;
        const char* velden[AANTAL_VELDEN];
        const char* beschrijving;
    };

    // In id order: the row of index i has id i + 1.
    const IngebouwdeSoort ingebouwd[AANTAL_INGEBOUWD] = {
        {wxTRANSLATE("All collections"),
         {wxTRANSLATE("Item name"), wxTRANSLATE("Item Descriptor"), wxTRANSLATE("Item Creator"), wxTRANSLATE("Location"),
          wxTRANSLATE("Item number")},
         wxTRANSLATE("A general description of all items in all collections.")},
        {wxTRANSLATE("Electronic parts"),
         {wxTRANSLATE("Part name"), wxTRANSLATE("Packaging"), wxTRANSLATE("Manufacturer"), wxTRANSLATE("Location"),
          wxTRANSLATE("Part number")},
         wxTRANSLATE("For the management of a collection of electronic components.")},
        {wxTRANSLATE("Mechanical parts"),
         {wxTRANSLATE("Part name"), wxTRANSLATE("Shape Identifier"), wxTRANSLATE("Manufacturer"), wxTRANSLATE("Location"),
          wxTRANSLATE("Part number")},
         wxTRANSLATE("For the management of a collection of mechanical components.")},
        {wxTRANSLATE("Pharmaceuticals"),
         {wxTRANSLATE("Medicine name"), wxTRANSLATE("Storage form factor"), wxTRANSLATE("Manufacturer"),
          wxTRANSLATE("Location"), wxTRANSLATE("NDC or supplier code")},
         wxTRANSLATE("For the management of a collection of pharmaceuticals.")},
        {wxTRANSLATE("Books and magazines"),
         {wxTRANSLATE("Title"), wxTRANSLATE("Author"), wxTRANSLATE("Category"), wxTRANSLATE("Location"), wxTRANSLATE("ISBN")},
         wxTRANSLATE("For the management of a library of books and magazines.")},
        {wxTRANSLATE("Electronic documents"),
         {wxTRANSLATE("Title"), wxTRANSLATE("Author"), wxTRANSLATE("Category"), wxTRANSLATE("Location"),
          wxTRANSLATE("ISBN or ID code")},
         wxTRANSLATE("Keep track of documents stored on this system or on in the network in which this computer is "
                     "connected.")},
        {wxTRANSLATE("Audio recordings"),
         {wxTRANSLATE("Title"), wxTRANSLATE("Format"), wxTRANSLATE("Artist"), wxTRANSLATE("Location"),
          wxTRANSLATE("Record identifier")},
         wxTRANSLATE("For the management of a collection of audio recordings.")},
        {wxTRANSLATE("Video recordings"),
         {wxTRANSLATE("Title"), wxTRANSLATE("Format"), wxTRANSLATE("Publisher"), wxTRANSLATE("Location"),
          wxTRANSLATE("Video identifier")},
         wxTRANSLATE("For the management of a collection of video recordings.")},
        {wxTRANSLATE("Sports inventory"),
         {wxTRANSLATE("Item name"), wxTRANSLATE("Type"), wxTRANSLATE("Brand"), wxTRANSLATE("Location"),
          wxTRANSLATE("Item number")},
         wxTRANSLATE("For the management of a collection of sports equipment.")},
        {wxTRANSLATE("Plant seeds"),
         {wxTRANSLATE("Plant name"), wxTRANSLATE("Packaging"), wxTRANSLATE("Grower"), wxTRANSLATE("Location"),
          wxTRANSLATE("Common name")},
         wxTRANSLATE("For the management of a collection of plant seeds.")},
        {wxTRANSLATE("Tool shop"),
         {wxTRANSLATE("Tool name"), wxTRANSLATE("Type"), wxTRANSLATE("Manufacturer"), wxTRANSLATE("Location"),
          wxTRANSLATE("Tool number")},
         wxTRANSLATE("For the management of a collection of tools in a tool shop.")},
        {wxTRANSLATE("Work place production materials"),
         {wxTRANSLATE("Material"), wxTRANSLATE("Type and shape"), wxTRANSLATE("Manufacturer"), wxTRANSLATE("Location"),
          wxTRANSLATE("Part number")},
         wxTRANSLATE("For keeping track of work place materials used in production.")},
        {wxTRANSLATE("Inventory relocation"),
         {wxTRANSLATE("Possession name"), wxTRANSLATE("Type"), wxTRANSLATE("Old location"), wxTRANSLATE("New location"),
          wxTRANSLATE("Item number")},
         wxTRANSLATE("For relocating a household or company from old to new premises.")},
        {wxTRANSLATE("General inventory"),
         {wxTRANSLATE("Part name"), wxTRANSLATE("Packaging"), wxTRANSLATE("Manufacturer"), wxTRANSLATE("Location"),
          wxTRANSLATE("Part number")},
         wxTRANSLATE("For the management of an inventory.")},
        {wxTRANSLATE("School exams schedule"),
         {wxTRANSLATE("Date"), wxTRANSLATE("Exam"), wxTRANSLATE("Time slot"), wxTRANSLATE("Location"),
          wxTRANSLATE("Teacher code")},
         wxTRANSLATE("For scheduling a calender of exams in an educational institution.")},
        {wxTRANSLATE("Practical work assignments"),
         {wxTRANSLATE("Student name"), wxTRANSLATE("Type"), wxTRANSLATE("Company"), wxTRANSLATE("Assisting teacher"),
          wxTRANSLATE("Student number")},
         wxTRANSLATE("For managing student's assignments to practical work sessions at companies.")},
        {wxTRANSLATE("Issued licenses list"),
         {wxTRANSLATE("Licensee"), wxTRANSLATE("Licence"), wxTRANSLATE("Type"), wxTRANSLATE("Duration"),
          wxTRANSLATE("Number")},
         wxTRANSLATE("For keeping track of issued licenses")},
        {wxTRANSLATE("Tennis court management"),
         {wxTRANSLATE("Date"), wxTRANSLATE("Court"), wxTRANSLATE("Time slot"), wxTRANSLATE("Referee"), wxTRANSLATE("Player")},
         wxTRANSLATE("For managing the usage of a tennis court complex")},
        {wxTRANSLATE("Sports team assignments"),
         {wxTRANSLATE("First Name"), wxTRANSLATE("Surname"), wxTRANSLATE("Coach or trainer"), wxTRANSLATE("Adress"),
          wxTRANSLATE("Team code")},
         wxTRANSLATE("For assigning and keeping track of players who are assigned to sports teams such as a football "
                     "team")},
        {wxTRANSLATE("Cooking ingredients"),
         {wxTRANSLATE("Ingredient"), wxTRANSLATE("Package"), wxTRANSLATE("Source"), wxTRANSLATE("Location"),
          wxTRANSLATE("Supplier number")},
         wxTRANSLATE("For keeping an inventory of cooking ingredients.")},
        {wxTRANSLATE("Chemicals in a lab"),
         {wxTRANSLATE("Chemical name"), wxTRANSLATE("Physical form"), wxTRANSLATE("Supplier"), wxTRANSLATE("Location"),
          wxTRANSLATE("Supplier code")},
         wxTRANSLATE("For managing a laboratory where chemical are used.")},
        {wxTRANSLATE("Patients in a practice"),
         {wxTRANSLATE("First Name"), wxTRANSLATE("Surname"), wxTRANSLATE("Assigned practitioner"), wxTRANSLATE("Adress"),
          wxTRANSLATE("Identification code")},
         wxTRANSLATE("This type keeps track of patient information for a healthcare practice")},
    };

    // Column definitions as a flat list that alternates name and SQL type, used for both type
    // tables. The order matters: the statements bind by position and the views are read by column
    // index, so a column put in the middle shifts both. id must stay first, since the view without
    // ids is made by skipping index 0.
    const wxArrayString& soortParen()
    {
        // Built on the first call and kept for the rest of the run, so the reference handed out
        // stays valid.
        static const wxArrayString paren = [] {
            const char* const lijst[] = {
                "id", "integer primary key", "naam", "text not null",
                "vastetabel0", "text", "vastetabel1", "text", "vastetabel2", "text", "vastetabel3", "text",
                "vastetabel4", "text", "type", "integer default 0", "beschrijving", "text",
            };
            wxArrayString a;
            for (const char* tekst : lijst)
                a.Add(wxString::FromUTF8(tekst));
            return a;
        }();
        return paren;
    }

    // The bare column names, split from the same list that defines the tables, so that the
    // inserts, updates and views cannot use other names than the tables have. The SQL types that
    // come out of the split are dropped.
    const wxArrayString& soortKolomNamen()
    {
        static const wxArrayString namen = [] {
            wxArrayString n, t;
            SQLite3Basis::splitsParen(soortParen(), n, t);
            return n;
        }();
        return namen;
    }

    // 0 selects the built-in table; any other value means the user's table.
    const wxString& tabelVan(int32_t tabel)
    {
        return tabel == 0 ? MorvikSchema::vasteToepassingSoortenTabel : MorvikSchema::gebruikerToepassingSoortenTabel;
    }

    // wxGetTranslation gives its argument back when the catalog has no entry for it, so names and
    // captions typed by the user normally pass through unchanged even when translation is asked
    // for.
    wxString vertaalAls(const wxString& tekst, bool vertaal)
    {
        return vertaal ? wxString(wxGetTranslation(tekst)) : tekst;
    }

    // 1-based id of a built-in name, 0 for any other name.
    int ingebouwdId(const wxString& naam)
    {
        // An exact, case-sensitive comparison with the English text: a translated name is not
        // found here. "Electronic parts" is at index 1 and so gives id 2.
        for (int i = 0; i < AANTAL_INGEBOUWD; ++i)
            if (naam == wxString::FromUTF8(ingebouwd[i].naam))
                return i + 1;
        return 0;
    }
}

// Turns the constant table into ToepassingSoort objects once, in id order, and returns the same
// list afterwards. The texts are still English; translating is left to the readers.
const std::vector<ToepassingSoort>& MorvikApplikatie::geefIngebouwdeSoorten()
{
    static const std::vector<ToepassingSoort> soorten = [] {
        std::vector<ToepassingSoort> lijst;
        for (const IngebouwdeSoort& bron : ingebouwd)
        {
            wxArrayString velden;
            for (const char* veld : bron.velden)
                velden.Add(wxString::FromUTF8(veld));
            lijst.emplace_back(wxString::FromUTF8(bron.naam), velden, wxString::FromUTF8(bron.beschrijving));
        }
        return lijst;
    }();
    return soorten;
}

// Prepares everything the other type methods rely on, in a fixed order: the two tables, the shared
// column names, the views built from those names, and last the rows, because the check whether
// rows are needed counts through one of the views.
void MorvikApplikatie::initToepassingSoortenTabel()
{
    const wxArrayString& paren = soortParen();
    wxArrayString beperkingen;
    beperkingen.Add(wxS("unique(naam)"));

    // A second type with the same name in one table is refused by unique(naam). The "insert or
    // ignore" in voegToeToepassingSoort depends on this constraint to skip types that are already
    // stored.
    int resultaat = maakInsert(MorvikSchema::vasteToepassingSoortenTabel, paren, beperkingen,
                               insertTekstVasteToepassingSoorten, false, false, false);
    // A writable file whose table got its missing columns goes on; a refusal
    // on a read-only file or a failure ends the types' part of the start.
    if (resultaat == 2 || (resultaat == 1 && isAlleenLezen()))
    {
        DLOG_FOUT("MorvikApplikatie::initToepassingSoortenTabel")("%s", _("The database could not be initialized."));
        return;
    }
    // Any result other than 0, from this table or the next, makes both union views be dropped and
    // built again, so that they do not keep a column list from before the tables changed. For the
    // user's table a non-zero result does no more than set this flag; the start goes on.
    bool verwijderEerst = resultaat != 0;
    if (maakInsert(MorvikSchema::gebruikerToepassingSoortenTabel, paren, beperkingen,
                   insertTekstGebruikerToepassingSoorten, false, false, false) != 0)
        verwijderEerst = true;

    // Must be filled before the views are made: maakToepassingSoortenZicht builds its select lists
    // from this member, and an empty list would give invalid SQL.
    toepassingSoortKolomNamen = soortKolomNamen();

    maakStdZicht(MorvikSchema::vasteToepassingSoortenTabel, MorvikSchema::toepassingSoortenVasteTabelZicht,
                 toepassingSoortKolomNamen, wxArrayString(), false, true, false);
    maakStdZicht(MorvikSchema::gebruikerToepassingSoortenTabel, MorvikSchema::toepassingSoortenGebruikerZicht,
                 toepassingSoortKolomNamen, wxArrayString(), false, true, false);
    // Two views over the same rows: this one without ids, for searches by name, and the next with
    // ids, for searches by or for an id. Their columns are therefore shifted by one, which
    // geefToepassingSoortenZoeker allows for.
    maakToepassingSoortenZicht(MorvikSchema::toepassingSoortenZicht, false, verwijderEerst);
    maakToepassingSoortenZicht(MorvikSchema::toepassingSoortenTotaalZicht, true, verwijderEerst);

    // The count covers both tables. With all 22 built-in types and 3 user types it is 25, so the
    // fill below is entered, but then each call stops at its own check on the built-in table and
    // changes nothing.
    if (geefAantalRijen(MorvikSchema::toepassingSoortenZicht) == AANTAL_INGEBOUWD)
        return;
    // The types can still be read from such a file through the temporary views, but rows cannot be
    // added to it.
    if (isAlleenLezen())
        return;

    // One save point around the 22 inserts: one commit instead of 22 when
    // no transaction is open yet; a failed insert still undoes only itself.
    beginTransaktie();
    // The body returns 0 whatever the separate inserts return, so one type that fails does not
    // undo the others. The calls pass 0 for begin because the transaction has already been started
    // here.
    binnenSavepoint(wxS("ingebouwdeSoorten"), [this]() -> int {
        for (const ToepassingSoort& soort : geefIngebouwdeSoorten())
            voegToeToepassingSoort(0, soort, 0);
        return 0;
    });
    commitTransaktie();
}

// Makes one view that shows built-in and user types as a single list. It is a temporary view, so
// it belongs to this connection, is not stored in the database file and has to be made again each
// time the database is opened.
void MorvikApplikatie::maakToepassingSoortenZicht(const wxString& zicht, bool metId, bool verwijderEerst)
{
    // Without this drop the existence check below would find the earlier view and leave it in
    // place with its former columns.
    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + maakNaamLiteraal(zicht));
    if (bestaatZicht(zicht, true, wxEmptyString))
        return;
    wxString vast, gebruiker;
    // Index 0 is the id column, so starting at 1 leaves it out: the list then begins
    // "v.naam,v.vastetabel0". Both select lists grow in the same loop because the two halves of a
    // union must have equal columns in equal order.
    for (size_t i = metId ? 0 : 1; i < toepassingSoortKolomNamen.size(); ++i)
    {
        // Testing one list is enough, since both are empty in the first round and filled in the
        // later ones.
        const wxString scheiding = vast.empty() ? wxString() : wxString(wxS(","));
        vast += scheiding + wxS("v.") + toepassingSoortKolomNamen[i];
        gebruiker += scheiding + wxS("g.") + toepassingSoortKolomNamen[i];
    }
    // "union all" keeps a user type that has the same name as a built-in one; a plain union would
    // merge rows that are equal in all selected columns. The table names are spelled out here,
    // while the tables are created under the names in MorvikSchema, so a rename has to be made in
    // both places.
    executeEnkel(wxS("create temporary view if not exists ") + maakNaamLiteraal(zicht) + wxS(" as select ") + vast +
                 wxS(" from vasteToepassingSoorten v union all select ") + gebruiker + wxS(" from gebruikerToepassingSoorten g"));
}

// Adds one type inside its own save point. Returns 0 when done, 5 when there are fewer than five
// captions, 2 when the insert failed, or the code of beginTransaktie. 0 does not prove that a row
// was added: it is also the answer when the built-in table is full and when the name already
// exists and the insert is ignored.
int MorvikApplikatie::voegToeToepassingSoort(int32_t tabel, const ToepassingSoort& soort, int32_t begin)
{
    const wxString herkomst = wxS("MorvikApplikatie::voegToeToepassingSoort");
    if (soort.veldNamen.size() < AANTAL_VELDEN)
    {
        DLOG_FOUT(herkomst)("%s", _("Error while adding collection type description :") +
                                      DesktopFunkties::tussenAanhalingstekens(_("a collection type needs five field captions."), true));
        return 5;
    }
    const wxString& tabelNaam = tabelVan(tabel);
    // Keeps the built-in table at 22 rows at most, and lets the start-up loop run over a filled
    // table without writing.
    if (tabel == 0 && geefAantalRijen(tabelNaam) >= AANTAL_INGEBOUWD)
        return 0;

    // Nothing in this method commits the transaction started here, after success or after failure;
    // ending it is up to the caller.
    if (begin == 1)
    {
        int resultaat = beginTransaktie();
        if (resultaat != 0)
            return resultaat;
    }

    // Ids are chosen here: a built-in type keeps its fixed id (unless another
    // row took it), a user type gets the next id from 25 on, so the two
    // never meet in the union of both tables.
    wxString sql = wxS("insert or ignore into ") + tabelNaam + wxS(" (id,") +
                   maakKolomLijst(soortKolomNamen(), false, false) + wxS(") values (?,?,?,?,?,?,?,?,?)");
    DLOG_TRACE("(voegToeToepassingSoort) sql = %s", sql);

    // Filled from inside the lambda and read after it, because the exception is caught there and
    // turned into code 2; the save point wrapper gets a return value and no exception from it.
    // Logging then happens outside the save point.
    wxString fout;
    int foutKode = 0;
    int resultaat = binnenSavepoint(wxS("voegToeToepassingSoort"), [&]() -> int {
        try
        {
            // 0 stands for "no id chosen". For a user type the query takes the larger of the
            // highest id and 24, plus one: an empty table gives 25, and a highest id of 31 gives
            // 32.
            int id = 0;
            if (tabel == 0)
            {
                id = ingebouwdId(soort.naam);
                // If the fixed id is in use, either this type is already stored, and the unique
                // name makes the insert skip it, or another row holds the id, and this type gets a
                // free one. Without the check, the second case would be ignored as an id conflict
                // and the type would not be stored.
                if (id > 0 && ExecuteScalar(wxString::Format(wxS("select count(*) from vasteToepassingSoorten where id==%d"), id)) > 0)
                    id = 0;
            }
            else
                id = ExecuteScalar(wxString::Format(wxS("select max(coalesce(max(id),0),%d)+1 from gebruikerToepassingSoorten"),
                                                    EERSTE_GEBRUIKER_ID - 1));
            wxSQLite3Statement statement = PrepareStatement(sql);
            // A null in an integer primary key column makes SQLite choose the id itself.
            if (id > 0)
                statement.Bind(1, id);
            else
                statement.BindNull(1);
            // Parameter 1 is the id, 2 the name, 3 to 7 the captions, 8 the type and 9 the
            // description, in the order of soortParen.
            statement.Bind(2, soort.naam);
            // Index 4 exists because of the size check at the top; captions after the fifth are
            // not stored.
            for (size_t i = 0; i < AANTAL_VELDEN; ++i)
                statement.Bind(static_cast<int>(i) + 3, soort.veldNamen[i]);
            statement.Bind(8, soort.type);
            statement.Bind(9, soort.beschrijving);
            statement.ExecuteUpdate();
            statement.Finalize();
            return 0;
        }
        catch (const wxSQLite3Exception& e)
        {
            fout = SQLite3Basis::foutTekst(e);
            foutKode = e.GetErrorCode();
            return 2;
        }
    });
    if (resultaat != 0)
    {
        SQLite3FoutSoort::merkFout(*this, foutKode);
        DLOG_FOUT(herkomst)("%s", _("Error while adding collection type description :") +
                                      DesktopFunkties::tussenAanhalingstekens(fout, true));
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Names of all types, or of the user's types alone. Any non-zero vertaal translates here, whereas
// geefToepassingSoortenZoeker translates for the value 1 and no other. The translated list keeps
// the order of the stored names, so it is not sorted again for the current language.
wxArrayString MorvikApplikatie::geefAlleToepassingSoorten(int32_t vertaal, int32_t alleenGebruiker)
{
    const wxString& zicht = alleenGebruiker ? MorvikSchema::toepassingSoortenGebruikerZicht : MorvikSchema::toepassingSoortenZicht;
    wxArrayString namen = leesTekstKolom(zicht, wxS("naam"), wxEmptyString, 1, false);
    if (!vertaal)
        return namen;
    wxArrayString vertaald;
    for (const wxString& naam : namen)
    {
        wxString vertaling = wxGetTranslation(naam);
        DLOG_TRACE("(MorvikApplikatie::geefAlleToepassingSoorten) %s wordt : %s", naam, vertaling);
        vertaald.Add(vertaling);
    }
    return vertaald;
}

// Reads the first type that meets a condition; the lookups by name and by id both end here. The
// condition is pasted straight behind the view name, so it must start with a space and " where",
// and its texts must already be quoted. A condition on id needs metId 1, as the other view has no
// such column. No row and a failed query both give a default ToepassingSoort, so the caller cannot
// tell them apart by the result.
ToepassingSoort MorvikApplikatie::geefToepassingSoortenZoeker(const wxString& voorwaarde, int32_t vertaal, int32_t metId)
{
    const wxString& zicht = metId == 1 ? MorvikSchema::toepassingSoortenTotaalZicht : MorvikSchema::toepassingSoortenZicht;
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(wxS("select * from ") + zicht + voorwaarde, rijen) != 0)
        return ToepassingSoort();
    try
    {
        if (!rijen.NextRow())
            return ToepassingSoort();
        // Position of the name column: 1 when the id comes first, otherwise 0. The captions follow
        // at c + 1 to c + 5, then the type at c + 6 and the description at c + 7; with ids, that
        // puts the type in column 7 and the description in column 8.
        const int c = metId == 1 ? 1 : 0;
        const bool vertalen = vertaal == 1;
        wxArrayString velden;
        for (int i = 1; i <= static_cast<int>(AANTAL_VELDEN); ++i)
            velden.Add(vertaalAls(rijen.GetAsString(c + i), vertalen));
        ToepassingSoort soort(vertaalAls(rijen.GetAsString(c), vertalen), velden, vertaalAls(rijen.GetAsString(c + 7), vertalen));
        // A null in the type column is read as 0.
        soort.type = rijen.GetInt(c + 6, 0);
        return soort;
    }
    catch (const wxSQLite3Exception& e)
    {
        DLOG_FOUT("MorvikApplikatie::geefToepassingSoortenZoeker")("%s", _("SQLite3 error:") + DesktopFunkties::tussenAanhalingstekens(SQLite3Basis::foutTekst(e), true));
        SQLite3FoutSoort::merkFout(*this, e);
        return ToepassingSoort();
    }
}

// Takes the name either as shown or as stored: it is first turned back into the stored text, since
// that is what the table holds. vertaal affects the returned texts, not the search.
ToepassingSoort MorvikApplikatie::geefToepassingSoort(const wxString& naam, int32_t vertaal)
{
    const wxString opgeslagen = vertaalToepassingSoortNaam(naam, 0);
    return geefToepassingSoortenZoeker(wxS(" where naam==") + maakTekstLiteraal(opgeslagen), vertaal, 0);
}

// One id is enough to search both tables, because the view with ids joins them and user ids start
// above the built-in ones.
ToepassingSoort MorvikApplikatie::geefToepassingSoortVanId(uint32_t id, int32_t vertaal)
{
    return geefToepassingSoortenZoeker(wxString::Format(wxS(" where id==%u"), id), vertaal, 1);
}

// With richting 1 a stored name becomes the shown one. Any other value goes back: a catalog cannot
// be searched in reverse, so the stored names are translated one by one until a translation equals
// the text. The first match wins. Without a match the text is returned as it came, which lets a
// name already in stored form through.
wxString MorvikApplikatie::vertaalToepassingSoortNaam(const wxString& tekst, int32_t richting)
{
    if (richting == 1)
        return wxGetTranslation(tekst);
    const wxArrayString namen = leesTekstKolom(MorvikSchema::toepassingSoortenZicht, wxS("naam"), wxEmptyString, 0, false);
    for (const wxString& naam : namen)
        if (wxGetTranslation(naam) == tekst)
            return naam;
    return tekst;
}

// Expects the stored name, not the translated one, and gives 0 when no type has it. 0 is free for
// this because built-in ids start at 1 and user ids at 25.
int32_t MorvikApplikatie::geefToepassingSoortIdVanNaam(const wxString& naam)
{
    wxArrayInt ids = leesIntKolom(MorvikSchema::toepassingSoortenTotaalZicht, wxS("id"),
                                  wxS("naam==") + maakTekstLiteraal(naam), 0, false);
    return ids.empty() ? 0 : ids[0];
}

// Finds the id for a name, or 0. Without vergelijkVertalingen the name must be the stored text,
// and laatAllesWeg has no effect; with it, the name is compared with the translation of each
// stored name.
int32_t MorvikApplikatie::geefToepassingSoortId(const wxString& naam, int32_t vergelijkVertalingen, int32_t laatAllesWeg)
{
    if (!vergelijkVertalingen)
        return geefToepassingSoortIdVanNaam(naam);
    wxArrayString namen = leesTekstKolom(MorvikSchema::toepassingSoortenZicht, wxS("naam"), wxEmptyString, 0, false);
    if (laatAllesWeg == 1)
    {
        // The list still holds English names at this point, so the constant can be looked up
        // directly. Once removed, the type for all collections cannot be matched by its
        // translation in the loop below.
        int positie = namen.Index(ALLE_VERZAMELINGEN, true);
        if (positie != wxNOT_FOUND)
            namen.RemoveAt(static_cast<size_t>(positie));
    }
    for (const wxString& opgeslagen : namen)
        if (wxGetTranslation(opgeslagen) == naam)
            return geefToepassingSoortIdVanNaam(opgeslagen);
    return 0;
}

// Overwrites the name, captions, type and description of one type; its id stays, so references by
// id remain valid after a rename. oudeNaam must be the stored text. An unknown oudeNaam changes no
// row and still returns 0, while a new name that another row of the same table already has breaks
// the unique constraint and returns 2.
int MorvikApplikatie::veranderToepassingSoort(int32_t tabel, const wxString& oudeNaam, const ToepassingSoort& soort,
                                              int32_t begin)
{
    const wxString herkomst = wxS("MorvikApplikatie::veranderToepassingSoort");
    if (soort.veldNamen.size() < AANTAL_VELDEN)
    {
        DLOG_FOUT(herkomst)("%s", _("Error while modifying collection type description:") +
                                      DesktopFunkties::tussenAanhalingstekens(_("a collection type needs five field captions."), true));
        return 5;
    }
    const wxString sql = wxS("update ") + tabelVan(tabel) + maakUpdateSet(soortKolomNamen(), false) +
                         wxS(" where naam==") + maakTekstLiteraal(oudeNaam);
    DLOG_TRACE("sql stat = %s", sql);

    // Just the low byte counts here: 0x101 starts a transaction and 0x100 does not, whereas
    // voegToeToepassingSoort compares the whole value. This method does not commit what it starts
    // either.
    if ((begin & 0xFF) == 1)
    {
        int resultaat = beginTransaktie();
        if (resultaat != 0)
            return resultaat;
    }
    wxString fout;
    int foutKode = 0;
    int resultaat = binnenSavepoint(wxS("veranderToepassingSoort"), [&]() -> int {
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            // The id is not among the updated columns, so the numbers are one lower than in the
            // insert: 1 is the name, 2 to 6 the captions, 7 the type and 8 the description.
            statement.Bind(1, soort.naam);
            for (size_t i = 0; i < AANTAL_VELDEN; ++i)
                statement.Bind(static_cast<int>(i) + 2, soort.veldNamen[i]);
            statement.Bind(7, soort.type);
            statement.Bind(8, soort.beschrijving);
            statement.ExecuteUpdate();
            statement.Finalize();
            return 0;
        }
        catch (const wxSQLite3Exception& e)
        {
            fout = SQLite3Basis::foutTekst(e);
            foutKode = e.GetErrorCode();
            return 2;
        }
    });
    if (resultaat != 0)
    {
        SQLite3FoutSoort::merkFout(*this, foutKode);
        DLOG_FOUT(herkomst)("%s", _("Error while modifying collection type description:") +
                                      DesktopFunkties::tussenAanhalingstekens(fout, true));
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Looks a collection up by label when keuze is 1 and by name otherwise. The soort column of the
// table is read as a number here, while the query on the view in the next method compares soort
// with a type name.
int32_t MorvikApplikatie::geefVerzamelingSoort(int32_t keuze, const wxString& waarde)
{
    return executeScalar(wxS("select soort from verzamelingen") + wxString(keuze == 1 ? wxS(" where label==") : wxS(" where naam==")) +
                         maakTekstLiteraal(waarde));
}

// Labels of the collections of one type, given by its stored name; an empty name leaves the
// condition out and gives all collections. A failed query returns an empty list, just like a type
// without collections, and differs from it by the logged error alone.
wxArrayString MorvikApplikatie::geefVerzamelingenMetDezeToepassingSoort(const wxString& naam, int32_t vertaal)
{
    wxString sql = wxS("select * from ") + MorvikSchema::verzamelingenZicht;
    if (!naam.empty())
        sql += wxS(" where soort==") + maakTekstLiteraal(naam);
    wxSQLite3Table tabel;
    wxArrayString labels;
    if (leesTabelMetQuery(sql, tabel) != 0)
    {
        DLOG_FOUT("MorvikApplikatie::geefVerzamelingenMetDezeToepassingSoort")
            ("%s", _("Unable to query the database. Please shut down and restart the application."));
        return labels;
    }
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        // GetString reads from the current row of the table, so the row has to be set first.
        tabel.SetRow(rij);
        labels.Add(vertaalAls(tabel.GetString(wxS("label")), vertaal == 1));
    }
    return labels;
}
