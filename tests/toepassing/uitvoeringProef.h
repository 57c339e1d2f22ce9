#ifndef UITVOERINGPROEF_H
#define UITVOERINGPROEF_H

// The execution, log, information and statistics dialogs on a plain frame
// over the collection "Parts" (LM317 10, NE555 4, Bob's chip 1 in stock):
// projects with lines made to measure, the execution dialog run as the
// execute command runs it, and small readers of stock, use and log.

#include "dialoogProef.h"
#include "verzamelingDialoogProef.h"

#include "logvanger.h"

#include <wx/listctrl.h>

#include <clocale>
#include <functional>
#include <string>

namespace UitvoeringProef
{
    // The cells of a report list, "a|b|c|d" per row.
    inline LezersProef::Teksten rijenVan(wxListCtrl* lijst)
    {
        LezersProef::Teksten uit;
        for (long rij = 0; rij < lijst->GetItemCount(); ++rij)
        {
            std::string regel;
            for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
                regel += (kolom ? "|" : "") + LezersProef::s(lijst->GetItemText(rij, kolom));
            uit.push_back(regel);
        }
        return uit;
    }

    inline std::string kopTekst(wxListCtrl* lijst, int kolom)
    {
        wxListItem kop;
        kop.SetMask(wxLIST_MASK_TEXT);
        lijst->GetColumn(kolom, kop);
        return LezersProef::s(kop.GetText());
    }

    // While it lives, the C library's locale is the one named (dates with
    // "%x" follow it); the previous one comes back after.
    class Lokaliteit
    {
    public:
        explicit Lokaliteit(const char* naam) : vorige(std::setlocale(LC_ALL, nullptr))
        {
            gelukt = std::setlocale(LC_ALL, naam) != nullptr;
        }
        ~Lokaliteit() { std::setlocale(LC_ALL, vorige.c_str()); }
        bool actief() const { return gelukt; }

    private:
        std::string vorige;
        bool gelukt = false;
    };
}

class UitvoeringTest : public VerzamelingDialoogTest
{
protected:
    // A project with lines on "Parts": {item, used per unit}.
    void projektMetLijnen(int nummer, const char* label, std::initializer_list<std::pair<const char*, int>> lijnen)
    {
        projekt(nummer, label);
        for (const auto& [naam, gebruikt] : lijnen)
            lijn(nummer, 0, naam, gebruikt);
        unies();
    }

    int voorraad(const char* naam, int verzameling = 0)
    {
        return getal(wxString::Format(wxS("select aantal from komponenten%d where naam==%s"), verzameling,
                                      SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam))));
    }

    // "item|cumulative use" of every line of the project, by item name.
    LezersProef::Teksten gebruik(int projekt, int verzameling = 0)
    {
        return rijen(wxString::Format(wxS("select k.naam,p.kumulatiefGebruiktAantal from projekt%d p join komponenten%d k "
                                          "on p.onderdeel==k.comp_id order by k.naam"),
                                      projekt, verzameling));
    }

    // "project|units|text|date" of the log, in the order it was written.
    LezersProef::Teksten log()
    {
        return rijen(wxS("select p.label,u.eenheden,u.beschrijving,u.uitgevoerdDatum from projektenUitgevoerd u "
                         "join projekten p on p.id==u.projektid order by u.id"));
    }

    // As the execute command runs the dialog: in a save point of its own,
    // released on OK and rolled back to on any other end; the transaction
    // mode found comes back.
    int alsUitvoerCommando(wxDialog& dialoog, std::function<void()> stappen)
    {
        const wxString naam = wxS("ProjektUitvoering");
        const int modus = app.geefTransaktieModus();
        EXPECT_EQ(app.zetSavepoint(1, naam), 0);
        const int resultaat = DialoogProef::toonModaal(dialoog, std::move(stappen));
        if (resultaat != wxID_OK)
        {
            EXPECT_EQ(app.rollbackSavepoint(naam), 0);
        }
        EXPECT_EQ(app.zetSavepoint(0, naam), 0);
        if (modus == 1)
            app.zetSavepoint(1, wxEmptyString);
        EXPECT_EQ(app.geefTransaktieModus(), modus);
        return resultaat;
    }
};

#endif
