// The exports of the sprite-routine module, bound by name by the sprite
// library. Every routine reads banks the library checked when it loaded
// them (media/sprites/spr_format.h).
#include <cstring>
#include <string>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_types.h"
#include "plugins/sprites/spr_draw.h"

// C linkage keeps the names unmangled and default visibility exports them, both needed for binding
// by name.
#define SPR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string gCpuName;

using sprmod::gFormat;

// From5 repeats the top bits in wider channels so that full intensity stays full: with 6 green
// bits, 31 becomes 63 and 16 becomes 33.
std::uint16_t From555(std::uint16_t c)
{
    return gFormat.Pack(gFormat.From5((c >> 10) & 31u, 0), gFormat.From5((c >> 5) & 31u, 1), gFormat.From5(c & 31u, 2));
}

// Converts in place, skip being the colour's offset within each stride. A second pass would read
// display colours as 5-5-5, so each block should be converted once. The p + 2 test leaves out a
// partial colour at the end.
void ConvertColours(std::uint8_t* begin, std::uint8_t* end, std::size_t stride, std::size_t skip)
{
    for (std::uint8_t* p = begin + skip; p + 2 <= end; p += stride)
        spr::WriteU16(p, From555(spr::ReadU16(p)));
}

// The 256 16-bit entries of the first palette block, or null.
std::uint8_t* Palette(void* bank)
{
    if (!bank)
        return nullptr;
    auto* body = static_cast<std::uint8_t*>(bank);
    // The bank opens with a 4-byte flag word; the palette, when flagged, follows it directly.
    return (spr::ReadU32(body) & spr::kPalette512) ? body + 4 : nullptr;
}

// The defaults of 31 are neutral: full level and unscaled colours. Ranges are not checked here,
// since MakeContext masks them.
sprmod::Options WithMode(sprmod::Mode mode, int level = 31, int r = 31, int g = 31, int b = 31)
{
    sprmod::Options o;
    o.mode = mode;
    o.level = level;
    o.rgb[0] = r;
    o.rgb[1] = g;
    o.rgb[2] = b;
    return o;
}

} // namespace

// Call this before converting or drawing, as both use gFormat. Bad parameters return before
// anything is changed, so the earlier format stays in force.
SPR_EXPORT int SprDll_Init(const char* cpuName, const SPR_VIDEO* video, SprMallocProc)
{
    if (!video || (video->colmode != 0 && video->colmode != 1))
        return SPR_ERR_PARAMS;
    gCpuName = cpuName ? cpuName : "";
    gFormat = sprmod::Format16::From(*video);
    return SPR_OK;
}

// Releases nothing: gFormat and gCpuName keep their values.
SPR_EXPORT int SprDll_Free() { return 1; }

SPR_EXPORT int AFF_SPR(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::normal));
}

SPR_EXPORT int AFF_SPRZOOM(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n)
{
    return sprmod::DrawZoom(bank, ecr, x, y, width, height, n, WithMode(sprmod::Mode::normal));
}

// Takes no sprite number and draws sprite 0 of the bank.
SPR_EXPORT int AFF_SPW(const void* bank, const SPR_ECR* ecr, int x, int y)
{
    return sprmod::Draw(bank, ecr, x, y, 0, WithMode(sprmod::Mode::normal));
}

SPR_EXPORT int AFF_SPRTRS50(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::half));
}

// Level 31 gives the normal result and 0 leaves the background; only the low five bits count, so
// 32 acts as 0.
SPR_EXPORT int AFF_SPRTRS(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int level)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::level, level));
}

// Returns 0 without drawing when the sprite carries no alpha.
SPR_EXPORT int AFF_SPRALPHA(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::alpha));
}

// Each channel is scaled on its own: a red of 20 with r = 15 becomes 300 / 31 = 9. The alpha of
// semi-transparent pixels is unchanged.
SPR_EXPORT int AFF_SPRECL(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::tint, 31, r, g, b));
}

// Opaque pixels take the colour whole and semi-transparent ones in proportion to their alpha,
// while shade runs still darken as usual.
SPR_EXPORT int AFF_SPROMB(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b)
{
    return sprmod::Draw(bank, ecr, x, y, n, WithMode(sprmod::Mode::flat, 31, r, g, b));
}

