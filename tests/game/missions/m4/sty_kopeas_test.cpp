// The soul of Kopeas: his pacing on the stairs and his call-out at most
// every 30 seconds, his greeting, the action command near him, his two
// conversations to the hand-over of the gem, the way a list left early
// sends him back to pacing, and his departure, which starts sequence 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

const std::string kGemme = "x_pprcircee";

class Kopeas : public ::testing::Test {
protected:
    void SetUp() override
    {
        iStyx.SurLaRive();
        ASSERT_EQ(I.sequence, 1);
        // The souls have spoken and watch; Kopeas at the top of the
        // stairs, looking at them.
        I.etat_dialogue_ames = 1;
        SetNumDialogue(4, 1, 1, 1, 2);
        Styx::Mets(amekopeas, 2000.0f, 1000.0f, amemorte8);
        StopPerso(amekopeas);
        VidePersoObjetCommande(amekopeas);
    }
    float Temps() const { return static_cast<float>(I.time_game.Time()); }
    // The hero stands 80 from Kopeas, the two facing each other, Kopeas
    // at rest.
    static void FaceAFace()
    {
        Styx::Mets(amekopeas, 2000.0f, 1000.0f);
        StopPerso(amekopeas);
        VidePersoObjetCommande(amekopeas);
        Styx::Mets(razadori, 2000.0f, 920.0f, amekopeas);
        OrientePersoEntite(amekopeas, razadori, 0, true);
    }
    // Subject 6 taken from the list and its first line heard; a frame.
    void SonSujetSixCommence()
    {
        ClearSujet();
        AddSujet(4, 1, 1, 3, 6);
        SetSujetOn(4, 1, 1, 3, 6);
        AfficheListeSujet(true, false, false, true);
        Styx::Entendu(3, 6);
        iStyx.Pas();
    }
    // The conversation under way at state s, the hero near Kopeas.
    void EnConversation(std::int32_t s, bool coupable = false)
    {
        I.her_tue_kop = coupable;
        I.acceuil_de_kopeas = 1;
        I.etat_amekopeas = s;
        FaceAFace();
    }

    Styx iStyx{32};
    CIM& I = InterfaceMoteur;
};

struct Pas {
    std::int32_t etat;
    bool pret;
    std::int32_t apres;
    const char* file;     // his queue afterwards
    const char* tourne;   // the soul he faces afterwards, or ""
};

class KopeasPaces : public Kopeas, public ::testing::WithParamInterface<Pas> {};

TEST_P(KopeasPaces, UpAndDownTheStairs)
{
    const Pas& p = GetParam();
    I.etat_amekopeas = p.etat;
    // Not ready: still walking (states 1 and 3), still playing (0 and 2).
    if (!p.pret) {
        if (p.etat % 2 == 1)
            VaPretEntite(amekopeas, "t_depart_styx_amk", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
        else
            SendPersoObjetCommande(amekopeas, "Defaut", 1, false);
    }
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, p.apres);
    const Strings file = Gestes(amekopeas);
    EXPECT_EQ(file.empty() ? std::string() : file.front(), p.file);
    if (p.pret && p.etat % 2 == 0) {
        EXPECT_TRUE(IsEnDeplacement(amekopeas)) << "he walks";
    }
    if (*p.tourne != '\0') {
        EXPECT_TRUE(Vers(amekopeas, p.tourne)) << p.tourne;
    }
}

INSTANTIATE_TEST_SUITE_P(FourStates, KopeasPaces,
                         ::testing::Values(Pas{0, true, 1, "", ""}, Pas{0, false, 0, "Defaut 1", ""},
                                           Pas{1, true, 2, "Defaut 2", "p_am13"}, Pas{1, false, 1, "", ""},
                                           Pas{2, true, 3, "", ""}, Pas{2, false, 2, "Defaut 1", ""},
                                           Pas{3, true, 0, "Defaut 2", "p_am8"}, Pas{3, false, 3, "", ""}));

