// Script library: names to entities, existence, presence and activation.
// "p_" names a character, "x_" an object, "t_" a trigger, "pp_" a waypoint
// and a first "c" a camera.
#pragma once

#include <string>

#include "engine/core/frame.h"

class CPerso;
class CObjet;
class CTrigger;
class CGCamera;

// The entity of that exact name, or null; they report nothing.
CPerso* IsPerso(const std::string& ent);
CObjet* IsObjet(const std::string& ent);
CTrigger* IsTrigger(const std::string& ent);
CGCamera* IsCamera(const std::string& ent);

// The pivot (or own frame) of a present and active entity, else null.
Vezaziz::C3DFrame* GetEntityFrame(const std::string& ent);

// A name of no kind is reported; see each for what else is.
bool Existe(const std::string& ent);
bool IsPresent(const std::string& ent);
bool IsPresentActif(const std::string& ent);
bool IsActive(const std::string& ent);
// Switch a trigger, object or character on or off. Activating a present
// character brings its inventory into its decor.
void Active(const std::string& ent);
void Desactive(const std::string& ent);
