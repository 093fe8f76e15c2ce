// Mission 2: the episode dispatcher and the frame functions of episode 1,
// with the episode's script functions (the lotus machine and its
// recipients, the lotus-eaters' chores and walks). The scenario reaches
// them only through the dispatch tables, which this library fills when it
// is linked in; tests call them directly.
#pragma once

#include <string>

class CInterfaceMoteur;

// Episode 0 becomes 1 (the episode starts in the next frame); episodes 1
// and 2 run their frame functions. Episode 3 is not built yet: reaching it
// ends the game back to the menu.
void EntryMission2(CInterfaceMoteur* Interf);

// One frame of episode 1, by sequence: 0 set-up, 1 the village "LOR", 20 the
// chapter menu and then the village, 6 the end, 10, 11 and 13 the hero's
// death; 2 to 5 call the functions below.
void EntryMission2Episode1(CInterfaceMoteur* Interf);
// Sequence 2 ("LOI"), 3 (Krisis), 4 (the forest), 5 (the palace).
void EntryMission2Episode1S2(CInterfaceMoteur* Interf);
void EntryMission2Episode1S3(CInterfaceMoteur* Interf);
void EntryMission2Episode1S4(CInterfaceMoteur* Interf);
void EntryMission2Episode1S5(CInterfaceMoteur* Interf);

// ---- The hero at the lotus machine ----

// The action command in the village: story dialogues, the pot holder,
// picking up cloths and recipients, pouring, gathering the seeds, or
// setting the recipient in hand down to pick something up.
void Razadori_Action_Lotophage(CInterfaceMoteur* Interf);
// The character picks a recipient up from the ground / off the machine's
// holder, putting away what it holds first; false when it owns it already.
bool PrendrePotSol(const std::string& perso, const std::string& obj);
bool PrendrePotMachine(const std::string& perso, const std::string& obj);
// Lays the hero's recipient on the ground once his set-down reaches its
// resting pose; run every frame.
void PosePotParterre(CInterfaceMoteur* Interf);
// Unhooks or hooks the pot holder; lowering a recipient that holds
// something heats it.
void Fabrique_De_Drogue(CInterfaceMoteur* Interf, int type_pot);
// Pours the heated recipient on the raised holder into the machine and
// fixes what the machine gives; false when nothing was done.
bool Verse_Eau(CInterfaceMoteur* Interf, int type_pot);
// The machine's own step: it moves its holder and pours into its basin
// once the hero's move has reached its pause; run every frame.
void Animation_Machine(CInterfaceMoteur* Interf);
// The use command at the machine and with a recipient in hand.
void Razadori_Utilise_Lotophage(CInterfaceMoteur* Interf);
void Razadori_Remplit_Les_Pots(CInterfaceMoteur* Interf);
void Razadori_Pose_Les_Pots(CInterfaceMoteur* Interf);
void Razadori_Boit_Les_Pots(CInterfaceMoteur* Interf);
void Razadori_Boit_Recipiant(CInterfaceMoteur* Interf, int contenu);

// ---- The lotus-eaters ----

// The village woman's chores, or her song while the hero is near.
void LotophageFS_A_La_Peche_Au_Lotus(CInterfaceMoteur* Interf);
// The second lotus-eater's walk: a triangle of waypoints, then a decision.
void L2S_Marche_Ville(CInterfaceMoteur* Interf);
void L2S_Tourne(CInterfaceMoteur* Interf, const std::string& pp1, const std::string& pp2, const std::string& pp3);
void L2S_Reflechi(CInterfaceMoteur* Interf, int sens, int choix);
// The next errand of the wandering lotus-eater; her caller checks she is
// free.
void PuitMaisonOuCueillette(CInterfaceMoteur* Interf);

// ---- The other village ----

