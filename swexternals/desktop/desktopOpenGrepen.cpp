#include "desktopOpenGrepen.h"

#include "desktopGtkFunktie.h"

#include <cstdint>

#ifdef __WXGTK__
namespace
{
    using DesktopGtk::gtk;
    using DesktopGtk::zoek;

    // GDK's key event as GDK 3 lays it out (GdkEventKey).
    struct ToetsGebeurtenis
    {
        int soort;
        void* venster;
        int8_t zelfGestuurd;
        uint32_t tijd;
        unsigned toestand;
        unsigned toetsWaarde;
        int lengte;
        char* tekst;
        uint16_t toetsKode;
        uint8_t groep;
        unsigned isModifier : 1;
    };

    // GdkKeymapKey
    struct ToetsPlek
    {
        unsigned kode;
        int groep;
        int niveau;
    };

    const int GDK_TOETS_IN = 8;
    const unsigned GDK_ESCAPE = 0xff1b;
    // Ticks of the stop before an Escape that changed nothing is given again.
    const int OPNIEUW_NA = 20;

    struct Functies
    {
        DesktopGtk::Type (*menuType)() = zoek<DesktopGtk::Type (*)()>("gtk_menu_get_type");
        void (*annuleerMenu)(void*) = zoek<void (*)(void*)>("gtk_menu_shell_cancel");
        void* (*huidigeGreep)() = zoek<void* (*)()>("gtk_grab_get_current");
        void* (*scherm)() = zoek<void* (*)()>("gdk_display_get_default");
        void* (*zitplaats)(void*) = zoek<void* (*)(void*)>("gdk_display_get_default_seat");
        void* (*wijzer)(void*) = zoek<void* (*)(void*)>("gdk_seat_get_pointer");
        void* (*toetsenbord)(void*) = zoek<void* (*)(void*)>("gdk_seat_get_keyboard");
        int (*isGegrepen)(void*, void*) = zoek<int (*)(void*, void*)>("gdk_display_device_is_grabbed");
        void* (*nieuw)(int) = zoek<void* (*)(int)>("gdk_event_new");
        void (*zetApparaat)(void*, void*) = zoek<void (*)(void*, void*)>("gdk_event_set_device");
        void (*plaats)(void*, void*) = zoek<void (*)(void*, void*)>("gdk_display_put_event");
        void (*geefVrij)(void*) = zoek<void (*)(void*)>("gdk_event_free");
        void* (*toetsenKaart)(void*) = zoek<void* (*)(void*)>("gdk_keymap_get_for_display");
        int (*plekkenVan)(void*, unsigned, ToetsPlek**, int*) =
            zoek<int (*)(void*, unsigned, ToetsPlek**, int*)>("gdk_keymap_get_entries_for_keyval");
        void (*vrij)(void*) = zoek<void (*)(void*)>("g_free");

        bool isVolledig() const
        {
            return gtk().isVolledig() && menuType && annuleerMenu && huidigeGreep && scherm && zitplaats && wijzer &&
                   toetsenbord && isGegrepen && nieuw && zetApparaat && plaats && geefVrij && toetsenKaart &&
                   plekkenVan && vrij;
        }
    };

    const Functies& f()
    {
        static const Functies functies;
        return functies;
    }

    // A menu on show: GTK shows each in a top-level window of its own.
    void* getoondMenu()
    {
        for (void* venster : DesktopGtk::topVensters())
        {
            if (!gtk().isZichtbaar(venster))
                continue;
            void* kind = gtk().kind(venster);
            if (kind && gtk().isA(kind, f().menuType()) && gtk().isZichtbaar(kind))
                return kind;
        }
        return nullptr;
    }

    // A window of ours for the key to come from: the one holding GTK's grab,
    // else any on show.
    void* bronVenster()
    {
        if (void* greep = f().huidigeGreep())
            if (void* venster = gtk().widgetVenster(greep))
                return venster;
        for (void* venster : DesktopGtk::topVensters())
            if (gtk().isZichtbaar(venster))
                if (void* gdkVenster = gtk().widgetVenster(venster))
                    return gdkVenster;
        return nullptr;
    }

    // The Escape key as the keyboard gives it, into GDK's queue: a drag
    // GDK runs itself takes it from there, anything else with GTK's grab
    // gets it as its key.
    void drukEscape(void* scherm, void* toetsenbord)
    {
        auto* toets = static_cast<ToetsGebeurtenis*>(f().nieuw(GDK_TOETS_IN));
        if (!toets)
            return;
        if (void* venster = bronVenster())
            toets->venster = gtk().houd(venster);
        toets->zelfGestuurd = 1;
        toets->toetsWaarde = GDK_ESCAPE;
        ToetsPlek* plekken = nullptr;
        int aantal = 0;
        if (f().plekkenVan(f().toetsenKaart(scherm), GDK_ESCAPE, &plekken, &aantal) && aantal > 0)
        {
            toets->toetsKode = static_cast<uint16_t>(plekken[0].kode);
            toets->groep = static_cast<uint8_t>(plekken[0].groep);
        }
        f().vrij(plekken);
        f().zetApparaat(toets, toetsenbord);
        f().plaats(scherm, toets);
        f().geefVrij(toets);
    }
}

DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    if (!f().isVolledig())
        return Stand::geen;
    // Escape in a menu cancels it, and with it the menus it was opened from.
    if (void* menu = getoondMenu())
    {
        f().annuleerMenu(menu);
        return Stand::beeindigd;
    }
    void* scherm = f().scherm();
    void* zitplaats = scherm ? f().zitplaats(scherm) : nullptr;
    void* wijzer = zitplaats ? f().wijzer(zitplaats) : nullptr;
    void* toetsenbord = zitplaats ? f().toetsenbord(zitplaats) : nullptr;
    // A button held down is no grab of this kind (GDK says so): it ends
    // when the button is let go.
    static int wachtTijd = 0;
    if (!wijzer || !toetsenbord || !f().isGegrepen(scherm, wijzer))
    {
        wachtTijd = 0;
        return Stand::geen;
    }
    if (wachtTijd > 0)
    {
        --wachtTijd;
        return Stand::wacht;
    }
    wachtTijd = OPNIEUW_NA;
    drukEscape(scherm, toetsenbord);
    return Stand::beeindigd;
}
#else
DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    return Stand::geen;
}
#endif
