// Script library: dialogue playback. Dialogues are addressed by mission,
// episode, sequence, event and dialogue number (and lines by their number
// in the dialogue). A blocking dialogue takes the player's commands away
// but the two dialogue keys and turns the speakers to each other; a
// non-blocking one ("NB") plays while the player keeps control. None of
// these functions shows a box.
#pragma once

#include <cstdint>
#include <string>

#include "game/common/dialogue.h"

// The dialogue player every function without a player argument uses.
void SetDialogueClass(CDialogue* pDial);
// Pause and resume the voice that plays.
void PauseDialogues();
void ContinueDialogues();
// A console line only.
void ExitErreurFormat(const char* File, const char* buffer);
// Ends the display of the line on screen; the next one follows.
void StopAffichageReplique();
// Ends the dialogue on screen.
void StopAffichageDialogue();

// Readers of an explicit player (null: -1 or false).
int GetNumNextReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, CDialogue* pDialogue);
bool SetNumReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r, CDialogue* pDialogue);

// Blocking: false while a dialogue plays or when there is nothing to play.
bool AfficheDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool orient);
bool AfficheReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r, bool orient);
bool AfficheNextDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool orient);
// The event's next dialogue or, one time in two, its alternative.
bool AfficheNextDialogueRand(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool orient);
// One of two dialogues by weights in percent; nothing beyond their sum.
bool Affiche2DialogueRand(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                          uint8_t txDialogue1, uint8_t txDialogue2, bool orient);

// Non-blocking: only when the speaker is a character of the current decor.
bool AfficheDialogueNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool AfficheNextDialogueNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool Affiche2DialogueRandNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                            uint8_t txDialogue1, uint8_t txDialogue2);
bool Affiche3DialogueRandNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                            uint8_t dialogue3, uint8_t txDialogue1, uint8_t txDialogue2, uint8_t txDialogue3);

// Stops the speakers of the dialogue and turns each towards the one before
// (the first towards the player). Always false.
bool OrienteIntervenantsDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);

// On the current player: the event's next dialogue and the dialogue's next
// line (-1 without player), and the event's next dialogue set.
int GetNumNextDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
int GetNumNextReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetNumDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
// Voices are measured from this entity ("Hero": the player's character).
void SetDialogueListener(const std::string& ent);
