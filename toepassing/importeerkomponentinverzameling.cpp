#include "importeerkomponentinverzameling.h"

#include "desktopFunkties.h"
#include "desktopGetalValidator.h"
#include "desktopLog.h"
#include "desktopVasteKeuzeMaat.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikPrijsValidator.h"
#include "morvikVasteSoortAutoCompleter.h"
#include "morvikbase.h"
#include "zembrelWxConfig.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(ImporteerKomponentInVerzameling, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ImporteerKomponentInVerzameling, wxDialog)
    EVT_BUTTON(ID_AFBEELDING, ImporteerKomponentInVerzameling::OnAfbeeldingIDClick)
    EVT_COMBOBOX(ID_VERPAKKING, ImporteerKomponentInVerzameling::OnVerpakkingIDSelected)
    EVT_TEXT_ENTER(ID_LOKATIE, ImporteerKomponentInVerzameling::OnLokatieIDEnter)
    EVT_BUTTON(ID_IMPORTEER, ImporteerKomponentInVerzameling::OnImporteerIDClick)
    EVT_UPDATE_UI(ID_IMPORTEER, ImporteerKomponentInVerzameling::OnImporteerIDUpdate)
    EVT_BUTTON(ID_OVERSLAAN, ImporteerKomponentInVerzameling::OnOverslaanIDClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
    const char* const onthoudSleutels[3] = {"verpakking", "fabrikant", "lokatie"};

    wxString onthoudPad(const char* sleutel)
    {
        return wxS("/Operationeel/import/") + wxString::FromUTF8(sleutel);
    }

    wxImage opOpslagGrootte(const wxImage& afbeelding)
    {
        const wxSize grootte = MorvikApplikatie::geefAfbeeldingOpslagGrootte();
        wxImage kopie = afbeelding.Scale(grootte.x, grootte.y, wxIMAGE_QUALITY_NORMAL);
        const wxBitmapType type = afbeelding.GetType();
        kopie.SetType(type == wxBITMAP_TYPE_INVALID ? wxBITMAP_TYPE_PNG : type);
        return kopie;
    }
}

ImporteerKomponentInVerzameling::ImporteerKomponentInVerzameling()
{
    Init();
}

ImporteerKomponentInVerzameling::ImporteerKomponentInVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                                 const Komponent& item, int nummer, int aantal,
                                                                 wxWindowID id, const wxString& titel,
                                                                 const wxPoint& positie, const wxSize& grootte,
                                                                 long stijl)
{
    Init();
    afbeeldingMenu = std::make_unique<wxMenu>();
    this->applikatie = applikatie;
    komponent = item;
    eenheidPrijs = item.eenheidprijs;
    afbeeldingGewijzigd = false;
    Create(ouder, id, titel, positie, grootte, stijl);

    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    const wxString label = wxString(item.verzamelingLabel);
    const Verzameling verzameling = applikatie->geefVerzameling(0, wxString(item.verzameling), false);
    zetTitel(nummer, aantal, label.empty() ? verzameling.label : label);
    vulLijsten();
    zetVeldLabels(verzameling);
    vulVelden();
    if (komponent.afbeelding.IsOk())
        toonAfbeelding(opOpslagGrootte(komponent.afbeelding));
    if (!alleenLezen)
        SetDropTarget(new NieuweKomponentPlaatjesDropping(this));
    maakAfbeeldingMenu();
    Layout();
    GetSizer()->SetSizeHints(this);
    Centre();
}

