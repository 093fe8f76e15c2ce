// The episode's script functions: the slaves' walk between their two
// places, and the object swaps queued on the pick-up animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/missions/m3/mission3.h"
#include "game/scenario/callbacks.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using Strings = std::vector<std::string>;

// The order counts: entry i goes with the i-th argument of Places() and the i-th string of
// Destinations(). Addresses are kept, so the names themselves are read only while a test runs.
const std::string* const kMarcheurs[] = {&esclave1_port, &esclave2_port, &esclave3_port};

// GoogleTest builds a new fixture, and so a new world already in exploration, for each test. Walks
// left over from one test can't reach the next.
class SlavesWalk : public ::testing::Test {
protected:
    SlavesWalk() { iPalan.Monde().EnExploration(); }

    // The three slaves stand at the given places ("" for between them).
    static void Places(const char* s1, const char* s2, const char* s3)
    {
        const char* places[] = {s1, s2, s3};
        // A slave given "" is set at x -1700 and z -500, -800 or -1100 by his index, so the three
        // never share a spot. Moving a slave this way doesn't cancel his walk.
        for (int i = 0; i < 3; ++i) {
            if (*places[i] != '\0')
                Arrive(*kMarcheurs[i], places[i]);
            else
                Port::Mets(*kMarcheurs[i], -1700.0f, -500.0f - 300.0f * static_cast<float>(i));
        }
    }
    // Gives "" for a slave who has no walk under way.
    static Strings Destinations()
    {
        Strings d;
        for (const std::string* s : kMarcheurs)
            d.push_back(Destination(*s));
        return d;
    }
    static void Arrete()
    {
        for (const std::string* s : kMarcheurs)
            StopPerso(*s);
    }

    Palan iPalan;
};

TEST_F(SlavesWalk, OneSlaveInAPlaceSendsAllThreeAndTheSecondPlacesAreTestedFirst)
{
    struct Cas {
        const char* s1;
        const char* s2;
        const char* s3;
        Strings marches;
    };
    // Each walk stops on the mark, on the best way.
    const Strings travail = {"p_esc t_esc1 Marcher 0 1 1", "p_esc2 t_esc2 Marcher 0 1 1",
                             "p_esc3 t_esc3 Marcher 0 1 1"};
    const Strings repos = {"p_esc t_esc12 Marcher 0 1 1", "p_esc2 t_esc22 Marcher 0 1 1",
                           "p_esc3 t_esc32 Marcher 0 1 1"};
    // The fourth row shows a single slave at his second place moving all three. In the third,
    // slave 1 alone would call for the second marks, but slave 2 at t_esc22 is tested before him,
    // so everyone goes to the first marks.
    const Cas kCas[] = {
        {"t_esc12", "t_esc22", "t_esc32", travail},
        {"t_esc1", "t_esc2", "t_esc3", repos},
        // The first test wins, whoever stands where.
        {"t_esc1", "t_esc22", "", travail},
        {"", "", "t_esc32", travail},
        {"", "t_esc2", "", repos},
        {"", "", "", {}},
    };
    test::MessageRecorder& messages = iPalan.Monde().Messages();
    for (const Cas& c : kCas) {
        Places(c.s1, c.s2, c.s3);
        // Cleared after the slaves are placed, so the lines compared below come from this one
        // call.
        messages.ClearLines();
        DeplacementDesEsclaves();
        EXPECT_EQ(Marches(messages), c.marches) << c.s1 << " " << c.s2 << " " << c.s3;
        // Ends the walks just ordered, so the next row starts with the slaves at rest.
        Arrete();
    }
}

TEST_F(SlavesWalk, BetweenThePlacesACallOrdersNothingUntilOneArrives)
{
    Places("t_esc12", "t_esc22", "t_esc32");
    DeplacementDesEsclaves();
    EXPECT_EQ(Destinations(), (Strings{"t_esc1", "t_esc2", "t_esc3"}));
    Places("", "", "");
    DeplacementDesEsclaves();
    EXPECT_EQ(Destinations(), (Strings{"t_esc1", "t_esc2", "t_esc3"})) << "the walks go on";
    // With the walks stopped between the places, the next call has nobody at a mark and the
    // destinations stay empty.
    Arrete();
    DeplacementDesEsclaves();
    EXPECT_EQ(Destinations(), (Strings{"", "", ""}));
    // Slaves 1 and 2 are still between the places here, yet slave 3's arrival sends them off too.
    Arrive(esclave3_port, "t_esc3");
    DeplacementDesEsclaves();
    EXPECT_EQ(Destinations(), (Strings{"t_esc12", "t_esc22", "t_esc32"}));
    Arrete();
}

class PoseEtPrend : public ::testing::Test {
protected:
    PoseEtPrend() { iPalan.Monde().EnExploration(); }
    Palan iPalan;
};

