// Mission 3, episode 1, the departure from the Lestrygons' port played by
// the real game program from recorded keys
// (tests/fixtures/e2e/mission3_episode1_departure.keys, recorded by
// tests/tools/route from the plan beside it), from the save the
// captivity's stretch left on the quay: Boros's greeting and where the
// clothes are, the hero in his own clothes again, the horn on the
// lookout's roof stamped on, the game saved at the stair's foot and loaded
// again, and the west ship boarded: the lookout finds his horn broken, and
// the ship takes the hero to Circee's island, where the second episode
// begins and the game is saved on the beach.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3DepartureRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode1_departure", mark); }
};

TEST_F(Mission3DepartureRun, BorosTheClothesTheHornStampedOnAndTheShipToCirceesIsland)
{
    StartFromSave("mission3_episode1_port");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode1_departure.keys", marks));
    // In this order: Boros's greeting, the clothes taken up, the horn
    // stamped on, the save and the load, the boarding, the lookout's steps,
    // the island and the save on its beach.
    ASSERT_TRUE(
        InOrder(log, {" Chargement des dialogues: ok ", "p_bor memorise action  : Dialoguer",
                      "p_hex memorise action  : Prendre debout avec calback: MetEnMain",
                      "p_hex memorise action  : Ecrase avec pied avec calback: ActiveDesactive",
                      " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ", "razadori repart avec la nef",
                      "p_gtp memorise action  : Marcher avec calback: OrientePersoEntite", "->passage en sequence 1",
                      "* KVF_Play(Cinemat\\departLa.kvf)", " Sauvegarde des dialogues: ok "}));
    // The horn was not blown and nobody died.
    for (const char* line : {"GAME OVER", "Souffle corne", "nef_0", "p_bor memorise action  : Mort"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"quay", "boros", "clothes", "horn", "gangway", "island"})
        Golden(mark);
    ExpectSaved("mission3_episode2_start");
}

} // namespace
