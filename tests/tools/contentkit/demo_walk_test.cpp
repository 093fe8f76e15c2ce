// A character of the demo data walks in the decor CMI on the scenario
// harness: its own type (automaton, skeleton, walk animation) from the
// archives, the decor's collision meshes and waypoint graph from its built
// scene database. Steered by the walk key it crosses the yard and goes out
// through the gate in the south wall, standing on the ground, and no
// collision step gives up. In the lotus-eaters' village (LOR) the
// villagers walk as the episode sends them and the hero falls off its cliff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_orientation.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_entities.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/scenario/decor_change.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/portes.h"
#include "game/scenario/script_place.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "platform/host/random.h"
#include "tests/support/demo_decor.h"
#include "tests/support/scenario_harness.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_data.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

using test::ArchiveTypes;

V3 At(CPerso& p) { return p.GetPivotRepere()->Translation(C3DFrame::World()); }

float Across(const V3& a, const V3& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }

// Sent by the AI with the command along the waypoint graph from the middle
// of the yard to the waypoint by the gate, a character of the type goes
// there in the state and stops on it; every collision step finds its way.
void GoesToAWaypointByAI(test::Scenario& world, const std::string& type, const char* commande = "Marcher",
                         const char* state = "marcher", const char* stance = nullptr)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_walker", type, true));
    CPerso& walker = world.Perso("p_walker");
    walker.SetNameDecor("CMI");
    walker.SetActif(true);
    walker.SetPresent(true);
    ASSERT_NE(walker.GetType(), nullptr);
    ASSERT_TRUE(RechercheChemin.IsNodeExist("pp_12cmi"));
    ASSERT_TRUE(RechercheChemin.IsNodeExist("pp_11cmi"));
    C3DFrame start;
    start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition("pp_12cmi"));
    walker.Place(start);
    if (stance != nullptr) {
        ASSERT_TRUE(GoPersoObjetEtat("p_walker", stance, true));
    }
    const V3 goal = RechercheChemin.GetRealNodePosition("pp_11cmi");
    const V3 from = At(walker);
    ASSERT_TRUE(VaPretEntite("p_walker", "pp_11cmi", false, commande, -1.0f, -1.0f, "", true, false, false));

    bool walked = false;
    float offGround = 0.0f;
    for (int frame = 0; frame < 60 * 90 && !walker.IsArrive(); ++frame) {
        world.Step([](CInterfaceMoteur*) { GerePerso(); });
        walked = walked || walker.GetCurrentState()->first == state;
        offGround = std::max(offGround, std::abs(At(walker)[1]));
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(walker.IsArrive());
    // The yard's sand is at height 0: the walker stays on it.
    EXPECT_LT(offGround, 2.0f);
    const V3 end = At(walker);
    const auto flat = [](V3 v) { v[1] = 0.0f; return v; };
    EXPECT_LT((flat(end) - flat(goal)).Length(), (flat(from) - flat(goal)).Length() / 4.0f)
        << "from " << from[0] << "," << from[2] << " to " << end[0] << "," << end[2] << " goal " << goal[0] << ","
        << goal[2];
    // Upright at the end: the head high above the feet (y grows downward).
    float head = 0.0f;
    for (auto e = walker.GetSquelette().Begin(); e != walker.GetSquelette().End(); ++e)
        if (e->Name() == "tete")
            head = e->Frame().Translation(C3DFrame::World())[1];
    EXPECT_LT(head, end[1] - 140.0f);
    for (const std::string& line : world.Messages().Lines())
        EXPECT_EQ(line.find("Maximum de boucle"), std::string::npos) << line;
}

// The scenario harness in one decor of the demo data, loaded as the game
// loads it: cameras, lights, placements, doors and collision; then the
// place's waypoints.
class DecorWalk : public ::testing::Test {
protected:
    void Enter(const std::string& code)
    {
        // Run in one process with the others, a test may leave its world
        // behind, and later tests free the types its entities point to:
        // those entities are let go untouched. The harness starts from
        // nothing.
        liste_perso = nullptr;
        liste_objet = nullptr;
        if (decorLoaded)
            free_decor();
        while (cam_select != nullptr)
            cam_select->Supprime(cam_select);
        while (liste_trigger != nullptr)
            liste_trigger->Supprime(liste_trigger);
        RechercheChemin.ErasePath();
        world = std::make_unique<test::Scenario>("decor " + code + "\n");
        ASSERT_TRUE(test::LoadDemoDecor(code, scene)) << code;
        world->Messages().ClearLines();
    }
    void TearDown() override
    {
        free_decor();
        world.reset();
        // The characters are gone: their types may go.
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }

    std::unique_ptr<test::Scenario> world;
    CDBDatabase scene;
};

class DemoWalk : public DecorWalk {
protected:
    void SetUp() override { Enter("CMI"); }

    // The hero, bound, in the camp and under the keys' control.
    void HeroInTheYard()
    {
        ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
        CPerso& hex = world->Perso("p_hex");
        hex.SetNameDecor("CMI");
        hex.SetActif(true);
        hex.SetPresent(true);
        ASSERT_NE(hex.GetType(), nullptr);
        ASSERT_TRUE(hex.GetType()->IsSquelette());
        ControlPerso("p_hex");
    }

    // The hero in the yard, put in its middle (pp_12cmi) facing the gate
    // (+z), `above` it.
    void HeroInTheMiddleOfTheYard(const V3& above = V3())
    {
        ASSERT_NO_FATAL_FAILURE(HeroInTheYard());
        ASSERT_TRUE(RechercheChemin.IsNodeExist("pp_12cmi"));
        C3DFrame start;
        start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition("pp_12cmi") + above);
        world->Perso("p_hex").Place(start);
    }
};

TEST_F(DemoWalk, TheHeroWalksThroughTheGate)
{
    // Binding happens when the character becomes present and active.
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheMiddleOfTheYard());
    CPerso& hex = world->Perso("p_hex");

    // The walk key (up) held for twelve seconds.
    constexpr int kFrames = 60 * 12;
    world->HoldKeys({109}, world->Frame(), kFrames);
    float offGround = 0.0f, widest = 0.0f;
    bool walked = false;
    for (int frame = 0; frame < kFrames; ++frame) {
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        const V3 p = At(hex);
        // The sand is at height 0 up to the landing stage.
        if (p[2] < 1850.0f)
            offGround = std::max(offGround, std::abs(p[1]));
        widest = std::max(widest, std::abs(p[0]));
        walked = walked || hex.GetCurrentState()->first == "marcher";
    }
    EXPECT_TRUE(walked);
    const V3 end = At(hex);
    // Out through the gap between x -150 and 150 of the wall at z 1000,
    // and on along the sand; never through the wall beside it.
    EXPECT_GT(end[2], 1100.0f) << end[0] << " " << end[2];
    EXPECT_LT(widest, 150.0f);
    // On the sand all the way, then up on the landing stage, a board 12
    // high from z 1900 (y grows downward).
    EXPECT_LT(offGround, 2.0f);
    ASSERT_GT(end[2], 1950.0f);
    EXPECT_NEAR(end[1], -12.0f, 1.5f);
    for (const std::string& line : world->Messages().Lines())
        EXPECT_EQ(line.find("Maximum de boucle"), std::string::npos) << line;
}

// Let go of at any moment of his stride, the hero stops where his feet
// are: no frame after the keys are released carries him further than a
// frame of the walk itself (a cycle cut short would put him where it ends,
// a stride on, in one frame), and he stands within half a second. Pressed
// from rest, the keys move him in the first frame.
TEST_F(DemoWalk, LetGoAtAnyMomentTheHeroStopsWhereHisFeetAre)
{
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheYard());
    CPerso& hex = world->Perso("p_hex");
    const auto pelvis = [&hex] {
        for (auto e = hex.GetSquelette().Begin(); e != hex.GetSquelette().End(); ++e)
            if (e->Name() == "bassin")
                return e->Frame().Translation(C3DFrame::World());
        return V3();
    };
    const auto across = [](const V3& a, const V3& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); };
    struct Gait {
        const char* name;
        std::initializer_list<int> keys;
        int stride;  // frames of two steps, the left foot's and the right's
    };
    // Up; up and shift; down.
    for (const Gait& gait : {Gait{"walk", {109}, 56}, Gait{"run", {109, 42}, 36}, Gait{"back", {114}, 56}}) {
        SCOPED_TRACE(gait.name);
        float frame = 0.0f, leap = 0.0f;
        int slowest = 0, latest = 0;
        for (int moving = 1; moving <= gait.stride + 1; ++moving) {
            C3DFrame start;
            start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition("pp_12cmi"));
            hex.Place(start);
            ASSERT_TRUE(GoPersoObjetEtat("p_hex", "pause", true));
            world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5 + moving % 11);
            // Held a frame at a time until he has moved for that many frames.
            V3 last = pelvis();
            int pressed = 0, moved = 0;
            for (; moved < moving && pressed < 120; ++pressed) {
                world->HoldKeys(gait.keys, world->Frame());
                world->Step([](CInterfaceMoteur*) { GerePerso(); });
                const float step = across(pelvis(), last);
                last = pelvis();
                if (moved > 0)
                    frame = std::max(frame, step);
                if (moved > 0 || step > 0.5f)
                    ++moved;
            }
            slowest = std::max(slowest, pressed - moved);
            for (int f = 0; f < 60 && !hex.IsAnimPause(); ++f) {
                world->Step([](CInterfaceMoteur*) { GerePerso(); });
                leap = std::max(leap, across(pelvis(), last));
                last = pelvis();
                latest = std::max(latest, f + 1);
            }
            ASSERT_TRUE(hex.IsAnimPause()) << "still going a second after the keys were let go of";
        }
        EXPECT_LE(leap, frame + 0.5f) << "a frame of the walk moves him " << frame;
        EXPECT_LE(latest, 31);
        EXPECT_EQ(slowest, 0) << "frames of the keys held before he moved";
    }
}

