// Drives the rasterizer routines directly through the shared state, as the
// front ends do, over buffers with guard bands that must stay untouched.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raster/rasterizer_state.h"
#include "engine/raster/rounding_scope.h"

namespace rastertest {

using namespace Vezaziz;

// Writes that stray up to 16 cells off any side stay inside the allocation, where GuardsIntact can
// find them.
inline constexpr int kGuard = 16;  // pixels (and rows) of guard on every side
inline constexpr std::uint16_t kGuard16 = 0xA5A5;
inline constexpr std::uint32_t kGuard32 = 0xA5A5A5A5u;

// A 2-D array of T with guard bands; At(x, y) is the pixel inside.
template <class T>
class GuardedBuffer {
public:
    // Fills the whole allocation with the guard value first, then Fill overwrites the inside
    // alone. iPitch counts cells, not bytes, and must be declared before iData, whose size is
    // computed from it. A 700 x 48 buffer gets a pitch of 732 and 80 rows.
    GuardedBuffer(int width, int height, T guard, T fill = 0)
        : iWidth(width), iHeight(height), iPitch(width + 2 * kGuard), iGuard(guard),
          iData(static_cast<std::size_t>(iPitch) * (height + 2 * kGuard), guard)
    {
        Fill(fill);
    }
    void Fill(T value)
    {
        for (int y = 0; y < iHeight; ++y)
            for (int x = 0; x < iWidth; ++x)
                At(x, y) = value;
    }
    // Coordinates from -kGuard up to the size plus kGuard - 1 are valid, so guard cells can be
    // addressed too. Nothing checks the range.
    T& At(int x, int y) { return iData[static_cast<std::size_t>(y + kGuard) * iPitch + x + kGuard]; }
    T At(int x, int y) const { return iData[static_cast<std::size_t>(y + kGuard) * iPitch + x + kGuard]; }
    // Points into iData, which is never resized, so the address holds as long as the buffer does.
    // Stepping it by PitchBytes reaches the same column of the next row.
    std::uint8_t* Origin() { return reinterpret_cast<std::uint8_t*>(&At(0, 0)); }
    std::int32_t PitchBytes() const { return iPitch * static_cast<std::int32_t>(sizeof(T)); }
    int Width() const { return iWidth; }
    int Height() const { return iHeight; }
    // Every guard cell still holds the guard value.
    bool GuardsIntact() const
    {
        for (int y = -kGuard; y < iHeight + kGuard; ++y)
            for (int x = -kGuard; x < iWidth + kGuard; ++x) {
                const bool inside = x >= 0 && x < iWidth && y >= 0 && y < iHeight;
                // Indexes iData directly over the full allocation, so the side bands of inside
                // rows are compared as well as the rows above and below.
                if (!inside && iData[static_cast<std::size_t>(y + kGuard) * iPitch + x + kGuard] != iGuard)
                    return false;
            }
        return true;
    }

private:
    int iWidth;
    int iHeight;
    int iPitch;
    T iGuard;
    std::vector<T> iData;
};

// Publishes a clip rectangle as the front ends' Viewport does.
inline void SetViewport(int left, int top, int right, int bottom)
{
    // The right and bottom arguments are inclusive, while the published limits are exclusive: a
    // right of 699 is stored as 700.
    rasterizerTopInt = top;
    rasterizerBottomPlus1Int = bottom + 1;
    rasterizerLeft = static_cast<float>(left);
    rasterizerLeftInt = left;
    rasterizerRightPlus1 = static_cast<float>(right) + 1.0f;
    rasterizerRightPlus1Int = right + 1;
    // The largest finite float, so a minimum taken against this entry changes no finite value;
    // only entry 1 carries the real bottom limit.
    rasterizerBottomPlus1[0] = 3.4028235e38f;
    rasterizerBottomPlus1[1] = static_cast<float>(bottom) + 1.0f;
    rasterizerLRclip[0] = static_cast<float>(right) + 1.0f;
    // The left limit is negated because x >= left is the same as -x <= -left, which makes both
    // entries upper limits.
    rasterizerLRclip[1] = -static_cast<float>(left);
}

// The channel masks of a 5-6-5 or a 5-5-5 target.
inline void SetTargetFormat(bool r5g6b5)
{
    // For a pixel repeated in both halves of a 32-bit word, this mask keeps green in the high half
    // and red with blue in the low half, leaving free bits above each channel.
    const std::uint32_t grbAnd = r5g6b5 ? 0x07e0f81fu : 0x03e07c1fu;
    const std::uint32_t grbOr = r5g6b5 ? 0xf80000e0u : 0xfc0080e0u;
    rasterizerGreenredblueAnd[0] = rasterizerGreenredblueAnd[1] = grbAnd;
    rasterizerGreenredblueOr[0] = rasterizerGreenredblueOr[1] = grbOr;
    rasterizerRedAnd = r5g6b5 ? 0xf800 : 0x7c00;
    rasterizerGreenAnd = r5g6b5 ? 0x07e0 : 0x03e0;
    // These masks start at the bit just above their channel: bit 16 for red in 5-6-5, bit 15 in
    // 5-5-5.
    rasterizerRedOr = r5g6b5 ? 0xffff0000u : 0xffff8000u;
    rasterizerGreenOr = r5g6b5 ? 0xfffff800u : 0xfffffc00u;
}

inline int CeilLog2(int v)
{
    // The smallest n with 1 << n at least v: 1 gives 0, 2 gives 1 and 300 gives 9. Values above 1
    // << 30 are outside its range, as the shift would overflow.
    int n = 0;
    while ((1 << n) < v)
        ++n;
    return n;
}

// Binds texels as CSoftwareRasterizer::TextureBuffer does.
inline void SetTexture(const void* texels, int width, int height)
{
    const int w = CeilLog2(width), h = CeilLog2(height);
    // Only the pointer is kept, so the texels must outlive every draw that uses them.
    rasterizerTexturePointerOrig = static_cast<const std::uint8_t*>(texels);
    rasterizerTextureBufferPitch = width;
    // A texel is 2^(26 - h - w) in u and 2^(26 - h) in v. Shifted left by 6, a 16 x 16 texture has
    // columns of 2^24 and rows of 2^28, so a full turn in v wraps at 32 bits and one in u passes
    // out of MaskU.
    rasterizerText_Decal[0] = static_cast<float>(width) * static_cast<float>(1 << (26 - h - w));
    rasterizerText_Decal[1] = static_cast<float>(height) * static_cast<float>(1 << (26 - h));
    rasterizerDouble_MaskU[0] = rasterizerDouble_MaskU[1] = 0xFFFFFFFFu >> h;
    rasterizerDouble_MaskV[0] = rasterizerDouble_MaskV[1] = ~(0xFFFFFFFFu >> h);
    // Shifting the masked u and v right by this leaves the row bits above the column bits: for 16
    // x 16 the count is 24 and the index is row * 16 + column.
    rasterizerDouble_32moinsTextHplusTextW[0] = static_cast<std::uint32_t>(32 - h - w);
    rasterizerDouble_32moinsTextHplusTextW[1] = 0;
}

inline void SetGlobalAlpha(int r, int g, int b)
{
    rasterizerGlobalAlphaR = static_cast<std::uint16_t>(r);
    rasterizerGlobalAlphaG = static_cast<std::uint16_t>(g);
    rasterizerGlobalAlphaB = static_cast<std::uint16_t>(b);
    // The factors are packed in 16-bit halves, so each must lie in 0 to 65535. Factors 20, 12 and
    // 28 give 0x0014001C here and 0x000C0000 for green.
    rasterizerGlobalAlphaPMADD_RxB_OrigOrig[0] = rasterizerGlobalAlphaPMADD_RxB_OrigOrig[1] =
        static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(b);
    rasterizerGlobalAlphaPMADD_xGx_OrigOrig[0] = rasterizerGlobalAlphaPMADD_xGx_OrigOrig[1] =
        static_cast<std::uint32_t>(g) << 16;
}

// An 8-bit texture's block: 35 palette rows of 256 colours, then texels.
struct PalettedTexture {
    // 0x4600 is 35 * 256 * 2 bytes, so the texels begin right after the last palette row. The
    // block starts zeroed.
    PalettedTexture(int width, int height) : block(0x4600 + width * height) {}
    std::uint16_t* Palette() { return reinterpret_cast<std::uint16_t*>(block.data()); }
    std::uint8_t* Texels() { return block.data() + 0x4600; }
    // Row and index are not checked; row 1, index 3 lands at byte 518.
    void SetColour(int row, int index, std::uint16_t c) { std::memcpy(block.data() + 2 * (row * 256 + index), &c, 2); }
    std::vector<std::uint8_t> block;
};

// Call this before queueing a new polygon, since Queue only ever appends.
inline void ResetQueue() { rasterizerVerticesPointer = rasterizerVertices; }

// Appends without checking for room. The intensity travels in the third component of rgba.
inline void Queue(float x, float y, float z = 1.0f, float u = 0.0f, float v = 0.0f, float intensity = 0.0f)
{
    CRasterizerVertexV2& p = *rasterizerVerticesPointer++;
    p.v = CT3DVector<float>(x, y, z);
    p.uv = CT2DVector<float>(u, v);
    p.rgba = CT4DVector<float>(0.0f, 0.0f, intensity, 0.0f);
}

// Draws one span of a 16-bit texture over dest pixels through a filler of
// either form: pixel k shows texels[k], the intensity starts at b and
// steps by db per pixel.
class SpanRun {
public:
    // The constructor publishes format, texture and steps in global state, so a later SpanRun
    // replaces them. Run this object's fillers before constructing another.
    SpanRun(bool r565, std::vector<std::uint16_t> texels, std::vector<std::uint16_t> dest, int b = 0, int db = 0)
        : iTexels(std::move(texels)), iDest(std::move(dest))
    {
        SetTargetFormat(r565);
        // The texture scale works in whole bits of width, so seven texels are padded with zeros to
        // eight.
        while (iTexels.size() & (iTexels.size() - 1))
            iTexels.push_back(0);
        // With a single texel the shift count would be 32 and the step 2^26 << 6 would wrap to
        // zero. Two texels give a count of 31 and a step of 2^31.
        if (iTexels.size() < 2)
            iTexels.push_back(0);
        SetTexture(iTexels.data(), static_cast<int>(iTexels.size()), 1);
        // One texel per pixel along x.
        const float texel = rasterizerText_Decal[0] / static_cast<float>(iTexels.size());
        iEdge = {};
        // Puts pixel 0's centre on the edge, so the first pixel shows texel 0 and intensity b with
        // no offset.
        iEdge.x = 1.0f;
        iEdge.z = 1.0f;
        iEdge.b = static_cast<float>(b);
        rasterizerDVUOverZOverdX[0] = texel;
        rasterizerDVUOverZOverdX[1] = 0.0f;
        rasterizerDVUOverZOverdXInt32[0] = static_cast<std::int32_t>(static_cast<std::uint32_t>(texel) << 6);
        rasterizerDVUOverZOverdXInt32[1] = 0;
        dataRASTERIZER::rasterizerSimple_deltaVU[0] = rasterizerDVUOverZOverdXInt32[0];
        dataRASTERIZER::rasterizerSimple_deltaVU[1] = 0;
        rasterizerDBOverZOverdX = static_cast<float>(db);
        rasterizerDBOverZOverdXInt32 = db;
        dataRASTERIZER::rasterizerSimple_deltaB = static_cast<std::uint32_t>(db) & 0xFFFF;
        // Two pixels' worth of step is copied into four 16-bit lanes. It is masked before the
        // multiplication so that a negative step cannot spill into the next lane; 300 gives 0x0258
        // in each.
        dataRASTERIZER::rasterizerDouble_deltaB = ((2ull * static_cast<std::uint32_t>(db)) & 0xFFFF) * 0x0001000100010001ull;
    }

    // Draws on a copy of iDest, so both forms can be run in turn from the same starting pixels.
    std::vector<std::uint16_t> Portable(void (*filler)())
    {
        std::vector<std::uint16_t> out = iDest;
        leftEdge = &iEdge;
        rasterizerXb = 0;
        rasterizerXe = static_cast<std::int32_t>(out.size());
        rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(out.data());
        filler();
        return out;
    }

    std::vector<std::uint16_t> Processor(void (*filler)(std::int32_t, std::int32_t, CRenderEdgeV2*))
    {
        std::vector<std::uint16_t> out = iDest;
        // The filler receives a copy of the edge, so anything it changes there is gone before the
        // next run.
        CRenderEdgeV2 edge = iEdge;
        dataRASTERIZER::rasterizerXb = 0;
        dataRASTERIZER::rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(out.data());
        // Must be constructed before the filler runs and live until it returns, so that the span
        // is drawn with truncation and the caller's mode comes back afterwards.
        const CTruncatingRounding rounding;
        filler(0, static_cast<std::int32_t>(out.size()), &edge);
        return out;
    }

private:
    std::vector<std::uint16_t> iTexels;
    std::vector<std::uint16_t> iDest;
    CRenderEdgeV2 iEdge{};
};

} // namespace rastertest
