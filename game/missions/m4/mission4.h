// Mission 4, the underworld: the mission's entry, which runs the frame
// function of the current episode. The scenario reaches the mission
// only through the dispatch tables, which this library fills when it is
// linked in; tests call it directly.
#pragma once

class CInterfaceMoteur;

// Episode 0 becomes 4 (its set-up runs in the next frame); episodes 1 to
// 5 run their frame functions; any other does nothing.
void EntryMission4(CInterfaceMoteur* Interf);

// One frame of episode 1, by sequence: 0 set-up, 1 the bank of the Styx,
// 2 Charon's fare, the crossing and Cerberus, 3 the judgement, 4 Mikis,
// 123 the chapter menu.
void EntryMission4Episode1(CInterfaceMoteur* Interf);

// One frame of episode 2, the Elysian Fields, by sequence: 0 set-up, 1 the
// fields, 123 the chapter menu.
void EntryMission4Episode2(CInterfaceMoteur* Interf);

// One frame of episode 3, Tartarus "TAR", by sequence: 0 set-up, 1 the
// encounters with Sisyphus, Prometheus, Tantalus, the Danaid and Merops
// and the boat, 123 the chapter menu. The action and use presses are
// requests for the frame's encounters, cleared at the end of every call.
void EntryMission4Episode3(CInterfaceMoteur* Interf);

// One frame of episode 4, the Asphodel meadows, by sequence: 0 set-up, 1
// the meadows ("ASP", then "AS2": Charon's boat, the libation, Tiresias,
// the crystals), 123 the chapter menu.
void EntryMission4Episode4(CInterfaceMoteur* Interf);

// One frame of episode 5, by sequence: 0 set-up, 1 the approach, 2 and 3
// Poseidon's speech, 4 the opening blow and the choice of weapons, 5 the
// hero's attack, 6 Poseidon's answer, 14 the ending, 123 the chapter menu.
void EntryMission4Episode5(CInterfaceMoteur* Interf);

// The population every episode of the mission shares, made once per entry
// into the mission: the hero and his start inventory only in a story that
// played nothing before (missionComplete 0, which becomes 1), the rest of
// the cast only on the way in from mission 3 (32) or from a chapter menu
// (1). Every other marker finds the cast made; etat_hero is reset always.
void Mission4PersoObjet_Init(CInterfaceMoteur* Interf);
// The first places and subjects of episodes 2 to 4, after their first
// decor: the oven's bread, Merops and the two stones, Merops' subjects;
// Charon back to the start of his trips.
void Mission4PersoObjet_Init2(CInterfaceMoteur* Interf);

// The use command in the whole mission: the libation recipe read page by
// page, and the trident shown to the souls (outside the Asphodel meadows,
// where episode 4 shows it itself). Bound to the story positions (4, 1, 1)
// to (4, 5, 1); always true.
bool fonctionPlages_M4E1S1_M4E5S1(CInterfaceMoteur* Interf);