// Off the beach the hero wades into the shallow sea: his feet below the
// water's surface (y 0), on its bed, not on the water.
TEST_F(DemoWalk, TheHeroWadesInTheSeaNotOnIt)
{
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheYard());
    CPerso& hex = world->Perso("p_hex");
    // On the beach west of the landing stage, facing the sea (+z).
    C3DFrame start;
    start.Translation(C3DFrame::World(), V3(-700.0f, 0.0f, 2200.0f));
    hex.Place(start);
    constexpr int kFrames = 60 * 5;
    world->HoldKeys({109}, world->Frame(), kFrames);
    world->Step([](CInterfaceMoteur*) { GerePerso(); }, kFrames);
    const V3 end = At(hex);
    ASSERT_GT(end[2], 2600.0f) << "not in the sea";
    // Ankle-deep (y grows downward).
    EXPECT_GT(end[1], 5.0f);
    EXPECT_LT(end[1], 15.0f);
}

// Off an edge nothing but the fall's own animations carries a character
// down: dropped high above the yard, the hero falls all the way, lands on
// the sand and stands again, his keys his own.
TEST_F(DemoWalk, TheHeroDroppedAboveTheYardFallsAndLands)
{
    const ArchiveTypes archives;
    // Four hundred above the sand (y grows downward).
    ASSERT_NO_FATAL_FAILURE(HeroInTheMiddleOfTheYard(V3(0.0f, -400.0f, 0.0f)));
    CPerso& hex = world->Perso("p_hex");
    ASSERT_LT(At(hex)[1], -350.0f);

    std::set<std::string> states;
    float lowest = At(hex)[1];
    for (int frame = 0; frame < 60 * 6; ++frame) {
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        states.insert(hex.GetCurrentState()->first);
        // Never back up on the way down.
        EXPECT_GE(At(hex)[1], lowest - 1.0f) << "frame " << frame;
        lowest = std::max(lowest, At(hex)[1]);
    }
    EXPECT_TRUE(states.count("tomber")) << "never fell";
    EXPECT_TRUE(states.count("reception")) << "never landed";
    EXPECT_NEAR(At(hex)[1], 0.0f, 2.0f);
    EXPECT_EQ(hex.GetCurrentState()->first, "pause");
    for (const std::string& line : world->Messages().Lines())
        EXPECT_EQ(line.find("Maximum de boucle"), std::string::npos) << line;
}

// A figure laid dead lies on the ground where he was laid, cycle after
// cycle of the pose: the game folds the reference plate's pose into the
// body at each cycle's end, so a plate turned to lay him down would roll
// him over and over.
TEST_F(DemoWalk, TheHeroLaidDeadLiesStill)
{
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheMiddleOfTheYard());
    CPerso& hex = world->Perso("p_hex");
    ASSERT_TRUE(GoPersoObjetEtat("p_hex", "mort", true));
    world->Step([](CInterfaceMoteur*) { GerePerso(); });
    const V3 laid = At(hex);
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        ASSERT_EQ(hex.GetCurrentState()->first, "mort") << "frame " << frame;
        ASSERT_LT((At(hex) - laid).Length(), 2.0f) << "frame " << frame;
        // The body stays upright; the figure lies low (y grows downward).
        const V3 up = Transform(hex.GetPivotPrincipal()->Rotation(C3DFrame::World()), V3(0.0f, -1.0f, 0.0f));
        ASSERT_GT(-up[1], 0.99f) << "frame " << frame;
        for (auto e = hex.GetSquelette().Begin(); e != hex.GetSquelette().End(); ++e) {
            if (e->Name() == "tete") {
                ASSERT_GT(e->Frame().Translation(C3DFrame::World())[1], -40.0f) << "frame " << frame;
            }
        }
    }
}

// Seated, on a bench or handcuffed, the hero stands up as soon as the walk
// or back key is pressed, at any moment of his sitting pose: a tap of the
// key is enough.
TEST_F(DemoWalk, TheSeatedHeroStandsUpAtATapOfTheKeys)
{
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheMiddleOfTheYard());
    CPerso& hex = world->Perso("p_hex");
    struct Seat {
        const char* seated;
        const char* rising;
        const char* standing;
    };
    for (const Seat& seat : {Seat{"assis", "se lever", "pause"},
                             Seat{"pause assis menottes", "se lever menottes", "pause menottes"}})
        for (const int key : {109, 114})
            for (int wait = 1; wait < 90; wait += 7) {
                SCOPED_TRACE(testing::Message() << seat.seated << ", key " << key << " after " << wait << " frames");
                ASSERT_TRUE(GoPersoObjetEtat("p_hex", seat.seated, true));
                world->Step([](CInterfaceMoteur*) { GerePerso(); }, wait);
                ASSERT_EQ(hex.GetCurrentState()->first, seat.seated);
                world->HoldKeys({key}, world->Frame(), 2);
                world->Step([](CInterfaceMoteur*) { GerePerso(); }, 2);
                EXPECT_EQ(hex.GetCurrentState()->first, seat.rising);
                world->Step([](CInterfaceMoteur*) { GerePerso(); }, 60);
                EXPECT_EQ(hex.GetCurrentState()->first, seat.standing);
            }
}

// A gate guard who challenges the hero stands on guard, then turns to him
// (the turn is queued after the stance) and stays on guard while he turns.
TEST_F(DemoWalk, AGuardOnGuardTurnsToTheHeroInHisStance)
{
    const ArchiveTypes archives;
    ASSERT_NO_FATAL_FAILURE(HeroInTheMiddleOfTheYard());
    const V3 middle = RechercheChemin.GetRealNodePosition("pp_12cmi");
    for (const char* type : {"gpc", "gne", "spt"}) {
        SCOPED_TRACE(type);
        const std::string guard = std::string("p_") + type;
        ASSERT_TRUE(NouveauPerso(guard, type, true));
        CPerso& g = world->Perso(guard);
        g.SetNameDecor("CMI");
        g.SetActif(true);
        g.SetPresent(true);
        // Two metres to the hero's side, facing the gate as he does.
        C3DFrame post;
        post.Translation(C3DFrame::World(), middle + V3(200.0f, 0.0f, 0.0f));
        g.Place(post);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5);
        ASSERT_TRUE(SendPersoObjetCommande(guard, "Garde", 1, true));
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 90);
        ASSERT_EQ(g.GetCurrentState()->first, "en garde");
        EXPECT_FALSE(OrientePersoEntite(guard, "p_hex", 20, false));
        for (int frame = 0; frame < 60 * 5 && !g.liste_action.empty(); ++frame) {
            world->Step([](CInterfaceMoteur*) { GerePerso(); });
            ASSERT_EQ(g.GetCurrentState()->first, "en garde") << "frame " << frame;
        }
        EXPECT_TRUE(g.liste_action.empty()) << "the turn was never taken";
        EXPECT_TRUE(OrientePersoEntite(guard, "p_hex", 20, false)) << "does not face the hero";
        world->Messages().Verify();
    }
}

TEST_F(DemoWalk, TheHeroWalksToAWaypointByAI) { GoesToAWaypointByAI(*world, "hex"); }

// The camp's porter and the beach soldier have automata of their own over
// the hero's moves; the soldier runs back on his patrol.
TEST_F(DemoWalk, ThePorterWalksToAWaypointByAI) { GoesToAWaypointByAI(*world, "ppt"); }
TEST_F(DemoWalk, TheSoldierRunsToAWaypointByAI) { GoesToAWaypointByAI(*world, "spt", "Courir", "courir"); }
// The drugged cyclops of the island staggers where he is sent, not off the
// world with his back to it.
TEST_F(DemoWalk, TheDruggedCyclopsWalksToAWaypointByAI)
{
    GoesToAWaypointByAI(*world, "cyc", "Marcher", "marche pied gauche - marche pied droit drogu\xe9", "pause drogu\xe9");
}

