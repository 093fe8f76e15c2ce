// Script library: music, ambiances and sound effects. Without sound
// (globalSound false) or without a music manager every function answers
// false or does nothing.
#pragma once

#include <string>

namespace Vezaziz {
class C3DFrame;
}

// Replaces the music manager by one over the names (ended by a null
// entry), then applies the configured volumes.
void InitialiseMusiques(const char* const* ListeMusique);
void FreeMusique();
// Music indexMus of the list on a channel (1 game music, 2 ambiance, 3 the
// menu's); volume -1 plays at the music's own. A fade in wins over a fade
// out.
void JouerMusique(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut);
// An ambiance stream at the sound-effect volume: the music manager scales
// it by its music volume, so the volume given is scaled back first.
void JouerAmbianceBruitage(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut);
bool IsMusiquePlaying(short index);
bool IsChannelPlaying(short channel);
bool IsAnyMusiquePlaying();
bool StopMusique(short index);
bool StopChannelMusique(short channel);
bool PauseChannelMusique(short channel);
bool ContinueChannelMusique(short channel);
void SetVolume(short Vol, short Index);
// The sound an entity's animations play in place of bruitageOriginal; a
// sound already replaced keeps its first replacement.
void RemplaceBruitage(const std::string& bruitageOriginal, const std::string& bruitageRemplacement,
                      const std::string& entite);
void SuprimeRemplacementBruitage(const std::string& bruitageOriginal, const std::string& entite);
// Every replacement of a character's sounds goes.
void ClearRemplacementBruitage(const std::string& perso);
// Plays a sound effect at the entity, or at the current camera when the
// entity is empty or not found.
bool JouerBruitage(std::string fich, std::string ent, int volume, float mindist, float maxdist, bool bLoop);
bool JouerBruitage(std::string fich, const Vezaziz::C3DFrame& frame, int volume, float mindist, float maxdist,
                   bool bLoop);
// At the camera, volume 100, heard from 300 to 4000.
bool JouerBruitage(std::string fich, bool bLoop);
bool StopSound(std::string nomSound);
bool IsSoundPlaying(std::string fich);
// Looping sounds are not kept: nothing to pause, continue or stop.
void PauseLoopingSound();
void ContinueLoopingSound();
void StopLoopingSound();
