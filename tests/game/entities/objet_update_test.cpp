#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/mesh.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/scenario/script_entities.h"
#include "game/shell/frame_loop.h"
#include "game/world/collision.h"
#include "tests/game/entities/motion_support.h"
#include "tests/support/scenario_harness.h"

using namespace Vezaziz;
using motiontest::V3;

namespace {

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0 absent
objet x_coffre coffre PAG 0 0 -200
)";

V3 WorldPosition(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

class ObjetUpdate : public ::testing::Test {
protected:
    ObjetUpdate() : coffre(world.Objet("x_coffre")) {}

    // Frames of the objects' pass; the flag's toggles counted.
    void Run(int frames)
    {
        world.Step(
            [&](CInterfaceMoteur*) {
                GereObjet();
                flag.Look();
            },
            frames);
    }

    void Rest()
    {
        Run(10);
        ASSERT_FALSE(coffre.IsIa());
        refreshWarp = false;
    }

    test::Scenario world{kWorld};
    CObjet& coffre;
    motiontest::Flag flag;
};

TEST_F(ObjetUpdate, PlaysToStopAndRestsFixed)
{
    // Freshly bound, it plays its way to "stop".
    EXPECT_TRUE(coffre.IsIa());
    Run(10);
    EXPECT_FALSE(coffre.IsIa());
    EXPECT_TRUE(coffre.IsFlagFixe());
    EXPECT_TRUE(refreshWarp);

    refreshWarp = false;
    ASSERT_TRUE(SendPersoObjetCommande("x_coffre", "Action", 1, false, "", "", "", "", "", "", &flag.value));
    // Started at once, and out of the background.
    EXPECT_TRUE(coffre.IsIa());
    EXPECT_FALSE(coffre.IsFlagFixe());
    EXPECT_EQ(coffre.GetCurrentAnim(), "Action");
    EXPECT_TRUE(refreshWarp);
    refreshWarp = false;
    Run(20);
    EXPECT_EQ(flag.toggles, 1);
    EXPECT_FALSE(coffre.IsIa());
    EXPECT_TRUE(coffre.IsFlagFixe());
    EXPECT_TRUE(refreshWarp);
    EXPECT_EQ(coffre.GetLastFrame(), -1.0);
}

// The cycle between two repetitions does not count as one.
TEST_F(ObjetUpdate, RepeatedActionRunsEveryRepetition)
{
    Rest();
    ASSERT_TRUE(SendPersoObjetCommande("x_coffre", "Action", 2, false, "SendPersoObjetCommande", "p_hex", "Action",
                                       "", "", "", &flag.value));
    Run(30);
    EXPECT_EQ(flag.toggles, 2);
    EXPECT_FALSE(coffre.IsIa());
    ASSERT_EQ(world.Perso("p_hex").liste_action.size(), 1u);
    EXPECT_EQ(world.Perso("p_hex").liste_action.front().nb_event, 2);
}

TEST_F(ObjetUpdate, RefusedActionIsDroppedOnlyWhereTheStateCannotMoveOn)
{
    Rest();
    CType& type = *coffre.GetType();
    motiontest::State(type, "Bloquer");
    motiontest::Edge(type, "pause", "Bloquer", "Bloquer");
    // "Action" waits in "Examiner", which goes on to "pause" by default.
    SendPersoObjetCommande("x_coffre", "Examiner", 1, false);
    SendPersoObjetCommande("x_coffre", "Action", 1, false, "", "", "", "", "", "", &flag.value);
    Run(20);
    EXPECT_EQ(flag.toggles, 1);
    EXPECT_FALSE(world.Messages().HasLine(" l'objet x_coffre ne peut effectuer la commande mémorisée donc cette "
                                          "commande est retirée de la liste"));
    // "Bloquer" has no edge at all.
    SendPersoObjetCommande("x_coffre", "Bloquer", 1, false);
    SendPersoObjetCommande("x_coffre", "Action", 1, false, "", "", "", "", "", "", &flag.value);
    Run(20);
    EXPECT_EQ(flag.toggles, 1);
    EXPECT_TRUE(coffre.liste_action.empty());
    EXPECT_TRUE(world.Messages().HasLine(" l'objet x_coffre ne peut effectuer la commande mémorisée donc cette "
                                         "commande est retirée de la liste"));
    EXPECT_EQ(coffre.GetCurrentAnim(), "Bloquer");
    EXPECT_TRUE(coffre.IsIa());
}

// A callback that queues on its own object, as the object goes to rest,
// is not run inside the step; the object starts it once the step is over.
TEST_F(ObjetUpdate, ActionQueuedByItsOwnCallbackStartsAfterTheStep)
{
    Rest();
    motiontest::Edge(*coffre.GetType(), "pause", "Fermer", "stop");
    ASSERT_TRUE(SendPersoObjetCommande("x_coffre", "Fermer", 1, false, "SendPersoObjetCommande", "x_coffre",
                                       "Action"));
    EXPECT_EQ(coffre.GetCurrentAnim(), "Action");
    EXPECT_TRUE(coffre.IsIa());
    ASSERT_EQ(coffre.liste_action.size(), 1u);
    EXPECT_EQ(coffre.liste_action.front().next_event, motiontest::Code("Action"));
    Run(20);
    EXPECT_TRUE(coffre.liste_action.empty());
    EXPECT_FALSE(coffre.IsIa());
}

TEST_F(ObjetUpdate, PausedObjectKeepsItsTime)
{
    Rest();
    motiontest::State(*coffre.GetType(), "Action", 100);
    SendPersoObjetCommande("x_coffre", "Action", 1, false);
    Run(3);
    coffre.pause = true;
    const double t = coffre.GetLastFrame();
    Run(10);
    EXPECT_EQ(coffre.GetLastFrame(), t);
    coffre.pause = false;
    Run(2);
    EXPECT_GT(coffre.GetLastFrame(), t);
}

// A long frame moves the animation on by a fifth of a second only.
TEST_F(ObjetUpdate, ALongFrameCountsAsAFifthOfASecond)
{
    Rest();
    motiontest::State(*coffre.GetType(), "Action", 100);
    SendPersoObjetCommande("x_coffre", "Action", 1, false);
    Run(1);
    const double t = coffre.GetLastFrame();
    world.Step({}, 59);  // a second without the objects' pass
    Run(1);
    EXPECT_NEAR(coffre.GetLastFrame() - t, 0.2 * 30.0, 1e-6);
}

// An object whose type has one box-shaped part.
class ObjetCollision : public ::testing::Test {
protected:
    ObjetCollision()
    {
        CDBMesh record = worldtest::Box("caisse", V3(-10, -10, -10), V3(10, 10, 10));
        record.box = COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 10, 10, 10);
        BuildMesh(record, mesh, CMesh::display);
        CType* type = new CType(&liste_type, "caisse", CType::objet, false);
        // The box first: the ground setting looks at the first part only.
        type->GetElementSet().PushFront(CTElement<CTypeMesh>(&mesh, type->GetElementSet().Frame(), "caisse",
                                                             C3DRotation(), V3(), C3DScale(1.0f), 0));
        NouvelObjet("x_caisse", "caisse", false, false, true, false, false, false);
        caisse = &world.Objet("x_caisse");
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(0, -10, 0));
        caisse->Place(at);
        caisse->SetNameDecor("PAG");
        caisse->SetActif(true);
        caisse->SetPresent(true);
        caisse->SetFlagFixe(false);
    }
    ~ObjetCollision() override { ClearMeshCollision(); }

    CTypeMesh mesh;
    test::Scenario world{"decor PAG\nperso p_hex hex PAG 100 0 -10\n"};
    CObjet* caisse = nullptr;
};

