// The port's slaves in the free exploration: their timed moves with the
// hoist's loading and departure, and their talk with the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "platform/host/random.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using mission3::port::Temps;
using Strings = std::vector<std::string>;

// The entries match by index across these tables: walker i works at kTravail[i] and has his second
// place at kRepos[i]. Holding addresses keeps the tables independent of when the names themselves
// are constructed.
const std::string* const kMarcheurs[] = {&esclave1_port, &esclave2_port, &esclave3_port};
// The hoist's own three slaves, who do not walk: loading the hoist switches them on and hangs them
// from x_mc1, and the first timed phase switches them off.
const std::string* const kPorteurs[] = {&esclave4_port, &esclave5_port, &esclave6_port};
const char* const kTravail[] = {"t_esc1", "t_esc2", "t_esc3"};
const char* const kRepos[] = {"t_esc12", "t_esc22", "t_esc32"};

class Slaves : public ::testing::Test {
protected:
    Slaves()
    {
        iPort.EnExploration();
        // From ten seconds of game time on, a bound five seconds back is
        // computed exactly.
        iPort.Scenario().Step({}, 600);
    }

    // Frames of the slaves' code.
    void Frame(int n = 1) { iPort.Scenario().Step(mission3::Esclaves, n); }
    // One frame whose elapsed time since time_esclaves is exactly that.
    void FrameA(float ecoule)
    {
        // The clock is set inside the frame, just before the slaves' code reads it. Set before
        // Step, it would be one frame older by then and an exact bound could not be tested.
        iPort.Scenario().Step([ecoule](CIM* Interf) {
            Interf->time_esclaves = Temps(Interf) - ecoule;
            mission3::Esclaves(Interf);
        });
    }
    // Ends the walks a phase has ordered, so that the next round starts with the walkers standing.
    void Stop()
    {
        for (const std::string* s : kMarcheurs)
            StopPerso(*s);
    }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
    test::MessageRecorder& iMessages = iPort.Messages();
    CIM& I = InterfaceMoteur;
};

TEST_F(Slaves, EachTimedPhaseWaitsStrictlyMoreThanFiveSeconds)
{
    I.etat_esclaves = 3;
    for (int phase = 0; phase < 4; ++phase) {
        I.deplacement_esclaves = phase;
        // Slave 1 starts phases 0 and 2 at his second place, phases 1 and 3 at his work.
        Arrive(esclave1_port, phase % 2 == 0 ? "t_esc12" : "t_esc1");
        iMessages.ClearLines();
        // Exactly 5 seconds must not pass. The plain Frame below leaves time_esclaves alone, so
        // one more frame brings the elapsed time just over 5 and the phase moves on.
        FrameA(5.0f);
        EXPECT_EQ(I.deplacement_esclaves, phase) << "at five seconds";
        EXPECT_TRUE(Marches(iMessages).empty());
        // Read between the two frames: time_esclaves stands five seconds before this value, so it
        // can exceed it only if the second frame sets it anew.
        const float depart = Temps(&I);
        Frame();
        EXPECT_EQ(I.deplacement_esclaves, phase + 1);
        EXPECT_GT(I.time_esclaves, depart) << "the phase restarts its clock";
        EXPECT_TRUE(iMessages.HasLine("esclave deplacement = " + std::to_string(phase + 1)));
        EXPECT_EQ(Marches(iMessages).size(), 3u) << "the slaves walk on";
        Stop();
    }
}

TEST_F(Slaves, TheFirstPhaseSendsTheHoistsSlavesAway)
{
    I.etat_esclaves = 6;
    I.deplacement_esclaves = 0;
    // Switched on first, so that finding them off afterwards is the work of the phase and not of
    // the set-up.
    for (const std::string* p : kPorteurs)
        Active(*p);
    FrameA(5.5f);
    EXPECT_EQ(I.deplacement_esclaves, 1);
    for (const std::string* p : kPorteurs)
        EXPECT_FALSE(IsActive(*p)) << *p;
    Stop();
}

TEST_F(Slaves, OnlyTheMovingStatesRunTheTimer)
{
    // States 3 and 6 are missing from the list because they do run the timer, as the tests above
    // show.
    for (int etat : {0, 1, 2, 4, 5, 11, 12}) {
        I.etat_esclaves = etat;
        I.deplacement_esclaves = 0;
        // Sixty seconds is far beyond the five-second bound, so only the state can be what keeps
        // the phase at 0.
        FrameA(60.0f);
        EXPECT_EQ(I.deplacement_esclaves, 0) << etat;
    }
}

