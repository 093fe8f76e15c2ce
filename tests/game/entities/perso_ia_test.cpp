#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/perso.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/world/collision.h"
#include "game/world/recherche_chemin.h"
#include "tests/game/entities/motion_support.h"
#include "tests/support/scenario_harness.h"

using namespace Vezaziz;
using motiontest::V3;

namespace {

// Four waypoints round two corners; radius 0, so that they sit exactly
// where they are written and the last coincides with the destination.
constexpr const char* kWorld = R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 0
waypoint pp_01pag 0 0 -300 radius 0
waypoint pp_02pag 300 0 -300 radius 0
waypoint pp_03pag 300 0 -600 radius 0
waypoint pp_09pag 2000 0 2000 radius 0
link pp_00pag pp_01pag
link pp_01pag pp_02pag
link pp_02pag pp_03pag
perso p_hex hex PAG 0 0 0 yaw 180
perso p_bob hex PAG 900 0 900 yaw 180
)";

V3 WorldPosition(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

float Flat(const V3& a, const V3& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }

class PersoIA : public ::testing::Test {
protected:
    PersoIA() : hex(world.Perso("p_hex"))
    {
        // A walk that carries the character 30 units ahead every 5 frames.
        CType& type = *hex.GetType();
        motiontest::Moves(type, "Marcher", 5, V3(0.0f, 0.0f, 30.0f));
        motiontest::Edge(type, "Marcher", "Marcher", "Marcher");
        motiontest::Still(type, "pause");
        motiontest::BuildFloor("PAG");
        world.Perso("p_bob").SetCollision(0);
    }
    ~PersoIA() override { ClearMeshCollision(); }

    bool Go(const std::string& target, float goalRadius, bool pursue = false, bool precise = false)
    {
        V3 dest = target.compare(0, 3, "pp_") == 0 ? RechercheChemin.GetRealNodePosition(target)
                                                   : WorldPosition(*world.Perso(target).GetPivotRepere());
        std::string entity = target;
        return hex.VaLaBas(dest, goalRadius, entity, pursue, "Marcher", -1.0f, "", true, precise, false);
    }

    // Frames of the characters' pass until hex arrives; the frames taken.
    int WalkUntilArrived(int limit)
    {
        int frames = 0;
        while (frames < limit && (hex.IsEnDeplacement() || !hex.IsArrive())) {
            world.Step([](CInterfaceMoteur*) { GerePerso(); });
            ++frames;
        }
        return frames;
    }

    test::Scenario world{kWorld};
    CPerso& hex;
};

TEST_F(PersoIA, WalksAFourWaypointPathToItsGoal)
{
    ASSERT_TRUE(Go("pp_03pag", 40.0f));
    EXPECT_TRUE(hex.IsEnDeplacement());
    EXPECT_FALSE(hex.IsArrive());
    const int frames = WalkUntilArrived(3000);
    ASSERT_LT(frames, 3000);
    EXPECT_TRUE(hex.IsArrive());
    EXPECT_FALSE(hex.IsEnDeplacement());
    // Within the goal radius and the body's reach, one step of the walk
    // at most beyond.
    const float left = Flat(WorldPosition(*hex.GetPivotRepere()), V3(300, 0, -600));
    EXPECT_LT(left, 2.0f * hex.GetRadius() + 40.0f + 30.0f);
    // It went round the corners, not straight.
    EXPECT_TRUE(world.Messages().HasLine("p_hex est au point de passage : 1"));
    EXPECT_TRUE(world.Messages().HasLine("p_hex est au point de passage : 2"));
    // Standing on the floor all along.
    EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[1], -0.45f, 0.05f);
    for (const std::string& line : world.Messages().Lines())
        EXPECT_EQ(line.find("Maximum de boucle"), std::string::npos) << line;
    // The corners ask for more turn than a frame allows.
    EXPECT_TRUE(world.Messages().HasLine("on bride la réorientation  sur la spline : ça tourne trop !!!"));
}

TEST_F(PersoIA, TheCurvePassesThroughItsWaypoints)
{
    ASSERT_TRUE(Go("pp_03pag", 40.0f));
    EXPECT_EQ(hex.GetPosition(0, 1, 0.0f), V3(0, 0, 0));
    EXPECT_EQ(hex.GetPosition(0, 1, 1.0f), V3(0, 0, -300));
    const V3 corner = hex.GetPosition(1, 2, 0.5f);
    EXPECT_NEAR(corner[2], -300.0f, 60.0f);
    EXPECT_GT(corner[0], 100.0f);
    EXPECT_LT(corner[0], 200.0f);
}

TEST_F(PersoIA, NoRouteIsReported)
{
    EXPECT_FALSE(Go("pp_09pag", 40.0f));
    EXPECT_TRUE(world.Messages().HasLine("le graph de point de passage ne permet pas a p_hex d'aller a pp_09pag"));
}

