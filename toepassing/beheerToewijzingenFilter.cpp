// The assignment manager's two lists: which handed-in items may still be
// assigned to the chosen project, which of its lines are shown, and the
// batch list whose texts narrow both.
//
// A refill must stay quick with thousands of items and hundreds of batch
// texts: the project's items are read once per refill into a hash set (not
// counted per candidate), matches already taken are kept in a hash set,
// the items the lines refer to are looked up once per chosen project, and
// the rows are added while the list is frozen.

#include "beheerToewijzingen.h"
#include "applikatieOnderdeelBron.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingVeld.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"

#include <wx/checklst.h>
#include <wx/collpane.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/textdlg.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <wx/settings.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{
    // A column's margin beside its text (DIP), and the rows measured for
    // its width (a long list is not measured whole).
    constexpr int KOLOM_RAND = 14;
    constexpr int GEMETEN_RIJEN = 500;

    // Indexed by column number of both list controls (0 collection, 1 item, 2 package), so the
    // order here must follow the order in which the rows are filled.
    const wxChar* const SORTEER_KOLOMMEN[] = {wxS("verzameling"), wxS("onderdeel"), wxS("verpakking")};

    // The database compares item names and packages without regard to the
    // case of ASCII letters (and only those).
    wxString vouw(const wxString& tekst)
    {
        // Works on a copy and shifts only A to Z by 32, so "BC547É" becomes "bc547É". A
        // locale-aware lowering would also fold the É and make keys equal that the database keeps
        // apart.
        wxString uit(tekst);
        for (wxString::iterator i = uit.begin(); i != uit.end(); ++i)
        {
            const wxUniChar c = *i;
            if (c >= wxUniChar('A') && c <= wxUniChar('Z'))
                *i = wxUniChar(c.GetValue() + ('a' - 'A'));
        }
        return uit;
    }

    // A control character that is not expected in names or packages. It keeps the joined fields
    // apart: without it "ab" + "c" and "a" + "bc" would give the same key.
    const wxChar SCHEIDING = wxChar(0x1F);

    // What makes two items the same match (the fields Komponent compares).
    wxString komponentIdentiteit(const Komponent& k)
    {
        // The fields go in unfolded, unlike in geefSleutel, so two items that differ only in
        // letter case remain two matches.
        wxString uit;
        for (const KompakteTekst* veld :
             {&k.verzameling, &k.naam, &k.verpakking, &k.fabrikant, &k.beschrijving, &k.url, &k.streepjeskode, &k.lokatie})
        {
            uit += veld->alsWxString();
            uit += SCHEIDING;
        }
        return uit;
    }

    // What makes two project lines the same line: project, collection, item,
    // package, manufacturer, location and first comment.
    wxString lijnIdentiteit(const ProjektOnderdeel& l)
    {
        wxString uit;
        for (const wxString* veld : {&l.naam, &l.verzameling, &l.onderdeel, &l.verpakking, &l.fabrikant, &l.lokatie,
                                     &l.kommentaar})
        {
            uit += *veld;
            uit += SCHEIDING;
        }
        return uit;
    }

    // A batch entry may carry more columns after a tab, as a row pasted from a spreadsheet does:
    // "BC547\t10" searches for "BC547". Text without a tab is used whole, and a leading tab gives
    // an empty key, which both refills skip.
    wxString sleutelVan(const wxString& tekst)
    {
        return tekst.BeforeFirst(wxS('\t'));
    }

    // The progress dialog of one refill's matching: only while the batch
    // pane is open and there is matching to do, a few updates a second.
    class Voortgang
    {
    public:
        // With tonen false no dialog is made; stap then returns true at once and the destructor
        // leaves the selection alone, so the callers need no separate path for the plain search
        // field.
        Voortgang(bool tonen, const wxArrayString& teksten, wxWindow* ouder, wxCheckListBox* lijst)
            : lijst(lijst), aantal(static_cast<int>(teksten.size()))
        {
            if (tonen)
                dialoog = std::make_unique<MorvikVoortgang>(
                    wxString::Format(_("Matching of %d cases"), aantal), _("Progress of the matching process"), aantal,
                    ouder, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ESTIMATED_TIME |
                               wxPD_REMAINING_TIME | wxPD_SMOOTH);
        }

        // False when the user stopped the matching.
        bool stap(int i)
        {
            if (!dialoog)
                return true;
            laatste = i;
            const auto nu = std::chrono::steady_clock::now();
            // The first and the last step are shown whatever the time; a step between them only
            // when 250 ms have passed since the last one shown. A skipped step returns true, so a
            // press on the abort button is noticed at the next step that is shown.
            if (i != 0 && i + 1 != aantal && nu - vorige < std::chrono::milliseconds(250))
                return true;
            vorige = nu;
            // The highlight follows the text being matched. SetSelection sends no selection event,
            // so this does not start the selection handling in the middle of a refill.
            if (lijst && static_cast<unsigned int>(i) < lijst->GetCount())
                lijst->SetSelection(i);
            return dialoog->werkBij(i, wxString());
        }

        ~Voortgang()
        {
            // The selection ends on the last entry matched.
            if (dialoog && lijst && laatste >= 0 && static_cast<unsigned int>(laatste) < lijst->GetCount())
                lijst->SetSelection(laatste);
        }

    private:
        std::unique_ptr<MorvikVoortgang> dialoog;
        wxCheckListBox* lijst;
        int aantal;
        int laatste = -1;
        std::chrono::steady_clock::time_point vorige;
    };

}

