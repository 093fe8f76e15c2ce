// Script library: hanging an entity on a frame of another, and taking it off.
#pragma once

#include <string>

// Hangs ent1 on the frame nom_frame of ent2 (its pivot when it has no such
// frame); with replace it is first moved onto that frame.
bool Attache(std::string ent1, std::string ent2, std::string nom_frame, bool replace);
bool Dettache(std::string ent1);
