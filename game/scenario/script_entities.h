// Script library: creation and removal of characters, objects and effects.
// Level code names every entity by its name string; the library resolves it.
#pragma once

#include <string>

#include "game/entities/effects_script_library.h"

// A new character, absent and inactive; false only when memory runs out.
bool NouveauPerso(const std::string& perso, const std::string& typePerso, bool affichable);
// Detaches everything from the character, empties its inventory and
// deletes it; the camera follows another entity when it followed this one.
bool SupprimePerso(const std::string& perso);
// The character takes another name and model (its automaton bound again);
// a camera that followed it follows it on. False, with a box, for a name of
// no character.
bool ReincarnePerso(const std::string& perso, const std::string& newperso, const std::string& new_type);
// A new object, absent and inactive. A screen object (ecran) never
// collides; no_fixe_tmp keeps it out of the background; recalage re-bases
// it at each animation end.
bool NouvelObjet(const std::string& objet, const std::string& typeObjet, bool collisionGlissante,
                 bool collisionAdjacent, bool affichable, bool ecran, bool no_fixe_tmp, bool recalage);
// False, silently, for a name of no object.
bool SupprimeObjet(const std::string& objet);
