// The look-up of a project line's collection item, against a small
// in-memory stand-in for the application object.
#include "morvikTypes.h"

#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Converts through UTF-8 rather than the current locale, so that gtest compares and prints
    // plain std::string values.
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }

    // Serves the look-up from memory and records what it was asked. The tests set komponenten and
    // queryStatus beforehand and read the recorded fields afterwards; those keep the last call's
    // values, except verwijderd, which grows for as long as the object lives.
    class NepBron : public OnderdeelBron
    {
    public:
        std::vector<Komponent> komponenten;
        int queryStatus = 0;
        // Starts at -1, which is neither of the kinds 0 and 1 that the tests expect, so a look-up
        // that never asked for a collection cannot pass.
        int gevraagdeSoort = -1;
        wxString gevraagdeNaam;
        wxString gevraagdLabel;
        std::vector<wxString> verwijderd;

        // Gives the same collection whatever is asked, so only the recorded arguments show how a
        // line refers to its collection.
        Verzameling geefVerzameling(int soort, const wxString& naam, bool) override
        {
            gevraagdeSoort = soort;
            gevraagdeNaam = naam;
            Verzameling v;
            v.naam = "komponenten1";
            v.label = "Onderdelen";
            return v;
        }
        // Matches on name and packaging together and appends to the list. The status is
        // independent of the matches: an empty list with status 0 is an item that is gone, not a
        // failed query.
        int geefKomponentenMetNaamVerpakking(const wxString& label, const wxString& naam,
                                             const wxString& verpakking, KomponentLijst& lijst) override
        {
            gevraagdLabel = label;
            for (const Komponent& k : komponenten)
                if (k.naam == naam && k.verpakking == verpakking)
                    lijst.Add(k);
            return queryStatus;
        }
        int geefOnderdeelAfbeelding(Komponent& k, int soort) override
        {
            if (soort != 0)
                return 2;
            wxImage beeld(2, 2);
            // The red value 77 marks this picture, so a test that reads it back from the item
            // knows the look-up fetched the picture too.
            beeld.SetRGB(wxRect(0, 0, 2, 2), 77, 0, 0);
            k.afbeelding = beeld;
            return 0;
        }
        // Only notes the item name and reports success; komponenten stays as it was.
        int verwijderProjektOnderdeel(const ProjektOnderdeel& lijn, bool) override
        {
            verwijderd.push_back(lijn.onderdeel);
            return 0;
        }
        wxWindow* geefDialoogOuder() override { return nullptr; }
    };

    // Answers the question and keeps what it asked.
    class VraagAntwoord : public wxExpectModalBase<wxMessageDialog, VraagAntwoord>
    {
    public:
        // The answer is a button id such as wxID_YES. Both strings belong to the caller and must
        // outlive the dialog.
        VraagAntwoord(int antwoord, wxString* bericht, wxString* titel)
            : antwoord(antwoord), bericht(bericht), titel(titel) {}

    protected:
        // Being const, this can hand the texts out only through the pointers; the value returned
        // is what the code under test gets as the user's answer.
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            *bericht = dialoog->GetMessage();
            *titel = dialoog->GetTitle();
            return antwoord;
        }

    private:
        int antwoord;
        wxString* bericht;
        wxString* titel;
    };

    // Items made here differ in name only, so two with the same name are duplicates to NepBron.
    Komponent maakKomponent(const wxString& naam)
    {
        return Komponent("komponenten1", naam, "TO-92", "Philips", "", "", "", "Lade 3", 5, 0.1f, "Onderdelen",
                         wxDateTime::Today(), wxDateTime::Today());
    }

    // Name and packaging equal those of maakKomponent("BC547"), so whether the line finds nothing,
    // one item or several depends only on what the test puts in komponenten.
    ProjektOnderdeel maakLijn()
    {
        return ProjektOnderdeel("projekt3", "Onderdelen", "BC547", "TO-92", "Philips", "Lade 3", "Versterker", 5,
                                1, 0.1f, "", "", "", wxDateTime::Today(), 5, "Abundant");
    }
}

