// The hero's footsteps in the village: water in the salt water and the
// fountain, sand on the beach, plain steps again on the stairs or away.
//
// A recorded replacement of "pas" stays until it is removed, so the old
// one goes before the new one is recorded: water after sand (or sand after
// water) would otherwise keep the first sound for good.
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_music.h"

namespace {

bool Dans(const char* trigger) { return DansTrigger(trigger, razadori); }

bool SurLeSable()
{
    return Dans("t_plage_lor") && !Dans("t_eausal\xe9") && !Dans("t_escalier1_lor") && !Dans("t_escalier2_lor");
}

void Pas(const char* son)
{
    SuprimeRemplacementBruitage("pas", razadori);
    RemplaceBruitage("pas", son, razadori);
}

} // namespace

namespace mission2 {

void BruitsDePas(CInterfaceMoteur* Interf)
{
    int32_t& mode = Interf->bruitpasrazadori;
    switch (mode) {
    case 0:
        if (Dans("t_eausal\xe9") || Dans("t_dans_fontaine")) {
            Pas("paseau");
            mode = 1;
        } else if (SurLeSable()) {
            Pas("passable");
            mode = 2;
        }
        break;
    case 1:
        if (!Dans("t_plage_lor") && !Dans("t_dans_fontaine")) {
            ClearRemplacementBruitage(razadori);
            mode = 0;
        } else if (SurLeSable()) {
            Pas("passable");
            mode = 2;
        }
        break;
    case 2:
        if (Dans("t_escalier1_lor") || Dans("t_escalier2_lor")) {
            ClearRemplacementBruitage(razadori);
            mode = 0;
        } else if (Dans("t_eausal\xe9")) {
            Pas("paseau");
            mode = 1;
        }
        break;
    default:
        break;
    }
}

} // namespace mission2