ImporteerKomponentInVerzameling::ImporteerKomponentInVerzameling(wxWindow* ouder, MorvikApplikatie* applikatie,
                                                                 const wxString& verzamelingLabel,
                                                                 const wxImage& afbeelding, int nummer, int aantal,
                                                                 wxWindowID id, const wxString& titel,
                                                                 const wxPoint& positie, const wxSize& grootte,
                                                                 long stijl)
{
    Init();
    afbeeldingMenu = std::make_unique<wxMenu>();
    this->applikatie = applikatie;
    komponent = Komponent();
    eenheidPrijs = 0.0;
    afbeeldingGewijzigd = false;
    Create(ouder, id, titel, positie, grootte, stijl);

    paneel->SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    const Verzameling verzameling = applikatie->geefVerzameling(1, verzamelingLabel, false);
    komponent.verzameling = KompakteTekst(verzameling.naam);
    komponent.verzamelingLabel = KompakteTekst(verzameling.label);
    zetTitel(nummer, aantal, verzamelingLabel);
    // An unusable picture is reported, and the item is still made: without
    // a picture, never half a form.
    if (afbeelding.IsOk())
    {
        toonAfbeelding(opOpslagGrootte(afbeelding));
        afbeeldingGewijzigd = true;
    }
    else
        DLOG_FOUT("ImporteerKomponentInVerzameling::ImporteerKomponentInVerzameling")
        ("%s", _("The presented image is not valid."));
    vulLijsten();
    zetVeldLabels(verzameling);
    vulVelden();
    if (!alleenLezen)
        SetDropTarget(new NieuweKomponentPlaatjesDropping(this));
    maakAfbeeldingMenu();
    Layout();
    GetSizer()->SetSizeHints(this);
    Centre();
}

ImporteerKomponentInVerzameling::~ImporteerKomponentInVerzameling()
{
    // Whatever the result: the next dialog preselects these.
    if (applikatie && verpakkingVeld)
    {
        ZembrelWxConfig* config = applikatie->geefConfig();
        const wxComboBox* velden[3] = {verpakkingVeld, fabrikantVeld, lokatieVeld};
        for (int i = 0; i < 3; ++i)
            config->Write(onthoudPad(onthoudSleutels[i]), velden[i]->GetValue());
        config->Flush();
    }
}

void ImporteerKomponentInVerzameling::Init()
{
    applikatie = nullptr;
    eenheidPrijs = 0.0;
    afbeeldingGewijzigd = false;
}

bool ImporteerKomponentInVerzameling::Create(wxWindow* ouder, wxWindowID id, const wxString& titel,
                                             const wxPoint& positie, const wxSize& grootte, long stijl)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    SetName(wxS("dialog"));
    if (!wxDialog::Create(ouder, id, titel, positie, grootte, stijl))
        return false;
    alleenLezen = applikatie && applikatie->isAlleenLezen();
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    Centre();
    // The fields go on without a completer when the toolkit refuses one.
    if (applikatie)
    {
        wxComboBox* velden[3] = {verpakkingVeld, fabrikantVeld, lokatieVeld};
        for (int soort = 0; soort < 3; ++soort)
            if (!MorvikVasteSoortAutoCompleter::zetOp(velden[soort], soort, applikatie))
                DLOG_TRACE("(ImporteerKomponentInVerzameling::Create) : geen aanvuller voor soort %d", soort);
    }
    return true;
}

