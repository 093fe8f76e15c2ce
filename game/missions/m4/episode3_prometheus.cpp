// Prometheus and the eagle: a stone taken from the pile and thrown; one
// that flies through the eagle's zone while it is there sends it off, and
// Prometheus, freed of it for a while, talks; after his subject about his
// blood, the empty skin from the ground in hand, the use command facing
// him fills it.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

const std::string kOutreVide = "x_osv";
constexpr float kPortee = 300.0f;

// There is one stone to throw, pierre_pro, and four flags follow it. PrisePierreInterdit holds
// from the pick-up until it leaves the hand, LancerPierreInterdit from the throw command until
// then, PierreEnLair from then until it reaches the eagle or falls. PierreLanced and PierreTombed
// are raised through the pointers given to Envoie and cleared here.
void LaPierre()
{
    CInterfaceMoteur* I = Interf;
    if (!IsModeDialogue() && !IsModeSujet() && IsActionRequested() && IsDevant(razadori, pierre_pro_fixe, 60.0f, 0.0f) &&
        !PossedeObjet(razadori, pierre_pro) && !I->PrisePierreInterdit && !I->PierreEnLair) {
        SetActionRequested(false);
        // The hero faces the fixed pile, but what he takes is pierre_pro, which has to be active
        // and at "t_pierre" before PrendreSol is asked for it.
        Active(pierre_pro);
        Place("t_pierre", pierre_pro);
        if (PrendreSol(razadori, pierre_pro, "affiche"))
            I->PrisePierreInterdit = 1;
    }
    if (IsUseRequested() && IsObjetMain(razadori, pierre_pro) && !I->LancerPierreInterdit) {
        if (Envoie(razadori, "Lancer", 1, false, &I->PierreLanced))
            I->LancerPierreInterdit = 1;
        // The request is used up even when Envoie does not accept the throw; the throw is then not
        // barred and the next press tries again.
        SetUseRequested(false);
    }
    if (I->PierreLanced) {
        Vezaziz::console << " le pierre part" << std::endl;
        I->LancerPierreInterdit = 0;
        I->PierreLanced = 0;
        // The stone leaves the inventory and becomes an object of the scene again, turned as the
        // hero is, before it gets its own "Lancer": its heading has to be set before it flies.
        RemoveObjetInventaire(razadori, pierre_pro);
        Active(pierre_pro);
        OrienteComme(pierre_pro, razadori);
        MetAPlat(pierre_pro);
        Envoie(pierre_pro, "Lancer", 1, false, &I->PierreTombed);
        I->PierreEnLair = 1;
        I->PrisePierreInterdit = 0;
    }
    // Tested before the fall, so a stone that lands inside the zone in this same call still drives
    // the eagle off. With the eagle inactive the stone simply flies on.
    if (I->PierreEnLair && DansTrigger("t_aigle", pierre_pro) && IsActive(aigle_pro)) {
        Vezaziz::console << "l'aigle se casse" << std::endl;
        I->PierreEnLair = 0;
        I->PierreTombed = 0;
        JouerBruitage("chasse_aigle", aigle_pro, 100, 300.0f, 4000.0f, false);
        // This number is the signal to LAigleEtLeDiscours, which waits for the sound started above
        // to end.
        I->current_dial_nb = 43399;
        Track(aigle_pro);
    }
    if (I->PierreTombed) {
        Vezaziz::console << "la pierre tombe" << std::endl;
        I->PierreEnLair = 0;
        I->PierreTombed = 0;
        Desactive(pierre_pro);
    }
}

