/*
 * Covers keyframe animation from database keys to the frame that is moved. A record is built into
 * per-channel key lists, which are then played (overwriting the frame) or merged (blended with the
 * frame's present state by a weight). The flags pick which of rotation, translation and scale are
 * written. Most tests share one packed record with simple end values, so a result at time t can be
 * worked out by hand. The rest cover easing, the spline rules, and the text in force at a given
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/db_records.h"
#include "engine/core/frame.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

void ExpectSameRotation(const CQuaternion& a, const CQuaternion& b, float tolerance = 1e-5f)
{
    // A quaternion and its negative describe the same rotation, so b is flipped when the two point
    // to opposite sides. Without this, equal rotations could fail the comparison.
    const float sign = DotProduct(a, b) < 0.0f ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(a[i], sign * b[i], tolerance) << "component " << i;
}

// 1.5707964 is π/2, so halfway through is π/4 and a quarter of the way is π/8, the angles expected
// further down.
const CQuaternion kQuarterTurn(V3(0, 0, 1), 1.5707964f);

// Packed keys: translation (0,0,0) at 0 → (10,0,0) at 10; rotation from
// identity to a quarter turn about z over 0..10; scale 1 at 0, 3 at 10.
CDBAnimation PackedRecord()
{
    CDBAnimation r;
    r.name = "walk";
    r.length = 10;
    r.positionKeys2 = {{0, V3(0, 0, 0)}, {10, V3(10, 0, 0)}};
    r.rotationKeys2 = {{0, CQuaternion()}, {10, kQuarterTurn}};
    r.scaleKeys2 = {{0, V3(1, 1, 1)}, {10, V3(3, 3, 3)}};
    return r;
}

} // namespace

TEST(Animation, BuildsFromPackedOrSplineKeys)
{
    CAnimation packed;
    BuildAnimation(PackedRecord(), packed);
    EXPECT_EQ(packed.Name(), "walk");
    EXPECT_EQ(packed.Length(), 10u);
    ASSERT_EQ(packed.TranslationDatabase().size(), 2u);
    EXPECT_EQ(packed.TranslationDatabase()[1].key, 10.0f);

    // Spline keys win when present; a zero scale becomes 1; keys out of
    // order are sorted.
    CDBAnimation r = PackedRecord();
    // The packed keys of the base record are still there, next to these.
    r.positionKeys = {CDBPositionKey(20, V3(0, 5, 0)), CDBPositionKey(4, V3(0, 1, 0))};
    // Only x is 0 here. The result is 1 and not 2, so y and z do not stand in for it.
    r.scaleKeys = {CDBScaleKey(0, V3(0, 2, 2))};
    CAnimation spline;
    BuildAnimation(r, spline);
    ASSERT_EQ(spline.TranslationDatabase().size(), 2u);
    EXPECT_EQ(spline.TranslationDatabase()[0].key, 4.0f);
    // The record still holds two packed rotation keys. Spline keys in other channels are enough to
    // shut out the packed keys of this one too.
    EXPECT_TRUE(spline.RotationDatabase().empty());
    ASSERT_EQ(spline.ScaleDatabase().size(), 1u);
    EXPECT_EQ(float(spline.ScaleDatabase()[0].value.s), 1.0f);

    CSplineAnimation fromPacked;
    // The spline builder has no fallback: a record with only packed keys leaves its channels
    // empty.
    BuildSplineAnimation(PackedRecord(), fromPacked);
    EXPECT_TRUE(fromPacked.TranslationDatabase().empty());
    EXPECT_TRUE(fromPacked.RotationDatabase().empty());
}

TEST(Animation, PlayInterpolatesAndHoldsTheEnds)
{
    CAnimation a;
    BuildAnimation(PackedRecord(), a);
    // The parent sits away from the origin, so a translation written relative to the world would
    // show up as an error of 100 in x.
    C3DFrame parent(C3DFrame::World(), V3(100, 0, 0), CQuaternion(), C3DScale(1.0f));
    C3DFrame frame(parent, V3(), CQuaternion(), C3DScale(1.0f));
    // At t = 2.5 a quarter of the way is done: x = 2.5, angle = 1.5707964 / 4 = 0.3926991, scale =
    // 1 + 0.25 * 2 = 1.5. Times before the first key or after the last hold that key's value.
    struct Case {
        float t;
        V3 translation;
        float angle, scale;
    } cases[] = {
        {-5.0f, V3(0, 0, 0), 0.0f, 1.0f},  {0.0f, V3(0, 0, 0), 0.0f, 1.0f}, {2.5f, V3(2.5f, 0, 0), 0.3926991f, 1.5f},
        {10.0f, V3(10, 0, 0), 1.5707964f, 3.0f}, {50.0f, V3(10, 0, 0), 1.5707964f, 3.0f},
    };
    for (const Case& c : cases) {
        PlayAnimation(a, c.t, frame, 0);
        ExpectNear(frame.Translation(parent), c.translation);
        ExpectSameRotation(frame.Rotation(parent), CQuaternion(V3(0, 0, 1), c.angle));
        EXPECT_NEAR(float(frame.Scale(parent)), c.scale, 1e-6f) << c.t;
    }
}

TEST(Animation, FlagsChooseTheChannels)
{
    CAnimation a;
    BuildAnimation(PackedRecord(), a);
    // Bit 1 is rotation, 2 translation and 4 scale. With none of these set all three are written,
    // which is why 8 and 16 act like 0 here. 5 | 16 writes rotation and scale only.
    struct Case {
        unsigned flags;
        bool rotation, translation, scale;
    } cases[] = {
        {0, true, true, true}, {8, true, true, true}, {16, true, true, true}, {2, false, true, false},
        {1, true, false, false}, {4, false, false, true}, {5 | 16, true, false, true},
    };
    for (const Case& c : cases) {
        // The starting values differ from what the animation gives at t = 5, namely (5, 0, 0) and
        // scale 2, so an untouched channel can be told from a written one.
        C3DFrame frame(C3DFrame::World(), V3(7, 7, 7), CQuaternion(V3(1, 0, 0), 0.2f), C3DScale(5.0f));
        PlayAnimation(a, 5.0f, frame, c.flags);
        EXPECT_EQ(frame.Translation(C3DFrame::World()) == V3(5, 0, 0), c.translation) << c.flags;
        EXPECT_EQ(float(frame.Scale(C3DFrame::World())) == 2.0f, c.scale) << c.flags;
        // The test is turned round here: the rotation must equal its starting value exactly when
        // its channel is not chosen.
        EXPECT_EQ(frame.Rotation(C3DFrame::World()) == CQuaternion(V3(1, 0, 0), 0.2f), !c.rotation) << c.flags;
    }
}

TEST(Animation, SingleKeysAndEmptyChannels)
{
    CDBAnimation r;
    r.positionKeys2 = {{3, V3(1, 2, 3)}};
    CAnimation a;
    BuildAnimation(r, a);
    C3DFrame frame(C3DFrame::World(), V3(), CQuaternion(V3(0, 1, 0), 0.5f), C3DScale(2.0f));
    // With one key there is no interval to interpolate over, so times before, at and after it give
    // the same value.
    for (float t : {-1.0f, 3.0f, 99.0f}) {
        PlayAnimation(a, t, frame, 0);
        EXPECT_EQ(frame.Translation(C3DFrame::World()), V3(1, 2, 3));
    }
    // The channels without keys are left alone.
    EXPECT_EQ(frame.Rotation(C3DFrame::World()), CQuaternion(V3(0, 1, 0), 0.5f));
    EXPECT_EQ(float(frame.Scale(C3DFrame::World())), 2.0f);
}

TEST(Animation, ScaleCrossingZeroBecomesOne)
{
    CAnimation a;
    a.iScales = {{0.0f, CScaleKey{C3DScale(2.0f)}}, {4.0f, CScaleKey{C3DScale(-2.0f)}}};
    // From 2 to -2 over 4 units the scale at t = 2 is exactly 0, which is replaced by 1. At t = 1
    // it is 1 by plain interpolation, and at t = 3 the negative value -1 is kept.
    EXPECT_EQ(float(InterpolateScale(a.iScales[0], 2.0f, a.iScales[1])), 1.0f);
    EXPECT_EQ(float(InterpolateScale(a.iScales[0], 1.0f, a.iScales[1])), 1.0f);
    EXPECT_EQ(float(InterpolateScale(a.iScales[0], 3.0f, a.iScales[1])), -1.0f);
}

TEST(Animation, MergeBlendsByWeight)
{
    CAnimation a;
    BuildAnimation(PackedRecord(), a);
    C3DFrame frame(C3DFrame::World(), V3(0, 10, 0), CQuaternion(), C3DScale(1.0f));
    // The merges run one after another on the same frame, so each starts from the result of the
    // one before. Weight 0 has to leave the start as it was.
    MergeAnimation(a, 10.0f, 0.0f, frame, 0);
    ExpectNear(frame.Translation(C3DFrame::World()), V3(0, 10, 0));
    // Halfway between (0, 10, 0) and (10, 0, 0) is (5, 5, 0); the scale is (1 + 3) / 2 = 2 and the
    // angle half of the quarter turn.
    MergeAnimation(a, 10.0f, 0.5f, frame, 0);
    ExpectNear(frame.Translation(C3DFrame::World()), V3(5, 5, 0));
    EXPECT_FLOAT_EQ(float(frame.Scale(C3DFrame::World())), 2.0f);
    ExpectSameRotation(frame.Rotation(C3DFrame::World()), CQuaternion(V3(0, 0, 1), 0.7853982f));
    // Weight 1 drops the frame's own state entirely, so nothing of the earlier blend remains.
    MergeAnimation(a, 10.0f, 1.0f, frame, 0);
    ExpectNear(frame.Translation(C3DFrame::World()), V3(10, 0, 0));
    ExpectSameRotation(frame.Rotation(C3DFrame::World()), kQuarterTurn);
}

TEST(Animation, EaseWorkedValues)
{
    // Without easing at either end the parameter passes through unchanged.
    EXPECT_EQ(Ease(0.3f, 0.0f, 0.0f), 0.3f);
    // 0.75 and 0.75 are scaled to 0.5 each: 2u² then 1 − 2(1 − u)².
    for (float u : {0.1f, 0.25f, 0.4f})
        EXPECT_NEAR(Ease(u, 0.75f, 0.75f), 2 * u * u, 1e-6f) << u;
    for (float u : {0.6f, 0.75f, 0.9f})
        EXPECT_NEAR(Ease(u, 0.75f, 0.75f), 1 - 2 * (1 - u) * (1 - u), 1e-6f) << u;
    // Ease-in only: slow start, constant speed after it, 1 at the end.
    EXPECT_NEAR(Ease(0.1f, 0.0f, 0.5f), (1.0f / 1.5f / 0.5f) * 0.01f, 1e-6f);
    // Easing at only one end must still finish at 1, whichever end it is.
    EXPECT_NEAR(Ease(1.0f, 0.0f, 0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(Ease(1.0f, 0.5f, 0.0f), 1.0f, 1e-6f);
    ExpectNear(Interpolation(V3(0, 0, 0), V3(4, 8, -4), 0.25f), V3(1, 2, -1));
}

TEST(Animation, SplineRules)
{
    CSplineAnimation a;
    // The inner tangents are 10 and -10 in y. At the middle they add 0.125 * 10 + 0.125 * 10 = 2.5
    // in y, while the end points give x = 5.
    a.iTranslations = {{0.0f, CSplineTranslationKey{V3(0, 0, 0), V3(), V3(0, 10, 0), 0, 0}},
                       {10.0f, CSplineTranslationKey{V3(10, 0, 0), V3(0, -10, 0), V3(), 0, 0}}};
    // The inner quaternions repeat the key's own value, so the spline reduces to the plain Slerp
    // compared below.
    a.iRotations = {{0.0f, CSplineRotationKey{CQuaternion(), CQuaternion(), CQuaternion(), 0, 0}},
                    {10.0f, CSplineRotationKey{kQuarterTurn, kQuarterTurn, kQuarterTurn, 0, 0}}};
    a.iScales = {{0.0f, CSplineScaleKey{C3DScale(1.0f), {}, {}, 0, 0}}, {10.0f, CSplineScaleKey{C3DScale(3.0f), {}, {}, 0, 0}}};
    C3DFrame frame;
    PlaySplineAnimation(a, 5.0f, frame, 0);
    // Hermite at e = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = −0.125.
    ExpectNear(frame.Translation(C3DFrame::World()), V3(5, 2.5f, 0));
    ExpectSameRotation(frame.Rotation(C3DFrame::World()), Slerp(CQuaternion(), kQuarterTurn, 0.5f));
    EXPECT_FLOAT_EQ(float(frame.Scale(C3DFrame::World())), 2.0f);
    // The linear rule ignores the tangents; scale flag 4 works on splines.
    PlayAnimation(a, 5.0f, frame, 0);
    ExpectNear(frame.Translation(C3DFrame::World()), V3(5, 0, 0));
    C3DFrame scaled(C3DFrame::World(), V3(9, 9, 9), CQuaternion(), C3DScale(7.0f));
    // Weight 1 at the last key gives that key's scale, 3. Flag 4 leaves the translation at its
    // starting value.
    MergeSplineAnimation(a, 10.0f, 1.0f, scaled, 4);
    EXPECT_FLOAT_EQ(float(scaled.Scale(C3DFrame::World())), 3.0f);
    EXPECT_EQ(scaled.Translation(C3DFrame::World()), V3(9, 9, 9));
}

TEST(Animation, InformationInForceAtATime)
{
    CDBAnimation r;
    // The order of the two keys at 10 matters: swapping them would swap the texts expected at 10
    // and at 15.
    r.informationKeys = {{5, "step"}, {10, "old"}, {10, "new"}, {20, "end"}};
    CAnimation a;
    BuildAnimation(r, a);
    struct Case {
        float t;
        const char* text;
    } cases[] = {
        {0.0f, ""},       // before the first
        {5.0f, "step"},   // exactly at a key
        {7.0f, "step"},   // between keys
        {10.0f, "new"},   // at t: the last inserted
        {15.0f, "old"},   // after several at one time: the first inserted
        {99.0f, "end"},   // after the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationInformation(a, c.t), c.text) << c.t;
    EXPECT_EQ(AnimationInformation(CAnimation(), 3.0f), "");
}
