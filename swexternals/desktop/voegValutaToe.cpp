/*
 * Shows a dialog in which the user edits the slots of a ValutaLijst. The constructor builds the
 * controls and fills the list box with one row per slot; from then on the row number is the slot
 * index. Selecting a row copies its slot into the three text fields, and each text event
 * recomputes invoerGeldig, which switches the Apply button on or off. Apply and the confirmed
 * double click write straight into the slot and then refresh its row, so the list is changed
 * before the dialog is closed.
 */
#include "voegValutaToe.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
    // These paths double as the keys that GetBitmapResource compares against, so an image added
    // here must be added there too.
    const wxString SURINAAMSE_DOLLAR = wxS("afbeeldingen/SurinaamseDollar.jpg");
    const wxString KEURDER = wxS("afbeeldingen/icons8-reviewer.png");

    // An invalid bitmap comes back unchanged, because it has no pixels to convert to an image; one
    // that already has the wanted size skips the costly rescale.
    wxBitmap geschaald(const wxBitmap& bitmap, const wxSize& grootte)
    {
        if (!bitmap.IsOk() || bitmap.GetSize() == grootte)
            return bitmap;
        return wxBitmap(bitmap.ConvertToImage().Scale(grootte.x, grootte.y, wxIMAGE_QUALITY_HIGH));
    }
}

const wxString VoegValutaToe::OMREKEN_ADRES = wxS("https://www.oanda.com/currency-converter/");

// Creation by class name needs the default constructor, which builds no controls: such an object
// must still get its Create call.
wxIMPLEMENT_DYNAMIC_CLASS(VoegValutaToe, wxDialog);

// The three fields share one handler because validity depends on their combination. wxID_APPLY
// appears twice: once for the click and once for the enabled state.
wxBEGIN_EVENT_TABLE(VoegValutaToe, wxDialog)
    EVT_LISTBOX(ID_VOEGVALUTATOE_LIJST, VoegValutaToe::OnLijstSelektie)
    EVT_LISTBOX_DCLICK(ID_VOEGVALUTATOE_LIJST, VoegValutaToe::OnLijstDubbelklik)
    EVT_TEXT(ID_VOEGVALUTATOE_KODE, VoegValutaToe::OnTekstGewijzigd)
    EVT_TEXT(ID_VOEGVALUTATOE_BESCHRIJVING, VoegValutaToe::OnTekstGewijzigd)
    EVT_TEXT(ID_VOEGVALUTATOE_SYMBOOL, VoegValutaToe::OnTekstGewijzigd)
    EVT_BUTTON(wxID_APPLY, VoegValutaToe::OnToepassenClick)
    EVT_UPDATE_UI(wxID_APPLY, VoegValutaToe::OnToepassenUpdate)
    EVT_BUTTON(ID_VOEGVALUTATOE_OMREKENEN, VoegValutaToe::OnOmrekenClick)
wxEND_EVENT_TABLE()

VoegValutaToe::VoegValutaToe()
{
}

