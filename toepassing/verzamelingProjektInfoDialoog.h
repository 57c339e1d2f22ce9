/*
 * Declares a dialog that can be built at once from a Projekt or a Verzameling, or in two steps
 * with the default constructor and Create. The control pointers are public and are null until
 * CreateControls has run, which Create sees to.
 */
#ifndef VERZAMELINGPROJEKTINFODIALOOG_H
#define VERZAMELINGPROJEKTINFODIALOOG_H

// General facts of one collection or one project, read-only: label,
// description, creation and change dates, the number of items in its view
// and its picture (or the placeholder). The record is read while the dialog
// is built and not kept.

#include "morvikTypes.h"

#include <wx/dialog.h>

class MorvikApplikatie;
class wxBoxSizer;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

#define ID_VERZAMELINGPROJEKTINFODIALOOG 10000
#define ID_VERZAMELINGPROJEKTINFODIALOOG_PANEEL 10001
#define ID_VERZAMELINGPROJEKTINFODIALOOG_KOP 10002
#define ID_VERZAMELINGPROJEKTINFODIALOOG_BESCHRIJVING 10003
#define ID_VERZAMELINGPROJEKTINFODIALOOG_MAAKDATUM 10004
#define ID_VERZAMELINGPROJEKTINFODIALOOG_MODDATUM 10005
#define ID_VERZAMELINGPROJEKTINFODIALOOG_AANTAL 10006
#define ID_VERZAMELINGPROJEKTINFODIALOOG_AFBEELDING 10007
#define SYMBOL_VERZAMELINGPROJEKTINFODIALOOG_STYLE \
    (wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)

class VerzamelingProjektInfoDialoog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(VerzamelingProjektInfoDialoog);
    wxDECLARE_EVENT_TABLE();

public:
    // Required by the dynamic class macro; leaves the object without a window.
    VerzamelingProjektInfoDialoog();
    // The record is passed by reference and needs to live only until the constructor returns.
    VerzamelingProjektInfoDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, const Projekt& projekt,
                                  wxWindowID id = ID_VERZAMELINGPROJEKTINFODIALOOG,
                                  const wxString& titel = _("Display general information on the currently listed collection or project."),
                                  const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(400, 300),
                                  long stijl = SYMBOL_VERZAMELINGPROJEKTINFODIALOOG_STYLE);
    VerzamelingProjektInfoDialoog(wxWindow* ouder, MorvikApplikatie* applikatie, const Verzameling& verzameling,
                                  wxWindowID id = ID_VERZAMELINGPROJEKTINFODIALOOG,
                                  const wxString& titel = _("Display general information on the currently listed collection or project."),
                                  const wxPoint& positie = wxDefaultPosition, const wxSize& grootte = wxSize(400, 300),
                                  long stijl = SYMBOL_VERZAMELINGPROJEKTINFODIALOOG_STYLE);

    // Makes window and controls together, so it is to be called once per object: a second call
    // would build a second set of controls.
    bool Create(wxWindow* ouder, wxWindowID id, const wxString& titel, const wxPoint& positie, const wxSize& grootte,
                long stijl);
    void CreateControls();

    // The placeholder by its resource name; an empty bitmap for any other name.
    static wxBitmap GetBitmapResource(const wxString& naam);

    // The windows below are owned by their parent window and the sizer by the panel. wxWidgets
    // deletes them, so they must not be deleted here.
    wxPanel* paneel = nullptr;
    wxBoxSizer* binnenSizer = nullptr;
    wxStaticText* kop = nullptr;
    wxTextCtrl* beschrijving = nullptr;
    wxStaticText* maakDatum = nullptr;
    wxStaticText* modDatum = nullptr;
    // The caption in front of the number; aantal holds the number itself with its unit.
    wxStaticText* totaalLabel = nullptr;
    wxStaticText* aantal = nullptr;
    wxStaticBitmap* afbeelding = nullptr;

private:
    // Call only after Create. An invalid date becomes an empty text and an invalid picture the
    // placeholder.
    void vul(const wxString& label, const wxString& beschrijvingTekst, const wxDateTime& gemaakt,
             const wxDateTime& veranderd, const wxString& zicht, const wxImage& beeld);

    // Not owned, and may be null.
    MorvikApplikatie* applikatie = nullptr;
};

#endif
