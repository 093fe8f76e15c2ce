// Mission 3, episode 1, the Lestrygons' town played by the real game
// program from recorded keys (tests/fixtures/e2e/mission3_episode1_guards.keys,
// recorded by tests/tools/route from the plan beside it), from the save
// the episode's first stretch left on the landing: along the tombs out of
// the bridge guards' sight, a step onto the bridge that draws the
// palace-door guard away from his door, across behind the bridge guards
// on their round, hidden behind the palisade while they go by and back,
// up to the palace door, the game saved there, and into the palace's hall,
// where the gaol's sequence begins.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3GuardsRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode1_guards", mark); }
};

TEST_F(Mission3GuardsRun, AlongTheTombsOverTheBridgeBehindThePalisadeToThePalace)
{
    StartFromSave("mission3_episode1_les");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode1_guards.keys", marks));
    // In this order: the wooden steps and the palace-door guard drawn down,
    // the bridge guards' round, the hero crouching behind the palisade,
    // their walk back, the save, the palace and its music.
    ASSERT_TRUE(
        InOrder(log, {"sur le pont", "Le lestrygon de la porte du palais arrive __________________________",
                      " VaPretEntite(lestrygon3_pont, string(pp_36les)) = 1", "le perso: p_lep01 va pret de: pp_09les",
                      "p_hex memorise action  : Prendre sol avec calback: PauseAnim",
                      "le perso: p_lep01 va pret de: pp_28les", " Sauvegarde des dialogues: ok ",
                      "Loading MapOmbre\\lum_GEO.tga", "* JouerMusique(44, CHANNEL_MUSIC_GAME)= 1"}));
    // Nobody saw him, nobody shot.
    for (const char* line : {"GAME OVER", "rep\xe9r\xe9", "p_hex memorise action  : Meurt fleche", "Attaque avec calback"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"lure", "hidden", "passed", "door", "hall"})
        Golden(mark);
    ExpectSaved("mission3_episode1_palace");
}

} // namespace