TEST_F(PoseEtPrend, TheQueuedPickUpSwapsOnlyWhenSomethingIsHeld)
{
    // The function is a column of the table, so the floor and standing pick-ups are held to the
    // same two outcomes: a plain MetEnMain with empty hands, a swap otherwise.
    struct Cas {
        bool (*pose)(const std::string&, const std::string&, const std::string&);
        const char* tenu;
        const char* file;
        const char* lieu;
    };
    const Cas kCas[] = {
        {PosePrendreSol, "", "Prendre sol 1 MetEnMain p_hex x_marp", ""},
        {PosePrendreSol, "x_epee", "Prendre sol 1 PoseMetEnMainObjet p_hex x_epee x_marp", "x_marp"},
        {PosePrendreDebout, "", "Prendre debout 1 MetEnMain p_hex x_marp", ""},
        {PosePrendreDebout, "x_epee", "Prendre debout 1 PoseMetEnMainObjet p_hex x_epee x_marp", "x_marp"},
    };
    for (const Cas& c : kCas) {
        // Drops the previous row's action, without which the queue would hold more than the one
        // entry expected.
        VidePersoObjetCommande(razadori);
        EXPECT_TRUE(c.pose(razadori, c.tenu, marchandise_port));
        EXPECT_EQ(Actions(razadori), Strings{c.file}) << c.tenu;
        // Where the held object goes: where the other one lay.
        ASSERT_EQ(IsPerso(razadori)->liste_action.size(), 1u);
        // The place is the sack's own name, x_marp: an object can serve as a place as well as a
        // mark can.
        EXPECT_EQ(IsPerso(razadori)->liste_action.front().param4, c.lieu);
        EXPECT_EQ(IsPerso(razadori)->liste_action.front().bascule, nullptr);
    }
    VidePersoObjetCommande(razadori);
}

TEST_F(PoseEtPrend, TheSwapIsACallbackOfTheActionQueue)
{
    test::MessageRecorder& messages = iPalan.Monde().Messages();
    MetEnMain(razadori, epee, "");
    ASSERT_EQ(AObjetMain(razadori), epee);

    // Put down where the other lay, which goes into the hero's hand.
    messages.ClearLines();
    // The function is found by its name as a string, so renaming it means changing the queued text
    // too. The place here is a mark, t_esc1, unlike the sack's name that the pick-ups pass.
    EXPECT_TRUE(ExecutCalback("PoseMetEnMainObjet", razadori, epee, marchandise_port, "t_esc1", ""));
    EXPECT_EQ(AObjetMain(razadori), marchandise_port);
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    EXPECT_TRUE(IsActive(epee));
    EXPECT_LT(Distance(epee, "t_esc1"), 1.0f);
    EXPECT_TRUE(messages.HasLine("place PoseMetEnMainObjet"));
}

// The pick-up played on the hero: at its end the sword lies where the sack
// lay and the sack is in his hand.
TEST_F(PoseEtPrend, ThePlayedPickUpSwapsTheObjects)
{
    Port::Mets(razadori, 500.0f, -600.0f, marchandise_port);
    MetEnMain(razadori, epee, "");
    // Read before the pick-up, since afterwards the sack is in his hand and no longer shows where
    // it lay.
    const V3 sac = Position(marchandise_port).first;
    ASSERT_TRUE(PosePrendreSol(razadori, epee, marchandise_port));
    // The limit of 120 frames makes an action that never ends fail at the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 120 && !IsPerso(razadori)->liste_action.empty(); ++i)
        iPalan.Monde().Scenario().Step([](CIM*) { GerePerso(); });
    ASSERT_TRUE(IsPerso(razadori)->liste_action.empty());
    EXPECT_EQ(AObjetMain(razadori), marchandise_port);
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    EXPECT_LT((Position(epee).first - sac).Length(), 1.0f);
}

TEST_F(PoseEtPrend, WithoutAPlaceTheObjectStaysWhereItWasLetGo)
{
    test::MessageRecorder& messages = iPalan.Monde().Messages();
    Port::Mets(razadori, 300.0f, -300.0f);
    MetEnMain(razadori, epee, "");
    // Taken once the sword is in hand, so it is the point of release that is compared, not where
    // the sword lay before.
    const V3 avant = Position(epee).first;
    messages.ClearLines();
    EXPECT_TRUE(PoseMetEnMainObjet(razadori, epee, marchandise_port, ""));
    EXPECT_EQ(AObjetMain(razadori), marchandise_port);
    EXPECT_TRUE(IsActive(epee));
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    EXPECT_LT((Position(epee).first - avant).Length(), 1.0f);
    EXPECT_FALSE(messages.HasLine("place PoseMetEnMainObjet"));
}

TEST_F(PoseEtPrend, TheObjectGoesToTheHerosHandWhoeverIsNamed)
{
    // Boros is named as the one acting, and nothing was put in his hand first; the call still
    // succeeds and the sack goes to razadori.
    EXPECT_TRUE(PoseMetEnMainObjet(boros, "x_mcl", marchandise_port, ""));
    EXPECT_EQ(AObjetMain(razadori), marchandise_port);
    EXPECT_EQ(AObjetMain(boros), "");
}

} // namespace
