// Script library: AI, collision switches and player control.
#pragma once

#include <string>

void StopIa(const std::string& perso);
void RunIa(const std::string& perso);
bool GetIa(const std::string& perso);
void StopCollision(const std::string& ent);
void RunCollision(const std::string& ent);
// The player steers this character.
void ControlPerso(const std::string& perso);
