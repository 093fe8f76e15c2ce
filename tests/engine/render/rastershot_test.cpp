/*
 * Runs the rastershot program as a separate process and judges it by exit code, printed text and
 * the picture it writes. Shot builds the command line with a temporary output file, checks the
 * exit code and returns the output, in which the tests look for the chosen row and class.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

// The class comes from the row, the environment or --class; the tests
// choose it themselves.
std::string Shot(const std::string& arguments, const test::TempDir& dir, int expected = 0,
                 const std::string& environment = "-u MERIDANE_RASTER_CLASS")
{
    // By default env -u removes the class variable, so a value set in the developer's shell cannot
    // decide the outcome.
    const test::RunResult r = test::Run("env " + environment + " " + test::ProgramPath("rastershot").string() + " " +
                                        arguments + " " + (dir / "shot.tga").string());
    EXPECT_EQ(r.exitCode, expected) << r.out;
    return r.out;
}

TEST(Rastershot, WritesTheSixteenBitPicture)
{
    test::TempDir dir;
    EXPECT_NE(Shot("--row Texture16FastPerspectiveOpacity1516II", dir).find("class pii"), std::string::npos);
    const std::vector<std::uint8_t> tga = test::ReadFile(dir / "shot.tga");
    // An 18-byte header and two bytes per pixel: 614418 bytes in all.
    ASSERT_EQ(tga.size(), 18u + 640 * 480 * 2);
    EXPECT_EQ(tga[2], 2);                       // uncompressed true colour
    EXPECT_EQ(tga[12] | tga[13] << 8, 640);
    EXPECT_EQ(tga[14] | tga[15] << 8, 480);
    EXPECT_EQ(tga[16], 16);
    // Another class draws the same feature row with its own block.
    EXPECT_NE(Shot("--row Texture16FastPerspectiveOpacity1516II --class c", dir).find("Texture1516FastPerspectiveOpacity1516C"),
              std::string::npos);
    EXPECT_NE(Shot("--row 3 --class pmmx", dir).find("row FlatC"), std::string::npos);
    EXPECT_NE(Shot("--row 0", dir).find("wireframe"), std::string::npos);
    // MERIDANE_RASTER_CLASS picks the class when --class does not.
    EXPECT_NE(Shot("--row 4", dir, 0, "MERIDANE_RASTER_CLASS=pmmx").find("row Texture8Linear1516MX, class pmmx"),
              std::string::npos);
    EXPECT_NE(Shot("--row 4 --class c", dir, 0, "MERIDANE_RASTER_CLASS=pmmx").find("class c"), std::string::npos);
    // An unknown class in the environment falls back to pii, while the same name after --class is
    // refused with exit code 2.
    EXPECT_NE(Shot("--row 4", dir, 0, "MERIDANE_RASTER_CLASS=k63d").find("class pii"), std::string::npos);
}

TEST(Rastershot, RefusesUnknownRowsAndClasses)
{
    test::TempDir dir;
    Shot("--row NoSuchRow", dir, 2);
    Shot("--row 310", dir, 2);
    Shot("--row 4 --class k63d", dir, 2);
    Shot("", dir, 2);
}

} // namespace
