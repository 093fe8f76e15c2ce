// Script library: AI, collision switches and player control. The collision
// bits of an entity: 1 the decor's meshes, 2 characters, 4 objects, 8 the
// two-dimensional (ground) contact.
#pragma once

#include <string>

void StopIa(const std::string& perso);
void RunIa(const std::string& perso);
bool GetIa(const std::string& perso);
// The command code the character's automaton falls back to.
bool SetDefautIa(const std::string& perso, int commande);
// The code of a command name, as the automata know it.
int CodeCommande(const std::string& commande);

void StopCollision(const std::string& ent);
void RunCollision(const std::string& ent);
void StopCollisionPerso(const std::string& ent);
void StopCollisionObjet(const std::string& ent);
void StopCollisionMesh(const std::string& ent);
void StopCollision2D(const std::string& ent);
void RunCollisionPerso(const std::string& ent);
void RunCollisionObjet(const std::string& ent);
void RunCollisionMesh(const std::string& ent);
void RunCollision2D(const std::string& ent);
// The reduced collision test of a character; an object is accepted and
// left alone.
bool RunOptimCollision(const std::string& ent);
bool StopOptimCollision(const std::string& ent);

// The player steers this character: it heads the character list, the
// former player's character gets its AI back.
void ControlPerso(const std::string& perso);
