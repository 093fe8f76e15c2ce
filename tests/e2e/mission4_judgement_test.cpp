// Mission 4, episode 1, the crossing and the judgement played by the real
// game program from recorded keys
// (tests/fixtures/e2e/mission4_episode1_judgement.keys, recorded by
// tests/tools/route from the plan beside it), from the save made on the
// jetty: the sword handed to Charon as the fare, his flute taken, the
// crossing, the walk past Cerberus up to the judges' door; the hearing,
// the verdict that sends the hero to the Asphodel meadows, and the game
// saved before the way it opens.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4JudgementRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode1_judgement", mark); }
};

TEST_F(Mission4JudgementRun, TheFareTheCrossingPastCerberusAndTheVerdictOfTheJudges)
{
    StartFromSave("mission4_episode1_jetty");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode1_judgement.keys", marks));
    // In this order: the load, the sword paid and closed in Charon's hand,
    // the flute taken, the boat pushed off, the judges speaking, the
    // platform of the verdict coming down, the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ",
                              "p_hex memorise action  : Prendre mosaique haut avec calback: MetEnMain",
                              "p_cha memorise action  : Prend fin avec calback: EnleveEnMain",
                              "p_cha memorise action  : Repose", "x_bch memorise action  : Pousse perche",
                              "p_eaq memorise action  : Dialoguer", "x_eju02 memorise action  : Descend",
                              " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"fare", "landing", "hall", "question", "verdict", "way"})
        Golden(mark);
    ExpectSaved("mission4_episode1_verdict");
}

} // namespace
