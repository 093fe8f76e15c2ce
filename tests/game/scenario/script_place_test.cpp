#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/world/trigger.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

constexpr const char* kWorld = R"(
decor PAG
trigger t_porte PAG 280 -20 -20 320 20 20
trigger t_dehors FOR -20 -20 -20 20 20 20
waypoint pp_00pag 100 0 100
waypoint pp_00for 500 0 500
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 200 0 0 yaw 90
objet x_coffre coffre PAG 0 0 -300 yaw 30
objet x_cle cle PAG 0 0 0
)";

V3 WorldPos(const C3DFrame* frame) { return frame->Translation(C3DFrame::World()); }

bool Near(const V3& a, const V3& b) { return (a - b).Length() < 1e-3f; }

// On a waypoint of a loaded decor: on it, upright, present there.
TEST(Place, OnAWaypoint)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Place("pp_00pag", "x_coffre"));
    CObjet& coffre = world.Objet("x_coffre");
    EXPECT_TRUE(Near(WorldPos(coffre.GetPivotPrincipal()), V3(100.0f, 0.0f, 100.0f)));
    EXPECT_NEAR(std::fabs(coffre.GetPivotPrincipal()->Rotation(C3DFrame::World())[3]), 1.0f, 1e-6f);
    EXPECT_TRUE(coffre.IsPresent());
    EXPECT_EQ(coffre.GetNameDecor(), "PAG");
}

// A decor that is not loaded: the entity goes there and is absent.
TEST(Place, OnAWaypointOfAnotherDecor)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Place("pp_00for", "x_coffre"));
    EXPECT_FALSE(world.Objet("x_coffre").IsPresent());
    EXPECT_EQ(world.Objet("x_coffre").GetNameDecor(), "FOR");
    EXPECT_TRUE(Place("pp_00for", "p_garde"));
    EXPECT_FALSE(world.Perso("p_garde").IsPresent());
    EXPECT_EQ(world.Perso("p_garde").GetNameDecor(), "FOR");
}

// A trigger destination turns a quarter about its x axis; the offset
// follows the turned axes.
TEST(Place, OnATriggerWithAnOffset)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Place("t_porte", "p_garde", "", V3(0.0f, 0.0f, 10.0f)));
    const C3DFrame* garde = world.Perso("p_garde").GetPivotPrincipal();
    EXPECT_TRUE(Near(WorldPos(garde), V3(300.0f, 10.0f, 0.0f)));
    const V3 facing = Vezaziz::Transform(garde->Rotation(C3DFrame::World()), V3(0.0f, 0.0f, -1.0f));
    EXPECT_TRUE(Near(facing, V3(0.0f, -1.0f, 0.0f)));
}

// An entity of the destination: its principal frame, or one of its frames
// turned a quarter.
TEST(Place, OnAnEntityOrOneOfItsFrames)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Place("p_garde", "x_cle"));
    const C3DFrame* cle = world.Objet("x_cle").GetPivotPrincipal();
    const C3DFrame* garde = world.Perso("p_garde").GetPivotPrincipal();
    EXPECT_TRUE(Near(WorldPos(cle), WorldPos(garde)));
    EXPECT_NEAR(std::fabs(Vezaziz::DotProduct(cle->Rotation(C3DFrame::World()), garde->Rotation(C3DFrame::World()))),
                1.0f, 1e-5f);

    C3DFrame* main = world.Perso("p_garde").GetFrameName("lhDmain");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(Place("p_garde", "x_cle", "lhDmain"));
    C3DFrame expected(*main);
    expected.Translation(C3DFrame::World(), WorldPos(main));
    expected.Rotation(C3DFrame::World(), main->Rotation(C3DFrame::World()));
    expected.Rotate(expected, Vezaziz::CQuaternion(V3(1.0f, 0.0f, 0.0f), -3.1415927f / 2.0f));
    EXPECT_NEAR(std::fabs(Vezaziz::DotProduct(cle->Rotation(C3DFrame::World()), expected.Rotation(C3DFrame::World()))),
                1.0f, 1e-5f);
}

TEST(Place, ATriggerTakesTheDestinationsDecor)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Place("x_coffre", "t_dehors"));
    CTrigger& trigger = world.Trigger("t_dehors");
    EXPECT_EQ(trigger.name_decor, "PAG");
    EXPECT_TRUE(trigger.IsPresent());
    EXPECT_TRUE(Near(WorldPos(&trigger.frame), V3(0.0f, 0.0f, -300.0f)));
}

// A carried object leaves the inventory and the hand, keeps its active
// flag, and no longer hangs on anything.
TEST(Place, ACarriedObjectComesOut)
{
    test::Scenario world(kWorld);
    ASSERT_TRUE(MetEnMain("p_garde", "x_cle", ""));
    EXPECT_TRUE(world.Objet("x_cle").IsActif());
    EXPECT_TRUE(Place("pp_00pag", "x_cle"));
    CObjet& cle = world.Objet("x_cle");
    EXPECT_FALSE(cle.IsDans_inventaire());
    EXPECT_FALSE(cle.IsDans_main());
    EXPECT_EQ(world.Perso("p_garde").GetObjEnMain(), nullptr);
    EXPECT_TRUE(world.Perso("p_garde").GetInventaire().empty());
    EXPECT_TRUE(cle.IsActif());

    ASSERT_TRUE(Attache("x_cle", "x_coffre", "", false));
    EXPECT_TRUE(Place("pp_00pag", "x_cle"));
    EXPECT_EQ(cle.entite_pere, "");
    EXPECT_TRUE(world.Objet("x_coffre").liste_entite_link.empty());
}

// A character other than the player leaves what it hangs on and takes its
// inventory along.
TEST(Place, ACharacterTakesItsInventoryAlong)
{
    test::Scenario world(kWorld);
    ASSERT_TRUE(AddObjetInventaire("p_garde", "x_cle", ""));
    EXPECT_TRUE(Place("pp_00for", "p_garde"));
    EXPECT_FALSE(world.Objet("x_cle").IsPresent());
    EXPECT_TRUE(Place("pp_00pag", "p_garde"));
    EXPECT_TRUE(world.Objet("x_cle").IsPresent());
    EXPECT_TRUE(world.Perso("p_garde").IsPresent());
}

} // namespace
