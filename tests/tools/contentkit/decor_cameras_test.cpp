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
        {"QGN", "Z02", 0.10, "a column between the camera and Nathos's post"},
        {"TME", "Z05", 0.05, "a column between the camera and the ways round it"},
        {"CM2", "Z02", 0.05, "the prison between the camera and the way round it"},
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

} // namespace
