// Mission 4 from the judges' hall into the Asphodel meadows and on by
// Charon's boat into the Elysian Fields, played by the real game program
// from recorded keys (tests/fixtures/e2e/mission4_episode4.keys, recorded
// by tests/tools/route from the plan beside it), from the save made before
// the way the verdict opened: through it into the meadows, across them to
// the landing, the flute played there, Charon's boat called and the
// Fields chosen, the boat landing the hero on their jetty, and the game
// saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4MeadowsRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode4", mark); }
};

TEST_F(Mission4MeadowsRun, IntoTheMeadowsAndByCharonsBoatToTheElysianFields)
{
    StartFromSave("mission4_episode1_verdict");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode4.keys", marks));
    // In this order: the load, the flute played at the landing, Charon
    // poling in, the Fields' shadows loaded, the hero running off the boat,
    // the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "p_hex memorise action  : Jouer flute",
                              "p_cha memorise action  : Pousse perche", "Loading MapOmbre\\lum_CEL.tga",
                              "p_hex memorise action  : Courir", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"meadow", "landing", "charon", "fields"})
        Golden(mark);
    ExpectSaved("mission4_episode2_jetty");
}

} // namespace
