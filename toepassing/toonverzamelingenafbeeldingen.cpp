#include "toonverzamelingenafbeeldingen.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
    // The toolkit's icon list lays its entries out in columns from top to
    // bottom, with these margins (pixels): a border around all entries, a
    // gap between columns, an entry as wide as its picture and a little,
    // a name's frame around its text, and room under the name.
    constexpr int LIJST_RAND = 2;
    constexpr int KOLOM_TUSSENRUIMTE = 6;
    constexpr int ICOON_RAND = 8;
    constexpr int NAAM_RAND = 6;
    constexpr int ONDER_RAND = 4;
    // The gallery shows this many whole thumbnails across and down, and
    // scrolls sideways for the rest.
    constexpr int KOLOMMEN = 3;
    constexpr int RIJEN = 2;

    int entryBreedte()
    {
        return MorvikKomponentAfbeeldingRenderer::BREEDTE + ICOON_RAND;
    }
}

// ------------------------------------------------------------ the list

AfbeeldingListCtrl::AfbeeldingListCtrl(wxWindow* ouder, wxWindowID id, const wxPoint& positie, const wxSize& grootte,
                                       long stijl)
    : wxListCtrl(ouder, id, positie, grootte, stijl)
{
}

AfbeeldingListCtrl::~AfbeeldingListCtrl()
{
    afbeeldingen.Clear();
}

namespace
{
    // The thumbnail of a picture, as the grid's picture cells show it; an
    // invalid bitmap when there is none to make.
    wxBitmap maakDuimnagel(const wxImage& afbeelding)
    {
        if (!afbeelding.IsOk())
            return wxNullBitmap;
        static const MorvikKomponentAfbeeldingRenderer renderer;
        const wxImage duimnagel = schaalAfbeeldingNaarCel(renderer, afbeelding);
        if (!duimnagel.IsOk())
            return wxNullBitmap;
        return wxBitmap(duimnagel);
    }
}

void AfbeeldingListCtrl::zetVerzamelingKeuze(const wxString& label)
{
    static const char* const HERKOMST = "AfbeeldingListCtrl::zetVerzamelingKeuze";
    if (!applikatie || !beeldLijst)
        return;
    KomponentLijst komponenten;
    if (applikatie->geefKomponentenVanLabel(label, komponenten, wxS(" order by 1 asc")) != 0)
    {
        DLOG_FOUT(HERKOMST)("%s", _("Collection image gallery: Error retrieving items from the database."));
        return;
    }
    const int aantal = static_cast<int>(komponenten.GetCount());
    MorvikVoortgang voortgang(_("An image gallery for") + DesktopFunkties::citeer(label, true),
                              _("Generating the images, please wait."), 2 * aantal + 2, GetParent(),
                              wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);

    DeleteAllItems();
    beeldLijst->RemoveAll();
    afbeeldingen.Clear();

    auto neemOp = [this](const wxString& naam, const wxImage& afbeelding) {
        const wxBitmap duimnagel = maakDuimnagel(afbeelding);
        if (!duimnagel.IsOk())
            return;
        beeldLijst->Add(duimnagel);
        afbeeldingen.Add(MorvikAfbeelding(naam, afbeelding));
    };

    // The collection's own picture comes first, under its label.
    const Verzameling verzameling = applikatie->geefVerzameling(1, label, true);
    neemOp(verzameling.label, verzameling.afbeelding);
    bool gestopt = !voortgang.werkBij(1, wxEmptyString);

    // 1 stands for a stop and for a last item without a picture alike;
    // only 2 is a failed read. 5: no items.
    const int gelezen = gestopt || aantal == 0 ? 5 : applikatie->queryAfbeeldingen(komponenten, 0);
    if (gelezen == 2)
    {
        DLOG_FOUT(HERKOMST)("%s", _("Collection image gallery: Error retrieving items from the database."));
        return;
    }
    for (int j = 0; j < aantal && !gestopt; ++j)
    {
        const Komponent& komponent = komponenten[static_cast<size_t>(j)];
        neemOp(komponent.naam, komponent.afbeelding);
        if (!voortgang.werkBij(j + 1, wxEmptyString))
            gestopt = true;
    }
    // A stop stays a stop: the first entry is listed, the rest is not.
    // Names no wider than their thumbnail, so that every column is as wide
    // as the others and the list shows whole columns.
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const int getal = static_cast<int>(afbeeldingen.GetCount());
    for (int k = 0; k < getal; ++k)
    {
        InsertItem(k,
                   wxControl::Ellipsize(afbeeldingen[static_cast<size_t>(k)].geefNaam(), dc, wxELLIPSIZE_END,
                                        entryBreedte() - NAAM_RAND),
                   k);
        if (gestopt || !voortgang.werkBij(getal + k, wxEmptyString))
            break;
    }
}

// ------------------------------------------------------------ the dialog

wxIMPLEMENT_DYNAMIC_CLASS(ToonVerzamelingenAfbeeldingenDialoog, wxDialog);

wxBEGIN_EVENT_TABLE(ToonVerzamelingenAfbeeldingenDialoog, wxDialog)
    EVT_CHOICE(ToonVerzamelingenAfbeeldingenDialoog::ID_VERZAMELINGKEUZE,
               ToonVerzamelingenAfbeeldingenDialoog::OnVerzamelingKeuzeIDSelected)
    EVT_LIST_ITEM_SELECTED(ToonVerzamelingenAfbeeldingenDialoog::ID_AFBEELDINGENLIJST,
                           ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDSelected)
    EVT_LIST_ITEM_DESELECTED(ToonVerzamelingenAfbeeldingenDialoog::ID_AFBEELDINGENLIJST,
                             ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDDeselected)
    EVT_UPDATE_UI(wxID_OK, ToonVerzamelingenAfbeeldingenDialoog::OnOkUpdate)
