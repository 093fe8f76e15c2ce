// Mission 2, episode 2, the island of the cyclopes, played by the real game
// from recorded keys in two stretches. From the save made as the episode
// begins (tests/fixtures/e2e/mission2_episode2.keys): Koppeas' talk on the
// beach, the wineskin shared in the scrub, the push onto the beach, the
// sack and the seeds in the pot, laid by the statue for the beach cyclops,
// who eats it, is drugged and dies; Koppeas eaten in the wood; saved there.
// From that save (tests/fixtures/e2e/mission2_episode2_bow.keys): the beam
// carried through the undergrowth under the first cyclops' hand onto the
// giant bow, the rope tied on, the shot that kills the cyclops of the field,
// the ship, Poseidon's palace and the first hall of the trials, where
// episode 3 begins; saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission2Episode2Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission2_episode2", mark); }
    // The lines in this order in the log.
    static void InOrder(const std::string& log, std::initializer_list<const char*> lines)
    {
        std::size_t at = 0;
        for (const char* line : lines) {
            at = log.find(line, at);
            ASSERT_NE(at, std::string::npos) << line;
        }
    }
};

TEST_F(Mission2Episode2Run, FromTheCoveThroughTheWineskinAndThePotToTheDeathOfTheBeachCyclops)
{
    StartFromSave("mission2_episode2_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode2.keys", marks));
    InOrder(log, {"Loading MapOmbre\\lum_SUB.tga", "Loading MapOmbre\\lum_MAK.tga",
                  "p_hex memorise action  : Prendre outre Koppeas", "Loading MapOmbre\\lum_IC1.tga",
                  "p_kop memorise action  : Pousser", "p_hex memorise action  : Prendre pot sol",
                  "p_hex memorise action  : Pose pot", "p_cyc2 memorise action  : Manger",
                  "p_cyc2 memorise action  : Etre drogu\xe9", "p_cyc2 memorise action  : Mourir",
                  "p_cycforet memorise action  : Manger", " Sauvegarde des dialogues: ok "});
    for (const char* mark : {"koppeas", "wineskin", "pushed", "seeds", "pot", "drugged"})
        Golden(mark);
    ExpectSaved("mission2_episode2_beach");
}

TEST_F(Mission2Episode2Run, FromTheBeachWithTheBeamAndTheRopeToTheShotAndTheTrials)
{
    StartFromSave("mission2_episode2_beach");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode2_bow.keys", marks));
    InOrder(log, {"p_hex memorise action  : Prendre poutre", "Loading MapOmbre\\lum_SUB.tga",
                  "Loading MapOmbre\\lum_IC2.tga", "p_hex memorise action  : Poser poutre",
                  "x_ar3 memorise action  : Armer", "x_ar3 memorise action  : Lancer",
                  "p_cyc memorise action  : Mourir", "Loading MapOmbre\\lum_EPR.tga",
                  "Loading MapOmbre\\lum_EP1.tga", " Sauvegarde des dialogues: ok "});
    for (const char* mark : {"beam", "laid", "rope", "shot", "ship", "trials"})
        Golden(mark);
    ExpectSaved("mission2_episode3_start");
}

} // namespace
