#ifndef MORVIKLOGDOEL_H
#define MORVIKLOGDOEL_H

// The log of the windowed program: the toolkit's own dialogs while the
// program runs, and standard error once its main loop has ended. What the
// end still says (the window stops the database when it goes, after the
// application's own exit) then needs no dialog, which could not be shown
// any more.

#include <wx/log.h>

class MorvikLogDoel : public wxLogGui
{
public:
    // From now on, and with what is still waiting to be shown.
    void naarStandaardFout();
    void Flush() override;

protected:
    void DoLogRecord(wxLogLevel niveau, const wxString& tekst, const wxLogRecordInfo& info) override;

private:
    bool opStandaardFout = false;
};

#endif
