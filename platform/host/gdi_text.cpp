/*
 * Measures and draws strings in the font and colours of a device context. Each call fetches the
 * state with StateOf and the font with FontIn, then splits the string into code-page characters
 * and asks the font for their glyphs. TextOutA works out the whole width first, since alignment
 * and background depend on it, then draws background, glyphs and lines in that order through a
 * Painter. The Painter clips to the target and converts colours to its pixel format.
 */
#include "platform/host/gdi_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/host/code_page.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"

namespace host {
namespace {

CGdiFont* FontIn(const DCState& s)
{
    // A context may still hold the handle of a deleted font; that finds nothing and the default
    // font is used. The result is null only if there is no default font either.
    CGdiFont* font = FontOf(s.font);
    return font ? font : FontOf(DefaultFont());
}

// Calls f(code, byte length) for each character of the string.
template <typename F>
void ForEachCharacter(UINT codePage, const char* text, int length, F&& f)
{
    for (int i = 0; i < length;) {
        const auto lead = static_cast<BYTE>(text[i]);
        // Bytes 0x82 0xA0 in a code page where 0x82 is a lead byte give the one code 0x82A0. A
        // lead byte at the very end has no partner and is passed on alone, so nothing past length
        // is read.
        if (IsDBCSLeadByteEx(codePage, lead) && i + 1 < length) {
            f((static_cast<unsigned>(lead) << 8) | static_cast<BYTE>(text[i + 1]), 2);
            i += 2;
        } else {
            f(lead, 1);
            ++i;
        }
    }
}

// Position and size of one colour channel in a pixel. Mask 0x7C00 gives shift 10 and 5 bits; an
// empty mask gives 0 bits, which reads as 0 and writes nothing.
struct Channel {
    int shift;
    int bits;
    static Channel Of(std::uint32_t mask)
    {
        if (mask == 0)
            return {0, 0};
        const int shift = std::countr_zero(mask);
        return {shift, std::min(8, std::countr_one(mask >> shift))};
    }
    std::uint32_t Get(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t v = (pixel >> shift) & ((1u << bits) - 1);
        // The top bits are repeated at the bottom so that full intensity stays full: a five-bit 31
        // becomes 255 and 16 becomes 132. Put takes 132 back to 16, so the widening alone loses
        // nothing.
        return bits >= 8 ? v : (v << (8 - bits)) | (v >> (2 * bits - 8 > 0 ? 2 * bits - 8 : 0));
    }
    std::uint32_t Put(std::uint32_t v8) const { return bits == 0 ? 0 : (v8 >> (8 - bits)) << shift; }
};

// Draws into a DCTarget without owning its pixels. Usable must hold before any drawing, because
// Load and Store treat every size other than 2 and 3 bytes as 4.
class Painter {
public:
    explicit Painter(const DCTarget& t)
        : iT(t), iR(Channel::Of(t.redMask)), iG(Channel::Of(t.greenMask)), iB(Channel::Of(t.blueMask)),
          iBytes(t.bitsPerPixel / 8)
    {
    }
    bool Usable() const { return iT.pixels && (iBytes == 2 || iBytes == 3 || iBytes == 4); }