TEST_F(PersoIA, StandingOnTheDestinationLaysNoPath)
{
    std::string entity = "p_bob";
    V3 here = WorldPosition(*hex.GetPivotRepere());
    EXPECT_FALSE(hex.VaLaBas(here, 40.0f, entity, false, "Marcher", -1.0f, "", true, false, false));
    // A pursuer starts without a path, which the next step reports.
    EXPECT_TRUE(hex.VaLaBas(here, 40.0f, entity, true, "Marcher", -1.0f, "", true, false, false));
    EXPECT_TRUE(hex.IsEnDeplacement());
    world.Step([&](CInterfaceMoteur*) { hex.GereIA(); });
    EXPECT_TRUE(world.Messages().HasLine("CPerso::GereIA: le pilotage est en marche sans chemin !!!!!!!"));
    EXPECT_FALSE(hex.IsEnDeplacement());
}

TEST_F(PersoIA, ArretPoursuiteEndsTheWalk)
{
    ASSERT_TRUE(Go("pp_03pag", 40.0f));
    world.Step([](CInterfaceMoteur*) { GerePerso(); }, 30);
    hex.ArretPoursuite(true);
    EXPECT_TRUE(hex.IsArrive());
    EXPECT_FALSE(hex.IsEnDeplacement());
    const V3 stopped = WorldPosition(*hex.GetPivotPrincipal());
    world.Step([](CInterfaceMoteur*) { GerePerso(); }, 30);
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotPrincipal()), stopped), 31.0f);
}

// A precise arrival slides the last stretch onto the goal itself.
TEST_F(PersoIA, APreciseArrivalEndsOnTheGoal)
{
    ASSERT_TRUE(Go("pp_03pag", 0.0f, false, true));
    ASSERT_LT(WalkUntilArrived(3000), 3000);
    world.Step([](CInterfaceMoteur*) { GerePerso(); }, 10);
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotRepere()), V3(300, 0, -600)), 0.01f);
    EXPECT_FALSE(hex.IsEnDeplacement());
}

// Without the reference plate's track the precise arrival is given up and
// the character stops as any walker does.
TEST_F(PersoIA, APreciseArrivalWithoutItsTrackIsGivenUp)
{
    motiontest::Moves(*hex.GetType(), "Marcher", 5, V3(0.0f, 0.0f, 30.0f), "_plaque_");
    ASSERT_TRUE(Go("pp_03pag", 40.0f, false, true));
    ASSERT_LT(WalkUntilArrived(3000), 3000);
    EXPECT_TRUE(world.Messages().HasLine("p_hex : Impossible d'éffectuer le déplacement précis de ce perso car on a "
                                         "pas trouver sa plaque repere nommé : _repere_"));
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotRepere()), V3(300, 0, -600)), 2.0f * hex.GetRadius() + 40.0f + 30.0f);
}

// A path of two waypoints that coincide (the destination's own node): the
// segment has no length, and the walker ends through the near-end test.
TEST_F(PersoIA, APathOfTwoCoincidentWaypointsEndsNearTheGoal)
{
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(0.0f, 0.0f, 200.0f));
    hex.Place(at);
    ASSERT_TRUE(Go("pp_00pag", 10.0f));
    ASSERT_LT(WalkUntilArrived(1000), 1000);
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotRepere()), V3()), 2.0f * hex.GetRadius() + 10.0f + 30.0f);
}

// A waypoint target looked for among the waypoints in sight: its decor is
// the code its name ends in, as written, under which there are no collision
// meshes; the plain search is taken, and said.
TEST_F(PersoIA, AWaypointTargetInSightIsFoundByThePlainSearch)
{
    V3 dest = RechercheChemin.GetRealNodePosition("pp_03pag");
    std::string entity = "pp_03pag";
    ASSERT_TRUE(hex.VaLaBas(dest, 40.0f, entity, false, "Marcher", -1.0f, "", true, false, true));
    const std::string fallback = " Il n'y a aucun mesh de collision de du d\xe9" "cors: pag pour effectuer les tests de "
                                 "visibilit\xe9 pour la recherche de chemin !!!!!! ";
    int fallbacks = 0;
    for (const std::string& line : world.Messages().Lines())
        fallbacks += line == fallback ? 1 : 0;
    EXPECT_EQ(fallbacks, 1) << "the start is searched for in its own decor, PAG";
    ASSERT_LT(WalkUntilArrived(3000), 3000);
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotRepere()), V3(300, 0, -600)), 2.0f * hex.GetRadius() + 40.0f + 30.0f);
}