// The stages are kept in current_dial_nb: 43399 while the cry sounds, 433100 while the eagle flies
// off, 433101 during Prometheus' first speech, then 0 once his subjects are listed.
void LAigleEtLeDiscours()
{
    CInterfaceMoteur* I = Interf;
    if (I->current_dial_nb == 43399 && !IsSoundPlaying("chasse_aigle")) {
        // The eagle takes itself away when its flight ends.
        Envoie(aigle_pro, "Voler", 1, false, nullptr, "Desactive", aigle_pro);
        I->AigleJustPartit = 1;
        I->current_dial_nb = 433100;
    }
    // The eagle having no command left means that its flight is over; only then does the view
    // return to the hero and the speech begin.
    if (I->AigleJustPartit && !PossedePersoObjetCommande(aigle_pro)) {
        TrackDirect(razadori);
        I->AigleJustPartit = 0;
        RunIaZUP(razadori);
        AfficheDialogueZUP(4, 3, 1, 10, 1);
        I->current_dial_nb = 433101;
        I->PremDialProDone = 1;
    }
    const bool discoursFini = (I->current_dial_nb == 433101 || I->current_dial_nb == 433102) && !IsModeSujetOrDialogue();
    if (discoursFini)
        StopIaZUP(razadori);
    // Two ways lead to the list: the hero's action in front of Prometheus, open once the first
    // speech has been started, and the end of that speech, which needs no key. Setting the number
    // to 0 keeps the second from opening the list again at the next call.
    if ((IsActionRequested() && I->PremDialProDone && !IsModeSujetOrDialogue() &&
         IsDevant(razadori, promethee, 60.0f, kPortee)) ||
        (I->current_dial_nb == 433101 && !IsModeSujetOrDialogue())) {
        ClearSujet();
        for (std::uint8_t d = 2; d <= 5; ++d)
            AddSujet(4, 3, 1, 10, d);
        AfficheListeSujet(true, false, false, true);
        I->current_dial_nb = 0;
        SetActionRequested(false);
    }
}

void LeSang()
{
    CInterfaceMoteur* I = Interf;
    if (IsRepliquePlay(4, 3, 1, 10, 5, 1)) {
        PrendreObjetInventaire(razadori, kOutreVide);
        // Reset so that the skin is given once for each time the line is played.
        ResetRepliquePlay(4, 3, 1, 10, 5, 1);
    }
    if (IsUseRequested() && !I->RazadoriTookBlood && IsSujetOff(4, 3, 1, 10, 5) && AObjetMain(razadori) == kOutreVide &&
        IsDevant(razadori, promethee, 60.0f, kPortee)) {
        // The request stays for the encounters after this one.
        VaPretEntite(razadori, "pp_21tar", false, "Marcher", 1.0f, 1.0f, promethee, true, true, false);
        I->etat_hero = 1;
    }
    // The walk started above is marked by etat_hero 1, and the skin is filled only when he has
    // stopped. The empty skin is exchanged for the full one before the gestures are sent, and
    // RazadoriTookBlood bars a second filling.
    if (!I->RazadoriTookBlood && I->etat_hero == 1 && !IsEnDeplacement(razadori)) {
        RemoveObjetInventaire(razadori, kOutreVide);
        MetEnMain(razadori, outre_sang, "");
        Envoie(razadori, "Prend sang", 1, true);
        Envoie(razadori, "Defaut", 20, true);
        Envoie(razadori, "Prend sang", 1, true);
        I->RazadoriTookBlood = 1;
        SetUseRequested(false);
        I->etat_hero = 0;
        StopIa(razadori);
    }
    if (IsActionRequested() && IsDevant(razadori, kOutreVide, 60.0f, 0.0f)) {
        SetActionRequested(false);
        PrendreSol(razadori, kOutreVide, "affiche");
        // Picking the skin up opens subject 5 again, and the filling asks for that subject to be
        // off: he has to hear it after the pick-up before the use command works.
        SetSujetOn(4, 3, 1, 10, 5);
    }
}

} // namespace

// The stone comes first, so that an eagle hit in this call is already known to the step that
// follows. The speech is offered the action request before the skin on the ground is.
void rencontre_promethe()
{
    LaPierre();
    LAigleEtLeDiscours();
    LeSang();
}

} // namespace m4e3