TEST_F(Slaves, TheHoistIsLoadedOnlyOutOfSightOfCameras1345)
{
    struct Cas {
        int camera;
        bool charge;
    };
    for (const Cas c : {Cas{1, false}, Cas{3, false}, Cas{4, false}, Cas{5, false}, Cas{2, true}, Cas{7, true},
                        Cas{17, true}}) {
        GoCamera(c.camera);
        ASSERT_EQ(GetNumCamera(), c.camera);
        I.etat_esclaves = 3;
        // Phase 4 is the one that waits for the loading; it moves to 5 once the hoist is loaded
        // and stays at 4 while the camera forbids it.
        I.deplacement_esclaves = 4;
        // No time bound: long after, or at once.
        I.time_esclaves = Temps(&I) + 100.0f;
        Arrive(esclave1_port, "t_esc1");
        iMessages.ClearLines();
        Frame();
        EXPECT_EQ(I.deplacement_esclaves, c.charge ? 5 : 4) << c.camera;
        EXPECT_EQ(iMessages.HasLine("esclave montent sur le palan"), c.charge) << c.camera;
        Stop();
        if (!c.charge)
            continue;
        EXPECT_GT(I.time_esclaves, Temps(&I) - 0.1f) << "the load restarts the clock";
        EXPECT_EQ(Marches(iMessages).size(), 3u) << "the walking slaves go on";
        EXPECT_EQ(GetObjetAnim("x_mc1"), "bas");
        for (const std::string* p : kPorteurs) {
            EXPECT_TRUE(IsActive(*p)) << *p;
            EXPECT_EQ(IsPerso(*p)->entite_pere, "x_mc1") << *p;
        }
        EXPECT_TRUE(IsActive(lestrygon1_pont));
        EXPECT_EQ(IsPerso(lestrygon1_pont)->entite_pere, "x_mc1");
        UnLock();
    }
}

TEST_F(Slaves, TheLoadedHoistGoesUpStrictlyAfterFortySeconds)
{
    // Camera 7 is one of those that let the loading happen, so a single frame takes phase 4 to 5.
    GoCamera(7);
    I.etat_esclaves = 6;
    I.deplacement_esclaves = 4;
    Frame();
    ASSERT_EQ(I.deplacement_esclaves, 5);
    // Exactly 40 seconds leaves the hoist down. The next plain frame goes just past 40, sends it
    // up and brings the phase round to 0.
    FrameA(40.0f);
    EXPECT_EQ(I.deplacement_esclaves, 5);
    EXPECT_EQ(GetObjetAnim("x_mc1"), "bas");
    iMessages.ClearLines();
    Frame();
    EXPECT_TRUE(iMessages.HasLine("le palan monte sur le palan"));
    EXPECT_EQ(I.deplacement_esclaves, 0);
    EXPECT_EQ(I.etat_esclaves, 3) << "a later talk's state 6 moves on as 3";
    EXPECT_NE(GetObjetAnim("x_mc1"), "bas") << "the hoist has set off";
    Stop();
    UnLock();
}

// ---- The talk ----

class SlavesTalk : public Slaves {
protected:
    // The hero near the slaves' second places.
    void AuPresDesEsclaves() { Port::Mets(razadori, -1200.0f, -800.0f); }
    // Every slave at that side of his places.
    static void Tous(const char* const (&places)[3])
    {
        // The parameter's type demands an array of exactly three places, so the index cannot run
        // past either table.
        for (int i = 0; i < 3; ++i)
            Arrive(*kMarcheurs[i], places[i]);
    }
};

TEST_F(SlavesTalk, NobodyAnswersAHeroFarFromTheSecondPlaces)
{
    Port::Mets(razadori, -1200.0f, 0.0f);
    // Checks the set-up before the refusal is tested. On the ground the hero is 200 by 500 from
    // that place, about 538 away.
    ASSERT_GT(Distance(razadori, "t_esc12"), 300.0f);
    EXPECT_FALSE(mission3::ParlerAuxEsclaves(&I));
    EXPECT_EQ(I.etat_esclaves, 0);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(GetNumNextDialogue(3, 1, 1, 16), 1);
}

