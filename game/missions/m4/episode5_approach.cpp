// Sequences 1 to 4 up to the duel: the hero steered freely until he comes
// near his place before Poseidon, then walked to it, facing him, to
// Poseidon's music; the defence code drawn; Poseidon's speech; the sword
// given back and the hit point the speech's blow costs; the blow itself,
// the hero thrown down and getting up, once a duel.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode5.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace m4e5 {

namespace {

// How near the hero's place the walk to it begins.
constexpr float kApproche = 300.0f;
// Poseidon's music, four times over.
constexpr short kMusiqueDuDuel = 33;

} // namespace

void sequence1_CON()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 0:
        if (Distance(razadori, "t_her", "", "") < kApproche) {
            VaPretEntite(razadori, "t_her", false, "Marcher", 1.0f, 1.0f, poseidon, true, true, false);
            I->evenement = 1;
            JouerMusique(kMusiqueDuDuel, 4, 1, 100, false, false);
        }
        break;
    case 1:
        if (!IsEnDeplacement(razadori)) {
            StopIa(razadori);
            DetermineChoixDefensePoseidon();
            I->sequence = 2;
            I->evenement = 0;
        }
        break;
    default:
        break;
    }
}

void sequence2_CON()
{
    Track(poseidon);
    AfficheDialogue(4, 4, 1, 17, 1, true);
    Interf->sequence = 3;
}

void sequence3_CON()
{
    CInterfaceMoteur* I = Interf;
    if (IsModeDialogue())
        return;
    AddObjetInventaire(razadori, epee, "");
    I->points_vie_razadori -= 1.0f;
    I->sequence = 4;
    Vezaziz::console << "points de vie razadori = " << I->points_vie_razadori << std::endl;
}

void CoupDOuverture()
{
    CInterfaceMoteur* I = Interf;
    if (I->evenement == 1) {
        if (!IsModeDialogue())
            I->evenement = 10;
        return;
    }
    switch (I->etat_poseidon) {
    case 0:
        Ordonne(poseidon, "Attaque1");
        I->etat_poseidon = 1;
        break;
    case 1:
        if (PossedePersoObjetCommande(poseidon))
            return;
        Bruit("impact_trident");
        Effet("Thndr_green", "t_attaque_pos");
        Ordonne(razadori, "Ecroule");
        Ordonne(razadori, "Se Releve");
        I->etat_poseidon = 2;
        break;
    case 2:
        if (PossedePersoObjetCommande(razadori))
            return;
        I->evenement = 1;
        I->etat_poseidon = 0;
        break;
    default:
        break;
    }
}

} // namespace m4e5
