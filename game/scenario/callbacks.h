// The callbacks of finished actions: a queued action may name one of a
// closed set of script functions, run with its parameters once the action
// has been played.
#pragma once

#include <string>

// Runs the function named calback (exact, case-sensitive) with the
// parameters its table row passes. False, with a console line, for a name
// that is not in the table; nothing runs then.
bool ExecutCalback(std::string calback, std::string param1, std::string param2, std::string param3,
                   std::string param4, std::string param5);

// A callback of a mission's own script library, given the five parameters.
using PCalbackMission = void (*)(const std::string& param1, const std::string& param2, const std::string& param3,
                                 const std::string& param4, const std::string& param5);

// Adds a name to the table, from a static initialiser of the mission's
// library (the floors below never include a mission). False, and nothing
// added, for a name the table already knows or when its room for added
// names is full.
bool EnregistreCalback(const char* nom, PCalbackMission fonction);