// The porter's circuit, as the level code sends him round it: from the
// canteen (pp_01cmi) out through the north gate, its leaf shut as the
// episode leaves it, to the sack's place on the beach (pp_08cmi), and back
// with the sack in his hand. The path's points scatter round each
// waypoint: with several draws of the numbers he always comes through.
TEST_F(DemoWalk, ThePorterCarriesTheSackThroughTheGateToTheCanteen)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_ppt", "ppt", true));
    ASSERT_TRUE(NouvelObjet("x_pnecmi", "o_pne", true, false, true, false, false, false));
    ASSERT_TRUE(NouvelObjet("x_mar_port01", "o_mar", true, false, true, false, false, false));
    StopCollision("x_mar_port01");
    for (const char* entity : {"p_ppt", "x_pnecmi", "x_mar_port01"})
        Active(entity);
    // The decor read again, now that they exist: the gate takes its place.
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& porter = world->Perso("p_ppt");
    const CObjet* sack = IsObjet("x_mar_port01");
    ASSERT_NE(sack, nullptr);
    const auto walkTo = [&](const char* waypoint, bool carrying) {
        SCOPED_TRACE(waypoint);
        ASSERT_TRUE(VaPretEntite("p_ppt", waypoint, false, "Marcher", 10.0f, 10.0f, "", true, false, false));
        for (int frame = 0; frame < 60 * 60 && !porter.IsArrive(); ++frame) {
            world->Step([](CInterfaceMoteur*) { GerePerso(); });
            if (!carrying)
                continue;
            const std::string& state = porter.GetCurrentState()->first;
            ASSERT_NE(state.find(" sac"), std::string::npos) << "put the sack down, in " << state;
            ASSERT_LT((WorldPosition(*sack->GetPivotAction()) - At(porter)).Length(), 150.0f) << "the sack left him";
        }
        ASSERT_TRUE(porter.IsArrive()) << "held up at " << At(porter)[0] << "," << At(porter)[2];
        EXPECT_LT(Across(At(porter), RechercheChemin.GetRealNodePosition(waypoint)), 150.0f);
    };
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        host::Srand(seed);
        C3DFrame start;
        start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition("pp_01cmi"));
        porter.Place(start);
        ASSERT_TRUE(GoPersoObjetEtat("p_ppt", "pause", true));
        ASSERT_NO_FATAL_FAILURE(walkTo("pp_08cmi", false));
        ASSERT_TRUE(SendPersoObjetCommande("p_ppt", "Prendre", 1, false));
        for (int frame = 0; frame < 60 * 5 && porter.GetCurrentState()->first != "pause sac"; ++frame)
            world->Step([](CInterfaceMoteur*) { GerePerso(); });
        ASSERT_EQ(porter.GetCurrentState()->first, "pause sac");
        ASSERT_TRUE(Attache("x_mar_port01", "p_ppt", "mainG", true));
        ASSERT_NO_FATAL_FAILURE(walkTo("pp_01cmi", true));
        Dettache("x_mar_port01");
    }
}

// The port's hoist carries three slaves hung on its places with their
// place taken: each stands on the platform as he stands on the ground, not
// lying across it.
TEST_F(DemoWalk, TheHoistsSlavesStandOnItsPlaces)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_esc4", "ppt", true));
    ASSERT_TRUE(NouvelObjet("x_mc1", "mc1", true, false, true, false, false, false));
    for (const char* entity : {"p_esc4", "x_mc1"})
        Active(entity);
    CObjet& hoist = *IsObjet("x_mc1");
    hoist.SetNameDecor("CMI");
    hoist.SetPresent(true);
    world->Perso("p_esc4").SetNameDecor("CMI");
    world->Perso("p_esc4").SetPresent(true);
    C3DFrame start;
    start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition("pp_12cmi"));
    hoist.Place(start);
    CPerso& slave = world->Perso("p_esc4");
    ASSERT_TRUE(Place("pp_12cmi", "p_esc4"));
    // The axis of his own that points up (y points down) as he stands.
    const V3 worldUp(0.0f, -1.0f, 0.0f);
    const V3 ownUp = InverseTransform(slave.GetPivotPrincipal()->Rotation(C3DFrame::World()), worldUp);
    for (const char* place : {"x_esc1", "x_esc2", "x_esc3"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(Attache("p_esc4", "x_mc1", place, true));
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        const V3 up = Transform(slave.GetPivotPrincipal()->Rotation(C3DFrame::World()), ownUp);
        EXPECT_GT(up[0] * worldUp[0] + up[1] * worldUp[1] + up[2] * worldUp[2], 0.95f);
    }
    Dettache("p_esc4");
}

// A new game builds CMI with the hero not yet in any decor: CMI's doors
// load their neighbours while its instances are read, and the hero must
// take CMI's own place, not a neighbour's.
TEST_F(DemoWalk, TheHeroStartsInCMIAtItsOwnPlace)
{
    const ArchiveTypes archives;
    free_decor();
    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    CPerso& hex = world->Perso("p_hex");
    ASSERT_TRUE(hex.GetNameDecor().empty());
    // The door to CM2, whose scene places the hero too.
    new CTrigger(liste_trigger, "t_cmicm201", {}, C3DFrame::World(), 1, C3DFrame::World());
    ASSERT_TRUE(Load_Mesh_Decor());
    ASSERT_EQ(liste_decor.size(), 2u);
    EXPECT_EQ(hex.GetNameDecor(), "CMI");
    ASSERT_TRUE(hex.PossedeOrigine());
    const V3 origin = hex.GetOrigine().Translation(C3DFrame::World());
    const V3 at = hex.GetPivotPrincipal()->Translation(C3DFrame::World());
    EXPECT_LT((at - origin).Length(), 1.0f) << at[0] << "," << at[2] << " not " << origin[0] << "," << origin[2];
}

// The lotus-eaters' village (LOR) on the harness, its triggers built as the
// game builds them, and a villager of a type of the episode at a place.
class VillageWalk : public DecorWalk {
protected:
    void SetUp() override
    {
        Enter("LOR");
        test::BuildDemoTriggers(scene, "LOR");
    }

    CPerso& Villager(const std::string& name, const std::string& type, const V3& at, float facing = 0.0f)
    {
        EXPECT_TRUE(NouveauPerso(name, type, true));
        CPerso& p = world->Perso(name);
        p.SetNameDecor("LOR");
        p.SetActif(true);
        p.SetPresent(true);
        EXPECT_NE(p.GetType(), nullptr);
        C3DFrame start;
        start.Translation(C3DFrame::World(), at);
        start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), facing * 3.14159265f / 180.0f));
        p.Place(start);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5);
        return p;
    }

    // Steps until the character has arrived, or a minute and a half.
    void WalkOn(CPerso& p)
    {
        for (int frame = 0; frame < 60 * 90 && !p.IsArrive(); ++frame)
            world->Step([](CInterfaceMoteur*) { GerePerso(); });
        EXPECT_TRUE(p.IsArrive());
    }

    V3 TriggerAt(const std::string& name)
    {
        CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetTriggerName(name.c_str()) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t != nullptr ? t->frame.Translation(C3DFrame::World()) : V3();
    }
};

// The second lotus-eater walks each leg of his three triangles as the
// episode sends him, through the waypoint graph to the waypoint's own stop
// distance, and ends within the 150 that count a leg.
TEST_F(VillageWalk, TheSecondLotusEaterWalksTheLegsOfHisTriangles)
{
    const ArchiveTypes archives;
    const std::vector<std::vector<const char*>> triangles = {
        {"pp_27lor", "pp_30lor", "pp_21lor"}, {"pp_37lor", "pp_11lor", "pp_08lor"}, {"pp_01lor", "pp_23lor", "pp_38lor"}};
    CPerso& l2s = Villager("p_l2s", "l2s", RechercheChemin.GetRealNodePosition(triangles[0][0]));
    for (const auto& t : triangles)
        for (std::size_t i = 0; i < 3; ++i) {
            const char* to = t[(i + 1) % 3];
            SCOPED_TRACE(std::string(t[i]) + " to " + to);
            if (i == 0) {
                C3DFrame start;
                start.Translation(C3DFrame::World(), RechercheChemin.GetRealNodePosition(t[0]));
                l2s.Place(start);
            }
            ASSERT_TRUE(VaPretEntite("p_l2s", to, false, "Marcher", -1.0f, -1.0f, "", true, false, false));
            ASSERT_NO_FATAL_FAILURE(WalkOn(l2s));
            const V3 end = At(l2s), goal = RechercheChemin.GetRealNodePosition(to);
            EXPECT_LT(Across(end, goal), 150.0f) << end[0] << "," << end[2];
            EXPECT_NEAR(end[1], goal[1], 5.0f);
        }
    for (const std::string& line : world->Messages().Lines())
        EXPECT_EQ(line.find("Maximum de boucle"), std::string::npos) << line;
}