TEST_F(Kopeas, CallsOutAtMostEveryThirtySecondsWhileTheSoulsWatch)
{
    I.etat_amekopeas = 1;
    VaPretEntite(amekopeas, "t_depart_styx_amk", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    iStyx.Pas();
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 3, 1));
    EXPECT_NEAR(I.time_kopeas_attend, Temps(), 0.05f);
    Styx::FinDuDialogue();
    ResetDialoguePlay(4, 1, 1, 3, 1);

    // 29 seconds on: not yet; after 30: again.
    iStyx.Scenario().Step({}, 29 * 60);
    iStyx.Pas();
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 3, 1));
    iStyx.Scenario().Step({}, 61);
    iStyx.Pas();
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 3, 1));
    Styx::FinDuDialogue();
    ResetDialoguePlay(4, 1, 1, 3, 1);

    // Not while the souls are silent or a list is open.
    I.time_kopeas_attend = 0.0f;
    I.etat_dialogue_ames = 0;
    iStyx.Pas();
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 3, 1));
    I.etat_dialogue_ames = 1;
    ClearSujet();
    AddSujet(4, 1, 1, 1, 2);
    AfficheListeSujet(true, false, false, false);
    iStyx.Pas();
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 3, 1));
    EXPECT_EQ(I.time_kopeas_attend, 0.0f);
}

struct Salut {
    bool coupable;
    std::int32_t etat;
    const char* file;
};

class KopeasGreets : public Kopeas, public ::testing::WithParamInterface<Salut> {};