TEST(ProjektOnderdeelOpzoeken, EenOnderdeelGevonden)
{
    NepBron bron;
    bron.komponenten.push_back(maakKomponent("BC547"));
    // Same packaging but another name: it must not count as a second match.
    bron.komponenten.push_back(maakKomponent("BC548"));
    Komponent k;
    EXPECT_EQ(0, maakLijn().geefOnderdeel(bron, k));
    EXPECT_EQ("BC547", s(k.naam));
    EXPECT_EQ(77, k.afbeelding.GetRed(0, 0));
    EXPECT_EQ(1, bron.gevraagdeSoort);
    EXPECT_EQ("Onderdelen", s(bron.gevraagdeNaam));
    EXPECT_EQ("Onderdelen", s(bron.gevraagdLabel));
    EXPECT_TRUE(bron.verwijderd.empty());

    // A line made from an item names the collection by table name; one
    // without a collection means the current one, by the empty label.
    ProjektOnderdeel vanKomponent(Projekt("projekt3", "Versterker"), maakKomponent("BC547"), 1, "",
                                  wxDateTime::Today());
    EXPECT_EQ(0, vanKomponent.geefOnderdeel(bron, k));
    EXPECT_EQ(0, bron.gevraagdeSoort);
    EXPECT_EQ("komponenten1", s(bron.gevraagdeNaam));
    // k still holds the item found before, so the status and the recorded request are what this
    // last look-up is judged by.
    vanKomponent.verzameling.clear();
    EXPECT_EQ(0, vanKomponent.geefOnderdeel(bron, k));
    EXPECT_EQ(1, bron.gevraagdeSoort);
    EXPECT_TRUE(bron.gevraagdeNaam.empty());
}

TEST(ProjektOnderdeelOpzoeken, NietUniekWordtVerwijderd)
{
    NepBron bron;
    bron.komponenten.push_back(maakKomponent("BC547"));
    bron.komponenten.push_back(maakKomponent("BC547"));
    LogVanger log;
    Komponent k;
    // Two matches give 3 and remove the line without a question, unlike an item that is gone.
    EXPECT_EQ(3, maakLijn().geefOnderdeel(bron, k));
    EXPECT_TRUE(k.naam.empty());
    ASSERT_EQ(1u, bron.verwijderd.size());
    EXPECT_EQ(1u, log.aantal(wxLOG_Error));
    EXPECT_TRUE(log.bevat("The item is not unique"));
}

TEST(ProjektOnderdeelOpzoeken, VerdwenenOnderdeelVraagt)
{
    NepBron bron;
    Komponent k;
    {
        // No items and query status 0: the answer No keeps the line and gives 1.
        wxTEST_DIALOG(EXPECT_EQ(1, maakLijn().geefOnderdeel(bron, k)),
                      wxExpectModal<wxMessageDialog>(wxID_NO).Describe("keep the line"));
    }
    EXPECT_TRUE(bron.verwijderd.empty());
    EXPECT_TRUE(k.naam.empty());

    // A failed item query is passed on when the line is kept.
    bron.queryStatus = 2;
    wxTEST_DIALOG(EXPECT_EQ(2, maakLijn().geefOnderdeel(bron, k)), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(bron.verwijderd.empty());

    // Back to 0, so that the 2 expected next comes from removing the line and not from the query.
    bron.queryStatus = 0;
    wxString bericht, titel;
    wxTEST_DIALOG(EXPECT_EQ(2, maakLijn().geefOnderdeel(bron, k)), VraagAntwoord(wxID_YES, &bericht, &titel));
    EXPECT_EQ("The selected item exists in this project, but not anymore in the referred collection.", s(titel));
    EXPECT_EQ("The selected item exists in this project, but not anymore in the referred collection.\n"
              "Do you want to remove \"BC547\" from project \"Versterker\" ?",
              s(bericht));
    // The same bron served all three look-ups, so a count of 1 also shows that neither No removed
    // anything.
    ASSERT_EQ(1u, bron.verwijderd.size());
    EXPECT_EQ("BC547", s(bron.verwijderd[0]));
    EXPECT_TRUE(k.naam.empty());
}
}
