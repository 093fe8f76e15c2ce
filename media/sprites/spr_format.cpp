/*
 * Finds the sprites in a bank body, decodes their compressed rows and checks whole banks. OpenBank
 * and GetSprite copy no pixels: they return pointers into the caller's memory, which must outlive
 * them. RowReader decodes runs through tables built at compile time from the shifts and codes the
 * encoder uses. Apart from Validate and its helpers, the functions take no body length, so a bank
 * has to pass Validate before they are used on it.
 */
#include "media/sprites/spr_format.h"

#include <algorithm>
#include <array>
#include <vector>

#include "media/sprites/spr_types.h"

namespace spr {
namespace {

// For each previous state and code byte: the run type it starts (0xFF when
// none) and the shift of its count. A row never ends after a transparent
// run (trailing transparent pixels are not coded), so those table entries,
// whose shift of 0 would match every byte, are left out.
struct DecodeEntry {
    std::uint8_t type;
    std::uint8_t shift;
};
using DecodeTable = std::array<std::array<DecodeEntry, 256>, 5>;

constexpr DecodeTable MakeTable(bool alpha)
{
    DecodeTable table{};
    const int types = alpha ? 5 : 3;
    for (int state = 0; state < types; ++state)
        for (int b = 0; b < 256; ++b) {
            table[state][b] = {0xFF, 0};
            for (int t = 0; t < types; ++t) {
                const int index = state * types + t;
                const int shift = alpha ? kShiftAlpha[index] : kShiftPlain[index];
                const int code = alpha ? kCodeAlpha[index] : kCodePlain[index];
                if (shift == 0)
                    continue;
                // Within a state the codes differ in their low bits, so at most one type matches a
                // byte and the order of the search does not matter. In the alpha row-start state,
                // 252 ends in binary 100, the opaque code, and 252 >> 3 gives a count of 31 + 1.
                if ((b & ((1 << shift) - 1)) == code) {
                    // Type 2 of the plain tables is the row end, not a semi-transparent run; it is
                    // renamed so that Next can treat both encodings alike.
                    const int type = alpha ? t : (t == 2 ? kRunEnd : t);
                    table[state][b] = {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(shift)};
                    break;
                }
            }
        }
    return table;
}

constexpr DecodeTable kDecodeAlpha = MakeTable(true);
constexpr DecodeTable kDecodePlain = MakeTable(false);

std::size_t HeaderSize(std::uint32_t flags) { return (flags & kCoordinates) ? 12 : 8; }

} // namespace

Attributes DecodeFlags(std::uint32_t flags)
{
    Attributes a;
    // The highest palette bit set wins, so 0xC gives 3.
    a.sprpal = (flags & 0x8) ? 3 : (flags & 0x4) ? 2 : (flags & 0x2) ? 1 : 0;
    a.spralpha = (flags >> 4) & 1;
    a.sprcomp = (flags >> 5) & 1;
    a.sprcol = (flags >> 7) & 3;
    a.sprombre = (flags >> 9) & 1;
    a.sprcoord = (flags >> 11) & 1;
    return a;
}

Bank OpenBank(void* body)
{
    Bank bank;
    bank.body = static_cast<std::uint8_t*>(body);
    bank.flags = ReadU32(bank.body);
    std::uint8_t* p = bank.body + 4 + PaletteBytes(bank.flags);
    bank.count = ReadU32(p);
    bank.table = p + 4;
    return bank;
}

bool GetSprite(const Bank& bank, int n, Sprite& sprite)
{
    if (n < 0 || static_cast<std::uint32_t>(n) >= bank.count)
        return false;
    // The offset counts from the table, not from the start of the body.
    std::uint8_t* p = bank.table + ReadU32(bank.table + 4 * static_cast<std::size_t>(n));
    // Steps over the coordinates so that header points at the width; SpriteExtent steps back over
    // them.
    if (bank.flags & kCoordinates)
        p += 4;
    sprite.header = p;
    sprite.width = ReadU16(p);
    sprite.height = ReadU16(p + 2);
    sprite.hotX = static_cast<std::int16_t>(ReadU16(p + 4));
    sprite.hotY = static_cast<std::int16_t>(ReadU16(p + 6));
    sprite.alpha = (bank.flags & kAlpha) != 0;
    sprite.compressed = (bank.flags & kCompressed) != 0;
    p += 8;
    if (sprite.compressed) {
        sprite.rowTable = p;
        sprite.colourArea = p + 4 * static_cast<std::size_t>(sprite.height);
        sprite.pixels = nullptr;
    } else {
        sprite.rowTable = sprite.colourArea = nullptr;
        sprite.pixels = p;
    }
    return true;
}

std::uint8_t* RowColoursBegin(const Sprite& sprite, int row)
{
    // The 4 skips the row's u32, the distance to its codes.
    return sprite.colourArea + ReadU32(sprite.rowTable + 4 * static_cast<std::size_t>(row)) + 4;
}

std::uint8_t* RowColoursEnd(const Sprite& sprite, int row)
{
    // Colours run up to the next row's u32, so the row table must be in ascending order.
    if (row + 1 < sprite.height)
        return sprite.colourArea + ReadU32(sprite.rowTable + 4 * static_cast<std::size_t>(row + 1));
    // The colour area ends where row 0's codes begin.
    return sprite.colourArea + ReadU32(sprite.colourArea);
}

RowReader::RowReader(const Sprite& sprite, int row, const std::uint8_t* end)
    : iEnd(end), iState(sprite.alpha ? 4 : 2), iAlpha(sprite.alpha)
{
    std::uint8_t* rowStart = sprite.colourArea + ReadU32(sprite.rowTable + 4 * static_cast<std::size_t>(row));
    // The distance counts from this row's u32, not from the start of the colour area.
    iCodes = rowStart + ReadU32(rowStart);
    iColours = rowStart + 4;
    iColoursEnd = RowColoursEnd(sprite, row);
}

// Returns one run and moves past its codes, colours and alphas. A false result covers both a
// normal row end and a failure, so a caller that has not validated the bank must ask Failed(). The
// run is meaningful just when the result is true.
bool RowReader::Next(Run& run)
{
    if (iDone)
        return false;
    if (iEnd && iCodes >= iEnd) {
        iFailed = iDone = true;
        return false;
    }
    const DecodeEntry e = (iAlpha ? kDecodeAlpha : kDecodePlain)[iState][*iCodes];
    if (e.type == 0xFF) {
        iFailed = iDone = true;
        return false;
    }
    run.type = static_cast<RunType>(e.type);
    // The bits above the code hold the count less one, so a run has at least one pixel.
    run.count = (*iCodes >> e.shift) + 1;
    run.colours = nullptr;
    run.alphas = nullptr;
    ++iCodes;
    if (run.type == kRunEnd) {
        iDone = true;
        return false;
    }
    // The next byte is decoded according to this run, just as RowEncoder chose its code.
    iState = iAlpha ? run.type : (run.type == kRunOpaque ? 1 : 0);
    const std::size_t count = static_cast<std::size_t>(run.count);
    if (run.type == kRunOpaque || run.type == kRunSemi) {
        // Compares the bytes left instead of advancing the pointer first, which could take it
        // beyond the buffer.
        if (static_cast<std::size_t>(iColoursEnd - iColours) < 2 * count) {
            iFailed = iDone = true;
            return false;
        }
        run.colours = iColours;
        iColours += 2 * count;
    }
    if (run.type == kRunSemi || run.type == kRunShade) {
        const std::size_t bytes = run.type == kRunSemi ? count : 1;
        if (iEnd && static_cast<std::size_t>(iEnd - iCodes) < bytes) {
            iFailed = iDone = true;
            return false;
        }
        run.alphas = iCodes;
        iCodes += bytes;
    }
    return true;
}

Extent SpriteExtent(const Bank& bank, int n)
{
    Sprite s;
    // A sprite number out of range gives an empty extent.
    if (!GetSprite(bank, n, s))
        return {nullptr, nullptr};
    const std::uint8_t* begin = s.header - ((bank.flags & kCoordinates) ? 4 : 0);
    const auto w = static_cast<std::size_t>(s.width);
    const auto h = static_cast<std::size_t>(s.height);
    if (!s.compressed)
        return {begin, s.pixels + w * h * (s.alpha ? 3 : 2)};
    const std::uint8_t* end = s.colourArea + ReadU32(s.colourArea);
    for (int r = 0; r < s.height; ++r) {
        RowReader reader(s, r, nullptr);
        Run run;
        // Reads the row to its end so that Codes() stands just past the row-end code.
        while (reader.Next(run)) {
        }
        // Rows may store their codes in any order, so the last row need not end last.
        end = std::max(end, reader.Codes());
    }
    return {begin, end};
}

bool SpritesDisjoint(const Bank& bank)
{
    std::vector<Extent> extents(bank.count);
    for (std::uint32_t n = 0; n < bank.count; ++n)
        extents[n] = SpriteExtent(bank, static_cast<int>(n));
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.begin < b.begin; });
    // The first sprite must start after the offset table.
    const std::uint8_t* free = bank.table + 4 * static_cast<std::size_t>(bank.count);
    for (const Extent& e : extents) {
        // With the extents sorted by start, comparing neighbours is enough. Sprites that merely
        // touch are accepted.
        if (e.begin < free)
            return false;
        free = e.end;
    }
    return true;
}

