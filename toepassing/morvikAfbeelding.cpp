/*
 * Pairs a picture with a display name; construction shares the source's pixels, and an independent
 * picture comes only from geefKopie.
 */
#include "morvikAfbeelding.h"

MorvikAfbeelding::MorvikAfbeelding(const wxString& naam, const wxImage& afbeelding)
    : wxImage(afbeelding), naam(naam)
{
}

MorvikAfbeelding::~MorvikAfbeelding() = default;

wxString MorvikAfbeelding::geefNaam() const
{
    return naam;
}

wxImage MorvikAfbeelding::geefKopie() const
{
    wxImage kopie = Copy();
    if (kopie.IsOk())
        kopie.SetType(GetType());
    return kopie;
}
