// The script library's functions over effect objects and effect
// definitions.
#pragma once

#include <string>

#include "game/entities/effects_script.h"

// A new effect object of model typeObjet playing a copy of the parsed
// schedule arb (null: none); false only when memory runs out.
bool NouvelObjetEffets(const std::string& objet, const std::string& typeObjet, const CListeInfos* arb);
// The same without a schedule: the script is opened and not read.
bool NouvelObjetEffets(const std::string& objet, const std::string& typeObjet, const std::string& script);
// A named effect definition; effet_ecran makes it a full-screen effect.
bool NouvelEffet(const std::string& effet, bool effet_ecran);
// Deletes the effect definition of that name; false, silently, when there
// is none.
bool SupprimeEffet(const std::string& effet);
