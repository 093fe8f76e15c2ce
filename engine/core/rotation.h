// 3×3 rotation matrix, row-major, acting on column vectors (its columns are
// the images of the axes). R / v and A / B are the left inverse: Rᵀ·v, Aᵀ·B.
#pragma once

#include <cmath>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class C3DRotation {
public:
    C3DRotation() : iM{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}} {}
    // Row by row.
    C3DRotation(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
        : iM{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
    {
    }
    // The three columns.
    C3DRotation(const CT3DVector<float>& c0, const CT3DVector<float>& c1, const CT3DVector<float>& c2)
        : iM{{c0.iC[0], c1.iC[0], c2.iC[0]}, {c0.iC[1], c1.iC[1], c2.iC[1]}, {c0.iC[2], c1.iC[2], c2.iC[2]}}
    {
    }
    // The axis need not be unit; it must not be zero.
    C3DRotation(const CT3DVector<float>& axis, float angle)
    {
        const CT3DVector<float> n = axis * (1.0f / axis.Length());
        const float x = n.iC[0], y = n.iC[1], z = n.iC[2];
        const float c = std::cos(angle), s = std::sin(angle), k = 1.0f - c;
        Set(c + k * x * x, k * x * y - s * z, k * x * z + s * y, //
            k * x * y + s * z, c + k * y * y, k * y * z - s * x, //
            k * x * z - s * y, k * y * z + s * x, c + k * z * z);
    }
    // Rz(az)·Ry(ay)·Rx(ax): about x first, fixed axes.
    C3DRotation(float ax, float ay, float az)
    {
        const float sx = std::sin(ax), cx = std::cos(ax);
        const float sy = std::sin(ay), cy = std::cos(ay);
        const float sz = std::sin(az), cz = std::cos(az);
        Set(cz * cy, cz * sx * sy - sz * cx, sy * cz * cx + sz * sx, //
            sz * cy, cz * cx + sx * sy * sz, sy * sz * cx - cz * sx, //
            -sy, cy * sx, cy * cx);
    }
    // q is taken as unit.
    explicit C3DRotation(const CQuaternion& q)
    {
        const float x = q.iC[0], y = q.iC[1], z = q.iC[2], w = q.iC[3];
        Set(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y - z * w), 2.0f * (x * z + y * w), //
            2.0f * (x * y + z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z - x * w), //
            2.0f * (x * z - y * w), 2.0f * (y * z + x * w), 1.0f - 2.0f * (x * x + y * y));
    }
    // A frame whose z axis points along a and whose x axis along a × b; when
    // a and b are nearly parallel the hint b has its components rotated.
    C3DRotation(const CT3DVector<float>& a, const CT3DVector<float>& b)
    {
        const CT3DVector<float> u = a * (1.0f / a.Length());
        CT3DVector<float> w = CrossProduct(u, b);
        if (w.SquareLength() < 0.00001f)
            w = CrossProduct(u, CT3DVector<float>(b.iC[1], b.iC[2], b.iC[0]));
        w = w * (1.0f / w.Length());
        const CT3DVector<float> v = CrossProduct(u, w);
        *this = C3DRotation(w, v, u);
    }

    // Row i.
    const float* operator[](int i) const { return iM[i]; }
    float* operator[](int i) { return iM[i]; }

    C3DRotation Inverse() const
    {
        return C3DRotation(iM[0][0], iM[1][0], iM[2][0], iM[0][1], iM[1][1], iM[2][1], iM[0][2], iM[1][2], iM[2][2]);
    }
    float Trace() const { return iM[0][0] + iM[1][1] + iM[2][2]; }

    CT3DVector<float> operator*(const CT3DVector<float>& v) const
    {
        CT3DVector<float> r;
        for (int i = 0; i < 3; ++i)
            r.iC[i] = iM[i][0] * v.iC[0] + iM[i][1] * v.iC[1] + iM[i][2] * v.iC[2];
        return r;
    }
    CT3DVector<float> operator/(const CT3DVector<float>& v) const
    {
        CT3DVector<float> r;
        for (int i = 0; i < 3; ++i)
            r.iC[i] = iM[0][i] * v.iC[0] + iM[1][i] * v.iC[1] + iM[2][i] * v.iC[2];
        return r;
    }
    C3DRotation operator*(const C3DRotation& b) const
    {
        C3DRotation r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.iM[i][j] = iM[i][0] * b.iM[0][j] + iM[i][1] * b.iM[1][j] + iM[i][2] * b.iM[2][j];
        return r;
    }
    // Aᵀ·B: b expressed relative to this rotation.
    C3DRotation operator/(const C3DRotation& b) const
    {
        C3DRotation r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.iM[i][j] = iM[0][i] * b.iM[0][j] + iM[1][i] * b.iM[1][j] + iM[2][i] * b.iM[2][j];
        return r;
    }

    float iM[3][3];

private:
    void Set(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
    {
        iM[0][0] = m00, iM[0][1] = m01, iM[0][2] = m02;
        iM[1][0] = m10, iM[1][1] = m11, iM[1][2] = m12;
        iM[2][0] = m20, iM[2][1] = m21, iM[2][2] = m22;
    }
};

static_assert(sizeof(C3DRotation) == 36);

} // namespace Vezaziz
