// A servant takes up the hero in the vineyard: its chore goes to a
// colleague, and by the length of its walk to him it stops him at once,
// walks up to him, or only follows; outside, the hero speaks to it.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::ServiteurParleHorsVigne;
using m4e2::ServiteurVoitRazadoriDansVigne;

// Servant 2 700 along the waypoints from the hero: it only follows him.
void Loin()
{
    Champs::Mets("p_hex", 0, 0);
    Champs::Mets("p_se2", -700, 0);
    Champs::Mets("p_se1", 900, -900);
    Champs::Mets("p_se3", -900, 900);
    Champs::Mets("p_se4", 900, 900);
    StopIa("p_hex");
}

struct Releve {
    const char* corvee1;
    const char* corvee2;
    std::array<std::int32_t, 4> avant;  // servant 2's own is 0
    const char* apres1;
    const char* apres2;
    std::array<std::int32_t, 4> apres;  // servant 2's own is 19
};

class HandOverChore : public ::testing::TestWithParam<Releve> {};

TEST_P(HandOverChore, ToTheFirstOtherNotFollowingTheHero)
{
    const Releve& r = GetParam();
    Champs champs;
    Loin();
    CIM& I = InterfaceMoteur;
    FixeEtats(r.avant[0], r.avant[1], r.avant[2], r.avant[3]);
    I.serviteur1_de_corvee = r.corvee1;
    I.serviteur2_de_corvee = r.corvee2;
    ServiteurVoitRazadoriDansVigne(&I, "p_se2");
    EXPECT_EQ(I.serviteur1_de_corvee, r.apres1);
    EXPECT_EQ(I.serviteur2_de_corvee, r.apres2);
    EXPECT_EQ(Etats(), r.apres);
}

INSTANTIATE_TEST_SUITE_P(
    Chores, HandOverChore,
    ::testing::Values(
        // First on the chore, with a partner.
        Releve{"p_se2", "p_se4", {0, 0, 0, 6}, "p_se1", "p_se4", {6, 19, 0, 6}},
        Releve{"p_se2", "p_se4", {19, 0, 100, 7}, "p_se3", "p_se4", {19, 19, 6, 7}},
        Releve{"p_se2", "p_se1", {5, 0, 8, 22}, "p_se3", "p_se1", {5, 19, 6, 22}},
        // Both others follow the hero: the partner starts the chore alone.
        Releve{"p_se2", "p_se4", {19, 0, 19, 7}, "p_se4", "", {19, 19, 19, 6}},
        // No partner: no chore.
        Releve{"p_se2", "", {0, 0, 0, 0}, "", "", {0, 19, 0, 0}},
        Releve{"p_se2", "p_hex", {0, 0, 0, 0}, "", "", {0, 19, 0, 0}},
        // Second on the chore.
        Releve{"p_se3", "p_se2", {0, 0, 7, 0}, "p_se3", "p_se1", {6, 19, 7, 0}},
        Releve{"p_se3", "p_se2", {19, 0, 7, 21}, "p_se3", "p_se4", {19, 19, 7, 6}},
        Releve{"p_se3", "p_se2", {19, 0, 7, 19}, "p_se3", "", {19, 19, 7, 19}},
        Releve{"", "p_se2", {0, 0, 0, 0}, "", "p_se2", {0, 19, 0, 0}},
        // Not on it.
        Releve{"p_se1", "p_se4", {7, 0, 0, 6}, "p_se1", "p_se4", {7, 19, 0, 6}}));

struct Approche {
    float x;                 // servant 2 on the waypoints' line, the hero at 0
    float min, max;          // its walk to him
    std::int32_t etat;
    bool arrete, parle, marche, suit;
};

class Approach : public ::testing::TestWithParam<Approche> {};

TEST_P(Approach, ByTheLengthOfTheWalkToTheHero)
{
    const Approche& a = GetParam();
    Champs champs;
    Loin();
    CIM& I = InterfaceMoteur;
    Champs::Mets("p_se2", a.x, 0);
    VaPretEntite("p_se2", "t_1_1", false, "Marcher", -1, -1, "", false, false, true);
    const float d = DistanceDeplacement("p_se2", "p_hex", true, true);
    ASSERT_GE(d, a.min);
    ASSERT_LT(d, a.max);
    champs.Marches();
    I.her_se_protege = 1;
    ServiteurVoitRazadoriDansVigne(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, a.etat);
    EXPECT_EQ(I.destination_serviteur2_falaise, "p_hex");
    EXPECT_EQ(I.serviteur2_falaise_raccompagne, a.etat == 20);
    EXPECT_EQ(I.her_se_protege, a.etat == 20 ? 0 : 1);
    EXPECT_EQ(Champs::EstEntendu(2, 3, 1), a.parle);
    EXPECT_EQ(GetIa("p_hex"), a.parle) << "the player loses the hero while the servant speaks";
    if (a.parle) {
        EXPECT_TRUE(Vers("p_hex", "p_se2"));
    }
    EXPECT_EQ(champs.Marches(), a.marche ? Strings{"p_se2 > p_hex"} : Strings{});
    if (a.arrete) {
        EXPECT_FALSE(IsEnDeplacement("p_se2"));
    }
    if (a.suit) {
        EXPECT_EQ(GetEntitePoursuivie("p_se2"), "p_hex");
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, Approach,
                         ::testing::Values(Approche{-150, 0, 200, 20, true, true, false, false},
                                           Approche{-300, 200, 400, 20, false, true, true, false},
                                           Approche{-700, 400, 3.4e38f, 19, false, false, true, true}));

TEST(Approach, AServantWithNoWayToTheHeroOnlyFollowsHim)
{
    Champs champs;
    Loin();
    CIM& I = InterfaceMoteur;
    // The hero stands on the servant's own place: no route.
    Champs::Mets("p_hex", -700, 0);
    ASSERT_GT(DistanceDeplacement("p_se2", "p_hex", true, true), 3e38f);
    ServiteurVoitRazadoriDansVigne(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 19);
    EXPECT_FALSE(Champs::EstEntendu(2, 3, 1));
}

TEST(Approach, EachServantHasItsLine)
{
    for (int n = 0; n < 4; ++n) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        Champs::Mets("p_hex", 0, 0);
        Champs::Mets(kServiteurs[static_cast<std::size_t>(n)], -150, 0);
        ServiteurVoitRazadoriDansVigne(&I, kServiteurs[static_cast<std::size_t>(n)]);
        for (std::uint8_t d = 1; d <= 8; ++d)
            EXPECT_EQ(Champs::EstEntendu(2, d, 1), d == 2 * n + 1) << n << " " << +d;
    }
}

TEST(SpeakOutside, TheServantStopsAndTalks)
{
    Champs champs;
    Loin();
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 5, 0, 0);
    VaPretEntite("p_se2", "t_1_1", false, "Marcher", -1, -1, "", false, false, true);
    ServiteurParleHorsVigne(&I, "p_se2");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{0, 100, 0, 0}));
    EXPECT_FALSE(IsEnDeplacement("p_se2"));
    EXPECT_TRUE(GetIa("p_hex"));
}

TEST(SpeakOutside, ANameOfNoServantChangesNoState)
{
    Champs champs;
    Loin();
    CIM& I = InterfaceMoteur;
    FixeEtats(1, 2, 3, 4);
    ServiteurParleHorsVigne(&I, "p_a39");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

} // namespace
