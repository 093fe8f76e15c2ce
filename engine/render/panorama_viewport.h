// A coarse coverage mask over one panorama face or over the screen: one
// 64-bit word per pixel row whose bits mark horizontal units of a power-of-
// two number of pixels (bit 63 is unit 0, the leftmost). It limits the
// saving, restoring and depth conversion of a panorama to the areas that
// characters are drawn over. Marks are kept inside the mask: rectangles and
// polygons that reach past it are clipped to it.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/vector.h"
#include "engine/core/viewport.h"

namespace Vezaziz {

class CPanoramaViewport {
public:
    CPanoramaViewport() = default;
    CPanoramaViewport(unsigned width, unsigned height) { Initialize(width, height); }

    // Height zeroed rows, empty bounds; the unit is the smallest power of
    // two for which 64 units cover the width (16 for 640 and 1024, 32 for
    // 1280, 1 up to 64).
    void Initialize(unsigned width, unsigned height);
    // Zeroes the rows within the bounds and empties them, when dirty.
    void Clear();
    // Marks the units that a rectangle covers in its rows.
    void DrawViewport(const CViewport& viewport);
    // Marks the units that a polygon covers (at least three vertices, in
    // order around its outline, in pixels).
    void DrawNGons(const CT2DVector<int>* points, unsigned n);

    unsigned Width() const { return iRightLimit + 1; }
    unsigned Height() const { return static_cast<unsigned>(iTab.size()); }
    int Top() const { return iTop; }
    int Bottom() const { return iBottom; }
    int Left() const { return iLeft; }
    int Right() const { return iRight; }
    CViewport Viewport() const { return CViewport(iLeft, iTop, iRight, iBottom); }
    const std::vector<std::uint64_t>& FieldOfBits() const { return iTab; }
    bool Dirty() const { return iDirty != 0; }
    unsigned UnitSize() const { return iXUnit; }
    unsigned UnitNumber() const { return iBitUnit; }
    std::uint64_t operator[](unsigned row) const { return iTab[row]; }
    std::uint64_t& operator[](unsigned row) { return iTab[row]; }

    // Bits 63 − first down to 63 − last (units first to last, both within 0..63).
    static std::uint64_t UnitMask(unsigned first, unsigned last)
    {
        return (~std::uint64_t(0) >> first) & (~std::uint64_t(0) << (63 - last));
    }

private:
    void Empty();
    void MarkRow(int row, unsigned firstUnit, unsigned lastUnit);
    void MarkSpan(int row, float lo, float hi);
    void Widen(int left, int top, int right, int bottom);
    void Trace(const CT2DVector<int>* points, unsigned n, unsigned topVertex);

    std::vector<std::uint64_t> iTab;
    int iTop = INT_MAX;
    int iBottom = INT_MIN;
    int iRight = INT_MIN;
    int iLeft = INT_MAX;
    std::uint32_t iXUnit = 1;
    std::uint32_t iRightLimit = 0;
    std::uint32_t iBitUnit = 64;
    std::uint8_t iDirty = 0;
};

// One viewport per panorama face.
class CPanoramaViewportSet {
public:
    CPanoramaViewport& operator[](unsigned face) { return vp[face]; }
    const CPanoramaViewport& operator[](unsigned face) const { return vp[face]; }
    void Clear()
    {
        for (CPanoramaViewport& v : vp)
            v.Clear();
    }

    CPanoramaViewport vp[6];
};

} // namespace Vezaziz