// ------------------------------------------------------------ keys

wxString BeheerToewijzingen::geefSleutel(const wxString& label, const wxString& naam, const wxString& verpakking)
{
    // The key of one item within a project: the label as it stands, then name and package folded.
    // The project's lines and the candidate items must both get their key here, or an assigned
    // item would show up again as selectable.
    return label + SCHEIDING + vouw(naam) + SCHEIDING + vouw(verpakking);
}

// An item knows its collection by table name while a project line holds the label, so the table
// name is translated first. The label is fetched on the first item of a table and comes from
// verzamelingLabels for the others.
wxString BeheerToewijzingen::geefSleutel(const Komponent& komponent)
{
    const wxString tabel = komponent.verzameling;
    auto gevonden = verzamelingLabels.find(tabel);
    if (gevonden == verzamelingLabels.end())
        gevonden = verzamelingLabels.emplace(tabel, applikatie->geefVerzamelingLabel(tabel)).first;
    return geefSleutel(gevonden->second, komponent.naam, komponent.verpakking);
}

// Lines that give the same key collapse into one entry, which is enough because the caller only
// asks whether an item is present. When the read fails the set is left untouched.
bool BeheerToewijzingen::leesProjektSleutels(const Projekt& projekt, std::unordered_set<wxString>& sleutels)
{
    ProjektOnderdeelLijst lijnen;
    if (applikatie->geefAlleProjektOnderdelen(projekt.label, lijnen, SORTEER_KOLOMMEN[1], 5, 1) != 0)
        return false;
    // Room for twice the number of lines keeps the set from rehashing while it is filled.
    sleutels.reserve(lijnen.GetCount() * 2);
    for (const ProjektOnderdeel& lijn : lijnen)
        sleutels.insert(geefSleutel(lijn.verzameling, lijn.onderdeel, lijn.verpakking));
    return true;
}

// Returns 0 when the label's collection has no such item or could not be read, 1 for a unique item
// and more when several share name and package. The first call for a label reads the whole
// collection, and later calls only look in its tally.
int BeheerToewijzingen::telOnderdelen(const wxString& label, const wxString& naam, const wxString& verpakking)
{
    auto tellingen = onderdeelTellingen.find(label);
    if (tellingen == onderdeelTellingen.end())
    {
        std::unordered_map<wxString, int> teller;
        KomponentLijst komponenten;
        if (applikatie->geefKomponentenVanLabel(label, komponenten, wxEmptyString) == 0)
        {
            teller.reserve(komponenten.GetCount() * 2);
            for (const Komponent& k : komponenten)
                ++teller[vouw(k.naam) + SCHEIDING + vouw(k.verpakking)];
        }
        // The tally is stored even when it is empty, so a label without items is not read again
        // for every line that names it.
        tellingen = onderdeelTellingen.emplace(label, std::move(teller)).first;
    }
    const auto gevonden = tellingen->second.find(vouw(naam) + SCHEIDING + vouw(verpakking));
    return gevonden == tellingen->second.end() ? 0 : gevonden->second;
}

