#ifndef MORVIKAFBEELDING_H
#define MORVIKAFBEELDING_H

// A picture with the name it is shown under (the entries of the collection
// image gallery). Copies share the pixel data.

#include "morvikLijst.h"

#include <wx/image.h>
#include <wx/string.h>

class MorvikAfbeelding : public wxImage
{
public:
    MorvikAfbeelding(const wxString& naam, const wxImage& afbeelding);
    MorvikAfbeelding(const MorvikAfbeelding&) = default;
    MorvikAfbeelding& operator=(const MorvikAfbeelding&) = default;
    ~MorvikAfbeelding() override;

    wxString geefNaam() const;
    // A deep copy of the picture with the same bitmap type.
    wxImage geefKopie() const;

private:
    wxString naam;
};

// Owning list of named pictures.
class AfbeeldingLijst : public MorvikLijst<MorvikAfbeelding>
{
public:
    using MorvikLijst<MorvikAfbeelding>::MorvikLijst;
    using MorvikLijst<MorvikAfbeelding>::kopieerElement;
    using MorvikLijst<MorvikAfbeelding>::verwijderElement;
};

#endif
