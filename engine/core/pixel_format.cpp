/*
 * Formats are looked up in one constant table, and pixels are moved between them by their channel
 * masks. A code is turned into the fields of its row; the way back to a code or name compares all
 * seven fields, so a format built by hand from the same numbers is recognised too. Where no row
 * matches, the name is composed from the fields. Both conversions use the position and length of
 * the lowest run of set bits in each mask, so they expect masks without gaps.
 */
#include "engine/core/pixel_format.h"

#include <bit>
#include <cstdio>
#include <iterator>

namespace Vezaziz {

namespace {

// The first character goes into the lowest byte: 'D', 'X', 'T', '1' gives 0x31545844.
constexpr std::uint32_t FourCCCode(char a, char b, char c, char d)
{
    // The step through unsigned char keeps a negative char from sign-extending into the higher
    // bytes.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

// The flags stand before the size here, the reverse of the constructor's order; FromRow swaps
// them.
struct Row {
    std::uint32_t code;
    const char* name;
    // The masks follow the class's slots: d24s8 has its stencil mask 0xFF in mask1 and its depth
    // mask 0xFFFFFF00 in mask4.
    std::uint32_t flag, bits, fourCC, mask1, mask2, mask3, mask4;
};

using P = CPixelFormat;

// In search order: the first equal row names a format.
constexpr Row kRows[] = {
    {P::unknown, "unknown", P::none, 0, 0, 0, 0, 0, 0},
    {P::palette1, "palette1", P::paletted, 1, 0, 0, 0, 0, 0},
    {P::palette2, "palette2", P::paletted, 2, 0, 0, 0, 0, 0},
    {P::palette4, "palette4", P::paletted, 4, 0, 0, 0, 0, 0},
    {P::palette8, "palette8", P::paletted, 8, 0, 0, 0, 0, 0},
    {P::palette16, "palette16", P::paletted, 16, 0, 0, 0, 0, 0},
    {P::r3g3b2, "r3g3b2", P::rgb, 8, 0, 0xE0, 0x1C, 0x3, 0},
    {P::b3g3r2, "b3g3r2", P::rgb, 8, 0, 0x3, 0x1C, 0xE0, 0},
    {P::r5g5b5, "r5g5b5", P::rgb, 16, 0, 0x7C00, 0x3E0, 0x1F, 0},
    {P::b5g5r5, "b5g5r5", P::rgb, 16, 0, 0x1F, 0x3E0, 0x7C00, 0},
    {P::r5g6b5, "r5g6b5", P::rgb, 16, 0, 0xF800, 0x7E0, 0x1F, 0},
    {P::b5g6r5, "b5g6r5", P::rgb, 16, 0, 0x1F, 0x7E0, 0xF800, 0},
    {P::a4r4g4b4, "a4r4g4b4", P::rgb | P::alpha, 16, 0, 0xF00, 0xF0, 0xF, 0xF000},
    {P::r4g4b4a4, "r4g4b4a4", P::rgb | P::alpha, 16, 0, 0xF000, 0xF00, 0xF0, 0xF},
    {P::a1r5g5b5, "a1r5g5b5", P::rgb | P::alpha, 16, 0, 0x7C00, 0x3E0, 0x1F, 0x8000},
    {P::r8g8b8, "r8g8b8", P::rgb, 24, 0, 0xFF0000, 0xFF00, 0xFF, 0},
    {P::b8g8r8, "b8g8r8", P::rgb, 24, 0, 0xFF, 0xFF00, 0xFF0000, 0},
    {P::x8r8g8b8, "x8r8g8b8", P::rgb, 32, 0, 0xFF0000, 0xFF00, 0xFF, 0},
    {P::x8b8g8r8, "x8b8g8r8", P::rgb, 32, 0, 0xFF, 0xFF00, 0xFF0000, 0},
    {P::r8g8b8x8, "r8g8b8x8", P::rgb, 32, 0, 0xFF000000, 0xFF0000, 0xFF00, 0},
    {P::b8g8r8x8, "b8g8r8x8", P::rgb, 32, 0, 0xFF00, 0xFF0000, 0xFF000000, 0},
    {P::a8r8g8b8, "a8r8g8b8", P::rgb | P::alpha, 32, 0, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {P::a8b8g8r8, "a8b8g8r8", P::rgb | P::alpha, 32, 0, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
    {P::l8, "l8", P::luminance, 8, 0, 0, 0, 0xFF, 0},
    {P::a8l8, "a8l8", P::alpha | P::luminance, 16, 0, 0, 0, 0xFF, 0xFF00},
    {P::l8a8, "l8a8", P::alpha | P::luminance, 16, 0, 0, 0, 0xFF00, 0xFF},
    {P::d16, "d16", P::depth, 16, 0, 0, 0, 0, 0xFFFF},
    {P::d24, "d24", P::depth, 24, 0, 0, 0, 0, 0xFFFFFF},
    {P::d24x8, "d24x8", P::depth, 32, 0, 0, 0, 0, 0xFFFFFF00},
    {P::x8d24, "x8d24", P::depth, 32, 0, 0, 0, 0, 0xFFFFFF},
    {P::d32, "d32", P::depth, 32, 0, 0, 0, 0, 0xFFFFFFFF},
    {P::z16, "z16", P::depth | P::integer, 16, 0, 0, 0, 0, 0xFFFF},
    {P::z24, "z24", P::depth | P::integer, 24, 0, 0, 0, 0, 0xFFFFFF},
    {P::z32, "z32", P::depth | P::integer, 32, 0, 0, 0, 0, 0xFFFFFFFF},
    {P::s8, "s8", P::stencil, 8, 0, 0xFF, 0, 0, 0},
    {P::s16, "s16", P::stencil, 16, 0, 0xFFFF, 0, 0, 0},
    {P::s24, "s24", P::stencil, 24, 0, 0xFFFFFF, 0, 0, 0},
    {P::s32, "s32", P::stencil, 32, 0, 0xFFFFFFFF, 0, 0, 0},
    {P::d24s8, "d24s8", P::depth | P::stencil, 32, 0, 0xFF, 0, 0, 0xFFFFFF00},
    {P::s8d24, "s8d24", P::depth | P::stencil, 32, 0, 0xFF000000, 0, 0, 0xFFFFFF},
    {P::s1d15, "s1d15", P::depth | P::stencil, 16, 0, 0x8000, 0, 0, 0x7FFF},
    {P::d15s1, "d15s1", P::depth | P::stencil, 16, 0, 0x1, 0, 0, 0xFFFE},
    {P::dxt1, "dxt1", P::fourcc, 0, FourCCCode('D', 'X', 'T', '1'), 0, 0, 0, 0},
    {P::dxt2, "dxt2", P::fourcc, 0, FourCCCode('D', 'X', 'T', '2'), 0, 0, 0, 0},
    {P::dxt3, "dxt3", P::fourcc, 0, FourCCCode('D', 'X', 'T', '3'), 0, 0, 0, 0},
    {P::dxt4, "dxt4", P::fourcc, 0, FourCCCode('D', 'X', 'T', '4'), 0, 0, 0, 0},
    {P::dxt5, "dxt5", P::fourcc, 0, FourCCCode('D', 'X', 'T', '5'), 0, 0, 0, 0},
};
// Codes come from the order of the enumerators, so one inserted in the middle would shift those
// after it; the fixed values below stop the build in that case.
static_assert(std::size(kRows) == 47);
static_assert(P::r8g8b8 == 148 && P::l8 == 158 && P::d15s1 == 173 && P::dxt5 == 181);

CPixelFormat FromRow(const Row& r) { return CPixelFormat(r.bits, r.flag, r.fourCC, r.mask1, r.mask2, r.mask3, r.mask4); }

// The all-zero format matches the first row, so null means that the fields are really outside the
// table.
const Row* FindRow(const CPixelFormat& format)
{
    for (const Row& row : kRows)
        if (FromRow(row) == format)
            return &row;
    return nullptr;
}

// Entry n names the flag 1 << n, so the order must follow FlagType. The trailing blanks separate
// the words in Name.
const char* const kFlagWords[] = {"rgb ",     "yuv ",      "alpha ",     "depth ",   "compressed ", "fourcc ",
                                  "paletted ", "intensity ", "luminance ", "stencil ", "bump ",       "integer "};

} // namespace

// The fields start at 0 and stay so when no row has the code: 143 (r5g5b5a1) has none, and Type
// then returns 128.
CPixelFormat::CPixelFormat(std::uint32_t type)
{
    for (const Row& row : kRows)
        if (row.code == type) {
            *this = FromRow(row);
            return;
        }
}

std::uint32_t CPixelFormat::Type() const
{
    const Row* row = FindRow(*this);
    return row != nullptr ? row->code : static_cast<std::uint32_t>(unknown);
}

std::string CPixelFormat::Name() const
{
    if (const Row* row = FindRow(*this))
        return row->name;
    // All the flag words together take under 90 characters, so either description fits.
    char text[256];
    if (iFlag & fourcc) {
        // Takes the bytes from the lowest up, the order in which FourCCCode packed them.
        auto c = [this](int byte) { return static_cast<char>(iFourCC >> (8 * byte)); };
        std::snprintf(text, sizeof text, "%s : bpp %u, fourCC %c%c%c%c, r %x, g %x, b %x, a %x", kRows[0].name,
                      iBitsPerPixel, c(0), c(1), c(2), c(3), iRedMask, iGreenMask, iBlueMask, iAlphaMask);
    } else {
        std::string words;
        for (std::size_t bit = 0; bit < std::size(kFlagWords); ++bit)
            if (iFlag & (1u << bit))
                words += kFlagWords[bit];
        // With 32 bits, flags rgb and alpha and red in the top byte, no row matches and the text
        // starts "unknown : rgb alpha (5), bpp 32, r ff000000".
        std::snprintf(text, sizeof text, "%s : %s(%x), bpp %u, r %x, g %x, b %x, a %x", kRows[0].name,
                      words.c_str(), iFlag, iBitsPerPixel, iRedMask, iGreenMask, iBlueMask, iAlphaMask);
    }
    return text;
}

bool CPixelFormat::IsValid() const
{
    // The size is not looked at here, since the fourcc rows carry 0 bits per pixel.
    if (iFlag & fourcc)
        return iFourCC != 0;
    if (iBitsPerPixel == 0 || iBitsPerPixel > 32)
        return false;
    // A 32-bit value must not be shifted by 32, so the full size has its own case. For 16 bits the
    // limit is 0xFFFF.
    const std::uint32_t fits = iBitsPerPixel == 32 ? 0xFFFFFFFFu : (1u << iBitsPerPixel) - 1;
    return ((iRedMask | iGreenMask | iBlueMask | iAlphaMask) & ~fits) == 0;
}

// countr_zero gives 32 for an empty mask, hence the separate case.
int CPixelFormat::FirstBitPosition(std::uint32_t mask) { return mask == 0 ? 0 : std::countr_zero(mask); }

int CPixelFormat::MaskBitCount(std::uint32_t mask)
{
    // The run is moved down to bit 0 and its ones counted: 0x7E0 >> 5 is 0x3F, so 6. A mask with a
    // gap counts only its lowest run, 4 for 0xF0F. An empty mask would mean a shift by 32.
    return mask == 0 ? 0 : std::countr_one(mask >> std::countr_zero(mask));
}

std::uint32_t Convert(const CPixelFormat& format, const CRGBAColor& color)
{
    // Tested before rgb because the paletted rows do not carry the rgb flag and would otherwise
    // give 0.
    if (format.Flag() & CPixelFormat::paletted)
        return color.iColor;
    if (!(format.Flag() & CPixelFormat::rgb))
        return 0;
    auto part = [](std::uint32_t channel, std::uint32_t mask) -> std::uint32_t {
        if (mask == 0)
            return 0;
        const int bits = MaskBitCount(mask);
        // Channels are taken as 8 bits wide; narrower fields lose the low bits, wider ones get
        // zeros below. Red 200 in r5g6b5 becomes 200 >> 3 = 25, and 25 << 11 = 0xC800.
        const std::uint32_t top = bits <= 8 ? channel >> (8 - bits) : channel << (bits - 8);
        return (top << FirstBitPosition(mask)) & mask;
    };
    return part(color.Red(), format.RedMask()) | part(color.Green(), format.GreenMask()) |
           part(color.Blue(), format.BlueMask());
}

// Only the masks count, not the flags. A slot missing in the source leaves zeros in the
// destination, so r5g6b5 to a8r8g8b8 gives alpha 0.
std::uint32_t Convert(const CPixelFormat& destination, const CPixelFormat& source, std::uint32_t pixel)
{
    auto part = [pixel](std::uint32_t ms, std::uint32_t md) -> std::uint32_t {
        if (ms == 0 || md == 0)
            return 0;
        std::uint32_t v = pixel & ms;
        // k brings the top bit of the source field to the top of a field of the destination's
        // length at bit 0. From r5g6b5 to a8r8g8b8, red has k = 11 + 5 - 8 = 8 and 0xF800 becomes
        // 0xF8; blue has k = -3 and 0x1F becomes 0xF8. With both masks nonzero k stays within -31
        // to 31, a legal shift.
        const int k = FirstBitPosition(ms) + MaskBitCount(ms) - MaskBitCount(md);
        v = k >= 0 ? v >> k : v << -k;
        return (v << FirstBitPosition(md)) & md;
    };
    return part(source.RedMask(), destination.RedMask()) | part(source.GreenMask(), destination.GreenMask()) |
           part(source.BlueMask(), destination.BlueMask()) | part(source.AlphaMask(), destination.AlphaMask());
}

std::ostream& operator<<(std::ostream& out, const CPixelFormat& format) { return out << format.Name(); }

} // namespace Vezaziz
