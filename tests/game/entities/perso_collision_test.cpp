#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/perso.h"
#include "game/world/collision.h"
#include "tests/game/entities/motion_support.h"
#include "tests/support/scenario_harness.h"

using namespace Vezaziz;
using motiontest::V3;

namespace {

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_bob hex PAG 30 0 0
)";

V3 WorldPosition(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

// The collision step called by itself, every time in full.
class PersoCollision : public ::testing::Test {
protected:
    PersoCollision() : hex(world.Perso("p_hex")), bob(world.Perso("p_bob"))
    {
        for (CPerso* p : {&hex, &bob})
            p->optim_col = false;
        bob.SetCollision(0);
    }
    ~PersoCollision() override { ClearMeshCollision(); }

    void Collide(int frames = 1)
    {
        world.Step([&](CInterfaceMoteur*) { hex.CollisionPerso(); }, frames);
    }

    test::Scenario world{kWorld};
    CPerso& hex;
    CPerso& bob;
};

TEST_F(PersoCollision, GroundKeepsTheReferencePointJustAboveTheFace)
{
    hex.SetCollision(8);
    ASSERT_EQ(hex.GetRadius(), 20.0f);
    motiontest::BuildFloor("PAG", 10.0f);
    Collide();
    // 1 % of r + 25 above the face, whatever its frame's scale.
    EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[1], 10.0f - 0.45f, 1e-3f);
    EXPECT_NEAR(hex.GetPointSol()[1], 10.0f, 1e-4f);
    EXPECT_NE(hex.GetTypeCollision() & 8, 0);
}

TEST_F(PersoCollision, FallingCharacterMissesAGroundFarBelowAndLandsOnANearOne)
{
    hex.SetCollision(8);
    Collide();  // nothing below: falling
    motiontest::BuildFloor("PAG", 10.0f);
    Collide();  // the probe reaches only 2.5 below the reference point
    EXPECT_EQ(hex.GetTypeCollision() & 8, 0);
    ClearMeshCollision();
    motiontest::BuildFloor("PAG", 2.0f);
    Collide();
    EXPECT_NE(hex.GetTypeCollision() & 8, 0);
    EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[1], 2.0f - 0.45f, 1e-3f);
}

TEST_F(PersoCollision, TheNearestOfTwoFloorsHoldsTheCharacter)
{
    hex.SetCollision(8);
    CDBDatabase db = motiontest::FloorDatabase(12.0f, 500.0f);
    const CDBDatabase upper = motiontest::FloorDatabase(5.0f, 500.0f);
    db.meshes["col_haut"] = upper.meshes.at("col_sol");
    db.meshes["col_haut"].name = "col_haut";
    db.instances["col_haut"] = worldtest::Instance("col_haut", "col_haut", V3(0, 5, 0));
    ConstruitMeshCollision("PAG", db);
    Collide();
    EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[1], 5.0f - 0.45f, 1e-3f);
}

TEST_F(PersoCollision, LongMovesAreCutSoThatThinWallsHold)
{
    hex.SetCollision(1);
    hex.SetRadius(10.0f);
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_mur", 15.0f);
    ConstruitMeshCollision("PAG", db);
    hex.UpdateOldPos();
    // Twice the radius in one frame: three sub-steps, the first already
    // against the wall.
    hex.GetPivotPrincipal()->Translate(C3DFrame::World(), V3(20.0f, 0.0f, 0.0f));
    Collide();
    EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[0], 15.0f - 10.1f, 1e-3f);
    EXPECT_NE(hex.GetTypeCollision() & 16, 0);
}

TEST_F(PersoCollision, PushesThatNeverSettleEndAfterFifteenRounds)
{
    hex.SetCollision(1);
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_est", 15.0f);
    // The same wall turned round, facing +x at x = -15.
    db.meshes["col_ouest"] = worldtest::Quad("col_ouest", V3(0, 0, 1000), V3(0, -400, 1000), V3(0, -400, -1000),
                                             V3(0, 0, -1000));
    db.instances["col_ouest"] = worldtest::Instance("col_ouest", "col_ouest", V3(-15, 0, 0));
    ConstruitMeshCollision("PAG", db);
    Collide();
    int lines = 0;
    for (const std::string& line : world.Messages().Lines())
        lines += line == "Maximum de boucle de collision atteinte pour le perso p_hex";
    EXPECT_EQ(lines, 1);
}

