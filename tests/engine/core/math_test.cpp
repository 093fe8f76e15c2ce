/*
 * Pins down the numeric behaviour of the math types, including results at the limits where a
 * rewrite could silently differ. Float-to-integer conversion comes first, and the colour tests
 * later depend on the same out-of-range results. Rotations are checked by comparing independent
 * routes, such as quaternion against matrix or a product against two successive transforms,
 * because q and -q are equal as rotations but not as numbers. Two tests change state outside
 * themselves, the console handler and the SSE control register, and put it back before they check
 * results.
 */
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/color.h"
#include "engine/core/console.h"
#include "engine/core/float_to_int.h"
#include "engine/core/plane.h"
#include "engine/core/quaternion.h"
#include "engine/core/rotation.h"
#include "engine/core/scale.h"
#include "engine/core/sqrt_tables.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "tests/engine/core/math_expect.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

using mathtest::ExpectNear;
using mathtest::ExpectSameRotation;

// The console handler is a plain function and cannot capture anything, so the lines go to a global
// that a test must clear before use.
std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// The three axes determine a rotation completely; the two mixed points also catch swapped or
// negated components.
const std::vector<V3> kPoints = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5f, -2, 0.25f}, {-3, 4, 5}};

} // namespace

TEST(FloatToInt, OutOfRangeAndNanGiveIndefinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The value 2147483648 is 2^31, one more than the largest 32-bit integer; it and the larger
    // values share the result INT32_MIN with NaN.
    for (float x : {nan, inf, -inf, 2147483648.0f, 1e20f, -1e20f}) {
        EXPECT_EQ(TruncateToInt32(x), INT32_MIN) << x;
        EXPECT_EQ(RoundToInt32(x), INT32_MIN) << x;
        EXPECT_EQ(TruncateToInt32(static_cast<double>(x)), INT32_MIN) << x;
        EXPECT_EQ(RoundToInt32(static_cast<double>(x)), INT32_MIN) << x;
    }
    // Here INT32_MIN is the true result, so a caller cannot tell it from the out-of-range marker.
    EXPECT_EQ(TruncateToInt32(-2147483648.0f), INT32_MIN);
    // The largest float below 2^31; floats of this size are 128 apart.
    EXPECT_EQ(TruncateToInt32(2147483520.0f), 2147483520);
    EXPECT_EQ(TruncateToInt32(2147483647.9), 2147483647);
    // The fraction is dropped before the range counts: -2147483648.9 becomes -2147483648, which
    // still fits.
    EXPECT_EQ(TruncateToInt32(-2147483648.9), INT32_MIN);
    EXPECT_EQ(TruncateToInt32(-2147483649.0), INT32_MIN);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    // The tie goes to the even neighbour 2147483648, which is out of range. The negative tie below
    // goes to -2147483648, which fits.
    EXPECT_EQ(RoundToInt32(2147483647.5), INT32_MIN);
    EXPECT_EQ(RoundToInt32(-2147483648.5), INT32_MIN);
    // Not folded away when the argument is a run-time value either.
    volatile float zero = 0.0f;
    // Dividing zero by zero gives NaN; the volatile reads keep the compiler from working it out
    // beforehand.
    EXPECT_EQ(TruncateToInt32(zero / zero), INT32_MIN);
}

TEST(FloatToInt, TruncatesTowardZeroOrRoundsToNearestEven)
{
    struct Case {
        float x;
        int truncated;
        int rounded;
    };
    // Ties separate round-to-even from round-half-up: 2.5 gives 2, but 3.5 gives 4.
    for (const Case& c : {Case{2.5f, 2, 2}, Case{3.5f, 3, 4}, Case{-2.5f, -2, -2}, Case{-0.7f, 0, -1},
                          Case{0.7f, 0, 1}, Case{-3.99f, -3, -4}}) {
        EXPECT_EQ(TruncateToInt32(c.x), c.truncated) << c.x;
        EXPECT_EQ(RoundToInt32(c.x), c.rounded) << c.x;
        EXPECT_EQ(TruncateToInt32(static_cast<double>(c.x)), c.truncated) << c.x;
        EXPECT_EQ(RoundToInt32(static_cast<double>(c.x)), c.rounded) << c.x;
    }
}

