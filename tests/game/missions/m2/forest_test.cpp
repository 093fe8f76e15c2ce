// Sequence 4, the forest: the apparitions' machines with their first-meeting
// flags, Athena's gift of the shield, the hero's seeds and shield, the
// owls, the fork of "FO8" and the door of the palace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/forest_world.h"

namespace {

using namespace mission2_test;
using mission2::Apparition;
using mission2::ApparitionDuDecor;
using mission2::EffetFini;
using mission2::Maintenant;
using Strings = std::vector<std::string>;

// Fixture for the forest tests. The world is set up first and the forest added to it afterwards,
// since Foret binds its moves to the hero, Athena and the owl, who must exist by then.
class Foret_ : public ::testing::Test {
protected:
    Foret_()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        iForet = std::make_unique<Foret>(iWorld);
        Vide(razadori);
    }
    // Foret leaves any open dialogue or choice and puts the previous dialogue back, so it goes
    // while the world still stands.
    ~Foret_() override { iForet.reset(); }

    // The hero comes into a forest decor at its origin; the first pass
    // notices it.
    void Entre(const std::string& decor)
    {
        // The origin lies outside the triggers that start something, so a test begins with nothing
        // set off and moves the hero into one itself. A failed ASSERT here ends only this helper,
        // not the test that called it.
        I.sequence = 4;
        I.evenement = 0;
        ASSERT_TRUE(LoadDecor(decor, &I));
        iWorld.Mets(0.0f, 0.0f);
        iWorld.Frame();
        ASSERT_EQ(I.vient_de_foret, decor);
    }
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iWorld.Jusqua(condition, limite); }

    World iWorld{kForet};
    // Held by pointer because it can be built only after MiseEnPlace. Declared after iWorld, to
    // which it keeps a reference.
    std::unique_ptr<Foret> iForet;
    // The game's one global state block, which the mission code reads and writes too: a field set
    // here is seen by the next frame.
    CIM& I = InterfaceMoteur;
};

// Plays a meeting from start to end and compares the whole run of states. Both kinds of meeting
// pass through the same states up to 22; the flag decides the last one, 3 after a first meeting
// and 30 when they had met before.
TEST_F(Foret_, EachApparitionComesSpeaksAndGoes)
{
    struct Cas {
        const char* decor;
        const char* objet;
        bool premiere;  // its first-meeting flag as the village left it
        std::vector<int> etats;
    };
    const Cas cas[] = {
        {"FO3", "x_mik", false, {0, 11, 12, 1, 2, 21, 22, 3}},
        {"FO7", "x_ali", false, {0, 11, 12, 1, 2, 21, 22, 3}},
        {"FO9", "x_gai", false, {0, 11, 12, 1, 2, 21, 22, 3}},
        {"FO3", "x_mik", true, {0, 11, 12, 1, 2, 21, 22, 30}},
        {"FO9", "x_gai", true, {0, 11, 12, 1, 2, 21, 22, 30}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.decor) + (c.premiere ? " met before" : " first"));
        // The record holds pointers to members of the state block, so I.*a.etat is the state of
        // this decor's own apparition and one loop serves all three.
        const Apparition& a = *ApparitionDuDecor(c.decor);
        I.*a.etat = 0;
        I.*a.premiere = c.premiere;
        Entre(c.decor);
        std::vector<int> vus = {I.*a.etat};
        iWorld.Frame(5);
        EXPECT_EQ(I.*a.etat, 0) << "not before the hero steps into its trigger";
        iWorld.Mets(1000.0f, 0.0f);
        // A state is noted only when it changes, so one that lasts many frames counts once. The
        // limit of 600 frames keeps a stuck meeting from looping for ever; the comparison of vus
        // then shows where it stopped.
        for (int i = 0; i < 600 && I.*a.etat != 3 && I.*a.etat != 30; ++i) {
            const int avant = I.*a.etat;
            iWorld.Frame();
            if (I.*a.etat != avant)
                vus.push_back(I.*a.etat);
            if (I.*a.etat == 11 || I.*a.etat == 12 || I.*a.etat == 21) {
                EXPECT_TRUE(GetIa(razadori)) << "the hero is held while it shows";
            }
            // The harness's light loops until it is stopped, so the test has to end it. Waiting 10
            // frames first proves that state 1 depends on the light and not on a delay.
            if (I.*a.etat == 1 && IsActive(c.objet) && !EffetFini("anc", I.num_anc)) {
                iWorld.Frame(10);
                EXPECT_EQ(I.*a.etat, 1) << "it speaks once its light has gone";
                Foret::FinDeLEffet("anc", I.num_anc);
            }
            if (I.*a.etat == 2 && IsModeDialogue()) {
                iWorld.Frame(5);
                EXPECT_EQ(I.*a.etat, 2) << "while it speaks";
                World::FinDuDialogue();
            }
            // The apparition is already inactive while the second light still plays; ending that
            // light lets the meeting close.
            if (I.*a.etat == 22) {
                EXPECT_FALSE(IsActive(c.objet));
                Foret::FinDeLEffet("anc", I.num_anc);
            }
        }
        EXPECT_EQ(vus, c.etats);
        EXPECT_TRUE(I.*a.premiere);
        EXPECT_FALSE(GetIa(razadori)) << "the player has him back";
        EXPECT_EQ(name_entite_tracker, razadori);
        // Gone out of the decor and back: once more only after a first
        // meeting.
        Entre("FO4");
        // State 3 is wound back to 0 by leaving, which allows one more meeting; 30 stays and
        // closes the matter.
        EXPECT_EQ(I.*a.etat, c.premiere ? 30 : 0);
        // The next case may use the same decor and lights, so none may still be running.
        Foret::FinDesEffets();
    }
}

