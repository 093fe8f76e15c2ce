// The game-state block as the missions' walkthroughs save and load it: the
// bytes a saved game holds, and a story variable written as one line of
// the episode's story listing.
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "game/state/interface_moteur.h"

namespace missions_test {

namespace detail {
struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FichierTemporaire = std::unique_ptr<std::FILE, FermeFichier>;
} // namespace detail

// The game-state block as a saved game holds it.
inline std::string Bloc()
{
    const detail::FichierTemporaire f(std::tmpfile());
    EXPECT_TRUE(InterfaceMoteur.save(f.get()));
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    return bytes;
}

// Loads a block Bloc gave into the game state.
inline bool Charge(const std::string& bytes)
{
    const detail::FichierTemporaire f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return InterfaceMoteur.load(f.get());
}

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
