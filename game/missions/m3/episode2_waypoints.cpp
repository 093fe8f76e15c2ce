// The pigs' waypoints in Circee's house: the neighbour table their walks
// follow, the waypoints barred to them, and the developers' aid that
// measured the table, kept so that a changed house can be measured again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace m3e2 {

// Row k: the four waypoints nearest to waypoint k by walking distance that
// a pig may reach, as log_nearest_pp measured them. Rows 0 and 99 name
// waypoint 0, which the house does not have.
std::int8_t TblNearPP[100][4] = {
    {0, 0, 0, 0}, // pp_00lac
    {82, 8, 2, 9}, // pp_01lac
    {3, 81, 82, 1}, // pp_02lac
    {2, 84, 4, 81}, // pp_03lac
    {11, 10, 9, 3}, // pp_04lac
    {6, 8, 83, 7}, // pp_05lac
    {5, 83, 7, 8}, // pp_06lac
    {83, 6, 5, 8}, // pp_07lac
    {9, 1, 5, 6}, // pp_08lac
    {10, 8, 11, 4}, // pp_09lac
    {11, 9, 4, 8}, // pp_10lac
    {4, 10, 9, 3}, // pp_11lac
    {38, 17, 4, 18}, // pp_12lac
    {4, 11, 38, 17}, // pp_13lac
    {4, 11, 38, 17}, // pp_14lac
    {4, 11, 38, 17}, // pp_15lac
    {57, 41, 23, 17}, // pp_16lac
    {18, 41, 38, 23}, // pp_17lac
    {17, 41, 38, 23}, // pp_18lac
    {41, 23, 17, 26}, // pp_19lac
    {23, 38, 21, 41}, // pp_20lac
    {24, 22, 20, 23}, // pp_21lac
    {21, 25, 24, 20}, // pp_22lac
    {20, 41, 38, 21}, // pp_23lac
    {21, 22, 20, 23}, // pp_24lac
    {42, 22, 21, 24}, // pp_25lac
    {41, 27, 32, 28}, // pp_26lac
    {32, 28, 31, 26}, // pp_27lac
    {27, 31, 32, 39}, // pp_28lac
    {30, 79, 39, 31}, // pp_29lac
    {31, 29, 80, 28}, // pp_30lac
    {28, 30, 32, 27}, // pp_31lac
    {27, 28, 31, 30}, // pp_32lac
    {43, 34, 35, 36}, // pp_33lac
    {43, 35, 36, 33}, // pp_34lac
    {36, 34, 43, 37}, // pp_35lac
    {35, 37, 34, 43}, // pp_36lac
    {36, 32, 27, 28}, // pp_37lac
    {20, 17, 23, 21}, // pp_38lac
    {28, 29, 27, 31}, // pp_39lac
    {38, 17, 18, 41}, // pp_40lac
    {23, 17, 26, 20}, // pp_41lac
    {25, 22, 21, 24}, // pp_42lac
    {34, 33, 35, 36}, // pp_43lac
    {41, 23, 17, 26}, // pp_44lac
    {41, 23, 17, 26}, // pp_45lac
    {41, 23, 17, 26}, // pp_46lac
    {41, 23, 17, 26}, // pp_47lac
    {57, 41, 23, 17}, // pp_48lac
    {57, 58, 41, 59}, // pp_49lac
    {57, 58, 41, 59}, // pp_50lac
    {57, 58, 59, 41}, // pp_51lac
    {57, 58, 59, 41}, // pp_52lac
    {57, 58, 59, 41}, // pp_53lac
    {57, 58, 59, 60}, // pp_54lac
    {57, 58, 59, 60}, // pp_55lac
    {57, 58, 59, 60}, // pp_56lac
    {58, 59, 60, 61}, // pp_57lac
    {59, 57, 60, 61}, // pp_58lac
    {58, 60, 61, 57}, // pp_59lac
    {61, 62, 59, 63}, // pp_60lac
    {60, 62, 63, 64}, // pp_61lac
    {60, 61, 63, 64}, // pp_62lac
    {64, 62, 65, 61}, // pp_63lac
    {63, 62, 65, 61}, // pp_64lac
    {63, 66, 64, 62}, // pp_65lac
    {65, 63, 64, 62}, // pp_66lac
    {41, 23, 17, 26}, // pp_67lac
    {41, 23, 17, 26}, // pp_68lac
    {41, 23, 17, 26}, // pp_69lac
    {41, 23, 17, 26}, // pp_70lac
    {41, 23, 17, 26}, // pp_71lac
    {41, 23, 17, 26}, // pp_72lac
    {41, 23, 17, 26}, // pp_73lac
    {41, 23, 17, 26}, // pp_74lac
    {41, 23, 17, 26}, // pp_75lac
    {41, 23, 17, 26}, // pp_76lac
    {41, 57, 23, 17}, // pp_77lac
    {41, 23, 17, 26}, // pp_78lac
    {80, 29, 30, 39}, // pp_79lac
    {79, 30, 31, 29}, // pp_80lac
    {2, 84, 82, 3}, // pp_81lac
    {1, 2, 81, 3}, // pp_82lac
    {6, 7, 5, 8}, // pp_83lac
    {85, 81, 2, 3}, // pp_84lac
    {86, 84, 81, 2}, // pp_85lac
    {85, 87, 84, 81}, // pp_86lac
    {4, 3, 11, 10}, // pp_87lac
    {93, 89, 90, 91}, // pp_88lac
    {93, 90, 88, 91}, // pp_89lac
    {93, 89, 91, 88}, // pp_90lac
    {90, 92, 93, 89}, // pp_91lac
    {91, 93, 90, 89}, // pp_92lac
    {89, 90, 88, 91}, // pp_93lac
    {89, 90, 88, 91}, // pp_94lac
    {89, 90, 88, 91}, // pp_95lac
    {89, 90, 88, 91}, // pp_96lac
    {89, 90, 88, 91}, // pp_97lac
    {89, 90, 88, 91}, // pp_98lac
    {0, 0, 0, 0}, // pp_99lac
};

