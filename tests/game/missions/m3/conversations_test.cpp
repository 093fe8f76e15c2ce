// The conversations of the port: the talk triggers of the action command
// and the conversation machine that the three merchants and Boros share
// (first line, first list, second list, closing, recall list, the answers
// that start a scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/dialogue.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// One speaker of the shared conversation machine. The two member pointers pick his own pair of
// state fields in CIM, so the same test body runs for all four.
struct Orateur {
    const char* nom;
    std::uint8_t k;
    // As the tests walk it: 0 not spoken to, 1 first line, 2 first list, 3 second list, 4 closed.
    // Merchant 1 alone goes on to 5, when subject 8 starts his scene.
    std::int32_t CIM::*conversation;
    std::int32_t CIM::*scene;
    float x, z;  // where he stands
    // False for merchant 3: his subject 5 starts the scene straight from the first list.
    bool secondeListe;
};

const Orateur kMarchand1{"p_ma1", 2, &CIM::conversation_marchand1, &CIM::etat_marchand1, -1000, 1000, true};
const Orateur kMarchand2{"p_ma02", 8, &CIM::conversation_marchand2, &CIM::etat_marchand2, -600, 1000, true};
const Orateur kMarchand3{"p_ma3", 11, &CIM::conversation_marchand3, &CIM::etat_marchand3, 1000, 1000, false};
const Orateur kBoros{"p_bor", 13, &CIM::conversation_boros, &CIM::etat_boros, 1500, 0, true};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Orateur;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Orateur& o, std::ostream* os) { *os << o.nom; }

class Conversation : public ::testing::TestWithParam<Orateur> {
protected:
    void SetUp() override
    {
        iPort.EnExploration();
        // Boros is off when exploration starts, unlike the merchants, so he is switched on and put
        // at his place before the hero is set in front of him.
        if (o.nom == boros) {
            Active(boros);
            Place("t_bor", boros);
        }
        // The hero in front of the speaker, a step south of him.
        Port::Mets(razadori, o.x, o.z - 100.0f, o.nom);
    }
    void Parle() { iPort.Appuie(CIM::action); }
    // A reference, so that a test can also put the conversation straight into a later state.
    std::int32_t& Etat() { return I.*o.conversation; }
    std::int32_t& Scene() { return I.*o.scene; }

    const Orateur& o = GetParam();
    Port iPort{24};
    CIM& I = InterfaceMoteur;
};

TEST_P(Conversation, FirstLineFirstListSecondListAndTheClosingAnswer)
{
    Parle();
    EXPECT_EQ(Etat(), 1);
    EXPECT_TRUE(IsModeDialogue());
    // The first line is still playing: the list must wait for its end.
    iPort.Pas(2);
    EXPECT_EQ(Etat(), 1);
    Port::FinDuDialogue();
    iPort.Pas();
    EXPECT_EQ(Etat(), 2);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 5}));
    EXPECT_EQ(pClassDialogue->bloquant, 0);

    Port::Choisit(o.k, 5);
    iPort.Pas();
    if (!o.secondeListe) {
        // Merchant 3's subject 5 is his answer: his scene starts.
        EXPECT_EQ(Scene(), 1);
        return;
    }
    EXPECT_EQ(Etat(), 3);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (Ints{6, 7}));
    EXPECT_EQ(pClassDialogue->bloquant, 1);
    EXPECT_EQ(pClassDialogue->quit_after, 1);

    // Subject 7 closes the talk without a scene, where 6 from the same list would start one.
    Port::Choisit(o.k, 7);
    iPort.Pas();
    EXPECT_EQ(Etat(), 4);
    EXPECT_EQ(Scene(), 0);
    EXPECT_FALSE(IsModeSujetOrDialogue());
}

// Starting from state 2 skips the first line: the key opens the list directly. Once 5 is taken and
// the talk closed, 8 stands in its place.
TEST_P(Conversation, TheRecallListOffersEightOnceFiveWasTaken)
{
    Etat() = 2;
    Parle();
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 5}));
    Port::Choisit(o.k, 5);
    // Merchant 3 has no second list to close, and his scene starting on 5 is checked in the test
    // above.
    if (!o.secondeListe)
        return;
    iPort.Pas();
    Port::Choisit(o.k, 7);
    iPort.Pas();
    ASSERT_EQ(Etat(), 4);

    Parle();
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 8}));
    // Subject 8 from the recall list starts the scene.
    Port::Choisit(o.k, 8);
    iPort.Pas();
    EXPECT_EQ(Scene(), 1);
    EXPECT_FALSE(IsModeSujet());
}

