/*
 * Lays two small pictures over the first two fields of a status bar and divides the remaining
 * width over its text fields. Create makes the bar first and then the pictures as its children. A
 * picture's name passes through beeldVoorBalk, which has it drawn by maakBeeld and scales it to
 * the size of the bar. The setters for language and access mode swap those bitmaps and do nothing
 * while the controls do not exist. A size event centres the pictures again and shares out the text
 * fields, and a new text in the outcome field does the latter too.
 */
#include "MorvikStatusBar.h"

#include "MorvikVensterTekeningen.h"
#include "desktopPlaatjes.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/language.h>

#include <algorithm>
#include <array>
#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(MorvikStatusBar, wxStatusBar);

wxBEGIN_EVENT_TABLE(MorvikStatusBar, wxStatusBar)
    EVT_SIZE(MorvikStatusBar::OnSize)
wxEND_EVENT_TABLE()

namespace
{
    // These paths serve as keys: maakBeeld compares them or cuts the flag's name out of them, and
    // takes the picture itself from elsewhere.
    const wxString VLAGGEN = wxS("../../../swexternals/desktop/talen/vlaggen/24x24/icons8-");
    const wxString SLOT = wxS("../../../grafisch/ikonen/24x24/icons8-locked.png");
    const wxString PEN = wxS("../../../grafisch/ikonen/24x24/icons8-hand_with_pen.png");

    // Shown at this size (device-independent): the 24-pixel pictures would
    // not fit the height of the toolkit's bar.
    constexpr int BEELD_GROOTTE = 16;

    // Where each of our flag names is drawn in the desktop library.
    const std::map<wxString, wxString>& vlagBronnen()
    {
        // Built at the first call and kept. Three names differ from the library's: china_prc,
        // china_roc and russian_federation. Each name vlagVanTaal can return needs an entry here,
        // or the bar gets a null bitmap.
        static const std::map<wxString, wxString> bronnen = {
            {"netherlands", "netherlands"}, {"china_prc", "china"},   {"china_roc", "taiwan"},
            {"france", "france"},           {"germany", "germany"},   {"great_britain", "great_britain"},
            {"israel", "israel"},           {"italy", "italy"},       {"japan", "japan"},
            {"russian_federation", "russia"}, {"south_korea", "south_korea"}, {"spain", "spain"},
            {"sweden", "sweden"},
        };
        return bronnen;
    }

    wxBitmap maakBeeld(const wxString& naam)
    {
        if (naam == SLOT)
            return DesktopPlaatjes::tekenSVG(MorvikVensterTekeningen::slotSVG(), wxSize(24, 24));
        if (naam == PEN)
            return DesktopPlaatjes::tekenSVG(MorvikVensterTekeningen::penSVG(), wxSize(24, 24));
        if (!naam.StartsWith(VLAGGEN) || !naam.EndsWith(wxS(".png")))
            return wxNullBitmap;
        // Takes off the prefix and the four characters of ".png", so "...icons8-italy.png" leaves
        // "italy". The subtraction cannot go below zero: the prefix ends in "-", which does not
        // occur in ".png", so the two cannot overlap.
        const wxString vlag = naam.Mid(VLAGGEN.length(), naam.length() - VLAGGEN.length() - 4);
        const auto bron = vlagBronnen().find(vlag);
        if (bron == vlagBronnen().end())
            return wxNullBitmap;
        return DesktopPlaatjes::geefBitmap(wxS("talen/vlaggen/24x24/") + bron->second + wxS(".png"));
    }

    // Gives the name without path or extension, as vlagBronnen knows it. Regional variants need a
    // case of their own: Swiss German falls to the default although German has a flag.
    wxString vlagVanTaal(int taal)
    {
        switch (taal)
        {
        case wxLANGUAGE_CHINESE_CHINA:
            return wxS("china_prc");
        case wxLANGUAGE_CHINESE_TAIWAN:
            return wxS("china_roc");
        case wxLANGUAGE_DUTCH:
        case wxLANGUAGE_DUTCH_NETHERLANDS:
            return wxS("netherlands");
        case wxLANGUAGE_FRENCH:
        case wxLANGUAGE_FRENCH_FRANCE:
            return wxS("france");
        case wxLANGUAGE_GERMAN:
        case wxLANGUAGE_GERMAN_GERMANY:
            return wxS("germany");
        case wxLANGUAGE_HEBREW:
        case wxLANGUAGE_HEBREW_ISRAEL:
            return wxS("israel");
        case wxLANGUAGE_ITALIAN:
        case wxLANGUAGE_ITALIAN_ITALY:
            return wxS("italy");
        case wxLANGUAGE_JAPANESE:
        case wxLANGUAGE_JAPANESE_JAPAN:
            return wxS("japan");
        case wxLANGUAGE_KOREAN:
        case wxLANGUAGE_KOREAN_KOREA:
            return wxS("south_korea");
        case wxLANGUAGE_RUSSIAN:
        case wxLANGUAGE_RUSSIAN_RUSSIA:
            return wxS("russian_federation");
        case wxLANGUAGE_SPANISH:
        case wxLANGUAGE_SPANISH_SPAIN:
            return wxS("spain");
        case wxLANGUAGE_SWEDISH:
        case wxLANGUAGE_SWEDISH_SWEDEN:
            return wxS("sweden");
        default:
            return wxS("great_britain");
        }
    }
}

