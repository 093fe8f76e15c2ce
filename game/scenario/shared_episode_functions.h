// Script functions written with the level code of one mission that others
// use as well.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/frame.h"

class CInterfaceMoteur;

// The hero may no longer run / may run again: the three running commands
// are switched off or on; nothing else changes.
void AnnuleCourseRazadori(CInterfaceMoteur* Interf);
void PermetCourseRazadori(CInterfaceMoteur* Interf);

// A one-byte story flag as the completion flag of a queued action.
inline bool* Bascule(std::uint8_t& flag) { return reinterpret_cast<bool*>(&flag); }

// The completion flag for an action that ends the game: GameOver, unless
// the game is over already or another queued action will toggle it; a
// second toggle would clear it again.
bool* BasculeGameOver(CInterfaceMoteur* Interf);

// Sets the object at the height of the player character's principal frame,
// keeping its horizontal position, and lays it flat.
void PoseAuSolPJ(const std::string& objet);

// The reference frame of a present and active object or character (a
// trigger's own frame); null for anything else.
Vezaziz::C3DFrame* GetEntityFrame_Repere(const std::string& nom);
