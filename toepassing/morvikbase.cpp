// The application object: construction, destruction, exit and the small
// accessors.

#include "morvikbase.h"
#include "desktopFTP.h"

#include "desktopLog.h"
#include "morvikNoodStop.h"
#include "morvikSchema.h"

#include <wx/cshelp.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>

MorvikVensterDB* hoofdVenster = nullptr;

wxIMPLEMENT_ABSTRACT_CLASS(MorvikApplikatie, wxEvtHandler);

// The toolkit creates the application object through this; the program's
// entry point (main) lives beside it in the program's own source.
wxIMPLEMENT_APP_NO_MAIN(MorvikApplikatie);

namespace
{
    const wxString VOORKEUREN_GROEP = wxS("/Voorkeuren");
    const wxString PANEEL_KLEUR_SLEUTEL = wxS("/Voorkeuren/panelenAchtergrondKleur");
    // How long the end of the program waits for update workers.
    const uint32_t WERKER_EINDE_MS = 3000;

    void vulAfbeeldingKaarten()
    {
        // Keys are lower case: the lookup lowers the extension it is given.
        MorvikSchema::AfbeeldingTypeKaart& typen = MorvikSchema::afbeeldingTypen();
        typen[wxS("png")] = wxBITMAP_TYPE_PNG;
        typen[wxS("jpeg")] = wxBITMAP_TYPE_JPEG;
        typen[wxS("jpg")] = wxBITMAP_TYPE_JPEG;
        typen[wxS("tga")] = wxBITMAP_TYPE_TGA;
        typen[wxS("tif")] = wxBITMAP_TYPE_TIFF;
        typen[wxS("tiff")] = wxBITMAP_TYPE_TIFF;
        typen[wxS("gif")] = wxBITMAP_TYPE_GIF;

        MorvikSchema::AfbeeldingExtensieKaart& extensies = MorvikSchema::afbeeldingExtensies();
        extensies[wxBITMAP_TYPE_PNG] = wxS("png");
        extensies[wxBITMAP_TYPE_JPEG] = wxS("jpg");
        extensies[wxBITMAP_TYPE_TGA] = wxS("tga");
        extensies[wxBITMAP_TYPE_TIFF] = wxS("tif");
        extensies[wxBITMAP_TYPE_GIF] = wxS("gif");
    }
}

MorvikApplikatie::MorvikApplikatie()
    : SQLite3App(wxS("Morvik"), wxS("dbmk")),
      hulpController(nullptr),
      hulpAanbieder(nullptr),
      vasteWaardeSortering(4),
      terminalLogDoel(nullptr),
      terminalModus(false)
{
    valuta.leesConfig(geefConfig(), VOORKEUREN_GROEP);

    // Stored as 0x00BBGGRR.
    long kleur = geefConfig()->ReadLong(PANEEL_KLEUR_SLEUTEL, STANDAARD_PANEEL_KLEUR);
    panelenAchtergrondKleur.Set(static_cast<unsigned char>(kleur & 0xFF), static_cast<unsigned char>((kleur >> 8) & 0xFF),
                                static_cast<unsigned char>((kleur >> 16) & 0xFF), wxALPHA_OPAQUE);

    vasteWaardeTabellen.Add(MorvikSchema::verpakkingenTabel);
    vasteWaardeTabellen.Add(MorvikSchema::fabrikantenTabel);
    vasteWaardeTabellen.Add(MorvikSchema::lokatiesTabel);
    vasteWaardeSoorten.Add(wxS("verpakking"));
    vasteWaardeSoorten.Add(wxS("fabrikant"));
    vasteWaardeSoorten.Add(wxS("lokatie"));

    vulAfbeeldingKaarten();
    maakKomponentKolommen();
    maakProjektKolommen();
}

MorvikApplikatie::~MorvikApplikatie()
{
    schrijfVoorkeuren();
}

void MorvikApplikatie::schrijfVoorkeuren()
{
    valuta.schrijfConfig(geefConfig(), VOORKEUREN_GROEP);
    long kleur = static_cast<long>(panelenAchtergrondKleur.Blue()) * 65536 +
                 static_cast<long>(panelenAchtergrondKleur.Green()) * 256 + panelenAchtergrondKleur.Red();
    geefConfig()->Write(PANEEL_KLEUR_SLEUTEL, kleur);
}

int MorvikApplikatie::OnExit()
{
    MorvikNoodStop::voortgang();
    // Every update worker has been let go by now: it ends at its client's
    // next look (within a second), neither its goodbye to the server nor a
    // name look-up under way is waited for, and the toolkit it logs
    // through is not taken down under it. One that is still working after
    // a few seconds is left behind and stays out of the toolkit.
    ZembrelDesktopFTPThread::wachtOpEinde(WERKER_EINDE_MS);
    wxHelpProvider::Set(nullptr);
    delete hulpAanbieder;
    hulpAanbieder = nullptr;
    delete hulpController;
    hulpController = nullptr;
    SQLite3App::OnExit();
    return 0;
}

