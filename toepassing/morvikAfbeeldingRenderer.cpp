#include "morvikAfbeeldingRenderer.h"

MorvikImageGridCellRenderer::MorvikImageGridCellRenderer(const wxSize& celGrootte)
    : wxImageGridCellRenderer(celGrootte)
{
}

wxGridCellRenderer* MorvikImageGridCellRenderer::Clone() const
{
    return new MorvikImageGridCellRenderer(wxSize(100, 100));
}

MorvikKomponentAfbeeldingRenderer::MorvikKomponentAfbeeldingRenderer()
    : MorvikImageGridCellRenderer(wxSize(BREEDTE, HOOGTE))
{
}

MorvikStreepjesAfbeeldingRenderer::MorvikStreepjesAfbeeldingRenderer()
    : MorvikImageGridCellRenderer(wxSize(BREEDTE, HOOGTE))
{
}

wxImage schaalAfbeeldingNaarCel(const wxImageGridCellRenderer& renderer, const wxImage& afbeelding)
{
    if (!afbeelding.IsOk())
        return wxImage();
    const wxSize cel = renderer.geefCelGrootte();
    wxImage kopie = afbeelding.Scale(cel.GetWidth(), cel.GetHeight(), wxIMAGE_QUALITY_NORMAL);
    kopie.SetType(wxBITMAP_TYPE_PNG);
    return kopie;
}
