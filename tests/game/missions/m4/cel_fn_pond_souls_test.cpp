// The souls at the pond and the hero's bread: warm it is kept, cold it is
// handed back with a remark; each scene one step a call, waiting on the
// hero's hands, the soul's serving and the dialogues.
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/script_attach.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::AmesEtangParlePain;
using m4e2::IaAmesEtang;

// The pond: the three souls lying by it, the hero beside them.
void AlEtang()
{
    // The souls lie 200 apart and the hero stands 100 from "p_a36", which puts him about 224 from
    // "p_a37" and 412 from "p_a38".
    Champs::Mets("p_a36", -3000, 0);
    Champs::Mets("p_a37", -3000, 200);
    Champs::Mets("p_a38", -3000, 400);
    Champs::Mets("p_hex", -2900, 0);
    // His AI is off at the start, so finding it on later shows that the call turned it on.
    StopIa("p_hex");
}

// The bread picked up that many seconds ago: the harness's clock stands
// still at the episode's start between frames.
float Depuis(double secondes)
{
    // time_course_pain holds the time at which the run began. With the clock at 0, a run begun 50
    // seconds ago is stored as -50, and this check guards that reading.
    EXPECT_EQ(InterfaceMoteur.time_game.Time(), 0.0);
    return static_cast<float>(-secondes);
}

// The run and the two counters before the call, then the soul's state, the counters and the run
// after it. 20 opens the warm scene, 30 and 40 the two cold ones.
struct Livraison {
    bool course;       // a run timed
    double depuis;     // since it started
    std::int32_t parle, froid;
    std::int32_t etat, parle_apres, froid_apres;
    float course_apres;
};

class Delivery : public ::testing::TestWithParam<Livraison> {};

TEST_P(Delivery, WarmWithinFiftySecondsColdAfter)
{
    const Livraison& l = GetParam();
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // 7 belongs to no scene, so it remains when the talk brings no bread scene.
    I.etat_amemorte37_etang = 7;
    // 0 means that no run is timed, so a timed case needs a start other than the present moment.
    I.time_course_pain = l.course ? Depuis(l.depuis) : 0.0f;
    I.her_parle_fille = l.parle;
    I.pain_est_froid = l.froid;
    // The soul is set walking so that its stop can be seen.
    VaPretEntite("p_a37", "t_1_1", false, "Marcher", -1, -1, "", false, false, false);
    AmesEtangParlePain(&I, "p_a37");
    EXPECT_EQ(I.etat_amemorte37_etang, l.etat);
    EXPECT_EQ(I.her_parle_fille, l.parle_apres);
    EXPECT_EQ(I.pain_est_froid, l.froid_apres);
    EXPECT_EQ(I.time_course_pain, l.course_apres);
    // The hero's AI on, the soul stopped, whatever came of it.
    EXPECT_TRUE(GetIa("p_hex"));
    EXPECT_FALSE(IsEnDeplacement("p_a37"));
}

// The limit is inclusive: 50.0 gives 20 and 50.001 gives 30. On a cold bread, pain_est_froid at 0
// or 1 leads to 30 and ends at 1, while 2 or more leads to 40 and is kept. her_parle_fille ends at
// 2 for a warm bread and 3 for a cold one, and a timed run is cleared either way.
INSTANTIATE_TEST_SUITE_P(
    Times, Delivery,
    ::testing::Values(Livraison{true, 50.0, 0, 0, 20, 2, 0, 0.0f}, Livraison{true, 50.001, 0, 0, 30, 3, 1, 0.0f},
                      Livraison{true, 1.0, 3, 5, 20, 2, 5, 0.0f}, Livraison{true, 500.0, 0, 1, 30, 3, 1, 0.0f},
                      Livraison{true, 500.0, 2, 2, 40, 3, 2, 0.0f}, Livraison{true, 500.0, 0, 7, 40, 3, 7, 0.0f},
                      // No run timed: only a girl's talk other than 0 and 2
                      // makes it cold.
                      Livraison{false, 0.0, 0, 0, 7, 0, 0, 0.0f}, Livraison{false, 0.0, 2, 0, 7, 2, 0, 0.0f},
                      Livraison{false, 0.0, 3, 0, 30, 3, 1, 0.0f}, Livraison{false, 0.0, 1, 3, 40, 3, 3, 0.0f}));

TEST(Delivery, AnyOtherNameChangesNothing)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // A run is under way, so its value left at -20 shows that the call did not use it up.
    I.time_course_pain = Depuis(20.0);
    AmesEtangParlePain(&I, "p_a39");
    IaAmesEtang(&I, "p_a39");
    EXPECT_EQ(I.her_parle_fille, 0);
    EXPECT_EQ(I.time_course_pain, -20.0f);
}

