// Mission 1, episode 1 from the save the market's stretch left (sequence
// 5, the hero in the headquarters, back from the ruins), played by the
// real game program from recorded keys: Nathos searches him and finds the
// trident, the fight, the hero wakes handcuffed in the prison; the hook and
// the bucket, the handcuffs cut, Koppeas comes and talks five times, the
// two climb out by the hole in the roof, the stone thrown from the roof's
// edge at the prison's guard, Koppeas let out by the prison's door, the
// disguise put on in the headquarters, and at the gate the guard lets the
// two out: episode 2 begins, and the game is saved for its stretch.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1PrisonRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission1_episode1_prison", mark); }
};

TEST_F(Mission1PrisonRun, FromTheArrestOutOfThePrisonAndThroughTheGateWithKoppeasToEpisode2)
{
    StartFromSave("mission1_episode1_arrest");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission1_episode1_prison.keys", marks));
    // Each precise walk the level code waits for ends: Koppeas's to the
    // bucket, the hero's to the throwing place, the two before the gate.
    for (const char* line :
         {"p_nat memorise action  : Fouille avec calback: MetEnMain", "KVF_Play(Cinemat\\prison__.kvf)",
          "dans t_crochet -----------------", "koppeas arrive", "KVF_Play(Cinemat\\esc_pris.kvf)",
          " t_bord_toit_prison ___________", "x_popcm2 memorise action  : Action avec calback: Place",
          "h\xe9ritias se d\xe9guise", "le perso: p_kop va pret de: t_cm2_sortie_kop",
          " Sauvegarde des dialogues: ok "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    for (const char* mark : {"cell", "roof", "gate"})
        Golden(mark);
    ExpectSaved("mission1_episode2_start");
}

} // namespace
