// Item pictures and bar-code pictures in their collection rows, the grid
// thumbnails in the temporary cache, and the collection and project pictures
// as they are stored.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"

#include <wx/progdlg.h>

namespace
{
    // Kinds 0 and 1 are the stored item and bar-code pictures, 2 and 3 their thumbnails in the
    // cache. The index is not checked here, so a caller must have limited soort to 0 through 3.
    const wxString& kolom(int soort)
    {
        return MorvikSchema::afbeeldingKolommen[static_cast<size_t>(soort)];
    }

    // One renderer of each kind for the process: their cell sizes are the
    // thumbnail sizes.
    const wxImageGridCellRenderer& thumbnailRenderer(int soort)
    {
        // Both are made on the first call and not deleted, so the returned references stay valid
        // until the process ends.
        static auto* komponent = new MorvikKomponentAfbeeldingRenderer;
        static auto* streepjes = new MorvikStreepjesAfbeeldingRenderer;
        if (soort == 3)
            return *streepjes;
        return *komponent;
    }

    // FNV-1a over size, pixels and alpha.
    uint64_t controleSom(const wxImage& afbeelding)
    {
        uint64_t som = 1469598103934665603ULL;
        auto voegToe = [&som](const unsigned char* data, size_t lengte) {
            for (size_t i = 0; i < lengte; ++i)
                som = (som ^ data[i]) * 1099511628211ULL;
        };
        // The size is part of the sum because the pixel bytes alone do not fix the shape: 2 by 8
        // and 4 by 4 pixels both take 48 bytes.
        const int maten[2] = {afbeelding.GetWidth(), afbeelding.GetHeight()};
        voegToe(reinterpret_cast<const unsigned char*>(maten), sizeof(maten));
        // The factors are widened before the multiplication; 50000 by 50000 pixels would already
        // overflow an int.
        const size_t pixels = static_cast<size_t>(maten[0]) * static_cast<size_t>(maten[1]);
        voegToe(afbeelding.GetData(), pixels * 3);
        // wxImage keeps alpha in an array of its own, one byte per pixel, so a change in
        // transparency alone would be missed without this step.
        if (afbeelding.HasAlpha())
            voegToe(afbeelding.GetAlpha(), pixels);
        return som;
    }

    void meldGeenAfbeelding(const wxString& naam)
    {
        DLOG_FOUT("MorvikApplikatie::queryAfbeelding")
        ("%s", _("No image could be retrieved for the item with name") +
                   DesktopFunkties::tussenAanhalingstekens(DesktopFunkties::verdubbelProcent(naam), true) + wxS(".\n") +
                   _("The name probably contains an illegal quote character that blocks the database query."));
    }

    // Compares the package by name, which fits the views, where the joins have replaced the id by
    // its name. The collection table itself holds the id, so schrijfKomponentAfbeelding builds its
    // own condition.
    wxString itemVoorwaarde(const Komponent& komponent)
    {
        return wxS(" where naam==") + SQLite3Basis::maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==") +
               SQLite3Basis::maakTekstLiteraal(komponent.verpakking);
    }
}

// Translates an item into the pair of ids that identifies its cache row. It fails for an item of
// an attached database and for an unknown collection or item. The ids may have been written even
// when the result is false, so they are usable only after true.
bool MorvikApplikatie::geefCacheSleutel(const Komponent& komponent, int32_t& verzamelingId, int32_t& onderdeelId)
{
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, "MorvikApplikatie::geefCacheSleutel"))
        return false;
    // Thumbnails are kept for the items of the open database only.
    if (!alias.empty())
        return false;
    verzamelingId = geefVerzamelingId(tabel);
    onderdeelId = geefOnderdeelId(tabel, komponent.naam, komponent.verpakking);
    return verzamelingId > 0 && onderdeelId >= 0;
}

