// The soul strolling through the fields: one row of the ring drawn a call,
// the next spot when it stands in the tested one, that spot otherwise.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::AmeSePrommeneDansLesChamps;

// A seed whose first draw gives that row.
std::uint32_t GraineDe(int rang)
{
    for (std::uint32_t seed = 1;; ++seed)
        if (host::CRandom15(seed).Next() % 8 == rang)
            return seed;
}

struct Rang {
    int k;
    float x, z;  // where the soul stands
    const char* cible;
};

class Stroll : public ::testing::TestWithParam<Rang> {};

TEST_P(Stroll, TheDrawnRowAndWhereTheSoulStands)
{
    const Rang& r = GetParam();
    Champs champs;
    Champs::Mets("p_a39", r.x, r.z);
    host::Srand(GraineDe(r.k));
    AmeSePrommeneDansLesChamps(&InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.destination_amemorte39, r.cible);
    EXPECT_EQ(champs.Marches(), Strings{std::string("p_a39 > ") + r.cible});
}

// Inside the vineyard's spot (0, 0), at the entrance (-1500, -1500), on
// the cliff (0, 3000), at the oven (0, -3000), in the dead ends (-2000,
// 2000) and (2000, 2000), at the landing (2000, -2000), at the pond
// (-3000, 0); elsewhere (5000, 5000).
INSTANTIATE_TEST_SUITE_P(
    Rows, Stroll,
    ::testing::Values(Rang{0, 0, 0, "t_entre_ame39"}, Rang{0, 5000, 5000, "t_vigne_ame39"},
                      Rang{1, 0, 0, "t_falaise_ame39"}, Rang{1, 5000, 5000, "t_entre_ame39"},
                      // The row tests the vineyard: at the entrance it stays.
                      Rang{1, -1500, -1500, "t_entre_ame39"}, Rang{2, 0, 3000, "t_pain_ame39"},
                      Rang{2, 0, 0, "t_falaise_ame39"}, Rang{3, 0, -3000, "t_cul_sac1_ame39"},
                      Rang{3, 0, 3000, "t_pain_ame39"}, Rang{4, -2000, 2000, "t_cul_sac2_ame39"},
                      Rang{4, 2000, 2000, "t_cul_sac1_ame39"}, Rang{5, 2000, 2000, "t_charon_ame39"},
                      Rang{5, 5000, 5000, "t_cul_sac2_ame39"}, Rang{6, 2000, -2000, "t_etang_ame39"},
                      Rang{6, -3000, 0, "t_charon_ame39"}, Rang{7, -3000, 0, "t_vigne_ame39"},
                      Rang{7, 0, 0, "t_etang_ame39"}));

TEST(Stroll, TheDestinationIsRecordedWhenTheWalkCannotStart)
{
    Champs champs;
    Champs::Mets("p_a39", 5000, 5000);
    Desactive("t_vigne_ame39");
    host::Srand(GraineDe(0));
    AmeSePrommeneDansLesChamps(&InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.destination_amemorte39, "t_vigne_ame39");
    EXPECT_TRUE(champs.Marches().empty());
}

} // namespace
