// Uniform scale factor. Built from a float it is never 0 (0 becomes 1), so
// composing and inverting scales stays finite.
#pragma once

#include "engine/core/vector.h"

namespace Vezaziz {

class C3DScale {
public:
    C3DScale() : iS(1.0f) {}
    C3DScale(float s) : iS(s == 0.0f ? 1.0f : s) {}

    operator float() const { return iS; }
    C3DScale Inverse() const { return C3DScale(1.0f / iS); }

    float iS;
};

static_assert(sizeof(C3DScale) == 4);

template <class T>
inline CT3DVector<T> Transform(const C3DScale& s, const CT3DVector<T>& v)
{
    return v * static_cast<T>(s.iS);
}

template <class T>
inline CT3DVector<T> InverseTransform(const C3DScale& s, const CT3DVector<T>& v)
{
    return v * static_cast<T>(1.0f / s.iS);
}

inline C3DScale Transform(const C3DScale& a, const C3DScale& b) { return C3DScale(a.iS * b.iS); }

// b relative to a.
inline C3DScale InverseTransform(const C3DScale& a, const C3DScale& b) { return C3DScale((1.0f / a.iS) * b.iS); }

} // namespace Vezaziz
