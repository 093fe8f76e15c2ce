// The meadow of asphodels and the way of light, as mission 4, episode 4
// plays in them: every decor, camera, trigger, placed entity, waypoint,
// state, command, frame, effect, sound, music, dialogue and subject the
// episode's code names (the list in
// tests/fixtures/contentkit/mission4_asphodel_names.txt) is in the built
// data; the souls' waypoints are walks on the ground; and the places the
// story needs within reach are.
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

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission4_asphodel_names.txt",
                           {"camera", "trigger", "entity", "waypoint", "state", "command", "frame", "subject"});
}

TEST(Mission4AsphodelWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 150u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltWorld);
}

// The test itself tells a missing name from a present one.
TEST(Mission4AsphodelWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "AS3"},
                            {"camera", "AS2", "9"},
                            {"trigger", "AS2", "t_barque"},
                            {"waypoint", "ASP", "pp_28asp"},
                            {"entity", "ASP", "p_a44"},
                            {"command", "am1", "Manger"},
                            {"dialogue", "", "4.4.1.2.7"}},
                           test::MissingFromBuiltWorld);
}

// The souls wander over every waypoint of each decor: one graph each, on
// the ground, nothing across its links.
TEST(Mission4AsphodelWorld, TheWaypointsAreWalks)
{
    test::ExpectWaypointsAreWalks("ASP");
    test::ExpectWaypointsAreWalks("AS2");
}

contentkit::V3 Centre(const std::string& code, const std::string& trigger)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
        if (Lower(t.name) == trigger)
            return (t.lo + t.hi) * 0.5f;
    ADD_FAILURE() << code << " has no trigger " << trigger;
    return contentkit::V3();
}

float Apart(const contentkit::V3& a, const contentkit::V3& b)
{
    return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]);
}

// Where the hero must stand for a step of the story, and how near the
// place it names that must be: he stands there, within reach.
struct Reach {
    const char* decor;
    float x, z;
    const char* place;
    float within;
    const char* why;
};

TEST(Mission4AsphodelWorld, WhatTheStoryNeedsIsWithinReach)
{
    // The hero's size, a trigger's, and the hundred more of being "before" one.
    constexpr float kDevant = 25.0f + 20.0f + 100.0f;
    const Reach cases[] = {
        {"ASP", 0, 390, "t_offrande_akheron", kDevant, "laying the offerings, facing north"},
        {"ASP", 0, 390, "t_offrandecristal01", 25 + 6 + 100, "picking up crystal 1 from before the offerings"},
        {"ASP", 0, 390, "t_offrandecristal03", 25 + 6 + 100, "picking up crystal 3"},
        {"ASP", 0, 760, "t_offrandecristal02", 25 + 6 + 100, "picking up crystal 2 from behind the offerings"},
        {"ASP", 600, -250, "t_trou_pierre01", 280, "laying a crystal into hole 1, facing south"},
        {"ASP", 1000, -250, "t_trou_pierre02", 280, "into hole 2"},
        {"ASP", 1400, -250, "t_trou_pierre03", 330, "into hole 3"},
        {"ASP", 250, 700, "t_offrande_akheron", 400, "the chapter's place, near enough for Tiresias to come"},
        {"ASP", 600, 1600, "t_appel_charon", 150, "calling Charon at the jetty's foot"},
        {"ASP", 600, 1850, "t_barque", 200, "the jetty's end by the boat"},
        {"ASP", 600, 1400, "t_sortie_barque", 50, "running off the boat"},
        {"AS2", 1000, 760, "t_cristal_hades", 200, "taking the fourth crystal"},
        {"AS2", 1000, -250, "t_trou_pierre02", 280, "where the way of light leaves the hero"},
        {"AS2", 600, 1600, "t_as2_appel_charon", 150, "calling Charon in the way of light"},
        {"AS2", 600, 1400, "t_as2_sortie_barque", 50, "running off the boat there"},
    };
    for (const Reach& c : cases) {
        SCOPED_TRACE(std::string(c.decor) + ": " + c.why);
        const contentkit::V3 at(c.x, 0, c.z);
        EXPECT_TRUE(test::StandsLevel(c.decor, at));
        const std::string decor = std::string(c.place) == "t_trou_pierre02" ? "ASP" : c.decor;
        EXPECT_LT(Apart(at, Centre(decor, c.place)), c.within);
    }
}

// A soul that stops within 60 of its offering is within 150 of the
// offering place, where the souls eat and the game is lost; where the
// souls come up they stand on the ground, short of it; the two holes
// nearest each other are not both within the hero's reach.
TEST(Mission4AsphodelWorld, TheOfferingsLieAboutTheOfferingPlace)
{
    const contentkit::V3 place = Centre("ASP", "t_offrande_akheron");
    for (const char* offrande : {"t_offrandemiel", "t_offrandevin", "t_offrandeeau", "t_offrandefarine"})
        EXPECT_LT(Apart(Centre("ASP", offrande), place), 150.0f - 60.0f) << offrande;
    for (const char* approche : {"t_ameapproche_01", "t_ameapproche_02", "t_ameapproche_03", "t_ameapproche_04"}) {
        const contentkit::V3 c = Centre("ASP", approche);
        EXPECT_GT(Apart(c, place), 150.0f) << approche << ": the souls come up, not eat";
        EXPECT_TRUE(test::StandsLevel("ASP", contentkit::V3(c.iC[0], 0, c.iC[2]))) << approche;
    }
    EXPECT_GT(Apart(Centre("ASP", "t_trou_pierre01"), Centre("ASP", "t_trou_pierre02")), 2 * 280.0f - 200.0f);
}

// The way of light carries the hero, the souls and the crystals over as
// they stand: the fourth crystal's place is the same in both decors, and
// the ground of "AS2" is under every place of "ASP" the story can leave
// one at.
TEST(Mission4AsphodelWorld, TheWayOfLightKeepsEveryoneWhereHeStands)
{
    EXPECT_LT(Apart(Centre("ASP", "t_cristal_hades"), Centre("AS2", "t_cristal_hades")), 1.0f);
    for (const contentkit::DecorWaypoint& w : test::SourceDecor("ASP").waypoints)
        EXPECT_TRUE(test::StandsLevel("AS2", w.position)) << w.name;
    for (const contentkit::DecorVolume& t : test::SourceDecor("ASP").triggers)
        if (Lower(t.name).rfind("t_trou_pierre", 0) == 0) {
            const contentkit::V3 c = (t.lo + t.hi) * 0.5f;
            EXPECT_TRUE(test::StandsLevel("AS2", contentkit::V3(c.iC[0], 0, c.iC[2] + 170.0f))) << t.name;
        }
}

// In both meadows each zone's camera shows the hero, with nothing drawn
// between, nearly everywhere he walks in its zone: none looks at him from
// behind a wall.
TEST(Mission4AsphodelWorld, EachZonesCameraShowsTheHeroWhereHeWalks)
{
    for (const char* code : {"ASP", "AS2"})
        test::ExpectZoneCamerasShowTheHero(code, test::HeroWalk(code));
}

} // namespace
