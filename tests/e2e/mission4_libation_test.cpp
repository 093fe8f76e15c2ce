// Mission 4 in the Asphodel meadows, played by the real game program from
// recorded keys (tests/fixtures/e2e/mission4_episode4_libation.keys,
// recorded by tests/tools/route from the plan beside it), from the save
// made where Charon's boat lands the hero there: the four offerings and the
// incantation, the blood poured and the souls held off with the trident
// until Tiresias comes, his questions and his three crystals carried into
// the stones' holes, the way of light opened and the game saved on it.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4LibationRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode4_libation", mark); }
};

TEST_F(Mission4LibationRun, TheOfferingsTheVigilTiresiasAndHisCrystalsOpenTheWayOfLight)
{
    StartFromSave("mission4_episode4_arrival");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode4_libation.keys", marks));
    // In this order: the load, an offering laid down, the incantation, the
    // trident shown, Tiresias giving the crystals, one laid in a hole, the
    // way of light's shadows loaded, the save.
    ASSERT_TRUE(InOrder(
        log, {" Chargement des dialogues: ok ", "p_hex memorise action  : Prendre debout avec calback: PoseObjetLieu",
              "p_hex memorise action  : Incantation", "p_hex memorise action  : Montre",
              "p_tir memorise action  : Donner", "p_hex memorise action  : Prendre debout avec calback: MetEnMain",
              "Loading MapOmbre\\lum_AS2.tga", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "game over", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"arrival", "offerings", "souls", "vigil", "tiresias", "crystals", "hole", "light"})
        Golden(mark);
    ExpectSaved("mission4_episode4_light");
}

} // namespace
