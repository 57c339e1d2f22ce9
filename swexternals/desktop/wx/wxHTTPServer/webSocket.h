#ifndef HTTP_WEBSOCKET_H
#define HTTP_WEBSOCKET_H

// WebSocket (RFC 6455, version 13): messages, the accept key of the opening
// handshake, frame headers for sending, and the frame parser. The parser
// works on bytes only and reports what the connection must do, so it can
// be fed any bytes (the fuzz target does).

#include <wx/buffer.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class WebSocketMessage
{
public:
    enum Opcode : int32_t { VERVOLG = 0, TEKST = 1, BINAIR = 2, SLUIT = 8, PING = 9, PONG = 10 };

    explicit WebSocketMessage(int32_t opcode) : opcode(opcode), data(1024) {}
    WebSocketMessage(int32_t opcode, const void* bytes, size_t lengte) : opcode(opcode), data(lengte ? lengte : 1)
    {
        if (lengte)
            data.AppendData(bytes, lengte);
    }

    int32_t opcode;
    wxMemoryBuffer data;
};

namespace WebSocket
{
    // Close status codes the server sends.
    enum Sluitkode : uint16_t
    {
        NORMAAL = 1000,
        WEG = 1001,
        PROTOKOLFOUT = 1002,
        GEEN_UTF8 = 1007,
        TE_GROOT = 1009
    };

    // Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    bool isUtf8(const uint8_t* bytes, size_t lengte);
    // A close code a peer may send (RFC 6455 7.4): 1005, 1006 and 1015 are
    // only for reporting, never on the wire.
    bool isGeldigeSluitkode(uint16_t kode);
    // The handshake's Sec-WebSocket-Key: base64 of exactly 16 bytes.
    bool isGeldigeSleutel(const wxString& sleutel);

    // base64(SHA-1(key + the RFC's GUID)).
    wxString maakAcceptSleutel(const wxString& sleutel);

    // The header of one unmasked frame with FIN set: 2, 4 or 10 bytes.
    size_t maakFrameKop(int32_t opcode, uint64_t lengte, uint8_t kop[10]);

    // What the parser asks of the connection.
    struct Uitvoer
    {
        // A complete message: data messages and the control frames (close,
        // ping, pong), each when it arrives whole.
        std::function<void(WebSocketMessage&)> bericht;
        // Send a pong with this payload.
        std::function<void(const uint8_t*, size_t)> pong;
        // Send a close frame with this code (0: no code) and end.
        std::function<void(uint16_t)> sluit;
    };

    enum class Stand
    {
        DOOR,  // read on: the buffer keeps an unfinished frame, if any
        EINDE, // the connection must close (after the close frame was asked for)
    };

    // Parses every complete frame at the start of buffer and removes it;
    // an unfinished frame stays for the next read. bericht is the data
    // message being assembled (null between messages). Frames and assembled
    // messages above maxGrootte bytes end the connection with 1009;
    // reserved bits or opcodes, an unmasked frame (a client masks every
    // frame), an unexpected continuation, a control frame that is
    // fragmented or longer than 125 bytes, or a close frame with a code no
    // peer may send with 1002; a text message or close reason that is not
    // UTF-8 with 1007. A valid close code is echoed.
    Stand ontleed(wxMemoryBuffer& buffer, std::unique_ptr<WebSocketMessage>& bericht, size_t maxGrootte,
                  const Uitvoer& uitvoer);
}

#endif
