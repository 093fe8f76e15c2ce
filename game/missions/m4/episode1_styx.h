// Shorthands of the level code on the bank of the Styx: the game time, a
// character's empty queue, a turn, a walk, a queued command in the short
// form the steps give.
#pragma once

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode1.h"
#include "game/scenario/script_movement.h"

namespace m4e1::styx {

// The game time in seconds, as the story variables keep it.
inline float Temps() { return static_cast<float>(Interf->time_game.Time()); }

// Nothing queued, nothing playing (false for a name of no character).
inline bool FileVide(const std::string& perso)
{
    const CPerso* p = IsPerso(perso);
    return p != nullptr && p->liste_action.empty();
}

// The first turns to the second at once.
inline void Tourne(const std::string& qui, const std::string& vers) { OrientePersoEntite(qui, vers, 20, false); }

// A walk with "Marcher" to within the tolerance, facing the hero on
// arrival.
inline void Marche(const std::string& qui, const std::string& vers, float tolerance, bool visible = false)
{
    VaPretEntite(qui, vers, false, "Marcher", tolerance, -1.0f, "p_hex", true, true, visible);
}

// The command queued: no callback, no target.
inline void Envoie(const std::string& ent, const std::string& commande, int fois = 1, bool cumul = false,
                   bool* fin = nullptr)
{
    SendPersoObjetCommande(ent, commande, fois, cumul, "", "", "", "", "", "", fin);
}

} // namespace m4e1::styx
