// The game started headless on the least data it needs: eight archives,
// empty but for the in-game interface's pictures in the general one, the
// parameter file and the sprite module, in a folder of its own with a copy
// of the program.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "media/bigfile/bigfile_writer.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace {

// Runs the real program as a child process and judges it by its exit code, its output, its log and
// the pictures it saves. The fixture builds a new data folder for each test; the test completes or
// spoils that folder, calls Run, then searches the log through the helpers. Several tests run the
// program more than once and count on the log holding the latest run. The order of this list
// matters too, since the log must show the archives opened in the same order.
const char* const kArchives[] = {"Divers.bf",   "Dialogue.bf", "Objets3D.bf", "Automate.bf",
                                 "Musiques.bf", "WarpZbuf.bf", "Bruitage.bf", "Voix.bf"};

// The names under Cinematiques are those the log must show on a normal start, and Demo is the one
// expected with -demo. Tests that need other names write their own file.
const char* const kParameters = "; the least parameter file\r\n"
                                "[SousTitrageCinematiques]\r\n"
                                "SousTitre = oui\r\n"
                                "[Cinematiques]\r\n"
                                "Cine0 = Intro\r\n"
                                "Cine1 = Generique\r\n"
                                "Cine2 = end\r\n"
                                "[CineDemo]\r\n"
                                "Cine0 = Demo\r\n"
                                "\r\n";

// A program file beside the data: a hard link when the folders share a
// file system, else a copy (the program finds its modules beside itself).
void PlaceProgramFile(const fs::path& folder, const std::string& name)
{
    // With an error code the link reports failure instead of throwing, so the copy can take over.
    // A link shares its contents with the original: a test that wants to change such a file must
    // remove it first, not write into it.
    std::error_code error;
    // The folder part of the name is dropped, so "BigFile/Divers.bf" lands in the target folder as
    // "Divers.bf".
    const fs::path to = folder / fs::path(name).filename();
    fs::create_hard_link(test::ProgramPath(name), to, error);
    if (error)
        fs::copy_file(test::ProgramPath(name), to, fs::copy_options::overwrite_existing);
}

// The pictures the in-game interface opens at start-up, from the demo
// data's general archive.
std::vector<bigfile::WriterEntry> InterfacePictures()
{
    std::vector<bigfile::WriterEntry> pictures;
    const fs::path bin = test::ProgramPath("bftool").parent_path();
    for (const char* name : {"GameOver.spr", "Sujet640.spr", "plaquetexte.tga"}) {
        // The picture is taken from the tool's standard output, so its error messages are thrown
        // away lest they mix with the bytes. The single quotes keep the shell from treating the
        // backslash in the archive path as an escape.
        const test::RunResult bytes = test::Run("cd '" + bin.string() + "' && ./bftool cat BigFile/Divers.bf 'BankSpr\\" +
                                                name + "' 2>/dev/null");
        EXPECT_EQ(bytes.exitCode, 0) << name;
        pictures.push_back(bigfile::WriterEntry::File(name, bytes.out));
    }
    return {bigfile::WriterEntry::Folder("BankSpr", pictures)};
}