void BeheerToewijzingen::pasKolommenAan(wxListCtrl* lijst)
{
    // Each column as wide as its title or its widest text on the first
    // rows, with a small margin: with the toolkit's wider margins the three
    // columns of two lists side by side did not fit an 800 pixel screen.
    const int rand = lijst->FromDIP(KOLOM_RAND);
    const int rijen = std::min(lijst->GetItemCount(), GEMETEN_RIJEN);
    // Starts with the width of a vertical scroll bar and a small allowance, so that a scroll bar
    // does not cover the last column. With texts of 90, 60 and 40 pixels at normal scaling the
    // columns add 104 + 74 + 54 = 232 to this.
    int totaal = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, lijst) + lijst->FromDIP(6);
    for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
    {
        // GetColumn fills in only what the mask asks for; without the text mask the title would
        // come back empty and not count in the width.
        wxListItem kop;
        kop.SetMask(wxLIST_MASK_TEXT);
        lijst->GetColumn(kolom, kop);
        int breedte = lijst->GetTextExtent(kop.GetText()).x;
        for (int rij = 0; rij < rijen; ++rij)
            breedte = std::max(breedte, lijst->GetTextExtent(lijst->GetItemText(rij, kolom)).x);
        lijst->SetColumnWidth(kolom, breedte + rand);
        totaal += breedte + rand;
    }
    // At most what the dialog leaves beside the list at its largest.
    if (GetSizer())
    {
        // What the dialog needs besides this list: its minimum width less the list's own minimum.
        // With a minimum of 700, of which the list takes 250, 450 is left for the rest and the
        // list may become at most 350 wide.
        const int rest = ClientToWindowSize(GetSizer()->GetMinSize()).x - lijst->GetMinSize().x;
        totaal = std::min(totaal, FromDIP(MAX_DIALOOG_BREEDTE) - rest);
    }
    // The list's minimum width only grows. A refill with shorter texts therefore stops here with
    // the new column widths set, and the dialog does not jump in size.
    if (lijst->GetMinSize().x >= totaal)
        return;
    lijst->SetMinSize(wxSize(totaal, lijst->GetMinSize().y));
    // Only ever larger: a size the user chose stays when it is enough.
    if (!GetSizer())
        return;
    // Measured again because the list's minimum has just changed. IncTo and DecTo work per
    // direction: a minimum of 850x500 and a present size of 780x560 give 850x560, which is then
    // capped to 800x560.
    const wxSize minimum = ClientToWindowSize(GetSizer()->GetMinSize());
    wxSize nodig = minimum;
    nodig.IncTo(GetSize());
    nodig.DecTo(wxSize(FromDIP(MAX_DIALOOG_BREEDTE), FromDIP(MAX_DIALOOG_HOOGTE)));
    // The minimum may not exceed the size about to be set, or SetSize could not shrink the dialog
    // to the cap. In the same example 850x500 becomes 800x500.
    wxSize grens = minimum;
    grens.DecTo(nodig);
    SetMinSize(grens);
    SetSize(nodig);
    Layout();
    // Grown after it was centred: centred again before it shows, kept on
    // screen after.
    if (IsShown())
        DesktopFunkties::houdOpScherm(*this);
    else
        Centre(wxBOTH);
}

// ------------------------------------------------------------ search texts

wxArrayString BeheerToewijzingen::geefZoekTeksten() const
{
    // The result holds at least one text. Both refills read a single empty text as "no filter",
    // which also holds for an open batch list with one empty entry.
    wxArrayString teksten;
    if (!isZoekLijstOpen())
        teksten.Add(zoekVeld->GetValue());
    else if (zoekLijst->GetCount() == 0)
        teksten.Add(wxEmptyString);
    else
        teksten = zoekLijst->GetStrings();
    return teksten;
}

void BeheerToewijzingen::vinkZoekTekst(const wxString& tekst, bool hoofdletters)
{
    for (unsigned int i = 0; i < zoekLijst->GetCount(); ++i)
    {
        const wxString invoer = zoekLijst->GetString(i);
        // Compares the complete entry, including what follows a tab, so callers pass the text as
        // it came from the list and not the shortened search key.
        if (hoofdletters ? invoer == tekst : invoer.CmpNoCase(tekst) == 0)
        {
            zoekLijst->Check(i, true);
            return;
        }
    }
}

// ------------------------------------------------------------ the selectable items

