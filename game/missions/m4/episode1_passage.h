// Shorthands of the level code from Charon's fare on (sequences 2 to 4):
// the ends of the fades a step waits for, and a queued command in the
// short form the steps give it.
#pragma once

#include <cstdint>
#include <string>

#include "game/entities/script_actions.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/shared_episode_functions.h"

namespace m4e1::passage {

using styx::FileVide;
using styx::Temps;

// The end of the fade-in (fade-out) a step waits for; also true once none
// is pending at all: a saved game does not keep fades running, and a step
// that waits for one after a load would wait for good.
inline bool FinFonduEntree() { return EndFadeIn() || !bfadein; }
inline bool FinFonduSortie() { return EndFadeOut() || !bfadeout; }

// The command queued n times on the entity, added to an equal last one
// with cumul; a callback with its two parameters, the flag the end of each
// repetition toggles and the entity to face when given, every other
// argument empty.
inline bool Ordonne(const std::string& ent, const std::string& commande, int n, bool cumul,
                    const std::string& callback = "", const std::string& param1 = "", const std::string& param2 = "",
                    std::uint8_t* fin = nullptr, const std::string& face = "")
{
    return SendPersoObjetCommande(ent, commande, n, cumul, callback, param1, param2, "", "", "",
                                  fin != nullptr ? Bascule(*fin) : nullptr, face);
}

} // namespace m4e1::passage
