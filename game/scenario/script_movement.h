// Script library: laying flat, putting back, walking to entities.
#pragma once

#include <string>

// Lays the entity flat, keeping its heading.
bool MetAPlat(const std::string& ent);
// Puts the entity back where it was created, in the current decor.
bool ReplaceOrigine(const std::string& ent);
bool VaPretEntite(const std::string& perso, const std::string& entite, bool suivreEntite, std::string commande,
                  float tolerence, float distancePoursuite, std::string entiteOrientation, bool optim, bool precis,
                  bool point_is_visible);
void StopPoursuite(const std::string& perso, bool breakChemin);