TEST_F(PersoCollision, CharactersMeetAsUprightCylindersWithin200UnitsOfHeight)
{
    hex.SetCollision(2);
    bob.SetCollision(2);
    for (const auto& [height, meet] : {std::pair{250.0f, false}, std::pair{150.0f, true}}) {
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(30.0f, -height, 0.0f));
        bob.Place(at);
        at.Translation(C3DFrame::World(), V3());
        hex.Place(at);
        Collide();
        EXPECT_EQ((hex.GetTypeCollision() & 2) != 0, meet) << height;
        const V3 h = WorldPosition(*hex.GetPivotRepere());
        // The player takes the whole push, and keeps its height.
        EXPECT_NEAR(h[0], meet ? -10.0f : 0.0f, 1e-3f) << height;
        EXPECT_EQ(h[1], 0.0f);
        EXPECT_EQ(WorldPosition(*bob.GetPivotRepere())[0], 30.0f);
    }
}

// A paused character, or one with every collision off, is neither moved
// nor turned, and its last position stays as it was.
TEST_F(PersoCollision, APausedOrUncollidedCharacterIsLeftAlone)
{
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_mur", 15.0f);
    ConstruitMeshCollision("PAG", db);
    for (const auto& [paused, collisions] : {std::pair{true, 15}, std::pair{false, 0}}) {
        hex.pause = paused;
        hex.SetCollision(collisions);
        C3DFrame at;
        hex.Place(at);
        hex.UpdateOldPos();
        hex.GetPivotPrincipal()->Translate(C3DFrame::World(), V3(20.0f, 0.0f, 0.0f));
        Collide(2);
        EXPECT_EQ(WorldPosition(*hex.GetPivotPrincipal()), V3(20.0f, 0.0f, 0.0f)) << paused;
        EXPECT_EQ(hex.GetPivotPrincipal()->Rotation(C3DFrame::World()), CQuaternion(0.0f, 0.0f, 0.0f, 1.0f));
        // The next full step still starts from where it was left.
        hex.pause = false;
        hex.SetCollision(1);
        Collide();
        EXPECT_NEAR(WorldPosition(*hex.GetPivotRepere())[0], 15.0f - 20.2f, 1e-3f) << paused;
    }
}

// Two characters that are not the player share the push when the other
// walks a path into this one; the player takes it whole.
TEST(PersoCollisionShare, AWalkerAndTheOneItWalksIntoShareThePush)
{
    test::Scenario world(R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 0
waypoint pp_01pag 500 0 0 radius 0
link pp_00pag pp_01pag
perso p_hero hex PAG 0 0 500
perso p_a hex PAG 0 -10 0
perso p_b hex PAG 30 0 0
)");
    CPerso& a = world.Perso("p_a");
    CPerso& b = world.Perso("p_b");
    V3 dest(500, 0, 0);
    std::string target = "pp_01pag";
    ASSERT_TRUE(a.VaLaBas(dest, 10.0f, target, false, "Marcher", -1.0f, "", false, false, false));
    b.optim_col = false;
    b.SetCollision(2);
    world.Step([&](CInterfaceMoteur*) { b.CollisionPerso(); });
    // 40 wanted, 30 apart: 5 each, and each keeps its height.
    EXPECT_NEAR(WorldPosition(*b.GetPivotRepere())[0], 35.0f, 1e-3f);
    EXPECT_NEAR(WorldPosition(*a.GetPivotRepere())[0], -5.0f, 1e-3f);
    EXPECT_NEAR(WorldPosition(*a.GetPivotRepere())[1], -10.0f, 1e-3f);
    EXPECT_NEAR(WorldPosition(*b.GetPivotRepere())[1], 0.0f, 1e-3f);

    CPerso& hero = world.Perso("p_hero");
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(-35.0f, 0.0f, 0.0f));
    hero.Place(at);
    hero.optim_col = false;
    hero.SetCollision(2);
    world.Step([&](CInterfaceMoteur*) { hero.CollisionPerso(); });
    EXPECT_NEAR(WorldPosition(*hero.GetPivotRepere())[0], -45.0f, 1e-3f);
    EXPECT_NEAR(WorldPosition(*a.GetPivotRepere())[0], -5.0f, 1e-3f);
}

