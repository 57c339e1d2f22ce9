// The pictures of collections and projects, read from their rows.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    // 0 read, 1 no picture, 2 failure; the texts name collection or project.
    template <typename Record>
    int leesRijAfbeelding(MorvikApplikatie& app, Record& record, const wxString& tabel, const wxString& nietGevonden,
                          const wxString& nietVerwerkt, const char* herkomst)
    {
        // A record read through an attached database names its row there.
        wxString alias, naam;
        // The row may sit in the open database or in an attached one, so the alias is split off
        // and checked first. It goes into the statement bare, while the name goes in as a quoted
        // literal.
        MorvikLeesHulp::splitsTerm(record.naam, alias, naam);
        if (!MorvikLeesHulp::controleerAlias(alias, herkomst))
            return 2;
        const wxString bron = MorvikLeesHulp::metAlias(alias, tabel);
        const wxString waar = wxS(" where naam==") + SQLite3Basis::maakTekstLiteraal(naam);
        // count(afbeelding) skips nulls, so a missing row and a row without a picture both give 0
        // and return 1.
        const int aantal = app.executeScalar(wxS("select count(afbeelding) from ") + bron + waar);
        if (aantal == 0)
            return 1;
        // Two pictures under one name leave no way to choose, so this counts as a failure.
        if (aantal > 1)
            return 2;
        wxSQLite3ResultSet rij;
        int resultaat = app.executeQueryExternResultaat(wxS("select afbeelding from ") + bron + waar, rij);
        if (resultaat != 0)
            return resultaat;
        try
        {
            if (!rij.NextRow())
            {
                DLOG_FOUT(herkomst)("%s", nietGevonden + DesktopFunkties::tussenAanhalingstekens(record.label, true));
                return 2;
            }
            wxImage afbeelding;
            resultaat = SQLite3Basis::leesAfbeeldingUitBlob(rij, wxS("afbeelding"), afbeelding);
            // A blob that decodes without an error code but yields an invalid image fails too,
            // with 2; a code from the decoder itself is passed on.
            if (resultaat != 0 || !afbeelding.IsOk())
            {
                DLOG_FOUT(herkomst)("%s", nietVerwerkt + DesktopFunkties::tussenAanhalingstekens(record.label, true));
                return resultaat != 0 ? resultaat : 2;
            }
            // Assigned only after every check, so on any other result the record keeps the picture
            // it had.
            record.afbeelding = afbeelding;
            return 0;
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", nietVerwerkt + DesktopFunkties::tussenAanhalingstekens(SQLite3Basis::foutTekst(fout), true));
            return 2;
        }
    }
}

// Both overloads share the template above, which needs only naam, label and afbeelding from its
// record. The texts are passed as whole sentences so that each can be translated.
int MorvikApplikatie::queryAfbeelding(Verzameling& verzameling)
{
    return leesRijAfbeelding(*this, verzameling, MorvikSchema::verzamelingenTabel,
                             _("Error while finding the image associated with collection"),
                             _("Error while processing the image associated with collection"),
                             "MorvikApplikatie::queryAfbeelding(Verzameling)");
}

int MorvikApplikatie::queryAfbeelding(Projekt& projekt)
{
    return leesRijAfbeelding(*this, projekt, MorvikSchema::projektenTabel,
                             _("Error while finding the image associated with project"),
                             _("Error while processing the image associated with project"),
                             "MorvikApplikatie::queryAfbeelding(Projekt)");
}
