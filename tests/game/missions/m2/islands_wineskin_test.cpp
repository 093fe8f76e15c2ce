// The drinking scenes at Koppeas' wineskin, step by step: each step waits
// for its poses, the first one also for the screen to be free of lines and
// lists, and the end moves Koppeas' story on by one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// One row is one call of a scene: the state set up before it, then what boire_outre, both queues
// and Koppeas' story must be after it.
struct Gorgee {
    // Becomes the end of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nom;
    void (*scene)(CInterfaceMoteur*);
    std::int32_t avant;
    const char* animHeros;
    const char* animKoppeas;
    bool ligneALEcran;
    bool koppeasOccupe;
    std::int32_t apres;
    Strings fileHeros;
    Strings fileKoppeas;
    int etatKopeasEnPlus;
};

// Found by gtest through the namespace of Gorgee, so it has to stay beside it. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const Gorgee& g, std::ostream* os) { *os << g.nom; }

class Wineskin : public ::testing::TestWithParam<Gorgee> {
protected:
    Wineskin()
    {
        // Runs one frame of the episode's entry, so the queue is emptied and etat_kopeas set only
        // after it. Otherwise what that frame leaves would count in the exact comparisons.
        iIle.MiseEnPlace();
        Vide(koppeas);
        I.etat_kopeas = 20;
        // Koppeas holds his wineskin, as the scene before has left it.
        MetEnMain(koppeas, "x_ouk", "");
    }
    // Swaps in the island's dialogues for its lifetime and restores the old ones when destroyed,
    // so it must outlive every call of a scene.
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_P(Wineskin, OneStepAFrameOnItsPoses)
{
    const Gorgee& g = GetParam();
    GoPersoObjetEtat(razadori, g.animHeros, true);
    GoPersoObjetEtat(koppeas, g.animKoppeas, true);
    if (g.ligneALEcran) {
        ASSERT_TRUE(AfficheDialogue(2, 2, 3, 1, 3, true));
        // Without the speakers' turns to each other.
        Vide(koppeas);
        // Both queues are compared whole below, so a leftover turn would fail the row.
        Vide(razadori);
    }
    // The "Boire 1" that KoppeasStillDrinking expects is this one: still queued after the call,
    // and not doubled by the scene.
    if (g.koppeasOccupe)
        Envoie(koppeas, "Boire");
    // Only TakenBack comes here. It undoes the fixture's hand-over, because by step 3 the hero
    // holds x_out and Koppeas no longer has x_ouk.
    if (g.scene == RazadoriBoitOutre && g.avant == 3) {
        RemoveObjetInventaire(koppeas, "x_ouk");
        MetEnMain(razadori, "x_out", "");
    }
    I.boire_outre = g.avant;
    g.scene(&I);
    EXPECT_EQ(I.boire_outre, g.apres);
    EXPECT_EQ(FileDeLIle(razadori), g.fileHeros);
    EXPECT_EQ(FileDeLIle(koppeas), g.fileKoppeas);
    // Stays 20 while the scene runs or waits; the two rows that end a scene, 4 to 0 for the hero
    // and 1 to 0 for Koppeas, expect 21.
    EXPECT_EQ(I.etat_kopeas, 20 + g.etatKopeasEnPlus);
    if (g.avant == 1 && g.apres == 2) {
        EXPECT_EQ(AObjetMain(razadori), "x_out");
        EXPECT_FALSE(PossedeObjet(koppeas, "x_ouk"));
    }
    if (g.avant == 3 && g.apres == 4) {
        EXPECT_EQ(AObjetMain(koppeas), "x_ouk");
        EXPECT_FALSE(PossedeObjet(razadori, "x_out"));
    }
    // Holds for both starting rows, HeroStarts and KoppeasStarts.
    if (g.avant == 0 && g.apres == 1) {
        EXPECT_TRUE(GetIa(razadori)) << "the scene steers the hero";
    }
    if (g.etatKopeasEnPlus == 1) {
        EXPECT_FALSE(GetIa(razadori)) << "and gives him back at its end";
    }
}

const char* const kAvecOutre = "stand assis avec outre";

// Rows that wait repeat avant as apres and expect empty queues, except where a drink is under way.
// Step 2 to 3 is not in the table, as it hangs on an animation frame; the test below plays it.
INSTANTIATE_TEST_SUITE_P(
    Steps, Wineskin,
    ::testing::Values(
        Gorgee{"HeroStarts", RazadoriBoitOutre, 0, "pause", kAvecOutre, false, false, 1, {"Prendre outre Koppeas 1"},
               {"Donner \xe0 boire 1"}, 0},
        Gorgee{"HeroWaitsForTheLine", RazadoriBoitOutre, 0, "pause", kAvecOutre, true, false, 0, {}, {}, 0},
        Gorgee{"HeroWaitsForHisPause", RazadoriBoitOutre, 0, "pause pot", kAvecOutre, false, false, 0, {}, {}, 0},
        Gorgee{"HeroWaitsForKoppeasSeated", RazadoriBoitOutre, 0, "pause", "pause", false, false, 0, {}, {}, 0},
        Gorgee{"HandedOver", RazadoriBoitOutre, 1, "pause", "donne \xe0 boire 2", false, false, 2, {}, {}, 0},
        Gorgee{"NotYetHanded", RazadoriBoitOutre, 1, "pause", kAvecOutre, false, false, 1, {}, {}, 0},
        Gorgee{"TakenBack", RazadoriBoitOutre, 3, "pause", "reprendre \xe0 boire 2", true, false, 4, {}, {}, 0},
        Gorgee{"HeroEnds", RazadoriBoitOutre, 4, "pause", kAvecOutre, true, false, 0, {}, {}, 1},
        Gorgee{"HeroOutOfTheScene", RazadoriBoitOutre, 5, "pause", kAvecOutre, false, false, 5, {}, {}, 0},
        Gorgee{"KoppeasStarts", KoppeasBoitOutre, 0, "pause", kAvecOutre, false, false, 1, {}, {"Boire 1"}, 0},
        Gorgee{"KoppeasWaitsForTheLine", KoppeasBoitOutre, 0, "pause", kAvecOutre, true, false, 0, {}, {}, 0},
        Gorgee{"KoppeasStillDrinking", KoppeasBoitOutre, 1, "pause", kAvecOutre, false, true, 1, {}, {"Boire 1"}, 0},
        Gorgee{"KoppeasEnds", KoppeasBoitOutre, 1, "pause", kAvecOutre, false, false, 0, {}, {}, 1},
        Gorgee{"KoppeasOutOfTheScene", KoppeasBoitOutre, 2, "pause", kAvecOutre, false, false, 2, {}, {}, 0}),
    [](const ::testing::TestParamInfo<Gorgee>& info) { return std::string(info.param.nom); });

// The drink's sound and Koppeas' reaching back come once, on the first
// frame at or past frame 69 of the hero's drinking, whatever is on screen.
TEST(WineskinDrink, KoppeasReachesBackOnceAtFrame69)
{
    Ile ile(21);
    ile.MiseEnPlace();
    Vide(koppeas);
    CIM& I = InterfaceMoteur;
    I.etat_kopeas = 20;
    GoPersoObjetEtat(koppeas, "attend outre", true);
    GoPersoObjetEtat(razadori, "boit outre koppeas", true);
    ASSERT_TRUE(AfficheDialogue(2, 2, 3, 1, 3, true));
    Vide(koppeas);
    Vide(razadori);
    I.boire_outre = 2;
    int reprises = 0;
    // The bound of 600 keeps a stuck animation from looping for ever.
    for (int i = 0; i < 600 && GetPersoAnim(razadori) == "boit outre koppeas"; ++i) {
        // Read before the call, so the check judges the frame the scene saw: at 68 the step must
        // still be 2.
        const int frame = GetFrameAnim(razadori);
        RazadoriBoitOutre(&I);
        if (frame < 69) {
            EXPECT_EQ(I.boire_outre, 2) << "frame " << frame;
        }
        reprises = static_cast<int>(FileDeLIle(koppeas).size());
        // Leaves before the world advances, so the frame and queue checked below are those of the
        // call that changed the step.
        if (I.boire_outre == 3)
            break;
        ile.Monde().Scenario().Step([](CIM*) { GerePerso(); });
    }
    // Tells this exit from a loop that ran out or saw the drinking end.
    EXPECT_EQ(I.boire_outre, 3);
    EXPECT_GE(GetFrameAnim(razadori), 69);
    EXPECT_EQ(reprises, 1);
    // A second call at step 3, with Koppeas' gesture still queued, must not add another.
    RazadoriBoitOutre(&I);
    EXPECT_EQ(FileDeLIle(koppeas), Strings{"Reprendre \xe0 boire 1"}) << "once";
}

} // namespace
