// Script library: where entities are, how far apart, whether they see each
// other through the decor, and whether they stand inside a trigger.
// Distances that cannot be measured are the largest float.
#pragma once

#include <string>
#include <utility>

#include "engine/core/vector.h"

// The world position of the entity (its frame nomframe when given and
// found) and whether it can be trusted: an absent character or object gives
// its position and false.
std::pair<Vezaziz::CT3DVector<float>, bool> Position(const std::string& ent, std::string nomframe = "");
// Mind the order: the second entity's frame comes first.
float Distance(const std::string& ent1, const std::string& ent2, std::string nomframe2 = "",
               std::string nomframe1 = "");
// Without the vertical difference.
float Distance2D(const std::string& ent1, const std::string& ent2, std::string nomframe2 = "",
                 std::string nomframe1 = "");
std::pair<float, bool> SquareDistance(const std::string& ent1, const std::string& ent2, std::string nomframe = "");
// No collision mesh of the current decor between the two, and entite1
// turned towards entite2 (a waypoint sees in every direction).
bool IsVisible(const std::string& entite1, const std::string& entite2);
// Whether a straight move of longueur along vecteur (in the entity's own
// axes) stays clear of the current decor's collision meshes.
bool IsTraverseMeshCollision(const std::string& ent, float longueur, Vezaziz::CT3DVector<float>& vecteur);
// Whether the entity (its frame nomframe when given) stands inside the
// active trigger, both in one decor.
bool DansTrigger(const std::string& trigger, const std::string& ent, std::string nomframe = "");
