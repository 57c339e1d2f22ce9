/*
 * Refuses statements that would change the database attached under the given alias. SQLite
 * consults the authorizer while it compiles a statement, so a refusal comes at preparation, before
 * a row is touched. A connection holds one authorizer at a time: the constructor puts the guard
 * there, and the destructor replaces it with a neutral object that allows everything, whatever was
 * registered before.
 */
#include "morvikBronBewaker.h"

#include "desktopLog.h"

namespace
{
    // What stays registered after a guard: wxSQLite3 has no call to take an
    // authorizer away, and a guard that is gone must not be called.
    class AllesToegestaan : public wxSQLite3Authorizer
    {
    public:
        wxAuthorizationResult Authorize(wxAuthorizationCode, const wxString&, const wxString&, const wxString&, const wxString&,
                                        const wxString&) override
        {
            return SQLITE_OK;
        }
    };
}

MorvikBronBewaker::MorvikBronBewaker(wxSQLite3Database& database, const wxString& alias) : database(database), alias(alias)
{
    if (alias.empty())
        return;
    try
    {
        // When registration throws, actief stays false and the destructor leaves the connection's
        // authorizer alone.
        actief = database.SetAuthorizer(*this);
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_TRACE("(MorvikBronBewaker::MorvikBronBewaker) : geen bewaker: %s", fout.GetMessage());
    }
}

MorvikBronBewaker::~MorvikBronBewaker()
{
    // Static, so that it outlives the guard that registers it.
    static AllesToegestaan neutraal;
    if (!actief || !database.IsOpen())
        return;
    try
    {
        database.SetAuthorizer(neutraal);
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_TRACE("(MorvikBronBewaker::~MorvikBronBewaker) : %s", fout.GetMessage());
    }
}

wxSQLite3Authorizer::wxAuthorizationResult MorvikBronBewaker::Authorize(wxAuthorizationCode soort, const wxString& arg1,
                                                                       const wxString& arg2, const wxString& databaseNaam,
                                                                       const wxString&, const wxString&)
{
    // Schema names in SQLite ignore case, so this comparison does too. Actions on another
    // database, or reported without a database name, pass here.
    if (!databaseNaam.IsSameAs(alias, false))
        return SQLITE_OK;
    switch (soort)
    {
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
    {
        // Asking is reading, also a table's columns; setting is not.
        static const wxString lezend[] = {wxS("table_info"), wxS("table_xinfo"), wxS("index_list"), wxS("index_info"),
                                          wxS("index_xinfo"), wxS("foreign_key_list")};
        if (arg2.empty())
            return SQLITE_OK;
        for (const wxString& naam : lezend)
            if (arg1.IsSameAs(naam, false))
                return SQLITE_OK;
        return SQLITE_DENY;
    }
    case SQLITE_DELETE:
        // A drop first asks to delete its row of the master table.
        if (arg1.IsSameAs(wxS("sqlite_master"), false) || arg1.IsSameAs(wxS("sqlite_schema"), false))
            return SQLITE_IGNORE;
        return SQLITE_DENY;
    // Ignoring ends the drop without an error, where a denial would fail the statement.
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
        DLOG_TRACE("(MorvikBronBewaker::Authorize) : %s in %s niet verwijderd.", arg1, databaseNaam);
        return SQLITE_IGNORE;
    // Inserts, updates and creates end up here, as does any action code without a case of its own.
    default:
        DLOG_TRACE("(MorvikBronBewaker::Authorize) : %s op %s in %s geweigerd.", AuthorizationCodeToString(soort), arg1,
                   databaseNaam);
        return SQLITE_DENY;
    }
}
