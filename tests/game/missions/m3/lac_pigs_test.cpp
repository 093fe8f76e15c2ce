// The pigs of Circee's house: their names, their creation and start, the
// lengths of their pauses and the neighbour each walk picks (forced draws
// of the game's generator), their first and later walks, and the places
// barred to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "platform/host/random.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// The generator seeded so that its next draw is r.
void ProchainTirage(int r)
{
    constexpr std::uint32_t a = 214013u;
    std::uint32_t inverse = a;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - a * inverse;
    const std::uint32_t suivant = static_cast<std::uint32_t>(r) << 16;
    host::Srand((suivant - 2531011u) * inverse);
}

float Maintenant() { return static_cast<float>(InterfaceMoteur.time_game.Time()); }

TEST(Mission3Episode2Pigs, TheDrawsReachTheirValuesThroughTheSeed)
{
    for (int r : {0, 1, 10922, 32767}) {
        ProchainTirage(r);
        EXPECT_EQ(host::Rand(), r);
    }
}

struct Pause {
    int tirage;
    float secondes;
};

class PauseLength : public ::testing::TestWithParam<Pause> {};

// A pause is 2, 3 or 4 seconds: the largest draw still gives 4, never 5.
TEST_P(PauseLength, IsTwoPlusTheTruncatedThirdOfTheDraw)
{
    Lac lac;
    const Pause& p = GetParam();
    ProchainTirage(p.tirage);
    const float avant = Maintenant();
    m3e2::CochonSetPause(4);
    EXPECT_EQ(Cochon(4).enPause, 1);
    EXPECT_NEAR(Cochon(4).TimeFinPause - avant, p.secondes, 0.01f) << p.tirage;
}

INSTANTIATE_TEST_SUITE_P(Mission3Episode2, PauseLength,
                         ::testing::Values(Pause{0, 2}, Pause{10922, 2}, Pause{10923, 3}, Pause{21844, 3},
                                           Pause{21845, 4}, Pause{32766, 4}, Pause{32767, 4}));

TEST(Mission3Episode2Pigs, NamesAndTheCallsOutsideTheHerd)
{
    std::string s = "x";
    EXPECT_EQ(m3e2::BuildCochonName(7, s), "p_cochon7");
    EXPECT_EQ(s, "p_cochon7");

    Lac lac;
    // Twelve is no pig: only the console says so.
    const std::string avant = HistoireDuLac();
    m3e2::InitCochon(12);
    EXPECT_EQ(Lignes(lac.Messages(), "InitCochon(12) !!!"), 1u);
    EXPECT_EQ(HistoireDuLac(), avant);
    EXPECT_EQ(IsPerso("p_cochon<"), nullptr);

    // A negative number stands for pig 3, and only it is made.
    Cochon(3).isDead = 1;
    m3e2::InitCochon(-1);
    ASSERT_NE(IsPerso("p_cochon3"), nullptr);
    EXPECT_TRUE(IsActive("p_cochon3"));
    EXPECT_EQ(Cochon(3).isDead, 0);
    EXPECT_EQ(Cochon(3).enPause, 1);
    EXPECT_EQ(IsPerso("p_cochon3")->nom_map.at("m_por.tga"), "m_po2.tga");
    EXPECT_EQ(Remplace("p_cochon3", "M32_step_coc_int"), "");
    for (int n : {0, 1, 2, 4, 9})
        EXPECT_EQ(IsPerso(NomCochon(n)), nullptr) << n;

    // A pig that exists is not made again; its destination stays.
    CPerso* cochon3 = IsPerso("p_cochon3");
    Cochon(3).Destination = "pp_38lac";
    m3e2::InitCochon(3);
    EXPECT_EQ(IsPerso("p_cochon3"), cochon3);
    EXPECT_EQ(Cochon(3).Destination, "pp_38lac");
}

TEST(Mission3Episode2Pigs, BarredWaypoints)
{
    struct Cas {
        const char* pp;
        bool accessible;
    };
    for (const Cas& c : {Cas{"pp_95lac", false}, Cas{"pp_10lac", true}, Cas{"", false}, Cas{"pp_56lac", false},
                         Cas{"pp_46lac", false}, Cas{"pp_40lac", false}, Cas{"pp_38lac", true},
                         Cas{"pp_57lac", true}, Cas{"pp46_lac", false}})
        EXPECT_EQ(m3e2::is_pp_accessible_cochon(c.pp), c.accessible) << c.pp;
}

struct Voisin {
    int tirage;
    const char* destination;
};

class FirstWalk : public ::testing::TestWithParam<Voisin> {};

// Near waypoint 40 (which no pig may head for) the first walk goes to one
// of its row: 38, 17, 18 or 41, by the draw's quarter.
TEST_P(FirstWalk, GoesToANeighbourOfTheNearestWaypoint)
{
    Lac lac;
    lac.MiseEnPlace();
    const Voisin& v = GetParam();
    Lac::Mets("p_cochon6", -1980.0f, 30.0f);
    Cochon(6).TimeFinPause = Maintenant() - 0.1f;
    ProchainTirage(v.tirage);
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(6).enPause, 0);
    EXPECT_EQ(Cochon(6).Destination, v.destination);
    EXPECT_TRUE(IsEnDeplacement("p_cochon6"));
    // The others still pause.
    for (int n = 0; n < 10; ++n)
        if (n != 6) {
            EXPECT_EQ(Cochon(n).enPause, 1) << n;
        }
}

