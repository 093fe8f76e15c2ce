/*
 * Keeps a pyramid of depth bounds over a square 16-bit depth image and tests screen rectangles
 * against it, from coarse cells down to fine ones. Initialize lays out the levels that the clears,
 * the rebuilds and the tests then share. Once the base has been written, for example by BlitHZB,
 * Update has to run before the next test, because the tests read the summaries without refreshing
 * them. Clearing, rebuilding, testing and reducing pick an installed kernel that the processor
 * supports, or else run the portable routine.
 */
#include "engine/render/hzbuffer.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

#include "engine/core/float_to_int.h"
#include "engine/core/system.h"
#include "engine/render/surface_lock.h"

namespace Vezaziz {

// Shared by all buffers. The slots start null, so the portable routines run until
// InstallHZBufferKernels fills them.
CHZBufferKernels CHZBuffer::cKernels;

namespace {

bool Has(std::uint32_t feature) { return (std::uint32_t(CSystem::cFeatures) & feature) != 0; }

// The pitch counts cells, not bytes, hence the factor 4 after the sum.
std::uint32_t LoadCell(const void* level, int pitch, unsigned x, unsigned y)
{
    std::uint32_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(level) + (std::size_t(y) * unsigned(pitch) + x) * 4, 4);
    return v;
}

std::uint16_t LoadBase(const void* base, int pitch, unsigned x, unsigned y)
{
    std::uint16_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(base) + (std::size_t(y) * unsigned(pitch) + x) * 2, 2);
    return v;
}

} // namespace

void CHZBuffer::Initialize(unsigned size)
{
    // 1000 becomes 512 and 0 becomes 2. The upper limit of 32768 gives 15 summaries plus the base,
    // exactly kMaxLevels entries.
    size = std::bit_floor(std::clamp(size, 2u, 32768u));
    iSize = size;
    iSizeMinus1 = iSizeMinus1C = float(size - 1);
    const unsigned summaries = unsigned(std::countr_zero(size));
    iLevels = summaries + 1;
    iZSurface.Initialize(size, size, CPixelFormat(CPixelFormat::z16), int(size), 1);
    iZSurfaceMix.Initialize(size / 2, size / 2, CPixelFormat(CPixelFormat::a8r8g8b8), int(size / 2), int(summaries));
    // A second call with a smaller size would otherwise leave entries of the deeper pyramid
    // behind.
    std::fill(std::begin(iPoMix), std::end(iPoMix), nullptr);
    std::fill(std::begin(iPitchMix), std::end(iPitchMix), 0);
    std::fill(std::begin(iPitchMixBit), std::end(iPitchMixBit), std::int8_t(0));
    iPoMix[0] = iZSurface.Pointer();
    iPitchMix[0] = iZSurface.Pitch();
    iPoMix[1] = iZSurfaceMix.Pointer();
    iPitchMix[1] = iZSurfaceMix.Pitch();
    // The summaries lie one after another in a single block. For size 8, level 2 starts 64 bytes
    // after level 1, and level 3 another 16 bytes on.
    for (unsigned i = 2; i <= summaries; ++i) {
        iPoMix[i] = static_cast<std::uint8_t*>(iPoMix[i - 1]) + 4 * std::size_t(iPitchMix[i - 1]) * iPitchMix[i - 1];
        iPitchMix[i] = iPitchMix[i - 1] / 2;
    }
    // Base-2 logarithm of each pitch, which lets the kernels' CellAt shift instead of multiply.
    for (unsigned i = 0; i <= summaries; ++i)
        iPitchMixBit[i] = static_cast<std::int8_t>(std::bit_width(unsigned(iPitchMix[i])) - 1);
    // Resets both scales to 1, so AspectRatio has to be called after Initialize, not before.
    AspectRatio(size, size);
}

void CHZBuffer::AspectRatio(unsigned width, unsigned height)
{
    // A 512 buffer for a screen 1024 wide gets 0.5, so screen x 300 falls in column 150.
    iScaleX = float(iSize) / float(width);
    iScaleY = float(iSize) / float(height);
}

std::uint32_t CHZBuffer::Cell(unsigned level, unsigned x, unsigned y) const
{
    if (level == 0)
        return LoadBase(iPoMix[0], iPitchMix[0], x, y);
    return LoadCell(iPoMix[level], iPitchMix[level], x, y);
}