// The first palette block holds 256 5-5-5 colours; they become display
// colours.
SPR_EXPORT int SPR_CONVPAL32(void* body)
{
    std::uint8_t* palette = Palette(body);
    if (!palette)
        return 0;
    ConvertColours(palette, palette + 512, 2, 0);
    return 1;
}

// The second block holds 256 32-bit 0x00RRGGBB colours; each becomes the
// display colour in the low half of its slot.
SPR_EXPORT int SPR_CONVPAL16(void* block)
{
    if (!block)
        return 0;
    auto* p = static_cast<std::uint8_t*>(block);
    for (int i = 0; i < 256; ++i, p += 4) {
        const std::uint32_t c = spr::ReadU32(p);
        // Keeps the top five bits of each channel: 0x00FF8040 gives 31, 16 and 8, packed as
        // 0x7E08. The write below clears the slot's high half.
        const std::uint16_t c555 = static_cast<std::uint16_t>(((c >> 9) & 0x7C00) | ((c >> 6) & 0x3E0) | ((c >> 3) & 0x1F));
        spr::WriteU32(p, From555(c555));
    }
    return 1;
}

SPR_EXPORT int GET_SPRZ(const void* bank, const SPR_ECR* ecr, int x, int y, int n, RECT* rect)
{
    spr::Sprite s;
    if (!bank || !ecr || !rect || !spr::GetSprite(spr::OpenBank(const_cast<void*>(bank)), n, s))
        return 0;
    const LONG left = x - s.hotX;
    const LONG top = y - s.hotY;
    // Intersects the sprite's box with the clip rectangle: left 90 and width 30 with ClipD = 100
    // give right = 100.
    rect->left = left > ecr->ClipG ? left : ecr->ClipG;
    rect->top = top > ecr->ClipH ? top : ecr->ClipH;
    rect->right = left + s.width < ecr->ClipD ? left + s.width : ecr->ClipD;
    rect->bottom = top + s.height < ecr->ClipB ? top + s.height : ecr->ClipB;
    // With nothing visible the rectangle collapses to zero size, so a caller that ignores the
    // result still gets no negative extent. On the earlier failure return it is left untouched.
    if (rect->right <= rect->left || rect->bottom <= rect->top) {
        rect->right = rect->left;
        rect->bottom = rect->top;
        return 0;
    }
    return 1;
}

SPR_EXPORT int GET_SPRT(const void* bank, int n, int* size)
{
    spr::Sprite s;
    if (!bank || !size || !spr::GetSprite(spr::OpenBank(const_cast<void*>(bank)), n, s))
        return 0;
    size[0] = s.width;
    size[1] = s.height;
    return 1;
}

SPR_EXPORT int MOD_SPROFF(void* bank, int n, int x, int y)
{
    spr::Sprite s;
    if (!bank || !spr::GetSprite(spr::OpenBank(bank), n, s))
        return 0;
    // Writes into the sprite's header inside the bank, so the change stays with the bank. Only the
    // low 16 bits are kept: -3 is stored as 0xFFFD.
    spr::WriteU16(s.header + 4, static_cast<std::uint16_t>(x));
    spr::WriteU16(s.header + 6, static_cast<std::uint16_t>(y));
    return 1;
}

SPR_EXPORT int GET_SPROFF(const void* bank, int n, POINT* offset)
{
    spr::Sprite s;
    if (!bank || !offset || !spr::GetSprite(spr::OpenBank(const_cast<void*>(bank)), n, s))
        return 0;
    offset->x = s.hotX;
    offset->y = s.hotY;
    return 1;
}

SPR_EXPORT int GET_NBSPR(const void* bank)
{
    return bank ? static_cast<int>(spr::OpenBank(const_cast<void*>(bank)).count) : 0;
}

