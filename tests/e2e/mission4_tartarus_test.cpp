// Mission 4 from the Elysian Fields by Charon's boat into Tartarus, played
// by the real game program from recorded keys
// (tests/fixtures/e2e/mission4_episode3.keys, recorded by tests/tools/route
// from the plan beside it), from the save made by the bread girl's oven:
// down to the landing, the flute played, Charon's boat called and
// Tartarus chosen, the boat landing the hero in the pit, and the game
// saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4TartarusRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode3", mark); }
};

TEST_F(Mission4TartarusRun, FromTheFieldsByCharonsBoatIntoThePit)
{
    StartFromSave("mission4_episode2_oven");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode3.keys", marks));
    // In this order: the load, the flute, Charon asking where to, the pit's
    // shadows loaded, the boat poled in, the hero running off it, the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "p_hex memorise action  : Jouer flute",
                              "p_cha memorise action  : Dialoguer", "Loading MapOmbre\\lum_TAR.tga",
                              "p_cha memorise action  : Pousse perche", "p_hex memorise action  : Courir",
                              " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"oven", "charon", "pit"})
        Golden(mark);
    ExpectSaved("mission4_episode3_landing");
}

} // namespace
