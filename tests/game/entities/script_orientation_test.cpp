#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/archives.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

// p_a stands at the origin facing -z, p_b before him with his back to him;
// every other entity is placed by the test.
constexpr const char* kWorld = R"(
decor PAG FOR
trigger t_cour PAG -20 -20 -20 20 20 20
waypoint pp_00pag 0 0 0
camera c_01 1 0 0 0
perso p_a hex PAG 0 0 0 yaw 180
perso p_b hex PAG 0 0 -100 yaw 180
perso p_loin hex FOR 0 0 -100
objet x_coffre coffre PAG 0 0 -100
objet x_loin coffre FOR 0 0 -100
)";

void Move(C3DFrame* frame, const V3& position) { frame->Translation(C3DFrame::World(), position); }
void MovePerso(test::Scenario& world, const std::string& name, const V3& p)
{
    Move(world.Perso(name).GetPivotPrincipal(), p);
}

// A point at a distance off p_a's facing by so many true degrees.
V3 Off(double degrees, float distance = 1000.0f)
{
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return V3(static_cast<float>(std::sin(r)) * distance, 0.0f, -static_cast<float>(std::cos(r)) * distance);
}

// A character faces its body's +z, as the content kit's figures do, and a
// yaw turns him as the kit's facings do: 0 to +z, 90 to +x.
TEST(ISOriente2D, ACharacterFacesItsYawAsTheKitsFiguresDo)
{
    const struct {
        float yaw;
        V3 ahead;
    } cas[] = {{0.0f, V3(0, 0, 1)}, {90.0f, V3(1, 0, 0)}, {180.0f, V3(0, 0, -1)}, {270.0f, V3(-1, 0, 0)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.yaw);
        test::Scenario world("decor PAG\nperso p_a hex PAG 0 0 0 yaw " + std::to_string(c.yaw) +
                             "\nperso p_b hex PAG 0 0 0\n");
        const V3 body = Vezaziz::Transform(world.Perso("p_a").GetPivotPrincipal()->Rotation(C3DFrame::World()),
                                           V3(0.0f, 0.0f, 1.0f));
        EXPECT_GT(Vezaziz::DotProduct(body, c.ahead), 0.999f);
        MovePerso(world, "p_b", c.ahead * 100.0f);
        EXPECT_TRUE(ISOriente2D("p_a", "p_b", 1.0f));
        MovePerso(world, "p_b", c.ahead * -100.0f);
        EXPECT_FALSE(ISOriente2D("p_a", "p_b", 179.0f));
    }
}

// Degrees are converted with 3.14 / 180: a right angle is 90.0456 of them.
TEST(ISOriente2D, CountsDegreesAsTheGameDoes)
{
    test::Scenario world(kWorld);
    MovePerso(world, "p_b", Off(90.0));
    EXPECT_FALSE(ISOriente2D("p_a", "p_b", 90.04f));
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 90.05f));
    // 90 accepts up to 89.954 true degrees.
    MovePerso(world, "p_b", Off(89.95));
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 90.0f));
    MovePerso(world, "p_b", Off(89.96));
    EXPECT_FALSE(ISOriente2D("p_a", "p_b", 90.0f));
    // Either side alike.
    MovePerso(world, "p_b", Off(-30.0));
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 31.0f));
    EXPECT_FALSE(ISOriente2D("p_a", "p_b", 29.0f));
}

TEST(ISOriente2D, ATargetStraightAboveIsARightAngleOff)
{
    test::Scenario world(kWorld);
    MovePerso(world, "p_b", V3(0.0f, -300.0f, 0.0f));
    EXPECT_FALSE(ISOriente2D("p_a", "p_b", 90.04f));
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 90.05f));
}

