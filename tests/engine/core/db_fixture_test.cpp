#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/db_dump.h"
#include "engine/core/db_file.h"
#include "tests/support/fixtures.h"
#include "tools/db_fixture_set.h"

using namespace Vezaziz;

namespace {

std::string Text(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

test::RunResult DBTool(const std::string& arguments)
{
    return test::Run(Quoted(test::ProgramPath("dbtool")) + " " + arguments + " 2>&1");
}

} // namespace

// The files under tests/fixtures are what tools/dbfixtures writes; when the
// writer or the sample changes, run it again and review the dumps.
TEST(DBFixtures, FilesMatchTheirWriter)
{
    for (const dbtest::CDBFixture& fixture : dbtest::FixtureSet()) {
        EXPECT_EQ(Text(test::FixturePath("db/" + fixture.name)), fixture.bytes) << fixture.name;
        EXPECT_EQ(Text(test::FixturePath("fuzz/dbfile/" + fixture.name)), fixture.bytes) << fixture.name;
    }
}

TEST(DBFixtures, DumpsMatchTheReviewedText)
{
    for (const char* name : {"v0", "v1", "v2", "v5", "v8", "v10", "v11", "v11-updated"}) {
        std::ifstream in(test::FixturePath(std::string("db/") + name + ".db"), std::ios::binary);
        CDBDatabase db;
        db.Load(in);
        std::ostringstream dump;
        dump << db;
        EXPECT_EQ(dump.str(), Text(test::FixturePath(std::string("db/") + name + ".dump.txt"))) << name;
    }
}

TEST(DBTool, CopyOfACurrentFileIsByteForByte)
{
    test::TempDir dir;
    for (const dbtest::CDBFixture& fixture : dbtest::FixtureSet()) {
        if (!fixture.canonical)
            continue;
        const auto out = dir / fixture.name;
        const test::RunResult run = DBTool("copy " + Quoted(test::FixturePath("db/" + fixture.name)) + " " + Quoted(out));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(Text(out), fixture.bytes) << fixture.name;
    }
}

TEST(DBTool, CopyOfAnOldFileWritesVersion11)
{
    test::TempDir dir;
    const auto out = dir / "v5.db";
    ASSERT_EQ(DBTool("copy " + Quoted(test::FixturePath("db/v5.db")) + " " + Quoted(out)).exitCode, 0);
    CDBDatabase old, copied;
    std::ifstream a(test::FixturePath("db/v5.db"), std::ios::binary), b(out, std::ios::binary);
    old.Load(a);
    copied.Load(b);
    EXPECT_EQ(copied.version, 11u);
    old.version = 11;
    EXPECT_EQ(copied, old);
}

TEST(DBTool, DumpPrintsTheSummary)
{
    const test::RunResult run = DBTool("dump " + Quoted(test::FixturePath("db/v8.db")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Text(test::FixturePath("db/v8.dump.txt")));
}

TEST(DBTool, BadFilesEndWithTheReason)
{
    test::TempDir dir;
    std::string cut = Text(test::FixturePath("db/v11.db"));
    cut.resize(cut.size() / 2);
    test::WriteFile(dir / "cut.db", cut);
    const auto target = dir / "target.db";
    test::WriteFile(target, std::string("untouched"));
    for (const std::string& file : {Quoted(test::FixturePath("db/v12.db")), Quoted(dir / "cut.db")}) {
        for (const std::string& command : {"dump " + file, "copy " + file + " " + Quoted(target)}) {
            const test::RunResult run = DBTool(command);
            EXPECT_NE(run.exitCode, 0) << command;
            EXPECT_EQ(run.out, "Load, invalid .db file\n") << command;
        }
    }
    EXPECT_EQ(Text(target), "untouched");
    EXPECT_NE(DBTool("dump " + Quoted(dir / "missing.db")).exitCode, 0);
    EXPECT_NE(DBTool("copy " + Quoted(test::FixturePath("db/v11.db")) + " " + Quoted(dir / "no" / "such.db")).exitCode, 0);
    EXPECT_EQ(DBTool("frobnicate").exitCode, 2);
}
