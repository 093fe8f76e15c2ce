/*
 * Finds where an overfull line ends, stepping through the text by whole characters of a code page.
 * The default breaker walks back to the last run of blanks and tabs and reports that run as
 * skipped. The East Asian one starts at the overflowing character and steps back only while its
 * tables forbid a break there. Either returns the start of the text when it finds no break.
 */
#include "media/text/line_breaker.h"

#include "media/text/vtd_font.h"
#include "platform/host/code_page.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

// Letters compare without regard to case only as characters of their own:
// a byte after a lead byte is compared as it is, or an opening bracket
// (81 75) would pass for a sound mark (81 55).
bool VTDLineBreaker::IsInSet(const char* p, const char* const set[], int n)
{
    for (int i = 0; i < n; ++i) {
        const char* s = set[i];
        int k = 0;
        for (; s[k] != '\0' && p[k] != '\0'; ++k) {
            const bool trail = k > 0 && static_cast<unsigned char>(s[k - 1]) >= 0x80;
            if (trail ? p[k] != s[k] : Lower(p[k]) != Lower(s[k]))
                break;
        }
        // All of s matched, whatever follows in p. Had p ended first, s[k] would still hold a byte
        // and the entry would not match.
        if (s[k] == '\0')
            return true;
    }
    return false;
}

char* VTDLineBreaker::Next(char* p) const { return CharNextExA(static_cast<WORD>(CodePage()), p, 0); }

char* VTDLineBreaker::Previous(char* start, char* p) const
{
    return CharPrevExA(static_cast<WORD>(CodePage()), start, p, 0);
}

unsigned VTDDefaultLineBreaker::CodePage() const { return host::CodePageOfCharset(font->GraphicSet()); }

char* VTDDefaultLineBreaker::BreakLine(char* start, char* position, int* spaces, int* skip)
{
    *spaces = 0;
    *skip = 0;
    const char breakchar = font->BreakChar();
    const char tabchar = font->TabChar();
    char* q = Previous(start, position);
    if (q <= start)
        return start;
    // The last blank or tab before the overflow.
    char* p = q;
    while (*p != breakchar && *p != tabchar) {
        if (p <= start)
            return start;
        p = Previous(start, p);
    }
    const bool blank = *p == breakchar;
    char* stop = p;
    // With "ab  cd" overflowing at d, the run is the two blanks: skip and spaces become 2, the
    // result points to the first blank, and the next line begins at c. A run that ends in a tab
    // leaves spaces at 0.
    for (;;) {
        if (*stop != breakchar && *stop != tabchar)
            break;
        ++*skip;
        if (blank)
            ++*spaces;
        if (stop <= start)
            break;
        stop = Previous(start, stop);
    }
    return Next(stop);
}

char* VTDAsianLineBreaker::BreakLine(char* start, char* position, int* spaces, int* skip)
{
    *spaces = 0;
    *skip = 0;
    const char breakchar = font->BreakChar();
    char* r = Previous(start, position);
    // A character of this table may stand past the limit, so the break comes after it.
    if (iTables.overflowingCount > 0 && IsInSet(r, iTables.overflowing, iTables.overflowingCount))
        return Next(r);
    while (r > start && IsInSet(Previous(start, r), iTables.leading, iTables.leadingCount))
        r = Previous(start, r);
    // Blanks passed here move to the next line, so this line must not count them; skip stays 0
    // because nothing is dropped.
    while (r > start && IsInSet(r, iTables.following, iTables.followingCount)) {
        if (*r == breakchar)
            ++*spaces;
        r = Previous(start, r);
    }
    return r;
}

// Each count must match its array's size in the header, since IsInSet reads that many entries.
VTDJapaneseLineBreaker::VTDJapaneseLineBreaker(VTDFont* font)
    : VTDAsianLineBreaker(font, 932, {overflowingShiftJIS, 8, leadingShiftJIS, 20, followingShiftJIS, 81})
{
}

VTDChineseSimplifiedLineBreaker::VTDChineseSimplifiedLineBreaker(VTDFont* font)
    : VTDAsianLineBreaker(font, 936, {overflowing2312, 9, leading2312, 26, following2312, 44})
{
}

VTDChineseTraditionalLineBreaker::VTDChineseTraditionalLineBreaker(VTDFont* font)
    : VTDAsianLineBreaker(font, 950, {overflowingBIG5, 9, leadingBIG5, 26, followingBIG5, 60})
{
}

VTDKoreanLineBreaker::VTDKoreanLineBreaker(VTDFont* font)
    : VTDAsianLineBreaker(font, 949, {nullptr, 0, leadingKSC5601, 17, followingKSC5601, 35})
{
}
