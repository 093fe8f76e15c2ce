// Script functions written with the level code of one mission that others
// use as well.
#pragma once

#include <string>

#include "engine/core/frame.h"

class CInterfaceMoteur;

// The hero may no longer run / may run again: the three running commands
// are switched off or on; nothing else changes.
void AnnuleCourseRazadori(CInterfaceMoteur* Interf);
void PermetCourseRazadori(CInterfaceMoteur* Interf);

// Sets the object at the height of the player character's principal frame,
// keeping its horizontal position, and lays it flat.
void PoseAuSolPJ(const std::string& objet);

// The reference frame of a present and active object or character (a
// trigger's own frame); null for anything else.
Vezaziz::C3DFrame* GetEntityFrame_Repere(const std::string& nom);
