// The two servants sent on a chore: the four in one of 24 drawn orders,
// and the first two of that order still at work.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::ChoixDesDeuxServiteurs;
using m4e2::QuelsServiteursPartent;

// f and o are the first two random draws, reduced to 0..3 and 0..5, so the pairs number 4 * 6 =
// 24, one for each order of four servants.
struct Tirage {
    int f, o;
    const char* premier;
    const char* second;
};

class ChoreDraw : public ::testing::TestWithParam<Tirage> {};

// A seed whose first two draws give f and o.
std::uint32_t GraineDe(int f, int o)
{
    // The loop has no other exit than a match, so f must lie in 0..3 and o in 0..5; a pair outside
    // those ranges would never be found.
    for (std::uint32_t seed = 1;; ++seed) {
        host::CRandom15 g(seed);
        // The order of the two draws matters: the first one gives f and the second gives o, as in
        // the function under test.
        const int a = g.Next() % 4;
        const int b = g.Next() % 6;
        if (a == f && b == o)
            return seed;
    }
}

TEST_P(ChoreDraw, TheFirstTwoOfTheDrawnOrder)
{
    const Tirage& t = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 0, 0, 0);
    // Seeding comes right before the call, so that its first two draws are exactly f and o.
    // Tirage{2, 4}, for instance, must give p_se3 and then p_se4.
    host::Srand(GraineDe(t.f, t.o));
    QuelsServiteursPartent(&I);
    EXPECT_EQ(I.serviteur1_de_corvee, t.premier);
    EXPECT_EQ(I.serviteur2_de_corvee, t.second);
}

// f alone settles the first servant, p_se1 for 0 up to p_se4 for 3. The same o can name different
// seconds: with o = 0, p_se2 follows p_se1, but p_se1 follows p_se2.
INSTANTIATE_TEST_SUITE_P(Orders, ChoreDraw,
                         ::testing::Values(Tirage{0, 0, "p_se1", "p_se2"}, Tirage{0, 3, "p_se1", "p_se3"},
                                           Tirage{0, 5, "p_se1", "p_se4"}, Tirage{1, 0, "p_se2", "p_se1"},
                                           Tirage{1, 3, "p_se2", "p_se3"}, Tirage{2, 0, "p_se3", "p_se2"},
                                           Tirage{2, 2, "p_se3", "p_se1"}, Tirage{2, 4, "p_se3", "p_se4"},
                                           Tirage{3, 0, "p_se4", "p_se2"}, Tirage{3, 2, "p_se4", "p_se3"},
                                           Tirage{3, 4, "p_se4", "p_se1"}));

TEST(ChoreDraw, EveryOrderOccursOnceAndTheStatesCountWhenDrawn)
{
    std::set<std::string> ordres;
    for (int f = 0; f < 4; ++f)
        for (int o = 0; o < 6; ++o) {
            Champs champs;
            CIM& I = InterfaceMoteur;
            std::string ordre;
            // Taking the chosen one out each time spells the whole order.
            FixeEtats(0, 0, 0, 0);
            for (int k = 0; k < 4; ++k) {
                // The same seed goes in again at each of the four rounds, so the same order is
                // drawn and only the states differ. Without it each round would read from another
                // order.
                host::Srand(GraineDe(f, o));
                QuelsServiteursPartent(&I);
                // back() on an empty string is undefined, so the test stops here if nobody was
                // chosen.
                ASSERT_FALSE(I.serviteur1_de_corvee.empty());
                ordre += I.serviteur1_de_corvee.back();
                // The last character of the name becomes an index: "p_se3" gives 2, and the third
                // state then goes to 19, which the choice passes over in the next round.
                const int n = I.serviteur1_de_corvee.back() - '1';
                std::int32_t* etats[] = {&I.etat_serviteur1_etang, &I.etat_serviteur2_falaise,
                                         &I.etat_serviteur3_cedre, &I.etat_serviteur4_elysee};
                *etats[n] = 19;
            }
            EXPECT_EQ(ordre[0], static_cast<char>('1' + f));
            ordres.insert(ordre);
        }
    // 24 runs with 24 different strings mean that no order came twice.
    EXPECT_EQ(ordres.size(), 24u);
}

// The states stand in the order in which the names are passed, 3, 1, 4, 2, not by servant number.
struct Choix {
    std::array<int, 4> etats;
    const char* premier;
    const char* second;
};

class ChoreChoice : public ::testing::TestWithParam<Choix> {};

TEST_P(ChoreChoice, OnlyServantsAtWork)
{
    const Choix& c = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    // The filler shows that both fields are written even when nobody is found: four states of 19
    // must leave two empty names.
    I.serviteur1_de_corvee = "avant";
    I.serviteur2_de_corvee = "avant";
    // In the order 3, 1, 4, 2.
    ChoixDesDeuxServiteurs(&I, "p_se3", c.etats[0], "p_se1", c.etats[1], "p_se4", c.etats[2], "p_se2", c.etats[3]);
    EXPECT_EQ(I.serviteur1_de_corvee, c.premier);
    EXPECT_EQ(I.serviteur2_de_corvee, c.second);
}

// For {19, 5, 20, 8}, p_se3 at 19 and p_se4 at 20 are passed over, which leaves p_se1 at 5 and
// p_se2 at 8. The states 18 and -1 still count as at work.
INSTANTIATE_TEST_SUITE_P(
    States, ChoreChoice,
    ::testing::Values(Choix{{0, 0, 0, 0}, "p_se3", "p_se1"}, Choix{{19, 5, 20, 8}, "p_se1", "p_se2"},
                      Choix{{18, 19, 100, 101}, "p_se3", ""}, Choix{{19, 22, 102, 18}, "p_se2", ""},
                      Choix{{19, 19, 19, 19}, "", ""}, Choix{{8, 6, 7, 0}, "p_se3", "p_se1"},
                      Choix{{-1, 19, 0, 0}, "p_se3", "p_se4"}));

} // namespace