void CHZBuffer::ClearC()
{
    // Only the base is zeroed; the summaries keep their old bounds until Update.
    if (iPoMix[0] != nullptr)
        std::memset(iPoMix[0], 0, std::size_t(iSize) * iSize * 2);
}

void CHZBuffer::Clear()
{
    const unsigned bytes = iSize * iSize * 2;
    // Size 2 has just 8 bytes and goes to ClearC; sizes from 4 up pass.
    if (iPoMix[0] != nullptr && bytes % 16 == 0) {
        if (cKernels.clearX86iSSE && Has(CSystem::iSSE))
            return cKernels.clearX86iSSE(iPoMix[0], bytes);
        if (cKernels.clearX86xMMX && Has(CSystem::xMMX))
            return cKernels.clearX86xMMX(iPoMix[0], bytes);
    }
    ClearC();
}

void CHZBuffer::UpdateMipMaps()
{
    // Initialize makes at least two levels, so this catches a buffer that was never initialized.
    if (iLevels < 2)
        return;
    // Level 1 from 2 × 2 blocks of the base.
    const unsigned half = iSize / 2;
    const std::uint8_t* base = static_cast<const std::uint8_t*>(iPoMix[0]);
    auto* level1 = static_cast<std::uint8_t*>(iPoMix[1]);
    for (unsigned y = 0; y < half; ++y) {
        const std::uint8_t* r0 = base + std::size_t(2 * y) * iSize * 2;
        const std::uint8_t* r1 = r0 + std::size_t(iSize) * 2;
        std::uint8_t* out = level1 + std::size_t(y) * half * 4;
        for (unsigned x = 0; x < half; ++x) {
            std::uint16_t p[4];
            std::memcpy(p, r0 + 4 * x, 4);
            std::memcpy(p + 2, r1 + 4 * x, 4);
            const std::uint32_t lo = std::min({p[0], p[1], p[2], p[3]});
            const std::uint32_t hi = std::max({p[0], p[1], p[2], p[3]});
            // Depths 10, 20, 30 and 40 give 65525 in the high half and 40 in the low half.
            const std::uint32_t cell = (0xFFFFu - lo) << 16 | hi;
            std::memcpy(out + 4 * x, &cell, 4);
        }
    }
    // Each further level: the halves' maxima over 2 × 2 cells.
    for (unsigned level = 2; level < iLevels; ++level) {
        // The levels are packed squares, so the pitch of the level below is also its width and
        // height.
        const unsigned n = unsigned(iPitchMix[level - 1]);
        const auto* below = static_cast<const std::uint8_t*>(iPoMix[level - 1]);
        auto* out = static_cast<std::uint8_t*>(iPoMix[level]);
        for (unsigned y = 0; y < n / 2; ++y)
            for (unsigned x = 0; x < n / 2; ++x) {
                std::uint32_t c[4];
                std::memcpy(c, below + (std::size_t(2 * y) * n + 2 * x) * 4, 8);
                std::memcpy(c + 2, below + (std::size_t(2 * y + 1) * n + 2 * x) * 4, 8);
                std::uint32_t high = 0, low = 0;
                for (std::uint32_t v : c) {
                    // The larger complement belongs to the smaller depth: of 65525 and 65530, the
                    // second wins and stands for minimum 5.
                    high = std::max(high, v >> 16);
                    low = std::max(low, v & 0xFFFFu);
                }
                const std::uint32_t cell = high << 16 | low;
                std::memcpy(out + (std::size_t(y) * (n / 2) + x) * 4, &cell, 4);
            }
    }
}

