// The bread girl, the episode's side: the second loaf laid out under her
// camera, her talks opened by the action command and followed through her
// lists, the hero walking off during a talk, the oven step she finishes
// first, the 50 seconds of a hot loaf, the loaves and the flour picked up,
// and the loaf shown to her with the use command.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

// The fixture puts the girl and the hero 150 apart, he facing her, in sequence 1. A test then
// writes the episode's own variables (her state etat_fille_pain, the pending talk her_parle_fille,
// her oven step comportement_pain) and runs a frame or more to see where they go, so a case can
// start in the middle of a talk or of a turn at the oven.
class BreadGirl : public ::testing::Test {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        // A fatal failure in SetUp makes gtest skip the test's body, so no case runs on a story
        // that did not reach sequence 1.
        ASSERT_EQ(I.sequence, 1);
        // Before her, close enough to talk.
        Elysee::Mets(fille_pain, 0.0f, -3400.0f);
        // At 150 the press is accepted; the tests below find it refused at 250, a pending talk
        // starting again at 250 but not at 350, and a running talk cut off between 390 and 410.
        Elysee::Mets(razadori, 0.0f, -3250.0f, fille_pain);
    }
    // The press only records the request, her_parle_fille = 1, when nothing holds her; her list
    // opens on the following frame, so a test that wants the list runs Pas after this.
    void Parle() { iChamps.Appuie(CIM::action); }

    Elysee iChamps{41};
    // A reference to the engine's global state: what a test writes here is what the episode's code
    // reads on its next frame.
    CIM& I = InterfaceMoteur;
};

// One row of the swap: the bag, the loaves and the camera before the frame, and which loaf that
// single frame must bring back.
struct Echange {
    bool pain1, pain2;        // in the hero's bag
    bool actif1, actif2;      // the loaves active before
    int camera;
    bool reapparait1, reapparait2;
};

class LoafSwap : public BreadGirl, public ::testing::WithParamInterface<Echange> {};

TEST_P(LoafSwap, TheOtherLoafLiesReadyUnderTheGirlsCamera)
{
    const Echange& e = GetParam();
    // Both loaves start inactive, so that one found active after the frame was either asked for by
    // the row or brought back by the episode.
    for (const char* pain : {"x_pai", "x_pai2"}) {
        Desactive(pain);
        Elysee::Mets(razadori, 0.0f, -3250.0f);
    }
    if (e.pain1)
        AddObjetInventaire(razadori, "x_pai", "");
    if (e.pain2)
        AddObjetInventaire(razadori, "x_pai2", "");
    if (e.actif1)
        Active("x_pai");
    if (e.actif2)
        Active("x_pai2");
    GoCamera(static_cast<std::uint8_t>(e.camera));
    iChamps.Pas();
    // A loaf active before must stay so. In the first row x_pai is in the bag and both are
    // inactive: x_pai gives false || false, x_pai2 gives false || true, so only the second loaf
    // appears.
    EXPECT_EQ(IsActive("x_pai"), e.actif1 || e.reapparait1);
    EXPECT_EQ(IsActive("x_pai2"), e.actif2 || e.reapparait2);
    if (e.reapparait2) {
        EXPECT_TRUE(AuSol("x_pai2", -400.0f, -2800.0f));
    }
    if (e.reapparait1) {
        EXPECT_TRUE(AuSol("x_pai", -300.0f, -2800.0f));
    }
}

// One loaf in the bag brings back the other under camera 16. Nothing comes back when both are in
// the bag, when the other is already active, under camera 1, or with an empty bag.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoafSwap,
    ::testing::Values(Echange{true, false, false, false, 16, false, true},
                      Echange{false, true, false, false, 16, true, false},
                      Echange{true, true, false, false, 16, false, false},
                      Echange{true, false, false, true, 16, false, false},
                      Echange{true, false, false, false, 1, false, false},
                      Echange{false, false, false, false, 16, false, false}));

struct Interruption {
    std::int32_t comportement;
    std::int32_t etat;  // etat_fille_pain after the press
    std::int32_t her_parle_fille;
    std::int32_t comportementApres;
};

