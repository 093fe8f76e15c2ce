// Mission 3, episode 1, the first day of the captivity played by the real
// game program from recorded keys
// (tests/fixtures/e2e/mission3_episode1_captivity.keys, recorded by
// tests/tools/route from the plan beside it), from the save the gaol's
// stretch left in the Lestrygons' kitchen: the ham set swinging, its
// watcher drawn to it and knocked out, the basket fetched from the store,
// the game saved in the duct's room and loaded again, the basket laid in
// the waste duct and the slide down to the port, and the game saved on the
// port's quay.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3CaptivityRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode1_captivity", mark); }
};

TEST_F(Mission3CaptivityRun, TheHamKnocksItsWatcherOutAndTheBasketSlidesDownTheDuctToThePort)
{
    StartFromSave("mission3_episode1_kitchen");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode1_captivity.keys", marks));
    // In this order: the push, the watcher knocked out, the basket taken
    // up, the save and the load, the basket laid in the duct, the slide,
    // the hero climbing out at the port, and the save.
    ASSERT_TRUE(
        InOrder(log, {" Chargement des dialogues: ok ", "p_hex memorise action  : Pousse jambon",
                      "p_le102 memorise action  : Assome jambon",
                      "p_hex memorise action  : Prendre panier avec calback: MetEnMain",
                      " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
                      "p_hex memorise action  : Poser avec calback: PoseObjetLieu", "KVF_Play(Cinemat\\luge_tro.kvf)",
                      "p_hex memorise action  : Grimpe avec calback: RunCollision", " Sauvegarde des dialogues: ok "}));
    // Nobody struck the hero, he did not fall into the duct, and the game
    // was not lost.
    for (const char* line :
         {"GAME OVER", "p_hex memorise action  : Meurt fleche", "mort_tro", "manger_0", "n'est pas disponible"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"morning", "swing", "knocked", "basket", "duct", "port"})
        Golden(mark);
    ExpectSaved("mission3_episode1_port");
}

} // namespace
