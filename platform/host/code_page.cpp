/*
 * Steps through and decodes text in code page 1252 and four double-byte pages. The lead-byte test
 * tells CharNextExA and CharPrevExA how wide a character is. DecodeCharacter turns one character,
 * already separated, into Unicode through the 1252 mapping or iconv, and keeps iconv's answers in
 * a cache behind a mutex.
 */
#include "platform/host/code_page.h"

#include <iconv.h>

#include <map>
#include <mutex>

#include "platform/host/cp1252.h"

namespace {

UINT Effective(UINT codePage) { return codePage == 0 ? 1252 : codePage; }

const char* IconvName(UINT codePage)
{
    switch (codePage) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    default: return nullptr;
    }
}

char32_t ConvertWithIconv(UINT codePage, unsigned code)
{
    const char* name = IconvName(codePage);
    if (!name)
        return U'\uFFFD';
    iconv_t cd = iconv_open("UTF-32LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return U'\uFFFD';
    char in[2];
    std::size_t inLength = 0;
    // The lead byte goes first: 0x82A0 is sent as 0x82, 0xA0, while a code up to 0xFF is sent as a
    // single byte.
    if (code > 0xFF)
        in[inLength++] = static_cast<char>(code >> 8);
    in[inLength++] = static_cast<char>(code);
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLength = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLength, &outPtr, &outLength);
    iconv_close(cd);
    // Exactly one UTF-32 unit, four bytes, must have come out; no output or two units count as no
    // character.
    if (result == static_cast<std::size_t>(-1) || outLength != sizeof out - 4)
        return U'\uFFFD';
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<unsigned>(out[3]) << 24));
}

} // namespace

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE b)
{
    switch (Effective(codePage)) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return FALSE;
    }
}

LPSTR CharNextExA(WORD codePage, LPCSTR p, DWORD)
{
    if (!p || *p == '\0')
        return const_cast<LPSTR>(p);
    // A lead byte right before the terminator counts as one byte, so the step cannot jump over the
    // terminating zero.
    if (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*p)) && p[1] != '\0')
        return const_cast<LPSTR>(p + 2);
    return const_cast<LPSTR>(p + 1);
}

// A byte outside the lead range always ends a character, so only the run of
// lead-range bytes just before p needs looking at: the character before p
// starts one byte back when that run is even, two when it is odd.
LPSTR CharPrevExA(WORD codePage, LPCSTR start, LPCSTR p, DWORD)
{
    if (!start || !p || p <= start)
        return const_cast<LPSTR>(start);
    if (p - start == 1)
        return const_cast<LPSTR>(start);
    std::size_t leads = 0;
    // Starts at p - 2 because the byte at p - 1 belongs to the character sought whatever its
    // value. In page 932, 0x41 0x82 0xA0 before p has a run of one lead byte, so the answer is p -
    // 2. The break keeps q from moving before start.
    for (LPCSTR q = p - 2; q >= start && IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*q)); --q) {
        ++leads;
        if (q == start)
            break;
    }
    return const_cast<LPSTR>(leads % 2 ? p - 2 : p - 1);
}

namespace host {

UINT CodePageOfCharset(BYTE charset)
{
    switch (charset) {
    case 128: return 932;
    case 134: return 936;
    case 129: return 949;
    case 136: return 950;
    default: return 1252;
    }
}

char32_t DecodeCharacter(UINT codePage, unsigned code)
{
    codePage = Effective(codePage);
    if (code < 0x80)
        return code;
    if (codePage == 1252)
        return code <= 0xFF ? Cp1252ToUnicode(static_cast<std::uint8_t>(code)) : U'\uFFFD';
    static std::mutex lock;
    static std::map<std::pair<UINT, unsigned>, char32_t> cache;
    std::lock_guard<std::mutex> guard(lock);
    // A failed conversion is cached too, as U+FFFD, so iconv is opened at most once for a given
    // page and code.
    auto [it, inserted] = cache.try_emplace({codePage, code}, U'\0');
    if (inserted)
        it->second = ConvertWithIconv(codePage, code);
    return it->second;
}

} // namespace host
