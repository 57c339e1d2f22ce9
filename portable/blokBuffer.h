#ifndef BLOKBUFFER_H
#define BLOKBUFFER_H

#include <cstdarg>
#include <cstdint>
#include <string>

class wxString;

#if defined(__GNUC__)
#define BLOKBUFFER_PRINTF(formaat, eerste) __attribute__((format(printf, formaat, eerste)))
#else
#define BLOKBUFFER_PRINTF(formaat, eerste)
#endif

// A fixed-size byte buffer holding 8-bit text that ends at a terminator
// byte, with its own printf-style formatter. The text is the bytes from the
// start up to the first terminator byte, or the whole storage when it holds
// none. The buffer never grows: the caller sizes it for what it writes. It
// never writes past its storage nor reads past a source, whatever the
// caller asks.
class BlokBuffer
{
public:
    // Largest length a wrapping buffer measures for itself.
    static constexpr uint64_t MAX_GEMETEN_LENGTE = 65536;

    // Owned storage of n bytes, all NUL; terminator NUL.
    explicit BlokBuffer(uint64_t grootte);
    // BlokBufferUitTekst: owned storage of (length + 1) bytes holding the
    // string as 7-bit text (characters of 128 and above become "_"),
    // stopping at an embedded NUL.
    explicit BlokBuffer(const wxString& tekst);
    // BlokBufferOpGeheugen: wraps memory of someone else without owning it.
    // A length of 0 measures: up to and including the first terminator byte
    // in the first 65,535 bytes, else 65,536 bytes.
    BlokBuffer(void* geheugen, uint64_t lengte, uint8_t afsluiter = 0);
    ~BlokBuffer();

    BlokBuffer(const BlokBuffer&) = delete;
    BlokBuffer& operator=(const BlokBuffer&) = delete;
    BlokBuffer(BlokBuffer&& ander) noexcept;
    BlokBuffer& operator=(BlokBuffer&& ander) noexcept;

    // Position of the first terminator byte, or the size when there is none.
    uint64_t geefTekstLengte() const;

    // Copies a NUL-terminated text in from the position on, as much as fits
    // before the last byte, and ends it with NUL (which becomes this
    // buffer's terminator). Returns the number of text bytes copied; a
    // position outside the storage copies nothing.
    uint64_t zetTekst(const char* tekst, uint64_t positie = 0);

    // Copies count bytes (0: the source's text length) from the start of the
    // source to the position, at most what fits and at most the source's own
    // size, then takes over the source's terminator and writes it at the
    // smaller of size - 1 and position + count. Returns the bytes copied.
    uint64_t kopieerVan(const BlokBuffer& bron, uint64_t positie = 0, uint64_t aantal = 0);

    // True when the byte occurs in the text.
    bool vindByte(uint8_t byte) const;

    // The text as an unsigned 32-bit number: hexadecimal when it contains any
    // of "abcdefABCDEF", decimal otherwise, read as strtoul does (leading
    // white space, a sign and, in hexadecimal, 0x accepted; stops at the
    // first character that is not a digit). A number too big for 32 bits
    // gives 0xFFFFFFFF; a text without digits gives 0.
    uint32_t leesGetal() const;

    // The text through wxWidgets' current multibyte conversion and the
    // translation lookup.
    wxString naarWxString() const;

    // The text as it is, for code without wxWidgets.
    std::string naarString() const;

    // printf-style formatting from the start of the storage: d u x X c s f
    // with "-", "0", width, precision and a skipped "l"; f writes a decimal
    // comma. Writes at most size - 1 characters and then a NUL, as snprintf
    // does; returns the number of characters written, the NUL not counted.
    int formatteer(const char* formaat, ...) BLOKBUFFER_PRINTF(2, 3);
    int formatteerLijst(const char* formaat, va_list argumenten);

    // The f conversion and the integer conversions on their own.
    static std::string formatteerKommagetal(double waarde, uint32_t precisie);
    static std::string formatteerGeheelGetal(uint32_t waarde, uint32_t grondtal, bool hoofdletters,
                                             bool negatief = false);

    uint8_t* geefData() { return data; }
    const uint8_t* geefData() const { return data; }
    uint64_t geefGrootte() const { return grootte; }
    bool geefIsEigenaar() const { return isEigenaar; }
    uint8_t geefAfsluiter() const { return afsluiter; }

private:
    void geefVrij();

    uint8_t* data;
    uint64_t grootte;
    bool isEigenaar;
    uint8_t afsluiter;
};

#endif
