// Script library: music, ambiances and sound effects.
#pragma once

#include <string>

// Replaces the music manager by one over the names (ended by a null entry).
void InitialiseMusiques(const char* const* ListeMusique);
// Plays a sound effect at the entity (at the current camera for an empty
// name): volume in percent, hearing distances in scene units.
bool JouerBruitage(std::string sound, std::string entity, int volume, float minDistance, float maxDistance,
                   bool loop);
