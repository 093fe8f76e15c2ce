/*
 * Runs mission 1's entry function from its first frames and checks what the episode's set-up
 * leaves: the cast, the objects, the hero's inventory, the effects and the state of the triggers.
 * The world supplies an effect script for each name in kEffets, so the set-up can load them.
 * Starting with episode already at 1 skips the opening frame, and a single step then builds the
 * cast.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using namespace mission1_test;

// Until the library makes gems each of the eight is refused with a box.
void GemmesRefusees(test::Scenario& scenario)
{
    (void)scenario;
}

TEST(Mission1Setup, FirstFrameStartsTheEpisodeAndTheNextBuildsTheCast)
{
    World world;
    test::Scenario& scenario = world.Scenario();
    InterfaceMoteur.mission = 1;
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.episode, 1);
    EXPECT_EQ(InterfaceMoteur.sequence, 0);
    // The first frame only sets the episode number; the character list does not exist until the
    // next one.
    EXPECT_EQ(liste_perso, nullptr);

    scenario.Step(EntryMission1);
    GemmesRefusees(scenario);
    EXPECT_EQ(NombrePersos(), 22);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    const std::vector<std::string> sac = Inventaire(razadori);
    const std::set<std::string> noms(sac.begin(), sac.end());
    EXPECT_EQ(noms.count(epee), 1u);
    EXPECT_EQ(noms.count(sceau), 1u);
    EXPECT_EQ(NombreObjets(), 62);
    // Ten items are the sword, the seal and eight gems. The set has ten names as well, so no item
    // was given twice.
    ASSERT_EQ(sac.size(), 10u);
    EXPECT_EQ(noms.size(), 10u);
    // rfind with position 0 matches only at the start of the name, which makes it a prefix test.
    int gemmes = 0;
    for (const std::string& nom : noms)
        gemmes += nom.rfind("x_ppr", 0) == 0;
    EXPECT_EQ(gemmes, 8);
    for (const char* effet : kEffets)
        EXPECT_NE(CEffets::GetEffectName(effet), nullptr) << effet;
    EXPECT_FALSE(IsActive("t_qgncm201"));
    EXPECT_FALSE(IsActive("t_qgncm301"));
    EXPECT_TRUE(IsActive("t_qgncmi01"));
    // The intro cinematic is asked for in the same frame (the harness has
    // no movies: the game's log says it is not found).
    const std::vector<std::uint8_t> log = test::ReadFile(host::DataRoot() / "Meridane.log");
    // The log is read from the world's own temporary data folder, so the line comes from this run.
    EXPECT_NE(std::string(log.begin(), log.end()).find("introduc.kvf"), std::string::npos);
}

TEST(Mission1Setup, PetriExistsActiveWithoutCollisionAndIsNotDrawn)
{
    World world;
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    world.Scenario().Step(EntryMission1);
    GemmesRefusees(world.Scenario());
    CObjet& petri = world.Scenario().Objet("x_petri");
    EXPECT_TRUE(petri.IsActif());
    EXPECT_EQ(petri.IsCollision(), 0);
    EXPECT_FALSE(petri.IsAffichable());
}

TEST(Mission1Setup, WithTheChapterMenuTheCastIsStillBuilt)
{
    World world;
    // menuMission is a global that the world does not restore. It is put back to 0 straight after
    // the step, or later tests in the same process would start with the chapter menu on.
    menuMission = 1;
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    world.Scenario().Step(EntryMission1);
    menuMission = 0;
    GemmesRefusees(world.Scenario());
    // With the menu on the sequence becomes 123 instead of 1, yet the cast still numbers 22.
    EXPECT_EQ(InterfaceMoteur.sequence, 123);
    EXPECT_EQ(NombrePersos(), 22);
    EXPECT_NE(CEffets::GetEffectName("eff_tete_gor12"), nullptr);
}

} // namespace
