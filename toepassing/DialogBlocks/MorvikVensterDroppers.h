#ifndef MORVIKVENSTERDROPPERS_H
#define MORVIKVENSTERDROPPERS_H

// Drop targets of the main window: pictures and texts dropped on the grid,
// pictures on the entry form's image button, files on its link field,
// texts on the batch list, and texts and pictures dropped on the entry
// form's description. A drop
// is always answered as a copy: a source that took "move" as a request to
// delete its own data (a file manager) must never lose the user's file.

#include "desktopRichTekst.h"

#include <wx/dnd.h>

class MorvikVensterDB;
class wxRichTextCtrl;

// A drop target of several data kinds whose every answer is a copy, and
// which keeps where and with which keys the last drop came.
class MorvikKopieDropping : public wxDropTarget
{
public:
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult standaard) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult standaard) override;
    // The data of a drop arrive only here (GTK asks the source for them
    // after OnDrop said yes): they are taken by their kind, and a drop
    // taken is answered as a copy whatever key is held.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;
    // The Ctrl key at the last drop (bit 0); read by nothing but kept.
    uint8_t geefVlaggen() const { return vlaggen; }

protected:
    void onthoudDrop(wxCoord x, wxCoord y);
    // Takes the data just received in the given format; true when taken.
    virtual bool neemOntvangen(wxCoord x, wxCoord y, const wxDataFormat& formaat) = 0;

private:
    wxCoord dropX = 0;
    wxCoord dropY = 0;
    uint8_t vlaggen = 0;
};

class MorvikGridDropping : public MorvikKopieDropping
{
public:
    explicit MorvikGridDropping(MorvikVensterDB* venster);

    bool OnDropBitmap(wxCoord x, wxCoord y, const wxBitmap& bitmap);
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden);
    bool OnDropText(wxCoord x, wxCoord y, const wxString& tekst);

protected:
    bool neemOntvangen(wxCoord x, wxCoord y, const wxDataFormat& formaat) override;

private:
    MorvikVensterDB* venster;
    wxFileDataObject* bestanden;
    wxTextDataObject* tekst;
    wxBitmapDataObject* bitmap;
};

// The entry form's image button: one picture file (preferred) or a
// picture, which becomes the form's picture; nothing is stored yet.
class AfbeeldingOpSelektiePaneelDropping : public MorvikKopieDropping
{
public:
    explicit AfbeeldingOpSelektiePaneelDropping(MorvikVensterDB* venster);

    bool OnDropBitmap(wxCoord x, wxCoord y, const wxBitmap& bitmap);
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden);

protected:
    bool neemOntvangen(wxCoord x, wxCoord y, const wxDataFormat& formaat) override;

private:
    MorvikVensterDB* venster;
    wxFileDataObject* bestanden;
    wxBitmapDataObject* bitmap;
};

// The entry form's link field: dropped files become links.
class BestandOpHyperDropping : public wxFileDropTarget
{
public:
    explicit BestandOpHyperDropping(MorvikVensterDB* venster) : venster(venster) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& bestanden) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;

private:
    MorvikVensterDB* venster;
};

// The batch list: a dropped text adds its lines.
class MorvikBatchDropping : public wxTextDropTarget
{
public:
    explicit MorvikBatchDropping(MorvikVensterDB* venster) : venster(venster) {}
    bool OnDropText(wxCoord x, wxCoord y, const wxString& tekst) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;

private:
    MorvikVensterDB* venster;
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
