// Episode 4 of mission 4, the Asphodel meadows ("ASP", then "AS2"): what
// its level code shares. All its state lives in the story variables of
// the game-state object (game/state/story_variable_lists.h, the M4E4 group
// and the mission's common members), saved with the game; every step works
// on the game state it is given, the souls' movements on the game's own.
#pragma once

#include <cstdint>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace m4e4 {

// ---- Shorthands ----

// The game time in seconds, as the story variables keep it.
inline float Temps(const CInterfaceMoteur* I) { return static_cast<float>(I->time_game.Time()); }

// The command queued n times, added to an equal last one with cumul; the
// flag the end of each repetition toggles and the entity to face when
// given, a callback with its three parameters; every other argument empty.
inline bool Envoie(const std::string& ent, const std::string& commande, int n = 1, bool cumul = false,
                   std::uint8_t* fin = nullptr, const std::string& face = "")
{
    return SendPersoObjetCommande(ent, commande, n, cumul, "", "", "", "", "", "",
                                  fin != nullptr ? Bascule(*fin) : nullptr, face);
}
inline bool EnvoieRappel(const std::string& ent, const std::string& commande, const std::string& rappel,
                         const std::string& p1, const std::string& p2, const std::string& p3)
{
    return SendPersoObjetCommande(ent, commande, 1, false, rappel, p1, p2, p3);
}

// The effect started on the entity at its frame; its instance number, -1
// when the data has no such effect.
inline int LanceEffet(const char* effet, const std::string& ent, const std::string& frame = "")
{
    CEffets* e = CEffets::GetEffectName(effet);
    return e != nullptr ? e->Start(ent, frame, false) : -1;
}
// The instance has ended (or never could run: no such effect, no number).
inline bool EffetFini(const char* effet, int instance)
{
    CEffets* e = CEffets::GetEffectName(effet);
    return e == nullptr || instance < 0 || !e->IsActif(instance);
}

// The end of the fade-in a step waits for; also true once none is pending
// at all: a saved game does not keep fades running, and a step that waits
// for one after a load would wait for good.
inline bool FinFonduEntree() { return EndFadeIn() || !bfadein; }

// ---- The frame, the set-up, the chapter menu ----

// Sequence 0, in one frame: the recipe, the hero steering and followed,
// the mission's cast, "ASP", the hero at his place; then sequence 1, or
// the chapter menu (123) on a direct entry.
void Sequence0(CInterfaceMoteur* I);
// Sequence 123, the developers' chapter menu (100, 100, 4, 4, 1 and 2).
void Sequence123(CInterfaceMoteur* I);
// One frame of sequence 1, in both decors.
void Sequence1(CInterfaceMoteur* I);

// Splashing footsteps while the hero is in "t_dans_leau".
void BruitDePasDansLEau(CInterfaceMoteur* I);
// The Asphodel music after forty seconds of silence on the game channel.
void MusiqueDAmbiance(CInterfaceMoteur* I);

// ---- Charon's boat and the flute ----

// The inventory commands back once the flute's tune is over.
void SuiviDeLaFlute(CInterfaceMoteur* I);
// The action command in a call place, while Charon waits at the landing.
void AppelALAction(CInterfaceMoteur* I);
// The use command with the flute in hand; false when the flute is not in
// hand (the trident may be).
bool JoueDeLaFlute(CInterfaceMoteur* I);
// One step of Charon's machine (etat_charon).
void EtatsDeCharon(CInterfaceMoteur* I);

// ---- The souls and the trident ----

// The use command with the trident in hand: shown to every soul within
// 600, or to nobody.
void MontreLeTrident(CInterfaceMoteur* I);
// The end of a showing (effetTrident): the souls within 600 back away.
void ReactionDesAmes(CInterfaceMoteur* I);
// The four souls run to their offerings (the vigil after the blood).
void DeplacementAmesLibation();
// Each idle soul walks to a random waypoint of the current decor.
void DeplacementAmesAleatoire();
// The nearest soul standing still to the waypoint, by the rule of the
// list's order ("p_a43" when none wins).
std::string AmeProchePP(const std::string& pp);

// ---- The libation and Tiresias ----

// The use command facing the offering place: the offering of the current
// state laid down.
void DeposeOffrande(CInterfaceMoteur* I);
// One step of the libation (etat_libation), both halves.
void EtatsDeLaLibation(CInterfaceMoteur* I);
// States 22 to 101: the blood, the vigil, Tiresias, the crystals given,
// the souls eating.
void EtatsDeTiresias(CInterfaceMoteur* I);

// ---- The crystals ----

// In "ASP": the crystals picked up and laid into the holes, the holes
// lighting up, the way of light into "AS2".
void CristauxASP(CInterfaceMoteur* I);
// In "AS2": the fourth crystal, which carries the hero to episode 5; true
// when the frame has handed over.
bool CristalAS2(CInterfaceMoteur* I);
// A crystal laid step by step by the hero's queue, in three series of
// pose_cristal (1-3, 10-12, 20-22); kept for the data's scripts, the
// episode lays its crystals itself.
void PoseCristalTrou(std::string& first, std::string& objet, std::string& lieu);

} // namespace m4e4
