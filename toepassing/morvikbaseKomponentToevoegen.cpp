// Adding items to a collection, one or a whole list, and making an item's
// bar-code text. A list goes in whole or not at all.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"

#include <wx/progdlg.h>

#include <memory>

namespace
{
    std::unique_ptr<MorvikVoortgang> openToevoegVoortgang(size_t aantal, wxWindow* ouder)
    {
        return std::make_unique<MorvikVoortgang>(_("Adding items to a collection."),
                                                 wxString::Format(_("%d out of %d items added."), 0, static_cast<int>(aantal)),
                                                 static_cast<int>(aantal), ouder,
                                                 wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
    }

    // False when the user stopped the dialog.
    bool werkToevoegVoortgangBij(MorvikVoortgang& voortgang, size_t positie, size_t aantal)
    {
        return voortgang.werkBij(static_cast<int>(positie),
                                 wxString::Format(_("%d out of %d items added."), static_cast<int>(positie), static_cast<int>(aantal)));
    }

    void meldLijstNietToegevoegd()
    {
        DLOG_FOUT("MorvikApplikatie::voegToe")
        ("%s", _("None of the items of the list were added: the collection is as it was before the list."));
    }
}

int MorvikApplikatie::zoekKomponentIds(const Komponent& komponent, const wxString& alias, int32_t ids[3], const char* herkomst)
{
    // Inside the caller's save point: a missing descriptor is added with the item.
    ids[0] = geefVasteWaardeID(1, komponent.fabrikant, 0, alias);
    ids[1] = geefVasteWaardeID(0, komponent.verpakking, 0, alias);
    ids[2] = geefVasteWaardeID(2, komponent.lokatie, 0, alias);
    const KompakteTekst* namen[3] = {&komponent.fabrikant, &komponent.verpakking, &komponent.lokatie};
    for (int i = 0; i < 3; ++i)
        if (ids[i] == 0)
        {
            MorvikKomponentHulp::meldVasteWaardeFout(*namen[i], herkomst);
            return 2;
        }
    return 0;
}

void MorvikApplikatie::bindKomponent(wxSQLite3Statement& statement, const Komponent& komponent, const int32_t ids[3])
{
    statement.Bind(1, komponent.naam);
    statement.Bind(2, ids[1]);
    statement.Bind(3, ids[0]);
    statement.Bind(4, komponent.beschrijving);
    statement.Bind(5, komponent.url);
    statement.Bind(6, komponent.streepjeskode);
    statement.Bind(7, ids[2]);
    statement.Bind(8, komponent.aantal);
    statement.Bind(9, static_cast<double>(komponent.eenheidprijs));
    statement.Bind(10, 0);
    statement.BindDate(11, komponent.maakDatum);
    statement.BindDate(12, komponent.modDatum);
    bindKomponentAfbeelding(statement, 13, komponent.afbeelding);
    bindKomponentAfbeelding(statement, 14, komponent.streepjesAfbeelding);
}

int MorvikApplikatie::voegToe(const Komponent& komponent, const Verzameling& doel, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voegToe";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(doel.naam, alias, tabel, herkomst) ||
        !MorvikLeesHulp::controleerObjektNaam(doel.zicht, herkomst))
        return 2;
    if (isKomponentEnkelAanwezig(komponent, doel.zicht))
    {
        DLOG_WAARSCHUWING(herkomst)
        ("%s", _("You cannot add the same item") +
                   DesktopFunkties::tussenHaakjes(DesktopFunkties::tussenAanhalingstekens(komponent.naam, false), true) +
                   _("twice to the same collection."));
        return 1;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 3;

    const int resultaat = binnenSavepoint(wxS("voegToeKomponent"), [&]() -> int {
        int32_t ids[3];
        if (zoekKomponentIds(komponent, alias, ids, herkomst) != 0)
            return 3;
        const wxString sql = wxS("insert into ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + insertTekstKomponent;
        DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            bindKomponent(statement, komponent, ids);
            statement.ExecuteUpdate();
            statement.Finalize();
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("Error while adding item :") + fout.GetMessage());
            return 3;
        }
        return 0;
    });
    if (resultaat != 0)
        return 3;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

Verzameling MorvikApplikatie::geefToevoegDoel(const Komponent& komponent) const
{
    Verzameling doel;
    if (huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
    {
        doel.naam = huidigeVerzamelingNaam;
        doel.zicht = huidigeVerzamelingZicht;
    }
    else
    {
        doel.naam = komponent.verzameling;
        doel.zicht = MorvikSchema::geefZichtNaam(0, 0, komponent.verzameling);
    }
    return doel;
}

int MorvikApplikatie::voegToeKomponent(const Komponent& komponent, int32_t begin)
{
    return voegToe(komponent, geefToevoegDoel(komponent), begin);
}

int MorvikApplikatie::voegToe(const KomponentLijst& lijst, const wxString& verzamelingNaam, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voegToe";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(verzamelingNaam, alias, tabel, herkomst))
        return 2;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const size_t aantal = lijst.GetCount();
    std::unique_ptr<MorvikVoortgang> voortgang = openToevoegVoortgang(aantal, geefHoofdVenster());
    const int resultaat = binnenSavepoint(wxS("voegToeLijst"), [&]() -> int {
        const wxString sql = wxS("insert into ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + insertTekstKomponent;
        DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
        try
        {
            // Prepared once; every row binds all its values anew.
            wxSQLite3Statement statement = PrepareStatement(sql);
            for (size_t i = 0; i < aantal; ++i)
            {
                const Komponent komponent(lijst.Item(i));
                int32_t ids[3];
                if (zoekKomponentIds(komponent, alias, ids, herkomst) != 0)
                    return 2;
                bindKomponent(statement, komponent, ids);
                statement.ExecuteUpdate();
                if (!werkToevoegVoortgangBij(*voortgang, i + 1, aantal))
                {
                    DLOG_WAARSCHUWING(herkomst)("%s", _("The process was aborted."));
                    break;
                }
            }
            try
            {
                statement.Finalize();
            }
            catch (const wxSQLite3Exception& fout)
            {
                DLOG_FOUT(herkomst)("%s", _("Error while finalising the addition of multiple items :") + wxS(" ") + fout.GetMessage());
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("Error while adding item :") + wxS(" ") + fout.GetMessage());
            return 2;
        }
        return 0;
    });
    voortgang.reset();
    if (resultaat != 0)
    {
        meldLijstNietToegevoegd();
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::voegToe(const KomponentLijst& lijst, int32_t begin)
{
    if (huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
        return voegToe(lijst, huidigeVerzamelingNaam, begin);

    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const size_t aantal = lijst.GetCount();
    if (aantal == 0)
        return 5;

    std::unique_ptr<MorvikVoortgang> voortgang = openToevoegVoortgang(aantal, geefHoofdVenster());
    int fout = 0;
    const int resultaat = binnenSavepoint(wxS("voegToeLijstUnie"), [&]() -> int {
        for (size_t i = 0; i < aantal; ++i)
        {
            // With all collections current each item goes to its own collection.
            const Komponent komponent(lijst.Item(i));
            fout = voegToe(komponent, geefToevoegDoel(komponent), 0);
            if (fout != 0)
                return fout;
            if (!werkToevoegVoortgangBij(*voortgang, i + 1, aantal))
            {
                DLOG_WAARSCHUWING("MorvikApplikatie::voegToe")("%s", _("The process was aborted."));
                break;
            }
        }
        return 0;
    });
    voortgang.reset();
    if (resultaat != 0)
    {
        meldLijstNietToegevoegd();
        return fout != 0 ? fout : 2;
    }
    return 0;
}

int MorvikApplikatie::maakStreepjesKode(Komponent& komponent)
{
    if (komponent.verzameling.empty() || komponent.naam.empty() || komponent.verpakking.empty() ||
        komponent.fabrikant.empty())
        return 1;
    const char* herkomst = "MorvikApplikatie::maakStreepjesKode";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, herkomst) || !alias.empty())
        return 2;

    const int32_t verzamelingId = geefVerzamelingId(tabel);
    const int32_t fabrikantId = geefVasteWaardeID(1, komponent.fabrikant, 0, wxEmptyString);
    const int32_t verpakkingId = geefVasteWaardeID(0, komponent.verpakking, 0, wxEmptyString);
    const int rijen = geefAantalRijen(tabel);
    if (verzamelingId == 0 || fabrikantId == 0 || verpakkingId == 0 || rijen < 0)
    {
        DLOG_FOUT(herkomst)("%s", _("No part number could be made for the item") +
                                      DesktopFunkties::tussenAanhalingstekens(komponent.naam, true));
        return 2;
    }

    // The row count alone repeats after a delete or between two calls
    // before a store: go up from it to a text that is in no row and was not
    // handed out before.
    const wxString voorvoegsel = wxString::Format(wxS("%d-%d-%d-"), verzamelingId, verpakkingId, fabrikantId);
    for (int nummer = rijen;; ++nummer)
    {
        const wxString kode = voorvoegsel + wxString::Format(wxS("%05d"), nummer);
        if (uitgegevenStreepjesKodes.count(kode) != 0)
            continue;
        const int inGebruik = executeScalar(wxS("select count(*) from ") + tabel + wxS(" where streepjeskode==") +
                                            maakTekstLiteraal(kode));
        if (inGebruik < 0)
            return 2;
        if (inGebruik == 0)
        {
            uitgegevenStreepjesKodes.insert(kode);
            komponent.streepjeskode = kode;
            return 0;
        }
    }
}