// The idle player turns along a wall, unless it stands in a zone whose
// name begins "t_noreorient_".
class WallTurn : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(WallTurn, FollowsTheNoReorientZones)
{
    const auto [zone, turns] = GetParam();
    test::Scenario world(std::string("decor PAG\nperso p_hex hex PAG 0 0 0\ntrigger ") + zone +
                         " PAG -100 -100 -100 100 100 100\n");
    CPerso& hex = world.Perso("p_hex");
    hex.optim_col = false;
    hex.SetIa(false);
    hex.SetCollision(1);
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_mur", 15.0f);
    ConstruitMeshCollision("PAG", db);
    const CQuaternion before = hex.GetPivotPrincipal()->Rotation(C3DFrame::World());
    // Walking into the wall, frame after frame.
    world.Step(
        [&](CInterfaceMoteur*) {
            hex.GetPivotPrincipal()->Translate(C3DFrame::World(), V3(5.0f, 0.0f, 0.0f));
            hex.CollisionPerso();
        },
        4);
    const CQuaternion after = hex.GetPivotPrincipal()->Rotation(C3DFrame::World());
    EXPECT_EQ(std::fabs(DotProduct(before, after)) < 0.9999f, turns) << zone;
    ClearMeshCollision();
}

INSTANTIATE_TEST_SUITE_P(Zones, WallTurn,
                         ::testing::Values(std::pair{"t_ailleurs", true}, std::pair{"t_noreorient_mur", false},
                                           std::pair{"t_noreorientmur", true}));

TEST_F(PersoCollision, MotionlessCharacterKeepsItsLastResultUnderTheOptimisedTest)
{
    bob.SetCollision(8);
    bob.optim_col = true;
    motiontest::BuildFloor("PAG", 0.0f);
    world.Step([&](CInterfaceMoteur*) { bob.CollisionPerso(); });
    ASSERT_NE(bob.GetTypeCollision() & 8, 0);
    // The floor goes; bob, not moving and not refreshed, is not tested again.
    ClearMeshCollision();
    world.Step([&](CInterfaceMoteur*) { bob.CollisionPerso(); }, 2);
    EXPECT_NE(bob.GetTypeCollision() & 8, 0);
    bob.SetRefreshCollision(true);
    world.Step([&](CInterfaceMoteur*) { bob.CollisionPerso(); });
    EXPECT_EQ(bob.GetTypeCollision() & 8, 0);
}

// The moves of a fall: its start, the fall itself, the landing back to
// the pause.
void FallMoves(CType& type)
{
    motiontest::State(type, "debut tomber", 3);
    motiontest::State(type, "tomber", 3);
    motiontest::State(type, "reception", 3);
    motiontest::Edge(type, "debut tomber", "Tomber", "tomber");
    motiontest::Edge(type, "tomber", "Tomber", "tomber");
    motiontest::Edge(type, "reception", "", "pause");
}

// Removing the floor under a character makes it fall; putting it back
// makes it land.
TEST(PersoFall, FallsAndLands)
{
    test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\n");
    CPerso& hex = world.Perso("p_hex");
    hex.optim_col = false;
    FallMoves(*hex.GetType());
    motiontest::BuildFloor("PAG", 0.0f);
    std::vector<std::string> states;
    const auto run = [&](int frames) {
        world.Step(
            [&](CInterfaceMoteur*) {
                hex.Bouge(0);
                if (states.empty() || states.back() != hex.GetCurrentAnim())
                    states.push_back(hex.GetCurrentAnim());
            },
            frames);
    };
    run(10);
    EXPECT_EQ(states, std::vector<std::string>{"pause"});
    ClearMeshCollision();
    run(20);
    EXPECT_EQ(states, (std::vector<std::string>{"pause", "debut tomber", "tomber"}));
    motiontest::BuildFloor("PAG", 0.0f);
    run(20);
    EXPECT_EQ(states, (std::vector<std::string>{"pause", "debut tomber", "tomber", "reception", "pause"}));
    ClearMeshCollision();
}

// The collision meshes are those of the decor the player is in: a
// character of another decor (placed there by the story) meets none of
// them, and does not fall for want of their ground; back in the loaded
// decor he does.
TEST(PersoFall, ACharacterOfAnotherDecorDoesNotFallForWantOfTheLoadedOnesGround)
{
    test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\n");
    CPerso& hex = world.Perso("p_hex");
    hex.optim_col = false;
    FallMoves(*hex.GetType());
    std::vector<std::string> states;
    const auto run = [&](int frames) {
        world.Step(
            [&](CInterfaceMoteur*) {
                hex.CollisionPerso();
                hex.Bouge(0);
                if (states.empty() || states.back() != hex.GetCurrentAnim())
                    states.push_back(hex.GetCurrentAnim());
            },
            frames);
    };
    hex.SetNameDecor("POR");
    run(20);
    EXPECT_EQ(states, std::vector<std::string>{"pause"});
    EXPECT_EQ(hex.GetTypeCollision(), 0);
    hex.SetNameDecor("PAG");
    run(20);
    EXPECT_EQ(states, (std::vector<std::string>{"pause", "debut tomber", "tomber"}));
}

} // namespace