// The woman of the temple walks down its stairs to their foot and back up
// to the top in its hall, as the episode sends her: stopping within 100.
TEST_F(VillageWalk, TheWomanOfTheTempleWalksItsStairsBothWays)
{
    const ArchiveTypes archives;
    CPerso& lfs2 = Villager("p_lfs2", "lfs", V3(-1300.0f, -150.0f, 950.0f), 180.0f);
    for (const char* to : {"t_bas_temple_lor", "t_haut_temple_lor", "t_bas_temple_lor"}) {
        SCOPED_TRACE(to);
        ASSERT_TRUE(VaPretEntite("p_lfs2", to, false, "Marcher", 100.0f, -1.0f, "", true, true, true));
        ASSERT_NO_FATAL_FAILURE(WalkOn(lfs2));
        const V3 end = At(lfs2), goal = TriggerAt(to);
        EXPECT_LT(Across(end, goal), 130.0f) << end[0] << "," << end[2];
        EXPECT_NEAR(end[1], goal[1], 5.0f);
    }
}

// Twice through her chores (quarter turns, a step along the fountain's kerb
// and back, singing, gathering), the woman at the fountain stays where she
// fishes, on the square, out of the water.
TEST_F(VillageWalk, TheWomanAtTheFountainStaysAtHerPlace)
{
    const ArchiveTypes archives;
    const V3 place(-300.0f, 0.0f, -170.0f);
    CPerso& lfs = Villager("p_lfs", "lfs", place);
    const char* const kChores[] = {"Tourner \xe0 gauche", "Marcher", "Chante", "Tourner \xe0 droite",
                                   "Chante", "Cueillir", "Tourner \xe0 droite", "Marcher",
                                   "Tourner \xe0 gauche", "Chante", "Cueillir", "Chante"};
    float farthest = 0.0f;
    for (int round = 0; round < 2; ++round)
        for (const char* chore : kChores) {
            ASSERT_TRUE(SendPersoObjetCommande("p_lfs", chore, 1, false));
            for (int frame = 0; frame < 60 * 20 && !lfs.liste_action.empty(); ++frame) {
                world->Step([](CInterfaceMoteur*) { GerePerso(); });
                farthest = std::max(farthest, Across(At(lfs), place));
                ASSERT_NEAR(At(lfs)[1], 0.0f, 2.0f) << chore;
            }
            ASSERT_TRUE(lfs.liste_action.empty()) << chore << " never played";
        }
    // She walks a step along the kerb and comes back.
    EXPECT_GT(farthest, 60.0f);
    EXPECT_LT(farthest, 250.0f);
    EXPECT_LT(Across(At(lfs), place), 80.0f) << "her chores carried her off";
}

// The fountain's kerb is stepped over both ways: the hero walks in onto
// its bed, under the water, and out again onto the square.
TEST_F(VillageWalk, TheHeroStepsIntoTheFountainAndOutAgain)
{
    const ArchiveTypes archives;
    // North of the fountain's kerb (z 500), facing it (-z).
    CPerso& hex = Villager("p_hex", "hex", V3(-200.0f, 0.0f, 700.0f), 180.0f);
    ControlPerso("p_hex");
    const auto walk = [&](int frames) {
        world->HoldKeys({109}, world->Frame(), frames);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, frames + 40);
    };
    walk(150);
    ASSERT_LT(At(hex)[2], 420.0f) << "did not step in";
    EXPECT_NEAR(At(hex)[1], 10.0f, 2.0f) << "not on the bed";
    GoPersoObjetEtat("p_hex", "pause", true);
    C3DFrame back;
    back.Translation(C3DFrame::World(), At(hex));
    hex.Place(back);
    walk(150);
    EXPECT_GT(At(hex)[2], 560.0f) << "held in the fountain at " << At(hex)[2];
    EXPECT_NEAR(At(hex)[1], 0.0f, 2.0f);
}

// Walked off the headland's open stretch the hero falls onto the rocks
// below, into the cliff's trigger.
TEST_F(VillageWalk, TheHeroWalkedOffTheCliffFallsIntoItsTrigger)
{
    const ArchiveTypes archives;
    CPerso& hex = Villager("p_hex", "hex", V3(1600.0f, -300.0f, 300.0f), 90.0f);
    ControlPerso("p_hex");
    CTrigger* chute = liste_trigger->GetTriggerName("t_chute");
    ASSERT_NE(chute, nullptr);
    std::set<std::string> states;
    bool inside = false;
    constexpr int kFrames = 60 * 8;
    world->HoldKeys({109}, world->Frame(), kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        states.insert(hex.GetCurrentState()->first);
        inside = inside || DansTrigger("t_chute", "p_hex", "");
    }
    EXPECT_TRUE(states.count("tomber")) << "never fell";
    EXPECT_TRUE(inside) << "never in t_chute";
    EXPECT_NEAR(At(hex)[1], 250.0f, 5.0f) << "not on the rocks";
}

// Koppeas flees the beach of the island as the episode sends him, at a run
// from the wood's edge to the path into the undergrowth: the door takes him
// into that decor, where the episode waits for him.
class IslandWalk : public DecorWalk {
protected:
    void SetUp() override
    {
        Enter("IC1");
        test::BuildDemoTriggers(scene, "IC1");
    }
};

TEST_F(IslandWalk, KoppeasRunsFromTheBeachThroughTheDoorIntoTheUndergrowth)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_kop", "kop", true));
    CPerso& kop = world->Perso("p_kop");
    kop.SetNameDecor("IC1");
    kop.SetActif(true);
    kop.SetPresent(true);
    // From behind the hero he pushed onto the beach, with his collisions.
    ASSERT_TRUE(Place("t_place_koppeas", "p_kop"));
    RunCollision("p_kop");
    world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5);
    ASSERT_TRUE(VaPretEntite("p_kop", "t_ic1sub02", false, "Courir", -1.0f, -1.0f, "", true, false, false));
    int frame = 0;
    for (; frame < 60 * 30 && kop.GetNameDecor() == "IC1" && !kop.IsArrive(); ++frame)
        world->Step([](CInterfaceMoteur*) {
            GerePerso();
            GestionPortes();
        });
    EXPECT_EQ(kop.GetNameDecor(), "SUB") << "stopped at " << At(kop)[0] << "," << At(kop)[2] << " after " << frame;
}

// The episode's set-up on the village, made from the data's own types:
// every character and object of its tables, the water of seven recipients
// swapped for the drug's, the machine's holder up, the gorgon's bow in her
// hand, and the decor's places given to those it places. No error box.
TEST_F(VillageWalk, TheEpisodesSetUpMakesItsWorldWithoutAnError)
{
    const ArchiveTypes archives;
    const std::pair<const char*, const char*> cast[] = {
        {"p_hex", "hex"},   {"p_kr2", "kr1"},   {"p_l1s", "l1s"},   {"p_l2s", "l2s"},   {"p_lfs", "lfs"},
        {"p_lfs2", "lfs"},  {"p_kr1", "kr2"},   {"p_l1p", "l1p"},   {"p_ppm03", "l1p"}, {"p_ppf04", "lfp"},
        {"p_lfp", "lfp"},   {"p_ppm01", "l1p"}, {"p_ppm02", "l1p"}, {"p_ppf02", "lfp"}, {"p_l2p", "l1p"},
        {"p_ppm", "l1p"},   {"p_ppf03", "lfp"}, {"p_lfp01", "lfp"}, {"p_ppf", "lfp"},   {"p_ath", "ath"},
        {"p_gor", "gor"}};
    for (const auto& [name, type] : cast)
        ASSERT_TRUE(NouveauPerso(name, type, true)) << name;
    std::vector<std::pair<std::string, std::string>> things = {
        {"x_epee", "x_epe"},        {"x_lot", "fleur lotus3"},  {"x_lot01", "fleur lotus3"}, {"x_lot02", "fleur lotus1"},
        {"x_lot03", "fleur lotus2"}, {"x_lot04", "fleur lotus1"}, {"x_lotobj", "x_lot"},        {"x_mtl", "mtl"},
        {"x_glt", "x_glt"},         {"x_glt_mtl", "x_glt"},     {"x_fbe", "x_fbe"},          {"x_tis", "x_tis"},
        {"x_tis2", "x_tis"},        {"x_tis03", "x_tis"},       {"x_pot", "x_pot"},          {"x_stc", "x_stc"},
        {"x_ucp", "x_ucp"},         {"x_ucp2", "x_ucp"},        {"x_potp", "x_pot_eau"},     {"x_stcp", "x_stc_eau"},
        {"x_ucpp", "x_ucp_eau"},    {"x_ucp2p", "x_ucp_eau"},   {"x_potl1s", "x_po1"},       {"x_stcl1s", "x_st1"},
        {"x_ucpl1s", "x_uc1"},      {"x_ucp2l1s", "x_uc1"},     {"x_potpl1s", "x_po1_eau"},  {"x_stcpl1s", "x_st1_eau"},
        {"x_ucppl1s", "x_uc1_eau"}, {"x_ucp2pl1s", "x_uc1_eau"}, {"x_pdp", "x_pot_eau"},      {"x_pdm", "x_pot_eau"},
        {"x_pds", "x_pot_eau"},     {"x_jus", "x_jus"},         {"x_mik", "o_mik"},          {"x_ali", "o_ali"},
        {"x_cho", "cho"},           {"x_gai", "o_gai"},         {"x_cho2", "cho2"},          {"x_fog", "fog"},
        {"x_ara", "ara"},           {"x_bal", "bal"},           {"x_go2", "go2"},            {"x_go4", "go4"},
        {"x_go3", "go3"}};
    for (const char* own : {"x_boa", "x_bc1", "x_bgp", "x_bca", "x_bgd", "x_bcr", "x_bgr"})
        things.emplace_back(own, own);
    for (const char* arrow : {"x_fle", "x_fle1", "x_fle5", "x_fle10"})
        things.emplace_back(arrow, "fle");
    for (const char* arrow : {"x_flt", "x_flt1", "x_flt5", "x_flt10"})
        things.emplace_back(arrow, "x_flt");
    for (int i = 1; i <= 6; ++i)
        things.emplace_back("x_cai0" + std::to_string(i) + "pag", "o_cai");
    for (const auto& [name, type] : things)
        ASSERT_TRUE(NouvelObjet(name, type, true, false, true, false, false, false)) << name;
    for (const char* full : {"x_potpl1s", "x_stcpl1s", "x_ucppl1s", "x_ucp2pl1s", "x_pdp", "x_pdm", "x_pds", "x_jus"})
        EXPECT_TRUE(ChangeMap(full, "m_eau.TGA", "m_ea2.TGA")) << full << " wears no m_eau.TGA";
    for (const auto& [name, type] : cast)
        Active(name);
    for (const auto& [name, type] : things)
        Active(name);
    // The place's decor read again, now that they exist: each takes its place.
    ASSERT_TRUE(Load_Mesh_Decor());
    EXPECT_TRUE(GoPersoObjetEtat("x_mtl", "remonte pot stop", true));
    // The gorgon is in no decor yet: the bow is hers, shown when she is.
    MetEnMain("p_gor", "x_ara", "");
    EXPECT_EQ(world->Perso("p_gor").GetObjEnMain(), IsObjet("x_ara"));
    for (const char* placed : {"p_hex", "p_l1s", "p_l2s", "p_lfs", "p_lfs2", "p_kr1", "p_kr2"}) {
        EXPECT_EQ(world->Perso(placed).GetNameDecor(), "LOR") << placed;
        EXPECT_TRUE(world->Perso(placed).PossedeOrigine()) << placed;
    }
    world->Step([](CInterfaceMoteur*) { GerePerso(); }, 30);
    EXPECT_EQ(world->Perso("p_lfs").GetCurrentState()->first, "pause");
    world->Messages().Verify();
}

