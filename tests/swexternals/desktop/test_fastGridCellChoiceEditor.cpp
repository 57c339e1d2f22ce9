#include "fastGridCellChoiceEditor.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    const wxString staart = wxS("    ");

    wxArrayString keuzes(std::initializer_list<const char*> teksten)
    {
        wxArrayString lijst;
        for (const char* t : teksten)
            lijst.Add(wxString::FromUTF8(t));
        return lijst;
    }

    // A shown grid whose first column pads its values with a tail of
    // blanks, as the program's table does, and edits them with the editor.
    class KeuzeEditorTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            frame = new wxFrame(nullptr, wxID_ANY, "keuze-editor");
            grid = new wxGrid(frame, wxID_ANY);
            grid->CreateGrid(4, 2);
            grid->SetCellValue(0, 0, wxS("SMD") + staart);
            grid->SetCellValue(1, 0, wxS("QFN") + staart);
            grid->SetCellValue(2, 0, wxS("Unknown") + staart);
            grid->SetCellValue(3, 0, wxS("QFN")); // no tail: still found
            editor = new wxFastGridCellChoiceEditor;
            editor->zetKeuzes(keuzes({"TO-92", "SMD", "smd", "QFN"}));
            editor->zetTekstStaart(staart);
            grid->SetColSize(0, 160);
            grid->SetDefaultEditor(editor);
            frame->SetClientSize(400, 200);
            frame->Show();
            frame->Raise();
            MorvikTest::verwerkEvents(100);
        }
        void TearDown() override
        {
            if (grid->IsCellEditControlEnabled())
                grid->DisableCellEditControl();
            frame->Destroy();
            MorvikTest::verwerkEvents();
        }

        wxComboBox* begin(int rij)
        {
            grid->SetFocus();
            grid->SetGridCursor(rij, 0);
            grid->EnableCellEditControl();
            MorvikTest::verwerkEvents(50);
            EXPECT_TRUE(grid->IsCellEditControlShown());
            return dynamic_cast<wxComboBox*>(editor->GetControl());
        }

        wxString cel(int rij) { return grid->GetCellValue(rij, 0); }

        wxFrame* frame = nullptr;
        wxGrid* grid = nullptr;
        wxFastGridCellChoiceEditor* editor = nullptr;
    };
}

TEST(FastKeuzeEditor, ZoektZonderStaartEnHoofdletterGevoelig)
{
    wxFastGridCellChoiceEditor editor;
    editor.zetKeuzes(keuzes({"SMD", "smd", "SMD ", "QFN"}));
    EXPECT_EQ(0, editor.zoekKeuze(wxS("SMD")));
    EXPECT_EQ(2, editor.zoekKeuze(wxS("SMD "))); // no tail set: exact only
    EXPECT_EQ(wxNOT_FOUND, editor.zoekKeuze(wxS("SMD    ")));
    editor.zetTekstStaart(staart);
    EXPECT_EQ(0, editor.zoekKeuze(wxS("SMD") + staart));
    EXPECT_EQ(1, editor.zoekKeuze(wxS("smd") + staart));
    EXPECT_EQ(2, editor.zoekKeuze(wxS("SMD ") + staart));
    EXPECT_EQ(3, editor.zoekKeuze(wxS("QFN")));
    EXPECT_EQ(wxNOT_FOUND, editor.zoekKeuze(wxS("Smd") + staart));
    EXPECT_EQ(wxNOT_FOUND, editor.zoekKeuze(wxString()));

    // A copy is the same kind of editor with the same choices and tail.
    std::unique_ptr<wxGridCellEditor, void (*)(wxGridCellEditor*)> kloon(editor.Clone(),
                                                                      [](wxGridCellEditor* e) { e->DecRef(); });
    auto* snel = dynamic_cast<wxFastGridCellChoiceEditor*>(kloon.get());
    ASSERT_NE(nullptr, snel);
    EXPECT_EQ(4u, snel->geefKeuzes().size());
    EXPECT_EQ(staart, snel->geefTekstStaart());
}

TEST_F(KeuzeEditorTest, BeginSelecteertDeWaardeVanDeCel)
{
    wxComboBox* combo = begin(0);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(1, combo->GetSelection());
    grid->DisableCellEditControl();
    combo = begin(1);
    EXPECT_EQ(3, combo->GetSelection());
    grid->DisableCellEditControl();
    combo = begin(3);
    EXPECT_EQ(3, combo->GetSelection());
    grid->DisableCellEditControl();
    // A value that is none of the choices: nothing selected (the toolkit
    // would select TO-92 and write it when the editor is left).
    combo = begin(2);
    EXPECT_EQ(wxNOT_FOUND, combo->GetSelection());
    grid->DisableCellEditControl();

    for (int rij : {0, 1, 2})
        EXPECT_TRUE(cel(rij).EndsWith(staart)) << rij;
    EXPECT_EQ(wxS("Unknown") + staart, cel(2));
}

TEST_F(KeuzeEditorTest, AlleenWatGekozenIsWordtGeschreven)
{
    // Picking another value writes it, without a tail.
    wxComboBox* combo = begin(2);
    combo->SetSelection(3);
    grid->DisableCellEditControl();
    EXPECT_EQ(wxS("QFN"), cel(2));

    // Picking the value the cell has changes nothing.
    combo = begin(0);
    combo->SetSelection(1);
    grid->DisableCellEditControl();
    EXPECT_EQ(wxS("SMD") + staart, cel(0));

    // A new list reaches the combo box that exists already.
    editor->zetKeuzes(keuzes({"SMD", "QFN", "DIP-8"}));
    combo = begin(0);
    EXPECT_EQ(3u, combo->GetCount());
    EXPECT_EQ(0, combo->GetSelection());
    combo->SetSelection(2);
    grid->DisableCellEditControl();
    EXPECT_EQ(wxS("DIP-8"), cel(0));
}

TEST_F(KeuzeEditorTest, EscapeEnEnterLatenDeCelZoals)
{
    // The keyboard of the X server, as a user leaves the editor.
    wxUIActionSimulator toetsen;
    for (int toets : {WXK_ESCAPE, WXK_RETURN})
    {
        for (int rij : {0, 2})
        {
            const wxString voor = cel(rij);
            wxComboBox* combo = begin(rij);
            combo->SetFocus();
            MorvikTest::verwerkEvents(50);
            toetsen.Char(toets);
            MorvikTest::verwerkEvents(100);
            EXPECT_FALSE(grid->IsCellEditControlShown()) << toets << " row " << rij;
            EXPECT_EQ(voor, cel(rij)) << toets << " row " << rij;
        }
    }
    // Escape after picking another value takes the pick back.
    wxComboBox* combo = begin(1);
    combo->SetSelection(0);
    combo->SetFocus();
    MorvikTest::verwerkEvents(50);
    toetsen.Char(WXK_ESCAPE);
    MorvikTest::verwerkEvents(100);
    EXPECT_EQ(wxS("QFN") + staart, cel(1));
}
}