MorvikStatusBar::MorvikStatusBar() : taalVlag(nullptr), toegangIkoon(nullptr)
{
}

MorvikStatusBar::MorvikStatusBar(wxWindow* ouder, wxWindowID id, long stijl) : taalVlag(nullptr), toegangIkoon(nullptr)
{
    // Both pointers are null by now, so a size event that arrives while the bar is being made
    // finds no pictures to move.
    Create(ouder, id, stijl);
}

MorvikStatusBar::~MorvikStatusBar()
{
    // The pictures are child windows and go with the bar.
}

bool MorvikStatusBar::Create(wxWindow* ouder, wxWindowID id, long stijl)
{
    // The tips are added to whatever style the caller gives. When the bar itself fails, no
    // pictures are made, as they need it as their parent.
    if (!wxStatusBar::Create(ouder, id, stijl | wxSTB_SHOW_TIPS, wxS("statusBar")))
        return false;
    CreateControls();
    return true;
}

void MorvikStatusBar::CreateControls()
{
    // The bar keeps the system font, like the rest of the window.
    taalVlag = new wxStaticBitmap(this, TAAL_VLAG_ID, beeldVoorBalk(VLAGGEN + wxS("netherlands.png")), wxDefaultPosition,
                                  FromDIP(wxSize(BEELD_GROOTTE, BEELD_GROOTTE)), 0, wxS("staticBitmap"));
    // The Dutch flag and the lock are only the starting pictures; zetTaalVlag and zetToegangIkoon
    // put the real state in their place.
    taalVlag->SetToolTip(_("The current user interface language."));
    toegangIkoon = new wxStaticBitmap(this, TOEGANG_IKOON_ID, beeldVoorBalk(SLOT), wxDefaultPosition,
                                      FromDIP(wxSize(BEELD_GROOTTE, BEELD_GROOTTE)), 0, wxS("staticBitmap"));
    toegangIkoon->SetToolTip(_("The current read/write status of the database."));

    // A positive width is fixed, and -1 is one share of what remains, so fields 3 to 5 start out
    // equal.
    const int breedtes[AANTAL_VELDEN] = {taalVlag->GetSize().x, toegangIkoon->GetSize().x, FromDIP(50), -1, -1, -1};
    SetFieldsCount(AANTAL_VELDEN, breedtes);
}

wxBitmap MorvikStatusBar::GetBitmapResource(const wxString& naam)
{
    // Asked a few times in a run (start, language, access mode): drawn anew.
    return maakBeeld(naam);
}

wxBitmap MorvikStatusBar::beeldVoorBalk(const wxString& naam) const
{
    const wxBitmap beeld = GetBitmapResource(naam);
    // A null bitmap goes back as it is, since it cannot be converted to an image.
    if (!beeld.IsOk())
        return beeld;
    const wxSize grootte = FromDIP(wxSize(BEELD_GROOTTE, BEELD_GROOTTE));
    // Saves a scaling that would only cost sharpness: at 150% the 16 units are 24 pixels, the size
    // at which the lock and the pen are drawn.
    if (beeld.GetSize() == grootte)
        return beeld;
    return wxBitmap(beeld.ConvertToImage().Scale(grootte.x, grootte.y, wxIMAGE_QUALITY_HIGH));
}

// Replaces the widths from CreateControls. verdeelTekstVelden reads the first three back from the
// bar, so it keeps whichever set was given last.
void MorvikStatusBar::zetVensterVeldBreedtes()
{
    const int breedtes[AANTAL_VELDEN] = {30, 30, 100, -1, -1, -1};
    SetFieldsCount(AANTAL_VELDEN, breedtes);
}

void MorvikStatusBar::zetTaalVlag(int taal)
{
    if (!taalVlag)
        return;
    taalVlag->SetBitmap(beeldVoorBalk(VLAGGEN + vlagVanTaal(taal) + wxS(".png")));
}

