// The kit on a small content folder of its own: two runs give the same
// bytes whatever the number of processes, a second run builds nothing, and
// a changed source rebuilds only the unit it feeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/db_file.h"
#include "media/kvf6/kvf6.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/depth_check.h"
#include "tools/contentkit/kit.h"

namespace {

namespace fs = std::filesystem;

// Makes the missing parent folders first, so a source can go straight into a subfolder of an empty
// content root. The tests also call it a second time on the same path to replace a source between
// runs.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    test::WriteFile(file, text);
}

// The decor, the tune and the sound match the 3 units that the incremental test counts in the
// kit's output, so a source added here changes those expected lines.
void SmallContent(const fs::path& root)
{
    Write(root / "textures.txt", "texture sand pattern=sand size=32 tile=100\n"
                                 "texture stone pattern=stone size=32 tile=100\n");
    // The code TST and camera C01 come back in the built names the tests look up, such as
    // wTST01.kvf and col_TST.db; rename them together.
    Write(root / "decors" / "TST.txt", "decor TST place=Test name=Test ground=sable\n"
                                       "ambient Ambient level=0.5\n"
                                       "sun L01 direction=0.3,0.9,0.2 intensity=0.6\n"
                                       "shadowmap 32\n"
                                       "floor from=-300,-300 to=300,300 texture=sand\n"
                                       "box at=0,0,100 size=100,100,100 texture=stone\n"
                                       "camera C01 at=0,-150,-250 look=0,-50,100\n"
                                       "zone Z01 from=-300,-300 to=300,300\n");
    Write(root / "music" / "tune.txt", "tempo 120\nvoice a flute\nnotes c5:1 e5:1 g5:2\n");
    Write(root / "sounds" / "blip.txt", "length 0.1\ntone freq=800 to=1200\n");
}

// Keys are paths relative to the root, with forward slashes, so the maps of two output folders can
// be compared directly: a file missing on one side counts as a difference just as changed bytes
// do. The stamps are left out of the comparison.
std::map<std::string, std::vector<std::uint8_t>> Files(const fs::path& root)
{
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().string().find("/.contentkit/stamps/") == std::string::npos)
            files[fs::relative(e.path(), root).generic_string()] = test::ReadFile(e.path());
    return files;
}

// Runs the kit as its own process and returns what it printed, with the error stream merged in.
// The exit code is checked with EXPECT because gtest's ASSERT cannot be used in a function that
// returns a value; after a failure the caller still goes on with the text.
std::string Kit(const fs::path& source, const fs::path& out, const std::string& options)
{
    const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " " + source.string() + " " +
                                        out.string() + " " + options + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    return r.out;
}

TEST(ContentKit, RunsAreByteForByteTheSameAndIncremental)
{
    test::TempDir dir;
    SmallContent(dir / "content");
    Kit(dir / "content", dir / "one", "-j1");
    Kit(dir / "content", dir / "two", "-j3");
    const auto one = Files(dir / "one"), two = Files(dir / "two");
    EXPECT_EQ(one, two);
    // Two empty outputs would also compare equal, so the files that must exist are named.
    for (const char* made : {"BigFile/Objets3D.bf", "BigFile/WarpZbuf.bf", "BigFile/Musiques.bf", "BigFile/Bruitage.bf",
                             "BigFile/Voix.bf", ".contentkit/stage/WarpZbuf/WarpZbuf/wTST01.kvf",
                             ".contentkit/stage/WarpZbuf/MapOmbre/lum_TST.tga",
                             ".contentkit/stage/Objets3D/Mesh_col/col_TST.db"})
        EXPECT_TRUE(one.count(made)) << made;

    EXPECT_NE(Kit(dir / "content", dir / "one", "").find("0 of 3 units built"), std::string::npos);
    // Only the tempo differs from the first version, which is enough to make the music unit stale.
    Write(dir / "content" / "music" / "tune.txt", "tempo 100\nvoice a flute\nnotes c5:1 e5:1 g5:2\n");
    const std::string again = Kit(dir / "content", dir / "one", "");
    EXPECT_NE(again.find("contentkit: music tune"), std::string::npos) << again;
    EXPECT_NE(again.find("1 of 3 units built"), std::string::npos) << again;
    // The map still holds the bytes read before the tune changed, so it serves as the reference
    // for both archives.
    EXPECT_EQ(Files(dir / "one").at("BigFile/Objets3D.bf"), one.at("BigFile/Objets3D.bf"));
    EXPECT_NE(Files(dir / "one").at("BigFile/Musiques.bf"), one.at("BigFile/Musiques.bf"));

    // A removed source takes its files away with it.
    fs::remove(dir / "content" / "sounds" / "blip.txt");
    Kit(dir / "content", dir / "one", "");
    EXPECT_FALSE(fs::exists(dir / "one" / ".contentkit/stage/Bruitage/Bruitage/blip.APC"));
}

TEST(ContentKit, PanoramaDepthIsTheShapesAlongEveryRay)
{
    test::TempDir dir;
    SmallContent(dir / "content");
    Kit(dir / "content", dir / "out", "-j1");
    const auto files = Files(dir / "out");
    const auto& db = files.at(".contentkit/stage/Objets3D/Mesh_col/col_TST.db");
    const auto& panorama = files.at(".contentkit/stage/WarpZbuf/WarpZbuf/wTST01.kvf");
    Vezaziz::CDBDatabase database;
    Vezaziz::Load(db.data(), db.size(), database);
    ASSERT_EQ(KVF6_Init_All_16(512, 512), 512);
    // The solid shapes come from the built database, not from the source text, so the picture is
    // checked against the geometry built beside it.
    const DepthAgreement a = CheckPanoramaDepth(std::string(panorama.begin(), panorama.end()), database, Solid(database, "TST"), "C01");
    EXPECT_GT(a.hits, 2000);
    // Whole-number arithmetic: with 2001 hits the bound is 1900, so at least 1901 must be close.
    EXPECT_GT(a.close, a.hits * 95 / 100) << a.close << " of " << a.hits;
    // With 2001 hits the bound is 21, so 20 may lie behind. The added 1 keeps the bound above zero
    // when there are fewer than 100 hits.
    EXPECT_LT(a.behind, a.hits / 100 + 1) << a.behind << " of " << a.hits;
}

TEST(ContentKit, ABrokenSourceFailsTheRunWithItsLine)
{
    test::TempDir dir;
    SmallContent(dir / "content");
    // The second line gives "to" one number instead of two, and the message must point at that
    // line.
    Write(dir / "content" / "decors" / "TST.txt", "decor TST place=Test name=Test ground=sable\nfloor from=0,0 to=1\n");
    // Started directly, since the Kit helper expects an exit code of zero.
    const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " " + (dir / "content").string() +
                                        " " + (dir / "out").string() + " -j1 2>&1");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("TST.txt:2: to needs two numbers"), std::string::npos) << r.out;
}

} // namespace