class Interrupt : public BreadGirl, public ::testing::WithParamInterface<Interruption> {};

// The press has two outcomes. Either the talk is pending at once (her_parle_fille 1, state
// untouched), or she goes to state 120 to finish her step first and the request is not yet
// recorded.
TEST_P(Interrupt, ActionWithNothingPendingAsksHerToTalk)
{
    const Interruption& c = GetParam();
    I.comportement_pain = c.comportement;
    I.etat_fille_pain = 5;  // no step of hers, so that the press is seen alone
    Parle();
    EXPECT_EQ(I.etat_fille_pain, c.etat);
    EXPECT_EQ(I.her_parle_fille, c.her_parle_fille);
    EXPECT_EQ(I.comportement_pain, c.comportementApres);
}

// Steps 10, 13, 16 and 111 go back by one (10 to 9, 111 to 110) and let the talk be asked for; 0
// and 9 stay as they are. Steps 8, 11, 17 and 41 cannot be dropped halfway: they keep their number
// and send her to 120.
INSTANTIATE_TEST_SUITE_P(Steps, Interrupt,
                         ::testing::Values(Interruption{0, 5, 1, 0}, Interruption{10, 5, 1, 9},
                                           Interruption{13, 5, 1, 12}, Interruption{16, 5, 1, 15},
                                           Interruption{111, 5, 1, 110}, Interruption{9, 5, 1, 9},
                                           Interruption{8, 120, 0, 8}, Interruption{17, 120, 0, 17},
                                           Interruption{11, 120, 0, 11}, Interruption{41, 120, 0, 41}));

// The three refusals are set up one at a time, the previous one cleared first, so that each is
// seen to be enough alone. A time_course_pain other than 0 means that a loaf's run is on.
TEST_F(BreadGirl, ActionDoesNothingDuringARunOrOnceSheHasSpoken)
{
    I.etat_fille_pain = 5;
    I.a_parle_pain = true;
    Parle();
    EXPECT_EQ(I.her_parle_fille, 0);
    I.a_parle_pain = false;
    I.time_course_pain = 1.0f;
    Parle();
    EXPECT_EQ(I.her_parle_fille, 0);
    // Too far, or turned away: not her case.
    I.time_course_pain = 0.0f;
    // 250 from her and still facing her, so the distance alone refuses the press.
    Elysee::Mets(razadori, 0.0f, -3150.0f, fille_pain);
    Parle();
    EXPECT_EQ(I.her_parle_fille, 0);
}

// The whole talk, one state a frame: 1 (first list), 2 (second list, once subject 5 is over), 3
// (the bread is spoken of, a_parle_pain set), then 100, from which she turns back to her work.
TEST_F(BreadGirl, HerTalkOpensAndLeadsToTheBread)
{
    Parle();
    ASSERT_EQ(I.her_parle_fille, 1);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 1);
    EXPECT_EQ(I.her_parle_fille, 0);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));

    Elysee::Choisit(5, 5);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 2);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{6, 7}));
    EXPECT_TRUE(IsModeSujet());

    Elysee::Choisit(5, 6);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 3);
    EXPECT_TRUE(I.a_parle_pain);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 100);
    EXPECT_EQ(I.her_parle_fille, 0);
}

TEST_F(BreadGirl, ClosingHerListsSendsHerBackToWork)
{
    Parle();
    iChamps.Pas();
    ASSERT_EQ(I.etat_fille_pain, 1);
    // Closes the list with no subject taken, which is how the player leaves it.
    QuitModeSujet();
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 100);
    EXPECT_EQ(Lignes(iChamps.Messages(), "Fille passe etat 100 et nplus de mode dialogue"), 1u);

    // Her second list closed without the bread: her subject 8 is offered
    // next time.
    I.etat_fille_pain = 1;
    // The first list is already closed here, yet she goes on to state 2: a finished subject 5
    // counts before a closed list, which alone would lead to 100.
    SetSujetOff(4, 2, 1, 5, 5);
    iChamps.Pas();
    ASSERT_EQ(I.etat_fille_pain, 2);
    QuitModeSujet();
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 100);
    EXPECT_TRUE(IsSujetOn(4, 2, 1, 5, 8));
    EXPECT_FALSE(I.a_parle_pain);
}

