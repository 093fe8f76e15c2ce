// Episode 2 of mission 2, the island of the cyclopes: what its level code
// shares. The island's frame runs its parallel stories in a fixed order,
// block by block and decor by decor; each story is a state machine on a
// story variable of the game-state object (game/state/story_variable_lists.h,
// group M2E2), saved with the game.
//
// Koppeas (etat_kopeas), the beach cyclops "p_cyc2" (etat_cyclope), the
// first cyclops (etat_cyclope1), the beam and the bow (gestion_poutre), the
// cyclops' hand in "SUB" (ecrase_razadori) and the step shake of the camera
// (etat_hero) each have a file of their own.
#pragma once

#include <cstdint>
#include <string>

#include "game/missions/m2/episode1.h"
#include "game/state/interface_moteur.h"

namespace mission2 {

// The beach cyclops and the forest cyclops (no globals name them).
inline const std::string kCyclopePlage = "p_cyc2";
inline const std::string kCyclopeForet = "p_cycforet";
// The invisible object the camera follows while a step shakes it.
inline const std::string kTrackPas = "x_track_pas";

// Koppeas is dead (sword, head, or eaten in the forest).
inline constexpr int32_t kKoppeasMort = 666;
// The beach cyclops is done for (drugged or petrified with Koppeas dead,
// or Koppeas has fled) / petrified with Koppeas alive.
inline constexpr int32_t kCyclopeFini = 50;
inline constexpr int32_t kCyclopePetrifie = 60;
// The beam is carried.
inline constexpr int32_t kPoutrePortee = 3;

// ---- Shorthands ----

// The command queued with a callback and its first parameters, and the
// flag its end toggles.
inline bool File(const std::string& ent, const std::string& commande, int n, bool cumul, const std::string& calback,
                 const std::string& p1 = "", const std::string& p2 = "", bool* bascule = nullptr)
{
    return SendPersoObjetCommande(ent, commande, n, cumul, calback, p1, p2, "", "", "", bascule);
}

// The story variable flag toggled by the action's end; cleared first, so
// that a flag left over from an earlier action cannot be toggled back to
// clear by this one (its waiter would then wait for good).
bool* BasculeNeuve(std::uint8_t& flag);
// The character has arrived and nothing is queued on it.
bool Arrive(const std::string& perso);
// The walk of the level code: no pursuit, default distances, an optimised
// search, the given command and stop distance.
void Marche(const std::string& perso, const std::string& vers, const char* commande = "Marcher",
            float tolerence = -1.0f, bool precis = false);
// The character (or object) is of that decor.
bool DansLeDecor(const std::string& perso, const char* decor);
// The cyclops' animation is that one.
bool Anim(const std::string& perso, const char* anim);
// The character's principal frame turned half a turn about the vertical.
void DemiTour(const std::string& perso);
// The character moved that far along its own z axis.
void Avance(const std::string& perso, float z);

// ---- Sequence 0, 123, 1, 2 ----

void Episode2Setup(CInterfaceMoteur* Interf);
void Episode2ChapterMenu(CInterfaceMoteur* Interf);
void Ile(CInterfaceMoteur* Interf);
void Episode2Epilogue(CInterfaceMoteur* Interf);

// ---- Koppeas (etat_kopeas) ----

void KoppeasIC2(CInterfaceMoteur* Interf);
void KoppeasSUB(CInterfaceMoteur* Interf);
void KoppeasMAK(CInterfaceMoteur* Interf);
void KoppeasIC1(CInterfaceMoteur* Interf);
// After a petrification of the beach cyclops: Koppeas at the forest edge.
void KoppeasApresPetrification(CInterfaceMoteur* Interf);
void KoppeasMort(CInterfaceMoteur* Interf);

// ---- The beach cyclops (etat_cyclope) ----

void CyclopeMarcheMAK(CInterfaceMoteur* Interf);
void CyclopeReplace(CInterfaceMoteur* Interf);
void CyclopeMarchePlage(CInterfaceMoteur* Interf);
void CyclopeAttrape(CInterfaceMoteur* Interf);

// ---- The pots, the sack, the seeds ----

void ReceptionAvecObjet(CInterfaceMoteur* Interf);
void GrainesDeLotus(CInterfaceMoteur* Interf);
void PotsEtSac(CInterfaceMoteur* Interf);

// ---- The beam, the bow, the first cyclops, the hand ----

void Poutre(CInterfaceMoteur* Interf);
void CordeEtArc(CInterfaceMoteur* Interf);
void PremierCyclope(CInterfaceMoteur* Interf);
void MainDuCyclope(CInterfaceMoteur* Interf);
// The generator seeded with the whole seconds of the game clock gives the
// trigger of the hand's random strike, "t_main1" to "t_main9".
std::string TriggerDeLaMain(CInterfaceMoteur* Interf);

// ---- The cyclops' steps and the water ----

// The step shake for the first cyclops (true) or the beach cyclops.
void SecousseDesPas(CInterfaceMoteur* Interf, bool premier);
// A step animation of that cyclops starts a shake.
bool AnimDePas(bool premier, const std::string& anim);
void PasDansLEau(CInterfaceMoteur* Interf);

} // namespace mission2
