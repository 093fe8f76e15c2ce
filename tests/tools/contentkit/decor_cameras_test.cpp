// The kit's check of where a zone's camera shows the hero: not from
// straight above him, not from too near, not through what is drawn
// between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/textures.h"

namespace {

using namespace contentkit;

constexpr float kFall = 100.0f;

// Where the decor's camera of that name stands.
V3 CameraAt(const Decor& decor, const std::string& name)
{
    for (const DecorCamera& c : decor.cameras)
        if (c.name == name)
            return c.position;
    ADD_FAILURE() << decor.code << " has no camera " << name;
    return V3();
}

std::vector<CameraCoverage> Coverage(const Decor& decor, const RayCaster& solid)
{
    return CameraCoverageOf(decor, RayCaster(decor.geometry.Shadowing()), ReachOnFoot(decor, solid, kFall));
}

// A corridor 600 long running north, walled round but for an opening in
// the north wall, its zone, the hero at its south end, and the camera of
// these lines.
CameraCoverage Corridor(const std::string& camera)
{
    test::TempDir dir;
    test::WriteFile(dir / "textures.txt", "texture sand pattern=sand size=32 tile=100\n"
                                          "texture stone pattern=stone size=32 tile=100\n");
    test::WriteFile(dir / "TST.txt", "decor TST place=Test name=Test ground=sable\n"
                                     "ambient Ambient level=0.5\n" +
                                         camera +
                                         "floor from=-100,-300 to=100,300 texture=sand\n"
                                         "wall from=-100,-300 to=-100,300 height=300 thickness=40 texture=stone\n"
                                         "wall from=100,-300 to=100,300 height=300 thickness=40 texture=stone\n"
                                         "wall from=-120,-300 to=120,-300 height=300 thickness=40 texture=stone\n"
                                         "wall from=-120,300 to=-60,300 height=300 thickness=40 texture=stone\n"
                                         "wall from=60,300 to=120,300 height=300 thickness=40 texture=stone\n"
                                         "zone Z01 from=-100,-300 to=100,300 height=400\n"
                                         "place p_hex at=0,-200 facing=0\n");
    const Decor decor = ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
    const std::vector<CameraCoverage> coverage = Coverage(decor, RayCaster(decor.geometry.Solid()));
    return coverage.size() == 1 ? coverage[0] : CameraCoverage{};
}

TEST(DecorCameras, AZoneCameraShowsTheHeroOnlyFromAfarAndWithNothingBetween)
{
    struct Case {
        const char* what;
        const char* camera;
        bool unseen;
    } cases[] = {
        // He walks under it: from above, the top of his head fills the picture.
        {"over the corridor's middle", "camera C01 at=0,-250,0 look=0,-100,-300\n", true},
        {"at its south end, high", "camera C01 at=0,-280,-280 look=0,-100,300\n", true},
        {"beyond its open north end", "camera C01 at=0,-170,450 look=0,-100,0\n", false},
        {"behind its north wall", "camera C01 at=-90,-170,450 look=0,-100,0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CameraCoverage coverage = Corridor(c.camera);
        EXPECT_EQ(coverage.zone, "Z01");
        EXPECT_EQ(coverage.camera, "C01");
        EXPECT_GT(coverage.places, 40);
        EXPECT_EQ(coverage.unseen > 0, c.unseen) << coverage.unseen;
    }
}

// Zones of the demo whose camera once lost the hero where the story walks
// him, with the share of their places it may still miss (near its own
// foot, behind a column he can walk round).
TEST(DecorCameras, TheDemosCamerasShowTheHeroOnTheStorysWays)
{
    struct Case {
        const char* decor;
        const char* zone;
        double unseen;  // at most, of the zone's places
        const char* was;
    } cases[] = {
        {"EP1", "Z01", 0.0, "the corridor in, its camera overhead at its end"},
        {"QGN", "Z01", 0.05, "a column beside the camera, between it and the hall"},
        {"QGN", "Z02", 0.10, "a column between the camera and Nathos's post"},
        {"TME", "Z05", 0.05, "a column between the camera and the ways round it"},
        {"CM2", "Z02", 0.05, "the prison between the camera and the way round it"},
        {"ALE", "Z01", 0.15, "the hero out of sight on the way through the market"},
        {"ALE", "Z14", 0.05, "the hero out of sight on the way through the ruins"},
        {"LOR", "Z01", 0.08, "the hero out of sight on the square"},
        {"LOI", "Z01", 0.02, "the hero out of sight on the square"},
        {"TME", "Z01", 0.08, "the camera over the gate, the pillars between it and the aisle"},
        {"CM3", "Z01", 0.02, "the stores between the camera and the way south"},
        {"SUB", "Z01", 0.20, "the trees between the camera and the ways through"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decor) + " " + c.zone + ", once: " + c.was);
        bool found = false;
        for (const CameraCoverage& z : Coverage(test::SourceDecor(c.decor), test::Solid(c.decor))) {
            if (z.zone != c.zone)
                continue;
            found = true;
            ASSERT_GT(z.places, 0);
            EXPECT_LE(z.unseen, c.unseen * z.places)
                << z.unseen << " of " << z.places << ", the first at " << z.firstUnseen.iC[0] << ","
                << z.firstUnseen.iC[2];
        }
        EXPECT_TRUE(found);
    }
}

// Two characters on an open floor with one wall standing on it, seen by a
// camera that looks midway between them.
TEST(DecorCameras, AFightsCameraFramesBothOnlyWhenBothAreBeforeItAndInSight)
{
    test::TempDir dir;
    test::WriteFile(dir / "textures.txt", "texture sand pattern=sand size=32 tile=100\n"
                                          "texture stone pattern=stone size=32 tile=100\n");
    test::WriteFile(dir / "TST.txt", "decor TST place=Test name=Test ground=sable\n"
                                     "ambient Ambient level=0.5\n"
                                     "camera C01 at=0,-300,-900 look=0,-100,0\n"
                                     "floor from=-1000,-1000 to=1000,1000 texture=sand\n"
                                     "wall from=400,500 to=900,500 height=300 thickness=40 texture=stone\n");
    const Decor decor = ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
    const RayCaster drawn(decor.geometry.Shadowing());
    struct Case {
        const char* what;
        V3 camera, a, b;
        bool framed;
    } cases[] = {
        {"both ahead of it", V3(0, -300, -900), V3(-200, 0, 0), V3(200, 0, 300), true},
        {"one on each side of it", V3(0, -300, -100), V3(-800, 0, 0), V3(800, 0, 0), false},
        {"one far off to the side", V3(0, -300, -900), V3(0, 0, -400), V3(900, 0, -700), false},
        {"one behind the wall", V3(0, -300, -900), V3(-200, 0, 0), V3(650, 0, 800), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CameraFramesBoth(drawn, c.camera, c.a, c.b), c.framed);
    }
}

// Where the story stops the hero for a while, in sight of the camera that
// shows him there.
TEST(DecorCameras, TheCamerasShowTheHeroWhereTheStoryStopsHim)
{
    struct Case {
        const char* decor;
        const char* camera;
        float x, z;
        const char* what;
    } cases[] = {
        {"CMI", "C02", -1150, -557, "at the headquarters' door, in its porch"},
        {"QGN", "C01", -4668, 0, "talking inside the door after a loaded game"},
        {"QGN", "C01", -4860, 274, "talking by the east column"},
        {"QGN", "C01", -5598, 171, "answering by the west column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decor) + " " + c.camera + ": " + c.what);
        const Decor& decor = test::SourceDecor(c.decor);
        EXPECT_TRUE(CameraShows(RayCaster(decor.geometry.Shadowing()), CameraAt(decor, c.camera), V3(c.x, 0, c.z)));
    }
}

// The gorgon's hall, two rows of columns across it: the fight's camera
// (C03, kept for the whole fight) looks midway between the hero and the
// gorgon, and after it C04 follows the hero to the scales and the way
// out. Where the two stand at moments of the story's way through the hall.
TEST(DecorCameras, TheGorgonsHallShowsTheFightAndTheWayOut)
{
    const Decor& decor = test::SourceDecor("PAG");
    const RayCaster drawn(decor.geometry.Shadowing());
    const V3 fight = CameraAt(decor, "C03"), after = CameraAt(decor, "C04");
    struct Fight {
        const char* what;
        float heroX, heroZ, gorgonX, gorgonZ;
    } fights[] = {
        {"he comes in by the door, she at her post", 0, -2176, 0, 1500},
        {"he backs up the hall, she walks west", 136, -1262, -1509, 1398},
        {"half way up", 368, 305, -2239, 1400},
        {"at the stand he lays the shield on", 659, 2263, -2239, 1400},
        {"backing down again", 645, -942, -2229, 1327},
        {"at the stone's rest place", 1009, -1958, -2229, 1327},
        {"up the east side", 1787, -360, -2229, 1327},
        {"behind the column he throws from", 1801, 864, -2229, 1327},
        {"running at her with the sword", -269, 1189, -2229, 1327},
    };
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.what);
        EXPECT_TRUE(CameraFramesBoth(drawn, fight, V3(f.heroX, 0, f.heroZ), V3(f.gorgonX, 0, f.gorgonZ)));
    }
    struct Way {
        const char* what;
        float x, z;
    } ways[] = {
        {"her head lifted from her body", -2161, 1329},
        {"on the way to the scales", -816, 923},
        {"further on", 916, 569},
        {"at the good pan", 2072, 199},
        {"on the platform over the pit", 2077, 1287},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        EXPECT_TRUE(CameraShows(drawn, after, V3(w.x, 0, w.z)));
    }
}

} // namespace