void ImporteerKomponentInVerzameling::CreateControls()
{
    auto* buiten = new wxBoxSizer(wxVERTICAL);
    SetSizer(buiten);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    paneel->SetBackgroundColour(wxColour(195, 233, 141));
    buiten->Add(paneel, 1, wxEXPAND);
    auto* kolom = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(kolom);

    titelTekst = new wxStaticText(paneel, ID_TITEL, _("Import into Collection of item #1 of #10"));
    wxFont groot = titelTekst->GetFont();
    groot.SetPointSize(16);
    titelTekst->SetFont(groot);
    kolom->Add(titelTekst, 0, wxALL, 6);
    auto* samenvatting =
        new wxStaticText(paneel, wxID_STATIC, _("Summary of the import - please complete \nwhere appropriate"),
                         wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    kolom->Add(samenvatting, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);

    auto* twee = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(twee, 1, wxEXPAND | wxALL, 4);
    auto* links = new wxFlexGridSizer(2, 4, 6);
    links->AddGrowableCol(1);
    auto* rechts = new wxFlexGridSizer(2, 4, 6);
    rechts->AddGrowableCol(1);
    twee->Add(links, 1, wxEXPAND | wxRIGHT, 8);
    twee->Add(rechts, 1, wxEXPAND);

    const long tekstStijl = alleenLezen ? wxTE_READONLY : 0;
    const long keuzeStijl = wxCB_DROPDOWN | wxTE_PROCESS_ENTER | (alleenLezen ? wxCB_READONLY : 0);
    const auto label = [&](wxFlexGridSizer* sizer, const wxString& tekst) {
        auto* l = new wxStaticText(paneel, wxID_STATIC, tekst);
        sizer->Add(l, 0, wxALIGN_CENTER_VERTICAL);
        return l;
    };
    naamLabel = label(links, _("Name"));
    naamVeld = new wxTextCtrl(paneel, ID_NAAM, wxEmptyString, wxDefaultPosition, wxSize(180, -1), tekstStijl);
    links->Add(naamVeld, 1, wxEXPAND);
    streepjesKodeLabel = label(links, _("Part number\nor Bar code"));
    streepjesKodeVeld = new wxTextCtrl(paneel, ID_STREEPJESKODE, wxEmptyString, wxDefaultPosition, wxDefaultSize, tekstStijl);
    links->Add(streepjesKodeVeld, 1, wxEXPAND);
    fabrikantLabel = label(links, _("Manufacturer"));
    fabrikantVeld = new wxComboBox(paneel, ID_FABRIKANT, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   keuzeStijl & ~wxTE_PROCESS_ENTER);
    // Filled from the database: a long name must not widen the dialog.
    DesktopVasteKeuzeMaat::zet(fabrikantVeld, FromDIP(150));
    links->Add(fabrikantVeld, 1, wxEXPAND);
    label(links, _("Quantity"));
    aantalVeld = new wxSpinCtrl(paneel, ID_AANTAL, wxS("0"), wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, MAXIMAAL_AANTAL, 0);
    aantalVeld->SetValidator(DesktopGetalValidator(_("The quantity")));
    aantalVeld->Enable(!alleenLezen);
    links->Add(aantalVeld, 1, wxEXPAND);
    label(links, _("Unit price"));
    // The item tables refuse a price below 0.
    eenheidPrijsVeld = new wxTextCtrl(paneel, ID_EENHEIDPRIJS, wxS("0"), wxDefaultPosition, wxDefaultSize, tekstStijl,
                                      MorvikPrijsValidator(&eenheidPrijs, 0.0));
    links->Add(eenheidPrijsVeld, 1, wxEXPAND);
    label(links, _("Description"));
    beschrijvingVeld = new wxTextCtrl(paneel, ID_BESCHRIJVING, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                                      wxTE_MULTILINE | tekstStijl);
    links->Add(beschrijvingVeld, 1, wxEXPAND);
    links->AddGrowableRow(5);

    label(rechts, _("Image"));
    afbeeldingKnop = new wxBitmapButton(paneel, ID_AFBEELDING, GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER),
                                        wxDefaultPosition, wxSize(156, 156));
    afbeeldingKnop->SetToolTip(_("Press me to select or change the associated image."));
    afbeeldingKnop->Bind(wxEVT_RIGHT_DOWN, &ImporteerKomponentInVerzameling::OnAfbeeldingRechts, this);
    rechts->Add(afbeeldingKnop, 0);
    verpakkingLabel = label(rechts, _("Packaging"));
    verpakkingVeld = new wxComboBox(paneel, ID_VERPAKKING, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                    keuzeStijl & ~wxTE_PROCESS_ENTER);
    DesktopVasteKeuzeMaat::zet(verpakkingVeld, FromDIP(150));
    rechts->Add(verpakkingVeld, 1, wxEXPAND);
    lokatieLabel = label(rechts, _("Location"));
    lokatieVeld = new wxComboBox(paneel, ID_LOKATIE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, keuzeStijl);
    DesktopVasteKeuzeMaat::zet(lokatieVeld, FromDIP(150));
    rechts->Add(lokatieVeld, 1, wxEXPAND);
    label(rechts, _("Internet or\ncontact link"));
    urlVeld = new wxTextCtrl(paneel, ID_URL, wxEmptyString, wxDefaultPosition, wxDefaultSize, tekstStijl);
    rechts->Add(urlVeld, 1, wxEXPAND);

    auto* knoppen = new wxBoxSizer(wxHORIZONTAL);
    kolom->Add(knoppen, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 6);
    auto* importeer = new wxButton(paneel, ID_IMPORTEER, _("Import"));
    importeer->SetToolTip(_("This import will be scheduled for a batch import action"));
    knoppen->Add(importeer, 0, wxALL, 4);
    auto* overslaan = new wxButton(paneel, ID_OVERSLAAN, _("Skip this entry"));
    overslaan->SetToolTip(_("This import will be skipped"));
    knoppen->Add(overslaan, 0, wxALL, 4);
    auto* annuleer = new wxButton(paneel, wxID_CANCEL, _("Cancel"));
    annuleer->SetToolTip(_("Importing the list will be cancelled"));
    knoppen->Add(annuleer, 0, wxALL, 4);
    importeer->SetDefault();
}