TEST_P(Conversation, NobodyAnswersTheHeroCarryingTheSack)
{
    I.porte_sac = 1;
    Parle();
    EXPECT_EQ(Etat(), 0);
    EXPECT_FALSE(IsModeSujetOrDialogue());
}

TEST_P(Conversation, ASpeakerInHisSceneOrKilledDoesNotAnswer)
{
    for (std::int32_t scene : {2, 26, 70}) {
        Scene() = scene;
        Parle();
        EXPECT_EQ(Etat(), 0) << scene;
        EXPECT_FALSE(IsModeDialogue()) << scene;
    }
    // Nor does his machine run on.
    Etat() = 1;
    // State 1 with no dialogue running would become 2 and open the first list at the next frame;
    // the scene alone holds it back.
    Scene() = 70;
    iPort.Pas(2);
    EXPECT_EQ(Etat(), 1);
    EXPECT_FALSE(IsModeSujet());
}

INSTANTIATE_TEST_SUITE_P(BySpeaker, Conversation, ::testing::Values(kMarchand1, kMarchand2, kMarchand3, kBoros));

// The answers of the second list that start a scene, and what else each
// does.
struct Reponse {
    Orateur o;
    std::uint8_t sujet;
    // The state is forced, so that an answer can be tried without playing the talk up to it.
    std::int32_t etat;  // the conversation state it is taken in
    std::int32_t etatApres, sceneApres;
    bool heroGuide;  // the hero's AI takes him over
    // Whether the subject is on again after the frame that took it: so for subject 8 with merchant
    // 2 and Boros, but not with merchant 1.
    bool sujetRemisOn;
};

// The cast makes the subject print as a number; a uint8_t would be streamed as a character.
void PrintTo(const Reponse& r, std::ostream* os) { *os << r.o.nom << " subject " << int(r.sujet); }

class Answer : public ::testing::TestWithParam<Reponse> {};

TEST_P(Answer, StartsTheScene)
{
    const Reponse& r = GetParam();
    Port port(24);
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    // The hero is not brought before the speaker: the state and the subject switched off are
    // enough for the machine to take the answer.
    I.*r.o.conversation = r.etat;
    Port::Choisit(r.o.k, r.sujet);
    port.Pas();
    EXPECT_EQ(I.*r.o.conversation, r.etatApres);
    EXPECT_EQ(I.*r.o.scene, r.sceneApres);
    EXPECT_EQ(GetIa(razadori), r.heroGuide);
    EXPECT_EQ(IsSujetOn(3, 1, 1, r.o.k, r.sujet), r.sujetRemisOn);
}

// The state afterwards differs by speaker: subject 6 moves merchant 1 from 3 to 4, but leaves
// merchant 2 and Boros at 3.
INSTANTIATE_TEST_SUITE_P(
    ByAnswer, Answer,
    ::testing::Values(Reponse{kMarchand1, 6, 3, 4, 1, false, false}, Reponse{kMarchand1, 8, 4, 5, 1, false, false},
                      // Merchant 1 takes subject 8 only once the talk is closed.
                      Reponse{kMarchand1, 8, 3, 3, 0, false, false}, Reponse{kMarchand2, 6, 3, 3, 1, false, false},
                      Reponse{kMarchand2, 8, 4, 4, 1, false, true}, Reponse{kMarchand3, 5, 2, 2, 1, false, false},
                      Reponse{kBoros, 6, 3, 3, 1, true, false}, Reponse{kBoros, 8, 4, 4, 1, true, true}));

class TalkTriggers : public ::testing::Test {
protected:
    void SetUp() override { iPort.EnExploration(); }
    void Parle() { iPort.Appuie(CIM::action); }

    Port iPort{24};
    CIM& I = InterfaceMoteur;
};

// The hero stands 100 south of him each time, so only the merchant's pose and his distance from
// the stall at z 1000 change: 250 away he is silent, 150 away he answers.
TEST_F(TalkTriggers, MerchantOneAnswersOnlyAtHisStallAtRest)
{
    Port::Mets(razadori, -1000.0f, 900.0f, marchand1);
    GoPersoObjetEtat(marchand1, "assis", true);
    Parle();
    EXPECT_EQ(I.conversation_marchand1, 0);
    GoPersoObjetEtat(marchand1, "pause", true);
    // Away from his stall.
    Port::Mets(marchand1, -1000.0f, 1250.0f);
    Port::Mets(razadori, -1000.0f, 1150.0f, marchand1);
    Parle();
    EXPECT_EQ(I.conversation_marchand1, 0);
    Port::Mets(marchand1, -1000.0f, 1150.0f);
    Port::Mets(razadori, -1000.0f, 1050.0f, marchand1);
    Parle();
    EXPECT_EQ(I.conversation_marchand1, 1);
}

