#ifndef MORVIK_LOGVANGER_H
#define MORVIK_LOGVANGER_H

// Catches the log records written while it lives, so that a test can check
// what the program told the user (level, text and origin). Records are also
// written to standard error for the test output. Restores the previous log
// target when it goes.

#include <wx/log.h>

#include <string>
#include <vector>

class LogVanger : public wxLog
{
public:
    struct Regel
    {
        wxLogLevel niveau;
        wxString tekst;
        wxString herkomst; // "Class::method" as given to DLOG_*
    };

    LogVanger() { vorige = wxLog::SetActiveTarget(this); }
    ~LogVanger() override { wxLog::SetActiveTarget(vorige); }

    const std::vector<Regel>& regels() const { return gevangen; }
    void wis() { gevangen.clear(); }

    // Number of records of this level (wxLOG_Error, wxLOG_Warning, ...).
    size_t aantal(wxLogLevel niveau) const
    {
        size_t n = 0;
        for (const Regel& r : gevangen)
            n += r.niveau == niveau;
        return n;
    }
    // True when a record contains this text (any level).
    bool bevat(const wxString& deel) const
    {
        for (const Regel& r : gevangen)
            if (r.tekst.Contains(deel))
                return true;
        return false;
    }
    // All texts joined, for failure messages.
    std::string alles() const
    {
        std::string s;
        for (const Regel& r : gevangen)
            s += std::string(r.tekst.utf8_str()) + "\n";
        return s;
    }

protected:
    void DoLogRecord(wxLogLevel niveau, const wxString& tekst, const wxLogRecordInfo& info) override
    {
        if (niveau > wxLOG_Info)
            return; // debug and trace lines are not what the user sees
        gevangen.push_back({niveau, tekst, wxString::FromUTF8(info.func ? info.func : "")});
        fprintf(stderr, "[log %d] %s\n", int(niveau), static_cast<const char*>(tekst.utf8_str()));
    }

private:
    wxLog* vorige = nullptr;
    std::vector<Regel> gevangen;
};

#endif