INSTANTIATE_TEST_SUITE_P(Mission3Episode2, FirstWalk,
                         ::testing::Values(Voisin{0, "pp_38lac"}, Voisin{8191, "pp_38lac"}, Voisin{8192, "pp_17lac"},
                                           Voisin{16384, "pp_18lac"}, Voisin{32767, "pp_41lac"}));

TEST(Mission3Episode2Pigs, ArrivingStartsAPauseAndTheNextWalkFollowsTheRowReached)
{
    Lac lac;
    lac.MiseEnPlace();
    Cochon(2).Destination = "pp_38lac";
    Cochon(2).TimeFinPause = Maintenant() - 0.1f;
    ProchainTirage(16384);
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(2).Destination, "pp_23lac") << "row 38, third column";
    EXPECT_EQ(Cochon(2).enPause, 0);

    // Still walking: nothing changes.
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(2).enPause, 0);
    // Arrived: a pause of 2 to 4 seconds.
    Lac::Arrive("p_cochon2", "pp_23lac");
    ProchainTirage(0);
    const float avant = Maintenant();
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(2).enPause, 1);
    EXPECT_NEAR(Cochon(2).TimeFinPause - avant, 2.0f, 0.01f);
    EXPECT_EQ(Cochon(2).Destination, "pp_23lac");

    // A dead pig is left as it is.
    Cochon(2).isDead = 1;
    Cochon(2).TimeFinPause = Maintenant() - 0.1f;
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(2).enPause, 1);
    EXPECT_EQ(Cochon(2).Destination, "pp_23lac");
}

TEST(Mission3Episode2Pigs, APigWithoutAStartingWaypointPausesAgain)
{
    Lac lac;
    lac.MiseEnPlace();
    Desactive("p_cochon5");
    Cochon(5).TimeFinPause = Maintenant() - 0.1f;
    m3e2::CochonsContinueIA();
    EXPECT_EQ(Cochon(5).Destination, "");
    EXPECT_EQ(Cochon(5).enPause, 1);
    EXPECT_GT(Cochon(5).TimeFinPause, Maintenant() + 1.9f);
}

TEST(Mission3Episode2Pigs, TheFrameAccessorsAnswerOnlyForPresentActiveEntities)
{
    Lac lac;
    lac.MiseEnPlace();
    EXPECT_EQ(m3e2::GetEntityFrame_Principal(circee), IsPerso(circee)->GetPivotPrincipal());
    EXPECT_EQ(m3e2::GetEntityFrame_Principal(coussin_circee), IsObjet(coussin_circee)->GetPivotPrincipal());
    EXPECT_EQ(m3e2::GetEntityFrame_Principal("t_zone_etagere"), &IsTrigger("t_zone_etagere")->GetFrame());
    EXPECT_EQ(m3e2::GetEntityFrame_Principal(potion_susp_circee_cassee), nullptr) << "inactive";
    EXPECT_EQ(m3e2::GetEntityFrame_Principal("x_rien"), nullptr);
    lac.Messages().Expect("IsPresentActif(x_rien): l'objet n'existe pas...");
}

} // namespace

namespace {

// The developers' aid measures the table again from the house's routes:
// each row names the four accessible waypoints nearest by walking, each
// strictly farther than the one before (an equal distance is passed
// over), and the hero goes back to his origin.
TEST(Mission3Episode2Pigs, TheTableMeasuredAgainFromTheRoutes)
{
    std::int8_t garde[100][4];
    std::copy(&m3e2::TblNearPP[0][0], &m3e2::TblNearPP[0][0] + 400, &garde[0][0]);
    {
        Lac lac;
        lac.MiseEnPlace();
        m3e2::log_nearest_pp();
        // Around waypoint 40 its four neighbours lie 400 away: the first
        // met by name is kept, the other three are as near and dropped.
        EXPECT_EQ(m3e2::TblNearPP[40][0], 17);
        for (int j = 1; j < 4; ++j)
            for (int voisin : {18, 38, 41})
                EXPECT_NE(m3e2::TblNearPP[40][j], voisin) << j;
        for (int k = 1; k < 99; ++k)
            for (int j = 0; j < 4; ++j) {
                EXPECT_TRUE(m3e2::is_pp_accessible_cochon(NomDuPoint(m3e2::TblNearPP[k][j]))) << k << " " << j;
                EXPECT_NE(m3e2::TblNearPP[k][j], k) << k;
            }
        EXPECT_EQ(m3e2::TblNearPP[0][0], 0);
        EXPECT_TRUE(AuSol(razadori, 0.0f, -2000.0f));
    }
    std::copy(&garde[0][0], &garde[0][0] + 400, &m3e2::TblNearPP[0][0]);
}

} // namespace
