/*
 * Keeps two replaceable functions, one that opens the manager of collection types and one that
 * opens the picture gallery, so that callers can reach these dialogs without including their
 * headers. Each function sits in a static variable that is created at first use and starts with
 * the real dialog, or empty when its switch is not defined. The get functions return the current
 * value; the set functions install a new one and return the old one, with which a caller can
 * restore the earlier state.
 */
#include "morvikDialoogHaken.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <type_traits>
#include <utility>

#include "beheerToepassingSoorten.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikbase.h"
#include "toonverzamelingenafbeeldingen.h"
#define MORVIK_MET_SOORTENBEHEER 1
#define MORVIK_MET_GALERIJ 1

namespace
{
#ifdef MORVIK_MET_SOORTENBEHEER
    // Returns the dialog's answer, with one exception: if the user chose OK but voerUit still
    // reports failure, the answer becomes wxID_CANCEL. By then soortNaam may already be filled, so
    // callers must go by the answer and not by the name.
    int openSoortenBeheer(wxWindow* ouder, MorvikApplikatie* applikatie, wxString& soortNaam)
    {
        int antwoord = wxID_CANCEL;
        // Runs the dialog and translates its answer for voerUit: 0 for OK, 1 for anything else.
        // The answer itself is kept in antwoord, since that number cannot carry it. The name is
        // fetched inside, while the dialog still exists.
        const auto toon = [&]() -> int {
            BeheerToepassingSoorten beheer(ouder, applikatie, 10000, _("Manage custom collection types"),
                                           wxDefaultPosition, wxSize(200, 150),
                                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
            antwoord = beheer.ShowModal();
            if (antwoord == wxID_OK)
                soortNaam = beheer.geefToepassingSoort().naam;
            return antwoord == wxID_OK ? 0 : 1;
        };
        // The manager stores as it goes: its own save point takes that back
        // when it ends otherwise than with OK (Undo), as its menu command's
        // does, also where the dialog that opened it has none.
        if (!applikatie)
            toon();
        else if (MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("ToepassingSoortenBeheer"), toon) != 0 &&
                 antwoord == wxID_OK)
            antwoord = wxID_CANCEL;
        return antwoord;
    }
#endif

#ifdef MORVIK_MET_GALERIJ
    // The gallery hands its picture back either as a result or into an
    // image it is given.
    template <typename Galerij>
    void neemAfbeelding(Galerij& galerij, wxImage& afbeelding)
    {
        // The test works at compile time, and because this is a template the branch that does not
        // fit the gallery's signature is never instantiated. In an ordinary function both branches
        // would have to compile.
        if constexpr (std::is_invocable_v<decltype(&Galerij::geefAfbeelding), Galerij&, wxImage&>)
            galerij.geefAfbeelding(afbeelding);
        else
            afbeelding = galerij.geefAfbeelding();
    }

    // The picture is taken over after OK, before the local dialog is destroyed; with any other
    // answer afbeelding keeps what the caller put in it.
    int openGalerij(wxWindow* ouder, MorvikApplikatie* applikatie, const wxString& label, wxImage& afbeelding)
    {
        ToonVerzamelingenAfbeeldingenDialoog galerij(ouder, applikatie, label, 10000, _("Display collection images"),
                                                     wxDefaultPosition, wxSize(400, 300),
                                                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        const int antwoord = galerij.ShowModal();
        if (antwoord == wxID_OK)
            neemAfbeelding(galerij, afbeelding);
        return antwoord;
    }
#endif

    // Returns a reference, so that the set function can replace the stored value in place. Being
    // local, the static is also ready when another file's static initialisation asks for it.
    MorvikDialoogHaken::SoortenBeheer& soortenBeheer()
    {
#ifdef MORVIK_MET_SOORTENBEHEER
        static MorvikDialoogHaken::SoortenBeheer functie = openSoortenBeheer;
#else
        static MorvikDialoogHaken::SoortenBeheer functie;
#endif
        return functie;
    }

    MorvikDialoogHaken::AfbeeldingenGalerij& galerij()
    {
#ifdef MORVIK_MET_GALERIJ
        static MorvikDialoogHaken::AfbeeldingenGalerij functie = openGalerij;
#else
        static MorvikDialoogHaken::AfbeeldingenGalerij functie;
#endif
        return functie;
    }
}

namespace MorvikDialoogHaken
{
    SoortenBeheer geefSoortenBeheer()
    {
        return soortenBeheer();
    }

    AfbeeldingenGalerij geefAfbeeldingenGalerij()
    {
        return galerij();
    }

    // The new value takes effect for later calls of geefSoortenBeheer; a value fetched earlier is
    // a copy and does not change with it.
    SoortenBeheer zetSoortenBeheer(SoortenBeheer nieuw)
    {
        return std::exchange(soortenBeheer(), std::move(nieuw));
    }

    AfbeeldingenGalerij zetAfbeeldingenGalerij(AfbeeldingenGalerij nieuw)
    {
        return std::exchange(galerij(), std::move(nieuw));
    }
}
