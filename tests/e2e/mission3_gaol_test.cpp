// Mission 3, episode 1, the Lestrygons' gaol played by the real game
// program from recorded keys (tests/fixtures/e2e/mission3_episode1_gaol.keys,
// recorded by tests/tools/route from the plan beside it), from the save
// the town's stretch left before the palace door: up the palace's hall
// and into the gaol past its sleeping guard, the game saved before the
// cells, the first prisoner's greeting and his freedom, the prisoners'
// guard woken by his getaway and the hero caught under a white fade, the
// capture before the throne (Boros, Merops, the two Lestrygons who take
// the hero to the kitchen), and the first day of the captivity: Hippomion's
// greeting, the night put off, and the game saved over slot 0 in the
// kitchen.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3GaolRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode1_gaol", mark); }
};

TEST_F(Mission3GaolRun, UpTheHallIntoTheGaolAPrisonerFreedTheHeroCaughtAndTakenBeforeTheThrone)
{
    StartFromSave("mission3_episode1_palace");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode1_gaol.keys", marks));
    // In this order: the palace, the save, the prisoner's greeting, his
    // run out, his guard's waking and run at the hero, the capture's
    // light on Boros, the two Lestrygons' walk, the hero in his rags in
    // the kitchen, Hippomion's greeting, the night put off, and the save.
    ASSERT_TRUE(InOrder(log, {"Loading MapOmbre\\lum_GEO.tga", " Sauvegarde des dialogues: ok ",
                              "p_pr1 memorise action  : Dialoguer", "p_pr1 memorise action  : Se leve",
                              "le perso: p_pr1 va pret de: pp_10geo", "p_le201 memorise action  : Se leve",
                              "le perso: p_le201 va pret de: p_hex", "le perso: p_le08 va pret de: p_hex",
                              "le perso: p_le103 va pret de: p_hex", "Loading hee.TGA",
                              "p_hip memorise action  : Dialoguer", " Sauvegarde des dialogues: ok "}));
    // The sleepers slept on, nobody shot.
    for (const char* line : {"GAME OVER", "Razadori fait du bruit avec les armes", "p_le101 memorise action",
                             "p_hex memorise action  : Meurt fleche", "Attaque avec calback", "runia",
                             "n'est pas disponible"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark :
         {"hall", "gaol", "cells", "talk", "freed", "caught", "throne", "merops", "giants", "kitchen", "awake"})
        Golden(mark);
    ExpectSaved("mission3_episode1_kitchen");
}

} // namespace
