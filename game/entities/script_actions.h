// Script library: actions queued on characters and objects, and automaton
// states.
#pragma once

#include <cfloat>
#include <string>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

// Queues the command on the entity, played nb_repetition times. When the
// action is finished its callback (a name ExecutCalback knows) runs with the
// five parameters and *bascule is toggled. With cumul, an action equal to
// the last one queued adds its repetitions to it. The entity turns towards
// entite_oriente or to orientation_final, and slides to entite_pos or to
// pos_final, during the animation; the defaults stand for "none".
bool SendPersoObjetCommande(
    const std::string& ent, const std::string& commande, int nb_repetition, bool cumul, std::string calback = "",
    std::string param1 = "", std::string param2 = "", std::string param3 = "", std::string param4 = "",
    std::string param5 = "", bool* bascule = nullptr, std::string entite_oriente = "",
    Vezaziz::CQuaternion orientation_final = Vezaziz::CQuaternion(0.0f, 0.0f, 0.0f, 0.0f), std::string entite_pos = "",
    Vezaziz::CT3DVector<float> pos_final = Vezaziz::CT3DVector<float>(FLT_MAX, FLT_MAX, FLT_MAX));
// Empties the entity's queue and its action in progress.
bool VidePersoObjetCommande(const std::string& ent);
// Takes every queued action of that command out, but the one in progress.
bool VidePersoObjetCommande(const std::string& ent, const std::string& commande);
// Whether the queue holds anything, or an action of that command.
bool PossedePersoObjetCommande(const std::string& ent);
bool PossedePersoObjetCommande(const std::string& ent, const std::string& nextcommande);
// Whether the second queued action is of that command.
bool IsPersoObjetNextCommande(const std::string& ent, const std::string& nextcommande);
// Whether the entity's automaton has that state.
bool IsEntitePossedeEtat(const std::string& ent, const std::string& etat);
// Puts the entity into a state of its automaton at once. Without play an
// object shows the state's last frame.
bool GoPersoObjetEtat(const std::string& ent, const std::string& new_etat, bool play);