TEST_F(BreadGirl, HerSubjectEightEndsTheTalkWithTheBread)
{
    // Her talk opens on her subject 8 once her subject 5 is over.
    SetSujetOff(4, 2, 1, 5, 5);
    // Subject 8 is not in the list of a first talk (2, 3, 4, 5), so it has to be offered by hand
    // here.
    SetSujetOn(4, 2, 1, 5, 8);
    Parle();
    iChamps.Pas();
    ASSERT_EQ(I.etat_fille_pain, 11);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 8}));
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 11) << "waits while the list is open";
    SetSujetOff(4, 2, 1, 5, 8);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 3);
    EXPECT_TRUE(I.a_parle_pain);
}

// A talk's state is ten times its number in her_parle_fille: 20 comes from 2, 30 from 3, 40 from
// 4. Walking off puts that number back.
struct Fuite {
    std::int32_t etat;
    std::int32_t her_parle_fille;  // pending again after the walk off
};

class WalkOff : public BreadGirl, public ::testing::WithParamInterface<Fuite> {};

TEST_P(WalkOff, MoreThan400AwayStopsTheTalkAndKeepsItPending)
{
    const Fuite& f = GetParam();
    I.etat_fille_pain = f.etat;
    // The same line serves the three states: the test needs a dialogue on screen to be stopped,
    // not the one that belongs to the state.
    AfficheDialogueNB(4, 2, 1, 5, 9);
    ASSERT_TRUE(IsModeDialogue());
    // She stands at z -3400, so -3010 is 390 away and -2990 is 410, one on either side of the
    // limit of 400.
    Elysee::Mets(razadori, 0.0f, -3010.0f);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, f.etat) << "within 400";
    Elysee::Mets(razadori, 0.0f, -2990.0f);
    iChamps.Pas();
    Elysee::Affichage();
    EXPECT_EQ(I.etat_fille_pain, 100);
    EXPECT_EQ(I.her_parle_fille, f.her_parle_fille);
    EXPECT_FALSE(IsModeDialogue());
}

INSTANTIATE_TEST_SUITE_P(Talks, WalkOff, ::testing::Values(Fuite{20, 2}, Fuite{30, 3}, Fuite{40, 4}));

TEST_F(BreadGirl, APendingTalkStartsAgainWhenTheHeroComesBack)
{
    I.her_parle_fille = 2;
    // 350 away, then 250 below. The talk starts again under 300 but breaks off only beyond 400, so
    // a hero near one limit does not make it start and stop in turn.
    Elysee::Mets(razadori, 0.0f, -3050.0f);
    I.etat_fille_pain = 0;
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 0) << "300 or more away";
    Elysee::Mets(razadori, 0.0f, -3150.0f);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 20);
    EXPECT_TRUE(I.prend_farine);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 8, 1));
    Elysee::FinDuDialogue();
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 100);
    // The request is cleared once the line has been heard to its end, not when it starts.
    EXPECT_EQ(I.her_parle_fille, 0);
}

TEST_F(BreadGirl, TheBreadTalkAfterAColdLoafRaisesTheColdCount)
{
    I.her_parle_fille = 3;
    I.pain_est_froid = 1;
    // The souls' next lines are moved on to 2 first, so that their return to 1 can be seen.
    SetNumDialogue(4, 2, 1, 3, 2);
    SetNumDialogue(4, 2, 1, 4, 2);
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 30);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 5, 9));
    EXPECT_TRUE(I.a_parle_pain);
    EXPECT_EQ(GetNumNextDialogue(4, 2, 1, 3), 1) << "the cedar souls' loaf line again";
    EXPECT_EQ(GetNumNextDialogue(4, 2, 1, 4), 1) << "the cliff souls' loaf line again";
    Elysee::FinDuDialogue();
    iChamps.Pas();
    EXPECT_EQ(I.etat_fille_pain, 100);
    // The cold count goes up from 1 to 2 when the talk is over.
    EXPECT_EQ(I.pain_est_froid, 2);
    EXPECT_EQ(I.her_parle_fille, 0);
}

