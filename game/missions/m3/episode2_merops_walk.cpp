// Merops' way to the hunt: up to the mezzanine, down to the foot of the
// stairs through the upstairs door, and once back through it, the hunt as
// soon as the pig is near (tested once a second of game time: a route
// search is dear).
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"

namespace m3e2 {

void descente_de_merops()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_merops_va_bas_escalier != 0 && I->M3E2_merops_a_repasse_la_porte != 0 &&
        TempsDeJeu() > I->M3E2_time_last_check + 1.0f) {
        I->M3E2_time_last_check = TempsDeJeu();
        if (DistanceDeplacement(merops, razadoriCochon, true, true) < 400.0f) {
            merops_choisit_cochon();
            I->M3E2_merops_va_bas_escalier = 0;
        }
    }
    if (I->M3E2_merops_va_mezanine1 != 0 && IsArrive(merops)) {
        I->M3E2_merops_va_mezanine1 = 0;
        I->M3E2_merops_va_bas_escalier =
            VaPretEntite(merops, "t_bas_escalier", true, "Marcher", 70.0f, -1.0f, "", false, false, false) ? 1 : 0;
    }
    if (I->M3E2_merops_va_bas_escalier != 0 && DansTrigger("t_bas_escalier", merops)) {
        I->M3E2_merops_va_bas_escalier = 0;
        merops_choisit_cochon();
    }
    porte_etage_merops();
}

} // namespace m3e2
