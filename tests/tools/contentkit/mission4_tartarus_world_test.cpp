// Tartarus as mission 4, episode 3 plays in it: every decor, camera,
// trigger, waypoint and placed entity, every state, command and frame,
// every effect, sound, music, dialogue, subject and line the episode's
// code names (the list in
// tests/fixtures/contentkit/mission4_tartarus_names.txt) is in the built
// data; the walks are on the ground; and what the hero must reach is
// within his reach from where the code leaves him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"

namespace {

using test::Lower;
using test::Name;
using V3 = contentkit::V3;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission4_tartarus_names.txt",
                           {"camera", "trigger", "entity", "waypoint", "subject", "state", "command", "frame"});
}

const contentkit::Decor& Tartarus() { return test::SourceDecor("TAR"); }

bool HasWaypoint(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorWaypoint& w : test::SourceDecor(code).waypoints)
        if (w.name == name)
            return true;
    return false;
}

std::string Missing(const Name& n)
{
    if (n.kind == "waypoint")
        return HasWaypoint(n.scope, n.name) ? "" : "no such waypoint";
    return test::MissingFromBuiltWorld(n);
}

TEST(Mission4TartarusWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 80u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission4TartarusWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"camera", "TAR", "12"},
                            {"trigger", "TAR", "t_her_cer"},
                            {"entity", "TAR", "p_cer"},
                            {"waypoint", "TAR", "PP_99"},
                            {"command", "sis", "Roule"},
                            {"dialogue", "", "4.3.1.12.16"},
                            {"subject", "offered", "4.3.1.6.6"}},
                           Missing);
}

// One walk over the pit, each waypoint on level ground.
TEST(Mission4TartarusWorld, TheWaypointsAreWalks) { test::ExpectWaypointsAreWalks("TAR"); }

const contentkit::DecorVolume& Trigger(const std::string& name)
{
    for (const contentkit::DecorVolume& t : Tartarus().triggers)
        if (Lower(t.name) == name)
            return t;
    ADD_FAILURE() << "no trigger " << name;
    static const contentkit::DecorVolume none;
    return none;
}

V3 Centre(const contentkit::DecorVolume& t)
{
    return V3((t.lo.iC[0] + t.hi.iC[0]) / 2, std::max(t.lo.iC[1], t.hi.iC[1]), (t.lo.iC[2] + t.hi.iC[2]) / 2);
}

bool Inside(const contentkit::DecorVolume& t, const V3& p)
{
    for (int a = 0; a < 3; ++a)
        if (p.iC[a] < std::min(t.lo.iC[a], t.hi.iC[a]) || p.iC[a] > std::max(t.lo.iC[a], t.hi.iC[a]))
            return false;
    return true;
}

V3 Placed(const std::string& name, float* facing = nullptr)
{
    for (const contentkit::DecorPlacement& p : Tartarus().placements)
        if (p.name == name) {
            if (facing != nullptr)
                *facing = p.facing;
            return p.position;
        }
    ADD_FAILURE() << "no placement " << name;
    return V3();
}

V3 Waypoint(const std::string& name)
{
    for (const contentkit::DecorWaypoint& w : Tartarus().waypoints)
        if (w.name == name)
            return w.position;
    ADD_FAILURE() << "no waypoint " << name;
    return V3();
}

