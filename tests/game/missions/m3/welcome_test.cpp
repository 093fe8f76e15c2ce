// The welcome at the port, steps 0 to 7 of sequence 1: the camera held on
// 17, the meeting, the first dialogue, the merchants and Boros sent back
// under a black fade, and the player given the hero again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Strings = std::vector<std::string>;

class Welcome : public ::testing::Test {
protected:
    void SetUp() override
    {
        iPort.MiseEnPlace();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on from a
        // wrong starting step.
        ASSERT_EQ(I.sequence, 1);
        ASSERT_EQ(I.accueil, 0);
    }

    Port iPort{24};
    CIM& I = InterfaceMoteur;
};

TEST_F(Welcome, CameraSeventeenIsHeldUntilTheHeroReachesTheMeeting)
{
    // Camera 3 is asked for and the lock released before every step, so the test shows that step 0
    // puts 17 back each time and does not merely set it once on entry.
    for (int i = 0; i < 3; ++i) {
        GoCamera(3);
        UnLock();
        iPort.Pas();
        EXPECT_EQ(GetNumCamera(), 17);
        EXPECT_EQ(I.accueil, 0);
    }
    EXPECT_FALSE(GetIa(razadori));
    Port::Mets(razadori, 0.0f, -1000.0f);
    iPort.Pas();
    EXPECT_EQ(I.accueil, 1);
    EXPECT_TRUE(GetIa(razadori));
    // From then on the camera is left alone.
    GoCamera(3);
    // This step starts from accueil 1, where the request for camera 3 survives; a hold reaching
    // beyond step 0 would bring 17 back.
    iPort.Pas();
    EXPECT_EQ(GetNumCamera(), 3);
}

TEST_F(Welcome, StepOneSendsEveryoneToTheMeetingOnceTheHeroRests)
{
    I.accueil = 1;
    iPort.Pas();
    EXPECT_EQ(I.accueil, 2);
    // The target names follow no single pattern ("ma02" beside "ma1" and "ma3"), so they are
    // written out in full and not built from a number.
    const std::pair<const std::string*, const char*> kMarches[] = {
        {&razadori, "t_rencontre_hex"}, {&marchand1, "t_rencontre_ma1"}, {&marchand2, "t_rencontre_ma02"},
        {&marchand3, "t_rencontre_ma3"}, {&boros, "t_rencontre_bor"}};
    for (const auto& [qui, vers] : kMarches) {
        // After one step the walks have only been ordered, so the test checks that each figure is
        // moving and what it heads for, not where it stands.
        EXPECT_TRUE(IsEnDeplacement(*qui)) << *qui;
        EXPECT_EQ(GetEntitePoursuivie(*qui), vers) << *qui;
    }
}

struct Arrivee {
    const char* cas;
    float z;        // the hero's place north of the meeting trigger's centre
    bool enMarche;  // he is still walking
    bool arrive;
};

// Not derived from Welcome: the test builds its own Port and runs the set-up in its body.
class WelcomeArrival : public ::testing::TestWithParam<Arrivee> {};

TEST_P(WelcomeArrival, TheHeroHasArrivedInsideOrStoppedClose)
{
    const Arrivee& a = GetParam();
    Port port(24);
    port.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    I.accueil = 2;
    Port::Mets(razadori, 0.0f, a.z);
    // The walk serves only to make him count as moving; the assertion below confirms it before the
    // step under test.
    if (a.enMarche)
        VaPretEntite(razadori, "t_ma3", false, "Marcher", -1.0f, -1.0f, "", false, false, false);
    ASSERT_EQ(IsEnDeplacement(razadori), a.enMarche);
    port.Pas();
    // Arrival moves the welcome on and opens the dialogue in the same step, so both are compared
    // with the one flag.
    EXPECT_EQ(I.accueil, a.arrive ? 3 : 2) << a.cas;
    EXPECT_EQ(IsModeDialogue(), a.arrive) << a.cas;
}

// Inside, at 20, he has arrived even while walking. At 140 it depends on his having stopped:
// standing gives step 3, walking leaves step 2. At 200 even a halt is not enough, so the limit for
// a stopped hero lies between 140 and 200.
INSTANTIATE_TEST_SUITE_P(ByPlace, WelcomeArrival,
                         ::testing::Values(Arrivee{"inside, walking", 20.0f, true, true},
                                           Arrivee{"close, stopped", 140.0f, false, true},
                                           Arrivee{"close, walking", 140.0f, true, false},
                                           Arrivee{"far, stopped", 200.0f, false, false}));

