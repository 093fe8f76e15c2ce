/*
 * Checks placing, changing decor, measuring routes and starting or stopping walks by entity name.
 * Route lengths come from the waypoint graph in the global RechercheChemin, which the world text
 * fills; the walk functions are checked through their console lines and the character's movement
 * flags. Expected positions and lengths are computed from the coordinates in the world text, so
 * changing a coordinate there changes the expected numbers too.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

// Three waypoints in a row, the middle one high above the others.
constexpr const char* kWorld = R"(
decor PAG FOR
waypoint pp_00pag 0 0 0
waypoint pp_01pag 100 -200 0
waypoint pp_02pag 200 0 0
link pp_00pag pp_01pag
link pp_01pag pp_02pag
trigger t_sortie PAG 240 -10 -10 260 10 10
trigger t_libre PAG -10 -10 -10 10 10 10
camera c_01 1 0 -200 400
perso p_hex hex PAG 60 0 0 origine
perso p_garde garde PAG 0 0 -300 radius 30
objet x_coffre coffre PAG 0 0 -100 origine
objet x_pierre pierre PAG 0 0 -50
)";

V3 WorldPos(const C3DFrame* frame) { return frame->Translation(C3DFrame::World()); }

TEST(MetAPlat, KeepsTheHeading)
{
    test::Scenario world(kWorld);
    C3DFrame* coffre = world.Objet("x_coffre").GetPivotPrincipal();
    // Tilts the chest first, so that there is something to level while its heading is kept.
    coffre->Rotation(C3DFrame::World(), Vezaziz::CQuaternion(0.4f, 0.3f, 0.0f));
    const V3 before = Vezaziz::Transform(coffre->Rotation(C3DFrame::World()), V3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(MetAPlat("x_coffre"));
    const V3 after = Vezaziz::Transform(coffre->Rotation(C3DFrame::World()), V3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(after[1], 0.0f, 1e-5f);
    // This is the cross product of the two headings on the ground plane, and zero means they are
    // parallel. That would also hold for a half turn, which the positive dot product on the next
    // line rules out.
    EXPECT_NEAR(after[0] * before[2] - after[2] * before[0], 0.0f, 1e-5f);
    EXPECT_GT(after[0] * before[0] + after[2] * before[2], 0.0f);
    const V3 up = Vezaziz::Transform(coffre->Rotation(C3DFrame::World()), V3(0.0f, 1.0f, 0.0f));
    // The absolute value accepts a vertical axis pointing either way.
    EXPECT_NEAR(std::fabs(up[1]), 1.0f, 1e-5f);
}

TEST(ReplaceOrigine, PutsBackWhatHasAnOrigin)
{
    test::Scenario world(kWorld);
    // Moved to 500 first, so that finding it at 60 again proves the return to its origin.
    world.Perso("p_hex").GetPivotPrincipal()->Translation(C3DFrame::World(), V3(500.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ReplaceOrigine("p_hex"));
    EXPECT_LT((WorldPos(world.Perso("p_hex").GetPivotPrincipal()) - V3(60.0f, 0.0f, 0.0f)).Length(), 1e-3f);
    // No origin: a trigger is fine, an object or a character is not.
    world.Trigger("t_libre").SetPossedeOrigine(false);
    EXPECT_TRUE(ReplaceOrigine("t_libre"));
    EXPECT_FALSE(ReplaceOrigine("x_pierre"));
    EXPECT_FALSE(ReplaceOrigine("p_garde"));
}

TEST(ReplaceOrigine, TakesACarriedObjectOutOfTheInventory)
{
    test::Scenario world(kWorld);
    AddObjetInventaire("p_garde", "x_coffre", "");
    EXPECT_TRUE(ReplaceOrigine("x_coffre"));
    CObjet& coffre = world.Objet("x_coffre");
    EXPECT_FALSE(coffre.IsDans_inventaire());
    EXPECT_TRUE(world.Perso("p_garde").GetInventaire().empty());
    EXPECT_TRUE(coffre.IsPresent());
    EXPECT_EQ(coffre.GetNameDecor(), "PAG");
}

TEST(ChangeDecor, PresentOnlyInALoadedDecor)
{
    test::Scenario world(kWorld);
    // MAK is not among the decors of this world, so the stone becomes absent, yet the name is
    // recorded. FOR is loaded, and moving there makes it present again.
    EXPECT_TRUE(ChangeDecor("x_pierre", "MAK"));
    EXPECT_FALSE(world.Objet("x_pierre").IsPresent());
    EXPECT_EQ(world.Objet("x_pierre").GetNameDecor(), "MAK");
    EXPECT_TRUE(ChangeDecor("x_pierre", "FOR"));
    EXPECT_TRUE(world.Objet("x_pierre").IsPresent());
    EXPECT_TRUE(ChangeDecor("t_sortie", "MAK"));
    EXPECT_FALSE(world.Trigger("t_sortie").IsPresent());
    EXPECT_TRUE(ChangeDecor("p_garde", "MAK"));
    EXPECT_FALSE(world.Perso("p_garde").IsPresent());
}

// The length of the walk: from the character to its nearest waypoint,
// along the graph, and on to the goal. The middle waypoint is a detour,
// the last one high up.
TEST(DistanceDeplacement, AlongTheWaypoints)
{
    test::Scenario world(R"(
decor PAG
waypoint pp_00pag 0 0 0
waypoint pp_01pag 100 0 300
waypoint pp_02pag 200 -300 0
link pp_00pag pp_01pag
link pp_01pag pp_02pag
trigger t_sortie PAG 240 -310 -10 260 -290 10
perso p_hex hex PAG 120 0 0
)");
    const float aller = V3(100.0f, 0.0f, 300.0f).Length();
    const float retour = V3(100.0f, 300.0f, 300.0f).Length();
    // The walk goes 120 back to pp_00pag, 316.23 to pp_01pag, 435.89 to pp_02pag and 50 to the
    // trigger's centre at 250, about 922.1 in all. With optim the direct stretch of 360.56
    // replaces the two middle ones, which gives about 530.6.
    EXPECT_NEAR(DistanceDeplacement("p_hex", "t_sortie", false, false), 120.0f + aller + retour + 50.0f, 1e-3f);
    // With optim the detour goes: on the level the character is nearer to
    // the third point than to the second.
    EXPECT_NEAR(DistanceDeplacement("p_hex", "t_sortie", true, false),
                120.0f + V3(200.0f, 300.0f, 0.0f).Length() + 50.0f, 1e-3f);
    // The goal is itself a waypoint, so no last stretch is added: 120 + 316.23, about 436.2.
    EXPECT_NEAR(DistanceDeplacement("p_hex", "pp_01pag", false, false), 120.0f + aller, 1e-3f);
}

TEST(DistanceDeplacement, WithoutARouteIsTheLargestFloat)
{
    test::Scenario world(kWorld);
    // A camera has no waypoint near it.
    EXPECT_EQ(DistanceDeplacement("p_hex", "c_01", true, false), FLT_MAX);
    // The trigger is still there but the graph is now empty, so no route can be found. Callers
    // have to treat FLT_MAX as no route and not add to it.
    RechercheChemin.ErasePath();
    EXPECT_EQ(DistanceDeplacement("p_hex", "t_sortie", true, false), FLT_MAX);
    EXPECT_EQ(DistanceDeplacement("p_hex", "q_rien", true, false), FLT_MAX);
    EXPECT_TRUE(world.Messages().HasLine(" DistanceDeplacement(p_hex , q_rien) q_rien n'existe pas!!!"));
}

TEST(VaPretEntite, StopsAtADistanceByTheKindOfTarget)
{
    test::Scenario world(kWorld);
    // A negative stopping distance lets the kind of target decide, which gives 40 for this trigger
    // and 30 for the character below. The 12 given for the camera is used as it is.
    VaPretEntite("p_hex", "t_sortie", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    EXPECT_TRUE(world.Messages().HasLine("le perso: p_hex va pret de: t_sortie avec la commande: Marcher en "
                                         "s'arretant \xe0 la distance de: 40 ,optim: 1 ,precis: 0"));
    // The distance for resuming, 10, is below the stopping distance of 30. That brings a warning,
    // but the walk is still announced.
    VaPretEntite("p_hex", "p_garde", true, "Courir", -1.0f, 10.0f, "", false, false, false);
    EXPECT_TRUE(world.Messages().HasLine("la distance de reprise pour le perso: p_hex pendant le va pret de: p_garde"
                                         "est plus petite que la distance d'arret !!!"));
    EXPECT_TRUE(world.Messages().HasLine("le perso: p_hex va pret de: p_garde avec la commande: Courir en "
                                         "s'arretant \xe0 la distance de: 30 ,optim: 0 ,precis: 0"));
    VaPretEntite("p_hex", "c_01", false, "Marcher", 12.0f, -1.0f, "", true, true, false);
    EXPECT_TRUE(world.Messages().HasLine("le perso: p_hex va pret de: c_01 avec la commande: Marcher en "
                                         "s'arretant \xe0 la distance de: 12 ,optim: 1 ,precis: 1"));
    // Neither present and active: nothing.
    world.Perso("p_garde").SetActif(false);
    // The calls above left their lines in the log, so it is cleared to show that the refused call
    // writes none.
    world.Messages().ClearLines();
    EXPECT_FALSE(VaPretEntite("p_hex", "p_garde", false, "Marcher", -1.0f, -1.0f, "", true, false, false));
    EXPECT_TRUE(world.Messages().Lines().empty());
}

// A precise walk the level code stops is over, as at the end of the walk
// itself: nothing of it is left for a later pursuit or a saved game. Only
// a pursuit given up while the walk goes on keeps it.
TEST(Deplacement, AStopEndsAPreciseWalk)
{
    // Lambdas without captures convert to plain function pointers, so each case can carry its own
    // way of stopping.
    struct Case {
        const char* what;
        void (*stop)();
        bool precise;
    };
    const Case cases[] = {
        {"StopPerso", [] { StopPerso("p_hex"); }, false},
        {"StopPoursuite breaking the path", [] { StopPoursuite("p_hex", true); }, false},
        {"StopPoursuite keeping the path", [] { StopPoursuite("p_hex", false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh world, so no walk is left over from the one before.
        test::Scenario world(kWorld);
        CPerso& hex = world.Perso("p_hex");
        VaPretEntite("p_hex", "t_sortie", false, "Marcher", -1.0f, -1.0f, "", true, true, false);
        ASSERT_TRUE(hex.IsEnDeplacement());
        // Without this a walk that never was precise would pass the two cases that expect false.
        ASSERT_TRUE(hex.IsDeplacementPrecis());
        c.stop();
        EXPECT_EQ(hex.IsDeplacementPrecis(), c.precise);
    }
}

TEST(Deplacement, FlagsAndCosts)
{
    test::Scenario world(kWorld);
    EXPECT_FALSE(IsEnDeplacement("p_hex"));
    // A character that has not been sent anywhere counts as arrived.
    EXPECT_TRUE(IsArrive("p_hex"));
    StopPerso("p_hex");
    EXPECT_TRUE(world.Messages().HasLine("p_hex stopp\xe9"));
    EXPECT_TRUE(SetCoutPointPassage("pp_01pag", 5.0f));
    EXPECT_EQ(RechercheChemin.GetPathGraph().Find("pp_01pag")->second.data.coeff, 5.0f);
    // The reset puts the coefficient back to 1, whatever was set before.
    EXPECT_TRUE(ResetCoutPointPassage("pp_01pag"));
    EXPECT_EQ(RechercheChemin.GetPathGraph().Find("pp_01pag")->second.data.coeff, 1.0f);
}

} // namespace
