// The other village "LOI" on the harness of mission 2: its chase zones and
// Krisis's marks laid out north-east of the village's ground, and a fixture
// that brings the hero there the way the village does (he drinks, the fade
// ends, sequence 2 begins), the flashes of "LOR" already over.
//
//   the trigger "t_declanche_kr2" at x, z 3400..3800 with "t_declanche_kr1"
//   north-east of it; Krisis's start "t_depart_kr1" at 4000..4200 and the
//   camera's mark "t_test_camera" 400 north of it; the chase zone
//   "t_zone_course" 3000..9000, its inner zone "t_zone_course2" 6500..8500
//   with Krisis's goal "t_kr1_attente" at 8000..8200 and his waiting place
//   after the first flash "t_kr1_attente2" at 7000..7200; his place for the
//   chase "t_placement_kr1" at 5000..5200. The paranoiac's marks lie by his
//   place in the west.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

inline const std::string kLOI = R"(
trigger t_declanche_kr2 LOI 3400 -100 3400 3800 100 3800
trigger t_declanche_kr1 LOI 3900 -100 3900 4000 100 4000
trigger t_test_camera LOI 4000 -100 4400 4200 100 4600
trigger t_placement_kr1 LOI 5000 -100 5000 5200 100 5200
trigger t_zone_course LOI 3000 -100 3000 9000 100 9000
trigger t_zone_course2 LOI 6500 -100 6500 8500 100 8500
trigger t_kr1_attente LOI 8000 -100 8000 8200 100 8200
trigger t_kr1_attente2 LOI 7000 -100 7000 7200 100 7200
trigger t_lfp02 LOI -2600 -100 3500 -2400 100 3700
trigger t_oriente_lfp02 LOI -2600 -100 2300 -2400 100 2500
)";

// The same rotation (a quaternion and its opposite are one).
inline bool MemeRotation(const CQuaternion& a, const CQuaternion& b)
{
    float plus = 0.0f, moins = 0.0f;
    for (int i = 0; i < 4; ++i) {
        plus = std::max(plus, std::abs(a[i] - b[i]));
        moins = std::max(moins, std::abs(a[i] + b[i]));
    }
    return std::min(plus, moins) < 1e-3f;
}

// The hero's places in the chase.
struct Point {
    float x, z;
};
inline constexpr Point kAuDeclencheur = {3600.0f, 3600.0f};
inline constexpr Point kDansLaCourse = {5500.0f, 5500.0f};
inline constexpr Point kAuCoeur = {7500.0f, 7500.0f};
inline constexpr Point kHorsCourse = {0.0f, -1000.0f};

class AutreVillage : public ::testing::Test {
protected:
    AutreVillage() : iWorld(std::string(kFinDeMission1) + kLOI)
    {
        AddObjetInventaire(razadori, epee, "");
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        bfadein = bfadeout = false;
        // He drinks the drug: the village's passage.
        GoPersoObjetEtat(razadori, "pause pot", true);
        I.evenement = 1;
        iWorld.Pas();
        World::FinDesFondus();
        iWorld.Pas();
        EXPECT_EQ(I.sequence, 2);
        EXPECT_EQ(I.decors, "LOI");
        GoPersoObjetEtat(razadori, "pause", true);
        I.viens_de_LOR = false;
        bfadein = bfadeout = false;
        iWorld.Pas();
    }

    void Mets(Point p, const std::string& face = "") { iWorld.Mets(p.x, p.z, face); }

    // The chase started and set up, Krisis on his way (sub-step 3).
    void LanceLaCourse()
    {
        Mets(kAuDeclencheur, "t_declanche_kr1");
        iWorld.Pas();
        ASSERT_EQ(I.evenement, 11);
        ASSERT_TRUE(GetIa(razadori)) << "the scene plays him";
        iWorld.Pas();
        ASSERT_EQ(I.evenement, 1);
        // Krisis walks out of the camera's reach.
        Place("t_kr1_attente", krisis_propre);
        iWorld.Pas();
        ASSERT_EQ(I.evenement, 2);
        EXPECT_FALSE(GetIa(razadori)) << "the player chases him";
        iWorld.Pas();
        ASSERT_EQ(I.evenement, 3);
    }

    // Krisis stands where he stopped.
    static void KrisisArrete(const std::string& ou)
    {
        Place(ou, krisis_propre);
        StopPerso(krisis_propre);
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

} // namespace mission2_test
