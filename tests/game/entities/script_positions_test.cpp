/*
 * Checks the script functions that tell where an entity is, how far apart two are, whether one
 * stands in a trigger and whether one sees another. Each test builds its own scenario from kWorld,
 * so a frame moved in one test does not reach the next. Expected values follow from the numbers in
 * that text or from a frame the test has just moved. An absent entity shows as a false flag, as
 * FLT_MAX or as a plain false, depending on the function.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_positions.h"
#include "game/world/trigger.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

// p_loin and x_absent are placed in MAK, which the decor line does not name, so they count as
// absent. p_b lies at (30, -40, 0) from p_a, a 3-4-5 triangle that gives whole distances.
constexpr const char* kWorld = R"(
decor PAG FOR
trigger t_cour PAG -100 -100 -100 100 100 100
trigger t_petit PAG 280 -10 -10 340 10 10
trigger t_loin FOR -100 -100 -100 100 100 100
waypoint pp_00pag 0 0 -500
waypoint pp_01pag 0 0 500
camera c_01 1 0 0 400 yaw 180
perso p_a hex PAG 0 0 0 yaw 180
perso p_b hex PAG 30 -40 0 yaw 180
perso p_loin hex MAK 0 0 0 yaw 180
objet x_coffre coffre PAG 0 0 -300
objet x_absent coffre MAK 10 0 0
)";

void MoveTo(C3DFrame* frame, const V3& p) { frame->Translation(C3DFrame::World(), p); }

TEST(Position, OfEveryKind)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Position("p_b") == std::make_pair(V3(30.0f, -40.0f, 0.0f), true));
    // A trigger's position is the middle of its box: (280 + 340) / 2 = 310 on x, 0 on y and z.
    EXPECT_TRUE(Position("t_petit") == std::make_pair(V3(310.0f, 0.0f, 0.0f), true));
    EXPECT_TRUE(Position("x_coffre") == std::make_pair(V3(0.0f, 0.0f, -300.0f), true));
    EXPECT_TRUE(Position("pp_01pag") == std::make_pair(V3(0.0f, 0.0f, 500.0f), true));
    EXPECT_TRUE(Position("c_01") == std::make_pair(V3(0.0f, 0.0f, 400.0f), true));
    // A frame of the entity's model.
    EXPECT_TRUE(Position("p_b", "lhDmain").second);
    // An unknown frame name falls back to the entity's own position.
    EXPECT_TRUE(Position("p_b", "absente").first == V3(30.0f, -40.0f, 0.0f));
}

// An absent entity gives a position, untrusted (its pivot stays where it was
// while its type is unbound).
TEST(Position, OfAbsentEntities)
{
    test::Scenario world(kWorld);
    EXPECT_FALSE(Position("p_loin").second);
    EXPECT_FALSE(Position("x_absent").second);
    // The literal is split after the accented letter because a hex escape takes in every hex digit
    // that follows, and the next letter, e, is one.
    EXPECT_TRUE(world.Messages().HasLine("Position : l'entit\xe9"
                                         "e x_absent n'est pas pr\xe9sente donc risque de distance bidon..."));
    EXPECT_EQ(Distance("p_a", "p_loin"), FLT_MAX);
    EXPECT_EQ(Distance("p_loin", "p_a"), FLT_MAX);
}

TEST(Distance, StraightFlatAndSquared)
{
    test::Scenario world(kWorld);
    // sqrt(900 + 1600) = 50. The flat distance drops y, which leaves 30, and the squared one skips
    // the root.
    EXPECT_EQ(Distance("p_a", "p_b"), 50.0f);
    EXPECT_EQ(Distance2D("p_a", "p_b"), 30.0f);
    EXPECT_TRUE(SquareDistance("p_a", "p_b") == std::make_pair(2500.0f, true));
    EXPECT_EQ(Distance("p_a", "c_01"), 400.0f);
    // Stacked vertically, no horizontal distance.
    MoveTo(world.Perso("p_b").GetPivotPrincipal(), V3(0.0f, -180.0f, 0.0f));
    EXPECT_EQ(Distance2D("p_a", "p_b"), 0.0f);
    EXPECT_EQ(Distance("p_a", "p_b"), 180.0f);
}

// The second entity's frame comes first.
TEST(Distance, TakesTheFramesInTheOrderGiven)
{
    test::Scenario world(kWorld);
    world.Perso("p_b").GetFrameName("lhDmain")->Translation(*world.Perso("p_b").GetPivotPrincipal(),
                                                            V3(0.0f, 0.0f, 40.0f));
    // The hand is 40 from p_b's pivot along z, so the length is sqrt(900 + 1600 + 1600), about
    // 64.03, whichever way that z points.
    const float toHand = Distance("p_a", "p_b", "lhDmain", "");
    EXPECT_NEAR(toHand, V3(30.0f, -40.0f, 40.0f).Length(), 1e-3f);
    EXPECT_EQ(Distance("p_b", "p_a", "", "lhDmain"), toHand);
    // Here the frame name goes to p_a, whose hand was not moved, so the distance is 50 again.
    EXPECT_EQ(Distance("p_b", "p_a", "lhDmain", ""), 50.0f);
}

TEST(DansTrigger, InsideTheVolumeOfItsDecor)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(DansTrigger("t_cour", "p_a"));
    EXPECT_TRUE(DansTrigger("t_cour", "p_b"));
    EXPECT_FALSE(DansTrigger("t_cour", "x_coffre"));
    EXPECT_FALSE(DansTrigger("t_petit", "p_a"));
    // From the middle of t_petit this is (9, 9, -9), inside its half sizes of 30, 10 and 10.
    MoveTo(world.Perso("p_a").GetPivotPrincipal(), V3(319.0f, 9.0f, -9.0f));
    EXPECT_TRUE(DansTrigger("t_petit", "p_a"));
    // Standing right but in another decor.
    EXPECT_FALSE(DansTrigger("t_loin", "p_b"));
    EXPECT_FALSE(DansTrigger("t_cour", "p_loin"));
    // A trigger holds its own origin.
    EXPECT_TRUE(DansTrigger("t_cour", "t_cour"));
    EXPECT_FALSE(DansTrigger("t_cour", "t_petit"));
    // An inactive trigger holds nothing, silently.
    world.Trigger("t_cour").SetActif(false);
    EXPECT_FALSE(DansTrigger("t_cour", "p_b"));
}

// The volume turns and scales with the trigger's frame.
TEST(DansTrigger, InTheTriggersOwnSpace)
{
    test::Scenario world(kWorld);
    C3DFrame& frame = world.Trigger("t_petit").frame;
    // A quarter turn about y lays the long side of the box, half size 30, along z. That is why 25
    // on z is now inside.
    frame.Rotation(C3DFrame::World(), Vezaziz::CQuaternion(V3(0.0f, -1.0f, 0.0f), 3.1415927f / 2.0f));
    MoveTo(world.Perso("p_a").GetPivotPrincipal(), V3(310.0f, 0.0f, 25.0f));
    EXPECT_TRUE(DansTrigger("t_petit", "p_a"));
    // An offset of 15 on x exceeds the half size of 10 left there by the turn; doubling the scale
    // below makes it 20 and takes the point in.
    MoveTo(world.Perso("p_a").GetPivotPrincipal(), V3(325.0f, 0.0f, 0.0f));
    EXPECT_FALSE(DansTrigger("t_petit", "p_a"));
    frame.Scale(C3DFrame::World(), Vezaziz::C3DScale(2.0f));
    EXPECT_TRUE(DansTrigger("t_petit", "p_a"));
}

TEST(IsVisible, WithoutCollisionMeshesItIsTheFacingThatCounts)
{
    test::Scenario world(kWorld);
    // p_a faces -z: the chest ahead, the far waypoint behind.
    EXPECT_TRUE(IsVisible("p_a", "x_coffre"));
    EXPECT_TRUE(IsVisible("p_a", "pp_00pag"));
    EXPECT_FALSE(IsVisible("p_a", "pp_01pag"));
    // Sight is not symmetric: p_a sees the chest, but the chest does not see p_a.
    EXPECT_FALSE(IsVisible("x_coffre", "p_a"));
    // A waypoint sees in every direction, but not another waypoint.
    EXPECT_TRUE(IsVisible("pp_01pag", "p_a"));
    EXPECT_FALSE(IsVisible("pp_00pag", "pp_01pag"));
    // What is not present and active is not seen.
    EXPECT_FALSE(IsVisible("p_a", "p_loin"));
    EXPECT_FALSE(IsVisible("pp_00pag", "p_loin"));
}

TEST(IsTraverseMeshCollision, NothingInTheWayWithoutMeshes)
{
    test::Scenario world(kWorld);
    V3 avant(0.0f, 0.0f, -1.0f);
    // True is the answer when nothing is met; false here means that the entity is not present.
    EXPECT_TRUE(IsTraverseMeshCollision("p_a", 500.0f, avant));
    EXPECT_FALSE(IsTraverseMeshCollision("p_loin", 500.0f, avant));
    world.Messages().Expect("IsTraverseMeshCollision(): l'entit\xe9 p_loin n'est pas valide");
}

} // namespace
