// Episode 2's set-up, by how the story reached it, and its chapter menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// How far the story had come when the island is set up, and what the set-up makes of it: the
// progress afterwards, and sequence 1 for the island itself or 123 for the chapter menu.
struct Arrivee {
    std::int32_t missionComplete;
    std::int32_t missionCompleteApres;
    std::uint8_t sequence;
};

class IslandsSetup : public ::testing::TestWithParam<Arrivee> {};

TEST_P(IslandsSetup, MakesWhatTheStoryLacksAndOpensTheIslandOrTheMenu)
{
    const Arrivee& a = GetParam();
    Ile ile(a.missionComplete);
    ile.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    EXPECT_EQ(I.missionComplete, a.missionCompleteApres);
    EXPECT_EQ(I.sequence, a.sequence);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "IC2");
    // Sorted because the check is on what he carries, not on the order in which it was added.
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    // With progress 0 he gets the seeds and the head but no sword; the two other arrivals have all
    // three.
    const Strings attendu = a.missionComplete == 0 ? Strings{"x_glt", "x_go4"} : Strings{"x_epee", "x_glt", "x_go4"};
    EXPECT_EQ(sac, attendu);
    EXPECT_TRUE(IsActive(koppeas));
    EXPECT_EQ(GetPersoAnim(koppeas), "pause");
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.entite_track_pas_cyclope, razadori);
    EXPECT_EQ(name_entite_tracker, razadori);
    // The cyclopes wait inactive; only the bare bow shows.
    for (const char* p : {"p_cyc", "p_cyc2"})
        EXPECT_FALSE(IsActive(p)) << p;
    EXPECT_TRUE(IsActive("x_arg"));
    for (const char* arc : {"x_ar2", "x_ar3", "x_ar4", "x_ar5", "x_poutre"})
        EXPECT_FALSE(IsActive(arc)) << arc;
    EXPECT_TRUE(IsActive("x_track_pas"));
    EXPECT_EQ(I.etat_kopeas, 0);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(I.bool_porteur, 0);
}

// Progress 21 stays 21 and opens the island directly. Progress 1 is raised to 21 and 0 stays 0,
// and both of these open the menu.
INSTANTIATE_TEST_SUITE_P(ByProgress, IslandsSetup,
                         ::testing::Values(Arrivee{21, 21, 1}, Arrivee{1, 21, 123}, Arrivee{0, 0, 123}));

} // namespace

namespace {

// The chapter menu: nothing is taken while the list is on screen; chapter 1
// opens the island at its beginning, chapter 2 at the wineskin scene.
struct Chapitre {
    // The number of the subject chosen in the list, which is also the chapter.
    std::uint8_t sujet;
    std::int32_t etatKopeas;
    const char* poseKoppeas;
};

class IslandsChapterMenu : public ::testing::TestWithParam<Chapitre> {};

TEST_P(IslandsChapterMenu, TheChoiceStartsTheIslandAtItsChapter)
{
    const Chapitre& c = GetParam();
    // Progress 1 is one of the arrivals that lead to the menu, so sequence 123 is the precondition
    // for all that follows.
    Ile ile(1);
    ile.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    ASSERT_EQ(I.sequence, 123);
    // The first frame puts the list up and moves evenement from 0 to 1; the choice can only be
    // made after it.
    ile.Monde().Frame();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(ile.Monde().Scenario().Messages().HasLine("choix M1 E2"));
    ASSERT_TRUE(IsModeSujet());
    // Switching the subject off stands for the player picking it. The choice must then wait
    // through three frames, until the list is closed, before the sequence leaves 123.
    SetSujetOff(100, 100, 2, 2, c.sujet);
    ile.Monde().Frame(3);
    EXPECT_EQ(I.sequence, 123) << "the list is still on screen";
    QuitModeSujet();
    ile.Monde().Frame();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(GetPersoAnim(koppeas), c.poseKoppeas);
    // Only chapter 2 starts in the middle of the story, so both must already be at their places in
    // "MAK".
    if (c.sujet == 2) {
        EXPECT_LT(Distance(koppeas, "t_koppeas_mak"), 1.0f);
        EXPECT_LT(Distance(razadori, "t_makic101"), 1.0f);
    }
    // The island's frame takes Koppeas' story from there.
    ile.Monde().Frame();
    // Chapter 1 begins at 0 and this frame starts the hero's walk, giving 1. Chapter 2 begins at 5
    // and stays there, since the hero at "t_makic101" is still too far from Koppeas for the
    // wineskin scene to move on.
    EXPECT_EQ(I.etat_kopeas, c.sujet == 1 ? 1 : c.etatKopeas);
}

INSTANTIATE_TEST_SUITE_P(Chapters, IslandsChapterMenu,
                         ::testing::Values(Chapitre{1, 0, "pause"}, Chapitre{2, 5, "stand assis sans outre"}));

} // namespace
