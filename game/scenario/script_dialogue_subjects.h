// Script library: dialogue subjects and dialogue state queries. A subject
// is a dialogue the player may choose from the subject list; its type is
// off (0), on (1) or permanent (2). Every function works on the current
// dialogue player and answers false without one; none shows a box.
#pragma once

#include <cstdint>

// Offers the subjects of the event (with etat, only those offered).
bool AfficheSujetEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool etat, bool bloquant, bool quit_after,
                           bool orient);
// Offers the subjects gathered so far.
bool AfficheListeSujet(bool etat, bool bloquant, bool quit_after, bool orient);
// A dialogue, then the subjects gathered so far / those of the event.
bool AfficheDialogueEtListeSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool etat, bool bloquant,
                                 bool quit_after, bool orient);
bool AfficheDialogueEtSujetEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool etat,
                                     bool bloquant, bool quit_after, bool orient);
// That dialogue, or every dialogue of the event.
bool AddSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool AddSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool RemoveSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool RemoveSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool ClearSujet();
bool SetSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool SetSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool SetSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
bool IsSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool IsSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool IsSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
// The game-state object's modes; no player needed.
bool IsModeSujetOrDialogue();
bool IsModeDialogue();
bool IsModeSujet();
// Whether the line, or any line of the dialogue, has been played; and
// forgetting it.
bool IsRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r);
bool IsDialoguePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool ResetRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r);
bool ResetDialoguePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
// Ends the dialogue at once; QuitModeSujet also leaves the subject list and
// gives the commands back.
bool QuitModeDialogue();
bool QuitModeSujet();