// Returns 0 with the picture in afbeelding, 1 if there is none and 2 on an error; afbeelding is
// left alone unless the result is 0. Kinds 0 and 1 come from the picture view. Kinds 2 and 3 come
// from the cache, which is filled on first use by calling back into this method for the stored
// picture, one level deep.
int MorvikApplikatie::queryAfbeelding(const Komponent& komponent, int soort, wxImage& afbeelding)
{
    if (soort < 0 || soort > 3)
        return 2;
    wxString leesBron, voorwaarde;
    if (soort < 2)
    {
        wxString alias, tabel;
        if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel,
                                                       "MorvikApplikatie::queryAfbeelding"))
            return 2;
        voorwaarde = itemVoorwaarde(komponent);
        const wxString kompZicht = MorvikLeesHulp::metAlias(alias, MorvikSchema::geefZichtNaam(0, 0, tabel));
        leesBron = MorvikLeesHulp::metAlias(alias, MorvikSchema::geefZichtNaam(0, 1, tabel));
        // The presence flag is asked first, so an item without a picture costs no blob read. A
        // result of -1 is treated as an item that was not found, which is reported, while 0 is an
        // ordinary absence and stays silent.
        const int aanwezig = executeScalar(wxS("select ") + kolom(soort) + wxS("Aanwezig from ") + kompZicht + voorwaarde);
        if (aanwezig == -1)
        {
            meldGeenAfbeelding(komponent.naam);
            return 1;
        }
        if (aanwezig == 0)
            return 1;
        if (aanwezig != 1)
            return 2;
    }
    else
    {
        // The cache rows of exactly this item of this collection.
        int32_t verzamelingId = 0, onderdeelId = -1;
        if (!geefCacheSleutel(komponent, verzamelingId, onderdeelId))
        {
            meldGeenAfbeelding(komponent.naam);
            return 1;
        }
        leesBron = MorvikSchema::kompAfbeeldingCacheTabel;
        voorwaarde = wxString::Format(wxS(" where verzameling==%d and onderdeel==%d"), verzamelingId, onderdeelId);
        // In SQL, count(column) skips NULL, so a missing row and a row with a cleared thumbnail
        // both give 0 and lead to a new thumbnail.
        const int aanwezig = executeScalar(wxS("select count(") + kolom(soort) + wxS(") from ") + leesBron + voorwaarde);
        if (aanwezig == -1)
        {
            meldGeenAfbeelding(komponent.naam);
            return 1;
        }
        if (aanwezig == 0)
        {
            // Made once from the stored picture, then served from the cache.
            Komponent kopie(komponent);
            // Subtracting 2 turns a thumbnail kind into its stored kind: 2 reads 0 and 3 reads 1.
            // The work is done on a copy because the picture is put into the record and the
            // caller's record is const. A result of 1, no stored picture, is passed on as it is.
            const int resultaat = geefOnderdeelAfbeelding(kopie, soort - 2);
            if (resultaat != 0)
                return resultaat;
            const wxImage thumbnail =
                schaalAfbeeldingNaarCel(thumbnailRenderer(soort), soort == 2 ? kopie.afbeelding : kopie.streepjesAfbeelding);
            // The 0 means that no transaction is started for this. The new thumbnail is then read
            // back below like an existing one, so both cases give the caller the picture as the
            // cache holds it.
            const int opgeslagen = voegToeCacheAfbeelding(komponent, soort, thumbnail, 0);
            if (opgeslagen != 0)
                return opgeslagen;
        }
        else if (aanwezig != 1)
            return 2;
    }

    wxMemoryBuffer bytes(1024);
    const int resultaat = leesBlobKolom(wxS("select ") + kolom(soort) + wxS(" from ") + leesBron + voorwaarde, kolom(soort), bytes);
    // Presence was established above, so finding no bytes now is an error and 1 becomes 2.
    if (resultaat != 0)
        return resultaat == 1 ? 2 : resultaat;
    wxImage gelezen;
    if (DesktopFunkties::kopieerBufferNaarBeeld(bytes, gelezen) != 0 || !gelezen.IsOk())
        return 2;
    // Must see the same image object that is handed out: copies of a wxImage share their data, and
    // bindKomponentAfbeelding recognises the picture by that shared data. Thumbnails are not kept,
    // as they are not written back to a collection.
    if (soort < 2)
        onthoudAfbeeldingBytes(gelezen, bytes);
    afbeelding = gelezen;
    return 0;
}