TEST(Vector, ArithmeticComparisonAndPrinting)
{
    const V3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, V3(5, -3, 9));
    EXPECT_EQ(a - b, V3(-3, 7, -3));
    EXPECT_EQ(a * b, V3(4, -10, 18));
    EXPECT_EQ(b / a, V3(4, -2.5f, 2));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(-a, a.Inverse());
    EXPECT_EQ(a / 4.0f, V3(0.25f, 0.5f, 0.75f));
    EXPECT_NE(a, V3(1, 2, 3.0001f));
    EXPECT_FLOAT_EQ(DotProduct(a, b), 12.0f);
    EXPECT_EQ(CrossProduct(V3(1, 0, 0), V3(0, 1, 0)), V3(0, 0, 1));
    EXPECT_FLOAT_EQ(Distance(V3(1, 1, 1), V3(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(SquareDistance(V3(1, 1, 1), V3(4, 5, 1)), 25.0f);
    // Comparison goes component by component: the first ones are equal and 2 < 3 decides, although
    // the last one is larger.
    EXPECT_TRUE(V3(1, 2, 3) < V3(1, 3, 0));
    EXPECT_TRUE(V3(1, 2, 3) <= V3(1, 2, 3));
    EXPECT_FALSE(V3(1, 2, 3) < V3(1, 2, 3));
    EXPECT_EQ(V3::Dimension(), 3);
    EXPECT_EQ(CT4DVector<float>::Dimension(), 4);
    EXPECT_EQ(CT2DVector<int>(7, 8) + CT2DVector<int>(1, 1), CT2DVector<int>(8, 9));

    V3 c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    c *= 2.0f;
    c /= 2.0f;
    EXPECT_EQ(c, b);

    std::ostringstream out;
    out << V3(1, 2.5f, -3);
    EXPECT_EQ(out.str(), "1 2.5 -3 ");
}

TEST(Vector, UnitOfZeroWarnsOnceAndReturnsZero)
{
    gLines.clear();
    // The old handler is put back before the checks, so a failed ASSERT cannot leave Collect
    // installed.
    ConsoleHandler previous = ConsoleCallbackFunction(Collect);
    const V3 u = V3().Unit();
    ConsoleCallbackFunction(previous);
    EXPECT_EQ(u, V3());
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0], "Unit sur vecteur null\n");
    EXPECT_FLOAT_EQ(Unit(V3(0, 3, 4)).Length(), 1.0f);
    EXPECT_EQ(V3().UnitApproximation(), V3());
}

TEST(SquareRootTables, ExactAtPowersAndCloseElsewhere)
{
    EXPECT_EQ(SquareRootApproximation(4.0f), 2.0f);
    EXPECT_EQ(SquareRootApproximation(1.0f), 1.0f);
    EXPECT_EQ(SquareRootApproximation(0.0f), 0.0f);
    EXPECT_EQ(InverseSquareRootApproximation(0.0f), 0.0f);
    // Even exponents share the entry of 1.0: just below the true root.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(InverseSquareRootApproximation(4.0f)), 0x3EFFFF80u);
    // Since 1 / sqrt(2) equals sqrt(0.5), both approximations must agree to the last bit here.
    EXPECT_EQ(InverseSquareRootApproximation(2.0f), SquareRootApproximation(0.5f));
    const float one = InverseSquareRootApproximation(1.0f);
    EXPECT_LT(one, 1.0f);
    EXPECT_GT(one, 0.9999f);
    // This is 1 - 2^-17, about 0.9999924: the inverse root of 1 is not exactly 1, unlike the
    // direct root above.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(one), 0x3F7FFF80u);

    // The factor 1.37 is not a power of two, so the steps reach many mantissas as well as even and
    // odd exponents. The allowed relative error is 1/2048, about 0.0005.
    for (float x = 1e-6f; x < 1e7f; x *= 1.37f) {
        EXPECT_NEAR(SquareRootApproximation(x) / std::sqrt(x), 1.0f, 1.0f / 2048) << x;
        EXPECT_NEAR(InverseSquareRootApproximation(x) * std::sqrt(x), 1.0f, 1.0f / 2048) << x;
    }
    EXPECT_NEAR(V3(3, 4, 0).LengthApproximation(), 5.0f, 5.0f / 2048);
    EXPECT_NEAR(V3(3, 4, 0).UnitApproximation().Length(), 1.0f, 1.0f / 1024);
}