TEST_F(BreadGirl, HerTurnBackToHerPlaceFollowsHerOvenStep)
{
    struct Cas {
        std::int32_t comportement;
        const char* cible;
    };
    // Her oven step chooses the place she turns to: the baked shelf for 9, the raw shelf for 12
    // and 14, the oven for 3. Already facing it, she goes to state 0 in one frame; otherwise she
    // waits in 100 with the turn queued.
    for (const Cas& c : {Cas{9, "t_etagere_cuit"}, Cas{12, "t_etagere_cru"}, Cas{14, "t_etagere_cru"},
                         Cas{3, "t_four_fille"}}) {
        I.comportement_pain = c.comportement;
        I.etat_fille_pain = 100;
        Elysee::Mets(fille_pain, 0.0f, -3400.0f, c.cible);
        iChamps.Pas();
        EXPECT_EQ(I.etat_fille_pain, 0) << c.cible << ": already facing it";
        I.etat_fille_pain = 100;
        // Empties her queue, so that the turn found below is the one this case queued.
        VidePersoObjetCommande(fille_pain);
        Elysee::Mets(fille_pain, 0.0f, -3400.0f, razadori);
        iChamps.Pas();
        EXPECT_EQ(I.etat_fille_pain, 100) << c.cible;
        EXPECT_TRUE(Vers(fille_pain, c.cible)) << c.cible;
    }
}

TEST_F(BreadGirl, InterruptedWhileStirringSheLoadsHerPeelFirst)
{
    I.comportement_pain = 8;
    I.niveau_pain = 1;
    Parle();
    ASSERT_EQ(I.etat_fille_pain, 120);
    iChamps.Pas(3);
    EXPECT_EQ(I.etat_fille_pain, 120) << "waits for the stirring";
    // Puts her by hand in the state the episode waits for. That one frame then moves step 8 to 9,
    // hangs the loaf on the peel and opens the talk.
    GoPersoObjetEtat(fille_pain, "remue planche four", false);
    iChamps.Pas();
    EXPECT_EQ(I.comportement_pain, 9);
    EXPECT_TRUE(IsActive("x_paif1"));
    EXPECT_EQ(IsObjet("x_paif1")->entite_pere, "x_pap");
    EXPECT_EQ(I.etat_fille_pain, 1) << "then she talks";
}

TEST_F(BreadGirl, InterruptedAtTheEndOfATurnSheFinishesIt)
{
    struct Cas {
        std::int32_t comportement, niveau;
        std::int32_t comportementApres, niveauApres;
    };
    // Step 17 closes a turn and moves the level on, 0 to 1, and 2 back to 0; steps 11 and 41 leave
    // it alone. The check after the loop looks at the oven as the last case left it, at level 1,
    // so the order of the cases counts.
    for (const Cas& c : {Cas{11, 0, 12, 0}, Cas{11, 2, 12, 2}, Cas{41, 1, 4, 1}, Cas{17, 2, 0, 0},
                         Cas{17, 0, 0, 1}}) {
        I.comportement_pain = c.comportement;
        I.niveau_pain = c.niveau;
        I.etat_fille_pain = 120;
        VidePersoObjetCommande(fille_pain);
        // Leaving state 120 can open her list; it is closed so that the next case starts without
        // one.
        if (IsModeSujet())
            QuitModeSujet();
        iChamps.Pas();
        EXPECT_EQ(I.comportement_pain, c.comportementApres) << c.comportement << " " << c.niveau;
        EXPECT_EQ(I.niveau_pain, c.niveauApres) << c.comportement << " " << c.niveau;
        EXPECT_NE(I.etat_fille_pain, 120) << c.comportement;
    }
    // The dough of the next turn in the oven, the baked loaf in its place.
    EXPECT_TRUE(DansTrigger("t_pain_dans_four", "x_pa2f1"));

    // The third turn's end under the oven's camera 18 waits for the
    // camera to change.
    I.comportement_pain = 11;
    I.niveau_pain = 2;
    I.etat_fille_pain = 120;
    VidePersoObjetCommande(fille_pain);
    if (IsModeSujet())
        QuitModeSujet();
    // Step 11 at level 2 went to 12 in the loop; with camera 18 current the same values lead to
    // 110.
    GoCamera(18);
    iChamps.Pas();
    EXPECT_EQ(I.comportement_pain, 110);
}