// The stairs, the upper floors and the doorways: a pig sent there would
// climb out of the player's sight. The tab and the misspelt name inside are
// part of the list as it was measured; the search is by substring, so they
// bar nothing more.
const char* const kPointsInterditsAuxCochons =
    "pp_95lac pp_40lac pp_12lac pp_13lac pp_19lac pp_67lac pp_68lac pp_69lac pp_44lac pp_78lac pp_45lac pp_70lac "
    "pp_71lac pp_72lac pp_46lac\t pp46_lac pp_74lac pp_47lac pp_73lac pp_75lac pp_76lac pp_77lac pp_16lac pp_48lac "
    "pp_49lac pp_50lac pp_52lac pp_51lac pp_53lac pp_54lac pp_55lac pp_56lac";

bool is_pp_accessible_cochon(const std::string& pp_mane)
{
    return std::string(kPointsInterditsAuxCochons).find(pp_mane) == std::string::npos;
}

namespace {

int NumeroDuPoint(const std::string& pp) { return pp.size() > 3 ? std::atoi(pp.c_str() + 3) : 0; }

} // namespace

void log_nearest_pp()
{
    for (auto& ligne : TblNearPP)
        for (std::int8_t& n : ligne)
            n = 0;
    // A number without a waypoint repeats the names found last (none yet
    // for the first rows: they stay 0).
    std::string noms[4];
    for (int k = 1; k < 100; ++k) {
        char pp[16];
        std::snprintf(pp, sizeof pp, "pp_%02dlac", k);
        if (RechercheChemin.IsNodeExist(pp)) {
            Place(pp, razadori);
            float dernier = 0.0f;
            for (std::string& nom : noms) {
                float meilleur = 999999.0f;
                for (auto it = RechercheChemin.pathGraph.Begin(); it != RechercheChemin.pathGraph.End(); ++it) {
                    const std::string& autre = it->first;
                    if (autre == pp || !is_pp_accessible_cochon(autre))
                        continue;
                    const float d = DistanceDeplacement(razadori, autre, true, false);
                    if (d > dernier && d < meilleur) {
                        meilleur = d;
                        nom = autre;
                    }
                }
                dernier = meilleur;
            }
        }
        for (int j = 0; j < 4; ++j)
            TblNearPP[k][j] = static_cast<std::int8_t>(NumeroDuPoint(noms[j]));
        Log("%d, %d, %d, %d,    // pp_%02dlac ", TblNearPP[k][0], TblNearPP[k][1], TblNearPP[k][2], TblNearPP[k][3], k);
    }
    ReplaceOrigine(razadori);
}

Vezaziz::C3DFrame* GetEntityFrame_Principal(const std::string& name)
{
    if (!IsPresentActif(name))
        return nullptr;
    if (CObjet* objet = IsObjet(name))
        return objet->GetPivotPrincipal();
    if (CPerso* perso = IsPerso(name))
        return perso->GetPivotPrincipal();
    if (CTrigger* trigger = IsTrigger(name))
        return &trigger->GetFrame();
    return nullptr;
}

} // namespace m3e2
