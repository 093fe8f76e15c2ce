// Episode 2 of mission 3, Circee's house "LAC": what its level code shares.
// All its state lives in the story variables of the game-state object
// (game/state/story_variable_lists.h, the M3E2 group), saved with the game;
// the pigs of the house are its table M3E2_TblCochon.
//
// Each frame the entry turns the action and use commands into the two
// request flags (script_zup.h), runs the sequence, clears the requests and
// re-tests the floors under the footsteps. Sequence 0 is the set-up, 1 the
// welcome and the pig potion, 2 and 3 the hero as a pig with Merops' hunt
// and the rope puzzle, 4 Circee healed and the hero restored, 5 the shore
// of "CON" and the hand-over to mission 4, 123 the developers' chapter
// menu.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/frame.h"
#include "game/state/interface_moteur.h"

namespace m3e2 {

// The game state of the episode's frame; the game's own until a frame has
// run.
extern CInterfaceMoteur* Interf;

// ---- The pig hunt ----

// The four waypoints a pig that reached waypoint k may walk to next,
// nearest first. log_nearest_pp writes it again.
extern std::int8_t TblNearPP[100][4];
// The waypoints no pig may head for, blank-separated.
extern const char* const kPointsInterditsAuxCochons;

std::string& BuildCochonName(int n, std::string& s);
// Creates pig n if needed and starts it pausing; n of 10 or more is only
// reported, a negative n stands for pig 3.
void InitCochon(int n);
// Every pig started, the hero-pig and Merops placed for the hunt (a
// developers' aid).
void InitChasse();
void CochonSetPause(int n);
// The pig's next walk, to a neighbour of the waypoint it last reached (or
// of the one nearest to it, the first time); the walking order's answer.
bool CochonSetDestination(const std::string& cochonName, int n);
// One frame of the pigs' wandering.
void CochonsContinueIA();
bool is_pp_accessible_cochon(const std::string& pp_mane);
// Regenerates TblNearPP from the path finder and logs it (developers' aid).
void log_nearest_pp();
// The live pig nearest to Merops by walking distance (0 to 9), -2 when the
// hero-pig is nearer still, -1 when no live pig can be reached.
std::int8_t find_nearest_cochon();
bool MeropsVaPretCochon(const std::string& cochon_name);
// Merops goes for his next prey, or leaves when none is left.
void merops_choisit_cochon();
// The hero becomes the pig "p_hercoc"; the story moves to sequence 2.
void transformation_cochon();
// On an action request, the hero-pig takes the object in front of it in
// its mouth.
void Gestion_PrendreObjEnGueule(const std::string& obj_name);
// One frame of the mouth: dropping on a use request, the walk to the
// cushion's drop spot, and the ends of taking and dropping.
void Gestion_ObjEnGueule();
// The principal frame of a present and active object or character (a
// trigger's own frame); null for anything else.
Vezaziz::C3DFrame* GetEntityFrame_Principal(const std::string& name);

// ---- Dispatch and set-up ----

void sequence0_LAC();
void sequence123_LAC();
// Whether the character stands on the house's wooden floor.
bool is_sur_sol_en_bois(const std::string& perso);
void update_current_bruitages_pas(bool meropsChanged, bool razadoriChanged, bool cochonChanged);
// The floor flags tested afresh (Merops' only while he is in the house)
// and the changed footsteps applied, as the set-up and the chapters do.
void bruitages_pas_initiaux();
// The frame's test of the floors, at most every half second of game time
// (none while the game clock is paused).
void controle_bruitages_pas();

// ---- Sequence 1 ----

void sequence1_LAC();
// The hero kills the pig in front of him with the sword (sequences 1
// and 4).
void test_razadori_attaque_cochon();
// The hero-pig's mouth in a frame of sequences 1 to 3: the drops, then the
// takings the story allows.
void poser_et_prendre();

// ---- Sequences 2 to 5 ----

// Queues the command once on the entity, without cumulation, callback or
// target; its end sets the flag, when there is one.
void Envoie(const std::string& ent, const std::string& commande, std::uint8_t* fin = nullptr);
// The game clock's seconds, as the story variables keep them.
float TempsDeJeu();

// Sequences 2 and 3, the hero as a pig: the pigs, the mouth, Merops and
// the fallen Circee; then the rope puzzle, in the same frames.
void sequence2_LAC();
void sequence3_LAC();
// Merops enters with his trident and greets Circee (the chapter menu uses
// it too).
void apparition_merops();
// Merops comes in once the pig has climbed to the upper floors.
void arrivee_de_merops();
// Where the man's wall stood the pig slims down, so as to pass.
void rayon_du_cochon();
// Circee strikes Merops, he draws his trident and strikes her down.
void combat_merops_circee();
// Merops up to the mezzanine and down the stairs to the hunt.
void descente_de_merops();
// The upstairs door, opened and closed as Merops, or the pig, comes
// through.
void porte_etage_merops();
void porte_etage_cochon();
// Merops' approach, blow and kill of his prey; the game is lost when the
// prey is the hero.
void chasse_de_merops();
// Merops walking out once no pig is left, or turning on the hero-pig.
void depart_de_merops();
// The pig brought to the fallen Circee; her words start the rope puzzle.
void cochon_rejoint_circee();

// The camera back on the pig (camera 8), and on the falls (camera 9).
void remet_camera_cordes();
void met_camera_chute_objet();
// The ropes cut on action requests, and what each cut lets fall.
void coupe_cordes();
// The sack's landing, which knocks the shelf over, and the other landings.
void sac_a_terre();
void objets_a_terre();
// The broken phial's end: Circee dies and the game is lost.
void fiole_cassee();
// The whole phial given to Circee, which starts sequence 4.
void donne_fiole();

// Sequence 4: Circee drinks and stands up, the hero is restored, hears
// her explanations and receives her gifts; sequence 5, the shore.
void sequence4_LAC();
void guerison_de_circee();
void explications_et_cadeaux();
// The restored hero free in the house until he reaches his ship.
void vers_la_nef();
void sequence5_CON();

} // namespace m3e2
