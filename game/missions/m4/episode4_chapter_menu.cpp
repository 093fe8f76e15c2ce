// Sequence 123 of episode 4, the developers' chapter menu: the meadows from
// their start, or Tiresias' arrival, the four first offerings lying in
// their places and the blood skin in the hero's inventory. The set-up has
// made the cast and loaded "ASP".
#include <cstdint>
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"

namespace m4e4 {

namespace {

bool Choix(std::uint8_t n) { return IsSujetOff(100, 100, 4, 4, n); }

void ArriveeDeTiresias(CInterfaceMoteur* I)
{
    I->sequence = 1;
    I->evenement = 0;
    Place("t_ameapproche_04", razadori);
    I->etat_libation = 10;
    Vezaziz::console << "tiresias arrive" << std::endl;
    I->offrande_miel = pot_miel;
    I->offrande_vin = outre_vin;
    I->offrande_eau = eau;
    I->offrande_farine = farine;
    I->offrande_sang = outre_sang;
    Place("t_offrandemiel", pot_miel);
    Active(pot_miel);
    Place("t_offrandeeau", eau);
    Active(eau);
    Place("t_offrandefarine", farine);
    Active(farine);
    Place("t_offrandevin", outre_vin);
    Active(outre_vin);
    AddObjetInventaire(razadori, outre_sang, "");
}

} // namespace

void Sequence123(CInterfaceMoteur* I)
{
    switch (I->evenement) {
    case 0:
        Vezaziz::console << "choix M4" << std::endl;
        I->evenement = 1;
        AfficheSujetEvenement(100, 100, 4, 4, true, true, true, true);
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        if (Choix(1)) {
            Vezaziz::console << "sequence 1" << std::endl;
            I->sequence = 1;
            I->evenement = 0;
        } else if (Choix(2)) {
            ArriveeDeTiresias(I);
        }
        break;
    default:
        break;
    }
}

} // namespace m4e4