void ImporteerKomponentInVerzameling::zetTitel(int nummer, int aantal, const wxString& label)
{
    titelTekst->SetLabel(wxString::Format(_("Import item #%d of #%d into"), nummer, aantal) +
                         DesktopFunkties::tussenAanhalingstekens(label, true));
}

void ImporteerKomponentInVerzameling::vulLijsten()
{
    wxComboBox* velden[3] = {verpakkingVeld, fabrikantVeld, lokatieVeld};
    for (int soort = 0; soort < 3; ++soort)
    {
        velden[soort]->Clear();
        const wxArrayString namen = applikatie->geefVasteWaarde(soort, 1, wxEmptyString);
        if (!namen.empty())
            velden[soort]->Append(namen);
    }
}

void ImporteerKomponentInVerzameling::zetVeldLabels(const Verzameling& verzameling)
{
    const ToepassingSoort soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
    if (soort.veldNamen.size() < 5)
        return;
    wxStaticText* labels[5] = {naamLabel, verpakkingLabel, fabrikantLabel, lokatieLabel, streepjesKodeLabel};
    for (size_t i = 0; i < 5; ++i)
        labels[i]->SetLabel(soort.veldNamen[i]);
}

void ImporteerKomponentInVerzameling::kiesOnthouden(wxComboBox* veld, const char* sleutel)
{
    wxString onthouden;
    applikatie->geefConfig()->Read(onthoudPad(sleutel), &onthouden, wxEmptyString);
    const int plek = onthouden.empty() ? wxNOT_FOUND : veld->FindString(onthouden, false);
    if (plek != wxNOT_FOUND)
        veld->SetSelection(plek);
    else
        veld->ChangeValue(wxEmptyString);
}

void ImporteerKomponentInVerzameling::vulVelden()
{
    naamVeld->ChangeValue(wxString(komponent.naam));
    const wxString waarden[3] = {wxString(komponent.verpakking), wxString(komponent.fabrikant),
                                 wxString(komponent.lokatie)};
    wxComboBox* velden[3] = {verpakkingVeld, fabrikantVeld, lokatieVeld};
    for (int i = 0; i < 3; ++i)
    {
        if (!waarden[i].empty())
            velden[i]->ChangeValue(waarden[i]);
        else
            kiesOnthouden(velden[i], onthoudSleutels[i]);
    }
    streepjesKodeVeld->ChangeValue(wxString(komponent.streepjeskode));
    // As the file gave it: a quantity past what the dialog takes is shown
    // whole and refused in words by Import, never stored as the range's end.
    DesktopGetalValidator::toonGetal(aantalVeld, komponent.aantal);
    beschrijvingVeld->ChangeValue(wxString(komponent.beschrijving));
    urlVeld->ChangeValue(wxString(komponent.url));
}

void ImporteerKomponentInVerzameling::toonAfbeelding(const wxImage& afbeelding)
{
    getoondeAfbeelding = afbeelding;
    if (afbeelding.IsOk())
        afbeeldingKnop->SetBitmapLabel(wxBitmap(afbeelding));
    else
    {
        // An empty picture, not the placeholder: the item will have none.
        const wxSize grootte = MorvikApplikatie::geefAfbeeldingOpslagGrootte();
        wxImage leeg(grootte.x, grootte.y);
        leeg.InitAlpha();
        memset(leeg.GetAlpha(), 0, static_cast<size_t>(grootte.x) * grootte.y);
        afbeeldingKnop->SetBitmapLabel(wxBitmap(leeg));
    }
    afbeeldingKnop->Refresh();
}

