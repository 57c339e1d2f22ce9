#ifndef MORVIKDIALOOGHAKEN_H
#define MORVIKDIALOOGHAKEN_H

// The dialogs that the collection and project dialogs open on top of
// themselves: the collection-type manager (Add) and the collection picture
// gallery (Find). Each is reached through one replaceable function, so the
// dialogs can be built and tried without those windows, and tests can answer
// them. When a window's source is part of the program the function opens
// it; without one the button that needs it stays disabled.

#include <wx/image.h>
#include <wx/string.h>

#include <functional>

class MorvikApplikatie;
class wxWindow;

namespace MorvikDialoogHaken
{
    // Shows the collection-type manager modally; returns its modal result
    // and, after wxID_OK, the name of the type it shows in soortNaam.
    using SoortenBeheer = std::function<int(wxWindow* ouder, MorvikApplikatie* applikatie, wxString& soortNaam)>;
    // Shows the gallery on the collection with that label modally; returns
    // its modal result and, after wxID_OK, the chosen picture.
    using AfbeeldingenGalerij =
        std::function<int(wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& label, wxImage& afbeelding)>;

    // The functions in use; empty when the program has no such window.
    SoortenBeheer geefSoortenBeheer();
    AfbeeldingenGalerij geefAfbeeldingenGalerij();
    // Install another function (an empty one takes the window away); each
    // returns the previous one.
    SoortenBeheer zetSoortenBeheer(SoortenBeheer nieuw);
    AfbeeldingenGalerij zetAfbeeldingenGalerij(AfbeeldingenGalerij nieuw);
}

#endif