TEST_F(SlavesTalk, TheFirstTalkCallsTheSlavesOnlyWhenNoneIsNearHisSecondPlace)
{
    struct Cas {
        const char* pres;  // the one slave at his second place, or none
        bool marchent;
    };
    for (const Cas c : {Cas{nullptr, true}, Cas{"t_esc22", false}}) {
        // A talk moves the dialogue number on to 2, sets state 11 and takes the hero over. All
        // three are undone here, or the second case would start as a later talk.
        SetNumDialogue(3, 1, 1, 16, 1);
        I.etat_esclaves = 0;
        StopIa(razadori);
        // All three are sent to their work first, so that the slave moved next is the only one at
        // his second place.
        Tous(kTravail);
        if (c.pres != nullptr)
            Arrive(esclave2_port, c.pres);
        AuPresDesEsclaves();
        iMessages.ClearLines();
        EXPECT_TRUE(mission3::ParlerAuxEsclaves(&I));
        EXPECT_EQ(I.etat_esclaves, 11);
        EXPECT_TRUE(GetIa(razadori));
        EXPECT_EQ(GetNumNextDialogue(3, 1, 1, 16), 2);
        EXPECT_EQ(Marches(iMessages), c.marchent ? (Strings{"p_esc t_esc12 Marcher 40 1 0", "p_esc2 t_esc22 Marcher 40 1 0",
                                                            "p_esc3 t_esc32 Marcher 40 1 0"})
                                                 : Strings{})
            << (c.pres != nullptr ? c.pres : "none near");
        Stop();
    }
}

TEST_F(SlavesTalk, TheLineWaitsForSlaves1And2Within200AndSlave3Within300)
{
    struct Cas {
        float ecart1, ecart3;  // from the second place, along x
        bool parle;
    };
    // 150 and 250 pass, which shows that slave 3 has the wider bound. In the second case slave 1
    // at 250 is too far although slave 3 is near; in the third, slave 3 at 350 is too far.
    for (const Cas c : {Cas{150, 250, true}, Cas{250, 150, false}, Cas{150, 350, false}, Cas{0, 0, true}}) {
        I.etat_esclaves = 11;
        Tous(kRepos);
        // Slave 2 stays where Tous has put him, on his second place, so his own bound of 200 is
        // met throughout and never tried at its edge.
        Port::Mets(esclave1_port, -1400.0f + c.ecart1, -500.0f);
        Port::Mets(esclave3_port, -1400.0f + c.ecart3, -1100.0f);
        // The hero is under the game's control while he waits, as the start of the talk leaves
        // him; the line gives him back to the player.
        RunIa(razadori);
        Frame();
        EXPECT_EQ(I.etat_esclaves, c.parle ? 12 : 11) << c.ecart1 << " " << c.ecart3;
        EXPECT_EQ(GetIa(razadori), !c.parle);
        if (!c.parle)
            continue;
        EXPECT_TRUE(IsModeDialogue());
        EXPECT_TRUE(IsSujetOn(3, 1, 1, 16, 4));
        EXPECT_TRUE(IsSujetOn(3, 1, 1, 16, 5));
        // The dialogue, and the choice of subjects if it opens, must be closed before the next
        // case, which shares this world.
        hoist_test::FinDuDialogue();
        if (IsModeSujet())
            QuitModeSujet();
    }
}

TEST_F(SlavesTalk, TheAnswerSendsThemToWorkOrSetsThemOnTheirTimer)
{
    // Subject 3 taken: back to work, then the timer.
    Tous(kRepos);
    I.etat_esclaves = 12;
    Port::Choisit(16, 3);
    Frame();
    EXPECT_EQ(I.etat_esclaves, 1);
    iMessages.ClearLines();
    Frame();
    EXPECT_EQ(I.etat_esclaves, 2);
    EXPECT_EQ(Marches(iMessages), (Strings{"p_esc t_esc1 Marcher 40 1 0", "p_esc2 t_esc2 Marcher 40 1 0",
                                           "p_esc3 t_esc3 Marcher 40 1 0"}));
    // Two of the three have arrived. State 2 must hold over several frames until slave 3 is there
    // as well.
    Arrive(esclave1_port, "t_esc1");
    Arrive(esclave2_port, "t_esc2");
    Frame(3);
    EXPECT_EQ(I.etat_esclaves, 2) << "slave 3 is still on his way";
    Arrive(esclave3_port, "t_esc3");
    Frame();
    EXPECT_EQ(I.etat_esclaves, 3);

    // Subject 2 taken: the timer at once.
    SetSujetOn(3, 1, 1, 16, 3);
    // A taken subject is one that is switched off, so this reverses the first choice: 3 is on
    // again and 2 is off.
    SetSujetOff(3, 1, 1, 16, 2);
    I.etat_esclaves = 12;
    Frame();
    EXPECT_EQ(I.etat_esclaves, 3);
}

