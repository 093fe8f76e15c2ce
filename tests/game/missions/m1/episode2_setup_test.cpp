/*
 * Runs the set-up of the episode through EntryMission1 and checks the world it leaves, for a start
 * without episode 1, an arrival from it, and a game resumed during the wait. Position puts
 * InterfaceMoteur at sequence 0, event 0; the set-up moves the event to 1 with the fade-in and
 * ends at sequence 1. ExpectDistributionCommune holds what the first two ways must share, while
 * each test checks its own hero, sword and object counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/episode2_world.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using episode2_test::World;

// The objects of the episode that the set-up leaves inactive.
const std::set<std::string> kInactifs = {
    "x_dia",         "x_pet2",        "x_pet3",        "x_groupepet01", "x_groupepet02", "x_groupepet03",
    "x_groupepet04", "x_groupepet05", "x_groupepet06", "x_dr4",         "x_dr4 02",      "x_ile",
    "x_sv1",         "x_sv2",         "x_sv3",         "x_sv4",         "x_sv5",         "x_sv6",
    "x_col_ile",
};

// Gives the names of the inactive objects except those in hormis. Objects with the same name count
// once, and a missing list gives an empty set.
std::set<std::string> ObjetsInactifs(const std::set<std::string>& hormis)
{
    std::set<std::string> noms;
    for (CObjet* o = liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; o != nullptr; o = o->GetNext())
        if (!o->IsActif() && hormis.count(o->GetName()) == 0)
            noms.insert(o->GetName());
    return noms;
}

// Called once the world exists, just before the first step. It leaves missionComplete alone, which
// the tests for an arrival from episode 1 set to 11 themselves.
void Position()
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 0;
    InterfaceMoteur.evenement = 0;
}

// What both ways into the episode build alike.
void ExpectDistributionCommune(test::Scenario& scenario, const std::set<std::string>& autres = {})
{
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 0);
    EXPECT_EQ(InterfaceMoteur.decors, "MON");
    EXPECT_TRUE(IsActive(hakeus));
    EXPECT_EQ(scenario.Perso(hakeus).IsCollision(), 0);
    std::set<std::string> hormis = autres;
    // The sword is left out because it exists only when the set-up makes the hero itself.
    hormis.insert(epee);
    // The sets must be equal, so an object wrongly left inactive fails here just as one wrongly
    // made active does.
    EXPECT_EQ(ObjetsInactifs(hormis), kInactifs);
    EXPECT_EQ(std::string(scenario.Objet("x_dd6 02").GetTypeName()), "ddrapeau5");
    EXPECT_EQ(std::string(scenario.Objet("x_dd6").GetTypeName()), "ddrapeau6");
    // These three are not drawn, unlike the door x_peo checked below.
    for (const char* invisible : {"x_colpeo", "x_col_ile", "x_col_porte_vents"})
        EXPECT_FALSE(scenario.Objet(invisible).IsAffichable()) << invisible;
    EXPECT_TRUE(scenario.Objet("x_peo").IsAffichable());
    for (const char* sansCollision : {"x_groupepet01", "x_groupepet06", "x_pet", "x_pet3", "x_ddc 02", "x_dr203",
                                      "x_colpeo", "x_ile"})
        EXPECT_EQ(scenario.Objet(sansCollision).IsCollision(), 0) << sansCollision;
    EXPECT_EQ(scenario.Objet("x_can").entite_pere, hakeus);
    EXPECT_EQ(scenario.Objet("x_can").frame_attache, "mainD");
    for (const char* statue : {"x_sv1", "x_sv6"}) {
        EXPECT_EQ(scenario.Objet(statue).entite_pere, "x_ile") << statue;
        EXPECT_EQ(scenario.Objet(statue).frame_attache, "socle") << statue;
        EXPECT_FALSE(scenario.Objet(statue).replace) << statue;
    }
    EXPECT_NE(CEffets::GetEffectName("porte_des_vents_fort"), nullptr);
    EXPECT_NE(CEffets::GetEffectName("porte_des_vents_fin"), nullptr);
}

TEST(Mission1Episode2Setup, WithoutEpisode1ItBuildsTheHeroAndKoppeasAtOnce)
{
    World world("");
    test::Scenario& scenario = world.Scenario();
    Position();
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_TRUE(scenario.Messages().HasLine("fadein"));
    // No wait for the fade-in.
    scenario.Step(EntryMission1);
    ExpectDistributionCommune(scenario);
    // The hero, Koppeas and Hakeus. The hero must also be the first of the list.
    EXPECT_EQ(mission1_test::NombrePersos(), 3);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_TRUE(IsActive(koppeas));
    EXPECT_EQ(mission1_test::Inventaire(razadori), std::vector<std::string>{epee});
    EXPECT_TRUE(IsActive("x_epe_etui"));
    EXPECT_EQ(scenario.Objet("x_epe_etui").entite_pere, razadori);
    EXPECT_EQ(scenario.Objet("x_epe_etui").frame_attache, "etui");
    // Two of episode 1 and the 76 of this one.
    EXPECT_EQ(mission1_test::NombreObjets(), 78);
}

TEST(Mission1Episode2Setup, FromEpisode1ItWaitsForTheFadeAndTakesTheDisguiseOff)
{
    // What episode 1 hands over: the hero, Koppeas and the helmet. The helmet is made active and
    // fixed to his head, so that its removal can be seen.
    World world("perso p_hex hex MON 0 0 0\nperso p_kop kop MON 100 0 0\nobjet x_cas2 o_cas MON 0 0 0\n");
    test::Scenario& scenario = world.Scenario();
    Active("x_cas2");
    Attache("x_cas2", razadori, "tete", true);
    Position();
    InterfaceMoteur.missionComplete = 11;
    InterfaceMoteur.razadori_deguise = 2;
    scenario.Step(EntryMission1, 3);
    EXPECT_EQ(InterfaceMoteur.sequence, 0) << "the fade-in still runs";
    // The helmet is still the only object, so nothing is distributed before the fade has ended.
    EXPECT_EQ(mission1_test::NombreObjets(), 1);
    episode2_test::FinDuFondu();
    scenario.Step(EntryMission1);
    // Once taken off, the helmet is inactive too, and it is not among the objects of kInactifs.
    ExpectDistributionCommune(scenario, {"x_cas2"});
    EXPECT_EQ(mission1_test::NombrePersos(), 3);
    // The set-up does not make a sword or a sheath for a hero who is already there, hence 77
    // objects: the helmet and the 76 of the episode.
    EXPECT_EQ(IsObjet(epee), nullptr);
    EXPECT_EQ(IsObjet("x_epe_etui"), nullptr);
    EXPECT_EQ(InterfaceMoteur.razadori_deguise, 0);
    EXPECT_FALSE(IsActive("x_cas2"));
    EXPECT_EQ(scenario.Objet("x_cas2").entite_pere, "");
    EXPECT_EQ(mission1_test::NombreObjets(), 77);
}

// A game saved while the set-up waited comes back with no fade running:
// the set-up goes on instead of waiting for ever.
TEST(Mission1Episode2Setup, ResumedWhileWaitingItDoesNotWaitForAFadeThatIsNotThere)
{
    World world("perso p_hex hex MON 0 0 0\nperso p_kop kop MON 100 0 0\n");
    Position();
    // Event 1 is the state after the fade-in was asked for, so this run does not start one. A
    // single step must then reach sequence 1 and add Hakeus to the two characters present.
    InterfaceMoteur.evenement = 1;
    InterfaceMoteur.missionComplete = 11;
    world.Scenario().Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(mission1_test::NombrePersos(), 3);
}

} // namespace