void BeheerToewijzingen::vergelijkZoekLijst()
{
    // Shows the handed-in items that match a search text and are not yet in the project. The texts
    // are matched first, then the project's keys are read afresh from the database and items whose
    // key is among them are dropped.
    const Projekt* projekt = geefGekozenProjekt();
    if (!projekt || !applikatie || bezigMetVullen)
        return;
    // Reset on the last line of this method. A return added in between must reset it too, or both
    // lists would refuse every later refill.
    bezigMetVullen = true;
    wxBusyCursor bezig;
    const wxArrayString teksten = geefZoekTeksten();
    const bool hoofdletters = isHoofdletterGevoelig();
    const bool open = isZoekLijstOpen();

    KomponentLijst treffers;
    if (teksten.size() == 1 && teksten[0].empty())
        treffers.voegToeKopieen(alleKomponenten);
    else
    {
        std::unordered_set<wxString> genomen;
        std::vector<const Komponent*> gevonden;
        // Every item's fields are lowered and stripped once, not per text.
        std::vector<ZoekVelden> velden;
        velden.reserve(alleKomponenten.GetCount());
        for (const Komponent& kandidaat : alleKomponenten)
            velden.push_back(kandidaat.zoekVelden(false));
        Voortgang voortgang(open, teksten, this, zoekLijst);
        for (size_t t = 0; t < teksten.size(); ++t)
        {
            // Stopping ends the matching but not the refill: what was found so far is still shown.
            if (!voortgang.stap(static_cast<int>(t)))
                break;
            const wxString sleutel = sleutelVan(teksten[t]);
            if (sleutel.empty())
                continue;
            // Built once per text, outside the loop over the items, since that inner loop runs for
            // each combination of text and item.
            const ZoekTekst zoek(sleutel, hoofdletters);
            bool iets = false;
            for (size_t k = 0; k < velden.size(); ++k)
            {
                if (!velden[k].vindt(zoek, true))
                    continue;
                const Komponent& kandidaat = alleKomponenten[k];
                // The mark says the text found something, also when an
                // earlier text found it first.
                iets = true;
                // insert reports true only for a new identity, so an item found by two texts is
                // listed once, at the place of the first text that found it.
                if (genomen.insert(komponentIdentiteit(kandidaat)).second)
                    gevonden.push_back(&kandidaat);
            }
            if (iets && open)
                vinkZoekTekst(teksten[t], hoofdletters);
        }
        // Copied only after matching. The pointers refer to elements of alleKomponenten, which
        // must not change between the matching and this loop.
        for (const Komponent* k : gevonden)
            treffers.Add(Komponent(*k));
    }

    // Cleared before the project is read: when that read fails the list ends up empty instead of
    // offering items that may already be assigned.
    selekteerbareKomponenten.Clear();
    std::unordered_set<wxString> toegewezen;
    if (!leesProjektSleutels(*projekt, toegewezen))
        DLOG_FOUT("BeheerToewijzingen::vergelijkZoekLijst")("%s", _("Error retrieving project assignments."));
    else
        for (const Komponent& k : treffers)
            if (toegewezen.find(geefSleutel(k)) == toegewezen.end())
                selekteerbareKomponenten.Add(Komponent(k));

    komponentLijst->Freeze();
    komponentLijst->DeleteAllItems();
    long rij = 0;
    // Row i shows selekteerbareKomponenten[i]. Other methods use the row number as an index into
    // that list, so the rows may not be sorted or removed on their own.
    for (const Komponent& k : selekteerbareKomponenten)
    {
        komponentLijst->InsertItem(rij, k.verzamelingLabel.alsWxString());
        komponentLijst->SetItem(rij, 1, k.naam.alsWxString());
        komponentLijst->SetItem(rij, 2, k.verpakking.alsWxString());
        ++rij;
    }
    pasKolommenAan(komponentLijst);
    komponentLijst->Thaw();
    bezigMetVullen = false;
}

// ------------------------------------------------------------ the project's lines

