#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "tests/engine/core/math_expect.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// Placements compose several scales and offsets: a looser tolerance.
void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-4f) { mathtest::ExpectNear(a, b, tolerance); }
using mathtest::ExpectSameRotation;

// A small hierarchy under the world: root ─ arm ─ hand, root ─ leg; and a
// separate frame other, all with rotations, offsets and scales.
struct Rig {
    C3DFrame root{C3DFrame::World(), V3(1, 2, 3), CQuaternion(V3(0, 0, 1), 0.5f), C3DScale(2.0f)};
    C3DFrame arm{root, V3(0, 1, 0), CQuaternion(V3(1, 0, 0), -0.7f), C3DScale(0.5f)};
    C3DFrame hand{arm, V3(0.5f, 0, 2), CQuaternion(V3(0, 1, 1), 1.1f), C3DScale(3.0f)};
    C3DFrame leg{root, V3(-1, 0, 0), CQuaternion(V3(1, 1, 1), 0.3f), C3DScale(1.5f)};
    C3DFrame other{C3DFrame::World(), V3(-4, 0, 1), CQuaternion(V3(0, 1, 0), 2.0f), C3DScale(0.25f)};
};

std::vector<const C3DFrame*> Children(const C3DFrame& frame)
{
    std::vector<const C3DFrame*> list;
    for (auto it = frame.Begin(); it != frame.End(); ++it)
        list.push_back(&*it);
    return list;
}

// Where a point of frame f lies in the world, by walking the parents.
V3 WorldPoint(const C3DFrame& f, V3 p)
{
    for (const C3DFrame* frame = &f; !frame->IsWorld(); frame = &frame->Parent())
        p = Transform(frame->Rotation(frame->Parent()), p * float(frame->Scale(frame->Parent()))) +
            frame->Translation(frame->Parent());
    return p;
}

} // namespace

TEST(Frame, WorldFrameIsFixed)
{
    C3DFrame& world = C3DFrame::World();
    ASSERT_TRUE(world.IsWorld());
    EXPECT_TRUE(world.IsValid());
    Rig rig;
    world.Translation(rig.other, V3(1, 2, 3));
    world.Rotation(world, CQuaternion(V3(1, 0, 0), 1.0f));
    world.Scale(world, C3DScale(3.0f));
    world.Translate(world, V3(1, 0, 0));
    world.Rotate(world, CQuaternion(V3(1, 0, 0), 1.0f));
    world.Rescale(world, C3DScale(2.0f));
    world.Link(rig.root, false);
    world.Unlink(true);
    EXPECT_EQ(world.Translation(world), V3());
    EXPECT_EQ(world.Rotation(world), CQuaternion());
    EXPECT_EQ(float(world.Scale(world)), 1.0f);
    EXPECT_EQ(world.GlobalTranslation(), V3());
    EXPECT_TRUE(world.IsValid());
    // The world seen from another frame is that frame's inverse placement.
    ExpectNear(world.Translation(rig.root), Convert(rig.root, world, V3()));
    EXPECT_FLOAT_EQ(float(world.Scale(rig.root)), 0.5f);
}

TEST(Frame, SeenFromItselfIsTheIdentity)
{
    Rig rig;
    EXPECT_EQ(rig.hand.Translation(rig.hand), V3());
    EXPECT_EQ(rig.hand.Rotation(rig.hand), CQuaternion());
    EXPECT_EQ(float(rig.hand.Scale(rig.hand)), 1.0f);
    EXPECT_EQ(rig.hand.Translation(rig.arm), V3(0.5f, 0, 2));
    EXPECT_FALSE(rig.hand.IsValid()) << "reading against the parent does not validate";
}

TEST(Frame, GettersAgreeWithTheCompositionRule)
{
    Rig rig;
    const C3DFrame* frames[] = {&rig.root, &rig.arm, &rig.hand, &rig.leg, &rig.other};
    for (const C3DFrame* f : frames)
        for (const C3DFrame* ref : frames) {
            // f's origin and a unit step along x, as ref sees them.
            const V3 origin = WorldPoint(*f, V3());
            const V3 step = WorldPoint(*f, V3(1, 0, 0));
            ExpectNear(f->Translation(*ref), Convert(*ref, C3DFrame::World(), origin));
            ExpectNear(Transform(f->Rotation(*ref), V3(1, 0, 0)) * float(f->Scale(*ref)),
                       Convert(*ref, C3DFrame::World(), step) - Convert(*ref, C3DFrame::World(), origin));
            ExpectNear(Convert(*ref, *f, V3(1, 0, 0)), Convert(*ref, C3DFrame::World(), step));
        }
    rig.hand.Validate();
    ExpectNear(rig.hand.GlobalTranslation(), WorldPoint(rig.hand, V3()));
    EXPECT_FLOAT_EQ(float(rig.hand.GlobalScale()), 3.0f);
    ExpectNear(ConvertOrigin(rig.other, rig.hand), rig.hand.Translation(rig.other));
    ExpectNear(ConvertDirection(rig.other, rig.hand, V3(0, 0, 1)),
               Transform(rig.hand.Rotation(rig.other), V3(0, 0, 1)));
    EXPECT_FLOAT_EQ(float(Convert(rig.other, rig.hand, C3DScale(2.0f))), 2.0f * 3.0f / 0.25f);
}