TEST_P(KopeasGreets, TheHeroComingNearOnce)
{
    const Salut& s = GetParam();
    I.her_tue_kop = s.coupable;
    // Walking down, having just called out.
    I.etat_amekopeas = 1;
    VaPretEntite(amekopeas, "t_bas_escalier_sty", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    I.time_kopeas_attend = Temps();
    // Far: nothing.
    Styx::Mets(razadori, 2000.0f, 600.0f);
    iStyx.Pas();
    EXPECT_EQ(I.acceuil_de_kopeas, 0);
    // Within 300, soul 8 in his view.
    Styx::Mets(razadori, 2000.0f, 750.0f);
    iStyx.Pas();
    EXPECT_EQ(I.acceuil_de_kopeas, 1);
    EXPECT_TRUE(Vers(amekopeas, razadori));
    const Strings file = Gestes(amekopeas);
    EXPECT_EQ(file.empty() ? std::string() : file.front(), s.file);
    // With nothing else said, his conversation opens in the same frame.
    EXPECT_EQ(I.etat_amekopeas, s.etat);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_FALSE(GetIa(razadori));
    iStyx.Pas(3);
    EXPECT_EQ(I.etat_amekopeas, s.etat) << "once";
}

INSTANTIATE_TEST_SUITE_P(ByPast, KopeasGreets,
                         ::testing::Values(Salut{false, 12, "Bonjour 1"}, Salut{true, 22, ""}));

TEST_F(Kopeas, DoesNotGreetWithoutSoulEightInViewNorTwice)
{
    Desactive(amemorte8);
    Styx::Mets(razadori, 2000.0f, 750.0f);
    iStyx.Pas(3);
    EXPECT_EQ(I.acceuil_de_kopeas, 0);
    EXPECT_LT(I.etat_amekopeas, 4);

    Active(amemorte8);
    I.acceuil_de_kopeas = 1;
    iStyx.Pas(3);
    EXPECT_LT(I.etat_amekopeas, 4);
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(Kopeas, HisGreetingCutsHisCallOutShort)
{
    I.etat_amekopeas = 1;
    VaPretEntite(amekopeas, "t_depart_styx_amk", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    iStyx.Pas();
    ASSERT_TRUE(IsModeDialogue());
    Styx::Mets(razadori, 2000.0f, 750.0f);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 10);
    EXPECT_EQ(GetNumNextDialogue(4, 1, 1, 3), 1) << "to be called again";
    // The conversation opens once his call-out is off the screen.
    Styx::Affichage();
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 12);
    EXPECT_TRUE(IsModeSujet());
}

struct Parole {
    bool coupable, accueilli;
    std::int32_t etat;
};

class KopeasAction : public Kopeas, public ::testing::WithParamInterface<Parole> {};

TEST_P(KopeasAction, TheActionCommandFacingHimStartsATalk)
{
    const Parole& p = GetParam();
    I.her_tue_kop = p.coupable;
    I.acceuil_de_kopeas = p.accueilli;
    Styx::Mets(amekopeas, 2000.0f, 1000.0f);
    VaPretEntite(amekopeas, "t_depart_styx_amk", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    I.etat_amekopeas = 1;
    // 350 away, facing him; soul 8 hidden so that no greeting comes.
    Desactive(amemorte8);
    Styx::Mets(razadori, 2000.0f, 650.0f, amekopeas);
    iStyx.Appuie(CIM::action);
    EXPECT_EQ(I.etat_amekopeas, p.etat);
    EXPECT_EQ(I.acceuil_de_kopeas, 1);
    EXPECT_FALSE(IsEnDeplacement(amekopeas)) << "he stops";
    EXPECT_TRUE(Vers(amekopeas, razadori));
    EXPECT_TRUE(GetIa(razadori));
}

INSTANTIATE_TEST_SUITE_P(ByPast, KopeasAction,
                         ::testing::Values(Parole{false, false, 10}, Parole{false, true, 11}, Parole{true, false, 20},
                                           Parole{true, true, 21}));

TEST_F(Kopeas, TheActionCommandNearHimIsHisAloneWhileAnotherDialoguePlays)
{
    // The hero faces soul 8 with Kopeas behind it, 280 away, walking.
    Styx::Mets(amekopeas, 900.0f, 700.0f);
    VaPretEntite(amekopeas, "t_depart_styx_amk", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    I.etat_amekopeas = 3;
    Styx::Mets(razadori, 900.0f, 420.0f, amemorte8);
    ASSERT_TRUE(AfficheDialogueNB(4, 1, 1, 1, 1));
    iStyx.Appuie(CIM::action);
    EXPECT_EQ(I.etat_dialogue_ames, 1) << "the souls not interrupted";
    EXPECT_EQ(I.etat_amekopeas, 3) << "nor Kopeas";
    EXPECT_TRUE(IsModeDialogue());

    // Kopeas far: the souls are.
    Styx::Mets(amekopeas, 5000.0f, 5000.0f);
    iStyx.Appuie(CIM::action);
    EXPECT_EQ(I.etat_dialogue_ames, 2);
}

TEST_F(Kopeas, TheInnocentHerosTalkToTheGemsHandOverAndHisDeparture)
{
    EnConversation(10);
    // The hero has stepped back: Kopeas will have to come to him.
    Styx::Mets(razadori, 2000.0f, 750.0f, amekopeas);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 12);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 3, 7));
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2}));

    Styx::Choisit(3, 2);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 13);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{3, 4, 5}));

    Styx::Choisit(3, 3);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 14);
    EXPECT_TRUE(IsSujetOn(4, 1, 1, 3, 6));
    EXPECT_FALSE(IsModeSujet());
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 15);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{4, 5, 6}));

    // His subject 6 begins: the souls step aside, the wall goes, Kopeas
    // comes to the hero, who takes out the gem.
    iStyx.Pas(2);
    EXPECT_EQ(I.etat_amekopeas, 15);
    Styx::Entendu(3, 6);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 17);
    EXPECT_EQ(I.etat_dialogue_ames, 4);
    EXPECT_FALSE(IsActive("x_mursty"));
    for (const std::string* ame : {&amemorte7, &amemorte8, &amekopeas}) {
        EXPECT_TRUE(IsEnDeplacement(*ame)) << *ame;
    }
    EXPECT_EQ(FileDuStyx(razadori), Strings{"Prendre trousse 1 MetEnMain p_hex x_pprcircee"});
    ASSERT_TRUE(iStyx.Jusqua([] { return IsObjetMain(razadori, kGemme); }, 60));

    // Face to face within 150, Kopeas at rest: the gesture, and the gem in
    // his hand.
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 17) << "he is still walking";
    FaceAFace();
    Styx::Mets(amemorte1, 0.0f, 0.0f);
    VaPretEntite(amemorte1, "t_am1", false, "Marcher", 1.0f, -1.0f, "", true, true, false);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 18);
    EXPECT_FALSE(IsEnDeplacement(amemorte1)) << "the souls stop";
    EXPECT_EQ(FileDuStyx(razadori), Strings{"Prendre debout 1 MetEnMain p_amk x_pprcircee"});
    EXPECT_EQ(Gestes(amekopeas), Strings{"Donner 1"});
    ASSERT_TRUE(iStyx.Jusqua([] { return IsObjetMain(amekopeas, kGemme); }, 60));

    // Until subject 6 is over, the scene goes on.
    EXPECT_EQ(I.sequence, 1);
    Styx::Choisit(3, 6);
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.sequence == 2; }, 5));
    EXPECT_EQ(I.evenement, 0);
    EXPECT_FALSE(PossedeObjet(razadori, kGemme));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_FALSE(IsModeSujet());
}