// Creates the window in one go. With a null valutaLijst_ the dialog still opens, but the list box
// stays empty and the handlers that need a slot return early.
VoegValutaToe::VoegValutaToe(wxWindow* parent, ValutaLijst* valutaLijst_, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
    : valutaLijst(valutaLijst_)
{
    // CreateControls runs inside Create, so after a failure there is no list box and nothing below
    // may touch it.
    if (!Create(parent, id, caption, pos, size, style))
        return;
    lijst->Clear();
    if (valutaLijst)
    {
        // Row i must show slot i, since geselekteerdeValuta uses the row number as index. Skipping
        // a slot or sorting the box would make edits land in the wrong currency.
        for (size_t i = 0; i < valutaLijst->aantal(); ++i)
            lijst->Append(valutaLijst->geef(i)->naarTekst());
    }
}

VoegValutaToe::~VoegValutaToe()
{
}

bool VoegValutaToe::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    // The order matters: the sizer can compute a minimum size once the controls are in it, and
    // centring needs that final size.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Builds the window tree: the dialog holds one coloured panel, and the panel holds everything
// else. Parent windows delete their children and windows delete their sizers, which is why nothing
// made with new is deleted here.
void VoegValutaToe::CreateControls()
{
    VoegValutaToe* dialoog = this;

    wxBoxSizer* hoofdSizer = new wxBoxSizer(wxVERTICAL);
    dialoog->SetSizer(hoofdSizer);

    wxPanel* paneel = new wxPanel(dialoog, ID_VOEGVALUTATOE_PANEEL, wxDefaultPosition, wxDefaultSize,
                                  wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    paneel->SetBackgroundColour(wxColour(204, 204, 0));
    hoofdSizer->Add(paneel, 1, wxGROW | wxALL, wxDLG_UNIT(dialoog, wxSize(2, -1)).x);

    wxBoxSizer* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);
    // Margins are in dialog units, which follow the font size; the -1 leaves the height
    // unspecified, as just the x part is used.
    const int rand = wxDLG_UNIT(paneel, wxSize(2, -1)).x;

    const wxSize biljetGrootte = wxDLG_UNIT(paneel, wxSize(150, 71));
    wxStaticBitmap* biljet = new wxStaticBitmap(paneel, wxID_STATIC,
                                                geschaald(GetBitmapResource(SURINAAMSE_DOLLAR), biljetGrootte),
                                                wxDefaultPosition, biljetGrootte, 0);
    biljet->SetToolTip(_("This currency comes from a very nice country!"));
    paneelSizer->Add(biljet, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(4, -1)).x);

    paneelSizer->Add(new wxStaticLine(paneel, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                     wxGROW | wxALL, rand);

    // Tall enough for the five slots.
    lijst = new wxListBox(paneel, ID_VOEGVALUTATOE_LIJST, wxDefaultPosition,
                          wxSize(-1, wxDLG_UNIT(paneel, wxSize(-1, 62)).y), wxArrayString(), wxLB_SINGLE);
    lijst->SetToolTip(_("The user-definable currencies. Doubleclick an item to reset it."));
    // Proportion 1 gives the list the spare height when the dialog grows; the other rows keep
    // theirs.
    paneelSizer->Add(lijst, 1, wxGROW | wxALL, rand);

    wxBoxSizer* invoerRij = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(invoerRij, 0, wxGROW | wxALL, rand);

    wxFlexGridSizer* rooster = new wxFlexGridSizer(3, 2, 0, 0);
    rooster->AddGrowableCol(1);
    invoerRij->Add(rooster, 1, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Currency denominator (three letter code)")), 0,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    kodeVeld = new wxTextCtrl(paneel, ID_VOEGVALUTATOE_KODE, wxEmptyString);
    // The length limits come from Valuta itself, so the fields follow when its limits change.
    kodeVeld->SetMaxLength(Valuta::KODE_LENGTE);
    rooster->Add(kodeVeld, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, rand);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Currency name")), 0,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    beschrijvingVeld = new wxTextCtrl(paneel, ID_VOEGVALUTATOE_BESCHRIJVING, wxEmptyString, wxDefaultPosition,
                                      wxSize(wxDLG_UNIT(paneel, wxSize(120, -1)).x, -1));
    beschrijvingVeld->SetMaxLength(Valuta::MAX_BESCHRIJVING_LENGTE);
    rooster->Add(beschrijvingVeld, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, rand);

    rooster->Add(new wxStaticText(paneel, wxID_STATIC, _("Currency symbol")), 0,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, rand);
    symboolVeld = new wxTextCtrl(paneel, ID_VOEGVALUTATOE_SYMBOOL, wxEmptyString);
    symboolVeld->SetMaxLength(Valuta::MAX_SYMBOOL_LENGTE);
    rooster->Add(symboolVeld, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, rand);

    // The stock id connects this button to both wxID_APPLY entries of the event table. Its picture
    // is sized in pixels, unlike the banknote above.
    toepassenKnop = new wxBitmapButton(paneel, wxID_APPLY,
                                       geschaald(GetBitmapResource(KEURDER), wxSize(48, 48)));
    toepassenKnop->SetToolTip(_("Apply the changes to the selected currency"));
    invoerRij->Add(toepassenKnop, 0, wxALIGN_CENTER_VERTICAL | wxALL, rand);

    paneelSizer->Add(new wxStaticLine(paneel, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                     wxGROW | wxALL, rand);

    // The text holds a non-ASCII apostrophe, hence the wide literal and the direct call instead of
    // the _() macro. The whole string, trailing space included, is the key for the translation.
    wxButton* omrekenen = new wxButton(
        paneel, ID_VOEGVALUTATOE_OMREKENEN,
        wxGetTranslation(wxString(L"Click here if you do not know your currency\u2019s parameters. ")));
    omrekenen->SetToolTip(_("Pressing this button will open a connection to Oanda, a currency trading website, "
                            "in your default web browser."));
    paneelSizer->Add(omrekenen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, rand);

    // wxDialog handles wxID_OK and wxID_CANCEL itself, so the event table has no entries for them.
    // Realize puts the buttons in the platform's order and must follow the last AddButton.
    wxStdDialogButtonSizer* knoppen = new wxStdDialogButtonSizer;
    wxButton* ok = new wxButton(paneel, wxID_OK, _("OK"));
    ok->SetDefault();
    knoppen->AddButton(ok);
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("Cancel")));
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, rand);
}

