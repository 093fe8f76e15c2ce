// The test mission played by the game on the demo data: New Game starts
// the story (its start-up first), the probe hands the story to mission 5,
// which sets up the cast, the doors and the bag in the decor CMI, checks
// the dialogue file and plays lines at each press of the action key; the
// probe then moves it to its last sequence, where the action key offers
// the subjects and the use key sets the boat going. No error box and no
// missing file on the way; pictures of chosen frames show the hero in CMI.
// One is kept as a golden; with MERIDANE_GOLDEN_OUT=DIR the test writes
// the pictures it took there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/shell/render_scene.h"
#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;
using rendertest::Screen;

// Frames counted from 0 for keys and from 1 for pictures and sequences.
const char* const kKeys = "5 space down\n6 space up\n"
                          // New Game.
                          "20 move 458 76\n30 left down 458 76\n32 left up 458 76\n"
                          // Two lines of the browser.
                          "150 space down\n152 space up\n"
                          "450 space down\n452 space up\n"
                          // In the last sequence: the boat, then the subjects.
                          "710 enter down\n712 enter up\n"
                          "760 space down\n762 space up\n";
constexpr int kFrames = 1000;
constexpr int kLastSequenceAt = 700;
// Set up; the browser's first line; the boat pushed; the subjects offered.
const int kShots[] = {100, 200, 740, 1000};
constexpr int kGolden = 200;

const char* const kProblems[] = {"MessageError",        "not found",   "NOT FOUND",       "Erreur Ouverture",
                                 "can't OpenBigFile",   "introuvable", "n'existe pas",    "impossible d'ouvrir",
                                 "Impossible d'ouvrir", "n'a pu \xEAtre effectu\xE9" "e", "Generating"};

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DemoTestMission : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(iBin / "BigFile" / "Divers.bf")) << "the build puts the demo data beside the programs";
        test::LinkGameFolder(iDir.path(), test::Settings::with, "test_mission_probe");
    }

    // The run; its standard output.
    std::string Play()
    {
        test::WriteFile(iDir / "keys.txt", std::string(kKeys));
        std::string command = "cd '" + iDir.path().string() +
                              "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./test_mission_probe --frames " +
                              std::to_string(kFrames) + " --keys keys.txt -sequence " +
                              std::to_string(kLastSequenceAt) + ":2";
        for (int frame : kShots)
            command += " --shot " + std::to_string(frame) + ":shot" + std::to_string(frame) + ".tga";
        const test::RunResult run = test::Run(command + " 2>&1");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return run.out;
    }

    Screen Shot(int frame) const
    {
        return rendertest::ReadTga(test::ReadFile(iDir / ("shot" + std::to_string(frame) + ".tga")));
    }

    const fs::path iBin = test::ProgramPath("test_mission_probe").parent_path();
    test::TempDir iDir;
};

// The hero's blue tunic where he stands at the end of the landing stage,
// before the first camera.
int TunicPixels(const Screen& shot)
{
    int tunic = 0;
    for (unsigned y = 200; y < 270 && y < shot.height; ++y)
        for (unsigned x = 295; x < 340 && x < shot.width; ++x) {
            int c[3];
            rendertest::Channels(shot.At(x, y), c);
            tunic += c[2] > c[0] + 30;
        }
    return tunic;
}

TEST_F(DemoTestMission, ReachesItsLastSequenceInCMIWithoutAnError)
{
    const std::string out = Play();
    EXPECT_NE(out.find("mission 1 hands over to mission 5"), std::string::npos) << out;
    // Each press of the action key played the next entry of the file, the
    // first dialogue's subject line first, as a dialogue (mode bit 0x10).
    for (const char* line : {"mode 0x11 line 1.1.1.1.1.0", "mode 0x11 line 1.1.1.1.1.1"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // In the last sequence the use key put the boat at the hero and pushed
    // it; the action key opened the subjects' dialogue (bits 0x40 and 0x10).
    EXPECT_NE(out.find("sequence 2 evenement 0 mode 0x51"), std::string::npos) << out;
    EXPECT_NE(out.find("mission 5 sequence 2 evenement 0 decor CMI"), std::string::npos) << out;

    const std::string log = ReadText(iDir / "Meridane.log");
    // The story's start-up ran before the test mission: the fades are read.
    EXPECT_NE(log.find("bufferName : Scripts\\fondu_in_noir.eff"), std::string::npos);
    EXPECT_NE(log.find("x_barque memorise action (liste vide) : Pousse perche"), std::string::npos);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* problem : kProblems)
            EXPECT_EQ(line.find(problem), std::string::npos) << line;

    // Every dialogue of the file is numbered from 1, or 0 for a subject.
    const std::string report = ReadText(iDir / "Check_Dialogue.txt");
    EXPECT_NE(report.find("---> Liste des erreurs"), std::string::npos) << report;
    EXPECT_EQ(report.find("Erreur nomenclature"), std::string::npos) << report;

    if (const char* dir = std::getenv("MERIDANE_GOLDEN_OUT"))
        for (int frame : kShots)
            fs::copy_file(iDir / ("shot" + std::to_string(frame) + ".tga"),
                          fs::path(dir) / ("demo_test_mission_" + std::to_string(frame) + ".tga"),
                          fs::copy_options::overwrite_existing);
    for (int frame : kShots) {
        const Screen shot = Shot(frame);
        ASSERT_EQ(shot.width, 640u) << frame;
        EXPECT_GT(TunicPixels(shot), 20) << "frame " << frame;
    }
    EXPECT_TRUE(rendertest::WithinTolerance(
        Shot(kGolden), rendertest::ReadTga(test::ReadFile(test::FixturePath("contentkit/demo_test_mission_200.tga")))));
}

} // namespace
