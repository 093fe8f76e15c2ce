// The game run headless on the demo data with the 3-D menu: the settings
// file it writes, and a tour of every page by the pointer and the keys that
// ends through the quit box, without an error box or a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// The demo data linked into a scratch folder with the program, without
// its settings file.
class MenuRun : public ::testing::Test {
protected:
    void SetUp() override { test::LinkGameFolder(iDir.path()); }

    int Run(const std::string& arguments, const std::string& environment = "")
    {
        return test::RunGame(iDir.path(), arguments, environment);
    }

    std::string Text(const std::string& name) const
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(iDir / name);
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir iDir;
};

TEST_F(MenuRun, TheSettingsFileIsWrittenFromDefaultsAndKeepsItsSize)
{
    const std::string defaults = "[CONFIG]\nxSize = 640\nySize = 480\nHardwareDisplay = 0\nVolumeMusic = 10\n"
                                 "VolumeSound = 10\nVolumeDialogue = 10\nLanguageIndex = 0\nSubTitles = 1\n"
                                 "InstallLanguageIndex = 0\n";
    // The menu writes the file as it starts, once the start cinematic ends.
    test::WriteFile(iDir / "skip.txt", std::string("1 space down\n2 space up\n"));
    ASSERT_EQ(Run("--frames 12 --keys skip.txt"), 0);
    EXPECT_EQ(Text("Meridane.INI"), defaults);
    ASSERT_EQ(Run("-x 800 -y 600 --frames 12 --keys skip.txt --shot 12:big.tga"), 0);
    const std::string shot = Text("big.tga");
    ASSERT_GE(shot.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(shot[12]) | static_cast<unsigned char>(shot[13]) << 8, 800);
    EXPECT_EQ(Text("Meridane.INI"), defaults);
}

// A pixel of a picture the game wrote (SaveTGA: uncompressed r5g5b5, top
// row first) as its three 5-bit channels.
struct Colour {
    int r, g, b;
};
Colour PixelAt(const std::string& tga, int x, int y)
{
    const int width = static_cast<unsigned char>(tga[12]) | static_cast<unsigned char>(tga[13]) << 8;
    const std::size_t at = 18 + static_cast<unsigned char>(tga[0]) + (static_cast<std::size_t>(y) * width + x) * 2;
    const int v = static_cast<unsigned char>(tga[at]) | static_cast<unsigned char>(tga[at + 1]) << 8;
    return {(v >> 10) & 31, (v >> 5) & 31, v & 31};
}

// The size given on the command line reaches all that the same size in
// the settings file reaches: the room and every button of the main page,
// the quit button at the bottom right included, not only the top-left
// 640 x 480 of the screen; on the OpenGL path too, where the start
// cinematic's last picture would stay wherever the room is not drawn.
TEST_F(MenuRun, ACommandLineSizeShowsTheMenuAsTheSettingsSizeDoes)
{
    test::WriteFile(iDir / "skip.txt", std::string("30 space down\n31 space up\n"));
    const struct Case {
        int width, height;
        int hardware;
    } cases[] = {{800, 600, 0}, {1024, 768, 0}, {800, 600, 1}, {1024, 768, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.hardware != 0 ? " OpenGL" : " software"));
        const std::string environment = c.hardware != 0 ? "MERIDANE_D3D=gl" : "";
        const auto settings = [&](int width, int height) {
            test::WriteFile(iDir / "Meridane.INI", "[CONFIG]\nxSize = " + std::to_string(width) + "\nySize = " +
                                                       std::to_string(height) + "\nHardwareDisplay = " +
                                                       std::to_string(c.hardware) + "\n");
        };
        settings(640, 480);
        ASSERT_EQ(Run("-x " + std::to_string(c.width) + " -y " + std::to_string(c.height) +
                          " --frames 120 --keys skip.txt --shot 120:switches.tga",
                      environment),
                  0);
        if (c.hardware != 0 && Text("Meridane.log").find("*   caps3D = true") == std::string::npos) {
            std::printf("no OpenGL 3.3 core context through EGL: the OpenGL rows are skipped\n");
            continue;
        }
        settings(c.width, c.height);
        ASSERT_EQ(Run("--frames 120 --keys skip.txt --shot 120:settings.tga", environment), 0);
        const std::string shot = Text("switches.tga");
        ASSERT_EQ(shot.size(), 18u + static_cast<std::size_t>(c.width) * c.height * 2);
        EXPECT_TRUE(shot == Text("settings.tga"));
        // The quit button's red face beside its cross, at (445, 405) and
        // (470, 405) of the 640 x 480 layout; the floor at the bottom middle.
        const auto scaled = [&](int x, int y) { return PixelAt(shot, x * c.width / 640, y * c.height / 480); };
        for (const Colour red : {scaled(445, 405), scaled(470, 405)}) {
            EXPECT_GE(red.r, 12);
            EXPECT_GT(red.r, 3 * red.g / 2);
            EXPECT_GT(red.r, 3 * red.b / 2 + 2);
        }
        const Colour floor = scaled(320, 460);
        EXPECT_GE(floor.r + floor.g + floor.b, 45);
    }
}

