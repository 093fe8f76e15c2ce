// The wireframe program as a child process: its built-in scene through
// every kernel path against one reviewed picture, and its argument errors.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

test::RunResult Wireframe(const std::string& arguments)
{
    return test::Run(test::ProgramPath("wireframe").string() + " " + arguments);
}

// Pixels (16-bit, after the 18-byte header) that differ.
int DifferentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    int n = 0;
    for (std::size_t i = 18; i + 1 < a.size() && i + 1 < b.size(); i += 2)
        n += a[i] != b[i] || a[i + 1] != b[i + 1];
    return n;
}

// The paths divide exactly and keep the portable order of operations, so
// every path projects to the same pixels: one golden, compared bit for bit.
TEST(WireframeTool, EveryPathDrawsTheGoldenPicture)
{
    const auto golden = test::FixturePath("render/wireframe_192x144.tga");
    test::TempDir dir;
    const auto out = dir / "wireframe.tga";
    for (const char* path : {"", "--path portable", "--path p6", "--path sse-soa", "--path sse-aos"}) {
        SCOPED_TRACE(path);
        const test::RunResult r = Wireframe(out.string() + " " + path);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::vector<std::uint8_t> picture = test::ReadFile(out);
        ASSERT_EQ(picture.size(), 18u + 192 * 144 * 2);
        EXPECT_EQ(picture[2], 2);  // uncompressed true colour
        EXPECT_EQ(picture[16], 16);
        if (std::getenv("MERIDANE_UPDATE_GOLDEN") && std::string(path).empty())
            test::WriteFile(golden, picture);
        const std::vector<std::uint8_t> expected = test::ReadFile(golden);
        EXPECT_EQ(picture == expected, true) << DifferentPixels(picture, expected) << " pixels differ";
    }
}

// Every processor class picks a path that exists (3DNow! ones included) and
// draws the same picture.
TEST(WireframeTool, ForcedProcessorsDrawTheSamePicture)
{
    const std::vector<std::uint8_t> expected = test::ReadFile(test::FixturePath("render/wireframe_192x144.tga"));
    test::TempDir dir;
    for (const char* processor : {"none", "IntelPentium", "IntelPentiumII", "IntelPentiumIII", "AMDK6_2", "AMDK7"}) {
        SCOPED_TRACE(processor);
        const test::RunResult r = test::Run(std::string("MERIDANE_PROCESSOR=") + processor + " " +
                                            test::ProgramPath("wireframe").string() + " " + (dir / "p.tga").string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("names no processor"), std::string::npos) << r.out;
        EXPECT_EQ(test::ReadFile(dir / "p.tga") == expected, true);
    }
}

TEST(WireframeTool, BadArgumentsAndUnwritableOutput)
{
    test::TempDir dir;
    const std::string out = (dir / "x.tga").string();
    for (const std::string& arguments : {std::string(), out + " --path", out + " --path mmx", out + " --path 3dnow",
                                         out + " --speed sse-soa", out + " --path sse-soa extra"}) {
        SCOPED_TRACE(arguments);
        const test::RunResult r = Wireframe(arguments);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.out.find("usage: wireframe"), std::string::npos);
    }
    const test::RunResult r = Wireframe((dir / "missing" / "x.tga").string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("cannot create"), std::string::npos);
}

} // namespace
