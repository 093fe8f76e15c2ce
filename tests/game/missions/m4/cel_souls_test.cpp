// The walking soul and the pond souls, the episode's side: the soul's
// walk, rest and talk by etat_amemorte39 with the generator's draws, the
// action command that stops it (and ends a loaf run with the first loaf
// only), and the pond souls given a loaf from the bag or from the hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/float_to_int.h"
#include "game/entities/script_actions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

// The fixture starts every test in the play sequence. A test then forces a soul's state and the
// positions, runs a frame with Pas or a command with Appuie, and reads the state that follows.
// Tests that depend on chance seed the host generator just before the frame and replay the same
// draws on a twin. The two parameterised classes reuse the fixture for tables of loaves and talk
// states.
class FieldsSouls : public ::testing::Test {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        ASSERT_EQ(I.sequence, 1);
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(FieldsSouls, TheWalkingSoulWalksAllTheWayOrStopsEarlyByTheDraws)
{
    bool jusquauBout = false, tot = false;
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        I.etat_amemorte39 = 0;
        Elysee::Mets(amemorte39, -1500.0f, -1500.0f);
        // The twin gives the draws the frame will make, in the same order: first whole walk or
        // early stop, then a number from 0 to 3. A new draw ahead of these in the frame would
        // shift both and fail the test.
        host::CRandom15 attendu(graine);
        const int k = attendu.Next() % 2;
        const int arret = attendu.Next() % 4;
        host::Srand(graine);
        iChamps.Pas();
        ASSERT_FALSE(I.destination_amemorte39.empty()) << graine;
        // On a whole walk arret_amemorte39 keeps the raw second draw, 0 to 3. On an early stop it
        // holds a distance instead, so its meaning depends on the state.
        if (k == 0) {
            jusquauBout = true;
            EXPECT_EQ(I.etat_amemorte39, 1) << graine;
            EXPECT_EQ(I.arret_amemorte39, arret) << graine;
        } else {
            tot = true;
            EXPECT_EQ(I.etat_amemorte39, 3) << graine;
            // Truncated before the integer division, as the expected value must match to the unit:
            // 1200 left with a draw of 2 gives 1200 / 3 = 400. The + 1 keeps a draw of 0 from
            // dividing by zero.
            const int distance = Vezaziz::TruncateToInt32(Distance(I.destination_amemorte39, amemorte39));
            EXPECT_EQ(I.arret_amemorte39, distance / (arret + 1)) << graine;
        }
    }
    EXPECT_TRUE(jusquauBout && tot) << "both branches drawn";
}

TEST_F(FieldsSouls, TheWalkingSoulStopsEarlyThenRestsAndSetsOutAgain)
{
    I.etat_amemorte39 = 3;
    I.destination_amemorte39 = "t_etang_ame39";
    I.arret_amemorte39 = 1000;
    Elysee::Mets(amemorte39, -1500.0f, 0.0f);
    iChamps.Pas();
    EXPECT_EQ(I.etat_amemorte39, 3) << "1500 left";
    // 600 nearer leaves about 900, under the limit of 1000, so the soul gives up the walk and
    // passes to state 1.
    Elysee::Mets(amemorte39, -2100.0f, 0.0f);
    iChamps.Pas();
    EXPECT_EQ(I.etat_amemorte39, 1);
    iChamps.Pas();
    EXPECT_EQ(I.etat_amemorte39, 2);
    EXPECT_EQ(FileDesChamps(amemorte39), Strings{"Defaut 3"});
    iChamps.Pas(3);
    EXPECT_EQ(I.etat_amemorte39, 2) << "while it idles";
    // The rest lasts as long as the soul's command queue holds something; emptying it by hand
    // stands for the end of the idling.
    VidePersoObjetCommande(amemorte39);
    iChamps.Pas();
    EXPECT_EQ(I.etat_amemorte39, 0);
}

TEST_F(FieldsSouls, AfterItsFirstLineTheWalkingSoulMayAddOneOfTwo)
{
    std::set<int> vus;
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        I.etat_amemorte39 = 4;
        host::CRandom15 attendu(graine);
        const int r = attendu.Next() % 3;
        host::Srand(graine);
        iChamps.Pas();
        EXPECT_EQ(I.etat_amemorte39, 5) << graine;
        EXPECT_EQ(IsModeDialogue(), r != 0) << graine;
        if (r == 1) {
            EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 15, 2)) << graine;
        }
        if (r == 2) {
            EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 15, 3)) << graine;
        }
        vus.insert(r);
        iChamps.Pas();
        // State 5 waits for the dialogue to close; with nothing added there is none, and the next
        // frame already returns to 0.
        EXPECT_EQ(I.etat_amemorte39, r == 0 ? 0 : 5) << graine;
        Elysee::FinDuDialogue();
        iChamps.Pas();
        // Not compared with 0: after a draw of 0 the soul was already free a frame earlier and may
        // have set out again, in state 1 or 3.
        EXPECT_NE(I.etat_amemorte39, 5) << graine;
        Elysee::FinDuDialogue();
    }
    // Guards the test itself: twelve seeds that missed one of the draws would leave a branch
    // unchecked.
    EXPECT_EQ(vus.size(), 3u);
}

