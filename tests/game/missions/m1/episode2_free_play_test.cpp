/*
 * Steps EntryMission1 through mission 1, episode 2, sequence 2 and checks what it does with the
 * hero, the petals, the doors and the winds of the temple. A test builds a World from a scene
 * text, sets the story counters with JeuLibre, arranges entities by script name, then runs one or
 * more frames with Step and reads the result. InterfaceMoteur is global and shared by the helpers
 * and the code under test, so the arranging comes after the World and before the Step. Tables of
 * cases build a new World for each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m1/episode2_world.h"

namespace {

using CIM = CInterfaceMoteur;
using namespace std::string_literals;
using episode2_test::kMon;

// Puts the story at the point these tests start from; flagDecors and the door of the winds are
// left alone, so a test that needs them sets them afterwards.
void JeuLibre()
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 2;
    InterfaceMoteur.evenement = 0;
}

// Koppeas has left before the free play these tests look at.
void SansKoppeas() { Desactive(koppeas); }

// One frame must be enough: he is put on the departure trigger and has to be inside the arrival
// trigger when Step returns.
TEST(Mission1Episode2FreePlay, TheTransportTriggersSendTheHeroAcross)
{
    // The numbers cross: camera1 leads to arrivee2 and camera2 to arrivee1.
    const struct {
        const char* depart;
        const char* arrivee;
    } cas[] = {{"t_transport_camera1", "t_transport_arrivee2"}, {"t_transport_camera2", "t_transport_arrivee1"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.depart);
        episode2_test::World world(kMon);
        SansKoppeas();
        JeuLibre();
        Place(c.depart, razadori);
        world.Scenario().Step(EntryMission1);
        EXPECT_TRUE(DansTrigger(c.arrivee, razadori));
    }
}

// Within 200 units the near petals and the first group come in one frame;
// each next group one frame after more than 0.5 s.
TEST(Mission1Episode2FreePlay, ThePetalsFallOneGroupAfterTheOther)
{
    episode2_test::World world(kMon);
    test::Scenario& scenario = world.Scenario();
    SansKoppeas();
    JeuLibre();
    // The offset leaves him 150 units from the trigger, inside the 200 that start the fall.
    Place("t_petales", razadori, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 150.0f));
    scenario.Step(EntryMission1);
    EXPECT_TRUE(IsActive("x_pet2"));
    EXPECT_TRUE(IsActive("x_pet3"));
    EXPECT_TRUE(IsActive("x_groupepet01"));
    EXPECT_FALSE(IsActive("x_groupepet02"));
    EXPECT_EQ(scenario.Objet("x_groupepet01").GetCurrentAnim(), "tombe stop");

    // Holds the game time at which each group was first seen; the first group came with the step
    // above, so the list starts with one entry.
    std::vector<double> chutes = {InterfaceMoteur.time_game.Time()};
    // The limit of 400 frames ends the loop if a group never comes, and the size check below then
    // fails.
    for (int frame = 0; frame < 400 && chutes.size() < 6; ++frame) {
        scenario.Step(EntryMission1);
        int actifs = 0;
        for (const char* groupe : {"x_groupepet01", "x_groupepet02", "x_groupepet03", "x_groupepet04",
                                   "x_groupepet05", "x_groupepet06"})
            actifs += IsActive(groupe);
        // With two times noted, three active groups are the third fall, while four would mean two
        // groups in one frame. The sixth time needs all six groups active at once.
        ASSERT_LE(actifs, static_cast<int>(chutes.size()) + 1) << "one group a frame";
        if (actifs > static_cast<int>(chutes.size()))
            chutes.push_back(InterfaceMoteur.time_game.Time());
    }
    ASSERT_EQ(chutes.size(), 6u);
    // The time stamp is a float: 0.5 s may be passed a hair early.
    for (std::size_t n = 1; n < chutes.size(); ++n) {
        EXPECT_GE(chutes[n] - chutes[n - 1], 0.5 - 1e-6) << n;
        // The delay is looked at once a frame, so a group may come up to one frame after the half
        // second is over.
        EXPECT_LE(chutes[n] - chutes[n - 1], 0.5 + test::Scenario::kFrameSeconds + 1e-6) << n;
    }
    EXPECT_EQ(scenario.Objet("x_groupepet06").GetCurrentAnim(), "tombe stop");
}

TEST(Mission1Episode2FreePlay, ThePetalIsPickedUpOnlyWhenNotYetOwned)
{
    for (const bool possede : {false, true}) {
        SCOPED_TRACE(possede);
        episode2_test::World world(kMon);
        SansKoppeas();
        JeuLibre();
        if (possede)
            AddObjetInventaire(razadori, "x_pet", "");
        Place("t_petales", razadori);
        // The command is given for the current frame number, so it has to be set before the Step
        // that plays that frame.
        world.Scenario().HoldCommande(CIM::action, world.Scenario().Frame());
        world.Scenario().Step(EntryMission1);
        // No command name is passed, so the test does not pin down which command the picking up
        // queues.
        EXPECT_EQ(PossedePersoObjetCommande(razadori), !possede);
    }
}

TEST(Mission1Episode2FreePlay, UtiliserStrikesOnlyWithTheSwordInHandAndNothingQueued)
{
    // The first row is the one that strikes. The second adds a queued command to it, the third
    // leaves the sword in the inventory without putting it in hand.
    const struct {
        bool enMain, occupe, combat;
    } cas[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.enMain << c.occupe);
        episode2_test::World world(std::string(kMon) + "objet x_epee x_epe MON 0 0 0\n");
        SansKoppeas();
        JeuLibre();
        AddObjetInventaire(razadori, epee, "");
        if (c.enMain)
            MetEnMain(razadori, epee, "");
        // A queued walk is what makes him busy, so it must be in the queue before the frame is
        // played.
        if (c.occupe)
            SendPersoObjetCommande(razadori, "Marcher", 1, false);
        world.Scenario().HoldCommande(CIM::utiliser, world.Scenario().Frame());
        world.Scenario().Step(EntryMission1);
        EXPECT_EQ(PossedePersoObjetCommande(razadori, "Combattre"), c.combat);
    }
}

TEST(Mission1Episode2FreePlay, ActionOpensTheDoorInFront)
{
    for (const char* porte : {"x_poh", "x_poh2"}) {
        SCOPED_TRACE(porte);
        episode2_test::World world(kMon);
        SansKoppeas();
        JeuLibre();
        // A step back from the door, facing it (placed on it, he faces +z).
        Place(porte, razadori);
        world.Scenario().Perso(razadori).GetPivotPrincipal()->Translate(Vezaziz::C3DFrame::World(),
                                                                         Vezaziz::CT3DVector<float>(0, 0, -60));
        world.Scenario().HoldCommande(CIM::action, world.Scenario().Frame());
        world.Scenario().Step(EntryMission1);
        EXPECT_TRUE(PossedePersoObjetCommande(porte, "Action"));
        // The other door must stay without the command, which shows that the door was chosen by
        // place and not that both were opened.
        EXPECT_EQ(PossedePersoObjetCommande(std::string(porte) == "x_poh" ? "x_poh2" : "x_poh"), false);
    }
}

// The island and Koppeas start inactive here, and camera 5 is the one the temple tests look at.
// The first wind trigger is t_fx1 while the others carry a zero, t_fx02 to t_fx06.
const std::string kTme = R"(
perso p_hex hex TME 0 0 0
perso p_kop kop TME 0 0 9000 inactive
camera c_05 5 0 -200 400
objet x_ile ile_eole TME 0 0 -3000 inactive
trigger t_fx1 TME -50 -100 -1050 50 0 -950
trigger t_fx02 TME 150 -100 -1050 250 0 -950
trigger t_fx03 TME 350 -100 -1050 450 0 -950
trigger t_fx04 TME 550 -100 -1050 650 0 -950
trigger t_fx05 TME 750 -100 -1050 850 0 -950
trigger t_fx06 TME 950 -100 -1050 1050 0 -950
trigger t_passe_porte_eole TME -50 -100 7950 50 0 8050
)"s + [] {
    // The pillars' passages, out of the way.
    std::string piliers;
    for (int n = 1; n <= 6; ++n)
        for (const char* cote : {"entree", "sortie"}) {
            // Entry and exit alternate every 100 units and are 50 wide, so none overlap:
            // t_pilierentree01 spans 3200 to 3250, t_piliersortie01 3300 to 3350, and
            // t_pilierentree02 starts at 3400.
            const int x = 3000 + 200 * n + (cote[0] == 's' ? 100 : 0);
            piliers += "trigger t_pilier" + std::string(cote) + "0" + std::to_string(n) + " TME " +
                       std::to_string(x) + " -100 5000 " + std::to_string(x + 50) + " 0 5050\n";
        }
    return piliers;
}();

// The flag stands for a change of decor; the frame that handles it closes the door belonging to
// that decor and puts the flag back to 0.
TEST(Mission1Episode2FreePlay, ANewDecorSetsItsDoorClosed)
{
    const struct {
        const char* decors;
        const char* porte;
    } cas[] = {{"MON", "x_poh2"}, {"MAH", "x_poh"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.decors);
        episode2_test::World world(std::string(kMon) + "perso p_hak hak MAH 0 0 -9000\n",
                                   std::string(c.decors) + " MON MAH");
        SansKoppeas();
        JeuLibre();
        InterfaceMoteur.flagDecors = 1;
        world.Scenario().Step(EntryMission1);
        EXPECT_EQ(world.Scenario().Objet(c.porte).GetCurrentAnim(), "closed");
        EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
    }
}

TEST(Mission1Episode2FreePlay, EnteringTheTempleWhileItIsClosedStartsTheStrongWind)
{
    episode2_test::World world(kTme, "TME");
    JeuLibre();
    // The effect has to exist before the frame that starts its instances.
    NouvelEffet("porte_des_vents_fort", false);
    InterfaceMoteur.flagDecors = 1;
    world.Scenario().Step(EntryMission1);
    EXPECT_FALSE(cam_select->GetCamNum(5)->GetActive());
    // Reads the six fields anew at each call, so premiers keeps the first entry's numbers after
    // the second entry has overwritten them.
    const auto instances = [] {
        return std::vector<int32_t>{InterfaceMoteur.no_fx1, InterfaceMoteur.no_fx2, InterfaceMoteur.no_fx3,
                                    InterfaceMoteur.no_fx4, InterfaceMoteur.no_fx5, InterfaceMoteur.no_fx6};
    };
    const std::vector<int32_t> premiers = instances();
    // If the first instance is 0, the six fields must hold 0 to 5.
    for (std::size_t n = 1; n < premiers.size(); ++n)
        EXPECT_EQ(premiers[n], premiers[0] + static_cast<int32_t>(n)) << "six instances in trigger order";
    EXPECT_GE(premiers[0], 0);
    // Every entry while the door is closed starts them again.
    InterfaceMoteur.flagDecors = 1;
    world.Scenario().Step(EntryMission1);
    // Numbers go on rising and are not reused: after 0 to 5 the second entry begins at 6.
    EXPECT_EQ(instances()[0], premiers[5] + 1);
    EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
}

// With the island up and the door of the winds open nothing reacts, and
// the flag waits.
TEST(Mission1Episode2FreePlay, TheOpenTempleAfterTheIslandRoseLeavesTheFlag)
{
    episode2_test::World world(kTme, "TME");
    JeuLibre();
    Active("x_ile");
    // Both conditions are set here, the island active and the door at 2; the test above has
    // neither.
    InterfaceMoteur.ouverture_porte_vents = 2;
    InterfaceMoteur.flagDecors = 1;
    world.Scenario().Step(EntryMission1);
    EXPECT_TRUE(cam_select->GetCamNum(5)->GetActive());
    // The field still holds -1, so no instance was started.
    EXPECT_EQ(InterfaceMoteur.no_fx1, -1);
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1);
}

} // namespace