wxEND_EVENT_TABLE()

ToonVerzamelingenAfbeeldingenDialoog::ToonVerzamelingenAfbeeldingenDialoog() = default;

ToonVerzamelingenAfbeeldingenDialoog::ToonVerzamelingenAfbeeldingenDialoog(
    wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& label, wxWindowID id, const wxString& titel,
    const wxPoint& positie, const wxSize& grootte, long stijl)
    : applikatie(applikatie)
{
    Create(ouder, id, titel, positie, grootte, stijl);
    if (applikatie)
        paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    vulVerzamelingKeuze(label);

    auto* beeldLijst = new wxImageList(MorvikKomponentAfbeeldingRenderer::BREEDTE,
                                       MorvikKomponentAfbeeldingRenderer::HOOGTE, true, 1);
    afbeeldingenLijst->zetBeeldLijst(beeldLijst);
    afbeeldingenLijst->zetApplikatie(applikatie);
    afbeeldingenLijst->AssignImageList(beeldLijst, wxIMAGE_LIST_NORMAL);
    afbeeldingenLijst->zetVerzamelingKeuze(label);
    afbeeldingenLijst->Arrange(wxLIST_ALIGN_SNAP_TO_GRID);
}

bool ToonVerzamelingenAfbeeldingenDialoog::Create(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                                  const wxPoint& positie, const wxSize& grootte, long stijl)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(ouder, id, titel, positie, grootte, stijl, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ToonVerzamelingenAfbeeldingenDialoog::CreateControls()
{
    auto* dialoogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialoogSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    dialoogSizer->Add(paneel, 1, wxGROW, 0);
    auto* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    auto* keuzeRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(keuzeRij, 0, wxGROW | wxALL, 5);
    keuzeRij->Add(new wxStaticText(paneel, wxID_STATIC, _("Collection")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    verzamelingKeuze = new wxChoice(paneel, ID_VERZAMELINGKEUZE);
    verzamelingKeuze->SetToolTip(_("Select the collection whose images will be displayed."));
    keuzeRij->Add(verzamelingKeuze, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    afbeeldingenLijst = new AfbeeldingListCtrl(paneel, ID_AFBEELDINGENLIJST, wxDefaultPosition, wxSize(250, 250),
                                               wxLC_ICON | wxLC_SINGLE_SEL | wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE);
    // Room for whole thumbnails, three across and two down with their
    // names, and the sideways scroll bar below them; the next column starts
    // just outside the right edge.
    const int entryHoogte = MorvikKomponentAfbeeldingRenderer::HOOGTE + ICOON_RAND +
                            afbeeldingenLijst->GetCharHeight() + NAAM_RAND + ONDER_RAND;
    const wxSize binnen(LIJST_RAND + KOLOMMEN * (entryBreedte() + KOLOM_TUSSENRUIMTE) - KOLOM_TUSSENRUIMTE,
                        2 * LIJST_RAND + RIJEN * entryHoogte +
                            wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, afbeeldingenLijst) + 4);
    afbeeldingenLijst->SetMinClientSize(binnen);
    // Taller shows more rows; wider would show part of a column.
    paneelSizer->Add(afbeeldingenLijst, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* knoppen = new wxStdDialogButtonSizer;
    knoppen->AddButton(new wxButton(paneel, wxID_OK, _("&OK")));
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("&Cancel")));
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_RIGHT | wxALL, 5);
}

void ToonVerzamelingenAfbeeldingenDialoog::vulVerzamelingKeuze(const wxString& label)
{
    verzamelingKeuze->Clear();
    if (!applikatie)
        return;
    verzamelingKeuze->Append(applikatie->geefVerzamelingLabels(1, wxEmptyString));
    // Exact and case-sensitive; no match selects nothing.
    for (unsigned int i = 0; i < verzamelingKeuze->GetCount(); ++i)
        if (verzamelingKeuze->GetString(i) == label)
        {
            verzamelingKeuze->SetSelection(static_cast<int>(i));
            break;
        }
}

wxImage ToonVerzamelingenAfbeeldingenDialoog::geefAfbeelding() const
{
    const AfbeeldingLijst& afbeeldingen = afbeeldingenLijst->geefAfbeeldingen();
    if (geselekteerdeIndex < 0 || static_cast<size_t>(geselekteerdeIndex) >= afbeeldingen.GetCount())
        return wxImage();
    return afbeeldingen[static_cast<size_t>(geselekteerdeIndex)].geefKopie();
}

void ToonVerzamelingenAfbeeldingenDialoog::OnVerzamelingKeuzeIDSelected(wxCommandEvent&)
{
    // The index stays as it was: OK waits for a pick in the new content.
    afbeeldingenLijst->zetVerzamelingKeuze(verzamelingKeuze->GetStringSelection());
    afbeeldingenLijst->Arrange(wxLIST_ALIGN_SNAP_TO_GRID);
}

void ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDSelected(wxListEvent& event)
{
    geselekteerdeIndex = static_cast<int32_t>(event.GetIndex());
}

void ToonVerzamelingenAfbeeldingenDialoog::OnAfbeeldingenLijstIDDeselected(wxListEvent&)
{
    geselekteerdeIndex = -1;
}

void ToonVerzamelingenAfbeeldingenDialoog::OnOkUpdate(wxUpdateUIEvent& event)
{
    event.Enable(afbeeldingenLijst && afbeeldingenLijst->GetSelectedItemCount() > 0);
}
