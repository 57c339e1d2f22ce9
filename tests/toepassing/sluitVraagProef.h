#ifndef SLUITVRAAGPROEF_H
#define SLUITVRAAGPROEF_H

// Closing a window without answering it, as a user does: the window
// manager's close (WM_DELETE_WINDOW, which its close button and Alt+F4
// send) or Escape typed while the window holds the keyboard, which it got
// as a window manager gives it on mapping. And the message box that such a
// close may ask, dealt with the same ways or answered by its buttons.

#include "guitest.h"
#include "vensterSluitenProef.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace SluitVraagProef
{
    enum class Weg
    {
        sluitKnop,
        escape,
        // Return: the answer of the default button.
        returnToets
    };

    inline const char* naam(Weg weg)
    {
        return weg == Weg::sluitKnop ? "close button" : weg == Weg::escape ? "Escape" : "Return";
    }

    // GTK's answers of a message box's buttons.
    constexpr int JA = -8;
    constexpr int NEE = -9;
    constexpr int OK = -5;

    // Closes the GTK window (a wx window's GetHandle(), a message box) the
    // way given (Return: as its default button does); false when it could
    // not.
    inline bool sluit(void* widget, Weg weg)
    {
        unsigned long x = 0;
        if (!MorvikTest::wachtTot([&] { return (x = VensterSluitenProef::xVenster(widget)) != 0; }))
            return false;
        if (weg == Weg::sluitKnop)
            return VensterSluitenProef::stuurVensterSluiten(x);
        // Without a window manager the keys go where the pointer is.
        int px = 0, py = 0;
        if (!VensterSluitenProef::middenVan(widget, px, py))
            return false;
        wxUIActionSimulator sim;
        sim.MouseMove(px, py);
        if (!VensterSluitenProef::geefFocus(x) ||
            !MorvikTest::wachtTot([widget] { return VensterSluitenProef::heeftFocus(widget); }))
            return false;
        return sim.Char(weg == Weg::escape ? WXK_ESCAPE : WXK_RETURN);
    }

    // What the next message box got and said.
    struct Vraag
    {
        std::string tekst;
        bool gezien = false;
    };

    // Runs the function once from the display's loop, soon: a look-out that
    // posted itself again as a pending event would be run again at once,
    // ahead of the display's events, and a key typed for real would not
    // arrive while it looks.
    class Straks : public wxTimer
    {
    public:
        explicit Straks(std::function<void()> functie) : functie(std::move(functie)) { StartOnce(10); }
        void Notify() override
        {
            // The function may run loops of its own; the timer goes after it,
            // once the toolkit is done with it.
            functie();
            wxTheApp->CallAfter([this] { delete this; });
        }

    private:
        std::function<void()> functie;
    };

    // Deals with the next message box once it shows (call it right before
    // what opens it): answered with GTK's answer, or with 0 closed the way
    // given. The box runs a loop of its own; this runs inside it.
    inline std::shared_ptr<Vraag> bijVolgendeVraag(
        int antwoord, Weg weg = Weg::sluitKnop, std::shared_ptr<Vraag> vraag = std::make_shared<Vraag>(),
        std::chrono::steady_clock::time_point tot = std::chrono::steady_clock::now() + std::chrono::seconds(30))
    {
        new Straks([=] {
            void* getoond = VensterSluitenProef::getoondeVraag();
            if (!getoond)
            {
                if (std::chrono::steady_clock::now() < tot)
                    bijVolgendeVraag(antwoord, weg, vraag, tot);
                else
                    ADD_FAILURE() << "no question was asked";
                return;
            }
            vraag->tekst = VensterSluitenProef::vraagTekst(getoond);
            vraag->gezien = true;
            if (antwoord != 0)
                VensterSluitenProef::beantwoord(getoond, antwoord);
            else
                EXPECT_TRUE(sluit(getoond, weg)) << naam(weg);
        });
        return vraag;
    }

    // The question was seen and has gone.
    inline bool isAfgehandeld(const Vraag& vraag)
    {
        return vraag.gezien && !VensterSluitenProef::getoondeVraag();
    }
}

#endif
