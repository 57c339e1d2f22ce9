#include "desktopGetalValidator.h"

#include "desktopFunkties.h"
#include "desktopGetalVorm.h"

#include <wx/log.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace
{
#ifdef __WXGTK__
    // Set while GTK is told that the text is no number of the field: the
    // output that follows at once must leave the text alone.
    const char* const GEWEIGERD = "morvik-getal-geweigerd";
    const char* const VERBONDEN = "morvik-getal-verbonden";

    // GTK asks for the number in the text (focus lost, Return, an arrow,
    // the toolkit reading the value). A text that is no whole number in the
    // range is an error, which with the policy "if valid" leaves the value.
    gint leesInvoer(GtkSpinButton* knop, gdouble* waarde, gpointer)
    {
        double minimum = 0;
        double maximum = 0;
        gtk_spin_button_get_range(knop, &minimum, &maximum);
        long getal = 0;
        if (DesktopGetalValidator::lees(wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(knop))),
                                        static_cast<long>(minimum), static_cast<long>(maximum), getal))
        {
            // A text taken ends an earlier refusal: the next value set is
            // written into the field again.
            g_object_set_data(G_OBJECT(knop), GEWEIGERD, nullptr);
            *waarde = static_cast<double>(getal);
            return TRUE;
        }
        g_object_set_data(G_OBJECT(knop), GEWEIGERD, GINT_TO_POINTER(1));
        return GTK_INPUT_ERROR;
    }

    // After a refused text GTK writes the old value over it: not done, the
    // text stays as typed. Any other time GTK writes the value as always.
    gboolean schrijfUitvoer(GtkSpinButton* knop, gpointer)
    {
        if (!g_object_get_data(G_OBJECT(knop), GEWEIGERD))
            return FALSE;
        g_object_set_data(G_OBJECT(knop), GEWEIGERD, nullptr);
        return TRUE;
    }

    void houdGetypteTekst(wxSpinCtrl* veld)
    {
        GtkWidget* widget = veld->GetHandle();
        if (!widget || !GTK_IS_SPIN_BUTTON(widget) || g_object_get_data(G_OBJECT(widget), VERBONDEN))
            return;
        g_object_set_data(G_OBJECT(widget), VERBONDEN, GINT_TO_POINTER(1));
        GtkSpinButton* knop = GTK_SPIN_BUTTON(widget);
        gtk_spin_button_set_update_policy(knop, GTK_UPDATE_IF_VALID);
        // Separators and signs stay where they were typed, to be judged.
        gtk_spin_button_set_numeric(knop, FALSE);
        g_signal_connect(widget, "input", G_CALLBACK(leesInvoer), nullptr);
        g_signal_connect(widget, "output", G_CALLBACK(schrijfUitvoer), nullptr);
    }
#else
    void houdGetypteTekst(wxSpinCtrl*) {}
#endif
}

DesktopGetalValidator::DesktopGetalValidator(const wxString& naam, int* waarde) : naam(naam), waarde(waarde) {}

bool DesktopGetalValidator::TransferToWindow()
{
    if (auto* veld = dynamic_cast<wxSpinCtrl*>(GetWindow()); veld && waarde)
        toonGetal(veld, *waarde);
    return true;
}

bool DesktopGetalValidator::TransferFromWindow()
{
    auto* veld = dynamic_cast<wxSpinCtrl*>(GetWindow());
    if (!veld || !waarde)
        return true;
    long getal = 0;
    if (!lees(veld->GetTextValue(), veld->GetMin(), veld->GetMax(), getal))
        return false;
    *waarde = static_cast<int>(getal);
    return true;
}

void DesktopGetalValidator::SetWindow(wxWindow* venster)
{
    wxValidator::SetWindow(venster);
    if (auto* veld = dynamic_cast<wxSpinCtrl*>(venster))
        houdGetypteTekst(veld);
}

bool DesktopGetalValidator::lees(const wxString& tekst, long minimum, long maximum, long& getal)
{
    int waarde = 0;
    wxString kaal(tekst);
    kaal.Trim().Trim(false);
    if (!DesktopFunkties::leesGeheelStil(kaal, waarde) || waarde < minimum || waarde > maximum)
        return false;
    getal = waarde;
    return true;
}

void DesktopGetalValidator::toonGetal(wxSpinCtrl* veld, int64_t getal)
{
    if (!veld)
        return;
    const bool binnen = getal >= veld->GetMin() && getal <= veld->GetMax();
    if (binnen)
        veld->SetValue(static_cast<int>(getal));
    const wxString tekst = binnen ? wxString::Format(wxS("%d"), static_cast<int>(getal))
                                  : DesktopFunkties::geheelGetalNaarTekst(getal);
#ifdef __WXGTK__
    // wxSpinCtrl::SetValue reads a number out of the text and sets that,
    // which GTK bounds to the range, and setting the value the field holds
    // already leaves a text shown past the range (or refused) standing: the
    // text goes in as it is.
    if (GtkWidget* widget = veld->GetHandle(); widget && GTK_IS_ENTRY(widget))
    {
        if (veld->GetTextValue() != tekst)
        {
            g_object_set_data(G_OBJECT(widget), GEWEIGERD, nullptr);
            gtk_entry_set_text(GTK_ENTRY(widget), tekst.utf8_str());
        }
        return;
    }
#endif
    if (!binnen)
        veld->SetValue(tekst);
}

wxString DesktopGetalValidator::bereikTekst(long minimum, long maximum)
{
    return wxString::Format(_("is not a whole number from %s to %s."),
                            wxNumberFormatter::ToString(minimum, wxNumberFormatter::Style_WithThousandsSep),
                            wxNumberFormatter::ToString(maximum, wxNumberFormatter::Style_WithThousandsSep));
}

bool DesktopGetalValidator::Validate(wxWindow*)
{
    auto* veld = dynamic_cast<wxSpinCtrl*>(GetWindow());
    if (!veld)
        return true;
    const wxString tekst = veld->GetTextValue();
    long getal = 0;
    if (lees(tekst, veld->GetMin(), veld->GetMax(), getal))
        return true;
    wxLogError("%s", naam + DesktopFunkties::tussenAanhalingstekens(tekst, true) +
                         bereikTekst(veld->GetMin(), veld->GetMax()) + wxS(" ") + _("Nothing was stored."));
    veld->SetFocus();
    veld->SetSelection(-1, -1);
    return false;
}

bool DesktopGetalValidator::leesVeld(wxSpinCtrl* veld, long& getal)
{
    wxValidator* validator = veld->GetValidator();
    if (!dynamic_cast<DesktopGetalValidator*>(validator))
    {
        getal = veld->GetValue();
        return true;
    }
    // The text as judged: GTK may not have taken it into its value yet.
    return validator->Validate(veld->GetParent()) && lees(veld->GetTextValue(), veld->GetMin(), veld->GetMax(), getal);
}
