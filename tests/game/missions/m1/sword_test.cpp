/*
 * Checks what a press of the use command does when the hero holds his sword, depending on the
 * decor and on who stands in front of him, and how the officers strike back. The fixture builds
 * the world, arms the hero and calls the mission's sword function once per frame. Results are read
 * from the commands the characters hold and from the hero's AI flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

// The hero faces -x; whoever stands at x -100 is in front of him.
std::string Monde(const std::string& decor, const std::string& devant)
{
    // With "p_mer" in front, Merops stands at x -100, z 0, and the other three at x 5000, z 5000
    // (five letters times 1000). An empty name matches nobody, so all four stand far off. The
    // model name is the part after "p_".
    std::string world = "perso p_hex hex " + decor + " 0 0 0 yaw -90\n";
    for (const char* nom : {"p_kop", "p_nat", "p_acn", "p_mer"}) {
        const std::string x = nom == devant ? "-100" : "5000";
        world += std::string("perso ") + nom + " " + std::string(nom).substr(2) + " " + decor + " " + x + " 0 " +
                 (nom == devant ? "0" : std::to_string(std::string(nom).size() * 1000)) + "\n";
    }
    return world + "objet x_epee x_epe " + decor + " 0 0 9000\n";
}

// The world is held by pointer because each test picks its decor at run time, and one builds two
// in turn.
class Sword : public ::testing::Test {
protected:
    void Start(const std::string& decor, const std::string& devant)
    {
        iWorld = std::make_unique<mission1_test::World>(Monde(decor, devant), decor + " CMI");
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 1;
        AddObjetInventaire(razadori, epee, "");
        MetEnMain(razadori, epee, "");
        // The AI is stopped here so that a later GetIa shows whether the swing started it again.
        StopIa(razadori);
    }
    void Swing()
    {
        iWorld->Scenario().HoldCommande(CIM::utiliser, iWorld->Scenario().Frame());
        Frame();
    }
    void Frame() { iWorld->Scenario().Step([](CIM* Interf) { fonctionPlages_M1E1S1_M1E1S7(Interf); }); }
    ~Sword() override { iWorld.reset(); }
    std::unique_ptr<mission1_test::World> iWorld;
};

TEST_F(Sword, InCM2KoppeasIsSparedAndOthersGetAPlainSwing)
{
    Start("CM2", "p_kop");
    Swing();
    EXPECT_FALSE(PossedePersoObjetCommande(razadori, "Combattre"));
    // The old world must go before the new one is made. Its destructor deletes the effects and
    // restores the data folder, which would undo the new world's set-up if it ran afterwards.
    iWorld.reset();
    Start("CM2", "");
    Swing();
    EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Combattre"));
}

TEST_F(Sword, ABusyOfficerIsNotFoughtNorIsAnyoneElse)
{
    Start("QGN", "p_nat");
    // Nathos in front with a command pending is what makes him busy; the press then gives the hero
    // no command at all, not even the plain swing.
    SendPersoObjetCommande(nathos, "Defaut", 1, false);
    Swing();
    EXPECT_FALSE(PossedePersoObjetCommande(razadori));
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(Sword, TheSwingAtMeropsBringsHisCounterAttackOnce)
{
    Start("QGN", "p_mer");
    Swing();
    EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Combattre"));
    EXPECT_TRUE(GetIa(razadori));
    // The swing's end toggles the flag: the counter-attack follows once.
    InterfaceMoteur.bool_riposte_merops = 1;
    Frame();
    EXPECT_TRUE(PossedePersoObjetCommande(merops, "Attaque"));
    EXPECT_EQ(InterfaceMoteur.bool_riposte_merops, 0);
    // Emptied so that a second counter-attack would show as a new command in the next frame.
    VidePersoObjetCommande(merops);
    Frame();
    EXPECT_FALSE(PossedePersoObjetCommande(merops));
}

// With both flags up, Nathos's is taken in the first frame and Merops's waits for the second.
// Nobody is in front and nothing is pressed, so the flags alone bring the attacks.
TEST_F(Sword, TwoRiposteFlagsAreTakenOnePerFrameInOrder)
{
    Start("QGN", "");
    InterfaceMoteur.bool_riposte_nathos = 1;
    InterfaceMoteur.bool_riposte_merops = 1;
    Frame();
    EXPECT_TRUE(PossedePersoObjetCommande(nathos, "Attaque"));
    EXPECT_FALSE(PossedePersoObjetCommande(merops));
    Frame();
    EXPECT_TRUE(PossedePersoObjetCommande(merops, "Attaque"));
}

} // namespace
