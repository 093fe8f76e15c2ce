// Mission 2, episode 1 played by the real game program from recorded keys
// (tests/fixtures/e2e/mission2_episode1.keys, recorded by tests/tools/route
// from the plan beside it), from the save mission 1's last stretch left on
// the lotus-eaters' beach: the empty pot, salt water, the pot on the
// machine's holder, a cloth and the fountain's seeds on it, the holder
// lowered and raised, the pour, the drug collected and drunk, and the
// passage into the village's other state; the game is saved there. From
// that save (tests/fixtures/e2e/mission2_episode1_chase.keys), the chase
// after Krisis, caught at his goal, the conversation with him and the way
// to the forest he offers, taken into "FO4"; the game is saved there. From
// that save (tests/fixtures/e2e/mission2_episode1_forest.keys), the forest
// walked through its doors: Mikis at the ford, the owl, Ali and Gai, the
// fork that sends the hero to the clearing, Athena's shield, and the fork
// again, now letting him through to "FO6" before the palace; saved there.
// From that save (tests/fixtures/e2e/mission2_episode1_palace.keys), the
// gorgon's palace: the shield on a stand, the stone that lures her to it,
// her own gaze, the beheading, the head on the good pan, the fall out of
// the palace to the end of the episode, and the island of the cyclopes
// where the next begins; saved there.
#include "tests/e2e/recorded_run.h"

namespace {

using namespace e2e;

class Mission2Episode1Run : public RecordedRun {
protected:
    void Golden(const std::string& mark) { RecordedRun::Golden("mission2_episode1", mark); }
};

TEST_F(Mission2Episode1Run, FromTheBeachAlongTheDrugRoadIntoTheOtherVillage)
{
    StartFromSave("mission2_episode1_start");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode1.keys", marks));
    for (const char* line : {"x_mtl memorise action  : Action", "x_mtl memorise action  : Verser",
                             "x_jus memorise action  : Monte", "p_hex memorise action  : Boire",
                             " Sauvegarde des dialogues: ok "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Into the other village after the drink.
    const std::size_t drink = log.find("p_hex memorise action  : Boire");
    ASSERT_NE(drink, std::string::npos);
    EXPECT_NE(log.find("Loading MapOmbre\\lum_LOI.tga", drink), std::string::npos);
    for (const char* mark : {"square", "machine", "pour", "loi"})
        Golden(mark);
    ExpectSaved("mission2_episode1_other_village");
}

TEST_F(Mission2Episode1Run, FromTheOtherVillageAfterKrisisThroughTheConversationIntoTheForest)
{
    StartFromSave("mission2_episode1_other_village");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode1_chase.keys", marks));
    // He sets off waving his arms, and the hero wakes lying beside him.
    const std::size_t walk = log.find("Marcher en gesticulant");
    EXPECT_NE(walk, std::string::npos);
    for (const char* mark : {"chase", "caught", "conversation", "fo4"})
        Golden(mark);
    ExpectSaved("mission2_episode1_forest");
}

TEST_F(Mission2Episode1Run, FromTheForestsEdgeThroughTheApparitionsAndAthenaToThePalacesWood)
{
    StartFromSave("mission2_episode1_forest");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode1_forest.keys", marks));
    // Each decor of the way entered by its door, the clearing the first
    // time through the fork and "FO6" the second.
    std::size_t at = 0;
    for (const char* decor : {"FO3", "FO2", "FO5", "FO7", "FO9", "FO8", "FOC", "FO8", "FO6"}) {
        at = log.find(std::string("Loading MapOmbre\\lum_") + decor + ".tga", at);
        ASSERT_NE(at, std::string::npos) << decor;
    }
    // The three apparitions, then the shield from Athena's hands.
    for (const char* line : {"Scripts\\tlp2_mik.eff", "Scripts\\tlp2_ali.eff", "Scripts\\tlp2_gai.eff",
                             "p_ath memorise action  : Donne bouclier", "p_hex memorise action  : Prend bca ath",
                             " Sauvegarde des dialogues: ok "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    for (const char* mark : {"mikis", "athena", "shield", "edge"})
        Golden(mark);
    ExpectSaved("mission2_episode1_before_palace");
}

TEST_F(Mission2Episode1Run, FromThePalacesWoodThroughTheFightWithTheGorgonToTheEndOfTheEpisode)
{
    StartFromSave("mission2_episode1_before_palace");
    std::map<std::string, long> marks;
    const std::string log = QueuedAsOne(Replay("mission2_episode1_palace.keys", marks));
    // In this order: the shield laid down, the stone thrown, the gorgon
    // lured to the shield and turned to stone by it, beheaded, her head
    // lifted and laid on the pan, the platform lowered, and the island.
    ASSERT_TRUE(InOrder(log, {"p_hex memorise action  : Poser", "p_hex memorise action  : Lancer",
                              "p_gor va pret de: x_bca", "p_gor memorise action  : Se petrifie",
                              "p_hex memorise action  : Decapite", "p_hex memorise action  : Prendre sol",
                              "x_fog memorise action  : Descend", "Loading MapOmbre\\lum_IC2.tga",
                              "* KVF_Play(Cinemat\\Depart_l.kvf)", " Sauvegarde des dialogues: ok "}));
    for (const char* mark : {"stand", "blow", "head", "scales", "island"})
        Golden(mark);
    ExpectSaved("mission2_episode2_start");
}

} // namespace
