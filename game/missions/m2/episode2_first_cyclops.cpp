// The first cyclops, in "IC2" (etat_cyclope1): it walks between its place
// and a second point, turning at each end; a hero in "t_mort_her_03" is
// caught, turned to and eaten, and the game is lost.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

// Runs the cyclops on one state number. States 0 to 3 loop the patrol: arrive, turn, walk to the
// other point, and the same again. From 10 on the catch replaces it, ending at 13, which no case
// handles. SeTourne lends bool_deplacement_cyc2 to the queued turn, and the next walk waits until
// that flag is set.
void SeTourne(CInterfaceMoteur* Interf)
{
    File(cyclope, "Defaut", 1, false, "OrientePersoEntite", cyclope, "pp_13ic2",
         BasculeNeuve(Interf->bool_deplacement_cyc2));
}

void MarcheVers(const char* point) { Marche(cyclope, point, "Marcher", 0.0f, true); }

} // namespace

void PremierCyclope(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_cyclope1;
    // The test on etat lets the catch interrupt any patrol state but start only once: from 2 it
    // jumps to 10, and later calls skip this block.
    if (!Interf->bool_cyclope1_mort && etat < 10 && Interf->etat_kopeas >= 41 &&
        DansTrigger("t_mort_her_03", razadori)) {
        GoCamera(2);
        RunIa(razadori);
        StopPerso(razadori);
        Place("t_place_cyclope", cyclope, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 300.0f));
        // Drops what the patrol had queued, such as a turn under way; it must come before the File
        // below, whose walk it would erase.
        VidePersoObjetCommande(cyclope);
        GoPersoObjetEtat(cyclope, "pause", true);
        OrientePersoEntite(cyclope, "t_oriente_cyclope", 1, true);
        TrackDirectM2E2(cyclope);
        File(cyclope, "Marcher", 1, true);
        etat = 10;
    }
    switch (etat) {
    case 10:
        // The queued walk has to be over and the cyclops back at rest before the camera cuts to
        // the meal.
        if (!FileVide(cyclope) || !Anim(cyclope, "pause"))
            return;
        GoCamera(4);
        TrackDirectM2E2(razadori);
        GoPersoObjetEtat(cyclope, "pause", true);
        Place(razadori, cyclope, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, -200.0f));
        // The half turn keeps the cyclops on its spot, so the hero stays at the distance just set.
        DemiTour(cyclope);
        File(cyclope, "Manger", 1, true);
        etat = 11;
        break;
    case 11:
        // The queue takes the command "Manger", while this waits for the animation "manger" to
        // show before the hero is put in the hand.
        if (!Anim(cyclope, "manger"))
            return;
        Attache(razadori, cyclope, "mainD", true);
        StopCollision(razadori);
        etat = 12;
        break;
    case 12:
        if (!Anim(cyclope, "manger 2"))
            return;
        Desactive(razadori);
        Interf->GameOver = 1;
        etat = 13;
        break;
    case 2:
        if (!IsArrive(cyclope))
            return;
        SeTourne(Interf);
        etat = 3;
        break;
    case 3:
        // The turn begun in state 2 is still running while the flag is 0.
        if (!Interf->bool_deplacement_cyc2)
            return;
        MarcheVers("t_place_cyclope");
        Interf->bool_deplacement_cyc2 = 0;
        // Closes the loop: the states run 2, 3, 0, 1 and back to 2.
        etat = 0;
        break;
    case 0:
        if (!IsArrive(cyclope))
            return;
        OrientePersoEntite(cyclope, "t_oriente_cyclope", 1, false);
        SeTourne(Interf);
        etat = 1;
        break;
    case 1:
        if (!Interf->bool_deplacement_cyc2)
            return;
        MarcheVers("t_deplace_cyc");
        Interf->bool_deplacement_cyc2 = 0;
        etat = 2;
        break;
    default:
        break;
    }
}

} // namespace mission2
