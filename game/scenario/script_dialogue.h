// Script library: dialogue playback. Dialogues are addressed by mission,
// episode, sequence, event and dialogue number.
#pragma once

#include <cstdint>

#include "game/ui/dialogue.h"

// The dialogue player every function below uses.
void SetDialogueClass(CDialogue* pDial);
// Ends the display of the line on screen.
void StopAffichageReplique();
bool AfficheDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool orient);
// The same, without taking the player's commands away.
bool AfficheDialogueNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
// Stops the speakers of the dialogue and turns them towards each other or
// the player.
bool OrienteIntervenantsDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
