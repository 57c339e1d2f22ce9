// Whether a label is taken by another collection or project, and the one
// rule of a label on every road that names either. The dialogs and the add
// operations must tell a failed check from a free label: a check that could
// not run never lets a second entry with the same label in.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "morvikSchema.h"

#include <algorithm>

namespace
{
    // The table names of the other entries that hold the label now.
    int geefHouders(MorvikApplikatie& app, const wxString& tabel, const wxString& label, const wxString& eigenNaam,
                    wxArrayString& namen, wxArrayString& labels)
    {
        try
        {
            wxSQLite3Statement statement =
                app.PrepareStatement(wxS("select naam, label from ") + tabel + wxS(" where label==?1 and naam!=?2"));
            statement.Bind(1, label);
            statement.Bind(2, eigenNaam);
            wxSQLite3ResultSet rijen = statement.ExecuteQuery();
            while (rijen.NextRow())
            {
                namen.Add(rijen.GetAsString(0));
                labels.Add(rijen.GetAsString(1));
            }
            return 0;
        }
        catch (const wxSQLite3Exception& fout)
        {
            app.meldLabelFout(fout);
            return 2;
        }
    }

    // 1 when another entry of the view holds the label, 0 when none does, 2
    // when the check could not run (said to the user, status set).
    int telLabel(MorvikApplikatie& app, const wxString& zicht, const wxString& label, const wxString& eigenNaam,
                 DBStatus& status)
    {
        wxArrayString namen, labels;
        if (geefHouders(app, zicht, label, eigenNaam, namen, labels) != 0)
        {
            status = 2;
            return 2;
        }
        return namen.empty() ? 0 : 1;
    }
}

void MorvikApplikatie::meldLabelFout(const wxSQLite3Exception& fout)
{
    meldSQLiteFout(fout);
}

int MorvikApplikatie::zoekVerzamelingLabel(const wxString& label, const wxString& eigenNaam)
{
    if (!isOpen())
        return 2;
    return telLabel(*this, MorvikSchema::verzamelingenTotaalZicht, label, eigenNaam, status);
}

int MorvikApplikatie::zoekProjektLabel(const wxString& label, const wxString& eigenNaam)
{
    if (!isOpen())
        return 2;
    return telLabel(*this, MorvikSchema::projektenZicht, label, eigenNaam, status);
}

namespace
{
    // The label the entry has stored; false when it has none (or no row).
    bool geefOpgeslagenLabel(MorvikApplikatie& app, const wxString& tabel, const wxString& naam, wxString& label)
    {
        if (naam.empty())
            return false;
        try
        {
            wxSQLite3Statement statement = app.PrepareStatement(wxS("select label from ") + tabel + wxS(" where naam==?1"));
            statement.Bind(1, naam);
            wxSQLite3ResultSet rij = statement.ExecuteQuery();
            if (!rij.NextRow() || rij.IsNull(0))
                return false;
            label = rij.GetAsString(0);
            return true;
        }
        catch (const wxSQLite3Exception& fout)
        {
            app.meldLabelFout(fout);
            return false;
        }
    }
}

MorvikApplikatie::LabelToets MorvikApplikatie::toetsLabel(int soort, const wxString& label, const wxString& eigenNaam,
                                                          const std::vector<VoorlopigLabel>& voorlopig,
                                                          wxString* weigering)
{
    const wxString& tabel = soort == 0 ? MorvikSchema::verzamelingenTabel : MorvikSchema::projektenTabel;
    const wxString& naamRuimte = soort == 0 ? MorvikSchema::verzamelingenTotaalZicht : MorvikSchema::projektenZicht;
    auto weiger = [&](LabelToets reden, const wxString& houder, bool inDezeOpdracht) {
        if (weigering)
        {
            const wxString naam = DesktopFunkties::tussenAanhalingstekens(label, true);
            const wxString opnieuw = wxS("\n") + _("Please enter a new name.");
            if (reden == LABEL_LEEG)
                *weigering = (soort == 0 ? _("A collection needs a name that is more than blanks.")
                                         : _("A project needs a name that is more than blanks.")) +
                             opnieuw;
            else if (reden == LABEL_NIET_GETOETST)
                *weigering = (soort == 0 ? _("Morvik could not check whether a collection with the name")
                                         : _("Morvik could not check whether a project with the name")) +
                             naam + _("already exists.") + opnieuw;
            else if (inDezeOpdracht)
                *weigering = (soort == 0 ? _("A collection with the name") : _("A project with the name")) + naam +
                             _("is already given in this command to") +
                             DesktopFunkties::tussenAanhalingstekens(houder, true).Trim() + wxS(".") + opnieuw;
            else
                *weigering = (soort == 0 ? _("A collection with the name") : _("A project with the name")) + naam +
                             _("already exists in the current database.") + opnieuw;
        }
        return reden;
    };
    if (!isOpen())
        return weiger(LABEL_NIET_GETOETST, wxString(), false);

    // What the entry has stored may stay, whatever it is: a repair or a
    // change of another field never fails on an old label.
    wxString opgeslagen;
    if (geefOpgeslagenLabel(*this, tabel, eigenNaam, opgeslagen) && opgeslagen == label)
        return LABEL_VRIJ;
    if (wxString(label).Strip(wxString::both).empty())
        return weiger(LABEL_LEEG, wxString(), false);

    // Labels given earlier in this command count as stored; the labels the
    // entries they change still hold in the file do not.
    for (const VoorlopigLabel& eerder : voorlopig)
        if (eerder.naam != eigenNaam && eerder.label == label)
            return weiger(LABEL_BEZET, eerder.oudLabel, true);
    wxArrayString namen, labels;
    if (geefHouders(*this, naamRuimte, label, eigenNaam, namen, labels) != 0)
    {
        status = 2;
        return weiger(LABEL_NIET_GETOETST, wxString(), false);
    }
    for (size_t i = 0; i < namen.size(); ++i)
    {
        const bool verandert = std::any_of(voorlopig.begin(), voorlopig.end(),
                                           [&](const VoorlopigLabel& eerder) { return eerder.naam == namen[i]; });
        if (!verandert)
            return weiger(LABEL_BEZET, labels[i], false);
    }
    return LABEL_VRIJ;
}
