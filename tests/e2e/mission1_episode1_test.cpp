// Mission 1, episode 1 played by the real game program from recorded keys
// (tests/fixtures/e2e/*.keys, recorded by tests/tools/route from the plans
// beside them): New Game, the opening movie, the merchant's load taken up,
// off the jetty and a save; then a second start of the program, the save
// loaded from the menu, through the camp's gate with the load, the load set
// down in the yard, into the headquarters where the aide leads the hero to
// Merops, and the seal shown to Nathos. Each run's log holds its milestones and
// no error, and the pictures of the marked frames are the goldens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// The frames the recorder noted: "# mark NAME F", and "# end F" as "end".
std::map<std::string, long> Marks(const fs::path& keys)
{
    std::map<std::string, long> marks;
    std::ifstream in(keys);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string hash, word, name;
        long frame = 0;
        if (!(words >> hash >> word) || hash != "#")
            continue;
        if (word == "mark" && words >> name >> frame)
            marks[name] = frame;
        else if (word == "end" && words >> frame)
            marks["end"] = frame;
    }
    return marks;
}

std::string ReadText(const fs::path& path)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lines that fail a headless run: an error box, a file the game lacks.
std::vector<std::string> Problems(const std::string& log)
{
    std::vector<std::string> problems;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* mark : {"MessageError", "introuvable", "Erreur Ouverture", "not found", "File not found"})
            if (line.find(mark) != std::string::npos) {
                problems.push_back(line);
                break;
            }
    return problems;
}

class Mission1Episode1Run : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(test::ProgramPath("meridane").parent_path() / "BigFile"))
            GTEST_SKIP() << "the demo data is not built";
        test::LinkGameFolder(iDir.path(), test::Settings::with);
    }

    // Replays the keys to their last frame with a picture of each mark;
    // the run's log.
    std::string Replay(const std::string& keys, std::map<std::string, long>& marks)
    {
        const fs::path file = test::FixturePath("e2e/" + keys);
        marks = Marks(file);
        EXPECT_GT(marks.count("end"), 0u) << keys;
        std::string switches = "--frames " + std::to_string(marks["end"]) + " --keys '" + file.string() + "'";
        for (const auto& [name, frame] : marks)
            if (name != "end")
                switches += " --shot " + std::to_string(frame) + ":" + name + ".tga";
        EXPECT_EQ(test::RunGame(iDir.path(), switches), 0) << ReadText(iDir / "stderr.txt");
        const std::string log = ReadText(iDir / "Meridane.log");
        for (const std::string& problem : Problems(log))
            ADD_FAILURE() << keys << ": " << problem;
        return log;
    }

    // The picture of a mark, bit for bit the golden (MERIDANE_GOLDEN_OUT
    // collects the run's pictures to record them again).
    void Golden(const std::string& mark)
    {
        const fs::path shot = iDir / (mark + ".tga");
        ASSERT_TRUE(fs::exists(shot)) << mark;
        const std::string name = "mission1_episode1_" + mark + ".tga";
        if (const char* out = std::getenv("MERIDANE_GOLDEN_OUT"))
            fs::copy_file(shot, fs::path(out) / name, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(test::ReadFile(shot) == test::ReadFile(test::FixturePath("e2e/" + name)))
            << mark << " differs from tests/fixtures/e2e/" << name;
    }

    test::TempDir iDir;
};

TEST_F(Mission1Episode1Run, FromNewGameWithTheLoadToASaveThenLoadedAgainIntoTheCampAndTheHeadquarters)
{
    std::map<std::string, long> marks;
    const std::string first = Replay("mission1_episode1.keys", marks);
    // The episode began with its opening movie, the hero took up the load,
    // and the game was saved.
    for (const char* line : {"KVF_Play(Cinemat\\introduc.kvf)", "le porteur part prendre le sac",
                             "p_hex memorise action (liste vide) : Prendre sac avec calback: Attache",
                             " Sauvegarde des dialogues: ok "})
        EXPECT_NE(first.find(line), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(iDir / "Save" / "SaveGame00.sav"));
    Golden("jetty");

    const std::string second = Replay("mission1_episode1_load.keys", marks);
    // Loaded from the menu into the camp's decor, past the soldier with the
    // load, sent to set it down, then into the headquarters, where the aide
    // takes the hero to Merops; asked about the commander, Merops has Nathos
    // rise and come, and the hero shows him the seal.
    for (const char* line :
         {" Chargement Interface moteur : ok ", " Chargement d\xe9" "cor : ok ", " Chargement des dialogues: ok ",
          "le perso: p_hex va pret de: pp_30cmi", "p_hex memorise action (liste vide) : Poser avec calback: Dettache",
          " accueil dans QGN", "p_hex s'oriente vers p_mer", "sujets mer 1 et 2",
          "le perso: p_nat va pret de: p_hex", "montre le sceau"})
        EXPECT_NE(second.find(line), std::string::npos) << line;
    for (const char* line : {"KVF_Play(Cinemat\\introduc.kvf)", "on vient de passer la zone critique sans le sac"})
        EXPECT_EQ(second.find(line), std::string::npos) << line;
    for (const char* mark : {"landing", "gate", "camp", "headquarters", "merops", "nathos", "seal"})
        Golden(mark);
}

// The recorder plays the plans again in a fresh game folder: it presses
// the keys checked in, frame for frame, and the game it saves is the one
// the program saves replaying them (a run that is not the same every time,
// or keys recorded on other data, show here).
TEST_F(Mission1Episode1Run, RecordingThePlansAgainPressesTheKeysCheckedInAndSavesWhatTheReplaySaves)
{
    const fs::path recorder = iDir / "route";
    std::error_code linked;
    fs::create_hard_link(test::ProgramPath("route"), recorder, linked);
    if (linked)
        fs::copy_file(test::ProgramPath("route"), recorder);
    const auto Record = [&](const std::string& plan, const std::string& keys) {
        const test::RunResult run = test::Run("cd '" + iDir.path().string() +
                                              "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./route '" +
                                              test::FixturePath("e2e/" + plan).string() + "' '" + keys +
                                              "' --frames 20000 2>&1");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(ReadText(iDir / keys), ReadText(test::FixturePath("e2e/" + keys))) << keys;
    };
    Record("mission1_episode1.plan", "mission1_episode1.keys");
    const std::vector<std::uint8_t> recorded = test::ReadFile(iDir / "Save" / "SaveGame00.sav");
    ASSERT_FALSE(recorded.empty());
    fs::remove_all(iDir / "Save");
    std::map<std::string, long> marks;
    Replay("mission1_episode1.keys", marks);
    EXPECT_TRUE(test::ReadFile(iDir / "Save" / "SaveGame00.sav") == recorded);
    Record("mission1_episode1_load.plan", "mission1_episode1_load.keys");
}

} // namespace