TEST_F(ObjetCollision, WallsPushAMovingObjectBack)
{
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_mur", 25.0f);
    ConstruitMeshCollision("PAG", db);
    caisse->SetCollision(1);
    caisse->GetPivotPrincipal()->Translate(C3DFrame::World(), V3(20.0f, 0.0f, 0.0f));
    caisse->CollisionObjet();
    // The sphere of the smallest half-extent ends 1 % away from the wall.
    EXPECT_NEAR(WorldPosition(*caisse->GetPivotPrincipal())[0], 25.0f - 10.1f, 1e-3f);
}

TEST_F(ObjetCollision, ItPushesCharactersOutOfItsBox)
{
    CPerso& hex = world.Perso("p_hex");
    hex.SetRadius(10.0f);
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(15.0f, 0.0f, 0.0f));
    hex.Place(at);
    caisse->SetCollision(2);
    caisse->GetPivotPrincipal()->Translate(C3DFrame::World(), V3(2.0f, 0.0f, 0.0f));
    caisse->CollisionObjet();
    // The character's sphere, 10 above its feet, clears the box's side.
    EXPECT_GT(WorldPosition(*hex.GetPivotPrincipal())[0], 12.0f + 10.0f);
    EXPECT_NEAR(WorldPosition(*caisse->GetPivotPrincipal())[0], 2.0f, 1e-4f);
}

TEST_F(ObjetCollision, MetAuSolSetsItOnTheFloorBelow)
{
    motiontest::BuildFloor("PAG", 200.0f);
    caisse->MetAuSol();
    // The box's centre ends its smallest half-extent (and 1 %) above.
    EXPECT_NEAR(WorldPosition(*caisse->GetPivotPrincipal())[1], 200.0f - 10.1f, 1e-3f);
}

TEST_F(ObjetCollision, HeldHangingOrFixedObjectsAreNotCollided)
{
    CDBDatabase db;
    motiontest::BuildWallX(db, "col_mur", 25.0f);
    ConstruitMeshCollision("PAG", db);
    caisse->SetCollision(1);
    for (int i = 0; i < 3; ++i) {
        caisse->SetFlagFixe(i == 0);
        caisse->entite_pere = i == 1 ? "p_hex" : "";
        caisse->SetDans_main(i == 2);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(0, -10, 0));
        caisse->Place(at);
        caisse->UpdateOldPos();
        caisse->GetPivotPrincipal()->Translate(C3DFrame::World(), V3(20.0f, 0.0f, 0.0f));
        caisse->CollisionObjet();
        EXPECT_EQ(WorldPosition(*caisse->GetPivotPrincipal())[0], 20.0f) << i;
    }
}

// Moving over a floor, the box comes to rest with its centre its smallest
// half-extent (and 1 %) above it, as MetAuSol leaves it.
TEST_F(ObjetCollision, AMovingObjectRestsOnTheFloor)
{
    motiontest::BuildFloor("PAG", 0.0f);
    // The pass runs for the walls, objects or characters: the ground comes
    // with them.
    caisse->SetCollision(8 | 4);
    caisse->UpdateOldPos();
    caisse->GetPivotPrincipal()->Translate(C3DFrame::World(), V3(2.0f, 3.0f, 0.0f));
    caisse->CollisionObjet();
    const V3 at = WorldPosition(*caisse->GetPivotPrincipal());
    EXPECT_NEAR(at[1], -10.1f, 1e-3f);
    EXPECT_NEAR(at[0], 2.0f, 1e-4f);
}

} // namespace
