// Script library: entity queries and animation control. The queries answer
// on the console and give an empty name, 0, -1 or the largest float when
// they cannot answer; the frame, pause and next-state functions report
// with a box.
#pragma once

#include <string>

// The name of the character the player steers.
std::string GetPJ();
// The animation (automaton state) the character or object plays.
std::string GetPersoAnim(const std::string& perso);
std::string GetObjetAnim(const std::string& obj);
// The entity the character pursues.
std::string GetEntitePoursuivie(const std::string& perso);
// The height of the ground under the character in the current decor.
float AltitudeEntite(std::string nomEntite);
// The entity's animation time, truncated; -1 for an object without
// automaton script.
int GetFrameAnim(const std::string& ent);
// A character's time becomes numframe in its frame units; an object starts
// its state again at that frame.
bool SetFrameAnim(const std::string& ent, int numframe);
// Freezes and thaws the entity's animation.
bool PauseAnim(const std::string& ent);
bool EnlevePauseAnim(const std::string& ent);
// The state the entity's automaton goes to from anim on the command event.
std::string GetNextAnim(const std::string& ent, const std::string& anim, const std::string& event);
