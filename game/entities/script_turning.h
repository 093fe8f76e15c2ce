// Script library: turning characters and objects towards a target, about
// the vertical, once the target is brought to the turner's height.
#pragma once

#include <string>

#include "engine/core/frame.h"
#include "engine/core/vector.h"

// Radians to degrees as the game counts them (180 / 3.14).
inline constexpr double kDegres = 57.324840764331206;

// The target seen from the frame, at the frame's height: a unit vector
// (zero stays zero) whose -z is straight ahead. acos(-z) is the angle off.
Vezaziz::CT3DVector<float> DirectionVers(const Vezaziz::C3DFrame& pivot, const Vezaziz::CT3DVector<float>& cible);

// True when the character already faces entite within angleminimum degrees;
// otherwise it turns at once (rotate) or by its turning animation, and the
// answer is false. Level code calls it until it answers true.
bool OrientePersoEntite(std::string perso, std::string entite, int angleminimum, bool rotate);
// The same towards a point.
bool OrientePersoC3DVector(std::string perso, Vezaziz::CT3DVector<float> point, int angleminimum, bool rotate);
// Towards the object's first pivot, or the object itself when it has none.
bool OrientePersoPivotObjet(std::string perso, std::string objet, int angleminimum, bool rotate);
// Turns the object at once to face the entity.
bool OrienteObjetEntite(const std::string& objet, const std::string& entite);