TEST(Scale, ZeroBecomesOne)
{
    // Replacing 0 by 1 means that the inverse does not have to divide by zero.
    EXPECT_EQ(float(C3DScale(0.0f)), 1.0f);
    EXPECT_EQ(float(C3DScale()), 1.0f);
    EXPECT_EQ(float(Transform(C3DScale(2.0f), C3DScale(0.5f))), 1.0f);
    // The inverse transform divides by the first scale: 3 / 2 = 1.5.
    EXPECT_EQ(float(InverseTransform(C3DScale(2.0f), C3DScale(3.0f))), 1.5f);
    EXPECT_EQ(float(C3DScale(4.0f).Inverse()), 0.25f);
    EXPECT_EQ(Transform(C3DScale(2.0f), V3(1, 2, 3)), V3(2, 4, 6));
    EXPECT_EQ(InverseTransform(C3DScale(2.0f), V3(1, 2, 3)), V3(0.5f, 1, 1.5f));
}

TEST(Quaternion, AxisAngleAndZeroAxis)
{
    EXPECT_EQ(CQuaternion(V3(0, 0, 0), 1.3f), CQuaternion());
    // An axis this short counts as zero and gives the identity, whatever the angle.
    EXPECT_EQ(CQuaternion(V3(1e-8f, 0, 0), 2.0f), CQuaternion());
    // The axis has length 2 on purpose: the constructor has to normalise it.
    const CQuaternion q(V3(0, 0, 2), std::numbers::pi_v<float> / 2);
    ExpectNear(Transform(q, V3(1, 0, 0)), V3(0, 1, 0));
    ExpectNear(InverseTransform(q, V3(0, 1, 0)), V3(1, 0, 0));
}

TEST(Quaternion, ProductComposesAndDivisionIsLeftInverse)
{
    const CQuaternion q1 = Unit(CQuaternion(0.3f, -0.2f, 0.5f, 0.8f));
    const CQuaternion q2 = Unit(CQuaternion(-0.6f, 0.1f, 0.2f, 0.4f));
    for (const V3& v : kPoints) {
        ExpectNear(Transform(q1 * q2, v), Transform(q1, Transform(q2, v)));
        // Division puts the inverse on the left: q1 / q2 is q1⁻¹ · q2, so q1 · (q1 / q2) gives
        // back q2.
        ExpectNear(Transform(q1 / q2, v), Transform(q1.Conjugate() * q2, v));
    }
    ExpectSameRotation(q1 / q1, CQuaternion());
    ExpectSameRotation(q1 * (q1 / q2), q2);
    ExpectSameRotation(q1 * q1.Inverse(), CQuaternion());
}

TEST(Quaternion, MatchesRotationMatrixEveryWay)
{
    const float pi = std::numbers::pi_v<float>;
    // Angles that reach each branch of the matrix-to-quaternion conversion.
    const std::vector<std::pair<V3, float>> cases = {
        {V3(1, 2, 3), 0.4f}, {V3(1, 0, 0), pi * 0.95f}, {V3(0, 1, 0), pi * 0.95f},
        {V3(0, 0, 1), pi * 0.95f}, {V3(1, 1, 0), pi}, {V3(-1, 2, 0.5f), 2.5f}};
    for (const auto& [axis, angle] : cases) {
        const CQuaternion q(axis, angle);
        const C3DRotation r(axis, angle);
        const C3DRotation fromQ(q);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(r[i][j], fromQ[i][j], 1e-5f);
        // The matrix trace is 1 + 2·cos(angle): about 2.84 at 0.4, but about -0.98 at 0.95π, where
        // a formula based on the trace alone would need the root of a negative number.
        ExpectSameRotation(CQuaternion(r), q);
        for (const V3& v : kPoints) {
            ExpectNear(r * v, Transform(q, v));
            // Dividing by a rotation applies its inverse, so the point returns to where it
            // started.
            ExpectNear(r / (r * v), v);
        }
    }
}

TEST(Quaternion, EulerAnglesRotateAboutXThenYThenZ)
{
    const float ax = 0.3f, ay = -1.1f, az = 2.0f;
    const CQuaternion q(ax, ay, az);
    // The rightmost factor acts first, so this product turns about X, then Y, then Z.
    const CQuaternion expected = CQuaternion(V3(0, 0, 1), az) * CQuaternion(V3(0, 1, 0), ay) * CQuaternion(V3(1, 0, 0), ax);
    ExpectSameRotation(q, expected);
    const C3DRotation r(ax, ay, az);
    for (const V3& v : kPoints)
        ExpectNear(r * v, Transform(q, v));
}

