// Episode 5 of mission 4, the last of the story: Poseidon waits for the
// hero on the shore of the Cimmerians "CON", speaks, strikes, and fights
// him in a duel of guessing: his defence is a code of three weapons out of
// four, which the hero must strike in the right order within one bout.
// Won, Poseidon leaves, Zeus comes and the closing film ends the game.
// All its state lives in the story variables of the game-state object
// (the M4E5 group and the mission's common members), saved with the game.
#pragma once

#include <string>

#include "game/state/interface_moteur.h"

namespace m4e5 {

// The game state of the episode's frame; the game's own until a frame has
// run.
extern CInterfaceMoteur* Interf;

// ---- The frame's steps, one a sequence ----

// Sequence 0, in one frame: Poseidon and Zeus, the decor "CON", the hero
// at his origin with an empty inventory and the duel's three weapons made,
// the hit points, the strikes' five lights; then sequence 1, or the
// chapter menu (123) on a direct entry.
void sequence0_CON();
// Sequence 123, the developers' chapter menu (100, 100, 4, 5, 1 and 2):
// the approach, or straight to the ending.
void sequence123_CON();
// Sequence 1: the hero sent to his place before Poseidon once he comes
// within 300 of it, then the defence code drawn; 2 and 3: Poseidon's
// speech and the blow it announces (the sword given back); 4 from
// evenement 0 to 1: the opening blow.
void sequence1_CON();
void sequence2_CON();
void sequence3_CON();
void CoupDOuverture();
// Sequence 4 from evenement 10 to 16: the three weapons of a bout chosen
// from the subject list.
void ChoixDesAttaques();
// Sequence 5: the hero's attack of the current position.
void sequence5_CON();
// Sequence 6: Poseidon's answer, then the attack's outcome: the hero dead,
// the duel won, the next position, or a new bout.
void sequence6_CON();
// Sequence 14: Poseidon leaves, Zeus speaks, the closing film.
void sequence14_CON();

// ---- The duel's script functions ----
// They work on the game's own state object (InterfaceMoteur), as the
// scenario's script functions do.

// Poseidon's three defences: different weapons 1 to 4, drawn with rand.
void DetermineChoixDefensePoseidon();
// The weapon the player took for position nochoix (1 to 3): the first
// weapon subject turned off and not yet chosen in the bout, or nochoix
// itself when there is none.
void DetermineChoixAttaqueRazadori(int nochoix);
// One step of the hero's attack of position N; false in the call in which
// it has ended.
bool GereAttaqueRazadori(int no_attaque_courante);
// One step of Poseidon's answer to the attack of position N; false in the
// call in which it has ended.
bool GereAttaquePoseidon(int no_attaque_courante);

// The outcome of the attack of position N against the code: 0 an exact
// hit, the weapon (1 to 4) a near hit, 5 a miss.
int TypeAttaquePoseidon(const CInterfaceMoteur& I, int no_attaque_courante);
// The weapon chosen for position N (0 for any other N).
int AttaqueChoisie(const CInterfaceMoteur& I, int no_attaque_courante);

// The hero stands still, with or without his shield up.
bool HerosAuRepos();
// The effect started on the entity at its frame (an empty frame: the
// entity's own place), if the effect exists.
void Effet(const std::string& effet, const std::string& entite, const std::string& frame = "");
// The sound of the duel, from nowhere in particular.
void Bruit(const std::string& son);
// The command queued at the end of the entity's queue, nothing else.
void Ordonne(const std::string& ent, const std::string& commande, int fois = 1);

} // namespace m4e5
