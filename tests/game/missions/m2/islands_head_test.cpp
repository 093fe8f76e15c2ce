// The use command with the gorgon's head or the sword in hand: who is
// turned to stone or killed, and what the story does next.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// One press of the use command. The fields down to etatKopeas are put into the world before the
// press. The rest are compared after it, fileHeros being the hero's whole action queue, so an
// extra queued action fails the row too.
struct Geste {
    const char* nom;
    const char* enMain;        // "x_go4" or the sword
    std::int32_t etatCyclope;  // the beach cyclops' state
    bool cyclopeFace;          // it faces the hero
    bool koppeasDevant;        // Koppeas stands before the hero
    std::int32_t etatKopeas;
    // After the press:
    std::int32_t etatCyclopeApres;
    std::int32_t etatKopeasApres;
    bool placeKoppeas;
    bool cyclopeForet;
    Strings fileHeros;
};

void PrintTo(const Geste& g, std::ostream* os) { *os << g.nom; }

class HeadAndSword : public ::testing::TestWithParam<Geste> {
protected:
    // The camera is locked here so that a row expecting Camera_Lock at 0 proves the press released
    // it. The hero already stands where the test will put him, which lets the cyclops be turned
    // towards him first.
    HeadAndSword()
    {
        iIle.MiseEnPlace();
        Vide(koppeas);
        LoadDecor("IC1", &I);
        Active("p_cyc2");
        iIle.Mets(razadori, 1500.0f, 0.0f);
        Lock();
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_P(HeadAndSword, TheUseCommand)
{
    const Geste& g = GetParam();
    MetEnMain(razadori, g.enMain, "");
    I.etat_cyclope = g.etatCyclope;
    I.etat_kopeas = g.etatKopeas;
    Ile::Arrive("p_cyc2", "t_falaise");
    // A cyclops that must not face the hero is turned to the beam's trigger instead; its distance
    // stays the same, so only the facing differs.
    iIle.Mets("p_cyc2", 1500.0f, 300.0f, g.cyclopeFace ? razadori : "t_her_prend_poutre");
    // Koppeas stands 60 units from the hero on the side away from the cyclops, which is 300 units
    // off, or else far out of reach at -2000, -2000. The hero therefore has only one of them
    // before him.
    iIle.Mets(koppeas, g.koppeasDevant ? 1500.0f : -2000.0f, g.koppeasDevant ? -60.0f : -2000.0f);
    // Placed last, because he turns to whichever of the two was just set down.
    iIle.Mets(razadori, 1500.0f, 0.0f, g.koppeasDevant ? koppeas : "p_cyc2");
    iIle.Monde().Scenario().HoldCommande(CIM::utiliser, iIle.Monde().Scenario().Frame());
    // Runs this one routine instead of the episode's entry, so the rest of the island's story
    // cannot change the states before they are read.
    iIle.Monde().Scenario().Step(FigeCyclopeFalaise);
    EXPECT_EQ(I.etat_cyclope, g.etatCyclopeApres);
    EXPECT_EQ(I.etat_kopeas, g.etatKopeasApres);
    EXPECT_EQ(I.bool_place_koppeas, g.placeKoppeas ? 1 : 0);
    EXPECT_EQ(IsActive("p_cycforet"), g.cyclopeForet);
    EXPECT_EQ(FileDeLIle(razadori), g.fileHeros);
    EXPECT_EQ(I.eff_petrification, 0) << "done at once, or nothing begun";
    EXPECT_FALSE(GetIa(razadori)) << "the hero is the player's";
    // The other rows leave the victim's story alone, and nothing is asserted there about the lock
    // taken by the fixture.
    if (g.etatCyclopeApres == mission2::kCyclopePetrifie || g.etatCyclopeApres == mission2::kCyclopeFini) {
        EXPECT_EQ(Camera_Lock, 0);
    }
}

const Strings kMontre = {"Montre tete 1 PauseAnim p_cyc2"};
const Strings kMontreKoppeas = {"Montre tete 1 PauseAnim p_kop"};
// The same gesture without its PauseAnim part, queued when the head finds no victim.
const Strings kMontreANul = {"Montre tete 1"};
const Strings kFrappe = {"Combattre 1"};

// With Koppeas at 56, a facing cyclops in state 31 or 32 goes to 60 and Koppeas' place is flagged.
// With Koppeas at 666 it goes to 50 and the forest cyclops appears instead. A walking cyclops (0)
// or one looking away keeps its state. Koppeas goes from 56 to 666 by head or sword alike.
INSTANTIATE_TEST_SUITE_P(
    Presses, HeadAndSword,
    ::testing::Values(
        Geste{"CyclopsAtTheCliff", "x_go4", 31, true, false, 56, 60, 56, true, false, kMontre},
        Geste{"CyclopsReaching", "x_go4", 32, true, false, 56, 60, 56, true, false, kMontre},
        Geste{"CyclopsWithKoppeasDead", "x_go4", 31, true, false, 666, 50, 666, false, true, kMontre},
        Geste{"CyclopsWalking", "x_go4", 0, true, false, 56, 0, 56, false, false, kMontreANul},
        Geste{"CyclopsLookingAway", "x_go4", 31, false, false, 56, 31, 56, false, false, kMontreANul},
        Geste{"Koppeas", "x_go4", 0, true, true, 56, 0, 666, false, false, kMontreKoppeas},
        Geste{"SwordOnKoppeas", "x_epee", 0, true, true, 56, 0, 666, false, false, kFrappe},
        Geste{"SwordOnNobody", "x_epee", 0, true, false, 56, 0, 56, false, false, kFrappe}),
    [](const ::testing::TestParamInfo<Geste>& info) { return std::string(info.param.nom); });

// A gesture that ends before anyone was turned to stone gives the hero back
// to the player, and a new petrification can start.
TEST(HeadGesture, EndedWithoutAVictimGivesTheHeroBack)
{
    Ile ile(21);
    ile.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    RunIa(razadori);
    // A petrification under way with the hero under the story's steering, but no victim: one step
    // must clear both, or the hero would stay out of the player's hands.
    I.eff_petrification = 1;
    ile.Monde().Scenario().Step(FigeCyclopeFalaise);
    EXPECT_EQ(I.eff_petrification, 0);
    EXPECT_FALSE(GetIa(razadori));
}

} // namespace
