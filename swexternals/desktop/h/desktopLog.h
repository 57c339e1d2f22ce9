#ifndef DESKTOPLOG_H
#define DESKTOPLOG_H

// The one way this program writes log records. Every record carries the
// source file, the line and the "Class::method" it came from, so that a
// message in the log window or on standard error can be traced back.
//
//   DLOG_FOUT("SQLite3Basis::open")("%s", tekst);
//   DLOG_BERICHT("SQLite3App::nieuw")(_("The database was opened successfully."));
//
// A text from the user, a file or the database is never the format: pass
// it as an argument of "%s".

#include <wx/log.h>

#define DLOG_NIVEAU(niveau, herkomst) \
    wxLogger((niveau), __FILE__, __LINE__, (herkomst), wxLOG_COMPONENT).Log

#define DLOG_FOUT(herkomst)         DLOG_NIVEAU(wxLOG_Error, herkomst)
#define DLOG_WAARSCHUWING(herkomst) DLOG_NIVEAU(wxLOG_Warning, herkomst)
#define DLOG_BERICHT(herkomst)      DLOG_NIVEAU(wxLOG_Message, herkomst)
#define DLOG_INFO(herkomst)         DLOG_NIVEAU(wxLOG_Info, herkomst)

// Developer trace lines (Dutch, starting with "(Class::method) : "). They
// go to wx's trace mask "Morvik", which writes nothing unless a developer
// switches it on with WXTRACE=Morvik.
#define DLOG_TRACE(...) wxLogTrace("Morvik", __VA_ARGS__)

#endif
