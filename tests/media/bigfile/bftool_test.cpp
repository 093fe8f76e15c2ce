// The archive tool as a child process: pack a nested tree, list it, and
// print every file back.
#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

// Goes through the program's command line only, so exit codes and printed text are what is tested.
TEST(BfTool, PackListAndCatGiveBackANestedTree)
{
    test::TempDir dir;
    const auto tree = dir / "tree";
    std::filesystem::create_directories(tree / "Scripts");
    std::filesystem::create_directories(tree / "Musiques" / "Theme" / "Deep");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Scripts/EngParam.txt", "[CONFIG]\r\nxSize = 640\r\n"},
        {"Musiques/Theme/Deep/a.apc", std::string("VORN_APC\0\x01\x02", 11)},
        {"top.bin", std::string(5000, 'x')},
        {"empty", ""},
    };
    for (const auto& [name, content] : files)
        test::WriteFile(tree / name, content);
    const std::string tool = test::ProgramPath("bftool").string();
    const std::string archive = (dir / "out.bf").string();
    ASSERT_EQ(test::Run(tool + " pack " + tree.string() + " " + archive).exitCode, 0);

    const auto listed = test::Run(tool + " list " + archive);
    ASSERT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find("Musiques\\Theme\\Deep\\a.apc"), std::string::npos) << listed.out;
    // The size is right-aligned in ten columns, then two spaces and the name.
    EXPECT_NE(listed.out.find("      5000  top.bin"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("Scripts\\\n"), std::string::npos) << listed.out;

    for (const auto& [name, content] : files) {
        std::string windowsName = name;
        std::replace(windowsName.begin(), windowsName.end(), '/', '\\');
        // Asks for each file in upper case with backslashes, though it was packed from a
        // differently spelled path, so lookup must ignore case. The quotes around the name matter
        // to a shell, which would otherwise take the backslashes as escapes.
        for (char& c : windowsName)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto cat = test::Run(tool + " cat " + archive + " '" + windowsName + "'");
        EXPECT_EQ(cat.exitCode, 0) << name;
        EXPECT_EQ(cat.out, content) << name;
    }
    // A missing entry and a missing archive must both show in the exit code.
    EXPECT_NE(test::Run(tool + " cat " + archive + " nothing").exitCode, 0);
    EXPECT_NE(test::Run(tool + " list " + (dir / "missing.bf").string()).exitCode, 0);
}

} // namespace
