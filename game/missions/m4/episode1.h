// Episode 1 of mission 4, the arrival in the underworld: what its level
// code shares. All its state lives in the story variables of the
// game-state object (game/state/story_variable_lists.h, the M4E1 group and
// the mission's common members), saved with the game.
#pragma once

#include <string>

#include "game/state/interface_moteur.h"

namespace m4e1 {

// The game state of the episode's frame; the game's own until a frame has
// run.
extern CInterfaceMoteur* Interf;

// ---- The cast, the set-up, the bank of the Styx ----
// (the mission's cast block, the set-up and chapter menu, sequence 1: the
// souls, Charon, the flute, the soul of Kopeas, the episode's script
// functions)

// Sequence 0, in one frame: the cast, the decor "STY", the hero steering
// and followed, Charon on his boat, the episode's subjects; then
// sequence 1, or the chapter menu (123) on a direct entry.
void sequence0_STY();
// Sequence 123, the developers' chapter menu (100, 100, 4, 1, 1 to 6).
void sequence123_STY();

// One frame of sequence 1, the bank of the Styx "STY": running off in
// "t_noreorient_sty", the souls' dialogue, the soul of Kopeas, the action
// command, the use command and the flute.
void sequence1_STY();
// The souls' dialogue by etat_dialogue_ames: the first words in
// "t_dialogue_ames", their watch and Charon's remark, their list, Charon's
// wait.
void DialogueDesAmes();
// The action command facing one of the souls 1 to 8 while one of their
// subjects is on: whatever of theirs or Kopeas' is said stops, and their
// list opens in the next frame.
void InterruptionDesAmes();
// Kopeas' call-out timer, his greeting and one step of his state machine
// (etat_amekopeas); false when the step ends the frame (state 21).
void MinuterieDeKopeas();
void AccueilDeKopeas();
bool EtatsDeKopeas();
// The action command near Kopeas, facing him while he paces; false when
// that is not the case (the souls may be interrupted then).
bool ActionPresDeKopeas();
// The use command: the sword strikes, the flute plays; then the flute's
// progress (CommandeInventaireInvalidatedByFlute), which keeps the
// inventory commands off while a tune plays.
void UtiliserEtFlute();
void JoueDeLaFlute();
void SuiviDeLaFlute();

// ---- The episode's script functions ----

// The objects in the character's inventory that can be handed over: all
// but the tridents ("x_tri...") and "x_recette_libation"; 0 without an
// inventory.
int NombrePossedeObjet(const std::string& perso);
// The player moves the hero forwards (a walking or running command held,
// or a walking or running transition playing) / backwards.
bool RazadoriAvance(CInterfaceMoteur* Interf);
bool RazadoriRecule(CInterfaceMoteur* Interf);
// One of the souls 10 to 13 turns to face the hero while he is within
// 200, from his first approach until he goes away; then never again.
void AmesSeRetournent(CInterfaceMoteur* Interf, const std::string& perso);

// ---- The crossing, Cerberus, the judgement, Mikis ----
// (sequences 2 to 4)

// One frame of sequence 2: Charon's fare, the crossing, Cerberus.
void sequence2_STY();
// The use command by Charon (the fare, the refusals), with the sword, or
// with the trident before Cerberus, then the flute; the action command
// that takes the flute Charon holds out.
void CommandesDuPassage();
// The far bank (etat_charon 10): the boat going back with Charon
// (etat_amekopeas 200 to 202), then Cerberus' guard (etat_cerbere 0) or
// his charge (1 to 7).
void RetourDeLaBarque();
void GardeDeCerbere();
void ChargeDeCerbere();
// Through the door "t_stysaj01" into the judges' hall, sequence 3.
void VersLeJugement();

// One frame of sequence 3: the judgement in "SAJ".
void sequence3_SAJ();
// The hearing's sub-steps 1 to 8 (the question, the deliberation, the
// three earlier choices, the murders, the summing up), the camera on each
// judge as his line comes.
void Audience();

// One frame of sequence 4: Mikis at the brink of Tartarus, "ENF".
void sequence4_ENF();

} // namespace m4e1