void ImporteerKomponentInVerzameling::maakAfbeeldingMenu()
{
    afbeeldingMenu->Append(ID_MENU_LAAD, _("Load an image for the current item"));
    afbeeldingMenu->Append(ID_MENU_PLAK, _("Paste an image from the clipboard for current item"));
    afbeeldingMenu->Append(ID_MENU_VERTONING, _("Paste the image from the image viewer for current item"));
    afbeeldingMenu->Append(ID_MENU_WIS, _("Clear the shown image"));
    // The dialog holds no viewer: that entry stays, greyed.
    afbeeldingMenu->Enable(ID_MENU_VERTONING, false);
    if (alleenLezen)
        for (int id : {ID_MENU_LAAD, ID_MENU_PLAK, ID_MENU_WIS})
            afbeeldingMenu->Enable(id, false);
    // Menu commands only: the controls with these ids send other kinds.
    Bind(wxEVT_MENU, &ImporteerKomponentInVerzameling::laadAfbeeldingHandler, this, ID_MENU_LAAD);
    Bind(wxEVT_MENU, &ImporteerKomponentInVerzameling::kopieerClipboardAfbeeldingHandler, this, ID_MENU_PLAK);
    Bind(wxEVT_MENU, &ImporteerKomponentInVerzameling::wisAfbeeldingHandler, this, ID_MENU_WIS);
}

void ImporteerKomponentInVerzameling::OnAfbeeldingIDClick(wxCommandEvent&)
{
    if (popupNaad)
        popupNaad(*afbeeldingMenu);
    else
        PopupMenu(afbeeldingMenu.get());
}

void ImporteerKomponentInVerzameling::OnAfbeeldingRechts(wxMouseEvent&)
{
    wxCommandEvent klik(wxEVT_BUTTON, ID_AFBEELDING);
    OnAfbeeldingIDClick(klik);
}

void ImporteerKomponentInVerzameling::voegToeAanLijst(wxComboBox* veld)
{
    const wxString tekst = veld->GetValue();
    for (unsigned int i = 0; i < veld->GetCount(); ++i)
        if (veld->GetString(i) == tekst)
            return;
    const int plek = veld->GetSelection();
    const unsigned int positie = plek == wxNOT_FOUND ? 0 : static_cast<unsigned int>(plek);
    veld->Insert(tekst, positie);
    veld->SetSelection(static_cast<int>(positie));
}

void ImporteerKomponentInVerzameling::OnVerpakkingIDSelected(wxCommandEvent&)
{
    voegToeAanLijst(verpakkingVeld);
}

void ImporteerKomponentInVerzameling::OnLokatieIDEnter(wxCommandEvent&)
{
    voegToeAanLijst(lokatieVeld);
}

void ImporteerKomponentInVerzameling::OnImporteerIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!alleenLezen && !naamVeld->GetValue().empty() && !verpakkingVeld->GetValue().empty());
}

void ImporteerKomponentInVerzameling::OnImporteerIDClick(wxCommandEvent&)
{
    if (neemOver())
        EndModal(wxID_OK);
}

bool ImporteerKomponentInVerzameling::neemOver()
{
    // An unusable price keeps the dialog open with the validator's message.
    long aantal = 0;
    if (!Validate() || !DesktopGetalValidator::leesVeld(aantalVeld, aantal) || !TransferDataFromWindow())
        return false;
    komponent.naam = KompakteTekst(naamVeld->GetValue());
    komponent.streepjeskode = KompakteTekst(streepjesKodeVeld->GetValue());
    komponent.fabrikant = KompakteTekst(fabrikantVeld->GetValue());
    komponent.lokatie = KompakteTekst(lokatieVeld->GetValue());
    komponent.verpakking = KompakteTekst(verpakkingVeld->GetValue());
    komponent.aantal = aantal;
    komponent.beschrijving = KompakteTekst(beschrijvingVeld->GetValue());
    komponent.url = KompakteTekst(urlVeld->GetValue());
    komponent.eenheidprijs = eenheidPrijs;
    komponent.waarde = static_cast<double>(komponent.aantal) * komponent.eenheidprijs;
    if (afbeeldingGewijzigd)
    {
        komponent.afbeelding = getoondeAfbeelding;
        if (komponent.afbeelding.IsOk() && komponent.afbeelding.GetType() == wxBITMAP_TYPE_INVALID)
            komponent.afbeelding.SetType(wxBITMAP_TYPE_PNG);
    }
    const wxString namen[3] = {verpakkingVeld->GetValue(), fabrikantVeld->GetValue(), lokatieVeld->GetValue()};
    for (int soort = 0; soort < 3; ++soort)
        applikatie->voegToeVasteWaarde(VasteWaarde(soort, namen[soort], wxEmptyString, wxEmptyString, wxEmptyString), 0);
    return true;
}

