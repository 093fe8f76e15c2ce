// Rotation quaternion, stored x, y, z, w. In q1 * q2 the rotation q2 acts
// first; q1 / q2 is the left inverse conjugate(q1) * q2, the rotation q2
// expressed relative to q1.
#pragma once

#include <cfloat>
#include <cmath>

#include "engine/core/vector.h"

namespace Vezaziz {

class C3DRotation;

class CQuaternion {
public:
    CQuaternion() : iC{0.0f, 0.0f, 0.0f, 1.0f} {}
    CQuaternion(float x, float y, float z, float w) : iC{x, y, z, w} {}
    CQuaternion(const CT3DVector<float>& axis, float angle) { Initialize(axis, angle); }
    // Fixed axes: about x by ax, then y by ay, then z by az.
    CQuaternion(float ax, float ay, float az);
    // The rotation of the C3DRotation built from the same arguments.
    explicit CQuaternion(const C3DRotation& rotation) { Initialize(rotation); }
    CQuaternion(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);
    CQuaternion(const CT3DVector<float>& c0, const CT3DVector<float>& c1, const CT3DVector<float>& c2);
    CQuaternion(const CT3DVector<float>& a, const CT3DVector<float>& b);

    // A near-zero axis gives the identity.
    void Initialize(const CT3DVector<float>& axis, float angle)
    {
        const float n = axis.Length();
        if (n >= FLT_EPSILON) {
            const float k = std::sin(angle / 2.0f) / n;
            iC[0] = axis.iC[0] * k;
            iC[1] = axis.iC[1] * k;
            iC[2] = axis.iC[2] * k;
            iC[3] = std::cos(angle / 2.0f);
        } else {
            iC[0] = iC[1] = iC[2] = 0.0f;
            iC[3] = 1.0f;
        }
    }
    void Initialize(const C3DRotation& rotation);

    float operator[](int i) const { return iC[i]; }
    float& operator[](int i) { return iC[i]; }

    friend bool operator==(const CQuaternion& a, const CQuaternion& b)
    {
        return a.iC[0] == b.iC[0] && a.iC[1] == b.iC[1] && a.iC[2] == b.iC[2] && a.iC[3] == b.iC[3];
    }

    float SquareLength() const { return iC[0] * iC[0] + iC[1] * iC[1] + iC[2] * iC[2] + iC[3] * iC[3]; }
    CQuaternion Unit() const
    {
        const float k = 1.0f / std::sqrt(SquareLength());
        return CQuaternion(iC[0] * k, iC[1] * k, iC[2] * k, iC[3] * k);
    }
    CQuaternion Conjugate() const { return CQuaternion(-iC[0], -iC[1], -iC[2], iC[3]); }
    // The conjugate over the squared length: the conjugate itself for a
    // unit quaternion.
    CQuaternion Inverse() const
    {
        const float k = 1.0f / SquareLength();
        return CQuaternion(-iC[0] * k, -iC[1] * k, -iC[2] * k, iC[3] * k);
    }

    CQuaternion operator*(const CQuaternion& q) const
    {
        const float x1 = iC[0], y1 = iC[1], z1 = iC[2], w1 = iC[3];
        const float x2 = q.iC[0], y2 = q.iC[1], z2 = q.iC[2], w2 = q.iC[3];
        return CQuaternion(w1 * x2 + w2 * x1 + y1 * z2 - z1 * y2, w1 * y2 + w2 * y1 + z1 * x2 - x1 * z2,
                           w1 * z2 + w2 * z1 + x1 * y2 - y1 * x2, w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2);
    }
    CQuaternion operator/(const CQuaternion& q) const
    {
        const float x1 = iC[0], y1 = iC[1], z1 = iC[2], w1 = iC[3];
        const float x2 = q.iC[0], y2 = q.iC[1], z2 = q.iC[2], w2 = q.iC[3];
        return CQuaternion(w1 * x2 - w2 * x1 - y1 * z2 + z1 * y2, w1 * y2 - w2 * y1 - z1 * x2 + x1 * z2,
                           w1 * z2 - w2 * z1 - x1 * y2 + y1 * x2, w1 * w2 + x1 * x2 + y1 * y2 + z1 * z2);
    }

    CT3DVector<float> Vector() const { return CT3DVector<float>(iC[0], iC[1], iC[2]); }

    float iC[4];
};

static_assert(sizeof(CQuaternion) == 16);

inline CQuaternion Unit(const CQuaternion& q) { return q.Unit(); }

inline float DotProduct(const CQuaternion& a, const CQuaternion& b)
{
    return a.iC[0] * b.iC[0] + a.iC[1] * b.iC[1] + a.iC[2] * b.iC[2] + a.iC[3] * b.iC[3];
}

// q v q*.
inline CT3DVector<float> Transform(const CQuaternion& q, const CT3DVector<float>& v)
{
    const CT3DVector<float> u = q.Vector();
    const float w = q.iC[3];
    const float s = DotProduct(u, v);
    const CT3DVector<float> t = v * w + CrossProduct(u, v);
    return u * s + t * w + CrossProduct(u, t);
}

// q* v q.
inline CT3DVector<float> InverseTransform(const CQuaternion& q, const CT3DVector<float>& v)
{
    return Transform(q.Conjugate(), v);
}

inline std::ostream& operator<<(std::ostream& out, const CQuaternion& q)
{
    return out << q.iC[0] << " " << q.iC[1] << " " << q.iC[2] << " " << q.iC[3] << " ";
}

// Shortest-arc spherical interpolation; the result is not renormalised.
CQuaternion Slerp(const CQuaternion& q1, const CQuaternion& q2, float t);
// The arc lengthened by spin half-turns of the quaternion (spin full turns
// of the rotation).
CQuaternion Slerp(const CQuaternion& q1, const CQuaternion& q2, float t, int spin);
CQuaternion exp(const CQuaternion& q);
CQuaternion log(const CQuaternion& q);

} // namespace Vezaziz
