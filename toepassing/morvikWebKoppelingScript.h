#ifndef MORVIKWEBKOPPELINGSCRIPT_H
#define MORVIKWEBKOPPELINGSCRIPT_H

// The script every page in the browser gets before its own
// (morvikWebKoppeling.js), as the build embeds it: its bytes, NUL-terminated.
extern const unsigned char morvikLinkScript[];

#endif
