// Merops' hunt: which prey the walking distances give (ties, the hero-pig,
// no pig left or none reachable), his choice and its guard, and his
// leaving when no pig is left.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// The house set up, the hero turned into the pig, every pig dead but the
// ones a test brings back, Merops on waypoint 57 of the grid.
class MeropsHunt : public ::testing::Test {
protected:
    // The hero-pig starts on waypoint 95, away from Merops on 57, so a test moves him closer only
    // when he is meant to compete as prey. The message lines are cleared last, so later counts
    // leave out whatever the set-up wrote.
    MeropsHunt()
    {
        iLac.MiseEnPlace();
        m3e2::transformation_cochon();
        for (int n = 0; n < 10; ++n)
            Cochon(n).isDead = 1;
        Lac::Mets(merops, PlaceDuPoint(57).x, PlaceDuPoint(57).z);
        Lac::Mets(razadoriCochon, PlaceDuPoint(95).x, PlaceDuPoint(95).z);
        iLac.Messages().ClearLines();
    }

    // Brings one pig back as possible prey. The constructor kills the pigs without placing them,
    // so the waypoint has to be given along with the life flag.
    static void Vivant(int n, int point)
    {
        Cochon(n).isDead = 0;
        Lac::Mets(NomCochon(n), PlaceDuPoint(point).x, PlaceDuPoint(point).z);
    }

    Lac iLac;
    CIM& I = InterfaceMoteur;
};

// One row of the prey table. The expected value is a pig's number from 0 to 9, -2 when the
// hero-pig is strictly nearer than a reachable pig, or -1 when no live pig can be reached, however
// near the hero-pig stands.
struct Proie {
    const char* cas;
    // This is a view on the array made from the row's braces, which lives as long as the table. A
    // row copied out of the test would be left with a dangling list.
    std::initializer_list<std::pair<int, int>> vivants;  // pig, waypoint it stands on
    int heros;                                          // the hero-pig's waypoint
    bool horsDeLaMaison;                                // the live pigs in the port
    int attendu;
};

TEST_F(MeropsHunt, TheNearestPreyByWalkingDistance)
{
    const Proie kCas[] = {
        {"a tie keeps the lower number", {{5, 59}, {3, 59}}, 95, false, 3},
        {"the nearer pig, whatever its number", {{3, 95}, {5, 59}}, 95, false, 5},
        {"the hero-pig at the same distance: the pig", {{5, 59}}, 59, false, 5},
        {"the hero-pig nearer", {{5, 59}}, 58, false, -2},
        {"no pig left, the hero-pig near", {}, 58, false, -1},
        {"no pig reachable, the hero-pig near", {{5, 59}}, 58, true, -1},
    };
    for (const Proie& c : kCas) {
        // Pigs revived by one row would otherwise live on into the next. Pig 5 of the fourth row,
        // still on 59, would turn the fifth row's -1 into -2, since the hero-pig is on 58 in both.
        for (int n = 0; n < 10; ++n)
            Cochon(n).isDead = 1;
        for (const auto& [n, point] : c.vivants) {
            Vivant(n, point);
            if (c.horsDeLaMaison)
                ChangeDecor(NomCochon(n), "POR");
        }
        Lac::Mets(razadoriCochon, PlaceDuPoint(c.heros).x, PlaceDuPoint(c.heros).z);
        EXPECT_EQ(m3e2::find_nearest_cochon(), c.attendu) << c.cas;
        // Killing the pigs at the top of the loop does not undo the change of decor, so a row
        // added after the last one would find its pig still in the port.
        for (const auto& [n, point] : c.vivants)
            ChangeDecor(NomCochon(n), "LAC");
    }
}