TEST_F(TalkTriggers, FacingMerchantTwoEndsTheFrameBeforeMerchantOne)
{
    Port::Mets(marchand1, -850.0f, 1000.0f);
    Port::Mets(marchand2, -750.0f, 1000.0f);
    Port::Mets(razadori, -800.0f, 900.0f, marchand2);
    // Without this the test would prove nothing: merchant 1 must also count as in front. The two
    // stand 50 to either side of the hero and 100 north, about 53 degrees apart as he sees them.
    ASSERT_TRUE(IsDevant(razadori, marchand1, 60.0f, 0.0f));
    Parle();
    EXPECT_EQ(I.conversation_marchand2, 1);
    EXPECT_EQ(I.conversation_marchand1, 0);
    // Merchant 2 elsewhere: merchant 1 is asked.
    Port::FinDuDialogue();
    Port::Mets(marchand2, -600.0f, 3000.0f);
    // His line has just ended with his state at 1; left there, his machine would open his first
    // list on the next frame.
    I.conversation_marchand2 = 4;
    Port::Mets(razadori, -850.0f, 900.0f, marchand1);
    Parle();
    EXPECT_EQ(I.conversation_marchand1, 1);
}

TEST_F(TalkTriggers, TheRoofGuardOffersHisSubjectsUnlessTheHeroFacesTheRope)
{
    Port::Mets(garde_toit_port, 2500.0f, -950.0f);
    Port::Mets(razadori, 2500.0f, -1080.0f, garde_toit_port);
    // Guard and rope must both be in front of the hero, or the silence below could have another
    // cause.
    ASSERT_TRUE(IsDevant(razadori, "t_corde_charge", 60.0f, 0.0f));
    Parle();
    EXPECT_FALSE(IsModeSujetOrDialogue());

    // Merchant 3 by the rope is still asked.
    Port::Mets(marchand3, 2530.0f, -960.0f);
    Parle();
    EXPECT_EQ(I.conversation_marchand3, 1);
    Port::FinDuDialogue();
    // Closes merchant 3's talk, so that his first list does not open during the guard's part.
    I.conversation_marchand3 = 4;

    Port::Mets(marchand3, 1000.0f, 1000.0f);
    Port::Mets(garde_toit_port, -500.0f, -1500.0f);
    Port::Mets(razadori, -500.0f, -1600.0f, garde_toit_port);
    // Subject 2 is off before the key is pressed, yet the list below holds it: the guard offers it
    // again each time.
    SetSujetOff(3, 1, 1, 30, 2);
    Parle();
    EXPECT_TRUE(IsModeDialogue());
    Port::FinDuDialogue();
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (Ints{2}));
}

TEST_F(TalkTriggers, BorosComesOutOfHisTentWhenTheHeroLooksAtIt)
{
    ASSERT_FALSE(IsActive(boros));
    // Looking away from the tent: nothing.
    Port::Mets(razadori, 1600.0f, 0.0f, "t_ma1");
    // The hero stands on the same spot for both presses; only the way he faces decides.
    Parle();
    EXPECT_FALSE(IsActive(boros));
    Port::Mets(razadori, 1600.0f, 0.0f, "t_bor_tente");
    Parle();
    EXPECT_TRUE(IsActive(boros));
    EXPECT_LT(Distance("t_bor_tente", boros), 10.0f);
    // His collisions stay off while he steps out of the tent; the command queued behind that step
    // brings them back.
    EXPECT_EQ(IsPerso(boros)->IsCollision(), 0);
    // (then his turn to the hero for the line)
    ASSERT_FALSE(FileDe(boros).empty());
    EXPECT_EQ(FileDe(boros).front(), "Marcher 1 RunCollision p_bor");
    EXPECT_TRUE(IsModeDialogue());
    // One press does it all: he appears, his step is queued and his first line starts.
    EXPECT_EQ(I.conversation_boros, 1);
    // His step done, his collisions come back.
    Port::FinDuDialogue();
    ASSERT_TRUE(iPort.Jusqua([] { return FileDe(boros).empty(); }, 60));
    EXPECT_EQ(IsPerso(boros)->IsCollision(), 15);
}

} // namespace