void BeheerToewijzingen::vulProjektAanwezigLijst()
{
    // Reads the project's lines, narrows them with the same search texts as the left list, drops
    // the lines whose item cannot be resolved and ends with the project's picture.
    const Projekt* projekt = geefGekozenProjekt();
    if (!projekt || !applikatie || bezigMetVullen)
        return;
    bezigMetVullen = true;
    wxBusyCursor bezig;
    projektLijstVeld->DeleteAllItems();
    getoondeProjektOnderdelen.Clear();
    alleProjektOnderdelen.Clear();
    if (getelProjekt != projekt->naam)
    {
        // The items are looked up once per chosen project.
        onderdeelTellingen.clear();
        getelProjekt = projekt->naam;
    }

    // The database does the sorting, on the column in sorteerKolom. A number above 2 has no entry
    // in SORTEER_KOLOMMEN and falls back to column 1, the item name.
    const int lees = applikatie->geefAlleProjektOnderdelen(projekt->label, alleProjektOnderdelen,
                                                           SORTEER_KOLOMMEN[sorteerKolom <= 2 ? sorteerKolom : 1], 5,
                                                           sorteerRichting);
    // After a failed read both line lists and the rows stay empty, but the picture below is still
    // renewed, so it belongs to the chosen project.
    if (lees != 0)
    {
        alleProjektOnderdelen.Clear();
        DLOG_FOUT("BeheerToewijzingen::vulProjektAanwezigLijst")("%s", _("Error retrieving project assignments."));
    }
    else
    {
        const wxArrayString teksten = geefZoekTeksten();
        const bool hoofdletters = isHoofdletterGevoelig();
        const bool open = isZoekLijstOpen();
        if (teksten.size() == 1 && teksten[0].empty())
            getoondeProjektOnderdelen.voegToeKopieen(alleProjektOnderdelen);
        if (getoondeProjektOnderdelen.IsEmpty() && !(teksten.size() == 1 && teksten[0].empty()))
        {
            std::unordered_set<wxString> genomen;
            std::vector<const ProjektOnderdeel*> gevonden;
            Voortgang voortgang(open, teksten, this, zoekLijst);
            for (size_t t = 0; t < teksten.size(); ++t)
            {
                if (!voortgang.stap(static_cast<int>(t)))
                    break;
                const wxString sleutel = sleutelVan(teksten[t]);
                if (sleutel.empty())
                    continue;
                bool iets = false;
                for (const ProjektOnderdeel& lijn : alleProjektOnderdelen)
                {
                    if (!lijn.zoekTekst(sleutel, hoofdletters))
                        continue;
                    iets = true;
                    if (genomen.insert(lijnIdentiteit(lijn)).second)
                        gevonden.push_back(&lijn);
                }
                if (iets && open)
                    vinkZoekTekst(teksten[t], hoofdletters);
            }
            // Copies, so that removing a line from the shown list further on leaves
            // alleProjektOnderdelen complete.
            for (const ProjektOnderdeel* lijn : gevonden)
                getoondeProjektOnderdelen.Add(ProjektOnderdeel(*lijn));
        }

        // Rows only for lines whose item is there (or which the user kept):
        // row i stays line i.
        ApplikatieOnderdeelBron bron(*applikatie, this);
        projektLijstVeld->Freeze();
        long rij = 0;
        for (size_t i = 0; i < getoondeProjektOnderdelen.GetCount();)
        {
            const ProjektOnderdeel& lijn = getoondeProjektOnderdelen[i];
            const wxString sleutel = geefSleutel(lijn.verzameling, lijn.onderdeel, lijn.verpakking);
            bool rijTonen = true;
            bool leeg = false;
            // The key holds no project, so a choice to keep a missing item also counts for a line
            // with the same label, name and package in another project.
            if (behoudenOntbrekend.count(sleutel))
                leeg = true;
            else if (telOnderdelen(lijn.verzameling, lijn.onderdeel, lijn.verpakking) != 1)
            {
                Komponent komponent;
                const int code = lijn.geefOnderdeel(bron, komponent);
                if (code == 1)
                {
                    // Kept by the user: shown empty, and not asked again.
                    behoudenOntbrekend.insert(sleutel);
                    leeg = true;
                }
                else if (code != 0)
                    rijTonen = false;
            }
            if (!rijTonen)
            {
                // lijn refers to the element removed here and may not be used after this.
                getoondeProjektOnderdelen.RemoveAt(i);
                continue;
            }
            projektLijstVeld->InsertItem(rij, leeg ? wxString() : lijn.verzameling);
            projektLijstVeld->SetItem(rij, 1, leeg ? wxString() : lijn.onderdeel);
            projektLijstVeld->SetItem(rij, 2, leeg ? wxString() : lijn.verpakking);
            ++rij;
            ++i;
        }
        pasKolommenAan(projektLijstVeld);
        projektLijstVeld->Thaw();
    }

    wxImage beeld = projekt->afbeelding.IsOk() ? projekt->afbeelding.Copy()
                                               : GetBitmapResource(MorvikAfbeeldingVeld::PLAATSHOUDER).ConvertToImage();
    if (beeld.IsOk())
    {
        // The picture and the placeholder are both scaled to 100 by 100 whatever their
        // proportions; the project keeps its own picture at full size.
        beeld.Rescale(100, 100, wxIMAGE_QUALITY_NORMAL);
        projektAfbeelding->SetBitmap(wxBitmap(beeld));
    }
    Layout();
    bezigMetVullen = false;
}

