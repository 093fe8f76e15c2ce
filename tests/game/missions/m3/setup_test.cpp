// The episode's set-up, by how the story reached it: who is made, what is
// switched on and off, the hero's inventory, the subjects, the opening
// cinematic and the next sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Strings = std::vector<std::string>;

struct Arrivee {
    std::int32_t missionComplete;
    std::int32_t missionCompleteApres;
    std::uint8_t sequence;
};

class Episode1Setup : public ::testing::TestWithParam<Arrivee> {};

TEST_P(Episode1Setup, MakesTheCastLoadsThePortAndChoosesTheNextSequence)
{
    const Arrivee& a = GetParam();
    Port port(a.missionComplete);
    port.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    EXPECT_EQ(I.missionComplete, a.missionCompleteApres);
    EXPECT_EQ(I.sequence, a.sequence);
    EXPECT_EQ(I.accueil, 0);
    EXPECT_EQ(I.decors, "POR");
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(I.bool_hero_tape, 0);

    // The hero leads the character list, steered by the player and
    // followed by the camera.
    ASSERT_NE(liste_perso, nullptr);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_FALSE(liste_perso->GetFirst()->passageDecor);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);

    // His sword and four new stones, whatever the story brought.
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    const int pierre = I.noPierrePrecieuse;
    Strings attendu = {"x_epee"};
    for (int n = pierre - 3; n <= pierre; ++n)
        attendu.push_back("x_ppr" + std::to_string(n));
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(sac, attendu);

    for (const std::string* p : {&razadori, &marchand1, &marchand2, &marchand3, &anthipathes, &garde_toit_port,
                                 &esclave1_port, &esclave2_port, &esclave3_port, &lestrygon_tour, &lestrygon1_pont,
                                 &lestrygon2_pont, &lestrygon3_pont, &lestrygon_palais, &prisonnier1, &prisonnier2,
                                 &lestrygon1_geole, &lestrygon2_geole, &lestrygon3_geole, &lestrygon4_geole,
                                 &lestrygon6_geole, &lestrygon7_geole, &lestrygon8_geole, &hippomion})
        EXPECT_TRUE(IsActive(*p)) << *p;
    // Boros waits at his origin for the welcome; the Lestrygon of the alley
    // was switched on and off again.
    EXPECT_TRUE(IsActive(boros));
    for (const char* p : {"p_esc4", "p_esc5", "p_esc6", "p_le202", "p_ler"})
        EXPECT_FALSE(IsActive(p)) << p;
    for (const char* o : {"x_hab", "x_gra", "x_coa", "x_coc"})
        EXPECT_FALSE(IsActive(o)) << o;
    for (const char* o : {"x_marp", "x_buc", "x_lou", "x_crb", "x_crh", "x_crl", "x_ja1", "x_tbr", "x_lg101",
                          "x_lg102", "x_lg103", "x_lg201", "x_lg202", "x_pgl", "x_ptc", "x_pte", "x_cor", "x_pab",
                          "x_grp", "x_poe", "x_mc1", "x_mcl", "x_cnc", "x_goutte", "x_rol"})
        EXPECT_TRUE(IsActive(o)) << o;

    // Every Lestrygon holds his weapon; the roof guard his sword.
    const std::pair<const std::string*, const char*> kArmes[] = {
        {&lestrygon_tour, "x_alet"},   {&lestrygon1_pont, "x_alep01"}, {&lestrygon2_pont, "x_alep02"},
        {&lestrygon3_pont, "x_alep03"}, {&lestrygon_palais, "x_alepa"}, {&lestrygon1_geole, "x_aleg1"},
        {&lestrygon5_geole, "x_aleg5"}, {&lestrygon8_geole, "x_aleg8"}, {&garde_toit_port, "x_epeesfc"},
    };
    for (const auto& [porteur, arme] : kArmes) {
        EXPECT_EQ(AObjetMain(*porteur), arme) << *porteur;
        EXPECT_TRUE(IsActive(arme)) << arme;
    }

    // The first states of the waiting cast.
    EXPECT_EQ(GetPersoAnim(esclave4_port), "pause1");
    EXPECT_EQ(GetPersoAnim(esclave6_port), "pause3");
    EXPECT_EQ(GetPersoAnim(prisonnier2), "assis");
    EXPECT_EQ(GetPersoAnim(lestrygon4_geole), "dort");
    EXPECT_EQ(IsPerso(esclave4_port)->IsCollision(), 0);

    // The speakers' closing subjects are on; the slaves' subject 4 was
    // switched on and off again.
    for (std::uint8_t k : {2, 8, 11, 13})
        for (std::uint8_t d : {6, 7, 8})
            EXPECT_TRUE(IsSujetOn(3, 1, 1, k, d)) << int(k) << "." << int(d);
    EXPECT_TRUE(IsSujetOff(3, 1, 1, 16, 4));
    EXPECT_TRUE(IsSujetOff(3, 1, 1, 16, 5));
    EXPECT_TRUE(IsSujetOn(3, 1, 1, 16, 2));
    EXPECT_TRUE(IsSujetOn(3, 1, 5, 1, 4));
}

INSTANTIATE_TEST_SUITE_P(ByProgress, Episode1Setup,
                         ::testing::Values(Arrivee{24, 24, 1}, Arrivee{1, 23, 123}, Arrivee{0, 23, 123}));

TEST(Episode1SetupFromMission2, MakesNoSecondHeroNorSword)
{
    Port port(24);
    CPerso* heros = IsPerso(razadori);
    CObjet* epeeAvant = IsObjet(epee);
    port.MiseEnPlace();
    EXPECT_EQ(IsPerso(razadori), heros);
    EXPECT_EQ(IsObjet(epee), epeeAvant);
    int herosTrouves = 0;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        herosTrouves += p->GetName() == razadori;
    EXPECT_EQ(herosTrouves, 1);
}

} // namespace
