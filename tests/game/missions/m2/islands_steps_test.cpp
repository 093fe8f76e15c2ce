// A cyclops' step shakes the camera: it follows "x_track_pas", which jumps
// up, down and up again round what the camera followed, then the camera
// goes back to that. One shake an animation; the phases wait while the
// beach cyclops stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;

// The shake object's vertical offset from the hero.
float Saut()
{
    return Position("x_track_pas").first[1] - Position(razadori).first[1];
}

struct Phase {
    int32_t phase;      // etat_hero
    float delai;        // seconds the phase before it lasts at least
    float saut;         // the shake object's offset from the hero
    const char* suivi;  // what the camera follows
};

class CyclopsSteps : public ::testing::Test {
protected:
    CyclopsSteps()
    {
        iIle.MiseEnPlace();
        LoadDecor("MAK", &I);
        Ile::Arrive(razadori, "t_her_parle");
        I.etat_kopeas = 0;
        Active("p_cyc2");
        Ile::Arrive("p_cyc2", "t_cyc2_mak_01");
        Marche("p_cyc2", "t_cyc2_mak_02");
        // Stepping on the spot: its walk lasts as long as the test needs.
        TrackM2E2(razadori);
    }
    static void Marche(const std::string& perso, const std::string& vers)
    {
        VaPretEntite(perso, vers, false, "Marcher", 1.0f, -1.0f, "", true, false, false);
    }
    void Secousse(int images, bool premier = false)
    {
        iIle.Monde().Scenario().Step([premier](CIM* Interf) { mission2::SecousseDesPas(Interf, premier); }, images);
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_F(CyclopsSteps, TheShakesPhasesAndTheCameraBack)
{
    ASSERT_TRUE(IsEnDeplacement("p_cyc2"));
    GoPersoObjetEtat("p_cyc2", kPasDuCyclope[0], false);
    // Each phase ends on the first frame past its delay.
    const Phase phases[] = {
        {1, 0.0f, 0.0f, "x_track_pas"},   {2, 0.01f, 150.0f, "x_track_pas"}, {3, 0.05f, -150.0f, "x_track_pas"},
        {4, 0.05f, 150.0f, "x_track_pas"}, {0, 0.05f, 150.0f, "p_hex"},
    };
    double debut = iIle.Monde().Scenario().Seconds();
    for (const Phase& p : phases) {
        int images = 0;
        do {
            Secousse(1);
            ++images;
        } while (I.etat_hero != p.phase && images < 30);
        ASSERT_EQ(I.etat_hero, p.phase);
        const double maintenant = iIle.Monde().Scenario().Seconds();
        if (p.delai > 0.0f) {
            EXPECT_GE(maintenant - debut, p.delai - 1e-6) << "phase " << p.phase;
            EXPECT_LE(maintenant - debut - test::Scenario::kFrameSeconds, p.delai + 1e-4) << "phase " << p.phase;
        } else {
            EXPECT_EQ(images, 1);
        }
        debut = maintenant;
        EXPECT_NEAR(Saut(), p.saut, 1.0f) << "phase " << p.phase;
        EXPECT_EQ(name_entite_tracker, p.suivi) << "phase " << p.phase;
    }
    EXPECT_EQ(I.anim_pas_cyclope, kPasDuCyclope[0]);
    EXPECT_EQ(I.entite_track_pas_cyclope, razadori);

    // The same step shakes no more; the next one does.
    Secousse(10);
    EXPECT_EQ(I.etat_hero, 0);
    GoPersoObjetEtat("p_cyc2", kPasDuCyclope[1], false);
    Secousse(1);
    EXPECT_EQ(I.etat_hero, 1);

    // Stopped in the middle, the cyclops holds the shake where it is, with
    // the camera on the shake object, until it walks on.
    Secousse(1);
    ASSERT_EQ(I.etat_hero, 2);
    StopPerso("p_cyc2");
    Secousse(20);
    EXPECT_EQ(I.etat_hero, 2);
    EXPECT_EQ(name_entite_tracker, "x_track_pas");
    Marche("p_cyc2", "t_cyc2_mak_02");
    ASSERT_TRUE(IsEnDeplacement("p_cyc2"));
    Secousse(20);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(name_entite_tracker, razadori);
}

TEST_F(CyclopsSteps, NoShakeOnWalksThatAreNotSteps)
{
    for (const char* anim : {"pause", "manger", "Marcher"}) {
        GoPersoObjetEtat("p_cyc2", anim, false);
        Secousse(1);
        EXPECT_EQ(I.etat_hero, 0) << anim;
    }
    // Nor once the beach cyclops is done for.
    I.etat_cyclope = mission2::kCyclopeFini;
    GoPersoObjetEtat("p_cyc2", kPasDuCyclope[2], false);
    Secousse(1);
    EXPECT_EQ(I.etat_hero, 0);
}

// The first cyclops shakes the camera once as it falls; the camera, which
// followed a trigger, goes back to that trigger, the cyclops holding the
// shake object.
TEST_F(CyclopsSteps, TheFirstCyclopsFallShakesOnceBackToATrigger)
{
    LoadDecor("IC2", &I);
    Ile::Arrive(razadori, "t_her_depose_poutre");
    Active(cyclope);
    Ile::Arrive(cyclope, "t_place_cyclope");
    TrackM2E2("t_tir_fleche");
    GoPersoObjetEtat(cyclope, "mort stand", false);
    Secousse(1, true);
    EXPECT_EQ(I.etat_hero, 1);
    EXPECT_EQ(I.anim_pas_cyclope_foret, "mort stand");
    const std::vector<std::string>& tenus = IsPerso(cyclope)->liste_entite_link;
    EXPECT_NE(std::find(tenus.begin(), tenus.end(), "x_track_pas"), tenus.end())
        << "held by the cyclops, not by the trigger";
    Secousse(20, true);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(name_entite_tracker, "t_tir_fleche");
    Secousse(20, true);
    EXPECT_EQ(I.etat_hero, 0) << "once for the whole fall";
}

} // namespace
