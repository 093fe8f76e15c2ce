// The shore of the Cimmerians played on the game's frame loop as episode 4
// hands over to the last episode: the set-up, the hero walking up to
// Poseidon, the speech and the opening blow, a first bout lost (a weapon of
// the code in the wrong place, the trident, one exact hit), a save and a
// load of the game-state block in the second bout, the second bout won by
// the code in order, Poseidon's departure, Zeus, the fade and the end of
// the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/con_world.h"

namespace {

using namespace con_test;

class ShoreWalkthrough : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iRivage.Jusqua(condition, limite); }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDuRivage(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_NE(HistoireDuRivage(), histoire);
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDuRivage(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }
    // One bout: the three weapons taken from the lists in turn, then the
    // three attacks played to the next list or the end of the duel.
    void Bout(int a1, int a2, int a3)
    {
        ASSERT_TRUE(Jusqua([&] { return I.sequence == 4 && I.evenement == 12; })) << HistoireDuRivage();
        Rivage::Arme(a1);
        ASSERT_TRUE(Jusqua([&] { return I.evenement == 14; })) << HistoireDuRivage();
        Rivage::Arme(a2);
        ASSERT_TRUE(Jusqua([&] { return I.evenement == 16; })) << HistoireDuRivage();
        Rivage::Arme(a3);
        ASSERT_TRUE(Jusqua([&] { return I.sequence == 5; })) << HistoireDuRivage();
        EXPECT_EQ(I.attaque1_razadori, a1);
        EXPECT_EQ(I.attaque2_razadori, a2);
        EXPECT_EQ(I.attaque3_razadori, a3);
    }

    Rivage iRivage{44};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDuRivage()

TEST_F(ShoreWalkthrough, FromTheMeadowsToTheEndOfTheGame)
{
    // As episode 4's last step leaves the story, in the meadows.
    ASSERT_EQ(I.decors, "AS2");
    I.mission = 4;
    I.episode = 5;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 44;
    iRivage.Frame();
    ASSERT_EQ(I.decors, "CON");
    ASSERT_EQ(I.sequence, 1);
    EXPECT_EQ(I.missionComplete, 44);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1000.0f));
    EXPECT_TRUE(AuSol(poseidon, 0.0f, 600.0f));
    EXPECT_TRUE(IsObjetMain(poseidon, "x_trp"));
    EXPECT_FALSE(IsActive(zeus));
    EXPECT_TRUE(Inventaire(razadori).empty());
    EXPECT_EQ(I.points_vie_razadori, 7.0f);

    // Steered freely until near his place, then walked to it.
    Rivage::Mets(razadori, 0.0f, -300.0f);
    iRivage.Frame(5);
    EXPECT_EQ(I.evenement, 0);
    Rivage::Mets(razadori, 0.0f, -150.0f);
    ETAPE(I.evenement == 1);
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_her");
    Rivage::Arrive(razadori, "t_her");

    // The code drawn, Poseidon speaks; the sword back and a hit point
    // gone.
    ETAPE(I.sequence == 3);
    EXPECT_TRUE(IsDialoguePlay(4, 4, 1, 17, 1));
    EXPECT_NE(I.defense1_poseidon, 0);
    Rivage::Code(2, 3, 1);
    Rivage::FinDuDialogue();
    ETAPE(I.sequence == 4);
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    EXPECT_EQ(I.points_vie_razadori, 6.0f);

    // The opening blow thrown, the hero down and up again; the duel's
    // words, then the list of the five weapons.
    ETAPE(I.evenement == 11);
    EXPECT_TRUE(IsDialoguePlay(4, 5, 1, 4, 1));
    Rivage::FinDuDialogue();
    ETAPE(I.evenement == 12);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5, 6}));

    // A first bout: the sword where Poseidon guards with it second, the
    // trident, the bow in its place.
    Bout(3, 5, 1);
    ETAPE(I.sequence == 4 && I.evenement == 10);
    EXPECT_EQ(I.points_vie_razadori, 4.5f);
    EXPECT_EQ(I.points_vie_poseidon, 3.0f);
    EXPECT_EQ(I.no_attaque_courante, 1);
    EXPECT_EQ(I.attaque1_razadori, 0);

    // The second bout, saved and loaded after its first list.
    ETAPE(I.evenement == 11);
    Rivage::FinDuDialogue();
    ETAPE(I.evenement == 12);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5, 6}));
    Rivage::Arme(2);
    ETAPE(I.evenement == 14);
    SauveEtCharge();
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 4, 5, 6}));
    Rivage::Arme(3);
    ETAPE(I.evenement == 16);
    Rivage::Arme(1);
    ETAPE(I.sequence == 14);
    EXPECT_EQ(I.points_vie_poseidon, 0.0f);
    EXPECT_EQ(I.points_vie_razadori, 4.5f);
    EXPECT_EQ(AObjetMain(razadori), "");

    // Poseidon's last blow and his departure; Zeus comes to the hero.
    ETAPE(I.evenement == 3);
    EXPECT_FALSE(IsActive(poseidon));
    ETAPE(I.evenement == 5);
    EXPECT_TRUE(IsActive(zeus));
    EXPECT_EQ(GetEntitePoursuivie(zeus), razadori);
    Rivage::Arrive(zeus, razadori);
    ETAPE(I.evenement == 6);
    EXPECT_TRUE(IsDialoguePlay(4, 5, 1, 14, 1));
    Rivage::FinDuDialogue();

    // He vanishes; the hero bows, the picture goes black, the game ends.
    ETAPE(I.evenement == 9);
    EXPECT_FALSE(IsActive(zeus));
    EXPECT_FALSE(Interface3D_IsStartRequested());
    Rivage::FinDesFondus();
    ETAPE(I.evenement == 10);
    EXPECT_TRUE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.GameOver, 0);
    iRivage.Frame(10);
    EXPECT_EQ(I.sequence, 14);
    EXPECT_EQ(I.evenement, 10);
}

} // namespace
