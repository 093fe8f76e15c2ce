/*
 * Checks episode 2's chapter menu at sequence 123: it waits for a choice, and its two puzzle
 * entries fill the bag and place the hero. A choice is played by closing the list, marking a
 * subject with SetSujetOff and running one frame, which must leave the menu for sequence 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/episode2_world.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

// Builds the world text with the two characters, the two arrival triggers and the objects that the
// entries put in the bag, all lying at one spot away from the hero.
std::string Monde()
{
    std::string monde = "perso p_hex hex TME 0 0 0\nperso p_kop kop TME 100 0 0\n"
                        "trigger t_porte_vents_milieu TME 950 -100 -50 1050 0 50\n"
                        "trigger t_placement_tablevent TME -1050 -100 -50 -950 0 50\n";
    for (const char* objet : {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11", "x_dia", "x_sv1", "x_sv2",
                              "x_sv3", "x_sv4", "x_sv5", "x_sv6"})
        monde += std::string("objet ") + objet + " " + objet + " TME 0 0 3000\n";
    return monde;
}

void Menu()
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 123;
    InterfaceMoteur.evenement = 0;
}

TEST(Mission1Episode2ChapterMenu, NothingRunsUntilASubjectIsChosen)
{
    episode2_test::World world(Monde(), "TME");
    test::Scenario& scenario = world.Scenario();
    Menu();
    scenario.Step(EntryMission1);
    EXPECT_TRUE(scenario.Messages().HasLine("choix M1 E2"));
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    // Even a chosen subject waits for the list to close.
    SetSujetOff(100, 100, 1, 2, 2);
    scenario.Step(EntryMission1, 3);
    EXPECT_EQ(InterfaceMoteur.sequence, 123);
    // Takes the choice back before the list is closed; left marked, it would be acted on in the
    // next frames.
    SetSujetOn(100, 100, 1, 2, 2);
    // Closed with no choice: the menu stays, without level logic.
    QuitModeSujet();
    scenario.Step(EntryMission1, 3);
    EXPECT_EQ(InterfaceMoteur.sequence, 123);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_TRUE(IsActive(koppeas));
    EXPECT_TRUE(mission1_test::Inventaire(razadori).empty());
}

struct Entree {
    uint8_t sujet;
    std::vector<std::string> sac;
    const char* lieu;
    // The expected world position, not always the trigger's centre: entry 2 expects the centre, x
    // 1000, but entry 3 expects x -850 where the centre is -1000, so 150 along x from it.
    V3 decalage;
};

TEST(Mission1Episode2ChapterMenu, ThePuzzleEntriesFillTheBagAndPlaceTheHero)
{
    const Entree entrees[] = {
        {2, {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11", "x_dia"}, "t_porte_vents_milieu",
         V3(1000.0f, -50.0f, 0.0f)},
        {3, {"x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6", "x_dia"}, "t_placement_tablevent",
         V3(-850.0f, -50.0f, 0.0f)},
    };
    for (const Entree& entree : entrees) {
        SCOPED_TRACE(entree.lieu);
        // A new world for each entry, so that the bag and the hero's place from the first do not
        // carry over.
        episode2_test::World world(Monde(), "TME");
        test::Scenario& scenario = world.Scenario();
        Menu();
        scenario.Step(EntryMission1);
        QuitModeSujet();
        // Switched on first, so that finding it off at the end proves that the entry did it.
        RunIa(razadori);
        SetSujetOff(100, 100, 1, 2, entree.sujet);
        scenario.Step(EntryMission1);
        EXPECT_EQ(InterfaceMoteur.sequence, 2);
        EXPECT_EQ(InterfaceMoteur.evenement, 0);
        EXPECT_FALSE(IsActive(koppeas));
        // The bag lists the last one first.
        const std::vector<std::string> sac = mission1_test::Inventaire(razadori);
        // Reversed before comparing, so the table can give the objects in the order they are
        // added; the comparison checks order and number as well as names.
        EXPECT_EQ(std::vector<std::string>(sac.rbegin(), sac.rend()), entree.sac);
        const V3 ici = scenario.Perso(razadori).GetPivotPrincipal()->Translation(C3DFrame::World());
        EXPECT_LT((ici - entree.decalage).Length(), 1.0f) << ici[0] << " " << ici[1] << " " << ici[2];
        EXPECT_FALSE(GetIa(razadori));
    }
}

} // namespace