TEST(ISOriente2D, MeasuresOnTheHorizontalAndISOriente3DInSpace)
{
    test::Scenario world(kWorld);
    // 45 degrees below the line of sight.
    MovePerso(world, "p_b", V3(0.0f, 100.0f, -100.0f));
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 1.0f));
    EXPECT_FALSE(ISOriente3D("p_a", "p_b", 44.0f));
    EXPECT_TRUE(ISOriente3D("p_a", "p_b", 46.0f));
}

TEST(ISOriente2D, EveryKindCanLookAndBeLookedAt)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(ISOriente2D("p_a", "x_coffre", 5.0f));
    EXPECT_TRUE(ISOriente2D("pp_00pag", "p_b", 5.0f));
    EXPECT_TRUE(ISOriente2D("t_cour", "p_b", 5.0f));
    // A camera looks along +z.
    EXPECT_FALSE(ISOriente2D("c_01", "p_b", 5.0f));
    Move(world.Perso("p_b").GetPivotPrincipal(), V3(0.0f, 0.0f, 100.0f));
    EXPECT_TRUE(ISOriente2D("c_01", "p_b", 5.0f));
    EXPECT_FALSE(ISOriente2D("p_a", "c_01", 5.0f));
}

// Across decors the text is only prepared and the test goes on; the 3-D
// form shows it for a trigger or an object.
TEST(ISOriente2D, AcrossDecorsGoesOn)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(ISOriente2D("p_a", "p_loin", 5.0f));
    EXPECT_STREQ(tmpbuf, "ISOriente2D( p_a , p_loin ) : les deux entit\xe9"
                         "es ne sont pas dans le m\xe9me d\xe9"
                         "cors ...");
    EXPECT_TRUE(ISOriente3D("p_a", "p_loin", 5.0f));
    EXPECT_TRUE(ISOriente3D("p_a", "x_loin", 5.0f));
    world.Messages().Expect("ISOriente3D( p_a , x_loin ) : les deux entit\xe9"
                            "es ne sont pas dans le m\xe9me d\xe9"
                            "cors ...");
}

TEST(ISOriente2D, AFrameTheTargetLacksFallsBackOnItsPivot)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 5.0f, "tete"));
    world.Messages().Expect("ISOriente2D( p_a , p_b , tete ) : la frame de l'entit\xe9"
                            "e 2 n'existe pas ...");
    EXPECT_TRUE(ISOriente2D("p_a", "p_b", 5.0f, "lhDmain"));
}

TEST(IsDevant, WithinTheDistanceAndTheAngle)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(IsDevant("p_a", "p_b", 10.0f, 100.0f));
    EXPECT_FALSE(IsDevant("p_a", "p_b", 10.0f, 99.0f));
    MovePerso(world, "p_b", Off(60.0, 100.0f));
    EXPECT_FALSE(IsDevant("p_a", "p_b", 50.0f, 200.0f));
    // An absent character is infinitely far.
    world.Perso("p_b").SetPresent(false);
    EXPECT_FALSE(IsDevant("p_a", "p_b", 180.0f, 1.0e30f));
}

// With no distance given, the two sizes and 100 more.
TEST(IsDevant, WithoutDistanceTheSizesCount)
{
    test::Scenario world(kWorld);
    world.Perso("p_a").SetRadius(30.0f);
    world.Perso("p_b").SetRadius(40.0f);
    MovePerso(world, "p_b", V3(0.0f, 0.0f, -169.0f));
    EXPECT_TRUE(IsDevant("p_a", "p_b", 10.0f, 0.0f));
    EXPECT_TRUE(IsPresDe("p_a", "p_b"));
    MovePerso(world, "p_b", V3(0.0f, 0.0f, -170.0f));
    EXPECT_FALSE(IsDevant("p_a", "p_b", 10.0f, 0.0f));
    EXPECT_FALSE(IsPresDe("p_a", "p_b"));
    world.Perso("p_b").SetActif(false);
    MovePerso(world, "p_b", V3(0.0f, 0.0f, -100.0f));
    EXPECT_FALSE(IsDevant("p_a", "p_b", 10.0f, 0.0f));
}

