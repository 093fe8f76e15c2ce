// Shorthands of the port's level code: the game time, a character's queue,
// the ends of the fades, the plain walks and queued actions that the
// sequence's steps give in their short form.
#pragma once

#include <cfloat>
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

namespace mission3::port {

// The game time in seconds.
inline float Temps(const CInterfaceMoteur* Interf) { return static_cast<float>(Interf->time_game.Time()); }

// The character has nothing queued (false for a name of no character).
inline bool FileVide(const std::string& perso)
{
    const CPerso* p = IsPerso(perso);
    return p != nullptr && p->liste_action.empty();
}

// The end of the fade-in (fade-out) a step waits for; also true once none
// is pending at all: a saved game does not keep fades running, and a step
// that waits for one after a load would wait for good.
inline bool FinFonduEntree() { return EndFadeIn() || !bfadein; }
inline bool FinFonduSortie() { return EndFadeOut() || !bfadeout; }

// A walk with "Marcher", stopping at the target's own distance.
inline bool Marche(const std::string& qui, const std::string& vers, bool optim = false, bool precis = false)
{
    return VaPretEntite(qui, vers, false, "Marcher", -1.0f, -1.0f, "", optim, precis, false);
}

// The command queued once: no callback, nothing to face or slide to.
inline bool File(const std::string& ent, const std::string& commande, bool cumul = false)
{
    return SendPersoObjetCommande(ent, commande, 1, cumul);
}

} // namespace mission3::port
