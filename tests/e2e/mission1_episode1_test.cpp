// Mission 1, episode 1 played by the real game program from recorded keys
// (tests/fixtures/e2e/*.keys, recorded by tests/tools/route from the plans
// beside them): New Game, the opening movie, the merchant's load taken up,
// off the jetty and a save; then a second start of the program, the save
// loaded from the menu, through the camp's gate with the load, the load set
// down in the yard, into the headquarters where the aide leads the hero to
// Merops, the seal shown to Nathos, and a save. Each run's log holds its
// milestones and no error, and the pictures of the marked frames are the
// goldens.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1Episode1Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission1_episode1", mark); }
};

TEST_F(Mission1Episode1Run, FromNewGameWithTheLoadToASaveThenLoadedAgainIntoTheCampAndTheHeadquarters)
{
    std::map<std::string, long> marks;
    const std::string first = QueuedAsOne(Replay("mission1_episode1.keys", marks));
    // The episode began with its opening movie, the hero took up the load,
    // and the game was saved.
    for (const char* line : {"KVF_Play(Cinemat\\introduc.kvf)", "le porteur part prendre le sac",
                             "p_hex memorise action  : Prendre sac avec calback: Attache",
                             " Sauvegarde des dialogues: ok "})
        EXPECT_NE(first.find(line), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(iDir / "Save" / "SaveGame00.sav"));
    Golden("jetty");

    const std::string second = QueuedAsOne(Replay("mission1_episode1_load.keys", marks));
    // Loaded from the menu into the camp's decor, past the soldier with the
    // load, sent to set it down, then into the headquarters, where the aide
    // takes the hero to Merops; asked about the commander, Merops has Nathos
    // rise and come, and the hero shows him the seal.
    for (const char* line :
         {" Chargement Interface moteur : ok ", " Chargement d\xe9" "cor : ok ", " Chargement des dialogues: ok ",
          "le perso: p_hex va pret de: pp_30cmi", "p_hex memorise action  : Poser avec calback: Dettache",
          " accueil dans QGN", "p_hex s'oriente vers p_mer", "sujets mer 1 et 2",
          "le perso: p_nat va pret de: p_hex", "montre le sceau", " Sauvegarde des dialogues: ok "})
        EXPECT_NE(second.find(line), std::string::npos) << line;
    for (const char* line : {"KVF_Play(Cinemat\\introduc.kvf)", "on vient de passer la zone critique sans le sac"})
        EXPECT_EQ(second.find(line), std::string::npos) << line;
    for (const char* mark : {"landing", "gate", "camp", "headquarters", "merops", "nathos", "seal_shown"})
        Golden(mark);
    // Saved over the loaded game: the next stretch of the story starts there.
    ExpectSaved("mission1_episode1_seal");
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
