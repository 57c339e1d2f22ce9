#ifndef DESKTOPRICHTEKST_H
#define DESKTOPRICHTEKST_H

// Drop target for a rich text field: dropped text is appended, a dropped
// bitmap is inserted as an image, dropped files are inserted (images) or
// loaded as plain text in place of the content. Images larger than the
// limit are offered for scaling first.

#include <wx/dnd.h>
#include <wx/gdicmn.h>

class wxRichTextCtrl;
class wxImage;

class ZembrelRichDropping : public wxDropTarget
{
public:
    // The field owns the drop target (SetDropTarget); the target does not
    // own the field. A limit of -1 in a dimension never counts as large.
    ZembrelRichDropping(wxRichTextCtrl* tekstVeld, const wxSize& maximaleGrootte);

    bool OnDrop(wxCoord x, wxCoord y) override;
    // Copy when Ctrl was held at the drop, move otherwise.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult standaard) override;

    bool OnDropBitmap(wxCoord x, wxCoord y, wxBitmap& bitmap);
    bool OnDropFiles(wxCoord x, wxCoord y, wxArrayString& bestanden);

    // Text files larger than this are not loaded.
    static constexpr wxFileOffset MAXIMALE_BESTANDSGROOTTE = 64 * 1024 * 1024;

private:
    // 0 insert as it is now, 2 leave it out. Asks when the image is large.
    int vraagOmTeSchalen(wxImage& afbeelding, const char* herkomst);
    bool voegAfbeeldingIn(wxImage& afbeelding, wxBitmapType type);
    void meldOnbruikbaarBestand(const wxString& pad);

    wxRichTextCtrl* tekstVeld;
    wxDataObjectComposite* samengesteldeData;
    wxFileDataObject* bestandenData;
    wxTextDataObject* tekstData;
    wxBitmapDataObject* plaatjeData;
    bool ctrlIngedrukt = false;
    wxSize maximaleGrootte;
};

#endif
