// Decors that share a part of their description (two states of one place):
// each reads the shared part's shapes, cameras, zones and waypoints in its
// own textures; a broken part is named with its line; the kit rebuilds
// both when the part changes. And shapes only drawn (solid=no), which
// neither are walked on nor close the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/fixtures.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/textures.h"

namespace {

namespace fs = std::filesystem;
using namespace contentkit;

// The parent folder is made first because the tests write into decors/ and content/ folders that a
// fresh temporary directory does not have yet.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    test::WriteFile(file, text);
}

const std::string kPart = "floor from=-300,-300 to=300,300 texture=sol\n"
                          "wall from=-330,300 to=330,300 height=300 thickness=60 texture=mur\n"
                          "wall from=-330,-300 to=330,-300 height=300 thickness=60 texture=mur\n"
                          "wall from=-300,-300 to=-300,300 height=300 thickness=60 texture=mur\n"
                          "wall from=300,-300 to=300,300 height=300 thickness=60 texture=mur\n"
                          "camera C04 at=0,-150,-250 look=0,-50,100\n"
                          "zone Z04 from=-300,-300 to=300,300\n"
                          "waypoint PP_01 at=0,0 links=PP_02\n"
                          "waypoint PP_02 at=100,100 links=PP_01\n";

// Decor CODE with its own look, including the part.
std::string DecorText(const std::string& code, const std::string& colour)
{
    return "decor " + code + " place=Test name=" + code + " ground=sable\n"
           "ambient Ambient level=0.5\n"
           "sun L01 direction=0.3,0.9,0.2 intensity=0.6\n"
           "shadowmap 32\n"
           "texture sol pattern=sand size=32 colour=" + colour + " tile=100\n"
           "texture mur pattern=stone size=32 tile=100\n"
           "include village\n";
}

// A library, the part and two decors around it. AAA has red sand and a trigger of its own, BBB
// blue sand and no trigger, so a mix-up between the two shows in either direction.
void SharedContent(const fs::path& root)
{
    Write(root / "textures.txt", "texture stone pattern=stone size=32 tile=100\n");
    Write(root / "decors" / "village.inc", kPart);
    Write(root / "decors" / "AAA.txt", DecorText("AAA", "#ff0000") + "trigger T_aaa from=-50,-50 to=50,50\n");
    Write(root / "decors" / "BBB.txt", DecorText("BBB", "#0000ff"));
}

Decor Read(const fs::path& root, const std::string& code)
{
    return ReadDecor(root / "decors" / (code + ".txt"), ReadTextureLibrary(root / "textures.txt"));
}

TEST(DecorInclude, TwoDecorsShareAPartInTheirOwnTextures)
{
    test::TempDir dir;
    SharedContent(dir.path());
    const Decor a = Read(dir.path(), "AAA"), b = Read(dir.path(), "BBB");
    // Both decors get their shapes from the part alone, so the triangle counts must match;
    // positions are not compared.
    EXPECT_EQ(a.geometry.Solid().size(), b.geometry.Solid().size());
    // An ASSERT, because the element is indexed below and an empty list would be read out of
    // bounds.
    ASSERT_EQ(a.cameras.size(), 1u);
    ASSERT_EQ(b.cameras.size(), 1u);
    EXPECT_EQ(a.cameras[0].number, 4);
    EXPECT_EQ(b.cameras[0].number, 4);
    EXPECT_EQ(a.zones.size(), 1u);
    EXPECT_EQ(b.zones.size(), 1u);
    EXPECT_EQ(a.waypoints.size(), 2u);
    EXPECT_EQ(b.waypoints.size(), 2u);
    // Each decor's own triggers stay its own.
    EXPECT_EQ(a.triggers.size(), 1u);
    EXPECT_TRUE(b.triggers.empty());
    // The floor wears each decor's "sol".
    const auto floorColour = [](const Decor& d) {
        // Only the red component is returned: #ff0000 gives 255 and #0000ff gives 0, enough to
        // tell the two decors apart.
        for (const TextureSpec& t : d.textures)
            if (t.name == "sol")
                return t.colour.x;
        // A decor without a sol texture gives -1, which matches neither expected value, so the
        // absence fails the test too.
        return -1.0;
    };
    EXPECT_EQ(floorColour(a), 255.0);
    EXPECT_EQ(floorColour(b), 0.0);
    // The part is an input of both decors.
    for (const char* code : {"AAA", "BBB"}) {
        const std::vector<fs::path> inputs = DecorInputs(dir / "decors" / (std::string(code) + ".txt"));
        // Paths compare by their text, so the part has to be listed under the same spelling as the
        // one built here.
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), dir / "decors" / "village.inc"), inputs.end()) << code;
    }
}