TEST_F(SlavesTalk, ALaterTalkSpeaksOnceASlaveIsNearHisSecondPlace)
{
    // Number 2 makes this a later talk; number 1 would start the first one and lead to state 11
    // instead of 4.
    SetNumDialogue(3, 1, 1, 16, 2);
    Tous(kTravail);
    AuPresDesEsclaves();
    iMessages.ClearLines();
    EXPECT_TRUE(mission3::ParlerAuxEsclaves(&I));
    EXPECT_EQ(I.etat_esclaves, 4);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Marches(iMessages).size(), 3u);
    Frame(3);
    EXPECT_EQ(I.etat_esclaves, 4) << "nobody has come yet";
    Stop();
    // One slave at his second place is enough here, whereas the first talk's line waits for all
    // three.
    Arrive(esclave2_port, "t_esc22");
    Frame();
    EXPECT_EQ(I.etat_esclaves, 5);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 1, 16, 1, 1));
    hoist_test::FinDuDialogue();
}

// The draw is the game's own generator's: the same seed gives the same
// answer, and a recorded run replays it.
TEST_F(SlavesTalk, TheLaterAnswerIsDrawnFromTheGamesGenerator)
{
    struct Cas {
        bool sujet2;  // subject 2 still on (3 was taken), else the other way round
        bool parle;   // the draw is below 50
        int etat;
        // The subject whose line is spoken, or 0 when the slaves say nothing.
        std::uint8_t ligne;
    };
    // Seeds whose first draw falls either side of 50.
    std::uint32_t bas = 0, haut = 0;
    // Zero means "not found yet", which is why the seeds start at 1. Each seed is stored on the
    // side its first draw falls, and the loop stops once both sides have one.
    for (std::uint32_t s = 1; bas == 0 || haut == 0; ++s)
        (host::CRandom15(s).Next() % 100 < 50 ? bas : haut) = s;
    for (const Cas c : {Cas{true, true, 12, 3}, Cas{true, false, 6, 0}, Cas{false, true, 6, 2}, Cas{false, false, 6, 0}}) {
        SetSujetOn(3, 1, 1, 16, c.sujet2 ? 2 : 3);
        SetSujetOff(3, 1, 1, 16, c.sujet2 ? 3 : 2);
        ResetRepliquePlay(3, 1, 1, 16, 2, 1);
        ResetRepliquePlay(3, 1, 1, 16, 3, 1);
        I.etat_esclaves = 5;
        RunIa(razadori);
        // Seeded immediately before the frame, so that the slaves' draw is the first one the seed
        // gives.
        host::Srand(c.parle ? bas : haut);
        Frame();
        EXPECT_EQ(I.etat_esclaves, c.etat) << c.sujet2 << c.parle;
        EXPECT_FALSE(GetIa(razadori));
        EXPECT_EQ(IsModeDialogue(), c.parle);
        for (std::uint8_t d : {2, 3})
            EXPECT_EQ(IsRepliquePlay(3, 1, 1, 16, d, 1), d == c.ligne) << c.sujet2 << c.parle << int(d);
        hoist_test::FinDuDialogue();
        if (I.etat_esclaves == 12)
            Frame();
    }
}

TEST_F(SlavesTalk, TheLaterAnswerWaitsForTheDialogueToClose)
{
    SetSujetOff(3, 1, 1, 16, 3);
    I.etat_esclaves = 5;
    RunIa(razadori);
    ASSERT_TRUE(AfficheDialogue(3, 1, 1, 16, 1, true));
    Frame(3);
    EXPECT_EQ(I.etat_esclaves, 5);
    hoist_test::FinDuDialogue();
    Frame();
    // No seed is set here, so the answer may lead to 12 or to 6. The test asks only that state 5
    // has been left.
    EXPECT_NE(I.etat_esclaves, 5);
    hoist_test::FinDuDialogue();
}

} // namespace
