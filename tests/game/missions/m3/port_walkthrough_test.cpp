// The free exploration of the port played on the game's frame loop up to
// the town: the first talk with the slaves and their timer loading the
// hoist, Boros out of his tent and his conversation, his walk with the
// hero disguised among the slaves (saved and loaded half-way), the hoist
// up to "LES", the file of slaves led away and the start of sequence 2.
//
// The walks of the story are not played: the test puts each walker where
// it was sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using mission3::port::Temps;

const std::string* const kMarcheurs[] = {&esclave1_port, &esclave2_port, &esclave3_port};

class PortToTown : public ::testing::Test {
protected:
    PortToTown()
    {
        iPort.EnExploration();
        // As the welcome's last step leaves them.
        for (const auto& [qui, ou] : {std::pair<const std::string*, const char*>{&esclave1_port, "t_esc12"},
                                      {&esclave2_port, "t_esc22"}, {&esclave3_port, "t_esc32"}})
            Place(ou, *qui);
        I.time_esclaves = Temps(&I);
    }

    bool Jusqua(const std::function<bool()>& condition, int limite = 900)
    {
        for (int i = 0; i < limite; ++i) {
            if (condition())
                break;
            iPort.Frame();
            Messages();
        }
        return condition();
    }
    void Messages()
    {
        for (const std::string& m : iPort.Messages().Take())
            ADD_FAILURE() << "unexpected message: \"" << m << "\"\n" << Histoire();
    }
    // A fresh press of the command in a frame of the game's loop.
    void Appuie(int commande)
    {
        iPort.Frame();
        iPort.Scenario().HoldCommande(commande, iPort.Scenario().Frame());
        iPort.Frame();
        Messages();
    }
    // The slaves walking on their timer get where they were sent.
    static void EsclavesArrives()
    {
        for (const std::string* s : kMarcheurs)
            if (IsEnDeplacement(*s))
                Arrive(*s, GetEntitePoursuivie(*s));
    }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(PortToTown, FromTheFreeExplorationThroughBorosWalkAndTheHoistToTheTown)
{
    ASSERT_EQ(I.accueil, 8);
    iPort.Frame(3);
    EXPECT_EQ(I.etat_esclaves, 0) << "the slaves wait for the hero";

    // The first talk: the slaves stand at their second places, speak, and
    // the player sends them back to work.
    Port::Mets(razadori, -1200.0f, -800.0f, esclave2_port);
    Appuie(CIM::action);
    ETAPE(I.etat_esclaves == 12);
    ASSERT_TRUE(IsModeDialogue() || IsModeSujet());
    FinDuDialogue();
    Port::Choisit(16, 3);
    ETAPE(I.etat_esclaves == 2);
    EXPECT_FALSE(GetIa(razadori));
    EsclavesArrives();
    ETAPE(I.etat_esclaves == 3);

    // Their timer: four walks five seconds apart, then the hoist is loaded
    // out of sight.
    GoCamera(7);
    for (int phase = 1; phase <= 4; ++phase) {
        ETAPE(I.deplacement_esclaves == phase);
        EsclavesArrives();
    }
    ETAPE(I.deplacement_esclaves == 5);
    EXPECT_TRUE(IsActive(esclave4_port));
    EsclavesArrives();

    // Boros out of his tent: his line, his list, the way to the hoist.
    UnLock();
    Port::Mets(razadori, 1600.0f, 0.0f, "t_bor_tente");
    Appuie(CIM::action);
    EXPECT_TRUE(IsActive(boros));
    EXPECT_EQ(I.conversation_boros, 1);
    ASSERT_TRUE(IsModeDialogue());
    FinDuDialogue();
    ETAPE(I.conversation_boros == 2);
    Port::Choisit(13, 5);
    ETAPE(I.conversation_boros == 3);
    Port::Choisit(13, 6);
    ETAPE(I.etat_boros == 2);
    EXPECT_TRUE(GetIa(razadori));

    // Under the fade the hero is disguised and the slaves' timer stops.
    Port::FinDesFondus();
    ETAPE(I.etat_boros == 3);
    EXPECT_EQ(I.etat_esclaves, 0);
    EXPECT_EQ(I.deplacement_esclaves, 0);
    Port::FinDesFondus();
    GoPersoObjetEtat(boros, "pause - d\xe9" "but marche pied gauche", false);
    ETAPE(I.etat_boros == 4);
    Arrive(boros, "t_bor_mc1_arrivee");

    // Saved and loaded on the way: the story goes on as it stood.
    ETAPE(I.etat_boros == 5);
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        InterfaceMoteur.Init();
        ASSERT_TRUE(Charge(bloc));
        EXPECT_EQ(Histoire(), histoire);
        InterfaceMoteur.Mode(CIM::kModeJeu);
    }

    // On the hoist and up.
    Arrive(razadori, "t_montecharge");
    ETAPE(I.etat_boros == 6);
    ETAPE(I.etat_boros == 7);
    Port::FinDesFondus();
    ETAPE(I.accueil == 9);
    EXPECT_EQ(I.decors, "LES");
    EXPECT_EQ(I.etat_boros, 0);

    // The town: hidden among the slaves, the hero watches the guards lead
    // the file away.
    Port::FinDesFondus();
    ETAPE(I.etat_boros == 2);
    EXPECT_FALSE(IsActive(razadori));
    Port::Mets(lestrygon2_pont, 0.0f, 1500.0f);
    ETAPE(I.etat_boros == 3);
    Port::FinDesFondus();
    ETAPE(I.sequence == 2);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "LES");
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_EQ(I.GameOver, 0);
    EXPECT_EQ(I.mission, 3);
    EXPECT_EQ(I.episode, 1);
}

} // namespace