// Nothing ends the light in this test, so only the elapsed time can move the state from 12 to 1.
// It must hold for 58 frames and then change within 10 more.
TEST_F(Foret_, AnApparitionWaitsForMoreThanASecondOfLight)
{
    const Apparition& a = *ApparitionDuDecor("FO7");
    Entre("FO7");
    iWorld.Mets(1000.0f, 0.0f);
    ASSERT_TRUE(Jusqua([&] { return I.*a.etat == 12; }));
    EXPECT_TRUE(IsActive("x_ali"));
    EXPECT_FALSE(EffetFini("anc", I.num_anc));
    iWorld.Frame(58);
    EXPECT_EQ(I.*a.etat, 12) << "within the second";
    ASSERT_TRUE(Jusqua([&] { return I.*a.etat == 1; }, 10));
    EXPECT_EQ(I.time_anc, 0.0f);
}

// A game saved late and loaded in a new session finds the game clock
// behind the time the light was started at: the meeting goes on a second
// later, not once the clock has caught up.
TEST_F(Foret_, ALoadWithTheClockBehindDoesNotHoldTheHero)
{
    const Apparition& a = *ApparitionDuDecor("FO9");
    Entre("FO9");
    iWorld.Mets(1000.0f, 0.0f);
    ASSERT_TRUE(Jusqua([&] { return I.*a.etat == 12; }));
    // Puts the start of the light an hour ahead of the clock, so the elapsed time reads -3600. A
    // plain wait for more than one second would then last 3601 seconds, far beyond the 70 frames
    // allowed.
    I.time_anc = Maintenant(&I) + 3600.0f;
    EXPECT_TRUE(Jusqua([&] { return I.*a.etat == 1; }, 70)) << "held for the hour";
    EXPECT_TRUE(GetIa(razadori));
    // Athena's light is timed by the same field, so her wait in state 11 has to cope with the same
    // jump.
    I.athena_apparait = 11;
    Entre("FOC");
    I.time_anc = Maintenant(&I) + 3600.0f;
    EXPECT_TRUE(Jusqua([&] { return I.athena_apparait == 2; }, 70));
}

