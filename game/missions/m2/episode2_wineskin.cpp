// The drinking scenes at Koppeas' wineskin, one step a frame on
// boire_outre: Koppeas hands the wineskin to the hero, who drinks and gives
// it back ("x_ouk" in Koppeas' hand, "x_out" in the hero's), or Koppeas
// drinks alone. A scene starts only with both at rest and nothing on
// screen; its end moves Koppeas' story on by one.
#include "game/entities/script_actions.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"

namespace {

using mission2::Anim;

bool PretsABoire()
{
    return !IsModeSujetOrDialogue() && Anim(razadori, "pause") && Anim(koppeas, "stand assis avec outre");
}

void Fin(CInterfaceMoteur* Interf)
{
    StopIa(razadori);
    Interf->etat_kopeas += 1;
    Interf->boire_outre = 0;
}

} // namespace

void RazadoriBoitOutre(CInterfaceMoteur* Interf)
{
    using mission2::File;
    int32_t& etape = Interf->boire_outre;
    switch (etape) {
    case 0:
        if (!PretsABoire())
            return;
        RunIa(razadori);
        File(koppeas, "Donner \xe0 boire", 1, true);
        File(razadori, "Prendre outre Koppeas", 1, true);
        etape = 1;
        break;
    case 1:
        if (!Anim(koppeas, "donne \xe0 boire 2"))
            return;
        RemoveObjetInventaire(koppeas, "x_ouk");
        MetEnMain(razadori, "x_out", "");
        etape = 2;
        break;
    case 2:
        if (!Anim(razadori, "boit outre koppeas") || GetFrameAnim(razadori) < 69)
            return;
        JouerBruitage("her_boitvite", razadori, 100, 300.0f, 4000.0f, false);
        File(koppeas, "Reprendre \xe0 boire", 1, true);
        etape = 3;
        break;
    case 3:
        if (!Anim(koppeas, "reprendre \xe0 boire 2"))
            return;
        RemoveObjetInventaire(razadori, "x_out");
        MetEnMain(koppeas, "x_ouk", "");
        etape = 4;
        break;
    case 4:
        if (Anim(koppeas, "stand assis avec outre"))
            Fin(Interf);
        break;
    default:
        break;
    }
}

void KoppeasBoitOutre(CInterfaceMoteur* Interf)
{
    using mission2::File;
    int32_t& etape = Interf->boire_outre;
    switch (etape) {
    case 0:
        if (!PretsABoire())
            return;
        RunIa(razadori);
        File(koppeas, "Boire", 1, true);
        etape = 1;
        break;
    case 1:
        if (mission2::FileVide(koppeas) && Anim(koppeas, "stand assis avec outre"))
            Fin(Interf);
        break;
    default:
        break;
    }
}
