// Episode 3 of mission 2, the three trials: the trident room "EP1", the
// tile floor "EPR" under its three statues, and the meeting with Ulysse in
// "SLU". The episode's frame function dispatches them by sequence; each
// trial is a state machine of its own, all its state in the story variables
// of the game-state object (game/state/story_variable_lists.h, groups
// M2E3a, M2E3b and M2E3c), saved with the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/vector.h"
#include "game/scenario/entity_names.h"
#include "game/state/interface_moteur.h"

class CInterfaceMoteur;

// One frame of episode 3, by sequence: 0 the set-up of the trident room, 1
// the tridents, 3 the tile floor, 4 Ulysse, 123 the developers' chapter
// menu; any other sequence does nothing.
void EntryMission2Episode3(CInterfaceMoteur* Interf);

// ---- The first trial: the tridents ----

// One frame of the trident room.
void EntryMission2Episode3a(CInterfaceMoteur* Interf);
// One step of the strike rotation: the tridents of the current state are
// sent "Sort" and the state moves on; the trident the new state names.
const std::string& choose_trident();
// Trident 1 to 4 by number, trident 5 for any other number.
const std::string& get_trident(int32_t n);
// The world position of the object, where its trigger is to follow it
// from; the zero vector when either is missing.
Vezaziz::CT3DVector<float> GetDepl_TriggerObjet(const std::string& ent_trigger, const std::string& ent_objet);
// The trigger back at its origin, moved by as much as the object has moved
// away from depl; nothing when either is missing.
void Place_TriggerObjet(const std::string& ent_trigger, const std::string& ent_objet, Vezaziz::CT3DVector<float> depl);

// ---- The second trial: the tile floor ----

// One frame of the tile floor: evenement 0 the set-up, 1 the trial.
void EntryMission2Episode3b(CInterfaceMoteur* Interf);
// Plays one line and leaves the commands to the player; false when nothing
// started.
bool AfficheRepliqueNB(uint8_t mission, uint8_t episode, uint8_t sequence, uint8_t evenement, uint8_t dialogue,
                       uint8_t replique);
// Plays the line of the tile the hero comes near, once for each approach.
void GereAffichageDalles(CInterfaceMoteur* Interf);
// A wrong answer: the first tile near the hero sinks and the game is lost;
// nothing when no tile is near.
void GereChuteDalles(CInterfaceMoteur* Interf);

// ---- The third trial: Ulysse ----

// One frame of the meeting with Ulysse, a state machine on evenement.
void EntryMission2Episode3c(CInterfaceMoteur* Interf);

namespace mission2 {

// The five tridents, the triggers that ride with them and where each
// rested at the set-up.
inline const std::array<const std::string*, 5> kTridents = {&TridentBig1, &TridentBig2, &TridentBig3, &TridentBig4,
                                                            &TridentBig5};
inline constexpr std::array<const char*, 5> kTriggersTridents = {"t_trid01", "t_trid02", "t_trid03", "t_trid04",
                                                                 "t_trid05"};
inline constexpr std::array<Vezaziz::CT3DVector<float> CInterfaceMoteur::*, 5> kReposTridents = {
    &CInterfaceMoteur::dPos1, &CInterfaceMoteur::dPos2, &CInterfaceMoteur::dPos3, &CInterfaceMoteur::dPos4,
    &CInterfaceMoteur::dPos5};

// Makes the object with the episode's flags (it slides along what it meets
// and is shown) unless one of that name exists: a second object of a name
// is an error of its own, and a trial's set-up runs again when the trial
// is entered again.
void ObjetDeLEpisode(const std::string& nom, const std::string& modele);

// The strike rotation: the tridents sent "Sort" from a state of the
// rotation (in increasing order, 0 ends the list) and the state after.
struct PasDeRotation {
    int32_t etat;
    std::array<int32_t, 5> tridents;
    int32_t suivant;
};
inline constexpr std::array<PasDeRotation, 5> kRotationTridents = {{
    {1, {3, 4, 5, 0, 0}, 2},
    {2, {2, 3, 5, 0, 0}, 3},
    {3, {2, 4, 5, 0, 0}, 4},
    {4, {2, 3, 4, 0, 0}, 1},
    {5, {1, 2, 3, 4, 5}, 1},
}};

// The 36 tiles "x_d01" to "x_d36" and the line of the tile dialogue
// 2.3.3.13.1 each plays (a permutation of 1 to 36).
inline constexpr int kNombreDeDalles = 36;
inline constexpr std::array<uint8_t, kNombreDeDalles> kRepliqueDesDalles = {
    21, 29, 25, 26, 18, 22, 30, 23, 27, 31, 20, 24, 32, 19, 33, 34, 36, 1,
    35, 13, 17, 9,  8,  6,  12, 11, 16, 14, 2,  15, 10, 7,  4,  28, 5,  3,
};
// Nearer than this to a tile is on it, for its line and for its fall.
inline constexpr float kRayonDalle = 110.0f;
// "x_d01" to "x_d36".
std::string NomDalle(int numero);
// The number of the first tile nearer than kRayonDalle to the hero, 0 when
// none is.
int DalleProche();

// A statue's turn of the tile floor.
struct Statue {
    const char* nom;
    int32_t debut, fin;       // the turn runs while debut <= etat_statues < fin
    float rayon;              // talk and camera radius
    const char* camera;       // what the camera follows near the statue
    const char* bonneDalle;   // the right answer
    int32_t refus1, refus2;   // values at which an answer is refused
    int32_t descend;          // while it descends
    int32_t enBas;            // once it is down
};
inline constexpr std::array<Statue, 3> kStatues = {{
    {"x_st1", 0, 50, 300.0f, "t_track_st1", "x_d34", 0, 10, 10, 50},
    {"x_st2", 50, 100, 200.0f, "t_track_st2", "x_d29", 50, 60, 60, 100},
    {"x_st3", 100, 150, 300.0f, "t_track_st3", "x_d20", 100, 102, 102, 150},
}};
// An answer counts within this of the statue's right tile.
inline constexpr float kRayonReponse = 150.0f;
// The statue whose turn that value of etat_statues is, or null once the
// three are down.
const Statue* StatueDuTour(int32_t etat);

} // namespace mission2
