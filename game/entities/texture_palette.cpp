/*
 * Fills the derived rows of a texture palette from the 16-bit colours in its first row.
 * UpdatePalette writes the 32-bit forms and all 32 shading steps, while InitReferncePalette writes
 * the 32-bit forms alone. Both leave a palette without the expected layout untouched, and both
 * need the first row filled beforehand.
 */
#include "game/entities/texture_palette.h"

#include <cstdint>
#include <cstring>

using namespace Vezaziz;

namespace {

// Entries are read and written bytewise: rows need not be aligned.
std::uint16_t Colour16(const std::uint8_t* row, unsigned i)
{
    std::uint16_t v;
    std::memcpy(&v, row + 2 * i, 2);
    return v;
}

void Put16(std::uint8_t* row, unsigned i, std::uint16_t v) { std::memcpy(row + 2 * i, &v, 2); }
void Put32(std::uint8_t* row, unsigned i, std::uint32_t v) { std::memcpy(row + 4 * i, &v, 4); }

bool HasLayout(const CSystemMemoryPalette& palette)
{
    return palette.Pointer() != nullptr && palette.PixelFormat().PixelSize() == 2 &&
           palette.Height() >= kShadedPaletteRows;
}

} // namespace

void UpdatePalette(CSystemMemoryPalette& palette, const CPixelFormat& pf)
{
    if (!HasLayout(palette))
        return;
    const CPixelFormat x888(CPixelFormat::x8r8g8b8);
    const bool r555 = pf == CPixelFormat(CPixelFormat::r5g5b5);
    auto* base = static_cast<std::uint8_t*>(palette.Pointer());
    const std::int64_t R = palette.BytePitch();
    for (unsigned i = 0; i < palette.Width(); ++i) {
        const std::uint32_t rgb = Convert(x888, pf, Colour16(base, i));
        // Four bytes per entry fill two rows of 2-byte entries, which is why the shades start at
        // row 3.
        Put32(base + R, i, rgb);
        // Keeps the top five bits of each 8-bit channel.
        const unsigned r = (rgb >> 19) & 31, g = (rgb >> 11) & 31, b = (rgb >> 3) & 31;
        for (unsigned s = 0; s < 32; ++s) {
            // Division rounds down: a channel of 31 gives 15 at s = 16 and 30 at s = 31, so the
            // last step stays just under full brightness.
            const unsigned rs = r * s / 32, gs = g * s / 32, bs = b * s / 32;
            // Green has six bits in r5g6b5, hence the doubling: 30 becomes 60.
            const unsigned v = r555 ? rs << 10 | gs << 5 | bs : rs << 11 | (gs * 2) << 5 | bs;
            Put16(base + (3 + s) * R, i, static_cast<std::uint16_t>(v));
        }
    }
}

void InitReferncePalette(CSystemMemoryPalette& palette)
{
    if (!HasLayout(palette))
        return;
    auto* base = static_cast<std::uint8_t*>(palette.Pointer());
    const std::int64_t R = palette.BytePitch();
    for (unsigned i = 0; i < palette.Width(); ++i) {
        const std::uint32_t v = Colour16(base, i);
        // Each 5-bit channel moves to the top of its byte: 0x7FFF becomes 0xF8F8F8.
        Put32(base + R, i, (v & 0x7C00) << 9 | (v & 0x03E0) << 6 | (v & 0x001F) << 3);
    }
}
