// Circee's explanations to the restored hero, a chain of lines each played
// once no other plays, and her gifts, which start once the second line of
// the last has been heard: her trident handed over (she waits, paused,
// while he takes it), her parchment and the libation recipe.
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

void explications_et_cadeaux()
{
    CInterfaceMoteur* I = Interf;
    if (!IsModeDialogue()) {
        const int n = GetNumNextDialogue(3, 2, 4, 2);
        if (n >= 3 && n <= 6) {
            AfficheDialogueZUP(3, 2, 4, 2, static_cast<std::uint8_t>(n));
        } else if (n == 7 && I->M3E2_razadoriDoitPartir < 2) {
            AfficheDialogueZUP(3, 2, 4, 2, 7);
            I->M3E2_razadoriDoitPartir = 2;
        }
        if (I->M3E2_razadoriDoitPartir != 3 && IsRepliquePlay(3, 2, 4, 2, 7, 2)) {
            I->M3E2_razadoriDoitPartir = 3;
            MetEnMain(circee, trident, "");
            Envoie(circee, "Donner objet", &I->M3E2_echangePart1_trident);
        }
    }
    if (I->M3E2_echangePart1_trident != 0) {
        PauseAnim(circee);
        Envoie(razadori, "Prendre debout", &I->M3E2_echangePart2_trident);
        I->M3E2_echangePart1_trident = 0;
    }
    if (I->M3E2_echangePart2_trident != 0) {
        I->M3E2_echangePart2_trident = 0;
        MetEnMain(razadori, trident, "affiche");
        AddObjetInventaire(razadori, "x_pprcircee", "");
        AddObjetInventaire(razadori, "x_recette_libation", "");
        EnlevePauseAnim(circee);
        Envoie(circee, "Donner objet2");
    }
}

} // namespace m3e2
