/*
 * Runs a watch over made-up frames of play and checks which frame brings its first fault and in
 * which words. A table pairs a function from frame number to sight with the expected result, and
 * FirstFault drives it until a fault comes or the frames run out.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/route/route_watch.h"

namespace {

using route::Sight;
using route::Watch;

Sight Playing(float x, bool shown = true, bool falling = false)
{
    // Starts from a default Sight, which the movie cases use bare, so a test changes just the
    // fields it is about.
    Sight s;
    s.playing = true;
    s.led = true;
    s.shown = shown;
    s.falling = falling;
    s.x = x;
    return s;
}

// Feeds the sights and gives the frame (counted from 1) of the first fault
// and the fault, or 0 and nothing.
template <class Sights>
std::pair<long, std::string> FirstFault(long frames, Sights sights)
{
    // A new watch for each call, so no count carries over from one case to the next.
    Watch watch;
    // Counting from 1 makes the frame equal to the number of sights fed, and leaves 0 free to mean
    // no fault.
    for (long f = 1; f <= frames; ++f)
        if (std::string fault = watch.Frame(sights(f)); !fault.empty())
            return {f, fault};
    return {0, {}};
}

// The hero walks to and fro over 400 units, which is no stay.
float Pacing(long f) { return static_cast<float>(f % 200 < 100 ? f % 100 : 100 - f % 100) * 4.0f; }

TEST(RouteWatch, EachFaultTakesItsFramesInARowOfPlay)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        Sight (*sight)(long);
        long frame;
        const char* fault;
    };
    const Case cases[] = {
        {"walking in view", [](long f) { return Playing(Pacing(f)); }, 0, ""},
        {"out of the picture", [](long f) { return Playing(Pacing(f), false); }, Watch::kUnseen,
         "is out of the picture for 600 frames"},
        {"in the picture again before the limit",
         [](long f) { return Playing(Pacing(f), f % Watch::kUnseen != 0); }, 0, ""},
        {"falling", [](long f) { return Playing(Pacing(f), true, true); }, Watch::kFall, "falls for 300 frames"},
        {"a fall that lands", [](long f) { return Playing(Pacing(f), true, f % 200 < 150); }, 0, ""},
        {"standing in one place", [](long) { return Playing(10.0f); }, Watch::kStuck,
         "stays within 100 of one place for 3600 frames"},
        {"moving within reach of one place", [](long f) { return Playing(static_cast<float>(f % 90)); },
         Watch::kStuck, "stays within 100 of one place for 3600 frames"},
        {"out of the picture in a movie", [](long) { return Sight{}; }, 0, ""},
        {"out of the picture while the story leads him",
         [](long f) {
             // Playing sets led, so it has to be cleared again here; he is then hidden for all the
             // frames without a fault.
             Sight s = Playing(Pacing(f), false);
             s.led = false;
             return s;
         },
         0, ""},
        {"a movie between the frames out of the picture",
         [](long f) { return f % 500 == 0 ? Sight{} : Playing(Pacing(f), false); }, 0, ""},
    };
    for (const Case& c : cases) {
        // 20000 frames go well past the longest limit of 3600, so a result of 0 is not just a run
        // cut short. A movie on every 500th frame leaves 499 hidden frames in a row, under the 600
        // needed.
        const auto [frame, fault] = FirstFault(20000, c.sight);
        EXPECT_EQ(frame, c.frame) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
}

} // namespace
