// The window's preferences: one table of keys with their groups, types,
// defaults and bounds, read by the constructor and written back at exit
// (or by the store-settings command). The configuration file is outside
// input: a hand-edited or damaged value is brought inside its bounds (or
// replaced by its default) before it is used as an index, size or position.

#include "MorvikVensterDB.h"
#include "MorvikPolariteit.h"

#include "MorvikVensterDBKonstanten.h"
#include "MorvikWebBrowser.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontdata.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <optional>

namespace
{
    enum class Soort
    {
        Bool,
        Getal,
        Kleur, // 0x00BBGGRR
        Tekst
    };

    // What a stored value outside the bounds becomes.
    enum class Buiten
    {
        Klem,     // the nearest bound
        Standaard // the key's default
    };

    struct Sleutel
    {
        const char* groep;
        const char* naam; // with %d for indexed keys
        Soort soort;
        long standaard;
        long min;
        long max;
        Buiten buiten;
        int aantal; // indexed keys: %d = 0 .. aantal-1
    };

    constexpr long kleur(int r, int g, int b)
    {
        return static_cast<long>(r) | (static_cast<long>(g) << 8) | (static_cast<long>(b) << 16);
    }

    const char* const VOORKEUREN = "/Voorkeuren";
    constexpr int MAX_LIJST = 1000;
    const char* const BROWSER = "/Operationeel/Webbrowser";
    const char* const STREEPJESKODE = "/Operationeel/MaakStreepjeskode";
    const char* const OPERATIONEEL = "/Operationeel";
    const char* const BREEDTEN = "/Operationeel/Kolombreedten";
    const char* const GESCHIEDENIS = "/Operationeel/GekozenBestanden";

    // Index into the table below.
    enum Id
    {
        AutoNieuweVersie,
        StatischeQuery,
        OnmiddelijkeDelete,
        GebruikBrowser,
        GebruikAfbeeldingVertoning,
        GebruikMaakStreepjeskode,
        VeldenSchoon,
        GenereerNummer,
        SorteerPopulariteit,
        AutoToewijzing,
        KolomAanpassing,
        OverslaanSchaling,
        CelTekstLengte,
        StreepjesPositief,
        StreepjesMode,
        UniverseleDeskriptoren,
        Hoofdletter,
        Exact,
        HerschalingAan,
        HerschalingX,
        HerschalingY,
        QueryVertraging,
        ToonToewijzing,
        KleurVerzameling,
        KleurVerzamelingSL,
        KleurVerzamelingSP,
        KleurProjekt,
        KleurProjektSL,
        KleurProjektSP,
        LeverancierLabel,
        LeverancierURL,
        HuidigeLeverancier,
        ZoekMachine,
        HuidigeZoekMachine,
        BrowserX,
        BrowserY,
        BrowserBreedte,
        BrowserHoogte,
        BrowserMaximaal,
        StreepjesKodeX,
        StreepjesKodeY,
        Zoekmethode,
        Sash,
        SashHoogte,
        VerzamelingBreedte,
        ProjektBreedte,
        AANTAL_SLEUTELS
    };

    constexpr long GROOT = 100000;

