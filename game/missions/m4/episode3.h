// Episode 3 of mission 4, Tartarus "TAR": what its level code shares. The
// six encounters of the play sequence take no parameter and reach the game
// state through the episode's pointer, which the frame function sets at
// every call; all their state lives in the story variables of the
// game-state object (game/state/story_variable_lists.h, the M4E3 group and
// the mission's common members), saved with the game.
#pragma once

#include <cstdint>
#include <string>

#include "game/common/log.h"
#include "game/entities/script_actions.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace m4e3 {

// The game state of the episode's frame; the game's own until a frame has
// run.
extern CInterfaceMoteur* Interf;

// ---- The frame, the set-up, the chapter menu ----

// Sequence 0, in one frame: the mission's cast, the decor "TAR", the
// first places, the hero steering and followed at his place; then
// sequence 1, or the chapter menu (123) on a direct entry.
void sequence0_TAR();
// Sequence 123, the developers' chapter menu (100, 100, 4, 3, 1 to 5).
void sequence123_TAR();
// The six encounters and the ambient music, without the decor test and
// the command reads of the frame function; kept for the developers, the
// frame does not call it.
void sequence1_TAR();
// After more than 40 seconds without game music, "tar_zic" once.
void MusiqueDuTartare();

// ---- The encounters, in the order the play sequence runs them ----

void rencontre_sisiphe();
void rencontre_promethe();
void rencontre_tantale();
void rencontre_danaide();
void rencontre_merops();
void appel_barque();

// ---- The containers and the offerings ----

// The hero owns one of the two empty containers / one of the two water
// pots.
bool Possede_Recipent_vide();
bool Possede_eau_danaides();
// recipient_used_for_transformation: the first empty container the hero
// owns; without one it stays as it was and a problem is logged.
void Select_recipient_vide();
// eau_a_donner: the first water pot the hero owns, the same way.
void Select_eau_a_donner();
// nouveau_recipient_vide: the first empty container when it is neither
// carried nor in the world, else the second.
void Select_nouveau_recipient_vide();
// Tantalus' offering subjects: those not given yet on, the refusal on.
void enable_sujets_objets_tantale();
// The empty container set down before Tantalus becomes the offering pot
// named, which the hero picks up; the start and one step a frame.
void StartPoseRecipient_Transforme_Prend(const std::string& objet_name);
void CONTINUE_PoseRecipient_Transforme_Prend();

// ---- Shorthands ----

// The game log's line for a story variable the story depends on.
inline void Assigne(const char* membre, const char* texte)
{
    Log("ASSIGNE %s = %s", (std::string("Interf->") + membre).c_str(), texte);
}

// The command queued n times, added to an equal last one with cumul; a
// callback with its two parameters and the flag the end of each
// repetition toggles when given; no orientation, no target.
inline bool Envoie(const std::string& ent, const std::string& commande, int n = 1, bool cumul = false,
                   std::uint8_t* fin = nullptr, const std::string& callback = "", const std::string& param1 = "",
                   const std::string& param2 = "")
{
    return SendPersoObjetCommande(ent, commande, n, cumul, callback, param1, param2, "", "", "",
                                  fin != nullptr ? Bascule(*fin) : nullptr);
}

// The end of the fade-in a step waits for; also true once none is pending
// at all: a saved game does not keep fades running, and a step that waits
// for one after a load would wait for good.
inline bool FinFonduEntree() { return EndFadeIn() || !bfadein; }

// The game time in seconds, as the story variables keep it.
inline float Temps() { return static_cast<float>(Interf->time_game.Time()); }

} // namespace m4e3