// Reads one blob from the first row of the query. The result is 0 with bytes, 1 when there is no
// row, a NULL or an empty blob, and otherwise the error code.
int MorvikApplikatie::leesBlobKolom(const wxString& sql, const wxString& kolomNaam, wxMemoryBuffer& bytes)
{
    // Emptied before anything can fail, so an early return leaves length 0 instead of the bytes of
    // a former call.
    bytes.SetDataLen(0);
    wxSQLite3ResultSet rij;
    const int resultaat = executeQueryExternResultaat(sql, rij);
    if (resultaat != 0)
        return resultaat;
    try
    {
        if (!rij.NextRow() || rij.IsNull(kolomNaam))
            return 1;
        rij.GetBlob(kolomNaam, bytes);
        return bytes.GetDataLen() == 0 ? 1 : 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return 2;
    }
}

// Gives the stored bytes without decoding them, and only for kinds 0 and 1. There is no presence
// check beforehand, so here 1 is the normal answer for an item without a picture.
int MorvikApplikatie::leesAfbeeldingBytes(const Komponent& komponent, int soort, wxMemoryBuffer& bytes)
{
    bytes.SetDataLen(0);
    wxString alias, tabel;
    if (soort < 0 || soort > 1
        || !MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel,
                                                      "MorvikApplikatie::leesAfbeeldingBytes"))
        return 2;
    const wxString bron = MorvikLeesHulp::metAlias(alias, MorvikSchema::geefZichtNaam(0, 1, tabel));
    return leesBlobKolom(wxS("select ") + kolom(soort) + wxS(" from ") + bron + itemVoorwaarde(komponent), kolom(soort),
                         bytes);
}

void MorvikApplikatie::onthoudAfbeeldingBytes(const wxImage& afbeelding, const wxMemoryBuffer& bytes)
{
    // Enough for a list of records read for one change; the oldest go first.
    constexpr size_t maximum = 64;
    if (gelezenAfbeeldingBytes.size() >= maximum)
        gelezenAfbeeldingBytes.pop_front();
    // The stored wxImage shares its data with the caller's and keeps it alive, so its address
    // cannot be given to another picture while the entry exists. The checksum records the content
    // at this moment and reveals later changes made in place.
    gelezenAfbeeldingBytes.push_back({afbeelding, bytes, controleSom(afbeelding)});
}

// Binds a picture to an item statement. A picture that was read earlier and not changed is bound
// with its original bytes, so saving a record does not encode it again or alter what is stored.
void MorvikApplikatie::bindKomponentAfbeelding(wxSQLite3Statement& statement, int positie, const wxImage& afbeelding)
{
    // Most items of a list have no picture: nothing to look up or encode.
    if (!afbeelding.IsOk())
    {
        statement.BindNull(positie);
        return;
    }
    if (afbeelding.IsOk())
        for (const GelezenAfbeelding& gelezen : gelezenAfbeeldingBytes)
            // The same data, untouched since it was read.
            if (gelezen.afbeelding.GetRefData() == afbeelding.GetRefData() &&
                gelezen.controleSom == controleSom(afbeelding))
            {
                // Both tests are needed: the shared data shows that it is the same picture, the
                // checksum that its pixels were not edited since. The cheap pointer test comes
                // first, so the pixels are summed only for a likely match.
                statement.Bind(positie, gelezen.bytes);
                return;
            }
    // A result of 1 means there was no image to bind, and the parameter is then set to NULL
    // explicitly.
    if (zetAfbeeldingInBlob(statement, positie, afbeelding) == 1)
    {
        DLOG_TRACE("(MorvikApplikatie::bindKomponentAfbeelding) : geen afbeelding voor parameter %d.", positie);
        statement.BindNull(positie);
    }
}

// Puts the picture that was read into the record. Kind 1 goes to streepjesAfbeelding and the other
// kinds, thumbnails included, to afbeelding. With any result but 0 the record keeps what it had.
int MorvikApplikatie::geefOnderdeelAfbeelding(Komponent& komponent, int soort)
{
    wxImage afbeelding;
    const int resultaat = queryAfbeelding(komponent, soort, afbeelding);
    if (resultaat == 0)
    {
        if (soort == 1)
            komponent.streepjesAfbeelding = afbeelding;
        else
            komponent.afbeelding = afbeelding;
    }
    return resultaat;
}