void CHZBuffer::Update()
{
    if (iLevels < 2)
        return;
    // The kernels' fixed steps need a base of at least 16 × 16.
    if (iSize >= 16) {
        CHZBufferKernels::SummaryKernel kernel = nullptr;
        if (cKernels.updateMipMapsX86xMMX && Has(CSystem::xMMX))
            kernel = cKernels.updateMipMapsX86xMMX;
        else if (cKernels.updateMipMapsX86iMMX && Has(CSystem::iMMX))
            kernel = cKernels.updateMipMapsX86iMMX;
        if (kernel != nullptr) {
            CSurfaceLockScope base(iZSurface, CSurface::read);
            CSurfaceLockScope summary(iZSurfaceMix, CSurface::write);
            // The level count leaves out the base. The kernel finds the further levels from the
            // level 1 pointer, relying on the packed layout made in Initialize.
            kernel(iPoMix[0], iPoMix[1], iLevels - 1, iSize, iSize * iSize * 2);
            base.Unlock();
            summary.Unlock();
            return;
        }
    }
    CSurfaceLockScope base(iZSurface, CSurface::write);
    CSurfaceLockScope summary(iZSurfaceMix, CSurface::write);
    UpdateMipMaps();
    base.Unlock();
    summary.Unlock();
}

bool CHZBuffer::ViewportVisible(float left, float top, float right, float bottom, float w) const
{
    if (cKernels.viewportVisibleX86iSSE && Has(CSystem::iSSE))
        return cKernels.viewportVisibleX86iSSE(*this, left, top, right, bottom, w) != 0;
    if (cKernels.viewportVisibleX86i3DNOW && Has(CSystem::i3DNOW))
        return cKernels.viewportVisibleX86i3DNOW(*this, left, top, right, bottom, w) != 0;
    if (cKernels.viewportVisibleX86xP6 && Has(CSystem::xP6))
        return cKernels.viewportVisibleX86xP6(*this, left, top, right, bottom, w) != 0;
    return ViewportVisibleC(left, top, right, bottom, w);
}

bool CHZBuffer::ViewportVisibleC(float left, float top, float right, float bottom, float w) const
{
    if (iLevels == 0)
        return true;
    // Same scale as the stored depths: w 0.5 becomes 16384.
    const std::uint32_t z = std::uint32_t(TruncateToInt32(w * 32768.0f)) & 0xFFFFu;
    const int last = int(iSize) - 1;
    int x0 = TruncateToInt32(left * iScaleX), y0 = TruncateToInt32(top * iScaleY);
    int x1 = TruncateToInt32(right * iScaleX), y1 = TruncateToInt32(bottom * iScaleY);
    // Each corner is clamped on one side only, so a rectangle wholly outside ends with crossed
    // corners: in a 512 buffer, columns 600 to 700 become 600 to 511. For the others, the clamps
    // keep the cell reads inside the levels.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, last);
    y1 = std::min(y1, last);
    // A rectangle beside the buffer has nothing in front of it.
    if (x0 > x1 || y0 > y1)
        return true;

    // Counts the halvings until both corners share a cell: x 3 to 4 becomes 1 to 2, 0 to 1, then 0
    // to 0, so the descent starts at level 3.
    unsigned k = 0;
    for (int a = x0, b = y0, c = x1, d = y1; a != c || b != d; a /= 2, b /= 2, c /= 2, d /= 2)
        ++k;
    // A single pixel is compared exactly, and equal depth counts as visible.
    if (k == 0)
        return Cell(0, unsigned(x0), unsigned(y0)) <= z;
    for (unsigned level = k; level >= 1; --level) {
        const unsigned cx0 = unsigned(x0) >> level, cy0 = unsigned(y0) >> level;
        const unsigned cx1 = unsigned(x1) >> level, cy1 = unsigned(y1) >> level;
        bool found = false;
        for (unsigned y = cy0; y <= cy1 && !found; ++y)
            for (unsigned x = cx0; x <= cx1; ++x) {
                const std::uint32_t cell = Cell(level, x, y);
                // Passes when the cell's minimum is not nearer than z. For z 16384 the limit is
                // 49151; a cell with minimum 10000 holds 55535 and passes.
                if ((cell >> 16) >= 0xFFFFu - z) {
                    // Even the nearest depth in the cell is not in front of z, so the part of the
                    // rectangle over it shows.
                    if ((cell & 0xFFFFu) <= z)
                        return true;
                    // One undecided cell is enough to go a level down, where smaller cells give
                    // tighter bounds.
                    found = true;
                    break;
                }
            }
        // Every cell under the rectangle is wholly nearer than z, so finer levels could not
        // differ.
        if (!found)
            return false;
    }
    // Level 1 was still undecided. Its 2 × 2 blocks may reach past the rectangle, so this can call
    // a hidden rectangle visible, but not the reverse.
    return true;
}