TEST(Rotation, FrameFromDirectionAndHint)
{
    // The hint is parallel to the direction, so their cross product is zero and gives no side
    // axis. The constructor must still return a proper rotation, and the expected one is fixed
    // exactly.
    const C3DRotation r(V3(0, 0, 1), V3(0, 0, 1));
    const C3DRotation expected(V3(-1, 0, 0), V3(0, -1, 0), V3(0, 0, 1));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(r[i][j] + 0.0f, expected[i][j]) << i << j;

    const C3DRotation s(V3(0, 2, 0), V3(1, 0, 0));
    ExpectNear(s * V3(0, 0, 1), V3(0, 1, 0));
    // The X axis goes to the unit cross product of direction and hint, here (0, 0, -1).
    ExpectNear(s * V3(1, 0, 0), Unit(CrossProduct(V3(0, 1, 0), V3(1, 0, 0))));
    const CQuaternion q(V3(0, 2, 0), V3(1, 0, 0));
    ExpectNear(Transform(q, V3(0, 0, 1)), V3(0, 1, 0));
}

TEST(Rotation, ProductsTransposeAndTrace)
{
    const C3DRotation a(V3(1, 2, 3), 0.7f), b(V3(-2, 1, 0), 1.9f);
    // The quotient is the inverse of a times b, so multiplying by a from the left must give b
    // again.
    const C3DRotation rel = a / b;
    const C3DRotation back = a * rel;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(back[i][j], b[i][j], 1e-5f);
            EXPECT_EQ(a.Inverse()[i][j], a[j][i]);
        }
    EXPECT_EQ(C3DRotation().Trace(), 3.0f);
}

TEST(Quaternion, SlerpTakesTheShortArc)
{
    const CQuaternion q = Unit(CQuaternion(0.1f, 0.7f, -0.2f, 0.5f));
    // The same rotation with all signs flipped. Without a sign correction, the blend would pass
    // through zero half way instead of staying at q.
    const CQuaternion minus(-q[0], -q[1], -q[2], -q[3]);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Slerp(q, minus, t)[i], q[i], 1e-6f) << t;

    const CQuaternion a(V3(0, 0, 1), 0.0f), b(V3(0, 0, 1), 1.0f);
    ExpectSameRotation(Slerp(a, b, 0.5f), CQuaternion(V3(0, 0, 1), 0.5f));
    ExpectSameRotation(Slerp(a, b, 0.5f, 0), CQuaternion(V3(0, 0, 1), 0.5f));
    // One extra turn: half way is half a turn further round.
    ExpectSameRotation(Slerp(a, b, 0.5f, 1), CQuaternion(V3(0, 0, 1), 0.5f + std::numbers::pi_v<float>));
    // At the end the extra turn is complete, a full 2π, so the result is b again.
    ExpectSameRotation(Slerp(a, b, 1.0f, 1), b, 1e-5f);
}

TEST(Quaternion, ExpAndLog)
{
    const CQuaternion q(V3(1, -1, 2), 1.2f);
    const CQuaternion back = exp(log(q));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(back[i], q[i], 1e-6f);
    EXPECT_EQ(log(CQuaternion()), CQuaternion(0, 0, 0, 0));
    // The exponential ignores the fourth component: 5 neither scales nor turns the result.
    EXPECT_EQ(exp(CQuaternion(0, 0, 0, 5)), CQuaternion());
}