TEST(Frame, SettersFromAnyReferenceReadBack)
{
    Rig rig;
    const C3DFrame* refs[] = {&C3DFrame::World(), &rig.root, &rig.arm, &rig.leg, &rig.other, &rig.hand};
    for (const C3DFrame* ref : refs) {
        const V3 v(0.3f, -2, 5);
        const CQuaternion q(V3(1, -2, 0.5f), 0.9f);
        rig.hand.Rotation(*ref, q);
        rig.hand.Scale(*ref, C3DScale(1.75f));
        rig.hand.Translation(*ref, v);
        if (ref != &rig.hand) {
            ExpectNear(rig.hand.Translation(*ref), v);
            ExpectSameRotation(rig.hand.Rotation(*ref), q);
            EXPECT_NEAR(float(rig.hand.Scale(*ref)), 1.75f, 1e-5f);
        }
    }
}

TEST(Frame, RelativeChanges)
{
    Rig rig;
    // Translate by a step of the frame's own space: the origin moves to
    // where that step pointed.
    const V3 target = WorldPoint(rig.hand, V3(0, 1, 0));
    rig.hand.Translate(rig.hand, V3(0, 1, 0));
    ExpectNear(WorldPoint(rig.hand, V3()), target);

    const V3 before = rig.hand.Translation(rig.other);
    rig.hand.Translate(rig.other, V3(1, 2, 3));
    ExpectNear(rig.hand.Translation(rig.other), before + V3(1, 2, 3));
    const V3 local0 = rig.hand.Translation(rig.arm);
    rig.hand.Translate(rig.arm, V3(1, 0, 0));
    EXPECT_EQ(rig.hand.Translation(rig.arm), local0 + V3(1, 0, 0));

    const CQuaternion q(V3(0, 1, 0), 0.4f);
    const CQuaternion seen = rig.hand.Rotation(rig.other);
    rig.hand.Rotate(rig.other, q);
    ExpectSameRotation(rig.hand.Rotation(rig.other), q * seen);
    const CQuaternion local = rig.hand.Rotation(rig.arm);
    rig.hand.Rotate(rig.arm, q);
    ExpectSameRotation(rig.hand.Rotation(rig.arm), q * local);
    rig.hand.Rotate(rig.hand, q);
    ExpectSameRotation(rig.hand.Rotation(rig.arm), q * local * q);

    rig.hand.Rescale(rig.other, C3DScale(2.0f));
    EXPECT_NEAR(float(rig.hand.Scale(rig.arm)), 6.0f, 1e-5f);
    rig.hand.Rescale(rig.arm, C3DScale(0.5f));
    EXPECT_NEAR(float(rig.hand.Scale(rig.arm)), 3.0f, 1e-5f);
    rig.hand.Rescale(rig.hand, C3DScale(2.0f));
    EXPECT_NEAR(float(rig.hand.Scale(rig.arm)), 6.0f, 1e-5f);
}

TEST(Frame, ScalesNeverBecomeZero)
{
    Rig rig;
    rig.hand.Scale(rig.arm, C3DScale(0.0f));
    EXPECT_EQ(float(rig.hand.Scale(rig.arm)), 1.0f);
    rig.hand.Scale(rig.other, 0.0f);
    EXPECT_NE(float(rig.hand.Scale(rig.arm)), 0.0f);
    rig.hand.Rescale(rig.arm, C3DScale(0.0f));
    EXPECT_NE(float(rig.hand.Scale(rig.arm)), 0.0f);
    rig.hand.Rescale(rig.root, 0.0f);
    EXPECT_NE(float(rig.hand.Scale(rig.arm)), 0.0f);
}

TEST(Frame, ChildrenAreListedNewestFirst)
{
    Rig rig;
    EXPECT_EQ(Children(rig.root), (std::vector<const C3DFrame*>{&rig.leg, &rig.arm}));
    C3DFrame third(rig.root, V3(), CQuaternion(), C3DScale());
    EXPECT_EQ(Children(rig.root), (std::vector<const C3DFrame*>{&third, &rig.leg, &rig.arm}));
    auto it = rig.root.Begin();
    ++it;
    EXPECT_EQ(&*it, &rig.leg);
    --it;
    EXPECT_EQ(&*it, &third);
    EXPECT_EQ(&(it++)->Parent(), &rig.root);
    EXPECT_EQ(&*it, &rig.leg);
    EXPECT_TRUE(rig.hand.Begin() == rig.hand.End());
}