// The talking range of two characters of size 40: their sizes and 200.
TEST(Taille, WithDistanceGivesTheTalkingRange)
{
    test::Scenario world(kWorld);
    world.Perso("p_a").SetRadius(40.0f);
    world.Perso("p_b").SetRadius(40.0f);
    const auto enPortee = [] { return Taille("p_b") + Taille("p_a") + 200.0f > Distance("p_a", "p_b", "", ""); };
    MovePerso(world, "p_b", V3(0.0f, 0.0f, -279.0f));
    EXPECT_TRUE(enPortee());
    MovePerso(world, "p_b", V3(0.0f, 0.0f, -280.0f));
    EXPECT_FALSE(enPortee());
    EXPECT_EQ(Taille("t_cour"), 20.0f);
    EXPECT_EQ(Taille("c_01"), 20.0f);
    EXPECT_EQ(Taille("x_coffre"), world.Objet("x_coffre").GetRadius());
}

TEST(IsFaceAFace, BothMustLookAtTheOther)
{
    test::Scenario world(kWorld);
    EXPECT_FALSE(IsFaceAFace("p_a", "p_b"));
    // p_b turns round to face +z, towards p_a.
    world.Perso("p_b").GetPivotPrincipal()->Rotation(C3DFrame::World(), Vezaziz::CQuaternion());
    EXPECT_TRUE(IsFaceAFace("p_a", "p_b"));
}

TEST(OrienteComme, GivesTheOrientationAndKeepsThePosition)
{
    test::Scenario world(kWorld);
    const Vezaziz::CQuaternion q(V3(0.0f, -1.0f, 0.0f), 1.0f);
    world.Objet("x_coffre").GetPivotPrincipal()->Rotation(C3DFrame::World(), q);
    EXPECT_TRUE(OrienteComme("p_a", "x_coffre"));
    const C3DFrame& a = *world.Perso("p_a").GetPivotPrincipal();
    const Vezaziz::CQuaternion r = a.Rotation(C3DFrame::World());
    EXPECT_NEAR(std::fabs(Vezaziz::DotProduct(r, q)), 1.0f, 1e-5f);
    EXPECT_TRUE(a.Translation(C3DFrame::World()) == V3(0.0f, 0.0f, 0.0f));
    // A waypoint has no orientation but the identity.
    EXPECT_TRUE(OrienteComme("p_a", "pp_00pag"));
    EXPECT_NEAR(std::fabs(a.Rotation(C3DFrame::World())[3]), 1.0f, 1e-6f);
}

TEST(IsDevantPivot, CloseToTheObjectAndLookingAtIt)
{
    test::Scenario world(kWorld);
    // Four sizes of 20 reach 80.
    Move(world.Objet("x_coffre").GetPivotPrincipal(), V3(0.0f, 0.0f, -79.0f));
    EXPECT_TRUE(IsDevantPivot("p_a", "x_coffre"));
    Move(world.Objet("x_coffre").GetPivotPrincipal(), V3(0.0f, 0.0f, -81.0f));
    EXPECT_FALSE(IsDevantPivot("p_a", "x_coffre"));
    Move(world.Objet("x_coffre").GetPivotPrincipal(), V3(0.0f, 0.0f, 50.0f));
    EXPECT_FALSE(IsDevantPivot("p_a", "x_coffre"));
    EXPECT_FALSE(IsFaceAPivot("p_a", "x_coffre"));
    // Another decor: a console line, no box.
    EXPECT_FALSE(IsDevantPivot("p_a", "x_loin"));
    EXPECT_TRUE(world.Messages().HasLine("IsDevantPivot( p_a , x_loin ) :l'entit\xe9"
                                         "e et l'objet ne sont pas dans le "
                                         "m\xe9me d\xe9"
                                         "cor donc risque de calcul bidon..."));
}

} // namespace
