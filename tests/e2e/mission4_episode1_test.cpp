// Mission 4, episode 1, the bank of the Styx played by the real game
// program from recorded keys (tests/fixtures/e2e/mission4_episode1.keys,
// recorded by tests/tools/route from the plan beside it), from the save
// the last stretch of mission 3 left on the ledge: down the stairs to the
// soul of Kopeas, his greeting and his subjects, the gem of Circee given
// him; through the crowd onto the jetty, where Charon holds out his hand
// for his fare, and the game saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4Episode1Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode1", mark); }
};

TEST_F(Mission4Episode1Run, DownToTheSoulOfKopeasTheGemGivenAndOntoTheJettyBeforeCharon)
{
    StartFromSave("mission4_episode1_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode1.keys", marks));
    // In this order: the load, his greeting, the gem taken out and handed
    // over, Charon's hand held out, the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "p_amk memorise action  : Bonjour",
                              "p_hex memorise action  : Prendre trousse avec calback: MetEnMain",
                              "p_hex memorise action  : Prendre debout avec calback: MetEnMain",
                              "p_amk memorise action  : Donner", "p_cha memorise action  : Prend",
                              " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"ledge", "kopeas", "gem", "charon"})
        Golden(mark);
    ExpectSaved("mission4_episode1_jetty");
}

} // namespace
