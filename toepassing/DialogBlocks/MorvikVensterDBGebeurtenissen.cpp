// The window's static event table: window events, then the commands of the
// menus and tools in menu-bar order. Run-time bindings (file history,
// column items, the row reselection) come first; after them this table in
// its order, where the first entry that does not skip ends the search.
//
// A command is listed here once its handler exists. Until then its item
// and tool stay greyed by the last entry, OnZonderHandlerUpdate.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "morvikbase.h"

#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/menu.h>

// clang-format off
wxBEGIN_EVENT_TABLE(MorvikVensterDB, wxFrame)
    // ---- The window itself. Its own destroy event is bound at run time
    // and let go in the destructor.
    // The sizer of the frame only lays out when the size event goes on.
    EVT_CUSTOM(wxEVT_SIZE, wxID_ANY, MorvikVensterDB::slaEventOver)
    EVT_CUSTOM(wxEVT_IDLE, wxID_ANY, MorvikVensterDB::slaEventOver)
    EVT_KEY_DOWN(MorvikVensterDB::OnKeyDown)
    // Keys GTK gives the focused grid first, sent to the window's commands.
    EVT_CHAR_HOOK(MorvikVensterDB::OnCharHook)

    // ---- The grid of the work area.
    EVT_GRID_CMD_CELL_RIGHT_CLICK(ID_GRID, MorvikVensterDB::dataRKlikHandler)

    // ---- Database menu
    EVT_MENU(wxID_CLOSE, MorvikVensterDB::OnCloseClick)
    EVT_UPDATE_UI(wxID_CLOSE, MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate)
    EVT_MENU(wxID_EXIT, MorvikVensterDB::OnExitClick)
    EVT_MENU(wxID_ABOUT, MorvikVensterDB::OnAboutClick)
    EVT_MENU(ID_ONMIDDELIJKEDELETE, MorvikVensterDB::OnOnmiddelijkeDeleteIDClick)

    // ---- Collections menu: the descriptor sub-menus open only on a
    // writable database.
    EVT_UPDATE_UI(10156, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)
    EVT_UPDATE_UI(10160, MorvikVensterDB::OnDatabaseSchrijfbaarUpdate)

    // ---- Every item and tool without a handler yet: greyed.
    EVT_UPDATE_UI(wxID_ANY, MorvikVensterDB::OnZonderHandlerUpdate)
wxEND_EVENT_TABLE()
// clang-format on

void MorvikVensterDB::OnExitClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    Close(true);
}

void MorvikVensterDB::OnCloseClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    morvikStop(false);
    applikatie->sluitBestand();
    zetStatusTekst(wxS("Morvik ") + wxString::Format(_("running as process %d"),
                                                     static_cast<int>(DesktopAppBasis::geefProcesId())),
                   4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true), 5);
}

void MorvikVensterDB::OnAboutClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    applikatie->toonOver(wxEmptyString, GetIconResource(wxS("afbeeldingen/MorvikDoorzichtig.png")), wxArrayString());
}

void MorvikVensterDB::OnOnmiddelijkeDeleteIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    onmiddelijkeDelete.wissel();
    if (GetMenuBar())
        GetMenuBar()->Check(ID_ONMIDDELIJKEDELETE, onmiddelijkeDelete.isAan());
}

void MorvikVensterDB::OnOpenClick(wxCommandEvent& event)
{
    // The open command itself comes with the database commands; what is
    // here opens a file-history entry, and only when it is clicked.
    const int id = event.GetId();
    if (id < wxID_FILE1 || id > wxID_FILE9 || applikatie->isOpen())
        return;
    const size_t index = static_cast<size_t>(id - wxID_FILE1);
    if (index >= bestandGeschiedenis.GetCount())
        return;
    const wxString pad = bestandGeschiedenis.GetHistoryFile(index);
    if (applikatie->openDB(wxFileName(pad), false, wxEmptyString) != 0)
        return;
    bestandGeschiedenis.AddFileToHistory(pad);
    morvikStart(true, true, true);
}

bool MorvikVensterDB::isGridFocus() const
{
    const wxWindow* focus = geefFocusVenster();
    return grid && focus &&
           (focus == grid || focus == grid->GetGridWindow() || focus == grid->GetGridRowLabelWindow() ||
            focus == grid->GetGridColLabelWindow() || focus == grid->GetGridCornerLabelWindow());
}

bool MorvikVensterDB::isOpdrachtAktief(int id)
{
    if (!heeftOpdrachtHandler(id))
        return false;
    wxUpdateUIEvent vraag(id);
    vraag.SetEventObject(GetMenuBar() ? static_cast<wxObject*>(GetMenuBar()->GetMenu(0)) : this);
    ProcessWindowEvent(vraag);
    return !vraag.GetSetEnabled() || vraag.GetEnabled();
}

void MorvikVensterDB::OnCharHook(wxKeyEvent& event)
{
    int id = wxID_NONE;
    const int toets = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (toets == WXK_F2 && modifiers == wxMOD_NONE)
    {
        // F2 stands beside "Edit cell" and "Clear"; it edits the cell. The
        // Clear button keeps its own click.
        id = 10134;
    }
    else if (modifiers == wxMOD_CONTROL && isGridFocus())
    {
        // A text field keeps its Ctrl+A and Ctrl+C; the grid's belong to
        // the window's commands.
        switch (toets)
        {
        case 'A':
            id = wxID_SELECTALL;
            break;
        case 'C':
            id = wxID_COPY;
            break;
        case WXK_UP:
            id = wxID_UP;
            break;
        case WXK_DOWN:
            id = wxID_DOWN;
            break;
        case WXK_PAGEUP:
            id = 10178;
            break;
        case WXK_PAGEDOWN:
            id = 10179;
            break;
        default:
            break;
        }
    }
    if (id == wxID_NONE)
    {
        event.Skip();
        return;
    }
    // The key belongs to the command, also while it is greyed.
    if (!isOpdrachtAktief(id))
        return;
    wxCommandEvent opdracht(wxEVT_MENU, id);
    opdracht.SetEventObject(this);
    ProcessWindowEvent(opdracht);
}