TEST_F(MeropsHunt, MeropsGoesForThePigOrTheHeroPig)
{
    Vivant(5, 59);
    m3e2::merops_choisit_cochon();
    EXPECT_EQ(I.M3E2_TrackedCochonIndex, 5);
    EXPECT_EQ(I.M3E2_TrackedCochonName, "p_cochon5");
    EXPECT_EQ(I.M3E2_merops_va_vers_cochon, 1);
    EXPECT_TRUE(IsPerso(merops)->IsPoursuite());
    EXPECT_EQ(IsPerso(merops)->GetEntitePoursuivie(), "p_cochon5");

    // Pig 5 is still alive on 59, which is what makes the answer -2. With no live pig, the same
    // place would send Merops away instead of after the hero-pig.
    Lac::Mets(razadoriCochon, PlaceDuPoint(58).x, PlaceDuPoint(58).z);
    m3e2::merops_choisit_cochon();
    EXPECT_EQ(I.M3E2_TrackedCochonIndex, -2);
    EXPECT_EQ(I.M3E2_TrackedCochonName, razadoriCochon);
    EXPECT_EQ(IsPerso(merops)->GetEntitePoursuivie(), razadoriCochon);
    EXPECT_EQ(I.M3E2_merops_s_en_va, 0);
}

TEST_F(MeropsHunt, GoingForTheHeroMeropsChoosesAgainOnlyAtRest)
{
    Vivant(5, 59);
    I.M3E2_merops_will_kill_razadori = 1;
    I.M3E2_TrackedCochonIndex = -2;
    GoPersoObjetEtat(merops, "attaque cochon", true);
    // The guard is tested only if Merops has really left "pause"; the comparison below then shows
    // that the call changed nothing in the story's state.
    ASSERT_NE(GetPersoAnim(merops), "pause");
    const std::string avant = HistoireDuLac();
    m3e2::merops_choisit_cochon();
    EXPECT_EQ(HistoireDuLac(), avant);

    GoPersoObjetEtat(merops, "pause", true);
    m3e2::merops_choisit_cochon();
    EXPECT_EQ(I.M3E2_TrackedCochonIndex, 5);
}

TEST_F(MeropsHunt, WithNoPigLeftMeropsWalksOut)
{
    Lac::Mets(razadoriCochon, PlaceDuPoint(58).x, PlaceDuPoint(58).z);
    // Clears the pig's automatic control first, so that finding it on below can only come from
    // Merops' choice to leave.
    StopIa(razadoriCochon);
    m3e2::merops_choisit_cochon();
    EXPECT_EQ(Lignes(iLac.Messages(), "plus de cochons a tuer : merops s'en va"), 1u);
    EXPECT_EQ(I.M3E2_merops_s_en_va, 1);
    EXPECT_EQ(I.M3E2_cmptr_track_merops_s_en_va, 50);
    EXPECT_EQ(name_entite_tracker, merops);
    EXPECT_TRUE(GetIa(razadoriCochon));
    EXPECT_FALSE(IsArrive(merops)) << "on his way out";
    EXPECT_FALSE(IsPerso(merops)->IsPoursuite());
    EXPECT_EQ(I.M3E2_TrackedCochonName, "") << "no prey chosen";
}

TEST_F(MeropsHunt, TheHuntSetUpForTheDevelopers)
{
    // The constructor left all ten pigs dead, so finding each alive and paused shows that the call
    // resets them itself.
    m3e2::InitChasse();
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(Cochon(n).isDead, 0) << n;
        EXPECT_EQ(Cochon(n).enPause, 1) << n;
    }
    EXPECT_TRUE(AuSol(razadoriCochon, PlaceDuPoint(10).x, PlaceDuPoint(10).z));
    EXPECT_TRUE(AuSol(merops, PlaceDuPoint(49).x, PlaceDuPoint(49).z));
    EXPECT_EQ(I.M3E2_merops_va_mezanine1, 1);
    EXPECT_FALSE(IsArrive(merops)) << "on his way to the mezzanine";
    EXPECT_FALSE(GetIa(razadoriCochon));
    EXPECT_EQ(name_entite_tracker, razadoriCochon);
    EXPECT_EQ(I.M3E2_merops_doit_apparaittre, 0);
}

} // namespace
