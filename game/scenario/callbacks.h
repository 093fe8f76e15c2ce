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
