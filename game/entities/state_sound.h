// The sounds of automaton states. A state's sound text is "n-" followed by
// n names separated by "-"; footstep and landing names (holding "pas" or
// "recep") sound after the ground of the current decor.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The ground type of the current decor in the places table; (.., false)
// when the decor or the table is unknown.
std::pair<std::string, bool> GroundOfCurrentDecor();

bool IsFootstep(const std::string& name);

// The names a state's sound text registers when the type is read: each
// name unchanged, or, for a footstep, cut at its first "." and followed by
// the ground type (none when the ground is unknown).
std::vector<std::string> SoundsToRegister(const std::string& sound, const std::pair<std::string, bool>& ground);

// The stored form of a sound text: the count of its names, "-", the text.
std::string CountedSoundText(const std::string& sound);

// The name at position random modulo n + 1 of a stored text; "" when the
// text holds no positive count.
std::string PickStateSound(const std::string& name_bruitage, int random);

// A footstep as it plays: cut at its first ".", followed by "pierreg" on
// the ground "pierre" and by the ground type on any other ("pasnuspierreg"
// playing as "pasnuspierre"); cut only when the ground is unknown.
std::string FootstepOnGround(const std::string& name, const std::pair<std::string, bool>& ground);

// What an entity's state plays: a name picked by random, the entity's
// replacement for it when it has one, else (characters only) a footstep on
// the current ground; "" for a state without sound.
std::string StateSoundFor(const std::string& name_bruitage, const std::map<std::string, std::string>& replacements,
                          bool footsteps, int random);

// Plays the sound at the entity: volume 100, full up to 300 units, silent
// beyond maxdist, not looped.
void PlayStateSound(const std::string& name, const std::string& entity, float maxdist);
