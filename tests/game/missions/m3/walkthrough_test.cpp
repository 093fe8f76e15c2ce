// The port played on the game's frame loop from the end of mission 2: the
// set-up, the welcome through to the free exploration, a save and a load
// that resume with the same story, and merchant 3's bargain, which sells
// the hero as a slave and ends the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Ints = std::vector<int>;

class PortWalkthrough : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 900) { return iPort.Jusqua(condition, limite); }
    // A fresh press of the command in a frame of the game's loop.
    void Appuie(int commande)
    {
        iPort.Frame();
        iPort.Scenario().HoldCommande(commande, iPort.Scenario().Frame());
        iPort.Frame();
    }

    Port iPort{24};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(PortWalkthrough, FromTheSetUpThroughTheWelcomeToMerchantThreesBargain)
{
    I.mission = 3;
    I.episode = 1;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 24;
    iPort.Frame();
    ASSERT_EQ(I.sequence, 1);
    ASSERT_EQ(I.decors, "POR");

    // The hero walks into the harbour; at the meeting he is taken over.
    iPort.Frame(5);
    EXPECT_EQ(I.accueil, 0);
    Port::Mets(razadori, 0.0f, -1000.0f);
    ETAPE(I.accueil == 2);
    EXPECT_TRUE(GetIa(razadori));
    // (The harness's figures walk on the spot: he is put where he goes.)
    Port::Mets(razadori, 0.0f, 0.0f);
    for (const auto& [qui, ou] : {std::pair<const std::string*, const char*>{&marchand1, "t_rencontre_ma1"},
                                  {&marchand2, "t_rencontre_ma02"}, {&marchand3, "t_rencontre_ma3"},
                                  {&boros, "t_rencontre_bor"}})
        Place(ou, *qui);
    ETAPE(I.accueil == 3);
    EXPECT_TRUE(IsModeDialogue());
    Port::FinDuDialogue();
    // The merchants set off for their stalls; the fade covers their walk.
    ETAPE(I.accueil == 6);
    Port::FinDesFondus();
    ETAPE(I.accueil == 7);
    EXPECT_FALSE(IsActive(boros));
    Port::FinDesFondus();
    ETAPE(I.accueil == 8);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.GameOver, 0);

    // Saved and loaded in the free exploration.
    iPort.Frame(30);
    const std::string histoire = Histoire();
    const std::string bloc = Bloc();
    I.Init();
    ASSERT_TRUE(Charge(bloc));
    I.Mode(CIM::kModeJeu);
    EXPECT_EQ(Histoire(), histoire);
    EXPECT_EQ(Bloc(), bloc);
    iPort.Frame(5);
    EXPECT_EQ(I.accueil, 8);

    // Merchant 3 at his stall: his line, his list, and his bargain.
    Port::Mets(razadori, 1000.0f, 900.0f, marchand3);
    Appuie(CIM::action);
    EXPECT_EQ(I.conversation_marchand3, 1);
    Port::FinDuDialogue();
    ETAPE(I.conversation_marchand3 == 2);
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 5}));
    Port::Choisit(11, 5);
    ETAPE(I.etat_marchand3 == 2);
    EXPECT_TRUE(GetIa(razadori));
    Port::FinDesFondus();
    ETAPE(I.etat_marchand3 == 3);
    EXPECT_FALSE(IsActive(razadori));
    // The game ends back to the menu.
    EXPECT_TRUE(Interface3D_IsStartRequested());
}

} // namespace
