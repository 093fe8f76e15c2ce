// Where the vineyard servants walk: a random point of the vineyard (the
// column drawn before the point), the opposite point for a servant that
// has to change its way, and the waypoints between a servant and the hero.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::NouvelleDestinationDansLesVignes;
using m4e2::PlusProcheDeRazadoriEtDuServiteur;
using m4e2::PlusProcheDuPerso;
using m4e2::QuelleColonneDeVigne;
using m4e2::QuelleDestinationDansLesVignes;

// The draws that follow a seed, from the game's own generator.
std::vector<int> Tirages(std::uint32_t seed, int n)
{
    host::CRandom15 g(seed);
    std::vector<int> t;
    for (int k = 0; k < n; ++k)
        t.push_back(g.Next());
    return t;
}

TEST(VineyardPoints, OneDrawChoosesAmongTheFourInTheirOrder)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const int k = Tirages(seed, 1)[0] % 4;
        host::Srand(seed);
        const std::string choisi = QuelleColonneDeVigne("a", "b", "c", "d");
        EXPECT_EQ(choisi, std::string(1, static_cast<char>('a' + k))) << seed;
        EXPECT_EQ(host::Rand(), Tirages(seed, 2)[1]) << "one draw only";
    }
}

TEST(VineyardPoints, TheColumnIsDrawnBeforeThePoint)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<int> t = Tirages(seed, 2);
        const std::string attendu = "t_" + std::to_string(t[0] % 20 / 4 + 1) + "_" + std::to_string(t[1] % 4 + 1);
        host::Srand(seed);
        EXPECT_EQ(QuelleDestinationDansLesVignes(), attendu) << seed;
    }
}

struct Changement {
    const char* destination;
    const char* corvee1;
    const char* corvee2;
    const char* resultat;  // "?" a point drawn at random
    const char* apres1;
    const char* apres2;
};

class NewWay : public ::testing::TestWithParam<Changement> {};

TEST_P(NewWay, TheOppositePointOrARandomOneLeavingTheChore)
{
    const Changement& c = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    I.destination_serviteur2_falaise = c.destination;
    I.serviteur1_de_corvee = c.corvee1;
    I.serviteur2_de_corvee = c.corvee2;
    host::Srand(7);
    const std::string aleatoire = QuelleDestinationDansLesVignes();
    host::Srand(7);
    const std::string resultat = NouvelleDestinationDansLesVignes(&I, "p_se2");
    EXPECT_EQ(resultat, std::string(c.resultat) == "?" ? aleatoire : std::string(c.resultat));
    EXPECT_EQ(I.serviteur1_de_corvee, c.apres1);
    EXPECT_EQ(I.serviteur2_de_corvee, c.apres2);
    EXPECT_EQ(I.destination_serviteur2_falaise, c.destination) << "the record is the caller's to change";
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, NewWay,
    ::testing::Values(
        // The mirrored column, the far end of it.
        Changement{"t_2_3", "", "", "t_4_1", "", ""}, Changement{"t_5_1", "", "", "t_1_4", "", ""},
        Changement{"t_1_2", "p_se1", "p_se3", "t_5_4", "p_se1", "p_se3"},
        Changement{"t_3_4", "", "", "t_3_1", "", ""},
        // After the hero: a random point, even on the chore, which stays.
        Changement{"p_hex", "p_se2", "p_se4", "?", "p_se2", "p_se4"},
        // What does not begin with "t" is kept.
        Changement{"", "p_se2", "", "", "p_se2", ""}, Changement{"pp_56cel", "", "", "pp_56cel", "", ""},
        // On the chore: the partner becomes the first, a random point.
        Changement{"t_2_3", "p_se2", "p_se4", "?", "p_se4", ""}, Changement{"t_2_3", "p_se2", "", "?", "", ""},
        Changement{"t_2_3", "p_se4", "p_se2", "?", "p_se4", ""},
        // A home place has no opposite point: on the chore or not, a
        // random one.
        Changement{"t_falaise_ame39", "p_se2", "p_se1", "?", "p_se1", ""},
        Changement{"t_falaise_ame39", "", "", "?", "", ""}, Changement{"t_vigne_ser01", "", "", "?", "", ""},
        Changement{"t_6_1", "", "", "?", "", ""}, Changement{"t_2_5", "", "", "?", "", ""}));

TEST(NewWay, ANameOfNoServantHasNoWay)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    I.serviteur1_de_corvee = "p_hex";
    EXPECT_EQ(NouvelleDestinationDansLesVignes(&I, "p_hex"), "");
    EXPECT_EQ(I.serviteur1_de_corvee, "p_hex");
}

struct Proche {
    float x;
    const char* point;
};

class Nearest : public ::testing::TestWithParam<Proche> {};

TEST_P(Nearest, TheEarliestOfTheNearestWaypoints)
{
    Champs champs;
    Champs::Mets("p_se1", GetParam().x, 30.0f);
    EXPECT_EQ(PlusProcheDuPerso(&InterfaceMoteur, "p_se1"), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Positions, Nearest,
                         ::testing::Values(Proche{-1150, "pp_56cel"}, Proche{-1100, "pp_56cel"},
                                           Proche{-1099, "pp_87cel"}, Proche{-5000, "pp_56cel"},
                                           Proche{0, "pp_37cel"}, Proche{-1, "pp_37cel"}, Proche{1, "pp_82cel"},
                                           Proche{51, "pp_82cel"}, Proche{1150, "pp_40cel"},
                                           Proche{5000, "pp_40cel"}));

TEST(Nearest, ACharacterNotFoundGetsTheFirstWaypoint)
{
    Champs champs;
    EXPECT_EQ(PlusProcheDuPerso(&InterfaceMoteur, "p_personne"), "pp_56cel");
    // The library reports the name, once a waypoint.
    EXPECT_FALSE(champs.Messages().Take().empty());
}

struct Entre {
    float hero, serviteur;
    const char* point;
};

class WaypointBetween : public ::testing::TestWithParam<Entre> {};

TEST_P(WaypointBetween, TheCandidateNearerToTheOtherCharacter)
{
    const Entre& e = GetParam();
    Champs champs;
    Champs::Mets("p_hex", e.hero, 0.0f);
    Champs::Mets("p_se3", e.serviteur, 0.0f);
    EXPECT_EQ(PlusProcheDeRazadoriEtDuServiteur(&InterfaceMoteur, "p_se3"), e.point);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, WaypointBetween,
    ::testing::Values(
        // The hero near "pp_87cel" (-1050), the servant near "pp_28cel"
        // (-650); d1 from the servant to the hero's, d2 from the hero to
        // the servant's.
        Entre{-1040, -640, "pp_28cel"},    // d1 = |-640 + 1050| = 410, d2 = |-1040 + 650| = 390
        Entre{-1060, -660, "pp_87cel"},    // d1 = 390, d2 = 410
        Entre{-1050, -650, "pp_28cel"}));  // equal: the servant's

} // namespace