void BlitHZBC(CSurface& destination, CSurface& source)
{
    CSurfaceLockScope d(destination, CSurface::write);
    CSurfaceLockScope s(source, CSurface::read);
    const std::uint32_t dw = destination.Width(), dh = destination.Height();
    const std::uint32_t sw = source.Width(), sh = source.Height();
    const std::uint32_t destinationType = destination.PixelFormat().Type();
    const std::uint32_t sourceType = source.PixelFormat().Type();
    if (destinationType != CPixelFormat::z16 || dw == 0 || dh == 0 || destination.Pointer() == nullptr ||
        source.Pointer() == nullptr || (sourceType != CPixelFormat::d32 && sourceType != CPixelFormat::z32)) {
        d.Unlock();
        s.Unlock();
        return;
    }
    // Whole source pixels per destination pixel. A source smaller than the destination gives 0,
    // and the loop then writes nothing.
    const std::uint32_t rx = sw / dw, ry = sh / dh;
    for (std::uint32_t y = 0; rx > 0 && ry > 0 && y < dh; ++y) {
        std::uint8_t* out = destination.Row(y);
        for (std::uint32_t x = 0; x < dw; ++x) {
            std::uint16_t value;
            if (sourceType == CPixelFormat::d32) {
                // Keeping the farthest depth of the block means the reduced image does not hide
                // what shows through a gap in the source.
                float m = FLT_MAX;
                for (std::uint32_t j = 0; j < ry; ++j) {
                    const std::uint8_t* row = source.Row(std::int64_t(y) * ry + j) + std::size_t(x) * rx * 4;
                    for (std::uint32_t i = 0; i < rx; ++i) {
                        float f;
                        std::memcpy(&f, row + 4 * i, 4);
                        m = std::min(m, f);
                    }
                }
                // A farthest w of 0.25 is stored as 8192.
                value = static_cast<std::uint16_t>(TruncateToInt32(m * 32768.0f));
            } else {
                std::uint32_t m = 0xFFFFFFFFu;
                for (std::uint32_t j = 0; j < ry; ++j) {
                    const std::uint8_t* row = source.Row(std::int64_t(y) * ry + j) + std::size_t(x) * rx * 4;
                    for (std::uint32_t i = 0; i < rx; ++i) {
                        std::uint32_t v;
                        std::memcpy(&v, row + 4 * i, 4);
                        m = std::min(m, v);
                    }
                }
                // The high half is the 16-bit depth: 0x40000000 becomes 0x4000.
                value = static_cast<std::uint16_t>(m >> 16);
            }
            std::memcpy(out + 2 * x, &value, 2);
        }
    }
    d.Unlock();
    s.Unlock();
}

void BlitHZB(CSurface& destination, CSurface& source)
{
    // Without a kernel, or with sizes or formats the kernels do not take, such as d32, the work
    // falls to BlitHZBC, which does its own locking.
    CHZBufferKernels::ReductionKernel kernel = nullptr;
    if (CHZBuffer::cKernels.blitHZBX86xMMX && Has(CSystem::xMMX))
        kernel = CHZBuffer::cKernels.blitHZBX86xMMX;
    else if (CHZBuffer::cKernels.blitHZBX86iMMX && Has(CSystem::iMMX))
        kernel = CHZBuffer::cKernels.blitHZBX86iMMX;
    const std::uint32_t dw = destination.Width(), dh = destination.Height();
    // The kernels take 4 × 4 blocks of a z32 source into a square z16
    // destination whose width is a multiple of 4.
    if (kernel != nullptr && source.PixelFormat().Type() == CPixelFormat::z32 &&
        destination.PixelFormat().Type() == CPixelFormat::z16 && dw == dh && dw % 4 == 0 && dw > 0 &&
        source.Width() == 4 * dw && source.Height() == 4 * dh) {
        CSurfaceLockScope d(destination, CSurface::write);
        CSurfaceLockScope s(source, CSurface::read);
        if (destination.Pointer() != nullptr && source.Pointer() != nullptr)
            kernel(source.Pointer(), destination.Pointer(), int(source.BytePitch()), int(destination.BytePitch()),
                   int(source.Width() * 4), int(dw * 2));
        d.Unlock();
        s.Unlock();
        return;
    }
    BlitHZBC(destination, source);
}

} // namespace Vezaziz
