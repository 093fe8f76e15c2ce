// Mission 3, episode 2, Merops' hunt played by the real game program from
// recorded keys (tests/fixtures/e2e/mission3_episode2_hunt.keys, recorded
// by tests/tools/route from the plan beside it), from the save the
// episode's first stretch left on the landing: Merops back down through
// the upstairs door, the pig hidden at the mezzanine's far end while he
// kills the ten pigs and walks out, the pig down through the door to
// Circee lying on the terrace, her words, and the game saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3HuntRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode2_hunt", mark); }
};

std::size_t Count(const std::string& log, const std::string& line)
{
    std::size_t n = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size()))
        ++n;
    return n;
}

TEST_F(Mission3HuntRun, MeropsKillsTheTenPigsAndLeavesAndThePigReachesCircee)
{
    StartFromSave("mission3_episode2_landing");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode2_hunt.keys", marks));
    // In this order: the load, Merops down to the foot of the stairs, the
    // hunt's end and his leaving, the pig walked up to Circee, the rope
    // puzzle, the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "le perso: p_mer va pret de: t_bas_escalier",
                              "plus de cochons a tuer : merops s'en va", "le perso: p_hercoc va pret de: p_cir",
                              "->passage en sequence 3", " Sauvegarde des dialogues: ok "}));
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(Count(log, "p_cochon" + std::to_string(n) + " est mort!!"), 1u) << n;
    for (const char* line : {"GAME OVER", "n'est pas disponible"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"landing", "hunt", "hunted", "circee"})
        Golden(mark);
    ExpectSaved("mission3_episode2_ropes");
}

} // namespace
