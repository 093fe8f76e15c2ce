// Mission 1, episode 2 played by the real game program from recorded keys
// (tests/fixtures/e2e/mission1_episode2.keys, recorded by tests/tools/route
// from the plan beside it), from the save made as the hero and Koppeas came
// out on the mountain: the petal taken up in the hollow, Hakeus's door
// opened, Hakeus spoken to, his potion drunk, the vision and the diamond
// he leaves, back across the terrace and into the temple of the winds, and
// the first right piece taken from the fresco.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1Episode2Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission1_episode2", mark); }
};

TEST_F(Mission1Episode2Run, FromTheMountainThroughHakeusHouseIntoTheTempleOfTheWinds)
{
    StartFromSave("mission1_episode2_start");
    std::map<std::string, long> marks;
    const std::string log = Replay("mission1_episode2.keys", marks);
    // The petal taken from the ground, the house's door opened; Hakeus gets
    // up, the hero drinks the potion, has the vision and takes the diamond;
    // in the temple the first piece comes off the fresco.
    for (const char* line :
         {" Chargement d\xe9" "cor : ok ", "p_hex memorise action (liste vide) : Prendre sol avec calback: MetEnMain",
          "x_poh2 memorise action (liste vide) : Action", "p_hak memorise action  : Se lever",
          "p_hex memorise action  : Prendre potion Hakeus", "KVF_Play(Cinemat\\vision_h.kvf)",
          "p_hex memorise action  : Prendre diamant Hakeus", "on prend la mosaique no: 1"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    for (const char* mark : {"house", "hakeus", "temple", "fresco"})
        Golden(mark);
}

} // namespace
