#ifndef MORVIKBRONBEWAKER_H
#define MORVIKBRONBEWAKER_H

// While it lives, nothing changes the database attached under one alias:
// reads pass, a drop of one of its objects is skipped silently (an
// unqualified "drop view if exists" of the open database's own upkeep would
// otherwise land there when the open database lacks the view), and every
// other change fails its statement. Guards the file an import or a copy
// reads from.

#include <wx/string.h>
#include <wx/wxsqlite3.h>

class MorvikBronBewaker : public wxSQLite3Authorizer
{
public:
    // An empty alias guards nothing.
    MorvikBronBewaker(wxSQLite3Database& database, const wxString& alias);
    ~MorvikBronBewaker() override;
    MorvikBronBewaker(const MorvikBronBewaker&) = delete;
    MorvikBronBewaker& operator=(const MorvikBronBewaker&) = delete;

    wxAuthorizationResult Authorize(wxAuthorizationCode soort, const wxString& arg1, const wxString& arg2,
                                    const wxString& databaseNaam, const wxString& arg4, const wxString& arg5) override;

private:
    wxSQLite3Database& database;
    wxString alias;
    bool actief = false;
};

#endif
