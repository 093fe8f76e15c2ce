/*
 * Checks the script functions that turn a character or an object towards an entity or a point. For
 * characters, true means already within the given angle, and false means that a turn was needed or
 * refused. The last argument chooses between queueing an action in liste_action and turning the
 * pivot at once. Tests of the direct way therefore ask twice, or ask ISOriente2D, to see that the
 * turn was made. Targets are placed with Off, whose angles are counted from the -z that p_a faces
 * at the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_turning.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

// p_a at the origin faces -z, so +x is on its left.
constexpr const char* kWorld = R"(
decor PAG FOR
trigger t_loin FOR 480 -20 -20 520 20 20
waypoint pp_00pag 0 0 500
perso p_a hex PAG 0 0 0 yaw 180
perso p_b hex PAG 0 0 -100 yaw 180
perso p_loin hex FOR 0 0 100 yaw 180
objet x_coffre coffre PAG 0 0 -100
objet x_loin coffre FOR -100 0 0
)";

// Names of the two turn commands, in the one-byte encoding of the game's texts. GetCodeCommande
// turns them into the codes that queued actions carry in next_event.
const std::string kGauche = "Tourner \xe0 gauche";
const std::string kDroite = "Tourner \xe0 droite";

// Offset from p_a at a given angle from -z, positive to its left: Off(30) is about (500, 0, -866)
// and Off(-30) about (-500, 0, -866).
V3 Off(double degrees, float distance = 1000.0f)
{
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return V3(static_cast<float>(std::sin(r)) * distance, 0.0f, -static_cast<float>(std::cos(r)) * distance);
}

void MoveTo(C3DFrame* frame, const V3& p) { frame->Translation(C3DFrame::World(), p); }

// p_a turned back to face -z: exactly half a turn about y.
void FaceMinusZ(test::Scenario& world)
{
    // Written as components with w at 0: an axis and an angle would bring in a rounded pi and
    // leave a small remainder.
    world.Perso("p_a").GetPivotPrincipal()->Rotation(C3DFrame::World(), Vezaziz::CQuaternion(0.0f, 1.0f, 0.0f, 0.0f));
}

TEST(OrientePersoEntite, TowardsItselfIsDone)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(OrientePersoEntite("p_a", "p_a", 0, false));
}

TEST(OrientePersoEntite, WithinTheMinimumAngleNothingIsQueued)
{
    test::Scenario world(kWorld);
    MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(10.0));
    // 10 degrees is under the minimum of 20, so the character counts as already turned.
    EXPECT_TRUE(OrientePersoEntite("p_a", "p_b", 20, false));
    EXPECT_TRUE(world.Perso("p_a").liste_action.empty());
}

TEST(OrientePersoEntite, QueuesOneTurnTowardsTheSideOfTheTarget)
{
    test::Scenario world(kWorld);
    CPerso& a = world.Perso("p_a");
    MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(30.0));
    // 30 degrees exceeds 20: the answer stays false while the turn waits in the queue, so a script
    // can keep asking until it gets true.
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 20, false));
    ASSERT_EQ(a.liste_action.size(), 1u);
    EXPECT_EQ(a.liste_action[0].next_event, CInterfaceMoteur::GetCodeCommande(kGauche));
    EXPECT_EQ(a.liste_action[0].orient, "p_b");
    EXPECT_TRUE(world.Messages().HasLine("p_a s'oriente vers p_b"));
    // Asked again while the turn is queued: nothing more.
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 20, false));
    EXPECT_EQ(a.liste_action.size(), 1u);

    // A waiting turn blocks another one, so the queue is emptied before the right side is tried;
    // otherwise the left turn would still be its first action.
    a.liste_action.clear();
    MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(-30.0));
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 20, false));
    ASSERT_EQ(a.liste_action.size(), 1u);
    EXPECT_EQ(a.liste_action[0].next_event, CInterfaceMoteur::GetCodeCommande(kDroite));
}

// Degrees are counted with 180 / 3.14: a right angle is 90.0456, straight
// behind 180.0913.
TEST(OrientePersoEntite, CountsDegreesAsTheGameDoes)
{
    test::Scenario world(kWorld);
    MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(90.0));
    // 90.0456 is more than 90, so p_a turns at once. It has to be put back at the origin facing -z
    // before the same angle is measured against 91.
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 90, true));
    MoveTo(world.Perso("p_a").GetPivotPrincipal(), V3(0.0f, 0.0f, 0.0f));
    FaceMinusZ(world);
    EXPECT_TRUE(OrientePersoEntite("p_a", "p_b", 91, true));

    MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(180.0));
    // 180.0913 lies between the two limits: within 181, but beyond 180.
    EXPECT_TRUE(OrientePersoEntite("p_a", "p_b", 181, false));
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 180, false));
    // Straight behind turns left.
    EXPECT_EQ(world.Perso("p_a").liste_action.at(0).next_event, CInterfaceMoteur::GetCodeCommande(kGauche));
}

TEST(OrientePersoEntite, TurnsAtOnceWithRotate)
{
    test::Scenario world(kWorld);
    // One target on the left, one on the right and one straight behind. Facing is reset in each
    // pass, since the turn of the pass before stays in the pivot.
    for (double degrees : {35.0, -120.0, 180.0}) {
        MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(degrees));
        FaceMinusZ(world);
        // The first call answers false although it has already made the turn; the second finds the
        // angle under 1 degree.
        EXPECT_FALSE(OrientePersoEntite("p_a", "p_b", 5, true)) << degrees;
        EXPECT_TRUE(OrientePersoEntite("p_a", "p_b", 1, true)) << degrees;
        EXPECT_TRUE(ISOriente2D("p_a", "p_b", 1.0f)) << degrees;
    }
    EXPECT_TRUE(world.Perso("p_a").liste_action.empty());
    EXPECT_TRUE(world.Messages().HasLine("p_a s'oriente vers p_b (direct)"));
}

TEST(OrientePersoEntite, TowardsEveryKindOfTarget)
{
    // p_a is not turned back between targets. It goes from -z to +z for the waypoint, then to +x
    // for the trigger centred on x = 500, then to -x for the object, so every first call has far
    // more than 5 degrees to cover.
    test::Scenario world(kWorld);
    // A waypoint behind.
    EXPECT_FALSE(OrientePersoEntite("p_a", "pp_00pag", 5, true));
    EXPECT_TRUE(ISOriente2D("p_a", "pp_00pag", 1.0f));
    // A trigger of another decor is turned to without a word.
    EXPECT_FALSE(OrientePersoEntite("p_a", "t_loin", 5, true));
    EXPECT_TRUE(ISOriente2D("p_a", "t_loin", 1.0f));
    // An object of another decor after a box.
    EXPECT_FALSE(OrientePersoEntite("p_a", "x_loin", 5, true));
    // The message is still given although the turn is made. The literal is cut before "cors"
    // because c would be read as part of the hex escape.
    world.Messages().Expect(
        "OrientePersoEntite( p_a , x_loin ) : le Perso et l'entit\xe9 ne sont pas dans le m\xe9me d\xe9"
        "cors ...");
    EXPECT_TRUE(ISOriente2D("p_a", "x_loin", 1.0f));
}

// A character of another decor is never turned to.
TEST(OrientePersoEntite, NeverTowardsACharacterOfAnotherDecor)
{
    test::Scenario world(kWorld);
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_loin", 5, false));
    EXPECT_FALSE(OrientePersoEntite("p_a", "p_loin", 5, true));
    EXPECT_TRUE(world.Perso("p_a").liste_action.empty());
    // p_loin is straight behind p_a, 180 degrees off, so even a tolerance of 90 does not cover it.
    EXPECT_FALSE(ISOriente2D("p_a", "p_loin", 90.0f));
}

TEST(OrientePersoC3DVector, QueuesTheFinalOrientation)
{
    test::Scenario world(kWorld);
    CPerso& a = world.Perso("p_a");
    // 5 degrees is under 10: nothing is queued, which is why the queue holds one action after the
    // next call.
    EXPECT_TRUE(OrientePersoC3DVector("p_a", Off(5.0), 10, false));
    EXPECT_FALSE(OrientePersoC3DVector("p_a", Off(-60.0), 10, false));
    ASSERT_EQ(a.liste_action.size(), 1u);
    const SBufAction& action = a.liste_action[0];
    EXPECT_EQ(action.next_event, CInterfaceMoteur::GetCodeCommande(kDroite));
    // A point has no entity name to aim at, so orient holds this fixed word and the rotation to
    // reach is stored in orientation_final, at unit length.
    EXPECT_EQ(action.orient, "Orientation_definit");
    EXPECT_NEAR(action.orientation_final.SquareLength(), 1.0f, 1e-5f);

    // The turn queued above is still waiting, yet the direct way goes ahead.
    EXPECT_FALSE(OrientePersoC3DVector("p_a", Off(-60.0), 10, true));
    EXPECT_TRUE(OrientePersoC3DVector("p_a", Off(-60.0), 1, true));
}

TEST(OrientePersoPivotObjet, WithoutPivotsAimsAtTheObject)
{
    test::Scenario world(kWorld);
    // About (94, 0, -34), which is 70 degrees to the left of p_a.
    MoveTo(world.Objet("x_coffre").GetPivotPrincipal(), Off(70.0, 100.0f));
    EXPECT_FALSE(OrientePersoPivotObjet("p_a", "x_coffre", 5, true));
    EXPECT_TRUE(ISOriente2D("p_a", "x_coffre", 1.0f));
}

// Turned the right way on both sides: a target on the right is turned to
// by a turn to the right, not by the same turn as one on the left.
TEST(OrienteObjetEntite, TurnsTheObjectToFaceTheTarget)
{
    test::Scenario world(kWorld);
    for (double degrees : {40.0, -40.0, 135.0, -135.0}) {
        CObjet& coffre = world.Objet("x_coffre");
        // Back to no rotation, so that each angle starts from the same facing and not from the
        // last target.
        coffre.GetPivotPrincipal()->Rotation(C3DFrame::World(), Vezaziz::CQuaternion());
        // The offset is taken from the chest at (0, 0, -100) and not from the origin: 40 degrees
        // gives about (64, 0, -177).
        MoveTo(world.Perso("p_b").GetPivotPrincipal(), Off(degrees, 100.0f) + V3(0.0f, 0.0f, -100.0f));
        // Unlike the character functions, this one answers true when it has just turned the
        // object. False is kept for a target it does not turn to, such as p_loin in another decor.
        EXPECT_TRUE(OrienteObjetEntite("x_coffre", "p_b")) << degrees;
        EXPECT_TRUE(ISOriente2D("x_coffre", "p_b", 1.0f)) << degrees;
    }
    EXPECT_FALSE(OrienteObjetEntite("x_coffre", "p_loin"));
}

} // namespace
