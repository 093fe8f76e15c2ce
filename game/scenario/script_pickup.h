// The hero's pick-up and put-down moves. None moves anything itself: each
// checks that the character may act now (its animation is "pause") and
// queues the animations whose callbacks, when they end, put the object into
// the hand (MetEnMain), back into the bag (EnleveEnMain) or down at a place
// (PoseObjetLieu). A busy character, or one that already owns the object to
// pick up, is refused with false.
#pragma once

#include <string>

// From the ground, standing, crouched, high and low; affiche goes to
// MetEnMain (level code passes "affiche").
bool PrendreSol(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreDebout(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreAccroupi(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreEnHauteur(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreEnBas(const std::string& perso, const std::string& obj, const std::string& affiche);
// The same moves putting the object down at the place trigger.
bool PoseSol(const std::string& perso, const std::string& obj, const std::string& trigger);
bool PoseDebout(const std::string& perso, const std::string& obj, const std::string& trigger);
bool PoseAccroupi(const std::string& perso, const std::string& obj, const std::string& trigger);
bool PoseEnHauteur(const std::string& perso, const std::string& obj, const std::string& trigger);
bool PoseEnBas(const std::string& perso, const std::string& obj, const std::string& trigger);
// An owned object from the bag into the hand (the sword is drawn).
bool PrendreObjetInventaire(const std::string& perso, const std::string& obj);
// The held object back into the bag (the sword is sheathed). Always true.
bool RangerObjetInventaire(const std::string& perso);
// A pick-up from the ground, only close to the object and facing it.
bool PriseObjetSol(std::string perso, std::string objet, const std::string& affiche);
// The angle in degrees, without sign, between the character's facing and
// the entity, measured on the horizontal: 0 ahead, about 180.46 behind.
double AnglePersoEntite(std::string perso, std::string entite);