int MorvikApplikatie::geefVolledigeKomponent(Komponent& komponent)
{
    // Whatever the record carried (a grid thumbnail, say) must not pass for
    // the stored picture.
    komponent.afbeelding = wxImage();
    komponent.streepjesAfbeelding = wxImage();
    for (int soort = 0; soort < 2; ++soort)
    {
        const int resultaat = geefOnderdeelAfbeelding(komponent, soort);
        // A result of 1 only says that this item has no such picture; the field then stays empty
        // and the loop goes on.
        if (resultaat != 0 && resultaat != 1)
            return 2;
    }
    return 0;
}

// Fetches one kind of picture for a whole list, writing into the records themselves. An empty list
// gives 5 and a cancelled run gives 1; records handled before a stop keep their pictures.
int MorvikApplikatie::queryAfbeeldingen(KomponentLijst& lijst, int soort)
{
    const int aantal = static_cast<int>(lijst.GetCount());
    if (aantal == 0)
        return 5;

    std::unique_ptr<MorvikVoortgang> voortgang;
    static const wxString formaat = _("Fetching image with number %d out of %d.");
    // The progress window appears from 26 items on; for shorter lists voortgang stays null, which
    // the loop tests before using it.
    if (aantal > 25)
        voortgang = std::make_unique<MorvikVoortgang>(
            _("Fetching images, please wait...."), wxString::Format(formaat, 0, aantal), aantal, geefHoofdVenster(),
            wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME);

    int resultaat = 0;
    for (int i = 0; i < aantal; ++i)
    {
        resultaat = geefOnderdeelAfbeelding(lijst.Item(static_cast<size_t>(i)), soort);
        // Only an error ends the loop. An item without a picture gives 1 and the next one is
        // tried.
        if (resultaat == 2)
        {
            DLOG_TRACE("(MorvikApplikatie::queryAfbeeldingen) : afbeelding van %s niet gelezen.",
                       lijst.Item(static_cast<size_t>(i)).naam);
            break;
        }
        if (voortgang && !voortgang->werkBij(i, wxString::Format(formaat, i, aantal)))
            return 1;
    }
    return resultaat;
}

// Sends thumbnails to the temporary cache and stored pictures to the collection row. Only the
// second route goes through the read-only check and marks the database as changed.
int MorvikApplikatie::veranderAfbeelding(const Komponent& komponent, int soort, const wxImage& afbeelding, int32_t begin)
{
    if (soort < 0 || soort > 3)
        return 2;
    if (soort >= 2)
        return voegToeCacheAfbeelding(komponent, soort, afbeelding, begin);
    return schrijfKomponentAfbeelding(komponent, soort, &afbeelding, begin);
}

int MorvikApplikatie::verwijderAfbeelding(const Komponent& komponent, int soort, int32_t begin)
{
    if (soort < 0 || soort > 1)
        return 2;
    // Tested here as well because the answer differs: clearing a picture in a read-only database
    // gives 0, while schrijfKomponentAfbeelding would give 1.
    if (isAlleenLezen())
    {
        DLOG_TRACE("(MorvikApplikatie::verwijderAfbeelding) : alleen-lezen, %s niet gewist.", komponent.naam);
        return 0;
    }
    return schrijfKomponentAfbeelding(komponent, soort, nullptr, begin);
}

