// Sequence 1 of episode 2: the hero climbs Circee's stairs and is brought
// before her; she greets him, and through her subjects he accepts a drink.
// She fetches the pig potion, hands it over, he drinks it and becomes a
// pig, which starts sequence 2. Striking her with the sword ends the same
// way. Each stage waits on its own story variable or on the completion
// flag of the command before it, so every stage is tested every frame.
#include <ostream>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

namespace {

// The stages of the talk.
constexpr std::int32_t kSalue = 32111;
constexpr std::int32_t kDeuxiemeListe = 321156;

void File(const std::string& ent, const std::string& commande, std::uint8_t& fin)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", Bascule(fin));
}

bool CirceeDevant() { return IsDevant(razadori, circee, 60.0f, 0.0f); }

void Escalier(CInterfaceMoteur* I)
{
    if (I->M3E2_AutoGotoCircee1 == 0 && DansTrigger("t_escalier_circee", razadori)) {
        RunIaZUP(razadori);
        VaPretEntite(razadori, "pp_14lac", false, "Marcher", 1.0f, 1.0f, circee, true, true, false);
        I->M3E2_AutoGotoCircee1 = 1;
    }
    if (I->M3E2_AutoGotoCircee1 == 1 && !IsArrive(razadori))
        OrientePersoEntite(circee, razadori, 5, false);
    if (I->M3E2_AutoGotoCircee1 == 1 && IsArrive(razadori)) {
        StopIaZUP(razadori);
        OrientePersoEntite(razadori, circee, 20, true);
        AfficheDialogueEtSujetEvenement(3, 2, 1, 1, 1, true, false, false, true);
        I->M3E2_AutoGotoCircee1 = 2;
        I->M3E2_dial_en_cours = kSalue;
    }
}

void Conversation(CInterfaceMoteur* I)
{
    if (IsActionRequested() && CirceeDevant() && I->M3E2_dial_en_cours == kSalue && !IsModeSujetOrDialogue()) {
        AfficheSujetEvenement(3, 2, 1, 1, true, false, false, true);
        SetActionRequested(false);
    }

    // Subject 4, the drink offered: only the yes and the no remain.
    if (I->M3E2_dial_en_cours == kSalue && IsSujetOff(3, 2, 1, 1, 4)) {
        if (IsModeSujetOrDialogue()) {
            QuitModeDialogue();
            QuitModeSujet();
        }
        SetSujetOff(3, 2, 1, 1, 2);
        SetSujetOff(3, 2, 1, 1, 3);
        SetSujetOn(3, 2, 1, 1, 5);
        SetSujetOn(3, 2, 1, 1, 6);
        AfficheSujetEvenement(3, 2, 1, 1, true, true, true, true);
        I->M3E2_dial_en_cours = kDeuxiemeListe;
    }

    if (I->M3E2_dial_en_cours == kDeuxiemeListe && !IsModeSujetOrDialogue()) {
        if (IsSujetOff(3, 2, 1, 1, 5)) {
            Vezaziz::console << "se retourne et va prendre potion" << std::endl;
            VidePersoObjetCommande(circee);
            I->M3E2_dial_en_cours = 0;
            VaPretEntite(circee, "pp_50lac", false, "Marcher", -1.0f, -1.0f, razadori, false, false, false);
            I->M3E2_circee_prepare_potion = 1;
            Track(circee);
            RunIa(razadori);
        } else {
            // Left without an answer: the offer can be heard again.
            SetSujetOn(3, 2, 1, 1, 4);
            SetSujetOff(3, 2, 1, 1, 5);
            SetSujetOff(3, 2, 1, 1, 6);
            I->M3E2_dial_en_cours = kSalue;
        }
    }
}

