#include "platform/host/data_path.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {
namespace fs = std::filesystem;

class DataPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = host::DataRoot();
        fs::create_directories(dir / "Scripts");
        fs::create_directories(dir / "BigFile" / "Sub");
        test::WriteFile(dir / "Scripts" / "EngParam.txt", std::string("x"));
        test::WriteFile(dir / "BigFile" / "Sub" / "data.BF", std::string("y"));
        host::SetDataRoot(dir.path());
    }
    void TearDown() override { host::SetDataRoot(previous); }

    test::TempDir dir;
    fs::path previous;
};

TEST_F(DataPathTest, ResolvesBackslashesAndAnyCase)
{
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Scripts\\EngParam.txt", "Scripts/EngParam.txt"},
        {"SCRIPTS\\engparam.TXT", "Scripts/EngParam.txt"},
        {"scripts/EngParam.txt", "Scripts/EngParam.txt"},
        {"bigfile\\sub\\DATA.bf", "BigFile/Sub/data.BF"},
        {".\\Scripts\\\\EngParam.txt", "Scripts/EngParam.txt"},
    };
    for (const Case& c : cases) {
        auto path = host::ResolveDataPath(c.name);
        ASSERT_TRUE(path) << c.name;
        EXPECT_EQ(*path, dir.path() / c.expected) << c.name;
    }
}

TEST_F(DataPathTest, RefusesNamesOutsideTheDataFolder)
{
    for (const char* name : {"..\\x", "Scripts\\..\\..\\etc\\passwd", "/etc/passwd", "\\Windows", "C:\\boot.ini",
                             "", "Scripts\\missing.txt", "a\\..", "."}) {
        EXPECT_FALSE(host::ResolveDataPath(name)) << name;
    }
}

TEST_F(DataPathTest, LinkLeavingTheRootIsRefused)
{
    test::TempDir outside;
    test::WriteFile(outside / "secret", std::string("s"));
    fs::create_symlink(outside / "secret", dir / "Scripts" / "link");
    EXPECT_FALSE(host::ResolveDataPath("Scripts\\link"));
    EXPECT_FALSE(host::OpenDataFile("Scripts\\link", "rb"));
}

TEST_F(DataPathTest, WritingKeepsAnExistingSpellingOrTakesTheNewName)
{
    auto existing = host::ResolveDataPathForWrite("scripts\\ENGPARAM.txt");
    ASSERT_TRUE(existing);
    EXPECT_EQ(*existing, dir / "Scripts/EngParam.txt");

    auto fresh = host::ResolveDataPathForWrite("SCRIPTS\\New.txt");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, dir / "Scripts/New.txt");

    EXPECT_FALSE(host::ResolveDataPathForWrite("NoFolder\\New.txt"));

    {
        host::FilePtr file = host::OpenDataFile("scripts\\New.txt", "wb");
        ASSERT_TRUE(file);
        std::fputs("hello", file.get());
    }
    EXPECT_EQ(test::ReadFile(dir / "Scripts/New.txt").size(), 5u);
}

TEST(EqualsNoCase, ComparesAsciiOnly)
{
    EXPECT_TRUE(host::EqualsNoCase("Meridane.INI", "meridane.ini"));
    EXPECT_FALSE(host::EqualsNoCase("abc", "abd"));
    EXPECT_FALSE(host::EqualsNoCase("abc", "ab"));
    // Bytes above 127 are compared as they are.
    EXPECT_FALSE(host::EqualsNoCase("\xC9", "\xE9"));
}

} // namespace