struct Parole {
    const char* sac;  // a loaf in the hero's bag, "" none
    std::int32_t her_parle_fille;
    std::int32_t apres;
};

class WalkingSoulTalk : public FieldsSouls, public ::testing::WithParamInterface<Parole> {};

// With x_pai in the bag and her_parle_fille at 0, the talk sets it to 4 and clears the run's time.
// At 3 the same loaf changes neither, and x_pai2 never does here; the soul stops and speaks in
// every row.
TEST_P(WalkingSoulTalk, ActionStopsItAndOnlyTheFirstLoafEndsARun)
{
    const Parole& p = GetParam();
    if (*p.sac != 0)
        AddObjetInventaire(razadori, p.sac, "");
    I.her_parle_fille = p.her_parle_fille;
    I.time_course_pain = 5.0f;
    I.etat_amemorte39 = 7;  // no step of its own this frame
    Elysee::Mets(amemorte39, -1500.0f, -1500.0f);
    Elysee::Mets(razadori, -1500.0f, -1580.0f, amemorte39);
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_amemorte39, 4);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 15, 1));
    EXPECT_EQ(I.her_parle_fille, p.apres);
    EXPECT_EQ(I.time_course_pain, p.apres == 4 && p.her_parle_fille != 4 ? 0.0f : 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Bags, WalkingSoulTalk,
                         ::testing::Values(Parole{"", 0, 0}, Parole{"x_pai", 0, 4}, Parole{"x_pai2", 0, 0},
                                           Parole{"x_pai", 3, 3}));

// The press is lost, not passed on: the soul keeps state 7, the girl beside it does not answer,
// and the line on screen goes on.
TEST_F(FieldsSouls, ActionByTheWalkingSoulDuringADialogueDoesNothingAtAll)
{
    AfficheDialogueNB(4, 2, 1, 8, 1);
    ASSERT_TRUE(IsModeDialogue());
    I.etat_amemorte39 = 7;
    // The bread girl stands close too, with a talk to give.
    Elysee::Mets(fille_pain, -1500.0f, -1650.0f);
    I.her_parle_fille = 2;
    I.etat_fille_pain = 5;
    Elysee::Mets(amemorte39, -1500.0f, -1500.0f);
    Elysee::Mets(razadori, -1500.0f, -1580.0f, amemorte39);
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_amemorte39, 7);
    EXPECT_EQ(I.etat_fille_pain, 5);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 8, 1));
}

struct Don {
    const char* sac;   // in the bag
    const char* main;  // in the hand ("" none)
    int commande;
    std::int32_t her_parle_fille;
    bool a_donner_pain;
    std::int32_t etat;  // the soul's state after
};

class PondSouls : public FieldsSouls, public ::testing::WithParamInterface<Don> {};

// Action gives from the bag, utiliser only from the hand: x_pai in the bag gives 20 with the first
// and 0 with the second. Without a gift, action with a_donner_pain set gives 50. At
// her_parle_fille 3 x_pai is not given: 50 by action, 0 by utiliser.
TEST_P(PondSouls, TheLoafGoesToTheSoulInFront)
{
    const Don& d = GetParam();
    if (*d.sac != 0)
        AddObjetInventaire(razadori, d.sac, "");
    if (*d.main != 0)
        Elysee::Tient(d.main);
    I.her_parle_fille = d.her_parle_fille;
    I.a_donner_pain = d.a_donner_pain;
    // A run of ten seconds.
    iChamps.Scenario().Step({}, 60);
    // The clock is moved on first so that the start is not 0, the value a finished run leaves and
    // the one checked below.
    I.time_course_pain = static_cast<float>(I.time_game.Time());
    iChamps.Scenario().Step({}, 600);
    Elysee::Mets(razadori, -3000.0f, 220.0f, amemorte37_etang);
    iChamps.Appuie(d.commande);
    EXPECT_EQ(I.etat_amemorte37_etang, d.etat);
    EXPECT_EQ(I.etat_amemorte36_etang, 0);
    EXPECT_EQ(I.etat_amemorte38_etang, 0);
    // The hero's AI is on exactly when the soul reacted; a press without effect must leave him to
    // the player.
    EXPECT_EQ(GetIa(razadori), d.etat != 0);
    if (d.etat == 20) {
        EXPECT_EQ(I.her_parle_fille, 2) << "a warm loaf: the flour talk is due";
        EXPECT_EQ(I.time_course_pain, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gifts, PondSouls,
    ::testing::Values(Don{"x_pai", "", CIM::action, 0, false, 20}, Don{"x_pai2", "", CIM::action, 0, false, 20},
                      Don{"", "x_pai2", CIM::utiliser, 0, false, 20}, Don{"x_pai", "", CIM::utiliser, 0, false, 0},
                      Don{"", "", CIM::action, 0, false, 0}, Don{"", "", CIM::action, 0, true, 50},
                      Don{"x_pai", "", CIM::action, 3, true, 50}, Don{"", "x_pai", CIM::utiliser, 3, true, 0}));

} // namespace