// Follows the gift through its states: 0 until he comes near, 1 and 11 while she appears, 3 while
// he walks up to her, then 4 to 10 for the handing over.
TEST_F(Foret_, AthenaGivesTheHeroTheShield)
{
    Entre("FOC");
    I.athena_apparait = 0;
    iWorld.Frame(3);
    EXPECT_FALSE(IsActive(athena)) << "not before he comes near";
    iWorld.Mets(500.0f, 0.0f, "t_ath_foc");
    iWorld.Frame();
    EXPECT_EQ(I.athena_apparait, 1);
    EXPECT_TRUE(GetIa(razadori));
    ASSERT_TRUE(Jusqua([&] { return I.athena_apparait == 11; }));
    EXPECT_TRUE(IsActive(athena));
    ASSERT_TRUE(Jusqua([&] { return I.athena_apparait == 3; }));
    EXPECT_FALSE(GetIa(razadori)) << "he goes up to her himself";
    // He is turned to a point 200 to the side of her place, so state 3 must hold.
    iWorld.Mets(500.0f, 0.0f, "t_eva_foc");
    iWorld.Frame(20);
    EXPECT_EQ(I.athena_apparait, 3) << "until he faces her";
    // Now he stands 120 short of her place at x 1000 and faces her, which starts the gift.
    iWorld.Mets(880.0f, 0.0f, athena);
    std::vector<int> vus;
    // The condition also records the states, as it is evaluated while the frames run; looking only
    // afterwards would show nothing but 10.
    ASSERT_TRUE(Jusqua([&] {
        if (vus.empty() || vus.back() != I.athena_apparait)
            vus.push_back(I.athena_apparait);
        return I.athena_apparait == 10;
    })) << ::testing::PrintToString(vus) << GetPersoAnim(athena) << "/" << GetPersoAnim(razadori) << ::testing::PrintToString(FileDe(razadori)) << ::testing::PrintToString(FileDe(athena));
    EXPECT_EQ(vus, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(AObjetMain(razadori), "x_bca");
    EXPECT_TRUE(I.etat_paranoiac);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0) << "the shield in hand";
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_FALSE(PossedeObjet(razadori, "x_bc1"));
    EXPECT_FALSE(PossedeObjet(athena, "x_boa"));
    EXPECT_FALSE(IsActive("x_bgp"));
    // State 10 comes before the scene has settled: her departure and his shield pose are waited
    // for separately.
    ASSERT_TRUE(Jusqua([&] { return !IsActive(athena); }));
    ASSERT_TRUE(Jusqua([&] { return GetPersoAnim(razadori) == "pause bca"; }));

    // The shield raised with the use key and let down when it is released.
    iWorld.Scenario().HoldCommande(CIM::utiliser, iWorld.Scenario().Frame(), 30);
    iWorld.Frame();
    EXPECT_TRUE(I.her_se_protege);
    ASSERT_TRUE(Jusqua([&] { return GetPersoAnim(razadori) == "protege bouclier"; }, 30));
    iWorld.Frame(30);
    EXPECT_TRUE(Jusqua([&] { return GetPersoAnim(razadori) == "pause bca" && !I.her_se_protege; }, 30));
}

TEST_F(Foret_, TheHeroEatsOnlySeedsHeHolds)
{
    struct Cas {
        bool graines;
        bool mange;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, true}}) {
        SCOPED_TRACE(c.graines ? "seeds in hand" : "nothing in hand");
        // Clears what the previous case left in the queue, the hand and the inventory, so that
        // only c.graines decides whether he has seeds.
        I.GameOver = 0;
        Vide(razadori);
        EnleveEnMain(razadori);
        RemoveObjetInventaire(razadori, "x_glt");
        if (c.graines)
            MetEnMain(razadori, "x_glt", "");
        // The choice left over from the village.
        SetSujetOff(2, 1, 1, 24, 2);
        Entre("FO4");
        iWorld.Pas();
        EXPECT_TRUE(IsSujetOn(2, 1, 1, 24, 2)) << "offered again";
        const Strings file = FileDe(razadori);
        // The emptiness test comes first because front() on an empty vector is undefined. The
        // equality checks both ways: the action must lead the queue with seeds and must not
        // without them.
        EXPECT_EQ(!file.empty() && file.front() == "Manger graines 1 [flag]", c.mange) << ::testing::PrintToString(file);
        Vide(razadori);
        StopIa(razadori);
        I.GameOver = 0;
        // Both cases enter "FO4"; with the remembered decor cleared, the second entry counts as a
        // new arrival.
        I.vient_de_foret.clear();
    }
}

TEST_F(Foret_, TheUseKeyOffersTheSeedsAndPuttingThemAway)
{
    MetEnMain(razadori, "x_glt", "");
    Entre("FO5");
    iWorld.Appuie(CIM::utiliser);
    ASSERT_TRUE(IsModeSujet());
    QuitModeSujet();
    // Stands in for the player picking choice 4, which is read on the next frame and queues the
    // single action of putting the seeds away.
    SetSujetOff(2, 1, 1, 24, 4);
    iWorld.Frame();
    EXPECT_EQ(FileDe(razadori), (Strings{"Prendre debout 1 EnleveEnMain p_hex x_glt"}));
    EXPECT_FALSE(I.GameOver);
}

