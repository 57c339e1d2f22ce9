#ifndef MORVIKVENSTERDROPPERS_H
#define MORVIKVENSTERDROPPERS_H

// Drop targets of the main window: pictures and texts dropped on the grid,
// and texts and pictures dropped on the entry form's description. A drop
// is always answered as a copy: a source that took "move" as a request to
// delete its own data (a file manager) must never lose the user's file.

#include "desktopRichTekst.h"

#include <wx/dnd.h>

class MorvikVensterDB;
class wxRichTextCtrl;

class MorvikGridDropping : public wxDropTarget
{
public:
    explicit MorvikGridDropping(MorvikVensterDB* venster);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult standaard) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult standaard) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;

    bool OnDropBitmap(wxCoord x, wxCoord y, const wxBitmap& bitmap);
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden);
    bool OnDropText(wxCoord x, wxCoord y, const wxString& tekst);
    // The Ctrl key at the last drop (bit 0); read by nothing but kept.
    uint8_t geefVlaggen() const { return vlaggen; }

private:
    void onthoudDrop(wxCoord x, wxCoord y);

    MorvikVensterDB* venster;
    wxFileDataObject* bestanden;
    wxTextDataObject* tekst;
    wxBitmapDataObject* bitmap;
    wxCoord dropX = 0;
    wxCoord dropY = 0;
    uint8_t vlaggen = 0;
};

class MorvikRichDropping : public ZembrelRichDropping
{
public:
    MorvikRichDropping(wxRichTextCtrl* tekstVeld, const wxSize& maximaleGrootte);
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;
};

#endif
