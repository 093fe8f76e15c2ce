// Episode 1 of mission 3: what its level code shares. All its state lives
// in the story variables of the game-state object
// (game/state/story_variable_lists.h), saved with the game.
//
// Sequence 1 is a step machine on `accueil`: 0 to 7 the welcome, 8 the
// free exploration of the port, 9 and 10 the two ways of arriving in the
// Lestrygons' town. Step 8 runs its blocks in a fixed order each frame
// (ExplorationDuPort).
//
// Sequences 2 and 3 are the town and the gaol: each guard is a small
// state machine in his own story variable, and every frame runs them all
// in a fixed order (Mission3Episode1Sequence2, Mission3Episode1Sequence3;
// the gaol's prisoners and plank come last).
//
// Sequence 4 is the capture (a step machine on `etat_anthipathes`), then
// the captivity: up to three days in the palace's kitchen and throne room
// (`jour`, `passage_jour`), whose blocks run in a fixed order (Captivite).
// Sequence 5, the departure from the port, is one function of its own
// (Mission3Episode1Sequence5).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/state/interface_moteur.h"

namespace mission3 {

// ---- Sequence 0 and 123 ----

void Episode1Setup(CInterfaceMoteur* Interf);
void Episode1ChapterMenu(CInterfaceMoteur* Interf);

// ---- Sequence 1 ----

// One frame of sequence 1, by `accueil`.
void ArriveeAuPort(CInterfaceMoteur* Interf);
// Steps 0 to 7: the welcome.
void Bienvenue(CInterfaceMoteur* Interf);
// The place of the three merchants at their stalls, which the welcome's
// end and several chapters share.
void MarchandsAuxEtals();
// The walking slaves at their second places and their timer started, as
// the free exploration begins.
void EsclavesAuDepart(CInterfaceMoteur* Interf);
// Step 8, one frame: the journal key, the merchants, Boros, the hoist, the
// slaves, then the action and use commands.
void ExplorationDuPort(CInterfaceMoteur* Interf);

// ---- The conversations of the port ----

// The conversation machines of merchants 1, 2 and 3 and their scenes.
void Marchands(CInterfaceMoteur* Interf);
// Each merchant's scene, one step a frame, by his scene variable.
void ScenePremierMarchand(CInterfaceMoteur* Interf);
void SceneDeuxiemeMarchand(CInterfaceMoteur* Interf);
void SceneTroisiemeMarchand(CInterfaceMoteur* Interf);
// The recall list of speaker k: subjects 2 to 4, and 5 while it is on,
// else 8.
void ListeDeRappel(std::uint8_t k);
// Boros' conversation while etat_boros is 0.
void ConversationDeBoros(CInterfaceMoteur* Interf);
// The talk triggers of the action command after the sack: the slaves, the
// roof guard, Boros, then the merchants.
void ParlerDansLePort(CInterfaceMoteur* Interf);

// ---- The slaves and the sack ----

// The slaves' timed moves and the states of their talk.
void Esclaves(CInterfaceMoteur* Interf);
// The talk with the walking slaves, in a frame with the action command;
// false when the hero is not near their places (nothing done).
bool ParlerAuxEsclaves(CInterfaceMoteur* Interf);
// The action command at the sack: it is taken up when the hero faces it.
void PrendreLeSac(CInterfaceMoteur* Interf);
// The use command: the carried sack is put down.
void PoserLeSac(CInterfaceMoteur* Interf);

// ---- The hoist and the town ----

// Boros' walk with the hero to the hoist (etat_boros 1 to 7); false when
// the frame ends (the hoist has arrived in "LES").
bool MarcheAvecBoros(CInterfaceMoteur* Interf);
// The hero boarding the loaded hoist alone.
void MonteeSeul(CInterfaceMoteur* Interf);
// Step 9, the arrival among Boros' slaves; step 10, the hero alone before
// the bridge guards.
void ArriveeAvecBoros(CInterfaceMoteur* Interf);
void ArriveeSeul(CInterfaceMoteur* Interf);

// ---- Sequence 2: the guards of the town ----

// The guard's arrow: he shoots once, facing the hero, who falls dead when
// the shot is over; the game is lost then.
void TirMortel(CInterfaceMoteur* Interf, const std::string& garde);
// The guard at the palace door: at his post, sent to the bridge, charging.
void GardeDeLaPorte(CInterfaceMoteur* Interf);
// The two bridge guards: their patrol, their watch and their alarm.
void GardesDuPont(CInterfaceMoteur* Interf);
// The guard of the palace tower, while the hero is at its foot.
void GardeDeLaTourDuPalais(CInterfaceMoteur* Interf);
// The guard on the tower walk: his rounds and looks, and his charge.
void GardeDeLaTour(CInterfaceMoteur* Interf);

// ---- Sequence 3: the gaol ----

// The sleeper by the drop: his alarms, his run at the hero, his rounds.
void DormeurDeLaGoutte(CInterfaceMoteur* Interf);
// The gaol's two prisoners with their story states, the first one first.
struct Prisonnier {
    const std::string& nom;
    int32_t& etat;
};
std::array<Prisonnier, 2> Prisonniers(CInterfaceMoteur* Interf);
// The two prisoners and the plank, at the end of each frame.
void PrisonniersEtPlanche(CInterfaceMoteur* Interf);

// ---- Sequence 4, event 2: the captivity ----

// One captivity frame: the day, Hippomion, then on days 1 to 3 the night's
// subjects, the ham's watcher, the escapes, the objects, the keys, the
// basket's drop places, the ham and the prisoners.
void Captivite(CInterfaceMoteur* Interf);
// The day's steps by `jour` and `passage_jour`: the set-up of day 1, each
// day's night and morning, the death at the third dawn; on days 1 and 3
// also the guard who kills the hero in the throne room.
void JourDeCaptivite(CInterfaceMoteur* Interf);
// The Lestrygon who watches the ham: his walk up, his watch, his rush at
// the ham, his attack.
void GuetteurDuJambon(CInterfaceMoteur* Interf);
// The hero walking to the ham at the action key (false when it does not
// apply), and his push once he is there.
bool CommenceLaPousseeDuJambon(CInterfaceMoteur* Interf);
void PousseeDuJambon(CInterfaceMoteur* Interf);
// The prisoners told to flee; the end of the frame.
void PrisonniersCaptifs(CInterfaceMoteur* Interf);
// The grapnel made in the hand, the log and the ladle laid on the levers.
void ObjetsDesLeviers(CInterfaceMoteur* Interf);
// The action key's and the use key's chains.
void CommandesDeCaptivite(CInterfaceMoteur* Interf);
// The escapes' steps, the fall into the duct and the way out to the port.
void Evasions(CInterfaceMoteur* Interf);
// The use of the grapnel on the balcony, of the carried basket, and the
// basket laid down at a drop place.
void EvasionAuGrappin(CInterfaceMoteur* Interf);
void UtiliserLePanier(CInterfaceMoteur* Interf);
void PoseDuPanier(CInterfaceMoteur* Interf);

// ---- Added with the slaves' code ----

// The states of the slaves' talk, one frame (Esclaves runs them after the
// timed moves).
void SuiteDeLaParoleDesEsclaves(CInterfaceMoteur* Interf);

} // namespace mission3
