// Bounding boxes: axis-aligned by two corners, and oriented by a centre,
// three unit axes and the half extent along each.
#pragma once

#include "engine/core/vector.h"

namespace Vezaziz {

// Centre and radius are computed from the corners on every call, so they follow any change to
// either corner. Nothing orders the corners: the caller keeps each minimum component at or below
// its maximum.
class CAABBox {
public:
    CAABBox() = default;
    CAABBox(const CT3DVector<float>& minimum, const CT3DVector<float>& maximum) : iMin(minimum), iMax(maximum) {}

    friend bool operator==(const CAABBox& a, const CAABBox& b) { return a.iMin == b.iMin && a.iMax == b.iMax; }

    const CT3DVector<float>& Minimum() const { return iMin; }
    const CT3DVector<float>& Maximum() const { return iMax; }
    void Minimum(const CT3DVector<float>& v) { iMin = v; }
    void Maximum(const CT3DVector<float>& v) { iMax = v; }
    // Corners (0, 0, 0) and (2, 4, 4) give centre (1, 2, 2) and radius 3.
    CT3DVector<float> Center() const { return (iMin + iMax) * 0.5f; }
    // Radius of the bounding sphere about the centre.
    float Radius() const { return (iMax - iMin).Length() * 0.5f; }

    CT3DVector<float> iMin;
    CT3DVector<float> iMax;
};

// Unlike CAABBox, this stores its radius, so code that writes iScale directly must update iRadius
// too.
class COBBox {
public:
    // Every member 0.
    COBBox() : iRadius(0.0f), iScale{0.0f, 0.0f, 0.0f} {}
    // Half extents 3, 4 and 12 give radius 13. The axes are stored as passed, without normalising.
    COBBox(const CT3DVector<float>& center, const CT3DVector<float>& axis0, const CT3DVector<float>& axis1,
           const CT3DVector<float>& axis2, float scale0, float scale1, float scale2)
        : iCenter(center),
          iRadius(CT3DVector<float>(scale0, scale1, scale2).Length()),
          iAxis{axis0, axis1, axis2},
          iScale{scale0, scale1, scale2}
    {
    }

    // Compares representations exactly: the same box with its axes listed in another order is
    // unequal.
    friend bool operator==(const COBBox& a, const COBBox& b)
    {
        return a.iCenter == b.iCenter && a.iRadius == b.iRadius && a.iAxis[0] == b.iAxis[0] &&
               a.iAxis[1] == b.iAxis[1] && a.iAxis[2] == b.iAxis[2] && a.iScale[0] == b.iScale[0] &&
               a.iScale[1] == b.iScale[1] && a.iScale[2] == b.iScale[2];
    }

    const CT3DVector<float>& Center() const { return iCenter; }
    float Radius() const { return iRadius; }
    // The index must be 0, 1 or 2, and pairs with the same index in Scale.
    const CT3DVector<float>& Axis(int i) const { return iAxis[i]; }
    float Scale(int i) const { return iScale[i]; }

    CT3DVector<float> iCenter;
    float iRadius;  // length of (iScale[0], iScale[1], iScale[2])
    CT3DVector<float> iAxis[3];
    float iScale[3];
};

} // namespace Vezaziz