// The bread the hero holds goes to the soul's left hand.
void PrendLePain()
{
    // Does by hand what the queued "Prendre debout" entry orders, since the test calls the scene
    // alone and plays no gesture.
    RemoveObjetInventaire("p_hex", "x_pai");
    Attache("x_pai", "p_a36", "", false);
}

// The warm scene goes from 20 to 25 and back to 0, one step a call, with the calls that must wait
// checked in between.
TEST(WarmBread, TakenKeptAndTheSubjectsOpened)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // Two breads, so that one is left after the first is taken and step 23 has something to wait
    // for.
    AddObjetInventaire("p_hex", "x_pai2", "");
    AddObjetInventaire("p_hex", "x_pai", "");
    Champs::Tient("x_outvin");
    Champs::Anim("p_hex", "pause");
    I.etat_amemorte36_etang = 20;
    // Another object in his hand goes away first.
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 20);
    EXPECT_EQ(File("p_hex"), Strings{"Ranger trousse 1 EnleveEnMain p_hex"});
    // An empty hand takes "x_pai" out first.
    EnleveEnMain("p_hex");
    Champs::Anim("p_hex", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 20);
    EXPECT_EQ(File("p_hex"), Strings{"Prendre trousse 1 MetEnMain p_hex x_pai"});
    // Not while he moves.
    Champs::Tient("x_pai");
    Champs::Anim("p_hex", "Servir");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 20);
    Champs::Anim("p_hex", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 21);

    // Something is left in the soul's queue on purpose: step 21 clears it, and "Servir 1" stands
    // there alone.
    SendPersoObjetCommande("p_a36", "Defaut", 1, false);
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 22);
    EXPECT_EQ(File("p_a36"), Strings{"Servir 1"});
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 22) << "waits for the serving";
    // Step 22 waits for this animation before the hero hands the bread over.
    Champs::Anim("p_a36", "servir boucle");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 23);
    EXPECT_EQ(File("p_hex"), Strings{"Prendre debout 1 Attache x_pai p_a36 mainG"});
    // While he has a bread left, the soul waits.
    PrendLePain();
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 23);
    RemoveObjetInventaire("p_hex", "x_pai2");
    Champs::Anim("p_a36", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 24);
    EXPECT_EQ(File("p_a36"), Strings{"Servir 1"});
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 25);
    EXPECT_TRUE(I.a_donner_pain);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(IsModeDialogue());
    // Turned on by hand, so that the end of the scene can be seen turning it off.
    RunIa("p_hex");
    // The words end, the subjects are on screen: still waiting.
    if (IsModeDialogue())
        QuitModeDialogue();
    // Step 25 holds for the list as well as for the words; the scene closes when both are gone.
    AfficheListeSujet(true, false, false, true);
    ASSERT_TRUE(IsModeSujet());
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 25);
    Champs::FinDuDialogue();
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 0);
    EXPECT_FALSE(GetIa("p_hex"));
}

TEST(WarmBread, WithNoBreadAtAllTheSoulWaits)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    Champs::Anim("p_hex", "pause");
    I.etat_amemorte38_etang = 20;
    // Several calls, to show that the scene neither moves on nor queues anything while there is no
    // bread to take out.
    for (int k = 0; k < 3; ++k)
        IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 20);
    EXPECT_TRUE(File("p_hex").empty());
}

TEST(WarmBread, AHandOverWithNoBreadInHandStillGoesOn)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // The hand-over is the same step in the three scenes. From 22, for instance, the first call
    // gives 23 with nothing queued and the second gives 24, as he has no bread left to wait for.
    for (std::int32_t etat : {22, 32, 42}) {
        Champs::Anim("p_a37", "servir boucle");
        Champs::Anim("p_hex", "pause");
        I.etat_amemorte37_etang = etat;
        IaAmesEtang(&I, "p_a37");
        EXPECT_EQ(I.etat_amemorte37_etang, etat + 1);
        EXPECT_TRUE(File("p_hex").empty());
        // Owning no bread, the next step passes at once.
        IaAmesEtang(&I, "p_a37");
        EXPECT_EQ(I.etat_amemorte37_etang, etat + 2);
    }
}

