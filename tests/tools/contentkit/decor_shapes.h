// A demo decor's solid shapes as the kit reads them from its source, and
// whether one stands at a point of it.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/textures.h"

namespace test {

inline const std::filesystem::path& ContentRoot()
{
    static const std::filesystem::path root = SourcePath("content");
    return root;
}

inline const contentkit::Decor& SourceDecor(const std::string& code)
{
    static std::map<std::string, std::unique_ptr<contentkit::Decor>> decors;
    auto& decor = decors[code];
    if (!decor)
        decor = std::make_unique<contentkit::Decor>(
            contentkit::ReadDecor(ContentRoot() / "decors" / (code + ".txt"),
                                  contentkit::ReadTextureLibrary(ContentRoot() / "textures.txt")));
    return *decor;
}

inline const contentkit::RayCaster& Solid(const std::string& code)
{
    static std::map<std::string, std::unique_ptr<contentkit::RayCaster>> solids;
    auto& solid = solids[code];
    if (!solid)
        solid = std::make_unique<contentkit::RayCaster>(SourceDecor(code).geometry.Solid());
    return *solid;
}

// The shapes that are drawn: what a camera sees past.
inline const contentkit::RayCaster& Drawn(const std::string& code)
{
    static std::map<std::string, std::unique_ptr<contentkit::RayCaster>> drawn;
    auto& d = drawn[code];
    if (!d)
        d = std::make_unique<contentkit::RayCaster>(SourceDecor(code).geometry.Shadowing());
    return *d;
}

// Where the decor's camera of that number stands.
inline contentkit::V3 Camera(const std::string& code, int number)
{
    for (const contentkit::DecorCamera& c : SourceDecor(code).cameras)
        if (c.number == number)
            return c.position;
    ADD_FAILURE() << code << " has no camera " << number;
    return contentkit::V3();
}

// Whether one stands at `at` (x and z, feet at y): ground facing up just
// under the feet, and nothing solid from the feet to a head 170 above.
inline bool Standable(const std::string& code, const contentkit::V3& at)
{
    const contentkit::RayCaster& solid = Solid(code);
    float t = 0;
    int triangle = 0;
    const contentkit::V3 knee(at.iC[0], at.iC[1] - 40.0f, at.iC[2]);
    if (!solid.Cast(knee, contentkit::V3(0, 1, 0), 0.0f, 80.0f, t, triangle) || solid.At(triangle).normal.iC[1] >= 0)
        return false;
    const contentkit::V3 feet(at.iC[0], knee.iC[1] + t - 1.0f, at.iC[2]);
    return !solid.Blocked(feet, feet + contentkit::V3(0, -170.0f, 0));
}

// Whether a figure put at `at` stands on level ground there, its feet on
// it all round within `radius`: one put across the edge of a step finds no
// ground under him and falls.
inline bool StandsLevel(const std::string& code, const contentkit::V3& at, float radius = 30.0f)
{
    using V3 = contentkit::V3;
    const contentkit::RayCaster& solid = Solid(code);
    float lo = 1e30f, hi = -1e30f;
    for (const V3& d : {V3(0, 0, 0), V3(radius, 0, 0), V3(-radius, 0, 0), V3(0, 0, radius), V3(0, 0, -radius)}) {
        const V3 p = at + d;
        float t = 0;
        int triangle = 0;
        const V3 knee(p.iC[0], p.iC[1] - 40.0f, p.iC[2]);
        if (!solid.Cast(knee, V3(0, 1, 0), 0.0f, 80.0f, t, triangle))
            return false;
        lo = std::min(lo, knee.iC[1] + t);
        hi = std::max(hi, knee.iC[1] + t);
    }
    return Standable(code, at) && hi - lo < 5.0f;
}

// A decor's waypoints form one graph, or one more for each name in
// `apart` (a walk of its own up on a wall, which nobody leaves on foot);
// each stands level on the ground, and each link is a walk with nothing
// across it at a body's height, along its middle and a body's half-width
// to either side.
inline void ExpectWaypointsAreWalks(const std::string& code, const std::vector<std::string>& apart = {})
{
    using V3 = contentkit::V3;
    SCOPED_TRACE(code);
    const contentkit::Decor& d = SourceDecor(code);
    ASSERT_GT(d.waypoints.size(), 5u);
    std::map<std::string, std::vector<std::string>> links;
    for (const contentkit::DecorWaypoint& w : d.waypoints)
        for (const std::string& l : w.links) {
            links[w.name].push_back(l);
            links[l].push_back(w.name);
        }
    std::set<std::string> seen;
    std::vector<std::string> roots{d.waypoints.front().name};
    roots.insert(roots.end(), apart.begin(), apart.end());
    for (const std::string& root : roots) {
        EXPECT_TRUE(seen.insert(root).second) << root << " is not apart from the graphs before it";
        std::queue<std::string> next;
        next.push(root);
        while (!next.empty()) {
            for (const std::string& l : links[next.front()])
                if (seen.insert(l).second)
                    next.push(l);
            next.pop();
        }
    }
    EXPECT_EQ(seen.size(), d.waypoints.size());
    const contentkit::RayCaster& solid = Solid(code);
    for (const contentkit::DecorWaypoint& w : d.waypoints) {
        EXPECT_TRUE(StandsLevel(code, w.position)) << w.name;
        for (const std::string& l : w.links) {
            const auto other = std::find_if(d.waypoints.begin(), d.waypoints.end(),
                                            [&](const contentkit::DecorWaypoint& o) { return o.name == l; });
            ASSERT_NE(other, d.waypoints.end()) << w.name << " - " << l;
            const V3 a = w.position + V3(0, -100.0f, 0), b = other->position + V3(0, -100.0f, 0);
            const float flat = std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]);
            for (const float side : {-30.0f, 0.0f, 30.0f}) {
                const V3 across = V3(b.iC[2] - a.iC[2], 0, a.iC[0] - b.iC[0]) * (side / flat);
                EXPECT_FALSE(solid.Blocked(a + across, b + across)) << w.name << " - " << l;
            }
        }
    }
}