TEST(DecorInclude, ABrokenPartIsNamedWithItsLine)
{
    // Each case gives the full text of the decor and of the part, and the piece of the error that
    // names the file, the line and the cause.
    struct Case {
        const char* what;
        std::string decor, part;
        const char* message;
    } cases[] = {
        {"a part that is not there", DecorText("AAA", "#ff0000") + "include ailleurs\n", kPart,
         "AAA.txt:8: no shared part ailleurs.inc"},
        {"a part describing a decor", DecorText("AAA", "#ff0000"), "decor ZZZ place=Test name=Z ground=sable\n" + kPart,
         "village.inc:1: a shared part holds no \"decor\" statement"},
        {"a part including another", DecorText("AAA", "#ff0000"), kPart + "include village\n",
         "village.inc:10: a shared part holds no \"include\" statement"},
        {"a texture the decor does not name", DecorText("AAA", "#ff0000"), kPart + "box at=0,0,0 size=10,10,10 texture=toit\n",
         "village.inc:10: no texture toit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        // Writes the valid set first, for the texture library; the two files under test are then
        // overwritten with the case's texts.
        SharedContent(dir.path());
        Write(dir / "decors" / "AAA.txt", c.decor);
        Write(dir / "decors" / "village.inc", c.part);
        try {
            // The result is dropped: the read must throw, and the next line is reached only when
            // it did not.
            Read(dir.path(), "AAA");
            ADD_FAILURE() << "read without an error";
        } catch (const std::exception& e) {
            // A substring search, so a folder in front of the file name does not matter.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(DecorInclude, TheKitRebuildsEveryDecorOfAChangedPart)
{
    test::TempDir dir;
    SharedContent(dir / "content");
    const auto kit = [&] {
        // The error stream is merged into the output, so r.out holds whatever the program prints.
        // Both runs share one output folder, which lets the second build on the first.
        const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " " + (dir / "content").string() +
                                            " " + (dir / "out").string() + " -j2 2>&1");
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return r.out;
    };
    const std::string first = kit();
    // Names starting with Mesh are looked up under Objets3D, the others under WarpZbuf, so
    // wAAA04.kvf is sought in stage/WarpZbuf/WarpZbuf. The 04 is the number of the part's camera
    // C04.
    for (const char* made : {"Mesh_col/col_AAA.db", "Mesh_col/col_BBB.db", "WarpZbuf/wAAA04.kvf", "WarpZbuf/wBBB04.kvf"})
        EXPECT_TRUE(fs::exists(dir / "out" / ".contentkit" / "stage" / (std::string(made).rfind("Mesh", 0) == 0 ? "Objets3D" : "WarpZbuf") / made))
            << made;
    // The part is no decor of its own.
    EXPECT_EQ(first.find("decor village"), std::string::npos) << first;
    // Only the part changes here; the texts of AAA and BBB stay as they were, so their rebuild can
    // come only from the include.
    Write(dir / "content" / "decors" / "village.inc", kPart + "box at=0,0,0 size=40,40,40 texture=mur\n");
    const std::string again = kit();
    EXPECT_NE(again.find("contentkit: decor AAA"), std::string::npos) << again;
    EXPECT_NE(again.find("contentkit: decor BBB"), std::string::npos) << again;
}

// solid=no: drawn, but neither walked on nor bumped into; an unseen wall
// (drawn=no) the other way round.
TEST(DecorShapes, ShapesOnlyDrawnAreNotSolid)
{
    test::TempDir dir;
    Write(dir / "textures.txt", "texture stone pattern=stone size=32 tile=100\n");
    // The floor ends at z 300 while the cases put their shape around z 2000, so a triangle far out
    // can belong only to that shape.
    const std::string head = "decor TST place=Test name=Test ground=sable\nambient Ambient level=0.5\n"
                             "camera C01 at=0,-150,-250 look=0,-50,100\n"
                             "floor from=-300,-300 to=300,300 texture=stone\nwaypoint PP_01 at=0,0\n";
    struct Case {
        const char* what;
        std::string shape;
        bool solid, drawn;
    } cases[] = {
        {"a box", "box at=0,0,2000 size=400,300,400 texture=stone", true, true},
        {"a box only drawn", "box at=0,0,2000 size=400,300,400 texture=stone solid=no", false, true},
        {"a pillar only drawn", "pillar at=0,2000 radius=50 height=300 texture=stone solid=no", false, true},
        {"a wall only drawn", "wall from=-100,2000 to=100,2000 height=300 texture=stone solid=no", false, true},
        {"an unseen wall", "wall from=-100,2000 to=100,2000 height=300 drawn=no", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(dir / "TST.txt", head + c.shape + "\n");
        const Decor d = ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
        // The first corner is enough: 1500 lies well between the floor's edge and the shape.
        const auto far = [](const Triangle& t) { return t.p[0].iC[2] > 1500.0f; };
        EXPECT_EQ(std::any_of(d.geometry.Solid().begin(), d.geometry.Solid().end(), far), c.solid);
        EXPECT_EQ(std::any_of(d.geometry.Picture().begin(), d.geometry.Picture().end(), far), c.drawn);
    }
    // A wall only drawn does not close the ground; neither drawn nor solid is nothing.
    Write(dir / "TST.txt", head + "wall from=-330,300 to=330,300 texture=stone solid=no\n"
                                  "wall from=-330,-300 to=330,-300 texture=stone\n"
                                  "wall from=-300,-300 to=-300,300 texture=stone\n"
                                  "wall from=300,-300 to=300,300 texture=stone\n");
    // Three walls are solid and the one along z 300 is not, so the ground stays open on that side.
    const Decor open = ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt"));
    const std::vector<std::string> faults = GroundFaults(open, RayCaster(open.geometry.Solid()));
    // Must stop here when there is no fault, since front() of an empty vector is undefined.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("open edge"), std::string::npos) << faults.front();
    Write(dir / "TST.txt", head + "wall from=-100,2000 to=100,2000 solid=no drawn=no\n");
    EXPECT_THROW(ReadDecor(dir / "TST.txt", ReadTextureLibrary(dir / "textures.txt")), std::exception);
}

} // namespace
