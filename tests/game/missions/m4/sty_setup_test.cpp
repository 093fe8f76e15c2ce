// The episode's set-up, by how the story reached it (from mission 3, from
// a chapter menu, from nothing): the bank loaded with the hero steering at
// his place, Charon seated on his boat, the objects and subjects the
// episode starts with, and the next sequence.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

struct Arrivee {
    std::int32_t missionComplete;
    std::uint8_t sequence;
    bool marche;  // the hero walks in
};

class Mission4Episode1Setup : public ::testing::TestWithParam<Arrivee> {};

TEST_P(Mission4Episode1Setup, LoadsTheBankAndChoosesTheNextSequence)
{
    const Arrivee& a = GetParam();
    Styx styx(a.missionComplete);
    CIM& I = InterfaceMoteur;
    I.accueil = 5;
    I.etat_charon = 7;
    // Ten seconds on the shore's game clock, which the episode restarts.
    styx.Scenario().Step({}, 600);
    ASSERT_GT(I.time_game.Time(), 9.0);
    if (a.missionComplete != 0)
        IsPerso(razadori)->passageDecor = true;
    styx.MiseEnPlace();
    // A story without mission 1 has no petrifying object to activate.
    if (a.missionComplete == 0)
        styx.Messages().Expect("Active(x_petri): l'entit\xe9" "e n'a pas un type valide ou n'existe pas...");

    EXPECT_LT(I.time_game.Time(), 0.1);
    EXPECT_EQ(I.sequence, a.sequence);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 32) << "the story's marker from now on";
    EXPECT_EQ(I.decors, "STY");
    EXPECT_EQ(I.etat_charon, 1);
    EXPECT_EQ(I.accueil, a.marche ? 0 : 5);

    // The hero leads, followed by the camera, at his origin on the bank,
    // with no decor passage pending.
    ASSERT_NE(liste_perso, nullptr);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(IsPerso(razadori)->GetNameDecor(), "STY");
    EXPECT_TRUE(AuSol(razadori, 0, -2000));
    EXPECT_FALSE(IsPerso(razadori)->passageDecor);
    EXPECT_EQ(FileDuStyx(razadori), a.marche ? Strings{"Marcher 1"} : Strings{});

    // Charon on his boat, neither colliding; the souls at their places.
    EXPECT_TRUE(IsActive(charon));
    EXPECT_EQ(IsPerso(charon)->entite_pere, barque);
    EXPECT_EQ(IsPerso(charon)->frame_attache, "p_charon");
    EXPECT_EQ(IsPerso(charon)->IsCollision(), 0);
    EXPECT_EQ(IsObjet(barque)->IsCollision(), 0);
    EXPECT_TRUE(AuSol(charon, 0, 2500));
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(DansTrigger("t_am" + std::to_string(n), NomDeLAme(n))) << n;
    }

    // The invisible suicide object, active without collisions; Charon's
    // flute, waiting.
    ASSERT_NE(IsObjet("x_suicide"), nullptr);
    EXPECT_EQ(std::string(IsObjet("x_suicide")->GetTypeName()), "x_glt");
    EXPECT_TRUE(IsActive("x_suicide"));
    EXPECT_FALSE(IsObjet("x_suicide")->IsAffichable());
    EXPECT_EQ(IsObjet("x_suicide")->IsCollision(), 0);
    ASSERT_NE(IsObjet("x_flu2"), nullptr);
    EXPECT_EQ(std::string(IsObjet("x_flu2")->GetTypeName()), "x_flu2");
    EXPECT_FALSE(IsActive("x_flu2"));
    EXPECT_TRUE(IsObjet("x_flu2")->IsAffichable());
    if (a.missionComplete != 0) {
        EXPECT_TRUE(IsActive("x_petri"));
    }

    // The subjects of the souls, of Kopeas in both versions, and of the
    // judgement.
    EXPECT_TRUE(IsSujetOn(1, 1, 1, 1, 2));
    for (std::uint8_t d = 2; d <= 5; ++d) {
        EXPECT_TRUE(IsSujetOn(4, 1, 1, 1, d)) << +d;
    }
    EXPECT_TRUE(IsSujetOn(4, 1, 1, 3, 2));
    for (std::uint8_t d = 3; d <= 6; ++d) {
        EXPECT_TRUE(IsSujetOff(4, 1, 1, 3, d)) << +d;
    }
    EXPECT_TRUE(IsSujetOn(4, 1, 1, 7, 3));
    for (std::uint8_t d = 4; d <= 8; ++d) {
        EXPECT_TRUE(IsSujetOff(4, 1, 1, 7, d)) << +d;
    }
    for (std::uint8_t d = 2; d <= 4; ++d) {
        EXPECT_TRUE(IsSujetOn(4, 1, 3, 1, d)) << +d;
    }
}

INSTANTIATE_TEST_SUITE_P(ByProgress, Mission4Episode1Setup,
                         ::testing::Values(Arrivee{32, 1, true}, Arrivee{1, 123, false}, Arrivee{0, 123, false}));

} // namespace
