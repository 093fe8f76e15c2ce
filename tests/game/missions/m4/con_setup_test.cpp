// The episode's set-up, by how the story reached it (from episode 4 with
// Poseidon made long ago, from episode 4 without him, from a chapter menu,
// from nothing): the shore loaded with the hero steering at his origin and
// nothing in his hands, Poseidon at his place with his trident, Zeus
// hidden at his, the duel's hit points, weapons and bolts, and the next
// sequence; and the chapter menu's two entries.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/con_world.h"

namespace {

using namespace con_test;

struct Arrivee {
    const char* nom;
    std::int32_t missionComplete;
    bool sansPoseidon;  // the story lost him on the way
    std::uint8_t sequence;
    std::int32_t marqueur;  // missionComplete after the set-up
};

class Mission4Episode5Setup : public ::testing::TestWithParam<Arrivee> {};

TEST_P(Mission4Episode5Setup, LoadsTheShoreAndChoosesTheNextSequence)
{
    const Arrivee& a = GetParam();
    Rivage rivage(a.missionComplete);
    CIM& I = InterfaceMoteur;
    if (a.sansPoseidon)
        SupprimePerso(poseidon);
    I.points_vie_razadori = 0.5f;
    I.points_vie_poseidon = 1.0f;
    I.etat_hero = 2;
    I.etat_poseidon = 9;
    I.etat_zeus = 3;
    // Ten seconds of the meadows' game clock, which the episode restarts.
    rivage.Scenario().Step({}, 600);
    ASSERT_GT(I.time_game.Time(), 9.0);
    if (IsPerso(razadori) != nullptr)
        IsPerso(razadori)->passageDecor = true;
    // Poseidon as the story before left him, if it did.
    const CPerso* ancien = IsPerso(poseidon);
    rivage.MiseEnPlace();
    // Made again whole, the block meets the second figure and the trident
    // the story kept.
    if (a.sansPoseidon) {
        rivage.Messages().Expect("CPerso() : attention le perso p_pos existe deja ");
        rivage.Messages().Expect("CObjet() : attention l'objet x_trp existe deja ");
    }

    EXPECT_LT(I.time_game.Time(), 0.1);
    EXPECT_EQ(I.sequence, a.sequence);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, a.marqueur);
    EXPECT_EQ(I.decors, "CON");
    EXPECT_TRUE(rivage.Messages().HasLine("episode5"));

    // The hero leads, followed by the camera, at his origin, with nothing
    // in his inventory and no decor passage pending.
    ASSERT_NE(liste_perso, nullptr);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_FALSE(liste_perso->GetFirst()->passageDecor);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(AuSol(razadori, 0, -1000));
    EXPECT_TRUE(Inventaire(razadori).empty());

    // Poseidon at his place, his trident in his hand; made again only when
    // the story did not bring him.
    ASSERT_NE(IsPerso(poseidon), nullptr);
    EXPECT_EQ(IsPerso(poseidon) == ancien, a.missionComplete == 44 && !a.sansPoseidon);
    EXPECT_TRUE(IsActive(poseidon));
    EXPECT_TRUE(AuSol(poseidon, 0, 600));
    EXPECT_TRUE(IsObjetMain(poseidon, "x_trp"));
    // The second figure of mission 2 back at its place; one made here is
    // not shown.
    if (a.missionComplete == 44)
        EXPECT_TRUE(AuSol("p_pos", -1200, 650));
    else
        EXPECT_FALSE(IsActive("p_pos"));
    // Zeus hidden at his place.
    ASSERT_NE(IsPerso(zeus), nullptr);
    EXPECT_FALSE(IsActive(zeus));
    EXPECT_TRUE(AuSol(zeus, 1100, 400));

    // The duel's start.
    EXPECT_EQ(I.points_vie_razadori, 7.0f);
    EXPECT_EQ(I.points_vie_poseidon, 3.0f);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(I.etat_poseidon, 0);
    EXPECT_EQ(I.etat_zeus, 0);
    for (const char* arme : {"x_arc", "x_bouclier", "x_tete_gor"})
        EXPECT_NE(IsObjet(arme), nullptr) << arme;
    for (const char* eclair : kEclairs)
        EXPECT_NE(CEffets::GetEffectName(eclair), nullptr) << eclair;
}

INSTANTIATE_TEST_SUITE_P(Arrivees, Mission4Episode5Setup,
                         ::testing::Values(Arrivee{"FromEpisode4", 44, false, 1, 44},
                                           Arrivee{"FromEpisode4WithoutPoseidon", 44, true, 1, 44},
                                           Arrivee{"FromAChapterMenu", 1, false, 123, 44},
                                           Arrivee{"FromNothing", 0, false, 1, 0}),
                         [](const ::testing::TestParamInfo<Arrivee>& info) { return std::string(info.param.nom); });

// The developers' chapter menu: the approach, or straight to the ending
// with the hero at his place and Poseidon still there.
TEST(Mission4Episode5ChapterMenu, TheApproachOrTheEnding)
{
    for (std::uint8_t entree : {1, 2}) {
        SCOPED_TRACE(+entree);
        Rivage rivage(1);
        rivage.MiseEnPlace();
        CIM& I = InterfaceMoteur;
        ASSERT_EQ(I.sequence, 123);
        rivage.Pas();
        EXPECT_TRUE(rivage.Messages().HasLine("choix M4"));
        EXPECT_EQ(I.evenement, 1);
        EXPECT_TRUE(IsModeSujet());
        // Nothing chosen yet: the menu waits.
        QuitModeSujet();
        rivage.Pas(3);
        EXPECT_EQ(I.sequence, 123);
        SetSujetOff(100, 100, 4, 5, entree);
        rivage.Pas();
        EXPECT_EQ(I.evenement, 0);
        EXPECT_EQ(I.missionComplete, 44);
        if (entree == 1) {
            EXPECT_EQ(I.sequence, 1);
            EXPECT_TRUE(rivage.Messages().HasLine("sequence 1"));
            EXPECT_TRUE(AuSol(razadori, 0, -1000));
        } else {
            EXPECT_EQ(I.sequence, 14);
            EXPECT_TRUE(AuSol(razadori, 0, 100));
            EXPECT_TRUE(IsActive(poseidon));
        }
    }
}

} // namespace