TEST_F(Kopeas, LeavesForTheFarStairsAndTheSoulsTurnToOneAnother)
{
    EnConversation(18);
    I.etat_dialogue_ames = 4;
    iStyx.Pas();
    ASSERT_EQ(I.etat_amekopeas, 18) << "subject 6 still on";
    Styx::Choisit(3, 6);
    iStyx.Pas();
    ASSERT_EQ(I.sequence, 2);
    EXPECT_TRUE(IsEnDeplacement(amekopeas));
    EXPECT_FALSE(IsActive("x_mursty"));
    const std::pair<int, int> paires[] = {{1, 5}, {2, 4}, {3, 2}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};
    for (const auto& [a, b] : paires) {
        EXPECT_TRUE(Vers(NomDeLAme(a), NomDeLAme(b))) << a << " to " << b;
    }
}

TEST_F(Kopeas, WhatTheHeroHoldsIsPutAwayBeforeHeTakesTheGem)
{
    EnConversation(15);
    MetEnMain(razadori, epee, "");
    SonSujetSixCommence();
    EXPECT_EQ(I.etat_amekopeas, 16);
    EXPECT_EQ(FileDuStyx(razadori), Strings{"Rentrer epee 1 EnleveEnMain p_hex"});
    // Waits for his hand to be empty.
    ASSERT_TRUE(iStyx.Jusqua([&] { return AObjetMain(razadori).empty(); }, 60));
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.etat_amekopeas == 17; }, 60));
    ASSERT_TRUE(iStyx.Jusqua([] { return IsObjetMain(razadori, kGemme); }, 60));
}

// The hero is free while the talk goes on: one who walks on while Kopeas
// comes to where he stood is held when it ends, his back to him, 600 away.
// Kopeas at rest short of him comes to him again, and there the two turn to
// each other, so that the hand-over still comes.
TEST_F(Kopeas, AHeroWhoWalkedOnDuringTheTalkIsStillReachedForTheHandOver)
{
    EnConversation(15);
    SonSujetSixCommence();
    ASSERT_EQ(I.etat_amekopeas, 17);
    Styx::Mets(razadori, 2000.0f, 300.0f, "t_bas_escalier_sty");
    VidePersoObjetCommande(razadori);
    Styx::Arrive(amekopeas, "t_haut_escalier_sty");
    VidePersoObjetCommande(amekopeas);
    Styx::Choisit(3, 6);
    iStyx.Pas();
    EXPECT_TRUE(GetIa(razadori)) << "held for the hand-over";
    EXPECT_EQ(I.etat_amekopeas, 17);
    EXPECT_TRUE(IsEnDeplacement(amekopeas)) << "he comes to the hero again";

    // Near him at last, at rest: Kopeas turns to him, and the hero to Kopeas.
    Styx::Mets(amekopeas, 2000.0f, 400.0f, "t_bas_escalier_sty");
    StopPerso(amekopeas);
    VidePersoObjetCommande(amekopeas);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 17);
    EXPECT_TRUE(Vers(amekopeas, razadori));
    EXPECT_TRUE(Vers(razadori, amekopeas));
    OrientePersoEntite(amekopeas, razadori, 0, true);
    OrientePersoEntite(razadori, amekopeas, 0, true);
    VidePersoObjetCommande(amekopeas);
    VidePersoObjetCommande(razadori);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 18);
    EXPECT_EQ(Gestes(amekopeas), Strings{"Donner 1"});
}

