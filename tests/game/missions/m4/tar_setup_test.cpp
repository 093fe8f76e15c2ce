// Episode 3's frame and set-up: the way in from the brink (the cast kept,
// the first places, sequence 1) and from a chapter menu (the cast made,
// the menu opened once, each chapter's place for the hero); a sequence
// the episode does not have, or another decor in the play sequence, runs
// nothing but still clears the frame's action and use requests; the
// ambient music after more than 40 seconds of silence.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

TEST(Mission4Episode3Setup, FromTheBrinkTheCastIsKeptAndPlayStarts)
{
    Tartare tartare(41);
    CIM& I = InterfaceMoteur;
    I.etat_charon = 4;
    I.her_se_protege = 1;
    I.time_game = Vezaziz::CClock();
    tartare.MiseEnPlace();
    EXPECT_EQ(I.decors, "TAR");
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_EQ(I.her_se_protege, 0);
    EXPECT_LT(I.time_game.Time(), 1.0) << "the clock restarts with the episode";
    EXPECT_EQ(GetPJ(), razadori);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -2400.0f)) << "back at his origin";
    EXPECT_TRUE(AuSol(merops, -1500.0f, -1200.0f));
    EXPECT_TRUE(IsActive(merops));
    EXPECT_TRUE(AuSol(pierre_pro, -1500.0f, 1200.0f));
    for (std::uint8_t d = 2; d <= 4; ++d)
        EXPECT_TRUE(IsSujetOn(4, 3, 1, 10, d)) << +d;
    EXPECT_TRUE(IsSujetOff(4, 3, 1, 10, 5));
    EXPECT_TRUE(IsActive(siphise));
    EXPECT_TRUE(AuSol(siphise, 2200.0f, 1000.0f));
    EXPECT_TRUE(PossedeObjet(razadori, flute));
    EXPECT_TRUE(PossedeObjet(razadori, trident));
}

// The set-up from a chapter menu of mission 1, then the menu opened.
void MenuOuvert(Tartare& tartare)
{
    tartare.MiseEnPlace();
    ASSERT_EQ(InterfaceMoteur.sequence, 123);
    ASSERT_EQ(InterfaceMoteur.missionComplete, 41);
    tartare.Pas();
}

TEST(Mission4Episode3Menu, OpensItsListOnceAndWaitsForAChoice)
{
    Tartare tartare(1);
    CIM& I = InterfaceMoteur;
    MenuOuvert(tartare);
    EXPECT_TRUE(IsActive(tantale)) << "the cast made on a direct entry";
    EXPECT_EQ(Lignes(tartare.Messages(), "choix M4 E3 tartare"), 1u);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2, 3, 4, 5}));
    tartare.Pas(3);
    QuitModeSujet();
    tartare.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(Lignes(tartare.Messages(), "choix M4 E3 tartare"), 1u);

    // A choice waits for the list to close; the lowest subject off wins.
    SetSujetOff(100, 100, 4, 3, 4);
    SetSujetOff(100, 100, 4, 3, 3);
    AfficheListeSujet(false, false, false, false);
    tartare.Pas();
    EXPECT_EQ(I.sequence, 123);
    QuitModeSujet();
    tartare.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(AuSol(razadori, 0.0f, 1660.0f)) << "chapter 3, before Tantalus";
}

struct Chapitre {
    std::uint8_t n;
    float x, z;
    // Where the hero is put from: his place then is that far from it.
    const char* depuis;
    float loin;
};

class Mission4Episode3Chapters : public ::testing::TestWithParam<Chapitre> {};

TEST_P(Mission4Episode3Chapters, EachPlacesTheHeroOnTheGround)
{
    const Chapitre& c = GetParam();
    Tartare tartare(1);
    MenuOuvert(tartare);
    QuitModeSujet();
    SetSujetOff(100, 100, 4, 3, c.n);
    tartare.Pas();
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    if (c.depuis == nullptr)
        EXPECT_TRUE(AuSol(razadori, c.x, c.z));
    else
        EXPECT_NEAR(Distance2D(razadori, c.depuis), c.loin, 5.0f);
    EXPECT_NEAR(Position(razadori).first[1], 0.0f, 1.0f) << "on the ground, not under it";
    EXPECT_EQ(InterfaceMoteur.decors, "TAR");
}

// Before the Danaid, 500 to the west and 500 north of her trigger; by
// Merops, as far from him but along his own facing.
INSTANTIATE_TEST_SUITE_P(Entries, Mission4Episode3Chapters,
                         ::testing::Values(Chapitre{1, 0, -2400, nullptr, 0}, Chapitre{2, -1500, 1200, nullptr, 0},
                                           Chapitre{3, 0, 1660, nullptr, 0}, Chapitre{4, 1000, -900, nullptr, 0},
                                           Chapitre{5, 0, 0, "p_mer", 707.1f}));

TEST(Mission4Episode3Frame, ASequenceItDoesNotHaveRunsNothingButClearsTheRequests)
{
    Tartare tartare(41);
    tartare.EnJeu();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t sequence : {2, 50, 122, 124, 255}) {
        I.sequence = sequence;
        const std::string avant = HistoireDuTartare();
        SetActionRequested(true);
        SetUseRequested(true);
        tartare.Pas();
        EXPECT_FALSE(IsActionRequested()) << +sequence;
        EXPECT_FALSE(IsUseRequested()) << +sequence;
        EXPECT_EQ(HistoireDuTartare(), avant) << +sequence;
    }
}

TEST(Mission4Episode3Frame, OutsideTartarusThePlaySequenceRunsNothing)
{
    Tartare tartare(41);
    tartare.EnJeu();
    CIM& I = InterfaceMoteur;
    // Near Tantalus and Sisyphus, who would greet him in Tartarus.
    Tartare::Mets(razadori, 0.0f, 1500.0f, tantale);
    I.decors = "CEL";
    tartare.Appuie();
    tartare.Pas(3);
    EXPECT_EQ(I.PremDialTantaDone, 0);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_EQ(I.time_musique_game, 0.0f) << "no music timer either";
    EXPECT_FALSE(IsActionRequested());
    I.decors = "TAR";
    tartare.Pas();
    EXPECT_EQ(I.PremDialTantaDone, 1);
}

TEST(Mission4Episode3Frame, TheAmbientMusicComesAfterMoreThanFortySecondsOfSilence)
{
    Tartare tartare(41);
    tartare.EnJeu();
    CIM& I = InterfaceMoteur;
    tartare.Pas();
    const float arme = I.time_musique_game;
    EXPECT_GT(arme, 0.0f) << "armed at the first silent frame";
    tartare.Pas(5);
    EXPECT_EQ(I.time_musique_game, arme);
    I.time_musique_game = static_cast<float>(I.time_game.Time()) - 39.0f;
    tartare.Pas();
    EXPECT_NE(I.time_musique_game, 0.0f) << "not yet";
    I.time_musique_game = static_cast<float>(I.time_game.Time()) - 40.5f;
    tartare.Pas();
    EXPECT_EQ(I.time_musique_game, 0.0f) << "played, the timer disarmed";
}

} // namespace