// The hero walks out from every waypoint of every decor of the demo data
// in eight directions, for as long as it takes to cross the decor: along
// the walls he meets, up to every edge of the ground he can reach. He never
// sinks below the decor's lowest ground: what he can walk to is ground, or
// closed off, or a door that takes him elsewhere.
class DemoEdges : public DecorWalk, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Enter(GetParam()); }
};

// An instance's world box, from its mesh turned and placed as it is.
void WorldBox(const CDBDatabase& db, const CDBInstance& i, V3& lo, V3& hi)
{
    lo = V3(1e30f, 1e30f, 1e30f), hi = V3(-1e30f, -1e30f, -1e30f);
    for (const V3& v : db.meshes.at(i.mesh).vertices) {
        const V3 w = Transform(i.rotation, v) + i.translation;
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], w[k]);
            hi[k] = std::max(hi[k], w[k]);
        }
    }
}

TEST_P(DemoEdges, TheHeroWalkedToEveryEdgeStaysOnTheGround)
{
    const std::string code = GetParam();
    const ArchiveTypes archives;
    // The decor's collision mesh in the world: its lowest point is the
    // lowest ground (y grows downward), its size how long a walk across
    // it takes.
    ASSERT_TRUE(scene.instances.count("Col_" + code));
    V3 lo, hi;
    WorldBox(scene, scene.instances.at("Col_" + code), lo, hi);
    const float lowest = hi[1];
    // The hero walks about 130 units a second.
    const int frames = 60 * (3 + int(std::max(hi[0] - lo[0], hi[2] - lo[2]) / 130.0f));

    std::vector<V3> starts;
    // The doors: the game sends the hero through one he stands in.
    std::vector<std::pair<V3, V3>> doors;
    for (const auto& [key, i] : scene.instances) {
        if (key.find("PP_") != std::string::npos)
            starts.push_back(i.translation);
        if (key.rfind("S_", 0) == 0) {
            doors.emplace_back();
            WorldBox(scene, i, doors.back().first, doors.back().second);
        }
    }
    ASSERT_FALSE(starts.empty());
    const auto inADoor = [&doors](const V3& feet) {
        return std::any_of(doors.begin(), doors.end(), [&feet](const std::pair<V3, V3>& d) {
            return feet[0] >= d.first[0] && feet[0] <= d.second[0] && feet[2] >= d.first[2] &&
                   feet[2] <= d.second[2] && feet[1] >= d.first[1] && feet[1] - 170.0f <= d.second[1];
        });
    };

    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    CPerso& hex = world->Perso("p_hex");
    hex.SetNameDecor(code);
    hex.SetActif(true);
    hex.SetPresent(true);
    ASSERT_NE(hex.GetType(), nullptr);
    ControlPerso("p_hex");

    for (const V3& from : starts)
        for (int heading = 0; heading < 8; ++heading) {
            SCOPED_TRACE(testing::Message() << "from " << from[0] << "," << from[2] << " heading " << 45 * heading);
            C3DFrame start;
            start.Translation(C3DFrame::World(), from);
            start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), float(heading) * 3.14159265f / 4.0f));
            hex.Place(start);
            // Put there afresh, as a script puts him: standing, the last
            // walk's end (on a stair far below, say) not taken for a fall.
            GoPersoObjetEtat("p_hex", "pause", true);
            RunCollision("p_hex");
            world->Step([](CInterfaceMoteur*) { GerePerso(); }, 30);
            // On the waypoint's ground, or on the mat or step it lies on or by.
            ASSERT_NEAR(At(hex)[1], from[1], 50.0f) << "does not stand where the walk starts";
            V3 last = At(hex), still = last;
            int stillSince = 0;
            for (int frame = 0; frame < frames; ++frame) {
                // The walk key, held a frame at a time so that a walk ends
                // with it let go.
                world->HoldKeys({109}, world->Frame());
                world->Step([](CInterfaceMoteur*) { GerePerso(); });
                const V3 at = At(hex);
                if (inADoor(at))
                    break;
                ASSERT_LT(at[1], lowest + 5.0f) << "fell off the ground at " << last[0] << "," << last[1] << ","
                                                << last[2] << " after " << frame << " frames";
                last = at;
                // Held by walls (three seconds in one place): the walk ends.
                if ((at - still).Length() > 30.0f) {
                    still = at;
                    stillSince = frame;
                } else if (frame - stillSince > 180) {
                    break;
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryDecor, DemoEdges,
                         ::testing::Values("ALE", "CM2", "CM3", "CMI", "MAH", "MON", "PDC", "QGN", "TME", "LOR", "LOI"));

// The market's stream (ALE) is waded across, the hero's feet in the water
// below its surface (y 0), on its bed; he climbs out on the far bank.
class MarketWalk : public DecorWalk {
protected:
    void SetUp() override { Enter("ALE"); }
};

TEST_F(MarketWalk, TheHeroWadesAcrossTheStreamNotOnIt)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    CPerso& hex = world->Perso("p_hex");
    hex.SetNameDecor("ALE");
    hex.SetActif(true);
    hex.SetPresent(true);
    ControlPerso("p_hex");
    // On the market's side, north of the stepping stones, facing the ruins (+x).
    C3DFrame start;
    start.Translation(C3DFrame::World(), V3(5400.0f, 0.0f, -1000.0f));
    start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), 3.14159265f / 2.0f));
    hex.Place(start);
    float deepest = 0.0f;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world->HoldKeys({109}, world->Frame());
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        // The water runs from x 5600 to 5800 (y grows downward).
        if (At(hex)[0] > 5630.0f && At(hex)[0] < 5770.0f)
            deepest = std::max(deepest, At(hex)[1]);
    }
    EXPECT_GT(deepest, 5.0f) << "walked on the water";
    EXPECT_LT(deepest, 15.0f);
    EXPECT_GT(At(hex)[0], 5850.0f) << "not across";
    EXPECT_NEAR(At(hex)[1], 0.0f, 1.0f) << "not up on the far bank";
}

// Each door and gate of the first episode, opened by its action or put
// back open as a saved game puts it (the camp's north gate, which nobody
// opens, as it stands): walked through its middle, the hero comes through
// into the door that takes him on, or out of the gate, and no frame
// carries him further than a frame of his walk.
struct DoorWay {
    const char* decor;
    const char* door;  // the leaf, an object
    const char* model;
    bool open;
    float x, z, facing;  // where he starts and the way he walks
    const char* into;    // the door (S_) or trigger (T_) he walks into
};

void PrintTo(const DoorWay& way, std::ostream* out) { *out << way.decor << " " << way.door; }

