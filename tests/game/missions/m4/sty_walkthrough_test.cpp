// The bank of the Styx played on the game's frame loop from the shore
// where mission 3 ends: the set-up and the hero walking in, the souls'
// first words, Kopeas pacing and calling out, a save and a load of the
// game-state block while he paces, his greeting, his conversation through
// its three lists, the gem taken out and handed over, and his departure,
// with which sequence 2 begins.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

const std::string kGemme = "x_pprcircee";

class BankWalkthrough : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iStyx.Jusqua(condition, limite); }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDuStyx(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_NE(HistoireDuStyx(), histoire);
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDuStyx(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }

    Styx iStyx{32};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDuStyx()

TEST_F(BankWalkthrough, FromTheShoreToKopeasDeparture)
{
    // As mission 3's last step leaves the story, on the shore.
    ASSERT_EQ(I.decors, "CON");
    I.mission = 4;
    I.episode = 1;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 32;
    iStyx.Frame();
    ASSERT_EQ(I.decors, "STY");
    ASSERT_EQ(I.sequence, 1);
    EXPECT_EQ(I.missionComplete, 32);
    ETAPE(FileDuStyx(razadori).empty());
    EXPECT_EQ(I.etat_charon, 1);

    // Among the souls: their first words, then they watch.
    Styx::Mets(razadori, 0.0f, -1000.0f);
    ETAPE(I.etat_dialogue_ames == 1);
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 1, 1));
    iStyx.Frame(5);
    Styx::FinDuDialogue();

    // Kopeas paces and calls out while the souls watch.
    ETAPE(IsDialoguePlay(4, 1, 1, 3, 1));
    EXPECT_NE(I.time_kopeas_attend, 0.0f);
    EXPECT_LT(I.etat_amekopeas, 4);
    Styx::FinDuDialogue();
    iStyx.Frame(10);

    // Saved and loaded while he paces.
    SauveEtCharge();
    iStyx.Frame(5);
    EXPECT_LT(I.etat_amekopeas, 4);
    EXPECT_EQ(I.acceuil_de_kopeas, 0);

    // At the top of the stairs, looking at the souls, he sees the hero
    // come near and greets him.
    Styx::Arrive(amekopeas, "t_haut_escalier_sty");
    Styx::Mets(amekopeas, 2000.0f, 1000.0f, amemorte8);
    Styx::Mets(razadori, 2000.0f, 750.0f, amekopeas);
    ETAPE(I.acceuil_de_kopeas == 1);

    // His welcome and his first subject, then the next ones.
    ETAPE(I.etat_amekopeas == 12);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_FALSE(GetIa(razadori));
    Styx::Choisit(3, 2);
    ETAPE(I.etat_amekopeas == 13);
    Styx::Choisit(3, 3);
    ETAPE(I.etat_amekopeas == 15);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{4, 5, 6}));

    // He asks for the gem: the souls let him through, the hero takes it
    // out, Kopeas comes to him.
    Styx::Entendu(3, 6);
    ETAPE(I.etat_amekopeas == 17);
    EXPECT_EQ(I.etat_dialogue_ames, 4);
    EXPECT_FALSE(IsActive("x_mursty"));
    ETAPE(IsObjetMain(razadori, kGemme));
    iStyx.Frame(10);
    EXPECT_EQ(I.etat_amekopeas, 17);
    Styx::Mets(amekopeas, 2000.0f, 830.0f, razadori);
    StopPerso(amekopeas);
    Styx::Mets(razadori, 2000.0f, 750.0f, amekopeas);

    // Handed over.
    ETAPE(I.etat_amekopeas == 18);
    ETAPE(IsObjetMain(amekopeas, kGemme));
    EXPECT_EQ(I.sequence, 1);

    // His subject over, he walks off: sequence 2.
    Styx::Choisit(3, 6);
    ETAPE(I.sequence == 2);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.mission, 4);
    EXPECT_EQ(I.episode, 1);
    EXPECT_FALSE(PossedeObjet(razadori, kGemme));
    EXPECT_TRUE(PossedeObjet(amekopeas, kGemme));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_FALSE(IsModeSujet());
    EXPECT_EQ(GetEntitePoursuivie(amekopeas), "t_depart_styx_amk");
    EXPECT_EQ(I.GameOver, 0);
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

} // namespace
