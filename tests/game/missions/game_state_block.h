// The game-state block as the missions' walkthroughs save and load it: the
// bytes a saved game holds, and a story variable written as one line of
// the episode's story listing.
#pragma once

#include <ostream>
#include <string>
#include <type_traits>

#include "game/state/interface_moteur.h"
#include "tests/game/state/state_bytes.h"

namespace missions_test {

// The game-state block as a saved game holds it.
inline std::string Bloc() { return state_test::SavedBytes(InterfaceMoteur); }

// Loads a block Bloc gave into the game state.
inline bool Charge(const std::string& bytes) { return state_test::LoadBytes(InterfaceMoteur, bytes); }

// One story variable as "name = value": texts quoted, numbers as numbers
// (a char as its value, not its character).
template <class T>
void Valeur(std::ostream& s, const char* nom, const T& v)
{
    if constexpr (std::is_same_v<T, std::string>)
        s << nom << " = \"" << v << "\"\n";
    else if constexpr (std::is_arithmetic_v<T>)
        s << nom << " = " << +v << "\n";
}

} // namespace missions_test
