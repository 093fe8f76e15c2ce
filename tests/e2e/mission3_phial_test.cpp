// Mission 3, episode 2, the phial played by the real game program from
// recorded keys (tests/fixtures/e2e/mission3_episode2_phial.keys, recorded
// by tests/tools/route from the plan beside it), from the save the hunt's
// stretch left by Circee: her cushion carried from the hall and laid under
// the phial, the sack's rope bitten through and the shelf knocked over,
// the phial's, which falls on the cushion whole; the phial carried to
// Circee, who drinks it and gives the hero back his shape; her
// explanations and gifts, the game saved and loaded; the ship, the shore
// of the underworld and its entrance, where the story goes on in the
// fourth mission: down to the bank of the Styx, and the game saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission3PhialRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission3_episode2_phial", mark); }
};

TEST_F(Mission3PhialRun, TheCushionTheRopesThePhialToCirceeHerGiftsAndTheWayDownToTheStyx)
{
    StartFromSave("mission3_episode2_ropes");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission3_episode2_phial.keys", marks));
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", " VA DANS LA ZONE DU COUSSIN ",
                              "x_sas memorise action  : Tomber", "x_etc memorise action  : Tomber",
                              "potion_susp_circee: fiole non cass\xe9"
                              "e sur coussin !!!",
                              "p_cir memorise action  : Prendre potion", "->passage en sequence 4",
                              " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
                              "!!!!!!!!! FIN MISSION 3 EPISODE 2 !!!!!!!!!!", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "elle tombe de l'etag", "n'est pas disponible"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"terrace", "cushion", "laid", "shelf", "phial", "taken", "given", "restored", "gifts", "shore",
                             "styx"})
        Golden(mark);
    ExpectSaved("mission4_episode1_start");
}

} // namespace