void ImporteerKomponentInVerzameling::OnOverslaanIDClick(wxCommandEvent&)
{
    EndModal(wxID_IGNORE);
}

bool ImporteerKomponentInVerzameling::laadAfbeelding(wxImage afbeelding)
{
    if (!afbeelding.IsOk())
    {
        DLOG_FOUT("ImporteerKomponentInVerzameling::laadAfbeelding")
        ("%s", _("The provided image could not be used. Pleas select a different image."));
        return false;
    }
    if (afbeelding.GetType() == wxBITMAP_TYPE_INVALID)
        afbeelding.SetType(wxBITMAP_TYPE_PNG);
    if (DesktopFunkties::schaalAfbeelding(afbeelding, MorvikApplikatie::geefAfbeeldingOpslagGrootte(), false) == 0)
    {
        toonAfbeelding(afbeelding);
        afbeeldingGewijzigd = true;
    }
    return true;
}

void ImporteerKomponentInVerzameling::laadAfbeeldingHandler(wxCommandEvent&)
{
    const wxFileName start = applikatie->geefDataBestandNaam(wxEmptyString);
    wxFileDialog kies(this, _("Select an image file."), start.GetPath(), start.GetFullName(),
                      MorvikAfbeeldingBestand::afbeeldingenOpenFilter(),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW, wxDefaultPosition, wxDefaultSize,
                      wxS("filedlg"));
    if (kies.ShowModal() != wxID_OK)
        return;
    wxImage afbeelding;
    const int resultaat = MorvikAfbeeldingBestand::laad(MorvikAfbeeldingBestand::gekozenBestand(kies).GetFullPath(),
                                                        afbeelding, "ImporteerKomponentInVerzameling::laadAfbeeldingHandler");
    if (resultaat == 1)
        return;
    if (resultaat != 0 || !afbeelding.IsOk())
    {
        DLOG_WAARSCHUWING("ImporteerKomponentInVerzameling::laadAfbeeldingHandler")
        ("%s", _("The provided image could not be read without errors."));
        return;
    }
    if (DesktopFunkties::schaalAfbeelding(afbeelding, MorvikApplikatie::geefAfbeeldingOpslagGrootte(), false) == 0)
    {
        toonAfbeelding(afbeelding);
        afbeeldingGewijzigd = true;
    }
}

void ImporteerKomponentInVerzameling::kopieerClipboardAfbeeldingHandler(wxCommandEvent&)
{
    wxImage afbeelding;
    if (DesktopFunkties::kopieerAfbeeldingVanKlipbord(afbeelding) != 0)
        return;
    if (!afbeelding.IsOk())
    {
        DLOG_WAARSCHUWING("ImporteerKomponentInVerzameling::kopieerClipboardAfbeeldingHandler")
        ("%s", _("The provided image could not be read without errors."));
        return;
    }
    toonAfbeelding(opOpslagGrootte(afbeelding));
    afbeeldingGewijzigd = true;
}

void ImporteerKomponentInVerzameling::wisAfbeeldingHandler(wxCommandEvent&)
{
    // Clear means no picture for the item, also one it came with.
    toonAfbeelding(wxImage());
    afbeeldingGewijzigd = true;
}

wxBitmap ImporteerKomponentInVerzameling::GetBitmapResource(const wxString& naam)
{
    return MorvikAfbeeldingVeld::geefPlaatje(naam);
}

wxIcon ImporteerKomponentInVerzameling::GetIconResource(const wxString&)
{
    return wxNullIcon;
}

bool NieuweKomponentPlaatjesDropping::OnDropFiles(wxCoord, wxCoord, const wxArrayString& bestanden)
{
    if (bestanden.empty())
        return false;
    if (bestanden.size() > 1)
    {
        DLOG_WAARSCHUWING("NieuweKomponentPlaatjesDropping::OnDropFiles")
        ("%s", _("Only one image at a time can be dropped for processing."));
        return false;
    }
    wxImage afbeelding;
    if (MorvikAfbeeldingBestand::laad(bestanden[0], afbeelding, "NieuweKomponentPlaatjesDropping::OnDropFiles") == 1)
        return false;
    return dialoog->laadAfbeelding(afbeelding);
}
