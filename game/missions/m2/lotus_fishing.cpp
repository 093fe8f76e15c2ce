// The village woman's day: twelve chores in a ring, one queued at a time,
// while the hero keeps away; when he comes near she breaks off and sings.
#include <array>

#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"

namespace {

struct Corvee {
    const char* commande;
    int fois;
};

// Order matters, as each entry follows the one before. There are two left and two right turns;
// adding one on a single side would upset that balance from one round to the next.
const std::array<Corvee, 12> kCorvees = {{
    {"Tourner \xe0 gauche", 1},
    {"Marcher", 1},
    {"Chante", 3},
    {"Tourner \xe0 droite", 1},
    {"Chante", 4},
    {"Cueillir", 1},
    {"Tourner \xe0 droite", 1},
    {"Marcher", 1},
    {"Tourner \xe0 gauche", 1},
    {"Chante", 4},
    {"Cueillir", 1},
    {"Chante", 3},
}};

} // namespace

void LotophageFS_A_La_Peche_Au_Lotus(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    const std::string& lfs = lotophageF_sale;
    // Within 300 her chores are dropped and five songs queued, unless she is singing or about to.
    // Once "chante" plays, it also becomes her default, so she goes on singing while he stays.
    if (Distance(razadori, lfs) < 300.0f) {
        const std::string anim = GetPersoAnim(lfs);
        if (anim != "pause - chante" && anim != "chante") {
            StopPerso(lfs);
            VidePersoObjetCommande(lfs);
            File(lfs, "Chante", 5);
        } else if (anim == "chante") {
            SetDefautIa(lfs, CodeCommande("Chante"));
        }
        return;
    }
    SetDefautIa(lfs, CodeCommande("Defaut"));
    if (!FileVide(lfs))
        return;
    const int32_t etape = Interf->int_comportement_LotophageFS;
    // A step outside the table queues nothing and is left unchanged.
    if (etape < 0 || etape >= static_cast<int32_t>(kCorvees.size()))
        return;
    File(lfs, kCorvees[static_cast<std::size_t>(etape)].commande, kCorvees[static_cast<std::size_t>(etape)].fois);
    // Advanced when the chore is queued, not when it ends: one cut short by the hero is not
    // resumed. After step 11, (11 + 1) % 12 gives 0.
    Interf->int_comportement_LotophageFS = (etape + 1) % static_cast<int32_t>(kCorvees.size());
}
