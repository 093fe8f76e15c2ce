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
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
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

INSTANTIATE_TEST_SUITE_P(ByProgress, IslandsSetup,
                         ::testing::Values(Arrivee{21, 21, 1}, Arrivee{1, 21, 123}, Arrivee{0, 0, 123}));

} // namespace