TEST(Color, ChannelsClampAsUnsigned)
{
    const CRGBAColor c(300, -5, 10, 255);
    // Clamping is done on unsigned numbers, so -5 becomes a huge value and ends at 255, not 0. The
    // bytes lie as alpha, red, green, blue from the top: FF, FF, FF, 0A.
    EXPECT_EQ(c.iColor, 0xFFFFFF0Au);
    EXPECT_EQ(CRGBAColor(0x12, 0x34, 0x56, 0x78).iColor, 0x78123456u);
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[2], 10);
    EXPECT_EQ(c[7], 255);
    // v·255 truncated toward zero, then clamped as an unsigned number.
    EXPECT_EQ(CRGBAColor(CT4DVector<float>(-1.0f / 255, -0.5f / 255, 1.0f, 2.0f)).iColor, 0xFFFF00FFu);
    // NaN ends at 255, as a negative number does; 0.5 · 255 = 127.5 is cut to 127, which is 0x7F.
    EXPECT_EQ(CRGBAColor(CT4DVector<float>(std::nanf(""), 0.5f, 0, 0)).iColor, 0x00FF7F00u);
    const CT4DVector<float> v = CRGBAColor(0x80FF0033u);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 0.0f);
    EXPECT_FLOAT_EQ(v[2], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(v[3], 0x80 / 255.0f);
    // Each byte / 255 rounded to nearest, also where rounding toward zero
    // is set (the software rasterizer's runs of polygons).
    std::vector<float> nearest(256);
    // The reference values are computed before the rounding mode is touched; the volatile read
    // keeps the product at run time.
    for (int b = 0; b < 256; ++b) {
        volatile float byte = static_cast<float>(b);
        nearest[b] = byte * (1.0f / 255.0f);
    }
    const unsigned mode = _mm_getcsr();
    // Bits 0x6000 of the SSE control register select the rounding: 0 is to nearest, both set is
    // toward zero.
    for (unsigned truncating : {0u, 0x6000u}) {
        std::vector<CT4DVector<float>> four(256);
        std::vector<CT3DVector<float>> three(256);
        _mm_setcsr((mode & ~0x6000u) | truncating);
        for (int b = 0; b < 256; ++b) {
            // Multiplying by 0x01010101 copies the byte into all four channels, for example 0x33
            // to 0x33333333.
            four[b] = CRGBAColor(static_cast<std::uint32_t>(b) * 0x01010101u);
            three[b] = CRGBAColor(static_cast<std::uint32_t>(b) * 0x01010101u);
        }
        // Restored before the comparisons, so that only the conversions run with the changed
        // rounding.
        _mm_setcsr(mode);
        for (int b = 0; b < 256; ++b) {
            EXPECT_EQ(four[b], CT4DVector<float>(nearest[b], nearest[b], nearest[b], nearest[b])) << b << " " << truncating;
            EXPECT_EQ(three[b], CT3DVector<float>(nearest[b], nearest[b], nearest[b])) << b << " " << truncating;
        }
    }
    EXPECT_TRUE(CRGBAColor(1, 2, 3, 4) == CRGBAColor(0x04010203u));
    EXPECT_TRUE(CRGBAColor(1, 2, 3, 4) != CRGBAColor());
    // Each colour is scaled by 128 / 255: 200 gives 100 (0x64), 100 gives 50 (0x32) and 50 gives
    // 25 (0x19). Alpha stays 0x80.
    EXPECT_EQ(CRGBAColor(200, 100, 50, 128).PremultipliedValue(), 0x80643219u);
}

TEST(PlaneBoxViewport, DefaultsAndAccessors)
{
    const C3DPlane p;
    EXPECT_EQ(p.Normal(), V3(0, 0, 1));
    EXPECT_EQ(p.Distance(), 0.0f);
    // The distance is the point projected on the normal: (0, 1, 0) · (5, 3, 2) = 3.
    EXPECT_EQ(C3DPlane(V3(0, 1, 0), V3(5, 3, 2)).Distance(), 3.0f);
    EXPECT_TRUE(C3DPlane(V3(1, 0, 0), 2.0f) != p);

    const CAABBox box(V3(-1, 0, 2), V3(3, 4, 4));
    EXPECT_EQ(box.Center(), V3(1, 2, 3));
    // Half the diagonal: the half sizes 2, 2 and 1 give sqrt(4 + 4 + 1) = 3.
    EXPECT_FLOAT_EQ(box.Radius(), 3.0f);
    EXPECT_EQ(CAABBox(), CAABBox(V3(), V3()));

    const COBBox obb(V3(1, 1, 1), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 3, 4, 0);
    // The radius comes from the three half sizes: sqrt(9 + 16 + 0) = 5.
    EXPECT_EQ(obb.Radius(), 5.0f);
    EXPECT_EQ(obb.Scale(1), 4.0f);
    EXPECT_EQ(COBBox().Radius(), 0.0f);
    EXPECT_EQ(COBBox().Axis(2), V3());

    CViewport v(10, 20, 29, 59);
    // Both corners belong to the viewport, so the width is 29 - 10 + 1 = 20.
    EXPECT_EQ(v.Width(), 20);
    EXPECT_EQ(v.Height(), 40);
    EXPECT_TRUE(v.IsValid());
    v += CT2DVector<int>(5, -5);
    EXPECT_EQ(v, CViewport(15, 15, 34, 54));
    EXPECT_EQ(v - CT2DVector<int>(5, -5), CViewport(CT2DVector<int>(10, 20), CT2DVector<int>(29, 59)));
    // From 5 to 4 the width is 4 - 5 + 1 = 0, which makes the viewport invalid. The default one
    // has equal corners and so covers one pixel.
    EXPECT_FALSE(CViewport(5, 0, 4, 0).IsValid());
    EXPECT_EQ(CViewport().Width(), 1);
}