// Every place of the decor's ground the hero reaches on foot from where
// it puts him, with the decor's own people and waypoints out of the way;
// a fall off an edge on the way fails the test.
inline std::vector<contentkit::V3> HeroWalk(const std::string& code)
{
    contentkit::Decor decor = SourceDecor(code);
    contentkit::DecorPlacement walker;
    walker.name = "p_hex";
    for (const contentkit::DecorPlacement& p : decor.placements)
        if (p.name == walker.name)
            walker.position = p.position;
    decor.placements.clear();
    decor.waypoints.clear();
    decor.placements.push_back(walker);
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, Solid(code), 100.0f);
    EXPECT_TRUE(reach.drops.empty()) << code << ": a fall off " << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[0])
                                     << "," << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[2]);
    return reach.places;
}

// Each zone's camera shows the hero, from afar and with nothing drawn
// between, nearly everywhere he walks in its zone.
inline void ExpectZoneCamerasShowTheHero(const std::string& code, const std::vector<contentkit::V3>& places)
{
    SCOPED_TRACE(code);
    const contentkit::Decor& d = SourceDecor(code);
    contentkit::GroundReach reach;
    reach.places = places;
    const contentkit::RayCaster drawn(d.geometry.Shadowing());
    const std::vector<contentkit::CameraCoverage> coverage = contentkit::CameraCoverageOf(d, drawn, reach);
    EXPECT_EQ(coverage.size(), d.zones.size());
    for (const contentkit::CameraCoverage& c : coverage) {
        EXPECT_GT(c.places, 0) << c.zone << " holds no place the hero walks to";
        EXPECT_LE(c.unseen * 10, c.places) << c.zone << " from " << c.camera << ": " << c.unseen << " of " << c.places
                                           << " unseen, the first at " << c.firstUnseen.iC[0] << ","
                                           << c.firstUnseen.iC[2];
    }
}

} // namespace test
