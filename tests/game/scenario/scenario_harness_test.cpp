/*
 * Checks the scenario harness itself: the worlds it builds from text, its frame clock, its seeded
 * generator and its simulated input. Constructing a Scenario fills engine globals such as
 * prefixeDecor and liste_decor, which the tests read directly. Input is scheduled beforehand with
 * HoldCommande or HoldKeys, then Step advances the frames and calls the given function once in
 * each, which is where the input is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/clock.h"
#include "game/state/interface_moteur.h"
#include "game/world/decor.h"
#include "platform/host/random.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;

TEST(ScenarioHarness, ABadDescriptionIsRefused)
{
    EXPECT_THROW(test::Scenario("decor PAG\nbalcon b PAG\n"), std::invalid_argument);
    EXPECT_THROW(test::Scenario("decor PAG\nwaypoint pp_00pag 0 zero 0\n"), std::invalid_argument);
    EXPECT_THROW(test::Scenario("decor PAG\nwaypoint pp_00pag 0 0 0 rayon 3\n"), std::invalid_argument);
    // Neither end of the link has been declared as a waypoint.
    EXPECT_THROW(test::Scenario("decor PAG\nlink pp_00pag pp_01pag\n"), std::invalid_argument);
    // What was built before the bad line is gone again.
    test::Scenario world("decor PAG\n");
}

TEST(ScenarioHarness, DecorsAreLoadedTheFirstCurrent)
{
    test::Scenario world("decor PAG FOR\n");
    EXPECT_STREQ(prefixeDecor, "PAG");
    EXPECT_EQ(InterfaceMoteur.decors, "PAG");
    EXPECT_EQ(liste_decor, (std::vector<std::string>{"PAG", "FOR"}));
    EXPECT_TRUE(decorLoaded);
}

TEST(ScenarioHarness, TheClockMovesBySixtiethsAndTheGeneratorIsSeeded)
{
    test::Scenario world("decor PAG\n", 1);
    // The 15-bit generator from seed 1.
    EXPECT_EQ(host::Rand(), 41);
    EXPECT_EQ(host::Rand(), 18467);
    Vezaziz::CClock clock;
    clock.Start();
    world.Step({}, 30);
    EXPECT_EQ(world.Frame(), 30);
    // 30 steps of 1/60 s make 0.5 s; the tolerance absorbs rounding.
    EXPECT_NEAR(clock.Time(), 0.5, 1e-6);
}

// A press read with GetCommandeR answers every reader of its first frame,
// and no one after the frame's bookkeeping, until the key is pressed again.
TEST(ScenarioHarness, GetCommandeRAnswersTwoReadersOfOnePass)
{
    test::Scenario world("decor PAG\n");
    // Down in frames 0 to 2, then again in frame 5. Frames 1 and 2 read false because holding is
    // not a new press.
    world.HoldCommande(CIM::action, 0, 3);
    world.HoldCommande(CIM::action, 5, 1);
    std::vector<std::vector<bool>> reads;
    world.Step(
        [&](CInterfaceMoteur* interf) {
            reads.push_back({interf->GetCommandeR(CIM::action), interf->GetCommandeR(CIM::action)});
        },
        6);
    EXPECT_EQ(reads, (std::vector<std::vector<bool>>{
                         {true, true}, {false, false}, {false, false}, {false, false}, {false, false}, {true, true}}));
}

TEST(ScenarioHarness, GetCommandeLAnswersTheFirstReaderOnly)
{
    test::Scenario world("decor PAG\n");
    world.HoldKeys({57}, 0, 2);
    std::vector<bool> reads;
    world.Step(
        [&](CInterfaceMoteur* interf) {
            // Four reads over two frames: the first read of frame 0 uses up the press.
            reads.push_back(interf->GetCommandeL(CIM::action));
            reads.push_back(interf->GetCommandeL(CIM::action));
        },
        2);
    EXPECT_EQ(reads, (std::vector<bool>{true, false, false, false}));
}

} // namespace
