// Episode 2 of mission 1: the decors "MON" (arrival, petals), "MAH" (Hakeus)
// and "TME" (door of the winds, island of Eole, door of Eole).
//
// Its story variables are members of the game-state object (see
// game/scenario/story_variable_lists.h), saved with the game: the mosaic
// and statue flags (bool_mosaique, trigger_porte_vents,
// bool_fin_place_mosaique, ouverture_porte_vents, bool_fin_place_statue,
// prendrepose_mosaique_fresque, statue_sur_table_vents[_origin],
// porte_vents), the Hakeus scene (comportement_hakeus), the island and the
// door of Eole (bool_cinematique_envole_razadori, bool_test_dialogue_ile,
// bool_fermeture_porte_eole[_factice], bool_envole_petale, rotCamera,
// bool_rotation_camera, bool_vent_emporte_her, bool_effet_diamant), the six
// strong-wind instances no_fx1 to no_fx6, and traverse_pillier (unused).
// It also reads and writes missionComplete, razadori_deguise, etat_hero,
// time_razadori, flagDecors and GameOver.
#pragma once

#include <string>

class CInterfaceMoteur;

// EntryMission1Episode2 (mission1.h) switches on the sequence:
//   0 set-up, 1 arrival, 2 free play, 3 leaving, 4 hand-over, 123 menu.

namespace mission1 {

// Sequence 0: evenement 0 fades in, evenement 1 builds the cast (the hero
// and Koppeas only when missionComplete is 0) and loads "MON".
void Episode2Setup(CInterfaceMoteur* Interf);

// Sequence 123: the chapter menu of the episode (subjects 100.100.1.2).
void Episode2ChapterMenu(CInterfaceMoteur* Interf);

// Sequence 1: Koppeas walks the hero up, speaks and leaves.
void Episode2Arrival(CInterfaceMoteur* Interf);

// Sequence 2: the whole free-play frame, in its order; calls the blocks
// below for "MAH" and "TME".
void Episode2FreePlay(CInterfaceMoteur* Interf);

// Sequence 2 in "MAH": the Hakeus scene.
void Episode2Hakeus(CInterfaceMoteur* Interf);

// Sequence 2 in "TME": pillars, fresco, door sockets, statuettes and the
// first music, then Episode2Island, then Episode2PassDoorOfEole.
void Episode2Temple(CInterfaceMoteur* Interf);
// The first utiliser block of "TME": releasing the petal near "x_dr1".
void Episode2ReleasePetal(CInterfaceMoteur* Interf);
// Petal flight, island, diamond, wind sounds and the door of Eole.
void Episode2Island(CInterfaceMoteur* Interf);
// The last block of sequence 2 in "TME": the hero enters the door of Eole.
void Episode2PassDoorOfEole(CInterfaceMoteur* Interf);

// Sequence 3: waits for the walk-out or the carrying to end.
void Episode2Leaving(CInterfaceMoteur* Interf);
// Sequence 4: hand-over to mission 2.
void Episode2End(CInterfaceMoteur* Interf);

} // namespace mission1

// Script functions of the door of the winds and the table of the winds.
void MetMosaique(std::string piece, int position, CInterfaceMoteur* Interf);
void PrendMosaique(int position, CInterfaceMoteur* Interf);
void RAZ_porte_vents(CInterfaceMoteur* Interf);
void RangeObjet();
void PoseStatueTableVents(std::string statue, CInterfaceMoteur* Interf);
