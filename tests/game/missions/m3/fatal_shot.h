// What the town's and the gaol's tests look for in a guard's queue: his
// fatal shot ("Attaque" once, facing the hero, the hero's death by arrow
// when it ends, the game lost with it), or any shot at all.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/perso.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace hoist_test {

inline const std::string kTirMortel = "Attaque 1 SendPersoObjetCommande p_hex Meurt fleche > p_hex [flag]";

inline testing::AssertionResult TirMortel(const std::string& garde)
{
    const std::vector<std::string> file = Actions(garde);
    if (file.empty() || file.back() != kTirMortel)
        return testing::AssertionFailure() << garde << " queues " << testing::PrintToString(file);
    if (IsPerso(garde)->liste_action.back().bascule != Bascule(InterfaceMoteur.GameOver))
        return testing::AssertionFailure() << garde << "'s shot does not toggle GameOver";
    return testing::AssertionSuccess();
}

inline bool Tire(const std::string& garde)
{
    for (const std::string& a : Actions(garde))
        if (a.rfind("Attaque", 0) == 0)
            return true;
    return false;
}

} // namespace hoist_test
