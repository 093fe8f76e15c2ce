// The first cyclops' hand in the gorge: its random points, and its strike
// at a hero who stands still in the safe zone.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;

class CyclopsHand : public ::testing::Test {
protected:
    CyclopsHand()
    {
        iIle.MiseEnPlace();
        LoadDecor("SUB", &I);
        Ile::Arrive(razadori, "t_zone_securite");
        I.etat_kopeas = 666;
        I.etat_cyclope = mission2::kCyclopeFini;
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

// The generator is seeded with the whole seconds of the game clock: two
// strikes in the same second fall on the same point.
TEST_F(CyclopsHand, StrikesInOneSecondFallOnOnePoint)
{
    const std::string premier = mission2::TriggerDeLaMain(&I);
    iIle.Monde().Scenario().Step({}, 20);
    EXPECT_EQ(mission2::TriggerDeLaMain(&I), premier);
    EXPECT_EQ(premier.substr(0, 6), "t_main");
    const int k = std::stoi(premier.substr(6));
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 9);
}

// Standing still for more than two seconds brings the hand onto him;
// stepping more than ten units away in that time does not.
TEST_F(CyclopsHand, StandingStillIsStruck)
{
    for (const bool bouge : {true, false}) {
        SCOPED_TRACE(bouge ? "moved" : "still");
        I.ecrase_razadori = 0;
        I.time_razadori = 0.0f;
        Ile::Arrive(razadori, "t_zone_securite");
        iIle.Monde().Frame();
        ASSERT_NE(I.time_razadori, 0.0f) << "the stand-still is timed";
        if (bouge)
            iIle.Mets(razadori, 100.0f, 0.0f);
        // The hand's strikes elsewhere end at once.
        for (int i = 0; i < 200 && I.ecrase_razadori == 0 && I.time_razadori != 0.0f; ++i) {
            Vide("x_mcy");
            iIle.Monde().Frame();
        }
        if (bouge) {
            EXPECT_EQ(I.time_razadori, 0.0f);
            EXPECT_EQ(I.ecrase_razadori, 0);
        } else {
            EXPECT_EQ(I.ecrase_razadori, 1);
            EXPECT_LT(Distance("x_mcy", razadori), 1.0f);
            EXPECT_TRUE(GetIa(razadori));
        }
    }
}

} // namespace
