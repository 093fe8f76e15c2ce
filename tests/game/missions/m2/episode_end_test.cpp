// Sequence 6: the end of the episode, back in the village, Krisis's words
// and the hand-over to episode 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

TEST(Mission2Episode1End, TheEpisodeHandsOverWithTheHeroHisSwordAndTwoThings)
{
    World world;
    world.MiseEnPlace();
    World::FinDesFondus();
    CIM& I = InterfaceMoteur;
    AddObjetInventaire(razadori, "x_tis", "");
    RunIa(razadori);
    world.Mets(2000.0f, -3000.0f);
    GoPersoObjetEtat(razadori, "Marcher", true);
    I.sequence = 6;
    I.evenement = 0;
    ASSERT_TRUE(FadeIn(1));
    world.Pas(3);
    EXPECT_EQ(I.evenement, 0) << "the fade-in runs";
    World::FinDesFondus();
    world.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "LOR");
    EXPECT_EQ(GetNumCamera(), 17);
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_LT((Position(razadori).first - V3(0.0f, 0.0f, -1000.0f)).Length(), 1.0f);
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    EXPECT_EQ(sac, (Strings{"x_epee", "x_glt", "x_go4"}));
    EXPECT_TRUE(IsActive(krisis_sale));
    EXPECT_TRUE(DansTrigger("t_kr2_fin", krisis_sale));
    EXPECT_EQ(name_entite_tracker, razadori);

    world.Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_TRUE(IsModeDialogue());
    world.Pas(3);
    EXPECT_EQ(I.evenement, 2) << "while Krisis speaks";
    World::FinDuDialogue();
    world.Pas();
    EXPECT_EQ(I.evenement, 3);
    EXPECT_EQ(GetNumCamera(), 1);
    EXPECT_EQ(Camera_Lock, 0) << "the zones choose the camera again";
    EXPECT_TRUE(bfadeout);
    world.Pas(3);
    EXPECT_EQ(I.evenement, 3);
    World::FinDesFondus();
    world.Pas();
    EXPECT_EQ(I.evenement, 4);
    EXPECT_EQ(FileDe(razadori), Strings{"Defaut 2"});
    world.Pas(3);
    EXPECT_EQ(I.sequence, 6) << "his pause first";
    Vide(razadori);
    world.Pas();
    EXPECT_EQ(I.mission, 2);
    EXPECT_EQ(I.episode, 2);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 21);
    EXPECT_FALSE(GetIa(razadori));

    // An episode the mission does not have: mission 2's entry ends the
    // game there and leaves the story as it stands.
    I.episode = 4;
    world.Scenario().Step(EntryMission2, 3);
    EXPECT_TRUE(world.Scenario().Messages().HasLine(
        "L'\xe9pisode 4 de la mission 2 n'est pas disponible : fin de la partie"));
    EXPECT_EQ(I.episode, 4);
    EXPECT_EQ(I.sequence, 0);
    // Nor does a sub-step out of the table do anything.
    I.episode = 1;
    I.sequence = 6;
    I.evenement = 5;
    world.Pas(3);
    EXPECT_EQ(I.evenement, 5);
}

// Saved while the fade-in from the palace or the last fade to black ran and
// loaded again, no fade runs: the hand-over does not wait for it for ever.
TEST(Mission2Episode1End, AfterALoadTheHandOverDoesNotWaitForAFadeThatIsGone)
{
    World world;
    world.MiseEnPlace();
    World::FinDesFondus();
    CIM& I = InterfaceMoteur;
    I.sequence = 6;
    I.evenement = 0;
    bfadein = bfadeout = false;
    world.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "LOR");
    I.evenement = 3;
    bfadeout = false;
    world.Pas();
    EXPECT_EQ(I.evenement, 4);
    EXPECT_EQ(FileDe(razadori), Strings{"Defaut 2"});
}

} // namespace
