/*
 * Checks the transformer that takes points from a second frame into a first one. The mask chooses
 * what is built: 7 gives the whole transform, 2 the rotation alone, and the other values tested
 * give the identity. Point results are compared with Convert, which serves as the reference.
 */
#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "engine/core/transformer.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// A tolerance of zero demands exact values, used where nothing may have been computed at all.
void ExpectMatrix(const C3DRotation& r, const C3DRotation& expected, float tolerance = 1e-6f)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(r.iM[i][j], expected.iM[i][j], tolerance) << i << "," << j;
}

} // namespace

TEST(Transformer, IdenticalFramesGiveTheIdentity)
{
    C3DFrame a(C3DFrame::World(), V3(1, 2, 3), CQuaternion(V3(1, 1, 0), 0.7f), C3DScale(1.5f));
    const C3DTransformer t(a, a, 7);
    EXPECT_NEAR(t.iT.Length(), 0.0f, 1e-6f);
    ExpectMatrix(t.iR, C3DRotation());
    EXPECT_FLOAT_EQ(float(t.iS), 1.0f);
}

TEST(Transformer, OtherMasksGiveTheIdentity)
{
    C3DFrame a(C3DFrame::World(), V3(1, 2, 3), CQuaternion(V3(0, 0, 1), 0.5f), C3DScale(2.0f));
    C3DFrame b;
    // Leaves out 2 and 7, the two masks that do something.
    for (unsigned mask : {0u, 1u, 3u, 4u, 5u, 6u}) {
        const C3DTransformer t(a, b, mask);
        EXPECT_EQ(t.iT, V3()) << mask;
        ExpectMatrix(t.iR, C3DRotation(), 0.0f);
        EXPECT_EQ(float(t.iS), 1.0f);
    }
    const C3DTransformer rotation(a, b, 2);
    EXPECT_EQ(rotation.iT, V3());
    // The first frame is turned by 0.5 and the second is not, so going into the first turns by
    // -0.5. Its offset (1, 2, 3) must not show.
    ExpectMatrix(rotation.iR, C3DRotation(CQuaternion(V3(0, 0, 1), -0.5f)));
}

TEST(Transformer, RelativeScaleIsFoldedIntoTheMatrix)
{
    C3DFrame a(C3DFrame::World(), V3(), CQuaternion(), C3DScale(2.0f));
    C3DFrame b;
    const C3DTransformer t(a, b, 7);
    ExpectMatrix(t.iR, C3DRotation(0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f));
    // Going from scale 1 into scale 2 gives 0.5. The matrix already holds that factor, so applying
    // iS after it would scale twice.
    EXPECT_FLOAT_EQ(float(t.iS), 0.5f);
    EXPECT_EQ(t.iT, V3());
}

TEST(Transformer, TakesPointsOfTheSecondFrameIntoTheFirst)
{
    C3DFrame a(C3DFrame::World(), V3(1, -2, 4), CQuaternion(V3(1, 2, 3), 0.9f), C3DScale(0.5f));
    C3DFrame parent(C3DFrame::World(), V3(-3, 0, 1), CQuaternion(V3(0, 1, 0), -0.4f), C3DScale(3.0f));
    // Nested in another frame with its own turn and scale, so the whole chain of parents has to be
    // followed.
    C3DFrame b(parent, V3(2, 2, 2), CQuaternion(V3(1, 0, 0), 1.1f), C3DScale(1.25f));
    const C3DTransformer t(a, b, 7);
    for (const V3& p : {V3(0, 0, 0), V3(1, 0, 0), V3(-2, 5, 0.5f)}) {
        const V3 expected = Convert(a, b, p);
        const V3 got = t.Transform(p);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-4f);
    }
}