class DemoDoors : public DecorWalk, public ::testing::WithParamInterface<DoorWay> {
protected:
    void SetUp() override { Enter(GetParam().decor); }
};

TEST_P(DemoDoors, WalkedThroughItsMiddleTheDoorLetsTheHeroPass)
{
    const DoorWay& way = GetParam();
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    ASSERT_TRUE(NouvelObjet(way.door, way.model, true, false, true, false, false, false));
    Active(way.door);
    // The decor read again, now that they exist: the leaf takes its place.
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& hex = world->Perso("p_hex");
    hex.SetNameDecor(way.decor);
    hex.SetActif(true);
    hex.SetPresent(true);
    ControlPerso("p_hex");
    ASSERT_TRUE(scene.instances.count(way.into)) << way.into;
    V3 lo, hi;
    WorldBox(scene, scene.instances.at(way.into), lo, hi);
    const auto inside = [&lo, &hi](const V3& p) {
        return p[0] >= lo[0] && p[0] <= hi[0] && p[2] >= lo[2] && p[2] <= hi[2];
    };
    const auto level = [](CInterfaceMoteur*) {
        GereObjet();
        GerePerso();
    };
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "put back open" : "opened");
        ASSERT_TRUE(GoPersoObjetEtat(way.door, "closed", true));
        C3DFrame start;
        start.Translation(C3DFrame::World(), V3(way.x, 0.0f, way.z));
        start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), way.facing * 3.14159265f / 180.0f));
        hex.Place(start);
        ASSERT_TRUE(GoPersoObjetEtat("p_hex", "pause", true));
        RunCollision("p_hex");
        if (way.open && loaded) {
            ASSERT_TRUE(GoPersoObjetEtat(way.door, "ouverte", true));
        } else if (way.open) {
            ASSERT_TRUE(SendPersoObjetCommande(way.door, "Action", 1, false));
        }
        world->Step(level, 120);
        if (way.open) {
            ASSERT_EQ(IsObjet(way.door)->GetCurrentAnim(), "ouverte");
        }
        V3 last = At(hex);
        float frame = 0.0f;
        bool through = false;
        for (int f = 0; f < 60 * 8 && !through; ++f) {
            world->HoldKeys({109}, world->Frame());
            world->Step(level);
            frame = std::max(frame, Across(At(hex), last));
            last = At(hex);
            through = inside(last);
        }
        EXPECT_TRUE(through) << "held up at " << last[0] << "," << last[2];
        // A frame of the walk is 2.5 at most.
        EXPECT_LT(frame, 5.0f) << "a push";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Episode1, DemoDoors,
    ::testing::Values(DoorWay{"CMI", "x_pnecmi", "o_pne", false, 0, 1500, 180, "T_CMI_PORTE"},
                      DoorWay{"CMI", "x_pnecmi", "o_pne", false, 0, 500, 0, "T_pass\xe9_a_cot\xe9"},
                      DoorWay{"CMI", "x_pqgcmi", "o_pqg2", true, -950, -600, -90, "S_CMIQGN01"},
                      DoorWay{"CM2", "x_pnecm2", "o_pne", true, 0, -2700, 180, "T_FIN_DE_LEPISODE"},
                      DoorWay{"CM2", "x_pqgcm2", "o_pqg2", true, -600, -2500, -90, "S_CM2QGN01"},
                      DoorWay{"CM2", "x_popcm2", "o_pop2", true, 560, -2700, 90, "S_CM2PDC01"},
                      DoorWay{"CM3", "x_pnecm3", "o_pne", true, 3300, -2000, 90, "S_CM3ALE01"},
                      DoorWay{"CM3", "x_pqgcm3", "o_pqg2", true, 1450, -2000, -90, "S_CM3QGN01"},
                      DoorWay{"ALE", "x_pneale", "o_pne2", true, 3900, -2000, -90, "S_ALECM301"},
                      DoorWay{"QGN", "x_pqgqgn", "o_pqg", true, -4600, 0, 90, "S_QGNCMI01"},
                      DoorWay{"PDC", "x_poppdc", "o_pop", true, -5400, -2700, 90, "S_PDCCM201"}),
    [](const ::testing::TestParamInfo<DoorWay>& info) {
        return std::string(info.param.decor) + "_" + info.param.door + (info.index == 1 ? "_out" : "");
    });

// Down from the prison's roof without the disguise, the hero lets Koppeas
// out by the prison's door, from wherever before it the action key opens
// it: he steps back as the door opens, Koppeas comes out beside him, and
// all along he stays out of the gate guard's reach (the guard takes a
// hero without the disguise within 400 of him).
class PrisonYard : public DecorWalk {
protected:
    void SetUp() override
    {
        Enter("CM2");
        test::BuildDemoTriggers(scene, "CM2");
    }
};

TEST_F(PrisonYard, LettingKoppeasOutLeavesTheHeroOutOfTheGuardsReach)
{
    const ArchiveTypes archives;
    for (const auto& [name, type] : {std::pair{"p_hex", "hex"}, std::pair{"p_kop", "kop"}, std::pair{"p_gne", "gne"}})
        ASSERT_TRUE(NouveauPerso(name, type, true)) << name;
    for (const auto& [name, type] : {std::pair{"x_popcm2", "o_pop2"}, std::pair{"x_poppdc", "o_pop"},
                                     std::pair{"x_pqgcm2", "o_pqg2"}, std::pair{"x_bou", "x_bou"}}) {
        ASSERT_TRUE(NouvelObjet(name, type, true, false, true, false, false, false)) << name;
        Active(name);
    }
    for (const char* name : {"p_hex", "p_kop", "p_gne"})
        Active(name);
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& hex = world->Perso("p_hex");
    ControlPerso("p_hex");
    world->Perso("p_kop").SetNameDecor("PDC");
    ASSERT_TRUE(Place("t_cm2_gne", "p_gne", "", V3()));
    CPerso& guard = world->Perso("p_gne");
    const auto level = [](CInterfaceMoteur* interf) {
        EvenementCM2(interf);
        GereObjet();
        GerePerso();
    };
    // The door's leaf stands at x 700, the hero before it, facing it.
    int opened = 0;
    for (float x = 480.0f; x <= 680.0f; x += 20.0f) {
        SCOPED_TRACE(testing::Message() << "opened from " << x);
        InterfaceMoteur.etat_kopeas = 10;
        world->Perso("p_kop").SetNameDecor("PDC");
        ASSERT_TRUE(GoPersoObjetEtat("x_popcm2", "closed", true));
        C3DFrame before;
        before.Translation(C3DFrame::World(), V3(x, 0.0f, -2700.0f));
        before.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), 3.14159265f / 2.0f));
        hex.Place(before);
        ASSERT_TRUE(GoPersoObjetEtat("p_hex", "pause", true));
        RunCollision("p_hex");
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 10);
        world->HoldKeys({57}, world->Frame(), 2);
        float nearest = 1e9f;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            world->Step(level);
            nearest = std::min(nearest, Across(At(hex), At(guard)));
        }
        if (InterfaceMoteur.etat_kopeas != 11)
            continue;
        ++opened;
        EXPECT_EQ(world->Perso("p_kop").GetNameDecor(), "CM2") << "Koppeas did not come out";
        EXPECT_GT(nearest, 400.0f);
    }
    EXPECT_GT(opened, 3);
    world->Messages().Verify();
}

// The way out of mission 2's trident room: once the clock has turned, its
// door opens and the hero walks from before the clock, past it, behind it.
INSTANTIATE_TEST_SUITE_P(
    Mission2Trials, DemoDoors,
    ::testing::Values(DoorWay{"EP1", "x_prt01", "PorteSortieTrident", true, 0, 750, 0, "T_derriere_horloge"}),
    [](const ::testing::TestParamInfo<DoorWay>& info) {
        return std::string(info.param.decor) + "_" + info.param.door;
    });

// The AI starts a walk by queueing a turn towards its first aim point, and a
// dialogue turns its speakers the same way. From every state a demo
// character can walk from, the turn must be taken on the way its default
// edges lead, before a state that rests in itself: there the game drops a
// command it cannot take. A seated or handcuffed stance is left by its own
// commands before a walk (a turn state would end it unasked); a guard on
// guard turns in his stance.
TEST(DemoWalkAutomata, EveryStateAWalkStartsFromTakesTheTurns)
{
    const char* const kTypes[] = {"acn", "che", "dea", "det", "for", "gne", "gpc", "hak", "hex", "kop", "mer",
                                  "mik", "mot", "mpt", "nat", "ppt", "pra", "sfc", "spt", "vra", "kr1", "kr2",
                                  "l1s", "l2s", "lfs", "l1p", "lfp", "l2p", "ath", "gor"};
    const std::set<std::string> kStances = {"assis", "pause assis menottes", "vol pied gauche"};
    const int walk = CInterfaceMoteur::GetCodeCommande("Marcher");
    int checked = 0;
    for (const char* type : kTypes) {
        std::string text;
        if (!test::ReadBuiltEntry("Automate", std::string("Auto_per\\") + type + ".aut", text))
            continue;
        CStateAutomata automata;
        for (const SAutStatement& s : ReadAutomate(text.c_str(), 2))
            if (s.kind != SAutStatement::header)
                InsertStatement(automata, s, s.state);
        for (CStateIterator from = automata.Begin(); from != automata.End(); ++from) {
            const CStateIterator walked = Transition(automata, from, walk);
            if (walked == automata.End() || walked == from || kStances.count(from->first))
                continue;
            ++checked;
            for (const char* turn : {"Tourner à gauche", "Tourner à droite"}) {
                EXPECT_TRUE(test::TakesTurn(automata, from, CInterfaceMoteur::GetCodeCommande(turn))) << type << ": \"" << from->first << "\" drops " << turn;
            }
        }
    }
    EXPECT_GT(checked, 40);
}