float Apart(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

// Within a figure's reach of another: both sizes and 100.
constexpr float kReach = 25.0f + 25.0f + 100.0f;

// Where the code stops the hero, the one he deals with must be within
// reach (a word or a gift), or within 300 for Prometheus' blood.
TEST(Mission4TartarusWorld, WhatTheHeroDealsWithIsWithinReach)
{
    // Before Tantalus, where the hero walks when he comes near.
    EXPECT_LT(Apart(Centre(Trigger("t_apparitionobj")), Placed("p_tan")), kReach);
    EXPECT_TRUE(test::StandsLevel("TAR", Centre(Trigger("t_apparitionobj"))));
    // The honey pot, picked up only here, lies on open ground by him.
    EXPECT_TRUE(test::StandsLevel("TAR", Placed("x_pom")));
    EXPECT_LT(Apart(Placed("x_pom"), Placed("p_tan")), 500.0f);
    // Where the hero takes the blood, facing Prometheus.
    EXPECT_LT(Apart(Waypoint("PP_21"), Placed("p_pro")), 300.0f);
    // The pile: the hero stands before it, on level ground.
    const V3 pile = Centre(Trigger("t_pierre"));
    EXPECT_LT(Apart(pile, Placed("x_pierre_fixe")), 10.0f);
    EXPECT_TRUE(test::StandsLevel("TAR", pile + V3(0, 0, -90)));
    // The barrel: one stands inside its trigger, by the barrel.
    const contentkit::DecorVolume& tonneau = Trigger("t_dan_tonneau");
    const V3 auTonneau(Centre(tonneau).iC[0], 0, tonneau.lo.iC[2] + 40);
    EXPECT_TRUE(Inside(tonneau, auTonneau + V3(0, -10, 0)));
    EXPECT_TRUE(test::StandsLevel("TAR", auTonneau));
    // The landing and the flute's trigger are ground.
    EXPECT_TRUE(test::StandsLevel("TAR", Centre(Trigger("t_tar_barque_charon"))));
    EXPECT_TRUE(test::StandsLevel("TAR", Centre(Trigger("t_tar_flute_charon"))));
    // The rock's return at the slope's top, and Sisyphus' place.
    EXPECT_TRUE(test::StandsLevel("TAR", Centre(Trigger("t_rcs_revient")), 60.0f));
    EXPECT_LT(Apart(Centre(Trigger("t_sis")), Placed("p_sis")), 10.0f);
    // Merops stands in the ground he leaves the hero in, and the hero can
    // walk out of it.
    EXPECT_TRUE(Inside(Trigger("t_merops_disparait"), Placed("p_mer") + V3(0, -10, 0)));
    EXPECT_LT(Apart(Centre(Trigger("t_mer_tar")), Placed("p_mer")), 10.0f);
    // The chapter before the Danaid puts the hero 500 west and 500 north of
    // her trigger.
    EXPECT_TRUE(test::StandsLevel("TAR", Centre(Trigger("t_devant_dan")) + V3(-500, 0, 500)));
}

// A stone thrown from the pile toward Prometheus flies through the eagle's
// zone (the throw carries it 600 ahead, 180 up at its highest).
TEST(Mission4TartarusWorld, AStoneThrownFromThePileCrossesTheEaglesZone)
{
    const contentkit::DecorVolume& aigle = Trigger("t_aigle");
    const V3 depart = Centre(Trigger("t_pierre")) + V3(0, 0, -60);
    bool traverse = false;
    for (int k = 0; k <= 30; ++k) {
        const float t = float(k) / 30.0f;
        traverse = traverse || Inside(aigle, depart + V3(0, -100 - 180 * std::sin(3.14159f * t), 600 * t));
    }
    EXPECT_TRUE(traverse);
    EXPECT_TRUE(Inside(aigle, Placed("p_aig") + V3(0, -10, 0))) << "the eagle in its zone";
}

// The Danaid stands side on to her barrel: the hero can fill his
// container, and she is not in his way.
TEST(Mission4TartarusWorld, TheDanaidDoesNotFaceHerBarrel)
{
    float facing = 0;
    const V3 danaide = Placed("p_dan", &facing);
    const V3 tonneau = Centre(Trigger("t_dan_tonneau"));
    const float vers = std::atan2(tonneau.iC[0] - danaide.iC[0], tonneau.iC[2] - danaide.iC[2]) * 180.0f / 3.14159f;
    float ecart = std::fabs(std::remainder(vers - facing, 360.0f));
    EXPECT_GT(ecart, 80.0f);
}

} // namespace
