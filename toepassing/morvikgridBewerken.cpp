// Cell edits written back through the data operations, one rule per
// column. Nothing here reloads the grid directly: the toolkit is still
// ending the edit when SetValue runs, and a reload would move its current
// cell under it; reloads are queued with CallAfter.

#include "morvikgrid.h"

#include "desktopFunkties.h"
#include "desktopGetalVorm.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace
{
    wxString tussen(const wxString& tekst)
    {
        return DesktopFunkties::zetTussenAanhalingstekens(tekst, true);
    }

    // A cell that cannot take the text; for a number, with the form it
    // must have.
    void meldGeenGetal(const MorvikGridBasis& grid, int rij, int kolom, const wxString& tekst, const wxString& vorm)
    {
        wxString bericht = _("The cell located on column") + tussen(grid.geefKolomTitel(kolom)) + wxS(", ") +
                           wxString::Format(_("row %d cannot be changed to"), rij + 1) + tussen(tekst);
        if (!vorm.empty())
            bericht = bericht.Trim() + wxS(". ") + vorm;
        DLOG_FOUT("MorvikGridBasis::SetValue")("%s", bericht);
    }
}

// The entry the descriptor editors offer for a value not in the list yet.
const wxString& morvikNieuweWaardeKeuze()
{
    static const wxString keuze = _("Add new ...");
    return keuze;
}

void MorvikGridBasis::meldNietVeranderbaar(int rij, int kolom, const wxString& tekst)
{
    meldGeenGetal(*this, rij, kolom, tekst, wxString());
}

void MorvikGridBasis::meldNietWisbaar(int rij, int kolom)
{
    DLOG_FOUT("MorvikGridBasis::SetValue")
    ("%s", _("The cell located on column") + tussen(geefKolomTitel(kolom)) + wxS(", ") +
               wxString::Format(_("row %d cannot be cleared."), rij + 1));
}

// A count typed into a cell: the whole text a whole number in the locale's
// form (the one the refusal names, grouped or not), below 0 taken as 0.
// False when it cannot be read (reported) or equals the stored one.
bool MorvikGridBasis::leesAantalCel(int rij, int kolom, const wxString& tekst, int64_t huidig, int64_t& waarde)
{
    // Whatever editor the cell has, an empty text or letters never become 0.
    if (tekst.empty())
    {
        meldNietWisbaar(rij, kolom);
        return false;
    }
    int64_t gelezen = 0;
    if (!DesktopFunkties::leesGeheelStil(tekst, gelezen))
    {
        meldGeenGetal(*this, rij, kolom, tekst, DesktopFunkties::geefGetalVorm(false));
        return false;
    }
    waarde = std::max<int64_t>(gelezen, 0);
    if (waarde == huidig)
        return false;
    // The cell shows a count another program stored past the largest as
    // it is; a number typed past it is refused and says the largest.
    if (waarde > MorvikKomponentHulp::grootsteAantal)
    {
        meldGeenGetal(*this, rij, kolom, tekst,
                      MorvikKomponentHulp::aantalTekst(MorvikKomponentHulp::grootsteAantal) + wxS(" ") +
                          _("is the largest quantity an item can hold."));
        return false;
    }
    return true;
}

void MorvikGridBasis::SetValue(int row, int col, const wxString& value)
{
    gewijzigd = false;
    if (!database || !database->isOpen())
        return;
    if (database->isAlleenLezen())
    {
        DLOG_WAARSCHUWING("MorvikGridBasis::SetValue")
        ("%s", _("You cannot edit the database, because it was opened in read-only mode."));
        return;
    }
    // Only rows the grid holds: another row's record would change another item.
    if (controleerRij(row) != 0)
        return;
    if (modus == 0)
        bewerkVerzamelingCel(row, col, value);
    else if (modus == 1)
        bewerkProjektCel(row, col, value);
}

