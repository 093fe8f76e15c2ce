// The other village "LOI" on the harness of mission 2 (its chase zones and
// Krisis's marks are the harness's triggers, laid out north-east of the
// village's ground), the cameras of its scene, and a fixture
// that brings the hero there the way the village does (he drinks, the fade
// ends, sequence 2 begins), the flashes of "LOR" already over.
//
//   the trigger "t_declanche_kr2" at x, z 3400..3800 with "t_declanche_kr1"
//   north-east of it; Krisis's start "t_depart_kr1" at 4000..4200 and the
//   camera's mark "t_test_camera" 400 north of it; the chase zone
//   "t_zone_course" 3000..9000, its inner zone "t_zone_course2" 6500..8500
//   with Krisis's goal "t_kr1_attente" at 8000..8200 and his waiting place
//   after the first flash "t_kr1_attente2" at 7000..7200; his place for the
//   chase "t_placement_kr1" at 5000..5200. The paranoiac's marks "t_lfp02"
//   and "t_oriente_lfp02" lie by his place in the west.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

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

// The other village's own cast: the seated groups around their pots in the
// south-west, the paranoiac and the wandering lotus-eater in the west (the
// pots, the paranoiac and the wanderer stand where the village's do).
inline const Lieu kPlacesDeLOI[] = {
    {"x_pdp", -3000, -1000, 0}, {"p_lfp", -3000, -1200, 0},  {"p_ppm01", -2900, -1200, 0},
    {"p_ppm02", -3100, -1200, 0}, {"p_ppf02", -3000, -1300, 0}, {"x_pds", -3000, 1000, 0},
    {"p_l1p", -3000, 1200, 0},  {"p_ppm03", -2900, 1200, 0}, {"p_ppf04", -3100, 1200, 0},
    {"x_pdm", -1000, -3000, 0}, {"p_l2p", -1000, -3200, 0},  {"p_ppm", -900, -3200, 0},
    {"p_ppf03", -1100, -3200, 0}, {"p_lfp01", -2500, 3000, 0}, {"p_ppf", -2000, 3000, 0},
};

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
    AutreVillage()
    {
        // The cameras of the seated groups, of Krisis's walk and of the
        // waking.
        std::vector<Lieu> places(std::begin(kPlacesLOI), std::end(kPlacesLOI));
        places.insert(places.end(), std::begin(kPlacesDeLOI), std::end(kPlacesDeLOI));
        Vezaziz::CDBDatabase loi = Scene("LOI", places.data(), places.size());
        for (const char* num : {"C02", "C04", "C05", "C07", "C10", "C12", "C13", "C21"}) {
            Vezaziz::CDBCamera c;
            c.name = num;
            c.translation = V3(0.0f, -300.0f, 0.0f);
            loi.cameras[num] = c;
        }
        {
            std::ofstream out(iWorld.Data() / "Mesh_col" / "col_LOI.db", std::ios::binary);
            Vezaziz::Save(out, loi);
        }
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
        // The harness's village holds these in "LOR" too: here they are the
        // other village's.
        for (const char* nom : {"x_pdp", "x_pdm", "x_pds", "p_lfp01", "p_ppf"})
            ChangeDecor(nom, "LOI");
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
