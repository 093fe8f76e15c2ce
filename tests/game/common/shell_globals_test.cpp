// The shell's long-lived objects are built in one order whatever the order
// in which the linker takes the files: the text manager, the sound manager,
// then the eight archives, all defined in one file and in that order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace {

std::string Text(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShellGlobals, TheManagersThenTheArchivesAreBuiltInOneFileInTheirOrder)
{
    const std::vector<std::string> definitions = {
        "CTextManager tmgr;",
        "CSoundManager Sdmgr;",
        "CBigFileManager bfDivers(256);",
        "CBigFileManager bfMusiques(256);",
        "CBigFileManager bfDialogues(256);",
        "CBigFileManager bfWarpZbuf(256);",
        "CBigFileManager bfBruitages(256);",
        "CBigFileManager bfVoix(256);",
        "CBigFileManager bfObjets3D(256);",
        "CBigFileManager bfAutomate(256);",
        "std::string display_driver",
    };
    const std::filesystem::path home = test::SourcePath("game/common/shell_globals.cpp");
    const std::string text = Text(home);
    std::size_t at = 0;
    for (const std::string& d : definitions) {
        const std::size_t found = text.find("\n" + d, at);
        ASSERT_NE(found, std::string::npos) << d << " after the one before it";
        at = found + 1;
    }
    // Defined nowhere else in the game.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourcePath("game"))) {
        if (entry.path().extension() != ".cpp" || entry.path() == home)
            continue;
        const std::string other = Text(entry.path());
        for (const std::string& d : definitions)
            EXPECT_EQ(other.find("\n" + d), std::string::npos) << d << " in " << entry.path();
    }
}

} // namespace
