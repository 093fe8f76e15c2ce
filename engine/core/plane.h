// Plane {p : iN·p = iD}; the signed distance of p is iN·p − iD and the
// front of a face is its plane's positive side.
#pragma once

#include "engine/core/vector.h"

namespace Vezaziz {

class C3DPlane {
public:
    C3DPlane() : iN(0.0f, 0.0f, 1.0f), iD(0.0f) {}
    C3DPlane(const CT3DVector<float>& normal, float distance) : iN(normal), iD(distance) {}
    // Through point, with the given normal.
    C3DPlane(const CT3DVector<float>& normal, const CT3DVector<float>& point) : iN(normal), iD(DotProduct(normal, point))
    {
    }

    friend bool operator==(const C3DPlane& a, const C3DPlane& b) { return a.iN == b.iN && a.iD == b.iD; }

    CT3DVector<float>& Normal() { return iN; }
    const CT3DVector<float>& Normal() const { return iN; }
    CT3DVector<float> Vector() const { return iN; }
    float Distance() const { return iD; }

    CT3DVector<float> iN;
    float iD;
};

static_assert(sizeof(C3DPlane) == 16 && std::is_trivially_copyable_v<C3DPlane>);

} // namespace Vezaziz