    // The one key table of the reader and the writer, in reading order.
    const Sleutel sleutels[AANTAL_SLEUTELS] = {
        {VOORKEUREN, "autoNieuweVersieControle", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "statischeQuery", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "onmiddelijkeDelete", Soort::Bool, 1, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "gebruikBrowser", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "gebruikAfbeeldingVertoning", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "gebruikMaakStreepjeskode", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "veldenSchoonNaToevoeging", Soort::Bool, 1, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "genereerAutoOnderdeelNummer", Soort::Bool, 1, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "sorteerOpPopulariteit", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "autoVeranderOnderdeelToevoeginAanProjekt", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "autoRijKolomBreedteBijstelling", Soort::Getal, 1, 0, 3, Buiten::Standaard, 1},
        {VOORKEUREN, "autoOverslaanSchalingVanGroteKolommenRijen", Soort::Bool, 1, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "autoOverslaanSchalingCelStringGrootte", Soort::Getal, 100, 1, GROOT, Buiten::Klem, 1},
        {VOORKEUREN, "AutoInvoerStreepjesModeIsPositief", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "AutoStreepjeskodeMode", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "UniverseleHulpDeskriptoren", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "Hoofdlettergevoeligheid", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "ExacteOvereenkomstZoekaktie", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "AfbeeldingAutoHerschaling/Inschakeling", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "AfbeeldingAutoHerschaling/xSchaal", Soort::Getal, 256, 1, 10000, Buiten::Klem, 1},
        {VOORKEUREN, "AfbeeldingAutoHerschaling/ySchaal", Soort::Getal, 256, 1, 10000, Buiten::Klem, 1},
        {VOORKEUREN, "QueryVertragingTijd", Soort::Getal, 400, 0, 65535, Buiten::Standaard, 1},
        {VOORKEUREN, "ToonProjektToevoegingPaneel", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        {VOORKEUREN, "VerzamelingAchtergrondKleur", Soort::Kleur, kleur(240, 240, 240), 0, 0xFFFFFF, Buiten::Standaard, 1},
        {VOORKEUREN, "VerzamelingSLAchtergrondKleur", Soort::Kleur, kleur(100, 240, 100), 0, 0xFFFFFF, Buiten::Standaard, 1},
        {VOORKEUREN, "VerzamelingSavePointAchtergrondKleur", Soort::Kleur, kleur(255, 255, 50), 0, 0xFFFFFF,
         Buiten::Standaard, 1},
        {VOORKEUREN, "ProjektAchtergrondKleur", Soort::Kleur, kleur(255, 215, 0), 0, 0xFFFFFF, Buiten::Standaard, 1},
        {VOORKEUREN, "ProjektSLAchtergrondKleur", Soort::Kleur, kleur(50, 205, 50), 0, 0xFFFFFF, Buiten::Standaard, 1},
        {VOORKEUREN, "ProjektSavePointAchtergrondKleur", Soort::Kleur, kleur(255, 255, 50), 0, 0xFFFFFF,
         Buiten::Standaard, 1},
        // The lists are as long as the user made them, up to MAX_LIJST.
        {VOORKEUREN, "LeveranciersLabel%d", Soort::Tekst, 0, 0, 0, Buiten::Standaard, MAX_LIJST},
        {VOORKEUREN, "Leverancier%d", Soort::Tekst, 0, 0, 0, Buiten::Standaard, MAX_LIJST},
        // The writer stores 503 + the entry (502: none chosen); the reader
        // keeps it inside the list it read.
        {VOORKEUREN, "HuidigeLeverancier", Soort::Getal, 506, 503, 503 + MAX_LIJST - 1, Buiten::Klem, 1},
        {VOORKEUREN, "Zoekmachine%d", Soort::Tekst, 0, 0, 0, Buiten::Standaard, MAX_LIJST},
        {VOORKEUREN, "HuidigeZoekMachine", Soort::Getal, 10213, 10212, 10214, Buiten::Klem, 1},
        {BROWSER, "webBrowserXkoord", Soort::Getal, 0, -GROOT, GROOT, Buiten::Klem, 1},
        {BROWSER, "webBrowserYkoord", Soort::Getal, 0, -GROOT, GROOT, Buiten::Klem, 1},
        {BROWSER, "webBrowserXGrootte", Soort::Getal, MorvikWebBrowser::OPENINGS_BREEDTE, 100, GROOT, Buiten::Klem, 1},
        {BROWSER, "webBrowserYGrootte", Soort::Getal, MorvikWebBrowser::OPENINGS_HOOGTE, 100, GROOT, Buiten::Klem, 1},
        {BROWSER, "webBrowserGemaximaliseerd", Soort::Bool, 0, 0, 1, Buiten::Standaard, 1},
        // The bar-code manager's place, under the image viewer's key names.
        {STREEPJESKODE, "afbeeldingVertoningXkoord", Soort::Getal, 0, -GROOT, GROOT, Buiten::Klem, 1},
        {STREEPJESKODE, "afbeeldingVertoningYkoord", Soort::Getal, 0, -GROOT, GROOT, Buiten::Klem, 1},
        {OPERATIONEEL, "LaatstGebruikteZoekmethode", Soort::Getal, 1, 0, 2, Buiten::Standaard, 1},
        {OPERATIONEEL, "Splitters/hoofdSplitterSashY%d", Soort::Getal, 550, 0, GROOT, Buiten::Standaard, 3},
        // The splitter's height the sash above was placed at (0: unknown).
        {OPERATIONEEL, "Splitters/hoofdSplitterHoogteY%d", Soort::Getal, 0, 0, GROOT, Buiten::Standaard, 3},
        // The grid reads -1 as "fit to the label": no negative width is taken.
        {BREEDTEN, "Verzameling/Kolom%d_Breedte", Soort::Getal, 100, 0, GROOT, Buiten::Standaard, 14},
        {BREEDTEN, "Projekt/Kolom%d_Breedte", Soort::Getal, 100, 0, GROOT, Buiten::Standaard, 15},
    };

    wxString sleutelPad(const Sleutel& sleutel, int index)
    {
        wxString naam = wxString::FromUTF8(sleutel.naam);
        if (sleutel.aantal > 1)
            naam.Replace(wxS("%d"), wxString::Format(wxS("%d"), index));
        return wxString::FromUTF8(sleutel.groep) + wxS("/") + naam;
    }

    // A number key: its stored value within bounds, else per its rule;
    // missing or not a number gives the default.
    long leesGetal(wxConfigBase& config, const Sleutel& sleutel, long standaard, int index = 0)
    {
        wxString tekst;
        if (!config.Read(sleutelPad(sleutel, index), &tekst))
            return standaard;
        long long waarde = 0;
        if (!tekst.Trim().Trim(false).ToLongLong(&waarde))
            return standaard;
        if (waarde < sleutel.min || waarde > sleutel.max)
        {
            if (sleutel.buiten == Buiten::Standaard)
                return standaard;
            return waarde < sleutel.min ? sleutel.min : sleutel.max;
        }
        return static_cast<long>(waarde);
    }

    long leesGetal(wxConfigBase& config, Id id, int index = 0)
    {
        return leesGetal(config, sleutels[id], sleutels[id].standaard, index);
    }

    bool leesBool(wxConfigBase& config, Id id)
    {
        return leesGetal(config, id) != 0;
    }

    wxColour leesKleur(wxConfigBase& config, Id id)
    {
        const long w = leesGetal(config, id);
        return wxColour(static_cast<unsigned char>(w & 0xFF), static_cast<unsigned char>((w >> 8) & 0xFF),
                        static_cast<unsigned char>((w >> 16) & 0xFF));
    }

    wxString leesTekst(wxConfigBase& config, Id id, int index, const wxString& standaard)
    {
        return config.Read(sleutelPad(sleutels[id], index), standaard);
    }

    void schrijf(wxConfigBase& config, Id id, long waarde, int index = 0)
    {
        config.Write(sleutelPad(sleutels[id], index), waarde);
    }

    void schrijfKleur(wxConfigBase& config, Id id, const wxColour& k)
    {
        schrijf(config, id, k.IsOk() ? kleur(k.Red(), k.Green(), k.Blue()) : sleutels[id].standaard);
    }

    void schrijfTekst(wxConfigBase& config, Id id, int index, const wxString& waarde)
    {
        config.Write(sleutelPad(sleutels[id], index), waarde);
    }

    // An indexed list: names and templates from index 0 to the first
    // missing template. Nothing stored at all gives the defaults. A
    // template that is no web address becomes the default at its place (or
    // the placeholder past the defaults).
    void leesLijst(wxConfigBase& config, std::optional<Id> naamId, Id urlId, const wxArrayString& standaardNamen,
                   const wxArrayString& standaardURLs, wxArrayString& namen, wxArrayString& urls)
    {
        namen.clear();
        urls.clear();
        if (!config.HasEntry(sleutelPad(sleutels[urlId], 0)))
        {
            namen = standaardNamen;
            urls = standaardURLs;
            return;
        }
        for (int i = 0; i < MAX_LIJST && config.HasEntry(sleutelPad(sleutels[urlId], i)); ++i)
        {
            const size_t plek = static_cast<size_t>(i);
            const wxString standaardURL =
                plek < standaardURLs.size() ? standaardURLs[plek] : wxString(wxS("http://define this first"));
            const wxString url = leesTekst(config, urlId, i, standaardURL);
            urls.Add(MorvikVensterDBKonstanten::isWebURL(url) ? url : standaardURL);
            const wxString standaardNaam =
                plek < standaardNamen.size() ? standaardNamen[plek] : wxString::Format(_("Custom %d"), i + 1);
            namen.Add(naamId ? leesTekst(config, *naamId, i, standaardNaam) : standaardNaam);
        }
    }

    void wisLijst(wxConfigBase& config, std::initializer_list<Id> ids)
    {
        for (Id id : ids)
            for (int i = 0; i < MAX_LIJST && config.HasEntry(sleutelPad(sleutels[id], i)); ++i)
                config.DeleteEntry(sleutelPad(sleutels[id], i), false);
    }

    constexpr Id kleurSleutels[2][3] = {{KleurVerzameling, KleurVerzamelingSL, KleurVerzamelingSP},
                                        {KleurProjekt, KleurProjektSL, KleurProjektSP}};
}

void MorvikVensterDB::zetVinkje(int id, bool aan)
{
    if (wxMenuBar* balk = GetMenuBar())
    {
        if (wxMenuItem* item = balk->FindItem(id); item && item->IsCheckable())
            item->Check(aan);
    }
    // The main tool bar (10228) by id: it is made by the tool-bar step.
    for (wxWindow* venster : {FindWindow(10228), static_cast<wxWindow*>(invoerToolBar)})
    {
        auto* balk = dynamic_cast<wxToolBar*>(venster);
        if (balk && balk->FindById(id))
            balk->ToggleTool(id, aan);
    }
}

void MorvikVensterDB::leesInstellingen()
{
    using namespace MorvikVensterDBKonstanten;
    ZembrelWxConfig& config = *konfiguratie;

    // Switches, each with its menu check and tools.
    autoNieuweVersieControle = leesBool(config, AutoNieuweVersie);
    zetVinkje(10107, autoNieuweVersieControle.isAan());
    statischeQuery = leesBool(config, StatischeQuery);
    zetVinkje(wxID_STATIC, statischeQuery.isAan());
    if (statischZoekenKnop)
    {
        statischZoekenKnop->Show(statischeQuery.isAan());
        statischZoekenKnop->GetContainingSizer()->Layout();
    }
    onmiddelijkeDelete = leesBool(config, OnmiddelijkeDelete);
    zetVinkje(10116, onmiddelijkeDelete.isAan());
    // Without WebKit there is no browser to show: switch, item and tool
    // stay off (and the next exit stores it so).
    gebruikBrowser = leesBool(config, GebruikBrowser) && isWebBrowserBeschikbaar();
    zetVinkje(10203, gebruikBrowser.isAan());
    gebruikAfbeeldingVertoning = leesBool(config, GebruikAfbeeldingVertoning);
    zetVinkje(10204, gebruikAfbeeldingVertoning.isAan());
    gebruikMaakStreepjeskode = leesBool(config, GebruikMaakStreepjeskode);
    zetVinkje(10205, gebruikMaakStreepjeskode.isAan());
    veldenSchoonNaToevoeging = leesBool(config, VeldenSchoon);
    zetVinkje(10117, veldenSchoonNaToevoeging.isAan());
    genereerAutoOnderdeelNummer = leesBool(config, GenereerNummer);
    zetVinkje(10120, genereerAutoOnderdeelNummer.isAan());
    sorteerOpPopulariteit = leesBool(config, SorteerPopulariteit);
    zetVinkje(10118, sorteerOpPopulariteit.isAan());
    applikatie->zetVasteWaardeSortering(sorteerOpPopulariteit.isAan() ? 4 : 1);
    autoToewijzing->SetValue(leesBool(config, AutoToewijzing));
    zetVinkje(10132, applikatie->geefToolTipsAan() == Schakelaar::AAN);

    // The sizing mode picks one of four radio items: anything else is 1.
    kolomAanpassing = static_cast<int32_t>(leesGetal(config, KolomAanpassing));
    zetVinkje(10110 + kolomAanpassing, true);
    autoOverslaanSchalingVanGroteKolommenRijen = leesBool(config, OverslaanSchaling);
    zetVinkje(10114, autoOverslaanSchalingVanGroteKolommenRijen.isAan());
    maxCelTekstLengte = static_cast<uint32_t>(leesGetal(config, CelTekstLengte));
    AutoInvoerStreepjesModeIsPositief = leesBool(config, StreepjesPositief);
    morvikToonPolariteit(polariteitKnop, AutoInvoerStreepjesModeIsPositief.isAan());
    AutoStreepjeskodeMode = leesBool(config, StreepjesMode);
    zetVinkje(10121, AutoStreepjeskodeMode.isAan());

    const bool universeel = leesBool(config, UniverseleDeskriptoren);
    zetVinkje(10119, universeel);
    applikatie->zetUniverseleDeskriptoren(universeel ? 1 : 0);
    zetVasteWaardenKleuren(universeel);

    const bool hoofdletter = leesBool(config, Hoofdletter);
    zetVinkje(10241, hoofdletter);
    gridBasis->zetHoofdletterGevoelig(hoofdletter ? 1 : 0);
    applikatie->zetHoofdletterGevoelig(hoofdletter);
    // A missing key means off: the writer stores both keys together.
    const bool exact = leesBool(config, Exact);
    zetVinkje(10242, exact);
    gridBasis->zetExakteOvereenkomst(exact ? 1 : 0);
    applikatie->zetExacteOvereenkomst(exact);

    AfbeeldingAutoHerschaling = leesBool(config, HerschalingAan);
    zetVinkje(10131, AfbeeldingAutoHerschaling.isAan());
    toonHerschalingStand();
    herschalingBreedte = static_cast<int32_t>(leesGetal(config, HerschalingX));
    herschalingHoogte = static_cast<int32_t>(leesGetal(config, HerschalingY));

    // A delay outside 0..65535 is not a delay this program wrote: 400.
    // Inside, the bounded value wraps it into its range (1500 gives 499),
    // and its low 16 bits start the average.
    const long vertraging = leesGetal(config, QueryVertraging);
    queryVertraging.zet(static_cast<int32_t>(vertraging));
    opgeslagenQueryVertraging = queryVertraging.geefWaarde();
    queryTijdGemiddelde.initialiseer(static_cast<uint16_t>(vertraging & 0xFFFF));

    ToonProjektToevoegingPaneel = leesBool(config, ToonToewijzing);
    zetVinkje(10233, ToonProjektToevoegingPaneel.isAan());
    // The panel as the switch says, so that the tool's first click changes it.
    zetToewijzingsPaneel(!ToonProjektToevoegingPaneel.isAan());

    // The grid font: an unusable stored description leaves the grid's own.
    // Nothing stored leaves it too: the reader's colour default (0, black)
    // would otherwise replace the grid's text colour on a first start.
    wxFontData fontData;
    fontData.SetInitialFont(grid->GetDefaultCellFont());
    if (config.HasEntry(wxS("/Voorkeuren/Font/InheemseBeschrijving")) &&
        konfiguratie->leesFont(wxS("/Voorkeuren"), fontData) == 0 && fontData.GetChosenFont().IsOk())
    {
        grid->SetDefaultCellFont(fontData.GetChosenFont());
        if (config.HasEntry(wxS("/Voorkeuren/Kleur")))
            grid->SetDefaultCellTextColour(fontData.GetColour());
        pasGridHoogtesAan();
    }

    for (int view = 0; view < 2; ++view)
        for (int index = 0; index < 3; ++index)
            gridBasis->zetAchtergrondKleur(view, leesKleur(config, kleurSleutels[view][index]), index);
    toewijzingsKader->SetBackgroundColour(leesKleur(config, KleurProjekt));

    // Suppliers and engines: the lists as stored, to the first missing
    // template (the defaults only when nothing was stored); templates must
    // stay web addresses.
    wxArrayString leveranciers;
    leesLijst(config, LeverancierLabel, LeverancierURL, standaardLeveranciers(), standaardLeverancierURLs(),
              leveranciers, leverancierURLs);
    leverancierKeuze->Set(leveranciers);
    huidigeLeverancier = std::clamp<int32_t>(
        static_cast<int32_t>(leesGetal(config, HuidigeLeverancier)) - ID_EERSTE_LEVERANCIER, 0,
        std::max<int32_t>(0, static_cast<int32_t>(leveranciers.size()) - 1));
    if (!leveranciers.empty())
        leverancierKeuze->SetSelection(huidigeLeverancier);

    wxArrayString machines;
    leesLijst(config, std::nullopt, ZoekMachine, MorvikVensterDBKonstanten::zoekMachineNamen(), standaardZoekMachineURLs(), machines,
              zoekMachineURLs);
    // The three engines always have a template each.
    for (size_t i = zoekMachineURLs.size(); i < AANTAL_ZOEKMACHINES; ++i)
        zoekMachineURLs.Add(standaardZoekMachineURLs()[i]);
    zetZoekMachineIcoon(static_cast<int32_t>(leesGetal(config, HuidigeZoekMachine) - ID_ZOEKMACHINE_GOOGLE));

    // The browser window's place, by default the main window's when the
    // browser opens (the main window has none of its own yet).
    const bool browserPlaats = config.HasEntry(sleutelPad(sleutels[BrowserX], 0)) &&
                               config.HasEntry(sleutelPad(sleutels[BrowserY], 0));
    webBrowserPlek.zet(wxRect(browserPlaats ? wxPoint(static_cast<int>(leesGetal(config, BrowserX)),
                                                      static_cast<int>(leesGetal(config, BrowserY)))
                                            : wxDefaultPosition,
                              wxSize(static_cast<int>(leesGetal(config, BrowserBreedte)),
                                     static_cast<int>(leesGetal(config, BrowserHoogte)))),
                       leesBool(config, BrowserMaximaal));
    // The manager keeps only its place; its size is its own.
    const wxPoint hier = GetPosition();
    streepjesKodeBeheerPlek.zet(wxRect(static_cast<int>(leesGetal(config, sleutels[StreepjesKodeX], hier.x)),
                                       static_cast<int>(leesGetal(config, sleutels[StreepjesKodeY], hier.y)), 0, 0));

    // The search page and the sash kept for each page.
    zoekMethode = static_cast<int32_t>(leesGetal(config, Zoekmethode));
    for (int i = 0; i < sleutels[Sash].aantal; ++i)
    {
        sashPosities[static_cast<size_t>(i)] = static_cast<int32_t>(leesGetal(config, Sash, i));
        sashHoogten[static_cast<size_t>(i)] = static_cast<int32_t>(leesGetal(config, SashHoogte, i));
        sashBewaard[static_cast<size_t>(i)] = config.HasEntry(sleutelPad(sleutels[Sash], i));
    }

    verzamelingKolomBreedten.clear();
    for (int i = 0; i < sleutels[VerzamelingBreedte].aantal; ++i)
        verzamelingKolomBreedten.push_back(static_cast<int32_t>(leesGetal(config, VerzamelingBreedte, i)));
    projektKolomBreedten.clear();
    for (int i = 0; i < sleutels[ProjektBreedte].aantal; ++i)
        projektKolomBreedten.push_back(static_cast<int32_t>(leesGetal(config, ProjektBreedte, i)));
    // Without stored widths the first rows shown give them.
    verzamelingBreedtenBewaard = config.HasEntry(sleutelPad(sleutels[VerzamelingBreedte], 0));
    projektBreedtenBewaard = config.HasEntry(sleutelPad(sleutels[ProjektBreedte], 0));

    const wxString pad = config.GetPath();
    config.SetPath(wxString::FromUTF8(GESCHIEDENIS));
    bestandGeschiedenis.Load(config);
    config.SetPath(pad);
}

void MorvikVensterDB::slaOpInstellingen()
{
    ZembrelWxConfig& config = *konfiguratie;

    schrijf(config, AutoNieuweVersie, autoNieuweVersieControle.isAan());
    schrijf(config, StatischeQuery, statischeQuery.isAan());
    schrijf(config, OnmiddelijkeDelete, onmiddelijkeDelete.isAan());
    schrijf(config, GebruikBrowser, gebruikBrowser.isAan());
    schrijf(config, GebruikAfbeeldingVertoning, gebruikAfbeeldingVertoning.isAan());
    schrijf(config, GebruikMaakStreepjeskode, gebruikMaakStreepjeskode.isAan());
    schrijf(config, VeldenSchoon, veldenSchoonNaToevoeging.isAan());
    schrijf(config, GenereerNummer, genereerAutoOnderdeelNummer.isAan());
    schrijf(config, SorteerPopulariteit, sorteerOpPopulariteit.isAan());
    schrijf(config, AutoToewijzing, autoToewijzing->GetValue());
    schrijf(config, KolomAanpassing, kolomAanpassing);
    schrijf(config, OverslaanSchaling, autoOverslaanSchalingVanGroteKolommenRijen.isAan());
    schrijf(config, CelTekstLengte, static_cast<long>(maxCelTekstLengte));
    schrijf(config, StreepjesPositief, AutoInvoerStreepjesModeIsPositief.isAan());
    schrijf(config, StreepjesMode, AutoStreepjeskodeMode.isAan());
    schrijf(config, UniverseleDeskriptoren, invoerToolBar->GetToolState(10119));
    schrijf(config, Hoofdletter, applikatie->isHoofdletterGevoelig());
    schrijf(config, Exact, applikatie->isExacteOvereenkomst());
    schrijf(config, HerschalingAan, AfbeeldingAutoHerschaling.isAan());
    schrijf(config, HerschalingX, herschalingBreedte);
    schrijf(config, HerschalingY, herschalingHoogte);
    schrijf(config, QueryVertraging, queryVertraging.geefWaarde());
    schrijf(config, ToonToewijzing, ToonProjektToevoegingPaneel.isAan());

    wxFontData fontData;
    fontData.SetChosenFont(grid->GetDefaultCellFont());
    fontData.SetColour(grid->GetDefaultCellTextColour());
    fontData.SetEncoding(grid->GetDefaultCellFont().GetEncoding());
    config.schrijfFont(wxS("/Voorkeuren"), fontData);

    for (int view = 0; view < 2; ++view)
        for (int index = 0; index < 3; ++index)
            schrijfKleur(config, kleurSleutels[view][index], gridBasis->geefAchtergrondKleur(view, index));

    // The old lists go first: a shorter list must not come back longer.
    wisLijst(config, {LeverancierLabel, LeverancierURL});
    for (unsigned i = 0; i < leverancierKeuze->GetCount() && i < leverancierURLs.size() && i < MAX_LIJST; ++i)
    {
        schrijfTekst(config, LeverancierLabel, static_cast<int>(i), leverancierKeuze->GetString(i));
        schrijfTekst(config, LeverancierURL, static_cast<int>(i), leverancierURLs[i]);
    }
    const int gekozen = leverancierKeuze->GetSelection();
    schrijf(config, HuidigeLeverancier, ID_EERSTE_LEVERANCIER + (gekozen == wxNOT_FOUND ? -1 : gekozen));
    wisLijst(config, {ZoekMachine});
    for (size_t i = 0; i < zoekMachineURLs.size() && i < MAX_LIJST; ++i)
        schrijfTekst(config, ZoekMachine, static_cast<int>(i), zoekMachineURLs[i]);
    schrijf(config, HuidigeZoekMachine, ID_ZOEKMACHINE_GOOGLE + std::clamp<int32_t>(huidigeZoekMachine, 0, 2));

    // Never opened: the main window's place, as it would have opened there.
    const wxRect browserPlek = webBrowserPlek.geefPlek();
    const wxPoint browserPlaats = webBrowserPlek.heeftPlaats() ? browserPlek.GetPosition() : GetPosition();
    schrijf(config, BrowserX, browserPlaats.x);
    schrijf(config, BrowserY, browserPlaats.y);
    schrijf(config, BrowserBreedte, browserPlek.width);
    schrijf(config, BrowserHoogte, browserPlek.height);
    schrijf(config, BrowserMaximaal, webBrowserPlek.isGemaximaliseerd());
    const wxPoint streepjesKodePlek = geefStreepjesKodeBeheerPositie();
    schrijf(config, StreepjesKodeX, streepjesKodePlek.x);
    schrijf(config, StreepjesKodeY, streepjesKodePlek.y);

    const int pagina = zoekNotebook->GetSelection();
    if (pagina >= 0 && pagina < 3)
        zoekMethode = pagina;
    schrijf(config, Zoekmethode, std::clamp<int32_t>(zoekMethode, 0, 2));
    // Only a sash the user placed is stored, with the height it was placed
    // at; the others follow the window, so the page shows whole at the
    // next start at any size (where the sash stands now is where this
    // run's sizes put it).
    for (int i = 0; i < sleutels[Sash].aantal; ++i)
        if (sashBewaard[static_cast<size_t>(i)])
        {
            schrijf(config, Sash, sashPosities[static_cast<size_t>(i)], i);
            schrijf(config, SashHoogte, sashHoogten[static_cast<size_t>(i)], i);
        }
        else
        {
            config.DeleteEntry(sleutelPad(sleutels[Sash], i), false);
            config.DeleteEntry(sleutelPad(sleutels[SashHoogte], i), false);
        }
    // Widths nothing measured yet stay unwritten, so the first rows shown
    // still give them.
    if (verzamelingBreedtenBewaard)
        for (size_t i = 0; i < verzamelingKolomBreedten.size() && i < static_cast<size_t>(sleutels[VerzamelingBreedte].aantal); ++i)
            schrijf(config, VerzamelingBreedte, verzamelingKolomBreedten[i], static_cast<int>(i));
    if (projektBreedtenBewaard)
        for (size_t i = 0; i < projektKolomBreedten.size() && i < static_cast<size_t>(sleutels[ProjektBreedte].aantal); ++i)
            schrijf(config, ProjektBreedte, projektKolomBreedten[i], static_cast<int>(i));

    const wxString pad = config.GetPath();
    config.SetPath(wxString::FromUTF8(GESCHIEDENIS));
    bestandGeschiedenis.Save(config);
    config.SetPath(pad);

    applikatie->slaVensterGeometrieOp();
    config.Flush();
}