// Every colour of every sprite from 5-5-5 to the display's format. Each
// sprite is rewritten in place, so a bank whose sprites share bytes is left
// alone: an earlier sprite's colours would be a later one's sizes.
SPR_EXPORT int CONV_SPR32_64(void* body)
{
    if (!body)
        return 0;
    const spr::Bank bank = spr::OpenBank(body);
    // Tested before the first write, so a refused bank is left wholly unconverted.
    if (!spr::SpritesDisjoint(bank))
        return 0;
    for (std::uint32_t n = 0; n < bank.count; ++n) {
        spr::Sprite s;
        spr::GetSprite(bank, static_cast<int>(n), s);
        if (s.compressed) {
            for (int r = 0; r < s.height; ++r)
                ConvertColours(spr::RowColoursBegin(s, r), spr::RowColoursEnd(s, r), 2, 0);
        } else {
            // An uncompressed pixel with alpha is one alpha byte followed by a 2-byte colour. A 10
            // x 4 sprite takes 120 bytes, with colours at offsets 1, 4 and so on to 118.
            const std::size_t stride = s.alpha ? 3 : 2;
            const std::size_t bytes = static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * stride;
            ConvertColours(s.pixels, s.pixels + bytes, stride, s.alpha ? 1 : 0);
        }
    }
    return 1;
}

SPR_EXPORT int SPR_SAVPAL(void* bank, void* saved)
{
    std::uint8_t* palette = Palette(bank);
    if (!palette || !saved)
        return 0;
    // The caller's buffer must hold 512 bytes. Colours are copied as they stand, so a palette
    // saved before conversion is also restored unconverted.
    std::memcpy(saved, palette, 512);
    return 1;
}

SPR_EXPORT int SPR_RESTOPAL(void* bank, void* saved)
{
    std::uint8_t* palette = Palette(bank);
    if (!palette || !saved)
        return 0;
    std::memcpy(palette, saved, 512);
    return 1;
}

// The saved palette darkened by level / 31.
SPR_EXPORT int SPR_OMBREPAL(void* bank, const void* saved, int level)
{
    std::uint8_t* palette = Palette(bank);
    if (!palette || !saved)
        return 0;
    // Works from the saved copy, so repeated calls do not darken further each time. Level 0 gives
    // the saved colours and 31 gives black; a channel of 20 at level 10 becomes 20 - 6 = 14.
    const auto* from = static_cast<const std::uint8_t*>(saved);
    for (int i = 0; i < 256; ++i)
        spr::WriteU16(palette + 2 * i, sprmod::Mix(gFormat, spr::ReadU16(from + 2 * i), 0, level & 31));
    return 1;
}

// The saved palette moved toward (r, g, b) by level / 31.
SPR_EXPORT int SPR_REPAL(void* bank, const void* saved, int level, int r, int g, int b)
{
    std::uint8_t* palette = Palette(bank);
    if (!palette || !saved)
        return 0;
    // The target is built once in display format, because Mix compares channels of equal width. A
    // channel of 10 moving toward 31 at level 15 becomes 10 + 315 / 31 = 20.
    const std::uint16_t target = gFormat.Pack(gFormat.From5(static_cast<std::uint32_t>(r & 31), 0),
                                              gFormat.From5(static_cast<std::uint32_t>(g & 31), 1),
                                              gFormat.From5(static_cast<std::uint32_t>(b & 31), 2));
    const auto* from = static_cast<const std::uint8_t*>(saved);
    for (int i = 0; i < 256; ++i)
        spr::WriteU16(palette + 2 * i, sprmod::Mix(gFormat, spr::ReadU16(from + 2 * i), target, level & 31));
    return 1;
}

SPR_EXPORT int SPR_COLLISION(const void* bank, int n, int x, int y, const POINT* point)
{
    // The result has three values, and -1 for a missing sprite is also non-zero, so callers should
    // compare with 1 for a hit.
    return sprmod::HitTest(bank, n, x, y, point);
}

// The test build of the module leaves out the last export, so that the
// library's report of a missing routine can be seen.
#ifndef SPR_WITHOUT_SPW_COLLISION
SPR_EXPORT int SPW_COLLISION(const void* bank, int x, int y, const POINT* point)
{
    // Tests sprite 0, the same one that AFF_SPW draws.
    return sprmod::HitTest(bank, 0, x, y, point);
}
#endif
