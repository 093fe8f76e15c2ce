// Script library: inventories and hands.
#pragma once

#include <string>

// A non-empty affiche shows the pick-up of the player's object.
bool AddObjetInventaire(const std::string& perso, const std::string& obj, const std::string& affiche);
bool RemoveObjetInventaire(const std::string& perso, const std::string& obj);
bool MetEnMain(const std::string& perso, const std::string& obj, const std::string& affiche);
bool EnleveEnMain(const std::string& perso);
// Takes the object out of the inventory and sets it at lieu, or at the
// player's feet when lieu is empty.
bool PoseObjetLieu(const std::string& perso, const std::string& objet, std::string lieu);
// The name of the object in the hand; empty when the hand is empty.
std::string AObjetMain(const std::string& perso);
bool PossedeObjet(const std::string& perso, const std::string& obj);
