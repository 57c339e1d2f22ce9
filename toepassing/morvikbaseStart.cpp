// Starting and stopping the application's work on an opened database.

#include "morvikbase.h"
#include "desktopFunkties.h"

#include "desktopLog.h"
#include "desktopVersie.h"
#include "morvikSchema.h"
#include "zembrelWxConfig.h"

#include <wx/msgdlg.h>

#include <algorithm>

namespace
{
    // The most recent program version that wrote a row of the daily overview,
    // compared by number: the text maximum would put 3.9.2 above 3.10.0.
    wxString geefNieuwsteVersie(SQLite3Basis& db)
    {
        wxString nieuwste;
        const wxArrayString versies = db.leesTekstKolom(MorvikSchema::databaseOverzichtZicht, wxS("morvikversie"),
                                                        wxEmptyString, 0, true);
        for (const wxString& versie : versies)
            if (nieuwste.empty() || MorvikApplikatie::vergelijkVersies(versie, nieuwste) > 0)
                nieuwste = versie;
        return nieuwste;
    }

    // Every refresh of the grid reads the whole view: with a page cache as
    // large as the file (within a bound) the next read finds its pages in
    // memory. A small file keeps SQLite's own size.
    void zetPaginaCache(SQLite3Basis& db)
    {
        const long long standaardKB = 2000;
        const long long paginas = db.executeScalar(wxS("pragma page_count"));
        const long long paginaGrootte = db.executeScalar(wxS("pragma page_size"));
        if (paginas <= 0 || paginaGrootte <= 0)
            return;
        const long long bestandKB = paginas * paginaGrootte / 1024 + 1;
        if (bestandKB <= standaardKB)
            return;
        db.execute(wxString::Format(wxS("pragma cache_size=-%lld"), std::min(bestandKB, MorvikApplikatie::PAGINA_CACHE_GRENS_KB)));
    }
}

int MorvikApplikatie::vergelijkVersies(const wxString& a, const wxString& b)
{
    return DesktopVersie::vergelijk(a, b);
}

int MorvikApplikatie::startDatabase()
{
    if (!isOpen())
    {
        DLOG_BERICHT("MorvikApplikatie::startDatabase")("%s", _("No database was opened."));
        return 2;
    }
    const int gebruik = controleerGelijktijdigGebruik();
    if (gebruik == 2 || gebruik == NIET_GEOPEND)
        return gebruik;
    // Part numbers handed out and not stored belong to the start before.
    uitgegevenStreepjesKodes.clear();

    // A failure here leaves the daily overview for the views made below; the
    // settings table decides whether the start goes on.
    maakOverzichtTabel();
    zetPaginaCache(*this);

    int resultaat = maakAlgemeneConfigTabel();
    if (resultaat != 0)
        return resultaat;

    const wxString huidigeVersie = geefVersieTekst(false);
    const wxString opgeslagenVersie = geefNieuwsteVersie(*this);
    if (!opgeslagenVersie.empty() && vergelijkVersies(opgeslagenVersie, huidigeVersie) > 0)
    {
        const wxString bericht = _("The database you are trying to open was created or modified with a version of Morvik") +
                                 wxS(" (") + opgeslagenVersie + wxS(") ") + _("that is newer than the current version") +
                                 wxS(" (") + huidigeVersie + wxS(").\n") + _("Do you still want to open it?");
        if (!DesktopFunkties::vraagJa(bericht, _("Warning about version compatability"),
                                      wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, geefHoofdVenster()))
            return 1;
    }

    initToepassingSoortenTabel();

    if (maakVasteWaardeTabellen() == 2)
        return 2;
    if (maakVerzamelingenTabel() == 2)
        return 2;
    maakAfbeeldingCacheTabel();

    resultaat = startVerzamelingObjekten();
    if (resultaat == 2)
        return 2;
    if (resultaat == 1)
        meldInterneWijziging();

    if (maakProjektenTabel() == 2)
        return 2;
    resultaat = maakUitgevoerdTabel();
    if (resultaat != 0)
        return resultaat;

    resultaat = maakAlleVerzamelingenZicht(false);
    if (resultaat == 2)
        return 2;
    if (resultaat == 1)
        meldInterneWijziging();

    const DBOverzicht overzicht = leesDBOverzicht();
    if (vbsInstellingControle)
        vbsInstellingControle(overzicht.versieBeheerSoort);

    maakHitLijstZichten();
    startProjektObjekten();

    resultaat = maakAlleProjektenZicht(false);
    if (resultaat == 2)
        return 2;
    if (resultaat == 1)
        meldInterneWijziging();
    resultaat = maakProjektGebruikZicht(false);
    if (resultaat != 0)
        return resultaat;

    geefConfig()->SetPath(wxS("/Operationeel/"));
    // What was current when the file was last stopped; a collection or
    // project that is gone by now simply stays unselected.
    selecteerProjekt(0, overzicht.LaatstGebruiktProjekt);
    selecteerVerzameling(0, overzicht.LaatstGebruikteVerzameling);

    controleerSynchroonModus();
    // From here every command's work is committed when the next one begins.
    zetSavepoint(1, wxEmptyString);
    return 0;
}

int MorvikApplikatie::stopDatabase()
{
    // A file replaced under us gets no row of ours, nor one another
    // program's lock keeps out.
    if (!isBestandVervangen() && !isSlotOpgegeven() && schrijfDBOverzicht() == 2)
        return 2;
    wisHuidigeVerzameling();
    wisHuidigProjekt();
    // The next file gets its own creation date, never this one's.
    databaseMaakDatum = wxDateTime();
    geefAlleSavepointsVrij();
    return 0;
}

int MorvikApplikatie::stofzuigDatabase()
{
    const int resultaat = commitTransaktie();
    if (resultaat != 0)
        return resultaat;
    return stofzuig();
}