// The two decors differ only before the flight: the owl of "FO2" is seen from the start, that of
// "FO8" appears when the hero reaches the trigger.
TEST_F(Foret_, TheOwlsFlyOncePerVisit)
{
    struct Cas {
        const char* decor;
        bool visibleAvant;
    };
    for (const Cas c : {Cas{"FO2", true}, Cas{"FO8", false}}) {
        SCOPED_TRACE(c.decor);
        Entre(c.decor);
        EXPECT_FALSE(c.decor == std::string("FO2") && I.dans_fo2) << "the first pass only notices the decor";
        iWorld.Frame();
        EXPECT_EQ(IsActive("x_cho"), c.visibleAvant);
        iWorld.Mets(1000.0f, 0.0f);
        iWorld.Frame();
        EXPECT_TRUE(I.chouette_vol);
        EXPECT_TRUE(IsActive("x_cho"));
        EXPECT_TRUE(GetIa(razadori));
        EXPECT_EQ(name_entite_tracker, "x_cho");
        iWorld.Frame(5);
        EXPECT_TRUE(GetIa(razadori)) << "while the owl flies";
        // The flight ends.
        GoPersoObjetEtat("x_cho", "vol stop", true);
        ASSERT_TRUE(Jusqua([] { return !GetIa(razadori); }, 3));
        EXPECT_FALSE(IsActive("x_cho"));
        EXPECT_EQ(GetObjetAnim("x_cho"), "start");
        EXPECT_EQ(name_entite_tracker, razadori);
        // The test has left him inside the trigger, so it is the rule of one flight per visit that
        // keeps the owl from starting again.
        iWorld.Frame(10);
        EXPECT_FALSE(GetIa(razadori)) << "once a visit";
        // Going to another decor clears the flags, which makes the owl ready for the next visit.
        Entre("FO5");
        EXPECT_FALSE(I.chouette_vol);
        EXPECT_FALSE(I.dans_fo2);
        EXPECT_FALSE(I.dans_fo8);
    }
}

TEST_F(Foret_, TheForkLeadsToTheClearingUntilTheHeroHasTheShield)
{
    for (const bool bouclier : {false, true}) {
        SCOPED_TRACE(bouclier ? "with the shield" : "without");
        I.etat_paranoiac = bouclier;
        // 7 is a marker: the way to the clearing must reset it to 0 so that Athena's scene starts
        // afresh, while the way to "FO6" must leave it alone.
        I.athena_apparait = 7;
        Entre("FO8");
        iWorld.Frame();
        iWorld.Mets(3000.0f, 0.0f);
        iWorld.Frame();
        EXPECT_EQ(I.decors, bouclier ? "FO6" : "FOC");
        EXPECT_EQ(I.athena_apparait, bouclier ? 7 : 0);
        EXPECT_LT(Position(razadori).first.Length(), 1.0f) << "at his origin";
        Vide(razadori);
        StopIa(razadori);
    }
}

// One stone is in the hand and one in the inventory, to cover both ways of carrying. The other
// four must lie in their own triggers in "PAG", and the two carried ones must still be his.
TEST_F(Foret_, TheDoorOfFO6LeadsIntoThePalaceWithItsStones)
{
    MetEnMain(razadori, "x_cai02pag", "");
    AddObjetInventaire(razadori, "x_cai05pag", "");
    Entre("FO6");
    iWorld.Mets(3000.0f, 0.0f);
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 5);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "PAG");
    EXPECT_TRUE(DansTrigger("t_hex_pag", razadori));
    for (const char* n : {"01", "03", "04", "06"})
        EXPECT_TRUE(DansTrigger(std::string("t_cai") + n + "pag", std::string("x_cai") + n + "pag")) << n;
    EXPECT_TRUE(PossedeObjet(razadori, "x_cai02pag"));
    EXPECT_TRUE(PossedeObjet(razadori, "x_cai05pag"));
}

// The water spans x -1100 to -900. Inside it at -1000 the hero has a sound entry for "pas"; back
// at 0 the entry must be removed, not just the number reset.
TEST_F(Foret_, TheWaterOfFO3ChangesTheHerosSteps)
{
    Entre("FO3");
    iWorld.Mets(-1000.0f, 0.0f);
    iWorld.Frame();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    EXPECT_EQ(iWorld.Scenario().Perso(razadori).GetMapPasBruitages().count("pas"), 1u);
    iWorld.Mets(0.0f, 0.0f);
    iWorld.Frame();
    EXPECT_EQ(I.bruitpasrazadori, 0);
    EXPECT_TRUE(iWorld.Scenario().Perso(razadori).GetMapPasBruitages().empty());
}

} // namespace