namespace {

// Offsets from base must stay inside [base, end) with room for size bytes.
bool Fits(const std::uint8_t* base, std::uint64_t offset, std::uint64_t size, const std::uint8_t* end)
{
    const auto room = static_cast<std::uint64_t>(end - base);
    // Subtracting avoids an overflow in offset + size. With room for 100 bytes, offset 98 and size
    // 4 fail because 4 > 2.
    return offset <= room && size <= room - offset;
}

int ValidateSprite(const Bank& bank, int n, const std::uint8_t* end)
{
    const std::uint32_t offset = ReadU32(bank.table + 4 * static_cast<std::size_t>(n));
    // The header must lie inside the body before GetSprite reads it.
    if (!Fits(bank.table, offset, HeaderSize(bank.flags), end))
        return SPR_ERR_NOTSPR;
    Sprite s;
    GetSprite(bank, n, s);
    if (s.width < 1 || s.height < 1 || s.width > kMaxSide || s.height > kMaxSide)
        return SPR_ERR_NOTSPR;
    const auto w = static_cast<std::uint64_t>(s.width);
    const auto h = static_cast<std::uint64_t>(s.height);
    if (!s.compressed)
        return Fits(s.pixels, 0, w * h * (s.alpha ? 3 : 2), end) ? SPR_OK : SPR_ERR_NOTSPR;
    // The extra 4 bytes cover row 0's u32, read next to learn the size of the colour area.
    if (!Fits(s.rowTable, 0, 4 * h + 4, end))
        return SPR_ERR_NOTSPR;
    // The colour area: rows in order, each at least its u32, ending where
    // row 0's codes begin.
    const std::uint64_t area = ReadU32(s.colourArea);
    // Row 0 must start at 0, because its distance to its codes is taken as the size of the whole
    // area.
    if (!Fits(s.colourArea, 0, area, end) || ReadU32(s.rowTable) != 0)
        return SPR_ERR_NOTSPR;
    std::uint64_t previous = 0;
    for (std::uint64_t r = 0; r < h; ++r) {
        const std::uint64_t start = ReadU32(s.rowTable + 4 * r);
        // Starts at least 4 bytes apart keep the end of a row's colours from falling before their
        // beginning.
        if ((r > 0 && start < previous + 4) || start + 4 > area)
            return SPR_ERR_NOTSPR;
        const std::uint64_t codes = start + ReadU32(s.colourArea + start);
        if (codes < area || !Fits(s.colourArea, codes, 1, end))
            return SPR_ERR_NOTSPR;
        previous = start;
    }
    // Decoding waits until the whole row table is checked, since RowReader uses the next row's
    // offset to find where the colours end.
    for (int r = 0; r < s.height; ++r) {
        RowReader reader(s, r, end);
        Run run;
        std::int64_t x = 0;
        while (reader.Next(run)) {
            x += run.count;
            // Runs may stop short of the width, as trailing transparent pixels are not coded, but
            // may not pass it.
            if (x > s.width)
                return SPR_ERR_NOTSPR;
        }
        if (reader.Failed())
            return SPR_ERR_NOTSPR;
    }
    return SPR_OK;
}

} // namespace

int Validate(const void* data, std::size_t length)
{
    // The const is dropped because Bank holds writable pointers; nothing is written during the
    // check.
    auto* body = static_cast<std::uint8_t*>(const_cast<void*>(data));
    const std::uint8_t* end = body + length;
    if (length < 4)
        return SPR_ERR_NOTSPR;
    const std::uint32_t flags = ReadU32(body);
    if (!Fits(body, 4 + PaletteBytes(flags), 4, end))
        return SPR_ERR_NOTSPR;
    const Bank bank = OpenBank(body);
    // The limit on count also bounds the list of extents SpritesDisjoint allocates.
    if (bank.count > kMaxSprites || !Fits(bank.table, 0, 4 * static_cast<std::uint64_t>(bank.count), end))
        return SPR_ERR_NOTSPR;
    for (std::uint32_t n = 0; n < bank.count; ++n)
        if (int error = ValidateSprite(bank, static_cast<int>(n), end))
            return error;
    // Comes last because SpriteExtent decodes rows without an end limit, which needs sprites that
    // have already passed.
    return SpritesDisjoint(bank) ? SPR_OK : SPR_ERR_NOTSPR;
}

} // namespace spr
