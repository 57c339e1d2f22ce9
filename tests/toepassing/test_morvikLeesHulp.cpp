// Cell texts into dates, and the alias of a qualified term.

#include "morvikLeesHulp.h"

#include <gtest/gtest.h>

#include <string>

namespace MORVIK_PROEF_BESTAND
{

// Every text is read twice, once as a wxString and once as the raw UTF-8 bytes, and both readings
// must agree. The calendar counts as well as the shape: 2024 is a leap year, so 2024-02-29 is a
// date, while 2023-02-29 and 2024-02-30 are not.
TEST(MorvikLeesHulp, DatumUitCelTekst)
{
    struct Geval
    {
        const char* tekst;
        const char* verwacht; // ISO date, or "" for the invalid date
    };
    const Geval gevallen[] = {
        {"2024-02-29", "2024-02-29"}, {"2023-02-29", ""},  {"2024-13-01", ""},         {"2024-00-10", ""},
        {"", ""},                     {"soon", ""},        {"2024-01-é1", ""},          
        {"0001-01-01", "0001-01-01"}, {"20x4-01-01", ""},  {"0000-00-00", ""},         {"2024-02-30", ""},
    };
    for (const Geval& geval : gevallen)
    {
        const wxString tekst = wxString::FromUTF8(geval.tekst);
        for (const wxDateTime& datum : {MorvikLeesHulp::leesDatum(tekst), MorvikLeesHulp::leesDatum(geval.tekst)})
        {
            // An empty expectation means the text must be refused. For the others the ASSERT ends
            // the test before an invalid date is formatted.
            if (*geval.verwacht)
            {
                ASSERT_TRUE(datum.IsValid()) << geval.tekst;
                EXPECT_EQ(std::string(datum.FormatISODate().utf8_str()), geval.verwacht);
                EXPECT_EQ(datum.GetHour(), 0);
            }
            else
                EXPECT_FALSE(datum.IsValid()) << geval.tekst;
        }
    }
}

TEST(MorvikLeesHulp, VeleDatumsBlijvenJuist)
{
    // More distinct dates than are kept at once: the kept ones grow, are
    // let go and made again, and every reading stays the right day.
    const wxDateTime begin(1, wxDateTime::Jan, 1900);
    // The first round steps one day at a time, 40000 dates from 1900-01-01 to 2009-07-07. The
    // second steps seven days and so asks again only for dates already read.
    for (int ronde = 0; ronde < 2; ++ronde)
        for (int dag = 0; dag < 40000; dag += 1 + ronde * 6)
        {
            // wxDateSpan adds calendar days, not spans of 24 hours, so a clock change cannot move
            // the expected day.
            const wxDateTime verwacht = begin + wxDateSpan::Days(dag);
            const wxString tekst = verwacht.FormatISODate();
            // The buffer of utf8_str() lives until the end of this statement, so the pointer is
            // good for the call only.
            const wxDateTime gelezen = MorvikLeesHulp::leesDatum(tekst.utf8_str().data());
            ASSERT_TRUE(gelezen.IsValid()) << tekst;
            ASSERT_TRUE(gelezen.IsSameDate(verwacht)) << tekst;
            ASSERT_EQ(gelezen.GetHour(), 0) << tekst;
        }
}

TEST(MorvikLeesHulp, AliasEnTerm)
{
    wxString alias, term;
    MorvikLeesHulp::splitsTerm(wxS("TijdelijkeAanhaker_parts.Resistors"), alias, term);
    EXPECT_EQ(alias, wxS("TijdelijkeAanhaker_parts"));
    EXPECT_EQ(term, wxS("Resistors"));
    // With two dots the parts overlap: the alias runs up to the last dot and the term starts after
    // the first, so "b" is in both.
    MorvikLeesHulp::splitsTerm(wxS("a.b.c"), alias, term);
    EXPECT_EQ(alias, wxS("a.b"));
    EXPECT_EQ(term, wxS("b.c"));
    // Without a dot the whole text is the term. The alias still holds "a.b" from the call before,
    // so this also checks that it is emptied.
    MorvikLeesHulp::splitsTerm(wxS("komponenten3"), alias, term);
    EXPECT_TRUE(alias.empty());
    EXPECT_EQ(term, wxS("komponenten3"));
    EXPECT_EQ(MorvikLeesHulp::metAlias(wxS("x"), wxS("verpakkingen")), wxS("x.verpakkingen"));
    EXPECT_EQ(MorvikLeesHulp::metAlias(wxEmptyString, wxS("verpakkingen")), wxS("verpakkingen"));
    // No alias at all is accepted; a dot, a semicolon or a space in one is refused.
    EXPECT_TRUE(MorvikLeesHulp::controleerAlias(wxEmptyString, "test"));
    EXPECT_TRUE(MorvikLeesHulp::controleerAlias(wxS("Ander_1"), "test"));
    EXPECT_FALSE(MorvikLeesHulp::controleerAlias(wxS("a.b"), "test"));
    EXPECT_FALSE(MorvikLeesHulp::controleerAlias(wxS("x; drop"), "test"));
}
}
