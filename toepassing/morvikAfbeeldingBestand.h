#ifndef MORVIKAFBEELDINGBESTAND_H
#define MORVIKAFBEELDINGBESTAND_H

// Picture files as the dialogs that hold a picture open and save them: the
// two shared file filters and the bounded loader every picture file goes
// through before it is decoded.

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>

class wxFileDialog;

namespace MorvikAfbeeldingBestand
{
    // "Image files (...)" with its six extensions, then "All files (*.*)".
    // GTK matches patterns by case, so each extension is given in both.
    const wxString& afbeeldingenOpenFilter();
    // PNG, JPEG (jpg and jpeg), TGA and TIFF, one entry each.
    const wxString& afbeeldingenOpslaanFilter();
    // The extension of an entry of the save filter ("png", "jpg", ...).
    wxString opslaanExtensie(int filterIndex);

    // The file a file dialog was answered with. GTK reports no path for a
    // dialog answered without being shown (a test's answer); its folder and
    // name are kept all the same.
    wxFileName gekozenBestand(const wxFileDialog& dialoog);

    // Loads a picture file with format detection, after checking its size
    // and pixel count (DesktopBeeldGrens). 0 loaded; 1 too large (an
    // error was reported); 2 no usable picture (nothing reported). A
    // picture without a type gets PNG.
    int laad(const wxString& pad, wxImage& afbeelding, const char* herkomst);
}

#endif
