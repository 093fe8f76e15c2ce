// Script library: music, ambiances and sound effects. Without sound
// (globalSound false) or without a music manager every function answers
// false or does nothing.
#pragma once

#include <string>

// Replaces the music manager by one over the names (ended by a null
// entry), then applies the configured volumes.
void InitialiseMusiques(const char* const* ListeMusique);
// Music indexMus of the list on a channel (1 game music, 2 ambiance, 3 the
// menu's); volume -1 plays at the music's own. A fade in wins over a fade
// out.
void JouerMusique(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut);
bool IsChannelPlaying(short channel);
bool IsAnyMusiquePlaying();
bool StopChannelMusique(short channel);
// Plays a sound effect at the entity, or at the current camera when the
// entity is empty or not found.
bool JouerBruitage(std::string fich, std::string ent, int volume, float mindist, float maxdist, bool bLoop);
bool StopSound(std::string nomSound);
bool IsSoundPlaying(std::string fich);
// Looping sounds are not kept: nothing to stop.
void StopLoopingSound();