TEST_F(BreadGirl, AHotLoafLastsFiftySeconds)
{
    I.etat_fille_pain = 5;
    // Moves the clock off zero first: time_course_pain holds the time the run began, and 0 there
    // means no run.
    iChamps.Pas(60);
    I.time_course_pain = static_cast<float>(I.time_game.Time());
    // At 60 frames a second this is 49 seconds; the 61 frames below make 3001 in all, just past
    // the 3000 of the fifty seconds.
    iChamps.Scenario().Step(EntryMission4Episode2, 60 * 49);
    EXPECT_NE(I.time_course_pain, 0.0f);
    EXPECT_EQ(I.her_parle_fille, 0);
    iChamps.Scenario().Step(EntryMission4Episode2, 61);
    EXPECT_EQ(I.time_course_pain, 0.0f);
    EXPECT_EQ(I.her_parle_fille, 4) << "the bread talk is due";
}

TEST_F(BreadGirl, TheLoafIsTakenOnlyOnceSheHasSpokenAboutIt)
{
    I.etat_fille_pain = 5;
    Elysee::Mets(razadori, -300.0f, -2900.0f, "x_pai");
    iChamps.Appuie(CIM::action);
    EXPECT_TRUE(FileDesChamps(razadori).empty());
    // The flag that refuses a new talk is also what allows the loaf to be taken. Taking it clears
    // the flag and starts the loaf's time.
    I.a_parle_pain = true;
    SetNumDialogue(4, 2, 1, 3, 2);
    iChamps.Appuie(CIM::action);
    EXPECT_FALSE(I.a_parle_pain);
    EXPECT_NE(I.time_course_pain, 0.0f);
    EXPECT_EQ(FileDesChamps(razadori), (Strings{"Se baisser 1", "Donner 1 MetEnMain p_hex x_pai affiche"}));
    EXPECT_EQ(GetNumNextDialogue(4, 2, 1, 3), 1);
}

TEST_F(BreadGirl, TheFlourIsTakenOncePerFlourTalk)
{
    I.etat_fille_pain = 5;
    Elysee::Mets(razadori, 300.0f, -2900.0f, "x_far");
    iChamps.Appuie(CIM::action);
    EXPECT_TRUE(FileDesChamps(razadori).empty());
    // The flour talk, state 20, sets this flag; picking the flour up clears it, so another flour
    // talk is needed before the next time.
    I.prend_farine = true;
    iChamps.Appuie(CIM::action);
    EXPECT_FALSE(I.prend_farine);
    EXPECT_FALSE(FileDesChamps(razadori).empty());
}

struct Montre {
    const char* tenu;
    std::int32_t her_parle_fille;
    std::int32_t etat;
};

class ShowLoaf : public BreadGirl, public ::testing::WithParamInterface<Montre> {};

TEST_P(ShowLoaf, TheUseCommandCountsAnyLoafInTheHand)
{
    const Montre& m = GetParam();
    I.etat_fille_pain = 5;
    I.her_parle_fille = m.her_parle_fille;
    Elysee::Tient(m.tenu);
    iChamps.Appuie(CIM::utiliser);
    EXPECT_EQ(I.etat_fille_pain, m.etat);
    EXPECT_EQ(IsDialoguePlay(4, 2, 1, 5, 9), m.etat != 5);
}

INSTANTIATE_TEST_SUITE_P(Held, ShowLoaf,
                         ::testing::Values(Montre{"x_pai", 3, 30}, Montre{"x_pai2", 4, 40}, Montre{"x_pai", 2, 5},
                                           Montre{"x_pai2", 0, 5}, Montre{"x_epee", 4, 5}));

} // namespace
