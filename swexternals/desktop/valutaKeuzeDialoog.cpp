/*
 * Lets the user pick a currency from a list of text lines in the form that Valuta::naarTekst
 * writes. The built-in lines come first, then the valid user currencies, which are read from
 * numbered slots in the configuration. The selected line is the only record of the choice:
 * geefGekozenValuta parses it back into a Valuta. User currencies live in eigenValuta, are changed
 * through the VoegValutaToe dialog and are written back to the configuration by the destructor.
 */
#include "valutaKeuzeDialoog.h"
#include "desktopPlaatjes.h"
#include "desktopPlaatjesKeuze.h"
#include "voegValutaToe.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{
    const wxString EIGEN_VALUTA_GROEP = wxS("/Configuratie/EigenTalen/");
    const wxString PAPIERGELD = wxS("afbeeldingen/papiergeld.jpg");
    const wxString UIL = wxS("afbeeldingen/icons8-owl.png");

    // A built-in currency: one line in the format that Valuta::parse reads, and the flag shown
    // beside it.
    struct IngebouwdeValuta
    {
        const wchar_t* regel;
        const char* vlag; // nullptr: no picture
    };

    // The built-in lines in list order; each passes through the
    // translation lookup as a whole.
    const IngebouwdeValuta ingebouwdeValutas[ValutaKeuzeDialoog::AANTAL_INGEBOUWDE_VALUTAS] = {
        {L"EUR\t\t European Union Euro \t\t\u20AC ", "vlaggen/icons8-flag_of_europe.png"},
        {L"USD\t\t United States Dollar \t\tUS$", "vlaggen/icons8-usa.png"},
        {L"GBP\t\t Great Britain Pound \t\tGB\u00A3", "vlaggen/icons8-great_britain.png"},
        {L"CAD\t\t Canadian Dollar \t\tCA$", "vlaggen/icons8-canada.png"},
        {L"AUD\t\t Australian Dollar \t\tAUS$", "vlaggen/icons8-australia_flag.png"},
        {L"NZD\t\t New Zealand Dollar \t\tNZ$", "vlaggen/icons8-new_zealand.png"},
        {L"CHF\t\t Swiss Franc \t\tCHF", "vlaggen/icons8-switzerland.png"},
        {L"CNY\t\t Chinese Yuan Renminbi \t\t\u4EBA\u6C11\u5E63", "vlaggen/icons8-china.png"},
        {L"TWD\t\t Taiwanese Dollar \t\tNT$", "vlaggen/icons8-taiwan.png"},
        {L"JPY\t\t Japanese Yen \t\t\u00A5", "vlaggen/icons8-japan.png"},
        {L"RUB\t\t Russian Rouble \t\t\u20BD", "vlaggen/icons8-russian_federation.png"},
        {L"SEK\t\t Swedish Kronor \t\tSEK", "vlaggen/icons8-sweden.png"},
        {L"NOK\t\t Norwegian Kronor \t\tNOK", "vlaggen/icons8-norway.png"},
        {L"DKK\t\t Danish Kronor \t\tDKK", "vlaggen/icons8-denmark.png"},
        {L"PLN\t\t Polish Zloty \t\tz\u0142", "vlaggen/icons8-poland.png"},
        {L"ZAR\t\t South African Rand \t\tR", "vlaggen/icons8-south_africa.png"},
        {L"KRW\t\t South Korean Won \t\t\uC6D0", "vlaggen/icons8-south_korea.png"},
        {L"BTC\t\t Bitcoin \t\t\u0E3F", "vlaggen/icons8-bitcoin.png"},
        {L"CLP\t\t Chilean Peso \t\t$", "vlaggen/icons8-chile.png"},
        {L"BRL\t\t Brazilian Real \t\tR$", "vlaggen/icons8-brazil.png"},
        {L"ILS\t\t Israel New Shekel \t\t\u20AA", nullptr},
    };

    // A flag in the decorative row, with the tooltip it gets; the tip is only marked for
    // translation here and looked up when the row is built.
    struct StripVlag
    {
        const char* plaatje;
        const char* tip;
    };

    // This table also feeds dialoogPlaatjes, and GetBitmapResource refuses names not found there.
    // A flag used by a built-in currency must therefore be listed here too, or its line stays
    // without a picture.
    const StripVlag vlaggenStrip[] = {
        {"vlaggen/icons8-australia_flag.png", wxTRANSLATE("Australia")},
        {"vlaggen/icons8-bitcoin.png", wxTRANSLATE("Bitcoin")},
        {"vlaggen/icons8-brazil.png", wxTRANSLATE("Brazil")},
        {"vlaggen/icons8-canada.png", wxTRANSLATE("Canada")},
        {"vlaggen/icons8-chile.png", wxTRANSLATE("Chile")},
        {"vlaggen/icons8-china.png", wxTRANSLATE("People's Republic of China")},
        {"vlaggen/icons8-denmark.png", wxTRANSLATE("Denmark")},
        {"vlaggen/icons8-flag_of_europe.png", wxTRANSLATE("The European Union")},
        {"vlaggen/icons8-great_britain.png", wxTRANSLATE("Great Britain")},
        {"vlaggen/icons8-israel.png", wxTRANSLATE("Israel")},
        {"vlaggen/icons8-japan.png", wxTRANSLATE("Japan")},
        {"vlaggen/icons8-new_zealand.png", wxTRANSLATE("New Zealand")},
        {"vlaggen/icons8-norway.png", wxTRANSLATE("Norway")},
        {"vlaggen/icons8-poland.png", wxTRANSLATE("Poland")},
        {"vlaggen/icons8-russian_federation.png", wxTRANSLATE("Russia")},
        {"vlaggen/icons8-south_africa.png", wxTRANSLATE("South Africa")},
        {"vlaggen/icons8-south_korea.png", wxTRANSLATE("South Korea")},
        {"vlaggen/icons8-sweden.png", wxTRANSLATE("Sweden")},
        {"vlaggen/icons8-switzerland.png", wxTRANSLATE("Switzerland")},
        {"vlaggen/icons8-taiwan.png", wxTRANSLATE("Republic of China (Taiwan)")},
        {"vlaggen/icons8-usa.png", wxTRANSLATE("United States of America")},
    };

    // The dialog's own picture names, built once.
    const wxArrayString& dialoogPlaatjes()
    {
        // Filled on the first call, by which time the constants above are initialised.
        static const wxArrayString namen = [] {
            wxArrayString n;
            for (const StripVlag& v : vlaggenStrip)
                n.Add(v.plaatje);
            n.Add(PAPIERGELD);
            n.Add(UIL);
            return n;
        }();
        return namen;
    }

    // A picture drawn at the pixel size of its control.
    wxBitmap geschaald(const wxBitmap& bitmap, const wxSize& grootte)
    {
        // A bitmap that did not load is passed on as it is, since it can't be converted to an
        // image; one of the right size needs no scaling.
        if (!bitmap.IsOk() || bitmap.GetSize() == grootte)
            return bitmap;
        return wxBitmap(bitmap.ConvertToImage().Scale(grootte.x, grootte.y, wxIMAGE_QUALITY_HIGH));
    }

    // Slot 0 gives "/Configuratie/EigenTalen/taal0". Reading and writing both use this, so the two
    // can't drift apart.
    wxString slotSleutel(int slot)
    {
        return EIGEN_VALUTA_GROEP + wxString::Format("taal%d", slot);
    }
}