// The first cold scene runs from 30 to 36 and back to 0. The first remark comes at 31, before the
// bread is taken, the second at 34, once the soul has it.
TEST(ColdBread, TheFirstFormTwoRemarksAndTheBreadBack)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    Champs::Tient("x_pai2");
    Champs::Anim("p_hex", "pause");
    I.etat_amemorte36_etang = 30;
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 31);
    EXPECT_TRUE(IsModeDialogue());
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 31);
    Champs::FinDuDialogue();
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 32);
    Champs::Anim("p_a36", "servir boucle");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 33);
    EXPECT_EQ(File("p_hex"), Strings{"Prendre debout 1 Attache x_pai2 p_a36 mainG"});
    // The bread leaves his inventory, which lets step 33 pass, and lies by the soul, where step 35
    // finds it to give back.
    RemoveObjetInventaire("p_hex", "x_pai2");
    Place("p_a36", "x_pai2");
    Champs::Anim("p_a36", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 34);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_EQ(Gestes("p_a36"), Strings{"Servir 1"});
    Champs::FinDuDialogue();
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 35);
    Champs::Anim("p_a36", "servir boucle");
    Champs::Anim("p_hex", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 36);
    EXPECT_EQ(File("p_hex"), Strings{"Prendre debout 1 MetEnMain p_hex x_pai2"});
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 36) << "until the bread is in his hand";
    // The bread back in his hand is what ends step 36. His AI is turned on next to it so that the
    // closing step can be seen turning it off.
    Champs::Tient("x_pai2");
    RunIa("p_hex");
    Champs::Anim("p_a36", "pause");
    IaAmesEtang(&I, "p_a36");
    EXPECT_EQ(I.etat_amemorte36_etang, 0);
    EXPECT_EQ(File("p_a36"), Strings{"Servir 1"});
    EXPECT_FALSE(GetIa("p_hex"));
}

// The second cold scene starts at 40 and has one remark, at 45, after the bread is taken. That
// makes one step more than the first form, and the hand-back is reached at 46 instead of 35.
TEST(ColdBread, TheSecondFormOneRemark)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    Champs::Tient("x_pai");
    Champs::Anim("p_hex", "pause");
    I.etat_amemorte38_etang = 40;
    const std::int32_t attendus[] = {41, 42};
    for (std::int32_t a : attendus) {
        IaAmesEtang(&I, "p_a38");
        EXPECT_EQ(I.etat_amemorte38_etang, a);
    }
    EXPECT_FALSE(IsModeDialogue()) << "no remark before the bread is taken";
    Champs::Anim("p_a38", "servir boucle");
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 43);
    RemoveObjetInventaire("p_hex", "x_pai");
    Place("p_a38", "x_pai");
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 44);
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 45);
    EXPECT_TRUE(IsModeDialogue());
    // Its queue is not emptied before it serves again.
    Champs::Anim("p_a38", "pause");
    SendPersoObjetCommande("p_a38", "Defaut", 1, false);
    Champs::FinDuDialogue();
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 46);
    EXPECT_EQ(File("p_a38"), (Strings{"Defaut 1", "Servir 1"}));
    // A bread 400 or more away is not taken back; the scene waits in 47.
    Place("t_cedre_ame39", "x_pai");
    Champs::Anim("p_a38", "servir boucle");
    Champs::Anim("p_hex", "pause");
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 47);
    EXPECT_TRUE(File("p_hex").empty());
    // With the bread out of reach nothing puts it in his hand, which is what 47 waits for, so a
    // further call changes nothing.
    IaAmesEtang(&I, "p_a38");
    EXPECT_EQ(I.etat_amemorte38_etang, 47);
}

// The talk without bread is two states long: 50 opens the list and goes to 51, which holds until
// the talk is over and then returns to 0.
TEST(PondTalk, TheSubjectsWithoutBread)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // On beforehand, since the end of the talk is expected to turn it off.
    RunIa("p_hex");
    I.etat_amemorte37_etang = 50;
    IaAmesEtang(&I, "p_a37");
    EXPECT_EQ(I.etat_amemorte37_etang, 51);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));
    IaAmesEtang(&I, "p_a37");
    EXPECT_EQ(I.etat_amemorte37_etang, 51);
    Champs::FinDuDialogue();
    IaAmesEtang(&I, "p_a37");
    EXPECT_EQ(I.etat_amemorte37_etang, 0);
    EXPECT_FALSE(GetIa("p_hex"));
}

TEST(PondTalk, StatesOutsideTheScenesDoNothing)
{
    Champs champs;
    AlEtang();
    CIM& I = InterfaceMoteur;
    // The values lie around the scenes: 19 just before the warm one and 26 just after it, 37 and
    // 39 between the cold ones, 48 and 49 before the talk and 52 after it, with 0 for rest and one
    // negative value.
    for (std::int32_t etat : {0, 26, 29, 37, 39, 48, 49, 52, 19, -3}) {
        I.etat_amemorte36_etang = etat;
        IaAmesEtang(&I, "p_a36");
        EXPECT_EQ(I.etat_amemorte36_etang, etat);
        EXPECT_TRUE(File("p_a36").empty()) << etat;
        EXPECT_FALSE(IsModeSujet() || IsModeDialogue()) << etat;
    }
}

} // namespace
