// The end of the game, played by the real game program from recorded keys
// (tests/fixtures/e2e/mission4_episode5.keys, recorded by tests/tools/route
// from the plan beside it), from the save made on the way of light: the
// fourth crystal taken, the shore before Poseidon, the duel won in one bout
// by weapons that match his code of defence, Poseidon's film, Zeus, the
// closing film and the start screen.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4DuelRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode5", mark); }
};

TEST_F(Mission4DuelRun, TheFourthCrystalTheDuelWithPoseidonAndTheClosingFilm)
{
    StartFromSave("mission4_episode4_light");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode5.keys", marks));
    // In this order: the load, the shore's shadows, the code the recorded
    // choices answer, the god brought down with the hero unhurt, the two
    // films, the start screen.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "Loading MapOmbre\\lum_CON.tga", "code defense: 1;4;3",
                              "points de vie razadori apres combat= 6", "points de vie poseidon apres combat= 0",
                              "c'est gagn\xe9", "KVF_Play(Cinemat\\Poseidon.kvf)", "KVF_Play(Cinemat\\conclusi.kvf)",
                              "Interface3D_Start(): DONE"}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME", "Meurt fleche"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"way", "shore", "duel", "won", "film", "zeus", "conclusion", "menu"})
        Golden(mark);
}

} // namespace
