// The kit's check of where people walk in a decor: small decors whose
// ground a character can or cannot walk off, and the demo's own decors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/textures.h"

namespace {

namespace fs = std::filesystem;
using namespace contentkit;

// The faults of a decor TST made of these lines, with a camera and light
// of its own.
std::vector<std::string> Faults(const std::string& lines)
{
    test::TempDir dir;
    test::WriteFile(dir / "textures.txt", "texture sand pattern=sand size=32 tile=100\n"
                                          "texture stone pattern=stone size=32 tile=100\n");
    test::WriteFile(dir / "TST.txt", "decor TST place=Test name=Test ground=sable\n"
                                     "ambient Ambient level=0.5\n"
                                     "camera C01 at=0,-150,-250 look=0,-50,100\n" +
                                         lines);
    const Decor decor = ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
    return GroundFaults(decor, RayCaster(decor.geometry.Solid()));
}

// A yard 600 across with a waypoint in its middle; its walls.
const std::string kYard = "floor from=-300,-300 to=300,300 texture=sand\n"
                          "waypoint PP_01 at=0,0\n";
const std::string kNorth = "wall from=-330,300 to=330,300 height=300 thickness=60 texture=stone\n";
const std::string kSouth = "wall from=-330,-300 to=330,-300 height=300 thickness=60 texture=stone\n";
const std::string kWest = "wall from=-300,-300 to=-300,300 height=300 thickness=60 texture=stone\n";
const std::string kEast = "wall from=300,-300 to=300,300 height=300 thickness=60 texture=stone\n";
const std::string kWalls = kNorth + kSouth + kWest + kEast;

TEST(DecorGround, WalkableGroundMustNotReachAnOpenEdge)
{
    struct Case {
        const char* what;
        std::string lines;
        const char* fault;  // in the first fault, or null for none
    } cases[] = {
        {"a yard without walls", kYard, "reaches an open edge"},
        {"a walled yard", kYard + kWalls, nullptr},
        {"a gap in the north wall",
         kYard + kSouth + kWest + kEast + "wall from=-330,300 to=-100,300 height=300 thickness=60 texture=stone\n"
                                          "wall from=100,300 to=330,300 height=300 thickness=60 texture=stone\n",
         "reaches an open edge"},
        {"a door in that gap",
         kYard + kSouth + kWest + kEast + "wall from=-330,300 to=-100,300 height=300 thickness=60 texture=stone\n"
                                          "wall from=100,300 to=330,300 height=300 thickness=60 texture=stone\n"
                                          "door S_TSTABC01 from=-100,250 to=100,300\n",
         nullptr},
        {"walls that are not drawn",
         kYard + "wall from=-300,300 to=300,300 drawn=no\nwall from=-300,-300 to=300,-300 drawn=no\n"
                 "wall from=-300,-300 to=-300,300 drawn=no\nwall from=300,-300 to=300,300 drawn=no\n",
         nullptr},
        // Stepped over: a kerb does not close the ground.
        {"a kerb", kYard + "wall from=-300,300 to=300,300 height=20 thickness=20 texture=stone\n" + kSouth + kWest + kEast,
         "reaches an open edge"},
        // A drop off the yard's edge onto ground below is a walk, not a fall
        // for ever.
        {"a terrace over a walled yard",
         "floor from=-300,-300 to=300,300 texture=sand\n"
         "box at=0,0,0 size=200,100,200 texture=stone\n"
         "waypoint PP_01 at=0,0 y=-100\n" + kWalls,
         nullptr},
        {"a terrace over nothing", "box at=0,0,0 size=200,100,200 texture=stone\nwaypoint PP_01 at=0,0 y=-100\n",
         "reaches an open edge"},
        {"a waypoint over nothing", kYard + kWalls + "waypoint PP_02 at=900,0\n", "PP_02 at 900,0 has no ground"},
        {"a walled yard where one arrives",
         "floor from=-300,-300 to=300,300 texture=sand\n" + kWalls +
             "door S_TSTABC01 from=-290,-290 to=-200,-200 arrival=0,0\n",
         nullptr},
        {"a yard without walls where one arrives",
         "floor from=-300,-300 to=300,300 texture=sand\ndoor S_TSTABC01 from=-290,-290 to=-200,-200 arrival=0,0\n",
         "reaches an open edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = Faults(c.lines);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_FALSE(faults.empty());
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
    }
}

// A character put on a bench stands on it, not at the height he was put.
TEST(DecorGround, CharactersArePlacedOnTheGround)
{
    struct Case {
        const char* what;
        std::string lines;
        bool fault;
    } cases[] = {
        {"on the ground", "place p_abc at=0,0\n", false},
        {"on a bench", "box at=0,0,0 size=40,30,100 texture=stone\nplace p_abc at=0,0\n", true},
        {"on a bench at its height", "box at=0,0,0 size=40,30,100 texture=stone\nplace p_abc at=0,0 y=-30\n", false},
        {"beside a bench", "box at=60,0,0 size=40,30,100 texture=stone\nplace p_abc at=0,0\n", false},
        {"below the ground", "place p_abc at=0,0 y=20\n", true},
        // Objects lie where they are put.
        {"an object on a bench", "box at=0,0,0 size=40,30,100 texture=stone\nplace x_abc at=0,0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = Faults(kYard + kWalls + c.lines);
        EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? "" : faults.front());
    }
}

// The decor TST made of these lines, with a camera and light of its own.
Decor Read(const test::TempDir& dir, const std::string& lines)
{
    test::WriteFile(dir / "textures.txt", "texture sand pattern=sand size=32 tile=100\n"
                                          "texture stone pattern=stone size=32 tile=100\n");
    test::WriteFile(dir / "TST.txt", "decor TST place=Test name=Test ground=sable\n"
                                     "ambient Ambient level=0.5\n"
                                     "camera C01 at=0,-150,-250 look=0,-50,100\n" +
                                         lines);
    return ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
}

// A walk that takes no step down deeper than a fall meets the drops where
// one would fall, and lands below them; steps and parapets make none.
TEST(DecorGround, AFallIsADropOffAnEdgeOntoGroundFarBelow)
{
    const std::string terrace = "floor from=-300,-300 to=300,300 texture=sand\n"
                                "box at=0,0,0 size=210,200,210 texture=stone\n"
                                "waypoint PP_01 at=0,0 y=-200\n" +
                                kWalls;
    const std::string parapet = "wall from=-105,-105 to=105,-105 y=-200 height=90 thickness=10 texture=stone\n"
                                "wall from=-105,105 to=105,105 y=-200 height=90 thickness=10 texture=stone\n"
                                "wall from=-105,-105 to=-105,105 y=-200 height=90 thickness=10 texture=stone\n"
                                "wall from=105,-105 to=105,105 y=-200 height=90 thickness=10 texture=stone\n";
    struct Case {
        const char* what;
        std::string lines;
        bool drops, yard;  // drops met; the yard's ground reached on foot
    } cases[] = {
        {"a terrace with open edges", terrace, true, false},
        {"a terrace with a parapet", terrace + parapet, false, false},
        {"steps down from the terrace", terrace + "steps from=-105,105 to=95,290 rise=200 count=8 toward=-z texture=stone\n",
         true, true},
        {"a kerb in the yard", kYard + kWalls + "wall from=-300,100 to=300,100 height=30 thickness=20 texture=stone\n",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const Decor decor = Read(dir, c.lines);
        const GroundReach reach = ReachOnFoot(decor, RayCaster(decor.geometry.Solid()), 100.0f);
        EXPECT_EQ(!reach.drops.empty(), c.drops);
        for (const GroundDrop& d : reach.drops) {
            EXPECT_GT(d.landing.iC[1] - d.edge.iC[1], 100.0f);
            EXPECT_NEAR(d.landing.iC[1], 0.0f, 1.0f);
        }
        const bool yard = std::any_of(reach.places.begin(), reach.places.end(),
                                      [](const V3& p) { return std::fabs(p.iC[1]) < 1.0f; });
        EXPECT_EQ(yard, c.yard);
    }
}

// A face lying on the walk's own grid stops it as one between the grid's
// points does: the walk does not slip into a box whose sides it meets
// exactly where a step ends.
TEST(DecorGround, AShapeOnTheWalksGridIsNotWalkedInto)
{
    test::TempDir dir;
    const Decor decor = Read(dir, "floor from=-300,-300 to=300,300 texture=sand\n"
                                  "box at=0,0,0 size=200,100,200 texture=stone\n"
                                  "waypoint PP_01 at=-250,0\n" +
                                      kWalls);
    const RayCaster solid(decor.geometry.Solid());
    EXPECT_TRUE(GroundFaults(decor, solid).empty());
    const GroundReach reach = ReachOnFoot(decor, solid, 100.0f);
    EXPECT_FALSE(reach.places.empty());
    for (const V3& p : reach.places)
        EXPECT_FALSE(std::fabs(p.iC[0]) < 100.0f && std::fabs(p.iC[2]) < 100.0f && p.iC[1] > -50.0f)
            << p.iC[0] << "," << p.iC[2];
}

// Every decor of the demo data: the kit refuses one with faults, and the
// later missions' decors are held to it as well.
TEST(DecorGround, NoDemoDecorLetsOneWalkOffItsGround)
{
    const fs::path content = test::SourcePath("content");
    const auto library = ReadTextureLibrary(content / "textures.txt");
    int decors = 0;
    for (const auto& entry : fs::directory_iterator(content / "decors")) {
        // The parts several decors share are read by those decors.
        if (entry.path().extension() != ".txt")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Decor decor = ReadDecor(entry.path(), library);
        for (const std::string& fault : GroundFaults(decor, RayCaster(decor.geometry.Solid())))
            ADD_FAILURE() << fault;
        ++decors;
    }
    EXPECT_GE(decors, 11);
}

} // namespace
