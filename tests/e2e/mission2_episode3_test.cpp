// Mission 2, episode 3 played by the real game program from recorded keys
// (tests/fixtures/e2e/mission2_episode3.keys, recorded by tests/tools/route
// from the plan beside it), from the save the island stretch left as the
// episode begins in the trident room: between the tridents' slots to the
// clock, its lever pulled and the way out behind it; the tile floor, each
// statue spoken to and answered on its tile; Ulysse's hall, where the game
// is saved and loaded again; the gorgon's head raised at Ulysse turned
// hostile, his petrification and the end of mission 2, after which the
// game begins mission 3 on the quay of the Lestrygons' port, where it is
// saved for the next stretch.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission2Episode3Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission2_episode3", mark); }
};

TEST_F(Mission2Episode3Run, FromTheTridentRoomOverTheTileFloorToUlyssePetrifiedAndTheEndOfTheMission)
{
    StartFromSave("mission2_episode3_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode3.keys", marks));
    // In this order: the trident trial passed, the three statues sent down
    // by their right tiles, Ulysse's hall saved and loaded, the head shown,
    // Ulysse turned to stone, the hero's walk up to him, the end, and the
    // port of mission 3 saved.
    ASSERT_TRUE(InOrder(
        log, {"******* Fin tridents ********", "Loading MapOmbre\\lum_EPR.tga", "x_st1 memorise action  : Descend",
              "x_st2 memorise action  : Descend", "x_st3 memorise action  : Descend", "Loading MapOmbre\\lum_SLU.tga",
              " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
              "p_hex memorise action  : Montre tete", "Loading m_hep.tga", "le perso: p_hex va pret de: p_uly",
              "Loading MapOmbre\\lum_POR.tga", "* KVF_Play(Cinemat\\cine_pos.kvf)", " Sauvegarde des dialogues: ok "}));
    // No trident pierced him, no tile sank under him, Ulysse never caught
    // him.
    for (const char* line : {"GAME OVER", "p_hex memorise action  : Meurt fleche"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (int tile = 1; tile <= 36; ++tile) {
        const std::string sank = (tile < 10 ? "x_d0" : "x_d") + std::to_string(tile) + " memorise action  : Descend";
        EXPECT_EQ(log.find(sank), std::string::npos) << sank;
    }
    EXPECT_EQ(log.find("n'est pas disponible"), std::string::npos);
    for (const char* mark : {"tridents", "clock", "tiles", "statue", "ulysse", "port"})
        Golden(mark);
    ExpectSaved("mission3_episode1_start");
}

} // namespace
