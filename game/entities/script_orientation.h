// Script library: orientation and facing tests. An entity faces along the
// -z axis of its reference frame (a camera along +z). Angles are given in
// degrees and converted with 3.14 / 180.
#pragma once

#include <string>

// Gives ent1 the world orientation of ent2 (the identity for a name of no
// entity kind).
bool OrienteComme(const std::string& ent1, const std::string& ent2);
// Whether ent2 (its frame nomframe when given) lies within angle degrees of
// the direction ent1 faces: on the horizontal plane, or in space.
bool ISOriente2D(const std::string& ent1, const std::string& ent2, float angle, std::string nomframe = "");
bool ISOriente3D(const std::string& ent1, const std::string& ent2, float angle, std::string nomframe = "");
// Near enough (within distance, or touching with 100 to spare when
// distance is 0) and within the angle.
bool IsDevant(const std::string& ent1, const std::string& ent2, float angle, float distance, std::string nomframe = "");
// Each in front of the other, within 60 degrees.
bool IsFaceAFace(const std::string& ent1, const std::string& ent2);
// The entity stands close to one of the object's pivots and looks at it.
bool IsDevantPivot(const std::string& ent, const std::string& obj);
// Always false.
bool IsFaceAPivot(const std::string& ent, const std::string& obj);
// Both active and touching with 100 to spare.
bool IsPresDe(const std::string& ent1, const std::string& ent2);
// The entity's radius (20 for a trigger or a camera).
float Taille(const std::string& ent);