void MorvikApplikatie::wisHuidigeVerzameling()
{
    huidigeVerzamelingNaam.clear();
    huidigeVerzamelingZicht.clear();
}

void MorvikApplikatie::wisHuidigProjekt()
{
    huidigProjektNaam.clear();
    huidigProjektZicht.clear();
}

void MorvikApplikatie::kiesAlleVerzamelingen()
{
    huidigeVerzamelingNaam = MorvikSchema::alleKompTabellen;
    huidigeVerzamelingZicht = MorvikSchema::verzamelingTotaalOverZichtZicht;
    komponentenKolomIndex.clear();
}

void MorvikApplikatie::kiesAlleProjekten()
{
    huidigProjektNaam = MorvikSchema::alleProjektTabellen;
    huidigProjektZicht = MorvikSchema::projektTotaalOverZichtZicht;
}

bool MorvikApplikatie::zijnAlleVerzamelingenGekozen() const
{
    return huidigeVerzamelingNaam == MorvikSchema::alleKompTabellen;
}

bool MorvikApplikatie::zijnAlleProjektenGekozen() const
{
    return huidigProjektNaam == MorvikSchema::alleProjektTabellen;
}

bool MorvikApplikatie::isVerzamelingGekozen() const
{
    return isOpen() && !huidigeVerzamelingNaam.empty();
}

bool MorvikApplikatie::isProjektGekozen() const
{
    return isOpen() && !huidigProjektNaam.empty();
}

int MorvikApplikatie::zetPanelenAchtergrondKleur(const wxColour& kleur)
{
    panelenAchtergrondKleur = kleur;
    return 0;
}

void MorvikApplikatie::zetValuta(const Valuta& nieuw)
{
    valuta = nieuw;
}

int MorvikApplikatie::geefAantalProjekten()
{
    return geefAantalRijen(MorvikSchema::projektenTabel);
}

int MorvikApplikatie::geefAantalVerzamelingen()
{
    return geefAantalRijen(MorvikSchema::verzamelingenTabel);
}

wxString MorvikApplikatie::geefBeschikbaarheidTekst(int index)
{
    if (index < 0 || index >= static_cast<int>(MorvikSchema::beschikbaarheidTeksten.size()))
        index = MorvikSchema::BESCHIKBAAR_ONBEKEND;
    return MorvikSchema::beschikbaarheidTeksten[static_cast<size_t>(index)];
}

wxBitmapType MorvikApplikatie::geefAfbeeldingType(const wxString& extensie)
{
    const MorvikSchema::AfbeeldingTypeKaart& typen = MorvikSchema::afbeeldingTypen();
    auto gevonden = typen.find(extensie.Lower());
    return gevonden == typen.end() ? wxBITMAP_TYPE_INVALID : gevonden->second;
}

wxString MorvikApplikatie::geefAfbeeldingExtensie(wxBitmapType type)
{
    const MorvikSchema::AfbeeldingExtensieKaart& extensies = MorvikSchema::afbeeldingExtensies();
    auto gevonden = extensies.find(static_cast<int>(type));
    return gevonden == extensies.end() ? wxString() : gevonden->second;
}

wxString MorvikApplikatie::geefKompZichtKolomLijst(const wxString& scheiding) const
{
    wxString lijst;
    for (size_t i = 0; i < kompZichtKolommen.size(); ++i)
    {
        if (i)
            lijst += scheiding;
        lijst += kompZichtKolommen[i];
    }
    return lijst;
}

int MorvikApplikatie::slaOpInstellingen()
{
    schrijfAfsluitGegevens();
    schrijfConfiguratie();
    // "Store settings now" keeps the currency and the panel colour too: a
    // run that ends without its destructor would lose them.
    schrijfVoorkeuren();
    return 0;
}

void MorvikApplikatie::meldInterneWijziging()
{
    DLOG_WAARSCHUWING("MorvikApplikatie::startDatabase")
        ("%s", _("The database was modified internally. This is not an error, but a restart of the database may be necessary."));
}

int MorvikApplikatie::binnenSavepoint(const wxString& naam, const std::function<int()>& werk)
{
    const wxString savepoint = maakNaamLiteraal(naam);
    int resultaat = executeEnkel(wxS("savepoint ") + savepoint);
    if (resultaat != 0)
        return resultaat;
    resultaat = werk();
    if (resultaat != 0)
    {
        executeEnkel(wxS("rollback to ") + savepoint);
        executeEnkel(wxS("release ") + savepoint);
        return resultaat;
    }
    resultaat = executeEnkel(wxS("release ") + savepoint);
    if (resultaat != 0)
    {
        // A release that fails (a deferred constraint, say) keeps the save
        // point open; take the work back out rather than leave it half.
        executeEnkel(wxS("rollback to ") + savepoint);
        executeEnkel(wxS("release ") + savepoint);
    }
    return resultaat;
}

int MorvikApplikatie::voerOpdrachtUit(const wxString& naam, const std::function<int()>& werk)
{
    const int begin = beginTransaktie();
    if (begin != 0)
        return begin;
    return binnenSavepoint(naam, werk);
}