TEST_F(Welcome, AfterTheDialogueTheStallsAreReachedByCallbacks)
{
    I.accueil = 3;
    // Jumping to step 3 skips the opening of the dialogue, so one is shown here to give the step
    // something to wait for.
    AfficheDialogue(3, 1, 1, 1, 1, true);
    iPort.Pas(3);
    EXPECT_EQ(I.accueil, 3);
    Port::FinDuDialogue();
    iPort.Pas();
    EXPECT_EQ(I.accueil, 4);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(FileDe(razadori), (Strings{"Defaut 1"}));
    EXPECT_EQ(FileDe(marchand3), (Strings{"Defaut 1"}));
    // Step 4 waits for the hero's queue.
    iPort.Pas();
    EXPECT_EQ(I.accueil, 4);
    // Emptying the queue stands in for his gesture having been played, which is what step 4 waits
    // for.
    VidePersoObjetCommande(razadori);
    iPort.Pas();
    EXPECT_EQ(I.accueil, 5);
    // An entry reads as gesture, number, then the callback with its arguments. The walks to t_ma02
    // and t_ma1 hang on queued gestures, the first of them in the hero's own queue, while Boros
    // and merchant 3 already head for their places after this step.
    EXPECT_EQ(FileDe(razadori), (Strings{"Defaut 1 VaPretEntite p_ma02 t_ma02", "Defaut 3"}));
    EXPECT_EQ(FileDe(marchand1), (Strings{"Defaut 1 VaPretEntite p_ma1 t_ma1"}));
    EXPECT_EQ(GetEntitePoursuivie(boros), "t_bor");
    EXPECT_EQ(GetEntitePoursuivie(marchand3), "t_ma3");
}

TEST_F(Welcome, StepFiveWaitsForMerchantOneToWalkAfterTheHerosQueue)
{
    I.accueil = 5;
    ASSERT_TRUE(FileDe(razadori).empty());
    SendPersoObjetCommande(marchand1, "Defaut", 1, true);
    iPort.Pas(5);
    EXPECT_EQ(I.accueil, 5) << "his gesture, whose end starts his walk, is still queued";
    EXPECT_FALSE(bfadein);
    // The target is the meeting place and not his stall: step 5 asks whether he walks, not where
    // to.
    VaPretEntite(marchand1, "t_rencontre_ma1", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    iPort.Pas();
    EXPECT_EQ(I.accueil, 6);
    EXPECT_TRUE(bfadein);
}

// His gesture played and his walk already over (he had little or nothing
// to walk): the fade does not wait for a walk that will not come, with the
// hero under his AI.
TEST_F(Welcome, StepFiveGoesOnWhenMerchantOneStandsWithNothingQueued)
{
    // The three assertions below pin the case down: no queue on either side and no walk, so only
    // the standing merchant can let the step pass.
    I.accueil = 5;
    ASSERT_TRUE(FileDe(razadori).empty());
    ASSERT_TRUE(FileDe(marchand1).empty());
    ASSERT_FALSE(IsEnDeplacement(marchand1));
    iPort.Pas();
    EXPECT_EQ(I.accueil, 6);
    EXPECT_TRUE(bfadein);
}

TEST_F(Welcome, UnderTheFadeEveryoneGoesBackAndThePlayerSteersAgain)
{
    I.accueil = 5;
    // The jump to step 5 skips the steps that leave the hero under his AI; it is switched on here
    // so that the later checks can see when it is given up.
    RunIa(razadori);
    VaPretEntite(marchand1, "t_rencontre_ma1", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    iPort.Pas();
    iPort.Pas(3);
    EXPECT_EQ(I.accueil, 6);
    Port::FinDesFondus();
    iPort.Pas();
    EXPECT_EQ(I.accueil, 7);
    EXPECT_FALSE(IsActive(boros));
    for (const auto& [m, place] : {std::pair<const std::string*, const char*>{&marchand1, "t_ma1"},
                                   {&marchand2, "t_ma02"}, {&marchand3, "t_ma3"}}) {
        // The merchants are put at their stalls while the screen is black, without having to
        // finish their walks.
        EXPECT_LT(Distance(place, *m), 10.0f) << *m;
        EXPECT_EQ(GetPersoAnim(*m), "pause") << *m;
    }
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(bfadeout);
    iPort.Pas(3);
    EXPECT_EQ(I.accueil, 7);
    // The picture is fading back in, and the hero stays under his AI until that second fade has
    // ended too.
    EXPECT_TRUE(GetIa(razadori));
    Port::FinDesFondus();
    iPort.Pas();
    EXPECT_EQ(I.accueil, 8);
    EXPECT_FALSE(GetIa(razadori));
    // The handover to the player also stamps time_esclaves with the current game time.
    EXPECT_NEAR(I.time_esclaves, I.time_game.Time(), 0.1);
    for (const auto& [e, place] : {std::pair<const std::string*, const char*>{&esclave1_port, "t_esc12"},
                                   {&esclave2_port, "t_esc22"}, {&esclave3_port, "t_esc32"}})
        EXPECT_LT(Distance(place, *e), 10.0f) << place;
}

// A game saved while a fade ran comes back without it: the steps that
// wait for its end go on.
TEST_F(Welcome, AFadeLostWithALoadDoesNotHoldTheWelcome)
{
    // Both flags are cleared on each turn because passing from 6 to 7 starts the fade out, which
    // would otherwise hold the second turn at 7.
    for (std::int32_t etape : {6, 7}) {
        I.accueil = etape;
        bfadein = bfadeout = false;
        iPort.Pas();
        EXPECT_EQ(I.accueil, etape + 1);
    }
}

} // namespace
