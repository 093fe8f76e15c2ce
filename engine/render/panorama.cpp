/*
 * Saves and puts back the pixels under the marked areas of the cube faces as one packed byte
 * stream. Walk turns the row masks into byte runs, and the callback given by Save or Restore
 * copies them, advancing its own offset. No addresses or lengths are stored, so Restore finds its
 * bytes only by repeating the same walk over the same marks.
 */
#include "engine/render/panorama.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Vezaziz {

namespace {

constexpr std::size_t kBlock = 4096;

} // namespace

// Calls copy(face row address, byte count) for every marked run, clipped to
// the face, in the order that Save and Restore share.
template <class Copy>
void CPanorama::Walk(const CPanoramaViewportSet& set, Copy&& copy) const
{
    for (unsigned f = 0; f < 6; ++f) {
        const CPanoramaViewport& v = set[f];
        const CSurface* face = iBuffer[f];
        if (!v.Dirty() || face == nullptr || face->Pointer() == nullptr)
            continue;
        const std::size_t b = face->PixelFormat().PixelSize();
        const std::int64_t width = face->Width();
        const int first = std::max(v.Top(), 0);
        // Bottom can lie past the mask or the face, so the smallest limit wins.
        const int last = std::min({v.Bottom(), int(v.Height()) - 1, int(face->Height()) - 1});
        const std::int64_t unit = v.UnitSize();
        for (int y = first; y <= last; ++y) {
            std::uint64_t mask = v[unsigned(y)];
            std::uint8_t* row = face->Row(y);
            unsigned s = 0;
            while (mask != 0) {
                // The next run of set bits from bit s upward.
                const unsigned zeros = unsigned(std::countr_zero(mask));
                s += zeros;
                mask >>= zeros;
                const unsigned len = mask == ~std::uint64_t(0) ? 64u : unsigned(std::countr_one(mask));
                // Bit 0 stands for the rightmost of 64 units. With unit 8, s = 0 and len = 2, the
                // run covers pixels 496 to 511; a face 500 wide cuts it to 4 pixels, and one 480
                // wide skips it.
                const std::int64_t x0 = std::int64_t(64 - s - len) * unit;
                const std::int64_t x1 = std::min(std::int64_t(64 - s) * unit, width);
                if (x0 < x1 && !copy(row + std::size_t(x0) * b, std::size_t(x1 - x0) * b))
                    return;
                s += len;
                // Shifting a 64-bit value by 64 is undefined, so a full row ends the loop
                // explicitly.
                mask = len == 64 ? 0 : mask >> len;
            }
        }
    }
}

void CPanorama::Save(const CPanoramaViewportSet& set)
{
    if (iSavBuffer.empty())
        iSavBuffer.assign(kBlock, 0);
    std::size_t pos = 0;
    Walk(set, [&](const std::uint8_t* pixels, std::size_t bytes) {
        if (pos + bytes > iSavBuffer.size()) {
            // Growth is in whole blocks: at size 4096, position 4000 and 200 bytes, the shortfall
            // of 104 adds one block, giving 8192.
            const std::size_t shortfall = pos + bytes - iSavBuffer.size();
            iSavBuffer.resize(iSavBuffer.size() + kBlock * (shortfall / kBlock + 1), 0);
        }
        std::memcpy(iSavBuffer.data() + pos, pixels, bytes);
        pos += bytes;
        return true;
    });
}

void CPanorama::Restore(const CPanoramaViewportSet& set)
{
    // Empty means nothing was saved yet or the buffer was released.
    if (iSavBuffer.empty())
        return;
    std::size_t pos = 0;
    Walk(set, [&](std::uint8_t* pixels, std::size_t bytes) {
        // Marks changed since the save: stop rather than read past it.
        if (pos + bytes > iSavBuffer.size())
            return false;
        std::memcpy(pixels, iSavBuffer.data() + pos, bytes);
        pos += bytes;
        return true;
    });
}

} // namespace Vezaziz