void MorvikGridBasis::bewerkVerzamelingCel(int rij, int kolom, const wxString& celTekst)
{
    // GetValue pads the collection and descriptor texts; the same text
    // coming back (copied from the grid and pasted) means the bare value,
    // not a new descriptor that ends in blanks.
    wxString tekst = celTekst;
    const wxString& staart = deskriptorStaart();
    if ((kolom == 0 || kolom == 2 || kolom == 4 || kolom == 7) && tekst.EndsWith(staart))
        tekst.RemoveLast(staart.length());
    const Komponent oud = komponentRijen[static_cast<size_t>(rij)];
    Komponent nieuw = oud;
    const int32_t begin = batchModus ? 0 : 1;

    auto vervang = [&](bool nieuweWaarde) {
        if (applikatie->vervang(oud, nieuw, begin) != 0)
            return;
        // While the new-value dialog was open the rows may have been loaded
        // again: the item is looked up by its key, not by its old row.
        const int doelRij = nieuweWaarde ? vindKomponent(oud) : rij;
        if (doelRij >= 0)
            vervangKomponent(doelRij, nieuw);
        if (nieuweWaarde && hoofdVenster)
            roepLaterAan([venster = hoofdVenster] { venster->verversGridEnLijsten(); });
        gewijzigd = true;
    };
    auto tekstVeld = [&](const wxString& huidig, auto zet) {
        if (tekst == huidig)
            return;
        zet(tekst);
        vervang(false);
    };
    auto deskriptor = [&](const wxString& huidig, auto zet) {
        if (tekst == huidig)
            return;
        if (tekst == wxGetTranslation(morvikNieuweWaardeKeuze()))
        {
            wxWindow* ouder = hoofdVenster ? hoofdVenster->geefDialoogOuder() : wxTheApp->GetTopWindow();
            wxTextEntryDialog dialoog(ouder, _("Please add a new value"),
                                      _("Adding a new field value for") + wxS(" ") + geefKolomTitel(kolom),
                                      wxEmptyString, wxOK | wxCANCEL | wxCENTRE);
            if (dialoog.ShowModal() != wxID_OK)
                return;
            zet(dialoog.GetValue());
            vervang(true);
            return;
        }
        zet(tekst);
        vervang(false);
    };

    switch (kolom)
    {
    case 0:
    {
        if (tekst == _("All collections together"))
        {
            DLOG_FOUT("MorvikGridBasis::SetValue")("%s", _("An item cannot be moved to the general overview"));
            return;
        }
        if (tekst == wxString(oud.verzamelingLabel))
            return;
        const Verzameling doel = applikatie->geefVerzameling(1, tekst, false);
        // The move copies the stored row; the record must carry its full
        // pictures, never the grid's thumbnails.
        Komponent volledig = oud;
        if (applikatie->geefVolledigeKomponent(volledig) == 0)
            applikatie->verplaatsTussenVerzamelingen(volledig, doel, 1);
        roepLaterAan([this] { query(wxEmptyString, false); });
        return;
    }
    case 1:
        tekstVeld(oud.naam, [&](const wxString& t) { nieuw.naam = t; });
        return;
    case 2:
        deskriptor(oud.verpakking, [&](const wxString& t) { nieuw.verpakking = t; });
        return;
    case 4:
        deskriptor(oud.fabrikant, [&](const wxString& t) { nieuw.fabrikant = t; });
        return;
    case 5:
        tekstVeld(oud.streepjeskode, [&](const wxString& t) { nieuw.streepjeskode = t; });
        return;
    case 7:
        deskriptor(oud.lokatie, [&](const wxString& t) { nieuw.lokatie = t; });
        return;
    case 8:
    {
        int64_t aantal = 0;
        if (!leesAantalCel(rij, kolom, tekst, oud.aantal, aantal))
            return;
        nieuw.aantal = aantal;
        if (applikatie->veranderAantal(nieuw, batchModus ? 0 : 1) == 0)
        {
            vervangKomponent(rij, nieuw);
            gewijzigd = true;
        }
        return;
    }
    case 9:
    {
        if (tekst.empty())
        {
            meldNietWisbaar(rij, kolom);
            return;
        }
        double prijs = 0.0;
        if (!MorvikKomponentHulp::leesPrijs(tekst, prijs))
        {
            meldGeenGetal(*this, rij, kolom, tekst, DesktopFunkties::geefGetalVorm(true));
            return;
        }
        if (std::isnan(prijs) || prijs < 0.0)
            prijs = 0.0;
        // The database keeps whole cents: the row must show what it holds.
        prijs = MorvikKomponentHulp::opslagPrijs(prijs);
        if (prijs == oud.eenheidprijs)
            return;
        nieuw.eenheidprijs = prijs;
        if (applikatie->veranderPrijs(nieuw, batchModus ? 0 : 1) == 0)
        {
            vervangKomponent(rij, nieuw);
            gewijzigd = true;
        }
        return;
    }
    case 11:
        tekstVeld(oud.beschrijving, [&](const wxString& t) { nieuw.beschrijving = t; });
        return;
    case 12:
        tekstVeld(oud.url, [&](const wxString& t) { nieuw.url = t; });
        return;
    case 13:
        DLOG_FOUT("MorvikGridBasis::SetValue")("%s", _("The date value cannot be changed to") + tussen(tekst));
        return;
    default:
        if (tekst.empty())
            meldNietWisbaar(rij, kolom);
        else
            meldNietVeranderbaar(rij, kolom, tekst);
        return;
    }
}

void MorvikGridBasis::bewerkProjektCel(int rij, int kolom, const wxString& tekst)
{
    const ProjektOnderdeel oud = projektOnderdeelRijen[static_cast<size_t>(rij)];
    ProjektOnderdeel nieuw = oud;

    auto kommentaar = [&](const wxString& huidig, wxString ProjektOnderdeel::*veld) {
        if (tekst == huidig)
            return;
        nieuw.*veld = tekst;
        if (applikatie->vervang(oud, nieuw, batchModus ? 0 : 1) != 0)
            return;
        vervangProjektOnderdeel(rij, nieuw);
        gewijzigd = true;
    };

    switch (kolom)
    {
    case 7:
    {
        int64_t gebruikt = 0;
        if (!leesAantalCel(rij, kolom, tekst, oud.gebruikt, gebruikt))
            return;
        nieuw.gebruikt = gebruikt;
        if (applikatie->veranderGebruikt(nieuw, batchModus ? 0 : 1) != 0)
            return;
        // The row shows the new count until the queued query sorts again.
        vervangProjektOnderdeel(rij, nieuw);
        gewijzigd = true;
        roepLaterAan([this] { query(); });
        return;
    }
    case 9:
        kommentaar(oud.kommentaar, &ProjektOnderdeel::kommentaar);
        return;
    case 10:
        kommentaar(oud.kommentaar2, &ProjektOnderdeel::kommentaar2);
        return;
    case 11:
        kommentaar(oud.kommentaar3, &ProjektOnderdeel::kommentaar3);
        return;
    default:
        if (tekst.empty())
            meldNietWisbaar(rij, kolom);
        else
            meldNietVeranderbaar(rij, kolom, tekst);
        return;
    }
}
