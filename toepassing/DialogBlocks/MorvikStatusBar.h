#ifndef MORVIKSTATUSBAR_H
#define MORVIKSTATUSBAR_H

// The main window's status bar: the interface language's flag over field 0,
// the database's access mode over field 1, and the text fields the window
// writes (3 the last query, 4 the last activity, 5 the open database). The
// window places it in its own sizer as its last child, so the size grip works
// and the toolkit's menu help does not write into it.

#include <wx/bitmap.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

class MorvikStatusBar : public wxStatusBar
{
    wxDECLARE_DYNAMIC_CLASS(MorvikStatusBar);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr wxWindowID ID = 10001;
    static constexpr wxWindowID TAAL_VLAG_ID = 10002;
    static constexpr wxWindowID TOEGANG_IKOON_ID = 10092;
    static constexpr int AANTAL_VELDEN = 6;
    // The style the main window gives its bar; tips show cut-off texts.
    static constexpr long VENSTER_STIJL = wxSTB_DEFAULT_STYLE | wxBORDER_SIMPLE;

    // Without a window, for creation by class name; Create makes it.
    MorvikStatusBar();
    MorvikStatusBar(wxWindow* ouder, wxWindowID id = ID, long stijl = VENSTER_STIJL);
    ~MorvikStatusBar() override;

    bool Create(wxWindow* ouder, wxWindowID id = ID, long stijl = VENSTER_STIJL);
    // Makes the two pictures and six fields.
    void CreateControls();

    // The fifteen pictures of the bar by file name (exact, case included);
    // the null bitmap for any other name.
    static wxBitmap GetBitmapResource(const wxString& naam);

    // The widths the main window uses: 30, 30, 100 and three equal shares.
    void zetVensterVeldBreedtes();

    // The flag of a wxLanguage code; languages without a flag of their own
    // show the British one.
    void zetTaalVlag(int taal);
    // The picture, tip and colour of a read-only or a writable database.
    void zetToegangIkoon(bool alleenLezen);
    // Puts a text into a field as it stands (never a format); a field that
    // does not exist is left alone. The outcome of the last command gets
    // the room its text needs, as far as the bar has it: a refusal is read
    // whole.
    void zetVeldTekst(int veld, const wxString& tekst);

    wxStaticBitmap* geefTaalVlag() const { return taalVlag; }
    wxStaticBitmap* geefToegangIkoon() const { return toegangIkoon; }

    // Keeps both pictures centred in their fields.
    void OnSize(wxSizeEvent& event);

private:
    // The bar's pictures at the size they are shown.
    wxBitmap beeldVoorBalk(const wxString& naam) const;
    // Shares the room of the three text fields: equal shares, unless the
    // outcome's text needs more; then it gets that, the others what is left.
    void verdeelTekstVelden();

    static constexpr int EERSTE_TEKST_VELD = 3;
    static constexpr int UITKOMST_VELD = 4;

    wxStaticBitmap* taalVlag;
    wxStaticBitmap* toegangIkoon;
};

#endif
