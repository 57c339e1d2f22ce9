/*
 * Computes the handshake answer, writes frame headers and turns received bytes into messages. The
 * parser keeps no state of its own: the caller passes the same buffer and the same half-built
 * message on successive reads, and ontleed consumes whole frames from the front. Control frames
 * are handled at once, even between the fragments of a data message, while data frames are
 * appended until FIN completes them. The UTF-8 and close-code checks help decide which status a
 * close carries. Once EINDE is returned the close has already been requested, and unparsed bytes
 * may remain in the buffer.
 */
#include "webSocket.h"

#include "desktopLog.h"
#include "sha1.h"

#include <wx/base64.h>

#include <cstring>

namespace WebSocket
{
    // An empty result means the digest failed, so a caller has to test for it before answering the
    // handshake.
    wxString maakAcceptSleutel(const wxString& sleutel)
    {
        const wxString tekst = sleutel + wxS("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
        const wxScopedCharBuffer bytes = tekst.To8BitData();
        Sha1 sha;
        uint8_t digest[Sha1::GROOTTE];
        sha.voegToe(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.length());
        if (sha.geefResultaat(digest) != Sha1::GELUKT)
            return wxString();
        return wxBase64Encode(digest, sizeof digest);
    }

    // Decodes each character to its code point and then checks the range. Empty input counts as
    // valid.
    bool isUtf8(const uint8_t* p, size_t n)
    {
        size_t i = 0;
        while (i < n)
        {
            const uint8_t c = p[i];
            if (c < 0x80)
            {
                ++i;
                continue;
            }
            size_t volg;
            uint32_t punt;
            // Starting at C2 rules out the overlong two-byte forms (C0 and C1), which is why the
            // range check below has no case for volg == 1.
            if (c >= 0xC2 && c <= 0xDF)
            {
                volg = 1;
                punt = c & 0x1F;
            }
            else if (c >= 0xE0 && c <= 0xEF)
            {
                volg = 2;
                punt = c & 0x0F;
            }
            else if (c >= 0xF0 && c <= 0xF4)
            {
                volg = 3;
                punt = c & 0x07;
            }
            else
                return false;
            // A character needs volg + 1 bytes: a three-byte lead with two bytes left gives 2 <= 2
            // and fails. Since i < n, the subtraction cannot wrap.
            if (n - i <= volg)
                return false;
            for (size_t k = 1; k <= volg; ++k)
            {
                if ((p[i + k] & 0xC0) != 0x80)
                    return false;
                // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC,
                // the euro sign.
                punt = (punt << 6) | (p[i + k] & 0x3F);
            }
            // Catches what the lead byte alone lets through: E0 80 80 decodes to 0 (overlong), ED
            // A0 80 to 0xD800 (surrogate).
            if ((volg == 2 && punt < 0x800) || (volg == 3 && (punt < 0x10000 || punt > 0x10FFFF))
                || (punt >= 0xD800 && punt <= 0xDFFF))
                return false;
            i += volg + 1;
        }
        return true;
    }

    bool isGeldigeSluitkode(uint16_t kode)
    {
        if (kode >= 3000 && kode <= 4999)
            return true;
        // 1015 falls outside the range, as does everything from 2000 to 2999.
        return kode >= 1000 && kode <= 1014 && kode != 1004 && kode != 1005 && kode != 1006;
    }

    bool isGeldigeSleutel(const wxString& sleutel)
    {
        // Sixteen bytes encode to 24 characters with two padding signs; this cheap test comes
        // before the strict decode.
        if (sleutel.length() != 24 || !sleutel.EndsWith(wxS("==")))
            return false;
        size_t fout = 0;
        const wxMemoryBuffer bytes = wxBase64Decode(sleutel, wxBase64DecodeMode_Strict, &fout);
        return fout == 0 && bytes.GetDataLen() == 16;
    }

    // Returns how many bytes of kop are in use. A length of 300 (0x012C) gives 126, 0x01, 0x2C
    // after the opcode byte, so 4.
    size_t maakFrameKop(int32_t opcode, uint64_t lengte, uint8_t kop[10])
    {
        kop[0] = static_cast<uint8_t>(0x80 | (opcode & 0x0F));
        if (lengte <= 125)
        {
            kop[1] = static_cast<uint8_t>(lengte);
            return 2;
        }
        if (lengte <= 65535)
        {
            kop[1] = 126;
            kop[2] = static_cast<uint8_t>(lengte >> 8);
            kop[3] = static_cast<uint8_t>(lengte);
            return 4;
        }
        kop[1] = 127;
        for (int i = 0; i < 8; ++i)
            kop[2 + i] = static_cast<uint8_t>(lengte >> (8 * (7 - i)));
        return 10;
    }

    namespace
    {
        // aantal must not exceed the data length, or rest wraps around. The ranges may overlap,
        // hence memmove.
        void verwijderBegin(wxMemoryBuffer& buffer, size_t aantal)
        {
            const size_t rest = buffer.GetDataLen() - aantal;
            if (rest > 0)
                std::memmove(buffer.GetData(), static_cast<uint8_t*>(buffer.GetData()) + aantal, rest);
            buffer.SetDataLen(rest);
        }
    }

    Stand ontleed(wxMemoryBuffer& buffer, std::unique_ptr<WebSocketMessage>& bericht, size_t maxGrootte,
                  const Uitvoer& uitvoer)
    {
        for (;;)
        {
            // Fetched again on each pass, because removing a frame shifts the bytes that follow it
            // to the front.
            const uint8_t* p = static_cast<const uint8_t*>(buffer.GetData());
            const size_t n = buffer.GetDataLen();
            if (n < 2)
                return Stand::DOOR;

            const bool fin = (p[0] & 0x80) != 0;
            const int opcode = p[0] & 0x0F;
            const bool gemaskeerd = (p[1] & 0x80) != 0;
            // Reserved bits without an extension, or a frame the client did
            // not mask.
            if ((p[0] & 0x70) || !gemaskeerd)
            {
                uitvoer.sluit(PROTOKOLFOUT);
                return Stand::EINDE;
            }
            const bool controle = (opcode & 0x08) != 0;
            if ((opcode > 2 && opcode < 8) || opcode > 10)
            {
                uitvoer.sluit(PROTOKOLFOUT);
                return Stand::EINDE;
            }

            // The length as declared, checked before any payload is held.
            size_t kop = 2;
            uint64_t lengte = p[1] & 0x7F;
            if (lengte == 126)
            {
                if (n < 4)
                    return Stand::DOOR;
                // Extended lengths arrive with the high byte first: 0x01 0x2C is 300.
                lengte = (static_cast<uint64_t>(p[2]) << 8) | p[3];
                kop = 4;
            }
            else if (lengte == 127)
            {
                if (n < 10)
                    return Stand::DOOR;
                lengte = 0;
                for (int i = 0; i < 8; ++i)
                    lengte = (lengte << 8) | p[2 + i];
                kop = 10;
                if (lengte >> 63)
                {
                    uitvoer.sluit(PROTOKOLFOUT);
                    return Stand::EINDE;
                }
            }
            if (controle && (!fin || lengte > 125))
            {
                uitvoer.sluit(PROTOKOLFOUT);
                return Stand::EINDE;
            }
            if (!controle)
            {
                if (opcode == 0 && !bericht)
                {
                    uitvoer.sluit(PROTOKOLFOUT);
                    return Stand::EINDE;
                }
                if (opcode != 0 && bericht)
                {
                    uitvoer.sluit(PROTOKOLFOUT);
                    return Stand::EINDE;
                }
                const size_t alGehad = bericht ? bericht->data.GetDataLen() : 0;
                // Fragments count together: with a limit of 1000 and 600 bytes held, a frame of
                // 500 is refused. Exactly the limit is allowed.
                if (lengte > maxGrootte || alGehad + lengte > maxGrootte)
                {
                    uitvoer.sluit(TE_GROOT);
                    return Stand::EINDE;
                }
            }
            const size_t maskerLengte = gemaskeerd ? 4 : 0;
            const uint64_t totaal = kop + maskerLengte + lengte;
            // Compared in 64 bits before any narrowing; once the whole frame is in the buffer, its
            // length also fits a size_t.
            if (n < totaal)
                return Stand::DOOR;

            uint8_t masker[4] = {0, 0, 0, 0};
            if (gemaskeerd)
                std::memcpy(masker, p + kop, 4);
            const uint8_t* inhoud = p + kop + maskerLengte;
            const size_t len = static_cast<size_t>(lengte);

            if (controle)
            {
                // A separate message, so a ping between two fragments leaves the one being
                // assembled untouched.
                WebSocketMessage besturing(opcode);
                besturing.data.SetBufSize(len ? len : 1);
                uint8_t* doel = static_cast<uint8_t*>(besturing.data.GetWriteBuf(len ? len : 1));
                for (size_t i = 0; i < len; ++i)
                    doel[i] = inhoud[i] ^ masker[i % 4];
                besturing.data.UngetWriteBuf(len);
                // inhoud points into buffer, so the payload has to be unmasked before the frame is
                // removed.
                verwijderBegin(buffer, static_cast<size_t>(totaal));
                if (opcode == WebSocketMessage::PING)
                    DLOG_TRACE("(HttpVerbinding::ParseFrame) : received a PING message");
                else if (opcode == WebSocketMessage::PONG)
                    DLOG_TRACE("(HttpVerbinding::ParseFrame) : received a PONG message");
                // This callback may be left empty; pong and sluit are called without a test and
                // must be set. It runs before the answer is built from the same data, so changes
                // it makes show up in the pong or close.
                if (uitvoer.bericht)
                    uitvoer.bericht(besturing);
                if (opcode == WebSocketMessage::PING)
                    uitvoer.pong(static_cast<const uint8_t*>(besturing.data.GetData()), besturing.data.GetDataLen());
                else if (opcode == WebSocketMessage::SLUIT)
                {
                    // Echo the peer's status code, as RFC 6455 5.5.1 asks,
                    // unless it is one no peer may send.
                    uint16_t kode = 0;
                    const size_t lengte = besturing.data.GetDataLen();
                    const uint8_t* d = static_cast<const uint8_t*>(besturing.data.GetData());
                    // The code is big-endian: 03 E8 is 1000. An empty close payload leaves kode at
                    // 0.
                    if (lengte >= 2)
                        kode = static_cast<uint16_t>((d[0] << 8) | d[1]);
                    if (lengte == 1 || (lengte >= 2 && !isGeldigeSluitkode(kode)))
                        kode = PROTOKOLFOUT;
                    else if (lengte > 2 && !isUtf8(d + 2, lengte - 2))
                        kode = GEEN_UTF8;
                    uitvoer.sluit(kode);
                    return Stand::EINDE;
                }
                continue;
            }

            // The first frame fixes the opcode; continuation frames only append to the data.
            if (!bericht)
                bericht = std::make_unique<WebSocketMessage>(opcode);
            const size_t oud = bericht->data.GetDataLen();
            uint8_t* doel = static_cast<uint8_t*>(bericht->data.GetAppendBuf(len ? len : 1));
            for (size_t i = 0; i < len; ++i)
                doel[i] = inhoud[i] ^ masker[i % 4];
            bericht->data.UngetAppendBuf(len);
            (void)oud;
            verwijderBegin(buffer, static_cast<size_t>(totaal));
            if (fin)
            {
                // Moving it out leaves bericht null, so the next data frame can start a new
                // message.
                std::unique_ptr<WebSocketMessage> klaar = std::move(bericht);
                // Text is checked only when complete, because a fragment may end in the middle of
                // a character.
                if (klaar->opcode == WebSocketMessage::TEKST
                    && !isUtf8(static_cast<const uint8_t*>(klaar->data.GetData()), klaar->data.GetDataLen()))
                {
                    uitvoer.sluit(GEEN_UTF8);
                    return Stand::EINDE;
                }
                if (uitvoer.bericht)
                    uitvoer.bericht(*klaar);
            }
        }
    }
}
