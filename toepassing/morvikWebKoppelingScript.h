#ifndef MORVIKWEBKOPPELINGSCRIPT_H
#define MORVIKWEBKOPPELINGSCRIPT_H

// The scripts every page in the browser gets before its own, as the build
// embeds them: their bytes, NUL-terminated. The window's own, in a script
// world of its own (morvikWebKoppeling.js), and its helper in the page's
// world (morvikWebKoppelingPagina.js).
extern const unsigned char morvikLinkScript[];
extern const unsigned char morvikPaginaScript[];

#endif
