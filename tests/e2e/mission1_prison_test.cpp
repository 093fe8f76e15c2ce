// Mission 1, episode 1 from the save the market stretch leaves (sequence 5,
// the hero back in the headquarters with the trident), played by the real
// game program from recorded keys: Nathos searches him and finds the
// trident, the fight, the hero wakes handcuffed in the prison; the hook and
// the bucket, the handcuffs cut, Koppeas comes to him and talks five times,
// and the two climb out by the hole in the roof onto the prison's roof.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission1PrisonRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission1_episode1_prison", mark); }
};

TEST_F(Mission1PrisonRun, FromTheArrestThroughTheCellToThePrisonsRoof)
{
    if (!fs::exists(test::FixturePath("e2e/mission1_episode1_arrest.sav")))
        GTEST_SKIP() << "the save of the market stretch is not recorded yet";
    StartFromSave("mission1_episode1_arrest");
    std::map<std::string, long> marks;
    const std::string log = Replay("mission1_episode1_prison.keys", marks);
    // Searched and overpowered in the headquarters, into the cell; the
    // bucket thrown, Koppeas's handcuffs cut by the hook, and his five
    // talks before the way out by the roof.
    for (const char* line : {" Chargement des dialogues: ok ", "p_nat memorise action (liste vide) : Fouille avec calback: MetEnMain",
                             "KVF_Play(Cinemat\\prison__.kvf)", "dans t_crochet -----------------", "koppeas arrive",
                             "KVF_Play(Cinemat\\esc_pris.kvf)"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    Golden("cell");
}

} // namespace
