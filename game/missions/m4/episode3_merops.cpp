// Merops, a soul of Tartarus: his conversation near him, a follow-up
// subject once his fourth has been heard, the trident the hero draws after
// the third, and his going in a light once the last has been heard and
// the hero has walked out of the trigger about him.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

constexpr float kPortee = 750.0f;

void Liste(std::initializer_list<std::uint8_t> sujets)
{
    ClearSujet();
    for (std::uint8_t d : sujets)
        AddSujet(4, 3, 1, 18, d);
}

} // namespace

void rencontre_merops()
{
    CInterfaceMoteur* I = Interf;
    if (I->MerSuj2a4 && IsSujetOff(4, 3, 1, 18, 5) && !DansTrigger("t_merops_disparait", razadori) && IsActive(merops)) {
        if (CEffets* lumiere = CEffets::GetEffectName("lum"))
            lumiere->Start(merops, "ventre", false);
        Desactive(merops);
    }
    if (IsDialoguePlay(4, 3, 1, 18, 3)) {
        PrendreObjetInventaire(razadori, trident);
        ResetDialoguePlay(4, 3, 1, 18, 3);
    }
    if (!I->MerSuj2a4 && IsSujetOff(4, 3, 1, 18, 4)) {
        I->MerSuj2a4 = 1;
        SetSujetOn(4, 3, 1, 18, 5);
        if (IsModeSujet() && Distance(razadori, merops) < kPortee) {
            QuitModeSujet();
            Liste({2, 3, 5});
            AfficheListeSujet(true, false, false, true);
        }
    }
    if (IsModeSujet() || IsModeDialogue() || Distance(razadori, merops) >= kPortee || !IsActionRequested())
        return;
    if (!I->PremDialMerDone) {
        I->PremDialMerDone = 1;
        Liste({2, 3, 4, 5});
        AfficheDialogueEtListeSujet(4, 3, 1, 18, 1, true, false, false, true);
        SetActionRequested(false);
        return;
    }
    if (IsSujetOn(4, 3, 1, 18, 2) || IsSujetOn(4, 3, 1, 18, 3) || IsSujetOn(4, 3, 1, 18, 4) ||
        IsSujetOn(4, 3, 1, 18, 5)) {
        Liste({2, 3, 4, 5});
        AfficheListeSujet(true, false, false, true);
        SetActionRequested(false);
    }
}

} // namespace m4e3
