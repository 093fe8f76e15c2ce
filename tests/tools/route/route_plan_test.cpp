/*
 * Feeds plans to ReadPlan from string streams and checks the result. One test reads a single plan
 * and looks at its steps by index; the other puts each bad line after a good one and expects the
 * exact message. A new line in the middle of the first plan shifts the indexes of all the steps
 * after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/route/route_plan.h"

namespace {

using route::Step;

TEST(RoutePlan, ReadsEveryStepWithItsNamesNumbersAndLimit)
{
    std::istringstream in("# a plan\n"
                          "\n"
                          "  wait 4\n"
                          "tap key:left\n"
                          "tap space 3\n"
                          "click 458 76\n"
                          "walk -100 2250\n"
                          "walk 0 500 30 within 900\r\n"
                          "face p_mpt\n"
                          "until decor QGN within 600\n"
                          "until sequence 3\n"
                          "until var etat_nathos 12\n"
                          "until free\n"
                          "until subjects\n"
                          "until play within 3000\n"
                          "choose 2 4 1\n"
                          "leave\n"
                          "mark gate\n"
                          "end\n"
                          "until episode 2\n"
                          "until mission 2 within 900\n"
                          "until has x_dia\n"
                          "take x_mo4\n"
                          "until lacks x_mo4\n"
                          "meet p_mik\n"
                          "meet p_for 120\n"
                          "turn 500 1600\n"
                          "until still within 300\n"
                          "run -2100 1300 150\n"
                          "wander 7 20000\n"
                          "wander 0 50 within 10\n");
    std::vector<Step> steps;
    std::string error;
    // ASSERT rather than EXPECT here and for the size: the checks below index the list, so the
    // test must stop if it is short.
    ASSERT_TRUE(route::ReadPlan(in, steps, error)) << error;
    ASSERT_EQ(steps.size(), 29u);
    EXPECT_EQ(steps[0].kind, Step::wait);
    EXPECT_EQ(steps[0].values, std::vector<float>{4.0f});
    EXPECT_EQ(steps[0].line, 3);
    // The text begins after the indentation of the line.
    EXPECT_EQ(steps[0].text, "wait 4");
    EXPECT_EQ(steps[1].name, "key:left");
    // An optional number left out stays out of the values; ReadPlan fills in no default, so
    // whoever plays the step must check the size.
    EXPECT_TRUE(steps[1].values.empty());
    EXPECT_EQ(steps[2].values, std::vector<float>{3.0f});
    EXPECT_EQ(steps[4].values, (std::vector<float>{-100.0f, 2250.0f}));
    EXPECT_EQ(steps[5].values, (std::vector<float>{0.0f, 500.0f, 30.0f}));
    // This line ends in a carriage return as well, which must not spoil the limit.
    EXPECT_EQ(steps[5].within, 900);
    EXPECT_EQ(steps[4].within, 4000);
    EXPECT_EQ(steps[6].kind, Step::face);
    EXPECT_EQ(steps[6].name, "p_mpt");
    // The condition and its object are joined by one space into the name, while a counted
    // condition keeps its number in the values.
    EXPECT_EQ(steps[7].name, "decor QGN");
    EXPECT_EQ(steps[7].within, 600);
    EXPECT_EQ(steps[8].name, "sequence");
    EXPECT_EQ(steps[8].values, std::vector<float>{3.0f});
    EXPECT_EQ(steps[9].name, "var etat_nathos");
    EXPECT_EQ(steps[9].values, std::vector<float>{12.0f});
    EXPECT_EQ(steps[13].kind, Step::choose);
    EXPECT_EQ(steps[13].values, (std::vector<float>{2.0f, 4.0f, 1.0f}));
    EXPECT_EQ(steps[16].kind, Step::end);
    EXPECT_EQ(steps[17].name, "episode");
    EXPECT_EQ(steps[17].values, std::vector<float>{2.0f});
    EXPECT_EQ(steps[18].name, "mission");
    EXPECT_EQ(steps[18].within, 900);
    EXPECT_EQ(steps[19].name, "has x_dia");
    EXPECT_TRUE(steps[19].values.empty());
    EXPECT_EQ(steps[20].kind, Step::take);
    EXPECT_EQ(steps[20].name, "x_mo4");
    EXPECT_EQ(steps[21].name, "lacks x_mo4");
    EXPECT_EQ(steps[22].kind, Step::meet);
    EXPECT_EQ(steps[22].name, "p_mik");
    EXPECT_TRUE(steps[22].values.empty());
    EXPECT_EQ(steps[23].values, std::vector<float>{120.0f});
    EXPECT_EQ(steps[24].kind, Step::turn);
    EXPECT_EQ(steps[24].values, (std::vector<float>{500.0f, 1600.0f}));
    EXPECT_EQ(steps[25].name, "still");
    EXPECT_EQ(steps[25].within, 300);
    EXPECT_EQ(steps[26].kind, Step::run);
    EXPECT_EQ(steps[26].values, (std::vector<float>{-2100.0f, 1300.0f, 150.0f}));
    // A wander lasts its frames unless its line says otherwise.
    EXPECT_EQ(steps[27].kind, Step::wander);
    EXPECT_EQ(steps[27].values, (std::vector<float>{7.0f, 20000.0f}));
    // Taken from the second number, in place of the general default of 4000.
    EXPECT_EQ(steps[27].within, 20000);
    // A written limit wins over the 50 frames of the line.
    EXPECT_EQ(steps[28].within, 10);
}

TEST(RoutePlan, RefusesLinesItCannotRead)
{
    // Unknown words, missing or surplus names and numbers, words where numbers belong, and bad
    // limits. "until has x 1" fails because that condition allows no number, "wander -1 20" on its
    // negative seed and "wander 1 0" for lasting less than one frame.
    for (const char* line : {"fly 1 2", "wait", "wait 4 5", "wait x", "tap", "click 1", "click 1 2 3", "walk 1",
                             "walk 1 2 3 4", "face", "until", "until decor", "until sequence", "until var x", "until has", "until has x 1", "until episode", "until mission x",
                             "until weather", "choose 1 2", "end 3", "walk 1 2 within", "walk 1 2 within 0",
                             "walk 1 2 within x", "leave now", "take", "take x 1", "meet", "meet x 1 2", "turn 1", "turn 1 2 3", "turn x 1 2", "until still 1", "run 1", "run 1 2 3 4",
                             "wander", "wander 1", "wander 1 2 3", "wander x 2", "wander -1 20", "wander 1 0"}) {
        std::istringstream in(std::string("wait 1\n") + line + "\n");
        std::vector<Step> steps;
        std::string error;
        EXPECT_FALSE(route::ReadPlan(in, steps, error)) << line;
        EXPECT_EQ(error, std::string("line 2: ") + line);
    }
}

} // namespace
