/*
 * Exercises the level-code switches for a character's ia, default command, collision bits and
 * optim_col, then the passing of control from one character to another. Each test builds its own
 * world from kWorld, calls script functions by entity name, and reads the result from the entity,
 * the global character list or the message log. ControlPerso works together with the ia switches:
 * the character taken over has its ia stopped and the former one gets it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_control.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

// The order of the perso lines is the list order the ControlPerso tests start from. p_hex comes
// first and so is the controlled one; p_chien is present but inactive, and p_loin is absent
// because FOR is not a loaded decor.
constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 100 0 0
perso p_chien chien PAG 200 0 0 inactive
perso p_loin garde FOR 0 0 0
objet x_coffre coffre PAG 100 0 -200
)";

TEST(Ia, SwitchesWithItsConsoleLines)
{
    test::Scenario world(kWorld);
    StopIa("p_garde");
    EXPECT_FALSE(GetIa("p_garde"));
    EXPECT_TRUE(world.Messages().HasLine("stop ia p_garde"));
    RunIa("p_garde");
    EXPECT_TRUE(GetIa("p_garde"));
    EXPECT_TRUE(world.Messages().HasLine("run ia p_garde"));
    // The line comes even for a name of no character.
    StopIa("x_coffre");
    // The literal is cut after \xe9 because a hex escape takes in every hex digit that follows,
    // and the next letter is an e.
    world.Messages().Expect("StopIa(x_coffre): l'entit\xe9"
                            "e n'est pas un perso ou n'existe pas...");
    EXPECT_TRUE(world.Messages().HasLine("stop ia x_coffre"));
}

TEST(Ia, DefaultCommandAndCommandCodes)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(SetDefautIa("p_garde", CodeCommande("Courir")));
    EXPECT_EQ(world.Perso("p_garde").GetDefautAutomate(), CInterfaceMoteur::GetCodeCommande("Courir"));
    EXPECT_EQ(CodeCommande("Defaut"), 0);
    EXPECT_EQ(CodeCommande("abc"), 292);
}

struct SCollisionCase {
    void (*change)(const std::string&);
    int before;
    int after;
};

class CollisionBits : public ::testing::TestWithParam<SCollisionCase> {};

TEST_P(CollisionBits, OnCharactersAndObjects)
{
    test::Scenario world(kWorld);
    const SCollisionCase& c = GetParam();
    world.Perso("p_garde").SetCollision(c.before);
    world.Objet("x_coffre").SetCollision(c.before);
    c.change("p_garde");
    c.change("x_coffre");
    EXPECT_EQ(world.Perso("p_garde").IsCollision(), c.after);
    EXPECT_EQ(world.Objet("x_coffre").IsCollision(), c.after);
}

// Mesh is bit 1, characters 2, objects 4 and 2D 8. The starting values show that the other bits
// survive: stopping objects turns 7 into 3, and running 2D turns 1 into 9.
INSTANTIATE_TEST_SUITE_P(
    EverySwitch, CollisionBits,
    ::testing::Values(SCollisionCase{StopCollision, 15, 0}, SCollisionCase{RunCollision, 0, 15},
                      SCollisionCase{StopCollisionMesh, 15, 14}, SCollisionCase{RunCollisionMesh, 6, 7},
                      SCollisionCase{StopCollisionPerso, 15, 13}, SCollisionCase{RunCollisionPerso, 0, 2},
                      SCollisionCase{StopCollisionObjet, 7, 3}, SCollisionCase{RunCollisionObjet, 8, 12},
                      SCollisionCase{StopCollision2D, 15, 7}, SCollisionCase{RunCollision2D, 1, 9}));

TEST(OptimCollision, SwitchesCharactersAndAcceptsObjects)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(StopOptimCollision("p_garde"));
    EXPECT_FALSE(world.Perso("p_garde").optim_col);
    EXPECT_TRUE(RunOptimCollision("p_garde"));
    EXPECT_TRUE(world.Perso("p_garde").optim_col);
    EXPECT_TRUE(StopOptimCollision("x_coffre"));
}

std::vector<std::string> Ordre()
{
    std::vector<std::string> noms;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        noms.emplace_back(p->GetName());
    return noms;
}

TEST(ControlPerso, TheControlledCharacterHeadsTheList)
{
    test::Scenario world(kWorld);
    ASSERT_EQ(Ordre(), (std::vector<std::string>{"p_hex", "p_garde", "p_chien", "p_loin"}));
    ControlPerso("p_garde");
    EXPECT_EQ(Ordre(), (std::vector<std::string>{"p_garde", "p_hex", "p_chien", "p_loin"}));
    EXPECT_FALSE(GetIa("p_garde"));
    EXPECT_TRUE(GetIa("p_hex"));
    EXPECT_TRUE(world.Messages().HasLine("stop ia p_garde"));
    EXPECT_TRUE(world.Messages().HasLine("run ia p_hex"));
    // The segment markers still end their segments.
    EXPECT_EQ(liste_perso_present_actif, &world.Perso("p_hex"));
    // The list now reads p_garde, p_hex, then p_chien, then p_loin. The last two are each alone in
    // their segment, so moving p_garde must leave both markers alone.
    EXPECT_EQ(liste_perso_present_inactif, &world.Perso("p_chien"));
    EXPECT_EQ(liste_perso_paspresent_actif, &world.Perso("p_loin"));
}

TEST(ControlPerso, OfTheControlledCharacterOnlyStopsItsIa)
{
    test::Scenario world(kWorld);
    ControlPerso("p_hex");
    EXPECT_EQ(Ordre(), (std::vector<std::string>{"p_hex", "p_garde", "p_chien", "p_loin"}));
    EXPECT_FALSE(GetIa("p_hex"));
    EXPECT_TRUE(world.Messages().HasLine("stop ia p_hex"));
    EXPECT_FALSE(world.Messages().HasLine("run ia p_hex"));
}

// An inactive character taken over goes first, before the segment it
// belonged to; the former player keeps its own place in the segments.
TEST(ControlPerso, OfAnInactiveCharacter)
{
    test::Scenario world(kWorld);
    ControlPerso("p_chien");
    const std::vector<std::string> ordre = Ordre();
    // Asserted, not just expected, because the indexes 0 and 3 below need four entries.
    ASSERT_EQ(ordre.size(), 4u);
    EXPECT_EQ(ordre[0], "p_chien");
    EXPECT_EQ(ordre[3], "p_loin");
}

} // namespace