// the resume tolerance: by default the target's radius × 1.3, the
// pursuer's × 1.2 and 300, raised to the last waypoint's radius + 5 (405
// here, where 350 falls below 400); farther, it sets off again.
TEST(PersoIAPursuit, ARestingPursuerSetsOffAgainBeyondItsTolerance)
{
    test::Scenario world(R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 0
waypoint pp_01pag 0 0 -600 radius 0
link pp_00pag pp_01pag
perso p_hex hex PAG 0 0 0 yaw 180
perso p_bob hex PAG 0 0 -600 yaw 180
)");
    CPerso& hex = world.Perso("p_hex");
    CPerso& bob = world.Perso("p_bob");
    bob.SetCollision(0);
    motiontest::Moves(*hex.GetType(), "Marcher", 5, V3(0.0f, 0.0f, 30.0f));
    motiontest::Edge(*hex.GetType(), "Marcher", "Marcher", "Marcher");
    motiontest::Still(*hex.GetType(), "pause");
    motiontest::BuildFloor("PAG");
    V3 dest(0, 0, -600);
    std::string target = "p_bob";
    ASSERT_TRUE(hex.VaLaBas(dest, 400.0f, target, true, "Marcher", -1.0f, "", false, false, false));
    const auto frames = [&](int n) { world.Step([](CInterfaceMoteur*) { GerePerso(); }, n); };
    for (int i = 0; i < 600 && !(hex.IsArrive() && hex.GetCurrentAnim() == "pause"); ++i)
        frames(1);
    ASSERT_TRUE(hex.IsArrive());
    ASSERT_EQ(hex.GetCurrentAnim(), "pause");
    frames(10);
    ASSERT_TRUE(hex.IsArrive());

    // Moved sideways, far from where it was when last aimed at.
    const auto bobAt = [&](float x) {
        const V3 here = WorldPosition(*hex.GetPivotRepere());
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(here[0] + x, 0.0f, here[2]));
        bob.Place(at);
    };
    bobAt(380.0f);
    frames(1);
    EXPECT_TRUE(hex.IsArrive());
    EXPECT_TRUE(hex.IsEnDeplacement());
    frames(60);  // it turns, and rests again
    ASSERT_TRUE(hex.IsArrive());
    bobAt(-450.0f);
    frames(1);
    EXPECT_FALSE(hex.IsArrive());
    EXPECT_TRUE(hex.IsEnDeplacement());
    ClearMeshCollision();
}

// Waypoints one above the other flatten to a segment of no length, which
// is walked past at once.
TEST(PersoIAPath, AFlattenedSegmentOfNoLengthIsSkipped)
{
    test::Scenario world(R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 0
waypoint pp_01pag 0 0 -300 radius 0
waypoint pp_02pag 0 -100 -300 radius 0
waypoint pp_03pag 300 0 -300 radius 0
link pp_00pag pp_01pag
link pp_01pag pp_02pag
link pp_02pag pp_03pag
perso p_hex hex PAG 0 0 0 yaw 180
)");
    CPerso& hex = world.Perso("p_hex");
    motiontest::Moves(*hex.GetType(), "Marcher", 5, V3(0.0f, 0.0f, 30.0f));
    motiontest::Edge(*hex.GetType(), "Marcher", "Marcher", "Marcher");
    motiontest::BuildFloor("PAG");
    V3 dest = RechercheChemin.GetRealNodePosition("pp_03pag");
    std::string entity = "pp_03pag";
    ASSERT_TRUE(hex.VaLaBas(dest, 40.0f, entity, false, "Marcher", -1.0f, "", false, false, false));
    int frames = 0;
    for (; frames < 2000 && !hex.IsArrive(); ++frames)
        world.Step([](CInterfaceMoteur*) { GerePerso(); });
    EXPECT_LT(frames, 2000);
    EXPECT_TRUE(world.Messages().HasLine("p_hex est au point de passage : 2"));
    EXPECT_LT(Flat(WorldPosition(*hex.GetPivotRepere()), V3(300, 0, -300)), 2.0f * hex.GetRadius() + 40.0f + 30.0f);
    ClearMeshCollision();
}

// Within reach of the goal the walker jumps to the last segment; on a
// precise arrival it steers on with the progress it had made on the
// segment it was on: here the end of that segment, so it aims at the goal
// itself.
TEST(PersoIAPath, AJumpToTheEndKeepsTheProgressOfTheSegmentItLeft)
{
    test::Scenario world(R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 0
waypoint pp_01pag 100 0 0 radius 0
waypoint pp_02pag 200 0 -200 radius 0
waypoint pp_03pag 130 0 0 radius 0
link pp_00pag pp_01pag
link pp_01pag pp_02pag
link pp_02pag pp_03pag
perso p_hex hex PAG 0 0 0
)");
    CPerso& hex = world.Perso("p_hex");
    hex.SetCollision(0);
    motiontest::Moves(*hex.GetType(), "Marcher", 5, V3(0.0f, 0.0f, -30.0f));
    V3 dest(120.0f, 0.0f, 0.0f);
    std::string entity = "pp_03pag";
    ASSERT_TRUE(hex.VaLaBas(dest, 0.0f, entity, false, "Marcher", -1.0f, "", false, true, false));
    // Beside the goal, still on the first segment, whose end it has passed.
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(135.0f, 0.0f, -30.0f));
    hex.Place(at);
    const V3 T = WorldPosition(*hex.GetPivotRepere());
    ASSERT_LT(Flat(T, dest), 2.0f * hex.GetRadius());
    world.Step([&](CInterfaceMoteur*) { hex.GereIA(); });
    const V3 aim = hex.GetPointVisee();
    EXPECT_NEAR(aim[0], 120.0f, 1e-3f);
    EXPECT_NEAR(aim[2], 0.0f, 1e-3f);
    EXPECT_FALSE(hex.IsArrive());
}

} // namespace
