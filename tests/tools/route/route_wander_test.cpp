#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/route/route_wander.h"

namespace {

using Keys = std::set<std::string>;

std::vector<Keys> Play(unsigned seed, long frames, bool choosing)
{
    route::Wanderer wanderer(seed);
    std::vector<Keys> played;
    for (long i = 0; i < frames; ++i)
        played.push_back(wanderer.Frame(choosing));
    return played;
}

TEST(RouteWander, OneSeedPlaysTheSameKeysAndAnotherOtherKeys)
{
    EXPECT_EQ(Play(7, 5000, false), Play(7, 5000, false));
    EXPECT_NE(Play(7, 5000, false), Play(8, 5000, false));
}

// In play it walks, runs, turns, backs and acts, and lets go between; at the
// subject list it only moves down it, picks or leaves, a tap at a time.
TEST(RouteWander, PressesOnlyThePlayersKeysAndLetsGoBetween)
{
    const Keys inPlay{"key:up", "key:down", "key:left", "key:right", "key:shift", "space", "enter"};
    const Keys atList{"key:down", "space", "escape"};
    for (const bool choosing : {false, true}) {
        const std::vector<Keys> played = Play(3, 20000, choosing);
        Keys seen;
        long released = 0, longest = 0, run = 0;
        for (const Keys& keys : played) {
            seen.insert(keys.begin(), keys.end());
            released += keys.empty();
            run = keys.empty() ? 0 : run + 1;
            longest = std::max(longest, run);
            if (choosing) {
                EXPECT_LE(keys.size(), 1u);
            }
        }
        EXPECT_EQ(seen, choosing ? atList : inPlay);
        EXPECT_GT(released, 0);
        if (choosing) {
            EXPECT_LE(longest, 2);
        }
    }
}

} // namespace
