// Script library: names to entities, existence, presence and activation.
// "p_" names a character, "x_" an object, "t_" a trigger.
#pragma once

#include <string>

class CPerso;
class CObjet;
class CTrigger;

// The entity of that exact name, or null; they report nothing.
CPerso* IsPerso(const std::string& ent);
CObjet* IsObjet(const std::string& ent);
CTrigger* IsTrigger(const std::string& ent);

bool IsPresentActif(const std::string& ent);
void Active(const std::string& ent);
void Desactive(const std::string& ent);
