// Script library: hanging an entity on a frame of another, and taking it off.
// Characters and objects take part, triggers do not.
#pragma once

#include <string>

// Hangs ent1 on the frame nom_frame of ent2 (its pivot when it has no such
// frame); with replace it is first moved onto that frame. An attachment
// that would hang an entity on itself, directly or through others, is
// refused.
bool Attache(std::string ent1, std::string ent2, std::string nom_frame, bool replace);
bool Dettache(std::string ent1);