struct Abandon {
    std::int32_t etat;
    bool coupable;
};

class KopeasListLeft : public Kopeas, public ::testing::WithParamInterface<Abandon> {};

TEST_P(KopeasListLeft, SendsHimBackToPacingAndCallingOutThreeSecondsLater)
{
    const Abandon& a = GetParam();
    EnConversation(a.etat, a.coupable);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 0);
    EXPECT_NEAR(I.time_kopeas_attend, Temps() - 27.0f, 0.05f);
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 3, 1));
    Styx::Mets(razadori, 0.0f, -2000.0f);
    iStyx.Scenario().Step({}, 2 * 60);
    iStyx.Pas();
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 3, 1));
    iStyx.Scenario().Step({}, 61);
    iStyx.Pas();
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 3, 1));
}

INSTANTIATE_TEST_SUITE_P(ByState, KopeasListLeft,
                         ::testing::Values(Abandon{12, false}, Abandon{13, false}, Abandon{15, false},
                                           Abandon{22, true}, Abandon{23, true}));

TEST_F(Kopeas, TheGuiltyHerosTalkToTheGemsHandOver)
{
    EnConversation(20, true);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 22);
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 7, 1));
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{3}));

    Styx::Choisit(7, 3);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 23);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{4, 5}));
    // Subject 4 is not needed to go on.
    Styx::Choisit(7, 5);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 24);
    EXPECT_FALSE(IsModeSujet());
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 25);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{6, 7}));

    Styx::Entendu(7, 6);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 27);
    EXPECT_EQ(I.etat_dialogue_ames, 4);
    EXPECT_FALSE(IsActive("x_mursty"));
    ASSERT_TRUE(iStyx.Jusqua([] { return IsObjetMain(razadori, kGemme); }, 60));
    FaceAFace();
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 28);
    ASSERT_TRUE(iStyx.Jusqua([] { return IsObjetMain(amekopeas, kGemme); }, 60));
    EXPECT_EQ(I.sequence, 1);
    Styx::Choisit(7, 6);
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.sequence == 2; }, 5));
}

TEST_F(Kopeas, TheGuiltyHerosSubjectEightAlsoLeadsToTheHandOver)
{
    EnConversation(23, true);
    ClearSujet();
    AddSujet(4, 1, 1, 7, 8);
    SetSujetOn(4, 1, 1, 7, 8);
    AfficheListeSujet(true, false, false, true);
    Styx::Entendu(7, 8);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 27);
    EXPECT_EQ(I.etat_dialogue_ames, 4);
}

TEST_F(Kopeas, TheOtherSubjectHeardAloneLeavesHimMoreToSay)
{
    EnConversation(24, true);
    SetSujetOn(4, 1, 1, 7, 6);
    SetSujetOn(4, 1, 1, 7, 7);
    iStyx.Pas();
    ASSERT_EQ(I.etat_amekopeas, 25);
    // The list closes after a choice: subject 7.
    Styx::Choisit(7, 7);
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 0);
    EXPECT_TRUE(IsSujetOn(4, 1, 1, 7, 8));
    EXPECT_TRUE(IsSujetOn(4, 1, 1, 7, 6));
}

TEST_F(Kopeas, OpeningTheGuiltyHerosListAgainEndsTheFrame)
{
    EnConversation(21, true);
    MetEnMain(razadori, flute, "");
    iStyx.Scenario().HoldCommande(CIM::utiliser, iStyx.Scenario().Frame());
    iStyx.Pas();
    EXPECT_EQ(I.etat_amekopeas, 23);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{3}));
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0) << "the use command not handled";
    EXPECT_EQ(FileDuStyx(razadori), Strings{});
}

} // namespace
