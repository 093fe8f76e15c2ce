// Script library: cameras, decors, cinematics and tracking.
#pragma once

#include <string>

void PlayCinematique(const std::string& nom_cinematique);
// The running game can no longer be continued; the 3-D menu opens after
// tempo seconds (at once for zero or less).
void EndOfPartie(float tempo);
// The camera follows the entity.
bool Track(const std::string& ent);
void InitNameLieuxDecors(const std::string& fileLieux);
void FreeNameLieuxDecors();
