// Merops comes into Circee's house with his trident, facing her; his
// greeting leaves the story waiting for the fight (M3E2_current_dial 241).
// The story calls it when the hero-pig climbs to the upper floors (the
// third floor at once, or the landing between the first and second once
// the pig has passed the stairs' first half), and the chapter menu to
// start a chapter with Merops in the house.
#include "game/entities/perso.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

void apparition_merops()
{
    Active(merops);
    Place("pp_94lac", circee);
    Place("pp_98lac", merops);
    MetEnMain(merops, trident, "");

    Track(merops);
    GoCamera(14);
    Lock();
    RunIaZUP(razadoriCochon);

    if (CPerso* p = IsPerso(merops))
        p->SetRadius(10.0f);
    OrientePersoEntite(merops, circee, 0, false);

    // Circee speaks first.
    ControlPerso(circee);
    AfficheDialogueZUP(3, 2, 2, 4, 1);
    ControlPerso(razadoriCochon);
    RunIa(razadoriCochon);

    Interf->M3E2_current_dial = 241;
    Interf->M3E2_merops_is_present = 1;
    Interf->M3E2_Merops_is_sur_sol_en_bois = 1;
    update_current_bruitages_pas(true, false, false);
}

void arrivee_de_merops()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_merops_doit_apparaittre != 0 && DansTrigger("t_debut_etage3", razadoriCochon)) {
        I->M3E2_merops_doit_apparaittre = 0;
        apparition_merops();
    }
    // Up the first half of the stairs, he comes when the pig reaches the
    // landing; the third floor then no longer brings him.
    if (I->M3E2_merops_doit_apparaittre != 0 && DansTrigger("t_etage1etdemib", razadoriCochon)) {
        I->M3E2_merops_doit_BIENTOT_apparaittre = 1;
        I->M3E2_merops_doit_apparaittre = 0;
    }
    if (I->M3E2_merops_doit_BIENTOT_apparaittre != 0 && DansTrigger("t_etage1etdemia", razadoriCochon)) {
        I->M3E2_merops_doit_BIENTOT_apparaittre = 0;
        apparition_merops();
    }
}

} // namespace m3e2