    // The colour laid over what is there by a bitmap of `width` x `height`
    // coverages (0 to 255) from (x, y), the bitmap clipped to the target
    // once instead of at every pixel.
    void BlendBitmap(int x, int y, int width, int height, const std::uint8_t* coverage, COLORREF colour)
    {
        const int left = std::max(x, 0), top = std::max(y, 0);
        // The sum is 64-bit so that a position near the integer limit cannot wrap before it is
        // clipped.
        const auto right = static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + width, iT.width));
        const auto bottom = static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + height, iT.height));
        const std::uint32_t opaque = Mixed(0, colour, 255);
        for (int py = top; py < bottom; ++py) {
            const std::uint8_t* row = coverage + static_cast<std::ptrdiff_t>(py - y) * width;
            for (int px = left; px < right; ++px) {
                // Indexed from the bitmap's own origin, so a glyph cut off at the left edge starts
                // partway into its row.
                const unsigned a = row[px - x];
                if (a == 0)
                    continue;
                std::uint8_t* p = At(px, py);
                // Full coverage needs no read of the old pixel, and its colour was worked out once
                // before the loop.
                Store(p, a == 255 ? opaque : Mixed(Load(p), colour, a));
            }
        }
    }
    void Fill(int left, int top, int right, int bottom, COLORREF colour)
    {
        const std::uint32_t opaque = Mixed(0, colour, 255);
        // Right and bottom are exclusive, and a rectangle wholly outside the target or with no
        // area draws nothing.
        for (int y = std::max(top, 0); y < std::min(bottom, iT.height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, iT.width); ++x)
                Store(At(x, y), opaque);
    }

private:
    std::uint8_t* At(int x, int y) const
    {
        return iT.pixels + static_cast<std::ptrdiff_t>(y) * iT.pitch + static_cast<std::ptrdiff_t>(x) * iBytes;
    }
    // The pixel with the colour laid over it at `coverage`; at 255 the colour
    // alone, whatever the pixel.
    std::uint32_t Mixed(std::uint32_t pixel, COLORREF colour, unsigned coverage) const
    {
        const std::uint32_t rgb[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        const Channel* channels[3] = {&iR, &iG, &iB};
        std::uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t d = channels[c]->Get(pixel);
            // A weighted mean with rounding: colour 200 over 100 at coverage 51 is (10200 + 20400
            // + 127) / 255 = 120.
            const std::uint32_t v = (rgb[c] * coverage + d * (255 - coverage) + 127) / 255;
            out |= channels[c]->Put(coverage == 255 ? rgb[c] : v);
        }
        // Built from the three channels alone, so pixel bits outside their masks are written as
        // zero.
        return out;
    }
    // A pixel's bytes by a copy of known width each: a copy of iBytes
    // bytes would be a library call for every pixel of every glyph.
    std::uint32_t Load(const std::uint8_t* p) const
    {
        // The bytes land at the low end on a little-endian host; with 2 or 3 bytes the rest must
        // already be zero.
        std::uint32_t pixel = 0;
        if (iBytes == 2)
            std::memcpy(&pixel, p, 2);
        else if (iBytes == 3)
            std::memcpy(&pixel, p, 3);
        else
            std::memcpy(&pixel, p, 4);
        return pixel;
    }
    void Store(std::uint8_t* p, std::uint32_t pixel) const
    {
        if (iBytes == 2)
            std::memcpy(p, &pixel, 2);
        else if (iBytes == 3)
            std::memcpy(p, &pixel, 3);
        else
            std::memcpy(p, &pixel, 4);
    }

    DCTarget iT;
    Channel iR, iG, iB;
    int iBytes;
};

// The sum of the advances. Both measuring and drawing use it, so they agree on the width of
// unjustified text.
int Extent(CGdiFont& font, const char* text, int length)
{
    int width = 0;
    ForEachCharacter(font.CodePage(), text, length, [&](unsigned code, int) { width += font.GlyphOfCode(code).advance; });
    return width;
}

} // namespace
} // namespace host

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size)
{
    host::DCState* s = host::StateOf(dc);
    if (!s || !size || length < 0 || (!text && length > 0))
        return FALSE;
    host::CGdiFont* font = host::FontIn(*s);
    if (!font)
        return FALSE;
    size->cx = host::Extent(*font, text, length);
    // The height is that of the font's cell and does not depend on the text; an empty string gives
    // width 0 with this height.
    size->cy = font->Metrics().tmHeight;
    return TRUE;
}