TEST(Frame, LinkKeepsGlobalOrLocalPlacement)
{
    Rig rig;
    const V3 global = WorldPoint(rig.hand, V3(1, 1, 1));
    rig.hand.Link(rig.other, true);
    EXPECT_EQ(&rig.hand.Parent(), &rig.other);
    EXPECT_TRUE(Children(rig.arm).empty());
    ExpectNear(WorldPoint(rig.hand, V3(1, 1, 1)), global);

    const V3 local = rig.hand.Translation(rig.other);
    const CQuaternion rotation = rig.hand.Rotation(rig.other);
    rig.hand.Link(rig.leg, false);
    EXPECT_EQ(rig.hand.Translation(rig.leg), local);
    EXPECT_EQ(rig.hand.Rotation(rig.leg), rotation);

    // Under one of its own descendants the frame stays where it was.
    rig.root.Link(rig.hand, true);
    EXPECT_TRUE(rig.root.Parent().IsWorld());
    rig.root.Link(rig.root, true);
    EXPECT_TRUE(rig.root.Parent().IsWorld());
}

TEST(Frame, DestroyAndUnlinkHandChildrenToTheParent)
{
    Rig rig;
    const V3 handGlobal = WorldPoint(rig.hand, V3(0, 0, 1));
    {
        auto middle = std::make_unique<C3DFrame>(rig.root, V3(5, 0, 0), CQuaternion(V3(0, 0, 1), 1.0f), C3DScale(2));
        rig.arm.Link(*middle, true);
        ExpectNear(WorldPoint(rig.hand, V3(0, 0, 1)), handGlobal);
    }
    EXPECT_EQ(&rig.arm.Parent(), &rig.root);
    ExpectNear(WorldPoint(rig.hand, V3(0, 0, 1)), handGlobal);

    rig.arm.Unlink(true);
    EXPECT_TRUE(rig.arm.Parent().IsWorld());
    EXPECT_EQ(&rig.hand.Parent(), &rig.root);
    ExpectNear(WorldPoint(rig.hand, V3(0, 0, 1)), handGlobal);
    // Already under the world: nothing to do.
    const V3 armLocal = rig.arm.Translation(C3DFrame::World());
    rig.arm.Unlink(false);
    EXPECT_EQ(rig.arm.Translation(C3DFrame::World()), armLocal);
}

TEST(Frame, CopyMakesASibling)
{
    Rig rig;
    C3DFrame copy(rig.hand);
    EXPECT_EQ(&copy.Parent(), &rig.arm);
    EXPECT_EQ(copy.Translation(rig.arm), rig.hand.Translation(rig.arm));
    EXPECT_EQ(Children(rig.arm).front(), &copy);
    C3DFrame fromWorld(C3DFrame::World());
    EXPECT_TRUE(fromWorld.Parent().IsWorld());
    EXPECT_EQ(fromWorld.Translation(C3DFrame::World()), V3());

    copy = rig.other;
    EXPECT_TRUE(copy.Parent().IsWorld());
    EXPECT_EQ(copy.Translation(C3DFrame::World()), V3(-4, 0, 1));
    EXPECT_EQ(Children(rig.arm), (std::vector<const C3DFrame*>{&rig.hand}));
    // A frame can't become a sibling of its own child.
    rig.arm = rig.hand;
    EXPECT_EQ(&rig.arm.Parent(), &rig.root);
}

TEST(Frame, InvalidationStopsAtTheChangedSubtree)
{
    Rig rig;
    rig.hand.Validate();
    rig.leg.Validate();
    rig.other.Validate();
    ASSERT_TRUE(rig.root.IsValid() && rig.arm.IsValid() && rig.hand.IsValid() && rig.leg.IsValid());
    rig.arm.Translate(rig.root, V3(1, 0, 0));
    EXPECT_TRUE(rig.root.IsValid());
    EXPECT_TRUE(rig.leg.IsValid());
    EXPECT_TRUE(rig.other.IsValid());
    EXPECT_FALSE(rig.arm.IsValid());
    EXPECT_FALSE(rig.hand.IsValid());
    rig.hand.Validate();
    EXPECT_TRUE(rig.arm.IsValid()) << "validation runs from the first valid ancestor down";
}

TEST(Frame, NormalizeLeavesTheCacheAlone)
{
    C3DFrame p;
    C3DFrame f(p, V3(), CQuaternion(0, 0, 0, 2), C3DScale());
    f.Validate();
    f.Normalize();
    EXPECT_TRUE(f.IsValid());
    EXPECT_EQ(f.GlobalRotation(), CQuaternion(0, 0, 0, 2));
    EXPECT_EQ(f.Rotation(C3DFrame::World()), CQuaternion(0, 0, 0, 2));
    EXPECT_EQ(f.Rotation(f.Parent()), CQuaternion());
    f.Tag(7);
    EXPECT_EQ(f.Tag(), 7u);
}
