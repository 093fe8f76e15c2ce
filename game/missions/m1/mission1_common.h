// What the level code of mission 1 shares: the key tests, the completion
// flags handed to queued actions, and the address of a dialogue.
#pragma once

#include <cstdint>
#include <string>

#include "game/scenario/interface_moteur.h"

namespace mission1 {

// True once per press.
inline bool ActionPressee(CInterfaceMoteur* Interf) { return Interf->GetCommandeR(CInterfaceMoteur::action); }
inline bool UtiliserPresse(CInterfaceMoteur* Interf) { return Interf->GetCommandeR(CInterfaceMoteur::utiliser); }

// A one-byte story flag as the completion flag of a queued action.
inline bool* Bascule(uint8_t& flag) { return reinterpret_cast<bool*>(&flag); }

// The completion flag for an action that ends the game: GameOver, unless
// the game is already over or another queued action will set it; a second
// toggle would clear it again.
bool* BasculeGameOver(CInterfaceMoteur* Interf);

// The hero lies at the end of a lost fight.
bool HerosAuSol();

// The console line of a fight the hero cannot win.
extern const char* const kLigneGameOver;

// No dialogue plays (the dialogue mode bit is clear).
inline bool SansDialogue(const CInterfaceMoteur* Interf) { return (Interf->mode & CInterfaceMoteur::kModeDialogue) == 0; }

} // namespace mission1
