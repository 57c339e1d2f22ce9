#ifndef MORVIKKOMPAKTETEKST_H
#define MORVIKKOMPAKTETEKST_H

// A text field of a record kept as UTF-8 behind one pointer. The grid holds
// whole collections in memory, and a wxString costs four bytes a character,
// its own bookkeeping and an allocation per field. The texts of one record
// read from the database share one block; a copy shares the block and
// counts it, so copying a record allocates nothing for its texts. The text
// never changes in place: assigning gives the field a block of its own.
//
// Callers keep working with wxString: the field converts to one where a
// wxString is wanted and compares with one without converting.

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>

class KompakteTekst
{
public:
    KompakteTekst() noexcept = default;
    explicit KompakteTekst(const wxString& tekst) { zet(tekst); }
    // UTF-8; text that is no valid UTF-8 gives the empty text.
    explicit KompakteTekst(const char* utf8) { zetUtf8(utf8); }
    KompakteTekst(const KompakteTekst& ander) noexcept : tekst(ander.tekst) { houdVast(); }
    KompakteTekst(KompakteTekst&& ander) noexcept : tekst(ander.tekst) { ander.tekst = nullptr; }
    ~KompakteTekst() { laatLos(); }

    KompakteTekst& operator=(const KompakteTekst& ander) noexcept;
    KompakteTekst& operator=(KompakteTekst&& ander) noexcept;
    KompakteTekst& operator=(const wxString& nieuw)
    {
        zet(nieuw);
        return *this;
    }
    KompakteTekst& operator=(const char* utf8)
    {
        zetUtf8(utf8);
        return *this;
    }
    KompakteTekst& operator=(const wchar_t* nieuw)
    {
        zet(wxString(nieuw));
        return *this;
    }

    // Appending builds a new block: fields are seldom added to.
    KompakteTekst& operator+=(const wxString& erbij)
    {
        zet(alsWxString() + erbij);
        return *this;
    }

    operator wxString() const { return alsWxString(); }
    wxString alsWxString() const;

    bool empty() const noexcept { return tekst == nullptr; }
    bool IsEmpty() const noexcept { return empty(); }
    void clear() noexcept { laatLos(); }
    void Clear() noexcept { laatLos(); }

    // The UTF-8 bytes, NUL-terminated; "" when empty.
    const char* utf8() const noexcept { return tekst ? tekst : ""; }
    size_t utf8Lengte() const noexcept;
    // Characters (code points), as wxString::length counts them here.
    size_t length() const noexcept;
    size_t Len() const noexcept { return length(); }

    // Takes UTF-8 bytes as they are, without a wxString in between. Bytes
    // that are no valid UTF-8 give the empty text, as wx's converter gives
    // for all but a few odd forms it lets through.
    void zetUtf8(const char* utf8, size_t lengte);
    void zetUtf8(const char* utf8);

    // Several texts filled at once into one shared block: one allocation
    // for all the texts of a record.
    struct Stuk
    {
        KompakteTekst* doel;
        const char* utf8;
        size_t lengte;
    };
    static void vulSamen(const Stuk* stukken, size_t aantal);
    // The same from wide texts, converted straight into the shared block.
    struct WijdStuk
    {
        KompakteTekst* doel;
        const wxString* tekst;
    };
    static void vulSamen(const WijdStuk* stukken, size_t aantal);

    bool operator==(const KompakteTekst& ander) const noexcept;
    bool IsSameAs(const wxString& ander, bool hoofdletters = true) const;
    int Cmp(const wxString& ander) const { return alsWxString().Cmp(ander); }
    int CmpNoCase(const wxString& ander) const { return alsWxString().CmpNoCase(ander); }
    bool Contains(const wxString& deel) const { return alsWxString().Contains(deel); }
    wxString Lower() const { return alsWxString().Lower(); }
    wxString Upper() const { return alsWxString().Upper(); }

    // Equal code points; the wide text need not end in a NUL.
    bool isGelijk(const wchar_t* wijd, size_t lengte) const noexcept;
    bool isGelijkUtf8(const char* utf8, size_t lengte) const noexcept;

    // Whether the bytes are valid UTF-8 (no overlong forms, surrogates or
    // code points past U+10FFFF).
    static bool isGeldigeUtf8(const char* utf8, size_t lengte) noexcept;

private:
    void zet(const wxString& nieuw);
    void houdVast() const noexcept;
    void laatLos() noexcept;

    // Points at the first byte of the text inside its block, or null for
    // the empty text. The 8 bytes before it hold the distance back to the
    // block's start and the length in bytes.
    const char* tekst = nullptr;
};

inline bool operator!=(const KompakteTekst& a, const KompakteTekst& b) noexcept
{
    return !(a == b);
}
inline bool operator==(const KompakteTekst& a, const wxString& b) noexcept
{
    return a.isGelijk(b.wx_str(), b.length());
}
inline bool operator==(const wxString& a, const KompakteTekst& b) noexcept
{
    return b == a;
}
inline bool operator!=(const KompakteTekst& a, const wxString& b) noexcept
{
    return !(a == b);
}
inline bool operator!=(const wxString& a, const KompakteTekst& b) noexcept
{
    return !(b == a);
}
inline bool operator==(const KompakteTekst& a, const wchar_t* b) noexcept
{
    return a.isGelijk(b ? b : L"", b ? wcslen(b) : 0);
}
inline bool operator==(const wchar_t* a, const KompakteTekst& b) noexcept
{
    return b == a;
}
inline bool operator!=(const KompakteTekst& a, const wchar_t* b) noexcept
{
    return !(a == b);
}
inline bool operator!=(const wchar_t* a, const KompakteTekst& b) noexcept
{
    return !(b == a);
}
inline bool operator==(const KompakteTekst& a, const char* b) noexcept
{
    return a.isGelijkUtf8(b ? b : "", b ? strlen(b) : 0);
}
inline bool operator==(const char* a, const KompakteTekst& b) noexcept
{
    return b == a;
}
inline bool operator!=(const KompakteTekst& a, const char* b) noexcept
{
    return !(a == b);
}
inline bool operator!=(const char* a, const KompakteTekst& b) noexcept
{
    return !(b == a);
}
// UTF-8 byte order is code point order, which is wxString's order here.
bool operator<(const KompakteTekst& a, const KompakteTekst& b) noexcept;
// The UTF-8 bytes, as test failures and logs show them.
std::ostream& operator<<(std::ostream& uit, const KompakteTekst& tekst);

// A field passed to wxString::Format or a log call formats as its text
// ("%s"), like the wxString it replaced.
#if wxUSE_UNICODE_WCHAR
template <>
struct wxFormatStringSpecifier<KompakteTekst>
{
    enum { value = wxFormatString::Arg_String };
};
template <>
struct wxArgNormalizerWchar<const KompakteTekst&> : public wxArgNormalizerWithBuffer<wchar_t>
{
    wxArgNormalizerWchar(const KompakteTekst& tekst, const wxFormatString* formaat, unsigned index)
        : wxArgNormalizerWithBuffer<wchar_t>(wxWCharBuffer(tekst.alsWxString().wc_str()), formaat, index)
    {
    }
};
template <>
struct wxArgNormalizerWchar<KompakteTekst> : public wxArgNormalizerWchar<const KompakteTekst&>
{
    wxArgNormalizerWchar(const KompakteTekst& tekst, const wxFormatString* formaat, unsigned index)
        : wxArgNormalizerWchar<const KompakteTekst&>(tekst, formaat, index)
    {
    }
};
#endif

#endif
