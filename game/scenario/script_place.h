// Script library: teleporting an entity onto a destination.
#pragma once

#include <string>

#include "engine/core/vector.h"

// Moves ent2 onto ent1 (a waypoint, trigger, object or character, or the
// frame nom_frame of one), offset by decalage along the destination's axes.
bool Place(const std::string& ent1, const std::string& ent2, std::string nom_frame = "",
           Vezaziz::CT3DVector<float> decalage = Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