BOOL GetCharABCWidthsA(HDC dc, UINT first, UINT last, ABC* widths)
{
    host::DCState* s = host::StateOf(dc);
    if (!s || !widths || last < first)
        return FALSE;
    host::CGdiFont* font = host::FontIn(*s);
    if (!font)
        return FALSE;
    // The caller's array must have room for last - first + 1 entries, starting with the one for
    // first.
    for (UINT c = first; c <= last; ++c) {
        const host::Glyph& g = font->GlyphOfCode(c);
        widths[c - first] = {g.abcA, static_cast<UINT>(g.abcB), g.abcC};
        // With last at the largest value, c <= last would always hold and c would wrap to 0, so
        // the loop has to stop here.
        if (c == 0xFFFFFFFFu)
            break;
    }
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics)
{
    host::DCState* s = host::StateOf(dc);
    if (!s || !metrics)
        return FALSE;
    host::CGdiFont* font = host::FontIn(*s);
    if (!font)
        return FALSE;
    *metrics = font->Metrics();
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length)
{
    host::DCState* s = host::StateOf(dc);
    if (!s || length < 0 || (!text && length > 0))
        return FALSE;
    host::CGdiFont* font = host::FontIn(*s);
    host::Painter painter(s->target);
    // Checked before anything is drawn, so a failed call leaves the pixels alone.
    if (!font || !painter.Usable())
        return FALSE;
    const TEXTMETRICA& m = font->Metrics();
    // Break k of the justified text gets extra / count pixels, one more
    // for the first extra % count breaks.
    const auto breakShare = [&](int k) {
        // Ten extra pixels over three breaks are shared out as 4, 3 and 3. Both operations divide
        // by breakCount, so callers test that it is positive first.
        return s->breakExtra / s->breakCount + (k < s->breakExtra % s->breakCount ? 1 : 0);
    };
    int width = host::Extent(*font, text, length);
    if (s->breakCount > 0)
        for (int i = 0, k = 0; i < length; ++i)
            if (static_cast<BYTE>(text[i]) == m.tmBreakChar)
                width += breakShare(k++);
    int left = x;
    // TA_CENTER contains the TA_RIGHT bit, so all its bits are compared and it is tested first.
    // TA_BASELINE and TA_BOTTOM below overlap in the same way.
    if ((s->align & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (s->align & TA_RIGHT)
        left = x - width;
    int top = y;
    if ((s->align & TA_BASELINE) == TA_BASELINE)
        top = y - m.tmAscent;
    else if (s->align & TA_BOTTOM)
        top = y - m.tmHeight;
    // The background has to go down before the glyphs or it would cover them. It fills the full
    // cell height, including the space added to breaks.
    if (s->bkMode == OPAQUE)
        painter.Fill(left, top, left + width, top + m.tmHeight, s->bkColor);

    const int baseline = top + m.tmAscent;
    int pen = left;
    int breakIndex = 0;
    host::ForEachCharacter(font->CodePage(), text, length, [&](unsigned code, int) {
        const host::Glyph& g = font->GlyphOfCode(code);
        // The glyph's top counts upwards from the baseline while rows count downwards: baseline 16
        // and top 12 start the bitmap at row 4.
        painter.BlendBitmap(pen + g.left, baseline - g.top, g.width, g.height, g.coverage.data(), s->textColor);
        pen += g.advance;
        // The extra goes in after the break character, in the same order as in the width above.
        if (s->breakCount > 0 && code == m.tmBreakChar)
            pen += breakShare(breakIndex++);
    });
    const int thickness = font->LineThickness();
    // The pen now stands past the last advance and break share, so the lines run under the spaces
    // as well. They are drawn last, in the text colour, over the glyphs.
    if (m.tmUnderlined)
        painter.Fill(left, baseline + font->UnderlineOffset(), pen, baseline + font->UnderlineOffset() + thickness,
                     s->textColor);
    if (m.tmStruckOut)
        painter.Fill(left, baseline - font->StrikeOutOffset(), pen, baseline - font->StrikeOutOffset() + thickness,
                     s->textColor);
    return TRUE;
}
