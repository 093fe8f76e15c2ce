/*
 * Fills the kernel table and holds the pyramid descent that the SSE and P6 visibility tests share.
 * Those tests scale and clamp the rectangle, then pass whole base cells to VisibleInCells, which
 * reads the levels through CellAt.
 */
#include "engine/render/hzbuffer_kernels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Vezaziz {

void InstallHZBufferKernels()
{
    CHZBufferKernels& k = CHZBuffer::cKernels;
    // Set without asking the processor, since CHZBuffer checks the feature word on each call. The
    // 3DNow! slot is left as it is.
    k.viewportVisibleX86iSSE = ViewportVisibleAsmX86iSSE;
    k.viewportVisibleX86xP6 = ViewportVisibleAsmX86xP6;
    k.updateMipMapsX86xMMX = UpdateMipMapsAsmX86xMMX;
    k.updateMipMapsX86iMMX = UpdateMipMapsAsmX86iMMX;
    k.clearX86iSSE = ClearAsmX86iSSE;
    k.clearX86xMMX = ClearAsmX86xMMX;
    k.blitHZBX86xMMX = BlitHZBAsmX86xMMX;
    k.blitHZBX86iMMX = BlitHZBAsmX86iMMX;
}

namespace {

// Cell (x, y) of a level, addressed by the level's pitch bits.
std::uint32_t CellAt(const CHZBuffer& buffer, unsigned level, unsigned x, unsigned y)
{
    // With pitch 256 the bit is 8, so x 5, y 3 gives 768 + 5 = 773.
    const std::size_t index = (std::size_t(y) << buffer.LevelPitchBit(level)) + x;
    if (level == 0) {
        std::uint16_t v;
        std::memcpy(&v, static_cast<const std::uint8_t*>(buffer.Level(0)) + 2 * index, 2);
        return v;
    }
    std::uint32_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(buffer.Level(level)) + 4 * index, 4);
    return v;
}

} // namespace

std::uint8_t VisibleInCells(const CHZBuffer& buffer, int x0, int y0, int x1, int y1, std::uint32_t z)
{
    if (buffer.LevelCount() == 0 || x0 > x1 || y0 > y1)
        return 1;
    const std::uint32_t farthest = 0xFFFFu - z;  // a cell whose high half is below it is all nearer
    // The lowest level at which the rectangle is one cell.
    const unsigned top = unsigned(std::bit_width(unsigned(std::max(x0 ^ x1, y0 ^ y1))));
    // For x 3 to 4 the XOR is 7 and top is 3, the same level the portable test finds by halving.
    if (top == 0)
        return CellAt(buffer, 0, unsigned(x0), unsigned(y0)) <= z;
    const std::uint32_t cell = CellAt(buffer, top, unsigned(x0) >> top, unsigned(y0) >> top);
    if ((cell >> 16) < farthest)
        return 0;
    if ((cell & 0xFFFFu) <= z)
        return 1;
    // When top is 1 this loop is skipped and the undecided cell counts as visible.
    for (unsigned level = top - 1; level >= 1; --level) {
        const unsigned cx0 = unsigned(x0) >> level, cy0 = unsigned(y0) >> level;
        const unsigned cx1 = unsigned(x1) >> level, cy1 = unsigned(y1) >> level;
        bool found = false;
        for (unsigned y = cy0; y <= cy1 && !found; ++y)
            for (unsigned x = cx1 + 1; x-- > cx0;) {
                const std::uint32_t c = CellAt(buffer, level, x, y);
                if ((c >> 16) < farthest)
                    continue;
                if ((c & 0xFFFFu) <= z)
                    return 1;
                found = true;
                break;
            }
        if (!found)
            return 0;
    }
    return 1;
}

} // namespace Vezaziz