// One step of a seated group's talk among themselves.
void Discution_Soldat();
void Discution_Chef();
void Discution_Pretresse();
// Fixed turns on the spot: the hero turns his back (almost half a turn),
// Krisis a quarter turn, the head "x_go4" a quarter turn.
void RazadoriTourneLeDos();
void KrisisTourneAccroupi();
void TeteTourneParterre();

// ---- The hero and the shield (the forest and the palace) ----

// The hero is within 500 of the gorgon and walks, runs or steps back (by
// the keys held or by his animation).
bool RazadoriEnDeplacement(CInterfaceMoteur* Interf);
// Polled each frame: the raised shield comes down once the use key is let
// go; the take and the put-down swap the shield's objects at their steps
// (etat_bca 1, 2, 3 and back to 0).
void ProtegeBouclier(CInterfaceMoteur* Interf);
void PrendreBouclier(CInterfaceMoteur* Interf);
void PoserBouclier(CInterfaceMoteur* Interf);

// ---- The gorgon's palace ----

// The gorgon's answer once she has noticed the hero: an arrow ("Tire") or
// her gaze ("Petrifier"), by the distance, by whether he looks at her and
// by the arrow in flight; or nothing.
void Choisi_Tactique(CInterfaceMoteur* Interf);
// Writes pp_pag: the palace waypoint nearest the hero (ties keep the lower
// number; "pp_01pag" when none is found).
void PlusProchePoint(CInterfaceMoteur* Interf);
// Sends the gorgon walking to a column drawn at random.
void SePrommeneDansSonPalais();
// The column a draw of the generator names, "t_colonne01" to "t_colonne22".
std::string ColonneDuTirage(int tirage);

// A stand or column given for a landing or a blow, replaced by the shield
// stand that guards it.
std::string SupportDuBouclier(const std::string& trigger);
// The stone in flight landed in the trigger: stopped, sounded, the gorgon
// lured when she cannot see the hero, the stone out of play and one spent
// stone back at rest. False, with nothing done, when it is not there.
bool Caillou_Atterri(CInterfaceMoteur* Interf, const std::string& trigger);
// The hero strikes at the stand or column: his blow, and where the gorgon
// will walk when she hears it.
void Impact_Epee(CInterfaceMoteur* Interf, const std::string& trigger);
// The arrow in flight stopped in the trigger; false when it is not there.
bool Fleche_Rate(CInterfaceMoteur* Interf, const std::string& trigger);
// Puts back at rest the first stone neither in play nor carried.
void RemetUnCaillou();

// The gorgon's principal frame (the ray's object "x_petri") turned toward
// the hero plus the angle in degrees; always false.
bool OrienteBrasGorgonneVersRazadori(int angle);
bool OrienteYeuxGorgonneVersRazadori(int angle);
// "t_ehg" midway between the hero and the gorgon, tracked while track_gor
// is not 0.
void TrackEntreRazadoriEtGorgonne(CInterfaceMoteur* Interf);
// The ray's effect for a gaze reaching that far.
const char* EffetDuRegard(float distance);

// ---- Episode 2, the island of the cyclopes ----

// One frame of episode 2, by sequence: 0 set-up, 1 the island, 2 the
// epilogue in Poseidon's palace, 123 the chapter menu.
void EntryMission2Episode2(CInterfaceMoteur* Interf);
// The use command with the gorgon's head or the sword in hand: the
// cyclops of the cliff or Koppeas turned to stone, Koppeas killed.
void FigeCyclopeFalaise(CInterfaceMoteur* Interf);
// One step of a drinking scene at Koppeas' wineskin: the hero drinks from
// it / Koppeas drinks alone; the end adds 1 to etat_kopeas.
void RazadoriBoitOutre(CInterfaceMoteur* Interf);
void KoppeasBoitOutre(CInterfaceMoteur* Interf);
// The camera follows the entity, and the episode remembers it so that a
// cyclops' step shake can hand the camera back.
void TrackM2E2(const std::string& name);
void TrackDirectM2E2(const std::string& name);
