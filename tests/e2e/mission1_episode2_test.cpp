// Mission 1, episode 2 played by the real game program from recorded keys
// (tests/fixtures/e2e/mission1_episode2.keys, recorded by tests/tools/route
// from the plan beside it), from the save made as the episode began (after
// the gate with Koppeas): the petal taken up, Hakeus's potion, the vision and
// the diamond he leaves, the temple of the winds with the fresco's pieces
// and the six right ones fitted to the door of the winds, the petal let go
// and the island of Eole risen, the diamond shown, the statuettes on the
// table of the winds, and through the door of Eole the hand-over to
// mission 2, which is not built: the party ends and the menu returns.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1Episode2Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission1_episode2", mark); }
};

TEST_F(Mission1Episode2Run, FromTheMountainThroughTheTempleOfTheWindsIntoMission2)
{
    StartFromSave("mission1_episode2_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission1_episode2.keys", marks));
    for (const char* line :
         {" Chargement d\xe9" "cor : ok ", "p_hex memorise action  : Prendre sol avec calback: MetEnMain",
          "x_poh2 memorise action  : Action", "p_hak memorise action  : Se lever",
          "p_hex memorise action  : Prendre potion Hakeus", "KVF_Play(Cinemat\\vision_h.kvf)",
          "p_hex memorise action  : Prendre diamant Hakeus", "on prend la mosaique no: 1",
          "on prend la mosaique no: 11", "x_pet memorise action  : S'envoler avec calback: Desactive",
          "p_hex memorise action  : Montre avec calback: StopIa", "x_peo memorise action  : Ouvre",
          "x_peo memorise action  : Ferme doucement", "KVF_Play(Cinemat\\loto__0.kvf)",
          " Sauvegarde des dialogues: ok "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("n'est pas disponible"), std::string::npos);
    // The village's decor is loaded after the door of Eole.
    const std::size_t village = log.find("Loading MapOmbre\\lum_LOR.tga");
    ASSERT_NE(village, std::string::npos);
    EXPECT_GT(village, log.find("x_peo memorise action  : Ferme doucement"));
    for (const char* mark : {"hakeus", "temple", "island", "eole", "village"})
        Golden(mark);
    ExpectSaved("mission2_episode1_start");
}

} // namespace