wxIMPLEMENT_DYNAMIC_CLASS(ValutaKeuzeDialoog, wxDialog);

wxBEGIN_EVENT_TABLE(ValutaKeuzeDialoog, wxDialog)
    EVT_BUTTON(wxID_NEW, ValutaKeuzeDialoog::OnVoegValutaToeClick)
wxEND_EVENT_TABLE()

ValutaKeuzeDialoog::ValutaKeuzeDialoog()
{
}

// The configuration is borrowed and used again in the destructor, so it must outlive the dialog.
// It may be null: then no user currencies are read or saved.
ValutaKeuzeDialoog::ValutaKeuzeDialoog(wxWindow* parent, const Valuta& huidigeValuta, wxConfigBase* config_,
                                       wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
    : config(config_)
{
    if (!Create(parent, id, caption, pos, size, style))
        return;

    // Same order as the table, so index i means the same currency in both. The map has to be
    // filled before leesEigenValuta looks up the flags.
    const wxArrayString regels = geefIngebouwdeRegels();
    for (int i = 0; i < AANTAL_INGEBOUWDE_VALUTAS; ++i)
        if (ingebouwdeValutas[i].vlag)
            vlagPerValuta[regels[i]] = ingebouwdeValutas[i].vlag;

    leesEigenValuta();

    // The list's own search ignores letter case; so does the preselection.
    int keuze = valutaKeuze->FindString(huidigeValuta.naarTekst(), false);
    // Done after the user lines were added, so that one of those can be preselected as well. A
    // currency that is not in the list falls back to the first line.
    valutaKeuze->SetSelection(keuze == wxNOT_FOUND ? 0 : keuze);
}

bool ValutaKeuzeDialoog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Saves the slots however the dialog was closed, so a currency added with New is kept even when
// the choice itself is cancelled.
ValutaKeuzeDialoog::~ValutaKeuzeDialoog()
{
    if (config)
    {
        for (int slot = 0; slot < AANTAL_EIGEN_VALUTAS; ++slot)
        {
            // Gives null for each slot when the list was never filled, as after a failed Create;
            // the stored entries are then left untouched.
            const Valuta* valuta = eigenValuta.geef(slot);
            if (valuta)
                config->Write(slotSleutel(slot), valuta->naarTekst());
        }
    }
}

// The list control and the flag map are both built from these translated lines. They must match
// exactly, because the flags are found by the text of the line.
wxArrayString ValutaKeuzeDialoog::geefIngebouwdeRegels()
{
    wxArrayString regels;
    for (const IngebouwdeValuta& v : ingebouwdeValutas)
        regels.Add(wxGetTranslation(wxString(v.regel)));
    return regels;
}

void ValutaKeuzeDialoog::CreateControls()
{
    ValutaKeuzeDialoog* dialoog = this;

    wxBoxSizer* hoofdSizer = new wxBoxSizer(wxVERTICAL);
    dialoog->SetSizer(hoofdSizer);

    wxPanel* paneel = new wxPanel(dialoog, ID_VALUTAKEUZE_PANEEL, wxDefaultPosition, wxDefaultSize,
                                  wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    // Set on the panel, which covers the dialog apart from a small margin.
    paneel->SetBackgroundColour(wxColour(204, 204, 0));
    hoofdSizer->Add(paneel, 1, wxGROW | wxALL, wxDLG_UNIT(dialoog, wxSize(2, -1)).x);

    wxBoxSizer* paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    wxStaticText* kop = new wxStaticText(paneel, wxID_STATIC, _("Please select your currency unit"));
    kop->SetFont(wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                        wxS("Lucida Grande")));
    paneelSizer->Add(kop, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(5, -1)).x);

    // The size is in dialog units, so the picture is scaled to the pixels it takes up with the
    // current font.
    const wxSize papierGrootte = wxDLG_UNIT(paneel, wxSize(300, 150));
    wxStaticBitmap* papiergeld = new wxStaticBitmap(paneel, ID_VALUTAKEUZE_PAPIERGELD,
                                                    geschaald(GetBitmapResource(PAPIERGELD), papierGrootte),
                                                    wxDefaultPosition, papierGrootte, 0);
    paneelSizer->Add(papiergeld, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);

    wxBoxSizer* stripSizer = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(stripSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);
    const wxSize vlagGrootte = wxDLG_UNIT(paneel, wxSize(12, 12));
    for (const StripVlag& v : vlaggenStrip)
    {
        wxStaticBitmap* vlag = new wxStaticBitmap(paneel, wxID_STATIC, geschaald(GetBitmapResource(v.plaatje),
                                                                                 vlagGrootte),
                                                  wxDefaultPosition, vlagGrootte, 0);
        vlag->SetToolTip(wxGetTranslation(v.tip));
        stripSizer->Add(vlag, 0, wxALIGN_CENTER_VERTICAL | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);
    }

    wxStaticLine* lijn = new wxStaticLine(paneel, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    paneelSizer->Add(lijn, 0, wxGROW | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);

    wxBoxSizer* keuzeSizer = new wxBoxSizer(wxHORIZONTAL);
    paneelSizer->Add(keuzeSizer, 0, wxGROW | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);

    const wxArrayString regels = geefIngebouwdeRegels();
    // Drawn by wxWidgets: GTK's own list with pictures took the keyboard
    // (see DesktopPlaatjesKeuze).
    valutaKeuze = new DesktopPlaatjesKeuze(paneel, ID_VALUTAKEUZE_LIJST, regels);
    // Gives the list a selection from the start; the constructor replaces it once the user lines
    // are in.
    valutaKeuze->SetSelection(0);
    // The proportions 3 and 1 give the list three quarters of the spare width and the New button
    // the rest; the owl keeps its own size.
    keuzeSizer->Add(valutaKeuze, 3, wxALIGN_CENTER_VERTICAL | wxALL, wxDLG_UNIT(paneel, wxSize(5, -1)).x);

    wxButton* nieuw = new wxButton(paneel, wxID_NEW, _("New"));
    keuzeSizer->Add(nieuw, 1, wxALIGN_CENTER_VERTICAL | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);

    const wxSize uilGrootte = wxDLG_UNIT(paneel, wxSize(12, 13));
    wxStaticBitmap* uil = new wxStaticBitmap(paneel, ID_VALUTAKEUZE_UIL, geschaald(GetBitmapResource(UIL), uilGrootte),
                                             wxDefaultPosition, uilGrootte, 0);
    keuzeSizer->Add(uil, 0, wxALIGN_CENTER_VERTICAL | wxALL, wxDLG_UNIT(paneel, wxSize(2, -1)).x);

    wxStdDialogButtonSizer* knoppen = new wxStdDialogButtonSizer;
    // Made in the order GTK shows them, Cancel left of OK, so that Tab
    // goes along them as they are seen.
    knoppen->AddButton(new wxButton(paneel, wxID_CANCEL, _("Cancel")));
    wxButton* ok = new wxButton(paneel, wxID_OK, _("OK"));
    // Makes Enter press OK, although Cancel was created first.
    ok->SetDefault();
    knoppen->AddButton(ok);
    knoppen->Realize();
    paneelSizer->Add(knoppen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, wxDLG_UNIT(paneel, wxSize(5, -1)).x);
}

// Serves only the dialog's own picture names, compared with case; another name gives wxNullBitmap.
wxBitmap ValutaKeuzeDialoog::GetBitmapResource(const wxString& name)
{
    if (dialoogPlaatjes().Index(name, true) == wxNOT_FOUND)
        return wxNullBitmap;
    return DesktopPlaatjes::geefBitmap(name);
}

// Puts the flags beside the lines, then loads the user currencies and shows them. toonEigenValuta
// appends without clearing, so this belongs in the constructor, right after the list was filled
// with the built-in lines alone.
void ValutaKeuzeDialoog::leesEigenValuta()
{
    for (unsigned int i = 0; i < valutaKeuze->GetCount(); ++i)
    {
        // A line without an entry in the map, such as the one for ILS, simply gets no picture.
        auto gevonden = vlagPerValuta.find(valutaKeuze->GetString(i));
        if (gevonden == vlagPerValuta.end())
            continue;
        wxBitmap vlag = GetBitmapResource(gevonden->second);
        if (vlag.IsOk())
            valutaKeuze->SetItemBitmap(i, vlag);
    }

    // Without a configuration the list of user currencies stays empty.
    eigenValuta.leeg();
    if (!config)
        return;
    // The default for an empty slot. It parses back to the undefined currency, which isGeldig
    // rejects, so such a slot is held but not shown.
    const wxString ongedefinieerd = Valuta().naarTekst();
    for (int slot = 0; slot < AANTAL_EIGEN_VALUTAS; ++slot)
    {
        // Every slot keeps its place, also when it holds nothing usable.
        eigenValuta.voegToe(new Valuta(config->Read(slotSleutel(slot), ongedefinieerd)));
    }
    toonEigenValuta();
}

// Appends the valid user currencies with the owl as picture. Unusable slots are skipped, so a
// line's position does not tell its slot: with only slot 2 valid, that currency comes directly
// after the built-in lines.
void ValutaKeuzeDialoog::toonEigenValuta()
{
    const wxBitmap uil = GetBitmapResource(UIL);
    for (size_t i = 0; i < eigenValuta.aantal(); ++i)
    {
        const Valuta* valuta = eigenValuta.geef(i);
        if (valuta->isGeldig())
            valutaKeuze->Append(valuta->naarTekst(), uil);
    }
}

// Works from the text, so the description comes back in the language shown. Without a list, or
// with an empty one, the result is the undefined currency.
Valuta ValutaKeuzeDialoog::geefGekozenValuta() const
{
    if (!valutaKeuze || valutaKeuze->GetCount() == 0)
        return Valuta();
    int keuze = valutaKeuze->GetSelection();
    // The list always keeps a selection; fall back to the first line anyway.
    return Valuta(valutaKeuze->GetString(keuze == wxNOT_FOUND ? 0 : keuze));
}

// Lets the user edit the user currencies, then rebuilds the lines below the built-in ones while
// trying to keep the selection.
void ValutaKeuzeDialoog::OnVoegValutaToeClick(wxCommandEvent& WXUNUSED(event))
{
    // The other dialog works on a deep copy, so leaving it without OK changes nothing here. The
    // copy is declared first and so outlives the dialog that holds its address.
    ValutaLijst werkKopie(eigenValuta);
    VoegValutaToe toevoegen(this, &werkKopie, ID_VOEGVALUTATOE, _("Add Currency Unit"), wxDefaultPosition,
                            wxSize(400, 300), wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    if (toevoegen.ShowModal() != wxID_OK)
        return;

    // Read before the lines are deleted, since the selected one may be among them.
    const wxString gekozen = valutaKeuze->GetStringSelection();
    // This changes the currencies in memory; the configuration follows when the dialog is
    // destroyed.
    eigenValuta = werkKopie;
    // Deletes from the end, so the positions still to be handled don't shift. i is one past the
    // line to delete, which makes the loop stop with exactly the built-in lines left: with two
    // user lines it runs twice, and with none not at all.
    for (unsigned int i = valutaKeuze->GetCount(); i > AANTAL_INGEBOUWDE_VALUTAS; --i)
        valutaKeuze->Delete(i - 1);
    toonEigenValuta();

    // A user line that was selected may be gone now; the result is read from
    // the selection, so there must always be one.
    int keuze = valutaKeuze->FindString(gekozen, true);
    valutaKeuze->SetSelection(keuze == wxNOT_FOUND ? 0 : keuze);
}