// Mission 2's tile floor as the game measures it: the 36 tiles and the
// three statues made and put in their places by the decor, the hero stood
// on each tile's middle finds that tile, and no other, within the 110 its
// line plays at, and a statue's right tile within the 150 an answer takes
// only when he stands on it; stood between a statue and the floor, he is
// within the statue's radius and no tile is near him, so that speaking to
// it sinks nothing.
class TileFloor : public DecorWalk {
protected:
    void SetUp() override { Enter("EPR"); }

    std::string Tile(int n)
    {
        char name[8];
        std::snprintf(name, sizeof name, "x_d%02d", n);
        return name;
    }
    V3 Where(const std::string& name) { return IsObjet(name)->GetPivotPrincipal()->Translation(C3DFrame::World()); }
    void StandAt(CPerso& hex, const V3& at)
    {
        C3DFrame start;
        start.Translation(C3DFrame::World(), V3(at[0], 0.0f, at[2]));
        hex.Place(start);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 2);
    }
};

TEST_F(TileFloor, TheGameFindsTheTileStoodOnAloneAndEachStatueHeardWhereNoTileIsNear)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    for (int n = 1; n <= 36; ++n)
        ASSERT_TRUE(NouvelObjet(Tile(n), Tile(n), true, false, true, false, false, false)) << n;
    const std::pair<const char*, const char*> statues[] = {{"x_st1", "x_sta1"}, {"x_st2", "x_st2"}, {"x_st3", "x_st3"}};
    for (const auto& [statue, model] : statues)
        ASSERT_TRUE(NouvelObjet(statue, model, true, false, true, false, false, false)) << statue;
    for (int n = 1; n <= 36; ++n)
        Active(Tile(n));
    for (const auto& [statue, model] : statues) {
        Active(statue);
        StopCollision(statue);
        RunCollisionPerso(statue);
    }
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& hex = world->Perso("p_hex");
    hex.SetNameDecor("EPR");
    hex.SetActif(true);
    hex.SetPresent(true);
    ControlPerso("p_hex");
    // Each statue's right tile and the radius it hears the hero within.
    const struct {
        const char* statue;
        int right;
        float talk;
    } turns[] = {{"x_st1", 34, 300.0f}, {"x_st2", 29, 200.0f}, {"x_st3", 20, 300.0f}};
    for (int n = 1; n <= 36; ++n) {
        StandAt(hex, Where(Tile(n)));
        for (int other = 1; other <= 36; ++other)
            EXPECT_EQ(Distance("p_hex", Tile(other)) < 110.0f, other == n) << "on " << n << ", " << other;
        for (const auto& t : turns)
            EXPECT_EQ(Distance("p_hex", Tile(t.right)) < 150.0f, n == t.right) << t.statue << " on " << n;
    }
    const V3 middle = (Where(Tile(1)) + Where(Tile(36))) * 0.5f;
    for (const auto& t : turns) {
        // From the statue a body's width and a step toward the floor.
        const V3 statue = Where(t.statue), toward = (middle - statue) * (1.0f / Across(middle, statue));
        StandAt(hex, statue + toward * 110.0f);
        EXPECT_LT(Distance("p_hex", t.statue), t.talk) << t.statue;
        for (int n = 1; n <= 36; ++n)
            EXPECT_GT(Distance("p_hex", Tile(n)), 110.0f) << t.statue << " by " << n;
    }
}

// Where the trials' code tests the hero, the game finds him there: stood
// at each place of the table, he is inside the trigger or not, before the
// clock or not, within the 300 the gorgon's head reaches and in sight of
// Ulysse or not, as the trials need.
struct TrialStand {
    float x, z, facing;
    const char* test;  // "in" a trigger, "before" an entity, "shows" the head to one
    const char* name;
    bool expected;
};
struct TrialHall {
    const char* decor;
    std::vector<std::pair<std::string, std::string>> made;  // entity, model (characters p_)
    std::vector<TrialStand> stands;
};

void PrintTo(const TrialHall& hall, std::ostream* out) { *out << hall.decor; }

class TrialHalls : public DecorWalk, public ::testing::WithParamInterface<TrialHall> {
protected:
    void SetUp() override
    {
        Enter(GetParam().decor);
        test::BuildDemoTriggers(scene, GetParam().decor);
    }
};

TEST_P(TrialHalls, TheHeroIsFoundWhereTheTrialsLookForHim)
{
    const TrialHall& hall = GetParam();
    const ArchiveTypes archives;
    ASSERT_TRUE(NouveauPerso("p_hex", "hex", true));
    for (const auto& [name, model] : hall.made) {
        if (name.rfind("p_", 0) == 0)
            ASSERT_TRUE(NouveauPerso(name, model, true)) << name;
        else
            ASSERT_TRUE(NouvelObjet(name, model, true, false, true, false, false, false)) << name;
        Active(name);
    }
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& hex = world->Perso("p_hex");
    hex.SetNameDecor(hall.decor);
    hex.SetActif(true);
    hex.SetPresent(true);
    ControlPerso("p_hex");
    for (const TrialStand& t : hall.stands) {
        C3DFrame start;
        start.Translation(C3DFrame::World(), V3(t.x, 0.0f, t.z));
        start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), t.facing * 3.14159265f / 180.0f));
        hex.Place(start);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 2);
        const std::string test = t.test;
        bool found = false;
        if (test == "in")
            found = DansTrigger(t.name, "p_hex");
        else if (test == "before")
            found = IsDevant("p_hex", t.name, 60.0f, 0.0f);
        else if (test == "shows")
            found = IsVisible("p_hex", t.name) && IsVisible(t.name, "p_hex") && Distance("p_hex", t.name) < 300.0f;
        else
            ADD_FAILURE() << "no test " << test;
        EXPECT_EQ(found, t.expected) << "at " << t.x << "," << t.z << ": " << test << " " << t.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mission2Trials, TrialHalls,
    ::testing::Values(
        // The trident room: nothing pierces him where he comes in or on the
        // flagstone, nor over a trident at rest in its slot (only its
        // strike does); the trench does; before the
        // clock he reaches its lever in the exit area; beside the clock,
        // in the doorway, he is behind it.
        TrialHall{"EP1",
                  {{"x_mop", "Horloge"}},
                  {{0, -1450, 0, "in", "t_trid01", false},      {0, -1450, 0, "in", "t_dalle_doc", false},
                   {0, -880, 0, "in", "t_dalle_doc", true},      {0, -880, 0, "in", "t_trid01", false},
                   {0, -550, 0, "in", "t_trid01", false},         {-350, -150, 0, "in", "t_trid02", false},
                   {350, -150, 0, "in", "t_trid03", false},       {0, 250, 0, "in", "t_trid04", false},
                   {-400, 550, 0, "in", "t_trid05", false},       {680, 0, 0, "in", "t_transperced", true},
                   {0, -150, 0, "in", "t_trid02", false},        {0, -150, 0, "in", "t_trid03", false},
                   {0, 740, 0, "before", "x_mop", true},         {0, 740, 180, "before", "x_mop", false},
                   {0, 740, 0, "in", "t_face_trid05", true},     {0, 740, 0, "in", "t_face_trid04", false},
                   {0, 500, 0, "in", "t_face_trid04", true},     {125, 1000, 0, "in", "t_derriere_horloge", true},
                   {0, 740, 0, "in", "t_derriere_horloge", false}}},
        // The tile floor: the way out and the god's place, not where the
        // hero comes in.
        TrialHall{"EPR",
                  {},
                  {{0, -1300, 0, "in", "t_sortie_epr", false},
                   {0, 1800, 0, "in", "t_sortie_epr", true},
                   {0, 1200, 0, "in", "t_palais_pos", true},
                   {0, -1300, 0, "in", "t_palais_pos", false}}},
        // Ulysse's hall: the meeting band, the place he drinks from;
        // Ulysse out of the head's reach from the door, within it and in
        // sight once the hero has crossed the room.
        TrialHall{"SLU",
                  {{"p_uly", "uly"}},
                  {{0, -1000, 0, "in", "t_declanche_dialogue", false},
                   {0, 275, 0, "in", "t_declanche_dialogue", true},
                   {400, 570, 0, "in", "t_boire_slu", true},
                   {0, -1000, 0, "shows", "p_uly", false},
                   {0, 850, 0, "shows", "p_uly", true}}}),
    [](const ::testing::TestParamInfo<TrialHall>& info) { return std::string(info.param.decor); });

