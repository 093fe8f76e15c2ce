// Mission 5, a test bench for developers: the whole cast and the doors of
// the rooms at once, the hero's bag filled, the decor CMI; then the dialogue
// file's check report and a browser that plays the next line of the file
// at each press of the action command; sequence 2 tries subjects and the
// boat. Nothing in the game enters it.
#pragma once

#include <cstdint>

class CInterfaceMoteur;

void EntryMissionTest(CInterfaceMoteur* Interf);

// The address of the line the browser played last; all zero at start.
extern std::uint8_t test_mission, test_episode, test_sequence, test_evenement, test_dialogue, test_replique;
