// Steps 0 to 7 of sequence 1, the welcome at the port: the hero walks into
// the harbour under camera 17, the three merchants and Boros come to meet
// him, the first dialogue plays, and under a black fade each goes back to
// his place before the player steers the hero again.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

// A walk to the meeting place, turned to the hero on arrival.
void VersLeHeros(const std::string& qui, const std::string& vers)
{
    VaPretEntite(qui, vers, false, "Marcher", -1.0f, -1.0f, razadori, false, false, false);
}

} // namespace

void MarchandsAuxEtals()
{
    Place("t_ma1", marchand1);
    Place("t_ma02", marchand2);
    Place("t_ma3", marchand3);
}

void EsclavesAuDepart(CInterfaceMoteur* Interf)
{
    Interf->time_esclaves = port::Temps(Interf);
    Place("t_esc12", esclave1_port);
    Place("t_esc22", esclave2_port);
    Place("t_esc32", esclave3_port);
}

void Bienvenue(CInterfaceMoteur* Interf)
{
    switch (Interf->accueil) {
    case 0:
        // The harbour is seen from camera 17 until the hero reaches the
        // meeting place.
        if (!DansCamera(17))
            GoCamera(17);
        if (!DansTrigger("t_declanche_rencontre", razadori))
            return;
        StopPerso(razadori);
        Interf->accueil = 1;
        RunIa(razadori);
        break;
    case 1:
        if (GetPersoAnim(razadori) != "pause")
            return;
        port::Marche(razadori, "t_rencontre_hex");
        VersLeHeros(marchand2, "t_rencontre_ma02");
        VersLeHeros(marchand3, "t_rencontre_ma3");
        VersLeHeros(marchand1, "t_rencontre_ma1");
        port::Marche(boros, "t_rencontre_bor", true);
        Interf->accueil = 2;
        break;
    case 2:
        // A hero held up short of the trigger but close to it has arrived
        // too.
        if (!DansTrigger("t_rencontre_hex", razadori) &&
            (IsEnDeplacement(razadori) || !(Distance(razadori, "t_rencontre_hex") < 150.0f)))
            return;
        StopIa(razadori);
        AfficheDialogue(3, 1, 1, 1, 1, true);
        Interf->accueil = 3;
        break;
    case 3:
        if (IsModeDialogue())
            return;
        RunIa(razadori);
        SendPersoObjetCommande(razadori, "Defaut", 1, true);
        SendPersoObjetCommande(marchand3, "Defaut", 1, true);
        Interf->accueil = 4;
        break;
    case 4:
        if (!port::FileVide(razadori))
            return;
        port::Marche(boros, "t_bor", true);
        port::Marche(marchand3, "t_ma3", true);
        // Merchant 2 and merchant 1 set off for their stalls when these
        // actions end.
        SendPersoObjetCommande(razadori, "Defaut", 1, true, "VaPretEntite", marchand2, "t_ma02");
        SendPersoObjetCommande(marchand1, "Defaut", 1, true, "VaPretEntite", marchand1, "t_ma1");
        SendPersoObjetCommande(razadori, "Defaut", 3, true);
        Interf->accueil = 5;
        break;
    case 5:
        // Merchant 1's walk to his stall starts when his own gesture ends.
        // Once that has been played and he stands (his walk over, or
        // nothing left to walk), the fade comes all the same: the hero is
        // under his AI, and waiting for a walk that is done would hold him
        // there for good.
        if (!port::FileVide(razadori) || !(IsEnDeplacement(marchand1) || port::FileVide(marchand1)))
            return;
        FadeIn(1);
        Interf->accueil = 6;
        break;
    case 6:
        if (!port::FinFonduEntree())
            return;
        TrackDirect(razadori);
        UnLock();
        for (const std::string* p : {&marchand1, &marchand2, &marchand3, &boros})
            GoPersoObjetEtat(*p, "pause", true);
        MarchandsAuxEtals();
        Desactive(boros);
        FadeOut(1);
        Interf->accueil = 7;
        UnLock();
        break;
    case 7:
        if (!port::FinFonduSortie())
            return;
        StopIa(razadori);
        Interf->accueil = 8;
        EsclavesAuDepart(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission3