// The moves the trials send and wait for, played by the game on the data's
// own types in their halls: each ends, flipping the flag it was sent with
// once and leaving nothing queued (the tile floor waits for a statue's
// queue to empty), passes the state the trial watches for on the way, and
// rests where the trial goes on. A statue told to sink again while down
// takes the order and empties its queue again.
struct TrialMove {
    const char* decor;
    const char* entity;
    const char* model;
    const char* from;  // the state it is put in first, or "" for its own first
    std::vector<const char*> commands;
    const char* seen;  // a state it passes, or ""
    const char* rest;
};

void PrintTo(const TrialMove& move, std::ostream* out) { *out << move.decor << " " << move.entity; }

class TrialMoves : public DecorWalk, public ::testing::WithParamInterface<TrialMove> {
protected:
    void SetUp() override { Enter(GetParam().decor); }
};

TEST_P(TrialMoves, EachMoveEndsFlipsItsFlagAndRestsWhereTheTrialGoesOn)
{
    const TrialMove& move = GetParam();
    const ArchiveTypes archives;
    const bool perso = std::string(move.entity).rfind("p_", 0) == 0;
    if (perso) {
        ASSERT_TRUE(NouveauPerso(move.entity, move.model, true));
        CPerso& p = world->Perso(move.entity);
        p.SetNameDecor(move.decor);
        p.SetActif(true);
        p.SetPresent(true);
        RunIa(move.entity);
    } else {
        ASSERT_TRUE(NouvelObjet(move.entity, move.model, true, false, true, false, false, false));
        Active(move.entity);
        StopCollision(move.entity);
    }
    ASSERT_TRUE(Load_Mesh_Decor());
    const auto state = [&] {
        if (perso)
            return std::string(IsPerso(move.entity)->GetCurrentAnim());
        return std::string(IsObjet(move.entity)->GetCurrentAnim());
    };
    const auto level = [](CInterfaceMoteur*) {
        GereObjet();
        GerePerso();
    };
    if (*move.from != '\0') {
        ASSERT_TRUE(GoPersoObjetEtat(move.entity, move.from, true));
    }
    world->Step(level, 5);
    bool seen = *move.seen == '\0';
    for (const char* command : move.commands) {
        SCOPED_TRACE(command);
        bool flag = false;
        ASSERT_TRUE(SendPersoObjetCommande(move.entity, command, 1, true, "", "", "", "", "", "", &flag));
        int flips = 0;
        bool last = flag;
        for (int frame = 0; frame < 60 * 10 && (flips == 0 || PossedePersoObjetCommande(move.entity)); ++frame) {
            world->Step(level);
            seen = seen || state() == move.seen;
            flips += flag != last;
            last = flag;
        }
        EXPECT_EQ(flips, 1) << "now " << state();
        EXPECT_FALSE(PossedePersoObjetCommande(move.entity)) << "now " << state();
    }
    world->Step(level, 60 * 3);
    EXPECT_TRUE(seen) << move.seen;
    EXPECT_EQ(state(), move.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Mission2Trials, TrialMoves,
    ::testing::Values(TrialMove{"EP1", "x_trg01", "tridentBig", "start", {"Sort", "Sort"}, "sort", "start"},
                      TrialMove{"EP1", "x_prt02", "PorteEntreeTrident", "opened", {"Action"}, "ferme", "closed"},
                      TrialMove{"EP1", "x_prt01", "PorteSortieTrident", "", {"Action"}, "ouvre", "ouverte"},
                      TrialMove{"EP1", "x_mop", "Horloge", "", {"TourneDroite", "TourneDroite"}, "tourne", "start"},
                      TrialMove{"EP1", "p_hex", "hex", "pause", {"Prendre debout"}, "prendre debout", "pause"},
                      TrialMove{"EP1", "p_hex", "hex", "pause", {"Meurt fleche"}, "meurt fleche", "mort fleche"},
                      TrialMove{"EPR", "x_st1", "x_sta1", "", {"Descend", "Descend"}, "enfonce", "statue descend stop"},
                      TrialMove{"EPR", "x_st2", "x_st2", "", {"Descend"}, "enfonce", "statue descend stop"},
                      TrialMove{"EPR", "x_st3", "x_st3", "", {"Descend"}, "enfonce", "statue descend stop"},
                      TrialMove{"EPR", "x_d34", "x_d34", "", {"Descend"}, "descend", "dalle descend stop"},
                      TrialMove{"SLU", "p_uly", "uly", "pause mur", {"Se lever"}, "se lever", "pause"},
                      TrialMove{"SLU", "p_hex", "hex", "pause", {"Montre tete"}, "montre cycle tete", "pause"},
                      TrialMove{"SLU", "p_hex", "hex", "pause", {"Boire"}, "boire - pause", "pause"},
                      TrialMove{"SLU", "p_uly", "uly", "pause", {"Combattre"}, "combattre", "pause"}),
    [](const ::testing::TestParamInfo<TrialMove>& info) {
        return std::string(info.param.decor) + "_" + info.param.entity + "_" + std::to_string(info.index);
    });

// Ulysse's hall walked by the AI as the trial sends its people: the hero
// taken to the place he drinks at, facing the cup, stops there at rest;
// Ulysse, seated against the wall, gets up and pursues the hero across the
// room to within his reach.
class UlyssesHall : public DecorWalk {
protected:
    void SetUp() override
    {
        Enter("SLU");
        test::BuildDemoTriggers(scene, "SLU");
    }
    CPerso& Standing(const char* name, const char* type, const V3& at, float facing)
    {
        EXPECT_TRUE(NouveauPerso(name, type, true));
        CPerso& p = world->Perso(name);
        p.SetNameDecor("SLU");
        p.SetActif(true);
        p.SetPresent(true);
        C3DFrame start;
        start.Translation(C3DFrame::World(), at);
        start.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), facing * 3.14159265f / 180.0f));
        p.Place(start);
        world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5);
        return p;
    }
    V3 Middle(const std::string& trigger)
    {
        CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetTriggerName(trigger.c_str()) : nullptr;
        EXPECT_NE(t, nullptr) << trigger;
        return t != nullptr ? t->frame.Translation(C3DFrame::World()) : V3();
    }
};

TEST_F(UlyssesHall, TheHeroIsTakenToTheCupAndUlyssePursuesHim)
{
    const ArchiveTypes archives;
    ASSERT_TRUE(NouvelObjet("x_boire", "o_vvv", true, false, true, false, false, false));
    Active("x_boire");
    StopCollision("x_boire");
    // The decor read again, now that the cup exists: it takes its place.
    ASSERT_TRUE(Load_Mesh_Decor());
    CPerso& hex = Standing("p_hex", "hex", V3(0.0f, 0.0f, -1000.0f), 0.0f);
    RunIa("p_hex");
    ASSERT_TRUE(VaPretEntite("p_hex", "t_boire_slu", false, "Marcher", 50.0f, -1.0f, "x_boire", true, false, false));
    for (int frame = 0; frame < 60 * 60 && IsEnDeplacement("p_hex"); ++frame)
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
    world->Step([](CInterfaceMoteur*) { GerePerso(); }, 60);
    EXPECT_FALSE(IsEnDeplacement("p_hex"));
    EXPECT_EQ(GetPersoAnim("p_hex"), "pause");
    EXPECT_LT(Across(At(hex), Middle("t_boire_slu")), 120.0f) << At(hex)[0] << "," << At(hex)[2];
    EXPECT_NEAR(At(hex)[1], 0.0f, 2.0f);

    // The hero flees to the south-west corner; Ulysse comes after him.
    StopIa("p_hex");
    C3DFrame corner;
    corner.Translation(C3DFrame::World(), V3(-800.0f, 0.0f, -1000.0f));
    hex.Place(corner);
    CPerso& ulysse = Standing("p_uly", "uly", V3(0.0f, 0.0f, 1080.0f), 180.0f);
    ASSERT_TRUE(GoPersoObjetEtat("p_uly", "pause mur", true));
    world->Step([](CInterfaceMoteur*) { GerePerso(); }, 5);
    RunIa("p_uly");
    ASSERT_TRUE(VaPretEntite("p_uly", "p_hex", true, "Marcher", 100.0f, -1.0f, "p_hex", true, false, false));
    std::set<std::string> states;
    float nearest = 1e9f;
    for (int frame = 0; frame < 60 * 60 && nearest > 150.0f; ++frame) {
        world->Step([](CInterfaceMoteur*) { GerePerso(); });
        states.insert(ulysse.GetCurrentAnim());
        nearest = std::min(nearest, Distance("p_uly", "p_hex"));
    }
    EXPECT_TRUE(states.count("se lever")) << "never got up";
    EXPECT_LE(nearest, 150.0f) << "stayed at " << At(ulysse)[0] << "," << At(ulysse)[2];
}

} // namespace