void MorvikStatusBar::zetToegangIkoon(bool alleenLezen)
{
    if (!toegangIkoon)
        return;
    static const wxColour groen(0, 200, 0);
    static const wxColour lichtGroen(138, 255, 161);
    // Picture, tip and colour change together, so that they tell the same state.
    toegangIkoon->SetBitmap(beeldVoorBalk(alleenLezen ? SLOT : PEN));
    toegangIkoon->SetToolTip(alleenLezen ? _("Access is read-only.") : _("Access is read and write."));
    SetBackgroundColour(alleenLezen ? groen : lichtGroen);
    // Setting the background colour does not by itself repaint what is already on screen.
    Refresh();
}

void MorvikStatusBar::zetVeldTekst(int veld, const wxString& tekst)
{
    // With six fields, -1 and 6 are ignored here; SetStatusText would assert on them.
    if (veld < 0 || veld >= GetFieldsCount())
        return;
    // The text must be in the bar before the fields are shared out, because verdeelTekstVelden
    // measures what the field then holds.
    SetStatusText(tekst, veld);
    if (veld == UITKOMST_VELD)
        verdeelTekstVelden();
}

void MorvikStatusBar::verdeelTekstVelden()
{
    // The widths below are made for exactly six fields, and SetStatusWidths expects as many as the
    // bar has.
    if (GetFieldsCount() != AANTAL_VELDEN)
        return;
    std::array<int, AANTAL_VELDEN> breedtes{};
    int vast = 0;
    for (int veld = 0; veld < EERSTE_TEKST_VELD; ++veld)
    {
        // The fixed fields get their own width back. A negative width is a share, not pixels, so
        // it counts as 0 in the sum.
        breedtes[static_cast<size_t>(veld)] = GetStatusWidth(veld);
        vast += std::max(0, GetStatusWidth(veld));
    }
    const int tekstVelden = AANTAL_VELDEN - EERSTE_TEKST_VELD;
    // Borders and the gaps between the fields.
    const int ruimte = GetClientSize().x - vast - FromDIP(4) * AANTAL_VELDEN;
    const int minimum = FromDIP(80);
    // The text's width in the bar's font, with a margin so that it does not touch the edges of its
    // field.
    const int nodig = GetTextExtent(GetStatusText(UITKOMST_VELD)).x + FromDIP(16);
    for (int veld = EERSTE_TEKST_VELD; veld < AANTAL_VELDEN; ++veld)
        breedtes[static_cast<size_t>(veld)] = -1;
    // At 100% scaling with 900 pixels of room an equal share is 300. A text needing 400 gets 400,
    // and the other two share 500. One needing 1000 gets 740, which leaves the others 80 each. In
    // a bar with only 200 pixels the cap would be 40, so the equal share of 66 is used instead.
    if (nodig > ruimte / tekstVelden)
        breedtes[static_cast<size_t>(UITKOMST_VELD)] = std::max(ruimte / tekstVelden, std::min(nodig, ruimte - (tekstVelden - 1) * minimum));
    bool anders = false;
    for (int veld = EERSTE_TEKST_VELD; veld < AANTAL_VELDEN; ++veld)
        anders |= GetStatusWidth(veld) != breedtes[static_cast<size_t>(veld)];
    // Widths that did not change are not set again, so a stream of size events does not lay out
    // the fields each time.
    if (anders)
        SetStatusWidths(AANTAL_VELDEN, breedtes.data());
}

void MorvikStatusBar::OnSize(wxSizeEvent& event)
{
    // Both pictures need their own field; while the bar has fewer (during
    // its construction) there is nothing to centre on.
    if (taalVlag && toegangIkoon && GetFieldsCount() >= 2)
    {
        // The order is that of the fields: the flag over field 0, the access picture over field 1.
        wxStaticBitmap* beelden[] = {taalVlag, toegangIkoon};
        for (int veld = 0; veld < 2; ++veld)
        {
            wxRect vak;
            if (!GetFieldRect(veld, vak))
                continue;
            const wxSize grootte = beelden[veld]->GetSize();
            // A picture 16 wide in a field 30 wide starts 7 pixels from the field's left edge; the
            // height works alike.
            beelden[veld]->Move(vak.x + (vak.width - grootte.x) / 2, vak.y + (vak.height - grootte.y) / 2);
        }
    }
    // Changes only the widths of fields 3 to 5, so the pictures just placed over the first two
    // stay centred.
    verdeelTekstVelden();
    // Lets the toolkit's own status bar handle the new size as well.
    event.Skip();
}
