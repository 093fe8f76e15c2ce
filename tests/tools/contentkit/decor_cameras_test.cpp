// The kit's check that a zone's camera shows the hero wherever he walks in
// the zone: not from straight above him, not from too near, not through a
// wall.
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

std::vector<std::string> Faults(const Decor& decor, const RayCaster& solid)
{
    return CameraFaults(decor, solid, ReachOnFoot(decor, solid, kFall));
}

// A corridor 600 long running north, walled round, its zone, the hero at
// its south end, and the camera of these lines.
std::vector<std::string> CorridorFaults(const std::string& camera)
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
    return Faults(decor, RayCaster(decor.geometry.Solid()));
}

TEST(DecorCameras, AZoneCameraMustShowTheHeroWhereverHeWalks)
{
    struct Case {
        const char* what;
        const char* camera;
        bool fault;
    } cases[] = {
        // He walks under it: from above, the top of his head fills the picture.
        {"a camera over the corridor's middle", "camera C01 at=0,-250,0 look=0,-100,-300\n", true},
        {"a camera beyond the corridor's open north end", "camera C01 at=0,-170,450 look=0,-100,0\n", false},
        {"a camera behind its north wall", "camera C01 at=-90,-170,450 look=0,-100,0\n", true},
        {"a camera at its south end, high", "camera C01 at=0,-280,-280 look=0,-100,300\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = CorridorFaults(c.camera);
        EXPECT_EQ(!faults.empty(), c.fault);
        for (const std::string& fault : faults)
            EXPECT_EQ(fault.rfind("Z01: C01 does not show the hero at ", 0), 0u) << fault;
    }
}

// The corridor into the trident room: its camera looks in from the hall.
TEST(DecorCameras, TheTridentRoomsCorridorShowsTheHero)
{
    for (const std::string& fault : Faults(test::SourceDecor("EP1"), test::Solid("EP1")))
        EXPECT_NE(fault.rfind("Z01:", 0), 0u) << fault;
}

} // namespace
