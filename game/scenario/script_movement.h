// Script library: laying flat, putting back, changing decor, walking to
// entities along the waypoint graph, and stopping.
#pragma once

#include <string>

// Lays the entity flat, keeping its heading.
bool MetAPlat(const std::string& ent);
// Puts the entity back where it was created, in the current decor.
bool ReplaceOrigine(const std::string& ent);
// Moves the entity to another decor without moving it in space; it is
// present when that decor is loaded.
bool ChangeDecor(const std::string& ent, const std::string& new_decor);
// Sets the object down on the ground under it.
void PoseAuSol(const std::string& objet);
// Walks the character up to the entity (following it with suivreEntite),
// stopping at a distance that depends on the entity's kind unless
// tolerence (not -1) gives it.
bool VaPretEntite(const std::string& perso, const std::string& entite, bool suivreEntite, std::string commande,
                  float tolerence, float distancePoursuite, std::string entiteOrientation, bool optim, bool precis,
                  bool point_is_visible);
// The length of the walk from ent1 to ent2 along the waypoint graph; the
// largest float when there is none.
float DistanceDeplacement(const std::string& ent1, const std::string& ent2, bool optim, bool point_is_visible);
void StopPoursuite(const std::string& perso, bool breakChemin);
bool IsEnDeplacement(const std::string& perso);
bool IsArrive(const std::string& perso);
// A waypoint's cost factor in the path search; false for an unknown name.
bool SetCoutPointPassage(const std::string& node, float cost);
bool ResetCoutPointPassage(const std::string& node);
// Ends the character's walk.
void StopPerso(const std::string& perso);
