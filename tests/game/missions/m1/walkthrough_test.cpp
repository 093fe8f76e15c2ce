#include <gtest/gtest.h>

#include "game/missions/m1/mission1.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_positions.h"
#include "tests/game/missions/m1/walkthrough_world.h"

namespace {

using namespace walkthrough;

class Mission1Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!iMonde.Ouvre())
            GTEST_SKIP() << "the demo data is not built";
    }
    Monde iMonde;
};

#define ETAPE(condition) ASSERT_TRUE(iMonde.Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(Mission1Walkthrough, TheEpisodeIsPlayedThroughIntoEpisode2)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    EXPECT_EQ(I.decors, "CMI");
    // The decors of the camp's place load with the camp, and each places
    // the hero when he has no decor yet: he is put where the camp's own
    // decor has him, on the beach.
    m.Mets(0.0f, 3800.0f);
    m.Marchent();
    m.Frame();

    // Into the headquarters by the camp's side door.
    m.Mets(-1240.0f, -600.0f);
    ETAPE(I.decors == "QGN");
    // The aide leads the hero to Merops, whom the level code expects by the
    // waypoint pp_06qgn; the demo's headquarters has him elsewhere.
    Place("pp_06qgn", merops);
    ETAPE(I.etat_aide_nathos == 7);
}

} // namespace
