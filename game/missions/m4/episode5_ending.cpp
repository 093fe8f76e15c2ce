// Sequence 14, the ending: the music stops, Poseidon strikes one last
// time and leaves in his film; Zeus appears, walks up to the hero and
// speaks, and vanishes in a light; the hero bows, the picture fades to
// black, the closing film plays and the game ends. Nothing follows.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode5.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace m4e5 {

void sequence14_CON()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 0:
        StopChannelMusique(1);
        I->evenement = 1;
        break;
    case 1:
        if (IsEnDeplacement(razadori))
            return;
        Track(poseidon);
        Ordonne(poseidon, "Attaque2");
        I->evenement = 2;
        break;
    case 2:
        if (PossedePersoObjetCommande(poseidon))
            return;
        PlayCinematique("Poseidon");
        LoadWarp("wcon05");
        Desactive(poseidon);
        I->evenement = 3;
        break;
    case 3:
        Track(razadori);
        Active(zeus);
        OrientePersoEntite(razadori, zeus, 20, false);
        Ordonne(razadori, "Defaut", 2);
        I->evenement = 4;
        break;
    case 4:
        if (PossedePersoObjetCommande(razadori))
            return;
        Track(zeus);
        VaPretEntite(zeus, razadori, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        I->evenement = 5;
        break;
    case 5:
        if (IsEnDeplacement(zeus))
            return;
        Track(razadori);
        StopIa(razadori);
        AfficheDialogue(4, 5, 1, 14, 1, true);
        I->evenement = 6;
        break;
    case 6:
        if (IsModeDialogue())
            return;
        Effet("lum", zeus, "ventre");
        Desactive(zeus);
        Ordonne(zeus, "Defaut");
        I->evenement = 7;
        break;
    case 7:
        if (PossedePersoObjetCommande(razadori))
            return;
        Track("t_pos");
        Ordonne(razadori, "Defaut", 2);
        I->evenement = 8;
        break;
    case 8:
        if (PossedePersoObjetCommande(razadori))
            return;
        FadeIn(1);
        I->evenement = 9;
        break;
    case 9:
        if (!EndFadeIn())
            return;
        PlayCinematique("conclusi");
        EndOfPartie(-1.0f);
        I->evenement = 10;
        break;
    default:
        break;
    }
}

} // namespace m4e5
