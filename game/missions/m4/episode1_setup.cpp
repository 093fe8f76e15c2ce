// Sequence 0 of episode 1, in one frame: the mission's cast, the bank of
// the Styx "STY" with the hero at his place, steering and followed,
// Charon on his boat, the petrifying and suicide objects, Charon's flute,
// the subjects of the souls, of Kopeas and of the judgement. The story
// from mission 3 goes on to sequence 1 with the hero walking in; a direct
// entry (missionComplete 1) opens the episode's chapter menu.
#include <cstdint>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_movement.h"

namespace m4e1 {

namespace {

void Sujets()
{
    SetSujetOn(1, 1, 1, 1, 2);
    for (std::uint8_t d = 2; d <= 5; ++d)
        SetSujetOn(4, 1, 1, 1, d);
    SetSujetOn(4, 1, 1, 3, 2);
    for (std::uint8_t d = 3; d <= 6; ++d)
        SetSujetOff(4, 1, 1, 3, d);
    SetSujetOn(4, 1, 1, 7, 3);
    for (std::uint8_t d = 4; d <= 8; ++d)
        SetSujetOff(4, 1, 1, 7, d);
    for (std::uint8_t d = 2; d <= 4; ++d)
        SetSujetOn(4, 1, 3, 1, d);
}

} // namespace

void sequence0_STY()
{
    CInterfaceMoteur* I = Interf;
    I->time_game.Start();
    Mission4PersoObjet_Init(I);
    LoadDecor("STY", I);
    ControlPerso(razadori);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Active(charon);
    Active("x_petri");
    // Not drawn.
    NouvelObjet("x_suicide", "x_glt", true, false, false, false, false, false);
    StopCollision("x_suicide");
    Active("x_suicide");
    // Charon's, until he hands the hero his own.
    NouvelObjet("x_flu2", "x_flu2", true, false, true, false, false, false);
    Sujets();
    StopCollision(charon);
    StopCollision(barque);
    // A decor passage the hero had pending from the shore is not his any
    // more.
    if (liste_perso != nullptr)
        if (CPerso* premier = liste_perso->GetFirst())
            premier->passageDecor = false;
    Attache(charon, barque, "p_charon", true);
    I->etat_charon = 1;

    if (I->missionComplete == 1) {
        I->missionComplete = 32;
        I->sequence = 123;
        return;
    }
    I->accueil = 0;
    I->sequence = 1;
    styx::Envoie(razadori, "Marcher");
}

} // namespace m4e1
