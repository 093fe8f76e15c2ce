// Script library: inventories and hands. A character carries objects in
// its inventory (the newest first) and holds at most one of them; a held
// object is in its holder's inventory, and an object in an inventory is
// inactive unless it is held. The player's sheathed sword "x_epe_etui"
// shows while the sword is carried and not held.
#pragma once

#include <string>
#include <vector>

class CObjet;

// The character's inventory, or null.
std::vector<CObjet*>* GetInventairePerso(const std::string& perso);
// A non-empty affiche shows the pick-up of the player's object.
bool AddObjetInventaire(const std::string& perso, const std::string& obj, const std::string& affiche);
bool RemoveObjetInventaire(const std::string& perso, const std::string& obj);
// The objects leave the inventory inactive where they are.
bool VideInventaire(const std::string& perso);
// With a non-empty affiche the object counts as held but is not put on the
// hand frame.
bool MetEnMain(const std::string& perso, const std::string& obj, const std::string& affiche);
bool EnleveEnMain(const std::string& perso);
bool IsObjetMain(const std::string& perso, const std::string& obj);
// The name of the object in the hand; empty when the hand is empty.
std::string AObjetMain(const std::string& perso);
bool PossedeObjet(const std::string& perso, const std::string& obj);
// The character turns to the object and picks it up by its "Utiliser"
// animation.
bool PrendreObjet(const std::string& perso, const std::string& objet);
// Takes the object out of the inventory and sets it at lieu, or at the
// player's feet when lieu is empty.
bool PoseObjetLieu(const std::string& perso, const std::string& objet, std::string lieu);