// Writes or clears one stored picture; a null afbeelding means that the column is set to NULL.
// With begin equal to 1 a transaction is started, and this method does not commit it, so ending it
// is up to the caller.
int MorvikApplikatie::schrijfKomponentAfbeelding(const Komponent& komponent, int soort, const wxImage* afbeelding,
                                                 int32_t begin)
{
    const char* herkomst = afbeelding ? "MorvikApplikatie::veranderAfbeelding" : "MorvikApplikatie::verwijderAfbeelding";
    if (isAlleenLezen())
    {
        DLOG_TRACE("(MorvikApplikatie::veranderAfbeelding) : alleen-lezen, %s niet opgeslagen.", komponent.naam);
        return 1;
    }
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, herkomst))
        return 2;
    wxMemoryBuffer buffer(1024);
    // Encoding is done before the transaction starts, so a picture that cannot be encoded leaves
    // no open transaction behind.
    if (afbeelding)
    {
        const int gecodeerd = DesktopFunkties::kopieerBeeldNaarBuffer(*afbeelding, buffer);
        if (gecodeerd != 0)
            return gecodeerd;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const int resultaat = binnenSavepoint(wxS("veranderAfbeelding"), [&]() -> int {
        // The table stores the package as an id, so the name is looked up first, in the same
        // attached database as the item. An id of 0 means the name is unknown there.
        const int32_t verpakkingId = geefVasteWaardeID(0, komponent.verpakking, 0, alias);
        if (verpakkingId == 0)
        {
            MorvikKomponentHulp::meldVasteWaardeFout(komponent.verpakking, herkomst);
            return 2;
        }
        const wxString sql = wxS("update ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + wxS(" set ") +
                             kolom(soort) + wxS("=? where naam==") + maakTekstLiteraal(komponent.naam) +
                             wxString::Format(wxS(" and verpakking==%d"), verpakkingId);
        DLOG_TRACE("(MorvikApplikatie::veranderAfbeelding) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            if (afbeelding)
                statement.Bind(1, buffer);
            else
                statement.BindNull(1);
            const int gewijzigd = statement.ExecuteUpdate();
            statement.Finalize();
            // Name and package together must point to exactly one item. Both no row and more than
            // one are failures, returned from inside the savepoint and before the change is
            // announced.
            if (gewijzigd != 1)
            {
                MorvikKomponentHulp::meldNietGevonden(komponent.naam, komponent.verpakking, herkomst);
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("Error while modifying an item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            SQLite3FoutSoort::merkFout(*this, fout);
            return 2;
        }
        return 0;
    });
    if (resultaat != 0)
        return 2;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Stores a thumbnail by trying an update first and inserting a row only if none was there. An
// invalid image gives 1; a wrong kind, an item without cache key or a database error gives 2.
int MorvikApplikatie::voegToeCacheAfbeelding(const Komponent& komponent, int soort, const wxImage& afbeelding, int32_t begin)
{
    if (soort != 2 && soort != 3)
        return 2;
    if (!afbeelding.IsOk())
        return 1;
    int32_t verzamelingId = 0, onderdeelId = -1;
    if (!geefCacheSleutel(komponent, verzamelingId, onderdeelId))
    {
        DLOG_TRACE("(MorvikApplikatie::voegToeCacheAfbeelding) : geen onderdeel %s.", komponent.naam);
        return 2;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    // One row per item of one collection: the insert trigger may have made
    // it already, and a replaced picture leaves it with its thumbnail cleared.
    const wxString& cache = MorvikSchema::kompAfbeeldingCacheTabel;
    try
    {
        // Sets the column of this kind only, so the other thumbnail in the same row survives.
        wxSQLite3Statement bijwerken =
            PrepareStatement(wxS("update ") + cache + wxS(" set ") + kolom(soort) + wxS("=? where verzameling==? and onderdeel==?"));
        if (zetAfbeeldingInBlob(bijwerken, 1, afbeelding) != 0)
        {
            DLOG_TRACE("(MorvikApplikatie::voegToeCacheAfbeelding) : afbeelding van %s niet gebonden.", komponent.naam);
            return 0;
        }
        bijwerken.Bind(2, verzamelingId);
        bijwerken.Bind(3, onderdeelId);
        const int gewijzigd = bijwerken.ExecuteUpdate();
        bijwerken.Finalize();
        if (gewijzigd > 0)
            return 0;

        // Names only the column of this kind. If kind 2 created the row, a later call for kind 3
        // finds it through the update and adds its own picture.
        wxSQLite3Statement invoegen = PrepareStatement(wxS("insert into ") + cache + wxS(" (verzameling,onderdeel,") +
                                                       kolom(soort) + wxS(") values(?,?,?)"));
        invoegen.Bind(1, verzamelingId);
        invoegen.Bind(2, onderdeelId);
        if (zetAfbeeldingInBlob(invoegen, 3, afbeelding) != 0)
        {
            DLOG_TRACE("(MorvikApplikatie::voegToeCacheAfbeelding) : afbeelding van %s niet gebonden.", komponent.naam);
            return 0;
        }
        invoegen.ExecuteUpdate();
        invoegen.Finalize();
    }
    catch (const wxSQLite3Exception& fout)
    {
        // One statement on the temporary cache failed and changed nothing.
        DLOG_FOUT("MorvikApplikatie::voegToeCacheAfbeelding")
        ("%s", _("Error while modifying an item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

// Scales and stores the picture of one row in the collection or project table. The table name goes
// into the SQL unchecked, so it must be a fixed schema name, as both callers pass. The flag only
// decides how the SQLite text is attached to the message: in quotes or after a space.
int MorvikApplikatie::schrijfRijAfbeelding(const wxString& tabel, const wxString& naam, const wxImage& afbeelding,
                                           const wxString& foutTekst, bool foutTussenAanhalingstekens,
                                           const char* herkomst)
{
    if (!afbeelding.IsOk())
        return 1;
    // A plain assignment would share the pixel data with the caller's image; Copy gives the
    // scaling data of its own. The type is then set explicitly so that the copy carries the
    // source's image format.
    wxImage kopie = afbeelding.Copy();
    kopie.SetType(afbeelding.GetType());
    int resultaat = DesktopFunkties::schaalAfbeelding(kopie, geefAfbeeldingOpslagGrootte(), false);
    if (resultaat != 0)
        return resultaat;
    wxMemoryBuffer buffer(1024);
    resultaat = DesktopFunkties::kopieerBeeldNaarBuffer(kopie, buffer);
    if (resultaat != 0)
        return resultaat;
    try
    {
        wxSQLite3Statement statement =
            PrepareStatement(wxS("update ") + tabel + wxS(" set afbeelding=? where naam==") + maakTekstLiteraal(naam));
        statement.Bind(1, buffer);
        const int gewijzigd = statement.ExecuteUpdate();
        statement.Finalize();
        // The name must match exactly one row; a collection or project that no longer exists ends
        // here as an error.
        if (gewijzigd != 1)
        {
            DLOG_FOUT(herkomst)("%s", foutTekst + DesktopFunkties::tussenAanhalingstekens(naam, true));
            return 2;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT(herkomst)
        ("%s", foutTekst + (foutTussenAanhalingstekens ? DesktopFunkties::tussenAanhalingstekens(SQLite3Basis::foutTekst(fout), true)
                                                       : wxS(" ") + SQLite3Basis::foutTekst(fout)));
        return 2;
    }
    return 0;
}

int MorvikApplikatie::veranderAfbeelding(Verzameling& verzameling, const wxImage& afbeelding)
{
    const int resultaat = schrijfRijAfbeelding(MorvikSchema::verzamelingenTabel, verzameling.naam, afbeelding,
                                               _("Error while modifying the collection image :"), false,
                                               "MorvikApplikatie::veranderAfbeelding(Verzameling)");
    // The record follows only after the row was written, so a failure leaves the old picture in
    // both. It receives the image as given, while the row holds the scaled version.
    if (resultaat == 0)
        verzameling.afbeelding = afbeelding;
    return resultaat;
}

int MorvikApplikatie::veranderAfbeelding(Projekt& projekt, const wxImage& afbeelding)
{
    const int resultaat = schrijfRijAfbeelding(MorvikSchema::projektenTabel, projekt.naam, afbeelding,
                                               _("Error while modifying the project image :"), true,
                                               "MorvikApplikatie::veranderAfbeelding(Projekt)");
    // Leaving here keeps a failed write from being announced as a change and from replacing the
    // picture in the record.
    if (resultaat != 0)
        return resultaat;
    meldWijziging();
    zetGewijzigd();
    projekt.afbeelding = afbeelding;
    return 0;
}