wxBitmap VoegValutaToe::GetBitmapResource(const wxString& name)
{
    if (name == SURINAAMSE_DOLLAR || name == KEURDER)
        return DesktopPlaatjes::geefBitmap(name);
    // An unknown name gives an invalid bitmap, which geschaald passes through untouched.
    return wxNullBitmap;
}

// Gives the slot behind the selected row, for changing in place; null when there is no list box,
// no currency list or no selection. Callers test for null before using the row number again.
Valuta* VoegValutaToe::geselekteerdeValuta() const
{
    if (!lijst || !valutaLijst)
        return nullptr;
    int keuze = lijst->GetSelection();
    if (keuze == wxNOT_FOUND)
        return nullptr;
    return valutaLijst->geef(static_cast<size_t>(keuze));
}

void VoegValutaToe::OnLijstSelektie(wxCommandEvent& WXUNUSED(event))
{
    const Valuta* valuta = geselekteerdeValuta();
    if (!valuta)
        return;
    // Each SetValue fires a text event, so OnTekstGewijzigd runs during these lines and may set
    // invoerGeldig. The flag must therefore be cleared after the third one, not before.
    kodeVeld->SetValue(valuta->geefKode());
    beschrijvingVeld->SetValue(valuta->geefBeschrijving());
    symboolVeld->SetValue(valuta->geefSymbool());
    // Apply waits until the user changes a field.
    invoerGeldig = false;
}

void VoegValutaToe::OnTekstGewijzigd(wxCommandEvent& WXUNUSED(event))
{
    if (!kodeVeld || !beschrijvingVeld || !symboolVeld)
        return; // still being built
    // A temporary Valuta does the checking, so the rules for a valid currency stay in that class
    // and the selected slot is untouched until Apply.
    Valuta invoer(kodeVeld->GetValue(), beschrijvingVeld->GetValue(), symboolVeld->GetValue());
    invoerGeldig = invoer.isGeldig();
}

// wxWidgets sends this event again and again while idle, so handlers just set invoerGeldig and
// need not touch the button.
void VoegValutaToe::OnToepassenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(invoerGeldig);
}

void VoegValutaToe::OnToepassenClick(wxCommandEvent& WXUNUSED(event))
{
    // Without a selected line there is no slot to change.
    Valuta* valuta = geselekteerdeValuta();
    if (!valuta || !invoerGeldig)
        return;
    // The slot itself is changed, and the row text is then rebuilt from it. The selection stays,
    // so further edits go to the same slot.
    valuta->zetKode(kodeVeld->GetValue());
    valuta->zetBeschrijving(beschrijvingVeld->GetValue());
    valuta->zetSymbool(symboolVeld->GetValue());
    lijst->SetString(static_cast<unsigned int>(lijst->GetSelection()), valuta->naarTekst());
}

// Empties a slot after a confirmation. The slot is overwritten with a default Valuta rather than
// taken out, so the number of rows and the link between row and index stay as they were.
void VoegValutaToe::OnLijstDubbelklik(wxCommandEvent& WXUNUSED(event))
{
    Valuta* valuta = geselekteerdeValuta();
    if (!valuta)
        return;
    const wxString vraag = _("Would you like to remove the current currency with code ") + wxS("\"") +
                           valuta->geefKode() + wxS("\"");
    if (!DesktopFunkties::vraagJa(vraag, _("removal of currency"), wxYES_NO | wxICON_QUESTION | wxCENTRE, this))
        return;
    *valuta = Valuta();
    lijst->SetString(static_cast<unsigned int>(lijst->GetSelection()), valuta->naarTekst());
    // The fields still show the removed currency; without this, Apply could be enabled and put it
    // straight back.
    invoerGeldig = false;
}

void VoegValutaToe::OnOmrekenClick(wxCommandEvent& WXUNUSED(event))
{
    if (!wxLaunchDefaultBrowser(OMREKEN_ADRES))
        DLOG_WAARSCHUWING("VoegValutaToe::OnOmrekenClick")("%s", _("The web browser could not be started."));
}
