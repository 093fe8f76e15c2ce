// Mission 3, episode 1 played by the real game program from recorded keys
// (tests/fixtures/e2e/mission3_episode1.keys, recorded by tests/tools/route
// from the plan beside it), from the save the trials' stretch left as the
// episode begins on the quay of the Lestrygons' port: the welcome by the
// three merchants and Boros, the game saved and loaded after it, Boros
// called out of his tent and talked into leading the hero, dressed as a
// slave, to the hoist, the hoist up to the town, the file of slaves led
// over the bridge, the hero on his feet alone on the landing, and the
// game saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3Episode1Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode1", mark); }
};

TEST_F(Mission3Episode1Run, FromTheQuayThroughTheWelcomeAndBorosUpTheHoistToTheTown)
{
    StartFromSave("mission3_episode1_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode1.keys", marks));
    // In this order: the port, the meeting, the merchants back at their
    // stalls, the save and the load, Boros out of his tent, the hero in
    // his disguise behind Boros to the hoist, the hoist going up to the
    // town, the file led to the bridge, the hero on his feet, the rampart
    // guard's first round, and the save.
    ASSERT_TRUE(InOrder(
        log, {"Loading MapOmbre\\lum_POR.tga", "le perso: p_hex va pret de: t_rencontre_hex",
              "le perso: p_ma1 va pret de: t_ma1", " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
              "p_bor memorise action  : Marcher avec calback: RunCollision", "Loading hee.TGA",
              "le perso: p_bor va pret de: t_bor_mc1_arrivee", "* JouerMusique(41, CHANNEL_MUSIC_GAME)= 1",
              "x_mc1 memorise action  : Action", "Loading MapOmbre\\lum_LES.tga",
              "le perso: p_lep01 va pret de: t_pont04", "p_hex memorise action  : Debout",
              "p_let memorise action  : Regard droite", " Sauvegarde des dialogues: ok "}));
    // No merchant's scene began, nobody struck, the guards shot nobody.
    for (const char* line : {"GAME OVER", "va ma1 :", "p_hex memorise action  : Meurt fleche",
                             "p_hex memorise action  : Combattre"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"welcome", "quay", "boros", "hoist", "town", "landing"})
        Golden(mark);
    ExpectSaved("mission3_episode1_les");
}

} // namespace