// ------------------------------------------------------------ the batch list

void BeheerToewijzingen::OnZoekLijstIDSelected(wxCommandEvent&)
{
    // Selects in both lists the rows that the clicked entry matches. For an entry without a mark
    // every row is deselected instead, so a selection left by another entry does not linger.
    const int gekozen = zoekLijst->GetSelection();
    if (gekozen == wxNOT_FOUND)
        return;
    const bool gevinkt = zoekLijst->IsChecked(static_cast<unsigned int>(gekozen));
    // Takes the key and the case setting just as the refills do, so that the entry points at the
    // same rows it found there.
    const ZoekTekst sleutel(sleutelVan(zoekLijst->GetString(static_cast<unsigned int>(gekozen))), isHoofdletterGevoelig());

    auto kies = [](wxListCtrl* lijst, long rij, bool aan) {
        // The mask names only the selected state, so the focus of the row stays as it was.
        lijst->SetItemState(rij, aan ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    };
    long eerste = -1;
    // Bounded by the control as well as by the item list, so a row without an item behind it is
    // not read. The first row selected is remembered, to scroll it into view.
    for (long i = 0; i < komponentLijst->GetItemCount() && static_cast<size_t>(i) < selekteerbareKomponenten.GetCount(); ++i)
    {
        const bool aan = gevinkt && selekteerbareKomponenten[static_cast<size_t>(i)].zoekVelden(false).vindt(sleutel, true);
        kies(komponentLijst, i, aan);
        if (aan && eerste < 0)
            eerste = i;
    }
    if (eerste >= 0)
        komponentLijst->EnsureVisible(eerste);
    eerste = -1;
    for (long i = 0; i < projektLijstVeld->GetItemCount() && static_cast<size_t>(i) < getoondeProjektOnderdelen.GetCount(); ++i)
    {
        const bool aan = gevinkt && getoondeProjektOnderdelen[static_cast<size_t>(i)].zoekVelden(false).vindt(sleutel, true);
        kies(projektLijstVeld, i, aan);
        if (aan && eerste < 0)
            eerste = i;
    }
    if (eerste >= 0)
        projektLijstVeld->EnsureVisible(eerste);
}

void BeheerToewijzingen::OnZoekLijstIDDoubleClicked(wxCommandEvent&)
{
    const int gekozen = zoekLijst->GetSelection();
    if (gekozen == wxNOT_FOUND)
        return;
    const unsigned int index = static_cast<unsigned int>(gekozen);
    wxTextEntryDialog dialoog(this, _("New value:"), _("Edit the list value"), zoekLijst->GetString(index),
                              wxOK | wxCANCEL | wxCENTRE);
    if (dialoog.ShowModal() != wxID_OK)
        return;
    zoekLijst->SetString(index, dialoog.GetValue());
    // A mark says that the text found something, and the new text has not been matched yet. With
    // the mark gone, the call below clears the selection in both lists; the lists themselves are
    // not filled again here.
    zoekLijst->Check(index, false);
    wxCommandEvent leeg;
    OnZoekLijstIDSelected(leeg);
}

void BeheerToewijzingen::OnVoegZoekLijstVeldToeIDClick(wxCommandEvent&)
{
    wxTextEntryDialog dialoog(this, _("New value:"), _("Add a new batch list value"), wxEmptyString,
                              wxOK | wxCANCEL | wxCENTRE);
    if (dialoog.ShowModal() != wxID_OK)
        return;
    // Append returns the place of the new entry, which is then selected. Neither list is narrowed
    // by it until the next refill.
    const int index = zoekLijst->Append(dialoog.GetValue());
    zoekLijst->Check(static_cast<unsigned int>(index), false);
    zoekLijst->SetSelection(index);
}

void BeheerToewijzingen::OnVerwijderZoekLijstVeldIDClick(wxCommandEvent&)
{
    const int gekozen = zoekLijst->GetSelection();
    if (gekozen == wxNOT_FOUND)
        return;
    // Deleting changes the search texts, so both lists are filled again at once. Once the last
    // entry is gone geefZoekTeksten gives one empty text and everything shows again.
    zoekLijst->Delete(static_cast<unsigned int>(gekozen));
    vergelijkZoekLijst();
    vulProjektAanwezigLijst();
}

void BeheerToewijzingen::OnWisZoekLijstIDClick(wxCommandEvent&)
{
    zoekLijst->Clear();
    vergelijkZoekLijst();
    vulProjektAanwezigLijst();
}

void BeheerToewijzingen::OnVergelijkZoekLijstIDClick(wxCommandEvent&)
{
    // The order of these two calls does not affect what is listed, as each reads the project from
    // the database itself. Both set marks, so an entry is marked when it found something in either
    // list.
    vergelijkZoekLijst();
    vulProjektAanwezigLijst();
}

void BeheerToewijzingen::voegPlakTekstToe(const wxString& geplakt)
{
    // Text from other programs may end its lines with CR LF.
    wxString tekst(geplakt);
    tekst.Replace(wxS("\r\n"), wxS("\n"));
    tekst.Replace(wxS("\n\n"), wxS("\n"));
    wxArrayString regels;
    // Takes one line off the front each time round. "BC547\nBC548\n" gives BC547, then BC548, and
    // stops because nothing is left, so a final line break adds no empty entry. An empty text
    // still passes once and adds one empty entry.
    do
    {
        const int einde = tekst.Find(wxS('\n'));
        wxString regel = einde == wxNOT_FOUND ? tekst : tekst.Left(static_cast<size_t>(einde));
        tekst = einde == wxNOT_FOUND ? wxString() : tekst.Mid(static_cast<size_t>(einde) + 1);
        // Catches a CR that the replacement above did not take, such as one at the very end of the
        // text or the first of "\r\r\n".
        if (regel.EndsWith(wxS("\r")))
            regel.RemoveLast();
        regels.Add(regel);
    } while (!tekst.empty());
    for (const wxString& regel : regels)
    {
        // Appended after the entries already there and without a mark, as they have not been
        // matched yet.
        const int index = zoekLijst->Append(regel);
        zoekLijst->Check(static_cast<unsigned int>(index), false);
    }
}

void BeheerToewijzingen::OnLaadZoekLijstIDClick(wxCommandEvent&)
{
    wxString tekst;
    // Any result but 0 means there is no usable text; the batch list then stays as it was.
    if (DesktopFunkties::kopieerTekstVanKlipbord(tekst, true) != 0)
    {
        DLOG_FOUT("BeheerToewijzingen::OnLaadZoekLijstIDClick")("%s", _("Error copying the text from the clipboard."));
        return;
    }
    voegPlakTekstToe(tekst);
}

void BeheerToewijzingen::OnKopieerOngemerkteZoekLijstVeldenIDClick(wxCommandEvent&)
{
    wxString tekst;
    // Entries are copied whole, with what follows a tab, and each ends with a line break, so the
    // text can be pasted back into the batch list.
    for (unsigned int i = 0; i < zoekLijst->GetCount(); ++i)
        if (!zoekLijst->IsChecked(i))
            tekst += zoekLijst->GetString(i) + wxS("\n");
    // Nothing unmarked: the clipboard keeps what it held and no message appears.
    if (tekst.empty())
        return;
    if (DesktopFunkties::kopieerTekstNaarKlipbord(tekst) == 0)
        DLOG_BERICHT("BeheerToewijzingen::OnKopieerOngemerkteZoekLijstVeldenIDClick")
        ("%s", _("All unchecked items have been pasted to the clipboard. Each item is pasted on a new line."));
}

void BeheerToewijzingen::OnWisselVinkjesIDClick(wxCommandEvent&)
{
    // None seen, then all checked at the first mark, mixed at an unchecked
    // entry after it: all checked clears every mark, anything else sets all.
    enum { GEEN, ALLES, GEMENGD } stand = GEEN;
    for (unsigned int i = 0; i < zoekLijst->GetCount(); ++i)
    {
        if (zoekLijst->IsChecked(i))
        {
            if (stand == GEEN)
                stand = ALLES;
        }
        else if (stand == ALLES)
            stand = GEMENGD;
    }
    const bool zet = stand != ALLES;
    // Check sends no event, so only the marks change; both lists and their selected rows stay as
    // they are.
    for (unsigned int i = 0; i < zoekLijst->GetCount(); ++i)
        zoekLijst->Check(i, zet);
}
