// Mission 3, episode 2, Circee's island played by the real game program
// from recorded keys (tests/fixtures/e2e/mission3_episode2.keys, recorded
// by tests/tools/route from the plan beside it), from the save the
// departure's stretch left on the beach: up the garden to Circee's
// stairs, her greeting, the drink she offers accepted and fetched from
// the house, the hero turned into a pig, and the game saved there and
// loaded again; the pig into the house and up to the stair hall's landing,
// Merops' arrival on the terrace and Circee struck down, and the game
// saved on the landing.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3Episode2Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode2", mark); }
};

TEST_F(Mission3Episode2Run, UpCirceesStairsHerDrinkAcceptedTheHeroTurnedIntoAPigAndMeropsStrikingHerDown)
{
    StartFromSave("mission3_episode2_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode2.keys", marks));
    // In this order: the load, Circee's greeting, her walk for the potion,
    // the exchange, the drink, the pig, the save and the load, the fight,
    // Merops off to the mezzanine, the save.
    ASSERT_TRUE(
        InOrder(log, {" Chargement des dialogues: ok ", "p_cir memorise action  : Dialoguer",
                      "se retourne et va prendre potion", "p_cir memorise action  : Prendre objet",
                      "DONNE potion/ PRENDRE BOIRE/TRANSFORMATION", "p_cir memorise action  : Donner objet",
                      "p_hex memorise action  : Prendre debout", "p_hex memorise action  : Boire",
                      "->passage en sequence 2", " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
                      "p_cir memorise action  : Attaquer", "p_mer memorise action  : Recevoir coup",
                      "p_mer memorise action  : Attaquer circee", "p_cir memorise action  : Blesser par Merops",
                      "le perso: p_mer va pret de: pp_63lac", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"beach", "circee", "potion", "pig", "hole", "merops", "fight"})
        Golden(mark);
    ExpectSaved("mission3_episode2_landing");
}

} // namespace
