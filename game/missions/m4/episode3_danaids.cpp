// The Danaid at her barrel: an empty container the hero sets down at the
// barrel comes back as a pot of water, unless she is at the barrel
// herself, when she says so; her walk starts again from her place when it
// ends; and her conversation.
#include <cstdint>
#include <string>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

const std::string kTonneau = "t_dan_tonneau";
constexpr float kPortee = 400.0f;

bool AuTonneau() { return IsDevant(razadori, kTonneau, 60.0f, 0.0f) || DansTrigger(kTonneau, razadori); }
bool DanaideAuTonneau() { return ISOriente2D(danaide, kTonneau, 80.0f); }
void Remarque() { AfficheReplique(4, 3, 1, 16, 5, 2, true); }

} // namespace

void rencontre_danaide()
{
    CInterfaceMoteur* I = Interf;
    if (I->remplit_eau) {
        I->remplit_eau = 0;
        // Nothing to take when the hero put the container away meanwhile.
        const std::string enMain = AObjetMain(razadori);
        if (!enMain.empty())
            RemoveObjetInventaire(razadori, enMain);
        MetEnMain(razadori, PossedeObjet(razadori, pot_eau431) ? pot_eau432 : pot_eau431, "");
    }
    if (GetPersoAnim(danaide) == "pause 3") {
        ReplaceOrigine(danaide);
        GoPersoObjetEtat(danaide, "pause", true);
    }
    if (IsModeSujet() || IsModeDialogue())
        return;
    const std::string anim = GetPersoAnim(razadori);
    if (anim == "d\xe9pose qc bas 1" || anim == "d\xe9pose qc bas 2") {
        Remarque();
        return;
    }
    if (IsUseRequested()) {
        if ((IsObjetMain(razadori, recipient_vide431) || IsObjetMain(razadori, recipient_vide432)) && AuTonneau()) {
            if (DanaideAuTonneau())
                Remarque();
            else
                Envoie(razadori, "D\xe9poser qc bas", 1, false, &I->remplit_eau);
            SetUseRequested(false);
        }
        if ((IsObjetMain(razadori, pot_eau431) || IsObjetMain(razadori, pot_eau432)) && AuTonneau()) {
            if (DanaideAuTonneau())
                Remarque();
            else
                Envoie(razadori, "D\xe9poser qc bas", 1, true);
            SetUseRequested(false);
        }
        return;
    }
    if (Distance(razadori, danaide) < kPortee && IsActionRequested() &&
        (IsSujetOn(4, 3, 1, 16, 2) || IsSujetOn(4, 3, 1, 16, 3) || IsSujetOn(4, 3, 1, 16, 4) ||
         IsSujetOn(4, 3, 1, 16, 5))) {
        ClearSujet();
        for (std::uint8_t d = 2; d <= 5; ++d)
            AddSujet(4, 3, 1, 16, d);
        AfficheDialogueEtListeSujet(4, 3, 1, 16, 1, true, false, false, true);
        SetActionRequested(false);
    }
}

} // namespace m4e3
