// Command 10148: comparing and transferring items with another database
// file, in a save point of the command's own.

#include "MorvikVensterDB.h"

#include "importeerexterneverzameling.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikbase.h"

void MorvikVensterDB::OnImporteerExterneItemsIDClick(wxCommandEvent&)
{
    // Everything the dialog transfers stays only when it ends with OK, in
    // every transaction mode.
    wxArrayString aliassen;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("ExterneItems"), [&]() -> int {
        ImporteerExterneVerzameling dialoog(this, applikatie, 10000, _("Import items from and external collection"),
                                            wxDefaultPosition, wxSize(400, 400),
                                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        const int antwoord = dialoog.ShowModal();
        aliassen = dialoog.geefAliassen();
        return antwoord == wxID_OK ? 0 : 1;
    });
    // A file read inside the save point can only go once it has ended; in
    // the user's save-point mode it stays until that ends.
    for (const wxString& alias : aliassen)
        applikatie->ontkoppel(alias, wxFileName());
    if (resultaat == 0)
        verversGridMetMelding(true);
}
