#include <gtest/gtest.h>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/world/game_camera.h"
#include "game/world/trigger.h"
#include "tests/support/scenario_harness.h"

namespace {

constexpr const char* kWorld = R"(
decor PAG
trigger t_cour PAG -50 -50 -50 50 50 50
trigger t_loin FOR -50 -50 -50 50 50 50
waypoint pp_00pag 0 0 0
waypoint pp_00for 0 0 0
camera c_01 1 0 -200 400
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 100 0 0 inactive
perso p_loin garde FOR 0 0 0
objet x_coffre coffre PAG 100 0 0
objet x_cle cle PAG 0 0 0 inactive
)";

TEST(Resolvers, FindTheExactNameOfTheirKind)
{
    test::Scenario world(kWorld);
    EXPECT_EQ(IsPerso("p_hex"), &world.Perso("p_hex"));
    EXPECT_EQ(IsObjet("x_coffre"), &world.Objet("x_coffre"));
    EXPECT_EQ(IsTrigger("t_cour"), &world.Trigger("t_cour"));
    ASSERT_NE(IsCamera("c_01"), nullptr);
    EXPECT_STREQ(IsCamera("c_01")->GetName(), "c_01");
    // Case counts, in the prefix and in the rest; the kind must match.
    EXPECT_EQ(IsPerso("P_hex"), nullptr);
    EXPECT_EQ(IsPerso("p_Hex"), nullptr);
    EXPECT_EQ(IsPerso("x_coffre"), nullptr);
    EXPECT_EQ(IsObjet("p_hex"), nullptr);
    EXPECT_EQ(IsTrigger("t_cour "), nullptr);
    EXPECT_EQ(IsCamera("C_01"), nullptr);
    EXPECT_EQ(IsPerso(""), nullptr);
}

TEST(Queries, AnswerByKind)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Existe("t_cour"));
    EXPECT_TRUE(Existe("x_cle"));
    EXPECT_TRUE(Existe("p_loin"));
    EXPECT_TRUE(Existe("pp_00for"));
    EXPECT_TRUE(Existe("c_01"));

    EXPECT_TRUE(IsPresent("p_garde"));
    EXPECT_FALSE(IsPresent("p_loin"));
    EXPECT_FALSE(IsPresent("t_loin"));
    EXPECT_TRUE(IsPresentActif("p_hex"));
    EXPECT_FALSE(IsPresentActif("p_garde"));
    EXPECT_FALSE(IsPresentActif("x_cle"));
    EXPECT_TRUE(IsPresentActif("t_cour"));
    EXPECT_TRUE(IsActive("p_loin"));
    EXPECT_FALSE(IsActive("x_cle"));

    // A waypoint that exists is present and active whatever its decor.
    EXPECT_TRUE(IsPresentActif("pp_00for"));
    EXPECT_TRUE(IsActive("pp_00pag"));
    // A camera is present; active by its flag.
    EXPECT_TRUE(IsPresentActif("c_01"));
    IsCamera("c_01")->SetActive(0);
    EXPECT_FALSE(IsPresentActif("c_01"));
    EXPECT_FALSE(IsActive("c_01"));
    EXPECT_TRUE(IsPresent("c_01"));
}

TEST(Queries, GetEntityFrameGivesThePivotOfWhatIsPresentAndActive)
{
    test::Scenario world(kWorld);
    EXPECT_EQ(GetEntityFrame("p_hex"), world.Perso("p_hex").GetPivotAction());
    EXPECT_EQ(GetEntityFrame("x_coffre"), world.Objet("x_coffre").GetPivotAction());
    EXPECT_EQ(GetEntityFrame("t_cour"), &world.Trigger("t_cour").frame);
    EXPECT_EQ(GetEntityFrame("c_01"), &IsCamera("c_01")->Cam_moteur.Frame());
    EXPECT_EQ(GetEntityFrame("p_garde"), nullptr);
    EXPECT_EQ(GetEntityFrame("pp_00pag"), nullptr);
}

TEST(Switches, ActiveAndDesactiveChangeTheFlag)
{
    test::Scenario world(kWorld);
    Active("p_garde");
    EXPECT_TRUE(world.Perso("p_garde").IsActif());
    Active("x_cle");
    EXPECT_TRUE(world.Objet("x_cle").IsActif());
    Desactive("t_cour");
    EXPECT_FALSE(world.Trigger("t_cour").IsActif());
    Active("t_cour");
    EXPECT_TRUE(world.Trigger("t_cour").IsActif());
    // Twice changes nothing and says nothing.
    Active("t_cour");
    Desactive("x_coffre");
    Desactive("x_coffre");
    EXPECT_FALSE(world.Objet("x_coffre").IsActif());
    // Waypoints and cameras are not switched here.
    Active("c_01");
    world.Messages().Expect("Active(c_01): l'entit\xe9"
                            "e n'a pas un type valide ou n'existe pas...");
}

TEST(Switches, AnObjectInAnInventoryStaysOff)
{
    test::Scenario world(kWorld);
    CObjet& cle = world.Objet("x_cle");
    cle.SetDans_inventaire(true);
    Active("x_cle");
    EXPECT_FALSE(cle.IsActif());
    cle.SetDans_inventaire(false);
}

// Its inventory comes with a character that becomes active in its decor.
TEST(Switches, ActivatingACarrierBringsItsInventory)
{
    test::Scenario world(kWorld);
    CPerso& garde = world.Perso("p_garde");
    for (const char* name : {"x_coffre", "x_cle"}) {
        CObjet& objet = world.Objet(name);
        objet.SetPresent(false);
        objet.SetNameDecor("FOR");
        garde.GetInventaire().push_back(&objet);
    }
    Active("p_garde");
    for (const char* name : {"x_coffre", "x_cle"}) {
        EXPECT_TRUE(world.Objet(name).IsPresent()) << name;
        EXPECT_EQ(world.Objet(name).GetNameDecor(), "PAG") << name;
    }
    garde.GetInventaire().clear();
}

// The harness's models have no meshes to measure, nor have some of the
// game's (a frame of markers only): switching such an object on keeps the
// radius it has, as a character's binding does, instead of the box of
// nothing, an infinite negative.
TEST(Switches, AnObjectWithoutExtentKeepsItsRadiusWhenSwitchedOn)
{
    test::Scenario world(kWorld);
    CObjet& cle = world.Objet("x_cle");
    cle.SetRadius(20.0f);
    Active("x_cle");
    ASSERT_NE(cle.GetType(), nullptr);
    EXPECT_FLOAT_EQ(cle.GetRadius(), 20.0f);
    Desactive("x_cle");
    Active("x_cle");
    EXPECT_FLOAT_EQ(cle.GetRadius(), 20.0f);
}

} // namespace
