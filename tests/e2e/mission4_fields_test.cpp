// Mission 4, episode 2, the Elysian Fields played by the real game program
// from recorded keys (tests/fixtures/e2e/mission4_episode2.keys, recorded
// by tests/tools/route from the plan beside it), from the save made on
// their jetty: the bread girl at her oven, the hot loaf taken and carried
// to a soul by the pond before it cools, her word on the flour and the
// flour taken, and the game saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4FieldsRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode2", mark); }
};

TEST_F(Mission4FieldsRun, TheBreadGirlsLoafCarriedWarmToThePondAndHerFlour)
{
    StartFromSave("mission4_episode2_jetty");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode2.keys", marks));
    // In this order: the load, the girl speaking, the loaf taken, the
    // soul sitting up for it and handed it, the flour taken, the save.
    ASSERT_TRUE(
        InOrder(log, {" Chargement des dialogues: ok ", "p_fil memorise action  : Dialoguer",
                      "p_hex memorise action  : Donner avec calback: MetEnMain", "p_a37 memorise action  : Servir",
                      "p_hex memorise action  : Prendre debout avec calback: Attache",
                      "p_hex memorise action  : Donner avec calback: MetEnMain", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"landed", "girl", "loaf", "soul", "flour"})
        Golden(mark);
    ExpectSaved("mission4_episode2_oven");
}

} // namespace
