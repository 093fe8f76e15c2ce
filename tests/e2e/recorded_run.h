// A run of the real game program from recorded keys (tests/fixtures/e2e/
// *.keys, recorded by tests/tools/route from the plans beside them), in a
// game folder of its own: the pictures of the marked frames, the log, the
// saves it leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace e2e {

namespace fs = std::filesystem;

// The frames the recorder noted: "# mark NAME F", and "# end F" as "end".
inline std::map<std::string, long> Marks(const fs::path& keys)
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

inline std::string ReadText(const fs::path& path)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lines that fail a headless run (test::ErrorLines).
inline std::vector<std::string> Problems(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return test::ErrorLines(lines);
}

// The log with a character's queued actions written one way: whether his
// queue was empty when one was queued ("(liste vide)") depends on what he
// was doing at that frame, not on what the story did.
inline std::string QueuedAsOne(std::string log)
{
    const std::string empty = "memorise action (liste vide) :", plain = "memorise action  :";
    for (std::size_t at = log.find(empty); at != std::string::npos; at = log.find(empty, at + plain.size()))
        log.replace(at, empty.size(), plain);
    return log;
}

// True when the log holds the lines in this order, each after the one
// before it; else a failure names the first it lacks.
inline bool InOrder(const std::string& log, std::initializer_list<std::string_view> lines)
{
    std::size_t at = 0;
    for (std::string_view line : lines) {
        at = log.find(line, at);
        if (at == std::string::npos) {
            ADD_FAILURE() << "not in the log in this order: " << line;
            return false;
        }
    }
    return true;
}

class RecordedRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(test::ProgramPath("meridane").parent_path() / "BigFile"))
            GTEST_SKIP() << "the demo data is not built";
        test::LinkGameFolder(iDir.path(), test::Settings::with);
    }

    // Replays the keys to their last frame with a picture of each mark
    // (the game's other switches after them); the run's log.
    std::string Replay(const std::string& keys, std::map<std::string, long>& marks, const std::string& more = "")
    {
        const fs::path file = test::FixturePath("e2e/" + keys);
        marks = Marks(file);
        EXPECT_GT(marks.count("end"), 0u) << keys;
        std::string switches = "--frames " + std::to_string(marks["end"]) + " --keys '" + file.string() + "'";
        for (const auto& [name, frame] : marks)
            if (name != "end")
                switches += " --shot " + std::to_string(frame) + ":" + name + ".tga";
        if (!more.empty())
            switches += " " + more;
        EXPECT_EQ(test::RunGame(iDir.path(), switches), 0) << ReadText(iDir / "stderr.txt");
        const std::string log = ReadText(iDir / "Meridane.log");
        for (const std::string& problem : Problems(log))
            ADD_FAILURE() << keys << ": " << problem;
        return log;
    }

    // The picture of a mark, bit for bit the golden PREFIX_MARK.tga
    // (MERIDANE_GOLDEN_OUT collects the run's pictures to record them again).
    void Golden(const std::string& prefix, const std::string& mark)
    {
        const fs::path shot = iDir / (mark + ".tga");
        ASSERT_TRUE(fs::exists(shot)) << mark;
        const std::string name = prefix + "_" + mark + ".tga";
        if (const char* out = std::getenv("MERIDANE_GOLDEN_OUT"))
            fs::copy_file(shot, fs::path(out) / name, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(test::ReadFile(shot) == test::ReadFile(test::FixturePath("e2e/" + name)))
            << mark << " differs from tests/fixtures/e2e/" << name;
    }

    // Slot 0 of the saved-games page holds the save NAME.sav (with its
    // picture NAME.tga) that an earlier stretch of the story left.
    void StartFromSave(const std::string& name)
    {
        fs::create_directories(iDir / "Save");
        fs::copy_file(test::FixturePath("e2e/" + name + ".sav"), iDir / "Save" / "SaveGame00.sav",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(test::FixturePath("e2e/" + name + ".tga"), iDir / "Save" / "ScreenShoot00.tga",
                      fs::copy_options::overwrite_existing);
    }

    // The run left in slot 0 bit for bit the save the next stretch starts
    // from (MERIDANE_GOLDEN_OUT collects it to record it again).
    void ExpectSaved(const std::string& name)
    {
        const fs::path save = iDir / "Save" / "SaveGame00.sav", picture = iDir / "Save" / "ScreenShoot00.tga";
        ASSERT_TRUE(fs::exists(save) && fs::exists(picture)) << name;
        if (const char* out = std::getenv("MERIDANE_GOLDEN_OUT")) {
            fs::copy_file(save, fs::path(out) / (name + ".sav"), fs::copy_options::overwrite_existing);
            fs::copy_file(picture, fs::path(out) / (name + ".tga"), fs::copy_options::overwrite_existing);
        }
        EXPECT_TRUE(test::ReadFile(save) == test::ReadFile(test::FixturePath("e2e/" + name + ".sav")))
            << "the save differs from tests/fixtures/e2e/" << name << ".sav";
    }

    test::TempDir iDir;
};

} // namespace e2e
