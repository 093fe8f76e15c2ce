// Mission 1, episode 1 played on by the real game program from the save
// the headquarters run left: out onto the beach and back, the pass from
// Nathos, the east yard and its guard, the gate to the market place; the
// blacksmith sends for Mikis, who leads the hero into the ruins, where he
// is knocked out and wakes by Mikis dead (sequence 5); back in the
// headquarters the game is saved for the prison's stretch.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1MarketRun : public RecordedRun {};

TEST_F(Mission1MarketRun, FromTheSealThroughThePassAndTheMarketPlaceToTheRuinsAndBack)
{
    StartFromSave("mission1_episode1_seal");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission1_episode1_market.keys", marks));
    // Far enough out Nathos went back to his shelf; the beach soldier sent
    // the hero back into the camp; Nathos handed over the pass and the
    // east yard's guard, shown it, opened the gate; the knock-out in the
    // ruins, the dog after the hero woke, the market's gate opened again,
    // and the save.
    for (const char* line : {" Chargement des dialogues: ok ", "on est assez loin du QG",
                             "on vient de passer la zone critique sans le sac", "sujets nathos 2 3 4 5",
                             "p_nat memorise action  : Donner avec calback: MetEnMain",
                             "x_pnecm3 memorise action  : Action avec calback: StopIa",
                             "KVF_Play(Cinemat\\assom_0.kvf)", "chien",
                             "x_pneale memorise action  : Action avec calback: StopIa",
                             " Sauvegarde des dialogues: ok "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    for (const char* line : {"game over", "KVF_Play(Cinemat\\introduc.kvf)"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"pass", "market", "blacksmith", "ruins"})
        Golden("mission1_episode1_market", mark);
    ExpectSaved("mission1_episode1_arrest");
}

} // namespace