class MinimalData : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(data / "BigFile");
        // Divers.bf alone gets entries; the other seven are valid archives with nothing in them,
        // enough for the opening step to succeed.
        for (const char* name : kArchives)
            ASSERT_TRUE(bigfile::WriteArchiveFile(data / "BigFile" / name,
                                                  std::string(name) == "Divers.bf" ? InterfacePictures()
                                                                                  : std::vector<bigfile::WriterEntry>{}));
        fs::create_directories(data / "Scripts");
        test::WriteFile(data / "Scripts" / "EngParam.txt", std::string(kParameters));
        for (const char* name : {"meridane", "spr_p5.so", "spr_p6.so"})
            PlaceProgramFile(data.path(), name);
    }

    // The 3-D menu opens at start: its models, texts, panorama, sounds and
    // sprites come from the demo data's archives.
    void MenuData()
    {
        for (const char* name : {"Divers.bf", "Dialogue.bf", "Objets3D.bf", "WarpZbuf.bf", "Bruitage.bf"}) {
            // The archive from SetUp must go first, as a hard link cannot be made over an existing
            // name.
            fs::remove(data / "BigFile" / name);
            PlaceProgramFile(data / "BigFile", std::string("BigFile/") + name);
        }
    }

    test::RunResult Run(const std::string& arguments, const std::string& environment = "")
    {
        // The change of folder lets relative names in the arguments, such as those of --shot and
        // --keys, refer to the test's own folder. Extra environment settings are placed before the
        // program's name, so they hold for that one run.
        return test::Run("cd '" + data.path().string() + "' && " + environment + " MERIDANE_HEADLESS=1 ./meridane " +
                         arguments);
    }

    std::vector<std::string> LogLines()
    {
        // A log that was never written reads as no lines, so LogHolds gives false and Count gives
        // 0. The --help check relies on this.
        std::ifstream in(data / "Meridane.log", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The lines appear in this order, others between them allowed.
    void ExpectInOrder(const std::vector<std::string>& expected)
    {
        // The search starts at the top of the log on each call, so two calls check two sequences
        // separately and say nothing of their order relative to each other.
        const std::vector<std::string> lines = LogLines();
        std::size_t at = 0;
        for (const std::string& want : expected) {
            while (at < lines.size() && lines[at] != want)
                ++at;
            ASSERT_LT(at, lines.size()) << "missing or out of order: \"" << want << "\"";
            // Stepping past the match makes a line listed twice need two occurrences. The start-up
            // list uses this for its two "* ====================" rulers.
            ++at;
        }
    }

    int Count(const std::string& line)
    {
        // Whole lines are compared, trailing spaces included, whereas LogHolds accepts a piece of
        // a line.
        int n = 0;
        for (const std::string& l : LogLines())
            n += l == line ? 1 : 0;
        return n;
    }

    bool LogHolds(const std::string& text)
    {
        for (const std::string& l : LogLines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    test::TempDir data;
};

// The trailing spaces are part of the logged text and must stay, since ExpectInOrder compares
// whole lines. The e acute is the single byte E9, not its two-byte UTF-8 form.
const std::vector<std::string> kShutdown = {
    "Terminate: delete effets",     "Terminate: free_decors ",       "Terminate: delete musiques ",
    "Terminate: delete SoundGame ", "Terminate: delete dialogue ",   "Terminate: delete objets ",
    "Terminate: delete persos ",    "Terminate: delete lumi\xe9res ", "Terminate: delete trigger ",
    "Terminate: delete noms lieux", "Terminate: delete fontes",      "Terminate : Close sound manager",
    "Terminate: free Sound manager ", "Terminate : close BigFile manager", "Terminate "};

TEST_F(MinimalData, StartsRunsItsFramesAndStopsInOrder)
{
    // Without the demo archives the 3-D menu would have no models or texts to open during these 60
    // frames.
    MenuData();
    const test::RunResult run = Run("--frames 60 --shot 60:last.tga");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> startUp = {"* "};
    for (const char* name : kArchives)
        startUp.push_back(std::string("* OpenBigFile(BigFile\\") + name + "): ok");
    startUp.insert(startUp.end(), {"* ====================", "* Device Enumeration :", "* ---",
                                   "* Device 0 = Primary Display Driver, display", "*   xy:640, 480",
                                   "* ====================", "DirectX Version 700",
                                   "* PlayCinematique : Intro", "* PlayCinematique : Generique"});
    ExpectInOrder(startUp);
    ExpectInOrder(kShutdown);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the line free.
    EXPECT_EQ(LogLines().front().rfind("* ****** Meridane.Log - ", 0), 0u);
    EXPECT_FALSE(LogHolds("MessageError:"));
    EXPECT_EQ(Count("* PlayCineDemosOnly = true"), 0);
    EXPECT_TRUE(fs::is_directory(data / "Save"));
    // The screen of the last frame, at the screen's size.
    const std::vector<std::uint8_t> shot = test::ReadFile(data / "last.tga");
    // A TGA header takes 18 bytes and each pixel 2, so 640 by 480 needs at least 18 + 614400 =
    // 614418 bytes.
    ASSERT_GE(shot.size(), 18u + 640u * 480u * 2u);
    // Width and height are stored low byte first: 640 is the bytes 128 and 2, as 128 + 2 * 256 =
    // 640.
    EXPECT_EQ(shot[12] | shot[13] << 8, 640);
    EXPECT_EQ(shot[14] | shot[15] << 8, 480);
}

TEST_F(MinimalData, DemoPlaysTheDemoListAndEndsWithoutAFrame)
{
    // No --frames limit is given: the run must end by itself after the demo list. The picture
    // asked of frame 1 is therefore never written, yet the exit code stays 0.
    const test::RunResult run = Run("-demo -x 1024 -y 768 --shot 1:first.tga");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Count("* PlayCineDemosOnly = true"), 2);
    ExpectInOrder({"* PlayCinematique : Demo", "* End Demo"});
    ExpectInOrder(kShutdown);
    EXPECT_FALSE(LogHolds("PlayCinematique : Intro"));
    EXPECT_FALSE(fs::exists(data / "first.tga"));
}

TEST_F(MinimalData, WithoutTheParameterFileTheGameEndsAtOnce)
{
    fs::remove(data / "Scripts" / "EngParam.txt");
    const test::RunResult run = Run("--frames 5");
    EXPECT_EQ(run.exitCode, 255) << run.out;
    EXPECT_EQ(Count("* OnInitialize() : File Scripts\\EngParam.txt not found !"), 1);
    // The missing file must stop the start before the second archive is opened, and without the
    // stop handler's steps.
    EXPECT_FALSE(LogHolds("OpenBigFile(BigFile\\Dialogue.bf)"));
    EXPECT_FALSE(LogHolds("Terminate: delete effets"));
}

TEST_F(MinimalData, ALooseParameterFileWinsOverTheArchive)
{
    fs::remove(data / "Scripts" / "EngParam.txt");
    fs::remove(data / "BigFile" / "Divers.bf");
    ASSERT_TRUE(bigfile::WriteArchiveFile(
        data / "BigFile" / "Divers.bf",
        {bigfile::WriterEntry::Folder(
            "Scripts", {bigfile::WriterEntry::File("EngParam.txt", std::string("[Cinematiques]\r\nCine0 = Archived\r\n\r\n"))})}));
    // This first run proves that the archived file is found when no loose one exists. Without it,
    // the second run could pass even if the archive were never consulted.
    ASSERT_EQ(Run("--frames 1").exitCode, 0);
    EXPECT_TRUE(LogHolds("PlayCinematique : Archived"));
    test::WriteFile(data / "Scripts" / "EngParam.txt", std::string("[Cinematiques]\r\nCine0 = Loose\r\n\r\n"));
    ASSERT_EQ(Run("--frames 1").exitCode, 0);
    EXPECT_TRUE(LogHolds("PlayCinematique : Loose"));
    EXPECT_FALSE(LogHolds("PlayCinematique : Archived"));
}

TEST_F(MinimalData, AMissingArchiveEndsTheStartWithItsName)
{
    fs::remove(data / "BigFile" / "Voix.bf");
    const test::RunResult run = Run("--frames 5");
    EXPECT_NE(run.exitCode, 0) << run.out;
    EXPECT_EQ(Count("* can't OpenBigFile(BigFile\\Voix.bf) : exit"), 1);
    // Voix.bf is the last in the list, so the archive before it must have opened, while the device
    // enumeration that follows must not begin.
    EXPECT_EQ(Count("* OpenBigFile(BigFile\\Bruitage.bf): ok"), 1);
    EXPECT_FALSE(LogHolds("Device Enumeration"));
}

TEST_F(MinimalData, AnArchiveThatIsNotOneIsMissingToo)
{
    test::WriteFile(data / "BigFile" / "Dialogue.bf", std::string("not an archive"));
    const test::RunResult run = Run("--frames 5");
    EXPECT_NE(run.exitCode, 0) << run.out;
    EXPECT_EQ(Count("* can't OpenBigFile(BigFile\\Dialogue.bf) : exit"), 1);
    // Dialogue.bf is second in the list, so the start must stop there and leave the third archive
    // untouched.
    EXPECT_FALSE(LogHolds("OpenBigFile(BigFile\\Objets3D.bf)"));
}

// The person who started the game learns why it ended at once: the archive
// and what is wrong with it reach standard error, as well as the log.
TEST_F(MinimalData, AnArchiveThatCannotBeOpenedIsNamedOnStandardError)
{
    struct Case {
        const char* archive;
        // The lambdas capture nothing, which lets them convert to this plain function pointer.
        void (*spoil)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"Voix.bf", [](const fs::path& file) { fs::remove(file); }, "it is missing or cannot be read"},
        {"Dialogue.bf", [](const fs::path& file) { test::WriteFile(file, std::string("not an archive")); },
         "it is not a whole archive"},
        {"Divers.bf",
         [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, "it is not a whole archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        const fs::path file = data / "BigFile" / c.archive;
        // The bytes are kept so the archive can be written back at the end of the round; each case
        // then fails for its own archive and not for an earlier one.
        const std::vector<std::uint8_t> whole = test::ReadFile(file);
        c.spoil(file);
        const test::RunResult run = Run("--frames 5");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        // Standard error names the archive with a forward slash, the log with a backslash.
        EXPECT_NE(run.out.find(std::string("meridane: cannot open the archive BigFile/") + c.archive + ": " + c.reason),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(Count(std::string("* can't OpenBigFile(BigFile\\") + c.archive + ") : exit"), 1);
        test::WriteFile(file, whole);
    }
}

TEST_F(MinimalData, DisplaySwitches)
{
    ASSERT_EQ(Run("--frames 1 -d 0 -x 800 -y 600 -w --shot 1:shot.tga").exitCode, 0);
    EXPECT_TRUE(LogHolds("* driver forced to display"));
    const std::vector<std::uint8_t> shot = test::ReadFile(data / "shot.tga");
    ASSERT_GE(shot.size(), 18u);
    EXPECT_EQ(shot[12] | shot[13] << 8, 800);
    EXPECT_EQ(shot[14] | shot[15] << 8, 600);

    // A size of 0 or none at all is ignored; a driver out of range only logged.
    ASSERT_EQ(Run("--frames 1 -d 5 -x 0 -y --shot 1:shot.tga").exitCode, 0);
    EXPECT_TRUE(LogHolds("* Option -d 5 invalide (max=0)"));
    const std::vector<std::uint8_t> second = test::ReadFile(data / "shot.tga");
    ASSERT_GE(second.size(), 18u);
    // Both runs write shot.tga, so a size of 640 by 480 after the earlier 800 by 600 also shows
    // that --shot was still obeyed and not swallowed as the value of -y.
    EXPECT_EQ(second[12] | second[13] << 8, 640);
    EXPECT_EQ(second[14] | second[15] << 8, 480);
}

TEST_F(MinimalData, TheHardwarePathTakesTheDevicesFormats)
{
    // The run must succeed even where no such context exists; the skip comes after it and leaves
    // out just the checks on formats.
    ASSERT_EQ(Run("--frames 2", "MERIDANE_D3D=gl").exitCode, 0);
    if (!LogHolds("*   caps3D = true"))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ExpectInOrder({"Device Direct 3D : OpenGL 3.3 core - Direct3D HAL", "* OpenWindow(): avant window.Open (xSize=640, ySize=480)",
                   "* OpenWindow(): apres window.Open ()", "Formats choisis", "stdMap : r5g6b5",
                   "opacityMap : a1r5g5b5", "alphaMap : a8r8g8b8", "D3DTEXOPCAPS_MODULATE2X"});
    ExpectInOrder(kShutdown);
    EXPECT_FALSE(LogHolds("default_driver_has_no_hard3D"));
}

TEST_F(MinimalData, RunSwitchesAreChecked)
{
    EXPECT_EQ(Run("--help").exitCode, 0);
    // Checked before the runs below, because the last of them starts the game and would leave a
    // log behind. Exit code 2 stands for a refused command line, 1 for a run that failed.
    EXPECT_FALSE(LogHolds("Meridane.Log - "));
    EXPECT_EQ(Run("--frames").exitCode, 2);
    EXPECT_EQ(Run("--frames 0").exitCode, 2);
    EXPECT_EQ(Run("--shot nonsense").exitCode, 2);
    EXPECT_EQ(Run("--keys missing.txt").exitCode, 2);
    EXPECT_EQ(Run("--frame 5").exitCode, 2);
    // A picture of a frame that never ran is a failed run.
    EXPECT_EQ(Run("--frames 2 --shot 3:late.tga").exitCode, 1);
}

TEST_F(MinimalData, TheSameRunGivesTheSamePictures)
{
    // The last input comes at frame 5, so the picture of frame 6 shows the state after the pause
    // and the click.
    test::WriteFile(data / "keys.txt", std::string("# pause, then a click\n2 f4 down\n3 f4 up\n4 left down 100 50\n5 left up\n"));
    ASSERT_EQ(Run("--frames 6 --keys keys.txt --shot 6:a.tga").exitCode, 0);
    ASSERT_EQ(Run("--frames 6 --keys keys.txt --shot 6:b.tga").exitCode, 0);
    // The files are compared byte for byte, so a single differing pixel fails the test.
    EXPECT_EQ(test::ReadFile(data / "a.tga"), test::ReadFile(data / "b.tga"));
}

} // namespace
