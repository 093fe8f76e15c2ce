// The ways to lose on the island: eaten by the beach cyclops on the beach
// or at the cliff, eaten by the first cyclops, crushed by its hand in the
// gorge, or eating the lotus seeds. Each ends with GameOver set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;

// One way to lose. prepare brings the world to the point where the story takes over, aide may be
// empty, and mangeur is null when nobody holds the hero at the end, in which case GameOver alone
// is checked.
struct Mort {
    const char* nom;
    std::function<void(Ile&)> prepare;
    // Run each frame: the turns of the harness's characters do not turn
    // them, so the test turns the eater to its meal where the story waits
    // for that.
    std::function<void()> aide;
    const char* mangeur;
};

// Found by GoogleTest through the namespace of Mort; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const Mort& m, std::ostream* os) { *os << m.nom; }

class IslandsDeaths : public ::testing::TestWithParam<Mort> {
protected:
    IslandsDeaths()
    {
        iIle.MiseEnPlace();
        // Set before prepare runs, so a row can still choose another state, as CrushedByTheHand
        // does with 50.
        I.etat_kopeas = 56;
        I.etat_cyclope = 0;
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_P(IslandsDeaths, TheGameIsLost)
{
    const Mort& m = GetParam();
    m.prepare(iIle);
    // Stops at the first frame that sets GameOver; the limit of 900 turns a story that never gets
    // there into a failure instead of an endless loop.
    for (int i = 0; i < 900 && I.GameOver == 0; ++i) {
        // Calling an empty std::function throws, hence the check. The help comes before the frame,
        // so that frame already sees the eater turned.
        if (m.aide)
            m.aide();
        iIle.Monde().Frame();
    }
    EXPECT_EQ(I.GameOver, 1);
    if (m.mangeur != nullptr) {
        EXPECT_FALSE(IsActive(razadori)) << "eaten";
        // The eater may be a character or, like the hand x_mcy, an object. Both keep what they
        // hold in a list of the same name.
        const std::vector<std::string>& tenus =
            IsPerso(m.mangeur) != nullptr ? IsPerso(m.mangeur)->liste_entite_link : IsObjet(m.mangeur)->liste_entite_link;
        EXPECT_NE(std::find(tenus.begin(), tenus.end(), razadori), tenus.end()) << "in its hand";
    }
}

void Tourne(const std::string& perso, const std::string& vers) { OrientePersoEntite(perso, vers, 0, true); }

INSTANTIATE_TEST_SUITE_P(
    Ways, IslandsDeaths,
    ::testing::Values(
        Mort{"EatenOnTheBeach",
             [](Ile&) {
                 LoadDecor("IC1", &InterfaceMoteur);
                 Active("p_cyc2");
                 Ile::Arrive("p_cyc2", "t_cyc2_plage_01");
                 Ile::Arrive(razadori, "t_mort_her_01");
             },
             [] {
                 // Looked at every frame, so the turn is repeated as long as state 10 lasts and
                 // the cyclops is left alone in the others.
                 if (InterfaceMoteur.etat_cyclope == 10)
                     Tourne("p_cyc2", razadori);
             },
             "p_cyc2"},
        Mort{"EatenByTheSea",
             [](Ile&) {
                 LoadDecor("IC1", &InterfaceMoteur);
                 Active("p_cyc2");
                 Ile::Arrive("p_cyc2", "t_cyc2_mort_gorgone");
                 Ile::Arrive(razadori, "t_mort_her_02");
             },
             [] {
                 if (InterfaceMoteur.etat_cyclope == 20)
                     Tourne("p_cyc2", razadori);
             },
             "p_cyc2"},
        Mort{"EatenAtTheCliff",
             [](Ile&) {
                 LoadDecor("IC1", &InterfaceMoteur);
                 Active("p_cyc2");
                 // On its way to the cliff.
                 Ile::Arrive("p_cyc2", "t_cyc2_plage_01");
                 // He is sent walking first, and the hero reaches the cliff while that walk is
                 // under way.
                 VaPretEntite("p_cyc2", "t_cyc2_mort_gorgone", false, "Marcher", 1.0f, -1.0f, "", true, false, false);
                 GoCamera(3);
                 Ile::Arrive(razadori, "t_falaise");
             },
             [] {
                 // Two waits follow each other here: in state 30 the walk is cut short by setting
                 // him down at its end, and in state 31 he is turned to the hero.
                 if (InterfaceMoteur.etat_cyclope == 30)
                     Ile::Arrive("p_cyc2", "t_cyc2_mort_gorgone");
                 if (InterfaceMoteur.etat_cyclope == 31)
                     Tourne("p_cyc2", razadori);
             },
             "p_cyc2"},
        Mort{"EatenByTheFirstCyclops",
             [](Ile&) {
                 Active(cyclope);
                 Ile::Arrive(razadori, "t_mort_her_03");
             },
             nullptr, "p_cyc"},
        Mort{"CrushedByTheHand",
             [](Ile&) {
                 InterfaceMoteur.etat_cyclope = 50;
                 LoadDecor("SUB", &InterfaceMoteur);
                 Ile::Arrive(razadori, "t_zone_securite");
             },
             nullptr, "x_mcy"},
        Mort{"TheLotusSeedsEaten",
             [](Ile& ile) {
                 // The seeds are in hand for a whole frame before the use key is pressed, which
                 // must open the choice of subjects.
                 MetEnMain(razadori, "x_glt", "");
                 ile.Monde().Frame();
                 ile.Monde().Appuie(CIM::utiliser);
                 ASSERT_TRUE(IsModeSujet());
                 // Stands in for the player's choice: the offer is closed and subject 2 is marked
                 // as used, one of the two, 2 and 4, that the seeds offer.
                 QuitModeSujet();
                 SetSujetOff(2, 1, 1, 24, 2);
             },
             nullptr, nullptr}),
    [](const ::testing::TestParamInfo<Mort>& info) { return std::string(info.param.nom); });

} // namespace
