/*
 * Rotations given as angles, matrices or vector pairs become quaternions with the vector part in
 * iC[0] to iC[2] and the scalar in iC[3]. All but the angles go through C3DRotation and
 * Initialize. The interpolations weight two quaternions and add them without normalising, so they
 * expect unit inputs.
 */
#include "engine/core/quaternion.h"

#include <numbers>

#include "engine/core/rotation.h"

namespace Vezaziz {

// The angles are in radians. The result is the product qz·qy·qx, which turns about x first, then
// y, then z.
CQuaternion::CQuaternion(float ax, float ay, float az)
{
    const float sx = std::sin(ax / 2.0f), cx = std::cos(ax / 2.0f);
    const float sy = std::sin(ay / 2.0f), cy = std::cos(ay / 2.0f);
    const float sz = std::sin(az / 2.0f), cz = std::cos(az / 2.0f);
    iC[0] = sx * cy * cz - cx * sy * sz;
    iC[1] = cx * sy * cz + sx * cy * sz;
    iC[2] = cx * cy * sz - sx * sy * cz;
    iC[3] = cx * cy * cz + sx * sy * sz;
}

CQuaternion::CQuaternion(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                         float m22)
{
    Initialize(C3DRotation(m00, m01, m02, m10, m11, m12, m20, m21, m22));
}

CQuaternion::CQuaternion(const CT3DVector<float>& c0, const CT3DVector<float>& c1, const CT3DVector<float>& c2)
{
    Initialize(C3DRotation(c0, c1, c2));
}

CQuaternion::CQuaternion(const CT3DVector<float>& a, const CT3DVector<float>& b) { Initialize(C3DRotation(a, b)); }

// Expects a pure rotation matrix. The largest safe component comes from the diagonal and the
// others from off-diagonal sums or differences divided by it.
void CQuaternion::Initialize(const C3DRotation& rotation)
{
    const auto& M = rotation.iM;
    const float trace = M[0][0] + M[1][1] + M[2][2];
    // Here s is twice the scalar part and above 1, so dividing by it is harmless.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f);
        iC[3] = s / 2.0f;
        const float r = 0.5f / s;
        iC[0] = (M[2][1] - M[1][2]) * r;
        iC[1] = (M[0][2] - M[2][0]) * r;
        iC[2] = (M[1][0] - M[0][1]) * r;
        return;
    }
    // The scalar may be near 0, so the largest diagonal element picks the component to divide by.
    // A half turn about x has diagonal 1, -1, -1: i = 0, s = 2 and iC[0] = 1. The cyclic order of
    // i, j, k keeps the signs right.
    static constexpr int next[3] = {1, 2, 0};
    int i = 0;
    if (M[1][1] > M[0][0])
        i = 1;
    if (M[2][2] > M[i][i])
        i = 2;
    const int j = next[i];
    const int k = next[j];
    const float s = std::sqrt(M[i][i] - (M[k][k] + M[j][j]) + 1.0f);
    iC[i] = s / 2.0f;
    const float r = 0.5f / s;
    iC[j] = (M[j][i] + M[i][j]) * r;
    iC[k] = (M[k][i] + M[i][k]) * r;
    iC[3] = (M[k][j] - M[j][k]) * r;
}

namespace {

CQuaternion Blend(const CQuaternion& q1, float w1, const CQuaternion& q2, float w2)
{
    return CQuaternion(w1 * q1.iC[0] + w2 * q2.iC[0], w1 * q1.iC[1] + w2 * q2.iC[1], w1 * q1.iC[2] + w2 * q2.iC[2],
                       w1 * q1.iC[3] + w2 * q2.iC[3]);
}

} // namespace

CQuaternion Slerp(const CQuaternion& q1, const CQuaternion& q2, float t)
{
    float k = DotProduct(q1, q2);
    // q and -q are the same rotation; negating one takes the shorter arc.
    const bool flip = k < 0.0f;
    if (flip)
        k = -k;
    float w1, w2;
    // Near-equal inputs would divide by a sine near 0. A k rounded above 1 also goes to the linear
    // branch, away from acos.
    if (1.0f - k > FLT_EPSILON) {
        const float theta = std::acos(k);
        const float sinTheta = std::sin(theta);
        w1 = std::sin((1.0f - t) * theta) / sinTheta;
        w2 = std::sin(t * theta) / sinTheta;
    } else {
        w1 = 1.0f - t;
        w2 = t;
    }
    if (flip)
        w2 = -w2;
    return Blend(q1, w1, q2, w2);
}

CQuaternion Slerp(const CQuaternion& q1, const CQuaternion& q2, float t, int spin)
{
    const float dot = DotProduct(q1, q2);
    const float k = std::fabs(dot);
    float w1, w2;
    if (1.0f - k >= 1e-7f) {
        const float theta = std::acos(k);
        // Each spin adds π here, a full turn of the rotation; an odd spin ends at the negated q2.
        // Spin 0 gives the plain weights.
        const float phi = t * (theta + static_cast<float>(spin) * std::numbers::pi_v<float>);
        const float sinTheta = std::sin(theta);
        w1 = std::sin(theta - phi) / sinTheta;
        w2 = std::sin(phi) / sinTheta;
    } else {
        w1 = 1.0f - t;
        w2 = t;
    }
    if (dot < 0.0f)
        w2 = -w2;
    return Blend(q1, w1, q2, w2);
}

// The scalar part of q is ignored; sin(theta) / theta tends to 1 at 0.
CQuaternion exp(const CQuaternion& q)
{
    const float theta = q.Vector().Length();
    const float k = theta > FLT_EPSILON ? std::sin(theta) / theta : 1.0f;
    return CQuaternion(k * q.iC[0], k * q.iC[1], k * q.iC[2], std::cos(theta));
}

CQuaternion log(const CQuaternion& q)
{
    const float n = q.Vector().Length();
    // For a unit q, atan2 gives half the rotation angle: a quarter turn about x gives (0.785, 0,
    // 0), which exp turns back. A zero vector part gives zero.
    const float k = n > 0.0f ? std::atan2(n, q.iC[3]) / n : 0.0f;
    return CQuaternion(k * q.iC[0], k * q.iC[1], k * q.iC[2], 0.0f);
}

} // namespace Vezaziz
