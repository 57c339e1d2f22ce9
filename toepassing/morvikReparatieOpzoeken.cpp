/*
 * Looks up a record by kind and id in one of three tables, optionally in an attached database, and
 * a collection's name by its id. geefVasteWaarde checks kind and alias before it builds the
 * statement. Every failure there ends in the same placeholder record instead of an error code, so
 * a caller sees a failed lookup only in the record itself.
 */
#include "morvikReparatieOpzoeken.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"
#include "sqLite3AppBasis.h"

#include <wx/intl.h>

namespace MorvikReparatieOpzoeken
{
    namespace
    {
        // Sets just the name; the other fields keep what the default constructor gives them.
        VasteWaarde plaatsvervanger()
        {
            VasteWaarde waarde;
            waarde.naam = _("Missing and set to this temporary value");
            return waarde;
        }

        const wxArrayString& vasteWaardeTabellen()
        {
            // The position in this list is the soort number, 0 to 2, so reordering it would make
            // existing numbers read another table.
            static const wxArrayString tabellen = [] {
                wxArrayString t;
                t.Add(MorvikSchema::verpakkingenTabel);
                t.Add(MorvikSchema::fabrikantenTabel);
                t.Add(MorvikSchema::lokatiesTabel);
                return t;
            }();
            return tabellen;
        }
    }

    VasteWaarde geefVasteWaarde(SQLite3Basis& db, int soort, int id, const wxString& databaseAlias)
    {
        // Tested as a signed number before the cast to size_t, which would turn -1 into a huge
        // index.
        if (soort < 0 || soort >= static_cast<int>(vasteWaardeTabellen().GetCount()))
        {
            DLOG_TRACE("(MorvikReparatieOpzoeken::geefVasteWaarde) : onbekende soort %d", soort);
            return plaatsvervanger();
        }
        // The alias goes into the statement as a name, so only one the
        // program itself could have made is taken.
        if (!databaseAlias.empty() && !MorvikSchema::isGeldigeAlias(databaseAlias))
        {
            DLOG_FOUT("MorvikReparatieOpzoeken::geefVasteWaarde")
                ("%s", _("Invalid database alias:") + wxS(" ") + databaseAlias);
            return plaatsvervanger();
        }
        const wxString& tabel = vasteWaardeTabellen()[static_cast<size_t>(soort)];
        const wxString tabelTekst = databaseAlias.empty() ? tabel : databaseAlias + wxS(".") + tabel;
        const wxString sql = wxS("select naam,websiteurl,beschrijving,afbeelding,verzamelingsoort from ")
            + tabelTekst + wxString::Format(wxS(" where id==%d"), id);

        wxSQLite3ResultSet rijen;
        if (db.executeQueryExternResultaat(sql, rijen) != 0)
            return plaatsvervanger();
        try
        {
            // An id without a row is answered like a failed query, but nothing is logged here.
            if (!rijen.NextRow())
                return plaatsvervanger();
            VasteWaarde waarde(soort, rijen.GetAsString(wxS("naam")), rijen.GetAsString(wxS("beschrijving")),
                               rijen.GetAsString(wxS("websiteurl")), databaseAlias);
            // A NULL in the column is read as 0.
            waarde.verzamelingsoort = rijen.GetInt(wxS("verzamelingsoort"), 0);
            wxImage afbeelding;
            // An image that cannot be read does not fail the lookup; the record is returned
            // without it.
            if (SQLite3Basis::leesAfbeeldingUitBlob(rijen, wxS("afbeelding"), afbeelding) == 0)
                waarde.afbeelding = afbeelding;
            return waarde;
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikReparatieOpzoeken::geefVasteWaarde")
                ("%s", _("SQLite3 error:") + DesktopFunkties::tussenAanhalingstekens(SQLite3Basis::foutTekst(fout), true));
            return plaatsvervanger();
        }
    }

    wxString geefVerzamelingNaamVanId(SQLite3Basis& db, int id)
    {
        // Takes no alias, unlike geefVasteWaarde; the id enters the condition as a formatted
        // integer, "id==7" for 7.
        return db.leesTekstWaarde(MorvikSchema::verzamelingenTabel, wxS("naam"),
                                  wxString::Format(wxS("id==%d"), id), 0, wxEmptyString);
    }
}
