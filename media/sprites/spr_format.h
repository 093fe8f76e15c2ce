// The sprite-bank body as our encoder writes it and our sprite routines
// read it. Shared by the library (which checks a bank when it loads it) and
// the routine modules (which trust a checked bank).
//
// Body, every value little-endian:
//   u32 flags
//   [512-byte palette block when flags & 0x4] [1024-byte block when & 0x8]
//   u32 count, then count u32 offsets, each from the start of the offset
//   table to its sprite
// Sprite:
//   [i16 x, i16 y when the bank carries coordinates] u16 width, u16 height,
//   i16 hot-spot x, i16 hot-spot y
//   compressed: u32 per row, the row's offset in the colour area (row 0 at
//   0); the colour area: per row a u32, the distance from that u32 to the
//   row's codes, then the row's 16-bit colours; then the codes of every row.
//   uncompressed: the pixels row by row, 2 bytes each (3 with alpha: the
//   5-bit alpha, then the colour).
// A row's codes are run codes, one byte each: code | ((count - 1) << shift),
// with shift and code from the tables below for (previous run type, this
// run type); a row starts in the row-start state and ends with a row-end
// code. Opaque and semi-transparent runs take their colours from the row's
// colour data; a semi-transparent code is followed by one 5-bit alpha per
// pixel, a shadow code by one 5-bit alpha for the run. Semi-transparent
// colours are premultiplied: their alpha is at least their brightest 5-bit
// component, so colour + background x (31 - alpha) / 31 never overflows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace spr {

inline constexpr char kSprTag[] = "SPRVORN ";
inline constexpr char kSprTag1[] = "SPRVORN1";
inline constexpr char kSpwTag[] = "SPWVORN ";
inline constexpr std::size_t kTagSize = 8;

inline constexpr std::uint32_t kPalette512 = 0x4;
inline constexpr std::uint32_t kPalette1024 = 0x8;
inline constexpr std::uint32_t kAlpha = 0x10;
inline constexpr std::uint32_t kCompressed = 0x20;
inline constexpr std::uint32_t kColour555 = 0x80;
inline constexpr std::uint32_t kShadow = 0x200;
inline constexpr std::uint32_t kCoordinates = 0x800;

inline constexpr std::uint32_t kMaxSprites = 1u << 16;
inline constexpr int kMaxSide = 8192;

// Run types of the alpha encoding; the encoding without alpha has only
// transparent, opaque and row end.
enum RunType : std::uint8_t { kRunTransparent = 0, kRunOpaque = 1, kRunSemi = 2, kRunShade = 3, kRunEnd = 4 };

// Indexed previous type x 5 + this type (alpha) and previous x 3 + this
// (no alpha; type 2 there is row start and row end).
inline constexpr std::uint8_t kShiftAlpha[25] = {3, 3, 1, 2, 0, 3, 3, 1, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 3, 2, 1, 3, 3, 3, 3};
inline constexpr std::uint8_t kCodeAlpha[25] = {4, 0, 1, 2, 0, 4, 6, 1, 2, 0, 1, 3, 4, 0, 2, 3, 0, 1, 4, 2, 1, 4, 2, 6, 0};
inline constexpr std::uint8_t kShiftPlain[9] = {1, 1, 0, 2, 1, 2, 1, 2, 2};
inline constexpr std::uint8_t kCodePlain[9] = {0, 1, 0, 2, 1, 0, 1, 2, 0};

inline std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void WriteU16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void WriteU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// What a flags word says about a bank.
struct Attributes {
    int sprpal = 0;
    int spralpha = 0;
    int sprcomp = 0;
    int sprcol = 0;
    int sprombre = 0;
    int sprcoord = 0;
};
Attributes DecodeFlags(std::uint32_t flags);

// Size of the palette blocks that follow the flags word.
inline std::size_t PaletteBytes(std::uint32_t flags)
{
    return ((flags & kPalette512) ? 512u : 0u) + ((flags & kPalette1024) ? 1024u : 0u);
}

// One sprite of a bank.
struct Sprite {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    bool alpha = false;
    bool compressed = false;
    std::uint8_t* header = nullptr;      // the hot spot is written back here (+4, +6)
    std::uint8_t* rowTable = nullptr;    // compressed: one u32 per row
    std::uint8_t* colourArea = nullptr;  // compressed
    std::uint8_t* pixels = nullptr;      // uncompressed
};

// A checked bank: the flags, the sprite count and the offset table.
struct Bank {
    std::uint32_t flags = 0;
    std::uint8_t* body = nullptr;
    std::uint32_t count = 0;
    std::uint8_t* table = nullptr;
};

// The layout of a bank that Validate accepted; no checks.
Bank OpenBank(void* body);
// Sprite n of the bank; false when n is out of range.
bool GetSprite(const Bank& bank, int n, Sprite& sprite);

// One run of a row.
struct Run {
    RunType type;
    int count;
    const std::uint8_t* colours;  // opaque and semi: count 16-bit colours
    const std::uint8_t* alphas;   // semi: count bytes; shade: one byte
};

// Reads the runs of one compressed row, each checked against the end of
// the row's colours and, unless end is null (a bank already checked),
// against end for codes and alphas.
class RowReader {
public:
    RowReader(const Sprite& sprite, int row, const std::uint8_t* end);
    // False at the row end or on a code that does not decode (Failed()).
    bool Next(Run& run);
    bool Failed() const { return iFailed; }
    // Past the codes (and alphas) read so far.
    const std::uint8_t* Codes() const { return iCodes; }

private:
    const std::uint8_t* iCodes;
    const std::uint8_t* iColours;
    const std::uint8_t* iColoursEnd;
    const std::uint8_t* iEnd;
    std::uint8_t iState;  // the previous run's table row, first the row start
    bool iAlpha;
    bool iFailed = false;
    bool iDone = false;
};

// Where row r's colour data ends, for a compressed sprite.
std::uint8_t* RowColoursEnd(const Sprite& sprite, int row);
std::uint8_t* RowColoursBegin(const Sprite& sprite, int row);

// The bytes sprite n of a checked bank takes: from its header (with its
// coordinates) to the end of its pixels, or of its colour area and of its
// rows' codes.
struct Extent {
    const std::uint8_t* begin;
    const std::uint8_t* end;
};
Extent SpriteExtent(const Bank& bank, int n);

// Whether every sprite of a checked bank lies after the offset table and no
// two share a byte. The 5-5-5 conversion rewrites each sprite in place, one
// after the other: a sprite inside another's colours would have its sizes
// or row offsets changed before its own turn.
bool SpritesDisjoint(const Bank& bank);

// Checks every offset, count, size and run of a body of that length, and
// that its sprites are disjoint; 0 when our routines can draw and convert
// it safely, else SPR_ERR_NOTSPR.
int Validate(const void* body, std::size_t length);

} // namespace spr