// A size picked on the options page replaces the command line's: the
// window is reopened at it and the settings keep it.
TEST_F(MenuRun, TheOptionsPageChangesACommandLineSize)
{
    // At 800 x 600: the display options, then the screen size's upper arrow.
    test::WriteFile(iDir / "up.txt", std::string("2 space down\n3 space up\n"
                                                 "10 move 572 309\n20 left down 572 309\n21 left up 572 309\n"
                                                 "300 move 437 280\n310 left down 437 280\n311 left up 437 280\n"));
    ASSERT_EQ(Run("-x 800 -y 600 --frames 480 --keys up.txt --shot 480:after.tga"), 0);
    const std::string shot = Text("after.tga");
    ASSERT_GE(shot.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(shot[12]) | static_cast<unsigned char>(shot[13]) << 8, 1024);
    EXPECT_EQ(static_cast<unsigned char>(shot[14]) | static_cast<unsigned char>(shot[15]) << 8, 768);
    EXPECT_EQ(Text("Meridane.INI").rfind("[CONFIG]\nxSize = 1024\nySize = 768\n", 0), 0u) << Text("Meridane.INI");
}

// Space ends the start cinematic. The main page's buttons stand in a column
// at x 458; every other page is left with Escape.
const char* const kTour = "2 space down\n3 space up\n"
                          "10 move 458 133\n"
                          "20 left down 458 133\n21 left up 458 133\n"       // saved games
                          "260 move 172 83\n262 left down 172 83\n263 left up 172 83\n"  // load: the list
                          "270 move 140 185\n"
                          "280 escape down\n281 escape up\n"                 // the list closes
                          "290 escape down\n291 escape up\n"                 // back to the main page
                          "520 move 458 190\n522 left down 458 190\n523 left up 458 190\n"  // sound options
                          "700 escape down\n701 escape up\n"
                          "850 move 458 247\n852 left down 458 247\n853 left up 458 247\n"  // display options
                          "1000 escape down\n1001 escape up\n"
                          "1150 move 458 304\n1152 left down 458 304\n1153 left up 458 304\n"  // credits
                          "1300 escape down\n1301 escape up\n"
                          "1450 move 458 418\n1452 left down 458 418\n1453 left up 458 418\n"  // quit? no
                          "1460 escape down\n1461 escape up\n"
                          "1470 left down 458 418\n1471 left up 458 418\n"  // quit? yes
                          "1480 enter down\n1481 enter up\n";

TEST_F(MenuRun, ATourOfEveryPageEndsThroughTheQuitBox)
{
    test::WriteFile(iDir / "tour.txt", std::string(kTour));
    fs::copy_file(test::ProgramPath("Meridane.INI"), iDir / "Meridane.INI");
    // The box answered no goes on; the quit ends the run before its last
    // frame, whose picture is then never written.
    EXPECT_EQ(Run("--frames 1600 --keys tour.txt --shot 1465:after_no.tga --shot 1590:late.tga"), 0);
    EXPECT_TRUE(fs::exists(iDir / "after_no.tga"));
    EXPECT_FALSE(fs::exists(iDir / "late.tga"));
    const std::string log = Text("Meridane.log");
    EXPECT_NE(log.find("Credits : fond"), std::string::npos);
    EXPECT_NE(log.find("Terminate "), std::string::npos);
    const std::vector<std::string> lines = test::ReadLines(iDir / "Meridane.log");
    for (const std::string& line : test::ErrorLines(lines))
        ADD_FAILURE() << line;
    for (const std::string& line : lines)
        for (const char* marker : {"Impossible", "FULL"})
            EXPECT_EQ(line.find(marker), std::string::npos) << line;
}

} // namespace
