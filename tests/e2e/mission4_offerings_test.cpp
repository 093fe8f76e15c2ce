// Mission 4 in Tartarus, played by the real game program from recorded keys
// (tests/fixtures/e2e/mission4_episode3_offerings.keys, recorded by
// tests/tools/route from the plan beside it), from the save made on the
// pit's landing: the vessels filled at the Danaid's barrel, Tantalus given
// water and a vessel changed into wine, his honey picked up, the eagle
// driven off Prometheus with a stone and his blood taken in the skin, then
// Charon's boat to the Asphodel meadows and the game saved where it lands.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission4OfferingsRun : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission4_episode3_offerings", mark); }
};

TEST_F(Mission4OfferingsRun, WaterWineAndBloodOutOfThePitThenTheBoatToTheMeadows)
{
    StartFromSave("mission4_episode3_landing");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission4_episode3_offerings.keys", marks));
    // In this order: the load, a vessel filled, Tantalus drinking, the stone
    // thrown and the eagle gone, the blood taken, the flute, the meadows'
    // shadows loaded, the save.
    ASSERT_TRUE(InOrder(log, {" Chargement des dialogues: ok ", "p_hex memorise action  : D\xe9poser qc bas",
                              "p_tan memorise action  : Boire", "x_pierre memorise action  : Lancer",
                              "p_aig memorise action  : Voler avec calback: Desactive",
                              "p_hex memorise action  : Prend sang", "p_hex memorise action  : Jouer flute",
                              "Loading MapOmbre\\lum_ASP.tga", " Sauvegarde des dialogues: ok "}));
    for (const char* line : {"GAME OVER", "n'est pas disponible", "PROBLEME"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
    for (const char* mark : {"landing", "vessels", "water", "tantalus", "drink", "wine", "honey", "eagle", "blood", "charon",
                             "meadows"})
        Golden(mark);
    ExpectSaved("mission4_episode4_arrival");
}

} // namespace