void PotionApportee(CInterfaceMoteur* I)
{
    if (I->M3E2_circee_prepare_potion == 1 && IsArrive(circee)) {
        I->M3E2_circee_prepare_potion = 0;
        VidePersoObjetCommande(circee);
        File(circee, "Prendre objet", I->M3E2_circeeJustTookPotionCochon1);
    }
    if (I->M3E2_circeeJustTookPotionCochon1 != 0) {
        I->M3E2_circeeJustTookPotionCochon1 = 0;
        MetEnMain(circee, potion_transform_cochon, "");
        VidePersoObjetCommande(circee);
        I->M3E2_circeeJustTookPotionCochon2 = 1;
    }
    if (I->M3E2_circeeJustTookPotionCochon2 != 0) {
        I->M3E2_circeeJustTookPotionCochon2 = 0;
        VaPretEntite(circee, "pp_15lac", false, "Marcher", 10.0f, 10.0f, "", true, true, false);
        I->M3E2_circee_prepare_potion = 2;
    }
    if (I->M3E2_circee_prepare_potion == 2 && IsArrive(circee)) {
        Track(razadori);
        OrientePersoEntite(circee, razadori, 20, true);
        StopIa(razadori);
        I->M3E2_dial_en_cours = kDeuxiemeListe;
        I->M3E2_circee_prepare_potion = 0;
    }
}

void Echange(CInterfaceMoteur* I)
{
    // The second list shares this stage: the potion is handed over only
    // once no list is open either, or it would be given before the answer.
    if (I->M3E2_dial_en_cours == kDeuxiemeListe && !IsModeSujetOrDialogue()) {
        RunIa(razadori);
        Vezaziz::console << "DONNE potion/ PRENDRE BOIRE/TRANSFORMATION" << std::endl;
        File(circee, "Donner objet", I->M3E2_echangePart1);
        I->M3E2_dial_en_cours = 0;
    }
    if (I->M3E2_echangePart1 != 0) {
        File(razadori, "Prendre debout", I->M3E2_echangePart2);
        I->M3E2_echangePart1 = 0;
    }
    if (I->M3E2_echangePart2 != 0) {
        I->M3E2_echangePart2 = 0;
        MetEnMain(razadori, potion_transform_cochon, "");
        EnlevePauseAnim(circee);
        File(circee, "Donner objet2", I->M3E2_potionJustGiven);
    }
    if (I->M3E2_potionJustGiven != 0) {
        File(razadori, "Boire", I->M3E2_razadoriJustDrunk);
        I->M3E2_potionJustGiven = 0;
    }
    if (I->M3E2_razadoriJustDrunk != 0) {
        RemoveObjetInventaire(razadori, potion_transform_cochon);
        Desactive(potion_transform_cochon);
        StopIa(razadori);
        transformation_cochon();
        AfficheDialogueZUP(3, 2, 1, 2, 1);
        I->M3E2_merops_doit_apparaittre = 1;
        StopIa(razadoriCochon);
        I->M3E2_razadoriJustDrunk = 0;
        I->M3E2_Circee_doit_revenir_en_Stand = 1;
    }
}

void AttaqueDeCircee(CInterfaceMoteur* I)
{
    // Once a pig, the man is gone.
    if (I->M3E2_razadori_is_cochon == 0 && IsUseRequested() && CirceeDevant() && AObjetMain(razadori) == epee &&
        !GetIa(razadori)) {
        File(razadori, "Combattre", I->M3E2_razadoriJustAttackedCircee);
        SetUseRequested(false);
    }
    if (I->M3E2_razadoriJustAttackedCircee != 0) {
        Log("ASSIGNE %s = %s", "Interf->M3E2_razadoriJustAttackedCircee", "false");
        I->M3E2_razadoriJustAttackedCircee = 0;
        transformation_cochon();
        I->M3E2_merops_doit_apparaittre = 1;
    }
}

} // namespace

void sequence1_LAC()
{
    CInterfaceMoteur* I = Interf;
    test_razadori_attaque_cochon();
    CochonsContinueIA();
    if (I->M3E2_razadori_is_cochon != 0)
        poser_et_prendre();
    Escalier(I);
    Conversation(I);
    PotionApportee(I);
    Echange(I);
    AttaqueDeCircee(I);
}

} // namespace m3e2
