#ifndef MORVIK_FUZZDOELEN_H
#define MORVIK_FUZZDOELEN_H

// The bodies of the two fuzz targets, shared by the libFuzzer programs and
// the short run inside test_http. Each feeds arbitrary bytes to a parser of
// the HTTP library and checks what must hold for any input.

#include "httpRequest.h"
#include "webSocket.h"

#include <wx/strconv.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace MorvikFuzz
{
    inline void moet(bool voorwaarde)
    {
        if (!voorwaarde)
            std::abort();
    }

    inline int httpVerzoek(const uint8_t* data, size_t grootte)
    {
        size_t einde = 0;
        const HttpKopStand stand = zoekKopEinde(data, grootte, 16384, 100, einde);
        if (stand != HttpKopStand::COMPLEET)
            return 0;
        moet(einde > 0 && einde <= grootte && einde <= 16384);
        const wxString tekst(reinterpret_cast<const char*>(data), wxConvISO8859_1, einde);
        HttpRequest verzoek(nullptr, tekst);
        moet(verzoek.headers.size() <= 101);
        wxString pad;
        if (verzoek.geefGedecodeerdPad(pad))
        {
            // A path that is accepted never climbs out and never holds a NUL.
            moet(pad.StartsWith(wxS("/")));
            moet(pad.find(wxUniChar(0)) == wxString::npos);
            for (const wxString& deel : wxSplit(pad, '/', '\0'))
                moet(deel != wxS(".."));
        }
        wxString waarde;
        HttpRequest::decodeer(verzoek.geefQueryTekst(), true, waarde);
        WebSocket::maakAcceptSleutel(verzoek.geefHeader(wxS("Sec-WebSocket-Key")));
        (void)verzoek.GetPath();
        (void)verzoek.GetQuery();
        return 0;
    }

    inline int webSocketFrames(const uint8_t* data, size_t grootte)
    {
        if (grootte < 1)
            return 0;
        // The first byte chooses how the rest is cut into reads.
        const size_t stap = 1 + data[0] % 64;
        const size_t max = 4096;
        wxMemoryBuffer buffer;
        std::unique_ptr<WebSocketMessage> bericht;
        bool einde = false;
        WebSocket::Uitvoer uitvoer;
        uitvoer.bericht = [&](WebSocketMessage& b) {
            moet(b.data.GetDataLen() <= max);
            moet(b.opcode >= 0 && b.opcode <= 10);
        };
        uitvoer.pong = [&](const uint8_t*, size_t n) { moet(n <= 125); };
        uitvoer.sluit = [&](uint16_t) { einde = true; };
        size_t gelezen = 0;
        for (size_t i = 1; i < grootte && !einde; i += stap)
        {
            const size_t n = grootte - i < stap ? grootte - i : stap;
            buffer.AppendData(data + i, n);
            gelezen += n;
            const WebSocket::Stand stand = WebSocket::ontleed(buffer, bericht, max, uitvoer);
            moet(buffer.GetDataLen() <= gelezen);
            // What is kept is at most one unfinished frame within the limit.
            moet(buffer.GetDataLen() <= max + 14 + stap);
            if (stand == WebSocket::Stand::EINDE)
                moet(einde);
        }
        return 0;
    }
}

#endif
